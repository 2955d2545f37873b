// The type's designation-code list 10401: the codes listed, the current code they give and its
// selection by exact match.
#include <string.h>

#include <string>
#include <vector>

#include "common/devices/device_model.h"
#include "device_store_fixture.h"
#include "libs/devicedialogs/designation_rows.h"
#include "libs/devicedialogs/device_work_state.h"

namespace schemoratest {
namespace {

using namespace schemora;

class TypeSignCodeList : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(5, "Q", "Q1", 1);
    StoreDevice(6, "K", "K1", 1);
    ASSERT_GE(ReadGroupIndexTable(Unit()), 0);
    ASSERT_GT(common::Devices().codeCount, 0);
    window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 0, 50, 80, window, reinterpret_cast<HMENU>(static_cast<intptr_t>(10401)),
                    nullptr, nullptr);
  }
  void TearDown() override {
    DestroyWindow(window);
    DeviceStoreFixture::TearDown();
  }
  static void SetCodes(int16_t count, std::vector<std::string> codes) {
    uint8_t* record = DeviceDialog().entry.symbolCodes;
    memset(record, 0, sizeof DeviceDialog().entry.symbolCodes);
    memcpy(record, &count, sizeof count);
    for (size_t i = 0; i < codes.size(); ++i) memcpy(record + 2 + 4 * i, codes[i].c_str(), codes[i].size());
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> out;
    const int n = static_cast<int>(SendDlgItemMessageA(window, 10401, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[8] = {};
      SendDlgItemMessageA(window, 10401, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      out.push_back(text);
    }
    return out;
  }
  int Selected() const { return static_cast<int>(SendDlgItemMessageA(window, 10401, LB_GETCURSEL, 0, 0)); }
  HWND window = nullptr;
};

TEST_F(TypeSignCodeList, TheTypesCodesGiveTheCurrentCode) {
  const std::string planFirst = common::Devices().codes[0].code;
  struct Case {
    int16_t count;
    std::vector<std::string> codes;
    std::vector<std::string> listed;
    std::string current;
    int selected;
  } cases[] = {
      {2, {"KA", "K"}, {"KA", "K"}, "KA", 0},
      {2, {"?", "K"}, {"?", "K"}, planFirst, planFirst == "K" ? 1 : -1},
      {0, {}, {"?"}, planFirst, -1},
      {13, {"KA"}, {"?"}, planFirst, -1},  // a count the record cannot hold
  };
  for (const Case& c : cases) {
    SetCodes(c.count, c.codes);
    FillTypeSignCodeList(window, 1);
    EXPECT_EQ(Listed(), c.listed) << c.count;
    EXPECT_EQ(std::string(DeviceDialog().designationCode), c.current) << c.count;
    EXPECT_EQ(Selected(), c.selected) << c.count;
  }
}

TEST_F(TypeSignCodeList, WithoutFillOnlyTheCurrentCodeIsSelectedByExactMatch) {
  SetCodes(3, {"KA", "K", "Q"});
  FillTypeSignCodeList(window, 1);
  struct Case {
    const char* current;
    int selected;
  } cases[] = {{"K", 1}, {"Q", 2}, {"KA", 0}, {"X", -1}};
  for (const Case& c : cases) {
    strcpy(DeviceDialog().designationCode, c.current);
    FillTypeSignCodeList(window, 0);
    EXPECT_EQ(Selected(), c.selected) << c.current;
    EXPECT_EQ(Listed().size(), 3u) << "nothing listed again";
    EXPECT_STREQ(DeviceDialog().designationCode, c.current) << "nor the code changed";
  }
}

}  // namespace
}  // namespace schemoratest
