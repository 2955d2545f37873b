// The element events of the single-line pages on the frame's field store: the module's items of
// the context menu by what is designated, the double click on bus-wire lines with Shift and
// Space, the host's delete commands run as the module's delete, the commands that keep the found
// equipment's frame, the context commands on an equipment and the attribute window's rows.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <standin/user_internal.h>
#include <testsupport/module_fixture.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "drawing/drawing_commands.h"
#include "drawing/drawing_kit.h"
#include "drawing/equipment_positions.h"
#include "drawing/page_records.h"
#include "elements/attribute_window.h"
#include "elements/element_events.h"
#include "equipment/equipment_commands.h"
#include "equipment/equipment_dialog_fixture.h"
#include "equipment/equipment_list.h"
#include "equipment/stored_devices.h"
#include "frame/page_groups.h"
#include "libs/buswires/bus_wire_selection.h"
#include "libs/elementtool/element_tool_frame.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "symbols/symbol_placement.h"
#include "symbols/symbol_stores.h"
#include <testsupport/single_line_symbols.h>
#include "testsupport/hubrix_double/hubrix_double.h"

namespace linovatest {
namespace {

constexpr int kBusWireType = 14001;

class SingleLineElementEvents : public EquipmentDialogFixture {
 protected:
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    DesignationElemListaReset();
    linova::ClearFoundEquipmentMarker();
    if (ond->system_state) ond->system_state->confirm_questions = 0;
  }
  void TearDown() override {
    DesignationElemListaReset();
    if (HWND tool = host->element_tool_window) DestroyWindow(tool);
    if (hostResources) {
      host->resource_instance = keptResources;
      FreeLibrary(hostResources);
    }
    EquipmentDialogFixture::TearDown();
  }
  // The host's resource library with the window's template "ElemToolDlg" as the host's resources
  // (the module's are given back at the end).
  bool UseHostResources() {
    std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/HostHunRc.dll", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/HostHunRc.dll", bytes.str());
    hostResources = LoadLibraryA("C:\\ZarvoWin32\\HostHunRc.dll");
    if (!hostResources) return false;
    keptResources = host->resource_instance;
    host->resource_instance = hostResources;
    return true;
  }
  HMODULE hostResources = nullptr;
  HINSTANCE keptResources = nullptr;
  // The record found at the point (a group before its members) as the host's click designates it.
  char* Designate(double x, double y, int* type = nullptr) {
    DrawingDataAdress(1);
    host->drawing_settings->currentPoint = DrawPoint{x, y};
    int found = SearchExistItem(DC_REC_GROUP_HEAD);
    if (found != DC_REC_GROUP_HEAD) found = IdSearchExistItem();
    EXPECT_NE(found, 0) << "a record at " << x << ", " << y;
    record_data_read(found);
    char* record = get_record_adress(DC_ADDRESS_CURRENT);
    DesignationElemListaAdd(found, static_cast<int>(reinterpret_cast<intptr_t>(record)), 0);
    SetDesignationReference(x, y, 0);
    if (type) *type = found;
    return record;
  }
  // A bus-wire line of slot `slot` from (x, y) 40 mm to the right, on `layer` in `style`.
  static void BusWireLine(int slot, double x, double y, int layer, const LineStyleData& style) {
    DrawingDataAdress(1);
    const DrawPoint points[2] = {{x, y}, {x + 40, y}};
    SetLine(&style, 2, points);
    SetWriteGrafikType(kBusWireType + slot);
    SetWriteLayer(layer);
    record_write(DC_REC_LINE);
    SetWriteGrafikType(0);
  }
  static std::vector<linova::PageRecord> Records(int type, int graphicType) {
    std::vector<linova::PageRecord> found;
    for (const linova::PageRecord& r : linova::ReadPageRecords())
      if (r.type == type && (graphicType < 0 || r.graphicType == graphicType)) found.push_back(r);
    return found;
  }
  static std::vector<int> MenuItems(HMENU menu) {
    std::vector<int> ids;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      const int id = static_cast<int>(GetMenuItemID(menu, i));
      if (id > 0) ids.push_back(id);
    }
    return ids;
  }
  static std::string Cell(HWND list, int row, int column) {
    char text[256] = {0};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
  }
  // The value of the first row of list `id` of the open attribute window whose label starts with `label`.
  std::string AttributeValue(int id, const std::string& label) {
    HWND list = host->element_tool_window ? GetDlgItem(host->element_tool_window, id) : nullptr;
    if (!list) return "<no list>";
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < rows; ++r)
      if (Cell(list, r, 0).rfind(label, 0) == 0) return Cell(list, r, 1);
    return "<no row " + label + ">";
  }
};

