// The box terminal points of a device type (1663): points added through the name dialog and
// written on OK as count x 123 + 8 bytes, Cancel leaving the store, the name rules, the "new" row,
// block moves, and the template store and load of the editor's buttons.
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <testsupport/hubrix_double/hubrix_double.h>

#include "common/base/user_ini.h"
#include "common/lists/list_control.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/box_points.h"
#include "devices/box_template_dialogs.h"
#include "devices_fixture.h"
#include "in_place_steps.h"

namespace datoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::RunCode;
using standin::ui::TypeText;


// Plays scripted dialogs against the box point editor and then reads the raw stored record. A test
// fills or empties the database unit, RunBox opens the editor from the device window and plays the
// actions inside it, and StoredPoints reads back what was written. An answer for a nested dialog
// has to be queued before the message that opens it, because SendMessageA returns after that
// dialog has closed. The point list, the template settings and the editor state are process-wide,
// so the fixture or the test resets what it touches. A few tests skip the dialog and call the
// move, cell and layout functions directly.
class BoxPointsTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    // The template settings outlive a test, so a takeCount left by one load dialog would change
    // the row counts the next one sees.
    datora::BoxTemplateLibrary() = datora::BoxTemplateSettings();
    datora::ForgetBoxEditorPlace();
  }
  void TearDown() override {
    datora::ForgetBoxEditorPlace();
    DevicesFixture::TearDown();
  }
  // A point added through 1515 and "DobozFelepitNevBox".
  static ControlAction Add(const std::string& name, const std::string& text) {
    // Both strings are captured by value: the action runs later inside the editor, when the
    // arguments of Add may be gone.
    return RunCode([name, text](HWND d) {
      AnswerNextDialog("DobozFelepitNevBox", IDOK, {TypeText(32000, name), TypeText(32001, text)});
      SendMessageA(d, WM_COMMAND, 1515, 0);
    });
  }
  // The editor on "B16" with the actions played in "DobozFelepitBox".
  void RunBox(const std::vector<ControlAction>& actions, INT_PTR button = IDOK) {
    // The button defaults to OK, which writes the points, so a test that must not store passes
    // IDCANCEL. Actions may capture a test's locals by reference because the editor has closed
    // again when RunBox returns.
    RunDevices({ClickOn(1663)}, [&] { AnswerNextDialog("DobozFelepitBox", button, actions); });
  }
  // Puts P1, P2 and so on with the texts "Expl 1", "Expl 2" straight into the database, bypassing
  // the editor, so that a test has a known starting record. It overwrites the global point list on
  // the way.
  static void StorePoints(int count) {
    OpenDevicesForWriting();
    BoxConnectPointList& box = common::BoxConnectPoints();
    // Zeroing the whole list first keeps names of an earlier test out of the entries past the
    // count and out of the bytes that are written.
    memset(&box, 0, sizeof box);
    for (int i = 0; i < count; ++i) {
      snprintf(box.items[i].name, sizeof box.items[i].name, "P%hu", static_cast<unsigned short>(i + 1));
      snprintf(box.items[i].text, sizeof box.items[i].text, "Expl %i", i + 1);
    }
    box.count = static_cast<int16_t>(count);
    ASSERT_GE(WriteDeviceBoxConnectPoints(kDeviceUnit, 1, 0), 0);
    DataBaseUnitClose(kDeviceUnit);
  }
  // Decodes the record by its byte layout instead of through the list structure, so a shift in the
  // stored format shows up here. Points start at byte 8 and take 123 bytes each, with the name at
  // offset 0 and the explanation at offset 9.
  static std::vector<std::string> StoredPoints() {
    OpenDevicesForReading();
    const std::string raw = Segment(3, 1, 3);
    DataBaseUnitClose(kReadUnit);
    std::vector<std::string> out;
    // A trailing piece shorter than 123 bytes is not read as a point. With 254 bytes the loop
    // takes offsets 8 and 131 and stops at 254.
    for (size_t at = 8; at + 123 <= raw.size(); at += 123)
      out.push_back(std::string(raw.c_str() + at) + "|" + std::string(raw.c_str() + at + 9));
    return out;
  }
  static size_t StoredBytes() {
    OpenDevicesForReading();
    const size_t size = Segment(3, 1, 3).size();
    DataBaseUnitClose(kReadUnit);
    return size;
  }
};

