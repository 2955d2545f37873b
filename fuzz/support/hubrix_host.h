// The central library's host record for the fuzz targets of its readers: Drawcore's test record,
// handed to SubSystemMain once. The record says it is of another version, so the library keeps the
// pointer (every reader finds its host blocks and the installation root through it) and refuses
// the start before anything runs: no start-up thread, no installation, no windows.
#pragma once

#include <string.h>

#include <drawcore/testing.h>
#include <hubrix/host_entry.h>

#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"

namespace fuzz {

inline ApplDllVezMu& HubrixHost() {
  static ApplDllVezMu* host = [] {
    MakeFolder("ZarvoWin32/Strovan/Config");  // the drive root the library's paths lie under
    ApplDllVezMu* h = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    strcpy(h->install_root, "C:\\");
    strcpy(h->version, "V0.00");
    SubSystemMain(h);
    strcpy(h->version, "V9.11");
    return h;
  }();
  return *host;
}

}  // namespace fuzz
