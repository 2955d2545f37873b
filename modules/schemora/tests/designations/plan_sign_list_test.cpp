// The designation list: codes sorted and reordered, a code renamed with its designations, every
// list rebuilt from the device records, and the dialog's choice of another code.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "../devices/device_store_fixture.h"
#include <records/ond.h>
#include <records/system_state_block.h>

#include "libs/devicedialogs/plan_sign_list.h"
#include "libs/devicedialogs/designation_groups.h"
#include "frame/circuit_state.h"
#include "libs/devicedialogs/device_work_state.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using standin::ui::PickRow;
using standin::ui::TypeText;

class PlanSignListTest : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    schemora::PlanSignList() = schemora::PlanSignListState();
    hubrix_double::Reset();
  }
  void TearDown() override {
    hubrix_double::Reset();
    schemora::PlanSignList() = schemora::PlanSignListState();
    DeviceStoreFixture::TearDown();
  }
  // Only the record: a device of the code with its designation, filed in its list.
  void Record(int device, const char* code, const char* designation, bool file = true) {
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.designation, sizeof w.designation, "%s", designation);
    snprintf(w.designationCode, sizeof w.designationCode, "%s", code);
    w.placeNumber = 1;
    if (file) {
      ASSERT_GE(WriteDeviceWorkRecord(Unit(), device, 1, 0, 0), 0) << device;
      FileDevice(device, code, designation, 1, 0);
    } else {
      // Many records at once: written without a flush each.
      memcpy(w.version, "V10.0", 6);
      ASSERT_GE(common::WriteDeviceSegment(Unit(), device, 1, &w, sizeof w), 0) << device;
    }
  }
  // The code made current with its list read, as the dialog has it.
  void Current(const char* code) {
    ReadGroupIndexTable(Unit());
    schemora::DeviceDialogState& d = schemora::DeviceDialog();
    snprintf(d.designationCode, sizeof d.designationCode, "%s", code);
    int index = -1;
    d.codeElement = schemora::FindPlanSignCode(code, &index);
    d.codeIndex = d.codeElement > 0 ? index : -1;
    ReadDeviceGroupItems(Unit(), d.codeElement);
  }
  std::vector<std::string> Codes() {
    std::vector<std::string> out;
    for (int i = 0; i < common::Devices().codeCount; ++i) out.push_back(common::Devices().codes[i].code);
    return out;
  }
  std::vector<std::string> StoredDesignations(const char* code) {
    std::vector<std::string> out;
    ReadGroupIndexTable(Unit());
    int index = -1;
    const int element = schemora::FindPlanSignCode(code, &index);
    if (element < 1 || ReadDeviceGroupItems(Unit(), element) < 0) return out;
    for (int i = 0; i < common::Devices().groupCount; ++i) out.push_back(common::Devices().group[i].designation);
    return out;
  }
  std::string RecordOf(int device) {
    ReadDeviceWorkRecord(Unit(), device, 0, 0);
    return std::string(common::CurrentDevice().designation) + "/" + common::CurrentDevice().designationCode;
  }
};

TEST_F(PlanSignListTest, RenamingACodeRewritesTheSharedLeadingPartOfEveryDesignation) {
  const struct {
    const char* from;
    const char* to;
    std::vector<std::pair<const char*, const char*>> designations;  // before, after
  } cases[] = {
      {"K", "Q", {{"K12", "Q12"}, {"X5", "QX5"}}},
      {"KM", "K", {{"KM3", "K3"}, {"K7", "K7"}}},
      {"ABC", "Z", {{"ABC123456789012", "Z123456789012"}}},
      {"W", "XYZ", {{"W12345678901234", "XYZ1234567890123"}}},  // cut to 16 characters
  };
  int device = 1;
  for (const auto& c : cases) {
    std::vector<int> devices;
    for (const auto& [before, after] : c.designations) {
      Record(device, c.from, before);
      devices.push_back(device++);
    }
    Current(c.from);
    standin::ui::AnswerNextDialog("TervModositBox", IDOK, {TypeText(1511, c.to)});
    EXPECT_EQ(schemora::ShowTervModositBox(nullptr, 250), 1);
    std::vector<std::string> expected;
    for (size_t i = 0; i < devices.size(); ++i) {
      EXPECT_EQ(RecordOf(devices[i]), std::string(c.designations[i].second) + "/" + c.to);
      expected.push_back(c.designations[i].second);
    }
    EXPECT_EQ(StoredDesignations(c.to), expected);
    int index = -1;
    EXPECT_EQ(schemora::FindPlanSignCode(c.from, &index), 0) << c.from;
  }
}

