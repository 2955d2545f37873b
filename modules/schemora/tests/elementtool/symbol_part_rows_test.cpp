// The rows of the symbol-parts sub-dialog painted into a bitmap: the row colours by state, the
// terminals, labels and values of a placed and an unplaced part, a part without symbol, the eight
// terminals a row has room for, the optical columns with their port classes; and the preview's
// fixed window for a small drawing and the fitted one for a large drawing.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/display_list.h>
#include <testsupport/module_fixture.h>

#include "common/base/drawing_records.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "devices/part_symbol_frames.h"
#include "elementtool/attribute_list.h"
#include "elementtool/sub_dialog_descriptors.h"
#include "elementtool/symbol_part_rows.h"
#include "numbered_texts.h"
#include "../owner_drawn_row.h"
#include "records/appl_dll_vez_mu.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::gdi::Call;
using standin::gdi::DisplayList;
using standin::gdi::DrawOp;

constexpr int kPartRowWidth = 1200;

class SymbolPartRowsTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    NumberedTexts::SetShared(370, 480);
    host->text_table = texts_.HostTable();
    host->list_background_colour = RGB(240, 240, 250);
    host->drawing_settings->backgroundColour = RGB(255, 255, 255);
    ResetSubDialogDescriptors();
    AttributeList() = AttributeListState();
    memset(&common::CurrentParts(), 0, sizeof common::CurrentParts());
    memset(&common::CurrentDevice(), 0, sizeof common::CurrentDevice());
    memset(&CurrentPartFrames(), 0, sizeof CurrentPartFrames());
    keptOffset_ = common::Pages().pageOffset;
    // The list the rows are painted for, its columns at the built-in widths.
    const ListControlDesc& desc = SubDialogDescriptor(SubDialogList::kSymbolParts);
    list_ = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, kPartRowWidth, 300, mainWindow, nullptr, nullptr,
                            nullptr);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    for (int i = 0; i < desc.column_count; ++i) {
      column.cx = desc.saved_widths[i];
      ListView_InsertColumn(list_, i, &column);
    }
  }
  void TearDown() override {
    DestroyWindow(list_);
    common::Pages().pageOffset = keptOffset_;
    AttributeList() = AttributeListState();
    host->text_table = nullptr;
    ModuleFixture::TearDown();
  }

  static DevicePartRecord& Part(int index) { return common::CurrentParts().parts[index]; }
  static void Placed(int index, int page) {
    DevicePartRecord& p = Part(index);
    p.symbolNumber = 12;
    p.state = 2;
    p.pageNumber = static_cast<int16_t>(page);
    p.column = 4;
    p.row = 6;
    p.terminalCount = 2;
    strcpy(p.terminals[0].name, "A1");
    strcpy(p.terminals[1].name, "A2");
    strcpy(p.connectionList, "Coil");
    strcpy(p.freeText, "K1 part");
  }

  // The row of the part painted into a bitmap.
  DisplayList PaintPartRow(int index, UINT state = 0) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = static_cast<UINT>(SubDialogDescriptor(SubDialogList::kSymbolParts).control_id);
    item.itemID = static_cast<UINT>(index);
    item.itemState = state;
    item.hwndItem = list_;
    item.rcItem = RECT{0, 0, kPartRowWidth, kSymbolPartRowHeight};
    return PaintOwnerDrawnRow(
        item, [](DRAWITEMSTRUCT* i) { DrawSymbolPartRow(i, &SubDialogDescriptor(SubDialogList::kSymbolParts)); });
  }
  static int ColumnLeft(int column) {
    const ListControlDesc& d = SubDialogDescriptor(SubDialogList::kSymbolParts);
    int left = 0;
    for (int c = 0; c < column; ++c) left += d.current_widths[c];
    return left;
  }
  struct PaintedText {
    std::string text;
    COLORREF colour;
  };
  // The texts of a column on its 14-pixel lines (1-based; index 0 unused), "" where none.
  static std::vector<PaintedText> ColumnTexts(const DisplayList& list, int column) {
    std::vector<PaintedText> lines(10, PaintedText{"", 0});
    const int left = ColumnLeft(column), right = ColumnLeft(column + 1);
    for (const DrawOp& op : list.ops) {
      if (op.call != Call::DrawText || op.rect.left < left || op.rect.left >= right) continue;
      const int line = (op.rect.top - 1) / kSymbolPartRowLine + 1;
      if (line >= 1 && line < 10) lines[line] = PaintedText{op.text, op.textColor};
    }
    return lines;
  }
  static bool Filled(const DisplayList& list, const RECT& r, COLORREF colour) {
    for (const DrawOp& op : list.ops)
      if (op.call == Call::FillRect && op.brush.color == colour && op.rect.left == r.left && op.rect.top == r.top &&
          op.rect.right == r.right && op.rect.bottom == r.bottom)
        return true;
    return false;
  }

  NumberedTexts texts_;
  HWND list_ = nullptr;
  int keptOffset_ = 0;
};

