/*
 * Turns the wire connections gathered page by page into named nets and named, flagged potential
 * signs, then hands them to the save. StartPotentialLists empties the shared RunLists,
 * AnalyzePotentialPage runs the page pass, and MergePotentialNumbers works through its stages and
 * empties the lists again. The stages pass their results on only through those lists, so their
 * order matters: signs copy net names, nets are then renamed from their signs, and the two
 * comparison passes look at the outcome. WalkGoesOn is asked between stages and inside the long
 * loops, so that a stopped run never reaches the save.
 */
#include "potential_merge.h"

#include <stdio.h>
#include <string.h>

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "common/report/error_report.h"
#include "libs/potentials/potential_sign_record.h"
#include "potentials/connection_walk.h"
#include "potentials/merge_stages.h"
#include "potentials/net_building.h"
#include "potentials/net_naming.h"
#include "potentials/potential_lists.h"
#include "potentials/potential_numbering.h"
#include "potentials/potential_save.h"
#include "records/appl_dll_vez_mu.h"

namespace analyra {
namespace {

constexpr int kTextPagePass = 2012;
constexpr int kTextMerge = 2013;
constexpr int kMessageTextClash = 2056;
constexpr int32_t kGostStandard = 0x10000;
constexpr int32_t kFlagNumbered = 4;
constexpr int32_t kFlagConflict = 8;
constexpr int kMergeSteps = 15;

// Set by StartPotentialLists and reset by ClearPotentialLists, which does nothing while it is
// false; a second clear is therefore harmless.
bool g_listsInUse = false;

void ProgressMessage(int id) {
  if (!common::PageRunTextsOn()) return;
  char text[260];
  SetProgressMessageText(AnalysisModuleText(id, text, sizeof text));
}

bool GostStandard() {
  const ApplDllVezMu* host = common::Module().host;
  return host && (host->system_flags & kGostStandard) != 0;
}

void CopyName(potentials::PotencialSignRecord& sign, const char* name) {
  // A net name may have 64 characters, a potential's 31: the rest is cut.
  memset(sign.name, 0, sizeof sign.name);
  // One byte less than the field is copied, so the last zero of the memset stays as terminator
  // however long the net name is.
  strncpy(sign.name, name, sizeof sign.name - 1);
}

// Net numbers are 1-based: 1 reads nets[0]. Zero, a negative number or one past the list gives an
// empty string, so callers may pass the equalId of a sign that is on no net.
std::string NetName(int netNumber) {
  const PotentialRunLists& l = RunLists();
  if (netNumber < 1 || netNumber > l.nets.Count()) return std::string();
  const EqualNetRecord& net = l.nets[netNumber - 1];
  return std::string(net.name, strnlen(net.name, sizeof net.name));
}

std::string DisplayText(const potentials::PotencialSignRecord& record) {
  char text[260] = {0};
  potentials::BuildPotencialSignText(record, text);
  return text;
}

// The field has 65 bytes. A 64-character name gets its mark at index 63 and keeps the terminator
// at 64; a shorter one gets it where its terminator stood, which relies on zeros following.
void MarkNetName(EqualNetRecord& net) {
  const size_t length = strnlen(net.name, sizeof net.name);
  if (length >= sizeof net.name - 1) net.name[sizeof net.name - 2] = '*';
  else net.name[length] = '*';
}

}  // namespace

bool PotentialNumberingOn() { return TestProjectModeFlags(0) != 0; }

bool PotentialListsInUse() { return g_listsInUse; }

void StartPotentialLists() {
  if (!PotentialNumberingOn()) return;
  g_listsInUse = true;
  ClearListsAtRunEnd();
}

void ClearPotentialLists() {
  if (!PotentialNumberingOn() || !g_listsInUse) return;
  g_listsInUse = false;
  ClearListsAtRunEnd();
}

void AnalyzePotentialPage(int) {
  if (!PotentialNumberingOn()) return;
  ProgressMessage(kTextPagePass);
  const common::DeviceTableReadScope devices(DeviceReadsNarrowed());  // the walk reads devices, it writes none
  AnalyzePagePotentials();
  if (!WalkGoesOn()) return;
  StepPageProgressBar(1);
}

void NameUnnamedNets() {
  PotentialRunLists& l = RunLists();
  int unnamed = 0;
  for (int i = 0; i < l.nets.Count(); ++i) {
    EqualNetRecord& net = l.nets[i];
    if (net.name[0]) {
      net.nameState = 3;
      continue;
    }
    // Only unnamed nets advance the counter: "A", "", "B", "" become "A", "01", "B", "02". The
    // zero is a fixed prefix, not padding, so the tenth is "010".
    snprintf(net.name, sizeof net.name, "0%i", ++unnamed);
    net.nameState = 0;
  }
}

void NameSignsAfterNets(bool gost, const std::vector<potentials::Potencial_Group>& groups) {
  PotentialRunLists& l = RunLists();
  const int nets = l.nets.Count();
  const int points = l.points.Count();
  for (int s = 0; s < l.signs.Count() && WalkGoesOn(); ++s) {
    potentials::PotencialSignRecord& sign = l.signs[s];
    const bool onNet = sign.equalId >= 1 && sign.equalId <= nets;
    if (onNet && sign.mainGroup == 0) CopyName(sign, NetName(sign.equalId).c_str());
    if (onNet && sign.mainGroup == 3) {
      const std::string name = NetName(sign.equalId);
      bool fromSubGroup = false;
      if (gost && !groups.empty()) {
        potentials::Potencial_SubGroup subGroup;
        try {
          subGroup.LoadSubGroupByName(groups.front().id, name);
        } catch (const potentials::EntityError& e) {
          // A failed lookup doesn't end the stage: the id of -1 sends this sign to the fallback
          // below, where it takes the net's name.
          WriteErrorReportLine(REPORT_CONTINUATION, e.what());
          subGroup.id = -1;
        }
        if (subGroup.id >= 1) {
          fromSubGroup = true;
          // Cleared before the end points are compared further down, so that the comparison can
          // set the flag again for this sign.
          sign.state &= ~kFlagConflict;
          sign.subGroup = subGroup.id;
          sign.number = static_cast<int16_t>(subGroup.first);
          char number[16];
          // Printed from the 16-bit field, not from subGroup.first, so that name and number agree.
          snprintf(number, sizeof number, "%i", sign.number);
          CopyName(sign, number);
        }
      }
      if (!fromSubGroup) {
        if (gost) {
          sign.subGroup = 1;
          sign.number = 1;
        }
        CopyName(sign, name.c_str());
      }
      // Either index may lie outside the point list; the sign's conflict flag is then left as it
      // is.
      const int a = sign.firstEndPoint, b = sign.otherEndPoint;
      if (a >= 0 && a < points && b >= 0 && b < points && l.points[a].net != l.points[b].net)
        sign.state |= kFlagConflict;
    }
    sign.state &= ~kFlagNumbered;
  }
}

void MarkDuplicateNetNames() {
  PotentialRunLists& l = RunLists();
  const int count = l.nets.Count();
  // The nets of each name, by position; a mark moves a net to the set of its new name.
  std::map<std::string, std::set<int>> byName;
  auto nameOf = [&](int i) { return std::string(l.nets[i].name, strnlen(l.nets[i].name, sizeof l.nets[i].name)); };
  for (int i = 0; i < count; ++i) byName[nameOf(i)].insert(i);
  // The net must leave the set of its old name before MarkNetName changes it, because the set is
  // found through the current name.
  auto mark = [&](int i) {
    byName[nameOf(i)].erase(i);
    MarkNetName(l.nets[i]);
    byName[nameOf(i)].insert(i);
  };
  for (int i = 0; i < count && WalkGoesOn(); ++i) {
    // The comparisons of i with every later net: only those of its current name can match.
    int cursor = i;
    // Both the name and the set are looked up anew each turn, since a mark may have moved net i
    // elsewhere. The cursor only rises, so no pair is compared twice and the loop ends even if a
    // mark leaves a full-length name unchanged.
    for (;;) {
      const std::set<int>& same = byName[nameOf(i)];
      const auto next = same.upper_bound(cursor);
      if (next == same.end()) break;
      const int j = *next;
      // On equal counts the earlier net is marked. Three nets "L1" with 3, 1 and 2 signs: net 0
      // marks both others to "L1*"; then net 1 meets net 2, has fewer signs and becomes "L1**".
      if (l.nets[j].signCount < l.nets[i].signCount) mark(j);
      else mark(i);
      cursor = j;
      if (!WalkGoesOn()) return;
    }
  }
}

void MarkSignTextClashes(bool gost) {
  PotentialRunLists& l = RunLists();
  // Under GOST equal texts on different nets are allowed: nothing is marked or reported.
  if (gost) return;
  const int count = l.signs.Count();
  std::vector<std::string> texts(static_cast<size_t>(count));
  std::unordered_map<std::string, std::vector<int>> byText;
  for (int s = 0; s < count; ++s) {
    texts[static_cast<size_t>(s)] = DisplayText(l.signs[s]);
    byText[texts[static_cast<size_t>(s)]].push_back(s);
  }
  for (int i = 0; i < count; ++i) {
    if (!WalkGoesOn()) return;
    if (l.signs[i].state & kFlagConflict) continue;
    const std::string& a = texts[static_cast<size_t>(i)];
    // The positions were entered in rising order, so the pairs are reported in list order. The
    // flag of sign i is tested only before this loop: once marked here, it is still compared with
    // the remaining signs.
    for (int j : byText[a]) {
      if (j <= i) continue;
      potentials::PotencialSignRecord& other = l.signs[j];
      if (other.equalId == l.signs[i].equalId || (other.state & kFlagConflict)) continue;
      // A sign on no net has no net name: its text differs from the empty name.
      if (a != NetName(l.signs[i].equalId)) l.signs[i].state |= kFlagConflict;
      // Net names already carry their duplicate marks here. If two signs show "L1" and their nets
      // are now "L1" and "L1*", only the sign on "L1*" is flagged, but the message names both.
      if (a != NetName(other.equalId)) other.state |= kFlagConflict;
      WriteErrorReportMessage(kMessageTextClash, -1, -1, -1);
      ReportPotencialSign(i);
      ReportPotencialSign(j);
    }
  }
}

int MergePotentialNumbers() { return MergePotentialNumbers(MergeComparisonStages()); }

int MergePotentialNumbers(const MergeComparisonStages& stages) {
  std::vector<potentials::Potencial_Group> groups;
  const bool on = PotentialNumberingOn();
  bool stopped = false;
  if (on) {
    PotentialRunLists& l = RunLists();
    ProgressMessage(kTextMerge);
    common::PageRun().total = kMergeSteps;
    common::PageRun().counter = 0;
    StepPageProgressBar(0);
    SetProgressItemText("-");
    const bool gost = GostStandard();
    BeginNetWalk();
    const int wires = l.connections.Count();
    for (int c = 0; c < wires && WalkGoesOn(); ++c) SeedNamedNets(c);
    if (WalkGoesOn()) StepPageProgressBar(2);
    // Starts only after SeedNamedNets has gone over every connection. EndNetWalk follows
    // unconditionally, so a stop in either loop still closes what BeginNetWalk opened.
    for (int c = 0; c < wires && WalkGoesOn(); ++c) PropagateNet(c);
    EndNetWalk();
    stopped = !WalkGoesOn();
    if (!stopped) {
      StepPageProgressBar(3);
      SetProgressItemText("Equals...");
      NameUnnamedNets();
      StepPageProgressBar(1);
      SetProgressItemText("Potentials.");
      SetSignNetNumbers();
    }
    stopped = stopped || !WalkGoesOn();
    if (!stopped) {
      SetProgressItemText("Potentials..");
      NumberPotentials();
      stopped = !WalkGoesOn();
    }
    if (!stopped) {
      StepPageProgressBar(1);
      if (gost) {
        try {
          groups = potentials::Potencial_Group().GetGroupsOfMainGroup(3);
        } catch (const potentials::EntityError& e) {
          // The groups stay empty after a failure and the merge goes on: signs of main group 3
          // then take their net's name with sub-group 1 and number 1.
          WriteErrorReportLine(REPORT_CONTINUATION, e.what());
        }
      }
      if (l.signs.Count() > 0) {
        SetProgressItemText("Potentials...");
        NameSignsAfterNets(gost, groups);
      }
      stopped = !WalkGoesOn();
    }
    if (!stopped) {
      StepPageProgressBar(1);
      // Needs the signs' final texts, from which the nets are named, and must precede the
      // duplicate pass, which compares the sign counts set here.
      NameEqualNets();
      stopped = !WalkGoesOn();
    }
    if (!stopped) {
      if (stages.markDuplicateNetNames) stages.markDuplicateNetNames();
      else MarkDuplicateNetNames();
      stopped = !WalkGoesOn();
    }
    if (!stopped) {
      StepPageProgressBar(1);
      if (l.signs.Count() > 0) SetProgressItemText("Potentials....");
      if (stages.markSignTextClashes) stages.markSignTextClashes(gost);
      else MarkSignTextClashes(gost);
      stopped = !WalkGoesOn();
    }
    if (!stopped) {
      StepPageProgressBar(1);
      SetProgressItemText("-");
      SavePotentialData();
    }
  }
  // Reached after a stop as well, so no list content is left for the next run. The result is also
  // 0 when numbering is off.
  ClearPotentialLists();
  groups.clear();
  return stopped ? 1 : 0;
}

}  // namespace analyra
