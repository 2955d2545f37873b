/*
 * Goes through the mounting places by the use the search found, then repairs serial numbers and
 * the places' elements in the field store. MaintainPlaceList runs the steps in a fixed order:
 * elements, panels and deletions, places taken back, serials, orphan elements, saving. They work
 * in place on the shared plan data, where an active place has a serial number of 1 or more and a
 * deleted one 0. A step that alters a place record sets changed to 2, and that value decides
 * whether the records are saved. Search calls count places from 1, the array from 0.
 */
#include "search/place_maintenance.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "search/search_work.h"

namespace analyra {

namespace {

constexpr int kPlaceLevel = 1;
constexpr int kPlaceElementSegments = 16;
constexpr int kPlaceElementMessage = 806;

bool ActivePlace(const MountingPlaceRecord& p) { return p.place_number >= 1; }

std::string MaintenancePlaceName(int mode, int place, int panel) {
  char out[64] = {0};
  MakePlacePanelName(mode, place, panel, out);
  return out;
}

std::string MaintenanceDescription(const MountingPlaceRecord& p) {
  const std::string text(p.name, strnlen(p.name, 32));
  return text.empty() ? std::string() : " -" + text;
}

// The id of the place's field ("ME001" ...); field 1 stands for a place without a field number.
std::string PlaceFieldId(const MountingPlaceRecord& p) {
  const int field = p.field_number > 0 ? p.field_number : 1;
  const char* id = common::Stores().fieldTable.field_ids[field - 1];
  return std::string(id, strnlen(id, 16));
}

// The name of panel j (1..62) as an occupied one ("A" .. "BJ") or a deleted one ("./A" ...).
void NamePanel(MountingPlaceRecord& p, int j, bool deleted) {
  char code[4] = {0};
  // The letter code counts from 0, so j - 1 is passed. The old name is cleared whole, because "A"
  // is shorter than "./A", and the leading '.' is what the other functions test to tell a deleted
  // panel.
  NumberToLetterCode(j - 1, 1, code, sizeof code);
  memset(p.panel_names[j - 1], 0, sizeof p.panel_names[j - 1]);
  snprintf(p.panel_names[j - 1], sizeof p.panel_names[j - 1], "%s%s", deleted ? "./" : "", code);
}

struct MaintenanceTexts {
  std::string panelDeleted, placeDeleted, panelTaken, placeTaken, renumbered, heading, outsidePanels;
  std::string placeLabel, soleHolder, soleHolderNote;
};

const MaintenanceTexts& MaintenanceTextTable() {
  static const MaintenanceTexts texts = {
      SearchModuleText(420, "T\xf6r\xf6lt panel=...").substr(0, 16),
      SearchModuleText(421, "T\xf6r\xf6lt hely =...").substr(0, 16),
      SearchModuleText(422, "Foglal panel=...").substr(0, 16),
      SearchModuleText(423, "Foglal hely =...").substr(0, 16),
      SearchModuleText(424, "Hely \xe1tsorsz\xe1moz\xe1s:").substr(0, 19),
      SearchModuleText(425, "Szerel\xe9sihely lista karbantart\xe1sa:...").substr(0, 37),
      SearchModuleText(438, "a hely panelen k\xedv\xfcl is haszn\xe1lt."),
      SearchModuleText(168, "Hely..."),
      SearchModuleText(560, "A hely nem t\xf6r\xf6lhet\xf5: a mez\xf5 egyetlen helye, \xe9s a mez\xf5nek k\xe1" "belei vannak."),
      SearchModuleText(561, "A hely megmarad."),
  };
  return texts;
}

// Occupies the used panels of place p whose name says they are not defined.
void OccupyUsedPanels(MountingPlaceRecord& place, int p, int& changed) {
  for (int j = 1; j <= kMountingPlaceRails; ++j) {
    if (!PlacePanelUsed(p, j) || place.panel_names[j - 1][0] != '.') continue;
    NamePanel(place, j, false);
    WriteSearchLine("  " + MaintenanceTextTable().panelTaken + MaintenancePlaceName(0, p, j), true, true);
    changed = 2;
  }
}

// Marks the place deleted but keeps its record in the array, so indexes held by the caller stay
// valid. When the place must stay, the reason is reported and neither the place nor changed is
// touched.
void DeletePlace(int e, int& changed) {
  common::PlanDataState& plan = common::PlanData();
  MountingPlaceRecord& place = plan.places[e];
  const int p = e + 1;
  const MaintenanceTexts& t = MaintenanceTextTable();
  if (CheckSzerhelyCodeAndCables(p)) {
    // The only place of a field whose cable file holds cables stays: the cables would lose it.
    WriteErrorReportLine(REPORT_CONTINUATION, ("  " + t.soleHolder).c_str());
    WriteErrorReportLine(REPORT_CONTINUATION, ("    " + t.soleHolderNote).c_str());
    char line[200];
    snprintf(line, sizeof line, "    %s =%s+", t.placeLabel.c_str(), PlaceFieldId(place).c_str());
    WriteSearchLine(line + MaintenancePlaceName(0, p, 0), true, true);
    return;
  }
  WriteSearchLine("  " + t.placeDeleted + PlaceFieldId(place) + "+" + MaintenancePlaceName(0, p, 0), true, true);
  place.designation[0] = '#';
  DataBaseDeleteElem(common::Stores().fieldUnit, kPlaceLevel, place.list_element);
  // The old serial is saved before it is zeroed because the loop needs it to close the gap:
  // deleting serial 3 of 1 to 5 turns 4 and 5 into 3 and 4.
  const int serial = place.place_number;
  place.place_number = 0;
  for (int k = 0; k < plan.placeCount; ++k)
    if (plan.places[k].place_number > serial) --plan.places[k].place_number;
  changed = 2;
}

int HighestSerial() {
  const common::PlanDataState& plan = common::PlanData();
  int highest = 0;
  for (int k = 0; k < plan.placeCount; ++k)
    if (plan.places[k].place_number > highest) highest = plan.places[k].place_number;
  return highest;
}

// Closes gaps by lowering the numbers above them, which keeps the places in order. Serials 2 and 5
// become 1 and 4 for j = 1, then 1 and 3, and 1 and 2, for j = 2. Duplicates are left as they are.
void MakeSerialsContiguous(int& changed) {
  common::PlanDataState& plan = common::PlanData();
  int active = 0;
  for (int k = 0; k < plan.placeCount; ++k) active += ActivePlace(plan.places[k]);
  for (int j = 1; j <= active;) {
    bool held = false, higher = false;
    for (int k = 0; k < plan.placeCount; ++k) {
      held = held || plan.places[k].place_number == j;
      higher = higher || plan.places[k].place_number > j;
    }
    // j moves on once a place holds it, or when no higher serial is left to lower; the second case
    // ends the loop when duplicates leave fewer distinct serials than active places. After a
    // lowering the same j is tried again, as a gap may be wider than one.
    if (held || !higher) {
      ++j;
      continue;
    }
    SetProgressItemText(MaintenanceTextTable().renumbered.c_str());
    WriteSearchLine("  " + MaintenanceTextTable().renumbered, false, true);
    for (int k = 0; k < plan.placeCount; ++k)
      if (plan.places[k].place_number > j) --plan.places[k].place_number;
    changed = 2;
  }
}

// Of places with the same serial the first in the array keeps it and a later one goes to the end.
// Run after the gaps are closed, this opens no new one: 1, 1, 2 becomes 1, 3, 2.
void MakeSerialsUnique(int& changed) {
  common::PlanDataState& plan = common::PlanData();
  for (int k = 0; k < plan.placeCount; ++k) {
    if (!ActivePlace(plan.places[k])) continue;
    for (int before = 0; before < k; ++before) {
      if (!ActivePlace(plan.places[before]) || plan.places[before].place_number != plan.places[k].place_number) continue;
      plan.places[k].place_number = HighestSerial() + 1;
      changed = 2;
      break;
    }
  }
}

// Level-1 elements that no active place owns are deleted; empty slots are left alone.
void DeleteOrphanElements() {
  const common::PlanDataState& plan = common::PlanData();
  const int unit = common::Stores().fieldUnit;
  // Inactive places are left out, so the element of a deleted place counts as an orphan. The
  // bounds test keeps an odd element number from indexing outside the 256 flags.
  bool owned[256] = {};
  for (int k = 0; k < plan.placeCount; ++k) {
    const int element = plan.places[k].list_element;
    if (ActivePlace(plan.places[k]) && element >= 1 && element <= 255) owned[element] = true;
  }
  int n = 0;
  if (GetHiearcElems(unit, kPlaceLevel, &n) < 0 || n > 255) n = 255;
  for (int k = 1; k <= n; ++k) {
    if (owned[k]) continue;
    int empty = -1;
    DataBaseSetNoError(34);
    DataBaseFirstEmpty(unit, kPlaceLevel, k, &empty);
    // The search for a free slot starts at k: the answer k means that the slot itself is empty and
    // there is nothing to delete.
    if (empty != k) DataBaseDeleteElem(unit, kPlaceLevel, k);
  }
}

}  // namespace

// Works in two passes over the active places in serial order: missing elements are created under
// the number the place already has, then shared ones are split. changed may be null; creating a
// missing element does not set it, since the place record stays the same.
void CheckPlaceElements(int* changed) {
  common::PlanDataState& plan = common::PlanData();
  if (!plan.places || plan.placeCount <= 0) return;
  const int unit = common::Stores().fieldUnit;
  BuildSzerhelyIndex();
  // The rows: the active places in serial order.
  std::vector<int> rows;
  for (int serial = 1; serial <= 255; ++serial)
    for (int k = 0; k < plan.placeCount; ++k)
      if (plan.places[k].place_number == serial) rows.push_back(k);
  const std::string heading = SearchModuleText(526, "Szerel\xe9si helyek adatelemei");
  const std::string own = SearchModuleText(527, "Hely eleme");
  const std::string shared = SearchModuleText(528, "K\xf6z\xf6s elem");
  const std::string moved = SearchModuleText(529, "\xdaj elem");
  bool headed = false;
  auto head = [&]() {
    if (headed) return;
    headed = true;
    char line[200];
    snprintf(line, sizeof line, "  %s:", heading.c_str());
    WriteErrorReportLine(REPORT_CONTINUATION, line);
  };
  char line[300];
  size_t first = 0;
  for (; first < rows.size(); ++first) {
    const MountingPlaceRecord& place = plan.places[rows[first]];
    const int m = place.list_element;
    int empty = -1;
    const int found = DataBaseFirstEmpty(unit, kPlaceLevel, m, &empty);
    // No free element from m on is a good answer here, as m itself is then occupied; another
    // failure ends the pass.
    if (found < 0 && found != -TABULON_ERROR_NO_FREE_ELEMENT) break;
    if (empty != m) continue;
    head();
    snprintf(line, sizeof line, "    %s: (%i): %s", own.c_str(), m, MaintenancePlaceName(0, rows[first] + 1, 0).c_str());
    WriteSearchLine(line + MaintenanceDescription(place), true, false);
    WriteErrorReportMessage(kPlaceElementMessage, -1, 0, 0);
    if (DataBaseSetSegmens(unit, kPlaceLevel, m, kPlaceElementSegments) < 0) break;
  }
  // A failure in the missing elements ends that pass; the shared ones begin after its row.
  const size_t start = first < rows.size() ? first + 1 : 0;
  for (size_t b = start; b < rows.size(); ++b) {
    for (size_t c = 0; c < rows.size(); ++c) {
      if (c == b) continue;
      MountingPlaceRecord& pb = plan.places[rows[b]];
      MountingPlaceRecord& pc = plan.places[rows[c]];
      // Taking just the rows after b lets the earlier place keep the shared element. With three
      // rows on element 4, the second and third each get a new one while b is at the first.
      if (pc.list_element != pb.list_element || c < b) continue;
      head();
      snprintf(line, sizeof line, "    %s: (%i): %s", own.c_str(), pb.list_element,
               MaintenancePlaceName(0, rows[b] + 1, 0).c_str());
      WriteSearchLine(line, true, false);
      snprintf(line, sizeof line, "        %s: (%i): %s", shared.c_str(), pc.list_element,
               MaintenancePlaceName(0, rows[c] + 1, 0).c_str());
      WriteSearchLine(line + MaintenanceDescription(pc), true, false);
      int fresh = -1;
      if (DataBaseFirstEmpty(unit, kPlaceLevel, 1, &fresh) < 0 || fresh < 1) break;
      if (DataBaseSetSegmens(unit, kPlaceLevel, fresh, kPlaceElementSegments) < 0) break;
      // The number is taken over once the element has been created; after a failure above, the
      // place keeps the shared one. Creating it first also stops the next search from finding the
      // same slot free.
      pc.list_element = fresh;
      if (changed) *changed = 2;
      snprintf(line, sizeof line, "        %s: %s  --->%i", moved.c_str(), MaintenancePlaceName(0, rows[c] + 1, 0).c_str(),
               fresh);
      WriteSearchLine(line, true, false);
      WriteErrorReportMessage(kPlaceElementMessage, -1, 0, 0);
    }
  }
}

void MaintainPlaceList() {
  const MaintenanceTexts& t = MaintenanceTextTable();
  WriteSearchLine(t.heading, true, false);
  int changed = -1;
  CheckPlaceElements(&changed);
  common::PlanDataState& plan = common::PlanData();
  if (!plan.places) return;
  for (int e = 0; e < plan.placeCount; ++e) {
    MountingPlaceRecord& place = plan.places[e];
    if (!ActivePlace(place)) continue;
    const int p = e + 1;
    bool stays = false;
    if (place.panel_kind != 0) {
      OccupyUsedPanels(place, p, changed);
      for (int j = 1; j <= kMountingPlaceRails; ++j) {
        if (PlacePanelUsed(p, j) || place.panel_names[j - 1][0] == '.') continue;
        const std::string name = MaintenancePlaceName(0, p, j);
        NamePanel(place, j, true);
        WriteSearchLine("  " + t.panelDeleted + name, true, true);
        changed = 2;
      }
      if (PlacePanelUsed(p, 0)) {
        WriteSearchLine(MaintenancePlaceName(1, p, 0) + " -" + t.outsidePanels, true, true);
        stays = true;
      } else {
        // By now a used panel has a letter name and an unused one begins with '.', so one name
        // without the '.' is enough to keep the place.
        for (int j = 1; j <= kMountingPlaceRails && !stays; ++j) stays = place.panel_names[j - 1][0] != '.';
      }
    } else {
      for (int j = 1; j <= kMountingPlaceRails; ++j) {
        if (!PlacePanelUsed(p, j)) continue;
        WriteSearchLine(MaintenancePlaceName(1, p, j) + " -" + t.outsidePanels, true, true);
        stays = true;
      }
      stays = stays || PlacePanelUsed(p, 0);
    }
    if (!stays) DeletePlace(e, changed);
  }
  for (int e = 0; e < plan.placeCount; ++e)
    if (!ActivePlace(plan.places[e]) && plan.places[e].panel_kind != 0) OccupyUsedPanels(plan.places[e], e + 1, changed);
  // A place deleted above does not come back here, since it was deleted for having no use at all.
  // Places taken back go to the end: with 7 as the highest serial, the first gets 8 and the next
  // 9.
  for (int e = 0; e < plan.placeCount; ++e) {
    MountingPlaceRecord& place = plan.places[e];
    if (ActivePlace(place) || !PlacePanelUsed(e + 1, 0)) continue;
    WriteSearchLine("  " + t.placeTaken + MaintenancePlaceName(0, e + 1, 0), true, true);
    place.place_number = HighestSerial() + 1;
    changed = 2;
  }
  MakeSerialsContiguous(changed);
  MakeSerialsUnique(changed);
  // Runs after the taking back, since ownership goes by active places: earlier, the element of a
  // place about to return would be deleted as an orphan.
  DeleteOrphanElements();
  if (changed == 2) SaveSzerhelyRecords(-1);
  StepPageProgressBar(1);
}

}  // namespace analyra
