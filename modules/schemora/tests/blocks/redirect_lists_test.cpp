// The block redirection lists: the user's target of a row beside the matched one (a target equal to
// the match clears the override), the undo of one row and of all, the refusals that beep, and the
// information texts of a selected bus wire and mounting place.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "block_fixture.h"
#include "blocks/block_data.h"
#include "blocks/block_tables.h"
#include "blocks/redirect_boxes.h"
#include "blocks/redirect_lists.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/sheet/logical_page.h"
#include "wires/plan_wire_table.h"

namespace schemoratest {
namespace {

using schemora::RedirectKind;

// Gives each test a redirection state with small block tables and a private plan, so a case only
// fills in the rows it needs. Rows count from 0, while matches and overrides are plan numbers
// counting from 1, with 0 for none. A match of 5 therefore means the plan's index 4. The plan data
// is shared by the whole program, so what the tests replace or overwrite there is saved first and
// put back afterwards.
class RedirectLists : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    schemora::ClearBlockRedirectState();
    savedBusWires = common::PlanData().busWires;
    savedPlaces = common::PlanData().places;
    savedPlaceCount = common::PlanData().placeCount;
    // The tests overwrite the field ids in place, so both entries are kept as raw bytes.
    memcpy(savedFieldIds, common::Stores().fieldTable.field_ids, sizeof savedFieldIds);
    // A zeroed plan table leaves every plan wire without name and group until a test fills it in;
    // the group test relies on this for plan wire 9.
    common::PlanData().busWires = BusWireTable{};
    schemora::BlockRedirectState& st = schemora::BlockRedirects();
    ASSERT_TRUE(schemora::TakeBlockTable(&st.busWireMemory, &st.busWires));
    ASSERT_TRUE(schemora::TakeBlockTable(&st.placeMemory, &st.places,
                                         sizeof(MountingPlaceRecord) * schemora::kBlockPlaceRoom));
    ASSERT_TRUE(schemora::TakeBlockTable(&st.stripMemory, &st.strips));
    ASSERT_TRUE(schemora::TakeBlockTable(&st.wireMemory, &st.wires, schemora::kBlockWireTableBytes));
    // The counts bound the rows that can be selected: bus wire rows 0 to 2, and rows 0 and 1 for
    // the other kinds.
    st.busWireCount = 3;
    st.placeCount = 2;
    st.stripCount = 2;
    st.wireCount = 2;
    planPlaces.assign(4, MountingPlaceRecord{});
    // The plan points straight into the vector, so the vector must not grow or be reassigned while
    // a test runs.
    common::PlanData().places = planPlaces.data();
    common::PlanData().placeCount = 4;
  }
  void TearDown() override {
    // The plan's own pointers go back before the fixture object and its vector are destroyed, so
    // nothing is left pointing at planPlaces.
    schemora::ClearBlockRedirectState();
    common::PlanData().busWires = savedBusWires;
    common::PlanData().places = savedPlaces;
    common::PlanData().placeCount = savedPlaceCount;
    memcpy(common::Stores().fieldTable.field_ids, savedFieldIds, sizeof savedFieldIds);
    BlockFixture::TearDown();
  }
  static std::string Text(RedirectKind kind, int control) {
    const schemora::RedirectRowTexts t = schemora::RedirectRowInfo(kind);
    const std::string* s = t.Text(control);
    return s ? *s : "<none>";
  }
  static std::string FieldSign() {
    char s[16] = "";
    AppendFieldSign(s);
    return s;
  }
  static std::string PlaceSign() {
    char s[16] = "";
    AppendPlaceSign(s);
    return s;
  }

  BusWireTable savedBusWires;
  MountingPlaceRecord* savedPlaces = nullptr;
  int savedPlaceCount = 0;
  char savedFieldIds[2][17] = {};
  std::vector<MountingPlaceRecord> planPlaces;
};