TEST_F(SymbolPartRowsTest, TheRowColourFollowsSelectionFocusPlacementAndTheCurrentPartInThatOrder) {
  Placed(0, 1);
  Placed(1, 1);
  Part(1).state = 0;
  AttributeList().currentPart = 0;
  struct Case {
    int part;
    UINT state;
    COLORREF fill, text;
    const char* why;
  };
  const Case kCases[] = {
      {0, ODS_SELECTED | ODS_FOCUS, 0x7F0000, 0xFFFFFF, "selected wins over focused and current"},
      {0, ODS_FOCUS, 0xA7A7A7, 0, "focused wins over current"},
      {1, 0, 0xFFFFFF, 0, "a part not placed"},
      {0, 0, 0xC0C0C0, 0, "the current part"},
  };
  for (const Case& c : kCases) {
    const DisplayList list = PaintPartRow(c.part, c.state);
    EXPECT_TRUE(Filled(list, RECT{0, 0, kPartRowWidth, kSymbolPartRowHeight}, c.fill)) << c.why;
    EXPECT_EQ(ColumnTexts(list, 1)[1].colour, c.text) << c.why;
  }
  AttributeList().currentPart = 5;
  EXPECT_TRUE(Filled(PaintPartRow(0), RECT{0, 0, kPartRowWidth, kSymbolPartRowHeight}, RGB(240, 240, 250)))
      << "any other part: the host's list background";

  // The 2-pixel grey line along the bottom.
  bool line = false;
  for (const DrawOp& op : PaintPartRow(0).ops)
    if (op.call == Call::LineTo && op.pen.width == 2 && op.pen.color == 0xA4A4A4 && op.points[0].x == 0 &&
        op.points[1].x == kPartRowWidth && op.points[0].y >= kSymbolPartRowHeight - 2)
      line = true;
  EXPECT_TRUE(line);

  // The preview's background by the same order, the work colour dark or light.
  EXPECT_EQ(SymbolPartRowColoursFor(true, false, true, false).preview, 0xD8FFFFu);
  EXPECT_EQ(SymbolPartRowColoursFor(false, false, false, false).preview, 0xD8D8D8u);
  EXPECT_EQ(SymbolPartRowColoursFor(false, false, true, true).preview, RGB(255, 255, 255));
  host->drawing_settings->backgroundColour = RGB(0, 0, 0);
  EXPECT_EQ(SymbolPartRowColoursFor(true, false, true, false).preview, 0x280000u);
  EXPECT_EQ(SymbolPartRowColoursFor(false, false, false, false).preview, 0x282828u);
}

TEST_F(SymbolPartRowsTest, APlacedPartShowsItsPageWithThePlanOffsetAndAnUnplacedOneSaysSoInRed) {
  common::Pages().pageOffset = 100;
  Placed(0, 3);
  strcpy(CurrentPartFrames().names[0], "Frame A");
  CurrentPartFrames().numbers[0] = 7;
  DisplayList list = PaintPartRow(0);
  std::vector<PaintedText> labels = ColumnTexts(list, 1), values = ColumnTexts(list, 2);
  const char* const kLabels[] = {"", "T471", "T375:", "H3194", "T383", "T384", "T448", "T447", "T449"};
  const char* const kValues[] = {"", "K1 part", "Coil", "12.", "Frame A", "7.", "103"};
  for (int line = 1; line <= 8; ++line) EXPECT_EQ(labels[line].text, kLabels[line]) << "label line " << line;
  for (int line = 1; line <= 6; ++line) EXPECT_EQ(values[line].text, kValues[line]) << "value line " << line;
  EXPECT_FALSE(values[7].text.empty()) << "the grid column";
  EXPECT_FALSE(values[8].text.empty()) << "the grid row";
  const std::vector<PaintedText> terminals = ColumnTexts(list, 0);
  EXPECT_NE(terminals[1].text.find("A1"), std::string::npos);
  EXPECT_NE(terminals[2].text.find("A2"), std::string::npos);

  Part(0).state = 0;
  list = PaintPartRow(0);
  labels = ColumnTexts(list, 1);
  values = ColumnTexts(list, 2);
  EXPECT_EQ(labels[6].text, "");
  EXPECT_EQ(labels[7].text, "T446");
  EXPECT_EQ(values[6].text, "") << "no page for a part not placed";
  EXPECT_EQ(values[7].text, "T470");
  EXPECT_EQ(values[7].colour, 0x0000FFu);
}

TEST_F(SymbolPartRowsTest, APartWithoutSymbolShowsOnlyTheRedNoteAndNoPreview) {
  Placed(0, 1);
  Part(0).symbolNumber = 0;
  drawcore::ClearDisplayList();
  const DisplayList list = PaintPartRow(0);
  int texts = 0;
  for (const DrawOp& op : list.ops) texts += op.call == Call::DrawText ? 1 : 0;
  EXPECT_EQ(texts, 1);
  const std::vector<PaintedText> labels = ColumnTexts(list, 1);
  EXPECT_EQ(labels[4].text, "T403");
  EXPECT_EQ(labels[4].colour, 0x0000FFu);
  EXPECT_TRUE(drawcore::DisplayList().empty()) << "no preview drawn";
}