// One designated equipment offers 14602, 14603 and 14604, a plain single-line symbol 14601 and a
// bus-wire line 14605 (result 2); two designated elements give no module items (1); nothing
// designated leaves the menu to the central library (0).
TEST_F(SingleLineElementEvents, TheContextMenuOffersTheItemsOfTheOneDesignatedElement) {
  PlaceTestGroup(linova::kEquipmentGraphicType, 0, 5, {100, 50});
  PlaceTestGroup(linova::kPlainSymbolGraphicType, 0, 5, {150, 50}, 7);
  BusWireLine(3, 20, 100, 3, LineStyleData{0, 1, 1});
  struct Case {
    std::vector<DrawPoint> designated;
    int result;
    std::vector<int> items;
    const char* why;
  };
  const Case cases[] = {
      {{{100, 50}}, 2, {14602, 14603, 14604}, "an equipment"},
      {{{150, 50}}, 2, {14601}, "a plain single-line symbol"},
      {{{30, 100}}, 2, {14605}, "a bus-wire line"},
      {{{100, 50}, {150, 50}}, 1, {}, "two elements"},
      {{}, 0, {}, "nothing designated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    DesignationElemListaReset();
    for (const DrawPoint& p : c.designated) Designate(p.x, p.y);
    const size_t central = hubrix_double::CallsOf("StrovanModulFloatMemu").size();
    HMENU menu = CreatePopupMenu();
    EXPECT_EQ(linova::SingleLineContextMenu(menu), c.result);
    EXPECT_EQ(MenuItems(menu), c.items);
    EXPECT_EQ(hubrix_double::CallsOf("StrovanModulFloatMemu").size() - central, c.designated.empty() ? 1u : 0u);
    DestroyMenu(menu);
  }
}

// Shift on a line of bus wire 3 takes its bus wire and its style as the project's; Space on a
// line of bus wire 7 gives it bus wire 3 in the project's bus-wire style, on its own layer with
// its points.
TEST_F(SingleLineElementEvents, ShiftTakesALinesBusWireAndSpaceGivesItToTheNextLine) {
  ProjectSettingsRecord* settings = linova::ProjectSettings();
  ASSERT_NE(settings, nullptr);
  const LineStyleData first{2, 5, 3}, second{0, 1, 1};
  BusWireLine(3, 0, 100, 3, first);
  BusWireLine(7, 0, 150, 5, second);
  linova::ChosenBusWireIndex() = 0;

  char* line = Designate(10, 100);
  standin::user::SetKeyDown(VK_SHIFT, true);
  EXPECT_EQ(linova::ElementDoubleClick(DC_REC_LINE, line), -1);
  standin::user::SetKeyDown(VK_SHIFT, false);
  EXPECT_EQ(linova::ChosenBusWireIndex(), 3);
  EXPECT_EQ(memcmp(&settings->single_line_bus_wire_line_style, &first, sizeof first), 0);

  DesignationElemListaReset();
  line = Designate(10, 150);
  standin::user::SetKeyDown(VK_SPACE, true);
  EXPECT_EQ(linova::ElementDoubleClick(DC_REC_LINE, line), -1);
  standin::user::SetKeyDown(VK_SPACE, false);
  const std::vector<linova::PageRecord> lines = Records(DC_REC_LINE, -1);
  ASSERT_EQ(lines.size(), 2u);
  const linova::PageRecord& changed = lines[1];
  EXPECT_EQ(changed.graphicType, kBusWireType + 3);
  EXPECT_EQ(memcmp(&changed.lineStyle, &first, sizeof first), 0) << "the project's bus-wire style";
  EXPECT_EQ(changed.layer, 5);
  ASSERT_EQ(changed.points.size(), 2u);
  EXPECT_DOUBLE_EQ(changed.points[0].y, 150);
  EXPECT_DOUBLE_EQ(changed.points[1].x, 40);
  EXPECT_EQ(lines[0].graphicType, kBusWireType + 3) << "the first line stays as it was";
}

// 14605 and a double click without a key give the line the bus wire chosen in
// "KorvezetekValasztBox" in its own style on its own layer; a cancelled choice leaves it (1).
TEST_F(SingleLineElementEvents, TheBusWireChoiceRewritesTheLineWithItsOwnStyle) {
  BusWireTable& t = common::PlanData().busWires;
  memset(&t, 0, sizeof t);
  memcpy(t.wire_names[0], "L1", 2);
  t.wire_order[0] = 1;
  memcpy(t.wire_names[5], "PEN-SIN-001", 11);
  t.wire_order[5] = 2;
  buswires::BusWireSelection() = buswires::BusWireSelectionState();
  buswires::InitBusWireGroupSelection();
  const LineStyleData own{1, 4, 2};
  struct Case {
    bool menu;
    INT_PTR answer;
    int result, graphicType;
    const char* why;
  };
  const Case cases[] = {
      {true, IDCANCEL, 1, kBusWireType + 5, "14605 cancelled"},
      {true, IDOK, 1, kBusWireType, "14605 with L1"},
      {false, IDCANCEL, 1, kBusWireType + 5, "the double click cancelled"},
      {false, IDOK, -1, kBusWireType, "the double click with L1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    DrawingDataAdress(1);
    grafik_layers_clear();
    BusWireLine(5, 0, 100, 6, own);
    DesignationElemListaReset();
    char* line = Designate(10, 100);
    standin::ui::AnswerNextDialog("KorvezetekValasztBox", c.answer, {standin::ui::PickRow(10034, 0)});
    if (c.menu) {
      uint8_t kind = DC_REC_LINE;
      int32_t command = 14605;
      EXPECT_EQ(linova::SingleLineElementEvent(7, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&command), 1),
                c.result);
    } else {
      EXPECT_EQ(linova::ElementDoubleClick(DC_REC_LINE, line), c.result);
    }
    const std::vector<linova::PageRecord> lines = Records(DC_REC_LINE, -1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].graphicType, c.graphicType);
    EXPECT_EQ(lines[0].layer, 6);
    EXPECT_EQ(memcmp(&lines[0].lineStyle, &own, sizeof own), 0) << "its own style";
  }
  buswires::BusWireSelection() = buswires::BusWireSelectionState();
}

