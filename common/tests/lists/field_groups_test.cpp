// Field groups: group and field order, walks over a selection, field marks, the rows of field and
// group lists and their drawing, the field-groups dialog and the field selection dialog.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <standin/call_log.h>
#include <tabulon.h>

#include "common/lists/field_groups.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "lists_fixture.h"

namespace {

using namespace common::fieldgroups;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::TypeText;

// The walk callbacks receive an index and nothing else, so the order of their calls is collected
// in this static list; SetUp empties it.
std::vector<int>& Visits() {
  static std::vector<int> visits;
  return visits;
}
int RecordVisit(int index) {
  Visits().push_back(index);
  return 0;
}
// Adds 1000 so that group headers can be told from field indexes in one list: slot 1 is recorded
// as 1001.
int RecordGroup(int slot) {
  Visits().push_back(1000 + slot);
  return 0;
}
// A result other than 0 asks the walk to stop, here from the second visit on.
int StopAtSecond(int index) {
  Visits().push_back(index);
  return Visits().size() >= 2 ? 1 : 0;
}

std::vector<std::string>& Chosen() {
  static std::vector<std::string> chosen;
  return chosen;
}
// Keeps the row data handed to the dialog's caller, as text.
void OnChosen(HWND, LPARAM data) { Chosen().push_back(std::to_string(static_cast<long>(data))); }

class FieldGroupsTest : public liststest::ListsFixture {
 protected:
  // Starts from zeroed stores, so no field or group exists until a test makes one with Field or
  // Group.
  void SetUp() override {
    ListsFixture::SetUp();
    Visits().clear();
    Chosen().clear();
    memset(&common::Stores().fieldTable, 0, sizeof common::Stores().fieldTable);
    memset(&common::Stores().descriptions, 0, sizeof common::Stores().descriptions);
    for (int i = 0; i < kFields; ++i) {
      // Indexes count from 0 and identifiers from 1: index 0 is ME001. The common plans get ME000
      // at their own index.
      snprintf(common::Stores().fieldTable.field_ids[i], 17, "ME%03d", i == kCommonPlans ? 0 : i + 1);
      common::Stores().fieldTable.field_numbers[i] = i + 1;
    }
    Groups() = FieldGroupState();
    Selection() = FieldSelection();
    settings.field_sign = '=';
    settings.field_group_sign = '#';
    settings.selected_field_group = 0;
    // The walks check this flag and stop when it is 0.
    ond->OperationRunFlag = 1;
  }

  void TearDown() override {
    CloseFieldGroupDialog();
    ListsFixture::TearDown();
  }

  // Type 0 means no such field; types 1 and 2 are listed, but only type 2 is walked and marked.
  // The group counts from 1, with 0 for none, and the order number is kept in the entry's low
  // word.
  static void Field(int index, int type, int group = 0, int order = 0, const char* name = "") {
    common::Stores().descriptions.field_state[index] = static_cast<uint8_t>(type);
    common::Stores().fieldTable.entries[index].group = static_cast<int16_t>(group);
    common::Stores().fieldTable.entries[index].low = static_cast<uint16_t>(order);
    snprintf(common::Stores().descriptions.names[index], 37, "%s", name);
  }
  // Takes a slot, which counts from 0, while Field takes a group number, which is slot + 1: fields
  // of Group(0, ...) are made with group 1. Order 0 leaves the slot unused.
  static void Group(int slot, int order, const char* sign = "", const char* name = "") {
    FieldGroupSlot* s = GroupSlot(slot);
    s->order = static_cast<int16_t>(order);
    snprintf(s->sign, sizeof s->sign, "%s", sign);
    snprintf(s->name, sizeof s->name, "%s", name);
  }
  static int Order(int index) { return static_cast<int16_t>(common::Stores().fieldTable.entries[index].low); }

