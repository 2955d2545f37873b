// The symbol compare settings and their dialog (see compare_settings.h).
#include "qualification/compare_settings.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <hubrix/qualified.h>

#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "editors/editor_pattern.h"
#include "libs/dialogmodule/dialog_module.h"
#include "qualification/qualification_state.h"

namespace datora {

namespace {

constexpr char kPlaceSection[] = "SymbolQualification";
constexpr int kCaseBox = 32101;
constexpr int kDeltaEdit = 1828;
constexpr int kUpButton = 1849;
constexpr int kDownButton = 1850;
constexpr int kHelpButton = 2082;
constexpr int kFirstHelpTopic = 140;

// The seven switches in the order of their keys and of the check boxes 32101 .. 32107.
struct Switch {
  const char* key;
  int32_t SymbolCompareSettings::*field;
};
constexpr Switch kSwitches[] = {
    {"CompareABCabc", &SymbolCompareSettings::compareCase}, {"Color", &SymbolCompareSettings::color},
    {"LineWidht", &SymbolCompareSettings::lineWidth},       {"LineStyle", &SymbolCompareSettings::lineStyle},
    {"FillStyle", &SymbolCompareSettings::fillStyle},       {"TextStyle", &SymbolCompareSettings::textStyle},
    {"TextSize", &SymbolCompareSettings::textSize},
};
constexpr char kDeltaKey[] = "Delta";

// The cache slot of a kind: 0 circuit symbols, 1 single-line symbols, -1 frames (no settings).
int CacheSlot(int kind) { return kind == 2 ? 0 : kind == 3 ? 1 : -1; }

void ReadPlace() {
  CompareSettingsState& s = CompareSettings();
  const int maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
  QualificationDialogPlace& p = s.place;
  QualificationDialogPlace& l = s.placeLoaded;
  ReadUserIniInt(kPlaceSection, "Point.X", &p.x, &l.x, kPlaceUnset, maxX);
  ReadUserIniInt(kPlaceSection, "Point.Y", &p.y, &l.y, kPlaceUnset, maxY);
  ReadUserIniInt(kPlaceSection, "Size.X", &p.width, &l.width, kPlaceUnset, maxX);
  ReadUserIniInt(kPlaceSection, "Size.Y", &p.height, &l.height, kPlaceUnset, maxY);
  // A size below zero is no size.
  if (p.width < 0) p.width = l.width = kPlaceUnset;
  if (p.height < 0) p.height = l.height = kPlaceUnset;
}

}  // namespace

CompareSettingsState& CompareSettings() {
  static CompareSettingsState state;
  return state;
}

bool SameCompareSettings(const SymbolCompareSettings& a, const SymbolCompareSettings& b) {
  for (const Switch& s : kSwitches)
    if ((a.*s.field != 0) != (b.*s.field != 0)) return false;
  return a.delta == b.delta;
}

void LoadSymbolCompareSettings(HWND owner, int kind) {
  CompareSettingsState& s = CompareSettings();
  const int slot = CacheSlot(kind);
  if (slot >= 0) {
    if (s.cached[slot]) {
      s.current = s.loaded = s.cache[slot];
    } else {
      const int section = GetFromModul_Manufacturer(kind);
      SymbolCompareSettings read = DefaultCompareSettings();
      for (const Switch& w : kSwitches) read.*w.field = LoadQualifiedDataBaseState_Property_State(owner, section, w.key);
      double remembered = read.delta;
      LoadQualifiedDataBaseState_Property_Double(owner, section, kDeltaKey, &read.delta, &remembered, kLowestDelta,
                                                 kHighestDelta);
      s.current = s.loaded = read;
      s.cached[slot] = true;
    }
  }
  if (!s.placeRead) {
    ReadPlace();
    s.placeRead = true;
  }
}

void SaveSymbolCompareSettings(HWND owner, int kind) {
  CompareSettingsState& s = CompareSettings();
  WriteUserIniInt(kPlaceSection, "Point.X", s.placeLoaded.x, s.place.x);
  WriteUserIniInt(kPlaceSection, "Point.Y", s.placeLoaded.y, s.place.y);
  WriteUserIniInt(kPlaceSection, "Size.X", s.placeLoaded.width, s.place.width);
  WriteUserIniInt(kPlaceSection, "Size.Y", s.placeLoaded.height, s.place.height);
  s.placeLoaded = s.place;
  const int slot = CacheSlot(kind);
  if (slot < 0) return;
  const int section = GetFromModul_Manufacturer(kind);
  // Each call writes only when the value differs from the loaded one, which it then takes.
  for (const Switch& w : kSwitches) {
    int32_t stored = s.loaded.*w.field;
    SaveQualifiedDataBaseState_Property_State(owner, section, w.key, &stored, s.current.*w.field);
  }
  double stored = s.loaded.delta;
  SaveQualifiedDataBaseState_Property_Double(owner, section, kDeltaKey, &stored, s.current.delta);
  s.loaded = s.current;
  s.cache[slot] = s.current;
  s.cached[slot] = true;
}

DeltaClamp ClampDelta(double value) {
  DeltaClamp c{value, true, true};
  if (!(c.value >= kLowestDelta)) {  // a value that is no number is raised too
    c.value = kLowestDelta;
    c.downEnabled = false;
  }
  if (c.value > kHighestDelta) {
    c.value = kHighestDelta;
    c.upEnabled = false;
  }
  // The three decimals the box shows are the value: 0.001 + 0.05 steps stay on the grid.
  c.value = floor(c.value * 1000.0 + 0.5) / 1000.0;
  return c;
}

double DeltaStepUp(double value) { return value == kLowestDelta ? kDeltaStep : value + kDeltaStep; }
double DeltaStepDown(double value) { return value - kDeltaStep; }

void FormatDelta(double value, char* text, size_t size) {
  if (text && size) snprintf(text, size, "%.3f", value);
}

double ParseDelta(const char* text) {
  if (!text) return 0;
  char taken[6] = {0};
  memcpy(taken, text, strnlen(text, 5));
  return atof(taken);
}

namespace {

void ShowDelta(HWND dialog, double value) {
  const DeltaClamp c = ClampDelta(value);
  CompareSettings().current.delta = c.value;
  char text[32];
  FormatDelta(c.value, text, sizeof text);
  SetDlgItemTextA(dialog, kDeltaEdit, text);
  EnableWindow(GetDlgItem(dialog, kUpButton), c.upEnabled);
  EnableWindow(GetDlgItem(dialog, kDownButton), c.downEnabled);
}

double TypedDelta(HWND dialog) {
  char text[16] = {0};
  GetDlgItemTextA(dialog, kDeltaEdit, text, 6);
  return ParseDelta(text);
}

void EnableOk(HWND dialog) {
  const CompareSettingsState& s = CompareSettings();
  EnableWindow(GetDlgItem(dialog, IDOK), !SameCompareSettings(s.current, s.atOpening));
}

}  // namespace

INT_PTR CALLBACK SymbolCompareSetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CompareSettingsState& s = CompareSettings();
  if (IncrementTimerMessage(dialog, message, wParam)) return 1;
  switch (message) {
    case WM_INITDIALOG: {
      CenterWindowOverWindow(GetParent(dialog), dialog, TRUE);
      s.atOpening = s.current;
      for (int i = 0; i < 7; ++i) {
        int on = s.current.*kSwitches[i].field != 0;
        if (i == 0) on = !on;  // the box asks for names compared without regard to case
        CheckDlgButton(dialog, kCaseBox + i, on ? BST_CHECKED : BST_UNCHECKED);
      }
      ShowDelta(dialog, s.current.delta);
      s.atOpening.delta = s.current.delta;
      EnableOk(dialog);
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && (item->CtlID == kUpButton || item->CtlID == kDownButton)) {
        DrawIncrementButton(dialog, item, item->CtlID == kUpButton);
        return 1;
      }
      return 0;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kFirstHelpTopic + Qualification().kind - 1);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= kCaseBox && id < kCaseBox + 7) {
        int32_t& field = s.current.*kSwitches[id - kCaseBox].field;
        field = field ? 0 : 1;
        const int shown = id == kCaseBox ? !field : field;
        CheckDlgButton(dialog, id, shown ? BST_CHECKED : BST_UNCHECKED);
        EnableOk(dialog);
        return 1;
      }
      switch (id) {
        case kUpButton: ShowDelta(dialog, DeltaStepUp(TypedDelta(dialog))); EnableOk(dialog); return 1;
        case kDownButton: ShowDelta(dialog, DeltaStepDown(TypedDelta(dialog))); EnableOk(dialog); return 1;
        case kDeltaEdit:
          if (HIWORD(wParam) == EN_KILLFOCUS) {
            ShowDelta(dialog, TypedDelta(dialog));
            EnableOk(dialog);
          }
          return 1;
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(kFirstHelpTopic + Qualification().kind - 1); return 1;
        case IDOK: EndDialog(dialog, IDOK); return 1;
        case IDCANCEL:
          s.current = s.atOpening;
          EndDialog(dialog, IDCANCEL);
          return 1;
        default: return 0;
      }
    }
    default: return 0;
  }
}

}  // namespace datora
