// The properties dialog of a certified database ("QualifiedDataBaseBoxProperty" for a maker's
// database shown for an element, "QualifiedDataBoxProperty" for one shown by itself,
// "QualifiedSymbolsBox" for a certified symbol database) and its version history dialog
// ("QualifiedDataBaseVersionsBox"). Both are placed next to the control that opened them.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <htmlhelp.h>
#include <windows.h>

#include <commctrl.h>

#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"
#include "core/core.h"
#include "messages/messages_internal.h"
#include "qualified_internal.h"

namespace hubrix {
namespace {

// Controls of the properties dialog.
constexpr int kNameText = 1617;
constexpr int kFileText = 1846;
constexpr int kFirstText = 1668;
constexpr int kSecondText = 32101;   // 32101 .. 32111: the data sheet's further texts
constexpr int kOwnerText = 3200;
constexpr int kVersionCountText = 32112;
constexpr int kHistoryButton = 32114;
constexpr int kDateText = 32115;
constexpr int kContextText = 32117;
constexpr int kElementVersionText = 32121;
constexpr int kHistoryButton2 = 32122;
constexpr int kElementContextText = 32123;
constexpr int kHelpButton = 2082;
constexpr int kWaitText = 4001;
// This is a timer id, not a control, although it stands among the control ids. WM_TIMER and both
// KillTimer calls must use the same number.
constexpr int kCheckTimer = 4002;
constexpr int kLogoButton = 4104;
constexpr int kSymbolHelpTopic = 148;
constexpr int kMakerHelpTopic = 147;

// Controls of the version history dialog.
constexpr int kVersionsList = 1001;
constexpr int kVersionColumns = 4;

// What the properties dialog shows; one set for the process, as the dialog is never open twice.
struct PropertiesState {
  // The version member steers the dialog: a negative value means the database is shown by itself,
  // and zero or more is the version compared with the database's own count.
  ManufacturerRef maker{};
  int kind = 0;
  int slot = -1;  // -1 for a symbol database
  int unit = -1;
  QualifiedDataSheet sheet{};
  char ownerCode[8] = {};
  // The index is the version number, so entry 2 describes V-0002. The current version, whose
  // number equals the count, is not read from here but from the data sheet.
  std::vector<QualifiedVersionEntry> history;
  bool historyLoaded = false;
  // Doubles as a flag: it is set only while the element's version is newer than the database, and
  // WM_CTLCOLORSTATIC colours the two element texts only when it is set. The dialog owns it and
  // deletes it in WM_DESTROY.
  HBRUSH warningBrush = nullptr;
  bool checkStarted = false;
};

// Both dialogs read this one object, so the public entry points must fill kind, unit, maker and
// sheet before a dialog starts. The history dialog gets no data of its own and works only on what
// the properties dialog left here.
PropertiesState& P() {
  static PropertiesState state;
  return state;
}

// Clamps the number read from the database to 0 .. kMaxVersionCount, because it sizes the history
// buffer and the number of list rows. Use this instead of sheet.version_count wherever the number
// becomes a size or an index.
int VersionCount() {
  int count = P().sheet.version_count;
  return count < 0 ? 0 : count > kMaxVersionCount ? kMaxVersionCount : count;
}

// The width is passed along because a data sheet field is a fixed array. The result is a string of
// its own and stays valid after the sheet is cleared.
std::string Field(const char* field, int width) {
  char text[256];
  FieldText(field, width, text, sizeof text);
  return text;
}

// Pads the number to four digits: 7 becomes "V-0007".
std::string VersionText(int version) {
  char text[16];
  snprintf(text, sizeof text, "V-%04i", version);
  return text;
}

const char kNewerElement[] = "Az elem v\xe1ltozata \xfajabb, mint az adatb\xe1zis\xe9! Ez hib\xe1t okozhat! Friss\xedteni kell!";

// Runs once from WM_INITDIALOG and expects P() to be complete, including the attempt to load the
// history. It also decides whether the red warning is on, by creating warningBrush.
void FillProperties(HWND dialog) {
  PropertiesState& p = P();
  const QualifiedDataSheet& s = p.sheet;
  char name[sizeof p.maker.name + 1] = {0};
  FieldText(p.maker.name, sizeof p.maker.name, name, sizeof name);
  char file[MAX_PATH];
  SetQualifiedDataBase_Name(dialog, p.kind, IsSymbolKind(p.kind) ? QUALIFIED_STANDARD_SET : name, file, sizeof file);
  SetDlgItemTextA(dialog, kNameText, Field(s.name, sizeof s.name).c_str());
  SetDlgItemTextA(dialog, kFileText, file);
  SetDlgItemTextA(dialog, kFirstText, Field(s.first_text, sizeof s.first_text).c_str());
  // A version of -1 still gets these eight texts although it has no element version to show; a
  // lower one leaves the controls as the template made them.
  if (p.maker.version >= -1) {
    const std::string texts[8] = {Field(s.second_text, sizeof s.second_text), Field(s.text_286, sizeof s.text_286),
                                  Field(s.texts_306[0], 72), Field(s.texts_306[1], 72), Field(s.texts_306[2], 72),
                                  Field(s.texts_306[3], 72), Field(s.texts_306[4], 72),
                                  Field(s.text_666, sizeof s.text_666)};
    // The ids run on from kSecondText: i = 0 .. 7 fills 32101 .. 32108, and the three calls below
    // fill 32109 .. 32111. The order of the array is therefore the order of the controls.
    for (int i = 0; i < 8; ++i) SetDlgItemTextA(dialog, kSecondText + i, texts[i].c_str());
  }
  SetDlgItemTextA(dialog, kSecondText + 8, Field(s.service_text, sizeof s.service_text).c_str());
  SetDlgItemTextA(dialog, kSecondText + 9, Field(s.text_758, sizeof s.text_758).c_str());
  SetDlgItemTextA(dialog, kSecondText + 10, Field(s.text_830, sizeof s.text_830).c_str());
  SetDlgItemTextA(dialog, kOwnerText, p.ownerCode);
  int count = VersionCount();
  SetDlgItemTextA(dialog, kVersionCountText, VersionText(count).c_str());
  SetDlgItemTextA(dialog, kDateText, Field(s.current_date, sizeof s.current_date).c_str());
  SetDlgItemTextA(dialog, kContextText, Field(s.current_context, sizeof s.current_context).c_str());

  int element = p.maker.version;
  // With a count of 3, element 3 shows the current context, element 1 shows the context of history
  // entry 1, and element 5 shows "V-0005 - !!!" with the warning text in red.
  if (element >= 0) {
    std::string shown = VersionText(element);
    if (element > count) shown += " - !!!";
    SetDlgItemTextA(dialog, kElementVersionText, shown.c_str());
    std::string context;
    if (element == count)
      context = Field(s.current_context, sizeof s.current_context);
    else if (element > count)
      context = kNewerElement;
    else if (p.historyLoaded && element < static_cast<int>(p.history.size()))
      context = Field(p.history[static_cast<size_t>(element)].context, 72);
    // Set even when the context is empty, as it is for an older element version whose history
    // could not be read.
    SetDlgItemTextA(dialog, kElementContextText, context.c_str());
    if (element > count) p.warningBrush = CreateSolidBrush(RGB(255, 255, 255));
  }
  // A count of 0 means there is no earlier version to list, so both ways into the history dialog
  // are closed.
  EnableWindow(GetDlgItem(dialog, kHistoryButton), count > 0);
  EnableWindow(GetDlgItem(dialog, kHistoryButton2), count > 0);
}

// Once the logo is painted, the wait text goes and the database's own version record is checked
// against the certified symbol databases it was made with.
void RunVersionCheck(HWND dialog) {
  // The kind decides which symbol databases are compared. A selector counts only when it equals
  // its own position, so 0, 1, 2 picks the three of them, while -1, -1, 2 picks only the last.
  // Other kinds are not checked.
  PropertiesState& p = P();
  HWND wait = GetDlgItem(dialog, kWaitText);
  EnableWindow(wait, FALSE);
  ShowWindow(wait, SW_HIDE);
  QualifiedVersions versions;
  memset(&versions, 0, sizeof versions);
  if (p.kind == 5)
    CheckQualifiedPlanVersions(dialog, 0, 1, 2, p.unit, &versions);
  else if (p.kind == 6 || p.kind == 7)
    CheckQualifiedPlanVersions(dialog, -1, -1, 2, p.unit, &versions);
}

INT_PTR CALLBACK PropertiesProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PropertiesState& p = P();
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogRightOfAnchor(dialog);
      FillProperties(dialog);
      return TRUE;
    // Returning a brush makes Windows use it together with the colours set on the device context,
    // while FALSE leaves the default drawing. The brush must outlive this call, which is why it is
    // kept in P() and not created here.
    case WM_CTLCOLORSTATIC: {
      int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if (!p.warningBrush || (id != kElementVersionText && id != kElementContextText)) return FALSE;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, RGB(255, 0, 0));
      SetBkColor(dc, RGB(255, 255, 255));
      return reinterpret_cast<INT_PTR>(p.warningBrush);
    }
    case WM_DRAWITEM:
      if (wParam != kLogoButton) return FALSE;
      ManufacturerLogoBMPDrawInButton(dialog, kLogoButton, IsMakerKind(p.kind) ? p.kind : -1, p.slot);
      // WM_DRAWITEM comes again whenever the button needs painting, so the flag lets only the
      // first one start the check. The short timer lets this paint finish before a possible
      // message box holds up the dialog.
      if (!p.checkStarted) {
        p.checkStarted = true;
        SetTimer(dialog, kCheckTimer, 10, nullptr);
      }
      return TRUE;
    case WM_TIMER:
      if (wParam != kCheckTimer) return FALSE;
      // Stopped before the check runs: a message box has a message loop of its own, and a timer
      // still alive would fire inside it and start the check again.
      KillTimer(dialog, kCheckTimer);
      RunVersionCheck(dialog);
      return TRUE;
    case WM_HELP:
      ShowDatabaseHelp(dialog, IsSymbolKind(p.kind) ? kSymbolHelpTopic : kMakerHelpTopic);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kHelpButton: ShowDatabaseHelp(dialog, IsSymbolKind(p.kind) ? kSymbolHelpTopic : kMakerHelpTopic); return TRUE;
        case kHistoryButton:
        // The two buttons open the same dialog; the id is passed on only so that the dialog is
        // placed beside the button that was pressed.
        case kHistoryButton2: ShowQualifiedDataBaseVersionsBox(dialog, LOWORD(wParam)); return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      // Needed when the dialog closes before the timer has fired; otherwise the check has already
      // stopped it.
      KillTimer(dialog, kCheckTimer);
      if (p.warningBrush) DeleteObject(p.warningBrush);
      p.warningBrush = nullptr;
      return FALSE;
  }
  return FALSE;
}

