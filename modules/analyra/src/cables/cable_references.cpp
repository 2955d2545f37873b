// Step 10 of the analysis: the cable references of the marks and the common targets of the cables
// (see cable_references.h).
#include "cables/cable_references.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <map>
#include <memory>
#include <string>

#include <drawcore.h>

#include "cables/cable_steps.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "connect/wire_end.h"
#include "libs/sheet/cable_sign_texts.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_trace.h"
#include "potentials/connection_walk.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

using sheet::Plane;

// Bit 0 of a cable's start_common and end_common. CheckCableTargets reports a side without a
// common target only when this bit is set.
constexpr uint32_t kAutomaticTarget = 1;

// The writes of the step, one batch per field from its first mark to the end step.
std::map<int, std::unique_ptr<common::CableFileWrites>>& ReferenceBatches() {
  // Being static, the map outlives a single page, so writes of several pages gather per field
  // until CommitCableReferenceWrites or DropCableReferenceWrites empties it.
  static std::map<int, std::unique_ptr<common::CableFileWrites>> batches;
  return batches;
}

bool LoadFieldCables(int field) {
  common::CableFileState& file = common::CableFile();
  // Marks of one field often follow each other, so a table that is already loaded for this field
  // is kept. Another field's table replaces it in the shared CableFile() state.
  if (!(file.current == field && file.tableLoaded) && LoadPlaceCableTable(field) != 2) return false;
  // operator[] makes an empty slot at a field's first use, and the next line fills it. Later calls
  // find the batch and go on with it, so a field has one batch until the map is cleared.
  std::unique_ptr<common::CableFileWrites>& batch = ReferenceBatches()[field];
  if (!batch) batch.reset(new common::CableFileWrites(field));
  return true;
}

// Writes the loaded record of entry j; the table follows when the record had to move.
void WriteReferencedCable(int j, int mode) {
  common::CableFileState& file = common::CableFile();
  // The offset is taken before the write because the write may change it. Without saving the table
  // after a move, its stored entry would still give the old place of the record.
  const int32_t before = file.table.entries[j].record_offset;
  if (WriteCableRecord(j, mode) == 2 && file.table.entries[j].record_offset != before) SavePlaceCableTable();
}

std::string FieldId(int field) { return LinkFieldId(field); }

// Step 11 runs: the marks' reference texts are placed anew; with step 10 selected as well, its
// ticks are made.
bool& PlacingReferenceTexts() {
  // True only while AnalysePageCableSigns runs its page. It makes the shared page walk remove the
  // old texts and place new ones besides resolving the ends.
  static bool placing = false;
  return placing;
}
bool& ReferencesTicked() {
  static bool ticked = false;
  return ticked;
}

// Message 776 with the mark's cable and what could not be placed (texts 779, 778, 777 for the
// problem bits 4, 2, 1).
void ReportUnplacedReference(int page, int column, int row, int field, int cable, int core, int problems) {
  WriteErrorReportMessage(kMessageReferenceNotPlaced, page, column, row);
  // The identifier comes from whatever record is loaded, so the caller must have read this cable's
  // record first, as ResolveCableMarkEnds does.
  const CableRecord& r = common::CableFile().record.record;
  char line[320];
  // cable counts from 1, hence the - 1: with a field whose first number is 101, cable 3 is printed
  // as 103.
  snprintf(line, sizeof line, "     %s (%i.) =%s, %s: [%s] %i. %s=%i.", AnalysisText('H', 106), field,
           FieldId(field).c_str(), AnalysisText('H', 161), std::string(r.field_id, strnlen(r.field_id, sizeof r.field_id)).c_str(),
           schemora::FirstCableNumber(field) + cable - 1, AnalysisText('M', 184), core);
  WriteErrorReportLine(REPORT_CONTINUATION, line);
  const int texts[3][2] = {{schemora::kSignDesignationLeft, kTextDesignationNotPlaced},
                           {schemora::kSignTypeTextsLeft, kTextTypeTextsNotPlaced},
                           {schemora::kSignNotPlaced, kTextNothingPlaced}};
  // The bits are tested one by one, so several can be reported together: problems 6 gives two
  // lines, one for bit 4 and one for bit 2.
  for (const auto& t : texts)
    if (problems & t[0]) WriteErrorReportLine(REPORT_CONTINUATION, LinkModuleString(t[1]).c_str());
}

