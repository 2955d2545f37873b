// The in-place editors of a core row: the drop-down (a double click in its button column) with
// the colour names of "CoreColor.ini" sorted, and the text edit of the name (a double click in the
// label or name column); the choice or text taken into the row, Down walking on to the next row with
// the same editor opened there again, Escape leaving a row as it was. A selected row shows the
// drop-down's raised button.
#include <gtest/gtest.h>

#include <functional>

#include <windows.h>

#include <commctrl.h>

#include <standin/display_list.h>

#include "cable_fixture.h"
#include "in_place_steps.h"

namespace datoratest {
namespace {

using namespace cabletest;

// Drives the two in-place editors of the core list 32101 and checks what they leave in the row,
// the dialog and the stored record. An open editor runs its own message loop inside the double
// click that opened it, so the steps for it are queued before that click is sent. Dialog answers
// are likewise queued before OpenStoreByScope, which plays the whole script. Values seen along the
// way are kept in locals and compared after it returns, together with the record read back from
// the store.
HWND DropDownCombo() { return InPlaceEditor("ListControlComboWnd"); }
HWND NameEdit() { return InPlaceEditor("ListControlTextWnd"); }
bool EditorOpen() { return DropDownCombo() || NameEdit(); }
// A step inside the drop-down's (or the name edit's) own loop.
void InDropDown(std::function<void()> step) { InPlaceStep(std::move(step)); }

void PressInDropDown(int key) {
  // The key is captured by value because the step runs after this function has returned.
  InDropDown([key] {
    HWND combo = DropDownCombo();
    // The combo's first child is its edit field, which takes the key; a combo without one gets the
    // key itself.
    HWND edit = combo ? GetWindow(combo, GW_CHILD) : NameEdit();
    // Posted rather than sent, so that the key passes through the editor's message loop as a typed
    // one would.
    PostMessageA(edit ? edit : combo, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
  });
}

// A double click at x (list client coordinates) in the first row: its first click selects the row.
void DoubleClickFirstRow(HWND dialog, int x) {
  HWND list = GetDlgItem(dialog, 32101);
  RECT row = {};
  // LVM_GETITEMRECT reads the wanted part of the item from the left field, so it is set before the
  // call and overwritten by the answer.
  row.left = LVIR_BOUNDS;
  SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
  const LPARAM at = MAKELPARAM(x, row.top + 2);
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(list, WM_LBUTTONUP, 0, at);
  SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
}
int ColumnWidth(HWND dialog, int column) {
  return static_cast<int>(SendDlgItemMessageA(dialog, 32101, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

class CoreColourDropDownTest : public CableEditorTest {
 public:
  void SetUp() override {
    CableEditorTest::SetUp();
    // EditorOpen accepts either editor, so the same queue of steps serves the drop-down and the
    // text edit.
    StartInPlaceSteps(EditorOpen);
  }
  void TearDown() override {
    // The steps are stopped while the fixture's windows and stores are still up.
    StopInPlaceSteps();
    CableEditorTest::TearDown();
  }
};

TEST_F(CoreColourDropDownTest, AChoiceFillsTheRowAndDownOpensTheNextOne) {
  // The names are written out of order, so the expected "barna", "piros" can come from sorting
  // alone.
  root->WriteFile("ZarvoWin32/UserSettings/CoreColor.ini", "[CoreColor]\r\nModul0=piros\r\nModul1=barna\r\n");
  BuildType({"3x1"});
  std::vector<std::string> shown;
  int rowOfSecond = -1;
  bool okAfter = false;
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {ClickOn(32101)});
  standin::ui::AnswerNextDialog(
      "CableCoreColorBox", IDOK,
      {RunCode([&](HWND dialog) {
         InDropDown([&] {
           HWND combo = DropDownCombo();
           for (LRESULT i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i) {
             char text[32] = {0};
             SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
             shown.push_back(text);
           }
           // Index 1 in the sorted list is "piros". CB_SETCURSEL sends no CBN_SELCHANGE, so the
           // test relies on the Down that follows to take the choice into the row.
           SendMessageA(combo, CB_SETCURSEL, 1, 0);
         });
         PressInDropDown(VK_DOWN);
         // Rows count from 0, so 1 stands for row 2.
         InDropDown([&] { rowOfSecond = datora::CoreColours().current; });
         PressInDropDown(VK_ESCAPE);
         HWND list = GetDlgItem(dialog, 32101);
         RECT row = {};
         row.left = LVIR_BOUNDS;
         SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
         // The button column of row 1, behind the label and name columns.
         const int buttonLeft = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0) +
                                                 SendMessageA(list, LVM_GETCOLUMNWIDTH, 1, 0));
         // This double click opens the drop-down and returns when the editing is over; the four
         // steps queued above run in between. With columns of 40 and 100 the point would be x =
         // 145.
         SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(buttonLeft + 5, row.top + 2));
       }),
       RunCode([&](HWND dialog) { okAfter = Enabled(dialog, IDOK); })});
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"barna", "piros"})) << "the colour list, sorted";
  EXPECT_EQ(rowOfSecond, 1) << "Down moved to row 2 and opened its drop-down";
  EXPECT_TRUE(okAfter);
  OpenForReading();
  const CableTypeRecord r = StoredRecord(1);
  EXPECT_STREQ(r.cores[0][0], "piros");
  EXPECT_EQ(r.cores[1][0][0], 0) << "Escape left row 2 as it was";
  EXPECT_TRUE(standin::ui::Failures().empty());
}

