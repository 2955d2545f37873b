// The strip function template dialogs played whole: the pattern dialog's codes, its Delete and
// Insert over the selected places, Cancel putting the table back, the greying of its menu; the
// template list in store mode (the extra row, a duplicate refused) and in choose mode (the
// selected places take the template), and the definition dialog's button that opens them.
#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "common/project/plan_data_segments.h"
#include "frame/frame_fixture.h"
#include "libs/places/place_dialogs.h"
#include "libs/places/place_template_file.h"
#include "libs/places/strip_function_templates.h"
#include "libs/places/strip_template_dialogs.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Control ids of the two list views: the places in TerminalPatternBox and the templates in
// TerminalStandardBox. Rows of both count from 0.
constexpr int kPlaceList = 10201, kTemplateList = 1651;

// Gives each test three places and a project file with two templates. A test queues its answers
// with AnswerNextDialog first and then calls the function that opens the dialog; the scripted
// steps run while that call is still busy, so results are collected in local variables and checked
// after it returns.
class StripTemplateDialogs : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    standin::ui::ClearEvents();
    // Both the file written below and the checks that read it back need this path, so an empty one
    // stops the test here.
    ASSERT_FALSE(StripTemplateFilePath(true).empty());
    // Places A, B and C: A's texts are template B's, B has none, C has a set of its own.
    common::PlanDataState& p = common::PlanData();
    const char* first[] = {"Tap", "", "Motor"};
    for (int i = 0; i < 3; ++i) {
      FillNewPlace(p.places[i], 1, i + 1, "Nincs elnevezve...");
      p.places[i].designation[0] = static_cast<char>('A' + i);
      // The list elements are distinct, 100 to 102, so that no two places share one.
      p.places[i].list_element = 100 + i;
      strcpy(p.places[i].rail_descriptions[0], first[i]);
    }
    strcpy(p.places[0].rail_descriptions[61], "Vegso");
    p.placeCount = 3;
    // This position counts from 1, whereas the indexes into places and the list rows count from 0:
    // 1 means place A, at index 0.
    p.currentPlacePosition = 1;
    // The index is built from the table, so the places and their count must be complete before
    // this call.
    BuildSzerhelyIndex();
    // The project's templates: A "Vezerles", B the first place's set.
    memset(&stored, 0, sizeof stored);
    stored.count = 2;
    strcpy(stored.texts[0][0], "Vezerles");
    strcpy(stored.texts[1][0], "Tap");
    strcpy(stored.texts[1][61], "Vegso");
    ASSERT_TRUE(WriteStripFunctionTemplateFile(StripTemplateFilePath(true).c_str(), stored));
  }
  // The template tables are released while the frame fixture still stands, before its own
  // TearDown.
  void TearDown() override {
    FreeStripFunctionTemplateTables();
    FrameFixture::TearDown();
  }
  // Reads a control's text. The buffer starts zeroed, so a control that does not exist gives an
  // empty string, and a longer text is cut at 127 characters.
  static std::string Text(HWND dialog, int id) {
    char text[128] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  // Reads the shared plan table itself, so after a dialog has closed it shows what OK kept or
  // Cancel put back. The place counts from 0.
  static std::string Function(int place, int slot = 0) {
    return common::PlanData().places[place].rail_descriptions[slot];
  }
  // Rows of the pattern dialog's place list selected besides the current one.
  static void AlsoSelect(HWND dialog, std::vector<int> rows) {
    // The mask names only LVIS_SELECTED, so the other state bits of the row, such as the focus,
    // stay as they are and the selection grows instead of being replaced.
    for (int row : rows) {
      LVITEMA item{};
      item.stateMask = LVIS_SELECTED;
      item.state = LVIS_SELECTED;
      SendDlgItemMessageA(dialog, kPlaceList, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                          reinterpret_cast<LPARAM>(&item));
    }
  }
  // Sends the dialog the notification a list view would send for a key, so no keyboard focus is
  // needed. SendMessage returns only after the dialog has handled it, so the next line of a script
  // can read the effect.
  static void PressKey(HWND dialog, int control, WORD key) {
    NMLVKEYDOWN k{};
    k.hdr.hwndFrom = GetDlgItem(dialog, control);
    k.hdr.idFrom = static_cast<UINT_PTR>(control);
    k.hdr.code = LVN_KEYDOWN;
    k.wVKey = key;
    k.flags = key == VK_DELETE ? 0x153 : 0x152;
    SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(control), reinterpret_cast<LPARAM>(&k));
  }
  // The templates as SetUp wrote them. A test that needs another starting file changes this table
  // and writes it again before it opens the dialog.
  StripFunctionTemplates stored;
};

