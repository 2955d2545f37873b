// The strip-wide edit commands, their dialogs and the summary box (see strip_edit_dialogs.h).
// The dialogs route messages; what they decide is strip_work.h's.
#include "terminals/strip_edit_dialogs.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/base/preview.h"
#include "common/base/user_ini.h"
#include "common/fieldfiles/list_files.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/pages/page_manager.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "terminals/junction_search.h"
#include "frame/list_dialog_layout.h"
#include "terminals/strip_lists.h"
#include "terminals/strip_page_workers.h"
#include "terminals/terminal_row_painting.h"

namespace schemora {

namespace {

// Control numbers are reused from box to box: 1828 sends terminals in the strip change, chooses a
// type in the type change and is the wires switch in the target box; 1615 takes back or removes
// empty positions. A number therefore has a meaning only together with the dialog that receives
// it, and the shared FrameMessage must not handle such a number itself.
constexpr int kTerminalList = 1652, kStripList = 10207, kTypeList = 1651;
constexpr int kSend = 1828, kSendStrip = 2061, kTakeBackStrip = 2065, kTakeBack = 1615, kOtherPlace = 1616;
constexpr int kInsertRun = 1515, kInsertBefore = 1614, kRemoveEmpty = 1615, kReload = 10205, kSort = 10215;
constexpr int kNewType = 1828, kTypeMap = 1516, kTypeMapBack = 1513, kTypeMapsBack = 2063;
constexpr int kHelpButton = 2082, kCaption = 10504, kNoticeText = 10214, kNoticeIcon = 10304;
constexpr int kLockedText = 10206, kLockedIcon = 10208, kResetItem = 1006;
constexpr int kWithWires = 1828;
// Private message that EmptyInsertDlg posts to itself when the count field loses the focus, so
// that the check runs after the focus has arrived at its new control.
constexpr UINT kLeftCountField = WM_APP + 32;
constexpr int kConectionUnit = 13, kWireUnit = 10;

// ---- The lists' descriptors ----

struct Descriptors {
  ListControlDesc moveTerminals, moveStrips, targetStrips, numberTerminals, numberStrips, typeTerminals, typeEntries,
      typeStrips;
  Descriptors() {
    using common::fieldgroups::MakeFieldListDescriptor;
    // Each width array must have as many entries as the column count given with it below. The row
    // painters address cells by fixed index, for example 8 and 11 in the strip change list, so
    // inserting a column here also means shifting those indexes.
    static const int32_t w1[] = {82, 62, 16, 190, 94, 92, 77, 64, 72, 18, 69, 72, 18};
    static const int32_t w2[] = {36, 54, 54, 40, 44};
    static const int32_t w3[] = {36, 102, 54, 66, 71};
    static const int32_t w4[] = {82, 62, 16, 190, 94, 92, 77, 77, 22, 84, 86};
    static const int32_t w5[] = {36, 54, 54, 83};
    static const int32_t w6[] = {82, 62, 16, 202, 100, 96, 78, 56, 100, 96, 78};
    static const int32_t w7[] = {58, 127, 127, 102, 54, 60, 40, 58, 127, 127, 102};
    static const int32_t w8[] = {36, 54, 54, 44};
    moveTerminals = MakeFieldListDescriptor("TermLecChange", 13, 20671, kTerminalList, w1);
    moveStrips = MakeFieldListDescriptor("PanelTermLec", 5, 20691, kStripList, w2);
    targetStrips = MakeFieldListDescriptor("ChangeTermBar", 5, 20691, kStripList, w3);
    numberTerminals = MakeFieldListDescriptor("TermMoveSor", 11, 20701, kTerminalList, w4);
    numberStrips = MakeFieldListDescriptor("TermMoveLec", 4, 20716, kStripList, w5);
    typeTerminals = MakeFieldListDescriptor("TermTypeChange", 11, 20641, kTerminalList, w6);
    typeEntries = MakeFieldListDescriptor("TermTypeSet", 11, 20621, kTypeList, w7);
    typeStrips = MakeFieldListDescriptor("PanelTermSet", 4, 20661, kStripList, w8);
    // The part-code columns are centred.
    moveTerminals.alignments[6] = numberTerminals.alignments[6] = typeTerminals.alignments[6] = 1;
    // Column 3 of StripListColumnText is the one centred. It lands in cell 6 of the terminal lists
    // (3 + 3), in cell 10 of the type change list for the new type (3 + 7), and in cells 3 and 10
    // of the type entry list for an entry and its replacement.
    typeTerminals.alignments[10] = typeEntries.alignments[3] = typeEntries.alignments[10] = 1;
  }
};
// Built at the first call and kept for the life of the module. The descriptors are handed out as
// changeable references because the list helpers and painters keep the current widths and the
// current item in them.
Descriptors& Desc() {
  static Descriptors d;
  return d;
}

// The open dialog and its lists.
struct DialogMemory {
  HWND dialog = nullptr, terminals = nullptr, strips = nullptr, types = nullptr;
  StripEditKind kind = kStripMoveEdit;
  ToolTipSet tips{};
  // Owned by RunStripCommand, which loads it before the dialog opens and deletes it after the
  // dialog has closed; the painters just borrow it.
  HBITMAP pictures = nullptr;
  // Height of the picture bitmap, which doubles as the row height of the owner-drawn lists. It has
  // to be known before the dialog is created, because the lists ask for their row height while
  // they are being created.
  int pictureHeight = 16;
  int insertCount = 1;  // the remembered count of "Empty_Insert_Box"
  // Counting from 1 leaves 0 free to mean that no strip has been picked.
  int targetStrip = 0;  // the target strip box's choice, 1-based
  // SendTerminals sets wiresOffered before the target box opens, and the box answers in withWires
  // when it is closed with OK.
  bool withWires = false, wiresOffered = false;
  // An index into the strip list, counted from 0. Type codes in the terminal records and work
  // tables are this index plus 2, so entry 3 is code 5, and codes below 2 mean that there is no
  // type. The type choice box returns its pick here too, which is why its callers save and restore
  // the value.
  int typeEntry = 0;  // the current type entry of the type change
  bool sorting = false;  // the sort box shows the renumbering table's spare entry
  bool dragging = false;  // a row drag of the renumbering list runs
  HWND sortList = nullptr;
  bool stripListChanged = false;  // the strip list was edited from the type choice box
};
// One shared state serves the three dialogs and their boxes. This works because they run modally,
// one command at a time; two strip dialogs open together would overwrite each other's lists and
// kind.
DialogMemory& Memory() {
  static DialogMemory memory;
  return memory;
}

ListControlDesc& TerminalDesc(StripEditKind kind) {
  Descriptors& d = Desc();
  return kind == kStripMoveEdit ? d.moveTerminals : kind == kStripNumberEdit ? d.numberTerminals : d.typeTerminals;
}
ListControlDesc& StripDesc(StripEditKind kind) {
  Descriptors& d = Desc();
  return kind == kStripMoveEdit ? d.moveStrips : kind == kStripNumberEdit ? d.numberStrips : d.typeStrips;
}

std::string Text(int id, const char* fallback) { return SearchText(id, false, fallback); }
void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}
void Show(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) ShowWindow(c, on ? SW_SHOW : SW_HIDE);
}

// Rows come back in ascending order, since each search goes on from the last hit. The result is
// empty when the list does not exist. Rows may lie past the strip's positions, for instance on the
// placeholder row, so callers compare them with CurrentCount before using them as an index.
std::vector<int> SelectedRows(HWND list) {
  std::vector<int> rows;
  if (!list) return rows;
  for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(list, i, LVNI_SELECTED))
    rows.push_back(i);
  return rows;
}

// The renumbering entry the lists show: the current strip's, or the spare one in the sort box.
int NumberIndex() { return Memory().sorting ? kSortEntry : StripEdit().strip; }

// Null when the work table of the current kind is not allocated or its entry has no buffer. While
// the sort box is open the renumbering case yields the spare entry, so the painter and the count
// follow the copy being sorted.
TerminalStripBuffer* CurrentBuffer() {
  const StripEditState& s = StripEdit();
  switch (Memory().kind) {
    case kStripMoveEdit: return s.move ? s.move->strips[s.strip].buffer : nullptr;
    case kStripNumberEdit: return s.number ? s.number->strips[NumberIndex()].buffer : nullptr;
    default: return s.type ? s.type->strips[s.strip].buffer : nullptr;
  }
}
// The stored count is clamped because it is the bound for indexing arrays of kStripPositions
// entries. A missing buffer gives 0, so a test of the form row < count, made first, also protects
// the buffer pointer from being read when it is null.
int CurrentCount() {
  const TerminalStripBuffer* b = CurrentBuffer();
  return b ? std::clamp<int>(b->header.count, 0, kStripPositions) : 0;
}
// Unlike CurrentBuffer, the renumbering case reads the strip's own entry even while sorting. The
// static zero array stands in for a missing table, so the caller can read the flags without a null
// check.
const uint8_t* CurrentFlags() {
  static const uint8_t none[4] = {0, 0, 0, 0};
  const StripEditState& s = StripEdit();
  switch (Memory().kind) {
    case kStripMoveEdit: return s.move ? s.move->strips[s.strip].flags : none;
    case kStripNumberEdit: return s.number ? s.number->strips[s.strip].flags : none;
    default: return s.type ? s.type->strips[s.strip].flags : none;
  }
}
// Callers compare the result with 1, so other values, including the 0 for a missing table, count
// as nothing to apply.
int Pending() {
  const StripEditState& s = StripEdit();
  switch (Memory().kind) {
    case kStripMoveEdit: return s.move ? s.move->pending : 0;
    case kStripNumberEdit: return s.number ? s.number->pending : 0;
    default: return s.type ? s.type->pending : 0;
  }
}

const MountingPlaceRecord* CurrentPlace() { return sheet::PlaceRecordOfNumber(StripEdit().place); }
// A place whose record cannot be found counts as unlocked. Of the three dialogs, the strip change
// is the one that asks this question.
bool LockedPlace() {
  const MountingPlaceRecord* p = CurrentPlace();
  return p && (p->panel_kind == 2 || p->panel_kind == 4);
}

// The notice of the current strip and the OK button.
void RefreshFrame(HWND dialog) {
  const StripEditState& s = StripEdit();
  const std::string notice = StripChangeNoticeText(CurrentFlags(), s.readOnly);
  SetDlgItemTextA(dialog, kNoticeText, notice.c_str());
  Show(dialog, kNoticeText, !notice.empty());
  Show(dialog, kNoticeIcon, !notice.empty());
  Enable(dialog, IDOK, Pending() == 1 && !s.readOnly && !(Memory().kind == kStripMoveEdit && LockedPlace()));
}

