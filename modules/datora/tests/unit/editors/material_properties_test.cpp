// The material property record and "ProperiesSetBox" opened from the material editor: the record
// of each kind, the OK checks with their lines and answers, the range of a typed count, the write
// only with edit permission; and the jack picker with its preselection, none button and cancel.
#include <gtest/gtest.h>

#include <standin/user_internal.h>

#include "editors/material_properties.h"
#include "editors/optical_pickers.h"
#include "editors_fixture.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::RunCode;
using standin::ui::SetCheckState;
using standin::ui::TypeText;

class MaterialPropertiesTest : public EditorsFixture {
 public:
  void SetUp() override {
    EditorsFixture::SetUp();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    hubrix_double::SetResult("GetOpticalJackTypeText", 0);
    Build(1);
  }
  // The editor with the property dialog of its material, the dialog's steps played.
  void RunProperties(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button,
                     const std::function<void()>& then = nullptr) {
    RunEditor({ClickOn(1616)}, [&] {
      standin::ui::AnswerNextDialog("ProperiesSetBox", button, actions);
      if (then) then();
    });
  }
  static std::string PropertyRecord() {
    OpenForReading();
    const std::string record = Segment(3, 1, 4);
    DataBaseUnitClose(kReadUnit);
    return record;
  }
  static std::vector<standin::ui::ControlAction> Diameters(const char* s, const char* l, const char* h, const char* o) {
    return {SetCheckState(32104, BST_CHECKED), TypeText(32211, s), TypeText(32213, l), TypeText(32212, h),
            TypeText(32214, o), FocusOn(32101)};
  }
};

TEST_F(MaterialPropertiesTest, DiametersThatDoNotHoldTogetherAreListedAndYesStoresThem) {
  RunProperties(Diameters("10", "12", "11", "20"), IDOK, [] { standin::ui::AnswerNextBox(IDYES); });
  const std::vector<std::string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "#0 \xc9rt\xe9k megad\xe1si hiba!\n"
            "A maxim\xe1lis \xe1tm\xe9r\xf5 nem lehet nagyobb, mint a furat \xe1tm\xe9r\xf5!\n"
            "A furat \xe1tm\xe9r\xf5 nem lehet kisebb, mint a maxim\xe1lis \xe1tm\xe9r\xf5!");
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[3], 16) << "a stop icon";
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[4], 3) << "yes, no and cancel";
  const std::string record = PropertyRecord();
  ASSERT_EQ(record.size(), 270u);
  int32_t kind = 0;
  memcpy(&kind, record.data() + 6, 4);
  EXPECT_EQ(kind, 3);
  const double expected[] = {10, 12, 11, 20};
  for (int i = 0; i < 4; ++i) {
    double value = 0;
    memcpy(&value, record.data() + 14 + 8 * i, 8);
    EXPECT_EQ(value, expected[i]) << i;
  }
  EXPECT_EQ(record.substr(50), std::string(220, '\0'));
}

