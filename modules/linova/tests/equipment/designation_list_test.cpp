// The designation list of the single-line module (22029): the shared dialog over this module's
// device rows, and the code change that first opens the circuit symbol store "Radadevo.Msf" of the
// data folder as unit 12 and checks its signature; a refused or missing store changes nothing.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <records/ond.h>
#include <records/system_state_block.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/project_store.h"
#include "libs/singleline/equipment/designation_list.h"
#include "equipment/stored_devices.h"
#include "frame/frame_fixture.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/plan_sign_list.h"
#include "symbols/symbol_stores.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class SinglDesignationList : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    schemora::PlanSignList() = schemora::PlanSignListState();
    ASSERT_GT(StoreSingleLineDevice(12, 1, 10, 10, "F"), 0);
    ASSERT_GT(StoreSingleLineDevice(3, 1, 40, 10, "F"), 0);
    common::Devices() = common::DeviceModelState();
    schemora::ResetDeviceDialogState();
  }
  void TearDown() override {
    tabulon::testing::SetCallLogging(false);
    schemora::PlanSignList() = schemora::PlanSignListState();
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }
  static int Unit() { return common::Stores().fieldUnit; }
  static std::string SymbolStorePath() { return std::string(common::MasterDataFolder()) + "Radadevo.Msf"; }
  static void WriteCircuitSymbolStore(const char* signature) {
    WriteSymbolStore(linova::kCircuitSymbolStoreRunUnit, SymbolStorePath(), signature, {});
  }
  // The designations of the stored devices of a code, and of its list.
  static std::vector<std::string> Records(const char* code) {
    std::vector<std::string> out;
    for (int device = 1; device <= 20; ++device) {
      if (ReadDeviceWorkRecord(Unit(), device, 0, 0) < 0) continue;
      const DeviceWorkRecord& w = common::CurrentDevice();
      if (strncmp(w.designationCode, code, 4) == 0) out.push_back(w.designation);
    }
    return out;
  }
  static std::vector<std::string> List(const char* code) {
    std::vector<std::string> out;
    ReadGroupIndexTable(Unit());
    int index = -1;
    const int element = schemora::FindPlanSignCode(code, &index);
    if (element < 1 || ReadDeviceGroupItems(Unit(), element) < 0) return out;
    for (int i = 0; i < common::Devices().groupCount; ++i) out.push_back(common::Devices().group[i].designation);
    return out;
  }
  static int Messages(int id) {
    int n = 0;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers.size() > 2 && c.numbers[2] == id) ++n;
    return n;
  }
  // 22029 played: the rename button, the new code typed, then the list closed with `close`.
  static int RenameInTheList(const char* code, INT_PTR close, bool* cancelEnabled = nullptr) {
    standin::ui::AnswerNextDialog("TervListaModBox", close, {ClickOn(10404), RunCode([=](HWND d) {
                                                                if (cancelEnabled)
                                                                  *cancelEnabled = IsWindowEnabled(GetDlgItem(d, IDCANCEL)) != 0;
                                                              })});
    standin::ui::AnswerNextDialog("TervModositBox", IDOK, {TypeText(1511, code)});
    return linova::ShowSinglTervListaModBox();
  }
};

// The signature ladder: V8.4, V8.0 and V6.0 are the circuit symbol store's; V7.0 is refused with
// message 70 and nothing changes.
TEST_F(SinglDesignationList, TheCodeChangeTakesOnlyTheCircuitSymbolStoresSignatures) {
  struct Case {
    const char* signature;
    bool renamed;
  };
  const Case kCases[] = {
      {"LogikalSymbolData for Brinvexo STROVAN V8.4", true},
      {"LogikalSymbolData for Brinvexo STROVAN V8.0", true},
      {"LogikalSymbolData for Brinvexo STROVAN V6.0", true},
      {"LogikalSymbolData for Brinvexo STROVAN V7.0", false},
  };
  const char* code = "F";
  const char* next[] = {"Q", "R", "S", "T"};
  int step = 0;
  for (const Case& c : kCases) {
    WriteCircuitSymbolStore(c.signature);
    hubrix_double::Reset();
    EXPECT_EQ(RenameInTheList(next[step], IDOK), 1) << c.signature;
    EXPECT_EQ(Messages(linova::kForeignSymbolStoreMessage), c.renamed ? 0 : 1) << c.signature;
    const std::string to = c.renamed ? next[step] : code;
    EXPECT_EQ(Records(to.c_str()), (std::vector<std::string>{to + "12", to + "3"})) << c.signature;
    EXPECT_EQ(List(to.c_str()), (std::vector<std::string>{to + "12", to + "3"})) << c.signature;
    EXPECT_EQ(common::PartGraphicsSymbolUnit(), common::kCircuitSymbolUnit) << "the run's unit is given back";
    EXPECT_NE(DataBaseCheck(linova::kCircuitSymbolStoreRunUnit, 0, 1), 0) << "the store is closed again";
    if (c.renamed) code = next[step];
    ++step;
  }
}