// The terminal list reset to the current strip's positions with its first placed terminal.
void SelectCurrentStrip() {
  DialogMemory& m = Memory();
  StripEditState& s = StripEdit();
  const TerminalStripBuffer* b = CurrentBuffer();
  const int count = CurrentCount();
  s.row = 0;
  for (int p = 0; b && p < count; ++p)
    if (termrec::Placed(b->terminals[p])) {
      s.row = p;
      break;
    }
  ListControlDesc& d = TerminalDesc(m.kind);
  if (m.terminals) {
    ListControlResetItems(m.terminals, &d, count, count ? s.row : -1);
    ListControlShowSelected(m.terminals, &d);
  }
}

// The list shows all kPlaceStrips strips, empty ones included, so a row number is at the same time
// the strip index. OnStripSelect relies on this.
void FillStripList() {
  DialogMemory& m = Memory();
  if (!m.strips) return;
  ListControlDesc& d = StripDesc(m.kind);
  ListControlResetItems(m.strips, &d, kPlaceStrips, StripEdit().strip);
}

// Reads the place held in StripEdit().place into the work table of the current kind. It has to run
// before FillStripList and SelectCurrentStrip, whose rows and counts come from that table.
void LoadPlace() {
  switch (Memory().kind) {
    case kStripMoveEdit: LoadPlaceIntoMoveWork(); break;
    case kStripNumberEdit: LoadPlaceIntoNumberWork(); break;
    default: LoadPlaceIntoTypeWork(); break;
  }
}

// ---- Buttons ----

void RefreshButtons(HWND dialog) {
  DialogMemory& m = Memory();
  StripEditState& s = StripEdit();
  const TerminalStripBuffer* b = CurrentBuffer();
  const int count = CurrentCount();
  const std::vector<int> rows = SelectedRows(m.terminals);
  bool placedSelected = false;
  // The row is compared with count before the buffer is read: without a buffer count is 0, and the
  // pointer is never used.
  for (int r : rows) placedSelected = placedSelected || (r < count && termrec::Placed(b->terminals[r]));
  switch (m.kind) {
    case kStripMoveEdit: {
      // The return skips RefreshFrame, which would show the strip's notice again and judge OK
      // anew. That is why the notice is hidden and OK is greyed right here, while the locked text
      // takes the notice's place.
      if (LockedPlace()) {
        for (int id : {kSend, kSendStrip, kTakeBack, static_cast<int>(IDOK)}) Enable(dialog, id, false);
        if (m.terminals) EnableWindow(m.terminals, FALSE);
        Show(dialog, kLockedText, true);
        Show(dialog, kLockedIcon, true);
        Show(dialog, kNoticeText, false);
        Show(dialog, kNoticeIcon, false);
        return;
      }
      Show(dialog, kLockedText, false);
      Show(dialog, kLockedIcon, false);
      const StripMoveEntry& e = s.move->strips[s.strip];
      bool leaving = false, selectedMoving = false;
      // Targets are strip numbers counted from 1, with 0 for no target. A target equal to the
      // strip's own number is a terminal that stays in its strip, so it does not count as leaving:
      // on strip index 1, target 2 stays and target 4 leaves.
      for (int p = 0; p < count; ++p) leaving = leaving || (e.target[p] && e.target[p] != s.strip + 1);
      for (int r : rows) selectedMoving = selectedMoving || (r < count && e.target[r] && e.target[r] != s.strip + 1);
      Enable(dialog, kSendStrip, count > 0);
      Enable(dialog, kTakeBackStrip, leaving);
      Enable(dialog, kTakeBack, selectedMoving);
      Enable(dialog, kSend, placedSelected);
      break;
    }
    case kStripNumberEdit: {
      // Brings orderChanged up to date before the reload button is judged by it.
      RefreshNumberChanges(*s.number, s.strip);
      StripNumberEntry& e = s.number->strips[s.strip];
      Enable(dialog, kReload, e.orderChanged != 0);
      const RenumberSelection sel = MarkBoundRows(e, rows);
      Enable(dialog, kRemoveEmpty, sel.remove);
      Enable(dialog, kSort, sel.sort);
      // Besides a suitable selection, both insert commands need at least one free position in the
      // strip.
      Enable(dialog, kInsertBefore, sel.insert && count < kStripPositions);
      Enable(dialog, kInsertRun, sel.insert && count < kStripPositions);
      break;
    }
    default: {
      const StripTypeEntry& e = s.type->strips[s.strip];
      const int entry = m.typeEntry;
      bool anyMap = false, selectedNew = false;
      // Replacement codes start at 2, so a stored 0 or 1 does not enable the take-back buttons.
      for (int i = 0; i < kStripTypeEntries; ++i) anyMap = anyMap || e.typeMap[i] >= 2;
      for (int r : rows) selectedNew = selectedNew || (r < count && termrec::Placed(b->terminals[r]) && e.newType[r] >= 2);
      if (m.terminals) EnableWindow(m.terminals, count > 0);
      Enable(dialog, kTakeBackStrip, e.typesPending != 0);
      // The range test stands before the table lookup because typeEntry can be outside the table,
      // for example when StripEntryAt found no entry for the first row.
      Enable(dialog, kTypeMap, entry >= 0 && entry < kStripTypeEntries && e.present[entry]);
      Enable(dialog, kTypeMapBack, entry >= 0 && entry < kStripTypeEntries && e.typeMap[entry] >= 2);
      Enable(dialog, kTypeMapsBack, anyMap);
      Enable(dialog, kTakeBack, selectedNew);
      Enable(dialog, kNewType, placedSelected);
      break;
    }
  }
  RefreshFrame(dialog);
}

void RedrawRows() {
  DialogMemory& m = Memory();
  if (m.terminals) RedrawListVisibleItems(m.terminals);
  if (m.strips) RedrawListVisibleItems(m.strips);
}

// ---- Row painting ----

struct RowLook {
  COLORREF back, text;
};
// Selection wins over focus. The dark blue bar is kept for a placed terminal in an enabled dialog;
// a selected empty position, or a row in a disabled dialog, gets a grey bar with white text
// instead.
RowLook TerminalRowLook(const DRAWITEMSTRUCT* item, bool placed, bool enabled) {
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  if (selected) return {placed && enabled ? RGB(0, 0, 0x7F) : RGB(0x7F, 0x7F, 0x7F), RGB(255, 255, 255)};
  if (focused) return {RGB(0x7F, 0x7F, 0x7F), RGB(0, 0, 0)};
  return {enabled ? GetSysColor(COLOR_WINDOW) : RGB(0xC0, 0xC0, 0xC0), placed ? RGB(0, 0, 0) : RGB(0x7F, 0x7F, 0x7F)};
}

