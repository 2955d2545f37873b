// The folder settings dialog "SetPathBox", its folder chooser and the INI sections it keeps (see
// folder_settings.h).
#include "libs/datascope/folder_settings.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commdlg.h>
#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/page_services.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_tooltips.h"
#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace datascope {

namespace {

constexpr char kSection[] = "DataHandle";
constexpr char kHistoryFile[] = "UserSettings.ini";
constexpr int kPathLength = 63;
constexpr int kHelpContext = 100;
constexpr int kChooserTemplate = 1537;
constexpr int kChooserFolder = 1088;
constexpr int kChooserDefaultText = 15102;
constexpr int kChooserDefaultButton = 15006;
constexpr size_t kScopeOffText = 926;

// One folder of the dialog: its combo, browse and history buttons, its check boxes and tooltips.
struct PathRow {
  int combo, browse, remove, add;
  int permission;  // check box of the edit permission
  int inUse;       // check box of the scope in use (0: always in use)
  const char* history;
  int tooltip;
  FolderCase chooser;
};
const PathRow kRows[3] = {
    {15101, 15111, 32201, 32301, 16801, 0, "ProjectPaths", 411, FolderCase::kProjects},
    {15102, 15112, 32202, 32302, 16802, 1617, "WorkPaths", 412, FolderCase::kWorkspace},
    {15103, 15113, 32203, 32303, 16803, 1622, "CenterPaths", 413, FolderCase::kCentre},
};

// A chooser case: the caption string, the default folder under the installation root and the
// tooltip of the chooser's default button.
struct ChooserCase {
  int title;
  const char* defaultFolder;
  int tooltip;
};
const ChooserCase& CaseOf(FolderCase c) {
  static const ChooserCase kCases[] = {
      {401, "ZarvoWin32\\Projects\\", 416},
      {402, "ZarvoWin32\\Data\\", 414},
      {403, "ZarvoWin32\\Central\\", 415},
      {408, "ZarvoWin32\\Tmp\\", 417},
  };
  return kCases[static_cast<int>(c)];
}

using common::Host;
using common::Resources;
using common::SystemState;
using common::TheOnd;

// The owner of the running dialog (its help).
const FolderSettingsOwner*& RunningOwner() {
  static const FolderSettingsOwner* owner = nullptr;
  return owner;
}
void OpenHelpAt(HWND dialog, int context) {
  if (RunningOwner() && RunningOwner()->openHelp) RunningOwner()->openHelp(dialog, context);
}

char* RowPath(int row) {
  FolderSettingsState& p = FolderSettings();
  return row == 0 ? p.projects : row == 1 ? p.work : p.center;
}
int* RowPermission(int row) {
  DataHandleValues& e = FolderSettings().edit;
  return row == 0 ? &e.project : row == 1 ? &e.work : &e.center;
}
int* RowInUse(int row) {
  DataHandleValues& e = FolderSettings().edit;
  return row == 1 ? &e.isWork : row == 2 ? &e.isCenter : nullptr;
}

const char* IniPath() {
  static char path[281];
  memset(path, 0, sizeof path);
  if (const ApplDllVezMu* host = Host()) memcpy(path, host->settings_ini_path, sizeof host->settings_ini_path);
  return path;
}

std::string InstallPath(const char* tail) {
  std::string out;
  if (const ApplDllVezMu* host = Host()) out.assign(host->install_root, strnlen(host->install_root, sizeof host->install_root));
  return out + tail;
}

template <size_t N>
std::string SlotText(const char (&slot)[N]) {
  return std::string(slot, strnlen(slot, N));
}

template <size_t N>
void StoreSlot(char (&slot)[N], const char* text) {
  memset(slot, 0, N);
  memcpy(slot, text, strnlen(text, N - 1));
}

int Edition() {
  const Ond* ond = TheOnd();
  return ond ? ond->single_line_project_kind : 0;
}
bool HasOwnCentre() {
  const Ond* ond = TheOnd();
  return ond && Edition() > 0 && ond->single_line_centre_folder[0];
}

ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}

// The placeholder of a scope that is not in use: " - " with the shared text and "!".
std::string ScopeOffText() {
  std::string text = " - ";
  const Ond* ond = TheOnd();
  if (ond && ond->common_texts) {
    const char* shared = reinterpret_cast<const char*>(ond->common_texts) + kScopeOffText;
    text.append(shared, strnlen(shared, 32));
  }
  return text + "!";
}

void Enable(HWND dialog, int control, bool on) { EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE); }

