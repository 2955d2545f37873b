// The part structure boxes of a typeless device: the boxes open on backups that Cancel puts back,
// the box structure at the current box part's first point; the symbol list's line choice under the
// cursor with the buttons that follow the part, the in-place connection name, the connection
// dialog's texts and the removal of an unplaced part's symbol.
#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/resources.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "device_store_fixture.h"
#include "editor_steps.h"
#include "devices/box_structure_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "devices/typeless_structure_boxes.h"
#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Drives the structure boxes and their list helpers over two sets of tables: the device's own, and
// the working copies that the boxes edit. SetUp makes the two equal, so a test can prove that
// Cancel restored the work by comparing it with the device or with a snapshot. Whole boxes are
// answered by queued scripts or by a replaceable runner, while the list, connection and preview
// helpers are called directly on small dialogs built from templates, for which this do-nothing
// procedure is enough. The helpers take the part from the list descriptor's current_item, so a
// test sets that first.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// A typeless device: parts 0 (symbol 5, three connections A1..A3, not placed), 1 (symbol 6, placed,
// one connection), 2 (no symbol, no connections); points 0..1 free, 2..3 on box part 2. The working
// copies equal the device's.
class TypelessStructure : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    Host()->plan_writable = 1;
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = -1;
    w.symbolPartCount = 3;
    w.subFirstPart = 3;
    w.terminalPointCount = 4;
    DevicePartTable& parts = common::CurrentParts();
    parts.parts[0].symbolNumber = 5;
    parts.parts[0].terminalCount = 3;
    // The size of 9 leaves room for eight characters and the terminator.
    for (int k = 0; k < 3; ++k) snprintf(parts.parts[0].terminals[k].name, 9, "A%i", k + 1);
    strcpy(parts.parts[0].freeText, "Coil");
    parts.parts[1].symbolNumber = 6;
    parts.parts[1].state = 2;
    parts.parts[1].terminalCount = 1;
    strcpy(parts.parts[1].terminals[0].name, "13");
    DeviceBoxTable& boxes = common::CurrentBoxes();
    for (int i = 0; i < 4; ++i) {
      snprintf(boxes.points[i].name, 9, "X%i", i + 1);
      // One-based owner: 2 means box part index 1, and 0 means that no box part owns the point.
      boxes.points[i].ownerBox = i < 2 ? 0 : 2;
    }
    // Whole tables are copied, not just the parts in use, because the Cancel tests compare over
    // the full size.
    memcpy(OldTypePartTable(), parts.parts, sizeof parts.parts);
    memcpy(UntypedTerminalTable(), boxes.points, sizeof boxes.points);
    NoTypeSymbolListDesc().item_count = 3;
    NoTypeSymbolListDesc().current_item = 0;
  }
  void TearDown() override {
    // The runner is shared state: one left set would make the next test's check that nothing opens
    // without it fail.
    SymbolStructureBoxRunner() = nullptr;
    // Covers the dialog a test last stored in the member; a test that makes a second one has to
    // destroy the first itself.
    if (dialog) DestroyWindow(dialog);
    DeviceStoreFixture::TearDown();
  }

  // The symbol structure's controls around a list of three rows.
  HWND MakeSymbolDialog() {
    auto control = [](const char* cls, int id, DWORD style, int y) {
      standin::res::DialogItem item;
      item.className = cls;
      item.id = id;
      item.style = WS_CHILD | WS_VISIBLE | style;
      item.x = 0;
      item.y = y;
      item.cx = 200;
      item.cy = id == 1663 ? 150 : 12;
      return item;
    };
    standin::res::DialogTemplate t;
    t.name = "SymbolStructureTest";
    t.style = WS_POPUP | WS_VISIBLE;
    t.cx = 300;
    t.cy = 300;
    t.items = {control(WC_LISTVIEWA, 1663, LVS_REPORT | LVS_OWNERDRAWFIXED, 0), control("EDIT", 32102, 0, 160),
               control("EDIT", 32104, 0, 174), control("BUTTON", 1516, 0, 188), control("BUTTON", 10323, 0, 202),
               control("BUTTON", 1513, 0, 216), control("BUTTON", IDOK, 0, 230)};
    dialog = standin::ui::CreateDialogFromTemplate(t, nullptr, nullptr, PlainDialogProc, 0);
    HWND list = GetDlgItem(dialog, 1663);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = 40;
    // Seven columns, so that the cells the tests point at, in columns 1 and 3, exist in the report
    // view.
    for (int c = 0; c < 7; ++c) ListView_InsertColumn(list, c, &column);
    // A copy is handed over, so that whatever the reset writes to its descriptor stays out of the
    // shared one the tests set.
    ListControlDesc desc = NoTypeSymbolListDesc();
    ListControlResetItems(list, &desc, 3, 0);
    return dialog;
  }
  // The cursor over row `row`, `dy` pixels below its top, in column `column`; the row current.
  void CursorAt(int row, int dy, int column) {
    // Placing the cursor does not select the row; the helpers need both the cursor, for the line
    // within the row, and current_item, for the part.
    CursorOnListCell(GetDlgItem(dialog, 1663), row, column, dy);
    NoTypeSymbolListDesc().current_item = row;
  }
  bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
  std::string Text(int id) {
    char text[80] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  HWND dialog = nullptr;
  EditorSteps steps;
};