TEST_F(RedirectLists, ATargetEqualToTheMatchClearsTheOverrideOfEveryKind) {
  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  // Row 1 of each kind gets its own match, so a mix-up between the kinds would show up as a wrong
  // number.
  st.busWireDefault[1] = 5;
  st.placeDefault[1] = 3;
  st.stripDefault[1] = 2;
  st.wireDefault[1] = 7;
  // The match must repeat the defaults set above, and other must differ from it and lie in the
  // plan's range. For places, 4 is the highest number allowed here.
  const struct {
    RedirectKind kind;
    int match, other;
  } kinds[] = {{RedirectKind::BusWire, 5, 9}, {RedirectKind::Place, 3, 4},
               {RedirectKind::Strip, 2, 6}, {RedirectKind::Wire, 7, 1}};
  for (const auto& k : kinds) {
    ASSERT_EQ(schemora::SelectRedirectRow(k.kind, 1), 1);
    EXPECT_EQ(schemora::ChooseRedirectTarget(k.kind, k.other), 1);
    EXPECT_EQ(schemora::RedirectOverride(k.kind, 1), k.other);
    EXPECT_TRUE(schemora::RedirectRowInfo(k.kind).undoEnabled);
    // Choosing the match still succeeds with 1, though it stores nothing: for bus wires the
    // override goes 0, then 9, then back to 0.
    EXPECT_EQ(schemora::ChooseRedirectTarget(k.kind, k.match), 1);
    EXPECT_EQ(schemora::RedirectOverride(k.kind, 1), 0) << "the match is no override";
    EXPECT_FALSE(schemora::RedirectRowInfo(k.kind).undoEnabled);
    EXPECT_FALSE(schemora::AnyRedirectOverride(k.kind));
  }
}

TEST_F(RedirectLists, UndoClearsOneRowAndUndoAllEveryRowOfTheKindOnly) {
  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  st.busWireOverride[0] = 4;
  st.busWireOverride[2] = 6;
  st.placeOverride[0] = 2;
  // Row 2 is selected while row 0 also has an override, so the undo must touch the selected row
  // alone.
  ASSERT_EQ(schemora::SelectRedirectRow(RedirectKind::BusWire, 2), 1);
  EXPECT_EQ(schemora::UndoRedirect(RedirectKind::BusWire), 1);
  EXPECT_EQ(st.busWireOverride[2], 0);
  EXPECT_EQ(st.busWireOverride[0], 4);
  // Emptying the log here makes the beep counted below belong to the refused second undo.
  standin::ClearCallLog();
  EXPECT_EQ(schemora::UndoRedirect(RedirectKind::BusWire), 0) << "nothing left to undo on the row";
  EXPECT_EQ(Beeps(), 1);
  // Row 0 still holds 4 at this point, so there is something left for the undo of all to clear.
  schemora::UndoAllRedirects(RedirectKind::BusWire);
  EXPECT_FALSE(schemora::AnyRedirectOverride(RedirectKind::BusWire));
  EXPECT_EQ(st.placeOverride[0], 2) << "another list keeps its overrides";
}

TEST_F(RedirectLists, WhatCannotBeDoneBeepsAndChangesNothing) {
  standin::ClearCallLog();
  // The fixture starts with no row selected, so even target 2, which the plan has, is refused.
  EXPECT_EQ(schemora::ChooseRedirectTarget(RedirectKind::Place, 2), 0) << "no row selected";
  EXPECT_EQ(schemora::SelectRedirectRow(RedirectKind::Place, 2), 0) << "past the list";
  EXPECT_EQ(schemora::SelectRedirectRow(RedirectKind::Place, -1), 0);
  // A refused selection leaves the row at -1 instead of clamping it to the nearest valid one.
  EXPECT_EQ(schemora::RedirectSelectedRow(RedirectKind::Place), -1);
  ASSERT_EQ(schemora::SelectRedirectRow(RedirectKind::Strip, 0), 1);
  EXPECT_EQ(schemora::ChooseRedirectTarget(RedirectKind::Strip, 31), 0) << "past the plan's 30 strips";
  EXPECT_EQ(schemora::RedirectOverride(RedirectKind::Strip, 0), 0);
  // The four beeps are the two refused targets and the two refused rows; the accepted strip row
  // adds none.
  EXPECT_EQ(Beeps(), 4);
  // The selection is held per kind: strip row 0 is selected by now, yet the place list still
  // offers neither OK nor a choice.
  const schemora::RedirectRowTexts none = schemora::RedirectRowInfo(RedirectKind::Place);
  EXPECT_FALSE(none.okEnabled);
  EXPECT_FALSE(none.chooseEnabled);
}

