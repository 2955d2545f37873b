// The designation navigator link: a navigator outside the application hands the host a
// designation text (the project name, then "=field", "+place", "-device", ":connection"); the host
// turns it into command 2048 or 2049 with the text's address. Here the request is checked, the
// named project made current (switching to the circuit module when needed), and 2049 posted for
// the circuit module, which searches the designation on its sheets.
#include "navigator_link.h"

#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/navigator.h>
#include <hubrix/page_services.h>
#include <hubrix/testing.h>
#include <standin/path_map.h>
#include <tabulon.h>
#include <windows.h>

#include "common/base/user_ini.h"
#include "common/project/project_paths.h"
#include "core/core.h"
#include "messages/messages_internal.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace {

constexpr int kNavigatorCommand = 2049;
constexpr int kCircuitModule = 32106;
constexpr int kCloseModuleCommand = 21004;
constexpr int kRefusedMessage = 802;
constexpr int kNoProjectMessage = 1502;
constexpr int kProjectNotOpenedMessage = 1503;
constexpr int kProjectWordLimit = 33;
constexpr char kIniFile[] = "Navigator.ini";
constexpr char kIniSection[] = "NAVIGATOR";
constexpr int kHelpButton = 2082;
constexpr int kHelpTopic = 103;

// The test dialog's parts: control, INI key, length.
struct Part {
  int control;
  const char* key;
  int length;
  const char* prefix;
};
constexpr Part kParts[] = {{32102, "Field", 16, " ="}, {32104, "Place", 16, " +"}, {32105, "Aparat", 16, " -"},
                           {32106, "Connect", 8, " :"}};

// The texts the library sends (259 characters at most).
char g_buffer[260];
bool g_pending = false;
LPARAM g_forwarded = 0;

using hubrix::ActiveModule;
using hubrix::HostFrame;

bool ModuleActive() { return ActiveModule() > 0; }

SystemStateBlock* State() { return hubrix::TheOnd().system_state; }

std::string CurrentProject() {
  SystemStateBlock* s = State();
  if (!s) return std::string();
  return std::string(s->project_name, strnlen(s->project_name, sizeof s->project_name));
}

// The project word: up to the first space, at most 33 characters.
std::string ProjectWord(const char* text) {
  std::string word;
  for (const char* c = text; *c && *c != ' ' && word.size() < kProjectWordLimit; ++c) word += *c;
  return word;
}

void IniPath(char* out, int size) { common::UserSettingsFilePath(kIniFile, out, size); }

// Starts the circuit module for the navigator: the project opening keeps the project chosen here.
void StartCircuitModule() {
  g_pending = true;
  PostMessageA(HostFrame(), WM_COMMAND, kCircuitModule, 0);
}

// True when the project's store opens read-only.
bool ProjectStoreOpens(const std::string& name) {
  const ApplDllVezMu* host = hubrix::Host();
  char folder[MAX_PATH] = {0};
  hubrix::InstallationPath("ZarvoWin32\\", folder, sizeof folder);
  bool opened = false;
  if (DataBaseStart(HostFrame(), host ? host->language_code : "", folder) >= 0) {
    char path[MAX_PATH] = {0};
    MakeProjectAllFilePath(name.c_str(), ".Let", path);
    int unit = GetFirstFreeUnit();
    DataBaseSetNoError(10);
    if (unit > 0 && DataBaseUnitOpen(unit, path, 0) >= 0) {
      DataBaseUnitClose(unit);
      opened = true;
    }
  }
  DataBaseStop();
  return opened;
}

// Topic 103 of the central library's help file.
void ShowHelp(HWND dialog) {
  char help[MAX_PATH] = {0};
  SetSystemHelpName("Hubrix", help, sizeof help);
  HtmlHelpA(dialog, help, HH_HELP_CONTEXT, kHelpTopic);
}

INT_PTR CALLBACK NavigatorTestProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      char path[MAX_PATH] = {0};
      IniPath(path, sizeof path);
      for (const Part& p : kParts) {
        char value[17] = {0};
        GetPrivateProfileStringA(kIniSection, p.key, "", value, p.length + 1, path);
        SendDlgItemMessageA(dialog, p.control, EM_LIMITTEXT, p.length, 0);
        SetDlgItemTextA(dialog, p.control, value);
      }
      return TRUE;
    }
    case WM_HELP: ShowHelp(dialog); return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          char values[4][17] = {{0}};
          for (int i = 0; i < 4; ++i) GetDlgItemTextA(dialog, kParts[i].control, values[i], kParts[i].length + 1);
          EndDialog(dialog, IDOK);
          char path[MAX_PATH] = {0};
          IniPath(path, sizeof path);
          for (int i = 0; i < 4; ++i) WritePrivateProfileStringA(kIniSection, kParts[i].key, values[i], path);
          hubrix::SendNavigatorDesignation(values[0], values[1], values[2], values[3]);
          return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kHelpButton: ShowHelp(dialog); return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

