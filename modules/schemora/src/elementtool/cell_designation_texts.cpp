// What a point of the circuit sheet touches (see cell_designation_texts.h).
#include "elementtool/cell_designation_texts.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "devices/terminal_lookups.h"
#include "elementtool/attribute_rows.h"
#include "elementtool/page_connect_lines.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "libs/sheet/symbol_cells.h"
#include "pageconnect/connect_texts.h"
#include "pageconnect/page_connect_element.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Finds out what lies at a cell of the circuit sheet and writes a label, a value and row flags for
// it. BuildCellDesignationTexts first fills in the texts for an empty point and then tries page
// connections, connection points and symbol areas in that order; the helper that matches
// overwrites what it knows better, and what it leaves alone keeps the starting values. Label and
// value are caller buffers of kCellTextBytes, which the append helpers rely on. Device texts go
// through the shared current device record, filled anew for each lookup.
constexpr uint32_t kCellCodeMask = 0x1FE;
// Compared after masking with 0x1FE, which drops bit 0 and everything above bit 8, so a cell
// holding 507 matches 506 as well.
constexpr uint32_t kCellCodePageConnection = 506;
constexpr uint32_t kCellCodeCableMark = 504;
constexpr uint32_t kCellCodeFieldCableMark = 502;

constexpr uint32_t kStartFlags = 0x1000;
constexpr uint32_t kNamedFlags = 0x2000;
constexpr int kEmptyLabel = 354, kEmptyValue = 318;
constexpr int kNamedConnectLabel = 399, kFieldConnectLabel = 400, kPageConnectLabel = 402, kNotLinked = 403,
              kOtherFieldLabel = 404;
constexpr int kJunction = 178, kScrewPoint = 179, kTerminalLabel = 349;
constexpr int kPairSame = 405, kPairOther = 406;
constexpr int kSymbolWord = 375, kBoxLabel = 351, kDeviceLabel = 158;
// Length without a terminator; the buffers for a symbol name are one byte longer.
constexpr int kSymbolNameBytes = 36;
constexpr int kLastBusWire = 254;

// Appends src to the 260-byte text, cut at its end.
void AppendCellText(char* out, const char* src) {
  const size_t used = strlen(out);
  if (used + 1 >= static_cast<size_t>(kCellTextBytes)) return;
  // strncat adds a terminator beyond the count it is given, hence the - 1: with 250 characters in
  // use at most 9 more fit.
  strncat(out, src, static_cast<size_t>(kCellTextBytes) - used - 1);
}

void AppendSharedCellText(char* out, int id) {
  char text[kCellTextBytes];
  SharedRowText(id, text, sizeof text);
  AppendCellText(out, text);
}

// A text of a fixed-size field that need not be terminated.
void AppendBoundedCellText(char* out, const char* field, size_t size) {
  char text[kCellTextBytes] = {};
  // At most 259 bytes are taken, so the last byte of the zeroed buffer always ends the text.
  const size_t n = strnlen(field, size < sizeof text ? size : sizeof text - 1);
  memcpy(text, field, n);
  AppendCellText(out, text);
}

// Takes a field number from 1; FieldIdText gives an empty string for a number outside its table,
// and nothing is appended.
void AppendCellFieldId(char* out, int field) { AppendCellText(out, FieldIdText(field - 1).c_str()); }

// Returns 0 without settings, so callers must not take a match with field 0 for the current field.
int CellTextsCurrentField() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

void AppendCellGridPosition(char* out, int page, int column, int row) {
  char position[40] = {};
  FormatGridPositionText(page, column, row, position);
  AppendCellText(out, position);
}