TEST_F(RedirectLists, APlaceTargetStaysWithinThePlansPlaces) {
  standin::ClearCallLog();
  ASSERT_EQ(schemora::SelectRedirectRow(RedirectKind::Place, 0), 1);
  EXPECT_EQ(schemora::ChooseRedirectTarget(RedirectKind::Place, 5), 0) << "past the plan's four places";
  EXPECT_EQ(schemora::RedirectOverride(RedirectKind::Place, 0), 0);
  EXPECT_EQ(Beeps(), 1);
  // The upper bound is inclusive because targets count from 1: number 4 is the last of the four
  // plan places, at index 3.
  EXPECT_EQ(schemora::ChooseRedirectTarget(RedirectKind::Place, 4), 1);
  EXPECT_EQ(schemora::RedirectOverride(RedirectKind::Place, 0), 4);
}

TEST_F(RedirectLists, ABusWireRowTellsItsMatchOverrideOrNewWire) {
  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  BusWireTable& plan = common::PlanData().busWires;
  strcpy(st.busWires->wire_names[0], "L1");
  strcpy(st.busWires->wire_descriptions[0], "Phase");
  strcpy(plan.wire_names[4], "L1");
  strcpy(plan.wire_descriptions[4], "Phase one");
  plan.wire_order[4] = 1;
  strcpy(plan.wire_names[6], "N");
  strcpy(plan.wire_descriptions[6], "Neutral");
  // Match 5 points at plan index 4, filled in above. The names agree there, so only the
  // descriptions can differ.
  st.busWireDefault[0] = 5;
  ASSERT_EQ(schemora::SelectRedirectRow(RedirectKind::BusWire, 0), 1);
  EXPECT_EQ(Text(RedirectKind::BusWire, 10033), "L1");
  // "!!!" marks a match that is not identical. Only the differing description is shown, since both
  // wires are named L1.
  EXPECT_EQ(Text(RedirectKind::BusWire, 1516), "!!! (Phase one)");
  strcpy(plan.wire_descriptions[4], "Phase");
  EXPECT_EQ(Text(RedirectKind::BusWire, 1516), "");
  // Target 7 is plan index 6. An override is shown with an arrow and the target's name, and takes
  // the place of the match's text.
  ASSERT_EQ(schemora::ChooseRedirectTarget(RedirectKind::BusWire, 7), 1);
  EXPECT_EQ(Text(RedirectKind::BusWire, 1516), "---> N (Neutral)");
  // The fields are cleared directly and row 0 stays selected. With neither an override nor a
  // match, the row counts as a new entry.
  st.busWireOverride[0] = 0;
  st.busWireDefault[0] = 0;
  EXPECT_EQ(Text(RedirectKind::BusWire, 1516), schemora::NewEntryText(RedirectKind::BusWire));
}

