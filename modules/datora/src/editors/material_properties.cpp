// The material property record and "ProperiesSetBox" (see material_properties.h).
#include "editors/material_properties.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/masterdata/element_records.h"
#include "editors/editor_pattern.h"
#include "editors/optical_pickers.h"
#include "records/ond.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kFirstKindButton = 32101;
constexpr int kIpText = 32215;
constexpr int kIpButton = 32315;
constexpr int kJackButton = 2101;
constexpr int kJackType = 2102;
constexpr int kJackNature = 2103;
constexpr int kUpOffset = 100;
constexpr int kDownOffset = 200;
constexpr int kPropertiesHelpTopic = 144;
constexpr int kMaxCount = 126;
constexpr double kMaxDiameter = 200.0;
constexpr double kDiameterStep = 0.5;

const char kValueError[] = "\xc9rt\xe9k megad\xe1si hiba!\n";

// The value fields: edit control, kind, index into the counts (kinds 1, 2) or diameters (kind 3).
struct ValueField {
  int edit;
  int kind;
  int index;
};
const ValueField kFields[] = {
    {32221, kCoreCountRange, 0}, {32222, kCoreCountRange, 1}, {32226, kCoreCountRange2, 2},
    {32227, kCoreCountRange2, 3}, {32211, kDiameters, 0},     {32213, kDiameters, 1},
    {32212, kDiameters, 2},      {32214, kDiameters, 3},
};
// The labels and other controls of each kind beside its fields.
const int kKindControls[][7] = {
    {0},
    {32120, 32121, 32122, 0},
    {32125, 32126, 32127, 0},
    {32110, 32111, 32112, 32113, 32114, 32115, 0},
    {32130, 32131, 32132, kJackButton, kJackType, kJackNature, 0},
};

struct PropertyDialog {
  PropertyValues values;
  bool writable = false;
};

PropertyDialog& D() {
  static PropertyDialog dialog;
  return dialog;
}

template <typename T>
void Put(uint8_t* at, T value) { memcpy(at, &value, sizeof value); }
template <typename T>
T Get(const uint8_t* at) {
  T value;
  memcpy(&value, at, sizeof value);
  return value;
}

bool IsCountField(const ValueField& f) { return f.kind != kDiameters; }

void ShowField(HWND dialog, const ValueField& f) {
  PropertyValues& v = D().values;
  char text[32];
  if (IsCountField(f)) {
    v.counts[f.index] = ClampCount(v.counts[f.index]);
    snprintf(text, sizeof text, "%i [\xe9r]", v.counts[f.index]);
    Enable(dialog, f.edit + kUpOffset, D().writable && v.counts[f.index] <= kMaxCount - 1);
    Enable(dialog, f.edit + kDownOffset, D().writable && v.counts[f.index] >= 2);
  } else {
    v.diameters[f.index] = ClampDiameter(v.diameters[f.index]);
    snprintf(text, sizeof text, "%.2f [mm]", v.diameters[f.index]);
    Enable(dialog, f.edit + kUpOffset, D().writable && v.diameters[f.index] < kMaxDiameter);
    Enable(dialog, f.edit + kDownOffset, D().writable && v.diameters[f.index] > 0);
  }
  SetDlgItemTextA(dialog, f.edit, text);
  Enable(dialog, f.edit, D().writable);
}

void ShowJack(HWND dialog) {
  OpticalJackDescription jack = {};
  jack.jack_code = D().values.jackCode;
  char type[65] = {0}, nature[65] = {0};
  if (!GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature)) {
    strcpy(type, "-");
    strcpy(nature, "-");
  }
  SetDlgItemTextA(dialog, kJackType, type[0] ? type : "-");
  SetDlgItemTextA(dialog, kJackNature, nature[0] ? nature : "-");
}

void ShowIp(HWND dialog) {
  char text[8] = {0};
  IPTextSet(D().values.ipCode, text, sizeof text);
  SetDlgItemTextA(dialog, kIpText, text);
}

void Show(HWND dialog, int control, bool on) {
  if (HWND item = GetDlgItem(dialog, control)) ShowWindow(item, on ? SW_SHOW : SW_HIDE);
}

// The controls of the chosen kind shown (and refreshed), the others hidden.
void ShowKind(HWND dialog) {
  const int kind = D().values.kind;
  for (int k = 1; k <= 4; ++k)
    for (const int* c = kKindControls[k]; *c; ++c) Show(dialog, *c, k == kind);
  for (const ValueField& f : kFields) {
    for (int c : {f.edit, f.edit + kUpOffset, f.edit + kDownOffset}) Show(dialog, c, f.kind == kind);
    if (f.kind == kind) ShowField(dialog, f);
  }
  Show(dialog, kIpText, kind == kDiameters);
  Show(dialog, kIpButton, kind == kDiameters);
  Enable(dialog, kIpButton, D().writable);
  Enable(dialog, kJackButton, D().writable);
  if (kind == kDiameters) ShowIp(dialog);
  if (kind == kOpticalJack) ShowJack(dialog);
  for (int k = 0; k <= 4; ++k) CheckDlgButton(dialog, kFirstKindButton + k, k == kind ? BST_CHECKED : BST_UNCHECKED);
}

