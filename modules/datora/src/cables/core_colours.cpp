// The core colour dialog and its templates (see core_colours.h).
#include "cables/core_colours.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/user_ini.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_runs.h"
#include "editors/editor_pattern.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

enum Control {
  kRowList = 32101, kNameCombo = 32102, kAddColour = 32103, kRemoveColour = 32104, kLoadTemplate = 32105,
  kSaveTemplate = 32106, kRowLabel = 32201, kHelp = 2082, kCoreCountField = 1222
};
constexpr int kCoreColourHelpTopic = 121;
constexpr int kDefaultColumnsCommand = 1006;
// The row list's columns (their titles from string 334 on): the row label, the core name and the
// drop-down button, at these widths until the user's own are stored.
constexpr int kColumnTitles = 334;
const int32_t kDefaultWidths[3] = {70, 110, 18};
constexpr int kMinDropDownWidth = 90;
constexpr COLORREF kSelectedRow = 8323072;   // RGB(0, 0, 127)
constexpr COLORREF kFocusedRow = 8355711;    // RGB(127, 127, 127)
constexpr COLORREF kLabelColumn = 15269864;  // RGB(232, 255, 232)
struct TipOfButton {
  int control;
  int text;
};
const TipOfButton kTips[] = {{kAddColour, 15001}, {kRemoveColour, 15002}, {kLoadTemplate, 187}, {kSaveTemplate, 186}};
const char kColourListFile[] = "CoreColor.ini";
const char kColourListSection[] = "CoreColor";
const char kSettingsSection[] = "CableCoreColor";
const char kDefaultTemplateName[] = "CableCoreColor.Clr";

CoreColourState& S() { return CoreColours(); }

ListControlDesc& RowListDesc() {
  static ListControlDesc desc = {"CableCoreColort", 0, 3, 0, 0, kColumnTitles, kRowList, {0, 0, 0}, {70, 110, 18},
                                 {70, 110, 18}};
  return desc;
}
HWND g_rowList = nullptr;

// A column's width as the list shows it now.
int ColumnWidth(int column) {
  const LRESULT width = g_rowList ? SendMessageA(g_rowList, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0) : 0;
  return width > 0 ? static_cast<int>(width) : 0;
}

// The bounds of a row in the list's client area; false when the list has no such row.
bool RowRect(int row, RECT* r) {
  if (!g_rowList) return false;
  r->left = LVIR_BOUNDS;
  return SendMessageA(g_rowList, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(r)) != 0;
}
CableTypeRecord& Record() { return common::ElementRecords().cable; }

std::string RowName(int row) { return NameOf(S().rows[row], kCoreNameChars + 1); }
std::string RecordName(int row) { return NameOf(Record().cores[row][0], kCoreNameChars + 1); }

void SetRowName(int row, const char* name) {
  memset(S().rows[row], 0, 16);
  common::CopyFieldText(S().rows[row], 16, name, kCoreNameChars);
}

std::string CoreWord() {
  static char word[32] = {0};
  if (!word[0] && VrSysString(232, word, sizeof word - 1) <= 0 && !word[0]) strcpy(word, "\xe9r");
  return word;
}

std::string RowLabel(int row) {
  char text[64];
  snprintf(text, sizeof text, "%i. %s", row + 1, CoreWord().c_str());
  return text;
}

void ReadTemplateSettings() {
  CoreColourState& s = S();
  if (s.settingsRead) return;
  char value[256] = {0}, fallback[256] = {0};
  snprintf(fallback, sizeof fallback, "%s", kDefaultTemplateName);
  ReadUserIniString(kSettingsSection, "TemplateName", value, fallback, sizeof value);
  snprintf(s.templateName, sizeof s.templateName, "%s", value);
  char settings[260] = {0};
  common::UserSettingsFilePath("", settings, sizeof settings);
  std::string root = settings;
  const std::string tail = "ZarvoWin32\\UserSettings\\";
  if (root.size() >= tail.size()) root.erase(root.size() - tail.size());
  memset(value, 0, sizeof value);
  snprintf(fallback, sizeof fallback, "%sZarvoWin32\\Template\\", root.c_str());
  ReadUserIniString(kSettingsSection, "TemplatePath", value, fallback, sizeof value);
  snprintf(s.templatePath, sizeof s.templatePath, "%s", value);
  s.settingsRead = true;
}