TEST_F(RedirectLists, ABusWireRowShowsTheGroupItGets) {
  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  BusWireTable& plan = common::PlanData().busWires;
  strcpy(st.busWires->group_names[1], "Mains");
  // Group numbers count from 1 as well: group 2 of the block is the name at index 1.
  st.busWires->wire_group[0] = 2;
  st.busWireGroup[0] = 2;
  strcpy(plan.group_names[5], "Supply");
  plan.group_flags[5] = 1;
  ASSERT_EQ(schemora::SelectRedirectRow(RedirectKind::BusWire, 0), 1);
  // A new bus wire of a group without a match: its own group, new in the plan.
  EXPECT_EQ(Text(RedirectKind::BusWire, 32110), "Mains");
  // The accented letters are single bytes written as hex escapes. Each escape ends because the
  // next letter is no hex digit, so take care when editing the text.
  EXPECT_EQ(Text(RedirectKind::BusWire, 32114), "\xdaj k\xf6rvezet\xe9k csoport!");
  // Its group matched: the plan's group.
  st.groupTarget[1] = 6;
  // One result is kept for all four checks, so the name, the line and the two flags describe the
  // same moment.
  schemora::RedirectRowTexts t = schemora::RedirectRowInfo(RedirectKind::BusWire);
  EXPECT_EQ(*t.Text(32110), "Supply");
  EXPECT_EQ(*t.Text(32114), "[Mains] ---> Supply");
  EXPECT_TRUE(t.groupLine);
  EXPECT_FALSE(t.groupTexts);
  // Sent to a plan bus wire without a group.
  st.busWireOverride[0] = 9;
  // Override 9 is plan index 8, whose group is 0 from the zeroed table. The target wire's group
  // now decides, even though groupTarget still names plan group 6.
  EXPECT_EQ(Text(RedirectKind::BusWire, 32110), "-");
  EXPECT_EQ(Text(RedirectKind::BusWire, 32114), "[Mains] ---> (Csoport n\xe9lk\xfcl)");
}

TEST_F(RedirectLists, AWireRowShowsItsTargetOnlyWithAnOverride) {
  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  // The first record starts 7 bytes into the table, so it is reached by offset and cast.
  auto* block = reinterpret_cast<schemora::WireTypeRecord*>(st.wires + 7);
  strcpy(block->name, "Control");
  block->line_style = LineStyleData{0, 3, 0};
  std::vector<uint8_t> table(schemora::kPlanWireTableBytes, 0);
  uint8_t* saved = schemora::WireTypes().buffer;
  schemora::WireTypes().buffer = table.data();
  // The plan's type 2 is the second record, 177 bytes after the first one at offset 7.
  auto* plan = reinterpret_cast<schemora::WireTypeRecord*>(table.data() + 7 + 177);
  plan->number = 2;
  strcpy(plan->name, "Signal");
  plan->line_style = LineStyleData{0, 5, 0};
  ASSERT_EQ(schemora::SelectRedirectRow(RedirectKind::Wire, 0), 1);
  schemora::RedirectRowTexts t = schemora::RedirectRowInfo(RedirectKind::Wire);
  EXPECT_EQ(*t.Text(32101), "Control");
  EXPECT_EQ(*t.Text(1516), schemora::NewEntryText(RedirectKind::Wire));
  EXPECT_TRUE(t.hasWireStyle);
  // Without a match or an override there is no target whose line style could be shown beside the
  // block's.
  EXPECT_FALSE(t.hasTargetStyle);
  st.wireDefault[0] = 2;
  EXPECT_EQ(*schemora::RedirectRowInfo(RedirectKind::Wire).Text(1516), "") << "a matched type says nothing";
  ASSERT_EQ(schemora::ChooseRedirectTarget(RedirectKind::Wire, 2), 1);
  EXPECT_EQ(st.wireOverride[0], 0) << "the match is no override";
  // Once the match is gone, the same target 2 differs from it and is stored as an override.
  st.wireDefault[0] = 0;
  ASSERT_EQ(schemora::ChooseRedirectTarget(RedirectKind::Wire, 2), 1);
  // The texts are a snapshot, so they have to be fetched again after the choice.
  t = schemora::RedirectRowInfo(RedirectKind::Wire);
  EXPECT_EQ(*t.Text(1516), "---> Signal");
  ASSERT_TRUE(t.hasTargetStyle);
  // The 5 comes from the plan's record; the block's own colour is 3, so a mix-up of the two styles
  // would fail here.
  EXPECT_EQ(t.targetStyle.LineColor, 5);
  schemora::WireTypes().buffer = saved;
}

