// The editor of the qualified optical database's lists (button 2101) on a store the test opens
// as the database's unit: the default lists written after OK, the new entry's number after a
// delete, the full list, Cancel, and the missing database.
#include <gtest/gtest.h>

#include "editors/optical_database.h"
#include "editors/optical_pickers.h"
#include "editors_fixture.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::TypeText;

constexpr char kOpticalStore[] = "C:\\ZarvoWin32\\Center\\Optical.Msf";
constexpr int kOpticalUnit = 20;

class OpticalDatabaseTest : public EditorsFixture {
 public:
  void SetUp() override {
    EditorsFixture::SetUp();
    memset(lists, 0, sizeof lists);
    memset(&state, 0, sizeof state);
    ond->optical_name_lists = lists;
    ond->optical_state = &state;
    const short levels[] = {13, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kOpticalUnit, kOpticalStore, levels), 0);
    ASSERT_GE(DataBaseNameWrite(kOpticalUnit, 0, 1, "OpticalData for Brinvexo STROVAN V9.3"), 0);
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", kOpticalUnit);
    hubrix_double::SetResult("ReOpenQualifiedDataBase_Symbol", kOpticalUnit);
    hubrix_double::SetResult("ReadOpticalData", 1);  // an empty database: every list missing
  }
  void TearDown() override {
    ond->optical_name_lists = nullptr;
    ond->optical_state = nullptr;
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(kOpticalUnit);
    EditorsFixture::TearDown();
  }
  void Run(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions = {},
           const std::function<void()>& then = nullptr) {
    standin::ui::AnswerNextDialog("OpticalNetworksDataBox", button, actions);
    if (then) then();
    datora::EditOpticalDatabase(mainWindow);
  }
  std::string List(int segment) { return Segment(0, 2, segment, kOpticalUnit); }
  OpticalNameList lists[5];
  OpticalState state;
};

TEST_F(OpticalDatabaseTest, AnEmptyDatabaseGetsTheDefaultListsAfterOk) {
  Run(IDOK);
  const int sizes[] = {710, 370, 302, 846, 166};
  const char* tags[] = {"Optical-Nature-V9.00", "Optical-Size-V9.00", "Optical-Wave-V9.00", "Optical-Jack-Type-V9.00",
                        "Optical-Jack-Nature-V9.00"};
  for (int i = 0; i < 5; ++i) {
    const std::string list = List(i + 1);
    ASSERT_EQ(list.size(), static_cast<size_t>(sizes[i])) << i;
    EXPECT_STREQ(list.c_str(), tags[i]);
  }
  EXPECT_STREQ(List(5).c_str() + 30 + 4 + 68, "duplex");
  EXPECT_STREQ(List(2).c_str() + 30 + 4 + 68 * 2, "62,5/125");
  EXPECT_EQ(hubrix_double::CountOf("SaveOpticalLastElems"), 1);
  EXPECT_EQ(hubrix_double::CountOf("CloseQualifiedDataBase_Symbol"), 1);
}

TEST_F(OpticalDatabaseTest, CancelWritesNothing) {
  Run(IDCANCEL);
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(List(i).empty()) << i;
}

TEST_F(OpticalDatabaseTest, ANewEntryAfterADeleteTakesANumberAboveTheLargest) {
  state.choices[1].current = 3;
  Run(IDOK, {ClickOn(32402), ClickOn(32202)}, [] {
    standin::ui::AnswerNextBox(IDYES);
    standin::ui::AnswerNextDialog("SetNewNameBox", IDOK, {TypeText(1617, "100/140")});
  });
  const std::string list = List(2);
  ASSERT_EQ(list.size(), 30u + 5 * 68u);
  std::vector<int> numbers;
  for (int i = 0; i < 5; ++i) {
    int32_t number = 0;
    memcpy(&number, list.data() + 30 + 68 * i, 4);
    numbers.push_back(number);
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_STREQ(list.c_str() + 30 + 68 * 4 + 4, "100/140");
  EXPECT_EQ(BoxTexts()[0], "#107 62,5/125");
}

TEST_F(OpticalDatabaseTest, ANameTheListHoldsIsRefused) {
  Run(IDOK, {ClickOn(32203)}, [] {
    standin::ui::AnswerNextDialog("SetNewNameBox", IDCANCEL, {TypeText(1617, "850"), ClickOn(IDOK)});
  });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#1556 850"});
  EXPECT_EQ(List(3).size(), 302u) << "the default list, nothing added";
}

TEST_F(OpticalDatabaseTest, AFullListBeeps) {
  lists[0] = datora::DefaultOpticalList(0);
  for (int i = 0; i < 64; ++i) lists[0].entries[i].number = i + 1;
  lists[0].count = 64;
  EXPECT_EQ(datora::AddOpticalEntry(mainWindow, 0, nullptr), 0);
  EXPECT_EQ(Beeps(), 1);
  OpticalNameList empty = {};
  lists[1] = empty;
  EXPECT_EQ(datora::DeleteOpticalEntry(mainWindow, 1), 0);
  EXPECT_EQ(Beeps(), 2);
}

TEST_F(OpticalDatabaseTest, AMissingDatabaseIsOfferedOnlyToTheOwner) {
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
  datora::EditOpticalDatabase(mainWindow);
  EXPECT_TRUE(BoxTexts().empty()) << "not the owner installation: nothing happens";
  EXPECT_EQ(hubrix_double::CountOf("ReOpenQualifiedDataBase_Symbol"), 0);
}

}  // namespace
}  // namespace datoratest
