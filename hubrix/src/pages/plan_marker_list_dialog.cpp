// The plan-marker list dialog "Markered_SetBox": the markers of the plan in list order on the work
// copy of the set, the current marker (or none), names, outline switches, order and removal, and
// the options of the delete-marks button. The open plan's set changes only at OK and at the
// confirmed delete-marks button.
#include "plan_marker_list.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/testing.h>
#include <windows.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/base/preview.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/pages/page_runs.h"
#include "common/pages/marker_codes.h"
#include "core/core.h"
#include "page_marker_order.h"
#include "plan_marker_commands.h"
#include "plan_markers.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace hubrix {
namespace {

// The ids 32111 to 32116 have to stay consecutive: ShowCurrent loops over parts of that range, and
// SetBoxProc tests 32113 to 32116 as one range for drawing and clicks.
constexpr int kList = 1651, kNameEdit = 32111, kOutline = 32112, kNoMarker = 32101, kWithMarker = 32102;
constexpr int kMarkerOnly0 = 32121, kMarkerOnly1 = 32122, kPageOnly0 = 32123, kPageOnly1 = 32124, kAuto = 32125;
constexpr int kDeleteMarks = 1615, kRemoveMarker = 32116, kHelp = 2082;
constexpr int kSaveTemplate = 1121, kMergeTemplate = 1122, kSaveText = 1831, kReadText = 1830;
constexpr int kLineSample = 32113, kFillSample = 32114, kNameBoxButton = 32115;
constexpr int kStopIcon = 16;
constexpr int kDefaultWidthsItem = 1006;
constexpr int kRowHeight = 36;
constexpr int kNameCombo = 102, kHistoryAdd = 2071, kHistoryRemove = 2072, kHelpTopic = 104;
constexpr char kMarkerIni[] = "Marker.ini";
constexpr char kNamesSection[] = "Names";
constexpr int kColumnTitles = 1681;
constexpr int kMenuMarkerText = 1687, kEmptyListText = 1659;
// The columns: name, outline, line, fill, marks on this sheet, marks elsewhere.
constexpr int32_t kBuiltInWidths[6] = {120, 90, 70, 70, 50, 50};

// What the dialog procedure and its helpers share while the dialog is open. It lives in a function
// static, so it is still there after closing; WM_INITDIALOG fills it again for the next run.
struct ListDialog {
  uint8_t usage[kMarkerCount] = {0};
  // The name of the current marker as ShowCurrent last showed it. AcceptName puts it back when the
  // typed name clashes with another marker.
  char savedName[64] = {0};
  HWND list = nullptr;
  ListHeaderButtons header{};
  HWND setBox = nullptr;
  HBITMAP strip = nullptr;  // "Select": square images as high as the strip
  bool inPlaceEdit = false;  // the name editor over the list is open
};
ListDialog& D() {
  static ListDialog d;
  return d;
}

// One description serves the column setup, the row drawing, the in-place editor and the placing of
// the header controls, so that they agree on the columns.
ListControlDesc& MarkerListDesc() {
  static ListControlDesc desc = {"MarkeredList", 0, 6, 0, -1, kColumnTitles, kList, {0},
                                 {kBuiltInWidths[0], kBuiltInWidths[1], kBuiltInWidths[2], kBuiltInWidths[3],
                                  kBuiltInWidths[4], kBuiltInWidths[5]},
                                 {0}};
  return desc;
}

// Edits in the dialog go to this work copy and its order. The open set gets them in TakeWorkCopy,
// which is why Cancel can simply close.
PlanMarkerSet& W() { return WorkMarkerSet(); }
MarkerDisplayOrder& O() { return WorkMarkerOrder(); }

int Current() { return W().current; }
// A negative current means no marker. It is the complement of the marker chosen before, so the
// choice can be brought back (see kNoMarker and kWithMarker).
bool Chosen() { return W().current >= 0 && W().current < kMarkerCount; }
std::string NameOf(int i) {
  const PlanMarkerRecord& r = W().records[i];
  // The length is bounded by the field, so a name that fills it without a terminator is still read
  // correctly.
  return std::string(r.Name, strnlen(r.Name, sizeof r.Name));
}

// Another used record with the same name.
bool NameTaken(int index, const char* name) {
  // Unused records and the nameless placeholder are passed over, so neither can cause a clash. The
  // comparison is case-sensitive: "Wall" and "wall" are two names.
  for (int i = 0; i < kMarkerCount; ++i)
    if (i != index && W().records[i].Sequence && W().records[i].Name[0] && strcmp(W().records[i].Name, name) == 0) return true;
  return false;
}

void SetName(int index, const char* name) {
  PlanMarkerRecord& r = W().records[index];
  // The whole field is cleared first because UpdateMarkerOkButton compares records byte by byte:
  // remains of a longer old name would count as a change. The copy stops one byte early and leaves
  // the terminator.
  memset(r.Name, 0, sizeof r.Name);
  memcpy(r.Name, name, strnlen(name, sizeof r.Name - 1));
}

std::string ResourceText(int id) {
  char text[256] = {0};
  VrSysString(id, text, sizeof text);
  return text;
}

// The texts of the list's context menu: Hubrix's strings 1639..1651 and the host's 208 and 209,
// read once; until then (or when a library lacks one) the built-in texts stand. The menu's
// "Jel\xF6l\xE9s...." is string 1687, since 1640 is the yes caption of the message boxes.
struct ListMenuTexts {
  std::string ours[13];
  std::string doubleClick = "Dupla....", mouse = "Eg\xE9r.......";
};
const ListMenuTexts& MenuTexts() {
  static ListMenuTexts t;
  static bool loaded = false;
  if (loaded) return t;
  // Set before loading, so the libraries are asked once even when a text is missing there.
  loaded = true;
  static const char* const builtIn[13] = {
      "oszlop....", "Jel\xF6l\xE9s....", "Jel\xF6l\xE9s elnevez\xE9s m\363dos\xEDt\xE1sa........",
      "K\xF6rvonal megjelen\xEDt\xE9s........", "BE...", "KI...", "kapcsol\xE1sa.....", "Van vonal....",
      "Vonal jelleg megv\xE1ltoztat\xE1sa.......", "Vonal....", "Kit\xF6lt\xE9s jelleg megv\xE1ltoztat\xE1sa........",
      "Kit\xF6lt\xE9s.....", "Jel\xF6l\xE9s t\xF6rl\xE9se a list\xE1r\xF3l......."};
  auto load = [](HINSTANCE library, int id, std::string* text) {
    char read[128] = {0};
    if (library && LoadStringA(library, static_cast<UINT>(id), read, sizeof read) > 0) *text = read;
  };
  // Entry i belongs to string 1639 + i, except entry 1, which comes from string 1687. ShowListMenu
  // still asks for it as 1640.
  for (int i = 0; i < 13; ++i) {
    t.ours[i] = builtIn[i];
    load(Resources(), i == 1 ? kMenuMarkerText : 1639 + i, &t.ours[i]);
  }
  ApplDllVezMu* host = Host();
  HINSTANCE hostLibrary = host ? host->resource_instance : nullptr;
  load(hostLibrary, 208, &t.doubleClick);
  load(hostLibrary, 209, &t.mouse);
  return t;
}

void FillList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kList);
  if (!list) return;
  // The list is rebuilt from nothing, so the selection is lost here and has to be set again on the
  // row of the current marker.
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  if (!Chosen()) {
    // No current marker: one row that says so.
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    // DrawMarkerRow knows this row by its item data, not by its text, and paints the message
    // itself.
    item.lParam = kListPlaceholderItem;
    item.pszText = const_cast<char*>("");
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return;
  }
  // The row number is the position in the order. SelectRow and PositionOf rely on this when they
  // turn a row into a marker and back.
  for (int p = 0; p < kMarkerCount; ++p) {
    const int index = O().index[p];
    if (index < 0) continue;
    std::string name = NameOf(index);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = p;
    // The item data is the record index, so drawing a row needs no lookup in the order.
    item.lParam = index;
    item.pszText = const_cast<char*>(name.c_str());
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (index == Current()) {
      LVITEMA state{};
      state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
      // Selecting the row sends LVN_ITEMCHANGED at once, so SelectRow runs from within this call,
      // on the marker that is already current.
      SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(p), reinterpret_cast<LPARAM>(&state));
    }
  }
}

