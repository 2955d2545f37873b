// The rows of a connection point (see connect_point_lines.h).
#include "elementtool/connect_point_lines.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "elementtool/attribute_rows.h"
#include "elementtool/cell_designation_texts.h"
#include "elementtool/element_tool_window.h"
#include "elementtool/sub_dialog_lists.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "pageconnect/connect_texts.h"
#include "records/project_settings_record.h"
#include "records/plan_state_record.h"
#include "terminals/strip_lists.h"
#include "terminals/strip_work.h"

namespace schemora {

namespace {

// Builds the attribute rows that describe one connection point of the sheet. A junction or screw
// point gets a single row and ends there; a terminal is decoded from its cell's bit words, its
// mounting place record and its strip's entry in the plan data, and each finding is appended
// through one small row writer. The fill also leaves shared state behind: the symbol samples, the
// shown text with its offset, and the selected terminal. The strip file is read last, through the
// shared strip buffer, which is put back afterwards.
constexpr int kHostPointKind = 2444, kHostTwoCell = 2938, kHostOneCell = 2953;
constexpr int kPointTextGraphicType = 32001;
constexpr int kTerminalTextChars = 73;

std::string PointShared(int id) { return SharedRowString(id); }
std::string PointLabel(int id) { return SharedRowLabelString(id); }
std::string PointField(const char* field, size_t size) { return RecordFieldText(field, size); }

// One end's wire rows: the connection row (wire of slot B or D) and the wire end row (slot A or
// C with its end flag).
struct PointEnd {
  int connection, wire;
  bool flag;
};
// The end flag of this end sits in a different cell word than that of the second end, so the two
// readers cannot be merged by swapping slots alone.
PointEnd PointFirstEnd(int c, int r) {
  return {sheet::GetCellWireNumberB(c, r), sheet::GetCellWireNumberA(c, r), sheet::GetCellKiegBit6(c, r) != 0};
}
PointEnd PointSecondEnd(int c, int r) {
  return {sheet::GetCellWireNumberD(c, r), sheet::GetCellWireNumberC(c, r), sheet::GetCellLeirBit28(c, r) != 0};
}

// The first of the terminal's four wire-end slots that stands at the cell of the page, 0 when none.
int TerminalSlotAtCell(const TerminalConnectRecord& record, int page, int column, int row) {
  // Page, column and row must all agree, since the same cell position occurs on every page. A
  // result of 0 can also mean a match in the first slot, so it does not prove that a slot was
  // found.
  for (int k = 0; k < kTerminalConnections; ++k)
    if (termrec::EndPage(record, 0, k) == page && termrec::EndColumn(record, 0, k) == column &&
        termrec::EndRow(record, 0, k) == row)
      return k;
  return 0;
}

int TerminalCellPage() {
  const PlanStateRecord* plan = PlanState();
  return plan ? plan->current_page : 0;
}

// The number of connection records of the terminal in its strip's "Conection" list, read into a
// block of its own so that a strip loaded by other work stays as it was; -1 when the file cannot
// be opened, the block cannot be had, or the strip has no records.
int ReadTerminalConnectionCount(int place, int strip, int running, int* terminal, int column, int row, int* slot) {
  // The copy goes on the heap, and the nothrow form turns a failed allocation into a null pointer
  // that the next line reports as -1.
  std::unique_ptr<TerminalStripBuffer> saved(new (std::nothrow) TerminalStripBuffer);
  if (!saved) return -1;
  // Here -1 is the success value of the open call; anything else ends the read before the shared
  // buffer is touched.
  if (OpenConectionFile(0, 0) != -1) return -1;
  TerminalStripBuffer& buffer = common::StripBuffer();
  // Loading a strip overwrites the one shared buffer, so its content must be copied out first and
  // copied back on the way out.
  memcpy(saved.get(), &buffer, sizeof buffer);
  LoadTerminalStrip(common::fieldfiles::kConectionUnit, place, strip);
  DataBaseUnitClose(common::fieldfiles::kConectionUnit);
  // Stays -1 when the loaded strip is empty; the caller's terminal and slot are then left as they
  // were.
  int count = -1;
  if (buffer.header.count > 0) {
    // The header count is capped by the array size, and the running number, which is 1-based, is
    // clamped into it: in a strip of 5, running 7 gives index 4 and running 0 gives index 0.
    const int terminals = std::min<int>(buffer.header.count, kStripTerminals);
    *terminal = std::max(0, std::min(running - 1, terminals - 1));
    count = std::min<int>(buffer.terminals[*terminal].connections, kTerminalConnections);
    *slot = TerminalSlotAtCell(buffer.terminals[*terminal], TerminalCellPage(), column, row);
  }
  // Reached with and without records, so the earlier strip is restored in both cases. Anything
  // needed from the loaded strip has to be taken out above this line.
  memcpy(&buffer, saved.get(), sizeof buffer);
  return count;
}

// Keeps the list handle and a reference to the caller's descriptor, so it must not outlive the
// fill that creates it.
class PointRows {
 public:
  PointRows(HWND list, ListControlDesc& desc) : list_(list), desc_(desc) {}
  void Add(uint32_t flags, const std::string& label, const std::string& value) {
    AddAttributeRow(list_, desc_, flags, label.c_str(), value.c_str());
  }
  // A set option adds 0x8000 to the base flags and shows the yes text: base 0x4001 becomes 0xC001.
  void Option(int label, bool set, const std::string& yes, const std::string& no, uint32_t base) {
    Add(base | (set ? 0x8000u : 0), PointLabel(label), set ? yes : no);
  }
  // The wire row of an end: connected, connected without its end flag, or no wire.
  void WireEnd(const std::string& prefix, const PointEnd& e, uint32_t side) {
    const std::string label = prefix + PointLabel(438);
    // The missing wire is tested first, so the end flag counts only for an end that has a wire
    // number above 0.
    if (e.wire <= 0) Add(0x4000 | side, label, "- " + PointShared(318));
    else if (e.flag) Add(0xC000 | side, label, PointShared(319) + "!");
    else Add(0xE000 | side, label, "- " + PointShared(456));
  }