  // Returns the data value of each row from top to bottom, which tells what kind of row it is
  // without drawing it.
  static std::vector<LPARAM> Rows(HWND list) {
    std::vector<LPARAM> rows;
    for (int row = 0; row < ListView_GetItemCount(list); ++row) rows.push_back(liststest_ItemData(list, row));
    return rows;
  }
  static LPARAM liststest_ItemData(HWND list, int row) {
    LVITEMA item;
    memset(&item, 0, sizeof item);
    item.mask = LVIF_PARAM;
    item.iItem = row;
    ListView_GetItem(list, &item);
    return item.lParam;
  }
};

TEST_F(FieldGroupsTest, FieldTableOffsetsOfTheGroupData) {
  const uint8_t* table = reinterpret_cast<const uint8_t*>(&common::Stores().fieldTable);
  // These offsets pin the stored layout: 64 slots of 83 bytes run from 6895 to 12207, followed by
  // the remembered fields at 2 bytes each, so number 65 (kNoGroup) lies at 12207 + 128 = 12335.
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(GroupSlot(0)) - table, 6895);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(GroupSlot(63)) + sizeof(FieldGroupSlot) - table, 12207);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(RememberedField(1)) - table, 12207);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(RememberedField(kNoGroup)) - table, 12335);
  // Group 0 means that nothing is selected and has no remembered field; callers must expect null
  // here and for a slot past 63.
  EXPECT_EQ(RememberedField(0), nullptr);
  EXPECT_EQ(GroupSlot(64), nullptr);
}

TEST_F(FieldGroupsTest, GroupOrderListsSlotsByNumberAndMakesNumbersUnique) {
  struct Case {
    std::vector<int> orders;  // order number of slots 0, 1, ...
    std::vector<int> shown;   // slots by display position
    std::vector<int> after;   // order numbers afterwards
    const char* why;
  };
  // Second case traced: slots 0 and 1 both hold 2. Slot 1 keeps the number and slot 0 goes behind
  // slot 2, so the display order is 1, 2, 0 and the numbers become 3, 1, 2.
  const Case cases[] = {
      {{3, 1, 2, 0}, {1, 2, 0}, {3, 1, 2, 0}, "listed by number; order 0 is no group"},
      {{2, 2, 5}, {1, 2, 0}, {3, 1, 2}, "a later slot keeps a repeated number, the earlier goes last"},
      {{1, 4, 9}, {0, 1, 2}, {1, 2, 3}, "holes close up"},
      {{-1, 70, 1}, {2}, {-1, 70, 1}, "numbers outside 1..64 are not groups"},
  };
  for (const Case& c : cases) {
    // Clears the slots that the previous case filled, since a leftover order number would add a
    // group.
    for (int slot = 0; slot < kGroupSlots; ++slot) Group(slot, 0);
    for (size_t slot = 0; slot < c.orders.size(); ++slot) Group(static_cast<int>(slot), c.orders[slot]);
    RebuildFieldGroupOrder();
    std::vector<int> shown;
    // Display positions count from 1, so groupAt[0] is not part of the list.
    for (int p = 1; p <= Groups().groupCount; ++p) shown.push_back(Groups().groupAt[p]);
    EXPECT_EQ(shown, c.shown) << c.why;
    std::vector<int> after;
    for (size_t slot = 0; slot < c.orders.size(); ++slot) after.push_back(GroupSlot(static_cast<int>(slot))->order);
    EXPECT_EQ(after, c.after) << c.why;
  }
}

TEST_F(FieldGroupsTest, FieldOrderInsideAGroupIsRenumberedByIndexAmongEqualNumbers) {
  struct Case {
    std::vector<int> orders;  // of fields 0, 1, 2 (all in group 1)
    std::vector<int> after;
    std::vector<int> walk;    // field indexes by position
    const char* why;
  };
  // First case traced: 0 counts as 255, so the order is field 1 (7), field 2 (7), field 0 (255),
  // and the new numbers are 3, 1, 2 by index. 300 likewise becomes 255 and goes last.
  const Case cases[] = {
      {{0, 7, 7}, {3, 1, 2}, {1, 2, 0}, "0 counts as 255; equal numbers by index"},
      {{1, 2, 3}, {1, 2, 3}, {0, 1, 2}, "already 1 to n: unchanged"},
      {{1, 1, 2}, {1, 2, 3}, {0, 1, 2}, "a repeated number moves the later field up"},
      {{300, 2, 1}, {3, 2, 1}, {2, 1, 0}, "256 or more counts as 255"},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) Field(i, 2, 1, c.orders[static_cast<size_t>(i)]);
    Field(3, 2, 2, 1);  // another group's field stays out
    // Besides counting, the call writes the new order numbers into the field table and fills
    // fieldOrder from position 1.
    EXPECT_EQ(BuildFieldGroupOrder(1), 3) << c.why;
    EXPECT_EQ((std::vector<int>{Order(0), Order(1), Order(2)}), c.after) << c.why;
    std::vector<int> walk(Groups().fieldOrder + 1, Groups().fieldOrder + 4);
    EXPECT_EQ(walk, c.walk) << c.why;
  }
}

