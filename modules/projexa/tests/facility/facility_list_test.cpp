// The facility list: which folders of the projects folder make a row and what the row shows, the
// empty folder's placeholder, and the colours a row is drawn in.
#include <gtest/gtest.h>

#include <tabulon_testing.h>

#include "facility/open_facility.h"
#include "projexa_fixture.h"

namespace projexatest {
namespace {

using standin::ui::RunCode;

// Checks the facility list in two ways. The fixture tests put stores on disk, enter the module and
// open the main dialog, which fills list 2006; code run inside that dialog copies what it needs
// into locals, and the checks follow once the dialog has closed. The remaining tests feed tables
// of cases straight to the functions for names, version labels and row colours, with no dialog or
// store.
class FacilityListTest : public ProjexaFixture {};

TEST_F(FacilityListTest, OnlyFoldersWithTheirOwnProjectStoreMakeRows) {
  MakeFacility("Abc", "Abc", kCurrentSignature, "Alpha", "Kiss Anna");
  // Without a signature there is no store that can be opened, so this folder must not make a row.
  MakeFacility("Xyz", "Xyz", nullptr);
  // The store of "Qrs.Def.All" is looked for as "Qrs.All\Qrs.Let": here it lies elsewhere.
  MakeFacility("Qrs.Def", "Qrs", kCurrentSignature);
  Enter();
  // Starts at a value no list can return, so the test also fails if the code in the dialog never
  // runs.
  int rows = -1;
  std::vector<std::string> row0;
  RunMainDialog({RunCode([&](HWND dialog) {
    rows = ListView_GetItemCount(GetDlgItem(dialog, 2006));
    for (int c = 0; c < 5; ++c) row0.push_back(Cell(dialog, 0, c));
  })});
  EXPECT_EQ(rows, 1);
  // The cells are the facility's name, two lines of title, the owner and the version label worked
  // out from the signature.
  EXPECT_EQ(row0, (std::vector<std::string>{"Abc", "Alpha", "Second", "Kiss Anna", "V10.1L"}));
}

TEST_F(FacilityListTest, EachStoreIsOpenedOnceAndOnlyRead) {
  MakeFacility("Abc", "Abc", kCurrentSignature);
  MakeFacility("Def", "Def", "ProjectData for Brinvexo STROVAN V8.4L");
  MakeFacility("Xyz", "Xyz", nullptr);
  Enter();
  // Logging starts after Enter, so the counts cover only what the main dialog does.
  tabulon::testing::SetCallLogging(true);
  int rows = -1;
  RunMainDialog({RunCode([&](HWND dialog) { rows = ListView_GetItemCount(GetDlgItem(dialog, 2006)); })});
  const std::vector<tabulon::testing::CallRecord> log = tabulon::testing::CallLog();
  tabulon::testing::SetCallLogging(false);
  EXPECT_EQ(rows, 2);
  int opens = 0, opened = 0, closes = 0;
  for (const tabulon::testing::CallRecord& c : log) {
    // Matching on part of the name catches all the writing calls at once, such as
    // DataBaseNameWrite and DataBaseSegmensWrite.
    EXPECT_EQ(c.call.find("Write"), std::string::npos) << c.call << " on unit " << c.unit;
    // The comma keeps both counts under the one condition. Abc and Def open and Xyz gives a
    // negative result, so opens ends at 3 and opened at 2.
    if (c.call == "DataBaseUnitOpen") ++opens, opened += c.result >= 0;
    if (c.call == "DataBaseUnitClose") ++closes;
  }
  EXPECT_EQ(opens, 3) << "one try for each folder";
  EXPECT_EQ(opened, 2);
  // Only a successful open is paired with a close; a store left open would make this number
  // smaller.
  EXPECT_EQ(closes, 2);
}

TEST_F(FacilityListTest, OlderStoreShowsItsLabelAndAnEmptyOwnerThePlaceholderText) {
  MakeFacility("Old", "Old", "ProjectData for Brinvexo STROVAN V8.4L");
  Enter();
  std::string label, owner;
  RunMainDialog({RunCode([&](HWND dialog) {
    label = Cell(dialog, 0, 4);
    owner = Cell(dialog, 0, 3);
  })});
  // The label is not a copy of the signature's text: "V8.4L" in the store is shown as "V8.40L".
  EXPECT_EQ(label, "V8.40L");
  EXPECT_EQ(owner, "Nincs.....");
  EXPECT_EQ(projexa::VersionClassOfLabel(label.c_str()), 1);
}

TEST_F(FacilityListTest, EmptyFolderGivesOneDisabledPlaceholderRowAndNoFacility) {
  Enter();
  int rows = -1;
  LPARAM data = 0;
  // This and open below start as the opposite of what is expected, so neither check can pass
  // unless the dialog code has run.
  BOOL enabled = TRUE;
  std::string text;
  bool open = true;
  RunMainDialog({RunCode([&](HWND dialog) {
    HWND list = GetDlgItem(dialog, 2006);
    rows = ListView_GetItemCount(list);
    LVITEMA item;
    // The zeroed item also selects row 0, column 0; the mask then asks for the row's data value
    // alone.
    memset(&item, 0, sizeof item);
    item.mask = LVIF_PARAM;
    ListView_GetItem(list, &item);
    data = item.lParam;
    enabled = IsWindowEnabled(list);
    text = Cell(dialog, 0, 0);
    open = projexa::State().facility.open;
  })});
  EXPECT_EQ(rows, 1);
  // The value 32000 marks the placeholder row, which stands for no facility.
  EXPECT_EQ(data, 32000);
  EXPECT_FALSE(enabled);
  // The literal is split because "b" and "a" are hex digits and would otherwise be read as part of
  // the \xe1 escape.
  EXPECT_EQ(text, "Nincs l\xe9tes\xedtm\xe9ny a projektek mapp\xe1j\xe1" "ban!");
  EXPECT_FALSE(open);
}

TEST(FacilityNames, FolderNameUpToTheFirstDotAfterTheFirstCharacter) {
  struct Case { const char* folder; const char* name; };
  // A leading dot leaves an empty name, while "A.All" is cut at its second character. The 40
  // digits are cut to 32, which with the closing zero fill the 33 bytes of name.
  const Case kCases[] = {
      {"Abc.All", "Abc"},
      {"Qrs.Def.All", "Qrs"},
      {".Hidden.All", ""},
      {"A.All", "A"},
      {"0123456789012345678901234567890123456789.All", "01234567890123456789012345678901"},
  };
  for (const Case& c : kCases) {
    char name[33];
    projexa::FacilityNameOfFolder(c.folder, name);
    EXPECT_STREQ(name, c.name) << c.folder;
  }
  // Refused are a leading dot, an empty name, separators, a drive colon and wildcards. Spaces and
  // accented letters are allowed, as the last check shows.
  for (const char* name : {"..", ".x", "", "a\\b", "a/b", "C:x", "a?b", "a*"})
    EXPECT_FALSE(projexa::IsPlainFacilityName(name)) << name;
  EXPECT_TRUE(projexa::IsPlainFacilityName("Abc"));
  EXPECT_TRUE(projexa::IsPlainFacilityName("Al\xe1llom\xe1s 7"));
}

TEST(VersionLabels, CodesAndClasses) {
  struct Case { int code; const char* label; int cls; const char* why; };
  // Code 0 and a code outside the table share one fallback label. The closing "L" matters:
  // "V8.40L" is class 1, "V8.40" is class 3.
  const Case kCases[] = {
      {0, "Vx.xz", 0, "not recognised"},
      {1, "V?.??", 4, "interrupted conversion"},
      {19, "V8.40L", 1, "older store"},
      {35, "V10.1L", 2, "current"},
      {39, "V10.1L", 2, "current store"},
      {21, "V8.40", 3, "another store kind"},
      {99, "Vx.xz", 0, "outside the table"},
  };
  for (const Case& c : kCases) {
    EXPECT_STREQ(projexa::VersionLabel(c.code), c.label) << c.why;
    // The class is derived from the label, not the code, so codes 35 and 39 with the same label
    // must share class 2.
    EXPECT_EQ(projexa::VersionClassOfLabel(projexa::VersionLabel(c.code)), c.cls) << c.why;
  }
}

TEST(RowColours, FirstConditionThatHoldsWins) {
  using projexa::RowColours;
  struct Case { projexa::RowLook look; COLORREF back, fore; const char* why; };
  // Read from the system, so the expected background follows the desktop's colour settings.
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  // A look holds the version class, then the flags for selected, focused, placeholder and
  // differing. A class 1 row is pale green, turns sand-coloured when it differs, and dark blue
  // when selected.
  const Case kCases[] = {
      {{1, true, false, false, false}, RGB(0, 0, 127), RGB(255, 255, 255), "selected"},
      {{1, false, true, false, false}, RGB(127, 127, 127), RGB(0, 0, 0), "focused"},
      {{1, false, false, true, false}, RGB(192, 192, 192), RGB(255, 0, 0), "placeholder"},
      {{0, false, false, false, false}, RGB(255, 230, 230), RGB(255, 0, 0), "not recognised"},
      {{2, false, false, false, true}, RGB(255, 230, 220), RGB(255, 0, 0), "current, differs"},
      {{2, false, false, false, false}, window, RGB(0, 0, 0), "current"},
      {{3, false, false, false, false}, window, RGB(255, 0, 0), "other kind"},
      {{4, false, false, false, false}, RGB(230, 255, 230), RGB(255, 0, 0), "to be converted"},
      {{1, false, false, false, true}, RGB(243, 233, 196), RGB(255, 64, 0), "older, differs"},
      {{1, false, false, false, false}, RGB(230, 255, 230), RGB(0, 64, 0), "older"},
  };
  for (const Case& c : kCases) {
    COLORREF back = 0, fore = 0;
    RowColours(c.look, back, fore);
    EXPECT_EQ(back, c.back) << c.why;
    EXPECT_EQ(fore, c.fore) << c.why;
  }
}

}  // namespace
}  // namespace projexatest