// Shows the properties of the database open on the unit; the dialog keeps its state in P().
void RunProperties(HWND parent, int listControlId, const char* templateName) {
  PropertiesState& p = P();
  p.history.clear();
  p.historyLoaded = false;
  int count = VersionCount();
  if (count > 0) {
    // Reading fills count entries; the two extra ones stay zeroed.
    p.history.resize(static_cast<size_t>(count) + 2);
    // A failed read does not stop the dialog. It only turns the flag off, and the history cells
    // then show placeholders such as "<Date>".
    p.historyLoaded = LoadQualifiedDataBase_ManufacturerData_Versions(p.unit, count, p.history.data()) == 0;
  }
  // Must come before the dialog is created, because WM_INITDIALOG already places it beside the
  // anchor.
  SetDialogAnchor(GetDlgItem(parent, listControlId));
  p.warningBrush = nullptr;
  p.checkStarted = false;
  DialogBoxParamA(Resources(), templateName, parent, PropertiesProc, 0);
  p.history.clear();
  p.history.shrink_to_fit();
  p.historyLoaded = false;
}

// ---- Version history ----

ListControlDesc& VersionsList() {
  static ListControlDesc desc = [] {
    ListControlDesc d;
    memset(&d, 0, sizeof d);
    strcpy(d.section, "DataVersionsList");
    d.column_count = kVersionColumns;
    d.current_item = -1;
    d.first_title_id = 2301;
    d.control_id = kVersionsList;
    const int widths[kVersionColumns] = {60, 110, 250, 200};
    for (int i = 0; i < kVersionColumns; ++i) d.saved_widths[i] = d.current_widths[i] = widths[i];
    return d;
  }();
  return desc;
}