TEST_F(FieldGroupsTest, WalksFollowTheSelectionAndStopOnTheRunFlag) {
  // Slot 1 ("A") stands before slot 0 ("B"), so a walk in slot order would give a different result
  // from one in display order.
  Group(0, 2, "B");
  Group(1, 1, "A");
  Field(0, 2, 1, 1);
  Field(1, 2, 2, 1);
  Field(2, 1, 2, 2);  // type 1: listed, never walked
  Field(3, 2, 0);
  Field(kCommonPlans, 2, 0);

  ForEachSelectedField(RecordVisit, 0);
  // Field 1 is in group 2, which is shown first, then comes field 0 of group 1. Among the fields
  // without a group the common plans come before field 3.
  EXPECT_EQ(Visits(), (std::vector<int>{1, 0, kCommonPlans, 3})) << "groups in display order, then no group";

  Visits().clear();
  ForEachFieldGroup(RecordGroup, RecordVisit, 1, 0);
  // 1064 is slot 64, the header of the fields without a group, one past the real slots 0 to 63.
  EXPECT_EQ(Visits(), (std::vector<int>{1001, 1, 1000, 0, 1064, 3})) << "headers, common plans skipped";

  Visits().clear();
  settings.selected_field_group = kNoGroup;
  ForEachSelectedField(RecordVisit, 1);
  // The last argument 1 leaves out the common plans, which belong to no group either.
  EXPECT_EQ(Visits(), std::vector<int>{3});

  Visits().clear();
  settings.selected_field_group = 2;
  ForEachSelectedField(RecordVisit, 0);
  // Field 2 is in this group as well but has type 1, so just field 1 is visited.
  EXPECT_EQ(Visits(), std::vector<int>{1});
  EXPECT_EQ(IsFieldGroupEmpty(2, 0), 0);

  Visits().clear();
  settings.selected_field_group = 0;
  EXPECT_EQ(ForEachSelectedField(StopAtSecond, 0), 1) << "a callback stops the walk";
  EXPECT_EQ(Visits().size(), 2u);

  Visits().clear();
  ond->OperationRunFlag = 0;
  EXPECT_EQ(ForEachSelectedField(RecordVisit, 0), 1) << "a cancelled run stops the walk";
  // The flag is checked before the first callback, so nothing is visited at all.
  EXPECT_TRUE(Visits().empty());
}

TEST_F(FieldGroupsTest, CurrentFieldOfAGroupIsRememberedWhileItBelongsToIt) {
  Group(0, 1);
  Field(4, 2, 1, 2);
  Field(6, 2, 1, 1);
  Field(8, 2, 0);
  EXPECT_EQ(GetCurrentFieldOfGroup(33), 33) << "no group selected: the default";
  settings.selected_field_group = 1;
  *RememberedField(1) = 5;
  // Remembered fields are field numbers counting from 1: 5 is the field at index 4, which is in
  // group 1.
  EXPECT_EQ(GetCurrentFieldOfGroup(33), 5);
  *RememberedField(1) = 9;  // field 9 is not in group 1
  // The first field goes by order number and not by index: index 6 has order 1 and index 4 order
  // 2, so the result is 7. It is also stored as the group's remembered field.
  EXPECT_EQ(GetCurrentFieldOfGroup(33), 7) << "the group's first field";
  EXPECT_EQ(*RememberedField(1), 7);
  settings.selected_field_group = kNoGroup;
  // Nothing is remembered for the fields without a group, so the first of them is taken, index 8.
  EXPECT_EQ(GetCurrentFieldOfGroup(33), 9);
  settings.selected_field_group = 2;  // an empty group
  // An empty group gives 0, not the default 33, so callers must handle 0 as no field.
  EXPECT_EQ(GetCurrentFieldOfGroup(33), 0);
}

