// The material editor on a workspace store: new, rename and delete on the three levels with what
// they write (the tagged lists, the element segments, the generated codes, the cost description),
// the lifecycle flags, the full list, the typed article code, the state file, the release-date
// guard of a released manufacturer database and the sort dialog.
#include <gtest/gtest.h>

#include <fstream>

#include <standin/clock.h>

#include "common/masterdata/element_records.h"
#include "editors_fixture.h"
#include "shell/element_records.h"
#include "shell/qualified_identity.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::SetCheckState;
using standin::ui::TypeText;

class MaterialEditorTest : public EditorsFixture {};

TEST_F(MaterialEditorTest, NewGroupSubGroupAndMaterialInAnEmptyStore) {
  std::string shownCode;
  // The three buttons make a group, a sub-group in it and a material in that, so their order
  // matters. Each opens a name dialog, and the names queued below are used up in the same order.
  // All answers must be queued before OpenStoreByScope runs the editor.
  standin::ui::AnswerNextDialog("EgyebAnyagBox", IDOK,
                                {ClickOn(1303), ClickOn(1309), ClickOn(1315),
                                 RunCode([&](HWND d) { shownCode = Text(d, 1221); })});
  Name("G");
  Name("S");
  Name("M");
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 9), 1);
  EXPECT_EQ(shownCode, "X-M-00001");
  OpenForReading();
  const std::string groups = Segment(0, 1, 1);
  // A list segment is a 15-byte tag followed by 47 bytes for each item. An item begins with its
  // element number in two bytes and the name follows, hence the offsets 15 and 17 below.
  ASSERT_EQ(groups.size(), 15u + 47u);
  EXPECT_EQ(groups.substr(0, 15), std::string("Material_V10.0\0", 15));
  EXPECT_EQ(Count(0, 1), 1);
  int16_t element = 0;
  // Copied out with memcpy, since offset 15 need not be aligned for a 16-bit read.
  memcpy(&element, groups.data() + 15, 2);
  EXPECT_EQ(element, 1);
  EXPECT_STREQ(groups.data() + 17, "G");
  // Segment 1 is the article code, 2 the number of the owning sub-group and 3 the cost
  // description.
  EXPECT_EQ(Segments(3, 1), 3);
  EXPECT_EQ(Segment(3, 1, 2), std::string("\x01\x00", 2));
  EXPECT_STREQ(Segment(3, 1, 1).c_str(), "X-M-00001");
  const std::string cost = Segment(3, 1, 3);
  ASSERT_EQ(cost.size(), 2116u);
  // The description starts after the first 15 bytes and joins the sub-group's name and the
  // material's, the latter on a new line indented by three spaces.
  EXPECT_STREQ(cost.c_str() + 15, "S\r\n   M");
  EXPECT_EQ(Count(2, 1), 1) << "the sub-group's material list";
  EXPECT_EQ(Segments(2, 1), 2);
}

TEST_F(MaterialEditorTest, RenamingToTheSameNameIsRefusedUnlessOnlyTheFlagsChange) {
  Build(1);
  int32_t listedFlags = -1;
  // The first click uses up two of the dialog answers below, the refused OK and the Cancel; the
  // second click takes the third. The flags are read from the live list while the editor is still
  // open.
  standin::ui::AnswerNextDialog("EgyebAnyagBox", IDOK,
                                {ClickOn(1316), ClickOn(1316), RunCode([&](HWND) {
                                   listedFlags = datora::MaterialEditor().lists[datora::kMaterials].items[0].lifecycle;
                                 })});
  // Unchanged name and flags: message 203, the dialog again, then Cancel.
  standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDOK);
  standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDCANCEL);
  // Only the "outdated" box ticked: accepted.
  standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDOK, {SetCheckState(32101, BST_CHECKED)});
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 9), 1);
  const std::vector<std::string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "#203 M1");
  // The ticked box shows as the value 4, in the list in memory and also in the store, where it
  // takes four bytes at offset 6 of segment 5.
  EXPECT_EQ(listedFlags, 4);
  OpenForReading();
  const std::string time = Segment(3, 1, 5);
  ASSERT_EQ(time.size(), 58u);
  int32_t flags = 0;
  memcpy(&flags, time.data() + 6, 4);
  EXPECT_EQ(flags, 4);
  EXPECT_EQ(datora::EditorRowColours(0, flags != 0, false).background, 11064575u);
}

