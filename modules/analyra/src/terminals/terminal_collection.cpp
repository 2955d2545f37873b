/*
 * Scans a page's grid for connect points and gathers each terminal into a slot of its strip. A
 * cell is read into a TerminalCell and one static work record, which is merged with a stored slot
 * if the cell is a further appearance of it, then filled with the connections of its wires and
 * written to the strip. Strip slots live in one shared buffer holding one strip at a time, so
 * SwitchLoadedTerminalStrip must name the cell's place and panel before slots are touched. A merge
 * empties the stored slot until PlaceWorkRecord writes the combined record back.
 */
#include "terminals/terminal_collection.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/list_files.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "connect/wire_end.h"
#include "connect/wire_lines.h"
#include "libs/pageconnect/connect_texts.h"
#include "libs/sheet/logical_page.h"
#include "potentials/connection_walk.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "shell/analysis_texts.h"
#include "terminals/terminal_labels.h"
#include "terminals/terminal_links.h"
#include "terminals/terminal_lists.h"

namespace analyra {

namespace {

constexpr int kTargetTextGraphic = 32001;
constexpr double kTargetTextReach = 2.5;
constexpr uint32_t kLeirPriority = 1u << 0;
constexpr uint32_t kLeirFixed = 1u << 1;
constexpr uint32_t kKiegBusWire = 1u << 4;
constexpr uint32_t kHaloConnectPoint = 1u << 16;
constexpr uint32_t kHaloSymbol = 1u << 0;
constexpr int kDirections[8] = {1, 2, 4, 8, -1, -2, -4, -8};

const ProjectSettingsRecord* Settings() { return common::Module().settings; }
int Field() { return Settings() ? Settings()->current_field : 0; }
bool BusTextCheck() { return Settings() && (Settings()->terminal_strip_analysis_options & 1) != 0; }
bool StrictTexts() { return Settings() && (Settings()->terminal_strip_analysis_options & 2) != 0; }

uint32_t Word(sheet::Plane plane, int column, int row) { return sheet::CellWord(plane, column, row); }

// The most connections a terminal of the drawing type takes (1 outside 1..4 and for other types).
int ConnectionLimit(int drawType) {
  // Without settings the switch is skipped and one connection remains the limit. A setting of 0 or
  // 5 also ends as 1, because the range check replaces the value instead of clamping it to the
  // nearer end.
  const ProjectSettingsRecord* s = Settings();
  int limit = 1;
  if (s) {
    switch (drawType) {
      case 2: limit = s->merge_level_kind2; break;
      case 3: limit = s->merge_level_kind3; break;
      case 4: limit = s->merge_level_kind4; break;
      case 5: limit = s->merge_level_kind5; break;
      default: break;
    }
  }
  return limit >= 1 && limit <= 4 ? limit : 1;
}

// The loaded text wins; the built-in one stands in when the string table yields an empty text, so
// a report line keeps its heading.
std::string Text(int id, const char* fallback) {
  const std::string loaded = LinkModuleString(id);
  return loaded.empty() ? std::string(fallback) : loaded;
}
void Line(const std::string& text) { WriteErrorReportLine(REPORT_CONTINUATION, text.c_str()); }
// A continuation line ending in the cell's position, with the cell as its locator.
void CellLine(const std::string& head, int page, int column, int row) {
  const std::string text = head + LinkPosition(Field(), page, column, row);
  WriteErrorReportCellRef(text.c_str(), 1, Field(), page, column, row);
}

std::string FirstPlace() { return AnalysisText('M', 407); }
std::string NextPlace() { return AnalysisText('M', 408); }
std::string NotGiven() { return Text(473, " -Nincs megadva!!!-...."); }

// The bus wire of a cell: its own, or its left neighbour's (which wins); -1 none.
int CellBusWire(int column, int row) {
  int bus = -1;
  const uint32_t own = Word(sheet::Plane::Kieg, column, row);
  if (own & kKiegBusWire) bus = sheet::GetCellBusWireIndex(own);
  if (column > 0) {
    const uint32_t left = Word(sheet::Plane::Kieg, column - 1, row);
    if (left & kKiegBusWire) bus = sheet::GetCellBusWireIndex(left);
  }
  return bus;
}

// The cell of the terminal being collected and what the record needs of it.
struct TerminalCell {
  // Filled by ReadTerminalCell from the first cell of a pair; the partner fields mean something
  // only while twoCell is set. The level is already clamped to the levels of the kind and can
  // index the slot directly.
  int page = 0, column = 0, row = 0;
  bool twoCell = false;
  int partnerColumn = 0, partnerRow = 0;
  uint8_t twoCellFlags = 0;
  int place = 0, panel = 0;
  int kind = 0, drawType = 0, state = 0;
  int level = 0;
  char label[kSlotLabelRoom] = {};
  char target[kSlotTargetRoom] = {};
  // Tells which half of the side blocks belongs to which cell: normally the first cell owns blocks
  // 0 and 1 and the partner 2 and 3, with this bit set it is the reverse. CollectConnections and
  // JoinBusWireSlot must read it alike.
  bool variant() const { return (twoCellFlags & 2) != 0; }
};

// The buffer is zeroed first, so a cell with no text in reach yields an empty string. The address
// switched to 1 for the text search goes back to 0, the setting ReadTerminalCell selects before
// its own cell reads.
void ReadTargetText(int column, int row, char* out) {
  memset(out, 0, kSlotTargetRoom);
  DrawingDataAdress(1);
  if (char* record = pageconnect::FindNearestTextRecord(column, row, kTargetTextGraphic, kTargetTextReach)) {
    if (pageconnect::ReadTextRecord(record)) pageconnect::CopyElementText(out, kSlotTargetRoom);
  }
  DrawingDataAdress(0);
}

// The drawing type's name and the kind's description of message 622's lines.
std::string KindDescription(int kind, int drawType) {
  const TerminalStripList& list = common::PlanData().strips;
  char type[24];
  snprintf(type, sizeof type, "%i", drawType);
  std::string text = type;
  text += ", ";
  // Kinds count from 2 in the strip table, so kind 2 is entry 0 and kinds 0 and 1 give a negative
  // entry. The range is checked before the table is read, and strnlen stops at 20 characters where
  // a name fills its field.
  const int entry = kind - 2;
  if (entry < 0 || entry >= kTerminalStrips || list.type_numbers[entry] <= 0) return text + AnalysisText('H', 109);
  text += std::string(list.names[entry], strnlen(list.names[entry], 20));
  if (list.part_numbers[entry] > 0) text += " " + std::string(list.part_codes[entry], strnlen(list.part_codes[entry], 20));
  return text;
}

const char* StateWord(int state) {
  static const int kWords[5] = {254, 140, 141, 255, 519};
  return state >= 0 && state < 5 ? AnalysisText('H', kWords[state]) : "";
}

// "%s: %s: " lines for the stored appearance and the new cell, each followed by its own tail.
void TwoPlaces(TerminalSlot stored, int e, int s, const std::string& storedTail, const TerminalCell& cell,
               const std::string& newTail) {
  char head[200];
  snprintf(head, sizeof head, "%s: ", FirstPlace().c_str());
  const int page = stored.Page(e, s), column = stored.Column(e, s), row = stored.Row(e, s);
  WriteErrorReportCellRef((head + LinkPosition(Field(), page, column, row) + ": " + storedTail).c_str(), 1, Field(),
                          page, column, row);
  snprintf(head, sizeof head, "%s: ", NextPlace().c_str());
  WriteErrorReportCellRef(
      (head + LinkPosition(Field(), cell.page, cell.column, cell.row) + ": " + newTail).c_str(), 1, Field(),
      cell.page, cell.column, cell.row);
}

// "    %s %s" with the bus-wire name and "    %s %s" with the text.
void BusAndTextLines(int bus, const std::string& text) {
  Line("    " + Text(491, "Gy\xfbjt\xf5s\xedn:") + " " + BusWireName(bus));
  Line("    " + Text(492, "Sz\xf6veg:") + " " + text);
}

// One line per used appearance of the level (string 675 and its position).
void AppearanceLines(TerminalSlot slot, int e, int count) {
  for (int s = 0; s < count && s < kSlotAppearances; ++s) {
    // A page below 1 marks an unused appearance, the same test FreeAppearance uses to find room.
    if (slot.Page(e, s) < 1) continue;
    CellLine("    " + Text(675, "Megjelen\xe9s:") + " ", slot.Page(e, s), slot.Column(e, s), slot.Row(e, s));
  }
}

int FreeAppearance(TerminalSlot slot, int e) {
  for (int s = 0; s < kSlotAppearances; ++s)
    if (slot.Page(e, s) < 1) return s;
  return -1;
}

void ClearAppearances(TerminalSlot slot) {
  for (int e = 0; e < kSlotLevels; ++e)
    for (int s = 0; s < kSlotAppearances; ++s) slot.SetAppearance(e, s, -1, 255, 255);
}

bool FreeOrReserved(uint8_t kind) { return kind == kSideBlockFree || kind == kSideBlockReserved; }

// Both ends of the range are included. A block held back by Reserve counts as unused, because it
// carries no connection.
int UsedBlocks(TerminalSlot slot, int e, int from, int to) {
  int used = 0;
  for (int k = from; k <= to; ++k) used += FreeOrReserved(slot.SideBlock(e, k)[0]) ? 0 : 1;
  return used;
}

// The connections the wires of a cell reach, as the slot's room for a shared bus-wire slot
// counts them.
int CountCellConnections(int page, int column, int row) {
  int count = 0;
  int a, b, c, type;
  char name[kWireEndNameBytes], text[kWireEndTextBytes];
  for (int d : kDirections) {
    const int k = ResolveWireEnd(column, row, d, &a, &b, name, text, page, &c, 1);
    if (k == kWireEndNone || k == kWireEndBusWire || (k == kWireEndCable && b < 1)) continue;
    ++count;
  }
  WireLineScan scan;
  for (int k; (k = FollowNextWireLineAtCell(&scan, column, row, &a, &b, name, text, page, &c, &type)) != -1;)
    if (k != kWireEndBusWire) ++count;
  return count;
}

// The connections of one cell into level e; false when the level became full.
bool StoreCellConnections(TerminalSlot work, int e, int page, int column, int row, int appearances, int twoCell) {
  int a, b, c, type = 0;
  char name[kWireEndNameBytes], text[kWireEndTextBytes];
  for (int d : kDirections) {
    int k = ResolveWireEnd(column, row, d, &a, &b, name, text, page, &c, 1);
    // A cable end with b below 1 is turned into -1, a kind StoreTerminalConnection ignores;
    // CountCellConnections skips the same ends, which keeps the two in step.
    if (k == kWireEndCable && b < 1) k = -1;
    if (StoreTerminalConnection(work, e, k, column, row, a, b, name, text, page, c, 0, appearances, twoCell)) return false;
  }
  WireLineScan scan;
  for (int k; (k = FollowNextWireLineAtCell(&scan, column, row, &a, &b, name, text, page, &c, &type)) != -1;) {
    if (StoreTerminalConnection(work, e, k, column, row, a, b, name, text, page, c, type, appearances, twoCell))
      return false;
  }
  return true;
}

// Changes blocks only between free and reserved, so connections stored by an earlier appearance
// survive both the holding back and the release.
void Reserve(TerminalSlot work, int e, int first, bool on) {
  for (int k = first; k < first + 2; ++k) {
    uint8_t* block = work.SideBlock(e, k);
    if (on && block[0] == kSideBlockFree) block[0] = kSideBlockReserved;
    if (!on && block[0] == kSideBlockReserved) block[0] = kSideBlockFree;
  }
}

// Step 19: the connections of level e, for a two-cell terminal cell by cell with the other cell's
// two blocks held back.
void CollectConnections(TerminalSlot work, const TerminalCell& cell, int appearances) {
  const int e = cell.level;
  if (!cell.twoCell) {
    StoreCellConnections(work, e, cell.page, cell.column, cell.row, appearances, 0);
    return;
  }
  // For a normal pair this is 2: blocks 2 and 3 are held back while the first cell fills 0 and 1,
  // then what is left of 0 and 1 is held back while the partner fills 2 and 3. For the variant it
  // is 0 and the halves swap. Each reservation is undone before the next step, even after a full
  // level, or later appearances would find those blocks taken.
  const int partnerBlocks = cell.variant() ? 0 : 2;
  Reserve(work, e, partnerBlocks, true);
  StoreCellConnections(work, e, cell.page, cell.column, cell.row, appearances, 1);
  Reserve(work, e, partnerBlocks, false);
  Reserve(work, e, 2 - partnerBlocks, true);
  StoreCellConnections(work, e, cell.page, cell.partnerColumn, cell.partnerRow, appearances, 1);
  Reserve(work, e, 2 - partnerBlocks, false);
}

// The work record of the cell in collection.
TerminalConnectRecord& WorkRecord() {
  static TerminalConnectRecord record;
  return record;
}

// Returns whichever strip was loaded last and does not load one itself; callers switch to the
// cell's strip beforehand.
TerminalStripBuffer& Strip() { return common::StripBuffer(); }

void MakeEmptySlot(TerminalConnectRecord& record) {
  memset(&record, 0, sizeof record);
  TerminalSlot(record).SetState(kSlotEmpty);
}

// The first empty slot other than `except`, or a new one after the last; -1 (after 626) when the
// strip would pass 1022 slots.
int FreeSlot(const TerminalCell& cell, int except) {
  TerminalStripBuffer& strip = Strip();
  const int count = StripSlotCount(strip);
  for (int i = 0; i < count; ++i)
    if (i != except && !TerminalSlot(strip.terminals[i]).Present()) return i;
  if (count >= kMaxStripSlots) {
    WriteErrorReportMessage(kMessageStripFull, cell.page, cell.column, cell.row);
    return -1;
  }
  MakeEmptySlot(strip.terminals[count]);
  strip.header.count = static_cast<int16_t>(count + 1);
  return count;
}

// A present multi-level slot the cell's level joins: same kind, drawing type, construction state
// and level count, its level still without an appearance, its drawn levels all with the cell's
// label; -1 none.
int LevelToJoin(TerminalSlot work, const TerminalCell& cell) {
  // A slot of one level always shows its level 0: only multi-level terminals can be joined.
  if (work.StoredLevelCount() < 2) return -1;
  TerminalStripBuffer& strip = Strip();
  const int count = StripSlotCount(strip);
  for (int i = 0; i < count; ++i) {
    TerminalSlot slot(strip.terminals[i]);
    if (!slot.Present() || slot.Fixed() || slot.Kind() != work.Kind() || slot.DrawType() != work.DrawType() ||
        slot.ConstructionState() != work.ConstructionState() || slot.StoredLevelCount() != work.StoredLevelCount())
      continue;
    // Page of appearance 0 tells whether a level is drawn at all: a slot that already shows the
    // cell's level belongs to another terminal and is passed over.
    if (slot.Page(cell.level, 0) > 0) continue;
    bool same = true;
    // Undrawn levels carry no label to compare. For a cell on level 2 labelled "7", a slot whose
    // levels 0 and 1 are drawn with "7" fits, while one with "7" and "8" does not; the first
    // fitting slot wins.
    for (int e = 0; e < kSlotLevels && same; ++e)
      if (e != cell.level && slot.Page(e, 0) > 0 && slot.LabelText(e) != cell.label) same = false;
    if (same) return i;
  }
  return -1;
}

// Step 20: the work record into its slot; false (after 626) when the strip is full.
bool PlaceWorkRecord(TerminalSlot work, const TerminalCell& cell, int chosen) {
  TerminalStripBuffer& strip = Strip();
  if (chosen < 0) {
    const int join = LevelToJoin(work, cell);
    if (join >= 0) {
      TerminalSlot joined(strip.terminals[join]);
      // Copies the one level only, leaving the slot's common values and its other drawn levels as
      // they are.
      memcpy(joined.Level(cell.level), work.Level(cell.level), kSlotLevelBytes);
      return true;
    }
    chosen = FreeSlot(cell, -1);
    if (chosen < 0) return false;
  }
  const int count = StripSlotCount(strip);
  if (chosen >= count) {
    // The slots skipped on the way to a high number are made empty so that loops up to the count
    // meet valid records. With 4 slots and index 9, slots 4 to 8 are emptied, slot 9 receives the
    // record and the count becomes 10.
    for (int i = count; i < chosen; ++i) MakeEmptySlot(strip.terminals[i]);
    strip.header.count = static_cast<int16_t>(chosen + 1);
  } else if (TerminalSlot(strip.terminals[chosen]).Present()) {
    const int moved = FreeSlot(cell, chosen);
    if (moved < 0) return false;
    strip.terminals[moved] = strip.terminals[chosen];
  }
  memcpy(&strip.terminals[chosen], work.Bytes(), sizeof(TerminalConnectRecord));
  return true;
}

// Steps 15.5 to 15.7: the target text, label and construction state of a further appearance l
// against what the slot stored.
void CompareAppearance(TerminalSlot work, const TerminalCell& cell, int l, bool busMessages) {
  const int e = cell.level;
  // Index of the stored appearance quoted in messages: the one before the new one, but never below
  // 0. For l of 0 or 1 it is 0, for 2 it is 1, for 3 it is 2.
  const int shown = l < 2 ? 0 : l - 1;
  // On a terminal with several levels, l of 0 means this level is drawn for the first time and has
  // no earlier text or label to differ from, so text and label differences are not reported.
  const bool report = work.LevelCount() < 2 || l >= 1;
  // Target text.
  const std::string stored = work.TargetString(e);
  const std::string now = cell.target;
  // The stored text was copied out above because this call overwrites it; the branch for lenient
  // texts puts it back when the new cell has none.
  work.SetTargetText(e, cell.target);
  bool compare = true;
  if (busMessages && BusTextCheck()) {
    const int cellBus = CellBusWire(cell.column, cell.row);
    CurrentStrip at{cell.place, cell.panel, 0, Field()};
    if (work.BusWire(e) >= 0 && !now.empty()) {
      WriteErrorReportMessage(kMessageStoredBusWireNewText, cell.page, cell.column, cell.row);
      AppearanceLines(work, e, kSlotAppearances);
      WriteTerminalDesignationLine(work, at, 0);
      BusAndTextLines(work.BusWire(e), now);
    }
    if (!stored.empty() && cellBus >= 0) {
      WriteErrorReportMessage(kMessageStoredTextNewBusWire, cell.page, cell.column, cell.row);
      AppearanceLines(work, e, kSlotAppearances);
      WriteTerminalDesignationLine(work, at, 0);
      BusAndTextLines(cellBus, stored);
    }
  }
  // Without the strict option a missing text on either side is no difference, and the one given
  // text is kept. With it, "A1" against an empty text is reported and the empty text replaces the
  // stored one.
  if (!StrictTexts()) {
    if (stored.empty()) compare = false;
    else if (now.empty()) {
      work.SetTargetText(e, stored.c_str());
      compare = false;
    }
  }
  if (compare && stored != now && report) {
    WriteErrorReportMessage(kMessageTargetTextsDiffer, cell.page, cell.column, cell.row);
    char line[320];
    snprintf(line, sizeof line, "%s: %s %s:%s", FirstPlace().c_str(),
             LinkPosition(Field(), work.Page(e, shown), work.Column(e, shown), work.Row(e, shown)).c_str(),
             AnalysisText('M', 409), stored.c_str());
    Line(line);
    snprintf(line, sizeof line, "%s: %s %s:%s", NextPlace().c_str(),
             LinkPosition(Field(), cell.page, cell.column, cell.row).c_str(), AnalysisText('M', 410),
             now.empty() ? "-Nincs megadva!!!-...." : now.c_str());
    Line(line);
  }
  // Label.
  const std::string storedLabel = work.LabelText(e);
  const std::string newLabel = cell.label;
  if (storedLabel != newLabel) {
    if (report) {
      WriteErrorReportMessage(kMessageLabelsDiffer, cell.page, cell.column, cell.row);
      char line[320];
      snprintf(line, sizeof line, "%s: %s %s %s", FirstPlace().c_str(),
               LinkPosition(Field(), work.Page(e, shown), work.Column(e, shown), work.Row(e, shown)).c_str(),
               Text(471, "El\xf5z\xf5 sorsz\xe1m felirat:....").c_str(),
               storedLabel.empty() ? NotGiven().c_str() : storedLabel.c_str());
      Line(line);
      snprintf(line, sizeof line, "%s: %s %s %s", NextPlace().c_str(),
               LinkPosition(Field(), cell.page, cell.column, cell.row).c_str(),
               Text(472, "   \xdaj sorsz\xe1m felirat:....").c_str(),
               newLabel.empty() ? NotGiven().c_str() : newLabel.c_str());
      Line(line);
    }
    // The newest label wins, but an empty one does not erase a label given earlier.
    if (!newLabel.empty()) work.SetLabel(e, cell.label);
  }
  // Construction state.
  if (work.ConstructionState() != cell.state) {
    WriteErrorReportMessage(kMessageStatesDiffer, -1, 0, 0);
    TwoPlaces(work, e, shown, StateWord(work.ConstructionState()), cell, StateWord(cell.state));
    // Bit 0 records in the slot itself that its appearances disagreed, since the state below is
    // replaced by the new cell's and the difference could not be seen from the record afterwards.
    work.SetFlags(work.Flags() | 1u);
    work.SetConstructionState(cell.state);
  }
}

// Step 15: the cell is a further appearance of the fixed or priority terminal in slot n. False
// when the slot has no free appearance: the cell then becomes a terminal of its own (624).
bool MergeIntoNumbered(TerminalSlot work, TerminalSlot fresh, const TerminalCell& cell, int n, int* l) {
  TerminalSlot slot(Strip().terminals[n]);
  const int e = cell.level;
  *l = FreeAppearance(slot, e);
  if (*l < 0) {
    WriteErrorReportMessage(kMessageTooManyAppearances, cell.page, cell.column, cell.row);
    return false;
  }
  // Bridges are merged into the stored slot before it is copied to the work record, so the copy
  // carries them. The first number on a side stays; a second one is only reported, even if it is
  // equal. The page and appearance saved with a number let that message point to where it was
  // first drawn.
  for (int side = 1; side <= 4; ++side) {
    const int number = fresh.Bridge(e, side);
    if (number < 0) continue;
    if (slot.Bridge(e, side) < 0) {
      slot.SetBridge(e, side, number);
      slot.SetBridgePage(e, side, cell.page);
      slot.SetBridgeAppearance(e, side, *l);
      if (side >= 3 && fresh.SideCode(e, side) == 5) slot.SetSideCode(e, side, 5);
    } else {
      WriteErrorReportMessage(kMessageFirstBridgeSide + side - 1, cell.page, cell.column, cell.row);
      const int s = slot.BridgeAppearance(e, side);
      CellLine(Text(793, "Els\xf5 h\xed" "d") + ": ", slot.BridgePage(e, side), slot.Column(e, s), slot.Row(e, s));
    }
  }
  memcpy(work.Bytes(), slot.Bytes(), sizeof(TerminalConnectRecord));
  // The record now lives in the work record alone. Marking the slot empty lets PlaceWorkRecord
  // write it back at the same index without moving an occupant aside; returning without that step
  // would lose the terminal.
  slot.SetState(kSlotEmpty);
  const int shown = *l < 2 ? 0 : *l - 1;
  // A differing kind is reported but the stored kind and drawing type stay, unlike label, state
  // and direction, where the new cell's value is taken over.
  if (work.Kind() != cell.kind) {
    WriteErrorReportMessage(kMessageKindsDiffer, -1, 0, 0);
    TwoPlaces(work, e, shown, KindDescription(work.Kind(), work.DrawType()), cell,
              KindDescription(cell.kind, cell.drawType));
  }
  CompareAppearance(work, cell, *l, true);
  // The exclusive or leaves the turn bit set only if one of the two is turned. The new cell's
  // flags are taken when they disagree; a multi-level terminal takes them for its level in either
  // case.
  if (cell.twoCell && ((fresh.TwoCellFlags(e) ^ work.TwoCellFlags(e)) & kTurned180)) {
    WriteErrorReportMessage(kMessageDirectionsDiffer, -1, 0, 0);
    const auto direction = [](uint8_t flags) { return std::string("- ") + AnalysisText('M', (flags & kTurned180) ? 1720 : 1719); };
    TwoPlaces(work, e, shown, direction(work.TwoCellFlags(e)), cell, direction(fresh.TwoCellFlags(e)));
    work.SetTwoCellFlags(e, fresh.TwoCellFlags(e));
  } else if (cell.twoCell && work.LevelCount() > 1) {
    work.SetTwoCellFlags(e, fresh.TwoCellFlags(e));
  }
  return true;
}

// Step 16: an unnumbered cell on a bus wire shares the first slot of its bus wire that has room;
// the slot's index, -1 none.
int JoinBusWireSlot(TerminalSlot work, TerminalSlot fresh, const TerminalCell& cell, int* l) {
  int bus = CellBusWire(cell.column, cell.row);
  if (cell.twoCell) {
    const int partnerBus = CellBusWire(cell.partnerColumn, cell.partnerRow);
    if (bus >= 0 && partnerBus >= 0 && bus != partnerBus) {
      WriteErrorReportMessage(kMessageCellBusWiresDiffer, cell.page, cell.column, cell.row);
      Line(Text(479, "Els\xf5 cella gy\xfbjt\xf5s\xednje:") + " " + BusWireName(bus));
      Line(Text(480, "M\xe1sodik cella gy\xfbjt\xf5s\xednje:") + " " + BusWireName(partnerBus));
    }
    // The first cell's bus wire has precedence, also after the message above; the partner's counts
    // only when the first cell has none.
    if (bus < 0) bus = partnerBus;
  }
  const int e = cell.level;
  // A cell bridged on side 1 or 2 is never shared into a slot, whatever its bus wire. This return
  // comes before the strip is switched, so the caller cannot rely on the right strip being loaded.
  if (bus < 0 || fresh.Bridge(e, 1) >= 0 || fresh.Bridge(e, 2) >= 0) return -1;
  const int limit = ConnectionLimit(cell.drawType);
  const int own = CountCellConnections(cell.page, cell.column, cell.row);
  const int partner = cell.twoCell ? CountCellConnections(cell.page, cell.partnerColumn, cell.partnerRow) : 0;
  SwitchLoadedTerminalStrip(cell.place, cell.panel);
  TerminalStripBuffer& strip = Strip();
  const int count = StripSlotCount(strip);
  for (int i = 0; i < count; ++i) {
    TerminalSlot slot(strip.terminals[i]);
    if (!slot.Present() || slot.BusWire(e) != bus || slot.DrawType() != cell.drawType || slot.Kind() != cell.kind ||
        slot.Fixed())
      continue;
    const int free = FreeAppearance(slot, e);
    if (free < 0) continue;
    const int low = UsedBlocks(slot, e, 0, 1), high = UsedBlocks(slot, e, 2, 3);
    if (cell.twoCell) {
      // The first value is what goes into blocks 0 and 1, the second what goes into 2 and 3,
      // matching the halves CollectConnections assigns. With one block used in the low half, a
      // cell bringing two connections there makes 3 and the slot is passed over, even if the high
      // half is empty.
      const int first = cell.variant() ? partner : own, second = cell.variant() ? own : partner;
      if (low + first > 2 || high + second > 2) continue;
    }
    // The setting limits the whole level on top of the room in each half. With a limit of 4 and
    // two blocks used, one connection on each cell still fits; two on one of them makes 5 and the
    // search goes on.
    if (low + high + own + partner > limit) continue;
    memcpy(work.Bytes(), slot.Bytes(), sizeof(TerminalConnectRecord));
    slot.SetState(kSlotEmpty);
    *l = free;
    CompareAppearance(work, cell, free, false);
    return i;
  }
  return -1;
}

void ShowProgress(const TerminalCell& cell, int slot, uint32_t leir) {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->progress_texts_on) return;
  char place[80] = {};
  MakePlacePanelName(0, cell.place, 0, place);
  const CurrentStrip at{cell.place, cell.panel, 0, Field()};
  char text[300];
  snprintf(text, sizeof text, AnalysisText('M', 404), place, StripSign(at).c_str(), slot);
  std::string shown = text;
  if (leir & kLeirFixed) shown += std::string(" (") + AnalysisText('M', 405) + ")";
  else if (leir & kLeirPriority) shown += std::string(" (") + AnalysisText('M', 406) + ")";
  SetProgressItemText(shown.c_str());
}

// Steps 1 to 13: the cell read into `cell` and the work record; false when the cell is no
// terminal or the second cell of one.
bool ReadTerminalCell(TerminalSlot work, TerminalCell& cell, int row80) {
  const int column = cell.column, row = cell.row;
  DrawingDataAdress(0);
  cell.drawType = sheet::GetCellConnectDrawType(column, row);
  if (cell.drawType == 0 || cell.drawType == 1) return false;
  if (sheet::GetCellPairPartner(column, row, &cell.partnerColumn, &cell.partnerRow)) {
    // Only the first cell of a pair goes on, so a two-cell terminal met twice by the page scan is
    // collected once.
    if (!sheet::IsCellPairFirst(column, row)) return false;
    cell.twoCell = true;
  }
  const bool turned = sheet::GetCellRotation180Bit(column, row) != 0;
  // Unturned starts as 1, turned as 9, and a quarter turn adds 4. Wire bit 30 sets the variant bit
  // and inverts the turn bit: 1 becomes 11 and 5 becomes 15, while 9 becomes 3 and 13 becomes 7.
  if (cell.twoCell) {
    int flags = turned ? 9 : 1;
    if (sheet::GetCellRotation90Bit(column, row)) flags += 4;
    if (sheet::GetCellWireBit30(column, row)) flags = (flags & 8) ? ((flags & ~8) | 2) : flags + 10;
    cell.twoCellFlags = static_cast<uint8_t>(flags);
  }
  cell.place = sheet::GetCellPlaceNumber(row80, column, nullptr, &cell.panel);
  if (AnalysisDisplaySwitch() && Drawings().connectPoint) Drawings().connectPoint(1, column, row);
  cell.kind = sheet::GetCellConnectPointType(column, row);
  cell.state = sheet::GetCellWireKind(column, row);
  // The target text: the cell's, else the partner's; two different ones give 731.
  ReadTargetText(column, row, cell.target);
  if (cell.twoCell) {
    char other[kSlotTargetRoom];
    ReadTargetText(cell.partnerColumn, cell.partnerRow, other);
    if (!cell.target[0]) {
      memcpy(cell.target, other, sizeof other);
    } else if (other[0] && strcmp(other, cell.target) != 0) {
      WriteErrorReportMessage(kMessagePartnerTextDiffers, cell.page, column, row);
      Line(Text(481, "A k\xe9t cella c\xe9lsz\xf6vege elt\xe9r:"));
      Line(Text(482, "Els\xf5:") + " " + cell.target);
      Line(Text(483, "M\xe1sodik:") + " " + other);
    }
  }
  int16_t number = 0;
  sheet::GetCellTerminalText(column, row, cell.label, &number);
  if (cell.panel == 0) cell.panel = sheet::GetCellPanelNumber(column, row);

  ClearTerminalRecord(work);
  int levels = 0;
  const int entry = cell.kind - 2;
  const TerminalStripList& list = common::PlanData().strips;
  if (entry >= 0 && entry < kTerminalStrips && list.type_numbers[entry] > 0) {
    levels = list.level_data[entry][0] > kSlotLevels ? kSlotLevels : list.level_data[entry][0];
    // Three bits give 0 to 7, which may exceed the levels of the kind: with 2 levels a stored 5
    // becomes level 1. A kind without a table entry keeps level 0 and a level count of 0.
    cell.level = static_cast<int>((Word(sheet::Plane::Halo, column, row) >> 20) & 7);
    if (cell.level > levels - 1) cell.level = levels > 0 ? levels - 1 : 0;
  }
  const int e = cell.level;
  work.SetState(kSlotPresent);
  work.SetKind(cell.kind);
  work.SetDrawType(cell.drawType);
  work.SetPositionFlag(kSlotEmpty);
  work.SetPassMark(255);
  work.SetConstructionState(cell.state);
  work.SetLevelCount(levels);
  work.SetTwoCellFlags(e, cell.twoCellFlags);
  work.SetLabel(e, cell.label);
  // Clearing the record leaves zeros, and 0 is a valid bus-wire index; -1 is what the later tests
  // take as none.
  for (int x = 0; x < kSlotLevels; ++x) work.SetBusWire(x, -1);

  // Bridge numbers: sides 1 and 3 from the partner of a turned two-cell terminal, sides 2 and 4
  // from the first cell; otherwise the other way round (a single cell gives all four).
  int side13Column = column, side13Row = row, side24Column = column, side24Row = row;
  if (cell.twoCell) {
    if (turned) side13Column = cell.partnerColumn, side13Row = cell.partnerRow;
    else side24Column = cell.partnerColumn, side24Row = cell.partnerRow;
  }
  // Indexed by side, with entry 0 unused. On an unturned pair, sides 1 and 3 are read from the
  // first cell and 2 and 4 from the partner; a turned pair exchanges the two.
  const int numbers[5] = {0, sheet::GetCellWireNumberB(side13Column, side13Row),
                          sheet::GetCellWireNumberD(side24Column, side24Row),
                          sheet::GetCellWireNumberA(side13Column, side13Row),
                          sheet::GetCellWireNumberC(side24Column, side24Row)};
  bool anyBridge = false;
  for (int side = 1; side <= 4; ++side) {
    work.SetBridge(e, side, numbers[side]);
    if (numbers[side] < 0) continue;
    anyBridge = true;
    work.SetBridgePage(e, side, cell.page);
  }
  if (numbers[3] >= 0 && !sheet::GetCellKiegBit6(side13Column, side13Row)) work.SetSideCode(e, 3, 5);
  if (numbers[4] >= 0 && !sheet::GetCellLeirBit28(side24Column, side24Row)) work.SetSideCode(e, 4, 5);
  // Bridges are not kept on terminals with several levels: they are reported once and number, page
  // and side code are all taken back, so the merge and the bus-wire test see an unbridged cell.
  if (levels > 1 && anyBridge) {
    WriteErrorReportMessage(kMessageMultiLevelBridge, cell.page, column, row);
    for (int side = 1; side <= 4; ++side) {
      work.SetBridge(e, side, -1);
      work.SetBridgePage(e, side, 0);
      work.SetSideCode(e, side, 0);
    }
  }
  work.SetTargetText(e, cell.target);
  if (BusTextCheck() && cell.target[0]) {
    int bus = CellBusWire(column, row);
    if (bus < 0 && cell.twoCell) bus = CellBusWire(cell.partnerColumn, cell.partnerRow);
    if (bus >= 0) {
      WriteErrorReportMessage(kMessageBusWireWithText, cell.page, column, row);
      BusAndTextLines(bus, cell.target);
    }
  }
  ClearAppearances(work);
  return true;
}

}  // namespace

