// The cable move dialog "KabelAthelyezesBox" scripted whole: the list of an empty field, the drag
// of selected rows at the end of the list, the empty positions inserted and removed, the
// increment buttons, the letter list, the panel of the current cable, the row colours and
// markers, OK without changes and 1616 with a commit.
#include <commctrl.h>

#include "cable_fixture.h"
#include "cables/cable_move_dialog.h"
#include "cables/cable_move_table.h"
#include "common/base/user_ini.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ControlAction;
using standin::ui::RunCode;

class CableMoveDialogTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ond->OperationRunFlag = 1;
  }
  // Cables of field 1 at the indexes (0-based), between places 1 and 2 on panels by index.
  void Cables(const std::vector<int>& indexes) {
    ASSERT_NE(LoadPlaceCableTable(1), 0);
    for (int i : indexes) {
      StoreCable(i, 1, 2, 4, ("K" + std::to_string(i + 1)).c_str(), 1);
      CableEntry(i).start_position = static_cast<int16_t>(i + 1);
    }
    ASSERT_EQ(SavePlaceCableTable(), 2);
    common::CableFile() = common::CableFileState();
  }
  // The dialog opened by command 22028's handler, the actions played, then the button.
  void Open(const std::vector<ControlAction>& actions, int button = IDCANCEL) {
    standin::ui::AnswerNextDialog("KabelAthelyezesBox", button, actions);
    OpenCableMoveDialog();
    bool scripted = false;
    for (const standin::ui::Event& e : standin::ui::Events())
      scripted |= e.name == "KabelAthelyezesBox" && e.scripted;
    EXPECT_TRUE(scripted) << "the dialog took its scripted step";
    EXPECT_TRUE(standin::ui::Failures().empty()) << standin::ui::Failures()[0];
  }
  static ControlAction Do(std::function<void(HWND)> fn) { return RunCode(std::move(fn)); }
  static ControlAction Command(int id) {
    return RunCode([id](HWND dialog) { SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0); });
  }
  static HWND List(HWND dialog) { return GetDlgItem(dialog, 1828); }
  // Exactly the rows given selected, the first focused (as a person's clicks leave them).
  static void SelectRows(HWND dialog, const std::vector<int>& rows) {
    HWND list = List(dialog);
    for (int j = 0; j < ListView_GetItemCount(list); ++j) ListView_SetItemState(list, j, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (size_t i = 1; i < rows.size(); ++i) ListView_SetItemState(list, rows[i], LVIS_SELECTED, LVIS_SELECTED);
    ListView_SetItemState(list, rows[0], LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  static std::vector<int> SelectedRows(HWND dialog) {
    std::vector<int> out;
    HWND list = List(dialog);
    for (int j = ListView_GetNextItem(list, -1, LVNI_SELECTED); j >= 0; j = ListView_GetNextItem(list, j, LVNI_SELECTED))
      out.push_back(j);
    return out;
  }
  static std::string Text(HWND dialog, int id) {
    char text[128] = {0};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  std::vector<int> Positions(const std::vector<int>& cables) {
    std::vector<int> out;
    for (int k : cables) out.push_back(MoveTable().MovePosition[k]);
    return out;
  }
  int Boxes(int id) {
    int n = 0;
    for (int m : Messages()) n += m == id;
    return n;
  }
};

TEST_F(CableMoveDialogTest, TheCableNumberListGivesTheCurrentCableItsNewPositionAndTheRowsStay) {
  Cables({0, 1, 2});
  std::vector<int16_t> rowsBefore, rowsAfter;
  standin::ui::AnswerNextDialog("KabelAthelyezesBox", IDCANCEL,
                                {Do([&](HWND d) {
                                   SelectRows(d, {1});
                                   rowsBefore.assign(MoveTable().RowCable, MoveTable().RowCable + 8);
                                 }),
                                 Command(22032), Do([&](HWND) {
                                   rowsAfter.assign(MoveTable().RowCable, MoveTable().RowCable + 8);
                                 })});
  // Every number is listed: row 4 is the free number 5.
  standin::ui::AnswerNextDialog("KabelSorSzamBox", IDOK, {standin::ui::PickRow(22026, 4)});
  OpenCableMoveDialog();
  EXPECT_EQ(MoveTable().MovePosition[2], 5) << "cable 2 goes to position 5";
  EXPECT_EQ(rowsAfter, rowsBefore) << "the move list's rows survive the number list";
  EXPECT_EQ(CableWork().CurrentCable, 2);
}

TEST_F(CableMoveDialogTest, AFieldWithoutCablesShowsOnlyThePlaceholderInADisabledList) {
  ASSERT_NE(LoadPlaceCableTable(1), 0);
  ASSERT_EQ(SavePlaceCableTable(), 2);
  Open({Do([](HWND dialog) {
    HWND list = List(dialog);
    ASSERT_EQ(ListView_GetItemCount(list), 1);
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    ListView_GetItem(list, &item);
    EXPECT_EQ(item.lParam, 32000);
    EXPECT_FALSE(IsWindowEnabled(list));
    for (int id : {23004, 22032, 22021, 1849, 1850, 1515, 22027, 1615})
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
    const CableMoveRowLook look = CableMoveRowColours(32000, false, false);
    EXPECT_EQ(look.text, RGB(255, 0, 0));
  })});
  EXPECT_EQ(MoveTable().RowCount, 0);
}

TEST_F(CableMoveDialogTest, OkWithNothingChangedClosesWithoutTheQuestionAndLeavesTheFile) {
  Cables({0, 1, 2});
  const std::string before = ReadCableFile(1);
  Open({Do([](HWND dialog) {
         EXPECT_EQ(ListView_GetItemCount(List(dialog)), 3);
         EXPECT_EQ(CableWork().CurrentCable, 1) << "the first cable's row is current";
         EXPECT_EQ(Text(dialog, 22035), "1");
       })},
       IDOK);
  EXPECT_EQ(Boxes(410), 0);
  EXPECT_EQ(ReadCableFile(1), before);
}

// With a change, OK asks question 410: Cancel keeps the dialog open, No closes it without a commit.
TEST_F(CableMoveDialogTest, TheQuestionsCancelKeepsTheDialogAndNoDropsThePlan) {
  Cables({0, 1});
  const std::string before = ReadCableFile(1);
  Open({Do([](HWND dialog) {
         SelectRows(dialog, {1});
         SendMessageA(dialog, WM_COMMAND, 1850, 0);
         standin::ui::AnswerNextBox(IDCANCEL, "#410");
         SendMessageA(dialog, WM_COMMAND, IDOK, 0);
         standin::ui::AnswerNextBox(IDNO, "#410");
       })},
       IDOK);
  EXPECT_EQ(Boxes(410), 2) << "the dialog stayed for the second OK";
  EXPECT_EQ(ReadCableFile(1), before);
}

// A drag whose offset would carry the last selected cable past row 1021 is shortened so that it
// lands on row 1021; the selection moves with the cables.
TEST_F(CableMoveDialogTest, DraggingSelectedRowsPastTheLastRowShortensTheOffset) {
  Cables({1017, 1018, 1019, 1021});
  Open({Do([](HWND dialog) {
    ASSERT_EQ(ListView_GetItemCount(List(dialog)), 1022);
    SelectRows(dialog, {1017, 1018, 1019});
    ASSERT_EQ(CableWork().CurrentCable, 1018);
    DropSelectedCableRows(dialog, 1021);
    EXPECT_EQ(SelectedRows(dialog), (std::vector<int>{1019, 1020, 1021}));
    EXPECT_EQ(CableWork().CurrentCable, 1018);
    EXPECT_EQ(CableMoveView().desc.current_item, 1019);
  })});
  EXPECT_EQ(Positions({1018, 1019, 1020, 1022}), (std::vector<int>{1020, 1021, 1022, 1019}));
}

// The row of cable 2 dragged onto the row of cable 1 through the list's drag: the two exchange.
TEST_F(CableMoveDialogTest, ARowDraggedOntoAnotherTakesItsPosition) {
  Cables({0, 1});
  Open({Do([](HWND dialog) {
    HWND list = List(dialog);
    SelectRows(dialog, {1});
    ASSERT_EQ(CableWork().CurrentCable, 2);
    NMLISTVIEW begin{};
    begin.hdr.hwndFrom = list;
    begin.hdr.idFrom = 1828;
    begin.hdr.code = LVN_BEGINDRAG;
    begin.iItem = 1;
    SendMessageA(dialog, WM_NOTIFY, 1828, reinterpret_cast<LPARAM>(&begin));
    RECT row{};
    ASSERT_TRUE(ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS));
    POINT p = {row.left + 10, (row.top + row.bottom) / 2};
    MapWindowPoints(list, dialog, &p, 1);
    SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    EXPECT_EQ(SelectedRows(dialog), (std::vector<int>{0}));
  })});
  EXPECT_EQ(Positions({1, 2}), (std::vector<int>{2, 1}));
}

// 30 empty positions wished at row 10 with 20 rows free: message 451 offers the 20, Yes takes them.
TEST_F(CableMoveDialogTest, InsertingMoreEmptyPositionsThanFreeRowsOffersTheMaximum) {
  std::vector<int> indexes;
  for (int i = 0; i < 12; ++i) indexes.push_back(i);
  indexes.push_back(1001);
  Cables(indexes);
  Open({Do([](HWND dialog) {
    ASSERT_EQ(MoveTable().RowCount, 1002);
    SelectRows(dialog, {10});
    standin::ui::AnswerNextDialog("Empty_Insert_Box", 0,
                                  {standin::ui::TypeText(32110, "30"), Do([](HWND box) {
                                     // Enter in the count's field: the typed count is taken as it stands.
                                     standin::ui::AnswerNextBox(IDYES, "#451 20");
                                     SendMessageA(box, WM_COMMAND, IDOK, 0);
                                   })});
    SendMessageA(dialog, WM_COMMAND, 1515, 0);
    EXPECT_EQ(ListView_GetItemCount(List(dialog)), 1022);
    EXPECT_EQ(SelectedRows(dialog), (std::vector<int>{30}));
  })});
  EXPECT_EQ(Boxes(451), 1);
  EXPECT_EQ(MoveTable().InsertCount, 20);
  EXPECT_EQ(Positions({10, 11, 12, 1002}), (std::vector<int>{10, 31, 32, 1022}));
}

// The count dialog's clamping: a quick button above the free rows takes them (with a beep), and
// a count below 1 asks message 450 (Cancel ends the dialog without an insert).
TEST_F(CableMoveDialogTest, TheCountDialogKeepsItsValueBetweenOneAndTheFreeRows) {
  Cables({0, 1011});
  Open({Do([](HWND dialog) {
    SelectRows(dialog, {0});
    standin::ui::AnswerNextDialog("Empty_Insert_Box", 0, {Do([](HWND box) {
                                    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(box, 32103))) << "15 above the 10 free";
                                    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(box, 32102)));
                                    SendMessageA(box, WM_COMMAND, 32106, 0);
                                    EXPECT_EQ(Text(box, 32110).substr(0, 3), "10 ");
                                    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(box, 32210)));
                                    SendMessageA(box, WM_COMMAND, 32310, 0);
                                    EXPECT_EQ(Text(box, 32110).substr(0, 2), "9 ");
                                    SetDlgItemTextA(box, 32110, "0");
                                    standin::ui::AnswerNextBox(IDCANCEL, "#450");
                                    SendMessageA(box, WM_COMMAND, IDOK, 0);
                                  })});
    SendMessageA(dialog, WM_COMMAND, 1515, 0);
  })});
  EXPECT_EQ(Boxes(450), 1);
  EXPECT_GE(Beeps(), 1);
  EXPECT_EQ(Positions({1, 1012}), (std::vector<int>{1, 1012})) << "cancelled: nothing inserted";
  EXPECT_EQ(MoveTable().InsertCount, 1);
}

