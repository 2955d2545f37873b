// Loading, saving, upgrading and checking the project settings record. The record is stored byte
// for byte: the user's default copy "Project.Sta" under "ZarvoWin32\UserSettings\" and the
// project's own copy "<project>.Sta" in its ".All" folder.
#include <stddef.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/state_files.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/base/version_text.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace common {
namespace {

// The project copy of a newer or unknown version that the last load found: it is never written
// over, so that the newer program's data stays as it is. It protects that copy only: a facility
// made or opened afterwards gets its own copy written.
std::string g_protectedCopy;

uint8_t* Bytes(ProjectSettingsRecord& r) { return reinterpret_cast<uint8_t*>(&r); }

int32_t GetInt(ProjectSettingsRecord& r, size_t offset) {
  int32_t v;
  memcpy(&v, Bytes(r) + offset, sizeof v);
  return v;
}

void PutInt(ProjectSettingsRecord& r, size_t offset, int32_t v) { memcpy(Bytes(r) + offset, &v, sizeof v); }

void Clear(ProjectSettingsRecord& r, size_t first, size_t last) { memset(Bytes(r) + first, 0, last - first + 1); }

TextStyleData LateStyle(int32_t colour, double width, double height) {
  TextStyleData s;
  memset(&s, 0, sizeof s);
  s.TextColor = colour;
  s.TextPosition = 3;
  s.TextWidht = width;
  s.TextHeigth = height;
  return s;
}

bool Damaged(const TextStyleData& s) { return !(s.TextWidht >= 0.5) || !(s.TextHeigth >= 0.5); }

// The styles added last to the record may hold zeros from an older, shorter file.
void RepairLateStyles(ProjectSettingsRecord& r) {
  if (Damaged(r.device_function_table_text_style)) {
    r.device_function_table_text_style = LateStyle(1, 1.25, 3.0);
    r.device_function_table_flags = 3;
    r.device_function_table_width = 35;
  }
  if (Damaged(r.device_function_text_style)) {
    r.device_function_text_style = LateStyle(1, 1.25, 3.0);
    r.device_function_text_flags = 25;
    r.device_function_text_width = 100;
  }
  if (Damaged(r.terminal_description_text_style)) r.terminal_description_text_style = LateStyle(1, 1.25, 3.0);
  if (Damaged(r.text_block_main_style)) r.text_block_main_style = LateStyle(2, 1.75, 5.0);
  if (Damaged(r.mounting_text_style_k)) r.mounting_text_style_k = LateStyle(0, 2.0, 6.0);
  if (!(r.attribute_line_width >= 0.5) || !(r.attribute_line_height >= 0.5)) {
    r.attribute_line_kind = 1;
    r.attribute_line_values[0] = r.attribute_line_values[1] = r.attribute_line_values[2] = 0;
    r.attribute_line_width = 0.75;
    r.attribute_line_height = 3.0;
  }
}

void UpgradeToV100(ProjectSettingsRecord& r) {
  uint8_t* b = Bytes(r);
  memset(r.default_cable_type_name, 0, sizeof r.default_cable_type_name);
  memcpy(r.default_cable_type_name, b + 177, 13);
  memset(r.default_cable_construction_name, 0, sizeof r.default_cable_construction_name);
  memcpy(r.default_cable_construction_name, b + 194, 16);
  r.default_cable_type_index = r.old_cable_type_index;
  r.default_cable_construction_index = r.old_cable_construction_index;
  Clear(r, 177, 189);
  Clear(r, 194, 209);
  r.old_cable_type_index = 0;
  r.old_cable_construction_index = 0;
  SetSlot(r.version, "V10.0");
  for (int j = 0; j < 4; ++j)
    for (int n = 0; n < 255; ++n) r.per_field_slot_kind[j][n] = r.terminal_slot_kind[j];
}

bool HasCurrentProject() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state) return false;
  const char* name = ond->system_state->project_name;
  return name[0] != 0 && name[0] != '.';
}

// Reads one stored copy over the record and brings it to the current layout. A copy that this
// program cannot read leaves the record as it was before the read; the project's copy is then
// also never written back.
int LoadStoredCopy(const char* path, ProjectSettingsRecord& r, bool projectCopy) {
  ProjectSettingsRecord before = r;
  int found = LoadDataState(path, &r, sizeof r);
  if (found && UpgradeProjectSettingsRecord() != 0) {
    r = before;
    if (projectCopy) g_protectedCopy = path;
  }
  return found;
}

}  // namespace

bool ProjectSettingsWriteProtected() {
  const Ond* ond = Module().ond;
  if (g_protectedCopy.empty() || !HasCurrentProject()) return false;
  char path[MAX_PATH];
  MakeProjectAllFilePath(ond->system_state->project_name, ".Sta", path);
  return g_protectedCopy == path;
}

}  // namespace common

