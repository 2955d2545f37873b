// The check before a copy: which limits of the open field a copy would pass (with the place and
// page limits the field store really has), what the report lists, and the confirmation box that
// keeps OK disabled while the copy is refused.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "append_fixture.h"
#include "common/base/memory_blocks.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "planappend/append_check.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_state.h"
#include "planappend/page_scan.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Each case sets only the counters it needs, then expects its own flag, a limitsExceeded of 1 or
// 0, and a refusal that agrees with the flag. A case must therefore trip one limit at most.
TEST(AppendLimits, WhatPassesAFieldsLimits) {
  struct Case {
    const char* what;
    AppendCheckCounters c;
    // The second argument of SetAppendLimits. When false, 126 places and 5 new raise no place
    // limit although 131 is past 127, while the device and page cases are still refused.
    bool differs;
    // A pointer to the flag under test, so that one loop can read a different member for each case
    // through c.*k.limit.
    bool AppendCheckCounters::*limit;
    bool exceeded;
  };
  auto counts = [](void (*set)(AppendCheckCounters&)) {
    // Counters that a case leaves alone have to start at zero, or a second limit could trip and
    // spoil the expected limitsExceeded.
    AppendCheckCounters c;
    set(c);
    return c;
  };
  // Several limits are tried from both sides: 120 + 7 = 127 places pass and 140 do not, 254 bus
  // wires pass and 255 do not, 508 + 4 = 512 pages pass and 515 do not.
  const Case cases[] = {
      {"250 numbered places and 5 new", counts([](AppendCheckCounters& c) { c.targetPlaces = 250, c.newPlaces = 5; }),
       true, &AppendCheckCounters::placeLimit, true},
      {"120 places and 20 new pass the 127 records the store takes",
       counts([](AppendCheckCounters& c) { c.targetPlaces = 120, c.newPlaces = 20; }), true,
       &AppendCheckCounters::placeLimit, true},
      {"120 places and 7 new fill the store exactly",
       counts([](AppendCheckCounters& c) { c.targetPlaces = 120, c.newPlaces = 7; }), true,
       &AppendCheckCounters::placeLimit, false},
      {"the open field into itself makes no places",
       counts([](AppendCheckCounters& c) { c.targetPlaces = 126, c.newPlaces = 5; }), false,
       &AppendCheckCounters::placeLimit, false},
      {"31 groups and one new one",
       counts([](AppendCheckCounters& c) { c.targetGroups = 31, c.newBusWireGroups = 1; }), true,
       &AppendCheckCounters::groupLimit, true},
      {"31 groups and none new", counts([](AppendCheckCounters& c) { c.targetGroups = 31; }), true,
       &AppendCheckCounters::groupLimit, false},
      {"devices count also into the own field",
       counts([](AppendCheckCounters& c) { c.targetDevices = 4000, c.devicesUsed = 91; }), false,
       &AppendCheckCounters::deviceLimit, true},
      {"254 bus wires", counts([](AppendCheckCounters& c) { c.targetBusWires = 250, c.newBusWires = 4; }), true,
       &AppendCheckCounters::busWireLimit, false},
      {"255 bus wires", counts([](AppendCheckCounters& c) { c.targetBusWires = 250, c.newBusWires = 5; }), true,
       &AppendCheckCounters::busWireLimit, true},
      {"31 strips", counts([](AppendCheckCounters& c) { c.targetStrips = 29, c.newStrips = 2; }), true,
       &AppendCheckCounters::stripLimit, true},
      {"129 wire types", counts([](AppendCheckCounters& c) { c.targetWireTypes = 127, c.newWireTypes = 2; }), true,
       &AppendCheckCounters::wireTypeLimit, true},
      {"510 pages and 5 selected pass 512, also into the own field",
       counts([](AppendCheckCounters& c) { c.targetPages = 510, c.selectedPages = 5; }), false,
       &AppendCheckCounters::pageLimit, true},
      {"508 pages and 4 selected fill the field exactly",
       counts([](AppendCheckCounters& c) { c.targetPages = 508, c.selectedPages = 4; }), false,
       &AppendCheckCounters::pageLimit, false},
  };
  for (const Case& k : cases) {
    // Worked on as a copy because the case is const and SetAppendLimits writes its flags into the
    // counters it is given.
    AppendCheckCounters c = k.c;
    SetAppendLimits(c, k.differs, 512);
    EXPECT_EQ(c.*k.limit, k.exceeded) << k.what;
    EXPECT_EQ(c.limitsExceeded, k.exceeded ? 1 : 0) << k.what;
    EXPECT_EQ(AppendCopyRefused(c), k.exceeded) << k.what;
  }
}

