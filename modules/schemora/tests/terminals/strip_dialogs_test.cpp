// The strip-wide edit commands through their dialogs: the units opened, the place loaded, the
// user's steps in the lists and buttons, the summary box and the result on the page and in the
// stored strips.
#include <gtest/gtest.h>

#include <schemora/testing.h>
#include <standin/fault.h>
#include <standin/ui_script.h>

#include <commctrl.h>
#include <tabulon.h>

#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page_store.h"
#include "strip_work_fixture.h"
#include "terminals/junction_search.h"
#include "terminals/list_dialog_layout.h"
#include "terminals/strip_edit_dialogs.h"
#include "terminals/terminal_search.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace standin::ui;

class StripDialogs : public StripWorkFixture {
 protected:
  void SetUp() override {
    StripWorkFixture::SetUp();
    OpenUnits();
    keptPages = common::Pages().pageCount;
    common::Pages().pageCount = 2;
    StoreStrip(1, {OnSheet(10, 9, 1, 0), OnSheet(11, 9, 2, 0), OnSheet(12, 9, 3, 0)});
    sheet::MarkLogicalPageChanged();
    sheet::SaveLogicalPage(1);
    plan.current_page = 1;
    // The commands open the units themselves.
    DataBaseUnitClose(10);
    DataBaseUnitClose(13);
    unitsOpen = false;
  }
  void TearDown() override {
    common::Pages().pageCount = keptPages;
    StripWorkFixture::TearDown();
  }
  int CellNumber(int c, int r) { return static_cast<int>((Leir(c, r) >> 8) & 0x3FF); }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> out;
    for (const Event& e : Events())
      if (e.kind == StepKind::Box) out.push_back(e.name);
    return out;
  }
  // Strip 1 of place 1 stored anew with the records.
  void Restore(const std::vector<TerminalConnectRecord>& records) {
    ASSERT_EQ(OpenConectionFile(0, 1), -1);
    StoreStrip(1, records);
    if (records.empty()) ClearTerminalStripSegment(1, 1);
    DataBaseUnitClose(13);
  }
  bool UnitOpen(int unit) {
    int length = 0;
    char byte = 0;
    return DataBaseSegmensRead(unit, 1, 1, 1, &byte, 1, &length) >= 0;
  }
  int keptPages = 0;
};

TEST_F(StripDialogs, AnEmptyPositionInsertedAndAppliedRenumbersTheStrip) {
  bool okBefore = true;
  AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL,
                   {RunCode([&](HWND d) { okBefore = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE; }), PickRow(1652, 0),
                    ClickOn(1614), ClickOn(IDOK)});
  AnswerNextDialog("QuestionForBarBox", 1);
  TerminalRenumberCommand();
  EXPECT_FALSE(okBefore) << "nothing planned yet";
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SorkapocsLecSorszamBox", "QuestionForBarBox"}));
  EXPECT_EQ(CellNumber(10, 9), 2);
  EXPECT_EQ(CellNumber(12, 9), 4);
  EXPECT_EQ(Leir(10, 9) & 1u, 1u);
  ASSERT_EQ(OpenConectionFile(0, 0), -1);
  EXPECT_EQ(StoredStrip(1).size(), 4u);
  EXPECT_EQ(FlagMask(3), 1u);
  DataBaseUnitClose(13);
}

TEST_F(StripDialogs, TheSortBoxMovesTheSelectedRowsAndOnlyOkKeepsTheNewOrder) {
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    ClearEvents();
    bool okAfter = false;
    AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL,
                     {PickRow(1652, 0), ClickOn(10215), RunCode([&](HWND d) { okAfter = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE; })});
    AnswerNextDialog("SorkapocsLecSortBox", answer, {PickRow(1652, 2)});
    TerminalRenumberCommand();
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SorkapocsLecSorszamBox", "SorkapocsLecSortBox"}));
    EXPECT_EQ(okAfter, answer == IDOK) << "a plan only after OK in the sort box";
  }
  AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL, {PickRow(1652, 0), ClickOn(10215), ClickOn(IDOK)});
  AnswerNextDialog("SorkapocsLecSortBox", IDOK, {PickRow(1652, 2)});
  AnswerNextDialog("QuestionForBarBox", 1);
  TerminalRenumberCommand();
  EXPECT_EQ(CellNumber(10, 9), 3) << "the first terminal went to the end";
  EXPECT_EQ(CellNumber(11, 9), 1);
  EXPECT_EQ(CellNumber(12, 9), 2);
}

