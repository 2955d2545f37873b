// Loading Hubrix and calling its host entries.

#include "hubrix_link.h"

namespace host {
namespace {

// A missing export gives null. The cast is unchecked, so Fn must match the export's signature and
// calling convention.
template <class Fn>
Fn Lookup(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(GetProcAddress(module, name));
}

}  // namespace

bool HubrixLink::Load(const char* windowsPath, const Note& note, std::string& error) {
  note_ = note;
  module_ = LoadLibraryA(windowsPath);
  if (!module_) {
    error = std::string("cannot load ") + windowsPath + " (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  // A missing entry does not fail the load: its pointer is null, and the method that wraps it
  // reports the skip and returns 0 or nothing.
  main_ = Lookup<MainFn>(module_, "SubSystemMain");
  destroy_ = Lookup<VoidIntFn>(module_, "SubSystemDestroy");
  startLoad_ = Lookup<VoidFn>(module_, "SubSystemStartLoad");
  ok_ = Lookup<OkFn>(module_, "SubsSystemOk");
  fukction_ = Lookup<IntIntFn>(module_, "SubSystemFukction");
  save_ = Lookup<IntIntFn>(module_, "SubSystemSave");
  close_ = Lookup<VoidFn>(module_, "SubSystemClose");
  help_ = Lookup<VoidIntFn>(module_, "SubsSystemHelp");
  return true;
}

// Clearing the pointers makes later calls take the skipped path instead of jumping into unloaded
// code. said_ is kept, so a reload does not repeat notes already given.
void HubrixLink::Free() {
  if (module_) FreeLibrary(module_);
  module_ = nullptr;
  main_ = nullptr;
  destroy_ = nullptr;
  startLoad_ = nullptr;
  ok_ = nullptr;
  fukction_ = nullptr;
  save_ = nullptr;
  close_ = nullptr;
  help_ = nullptr;
}

// Names must match exactly, case included. An unknown name gives false, just like a known entry
// that Hubrix does not export.
bool HubrixLink::Has(const char* entry) const {
  const std::string e = entry;
  if (e == "SubSystemMain") return main_;
  if (e == "SubSystemDestroy") return destroy_;
  if (e == "SubSystemStartLoad") return startLoad_;
  if (e == "SubsSystemOk") return ok_;
  if (e == "SubSystemFukction") return fukction_;
  if (e == "SubSystemSave") return save_;
  if (e == "SubSystemClose") return close_;
  if (e == "SubsSystemHelp") return help_;
  return false;
}

// Reports each missing entry once. The bars keep one name from matching inside another: after two
// skips said_ can hold |SubsSystemOk||SubsSystemHelp|.
void HubrixLink::Skipped(const char* entry) {
  const std::string key = std::string("|") + entry + "|";
  if (said_.find(key) != std::string::npos) return;
  said_ += key;
  if (note_) note_(std::string(entry) + " is not exported by Hubrix.Dll: skipped");
}

int HubrixLink::SubSystemMain(ApplDllVezMu* record) {
  if (main_) return main_(record);
  Skipped("SubSystemMain");
  return 0;
}

int HubrixLink::SubSystemDestroy() {
  if (destroy_) return destroy_();
  Skipped("SubSystemDestroy");
  return 0;
}

void HubrixLink::SubSystemStartLoad() {
  if (startLoad_) return startLoad_();
  Skipped("SubSystemStartLoad");
}

// Without the export the result is 0, which FrameCommand reads as not refused, so the command goes
// on.
int HubrixLink::SubsSystemOk(int command, LPARAM extra) {
  if (ok_) return ok_(command, extra);
  Skipped("SubsSystemOk");
  return 0;
}

int HubrixLink::SubSystemFukction(int command) {
  if (fukction_) return fukction_(command);
  Skipped("SubSystemFukction");
  return 0;
}

int HubrixLink::SubSystemSave(int ask) {
  if (save_) return save_(ask);
  Skipped("SubSystemSave");
  return 0;
}

void HubrixLink::SubSystemClose() {
  if (close_) return close_();
  Skipped("SubSystemClose");
}

int HubrixLink::SubsSystemHelp() {
  if (help_) return help_();
  Skipped("SubsSystemHelp");
  return 0;
}

}  // namespace host
