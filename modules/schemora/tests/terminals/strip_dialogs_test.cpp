// The strip-wide edit commands through their dialogs: the units opened, the place loaded, the
// user's steps in the lists and buttons, the summary box and the result on the page and in the
// stored strips.
#include <gtest/gtest.h>

#include <schemora/testing.h>
#include <standin/display_list.h>
#include <standin/fault.h>
#include <standin/ui_script.h>

#include <commctrl.h>
#include <tabulon.h>

#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page_store.h"
#include "strip_work_fixture.h"
#include "grid/highlight_markers.h"
#include "terminals/junction_search.h"
#include "frame/list_dialog_layout.h"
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
  // Places A (number 1, the fixture's place) and B (number 2, without terminals), the commands
  // starting on A.
  void UseTwoPlaces() {
    memset(twoPlaces, 0, sizeof twoPlaces);
    for (int i = 0; i < 2; ++i) {
      memcpy(&twoPlaces[i], &place, sizeof place);
      twoPlaces[i].place_number = static_cast<uint8_t>(i + 1);
      twoPlaces[i].list_element = i + 1;
      twoPlaces[i].designation[0] = static_cast<char>('A' + i);
    }
    common::PlanDataState& p = common::PlanData();
    p.places = twoPlaces;
    p.placeCount = 2;
    BuildSzerhelyIndex();
    sheet::Loaded().currentPlaceNumber = 1;
    plan.place_number = 1;
  }
  int keptPages = 0;
  MountingPlaceRecord twoPlaces[2];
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

TEST_F(StripDialogs, TheTerminalSearchOnAPlaceWithoutTerminalsShowsStripZeroEmpty) {
  Restore({});
  int rows = -1;
  LPARAM data = 0;
  bool connectionsOn = true;
  TerminalSearch() = TerminalSearchState();
  AnswerNextDialog("SorkapocsKeresBox", IDCANCEL, {RunCode([&](HWND d) {
                     HWND list = GetDlgItem(d, 1652);
                     rows = ListView_GetItemCount(list);
                     LVITEMA item{};
                     item.mask = LVIF_PARAM;
                     if (ListView_GetItem(list, &item)) data = item.lParam;
                     connectionsOn = IsWindowEnabled(GetDlgItem(d, 1828)) != FALSE;
                   })});
  TerminalSearchCommand();
  EXPECT_EQ(TerminalSearch().strip, 0);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(data, kListPlaceholderItem) << "no terminal row, only the list's placeholder";
  EXPECT_FALSE(connectionsOn);
}

TEST_F(StripDialogs, TheTerminalSearchOnAnotherPlaceLoadsItsStrips) {
  UseTwoPlaces();
  int rowsBefore = -1, rowsAfter = -1;
  TerminalSearch() = TerminalSearchState();
  AnswerNextDialog("SorkapocsKeresBox", IDCANCEL,
                   {RunCode([&](HWND d) { rowsBefore = ListView_GetItemCount(GetDlgItem(d, 1652)); }), ClickOn(1616),
                    RunCode([&](HWND d) { rowsAfter = ListView_GetItemCount(GetDlgItem(d, 1652)); })});
  AnswerNextDialog("SzerhelyKivBox", IDOK, {PickRow(10201, 1)});
  TerminalSearchCommand();
  EXPECT_EQ(rowsBefore, 3);
  EXPECT_EQ(rowsAfter, 1) << "B has no terminals: the placeholder row";
  EXPECT_EQ(TerminalSearch().place, 2);
}

TEST_F(StripDialogs, AConnectionSharingItsPageWithAnotherFramesEveryCellOfTheTerminal) {
  // A second cell of terminal 1 on the sheet, at (20, 9).
  Terminal(20, 9);
  Leir(20, 9) |= 1u << 8;
  sheet::MarkLogicalPageChanged();
  sheet::SaveLogicalPage(1);
  for (bool secondConnection : {false, true}) {
    SCOPED_TRACE(secondConnection);
    TerminalConnectRecord r = OnSheet(10, 9, 1, 0);
    if (secondConnection) termrec::SetEnd(r, 0, 1, 1, 20, 9);
    Restore({r});
    TerminalSearch() = TerminalSearchState();
    ResetHighlightMarkerList();
    AnswerNextDialog("SorkapocsKeresBox", IDOK, {PickRow(10207, 0), PickRow(1652, 0), PickRow(1828, 0)});
    TerminalSearchCommand();
    EXPECT_EQ(SchemoraCountHighlightMarkers(5), secondConnection ? 2 : 1);
  }
}