// A scope's controls as its in-use switch says.
void ShowScope(HWND dialog, int row) {
  const PathRow& r = kRows[row];
  const bool on = *RowInUse(row) != 0;
  CheckDlgButton(dialog, r.inUse, on ? BST_CHECKED : BST_UNCHECKED);
  for (int control : {r.combo, r.browse, r.permission, r.remove, r.add}) Enable(dialog, control, on);
  if (on) {
    SetDlgItemTextA(dialog, r.combo, RowPath(row));
    CheckDlgButton(dialog, r.permission, *RowPermission(row) ? BST_CHECKED : BST_UNCHECKED);
  } else {
    CheckDlgButton(dialog, r.permission, BST_UNCHECKED);
    SetDlgItemTextA(dialog, r.combo, ScopeOffText().c_str());
  }
}

void InitDialog(HWND dialog) {
  DialogBoxGombMellette(dialog, 0, 0);
  for (const PathRow& r : kRows) {
    SendDlgItemMessageA(dialog, r.combo, CB_LIMITTEXT, kPathLength, 0);
    LoadComboHistory(dialog, r.combo, r.history, kHistoryFile);
  }
  SetDlgItemTextA(dialog, kRows[0].combo, RowPath(0));
  CheckDlgButton(dialog, kRows[0].permission, FolderSettings().edit.project ? BST_CHECKED : BST_UNCHECKED);
  ShowScope(dialog, 2);
  ShowScope(dialog, 1);
  HWND note = GetDlgItem(dialog, 1621);
  if (Edition() == 0) ShowWindow(note, SW_HIDE);
  else if (Edition() == 2) SetWindowTextA(note, "Quarn-Brasko Egyvonalas");
  SetModulRc(Resources());
  ToolTipSet& tips = Tips();
  memset(&tips, 0, sizeof tips);
  for (const PathRow& r : kRows) {
    SetToolTipWindow(&tips, dialog, r.browse, r.tooltip, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&tips, dialog, r.remove, 15002, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&tips, dialog, r.add, 15001, TOOLTIP_SOURCE_MODULE);
  }
}

