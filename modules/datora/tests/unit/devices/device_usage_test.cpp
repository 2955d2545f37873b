// The use of a device type or nominal datum in the fields of the open project: a project "Alpha1"
// with the project-wide field (slot 254) and field 3, their devices written with the plan device
// model's own writers; the rows of "IsUsedElemBox", the kept result, the before-delete rules.
#include <gtest/gtest.h>

#include <string.h>

#include <commctrl.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "devices/device_usage.h"
#include "devices/record_lists.h"
#include "devices_fixture.h"
#include "records/ond.h"

namespace datoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;

// One device as WriteField stores it. `type` and `nominal` are element numbers that become the
// main references of the record, and `text` holds the nominal values separated by tabs, as in
// "16A\t1P". An `extraType` of 0 means that no additional type is written.
struct PlacedDevice {
  const char* designation;
  int type, nominal;
  const char* text;
  int extraType = 0, extraNominal = 0;  // an additional type
};

// Tests write the stores first, then select a type with Choose, then call Run. The project store
// must list a slot and the slot must have its own field store for its devices to be found.
class DeviceUsageTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    strcpy(system.project_name, "Alpha1");
    CreateDirectoryA("C:\\Projects\\Alpha1.All", nullptr);
    datora::SetScope(datascope::kScopeProject, false);
    // The kept result outlives a single test. Several tests choose type 1, so without this reset
    // one of them could be answered with rows from the project of the test before it.
    datora::ResetDeviceUsageCache();
  }
  void TearDown() override {
    // The store state is shared by the whole process, and WriteField changes it, so it goes back
    // to its defaults before the base fixture takes down the rest.
    common::Stores() = common::ProjectStoreState();
    DevicesFixture::TearDown();
  }
  // The project store with the fields of the slots given (field_state 2).
  void WriteProject(const std::vector<int>& slots) {
    const short levels[] = {2, 2, 0};
    ASSERT_GE(DataBaseUnitNewOpen(5, "C:\\Projects\\Alpha1.All\\Alpha1.Let", levels), 0);
    DataBaseNameWrite(5, 0, 1, "ProjectData");
    static ProjectFieldDescriptions d;
    // The static record keeps the slots of an earlier call, so it is cleared to leave just the
    // given slots in use.
    memset(&d, 0, sizeof d);
    // Six bytes: the five characters and the terminating zero.
    memcpy(d.version, "V8.40", 6);
    for (int slot : slots) {
      d.field_state[slot] = 2;
      // Slots count from 0 and field numbers from 1, so slot 2 is named "F3" and slot 254 "F255".
      snprintf(d.names[slot], sizeof d.names[slot], "F%i", slot + 1);
      strcpy(d.descriptions[slot], "Desc");
    }
    DataBaseSetSegmens(5, 1, 1, 4);
    ASSERT_GE(DataBaseSegmensWrite(5, 1, 1, 4, &d, sizeof d), 0);
    DataBaseUnitClose(5);
  }
  // A field store of the slot holding the devices, one designation code group.
  void WriteField(int slot, const std::vector<PlacedDevice>& devices) {
    // The path functions below take no field argument, so the current field has to be set before
    // them. Slot 2 gives field 3 and the folder MEZO_3; slot 254 gives 255, which still fits the
    // byte.
    settings.current_field = static_cast<uint8_t>(slot + 1);
    char folder[MAX_PATH];
    GetFieldFolderPath(folder);
    CreateDirectoryA(folder, nullptr);
    char path[MAX_PATH];
    MakeFieldFilePath("Mezo", ".Dat", path);
    const int unit = common::Stores().fieldUnit;
    const short levels[] = {256, 255, 255, 4096, 513, 0};
    ASSERT_GE(DataBaseUnitNewOpen(unit, path, levels), 0);
    DataBaseNameWrite(unit, 0, 1, "FieldData for Brinvexo STROVAN V100L");
    common::Stores().fieldOpen = true;
    datora::Application()->field_store_writable = 1;
    common::DeviceModelState& m = common::Devices();
    m.codeCount = 1;
    m.codes[0].groupElement = 1;
    strcpy(m.codes[0].code, "K");
    WriteGroupIndexTable(unit);
    m.groupCount = static_cast<int>(devices.size());
    for (size_t i = 0; i < devices.size(); ++i) {
      memset(&m.group[i], 0, sizeof m.group[i]);
      // Device numbers count from 1 and must match the numbers under which the second loop writes
      // the work records.
      m.group[i].device = static_cast<int32_t>(i + 1);
    }
    WriteDeviceGroupItems(unit, 1);
    for (size_t i = 0; i < devices.size(); ++i) {
      ResetDeviceWorkRecords(1, 0, 0);
      DeviceWorkRecord& w = m.work;
      // The work record is shared by all devices of the loop. Cleared references keep the
      // additional type of one device, such as "-K2", from showing up in the next, "-K3".
      memset(w.subTypeReferences, 0, sizeof w.subTypeReferences);
      memset(w.subSecondReferences, 0, sizeof w.subSecondReferences);
      strcpy(w.designation, devices[i].designation);
      w.typeReference = static_cast<int16_t>(devices[i].type);
      w.nominalReference = static_cast<int16_t>(devices[i].nominal);
      strcpy(w.nominalText, devices[i].text);
      if (devices[i].extraType) {
        w.subTypeReferences[0] = static_cast<int16_t>(devices[i].extraType);
        w.subSecondReferences[0] = static_cast<int16_t>(devices[i].extraNominal);
        // The additional type has a fixed text of its own, which lets a test tell its row from one
        // showing the main text.
        strcpy(w.subNominalTexts[0], "10A");
      }
      WriteDeviceWorkRecord(unit, static_cast<int>(i + 1), 1, 0, 0);
    }
    DataBaseUnitClose(unit);
    common::Stores().fieldOpen = false;
    // Leaves field 1 current with its store closed, whichever slot was written last.
    settings.current_field = 1;
  }
  static void Choose(int type, int nominal) {
    datora::DeviceSelectionRecord& s = datora::DeviceTree().selection;
    s.deviceType = static_cast<int16_t>(type);
    s.nominal = static_cast<int16_t>(nominal);
    strcpy(s.typeName, "B16");
    strcpy(s.values[0], "16A");
    strcpy(s.values[1], "1P");
  }
  // The rows of the dialog as "field|designation|value1", and its OK state.
  struct Shown {
    std::vector<std::string> rows;
    bool okEnabled = false;
    bool okVisible = false;
  };
  // Queues the answer before the dialog is called, because the call returns only once the dialog
  // has been answered. The rows and the button state are read while the window still exists, then
  // `button` ends it.
  static Shown Run(int beforeDelete, int nominal, INT_PTR button, int* result) {
    Shown shown;
    AnswerNextDialog("IsUsedElemBox", button, {RunCode([&](HWND d) {
                       HWND list = GetDlgItem(d, 1703);
                       const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                       for (int r = 0; r < rows; ++r) {
                         std::string row;
                         for (int c : {0, 4, 5}) {
                           char text[64] = {0};
                           LVITEMA item = {};
                           item.iSubItem = c;
                           item.pszText = text;
                           item.cchTextMax = sizeof text;
                           SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
                           // Only column 0 goes without a separator, so an empty field column
                           // still leaves its "|" and the columns stay distinguishable.
                           row += (row.empty() && c == 0 ? "" : "|") + std::string(text);
                         }
                         shown.rows.push_back(row);
                       }
                       shown.okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0;
                       shown.okVisible = IsWindowVisible(GetDlgItem(d, IDOK)) != 0;
                     })});
    *result = datora::ShowDeviceUsageDlg(nullptr, beforeDelete, nominal);
    return shown;
  }
};