// Fills with a plain colour through a brush that is created and deleted in the same call, so
// painting many rows does not pile up GDI handles. The leading colons at the inner call select the
// Windows function; without them the name would refer to this one.
void FillRect(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  ::FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// The column cells of a row, left to right by the descriptor's widths.
struct Columns {
  // Holds a reference to the descriptor, whose widths the painters refresh with
  // ReadListColumnWidths first. Cells worked out before that call would miss a column the user has
  // just resized.
  RECT row;
  const ListControlDesc& desc;
  // Adds up the widths to the left of the column. With widths 82, 62, 16 and 190, cell 3 starts
  // 160 pixels into the row and ends at 350. A column past the last one gives an empty rectangle
  // at the right end instead of reading beyond the widths.
  RECT Cell(int column) const {
    RECT r = row;
    for (int i = 0; i < column && i < desc.column_count; ++i) r.left += desc.current_widths[i];
    r.right = r.left + (column < desc.column_count ? desc.current_widths[column] : 0);
    return r;
  }
};

void DrawPlaceholder(const DRAWITEMSTRUCT* item) {
  FillRect(item->hDC, item->rcItem, RGB(0xC0, 0xC0, 0xC0));
  DrawCellText(item->hDC, item->rcItem, Text(20665, "Nincsenek sorkapcsok....").c_str(), RGB(255, 0, 0));
}

// The seven columns every terminal row starts with; false for an empty position (nothing more to
// draw).
bool DrawTerminalRowCommon(const DRAWITEMSTRUCT* item, const Columns& c, const TerminalStripBuffer& buffer, int place,
                           int strip, int position, bool enabled) {
  const TerminalConnectRecord& r = buffer.terminals[position];
  const bool placed = termrec::Placed(r);
  RowLook look = TerminalRowLook(item, placed, enabled);
  FillRect(item->hDC, item->rcItem, look.back);
  DrawTerminalPictureCell(item->hDC, c.Cell(0), Memory().pictures, buffer, position, !enabled);
  SetBkMode(item->hDC, TRANSPARENT);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  COLORREF designation = look.text;
  // A COLORREF keeps its bytes as blue, green, red from the high end, so 0xA42000 is a dark blue
  // (blue 0xA4, green 0x20, red 0) and 0xDC7800 a lighter one. On a selected row both kinds turn
  // orange, because blue would vanish on the dark blue bar.
  if (termrec::DesignationKind(r) == 16) designation = selected ? RGB(0xFF, 0xA4, 0) : 0xA42000;
  if (termrec::DesignationKind(r) == 1) designation = selected ? RGB(0xFF, 0xA4, 0) : 0xDC7800;
  DrawCellText(item->hDC, c.Cell(1), TerminalDesignationText(place, strip, position, r).c_str(), designation);
  // An empty position has its background, picture and designation drawn by now; the false tells
  // DrawTerminalRow to leave the remaining columns blank.
  if (!placed) return false;
  char text[256] = {0};
  COLORREF colour = look.text;
  // The call may replace the colour to mark the target. A selected row ignores that colour and
  // keeps its own text colour, so that the text stays readable on the bar.
  if (BuildTerminalTargetText(strip, position, text, RGB(255, 0, 0), 0xFF8000, &colour, 0, 0) && text[0])
    DrawCellText(item->hDC, c.Cell(3), text, selected ? look.text : colour);
  // Turns the type code into a strip list index. Code 5 is entry 3, whose list columns 1 to 3 go
  // into cells 4 to 6. A code below 2 gives a negative index and leads to the text for a missing
  // type.
  const int entry = termrec::TypeCode(r) - 2;
  if (entry >= 0 && entry < kStripTypeEntries) {
    for (int column = 1; column <= 3; ++column) {
      StripListColumnText(entry, column, 0, text, sizeof text);
      DrawCellText(item->hDC, c.Cell(column + 3), text, look.text);
    }
  } else {
    DrawCellText(item->hDC, c.Cell(5), "Nincs tipusa", look.text);
  }
  return true;
}

// Draws the rows of all three dialogs and of the sort box. It starts with the shared columns and
// then adds what the current kind plans for the position: source and target strip, changed number,
// or new type.
void DrawTerminalRow(const DRAWITEMSTRUCT* item) {
  DialogMemory& m = Memory();
  StripEditState& s = StripEdit();
  if (item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem)) return DrawPlaceholder(item);
  ListControlDesc& d = TerminalDesc(m.kind);
  ReadListColumnWidths(item, &d);
  const int p = static_cast<int>(item->itemID);
  const TerminalStripBuffer* b = CurrentBuffer();
  if (!b || p < 0 || p >= CurrentCount()) return;
  // In the sort box the highlighted rows are the set being moved, held in s.selected, and not the
  // row the list itself has selected. The list's structure is read-only here, so a copy with the
  // exchanged state bit is drawn.
  DRAWITEMSTRUCT shown = *item;
  if (m.sorting) {
    shown.itemState &= ~static_cast<UINT>(ODS_SELECTED);
    if (s.selected[p]) shown.itemState |= ODS_SELECTED;
    item = &shown;
  }
  const Columns c{item->rcItem, d};
  // A dialog is disabled while a modal box stands over it, so its rows turn grey. The sort box
  // draws through this same function with its owner disabled, and without the m.sorting test its
  // own rows would come out grey too.
  const bool enabled = m.sorting || IsWindowEnabled(m.dialog) != FALSE;
  if (!DrawTerminalRowCommon(item, c, *b, s.place, s.strip, p, enabled)) return;
  char text[96] = {0};
  const MountingPlaceRecord* place = CurrentPlace();
  switch (m.kind) {
    case kStripMoveEdit: {
      const StripMoveEntry& e = s.move->strips[s.strip];
      // The terminal that will take this position, from another strip or re-placed in this one.
      const int fromStrip = e.arrivingStrip[p] - 1, fromPosition = e.arrivingPosition[p] - 1;
      if (fromStrip >= 0 && fromStrip < kPlaceStrips && fromPosition >= 0 && fromPosition < kStripPositions) {
        // The conflict mark is kept with the terminal being moved, so it is looked up at the
        // source strip and source position, not at the row being drawn.
        const bool conflict = s.move->strips[fromStrip].conflict[fromPosition] != 0;
        // The number shown is the source strip's offset plus the position counted from 1: offset
        // 10 and position index 4 give 15.
        snprintf(text, sizeof text, "%c%s: %i.", '-', place ? place->rail_signs[fromStrip] : "",
                 (place ? place->strip_number_offsets[fromStrip] : 0) + fromPosition + 1);
        DrawCellText(item->hDC, c.Cell(11), text, conflict ? RGB(255, 0, 0) : GetTextColor(item->hDC));
      }
      if (!e.target[p]) return;
      const int t = e.target[p] - 1;
      const bool conflict = e.conflict[p] != 0;
      // A terminal in conflict whose new position is beyond the strip's range has no usable
      // number, so question marks are shown after the target strip's sign.
      if (conflict && e.newPosition[p] > kStripPositions - 1)
        snprintf(text, sizeof text, "%c%s:????", '-', place ? place->rail_signs[t] : "");
      else
        snprintf(text, sizeof text, "%c%s: %i.", '-', place ? place->rail_signs[t] : "",
                 (place ? place->strip_number_offsets[t] : 0) + e.newPosition[p]);
      DrawCellText(item->hDC, c.Cell(8), text, conflict ? RGB(255, 0, 0) : GetTextColor(item->hDC));
      break;
    }
    case kStripNumberEdit: {
      // The entry may be the spare one while sorting, but the sign and offset printed below come
      // from s.strip, the strip the copy was taken from.
      const StripNumberEntry& e = s.number->strips[NumberIndex()];
      const TerminalConnectRecord& r = b->terminals[p];
      const ProjectSettingsRecord* settings = common::Module().settings;
      const char first = settings && settings->level_first_letter >= 33 ? settings->level_first_letter : 'a';
      DrawCellText(item->hDC, c.Cell(7), TerminalFirstEndText(r, common::Pages().pageOffset, first).c_str(),
                   GetTextColor(item->hDC));
      DrawConnectionMarks(item->hDC, c.Cell(8).right - 2, item->rcItem, m.pictures, r);
      // An order of 0, or one equal to the row's own number, means nothing changed and leaves the
      // cell blank. At row index 2 an order of 3 shows nothing, an order of 5 with offset 10
      // prints 15, and a negative order marks a newly inserted empty position.
      if (e.order[p] == 0 || e.order[p] == p + 1) return;
      if (e.order[p] < 0) {
        DrawCellText(item->hDC, c.Cell(10), Text(20720, "\xdcres besz\xfar\xe1s....").c_str(), RGB(255, 0, 0));
        return;
      }
      snprintf(text, sizeof text, "%c%s: %i.", '-', place ? place->rail_signs[s.strip] : "",
               (place ? place->strip_number_offsets[s.strip] : 0) + e.order[p]);
      DrawCellText(item->hDC, c.Cell(10), text, GetTextColor(item->hDC));
      break;
    }
    default: {
      const StripTypeEntry& e = s.type->strips[s.strip];
      const int own = termrec::TypeCode(b->terminals[p]) - 2;
      int code = e.newType[p];
      // A type given to the single terminal wins over the replacement set for its whole type. With
      // own code 4, no type of its own planned and typeMap[2] holding 7, the row shows code 7,
      // which is strip list entry 5.
      if (code < 2 && own >= 0 && own < kStripTypeEntries && e.typeMap[own] >= 2) code = e.typeMap[own];
      if (code < 2) return;
      const COLORREF colour = (e.check[p] & kCheckConflicts) ? RGB(255, 0, 0) : GetTextColor(item->hDC);
      for (int column = 1; column <= 3; ++column) {
        StripListColumnText(code - 2, column, 0, text, sizeof text);
        DrawCellText(item->hDC, c.Cell(column + 7), text, colour);
      }
      break;
    }
  }
}

void DrawStripRow(const DRAWITEMSTRUCT* item, ListControlDesc& d, StripEditKind kind, int currentOfBox) {
  StripEditState& s = StripEdit();
  ReadListColumnWidths(item, &d);
  // currentOfBox is a row to be greyed as not eligible; the main dialogs pass -1, which matches no
  // row. The place's strip count bounds the index into the work tables and rail signs.
  const int strip = static_cast<int>(item->itemID);
  if (strip < 0 || strip >= kPlaceStrips) return;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  RowLook look{selected ? RGB(0, 0, 0x7F) : GetSysColor(COLOR_WINDOW), selected ? RGB(255, 255, 255) : RGB(0, 0, 0)};
  if (strip == currentOfBox) look = {RGB(0xC0, 0xC0, 0xC0), RGB(0x5C, 0x5C, 0x5C)};
  FillRect(item->hDC, item->rcItem, look.back);
  SetBkMode(item->hDC, TRANSPARENT);
  const Columns c{item->rcItem, d};
  char text[96];
  snprintf(text, sizeof text, "%-2i.%s", strip + 1, SearchText(180, true, "l\xe9" "c.......").c_str());
  DrawCellText(item->hDC, c.Cell(0), text, look.text);
  const MountingPlaceRecord* place = CurrentPlace();
  snprintf(text, sizeof text, "-%s", place ? place->rail_signs[strip] : "");
  DrawCellText(item->hDC, c.Cell(1), text, look.text);
  const std::string unit = SearchText(195, true, "db......");
  switch (kind) {
    case kStripMoveEdit: {
      const StripMoveEntry& e = s.move->strips[strip];
      const int now = e.buffer ? e.buffer->header.count : 0;
      // e.count is compared with what the planned buffer holds now. With 12 terminals before and
      // 15 now the text reads [12+3 ...]; if the strip has not grown, the earlier count stands
      // alone in round brackets.
      if (now > e.count) snprintf(text, sizeof text, "[%i+%i %s.]", e.count, now - e.count, unit.c_str());
      else if (e.count > 0) snprintf(text, sizeof text, "(%i %s.)", e.count, unit.c_str());
      else text[0] = 0;
      break;
    }
    case kStripNumberEdit: {
      const StripNumberEntry& e = s.number->strips[strip];
      if (e.count > 0) snprintf(text, sizeof text, "(%i %s.)", e.count, unit.c_str());
      else text[0] = 0;
      const int now = e.buffer ? e.buffer->header.count : 0;
      // Shows the net change after inserting or removing positions. The plus sign is added by hand
      // while a minus comes with the number: from 12 to 10 gives -2. A mere reordering keeps the
      // count and shows nothing here.
      if (e.orderChanged && now != e.count) {
        char change[48];
        snprintf(change, sizeof change, "(%s%i %s.)", now > e.count ? "+" : "", now - e.count, unit.c_str());
        DrawCellText(item->hDC, c.Cell(3), change, selected ? RGB(0xFF, 0xDC, 0xDC) : RGB(255, 0, 0));
      }
      break;
    }
    default: {
      const StripTypeEntry& e = s.type->strips[strip];
      const int now = e.buffer ? e.buffer->header.count : 0;
      if (now > 0) snprintf(text, sizeof text, " (%i %s.)", now, unit.c_str());
      else text[0] = 0;
      break;
    }
  }
  DrawCellText(item->hDC, c.Cell(2), text, look.text);
}

// ---- The common frame ----

void InitFrame(HWND dialog, StripEditKind kind) {
  // Shared start of the three dialogs, and its order matters: the kind is stored before
  // descriptors and work table are chosen by it, the lists exist before they are filled, and the
  // place is loaded before the lists ask for counts. The caller refreshes the buttons afterwards,
  // once its own controls are ready.
  DialogMemory& m = Memory();
  StripEditState& s = StripEdit();
  m.dialog = dialog;
  m.kind = kind;
  SetDlgSysMenu(dialog);
  ShowPlaceCaption(dialog, s.place);
  m.terminals = InitListControlColumns(dialog, Resources(), &TerminalDesc(kind), kUserListIni);
  m.strips = InitListControlColumns(dialog, Resources(), &StripDesc(kind), kUserListIni);
  LoadPlace();
  FillStripList();
  SelectCurrentStrip();
  // The tooltip set is static and still holds the state of the previous dialog, so it is cleared
  // before the first tooltip is added.
  memset(&m.tips, 0, sizeof m.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&m.tips, dialog, kOtherPlace, 4601, TOOLTIP_SOURCE_MODULE);
  SetDlgItemTextA(dialog, kWorkerProgress, "");
}

void CloseFrame(HWND dialog) {
  // Runs at WM_DESTROY, while the list windows still exist. The type entry list belongs to the
  // type change alone, hence the test. Clearing m.dialog ends the use of a window handle that is
  // about to become invalid.
  DialogMemory& m = Memory();
  DestroyToolTipWindow(&m.tips, dialog);
  CloseListControl(&m.terminals, &TerminalDesc(m.kind), kUserListIni);
  CloseListControl(&m.strips, &StripDesc(m.kind), kUserListIni);
  if (m.types) CloseListControl(&m.types, &Desc().typeEntries, kUserListIni);
  m.dialog = nullptr;
}