TEST_F(FieldGroupsTest, MarkCommandsActOnTheSelectionAndKeepTheMarksState) {
  Group(0, 1);
  Field(0, 2, 1, 1);
  Field(1, 2, 0);
  Field(2, 1, 1, 2);  // not a type 2 field: never marked
  FieldGroupState& g = Groups();

  // 2061 marks, 2064 toggles and 2065 clears. marksState says how much is marked: 0 none, 1 some,
  // 2 all.
  FieldMarkCommand(nullptr, 2061);
  EXPECT_EQ((std::vector<int>{g.marks[0], g.marks[1], g.marks[2]}), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(g.marksState, 2) << "all marked with no group selected";
  EXPECT_EQ(CountMarkedFieldsInGroup(0), 2);

  FieldMarkCommand(nullptr, 2064);
  EXPECT_EQ(g.marksState, 0) << "a toggle from 2 gives 0";
  EXPECT_EQ(CountMarkedFieldsInGroup(0), 0);

  settings.selected_field_group = 1;
  g.marks[1] = 1;
  FieldMarkCommand(nullptr, 2061);
  EXPECT_EQ((std::vector<int>{g.marks[0], g.marks[1]}), (std::vector<int>{1, 0})) << "outside the group: unmarked";
  // State 0 although field 0 is marked: the value 2 belongs to a mark command with no group
  // selected.
  EXPECT_EQ(g.marksState, 0);

  // The row is given as a field index, and it need not belong to the selected group: field 1 has
  // none.
  SetCurrentMarkRow(nullptr, 1);
  ToggleCurrentFieldMark();
  EXPECT_EQ(g.marks[1], 1);
  EXPECT_EQ(g.marksState, 1);
  SetCurrentMarkRow(nullptr, 2);
  ToggleCurrentFieldMark();  // a type 1 field: a beep, nothing marked
  EXPECT_EQ(g.marks[2], 0);

  FieldMarkCommand(nullptr, 2065);
  EXPECT_EQ(CountMarkedFieldsInGroup(0), 0);
  EXPECT_EQ(g.marksState, 0);

  settings.selected_field_group = 0;
  g.marks[0] = g.marks[1] = 1;
  // A mark can outlive its field; the check must remove it before judging whether everything is
  // marked.
  g.marks[7] = 1;  // a field that does not exist
  CheckAllFieldsMarked();
  EXPECT_EQ(g.marks[7], 0);
  EXPECT_EQ(g.marksState, 2);
}

TEST_F(FieldGroupsTest, FieldListRowsFollowTheGroupsAndTheSelection) {
  MakeListDialog();
  ListControlDesc desc = Descriptor("FieldList", 5);
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  Group(3, 1, "G1", "First");
  Group(5, 2, "G2");
  Field(0, 2, 6, 1);
  Field(1, 2, 4, 2);
  Field(2, 2, 4, 1);
  Field(3, 1, 0);
  Field(9, 0, 0);  // no such field
  Field(kCommonPlans, 2, 0);

  // The third argument shows the common plans. The last is the current field as a number counting
  // from 1, with 0 for none.
  FillFieldGroupList(list, &desc, 1, 2);
  // Headers carry 255 + slot, above the field indexes, so slot 3 is 258. Within its group, field 2
  // (order 1) stands before field 1 (order 2), and field 9 is missing because its type is 0.
  EXPECT_EQ(Rows(list), (std::vector<LPARAM>{255 + 3, 2, 1, 255 + 5, 0, kNoGroupHeader, kCommonPlans, 3}));
  EXPECT_EQ(desc.current_item, 2) << "the row of field 2 (index 1)";

  settings.selected_field_group = kNoGroup;
  FillFieldGroupList(list, &desc, 0, 0);
  EXPECT_EQ(Rows(list), (std::vector<LPARAM>{3})) << "only fields without a group, common plans hidden";

  settings.selected_field_group = 4;
  FillFieldGroupList(list, &desc, 1, 0);
  // A single selected group is listed without its header.
  EXPECT_EQ(Rows(list), (std::vector<LPARAM>{2, 1}));

  for (int slot : {3, 5}) Group(slot, 0);
  settings.selected_field_group = 0;
  FillFieldGroupList(list, &desc, 1, 0);
  // The fields still hold group numbers 6 and 4, but with no group left they are listed by index,
  // after the common plans.
  EXPECT_EQ(Rows(list), (std::vector<LPARAM>{kCommonPlans, 0, 1, 2, 3})) << "without groups: all fields";
}

TEST_F(FieldGroupsTest, FieldRowsAreDrawnWithTheirStateColoursAndTexts) {
  MakeListDialog();
  ListControlDesc desc = Descriptor("FieldList", 6);
  // Has to come before the columns are created, since InitListControlColumns receives them in the
  // descriptor.
  for (int i = 0; i < 6; ++i) desc.saved_widths[i] = 100;
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  Group(0, 1, "S1", "Name one");
  Field(0, 2, 1, 1, "Bay");
  Field(1, 1, 1, 2);
  int32_t marks[kFields] = {};
  marks[0] = 1;
  struct Case {
    LPARAM data;
    UINT state;
    int marksFlag;
    COLORREF background, text;
    std::vector<std::string> texts;
    const char* why;
  };
  const std::string bad = "Hib\xe1s mez\xf5 azonos\xedt\xf3!!!";
  // The row data chooses the drawing: 0 and up a field index, 255 the header of slot 0, a negative
  // value a damaged field. The mark colour needs both the mark and marksFlag 1, and selection is
  // drawn in its own colours.
  const Case cases[] = {
      {0, 0, 0, GetSysColor(COLOR_WINDOW), RGB(0, 0, 0), {"1.", "=ME001", "Bay", "Tervezett"}, "type 2 field"},
      {0, 0, 1, RGB(12, 88, 60), RGB(255, 255, 255), {"1.", "=ME001", "Bay", "Tervezett"}, "marked field"},
      {1, 0, 0, RGB(255, 220, 220), RGB(64, 0, 0), {"2.", "=ME002", "Megjelen\xedtett"}, "type 1 field"},
      {0, ODS_SELECTED, 0, RGB(0, 0, 127), RGB(255, 255, 255), {"1.", "=ME001", "Bay", "Tervezett"}, "selected"},
      {255, 0, 0, RGB(164, 198, 198), RGB(0, 0, 0), {"#S1", "Name one"}, "group header"},
      {-3, 0, 0, RGB(127, 0, 0), RGB(255, 0, 0), {bad}, "damaged field"},
  };
  for (const Case& c : cases) {
    // The painting is collected per window, so without this the first fill found would be that of
    // an earlier case.
    standin::gdi::ClearPaintings();
    {
      HDC dc = GetDC(list);
      DRAWITEMSTRUCT item = liststest::RowItem(list, dc, 0, c.data, c.state, 700);
      DrawFieldListItem(&item, &desc, 0, c.marksFlag, marks, nullptr);
      ReleaseDC(list, dc);
    }
    standin::gdi::DisplayList painting = standin::gdi::WindowPainting(list);
    const standin::gdi::DrawOp* fill = liststest::FirstOf(painting, standin::gdi::Call::FillRect);
    ASSERT_TRUE(fill) << c.why;
    EXPECT_EQ(fill->brush.color, c.background) << c.why;
    // Empty columns draw empty strings; they are dropped so that the expected lists hold visible
    // texts only.
    std::vector<std::string> texts;
    for (const std::string& t : standin::gdi::Texts(painting))
      if (!t.empty()) texts.push_back(t);
    EXPECT_EQ(texts, c.texts) << c.why;
    std::vector<COLORREF> colours = liststest::TextColours(painting);
    ASSERT_FALSE(colours.empty()) << c.why;
    EXPECT_EQ(colours.back(), c.text) << c.why;
  }
}

TEST_F(FieldGroupsTest, GroupDialogWithoutGroupsShowsOneRedRow) {
  MakeListDialog();
  ListControlDesc desc = Descriptor("FieldGroups", 3);
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  FillFieldGroupDialogList(list, &desc);
  // With no groups defined the list holds one row, data 0, which is drawn as the message below.
  ASSERT_EQ(Rows(list), std::vector<LPARAM>{0});
  standin::gdi::ClearPaintings();
  {
    HDC dc = GetDC(list);
    DRAWITEMSTRUCT item = liststest::RowItem(list, dc, 0, 0, 0, 1200);
    DrawFieldGroupItem(&item, &desc, nullptr);
    ReleaseDC(list, dc);
  }
  standin::gdi::DisplayList painting = standin::gdi::WindowPainting(list);
  // The literal is split after \xf5 because the c that follows is a hex digit and would be read as
  // part of the escape.
  EXPECT_EQ(standin::gdi::Texts(painting),
            std::vector<std::string>{"Nincsenek mez\xf5" "csoportok megadva a l\xe9tes\xedtm\xe9nyben!!!"});
  EXPECT_EQ(liststest::TextColours(painting).back(), RGB(255, 0, 0));

  // With groups: the all row, the groups in display order, the no-group row; the selected one
  // current.
  Group(2, 2, "B");
  Group(7, 1, "A");
  Field(0, 2, 0);
  settings.selected_field_group = 3;
  FillFieldGroupDialogList(list, &desc);
  // Group rows carry their display position, not the slot: slot 7 has order 1 and is row 1, slot 2
  // is row 2. The ends are 0 for all fields and kNoGroup.
  EXPECT_EQ(Rows(list), (std::vector<LPARAM>{0, 1, 2, kNoGroup}));
  EXPECT_EQ(desc.current_item, 2) << "slot 2 (group 3) stands at display position 2";
}

TEST_F(FieldGroupsTest, ChoosingAGroupRowStoresTheGroupAndTellsTheCaller) {
  Group(4, 1, "A");
  Field(0, 2, 0);
  ShowFieldGroupDialog(mainWindow, OnChosen);
  HWND groups = FieldGroupDialogWindow();
  ASSERT_NE(groups, nullptr);
  // Any value other than 1 would do here; it lets the test see that choosing a group sets the
  // marker to 1.
  settings.change_marker = 255;
  ASSERT_TRUE(standin::ui::Play(groups, {PickRow(2025, 2)}));
  EXPECT_EQ(settings.selected_field_group, kNoGroup);
  EXPECT_EQ(settings.change_marker, 1);
  ASSERT_TRUE(standin::ui::Play(groups, {PickRow(2025, 1)}));
  EXPECT_EQ(settings.selected_field_group, 5) << "slot 4 is group 5";
  // The caller is told the row data, not the group: 65 is kNoGroup, and 1 is the display position
  // of group 5. The group itself has to be read from the settings.
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"65", "1"}));

  // 255 and above are header rows in the field lists and no choice of a group.
  OnFieldGroupChosen(groups, 255);  // a header row: a beep, nothing changes
  EXPECT_EQ(settings.selected_field_group, 5);
  EXPECT_EQ(Chosen().size(), 2u);

  // Shown again while open: refilled, not a second dialog.
  Group(6, 2, "B");
  ShowFieldGroupDialog(mainWindow, OnChosen);
  EXPECT_EQ(FieldGroupDialogWindow(), groups);
  EXPECT_EQ(Rows(GetDlgItem(groups, 2025)), (std::vector<LPARAM>{0, 1, 2, kNoGroup}));
  CloseFieldGroupDialog();
  EXPECT_EQ(FieldGroupDialogWindow(), nullptr);
}