// Place A is current and C is selected as well, so Delete clears both sets. OK is enabled from
// that moment on, and the code of C changes to the one for no texts while the dialog is still
// open.
TEST_F(StripTemplateDialogs, TheCodesShowAndCancelPutsBackTheTextsThatDeleteCleared) {
  std::string code, other;
  BOOL okBefore = TRUE, okAfter = FALSE;
  AnswerNextDialog("TerminalPatternBox", IDCANCEL, {RunCode([&](HWND d) {
                     code = Text(d, 13107);
                     okBefore = IsWindowEnabled(GetDlgItem(d, IDOK));
                     AlsoSelect(d, {2});
                     PressKey(d, kPlaceList, VK_DELETE);
                     okAfter = IsWindowEnabled(GetDlgItem(d, IDOK));
                   }),
                                                    PickRow(kPlaceList, 2), RunCode([&](HWND d) {
                     other = Text(d, 13107);
                   })});
  // 0 tells the caller that nothing was changed, although the texts had been cleared for a while.
  // The script also made row 2 current, and position 1 is back all the same.
  EXPECT_EQ(EditStripFunctions(MainWindow()), 0);
  EXPECT_EQ(code, "Sablon: B") << "the first place's texts are the second template";
  EXPECT_FALSE(okBefore) << "nothing changed yet";
  EXPECT_TRUE(okAfter);
  EXPECT_EQ(other, " -") << "C was cleared: no texts";
  EXPECT_EQ(Function(0), "Tap") << "Cancel puts the table back";
  EXPECT_EQ(Function(2), "Motor");
  EXPECT_EQ(common::PlanData().currentPlacePosition, 1) << "the current place is kept";
}

// Insert takes the set of the current place A to the selected place B, both slots included. Moving
// to row 1 afterwards shows B with the code of the same template as A.
TEST_F(StripTemplateDialogs, InsertCopiesTheCurrentSetToTheSelectedPlacesAndOkReportsTheChange) {
  std::string code;
  AnswerNextDialog("TerminalPatternBox", IDOK, {RunCode([&](HWND d) {
                     AlsoSelect(d, {1});
                     PressKey(d, kPlaceList, VK_INSERT);
                   }),
                                                PickRow(kPlaceList, 1), RunCode([&](HWND d) { code = Text(d, 13107); })});
  // 1 reports a change the caller has to store, in contrast to the 0 after Cancel.
  EXPECT_EQ(EditStripFunctions(MainWindow()), 1);
  EXPECT_EQ(Function(1), "Tap");
  EXPECT_EQ(Function(1, 61), "Vegso");
  EXPECT_EQ(Function(2), "Motor") << "an unselected place keeps its texts";
  EXPECT_EQ(code, "Sablon: B");
  EXPECT_EQ(common::PlanData().currentPlacePosition, 1) << "the definition dialog's place comes back";
}

// The menu is built while the dialog is open because its items depend on the current row and the
// selection. Command 1515 is the copy and 1513 the clearing.
TEST_F(StripTemplateDialogs, TheMenuGreysWhatWouldChangeNothing) {
  struct Case {
    int current;               // table position made current
    std::vector<int> others;   // further selected rows
    bool copy, clear;
    const char* why;
  };
  const Case cases[] = {
      {0, {}, false, true, "no other place selected: nothing to copy to"},
      {0, {1}, true, true, "A's set can go to B"},
      {1, {}, false, false, "B has no texts: nothing to copy or clear"},
  };
  // Every case opens the dialog anew and leaves it by Cancel, so the places are the same at the
  // start of each.
  for (const Case& c : cases) {
    UINT copy = 0, clear = 0;
    // PickRow makes the row current before the further rows are added to the selection; the other
    // way round the pick could undo them.
    AnswerNextDialog("TerminalPatternBox", IDCANCEL, {PickRow(kPlaceList, c.current), RunCode([&](HWND d) {
                       AlsoSelect(d, c.others);
                       HMENU menu = BuildStripPatternMenu(d);
                       copy = GetMenuState(menu, 1515, MF_BYCOMMAND);
                       clear = GetMenuState(menu, 1513, MF_BYCOMMAND);
                       DestroyMenu(menu);
                     })});
    EditStripFunctions(MainWindow());
    EXPECT_EQ((copy & MF_GRAYED) == 0, c.copy) << c.why;
    EXPECT_EQ((clear & MF_GRAYED) == 0, c.clear) << c.why;
  }
}

