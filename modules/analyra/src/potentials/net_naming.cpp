/*
 * Names each net by majority among the texts of its signs and reports the signs that disagree.
 * NameEqualNets groups the signs by net number once, then NameEqualNet picks the winning text,
 * stores it in the net and sends each differing sign through ReportPotencialSign, which ends in a
 * position line from WriteFieldPointLocator. The signs' equalId must already hold net numbers (net
 * index + 1, as SetSignNetNumbers leaves them), otherwise signs are gathered under the wrong nets.
 */
#include "net_naming.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <unordered_map>
#include <vector>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "libs/potentials/potential_entities.h"
#include "potentials/connection_walk.h"
#include "potentials/potential_lists.h"

namespace analyra {

namespace {

using potentials::PotencialSignRecord;

// The module texts of the report heads by main group.
constexpr int kHeadSeriesGroup = 2015;
constexpr int kHeadNumberedGroup = 2016;
constexpr int kHeadNetNamed = 2017;
constexpr int kHeadOwnText = 2018;
constexpr int kLocatorText = 120;  // the central library's shared text
constexpr int kSignDiffersFromNet = 2057;
constexpr int kFlagFailed = 8;

std::string SignText(const PotencialSignRecord& record) {
  char text[72] = {0};
  potentials::BuildPotencialSignText(record, text);
  return std::string(text, strnlen(text, 64));
}

// The sign indexes of each net number, in list order; filled by NameEqualNets.
struct SignNetIndex {
  // True only while NameEqualNets runs; at other times GatherSigns scans the sign list, so it
  // cannot pick up groups from an earlier state of the signs.
  bool built = false;
  std::unordered_map<int, std::vector<int>> signsOfNet;
};
SignNetIndex& SignsByNet() {
  static SignNetIndex index;
  return index;
}

std::vector<int> GatherSigns(int net) {
  const SignNetIndex& index = SignsByNet();
  if (index.built) {
    // Keys are net numbers, not indexes: the signs of net 4 are under key 5, and key 0 holds signs
    // without a net, which no valid net index reaches.
    const auto it = index.signsOfNet.find(net + 1);
    return it == index.signsOfNet.end() ? std::vector<int>() : it->second;
  }
  std::vector<int> out;
  const PotentialRunLists& l = RunLists();
  for (int s = 0; s < l.signs.Count() && WalkGoesOn(); ++s)
    if (l.signs[s].equalId == net + 1) out.push_back(s);
  return out;
}

}  // namespace

const char* AnalysisModuleText(int id, char* buffer, int size) {
  // Emptied first so that a missing resource module or text id yields an empty string; the buffer
  // needs room for at least one character.
  buffer[0] = 0;
  HINSTANCE resources = common::Module().resources;
  if (resources && LoadStringA(resources, static_cast<UINT>(id), buffer, size) <= 0) buffer[0] = 0;
  return buffer;
}

void WriteFieldPointLocator(const char* lead, int fieldIndex, int field, int page, double x, double y) {
  // An index outside 0..254 falls back to the first field for the name and page offset shown,
  // while the reference written at the end keeps the caller's field number.
  if (fieldIndex < 0 || fieldIndex > 254) fieldIndex = 0;
  const common::ProjectStoreState& stores = common::Stores();
  const char* id = stores.fieldTable.field_ids[fieldIndex];
  const std::string name(id, strnlen(id, sizeof stores.fieldTable.field_ids[0]));
  int column = 0, row = 0;
  PointToPageGridCell(x, y, &column, &row);
  char grid[64] = {0};
  // Pages are shown with the field's first page number, as the report's own position lines show them.
  FormatGridPositionText(page + stores.pageOffsets.first_page[fieldIndex] - 1, column, row, grid);
  char text[400];
  snprintf(text, sizeof text, "%s =%s [%i.] %s", lead, name.c_str(), fieldIndex + 1, grid);
  WriteErrorReportPointRef(text, 1, field, 0, page, x, y);
}

void ReportPotencialSign(int r) {
  const PotentialRunLists& l = RunLists();
  if (r < 0 || r >= l.signs.Count()) return;
  const PotencialSignRecord record = l.signs[r];
  char buffer[260];
  std::string head;
  if (record.mainGroup == 1 || record.mainGroup == 2) {
    const bool withSeries = record.mainGroup == 1;
    head = AnalysisModuleText(withSeries ? kHeadSeriesGroup : kHeadNumberedGroup, buffer, sizeof buffer);
    potentials::Potencial_SubGroup subGroup;
    potentials::Potencial_Alphabetic series;
    potentials::Potencial_Group group;
    // A load that throws skips the loads after it; whatever still has id -1 is shown as question
    // marks below, so the sign is reported even when its entities cannot be read.
    try {
      subGroup.LoadEntityById(record.subGroup);
      if (withSeries) series.LoadEntityById(record.series);
      if (subGroup.id != -1) group.LoadEntityById(subGroup.groupsId);
    } catch (const potentials::EntityError&) {
      WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST,
                           withSeries ? "Analyze Potential Numbers. [007]" : "Analyze Potential Numbers. [008]");
    }
    head += " / " + (group.id != -1 ? group.description : std::string("???"));
    if (withSeries) head += " / " + (series.id != -1 ? series.name : std::string("?"));
    head += " / " + (subGroup.id != -1 ? subGroup.name : std::string("???"));
  } else if (record.mainGroup == 3) {
    head = AnalysisModuleText(kHeadNetNamed, buffer, sizeof buffer);
  } else if (record.mainGroup == 4) {
    head = AnalysisModuleText(kHeadOwnText, buffer, sizeof buffer);
  } else {
    head = " -";
  }
  head += " : " + SignText(record);
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, head.c_str());

  char lead[260] = {0};
  VrSysString(kLocatorText, lead, sizeof lead);
  WriteFieldPointLocator(lead, record.positionField - 1, record.positionField, record.positionPage,
                         record.positionX, record.positionY);
}

