// The rows of the cable edit list and their hover popup: the change marks of the core order and of
// a lost optical bit, the exchanged ends of a place scope, the popup that a field header row never
// opens and that the host's tooltip switches keep closed, the target switch without a unique
// target; the panels of the closing question and of the core order question, and the measure of
// an empty panel text.
#include <algorithm>

#include <standin/display_list.h>
#include <standin/user_internal.h>

#include "cable_edit_fixture.h"
#include "cables/cable_edit_list.h"
#include "cables/cable_panels.h"
#include "cables/core_order.h"
#include "../owner_drawn_row.h"

namespace schemoratest {
namespace {

using standin::gdi::Call;
using standin::gdi::DisplayList;
using standin::gdi::DrawOp;

constexpr COLORREF kRed = RGB(255, 0, 0);

// A text operation (the names, as the Windows headers make macros of the calls').
bool IsText(const DrawOp& op) {
  const std::string name = standin::gdi::CallName(op.call);
  return name == "DrawText" || name == "TextOut";
}

// The tests paint a single row off screen and read the recorded drawing operations back by column,
// so they depend on the column widths of the list descriptor and not on pixels.
class CableEditPaintTest : public CableEditDialogTest {
 protected:
  void TearDown() override {
    // The bits 0x40 and 0x80 are the two tooltip switches that the popup tests set on the host.
    // They are cleared while the fixture's host is still there, before the base class takes its
    // own setup down.
    host->host_flags &= ~0xC0;
    CableEditDialogTest::TearDown();
  }
  // The row painted into a bitmap as the list's item with the table row as its data.
  static DisplayList PaintRow(HWND dialog, int row, UINT state = 0) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = 1828;
    item.itemID = 0;
    item.itemState = state;
    item.hwndItem = GetDlgItem(dialog, 1828);
    item.rcItem = RECT{0, 0, 1600, 16};
    // The table row travels in itemData, while itemID stays 0 whatever row is painted; the drawing
    // must therefore take its row from the data and not from the list position.
    item.itemData = static_cast<ULONG_PTR>(row);
    return PaintOwnerDrawnRow(item, [](DRAWITEMSTRUCT* i) { DrawCableEditRow(i, CableListDescriptor()); });
  }
  // The cell of a column in the painted row.
  static RECT Cell(int column) {
    const ListControlDesc* d = CableListDescriptor();
    RECT r{0, 0, 0, 16};
    // The left edge is the sum of the widths before the column. With widths 40, 60 and 50, column
    // 2 would reach from 100 to 150.
    for (int c = 0; c < column; ++c) r.left += d->current_widths[c];
    r.right = r.left + d->current_widths[column];
    return r;
  }
  // The right edge is excluded, so a point on the border between two cells counts for the right
  // one alone.
  static bool Inside(const RECT& cell, int x) { return x >= cell.left && x < cell.right; }
  // What the row did in a column: a change fill, a tick, and its texts.
  struct CellLook {
    bool filled = false, ticked = false;
    std::vector<std::string> texts;
    std::vector<COLORREF> colours;
  };
  static CellLook Look(const DisplayList& list, int column) {
    const RECT cell = Cell(column);
    CellLook look;
    for (const DrawOp& op : list.ops) {
      // Both edges must match the cell exactly. A background or selection fill across the whole
      // row is thus not mistaken for a change fill.
      if (op.call == Call::FillRect && op.rect.left == cell.left && op.rect.right == cell.right) look.filled = true;
      if (op.call == Call::LineTo && !op.points.empty() && Inside(cell, op.points[0].x)) look.ticked = true;
      // Operations with an empty text are left out, so an empty list means that no text was drawn
      // in the cell. A colour has the same index as its text.
      if (IsText(op) && !op.points.empty() && Inside(cell, op.points[0].x) &&
          !op.text.empty()) {
        look.texts.push_back(op.text);
        look.colours.push_back(op.textColor);
      }
    }
    return look;
  }
  // The cursor at the middle of a list item, resting there, and the popup timer's chance to fire.
  static void RestOnItem(HWND dialog, int item) {
    HWND list = GetDlgItem(dialog, 1828);
    RECT r{};
    ListView_GetItemRect(list, item, &r, LVIR_BOUNDS);
    // The point is taken 20 pixels from the left edge rather than at half the row's width, which
    // could lie outside the visible list.
    POINT at{r.left + 20, (r.top + r.bottom) / 2};  // the columns reach past the list's width
    ClientToScreen(list, &at);
    standin::user::SetCursorPoint(at);
    // The cursor is already in place when the timer starts. The parameter is packed as for
    // WM_SETCURSOR, with the hit test in the low word and the mouse message in the high one.
    RestartListToolTipTimer(MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), dialog);
    // The loop ends as soon as the popup exists. Where none may open it goes through all 50
    // rounds, at least 100 ms of pumping, which gives a timer of 1 ms ample time to fire.
    for (int i = 0; i < 50 && !CableRowPopupWindow(); ++i) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      Sleep(2);
    }
  }
};