// ---- Field selection ----

class FieldSelectionTest : public FieldGroupsTest {
 protected:
  void SetUp() override {
    FieldGroupsTest::SetUp();
    // A project on disk is needed because the dialog stores the numbers there and StoredNumber
    // reads them back.
    MakeProject("ProjectData for the tests", 0);
    ond->project_writable = 1;
    Field(0, 2, 0, 0, "First");
    Field(1, 2, 0, 0, "Second");
    Field(2, 1, 0, 0, "Third");
    settings.current_field = 2;
  }

  // Reads the field table from the project and not from memory; -1 means that the segment could
  // not be read, which the cancel test takes as nothing written.
  int StoredNumber(int index) {
    ProjectFieldTable stored;
    memset(&stored, 0, sizeof stored);
    int length = 0;
    if (DataBaseSegmensRead(0, 1, 1, 3, &stored, sizeof stored, &length) != 0) return -1;
    return stored.field_numbers[index];
  }
};

TEST_F(FieldSelectionTest, OkReturnsThePickedFieldAndStoresRenumberedFields) {
  // The answer must be queued before the call, since SelectFieldDialog does not return until the
  // dialog has closed.
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDOK, {PickRow(2025, 2), TypeText(15050, "42")});
  // Row 2 is index 2, and the result counts from 1, hence 3. The typed number 42 belongs to the
  // picked field.
  EXPECT_EQ(SelectFieldDialog(mainWindow, 0, 1, 0), 3);
  EXPECT_EQ(common::Stores().fieldTable.field_numbers[2], 42);
  EXPECT_EQ(StoredNumber(2), 42);
  EXPECT_EQ(common::Stores().fieldTable.field_numbers[1], 2) << "other fields keep their numbers";
}

