// The device editor's qualification button: outside the certified scope it opens the list of the
// store's device types, built behind its progress dialog from the editor's tree, and the caches
// are emptied when the command ends.
#include <gtest/gtest.h>

#include <commctrl.h>
#include <standin/ui_script.h>

#include "../devices/devices_fixture.h"
#include "qualification/device_qualification.h"
#include "shell/master_stores.h"

namespace datoratest {
namespace {

// Prepares a circuit symbol store on disk and an open certified store, then clicks the
// qualification button in the device editor and inspects the list dialog from a scripted step
// while it is still open. The step copies what it sees into locals, because the candidates are
// empty again by the time the expectations run. One breaker type must come out as one row.
constexpr int kCertified = 20;

class DeviceQualificationEditorTest : public DevicesFixture {
 public:
  void SetUp() override {
    DevicesFixture::SetUp();
    const datora::StoreKind* circuit = datora::FindStoreKind(2);
    ASSERT_NE(circuit, nullptr);
    const short levels[] = {2, 2048, 1024, 0};
    ASSERT_GE(CreateMasterDataFile(4, kDataFolder, circuit->baseName, levels, circuit->signature), 0);
    // Only the file is wanted here: with unit 4 closed, the probe inside the dialog can succeed
    // only if the unit has been opened again since.
    DataBaseUnitClose(4);
    ASSERT_GE(DataBaseUnitNewOpen(kCertified, "C:\\ZarvoWin32\\Data\\Certified.Msf", levels), 0);
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", kCertified);
  }
  void TearDown() override {
    DataBaseUnitClose(kCertified);
    DevicesFixture::TearDown();
  }
};

TEST_F(DeviceQualificationEditorTest, TheButtonListsTheStoresTypesAndTheCommandEmptiesItsCaches) {
  MakeBreakerType();
  std::vector<std::string> types;
  int rows = -1;
  int circuitUnitOpen = 0;
  RunDevices({standin::ui::ClickOn(3205)}, [&] {
    standin::ui::AnswerNextDialog("DeviceToQulifiedBox", IDCANCEL, {standin::ui::RunCode([&](HWND dialog) {
      // The rows are built after the dialog opens, so messages are pumped until listBuilt is set;
      // after 500 rounds of 5 ms, about 2.5 s, the loop gives up rather than hanging.
      for (int i = 0; i < 500 && !datora::DeviceQualification().listBuilt; ++i) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
        }
        Sleep(5);
      }
      for (const datora::DeviceTypeCandidate& c : datora::DeviceQualification().candidates)
        types.push_back(c.mainGroupName + "/" + c.groupName + "/" + c.deviceNameText + "/" + c.typeName);
      rows = static_cast<int>(SendDlgItemMessageA(dialog, 1651, LVM_GETITEMCOUNT, 0, 0));
      int first = 0;
      // A result of 0 or more is taken as the sign that unit 4 is open.
      circuitUnitOpen = DataBaseFirstEmpty(4, 1, 1, &first) >= 0 ? 1 : 0;
    })});
    standin::ui::AnswerNextDialog("ThreadDeviceBox", 0);
  });
  EXPECT_EQ(types, (std::vector<std::string>{"Kapcsol\xf3k/Megszak\xedt\xf3k/Kismegszak\xedt\xf3/B16"}));
  EXPECT_EQ(rows, 1) << "a type without symbols is listed while the box switch is on";
  EXPECT_EQ(circuitUnitOpen, 1) << "the own circuit symbol store is open while the list is";
  EXPECT_TRUE(datora::DeviceQualification().candidates.empty()) << "the caches are emptied at the end";
}

}  // namespace
}  // namespace datoratest