// One direction's resolution and what the core side takes of it.
struct ResolvedEnd {
  // An unwired mark keeps these defaults for both directions. RecordSide writes nothing for
  // kWireEndNone, so both core sides then stay cleared.
  int code = kWireEndNone;
  int a = -1, b = -1, c = -1;
  char name[kWireEndNameBytes] = {0};
  char text[kWireEndTextBytes] = {0};
  int device = -1, linkValue = 0, connection = -1;
  // Stays -1 when no far mark was found; RecordSide tests this before it reads the cell.
  int markColumn = -1, markRow = -1;
};

// A core side of the record: start or end.
struct CoreSide {
  // Pointers into one CableCoreRecord, so that the same code fills the start or the end side. They
  // write straight into the record and are meaningful only while that record stays loaded.
  int16_t* kind;
  int16_t* value1;
  int16_t* value2;
  uint8_t* panel;
  uint8_t* textKind;
  uint8_t* level;
  char* name;  // 17 bytes
  char* text;  // 9 bytes
};

// The initialisers are positional and must keep the member order of CoreSide; two swapped pointers
// of the same type would compile and fill the wrong field.
CoreSide SideOf(CableCoreRecord& core, bool end) {
  if (end)
    return {&core.end_mark,  &core.end_target_number, &core.end_value_2, &core.end_panel,
            &core.end_text_kind, &core.end_level,      core.end_target,   core.end_text};
  return {&core.start_mark,  &core.start_target_number, &core.start_value_2, &core.start_panel,
          &core.start_text_kind, &core.start_level,      core.start_target,   core.start_text};
}

void Put16(char* at, int value) {
  // Keeps the low 16 bits in the machine's byte order. memcpy is used because the target is a char
  // array with no promised alignment for int16_t.
  const int16_t v = static_cast<int16_t>(value);
  memcpy(at, &v, sizeof v);
}

std::string PlaceText(int place, int panel) {
  char text[64] = {0};
  MakePlacePanelName(1, place, panel, text);
  return text;
}

// Message 695 with the two sides of a page link whose cells lie in different mounting places.
void ReportLinkBetweenPlaces(int page, int column, int row, int field, const LastPageLinkValues& link) {
  // The message carries the position of the cable mark, while the two lines below it give the
  // positions of the link's own and partner side.
  WriteErrorReportMessage(kMessageLinkBetweenPlaces, page, column, row);
  int panel = 0;
  const int own = sheet::GetCellPlaceNumber(link.ownRow * kGridColumns, link.ownColumn, nullptr, &panel);
  char line[320];
  snprintf(line, sizeof line, "%s %s : %s", LinkModuleString(kTextLinkOwnSide).c_str(),
           LinkPosition(field, link.ownPage, link.ownColumn, link.ownRow).c_str(), PlaceText(own, panel).c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, line);
  // A target page of 0 means that there is no partner position to show, so a fixed text takes its
  // place.
  const std::string partner = link.targetPage ? LinkPosition(field, link.targetPage, link.targetColumn, link.targetRow)
                                              : std::string(AnalysisText('M', 176));
  snprintf(line, sizeof line, "%s %s : %s", LinkModuleString(kTextLinkPartnerSide).c_str(), partner.c_str(),
           PlaceText(link.place, link.panel).c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, line);
}

ResolvedEnd ResolveDirection(int page, int column, int row, int direction, int update, int field) {
  ResolvedEnd r;
  // Cleared first, so that a link met in the other direction or at an earlier mark is not reported
  // again for this one.
  LastPageLink() = LastPageLinkValues();
  r.code = ResolveWireEnd(column, row, direction, &r.a, &r.b, r.name, r.text, page, &r.c, update);
  // The values are copied out at once, since the opposite direction is resolved next and reports
  // through the same shared result.
  const WireEndResultValues& w = WireEndResult();
  r.device = w.deviceNumber;
  r.linkValue = w.linkValue;
  r.connection = w.connectionIndex;
  r.markColumn = w.markColumn;
  r.markRow = w.markRow;
  const LastPageLinkValues& link = LastPageLink();
  if (link.valid) {
    const int own = sheet::GetCellPlaceNumber(link.ownRow * kGridColumns, link.ownColumn, nullptr, nullptr);
    // Only the places are compared; a link between two panels of one place gives no message.
    if (own != link.place) ReportLinkBetweenPlaces(page, column, row, field, link);
  }
  return r;
}

