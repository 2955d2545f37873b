// The library bound by another library for one call (SetTorzsMain), and the list files opened in
// the text editor.
#include <string.h>

#include <string>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/base/shared_records_check.h"
#include "common/entry/module_entry.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "shell/module_shell.h"

namespace datora {

namespace {

constexpr char kFaultCaption[] = "Brinvexo STROVAN V9.00 system ERROR:";

int Refuse(const char* text) {
  MessageBoxA(GetFocus(), text, kFaultCaption, MB_ICONSTOP);
  return 0;
}

// The resource library loaded for the other library's call goes when this library goes.
void FreeBoundResources() {
  DatoraState& s = State();
  if (s.boundResources) FreeLibrary(s.boundResources);
  s.boundResources = nullptr;
  s.torzsResourcesLoaded = false;
}

// The text editor of the host settings: "*" or nothing is the system's NotePad; the first "%s"
// stands for the Windows folder (replaced as plain text, so any other "%" stays as typed).
std::string EditorProgram() {
  const ApplDllVezMu* host = Host();
  const std::string ini = host ? FieldText(host->settings_ini_path, sizeof host->settings_ini_path) : "";
  char editor[MAX_PATH] = {0};
  GetPrivateProfileStringA("Editor", "Editor", "*", editor, sizeof editor, ini.c_str());
  char windows[MAX_PATH] = {0};
  GetWindowsDirectoryA(windows, sizeof windows);
  std::string program = editor;
  if (program.empty() || program == "*") return std::string(windows) + "\\NotePad.exe";
  const size_t at = program.find("%s");
  if (at != std::string::npos) program.replace(at, 2, windows);
  return program;
}

}  // namespace

// The list file of the scope folder in the text editor; the program and the file each quoted.
int OpenListInEditor(const char* fileName) {
  if (!fileName || !fileName[0]) return 0;
  const std::string file = FieldText(State().scopeFolder, sizeof State().scopeFolder) + "List\\" + fileName;
  const std::string command = "\"" + EditorProgram() + "\" \"" + file + "\"";
  return WinExec(command.c_str(), SW_SHOWNORMAL) > 31 ? 1 : 0;
}

}  // namespace datora

extern "C" __attribute__((visibility("default"))) int SetTorzsMain(ApplDllVezMu* host, Ond* ond) {
  using namespace datora;
  common::ModuleState& m = common::Module();
  m.host = host;
  if (const char* fault = common::HostRecordFault(host)) return Refuse(fault);
  m.ond = ond;
  if (const char* fault = common::OndRecordFault(ond)) return Refuse(fault);
  DatoraState& s = State();
  if (!s.torzsResourcesLoaded) {
    char name[MAX_PATH] = {0};
    SetSystemRcName("\\ZarvoWin32\\Strovan\\Datora", name, sizeof name);
    HMODULE library = LoadLibraryA(name);
    if (reinterpret_cast<uintptr_t>(library) < 32) {
      BaseMessageBox(host->main_window, name, "LoadLibrary ERROR", MB_ICONSTOP);
      return 0;
    }
    s.boundResources = library;
    common::SetLibraryDetachStep(FreeBoundResources);
    m.resources = library;
    s.torzsResourcesLoaded = true;
  }
  LoadModuleTexts();
  return 1;
}
