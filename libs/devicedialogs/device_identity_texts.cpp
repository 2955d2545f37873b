// The identity texts of the device dialogs (see device_identity_texts.h).
#include "libs/devicedialogs/device_identity_texts.h"

#include <string.h>

#include <hubrix/qualified.h>

#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/devices/device_status.h"
#include "common/masterdata/element_records.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {

namespace {

constexpr int kSignControl = 1511, kPlaceControl = 10504, kNameControl = 10409, kTypeControl = 1690;
constexpr int kMakerName = 4102, kMakerButton = 4103, kMakerLogo = 4104, kMakerSecond = 4105;
constexpr int kTypeNamesLimit = 217;
constexpr int kMakerKind = 5;
constexpr int kTypelessButton = 10304;
constexpr int kTypedOnlyButtons[] = {10305, 1640, 10214};

ManufacturerRef MakerOf(const DeviceWorkRecord& w) {
  ManufacturerRef maker{};
  memcpy(&maker, w.typeSource, sizeof maker);
  return maker;
}
ManufacturerRef SubDeviceMakerOf(const DeviceWorkRecord& w, int slot) {
  ManufacturerRef maker{};
  // Keeps the copy from reading past one slot into the next should the maker structure grow.
  static_assert(sizeof maker <= sizeof w.subTypeSources[0], "a slot's maker identity");
  memcpy(&maker, w.subTypeSources[slot], sizeof maker);
  return maker;
}

// Strings 193 and 194 of the module's resources, loaded once.
const char* TypeButtonLabel(int which) {
  static char labels[2][32] = {};
  static bool loaded = false;
  if (!loaded) {
    if (!LoadStringA(DialogResources(), 193, labels[0], sizeof labels[0])) strcpy(labels[0], "T\xedpus m\xf3" "dos\xedt..");
    if (!LoadStringA(DialogResources(), 194, labels[1], sizeof labels[1])) strcpy(labels[1], "Hozz\xe1" "f\xfbz.....");
    loaded = true;
  }
  return labels[which];
}

}  // namespace

std::string DeviceTypeNamesText() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  std::string text(w.typeName, strnlen(w.typeName, sizeof w.typeName));
  // The first slot without a type ends the loop, so sub-devices must fill the slots from the
  // front; one behind a gap is not named.
  for (int i = 0; i < DEVICE_SUB_DEVICES && w.subTypeReferences[i] > 0; ++i) {
    // Tested before a name is added, so the result can pass the limit: at 217 characters one more
    // name still follows, at 218 none does.
    if (text.size() > static_cast<size_t>(kTypeNamesLimit)) break;
    text += "; ";
    text.append(w.subTypeNames[i], strnlen(w.subTypeNames[i], sizeof w.subTypeNames[i]));
  }
  return text;
}

void ShowDeviceDesignationTexts(HWND dialog) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  char sign[64] = {};
  AppendDeviceSign(sign);
  // The stored designation need not be terminated, so the length appended is bounded by the field.
  strncat(sign, w.designation, strnlen(w.designation, sizeof w.designation));
  SetDlgItemTextA(dialog, kSignControl, sign);
  // Called with the default mode, so the device's own types and maker appear here even while a
  // sub-device is selected.
  ShowDeviceTypeAndMaker(dialog);
  char place[260] = {};
  AppendFieldDesignation(place, w.placeNumber - 1, 1);
  AppendPlaceDesignation(place, w.placeNumber - 1, w.panelNumber, 1);
  SetDlgItemTextA(dialog, kPlaceControl, place);
  char name[32] = {};
  // At most 30 bytes go into the zeroed 32-byte buffer, which leaves the terminator in place.
  memcpy(name, w.deviceName, strnlen(w.deviceName, 30));
  SetDlgItemTextA(dialog, kNameControl, name);
}