HWND g_versionsListWindow = nullptr;

// The list also makes room for versions the database does not know. With a count of 3 and an
// element of version 5 there are 6 rows: 0 .. 2 from the history, 3 for the current version, 4 and
// 5 as unknown ones. The cap keeps a wild element number from making a huge list.
int VersionRows() {
  int count = VersionCount();
  int element = P().maker.version;
  int rows = count + 1;  // the history's entries and the current version
  if (element + 1 > rows) rows = element + 1 > kMaxVersionCount + 1 ? kMaxVersionCount + 1 : element + 1;
  return rows;
}

// The text of a cell of the version history.
std::string VersionCell(int row, int column) {
  const PropertiesState& p = P();
  int count = VersionCount();
  if (column == 0) return VersionText(row);
  if (row < count) {
    if (!p.historyLoaded || row >= static_cast<int>(p.history.size())) {
      static const char* const missing[3] = {"<Date>", "<Context>", "<Service>"};
      // Column 0 has returned above, so columns 1 .. 3 map to indexes 0 .. 2.
      return missing[column - 1];
    }
    const QualifiedVersionEntry& e = p.history[static_cast<size_t>(row)];
    return column == 1 ? Field(e.date, sizeof e.date) : column == 2 ? Field(e.context, sizeof e.context)
                                                                    : Field(e.service, sizeof e.service);
  }
  const QualifiedDataSheet& s = p.sheet;
  if (row == count)
    return column == 1 ? Field(s.current_date, sizeof s.current_date)
                       : column == 2 ? Field(s.current_context, sizeof s.current_context)
                                     : Field(s.service_text, sizeof s.service_text);
  // Only rows beyond the current version get here, those that DrawVersionRow writes in red.
  return column == 2 ? "Ez v\xe1ltozat nincs az adatb\xe1zisban! Az adatb\xe1zist friss\xedteni kell!" : "Ismeretlen!";
}

