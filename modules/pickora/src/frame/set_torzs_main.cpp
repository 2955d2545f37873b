// The library's process entry and its binding export SetTorzsMain: the two shared records checked
// and kept, the resource library loaded once per load of the library, the shared texts read, the
// help name set and the central library's tooltip resource remembered for the unload.
#include <stdint.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/module_state.h"
#include "common/base/shared_records_check.h"
#include "frame/library_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "common/masterdata/pickora_exports.h"

namespace pickora {
namespace {

constexpr char kFaultCaption[] = "Brinvexo STROVAN V9.00 system ERROR:";

int Refuse(const char* text) {
  BaseMessageBox(GetFocus(), text, kFaultCaption, MB_ICONSTOP);
  return 0;
}

void TakeText(const char* text, char* buffer, int size) {
  memset(buffer, 0, static_cast<size_t>(size));
  memcpy(buffer, text, strnlen(text, static_cast<size_t>(size - 1)));
}

// A resource string over its buffer; a missing one leaves the default.
void ResourceText(int id, char* buffer, int size) {
  char text[64] = {0};
  if (LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) > 0) TakeText(text, buffer, size);
}

void CentralText(int id, char* buffer, int size) {
  char text[64] = {0};
  if (VrSysString(id, text, sizeof text) > 0 && text[0]) TakeText(text, buffer, size);
}

void LoadSharedTexts() {
  SharedTexts& t = Library().texts;
  CentralText(121, t.none, sizeof t.none);
  CentralText(122, t.unnamed, sizeof t.unnamed);
  ResourceText(163, t.newNominal, sizeof t.newNominal);
  ResourceText(164, t.extended, sizeof t.extended);
  ResourceText(142, t.project, sizeof t.project);
  ResourceText(109, t.workspace, sizeof t.workspace);
  ResourceText(110, t.central, sizeof t.central);
  ResourceText(301, t.qualified, sizeof t.qualified);
  ResourceText(302, t.qualifiedManufacturer, sizeof t.qualifiedManufacturer);
  ResourceText(303, t.manufacturer, sizeof t.manufacturer);
}

}  // namespace

int BindRecords(ApplDllVezMu* host, Ond* ond) {
  common::ModuleState& m = common::Module();
  m.host = host;
  if (const char* fault = common::HostRecordFault(host)) return Refuse(fault);
  m.ond = ond;
  if (const char* fault = common::OndRecordFault(ond)) return Refuse(fault);
  m.settings = ond->project_settings;
  m.planState = ond->plan_state;
  // One resource library per load of this library: a second SetTorzsMain keeps the first one
  // (loading another would lose the handle of the first).
  if (!m.resources) {
    char path[MAX_PATH] = {0};
    SetSystemRcName("\\ZarvoWin32\\Strovan\\Pickora", path, sizeof path);
    HMODULE library = LoadLibraryA(path);
    if (reinterpret_cast<uintptr_t>(library) < 32) {
      BaseMessageBox(host->main_window, path, "LoadLibrary ERROR", MB_ICONSTOP);
      return 0;
    }
    m.resources = library;
  }
  LoadSharedTexts();
  LibraryState& s = Library();
  SetSystemHelpName("Database", s.helpName, sizeof s.helpName);
  s.savedTooltipResource = GetModulRc();
  s.tooltipResourceSaved = true;
  return 1;
}

// The unload: the central library gets its tooltip resource back, a resource library still held
// is freed.
void DetachLibrary() {
  LibraryState& s = Library();
  if (s.tooltipResourceSaved) SetModulRc(s.savedTooltipResource);
  s.tooltipResourceSaved = false;
  FreeResourceLibrary();
}

}  // namespace pickora

WIN32_API BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  common::Module().instance = instance;
  if (reason == DLL_PROCESS_DETACH) pickora::DetachLibrary();
  return TRUE;
}

extern "C" ZARVO_EXPORT int SetTorzsMain(ApplDllVezMu* host, Ond* ond) { return pickora::BindRecords(host, ond); }