TEST_F(CableEditPaintTest, ACoreOrderChangeMarksOnlyItsColumnWithARedNote) {
  CellLook order, designation;
  uint32_t flags = 0;
  Play({Check([&](HWND dialog) {
    // Exchanging two entries of the core map changes the order of the cores but no field of the
    // record, so a single change bit may result.
    std::swap(Row(1).CoreMap[0], Row(1).CoreMap[1]);
    // The marks are painted from ModFlags, which the comparison fills in. Without this call the
    // row would still be drawn as unchanged.
    CompareCableEdits(dialog);
    flags = Row(1).ModFlags;
    const DisplayList list = PaintRow(dialog, 1);
    order = Look(list, 16);
    designation = Look(list, 2);
  })});
  // The whole word is compared, not just bit 11, so that an additional change would be noticed
  // here. Column 2 serves below as the unmarked counterpart.
  ASSERT_EQ(flags, 1u << 11);
  EXPECT_TRUE(order.filled);
  EXPECT_TRUE(order.ticked);
  ASSERT_EQ(order.texts, std::vector<std::string>{" * !!!"});
  EXPECT_EQ(order.colours[0], kRed);
  EXPECT_FALSE(designation.filled);
  EXPECT_FALSE(designation.ticked);
  EXPECT_EQ(designation.texts, std::vector<std::string>{"K-1"});
}

TEST_F(CableEditPaintTest, ALostOpticalBitLeavesTheOpticalColumnsEmptyAndMarked) {
  CellLook cells[3];
  Play({Check([&](HWND dialog) {
    // Bit 0 of the flags says that a cable is optical. Setting it in the stored image alone makes
    // the working cable look like one that has lost it: there is no optical data to show any more,
    // but columns 13 to 15 still have to carry the change.
    Row(1).StoredImage.record.flags |= 1;
    CompareCableEdits(dialog);
    const DisplayList list = PaintRow(dialog, 1);
    for (int c = 0; c < 3; ++c) cells[c] = Look(list, 13 + c);
  })});
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(cells[c].filled) << 13 + c;
    EXPECT_TRUE(cells[c].texts.empty()) << 13 + c;
  }
}

TEST_F(CableEditPaintTest, WithAPlaceScopeTheStartColumnShowsPlaceOneAndTheMarksFollow) {
  // Place 2 is made current before the dialog opens, and the click on 32105 then puts the list
  // into that scope. K-1 is shown from place 2, so the side at place 1 moves to the end column and
  // takes its change mark along.
  common::PlanData().currentPlaceNumber = 2;
  CellLook start, end;
  Play({ClickOn(32105), Check([&](HWND dialog) {
          // The flag is set to the opposite of the stored one, so there is a difference whichever
          // value the fixture has.
          Row(1).WorkImage.record.start_common = Row(1).StoredImage.record.start_common ? 0 : 1;  // K-1's start, at place 1
          CompareCableEdits(dialog);
          const DisplayList list = PaintRow(dialog, 1);
          start = Look(list, 3);
          end = Look(list, 4);
        })});
  // The text is indexed in the next line, so an empty cell must stop the test here.
  ASSERT_FALSE(start.texts.empty());
  EXPECT_NE(start.texts[0].find("P2"), std::string::npos) << start.texts[0];
  EXPECT_FALSE(start.filled) << "the changed side is shown as the end";
  EXPECT_TRUE(end.filled);
  ASSERT_FALSE(end.texts.empty());
  EXPECT_NE(end.texts[0].find("P1"), std::string::npos) << end.texts[0];
}