void ShowCurrent(HWND dialog) {
  if (!Chosen()) {
    // Setting the text raises EN_CHANGE, but OnNameChange returns at once while no marker is
    // chosen, so this label never becomes a name.
    SetDlgItemTextA(dialog, kNameEdit, "<Jel\xF6letlen>");
    CheckDlgButton(dialog, kOutline, BST_UNCHECKED);
    SetDlgItemTextA(dialog, kOutline, ResourceText(318).c_str());
    for (int id = kNameEdit; id <= 32114; ++id) EnableWindow(GetDlgItem(dialog, id), FALSE);
    for (int id = kLineSample; id <= kRemoveMarker; ++id) InvalidateRect(GetDlgItem(dialog, id), nullptr, FALSE);
    return;
  }
  const PlanMarkerRecord& r = W().records[Current()];
  // This raises EN_CHANGE as well. OnNameChange finds the text equal to the record's name and
  // stops, so showing a marker does not rename it.
  SetDlgItemTextA(dialog, kNameEdit, NameOf(Current()).c_str());
  // Markers 0 and 1 keep their names; the name edit works from marker 2 on.
  EnableWindow(GetDlgItem(dialog, kNameEdit), Current() >= 2);
  EnableWindow(GetDlgItem(dialog, kOutline), TRUE);
  CheckDlgButton(dialog, kOutline, (r.OutLine & 1) ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(dialog, kOutline, ResourceText((r.OutLine & 1) ? 319 : 318).c_str());
  for (int id = kLineSample; id <= kRemoveMarker; ++id) InvalidateRect(GetDlgItem(dialog, id), nullptr, FALSE);
  // The line style can be edited only while the outline is on; the fill does not depend on it.
  EnableWindow(GetDlgItem(dialog, 32113), (r.OutLine & 1) != 0);
  EnableWindow(GetDlgItem(dialog, 32114), TRUE);
  memcpy(D().savedName, r.Name, sizeof D().savedName);
}

// Shows the scope in effect, not the raw settings. With the setting on "this marker only" but no
// marker chosen, the radio button for all markers is checked and the other one is disabled.
void SetMarkerDeleteOptions(HWND dialog) {
  bool markerOnly = false, pageOnly = false, widened = false;
  GetMarkerDeleteScope(&markerOnly, &pageOnly, &widened);
  const MarkerSettings& s = LiveMarkerSettings();
  CheckRadioButton(dialog, kMarkerOnly0, kMarkerOnly1, markerOnly ? kMarkerOnly1 : kMarkerOnly0);
  EnableWindow(GetDlgItem(dialog, kMarkerOnly1), Chosen());
  CheckRadioButton(dialog, kPageOnly0, kPageOnly1, pageOnly ? kPageOnly1 : kPageOnly0);
  EnableWindow(GetDlgItem(dialog, kPageOnly1), Chosen());
  CheckDlgButton(dialog, kAuto, widened ? BST_CHECKED : BST_UNCHECKED);
  // The box is open where GetMarkerDeleteScope lets the setting decide: for markers 0 and 1, or
  // for a chosen marker when all markers are to be deleted. For marker 5 alone it is greyed and
  // unchecked; with no marker it is greyed and checked.
  EnableWindow(GetDlgItem(dialog, kAuto), Current() == 0 || Current() == 1 || (s.deleteMarker == 0 && Chosen()));
  EnableWindow(GetDlgItem(dialog, kDeleteMarks), HasMarksToDelete(D().usage, Current(), markerOnly, pageOnly, widened));
}

void RefreshAll(HWND dialog) {
  // The order comes first because FillList takes its rows from it. UpdateMarkerOkButton comes
  // last, when the work copy has settled.
  RebuildMarkerOrder(true);
  ShowCurrent(dialog);
  CheckRadioButton(dialog, kNoMarker, kWithMarker, Chosen() ? kWithMarker : kNoMarker);
  SetMarkerDeleteOptions(dialog);
  FillList(dialog);
  UpdateMarkerOkButton(dialog);
}

void RepairWhenFaulty() {
  if (HasMarkerSequenceFault(&W())) RepairMarkerSequences(&W());
}

// Leaving the name edit (or another row): a name that another marker has is refused.
bool AcceptName(HWND dialog, int messageId) {
  // The message box takes the focus from the name edit: that leave is not checked again.
  static bool checking = false;
  // Without a current marker, or on marker 0 or 1, there is no editable name to check.
  if (checking || !Chosen() || Current() < 2) return true;
  char text[64] = {0};
  GetDlgItemTextA(dialog, kNameEdit, text, sizeof text);
  // An empty edit only beeps. OnNameChange ignores empty text, so the record still holds its last
  // name.
  if (!text[0]) {
    MessageBeep(0);
    return false;
  }
  // The marker's own unchanged name passes without a search. Otherwise the other used and named
  // records are compared.
  if (strcmp(text, D().savedName) == 0 || !NameTaken(Current(), text)) return true;
  checking = true;
  // The name goes back before the message: the saved one, or for a marker that had none a name
  // of its own (never the empty name of the list's placeholder row).
  char back[64] = {0};
  if (D().savedName[0])
    memcpy(back, D().savedName, sizeof back - 1);
  else
    snprintf(back, sizeof back, "<\xDAj %i.>", Current() + 1);
  // The record is set before the edit, so that the EN_CHANGE from SetDlgItemTextA finds both equal
  // and does nothing.
  SetName(Current(), back);
  memcpy(D().savedName, back, sizeof back);
  SetDlgItemTextA(dialog, kNameEdit, back);
  InvalidateRect(GetDlgItem(dialog, kList), nullptr, FALSE);
  // With an id the text comes from the resources; with 0 the built-in sentence is used. SelectRow
  // passes 0 unless the name is being edited in the list.
  if (messageId)
    StrovanBoxQuestion(dialog, Resources(), messageId, text, kStopIcon, 0);
  else
    StrovanBoxQuestion(dialog, nullptr, 0,
                       ("Ez a jel\xF6l\xE9sn\xE9v: '" + std::string(text) + "' m\xE1r van!").c_str(), kStopIcon, 0);
  checking = false;
  // Callers carry on after false as well. In the case of a clash the work copy already has an
  // acceptable name again.
  return false;
}

// Renames the current marker on each keystroke. A name that is taken may therefore stand in the
// record while typing goes on; AcceptName settles it when the edit is left.
void OnNameChange(HWND dialog) {
  if (!Chosen() || Current() < 2) return;
  char text[64] = {0};
  GetDlgItemTextA(dialog, kNameEdit, text, sizeof text);
  PlanMarkerRecord& r = W().records[Current()];
  // Empty text is not stored, since a used record without a name would count as the list's
  // placeholder row. Equal text ends the chain of EN_CHANGE messages that the dialog causes
  // itself.
  if (!text[0] || strcmp(text, r.Name) == 0) return;
  // Has to be read before SetName. The first letter typed into the placeholder turns it into a
  // real marker, and the list then needs a new placeholder for the next one.
  const bool wasPlaceholder = r.Name[0] == 0;
  SetName(Current(), text);
  if (wasPlaceholder) {
    AddMarkerPlaceholder(&W(), &O());
    FillList(dialog);
  } else {
    InvalidateRect(GetDlgItem(dialog, kList), nullptr, FALSE);
  }
  UpdateMarkerOkButton(dialog);
}

void SelectRow(HWND dialog, int position) {
  if (!Chosen()) return;  // the list shows only its empty-list row
  if (position < 0 || position >= kMarkerCount || O().index[position] < 0) return;
  // The name check works on the current marker, so it has to run before current moves to the new
  // row.
  AcceptName(dialog, D().inPlaceEdit ? 1638 : 0);
  W().current = static_cast<int8_t>(O().index[position]);
  ShowCurrent(dialog);
  SetMarkerDeleteOptions(dialog);
  UpdateMarkerOkButton(dialog);
}

// Image i of the "Select" strip, its left edge at x, centred in the cell's height.
void DrawStripImage(HDC dc, const RECT& cell, int x, int image) {
  BITMAP b{};
  if (!D().strip || !GetObjectA(D().strip, sizeof b, &b) || b.bmHeight <= 0) return;
  HDC source = CreateCompatibleDC(dc);
  if (!source) return;
  HGDIOBJ old = SelectObject(source, D().strip);
  // The images are square, so the height gives the side: with a strip 16 pixels high, image 2
  // starts at x = 32.
  const int side = b.bmHeight;
  BitBlt(dc, x, cell.top + (cell.bottom - cell.top - side) / 2, side, side, source, image * side, 0, SRCCOPY);
  // The strip is taken out of the context before that is deleted; a bitmap can be selected into
  // one device context at a time, and the next cell needs it again.
  SelectObject(source, old);
  DeleteDC(source);
}

void FillBox(HDC dc, int left, int top, int size, COLORREF colour) {
  RECT box = {left, top, left + size, top + size};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
}

// The status boxes of one marker: red left of the centre for the earlier codes (bit `red`), green
// right of it for the marks (bit `red` << 1); with `stored` a small red square at the right edge.
void DrawStatusBoxes(HDC dc, const RECT& cell, uint8_t usage, int red, bool stored) {
  // Each box is 10 pixels wide: red covers middle - 11 to middle - 1 and green middle + 1 to
  // middle + 11, with 2 pixels between them. With red = 1 the bits 1 and 2 are tested, with red =
  // 4 the bits 4 and 8.
  const int middle = (cell.left + cell.right) / 2, top = (cell.top + cell.bottom) / 2 - 5;
  if (usage & red) FillBox(dc, middle - 11, top, 10, RGB(192, 0, 0));
  if (usage & (red << 1)) FillBox(dc, middle + 1, top, 10, RGB(0, 192, 0));
  if (stored) FillBox(dc, cell.right - 8, (cell.top + cell.bottom) / 2 - 3, 6, RGB(192, 0, 0));
}

// One row of the list: the marker at that position in its six columns.
void DrawMarkerRow(const DRAWITEMSTRUCT* item) {
  ListControlDesc& desc = MarkerListDesc();
  if (!item || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != kList) return;
  // Tested before the item data is used as a record index, because this value stands for no
  // record.
  if (static_cast<LPARAM>(item->itemData) == kListPlaceholderItem) {
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    FillRect(item->hDC, &item->rcItem, grey);
    DeleteObject(grey);
    SetBkMode(item->hDC, TRANSPARENT);
    SetTextColor(item->hDC, RGB(255, 0, 0));
    RECT inner = item->rcItem;
    inner.left += 4;
    DrawTextA(item->hDC, ResourceText(kEmptyListText).c_str(), -1, &inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const int index = static_cast<int>(item->itemData);
  if (index < 0 || index >= kMarkerCount) return;
  ReadListColumnWidths(item, &desc);
  const PlanMarkerRecord& r = W().records[index];
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  // Only from index 2 on does a missing name mean the placeholder; markers 0 and 1 are drawn as
  // markers in any case.
  const bool placeholder = index >= 2 && !r.Name[0];
  COLORREF text = RGB(0, 0, 0), back = GetSysColor(COLOR_WINDOW);
  // Selection wins over focus, and focus over the placeholder grey, so an empty row still shows
  // clearly when it is selected.
  if (selected) {
    text = RGB(255, 255, 255);
    back = RGB(0, 0, 127);
  } else if (focused) {
    back = RGB(127, 127, 127);
  } else if (placeholder) {
    back = RGB(196, 197, 196);
  }
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  // Plain rows get a line at the top and bottom edge; selected and focused rows stand out by their
  // background alone.
  if (!selected && !focused) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(127, 127, 127));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, item->rcItem.left, item->rcItem.top, nullptr);
    LineTo(dc, item->rcItem.right, item->rcItem.top);
    MoveToEx(dc, item->rcItem.left, item->rcItem.bottom - 1, nullptr);
    LineTo(dc, item->rcItem.right, item->rcItem.bottom - 1);
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  RECT cell = item->rcItem;
  // The switch below knows six cells, so a larger column count must not run past them.
  const int columns = desc.column_count < 6 ? desc.column_count : 6;
  for (int c = 0; c < columns; ++c) {
    // Each cell starts where the last one ended. With the built-in widths the line cell covers 210
    // to 280 from the row's left edge (120 + 90, then 70 wide).
    cell.right = cell.left + desc.current_widths[c];
    RECT inner = {cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2};
    switch (c) {
      case 0: {
        // The shade marks the two fixed markers, whose names cannot be edited. It becomes darker
        // on a selected row so that the white text stays readable.
        if (index < 2) {
          HBRUSH shade = CreateSolidBrush(selected ? RGB(127, 127, 127) : RGB(232, 232, 232));
          FillRect(dc, &inner, shade);
          DeleteObject(shade);
        }
        const std::string name = placeholder ? "<" + ResourceText(254) + ">" : NameOf(index);
        DrawTextA(dc, name.c_str(), -1, &inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        break;
      }
      case 1: {
        const bool on = (r.OutLine & 1) != 0;
        DrawStripImage(dc, inner, inner.left, on ? 2 : 3);
        BITMAP b{};
        // Without the strip the side is 0, and the label simply starts 2 pixels into the cell.
        const int side = D().strip && GetObjectA(D().strip, sizeof b, &b) ? b.bmHeight : 0;
        RECT label = inner;
        label.left += side + 2;
        DrawTextA(dc, ResourceText(on ? 319 : 318).c_str(), -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        break;
      }
      case 2:
        if (r.OutLine & 1) DrawLineSample(dc, &inner, &r.Line, 1);
        break;
      case 3: {
        const FillStyleData fill{r.Brush, r.BrushPie};
        // The line goes along only while the outline is on, so the sample shows the fill with or
        // without a border, as the marker has it.
        DrawFillSample(dc, &inner, &fill, (r.OutLine & 1) ? &r.Line : nullptr, 1);
        break;
      }
      case 4: DrawStatusBoxes(dc, inner, D().usage[index], 1, false); break;
      case 5: DrawStatusBoxes(dc, inner, D().usage[index], 4, (MarkerStoredFlags()[index] & 1) != 0); break;
      default: break;
    }
    cell.left = cell.right;
  }
}

// The header's owner-drawn controls: the samples and the status of the current marker.
void DrawHeaderControl(const DRAWITEMSTRUCT* item) {
  const int id = static_cast<int>(item->CtlID);
  const bool chosen = Chosen();
  // With no marker chosen the samples are drawn from this substitute record, so the controls are
  // painted rather than left with their old picture.
  PlanMarkerRecord none{};
  none.Line = LineStyleData{0, 7, 5};
  none.Brush.BrushColor = 7;
  const PlanMarkerRecord& r = chosen ? W().records[Current()] : none;
  HDC dc = item->hDC;
  const RECT& place = item->rcItem;
  const int enabled = IsWindowEnabled(item->hwndItem) ? 1 : 0;
  switch (id) {
    case kLineSample: DrawLineSample(dc, &place, &r.Line, enabled); break;
    case kFillSample: {
      const FillStyleData fill{r.Brush, r.BrushPie};
      DrawFillSample(dc, &place, &fill, (r.OutLine & 1) ? &r.Line : nullptr, enabled);
      break;
    }
    case kNameBoxButton:
    // Both are status fields as well as buttons: the first shows the marks on this sheet, the
    // second those on other pages and the stored flag.
    case kRemoveMarker: {
      HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
      FillRect(dc, &place, brush);
      DeleteObject(brush);
      // The background is already filled at this point, so the boxes of the marker shown before
      // disappear even when there is none now.
      if (!chosen) break;
      if (id == kNameBoxButton)
        DrawStatusBoxes(dc, place, D().usage[Current()], 1, false);
      else
        DrawStatusBoxes(dc, place, D().usage[Current()], 4, (MarkerStoredFlags()[Current()] & 1) != 0);
      break;
    }
    default: break;
  }
}

// The host's line or fill chooser on the current marker's line or fill. The host's own slot is
// put back afterwards; a request while the chooser is open is ignored.
void EditMarkerLook(HWND dialog, bool line) {
  static bool open = false;
  if (open) return;
  if (!Chosen()) {
    MessageBeep(0);
    return;
  }
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  if (!s) return;
  PlanMarkerRecord& r = W().records[Current()];
  open = true;
  if (line) {
    // The chooser works on the host's current style, not on a marker. So the marker's line is lent
    // to that slot, taken back only when the chooser reports a choice, and the host's own line is
    // restored in both cases.
    const LineStyleData own = s->currentLineStyle;
    s->currentLineStyle = r.Line;
    if (SetLineAttrib(dialog)) r.Line = s->currentLineStyle;
    s->currentLineStyle = own;
  } else {
    const FillStyleData own = s->currentFillStyle;
    // Brush and pie are two fields of the marker but one fill style at the host, so they are put
    // together here and taken apart after the choice.
    s->currentFillStyle.brush = r.Brush;
    s->currentFillStyle.pie = r.BrushPie;
    if (SetFilling(dialog)) {
      r.Brush = s->currentFillStyle.brush;
      r.BrushPie = s->currentFillStyle.pie;
    }
    s->currentFillStyle = own;
  }
  open = false;
  InvalidateRect(GetDlgItem(dialog, line ? kLineSample : kFillSample), nullptr, FALSE);
  InvalidateRect(GetDlgItem(dialog, kList), nullptr, FALSE);
  UpdateMarkerOkButton(dialog);
}

// The list's context menu at the cursor: the row commands of the current marker with their
// mouse hints; the choice comes back as the command.
void ShowListMenu(HWND dialog) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  const ListMenuTexts& t = MenuTexts();
  // Turns a string number from 1639 to 1651 into its entry; any other number would read outside
  // the array.
  auto text = [&t](int id) { return t.ours[id - 1639]; };
  const std::string column = "' " + text(1639) + " /" + t.doubleClick;
  // False without a chosen marker, which also greys the line command below.
  const bool outline = Chosen() && (W().records[Current()].OutLine & 1);
  AppendMenuA(menu, MF_STRING | (Current() == 0 || Current() == 1 ? MF_GRAYED : 0), kNameBoxButton,
              (text(1641) + "\t '" + text(1640) + column).c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kOutline,
              (text(1642) + " " + text(outline ? 1644 : 1643) + " " + text(1645) + "\t '" + text(1646) + column).c_str());
  AppendMenuA(menu, MF_STRING | (outline ? 0 : MF_GRAYED), kLineSample,
              (text(1647) + "\t '" + text(1648) + column).c_str());
  AppendMenuA(menu, MF_STRING, kFillSample, (text(1649) + "\t '" + text(1650) + column).c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kRemoveMarker, (text(1651) + "\t /Delete, " + t.mouse).c_str());
  POINT at = {0, 0};
  GetCursorPos(&at);
  // Without TPM_RETURNCMD the choice arrives as WM_COMMAND with a high word of 0. That equals
  // BN_CLICKED, so it passes the click test in SetBoxProc like a real click.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

void OpenHelp(HWND dialog) {
  char name[MAX_PATH] = {0};
  SetSystemHelpName("Register", name, sizeof name);
  HtmlHelpA(dialog, name, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kHelpTopic));
}

// The name box's text goes into the list dialog's name edit, which renames the marker.
void PassNameToSetBox(const char* text) {
  HWND setBox = D().setBox;
  if (!setBox) return;
  // Setting the text already raises EN_CHANGE and with it the rename. The direct call after it
  // then finds the same name and returns.
  SetDlgItemTextA(setBox, kNameEdit, text);
  OnNameChange(setBox);
}

INT_PTR CALLBACK NameBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      // Just below the current row, at its left edge less the dialog frame.
      HWND list = GetDlgItem(D().setBox, kList);
      int position = -1;
      for (int p = 0; p < kMarkerCount; ++p)
        if (O().index[p] == Current()) position = p;
      RECT row{};
      // LVM_GETITEMRECT reads from the left field which part of the row is wanted, so it has to be
      // set before the call.
      row.left = LVIR_BOUNDS;
      if (list && position >= 0 &&
          SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&row))) {
        POINT at = {row.left, row.bottom};
        ClientToScreen(list, &at);
        MoveDialogToSavedPoint(dialog, at.x - GetSystemMetrics(SM_CXDLGFRAME), at.y);
      }
      // 63 characters and the terminator fill the 64-byte buffers used for names here.
      SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, 63, 0);
      LoadComboHistory(dialog, kNameCombo, kNamesSection, kMarkerIni);
      EnableWindow(GetDlgItem(dialog, kNameCombo), Current() >= 2);
      SetDlgItemTextA(dialog, kNameCombo, Chosen() ? NameOf(Current()).c_str() : "");
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      switch (id) {
        case kNameCombo: {
          char text[64] = {0};
          if (code == CBN_EDITCHANGE) {
            GetDlgItemTextA(dialog, kNameCombo, text, sizeof text);
            PassNameToSetBox(text);
          } else if (code == CBN_SELCHANGE) {
            // CBN_SELCHANGE comes before the edit part shows the new choice, so the text is
            // fetched from the list. CB_GETLBTEXT takes no buffer size, hence the length test
            // first.
            const LRESULT at = SendDlgItemMessageA(dialog, kNameCombo, CB_GETCURSEL, 0, 0);
            if (at >= 0 && SendDlgItemMessageA(dialog, kNameCombo, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0) < 64 &&
                SendDlgItemMessageA(dialog, kNameCombo, CB_GETLBTEXT, static_cast<WPARAM>(at),
                                    reinterpret_cast<LPARAM>(text)) > 0)
              PassNameToSetBox(text);
          }
          return TRUE;
        }
        case kHistoryAdd: {
          int changed = 0;
          AddComboTextToHistory(dialog, kNameCombo, kNamesSection, kMarkerIni, 64, &changed);
          return TRUE;
        }
        case kHistoryRemove: {
          int changed = 0;
          DeleteComboTextFromHistory(dialog, kNameCombo, kNamesSection, kMarkerIni, 64, &changed);
          return TRUE;
        }
        // Every change of the name has already gone to the list dialog, so closing the box has
        // nothing left to hand over.
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kHelp: OpenHelp(dialog); return TRUE;
        default: return FALSE;
      }
    }
    default: return FALSE;
  }
}

