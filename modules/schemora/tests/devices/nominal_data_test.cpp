// The nominal data of a device chosen through the selection library's picker (its stand-in
// answers from "PickoraAnswer.ini" and notes the nominal it was opened on).
#include <string.h>

#include <fstream>
#include <sstream>

#include <standin/ui_script.h>
#include <testsupport/scratch.h>

#include "common/devices/device_model.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/nominal_data.h"
#include "device_store_fixture.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// The picker's test double is installed where the picker library is expected, and a device 5 is
// stored to work on. A test writes the answer file first, then opens the picker, and afterwards
// reads from the same file which nominal it was opened on.
class NominalPicker : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    system.confirm_questions = 0;
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    StoreDevice(5, "K", "K1", 1);
  }
  // The file is written anew each time, so a start number noted by an earlier pick is gone too.
  void Answer(int chosen, int nominal, const char* text) {
    root->WriteFile("PickoraAnswer.ini", "[KeszulekAdatKivalaszt]\nChosen=" + std::to_string(chosen) +
                                             "\nNominal=" + std::to_string(nominal) + "\nText=" + text + "\n");
  }
  // The default of -50 stands for "nothing noted", which tells a picker that never ran from one
  // opened on a real number.
  int Started() { return static_cast<int>(GetPrivateProfileIntA("KeszulekAdatKivalaszt", "Started", -50, "C:\\PickoraAnswer.ini")); }
};

TEST_F(NominalPicker, ATypelessDeviceHasNone) {
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  common::CurrentDevice().typeReference = -1;
  Answer(1, 2, "x");
  // Earlier calls are dropped so that the count of one below belongs to this selection alone.
  hubrix_double::Reset();
  EXPECT_EQ(SelectDeviceNominalData(nullptr), 0);
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 126);
  EXPECT_EQ(Started(), -50) << "the picker was not called";
}

TEST_F(NominalPicker, AChoiceGoesToTheRecordAndTheSecondStartsAtTheFirst) {
  // The answer file holds a backslash and a t, which reach the record as a real tab. The dialog's
  // field shows just the part behind it, 16A.
  Answer(1, 2, "24V\\t16A");
  std::string shown;
  int startedSecond = 0;
  // The steps run in order while the dialog is open. The first pick returns nominal 2, and the
  // second must be opened on that 2 before OK has stored anything.
  AnswerNextDialog("KeszulekModositBox", IDOK,
                   {ClickOn(10214), RunCode([&](HWND d) {
                      char text[32] = {};
                      GetDlgItemTextA(d, 10502, text, sizeof text);
                      shown = text;
                    }),
                    ClickOn(10214), RunCode([&](HWND) { startedSecond = Started(); })});
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  EXPECT_EQ(shown, "16A");
  EXPECT_EQ(startedSecond, 2) << "the second choice opens on the first";
  // The record is read again from the store, so the checks see what OK wrote and not what the
  // dialog left in memory.
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_STREQ(common::CurrentDevice().nominalText, "24V\t16A");
  EXPECT_EQ(common::CurrentDevice().nominalReference, 2);
}

TEST_F(NominalPicker, ACancelledPickerChangesNothing) {
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  strcpy(common::CurrentDevice().nominalText, "230V");
  DeviceDialog().nominalNumber = 4;
  // Chosen is 0, yet the answer still carries a nominal and a text; neither may be taken over.
  Answer(0, 9, "400V");
  EXPECT_EQ(SelectDeviceNominalData(nullptr), 0);
  EXPECT_STREQ(common::CurrentDevice().nominalText, "230V");
  EXPECT_EQ(DeviceDialog().nominalNumber, 4);
  EXPECT_EQ(Started(), 4) << "opened on the working number";
}

}  // namespace
}  // namespace schemoratest
