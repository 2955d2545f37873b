// The scope a picker opens in: the caller's maker preset, the take-over ladder, the certified
// maker databases of the kind and the local master databases with their position files.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "frame/scope_preparation.h"
#include "pickora_fixture.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace pickoratest {
namespace {

constexpr int kTerminalKind = 7;
constexpr int kTerminalData = 8;
const char kBase[] = "Sorkapoc";
const char kSignature[] = "SwichPointDataBase for Brinvexo STROVAN V9.1";

// The tests share the picker scope, the kind table and unit 12, so each starts from a default
// scope and gives the unit back. The folders come from the system block.
class ScopePreparationTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    pickora::Scope() = pickora::PickerScope();
    // The folders end in a backslash because names are joined straight on to them: the projects
    // folder, "Demo" and ".All\" make the project's folder expected below.
    strcpy(system.projects_folder, "C:\\ZarvoWin32\\Projects\\");
    strcpy(system.project_name, "Demo");
    strcpy(system.data_folder, "C:\\ZarvoWin32\\Data\\");
    strcpy(system.centre_folder, "C:\\ZarvoWin32\\Centre\\");
    strcpy(system.manufacturers_folder, "C:\\ZarvoWin32\\Manufacturers\\");
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  }
  void TearDown() override {
    // OpenPickerDataBase works on unit 12, and a successful open leaves it open, so it is closed
    // here for the next test.
    DataBaseUnitClose(12);
    pickora::Scope() = pickora::PickerScope();
    PickoraFixture::TearDown();
  }
};

// Two things must hold for a preset: the take-over bit 0x100 is not set and the index is above 0.
// The maker text then decides the direction, a name turning certified use on and an empty text
// turning it off.
TEST_F(ScopePreparationTest, TheCallersMakerIsPresetOnlyForAGivenItemOutsideTakeOver) {
  struct Case {
    int flags;
    const char* source;
    int index;
    int qualifiedBefore;
    int qualifiedAfter;
    const char* nameAfter;
    int preset;
    const char* why;
  };
  const Case cases[] = {
      {0x22, "ACME -[V10.0]<x>", 5, 0, 1, "ACME", 1, "a maker's item: its database"},
      {0x22, "ACME -[V10.0]", 0, 0, 0, "", 0, "current index 0: as the central library has it"},
      {0x22, "ACME", -1, 1, 1, "OLD", 0, "current index -1: as the central library has it"},
      {0x122, "ACME", 5, 0, 0, "", 0, "take-over mode presets nothing"},
      {0x22, "", 5, 1, 0, "OLD", 1, "an item of a local database: the local scopes"},
      {0x22, nullptr, 5, 1, 0, "OLD", 1, "no text counts as empty"},
  };
  for (const Case& c : cases) {
    QualifiedKindState& k = table->kinds[kTerminalKind];
    memset(&k, 0, sizeof k);
    k.qualified = c.qualifiedBefore;
    if (c.qualifiedBefore) strcpy(k.name, "OLD");
    char buffer[64] = {0};
    // The text is copied into a writable buffer because the function shortens it in place; a
    // string literal could not be changed.
    if (c.source) strcpy(buffer, c.source);
    pickora::PresetPickerManufacturer(c.flags, c.source ? buffer : nullptr, kTerminalKind, c.index);
    // The cut does not depend on the preset: with index 0 nothing is preset, yet "ACME -[V10.0]"
    // still comes back as "ACME".
    if (c.source && strstr(c.source, "ACME")) {
      EXPECT_STREQ(buffer, "ACME") << c.why;
    }
    EXPECT_EQ(k.qualified, c.qualifiedAfter) << c.why;
    // Turning certified use off leaves the old name in place, so qualified is what tells whether
    // the name counts.
    EXPECT_STREQ(k.name, c.nameAfter) << c.why;
    EXPECT_EQ(pickora::Scope().preset, c.preset) << c.why;
    // The remembered value is the one from before the preset, and it is stored in every row, even
    // where nothing is preset.
    EXPECT_EQ(pickora::Scope().rememberedQualified, c.qualifiedBefore) << c.why;
  }
  char longMaker[64];
  memset(longMaker, 'M', 40);
  longMaker[40] = 0;
  pickora::PresetPickerManufacturer(0x22, longMaker, kTerminalKind, 1);
  EXPECT_EQ(strlen(pickora::Scope().callerMaker), 24u) << "at most 24 characters of the maker";
}

TEST_F(ScopePreparationTest, OnlyManufacturersAllowedAndNoneInstalledIsSaidWithTheBaseNameAndFolder) {
  // Flag 0x20 alone allows no local scope to fall back to, so the missing maker databases are
  // reported to the user and the call returns 1.
  EXPECT_EQ(pickora::OpenPickerDataBase(mainWindow, 0x20, kTerminalKind, kTerminalData, kBase, kSignature), 1);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].texts[0].find("'****-Sorkapoc'"), std::string::npos) << asked[0].texts[0];
  EXPECT_NE(asked[0].texts[0].find("'C:\\ZarvoWin32\\Manufacturers\\'"), std::string::npos);
  EXPECT_EQ(asked[0].numbers[2], -1);
  EXPECT_EQ(asked[0].numbers[3], 16);
  EXPECT_EQ(asked[0].numbers[4], 1) << "one button";
  // The maker flag is taken out of the scope as well, so later code does not offer makers that are
  // not there.
  EXPECT_EQ(pickora::Scope().flags & 0x20, 0);
}

