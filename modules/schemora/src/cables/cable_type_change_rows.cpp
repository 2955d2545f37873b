// The rows of the cable type change list (see cable_type_change_rows.h).
#include "cable_type_change_rows.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_edit_list.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "cables/cable_type_change.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/construction_states.h"

namespace schemora {
namespace {

// Supplies the texts, colours and menu states of the candidate list, which the dialog asks for
// while it paints or opens its menu. A list row is an entry of the run, and the entry's index
// leads to the row of the cable edit table that holds the cable or field header. Apart from the
// static list descriptor nothing is stored here: each call looks the row up again, so a new mark
// or check result shows at the next repaint.
const char kHeaderDefault[] = "  --->  A(z) =%s [%i.] mez\xf5h\xf6z rendelt k\xe1" "belek adatai k\xf6vetkeznek!!!....";

std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

const CableChangeEntry* Entry(int row) {
  const auto& entries = CableTypeChange().entries;
  return row >= 0 && row < static_cast<int>(entries.size()) ? &entries[row] : nullptr;
}

// Goes from list row to entry to table row and checks both indexes, so a null result covers a bad
// list row as well as an entry whose index lies outside the table. With an entry index of 9, list
// row 1 reads table row 9.
const CableEditEntry* TableRow(int row) {
  const CableChangeEntry* e = Entry(row);
  CableEditTable& t = EditTable();
  if (!e || e->index < 0 || e->index >= t.count) return nullptr;
  return &t.Row(e->index);
}

// Takes the fibre value from bytes 0..3 and the wave value from bytes 4..5 of the type data. The
// copies avoid alignment trouble, but the test depends on these two staying at the start of the
// structure.
bool Optical(const CableTypeData& data) {
  int32_t fibre = 0;
  int16_t wave = 0;
  memcpy(&fibre, &data, sizeof fibre);
  memcpy(&wave, reinterpret_cast<const uint8_t*>(&data) + 4, sizeof wave);
  return IsThisCableOptical(fibre, wave) != 0;
}

}  // namespace

// Built once and then shared with the dialog, which changes its item count, current item and
// widths. Columns 13 and 17 are centred; the others keep alignment 0, which is drawn as left.
ListControlDesc& CableChangeListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d{};
    snprintf(d.section, sizeof d.section, "%s", "AllCableData");
    d.column_count = 18;
    d.first_title_id = 20000;
    d.control_id = 1651;
    const int widths[18] = {44, 35, 15, 68, 110, 110, 15, 95, 90, 100, 178, 54, 48, 52, 120, 108, 54, 33};
    for (int c = 0; c < 18; ++c) d.saved_widths[c] = widths[c];
    d.alignments[13] = 1;
    d.alignments[17] = 1;
    return d;
  }();
  return desc;
}

bool CableChangeHeaderRow(int row) {
  const CableEditEntry* e = TableRow(row);
  return e && e->RowKind == kRowFieldHeader;
}

std::string CableChangeHeaderText(int row) {
  const CableEditEntry* e = TableRow(row);
  if (!e) return std::string();
  char format[160] = "";
  snprintf(format, sizeof format, "%s", kHeaderDefault);
  VrSysString(253, format, sizeof format);
  // The stored index counts from 0 and the shown field number from 1: index 4 is field 5, with its
  // name in field_ids[4]. Outside 1..255 the name stays empty. Copying 17 bytes into the 18 zeroed
  // ones keeps the text terminated.
  const int field = e->FieldIndex + 1;
  char id[18] = "";
  if (field >= 1 && field <= 255) memcpy(id, common::Stores().fieldTable.field_ids[field - 1], 17);
  char text[256];
  snprintf(text, sizeof text, format, id, field);
  return text;
}