TEST_F(MaterialPropertiesTest, NoKeepsTheDialogAndCancelEndsItWithoutSaving) {
  bool stillOpen = false;
  std::vector<standin::ui::ControlAction> actions = Diameters("10", "12", "11", "20");
  actions.push_back(ClickOn(IDOK));
  actions.push_back(RunCode([&](HWND d) { stillOpen = IsWindowVisible(d) != FALSE; }));
  RunProperties(actions, IDOK, [] {
    standin::ui::AnswerNextBox(IDNO);
    standin::ui::AnswerNextBox(IDCANCEL);
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(BoxTexts().size(), 2u);
  EXPECT_TRUE(PropertyRecord().empty()) << "nothing stored";
}

TEST_F(MaterialPropertiesTest, ATypedCountOutsideItsRangeIsPutToTheBound) {
  std::string shown;
  RunProperties({SetCheckState(32102, BST_CHECKED), TypeText(32222, "300"), FocusOn(32221),
                 RunCode([&](HWND d) { shown = Text(d, 32222); })},
                IDOK);
  EXPECT_EQ(shown, "126 [\xe9r]");
  EXPECT_GE(Beeps(), 1);
  const std::string record = PropertyRecord();
  ASSERT_EQ(record.size(), 270u);
  int32_t values[3] = {0};
  memcpy(values, record.data() + 6, 4);
  memcpy(values + 1, record.data() + 14, 8);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 1) << "the unset lowest count starts at 1";
  EXPECT_EQ(values[2], 126);
}

// An increment button drawn pressed repeats its step on the dialog's timer while the mouse button
// stays down, and stops when it is released.
TEST_F(MaterialPropertiesTest, AHeldIncrementButtonRepeatsItsStep) {
  std::string held, released;
  auto press = [](HWND d) {
    DRAWITEMSTRUCT item;
    memset(&item, 0, sizeof item);
    item.CtlType = ODT_BUTTON;
    item.CtlID = 32322;
    item.hwndItem = GetDlgItem(d, 32322);
    item.itemState = ODS_SELECTED;
    GetClientRect(item.hwndItem, &item.rcItem);
    standin::user::SetKeyDown(VK_LBUTTON, true);
    SendMessageA(d, WM_DRAWITEM, 32322, reinterpret_cast<LPARAM>(&item));
    for (int tick = 0; tick < 3; ++tick) SendMessageA(d, WM_TIMER, 32000, 0);
  };
  RunProperties({SetCheckState(32102, BST_CHECKED), TypeText(32222, "10"), FocusOn(32221), RunCode(press),
                 RunCode([&](HWND d) {
                   held = Text(d, 32222);
                   standin::user::SetKeyDown(VK_LBUTTON, false);
                   SendMessageA(d, WM_TIMER, 32000, 0);
                   SendMessageA(d, WM_TIMER, 32000, 0);
                   released = Text(d, 32222);
                 })},
                IDCANCEL);
  EXPECT_EQ(held, "13 [\xe9r]");
  EXPECT_EQ(released, "13 [\xe9r]") << "the timer stops with the mouse button";
}

TEST_F(MaterialPropertiesTest, WithoutEditPermissionNothingIsWritten) {
  HostIni("DataHandle", "Work", "0");
  ReadDataHandleSettings();
  ShowScopeEditPermission(nullptr);
  bool kindEnabled = true;
  RunEditor({ClickOn(1616)}, [&] {
    standin::ui::AnswerNextDialog("ProperiesSetBox", IDOK, {RunCode([&](HWND d) { kindEnabled = Enabled(d, 32104); })});
  });
  EXPECT_FALSE(kindEnabled);
  EXPECT_TRUE(PropertyRecord().empty());
}

TEST_F(MaterialPropertiesTest, TheRecordKeepsOnlyItsOwnKindsFields) {
  datora::PropertyValues v;
  v.counts[0] = 3;
  v.counts[1] = 5;
  v.counts[2] = 7;
  v.diameters[0] = 1.5;
  v.ipCode = 44;
  v.jackCode = 0x20001;
  struct Case {
    int kind;
    int32_t at14;
    int32_t at18;
  };
  const Case cases[] = {{1, 3, 5}, {2, 7, 0}, {4, 0x20001, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    v.kind = c.kind;
    const datora::MaterialPropertiesRecord r = datora::RecordOfValues(v);
    int32_t at14 = 0, at18 = 0;
    memcpy(&at14, reinterpret_cast<const char*>(&r) + 14, 4);
    memcpy(&at18, reinterpret_cast<const char*>(&r) + 18, 4);
    EXPECT_EQ(at14, c.at14) << c.kind;
    EXPECT_EQ(at18, c.at18) << c.kind;
    EXPECT_STREQ(r.tag, "V10.0");
    const datora::PropertyValues back = datora::ValuesOfRecord(r);
    EXPECT_EQ(back.kind, c.kind);
  }
}

TEST_F(MaterialPropertiesTest, CountRangeChecksTheirOrder) {
  datora::PropertyValues v;
  v.kind = 2;
  v.counts[2] = 9;
  v.counts[3] = 4;
  EXPECT_EQ(datora::CheckPropertyValues(v),
            "\xc9rt\xe9k megad\xe1si hiba!\nA minim\xe1lis \xe9rsz\xe1m nem lehet nagyobb, mint a maxim\xe1lis \xe9rsz\xe1m!");
  v.counts[3] = 9;
  EXPECT_EQ(datora::CheckPropertyValues(v), "");
  v.kind = 3;
  v.diameters[0] = 5;  // smallest above largest, largest 0
  const std::string text = datora::CheckPropertyValues(v);
  EXPECT_NE(text.find("A minim\xe1lis \xe1tm\xe9r\xf5 nem lehet nagyobb"), std::string::npos);
  EXPECT_NE(text.find("A maxim\xe1lis \xe1tm\xe9r\xf5 nem lehet kisebb, mint a minim\xe1lis"), std::string::npos);
}

// The jack picker on the optical block of the application record.
class JackPickerTest : public EditorsFixture {
 public:
  void SetUp() override {
    EditorsFixture::SetUp();
    memset(lists, 0, sizeof lists);
    memset(&state, 0, sizeof state);
    for (int i = 0; i < 3; ++i) {
      lists[datora::kOpticalJackType].entries[i].number = i + 1;
      snprintf(lists[datora::kOpticalJackType].entries[i].name, 64, "T%i", i + 1);
    }
    lists[datora::kOpticalJackType].count = 3;
    lists[datora::kOpticalJackNature].count = 2;
    lists[datora::kOpticalJackNature].entries[0].number = 1;
    lists[datora::kOpticalJackNature].entries[1].number = 2;
    state.choices[datora::kOpticalJackType].current = 2;
    state.choices[datora::kOpticalJackNature].current = 1;
    ond->optical_name_lists = lists;
    ond->optical_state = &state;
  }
  void TearDown() override {
    ond->optical_name_lists = nullptr;
    ond->optical_state = nullptr;
    EditorsFixture::TearDown();
  }
  int Pick(int16_t (&jack)[2], INT_PTR button, const std::vector<standin::ui::ControlAction>& actions = {}) {
    standin::ui::AnswerNextDialog("OpticalNetworksJackBox", button, actions);
    return SetTerminalOpticalNature(mainWindow, nullptr, jack);
  }
  OpticalNameList lists[5];
  OpticalState state;
};

TEST_F(JackPickerTest, NoneClearsTheCodeAndCancelChangesNothing) {
  int16_t jack[2] = {3, 2};
  EXPECT_EQ(Pick(jack, IDCANCEL), 0);
  EXPECT_EQ(jack[0], 3);
  EXPECT_EQ(jack[1], 2);
  EXPECT_EQ(Pick(jack, 0, {ClickOn(1615)}), 1);
  EXPECT_EQ(jack[0], 0);
  EXPECT_EQ(jack[1], 0);
}

TEST_F(JackPickerTest, OkTakesTheCurrentChoices) {
  int16_t jack[2] = {2, 1};
  EXPECT_EQ(Pick(jack, IDOK), 0) << "the same jack: unchanged";
  jack[0] = 0;
  EXPECT_EQ(Pick(jack, IDOK), 1);
  EXPECT_EQ(jack[0], 2);
  EXPECT_EQ(jack[1], 1);
}

TEST_F(JackPickerTest, AJackTypeNotInTheListKeepsTheLastChoice) {
  int16_t jack[2] = {9, 2};
  Pick(jack, IDCANCEL);
  EXPECT_EQ(hubrix_double::CountOf("SetNewOptical_JackType"), 0) << "9 is not in the list";
  ASSERT_EQ(hubrix_double::CountOf("SetNewOptical_JackNature"), 1);
  EXPECT_EQ(hubrix_double::CallsOf("SetNewOptical_JackNature")[0].numbers[0], 2);
}

TEST_F(JackPickerTest, ChoicesBelowOneClearTheWholeCode) {
  struct Case {
    int16_t before[2];
    int chosen[2];
    int result;
    int16_t after[2];
  };
  const Case cases[] = {{{1, 1}, {1, 1}, 0, {1, 1}}, {{1, 1}, {2, 1}, 1, {2, 1}}, {{1, 1}, {0, 1}, 1, {0, 0}},
                        {{0, 0}, {0, 0}, 1, {0, 0}}};
  for (const Case& c : cases) {
    int16_t code[2] = {c.before[0], c.before[1]};
    EXPECT_EQ(datora::TakeOpticalChoices(code, c.chosen, 2), c.result);
    EXPECT_EQ(code[0], c.after[0]);
    EXPECT_EQ(code[1], c.after[1]);
  }
}

TEST_F(JackPickerTest, TheNextNumberFollowsTheLargest) {
  OpticalNameList list = {};
  EXPECT_EQ(datora::NextOpticalNumber(list), 1);
  // Entry 3 of 5 deleted: 1, 2, 4, 5 left.
  const int numbers[] = {1, 2, 4, 5};
  for (int i = 0; i < 4; ++i) list.entries[i].number = numbers[i];
  list.count = 4;
  EXPECT_EQ(datora::NextOpticalNumber(list), 6);
}

}  // namespace
}  // namespace datoratest
