// The host run against a fake Hubrix: the entry order, the IEC 61850 flag after SubSystemMain,
// the command gate, command 8802 handled while SubSystemDestroy runs, the module procedure in the
// slot, and the script's checks and exit codes.

#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "host_program.h"
#include "runner.h"
#include "script.h"
#include "testsupport/scratch.h"

namespace {

namespace fs = std::filesystem;

std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class HostRun : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.WriteFile("ZarvoWin32/Zarvo.ini", ReadHostFile(std::string(HOST_RES_DIR) + "/Zarvo.ini"));
    const std::string rc = ReadHostFile(std::string(HOST_RES_DIR) + "/Host.rc");
    for (const char* lang : {"Hun", "Eng"}) root_.WriteFile(std::string("ZarvoWin32/Host") + lang + "Rc.dll", rc);
    root_.WriteFile("ZarvoWin32/Strovan/Hubrix.Dll", ReadHostFile(HOST_FAKE_HUBRIX));
  }

  // The trace on the terminal (out_), or with story its log and the story on the terminal.
  int Run(const std::string& script, bool story = false) {
    root_.WriteFile("test.script", script);
    host::HostOptions options;
    options.root = root_.path();
    options.scriptPath = root_.Host("test.script");
    options.story = story;
    out_.str("");
    err_.str("");
    return host::RunHost(options, out_, err_);
  }

  // The fake's log, one entry per line.
  std::vector<std::string> Calls() const {
    std::vector<std::string> lines;
    std::istringstream in(root_.ReadFile("ZarvoWin32/FakeHubrix.log"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The calls from the first that begins with `from`, as many as `expected` holds.
  void ExpectSequence(const std::vector<std::string>& expected) const {
    const std::vector<std::string> calls = Calls();
    std::string all;
    for (const std::string& c : calls) all += "  " + c + "\n";
    size_t at = 0;
    while (at < calls.size() && calls[at] != expected.front()) ++at;
    ASSERT_LT(at, calls.size()) << expected.front() << " not called:\n" << all;
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_LT(at + i, calls.size()) << "missing " << expected[i] << ":\n" << all;
      EXPECT_EQ(calls[at + i], expected[i]) << all;
    }
  }

  testsupport::ScratchRoot root_;
  std::ostringstream out_, err_;
};

TEST_F(HostRun, StartsGatesAndShutsDownInTheHostsOrder) {
  const int code = Run(
      "command 600\n"     // passes the gate; the host's own procedure ignores it
      "command 500\n"     // refused by the gate
      "command 32106\n"   // loads the fake module: its procedure goes into the slot
      "command 600\n"     // now reaches the module's procedure
      "command 31999\n"   // the module sees its unload before the launcher frees it
      "command 600\n"     // the slot is the host's own again
      "command 103\n");   // help: SubsSystemHelp is not exported
  ASSERT_EQ(code, host::kExitOk) << err_.str() << out_.str();

  const std::vector<std::string> calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(),
            "SubSystemMain size=10009 version=V9.11 lang=Hun/Hun root=C:\\ ini=C:\\ZarvoWin32\\Zarvo.ini module=-1 "
            "slot=set prompt114=Parancs: yes=Igen");
  ExpectSequence({
      "SubSystemDestroy flags=0x40b",  // SubSystemMain wrote 0x0B; the host added 0x400 after it
      "send 8802",
      "Ok 8802",  // handled before SendMessage returned, while SubSystemDestroy still runs
      "8802 returned",
      "SubSystemStartLoad",
      "Ok 600",
      "Ok 500",
      "Ok 32106",
      "Fukction 32106",
      "Ok 600",
      "WndProc 600",
      "Ok 31999",
      "WndProc 31999",
      "Fukction 31999",
      "Ok 600",
      "Ok 103",
      "SubSystemSave 1",
      "SubSystemClose",
  });
  EXPECT_NE(out_.str().find("SubsSystemHelp is not exported by Hubrix.Dll: skipped"), std::string::npos)
      << out_.str();
  EXPECT_NE(out_.str().find("start-up to signed in:"), std::string::npos) << out_.str();
}

