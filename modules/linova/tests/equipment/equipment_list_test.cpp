// The equipment list "EgyvonalasListaBox" (13604) on the frame's field store: the placement and
// state columns, the name and state written on OK, the question on a code change after a reorder,
// the refresh run started from the list and the go-to that shows the equipment's page framed.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/display_list.h>
#include <standin/ui_script.h>
#include <testsupport/editor_steps.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/project_paths.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "equipment/equipment_dialog_fixture.h"
#include <testsupport/list_row_drag.h>
#include "libs/singleline/equipment/equipment_list.h"
#include "libs/singleline/equipment/equipment_model.h"
#include "libs/singleline/equipment/equipment_refresh.h"
#include "equipment/stored_devices.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/label_plate_dialog.h"
#include "libs/devicedialogs/label_plate_drawing.h"
#include "libs/singleline/frame/equipment_steps.h"
#include "frame/page_groups.h"
#include "libs/singleline/symbols/symbol_graphics.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace linovatest {
namespace {

using testsupport::DragListRow;

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

constexpr int kList = 10408;

class EquipmentListDialog : public EquipmentDialogFixture {
 protected:
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    linova::EquipmentList() = linova::EquipmentListState();
    linova::ClearFoundEquipmentMarker();
  }
  void TearDown() override {
    linova::ClearFoundEquipmentMarker();
    EquipmentDialogFixture::TearDown();
  }
  static std::string Cell(HWND dialog, int row, int column) {
    char text[128] = {0};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(GetDlgItem(dialog, kList), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
  }
  static DeviceWorkRecord Record(int device) {
    EXPECT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
    return common::CurrentDevice();
  }
  static void SetState(int device, uint8_t state, uint8_t planKind) {
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 1, 1), 0);
    common::CurrentDevice().flags[3] = state;
    common::CurrentDevice().equipmentPlanKind = planKind;
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), device, 1, 0, 0), 0);
  }
  static void MessagesOn(int on) {
    if (common::Module().ond && common::Module().ond->system_state) common::Module().ond->system_state->system_messages = on;
  }
  // The devices of code "Q" in their stored order (their designations).
  static std::vector<std::string> StoredOrder() {
    ReadGroupIndexTable(Unit());
    std::vector<std::string> order;
    const common::DeviceModelState& m = common::Devices();
    for (int c = 0; c < m.codeCount; ++c) {
      if (strncmp(m.codes[c].code, "Q", 2) != 0) continue;
      ReadDeviceGroupItems(Unit(), m.codes[c].groupElement);
      for (int i = 0; i < m.groupCount; ++i)
        if (m.group[i].device > 0) order.push_back(std::string(m.group[i].designation));
    }
    return order;
  }
};

// Column 6 names the page and the point on a page of the plan kind shown, the kind of another
// plan's page else (the go-to then disabled); column 10 the short state text.
TEST_F(EquipmentListDialog, ThePlacementAndStateColumnsTellWhereAndHowTheDeviceStands) {
  const int q1 = StoreSingleLineDevice(1, 1, 100, 50);
  const int q2 = StoreSingleLineDevice(2, 2, 10, 20);
  SetState(q1, 1, static_cast<uint8_t>(common::CurrentPlanKind()));
  SetState(q2, 3, 1);
  std::vector<std::string> cells;
  bool goToFirst = false, goToSecond = true;
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL,
                                {RunCode([&](HWND dialog) {
                                   cells = {Cell(dialog, 0, 6), Cell(dialog, 0, 10), Cell(dialog, 1, 6), Cell(dialog, 1, 10)};
                                   goToFirst = IsWindowEnabled(GetDlgItem(dialog, 10414)) != 0;
                                 }),
                                 PickRow(kList, 1), RunCode([&](HWND dialog) {
                                   goToSecond = IsWindowEnabled(GetDlgItem(dialog, 10414)) != 0;
                                 })});
  linova::ShowEquipmentListDialog();
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0], "1.lap..: X= 100.00,  Y=  50.00 mm");
  EXPECT_EQ(cells[1], "Megl\xE9v\xF5...");
  EXPECT_EQ(cells[2], " -Fed\xF5lap- ....") << "an equipment on a cover page";
  EXPECT_EQ(cells[3], "Bontand\xF3....");
  EXPECT_TRUE(goToFirst);
  EXPECT_FALSE(goToSecond) << "a cover page's equipment cannot be gone to";
}