// A double click on another record, or one without the designation's reference, is the host's.
TEST_F(SingleLineElementEvents, ADoubleClickOnAnythingElseIsLeftToTheHost) {
  DrawingDataAdress(1);
  const LineStyleData style{0, 1, 1};
  const DrawPoint points[2] = {{0, 0}, {40, 0}};
  SetLine(&style, 2, points);
  record_write(DC_REC_LINE);
  char* plain = Designate(10, 0);
  EXPECT_EQ(linova::ElementDoubleClick(DC_REC_LINE, plain), 0) << "a line of no bus wire";
  BusWireLine(2, 0, 100, 3, style);
  DesignationElemListaReset();
  DrawingDataAdress(1);
  host->drawing_settings->currentPoint = DrawPoint{10, 100};
  ASSERT_EQ(SearchExistItem(DC_REC_LINE), DC_REC_LINE);
  EXPECT_EQ(linova::ElementDoubleClick(DC_REC_LINE, get_record_adress(DC_ADDRESS_CURRENT)), 0)
      << "no designation reference";
}

// The host's 367 and 643 on a designated equipment delete it through the module: the group goes
// and the device's placement is cleared (placed nowhere else, it leaves the field); on a plain
// symbol the host goes on (0).
TEST_F(SingleLineElementEvents, TheHostsDeleteOnAnEquipmentIsTheModulesDelete) {
  for (int command : {367, 643}) {
    SCOPED_TRACE(command);
    const int device = StoreSingleLineDevice(1, 1, 100, 50);
    ASSERT_GT(device, 0);
    PlaceTestGroup(linova::kEquipmentGraphicType, device, 5, {100, 50});
    DesignationElemListaReset();
    Designate(100, 50);
    EXPECT_EQ(linova::SingleLineElementCommand(command, DC_REC_GROUP_HEAD), 1);
    EXPECT_TRUE(Records(DC_REC_GROUP_HEAD, linova::kEquipmentGraphicType).empty());
    EXPECT_LT(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0) << "the device record follows the delete";
  }
  PlaceTestGroup(linova::kPlainSymbolGraphicType, 0, 5, {150, 50}, 7);
  DesignationElemListaReset();
  Designate(150, 50);
  EXPECT_EQ(linova::SingleLineElementCommand(367, DC_REC_GROUP_HEAD), 0);
  EXPECT_EQ(linova::SingleLineElementCommand(1003, DC_REC_GROUP_HEAD), 0);
  EXPECT_EQ(Records(DC_REC_GROUP_HEAD, linova::kPlainSymbolGraphicType).size(), 1u);
}