TEST_F(TypelessStructure, TheBoxStructureStartsAtTheBoxPartsFirstPointAndCancelPutsTheWorkBack) {
  struct Case {
    int kind, index, row;
  } cases[] = {{kSymbolPart, 1, 0}, {kBoxPart, 1, 2}, {kBoxPart, 0, 0}};
  for (const Case& c : cases) {
    DeviceDialog().partKind = c.kind;
    DeviceDialog().partIndex = c.index;
    int row = -1;
    // The row is read while the box is open, before "Q" changes a working point and gives Cancel
    // something to put back.
    AnswerNextDialog("DobozFelepitBox", IDCANCEL,
                     {RunCode([&](HWND) { row = NoTypeBoxListDesc().current_item; }), TypeText(32000, "Q")});
    EXPECT_EQ(ShowDobozFelepitBox(nullptr), 0);
    EXPECT_EQ(row, c.row) << c.kind << "/" << c.index;
    EXPECT_EQ(memcmp(UntypedTerminalTable(), common::CurrentBoxes().points, sizeof common::CurrentBoxes().points), 0)
        << "Cancel puts the working points back";
  }
  // The last case left box part 0 selected, so the box opens at row 0 and "Q" lands in point 0.
  AnswerNextDialog("DobozFelepitBox", IDOK, {TypeText(32000, "Q")});
  EXPECT_EQ(ShowDobozFelepitBox(nullptr), IDOK);
  EXPECT_STREQ(UntypedTerminalTable()[0].name, "Q");
}

TEST_F(TypelessStructure, TheSymbolStructureIsPutBackByteForByteOnCancel) {
  EXPECT_EQ(ShowSzimbolFelepitBox(nullptr), 0) << "no box procedure: nothing opens";
  // Static, because the runner below takes no captures and can reach these two without one.
  static INT_PTR answer = 0;
  static int row = -1;
  SymbolStructureBoxRunner() = [](HWND) -> INT_PTR {
    row = NoTypeSymbolListDesc().current_item;
    strcpy(OldTypePartTable()[0].terminals[1].name, "B7");
    // The box may also write to the device's own table while it is open, so Cancel must restore
    // this one as well as the working copy.
    strcpy(common::CurrentParts().parts[1].terminals[0].name, "lent");
    return answer;
  };
  // Both tables are snapshotted in full before the runner writes to them, so a stray change in any
  // part would show.
  std::vector<DevicePartRecord> work(OldTypePartTable(), OldTypePartTable() + DEVICE_SYMBOL_PARTS);
  std::vector<DevicePartRecord> device(common::CurrentParts().parts, common::CurrentParts().parts + DEVICE_SYMBOL_PARTS);
  DeviceDialog().partKind = kSymbolPart;
  DeviceDialog().partIndex = 2;
  answer = 0;
  EXPECT_EQ(ShowSzimbolFelepitBox(nullptr), 0);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(memcmp(work.data(), OldTypePartTable(), work.size() * sizeof work[0]), 0);
  EXPECT_EQ(memcmp(device.data(), common::CurrentParts().parts, device.size() * sizeof device[0]), 0);
  // partIndex is still 2 here, yet the row must be 0, since the index counts box parts now and not
  // rows of the symbol list.
  DeviceDialog().partKind = kBoxPart;
  answer = 1;
  EXPECT_EQ(ShowSzimbolFelepitBox(nullptr), 1);
  EXPECT_EQ(row, 0) << "from a box part the first row";
  EXPECT_STREQ(OldTypePartTable()[0].terminals[1].name, "B7");
}