TEST_F(SymbolPartRowsTest, ARowShowsTheFirstEightOfTwelveTerminalsAndTheirFunctionTexts) {
  Placed(0, 1);
  DevicePartRecord& p = Part(0);
  p.terminalCount = 12;
  for (int t = 0; t < 12; ++t) {
    snprintf(p.terminals[t].name, sizeof p.terminals[t].name, "P%i", t + 1);
    snprintf(p.descriptions[t].text, sizeof p.descriptions[t].text, "Function %i", t + 1);
  }
  const DisplayList list = PaintPartRow(0);
  int names = 0, functions = 0;
  for (const DrawOp& op : list.ops) {
    if (op.call != Call::DrawText) continue;
    if (op.rect.left < ColumnLeft(1) && op.text.find('P') != std::string::npos) ++names;
    if (op.rect.left >= ColumnLeft(4) && op.rect.left < ColumnLeft(5)) ++functions;
  }
  EXPECT_EQ(names, 8);
  EXPECT_EQ(functions, 8);
  EXPECT_EQ(ColumnTexts(list, 4)[8].text, "Function 8");
}

TEST_F(SymbolPartRowsTest, TheOpticalColumnsClassifyEachTerminalAndStayEmptyWithoutOpticalParts) {
  Placed(0, 1);
  DevicePartRecord& p = Part(0);
  p.terminalCount = 4;
  strcpy(p.terminals[0].name, "a1");
  strcpy(p.terminals[1].name, "tx2");
  strcpy(p.terminals[2].name, "k3");
  p.descriptions[0].fibre.fibreCode = 1 | (1 << 16);
  p.descriptions[0].fibre.wave = 1;
  p.descriptions[0].fibre.port = 1;  // a stored receive class
  p.descriptions[1].fibre = p.descriptions[0].fibre;
  p.descriptions[1].fibre.port = 0;
  p.descriptions[2].fibre = p.descriptions[1].fibre;
  strcpy(p.terminals[3].name, "m4");
  p.descriptions[3].fibre = p.descriptions[1].fibre;
  p.descriptions[3].fibre.port = -1;  // stored as having no direction

  // Without the device's optical flags nothing is painted right of the function texts.
  DisplayList list = PaintPartRow(0);
  for (const DrawOp& op : list.ops) EXPECT_FALSE(op.call == Call::DrawText && op.rect.left >= ColumnLeft(5));

  AttributeList().partFibres = 3;
  hubrix_double::SetResult("IsOpticalFiber", 1);
  list = PaintPartRow(0);
  const std::vector<PaintedText> ports = ColumnTexts(list, 10);
  EXPECT_EQ(ports[1].text, "Rx") << "the stored class";
  EXPECT_EQ(ports[2].text, "Tx") << "\"TX\" in the name in any letter case";
  EXPECT_EQ(ports[3].text, "??");
  EXPECT_EQ(ports[3].colour, 0x0000FFu);
  EXPECT_EQ(ports[4].text, "??") << "no direction is not a receive port";
  RECT cell{ColumnLeft(10), 1 + 2 * kSymbolPartRowLine, ColumnLeft(11), 1 + 3 * kSymbolPartRowLine};
  EXPECT_TRUE(Filled(list, cell, 0xDCDCFF)) << "the unknown port's cell is light red";
  EXPECT_EQ(ColumnTexts(list, 7)[4].text, "\xB5m");
  EXPECT_EQ(ColumnTexts(list, 9)[4].text, "nm");
  EXPECT_EQ(ColumnTexts(list, 11)[4].text, "-") << "no connector";
}

// The preview of a drawing in the paste store: the units per pixel tell the window it was drawn in.
class SymbolPartPreviewTest : public SymbolPartRowsTest {
 protected:
  static double DrawnScale(double reach) {
    DrawingDataAdress(0);
    grafik_layers_clear();
    SetRectanglePolyline(nullptr, -reach, -1, 2 * reach, 2);
    WritePolylineRecordAt(0, 0);
    DrawingDataAdress(1);
    drawcore::ClearDisplayList();
    HDC dc = GetDC(nullptr);
    DrawSymbolPartPreview(dc, RGB(255, 255, 255), RECT{0, 0, 120, 120});
    ReleaseDC(nullptr, dc);
    for (const drawcore::DisplayItem& item : drawcore::DisplayList())
      if (item.op == drawcore::DisplayOp::Line) return item.unitsPerPixel;
    return 0;
  }
};

TEST_F(SymbolPartPreviewTest, ASmallDrawingUsesTheFixedWindowAndALargeOneIsFitted) {
  EXPECT_NEAR(DrawnScale(14), 30.0 / 120, 1e-9) << "inside the square: the fixed 30 by 30 window";
  EXPECT_NEAR(DrawnScale(5), 30.0 / 120, 1e-9) << "a tiny drawing is not enlarged";
  EXPECT_NEAR(DrawnScale(30), 60.0 / 120, 1e-9) << "past the square: fitted to its extent";
  EXPECT_EQ(DrawingDataAdress(1), 1) << "the sheet store is current again";
}

}  // namespace
}  // namespace schemoratest
