#include "planappend/cable_set_rows.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_list_kit.h"
#include "cables/cable_search_lists.h"
#include "common/base/small_routines.h"
#include "common/fieldfiles/cable_records.h"
#include "common/project/designation_tools.h"
#include "frame/module_frame.h"
#include "libs/sheet/cable_sign_texts.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_state.h"
#include "planappend/cable_set_choices.h"

namespace schemora {

namespace {

constexpr LPARAM kCableSetPlaceholder = 32000;
constexpr COLORREF kCableSetWhite = RGB(255, 255, 255), kCableSetBlack = RGB(0, 0, 0);
constexpr COLORREF kCableSetRed = RGB(255, 0, 0), kCableSetChosen = RGB(0, 0, 127);
constexpr int kCableSetColumns = 16;

struct CableSetTexts {
  char empty[260] = "Nincs elem a list\xe1" "ban";
  char notLoaded[64] = "Az adatok nincsenek bet\xf6ltve!!! (ESC!!!)....";
  char header[96] = "  --->  A(z) =%s [%i.] mez\xf5h\xf6z rendelt k\xe1" "belek adatai k\xf6vetkeznek!!!....";
};
const CableSetTexts& CableSetRowTexts() {
  static CableSetTexts texts;
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    char text[260] = {};
    if (VrSysString(142, text, sizeof texts.empty) > 0) snprintf(texts.empty, sizeof texts.empty, "%s", text);
    if (VrSysString(251, text, sizeof texts.notLoaded) > 0) snprintf(texts.notLoaded, sizeof texts.notLoaded, "%s", text);
    if (VrSysString(253, text, sizeof texts.header) > 0) snprintf(texts.header, sizeof texts.header, "%s", text);
  }
  return texts;
}

std::string CableSetNumberText(int field, int number) {
  char text[16];
  snprintf(text, sizeof text, "%i.", FirstCableNumber(field + 1) + number - 1);
  return text;
}


std::string CableSetRecordText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The sixteen cells of a cable of the set list.
std::vector<CableSetCell> CableSetCells(const AppendCableEntry& e, COLORREF ink) {
  const auto* r = reinterpret_cast<const CableRecord*>(e.cableRecord);
  const bool copied = AppendCableCopied(e);
  const bool fieldChanged = copied && e.field != e.newField;
  const bool numberChanged = copied && e.number != e.newNumber;
  const bool letterChanged = copied && (e.breakLetter != e.newBreakLetter || e.breakMark != e.newBreakMark);
  std::vector<CableSetCell> cells(kCableSetColumns, CableSetCell{"", ink});
  auto mark = [&](int c, bool dark) {
    if (dark) cells[c].colour = kCableSetDarkRed;
  };
  if (e.number > kCableEntries) {
    cells[0].text = "???";
  } else {
    cells[0].text = CableSetNumberText(e.field, e.number);
    if (e.flags & kCableNumberUserFixed) cells[0].text += "<-";
  }
  mark(0, e.number > kCableEntries);
  if (fieldChanged) {
    cells[1].text = FieldSignText(e.newField + 1);
    if (e.flags & kCableFieldUserChosen) cells[1].text += "->";
  }
  mark(1, fieldChanged || numberChanged || letterChanged);
  if (numberChanged) {
    cells[2].text = CableSetNumberText(e.newField, e.newNumber);
    if (e.flags & kCableNumberUserFixed) cells[2].text += "->";
    if (e.flags & kCableNumberNotAsAsked) cells[2].text += "!!!";
  }
  if (letterChanged) {
    cells[3].text = CableBreakLetterText(e.newBreakLetter, e.newBreakMark);
    if (e.flags & kCableBreakKept) cells[3].text += "->";
    if (e.flags & kCableBreakLetterChanged) cells[3].text += "!!!";
  }
  if (e.fixedMark) cells[4].text = "R";
  mark(4, numberChanged);
  cells[5].text = CableSetRecordText(r->field_id, sizeof r->field_id);
  mark(5, (e.flags & kCableNameRenumbered) != 0);
  const CableSetView& view = CableSetDialog();
  AppendCableTargetTexts(e, view.placeMode, view.firstPlace, &cells[6].text, &cells[7].text);
  cells[8].text = CableBreakLetterText(e.breakLetter, e.breakMark);
  if (copied && (e.flags & kCableBreakKept)) cells[8].text += "<-";
  mark(8, letterChanged || (e.flags & kCableBreakRemoved));
  char maker[128] = {};
  GetManufacturerNameText(r->manufacturer, r->type_index, maker, sizeof maker);
  cells[9].text = maker;
  cells[10].text = CableSetRecordText(r->type_name, sizeof r->type_name);
  cells[11].text = CableSetRecordText(r->construction_name, sizeof r->construction_name);
  static const char kNoMaker[sizeof r->manufacturer] = {};
  if (PlanAppend().otherFacility && copied && r->type_index > 0 &&
      memcmp(&r->manufacturer, kNoMaker, sizeof r->manufacturer) == 0)
    for (int c = 9; c <= 11; ++c) cells[c].colour = kCableSetRed;
  cells[12].text = CableSetRecordText(r->cable_name, sizeof r->cable_name);
  static const int kStateTexts[5] = {0, 140, 141, 255, 519};
  if (r->zero_78 >= 1 && r->zero_78 <= 4) cells[13].text = ModuleText(kStateTexts[r->zero_78]);
  char text[64] = {};
  if (r->length_flags & 1) {
    qm_sprintf(text + 1, "%8.2f m", r->computed_length);
    text[0] = '*';
  } else {
    qm_sprintf(text, "%8.2f m", r->length);
  }
  // The format's padding means nothing in the list's proportional font and would push the length
  // out of its narrow column.
  cells[14].text = text;
  cells[14].text.erase(text[0] == '*' ? 1 : 0, strspn(text + (text[0] == '*' ? 1 : 0), " "));
  snprintf(text, sizeof text, "%i.%s", r->core_setting, kCoreWord);
  cells[15].text = text;
  return cells;
}

// The background and text of a cable row of the set list.
void CableSetCableColours(const AppendCableEntry& e, int row, bool selected, CableSetRowLook* look) {
  const bool copied = AppendCableCopied(e);
  if (selected) {
    const bool dark = copied && e.number > kCableEntries && row == CableSetDialog().currentRow;
    look->background = copied ? (dark ? RGB(0, 0, 86) : kCableSetChosen) : RGB(128, 0, 255);
    look->text = kCableSetWhite;
    return;
  }
  look->text = kCableSetBlack;
  if (copied) look->background = e.number > kCableEntries ? RGB(255, 232, 232) : GetSysColor(COLOR_WINDOW);
  else look->background = (e.flags & kCableNumberInTarget) ? RGB(198, 255, 198) : RGB(222, 255, 222);
}

// The background of a cable row in the two boxes: the current cable and the user's choices shaded.
COLORREF CableBoxBackground(const AppendCableEntry& e, int row, bool chosen, COLORREF usual) {
  if (!AppendCableCopied(e)) return usual;
  const bool current = row == CableSetDialog().currentRow;
  if (chosen) return current ? RGB(192, 192, 192) : RGB(222, 222, 222);
  return current ? RGB(222, 230, 255) : usual;
}

}  // namespace

