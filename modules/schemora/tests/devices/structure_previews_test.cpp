// The previews of a part move: the target device with the moved part set appended as its last
// sub-device (its list rows, the state column, the prefix of the appended sub-device only, the
// prefix dialog's limit and its used-prefix question) and the new device a move would make; both
// leave the device and its tables as they were, and only the prefix stays with the move source.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/ui_script.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "devices/device_grid_scroll.h"
#include "libs/devicedialogs/device_materials.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/structure_previews.h"
#include "devices/sub_device_lists.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "devices/terminal_list_window.h"
#include "device_store_fixture.h"
#include "list_row_texts.h"
#include "device_grid_checks.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class StructurePreview : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(5, "K", "K3", 1);
    source.reset(new MoveSource());
    source->record = common::CurrentDevice();
    source->parts = common::CurrentParts();
    source->boxes = common::CurrentBoxes();
    source->mode = 1;
    source->subDevice = -2;
    SetMoveSource(source.get());
    // Target K6: one own part and sub-device "S1" of one part.
    StoreDevice(6, "K", "K6", 2);
    DeviceWorkRecord& w = common::CurrentDevice();
    w.subFirstPart = 1;
    w.subTypeReferences[0] = 20;
    w.subPartCounts[0] = 1;
    snprintf(w.subPrefixes[0], sizeof w.subPrefixes[0], "%s", "S1");
    snprintf(w.subTypeNames[0], sizeof w.subTypeNames[0], "%s", "SUB-1");
    DeviceDialog().device = 6;
  }
  void TearDown() override {
    SetMoveSource(nullptr);
    DeviceStoreFixture::TearDown();
  }
  static std::string Cell(HWND dialog, int row, int column) {
    char text[64] = {};
    ListView_GetItemText(GetDlgItem(dialog, kAppendTypesList), row, column, text, sizeof text);
    return text;
  }
  std::unique_ptr<MoveSource> source;
};

TEST_F(StructurePreview, TheAppendedSubDeviceGetsItsPrefixAndTheTargetStaysAsItWas) {
  const std::string before = Snapshot();
  int rows = 0, selected = -1, beepsForOtherRow = 0, limit = 0, questions = 0;
  std::string firstRow, appendedRow, noState, renamed;
  BOOL prefixOnLast = FALSE, prefixOnFirst = TRUE;
  int stateEntries = 0, stateSelected = -1;
  AnswerNextDialog("DeviceSubPartStructureBox", IDOK, {RunCode([&](HWND d) {
    HWND list = GetDlgItem(d, kAppendTypesList);
    rows = ListView_GetItemCount(list);
    selected = DeviceDialog().selectedSubDevice;
    firstRow = Cell(d, 0, 0);
    appendedRow = Cell(d, 1, 0);
    prefixOnLast = IsWindowEnabled(GetDlgItem(d, 1511));
    SelectSubPartStructureRow(d, 0);
    prefixOnFirst = IsWindowEnabled(GetDlgItem(d, 1511));
    const int beeps = Beeps();
    SendMessageA(d, WM_COMMAND, 1511, 0);
    beepsForOtherRow = Beeps() - beeps;

    SelectSubPartStructureRow(d, 1);
    // An empty prefix is taken, one used by S1 is asked about (OK: enter another), then "Q1".
    AnswerNextDialog("ConnectDeviceSignSetBox", 0, {RunCode([&](HWND p) {
                       limit = static_cast<int>(SendDlgItemMessageA(p, 1511, EM_GETLIMITTEXT, 0, 0));
                     }),
                                                    TypeText(1511, ""), ClickOn(IDOK)});
    SendMessageA(d, WM_COMMAND, 1511, 0);
    AnswerNextDialog("ConnectDeviceSignSetBox", 0,
                     {TypeText(1511, "S1"), ClickOn(IDOK), TypeText(1511, "Q1"), ClickOn(IDOK)});
    SendMessageA(d, WM_COMMAND, 1511, 0);
    questions = static_cast<int>(hubrix_double::CallsOf("StrovanBoxQuestion").size());
    renamed = Cell(d, 1, 0);

    common::CurrentDevice().value_5861 |= kStateNotApplying;
    ShowSubDeviceStateTexts(d, -1);
    ShowDeviceStateControls(d);
    noState = Cell(d, 0, 6);
    stateEntries = static_cast<int>(SendDlgItemMessageA(d, 10410, CB_GETCOUNT, 0, 0));
    stateSelected = static_cast<int>(SendDlgItemMessageA(d, 10410, CB_GETCURSEL, 0, 0));
  })});
  hubrix_double::Reset();
  ShowDeviceSubPartStructureBox(MainWindow());
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(selected, 1) << "the appended sub-device selected";
  EXPECT_EQ(firstRow, "S1");
  EXPECT_EQ(appendedRow, "[2]") << "no prefix yet: its row number";
  EXPECT_TRUE(prefixOnLast);
  EXPECT_FALSE(prefixOnFirst);
  EXPECT_EQ(beepsForOtherRow, 1) << "the prefix belongs to the appended sub-device only";
  EXPECT_EQ(limit, 6);
  EXPECT_EQ(questions, 1) << "only the used prefix is asked about";
  EXPECT_EQ(renamed, "Q1");
  EXPECT_EQ(noState, " ---");
  EXPECT_EQ(stateEntries, 6);
  EXPECT_EQ(stateSelected, 5);
  EXPECT_TRUE(Snapshot() == before) << "the target device and its tables as before";
  EXPECT_STREQ(source->prefix, "Q1") << "the prefix stays with the move";
  EXPECT_EQ(PartBackup(), nullptr);
}