TEST_F(StripDialogs, TheStripListEditedFromTheTypeChoiceShowsItsNewEntry) {
  UseEntry(0, 1);
  UseEntry(1, 2);
  int editedEntry = -1, rowsBefore = -1, rowsAfter = -1;
  AnswerNextDialog("SorkapocsLecTipusBox", IDCANCEL, {PickRow(1652, 0), ClickOn(1828)});
  AnswerNextDialog("SorkapocsTypeMod", IDCANCEL,
                   {PickRow(1652, 1), RunCode([&](HWND d) { rowsBefore = ListView_GetItemCount(GetDlgItem(d, 1652)); }),
                    ClickOn(1616), RunCode([&](HWND d) { rowsAfter = ListView_GetItemCount(GetDlgItem(d, 1652)); })});
  AnswerNextDialog("SorkapocsListaModBox", IDOK, {RunCode([&](HWND) {
                     editedEntry = TerminalList().currentEntry;
                     UseEntry(2, 3);
                     TerminalList().listChanged = 1;
                   })});
  TerminalTypeChangeCommand();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SorkapocsLecTipusBox", "SorkapocsTypeMod", "SorkapocsListaModBox"}));
  EXPECT_EQ(editedEntry, 1) << "the editing starts on the chosen entry";
  EXPECT_EQ(rowsBefore, 2);
  EXPECT_EQ(rowsAfter, 3) << "the choice lists the new entry";
}

TEST_F(StripDialogs, AnotherPlaceWithPendingChangesAsksWhatBecomesOfThem) {
  struct Case {
    int answer;        // of the summary box
    int placeAfter;    // the dialog's place after the choice
    int numberAfter;   // the first terminal's number on the sheet after the command
    const char* why;
  };
  const Case cases[] = {
      {2, 1, 1, "2 stays on the place; Cancel then drops the change"},
      {7, 2, 1, "7 drops the change and goes on to the new place"},
      {1, 2, 2, "1 applies the change to the first place, then goes on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Restore({OnSheet(10, 9, 1, 0), OnSheet(11, 9, 2, 0), OnSheet(12, 9, 3, 0)});
    sheet::LoadLogicalPage(1);
    UseTwoPlaces();
    int placeAfter = 0, pagePlace = 0;
    AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL, {PickRow(1652, 0), ClickOn(1614), ClickOn(1616),
                                                          RunCode([&](HWND) {
                                                            placeAfter = StripEdit().place;
                                                            pagePlace = sheet::Loaded().currentPlaceNumber;
                                                          })});
    AnswerNextDialog("SzerhelyKivBox", IDOK, {PickRow(10201, 1)});
    AnswerNextDialog("QuestionForBarBox", c.answer);
    TerminalRenumberCommand();
    EXPECT_EQ(placeAfter, c.placeAfter);
    EXPECT_EQ(pagePlace, c.placeAfter) << "the page's place follows the dialog's";
    sheet::LoadLogicalPage(1);
    EXPECT_EQ(CellNumber(10, 9), c.numberAfter);
  }
}