void ShowNameBox(HWND dialog) {
  if (!Chosen() || Current() < 2) {
    MessageBeep(0);
    return;
  }
  DialogBoxParamA(Resources(), "Markered_NameBox", dialog, NameBoxProc, 0);
  // The name taken is checked as on leaving the name edit.
  AcceptName(dialog, 1638);
  // The list is filled again because the rename, or the name put back by AcceptName, may concern
  // its rows.
  FillList(dialog);
}

// The list row of a marker, or -1 when it is not in the order, as with a negative current.
int PositionOf(int marker) {
  for (int p = 0; p < kMarkerCount; ++p)
    if (O().index[p] == marker) return p;
  return -1;
}

// The name of the current marker edited in place over its name cell, mirrored into the name
// edit (which renames the marker on every change); the name taken is checked as on leaving the
// name edit.
void EditNameInPlace(HWND dialog) {
  const int position = PositionOf(Current());
  if (!Chosen() || Current() < 2 || position < 0 || !D().list) {
    MessageBeep(0);
    return;
  }
  ListControlDesc& desc = MarkerListDesc();
  desc.current_item = position;
  desc.item_count = static_cast<int32_t>(SendMessageA(D().list, LVM_GETITEMCOUNT, 0, 0));
  char buffer[64] = {0};
  memcpy(buffer, W().records[Current()].Name, sizeof buffer - 1);
  int key = 0;
  // Set while the editor is open and reset after the name check: when a key moves to another row,
  // SelectRow reads it and reports a clash with message 1638.
  D().inPlaceEdit = true;
  ListControlTextEdit(dialog, D().list, &desc, 0, buffer, 63, kNameEdit, &key, 1, nullptr);
  // A row change made by the key that left the editor has already checked the name.
  if (PositionOf(Current()) == position) AcceptName(dialog, 1638);
  D().inPlaceEdit = false;
  InvalidateRect(D().list, nullptr, FALSE);
}