TEST_F(PlanSignListTest, ARenameToAUsedUnchangedOrEmptyCodeChangesNothing) {
  Record(1, "K", "K1");
  Record(2, "M", "M1");
  const struct {
    const char* typed;
    std::vector<int> boxAnswers;  // message 446 answered in turn
    int beeps;
    int shownBoxes;
  } cases[] = {
      {"M", {2}, 0, 1},  // 446, Cancel closes
      {"K", {}, 0, 0},   // unchanged: closes without storing
      {"", {}, 1, 0},    // empty: a beep, the dialog stays
  };
  for (const auto& c : cases) {
    Current("K");
    hubrix_double::Reset();
    for (int a : c.boxAnswers) hubrix_double::SetResult("StrovanBoxQuestion", a);
    const int beeps = Beeps();
    // An empty code leaves the dialog open; its Cancel comes after.
    std::vector<standin::ui::ControlAction> actions = {TypeText(1511, c.typed), standin::ui::ClickOn(IDOK)};
    if (c.beeps) actions.push_back(standin::ui::ClickOn(IDCANCEL));
    standin::ui::AnswerNextDialog("TervModositBox", 0, actions);
    EXPECT_EQ(schemora::ShowTervModositBox(nullptr, 250), 0) << c.typed;
    EXPECT_EQ(Beeps() - beeps, c.beeps) << c.typed;
    const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(asked.size(), static_cast<size_t>(c.shownBoxes)) << c.typed;
    if (c.shownBoxes) {
      EXPECT_EQ(asked[0].numbers[2], 446);
    }
    EXPECT_EQ(RecordOf(1), "K1/K");
    EXPECT_EQ(StoredDesignations("K"), std::vector<std::string>({"K1"}));
  }
}

TEST_F(PlanSignListTest, CodesSortWithDigitRunsAsNumbersAndTheCurrentCodeStaysCurrent) {
  Record(1, "10A", "10A1");
  Record(2, "K", "K1");
  Record(3, "9A", "9A1");
  Current("K");
  schemora::SortPlanSignCodes(nullptr, 1);
  EXPECT_EQ(Codes(), std::vector<std::string>({"9A", "10A", "K"}));
  EXPECT_EQ(schemora::DeviceDialog().codeIndex, 2);
  EXPECT_EQ(schemora::PlanSignList().tableChanged, 1);
  // Sorted already: nothing changes.
  schemora::PlanSignList().tableChanged = 0;
  schemora::SortPlanSignCodes(nullptr, 1);
  EXPECT_EQ(schemora::PlanSignList().tableChanged, 0);
}

TEST_F(PlanSignListTest, DevicesSortByDesignationAndTheFirstBecomesCurrent) {
  Record(1, "K", "K10");
  Record(2, "K", "K9");
  Record(3, "K", "K1");
  Current("K");
  schemora::DeviceDialog().slot = 2;
  schemora::SortDeviceItemsByName(nullptr, 0);
  std::vector<int> order;
  for (int i = 0; i < common::Devices().groupCount; ++i) order.push_back(common::Devices().group[i].device);
  EXPECT_EQ(order, std::vector<int>({3, 2, 1}));
  EXPECT_EQ(schemora::DeviceDialog().slot, 0);
  EXPECT_EQ(schemora::PlanSignList().listChanged, 1);
}