// A row drag of the renumbering list, started on `row` and released at the dialog point `p`.
void DragRow(HWND dialog, int row, POINT p) {
  HWND list = GetDlgItem(dialog, 1652);
  NMLISTVIEW begin{};
  begin.hdr.hwndFrom = list;
  begin.hdr.idFrom = 1652;
  begin.hdr.code = LVN_BEGINDRAG;
  begin.iItem = row;
  SendMessageA(dialog, WM_NOTIFY, 1652, reinterpret_cast<LPARAM>(&begin));
  SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}
POINT RowPoint(HWND dialog, int row) {
  HWND list = GetDlgItem(dialog, 1652);
  RECT r{};
  ListView_GetItemRect(list, row, &r, LVIR_BOUNDS);
  POINT p = {r.left + 10, (r.top + r.bottom) / 2};
  MapWindowPoints(list, dialog, &p, 1);
  return p;
}

TEST_F(StripDialogs, ARowDraggedOntoTheLastRowTakesItsPosition) {
  host->plan_writable = 1;
  AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL,
                   {PickRow(1652, 0), RunCode([](HWND d) { DragRow(d, 0, RowPoint(d, 2)); }), ClickOn(IDOK)});
  AnswerNextDialog("QuestionForBarBox", 1);
  TerminalRenumberCommand();
  EXPECT_EQ(CellNumber(10, 9), 3);
  EXPECT_EQ(CellNumber(11, 9), 1);
  EXPECT_EQ(CellNumber(12, 9), 2);
}

TEST_F(StripDialogs, ADraggedEmptyPositionIsRefusedAndDroppedOutsideTheListIsRemoved) {
  host->plan_writable = 1;
  int countAfterInsert = -1, countAfterDrop = -1;
  HCURSOR shown = nullptr;
  bool okAfterDrop = true;
  AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL,
                   {PickRow(1652, 1), ClickOn(1614), PickRow(1652, 1), RunCode([&](HWND d) {
                      countAfterInsert = StripEdit().number->strips[0].buffer->header.count;
                      HWND list = GetDlgItem(d, 1652);
                      NMLISTVIEW begin{};
                      begin.hdr.hwndFrom = list;
                      begin.hdr.idFrom = 1652;
                      begin.hdr.code = LVN_BEGINDRAG;
                      begin.iItem = 1;
                      SendMessageA(d, WM_NOTIFY, 1652, reinterpret_cast<LPARAM>(&begin));
                      const POINT over = RowPoint(d, 2);
                      SendMessageA(d, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(over.x, over.y));
                      shown = GetCursor();
                      RECT area{};
                      GetWindowRect(list, &area);
                      POINT outside = {area.right + 4, area.top + 4};
                      ScreenToClient(d, &outside);
                      SendMessageA(d, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(outside.x, outside.y));
                      SendMessageA(d, WM_LBUTTONUP, 0, MAKELPARAM(outside.x, outside.y));
                      countAfterDrop = StripEdit().number->strips[0].buffer->header.count;
                      okAfterDrop = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
                    })});
  TerminalRenumberCommand();
  EXPECT_EQ(countAfterInsert, 4);
  EXPECT_NE(shown, nullptr);
  EXPECT_EQ(shown, RefuseCursor()) << "the drag set holds the empty position";
  EXPECT_EQ(countAfterDrop, 3) << "dropped outside the list: the empty position is gone";
  EXPECT_FALSE(okAfterDrop) << "nothing left to apply";
}

TEST_F(StripDialogs, WithoutWritingRightsNoRowIsDragged) {
  host->plan_writable = 0;
  AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL,
                   {PickRow(1652, 0), RunCode([](HWND d) { DragRow(d, 0, RowPoint(d, 2)); }), RunCode([](HWND d) {
                      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK))) << "no drag, no plan";
                    })});
  TerminalRenumberCommand();
}