// Event 32001 with the page and view commands keeps the found equipment's frame; another command
// clears it.
TEST_F(SingleLineElementEvents, OnlyThePageAndViewCommandsKeepTheFoundEquipmentsFrame) {
  for (int command : {622, 8801, 13003, 13004, 13005, 13038, 1003, 13602}) {
    SCOPED_TRACE(command);
    linova::FoundMarker().shown = true;
    uint8_t kind = 0;
    int32_t value = command;
    EXPECT_EQ(linova::SingleLineElementEvent(32001, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&value), 0), 0);
    EXPECT_EQ(linova::FoundMarker().shown, command != 1003 && command != 13602);
  }
}

// 14604 draws the equipment anew from the symbol store at its point: one equipment group again,
// the device record as it was. A command of the menu without flag 1 is not the module's.
TEST_F(SingleLineElementEvents, TheSymbolRedrawReplacesTheDrawingAndKeepsTheRecord) {
  WriteSingleLineSymbolStore({{7, testsupport::BreakerSymbolImage()}});
  const int device = StoreSingleLineDevice(1, 1, 100, 50);
  ASSERT_GT(device, 0);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
  const DeviceWorkRecord before = common::CurrentDevice();
  const int beeps = Beeps();
  PlaceTestGroup(linova::kEquipmentGraphicType, device, 5, {100, 50});
  const std::string drawnBefore = linova::FormatPageRecords(linova::ReadPageRecords());
  Designate(100, 50);
  uint8_t kind = DC_REC_GROUP_HEAD;
  int32_t command = 14604;
  EXPECT_EQ(linova::SingleLineElementEvent(7, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&command), 0), 0);
  EXPECT_EQ(linova::FormatPageRecords(linova::ReadPageRecords()), drawnBefore) << "flag 0: nothing done";
  EXPECT_EQ(linova::SingleLineElementEvent(7, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&command), 1), 1);
  const std::vector<linova::PageRecord> groups = Records(DC_REC_GROUP_HEAD, linova::kEquipmentGraphicType);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(linova::IdentifySingleLineElement(100, 50), linova::kEquipmentElement) << "at the same point";
  EXPECT_EQ(recordgroups::GroupHeadSymbol().device, device);
  EXPECT_NE(linova::FormatPageRecords(linova::ReadPageRecords()), drawnBefore) << "the symbol's drawing in place of the test member";
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
  EXPECT_EQ(memcmp(&common::CurrentDevice(), &before, sizeof before), 0) << "the record unchanged";
  int k = 0, v = 0;
  GetDesignationElemNumber();
  ASSERT_TRUE(GetNextDesignationElem(&k, &v));
  EXPECT_EQ(k, DC_REC_GROUP_HEAD);
  ASSERT_EQ(linova::IdentifySingleLineElement(100, 50), linova::kEquipmentElement);
  EXPECT_EQ(reinterpret_cast<char*>(static_cast<intptr_t>(v)), get_record_adress(DC_ADDRESS_CURRENT))
      << "the new group designated in place of the old";
  EXPECT_EQ(GetNextDesignationElem(&k, &v), 0) << "and only it";
  EXPECT_EQ(Beeps(), beeps);

  // Without the symbol store: a beep, the drawing as it was.
  DeleteFileA((std::string(kProjectFolder) + "Egyvonal.Msf").c_str());
  const std::string drawn = linova::FormatPageRecords(linova::ReadPageRecords());
  DesignationElemListaReset();
  Designate(100, 50);
  EXPECT_EQ(linova::SingleLineElementEvent(7, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&command), 1), 1);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(linova::FormatPageRecords(linova::ReadPageRecords()), drawn);
}