// Two dialogs are scripted at once. The click on 32101 in the first opens the second, so the
// answer for TerminalStandardBox has to be waiting before the first dialog starts.
TEST_F(StripTemplateDialogs, StoreModeAppendsANewSetByTheExtraRowAndRefusesItTwice) {
  // C's set is new: the extra row is listed after the templates, and picking it appends the set.
  // Insert then beeps and selects the template that holds the set. OK stores the templates in the
  // project's file.
  int rows = 0, selected = -1, beeps = 0;
  BOOL storeEnabled = FALSE;
  // Place C, at index 2, has the only set that is neither empty nor a template, which is what
  // enables the store button.
  common::PlanData().currentPlacePosition = 3;
  AnswerNextDialog("TerminalPatternBox", IDOK, {RunCode([&](HWND d) { storeEnabled = IsWindowEnabled(GetDlgItem(d, 32101)); }),
                                                ClickOn(32101)});
  AnswerNextDialog("TerminalStandardBox", IDOK, {RunCode([&](HWND d) {
                     // Counted before the pick, because picking the extra row turns it into a real
                     // template.
                     rows = static_cast<int>(SendDlgItemMessageA(d, kTemplateList, LVM_GETITEMCOUNT, 0, 0));
                   }),
                                                 PickRow(kTemplateList, 2), RunCode([&](HWND d) {
                     // Only the beeps during this key press count, so the number logged before it
                     // is subtracted.
                     const int before = CountLogged("MessageBeep");
                     PressKey(d, kTemplateList, VK_INSERT);
                     beeps = CountLogged("MessageBeep") - before;
                     // The search starts at -1, in front of row 0, so the first selected row is
                     // found even if it is row 0.
                     selected = static_cast<int>(SendDlgItemMessageA(d, kTemplateList, LVM_GETNEXTITEM,
                                                                     static_cast<WPARAM>(-1), LVNI_SELECTED));
                   })});
  EditStripFunctions(MainWindow());
  EXPECT_TRUE(storeEnabled) << "C's set is new";
  EXPECT_EQ(rows, 3) << "two templates and the extra row";
  EXPECT_EQ(beeps, 1) << "the set is a template now";
  EXPECT_EQ(selected, 2);
  // Read back from the file and not from the dialog's table, so the check covers the storing as
  // well.
  StripFunctionTemplates file{};
  ReadStripFunctionTemplateFile(StripTemplateFilePath(true).c_str(), file);
  EXPECT_EQ(file.count, 3);
  EXPECT_STREQ(file.texts[2][0], "Motor");
}

// The current place A carries "Tap" and "Vegso", the same set as template B, so button 32101 is
// disabled from the start. Cancel leaves places and file alone.
TEST_F(StripTemplateDialogs, AStoredSetOffersNoStoring) {
  BOOL storeEnabled = TRUE;
  AnswerNextDialog("TerminalPatternBox", IDCANCEL,
                   {RunCode([&](HWND d) { storeEnabled = IsWindowEnabled(GetDlgItem(d, 32101)); })});
  EditStripFunctions(MainWindow());
  EXPECT_FALSE(storeEnabled) << "A's set is template B already";
}