// The row commands of the header controls, as their clicks give them.
void RunRowCommand(HWND dialog, int command) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, command)));
}

// A double click on a row acts by the column under the cursor.
void OnListDoubleClick(HWND dialog, const NMITEMACTIVATE* click) {
  ApplDllVezMu* host = Host();
  // A plan that cannot be written takes no edits by double click, and without a chosen marker the
  // list has only its message row.
  if (!host || !host->plan_writable || !click || click->iItem < 0 || !Chosen()) return;
  // The commands below act on the current marker, so the row that was clicked has to become
  // current first.
  if (click->iItem != PositionOf(Current())) SelectRow(dialog, click->iItem);
  RECT row{};
  row.left = LVIR_BOUNDS;
  if (!SendMessageA(D().list, LVM_GETITEMRECT, static_cast<WPARAM>(click->iItem), reinterpret_cast<LPARAM>(&row)))
    return;
  int column = -1;
  // The columns are added up from the row's real left edge, which keeps the test right when the
  // list is scrolled sideways. With the built-in widths and left 0, x = 215 passes 0 to 120 and
  // 120 to 210 and falls into column 2, the line.
  for (int c = 0, left = row.left; c < 6; ++c) {
    const int width = static_cast<int>(SendMessageA(D().list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
    if (click->ptAction.x >= left && click->ptAction.x < left + width) {
      column = c;
      break;
    }
    left += width;
  }
  switch (column) {
    case 0: EditNameInPlace(dialog); break;
    case 1: RunRowCommand(dialog, kOutline); break;
    case 2: RunRowCommand(dialog, kLineSample); break;
    case 3: RunRowCommand(dialog, kFillSample); break;
    default: break;
  }
}

// A row may be dragged when it is the current marker 2..29, not stored and named.
bool MayDragCurrent() {
  return Chosen() && Current() >= 2 && !(MarkerStoredFlags()[Current()] & 1) && W().records[Current()].Name[0];
}

// The dragged row dropped: on a row it moves there, outside the list it is removed.
void OnListDrop(HWND dialog) {
  const int target = ListControlDragEnd();
  // A target of 0 or more is a row, and a negative one means the drop was outside the list.
  // MoveListMarker turns down rows beyond the order with a beep.
  if (target >= 0) {
    if (MoveListMarker(&W(), &O(), target)) RefreshAll(dialog);
    return;
  }
  if (!MayDragCurrent()) {
    MessageBeep(0);
    return;
  }
  if (DeleteListMarker(dialog, &W(), &O(), D().usage)) RefreshAll(dialog);
}

bool ConfirmDeleteMarks(HWND dialog) {
  bool markerOnly = false, pageOnly = false, widened = false;
  GetMarkerDeleteScope(&markerOnly, &pageOnly, &widened);
  auto text = [](int id) {
    char buffer[256] = {0};
    VrSysString(id, buffer, sizeof buffer);
    return std::string(buffer);
  };
  std::string message;
  if (markerOnly) {
    char line[320];
    // String 1660 is used as the format and has to contain one place for the marker's name.
    snprintf(line, sizeof line, text(1660).c_str(), NameOf(Current()).c_str());
    message = line;
  } else {
    message = text(1661);
  }
  if (widened) message += "\n" + text(1662);
  message += "\n" + text(1663) + "\n" + text(pageOnly ? 1664 : 1665) + "\n\n" + text(1658) + "\n";
  // 6 is the value of IDYES; after any other answer the dialog stays open and nothing is deleted.
  return StrovanBoxQuestion(dialog, nullptr, 0, message.c_str(), kStopIcon, 4) == 6;
}

// Both ways of closing with a result go through here. The repair comes before the copy, so that
// repeated or excessive Sequences do not reach the open set, and the order follows the repaired
// Sequences.
void TakeWorkCopy() {
  RepairWhenFaulty();
  RebuildMarkerOrder(false);
  OpenMarkerSet() = W();
  MarkeredDisabledSTROVANToolBar(0, 0);
}

// Reads the chosen template and merges it into the work copy (the list shows the result).
void MergeMarkerTemplate(HWND dialog) {
  static PlanMarkerSet source;
  ReadMarkerTemplate(&source);
  // The merge changes the work copy alone, so Cancel still drops everything taken from the
  // template.
  MergeMarkerTemplateInto(&W(), &O(), source);
  RefreshAll(dialog);
}

INT_PTR CALLBACK SetBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MarkerSettings& s = LiveMarkerSettings();
  switch (message) {
    case WM_INITDIALOG: {
      // Stored first, because the name box reaches the list dialog and its controls through this
      // handle.
      D().setBox = dialog;
      SetDlgSysMenu(dialog);
      ListControlDesc& desc = MarkerListDesc();
      HWND list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
      D().list = list ? list : GetDlgItem(dialog, kList);
      MeasureListHeaderButtons(dialog, &desc, &D().header, kNameEdit, 1);
      MoveListHeaderButtons(D().list, &desc, &D().header);
      MoveDialogToSavedPoint(dialog, s.listX, s.listY);
      SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, 63, 0);
      // Loaded again at each opening, since WM_DESTROY deletes the bitmap and clears the handle.
      if (!D().strip) D().strip = LoadBitmapA(Resources(), "Select");
      W() = OpenMarkerSet();
      // Has to come before RefreshAll, which decides from the usage whether the delete-marks
      // button is enabled. It is counted once per opening; edits in the dialog change no marks.
      CollectMarkerUsage(D().usage);
      // A faulty set is reported and repaired in the work copy. Cancel is then disabled, so that
      // the repair is not thrown away.
      if (HasMarkerSequenceFault(&W())) {
        StrovanBoxQuestion(dialog, Resources(), 1637, "", kStopIcon, 0);
        RepairMarkerSequences(&W());
        EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
      }
      RefreshAll(dialog);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      // Other system commands return FALSE and so keep their normal handling, such as moving and
      // closing.
      if (wParam != kDefaultWidthsItem) return FALSE;
      SetListControlColumnWidths(D().list, MarkerListDesc(), kBuiltInWidths);
      MoveListHeaderButtons(D().list, &MarkerListDesc(), &D().header);
      return TRUE;
    case WM_DESTROY:
      CloseListControl(&D().list, &MarkerListDesc(), kUserListIni);
      if (D().strip) DeleteObject(D().strip);
      D().strip = nullptr;
      return FALSE;
    // For a list with fixed owner-drawn rows this arrives while the controls are being created,
    // before WM_INITDIALOG, so it must not depend on anything that is set up there.
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!m || m->CtlType != ODT_LISTVIEW || static_cast<int>(m->CtlID) != kList) return FALSE;
      m->itemHeight = kRowHeight;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kList)
        DrawMarkerRow(item);
      else if (item->CtlID >= kLineSample && item->CtlID <= kRemoveMarker)
        DrawHeaderControl(item);
      else
        return FALSE;
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // The owner-drawn controls also report pushes and double clicks; only a click acts.
      if (id >= kLineSample && id <= kRemoveMarker && HIWORD(wParam) != BN_CLICKED) return TRUE;
      switch (id) {
        case IDOK:
          // A name clash is settled while the work copy can still be changed; after TakeWorkCopy
          // the open set would hold the name twice.
          AcceptName(dialog, 1638);
          TakeWorkCopy();
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          // IDCANCEL may also come from Esc or the close box, so the disabled button is respected
          // here too.
          if (IsWindowEnabled(GetDlgItem(dialog, IDCANCEL))) EndDialog(dialog, 0);
          return TRUE;
        case kDeleteMarks:
          if (ConfirmDeleteMarks(dialog)) {
            // Confirming the deletion also accepts the edits made so far. The result 2 tells
            // ShowMarkerSetBox to delete the marks once the dialog is closed.
            TakeWorkCopy();
            EndDialog(dialog, 2);
          }
          return TRUE;
        case kNoMarker:
          RepairWhenFaulty();
          // The complement keeps the choice: marker 5 becomes -6, and kWithMarker turns -6 into 5
          // again. Marker 0 becomes -1, so it can be told from no marker. The sign test keeps a
          // second click from flipping it back.
          if (W().current >= 0) W().current = static_cast<int8_t>(~W().current);
          RefreshAll(dialog);
          return TRUE;
        case kWithMarker:
          RepairWhenFaulty();
          if (W().current < 0) W().current = static_cast<int8_t>(~W().current);
          RefreshAll(dialog);
          return TRUE;
        case kNameEdit:
          if (HIWORD(wParam) == EN_CHANGE) OnNameChange(dialog);
          if (HIWORD(wParam) == EN_KILLFOCUS) AcceptName(dialog, 1638);
          return TRUE;
        case kOutline:
          if (!Chosen()) {
            MessageBeep(0);
            return TRUE;
          }
          // Flips bit 0 only, so other bits of the field stay as they are.
          W().records[Current()].OutLine ^= 1;
          ShowCurrent(dialog);
          InvalidateRect(GetDlgItem(dialog, kList), nullptr, FALSE);
          UpdateMarkerOkButton(dialog);
          return TRUE;
        case kLineSample:
          // Without an outline there is no line to edit. The case of no marker is left to
          // EditMarkerLook, which beeps.
          if (Chosen() && !(W().records[Current()].OutLine & 1)) {
            MessageBeep(0);
            return TRUE;
          }
          EditMarkerLook(dialog, true);
          return TRUE;
        case kFillSample: EditMarkerLook(dialog, false); return TRUE;
        case kRemoveMarker:
          if (DeleteListMarker(dialog, &W(), &O(), D().usage)) RefreshAll(dialog);
          return TRUE;
        case kSaveTemplate:
          // The work copy is written, including edits not yet confirmed by OK. A result other than
          // 0 counts as a failure and beeps.
          if (ChooseMarkerTemplateFile(dialog, kSaveText) && WriteMarkerTemplate(&W()) != 0) MessageBeep(MB_ICONEXCLAMATION);
          return TRUE;
        case kMergeTemplate:
          if (ChooseMarkerTemplateFile(dialog, kReadText)) MergeMarkerTemplate(dialog);
          return TRUE;
        // The delete options go straight into the live settings, not into the work copy, so they
        // remain after Cancel.
        case kMarkerOnly0: s.deleteMarker = 0; SetMarkerDeleteOptions(dialog); return TRUE;
        case kMarkerOnly1: s.deleteMarker = 1; SetMarkerDeleteOptions(dialog); return TRUE;
        case kPageOnly0: s.deletePage = 0; SetMarkerDeleteOptions(dialog); return TRUE;
        case kPageOnly1: s.deletePage = 1; SetMarkerDeleteOptions(dialog); return TRUE;
        case kAuto: s.deleteAuto = !s.deleteAuto; SetMarkerDeleteOptions(dialog); return TRUE;
        case kNameBoxButton: ShowNameBox(dialog); return TRUE;
        case kHelp: OpenHelp(dialog); return TRUE;
        default: return FALSE;
      }
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      // The name edit and the samples lie over the list's columns, so they are placed again at
      // each notification from the list, whatever its kind.
      if (n && n->idFrom == kList) MoveListHeaderButtons(D().list, &MarkerListDesc(), &D().header);
      if (n && n->idFrom == kList && n->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Only the change to selected counts. The row losing the selection sends the same
        // notification and would otherwise make the old marker current again.
        if ((v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED)) SelectRow(dialog, v->iItem);
      } else if (n && n->idFrom == kList && n->code == NM_RCLICK) {
        ShowListMenu(dialog);
      } else if (n && n->idFrom == kList && n->code == NM_DBLCLK) {
        OnListDoubleClick(dialog, reinterpret_cast<const NMITEMACTIVATE*>(lParam));
      } else if (n && n->idFrom == kList && (n->code == LVN_BEGINDRAG || n->code == LVN_BEGINRDRAG)) {
        // The drag starts only from the row of the current marker, because the drop acts on the
        // current marker and does not remember a row.
        if (MayDragCurrent() && reinterpret_cast<const NMLISTVIEW*>(lParam)->iItem == PositionOf(Current()))
          ListControlBeginDrag(dialog, n->hwndFrom);
      } else if (n && n->idFrom == kList && n->code == LVN_KEYDOWN &&
                 reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_DELETE) {
        if (DeleteListMarker(dialog, &W(), &O(), D().usage)) RefreshAll(dialog);
      }
      return FALSE;
    }
    case WM_MOUSEMOVE:
      if (!IsListControlDragActive()) return FALSE;
      ListControlDragMove(wParam, lParam, 0);
      return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // Without a drag the button release is left to the normal handling; during one, either
      // button ends it.
      if (!IsListControlDragActive()) return FALSE;
      OnListDrop(dialog);
      return TRUE;
    case WM_MOVE: {
      int x = 0, y = 0;
      GetWindowTopLeft(dialog, &x, &y);
      // The position is stored with each move, so the next opening finds it without a step at
      // closing.
      s.listX = x;
      s.listY = y;
      return FALSE;
    }
    default: return FALSE;
  }
}

}  // namespace

