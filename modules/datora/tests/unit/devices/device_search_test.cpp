// The device type search window: the table built from the stored lists (an entry per type and
// per name, group and main group without children), the case-sensitive filters, the choice of a
// row in the editor and the refresh after a rename.
#include <gtest/gtest.h>

#include "devices/device_lists.h"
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

datora::DeviceTypeTableEntry Entry(const char* name, const char* type) {
  datora::DeviceTypeTableEntry e = {};
  strcpy(e.deviceNameText, name);
  strcpy(e.typeName, type);
  return e;
}

TEST_F(DeviceSearchTest, TheFiltersAreCaseSensitiveSubstringsAndAnEmptyTextPassesAll) {
  const datora::DeviceTypeTableEntry table[] = {Entry("Kismegszak\xedt\xf3", "B16"), Entry("Kismegszak\xedt\xf3", "b16"),
                                                Entry("Relé", "")};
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

}  // namespace
}  // namespace datoratest