void CellPageConnectTexts(int c, int r, char* label, char* value, uint32_t* flags) {
  const uint32_t kieg = KiegOf(c, r);
  const PageConnectTarget t = ReadPageConnectTarget(c, r);
  value[0] = 0;
  // Both bits are tested together first, because the test for the field connection bit alone would
  // also match a named connection.
  if ((kieg & kKiegFieldConnection) && (kieg & kKiegNamedConnection)) {
    PlacedConnectText placed[2];
    ReadCellConnectTextPlacements(c, r, placed);
    AppendCellText(value, placed[0].text);
    AppendCellText(value, "; ");
    AppendCellText(value, placed[1].text);
    SharedRowLabel(kNamedConnectLabel, label, kCellTextBytes);
    *flags = kNamedFlags;
    return;
  }
  if (kieg & kKiegFieldConnection) {
    char number[24];
    snprintf(number, sizeof number, "(%i) =", t.field);
    AppendCellText(value, number);
    AppendCellFieldId(value, t.field);
    SharedRowLabel(kFieldConnectLabel, label, kCellTextBytes);
    *flags = kNamedFlags;
    return;
  }
  // The test against 0 matters when there are no settings: the current field is then 0 too, and an
  // unlinked connection would pass for a link within the field.
  if (t.field == CellTextsCurrentField() && t.field != 0) {
    AppendCellGridPosition(value, t.page + common::Pages().pageOffset, t.column, t.row);
    SharedRowLabel(kPageConnectLabel, label, kCellTextBytes);
    *flags = 0;
    return;
  }
  // The flags are not written here, so the 0x1000 set by BuildCellDesignationTexts remains on an
  // unlinked connection.
  if (t.field == 0) {
    AppendCellText(value, " - ");
    AppendSharedCellText(value, kNotLinked);
    SharedRowLabel(kPageConnectLabel, label, kCellTextBytes);
    return;
  }
  char number[24];
  snprintf(number, sizeof number, "(%i) =", t.field);
  AppendCellText(value, number);
  AppendCellFieldId(value, t.field);
  AppendCellText(value, " -> ");
  // Pages count from 1 within their field: with a first page of 21 the offset is 20, and page 3 is
  // shown as 23. Field numbers above 255 have no entry, and their pages are shown without an
  // offset.
  const int offset = t.field <= 255 ? common::Stores().pageOffsets.first_page[t.field - 1] - 1 : 0;
  AppendCellGridPosition(value, t.page + offset, t.column, t.row);
  SharedRowLabel(kOtherFieldLabel, label, kCellTextBytes);
  *flags = 0;
}

// The strip's shown name and terminal of a terminal cell, with the pair mark of a two-cell one.
void CellTerminalTexts(int c, int r, char* label, char* value, uint32_t* flags) {
  int border = 0, haloPanel = 0;
  const int place = sheet::GetCellPlaceNumber(r * kGridColumns, c, &border, &haloPanel);
  const int strip = sheet::GetCellPanelNumber(c, r);
  const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(place);
  // Guards both uses of strip - 1 below, the rail sign and the number offset; with an unknown
  // strip the sign is left out and the offset counts as 0.
  const bool stripKnown = record && strip >= 1 && strip <= kMountingPlaceRails;
  char text[kCellTextBytes] = {};
  PlacePanelText(place, haloPanel, text);
  AppendDeviceSign(text);
  if (stripKnown) AppendBoundedCellText(text, record->rail_signs[strip - 1], sizeof record->rail_signs[0]);
  AppendTerminalSign(text);
  char own[5] = {};
  int16_t number = 0;
  sheet::GetCellTerminalText(c, r, own, &number);
  // Ten bits from bit 8, so 0 to 1023; 0 means the cell has no number of its own from the strip.
  const int offset = static_cast<int>((LeirOf(c, r) >> 8) & 0x3FF);
  char terminal[24] = {};
  *flags = 0;
  // The first source that has something wins: the cell's number, its text, the strip's numbering,
  // then the project's default. Just the first two set kNamedFlags.
  if (number > 0) {
    snprintf(terminal, sizeof terminal, "%-4i", number);
    *flags = kNamedFlags;
  } else if (own[0]) {
    snprintf(terminal, sizeof terminal, "%s", own);
    *flags = kNamedFlags;
  } else if (offset != 0) {
    // A strip offset of 100 and a cell offset of 7 give 107, padded on the right to four places.
    snprintf(terminal, sizeof terminal, "%-4i", (stripKnown ? record->strip_number_offsets[strip - 1] : 0) + offset);
  } else if (const ProjectSettingsRecord* s = Settings()) {
    const size_t n = strnlen(s->default_terminal_text, sizeof s->default_terminal_text);
    memcpy(terminal, s->default_terminal_text, n);
  }
  AppendCellText(text, terminal);
  if (sheet::IsCellPairSecond(c, r)) {
    const bool turned = sheet::GetCellRotation180Bit(c, r) != 0;
    const bool first = sheet::IsCellPairFirst(c, r) != 0;
    AppendCellText(text, "   (Dupla-");
    // Turning the symbol by 180 degrees exchanges the two halves, so the mark depends on whether
    // both answers agree: a first cell that is turned gets the same text as a second cell that is
    // not.
    AppendSharedCellText(text, (first == turned) ? kPairSame : kPairOther);
    AppendCellText(text, ")");
  }
  strcpy(value, text);
  SharedRowLabel(kTerminalLabel, label, kCellTextBytes);
}

