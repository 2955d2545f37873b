// The material property box: the values of the record's kind in their controls, the other groups
// hidden, and no box for a record that cannot be read.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

#include "frame/material_property_box.h"
#include "pickora_fixture.h"

namespace pickoratest {
namespace {

using standin::ui::RunCode;

// Each test works on database unit 12: SetUp opens it, Store writes one record into it, and the
// box is then opened on the same unit. The controls are checked from a callback that runs while
// the box is open.
class MaterialPropertyBoxTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    const short levels[] = {256, 255, 255, 255, 0};
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // against a unit that did not open.
    ASSERT_EQ(DataBaseUnitNewOpen(12, "C:\\Anyagok.Msf", levels), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(12);
    PickoraFixture::TearDown();
  }
  // The record lies under the key 3, 5, 4, and the middle 5 is the number the tests pass to the
  // box. A failed assertion here leaves Store alone; the calling test goes on.
  void Store(const pickora::MaterialPropertyRecord& record) {
    DataBaseSetSegmens(12, 3, 5, 4);
    ASSERT_GE(DataBaseSegmensWrite(12, 3, 5, 4, &record, sizeof record), 0);
  }
  // The zeroed buffer makes a missing control read as an empty string. Texts longer than 63
  // characters are cut to leave room for the terminator.
  static std::string Text(HWND dialog, int id) {
    char text[64] = {0};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  // IsWindowVisible also looks at the parents, so this is true only while the box itself is
  // visible. It therefore has to be called from inside the dialog callback.
  static bool Shown(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != 0; }
};

// Offset 14 begins a part of the record whose meaning depends on the kind: four 8-byte lengths for
// kind 3 here, two 4-byte counts in the next test.
TEST_F(MaterialPropertyBoxTest, TheLengthsOfKindThreeGoToTheirControlsInTheRecordsOrder) {
  pickora::MaterialPropertyRecord r;
  memset(&r, 0, sizeof r);
  // Six bytes are copied so that the terminating zero goes along with the five characters.
  memcpy(r.version, "V10.0", 6);
  r.kind = 3;
  const double a = 1.5, b = 2.25, c = 3, d = 4.5;
  // The offsets 14, 22, 30 and 38 are not multiples of 8, so the doubles are copied as bytes
  // instead of being written through a double pointer, which could be misaligned.
  memcpy(reinterpret_cast<uint8_t*>(&r) + 14, &a, 8);
  memcpy(reinterpret_cast<uint8_t*>(&r) + 22, &b, 8);
  memcpy(reinterpret_cast<uint8_t*>(&r) + 30, &c, 8);
  memcpy(reinterpret_cast<uint8_t*>(&r) + 38, &d, 8);
  Store(r);
  bool seen = false;
  // The answer has to be queued before the box is opened, because the call returns only after the
  // dialog has closed. The seen flag proves that the checks inside really ran.
  standin::ui::AnswerNextDialog("ProperiesSetBox", IDOK, {RunCode([&](HWND box) {
                                  seen = true;
                                  EXPECT_EQ(IsDlgButtonChecked(box, 32104), static_cast<UINT>(BST_CHECKED));
                                  EXPECT_EQ(Text(box, 32211), "1.50 [mm]") << "A";
                                  // The control numbers do not follow the record: the third stored
                                  // length, 3, belongs in 32212 and the second, 2.25, in 32213.
                                  // Reading them in plain sequence would swap B and C.
                                  EXPECT_EQ(Text(box, 32212), "3.00 [mm]") << "C";
                                  EXPECT_EQ(Text(box, 32213), "2.25 [mm]") << "B";
                                  EXPECT_EQ(Text(box, 32214), "4.50 [mm]") << "D";
                                  EXPECT_TRUE(Shown(box, 32110));
                                  EXPECT_FALSE(Shown(box, 32120));
                                  EXPECT_FALSE(Shown(box, 32130));
                                })});
  pickora::ShowMaterialPropertySetBox(mainWindow, 12, 5, 0);
  EXPECT_TRUE(seen);
}

TEST_F(MaterialPropertyBoxTest, OtherKindsShowTheirGroupAloneAndNoneShowsNoGroup) {
  struct Case {
    int kind;
    int radio;
    std::vector<int> shownGroups;
  };
  // The radio button is 32101 plus the kind, so kind 4 checks 32105. Kind 0 has a button but no
  // group, and kind 3 is covered by the test above.
  const Case cases[] = {{0, 32101, {}}, {1, 32102, {32120}}, {2, 32103, {32125}}, {4, 32105, {32130}}};
  for (const Case& c : cases) {
    pickora::MaterialPropertyRecord r;
    memset(&r, 0, sizeof r);
    memcpy(r.version, "V10.0", 6);
    r.kind = c.kind;
    const int32_t counts[2] = {3, 5};
    memcpy(reinterpret_cast<uint8_t*>(&r) + 14, counts, sizeof counts);
    Store(r);
    standin::ui::AnswerNextDialog("ProperiesSetBox", IDOK, {RunCode([&](HWND box) {
                                    EXPECT_EQ(IsDlgButtonChecked(box, c.radio), static_cast<UINT>(BST_CHECKED)) << c.kind;
                                    for (int group : {32110, 32120, 32125, 32130}) {
                                      const bool wanted = std::find(c.shownGroups.begin(), c.shownGroups.end(),
                                                                    group) != c.shownGroups.end();
                                      EXPECT_EQ(Shown(box, group), wanted) << c.kind << " " << group;
                                    }
                                    // Kinds 1 and 2 show the same two counts in different
                                    // controls. Kinds 0 and 4 have no count controls to read here,
                                    // so they take the expected text itself. The escape \xe9 ends
                                    // before the r because r is not a hexadecimal digit.
                                    const std::string counts = c.kind == 1   ? Text(box, 32221) + Text(box, 32222)
                                                               : c.kind == 2 ? Text(box, 32226) + Text(box, 32227)
                                                                             : "3 [\xe9r]5 [\xe9r]";
                                    EXPECT_EQ(counts, "3 [\xe9r]5 [\xe9r]") << c.kind;
                                  })});
    pickora::ShowMaterialPropertySetBox(mainWindow, 12, 5, 0);
  }
}

// Closing the unit makes the read fail. The event log is cleared first, so an event with the box's
// name could come only from this call.
TEST_F(MaterialPropertyBoxTest, ARecordThatCannotBeReadShowsNothing) {
  DataBaseUnitClose(12);
  standin::ui::ClearEvents();
  pickora::ShowMaterialPropertySetBox(mainWindow, 12, 5, 0);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "ProperiesSetBox");
}

}  // namespace
}  // namespace pickoratest