void DrawVersionRow(const DRAWITEMSTRUCT* item) {
  ListControlDesc& desc = VersionsList();
  if (item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc.control_id) return;
  ReadListColumnWidths(item, &desc);
  // The placeholder is tested first, then selection, then the disabled state, so a selected row
  // keeps its dark background even in a disabled list.
  bool placeholder = static_cast<LPARAM>(item->itemData) == kListPlaceholderItem;
  bool enabled = IsWindowEnabled(item->hwndItem) != FALSE;
  COLORREF background = GetSysColor(COLOR_WINDOW), text = RGB(0, 0, 0);
  if (placeholder) {
    background = RGB(0xC0, 0xC0, 0xC0);
    text = RGB(255, 0, 0);
  } else if (item->itemState & ODS_SELECTED) {
    background = RGB(0, 0, 0x7F);
    text = RGB(255, 255, 255);
  } else if (!enabled) {
    background = RGB(0x7F, 0x7F, 0x7F);
  }
  int row = static_cast<int>(item->itemID);
  // Comes after the choice of colours on purpose: an unknown version stays red even when its row
  // is selected.
  if (!placeholder && row > VersionCount()) text = RGB(255, 0, 0);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetTextColor(dc, text);
  SetBkColor(dc, background);
  RECT cell = item->rcItem;
  for (int column = 0; column < kVersionColumns; ++column) {
    char buffer[260] = {0};
    ListView_GetItemText(item->hwndItem, row, column, buffer, sizeof buffer);
    // The cells are laid side by side from the current widths. With the initial 60, 110, 250 and
    // 200 and a row starting at 0, they span 0-60, 60-170, 170-420 and 420-620.
    cell.right = cell.left + desc.current_widths[column];
    UINT align = desc.alignments[column] == 0 ? DT_LEFT : desc.alignments[column] == 1 ? DT_CENTER : DT_RIGHT;
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                     align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    cell.left = cell.right;
  }
}