TEST_F(BoxPointsTest, PointsAddedThroughTheNameDialogAreWrittenOnOk) {
  MakeBreakerType();
  // Both flags start with the value the test rejects, so an action that never ran fails the test
  // too.
  bool okAtStart = true, okAfter = false;
  RunBox({RunCode([&](HWND d) { okAtStart = IsWindowEnabled(GetDlgItem(d, IDOK)); }), Add("X1", "Bet\xe1p"),
          Add("X2", "Kimenet"), Add("X1", "again"),  // a used name: message 822, the dialog again
          RunCode([&](HWND d) { okAfter = IsWindowEnabled(GetDlgItem(d, IDOK)); })});
  EXPECT_FALSE(okAtStart) << "OK waits for a change";
  EXPECT_TRUE(okAfter);
  EXPECT_EQ(StoredPoints(), (std::vector<std::string>{"X1|Bet\xe1p", "X2|Kimenet"}));
  // Two points: 2 x 123 + 8 = 254, so the refused second X1 left no record behind.
  EXPECT_EQ(StoredBytes(), 254u);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#822 X1"});
}

TEST_F(BoxPointsTest, CancelAfterEditsLeavesTheStore) {
  MakeBreakerType();
  StorePoints(2);
  // The edits reach the list in memory, and the expectation reads the database again, so it checks
  // the stored record and not the editor's working copy.
  RunBox({Add("X9", "new"), RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, 1516, 0); })}, IDCANCEL);
  EXPECT_EQ(StoredPoints(), (std::vector<std::string>{"P1|Expl 1", "P2|Expl 2"}));
}

TEST_F(BoxPointsTest, ANameTypedLikeAnotherPointsComesBack) {
  MakeBreakerType();
  StorePoints(2);
  // Row 1 is P2, so typing P1 clashes with row 0. Moving the focus to 32001 leaves the name field
  // and has the typed name dealt with before Cancel closes the editor.
  RunBox({standin::ui::PickRow(1650, 1), TypeText(32000, "P1"), standin::ui::FocusOn(32001)}, IDCANCEL);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#822 P1"});
  // Nothing is written on Cancel, so the restored name is checked in the list in memory.
  EXPECT_STREQ(common::BoxConnectPoints().items[1].name, "P2");
}

TEST_F(BoxPointsTest, FullRecordHasNoNewRowAndNewIsDisabled) {
  MakeBreakerType();
  StorePoints(BOX_CONNECT_POINTS_MAX);
  bool newEnabled = true;
  int rows = -1;
  RunBox({RunCode([&](HWND d) {
           newEnabled = IsWindowEnabled(GetDlgItem(d, 1515));
           // Below the maximum the editor shows one row more than there are points, the "new" row
           // at the index equal to the count. At the maximum the two numbers are equal.
           rows = datora::BoxPointRowCount();
         })},
         IDCANCEL);
  EXPECT_FALSE(newEnabled);
  EXPECT_EQ(rows, BOX_CONNECT_POINTS_MAX);
}

TEST_F(BoxPointsTest, SelectedRowsMoveAsABlockInTheirOrder) {
  BoxConnectPointList& box = common::BoxConnectPoints();
  memset(&box, 0, sizeof box);
  for (const char* n : {"A", "B", "C", "D", "E", "F"}) strcpy(box.items[box.count++].name, n);
  struct Case { std::vector<int> rows; int target; const char* order; };
  // The target is an insertion place counted in the old order, before the block is taken out.
  // Moving rows 0 and 1 to 4 puts A and B in front of E, the old row 4, which gives CDABEF. A
  // target equal to the count, 6 here, means behind the last point.
  const Case kCases[] = {{{2, 4, 5}, 0, "CEFABD"}, {{0, 1}, 4, "CDABEF"}, {{1}, 6, "ACDEFB"}};
  for (const Case& c : kCases) {
    // Each case starts from ABCDEF again. Rewriting the first character is enough because the
    // names are one letter long.
    for (int i = 0; i < 6; ++i) box.items[i].name[0] = static_cast<char>('A' + i);
    datora::MoveBoxPoints(c.rows, c.target);
    std::string order;
    for (int i = 0; i < 6; ++i) order += box.items[i].name;
    EXPECT_EQ(order, c.order);
  }
}

