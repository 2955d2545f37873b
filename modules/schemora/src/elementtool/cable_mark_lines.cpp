// The rows of a cable mark (see cable_mark_lines.h).
#include "elementtool/cable_mark_lines.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <hubrix/qualified.h>

#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "common/project/project_store.h"
#include "elementtool/attribute_list.h"
#include "elementtool/attribute_rows.h"
#include "elementtool/cell_designation_texts.h"
#include "elementtool/field_connect_cores.h"
#include "elementtool/optical_cable_rows.h"
#include "libs/sheet/cable_sign_texts.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "libs/sheet/wire_trace.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Builds the attribute rows of a plain or a field cable mark, and a one-line summary of either.
// The fill functions decode the cell's cable, core and field, store them in the attribute list's
// state, load the cable table of that field and read one record into the shared work cable.
// CableMarkRows then turns that record into rows, so the table has to be loaded before the record
// is read, and the record read before the rows are added. The summary needs no record: the cell,
// the settings and the field table are enough for it.
constexpr uint32_t kMarkOptionB = 1u << 1;

// A field number of a cell as an index of the field table: outside 1..254 the first field.
int CableMarkFieldIndex(int field) { return field >= 1 && field <= 254 ? field - 1 : 0; }

// Letter numbers count from 1 while the converter counts from 0, hence the subtraction; 0, meaning
// no letter, gives an empty string.
std::string CableMarkLetter(int letterNumber, bool upper) {
  if (letterNumber < 1) return std::string();
  char text[8] = {};
  NumberToLetterCode(letterNumber - 1, upper ? 1 : 0, text, sizeof text);
  return text;
}

// The length is bounded by the field's size because a full field need not have a terminator; an
// empty field gives the fallback.
std::string SettingsText(const char* field, size_t size, const char* fallback) {
  const std::string text(field, strnlen(field, size));
  return text.empty() ? fallback : text;
}

// Bits 0 to 2 of the wire word are the mark's yes/no options and the letter number starts at bit
// 3. Option B also selects the upper-case letter.
constexpr uint32_t kMarkOptionA = 1u << 0, kMarkOptionC = 1u << 2;
constexpr uint32_t kBoolRow = 0x4000, kBoolYes = 0x8000;
constexpr int kHostReserveText = 2967;
constexpr int kCoreDisplayBits = 0x3004;

std::string MarkShared(int id) { return SharedRowString(id); }
std::string MarkLabel(int id) { return SharedRowLabelString(id); }


std::string MarkRecordText(const char* field, size_t size) { return RecordFieldText(field, size); }

std::string MarkFieldSignAndId(int index) {
  char sign[64] = {};
  AppendFieldSign(sign);
  return sign + FieldIdText(index);
}

// Takes a 0-based index, so callers pass the result of CableMarkFieldIndex, which stays within 0
// to 253.
int MarkFieldStart(int index) { return common::Stores().fieldTable.field_numbers[index]; }

// The rows of one mark: the list, its descriptor and the mark's cell.
class CableMarkRows {
 public:
  // The descriptor is kept by reference, so the object must not outlive it; the fill functions use
  // it as a local.
  CableMarkRows(HWND list, ListControlDesc& desc, int c, int r) : list_(list), desc_(desc), c_(c), r_(r) {}

