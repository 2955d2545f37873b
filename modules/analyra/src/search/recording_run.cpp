/*
 * Carries out the chosen recording tasks: it fixes, releases or deletes terminal and cable numbers
 * on the pages, then treats the cable tables alike and deletes connection state data.
 * RecordingRunThread leads: a page is loaded, RecordPageConnections edits its cells, and the page
 * is saved; RecordPlaceCableTables follows once, DeleteConnectionStateData last. What to do comes
 * from the settings record and from Recording(), and RecordingPlaceChosen decides for which
 * places. A stop is looked for between the steps, so pages saved by then keep their changes.
 */
#include "search/recording_run.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/page_services.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_trace.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "run/analysis_report.h"
#include "run/analysis_run.h"
#include "search/search_run.h"
#include "search/search_work.h"
#include "shell/analysis_module.h"
#include "terminals/terminal_lists.h"

namespace analyra {

namespace {

constexpr uint32_t kLeirPriority = 1u << 0;
constexpr uint32_t kLeirFixed = 1u << 1;
constexpr uint32_t kLeirPositionMask = 0x3FFu << 8;  // bits 8-17
constexpr uint32_t kWireFixedCable = 1u << 0;
constexpr uint32_t kWireGivenSequence = 1u << 1;
constexpr uint32_t kWireGivenCore = 1u << 2;
constexpr uint32_t kWireSequenceMask = 0x3Fu << 3;  // bits 3-8
constexpr uint32_t kWireCoreMask = 0x3Fu << 9;      // bits 9-14
constexpr uint32_t kWireCableMask = 0x3FFu << 15;   // bits 15-24
constexpr uint32_t kKiegCoreHigh = 1u << 16;
// Bit 16 lies between the two ranges and is left out: it is kKiegCoreHigh, which goes together
// with the core and stays when the core does.
constexpr uint32_t kKiegCableClear = (0xFFu << 8) | (0xFFFu << 17);  // bits 8-15 and 17-28
constexpr int kConectPointWork = 2097152;
constexpr int kRecordingDoneText = 419;

ProjectSettingsRecord* RecordingSettings() { return common::Module().settings; }
bool RecordingStopped() { return !common::PageRunMayGoOn(); }

bool CableMarkCell(int column, int row) {
  const uint32_t halo = sheet::CellWord(sheet::Plane::Halo, column, row);
  const uint32_t leir = sheet::CellWord(sheet::Plane::Leir, column, row);
  // On a cable mark Leir bits 1 to 8 hold the kind of part, whereas on a terminal cell bit 1 of
  // the same word is kLeirFixed. The kind of cell must therefore be settled before the word is
  // read or changed.
  return (halo & 1u) && (halo & (1u << 17)) && ((leir >> 1) & 0xFF) == sheet::kPartCableMark;
}

// The place at the far end of the wire that leaves the mark in the direction.
bool WireEndPlaceChosen(int column, int row, int direction) {
  if (direction == 0) return false;
  // FollowWireToEnd moves c and r to the end cell. The place is looked up by row offset, 80
  // columns to a row, so row 3 is passed as 240.
  int c = column, r = row;
  sheet::FollowWireToEnd(&c, &r, direction);
  return RecordingPlaceChosen(sheet::GetCellPlaceNumber(r * 80, c, nullptr, nullptr));
}

bool CableMarkChosen(int column, int row) {
  if (Recording().selectionFlag == 0) return true;
  const int out = sheet::GetNextWireDirection(column, row, 0);
  // A plain direction is 1, 2, 4 or 8, with a minus sign for the opposite way, so the wire is
  // followed to both ends and one chosen end is enough. With another answer the place of the
  // mark's own cell decides.
  if (out == 1 || out == 2 || out == 4 || out == 8 || out == -1 || out == -2 || out == -4 || out == -8)
    return WireEndPlaceChosen(column, row, out) || WireEndPlaceChosen(column, row, -out);
  return RecordingPlaceChosen(sheet::GetCellPlaceNumber(row * 80, column, nullptr, nullptr));
}

void RecordTerminalCell(const ProjectSettingsRecord& s, int column, int row) {
  const RecordingChoices& choice = Recording();
  uint32_t leir = sheet::CellWord(sheet::Plane::Leir, column, row);
  sheet::MarkLogicalPageChanged();
  // Release comes before the rest so that one run can release and delete. A word holding just
  // position 12 and the fixed bit is 3074; release leaves 3072, and deletion, finding neither the
  // fixed nor the priority bit, leaves 0.
  if (s.task_release_terminals) leir &= ~kLeirFixed;
  const int drawType = sheet::GetCellConnectDrawType(column, row);
  if ((leir & kLeirPositionMask) != 0 && drawType != 0 && drawType != 1) {
    if (common::PageRunTextsOn()) {
      char text[64];
      snprintf(text, sizeof text, "%s=%4i", "Sorkapocs.......", static_cast<int>((leir & kLeirPositionMask) >> 8));
      SetProgressItemText(text);
    }
    if (s.task_fix_terminals) leir |= kLeirFixed;
    if (s.task_delete_free_terminal_numbers) {
      // With priority chosen too, a free number is prioritised rather than deleted.
      if (choice.prioritiseTerminals) leir |= kLeirPriority;
      else if (!(leir & (kLeirPriority | kLeirFixed))) leir &= ~kLeirPositionMask;
    } else if (choice.prioritiseTerminals) {
      leir |= kLeirPriority;
    }
  }
  sheet::SetCellWord(sheet::Plane::Leir, column, row, leir);
}

void RecordCableMark(const ProjectSettingsRecord& s, int column, int row) {
  uint32_t wire = sheet::CellWord(sheet::Plane::Wire, column, row);
  uint32_t kieg = sheet::CellWord(sheet::Plane::Kieg, column, row);
  const bool numbered = (wire & kWireCableMask) != 0;
  const int release = s.task_release_cable_data;
  // The cable's fixed bit is released on any mark, core and sequence just where the mark has a
  // cable number. Being done first, the release also opens the data to the deletion below.
  if (release & 1) wire &= ~kWireFixedCable;
  if (numbered && (release & 2)) wire &= ~kWireGivenCore;
  if (numbered && (release & 4)) wire &= ~kWireGivenSequence;
  if (numbered && common::PageRunTextsOn()) {
    char text[80];
    snprintf(text, sizeof text, "%s=%i, %s=%i", "K\xe1" "bel......", static_cast<int>((wire & kWireCableMask) >> 15),
             "\xc9r.......", sheet::GetCellCableCore(column, row));
    SetProgressItemText(text);
  }
  if (numbered) {
    const int fix = s.task_fix_cable_data;
    if (fix & 1) wire |= kWireFixedCable;
    if (fix & 2) wire |= kWireGivenCore;
    if (fix & 4) wire |= kWireGivenSequence;
    // Sequence and core outlive the cable number when they were given. A wire word with cable 5,
    // core 3 and the given-core bit is 163840 + 1536 + 4 = 165380, and deletion leaves 1540;
    // without that bit the core and its Kieg bit would go too.
    if (s.task_delete_free_cable_data && !(wire & kWireFixedCable)) {
      wire &= ~kWireCableMask;
      if (!(wire & kWireGivenSequence)) wire &= ~kWireSequenceMask;
      if (!(wire & kWireGivenCore)) {
        wire &= ~kWireCoreMask;
        kieg &= ~kKiegCoreHigh;
      }
      kieg &= ~kKiegCableClear;
    }
  }
  sheet::SetCellWord(sheet::Plane::Wire, column, row, wire);
  sheet::SetCellWord(sheet::Plane::Kieg, column, row, kieg);
}

std::string RecordingPlaceLine(int place) {
  const MountingPlaceRecord* p = common::PlaceAt(place);
  const int field = p && p->field_number > 0 ? p->field_number : 1;
  const char* id = common::Stores().fieldTable.field_ids[field - 1];
  char name[64] = {0};
  MakePlacePanelName(0, place, 0, name);
  char line[160];
  snprintf(line, sizeof line, "    Szerel\xe9shely: =%s+", std::string(id, strnlen(id, 16)).c_str());
  return std::string(line) + name;
}

// A planned place that has a row of the place list (an active one).
bool PlannedRow(const MountingPlaceRecord& p) { return p.planned_flag > 0 && p.place_number >= 1 && p.place_number <= 255; }

// The planned places chosen, by place index.
std::vector<int> ChosenPlannedPlaces() {
  std::vector<int> out;
  const common::PlanDataState& plan = common::PlanData();
  for (int p = 1; p <= plan.placeCount; ++p)
    if (PlannedRow(plan.places[p - 1]) && RecordingPlaceChosen(p)) out.push_back(p);
  return out;
}

// Also true when there are no planned places. DeleteConnectionStateData uses it to decide whether
// the whole file may go.
bool EveryPlannedPlaceChosen() {
  const common::PlanDataState& plan = common::PlanData();
  for (int p = 1; p <= plan.placeCount; ++p)
    if (PlannedRow(plan.places[p - 1]) && !RecordingPlaceChosen(p)) return false;
  return true;
}

// The loader would create a missing cable file: a field without one is passed over.
bool RecordingCableFileExists(int n) {
  char path[MAX_PATH] = {0};
  MakeCableFileName(path, n);
  return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

void WriteRecordingLine(const std::string& text) {
  WriteErrorReportLine(REPORT_CONTINUATION, text.c_str());
  SetProgressItemText(text.c_str());
}

}  // namespace

// One set of choices shared by the dialog, which fills it, and the run, which reads it; the values
// are kept from one run to the next.
RecordingChoices& Recording() {
  static RecordingChoices choices;
  return choices;
}

// The place counts from 1. While the selection is unrestricted the answer is yes even for a number
// with no active place, so callers that need an active one test that themselves. When restricted,
// serial 5 reads selected[4], and an unknown or inactive place is refused.
bool RecordingPlaceChosen(int place) {
  if (Recording().selectionFlag == 0) return true;
  const MountingPlaceRecord* p = common::PlaceAt(place);
  if (!p || p->place_number < 1 || p->place_number > 255) return false;
  return Recording().selected[p->place_number - 1] != 0;
}

bool AnyRecordingPageTask() {
  const ProjectSettingsRecord* s = RecordingSettings();
  if (!s) return false;
  return s->task_fix_terminals || s->task_release_terminals || s->task_delete_free_terminal_numbers ||
         Recording().prioritiseTerminals || AnyRecordingCableTask();
}

bool AnyRecordingCableTask() {
  const ProjectSettingsRecord* s = RecordingSettings();
  return s && ((s->task_fix_cable_data & 7) || (s->task_release_cable_data & 7) || s->task_delete_free_cable_data);
}

// Works on the page loaded at the moment, a grid of 50 rows by 80 columns. Terminals go by the
// place of their own cell, cable marks as a rule by the ends of their wire.
void RecordPageConnections() {
  const ProjectSettingsRecord* record = RecordingSettings();
  if (!record) return;
  const ProjectSettingsRecord& s = *record;
  const bool terminals = s.task_release_terminals || s.task_fix_terminals || s.task_delete_free_terminal_numbers ||
                         Recording().prioritiseTerminals;
  if (terminals)
    for (int row = 0; row < 50; ++row)
      for (int column = 0; column < 80; ++column) {
        if (!sheet::IsConnectPointCell(column, row)) continue;
        if (!RecordingPlaceChosen(sheet::GetCellPlaceNumber(row * 80, column, nullptr, nullptr))) continue;
        RecordTerminalCell(s, column, row);
      }
  if (AnyRecordingCableTask())
    for (int row = 0; row < 50; ++row)
      for (int column = 0; column < 80; ++column)
        if (CableMarkCell(column, row) && CableMarkChosen(column, row)) RecordCableMark(s, column, row);
  StepPageProgressBar(1);
}

void RecordPlaceCableTables() {
  const ProjectSettingsRecord* record = RecordingSettings();
  if (!record) return;
  const ProjectSettingsRecord& s = *record;
  if (s.task_delete_free_terminal_numbers) {
    // The terminal records are rebuilt by the next terminal analysis.
    char path[MAX_PATH] = {0};
    MakeFieldFilePath("Conection", ".Inf", path);
    DeleteFileA(path);
  }
  if (!AnyRecordingCableTask()) return;
  const common::PlanDataState& plan = common::PlanData();
  // Several places can share a field; the flags let its cable file be loaded and saved once.
  bool fields[256] = {};
  for (int p = 1; p <= plan.placeCount; ++p)
    if (plan.places[p - 1].place_number > 0 && plan.places[p - 1].field_number >= 1 && plan.places[p - 1].field_number <= 254)
      fields[plan.places[p - 1].field_number] = true;
  for (int n = 1; n <= 254; ++n) {
    if (!fields[n]) continue;
    if (RecordingStopped()) return;
    if (!RecordingCableFileExists(n) || LoadPlaceCableTable(n) < 0) continue;
    PlaceCableTable& table = common::CableFile().table;
    for (int i = 0; i < kCableEntries; ++i) {
      // A stop breaks off the entries, but the table is still saved with what was changed so far;
      // the check at the next field then ends the function.
      if (RecordingStopped()) break;
      CableTableEntry& e = table.entries[i];
      // Record offset 0 marks an empty entry, which is also how the deletion below frees one. As
      // with the cable marks, one chosen end is enough.
      if (e.record_offset == 0 || e.start_place <= 0 || e.end_place <= 0) continue;
      if (!RecordingPlaceChosen(e.start_place) && !RecordingPlaceChosen(e.end_place)) continue;
      // One branch is taken per run: deletion goes before release, and release before fixing.
      if (s.task_delete_free_cable_data) {
        // A fixed cable keeps its entry: only the free cables are made anew by the next analysis.
        if (e.r_mark) continue;
        e.record_offset = 0;
        e.start_place = e.start_position = e.end_place = e.end_position = 0;
        e.manual_sequence = e.sequence = 0;
        e.value_22 = 0;
        e.r_mark = 0;
      } else if (s.task_release_cable_data & 7) {
        if (s.task_release_cable_data & 1) e.r_mark = 0;
        if (s.task_release_cable_data & 4) e.manual_sequence = 0;
      } else if (s.task_fix_cable_data & 7) {
        if (s.task_fix_cable_data & 1) e.r_mark = 1;
        // Fixing copies the present sequence, 12 say, to manual_sequence, and a release sets that
        // to 0. The core bit, 2, changes nothing in these entries.
        if (s.task_fix_cable_data & 4) e.manual_sequence = e.sequence;
      }
    }
    if (SavePlaceCableTable() < 0) return;
  }
}

void DeleteConnectionStateData() {
  RecordingChoices& c = Recording();
  const std::string heading = " Szerel\xe9sterv bek\xf6t\xe9sek m\xf3" "dos\xedtott \xe1llapot adatainak t\xf6rl\xe9se:";
  WriteErrorReportLine(REPORT_CONTINUATION, heading.c_str());
  SetProgressMessageText(heading.c_str());
  if (c.deleteModifiedData)
    WriteErrorReportLine(REPORT_CONTINUATION, "     M\xf3" "dos\xedtott bek\xf6t\xe9si adat.");
  if (c.deleteFormerPlaceData) {
    const std::string line = std::string("     Bek\xf6t\xe9sek kor\xe1" "bbi helyei adat:") + " Adathoz igaz\xedt\xe1s kapcsol\xf3: " +
                             (c.adjustToData ? "BE:" : "KI:");
    WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
  }
  const std::vector<int> places = ChosenPlannedPlaces();
  const int unit = common::fieldfiles::kConectPointUnit;
  const common::PlanDataState& plan = common::PlanData();
  // When both kinds of data go for all planned places, the file is deleted instead of being
  // emptied place by place. The unit is closed first, since Windows does not as a rule delete a
  // file that is held open.
  if (c.deleteModifiedData && c.deleteFormerPlaceData && EveryPlannedPlaceChosen()) {
    common::fieldfiles::CloseListUnit(unit);
    DeleteFileA(common::fieldfiles::FieldListPath("ConectPoint", ".Inf").c_str());
    // With the adjustment on no attribute is written and the file stays absent; the steps are
    // still counted, because the total includes one per place.
    if (c.adjustToData) {
      for (size_t i = 0; i < places.size(); ++i) StepPageProgressBar(1);
      return;
    }
    if (OpenConectPointFile() > 0) return;
    const uint8_t attribute[2] = {0, 1};
    for (int p : places) {
      WriteRecordingLine(RecordingPlaceLine(p));
      DataBaseJellemzoWrite(unit, 3, plan.places[p - 1].list_element, attribute, 1);
      StepPageProgressBar(1);
    }
    common::fieldfiles::CloseListUnit(unit);
    return;
  }
  if (OpenConectPointFile() > 0) return;
  if (c.deleteFormerPlaceData) {
    const int level = EnsureConectPointPlaceLevel(unit);
    if (level > 0) {
      WriteErrorReportMessage(level, -1, 0, 0);
      common::fieldfiles::CloseListUnit(unit);
      return;
    }
  }
  for (int p : places) {
    // A stop leaves the loop, not the function: the unit is still compacted after the deletions
    // made so far.
    if (RecordingStopped()) break;
    const int element = plan.places[p - 1].list_element;
    WriteRecordingLine(RecordingPlaceLine(p));
    if (c.deleteModifiedData) {
      const uint8_t cleared[2] = {0, 0};
      DataBaseDeleteElem(unit, 1, element);
      DataBaseJellemzoWrite(unit, 1, element, cleared, 1);
    }
    if (c.deleteFormerPlaceData) {
      const uint8_t attribute[2] = {0, static_cast<uint8_t>(c.adjustToData ? 0 : 1)};
      // This call takes the place index, the calls around it the place's list element; the two
      // numbers may differ.
      DeleteConectPointPlaceState(unit, p);
      DataBaseJellemzoWrite(unit, 3, element, attribute, 1);
    }
    StepPageProgressBar(1);
  }
  common::fieldfiles::CompactListUnit(unit, "ConectPoint", kConectPointWork, false);
}

DWORD WINAPI RecordingRunThread(LPVOID) {
  if (BeginRunReport(417, "R\xf6gz\xedt\xe9s", 164, "Szerel\xe9si helyek r\xf6gz\xedt\xe9se", kRecordingDoneText) != 0)
    return 0;
  const AnalysisRunState& run = AnalysisRun();
  const bool data = Recording().deleteModifiedData || Recording().deleteFormerPlaceData;
  const int P = run.pageCount;
  int total = data ? static_cast<int>(ChosenPlannedPlaces().size()) : 0;
  // The total has to agree with the steps taken: for 10 pages and 4 chosen planned places it is 4
  // + 3 * 10 + 2 = 36. RecordPageConnections takes one step per page, and the call after the cable
  // tables takes the last 2.
  if (AnyRecordingPageTask()) total += 3 * P + 2;
  common::PageRun().total = total;
  if (AnyRecordingPageTask()) {
    SetProgressMessageText(SearchModuleText(418, "Lapok r\xf6gz\xedt\xe9se").c_str());
    for (int page = 1; page <= P; ++page) {
      if (RecordingStopped()) return EndRunStopped(true), 0;
      LoadAnalysisPage(page, 0, 1);
      if (RecordingStopped()) return EndRunStopped(true), 0;
      RecordPageConnections();
      // A stop here comes before SaveAnalysisPage, so the loop does not save the edits to this
      // page, while the pages before it keep theirs.
      if (RecordingStopped()) return EndRunStopped(true), 0;
      SaveAnalysisPage(page, 0);
    }
    if (RecordingStopped()) return EndRunStopped(true), 0;
    RecordPlaceCableTables();
    StepPageProgressBar(2);
  }
  if (RecordingStopped()) return EndRunStopped(true), 0;
  if (data) DeleteConnectionStateData();
  if (RecordingStopped()) return EndRunStopped(true), 0;
  EndRunNormally(kRecordingDoneText);
  return 0;
}

}  // namespace analyra