TEST_F(StructurePreview, APartSetThatDoesNotFitIsRefusedAndTheNewDeviceIsOnlyShown) {
  source->record.subFirstPart = DEVICE_SYMBOL_PARTS;
  hubrix_double::Reset();
  ShowDeviceSubPartStructureBox(MainWindow());
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 290);

  source->record.subFirstPart = 1;
  const std::string before = Snapshot();
  int entries = -1;
  AnswerNextDialog("DeviceStructureBox", IDCANCEL, {RunCode([&](HWND) { entries = DeviceGridEntries().count; })});
  ShowDeviceStructureBox(MainWindow());
  EXPECT_EQ(entries, 1) << "the new device of the source's one part";
  EXPECT_TRUE(Snapshot() == before);
}

// The new device's terminal points: one row per point with its name, description, "(%2i)" with
// the box part it lies on and that part's place, in the list's four columns; the first row is
// selected however the list was left before.
TEST_F(StructurePreview, TheNewDevicesPointsAreListedWithTheirBoxPartsAndTheFirstRowSelected) {
  source->record.terminalPointCount = 3;
  source->record.subFirstPoint = 3;
  DeviceBoxTable& t = source->boxes;
  t.boxes[0].pageNumber = 3, t.boxes[0].column = 20, t.boxes[0].row = 13, t.boxes[0].width = 30;
  t.boxes[1].pageNumber = 4, t.boxes[1].column = 40, t.boxes[1].row = 8, t.boxes[1].width = 10;
  t.boxes[0].state = t.boxes[1].state = 1;  // both in use
  const struct Point {
    const char* name;
    const char* description;
    int owner, side, position;
  } points[] = {{"X1", "L1", 1, 32000, 5}, {"X2", "L2", 2, -1, 0}, {"X3", "N", 0, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    DeviceTerminalPoint& p = t.points[i];
    snprintf(p.name, sizeof p.name, "%s", points[i].name);
    snprintf(p.description, sizeof p.description, "%s", points[i].description);
    snprintf(p.secondText, sizeof p.secondText, "%s", "Supply");
    p.ownerBox = static_cast<int16_t>(points[i].owner);
    p.side = static_cast<int16_t>(points[i].side);
    p.position = static_cast<int16_t>(points[i].position);
  }
  StructureAppendBoxListDesc().current_item = 2;
  int columns = 0, current = -1;
  std::vector<std::string> rows;
  std::vector<UINT> states;
  AnswerNextDialog("DeviceStructureBox", IDCANCEL, {RunCode([&](HWND d) {
    HWND list = GetDlgItem(d, 10412);
    columns = Header_GetItemCount(ListView_GetHeader(list));
    current = StructureAppendBoxListDesc().current_item;
    rows = ListRowTexts(list, 5);
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
      states.push_back(ListView_GetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED));
  })});
  ShowDeviceStructureBox(MainWindow());
  const int offset = common::Pages().pageOffset;
  char first[40] = "", second[40] = "";
  FormatGridPositionText(3 + offset, 26, 12, first);  // the right side, 5 below the part's row
  FormatGridPositionText(4 + offset, 40, 8, second);  // the left side at the part's origin
  const std::vector<std::string> expected = {std::string("X1|L1|( 1)|") + first + "|",
                                             std::string("X2|L2|( 2)|") + second + "|", "X3|N|||"};
  EXPECT_EQ(columns, 4) << "no function column in the preview";
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(states, (std::vector<UINT>{LVIS_SELECTED | LVIS_FOCUSED, 0, 0}));
}

