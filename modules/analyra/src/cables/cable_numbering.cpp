// Step 1 of the analysis: the numbering of the collected cables, their identifiers and the work
// lines that put the numbers back into the marks (see cable_steps.h).
//
// Within a field the cables are numbered by start place order, start panel, end place order, end
// panel and sequence; fixed cables keep their positions and the counter passes over them. The
// entries are grouped once by their two ends, and the groups are taken in the order in which the
// walk over every ordered pair of place ends would reach them, so that the swaps are the walk's.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cables/cable_steps.h"
#include "common/fieldfiles/cable_file.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "shell/analysis_texts.h"
#include "workfiles/page_work_files.h"

namespace analyra {
namespace {

constexpr int kStopped = 27;
constexpr int kLastEntry = kCableEntries - 1;
constexpr int kPanelledPlace = 2;

bool Exists(const CableTableEntry& e) { return e.start_place > 0 && e.end_place > 0; }

void ShowField(int field) {
  char text[96];
  snprintf(text, sizeof text, "%s %i.", AnalysisText('H', 106), field);
  SetProgressItemText(text);
}

// The active places in order, each with the panels that count for cable ends.
struct OrderedPlace {
  int number = 0;                // the place's number (as the cells and the cable ends give it)
  std::vector<int> panels;       // 1..62 without the unused ones, or only 0
};

std::vector<OrderedPlace> PlacesInOrder() {
  const common::PlanDataState& plan = common::PlanData();
  std::vector<std::pair<int, int>> active;  // order number, place number
  for (int i = 0; plan.places && i < plan.placeCount; ++i)
    if (plan.places[i].place_number >= 1) active.push_back({plan.places[i].place_number, i + 1});
  std::stable_sort(active.begin(), active.end(),
                   [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
  std::vector<OrderedPlace> places;
  for (const auto& a : active) {
    const MountingPlaceRecord& p = plan.places[a.second - 1];
    OrderedPlace o;
    o.number = a.second;
    if (p.panel_kind == kPanelledPlace) {
      for (int k = 1; k <= kCableSequenceSlots; ++k)
        if (p.panel_names[k - 1][0] != '.') o.panels.push_back(k);
    } else {
      o.panels.push_back(0);
    }
    places.push_back(o);
  }
  return places;
}

// The loaded table with the entries' current positions, so that the groups made once follow the
// swaps of the numbering.
struct Positions {
  std::vector<int> at;   // position -> entry identity
  std::vector<int> pos;  // identity -> position
  Positions() : at(kCableEntries), pos(kCableEntries) {
    for (int j = 0; j < kCableEntries; ++j) at[j] = pos[j] = j;
  }
  void Swap(int a, int b) {
    std::swap(at[a], at[b]);
    pos[at[a]] = a;
    pos[at[b]] = b;
  }
};

void Swap(Positions& positions, int a, int b) {
  if (a == b || a > kLastEntry || b > kLastEntry || a < 0 || b < 0) return;
  SwapCableEntries(a, b);
  positions.Swap(a, b);
}

// NumberCablesBetween for one pair of ends: the group's entries at their current positions.
void NumberGroup(const std::vector<int>& identities, Positions& positions, int* running, int lowerPlace,
                 int lowerPanel, int higherPlace, int higherPanel) {
  CableTableEntry* entries = common::CableFile().table.entries;
  std::vector<int> members;
  for (int id : identities) members.push_back(positions.pos[id]);
  std::sort(members.begin(), members.end());
  int slots[kCableSequenceSlots + 1];
  for (int& s : slots) s = -1;
  for (int j : members) {
    const int requested = entries[j].manual_sequence;
    if (requested >= 1 && requested <= kCableSequenceSlots) slots[requested] = j;
  }
  for (int j : members) {
    if (entries[j].manual_sequence != 0) continue;
    int s = 1;
    while (s <= kCableSequenceSlots && slots[s] >= 0) ++s;
    if (s > kCableSequenceSlots) {
      if (entries[j].r_mark != kCableFixed) WriteErrorReportMessage(kMessageTooManyCables, -1, 0, 0);
      continue;
    }
    slots[s] = j;
  }
  for (int s = 1; s <= kCableSequenceSlots; ++s) {
    if (slots[s] < 0) continue;
    entries[slots[s]].sequence = static_cast<int16_t>(s);
    if (entries[slots[s]].r_mark == kCableFixed) slots[s] = -1;
  }
  for (int s = 1; s <= kCableSequenceSlots; ++s) {
    if (slots[s] < 0) continue;
    while (*running < kCableEntries && entries[*running].r_mark == kCableFixed) ++*running;
    const int j = slots[s];
    if (j != *running) {
      Swap(positions, j, *running);
      for (int t = s + 1; t <= kCableSequenceSlots; ++t)
        if (slots[t] == *running) slots[t] = j;
    }
    {
      char text[160];
      snprintf(text, sizeof text, "%s=%i/%i - %s=%i/%i, %s=%4i.", AnalysisText('M', 153), lowerPlace, lowerPanel,
               AnalysisText('M', 154), higherPlace, higherPanel, AnalysisText('H', 161), *running + 1);
      SetProgressItemText(text);
    }
    ++*running;
  }
}

// The numbering of the loaded table of one field.
int NumberLoadedTable(const std::vector<OrderedPlace>& places) {
  CableTableEntry* entries = common::CableFile().table.entries;
  std::vector<int> order(256, -1);  // place number -> order position
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i].number >= 0 && places[i].number < 256) order[places[i].number] = static_cast<int>(i);
  auto panelRank = [&](int position, int panel) {
    const std::vector<int>& panels = places[position].panels;
    const auto at = std::find(panels.begin(), panels.end(), panel);
    return at == panels.end() ? -1 : static_cast<int>(at - panels.begin());
  };
  // The groups by their ends, each with the moment the walk over the ordered pairs reaches it.
  using Key = std::tuple<int, int, int, int>;
  std::map<Key, std::vector<int>> groups;
  for (int j = 0; j < kCableEntries; ++j) {
    const CableTableEntry& e = entries[j];
    if (!Exists(e)) continue;
    groups[Key(e.start_place, e.start_position, e.end_place, e.end_position)].push_back(j);
  }
  struct Visit {
    std::tuple<int, int, int, int> when;
    Key key;
  };
  std::vector<Visit> visits;
  for (const auto& g : groups) {
    const int sPlace = std::get<0>(g.first), sPanel = std::get<1>(g.first);
    const int ePlace = std::get<2>(g.first), ePanel = std::get<3>(g.first);
    if (sPlace >= 256 || ePlace >= 256 || order[sPlace] < 0 || order[ePlace] < 0) continue;
    const int so = order[sPlace], eo = order[ePlace];
    const int sr = panelRank(so, sPanel), er = panelRank(eo, ePanel);
    if (sr < 0 || er < 0) continue;
    // The walk takes (P, p) with every (Q, q) from P's position on; its lower end is the place of
    // the lower number, and (P, p) for one place.
    if (sPlace == ePlace) {
      visits.push_back({std::make_tuple(so, sr, eo, er), g.first});
    } else {
      const bool startFirst = so < eo;
      const bool lowerIsStart = sPlace < ePlace;
      if (!lowerIsStart) continue;  // the collection puts the lower place first
      if (startFirst) visits.push_back({std::make_tuple(so, sr, eo, er), g.first});
      else visits.push_back({std::make_tuple(eo, er, so, sr), g.first});
    }
  }
  std::sort(visits.begin(), visits.end(), [](const Visit& a, const Visit& b) { return a.when < b.when; });
  Positions positions;
  int running = 0;
  for (const Visit& v : visits) {
    if (!common::PageRunMayGoOn()) return kStopped;
    NumberGroup(groups[v.key], positions, &running, std::get<0>(v.key), std::get<1>(v.key), std::get<2>(v.key),
                std::get<3>(v.key));
  }
  return 0;
}

// The work for every used field whose table loads; with writes, the field's writes are one batch.
template <typename F>
int ForEachUsedField(F&& work, bool writes = true) {
  bool used[256];
  MarkUsedCableFields(used);
  for (int field = 1; field <= 254; ++field) {
    if (!common::PageRunMayGoOn()) return kStopped;
    if (!used[field] || LoadPlaceCableTable(field) != 2) continue;
    ShowField(field);
    std::unique_ptr<common::CableFileWrites> batch;
    if (writes) batch.reset(new common::CableFileWrites(field));
    const int result = work(field);
    if (result == kStopped) return kStopped;
    if (batch && batch->ok()) batch->Commit();
  }
  return 0;
}

}  // namespace

void SwapCableEntries(int a, int b) {
  if (a == b || a > kLastEntry || b > kLastEntry || a < 0 || b < 0) return;
  CableTableEntry* entries = common::CableFile().table.entries;
  CableTableEntry& spare = entries[kCableEntries];
  spare = entries[a];
  entries[a] = entries[b];
  entries[b] = spare;
}

namespace {

void RemoveUnusedLoadedCables() {
  CableTableEntry* entries = common::CableFile().table.entries;
  for (int j = 0; j < kCableEntries; ++j)
    if (entries[j].sequence == 0) memset(&entries[j], 0, sizeof entries[j]);
}

}  // namespace

void RemoveUnusedCables() {
  ForEachUsedField([](int) {
    RemoveUnusedLoadedCables();
    SavePlaceCableTable();
    return 0;
  });
}

namespace {

// The numbering of every used field, its unused entries removed first when asked: one save.
int NumberFields(bool removeUnused) {
  const std::vector<OrderedPlace> places = PlacesInOrder();
  return ForEachUsedField([&](int) {
    if (removeUnused) RemoveUnusedLoadedCables();
    const int result = NumberLoadedTable(places);
    if (result == kStopped) return kStopped;
    SavePlaceCableTable();
    return 0;
  });
}

}  // namespace

int NumberFieldCables() { return NumberFields(false); }

int CompleteCableIdentifiers() {
  return ForEachUsedField([](int field) {
    common::CableFileState& file = common::CableFile();
    const int base = common::Stores().fieldTable.field_numbers[field - 1];
    for (int j = 0; j < kCableEntries; ++j) {
      if (!common::PageRunMayGoOn()) return kStopped;
      if (ReadCableRecord(j, 2) != 2 || file.record.record.mark != '*') continue;
      char number[16];
      snprintf(number, sizeof number, "%4i", base + j);
      for (int i = 0; i < 3 && number[i]; ++i)
        if (number[i] == ' ') number[i] = '0';
      char* id = file.record.record.field_id;
      for (int i = 0; i < 5; ++i)
        if (id[i] == 0) id[i] = ' ';
      const size_t n = strlen(number);
      memcpy(id + 5, number + n - 3, 3);
      WriteCableRecord(j, 2);
    }
    SavePlaceCableTable();
    return 0;
  });
}

int WriteCablePositionLines(int field, int j) {
  common::CableFileState& file = common::CableFile();
  const CableTableEntry& e = file.table.entries[j];
  std::map<int, std::string> lines;
  for (int k = 1; k <= kCableCores; ++k) {
    const CableCoreRecord& core = file.record.cores[k - 1];
    if (core.used == 0) continue;
    lines[core.mark_page] += CableWorkLine(field, j + 1, e.sequence, k, core.mark_column, core.mark_row);
  }
  for (const auto& page : lines)
    if (!AppendPageWorkLines(page.first, page.second)) return 0;
  return 1;
}

int WriteCablePositions() {
  return ForEachUsedField(
      [](int field) {
        for (int j = 0; j < kCableEntries; ++j) {
          if (!common::PageRunMayGoOn()) return kStopped;
          if (ReadCableRecord(j, 2) == 2) WriteCablePositionLines(field, j);
        }
        return 0;
      },
      false);
}

int NumberCables(int pageCount) {
  CommitCollectedCables();
  SetProgressMessageText(AnalysisText('M', 180));
  // The unused entries go in the same pass over the fields as the numbering.
  if (NumberFields(true) == kStopped) return kStopped;
  SetProgressMessageText(AnalysisText('M', 181));
  if (CompleteCableIdentifiers() == kStopped) return kStopped;
  SetProgressMessageText(AnalysisText('M', 182));
  if (WriteCablePositions() == kStopped) return kStopped;
  ConvertAllCableFiles();
  StepPageProgressBar(pageCount);
  return 0;
}

}  // namespace analyra