// A double click on an equipment opens its modify dialog; cancelled, nothing changed (1).
TEST_F(SingleLineElementEvents, ADoubleClickOnAnEquipmentOpensItsModifyDialog) {
  const int device = StoreSingleLineDevice(1, 1, 100, 50);
  PlaceTestGroup(linova::kEquipmentGraphicType, device, 5, {100, 50});
  char* group = Designate(100, 50);
  standin::ui::AnswerNextDialog("EgyvonalasModositBox", IDCANCEL, {});
  EXPECT_EQ(linova::ElementDoubleClick(DC_REC_GROUP_HEAD, group), 1);
  bool shown = false;
  for (const standin::ui::Event& e : standin::ui::Events()) shown |= e.name == "EgyvonalasModositBox";
  EXPECT_TRUE(shown);
}

// The attribute window of a certified single-line symbol 2060 names it so with the number 12;
// its mirror row with both flags reads "'X', 'Y' " and string 336. An element of no kind opens
// nothing.
TEST_F(SingleLineElementEvents, TheAttributeWindowShowsACertifiedSymbolAndItsMirror) {
  ASSERT_TRUE(UseHostResources());
  hubrix_double::SetSharedString(335, "Tukrozes");
  hubrix_double::SetSharedString(336, "tukrozve");
  PlaceTestGroup(linova::kPlainSymbolGraphicType, 0, 5, {150, 50}, 2060);
  ASSERT_EQ(linova::IdentifySingleLineElement(150, 50), linova::kPlainSymbolElement);
  reinterpret_cast<uint8_t*>(recordgroups::GroupHead())[136] = 3;
  uint8_t kind = DC_REC_GROUP_HEAD;
  EXPECT_EQ(linova::SingleLineElementEvent(9, reinterpret_cast<intptr_t>(&kind), 0, 0), 1);
  ASSERT_NE(host->element_tool_window, nullptr);
  HWND attributes = GetDlgItem(host->element_tool_window, 14001);
  EXPECT_EQ(Cell(attributes, 0, 1), "Min\xF5s\xEDtett egyvonalas szimb\xF3lum") << "the kind row";
  EXPECT_EQ(Cell(attributes, 1, 1), " 12.") << "the number row";
  EXPECT_EQ(AttributeValue(14011, "Tukrozes"), "'X', 'Y' tukrozve");
  DestroyWindow(host->element_tool_window);
  EXPECT_EQ(host->element_tool_window, nullptr);

  PlaceTestGroup(123456, 0, 5, {200, 50});
  DrawingDataAdress(1);
  host->drawing_settings->currentPoint = DrawPoint{200, 50};
  ASSERT_EQ(SearchExistItem(DC_REC_GROUP_HEAD), DC_REC_GROUP_HEAD);
  EXPECT_EQ(linova::ShowElementAttributes(DC_REC_GROUP_HEAD, true), 0);
  EXPECT_EQ(host->element_tool_window, nullptr);
}