// The order of precedence is what counts: a row beyond the list ignores the selection, and
// selected, focused or disabled rows ignore the flags. Only a row with no draw state shows the
// flag colour.
TEST_F(MaterialEditorTest, RowColoursFollowTheDrawStateAndTheFlags) {
  struct Case {
    UINT state;
    bool flagged;
    bool beyond;
    COLORREF text;
    COLORREF background;
    const char* why;
  };
  const Case cases[] = {
      {ODS_SELECTED, true, false, RGB(255, 255, 255), 14120960, "selected wins over the flags"},
      {ODS_FOCUS, false, false, 0, 12632256, "focused"},
      {ODS_DISABLED, true, false, 0, 12632256, "disabled"},
      {0, true, false, 0, 11064575, "flagged"},
      {0, false, false, 0, GetSysColor(COLOR_WINDOW), "plain"},
      {ODS_SELECTED, false, true, 255, 12632256, "beyond the list: the empty text in red"},
  };
  for (const Case& c : cases) {
    const datora::RowColours colours = datora::EditorRowColours(c.state, c.flagged, c.beyond);
    EXPECT_EQ(colours.text, c.text) << c.why;
    EXPECT_EQ(colours.background, c.background) << c.why;
  }
}

TEST_F(MaterialEditorTest, AFullSubGroupTakesNoNewMaterial) {
  // 64 is the most a list holds. The button for a new material is already off when the editor
  // opens, so no message is needed.
  Build(64);
  bool newEnabled = true;
  RunEditor({RunCode([&](HWND d) { newEnabled = Enabled(d, 1315); })});
  EXPECT_FALSE(newEnabled);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MaterialEditorTest, DeletingAGroupRemovesEverythingBelowIt) {
  Build(3);
  OpenForWriting();
  // A second sub-group without materials.
  datora::MaterialList list = {};
  int count = 0;
  // The list is written back as a whole, so it is read first; otherwise the entry of sub-group "S"
  // would be lost when "Empty" is added as the second item.
  DataNameListBE_Version(kMaterialUnit, 1, sizeof list, 47, 64, &list, 1, &count, datora::kMaterialListTag, 15);
  list.items[1].element = 2;
  strcpy(list.items[1].name, "Empty");
  ASSERT_GE(DataBaseNameWrite(kMaterialUnit, 2, 2, "Empty"), 0);
  ASSERT_GE(DataNameListKI_Version(kMaterialUnit, 1, 47, &list, 1, 2, datora::kMaterialListTag, 15), 0);
  CloseStore();
  // One question covers the whole tree; nothing is asked for the sub-groups and materials below.
  RunEditor({ClickOn(1306)}, [] { standin::ui::AnswerNextBox(IDYES); });
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], "#107 Csoport= 'G' !\n");
  OpenForReading();
  char name[64];
  // A negative result means that the name can't be read, so the element is gone. All three levels
  // are checked, and the group list itself stays with a count of 0.
  EXPECT_LT(DataBaseNameRead(kReadUnit, 1, 1, name, sizeof name), 0);
  for (int element : {1, 2}) EXPECT_LT(DataBaseNameRead(kReadUnit, 2, element, name, sizeof name), 0) << element;
  for (int element : {1, 2, 3}) EXPECT_LT(DataBaseNameRead(kReadUnit, 3, element, name, sizeof name), 0) << element;
  EXPECT_EQ(Count(0, 1), 0);
}

TEST_F(MaterialEditorTest, AnAnswerOtherThanYesDeletesNothing) {
  Build(2);
  RunEditor({ClickOn(1318)}, [] { standin::ui::AnswerNextBox(IDNO); });
  OpenForReading();
  EXPECT_TRUE(Exists(3, 1));
  EXPECT_EQ(Count(2, 1), 2);
}

TEST_F(MaterialEditorTest, DeletingTheMiddleMaterialMakesTheNextOneCurrent) {
  Build(3);
  std::string current;
  // Row 1 is M2. When it is gone M3 moves up into row 1, so the same row now shows the next
  // material.
  RunEditor({PickRow(1314, 1), ClickOn(1318), RunCode([&](HWND d) { current = Text(d, 1313); })},
            [] { standin::ui::AnswerNextBox(IDYES); });
  EXPECT_EQ(current, "M3");
  OpenForReading();
  EXPECT_FALSE(Exists(3, 2));
  EXPECT_EQ(Count(2, 1), 2);
}

TEST_F(MaterialEditorTest, ClearingTheArticleCodeKeepsTheStoredOne) {
  Build(1);
  OpenForWriting();
  // The code is written straight into the store, so the editor opens with a stored code to fall
  // back on.
  AnyagSzamKI(kMaterialUnit, 3, 1, "K-123");
  CloseStore();
  std::string shown;
  // Moving the focus to another control is what makes the editor take the typed code. The empty
  // text and "?x" are each refused with a beep, and the field is read after the first refusal.
  RunEditor({TypeText(1221, ""), FocusOn(1302), RunCode([&](HWND d) { shown = Text(d, 1221); }), TypeText(1221, "?x"),
             FocusOn(1302)});
  EXPECT_EQ(shown, "K-123") << "the field shows what the store keeps";
  EXPECT_EQ(Beeps(), 2);
  OpenForReading();
  EXPECT_STREQ(Segment(3, 1, 1).c_str(), "K-123");
}

