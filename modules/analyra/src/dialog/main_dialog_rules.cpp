/*
 * Decides what the main dialog's controls mean without touching a window: its functions work on
 * the settings record, control ids and text buffers. Tables tie control ids to record members and
 * step numbers, so a caller looks an id up and gets nullptr or 0 when it is not listed. The cable
 * identifier exists twice, as the current value and as an entry of the table by field; storing
 * writes both and reloading copies the entry back. Field numbers start at 1, so the entry is at
 * current_field - 1 and field 0 has none.
 */
#include "dialog/main_dialog_rules.h"

#include <stdio.h>
#include <string.h>

#include "run/analysis_report.h"
#include "shell/analysis_texts.h"

namespace analyra {

using R = ProjectSettingsRecord;

// 2001 is not in the table, because its mark depends on the cable sign mode as well as on its
// option.
const FullRunCheckBox kRefreshOrder[19] = {
    {1709, &R::full_run_cables},          {1711, &R::full_run_connections},
    {1713, &R::full_run_bus_wire_references}, {1717, &R::full_run_bus_wires},
    {1715, &R::full_run_mounting_places}, {1729, &R::full_run_screw_points},
    {1719, &R::full_run_junction_points}, {1721, &R::full_run_terminal_strips},
    {1723, &R::full_run_device_references}, {1725, &R::full_run_cable_references},
    {1726, &R::full_run_devices_per_place}, {1732, &R::full_run_glands},
    {1731, &R::full_run_optical},         {1810, &R::run_show_pages},
    {1811, &R::run_show_progress_texts},  {1703, &R::run_hide_dialog},
    {1704, &R::run_message_line_echo},    {1705, &R::run_write_report},
    {1706, &R::report_new_file},
};

const int kSqliteWorkControls[4] = {10202, 32101, 32102, 2027};

// The writing controls; the buttons of step 22 (1734, 1732) with them, for step 22 writes to the
// field store as the other steps do.
const int kFieldWritingControls[48] = {
    10202, 1709, 1708, 1711, 1710, 1713, 1712, 1717, 1716, 1715, 1714, 1729, 1728, 1719, 1718, 1721, 1720,
    1723,  1722, 1725, 1724, 1726, 1727, 2001, 2003, 1810, 1811, 1703, 1704, 1705, 1706, 1707, 1801, 1803,
    1804,  1805, 503,  1818, 1822, 1819, 1820, 1823, 2002, 1731, 1730, 1512, 1734, 1732};

int32_t* FullRunOption(ProjectSettingsRecord& s, int control) {
  if (control == 1705) return nullptr;  // the report switch enables its controls too
  // The pointer leads into the caller's record, so a write through it changes the setting itself.
  for (const FullRunCheckBox& box : kRefreshOrder)
    if (box.control == control) return &(s.*box.option);
  return nullptr;
}

// 2003, which runs step 11, is absent because the dialog must first ask CableSignStepAllowed.
int SingleStepOfButton(int control) {
  static const int kButtons[][2] = {{1708, 1},  {1710, 2},  {1712, 3},  {1728, 4},  {1714, 5},
                                    {1716, 6},  {1718, 7},  {1720, 8},  {1722, 9},  {1724, 10},
                                    {1727, 12}, {1730, 13}, {1734, 22}};
  for (const auto& b : kButtons)
    if (b[0] == control) return b[1];
  return 0;
}

// One common bit is enough: mode 0x4 is allowed, while mode 0x2 gives 0 and is refused.
bool CableSignStepAllowed(const ProjectSettingsRecord& s) { return (s.cable_sign_mode & kCableSignWriteModes) != 0; }

bool StoreReportName(ProjectSettingsRecord& s, const char* text) {
  // The buffer has one zeroed byte beyond the limit, so the cut text is always terminated. The
  // check sees the cut text, which is exactly what gets stored; null is treated as an empty name.
  char cut[kReportNameLimit + 1] = {0};
  if (text) strncpy(cut, text, kReportNameLimit);
  if (!IsPlainReportName(cut)) return false;
  memset(s.report_name, 0, sizeof s.report_name);
  memcpy(s.report_name, cut, strlen(cut));
  return true;
}

void StoreFieldCableIdentifier(ProjectSettingsRecord& s, const char* text) {
  memset(s.current_field_cable_identifier, 0, sizeof s.current_field_cable_identifier);
  // strncpy writes no terminator after a full 16 characters, so readers must go by the length.
  if (text) strncpy(s.current_field_cable_identifier, text, kCableIdentifierLimit);
  if (s.current_field > 0) {
    char* entry = s.cable_identifiers[s.current_field - 1];
    memset(entry, 0, sizeof s.cable_identifiers[0]);
    // Copies all 16 bytes; a shorter identifier is zero-padded by then, so nothing of the former
    // entry remains.
    memcpy(entry, s.current_field_cable_identifier, kCableIdentifierLimit);
  }
}

void ReloadCurrentFieldCableIdentifier(ProjectSettingsRecord& s) {
  if (s.current_field == 0) return;
  memset(s.current_field_cable_identifier, 0, sizeof s.current_field_cable_identifier);
  strncpy(s.current_field_cable_identifier, s.cable_identifiers[s.current_field - 1], kCableIdentifierLimit);
}

bool StepCurrentCore(ProjectSettingsRecord& s, int delta) {
  // A count of 0 is treated like a single core, which keeps the index at 0. With a count of 4,
  // last is 3: a step up from 3 wants 4, stays at 3 and returns false.
  const int last = s.cable_core_count > 0 ? s.cable_core_count - 1 : 0;
  const int wanted = s.cable_current_core + delta;
  if (wanted < 0) {
    s.cable_current_core = 0;
    return false;
  }
  if (wanted > last) {
    s.cable_current_core = static_cast<uint8_t>(last);
    return false;
  }
  s.cable_current_core = static_cast<uint8_t>(wanted);
  return true;
}

void FormatCoreLabel(int core, char* buffer, size_t size) {
  // The index is printed as it is, right-aligned to three places, so core 0 starts with "  0.".
  snprintf(buffer, size, "%3i.%s", core, AnalysisText('H', 232));
}

void FormatDefaultTerminalPosition(const ProjectSettingsRecord& s, char* buffer, size_t size) {
  panelposition::FormatDefaultTerminalPosition(s.default_terminal_strip, s.default_terminal_position,
                                               TerminalPositionWords(), buffer, size);
}

panelposition::PanelWords TerminalPositionWords() {
  return {AnalysisText('H', 180), AnalysisText('H', 229), AnalysisText('H', 230)};
}

}  // namespace analyra