// Hands the plan of the current kind to its page worker. The caller must have the right place set
// on the page and in the plan state, and must reload the work table if the dialog stays open.
void ApplyPending(HWND dialog) {
  switch (Memory().kind) {
    case kStripMoveEdit: ApplyStripChangeToPages(dialog); break;
    case kStripNumberEdit: ApplyRenumberToPages(dialog); break;
    default: ApplyTypeChangeToPages(dialog); break;
  }
}

int HelpTopic(StripEditKind kind) { return kind == kStripMoveEdit ? 115 : kind == kStripNumberEdit ? 221 : 112; }

// OK: nothing pending closes; else the summary box decides.
void OnOk(HWND dialog) {
  // The answers of the summary box mean here: 7 goes back to the dialog with the plan kept, 2
  // closes the dialog and drops the plan, and OK applies it. ChooseOtherPlace reads 2 and 7
  // differently, so the two must not be merged.
  if (Pending() != 1) {
    EndDialog(dialog, 0);
    return;
  }
  const int answer = AskApplyStripChanges(dialog, Memory().kind);
  if (answer == 7) return;
  if (answer == 2) {
    EndDialog(dialog, 0);
    return;
  }
  ApplyPending(dialog);
  // The applied plan is spent. Reading the place again shows what the pages hold now, and the
  // dialog stays open on the same strip for further edits.
  LoadPlace();
  FillStripList();
  SelectCurrentStrip();
  RefreshButtons(dialog);
}

void OnStripSelect(HWND dialog, LPARAM item) {
  StripEditState& s = StripEdit();
  if (item < 0 || item >= kPlaceStrips) {
    MessageBeep(0);
    return;
  }
  // Choosing the current strip again changes nothing; going on would reset the terminal list and
  // lose the rows selected in it.
  if (item == s.strip) return;
  s.strip = static_cast<int>(item);
  SelectCurrentStrip();
  RefreshButtons(dialog);
}

void OnTerminalSelect(HWND dialog, LPARAM item) {
  // The placeholder row of a strip without terminals also ends here, because CurrentCount is then
  // 0 and every item is refused with a beep.
  if (item < 0 || item >= CurrentCount()) {
    MessageBeep(0);
    return;
  }
  StripEdit().row = static_cast<int>(item);
  RefreshButtons(dialog);
}

// 1616: another mounting place. Changes pending on the place go through the summary box first:
// 2 keeps the place (the page's place and panel and the plan state are put back), 1 applies them
// to the place they were made on, 7 drops them. Then the caption, the table and the lists come in
// for the new place.
void ChooseOtherPlace(HWND dialog) {
  StripEditState& s = StripEdit();
  sheet::LoadedPage& page = sheet::Loaded();
  // Taken before ChooseMountingPlace runs, because the choice is written straight into the page
  // and the plan state. Without these copies there would be no way back to the old place.
  const int keptPlace = page.currentPlaceNumber, keptPanel = page.currentPlacePanel;
  PlanStateRecord* plan = PlanState();
  PlanStateRecord keptPlan{};
  if (plan) memcpy(&keptPlan, plan, sizeof keptPlan);
  if (ChooseMountingPlace(dialog) != 1) return;
  // The plan state's place comes first, then the page's, and further down 1 serves when neither is
  // positive, so s.place is always a positive number.
  const int chosen = plan && plan->place_number > 0 ? plan->place_number : page.currentPlaceNumber;
  if (Pending() == 1) {
    const int answer = AskApplyStripChanges(dialog, Memory().kind);
    // The newly chosen place is saved as well: applying needs the old place put back for the
    // length of the workers' run, and the new one has to return afterwards. s.place still holds
    // the old number during that run, as it is set only further below.
    const int newPlace = page.currentPlaceNumber, newPanel = page.currentPlacePanel;
    PlanStateRecord newPlan{};
    if (plan) memcpy(&newPlan, plan, sizeof newPlan);
    const auto back = [&] {
      page.currentPlaceNumber = keptPlace;
      page.currentPlacePanel = keptPanel;
      if (plan) memcpy(plan, &keptPlan, sizeof keptPlan);
    };
    if (answer == 2) {
      back();
      return;
    }
    if (answer == 1) {
      // The workers run on the place the changes were made on.
      back();
      ApplyPending(dialog);
      page.currentPlaceNumber = newPlace;
      page.currentPlacePanel = newPanel;
      if (plan) memcpy(plan, &newPlan, sizeof newPlan);
    }
  }
  s.place = chosen > 0 ? chosen : 1;
  // Strip indexes belong to a place, so the new place starts at its first strip. This has to come
  // before SelectCurrentStrip, which reads the index.
  s.strip = 0;
  ShowPlaceCaption(dialog, s.place);
  LoadPlace();
  FillStripList();
  SelectCurrentStrip();
  RefreshButtons(dialog);
  SetDlgItemTextA(dialog, kWorkerProgress, "");
}

// The frame's share of a dialog's messages: TRUE when handled.
bool FrameMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  // The return value tells whether the message was dealt with here, while the result is what the
  // dialog procedure gives back to Windows. Cursor, activation, timer and destroy messages are
  // handled but leave the result FALSE, so the default processing of the dialog still takes place.
  DialogMemory& m = Memory();
  *result = FALSE;
  switch (message) {
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // The terminal list needs the picture's height in each dialog. The strip list gets it just
      // in the renumbering dialog and elsewhere keeps the height Windows proposes.
      if (mi && (mi->CtlID == static_cast<UINT>(kTerminalList) || (m.kind == kStripNumberEdit && mi->CtlID == static_cast<UINT>(kStripList))))
        mi->itemHeight = static_cast<UINT>(StripRowHeight());
      *result = TRUE;
      return true;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return true;
      if (item->CtlID == static_cast<UINT>(kTerminalList)) DrawTerminalRow(item);
      else if (item->CtlID == static_cast<UINT>(kStripList)) DrawStripRow(item, StripDesc(m.kind), m.kind, -1);
      *result = TRUE;
      return true;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: OnOk(dialog); *result = TRUE; return true;
        case IDCANCEL: EndDialog(dialog, 0); *result = TRUE; return true;
        case kOtherPlace: ChooseOtherPlace(dialog); *result = TRUE; return true;
        case kHelpButton: OpenLogicalHelp(dialog, HelpTopic(m.kind)); *result = TRUE; return true;
        default: return false;
      }
    case WM_HELP: OpenLogicalHelp(dialog, HelpTopic(m.kind)); *result = TRUE; return true;
    case WM_SYSCOMMAND:
      // Compares with the dialog's own system menu item, which puts the column widths back to the
      // saved ones. Moving, closing and other system commands fall through to Windows.
      if (wParam != kResetItem) return false;
      if (m.terminals) SetListControlColumnWidths(m.terminals, TerminalDesc(m.kind), TerminalDesc(m.kind).saved_widths);
      *result = TRUE;
      return true;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE: CallToolTipWindow(&m.tips, dialog, wParam, lParam); return true;
    case WM_TIMER: CallTimerToolTipWindow(&m.tips, dialog); return true;
    case WM_DESTROY: CloseFrame(dialog); return true;
    default: return false;
  }
}

// The list notifications shared by the three dialogs; the dialog's own keys and double click.
// 1 when a row drag of the terminal list was started.
int FrameNotify(HWND dialog, const NMHDR* n, ListDialogCallback onDelete, ListDialogCallback onInsert,
                ListDialogCallback onDoubleClick, int dragAllowed) {
  DialogMemory& m = Memory();
  if (!n) return 0;
  const int id = static_cast<int>(n->idFrom);
  int dragged = 0;
  if (id == kStripList) {
    ListControlNotify(dialog, id, n, &StripDesc(m.kind), OnStripSelect, nullptr, nullptr, nullptr, nullptr, 0);
  } else if (id == kTerminalList) {
    dragged = ListControlNotify(dialog, id, n, &TerminalDesc(m.kind), OnTerminalSelect, onDelete, onInsert, onDoubleClick,
                                nullptr, dragAllowed);
    // The buttons depend on the whole selection. This notification also comes when a row loses its
    // selection, a change that a handler for the newly selected row would not cover.
    if (n->code == LVN_ITEMCHANGED) RefreshButtons(dialog);
  }
  return dragged;
}

// ---- Strip change ----

void SendTerminals(HWND dialog, bool wholeStrip) {
  // Collects the placed terminals, asks for the target strip and records the targets. Nothing is
  // written to the pages yet: the plan is recalculated and shown, and OK applies it later. Empty
  // positions are left out, and a selection holding just those ends with a beep.
  DialogMemory& m = Memory();
  StripEditState& s = StripEdit();
  const TerminalStripBuffer* b = CurrentBuffer();
  const int count = CurrentCount();
  std::vector<int> rows;
  if (wholeStrip) {
    for (int p = 0; p < count; ++p)
      if (termrec::Placed(b->terminals[p])) rows.push_back(p);
    if (rows.empty()) return;
  } else {
    for (int r : SelectedRows(m.terminals))
      if (r < count && termrec::Placed(b->terminals[r])) rows.push_back(r);
    if (rows.empty()) {
      MessageBeep(0);
      return;
    }
  }
  m.wiresOffered = false;
  // One terminal with a wire is enough to make the move-with-wires switch available in the target
  // box.
  for (int p : rows) m.wiresOffered = m.wiresOffered || termrec::WireByte(b->terminals[p]) > 0;
  // The dialog memory outlives the box, so the answers of an earlier call are cleared before it
  // opens again.
  m.withWires = false;
  m.targetStrip = 0;
  if (DialogBoxParamA(Resources(), "SorkapocsLecCsere", dialog, TargetStripDlg, wholeStrip ? 0 : 1) != 1) return;
  SetMoveTargets(s.strip, rows, m.targetStrip, m.withWires);
  // Targets in one strip influence positions in others, so the whole plan is worked out again
  // before the rows are redrawn with their new numbers and conflicts.
  PlanStripMoves();
  RedrawRows();
  RefreshButtons(dialog);
}

void TakeBackSelected(HWND dialog) {
  std::vector<int> rows;
  const TerminalStripBuffer* b = CurrentBuffer();
  for (int r : SelectedRows(Memory().terminals))
    if (r < CurrentCount() && termrec::Placed(b->terminals[r])) rows.push_back(r);
  // A false result means that there was nothing to take back among the rows; the plan is then left
  // as it is and the user hears a beep.
  if (!ClearMoveTargets(StripEdit().strip, rows)) {
    MessageBeep(0);
    return;
  }
  PlanStripMoves();
  RedrawRows();
  RefreshButtons(dialog);
}