TEST_F(PlanSignListTest, CancelInTheCodeOrderDialogPutsTheOrderBack) {
  Record(1, "A", "A1");
  Record(2, "B", "B1");
  Record(3, "C", "C1");
  for (INT_PTR button : {IDCANCEL, IDOK}) {
    Current("A");
    standin::ui::AnswerNextDialog("TervListaRendezBox", button, {PickRow(10402, 2)});
    schemora::ShowTervListaRendezBox(nullptr);
    if (button == IDCANCEL) {
      EXPECT_EQ(Codes(), std::vector<std::string>({"A", "B", "C"}));
      EXPECT_EQ(schemora::DeviceDialog().codeIndex, 0);
    } else {
      EXPECT_EQ(Codes(), std::vector<std::string>({"B", "C", "A"}));
      EXPECT_EQ(schemora::DeviceDialog().codeIndex, 2);
      EXPECT_EQ(schemora::PlanSignList().tableChanged, 1);
    }
  }
}

TEST_F(PlanSignListTest, ARebuildFillsTheListsFromTheRecordsWithAnOverflowCode) {
  // A field with room for every device number the module gives.
  ASSERT_EQ(SetDataNewHiearc(Unit(), DEVICE_LEVEL, 4096), 0);
  for (int i = 1; i <= 257; ++i) Record(i, "K", ("K" + std::to_string(i)).c_str(), false);
  Record(300, "M", "M1", false);
  Record(4091, "M", "M2", false);  // above the numbers the module gives: in no list
  // A stale list that the rebuild drops.
  FileDevice(999, "X", "X1", 1, 0);
  ReadGroupIndexTable(Unit());
  schemora::RebuildPlanSignLists(nullptr);
  ReadGroupIndexTable(Unit());
  EXPECT_EQ(Codes(), std::vector<std::string>({"K", "K?", "M"}));
  EXPECT_EQ(StoredDesignations("K").size(), 256u);
  EXPECT_EQ(StoredDesignations("K?"), std::vector<std::string>({"K257"}));
  EXPECT_EQ(StoredDesignations("M"), std::vector<std::string>({"M1"}));
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers[2], 101);
  EXPECT_EQ(asked[0].texts[0], "K -[ K257 ] -> (-K?1) - ");
  EXPECT_EQ(RecordOf(257), "K257/K") << "the record keeps its code";
  EXPECT_STREQ(schemora::DeviceDialog().designationCode, "K");
}

TEST_F(PlanSignListTest, ChoosingAnotherCodeAfterAReorderAsksAndCancelKeepsTheOldCode) {
  Record(1, "K", "K2");
  Record(2, "K", "K1");
  Record(3, "M", "M1");
  schemora::TheOnd()->system_state->system_messages = 1;
  for (int answer : {IDCANCEL, IDNO, IDYES}) {
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", answer);
    schemora::PlanSignList().remembered[0] = 'K';
    schemora::PlanSignList().remembered[1] = 0;
    std::string code;
    standin::ui::AnswerNextDialog("TervListaModBox", IDOK,
                                  {standin::ui::ClickOn(23003), PickRow(10402, 1),
                                   standin::ui::RunCode([&](HWND) { code = schemora::DeviceDialog().designationCode; })});
    EXPECT_EQ(schemora::ShowTervListaModBox(), 1);
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
    EXPECT_EQ(code, answer == IDCANCEL ? "K" : "M") << answer;
    // Yes stored the sorted list; No dropped it; Cancel keeps it for the OK.
    const std::vector<std::string> stored = StoredDesignations("K");
    EXPECT_EQ(stored[0], answer == IDNO ? "K2" : "K1") << answer;
    // Put the old order back for the next answer.
    Current("K");
    std::swap(common::Devices().group[0], common::Devices().group[1]);
    if (answer != IDNO) WriteDeviceGroupItems(Unit(), schemora::DeviceDialog().codeElement);
  }
}