// The side's kind and values by the result; a mark of another cable, core or sequence reported.
void RecordSide(CoreSide side, const ResolvedEnd& r, int update, int page, int column, int row, int cableIndex,
                int coreIndex, int sequence) {
  // Each case fills just the fields its result has, so the side must have been through ClearSide
  // before, or values of an earlier run would remain.
  switch (r.code) {
    case kWireEndCable: {
      // Without the far mark's position there is nothing to compare, and the side stays cleared.
      if (r.markColumn < 0 || r.markRow < 0) break;
      const uint32_t wire = sheet::CellWord(Plane::Wire, r.markColumn, r.markRow);
      const int farCable = sheet::GetCableNumberBits(wire);
      const int farCore = sheet::GetCellCableCore(r.markColumn, r.markRow);
      // The sequence lies in bits 3 to 8 of the wire word, giving 0 to 63: a word with the low
      // bits 0x28 (40) gives 40 >> 3 = 5.
      const int farSequence = static_cast<int>((wire >> 3) & 63u);
      int message = 0;
      // The first difference decides, in the order cable, core, sequence. With cableIndex 4 and
      // coreIndex 1, a far mark of cable 5 and core 3 matches 4 + 1 but not 1 + 1, so the
      // other-core message is given.
      if (farCable != cableIndex + 1) message = kMessageOtherCable;
      else if (farCore != coreIndex + 1) message = kMessageOtherCore;
      else if (farSequence != sequence) message = kMessageOtherSequence;
      // A far mark with the same cable, core and sequence is the expected case: no message, and
      // the side keeps its cleared kind.
      if (!message) break;
      *side.kind = kCoreSideError;
      ReportCableMismatch(message, page, column, row, cableIndex, coreIndex, farCable, farCore, farSequence);
      break;
    }
    case kWireEndDevice:
      *side.kind = kCoreSideDevice;
      *side.value1 = static_cast<int16_t>(r.device);
      *side.value2 = static_cast<int16_t>(r.linkValue);
      // These copies take the full wire end sizes, so kWireEndNameBytes and kWireEndTextBytes must
      // not exceed the 17 and 9 bytes of the side's fields.
      memcpy(side.name, r.name, kWireEndNameBytes);
      memcpy(side.text, r.text, kWireEndTextBytes);
      break;
    // For a terminal the resolver gives the side's kind itself in b. Bytes 2, 4 and 5 of the name
    // are small numbers here, not letters, so the name is not copied.
    case kWireEndTerminal:
      *side.kind = static_cast<int16_t>(r.b);
      *side.panel = static_cast<uint8_t>(r.name[2]);
      *side.textKind = static_cast<uint8_t>(r.name[4]);
      *side.level = static_cast<uint8_t>(r.name[5]);
      memcpy(side.text, r.text, kWireEndTextBytes);
      break;
    case kWireEndJunction:
      *side.kind = kCoreSideJunction;
      break;
    case kWireEndFieldExit:
    case kWireEndNoPartner:
      *side.kind = static_cast<int16_t>(update ? kCoreSideExit : kCoreSideFieldLink);
      memcpy(side.name, r.name, kWireEndNameBytes);
      memcpy(side.text, r.text, kWireEndTextBytes);
      break;
    case kWireEndScrewPoint:
      *side.kind = kCoreSideScrewPoint;
      memcpy(side.name, r.name, kWireEndNameBytes);
      // Only the first byte is set, as a number; the rest of the text keeps the zeros from
      // ClearSide.
      side.text[0] = static_cast<char>(r.a);
      break;
    case kWireEndFieldLink:
      // The target field and row in the name, page and column in the values.
      *side.kind = kCoreSideFieldLink;
      // The name field holds two 16-bit numbers here, field in bytes 0 and 1 and row in bytes 2
      // and 3. Code that reads it must look at the side's kind before treating it as text.
      Put16(side.name, r.linkValue);
      Put16(side.name + 2, r.connection);
      *side.value1 = static_cast<int16_t>(r.a);
      *side.value2 = static_cast<int16_t>(r.b);
      break;
    case kWireEndError:
      *side.kind = kCoreSideError;
      break;
    default:
      break;
  }
}