void WriteTemplateSettings() {
  char stored[2][260] = {};
  WriteUserIniString(kSettingsSection, "TemplateName", stored[0], S().templateName);
  WriteUserIniString(kSettingsSection, "TemplatePath", stored[1], S().templatePath);
}

// The file dialog of a template (button text: central string 1830 load, 1831 save): the path of
// the chosen file, empty when none was chosen.
std::string ChooseCoreColourTemplate(HWND dialog, int buttonTextId) {
  ReadTemplateSettings();
  char filter[128] = {0}, title[128] = {0}, ok[64] = {0};
  if (LoadStringA(Resources(), 183, filter, sizeof filter) <= 0) strcpy(filter, "K\xe1""bel \xe9rsz\xedn sablonok (*.Clr)");
  if (LoadStringA(Resources(), 184, title, sizeof title) <= 0)
    strcpy(title, "K\xe1""bel \xe9rsz\xedn sablon \xe1llom\xe1ny kijel\xf6l\xe9se:");
  if (VrSysString(buttonTextId, ok, sizeof ok - 1) <= 0 && !ok[0]) strcpy(ok, "Rendben........");
  // The filter's pattern behind its text, as the common dialog takes it.
  char pattern[200] = {0};
  const int n = snprintf(pattern, sizeof pattern, "%s", filter);
  snprintf(pattern + n + 1, sizeof pattern - static_cast<size_t>(n) - 1, "*.Clr");
  if (ShowOpenFileDialog(dialog, S().templateName, S().templatePath, sizeof S().templateName, pattern, 1, "Clr",
                         title, ok) != 1)
    return std::string();
  return std::string(S().templatePath) + S().templateName;
}

void FillRows(HWND) {
  if (g_rowList) ListControlResetItems(g_rowList, &RowListDesc(), S().count, S().current);
}

void ShowCurrentRow(HWND dialog) {
  const bool rows = S().count > 0;
  SetDlgItemTextA(dialog, kRowLabel, rows ? RowLabel(S().current).c_str() : "-");
  SetDlgItemTextA(dialog, kNameCombo, rows ? RowName(S().current).c_str() : "-");
  Enable(dialog, kNameCombo, rows);
  Enable(dialog, kAddColour, rows);
  Enable(dialog, kRemoveColour, rows);
}

void FollowChanges(HWND dialog) { Enable(dialog, IDOK, CoreNamesChanged()); }

void TakeComboText(HWND dialog) {
  if (S().count < 1) return;
  char text[kCoreNameChars + 1] = {0};
  GetDlgItemTextA(dialog, kNameCombo, text, sizeof text);
  if (RowName(S().current) == text) return;
  SetRowName(S().current, text);
  FollowChanges(dialog);
  RECT r;
  if (RowRect(S().current, &r)) InvalidateRect(g_rowList, &r, TRUE);
}

ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}

// The row list remembers where it was double-clicked, so that the column can be told.
WNDPROC g_listProc = nullptr;
int g_clickX = 0;
// An in-place editor left with Down or Up opens again on the row the list moves to.
enum class Reopen { kNone, kText, kDropDown };
Reopen g_reopen = Reopen::kNone;

LRESULT CALLBACK RowListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDBLCLK || message == WM_LBUTTONDOWN) g_clickX = static_cast<short>(LOWORD(lParam));
  return CallWindowProcA(g_listProc, list, message, wParam, lParam);
}

void RepaintRow(HWND, int row) {
  RECT r;
  if (RowRect(row, &r)) InvalidateRect(g_rowList, &r, TRUE);
}