void ClearTerminalRecord(TerminalSlot slot) {
  memset(slot.Bytes(), 0, sizeof(TerminalConnectRecord));
  for (int e = 0; e < kSlotLevels; ++e) {
    // The -1 at offset 8 is the "no connection index" value. StoreTerminalConnection leaves it in
    // place for cables, where a zero would look like a real index.
    for (int k = 0; k < 4; ++k) {
      uint8_t* block = slot.SideBlock(e, k);
      block[0] = kSideBlockFree;
      const int16_t none = -1;
      memcpy(block + 8, &none, 2);
    }
  }
}

// Returns 1 only when a connection that needs a block finds none free; ignored kinds and bus wires
// return 0, so the caller goes on. Besides its arguments it reads WireEndResult, which must still
// belong to this very wire end.
int StoreTerminalConnection(TerminalSlot work, int level, int kind, int column, int row, int a, int b,
                            const char* name, const char* text, int page, int c, int wireType, int appearances,
                            int twoCell) {
  const WireEndResultValues& w = WireEndResult();
  int bus = -1;
  if (kind == kWireEndBusWire) bus = a;
  else if (kind == kWireEndJunction && w.junctionBusWire >= 0) bus = w.junctionBusWire;
  // A junction lying on a bus wire is treated like the bus wire itself. The level holds one bus
  // wire: a different one is reported with the earlier appearances, and then replaces the old.
  if (bus >= 0 || kind == kWireEndBusWire) {
    const int old = work.BusWire(level);
    if (old >= 0 && old != bus) {
      WriteErrorReportMessage(kMessageBusWiresDiffer, page, column, row);
      if (old < kBusWiresInTable) Line(Text(674, "R\xe9gi gy\xfbjt\xf5s\xedn:") + " " + BusWireName(old));
      for (int s = 0; s < appearances && s < kSlotAppearances; ++s) {
        if (work.Page(level, s) < 1) continue;
        CellLine(Text(675, "Megjelen\xe9s:") + " ", work.Page(level, s), work.Column(level, s), work.Row(level, s));
      }
      Line(Text(676, "\xdaj gy\xfbjt\xf5s\xedn:") + " " + BusWireName(bus));
    }
    work.SetBusWire(level, bus);
    return 0;
  }
  // Only the kinds a side block holds are stored (a wire that ends in a fault was reported).
  static const int kStored[] = {kWireEndCable,     kWireEndDevice,     kWireEndTerminal,   kWireEndJunction,
                                kWireEndFieldExit, kWireEndNoPartner,  kWireEndScrewPoint, kWireEndFieldLink};
  bool stored = false;
  for (int k : kStored) stored = stored || k == kind;
  if (!stored) return 0;
  // Cables and other wires start from different blocks, so each tends to keep its own side. On the
  // first cell of a normal pair, with 2 and 3 reserved, a cable tries 1 and then 0, any other wire
  // 0 and then 1.
  static const int kCableOrder[4] = {2, 1, 3, 0};
  static const int kOtherOrder[4] = {0, 3, 1, 2};
  const int* order = kind == kWireEndCable ? kCableOrder : kOtherOrder;
  uint8_t* block = nullptr;
  for (int i = 0; i < 4 && !block; ++i)
    if (work.SideBlock(level, order[i])[0] == kSideBlockFree) block = work.SideBlock(level, order[i]);
  if (!block) {
    WriteErrorReportMessage(twoCell ? kMessageNoFreeTwoCellConnection : kMessageNoFreeConnection, page, column, row);
    return 1;
  }
  // Block layout: kind at 0, c at 1, link value at 2, wire type at 3, a at 4, b at 6, connection
  // index at 8, name from 10 and text from 27. The name and text are copied at full length
  // regardless of their terminator, so both arguments must be buffers of that size.
  block[0] = static_cast<uint8_t>(kind);
  block[1] = static_cast<uint8_t>(c);
  block[2] = static_cast<uint8_t>(w.linkValue);
  const int16_t valueA = static_cast<int16_t>(a), valueB = static_cast<int16_t>(b);
  memcpy(block + 4, &valueA, 2);
  memcpy(block + 6, &valueB, 2);
  if (kind != kWireEndCable) {
    block[3] = static_cast<uint8_t>(wireType);
    const int16_t index = static_cast<int16_t>(w.connectionIndex);
    memcpy(block + 8, &index, 2);
  }
  memcpy(block + 10, name, kWireEndNameBytes);
  memcpy(block + 27, text, kWireEndTextBytes);
  return 0;
}