INT_PTR CALLBACK VersionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      PlaceDialogRightOfAnchor(dialog);
      ListControlDesc& desc = VersionsList();
      g_versionsListWindow = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
      int element = P().maker.version;
      int rows = VersionRows();
      // The element's version is preselected when it has a row; -1 stands for no selection, as for
      // a database shown by itself.
      ListControlResetItems(g_versionsListWindow, &desc, rows, element >= 0 && element < rows ? element : -1);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->idFrom == static_cast<UINT_PTR>(kVersionsList) && header->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
          std::string text = VersionCell(info->item.iItem, info->item.iSubItem);
          // The buffer belongs to the list control, so the text is copied in, cut to cchTextMax
          // and always terminated.
          snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s", text.c_str());
        }
        return TRUE;
      }
      ListControlNotify(dialog, kVersionsList, header, &VersionsList(), nullptr, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM: DrawVersionRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_HELP: return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL: EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0); return TRUE;
        case kHelpButton: return TRUE;
      }
      return FALSE;
    case WM_DESTROY: CloseListControl(&g_versionsListWindow, &VersionsList(), kUserListIni); return FALSE;
  }
  return FALSE;
}

}  // namespace

void ShowDatabaseHelp(HWND owner, int topic) {
  char help[MAX_PATH] = {0};
  SetSystemHelpName("Database", help, sizeof help);
  HtmlHelpA(owner, help, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

}  // namespace hubrix

using namespace hubrix;

// Nothing is shown unless the database opens, its identity loads and it has a place in the maker
// list. The sheet is cleared first so that texts of an earlier database cannot remain in P().
void GetQualifiedDataBase_Property(HWND parent, ManufacturerRef maker, int kind, int listControlId) {
  if (maker.name[0] == 0 || !IsMakerKind(kind) || !QualifiedTable()) return;
  PropertiesState& p = P();
  memset(&p.sheet, 0, sizeof p.sheet);
  p.maker = maker;
  p.kind = kind;
  char name[sizeof maker.name + 1] = {0};
  FieldText(maker.name, sizeof maker.name, name, sizeof name);
  p.unit = OpenQualifiedDataBase_Manufacturer(parent, kind, name, 1);
  if (!IsOpenUnit(p.unit)) {
    ShowQualifiedMessageWith(parent,
                             "A '%s'\ngy\xe1rt\xf3i adatb\xe1zist nem lehet megnyitni!\nEllen\xf5rizze a telep\xedtett gy\xe1rt\xf3i "
                             "adatb\xe1zisokat!\nVagy telep\xedtse ide a gy\xe1rt\xf3i adatb\xe1zisokat!",
                             name);
    std::string detail = std::string("Adatb\xe1zis:") + name + "!";
    ShowSystemError(55, nullptr, kMakerSubject, "adatb\xe1zis megnyit\xe1sa", detail.c_str());
    return;
  }
  if (LoadQualifiedDataBase_ManufacturerData(parent, p.unit, p.ownerCode, &p.sheet) != 0) return;
  p.slot = GetQualifiedDataBase_Manufacturer_ListaNumber(parent, kind, name);
  if (p.slot < 0) return;
  // A negative version selects the template for a database shown by itself, any other the one for
  // an element.
  RunProperties(parent, listControlId, maker.version < 0 ? "QualifiedDataBoxProperty" : "QualifiedDataBaseBoxProperty");
}

// Symbol databases have no maker and no list slot, so maker is zeroed and slot is -1; the logo
// button is then drawn without a picture.
void GetQualifiedSymbols_Property(HWND parent, int kind, int listControlId) {
  if (!IsSymbolKind(kind) || !QualifiedTable()) return;
  PropertiesState& p = P();
  memset(&p.sheet, 0, sizeof p.sheet);
  memset(&p.maker, 0, sizeof p.maker);
  p.kind = kind;
  p.slot = -1;
  p.unit = OpenQualifiedDataBase_Symbol(parent, kind);
  if (!IsOpenUnit(p.unit)) return;
  if (LoadQualifiedDataBase_ManufacturerData(parent, p.unit, p.ownerCode, &p.sheet) != 0) return;
  RunProperties(parent, listControlId, "QualifiedSymbolsBox");
}

void ShowQualifiedDataBaseVersionsBox(HWND dialog, int controlId) {
  // Replaces the anchor that the properties dialog was placed by, which is no longer needed once
  // that dialog is on the screen.
  SetDialogAnchor(GetDlgItem(dialog, controlId));
  DialogBoxParamA(Resources(), "QualifiedDataBaseVersionsBox", dialog, VersionsProc, 0);
}
