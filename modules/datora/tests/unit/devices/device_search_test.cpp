// The device type search window: the table built from the stored lists (an entry per type and
// per name, group and main group without children), the case-sensitive filters, the choice of a
// row in the editor and the refresh after a rename.
#include <gtest/gtest.h>

#include <windows.h>

#include <standin/display_list.h>

#include "devices/device_lists.h"
#include "common/lists/list_control.h"
#include "devices/device_search.h"
#include "devices_fixture.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class DeviceSearchTest : public DevicesFixture {
 protected:
  void TearDown() override {
    datora::FreeDeviceTypeTable();
    datora::DeviceSearch() = datora::DeviceSearchState();
    DevicesFixture::TearDown();
  }
};

datora::DeviceTypeTableEntry DeviceSearchEntry(const char* name, const char* type) {
  datora::DeviceTypeTableEntry e = {};
  strcpy(e.deviceNameText, name);
  strcpy(e.typeName, type);
  return e;
}

TEST_F(DeviceSearchTest, TheFiltersAreCaseSensitiveSubstringsAndAnEmptyTextPassesAll) {
  const datora::DeviceTypeTableEntry table[] = {DeviceSearchEntry("Kismegszak\xedt\xf3", "B16"), DeviceSearchEntry("Kismegszak\xedt\xf3", "b16"),
                                                DeviceSearchEntry("Relé", "")};
  struct Case {
    bool nameOn;
    const char* name;
    bool typeOn;
    const char* type;
    std::vector<int> rows;
    const char* why;
  };
  const Case cases[] = {
      {false, "", true, "B1", {0}, "type filter, case-sensitive"},
      {true, "", false, "", {0, 1, 2}, "name filter on with an empty text"},
      {true, "megsz", false, "B1", {0, 1}, "type filter off ignores its text"},
      {true, "Rel", true, "", {2}, "a name without types"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(datora::FilterDeviceTypeTable(table, 3, c.nameOn, c.name, c.typeOn, c.type), c.rows) << c.why;
}

TEST_F(DeviceSearchTest, TheTableHasARowForEveryTypeAndForEveryLevelWithoutChildren) {
  BuildTree({{2}, {}});
  std::vector<std::string> rows;
  int typeAfter = 0;
  std::string renamed;
  RunDevices({ClickOn(1634), ClickOn(32103), RunCode([&](HWND) {
                const datora::DeviceSearchState& s = datora::DeviceSearch();
                for (int r = 0; r < s.rows; ++r)
                  rows.push_back(datora::DeviceSearchCellText(r, 0) + "/" + datora::DeviceSearchCellText(r, 1) + "/" +
                                 datora::DeviceSearchCellText(r, 2) + "/" + datora::DeviceSearchCellText(r, 3));
                // The name without types: chosen, the editor has no current type.
                datora::SelectDeviceSearchRow(s.window, 1);
                typeAfter = datora::DeviceTree().selection.deviceType;
                datora::SelectDeviceSearchRow(s.window, 0);
              }),
              ClickOn(1635), RunCode([&](HWND) { renamed = datora::DeviceSearchCellText(0, 3); }), ClickOn(32104)},
             [] {
               Name("B16");
               standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDOK, {TypeText(20108, "C16")});
             });
  EXPECT_EQ(rows, (std::vector<std::string>{"M1/G1/N1/B16", "M1/G1/N2/", "M2///"}));
  EXPECT_EQ(typeAfter, -1);
  EXPECT_EQ(renamed, "C16") << "the open window shows the rename";
}

TEST_F(DeviceSearchTest, RowsAreDrawnInTheColoursOfTheirState) {
  struct Case {
    UINT state;
    bool flagged;      // the row's type has life flags
    bool placeholder;  // the special row 32000
    COLORREF background;
    COLORREF text;
    const char* why;
  };
  const Case cases[] = {
      {ODS_SELECTED | ODS_FOCUS, true, false, RGB(0, 120, 215), RGB(255, 255, 255), "selected wins"},
      {ODS_FOCUS, false, false, RGB(127, 127, 127), RGB(0, 0, 0), "the focus state"},
      {ODS_FOCUS, true, false, RGB(127, 127, 127), RGB(0, 0, 0), "the focus state over the life flags"},
      {0, true, false, RGB(255, 212, 168), RGB(0, 0, 0), "a type with life flags"},
      {0, false, false, GetSysColor(COLOR_WINDOW), RGB(0, 0, 0), "a plain row"},
      {0, false, true, RGB(192, 192, 192), RGB(255, 0, 0), "the special row"},
  };
  BuildTree({{1}});
  std::vector<std::pair<COLORREF, COLORREF>> drawn;
  RunDevices({ClickOn(1634), ClickOn(32103), RunCode([&](HWND) {
                datora::DeviceSearchState& s = datora::DeviceSearch();
                ASSERT_GE(s.rows, 1);
                for (const Case& c : cases) {
                  for (int e = 0; e < s.count; ++e) s.table[e].lifeFlags = c.flagged ? 2 : 0;
                  standin::gdi::ClearPaintings();
                  HDC dc = GetDC(s.list);
                  DRAWITEMSTRUCT item = {};
                  item.CtlType = ODT_LISTVIEW;
                  item.CtlID = datora::kSearchList;
                  item.itemID = 0;
                  item.itemState = c.state;
                  item.hwndItem = s.list;
                  item.hDC = dc;
                  item.rcItem = {0, 0, 400, 16};
                  item.itemData = c.placeholder ? static_cast<ULONG_PTR>(kListPlaceholderItem) : 0;
                  datora::DrawDeviceSearchRow(&item);
                  ReleaseDC(s.list, dc);
                  std::pair<COLORREF, COLORREF> colours = {1, 1};
                  for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(s.list).ops) {
                    if (op.call == standin::gdi::Call::FillRect && colours.first == 1) colours.first = op.brush.color;
                    if (op.call == standin::gdi::Call::DrawText && colours.second == 1) colours.second = op.textColor;
                  }
                  drawn.push_back(colours);
                }
                for (int e = 0; e < s.count; ++e) s.table[e].lifeFlags = 0;
              }),
              ClickOn(32104)},
             [] { Name("B16"); });
  ASSERT_EQ(drawn.size(), std::size(cases));
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].first, cases[i].background) << cases[i].why;
    EXPECT_EQ(drawn[i].second, cases[i].text) << cases[i].why;
  }
}

}  // namespace
}  // namespace datoratest
