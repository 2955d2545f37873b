// The device material rows: the working table's rows and their texts, the row dialog's new,
// insert and modify with its checks, delete, move and drop, and the list's context menu.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "device_store_fixture.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_materials.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using schemora::MaterialRows;
using standin::ui::TypeText;

// Drives the material row functions on a table of twelve rows held in the shared MaterialRows()
// state. A test loads a table, sets the current row where it matters, calls one operation and
// compares the codes of all rows as one string, so a misplaced or left-over row shows up at once.
// Row dialogs are answered by a script that must be lined up before the call that opens them. The
// list buttons are checked on a plain owner window, after FillMaterialRowList has set them from
// the rows.
class DeviceMaterialsTest : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    MaterialRows() = schemora::MaterialRowsState();
    // A bare STATIC window is enough as owner, because the functions reach the buttons through
    // GetDlgItem, which works on the children of any window.
    owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument carries the control id, which is how GetDlgItem finds
    // these buttons later.
    for (int id : {1315, 1316, 1318, 1319})
      CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 10, 10, owner, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                      nullptr, nullptr);
  }
  void TearDown() override {
    // Destroying the owner takes its child buttons with it.
    DestroyWindow(owner);
    MaterialRows() = schemora::MaterialRowsState();
    DeviceStoreFixture::TearDown();
  }
  // A table of rows "C0", "C1", ... with quantities 1, 2, ...
  static DeviceMaterialTable Table(int rows) {
    // Zeroed first, so the rows from the given count on are empty, which is what ends the used
    // rows.
    DeviceMaterialTable t{};
    for (int i = 0; i < rows; ++i) {
      t.quantities[i] = i + 1;
      snprintf(t.codes[i], sizeof t.codes[i], "C%d", i);
      snprintf(t.names[i], sizeof t.names[i], "name %d", i);
    }
    return t;
  }
  // Joins the unused rows too, so they appear as trailing commas: two used rows of twelve give
  // "C0,C1" and ten more commas.
  static std::string Codes() {
    std::string out;
    const schemora::MaterialRowsState& s = MaterialRows();
    for (int i = 0; i < schemora::kMaterialRows; ++i) out += std::string(i ? "," : "") + s.table.codes[i];
    return out;
  }
  static std::string Text(int row, int column) {
    char text[256];
    schemora::MaterialRowText(row, column, text, sizeof text);
    return text;
  }
  bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(owner, id)) != FALSE; }
  // The row dialog answered with OK after the actions (the field store closed: codes are taken
  // as they are).
  int Edit(int mode, const std::vector<standin::ui::ControlAction>& actions, INT_PTR button = IDOK) {
    // Comes first because EditMaterialRow runs the dialog modally and returns when it is closed.
    standin::ui::AnswerNextDialog("KapcsoltMegadasBox", button, actions);
    const bool open = common::Stores().fieldOpen;
    common::Stores().fieldOpen = false;
    const int r = schemora::EditMaterialRow(owner, mode);
    // Puts back what the test had, so Edit has no lasting effect on the store switch.
    common::Stores().fieldOpen = open;
    return r;
  }
  HWND owner = nullptr;
};

// The zero quantity in row 3 ends the rows there: row 4 still has quantity 5, yet the count is 3.
TEST_F(DeviceMaterialsTest, RowsAreTheLeadingRowsWithAQuantityAndShowTheirTexts) {
  DeviceMaterialTable t = Table(5);
  t.quantities[3] = 0;
  t.numbers[0] = 17;
  // Gives row 0 the same quantity as row 1, so their texts differ in the mark alone: "2.00 *" for
  // the row with a number, "2.00  " for the one without.
  t.quantities[0] = 2;
  schemora::LoadMaterialRows(t);
  schemora::FillMaterialRowList(owner, 0);
  EXPECT_EQ(MaterialRows().count, 3);
  EXPECT_EQ(Text(0, 3), "2.00 *");
  EXPECT_EQ(Text(1, 3), "2.00  ");
  EXPECT_EQ(Text(0, 0), " ---");
  EXPECT_EQ(Text(1, 1), "C1");
  EXPECT_EQ(Text(2, 2), "name 2");
  EXPECT_TRUE(Enabled(1315));
  EXPECT_TRUE(Enabled(1318));
}

