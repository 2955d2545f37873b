// The current-symbol record as read from a state file: every field the editor and the selection
// dialog read comes out usable, whatever the file held; a usable record is kept as stored.
#include <gtest/gtest.h>

#include <string.h>

#include "datora_fixture.h"
#include "libs/masterdialogs/symbol_choice.h"

namespace datoratest {
namespace {

using datora::SymbolChoiceState;

// Every field is in range here, so a case that spoils one field shows the repair of that field
// alone. The last case compares two of these records byte for byte, so bytes that are not assigned
// here must come from the same reset on both sides.
SymbolChoiceState Stored() {
  SymbolChoiceState s = datora::ResetChoiceState();
  s.number = 12;
  strcpy(s.name, "Kontaktus");
  s.left = 100;
  s.top = 200;
  s.group = 3;
  s.mode = datora::kModeGroups | datora::kModeUngroupedShown;
  strcpy(s.search, "ab");
  return s;
}

TEST(SymbolChoiceState, AStoredRecordIsMadeUsable) {
  struct Case {
    const char* what;
    void (*spoil)(SymbolChoiceState&);
    void (*check)(const SymbolChoiceState&);
  };
  // Each row spoils one field of a fresh record and checks the result. In the row with two modes,
  // 2 | 8 | 0x10 becomes 1 | 0x10: the conflicting mode bits fall back to 1, while the separate
  // 0x10 bit survives.
  const Case cases[] = {
      {"number above 2048", [](SymbolChoiceState& s) { s.number = 2049; },
       [](const SymbolChoiceState& s) {
         // The name belongs to the number, so a refused number takes the stored name with it.
         EXPECT_EQ(s.number, -1);
         EXPECT_STREQ(s.name, "Nincs elnevezve...");
       }},
      {"number below -1", [](SymbolChoiceState& s) { s.number = -2; },
       [](const SymbolChoiceState& s) { EXPECT_EQ(s.number, -1); }},
      {"name without end", [](SymbolChoiceState& s) { memset(s.name, 'A', sizeof s.name); },
       [](const SymbolChoiceState& s) {
         // The fill leaves no terminating zero in the array. A length of 35 means that the repair
         // puts one at index 35, and the number stays 12 because a cut name is still usable.
         EXPECT_EQ(strlen(s.name), 35u);
         EXPECT_EQ(s.number, 12);
       }},
      {"search without end", [](SymbolChoiceState& s) { memset(s.search, 'x', sizeof s.search); },
       [](const SymbolChoiceState& s) { EXPECT_EQ(strlen(s.search), 35u); }},
      {"group 64", [](SymbolChoiceState& s) { s.group = 64; },
       [](const SymbolChoiceState& s) { EXPECT_EQ(s.group, 0); }},
      {"group -1", [](SymbolChoiceState& s) { s.group = -1; },
       [](const SymbolChoiceState& s) { EXPECT_EQ(s.group, 0); }},
      {"two modes", [](SymbolChoiceState& s) { s.mode = 2 | 8 | 0x10; },
       [](const SymbolChoiceState& s) { EXPECT_EQ(s.mode, 1 | 0x10); }},
      {"no mode", [](SymbolChoiceState& s) { s.mode = 0; },
       [](const SymbolChoiceState& s) { EXPECT_EQ(s.mode, 1); }},
      {"position off the screen", [](SymbolChoiceState& s) { s.left = 90000; s.top = -90000; },
       [](const SymbolChoiceState& s) {
         EXPECT_EQ(s.left, datora::kNotPlaced);
         EXPECT_EQ(s.top, datora::kNotPlaced);
       }},
      {"usable", [](SymbolChoiceState&) {},
       [](const SymbolChoiceState& s) {
         SymbolChoiceState expected = Stored();
         EXPECT_EQ(memcmp(&s, &expected, sizeof s), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SymbolChoiceState s = Stored();
    c.spoil(s);
    // The position 100, 200 of the stored record lies inside these limits, so only the row with
    // 90000 and -90000 loses its place.
    datora::SanitizeChoiceState(s, 2000, 1500);
    c.check(s);
  }
}

class SymbolChoiceFileTest : public DatoraFixture {};

TEST_F(SymbolChoiceFileTest, AnUnchangedRecordIsNotWrittenAndAMissingFileKeepsTheReset) {
  const std::string path = "C:\\ZarvoWin32\\Data\\Radadevo.Sta";
  SymbolChoiceState s = datora::ResetChoiceState();
  EXPECT_EQ(datora::LoadChoiceState(path, s), 0);
  EXPECT_EQ(s.number, -1);
  datora::SaveChoiceState(path, s);
  EXPECT_FALSE(root->Exists("ZarvoWin32/Data/Radadevo.Sta"));
  s = Stored();
  // Without this mark the save would write nothing, as the save of the reset record above shows.
  s.changed = datora::kChoiceChanged;
  datora::SaveChoiceState(path, s);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Radadevo.Sta").size(), 96u);
  SymbolChoiceState back = datora::ResetChoiceState();
  EXPECT_EQ(datora::LoadChoiceState(path, back), 1);
  EXPECT_EQ(back.number, 12);
  // The record was saved while marked changed but comes back unchanged, so loading it and saving
  // it again does not rewrite the file.
  EXPECT_EQ(back.changed, datora::kChoiceUnchanged);
}

}  // namespace
}  // namespace datoratest