// The type text, maker name, logo and buttons all follow one choice of identity made at the top.
// Mode 2 with no used slot selected falls back to the device itself.
void ShowDeviceTypeAndMaker(HWND dialog, int mode) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const int slot = DeviceDialog().selectedSubDevice;
  const bool sub = mode == 2 && slot >= 0 && slot < UsedSubDeviceSlots(w);
  const ManufacturerRef identity = sub ? SubDeviceMakerOf(w, slot) : MakerOf(w);
  const int type = sub ? w.subTypeReferences[slot] : w.typeReference;
  if (sub)
    SetDlgItemTextA(dialog, kTypeControl, std::string(w.subTypeNames[slot], strnlen(w.subTypeNames[slot], sizeof w.subTypeNames[slot])).c_str());
  else
    SetDlgItemTextA(dialog, kTypeControl, DeviceTypeNamesText().c_str());
  char maker[256] = {};
  GetManufacturerNameText(identity, type, maker, sizeof maker);
  SetDlgItemTextA(dialog, kMakerName, maker);
  // The buttons depend on the logo actually drawn. A dialog without the logo control gets 0 here,
  // so both are disabled even for a known maker.
  const int logo = GetDlgItem(dialog, kMakerLogo) ? DrawManufacturerLogoButton(dialog, kMakerLogo, identity, kMakerKind, type) : 0;
  EnableWindow(GetDlgItem(dialog, kMakerButton), logo ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kMakerSecond), logo ? TRUE : FALSE);
}

void ShowNominalDataValues(HWND dialog, const char* nominalText) {
  char values[3][21];
  SplitNominalValues(nominalText, values[0], values[1], values[2]);
  // Only the first character is tested, so a value such as "?12" is blanked as well.
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, 10501 + i, values[i][0] == '?' ? "" : values[i]);
}

// The order of the cases matters: a device being entered may have no type yet and must still get
// an enabled button, so it is handled before the typeless case. The parts and boxes in memory must
// belong to the current device.
int SetDeviceTypeButtonText(HWND dialog) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  HWND button = GetDlgItem(dialog, kTypeControl);
  if (DeviceDialog().device == kDeviceBeingEntered) {
    SetWindowTextA(button, TypeButtonLabel(0));
    EnableWindow(button, TRUE);
    return 1;
  }
  if (w.typeReference <= 0) {
    SetWindowTextA(button, "-");
    EnableWindow(button, FALSE);
    return 1;
  }
  // One part with a state above 0, or one terminal point owned by a box, is enough to count the
  // device as used. Both loops stop at the first hit.
  bool used = false;
  for (int i = 0; i < DEVICE_SYMBOL_PARTS && !used; ++i) used = common::CurrentParts().parts[i].state > 0;
  for (int i = 0; i < DEVICE_TERMINAL_POINTS && !used; ++i) used = common::CurrentBoxes().points[i].ownerBox > 0;
  SetWindowTextA(button, TypeButtonLabel(used ? 1 : 0));
  EnableWindow(button, TRUE);
  // The result is the reverse of the label index: a used device gets label 1 and returns 0, an
  // unused one gets label 0 and returns 1.
  return used ? 0 : 1;
}

// Writes the same control as ShowDeviceDesignationTexts, so whichever is called last decides what
// is seen. This one shows the code without a number.
void ShowDesignationWithCode(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  char text[16] = {};
  AppendDeviceSign(text);
  // The code may fill all three bytes without a terminator, hence the bounded length.
  strncat(text, d.designationCode, strnlen(d.designationCode, 3));
  SetDlgItemTextA(dialog, kSignControl, text);
}

void ShowTypelessButton(HWND dialog) {
  const bool typed = common::CurrentDevice().typeReference > 0;
  // Depends on the type in the current record, so it has to be called again after a type is set or
  // removed.
  for (int id : kTypedOnlyButtons) EnableWindow(GetDlgItem(dialog, id), typed ? TRUE : FALSE);
  SetDlgItemTextA(dialog, kTypelessButton, typed ? "T\xedpus n\xe9lk\xfcl" : "T\xedpus n\xe9lk\xfcl >>>");
  EnableWindow(GetDlgItem(dialog, kTypelessButton), TRUE);
}

void FillDeviceStateCombo(HWND dialog, int combo) {
  // Entries are added behind those already in the combo box, so a second call would double them.
  // In an unsorted combo box that starts empty, the item index equals the state number.
  for (int state = 0; state < common::kDeviceStateCount; ++state)
    SendDlgItemMessageA(dialog, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(common::DeviceStateText(state)));
}

}  // namespace schemora