TEST_F(StripDialogs, TheRowTakenByAMovedTerminalNamesItsOldDesignation) {
  ASSERT_EQ(OpenConectionFile(0, 1), -1);
  StoreStrip(2, {OnSheet(20, 9, 1, 1)});
  DataBaseUnitClose(13);
  std::vector<std::string> texts;
  std::string expected;
  // The first terminal of strip 1 goes to strip 2, the terminal of strip 2 takes its position.
  AnswerNextDialog("SorkapocsLecCsereBox", IDCANCEL,
                   {PickRow(1652, 0), ClickOn(1828), PickRow(10207, 1), PickRow(1652, 0), ClickOn(1828),
                    PickRow(10207, 0), RunCode([&](HWND d) {
                      const MountingPlaceRecord* place = common::PlanData().places + (StripEdit().place - 1);
                      expected = std::string("-") + place->rail_signs[1] + ": " +
                                 std::to_string(place->strip_number_offsets[1] + 1) + ".";
                      HWND list = GetDlgItem(d, 1652);
                      standin::gdi::ClearPaintings();
                      InvalidateRect(list, nullptr, TRUE);
                      UpdateWindow(list);
                      for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(list).ops)
                        if (!op.text.empty()) texts.push_back(op.text);
                    })});
  AnswerNextDialog("SorkapocsLecCsere", IDOK, {PickRow(10207, 1)});
  AnswerNextDialog("SorkapocsLecCsere", IDOK, {PickRow(10207, 0)});
  TerminalStripChangeCommand();
  EXPECT_EQ(StripEdit().move, nullptr);
  // Row 0 shows the new place of its own terminal and the old place of the arriving one: both
  // are position 1 of strip 2.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), 2) << expected;
}

