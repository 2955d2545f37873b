// The setting of the cable set dialog's tests: the plan-append tests' module with the target's
// and the copied cables made in memory and the cable set list built from them.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport/hubrix_double/hubrix_double.h"

#include "append_fixture.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/cable_number_break.h"
#include "planappend/cable_set_choices.h"

namespace schemoratest {
namespace cableset {

using namespace schemora;

// The open field 1 has places 1 and 2, another field places 3; the copy's places 1 and 2 (of the
// source field) go to 1 and 2. The lists are made in memory: the target's cables of field 1 and
// the copied cables, each with its two ends and break letter.
class CableSetFixture : public AppendFixture {

 protected:
  struct Cable {
    int number, start, end, letter = 1, mark = 0;
  };
  void SetUp() override {
    AppendFixture::SetUp();
    GivePlaces({1, 1, 3});
    ASSERT_TRUE(GiveSourcePlacesOneToOne(3));
    ASSERT_TRUE(AllocCableCopyList());
    CableSetDialog() = CableSetView();
    CableNumberFlags() = CableNumberBoxFlags();
    AppendSettings().values.cableClearFixing = 0;
  }
  void TearDown() override {
    CableSetDialog() = CableSetView();
    CableNumberFlags() = CableNumberBoxFlags();
    AppendFixture::TearDown();
  }
  static void FillEntry(AppendCableEntry& e, int field, const Cable& c) {
    e.kind = kAppendCable;
    e.field = static_cast<uint8_t>(field - 1);
    e.number = static_cast<int16_t>(c.number);
    e.startPlace = c.start;
    e.endPlace = c.end;
    e.breakLetter = static_cast<uint8_t>(c.letter);
    e.breakMark = static_cast<uint8_t>(c.mark);
    snprintf(reinterpret_cast<CableRecord*>(e.cableRecord)->field_id, 17, "W%i", c.number);
  }
  void Build(const std::vector<Cable>& target, const std::vector<Cable>& copies) {
    ASSERT_TRUE(ResizeAppendCableList(&PlanAppendState::targetCables, static_cast<int>(target.size()) + 1));
    AppendCableList& t = PlanAppend().targetCables;
    memset(t.entries, 0, sizeof(AppendCableEntry) * t.capacity);
    t.entries[0].kind = kAppendCableFieldHeader;
    t.count = 1;
    for (const Cable& c : target) FillEntry(t.entries[t.count++], 1, c);
    for (const Cable& c : copies) {
      AppendCableEntry* e = AddCableCopyEntry();
      ASSERT_NE(e, nullptr);
      FillEntry(*e, kAppendSourceField, c);
    }
    Rebuild();
  }
  static void Rebuild() {
    ASSERT_NE(AllocCableSetList(), nullptr);
    BuildCableSetList();
  }
  // The set list row of the copy of source number n, or of the target's cable n.
  static int CopyRow(int sourceNumber) { return FindRow(true, sourceNumber); }
  static int TargetRow(int number) { return FindRow(false, number); }
  static int FindRow(bool copied, int number) {
    const AppendCableList& set = PlanAppend().cableSets;
    for (int i = 0; i < set.count; ++i) {
      const AppendCableEntry& e = set.entries[i];
      if (e.kind != kAppendCable || ((e.flags & kCableCopied) != 0) != copied) continue;
      if ((copied ? e.newNumber : e.number) == number) return i;
    }
    return -1;
  }
  static AppendCableEntry& Choice(int sourceNumber) {
    AppendCableList& copies = PlanAppend().cableCopies;
    for (int k = 0; k < copies.count; ++k)
      if (copies.entries[k].number == sourceNumber) return copies.entries[k];
    static AppendCableEntry none;
    ADD_FAILURE() << "no copy of " << sourceNumber;
    return none;
  }
  static const AppendCableEntry& Row(int row) { return PlanAppend().cableSets.entries[row]; }
  // The shown rows as "H" (header), "T<n>" (target) and "C<n>" (copy of source n).
  static std::string Shown() {
    std::string out;
    const AppendCableList& set = PlanAppend().cableSets;
    for (int i = 0; i < set.count; ++i) {
      if (!IsCableRowShown(i)) continue;
      const AppendCableEntry& e = set.entries[i];
      if (!out.empty()) out += " ";
      if (e.kind == kAppendCableFieldHeader) out += "H";
      else if (e.flags & kCableCopied) out += "C" + std::to_string(e.newNumber);
      else out += "T" + std::to_string(e.number);
    }
    return out;
  }
  static std::vector<hubrix_double::Call> Questions() { return hubrix_double::CallsOf("StrovanBoxQuestion"); }
};

}  // namespace cableset

using cableset::CableSetFixture;

}  // namespace schemoratest