void ClearSide(CoreSide side) {
  *side.kind = kCoreSideNothing;
  *side.value1 = 0;
  *side.value2 = 0;
  *side.panel = *side.textKind = *side.level = 0;
  // The 17 and 9 are the field sizes noted in CoreSide. Only pointers are at hand here, so sizeof
  // would give the pointer's size.
  memset(side.name, 0, 17);
  memset(side.text, 0, 9);
}

}  // namespace

void ResetCableReferences() {}

// Empties the map without Commit, unlike CommitCableReferenceWrites.
void DropCableReferenceWrites() { ReferenceBatches().clear(); }

void AnalysePageCableReferences(int page) {
  SetProgressMessageText(AnalysisText('M', 183));
  DrawingDataAdress(1);
  // All old texts of the page go before the first mark is handled, so that the removal can't take
  // texts placed in this walk.
  if (PlacingReferenceTexts()) RemoveCableReferenceTexts();
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      // A stop leaves without a progress step; writes of the marks handled so far remain in their
      // batches.
      if (!common::PageRunMayGoOn()) return;
      if (IsCableMarkOrigin(column, row)) ResolveCableMarkEnds(page, row * kGridColumns, column, row, 1);
    }
  // The plain reference step ticks here, while the sign step does so only when the references were
  // selected too. With signs alone, no tick is made in this function.
  if (!PlacingReferenceTexts() || ReferencesTicked()) StepPageProgressBar(5);
}

// The switches reach the page walk and ResolveCableMarkEnds through the two static flags. A
// stopped walk also returns here, so the placing flag is cleared in that case as well.
void AnalysePageCableSigns(int page, bool referencesSelected) {
  PlacingReferenceTexts() = true;
  ReferencesTicked() = referencesSelected;
  AnalysePageCableReferences(page);
  PlacingReferenceTexts() = false;
  // The run has no end step of its own for the signs: the page's writes are put in place with it.
  CommitCableReferenceWrites();
}

void RemoveCableReferenceTexts() { schemora::EraseAllCableSignTexts(AnalysisDisplaySwitch() ? 1 : 0); }

void CommitCableReferenceWrites() {
  // A batch that is not ok is left uncommitted and goes with the clear below. Clearing also makes
  // the next LoadFieldCables start a new batch for its field.
  for (auto& b : ReferenceBatches())
    if (b.second && b.second->ok()) b.second->Commit();
  ReferenceBatches().clear();
}