// "-K2" has main type 2 and uses type 1 only as its additional type, hence the asterisk and the
// text "10A" instead of "6A". "-K3" has type 2 alone and gives no row. "-Q1" counts although its
// datum is 11, since datum 10 does not matter outside nominal mode.
TEST_F(DeviceUsageTest, MainAndAdditionalTypesAreFoundTheCommonFieldFirst) {
  WriteProject({2, 254});
  WriteField(2, {{"-K1", 1, 10, "16A\t1P"}, {"-K2", 2, 20, "6A", 1, 11}, {"-K3", 2, 20, "6A"}});
  WriteField(254, {{"-Q1", 1, 11, "10A"}});
  Choose(1, 10);
  int result = -1;
  const Shown shown = Run(0, 0, IDCANCEL, &result);
  EXPECT_EQ(shown.rows, (std::vector<std::string>{"-|-Q1|10A", "3.|-K1|16A", "3.|-K2*|10A"}));
  EXPECT_FALSE(shown.okVisible) << "not a run before a delete";
  EXPECT_EQ(result, 0);

  // The same type again: the kept rows, no field store opened (the stores are gone).
  DeleteFileA("C:\\Projects\\Alpha1.All\\MEZO_3\\Mezo.Dat");
  DeleteFileA("C:\\Projects\\Alpha1.All\\MEZO255\\Mezo.Dat");
  EXPECT_EQ(Run(0, 0, IDCANCEL, &result).rows, shown.rows);
}

