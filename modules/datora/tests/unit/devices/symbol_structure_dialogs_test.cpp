// The structure editors through the device editor: a circuit symbol picked in the selection
// dialog, its point names typed, OK writing the structure with the points' positions and the
// rebuilt mounting picture; Cancel and the sort's Cancel leaving the stored structure alone; the
// single-line structure naming its items after their symbols.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/testing.h>
#include <gtest/gtest.h>

#include "common/lists/example_window.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_records.h"
#include "devices/symbol_structure.h"
#include "devices/symbol_structure_dialogs.h"
#include "devices_fixture.h"
#include "libs/masterdialogs/symbol_select.h"
#include "../qualification/qualification_fixture.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Adds to the devices fixture a run that first makes a fresh breaker type, and readers for what
// the editors left in that type's stored segments. Tests queue their dialog answers, run the
// editor to its end and then read the segments back, so the checks see the stored bytes and not
// the structure in memory.
class SymbolStructureDialogsTest : public DevicesFixture {
 public:
  void SetUp() override {
    DevicesFixture::SetUp();
    // The double answers 40 as the certified symbol store's unit. A test that wants such a store
    // has to build it on this same unit, as the pick from the certified store does.
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 40);
  }
  // The editor with a breaker type made and the actions played after it.
  void RunOnNewType(const std::vector<standin::ui::ControlAction>& after, const std::function<void()>& dialogs) {
    // The four clicks that make the type come before the caller's own actions, and the four names
    // are queued before the caller's dialog answers, so the answers stand in the order in which
    // they are needed.
    std::vector<standin::ui::ControlAction> steps = {ClickOn(1603), ClickOn(1303), ClickOn(1623), ClickOn(1634)};
    steps.insert(steps.end(), after.begin(), after.end());
    RunDevices(steps, [&] {
      Name("Kapcsol\xf3k");
      Name("Megszak\xedt\xf3k");
      Name("Kismegszak\xedt\xf3");
      Name("B16");
      if (dialogs) dialogs();
    });
  }
  // Gives a segment of the new type as raw bytes. A failed open gives "<no store>" while an
  // unreadable segment gives an empty string, so a check against "" also shows that the store
  // itself could be opened. The unit is closed again on both paths after a successful open.
  static std::string TypeSegment(int segment) {
    if (DataBaseUnitOpen(kReadUnit, kDeviceStore, 0) < 0) return "<no store>";
    std::vector<char> buffer(200000);
    int length = 0;
    std::string out;
    if (DataBaseSegmensRead(kReadUnit, 3, 1, segment, buffer.data(), static_cast<int>(buffer.size()), &length) >= 0)
      out.assign(buffer.data(), static_cast<size_t>(length));
    DataBaseUnitClose(kReadUnit);
    return out;
  }
  // Items follow a 10-byte header at 346 bytes each, so item 1 begins at byte 356. The reference
  // points into the caller's string, which has to outlive it, and nothing checks the length here:
  // assert the segment's size before calling.
  static const DeviceConnectPoint& Item(const std::string& segment, int i) {
    return *reinterpret_cast<const DeviceConnectPoint*>(segment.data() + 10 + 346 * i);
  }
};