int UpgradeProjectSettingsRecord(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return 1;
  ProjectSettingsRecord& r = *p;
  using common::SlotIs;
  enum { kCurrent, kFrom910, kFrom840, kFrom700, kOldest, kUnknown } from = kUnknown;
  if (SlotIs(r.version, "V10.0")) {
    from = kCurrent;
  } else if (SlotIs(r.version, "V9.10")) {
    from = kFrom910;
  } else if (SlotIs(r.version, "V8.40")) {
    from = kFrom840;
  } else if (SlotIs(r.version, "V7.00")) {
    from = kFrom700;
  } else if (common::CompareVersionText(r.version, sizeof r.version, "V7.00") == common::VersionOrder::Older) {
    from = kOldest;
  }
  if (from == kUnknown) {
    // A newer program wrote it (or it is no record of ours): do not read it as the oldest layout.
    NewVersionDetectedError(nullptr);
    return 1;
  }
  common::RepairLateStyles(r);
  switch (from) {
    case kOldest:
      UpgradeProjectSettingsToV700();
      [[fallthrough]];
    case kFrom700:
      UpgradeProjectSettingsToV840();
      [[fallthrough]];
    case kFrom840:
      UpgradeProjectSettingsToV910();
      [[fallthrough]];
    case kFrom910:
      common::UpgradeToV100(r);
      break;
    default:
      break;
  }
  return 0;
}

void UpgradeProjectSettingsToV700(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  ProjectSettingsRecord& r = *p;
  uint8_t* b = common::Bytes(r);
  int32_t kept1 = common::GetInt(r, 4536), kept2 = common::GetInt(r, 4540), kept3 = common::GetInt(r, 4544);
  common::Clear(r, 4529, 4656);
  memmove(b + 4529, b + 3851, 99);
  common::Clear(r, 3851, 3949);
  common::PutInt(r, 3843, kept1);
  common::PutInt(r, 3847, kept2);
  common::PutInt(r, 3851, kept3);
  b[4528] = 2;
  common::Clear(r, 3884, 3900);
  memcpy(b + 3884, b + 212, 9);
  common::Clear(r, 212, 220);
  common::SetSlot(r.version, "V7.00");
}

void UpgradeProjectSettingsToV840(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  ProjectSettingsRecord& r = *p;
  uint8_t* b = common::Bytes(r);
  common::Clear(r, 6646, 6900);
  memcpy(b + 6646, b + 4529, 128);
  r.reserved_6901 = '-';
  r.full_run_cable_signs = 0;
  r.cable_sign_mode = 0;
  InitTextStyle(&r.cable_sign_text_style);
  ResetTextStyle17Defaults();
  r.cable_sign_line_style = {0, 7, 1};
  r.cable_type_check_state = 0;
  ResetTextStyle20Defaults();
  if (r.current_field == 128) r.current_field = 255;
  common::SetSlot(r.version, "V8.40");
}

void UpgradeProjectSettingsToV910(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  ProjectSettingsRecord& r = *p;
  r.reserved_212 = 1;
  r.reserved_213 = 1;
  for (int n = 0; n < 255; ++n) memcpy(r.cable_identifiers[n], r.current_field_cable_identifier, 17);
  common::SetSlot(r.version, "V9.10");
}

TextStyleData* InitTextStyle(TextStyleData* style) {
  if (!style) return style;
  memset(style, 0, sizeof *style);
  style->TextColor = 1;
  style->TextPosition = 3;
  style->TextMeret = 1;
  style->TextWidht = 1.0;
  style->TextHeigth = 3.0;
  return style;
}

namespace {

bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

}  // namespace

// The circuit-plan options the range check reads, by their file offsets.
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.sign_text_style.TextColor) == 9000);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.sign_text_style.TextWidht) == 9028);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.sign_text_style.TextHeigth) == 9036);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.frame_line) == 9052);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.leader_line) == 9064);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.point_mark_line) == 9076);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.gap) == 9096);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.corner_radius) == 9104);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.fixed_width) == 9112);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings.point_mark_size) == 9144);
static_assert(offsetof(ProjectSettingsRecord, cable_sign_line_style.LineColor) == 4589);
static_assert(offsetof(ProjectSettingsRecord, cable_sign_line_style.LineWidht) == 4593);

void ValidateProjectScaleSettings(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  const PotencialSignSettings& s = p->potencial_sign_settings;
  bool ok = Within(s.gap, 0, 10) && Within(s.fixed_width, 5, 50) && Within(s.fixed_height, 1, 10) &&
            Within(s.horizontal_margin, 0, 5) && Within(s.vertical_margin, -1, 5) && Within(s.point_mark_size, 0, 5) &&
            Within(s.corner_radius, 0, 5) && s.sign_text_style.TextColor < 32 && s.sign_text_style.TextHeigth >= 0.01 &&
            s.sign_text_style.TextHeigth < 100 && s.sign_text_style.TextWidht >= 0.01 &&
            s.sign_text_style.TextWidht < 100;
  const LineStyleData* lines[3] = {&s.frame_line, &s.leader_line, &s.point_mark_line};
  for (const LineStyleData* l : lines) ok = ok && l->LineStyle >= 0 && l->LineColor < 32 && l->LineWidht <= 7;
  if (ok) return;
  p->mode_word = 0;
  p->gost_mode = 0;
  SetAramTervDefaults();
}