// The equipment's text-style row opens the sub-window with the label's style and offsets; while it
// is open the row only beeps; a row without the button closes it, and so does the window's close.
TEST_F(SingleLineElementEvents, TheTextStyleRowOpensItsSubWindowWithTheLabelOffsets) {
  ASSERT_TRUE(UseHostResources());
  hubrix_double::SetSharedString(477, "Felirat");
  hubrix_double::SetSharedString(328, "Nev");
  const int device = StoreSingleLineDevice(1, 1, 100, 50);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 1, 1), 0);
  common::CurrentDevice().equipmentPlacement[3] = 2.5;
  common::CurrentDevice().equipmentPlacement[4] = -4;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), device, 1, 0, 0), 0);
  PlaceTestGroup(linova::kEquipmentGraphicType, device, 5, {100, 50});
  ASSERT_EQ(linova::IdentifySingleLineElement(100, 50), linova::kEquipmentElement);
  ASSERT_EQ(linova::ShowElementAttributes(DC_REC_GROUP_HEAD, false), 1);
  HWND tool = host->element_tool_window;
  ASSERT_NE(tool, nullptr);
  HWND list = GetDlgItem(tool, 14001);
  auto RowLabelled = [&](const std::string& label) {
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < rows; ++r)
      if (Cell(list, r, 0) == label) return r;
    return -1;
  };
  auto Choose = [&](int row) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  };
  const int styleRow = RowLabelled("Felirat"), nameRow = RowLabelled("Nev");
  ASSERT_GE(styleRow, 0);
  ASSERT_GE(nameRow, 0);
  Choose(styleRow);
  HWND sub = elementtool::ElemToolSubDialog();
  ASSERT_NE(sub, nullptr);
  char caption[64] = {0};
  GetWindowTextA(sub, caption, sizeof caption);
  EXPECT_STREQ(caption, "Felirat");
  HWND offsets = GetDlgItem(sub, 14011);
  ASSERT_EQ(SendMessageA(offsets, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(Cell(offsets, 0, 1).rfind(" 2.50 [", 0), 0u) << Cell(offsets, 0, 1);
  EXPECT_EQ(Cell(offsets, 1, 1).rfind(" -4.00 [", 0), 0u) << Cell(offsets, 1, 1);
  EXPECT_GT(SendMessageA(GetDlgItem(sub, 14001), LVM_GETITEMCOUNT, 0, 0), 0) << "the label's text style";

  const int beeps = Beeps();
  Choose(nameRow);
  EXPECT_EQ(elementtool::ElemToolSubDialog(), nullptr) << "a row without the button closes it";
  EXPECT_FALSE(IsWindow(sub));
  Choose(styleRow);
  sub = elementtool::ElemToolSubDialog();
  ASSERT_NE(sub, nullptr);
  Choose(styleRow);
  EXPECT_EQ(Beeps(), beeps + 1) << "only a beep while it is open";
  EXPECT_EQ(elementtool::ElemToolSubDialog(), sub);
  DestroyWindow(tool);
  EXPECT_FALSE(IsWindow(sub)) << "the window's close takes the sub-window with it";
  EXPECT_EQ(elementtool::ElemToolSubDialog(), nullptr);
}

}  // namespace
}  // namespace linovatest