void DrawCoreRow(const DRAWITEMSTRUCT* item) {
  if (!item || item->CtlID != static_cast<UINT>(kRowList) || static_cast<int>(item->itemID) < 0) return;
  const int row = static_cast<int>(item->itemID);
  if (static_cast<LPARAM>(item->itemData) == kListPlaceholderItem) {
    DrawListControlItem(item, g_rowList, &RowListDesc(), 1);
    return;
  }
  if (row >= S().count) return;
  HDC dc = item->hDC;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = !selected && (item->itemState & ODS_FOCUS) != 0;
  RECT whole = item->rcItem;
  HBRUSH back = CreateSolidBrush(selected ? kSelectedRow : focused ? kFocusedRow : GetSysColor(COLOR_WINDOW));
  FillRect(dc, &whole, back);
  DeleteObject(back);
  RECT label = whole, name = whole, button = whole;
  label.right = label.left + ColumnWidth(0);
  name.left = label.right;
  name.right = name.left + ColumnWidth(1);
  button.left = name.right;
  button.right = button.left + ColumnWidth(2);
  if (!selected && !focused) {
    HBRUSH labelBack = CreateSolidBrush(kLabelColumn);
    FillRect(dc, &label, labelBack);
    DeleteObject(labelBack);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  const std::string labelText = RowLabel(row), nameText = RowName(row);
  label.left += 2;
  name.left += 2;
  DrawTextA(dc, labelText.c_str(), -1, &label, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  DrawTextA(dc, nameText.c_str(), -1, &name, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  if (selected && button.right > button.left) DrawRaisedPanelRect(dc, &button);
}

// Takes a name into the current row: the OK button follows and the row is repainted.
void TakeRowName(HWND dialog, const char* name) {
  SetRowName(S().current, name);
  FollowChanges(dialog);
  RepaintRow(dialog, S().current);
}

}  // namespace

int CoreColourDropDown(HWND dialog, int row) {
  CoreColourState& s = S();
  HWND list = g_rowList;
  RECT r;
  if (!list || row < 0 || row >= s.count || !RowRect(row, &r)) return 0;
  char path[MAX_PATH] = {0};
  common::UserSettingsFilePath(kColourListFile, path, sizeof path);
  char name[kCoreNameChars + 1] = {0};
  snprintf(name, sizeof name, "%s", RowName(row).c_str());
  const int cell = ColumnWidth(1) + ColumnWidth(2);
  const int width = cell < kMinDropDownWidth ? kMinDropDownWidth : cell;
  int key = 0;
  const int changed = ListControlComboEditIni(dialog, list, r.left + ColumnWidth(0), r.top, width, r.bottom, name,
                                              sizeof name, kColourListSection, "Modul", path, row, s.count, &key);
  g_reopen = key != 0 ? Reopen::kDropDown : Reopen::kNone;
  if (!changed) return 0;
  s.current = row;
  TakeRowName(dialog, name);
  ShowCurrentRow(dialog);
  return 1;
}

int EditCoreNameInPlace(HWND dialog, int row) {
  CoreColourState& s = S();
  if (!g_rowList || row < 0 || row >= s.count) return 0;
  s.current = row;
  ListControlDesc& desc = RowListDesc();
  desc.current_item = row;
  desc.item_count = s.count;
  char name[kCoreNameChars + 1] = {0};
  snprintf(name, sizeof name, "%s", RowName(row).c_str());
  int key = 0;
  // Every keystroke shows in the name combo too; Escape puts the row's name back there.
  ListControlTextEdit(dialog, g_rowList, &desc, 1, name, kCoreNameChars, kNameCombo, &key, 1, nullptr);
  g_reopen = key != 0 ? Reopen::kText : Reopen::kNone;
  if (RowName(row) == name) return 0;
  TakeRowName(dialog, name);
  ShowCurrentRow(dialog);
  return 1;
}

namespace {

// A row that becomes the list's current one: the fields show it, and an in-place editor left with
// Down or Up opens again on it.
void SelectRow(HWND dialog, LPARAM itemData) {
  const int row = static_cast<int>(itemData);
  if (row < 0 || row >= S().count) {
    MessageBeep(0);
    return;
  }
  S().current = row;
  ShowCurrentRow(dialog);
  const Reopen reopen = g_reopen;
  g_reopen = Reopen::kNone;
  if (reopen == Reopen::kDropDown) CoreColourDropDown(dialog, S().current);
  else if (reopen == Reopen::kText) EditCoreNameInPlace(dialog, S().current);
}

// The button column opens the drop-down, the label and name columns the in-place edit of the name.
void OnRowDoubleClick(HWND dialog) {
  if (S().count < 1) return;
  const int buttonLeft = ColumnWidth(0) + ColumnWidth(1);
  if (g_clickX >= buttonLeft && g_clickX < buttonLeft + ColumnWidth(2)) CoreColourDropDown(dialog, S().current);
  else if (g_clickX < buttonLeft) EditCoreNameInPlace(dialog, S().current);
}

INT_PTR CALLBACK CoreColourDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_reopen = Reopen::kNone;
      for (const TipOfButton& tip : kTips) SetToolTipWindow(&Tips(), dialog, tip.control, tip.text, TOOLTIP_SOURCE_MODULE);
      SetDlgSysMenu(dialog);
      g_rowList = InitListControlColumns(dialog, Resources(), &RowListDesc(), kUserListIni);
      if (g_rowList)
        g_listProc =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrA(g_rowList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RowListProc)));
      SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kCoreNameChars, 0);
      LoadComboHistory(dialog, kNameCombo, kColourListSection, kColourListFile);
      FillRows(dialog);
      ShowCurrentRow(dialog);
      FollowChanges(dialog);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      int changed = 0;
      switch (id) {
        case kNameCombo:
          if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE || code == EN_CHANGE) {
            if (code == CBN_SELCHANGE) {
              const LRESULT pick = SendDlgItemMessageA(dialog, kNameCombo, CB_GETCURSEL, 0, 0);
              char text[64] = {0};
              if (pick >= 0) SendDlgItemMessageA(dialog, kNameCombo, CB_GETLBTEXT, static_cast<WPARAM>(pick),
                                                 reinterpret_cast<LPARAM>(text));
              if (pick >= 0) SetDlgItemTextA(dialog, kNameCombo, text);
            }
            TakeComboText(dialog);
          }
          return 1;
        case kAddColour:
          AddComboTextToHistory(dialog, kNameCombo, kColourListSection, kColourListFile, kCoreNameChars + 1, &changed);
          return 1;
        case kRemoveColour:
          DeleteComboTextFromHistory(dialog, kNameCombo, kColourListSection, kColourListFile, kCoreNameChars + 1,
                                     &changed);
          return 1;
        case kLoadTemplate: {
          const std::string path = ChooseCoreColourTemplate(dialog, 1830);
          if (!path.empty() && LoadCoreColourTemplate(dialog, path.c_str()) == 0) {
            FillRows(dialog);
            FollowChanges(dialog);
            ShowCurrentRow(dialog);
          }
          return 1;
        }
        case kSaveTemplate: {
          const std::string path = ChooseCoreColourTemplate(dialog, 1831);
          if (!path.empty()) SaveCoreColourTemplate(path.c_str());
          return 1;
        }
        case kHelp: dialogmodule::OpenModuleHelpTopic(kCoreColourHelpTopic); return 1;
        case IDOK:
          TakeComboText(dialog);
          EndDialog(dialog, IDOK);
          return 1;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        default: return 0;
      }
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kRowList) return 0;
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        const int row = static_cast<int>(info->item.lParam);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
          const std::string text = row < 0 || row >= S().count ? std::string()
                                   : info->item.iSubItem == 0   ? RowLabel(row)
                                   : info->item.iSubItem == 1   ? RowName(row)
                                                                : std::string();
          snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s", text.c_str());
        }
        return 1;
      }
      ListControlNotify(dialog, kRowList, nm, &RowListDesc(), SelectRow, nullptr, nullptr, OnRowDoubleClick, nullptr, 0);
      return 1;
    }
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(kCoreColourHelpTopic); return 1;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m && m->CtlID == static_cast<UINT>(kRowList)) m->itemHeight = 16;
      return 1;
    }
    case WM_DRAWITEM: DrawCoreRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return 1;
    case WM_SETCURSOR: CallToolTipWindow(&Tips(), dialog, wParam, lParam); return 0;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Tips(), dialog);
      return 1;
    case WM_SYSCOMMAND:
      // The module's system-menu item: the row list's columns back at their default widths.
      if (LOWORD(wParam) == kDefaultColumnsCommand) {
        if (g_rowList) SetListControlColumnWidths(g_rowList, RowListDesc(), kDefaultWidths);
        return 1;
      }
      return 0;
    case WM_DESTROY:
      DestroyToolTipWindow(&Tips(), dialog);
      if (g_rowList && g_listProc) SetWindowLongPtrA(g_rowList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_listProc));
      g_listProc = nullptr;
      // The column widths the user set are stored for the next opening.
      CloseListControl(&g_rowList, &RowListDesc(), kUserListIni);
      return 0;
    default: return 0;
  }
}

}  // namespace