// --- The list rules, without a window --------------------------------------------------------

void GetMarkerDeleteScope(bool* markerOnly, bool* pageOnly, bool* widened) {
  const MarkerSettings& s = LiveMarkerSettings();
  const int c = Current();
  const bool chosen = Chosen();
  // "This marker only" and "this page only" need a chosen marker. Without one the scope is always
  // all markers, all pages and widened, whatever the settings say.
  if (markerOnly) *markerOnly = s.deleteMarker && chosen;
  if (pageOnly) *pageOnly = s.deletePage && chosen;
  // Example: with deleteAuto and deleteMarker both set, marker 1 gives widened, but marker 5 does
  // not, since it is neither 0 nor 1 and not all markers are meant.
  if (widened) *widened = !chosen || (s.deleteAuto && (c == 0 || c == 1 || s.deleteMarker == 0));
}

void CollectMarkerUsage(uint8_t* usage) {
  memset(usage, 0, kMarkerCount);
  const Ond& ond = TheOnd();
  const int page = ond.plan_state ? ond.plan_state->current_page : 0;
  auto add = [usage](uint32_t mask, bool here) {
    // The sheet in view uses the bits 1 and 2, the other pages 4 and 8.
    const uint8_t earlierBit = here ? 1 : 4, marksBit = here ? 2 : 8;
    // Markers 0 and 1 have two mask bits each. A mask of 0x9 on this sheet sets bit 1 for marker 0
    // (an earlier code) and bit 2 for marker 1 (a mark).
    if (mask & 0x1) usage[0] |= earlierBit;
    if (mask & 0x4) usage[0] |= marksBit;
    if (mask & 0x2) usage[1] |= earlierBit;
    if (mask & 0x8) usage[1] |= marksBit;
    // From marker 2 on there are no earlier codes, so only the marks bit can be set.
    for (int k = 2; k < kMarkerCount; ++k)
      if (mask & common::MarkerMaskBits(k)) usage[k] |= marksBit;
  };
  // The current page is computed now, not taken from its stored mask, and is left out of the loop
  // below so that it does not count as another page too.
  add(static_cast<uint32_t>(ComputePageMarkerMask(0)), true);
  for (int p = 1; p <= 2048; ++p)
    if (p != page) add(static_cast<uint32_t>(ond.page_marks[p - 1]), false);
}