 private:
  HWND list_;
  ListControlDesc& desc_;
};

}  // namespace

TerminalConnectSelection& TerminalConnectSelected() {
  // One instance lives for the whole run of the program; callers get a reference and write
  // straight into it.
  static TerminalConnectSelection selection;
  return selection;
}

void FillConnectPointAttributes(HWND list, ListControlDesc& desc, int c, int r) {
  if (!list) return;
  char value[kCellTextBytes] = {};
  if (BuildJunctionOrScrewText(c, r, value)) {
    AddAttributeRow(list, desc, 0x2000, HostText(kHostPointKind), value);
    return;
  }
  // Cleared before any terminal row is built, so that the early return for a strip without records
  // leaves place 0 and not the previous terminal.
  TerminalConnectSelected() = TerminalConnectSelection();
  // May be null; the uses below test it, and the designation then goes without default text and
  // level letter.
  const ProjectSettingsRecord* settings = Settings();
  const TerminalStripList& strips = common::PlanData().strips;
  // Types count from 2 in the strip tables: type 5 reads entry 3. Types below 2 fall to entry 0
  // and large ones to the last entry, so the table accesses below stay in range.
  const int entry = std::max(0, std::min(sheet::GetCellConnectPointType(c, r) - 2, ::kTerminalStrips - 1));
  int border = 0, panel = 0;
  const int place = sheet::GetCellPlaceNumber(r * kGridColumns, c, &border, &panel);
  const int strip = sheet::GetCellPanelNumber(c, r);
  const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(place);
  // Strip numbers are 1-based while the record's arrays are 0-based. This flag guards the sign and
  // offset lookups and later the file read.
  const bool stripKnown = record && strip >= 1 && strip <= kMountingPlaceRails;
  const int offset = stripKnown ? record->strip_number_offsets[strip - 1] : 0;
  const uint32_t leir = LeirOf(c, r);
  // The running number takes bits 8 to 17 of the word, so it ranges from 0 to 1023; the level
  // below takes three bits, 0 to 7.
  const int running = static_cast<int>((leir >> 8) & 0x3FF);
  const int level = static_cast<int>((HaloOf(c, r) >> 20) & 7);
  const int levels = strips.level_data[entry][0];
  char own[5] = {};
  int16_t number = 0;
  sheet::GetCellTerminalText(c, r, own, &number);
  const bool hasText = own[0] != 0;

  // The designation: place and strip, the terminal, its level letter and the half of a pair.
  std::string text;
  {
    char part[kCellTextBytes] = {};
    PlacePanelText(place, panel, part);
    AppendDeviceSign(part);
    text = part;
    if (stripKnown) text += PointField(record->rail_signs[strip - 1], sizeof record->rail_signs[0]);
    // The buffer is emptied because the sign is appended to what it holds; otherwise the place and
    // panel would appear twice.
    part[0] = 0;
    AppendTerminalSign(part);
    text += part;
  }
  // The first source that exists wins: own text, own number, running number plus strip offset,
  // default text. Running 4 with offset 10 reads 14.
  if (hasText) text += own;
  else if (number > 0) text += std::to_string(number);
  else if (running != 0) text += std::to_string(running + offset);
  else if (settings) text += PointField(settings->default_terminal_text, sizeof settings->default_terminal_text);
  if ((levels > 1 || level > 0) && !hasText && settings && settings->level_suffix_switch) {
    if (settings->level_separator > 0) text += settings->level_separator;
    // With first letter 'a' and 3 levels, level 2 gives 'c'; level 3 lies beyond the strip's
    // levels and gives '?'.
    text += level < levels ? static_cast<char>(settings->level_first_letter + level) : '?';
  }
  const bool twoCell = sheet::IsCellPairSecond(c, r) != 0;
  const bool first = sheet::IsCellPairFirst(c, r) != 0;
  const bool turned = sheet::GetCellRotation180Bit(c, r) != 0;
  // Text 406 is chosen when the half and the turn differ, the same test that makes this cell the
  // first end below, where 406 also prefixes the first end's rows.
  if (twoCell) text += "   (Dupla-" + PointShared(first == turned ? 405 : 406) + ")";
  if (text.size() > kCellTextBytes - 1) text.resize(kCellTextBytes - 1);

  PointRows rows(list, desc);
  rows.Add(0x2002, PointShared(450), text);
  if (hasText || number > 0) rows.Add(1, PointShared(451), RowNumberText("%i.", running));
  if (hasText) rows.Add(0x2002, PointShared(453), own);
  if (number > 0) rows.Add(2, PointShared(452), RowNumberText("%i", number));
  if (!hasText && number < 1 && offset >= 2) {
    rows.Add(1, PointShared(421), RowNumberText("%i", offset + 1));
    rows.Add(2, PointShared(422), RowNumberText("%i", running));
  }
  // Three independent bits of the same word: a value of 5 sets this option and the next one but
  // not the third.
  rows.Option(389, (leir & 4) != 0, PointShared(324), " -" + PointShared(454), 0x4001);
  rows.Option(434, (leir & 1) != 0, PointShared(435), " -", 0x4000);
  rows.Option(436, (leir & 2) != 0, PointShared(455), " -", 0x4002);

  // The two ends: of a two-cell terminal one from each cell, the own cell's first when its
  // half and turn say so.
  int pc = c, pr = r;
  // The partner starts as the own cell, so a lookup that writes nothing still leaves a valid
  // position.
  if (twoCell) sheet::GetCellPairPartner(c, r, &pc, &pr);
  const bool ownFirst = first != turned;
  // A one-cell terminal reads both ends from its own cell. For a two-cell one, half first and not
  // turned takes end 1 here and end 2 from the partner; turning it swaps the two.
  const PointEnd end1 = !twoCell || ownFirst ? PointFirstEnd(c, r) : PointFirstEnd(pc, pr);
  const PointEnd end2 = twoCell && ownFirst ? PointSecondEnd(pc, pr) : PointSecondEnd(c, r);
  const std::string prefix1 = twoCell ? PointShared(406) + " " : "1. ";
  const std::string prefix2 = twoCell ? PointShared(405) + " " : "2. ";
  const std::string connected = PointShared(319), none = "- " + PointShared(318);
  rows.Add(end1.connection > 0 ? 0xC001 : 0x4001, prefix1 + PointLabel(437), end1.connection > 0 ? connected : none);
  rows.Add(end2.connection > 0 ? 0xC000 : 0x4000, prefix2 + PointLabel(437), end2.connection > 0 ? connected : none);
  rows.WireEnd(prefix1, end1, 0);
  rows.WireEnd(prefix2, end2, 2);

  // The strip's terminal type.
  rows.Add(1, PointLabel(439), TerminalFunctionName(strips.function[entry]));
  const ManufacturerRef& maker = strips.maker_references[entry];
  char makerName[260] = {};
  GetManufacturerNameText(maker, strips.type_numbers[entry], makerName, sizeof makerName);
  const bool certified = maker.name[0] != 0;
  rows.Add(certified ? 0x2000 : 0, MakerRowLabel(certified), makerName);
  rows.Add(0, PointShared(327), strips.type_numbers[entry] < 1 ? "Nincs tipusa" : PointField(strips.names[entry], sizeof strips.names[0]));
  rows.Add(0, PointLabel(440), strips.part_numbers[entry] < 1 ? "Nincs...  " : PointField(strips.part_codes[entry], sizeof strips.part_codes[0]));
  const char* state = ConstructionStateRowText(sheet::GetCellWireKind(c, r));
  rows.Add(2, PointLabel(388), state ? state : PointShared(254));
  if (levels > 1 || level > 0) {
    char levelText[300];
    // The level is stored from 0 but shown from 1: level 0 of 2 reads "1./2".
    snprintf(levelText, sizeof levelText, "%i./%i - %s", level + 1, levels, PointShared(1604).c_str());
    std::string shown = levelText;
    if (level >= levels) shown += " -" + PointShared(119) + "!";
    rows.Add(levels < level ? 0xD003 : 0xC003, PointLabel(1603), shown);
  }

  // The sample symbols, turn and connection kind.
  ElementToolState& tool = ElementTool();
  // Each call also fills the tool's sample; its result decides whether the matching row below gets
  // the extra sample flags.
  const bool firstSample = StripSymbolStyle(entry, 0, &tool.samples[0]);
  const bool secondSample = StripSymbolStyle(entry, 1, &tool.samples[1]);
  if (twoCell) {
    rows.Add(1 | (firstSample ? 0x2010400u : 0), PointShared(457), HostText(kHostTwoCell));
    const bool quarter = (CellRotation(c, r) & 1) != 0;
    // Both conditions together are tested first, since either one alone would otherwise hide the
    // combination: quarter and turned 459, quarter only 460, turned only 461, neither 462.
    rows.Add(0, PointShared(458), PointShared(quarter && turned ? 459 : quarter ? 460 : turned ? 461 : 462));
    rows.Add(2 | (secondSample ? 0x1010400u : 0), PointShared(465), PointShared(secondSample ? 463 : 464));
  } else {
    rows.Add(3, PointShared(457), std::string(" -") + HostText(kHostOneCell));
  }
  rows.Add(1, PointShared(466), PointShared(leir & (1u << 24) ? 239 : 238));
  int kind = 0;
  // Bit 26 outranks bit 27, which outranks bit 25. Bit 24 only picks between two texts within the
  // first two cases: bits 26 and 24 give 442, bit 26 alone gives 445.
  if (leir & (1u << 26)) kind = leir & (1u << 24) ? 442 : 445;
  else if (leir & (1u << 27)) kind = leir & (1u << 24) ? 441 : 443;
  else kind = leir & (1u << 25) ? 444 : 414;
  rows.Add(2, PointShared(467), PointShared(kind));

  // The terminal's text record, cut to the row's length.
  char terminalText[kTerminalTextChars + 1] = {};
  double dx = 0, dy = 0;
  int layer = 0;
  TextStyleData style{};
  const bool found = ReadCellTextRecord(c, r, terminalText, kPointTextGraphicType, sizeof terminalText, 0, &dx, &dy, &layer,
                                        &style, 0) != nullptr;
  // Reset before the result is looked at, so a cell without a text record does not keep the text
  // of the one shown before.
  ShownText(kShownNameText) = SubDialogText();
  if (found) {
    TextOffsetShown() = {dx, dy};
    ShownText(kShownNameText) = {true, terminalText, style, dx, dy};
    rows.Add(0x8012003, PointLabel(342), terminalText);
  }
  else rows.Add(3, PointLabel(342), " -");

  // The optical jack of the strip.
  int32_t jackCode = 0;
  // Only the leading code is copied out at first; the full description is read from the same bytes
  // once the code proves to be an optical jack. Copying avoids relying on the byte array's
  // alignment.
  memcpy(&jackCode, strips.optical_jack_codes[entry], sizeof jackCode);
  if (IsOpticalJack(jackCode)) {
    OpticalJackDescription jack;
    memcpy(&jack, strips.optical_jack_codes[entry], sizeof jack);
    char type[64] = {}, nature[64] = {};
    GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature);
    rows.Add(0xC001, PointLabel(1598), "");
    rows.Add(0, PointShared(327), type);
    rows.Add(2, HostText(kHostPointKind), nature);
  }

  // The connection records of the terminal.
  int terminal = 0, slot = 0;
  // An unknown strip skips the file read and shares the -1 path with a failed one. A count of 0 is
  // not a failure: it still gets its row and a selection.
  const int connections = stripKnown ? ReadTerminalConnectionCount(place, strip, running, &terminal, c, r, &slot) : -1;
  if (connections < 0) {
    rows.Add(1, PointShared(469), " -");
    return;
  }
  char count[300];
  snprintf(count, sizeof count, "%i. %s", connections, PointShared(468).c_str());
  rows.Add(1 | 0x4010000u, PointShared(469), count);
  // Written last, when the strip was read and the terminal index and slot are known.
  TerminalConnectSelected() = {place, strip, terminal, offset, slot};
}

}  // namespace schemora