TEST_F(StripDialogs, ATypeEntryTheStripDoesNotHoldSaysSoOnLightGrey) {
  UseEntry(0, 1);
  UseEntry(1, 2);
  const std::string notice = "A l\xe9" "cen nincs ez a t\xedpus!!!....";
  std::vector<std::pair<std::string, int>> texts;  // text, top
  std::vector<std::pair<COLORREF, int>> fills;     // colour, top
  int rowTop[2] = {-1, -1};
  AnswerNextDialog("SorkapocsLecTipusBox", IDCANCEL, {RunCode([&](HWND d) {
                     HWND list = GetDlgItem(d, 1651);
                     for (int row = 0; row < 2; ++row) {
                       RECT r{};
                       ListView_GetItemRect(list, row, &r, LVIR_BOUNDS);
                       rowTop[row] = r.top;
                     }
                     standin::gdi::ClearPaintings();
                     InvalidateRect(list, nullptr, TRUE);
                     UpdateWindow(list);
                     for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(list).ops) {
                       if (!op.text.empty()) texts.push_back({op.text, op.rect.top});
                       if (op.call == standin::gdi::Call::FillRect) fills.push_back({op.brush.color, op.rect.top});
                     }
                   })});
  TerminalTypeChangeCommand();
  ASSERT_GE(rowTop[1], 0);
  int noticeRows = 0;
  for (const auto& [text, top] : texts)
    if (text == notice) {
      ++noticeRows;
      EXPECT_GE(top, rowTop[1]) << "on the second entry's row";
    }
  EXPECT_EQ(noticeRows, 1) << "only entry 1 is absent from the strip";
  bool grey = false;
  for (const auto& [colour, top] : fills) grey = grey || (top == rowTop[1] && colour == RGB(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(grey);
}

TEST_F(StripDialogs, TheSummaryTellsTheProblemsByKindAndWhatCanBeApplied) {
  const int move[4] = {618, 619, 620, 625}, none[4] = {0, 0, 0, 0};
  constexpr COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
  struct Case {
    StripChangeCounts counts;
    const int* ids;
    std::vector<std::string> texts;
    std::vector<COLORREF> colours;
    std::vector<int> icons;
  } cases[] = {
      {{3, {1, 2, 0}, 4},
       move,
       {"Hib\xe1s m\xf3" "dos\xedt\xe1sok:", "1.-S\xedn tartom\xe1ny \xfctk\xf6z\xe9s", "darab: 1",
        "2.-\xc1tk\xf6t\xe9s \xfctk\xf6z\xe9s", "darab: 2", "Hib\xe1s \xf6sszesen: 3",
        "V\xe9grehajthat\xf3 m\xf3" "dos\xedt\xe1sok: 4", "V\xe9grehajtja a m\xf3" "dos\xedt\xe1sokat?",
        "A hib\xe1s m\xf3" "dos\xedt\xe1sok elmaradnak."},
       {red, red, red, red, red, red, blue, blue, blue},
       {0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {{1, {0, 0, 1}, 0},
       move,
       {"Egy hib\xe1s m\xf3" "dos\xedt\xe1s:", "1.-Nincs hely", "darab: 1", "A m\xf3" "dos\xedt\xe1s nem hajthat\xf3 v\xe9gre!"},
       {red, red, red, red},
       {0, 0, 0, 2}},
      {{0, {0, 0, 0}, 5},
       none,
       {"V\xe9grehajthat\xf3 m\xf3" "dos\xedt\xe1sok: 5", "V\xe9grehajtja a m\xf3" "dos\xedt\xe1sokat?"},
       {blue, blue},
       {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.front());
    std::vector<std::string> texts;
    std::vector<COLORREF> colours;
    std::vector<int> icons;
    for (const SummaryLine& l : StripChangeSummaryLines(c.counts, c.ids)) {
      texts.push_back(l.text);
      colours.push_back(l.colour);
      icons.push_back(l.icon);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(colours, c.colours);
    EXPECT_EQ(icons, c.icons);
  }
}

TEST_F(StripDialogs, TheSummaryIsPaintedIntoItsTextAreaWithTheIcons) {
  const int ids[4] = {634, 635, 636, 637};
  for (int good : {2, 0}) {
    SCOPED_TRACE(good);
    const StripChangeCounts counts{1, {0, 1, 0}, good};
    int measured = -1, height = -1, lineCount = 0;
    bool okOn = true;
    standin::gdi::DisplayList area, box, measuring;
    AnswerNextDialog("QuestionForBarBox", IDCANCEL, {RunCode([&](HWND d) {
                       HFONT font = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
                       standin::gdi::ClearPaintings();
                       measured = PaintStripChangeResult(d, font, true, counts, ids);
                       measuring = standin::gdi::WindowPainting(GetDlgItem(d, 32102));
                       height = PaintStripChangeResult(d, font, false, counts, ids);
                       area = standin::gdi::WindowPainting(GetDlgItem(d, 32102));
                       box = standin::gdi::WindowPainting(d);
                       okOn = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
                       lineCount = static_cast<int>(StripChangeSummaryLines(counts, ids).size());
                       DeleteObject(font);
                     })});
    DialogBoxParamA(Resources(), "QuestionForBarBox", MainWindow(),
                    [](HWND d, UINT m, WPARAM w, LPARAM) -> INT_PTR {
                      if (m == WM_COMMAND) EndDialog(d, LOWORD(w));
                      return m == WM_INITDIALOG || m == WM_COMMAND;
                    },
                    0);
    EXPECT_TRUE(measuring.ops.empty()) << "measuring draws nothing";
    EXPECT_EQ(measured, height);
    std::vector<standin::gdi::DrawOp> texts, icons;
    for (const standin::gdi::DrawOp& op : area.ops)
      if (op.call == standin::gdi::Call::DrawText) texts.push_back(op);
    for (const standin::gdi::DrawOp& op : box.ops)
      if (op.call == standin::gdi::Call::DrawIcon) icons.push_back(op);
    ASSERT_EQ(static_cast<int>(texts.size()), lineCount);
    ASSERT_GT(lineCount, 1);
    EXPECT_EQ(height, lineCount * (texts[1].rect.top - texts[0].rect.top)) << "one line height per line";
    EXPECT_EQ(texts[1].text, "1.-\xc1tk\xf6t\xe9s \xfctk\xf6z\xe9s");
    EXPECT_EQ(texts[1].textColor, RGB(255, 0, 0));
    EXPECT_EQ(texts.back().textColor, good ? RGB(0, 0, 255) : RGB(255, 0, 0));
    EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
    EXPECT_TRUE(texts[0].clipped);
    EXPECT_EQ(texts[0].font.height, 6);
    EXPECT_EQ(texts[0].font.weight, 600);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].object, LoadIconA(Resources(), "IconHand"));
    EXPECT_EQ(icons[0].rect.left, 4);
    EXPECT_EQ(icons[0].rect.top, 4);
    EXPECT_EQ(icons[1].object, LoadIconA(Resources(), good ? "IconQuest" : "IconStop"));
    EXPECT_NE(icons[1].object, nullptr);
    EXPECT_EQ(okOn, good > 0) << "OK only with good changes";
  }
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