// A name typed and a state chosen are written into the device's record by OK, and by nothing else.
TEST_F(EquipmentListDialog, OkWritesTheEditedNameAndState) {
  const int q1 = StoreSingleLineDevice(1, 1, 100, 50);
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL,
                                {standin::ui::TypeText(10409, "Main breaker"), PickRow(10410, 2), ClickOn(IDOK)});
  linova::ShowEquipmentListDialog();
  const DeviceWorkRecord w = Record(q1);
  EXPECT_STREQ(w.deviceName, "Main breaker");
  EXPECT_EQ(w.flags[3], 2);
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL,
                                {standin::ui::TypeText(10409, "Other"), ClickOn(IDCANCEL)});
  linova::ShowEquipmentListDialog();
  EXPECT_STREQ(Record(q1).deviceName, "Main breaker") << "Cancel writes nothing";
}

// 10505 opens the label table dialog for the current row's device with its name: the plate goes
// into that device's record when another row is chosen (the other device's plate stays as it was),
// and Cancel of the list writes no plate.
TEST_F(EquipmentListDialog, TheLabelTableDialogsPlateGoesToTheRowsDevice) {
  const int q1 = StoreSingleLineDevice(1, 1, 100, 50);
  const int q2 = StoreSingleLineDevice(2, 1, 10, 20);
  auto PlateOn = [](const DeviceWorkRecord& w) {
    LabelPlateRecord plate;
    memcpy(&plate, w.block_13498, sizeof plate);
    return (plate.plateFlags & 1) != 0;
  };
  std::string firstLine;
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL,
                                {standin::ui::TypeText(10409, "Main breaker"), ClickOn(10505), PickRow(kList, 1),
                                 ClickOn(IDCANCEL)});
  standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDOK, {ClickOn(32101), ClickOn(32103), RunCode([&](HWND) {
                                                               char text[260];
                                                               schemora::BuildLabelPlateText(
                                                                   schemora::WorkingLabelPlate(), text);
                                                               firstLine = text;
                                                             })});
  linova::ShowEquipmentListDialog();
  EXPECT_EQ(firstLine, "Main breaker");
  EXPECT_TRUE(PlateOn(Record(q1))) << "stored when the row changed";
  EXPECT_STREQ(Record(q1).deviceName, "Main breaker");
  EXPECT_FALSE(PlateOn(Record(q2)));

  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL, {PickRow(kList, 1), ClickOn(10505), ClickOn(IDCANCEL)});
  standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDOK, {ClickOn(32101)});
  linova::ShowEquipmentListDialog();
  EXPECT_FALSE(PlateOn(Record(q2))) << "the list cancelled";
}