TEST_F(StripDialogs, ARefusedAllocationOpensNoDialogAndClosesTheUnits) {
  bool refused = false;
  for (unsigned n = 1; n < 60 && !refused; ++n) {
    ClearEvents();
    standin::FailNthAllocation(n);
    TerminalStripChangeCommand();
    standin::ResetAllocationFaults();
    const std::vector<std::string> boxes = BoxTexts();
    refused = std::find(boxes.begin(), boxes.end(), "Memory Allocation Error:1") != boxes.end();
    if (!refused) continue;
    EXPECT_TRUE(Dialogs().empty()) << n;
    EXPECT_FALSE(UnitOpen(13));
    EXPECT_FALSE(UnitOpen(10));
    EXPECT_EQ(StripEdit().move, nullptr);
  }
  EXPECT_TRUE(refused) << "one of the command's allocations was refused";
}

TEST_F(StripDialogs, AnOldConnectionListPlansButCannotApply) {
  DeleteFileA((FieldFolder(1) + "\\Conection.Inf").c_str());
  MakeFieldListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V6.0");
  Restore({OnSheet(10, 9, 1, 0), OnSheet(11, 9, 2, 0)});
  bool okAfter = true;
  std::string notice;
  AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL,
                   {PickRow(1652, 0), ClickOn(1614), RunCode([&](HWND d) {
                      okAfter = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
                      char text[512] = {0};
                      GetDlgItemTextA(d, 10214, text, sizeof text);
                      notice = text;
                    })});
  TerminalRenumberCommand();
  EXPECT_TRUE(StripEdit().readOnly);
  EXPECT_FALSE(okAfter) << "planned, but OK stays off";
  EXPECT_EQ(notice, SearchText(651, false, "?"));
}

TEST_F(StripDialogs, APlaceWithoutTerminalsShowsThePlaceholderRow) {
  Restore({});
  int rows = -1;
  LPARAM data = 0;
  AnswerNextDialog("SorkapocsLecTipusBox", IDCANCEL, {RunCode([&](HWND d) {
                     HWND list = GetDlgItem(d, 1652);
                     rows = ListView_GetItemCount(list);
                     LVITEMA item{};
                     item.mask = LVIF_PARAM;
                     item.iItem = 0;
                     if (ListView_GetItem(list, &item)) data = item.lParam;
                   })});
  TerminalTypeChangeCommand();
  EXPECT_EQ(StripEdit().strip, 0);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(data, kListPlaceholderItem);
}

TEST_F(StripDialogs, TheCountBoxOffersTheRoomOfTheStrip) {
  std::vector<TerminalConnectRecord> records(kStripPositions - 7);
  for (TerminalConnectRecord& r : records) Placed(r);
  Restore(records);
  for (int answer : {IDYES, IDCANCEL}) {
    SCOPED_TRACE(answer);
    int listed = -1, count = -1;
    bool five = false, ten = true, thirty = true;
    AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL,
                     {PickRow(1652, 0), ClickOn(1515),
                      RunCode([&](HWND) { count = StripEdit().number->strips[0].buffer->header.count; })});
    AnswerNextDialog("Empty_Insert_Box", 0,
                     {RunCode([&](HWND d) {
                        listed = static_cast<int>(SendDlgItemMessageA(d, 32110, CB_GETCOUNT, 0, 0));
                        five = IsWindowEnabled(GetDlgItem(d, 32101)) != FALSE;
                        ten = IsWindowEnabled(GetDlgItem(d, 32102)) != FALSE;
                        thirty = IsWindowEnabled(GetDlgItem(d, 32106)) != FALSE;
                      }),
                      TypeText(32110, "10"), ClickOn(IDOK)});
    AnswerNextBox(answer);
    const size_t before = Dialogs().size();
    TerminalRenumberCommand();
    EXPECT_EQ(listed, 1) << "only 5 fits";
    EXPECT_TRUE(five);
    EXPECT_FALSE(ten);
    EXPECT_FALSE(thirty);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), 653);
    EXPECT_GT(Dialogs().size(), before);
    EXPECT_EQ(count, answer == IDYES ? kStripPositions : kStripPositions - 7) << "Yes takes the room, Cancel nothing";
    ClearEvents();
  }
  // Leaving the field instead corrects the count to the room with a beep.
  std::string shown;
  AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL, {PickRow(1652, 0), ClickOn(1515)});
  AnswerNextDialog("Empty_Insert_Box", IDCANCEL, {TypeText(32110, "10"), FocusOn(2082), RunCode([&](HWND d) {
                                                   char text[32] = {0};
                                                   GetDlgItemTextA(d, 32110, text, sizeof text);
                                                   shown = text;
                                                 })});
  const int beeps = Beeps();
  TerminalRenumberCommand();
  EXPECT_EQ(shown.substr(0, 2), "7 ");
  EXPECT_EQ(Beeps(), beeps + 1);
}