// The click on 32102 opens the list for choosing. Row 1 is current and row 2 also selected, so OK
// on template row 0 gives "Vezerles" to B and C, replacing the "Motor" of C.
TEST_F(StripTemplateDialogs, ChooseModeGivesTheSelectedPlacesTheTemplate) {
  AnswerNextDialog("TerminalPatternBox", IDOK, {PickRow(kPlaceList, 1), RunCode([](HWND d) { AlsoSelect(d, {2}); }),
                                                ClickOn(32102)});
  AnswerNextDialog("TerminalStandardBox", IDOK, {PickRow(kTemplateList, 0)});
  EXPECT_EQ(EditStripFunctions(MainWindow()), 1);
  EXPECT_EQ(Function(1), "Vezerles");
  EXPECT_EQ(Function(2), "Vezerles");
  EXPECT_EQ(Function(2, 61), "");
  EXPECT_EQ(Function(0), "Tap") << "A was not selected";
  // B was the current row inside the dialog, yet the position from before the call is restored
  // even after OK.
  EXPECT_EQ(common::PlanData().currentPlacePosition, 1);
}

// Removing the only template would leave the list empty. In store mode the current place's set
// moves in instead, so the count stays 1.
TEST_F(StripTemplateDialogs, DeletingTheLastTemplateInStoreModeKeepsTheCurrentSetAsOne) {
  // The file is cut down to "Vezerles" alone; the second set stays in the table's memory but lies
  // behind the count.
  stored.count = 1;
  ASSERT_TRUE(WriteStripFunctionTemplateFile(StripTemplateFilePath(true).c_str(), stored));
  common::PlanData().currentPlacePosition = 3;
  // The pattern dialog ends with Cancel, but the template file still changes: it was stored by OK
  // in the inner dialog, and the outer Cancel puts back only the places.
  AnswerNextDialog("TerminalPatternBox", IDCANCEL, {ClickOn(32101)});
  AnswerNextDialog("TerminalStandardBox", IDOK, {PickRow(kTemplateList, 0), RunCode([](HWND d) {
                     PressKey(d, kTemplateList, VK_DELETE);
                   })});
  EditStripFunctions(MainWindow());
  StripFunctionTemplates file{};
  ReadStripFunctionTemplateFile(StripTemplateFilePath(true).c_str(), file);
  EXPECT_EQ(file.count, 1);
  EXPECT_STREQ(file.texts[0][0], "Motor") << "the current place's set took the deleted template's place";
}