namespace hubrix {

bool NavigatorPending() { return g_pending; }
void SetNavigatorPending(bool pending) { g_pending = pending; }

bool TakeForwardedNavigatorText(LPARAM text) {
  if (!g_forwarded || text != g_forwarded) return false;
  g_forwarded = 0;
  return true;
}

void NavigatorCommand(const char* text) {
  if (!text) {
    MessageBeep(MB_OK);
    return;
  }
  SetMessageText(text);
  MessageLine(32000, nullptr);
  HWND frame = HostFrame();
  SetWindowPos(frame, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetWindowPos(frame, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  if (NAVIGATOR_Funkcion_Check() == 1) return;
  if (NavigatorSelectProject(text) == 0) {
    g_forwarded = reinterpret_cast<LPARAM>(text);
    PostMessageA(frame, WM_COMMAND, kNavigatorCommand, g_forwarded);
  }
}

int NavigatorSelectProject(const char* text) {
  std::string word = ProjectWord(text ? text : "");
  HWND frame = HostFrame();
  if (word.empty() || word[0] == '.') {
    StrovanBoxQuestion(frame, Resources(), kNoProjectMessage, "", 16, 0);
    return 1;
  }
  int active = ActiveModule();
  if (word != CurrentProject()) {
    if (!ModuleActive()) {
      // The name becomes part of a path: only a plain file name is looked for.
      if (!standin::IsPlainName(word.c_str()) || word.find("..") != std::string::npos || !ProjectStoreOpens(word)) {
        StrovanBoxQuestion(frame, Resources(), kProjectNotOpenedMessage, word.c_str(), 16, 0);
        return 1;
      }
      SystemStateBlock* s = State();
      if (s) CopySlot(s->project_name, sizeof s->project_name, word.c_str());
      Ond& ond = TheOnd();
      ond.project_settings_loaded = 0;
      ond.field_state = 0;
      ClearProjectTreePagesState(0);
      StartCircuitModule();
      return 1;
    }
    if (active == kCircuitModule) return 0;
    PostMessageA(MainWindow(), WM_COMMAND, kCloseModuleCommand, 0);
    StartCircuitModule();
    return 1;
  }
  if (active == kCircuitModule) return 0;
  if (ModuleActive()) PostMessageA(MainWindow(), WM_COMMAND, kCloseModuleCommand, 0);
  StartCircuitModule();
  return 1;
}

INT_PTR ShowNavigatorTestDialog(HWND owner) {
  return DialogBoxParamA(Resources(), "TestingNAVIGATORBox", owner, NavigatorTestProc, 0);
}

void SendNavigatorDesignation(const char* field, const char* place, const char* device, const char* connection) {
  std::string text = CurrentProject();
  if (text.empty() || text[0] == '.') {
    MessageBeep(MB_OK);
    return;
  }
  const char* parts[] = {field, place, device, connection};
  for (int i = 0; i < 4; ++i)
    if (parts[i] && parts[i][0]) text += std::string(kParts[i].prefix) + parts[i];
  CopySlot(g_buffer, sizeof g_buffer, text.c_str());
  PostMessageA(HostFrame(), WM_COMMAND, kNavigatorCommand, reinterpret_cast<LPARAM>(g_buffer));
}

}  // namespace hubrix

using namespace hubrix;

int NAVIGATOR_Funkcion_Check(void) {
  static const int kRefusingModules[] = {32100, 32101, 32102, 32103, 32114, 32117};
  int active = ActiveModule();
  bool refuse = IsPointInputFlag() != 0 || OpenMessageBoxCount() > 0;
  for (int m : kRefusingModules) refuse = refuse || active == m;
  if (refuse) {
    const ApplDllVezMu* host = Host();
    StrovanBoxQuestion(HostFrame(), host ? host->resource_instance : nullptr, kRefusedMessage, "", 16, 0);
    return 1;
  }
  if (GetDesignationElemNumber() > 0) DesignationWindowClear(0);
  return 0;
}

int SendNavigatorMessage(const char* text) {
  // A designation longer than the buffer is not sent cut short.
  if (text && strlen(text) >= sizeof g_buffer) {
    MessageBeep(MB_OK);
    return 0;
  }
  CopySlot(g_buffer, sizeof g_buffer, text ? text : "");
  if (!g_buffer[0]) return 0;
  return PostMessageA(HostFrame(), WM_COMMAND, kNavigatorCommand, reinterpret_cast<LPARAM>(g_buffer));
}

int HubrixNavigatorPending(void) { return g_pending ? 1 : 0; }

INT_PTR HubrixShowNavigatorTestDialog(HWND owner) { return ShowNavigatorTestDialog(owner); }