TEST_F(FieldSelectionTest, CancelReturnsMinusOneAndKeepsTheNumbersAfterEdits) {
  settings.selected_field_group = 0;
  // No field is passed in, so the dialog starts on settings.current_field, 2, and 77 goes to index
  // 1. Moving to another row takes the edit over, and Cancel still has to undo it.
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDCANCEL, {TypeText(15050, "77"), PickRow(2025, 0)});
  EXPECT_EQ(SelectFieldDialog(mainWindow, 0, 1, 0), -1);
  EXPECT_EQ(common::Stores().fieldTable.field_numbers[1], 2);
  EXPECT_EQ(StoredNumber(1), -1) << "nothing written";
}

TEST_F(FieldSelectionTest, SpinButtonsStopAtTheLimitsAndABadNumberKeepsTheDialogOpen) {
  struct Case {
    int start;
    int button;
    int expected;
    const char* why;
  };
  // Numbers run from 1 to 8975. 1849 counts up and 1850 down; at a limit the button changes
  // nothing and does not wrap round.
  const Case cases[] = {
      {8975, 1849, 8975, "up does nothing at 8975"},
      {1, 1850, 1, "down does nothing at 1"},
      {7, 1849, 8, "up adds one"},
      {7, 1850, 6, "down takes one"},
  };
  for (const Case& c : cases) {
    common::Stores().fieldTable.field_numbers[1] = c.start;
    // The button's command as one press sends it (a held button repeats it on the dialog's timer).
    const int button = c.button;
    standin::ui::AnswerNextDialog("MezoKijelolBox", IDOK, {standin::ui::RunCode([button](HWND d) {
                                    SendMessageA(d, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                                  })});
    EXPECT_EQ(SelectFieldDialog(mainWindow, 0, 1, 2), 2) << c.why;
    EXPECT_EQ(common::Stores().fieldTable.field_numbers[1], c.expected) << c.why;
  }

  // A number outside 1..8975: message 195 and the dialog stays until Cancel.
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDCANCEL,
                                {TypeText(15050, "9000"), ClickOn(IDOK), standin::ui::RunCode([](HWND d) {
                                   char text[16] = {0};
                                   GetDlgItemTextA(d, 15050, text, sizeof text);
                                   // The 6 was left by the last case of the loop above (7 - 1), so
                                   // this check depends on the order of the cases.
                                   EXPECT_STREQ(text, "6") << "the previous number comes back";
                                 })});
  EXPECT_EQ(SelectFieldDialog(mainWindow, 0, 1, 2), -1);
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  // One box in the whole test also shows that the spin buttons stop at their limits without a
  // message.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 195);
}

