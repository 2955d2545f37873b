// The host's link to the central library: Hubrix.Dll loaded with LoadLibraryA and its host entry
// points looked up with GetProcAddress, with the signatures the host calls them with. An entry
// the library does not export is skipped wherever the host would call it, and the host says so
// once.
#pragma once

#include <functional>
#include <string>

#include <windows.h>

#include "records/appl_dll_vez_mu.h"

namespace host {

class HubrixLink {
 public:
  using Note = std::function<void(const std::string&)>;

  // Loads the library from its Windows path; false (with the reason in error) when it cannot be
  // loaded. Missing entries are reported through note.
  bool Load(const char* windowsPath, const Note& note, std::string& error);
  void Free();
  bool Loaded() const { return module_ != nullptr; }

  // The entries. A missing one does nothing and gives the result shown.
  int SubSystemMain(ApplDllVezMu* record);  // 0 when missing: the record is not accepted
  int SubSystemDestroy();
  void SubSystemStartLoad();
  int SubsSystemOk(int command, LPARAM extra);  // 0 when missing: every command passes
  int SubSystemFukction(int command);
  int SubSystemSave(int ask);
  void SubSystemClose();
  int SubsSystemHelp();

  bool Has(const char* entry) const;

 private:
  using MainFn = int (*)(ApplDllVezMu*);
  using VoidIntFn = int (*)();
  using VoidFn = void (*)();
  using OkFn = int (*)(int, LPARAM);
  using IntIntFn = int (*)(int);

  void Skipped(const char* entry);

  HMODULE module_ = nullptr;
  Note note_;
  MainFn main_ = nullptr;
  VoidIntFn destroy_ = nullptr;
  VoidFn startLoad_ = nullptr;
  OkFn ok_ = nullptr;
  IntIntFn fukction_ = nullptr;
  IntIntFn save_ = nullptr;
  VoidFn close_ = nullptr;
  VoidIntFn help_ = nullptr;
  std::string said_;  // entries already reported as missing, "|"-separated
};

}  // namespace host
