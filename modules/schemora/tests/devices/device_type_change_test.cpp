// A device made typeless from the modify dialog: Yes keeps its parts, names and nominal data, No
// only the placements; the device read back from the field store.
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_store_fixture.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextBox;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;

// Device 5 is stored with names and nominal data that differ from the defaults, then made typeless
// through the modify dialog. The checks read the device back from the store, so they cover what
// was written and not just what is in memory.
class TypelessDevice : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(5, "K", "K1", 2);
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.nominalText, sizeof w.nominalText, "%s", "10A\t230V");
    snprintf(w.typeName, sizeof w.typeName, "%s", "TYPE-B");
    snprintf(w.attributeTexts[0], sizeof w.attributeTexts[0], "%s", "Current");
    w.nominalReference = 3;
    snprintf(common::CurrentParts().parts[1].terminals[0].name, 9, "%s", "A1");
    // StoreDevice has already written the device, so the fields changed since then reach the store
    // only through this second write.
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
    // Column 10, row 5 is the cell that ModifyDeviceAtCell is later called with.
    MarkSymbolCell(5, 1, 1, 0, 0, 0, 10, 5);
  }
  void TearDown() override {
    // The dialog's memory outlives a call, so it is put back to its initial state for the next
    // test.
    ModifyMemory() = ModifyDialogMemory();
    DeviceStoreFixture::TearDown();
  }
  void Run(int answer) {
    // Both answers are queued first, because the dialog and the question run inside the call
    // below. A failed assertion here ends Run alone; the test's own checks still follow.
    AnswerNextDialog("KeszulekModositBox", IDOK, {ClickOn(10304)});
    AnswerNextBox(answer);
    ASSERT_EQ(ModifyDeviceAtCell(10, 5, 5, 1, 0, 0), 1);
    // Clears the working records, so that the checks cannot pass on values left in memory.
    common::Devices() = common::DeviceModelState();
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  }
};

TEST_F(TypelessDevice, YesKeepsThePartsNamesAndNominalData) {
  Run(IDYES);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.typeReference, -1);
  EXPECT_EQ(w.nominalReference, -1);
  EXPECT_STREQ(w.typeName, kTypelessName);
  // Without a type the counts become the full table sizes instead of the two parts stored.
  EXPECT_EQ(w.symbolPartCount, 248);
  EXPECT_EQ(w.terminalPointCount, 510);
  EXPECT_STREQ(w.nominalText, "10A\t230V");
  // The second part is checked because SetUp gave it the connection name; state 2 means placed and
  // column 20 is its cell.
  const DevicePartRecord& p = common::CurrentParts().parts[1];
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(p.column, 20);
  EXPECT_STREQ(p.connectionList, "part 2");
  EXPECT_STREQ(p.terminals[0].name, "A1");
}

TEST_F(TypelessDevice, NoKeepsOnlyThePlacements) {
  Run(IDNO);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.typeReference, -1);
  EXPECT_STREQ(w.typeName, kTypelessName);
  EXPECT_STREQ(w.nominalText, "") << "the nominal text cleared";
  EXPECT_STREQ(w.attributeTexts[0], "") << "the labels cleared";
  const DevicePartRecord& p = common::CurrentParts().parts[1];
  EXPECT_EQ(p.state, 2) << "still placed";
  EXPECT_EQ(p.column, 20);
  // Symbol and cell belong to the placement and stay; the caption and connection names came with
  // the type and go.
  EXPECT_EQ(p.symbolNumber, 4);
  EXPECT_STRNE(p.connectionList, "part 2") << "the default caption";
  EXPECT_STRNE(p.terminals[0].name, "A1") << "the default connection name";
}

TEST_F(TypelessDevice, CancelInTheQuestionChangesNothing) {
  // Run is not used here because it requires the change to return 1.
  AnswerNextDialog("KeszulekModositBox", IDOK, {ClickOn(10304)});
  AnswerNextBox(IDCANCEL);
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  // Reference 12 came from StoreDevice and the name from SetUp, so both steps of the stored device
  // are shown to be intact.
  EXPECT_EQ(common::CurrentDevice().typeReference, 12);
  EXPECT_STREQ(common::CurrentDevice().typeName, "TYPE-B");
  EXPECT_EQ(common::CurrentDevice().symbolPartCount, 2);
}

}  // namespace
}  // namespace schemoratest