CoreColourState& CoreColours() {
  static CoreColourState state;
  return state;
}

bool CoreNamesChanged() {
  bool any = false;
  for (int row = 0; row < S().count; ++row) {
    S().changed[row] = RowName(row) != RecordName(row) ? 1 : 0;
    any = any || S().changed[row];
  }
  return any;
}

int LoadCoreColourTemplate(HWND dialog, const char* path) {
  char head[80] = {0};
  GetPrivateProfileStringA("HeadLine", "ColorHead", "*", head, 67, path);
  if (strcmp(head, kCoreColourStamp) != 0) {
    StrovanBoxQuestion(dialog, Resources(), 185, path, 16, 0);
    return 1;
  }
  WriteTemplateSettings();
  for (int row = 0; row < S().count; ++row) {
    SetRowName(row, "");
    char key[16], value[32] = {0};
    snprintf(key, sizeof key, "Color%i", row);
    GetPrivateProfileStringA("Core", key, "*", value, kCoreNameChars + 1, path);
    if (value[0] == '*') break;
    SetRowName(row, value);
  }
  return 0;
}

int SaveCoreColourTemplate(const char* path) {
  WriteTemplateSettings();
  DeleteFileA(path);
  if (!WritePrivateProfileStringA("HeadLine", "ColorHead", kCoreColourStamp, path)) return 1;
  for (int row = 0; row < S().count; ++row) {
    char key[16];
    snprintf(key, sizeof key, "Color%i", row);
    WritePrivateProfileStringA("Core", key, RowName(row).c_str(), path);
  }
  return 0;
}