// A typed value, taken when its field loses the focus.
void TakeTypedValue(HWND dialog, const ValueField& f) {
  char text[32] = {0};
  GetDlgItemTextA(dialog, f.edit, text, sizeof text);
  if (IsCountField(f))
    D().values.counts[f.index] = atoi(text);
  else
    D().values.diameters[f.index] = atof(text);
  ShowField(dialog, f);
}

void Step(HWND dialog, const ValueField& f, bool up) {
  if (!D().writable) return;
  PropertyValues& v = D().values;
  if (IsCountField(f))
    v.counts[f.index] += up ? 1 : -1;
  else
    v.diameters[f.index] += up ? kDiameterStep : -kDiameterStep;
  ShowField(dialog, f);
}

void Init(HWND dialog) {
  PlaceDialogBelowAnchor(dialog);
  SetDlgSysMenu(dialog);
  for (int k = 0; k <= 4; ++k) Enable(dialog, kFirstKindButton + k, D().writable);
  ShowKind(dialog);
}

// OK: the values checked; 1 end with OK, 0 stay, 2 end without saving.
int ConfirmValues(HWND dialog) {
  const std::string text = CheckPropertyValues(D().values);
  if (text.empty()) return 1;
  const int answer = StrovanBoxQuestion(dialog, nullptr, 0, text.c_str(), 16, 3);
  if (answer == IDYES) return 1;
  if (answer == IDNO) return 0;
  return 2;
}

INT_PTR CALLBACK PropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Init(dialog);
      return 1;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return 0;
      for (const ValueField& f : kFields) {
        if (static_cast<int>(item->CtlID) == f.edit + kUpOffset) DrawIncrementButton(dialog, item, true);
        if (static_cast<int>(item->CtlID) == f.edit + kDownOffset) DrawIncrementButton(dialog, item, false);
      }
      return 1;
    }
    case WM_TIMER:
    case WM_DESTROY:
      return IncrementTimerMessage(dialog, message, wParam) ? 1 : 0;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      if (id >= kFirstKindButton && id <= kFirstKindButton + 4) {
        if (!D().writable) return 1;
        D().values.kind = id - kFirstKindButton;
        ShowKind(dialog);
        return 1;
      }
      for (const ValueField& f : kFields) {
        if (id == f.edit && code == EN_KILLFOCUS) TakeTypedValue(dialog, f);
        if (id == f.edit + kUpOffset || id == f.edit + kDownOffset) Step(dialog, f, id == f.edit + kUpOffset);
        if (id == f.edit || id == f.edit + kUpOffset || id == f.edit + kDownOffset) return 1;
      }
      if (id == kIpButton) {
        if (D().writable) {
          int ip = D().values.ipCode;
          if (IPSet(dialog, kIpText, &ip) == IDOK) D().values.ipCode = ip;
          ShowIp(dialog);
        }
        return 1;
      }
      if (id == kJackButton) {
        if (D().writable) {
          int16_t jack[2] = {static_cast<int16_t>(D().values.jackCode & 0xffff),
                             static_cast<int16_t>((D().values.jackCode >> 16) & 0xffff)};
          if (SetTerminalOpticalNature(dialog, GetDlgItem(dialog, kJackButton), jack))
            D().values.jackCode = static_cast<int32_t>(static_cast<uint16_t>(jack[0]) | (static_cast<uint32_t>(static_cast<uint16_t>(jack[1])) << 16));
          ShowJack(dialog);
        }
        return 1;
      }
      if (id == IDOK) {
        const int answer = ConfirmValues(dialog);
        if (answer == 1) EndDialog(dialog, IDOK);
        if (answer == 2) EndDialog(dialog, IDCANCEL);
        return 1;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return 1;
      }
      if (id == 2082) {
        dialogmodule::OpenModuleHelpTopic(kPropertiesHelpTopic);
        return 1;
      }
      return 0;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kPropertiesHelpTopic);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int ClampCount(int value, bool beep) {
  if (value >= 1 && value <= kMaxCount) return value;
  if (beep) MessageBeep(0);
  return value < 1 ? 1 : kMaxCount;
}

double ClampDiameter(double value, bool beep) {
  if (value >= 0 && value <= kMaxDiameter) return value;
  if (beep) MessageBeep(0);
  return value > kMaxDiameter ? kMaxDiameter : 0;
}

