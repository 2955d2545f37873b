// Mounting-place rows and fields shared by the module dialogs, the "SorLec" picture strip and the
// list refill that keeps one item selected.
#include "common/lists/place_list.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/optical_terminals.h>

#include "common/base/module_state.h"
#include "common/lists/list_internal.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"

namespace {

// These COLORREF values are for GDI calls; RGB puts red in the lowest byte, so they don't match
// the usual RRGGBB notation when printed as hex.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
// DT_VCENTER has an effect only together with DT_SINGLELINE. DT_NOPREFIX keeps an ampersand in a
// place's name visible instead of turning it into an underline.
constexpr UINT kCellFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

const char kPlannedText[] = "Tervezett.......";
// The accented letter is one Windows-1250 byte. The hex escape ends there because the following t
// is not a hex digit; a text continuing with a letter from a to f would need splitting, as the
// alphabet tables in list_sort.cpp are.
const char kDisplayedText[] = "Megjelen\xedtett";
const char kPanelText[] = "Paneles....";
const char kSmallPanelText[] = "Kispaneles........";
const char kNoFieldId[] = "ME??";
const char kNoDesignation[] = "????";
const char kNoName[] = "Nincs elnevezve...";

// A place with a non-zero word at byte 5 is planned; one with 0 is only displayed.
bool IsPlanned(const MountingPlaceRecord& place) { return place.planned_flag != 0; }

// Reads a fixed-width record field that has no terminator when its text fills it; strnlen stops at
// the width, so the read stays inside the field.
std::string Slot(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// The field sign and the id of the place's field (byte 4: field index + 1, 0 for none); sets
// *exists when the field's type byte is not 0.
std::string FieldDesignation(const MountingPlaceRecord* place, bool* exists) {
  char sign[8] = {0};
  AppendFieldSign(sign);
  int index = place ? place->field_number - 1 : -1;
  if (exists) *exists = false;
  if (index < 0 || index >= 255) return std::string(sign) + kNoFieldId;
  const common::ProjectStoreState& stores = common::Stores();
  if (exists) *exists = stores.descriptions.field_state[index] != 0;
  return std::string(sign) + Slot(stores.fieldTable.field_ids[index], sizeof stores.fieldTable.field_ids[index]);
}

std::string PlaceDesignation(const MountingPlaceRecord& place) {
  char sign[8] = {0};
  AppendPlaceSign(sign);
  return std::string(sign) + Slot(place.designation, sizeof place.designation);
}

std::string ProtectionText(const MountingPlaceRecord& place) {
  if (!IsPlanned(place)) return std::string();
  char text[32] = {0};
  IPTextSet(place.protection_class, text, sizeof text);
  // Whatever IPTextSet wrote, the last byte is forced to zero so that building the string from the
  // buffer stops inside it.
  text[sizeof text - 1] = 0;
  return text;
}

struct RowColours {
  COLORREF background;
  COLORREF text;
};

// Selection is tested before focus, so a row with both takes the selected colours. The planned
// flag picks blue tones against red ones there. In kPlaceListColouredWithCurrent a selected
// planned row is RGB(0, 0, 127) when it is the current place and RGB(0, 0, 187) otherwise; in
// kPlaceListColoured it is the darker one either way. A row neither selected nor focused ignores
// current.
RowColours PlaceRowColours(UINT state, int mode, bool planned, bool current) {
  if (state & ODS_SELECTED) {
    if (mode == kPlaceListPlain)
      return planned ? RowColours{RGB(217, 217, 255), kBlack} : RowColours{RGB(247, 210, 214), kBlack};
    if (mode == kPlaceListColoured || current)
      return planned ? RowColours{RGB(0, 0, 127), kWhite} : RowColours{RGB(127, 0, 0), kWhite};
    return planned ? RowColours{RGB(0, 0, 187), kWhite} : RowColours{RGB(187, 0, 0), kWhite};
  }
  if (state & ODS_FOCUS) {
    if (mode == kPlaceListColouredWithCurrent && current)
      return planned ? RowColours{RGB(0, 0, 127), kWhite} : RowColours{RGB(127, 0, 0), kWhite};
    return RowColours{RGB(127, 127, 127), kBlack};
  }
  if (mode == kPlaceListPlain)
    return planned ? RowColours{RGB(192, 192, 192), kBlack} : RowColours{RGB(146, 146, 146), kBlack};
  return planned ? RowColours{RGB(12, 88, 60), kWhite} : RowColours{GetSysColor(COLOR_WINDOW), kBlack};
}

// The brush belongs to this call and is deleted at once; rows are repainted often, and each brush
// left behind would use up a GDI handle of the process.
void Fill(HDC dc, const RECT* rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, rect, brush);
  DeleteObject(brush);
}

// Draws one cell and advances the rectangle: with left at 0, widths 40 and 60 give cells 0 to 40
// and 40 to 100. Calls must therefore follow column order on the same rectangle. The text is
// copied, cut to 259 characters, because DrawTextEllipsis is handed a writable buffer and its
// size.
void DrawCell(HDC dc, RECT* cell, int width, const std::string& text) {
  cell->right = cell->left + width;
  char buffer[260];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, cell, kCellFormat);
  cell->left = cell->right;
}