  void Add(uint32_t flags, const std::string& label, const std::string& value) {
    AddAttributeRow(list_, desc_, flags, label.c_str(), value.c_str());
  }
  // A yes/no row: the yes text or " -", the base flags with 0x8000 for yes.
  void Bool(int label, bool yes, int yesText, uint32_t base) {
    // For example, base 0x4001 becomes 0xC001 for yes and stays 0x4001 for no.
    Add(base | (yes ? kBoolYes : 0), MarkLabel(label), yes ? MarkShared(yesText) : " -");
  }
  void Rotation() {
    const int rotation = CellRotation(c_, r_);
    Add(0, MarkShared(424), MarkShared(rotation == 0 ? 238 : rotation == 1 ? 239 : 414));
  }
  // The field of the mark's cable against the reference field (indexes); a field that has no
  // active mounting place left is marked.
  void Field(int cableField, int referenceField, uint32_t base, bool startBit) {
    uint32_t flags = base;
    // Flag 2 moves between rows: with a start below 2 StartAndNumber adds nothing and this row
    // carries it, otherwise the cable number row added there does.
    if (startBit && MarkFieldStart(cableField) < 2) flags |= 2;
    if (cableField != referenceField) flags |= 0xA000;
    std::string value = MarkFieldSignAndId(cableField);
    // Has to run before CableFieldMarks is read below. That table is indexed by field number,
    // hence the + 1 on the 0-based index.
    MarkUsedCableFields();
    if (CableFieldMarks()[cableField + 1] == 0xFF) {
      value += " -" + MarkShared(119) + "!";
      // Exchanges 0x2000 for 0x1000 and keeps the rest: base 0x4000 for a cable of another field
      // is 0xE000 at this point and ends as 0xD000.
      flags = (flags & ~0x2000u) | 0x1000u;
    }
    Add(flags, MarkShared(425), value);
  }
  void StartAndNumber(int field, int cable) {
    // A field that starts at 1 numbers its cables as the table does, so the two rows would tell
    // nothing beyond the designation.
    const int start = MarkFieldStart(field);
    if (start <= 1) return;
    Add(0, MarkShared(421), RowNumberText("%i.", start));
    // This is the number within the field, without the start: with start 101 and cable 5 the rows
    // show 101 and 5, while the designation shows 105.
    Add(2, MarkShared(422), RowNumberText("%i.", cable));
  }
  void Cores() {
    const CableRecordBuffer& b = WorkCable();
    // The cap keeps the loop inside the cores array; the text below still prints the uncapped
    // count from the record.
    const int records = b.record.core_count <= kCableCores ? b.record.core_count : kCableCores;
    int used = 0;
    // The byte is compared as a signed value, so 0x80 to 0xFF count as not used, just like 0.
    for (int k = 0; k < records; ++k) used += static_cast<int8_t>(b.cores[k].used) > 0;
    char text[300];
    snprintf(text, sizeof text, "%i. %s=%i.", b.record.core_count, MarkShared(431).c_str(), used);
    // The flags hold the button bit 0x10000 and 0x10000000, for which ChooseAttributeSubDialog
    // returns kCableCores; this is what makes the row open the core list.
    Add(0x10010001, MarkShared(432), text);
  }
  // The rows of the cable record shared by both marks: designation, number, core name; then after
  // the targets (the caller's) maker, type, construction, length, cores, state and name.
  void Head(const std::string& number, int core) {
    const CableRecord& record = WorkCable().record;
    Add(0x1000, MarkShared(380), MarkRecordText(record.field_id, sizeof record.field_id));
    const bool coresShown = (CableDrawOptions() & kCoreDisplayBits) != 0;
    // Without a core name row after it, the number row takes flag 2 itself.
    Add(coresShown ? 0x2000 : 0x2002, MarkShared(423), number);
    if (!coresShown) return;
    const CableCoreRecord* k = WorkCore(core);
    // WorkCore can give null for a core number, and the row then appears with an empty value.
    Add(0x2002, MarkLabel(504), k ? MarkRecordText(k->name, sizeof k->name) : std::string());
  }
  void Body(const char* coreCountFormat) {
    const CableRecord& record = WorkCable().record;
    // A filled manufacturer name decides both the flag 0x2000 and the label of the maker row.
    const bool certified = record.manufacturer.name[0] != 0;
    char maker[260] = {};
    GetManufacturerNameText(record.manufacturer, record.type_index, maker, sizeof maker);
    Add(certified ? 0x2001 : 1, MakerRowLabel(certified), maker);
    Add(0, MarkShared(327), MarkRecordText(record.type_name, sizeof record.type_name));
    Add(0, MarkShared(415), MarkRecordText(record.construction_name, sizeof record.construction_name));
    char length[300];
    // Bit 0 of the length flags chooses the stored computed length, whose bytes are copied
    // straight into a double; that row is marked by a bracketed note and the flags 0xE000.
    // Otherwise CableLength works the length out of the record.
    if (record.length_flags & 1) {
      double second = 0;
      memcpy(&second, &record.computed_length, sizeof second);
      snprintf(length, sizeof length, "%.2f m [%s!]", second, MarkShared(426).c_str());
      Add(0xE000, MarkShared(416), length);
    } else {
      snprintf(length, sizeof length, "%.2f m", CableLength(record));
      Add(0, MarkShared(416), length);
    }
    // The format comes from the caller because the two marks pad the count differently; it must
    // take exactly one int.
    Add(0, MarkShared(417), RowNumberText(coreCountFormat, record.core_setting));
    // A null state text means there is none for this value, and a shared text stands in.
    const char* state = ConstructionStateRowText(record.zero_78);
    Add(0, MarkLabel(388), state ? state : MarkShared(254));
    Add(2, MarkShared(328), MarkRecordText(record.cable_name, sizeof record.cable_name));
  }
  void Reserve() {
    const bool reserve = WorkCable().record.mark == '*';
    // Not built with Bool, since the yes text comes from the host's texts and not from the shared
    // row texts.
    Add(kBoolRow | (reserve ? kBoolYes : 0), MarkShared(430), reserve ? std::string(HostText(kHostReserveText)) + "!" : " -");
  }