// A code change after a reorder asks 419 while system messages are on: Cancel (2) keeps the old
// code chosen and the new order unwritten but kept; Yes (6) writes it; without messages it is
// written without a question.
TEST_F(EquipmentListDialog, ACodeChangeAfterAReorderAsksWhetherToKeepTheOrder) {
  StoreSingleLineDevice(1, 1, 10, 10);
  StoreSingleLineDevice(2, 1, 20, 10);
  StoreSingleLineDevice(1, 1, 30, 10, "K");
  ASSERT_EQ(StoredOrder(), (std::vector<std::string>{"Q1", "Q2"}));
  struct Case {
    int messages, answer;
    std::vector<std::string> stored;
    bool stays;
    const char* why;
  };
  const Case cases[] = {
      {1, IDCANCEL, {"Q1", "Q2"}, true, "Cancel: the old code stays chosen, the order is not written"},
      {1, IDNO, {"Q1", "Q2"}, false, "No: the order is dropped"},
      {1, IDYES, {"Q2", "Q1"}, false, "Yes: the order is written"},
      {0, IDCANCEL, {"Q2", "Q1"}, false, "without messages the order is written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The list opens on code Q, the last code used.
    snprintf(schemora::DeviceDialog().entry.lastCode, sizeof schemora::DeviceDialog().entry.lastCode, "Q");
    MessagesOn(c.messages);
    const size_t asked = hubrix_double::CallsOf("StrovanBoxQuestion").size();
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    int codeAfter = -1;
    std::string firstRow;
    // Q is the last code used; K sorts before it in the code table or after: pick by text.
    standin::ui::AnswerNextDialog(
        "EgyvonalasListaBox", IDCANCEL,
        {DragListRow(kList, 0, 1), standin::ui::PickRowText(linova::kEquipmentCodeCombo, "K"), RunCode([&](HWND dialog) {
           char code[8] = {0};
           const LRESULT at = SendDlgItemMessageA(dialog, linova::kEquipmentCodeCombo, CB_GETCURSEL, 0, 0);
           SendDlgItemMessageA(dialog, linova::kEquipmentCodeCombo, CB_GETLBTEXT, static_cast<WPARAM>(at),
                               reinterpret_cast<LPARAM>(code));
           codeAfter = code[0];
           firstRow = Cell(dialog, 0, 2);
         }),
         ClickOn(IDCANCEL)});
    linova::ShowEquipmentListDialog();
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size() - asked, c.messages ? 1u : 0u);
    EXPECT_EQ(codeAfter, c.stays ? 'Q' : 'K');
    if (c.stays) { EXPECT_NE(firstRow.find("Q2"), std::string::npos) << "the changed order is kept: " << firstRow; }
    EXPECT_EQ(StoredOrder(), c.stored);
    // Back to Q1, Q2 for the next case.
    if (StoredOrder().front() != "Q1") {
      snprintf(schemora::DeviceDialog().entry.lastCode, sizeof schemora::DeviceDialog().entry.lastCode, "Q");
      standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL, {DragListRow(kList, 0, 1), ClickOn(IDOK)});
      linova::ShowEquipmentListDialog();
    }
  }
}

// 1623 runs the refresh over the plan: its report lies in the field's folder afterwards.
TEST_F(EquipmentListDialog, TheRefreshButtonRunsTheRefreshAndItsReportIsKept) {
  settings.run_write_report = 1;
  settings.report_new_file = 1;
  common::Pages().pageCount = 1;
  StoreSingleLineDevice(1, 1, 100, 50);
  char path[MAX_PATH] = {0};
  MakeFieldFilePath(linova::kRefreshReportName, ".txt", path);
  DeleteFileA(path);
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL, {ClickOn(1623), ClickOn(IDOK)});
  linova::ShowEquipmentListDialog();
  EXPECT_NE(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES) << path;
}

// Going from page 2 to an equipment on page 1: page 1 is shown and the group framed 1 mm wider than
// its box and insertion point; an equipment its page does not show beeps.
TEST_F(EquipmentListDialog, GoingToAnEquipmentShowsItsPageWithAFrameAroundIt) {
  common::Pages().pageCount = 2;
  const int q1 = StoreSingleLineDevice(1, 1, 100, 50);
  LoadPlanPage(1);
  PlaceTestGroup(linova::kEquipmentGraphicType, q1, 5, {100, 50});
  SaveCurrentPlanPage(1);
  LoadPlanPage(2);
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL, {ClickOn(10414)});
  linova::ShowEquipmentListDialog();
  EXPECT_EQ(common::CurrentPlanPage(), 1);
  const linova::FoundEquipmentMarker& m = linova::FoundMarker();
  ASSERT_TRUE(m.shown);
  EXPECT_EQ(m.page, 1);
  double lowX = 1e9, highX = -1e9, lowY = 1e9, highY = -1e9;
  for (const DrawPoint& p : m.corners) {
    lowX = std::min(lowX, p.x);
    highX = std::max(highX, p.x);
    lowY = std::min(lowY, p.y);
    highY = std::max(highY, p.y);
  }
  EXPECT_DOUBLE_EQ(lowX, 97);
  EXPECT_DOUBLE_EQ(highX, 103);
  EXPECT_DOUBLE_EQ(lowY, 49);
  EXPECT_DOUBLE_EQ(highY, 51);
  EXPECT_EQ(m.corners[0].x, m.corners[4].x) << "a closed frame";

  LoadPlanPage(1);
  grafik_layers_clear();
  SaveCurrentPlanPage(1);
  linova::ClearFoundEquipmentMarker();
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL, {ClickOn(10414)});
  const int beepsBefore = Beeps();
  linova::ShowEquipmentListDialog();
  EXPECT_FALSE(linova::FoundMarker().shown);
  EXPECT_GT(Beeps(), beepsBefore);
}