TEST_F(StructurePreview, TheSystemMenusResetGivesTheListsTheirFirstWidths) {
  std::vector<int> first, dragged, reset;
  AnswerNextDialog("DeviceSubPartStructureBox", IDCANCEL, {RunCode([&](HWND d) {
    for (int control : {kAppendTypesList, 10412, 1906}) {
      HWND list = GetDlgItem(d, control);
      first.push_back(ListView_GetColumnWidth(list, 0));
      ListView_SetColumnWidth(list, 0, first.back() + 37);
      dragged.push_back(ListView_GetColumnWidth(list, 0));
    }
    SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
    for (int control : {kAppendTypesList, 10412, 1906}) reset.push_back(ListView_GetColumnWidth(GetDlgItem(d, control), 0));
  })});
  ShowDeviceSubPartStructureBox(MainWindow());
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NE(dragged, first);
  EXPECT_EQ(reset, first);
}

// The new device's preview resets its four terminal point columns to its own first widths, also
// after the sub-device preview's five-column list of the same control was open.
TEST_F(StructurePreview, TheNewDevicesPreviewResetsItsOwnTerminalColumns) {
  AnswerNextDialog("DeviceSubPartStructureBox", IDCANCEL, {});
  ShowDeviceSubPartStructureBox(MainWindow());
  std::vector<int> reset;
  AnswerNextDialog("DeviceStructureBox", IDCANCEL, {RunCode([&](HWND d) {
    HWND list = GetDlgItem(d, 10412);
    for (int column = 0; column < 4; ++column) ListView_SetColumnWidth(list, column, 13);
    SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
    for (int column = 0; column < 4; ++column) reset.push_back(ListView_GetColumnWidth(list, column));
  })});
  ShowDeviceStructureBox(MainWindow());
  EXPECT_EQ(reset, (std::vector<int>{70, 150, 40, 70}));
}

// The terminal point list of the sub-device preview carries the box list's tip (text 4620).
TEST_F(StructurePreview, TheTerminalListOfTheSubDevicePreviewHasItsTip) {
  hubrix_double::Reset();
  AnswerNextDialog("DeviceSubPartStructureBox", IDCANCEL);
  ShowDeviceSubPartStructureBox(MainWindow());
  bool tipped = false;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow"))
    tipped |= c.numbers.size() >= 4 && c.numbers[2] == 10412 && c.numbers[3] == 4620;
  EXPECT_TRUE(tipped);
  EXPECT_FALSE(hubrix_double::CallsOf("DestroyToolTipWindow").empty()) << "the tip goes with the dialog";
}