bool StripInUse(const MountingPlaceRecord& place, int strip) {
  // The strip number counts from 1. A place of panel kind 0 has all its strips in use; otherwise a
  // panel name beginning with a dot takes the strip out.
  return place.panel_kind == 0 || place.panel_names[strip - 1][0] != '.';
}

// Returns -1 to let the page scan go on, also for cells that are left out, and
// kCollectionStripFull when the terminal found no slot.
int CollectTerminalCell(int page, int row80, int column, int row) {
  {
    // A terminal on a panel not in use is left out, strip and all.
    const int place = sheet::GetCellPlaceNumber(row80, column, nullptr, nullptr);
    const int panel = sheet::GetCellPanelNumber(column, row);
    const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(place);
    if (record && panel >= 1 && panel <= kMountingPlaceRails && !StripInUse(*record, panel)) return -1;
  }
  TerminalCell cell;
  cell.page = page;
  cell.column = column;
  cell.row = row;
  TerminalSlot work(WorkRecord());
  if (!ReadTerminalCell(work, cell, row80)) return -1;
  // The new cell's own record, kept while the work record becomes the stored one.
  TerminalConnectRecord freshRecord = WorkRecord();
  TerminalSlot fresh(freshRecord);

  const uint32_t leir = Word(sheet::Plane::Leir, column, row);
  int chosen = -1;
  int l = 0;
  if (leir & (kLeirPriority | kLeirFixed)) {
    work.SetPositionFlag(kPositionGiven);
    fresh.SetPositionFlag(kPositionGiven);
    // The wanted slot number is ten bits wide. A 0 is taken as 1, and 1023 is brought down to the
    // last slot, 1022, so the index stays inside the strip.
    int n = static_cast<int>((leir >> 8) & 0x3FF);
    if (n == 0) n = 1;
    if (n > kMaxStripSlots - 1) n = kMaxStripSlots;
    SwitchLoadedTerminalStrip(cell.place, cell.panel);
    TerminalStripBuffer& strip = Strip();
    chosen = n - 1;
    TerminalSlot slot(strip.terminals[chosen]);
    // Only a present, fixed slot within the count is the same terminal drawn again. Any other
    // content leaves the work record as read, and PlaceWorkRecord later moves an occupant away.
    if (chosen < StripSlotCount(strip) && slot.State() == kSlotPresent && slot.Fixed()) {
      if (!MergeIntoNumbered(work, fresh, cell, chosen, &l)) {
        // A terminal of its own after the last slot.
        memcpy(work.Bytes(), fresh.Bytes(), sizeof(TerminalConnectRecord));
        l = 0;
        chosen = StripSlotCount(strip);
        if (chosen >= kMaxStripSlots) {
          WriteErrorReportMessage(kMessageStripFull, page, column, row);
          return kCollectionStripFull;
        }
      }
    }
  } else {
    chosen = JoinBusWireSlot(work, fresh, cell, &l);
    if (chosen < 0) l = 0;
  }
  // Done after the merge, which replaced the whole work record, and before the connections, which
  // are added to the free blocks the earlier appearances left.
  work.SetAppearance(cell.level, l, page, column, row);
  CollectConnections(work, cell, l);
  // PlaceWorkRecord writes to whatever strip is loaded, and an unnumbered cell without a usable
  // bus wire has not switched to its own strip yet.
  SwitchLoadedTerminalStrip(cell.place, cell.panel);
  if (!PlaceWorkRecord(work, cell, chosen)) return kCollectionStripFull;
  ShowProgress(cell, chosen >= 0 ? chosen + 1 : StripSlotCount(Strip()), leir);
  return -1;
}

void CollectPageTerminals(int page) {
  SetProgressMessageText(AnalysisText('M', 402));
  const WireLineIndexScope lines;  // the step reads the page's records and changes none
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      // Asked for every cell so that a stopped run ends within the page. A stop or a full strip
      // leaves at once, without the progress step; terminals already placed stay in their strips.
      if (!common::PageRunMayGoOn()) return;
      const uint32_t halo = Word(sheet::Plane::Halo, column, row);
      if (!(halo & kHaloConnectPoint) || (halo & kHaloSymbol)) continue;
      if (CollectTerminalCell(page, row * kGridColumns, column, row) != -1) return;
    }
  }
  StepPageProgressBar(2);
}

}  // namespace analyra
