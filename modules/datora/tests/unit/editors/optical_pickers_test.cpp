// The fibre picker and the cable data picker on the optical block of the application record: the
// preselection, the none button, Cancel, OK with the current choices, and the cable box's two
// values with their last used values and default lists.
#include <gtest/gtest.h>

#include <commctrl.h>
#include <hubrix/optical_terminals.h>

#include "editors/optical_pickers.h"
#include "editors_fixture.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class OpticalPickersTest : public EditorsFixture {
 public:
  void SetUp() override {
    EditorsFixture::SetUp();
    memset(lists, 0, sizeof lists);
    memset(&state, 0, sizeof state);
    for (int list = 0; list < 3; ++list) {
      for (int i = 0; i < 4; ++i) {
        lists[list].entries[i].number = i + 1;
        snprintf(lists[list].entries[i].name, 64, "E%i", i + 1);
      }
      lists[list].count = 4;
      state.choices[list].current = list + 1;
    }
    ond->optical_name_lists = lists;
    ond->optical_state = &state;
    datora::ResetCableLastValues();
  }
  void TearDown() override {
    ond->optical_name_lists = nullptr;
    ond->optical_state = nullptr;
    EditorsFixture::TearDown();
  }
  int PickFibre(int16_t (&fibre)[3], INT_PTR button, const std::vector<standin::ui::ControlAction>& actions = {}) {
    standin::ui::AnswerNextDialog("OpticalNetworksFiberBox", button, actions);
    return datora::PickOpticalFiber(mainWindow, fibre);
  }
  int PickCable(CableOpticalData& data, INT_PTR button, const std::vector<standin::ui::ControlAction>& actions = {}) {
    standin::ui::AnswerNextDialog("OpticalNetworksCableBox", button, actions);
    return datora::PickCableOpticalData(mainWindow, &data);
  }
  static CableOpticalData Cable(int16_t nature, int16_t size, int16_t wave, double distance, double character) {
    CableOpticalData data;
    memset(&data, 0x5a, sizeof data);
    const int16_t fibre[3] = {nature, size, wave};
    memcpy(data.bytes, fibre, sizeof fibre);
    memcpy(data.bytes + 14, &distance, sizeof distance);
    memcpy(data.bytes + 22, &character, sizeof character);
    return data;
  }
  static int16_t Number(const CableOpticalData& data, int at) {
    int16_t value = 0;
    memcpy(&value, data.bytes + at, sizeof value);
    return value;
  }
  static double Value(const CableOpticalData& data, int at) {
    double value = 0;
    memcpy(&value, data.bytes + at, sizeof value);
    return value;
  }
  OpticalNameList lists[5];
  OpticalState state;
};

TEST_F(OpticalPickersTest, TheFibrePickersNoneClearsAndCancelChangesNothing) {
  int16_t fibre[3] = {4, 3, 2};
  EXPECT_EQ(PickFibre(fibre, IDCANCEL), 0);
  EXPECT_EQ(fibre[0], 4);
  EXPECT_EQ(fibre[2], 2);
  // The caller's numbers are in the lists: they became the preselection.
  ASSERT_EQ(hubrix_double::CountOf("SetNewOptical_Wave"), 1);
  EXPECT_EQ(hubrix_double::CallsOf("SetNewOptical_Wave")[0].numbers[0], 2);
  EXPECT_EQ(PickFibre(fibre, 0, {ClickOn(1615)}), 1);
  EXPECT_EQ(fibre[0], 0);
  EXPECT_EQ(fibre[1], 0);
  EXPECT_EQ(fibre[2], 0);
}

// The list views take their columns and sort direction from the lists' "UserList.ini" sections, a
// header click sorts the clicked list, and the directions are written back as the picker closes.
TEST_F(OpticalPickersTest, TheListsKeepTheirSortSettings) {
  int16_t fibre[3] = {1, 2, 3};
  PickFibre(fibre, IDCANCEL, {RunCode([](HWND d) {
              NMLISTVIEW header;
              memset(&header, 0, sizeof header);
              header.hdr.hwndFrom = GetDlgItem(d, 32102);
              header.hdr.idFrom = 32102;
              header.hdr.code = LVN_COLUMNCLICK;
              header.iItem = -1;
              SendMessageA(d, WM_NOTIFY, 32102, reinterpret_cast<LPARAM>(&header));
            })});
  const std::vector<hubrix_double::Call> opened = hubrix_double::CallsOf("ListViewSetColumnWidhtIcon");
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0].texts[0], "ZarvoWin32\\UserSettings\\UserList.ini");
  ASSERT_EQ(hubrix_double::CountOf("OnColumnClick"), 1);
  EXPECT_EQ(hubrix_double::CallsOf("OnColumnClick")[0].numbers[0], 0);
  std::vector<std::string> saved;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SaveListControlSortSet")) saved.push_back(c.texts[0]);
  EXPECT_EQ(saved, (std::vector<std::string>{"OpticalNature", "OpticalSize", "OpticalWaveLenght"}));
}

