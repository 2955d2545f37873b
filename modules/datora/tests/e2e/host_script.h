// The installation the module's runs in the stand-in host start on: the shared one of the test kit
// with the folders the module writes into and, for the owner of the makers' databases, the owner
// code. The script runs through the kit's RunHostScript.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/host_script.h"

namespace datoratest {

// The host stand-in's installation code begins "ZRV911": as the owner code it makes the
// installation the owner of the makers' databases.
inline void PrepareInstallation(testsupport::ScratchRoot& root, bool owner) {
  testsupport::PrepareHostInstallation(root, owner ? "[Qualified]\nOwnerCode=ZRV911\n" : "");
  for (const char* folder : {"ZarvoWin32/Data", "ZarvoWin32/Manufacturers", "ZarvoWin32/Tmp"})
    std::filesystem::create_directories(root.Host(folder));
}

}  // namespace datoratest
