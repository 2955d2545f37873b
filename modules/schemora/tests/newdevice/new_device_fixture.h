// What the tests of the new-device command share: M1 stored under code "M" with its parts free
// (none placed, entered for the sheet's place 1 without panel), the new-device dialog's grid
// clicked on the chosen parts, a click on the sheet and the part whose origin lies at a cell. TearDown puts back the circuit symbol,
// the part list's marks, the Control key and the multi-part settings where a test kept them.
#pragma once

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <standin/user_internal.h>

#include "../devices/device_store_fixture.h"
#include "common/devices/device_model.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/sheet/logical_page.h"
#include "newdevice/multi_part_selection.h"
#include "newdevice/multi_part_settings.h"
#include "newdevice/new_device_dialog.h"
#include "newdevice/symbol_part_grid.h"
#include "placement/circuit_symbol_pick.h"

namespace schemoratest {

class NewDeviceFixture : public DeviceStoreFixture {
 protected:
  // M1 with `count` free parts; a symbol other than 0 is given to each of them.
  void StoreFreeM1(int count, int16_t symbol = 0) {
    StoreDevice(1, "M", "M1", count);
    ASSERT_GE(::ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
    for (int i = 0; i < count; ++i) {
      common::CurrentParts().parts[i].state = 0;
      if (symbol) common::CurrentParts().parts[i].symbolNumber = symbol;
    }
    common::CurrentDevice().panelNumber = 0;
    ASSERT_GE(::WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
    schemora::CurrentCircuitSymbol() = schemora::PickedCircuitSymbol();
  }
  // The multi-part settings as stored, kept to be put back by TearDown.
  void KeepMultiPartSettings() {
    schemora::LoadMultiPartSettings();
    keep = schemora::MultiPartSetup();
    kept = true;
  }
  void TearDown() override {
    if (kept) {
      schemora::MultiPartSetup() = keep;
      schemora::MultiPartSetupStored() = keep;
    }
    schemora::CurrentCircuitSymbol() = schemora::PickedCircuitSymbol();
    schemora::PartListMarks() = schemora::SymbolPartListMarks();
    standin::user::SetKeyDown(VK_CONTROL, false);
    DeviceStoreFixture::TearDown();
  }
  // The new-device dialog's steps on M1: code "M" and its first device, then the grid's cells
  // 31000 + part clicked, the first plainly, the others with Control.
  static std::vector<standin::ui::ControlAction> ChooseM1Parts(const std::vector<int>& parts) {
    return {standin::ui::PickRowText(10402, "M"), standin::ui::PickRow(10408, 0),
            standin::ui::RunCode([parts](HWND dialog) {
              for (size_t i = 0; i < parts.size(); ++i) {
                standin::user::SetKeyDown(VK_CONTROL, i > 0);
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(31000 + parts[i], BN_CLICKED), 0);
              }
              standin::user::SetKeyDown(VK_CONTROL, false);
            })};
  }
  // The parts chosen and the dialog closed with OK: the placing starts.
  void Choose(const std::vector<int>& parts) {
    standin::ui::AnswerNextDialog("NewKeszulekMegadBox", IDOK, ChooseM1Parts(parts));
    schemora::NewDeviceCommand();
  }
  // A grid point clicked twice: the grid input's point, then the command's step.
  void Click(double x, double y) {
    DrawcoreQueueClick(x, y);
    DrawcoreQueueClick(x, y);
    DrawcoreRunScript();
  }
  // The 1-based part whose origin lies at the cell, 0 none.
  int PartAt(int column, int row) {
    const uint32_t leir = sheet::CellWord(sheet::Plane::Leir, column, row);
    return leir ? static_cast<int>((leir >> 1) & 0xFF) : 0;
  }
  schemora::MultiPartSettings keep;
  bool kept = false;
};

}  // namespace schemoratest