TEST_F(CableEditPaintTest, TheRowPopupOpensForACableRowOnlyAndOnlyWithTheHostsTooltipsOn) {
  host->tooltip_delay = 1;
  struct Case {
    int flags, item;
    bool opens;
    const char* why;
  };
  // Each switch alone is enough to open the popup. Item 0 fails for its row kind with a switch on,
  // and the last case fails for the missing switch on a row that would otherwise qualify.
  const Case cases[] = {
      {0x40, 1, true, "a cable row"},
      {0x80, 2, true, "the other tooltip switch"},
      {0x40, 0, false, "the field header row"},
      {0x00, 1, false, "tooltips off: the timer never starts"},
  };
  for (const Case& c : cases) {
    bool opened = false, marked = false, cleared = false;
    Play({Check([&](HWND dialog) {
      // Both switch bits are cleared before the case's own are added, so nothing is left over from
      // the case before.
      host->host_flags = (host->host_flags & ~0xC0) | c.flags;
      RestOnItem(dialog, c.item);
      opened = CableRowPopupWindow() != nullptr;
      // The row is remembered before the popup is hidden, because its mark must be checked again
      // afterwards. It is negative when no popup is open.
      const int row = CableRowPopupRow();
      // Bit 31 of ModFlags is not a change: it marks the row whose popup is open and has to go
      // when the popup does.
      marked = row >= 0 && (Row(row).ModFlags & (1u << 31));
      HideListToolTip(dialog);
      cleared = CableRowPopupWindow() == nullptr && (row < 0 || !(Row(row).ModFlags & (1u << 31)));
    })});
    EXPECT_EQ(opened, c.opens) << c.why;
    EXPECT_EQ(marked, c.opens) << c.why;
    EXPECT_TRUE(cleared) << c.why;
  }
}

TEST_F(CableEditPaintTest, APopupShowsATargetSwitchWithoutAUniqueTargetInRed) {
  host->tooltip_delay = 1;
  host->host_flags |= 0x40;
  std::vector<COLORREF> colours;
  Play({Check([&](HWND dialog) {
    // The stored and the working image get the same values. The row then has no change in these
    // fields, so the red must come from the missing unique target.
    for (CableRecordBuffer* b : {&Row(1).StoredImage, &Row(1).WorkImage}) {
      b->record.start_common = 1;
      b->record.start_state = 2;
    }
    RestOnItem(dialog, 1);
    HWND popup = CableRowPopupWindow();
    ASSERT_NE(popup, nullptr);
    // Opening the popup may already have painted it. Clearing the recording leaves just the
    // drawing called here, so that exactly one label can be expected below.
    standin::gdi::ClearPaintings();
    DrawCableRowPopup(popup, nullptr, 1);
    for (const DrawOp& op : standin::gdi::WindowPainting(popup).ops)
      if (op.text == PanelLabelText(171)) colours.push_back(op.textColor);
    HideListToolTip(dialog);
  })});
  ASSERT_EQ(colours.size(), 1u);
  EXPECT_EQ(colours[0], kRed);
}

// ---- Panels ----

TEST_F(CableEditPaintTest, TheClosingQuestionListsTheCountedChangesAndTheirTotalWithoutCountingCables) {
  hubrix_double::SetSharedString(380, "Megnevez\xe9s:");
  hubrix_double::SetSharedString(430, "Jel:");
  hubrix_double::SetSharedString(416, "Hossz:");
  std::vector<std::string> texts;
  // The changed designation is what makes OK lead to the closing question. Its answer 2 discards
  // the edit.
  standin::ui::AnswerNextDialog("KabelListaModBox", 0, {TypeText(1805, "X-1"), ClickOn(IDOK)});
  int panelBottom = 0, buttonTop = 0, panelHeight = 0, measured = 0;
  standin::ui::AnswerNextDialog("QuestionForBarBox", 2, {RunCode([&](HWND dialog) {
                                  // The rectangles and the measured height are taken before the
                                  // counters are replaced, since the panel was sized for the real
                                  // change. With 0 as its last argument the function measures,
                                  // with 1 it draws.
                                  RECT panel{}, button{};
                                  GetWindowRect(GetDlgItem(dialog, 32102), &panel);
                                  GetWindowRect(GetDlgItem(dialog, IDOK), &button);
                                  panelBottom = panel.bottom;
                                  panelHeight = panel.bottom - panel.top;
                                  buttonTop = button.top;
                                  measured = DrawCableEditSummary(dialog, nullptr, 0);
                                  int32_t* counters = EditTable().counters;
                                  // Known counts replace the real ones. Counter 1 holds the cables
                                  // compared, so the total is 1 + 2 + 1 = 4 from counters 2, 9 and
                                  // 31 and not 9.
                                  for (int c = 0; c < kCableEditCounters; ++c) counters[c] = 0;
                                  counters[1] = 5;
                                  counters[2] = 1;
                                  counters[9] = 2;
                                  counters[31] = 1;
                                  standin::gdi::ClearPaintings();
                                  DrawCableEditSummary(dialog, nullptr, 1);
                                  texts = standin::gdi::Texts(standin::gdi::WindowPainting(GetDlgItem(dialog, 32102)));
                                })});
  OpenCableEditDialog();
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("Megnevez\xe9s:"));
  EXPECT_TRUE(has("Hossz:"));
  EXPECT_TRUE(has("Adatb\xe1zis/Gy\xe1rt\xf3:"));
  EXPECT_FALSE(has("Jel:")) << "a counter of 0 gives no line";
  // The literal is split after \xf3 because a hex escape takes in every hex digit that follows,
  // and the d of the next part is one.
  EXPECT_TRUE(has("M\xf3" "dos\xedt\xe1sok sz\xe1ma: 4")) << "counters 2 to 31, never counter 1";
  EXPECT_TRUE(has("5.")) << "the cables compared";
  EXPECT_EQ(panelHeight, measured + 4) << "the panel fits what it shows";
  EXPECT_GE(buttonTop, panelBottom) << "the buttons moved below it";
}