void TakeBackStrip(HWND dialog) {
  // Passes every possible position, also those past the current count, so no target of the strip
  // can remain. The result is not asked for, and a strip without targets causes no beep.
  std::vector<int> all(kStripPositions);
  for (int p = 0; p < kStripPositions; ++p) all[static_cast<size_t>(p)] = p;
  ClearMoveTargets(StripEdit().strip, all);
  PlanStripMoves();
  RedrawRows();
  RefreshButtons(dialog);
}

void OnMoveDelete(HWND dialog) { TakeBackSelected(dialog); }
void OnMoveInsert(HWND dialog) { SendTerminals(dialog, false); }

// ---- Renumbering ----

StripNumberEntry& CurrentNumberEntry() { return StripEdit().number->strips[StripEdit().strip]; }

// After an edit: the strip row redrawn, the terminal list reset and the remembered rows selected.
void AfterNumberEdit(HWND dialog) {
  DialogMemory& m = Memory();
  StripEditState& s = StripEdit();
  ListControlDesc& d = TerminalDesc(kStripNumberEdit);
  if (m.terminals) {
    // The rows to select again come from s.rows, which indexes the strip as it is after the edit.
    // The list is reset without a selection first, then the rows are selected one by one and the
    // first of them gets the focus and is scrolled into view.
    const int first = s.rowCount > 0 ? s.rows[0] : -1;
    ListControlResetItems(m.terminals, &d, CurrentCount(), -1);
    for (int i = 0; i < s.rowCount; ++i) ListView_SetItemState(m.terminals, s.rows[i], LVIS_SELECTED, LVIS_SELECTED);
    if (first >= 0) {
      d.current_item = first;
      ListView_SetItemState(m.terminals, first, LVIS_FOCUSED, LVIS_FOCUSED);
      ListControlShowSelected(m.terminals, &d);
    }
  }
  // DrawStripRow and the reload button read orderChanged, so it is worked out again before
  // anything is redrawn.
  RefreshNumberChanges(*s.number, s.strip);
  RedrawRows();
  RefreshButtons(dialog);
}

void InsertBefore(HWND dialog) {
  if (InsertEmptyBeforeRows(CurrentNumberEntry(), SelectedRows(Memory().terminals))) AfterNumberEdit(dialog);
}
void RemoveEmpty(HWND dialog) {
  // AfterNumberEdit selects the remembered rows again. They are forgotten here because their
  // indexes would point at other positions once rows have been removed.
  StripEdit().rowCount = 0;
  if (RemoveEmptyRows(CurrentNumberEntry(), SelectedRows(Memory().terminals))) AfterNumberEdit(dialog);
}
void NumberDoubleClick(HWND dialog) {
  StripEdit().rowCount = 0;
  if (InsertOrRemoveAtFirst(CurrentNumberEntry(), SelectedRows(Memory().terminals))) AfterNumberEdit(dialog);
}
// Rows are dragged while the plan may be written and the strip has more than one position; a
// drag set holding an empty position shows the refusing cursor all the way.
int NumberDragAllowed() {
  // Without a host record dragging is refused, the same as for a plan that cannot be written.
  const ApplDllVezMu* host = common::Module().host;
  return host && host->plan_writable != 0 && CurrentCount() > 1 ? 1 : 0;
}
// Chooses the cursors for a drag that is about to start. A single empty position in the selection
// is enough to make the cursor refuse over the list as well, not just outside it.
void PrepareNumberDrag() {
  const StripNumberEntry& e = CurrentNumberEntry();
  bool empty = false;
  for (int row : SelectedRows(Memory().terminals))
    if (row < CurrentCount() && !termrec::Placed(e.buffer->terminals[row])) empty = true;
  LoadDropCursors();
  SetListDragCursors(empty ? RefuseCursor() : AcceptCursor(), RefuseCursor(), RefuseCursor());
}
// A drop outside the list removes the selected empty positions; a drop on a row moves the drag
// set there.
void EndNumberDrag(HWND dialog) {
  DialogMemory& m = Memory();
  // Cleared before anything else, so that mouse messages arriving during the edits below are no
  // longer taken as part of the drag.
  m.dragging = false;
  const int target = ListControlDragEnd();
  if (target < 0) {
    RemoveEmpty(dialog);
    return;
  }
  RefreshButtons(dialog);
  StripNumberEntry& e = CurrentNumberEntry();
  // The rows are collected into the drag set after the drop and then moved to the target as one
  // group. A result of 0 from MoveNumberRows is the case with something to show; otherwise the
  // list stays as it is.
  const int first = CollectDragRows(e, SelectedRows(m.terminals));
  if (MoveNumberRows(e, target, first) == 0) AfterNumberEdit(dialog);
}
void InsertRun(HWND dialog) {
  DialogMemory& m = Memory();
  if (DialogBoxParamA(Resources(), "Empty_Insert_Box", dialog, EmptyInsertDlg, 0) != 1) return;
  if (InsertEmptyRun(CurrentNumberEntry(), SelectedRows(m.terminals), m.insertCount)) AfterNumberEdit(dialog);
}

// ---- The sort box ----

ListControlDesc& SortDesc() {
  static const int32_t widths[] = {82, 62, 16, 190, 94, 92, 77, 77, 22, 84, 86};
  // Same columns as the renumbering list, because DrawTerminalRow paints both with the same cell
  // indexes, but under a name of its own, so the widths of the two lists are told apart.
  static ListControlDesc d = common::fieldgroups::MakeFieldListDescriptor("TermMoveSort", 11, 20701, kTerminalList, widths);
  return d;
}

// An entry's planned state copied into another entry, each keeping its own buffer.
void CopyNumberEntry(StripNumberEntry& to, const StripNumberEntry& from) {
  // The block copy would also overwrite the buffer pointers, leaving two entries that share one
  // buffer and one that has lost its own. The target's pointers are therefore put aside and put
  // back, and the contents are then copied from buffer to buffer. If either side has no buffer,
  // just the plan fields are taken over.
  TerminalStripBuffer* buffer = to.buffer;
  void* memory = to.memory;
  memcpy(&to, &from, sizeof to);
  to.buffer = buffer;
  to.memory = memory;
  if (buffer && from.buffer) memcpy(buffer, from.buffer, sizeof *buffer);
}

void SortListSelect(HWND dialog, LPARAM item) {
  StripNumberEntry& e = StripEdit().number->strips[kSortEntry];
  const int count = std::clamp<int>(e.buffer->header.count, 0, kStripPositions);
  if (item < 0 || item >= count) {
    MessageBeep(0);
    return;
  }
  // In the sort box a click on a row moves the remembered rows there; there is no dragging. A
  // click on the first row of the set changes nothing. After a successful move the set is
  // collected again at its new place, so that the next click moves the same terminals on.
  const int first = StripEdit().rowCount > 0 ? StripEdit().rows[0] : -1;
  if (item == first) return;
  if (MoveNumberRows(e, static_cast<int>(item), first) == 0) {
    std::vector<int> rows(StripEdit().rows, StripEdit().rows + StripEdit().rowCount);
    CollectDragRows(e, rows);
  }
  if (HWND list = GetDlgItem(dialog, kTerminalList)) RedrawListVisibleItems(list);
}

// Shows and edits the spare renumbering entry alone. The procedure just reports 1 or 0; taking the
// result over is up to SortStripRecordsCommand, so Cancel needs no undo.
INT_PTR CALLBACK TerminalStripSortDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogMemory& m = Memory();
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgSysMenu(dialog);
      m.sortList = InitListControlColumns(dialog, Resources(), &SortDesc(), kUserListIni);
      const StripNumberEntry& e = StripEdit().number->strips[kSortEntry];
      // No row is selected in the list itself, since the set being moved is marked through
      // s.selected when the rows are drawn.
      if (m.sortList) ListControlResetItems(m.sortList, &SortDesc(), e.buffer->header.count, -1);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (mi) mi->itemHeight = static_cast<UINT>(StripRowHeight());
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kTerminalList)) {
        DrawTerminalRow(item);
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kTerminalList)
        ListControlNotify(dialog, kTerminalList, n, &SortDesc(), SortListSelect, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kHelpButton: OpenLogicalHelp(dialog, 222); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: OpenLogicalHelp(dialog, 222); return TRUE;
    case WM_SYSCOMMAND:
      if (wParam != kResetItem) return FALSE;
      if (m.sortList) SetListControlColumnWidths(m.sortList, SortDesc(), SortDesc().saved_widths);
      return TRUE;
    case WM_DESTROY: CloseListControl(&m.sortList, &SortDesc(), kUserListIni); return FALSE;
    default: return FALSE;
  }
}

// The sort box on a copy of the current strip: on OK the copy replaces the strip's plan.
void SortStripRecordsCommand(HWND dialog) {
  DialogMemory& m = Memory();
  StripEditState& s = StripEdit();
  StripNumberEntry& current = s.number->strips[s.strip];
  StripNumberEntry& spare = s.number->strips[kSortEntry];
  // The copy comes first, as the rows to be moved are then collected in the spare entry and not in
  // the strip's own.
  CopyNumberEntry(spare, current);
  CollectDragRows(spare, SelectedRows(m.terminals));
  // While this is set, NumberIndex and with it CurrentBuffer and CurrentCount point at the spare
  // entry. It has to be cleared before AfterNumberEdit, which must count and redraw the real
  // strip.
  m.sorting = true;
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsLecSortBox", dialog, TerminalStripSortDlg, 0);
  m.sorting = false;
  if (m.terminals) SetFocus(m.terminals);
  if (answer != 1) return;
  CopyNumberEntry(current, spare);
  AfterNumberEdit(dialog);
}

// ---- Type change ----

StripTypeEntry& CurrentTypeEntry() { return StripEdit().type->strips[StripEdit().strip]; }

void AfterTypeEdit(HWND dialog) {
  // The check renews the conflict marks that DrawTerminalRow turns into red text, so it has to run
  // before the rows are redrawn.
  CheckStripTypes(StripEdit().strip);
  RedrawRows();
  if (Memory().types) RedrawListVisibleItems(Memory().types);
  RefreshButtons(dialog);
}


// The type choice box; a strip list edited from it shows again in the type entry list.
INT_PTR RunTypeChoice(HWND dialog) {
  DialogMemory& m = Memory();
  m.stripListChanged = false;
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsTypeMod", dialog, TypeChoiceDlg, 0);
  // The list is refilled whatever the answer was: cancelling the choice does not undo an edit of
  // the strip list made from within the box.
  if (m.stripListChanged && m.types) {
    FillTerminalStripListView(m.types, &Desc().typeEntries, 2);
    ListControlShowSelected(m.types, &Desc().typeEntries);
  }
  return answer;
}