// A combo's edit change or list choice goes into its working copy.
void TakeComboText(HWND dialog, int row, int code) {
  const PathRow& r = kRows[row];
  char text[kPathLength + 1] = {0};
  if (code == CBN_EDITCHANGE) {
    GetDlgItemTextA(dialog, r.combo, text, sizeof text);
  } else if (code == CBN_SELCHANGE) {
    const LRESULT index = SendDlgItemMessageA(dialog, r.combo, CB_GETCURSEL, 0, 0);
    const LRESULT length = index < 0 ? -1 : SendDlgItemMessageA(dialog, r.combo, CB_GETLBTEXTLEN, index, 0);
    if (length < 0 || length > kPathLength) return;
    SendDlgItemMessageA(dialog, r.combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
  } else {
    return;
  }
  char* path = RowPath(row);
  if (strncmp(path, text, 64) != 0) {
    memset(path, 0, 64);
    memcpy(path, text, strnlen(text, kPathLength));
  }
}

void Browse(HWND dialog, int row) {
  char chosen[64] = {0};
  if (!ChooseFolderWithDriveDialog(dialog, kRows[row].chooser, RowPath(row), chosen)) return;
  memcpy(RowPath(row), chosen, sizeof chosen);
  SetDlgItemTextA(dialog, kRows[row].combo, RowPath(row));
}

INT_PTR Command(HWND dialog, int id, int code) {
  for (int row = 0; row < 3; ++row) {
    const PathRow& r = kRows[row];
    int changed = 0;
    if (id == r.combo) TakeComboText(dialog, row, code);
    else if (id == r.browse) Browse(dialog, row);
    else if (id == r.remove) DeleteComboTextFromHistory(dialog, r.combo, r.history, kHistoryFile, 64, &changed);
    else if (id == r.add) AddComboTextToHistory(dialog, r.combo, r.history, kHistoryFile, 64, &changed);
    else if (id == r.permission) *RowPermission(row) = *RowPermission(row) ? 0 : 1;
    else if (r.inUse && id == r.inUse) {
      int* inUse = RowInUse(row);
      *inUse = *inUse ? 0 : 1;
      ShowScope(dialog, row);
      // One scope always stays on: switching the last one off switches the other back on.
      const int other = row == 1 ? 2 : 1;
      if (!*inUse && !*RowInUse(other)) SendMessageA(dialog, WM_COMMAND, kRows[other].inUse, 0);
    } else {
      continue;
    }
    return 1;
  }
  switch (id) {
    case IDOK:
      EndDialog(dialog, 1);
      return 1;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return 1;
    case 2082:
      OpenHelpAt(dialog, kHelpContext);
      return 1;
    default:
      return 0;
  }
}

// The chooser's request: its title, default folder and tooltip, and the choice it reports.
struct ChooserRequest {
  char title[192] = {0};
  std::string defaultFolder;
  int tooltip = 0;
  bool chosen = false;
  char folder[64] = {0};
  ToolTipSet tips;
};
ChooserRequest& Chooser() {
  static ChooserRequest request;
  return request;
}

void ReportChoice(HWND dialog, const char* folder) {
  ChooserRequest& c = Chooser();
  StoreSlot(c.folder, folder);
  c.chosen = true;
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace

FolderSettingsState& FolderSettings() {
  static FolderSettingsState state;
  return state;
}

void KeepOneScope(DataHandleValues& values) {
  if (values.isWork == 0 && values.isCenter == 0) values.isCenter = 1;
}

void EndWithSeparator(char* folder, size_t size) {
  if (!folder || size < 2) return;
  size_t n = strnlen(folder, size - 1);
  folder[n] = 0;
  if (n == 0 || folder[n - 1] == '\\' || folder[n - 1] == '/') return;
  if (n + 1 >= size) n = size - 2;
  folder[n] = '\\';
  folder[n + 1] = 0;
}

int RunFolderSettings(HWND owner, const FolderSettingsOwner& module) {
  SystemStateBlock* s = SystemState();
  Ond* ond = TheOnd();
  if (!s || !ond) return 1;
  FolderSettingsState& p = FolderSettings();
  StoreSlot(p.projects, SlotText(s->projects_folder).c_str());
  StoreSlot(p.work, SlotText(s->data_folder).c_str());
  StoreSlot(p.center, (HasOwnCentre() ? SlotText(ond->single_line_centre_folder) : SlotText(s->centre_folder)).c_str());
  ReadPathDataHandle();
  RunningOwner() = &module;
  const INT_PTR accepted = DialogBoxParamA(Resources(), "SetPathBox", owner, SetPathDlg, 0);
  RunningOwner() = nullptr;
  if (accepted == 0) return 1;
  WritePathDataHandle();
  for (char* folder : {p.projects, p.work, p.center}) EndWithSeparator(folder, sizeof p.projects);
  bool changed = false;
  if (SlotText(s->projects_folder) != p.projects) {
    // The module lets go of the open project while its folder is still the one it came from.
    if (module.leaveProject) module.leaveProject(owner);
    StoreSlot(s->projects_folder, p.projects);
    memset(s->project_name, 0, sizeof s->project_name);
    memset(s->project_name, '.', 16);
    s->change_marker = 1;
    ond->project_settings_loaded = 0;
    if (ProjectSettingsRecord* settings = common::Module().settings) settings->current_field = 0;
    ond->project_version_code = 0;
    ClearProjectTreePagesState(-1);
    ChangeSTROVANToolBar(0, 0);
    CheckSTROVANMenu(0, 1, -1);
    CheckSTROVANToolBar(32101, 0);
    if (module.projectLeft) module.projectLeft(owner);
    changed = true;
  }
  if (SlotText(s->data_folder) != p.work) {
    StoreSlot(s->data_folder, p.work);
    s->change_marker = 1;
    changed = true;
  }
  if (Edition() > 0) {
    if (SlotText(ond->single_line_centre_folder) != p.center) {
      StoreSlot(ond->single_line_centre_folder, p.center);
      s->change_marker = 1;
      changed = true;
    }
  } else if (SlotText(s->centre_folder) != p.center) {
    StoreSlot(s->centre_folder, p.center);
    s->change_marker = 1;
    changed = true;
  }
  if (changed) WritePathSystemFolders();
  return 0;
}

bool ChooseFolderWithDriveDialog(HWND dialog, FolderCase folderCase, const char* current, char (&chosen)[64]) {
  const ChooserCase& k = CaseOf(folderCase);
  ChooserRequest& c = Chooser();
  c.chosen = false;
  memset(c.folder, 0, sizeof c.folder);
  char initial[64] = {0};
  if (current) StoreSlot(initial, current);
  char title[96] = {0};
  LoadStringA(Resources(), static_cast<UINT>(k.title), title, sizeof title);
  snprintf(c.title, sizeof c.title, "%s%.63s", title, initial);
  c.defaultFolder = InstallPath(k.defaultFolder);
  c.tooltip = k.tooltip;
  // The chooser starts in the current folder, or in the case's own folder while there is none.
  const std::string start = initial[0] ? std::string(initial) : c.defaultFolder;
  char file[10] = {0};
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = dialog;
  ofn.hInstance = reinterpret_cast<HINSTANCE>(Resources());
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrInitialDir = start.c_str();
  ofn.lpstrTitle = c.title;
  ofn.Flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE;
  ofn.lpfnHook = DriveDlgProc;
  ofn.lpTemplateName = MAKEINTRESOURCEA(kChooserTemplate);
  char drive[MAX_PATH] = {0};
  GetCurrentDirectoryA(sizeof drive, drive);
  GetOpenFileNameA(&ofn);
  SetCurrentDirectoryA(drive);
  if (!c.chosen) return false;
  memcpy(chosen, c.folder, sizeof chosen);
  return true;
}

}  // namespace datascope

void ReadPathDataHandle() {
  using namespace datascope;
  const char* ini = IniPath();
  DataHandleValues& r = FolderSettings().read;
  r.project = static_cast<int>(GetPrivateProfileIntA(kSection, "Project", 1, ini));
  r.work = static_cast<int>(GetPrivateProfileIntA(kSection, "Work", 1, ini));
  r.center = static_cast<int>(GetPrivateProfileIntA(kSection, "Center", 1, ini));
  r.isWork = static_cast<int>(GetPrivateProfileIntA(kSection, "IsWork", 1, ini));
  r.isCenter = static_cast<int>(GetPrivateProfileIntA(kSection, "IsCenter", 1, ini));
  KeepOneScope(r);
  FolderSettings().edit = r;
}

void WritePathDataHandle() {
  using namespace datascope;
  FolderSettingsState& p = FolderSettings();
  KeepOneScope(p.edit);
  const char* ini = IniPath();
  const struct {
    const char* key;
    int read, edit;
  } kValues[] = {
      {"Project", p.read.project, p.edit.project}, {"Work", p.read.work, p.edit.work},
      {"Center", p.read.center, p.edit.center},    {"IsWork", p.read.isWork, p.edit.isWork},
      {"IsCenter", p.read.isCenter, p.edit.isCenter},
  };
  for (const auto& v : kValues) {
    if (v.read == v.edit) continue;
    char text[16];
    snprintf(text, sizeof text, "%i", v.edit);
    WritePrivateProfileStringA(kSection, v.key, text, ini);
  }
}

void WritePathSystemFolders() {
  using namespace datascope;
  const SystemStateBlock* s = SystemState();
  if (!s) return;
  const char* ini = IniPath();
  WritePrivateProfileStringA("system", "Data", SlotText(s->data_folder).c_str(), ini);
  if (HasOwnCentre()) {
    const std::string own = SlotText(TheOnd()->single_line_centre_folder);
    WritePrivateProfileStringA("system", Edition() == 1 ? "Corvel-Center" : "Quarn-Center", own.c_str(), ini);
  } else {
    WritePrivateProfileStringA("system", "Center", SlotText(s->centre_folder).c_str(), ini);
  }
  WritePrivateProfileStringA("system", "Project", SlotText(s->projects_folder).c_str(), ini);
}

INT_PTR CALLBACK SetPathDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace datascope;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_HELP:
      OpenHelpAt(dialog, kHelpContext);
      return 1;
    default:
      common::FeedToolTips(&Tips(), dialog, message, wParam, lParam);
      return 0;
  }
}

UINT_PTR CALLBACK DriveDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace datascope;
  ChooserRequest& c = Chooser();
  switch (message) {
    case WM_INITDIALOG:
      SetWindowTextA(dialog, c.title);
      SetDlgItemTextA(dialog, kChooserDefaultText, c.defaultFolder.c_str());
      memset(&c.tips, 0, sizeof c.tips);
      SetToolTipWindow(&c.tips, dialog, kChooserDefaultButton, c.tooltip, TOOLTIP_SOURCE_MODULE);
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char folder[64] = {0};
        GetDlgItemTextA(dialog, kChooserFolder, folder, kPathLength + 1);
        EndWithSeparator(folder, sizeof folder);
        ReportChoice(dialog, folder);
        return 1;
      }
      if (LOWORD(wParam) == kChooserDefaultButton) {
        ReportChoice(dialog, c.defaultFolder.c_str());
        return 1;
      }
      if (LOWORD(wParam) == 2082) {
        OpenHelpAt(dialog, kHelpContext);
        return 1;
      }
      return 0;
    case WM_HELP:
      OpenHelpAt(dialog, kHelpContext);
      return 1;
    default:
      common::FeedToolTips(&c.tips, dialog, message, wParam, lParam);
      return 0;
  }
}