TEST_F(SymbolStructureDialogsTest, APickedSymbolWithTypedNamesIsWrittenWithItsPositionsAndPicture) {
  // No single-line store in the scope yet: the picture is built without single-line symbols.
  MakeSymbolStore(2, {{"Ny\xedt\xf3", {{0, 10}, {0, -10}}}});
  // What the dialog shows has to be copied out while it is open; after RunOnNewType returns its
  // controls are gone.
  std::string namesBefore, hoverName;
  int hoverSymbol = 0;
  RunOnNewType({ClickOn(1662)}, [&] {
    // The editor's answer is queued before those of the selection and name dialogs, because these
    // two are opened by its own actions: 1515 brings up the symbol choice, 32000 the names.
    standin::ui::AnswerNextDialog("SzimbolFelepitBox", IDOK,
                                  {ClickOn(1515), RunCode([&](HWND dialog) {
                                     char text[40] = {0};
                                     GetDlgItemTextA(dialog, 31102, text, sizeof text);
                                     namesBefore = text;
                                     // The cursor over the first cell: its name in the hover line and
                                     // the example window's timer armed for its symbol.
                                     SetCursorPos(5, 5);
                                     // The message is sent by hand with the cell as the window
                                     // under the cursor, so the hover code runs at once and does
                                     // not depend on real mouse input reaching the dialog.
                                     SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(GetDlgItem(dialog, 31000)),
                                                  MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                                     GetDlgItemTextA(dialog, 31101, text, sizeof text);
                                     hoverName = text;
                                     HWND picture = nullptr;
                                     int record = 0;
                                     // The hover target is read inside the action, while the cell
                                     // is still under the cursor; the returned value is the
                                     // symbol's number, 1 for the first symbol of the store. The
                                     // picture and record outputs are not checked.
                                     hoverSymbol = GetExampleHoverTarget(&picture, &record);
                                   }),
                                   ClickOn(32000)});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31000)});
    // The two fields replace the default names 1 and 2. The item's own name is then joined from
    // its points' names with a comma, which gives the "13,14" checked below.
    standin::ui::AnswerNextDialog("SzimbolCsatlakozBox", IDOK, {TypeText(32000, "13"), TypeText(32001, "14")});
  });
  EXPECT_EQ(namesBefore, "1,2") << "the default names of the first item";
  EXPECT_EQ(hoverName, "1,2");
  EXPECT_EQ(hoverSymbol, 1);
  const std::string list = TypeSegment(4);
  // One item makes exactly 356 bytes. This is an assertion because the reads below index into the
  // segment without a check of their own.
  ASSERT_EQ(list.size(), 10u + 346u);
  // The version text starts at byte 4; its five characters and the closing zero fill the header up
  // to byte 10, where the first item begins.
  EXPECT_EQ(std::string(list.c_str() + 4), "V9.00");
  const DeviceConnectPoint& item = Item(list, 0);
  EXPECT_STREQ(item.name, "13,14");
  EXPECT_EQ(item.symbol_number, 1);
  EXPECT_EQ(item.pointCount, 2);
  EXPECT_STREQ(item.points[0].name, "13");
  EXPECT_EQ(item.points[0].position, 5) << "the plain row: 5 mm steps from the part's start";
  EXPECT_EQ(item.points[1].position, 10);
  int16_t width = 0;
  // The width is a 16-bit value in bytes 2 and 3 of the header; copying it out avoids reading a
  // number through a char pointer.
  memcpy(&width, list.data() + 2, 2);
  EXPECT_EQ(width, 7 + 2) << "an empty drawing counts as -15..15: a 30 mm part, 7 cells, stored with 2 more";
  const std::string picture = TypeSegment(7);
  ASSERT_GT(picture.size(), 13u) << "the mounting picture: the 13-byte prefix and its records";
  EXPECT_NE(picture.find("13"), std::string::npos) << "the point names are written";
  EXPECT_NE(picture.find("14"), std::string::npos);
}

