// Owner drawing of field lists and of the rows of the field-groups dialog, and the group pictures.
#include <stdio.h>
#include <string.h>

#include <string>

#include "common/base/module_state.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"

using namespace common::fieldgroups;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The texts of the group rows (Windows-1250).
const char kAllGroupsText[] = "A l\xe9tes\xedtm\xe9ny minden mez\xf5" "csoportja";
const char kNoGroupsText[] = "Nincsenek mez\xf5" "csoportok megadva a l\xe9tes\xedtm\xe9nyben!!!";
const char kUngroupedText[] = "Mez\xf5k, amelyek nincsenek mez\xf5" "csoporthoz rendelve!!!";
const char kBadGroupText[] = "Hib\xe1s mez\xf5" "csoport azonos\xedt\xf3!!!";
const char kBadFieldText[] = "Hib\xe1s mez\xf5 azonos\xedt\xf3!!!";

struct RowColours {
  COLORREF text;
  COLORREF background;
};

void FillWith(HDC dc, const RECT* rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, rect, brush);
  DeleteObject(brush);
}

void DrawCell(HDC dc, const char* text, RECT cell, UINT format) {
  char buffer[260];
  snprintf(buffer, sizeof buffer, "%s", text ? text : "");
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell, format | kCellFormat);
}

// A 2-pixel line along the top and the bottom of a group header row.
void DrawHeaderLines(HDC dc, const RECT& row, COLORREF colour) {
  RECT top = {row.left, row.top, row.right, row.top + 2};
  RECT bottom = {row.left, row.bottom - 2, row.right, row.bottom};
  FillWith(dc, &top, colour);
  FillWith(dc, &bottom, colour);
}

std::string FixedText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

const char* EmptyFieldListText() {
  static char text[260] = {0};
  if (!text[0]) LoadStringA(common::Module().resources, 14902, text, sizeof text);
  return text;
}

bool IsGroupHeader(LPARAM data) { return data >= kHeaderBase && data <= kNoGroupHeader; }

RowColours FieldRowColours(const DRAWITEMSTRUCT* item, LPARAM data, int marksFlag, const int32_t* marks) {
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  if (data == kListPlaceholderItem) return {kRed, RGB(192, 192, 192)};
  const int type = data >= 0 && data < kFields ? FieldType(static_cast<int>(data)) : 0;
  if (selected) {
    if (data == kCommonPlans) return {kWhite, type == kPlannedField ? RGB(0, 64, 127) : RGB(127, 127, 64)};
    if (data >= kHeaderBase) return {kWhite, RGB(96, 150, 150)};
    if (data < 0) return {kRed, RGB(127, 0, 127)};
    return {kWhite, type == kPlannedField ? RGB(0, 0, 127) : RGB(64, 64, 127)};
  }
  if (focused) return {kBlack, RGB(127, 127, 127)};
  if (data == kNoGroupHeader) return {kRed, RGB(130, 174, 174)};
  if (data >= kHeaderBase) return {kBlack, RGB(164, 198, 198)};
  if (data < 0) return {kRed, RGB(127, 0, 0)};
  if (marksFlag && marks && marks[data] > 0) return {kWhite, RGB(12, 88, 60)};
  if (data == kCommonPlans)
    return {RGB(0, 64, 0), type == kPlannedField ? RGB(180, 250, 180) : RGB(230, 255, 230)};
  if (type == kPlannedField) return {kBlack, GetSysColor(COLOR_WINDOW)};
  return {RGB(64, 0, 0), RGB(255, 220, 220)};
}

void DrawGroupHeader(HDC dc, const DRAWITEMSTRUCT* item, const ListControlDesc* desc, LPARAM data) {
  const RECT& row = item->rcItem;
  COLORREF line = (item->itemState & ODS_SELECTED) ? RGB(50, 78, 78)
                  : (item->itemState & ODS_FOCUS)  ? RGB(98, 98, 98)
                  : data == kNoGroupHeader         ? RGB(80, 120, 120)
                                                   : RGB(88, 138, 138);
  DrawHeaderLines(dc, row, line);
  RECT cell = row;
  cell.left = row.left + desc->current_widths[0];
  if (data == kNoGroupHeader) {
    DrawCell(dc, kUngroupedText, cell, DT_LEFT);
    return;
  }
  const FieldGroupSlot* slot = GroupSlot(static_cast<int>(data - kHeaderBase));
  char sign[40] = {0};
  AppendFieldGroupSign(sign);
  strncat(sign, FixedText(slot->sign, sizeof slot->sign).c_str(), sizeof sign - strlen(sign) - 1);
  cell.right = cell.left + desc->current_widths[1] + 32;
  DrawCell(dc, sign, cell, DT_LEFT);
  std::string name = FixedText(slot->name, sizeof slot->name);
  if (name.empty()) return;
  RECT over = cell;
  over.left = row.left + desc->current_widths[0] + desc->current_widths[1];
  over.right = over.left;
  for (int c = 2; c < 6 && c < desc->column_count; ++c) over.right += desc->current_widths[c];
  DrawCell(dc, name.c_str(), over, DT_CENTER);
}

}  // namespace

void DrawFieldListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, int showExtra, int marksFlag,
                       const int32_t* marks, FieldCellCallback cellCallback) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  HDC dc = item->hDC;
  const LPARAM data = static_cast<LPARAM>(item->itemData);
  RowColours colours = FieldRowColours(item, data, marksFlag, marks);
  RECT row = item->rcItem;
  FillWith(dc, &row, colours.background);
  SetTextColor(dc, colours.text);
  SetBkColor(dc, colours.background);
  SetBkMode(dc, TRANSPARENT);

  if (data == kListPlaceholderItem) {
    DrawCell(dc, EmptyFieldListText(), row, DT_LEFT);
    return;
  }
  if (data < 0) {
    SetTextColor(dc, kRed);
    DrawCell(dc, kBadFieldText, row, DT_CENTER);
    return;
  }
  if (data > kNoGroupHeader) {
    SetTextColor(dc, kRed);
    DrawCell(dc, kBadGroupText, row, DT_CENTER);
    return;
  }
  if (IsGroupHeader(data)) {
    DrawGroupHeader(dc, item, desc, data);
    return;
  }

  const int index = static_cast<int>(data);
  const int type = FieldType(index);
  const ProjectFieldDescriptions& d = common::Stores().descriptions;
  char number[16];
  if (index == kCommonPlans) snprintf(number, sizeof number, "-");
  else snprintf(number, sizeof number, "%i.", index + 1);
  char designation[64];
  FieldDesignation(index, designation, sizeof designation);
  char typeText[17];
  FieldTypeText(type, typeText, sizeof typeText);
  std::string texts[6] = {number,
                          designation,
                          FixedText(d.names[index], sizeof d.names[index]),
                          FixedText(d.descriptions[index], sizeof d.descriptions[index]),
                          typeText,
                          FixedText(d.texts[index], sizeof d.texts[index])};
  const int columns = type == kPlannedField && showExtra ? 6 : 5;
  RECT cell = row;
  cell.right = cell.left;
  for (int c = 0; c < columns && c < desc->column_count; ++c) {
    cell.left = cell.right;
    cell.right = cell.left + desc->current_widths[c];
    UINT align = desc->alignments[c] == 0 ? DT_LEFT : desc->alignments[c] == 1 ? DT_CENTER : DT_RIGHT;
    DrawCell(dc, texts[c].c_str(), cell, align);
  }
  if (marksFlag && type != kPlannedField) return;
  if (cellCallback) {
    const int next = columns < desc->column_count ? columns : desc->column_count - 1;
    RECT further = {cell.right, row.top, cell.right + (next >= 0 ? desc->current_widths[next] : 0), row.bottom};
    cellCallback(dc, &further, index, marksFlag && marks ? marks[index] : 0);
  }
}

namespace {

void DrawBitmapAt(HDC dc, HBITMAP bitmap, SIZE size, int x, int y) {
  if (!bitmap) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(dc, x, y, size.cx, size.cy, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

}  // namespace

void DrawFieldGroupItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, const FieldGroupBitmaps* bitmaps) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  HDC dc = item->hDC;
  const LPARAM data = static_cast<LPARAM>(item->itemData);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  const bool noGroups = Groups().groupCount == 0;
  const bool allRow = data == 0;
  const bool ungroupedRow = data == kNoGroup;
  const bool placeholder = data == kListPlaceholderItem;