TEST_F(HostRun, LanguageCodesComeFromTheScript) {
  ASSERT_EQ(Run("language Eng Eng\nstart\n"), host::kExitOk) << err_.str();
  ASSERT_FALSE(Calls().empty());
  EXPECT_NE(Calls().front().find(" lang=Eng/Eng "), std::string::npos) << Calls().front();
}

// A language code names library files: one in the settings INI that is no plain name of letters
// gives the default, and the host says which file and key it refused.
TEST_F(HostRun, LanguageCodesThatAreNoNamesOfLettersGiveTheDefault) {
  root_.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nFirstLanguage=Eng\nSecondLanguage=../../../../elsewhere/x\n");
  ASSERT_EQ(Run("start\n"), host::kExitOk) << err_.str();
  ASSERT_FALSE(Calls().empty());
  EXPECT_NE(Calls().front().find(" lang=Eng/Hun "), std::string::npos) << Calls().front();
  EXPECT_NE(out_.str().find("note: File refused: C:\\ZarvoWin32\\Zarvo.ini ([system] SecondLanguage "
                            "\"../../../../elsewhere/x\" is no language code of 1 to 16 letters); \"Hun\" is used"),
            std::string::npos)
      << out_.str();
}

// The host's font table follows the drawing standard of the settings INI at each start: under
// GOST every slot is Cyrillic (character set 204), so that the system's Windows-1251 texts read
// as Russian; "standard *" gives the default set back at the next start.
TEST_F(HostRun, TheGostStandardMakesTheHostsFontsCyrillic) {
  ASSERT_EQ(Run("start\nstop\nstandard GOST\nstart\nstop\nstandard *\nstart\n"), host::kExitOk) << err_.str();
  std::vector<std::string> fonts;
  for (const std::string& c : Calls())
    if (c.rfind("font 0=", 0) == 0) fonts.push_back(c);
  const std::vector<std::string> expected = {"font 0=Arial set 0, font 7 set 0", "font 0=Arial set 204, font 7 set 204",
                                             "font 0=Arial set 0, font 7 set 0"};
  EXPECT_EQ(fonts, expected);
}

TEST_F(HostRun, ScriptChecksPassAndAnswersAreTaken) {
  const int code = Run(
      "box ok V10.1\n"
      "command 32121\n"
      "expect-box V10.1.240212\n"
      "expect-log [0]: System start\n"
      "expect-file C:\\ZarvoWin32\\Strovan\\Config\\System.Map\n"
      "svg C:\\ZarvoWin32\\Tmp\\sheet.svg\n");
  ASSERT_EQ(code, host::kExitOk) << err_.str() << out_.str();
  EXPECT_TRUE(root_.Exists("ZarvoWin32/Tmp/sheet.svg"));
  EXPECT_NE(out_.str().find("  1 picture (SVG, "), std::string::npos) << out_.str();
}