// The module's text of an empty place list, string 14903 of its resource library.
const char* EmptyPlaceListText() {
  // The text is fetched on the first call and whatever came back is kept, so the module's resource
  // handle has to be set before a list is first drawn.
  static char text[260] = {0};
  static bool loaded = false;
  if (!loaded) {
    LoadStringA(common::Module().resources, 14903, text, sizeof text);
    loaded = true;
  }
  return text;
}

}  // namespace

void DrawPlaceFieldListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, const MountingPlaceRecord* places,
                            const int* placeIndexes, int placeCount, PlaceRowCallback rowCallback, int mode) {
  // A dialog can pass all its WM_DRAWITEM messages here; those of other controls return without
  // drawing.
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  HDC dc = item->hDC;
  LPARAM row = static_cast<LPARAM>(item->itemData);
  if (row == kListPlaceholderItem || placeCount < 1 || !places || !placeIndexes) {
    Fill(dc, &item->rcItem, RGB(192, 192, 192));
    SetTextColor(dc, kRed);
    SetBkColor(dc, RGB(192, 192, 192));
    // A copy, since DrawCell moves the rectangle it is given and the item is const.
    RECT rect = item->rcItem;
    DrawCell(dc, &rect, rect.right - rect.left, EmptyPlaceListText());
    return;
  }
  // A row or a table entry outside the places is not drawn from (its record does not exist).
  int index = row >= 0 && row < desc->item_count ? placeIndexes[row] : -1;
  if (index < 0 || index >= placeCount) {
    Fill(dc, &item->rcItem, RGB(192, 192, 192));
    return;
  }
  const MountingPlaceRecord& place = places[index];
  bool planned = IsPlanned(place);
  // The stored position counts from 1, so 0 (no current place) becomes -1 and matches no row.
  bool current = index == common::PlanData().currentPlacePosition - 1;
  RowColours colours = PlaceRowColours(item->itemState, mode, planned, current);
  Fill(dc, &item->rcItem, colours.background);
  SetTextColor(dc, colours.text);
  SetBkColor(dc, colours.background);

  ReadListColumnWidths(item, desc);
  const int32_t* widths = desc->current_widths;
  RECT cell = item->rcItem;
  bool fieldExists = false;
  std::string field = FieldDesignation(&place, &fieldExists);
  // Red applies to the field cell alone, in selected rows too; the row's own text colour has to be
  // set again before the next cell.
  if (!fieldExists) SetTextColor(dc, kRed);
  DrawCell(dc, &cell, widths[0], field);
  SetTextColor(dc, colours.text);
  DrawCell(dc, &cell, widths[1], PlaceDesignation(place));
  DrawCell(dc, &cell, widths[2], Slot(place.name, sizeof place.name));
  DrawCell(dc, &cell, widths[3], planned ? kPlannedText : kDisplayedText);
  const char* panel = place.panel_kind == 2 || place.panel_kind == 3   ? kPanelText
                      : place.panel_kind == 4 || place.panel_kind == 5 ? kSmallPanelText
                                                                       : "";
  DrawCell(dc, &cell, widths[4], panel);
  DrawCell(dc, &cell, widths[5], ProtectionText(place));
  // Called last so that its drawing lies over the finished cells. It gets the whole row rectangle
  // and the record index, not the row number.
  if (rowCallback) rowCallback(dc, &item->rcItem, index);
}