// Deleting row 2 of 3 leaves the current row at 1, the new last one. Deleting row 0 keeps the
// index, which then names the former C1. With twelve rows there is nothing behind the last one to
// move up, so it has to be cleared. The last remaining row leaves index 0 and not -1.
TEST_F(DeviceMaterialsTest, DeletingMovesTheRowsUpAndTheCurrentRowWithTheLast) {
  const struct {
    int rows, current;
    const char* codes;
    int nowCurrent, nowCount;
  } cases[] = {
      {3, 2, "C0,C1,,,,,,,,,,", 1, 2},
      {3, 0, "C1,C2,,,,,,,,,,", 0, 2},
      {12, 11, "C0,C1,C2,C3,C4,C5,C6,C7,C8,C9,C10,", 10, 11},
      {3, 3, "C0,C1,C2,,,,,,,,,", 3, 3},  // outside the rows: nothing
      {1, 0, ",,,,,,,,,,,", 0, 0},        // the last: the buttons below follow the empty table
  };
  for (const auto& c : cases) {
    schemora::LoadMaterialRows(Table(c.rows));
    MaterialRows().current = c.current;
    schemora::DeleteMaterialRow();
    // Refreshes the buttons from the shortened table, which the checks after the loop depend on.
    schemora::FillMaterialRowList(owner, MaterialRows().current);
    EXPECT_EQ(Codes(), c.codes);
    EXPECT_EQ(MaterialRows().current, c.nowCurrent) << c.codes;
    EXPECT_EQ(MaterialRows().count, c.nowCount) << c.codes;
    // The rows behind the used ones are all zero.
    const DeviceMaterialTable& t = MaterialRows().table;
    for (int i = MaterialRows().count; i < schemora::kMaterialRows; ++i)
      EXPECT_TRUE(t.quantities[i] == 0 && t.numbers[i] == 0 && t.names[i][0] == 0 && t.makers[i][0] == 0);
  }
  EXPECT_FALSE(Enabled(1318));
  EXPECT_FALSE(Enabled(1316));
}

// Inserting at current row 0 pushes the eleven rows down by one and fills the twelfth, after which
// the button 1315 is disabled.
TEST_F(DeviceMaterialsTest, NewAndInsertStoreTheDialogsRowAndFillTheTable) {
  schemora::LoadMaterialRows(Table(11));
  MaterialRows().current = 0;
  EXPECT_EQ(Edit(-2, {TypeText(1221, "NEW"), TypeText(1315, "plate"), TypeText(1907, "3")}), 0);
  EXPECT_EQ(Codes(), "NEW,C0,C1,C2,C3,C4,C5,C6,C7,C8,C9,C10");
  EXPECT_EQ(MaterialRows().count, 12);
  EXPECT_DOUBLE_EQ(MaterialRows().table.quantities[0], 3.0);
  EXPECT_STREQ(MaterialRows().table.names[0], "plate");
  schemora::FillMaterialRowList(owner, MaterialRows().current);
  EXPECT_FALSE(Enabled(1315));
  // A full table refuses both without a dialog.
  EXPECT_EQ(schemora::EditMaterialRow(owner, -1), 1);
  EXPECT_EQ(schemora::EditMaterialRow(owner, -2), 1);

  schemora::LoadMaterialRows(Table(2));
  // Append ignores the current row: the new row goes to index 2, behind the two used ones, and
  // becomes the current one.
  EXPECT_EQ(Edit(-1, {TypeText(1221, "LAST")}), 0);
  EXPECT_EQ(Codes(), "C0,C1,LAST,,,,,,,,,");
  EXPECT_EQ(MaterialRows().current, 2);
  EXPECT_DOUBLE_EQ(MaterialRows().table.quantities[2], 1.0) << "a new row starts with 1";
}