// The pictures a script marks as its showcase are named on one line before the other outputs, in
// the script's order; a picture without the mark is only an output. The outputs are the documents
// the run wrote: a document that stood in the drive root before and was left alone is none.
TEST_F(HostRun, TheShowcasePicturesAreNamedFirstAmongTheOutputs) {
  const int code = Run(
      "svg C:\\ZarvoWin32\\Tmp\\plain.svg\n"
      "svg C:\\ZarvoWin32\\Tmp\\second.svg display showcase\n"
      "svg C:\\ZarvoWin32\\Tmp\\first.svg showcase\n");
  ASSERT_EQ(code, host::kExitOk) << err_.str() << out_.str();
  std::string text = out_.str();
  const std::string line =
      "showcase: " + root_.Host("ZarvoWin32/Tmp/second.svg") + ", " + root_.Host("ZarvoWin32/Tmp/first.svg") + "\n";
  const size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos) << text;
  const size_t firstOutput = text.find("outputs of the run (4 files under the drive root):\n");
  ASSERT_NE(firstOutput, std::string::npos) << text;
  EXPECT_LT(at, firstOutput) << text;
  EXPECT_NE(text.find("\n  3 pictures (SVG, "), std::string::npos) << text;
  EXPECT_NE(text.find("), shown on the index page ZarvoWin32/Tmp/index.html\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  ZarvoWin32/Tmp/index.html  HTML page  "), std::string::npos) << text;

  // A second run writes one picture; the other pictures, the index page's own earlier copy and a
  // document that was there already are left alone and are no outputs of it.
  root_.WriteFile("ZarvoWin32/Tmp/Old.Dxf", "0\nEOF\n");
  ASSERT_EQ(Run("svg C:\\ZarvoWin32\\Tmp\\plain.svg\n"), host::kExitOk) << err_.str() << out_.str();
  text = out_.str();
  EXPECT_NE(text.find("\n  1 picture (SVG, "), std::string::npos) << text;
  EXPECT_EQ(text.find("Old.Dxf"), std::string::npos) << text;
  EXPECT_EQ(text.find("first.svg"), std::string::npos) << text;
}

// dxf-svg runs the outside DXF drawer (ZARVO_DXF_DRAWER) on the DXF file and its picture: a
// picture it made is an output of the run (here a showcase one); a drawer that fails, or that
// cannot start, fails the run at the line with what it printed.
TEST_F(HostRun, ADxfFileIsDrawnAsAPictureByTheOutsideDrawer) {
  root_.WriteFile("ZarvoWin32/Tmp/Page.Dxf", "0\nEOF\n");
  root_.WriteFile("drawer.sh", "#!/bin/sh\ngrep -q EOF \"$1\" && echo '<svg xmlns=\"http://www.w3.org/2000/svg\"/>' > \"$2\"\n");
  root_.WriteFile("broken.sh", "#!/bin/sh\necho \"cannot read $1\"\nexit 3\n");
  struct Case {
    const char* drawer;
    int code;
    const char* says;
  };
  const Case kCases[] = {
      {"drawer.sh", host::kExitOk, "showcase: "},
      {"broken.sh", host::kExitScriptFailed, "failed (exit code 3): cannot read "},
      {"missing.sh", host::kExitScriptFailed, "line 1: dxf-svg: C:\\ZarvoWin32\\Tmp\\Page.Dxf: the DXF drawer /bin/sh"},
  };
  for (const Case& c : kCases) {
    const std::string drawer = "/bin/sh " + root_.Host(c.drawer);
    setenv("ZARVO_DXF_DRAWER", drawer.c_str(), 1);
    fs::remove(root_.Host("ZarvoWin32/Tmp/Page.svg"));
    const int code = Run("dxf-svg C:\\ZarvoWin32\\Tmp\\Page.Dxf C:\\ZarvoWin32\\Tmp\\Page.svg showcase\n");
    unsetenv("ZARVO_DXF_DRAWER");
    EXPECT_EQ(code, c.code) << c.drawer << ": " << err_.str() << out_.str();
    EXPECT_NE((out_.str() + err_.str()).find(c.says), std::string::npos) << c.drawer << ": " << err_.str() << out_.str();
    EXPECT_EQ(root_.Exists("ZarvoWin32/Tmp/Page.svg"), c.code == host::kExitOk) << c.drawer;
    EXPECT_FALSE(root_.Exists("ZarvoWin32/Tmp/Page.svg.log")) << c.drawer << ": the drawer's log is kept only in the message";
  }
}