PropertyValues ValuesOfRecord(const MaterialPropertiesRecord& record) {
  PropertyValues v;
  v.kind = Get<int32_t>(reinterpret_cast<const uint8_t*>(&record) + offsetof(MaterialPropertiesRecord, kind));
  const uint8_t* values = record.values;
  switch (v.kind) {
    case kCoreCountRange:
    case kCoreCountRange2: {
      const int first = v.kind == kCoreCountRange ? 0 : 2;
      v.counts[first] = Get<int32_t>(values);
      v.counts[first + 1] = Get<int32_t>(values + 4);
      break;
    }
    case kDiameters:
      for (int i = 0; i < 4; ++i) v.diameters[i] = Get<double>(values + 8 * i);
      v.ipCode = Get<int32_t>(values + 32);
      break;
    case kOpticalJack:
      v.jackCode = Get<int32_t>(values);
      memcpy(v.jackData, values + 4, sizeof v.jackData);
      break;
    default:
      v.kind = kNoProperty;
      break;
  }
  return v;
}

MaterialPropertiesRecord RecordOfValues(const PropertyValues& v) {
  MaterialPropertiesRecord record;
  memset(&record, 0, sizeof record);
  memcpy(record.tag, "V10.0", 6);
  const int32_t kind = v.kind;
  memcpy(&record.kind, &kind, sizeof kind);
  uint8_t* values = record.values;
  switch (v.kind) {
    case kCoreCountRange:
    case kCoreCountRange2: {
      const int first = v.kind == kCoreCountRange ? 0 : 2;
      Put<int32_t>(values, v.counts[first]);
      Put<int32_t>(values + 4, v.counts[first + 1]);
      break;
    }
    case kDiameters:
      for (int i = 0; i < 4; ++i) Put<double>(values + 8 * i, v.diameters[i]);
      Put<int32_t>(values + 32, v.ipCode);
      break;
    case kOpticalJack:
      Put<int32_t>(values, v.jackCode);
      memcpy(values + 4, v.jackData, sizeof v.jackData);
      break;
    default:
      break;
  }
  return record;
}

std::string CheckPropertyValues(const PropertyValues& v) {
  std::string lines;
  auto add = [&lines](const char* line) {
    if (!lines.empty()) lines += "\n";
    lines += line;
  };
  if (v.kind == kCoreCountRange || v.kind == kCoreCountRange2) {
    const int first = v.kind == kCoreCountRange ? 0 : 2;
    if (v.counts[first + 1] < v.counts[first])
      add("A minim\xe1lis \xe9rsz\xe1m nem lehet nagyobb, mint a maxim\xe1lis \xe9rsz\xe1m!");
  } else if (v.kind == kDiameters) {
    const double smallest = v.diameters[0], largest = v.diameters[1], hole = v.diameters[2], outer = v.diameters[3];
    if (smallest > largest) add("A minim\xe1lis \xe1tm\xe9r\xf5 nem lehet nagyobb, mint a maxim\xe1lis \xe1tm\xe9r\xf5!");
    if (largest > hole) add("A maxim\xe1lis \xe1tm\xe9r\xf5 nem lehet nagyobb, mint a furat \xe1tm\xe9r\xf5!");
    if (hole > outer) add("A furat \xe1tm\xe9r\xf5 nem lehet nagyobb, mint a k\xfcls\xf5 \xe1tm\xe9r\xf5!");
    if (hole > outer) add("A k\xfcls\xf5 \xe1tm\xe9r\xf5 nem lehet kisebb, mint a furat \xe1tm\xe9r\xf5!");
    if (hole < largest) add("A furat \xe1tm\xe9r\xf5 nem lehet kisebb, mint a maxim\xe1lis \xe1tm\xe9r\xf5!");
    if (smallest > largest) add("A maxim\xe1lis \xe1tm\xe9r\xf5 nem lehet kisebb, mint a minim\xe1lis \xe1tm\xe9r\xf5!");
  }
  return lines.empty() ? std::string() : kValueError + lines;
}

bool ReadMaterialPropertyRecord(int unit, int material, void* record270) {
  memset(record270, 0, sizeof(MaterialPropertiesRecord));
  int segments = 0;
  if (DataBaseGetSegmens(unit, 3, material, &segments, nullptr, 0) < 0) return false;
  if (segments < 4) return true;
  return LoadMaterialProperies(unit, material, record270) == 0;
}

int OpenMaterialProperties(HWND editor, int unit, int material, int anchorControl) {
  D() = PropertyDialog();
  if (material < 1) return 0;
  MaterialPropertiesRecord record;
  if (!ReadMaterialPropertyRecord(unit, material, &record)) return 0;
  D().values = ValuesOfRecord(record);
  if (!LoadOpticalDataBase(editor)) return 0;
  const Ond* ond = Application();
  D().writable = ond && ond->edit_permission != 0;
  SetDialogAnchor(GetDlgItem(editor, anchorControl));
  const INT_PTR result = DialogBoxParamA(Resources(), "ProperiesSetBox", editor, PropertiesDlgProc, 0);
  SetDialogAnchor(nullptr);
  if (result != IDOK || !D().writable) return 0;
  const MaterialPropertiesRecord changed = RecordOfValues(D().values);
  return SaveMaterialProperies(unit, material, &changed) >= 0 ? 1 : 0;
}

}  // namespace datora