TEST_F(TypelessStructure, TheLineUnderTheCursorAndTheButtonsFollowThePart) {
  MakeSymbolDialog();
  struct Case {
    int row, dy;
    int line;
    std::string caption, name;
    bool names, connections, choice, removal;
  } cases[] = {
      {0, 15, 1, "Coil", "A2", true, true, true, true},
      {0, 14 * 6, 2, "Coil", "A3", true, true, true, true},  // below the last line: the last one
      {1, 20, 0, "", "13", true, true, false, false},         // placed
      {2, 1, 0, "", "", false, false, true, false},           // no symbol, no connections
  };
  for (const Case& c : cases) {
    CursorAt(c.row, c.dy, 1);
    NoTypeSymbolListSelect(dialog);
    EXPECT_EQ(SymbolPartRows().selectedConnection, c.line) << c.row << "/" << c.dy;
    EXPECT_EQ(Text(32102), c.caption);
    EXPECT_EQ(Text(32104), c.name);
    EXPECT_EQ(Enabled(32104), c.names);
    EXPECT_EQ(Enabled(1516), c.connections);
    EXPECT_EQ(Enabled(10323), c.choice);
    EXPECT_EQ(Enabled(1513), c.removal);
  }
  // The list has three rows, so 5 is out of range. The case before left 10323 enabled, so this
  // also shows that an invalid row switches buttons off rather than leaving them alone.
  NoTypeSymbolListDesc().current_item = 5;
  NoTypeSymbolListSelect(dialog);
  EXPECT_FALSE(Enabled(1516) || Enabled(10323) || Enabled(1513)) << "no valid row";
}

TEST_F(TypelessStructure, ADoubleClickOnAConnectionNameEditsItInPlace) {
  MakeSymbolDialog();
  // 15 pixels down is the second connection, and column 3 holds the connection names, so the edit
  // must land in terminals[1].
  CursorAt(0, 15, 3);
  // Queued before the double click, which opens the editor that these steps type into and close
  // with Enter.
  steps.Later(kTextEditorClass, [](HWND edit) {
    SetWindowTextA(edit, "B2");
    EditorSteps::Press(edit, VK_RETURN);
  });
  NoTypeSymbolListDoubleClick(dialog);
  EXPECT_STREQ(OldTypePartTable()[0].terminals[1].name, "B2");
  EXPECT_TRUE(Enabled(IDOK));

  const std::vector<DevicePartRecord> before(OldTypePartTable(), OldTypePartTable() + 3);
  // No editor steps are queued for this double click or the next, so the working parts must come
  // through unchanged.
  CursorAt(2, 1, 3);
  NoTypeSymbolListDoubleClick(dialog);  // a part without connections: no editor
  EXPECT_EQ(memcmp(before.data(), OldTypePartTable(), before.size() * sizeof before[0]), 0);
  CursorAt(0, 15, 1);
  NoTypeSymbolListDoubleClick(dialog);  // another column: no editor
  EXPECT_STREQ(OldTypePartTable()[0].terminals[1].name, "B2");
}

TEST_F(TypelessStructure, TheConnectionDialogShowsThePartsConnectionsAndSymbol) {
  auto edit = [](int id, int y) {
    standin::res::DialogItem item;
    item.className = "EDIT";
    item.id = id;
    item.style = WS_CHILD | WS_VISIBLE;
    item.y = y;
    item.cx = 60;
    item.cy = 10;
    return item;
  };
  standin::res::DialogTemplate t;
  t.name = "ConnectionsTest";
  t.style = WS_POPUP | WS_VISIBLE;
  t.cx = 200;
  t.cy = 250;
  for (int k = 0; k < 16; ++k) t.items.push_back(edit(32000 + k, 12 * k));
  for (int id : {1115, 1116, 1617, 1668}) t.items.push_back(edit(id, 200 + 10 * (id % 4)));
  dialog = standin::ui::CreateDialogFromTemplate(t, nullptr, nullptr, PlainDialogProc, 0);
  // Left in the sixth field on purpose: the part has three connections, so the call has to clear
  // the fields beyond them as well as disable them.
  SetDlgItemTextA(dialog, 32005, "old");
  // Also decides the focus: connection 1 puts it on field 32001.
  SymbolPartRows().selectedConnection = 1;
  ShowPartConnectionNames(dialog);
  std::string shown;
  // Every field adds its text and then + or - for enabled or disabled. Three names and thirteen
  // bare dashes make up the sixteen, and an uncleared "old" would show up among the dashes.
  for (int k = 0; k < 16; ++k) shown += Text(32000 + k) + (Enabled(32000 + k) ? "+" : "-");
  EXPECT_EQ(shown, "A1+A2+A3+-------------");
  EXPECT_TRUE(Enabled(1115));
  EXPECT_FALSE(Enabled(1116));
  EXPECT_EQ(Text(1617), "Coil");
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 32001));

  // Symbol 5 enabled 1115 and disabled 1116; this number must swap the two. Part 2 has no
  // connections, so the symbol number alone is what changes the choice.
  OldTypePartTable()[2].symbolNumber = 2050;
  NoTypeSymbolListDesc().current_item = 2;
  ShowPartConnectionNames(dialog);
  EXPECT_FALSE(Enabled(1115));
  EXPECT_TRUE(Enabled(1116));
  EXPECT_EQ(Text(1668), SymbolPartSymbolName(2050) + " (2)");
  // Without a symbol the name field shows a fixed text and the part's own text can no longer be
  // edited.
  OldTypePartTable()[2].symbolNumber = 0;
  ShowPartConnectionNames(dialog);
  EXPECT_EQ(Text(1668), "Nincs megadva!");
  EXPECT_FALSE(Enabled(1617));
}