TEST_F(HostRun, WindowStepsPlayOnAnOpenWindowAndSettleWaitsForTheSystemsThreads) {
  const int code = Run(
      "strict on\n"
      "start\n"
      "command 32118\n"
      "window FakeWindow text 101 \"two words\" click 102\n"
      "window fakewindow answer ok\n"
      "command 32119\n"
      "settle\n"
      "command 601\n");
  ASSERT_EQ(code, host::kExitOk) << err_.str() << out_.str();
  const std::vector<std::string> calls = Calls();
  auto at = [&calls](const std::string& line) { return std::find(calls.begin(), calls.end(), line) - calls.begin(); };
  EXPECT_LT(at("FakeWindow 102 text=two words"), at("FakeWindow closed"));
  EXPECT_LT(at("worker ended"), at("Ok 601")) << "settle returns only after the thread has ended";
  EXPECT_LT(at("Ok 601"), static_cast<long>(calls.size()));
  // The window is gone once OK destroyed it.
  EXPECT_EQ(Run("start\ncommand 32118\nwindow FakeWindow answer ok\nwindow FakeWindow click 102\n"),
            host::kExitScriptFailed);
  EXPECT_NE(err_.str().find("line 4: window: no window of template \"FakeWindow\" is open"), std::string::npos)
      << err_.str();
  // A step that cannot be done fails the run also outside strict mode.
  EXPECT_EQ(Run("start\ncommand 32118\nwindow FakeWindow click 555\n"), host::kExitScriptFailed);
  EXPECT_NE(err_.str().find("line 3: dialog FakeWindow: action 1 (Click 555): no such control"), std::string::npos)
      << err_.str();
}

TEST_F(HostRun, FailuresStopTheRunAtTheirLine) {
  struct Case {
    const char* script;
    const char* says;
  };
  const Case kCases[] = {
      {"start\nexpect-log System stop\n", "line 2: expect-log"},
      {"start\nexpect-file C:\\nothing.txt\n", "line 2: expect-file: C:\\nothing.txt does not exist"},
      {"start\nexpect-box About\n", "line 2: expect-box: no message box showed \"About\""},
      {"start\nbox yes\ncommand 600\n", "line 3: the message box queued on line 2 did not come during command 600"},
      {"start\ndialog UserProtect answer ok\ncommand 600\n", "line 3: the dialog \"UserProtect\" queued on line 2"},
      {"strict on\nstart\ncommand 32121\n", "line 3: unexpected in strict mode: message box"},
  };
  for (const Case& c : kCases) {
    fs::remove(root_.Host("ZarvoWin32/FakeHubrix.log"));
    EXPECT_EQ(Run(std::string(c.script) + "command 601\n"), host::kExitScriptFailed) << c.script;
    EXPECT_NE(err_.str().find(c.says), std::string::npos) << c.script << " gave:\n" << err_.str();
    const std::vector<std::string> calls = Calls();
    ASSERT_FALSE(calls.empty()) << c.script;
    EXPECT_EQ(calls.back(), "SubSystemClose") << c.script << ": a failed run still shuts down";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Ok 601"), 0) << c.script << ": nothing runs after a failure";
  }
  // A step still queued when the script ends must come during the shut-down.
  EXPECT_EQ(Run("start\nbox ok\n"), host::kExitScriptFailed);
  EXPECT_NE(err_.str().find("the message box queued on line 2 did not come during the shut-down"), std::string::npos)
      << err_.str();
}