// A row of list 10408 dragged onto another: the drag notification, a mouse move over the target
// row and the button's release, as the list control sends them to its dialog.
void DragDeviceRow(HWND dialog, int from, int to) {
  HWND list = GetDlgItem(dialog, 10408);
  ASSERT_NE(list, nullptr);
  NMLISTVIEW begin{};
  begin.hdr.hwndFrom = list;
  begin.hdr.idFrom = 10408;
  begin.hdr.code = LVN_BEGINDRAG;
  begin.iItem = from;
  SendMessageA(dialog, WM_NOTIFY, 10408, reinterpret_cast<LPARAM>(&begin));
  RECT row{};
  ASSERT_TRUE(ListView_GetItemRect(list, to, &row, LVIR_BOUNDS)) << to;
  POINT p = {row.left + 10, (row.top + row.bottom) / 2};
  MapWindowPoints(list, dialog, &p, 1);
  SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

// Dragging in the designation list: the current device (the row picked first) moves to the row it
// is dropped on, and OK stores the new order; no drag while editing is not allowed, and a drop on
// the current device's own row changes nothing.
TEST_F(PlanSignListTest, ADeviceDroppedOnARowOfTheListMovesThereAndOkStoresTheOrder) {
  const struct {
    int editing;
    int picked, dropped;
    std::vector<std::string> stored;
  } cases[] = {
      {1, 0, 2, {"K2", "K3", "K1"}},
      {1, 2, 0, {"K3", "K1", "K2"}},
      {1, 1, 1, {"K1", "K2", "K3"}},
      {0, 0, 2, {"K1", "K2", "K3"}},
  };
  Record(1, "K", "K1");
  Record(2, "K", "K2");
  Record(3, "K", "K3");
  for (const auto& c : cases) {
    Current("K");
    for (int i = 0; i < 3; ++i) snprintf(common::Devices().group[i].designation, 17, "K%i", i + 1);
    for (int i = 0; i < 3; ++i) common::Devices().group[i].device = static_cast<int16_t>(i + 1);
    WriteDeviceGroupItems(Unit(), schemora::DeviceDialog().codeElement);
    schemora::TheOnd()->edit_permission = c.editing;
    schemora::PlanSignList().remembered[0] = 'K';
    schemora::PlanSignList().remembered[1] = 0;
    standin::ui::AnswerNextDialog("TervListaModBox", IDOK,
                                  {PickRow(10408, c.picked),
                                   standin::ui::RunCode([&](HWND dialog) { DragDeviceRow(dialog, c.picked, c.dropped); })});
    EXPECT_EQ(schemora::ShowTervListaModBox(), 1);
    EXPECT_EQ(StoredDesignations("K"), c.stored) << c.editing << " " << c.picked << "->" << c.dropped;
  }
}

// Dragging in the device order dialog moves the current device too; OK keeps the move for the
// list, Cancel puts the order and the current device back.
TEST_F(PlanSignListTest, ADropInTheOrderDialogMovesTheCurrentDeviceAndCancelPutsItBack) {
  Record(1, "K", "K1");
  Record(2, "K", "K2");
  Record(3, "K", "K3");
  schemora::TheOnd()->edit_permission = 1;
  for (INT_PTR button : {IDOK, IDCANCEL}) {
    Current("K");
    schemora::PlanSignList().listChanged = 0;
    schemora::DeviceDialog().slot = 0;
    standin::ui::AnswerNextDialog("SorszamListaRendezBox", button,
                                  {standin::ui::RunCode([](HWND dialog) { DragDeviceRow(dialog, 0, 2); })});
    schemora::ShowSorszamListaRendezBox(nullptr);
    std::vector<std::string> order;
    for (int i = 0; i < common::Devices().groupCount; ++i) order.push_back(common::Devices().group[i].designation);
    if (button == IDOK) {
      EXPECT_EQ(order, std::vector<std::string>({"K2", "K3", "K1"}));
      EXPECT_EQ(schemora::DeviceDialog().slot, 2);
      EXPECT_EQ(schemora::PlanSignList().listChanged, 1);
    } else {
      EXPECT_EQ(order, std::vector<std::string>({"K1", "K2", "K3"}));
      EXPECT_EQ(schemora::DeviceDialog().slot, 0);
      EXPECT_EQ(schemora::PlanSignList().listChanged, 0);
    }
  }
}

}  // namespace
}  // namespace schemoratest