// A grid cell paints its item's symbol drawing, not its name; an empty cell paints nothing.
TEST_F(SymbolStructureDialogsTest, AGridCellPaintsTheDrawingOfItsSymbol) {
  MakeSymbolStore(2, {{"Ny\xedt\xf3", {{0, 10}, {0, -10}}}});
  // The store made above has the symbol's points but its drawing has to be written separately. One
  // single line makes the expected count in the cell exactly 1.
  const std::vector<uint8_t> drawing = DrawingBuilder().Line({{0, 10}, {0, -10}}).Image();
  const datora::StoreKind* store = datora::FindStoreKind(2);
  // The joined path is a temporary string that lives until the end of this statement, long enough
  // for the call. Success is zero or above for the open and the write, but exactly 0 for
  // EnsureElementSegments, which has to come before the write.
  ASSERT_GE(DataBaseUnitOpen(store->unit, (std::string(datora::State().scopeFolder) + store->baseName + ".Msf").c_str(), 1), 0);
  ASSERT_EQ(EnsureElementSegments(store->unit, 1, 1, 1), 0);
  ASSERT_GE(DataBaseSegmensWrite(store->unit, 1, 1, 1, drawing.data(), static_cast<int>(drawing.size())), 0);
  DataBaseUnitClose(store->unit);
  // Starts at -1 because the empty cell is expected to count 0: an action that did not run would
  // otherwise pass for it.
  std::vector<int> linesIn(2, -1);
  RunOnNewType({ClickOn(1662)}, [&] {
    standin::ui::AnswerNextDialog("SzimbolFelepitBox", IDCANCEL,
                                  {ClickOn(1515), RunCode([&](HWND dialog) {
                                     for (int cell : {0, 1}) {
                                       // Emptied for each cell, so that the count below does not
                                       // include what the previous cell or the opening of the
                                       // dialog painted.
                                       drawcore::ClearDisplayList();
                                       HWND button = GetDlgItem(dialog, 31000 + cell);
                                       InvalidateRect(button, nullptr, TRUE);
                                       // InvalidateRect just marks the button for painting;
                                       // UpdateWindow has it painted before returning, so the
                                       // display list is filled when the loop reads it.
                                       UpdateWindow(button);
                                       int lines = 0;
                                       // Each comparison adds 0 or 1. The control number has to
                                       // match as well, which keeps lines painted by other
                                       // controls out of the count.
                                       for (const drawcore::DisplayItem& d : drawcore::DisplayList())
                                         lines += d.op == drawcore::DisplayOp::Line && d.control == 31000 + cell;
                                       linesIn[static_cast<size_t>(cell)] = lines;
                                     }
                                   })});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31000)});
  });
  EXPECT_EQ(linesIn[0], 1) << "the symbol's line in the first cell";
  EXPECT_EQ(linesIn[1], 0) << "the empty second cell";
}