TEST_F(BoxPointsTest, TheTemplateIsStoredFromTheEditorAndLoadedIntoAnother) {
  MakeBreakerType();
  RunBox({Add("X1", "Bet\xe1p"), Add("X2", "Kimenet"), RunCode([](HWND d) {
            // The file dialog's answer is queued first, as command 32110 opens that dialog and
            // comes back after it has closed.
            standin::ui::AnswerNextCommonDialog(TRUE, "Box.Csv", "GetSaveFileName");
            SendMessageA(d, WM_COMMAND, 32110, 0);
          })});
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Template/DeviceConnects/Box.Csv"),
            "Kapocspont;Magyar\xe1zat\r\nX1;Bet\xe1p\r\nX2;Kimenet\r\n");

  // Loaded onto three points: the first two renamed, the count kept (SablonNumber 0).
  StorePoints(3);
  // The run ends with OK, so the loaded names go through the normal write and can be read back
  // from the record.
  RunBox({RunCode([](HWND d) {
    standin::ui::AnswerNextCommonDialog(TRUE, "Box.Csv", "GetOpenFileName");
    SendMessageA(d, WM_COMMAND, 32109, 0);
  })});
  EXPECT_EQ(StoredPoints(), (std::vector<std::string>{"X1|Bet\xe1p", "X2|Kimenet", "P3|Expl 3"}));
}

// The load dialog reads the library's file as it opens: its title names the path, the comparison
// lines count what differs from the device (red), the first page lists the template's rows and
// the second the comparison, with as many rows as the device has or, with the option, as the
// template has.
TEST_F(BoxPointsTest, TheLoadDialogComparesTheTemplateOnItsLinesAndPages) {
  MakeBreakerType();
  StorePoints(2);
  // Row 2 differs from P2 in both its name and its explanation, hence one of each in the
  // comparison line. P3 lies past the device's two points and counts as no difference.
  root->WriteFile("ZarvoWin32/Template/DeviceConnects/Box.Csv",
                  "Kapocspont;Magyar\xe1zat\r\nP1;Expl 1\r\nQ2;x\r\nP3;Expl 3\r\n");
  std::string title, lines[4];
  int rows[3] = {-1, -1, -1};
  // Looks the page up anew on every call, as the first child of the tab control, so it counts the
  // rows of whichever page is shown after a switch.
  auto pageRows = [](HWND hook) {
    HWND page = GetWindow(GetDlgItem(hook, 1651), GW_CHILD);
    return static_cast<int>(SendDlgItemMessageA(page, 1650, LVM_GETITEMCOUNT, 0, 0));
  };
  RunBox({RunCode([&](HWND d) {
           // Built by hand because this dialog needs actions played while it is open, which the
           // short AnswerNextCommonDialog calls of the other tests do not pass.
           standin::ui::Step step;
           step.kind = standin::ui::StepKind::CommonDialog;
           step.match = "GetOpenFileName";
           step.answer = FALSE;
           step.actions = {RunCode([&](HWND hook) {
             char text[300] = {0};
             // The hook window is a child placed inside the common dialog, so the title has to be
             // read from its parent.
             GetWindowTextA(GetParent(hook), text, sizeof text);
             title = text;
             for (int i = 0; i < 4; ++i) {
               // Control ids belong to their dialog: 32106 to 32109 are text lines here and 32110
               // and 32111 radio buttons, while in the editor 32109 loads and 32110 stores a
               // template.
               GetDlgItemTextA(hook, 32106 + i, text, sizeof text);
               lines[i] = text;
             }
             rows[0] = pageRows(hook);
             HWND tab = GetDlgItem(hook, 1651);
             // TCM_SETCURSEL moves the selection without sending TCN_SELCHANGE, so the
             // notification that switches the page is sent by hand below.
             SendMessageA(tab, TCM_SETCURSEL, 1, 0);
             NMHDR change = {tab, 1651, static_cast<UINT>(TCN_SELCHANGE)};
             SendMessageA(hook, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&change));
             rows[1] = pageRows(hook);
             CheckRadioButton(hook, 32110, 32111, 32111);
             // CheckRadioButton changes the marks alone. The click has to be sent as a command for
             // the dialog to react to the option.
             SendMessageA(hook, WM_COMMAND, MAKEWPARAM(32111, BN_CLICKED), 0);
             rows[2] = pageRows(hook);
           })};
           standin::ui::Queue(step);
           SendMessageA(d, WM_COMMAND, 32109, 0);
         })},
         IDCANCEL);
  EXPECT_NE(title.find("Doboz k\xe9sz\xfcl\xe9k kapocspontok bet\xf6lt\xe9se: -"), std::string::npos) << title;
  EXPECT_NE(title.find("Box.Csv"), std::string::npos) << title;
  EXPECT_EQ(lines[0], "Doboz sablon kapocspontok sz\xe1ma:");
  EXPECT_EQ(lines[1], "3db");
  EXPECT_EQ(lines[2], "A sablonban elt\xe9r\xf5:");
  EXPECT_EQ(lines[3], "Kapocspont: 1 db, Magyar\xe1zat: 1 db");
  EXPECT_EQ(rows[0], 3) << "the template's rows";
  EXPECT_EQ(rows[1], 2) << "the comparison, as many rows as the device has";
  EXPECT_EQ(rows[2], 3) << "with the option, as the template has";
  // The option was chosen in the dialog before it was cancelled, so a 0 here shows that the choice
  // was not kept in the shared settings.
  EXPECT_EQ(datora::BoxTemplateLibrary().takeCount, 0) << "Cancel takes the option back";
}