void ShowPlaceDataFields(HWND dialog) {
  common::PlanDataState& data = common::PlanData();
  int position = data.currentPlacePosition;
  // PlaceAt is asked only for a position from 1 to placeCount; anything else goes on as a null
  // place, which FieldDesignation accepts.
  const MountingPlaceRecord* place =
      position > 0 && data.placeCount > 0 && position <= data.placeCount ? common::PlaceAt(position) : nullptr;
  SetDlgItemTextA(dialog, kPlaceFieldDesignationItem, FieldDesignation(place, nullptr).c_str());
  if (!place) {
    // Without a place all the remaining items are still written, so none keeps the text of a place
    // shown earlier.
    char sign[8] = {0};
    AppendPlaceSign(sign);
    SetDlgItemTextA(dialog, kPlaceDesignationItem, (std::string(sign) + kNoDesignation).c_str());
    SetDlgItemTextA(dialog, kPlaceNameItem, kNoName);
    SetDlgItemTextA(dialog, kPlaceKindItem, kDisplayedText);
    SetDlgItemTextA(dialog, kPlacePanelItem, "");
    SetDlgItemTextA(dialog, kPlaceProtectionItem, "");
    return;
  }
  SetDlgItemTextA(dialog, kPlaceDesignationItem, PlaceDesignation(*place).c_str());
  SetDlgItemTextA(dialog, kPlaceNameItem, Slot(place->name, sizeof place->name).c_str());
  SetDlgItemTextA(dialog, kPlaceKindItem, IsPlanned(*place) ? kPlannedText : kDisplayedText);
  SetDlgItemTextA(dialog, kPlacePanelItem,
                  place->panel_kind == 2 ? kPanelText : place->panel_kind != 0 ? kSmallPanelText : "");
  SetDlgItemTextA(dialog, kPlaceProtectionItem, ProtectionText(*place).c_str());
}

void DrawSorLecBitmap(HDC dc, int x, int top, int /*unused*/, int bottom, int cell) {
  // The bitmap is loaded once and kept for later calls; a failed load is tried again on the next
  // call.
  static HBITMAP strip = nullptr;
  static int cellWidth = 0;
  if (!strip) {
    strip = LoadBitmapA(common::Module().resources, "SorLec");
    BITMAP info;
    if (strip && GetObjectA(strip, sizeof info, &info)) cellWidth = info.bmWidth / 5;
  }
  if (!strip || !dc) return;
  // The strip holds five cells side by side. If it is 80 pixels wide, a cell is 16 wide and cell 3
  // starts at 48; a cell number such as 7 falls back to cell 0.
  int n = cell >= 1 && cell <= 4 ? cell : 0;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, strip);
  BitBlt(dc, x, top + 1, cellWidth, bottom - top, memory, n * cellWidth, 0, SRCCOPY);
  // The strip must leave the memory DC before the DC is deleted, since a bitmap can be selected
  // into only one DC at a time and the next call selects it again.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

// With null ids or a count below 1 the list ends up without rows of its own and current_item stays
// -1. If several ids equal selectId, the last one inserted becomes the current item.
void ListControlResetItemsSelectId(HWND list, ListControlDesc* desc, const int* ids, int count, int selectId) {
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  desc->current_item = -1;
  int inserted = 0;
  for (int i = 0; i < count && ids; ++i) {
    bool selected = ids[i] == selectId;
    int at = common::lists::InsertCallbackRow(list, i, i, selected ? (LVIS_SELECTED | LVIS_FOCUSED) : 0);
    if (at < 0) continue;
    ++inserted;
    if (selected) desc->current_item = at;
  }
  desc->item_count = inserted;
  // Comes last because it works from the descriptor, whose count and current item must already
  // describe the new rows.
  ListControlShowSelected(list, desc);
}