// The symbol choice offers the certified store beside the editor's own by the state (3
// certified, 1 central, 0 workspace, anything else project) and opens on the certified one when
// its use is recorded.
// The optical dialog's picture column draws the item's symbol with its point names; with the
// draw option (F8) the frame draws itself instead of the symbol's drawing.
TEST_F(SymbolStructureDialogsTest, AnOpticalRowDrawsItsSymbolInThePictureColumn) {
  MakeSymbolStore(2, {{"Ny\xedt\xf3", {{0, 10}, {0, -10}}}});
  const std::vector<uint8_t> drawing = DrawingBuilder().Line({{0, 10}, {0, -10}}).Image();
  const datora::StoreKind* store = datora::FindStoreKind(2);
  ASSERT_GE(DataBaseUnitOpen(store->unit, (std::string(datora::State().scopeFolder) + store->baseName + ".Msf").c_str(), 1), 0);
  ASSERT_EQ(EnsureElementSegments(store->unit, 1, 1, 1), 0);
  ASSERT_GE(DataBaseSegmensWrite(store->unit, 1, 1, 1, drawing.data(), static_cast<int>(drawing.size())), 0);
  DataBaseUnitClose(store->unit);
  // With 0 here the optical dialog would not open, and its queued answer would not be used.
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  int linesPlain = -1, linesFramed = -1;
  std::vector<std::string> names;
  std::vector<int> opsPlain, opsFramed;
  // Repaints the list and returns its number of lines, adding the kind of every drawing operation
  // to ops in painting order. The two sequences are compared later, since a line count alone need
  // not differ between symbol and frame.
  auto paint = [](HWND d, std::vector<int>* ops) {
    drawcore::ClearDisplayList();
    HWND view = GetDlgItem(d, 1650);
    InvalidateRect(view, nullptr, TRUE);
    UpdateWindow(view);
    int lines = 0;
    for (const drawcore::DisplayItem& item : drawcore::DisplayList()) {
      lines += item.op == drawcore::DisplayOp::Line;
      ops->push_back(static_cast<int>(item.op));
    }
    return lines;
  };
  RunOnNewType({ClickOn(1662)}, [&] {
    // 1515 adds the item by way of the symbol choice and 2101 then opens the optical dialog on it,
    // so the selection's answer is queued ahead of the optical one.
    standin::ui::AnswerNextDialog("SzimbolFelepitBox", IDCANCEL, {ClickOn(1515), ClickOn(2101)});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31000)});
    standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                    linesPlain = paint(d, &opsPlain);
                                    // The names are collected before the second paint, which
                                    // empties the display list.
                                    for (const drawcore::DisplayItem& item : drawcore::DisplayList())
                                      if (item.op == drawcore::DisplayOp::Text) names.push_back(item.text);
                                    NMLVKEYDOWN k = {};
                                    k.hdr = {GetDlgItem(d, 1650), 1650, static_cast<UINT>(LVN_KEYDOWN)};
                                    k.wVKey = VK_F8;
                                    SendMessageA(d, WM_NOTIFY, 1650, reinterpret_cast<LPARAM>(&k));
                                    linesFramed = paint(d, &opsFramed);
                                    // F8 switches the draw option on whatever it was, while F5
                                    // turns it over. Pressing F5 last leaves it off, and that is
                                    // the value the dialog keeps when it ends.
                                    k.wVKey = VK_F5;
                                    SendMessageA(d, WM_NOTIFY, 1650, reinterpret_cast<LPARAM>(&k));
                                  })});
  });
  EXPECT_GE(linesPlain, 1) << "the symbol's line";
  EXPECT_NE(std::find(names.begin(), names.end(), "1"), names.end()) << "the first point's name at its point";
  EXPECT_NE(std::find(names.begin(), names.end(), "2"), names.end());
  // This just shows that the second paint ran, as the count starts at -1; the frame's own number
  // of lines is left open.
  EXPECT_GE(linesFramed, 0);
  EXPECT_NE(opsFramed, opsPlain) << "the frame drawn instead";
}

// The scope to open on follows the state until a recorded use overrides it: state 0 gives 0
// without a use and 3 with one. The mask does not depend on the use, so state 0 has 0x14 both
// times.
TEST(StructureScopes, TheChoiceFollowsTheStateAndTheRecordedUse) {
  struct Case { int state; bool inUse; int mask, first; };
  // Every mask has the certified bit 0x10. State 1 adds 0x08, state 0 adds 0x04 and the project
  // states add 0x02, while state 3 adds nothing. The values 7 and -1 stand for states outside the
  // known ones and have to come out like 2.
  const Case cases[] = {{3, false, 0x10, 3}, {1, false, 0x18, 1}, {0, false, 0x14, 0}, {2, false, 0x12, 2},
                        {7, false, 0x12, 2}, {-1, false, 0x12, 2}, {0, true, 0x14, 3}, {1, true, 0x18, 3}};
  for (const Case& c : cases) {
    const datora::StructureScopeChoice got = datora::ChooseStructureScopes(c.state, c.inUse);
    EXPECT_EQ(got.mask, c.mask) << "state " << c.state << (c.inUse ? " in use" : "");
    EXPECT_EQ(got.firstScope, c.first) << "state " << c.state << (c.inUse ? " in use" : "");
  }
}