TEST_F(BoxPointsTest, ADeviceWithoutPointsStoresNoTemplate) {
  MakeBreakerType();
  RunBox({RunCode([](HWND d) {
           // The save dialog would be confirmed if it opened, so a missing file cannot be put down
           // to a cancelled dialog.
           standin::ui::AnswerNextCommonDialog(TRUE, "Empty.Csv", "GetSaveFileName");
           SendMessageA(d, WM_COMMAND, 32110, 0);
         })},
         IDCANCEL);
  EXPECT_FALSE(root->Exists("ZarvoWin32/Template/DeviceConnects/Empty.Csv"));
  const std::vector<std::string> texts = BoxTexts();
  // A fatal check, because the next line reads the first element.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("nincs doboz kapocspontja"), std::string::npos);
}

TEST_F(BoxPointsTest, TheOrderDialogMovesTheCurrentPointAndCancelPutsItBack) {
  MakeBreakerType();
  StorePoints(4);
  auto sort = [](INT_PTR button) {
    return RunCode([button](HWND d) {
      // The first point is the current one when the editor opens. Picking row 2 of the order
      // dialog makes it the third: P1 P2 P3 P4 becomes P2 P3 P1 P4.
      AnswerNextDialog("DobozKapocsRendezBox", button, {standin::ui::PickRow(1650, 2)});
      SendMessageA(d, WM_COMMAND, 1514, 0);
    });
  };
  // The cancelled run comes first and is followed by a look at OK. A disabled button shows that
  // the order put back does not count as a change, before the second run makes a real one.
  RunBox({sort(IDCANCEL), RunCode([](HWND d) { EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK))); }), sort(IDOK)});
  std::vector<std::string> names;
  for (const std::string& p : StoredPoints()) names.push_back(p.substr(0, p.find('|')));
  EXPECT_EQ(names, (std::vector<std::string>{"P2", "P3", "P1", "P4"}));
}