void NameEqualNet(int net) {
  PotentialRunLists& l = RunLists();
  if (net < 0 || net >= l.nets.Count()) return;
  const std::vector<int> gathered = GatherSigns(net);
  // The copies of the gathered records name their place in the list and start their counters at
  // 0; the text a copy shows does not depend on either.
  std::vector<std::string> texts;
  texts.reserve(gathered.size());
  for (int s : gathered) {
    PotencialSignRecord copy = l.signs[s];
    copy.id = s;
    copy.state = 0;
    texts.push_back(SignText(copy));
  }
  if (!gathered.empty()) {
    // The counter of a record is the number of other records with an equal text; the highest
    // wins, the earliest of equal counters.
    std::unordered_map<std::string, int> equalTexts;
    for (const std::string& t : texts) ++equalTexts[t];
    // For the texts A, B, B the counters are 0, 1, 1: index 1 wins, the net is named B, and sign 0
    // is flagged and reported.
    size_t chosen = 0;
    int best = -1;
    for (size_t i = 0; i < texts.size(); ++i) {
      const int counter = equalTexts[texts[i]] - 1;
      if (counter > best) {
        best = counter;
        chosen = i;
      }
    }
    EqualNetRecord& record = l.nets[net];
    // A net with signs loses the name it took from a bus wire; one without signs keeps it.
    // Clearing the field and copying at most its size less one keeps the name NUL-terminated.
    memset(record.name, 0, sizeof record.name);
    memcpy(record.name, texts[chosen].data(), texts[chosen].size() < sizeof record.name ? texts[chosen].size()
                                                                                          : sizeof record.name - 1);
    for (size_t i = 0; i < texts.size(); ++i) {
      // Whole texts are compared, not the stored name, so a name cut to the field's size does not
      // make its own signs differ.
      if (i == chosen || texts[i] == texts[chosen]) continue;
      // Set on the list's record rather than the copy, and ORed in so that its other state bits
      // survive.
      l.signs[gathered[i]].state |= kFlagFailed;
      WriteErrorReportMessage(kSignDiffersFromNet, -1, -1, -1);
      ReportPotencialSign(gathered[i]);
    }
  }
  // Counts the differing signs too, and becomes 0 for a net without signs.
  l.nets[net].signCount = static_cast<int32_t>(gathered.size());
}

void NameEqualNets() {
  SignNetIndex& index = SignsByNet();
  index.signsOfNet.clear();
  const PotentialRunLists& l = RunLists();
  // Ascending order matters here: on equal counters NameEqualNet takes the earliest sign in the
  // list.
  for (int s = 0; s < l.signs.Count(); ++s) index.signsOfNet[l.signs[s].equalId].push_back(s);
  index.built = true;
  for (int n = 0; n < RunLists().nets.Count() && WalkGoesOn(); ++n) {
    SetProgressItemText("Equals New Name...");
    NameEqualNet(n);
  }
  // Reached after a stopped run as well, so later calls of NameEqualNet go back to scanning the
  // current signs.
  index.built = false;
  index.signsOfNet.clear();
}

}  // namespace analyra