std::string CableBreakLetterText(int letter, int mark) {
  char text[8] = {};
  if (letter == kNoBreakLetter) return "-";
  if (letter >= 1) NumberToLetterCode(letter - 1, mark > 0 ? 1 : 0, text, sizeof text);
  return text;
}

CableSetRowLook CableSetRowLookOf(int kind, int index, LPARAM data, bool selected) {
  CableSetRowLook look;
  const AppendCableList& list = PlanAppend().cableSets;
  const bool placeholder = data == kCableSetPlaceholder;
  const bool freeNumber = kind == kCableNumberListKind && data >= kFreeNumberRows && data < kFreeNumberRows + kCableEntries;
  const bool held = !placeholder && !freeNumber && list.entries && data >= 0 && data < list.count;
  look.background = selected ? kCableSetChosen : GetSysColor(COLOR_WINDOW);
  look.text = selected ? kCableSetWhite : kCableSetBlack;
  if (placeholder) {
    if (!selected) look.background = RGB(192, 192, 192), look.text = kCableSetRed;
    look.wide = CableSetRowTexts().empty;
    return look;
  }
  const AppendCableEntry* current = nullptr;
  if (CableSetDialog().currentRow >= 0 && list.entries && CableSetDialog().currentRow < list.count)
    current = &list.entries[CableSetDialog().currentRow];
  if (freeNumber) {
    look.cells.push_back({current ? CableSetNumberText(current->field, static_cast<int>(data - kFreeNumberRows) + 1) : "",
                          look.text});
    return look;
  }
  if (kind == kCableBreakListKind) {
    std::string letter = index >= kAllBreakLettersHeld ? "-" : CableBreakLetterText(index + 1, 1);
    if (held && (list.entries[data].flags & kCableBreakKept)) letter += "<-";
    look.cells.push_back({letter, look.text});
    if (!held) return look;
  }
  if (!held) return look;
  const AppendCableEntry& e = list.entries[data];
  const int row = static_cast<int>(data);
  if (kind == kCableSetListKind && e.kind == kAppendCableNone) {
    look.background = selected ? RGB(128, 0, 255) : RGB(192, 192, 192);
    look.text = selected ? kCableSetWhite : kCableSetRed;
    look.wide = CableSetRowTexts().notLoaded;
    return look;
  }
  if (kind == kCableSetListKind && e.kind == kAppendCableFieldHeader) {
    look.background = selected ? RGB(44, 52, 56) : RGB(198, 204, 254);
    look.text = selected ? kCableSetWhite : kCableSetRed;
    char text[200] = {};
    const std::string id = FieldSignText(e.field + 1);
    snprintf(text, sizeof text, CableSetRowTexts().header, id.empty() ? "" : id.c_str() + 1, e.field + 1);
    look.wide = text;
    return look;
  }
  if (e.kind != kAppendCable) return look;
  CableSetCableColours(e, row, selected, &look);
  std::vector<CableSetCell> cells = CableSetCells(e, look.text);
  // A selected row keeps its white text: dark red and red do not show on its dark background.
  if (selected)
    for (CableSetCell& cell : cells) cell.colour = look.text;
  if (kind == kCableSetListKind) {
    look.cells = std::move(cells);
    return look;
  }
  // The boxes: the number, then the fixed mark, name, targets, letter, maker and type texts.
  if (kind == kCableBreakListKind) {
    if (selected) look.background = kCableSetChosen;
    else look.background = CableBoxBackground(e, row, (e.flags & kCableBreakKept) != 0, look.background);
  } else if (!selected) {
    look.background = CableBoxBackground(e, row, (e.flags & kCableNumberUserFixed) != 0, look.background);
  }
  look.cells.push_back(cells[0]);
  for (int c : {4, 5, 6, 7, 8, 9, 10, 11}) look.cells.push_back(cells[c]);
  return look;
}

void DrawCableSetItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, int kind) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  const CableSetRowLook look = CableSetRowLookOf(kind, static_cast<int>(item->itemID),
                                                 static_cast<LPARAM>(item->itemData), (item->itemState & ODS_SELECTED) != 0);
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  DrawCableRowBackground(item, look.background, disabled ? RGB(127, 127, 127) : look.text);
  HDC dc = item->hDC;
  if (!look.wide.empty()) {
    DrawCableColumnText(dc, look.wide.c_str(), item->rcItem);
    return;
  }
  // Columns 6 and 7 of the set list draw the targets over the copy's places.
  int left = item->rcItem.left;
  for (int c = 0; c < static_cast<int>(look.cells.size()) && c < desc->column_count; ++c) {
    RECT cell = item->rcItem;
    cell.left = left;
    left += desc->current_widths[c];
    cell.right = left;
    const COLORREF kept = SetTextColor(dc, disabled ? RGB(127, 127, 127) : look.cells[c].colour);
    DrawCableColumnText(dc, look.cells[c].text.c_str(), cell);
    SetTextColor(dc, kept);
  }
}

}  // namespace schemora
