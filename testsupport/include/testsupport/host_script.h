// What the modules' runs in the stand-in host share: the libraries a run needs (a case skips
// while one is not built), the installation a run starts on (a scratch copy of the built one
// with the host settings naming the user) and the run of a script on it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "host_program.h"
#include "runner.h"
#include "testsupport/scratch.h"

namespace testsupport {

// The first of the libraries that the built installation lacks; empty when it has them all.
inline std::string MissingHostLibrary(std::initializer_list<const char*> libraries) {
  const std::string strovan = InstallationDir() + "/ZarvoWin32/Strovan/";
  for (const char* library : libraries)
    if (!std::ifstream(strovan + library, std::ios::binary).good()) return library;
  return "";
}

// The built installation copied into the root, with the host settings that sign the user in;
// extra text goes behind them (further sections).
inline void PrepareHostInstallation(ScratchRoot& root, const std::string& extraSettings = "") {
  root.CopyInstallation();
  root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n" + extraSettings);
}

// The root's "test.script" run by the host; a failed run says what the host printed. With a trace
// given, it gets the run's trace (every action and the notes, the debug output among them).
inline ::testing::AssertionResult RunHostScript(const ScratchRoot& root, std::string* trace = nullptr) {
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("test.script");
  std::ostringstream out, err;
  const int exit = host::RunHost(options, out, err);
  if (trace) *trace = out.str();
  if (exit == host::kExitOk) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << err.str() << out.str();
}

// The script written to the root's "test.script" and run.
inline ::testing::AssertionResult RunHostScript(ScratchRoot& root, const std::string& script,
                                                std::string* trace = nullptr) {
  root.WriteFile("test.script", script);
  return RunHostScript(static_cast<const ScratchRoot&>(root), trace);
}

// A script's opening on the demo facility: the clock, strict mode, a first session in which the
// facility library makes the facility and the further calls run, and the session the script goes
// on with.
inline std::string AfterTheDemoFacility(const std::string& calls = "") {
  return "clock 2024-02-12 10:00:00\n"
         "strict on\n"
         "start\n"
         "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n" +
         calls + "stop\nstart\n";
}

// On the demo facility, a drawing module loaded by its command and the circuit module's command
// (32106) given in it, which closes the module and loads the circuit module; the host then shut
// down, keeping the facility.
inline std::string SwitchToTheCircuitModule(int moduleCommand) {
  return AfterTheDemoFacility() + "command " + std::to_string(moduleCommand) +
         "\n"
         "command 32106\n"
         "command 31999\n"
         "dialog StrovanBox answer ok\n";
}

}  // namespace testsupport