TEST_F(RedirectLists, APlaceRowMarksAMatchOfAnotherFieldOrName) {
  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  MountingPlaceRecord& block = st.places[0];
  // Field numbers count from 1, so field 1 is the id at index 0, "F1".
  block.field_number = 1;
  strcpy(block.designation, "S1");
  strcpy(block.name, "Cabinet");
  strcpy(common::Stores().fieldTable.field_ids[0], "F1");
  strcpy(common::Stores().fieldTable.field_ids[1], "F2");
  MountingPlaceRecord& plan = planPlaces[2];
  plan.field_number = 1;
  strcpy(plan.designation, "S1");
  strcpy(plan.name, "Cabinet");
  // Match 3 is planPlaces[2], the record the following steps alter to produce each kind of
  // difference.
  st.placeDefault[0] = 3;
  ASSERT_EQ(schemora::SelectRedirectRow(RedirectKind::Place, 0), 1);
  EXPECT_EQ(Text(RedirectKind::Place, 10208), "") << "same field, same name";
  EXPECT_EQ(Text(RedirectKind::Place, 1656), PlaceSign() + "S1");
  EXPECT_EQ(Text(RedirectKind::Place, 10202), FieldSign() + "F1");
  plan.field_number = 2;
  // With another field, the mark names the field before the place. The name is left out because it
  // still agrees.
  EXPECT_EQ(Text(RedirectKind::Place, 10208), "!!! [" + FieldSign() + "F2" + PlaceSign() + "S1]");
  plan.field_number = 1;
  strcpy(plan.name, "Desk");
  // With the field equal again and only the name different, the field is dropped and the name
  // follows in brackets.
  EXPECT_EQ(Text(RedirectKind::Place, 10208), "!!! [" + PlaceSign() + "S1 (Desk)]");
  strcpy(planPlaces[3].designation, "S9");
  ASSERT_EQ(schemora::ChooseRedirectTarget(RedirectKind::Place, 4), 1);
  EXPECT_EQ(Text(RedirectKind::Place, 10208), "---> +S9") << "no name, no brackets";
  st.placeOverride[0] = 0;
  st.placeDefault[0] = 0;
  EXPECT_EQ(Text(RedirectKind::Place, 10208), schemora::NewEntryText(RedirectKind::Place));
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

// The control boxes over the lists.
class RedirectBoxes : public RedirectLists {
 protected:
  static std::string Item(HWND box, int id) {
    char text[256] = "";
    GetDlgItemTextA(box, id, text, sizeof text);
    return text;
  }
};

TEST_F(RedirectBoxes, CancelPutsEveryListOfTheBlockBack) {
  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  st.busWireOverride[0] = 4;
  st.busWireDefault[1] = 3;
  st.placeOverride[1] = 2;
  st.wireOverride[0] = 5;
  schemora::BlockRedirectState before;
  // The record is copied and later compared byte by byte, so it covers all lists at once, table
  // pointers and counts included.
  memcpy(&before, &st, sizeof before);
  // Starts opposite to the expected value, so a step that never ran fails the test.
  bool undoEnabled = false;
  standin::ui::AnswerNextDialog(
      "BusWireBlockControlBox", IDCANCEL,
      {standin::ui::PickRow(schemora::kRedirectList, 0), standin::ui::RunCode([&](HWND box) {
         undoEnabled = IsWindowEnabled(GetDlgItem(box, 1615)) != 0;
       }),
       standin::ui::ClickOn(1615), standin::ui::PickRow(schemora::kRedirectList, 1), standin::ui::RunCode([&](HWND) {
         // Works on row 1, just picked in the box's list. Its match is 3, so 8 is stored as a real
         // override for Cancel to take back.
         ASSERT_EQ(schemora::ChooseRedirectTarget(RedirectKind::BusWire, 8), 1);
         // What else changed meanwhile goes back too.
         schemora::UndoAllRedirects(RedirectKind::Place);
         schemora::UndoAllRedirects(RedirectKind::Wire);
       })});
  EXPECT_EQ(schemora::ShowBusWireRedirectBox(nullptr), IDCANCEL);
  EXPECT_TRUE(undoEnabled);
  EXPECT_EQ(memcmp(&before, &st, sizeof before), 0) << "the whole redirection record as it was";
}

TEST_F(RedirectBoxes, OkKeepsTheUndoAndTheBoxShowsTheSelectedRow) {
  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  strcpy(st.busWires->wire_names[1], "L2");
  st.busWireOverride[1] = 4;
  st.busWireOverride[2] = 6;
  std::string name;
  bool okBefore = true, undoAfter = true, chooseIcon = false;
  standin::ui::AnswerNextDialog(
      "BusWireBlockControlBox", IDOK,
      {standin::ui::RunCode([&](HWND box) {
         // Read before any row is picked; the OK button depends on a selected row.
         okBefore = IsWindowEnabled(GetDlgItem(box, IDOK)) != 0;
         // BM_GETIMAGE returns the icon's handle, or 0 when the button has none.
         chooseIcon = SendDlgItemMessageA(box, 1616, BM_GETIMAGE, IMAGE_ICON, 0) != 0;
       }),
       standin::ui::PickRow(schemora::kRedirectList, 1), standin::ui::RunCode([&](HWND box) {
         name = Item(box, 10033);
       }),
       standin::ui::ClickOn(1615),
       standin::ui::RunCode([&](HWND box) { undoAfter = IsWindowEnabled(GetDlgItem(box, 1615)) != 0; })});
  EXPECT_EQ(schemora::ShowBusWireRedirectBox(nullptr), IDOK);
  EXPECT_FALSE(okBefore) << "no row selected yet";
  EXPECT_TRUE(chooseIcon) << "the module's resources hold the choose icon";
  EXPECT_EQ(name, "L2");
  EXPECT_FALSE(undoAfter);
  // OK keeps the cleared row 1, while row 2, which was never picked, holds on to its 6.
  EXPECT_EQ(st.busWireOverride[1], 0);
  EXPECT_EQ(st.busWireOverride[2], 6);
}

// A place target is chosen in the place choice, which leaves the page's current place as it was;
// a cancelled choice changes nothing; undo all clears every place row.
TEST_F(RedirectBoxes, APlaceTargetFromThePlaceChoiceAndUndoAllOfTheBox) {
  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  st.placeOverride[0] = 2;
  st.placeOverride[1] = 3;
  // Each place gets its number and a distinct designation, from +P1 to +P4.
  for (int k = 0; k < 4; ++k) {
    planPlaces[static_cast<size_t>(k)].place_number = k + 1;
    snprintf(planPlaces[static_cast<size_t>(k)].designation, sizeof planPlaces[0].designation, "+P%i", k + 1);
  }
  // Differs from place 4, which is picked below, so a choice that leaked into the page would be
  // noticed.
  sheet::Loaded().currentPlaceNumber = 1;
  // The cancelled round comes first, while row 0 still holds its starting override 2; the accepted
  // round then turns it into 4.
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen);
    standin::ui::AnswerNextDialog("FittingPlaceBlockControlBox", IDOK,
                                  {standin::ui::PickRow(schemora::kRedirectList, 0), standin::ui::ClickOn(1616)});
    // Queued before the outer box opens, because the click on 1616 brings up this second box from
    // within the first. Its row 3 counts from 0 and is place 4.
    standin::ui::AnswerNextDialog("SzerhelyKivBox", chosen ? IDOK : IDCANCEL, {standin::ui::PickRow(10201, 3)});
    EXPECT_EQ(schemora::ShowPlaceRedirectBox(nullptr), IDOK);
    EXPECT_EQ(st.placeOverride[0], chosen ? 4 : 2);
    EXPECT_EQ(sheet::Loaded().currentPlaceNumber, 1) << "the page's place stays";
  }
  // No row is picked this time: undo all works without a selection and clears both rows, which
  // hold 4 and 3 by now.
  standin::ui::AnswerNextDialog("FittingPlaceBlockControlBox", IDOK, {standin::ui::ClickOn(1513)});
  EXPECT_EQ(schemora::ShowPlaceRedirectBox(nullptr), IDOK);
  EXPECT_FALSE(schemora::AnyRedirectOverride(RedirectKind::Place));
}

}  // namespace
}  // namespace schemoratest