// Gives the core index counted from 0, or -1 when the mark has no cable or core number or its
// record can't be used. With update 0 the wire is followed and the ends are resolved, but the
// core's record is neither changed nor written.
int ResolveCableMarkEnds(int page, int rowTimes80, int column, int row, int update) {
  (void)rowTimes80;
  const uint32_t wire = sheet::CellWord(Plane::Wire, column, row);
  const int cable = sheet::GetCableNumberBits(wire);
  const int core = sheet::GetCellCableCore(column, row);
  const bool texts = PlacingReferenceTexts();
  // The mark's layout starts anew (setting its bits marks the page changed).
  if (texts) sheet::SetCellBits(Plane::Kieg, column, row, schemora::kCableMarkSignBits, 0);
  // A 0 in either number means that the mark is not numbered. The test comes after the clearing of
  // the sign bits, so such a mark loses its old layout too.
  if (cable == 0 || core == 0) return -1;
  const int field = sheet::GetCellCableField(column, row);
  if (AnalysisDisplaySwitch() && Drawings().cableMark) Drawings().cableMark(1, column, row);
  // The cells count cables and cores from 1, the table and the record from 0: cable 12, core 3
  // gives j = 11, k = 2.
  const int j = cable - 1, k = core - 1;
  common::CableFileState& file = common::CableFile();
  if (update || texts) {
    // Leaves the field's table and this cable's record in the shared CableFile() state, where the
    // placing of the texts, the report and the writing below expect them.
    if (!LoadFieldCables(field) || ReadCableRecord(j, 2) != 2) return -1;
    // The core number comes from the drawing and may be larger than the record has cores; this
    // keeps the index within file.record.cores.
    if (k >= kCableCores) return -1;
  }
  if (update && texts) {
    const int problems = schemora::PlaceCableMarkReference(column, row, field, cable, core);
    if (problems) ReportUnplacedReference(page, column, row, field, cable, core, problems);
  }

  // Two positions start at the mark and walk apart along the wire, one each way.
  int c1 = column, r1 = row, c2 = column, r2 = row;
  const int direction = sheet::GetNextWireDirection(column, row, 16);
  // A direction is 1, 2, 4 or 8 or the negative of one, and negating it gives the opposite way: 4
  // pairs with -4. Any other value means the mark has no wire to follow.
  const bool wired = direction == 1 || direction == 2 || direction == 4 || direction == 8 || direction == -1 ||
                     direction == -2 || direction == -4 || direction == -8;
  if (wired) {
    sheet::FollowWireToEnd(&c1, &r1, direction);
    sheet::FollowWireToEnd(&c2, &r2, -direction);
  }
  // Only the end reached by -direction is needed to tell the sides apart. For an unwired mark, c2
  // and r2 are still the mark's own cell.
  const CableCoreEnd second = CableMarkEnd(page, c2, r2);
  ResolvedEnd first, other;
  if (wired) {
    first = ResolveDirection(page, column, row, direction, update, field);
    other = ResolveDirection(page, column, row, -direction, update, field);
  }
  if (!update) return k;

  CableTableEntry& entry = file.table.entries[j];
  CableCoreRecord& coreRecord = file.record.cores[k];
  if (coreRecord.mark_page != page || coreRecord.mark_column != column || coreRecord.mark_row != row) {
    coreRecord.mark_page = static_cast<int16_t>(page);
    coreRecord.mark_column = static_cast<uint8_t>(column);
    coreRecord.mark_row = static_cast<uint8_t>(row);
  }
  // The first result belongs to the entry's start side.
  if (second.place == entry.start_place && second.panel == entry.start_position) {
    const ResolvedEnd t = first;
    first = other;
    other = t;
  }
  const CoreSide start = SideOf(coreRecord, false), end = SideOf(coreRecord, true);
  // Both sides are cleared before either is recorded, because RecordSide leaves untouched what a
  // result does not supply.
  ClearSide(start);
  ClearSide(end);
  RecordSide(start, first, update, page, column, row, j, k, entry.sequence);
  RecordSide(end, other, update, page, column, row, j, k, entry.sequence);
  const Ond* ond = common::Module().ond;
  if (ond && ond->progress_texts_on) {
    char shown[160];
    snprintf(shown, sizeof shown, "%s=%4i, %s=%3i, %s %3i.", AnalysisText('H', 161), cable, AnalysisText('M', 184),
             core, AnalysisText('H', 106), field);
    SetProgressItemText(shown);
  }
  // The record is written for every mark that gets here, whether its values changed or not; the
  // write goes to the batch LoadFieldCables opened.
  WriteReferencedCable(j, 2);
  return k;
}

void ReportCableMismatch(int messageId, int page, int column, int row, int cableIndex, int coreIndex, int farCable,
                         int farCore, int farSequence) {
  WriteErrorReportMessage(messageId, page, column, row);
  const common::CableFileState& file = common::CableFile();
  const CableTableEntry& e = file.table.entries[cableIndex];
  char start[64] = {0}, end[64] = {0}, own[16] = {0}, far[16] = {0};
  // Both designations are those of the own cable; the far one appears only with its numbers and
  // its sequence letters.
  MakePlaceDesignation(0, e.start_place, e.start_position, start);
  MakePlaceDesignation(0, e.end_place, e.end_position, end);
  // Sequences count from 1 and the letter code from 0, so sequence 1 is passed as 0.
  NumberToLetterCode(e.sequence - 1, 0, own, sizeof own);
  NumberToLetterCode(farSequence - 1, 0, far, sizeof far);
  char line[400];
  // cableIndex and coreIndex count from 0 and get 1 added, while farCable and farCore were read
  // from the cells and already count from 1.
  snprintf(line, sizeof line, "%s: =%s <---> =%s;  %i/%i (%s) <---> %i/%i (%s)", AnalysisText('H', 161), start, end,
           cableIndex + 1, coreIndex + 1, own, farCable, farCore, far);
  WriteErrorReportLine(REPORT_CONTINUATION, line);
}

