#include "common/project/designation_tools.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/base/version_text.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace common {
namespace {

void AppendChar(char* text, char c) {
  if (!text) return;
  size_t n = strlen(text);
  text[n] = c;
  text[n + 1] = 0;
}

char Sign(char stored, char fallback) { return stored ? stored : fallback; }

const ProjectSettingsRecord* SettingsRecord() { return Module().settings; }

std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

// The two 37-byte names of a header, joined by a blank when the second is set.
std::string Names(const char* first, const char* second) {
  std::string a = Slot(first, 37), b = Slot(second, 37);
  return b.empty() ? a : a + " " + b;
}

PlanMarkerTextSource& MarkerSource() {
  static PlanMarkerTextSource source;
  return source;
}

int g_markerCursor = 0;

bool SystemMessagesOn() {
  const Ond* ond = Module().ond;
  return ond && ond->system_state && ond->system_state->system_messages;
}

HWND HostWindow() { return Module().host ? Module().host->main_window : nullptr; }

const char kSymbolOrBox[] = "SymbolOrBox";

// The settings file of the symbol-or-box switch: the given one, or the project's own while the
// project is of the current version; empty when there is none.
std::string SymbolOrBoxFile(const char* file) {
  if (file) return file;
  const Ond* ond = Module().ond;
  if (!ond || ond->project_version_code != 39) return std::string();
  char path[MAX_PATH];
  BuildUserSettingsIniPath(path, sizeof path, 0);
  return path;
}

}  // namespace

void SetPlanMarkerTextSource(const PlanMarkerTextSource& source) { MarkerSource() = source; }
const PlanMarkerTextSource& CurrentPlanMarkerTextSource() { return MarkerSource(); }

void ResetPlanMarkerTextSource() {
  MarkerSource() = PlanMarkerTextSource();
  g_markerCursor = 0;
}

}  // namespace common

void AppendFieldSign(char* text) {
  const ProjectSettingsRecord* s = common::SettingsRecord();
  if (s && s->field_sign) common::AppendChar(text, s->field_sign);
}

void AppendPlaceSign(char* text) {
  const ProjectSettingsRecord* s = common::SettingsRecord();
  common::AppendChar(text, common::Sign(s ? s->place_sign : 0, '+'));
}

void AppendDeviceSign(char* text) {
  const ProjectSettingsRecord* s = common::SettingsRecord();
  common::AppendChar(text, common::Sign(s ? s->device_sign : 0, '-'));
}

void AppendTerminalSign(char* text) {
  const ProjectSettingsRecord* s = common::SettingsRecord();
  common::AppendChar(text, common::Sign(s ? s->terminal_sign : 0, '-'));
}

void AppendFieldGroupSign(char* text) {
  const ProjectSettingsRecord* s = common::SettingsRecord();
  if (s && s->field_sign && s->field_group_sign) common::AppendChar(text, s->field_group_sign);
}

int NumberToLetterCode(int number, int letterCase, char* out, int size) {
  if (!out || size <= 0) return 0;
  memset(out, 0, static_cast<size_t>(size));
  char base = letterCase > 0 ? 'A' : 'a';
  if (number == 62) {
    if (size < 2) return 0;
    out[0] = letterCase > 0 ? ' ' : '-';
    return 1;
  }
  if (number < 0 || number >= 27 * 26) return 0;
  if (number < 26) {
    if (size < 2) return 0;
    out[0] = static_cast<char>(base + number);
    return 1;
  }
  if (size < 3) return 0;
  out[0] = static_cast<char>(base + number / 26 - 1);
  out[1] = static_cast<char>(base + number % 26);
  return 2;
}

void FormatGridPositionText(int page, int column, int row, char* out) {
  if (!out) return;
  if (page <= 0) {
    strcpy(out, " ?\?/?\?");
    return;
  }
  if (column < 0) column = 0;
  if (column > 79) column = 79;
  if (row < 0) row = 0;
  if (row > 49) row = 49;
  char text[32];
  snprintf(text, sizeof text, "%3i/  %2i  /  .  ", page, column / 5 + 1);
  // The text ends with the block's marks: "-" before the number for cells left of (above) the
  // block's middle, "+" behind it for cells right of (below) it, one for each cell of distance.
  size_t end = strlen(text);
  size_t columnAt = end - 10, rowAt = end - 3;  // the column number's first digit, the row letter
  int columnOffset = column % 5 - 2, rowOffset = row % 5 - 2;
  text[rowAt] = static_cast<char>('A' + row / 5);
  for (int i = 0; i < -columnOffset; ++i) text[columnAt - 1 - i] = '-';
  for (int i = 0; i < columnOffset; ++i) text[columnAt + 2 + i] = '+';
  for (int i = 0; i < -rowOffset; ++i) text[rowAt - 1 - i] = '-';
  for (int i = 0; i < rowOffset; ++i) text[rowAt + 1 + i] = '+';
  strcpy(out, text);
}