// Both fields use type 1, but "-K1" has datum 12, so only "-K5" with the chosen datum 10 is a use.
TEST_F(DeviceUsageTest, InNominalModeOnlyFieldsUsingTheDatumAreListed) {
  WriteProject({0, 2});
  WriteField(0, {{"-K1", 1, 12, "20A"}});
  WriteField(2, {{"-K5", 1, 10, "16A\t1P"}});
  Choose(1, 10);
  int result = -1;
  const Shown shown = Run(1, 1, IDCANCEL, &result);
  EXPECT_EQ(shown.rows, std::vector<std::string>{"3.|-K5|16A"});
  EXPECT_FALSE(shown.okEnabled) << "a use: only Cancel";
  EXPECT_EQ(result, 0);
}

TEST_F(DeviceUsageTest, BeforeADeleteAnUnusedTypeMayGoAndOutsideAProjectNothingIsShown) {
  WriteProject({0});
  WriteField(0, {{"-K1", 2, 20, "6A"}});
  Choose(1, 10);
  int result = -1;
  const Shown shown = Run(1, 0, IDOK, &result);
  EXPECT_TRUE(shown.rows.empty());
  EXPECT_TRUE(shown.okEnabled);
  EXPECT_EQ(result, 1);

  strcpy(system.project_name, ".");
  // The dialog run above left events behind; they are cleared so that the final check sees only
  // the two calls below.
  standin::ui::ClearEvents();
  EXPECT_EQ(datora::ShowDeviceUsageDlg(nullptr, 1, 0), 2);
  // The second case: the project name is valid again, so the scope alone is what keeps the dialog
  // away.
  datora::SetScope(datascope::kScopeWorkspace, false);
  strcpy(system.project_name, "Alpha1");
  EXPECT_EQ(datora::ShowDeviceUsageDlg(nullptr, 1, 0), 2);
  EXPECT_TRUE(standin::ui::Events().empty()) << "no dialog";
}

// Slot 0 is listed in the project but gets no store, and the device in field 3 has type 2. No use
// is found, yet OK stays disabled, unlike after a complete search without a use.
TEST_F(DeviceUsageTest, AFieldStoreThatDoesNotOpenEndsTheSearchWithOkDisabled) {
  WriteProject({0, 2});
  WriteField(2, {{"-K1", 2, 20, "6A"}});
  Choose(1, 10);
  int result = -1;
  const Shown shown = Run(1, 0, IDCANCEL, &result);
  EXPECT_FALSE(shown.okEnabled) << "field 1 has no store: the search did not reach its end";
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace datoratest
