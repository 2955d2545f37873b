// The plans the bus-wire file targets read into, and the rules a plan keeps whatever a file held.
#pragma once

#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>

#include "libs/buswires/bus_wire_edits.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "records/appl_dll_vez_mu.h"

namespace fuzzplan {

// The module's host record with its installation root, and the template folder the files lie in.
inline void Module() {
  fuzz::UseTestHostRecord("ZarvoWin32/Template");
}

inline BusWireTable& Table() { return common::PlanData().busWires; }

inline void Empty() {
  BusWireTable& t = Table();
  memset(&t, 0, sizeof t);
  memcpy(t.version, "V10.0", 6);
  buswires::BusWireSelection() = buswires::BusWireSelectionState();
  buswires::BusWireListChanged() = 0;
}

// Groups "Power" (slot 2, own line in colour 4) and "Signal" (slot 5); bus wires "L1" in Power,
// "N" without group and "PE" in Signal.
inline void StartingPlan() {
  Empty();
  BusWireTable& t = Table();
  strcpy(t.group_names[1], "Power");
  t.group_order[1] = 1;
  t.group_flags[1] = 3;
  t.group_line_styles[1] = LineStyleData{2, 4, 1};
  strcpy(t.group_names[4], "Signal");
  t.group_order[4] = 2;
  strcpy(t.wire_names[0], "L1");
  strcpy(t.wire_descriptions[0], "phase");
  t.wire_order[0] = 1;
  t.wire_group[0] = 2;
  strcpy(t.wire_names[3], "N");
  t.wire_order[3] = 1;
  strcpy(t.wire_names[9], "PE");
  t.wire_order[9] = 1;
  t.wire_group[9] = 5;
  buswires::InitBusWireGroupSelection();
}

// 32 groups with every flag and style, 128 bus wires spread over them, the seventh without a name.
inline void FullPlan() {
  Empty();
  BusWireTable& t = Table();
  for (int g = 0; g < 32; ++g) {
    snprintf(t.group_names[g], sizeof t.group_names[g], "Group %i", g + 1);
    t.group_order[g] = static_cast<uint8_t>(32 - g);
    t.group_flags[g] = static_cast<uint8_t>(g % 2 ? 3 : (g % 3 ? 1 : 0));
    t.group_line_styles[g] = LineStyleData{g % 8, g % 32, g % 8};
  }
  for (int w = 0; w < 128; ++w) {
    if (w != 6) snprintf(t.wire_names[w], sizeof t.wire_names[w], "B%i", w);
    t.wire_group[w] = static_cast<uint8_t>(w % 33);
    t.wire_order[w] = static_cast<uint8_t>(w / 33 + 1);
    snprintf(t.wire_descriptions[w], sizeof t.wire_descriptions[w], "wire %i", w);
  }
  buswires::InitBusWireGroupSelection();
}

using fuzz::Expect;

inline void CheckPlan() {
  const BusWireTable& t = Table();
  int used = 0;
  bool seen[33] = {};
  for (int g = 0; g < 32; ++g) {
    if (t.group_order[g] == 0) continue;
    ++used;
    Expect(t.group_order[g] <= 32 && !seen[t.group_order[g]]);
    seen[t.group_order[g]] = true;
    Expect((t.group_flags[g] & ~3) == 0 && (t.group_flags[g] != 2));
    Expect(memchr(t.group_names[g], 0, sizeof t.group_names[g]) != nullptr);
    LineStyleData s;
    memcpy(&s, &t.group_line_styles[g], sizeof s);
    if (t.group_flags[g] & 1) Expect(s.LineColor >= 0 && s.LineColor <= 32 && s.LineStyle >= 0 && s.LineWidht >= 0);
  }
  for (int o = 1; o <= used; ++o) Expect(seen[o]);
  for (int w = 0; w < kBusWires; ++w) {
    Expect(memchr(t.wire_names[w], 0, sizeof t.wire_names[w]) != nullptr);
    Expect(memchr(t.wire_descriptions[w], 0, sizeof t.wire_descriptions[w]) != nullptr);
    if (t.wire_order[w] == 0) continue;
    const int g = t.wire_group[w];
    Expect(g == 0 || (g <= 32 && t.group_order[g - 1] != 0));
  }
  Expect(buswires::RebuildBusWireOrder() <= kBusWires);
}

// One input: written as the file, read into the starting plan by the reader, the plan checked.
template <class Reader>
int ReadInput(const char* relative, const char* path, const uint8_t* data, size_t size, Reader read) {
  Module();
  if (size > 16 * 1024) return 0;
  if (!fuzz::WriteFile(relative, data, size)) return 0;
  StartingPlan();
  read(path);
  CheckPlan();
  return 0;
}

// The seeds of a writer: the starting plan and the full plan written by it.
template <class Writer>
void WriteSeedsOf(fuzz::Seeds& seeds, const char* relative, const char* path, const std::string& first,
                  const std::string& second, Writer write) {
  Module();
  StartingPlan();
  write(path);
  seeds.push_back({first, fuzz::ReadFile(relative)});
  FullPlan();
  write(path);
  seeds.push_back({second, fuzz::ReadFile(relative)});
}

}  // namespace fuzzplan
