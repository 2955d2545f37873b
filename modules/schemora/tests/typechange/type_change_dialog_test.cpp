// The project-wide type change dialog: the target offered without a remembered pair and for a
// remembered target whose database is gone, the selection library called with the mode and the
// request record, the settings written only when they changed, and the list kept only on OK.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <commctrl.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/project/project_store.h"
#include "devices/device_store_fixture.h"
#include "typechange/type_change_data.h"
#include "typechange/type_change_dialog.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Reads in binary mode so the library's bytes arrive unchanged; a file that cannot be opened
// yields an empty string.
std::string TypeChangeDialogBuiltFile(const std::string& path) {
  std::ifstream in(testsupport::InstallationDir() + "/" + path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// What the dialog showed just before it was closed. okEnabled starts as true, so a test expecting
// a disabled OK fails if the dialog was never read.
struct Shown {
  std::string type, nominal;
  bool okEnabled = true;
};

// Runs the real dialog function with scripted input against one stored device; the type picker
// library is replaced by a double that leaves its call data in an ini file.
class TypeChangeDialogTest : public DeviceStoreFixture {
 protected:
  // The picker double must lie under the library's name before a dialog opens. Device 1 is read
  // into the shared current record, given type 5 and nominal 1, and written back; the remembered
  // pair in a later test relies on these two numbers.
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ClearTypeChangeSession();
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", TypeChangeDialogBuiltFile("../lib/libPickoraDouble.so"));
    StoreDevice(1, "T", "T1", 2);
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
    common::CurrentDevice().typeReference = 5;
    common::CurrentDevice().nominalReference = 1;
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  }
  // The type change session is cleared here as well as in SetUp, so a list left by one test does
  // not reach the next.
  void TearDown() override {
    ClearTypeChangeSession();
    DeviceStoreFixture::TearDown();
  }
  // Opens the dialog for device 1, plays the actions, reads what it shows and presses `button`.
  int Open(Shown* shown, std::vector<standin::ui::ControlAction> actions, int button = IDCANCEL) {
    // Appended last, so it sees the controls after the caller's actions and before the button is
    // pressed.
    actions.push_back(standin::ui::RunCode([shown](HWND d) {
      char text[64] = {};
      GetDlgItemTextA(d, 32111, text, sizeof text);
      shown->type = text;
      GetDlgItemTextA(d, 32101, text, sizeof text);
      shown->nominal = text;
      shown->okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK));
    }));
    // The script has to be in place before the dialog function is called, because that call
    // returns only after the dialog has closed.
    standin::ui::AnswerNextDialog("AllDeviceTypeModificBox", button, actions);
    return AllDeviceTypeModificDlg(MainWindow(), kScopeAll, 1, -1);
  }
  // The buffer must hold the whole request record, which is 2508 hex digits plus the null. A
  // missing key reads as an empty string.
  std::string Answer(const char* key) {
    char text[4096] = {};
    GetPrivateProfileStringA("SetDeviceType", key, "", text, sizeof text, "C:\\PickoraAnswer.ini");
    return text;
  }
  // The empty default is what lets a test tell that a setting was not written.
  std::string Setting(const char* key) {
    char text[16] = {};
    GetPrivateProfileStringA("AllDeviceType", key, "", text, sizeof text, common::UserIniPath());
    return text;
  }
};

TEST_F(TypeChangeDialogTest, WithoutARememberedTargetNoTypeIsOfferedAndOkStaysDisabled) {
  Shown shown;
  EXPECT_EQ(Open(&shown, {}), IDCANCEL);
  EXPECT_EQ(shown.type, "Nincs tipusa");
  EXPECT_EQ(shown.nominal, "Nincs...  ");
  EXPECT_FALSE(shown.okEnabled);
  EXPECT_FALSE(TypeChangeListKept());
  EXPECT_TRUE(TypeChange().list.empty());
}

TEST_F(TypeChangeDialogTest, ARememberedTargetWhoseDatabaseIsGoneOpensAsWithoutOne) {
  // The row's source ids 5 and 1 are those SetUp gave device 1, so the pair applies to it. The
  // target maker is the part that cannot be found, and the dialog then shows no type and keeps OK
  // disabled.
  root->WriteFile("Projects/Proj.All/DeviceTypeChange.Csv",
                  "FromManufacturer;FromType;FromNominal1;FromNominal2;FromNominal3;FromTypeId;FromNominalId;"
                  "ToManufacturer;ToType;ToNominal1;ToNominal2;ToNominal3;ToTypeId;ToNominalId\r\n"
                  ";S;;;;5;1;Gone maker;T6;;;;6;1\r\n");
  Shown shown;
  EXPECT_EQ(Open(&shown, {}), IDCANCEL);
  EXPECT_EQ(shown.type, "Nincs tipusa");
  EXPECT_FALSE(shown.okEnabled);
}

// An empty owner-drawn list draws no row, so the opening itself must collect the list: without
// any click the device is listed and matched.
TEST_F(TypeChangeDialogTest, TheListIsCollectedAtOpeningWithoutAnyClick) {
  // Rows and entries are read while the dialog is open, because the list is empty again after a
  // cancel.
  Shown shown;
  int rows = -1;
  size_t listed = 0;
  Open(&shown, {standin::ui::RunCode([&](HWND d) {
         rows = static_cast<int>(SendMessageA(GetDlgItem(d, 1651), LVM_GETITEMCOUNT, 0, 0));
         listed = TypeChange().list.size();
       })});
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(listed, 1u);
}