void ShowSystemMessageOrBeep(int messageId) {
  if (common::SystemMessagesOn()) {
    StrovanBoxQuestion(common::HostWindow(), common::Module().resources, messageId, "", 16, 0);
  } else {
    MessageBeep(0);
  }
}

int AskSystemQuestionOrBeep(int messageId, int buttons) {
  if (common::SystemMessagesOn())
    return StrovanBoxQuestion(common::HostWindow(), common::Module().resources, messageId, "", 32, buttons);
  MessageBeep(0);
  return 1;
}

int ShowQuestionBox(HWND owner, HINSTANCE instance, int messageId, const char* text, int icon, int buttons) {
  return StrovanBoxQuestion(owner, instance, messageId, text, icon, buttons);
}

int TestProjectModeFlags(int request) {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s || !(s->mode_word & 0x1)) return 0;
  if (request & 0x2) s->mode_word &= ~0x2;
  if (s->mode_word & 0x2) return 0;
  const int bits[3] = {0x200, 0x400, 0x800};
  for (int bit : bits)
    if (request & bit) return (s->mode_word & bit) ? 1 : 0;
  return 1;
}

int MakeSymbolStyle(int set, int number, int value1, int value2, int value3, double width, double height,
                    SymbolStyleData* out) {
  if (!out) return 0;
  memset(out, 0, sizeof *out);
  if (set < 0 || set > 5 || number < 0 || number > 35 || !(width >= 5.0) || !(height >= 5.0)) return 0;
  out->symbol_set = set;
  out->symbol_number = number;
  out->attributes[0] = value1;
  out->attributes[1] = value2;
  out->attributes[2] = value3;
  out->width = width;
  out->height = height;
  return 1;
}

int ReadSymbolOrBoxSetting(const char* file) {
  std::string path = common::SymbolOrBoxFile(file);
  if (path.empty()) return 0;
  char text[16] = {0};
  int flags = 0;
  GetPrivateProfileStringA(common::kSymbolOrBox, "Switch", "", text, sizeof text, path.c_str());
  if (lstrcmpiA(text, "On") == 0) flags |= 0x1;
  GetPrivateProfileStringA(common::kSymbolOrBox, "Part", "", text, sizeof text, path.c_str());
  flags |= lstrcmpiA(text, "Box") == 0 ? 0x4 : 0x2;
  return flags;
}

void WriteSymbolOrBoxSetting(const char* file, int flags) {
  std::string path = common::SymbolOrBoxFile(file);
  if (path.empty()) return;
  int stored = ReadSymbolOrBoxSetting(file);
  if ((stored ^ flags) & 0x1)
    WritePrivateProfileStringA(common::kSymbolOrBox, "Switch", (flags & 0x1) ? "On" : "Off", path.c_str());
  if ((stored & 0x4) != (flags & 0x4))
    WritePrivateProfileStringA(common::kSymbolOrBox, "Part", (flags & 0x4) ? "Box" : "Symbol", path.c_str());
}

int ReadSymbolOrBoxChoice(int which) {
  if (which == 0) {
    const int flags = ReadSymbolOrBoxSetting(nullptr);
    return flags ? flags : 0x2;  // not a current project: not fixed, symbol parts
  }
  return ReadSymbolOrBoxSetting(common::UserIniPath());
}