// Over a filled cell a preview names the cell's part in the caption and arms the example popup,
// which the hover timer opens with the painter of the table the cells come from (the appended
// sub-device's in the sub-device preview); an empty cell clears the caption and closes the popup.
// Each preview lays its grid out by its own scale factors of its template's size: the whole
// device's at the left, the sub-device one right of its lists; nothing of the dialog lies under
// the grid, and the grid of the dialog the preview returns to is as it was.
TEST_F(StructurePreview, TheGridIsLaidOutByTheDialogsScaleFactors) {
  const struct Case {
    const char* dialog;
    void (*show)(HWND);
    int width, height;
    DeviceGridLayout layout;
  } cases[] = {{"DeviceStructureBox", ShowDeviceStructureBox, 540, 300, kDeviceGridLayoutLeft},
               {"DeviceSubPartStructureBox", ShowDeviceSubPartStructureBox, 578, 372, kDeviceGridLayoutRight}};
  for (const Case& c : cases) {
    // The grid of the dialog the preview returns to.
    DevicePartGrid() = DeviceGridState();
    DevicePartGrid().first = 8;
    DevicePartGrid().scrollBar = MainWindow();
    DevicePartGrid().cells[0].rect = RECT{1, 2, 3, 4};
    DeviceGridEntries().count = 5;
    std::string faults = "not opened";
    HWND ownBar = nullptr;
    AnswerNextDialog(c.dialog, IDCANCEL, {RunCode([&](HWND d) {
                       faults = GridLayoutFaults(d, c.width, c.height, c.layout);
                       ownBar = DevicePartGrid().scrollBar;
                     })});
    c.show(MainWindow());
    EXPECT_EQ(faults, "") << c.dialog;
    EXPECT_NE(ownBar, MainWindow()) << c.dialog << ": the preview's own scroll bar";
    EXPECT_EQ(DevicePartGrid().scrollBar, MainWindow()) << c.dialog << ": the opener's grid put back";
    EXPECT_EQ(DevicePartGrid().first, 8) << c.dialog;
    EXPECT_EQ(DevicePartGrid().cells[0].rect.right, 3) << c.dialog;
    EXPECT_EQ(DeviceGridEntries().count, 5) << c.dialog;
  }
}

// Each preview's part list 31102 is owner-drawn: its lines carry the captions of the parts its
// grid shows (the whole new device's, or the appended sub-device's with its prefix).
TEST_F(StructurePreview, ThePartListDrawsTheGridsParts) {
  const struct Case {
    const char* dialog;
    void (*show)(HWND);
  } cases[] = {{"DeviceStructureBox", ShowDeviceStructureBox},
               {"DeviceSubPartStructureBox", ShowDeviceSubPartStructureBox}};
  for (const Case& c : cases) {
    bool ownerDrawn = false;
    int lines = 0;
    std::vector<std::string> drawn, named;
    AnswerNextDialog(c.dialog, IDCANCEL, {RunCode([&](HWND d) {
      ownerDrawn = (GetWindowLongA(GetDlgItem(d, 31102), GWL_STYLE) & CBS_OWNERDRAWFIXED) != 0;
      lines = static_cast<int>(SendDlgItemMessageA(d, 31102, CB_GETCOUNT, 0, 0));
      for (int line = 0; line < lines; ++line) {
        drawn.push_back(DrawPartListLine(d, line).caption);
        const std::string name = std::string(DeviceGridEntries().entries[line].name, 0, 36).c_str();
        named.push_back(name.substr(0, name.find(" :")));  // the list shows a position on its own
      }
    })});
    c.show(MainWindow());
    EXPECT_TRUE(ownerDrawn) << c.dialog;
    EXPECT_GT(lines, 0) << c.dialog;
    EXPECT_EQ(drawn, named) << c.dialog;
  }
}

