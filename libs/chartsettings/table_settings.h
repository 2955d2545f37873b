// The chart tables' INI options: [CableTable] (how a cable row writes its type and construction
// name, for all fields or per field) and [DeviceTable] "SymbolSize" (the symbol frames of the
// device table follow the symbols' drawings). Each has an edited copy and the copy as last stored;
// flag 1 exchanges them with the project's "UserSettings.ini", flag 0 with User.ini.
#pragma once

#include <stdint.h>

namespace chartsettings {

#pragma pack(push, 1)
// Valid = 1: the "-All" triple holds for every field; 0: the current field has its own triple.
struct CableTableSettings {
  int32_t valid;
  int32_t set;  // 0 second text Size mm right, 1 second text 50 mm right, 2 one text with Separator
  double size;  // mm, 10..50
  char separator[10];
  int32_t set_all;
  double size_all;
  char separator_all[10];
};
#pragma pack(pop)
static_assert(sizeof(CableTableSettings) == 48, "the cable table settings are 48 bytes");

constexpr char kCableTableSection[] = "CableTable";
constexpr char kDeviceTableSection[] = "DeviceTable";

// The built-in defaults: Valid 1, Set 0, Size 34.0, Separator " / " (both triples).
CableTableSettings DefaultCableTableSettings();
CableTableSettings& EditedCableTableSettings();
CableTableSettings& StoredCableTableSettings();

// Flag 1: the project's file, read once until the guard is reset (both copies start from the
// defaults); flag 0: User.ini over the current values. A present key is clamped and goes to both
// copies, a missing one keeps the current value. A per-field triple is read only when the field's
// "Valid-n" holds the current field number n.
void LoadCableTableSettings(int fromProjectFile);
// Every key written (write-all). Valid = 1 deletes the current field's four keys and writes the
// "-All" triple; Valid = 0 writes "Valid-n" = n and the field's triple. Flag 1 makes the edited
// copy the stored one.
void SaveCableTableSettings(int toProjectFile);
// The once-per-run guard of LoadCableTableSettings(1).
void ResetCableTableSettingsLoaded(int value);

// A "SymbolSize" switch 0..1 of a table section (default 1): the edited value and the value as
// last stored. Flag 1 reads the project's file (a present key goes to both values, the switch is
// 1 without one) and writes there only when the value differs from the stored one, which it then
// becomes; flag 0 reads User.ini over the edited value and writes it there always.
struct SymbolSizeSwitch {
  const char* section;
  uint8_t value = 1;
  uint8_t stored = 1;
};
void LoadSymbolSizeSwitch(SymbolSizeSwitch& symbolSize, int fromProjectFile);
void SaveSymbolSizeSwitch(SymbolSizeSwitch& symbolSize, int toProjectFile);

// [DeviceTable] "SymbolSize": the edited and the stored value.
uint8_t& DeviceTableSymbolSize();
uint8_t& StoredDeviceTableSymbolSize();
void LoadDeviceTableSettings(int fromProjectFile);
void SaveDeviceTableSettings(int toProjectFile);

// The project's "UserSettings.ini" ("<projects folder><project>.All\UserSettings.ini"); empty
// without a current project.
void ChartProjectIniPath(char* out, int size);

}  // namespace chartsettings