// Without --verbose the terminal tells the story: one line per block with what its echo lines
// said, the trace going to its log beside the outputs; the pictures get an index page with the
// captions of the blocks that wrote them.
TEST_F(HostRun, TheTerminalShowsOneLinePerBlockAndTheTraceGoesToItsLog) {
  const std::string script =
      "start\n"
      "echo Before any block.\n"
      "# ---- The About box ----\n"
      "box ok V10.1\n"
      "command 32121\n"
      "echo The About box came.\n"
      "svg C:\\ZarvoWin32\\Tmp\\first.svg\n"
      "echo It was drawn.\n"
      "# ---- End of the About box ----\n"
      "# ---- A quiet block & <one> more ----\n"
      "command 600\n"
      "svg C:\\ZarvoWin32\\Tmp\\sub\\second.svg\n"
      "# ---- Another picture ----\n"
      "svg C:\\ZarvoWin32\\Tmp\\first.svg\n";
  fs::create_directories(root_.Host("ZarvoWin32/Tmp/sub"));
  ASSERT_EQ(Run(script, true), host::kExitOk) << err_.str() << out_.str();
  const std::string terminal = out_.str();
  const std::string trace = root_.ReadFile("ZarvoWin32/Tmp/zarvohost-trace.log");
  EXPECT_NE(terminal.find("\n  Before any block.\n"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("\n  The About box: The About box came. It was drawn.\n"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("\n  A quiet block & <one> more: done\n"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("\n  Another picture: done\n"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("trace: " + root_.Host("ZarvoWin32/Tmp/zarvohost-trace.log")), std::string::npos)
      << terminal;
  EXPECT_NE(terminal.find("start-ups: 1; start-up to signed in: first "), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("line 5: command 32121"), std::string::npos) << "the trace is not on the terminal";
  EXPECT_EQ(terminal.find("output: " + root_.Host("ZarvoWin32/Tmp/first.svg")), std::string::npos)
      << "the pictures are on the index page";
  EXPECT_NE(trace.find("line 5: command 32121"), std::string::npos) << trace;
  EXPECT_NE(trace.find("start-up to signed in:"), std::string::npos) << trace;

  // first.svg was written again by the last block: it shows under that block's caption.
  const std::string index = root_.ReadFile("ZarvoWin32/Tmp/index.html");
  EXPECT_NE(terminal.find("pictures: 2 SVG files, each under its block's caption in " +
                          root_.Host("ZarvoWin32/Tmp/index.html")),
            std::string::npos)
      << terminal;
  const size_t second = index.find("<img src=\"sub/second.svg\""), first = index.find("<img src=\"first.svg\"");
  ASSERT_NE(second, std::string::npos) << index;
  ASSERT_NE(first, std::string::npos) << index;
  EXPECT_LT(second, first) << index;
  EXPECT_NE(index.find("A quiet block &amp; &lt;one&gt; more"), std::string::npos) << index;
  EXPECT_NE(index.find("Another picture"), std::string::npos) << index;
  EXPECT_EQ(index.find("The About box"), std::string::npos) << index;

  // With --verbose the trace is on the terminal as it was, and no trace log is written.
  fs::remove(root_.Host("ZarvoWin32/Tmp/zarvohost-trace.log"));
  ASSERT_EQ(Run(script), host::kExitOk) << err_.str();
  EXPECT_NE(out_.str().find("line 5: command 32121"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("\nThe About box came.\n"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("The About box: "), std::string::npos) << out_.str();
  EXPECT_FALSE(root_.Exists("ZarvoWin32/Tmp/zarvohost-trace.log"));
}

// A failure names its block on the terminal; the error goes to the terminal and into the trace.
TEST_F(HostRun, AFailedBlockSaysSoOnItsLine) {
  ASSERT_EQ(Run("# ---- Checks ----\nstart\necho Started.\nexpect-log System stop\ncommand 601\n", true),
            host::kExitScriptFailed);
  EXPECT_NE(out_.str().find("\n  Checks: Started. FAILED at line 4: expect-log"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find(" (the trace log holds the run up to there)\n"), std::string::npos) << out_.str();
  EXPECT_NE(err_.str().find("line 4: expect-log"), std::string::npos) << err_.str();
  EXPECT_NE(root_.ReadFile("ZarvoWin32/Tmp/zarvohost-trace.log").find("error: line 4: expect-log"),
            std::string::npos);
}

// The notes (a refused file, a box that took its default answer) reach the terminal too: they
// tell of what the script did not say would happen.
TEST_F(HostRun, NotesReachTheTerminalBesideTheTrace) {
  root_.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nFirstLanguage=Eng\nSecondLanguage=../x\n");
  ASSERT_EQ(Run("# ---- About ----\nstart\ncommand 32121\n", true), host::kExitOk) << err_.str();
  const std::string refused = "note: File refused: C:\\ZarvoWin32\\Zarvo.ini ([system] SecondLanguage \"../x\"";
  const std::string defaulted = "note: message box \"";
  const std::string trace = root_.ReadFile("ZarvoWin32/Tmp/zarvohost-trace.log");
  for (const std::string& note : {refused, defaulted}) {
    EXPECT_NE(out_.str().find("\n  " + note), std::string::npos) << note << "\n" << out_.str();
    EXPECT_NE(trace.find(note), std::string::npos) << note << "\n" << trace;
  }
  EXPECT_NE(out_.str().find("\n  About: done\n"), std::string::npos) << out_.str();
}

// A script with a line it cannot read runs nothing, and says so where the story would be: each
// bad line with its number, then that the script was not run. A byte 0 or another control
// character is such a line (it would cut a word short: "command 32<0>0106" is no command 32).
TEST_F(HostRun, BadScriptRunsNothing) {
  struct Case {
    std::string script;
    const char* says;
  };
  const Case kCases[] = {
      {"start\nfrobnicate\n", "error: line 2: unknown action \"frobnicate\""},
      {std::string("start\ncommand 32\0" "0106\n", 22), "error: line 2: a control character (byte 0x00) at column 11"},
      {"# ---- A ----\nstart\necho a\x1b[2Jb\n", "error: line 3: a control character (byte 0x1B) at column 7"},
  };
  for (const Case& c : kCases) {
    for (const bool story : {true, false}) {
      EXPECT_EQ(Run(c.script, story), host::kExitScriptFailed) << c.says;
      EXPECT_NE(out_.str().find(c.says), std::string::npos) << out_.str();
      EXPECT_NE(out_.str().find("the script was not run"), std::string::npos) << out_.str();
      EXPECT_EQ(out_.str().find("FAILED at line 0"), std::string::npos) << out_.str();
      EXPECT_FALSE(root_.Exists("ZarvoWin32/FakeHubrix.log"));
    }
  }
  // Lines ended as on Windows are lines all the same.
  EXPECT_EQ(Run("start\r\necho done\r\n"), host::kExitOk) << out_.str() << err_.str();
}

// A script that is a folder, or cannot be read, is a usage error (2), not an empty script.
TEST_F(HostRun, AScriptThatIsNoReadableFileIsAUsageError) {
  fs::create_directories(root_.Host("scripts"));
  host::HostOptions options;
  options.root = root_.path();
  for (const std::string& path : {root_.Host("scripts"), root_.Host("missing.script")}) {
    options.scriptPath = path;
    err_.str("");
    EXPECT_EQ(host::RunHost(options, out_, err_), host::kExitUsage) << path;
    EXPECT_NE(err_.str().find(path), std::string::npos) << err_.str();
  }
  EXPECT_FALSE(root_.Exists("ZarvoWin32/FakeHubrix.log"));
}

TEST_F(HostRun, MissingHubrixIsAStartFailure) {
  fs::remove(root_.Host("ZarvoWin32/Strovan/Hubrix.Dll"));
  EXPECT_EQ(Run("start\n"), host::kExitStartFailed);
  EXPECT_NE(err_.str().find("cannot load C:\\ZarvoWin32\\Strovan\\Hubrix.Dll"), std::string::npos) << err_.str();
}

TEST(HostArguments, ReadsTheCommandLine) {
  host::HostOptions o;
  std::string error;
  const char* good[] = {"zarvohost", "--scratch", "--root", "build/install", "--verbose", "demo/demo.script"};
  ASSERT_TRUE(host::ParseHostArguments(6, good, o, error)) << error;
  EXPECT_TRUE(o.scratch);
  EXPECT_FALSE(o.story) << "--verbose: the trace on the terminal";
  EXPECT_EQ(o.root, "build/install");
  EXPECT_EQ(o.scriptPath, "demo/demo.script");
  const char* quiet[] = {"zarvohost", "demo/demo.script"};
  ASSERT_TRUE(host::ParseHostArguments(2, quiet, o, error)) << error;
  EXPECT_TRUE(o.story) << "the terminal tells the story unless --verbose is given";

  struct Case {
    std::vector<const char*> args;
    const char* says;
  };
  const Case kCases[] = {
      {{"zarvohost"}, "no script given"},
      {{"zarvohost", "--root"}, "--root needs a folder"},
      {{"zarvohost", "--scratch", "a.script"}, "give --root"},
      {{"zarvohost", "--fast", "a.script"}, "unknown option --fast"},
      {{"zarvohost", "a.script", "b.script"}, "only one script"},
      {{"zarvohost", "--keep", "--root", "r", "a.script"}, "give --scratch"},
  };
  for (const Case& c : kCases) {
    EXPECT_FALSE(host::ParseHostArguments(static_cast<int>(c.args.size()), c.args.data(), o, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// --help and --version answer and run nothing; the help names every action the parser knows,
// where their reference is, and the exit codes.
TEST(HostArguments, HelpAndVersionAnswerWithoutAScript) {
  for (const char* flag : {"--help", "-h", "--version"}) {
    host::HostOptions o;
    std::string error;
    const char* args[] = {"zarvohost", flag};
    ASSERT_TRUE(host::ParseHostArguments(2, args, o, error)) << flag << ": " << error;
    EXPECT_EQ(o.help, std::string(flag) != "--version") << flag;
    EXPECT_EQ(o.version, std::string(flag) == "--version") << flag;
  }
  const std::string usage = host::HostUsage();
  for (const host::ScriptAction& a : host::ScriptActions())
    EXPECT_NE(usage.find(std::string("  ") + a.usage), std::string::npos) << a.word;
  for (const char* part : {"docs/SCRIPTS.md", "Exit codes", "--root", "--scratch", "--verbose"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  EXPECT_NE(host::HostVersion().find("zarvohost"), std::string::npos);
}

// A scratch run leaves nothing behind unless --keep asks for its copy (named then) or the run
// failed (its trace is in the copy).
TEST_F(HostRun, AScratchCopyIsRemovedUnlessKeptOrTheRunFailed) {
  testsupport::ScratchRoot temp;
  const char* before = getenv("TMPDIR");
  const std::string saved = before ? before : "";
  setenv("TMPDIR", temp.path().c_str(), 1);
  auto copies = [&temp]() {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(temp.path())) n += e.path().filename().string().rfind("zarvohost-", 0) == 0;
    return n;
  };
  struct Case {
    const char* script;
    bool keep;
    int code;
    size_t left;
  };
  const Case kCases[] = {{"start\n", false, host::kExitOk, 0},
                         {"start\n", true, host::kExitOk, 1},
                         {"start\nexpect-log nothing like it\n", false, host::kExitScriptFailed, 2}};
  for (const Case& c : kCases) {
    root_.WriteFile("test.script", c.script);
    host::HostOptions options;
    options.root = root_.path();
    options.scriptPath = root_.Host("test.script");
    options.scratch = true;
    options.keep = c.keep;
    options.story = true;
    out_.str("");
    EXPECT_EQ(host::RunHost(options, out_, err_), c.code) << c.script;
    EXPECT_EQ(copies(), c.left) << c.script << out_.str();
    EXPECT_EQ(out_.str().find("scratch copy of ") != std::string::npos, c.keep) << out_.str();
  }
  if (before)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

TEST(HostScratch, CopiesTheTreeAndLeavesTheOriginal) {
  testsupport::ScratchRoot tree;
  tree.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n");
  std::string error;
  const std::string copy = host::CopyToScratch(tree.path(), error);
  ASSERT_FALSE(copy.empty()) << error;
  EXPECT_NE(copy, tree.path());
  EXPECT_EQ(ReadHostFile(copy + "/ZarvoWin32/Zarvo.ini"), "[system]\nStandard=*\n");
  fs::remove_all(copy);
  EXPECT_TRUE(host::CopyToScratch(tree.Host("missing"), error).empty());
}

}  // namespace