void ChooseNewType(HWND dialog) {
  DialogMemory& m = Memory();
  std::vector<int> rows;
  const TerminalStripBuffer* b = CurrentBuffer();
  for (int r : SelectedRows(m.terminals))
    if (r < CurrentCount() && termrec::Placed(b->terminals[r])) rows.push_back(r);
  if (rows.empty()) {
    MessageBeep(0);
    return;
  }
  // The box writes its pick into m.typeEntry, which is also the current row of the type entry
  // list. It is preset with the current terminal's own type, read back after OK as a code (entry 3
  // becomes code 5), and then restored, or the buttons for type replacement would refer to the
  // wrong entry.
  const int kept = m.typeEntry;
  const int row = StripEdit().row;
  if (row >= 0 && row < CurrentCount() && termrec::Placed(b->terminals[row]) && termrec::TypeCode(b->terminals[row]) >= 2)
    m.typeEntry = termrec::TypeCode(b->terminals[row]) - 2;
  if (RunTypeChoice(dialog) == 1) SetNewTypeOfRows(StripEdit().strip, rows, m.typeEntry + 2);
  m.typeEntry = kept;
  AfterTypeEdit(dialog);
}

void ChooseTypeMap(HWND dialog) {
  DialogMemory& m = Memory();
  // The kept entry is the type to be replaced and the box's pick is its replacement, so both are
  // needed at the same time. A type that does not occur in the strip is refused with a beep.
  const int kept = m.typeEntry;
  if (kept < 0 || kept >= kStripTypeEntries || !CurrentTypeEntry().present[kept]) {
    MessageBeep(0);
    return;
  }
  if (RunTypeChoice(dialog) == 1) SetTypeMap(StripEdit().strip, kept, m.typeEntry + 2);
  m.typeEntry = kept;
  AfterTypeEdit(dialog);
}

void TakeBackTypes(HWND dialog, bool all) {
  StripTypeEntry& e = CurrentTypeEntry();
  if (all) {
    // Clears the single types of all positions; the replacements in typeMap stay and show again in
    // the rows they apply to.
    memset(e.newType, 0, sizeof e.newType);
  } else {
    bool any = false;
    const TerminalStripBuffer* b = CurrentBuffer();
    for (int r : SelectedRows(Memory().terminals))
      if (r < CurrentCount() && termrec::Placed(b->terminals[r])) {
        // Looked at before the entry is cleared. If none of the selected terminals had a new type,
        // the command ends with a beep and without a new check.
        any = any || e.newType[r] >= 2;
        e.newType[r] = 0;
        e.check[r] |= kCheckRedraw;
      }
    if (!any) {
      MessageBeep(0);
      return;
    }
  }
  AfterTypeEdit(dialog);
}

void TakeBackMaps(HWND dialog, bool all) {
  StripTypeEntry& e = CurrentTypeEntry();
  const int entry = Memory().typeEntry;
  if (all) {
    // A stored 0 means no replacement. Types given to single terminals are not touched by this.
    memset(e.typeMap, 0, sizeof e.typeMap);
  } else {
    if (entry < 0 || entry >= kStripTypeEntries || e.typeMap[entry] < 2) {
      MessageBeep(0);
      return;
    }
    e.typeMap[entry] = 0;
  }
  AfterTypeEdit(dialog);
}

void OnTypeDelete(HWND dialog) { TakeBackTypes(dialog, false); }
void OnTypeInsert(HWND dialog) { ChooseNewType(dialog); }
void OnTypeEntrySelect(HWND dialog, LPARAM item) {
  // The list is shown in a sorted order, so a row number has to be translated into the strip list
  // entry before it is stored. Rows without an entry give -1 and a beep.
  const int entry = item >= 0 && item < kTerminalStrips ? StripEntryAt(static_cast<int>(item)) : -1;
  if (entry < 0 || entry >= kStripTypeEntries) {
    MessageBeep(0);
    return;
  }
  Memory().typeEntry = entry;
  RefreshButtons(dialog);
}
void OnTypeEntryDelete(HWND dialog) { TakeBackMaps(dialog, false); }
void OnTypeEntryInsert(HWND dialog) { ChooseTypeMap(dialog); }

// ---- The summary box ----

struct SummaryMemory {
  // Carries the counts from AskApplyStripChanges into the box procedure, which gets no parameter
  // of its own. The font lives as long as the box: it is made at WM_INITDIALOG and deleted at
  // WM_DESTROY.
  StripEditKind kind = kStripMoveEdit;
  StripChangeCounts counts;
  HFONT font = nullptr;
};
SummaryMemory& Summary() {
  static SummaryMemory memory;
  return memory;
}

}  // namespace

// ---- Public ----

HBITMAP StripRowPictures() { return Memory().pictures; }
int StripRowHeight() { return Memory().pictureHeight > 0 ? Memory().pictureHeight : 16; }

void ShowPlaceCaption(HWND dialog, int place) {
  char text[128] = {0};
  MakePlacePanelName(1, place, 0, text);
  SetDlgItemTextA(dialog, kCaption, text);
}

// Builds the sign of the strip and the terminal's number or own designation. With rail sign X1,
// offset 10 and position index 4 the text is -X1:15, and two levels with default settings make it
// -X1:15/ab. An unknown place or a strip out of range gives an empty sign and offset 0 instead of
// failing.
std::string TerminalDesignationText(int place, int strip, int position, const TerminalConnectRecord& record) {
  const MountingPlaceRecord* p = sheet::PlaceRecordOfNumber(place);
  const char* name = p && strip >= 0 && strip < kMountingPlaceRails ? p->rail_signs[strip] : "";
  const int offset = p && strip >= 0 && strip < kMountingPlaceRails ? p->strip_number_offsets[strip] : 0;
  char text[96];
  if (termrec::DesignationKind(record) < 1) {
    snprintf(text, sizeof text, "%c%.16s:%i", '-', name, offset + position + 1);
  } else {
    // Holds one byte more than the five copied and starts as zeros, so the text is terminated even
    // when all five are used.
    char sign[6] = {0};
    memcpy(sign, termrec::Bytes(record) + 58, 5);
    snprintf(text, sizeof text, "%c%.16s:%s", '-', name, sign);
  }
  std::string out = text;
  const int levels = termrec::LevelCount(record);
  if (levels > 1) {
    const ProjectSettingsRecord* s = Settings();
    const char separator = s && s->separator_sign >= 33 ? s->separator_sign : '/';
    const char first = s && s->level_first_letter >= 33 ? s->level_first_letter : 'a';
    out += separator;
    for (int l = 0; l < levels && l < kTerminalConnections; ++l) out += static_cast<char>(first + l);
  }
  return out;
}

INT_PTR CALLBACK StripChangeDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = FALSE;
  switch (message) {
    case WM_INITDIALOG:
      InitFrame(dialog, kStripMoveEdit);
      SetToolTipWindow(&Memory().tips, dialog, kOtherPlace, 4601, TOOLTIP_SOURCE_MODULE);
      RefreshButtons(dialog);
      return TRUE;
    case WM_NOTIFY:
      // Insert and double click both send the selected terminals, and Delete takes them back, as
      // the buttons do.
      FrameNotify(dialog, reinterpret_cast<const NMHDR*>(lParam), OnMoveDelete, OnMoveInsert, OnMoveInsert, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSend: SendTerminals(dialog, false); return TRUE;
        case kSendStrip: SendTerminals(dialog, true); return TRUE;
        case kTakeBack: TakeBackSelected(dialog); return TRUE;
        case kTakeBackStrip: TakeBackStrip(dialog); return TRUE;
        default: break;
      }
      break;
    default: break;
  }
  FrameMessage(dialog, message, wParam, lParam, &result);
  return result;
}

INT_PTR CALLBACK RenumberDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = FALSE;
  switch (message) {
    case WM_INITDIALOG:
      InitFrame(dialog, kStripNumberEdit);
      RefreshButtons(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      // The cursors must be in place before FrameNotify, which is where the list helper starts the
      // drag on this same notification.
      if (n && n->code == LVN_BEGINDRAG && static_cast<int>(n->idFrom) == kTerminalList) PrepareNumberDrag();
      if (FrameNotify(dialog, n, RemoveEmpty, InsertBefore, NumberDoubleClick, NumberDragAllowed()))
        Memory().dragging = true;
      return TRUE;
    }
    case WM_MOUSEMOVE:
      // The mouse messages reach the dialog during a drag and return FALSE, so that Windows also
      // processes them as usual.
      if (Memory().dragging) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (Memory().dragging) EndNumberDrag(dialog);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kInsertBefore: InsertBefore(dialog); return TRUE;
        case kInsertRun: InsertRun(dialog); return TRUE;
        case kRemoveEmpty: RemoveEmpty(dialog); return TRUE;
        case kReload:
          // Drops the planned order of this one strip. The remembered rows belong to the dropped
          // plan, so they are forgotten before the list is reset.
          ReloadNumberWorkStrip(StripEdit().strip);
          StripEdit().rowCount = 0;
          AfterNumberEdit(dialog);
          return TRUE;
        case kSort: SortStripRecordsCommand(dialog); return TRUE;
        default: break;
      }
      break;
    default: break;
  }
  FrameMessage(dialog, message, wParam, lParam, &result);
  return result;
}

// A row of the type entry list: the entry's function, maker, type, part code and symbols; when
// the strip has the entry its replacement, else the notice that it has none.
void DrawTypeEntryRow(const DRAWITEMSTRUCT* item) {
  DialogMemory& m = Memory();
  ListControlDesc& d = Desc().typeEntries;
  ReadListColumnWidths(item, &d);
  const int position = static_cast<int>(item->itemID);
  const int entry = position >= 0 && position < kTerminalStrips ? StripEntryAt(position) : -1;
  // The placeholder, a row without an entry and a missing work table go to the painter of the
  // general strip list, because the code below needs a valid index into the strip's type tables.
  if (item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem) || entry < 0 || entry >= kStripTypeEntries ||
      !StripEdit().type) {
    DrawTerminalStripListItem(item, m.types, &d, 1);
    return;
  }
  const StripTypeEntry& e = CurrentTypeEntry();
  const bool present = e.present[entry] != 0;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  COLORREF back = present ? GetSysColor(COLOR_WINDOW) : RGB(0xC0, 0xC0, 0xC0), text = RGB(0, 0, 0);
  if (selected) {
    back = present ? RGB(0, 0, 0x7F) : RGB(0x7F, 0x7F, 0x7F);
    text = present ? RGB(255, 255, 255) : RGB(0, 0, 0);
  } else if (focused) {
    back = RGB(0x7F, 0x7F, 0x7F);
  }
  FillRect(item->hDC, item->rcItem, back);
  SetBkMode(item->hDC, TRANSPARENT);
  const Columns c{item->rcItem, d};
  char cell[96] = {0};
  for (int column = 0; column < 4; ++column) {
    StripListColumnText(entry, column, 0, cell, sizeof cell);
    DrawCellText(item->hDC, c.Cell(column), cell, text);
  }
  for (int which = 0; which < 2; ++which) {
    SymbolStyleData style{};
    if (!StripSymbolStyle(entry, which, &style)) continue;
    RECT at = c.Cell(4 + which);
    DrawSymbolSample(item->hDC, &at, &style, 1);
  }
  // The notice runs from cell 6 to the end of the row, over the columns that would otherwise show
  // the replacement. On a selected row it gives up its red for the bar's text colour.
  if (!present) {
    RECT rest = c.Cell(6);
    rest.right = item->rcItem.right;
    DrawCellText(item->hDC, rest, Text(20669, "A l\xe9" "cen nincs ez a t\xedpus!!!....").c_str(),
                 selected ? text : RGB(255, 0, 0));
    return;
  }
  // Turns the replacement code back into an entry: code 6 is entry 4. Its columns 0 to 3 go into
  // cells 7 to 10, beside the original's in cells 0 to 3.
  const int replacement = e.typeMap[entry];
  if (replacement < 2 || replacement - 2 >= kStripTypeEntries) return;
  for (int column = 0; column < 4; ++column) {
    StripListColumnText(replacement - 2, column, 0, cell, sizeof cell);
    DrawCellText(item->hDC, c.Cell(7 + column), cell, text);
  }
}