// 1849 on the cable of the last row appends one empty row; removing selected empty rows closes
// their gaps but never shortens the list below the last cable index of the fill.
TEST_F(CableMoveDialogTest, TheLastCableStepsIntoANewRowAndRemovedGapsKeepTheFilledRows) {
  Cables({0, 2, 4});
  Open({Do([](HWND dialog) {
    SelectRows(dialog, {4});
    ASSERT_EQ(CableWork().CurrentCable, 5);
    SendMessageA(dialog, WM_COMMAND, 1849, 0);
    EXPECT_EQ(ListView_GetItemCount(List(dialog)), 6);
    EXPECT_EQ(MoveTable().MovePosition[5], 6);
    EXPECT_EQ(SelectedRows(dialog), (std::vector<int>{5}));
    EXPECT_EQ(CableWork().CurrentCable, 5);
    EXPECT_EQ(Text(dialog, 22034), "6.");
    SelectRows(dialog, {1, 3, 4});
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 1615)));
    SendMessageA(dialog, WM_COMMAND, 1615, 0);
    EXPECT_EQ(ListView_GetItemCount(List(dialog)), 5);
  })});
  EXPECT_EQ(Positions({1, 3, 5}), (std::vector<int>{1, 2, 3}));
}

// 1850 on cable 2, then 1616 answered Yes: the exchange is committed and the same field is loaded
// again (no field choice), its table fresh from the file.
TEST_F(CableMoveDialogTest, AnotherFieldAnsweredYesCommitsAndStaysOnTheSameField) {
  Cables({0, 1});
  ASSERT_EQ(LoadPlaceCableTable(1), 2);
  const int32_t first = CableEntry(0).record_offset, second = CableEntry(1).record_offset;
  const size_t length = ReadCableFile(1).size();
  common::CableFile() = common::CableFileState();
  Open({Do([](HWND dialog) {
    SelectRows(dialog, {1});
    SendMessageA(dialog, WM_COMMAND, 1850, 0);
    EXPECT_EQ(MoveTable().MovePosition[2], 1);
    EXPECT_EQ(Text(dialog, 22034), "1.");
    standin::ui::AnswerNextBox(IDYES, "#410");
    SendMessageA(dialog, WM_COMMAND, 1616, 0);
    EXPECT_EQ(CableWork().CableField, 1);
    EXPECT_EQ(MoveTable().MovePosition[1], 1) << "the table starts again from the file";
    EXPECT_EQ(MoveTable().MovePosition[2], 2);
    EXPECT_EQ(ListView_GetItemCount(List(dialog)), 2);
  })});
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "MezoValasztBox");
  EXPECT_EQ(Boxes(410), 1);
  ASSERT_EQ(LoadPlaceCableTable(1), 2);
  EXPECT_EQ(CableEntry(0).record_offset, second);
  EXPECT_EQ(CableEntry(1).record_offset, first);
  EXPECT_EQ(ReadCableFile(1).size(), length);
}