// The system-menu item 1006 puts a widened column back at its default width.
TEST_F(OpticalPickersTest, TheSystemMenuItemRestoresTheDefaultColumns) {
  int16_t fibre[3] = {1, 2, 3};
  int widened = 0, restored = 0;
  PickFibre(fibre, IDCANCEL, {RunCode([&](HWND d) {
              LVCOLUMNA column;
              memset(&column, 0, sizeof column);
              column.mask = LVCF_WIDTH;
              column.cx = 190;
              if (SendDlgItemMessageA(d, 32101, LVM_GETCOLUMNWIDTH, 0, 0) == 0)
                SendDlgItemMessageA(d, 32101, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
              SendDlgItemMessageA(d, 32101, LVM_SETCOLUMNWIDTH, 0, 190);
              widened = static_cast<int>(SendDlgItemMessageA(d, 32101, LVM_GETCOLUMNWIDTH, 0, 0));
              SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
              restored = static_cast<int>(SendDlgItemMessageA(d, 32101, LVM_GETCOLUMNWIDTH, 0, 0));
            })});
  EXPECT_EQ(widened, 190);
  EXPECT_EQ(restored, 150);
}

TEST_F(OpticalPickersTest, TheFibrePickersOkTakesTheCurrentChoices) {
  int16_t fibre[3] = {1, 2, 3};
  EXPECT_EQ(PickFibre(fibre, IDOK), 0) << "the current choices are the fibre's own";
  int16_t other[3] = {9, 9, 9};
  EXPECT_EQ(PickFibre(other, IDOK), 1);
  EXPECT_EQ(hubrix_double::CountOf("SetNewOptical_Nature"), 1) << "9 is in no list";
  EXPECT_EQ(other[0], 1);
  EXPECT_EQ(other[1], 2);
  EXPECT_EQ(other[2], 3);
}

TEST_F(OpticalPickersTest, TheCableBoxStartsFromTheLastUsedValuesAndKeepsTheTypedOnes) {
  CableOpticalData data = Cable(1, 2, 3, 0, 0);
  std::string distance, character;
  int listed = 0;
  EXPECT_EQ(PickCable(data, IDCANCEL, {RunCode([&](HWND d) {
                                        distance = Text(d, 32111);
                                        character = Text(d, 32113);
                                        listed = static_cast<int>(SendDlgItemMessageA(d, 32111, CB_GETCOUNT, 0, 0));
                                      })}),
            0);
  EXPECT_EQ(distance, "80.0");
  EXPECT_EQ(character, "2.5");
  EXPECT_EQ(listed, 7) << "the default distances without a history";
  std::vector<std::pair<int, int>> tips;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow"))
    tips.emplace_back(static_cast<int>(c.numbers[2]), static_cast<int>(c.numbers[3]));
  EXPECT_EQ(tips, (std::vector<std::pair<int, int>>{{32310, 15001}, {32210, 15002}, {32312, 15001}, {32212, 15002}}));
  EXPECT_EQ(Value(data, 14), 0.0) << "Cancel changes nothing";

  EXPECT_EQ(PickCable(data, IDOK, {TypeText(32111, "120"), TypeText(32113, "3")}), 1);
  EXPECT_EQ(Number(data, 0), 1);
  EXPECT_EQ(Number(data, 4), 3);
  EXPECT_EQ(Value(data, 14), 120.0);
  EXPECT_EQ(Value(data, 22), 3.0);
  EXPECT_EQ(static_cast<unsigned char>(data.bytes[6]), 0x5a) << "the other bytes are carried";

  CableOpticalData next = Cable(1, 2, 3, 0, 0);
  PickCable(next, IDCANCEL, {RunCode([&](HWND d) { distance = Text(d, 32111); })});
  EXPECT_EQ(distance, "120.0") << "the last used value";
}

TEST_F(OpticalPickersTest, TheCableBoxsStepButtonsStopAtTheirLeastValue) {
  CableOpticalData data = Cable(1, 2, 3, 1.5, 0.1);
  std::string distance, character;
  EXPECT_EQ(PickCable(data, IDOK, {ClickOn(32311), ClickOn(32311), ClickOn(32313), ClickOn(32213), ClickOn(32213),
                                   RunCode([&](HWND d) {
                                     distance = Text(d, 32111);
                                     character = Text(d, 32113);
                                   })}),
            1);
  EXPECT_EQ(distance, "0.5") << "one step down from 1.5, the second refused";
  EXPECT_EQ(character, "0.3");
  EXPECT_DOUBLE_EQ(Value(data, 14), 0.5);
  EXPECT_DOUBLE_EQ(Value(data, 22), 0.3);
}

TEST_F(OpticalPickersTest, TheCableBoxsNoneClearsTheFibreAndBothValues) {
  CableOpticalData data = Cable(1, 2, 3, 400, 8);
  EXPECT_EQ(PickCable(data, 0, {ClickOn(1615)}), 1);
  EXPECT_EQ(Number(data, 0), 0);
  EXPECT_EQ(Number(data, 2), 0);
  EXPECT_EQ(Number(data, 4), 0);
  EXPECT_EQ(Value(data, 14), 0.0);
  EXPECT_EQ(Value(data, 22), 0.0);
  EXPECT_EQ(static_cast<unsigned char>(data.bytes[10]), 0x5a);
  // Unchanged data: OK reports no change.
  CableOpticalData same = Cable(1, 2, 3, 400, 8);
  EXPECT_EQ(PickCable(same, IDOK), 0);
}

}  // namespace
}  // namespace datoratest