bool HasMarksToDelete(const uint8_t* usage, int current, bool markerOnly, bool pageOnly, bool widened) {
  auto shows = [&](int k) {
    if (k < 0 || k >= kMarkerCount) return false;
    const uint8_t u = usage[k];
    // The wanted bits grow with the scope: this page 2, all pages 10, this page widened 3, all
    // pages widened 15. One common bit is enough.
    uint8_t bits = pageOnly ? 2 : (2 | 8);
    if (widened) bits |= pageOnly ? 1 : (1 | 4);
    return (u & bits) != 0;
  };
  // With no current marker the index is out of range and the answer is false.
  if (markerOnly) return shows(current);
  for (int k = 0; k < kMarkerCount; ++k)
    if (shows(k)) return true;
  return false;
}

bool HasMarkerSequenceFault(PlanMarkerSet* set) {
  MarkerDisplayOrder order{};
  RebuildMarkerOrderOf(set, &order, false);
  int highest = 0;
  for (int i = 0; i < kMarkerCount; ++i) {
    const int s = set->records[i].Sequence;
    if (!s) continue;
    highest = s > highest ? s : highest;
    // Sequence 0 marks an unused record and may repeat. For the others each pair is compared once.
    for (int j = i + 1; j < kMarkerCount; ++j)
      if (set->records[j].Sequence == s) return true;
  }
  // Catches gaps: the Sequences 1, 2 and 4 on a list of three have a highest of 4, so one number
  // is missing below it.
  return highest > order.count;
}