// The letter list: 63 items (the last a dash); a chosen letter is the cable's wish, a parallel
// cable's letter is taken over from the other one, and the check buttons tell the stored message.
TEST_F(CableMoveDialogTest, TheLetterListGivesTheCurrentCableANewLetter) {
  Cables({0, 1});
  ASSERT_EQ(LoadPlaceCableTable(1), 2);
  CableEntry(1).start_position = 1;  // cable 2 parallel to cable 1, both letter 1
  CableEntry(1).sequence = 2;
  ASSERT_EQ(SavePlaceCableTable(), 2);
  common::CableFile() = common::CableFileState();
  Open({Do([](HWND dialog) {
    HWND combo = GetDlgItem(dialog, 22021);
    ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 63);
    char last[8] = {0};
    SendMessageA(combo, CB_GETLBTEXT, 62, reinterpret_cast<LPARAM>(last));
    EXPECT_STREQ(last, "-");
    SelectRows(dialog, {0});
    ASSERT_TRUE(standin::ui::Play(dialog, {standin::ui::PickRow(22021, 1)}));
    EXPECT_EQ(MoveTable().MoveSequence[1], 2);
    EXPECT_EQ(MoveTable().MoveSequence[2], 1) << "the parallel cable takes cable 1's former letter";
    EXPECT_EQ(Text(dialog, 22025), "B");
    EXPECT_EQ(MoveTable().SequenceCheckMessage, 415);
    SendMessageA(dialog, WM_COMMAND, 23006, 0);
    char marker[40];
    CableMoveMarkerText(1, 11, marker, sizeof marker);
    EXPECT_STREQ(marker, " --> B");
  })});
  EXPECT_EQ(Boxes(415), 1);
}