TEST_F(BoxPointsTest, DroppedRowsMoveToTheTopOrLeaveOutsideTheList) {
  MakeBreakerType();
  StorePoints(5);
  // Rows 2, 3 and 4 (0-based) selected and dragged: onto row 0, then row 4 out of the list.
  auto drag = [](std::vector<int> rows, int x, int y) {
    return RunCode([rows, x, y](HWND d) {
      HWND list = GetDlgItem(d, 1650);
      // Six rows: the five points and the "new" row behind them. Rows that are not wanted are
      // deselected explicitly, since the editor may open with a row selected.
      for (int row = 0; row < 6; ++row) {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED;
        item.state = std::find(rows.begin(), rows.end(), row) != rows.end() ? LVIS_SELECTED : 0;
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
      }
      // The drag starts with a hand-made notification, which spares the test a real mouse movement
      // over the list. Moves and the release then go to the dialog itself.
      NMLISTVIEW begin = {};
      begin.hdr.hwndFrom = list;
      begin.hdr.idFrom = 1650;
      begin.hdr.code = LVN_BEGINDRAG;
      begin.iItem = rows.front();
      SendMessageA(d, WM_NOTIFY, 1650, reinterpret_cast<LPARAM>(&begin));
      POINT at = {x, y < 0 ? 2 : y};
      if (y >= 0) {
        RECT r = {};
        // LVM_GETITEMRECT reads the wanted part of the row from the left member before it fills
        // the rectangle.
        r.left = LVIR_BOUNDS;
        SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
        at = {r.left + 5, (r.top + r.bottom) / 2};
        // The row's rectangle is in the list's client coordinates, while the mouse messages below
        // carry those of the dialog.
        MapWindowPoints(list, d, &at, 1);
      }
      if (y >= 0) SendMessageA(d, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
      SendMessageA(d, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    });
  };
  RunBox({drag({2, 3, 4}, 0, 0)});
  std::vector<std::string> names;
  for (const std::string& p : StoredPoints()) names.push_back(p.substr(0, p.find('|')));
  // The three rows keep their order at the top, and the points pushed down follow.
  EXPECT_EQ(names, (std::vector<std::string>{"P3", "P4", "P5", "P1", "P2"}));
  // Row 4 now holds P2, because the first drag has been stored and the editor opens on the new
  // order.
  RunBox({drag({4}, 2, -1)});  // released at (2, 2) of the dialog, beside the list
  names.clear();
  for (const std::string& p : StoredPoints()) names.push_back(p.substr(0, p.find('|')));
  EXPECT_EQ(names, (std::vector<std::string>{"P3", "P4", "P5", "P1"})) << "dropped outside: deleted without asking";
}

TEST_F(BoxPointsTest, AnExplanationAddedToTheHistoryIsOfferedNextTime) {
  MakeBreakerType();
  std::string offered;
  RunBox({RunCode([](HWND d) {
            AnswerNextDialog("DobozFelepitNevBox", IDOK,
                             {TypeText(32000, "X1"), TypeText(32001, "Bet\xe1p"), ClickOn(32102)});
            SendMessageA(d, WM_COMMAND, 1515, 0);
          }),
          RunCode([&](HWND d) {
            // The second name dialog is opened in the same editor run and cancelled. It serves
            // just to look at the list that drops down from the explanation field.
            AnswerNextDialog("DobozFelepitNevBox", IDCANCEL, {RunCode([&](HWND n) {
                               char text[80] = {0};
                               // With an empty list there is no entry 0 to fetch. The buffer then
                               // stays empty and the comparison at the end fails.
                               if (SendDlgItemMessageA(n, 32001, CB_GETCOUNT, 0, 0) > 0)
                                 SendDlgItemMessageA(n, 32001, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
                               offered = text;
                             })});
            SendMessageA(d, WM_COMMAND, 1515, 0);
          })},
         IDCANCEL);
  EXPECT_EQ(offered, "Bet\xe1p");
}

TEST_F(BoxPointsTest, TheEditorKeepsItsPlaceAndSizeInUserIni) {
  MakeBreakerType();
  const char* ini = common::UserIniPath();
  // The place has to be in the file before RunBox, since the editor takes it up as it opens.
  WritePrivateProfileStringA("MadeBoxDataDlg", "Point.X", "100", ini);
  WritePrivateProfileStringA("MadeBoxDataDlg", "Point.Y", "80", ini);
  WritePrivateProfileStringA("MadeBoxDataDlg", "Size.X", "500", ini);
  WritePrivateProfileStringA("MadeBoxDataDlg", "Size.Y", "400", ini);
  RECT opened{};
  RunBox({RunCode([&](HWND d) {
           GetWindowRect(d, &opened);
           // The new place differs from the stored one in all four numbers, so an old value left
           // in the file cannot pass. The run ends with Cancel, which shows that the place is kept
           // without OK.
           MoveWindow(d, 120, 90, 520, 410, FALSE);
         })},
         IDCANCEL);
  EXPECT_EQ(opened.left, 100);
  EXPECT_EQ(opened.top, 80);
  EXPECT_EQ(opened.right - opened.left, 500);
  EXPECT_EQ(opened.bottom - opened.top, 400);
  EXPECT_EQ(GetPrivateProfileIntA("MadeBoxDataDlg", "Point.X", 0, ini), 120);
  EXPECT_EQ(GetPrivateProfileIntA("MadeBoxDataDlg", "Size.Y", 0, ini), 410);
}

// The cells of the editor's rows: a point added since opening light green, a changed cell of an
// older point light red with the red corner, the "new" row plain, and the two columns under the
// history buttons a raised panel in the selected row only.
TEST_F(BoxPointsTest, CellsMarkAddedPointsAndChangedTexts) {
  BoxConnectPointList& box = common::BoxConnectPoints();
  memset(&box, 0, sizeof box);
  box.count = 2;
  strcpy(box.items[0].name, "A1");
  strcpy(box.items[0].text, "in");
  strcpy(box.items[1].name, "A2");
  // The snapshot is taken before the edits below. Cells are judged against it: a row past its
  // count of 2 is an added point, and a differing text in an older row is a change.
  datora::OriginalBoxPoints() = box;
  strcpy(box.items[0].text, "out");  // changed since opening
  box.count = 3;
  strcpy(box.items[2].name, "A3");  // added since opening
  datora::BoxPoints().editable = true;
  struct Case {
    int row, column;
    bool selected;
    const char* text;
    COLORREF background;
    bool corner, panel;
  };
  // Row 3 equals the count and is therefore the "new" row. It gets no panel in the history columns
  // even when selected, unlike row 2 above it.
  const Case kCases[] = {
      {0, 0, false, "A1", datora::kBoxCellPlain, false, false},     // unchanged name
      {0, 1, false, "out", datora::kBoxCellChanged, true, false},   // changed explanation
      {1, 1, false, "", datora::kBoxCellPlain, false, false},       // unchanged, empty
      {2, 0, false, "A3", datora::kBoxCellAdded, false, false},     // added point
      {2, 2, true, "", datora::kBoxCellPlain, false, true},         // history column, selected
      {2, 3, false, "", datora::kBoxCellPlain, false, false},       // history column, not selected
      {3, 0, true, "<\xdaj...>", datora::kBoxCellPlain, false, false},  // the "new" row
      {3, 2, true, "", datora::kBoxCellPlain, false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
    const datora::BoxPointCell cell = datora::BoxPointEditorCell(c.row, c.column, c.selected);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.background, c.background);
    EXPECT_EQ(cell.changedCorner, c.corner);
    EXPECT_EQ(cell.panel, c.panel);
  }
  // Puts the editor's shared state back to its defaults, as this test changed it without opening a
  // dialog.
  datora::BoxPoints() = datora::BoxPointEditor();
}

// The layout fills any size: the field row at the top with the history buttons at its end, the
// list below it, two rows of five buttons along the bottom, each a fifth of the width.
TEST(BoxEditorLayout, TheListFillsAndTheButtonsShareTheWidthInFifths) {
  const std::vector<datora::BoxEditorPlace> places = datora::BoxEditorLayout(506, 400, 20, 24, 20);
  auto rectOf = [&](int id) {
    for (const datora::BoxEditorPlace& p : places)
      if (p.id == id) return p.rect;
    // An id absent from the layout yields a rectangle of -1, which none of the expectations below
    // can match.
    return RECT{-1, -1, -1, -1};
  };
  const RECT list = rectOf(1650), ok = rectOf(IDOK), help = rectOf(2082), fresh = rectOf(1515), sort = rectOf(1514);
  // A width of 506 less a margin of 6 on both sides leaves 494, from 6 to 500.
  EXPECT_EQ(std::vector<LONG>({list.left, list.top, list.right}), std::vector<LONG>({6, 30, 500}));
  EXPECT_EQ(list.bottom, fresh.top - 4);
  EXPECT_EQ(ok.bottom, 394);
  EXPECT_EQ(ok.right, 500);
  EXPECT_EQ(fresh.bottom, ok.top - 4);
  // A fifth is 494 / 5 = 98 in whole numbers, less a gap of 4, so the first button runs from 6 to
  // 100.
  EXPECT_EQ(std::vector<LONG>({help.left, help.right}), std::vector<LONG>({6, 6 + 494 / 5 - 4}));
  // Multiplying before dividing spreads the remainder over the columns: 494 x 4 / 5 = 395, where
  // four times 98 would give 392 and leave the last button wider.
  EXPECT_EQ(sort.left, 6 + 494 * 4 / 5);
  // The field row is checked from the right: the last history button ends at the margin, and each
  // control before it stops 4 short of its neighbour.
  EXPECT_EQ(rectOf(32003).right, 500);
  EXPECT_EQ(rectOf(32002).right, rectOf(32003).left - 4);
  EXPECT_EQ(rectOf(32001).right, rectOf(32002).left - 4);
  EXPECT_EQ(places.size(), 15u);
}

// The dialog lays itself out on every size, cannot be dragged smaller than it opened, keeps its
// history buttons' tooltips, and its system menu item 397 puts the size it opened with and the
// default column widths back.
TEST_F(BoxPointsTest, TheEditorSizesItsControlsAndPutsTheDefaultPlaceBack) {
  MakeBreakerType();
  StorePoints(2);
  RECT list{}, client{}, opened{}, restored{};
  POINT smallest{};
  bool menuItem = false;
  int nameWidth = -1;
  RunBox({RunCode([&](HWND d) {
           GetWindowRect(d, &opened);
           MoveWindow(d, opened.left, opened.top, opened.right - opened.left + 200, opened.bottom - opened.top + 100, TRUE);
           GetClientRect(d, &client);
           GetWindowRect(GetDlgItem(d, 1650), &list);
           // Passing the rectangle as two points converts both corners from screen to dialog
           // coordinates in one call.
           MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&list), 2);
           MINMAXINFO info{};
           // Asked after the window has grown, so the answer must be the size at opening and not
           // the current one.
           SendMessageA(d, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
           smallest = info.ptMinTrackSize;
           HMENU system = GetSystemMenu(d, FALSE);
           // GetMenuState gives -1 for an id the menu does not have.
           menuItem = GetMenuState(system, 397, MF_BYCOMMAND) != static_cast<UINT>(-1);
           // A width other than the default is set first, otherwise the 90 checked at the end
           // would prove nothing about command 397.
           SendDlgItemMessageA(d, 1650, LVM_SETCOLUMNWIDTH, 0, 150);
           SendMessageA(d, WM_SYSCOMMAND, 397, 0);
           GetWindowRect(d, &restored);
           nameWidth = static_cast<int>(SendDlgItemMessageA(d, 1650, LVM_GETCOLUMNWIDTH, 0, 0));
         })},
         IDCANCEL);
  EXPECT_EQ(list.right, client.right - 6);
  EXPECT_GT(list.bottom - list.top, 100);
  EXPECT_EQ(smallest.x, opened.right - opened.left);
  EXPECT_EQ(smallest.y, opened.bottom - opened.top);
  EXPECT_TRUE(menuItem);
  EXPECT_EQ(restored.right - restored.left, opened.right - opened.left);
  EXPECT_EQ(restored.bottom - restored.top, opened.bottom - opened.top);
  EXPECT_EQ(nameWidth, 90);
  std::vector<std::pair<int, int>> tips;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow"))
    if (c.numbers[2] == 32002 || c.numbers[2] == 32003)
      tips.emplace_back(static_cast<int>(c.numbers[2]), static_cast<int>(c.numbers[3]));
  // The tip numbers run opposite to the control ids, 15002 for 32002 and 15001 for 32003. The
  // order of the recorded calls is compared as well.
  EXPECT_EQ(tips, (std::vector<std::pair<int, int>>{{32002, 15002}, {32003, 15001}}));
}

// ---- In-place editing: steps that run inside the editor's own loop ----

HWND CellEditor() { return InPlaceEditor("ListControlTextWnd"); }
bool CellEditorOpen() { return CellEditor() != nullptr; }
void InEditor(std::function<void()> step) { InPlaceStep(std::move(step)); }
// Queues two steps, the text and then the key. The key is posted, not sent, so it arrives through
// the message loop the cell editor runs in. The text pointer is kept until its step runs, so
// callers have to pass a literal or something that lives as long.
void TypeInEditor(const char* text, int key) {
  InEditor([text] { SetWindowTextA(CellEditor(), text); });
  InEditor([key] { PostMessageA(CellEditor(), WM_KEYDOWN, static_cast<WPARAM>(key), 0); });
}

// A double click on a cell of a row (the cursor put over it first, as the hit test reads it).
void BoxPointsDoubleClickCell(HWND dialog, int row, int column) {
  HWND list = GetDlgItem(dialog, 1650);
  RECT r = {};
  r.left = LVIR_BOUNDS;
  SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
  // Two pixels into the cell: the left edge of the row plus the widths of the columns before it.
  int x = r.left + 2;
  for (int c = 0; c < column; ++c) x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
  POINT at = {x, r.top + 2};
  ClientToScreen(list, &at);
  SetCursorPos(at.x, at.y);
  const LPARAM position = MAKELPARAM(x, r.top + 2);
  // The messages follow the sequence Windows itself sends, where a double click message comes
  // after a complete first click.
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, position);
  SendMessageA(list, WM_LBUTTONUP, 0, position);
  SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, position);
}

