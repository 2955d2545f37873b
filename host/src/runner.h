// The script runner: the stand-in host program itself. It fills the host's records, creates its
// windows, loads Hubrix and calls its entries in the host's order, then plays the script's
// actions one by one with the message loop pumped after each, and shuts the system down.
//
// Start-up: "C:\ZarvoWin32\Strovan\Hubrix.Dll" is loaded; SubSystemMain gets the host record, and
// once it has accepted the record the host sets the IEC 61850 flag (0x400), because SubSystemMain
// writes the whole system flags word; then SubSystemDestroy (the installation and the sign-in)
// and SubSystemStartLoad. Shut-down: SubSystemSave (asking about the project) and SubSystemClose,
// after the threads the system started have ended, at the end of the script or at a "stop" line
// (after which a "start" line runs the system again).
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "host_records.h"
#include "host_windows.h"
#include "hubrix_link.h"
#include "script.h"
#include "standin/ui_script.h"

namespace host {

// Exit codes of the host program.
enum ExitCode {
  kExitOk = 0,
  kExitScriptFailed = 1,  // a bad line, a failed expectation, a box or dialog that never came ...
  kExitUsage = 2,         // bad options, the script or the root cannot be read
  kExitStartFailed = 3,   // Hubrix cannot be loaded or refused the host record
};

class ScriptRunner {
 public:
  ScriptRunner(std::ostream& out, std::ostream& err);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs a parsed script to its end (or its first failure) and shuts down; the exit code.
  int Run(const Script& script);

  // Host paths of the outputs the run wrote (SVG pictures); the system log is added when it exists.
  const std::vector<std::string>& Outputs() const { return outputs_; }
  // Host paths of the pictures the script marked as its showcase ("svg ... showcase"), in order.
  const std::vector<std::string>& Showcase() const { return showcase_; }
  // The first failure of the run ("line N: what failed"), empty while none.
  const std::string& FirstFailure() const { return firstFailure_; }

  // Called with each action before it is played.
  void SetActionObserver(std::function<void(const Action&)> observer) { observer_ = std::move(observer); }

  // The times of each start of the system, in milliseconds from the load of Hubrix.
  struct StartupTimes {
    double signedIn = 0;  // SubSystemDestroy (the installation and the sign-in) has returned
    double running = 0;   // SubSystemStartLoad has returned
  };
  const std::vector<StartupTimes>& Startups() const { return startups_; }

 private:
  struct Queued {
    int line;
    std::string what;
    standin::ui::Step step;
  };
  using Clock = std::chrono::steady_clock;

  bool Play(const Action& a);
  bool Start(const Action& a);
  void ShutDown();
  bool Drive(const Action& a);  // commands and pointer events
  bool Expect(const Action& a);
  bool Call(const Action& a);
  bool SwitchField(const Action& a);  // field: the current field as the page tree sets it
  bool PlayWindow(const Action& a);  // window: the steps on an open modeless window
  // rest, request, designate, designate-window, float-menu, element-tool: the host asking the
  // loaded module through its element callback and menu builders.
  bool PlayElement(const Action& a);
  // editor-command: queued for the window a module puts into the command-window slot.
  void QueueEditorCommand(const Action& a);
  bool SettleThreads(int line);      // settle: until the system's threads have ended
  void QueueStep(const Action& a);
  // Queues first (when given) and then the script's steps still waiting, in their order.
  void Requeue(const standin::ui::Step* first);
  bool Settle(int line, const std::string& after);  // after a driving action: checks and notes
  bool Pump(int line);
  bool Handle(PumpResult result, int line);
  void WaitForSystemThreads();

  void Say(const std::string& text);
  // Prints what the libraries sent to the debug output since the last call (files they refused ...).
  // Says what the libraries sent to the debug output since the last call; gives those texts.
  std::vector<std::string> SayDebugOutput();
  bool Fail(int line, const std::string& text);
  void ReadHostSettings();
  double Ms(Clock::time_point from, Clock::time_point to) const;

  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<HostRecords> records_;
  HostRecordSettings recordSettings_;
  HostWindows windows_;
  FrameContext context_;
  HubrixLink hubrix_;
  HINSTANCE hostResources_ = nullptr;
  bool windowsUp_ = false;
  bool entered_ = false;  // SubSystemMain accepted the record: the shut-down entries are due
  bool failed_ = false;
  std::string firstFailure_;
  bool startFailed_ = false;
  int baselineThreads_ = 0;

  std::deque<Queued> queued_;  // mirror of the UI script queue: what each step is, its line
  std::vector<char> eventDone_;  // per UI script event: taken into account
  size_t failuresSeen_ = 0;
  size_t stepFailuresSeen_ = 0;
  struct ShownBox {
    std::string text;  // Windows-1250
    bool matched = false;
  };
  std::vector<ShownBox> boxes_;
  std::shared_ptr<std::mutex> capturedLock_;
  std::shared_ptr<std::vector<std::string>> captured_;  // texts of scripted system boxes
  std::vector<std::string> outputs_;
  std::string navigatorText_;  // the text of the last navigator step, read by the command it posted
  std::vector<std::string> showcase_;
  std::function<void(const Action&)> observer_;
  std::vector<StartupTimes> startups_;
};

}  // namespace host