TEST_F(TypeChangeDialogTest, TheTypePickerGetsTheModeAndTheRequestRecord) {
  Shown shown;
  Open(&shown, {standin::ui::ClickOn(1722)});
  EXPECT_EQ(Answer("Mode"), "32");
  const std::string request = Answer("Request");
  // Each byte of the record is written as two hex digits, so 1254 bytes give 2508 characters and a
  // digit position is twice the byte offset.
  ASSERT_EQ(request.size(), 2u * 1254);
  EXPECT_EQ(request.substr(0, 8), "01000000");      // SymbolSequence
  // Digit 12 is byte 6. Numbers are stored low byte first, so 0200 reads as 2.
  EXPECT_EQ(request.substr(12, 4), "0200");         // two source symbol parts
  EXPECT_EQ(request.substr(28, 8), "03000400");     // their symbols 3 and 4
  EXPECT_EQ(request.substr(2012, 4), "0101");       // both parts placed on a marked device

  // With ProjectSelect the library is asked in mode 34, and the setting is written at closing.
  Open(&shown, {standin::ui::ClickOn(32112), standin::ui::ClickOn(1722)});
  // ProjectSelect adds 2 to the mode, 32 + 2 = 34; the answer now comes from the second opening.
  EXPECT_EQ(Answer("Mode"), "34");
  EXPECT_EQ(Setting("ProjectSelect"), "1");
  EXPECT_EQ(Setting("PartNumber"), "");  // unchanged: not written
}

TEST_F(TypeChangeDialogTest, ButtonOneSixTwoFiveOpensThePartMappingEditorOfTheCurrentRow) {
  Shown shown;
  int parts = -1;
  // Drops events of earlier dialogs, since the editor's openings are counted at the end and must
  // come to exactly 1.
  standin::ui::ClearEvents();
  // The editor's answer is registered from inside the running outer dialog, just before the click
  // on 1625 that opens the editor. The part count is read there, while the editor's list still
  // exists.
  const auto answerEditor = standin::ui::RunCode([&](HWND) {
    standin::ui::AnswerNextDialog("MultiDeviceTypeChangeBox", IDCANCEL, {standin::ui::RunCode([&](HWND d) {
                                    parts = static_cast<int>(SendMessageA(GetDlgItem(d, 1663), LVM_GETITEMCOUNT, 0, 0));
                                  })});
  });
  // The scope button collects the list (as its first drawing would), then the row is picked.
  Open(&shown, {standin::ui::ClickOn(32121), standin::ui::PickRow(1651, 0), answerEditor, standin::ui::ClickOn(1625)});
  EXPECT_EQ(parts, 2) << "the device's two parts";
  int opened = 0;
  // The comparison adds 1 for a matching event and 0 for others.
  for (const standin::ui::Event& e : standin::ui::Events()) opened += e.name == "MultiDeviceTypeChangeBox";
  EXPECT_EQ(opened, 1);
}

TEST_F(TypeChangeDialogTest, TheListIsCollectedUnderTheAnimationAndTheColumnsComeBackFromTheSystemMenu) {
  Shown shown;
  // The name goes into the shared store for the dialog to show, and is zeroed after closing so it
  // does not stay behind.
  strcpy(common::Stores().fieldHeader.name, "Field A");
  standin::ClearCallLog();
  hubrix_double::Reset();
  std::string field;
  int narrowed = 0, restored = 0;
  // Both start as true, so the checks for hidden controls fail if the script never ran.
  bool placeShown = true, animationShown = true;
  Open(&shown, {standin::ui::ClickOn(32121), standin::ui::RunCode([&](HWND d) {
                  char text[128] = {};
                  GetDlgItemTextA(d, 32221, text, sizeof text);
                  field = text;
                  placeShown = IsWindowVisible(GetDlgItem(d, 1842)) != FALSE;
                  animationShown = IsWindowVisible(GetDlgItem(d, 201)) != FALSE;
                  HWND list = GetDlgItem(d, 1651);
                  // Column 5 is squeezed to 20 and read back first, which proves that the later
                  // 169 comes from system command 1006 and not from a width that never changed.
                  SendMessageA(list, LVM_SETCOLUMNWIDTH, 5, 20);
                  narrowed = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 5, 0));
                  SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
                  restored = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 5, 0));
                })});
  memset(common::Stores().fieldHeader.name, 0, sizeof common::Stores().fieldHeader.name);
  const std::vector<std::string> log = standin::CallLog();
  // Checks that each animation call was logged, not in which order.
  for (const char* call : {"ACM_OPEN #1001", "ACM_PLAY #1001 0..-1 x-1", "ACM_STOP #1001"})
    EXPECT_NE(std::find(log.begin(), log.end(), call), log.end()) << call;
  EXPECT_FALSE(placeShown);
  EXPECT_FALSE(animationShown);
  EXPECT_NE(field.find("Field A"), std::string::npos) << field;
  EXPECT_EQ(narrowed, 20);
  EXPECT_EQ(restored, 169);
  std::vector<int> tips;
  // The size is tested before numbers[3] is read. Calls for control 1673 are kept, and their text
  // ids must be exactly 4103 and then 4108.
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow"))
    if (c.numbers.size() >= 4 && c.numbers[3] == 1673) tips.push_back(static_cast<int>(c.numbers[2]));
  EXPECT_EQ(tips, (std::vector<int>{4103, 4108}));
}

}  // namespace
}  // namespace schemoratest