int OpenCoreColours(HWND cableEditor) {
  CoreColourState& s = S();
  ReadTemplateSettings();
  char typed[16] = {0};
  GetDlgItemTextA(cableEditor, kCoreCountField, typed, sizeof typed);
  int count = atoi(typed);
  if (count < 1 || count > kCoreRows) {
    count = Record().coreCount < 1 ? 1 : Record().coreCount > kCoreRows ? kCoreRows : Record().coreCount;
    MessageBeep(0);
    snprintf(typed, sizeof typed, "%i", count);
    SetDlgItemTextA(cableEditor, kCoreCountField, typed);
  }
  s.count = count;
  s.current = 0;
  memset(s.changed, 0, sizeof s.changed);
  memset(s.rows, 0, sizeof s.rows);
  for (int row = 0; row < count; ++row) SetRowName(row, RecordName(row).c_str());
  if (DialogBoxParamA(Resources(), "CableCoreColorBox", cableEditor, CoreColourDlgProc, 0) != IDOK) return 0;
  if (!CoreNamesChanged()) return 0;
  for (int row = 0; row < count; ++row)
    if (s.changed[row]) {
      memset(Record().cores[row][0], 0, 16);
      memcpy(Record().cores[row][0], s.rows[row], 16);
    }
  return 1;
}

}  // namespace datora