void CellConnectPointTexts(int c, int r, char* label, char* value, uint32_t* flags) {
  // When the first call supplies the value, label and flags stay as the caller set them; the
  // terminal texts replace all three.
  if (!BuildJunctionOrScrewText(c, r, value)) CellTerminalTexts(c, r, label, value, flags);
}

void CellSymbolName(int symbol, char* out, int size) {
  out[0] = 0;
  const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, symbol, 0);
  char name[kSymbolNameBytes + 1] = {};
  // A failed read empties the name, so the symbol is then shown by its number alone.
  if (DataBaseNameRead(unit, 1, SymbolNumber_From_SymbolNumber(symbol), name, kSymbolNameBytes) < 0) name[0] = 0;
  snprintf(out, static_cast<size_t>(size), "%s", name);
}

// The device's place, designation and the name of its connection point at the cell.
void CellDeviceTexts(int c, int r, int oc, int orow, int box, int device, int part, char* label, char* value,
                 uint32_t* flags) {
  SharedRowLabel(kDeviceLabel, label, kCellTextBytes);
  *flags = 0;
  value[0] = 0;
  // The last two arguments ask for either the parts or the boxes, whichever the lookup below
  // needs. On failure the device label remains with an empty value.
  if (ReadDeviceWorkRecord(common::Stores().fieldUnit, device, box ? 0 : 1, box ? 1 : 0) < 0) return;
  const DeviceWorkRecord& work = common::CurrentDevice();
  char text[kCellTextBytes] = {};
  PlacePanelText(work.placeNumber, work.panelNumber, text);
  AppendDeviceSign(text);
  AppendBoundedCellText(text, work.designation, sizeof work.designation);
  AppendTerminalSign(text);
  if (box) {
    const int point = FindBoxTerminalAtCell(part, oc, orow, c, r);
    // With no point at the cell the text ends after the terminal sign.
    if (point >= 0) {
      const DeviceTerminalPoint& p = common::CurrentBoxes().points[point];
      AppendBoundedCellText(text, p.name, sizeof p.name);
    }
  } else {
    const int terminal = FindPartTerminalAtCell(part, oc, orow, c, r);
    if (terminal >= 0) {
      // Part numbers count from 1. BuildCellDesignationTexts handles part 0 itself, so the index
      // does not become -1 through it.
      const DeviceTerminal& t = common::CurrentParts().parts[part - 1].terminals[terminal];
      AppendBoundedCellText(text, t.name, sizeof t.name);
    }
  }
  strcpy(value, text);
}

}  // namespace

// The result tells whether the cell was dealt with here; false sends CellConnectPointTexts on to
// the terminal texts. Neither label nor flags are touched.
bool BuildJunctionOrScrewText(int c, int r, char* value) {
  const int type = sheet::GetCellConnectDrawType(c, r);
  if (type == 0) {
    strcpy(value, " - ");
    AppendSharedCellText(value, kJunction);
    return true;
  }
  if (type != 1) return false;
  // A cell that is not on a bus wire gets -1, which leads to the plain screw point text without a
  // wire name.
  const int bus = sheet::GetCellBusWireFlag(c, r) ? sheet::GetCellBusWireIndex(KiegOf(c, r)) : -1;
  // Keeps the index within the wire names; the value is left as the caller had it and the cell
  // still counts as handled.
  if (bus > kLastBusWire) return true;
  if (bus >= 0) {
    value[0] = 0;
    const BusWireTable& table = common::PlanData().busWires;
    AppendBoundedCellText(value, table.wire_names[bus], sizeof table.wire_names[0]);
    AppendCellText(value, "; - ");
  } else {
    strcpy(value, " - ");
  }
  AppendSharedCellText(value, kScrewPoint);
  return true;
}