class AppendCheckTest : public AppendFixture {
 protected:
  void SetUp() override {
    AppendFixture::SetUp();
    // The scan and check counters are shared state reached through accessors, so values from an
    // earlier test would otherwise enter this one's sums.
    AppendScan() = AppendScanCounters();
    AppendCheck() = AppendCheckCounters();
    // Four pages and one selected stay far below the page limit, so a test about places or devices
    // is not refused for its pages.
    common::Pages().pageCount = 4;
    PlanAppend().pageSelected[0] = 1;
  }
  void TearDown() override {
    // The plan only borrows this block, so its pointer and count are cleared along with it and
    // nothing later reads freed records. A test that never calls Places arrives here with a null
    // pointer.
    common::MemFree(&targetPlaces);
    common::PlanData().places = nullptr;
    common::PlanData().placeCount = 0;
    AppendScan() = AppendScanCounters();
    AppendFixture::TearDown();
  }
  // The open field with `count` numbered places, the source with `fresh` listed places without
  // a target.
  void Places(int count, int fresh) {
    ASSERT_TRUE(common::MemLock(&targetPlaces, static_cast<DWORD>(count + 4) * sizeof(MountingPlaceRecord)));
    for (int i = 0; i < count; ++i) {
      // Place numbers count from 1 while the table index counts from 0.
      targetPlaces[i].place_number = i + 1;
      targetPlaces[i].field_number = 1;
    }
    common::PlanData().places = targetPlaces;
    common::PlanData().placeCount = count;
    ASSERT_TRUE(GiveSourcePlacesOneToOne(fresh));
    PlanAppendState& s = PlanAppend();
    // A zero redirect means no target, so each listed place counts as new until a test gives it
    // one.
    memset(s.placeRedirect, 0, sizeof s.placeRedirect);
    s.placeList.count = fresh;
    // The list holds zero-based positions of source places, here simply 0 to fresh - 1.
    for (int i = 0; i < fresh; ++i) s.placeList.positions[i] = i;
  }
  static std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    // Built from the shared counters at the moment of the call, so CountAppendLimits has to run
    // first.
    for (const AppendReportLine& l : AppendReportLines(AppendCheck(), PlanAppend().otherFacility != 0))
      labels.push_back(l.label);
    return labels;
  }
  static bool Has(const std::string& label) {
    for (const std::string& l : Labels())
      if (l == label) return true;
    return false;
  }
  MountingPlaceRecord* targetPlaces = nullptr;
};

TEST_F(AppendCheckTest, TooManyNewPlacesAreReportedAndKeepOkDisabled) {
  Places(120, 20);
  CountAppendLimits();
  const AppendCheckCounters& c = AppendCheck();
  EXPECT_EQ(c.placesListed, 20);
  EXPECT_EQ(c.newPlaces, 20);
  EXPECT_EQ(c.targetPlaces, 120);
  EXPECT_TRUE(c.placeLimit);
  // Guards the lookups below: an empty text would be compared with the labels as an empty string
  // and say nothing about the report.
  ASSERT_FALSE(AppendModuleText(233).empty());
  EXPECT_TRUE(Has(AppendModuleText(233)));
  EXPECT_TRUE(Has(AppendModuleText(234)));
  EXPECT_TRUE(Has(AppendModuleText(250))) << "the closing line of an exceeded limit";
  // Starts as the opposite of the expected value, so the test fails if the box never opens and the
  // scripted code never runs.
  bool okEnabled = true;
  // The answer is queued before PrepareAppendCopy opens the box. The script first reads the state
  // of OK, then leaves through button 7, whose id comes back as the result.
  standin::ui::AnswerNextDialog("QuestionForKabelErBox", 7,
                                {standin::ui::RunCode([&](HWND box) { okEnabled = IsWindowEnabled(GetDlgItem(box, IDOK)); }),
                                 standin::ui::ClickOn(7)});
  EXPECT_EQ(PrepareAppendCopy(nullptr), 7);
  EXPECT_FALSE(okEnabled);
}

// One place gets its target through placeRedirect, another through placeAutoTarget, and both drop
// out: 20 - 2 = 18 new. The limit still trips, as 120 + 18 = 138 is over 127.
TEST_F(AppendCheckTest, APlaceRedirectedOntoTheFieldIsNotNew) {
  Places(120, 20);
  PlanAppend().placeRedirect[0] = 1;
  PlanAppend().placeAutoTarget[1] = 1;
  CountAppendLimits();
  EXPECT_EQ(AppendCheck().newPlaces, 18);
  EXPECT_TRUE(AppendCheck().placeLimit);
}