// Through the editor: the workspace's circuit editor offers the certified store and its own, and
// opens on its own; a symbol picked there keeps its own number.
TEST_F(SymbolStructureDialogsTest, TheSymbolChoiceOffersTheCertifiedStoreBesideTheOwn) {
  MakeSymbolStore(2, {{"A", {{0, 10}, {0, -10}}}});
  hubrix_double::SetResult("GetQualifiedDataBaseStateType_Symbol", 0);
  int mask = -1, scope = -1, symbol = -1;
  RunOnNewType({ClickOn(1662)}, [&] {
    standin::ui::AnswerNextDialog("SzimbolFelepitBox", IDCANCEL, {ClickOn(1515), RunCode([&](HWND) {
                                                                     symbol = common::DeviceConnectPoints().items[0].symbol_number;
                                                                   })});
    // The selection's state is read before the click that makes the pick, while the dialog still
    // shows the scope it opened on.
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {RunCode([&](HWND) {
                                                               mask = datora::Selection().scopeMask;
                                                               scope = datora::Selection().currentScope;
                                                             }),
                                                             ClickOn(31000)});
  });
  EXPECT_EQ(mask, 0x14);
  // This scope is not numbered like firstScope: for the same state 0 the table above has 0 there,
  // while the selection stands on 1.
  EXPECT_EQ(scope, 1) << "the selection opens on the workspace";
  EXPECT_EQ(symbol, 1);
}

// With the certified state the choice opens on the certified store: the pick is stored as its
// number + 2048, named from that store, and the store's use is recorded.
TEST_F(SymbolStructureDialogsTest, APickFromTheCertifiedStoreIsStoredAboveTheOwnNumbers) {
  MakeSymbolStore(2, {{"A", {{0, 10}, {0, -10}}}});
  // The certified symbol has three points and the own one two, and both are number 1 in their
  // stores. A count of 3 and a number of 2049 therefore show that the certified store was used for
  // both.
  MakeSymbolStore(2, {{"Q1", {{0, 10}, {0, -10}, {5, 10}}}}, 40);
  hubrix_double::SetResult("GetQualifiedDataBaseStateType_Symbol", 3);
  int mask = -1, symbol = -1, points = -1;
  RunOnNewType({ClickOn(1662)}, [&] {
    standin::ui::AnswerNextDialog("SzimbolFelepitBox", IDCANCEL, {ClickOn(1515), RunCode([&](HWND) {
                                                                     const DeviceConnectPoint& it = common::DeviceConnectPoints().items[0];
                                                                     symbol = it.symbol_number;
                                                                     points = it.pointCount;
                                                                   })});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK,
                                  {RunCode([&](HWND) { mask = datora::Selection().scopeMask; }), ClickOn(31000)});
  });
  DataBaseUnitClose(40);
  EXPECT_EQ(mask, 0x10);
  EXPECT_EQ(symbol, 1 + 2048);
  EXPECT_EQ(points, 3) << "the point count read from the certified store's frame";
}

// The first run ends with OK and so stores a structure of two items; the second makes a change and
// cancels. Comparing the whole segment afterwards covers the header as well as the items.
TEST_F(SymbolStructureDialogsTest, CancelAndTheSortsCancelLeaveTheStoredStructure) {
  MakeSymbolStore(2, {{"A", {{0, 10}, {0, -10}}}, {"B", {{0, 10}, {0, -10}, {5, 10}, {5, -10}}}});
  MakeSymbolStore(3, {});
  std::vector<int> order;
  RunOnNewType({ClickOn(1662)}, [&] {
    standin::ui::AnswerNextDialog("SzimbolFelepitBox", IDOK,
                                  {ClickOn(1515), ClickOn(1515), ClickOn(1514), RunCode([&](HWND) {
                                     for (int i = 0; i < common::DeviceConnectPoints().count; ++i)
                                       order.push_back(common::DeviceConnectPoints().items[i].symbol_number);
                                   })});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31000)});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31001)});
    // The moving item (the current, the last added) taken to the first place, then Cancel.
    standin::ui::AnswerNextDialog("SzimbolSortBox", IDCANCEL, {ClickOn(31000)});
  });
  EXPECT_EQ(order, (std::vector<int>{1, 2})) << "Cancel put the order back";
  const std::string list = TypeSegment(4);
  ASSERT_EQ(list.size(), 10u + 2 * 346u);
  // Default names count from ten times the item's index: the first item begins at 1, the second at
  // 10 + 1 = 11, and its four points end at 14.
  EXPECT_STREQ(Item(list, 1).name, "11,12,13,14") << "the second item's default names";
  // A Cancel of the editor after changes writes nothing.
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  // The type exists by now, so the editor is run directly without making another. 1513 asks before
  // it deletes, and the Yes lets the change happen, so that Cancel has something to drop.
  RunDevices({ClickOn(1662)}, [] { standin::ui::AnswerNextDialog("SzimbolFelepitBox", IDCANCEL, {ClickOn(1513)}); });
  EXPECT_EQ(BoxTexts().size(), 1u) << "the delete was asked";
  EXPECT_EQ(TypeSegment(4), list);
}