// The panel and the markers of a cable sent to another field, and of an empty row.
TEST_F(CableMoveDialogTest, ACableForAnotherFieldIsNumberedFromThatFieldsFirstCable) {
  Cables({0, 1, 2});
  common::Stores().fieldTable.field_numbers[2] = 101;  // field 3 counts from 101
  Open({Do([](HWND dialog) {
    // The target field of the selection reaches every selected cable but the current one.
    SelectRows(dialog, {0, 1, 2});
    SetMoveFieldOfSelectedRows(3);
    EXPECT_EQ(MoveTable().MoveField[1], 1);
    EXPECT_EQ(MoveTable().MoveField[2], 3);
    EXPECT_EQ(MoveTable().MoveField[3], 3);
    MoveTable().MoveField[3] = 1;
    // The double click's columns: the old number's column 10 and the field's column 12.
    HWND list = List(dialog);
    RECT first{};
    ListView_GetItemRect(list, 0, &first, LVIR_BOUNDS);
    int edge = first.left;
    for (int c = 0; c < 10; ++c) edge += ListView_GetColumnWidth(list, c);
    EXPECT_EQ(CableMoveColumnAt(edge + 1), 10);
    EXPECT_EQ(CableMoveColumnAt(edge - 1), 9);
    EXPECT_EQ(CableMoveColumnAt(edge + ListView_GetColumnWidth(list, 10) + ListView_GetColumnWidth(list, 11) + 1), 12);
    SelectRows(dialog, {1});
    ShowCableMoveState(dialog);
    EXPECT_EQ(Text(dialog, 23002), "-->");
    EXPECT_NE(Text(dialog, 23003).find("ME003"), std::string::npos);
    EXPECT_EQ(Text(dialog, 22034), "102.");
    EXPECT_EQ(MoveTable().PositionCheckMessage, 411);
    char marker[40];
    CableMoveMarkerText(2, 12, marker, sizeof marker);
    EXPECT_STREQ(marker, " --> ME003");
    CableMoveMarkerText(2, 10, marker, sizeof marker);
    EXPECT_STREQ(marker, " <-- 103.");
    EXPECT_EQ(CableMoveRowColours(1, false, false).background, RGB(255, 214, 214));
    // The painters run over every row kind and letter item without a fault.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = 1828;
    item.hwndItem = list;
    item.hDC = GetDC(list);
    for (int row = 0; row < 3; ++row) {
      item.itemID = static_cast<UINT>(row);
      item.itemData = static_cast<ULONG_PTR>(row);
      item.itemState = row == 1 ? ODS_SELECTED : 0;
      ListView_GetItemRect(list, row, &item.rcItem, LVIR_BOUNDS);
      SendMessageA(dialog, WM_DRAWITEM, 1828, reinterpret_cast<LPARAM>(&item));
    }
    ReleaseDC(list, item.hDC);
    HWND combo = GetDlgItem(dialog, 22021);
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = 22021;
    item.hwndItem = combo;
    item.hDC = GetDC(combo);
    item.rcItem = RECT{0, 0, 80, 14};
    for (int letter : {0, 1, 62}) {
      item.itemID = static_cast<UINT>(letter);
      SendMessageA(dialog, WM_DRAWITEM, 22021, reinterpret_cast<LPARAM>(&item));
    }
    ReleaseDC(combo, item.hDC);
    // An empty row: no current cable, the details cleared.
    MoveTable().MoveField[2] = 1;
    SetCableMovePosition(3, 5);
    AppendCableMoveRows(2);
    SelectRows(dialog, {2});
    EXPECT_EQ(CableWork().CurrentCable, 0);
    EXPECT_EQ(Text(dialog, 22035), "");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 23004)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 1615)));
  })});
}