// F1 opens the field selection's help topic 248, unless the module turned the help off.
TEST_F(FieldSelectionTest, F1OpensTopic248UnlessTheModuleHasNoHelpThere) {
  for (bool help : {true, false}) {
    SCOPED_TRACE(help);
    SetFieldSelectionHelp(help);
    standin::ClearCallLog();
    standin::ui::AnswerNextDialog("MezoKijelolBox", IDCANCEL,
                                  {standin::ui::RunCode([](HWND d) { SendMessageA(d, WM_HELP, 0, 0); })});
    EXPECT_EQ(SelectFieldDialog(mainWindow, 0, 1, 2), -1);
    int shown = 0;
    for (const std::string& call : standin::CallLog())
      if (call.rfind("HtmlHelp ", 0) == 0) {
        ++shown;
        // "HH_HELP_CONTEXT 248" is 19 characters long, so the end of the logged call is compared
        // and the help file's path before it does not matter.
        EXPECT_EQ(call.substr(call.size() - 19), "HH_HELP_CONTEXT 248") << call;
      }
    EXPECT_EQ(shown, help ? 1 : 0);
  }
  // The switch is kept outside the dialog and would otherwise stay off for the tests that follow.
  SetFieldSelectionHelp(true);
}

TEST_F(FieldSelectionTest, DoubleClickingARowOutsideTheNumberColumnChoosesIt) {
  standin::ui::AnswerNextDialog("MezoKijelolBox", 0, {PickRow(2025, 0), standin::ui::RunCode([](HWND d) {
                                  // The cursor position decides which column was hit. A point off
                                  // the list is not in the number column, where a double-click
                                  // does not choose the row.
                                  SetCursorPos(-500, -500);
                                  NMHDR nm;
                                  memset(&nm, 0, sizeof nm);
                                  nm.hwndFrom = GetDlgItem(d, 2025);
                                  nm.idFrom = 2025;
                                  nm.code = NM_DBLCLK;
                                  SendMessageA(d, WM_NOTIFY, 2025, reinterpret_cast<LPARAM>(&nm));
                                })});
  EXPECT_EQ(SelectFieldDialog(mainWindow, 0, 1, 2), 1);
}