// A double click on a cell of a row: the row selected, the cursor over the cell as the column
// test reads it, the list's double-click notification to the dialog.
void DoubleClickEquipmentCell(HWND dialog, int row, int column) {
  HWND list = GetDlgItem(dialog, kList);
  testsupport::CursorOnListCell(list, row, column);
  NMHDR click{};
  click.hwndFrom = list;
  click.idFrom = static_cast<UINT_PTR>(kList);
  click.code = NM_DBLCLK;
  SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(kList), reinterpret_cast<LPARAM>(&click));
}

bool EquipmentCellEditorOpen() {
  return testsupport::EditorSteps::Control(testsupport::kTextEditorClass) ||
         testsupport::EditorSteps::Control(testsupport::kComboEditorClass);
}

// A double click on the name column edits the name over the cell, one on the state column offers
// the five states there, one on the placement column opens nothing; OK writes both edits, and Down
// carries the name editor on to the next row.
TEST_F(EquipmentListDialog, ADoubleClickEditsTheCellOfItsColumn) {
  const int q1 = StoreSingleLineDevice(1, 1, 100, 50);
  const int q2 = StoreSingleLineDevice(2, 1, 120, 50);
  std::string nameCell, stateCell;
  bool editorOverPlacement = true;
  testsupport::EditorSteps steps;
  standin::ui::AnswerNextDialog(
      "EgyvonalasListaBox", IDCANCEL,
      {RunCode([&](HWND d) {
         steps.Later(testsupport::kTextEditorClass, [](HWND edit) {
           SetWindowTextA(edit, "Feeder one");
           testsupport::EditorSteps::Press(edit, VK_DOWN);
         });
         steps.Later(testsupport::kTextEditorClass, [](HWND edit) {
           SetWindowTextA(edit, "Feeder two");
           testsupport::EditorSteps::Press(edit, VK_RETURN);
         });
         DoubleClickEquipmentCell(d, 0, 5);
       }),
       RunCode([&](HWND d) {
         steps.Later(testsupport::kComboEditorClass, [](HWND combo) {
           SendMessageA(combo, CB_SETCURSEL, 3, 0);
           testsupport::EditorSteps::Press(combo, VK_RETURN);
         });
         DoubleClickEquipmentCell(d, 1, 10);
       }),
       RunCode([&](HWND d) {
         nameCell = Cell(d, 1, 5);
         stateCell = Cell(d, 1, 10);
         DoubleClickEquipmentCell(d, 1, 6);
         editorOverPlacement = EquipmentCellEditorOpen();
       }),
       ClickOn(IDOK)});
  linova::ShowEquipmentListDialog();
  EXPECT_EQ(nameCell, "Feeder two");
  EXPECT_EQ(stateCell, "Bontand\xF3....");
  EXPECT_FALSE(editorOverPlacement);
  EXPECT_STREQ(Record(q1).deviceName, "Feeder one") << "the first row's edit stored when the editor moved on";
  const DeviceWorkRecord second = Record(q2);
  EXPECT_STREQ(second.deviceName, "Feeder two");
  EXPECT_EQ(second.flags[3], 3);
}

