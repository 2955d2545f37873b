// The project's default cable: a new cable record is filled from it, and it is checked once per
// load of the project settings against the cable master data (the project's cable store, or the
// certified manufacturer database it was chosen from), following a changed core count and core
// names, or reset when its type no longer exists.
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/report/error_report.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common {
namespace {

// The unit number under which the project's cable store is opened. CheckDefaultCableType closes
// this number on its way out, on the maker database path as well.
constexpr int kCableUnit = 8;
constexpr int kCertifiedCables = 6;
constexpr uint8_t kCheckStarted = 0x01;
constexpr uint8_t kCheckOpen = 0x02;

HWND HostWindow() { return Module().host ? Module().host->main_window : nullptr; }

void MarkSettingsChanged(ProjectSettingsRecord& s) { s.change_marker = 1; }

// The module's string id (256 bytes).
void ReportModuleString(int id) {
  char text[256] = {0};
  LoadStringA(Module().resources, static_cast<UINT>(id), text, sizeof text);
  WriteErrorReportLine(REPORT_CONTINUATION, text);
}

// The version is kept as raw bytes in the settings, so it is copied into an integer and not read
// through a cast pointer. Zeroed bytes, as a reset leaves them, give version 0.
int RecordedMakerVersion(const ProjectSettingsRecord& s) {
  int32_t version = 0;
  memcpy(&version, s.default_cable_maker_version, sizeof version);
  return version;
}

// An empty maker name means that the default comes from the project's own cable store. The limit
// of 24 lets a name fill its field without a terminating zero; MakerName uses the same limit.
bool MakerNamed(const ProjectSettingsRecord& s) { return strnlen(s.default_cable_maker_name, 24) > 0; }

std::string MakerName(const ProjectSettingsRecord& s) {
  return std::string(s.default_cable_maker_name, strnlen(s.default_cable_maker_name, 24));
}

// The folder of the project's cable store: the central folder of a single-line project, else
// the master-data folder (the project's ".All" folder once a project is open).
const char* CableStoreFolder() {
  // The central folder is taken only when the project is of a single-line kind and the folder text
  // is not empty; if either is lacking, the master-data folder serves.
  const Ond* ond = Module().ond;
  if (ond && ond->single_line_project_kind > 0 && ond->single_line_centre_folder[0])
    return ond->single_line_centre_folder;
  return MasterDataFolder();
}

bool SameName(const char* stored, const char* wanted) { return strncmp(stored, wanted, 25) == 0; }

// The element must exist with segments and carry the default's name; the reset reason when not,
// and the name the element holds when that differs.
int CheckElement(int unit, int level, int element, const char* name, int noSegments, int otherName, char* stored) {
  // Returns 0 when the element matches. An index below 1, a failed segment query or a count of
  // zero gives noSegments, and stored is then left untouched. Only after that is the name read, so
  // a failed read or a differing name gives otherName.
  int count = 0;
  if (element < 1 || DataBaseGetSegmens(unit, level, element, &count, nullptr, 0) < 0 || count < 1) return noSegments;
  if (DataBaseNameRead(unit, level, element, stored, 26) < 0 || !SameName(stored, name)) return otherName;
  return 0;
}

// The default follows the construction's record: its core count, the current core within it and
// its core names.
void FollowConstruction(ProjectSettingsRecord& s, const CableTypeRecord& type) {
  const DefaultCableCheckHooks& hooks = CableFile().defaultCheck;
  // The count is limited to 0..kCableCores before use, because it bounds the loop over the core
  // names below and must fit the settings' one-byte field.
  int16_t cores = 0;
  memcpy(&cores, &type.coreCount, sizeof cores);
  cores = static_cast<int16_t>(std::clamp<int>(cores, 0, kCableCores));
  if (s.cable_core_count != cores) {
    const int before = s.cable_core_count;
    s.cable_core_count = static_cast<uint8_t>(cores);
    MarkSettingsChanged(s);
    if (hooks.followed) hooks.followed(745, before, cores, 0, nullptr, nullptr);
  }
  // The current core counts from zero, so a value equal to the count is already outside. It falls
  // back to 2, or to 0 when the cable has no core 2: with 4 cores a current core of 6 becomes 2,
  // with 2 cores it becomes 0.
  if (s.cable_current_core >= s.cable_core_count) {
    const int before = s.cable_current_core;
    s.cable_current_core = 2;
    if (s.cable_current_core >= s.cable_core_count) s.cable_current_core = 0;
    MarkSettingsChanged(s);
    if (hooks.followed) hooks.followed(746, before, s.cable_current_core, 0, nullptr, nullptr);
  }
  // Counts the names changed so far. The hook gets the value before the increment, so the first
  // changed name reports 0 and a caller can tell the start of a series.
  int renamed = 0;
  for (int i = 0; i < cores; ++i) {
    // Only 15 bytes are taken into a zeroed buffer of 16, so the new name is terminated whatever
    // the type record holds.
    char name[16] = {0};
    memcpy(name, type.cores[i][0], 15);
    if (strncmp(s.cable_core_names[i], name, 16) != 0) {
      // One byte longer than the stored name, which may use all 16 bytes, so that the hook
      // receives a terminated text.
      char old[17] = {0};
      memcpy(old, s.cable_core_names[i], 16);
      memcpy(s.cable_core_names[i], name, 16);
      MarkSettingsChanged(s);
      if (hooks.followed) hooks.followed(775, renamed, 0, i, old, name);
      ++renamed;
    }
  }
  // Only a check that gets this far clears the open bit; the started bit stays, so later calls of
  // CheckDefaultCableType return at once.
  s.cable_type_check_state &= static_cast<uint8_t>(~kCheckOpen);
}

// The reset of a check that found the default gone: the module's own report, or the plain reset.
void ResetChecked(int reason, const char* storedName) {
  // An installed hook replaces the plain reset entirely, so the settings then change only as far
  // as the hook itself changes them.
  if (void (*reset)(int, const char*) = CableFile().defaultCheck.reset) reset(reason, storedName);
  else ResetDefaultCableType(reason);
}

}  // namespace

void FillCableRecordFromDefaults(void) {
  // The check comes first because it may change the core count, the names or the type that are
  // copied below.
  if (CableFile().defaultCheck.checkOnFill) CheckDefaultCableType(0);
  CableFileState& f = CableFile();
  // Cleared before the settings are tested, so without settings the caller gets an empty record
  // and not the previous cable.
  memset(&f.record, 0, sizeof f.record);
  const ProjectSettingsRecord* s = Module().settings;
  if (!s) return;
  CableRecord& r = f.record.record;
  // The limit also protects the loop below that copies the core names by this count.
  r.core_count = std::min<uint8_t>(s->cable_core_count, kCableCores);
  r.core_setting = s->cable_current_core;
  r.zero_78 = 0;
  r.type_index = static_cast<int16_t>(s->default_cable_type_index);
  r.construction_index = static_cast<int16_t>(s->default_cable_construction_index);
  memcpy(r.type_name, s->default_cable_type_name, sizeof r.type_name);
  memcpy(r.construction_name, s->default_cable_construction_name, sizeof r.construction_name);
  static_assert(sizeof r.manufacturer ==
                    sizeof s->default_cable_maker_name + sizeof s->default_cable_maker_version,
                "the default cable's maker reference");
  // One copy takes the maker name and the version that follows it, so these two settings fields
  // must stay adjacent and in this order.
  memcpy(&r.manufacturer, s->default_cable_maker_name, sizeof r.manufacturer);
  // The field id: that of the file's field, else that of the current field, else the text for
  // no field.
  const int n = f.current;
  const char* id = s->current_field_cable_identifier;
  // Field numbers start at 1 and the identifiers at 0: field 3 uses cable_identifiers[2].
  if (n >= 1 && n <= 255) id = s->cable_identifiers[n - 1];
  else if (s->current_field >= 1) id = s->cable_identifiers[s->current_field - 1];
  memcpy(r.field_id, id, sizeof r.field_id);
  r.field_id[sizeof r.field_id - 1] = 0;
  // The sixth character of the field id decides the mark: an asterisk is carried over, anything
  // else gives a blank.
  r.mark = r.field_id[5] == '*' ? '*' : ' ';
  for (int i = 0; i < r.core_count; ++i) memcpy(f.record.cores[i].name, s->cable_core_names[i], 16);
  memcpy(&r.type_data, s->cable_optical_data, sizeof r.type_data);
  int32_t fibre = 0;
  int16_t wave = 0;
  memcpy(&fibre, s->cable_optical_data, sizeof fibre);
  memcpy(&wave, s->cable_optical_data + 4, sizeof wave);
  if (IsThisCableOptical(fibre, wave)) r.flags |= 0x01;
}

}  // namespace common