TEST_F(StripDialogs, OkInTheTerminalSearchNeedsAConnection) {
  TerminalConnectRecord unplaced;
  memset(&unplaced, 0, sizeof unplaced);
  Restore({unplaced, OnSheet(10, 9, 1, 0)});
  ASSERT_EQ(OpenConectionFile(0, 1), -1);
  WriteTerminalStripFlags(1, 0, 1, 0, 0, 1);
  DataBaseUnitClose(13);
  bool connectionsOn = true;
  const int beeps = Beeps();
  TerminalSearch() = TerminalSearchState();
  AnswerNextDialog("SorkapocsKeresBox", IDCANCEL,
                   {PickRow(1652, 0), RunCode([&](HWND d) { connectionsOn = IsWindowEnabled(GetDlgItem(d, 1828)) != FALSE; }),
                    RunCode([&](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); })});
  TerminalSearchCommand();
  EXPECT_FALSE(connectionsOn) << "an unplaced position has no connections";
  EXPECT_EQ(Beeps(), beeps + 1) << "OK without a connection";
  EXPECT_EQ(StripStateMarks(0), "!..!");
  EXPECT_EQ(StripStateMarks(32), "!..!") << "the masks have 32 bits";
  EXPECT_EQ(StripStateMarks(1), "");

  AnswerNextDialog("SorkapocsKeresBox", IDOK, {PickRow(10207, 0), PickRow(1652, 1), PickRow(1828, 0)});
  TerminalSearchCommand();
  EXPECT_EQ(SchemoraCountHighlightMarkers(5), 1);
}

TEST_F(StripDialogs, ALaidOutListDialogWithoutBackAndCancelMovesItsTwoButtons) {
  struct Rects {
    RECT help, ok, caption, window;
  } before{}, after{};
  auto rects = [](HWND d, Rects* r) {
    GetWindowRect(GetDlgItem(d, 2082), &r->help);
    GetWindowRect(GetDlgItem(d, IDOK), &r->ok);
    GetWindowRect(GetDlgItem(d, 32101), &r->caption);
    GetWindowRect(d, &r->window);
  };
  AnswerNextDialog("QuestionForBarBox", IDOK, {RunCode([&](HWND d) {
                     DestroyWindow(GetDlgItem(d, 7));
                     DestroyWindow(GetDlgItem(d, IDCANCEL));
                     rects(d, &before);
                     LayoutListDialogHeight(d, 80, 0);
                     rects(d, &after);
                   })});
  DialogBoxParamA(Resources(), "QuestionForBarBox", MainWindow(),
                  [](HWND d, UINT m, WPARAM w, LPARAM) -> INT_PTR {
                    if (m == WM_INITDIALOG) return TRUE;
                    if (m == WM_COMMAND && LOWORD(w) == IDOK) EndDialog(d, 1);
                    return FALSE;
                  },
                  0);
  EXPECT_EQ(after.help.top - after.window.top, after.ok.top - after.window.top) << "one button row";
  EXPECT_NE(after.help.top - after.window.top, before.help.top - before.window.top);
  EXPECT_EQ(after.caption.left - after.window.left, before.caption.left - before.window.left) << "32101 left alone";
  RECT host{};
  GetClientRect(MainWindow(), &host);
  POINT origin{0, 0};
  ClientToScreen(MainWindow(), &origin);
  const int width = after.window.right - after.window.left;
  EXPECT_NEAR(after.window.left, origin.x + (host.right - width) / 2, 1) << "centred on the host window";
}

}  // namespace
}  // namespace schemoratest