class BoxPointsInPlaceTest : public BoxPointsTest {
 protected:
  void SetUp() override {
    BoxPointsTest::SetUp();
    StartInPlaceSteps(CellEditorOpen);
  }
  void TearDown() override {
    // The steps are stopped before the base fixture is taken down, the reverse of the order in
    // SetUp.
    StopInPlaceSteps();
    BoxPointsTest::TearDown();
  }
};

// A name edited in place like another point's is refused with message 822 and comes back; Down
// carries the editor to the next row, where a new name is taken and Enter goes on again; Escape
// ends it. The explanation's cell is edited the same way.
TEST_F(BoxPointsInPlaceTest, CellsAreEditedInPlaceAndArrowKeysWalkOn) {
  MakeBreakerType();
  StorePoints(3);
  RunBox({RunCode([&](HWND d) {
            // The answer to message 822 and the steps are all queued before the double click,
            // because the editing they belong to begins with that click.
            standin::ui::AnswerNextBox(IDOK, "#822 P3");
            TypeInEditor("P3", VK_DOWN);     // row 0: a used name
            TypeInEditor("Q2", VK_RETURN);   // row 1 after Down
            InEditor([] { PostMessageA(CellEditor(), WM_KEYDOWN, VK_ESCAPE, 0); });  // row 2
            BoxPointsDoubleClickCell(d, 0, 0);
          }),
          RunCode([&](HWND d) {
            // Cell 1 of row 2 is opened twice, ended by Escape here and by Enter in the next
            // action.
            TypeInEditor("Neu", VK_ESCAPE);
            BoxPointsDoubleClickCell(d, 2, 1);
          }),
          RunCode([&](HWND d) {
            TypeInEditor("Neu", VK_RETURN);
            BoxPointsDoubleClickCell(d, 2, 1);
          })});
  // An unused answer would still be pending, so 0 shows that the refusal did appear.
  EXPECT_EQ(standin::ui::Pending(), 0u) << "message 822 was shown";
  EXPECT_EQ(StoredPoints(), (std::vector<std::string>{"P1|Expl 1", "Q2|Expl 2", "P3|Neu"}));
}

}  // namespace
}  // namespace datoratest
