// Step 1's numbering as the walk over every ordered pair of place ends does it, scanning the whole
// cable table for each pair: the reference of the cable numbering's benchmark and of the whole
// run's. The ends are the places in the order of their numbers, each with panels 0..panels.
#pragma once

#include <stdint.h>

#include <vector>

#include "cables/cable_steps.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/cable_records.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"

namespace analyratest {

struct LiteralCableEnd {
  int place, panel;
};

// The numbering of the cables between two ends, scanning the whole table.
inline void LiteralCablesBetween(LiteralCableEnd p, LiteralCableEnd q, int* running) {
  CableTableEntry* entries = common::CableFile().table.entries;
  const LiteralCableEnd lower = q.place < p.place ? q : p, higher = q.place < p.place ? p : q;
  auto same = [&](const CableTableEntry& e) {
    return e.start_place == lower.place && e.start_position == lower.panel && e.end_place == higher.place &&
           e.end_position == higher.panel;
  };
  auto fixed = [](const CableTableEntry& e) { return e.r_mark == analyra::kCableFixed; };
  int slots[63];
  for (int& s : slots) s = -1;
  for (int j = 0; j < kCableEntries; ++j)
    if (same(entries[j]) && entries[j].manual_sequence >= 1 && entries[j].manual_sequence <= 62)
      slots[entries[j].manual_sequence] = j;
  for (int j = 0; j < kCableEntries; ++j) {
    if (!same(entries[j]) || entries[j].manual_sequence != 0) continue;
    int s = 1;
    while (s <= 62 && slots[s] >= 0) ++s;
    if (s <= 62) slots[s] = j;
  }
  for (int s = 1; s <= 62; ++s)
    if (slots[s] >= 0) {
      entries[slots[s]].sequence = static_cast<int16_t>(s);
      if (fixed(entries[slots[s]])) slots[s] = -1;
    }
  for (int s = 1; s <= 62; ++s) {
    if (slots[s] < 0) continue;
    while (*running < kCableEntries && fixed(entries[*running])) ++*running;
    if (slots[s] != *running) {
      analyra::SwapCableEntries(slots[s], *running);
      for (int t = s + 1; t <= 62; ++t)
        if (slots[t] == *running) slots[t] = slots[s];
    }
    ++*running;
  }
}

// The cable table of `field` numbered pair by pair and saved.
inline void LiteralCableNumbering(int field, int panels) {
  if (LoadPlaceCableTable(field) != 2) return;
  const common::PlanDataState& plan = common::PlanData();
  std::vector<int> order;  // place identifiers by place number
  for (int n = 1; n <= plan.placeCount; ++n)
    for (int i = 0; i < plan.placeCount; ++i)
      if (plan.places[i].place_number == n) order.push_back(i + 1);
  int running = 0;
  for (size_t i = 0; i < order.size(); ++i)
    for (int p = 0; p <= panels; ++p)
      for (size_t k = i; k < order.size(); ++k)
        for (int q = 0; q <= panels; ++q) LiteralCablesBetween({order[i], p}, {order[k], q}, &running);
  SavePlaceCableTable();
}

// Step 1's end as NumberCables does it, with the pairwise numbering of field `field`.
inline void LiteralNumberCables(int field, int panels) {
  analyra::CommitCollectedCables();
  analyra::RemoveUnusedCables();
  LiteralCableNumbering(field, panels);
  analyra::CompleteCableIdentifiers();
  analyra::WriteCablePositions();
  ConvertAllCableFiles();
}

}  // namespace analyratest