void CheckDefaultCableType(int forced) {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return;
  uint8_t& state = s->cable_type_check_state;
  // A call with forced at 0 runs again while the open bit is set, that is, until a check has
  // reached FollowConstruction. With forced nonzero, a check already started is enough to return.
  if ((state & common::kCheckStarted) && (!(state & common::kCheckOpen) || forced)) return;
  state |= common::kCheckStarted | common::kCheckOpen;
  // Nothing to check when neither index is set, which is the state ResetDefaultCableType leaves.
  // If just one is set the check goes on, and CheckElement refuses the other.
  if (s->default_cable_type_index <= 0 && s->default_cable_construction_index <= 0) return;

  int unit = common::kCableUnit;
  if (common::MakerNamed(*s)) {
    const std::string name = common::MakerName(*s);
    const bool followOnly = common::CableFile().defaultCheck.followOnly;
    unit = OpenQualifiedDataBase_Manufacturer(common::HostWindow(), common::kCertifiedCables, name.c_str(),
                                              followOnly ? 1 : 0);
    // Any unit number outside 17..127 counts as a failed opening. The default is reset for it
    // unless followOnly is set.
    if (unit < 17 || unit > 127) {
      WriteErrorReportMessage(562, -1, 0, 0);
      common::ReportModuleString(744);
      if (!followOnly) common::ResetChecked(-1, nullptr);
      CloseDataBaseUnitQuiet(common::kCableUnit);
      return;
    }
    const int current = GetOpenedQualifiedDataBase_Manufacturer(common::HostWindow(), common::kCertifiedCables,
                                                                name.c_str());
    const int recorded = common::RecordedMakerVersion(*s);
    // A database older than the one recorded is reported, but the check continues with it:
    // recorded 5 and current 4 writes the messages and still compares the elements.
    if (current < recorded) {
      WriteErrorReportMessage(563, -1, 0, 0);
      if (common::CableFile().defaultCheck.reset) common::CableFile().defaultCheck.reset(-2, nullptr);
      common::ReportModuleString(564);
      char line[128];
      snprintf(line, sizeof line, "   -K\xe1" "bel megad\xe1skori verzi\xf3: %i <---> K\xe1" "bel adatb\xe1zis verzi\xf3= %i",
               recorded, current);
      WriteErrorReportLine(REPORT_CONTINUATION, line);
    }
  } else if (OpenMasterDataFile(common::kCableUnit, common::CableStoreFolder(), MASTERDATA_CABLES, "Kabelek",
                                common::kCableSignature, 0) < 0) {
    // When the store cannot be opened the default stays as it is, and the open bit remains set, so
    // the next unforced call tries again.
    return;
  }

  char stored[27] = {0};
  // The type at level 1 is checked before the construction at level 2, and the second check runs
  // only if the first passed. So stored belongs to the element that failed; it is handed on only
  // for 688 and 689, the reasons for a name that does not match.
  int reason =
      common::CheckElement(unit, 1, s->default_cable_type_index, s->default_cable_type_name, 687, 688, stored);
  if (!reason)
    reason = common::CheckElement(unit, 2, s->default_cable_construction_index, s->default_cable_construction_name,
                                  742, 689, stored);
  if (reason) {
    if (!common::CableFile().defaultCheck.followOnly)
      common::ResetChecked(reason, reason == 688 || reason == 689 ? stored : nullptr);
  } else if (ReadCableTypeRecord(unit, s->default_cable_construction_index) >= 0) {
    common::FollowConstruction(*s, common::ElementRecords().cable);
  }
  CloseDataBaseUnitQuiet(common::kCableUnit);
}

void ResetDefaultCableType(int reason) {
  // Reason -2, used for an older maker database, leaves the default in place.
  if (reason == -2) return;
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return;
  // With both indexes at -1, later checks return before opening any database.
  s->default_cable_type_index = -1;
  s->default_cable_construction_index = -1;
  char name[25];
  memset(name, 0, sizeof name);
  strncpy(name, "Nincs tipusa", sizeof name - 1);
  VrSysString(109, name, sizeof name);
  memcpy(s->default_cable_type_name, name, sizeof name);
  memset(s->default_cable_construction_name, 0, sizeof s->default_cable_construction_name);
  strcpy(s->default_cable_construction_name, "(48x?.?mm2)");
  // Must agree with the 48 in the construction name set above.
  s->cable_core_count = 48;
  // Without a maker name the default no longer refers to a manufacturer database.
  memset(s->default_cable_maker_name, 0, sizeof s->default_cable_maker_name);
  memset(s->default_cable_maker_version, 0, sizeof s->default_cable_maker_version);
  memset(s->cable_core_names, 0, sizeof s->cable_core_names);
  common::MarkSettingsChanged(*s);
}
