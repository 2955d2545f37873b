/*
 * Shows a device type's nominal entries in a modal list, with the arrangement picture that applies
 * to each. The dialog procedure sets up the list, has it filled from the caller's choice and then
 * puts the value names into the column titles. Filling reads the type's arrangement reference
 * once, has the rows built as plain texts and copies them into the control. The list descriptor
 * and the view state are static and serve every showing, so the list is emptied and its counters
 * are reset before each filling.
 */
#include "libs/masterdialogs/nominal_view.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/masterdialogs/dialog_host.h"

namespace datora {

namespace {

constexpr int kListControl = 1651;
constexpr int kHelpButton = 2082;
constexpr int kNominalViewHelpTopic = 108;
constexpr int kResetWidths = 1006;
constexpr char kUserList[] = "ZarvoWin32\\UserSettings\\UserList.ini";

// A name that is missing, empty or starts with "?" marks a free value; the titles and the rows
// both rely on this one test, so they agree on which columns are in use.
bool UsedName(const char* name) { return name && name[0] && name[0] != '?'; }

ListControlDesc& Desc() {
  static ListControlDesc desc = {"NominalDataList", 0, 4, 0, 0, 20691, kListControl, {0, 0, 0, 0},
                                 {150, 150, 150, 252}, {150, 150, 150, 252}};
  return desc;
}

struct ViewState {
  HWND list = nullptr;
  // Set once the start widths are copied, so that a later showing does not take widths changed by
  // the user for the defaults.
  bool defaultsTaken = false;
  int32_t defaults[kListMaxColumns] = {};
};
ViewState& V() {
  static ViewState v;
  return v;
}

// The cast is only there because LVITEM has a non-const text pointer; the control copies the text
// and does not write to it.
void SetCell(HWND list, int row, int column, const std::string& text) {
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

std::string NominalColumnTitle(const char* valueName) {
  if (!UsedName(valueName)) return "-";
  // The name comes from a fixed field, so at most kDeviceLabelBytes - 1 characters are taken even
  // if no zero byte ends it.
  return std::string(valueName, strnlen(valueName, kDeviceLabelBytes - 1));
}

std::vector<NominalViewRow> BuildNominalViewRows(const char* const valueNames[3], const NominalEntry* entries,
                                                 int count, int currentNominal, int typeReference,
                                                 const std::string& typeSymbolName,
                                                 const std::function<int(int)>& referenceOf,
                                                 const std::function<std::string(int)>& symbolName) {
  std::vector<NominalViewRow> rows;
  for (int i = 0; entries && i < count; ++i) {
    const NominalEntry& e = entries[i];
    NominalViewRow row;
    row.current = e.element == currentNominal;
    // The entry's text may fill its whole field, so the copy has one byte more and stays ended by
    // a zero before it is split.
    char text[kDeviceNominalTextBytes + 1] = {0};
    memcpy(text, e.text, kDeviceNominalTextBytes);
    char values[3][kDeviceNominalTextBytes + 1] = {};
    SplitNominalValues(text, values[0], values[1], values[2]);
    // Column j holds value j + 1 under a used name j and stays empty under a free one, so that a
    // value never shows under another value's title.
    for (int j = 0; j < 3; ++j)
      if (UsedName(valueNames[j])) row.columns[j] = values[j];
    const int n = referenceOf ? referenceOf(e.element) : -1;
    char line[160];
    // The entry's own reference wins over the type's. A reference of 5003 means symbol 3, and 7048
    // is the highest, symbol 2048; any other value falls through to the type's reference, where 12
    // means symbol 12 directly.
    if (n == ARRANGEMENT_NOMINAL_OWN) {
      row.columns[3] = "N\xe9vleges adathoz szerkesztve!";
    } else if (n >= 5001 && n <= 7048) {
      const std::string name = symbolName ? symbolName(n - 5000) : std::string();
      snprintf(line, sizeof line, "N\xe9vleges adathoz rendelt szimb\xf3lum: %s [%i]", name.c_str(), n - 5000);
      row.columns[3] = line;
    } else if (typeReference >= 1 && typeReference <= 2048) {
      snprintf(line, sizeof line, "T\xedpushoz rendelt szimb\xf3lum: %s [%i]", typeSymbolName.c_str(), typeReference);
      row.columns[3] = line;
    } else if (typeReference == ARRANGEMENT_TYPE_OWN) {
      row.columns[3] = "T\xedpushoz szerkesztve!";
    } else {
      row.columns[3] = "Nincs elrendez\xe9si k\xe9p megadva!";
    }
    rows.push_back(row);
  }
  return rows;
}

void FillNominalDataList(HWND list, const NominalViewSource& source) {
  if (!list) return;
  ListControlDesc& desc = Desc();
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  desc.current_item = 0;
  int16_t typeReference = -1;
  // A failed read counts as no reference, so the rows then show the text for no picture unless an
  // entry has a reference of its own.
  if (ReadDeviceArrangementRef(source.unit, source.deviceType, -1, &typeReference) < 0) typeReference = -1;
  // The name is looked up once here, and only for a reference that is a symbol number, as it is
  // the same for every row.
  const std::string typeName = typeReference >= 1 && typeReference <= 2048 && source.symbolName
                                   ? source.symbolName(typeReference)
                                   : std::string();
  const int count = source.entries ? std::min(source.count, kDeviceListEntries) : 0;
  const int unit = source.unit;
  const std::vector<NominalViewRow> rows = BuildNominalViewRows(
      source.valueNames, source.entries, count, source.currentNominal, typeReference, typeName,
      [unit](int element) { return ReadNominalArrangementRef(unit, element); }, source.symbolName);
  // The texts point into rows, which outlives the messages sent here. Column 0 goes in with the
  // item itself, since a list view item must exist before its other columns can be set.
  for (size_t i = 0; i < rows.size(); ++i) {
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = static_cast<int>(i);
    item.pszText = const_cast<char*>(rows[i].columns[0].c_str());
    item.lParam = static_cast<LPARAM>(i);
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = rows[i].current ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    for (int c = 1; c < 4; ++c) SetCell(list, static_cast<int>(i), c, rows[i].columns[c]);
    // Stays 0, the first row, when no entry is the current one.
    if (rows[i].current) desc.current_item = static_cast<int>(i);
    ++desc.item_count;
  }
  ListControlShowSelected(list, &desc);
}

// lParam: the NominalViewSource shown.
static INT_PTR CALLBACK NominalDataViewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ViewState& v = V();
  switch (message) {
    case WM_INITDIALOG: {
      if (!v.defaultsTaken) {
        // This has to come before InitListControlColumns, which is given the descriptor together
        // with the user's settings file.
        memcpy(v.defaults, Desc().saved_widths, sizeof v.defaults);
        v.defaultsTaken = true;
      }
      SetDlgSysMenu(dialog);
      const NominalViewSource* source = reinterpret_cast<const NominalViewSource*>(lParam);
      v.list = InitListControlColumns(dialog, Resources(), &Desc(), kUserList);
      if (!source) return 1;
      FillNominalDataList(v.list, *source);
      // Only the three value columns are renamed; the fourth keeps the title from the list's
      // set-up.
      for (int c = 0; c < 3 && v.list; ++c) {
        const std::string title = NominalColumnTitle(source->valueNames[c]);
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT;
        column.pszText = const_cast<char*>(title.c_str());
        SendMessageA(v.list, LVM_SETCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
      }
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, 0);
          return 1;
        case kHelpButton:
          OpenDatabaseHelp(dialog, kNominalViewHelpTopic);
          return 0;
        default:
          return 0;
      }
    case WM_HELP:
      OpenDatabaseHelp(dialog, kNominalViewHelpTopic);
      return 1;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kResetWidths && v.list) SetListControlColumnWidths(v.list, Desc(), v.defaults);
      // Returning 0 leaves the message to the default handling, so the ordinary system commands
      // such as moving and closing still work.
      return 0;
    case WM_DRAWITEM:
      DrawListControlItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), v.list, &Desc(), 1);
      return 0;
    case WM_NOTIFY:
      return ListControlNotify(dialog, kListControl, reinterpret_cast<const NMHDR*>(lParam), &Desc(), nullptr, nullptr,
                               nullptr, nullptr, nullptr, 0);
    case WM_DESTROY:
      CloseListControl(&v.list, &Desc(), kUserList);
      return 0;
    default:
      return 0;
  }
}

void ShowNominalDataView(HWND owner, const NominalViewSource& source) {
  // The source is passed by address, which holds because the call returns only after the dialog
  // has closed.
  DialogBoxParamA(Resources(), "NominalDataWiewBox", owner, NominalDataViewDlgProc, reinterpret_cast<LPARAM>(&source));
}

}  // namespace datora
