// The settings of the symbol drawing compare and the name test, kept per symbol kind in the
// certified-database state file "Qualified.Ini" ("+"/"-" switches and the tolerance with three
// decimals), and the place of the qualification dialog in the user settings INI. The settings
// dialog "SymbolToQulifiedSetBox" edits the current values; its rules are here without a window.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

namespace datora {

#pragma pack(push, 1)
struct SymbolCompareSettings {
  int32_t compareCase;  // names must agree letter for letter
  int32_t color;        // a colour difference makes two records unequal
  int32_t lineWidth;
  int32_t lineStyle;
  int32_t fillStyle;
  int32_t textStyle;
  int32_t textSize;     // a text-size difference beyond the tolerance
  double delta;         // coordinate tolerance in millimetres, 0.001 .. 5.0
};
#pragma pack(pop)
static_assert(sizeof(SymbolCompareSettings) == 36 && offsetof(SymbolCompareSettings, delta) == 28, "compare settings");

constexpr double kLowestDelta = 0.001;
constexpr double kHighestDelta = 5.0;
constexpr double kDeltaStep = 0.05;
constexpr int kPlaceUnset = -16384;

inline SymbolCompareSettings DefaultCompareSettings() { return SymbolCompareSettings{0, 0, 0, 0, 0, 0, 0, 0.5}; }
bool SameCompareSettings(const SymbolCompareSettings& a, const SymbolCompareSettings& b);

// The place and size of the qualification dialog; kPlaceUnset where not set.
struct QualificationDialogPlace {
  int x = kPlaceUnset, y = kPlaceUnset, width = kPlaceUnset, height = kPlaceUnset;
};

struct CompareSettingsState {
  SymbolCompareSettings current = DefaultCompareSettings();
  SymbolCompareSettings loaded = DefaultCompareSettings();  // what the INI held: only changes are written
  SymbolCompareSettings cache[2] = {DefaultCompareSettings(), DefaultCompareSettings()};  // circuit, single-line
  bool cached[2] = {false, false};
  SymbolCompareSettings atOpening = DefaultCompareSettings();  // the settings dialog's Cancel puts these back
  QualificationDialogPlace place, placeLoaded;
  bool placeRead = false;
};
// The module's one copy, for its lifetime.
CompareSettingsState& CompareSettings();

// The kind's settings (2 circuit, 3 single-line) from the cache or, the first time, from
// "Qualified.Ini"; kind 1 reads none. The dialog place is read once per module lifetime.
void LoadSymbolCompareSettings(HWND owner, int kind);
// The changed place keys, and for kinds 2 and 3 the changed keys of the kind; the loaded values
// and the kind's cache become the current ones.
void SaveSymbolCompareSettings(HWND owner, int kind);

// The tolerance rules of the settings dialog: the up step (0.001 goes to 0.05, any other value up
// by 0.05), the down step, and the clamp, which says which of the two buttons stay enabled.
struct DeltaClamp {
  double value;
  bool upEnabled;
  bool downEnabled;
};
DeltaClamp ClampDelta(double value);
double DeltaStepUp(double value);
double DeltaStepDown(double value);
// The text the edit box shows and the value a text reads as (no number reads 0; at most 5
// characters are taken, as the box holds).
void FormatDelta(double value, char* text, size_t size);
double ParseDelta(const char* text);

INT_PTR CALLBACK SymbolCompareSetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
