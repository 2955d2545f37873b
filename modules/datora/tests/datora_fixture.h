// The setting of the master-database module's tests: the module framework's fixture (scratch
// root with a copy of the installation, host record, application record, main window, the
// central library as its recording double), the scope folders of the system state block, a host
// settings INI, and the module entered as the central library enters it and driven through the
// procedure it puts into the host's window-procedure slot.
#pragma once

#include <stdio.h>
#include <string.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <standin/user_internal.h>
#include <tabulon.h>
#include <testsupport/dialog_module_fixture.h>

#include "common/entry/module_entry.h"
#include "common/masterdata/masterdata_files.h"
#include "libs/datascope/data_scope.h"
#include "libs/masterdialogs/symbol_page_view.h"
#include "libs/masterdialogs/symbol_select.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "refresh/data_refresh.h"
#include "shell/datora_state.h"

namespace datoratest {

using testsupport::MainWindowCommands;
inline LRESULT CALLBACK HostMainProc(HWND, UINT m, WPARAM wp, LPARAM) {
  if (m == WM_COMMAND) standin::RecordCall("host command " + std::to_string(LOWORD(wp)));
  return 0;
}

// A kill test's child writer: open() at the child's first round (false ends the child), then
// round(n) each round.
inline std::function<bool(int)> RoundsOnceOpened(bool (*open)(), bool (*round)(int)) {
  return [open, round, opened = false](int n) mutable {
    if (!opened && !open()) return false;
    opened = true;
    return round(n);
  };
}

class DatoraFixture : public testsupport::DialogModuleFixture {
 public:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    // The module's state as a fresh load of the library has it.
    datora::State() = datora::DatoraState();
    datora::Refresh() = datora::RefreshRun();
    datora::Selection() = datora::SymbolSelection();
    datora::PageView() = datora::PageViewSettings();
    root->CopyInstallation();
    UseScopeFolders();
    host->window_proc_slot = HostMainProc;
    host->module_command_id = 32117;
    RecordMainWindowCommands();
    standin::ClearCallLog();
  }

  void HostIni(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, host->settings_ini_path);
  }
  // "Tabulon.Sta" with these bytes.
  void WriteStateFile(const std::vector<uint8_t>& bytes) {
    root->WriteFile("ZarvoWin32/Strovan/Tabulon.Sta", std::string(bytes.begin(), bytes.end()));
  }
  std::string StateFile() const;

  // A master store of the data folder made by the module on the unit, and closed again.
  static void MakeDataFolderStore(int unit, const char* baseName, const short* levels, const char* signature) {
    ASSERT_GE(CreateMasterDataFile(unit, "C:\\ZarvoWin32\\Data\\", baseName, levels, signature), 0);
    DataBaseUnitClose(unit);
  }
  // The units closed, whether open or not (the not-open error kept quiet).
  static void CloseUnits(std::initializer_list<int> units) {
    for (int unit : units) {
      DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
      DataBaseUnitClose(unit);
    }
  }

  void Enter() { ASSERT_EQ(OndApplMain(host, ond), 0); }
  // Entered, and working in the workspace scope on the data folder with its edit permission.
  void EnterInTheWorkspace() {
    Enter();
    datora::SetScope(0, false);
    strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Data\\");
    ReadDataHandleSettings();
    ShowScopeEditPermission(nullptr);
  }

  // Enters the module, opens the main dialog and plays the actions in it; then the button.
  void RunMainDialog(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button = IDOK) {
    Enter();
    PostedCommands();
    standin::ui::AnswerNextDialog("ApplDialogBox", button, actions);
    Command(21001);
  }

  static std::vector<std::string> ListRows(HWND dialog, int control) {
    std::vector<std::string> rows;
    HWND list = GetDlgItem(dialog, control);
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      char text[64] = {0};
      SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      rows.push_back(text);
    }
    return rows;
  }
  static int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
    return n;
  }
  static bool Enabled(HWND dialog, int control) { return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE; }
  // An owner-drawn spin button pressed and held: drawn pressed, then `ticks` of the repeat timer
  // 32000 with the mouse button down, which stays down until the test lets it go.
  static void HoldSpinButton(HWND dialog, int button, int ticks) {
    DRAWITEMSTRUCT item;
    memset(&item, 0, sizeof item);
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(button);
    item.hwndItem = GetDlgItem(dialog, button);
    item.itemState = ODS_SELECTED;
    GetClientRect(item.hwndItem, &item.rcItem);
    standin::user::SetKeyDown(VK_LBUTTON, true);
    SendMessageA(dialog, WM_DRAWITEM, static_cast<WPARAM>(button), reinterpret_cast<LPARAM>(&item));
    for (int tick = 0; tick < ticks; ++tick) SendMessageA(dialog, WM_TIMER, 32000, 0);
  }
  static std::string ItemText(HWND dialog, int control) {
    char text[64] = {0};
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
  }

  std::vector<standin::ui::Event> Boxes() const {
    std::vector<standin::ui::Event> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) out.push_back(e);
    return out;
  }
};

inline std::string DatoraFixture::StateFile() const {
  std::string bytes;
  FILE* f = fopen(root->Host("ZarvoWin32/Strovan/Tabulon.Sta").c_str(), "rb");
  if (!f) return bytes;
  char buffer[64];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  fclose(f);
  return bytes;
}

}  // namespace datoratest