TEST_F(FieldGroupsTest, TheGroupDialogDocksLeftOfTheWindowAndTakesTheControlsHeight) {
  ShowFieldGroupDialog(mainWindow, nullptr);
  HWND groups = FieldGroupDialogWindow();
  ASSERT_NE(groups, nullptr);
  MakeListDialog();
  // At x = 400 there is room on the left, so the group dialog moves and the window stays where it
  // is.
  SetWindowPos(dialog, nullptr, 400, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT list, own, window;
  GetWindowRect(GetDlgItem(dialog, 2025), &list);
  GetWindowRect(groups, &own);
  PlaceFieldGroupDialog(dialog, 2025, groups);
  RECT placed;
  GetWindowRect(groups, &placed);
  GetWindowRect(dialog, &window);
  EXPECT_EQ(placed.right, window.left);
  EXPECT_EQ(placed.top, list.top);
  EXPECT_EQ(placed.bottom - placed.top, list.bottom - list.top);
  // Only the height follows the list control; the width is the one measured before placing.
  EXPECT_EQ(placed.right - placed.left, own.right - own.left);

  // No room on the left: the window moves right.
  SetWindowPos(dialog, nullptr, 0, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  PlaceFieldGroupDialog(dialog, 2025, groups);
  GetWindowRect(dialog, &window);
  GetWindowRect(groups, &placed);
  // The window starts at 0 and is pushed right by the width of the group dialog, which then takes
  // the place from 0 up to the window's edge.
  EXPECT_EQ(window.left, own.right - own.left);
  EXPECT_EQ(placed.left, 0);
}

TEST_F(FieldSelectionTest, WithoutEditPermissionTheNumberCannotBeTyped) {
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDOK, {TypeText(15050, "5")});
  EXPECT_EQ(SelectFieldDialog(mainWindow, 0, 0, 1), 1);
  EXPECT_EQ(common::Stores().fieldTable.field_numbers[0], 1);
  // The typing step fails because the field refuses input, which is what this test wants; the
  // recorded failure is removed so that it does not count against the test.
  standin::ui::ClearFailures();
}

TEST_F(FieldSelectionTest, ModeOneListsOnlyTheFieldsOfTheMountingPlaces) {
  common::PlanDataState& plan = common::PlanData();
  std::vector<MountingPlaceRecord> places(2);
  memset(places.data(), 0, sizeof(MountingPlaceRecord) * 2);
  // Places name their field by number counting from 1, so 2 and 3 give the rows with index 1 and
  // 2, and field 0 is left out.
  places[0].field_number = 2;
  places[1].field_number = 3;
  plan.places = places.data();
  plan.placeCount = 2;
  std::vector<LPARAM> rows;
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDOK, {standin::ui::RunCode([&](HWND d) {
                                  rows = Rows(GetDlgItem(d, 2025));
                                })});
  EXPECT_EQ(SelectFieldDialog(mainWindow, 1, 1, 2), 2);
  // The global plan data points into the local vector, so the pointer and the count are cleared
  // before the vector is gone.
  plan.places = nullptr;
  plan.placeCount = 0;
  EXPECT_EQ(rows, (std::vector<LPARAM>{1, 2}));
}

TEST_F(FieldSelectionTest, TheSelectedGroupIsPutBackAfterTheDialog) {
  Group(0, 1, "A");
  Field(0, 2, 1, 1);
  settings.selected_field_group = 1;
  std::vector<LPARAM> rows;
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDOK, {standin::ui::RunCode([&](HWND d) {
                                  rows = Rows(GetDlgItem(d, 2025));
                                  // Changes the selection while the dialog is open, so that
                                  // putting back the caller's group 1 can be seen afterwards.
                                  settings.selected_field_group = kNoGroup;
                                })});
  EXPECT_EQ(SelectFieldDialog(mainWindow, 0, 1, 1), 1);
  EXPECT_EQ(rows, std::vector<LPARAM>{0}) << "only the selected group's fields";
  EXPECT_EQ(settings.selected_field_group, 1);
}

}  // namespace

namespace {

// A module library exports the dialog procedure; run by another library over its own template it
// works on the module's own (here empty) project data without failing.
TEST_F(FieldGroupsTest, ModuleLibrariesExportTheFieldSelectionProcedure) {
  // The library is loaded by its installed path, so the installation must be copied first.
  root->CopyInstallation();
  HMODULE module = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\TestModul.Dll");
  ASSERT_NE(module, nullptr);
  // The step through void* converts between unrelated function pointer types without a direct
  // cast.
  DLGPROC proc = reinterpret_cast<DLGPROC>(reinterpret_cast<void*>(GetProcAddress(module, "MezoKijelolDlg")));
  ASSERT_NE(proc, nullptr);
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDCANCEL);
  EXPECT_EQ(DialogBoxParamA(resources, "MezoKijelolBox", mainWindow, proc, 0), 0);
  // The procedure lies inside the module, so the module may be freed only after the dialog has
  // ended.
  FreeLibrary(module);
}

}  // namespace