TEST_F(MaterialEditorTest, ATypedCodeIsStoredAndTheIndexRebuiltOnClosing) {
  Build(1);
  // The focus is not moved here, so the code still in the field has to be taken when the dialog
  // closes.
  RunEditor({TypeText(1221, "1234-567")});
  OpenForReading();
  EXPECT_STREQ(Segment(3, 1, 1).c_str(), "1234-567");
  const std::string index = Segment(0, 1, 2);
  // An entry is two bytes followed by the code text, which is read from offset 2 below.
  ASSERT_EQ(index.size(), 17u) << "one entry of the material code index";
  EXPECT_STREQ(index.c_str() + 2, "1234-567");
}

TEST_F(MaterialEditorTest, TheStateFileIsWrittenOnlyAfterASelectionChange) {
  Build(2);
  const std::string file = root->Host("ZarvoWin32/Data/Anyagok.Sta");
  // The editor is opened and closed without picking anything, so no file may appear.
  RunEditor({});
  EXPECT_FALSE(std::ifstream(file).good()) << "nothing changed";
  RunEditor({PickRow(1314, 1)});
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 130u);
  int16_t material = 0;
  memcpy(&material, bytes.data() + 5, 2);
  // Row 1 holds element 2, and the file keeps this element number at offset 5. The name is kept as
  // well, at 7 + 82 = 89.
  EXPECT_EQ(material, 2);
  EXPECT_STREQ(bytes.data() + 7 + 82, "M2");
  // The next opening starts on the material kept.
  std::string current;
  RunEditor({RunCode([&](HWND d) { current = Text(d, 1313); })});
  EXPECT_EQ(current, "M2");
}

TEST_F(MaterialEditorTest, TheSortDialogMovesTheCurrentItemAndWritesTheList) {
  Build(3);
  // The current material is M1, in row 0. Picking row 2 in the sort dialog names its new place, so
  // M1 goes to the end and the other two move up by one.
  RunEditor({ClickOn(1317)}, [] { standin::ui::AnswerNextDialog("KabelRendezBox", IDOK, {PickRow(1203, 2)}); });
  OpenForReading();
  const std::string list = Segment(2, 1, 1);
  ASSERT_EQ(list.size(), 15u + 3 * 47u);
  EXPECT_STREQ(list.data() + 15 + 2, "M2");
  EXPECT_STREQ(list.data() + 15 + 47 + 2, "M3");
  EXPECT_STREQ(list.data() + 15 + 94 + 2, "M1");
}

TEST_F(MaterialEditorTest, SortingMovesAnItemInPlace) {
  struct Case {
    int from, to;
    const char* order;
  };
  // With an item size of 1 a plain string serves as the list. Moving 0 to 2 takes out A, shifts B
  // and C down and puts A last. A target of 3 equals the count and leaves the order alone.
  const Case cases[] = {{0, 2, "BCA"}, {2, 0, "CAB"}, {1, 1, "ABC"}, {0, 3, "ABC"}};
  for (const Case& c : cases) {
    char items[4] = "ABC";
    datora::MoveListItem(items, 1, 3, c.from, c.to);
    EXPECT_STREQ(items, c.order) << c.from << " to " << c.to;
  }
}

// Scope 3: the material store is a released manufacturer database.
class ReleasedStoreTest : public EditorsFixture {
 public:
  void SetUp() override {
    EditorsFixture::SetUp();
    // The clock is set before Build so that the elements count as made at 10:00; each test then
    // puts the release before or after that hour. The third field of SYSTEMTIME is the weekday,
    // the fourth the day.
    SYSTEMTIME start = {2024, 3, 0, 1, 10, 0, 0, 0};
    ZarvoClockSet(&start);
    Build(2);
    datora::SetScope(3, false);
  }
  // The identity record with one released version at this UTC time and the article prefix.
  static void Release(const SYSTEMTIME& utc, const char* prefix = "") {
    OpenForWriting();
    datora::IdentityRecord record = {};
    // Six bytes take the terminator of the tag along.
    memcpy(record.tag, "V10.0", 6);
    int32_t versions = 1;
    memcpy(&record.versionCount, &versions, 4);
    memcpy(&record.latestRelease, &utc, sizeof utc);
    strcpy(record.articlePrefix, prefix);
    ASSERT_GE(DataBaseSegmensWrite(kMaterialUnit, 0, 1, datora::kIdentitySegment, &record, sizeof record), 0);
    CloseStore();
  }
  // The editor on the store as the manufacturer scope opens it (the unit stays the module's).
  void RunOnOpenStore(const std::vector<standin::ui::ControlAction>& actions, const std::function<void()>& then = nullptr) {
    // OpenMaterialEditor is called directly here, without OpenStoreByScope, so the open unit, the
    // current unit and the edit permission are all set by hand first.
    OpenForWriting();
    common::MasterData().currentUnit = kMaterialUnit;
    ond->edit_permission = 1;
    standin::ui::AnswerNextDialog("EgyebAnyagBox", IDOK, actions);
    if (then) then();
    datora::OpenMaterialEditor(mainWindow);
    CloseStore();
  }
};