TEST_F(CableMoveDialogTest, RowColoursFollowTheCablesState) {
  ASSERT_NE(LoadPlaceCableTable(1), 0);
  for (int i : {0, 1, 2, 3}) StoreCable(i, 1, 2, 4, "K", 1);
  CableWork().CableField = 1;
  InitCableMoveTable();
  FillCableMoveRows();
  MoveTable().RowCount = 6;
  SetCableMovePosition(2, 6);  // cable 2 at row 5, row 1 empty
  MoveTable().MoveSequence[3] = 4;
  MoveTable().HighestPosition = 6;
  CableWork().CurrentCable = 1;
  struct Case {
    LPARAM row;
    bool selected, focused;
    COLORREF background;
    const char* why;
  };
  const Case kCases[] = {
      {0, true, false, RGB(0, 0, 127), "the current cable's row, selected"},
      {5, true, false, RGB(80, 107, 167), "another cable's row, selected"},
      {1, true, false, RGB(40, 127, 167), "an empty row, selected"},
      {3, false, true, RGB(127, 127, 127), "focused only"},
      {1, false, false, RGB(214, 255, 214), "an empty position below the highest"},
      {2, false, false, RGB(214, 214, 255), "a cable with a new letter"},
      {3, false, false, GetSysColor(COLOR_WINDOW), "a cable at its own index with its letter"},
      {5, false, false, RGB(214, 214, 255), "a moved cable"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(CableMoveRowColours(c.row, c.selected, c.focused).background, c.background) << c.why;
  // Without a current cable the selection colours tell the insert row apart.
  CableWork().CurrentCable = 0;
  MoveTable().SelectedRow = 1;
  EXPECT_EQ(CableMoveRowColours(1, true, false).background, RGB(60, 107, 187));
  EXPECT_EQ(CableMoveRowColours(0, true, false).background, RGB(40, 60, 187));
  EXPECT_EQ(CableMoveRowColours(4, true, false).background, RGB(80, 127, 207));
}

// The dialog's place is remembered in User.ini when it moved.
TEST_F(CableMoveDialogTest, TheMovedDialogsPointIsWrittenOnClose) {
  Cables({0});
  Open({Do([](HWND dialog) { SetWindowPos(dialog, nullptr, 137, 91, 0, 0, SWP_NOSIZE | SWP_NOZORDER); })});
  int32_t x = 0, fallback = 0;
  ReadUserIniInt("Dialog-Positions", "CableSets.Point.X", &x, &fallback, -100000, 100000);
  EXPECT_EQ(x, 137);
}

}  // namespace
}  // namespace schemoratest