// A drag is played as three messages to the dialog: the list's begin notification, a mouse move
// with the button held, and the release. The point of the release decides between moving and
// deleting.
TEST_F(StripTemplateDialogs, ADraggedTemplateMovesToItsRowOrGoesWhenDroppedOutside) {
  // The current row dragged and let go at a point of the list's client area (or far outside).
  const auto drag = [](HWND d, bool ontoFirstRow) {
    HWND list = GetDlgItem(d, kTemplateList);
    NMLISTVIEW begin{};
    begin.hdr.hwndFrom = list;
    begin.hdr.idFrom = kTemplateList;
    begin.hdr.code = LVN_BEGINDRAG;
    SendMessageA(d, WM_NOTIFY, kTemplateList, reinterpret_cast<LPARAM>(&begin));
    // Far beyond the list, so this point counts as outside unless row 0 is asked for below.
    POINT p = {2000, 2000};
    if (ontoFirstRow) {
      RECT row{};
      // LVM_GETITEMRECT reads the wanted part of the row from the left member before it fills the
      // rectangle, so it must be set before the call.
      row.left = LVIR_BOUNDS;
      SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
      p = {row.left + 10, (row.top + row.bottom) / 2};
    }
    // The point is relative to the list so far, but the mouse messages go to the dialog and carry
    // its client coordinates.
    MapWindowPoints(list, d, &p, 1);
    SendMessageA(d, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageA(d, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  };
  // Choose mode: template B dragged onto row 0 comes first; OK stores the new order.
  AnswerNextDialog("TerminalPatternBox", IDCANCEL, {ClickOn(32102)});
  // Row 1 goes to row 0, turning "Vezerles", "Tap" into "Tap", "Vezerles". The outer dialog is
  // cancelled, and the new order is stored nevertheless.
  AnswerNextDialog("TerminalStandardBox", IDOK, {PickRow(kTemplateList, 1), RunCode([&](HWND d) { drag(d, true); })});
  EditStripFunctions(MainWindow());
  StripFunctionTemplates file{};
  ReadStripFunctionTemplateFile(StripTemplateFilePath(true).c_str(), file);
  ASSERT_EQ(file.count, 2);
  EXPECT_STREQ(file.texts[0][0], "Tap");
  EXPECT_STREQ(file.texts[1][0], "Vezerles");

  // Dropped outside, the template goes.
  AnswerNextDialog("TerminalPatternBox", IDCANCEL, {ClickOn(32102)});
  // This run starts from the order just stored, so row 0 is "Tap", and dropping it outside leaves
  // "Vezerles" alone.
  AnswerNextDialog("TerminalStandardBox", IDOK, {PickRow(kTemplateList, 0), RunCode([&](HWND d) { drag(d, false); })});
  EditStripFunctions(MainWindow());
  ReadStripFunctionTemplateFile(StripTemplateFilePath(true).c_str(), file);
  ASSERT_EQ(file.count, 1);
  EXPECT_STREQ(file.texts[0][0], "Vezerles");
}

// Three levels are covered: the definition dialog opens the pattern dialog, whose OK changes the
// dialog's working copy, and the outer OK brings the change into the plan table and the field's
// files.
TEST_F(StripTemplateDialogs, TheDefinitionDialogOpensThePatternAndStoresItsChange) {
  bool pictured = false;
  AnswerNextDialog("SzerhelyMegadBox", IDOK, {RunCode([&](HWND d) {
                                                // BM_GETIMAGE returns the handle of the button's
                                                // bitmap, or 0 when it has none.
                                                pictured = SendDlgItemMessageA(d, 32120, BM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
                                              }),
                                              ClickOn(32120)});
  AnswerNextDialog("TerminalPatternBox", IDOK, {RunCode([](HWND d) {
                     AlsoSelect(d, {1});
                     PressKey(d, kPlaceList, VK_INSERT);
                   })});
  RunMountingPlaceDialog(MainWindow());
  EXPECT_TRUE(pictured) << "the button that opens a further dialog shows the submenu picture";
  EXPECT_EQ(Function(1), "Tap") << "the table took the dialog's working copy";
  // The places are loaded again, so the checks below see what was stored and not what was left in
  // memory.
  LoadSzerhelyRecords();
  ASSERT_EQ(common::PlanData().placeCount, 3);
  EXPECT_EQ(Function(1), "Tap") << "the changed texts reached the field store";
  EXPECT_EQ(Function(0), "Tap") << "opening the dialog leaves the current slot's texts";
}

// Each listed column is narrowed to 10, the command is sent, and the width is read again. No
// default is 10, so a column that was not reset would fail the check.
TEST_F(StripTemplateDialogs, TheSystemMenuItemPutsTheListsBackToTheirDefaultWidths) {
  struct Column {
    // The starting value -1 of after matches no width, so a dialog script that never ran is
    // noticed too.
    int control, column, width, after;
  };
  std::vector<Column> pattern = {{kPlaceList, 2, 120, -1}, {kPlaceList, 6, 80, -1}, {10207, 3, 150, -1}};
  std::vector<Column> standard = {{kTemplateList, 0, 80, -1}, {kTemplateList, 1, 420, -1}};
  // The script runs later, inside EditStripFunctions, and writes its results through the
  // reference. The vector passed in must therefore live until that call returns, and a temporary
  // would not do.
  auto narrowAndRestore = [](std::vector<Column>& columns) {
    return RunCode([&columns](HWND d) {
      for (const Column& c : columns) ListView_SetColumnWidth(GetDlgItem(d, c.control), c.column, 10);
      SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
      for (Column& c : columns) c.after = ListView_GetColumnWidth(GetDlgItem(d, c.control), c.column);
    });
  };
  AnswerNextDialog("TerminalPatternBox", IDCANCEL, {narrowAndRestore(pattern), ClickOn(32102)});
  AnswerNextDialog("TerminalStandardBox", IDCANCEL, {narrowAndRestore(standard)});
  EditStripFunctions(MainWindow());
  for (const std::vector<Column>* list : {&pattern, &standard})
    for (const Column& c : *list) EXPECT_EQ(c.after, c.width) << "list " << c.control << " column " << c.column;
}

}  // namespace
}  // namespace schemoratest