// The circuit store is left empty and the single-line store has one symbol without points. The
// type is made in the first run and used again in the second, so the cancelled and the accepted
// edit act on the same segment.
TEST_F(SymbolStructureDialogsTest, SingleLineItemsAreNamedAfterTheirSymbolsAndCancelWritesNothing) {
  MakeSymbolStore(2, {});
  MakeSymbolStore(3, {{"Megszak\xedt\xf3", {}}});
  RunOnNewType({ClickOn(1103)}, [&] {
    standin::ui::AnswerNextDialog("EgyvonalFelepitBox", IDCANCEL, {ClickOn(1515)});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31000)});
  });
  EXPECT_EQ(TypeSegment(5), "") << "Cancel leaves segment 5 unwritten";
  RunDevices({ClickOn(1103)}, [] {
    standin::ui::AnswerNextDialog("EgyvonalFelepitBox", IDOK, {ClickOn(1515)});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31000)});
  });
  const std::string list = TypeSegment(5);
  ASSERT_EQ(list.size(), 10u + 346u);
  // The name is the symbol's own, followed by its number in brackets, a one-digit number with a
  // blank before it.
  EXPECT_STREQ(Item(list, 0).name, "Megszak\xedt\xf3 - ( 1)");
  EXPECT_EQ(Item(list, 0).pointCount, 0);
  // The text "<no store>" would not be empty either, but the size asserted for segment 5 has
  // already shown that the store opens.
  EXPECT_FALSE(TypeSegment(7).empty()) << "the picture of a type with only single-line symbols";
}

// A symbol of more than 8 points takes the 16-name dialog for all items; Cancel there after
// names typed on three items (moving on with 1115 stores each first) puts all three back.
TEST_F(SymbolStructureDialogsTest, TwelvePointsTakeTheSixteenNameDialogAndItsCancelRestoresEveryItem) {
  std::vector<std::pair<float, float>> twelve;
  // Twelve points side by side, from x = -15 to -15 + 2.5 * 11 = 12.5, enough to pass the limit of
  // 8.
  for (int k = 0; k < 12; ++k) twelve.push_back({-15.0f + 2.5f * k, 10});
  MakeSymbolStore(2, {{"A", {{0, 10}, {0, -10}}}, {"B", twelve}});
  std::vector<std::string> before, during, typed;
  // Copies the names out of the live structure, which the dialogs change in place; a reference to
  // it would show the last state in all three comparisons.
  auto names = [] {
    std::vector<std::string> out;
    const DeviceConnectPointList& list = common::DeviceConnectPoints();
    for (int i = 0; i < list.count; ++i) out.push_back(list.items[i].name);
    return out;
  };
  RunOnNewType({ClickOn(1662)}, [&] {
    standin::ui::AnswerNextDialog(
        "SzimbolFelepitBox", IDCANCEL,
        {ClickOn(1515), ClickOn(1515), ClickOn(1515), RunCode([&](HWND dialog) {
           before = names();
           // The last added item is current, so the first has to be selected before the names are
           // edited. CB_SETCURSEL sends no notification of its own, hence the CBN_SELCHANGE sent
           // by hand on the next line.
           SendDlgItemMessageA(dialog, 31102, CB_SETCURSEL, 0, 0);
           SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(31102, CBN_SELCHANGE), 0);
         }),
         ClickOn(32000), RunCode([&](HWND) { during = names(); })});
    // The picks give the items the symbols A, B and A. Just the middle one has twelve points, yet
    // the name dialog opened from the first item is already the 16-name one.
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31000)});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31001)});
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {ClickOn(31000)});
    // Control numbers belong to their dialog: 32000 opened this dialog from the editor and is the
    // first name field here. The third 1115 is needed so that Z2 is stored too before the names
    // are read.
    standin::ui::AnswerNextDialog("SzimbolCsatlakozBox16", IDCANCEL,
                                  {TypeText(32000, "X1"), ClickOn(1115), TypeText(32000, "Y1"), ClickOn(1115),
                                   TypeText(32001, "Z2"), ClickOn(1115),
                                   RunCode([&](HWND) { typed = names(); })});
  });
  ASSERT_EQ(before.size(), 3u);
  // Nine names of three digits and eight commas make 27 + 8 = 35 characters; a tenth name with its
  // comma would need 39, so the list ends at 109.
  EXPECT_EQ(before[1], "101,102,103,104,105,106,107,108,109") << "12 points: item x 100, no name past 35";
  ASSERT_EQ(typed.size(), 3u);
  EXPECT_NE(typed, before) << "the typed names were stored while the dialog was open";
  // Read after the name dialog has closed and before the editor is cancelled, so it is the name
  // dialog's Cancel that is shown to restore the items.
  EXPECT_EQ(during, before) << "Cancel put all three items back";
  EXPECT_EQ(TypeSegment(4), "") << "and the editor's Cancel wrote nothing";
}