TEST_F(AppendCheckTest, ACopyWithinTheLimitsMayStart) {
  Places(3, 2);
  CountAppendLimits();
  EXPECT_FALSE(AppendCopyRefused(AppendCheck()));
  EXPECT_FALSE(Has(AppendModuleText(233)));
  // Starts false, so only a box that really opened with OK enabled can turn it true.
  bool okEnabled = false;
  standin::ui::AnswerNextDialog("QuestionForKabelErBox", IDOK,
                                {standin::ui::RunCode([&](HWND box) { okEnabled = IsWindowEnabled(GetDlgItem(box, IDOK)); }),
                                 standin::ui::ClickOn(IDOK)});
  EXPECT_EQ(PrepareAppendCopy(nullptr), IDOK);
  EXPECT_TRUE(okEnabled);
}

TEST_F(AppendCheckTest, AFullFieldRefusesTheCopy) {
  Places(3, 0);
  common::Pages().pageCount = 510;
  // Index 0 is already selected by SetUp, so this makes five selected pages in total, and 510 + 5
  // = 515.
  for (int p = 0; p < 5; ++p) PlanAppend().pageSelected[p] = 1;
  CountAppendLimits();
  EXPECT_TRUE(AppendCheck().pageLimit);
  EXPECT_TRUE(AppendCopyRefused(AppendCheck()));
}

TEST_F(AppendCheckTest, ADeviceThatCannotBeCopiedEndsTheReportInRed) {
  Places(3, 0);
  PlanAppend().otherFacility = 1;
  // Set before CountAppendLimits so that the count can take them in. Places and pages stay low,
  // which leaves the device that cannot be copied as the ground for the refusal.
  AppendScan().usedDevices = 2;
  AppendScan().notCopyable = 1;
  CountAppendLimits();
  const std::vector<AppendReportLine> lines = AppendReportLines(AppendCheck(), true);
  ASSERT_FALSE(lines.empty());
  // The text is compared byte for byte, with accented letters written as single-byte escapes. It
  // has to be the last line of the report.
  EXPECT_EQ(lines.back().label, "Nem m\xE1solhat\xF3 [L\xE9tes\xEDtm\xE9nyi] k\xE9sz\xFCl\xE9k t\xEDpus van!");
  EXPECT_EQ(lines.back().colour, RGB(255, 0, 0));
  EXPECT_TRUE(AppendCopyRefused(AppendCheck()));
}

TEST(AppendReport, ThirtyOneGroupsAndANewOneGetTheGroupLines) {
  AppendCheckCounters c;
  c.busWireGroups = 1;
  c.newBusWireGroups = 1;
  c.targetGroups = 31;
  // The flags must be set before the report is built from these counters; 31 groups and 1 new one
  // trip the group limit.
  SetAppendLimits(c, true, 512);
  std::vector<std::string> labels;
  for (const AppendReportLine& l : AppendReportLines(c, false)) labels.push_back(l.label);
  const std::string full = "Nem lehet minden \xFAj k\xF6rvezet\xE9k" "csoportot bejegyezni!!!";
  EXPECT_NE(std::find(labels.begin(), labels.end(), full), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "  -A terven m\xE1r megl\xE9v\xF5 k\xF6rvezet\xE9k" "csoportok:"),
            labels.end());
}

TEST(AppendQuestion, TitleFromTheSourceField) {
  // Field number 0 is shown as 1 in the title, whereas 3 in the next test stays 3.
  const std::string title = AppendQuestionTitle(0, "ME002", "Motorok");
  // With a start position of 0, rfind can match only at the very beginning, so this checks the
  // prefix and leaves the rest of the title open.
  EXPECT_EQ(title.rfind("A (1.) =ME002, 'Motorok'", 0), 0u) << title;
}

// The title line from the module's own text 228: the wording and the fourteen dots of the
// built-in text, so the line reads the same with and without the resource library.
TEST_F(AppendCheckTest, TheTitleLineReadsAsTheBuiltInText) {
  ASSERT_FALSE(AppendModuleText(228).empty()) << "the module's resources are loaded";
  // The literal is split after \xF5 and \xE1 because the b and f that follow are hex digits and
  // would be read as part of the escape.
  EXPECT_EQ(AppendQuestionTitle(3, "ME002", "Motorok"),
            "A (3.) =ME002, 'Motorok' mez\xF5" "b\xF5l lap-(ok) vannak kijel\xF6lve a tervhez val\xF3 hozz\xE1"
            "f\xFBz\xE9sre!..............");
}

}  // namespace
}  // namespace schemoratest