INT_PTR CALLBACK TypeChangeDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogMemory& m = Memory();
  INT_PTR result = FALSE;
  switch (message) {
    case WM_INITDIALOG: {
      InitFrame(dialog, kStripTypeEdit);
      // StripEntryAt and the list filling work by this order, so it is rebuilt before the list is
      // made and the first entry is looked up.
      RebuildTerminalStripOrder();
      m.types = InitListControlColumns(dialog, Resources(), &Desc().typeEntries, kUserListIni);
      if (m.types) {
        FillTerminalStripListView(m.types, &Desc().typeEntries, 2);
        ListControlShowSelected(m.types, &Desc().typeEntries);
      }
      m.typeEntry = StripEntryAt(0);
      SetToolTipWindow(&m.tips, dialog, kNewType, 4643, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&m.tips, dialog, kTypeMap, 4644, TOOLTIP_SOURCE_MODULE);
      CheckStripTypes(StripEdit().strip);
      RefreshButtons(dialog);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kTypeList) {
        ListControlNotify(dialog, kTypeList, n, &Desc().typeEntries, OnTypeEntrySelect, OnTypeEntryDelete, OnTypeEntryInsert,
                          OnTypeEntryInsert, nullptr, 0);
        return TRUE;
      }
      FrameNotify(dialog, n, OnTypeDelete, OnTypeInsert, OnTypeInsert, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Caught before FrameMessage, which knows the terminal and strip lists but not this one.
      if (item && item->CtlID == static_cast<UINT>(kTypeList)) {
        DrawTypeEntryRow(item);
        return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kNewType: ChooseNewType(dialog); return TRUE;
        case kTakeBack: TakeBackTypes(dialog, false); return TRUE;
        case kTakeBackStrip: TakeBackTypes(dialog, true); return TRUE;
        case kTypeMap: ChooseTypeMap(dialog); return TRUE;
        case kTypeMapBack: TakeBackMaps(dialog, false); return TRUE;
        case kTypeMapsBack: TakeBackMaps(dialog, true); return TRUE;
        default: break;
      }
      break;
    default: break;
  }
  FrameMessage(dialog, message, wParam, lParam, &result);
  return result;
}

// The target strip box: a strip other than the current one, and the move-with-wires switch.
INT_PTR CALLBACK TargetStripDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogMemory& m = Memory();
  static HWND list = nullptr;
  switch (message) {
    case WM_INITDIALOG: {
      list = InitListControlColumns(dialog, Resources(), &Desc().targetStrips, kUserListIni);
      if (list) ListControlResetItems(list, &Desc().targetStrips, kPlaceStrips, StripEdit().strip);
      Enable(dialog, kWithWires, m.wiresOffered);
      CheckDlgButton(dialog, kWithWires, BST_UNCHECKED);
      // OK stays grey until a strip other than the current one is picked; the list handler below
      // switches it with each pick.
      Enable(dialog, IDOK, false);
      if (lParam == 1) CenterWindowOverWindow(GetParent(dialog), dialog, FALSE);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kStripList)
        ListControlNotify(
            dialog, kStripList, n, &Desc().targetStrips,
            [](HWND d, LPARAM item) {
              if (item < 0 || item >= kPlaceStrips) {
                MessageBeep(0);
                return;
              }
              Memory().targetStrip = static_cast<int>(item) + 1;
              Enable(d, IDOK, item != StripEdit().strip);
            },
            nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (mi) mi->itemHeight = static_cast<UINT>(StripRowHeight());
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kStripList))
        DrawStripRow(item, Desc().targetStrips, kStripMoveEdit, StripEdit().strip);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          m.withWires = IsDlgButtonChecked(dialog, kWithWires) == BST_CHECKED;
          // A pick equal to the current strip is turned back into 0, the value for no target.
          if (m.targetStrip == StripEdit().strip + 1) m.targetStrip = 0;
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kHelpButton: OpenLogicalHelp(dialog, 116); return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY: CloseListControl(&list, &Desc().targetStrips, kUserListIni); return FALSE;
    default: return FALSE;
  }
}

// "Empty_Insert_Box": how many empty positions, up to the room of the strip.
INT_PTR CALLBACK EmptyInsertDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  DialogMemory& m = Memory();
  // Worked out anew for each message. With room 0 the buttons for fixed amounts are all grey and a
  // typed count is brought to 0 or refused by the questions.
  const int room = kStripPositions - CurrentCount();
  const std::string unit = SearchText(195, true, "db......");
  // Writes the count with its unit and greys the step buttons at the ends: no step up at the
  // room's limit and none down at 1.
  auto show = [&](int value) {
    char text[40];
    snprintf(text, sizeof text, "%i %s", value, unit.c_str());
    SetDlgItemTextA(dialog, 32110, text);
    Enable(dialog, 32210, value < room);
    Enable(dialog, 32310, value > 1);
  };
  auto typed = [&]() {
    char text[40] = {0};
    GetDlgItemTextA(dialog, 32110, text, sizeof text);
    // atoi stops at the first character that is not a digit, so the unit after the number does no
    // harm: a field reading 15 and the unit gives 15. Text without a leading number gives 0, which
    // is then treated as too small.
    return atoi(text);
  };
  auto clamp = [&](int value) {
    if (value < 1) {
      MessageBeep(0);
      return 1;
    }
    if (value > room) {
      MessageBeep(0);
      return room;
    }
    return value;
  };
  switch (message) {
    case WM_INITDIALOG: {
      CenterWindowOverWindow(GetParent(dialog), dialog, TRUE);
      for (int n = 5; n <= 100 && n <= room; n += 5) {
        char text[40];
        snprintf(text, sizeof text, "%i %s", n, unit.c_str());
        SendDlgItemMessageA(dialog, 32110, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
      }
      // The six buttons stand for 5, 10, 15, 20, 25 and 30. With room for 12 positions the first
      // two stay enabled.
      for (int i = 0; i < 6; ++i) Enable(dialog, 32101 + i, 5 * (i + 1) <= room);
      // The upper bound is kept at 1 or more because std::clamp requires that its limits are not
      // reversed, which a full strip with room 0 would cause.
      show(std::clamp(m.insertCount, 1, std::max(1, room)));
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= 32101 && id <= 32106) {
        // The amount follows from the control number: 32103 gives 5 * 3 = 15. A value above the
        // room is cut down to the room with a beep.
        show(clamp(5 * (id - 32100)));
        return TRUE;
      }
      switch (id) {
        case 32110:
          // Leaving the field corrects the count once the focus has gone on: OK and Cancel judge
          // the typed count themselves.
          if (HIWORD(wParam) == CBN_KILLFOCUS) PostMessageA(dialog, kLeftCountField, 0, 0);
          return TRUE;
        case 32210: show(clamp(typed() + 1)); return TRUE;
        case 32310: show(clamp(typed() - 1)); return TRUE;
        case IDOK: {
          int n = typed();
          if (n < 1) {
            if (StrovanBoxQuestion(dialog, Resources(), 652, "", 16, 1) == IDCANCEL) EndDialog(dialog, 0);
            return TRUE;
          }
          // Too large a count is not cut silently. Yes goes on with the room that is left, Cancel
          // closes the box, and another answer returns to the field.
          if (n > room) {
            char text[16];
            snprintf(text, sizeof text, "%i", room);
            const int answer = StrovanBoxQuestion(dialog, Resources(), 653, text, 16, 3);
            if (answer == IDCANCEL) EndDialog(dialog, 0);
            if (answer != IDYES) return TRUE;
            n = room;
          }
          m.insertCount = n;
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kHelpButton: OpenLogicalHelp(dialog, 223); return TRUE;
        default: return FALSE;
      }
    }
    case kLeftCountField: {
      // If the focus went to OK or Cancel the count is left as typed. Otherwise it would be
      // corrected before the button acts, and the questions asked at OK would never see the wrong
      // number.
      HWND next = GetFocus();
      if (!(next && (next == GetDlgItem(dialog, IDOK) || next == GetDlgItem(dialog, IDCANCEL)))) show(clamp(typed()));
      return TRUE;
    }
    case WM_HELP: OpenLogicalHelp(dialog, 223); return TRUE;
    default: return FALSE;
  }
}