 private:
  HWND list_;
  ListControlDesc& desc_;
  int c_, r_;
};

// Reads the cable (1-based) of the loaded table with its cores; a cable without a record leaves
// the work copy cleared.
void ReadMarkCable(int cable) {
  // The read counts as successful only when it returns the 2 it was asked for. Without the
  // clearing the rows could show the data of a cable read earlier.
  if (ReadCableRecord(cable - 1, 2) != 2) memset(&WorkCable(), 0, sizeof(CableRecordBuffer));
}

// Cable 5 of a field starting at 101, with core 3 and letter A, reads "105/3 (A)"; the - 1 is
// there because both numbers count from 1.
std::string MarkNumberText(int field, int cable, int core, const std::string& letter) {
  return std::to_string(cable + MarkFieldStart(field) - 1) + "/" + std::to_string(core) + " (" + letter + ")";
}

std::string MarkNoCableText(int core, const std::string& letter) {
  const ProjectSettingsRecord* settings = Settings();
  const std::string noCable = settings ? SettingsText(settings->default_cable_text, sizeof settings->default_cable_text, "???") : "???";
  const std::string noCore = settings ? SettingsText(settings->default_core_text, sizeof settings->default_core_text, "??") : "??";
  return noCable + "/" + (core > 0 ? std::to_string(core) : noCore) + " (" + letter + ")";
}

// The mounting place and panel of the cell at a wire's end.
void MarkEndPlace(int c, int r, int* place, int* panel) {
  *panel = 0;
  *place = sheet::GetCellPlaceNumber(r * kGridColumns, c, nullptr, panel);
  const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(*place);
  // For a place of panel kind 4 the panel number is dropped, so only the place itself gets named.
  if (record && record->panel_kind == 4) *panel = 0;
}

}  // namespace