TEST_F(StructurePreview, AHoveredCellIsNamedAndItsExamplePopupPaintsFromTheShownParts) {
  struct Case {
    const char* dialog;
    void (*show)(HWND);
    ExampleHoverDrawCallback painter;
  } cases[] = {{"DeviceSubPartStructureBox", ShowDeviceSubPartStructureBox, PaintSubDevicePartExample},
               {"DeviceStructureBox", ShowDeviceStructureBox, PaintDevicePartExample}};
  for (const Case& c : cases) {
    std::string caption, named, cleared = "?";
    int record = 0;
    ExampleHoverDrawCallback painter = nullptr;
    bool opened = false, closed = false;
    AnswerNextDialog(c.dialog, IDCANCEL, {RunCode([&](HWND d) {
      auto text = [&] {
        char t[64] = {};
        GetDlgItemTextA(d, 31101, t, sizeof t);
        return std::string(t);
      };
      const DeviceGridEntryList& entries = DeviceGridEntries();
      if (entries.count > 0) named = std::string(entries.entries[DevicePartGrid().first].name, 0, 36).c_str();
      SendMessageA(d, WM_SETCURSOR, reinterpret_cast<WPARAM>(GetDlgItem(d, 31000)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      caption = text();
      GetExampleHoverTarget(nullptr, &record);
      SendMessageA(d, WM_TIMER, kExampleHoverTimer, 0);
      opened = common::example::Hover().popup != nullptr;
      painter = common::example::Hover().draw;
      SendMessageA(d, WM_SETCURSOR, reinterpret_cast<WPARAM>(GetDlgItem(d, 31015)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      cleared = text();
      closed = common::example::Hover().popup == nullptr;
    })});
    c.show(MainWindow());
    EXPECT_FALSE(named.empty()) << c.dialog;
    EXPECT_EQ(caption, named) << c.dialog;
    EXPECT_GT(record, 0) << c.dialog << ": the popup armed with the cell's entry";
    EXPECT_TRUE(opened) << c.dialog;
    EXPECT_EQ(painter, c.painter) << c.dialog;
    EXPECT_EQ(cleared, "") << c.dialog;
    EXPECT_TRUE(closed) << c.dialog;
    EXPECT_EQ(common::example::Hover().popup, nullptr) << c.dialog << ": no popup outlives the preview";
  }
}

// The sub-device preview lists the target's materials in "ApparatMaterial" (list 1906) and puts
// the materials list's descriptor and working rows back at closing; a preview reaching below the
// host's drawing window is moved up to end at its bottom, one inside it stays where it is.
TEST_F(StructurePreview, TheSubDevicePreviewListsTheMaterialsAndKeepsAboveTheDrawingBottom) {
  DeviceMaterialTable& m = common::CurrentDevice().materials;
  for (int i = 0; i < 2; ++i) {
    m.quantities[i] = 1 + i;
    snprintf(m.codes[i], sizeof m.codes[i], "C-%d", i);
  }
  MaterialRows() = MaterialRowsState{};
  const ListControlDesc before = MaterialListDescriptor();
  ApplDllVezMu* host = common::Module().host;
  ASSERT_NE(host, nullptr);
  const RECT keptArea = host->window_rect;
  int rows = -1, first = 0;
  std::string section, code;
  host->window_rect = RECT{0, 0, 4000, 4000};
  AnswerNextDialog("DeviceSubPartStructureBox", IDCANCEL, {RunCode([&](HWND d) {
    HWND list = GetDlgItem(d, 1906);
    rows = ListView_GetItemCount(list);
    char t[32] = {};
    ListView_GetItemText(list, 1, 1, t, sizeof t);
    code = t;
    section = MaterialListDescriptor().section;
    RECT r{};
    GetWindowRect(d, &r);
    first = r.bottom;
  })});
  ShowDeviceSubPartStructureBox(MainWindow());
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(code, "C-1");
  EXPECT_EQ(section, "ApparatMaterial");
  EXPECT_STREQ(MaterialListDescriptor().section, before.section) << "the descriptor put back";
  EXPECT_EQ(MaterialRows().count, 0) << "the working rows put back";
  EXPECT_EQ(m.quantities[0], 1) << "the device keeps its materials";

  std::vector<int> bottoms;
  for (int area : {first + 10, first - 40}) {
    host->window_rect = RECT{0, 0, 4000, area};
    AnswerNextDialog("DeviceSubPartStructureBox", IDCANCEL, {RunCode([&](HWND d) {
      RECT r{};
      GetWindowRect(d, &r);
      bottoms.push_back(r.bottom);
    })});
    ShowDeviceSubPartStructureBox(MainWindow());
  }
  host->window_rect = keptArea;
  EXPECT_EQ(bottoms, (std::vector<int>{first, first - 40}));
}

}  // namespace
}  // namespace schemoratest