// Expects the cable's record to be loaded, as CheckAllCableTargets does with ReadCableRecord.
// Returns kStepStopped when the run was stopped and -1 otherwise, also when a side was reported.
int CheckCableTargets(int field, int cableIndex) {
  const int number = schemora::FirstCableNumber(field) + cableIndex;
  char shown[120];
  snprintf(shown, sizeof shown, "%s%i, %s:%i.", AnalysisText('H', 106), field, AnalysisText('H', 161), number);
  SetProgressItemText(shown);
  if (!common::PageRunMayGoOn()) return kStepStopped;
  common::CableFileState& file = common::CableFile();
  // Cleared first, so that afterwards the flag tells only of the two collecting calls. It is
  // copied right after them, before the report calls more functions.
  file.changed = false;
  CollectCableStartTarget();
  CollectCableEndTarget();
  const bool changed = file.changed;
  const CableRecord& r = file.record.record;
  // A side fails when its target is automatic and its state is not 1: common bits 3 with state 0
  // fail, since 3 & 1 is 1, while common bits 2 do not fail in any state.
  const bool startFails = (r.start_common & kAutomaticTarget) && r.start_state != 1;
  const bool endFails = (r.end_common & kAutomaticTarget) && r.end_state != 1;
  if (startFails || endFails) {
    WriteErrorReportMessage(kMessageCableWithoutCommonDevice, -1, 0, 0);
    int startPlace = 0, startPanel = 0, endPlace = 0, endPanel = 0;
    const int exchanged = GetCableEndPlaces(cableIndex, &startPlace, &startPanel, &endPlace, &endPanel);
    const int current = common::Module().settings ? common::Module().settings->current_field : 0;
    char startText[160] = {0}, endText[160] = {0};
    BuildCableStartTargetText(&r, 1, current, startPlace, startPanel, 0, startText);
    BuildCableEndTargetText(&r, 1, current, endPlace, endPanel, 0, endText);
    const std::string id(r.field_id, strnlen(r.field_id, sizeof r.field_id));
    for (int side = 0; side < 2; ++side) {
      if (!(side == 0 ? startFails : endFails)) continue;
      const int state = side == 0 ? r.start_state : r.end_state;
      // Picks the text that belongs to the failing side. If the places were exchanged, the two
      // swap: for side 0 with exchanged 1, true != true is false, so endText is taken.
      const char* text = (side == 0) != (exchanged == 1) ? startText : endText;
      char line[480];
      // State 0 means that no common device was found; any other failing state is reported as
      // different devices.
      snprintf(line, sizeof line, "%s %s", LinkModuleString(state == 0 ? kTextNoCommonDevice : kTextDifferentDevices).c_str(),
               text);
      WriteErrorReportLine(REPORT_CONTINUATION, line);
      // The two formats differ only by a space before the end text, and both must match the same
      // argument list.
      snprintf(line, sizeof line, side == 0 ? "%s%i, %s:%i. [%s] %s%s - %s%s" : "%s%i, %s:%i. [%s] %s%s -  %s%s",
               AnalysisText('H', 106), field, AnalysisText('H', 161), number, id.c_str(), AnalysisText('M', 153),
               startText, AnalysisText('M', 154), endText);
      WriteErrorReportLine(REPORT_CONTINUATION, line);
    }
  }
  // Done after the report and independent of it, so a newly collected target is stored even when
  // the other side fails.
  if (changed) WriteReferencedCable(cableIndex, 1);
  return -1;
}

void CheckAllCableTargets() {
  bool used[256];
  MarkUsedCableFields(used);
  bool stopped = false;
  for (int field = 1; field <= 254 && !stopped; ++field) {
    char shown[120];
    snprintf(shown, sizeof shown, "%s %i, %s: -", AnalysisText('H', 106), field, AnalysisText('H', 161));
    SetProgressItemText(shown);
    // Skips unused fields and those whose table can't be loaded; no batch is opened for them.
    if (!used[field] || !LoadFieldCables(field)) continue;
    for (int j = 0; j < kCableEntries; ++j) {
      if (ReadCableRecord(j, 2) != 2) continue;
      if (CheckCableTargets(field, j) == kStepStopped) {
        // The flag ends the loop over the fields, as the break leaves only the loop over the
        // cables.
        stopped = true;
        break;
      }
    }
  }
  if (stopped) {
    // A stop drops every batch still in the map, including writes gathered by the page walks
    // before this check, and makes no progress step.
    DropCableReferenceWrites();
    return;
  }
  CommitCableReferenceWrites();
  StepPageProgressBar(10);
}

}  // namespace analyra