// This procedure does nothing beyond accepting the initial message, so the state of the OK button
// and the icons can come from the summary function alone.
INT_PTR CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST_F(CableEditPaintTest, TheCoreOrderQuestionWithoutMovedCoresStopsAndDisablesOk) {
  struct Case {
    bool move;
    const char* verdict;
    bool ok;
  };
  const Case cases[] = {{false, "Egyetlen \xe9r sem ker\xfcl \xfaj helyre!", false},
                        {true, "M\xf3" "dos\xedt\xe1sok sz\xe1ma: 2", true}};
  for (const Case& c : cases) {
    // The cores are counted and marked as used before the identity map is built from the cable.
    // Exchanging entries 0 and 2 turns 0, 1, 2 into 2, 1, 0: the middle core keeps its place, so
    // two cores have moved.
    CableRecordBuffer& cable = WorkCable();
    cable.record.core_count = 3;
    for (int k = 0; k < 3; ++k) cable.cores[k].used = 1;
    BuildCoreOrderIdentity(cable, CoreOrder().CoreOrderMap);
    if (c.move) std::swap(CoreOrder().CoreOrderMap[0], CoreOrder().CoreOrderMap[2]);
    // Each case gets a new dialog, so the OK button disabled by the first case cannot affect the
    // second.
    HWND dialog = CreateDialogParamA(Resources(), "QuestionForKabelErBox", nullptr, PlainProc, 0);
    ASSERT_NE(dialog, nullptr);
    standin::gdi::ClearPaintings();
    const int bottom = DrawCoreOrderSummary(dialog, nullptr, 1);
    // The texts are looked up in the painting of the panel control and the icons in that of the
    // dialog itself, as the function draws on both.
    const std::vector<std::string> texts = standin::gdi::Texts(standin::gdi::WindowPainting(GetDlgItem(dialog, 32102)));
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.verdict), texts.end()) << c.verdict;
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0, c.ok) << c.verdict;
    std::vector<HGDIOBJ> icons;
    for (const DrawOp& op : standin::gdi::WindowPainting(dialog).ops)
      if (op.call == Call::DrawIcon) icons.push_back(op.object);
    // LoadIconA returns the same shared handle for a resource that is already loaded, so handles
    // can be compared. The order counts as well: the hand is drawn first.
    const std::vector<HGDIOBJ> expected = {LoadIconA(Resources(), "IconHand"),
                                           LoadIconA(Resources(), c.move ? "IconQuest" : "IconStop")};
    EXPECT_EQ(icons, expected) << "the hand and the verdict's icon";
    EXPECT_GT(bottom, 0);
    DestroyWindow(dialog);
  }
}

TEST_F(CableEditPaintTest, AnEmptyPanelTextTakesOneBlanksWidthAndOneLine) {
  HDC dc = CreateCompatibleDC(nullptr);
  // Both rectangles start alike, because each call moves the top of its own one down by the line
  // it has taken.
  RECT blankRow{0, 10, 200, 30}, emptyRow = blankRow;
  int blankWidth = 0, emptyWidth = 0;
  // A single blank serves as the reference, so no width or height of the font has to be known
  // here.
  const int blank = DrawPanelText(dc, 0, &blankRow, 5, 3, &blankWidth, 1, " ");
  const int empty = DrawPanelText(dc, 0, &emptyRow, 5, 3, &emptyWidth, 1, "");
  EXPECT_GT(blank, 0);
  EXPECT_EQ(empty, blank);
  // The width covers both margins as well as the text: 5 + 3 plus the width of a blank, which the
  // call also returns.
  EXPECT_EQ(emptyWidth, 5 + 3 + blank);
  EXPECT_EQ(emptyRow.top, blankRow.top);
  EXPECT_GT(emptyRow.top, 12) << "a line's height";
  DeleteDC(dc);
}

}  // namespace
}  // namespace schemoratest
