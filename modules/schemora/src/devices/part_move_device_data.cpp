#include "devices/part_move_device_data.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/qualified.h>

#include "common/devices/device_checks.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_record_ops.h"

namespace schemora {

namespace {

constexpr int kPrefix = 1614, kSwitch = 1615, kMakerName = 4107, kMakerLogo = 4109, kMakerInfo = 4108,
              kMakerVersions = 4110, kTypeName = 1410, kPlace = 1656, kDesignation = 1672, kName = 1625;

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The three tab-separated values of a nominal text (all empty without nominal data).
void NominalValues(const std::string& text, bool present, std::string out[3]) {
  for (int i = 0; i < 3; ++i) out[i].clear();
  if (!present) return;
  size_t start = 0;
  for (int i = 0; i < 3 && start <= text.size(); ++i) {
    const size_t tab = text.find('\t', start);
    out[i] = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
}

void ShowMaker(HWND dialog, const char* source, int reference) {
  ManufacturerRef maker{};
  memcpy(&maker, source, sizeof maker);
  char text[256] = {};
  GetManufacturerNameText(maker, reference, text, sizeof text);
  SetDlgItemTextA(dialog, kMakerName, text);
  const int logo = DrawManufacturerLogoButton(dialog, kMakerLogo, maker, 5, reference);
  EnableWindow(GetDlgItem(dialog, kMakerInfo), logo ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kMakerVersions), logo ? TRUE : FALSE);
}

}  // namespace

void ShowPartMoveDeviceData(HWND dialog, const PartMoveDeviceView& view) {
  if (!dialog || !view.device) return;
  const DeviceWorkRecord& w = *view.device;
  SendDlgItemMessageA(dialog, kPrefix, EM_LIMITTEXT, 6, 0);
  char names[3][21] = {};
  std::string values[3];
  if (view.mode >= 2) {
    CheckDlgButton(dialog, kSwitch, view.subDeviceSwitch ? BST_CHECKED : BST_UNCHECKED);
    const int s = view.subDevice;
    if (s < 0 || s >= DEVICE_SUB_DEVICES) {
      SetDlgItemTextA(dialog, kMakerName, "---");
      ManufacturerRef maker{};
      memcpy(&maker, w.typeSource, sizeof maker);
      DrawManufacturerLogoButton(dialog, kMakerLogo, maker, 5, -1);
      EnableWindow(GetDlgItem(dialog, kMakerInfo), FALSE);
      EnableWindow(GetDlgItem(dialog, kMakerVersions), FALSE);
    } else {
      SetDlgItemTextA(dialog, kPrefix, Field(w.subPrefixes[s], sizeof w.subPrefixes[s]).c_str());
      SetDlgItemTextA(dialog, kTypeName, Field(w.subTypeNames[s], sizeof w.subTypeNames[s]).c_str());
      // A slot's nominal data is named by its second reference.
      NominalValues(Field(w.subNominalTexts[s], sizeof w.subNominalTexts[s]), w.subSecondReferences[s] > 0, values);
      ShowMaker(dialog, w.subTypeSources[s], w.subTypeReferences[s]);
    }
  } else {
    ShowWindow(GetDlgItem(dialog, kSwitch), SW_HIDE);
    SetDlgItemTextA(dialog, kTypeName, Field(w.typeName, sizeof w.typeName).c_str());
    NominalValues(Field(w.nominalText, sizeof w.nominalText), w.nominalReference > 0, values);
    ShowMaker(dialog, w.typeSource, w.typeReference);
    memcpy(names, w.attributeTexts, sizeof names);
    for (auto& n : names) n[20] = 0;
  }
  SetNominalDataLabels(dialog, names, 32401, 32402, 32403);
  for (int i = 0; i < 3; ++i)
    SetDlgItemTextA(dialog, 3201 + i, !values[i].empty() && values[i][0] == '?' ? "" : values[i].c_str());
  char place[520] = {};
  AppendFieldDesignation(place, w.placeNumber - 1, 1);
  AppendPlaceDesignation(place, w.placeNumber - 1, w.panelNumber, 1);
  SetDlgItemTextA(dialog, kPlace, place);
  char designation[64] = {};
  AppendDeviceSign(designation);
  strncat(designation, w.designation, strnlen(w.designation, sizeof w.designation));
  SetDlgItemTextA(dialog, kDesignation, designation);
  SetDlgItemTextA(dialog, kName, Field(w.deviceName, sizeof w.deviceName).c_str());
}

}  // namespace schemora