void LoadPlanMarkerText(void) {
  Ond* ond = common::Module().ond;
  if (!ond) return;
  ond->page_title_length = 0;
  memset(ond->page_titles, 0, sizeof ond->page_titles);
  memset(ond->page_marks_version, 0, sizeof ond->page_marks_version + sizeof ond->page_marks);
  const common::PlanMarkerTextSource& src = common::MarkerSource();
  int32_t count = 0;
  int length = 0;
  if (DataBaseSegmensRead(src.unit, src.level, src.element, src.lengthSegment, &count, sizeof count, &length) >= 0 &&
      length == static_cast<int>(sizeof count) && count > 0) {
    if (count >= static_cast<int32_t>(sizeof ond->page_titles)) count = sizeof ond->page_titles - 1;
    length = 0;
    DataBaseSegmensRead(src.unit, src.level, src.element, src.textSegment, ond->page_titles, count, &length);
    ond->page_titles[length] = 0;
    ond->page_title_length = length;
  }
  const ApplDllVezMu* host = common::Module().host;
  // List pages (plan kind 14) keep their print selection where a plan keeps its page marks.
  const PlanStateRecord* plan = common::Module().planState;
  const bool listPages = plan && plan->plan_kind == 14;
  if (host && (host->page_state_flags & 0x10000) && !listPages) {
    length = 0;
    DataBaseSegmensRead(src.unit, src.level, src.element, src.marksSegment, ond->page_marks_version,
                        sizeof ond->page_marks_version + sizeof ond->page_marks, &length);
    if (!common::SlotIs(ond->page_marks_version, "V9.10"))
      memset(ond->page_marks_version, 0, sizeof ond->page_marks_version + sizeof ond->page_marks);
  }
  RebuildPlanMarkerLineStarts();
}

void RebuildPlanMarkerLineStarts(void) {
  Ond* ond = common::Module().ond;
  if (!ond) return;
  // By index: the array lies in a packed record, and a reference to its elements need not be aligned.
  const size_t lines = sizeof ond->page_title_line_starts / sizeof ond->page_title_line_starts[0];
  for (size_t i = 0; i < lines; ++i) ond->page_title_line_starts[i] = -1;
  if (ond->page_title_length > 0) {
    NextPlanMarkerLine(0);
    for (size_t i = 0; i < lines; ++i) ond->page_title_line_starts[i] = NextPlanMarkerLine(256);
  }
}

int NextPlanMarkerLine(int maxLength) {
  const Ond* ond = common::Module().ond;
  if (maxLength <= 0) {
    common::g_markerCursor = 0;
    return 0;
  }
  if (!ond) return -1;
  int length = ond->page_title_length;
  if (length > static_cast<int>(sizeof ond->page_titles)) length = sizeof ond->page_titles;
  int start = common::g_markerCursor;
  if (start >= length) return -1;
  int i = start;
  while (i < length && i - start < maxLength && ond->page_titles[i] != '\n') ++i;
  if (i < length && ond->page_titles[i] == '\n') ++i;
  common::g_markerCursor = i;
  return start;
}

void UpdateHostWindowTitle(void) {
  const ApplDllVezMu* host = common::Module().host;
  const Ond* ond = common::Module().ond;
  ProjectSettingsRecord* s = common::Module().settings;
  if (!host || !ond || !s) return;
  if (s->current_field == 0) s->current_field = 1;
  char projectLabel[64] = "L\xe9tes\xedtm\xe9ny:...";
  char fieldLabel[64] = "Mez\xf5:...";
  VrSysString(105, projectLabel, sizeof projectLabel);
  VrSysString(106, fieldLabel, sizeof fieldLabel);
  const common::ProjectStoreState& st = common::Stores();
  std::string project = ond->system_state ? common::Slot(ond->system_state->project_name, 33) : std::string();
  char field[64];
  snprintf(field, sizeof field, "(%i.) =%s, ", s->current_field, common::Slot(st.fieldHeader.id, 17).c_str());
  std::string title = std::string("Brinvexo STROVAN V10.1") + " - " + projectLabel + " [" + project + "] " +
                      common::Names(st.header.name, st.header.second_name) + ", " + fieldLabel + field +
                      common::Names(st.fieldHeader.name, st.fieldHeader.second_name);
  SetWindowTextA(host->main_window, title.c_str());
}

void ApplyProjectSegment6ToHost(void) {
  const ApplDllVezMu* host = common::Module().host;
  const Ond* ond = common::Module().ond;
  if (!host || !ond || !host->drawing_size || !ond->project_display_settings) return;
  const HostDisplayBlock& d = ond->project_display_settings->host;
  DrawingSizeBlock& size = *host->drawing_size;
  if (host->system_flags & 0x80) memcpy(size.fonts, d.fonts, sizeof size.fonts);
  if (host->system_flags & 0x100) memcpy(size.colours, d.colours, sizeof size.colours);
  if (host->system_flags & 0x200) memcpy(size.lineWidths, d.line_widths, sizeof size.lineWidths);
}