void RepairMarkerSequences(PlanMarkerSet* set) {
  MarkerDisplayOrder order{};
  RebuildMarkerOrderOf(set, &order, false);
  // Repeats: a later record with the same Sequence moves up, and everything at or above it too.
  bool changed = false;
  for (int i = 0; i < kMarkerCount; ++i) {
    // Example: for the Sequences 1, 2, 2, 3 the second record keeps its 2 and the others from 2 up
    // are raised, giving 1, 2, 3, 4. The value is read once per record; record i itself is never
    // raised in its own pass.
    const int s = set->records[i].Sequence;
    if (!s) continue;
    for (int j = i + 1; j < kMarkerCount; ++j) {
      if (set->records[j].Sequence != s) continue;
      for (int k = 0; k < kMarkerCount; ++k)
        if (k != i && set->records[k].Sequence >= s && set->records[k].Sequence < kMarkerCount) {
          ++set->records[k].Sequence;
          changed = true;
        }
    }
  }
  if (changed) RebuildMarkerOrderOf(set, &order, false);
  // Gaps: the Sequences above the highest free number move down one, until none is left.
  for (int round = 0; round <= order.count; ++round) {
    int highest = 0;
    for (const PlanMarkerRecord& r : set->records) highest = r.Sequence > highest ? r.Sequence : highest;
    if (order.count >= highest) break;
    int free = 0;
    // The search runs downwards, so the highest gap is closed first. With 1, 2, 4, 6 on a list of
    // four, 5 is free and 6 becomes 5; in the next round 3 is free and the result is 1, 2, 3, 4.
    for (int b = highest - 1; b >= 1 && !free; --b) {
      bool used = false;
      for (const PlanMarkerRecord& r : set->records) used = used || r.Sequence == b;
      if (!used) free = b;
    }
    // No free number below the highest means there is nothing to close. Together with the limit on
    // the rounds this makes the loop end.
    if (!free) break;
    for (PlanMarkerRecord& r : set->records)
      if (r.Sequence > free) --r.Sequence;
    RebuildMarkerOrderOf(set, &order, false);
  }
}

bool MoveListMarker(PlanMarkerSet* set, MarkerDisplayOrder* order, int target) {
  const int c = set->current;
  int from = -1;
  for (int p = 0; p < kMarkerCount; ++p)
    if (order->index[p] == c) from = p;
  // Markers 0 and 1 hold the first two places and do not move. A marker missing from the order
  // gives from = -1 and is turned down here as well.
  if (target < 0 || target >= order->count || c <= 1 || from <= 1) {
    MessageBeep(0);
    return false;
  }
  // A drop on one of the two fixed rows means the first free place after them.
  if (target < 2) target = 2;
  if (target == from) return false;
  // The rows between are shifted by one and the marker goes into the gap: with a, b, c, d from
  // position 2 on, moving a to position 4 gives b, c, a, d.
  const int moving = order->index[from];
  if (from < target)
    for (int p = from; p < target; ++p) order->index[p] = order->index[p + 1];
  else
    for (int p = from; p > target; --p) order->index[p] = order->index[p - 1];
  order->index[target] = moving;
  // The Sequences are written again from the positions, as position + 1, so position 2 holds
  // Sequence 3. Without this the next rebuild of the order would undo the move.
  for (int p = 2; p < kMarkerCount; ++p)
    if (order->index[p] >= 0) set->records[order->index[p]].Sequence = static_cast<uint8_t>(p + 1);
  return true;
}

bool DeleteListMarker(HWND dialog, PlanMarkerSet* set, MarkerDisplayOrder* order, const uint8_t* usage) {
  const int c = set->current;
  if (c < 0 || c >= kMarkerCount) {
    MessageBeep(0);
    return false;
  }
  if (c <= 1) {
    StrovanBoxQuestion(dialog, Resources(), 1652, "", kStopIcon, 0);
    return false;
  }
  PlanMarkerRecord& r = set->records[c];
  const bool stored = MarkerStoredFlags()[c] & 1;
  // A stored marker, or one with marks on this or another page, stays, and the message gives the
  // reason. With a null usage only the stored flag is tested.
  if (stored || (usage && (usage[c] & (2 | 8)))) {
    char first[256] = {0}, format[256] = {0}, second[256] = {0}, third[256] = {0};
    VrSysString(1653, format, sizeof format);
    snprintf(first, sizeof first, format, r.Name);
    VrSysString(stored ? 1654 : 1656, second, sizeof second);
    VrSysString(stored ? 1655 : 1657, third, sizeof third);
    StrovanBoxQuestion(dialog, nullptr, 0, (std::string(first) + second + third).c_str(), kStopIcon, 0);
    return false;
  }
  // The nameless record is the placeholder row, which the list needs for entering the next marker.
  if (!r.Name[0]) {
    MessageBeep(0);
    return false;
  }
  // Has to be read before the record is cleared, since r refers to that record.
  const int removed = r.Sequence;
  memset(&r, 0, sizeof r);
  int next = -1, highest = -1, highestSequence = 0;
  for (int i = 0; i < kMarkerCount; ++i) {
    PlanMarkerRecord& o = set->records[i];
    // Closes the gap by moving the later markers down one. The test for 0 keeps unused records
    // from wrapping round to 255.
    if (o.Sequence >= removed && o.Sequence > 0) --o.Sequence;
    // The marker that takes over the freed number becomes current: with 3, 4, 5 and 4 removed, the
    // old 5 is now 4 and is chosen. When the last one is removed, the named marker with the
    // highest Sequence is chosen, or -1 if there is none.
    if (o.Sequence == removed && o.Name[0]) next = i;
    if (o.Sequence > highestSequence && o.Name[0]) {
      highestSequence = o.Sequence;
      highest = i;
    }
  }
  set->current = static_cast<int8_t>(next >= 0 ? next : highest);
  RebuildMarkerOrderOf(set, order, true);
  return true;
}

int ChooseMarkerTemplateFile(HWND owner, int buttonTextId) {
  auto text = [](int id, const char* builtIn) {
    char buffer[256] = {0};
    if (!Resources() || LoadStringA(Resources(), static_cast<UINT>(id), buffer, sizeof buffer) <= 0)
      snprintf(buffer, sizeof buffer, "%s", builtIn);
    return std::string(buffer);
  };
  std::string filter = text(1633, "Terv jel\xF6l\xE9s sablonok (*.Markers)");
  // The filter is a row of texts separated by zero bytes. The explicit lengths 11 and 6 keep those
  // bytes in the string; without them it would stop at the first one.
  filter += std::string("\0*.Markers\0", 11) + "Minden f\xE1jl (*.*)" + std::string("\0*.*\0\0", 6);
  const std::string title = text(1634, "Terv jel\xF6l\xE9s sablon \xE1llom\xE1ny kijel\xF6l\xE9se:................");
  char button[128] = {0};
  VrSysString(buttonTextId, button, sizeof button);
  if (!button[0]) snprintf(button, sizeof button, "Rendben.........");
  MarkerSettings& s = LiveMarkerSettings();
  static_assert(sizeof s.templateName >= 256 && sizeof s.templatePath >= 256, "template name and folder");
  // The dialog works on copies, so a cancelled choice leaves the name and folder in the settings
  // unchanged.
  char file[260] = {0}, folder[260] = {0};
  snprintf(file, sizeof file, "%s", s.templateName);
  snprintf(folder, sizeof folder, "%s", s.templatePath);
  if (!ShowOpenFileDialog(owner, file, folder, 256, filter.data(), 1, "Markers", title.c_str(), button)) return 0;
  snprintf(s.templateName, sizeof s.templateName, "%s", file);
  snprintf(s.templatePath, sizeof s.templatePath, "%s", folder);
  return 1;
}

