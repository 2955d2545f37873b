// What the module's runs in the stand-in host share: the installation a run starts on (a scratch
// copy of the built one with the folders the module writes into, the host settings naming the
// user and, for the owner of the makers' databases, the owner code) and the run of a script.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "host_program.h"
#include "runner.h"
#include "testsupport/scratch.h"

namespace datoratest {

// The host stand-in's installation code begins "ZRV911": as the owner code it makes the
// installation the owner of the makers' databases.
inline void PrepareInstallation(testsupport::ScratchRoot& root, bool owner) {
  root.CopyInstallation();
  for (const char* folder : {"ZarvoWin32/Data", "ZarvoWin32/Manufacturers", "ZarvoWin32/Tmp"})
    std::filesystem::create_directories(root.Host(folder));
  root.WriteFile("ZarvoWin32/Zarvo.ini", std::string("[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n") +
                                             (owner ? "[Qualified]\nOwnerCode=ZRV911\n" : ""));
}

// The script run by the host on the root; a failed run says what the host printed.
inline ::testing::AssertionResult RunScript(testsupport::ScratchRoot& root, const std::string& script) {
  root.WriteFile("test.script", script);
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("test.script");
  std::ostringstream out, err;
  if (host::RunHost(options, out, err) == host::kExitOk) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << err.str() << out.str();
}

}  // namespace datoratest