// Gives the text of one cell, or an empty string for header rows and rows without a table entry.
// Columns 0 and 16 have no case because DrawRow paints them as marks.
std::string CableChangeColumnText(int row, int column) {
  const CableEditEntry* e = TableRow(row);
  const CableChangeEntry* entry = Entry(row);
  if (!e || !entry || e->RowKind != kRowCable) return std::string();
  const CableRecord& r = e->WorkImage.record;
  char text[300] = "";
  switch (column) {
    case 1: snprintf(text, sizeof text, "%i.", e->CableIndex + FirstCableNumber(e->FieldIndex + 1)); break;
    case 2: return e->RMark ? "R" : "";
    case 3: return Bounded(r.field_id, sizeof r.field_id);
    case 4: BuildCableStartTargetText(&r, 1, CurrentField(), e->StartPlace, e->StartPanel, e->EndsSwapped, text); break;
    case 5: BuildCableEndTargetText(&r, 1, CurrentField(), e->EndPlace, e->EndPanel, e->EndsSwapped, text); break;
    case 6:
      // The sequence counts from 1 while the letter code is asked for from 0, so sequence 1 passes
      // 0. A sequence below 1 leaves the cell empty.
      if (e->Sequence >= 1) NumberToLetterCode(e->Sequence - 1, e->ManualSequence ? 1 : 0, text, sizeof text);
      break;
    case 7: GetManufacturerNameText(r.manufacturer, text, sizeof text); break;
    case 8: return Bounded(r.type_name, sizeof r.type_name);
    case 9: return Bounded(r.construction_name, sizeof r.construction_name);
    case 10: return Bounded(r.cable_name, sizeof r.cable_name);
    case 11: return r.zero_78 >= 1 ? ConstructionStateChoice(r.zero_78) : "";
    case 12:
      // A leading star tells a computed length from an entered one: 12.5 shows as "*   12.50 m" or
      // "   12.50 m".
      if (r.length_flags & 1) snprintf(text, sizeof text, "*%8.2f m", r.computed_length);
      else snprintf(text, sizeof text, "%8.2f m", r.length);
      break;
    case 13: snprintf(text, sizeof text, "%i.%s", r.core_setting, kCoreWord); break;
    case 14: return (r.flags & 1) && Optical(r.type_data) ? CableFibreText(r.type_data) : "";
    case 15: return (r.flags & 1) ? CableJackText(r, 0) + " | " + CableJackText(r, 1) : "";
    case 17: snprintf(text, sizeof text, "%i", entry->usedCores); break;
    default: break;
  }
  return text;
}

// Bits 0, 1 and 3 of the cable flags must all be set: 0x0B and 0x0F pass, 0x09 does not.
bool CableChangeOpticalComplete(int row) {
  const CableEditEntry* e = TableRow(row);
  return e && e->RowKind == kRowCable && (e->WorkImage.record.flags & 0x0B) == 0x0B;
}

// The order of the tests is the order of priority: placeholder, selection, focus, field header,
// then the cable's own state. A marked cable that cannot change gets an orange tint, and the
// current cable has its own shade in both cases, so a selected row does not show whether it was
// refused.
CableRowColours CableChangeRowColours(int row, bool selected, bool focused) {
  const COLORREF black = RGB(0, 0, 0);
  if (row < 0) return {RGB(255, 0, 0), RGB(192, 192, 192)};
  if (selected) return {RGB(255, 255, 255), RGB(0, 0, 127)};
  if (focused) return {black, RGB(127, 127, 127)};
  if (CableChangeHeaderRow(row)) return {RGB(255, 0, 0), RGB(198, 204, 254)};
  const CableChangeEntry* entry = Entry(row);
  const bool refused = entry && entry->marked && !entry->changeable;
  if (entry && entry->index == CableTypeChange().current) return {black, refused ? RGB(255, 210, 166) : RGB(210, 255, 166)};
  return {black, refused ? RGB(255, 230, 186) : GetSysColor(COLOR_WINDOW)};
}

// Mark-all looks at every entry, the other two only at the selected rows. A selection with both
// marked and unmarked rows enables both commands; without a list only mark-all can be enabled.
CableMenuStates CableChangeMenuStates(HWND list) {
  CableMenuStates states{false, false, false};
  for (const CableChangeEntry& e : CableTypeChange().entries)
    if (!e.marked) states.markAll = true;
  if (!list) return states;
  for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0; row = ListView_GetNextItem(list, row, LVNI_SELECTED))
    if (const CableChangeEntry* e = Entry(row)) (e->marked ? states.unmarkSelected : states.markSelected) = true;
  return states;
}

// Takes the largest used-core count among marked cable rows; unmarked rows and field headers do
// not count. Marked cables with 4 and 12 and an unmarked one with 20 give 12. With nothing marked
// the result is 0, which the dialog shows as a dash.
int MaxUsedCoresOfMarkedCables() {
  int most = 0;
  for (size_t i = 0; i < CableTypeChange().entries.size(); ++i) {
    const CableChangeEntry& e = CableTypeChange().entries[i];
    const CableEditEntry* row = TableRow(static_cast<int>(i));
    if (e.marked && row && row->RowKind == kRowCable) most = std::max<int>(most, e.usedCores);
  }
  return most;
}

std::string CableOpticalText(const CableTypeData& data) { return Optical(data) ? CableFibreText(data) : " -"; }

}  // namespace schemora
