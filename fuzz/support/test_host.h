// The module's host record of a target that reads files under the installation root: the
// platform's test host record with "C:\" as its installation root, once per process, and the
// folder under the root the target's files lie in.
#pragma once

#include <string.h>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"

namespace fuzz {

inline ApplDllVezMu* UseTestHostRecord(const char* folder) {
  static ApplDllVezMu* host = [folder] {
    MakeFolder(folder);
    ApplDllVezMu* record = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    strcpy(record->install_root, "C:\\");
    common::Module().host = record;
    return record;
  }();
  return host;
}

}  // namespace fuzz