  RowColours colours;
  if (placeholder) colours = {kRed, RGB(192, 192, 192)};
  else if (selected && allRow) colours = {noGroups ? kRed : RGB(240, 240, 255), RGB(0, 120, 255)};
  else if (selected && ungroupedRow) colours = {kRed, RGB(0, 120, 255)};
  else if (selected) colours = {kWhite, RGB(0, 0, 127)};
  else if (focused) colours = {kBlack, RGB(192, 192, 192)};
  else if (allRow) colours = {noGroups ? kRed : RGB(0, 0, 255), GetSysColor(COLOR_WINDOW)};
  else if (ungroupedRow) colours = {kRed, GetSysColor(COLOR_WINDOW)};
  else colours = {kBlack, GetSysColor(COLOR_WINDOW)};
  RECT row = item->rcItem;
  FillWith(dc, &row, colours.background);
  SetTextColor(dc, colours.text);
  SetBkMode(dc, TRANSPARENT);
  if (placeholder) {
    DrawCell(dc, EmptyFieldListText(), row, DT_LEFT);
    return;
  }

  int picture = allRow ? (noGroups ? (selected ? 5 : 4) : (selected ? 1 : 0))
                : ungroupedRow ? (selected ? 5 : 4)
                               : (selected ? 3 : 2);
  const int indent = allRow ? 0 : 20;
  const int rowHeight = row.bottom - row.top;
  SIZE size = bitmaps ? bitmaps->sizes[picture] : SIZE{16, 16};
  const int x = row.left + 2 + indent;
  const int y = row.top + (rowHeight - size.cy) / 2;
  if (bitmaps) DrawBitmapAt(dc, bitmaps->bitmaps[picture], size, x, y);
  if (!allRow) {
    // The tree line: down through the centre of the picture column (half way on the last row),
    // and across to the picture.
    const bool last = ungroupedRow || static_cast<int>(item->itemID) == desc->item_count - 1;
    const int centreX = row.left + 2 + size.cx / 2;
    const int middle = row.top + rowHeight / 2;
    HPEN pen = CreatePen(PS_DOT, 1, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, centreX, row.top, nullptr);
    LineTo(dc, centreX, last ? middle : row.bottom);
    MoveToEx(dc, centreX, middle, nullptr);
    LineTo(dc, centreX + 20, middle);
    SelectObject(dc, old);
    DeleteObject(pen);
  }

  RECT text = row;
  text.left = row.left + desc->current_widths[0];
  if (allRow) {
    DrawCell(dc, noGroups ? kNoGroupsText : kAllGroupsText, text, DT_LEFT);
    return;
  }
  if (ungroupedRow) {
    DrawCell(dc, kUngroupedText, text, DT_LEFT);
    return;
  }
  const int position = static_cast<int>(data);
  const int slotIndex = position >= 1 && position <= kGroupSlots ? Groups().groupAt[position] : -1;
  const FieldGroupSlot* slot = GroupSlot(slotIndex);
  if (!slot) {
    SetTextColor(dc, kRed);
    DrawCell(dc, kBadGroupText, text, DT_LEFT);
    return;
  }
  char sign[40] = {0};
  AppendFieldGroupSign(sign);
  strncat(sign, FixedText(slot->sign, sizeof slot->sign).c_str(), sizeof sign - strlen(sign) - 1);
  text.right = text.left + desc->current_widths[1];
  DrawCell(dc, sign, text, DT_LEFT);
  text.left = text.right;
  text.right = row.right;
  DrawCell(dc, FixedText(slot->name, sizeof slot->name).c_str(), text, DT_LEFT);
}

void DrawFieldMarkBitmap(HDC dc, RECT* row, int mark) {
  if (!dc || !row) return;
  static FieldGroupBitmaps set;
  if (!set.bitmaps[1] && !set.bitmaps[3]) LoadFieldGroupBitmaps(&set);
  const int picture = mark <= 0 ? 1 : 3;
  DrawBitmapAt(dc, set.bitmaps[picture], set.sizes[picture], row->left + 15, row->top + 1);
}

void LoadFieldGroupBitmaps(FieldGroupBitmaps* set) {
  if (!set) return;
  for (int i = 0; i < 6; ++i) {
    char name[16];
    snprintf(name, sizeof name, "FieldGroup%i", i);
    set->bitmaps[i] = LoadBitmapA(common::Module().resources, name);
    set->sizes[i] = SIZE{0, 0};
    BITMAP info;
    if (set->bitmaps[i] && GetObjectA(set->bitmaps[i], sizeof info, &info))
      set->sizes[i] = SIZE{info.bmWidth, info.bmHeight};
  }
}

void DeleteFieldGroupBitmaps(FieldGroupBitmaps* set) {
  if (!set) return;
  for (int i = 0; i < 6; ++i) {
    if (set->bitmaps[i]) DeleteObject(set->bitmaps[i]);
    set->bitmaps[i] = nullptr;
    set->sizes[i] = SIZE{0, 0};
  }
}