// The type choice box: a used entry of the strip list becomes the current type entry.
INT_PTR CALLBACK TypeChoiceDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static HWND list = nullptr;
  static ListControlDesc& desc = *StripListDesc(kStripListChoice);
  static ToolTipSet tips{};
  switch (message) {
    case WM_INITDIALOG:
      memset(&tips, 0, sizeof tips);
      SetModulRc(Resources());
      SetToolTipWindow(&tips, dialog, kOtherPlace, 4612, TOOLTIP_SOURCE_MODULE);
      RebuildTerminalStripOrder();
      list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
      if (list) {
        FillTerminalStripListView(list, &desc, 2);
        ListControlShowSelected(list, &desc);
      }
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kTerminalList)
        ListControlNotify(
            dialog, kTerminalList, n, &desc,
            [](HWND, LPARAM item) {
              const int entry = item >= 0 && item < kTerminalStrips ? StripEntryAt(static_cast<int>(item)) : -1;
              if (entry < 0 || entry >= kStripTypeEntries) MessageBeep(0);
              else Memory().typeEntry = entry;
            },
            nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kTerminalList)) DrawTerminalStripListItem(item, list, &desc, 1);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kOtherPlace:
          // The strip list editor starts from the entry picked here. If it reports a change, this
          // list is refilled right away and the flag makes RunTypeChoice refill the list of the
          // dialog behind.
          TerminalList().currentEntry = Memory().typeEntry;
          if (TerminalListModifyCommand(dialog, 1) == 1) {
            Memory().stripListChanged = true;
            FillTerminalStripListView(list, &desc, 2);
            ListControlShowSelected(list, &desc);
          }
          return TRUE;
        case kHelpButton: OpenLogicalHelp(dialog, 113); return TRUE;
        default: return FALSE;
      }
    case WM_TIMER: CallTimerToolTipWindow(&tips, dialog); return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&tips, dialog);
      CloseListControl(&list, &desc, kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

namespace {
// The line ids of the three detail counts and the count text of the third, per dialog.
const int* SummaryLineIds(StripEditKind kind) {
  static const int kMove[4] = {618, 619, 620, 625}, kType[4] = {634, 635, 636, 637}, kNone[4] = {0, 0, 0, 0};
  return kind == kStripMoveEdit ? kMove : kind == kStripTypeEdit ? kType : kNone;
}
}  // namespace

// Turns the counts into coloured lines. With details 2, 0 and 1, three problems and four good
// changes, there are nine lines: the heading, two lines for each of the two kinds found, the
// total, the good count, the question and the note that the faulty ones are left out. The kinds
// are numbered as shown, so a zero leaves no gap.
std::vector<SummaryLine> StripChangeSummaryLines(const StripChangeCounts& c, const int lineIds[4]) {
  constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
  std::vector<SummaryLine> lines;
  char line[256];
  if (c.problems > 0) {
    lines.push_back({SearchText(c.problems == 1 ? 616 : 617, false, "Hib\xe1s m\xf3" "dos\xedt\xe1sok:"), kRed, 0});
    int items = 0;
    for (int i = 0; i < 3; ++i) {
      if (c.detail[i] <= 0) continue;
      const int countText = i == 0 ? 623 : i == 1 ? 624 : lineIds[3];
      snprintf(line, sizeof line, "%i.-%s", ++items, SearchText(lineIds[i], false, "").c_str());
      lines.push_back({line, kRed, 0});
      snprintf(line, sizeof line, "%s %i", SearchText(countText, false, "darab:").c_str(), c.detail[i]);
      lines.push_back({line, kRed, 0});
    }
    // With just one kind of problem the total would repeat the count above it.
    if (items > 1) {
      snprintf(line, sizeof line, "%s %i", SearchText(626, false, "Hib\xe1s \xf6sszesen:").c_str(), c.problems);
      lines.push_back({line, kRed, 0});
    }
  }
  if (c.good > 0) {
    snprintf(line, sizeof line, "%s %i", SearchText(20667, false, "V\xe9grehajthat\xf3 m\xf3" "dos\xedt\xe1sok:").c_str(), c.good);
    lines.push_back({line, kBlue, 0});
    lines.push_back({SearchText(20666, false, "V\xe9grehajtja a m\xf3" "dos\xedt\xe1sokat?"), kBlue, 1});
    if (c.problems > 0) lines.push_back({SearchText(628, false, "A hib\xe1s m\xf3" "dos\xedt\xe1sok elmaradnak."), kBlue, 0});
  } else {
    lines.push_back({SearchText(c.problems == 1 ? 621 : 622, false, "A m\xf3" "dos\xedt\xe1s nem hajthat\xf3 v\xe9gre!"), kRed, 2});
  }
  return lines;
}

// Serves two passes over the same lines: the measuring pass draws nothing and returns the height
// for the box layout, and the painting pass draws them. Sharing the line height and the loop keeps
// the layout and the drawing in step. OK is greyed when there is no change that can be carried
// out.
int PaintStripChangeResult(HWND box, HFONT font, bool measure, const StripChangeCounts& counts, const int lineIds[4]) {
  if (counts.good <= 0) Enable(box, IDOK, false);
  HWND area = GetDlgItem(box, 32102);
  if (!area) return 0;
  const std::vector<SummaryLine> lines = StripChangeSummaryLines(counts, lineIds);
  HDC dc = GetDC(area);
  // Selected before the metrics are read, as the line height must be that of the font used for
  // drawing.
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  const int lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
  RECT client{};
  GetClientRect(area, &client);
  HDC boxDc = measure ? nullptr : GetDC(box);
  POINT areaOrigin{0, 0};
  // Text is drawn in the area's coordinates, but the icons stand to its left on the box itself.
  // The area's origin is converted so that an icon sits level with its line.
  MapWindowPoints(area, box, &areaOrigin, 1);
  static const char* const kIcons[3] = {"IconHand", "IconQuest", "IconStop"};
  if (boxDc) {
    DrawIcon(boxDc, 4, 4, LoadIconA(Resources(), kIcons[0]));
    SetBkMode(dc, TRANSPARENT);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  }
  int y = 0;
  for (const SummaryLine& line : lines) {
    if (boxDc) {
      SetTextColor(dc, line.colour);
      RECT r{client.left, y, client.right, y + lineHeight};
      DrawTextA(dc, line.text.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
      if (line.icon > 0) DrawIcon(boxDc, 4, areaOrigin.y + y, LoadIconA(Resources(), kIcons[line.icon]));
    }
    y += lineHeight;
  }
  // The old font goes back before the context is released, so the font is no longer in use when
  // WM_DESTROY deletes it.
  if (oldFont) SelectObject(dc, oldFont);
  ReleaseDC(area, dc);
  if (boxDc) ReleaseDC(box, boxDc);
  return y;
}

INT_PTR CALLBACK SummaryBoxDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  SummaryMemory& s = Summary();
  switch (message) {
    case WM_INITDIALOG: {
      const int title = s.kind == kStripMoveEdit ? 614 : s.kind == kStripNumberEdit ? 654 : 613;
      char place[128] = {0}, format[256] = {0}, text[400] = {0};
      MakePlacePanelName(1, StripEdit().place, 0, place);
      snprintf(format, sizeof format, "%s", SearchText(title, false, "%s").c_str());
      // The loaded text is used as a format just when it contains the place marker; otherwise the
      // place name alone becomes the title.
      snprintf(text, sizeof text, strstr(format, "%s") ? format : "%s", place);
      SetDlgItemTextA(dialog, 32101, text);
      s.font = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
      const int height = PaintStripChangeResult(dialog, s.font, true, s.counts, SummaryLineIds(s.kind));
      LayoutListDialogHeight(dialog, height, 0);
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // The empty paint pair marks the window as up to date. The drawing then goes through
      // contexts of its own; without the pair Windows would keep sending WM_PAINT.
      BeginPaint(dialog, &paint);
      EndPaint(dialog, &paint);
      PaintStripChangeResult(dialog, s.font, false, s.counts, SummaryLineIds(s.kind));
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        // These are IDOK, IDCANCEL and IDNO. The number of the button becomes the box's answer,
        // and its meaning is decided by the caller.
        case 1:
        case 2:
        case 7: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        case kHelpButton:
          OpenLogicalHelp(dialog, s.kind == kStripMoveEdit ? 117 : s.kind == kStripNumberEdit ? 224 : 114);
          return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY:
      if (s.font) DeleteObject(s.font);
      s.font = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// Counts the plan first and then shows the box. A missing table gives empty counts, with which OK
// is greyed. The return value is the button number, 1, 2 or 7, and nothing is applied here.
int AskApplyStripChanges(HWND dialog, StripEditKind kind) {
  SummaryMemory& s = Summary();
  const StripEditState& state = StripEdit();
  s.kind = kind;
  switch (kind) {
    case kStripMoveEdit: s.counts = state.move ? CountStripMoves(*state.move) : StripChangeCounts(); break;
    case kStripNumberEdit: s.counts = state.number ? CountRenumbering(*state.number) : StripChangeCounts(); break;
    default: s.counts = state.type ? CountTypeChanges(*state.type) : StripChangeCounts(); break;
  }
  return static_cast<int>(DialogBoxParamA(Resources(), "QuestionForBarBox", dialog, SummaryBoxDlg, 0));
}

// ---- The commands ----

namespace {

// Opens the units, allocates the table and runs the dialog; everything freed and closed after.
void RunStripCommand(int command, bool (*allocate)(), const char* name, DLGPROC procedure, StripEditKind kind) {
  PressedToolBar(command);
  // Here -1 is the value for success. When the second open fails, the unit opened first has to be
  // closed again before leaving, and the toolbar is released on each way out.
  if (OpenConectionFile(1, 1) != -1) {
    EnabledToolBarAll();
    return;
  }
  if (OpenConectPointFile() != -1) {
    DataBaseUnitClose(kConectionUnit);
    EnabledToolBarAll();
    return;
  }
  StripEditState& s = StripEdit();
  const PlanStateRecord* plan = PlanState();
  s.place = plan && plan->place_number > 0 ? plan->place_number : 1;
  s.readOnly = common::ListFiles().conectionAcceptsOld;
  // Set ahead of InitFrame because the lists send WM_MEASUREITEM while the dialog is being
  // created, before WM_INITDIALOG, and FrameMessage chooses the row height by this kind.
  Memory().kind = kind;
  if (allocate()) {
    DialogMemory& m = Memory();
    m.pictures = LoadBitmapA(Resources(), "SorLec");
    BITMAP info{};
    if (m.pictures && GetObjectA(m.pictures, sizeof info, &info)) m.pictureHeight = info.bmHeight;
    DialogBoxParamA(Resources(), name, MainWindow(), procedure, 0);
    if (m.pictures) DeleteObject(m.pictures);
    m.pictures = nullptr;
  }
  // Runs also when the allocation failed, so a partly built table is released and the units are
  // closed in that case too.
  FreeStripWork();
  DataBaseUnitClose(kWireUnit);
  DataBaseUnitClose(kConectionUnit);
  EnabledToolBarAll();
}

}  // namespace

void TerminalStripChangeCommand() {
  RunStripCommand(16004, AllocateMoveWork, "SorkapocsLecCsereBox", StripChangeDlg, kStripMoveEdit);
}

void TerminalRenumberCommand() {
  int32_t count = 1, fallback = 1;
  ReadUserIniInt("TerminalNumber", "InsertNumber", &count, &fallback, 1, kStripPositions);
  // Handed to EmptyInsertDlg through the dialog memory, so it has to be set before the dialog
  // runs. After the dialog closes, the count read at the start and the possibly changed one are
  // both passed on for saving.
  Memory().insertCount = count;
  RunStripCommand(16005, AllocateNumberWork, "SorkapocsLecSorszamBox", RenumberDlg, kStripNumberEdit);
  WriteUserIniInt("TerminalNumber", "InsertNumber", count, Memory().insertCount);
}

void TerminalTypeChangeCommand() {
  RunStripCommand(16001, AllocateTypeWork, "SorkapocsLecTipusBox", TypeChangeDlg, kStripTypeEdit);
}

}  // namespace schemora