// 2071 keeps the typed name in the names history the next opening offers, 2072 takes it out;
// system menu item 1006 gives the columns their default widths back; the buttons have their tips.
TEST_F(EquipmentListDialog, NamesHistoryDefaultWidthsAndTips) {
  StoreSingleLineDevice(1, 1, 100, 50);
  auto offered = [](HWND d, const char* name) {
    return SendDlgItemMessageA(d, 10409, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name)) >= 0;
  };
  int widthBefore = 0, widthAfter = 0;
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL,
                                {standin::ui::TypeText(10409, "Busbar coupler"), ClickOn(2071), RunCode([&](HWND d) {
                                   HWND list = GetDlgItem(d, kList);
                                   widthBefore = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 3, 0));
                                   SendMessageA(list, LVM_SETCOLUMNWIDTH, 3, MAKELPARAM(7, 0));
                                   SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
                                   widthAfter = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 3, 0));
                                 }),
                                 ClickOn(IDCANCEL)});
  linova::ShowEquipmentListDialog();
  EXPECT_GT(widthBefore, 7);
  EXPECT_EQ(widthAfter, widthBefore);
  bool offeredThen = false, offeredAfterDelete = true;
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL,
                                {RunCode([&](HWND d) { offeredThen = offered(d, "Busbar coupler"); }),
                                 standin::ui::TypeText(10409, "Busbar coupler"), ClickOn(2072), ClickOn(IDCANCEL)});
  linova::ShowEquipmentListDialog();
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL,
                                {RunCode([&](HWND d) { offeredAfterDelete = offered(d, "Busbar coupler"); }),
                                 ClickOn(IDCANCEL)});
  const size_t tipsBefore = hubrix_double::CallsOf("SetToolTipWindow").size();
  linova::ShowEquipmentListDialog();
  EXPECT_TRUE(offeredThen);
  EXPECT_FALSE(offeredAfterDelete);
  std::vector<std::pair<int, int>> tips;
  const std::vector<hubrix_double::Call> calls = hubrix_double::CallsOf("SetToolTipWindow");
  for (size_t i = tipsBefore; i < calls.size(); ++i)
    tips.emplace_back(static_cast<int>(calls[i].numbers[2]), static_cast<int>(calls[i].numbers[3]));
  EXPECT_EQ(tips, (std::vector<std::pair<int, int>>{{2072, 15002}, {2071, 15001}, {1635, 15011}, {1516, 15012}, {4103, 1673}}));
}

// 10205 makes the current device typeless: its row shows it at once, the nominal button goes off,
// and OK stores the change with the list's other edits; Cancel leaves the record typed.
TEST_F(EquipmentListDialog, ATypeChangeShowsInTheRowAndIsStoredByOkOnly) {
  const int q1 = StoreSingleLineDevice(1, 1, 100, 50);
  auto typed = [q1] {
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), q1, 1, 1), 0);
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = 12;
    w.nominalReference = 3;
    snprintf(w.typeName, sizeof w.typeName, "C16");
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), q1, 1, 0, 0), 0);
  };
  typed();
  for (const int button : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(button == IDOK ? "OK" : "Cancel");
    std::string typeBefore, typeAfter;
    bool nominalBefore = false, nominalAfter = true;
    standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL,
                                  {RunCode([&](HWND d) {
                                     typeBefore = Cell(d, 0, 4);
                                     nominalBefore = IsWindowEnabled(GetDlgItem(d, 1516)) != 0;
                                   }),
                                   ClickOn(10205), RunCode([&](HWND d) {
                                     typeAfter = Cell(d, 0, 4);
                                     nominalAfter = IsWindowEnabled(GetDlgItem(d, 1516)) != 0;
                                   }),
                                   ClickOn(button)});
    linova::ShowEquipmentListDialog();
    EXPECT_NE(typeBefore.find("C16"), std::string::npos) << typeBefore;
    EXPECT_EQ(typeAfter.find("C16"), std::string::npos) << typeAfter;
    EXPECT_TRUE(nominalBefore);
    EXPECT_FALSE(nominalAfter);
    const DeviceWorkRecord w = Record(q1);
    EXPECT_EQ(w.typeReference, button == IDOK ? -1 : 12);
    EXPECT_STREQ(w.typeName, button == IDOK ? "T\xedpus n\xe9lk\xfcl" : "C16");
  }
}