// In the flags 2 is the project, 4 the workspace, 8 the central database and 0x20 the makers;
// 0x100 means take-over. For 0x10a with lift type 0 the project wins, although central would come
// first in the ordinary order. For 0x0e without take-over central wins over both others.
TEST_F(ScopePreparationTest, TheScopeFollowsTheTakeOverSourceOrThePreferenceOrder) {
  struct Case {
    int flags, liftType, qualified, makerResult;
    int scope, takeOver;
    std::string folder;
    const char* why;
  };
  const Case cases[] = {
      {0x104, 1, 0, 0, 4, 1, "C:\\ZarvoWin32\\Data\\", "take-over from the workspace"},
      {0x10a, 0, 0, 0, 2, 0, "C:\\ZarvoWin32\\Projects\\Demo.All\\", "take-over from the project"},
      {0x10e, 4, 0, 0, 8, 2, "C:\\ZarvoWin32\\Centre\\", "a qualified source without databases: central"},
      {0x0e, -1, 0, 0, 8, 2, "C:\\ZarvoWin32\\Centre\\", "the central database before the project one"},
      {0x2e, -1, 1, 0, 8, 2, "C:\\ZarvoWin32\\Centre\\", "certified use on, but none installed"},
      {0x06, -1, 0, 0, 4, 1, "C:\\ZarvoWin32\\Data\\", "workspace before project"},
  };
  for (const Case& c : cases) {
    hubrix_double::Reset();
    // The scripted result 0 means that no maker database is found. That sends the qualified
    // take-over source and the certified row to the central database.
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", c.makerResult);
    QualifiedKindState& k = table->kinds[kTerminalKind];
    memset(&k, 0, sizeof k);
    k.lift_type = c.liftType;
    k.lift_data = -1;
    k.qualified = c.qualified;
    // No store in the folder: the open fails after the scope is decided.
    EXPECT_EQ(pickora::OpenPickerDataBase(mainWindow, c.flags, kTerminalKind, kTerminalData, kBase, kSignature), 1)
        << c.why;
    EXPECT_EQ(pickora::Scope().current, c.scope) << c.why;
    EXPECT_EQ(pickora::Scope().takeOver, c.takeOver) << c.why;
    EXPECT_EQ(pickora::Scope().folder, c.folder) << c.why;
    EXPECT_EQ(pickora::Scope().unit, 12) << c.why;
    // Falling back also switches certified use off: the row with 0x2e starts with qualified 1 and
    // ends with 0.
    EXPECT_EQ(k.qualified, 0) << c.why;
  }
}

TEST_F(ScopePreparationTest, ACertifiedMakerDatabaseIsShownWithItsOwnPositionFile) {
  // The flags 0x2e and qualified 1 are those of the earlier row that fell back to central. The
  // result 2 instead of 0 is what makes the maker scope, 32, hold this time.
  hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);
  table->kinds[kTerminalKind].qualified = 1;
  EXPECT_EQ(pickora::OpenPickerDataBase(mainWindow, 0x2e, kTerminalKind, kTerminalData, kBase, kSignature), 0);
  const pickora::PickerScope& s = pickora::Scope();
  EXPECT_EQ(s.current, 32);
  EXPECT_EQ(s.conversionLevel, 5);
  EXPECT_EQ(s.takeOver, 4);
  // The central library's double names no maker: manufacturers folder, maker, "-", base, ".Sta".
  EXPECT_EQ(s.stateFile, std::string("C:\\ZarvoWin32\\Manufacturers\\") + s.currentMaker + "-Sorkapoc.Sta");
}

// The text is cut at " -[V" or at "<", whichever comes first, so "ACME<x> -[V1]" ends at the
// bracket. The V is part of the mark, which leaves "A -[W]" whole, and a mark at the very start
// leaves an empty text.
TEST(CallerSourceText, IsCutBeforeTheVersionAndTheAngleBracket) {
  struct Case {
    const char* text;
    const char* maker;
  };
  const Case cases[] = {{"ACME -[V10.0]<x>", "ACME"}, {"ACME<x> -[V1]", "ACME"}, {"Plain", "Plain"},
                        {" -[V9]", ""}, {"A -[W]", "A -[W]"}};
  for (const Case& c : cases) {
    char buffer[32];
    strcpy(buffer, c.text);
    pickora::CutCallerSourceText(buffer);
    EXPECT_STREQ(buffer, c.maker) << c.text;
  }
  // A null text is allowed and does nothing; the test passes if the call simply returns.
  pickora::CutCallerSourceText(nullptr);
}

}  // namespace
}  // namespace pickoratest