void ValidateProjectTableSettings(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  const SymbolStyleData& a = p->device_wire_symbol_1;
  const SymbolStyleData& b = p->device_wire_symbol_2;
  auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
  bool ok = u(a.symbol_set) <= 5 && u(a.symbol_number) >= 1 && u(a.symbol_number) <= 36 && a.width >= 0.01 &&
            a.height >= 0.01 && u(a.attributes[1]) <= 32 && u(a.attributes[0]) <= 7 && u(a.attributes[2]) <= 8 &&
            u(b.symbol_set) <= 5 && u(b.symbol_number) >= 1 && u(b.symbol_number) <= 36 && b.width >= 0.01 &&
            b.height >= 0.01 && u(b.attributes[1]) <= 32 && u(b.attributes[0]) <= 7 && b.attributes[2] >= 0 &&
            b.attributes[2] <= 8;
  if (!ok) SetTableTextDefaults();
}

int LoadProjectSettingsRecord(void) {
  ProjectSettingsRecord* p = common::Settings();
  Ond* ond = common::Module().ond;
  if (!p || !ond) return 0;
  if (ond->project_settings_loaded) return 0;
  // The protection follows the copy that is read now.
  common::g_protectedCopy.clear();
  if (ond->project_display_settings) memset(ond->project_display_settings, 0, 1098);
  ClearHostDisplaySettings();
  SetProjectSettingsDefaults();

  char userCopy[MAX_PATH];
  common::UserSettingsFilePath("Project.Sta", userCopy, sizeof userCopy);
  int found = common::LoadStoredCopy(userCopy, *p, false);
  p->cable_type_check_state = 0;
  p->current_field = 0;
  if (!found) {
    // A user without a copy gets one made from the defaults. An installation without the user
    // settings folder gets the folder first; a copy that still cannot be written is logged.
    p->change_marker = 1;
    if (!common::EnsureUserSettingsFolder() || !SaveDataState(userCopy, p, sizeof *p))
      SystemLogMap("User settings write error!", userCopy);
  }
  GetTerminalManufacturerFrom_V910_Close();
  LoadPlanNatureState(0, ond->plan_nature);
  if (!common::HasCurrentProject()) return found;

  if (ond->project_writable) ond->project_settings_loaded = 1;
  char projectCopy[MAX_PATH];
  MakeProjectAllFilePath(ond->system_state->project_name, ".Sta", projectCopy);
  found = common::LoadStoredCopy(projectCopy, *p, true);
  p->cable_type_check_state = 0;
  ResetPlanStateRecord();
  LoadPlanNatureState(1, ond->plan_nature);
  ValidateProjectScaleSettings();
  ValidateProjectTableSettings();
  p->current_field = 1;
  return found;
}

int LoadUserProjectSettingsCopy(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return 0;
  char path[MAX_PATH];
  common::UserSettingsFilePath("Project.Sta", path, sizeof path);
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  const DWORD size = GetFileSize(file, nullptr);
  CloseHandle(file);
  // A short copy would leave the record's tail from the project open now mixed with the user's
  // defaults; it is not taken.
  if (size == INVALID_FILE_SIZE || size < sizeof *p) {
    SystemLogMap("File refused (shorter than the settings record); the settings kept", path);
    return -1;
  }
  const ProjectSettingsRecord before = *p;
  if (!LoadDataState(path, p, sizeof *p)) {
    *p = before;
    return 0;
  }
  if (UpgradeProjectSettingsRecord() != 0) {
    *p = before;
    SystemLogMap("File refused (a newer or unknown version); the settings kept", path);
    return -1;
  }
  return 1;
}

int SaveUserProjectSettingsCopy(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return 0;
  char path[MAX_PATH];
  common::UserSettingsFilePath("Project.Sta", path, sizeof path);
  const uint8_t mark = p->change_marker;
  p->change_marker = 1;
  const int written = common::EnsureUserSettingsFolder() && SaveDataState(path, p, sizeof *p) ? 1 : 0;
  p->change_marker = mark;
  return written;
}

void SaveProjectSettingsRecord(void) {
  ProjectSettingsRecord* p = common::Settings();
  Ond* ond = common::Module().ond;
  if (!p || !ond || !common::HasCurrentProject()) return;
  if (p->current_field != 1) {
    p->current_field = 1;
    p->change_marker = 1;
  }
  if (!ond->project_writable || common::ProjectSettingsWriteProtected()) return;
  char path[MAX_PATH];
  MakeProjectAllFilePath(ond->system_state->project_name, ".Sta", path);
  SaveDataState(path, p, sizeof *p);
}