TEST_F(TypelessStructure, OnlyAnUnplacedPartLosesItsSymbol) {
  MakeSymbolDialog();
  NoTypeSymbolListDesc().current_item = 1;
  // The difference is compared, so beeps counted earlier do not matter.
  const int beeps = Beeps();
  RemoveUnplacedPartSymbol(dialog);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(OldTypePartTable()[1].symbolNumber, 6) << "placed: kept";
  // OK is switched off first so that the check at the end proves the removal enabled it.
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  NoTypeSymbolListDesc().current_item = 0;
  RemoveUnplacedPartSymbol(dialog);
  EXPECT_EQ(OldTypePartTable()[0].symbolNumber, 0);
  // The connections go with the symbol, which is why 1516 is disabled along with the removal
  // button.
  EXPECT_EQ(OldTypePartTable()[0].terminalCount, 0);
  EXPECT_FALSE(Enabled(1513));
  EXPECT_FALSE(Enabled(1516));
  EXPECT_TRUE(Enabled(IDOK));
}

// The preview control pictures the list's current part, built in the paste store: its markers
// are drawn (one per connection), a part without symbol draws none, and a row beyond the list or a
// dialog without the control draws nothing at all. The sheet store is current afterwards.
TEST_F(TypelessStructure, ThePreviewControlPicturesTheCurrentRowsPart) {
  settings.connection_mark_radius = 0.75;
  standin::res::DialogItem picture;
  picture.className = "STATIC";
  picture.id = 1670;
  picture.style = WS_CHILD | WS_VISIBLE | SS_OWNERDRAW;
  picture.cx = 120;
  picture.cy = 80;
  standin::res::DialogTemplate t;
  t.name = "PreviewTest";
  t.style = WS_POPUP | WS_VISIBLE;
  t.cx = 200;
  t.cy = 100;
  t.items = {picture};
  dialog = standin::ui::CreateDialogFromTemplate(t, nullptr, nullptr, PlainDialogProc, 0);
  // items is 0 where the display list must stay empty and -1 where just the markers are counted,
  // since the symbol's other drawing is not fixed here.
  struct Case {
    int row, markers, items;
    const char* why;
  } cases[] = {{0, 3, -1, "three connections"},
               {1, 1, -1, "one connection"},
               {2, 0, 0, "no symbol: nothing built"},
               {3, 0, 0, "beyond the list's rows"},
               {-1, 0, 0, "no current row"}};
  for (const Case& c : cases) {
    NoTypeSymbolListDesc().current_item = c.row;
    // Store 0 is emptied before each case so that the previous part's layers cannot be counted
    // again, then store 1 is selected as the one the preview must hand back.
    DrawingDataAdress(0);
    grafik_layers_clear();
    DrawingDataAdress(1);
    drawcore::ClearDisplayList();
    PaintSymbolPartPreviewControl(dialog);
    int markers = 0;
    // The comparison adds 1 for each filled arc, the shape a connection marker is drawn with.
    for (const drawcore::DisplayItem& d : drawcore::DisplayList()) markers += d.op == drawcore::DisplayOp::FilledArc;
    EXPECT_EQ(markers, c.markers) << c.why;
    if (c.items == 0) {
      EXPECT_TRUE(drawcore::DisplayList().empty()) << c.why;
    }
    // The call returns the store that was selected until then, so it checks the preview's clean-up
    // and keeps store 1 selected for the next case.
    EXPECT_EQ(DrawingDataAdress(1), 1) << c.why << ": the sheet store is selected again";
  }
  // Destroyed by hand, because MakeSymbolDialog overwrites the member and TearDown would lose this
  // window.
  DestroyWindow(dialog);
  dialog = MakeSymbolDialog();  // without a 1670
  NoTypeSymbolListDesc().current_item = 0;
  drawcore::ClearDisplayList();
  PaintSymbolPartPreviewControl(dialog);
  EXPECT_TRUE(drawcore::DisplayList().empty());
}

}  // namespace
}  // namespace schemoratest