namespace {

// Name and Sequence are not compared: two markers can look the same under different names or at
// different places.
bool SameLook(const PlanMarkerRecord& a, const PlanMarkerRecord& b) {
  return a.OutLine == b.OutLine && memcmp(&a.Line, &b.Line, sizeof a.Line) == 0 &&
         memcmp(&a.Brush, &b.Brush, sizeof a.Brush) == 0;
}

// A record that is in use and is not the placeholder row.
bool Named(const PlanMarkerRecord& r) { return r.Sequence != 0 && r.Name[0] != 0; }

}  // namespace

void MergeMarkerTemplateInto(PlanMarkerSet* set, MarkerDisplayOrder* order, const PlanMarkerSet& source) {
  if (!set || !order) return;
  for (int i = 0; i < 2; ++i)
    if (!SameLook(set->records[i], source.records[i])) set->records[i] = source.records[i];
  // The template markers already matched by name. They are ticked even when nothing had to be
  // copied, so the second pass does not add them again.
  bool used[kMarkerCount] = {};
  for (int p = 2; p < kMarkerCount; ++p) {
    const int index = order->index[p];
    if (index < 2 || index >= kMarkerCount || !set->records[index].Name[0]) continue;
    PlanMarkerRecord& marker = set->records[index];
    for (int t = 2; t < kMarkerCount; ++t) {
      const PlanMarkerRecord& r = source.records[t];
      if (used[t] || !Named(r) || strncmp(r.Name, marker.Name, sizeof r.Name) != 0) continue;
      if (!SameLook(marker, r)) {
        // The marker keeps its place in this list; the template's Sequence belongs to the
        // template's own order.
        const uint8_t sequence = marker.Sequence;
        marker = r;
        marker.Sequence = sequence;
      }
      used[t] = true;
      break;
    }
  }
  for (int t = 2; t < kMarkerCount; ++t) {
    const PlanMarkerRecord& r = source.records[t];
    if (used[t] || !Named(r)) continue;
    // The list's placeholder row: a record in the order with a Sequence and no name.
    int placeholder = -1;
    for (int p = 0; p < kMarkerCount && placeholder < 0; ++p) {
      const int index = order->index[p];
      if (index >= 0 && index < kMarkerCount && set->records[index].Sequence && !set->records[index].Name[0])
        placeholder = index;
    }
    if (placeholder < 0) break;  // 30 markers: the rest is not taken
    // The new marker takes over the placeholder's place, so the Sequences stay without gaps or
    // repeats.
    const uint8_t sequence = set->records[placeholder].Sequence;
    set->records[placeholder] = r;
    // A template name may fill the whole field, while other code compares names up to the
    // terminator.
    set->records[placeholder].Name[sizeof r.Name - 1] = 0;
    set->records[placeholder].Sequence = sequence;
    used[t] = true;
    // Provides the placeholder for the next template marker; without it the next round would find
    // none and stop.
    AddMarkerPlaceholder(set, order);
  }
}

void UpdateMarkerOkButton(HWND dialog) {
  const PlanMarkerSet& open = OpenMarkerSet();
  // A changed choice of marker is enough to enable OK. Among the records only used and named ones
  // are compared, so a new placeholder row alone does not count as a change.
  bool same = W().current == open.current;
  for (int i = 0; i < kMarkerCount && same; ++i) {
    const PlanMarkerRecord& r = W().records[i];
    if (r.Sequence && r.Name[0] && memcmp(&r, &open.records[i], sizeof r) != 0) same = false;
  }
  EnableWindow(GetDlgItem(dialog, IDOK), !same);
}

void ShowMarkerSetBox() {
  ApplDllVezMu* host = Host();
  const INT_PTR result = DialogBoxParamA(Resources(), "Markered_SetBox", host ? host->main_window : nullptr, SetBoxProc, 0);
  // The marks are deleted after the dialog has closed and the work copy has been taken over. OK
  // gives 1 and Cancel 0, so both skip this part.
  if (result == 2 && MarkerResultCallback()) {
    bool markerOnly = false, pageOnly = false, widened = false;
    GetMarkerDeleteScope(&markerOnly, &pageOnly, &widened);
    // The mode has to be set before either way of deleting, because it says which records count as
    // marks.
    SetMarkerDeleteMode(!markerOnly, widened);
    MessageLine(1635, Resources());
    if (pageOnly) {
      if (DeletePageMarkersNow()) {
        // After a deletion the page's mask is computed again and the plan redrawn; when nothing
        // was deleted both are left out.
        ComputePageMarkerMask(1);
        WindowRedraw();
      }
    } else {
      ReportMarkerResult(4);
    }
  }
  // From here on the steps run however the dialog ended, Cancel included.
  MessageLine(114, nullptr);
  SetWriteGrafikType(0);
  ApplPageToolSet(-3, 0, 0);
  const Ond& ond = TheOnd();
  const int page = ond.plan_state ? ond.plan_state->current_page : 0;
  // With the flag 1 the toolbar takes the page's stored mask and does not walk the sheet.
  if (page > 0 && page <= 2048) MarkeredDisabledSTROVANToolBar(1, ond.page_marks[page - 1]);
}

}  // namespace hubrix

using namespace hubrix;

int HubrixComputePageMarkerMask(int store) { return ComputePageMarkerMask(store); }

// 1 when the set had a fault and was repaired, 0 for a null pointer or a set already in order,
// which stays untouched.
int HubrixRepairMarkerSequences(void* set) {
  if (!set) return 0;
  PlanMarkerSet* s = static_cast<PlanMarkerSet*>(set);
  if (!HasMarkerSequenceFault(s)) return 0;
  RepairMarkerSequences(s);
  return 1;
}

int HubrixMoveListMarker(void* set, int target) {
  if (!set) return 0;
  PlanMarkerSet* s = static_cast<PlanMarkerSet*>(set);
  MarkerDisplayOrder order{};
  // MoveListMarker needs an order that matches the set, so one is built from the Sequences for
  // this call.
  RebuildMarkerOrderOf(s, &order, false);
  return MoveListMarker(s, &order, target) ? 1 : 0;
}

namespace {

// The template functions take their file from the live settings, so name and folder are put there,
// and they stay set after the call. Null counts as empty.
void AimTemplateAt(const char* folder, const char* name) {
  MarkerSettings& s = LiveMarkerSettings();
  snprintf(s.templatePath, sizeof s.templatePath, "%s", folder ? folder : "");
  snprintf(s.templateName, sizeof s.templateName, "%s", name ? name : "");
}

}  // namespace

int HubrixReadMarkerTemplate(const char* folder, const char* name, void* set) {
  if (!set) return 0;
  PlanMarkerSet* s = static_cast<PlanMarkerSet*>(set);
  AimTemplateAt(folder, name);
  ReadMarkerTemplate(s);
  MarkerDisplayOrder order{};
  RebuildMarkerOrderOf(s, &order, true);
  if (HasMarkerSequenceFault(s)) RepairMarkerSequences(s);
  // The repair may have changed Sequences, so the order is built again before its count is
  // returned.
  RebuildMarkerOrderOf(s, &order, false);
  return order.count;
}

int HubrixWriteMarkerTemplate(const char* folder, const char* name, const void* set) {
  // The target has to be set before writing; the result of WriteMarkerTemplate is passed on, where
  // 0 means success.
  AimTemplateAt(folder, name);
  return WriteMarkerTemplate(static_cast<const PlanMarkerSet*>(set));
}