TEST_F(ReleasedStoreTest, ElementsCreatedBeforeTheReleaseAreNotDeleted) {
  SYSTEMTIME later = {2024, 3, 0, 1, 11, 0, 0, 0};
  Release(later);
  // No box answer is queued because no question may come. The material is tried first and then the
  // group, which fixes the order of the two messages below.
  RunOnOpenStore({ClickOn(1318), ClickOn(1306)});
  const std::vector<std::string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 2u) << "two refusals, no question";
  for (const std::string& box : boxes) {
    EXPECT_NE(box.find("Az elemet nem lehet t\xf6r\xf6lni!"), std::string::npos) << box;
    // BoxTexts() puts the message number before the text, so the bound is a little above the 511
    // characters of the text itself.
    EXPECT_LE(box.size(), 4u + 511u);
  }
  // The literal is split after \xe9 because a hex escape takes in all hex digits that follow, and
  // "ba" would be read as part of it.
  EXPECT_EQ(boxes[0].rfind("#0 Egy\xe9""banyag= 'M1' !\n", 0), 0u) << boxes[0];
  EXPECT_EQ(boxes[1].rfind("#0 Csoport= 'G' !\n", 0), 0u) << boxes[1];
  OpenForReading();
  EXPECT_TRUE(Exists(3, 1));
  EXPECT_TRUE(Exists(1, 1));
}

TEST_F(ReleasedStoreTest, TimesAreComparedInUtc) {
  // Local time two hours ahead: the element was made at 12:00 local, 10:00 UTC; the release is 11:00 UTC.
  ZarvoClockSetLocalOffset(120);
  // Set against 12:00 local time, a release at 11:00 would look older than the element and the
  // deletion would go through; in UTC the element's 10:00 comes first, so it is refused.
  Release({2024, 3, 0, 1, 11, 0, 0, 0});
  RunOnOpenStore({ClickOn(1318)});
  // Put back before the ASSERT below, which would leave the test at once with the offset still
  // set.
  ZarvoClockSetLocalOffset(0);
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_NE(BoxTexts()[0].find("nem lehet t\xf6r\xf6lni"), std::string::npos);
}

TEST_F(ReleasedStoreTest, ElementsMadeAfterTheReleaseAreDeleted) {
  // Released at 9:00, an hour before the elements were made, so the usual question comes instead
  // of the refusal.
  Release({2024, 3, 0, 1, 9, 0, 0, 0});
  RunOnOpenStore({ClickOn(1318)}, [] { standin::ui::AnswerNextBox(IDYES); });
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0].rfind("#107 ", 0), 0u);
  OpenForReading();
  EXPECT_FALSE(Exists(3, 1));
}

TEST_F(ReleasedStoreTest, TheRefusalIsCutAt511Characters) {
  const SYSTEMTIME t = {2024, 3, 0, 1, 10, 0, 0, 0};
  // The name alone is longer than the limit, so the cut must hold whatever text follows it.
  const std::string text = datora::ReleaseRefusalText(std::string(600, 'x'), t, t, t);
  EXPECT_EQ(text.size(), 511u);
}

TEST_F(ReleasedStoreTest, GeneratedCodesCarryTheDatabasePrefix) {
  Release({2024, 3, 0, 1, 9, 0, 0, 0}, "ABC");
  OpenForReading();
  char code[15];
  datora::MakeGeneratedArticleCode(code, "M", 7, kReadUnit);
  // The stored prefix takes the place of the "M" passed in, and the number is padded to five
  // digits.
  EXPECT_STREQ(code, "X-ABC-00007");
  // The same store stays open with its prefix; only the scope changes, so the different code below
  // is due to the scope alone.
  datora::SetScope(0, false);
  datora::MakeGeneratedArticleCode(code, "M", 7, kReadUnit);
  EXPECT_STREQ(code, "X-M-00007") << "the prefix counts only in scope 3";
}

}  // namespace
}  // namespace datoratest