TEST_F(CoreColourDropDownTest, ADoubleClickOnALabelOrNameEditsTheRowInPlaceAndDownWalksOn) {
  BuildType({"3x1"});
  int editWidth = 0, nameWidth = 0, rowAfterDown = -1;
  std::string mirrored, shownAgain;
  bool okAfter = false;
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {ClickOn(32101)});
  standin::ui::AnswerNextDialog(
      "CableCoreColorBox", IDOK,
      {RunCode([&](HWND dialog) {
         nameWidth = ColumnWidth(dialog, 1);
         InDropDown([&, dialog] {
           RECT r = {};
           // The edit's parent window is measured, which the test expects to be 2 pixels wider
           // than the name column.
           GetWindowRect(GetParent(NameEdit()), &r);
           editWidth = r.right - r.left;
           // Setting the text of a single-line edit notifies its parent as typing does, so control
           // 32102 can be read straight afterwards.
           SetWindowTextA(NameEdit(), "fekete");
           char text[32] = {0};
           GetDlgItemTextA(dialog, 32102, text, sizeof text);
           mirrored = text;
         });
         PressInDropDown(VK_DOWN);
         InDropDown([&] {
           rowAfterDown = datora::CoreColours().current;
           // These are 19 characters for a name of at most 15: the stored text ends after "too"
           // and its space, with "long" cut off.
           SetWindowTextA(NameEdit(), "a name far too long");
         });
         PressInDropDown(VK_DOWN);
         // Down has taken row 2 and opened row 3; this text is given up by the Escape that
         // follows.
         InDropDown([] { SetWindowTextA(NameEdit(), "zold"); });
         PressInDropDown(VK_ESCAPE);
         // Runs the six steps queued above, which carry the edit from row 1 through to the Escape
         // in row 3.
         DoubleClickFirstRow(dialog, 5);  // the label column
       }),
       RunCode([&](HWND dialog) {
         okAfter = Enabled(dialog, IDOK);
         // A second editing of row 1: it first reads the name the earlier round left, then
         // replaces it.
         InDropDown([&] {
           char text[32] = {0};
           GetWindowTextA(NameEdit(), text, sizeof text);
           shownAgain = text;
           SetWindowTextA(NameEdit(), "weiss");
         });
         // Up on the first row takes the text and opens nothing more.
         PressInDropDown(VK_UP);
         // Five pixels past the label column lies in the name column, which opens the same edit as
         // the label did.
         DoubleClickFirstRow(dialog, ColumnWidth(dialog, 0) + 5);  // the name column
       })});
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
  EXPECT_EQ(editWidth, nameWidth + 2) << "the edit stands over the name column";
  EXPECT_EQ(mirrored, "fekete") << "the name combo shows what is typed";
  EXPECT_EQ(rowAfterDown, 1) << "Down moved to row 2 and opened the edit there";
  EXPECT_TRUE(okAfter);
  EXPECT_EQ(shownAgain, "fekete") << "the edit opens on the row's name";
  // Up had no row above to move to, so no edit may remain open.
  EXPECT_EQ(NameEdit(), nullptr);
  OpenForReading();
  const CableTypeRecord r = StoredRecord(1);
  EXPECT_STREQ(r.cores[0][0], "weiss");
  EXPECT_STREQ(r.cores[1][0], "a name far too ") << "at most 15 characters";
  EXPECT_EQ(r.cores[2][0][0], 0) << "Escape left row 3 as it was";
  CloseReading();
  EXPECT_TRUE(standin::ui::Failures().empty());
}

TEST_F(CoreColourDropDownTest, OnlyTheSelectedRowShowsTheRaisedDropDownButton) {
  BuildType({"2x1"});
  struct Seen {
    bool face = false, frameControl = false;
  };
  Seen selected, plain;
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {ClickOn(32101)});
  standin::ui::AnswerNextDialog(
      "CableCoreColorBox", IDCANCEL, {RunCode([&](HWND dialog) {
        HWND list = GetDlgItem(dialog, 32101);
        const int buttonLeft = ColumnWidth(dialog, 0) + ColumnWidth(dialog, 1);
        for (Seen* seen : {&selected, &plain}) {
          // Cleared for each pass, so that the selected row's drawing is not counted for the plain
          // one.
          standin::gdi::ClearPaintings();
          HDC dc = GetDC(list);
          DRAWITEMSTRUCT item = {};
          item.CtlType = ODT_LISTVIEW;
          item.CtlID = 32101;
          item.itemID = 0;
          item.itemData = 0;
          // The two passes differ in this state alone; the row, its data and its rectangle are the
          // same.
          item.itemState = seen == &selected ? ODS_SELECTED : 0;
          item.hwndItem = list;
          item.hDC = dc;
          item.rcItem = {0, 0, buttonLeft + ColumnWidth(dialog, 2), 16};
          // An owner-drawn control asks its parent to draw, so the message goes to the dialog
          // while the drawing lands on the list's device context.
          SendMessageA(dialog, WM_DRAWITEM, 32101, reinterpret_cast<LPARAM>(&item));
          ReleaseDC(list, dc);
          for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(list).ops) {
            // A grey fill counts if it starts at or right of the button column; one that starts
            // further left, such as a background for the whole row, does not.
            if (op.call == standin::gdi::Call::FillRect && op.brush.color == RGB(192, 192, 192) &&
                op.rect.left >= buttonLeft)
              seen->face = true;
            if (op.call == standin::gdi::Call::DrawFrameControl) seen->frameControl = true;
          }
        }
      })});
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
  EXPECT_TRUE(selected.face) << "the raised face in the button column";
  EXPECT_FALSE(selected.frameControl);
  EXPECT_FALSE(plain.face);
  EXPECT_TRUE(standin::ui::Failures().empty());
}

}  // namespace
}  // namespace datoratest