TEST_F(SinglDesignationList, WithoutTheCircuitSymbolStoreNothingChangesAndNothingIsShown) {
  DeleteFileA(SymbolStorePath().c_str());
  hubrix_double::Reset();
  EXPECT_EQ(RenameInTheList("Q", IDOK), 1);
  EXPECT_EQ(Messages(linova::kForeignSymbolStoreMessage), 0);
  EXPECT_EQ(Records("F"), (std::vector<std::string>{"F12", "F3"}));
  EXPECT_TRUE(Records("Q").empty());
}

// The code change writes the records, the code's list and the code table in one step and disables
// Cancel: a Cancel of the list afterwards leaves all three under the new code.
TEST_F(SinglDesignationList, CancelAfterACodeChangeLeavesRecordsListAndTableUnderTheNewCode) {
  WriteCircuitSymbolStore("LogikalSymbolData for Brinvexo STROVAN V8.4");
  bool cancelEnabled = true;
  EXPECT_EQ(RenameInTheList("Q", IDCANCEL, &cancelEnabled), 0);
  EXPECT_FALSE(cancelEnabled);
  EXPECT_EQ(Records("Q"), (std::vector<std::string>{"Q12", "Q3"}));
  EXPECT_TRUE(Records("F").empty());
  EXPECT_EQ(List("Q"), (std::vector<std::string>{"Q12", "Q3"}));
  int index = -1;
  EXPECT_EQ(schemora::FindPlanSignCode("F", &index), 0) << "the table holds the new code only";
  EXPECT_GT(schemora::FindPlanSignCode("Q", &index), 0);
}

// The placed parts' graphics are stored again from unit 12 while a field is open.
TEST_F(SinglDesignationList, ThePlacedPartsGraphicsAreReadFromTheRunsUnitWithAFieldOpen) {
  WriteCircuitSymbolStore("LogikalSymbolData for Brinvexo STROVAN V8.4");
  struct Case {
    uint8_t field;
    bool stored;
  };
  const Case kCases[] = {{1, true}, {255, false}};
  const char* next[] = {"Q", "R"};
  int step = 0;
  for (const Case& c : kCases) {
    settings.current_field = c.field;
    // Device 1's first symbol part placed.
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
    common::CurrentDevice().symbolPartCount = 1;
    common::CurrentParts().parts[0].state = 1;
    common::CurrentParts().parts[0].symbolNumber = 5;
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 0), 0);
    tabulon::testing::ClearCallLog();
    tabulon::testing::SetCallLogging(true);
    EXPECT_EQ(RenameInTheList(next[step++], IDOK), 1);
    tabulon::testing::SetCallLogging(false);
    int fromRunUnit = 0;
    for (const tabulon::testing::CallRecord& r : tabulon::testing::CallLog())
      if (r.unit == linova::kCircuitSymbolStoreRunUnit && r.call.find("Read") != std::string::npos && r.level == 1)
        ++fromRunUnit;
    EXPECT_EQ(fromRunUnit > 0, c.stored) << "field " << int(c.field);
  }
}

// With the system messages off, choosing another code writes the current code's changed list
// without question 419.
TEST_F(SinglDesignationList, WithMessagesOffAnotherCodeWritesThePendingListWithoutAsking) {
  ASSERT_GT(StoreSingleLineDevice(1, 1, 70, 10, "M"), 0);
  common::Devices() = common::DeviceModelState();
  schemora::ResetDeviceDialogState();
  ASSERT_TRUE(common::Module().ond && common::Module().ond->system_state);
  common::Module().ond->system_state->system_messages = 0;
  hubrix_double::Reset();
  ASSERT_EQ(List("F"), (std::vector<std::string>{"F12", "F3"}));
  std::string current;
  standin::ui::AnswerNextDialog("TervListaModBox", IDCANCEL,
                                {ClickOn(23003), PickRow(10402, 1),
                                 RunCode([&](HWND) { current = schemora::DeviceDialog().designationCode; })});
  EXPECT_EQ(linova::ShowSinglTervListaModBox(), 0);
  EXPECT_EQ(current, "M");
  EXPECT_EQ(Messages(419), 0);
  EXPECT_EQ(List("F"), (std::vector<std::string>{"F3", "F12"})) << "the sorted list written on the change";
}

}  // namespace
}  // namespace linovatest
