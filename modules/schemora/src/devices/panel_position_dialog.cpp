// The circuit module's panel position dialogs (see panel_position_dialog.h).
#include "panel_position_dialog.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/devices/device_model.h"
#include "common/project/plan_data_records.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "libs/sheet/logical_page.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr int kAnchorControl = 1404;
constexpr int kFirstNumber = 506, kNewStripDevice = 1404, kDeviceAnchor = 1503, kNewStripDeviceTip = 4670;
constexpr int kRangeMessage = 4671;
constexpr int kHelpTopic = 100, kDeviceHelpTopic = 267;
const panelposition::PanelWords kPanelWords = {"l\xe9" "c.......", "eleje.......", "v\xe9ge........"};

void OpenPanelPositionHelp(HWND dialog) {
  char path[MAX_PATH] = {};
  SetSystemHelpName("Analyze", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kHelpTopic));
}

void TakePanelModuleParts(panelposition::PanelPositionBox& box) {
  box.words = kPanelWords;
  box.resources = Resources();
  box.rangeMessage = kRangeMessage;
}

// The project's defaults ("NewSzerelesSorkapocsKeszBox").
class ProjectPanelPositionBox : public panelposition::DefaultTerminalPositionBox {
 public:
  explicit ProjectPanelPositionBox(int positionOffset) : DefaultTerminalPositionBox(Settings()) {
    TakePanelModuleParts(*this);
    offset = positionOffset;
  }
  void Help(HWND dialog) override { OpenPanelPositionHelp(dialog); }
};

// The current device's strip of its place and its position there ("SzerelesSorkapocsKeszBox").
class DevicePanelStripBox : public panelposition::PanelPositionBox {
 public:
  DevicePanelStripBox() {
    TakePanelModuleParts(*this);
    const DeviceEntryState& d = DeviceDialog();
    const DeviceWorkRecord& w = common::CurrentDevice();
    place_ = sheet::PlaceRecordOfNumber(d.cellPlace > 0 ? d.cellPlace : w.placeNumber);
    position = d.panelPosition < 0 ? kPanelStart : d.panelPosition;
    panel = d.panelNumber - 1;
    fixedPanel = place_ && place_->panel_kind != 0;
    if (fixedPanel) panel = (d.cellPanel > 0 ? d.cellPanel : w.panelNumber) - 1;
    if (panel < 0 || panel >= kPanelCount) panel = 0;
  }

  // "<n>.léc.......", then ":  <sign>" and " -<function text>" of the place's strip.
  void StripRow(int i, char* out, size_t size) const override {
    PanelPositionBox::StripRow(i, out, size);
    int n = static_cast<int>(strlen(out));
    if (!place_ || static_cast<size_t>(n) + 1 >= size) return;
    char sign[sizeof place_->rail_signs[0] + 1] = {};
    memcpy(sign, place_->rail_signs[i], sizeof place_->rail_signs[i]);
    n += snprintf(out + n, size - static_cast<size_t>(n), ":  %s", sign);
    char text[sizeof place_->rail_descriptions[0] + 1] = {};
    memcpy(text, place_->rail_descriptions[i], sizeof place_->rail_descriptions[i]);
    if (text[0] && n >= 0 && static_cast<size_t>(n) < size) snprintf(out + n, size - static_cast<size_t>(n), " -%s", text);
  }

  void Started(HWND dialog) override {
    TakeStrip(dialog);
    SetModulRc(Resources());
    SetToolTipWindow(&tips_, dialog, kNewStripDevice, kNewStripDeviceTip, TOOLTIP_SOURCE_MODULE);
  }
  void StripChosen(HWND dialog) override { TakeStrip(dialog); }

  // 1404: the project's default position (and, unless the place keeps its panel, strip) after a
  // confirmed new strip-terminal device dialog.
  bool OtherCommand(HWND dialog, int id, int code) override {
    if (id != kNewStripDevice || code != BN_CLICKED) return false;
    if (ShowNewSzerelesSorkapocsKeszBox(dialog, offset) <= 0) return true;
    const ProjectSettingsRecord* s = Settings();
    if (!s) return true;
    position = s->default_terminal_position;
    if (!fixedPanel && s->default_terminal_strip < kPanelCount) panel = s->default_terminal_strip;
    SendDlgItemMessageA(dialog, panelposition::kPanelCombo, CB_SETCURSEL, static_cast<WPARAM>(panel), 0);
    TakeStrip(dialog);
    return true;
  }

  void OtherMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&tips_, dialog);
    else if (message == WM_SETCURSOR || message == WM_MOUSEACTIVATE) CallToolTipWindow(&tips_, dialog, wParam, lParam);
  }
  void Destroyed(HWND dialog) override { DestroyToolTipWindow(&tips_, dialog); }
  void Help(HWND dialog) override { OpenDeviceHelp(dialog, kDeviceHelpTopic); }

  // The choice into the dialog state, which the device's store writes.
  void Store(HWND) override {
    DeviceEntryState& d = DeviceDialog();
    d.panelPosition = position;
    d.panelNumber = panel + 1;
  }

 private:
  // The strip's first terminal number (the place's, 0 without one) and 506 with it.
  void TakeStrip(HWND dialog) {
    offset = place_ ? place_->strip_number_offsets[panel] : 0;
    char text[16] = {};
    snprintf(text, sizeof text, "%i.", offset + 1);
    SetDlgItemTextA(dialog, kFirstNumber, text);
  }

  const MountingPlaceRecord* place_ = nullptr;
  ToolTipSet tips_{};
};

HWND PanelDialogAnchor(HWND owner, int id) {
  HWND anchor = owner ? GetDlgItem(owner, id) : nullptr;
  return anchor ? anchor : owner;
}

}  // namespace

INT_PTR CALLBACK NewSzerelesSorkapocsKeszBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return panelposition::PanelPositionDlgProc(dialog, message, wParam, lParam);
}

INT_PTR CALLBACK SzerelesSorkapocsKeszBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return panelposition::PanelPositionDlgProc(dialog, message, wParam, lParam);
}

int ShowNewSzerelesSorkapocsKeszBox(HWND owner, int offset) {
  ProjectPanelPositionBox box(offset);
  return panelposition::RunPanelPositionBox(owner, Resources(), "NewSzerelesSorkapocsKeszBox",
                                            NewSzerelesSorkapocsKeszBoxProc, PanelDialogAnchor(owner, kAnchorControl), &box);
}

int ShowSzerelesSorkapocsKeszBox(HWND owner) {
  DevicePanelStripBox box;
  return panelposition::RunPanelPositionBox(owner, Resources(), "SzerelesSorkapocsKeszBox",
                                            SzerelesSorkapocsKeszBoxProc, PanelDialogAnchor(owner, kDeviceAnchor), &box);
}

}  // namespace schemora