// Each case must return 1 and leave the one loaded row alone. The cancelled case has a valid code,
// so the button alone decides there.
TEST_F(DeviceMaterialsTest, RowsWithoutCodeOrQuantityAreNotStored) {
  const struct {
    std::vector<standin::ui::ControlAction> actions;
    INT_PTR button;
  } cases[] = {
      {{TypeText(1221, "X"), TypeText(1907, "0")}, IDOK},
      {{TypeText(1221, "X"), TypeText(1907, "-2")}, IDOK},
      {{}, IDOK},                       // the code stays "?"
      {{TypeText(1221, "")}, IDOK},
      {{TypeText(1221, "X")}, IDCANCEL},
  };
  for (const auto& c : cases) {
    schemora::LoadMaterialRows(Table(1));
    EXPECT_EQ(Edit(-1, c.actions, c.button), 1);
    EXPECT_EQ(MaterialRows().count, 1);
    // Counts from the table itself, so a row written without raising the stored count would be
    // noticed too.
    EXPECT_EQ(schemora::CountMaterialRows(MaterialRows().table), 1);
  }
}

TEST_F(DeviceMaterialsTest, AModifiedRowIsStoredWhenAnyOfItsFieldsChanged) {
  schemora::LoadMaterialRows(Table(2));
  // OK on an unchanged row returns 1 like a cancelled dialog, so a caller can tell that there is
  // nothing to save.
  EXPECT_EQ(Edit(1, {}), 1) << "nothing changed";
  // A maker picked alone (as the chooser does) is kept.
  EXPECT_EQ(Edit(1, {standin::ui::RunCode([](HWND) { strcpy(MaterialRows().buffer.maker.name, "Maker"); })}), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(MaterialRows().table.makers[1]), "Maker");
  // Edit(0) means row index 0 and not a special mode; its quantity goes from 1 to 5.
  EXPECT_EQ(Edit(0, {TypeText(1907, "5")}), 0);
  EXPECT_DOUBLE_EQ(MaterialRows().table.quantities[0], 5.0);
  // Outside the table: a beep.
  const int beeps = Beeps();
  // The row indexes run from 0 to 11, so 12 is the first one outside.
  EXPECT_EQ(schemora::EditMaterialRow(owner, 12), 1);
  EXPECT_EQ(Beeps(), beeps + 1);
}

// With the field store open the code is looked up, which Edit prevents; this test therefore
// scripts the dialog and calls EditMaterialRow itself. Answer 1 to the question ends without a
// stored row although the dialog was closed with OK.
TEST_F(DeviceMaterialsTest, AnUnknownCodeWithoutMakerAsksAndItsFirstAnswerStoresNothing) {
  schemora::LoadMaterialRows(Table(1));
  common::Stores().fieldOpen = true;
  hubrix_double::Reset();
  // Has to follow the Reset and precede the dialog, since the question comes up while OK is being
  // handled.
  hubrix_double::SetResult("StrovanBoxQuestion", 1);
  standin::ui::AnswerNextDialog("KapcsoltMegadasBox", IDOK, {TypeText(1221, "NOSUCH")});
  EXPECT_EQ(schemora::EditMaterialRow(owner, -1), 1);
  EXPECT_EQ(MaterialRows().count, 1);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers[2], 386);
  EXPECT_EQ(asked[0].texts[0], "NOSUCH");
  // Drops the prepared answer, so it does not reach questions of later tests.
  hubrix_double::Reset();
}