std::string FieldIdText(int index) {
  // Indexes count from 0, so field numbers 1 to 255 are covered.
  if (index < 0 || index > 254) return std::string();
  const char* id = common::Stores().fieldTable.field_ids[index];
  return std::string(id, strnlen(id, sizeof common::Stores().fieldTable.field_ids[0]));
}

void PlacePanelText(int place, int panel, char* out) {
  out[0] = 0;
  const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(place);
  // A place of the current field gets the name made by MakePlacePanelName; a place of another
  // field, or one without a record, goes to MakePlaceDesignation.
  if (record && record->field_number == CellTextsCurrentField()) MakePlacePanelName(1, place, panel, out);
  else MakePlaceDesignation(1, place, panel, out);
}

// The starting texts are written before any test, so each early return below leaves a complete row
// for an empty point.
void BuildCellDesignationTexts(int c, int r, char* label, char* value, uint32_t* flags) {
  SharedRowText(kEmptyLabel, label, kCellTextBytes);
  strcpy(value, " -");
  AppendSharedCellText(value, kEmptyValue);
  *flags = kStartFlags;
  if (!sheet::OnGrid(c, r)) return;
  const uint32_t halo = HaloOf(c, r);
  const uint32_t code = LeirOf(c, r) & kCellCodeMask;
  const bool symbol = (halo & kHaloElement) != 0;
  // Only the origin cell of a page connection is taken here; its other cells go on to the tests
  // below.
  if (symbol && (halo & kHaloOrigin) && code == kCellCodePageConnection) {
    CellPageConnectTexts(c, r, label, value, flags);
    return;
  }
  // Cable marks with device 0 keep the starting texts and must not reach the symbol lookup.
  if (symbol && CellDevice(c, r) == 0 && (code == kCellCodeCableMark || code == kCellCodeFieldCableMark)) return;
  // Tested before the symbol area, so a connection point that lies within a symbol shows as the
  // point, not as the symbol.
  if (sheet::IsConnectPointCell(c, r) > 0) {
    CellConnectPointTexts(c, r, label, value, flags);
    return;
  }
  int oc = 0, orow = 0, box = 0, device = 0, part = 0;
  if (FindSymbolCellArea(c, r, &oc, &orow, &box, &device, &part, 0) != 0) return;
  // No part and no box means a plain symbol, and the device variable then holds its symbol number.
  if (part == 0 && !box) {
    char word[kCellTextBytes], name[kSymbolNameBytes + 1];
    SharedRowText(kSymbolWord, word, sizeof word);
    CellSymbolName(device, name, sizeof name);
    // The limit of 200 on the word leaves room for the rest: with an 11-character number and a
    // 36-character name the text has at most 251 characters.
    snprintf(value, kCellTextBytes, "%.200s:(%i) %s", word, device, name);
    *flags = kNamedFlags;
  } else if (part == 0) {
    // One byte less than the buffer holds, to leave room for the exclamation mark.
    SharedRowText(kBoxLabel, label, kCellTextBytes - 1);
    strcat(label, "!");
    *flags = kNamedFlags;
  } else {
    CellDeviceTexts(c, r, oc, orow, box, device, part, label, value, flags);
  }
}

void AddCellDesignationLine(HWND list, ListControlDesc& desc, double x, double y, uint32_t flags) {
  int c = 0, r = 0;
  PointToPageGridCell(x, y, &c, &r);
  char label[kCellTextBytes], value[kCellTextBytes];
  uint32_t own = 0;
  BuildCellDesignationTexts(c, r, label, value, &own);
  // The flags are combined, so the caller's bits stay whatever the cell turns out to be.
  AddAttributeRow(list, desc, flags | own, label, value);
}

}  // namespace schemora