// Works in two branches. Without a cable number there is no record, so the end places come from
// following the wire on the sheet; with one, the targets and the rest come from the record. The
// options, letter and core are read from the cell in both.
void FillCableMarkAttributes(HWND list, ListControlDesc& desc, int c, int r) {
  if (!list) return;
  CableMarkRows rows(list, desc, c, r);
  const uint32_t wire = WireOf(c, r);
  const int cable = sheet::GetCableNumberBits(wire);
  const int core = sheet::GetCellCableCore(c, r);
  const int fieldNumber = sheet::GetCellCableField(c, r);
  const int field = CableMarkFieldIndex(fieldNumber);
  const ProjectSettingsRecord* settings = Settings();
  const int current = settings ? settings->current_field : 0;
  // Six bits from bit 3 give 0 to 63: a wire word of 0x1A holds letter number 3 and option B.
  const int letter = static_cast<int>((wire >> 3) & 0x3F);
  const bool optionB = (wire & kMarkOptionB) != 0;
  AttributeListState& state = AttributeList();
  // Set before the branch, so that a mark without a cable replaces the values of the mark shown
  // before it too.
  state.currentCore = core;
  state.currentCable = cable;
  state.cableField = fieldNumber;
  if (cable <= 0) {
    rows.Add(0x1002, MarkShared(423), MarkNoCableText(core, optionB ? CableMarkLetter(letter, true) : "?"));
    // Both ends begin at the mark's own cell and stay there when no wire leads away from it.
    int ends[2][2] = {{c, r}, {c, r}};
    const int d = sheet::GetNextWireDirection(c, r, 16);
    if (sheet::IsWireDirection(d)) {
      sheet::FollowWireToEnd(&ends[0][0], &ends[0][1], d);
      // The negated direction is the opposite one, so the two walks cover both sides of the mark.
      sheet::FollowWireToEnd(&ends[1][0], &ends[1][1], -d);
    }
    int startPlace = 0, startPanel = 0, endPlace = 0, endPanel = 0;
    MarkEndPlace(ends[0][0], ends[0][1], &startPlace, &startPanel);
    MarkEndPlace(ends[1][0], ends[1][1], &endPlace, &endPanel);
    // With -1 in place of a cable index; the places found on the sheet go in by address and are
    // used as they stand after the call.
    GetCableEndPlaces(-1, &startPlace, &startPanel, &endPlace, &endPanel);
    char text[kCellTextBytes];
    PlacePanelText(startPlace, startPanel, text);
    rows.Add(1, MarkShared(412), text);
    PlacePanelText(endPlace, endPanel, text);
    rows.Add(2, MarkShared(413), text);
    rows.Bool(420, (wire & kMarkOptionC) != 0, 428, 0x4001);
    rows.Bool(419, optionB, 429, kBoolRow);
    rows.Rotation();
    rows.Field(field, CableMarkFieldIndex(current), kBoolRow, true);
    return;
  }
  // The loader takes a field number, the index plus 1. ReadMarkCable reads from the table loaded
  // here, so the two calls cannot change places.
  LoadPlaceCableTable(field + 1);
  ReadMarkCable(cable);
  int startPlace = 0, startPanel = 0, endPlace = 0, endPanel = 0;
  const int swapped = GetCableEndPlaces(cable - 1, &startPlace, &startPanel, &endPlace, &endPanel);
  rows.Head(MarkNumberText(field, cable, core, CableMarkLetter(letter, optionB)), core);
  const CableRecord& record = WorkCable().record;
  const bool anyWarning = record.start_common || record.end_common;
  // The record's warnings belong to its own start and end; when the ends are shown swapped, the
  // warnings have to swap as well.
  const bool startWarning = swapped ? record.end_common : record.start_common;
  const bool endWarning = swapped ? record.start_common : record.end_common;
  char target[kCellTextBytes] = {};
  BuildCableStartTargetText(&record, 1, current, startPlace, startPanel, swapped, target);
  // Three cases: 0xC001 for a warning at this end, 0x4001 when just the other end has one, 1 for
  // none. With a warning at the end alone, this row gets 0x4001 and the next one 0xC002.
  rows.Add(startWarning ? 0xC001 : anyWarning ? 0x4001 : 1, MarkShared(412), target);
  target[0] = 0;
  BuildCableEndTargetText(&record, 1, current, endPlace, endPanel, swapped, target);
  rows.Add(endWarning ? 0xC002 : anyWarning ? 0x4002 : 2, MarkShared(413), target);
  rows.Body("%i.");
  rows.Bool(418, (wire & kMarkOptionA) != 0, 427, 0x4001);
  rows.Bool(420, (wire & kMarkOptionC) != 0, 428, kBoolRow);
  rows.Bool(419, optionB, 429, kBoolRow);
  rows.Reserve();
  rows.Rotation();
  rows.Field(field, CableMarkFieldIndex(current), kBoolRow, true);
  rows.StartAndNumber(field, cable);
  AddOpticalCableRows(list, desc, swapped);
  rows.Cores();
}