TEST_F(DeviceMaterialsTest, TheQuantityButtonsStepAndKeepTheLowerBound) {
  const struct {
    const char* typed;
    int button;
    const char* shown;
    int beeps;
  } cases[] = {
      {"1.00", 1909, "1.00", 1}, {"0.5", 1909, "1.00", 1}, {"3.5", 1909, "2.50", 0},
      {"0.2", 1908, "1.00", 0},  {"2", 1908, "3.00", 0},
  };
  for (const auto& c : cases) {
    schemora::LoadMaterialRows(Table(1));
    std::string shown;
    const int beeps = Beeps();
    // The field is read inside the script because it no longer exists once the dialog is closed.
    // SendMessageA returns after the click has been handled, so the text is already the new one.
    // Cancel keeps the step out of the table.
    Edit(0, {TypeText(1907, c.typed), standin::ui::RunCode([&](HWND d) {
                SendMessageA(d, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
                char text[32];
                GetDlgItemTextA(d, 1907, text, sizeof text);
                shown = text;
              })},
         IDCANCEL);
    EXPECT_EQ(shown, c.shown) << c.typed;
    EXPECT_EQ(Beeps() - beeps, c.beeps) << c.typed;
  }
}

// The target is the index the row has afterwards: 0 to 2 moves C1 and C2 up and puts C0 behind
// them, 3 to 1 moves C1 and C2 down. Index 4 is just below the four rows and changes nothing,
// while -1 deletes the current row.
TEST_F(DeviceMaterialsTest, MovesAndDropsReorderOrDeleteTheCurrentRow) {
  const struct {
    int current, target;
    const char* codes;
  } cases[] = {
      {0, 2, "C1,C2,C0,C3,,,,,,,,"},
      {3, 1, "C0,C3,C1,C2,,,,,,,,"},
      {1, 1, "C0,C1,C2,C3,,,,,,,,"},
      {1, 4, "C0,C1,C2,C3,,,,,,,,"},  // below the rows: a beep
      {2, -1, "C0,C1,C3,,,,,,,,,"},   // dropped outside every item
  };
  for (const auto& c : cases) {
    schemora::LoadMaterialRows(Table(4));
    MaterialRows().current = c.current;
    schemora::MaterialRowDropped(owner, c.target);
    EXPECT_EQ(Codes(), c.codes);
  }
}

TEST_F(DeviceMaterialsTest, TheListCallbacksPostTheirCommandsAndTheMenuCarriesTheKeyHints) {
  schemora::LoadMaterialRows(Table(3));
  schemora::MaterialListSelect(owner, 2);
  EXPECT_EQ(MaterialRows().current, 2);
  const int beeps = Beeps();
  // Three rows end at index 2, so 3 is refused with a beep and the selection stays.
  schemora::MaterialListSelect(owner, 3);
  EXPECT_EQ(MaterialRows().current, 2);
  EXPECT_EQ(Beeps(), beeps + 1);
  char captions[4][64];
  // The tab in a caption sets off the key hint, which a menu shows in a column of its own.
  schemora::MaterialMenuCaptions(captions);
  EXPECT_EQ(std::vector<std::string>(captions, captions + 4),
            std::vector<std::string>({"\xdaj....", "Besz\xfar\xe1s....\t /Insert", "M\xf3" "dos\xedt\xe1s....\t /Dupla...",
                                      "T\xf6rl\xe9s....\t /Delete"}));
  schemora::MaterialListDeleteKey(owner);
  schemora::MaterialListInsertKey(owner);
  schemora::MaterialListDoubleClick(owner);
  // The commands are posted and not sent, so they wait in the queue. They come out in the order of
  // the three calls: delete key 1318, insert key 1319, double click 1316.
  std::vector<WPARAM> posted;
  MSG m;
  while (PeekMessageA(&m, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE)) posted.push_back(m.wParam);
  EXPECT_EQ(posted, std::vector<WPARAM>({1318, 1319, 1316}));
}

}  // namespace
}  // namespace schemoratest
