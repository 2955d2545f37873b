/*
 * Moves the chart tables' options between memory and the INI files. One shared state holds an
 * edited copy, which dialogs change through the returned references, and a stored copy, which the
 * writers compare with. SetUserIniFile directs the readers and writers to the project's file, and
 * each such path must end with SetUserIniFile(nullptr), or later reads and writes would go to the
 * wrong file. Keys for a single field are named after the current field in the project settings
 * record at the time of the call, so that field must be right before loading or saving.
 */
#include "libs/chartsettings/table_settings.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <windows.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/masterdata/project_folder.h"
#include "common/project/project_settings.h"
#include "records/project_settings_record.h"

namespace chartsettings {
namespace {

// Both cable copies begin with the defaults, so the accessors give usable values before anything
// has been loaded.
struct ChartTableSettingsState {
  CableTableSettings edited = DefaultCableTableSettings();
  CableTableSettings stored = DefaultCableTableSettings();
  // Guards the load from the project's file only; a load from User.ini neither checks nor sets it.
  bool cableLoaded = false;
  SymbolSizeSwitch deviceSymbolSize{kDeviceTableSection};
};

ChartTableSettingsState& TableSettingsState() {
  static ChartTableSettingsState state;
  return state;
}

int CurrentChartField() {
  const ProjectSettingsRecord* settings = common::Settings();
  // Without a settings record the field number is 0.
  return settings ? settings->current_field : 0;
}

std::string FieldKey(const char* word, int field) {
  char key[40];
  // For the word "Set" and field 3 the key is "Set-3"; AllKey gives "Set-All".
  snprintf(key, sizeof key, "%s-%i", word, field);
  return key;
}

std::string AllKey(const char* word) { return std::string(word) + "-All"; }

// The typed readers treat an empty value or one starting with "*" as missing.
bool CableKeyPresent(const std::string& key) {
  // Only the first character is examined, so it does not matter that a longer value is cut to the
  // buffer.
  char text[64] = {0};
  GetPrivateProfileStringA(kCableTableSection, key.c_str(), "", text, sizeof text, common::UserIniPath());
  return text[0] != 0 && text[0] != '*';
}

// A present key is clamped into both copies; a missing one leaves both as they are.
void ReadCableInt(const std::string& key, int32_t* edited, int32_t* stored, int32_t min, int32_t max) {
  if (CableKeyPresent(key)) ReadUserIniInt(kCableTableSection, key.c_str(), edited, stored, min, max);
}
void ReadCableDouble(const std::string& key, double* edited, double* stored) {
  if (CableKeyPresent(key)) ReadUserIniDouble(kCableTableSection, key.c_str(), edited, stored, 10.0, 50.0);
}
void ReadCableSeparator(const std::string& key, char* edited, char* stored) {
  if (CableKeyPresent(key)) ReadUserIniString(kCableTableSection, key.c_str(), edited, stored, 10);
}

// The profile readers trim blanks around a value and strip quotes around it: a separator with a
// blank at either end (the default " / ") is written in quotes, so that it reads back whole.
void WriteCableSeparator(const std::string& key, const char* text) {
  char copy[16] = {0};
  char value[16] = {0};
  // At most nine characters are taken, even when the terminator is missing. With two quotes and
  // the terminator that makes 12 bytes, which fits into the 16 of the value. A separator of a
  // single blank is quoted too.
  const size_t n = strnlen(text, 9);
  if (n > 0 && (text[0] == ' ' || text[n - 1] == ' ')) {
    snprintf(value, sizeof value, "\"%.*s\"", static_cast<int>(n), text);
  } else {
    memcpy(value, text, n);
  }
  WriteUserIniString(kCableTableSection, key.c_str(), copy, value);
}

}  // namespace

CableTableSettings DefaultCableTableSettings() {
  CableTableSettings s;
  // Clears the bytes behind the separators' terminators as well, which matters because the dialog
  // compares all ten bytes of a separator.
  memset(&s, 0, sizeof s);
  s.valid = 1;
  s.set = s.set_all = 0;
  s.size = s.size_all = 34.0;
  // Four bytes are the three characters and the terminator.
  memcpy(s.separator, " / ", 4);
  memcpy(s.separator_all, " / ", 4);
  return s;
}

CableTableSettings& EditedCableTableSettings() { return TableSettingsState().edited; }
CableTableSettings& StoredCableTableSettings() { return TableSettingsState().stored; }
uint8_t& DeviceTableSymbolSize() { return TableSettingsState().deviceSymbolSize.value; }
uint8_t& StoredDeviceTableSymbolSize() { return TableSettingsState().deviceSymbolSize.stored; }

// Zero lets the next load from the project's file read again; any other value makes it return at
// once with the current values.
void ResetCableTableSettingsLoaded(int value) { TableSettingsState().cableLoaded = value != 0; }

void ChartProjectIniPath(char* out, int size) {
  // With no buffer or no room nothing is written, so callers clear their buffer first. A path that
  // is too long is cut.
  if (!out || size <= 0) return;
  snprintf(out, static_cast<size_t>(size), "%s", common::GetProjectUserSettingsIni().c_str());
}

void LoadCableTableSettings(int fromProjectFile) {
  ChartTableSettingsState& st = TableSettingsState();
  if (fromProjectFile) {
    // Later calls keep the edited values in memory instead of reading the file again.
    if (st.cableLoaded) return;
    // Set before the path is known, so a call without a project also counts as the one load.
    st.cableLoaded = true;
    st.edited = st.stored = DefaultCableTableSettings();
    char path[MAX_PATH] = {0};
    ChartProjectIniPath(path, sizeof path);
    if (!path[0]) return;  // no project: the defaults
    SetUserIniFile(path);
  }
  CableTableSettings& e = st.edited;
  CableTableSettings& s = st.stored;
  ReadCableInt("Valid", &e.valid, &s.valid, 0, 1);
  // Both triples are read whatever Valid says, so that the dialog can switch between them without
  // another load.
  ReadCableInt(AllKey("Set"), &e.set_all, &s.set_all, 0, 2);
  ReadCableDouble(AllKey("Size"), &e.size_all, &s.size_all);
  ReadCableSeparator(AllKey("Separator"), e.separator_all, s.separator_all);
  const int field = CurrentChartField();
  int32_t marker = 0, markerDefault = 0;
  ReadUserIniInt(kCableTableSection, FieldKey("Valid", field).c_str(), &marker, &markerDefault, 1, 255);
  // The field's key must hold the field's own number. For field 3, "Valid-3" = 3 admits "Set-3",
  // "Size-3" and "Separator-3"; with "Valid-3" = 5 they are passed over and the current values
  // stay.
  if (marker == field) {
    ReadCableInt(FieldKey("Set", field), &e.set, &s.set, 0, 2);
    ReadCableDouble(FieldKey("Size", field), &e.size, &s.size);
    ReadCableSeparator(FieldKey("Separator", field), e.separator, s.separator);
  }
  if (fromProjectFile) SetUserIniFile(nullptr);
}

void SaveCableTableSettings(int toProjectFile) {
  ChartTableSettingsState& st = TableSettingsState();
  if (toProjectFile) {
    char path[MAX_PATH] = {0};
    ChartProjectIniPath(path, sizeof path);
    // Leaves before the stored copy is updated, so it does not claim values that were not written.
    if (!path[0]) return;  // no project to write to
    SetUserIniFile(path);
  } else {
    SetUserIniWriteAll();
  }
  const CableTableSettings& e = st.edited;
  const int field = CurrentChartField();
  WriteUserIniInt(kCableTableSection, "Valid", st.stored.valid, e.valid);
  if (e.valid == 1) {
    for (const char* word : {"Valid", "Set", "Size", "Separator"}) {
      // A null value deletes the key. Just the current field's keys go; those of other fields stay
      // in the file.
      WritePrivateProfileStringA(kCableTableSection, FieldKey(word, field).c_str(), nullptr, common::UserIniPath());
    }
    WriteUserIniInt(kCableTableSection, AllKey("Set").c_str(), st.stored.set_all, e.set_all);
    WriteUserIniDouble(kCableTableSection, AllKey("Size").c_str(), st.stored.size_all, e.size_all);
    WriteCableSeparator(AllKey("Separator"), e.separator_all);
  } else {
    // Writes the number that LoadCableTableSettings later compares with the field, so the triple
    // below is accepted again.
    WriteUserIniInt(kCableTableSection, FieldKey("Valid", field).c_str(), 0, field);
    WriteUserIniInt(kCableTableSection, FieldKey("Set", field).c_str(), st.stored.set, e.set);
    WriteUserIniDouble(kCableTableSection, FieldKey("Size", field).c_str(), st.stored.size, e.size);
    WriteCableSeparator(FieldKey("Separator", field), e.separator);
  }
  if (toProjectFile) {
    SetUserIniFile(nullptr);
    // Done for the project's file alone: after a save to User.ini the stored copy is left as it
    // was.
    st.stored = st.edited;
  } else {
    ClearUserIniWriteAll();
  }
}

void LoadSymbolSizeSwitch(SymbolSizeSwitch& symbolSize, int fromProjectFile) {
  if (fromProjectFile) {
    // Set before the path is looked up, so the switch is 1 without a project too. There is no
    // guard here: each call reads the file again and drops unsaved edits.
    symbolSize.value = symbolSize.stored = 1;
    char path[MAX_PATH] = {0};
    ChartProjectIniPath(path, sizeof path);
    if (!path[0]) return;
    SetUserIniFile(path);
    ReadUserIniByte(symbolSize.section, "SymbolSize", &symbolSize.value, &symbolSize.stored, 0, 1);
    SetUserIniFile(nullptr);
    return;
  }
  // Takes the value that the reader would otherwise put into the stored one, so that the stored
  // value still describes the project's file and a later save there sees the difference.
  uint8_t current = symbolSize.value;
  ReadUserIniByte(symbolSize.section, "SymbolSize", &symbolSize.value, &current, 0, 1);
}

void SaveSymbolSizeSwitch(SymbolSizeSwitch& symbolSize, int toProjectFile) {
  if (toProjectFile) {
    char path[MAX_PATH] = {0};
    ChartProjectIniPath(path, sizeof path);
    if (!path[0]) return;
    SetUserIniFile(path);
    WriteUserIniByte(symbolSize.section, "SymbolSize", symbolSize.stored, symbolSize.value);
    SetUserIniFile(nullptr);
    // Makes the next save to the project compare with what the file now holds.
    symbolSize.stored = symbolSize.value;
    return;
  }
  // Write-all mode is switched on just for this key and ended at once, so it does not affect later
  // writes to the project's file.
  SetUserIniWriteAll();
  WriteUserIniByte(symbolSize.section, "SymbolSize", symbolSize.stored, symbolSize.value);
  ClearUserIniWriteAll();
}

void LoadDeviceTableSettings(int fromProjectFile) {
  LoadSymbolSizeSwitch(TableSettingsState().deviceSymbolSize, fromProjectFile);
}

void SaveDeviceTableSettings(int toProjectFile) {
  SaveSymbolSizeSwitch(TableSettingsState().deviceSymbolSize, toProjectFile);
}

}  // namespace chartsettings