// The label sample shows the current device's designation, upright or turned by its angle as
// 1501 switches; the switch stays for the next dialog.
TEST_F(EquipmentListDialog, TheLabelSampleShowsTheDeviceAndFollowsItsAngleWhenAsked) {
  const int q1 = StoreSingleLineDevice(1, 1, 100, 50);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), q1, 1, 1), 0);
  common::CurrentDevice().singleLineSymbol = 5;
  common::CurrentDevice().equipmentPlacement[2] = 90;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), q1, 1, 0, 0), 0);
  linova::SymbolLines().stored.exampleRotate = 0;
  // The sample painted into a bitmap: the text drawn and the escapement of its font.
  auto paint = [](HWND d, std::vector<std::pair<std::string, LONG>>* texts) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 100, 100);
    HGDIOBJ kept = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item{};
    item.CtlID = linova::kLabelSampleControl;
    item.hwndItem = GetDlgItem(d, linova::kLabelSampleControl);
    item.hDC = dc;
    item.rcItem = RECT{0, 0, 100, 100};
    SendMessageA(d, WM_DRAWITEM, linova::kLabelSampleControl, reinterpret_cast<LPARAM>(&item));
    for (const standin::gdi::DrawOp& op : standin::gdi::BitmapPainting(bitmap).ops)
      if (op.call == standin::gdi::Call::TextOut) texts->emplace_back(op.text, op.font.escapement);
    SelectObject(dc, kept);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  };
  std::vector<std::pair<std::string, LONG>> upright, turned;
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL,
                                {RunCode([&](HWND d) { paint(d, &upright); }), ClickOn(1501),
                                 RunCode([&](HWND d) { paint(d, &turned); }), ClickOn(IDCANCEL)});
  linova::ShowEquipmentListDialog();
  ASSERT_EQ(upright.size(), 1u);
  EXPECT_NE(upright[0].first.find("Q1"), std::string::npos) << upright[0].first;
  EXPECT_EQ(upright[0].second, 0);
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_EQ(turned[0].second, 900);
  EXPECT_EQ(linova::SymbolLines().stored.exampleRotate, 1);
  linova::SymbolLines().stored.exampleRotate = 0;
}

// The maker's logo of the current device's type is drawn in 4104, and 4103 opens the properties
// of the type's certified database.
TEST_F(EquipmentListDialog, TheMakersLogoAndDatabasePropertiesFollowTheCurrentType) {
  const int q1 = StoreSingleLineDevice(1, 1, 100, 50);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), q1, 1, 1), 0);
  common::CurrentDevice().typeReference = 12;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), q1, 1, 0, 0), 0);
  hubrix_double::SetResult("DrawManufacturerLogoButton", 1);
  const size_t logos = hubrix_double::CallsOf("DrawManufacturerLogoButton").size();
  const size_t asked = hubrix_double::CallsOf("GetQualifiedDataBase_Property").size();
  standin::ui::AnswerNextDialog("EgyvonalasListaBox", IDCANCEL, {ClickOn(4103), ClickOn(IDCANCEL)});
  linova::ShowEquipmentListDialog();
  const std::vector<hubrix_double::Call> drawn = hubrix_double::CallsOf("DrawManufacturerLogoButton");
  ASSERT_GT(drawn.size(), logos);
  EXPECT_EQ(drawn.back().numbers[0], 4104);
  EXPECT_EQ(drawn.back().numbers[2], 12) << "the logo of the device's type";
  const std::vector<hubrix_double::Call> properties = hubrix_double::CallsOf("GetQualifiedDataBase_Property");
  ASSERT_EQ(properties.size(), asked + 1);
  EXPECT_EQ(properties.back().numbers[0], 5);
  EXPECT_EQ(properties.back().numbers[1], 4103);
}

}  // namespace
}  // namespace linovatest
