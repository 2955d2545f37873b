// The frame's field store entered for the commands, with the device dialogs' and the module's
// symbol state fresh before and after each test of the equipment dialogs; the write layer 3.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/call_log.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "frame/frame_fixture.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/singleline/symbols/symbol_graphics.h"

namespace linovatest {

class EquipmentDialogFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    host->drawing_size->currentLayer = 3;
    ResetEquipmentState();
  }
  void TearDown() override {
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserLineStyle(nullptr);
    ResetEquipmentState();
    FrameFixture::TearDown();
  }
  static void ResetEquipmentState() {
    linova::SymbolLines() = linova::SymbolLineState();
    linova::CurrentSymbol() = linova::CurrentSymbolState();
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
  }
  static int Unit() { return common::Stores().fieldUnit; }
  static int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
    return n;
  }
};

}  // namespace linovatest