// Unlike the plain mark, the letter and the options come from the cable's table entry and core
// record instead of the wire bits, and the named field is the reference the cable's field is
// compared with.
void FillFieldCableMarkAttributes(HWND list, ListControlDesc& desc, int c, int r) {
  if (!list) return;
  CableMarkRows rows(list, desc, c, r);
  const int named = CableMarkFieldIndex(CellDevice(c, r));
  const uint32_t wire = WireOf(c, r);
  const int cable = sheet::GetCableNumberBits(wire);
  const int core = sheet::GetCellCableCore(c, r);
  const int field = CableMarkFieldIndex(sheet::GetCellCableField(c, r));
  AttributeListState& state = AttributeList();
  state.currentCore = core;
  state.currentCable = cable;
  // This is a 0-based index, while cableField in the next statement keeps the cell's raw field
  // number.
  state.fieldMarkIndex = named;
  state.cableField = sheet::GetCellCableField(c, r);
  rows.Add(0x1000, MarkShared(433), MarkFieldSignAndId(named));
  if (cable <= 0) {
    rows.Add(0x1002, MarkShared(423), MarkNoCableText(core, "?"));
    rows.Field(field, named, 0x4001, false);
    rows.Rotation();
    return;
  }
  ProjectSettingsRecord* settings = Settings();
  const int current = settings ? settings->current_field : 0;
  // The named field is made current just for the load and the read. Nothing may return before the
  // value is put back below, or the project would stay on the wrong field.
  if (settings) settings->current_field = named + 1;
  LoadPlaceCableTable(field + 1);
  ReadMarkCable(cable);
  if (settings) settings->current_field = current;
  const CableTableEntry& entry = CableEntry(cable - 1);
  // A sequence below 1 shows "-" as the letter; a manual sequence gives an upper-case letter, an
  // automatic one a lower-case letter.
  rows.Head(MarkNumberText(field, cable, core, entry.sequence < 1 ? "-" : CableMarkLetter(entry.sequence, entry.manual_sequence != 0)), core);
  rows.Body("%3i.");
  const CableCoreRecord* k = WorkCore(core);
  rows.Bool(418, entry.r_mark != 0, 427, 0x4001);
  // A core without a record counts as no.
  rows.Bool(420, k && k->placed >= 1, 428, kBoolRow);
  rows.Bool(419, entry.manual_sequence > 0, 429, kBoolRow);
  rows.Reserve();
  rows.Rotation();
  rows.Field(field, named, kBoolRow, true);
  rows.StartAndNumber(field, cable);
  AddOpticalCableRows(list, desc, 1);
  // Cores counts in the work copy, so it runs only after this read has succeeded. The row added
  // otherwise lacks the button bit and opens no sub-dialog.
  if (ReadFieldConnectCableCores(named, field, cable)) rows.Cores();
  else rows.Add(0x1001, MarkShared(432), "Nincs.......");
}

// The value is put together from left to right: named field, the cable's field if it is not the
// current one, cable, core, letter. A field mark can give "[ =F2 ] -> =F3 105/3 (a)".
CableMarkSummary BuildCableMarkSummary(int c, int r, int viaField) {
  CableMarkSummary out;
  char label[260];
  if (viaField) SharedRowText(407, label, sizeof label);
  else SharedRowLabel(347, label, sizeof label);
  out.label = label;
  const ProjectSettingsRecord* settings = Settings();
  const std::string noCable = settings ? SettingsText(settings->default_cable_text, sizeof settings->default_cable_text, "???") : "???";
  const std::string noCore = settings ? SettingsText(settings->default_core_text, sizeof settings->default_core_text, "??") : "??";
  if (viaField) {
    out.value = "[ =" + FieldIdText(CableMarkFieldIndex(CellDevice(c, r))) + " ] -> ";
    out.flags = 0x2000;
  }
  const uint32_t wire = WireOf(c, r);
  const int field = sheet::GetCellCableField(c, r);
  // Compares the raw field number; without settings there is no current field to compare with and
  // the prefix is left out.
  if (settings && field != settings->current_field) out.value += "=" + FieldIdText(CableMarkFieldIndex(field)) + " ";
  const int cable = sheet::GetCableNumberBits(wire);
  const int letter = static_cast<int>((wire >> 3) & 0x3F);
  const bool upper = (wire & kMarkOptionB) != 0;
  if (cable > 0) {
    const int start = common::Stores().fieldTable.field_numbers[CableMarkFieldIndex(field)];
    out.value += std::to_string(cable + start - 1);
  } else {
    out.value += upper ? CableMarkLetter(letter, true) : noCable;
    // Added to the flags, so a field mark without a cable ends with 0x3000.
    out.flags |= 0x1000;
  }
  const int core = sheet::GetCellCableCore(c, r);
  out.value += "/" + (core > 0 ? std::to_string(core) : noCore);
  // Without a cable the letter, if option B shows it, already stands in front of the slash.
  if (cable > 0) out.value += " (" + CableMarkLetter(letter, upper) + ")";
  return out;
}

void AddCableMarkSummaryLine(HWND list, ListControlDesc& desc, int c, int r, int viaField) {
  const CableMarkSummary s = BuildCableMarkSummary(c, r, viaField);
  AddAttributeRow(list, desc, s.flags, s.label.c_str(), s.value.c_str());
}

}  // namespace schemora