TEST_F(SymbolStructureDialogsTest, TheListBoxShowsEachItemByItsStatusAndChangesNothing) {
  struct Case { int status; bool low; COLORREF colour; int prefix; };
  // Statuses 7 and 2049 are symbol numbers on either side of 2048 and take the two colours passed
  // in, with prefix 0. Status 0 gives 146 and -1 gives 147, where the flag changes just the
  // colour. The remaining values, -5 and 5000, share 148.
  const Case cases[] = {
      {7, false, 0x111111, 0},     {2049, false, 0x222222, 0},  {0, false, 2, 146},
      {-1, true, 0x787878, 147},   {-1, false, 1, 147},         {-5, true, 0x008080, 148},
      {5000, false, 0x80FFFF, 148},
  };
  for (const Case& c : cases) {
    // The two colours passed in are values that no other case expects, so the result shows which
    // argument was taken.
    const datora::DeviceItemLook look = datora::DeviceItemStatusLook(c.status, c.low, 0x111111, 0x222222);
    EXPECT_EQ(look.colour, c.colour) << c.status;
    EXPECT_EQ(look.prefixString, c.prefix) << c.status;
  }
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  // The structure is one shared object, so items left by earlier work have to be wiped before the
  // count is set.
  memset(&list, 0, sizeof list);
  list.count = 2;
  strcpy(list.items[0].name, "13,14");
  strcpy(list.items[1].name, "A1,A2");
  std::string shown;
  standin::ui::AnswerNextDialog("SzimbolListaBox", IDOK, {RunCode([&](HWND dialog) {
                                  SendDlgItemMessageA(dialog, 31102, CB_SETCURSEL, 1, 0);
                                  char text[40] = {0};
                                  // CB_GETLBTEXT takes no buffer size, so the buffer has to hold
                                  // the whole entry: here 13 characters and the closing zero.
                                  SendDlgItemMessageA(dialog, 31102, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
                                  shown = text;
                                })});
  // One status per item, in item order: the first item has symbol 1, the second has 0 and so gets
  // the prefix. The dialog's answer has to be queued before this call, which returns after the box
  // has closed.
  datora::ShowDeviceSymbolListBox(mainWindow, {1, 0});
  EXPECT_EQ(shown, "(Nincs) A1,A2") << "the missing symbol's prefix";
  EXPECT_STREQ(list.items[1].name, "A1,A2") << "the structure is as it was";
}

}  // namespace
}  // namespace datoratest
