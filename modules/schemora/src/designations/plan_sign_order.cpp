#include "designations/plan_sign_order.h"

#include <stdio.h>
#include <string.h>

#include <records/ond.h>
#include <records/plan_state_record.h>
#include <records/project_settings_record.h>

#include "cables/escape_key.h"
#include "common/base/user_ini.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"

namespace schemora {

namespace {

constexpr const char* kSection = "DevicePlanSignOrder";
constexpr int kDesignationLimit = 16;

struct Flag {
  const char* key;
  int32_t PlanSignOrderSettings::*field;
};
const Flag kFlags[] = {
    {"Horizontal", &PlanSignOrderSettings::horizontal}, {"PlaceRepeat", &PlanSignOrderSettings::placeRepeat},
    {"FirstSymbol", &PlanSignOrderSettings::firstSymbol}, {"PageInSign", &PlanSignOrderSettings::pageInSign},
    {"IsPrefix", &PlanSignOrderSettings::isPrefix},     {"IsSufix", &PlanSignOrderSettings::isSufix},
    {"AfterClass", &PlanSignOrderSettings::afterClass}, {"QuestionIs", &PlanSignOrderSettings::questionIs},
};

struct SettingsStore {
  bool loaded = false;
  PlanSignOrderSettings stored, working;
};
SettingsStore& Store() {
  static SettingsStore s;
  return s;
}

// The rebuild of the list being handled: its items as they were and as rebuilt so far.
struct ListRebuild {
  std::vector<DesignationGroupItem> original;
  std::vector<DesignationGroupItem> rebuilt;
};
ListRebuild& Rebuild() {
  static ListRebuild r;
  return r;
}

int own_run_flag = 0;  // the run flag when there is no host record
int32_t* RunFlag() {
  Ond* ond = TheOnd();
  return ond ? &ond->OperationRunFlag : &own_run_flag;
}

int Unit() { return common::Stores().fieldUnit; }

void Append(char* out, const char* text) {
  size_t n = strlen(out);
  while (*text && n < kDesignationLimit) out[n++] = *text++;
  out[n] = 0;
}
void AppendNumber(char* out, int value) {
  char digits[16];
  snprintf(digits, sizeof digits, "%d", value);
  Append(out, digits);
}

void ShowStatus(HWND dialog, const char* title, const DesignationGroupItem& item) {
  if (!dialog) return;
  char text[512];
  snprintf(text, sizeof text, "%s", title);
  AppendFieldDesignation(text, item.place - 1, 1);
  AppendPlaceDesignation(text, item.place - 1, item.panel, 1);
  AppendDeviceSign(text);
  strncat(text, item.designation, strnlen(item.designation, sizeof item.designation));
  SetDlgItemTextA(dialog, 1670, text);
}

// ESC between two steps stops the run.
void PollStop(HWND dialog) {
  if (dialog && PollEscapeKey(dialog)) StopPlanSignRun();
}

bool SameItem(const DesignationGroupItem& a, const DesignationGroupItem& b) { return memcmp(&a, &b, sizeof a) == 0; }

// The list in memory becomes the rebuilt items followed by the untouched ones in their old order,
// so that after a stop or in a per-place run every item still shows what its record carries.
// 1 when the list differs from what it was.
int CloseRebuild() {
  ListRebuild& r = Rebuild();
  std::vector<DesignationGroupItem> list = r.rebuilt;
  for (const DesignationGroupItem& old : r.original) {
    if (old.device <= 0) continue;
    bool taken = false;
    for (const DesignationGroupItem& n : r.rebuilt) taken = taken || n.device == old.device;
    if (!taken) list.push_back(old);
  }
  common::DeviceModelState& m = common::Devices();
  int changed = list.size() != r.original.size() ? 1 : 0;
  for (size_t i = 0; !changed && i < list.size(); ++i) changed = !SameItem(list[i], r.original[i]);
  m.groupCount = static_cast<int>(list.size());
  for (size_t i = 0; i < list.size() && i < DESIGNATION_GROUP_ROOM; ++i) m.group[i] = list[i];
  return changed;
}

// The exchange step of entry i over the later entries (of the same place when place > 0): false
// when the run was stopped.
bool SettleEntry(size_t i, int place) {
  std::vector<PlanSignOrderEntry>& e = CurrentPlanSignRun().entries;
  for (size_t j = i + 1; j < e.size(); ++j) {
    if (place > 0 && e[j].item.place != place) continue;
    if (PlanSignRunStopped()) return false;
    if (e[j].key < e[i].key) std::swap(e[i], e[j]);
  }
  return true;
}

}  // namespace

bool operator==(const PlanSignOrderSettings& a, const PlanSignOrderSettings& b) {
  for (const Flag& f : kFlags)
    if (a.*f.field != b.*f.field) return false;
  return strcmp(a.prefix, b.prefix) == 0 && strcmp(a.sufix, b.sufix) == 0;
}

PlanSignOrderSettings& StoredPlanSignOrder() { return Store().stored; }
PlanSignOrderSettings& WorkingPlanSignOrder() { return Store().working; }

void LoadPlanSignOrderSettings() {
  SettingsStore& s = Store();
  if (!s.loaded) {
    s.stored = PlanSignOrderSettings();
    for (const Flag& f : kFlags) ExchangeUserIniFlag(kSection, f.key, '-', &(s.stored.*f.field), 0, 1);
    ExchangeIniString(common::UserIniPath(), kSection, "Prefix", "", s.stored.prefix, sizeof s.stored.prefix, 1);
    ExchangeIniString(common::UserIniPath(), kSection, "Sufix", "", s.stored.sufix, sizeof s.stored.sufix, 1);
    s.loaded = true;
  }
  s.working = s.stored;
}

void SavePlanSignOrderSettings() {
  SettingsStore& s = Store();
  for (const Flag& f : kFlags) {
    if (s.stored.*f.field == s.working.*f.field) continue;
    ExchangeUserIniFlag(kSection, f.key, '-', &(s.working.*f.field), 1, 1);
    s.stored.*f.field = s.working.*f.field;
  }
  WriteUserIniString(kSection, "Prefix", s.stored.prefix, s.working.prefix);
  WriteUserIniString(kSection, "Sufix", s.stored.sufix, s.working.sufix);
}

void ForgetPlanSignOrderSettings() { Store() = SettingsStore(); }

int DropEmptyPlanSignAffixes(PlanSignOrderSettings& s) {
  int changed = 0;
  if (s.isPrefix && !s.prefix[0]) s.isPrefix = 0, changed = 1;
  if (s.isSufix && !s.sufix[0]) s.isSufix = 0, changed = 1;
  return changed;
}

void FormatOrderedDesignation(const char* code, int number, int page, char out[17]) {
  const PlanSignOrderSettings& s = WorkingPlanSignOrder();
  out[0] = 0;
  Append(out, code ? code : "");
  const char* prefix = s.isPrefix ? s.prefix : "";
  const char* sufix = s.isSufix ? s.sufix : "";
  if (!s.pageInSign) {
    Append(out, prefix);
    AppendNumber(out, number);
    Append(out, sufix);
  } else if (s.afterClass) {
    Append(out, prefix);
    AppendNumber(out, page);
    Append(out, sufix);
    AppendNumber(out, number);
  } else {
    AppendNumber(out, number);
    Append(out, prefix);
    AppendNumber(out, page);
    Append(out, sufix);
  }
}

int32_t PlanSignPositionKey(int horizontal, int page, int column, int row) {
  const uint32_t base = static_cast<uint32_t>(page) * 10000u;
  const uint32_t rest = horizontal ? static_cast<uint32_t>(column) * 100u + static_cast<uint32_t>(row)
                                   : static_cast<uint32_t>(row) * 100u + static_cast<uint32_t>(column);
  return static_cast<int32_t>(base + rest);
}

void PlanSignReferencePosition(int firstSymbol, int horizontal, PlanSignOrderEntry& e) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const DevicePartTable& parts = common::CurrentParts();
  const DeviceBoxTable& boxes = common::CurrentBoxes();
  const int count = w.symbolPartCount < 0 ? 0 : w.symbolPartCount > DEVICE_SYMBOL_PARTS ? DEVICE_SYMBOL_PARTS
                                                                                          : w.symbolPartCount;
  e.page = e.column = e.row = 0;
  e.partIndex = 0;
  e.boxPart = 0;
  if (!firstSymbol && count > 0 && parts.parts[0].symbolNumber > 0 && parts.parts[0].state > 0) {
    e.page = parts.parts[0].pageNumber;
    e.column = parts.parts[0].column;
    e.row = parts.parts[0].row;
    return;
  }
  bool found = false;
  int32_t best = 0;
  auto consider = [&](int page, int column, int row, int index, uint8_t box) {
    const int32_t key = PlanSignPositionKey(horizontal, page, column, row);
    if (found && key >= best) return;
    found = true;
    best = key;
    e.page = static_cast<int16_t>(page);
    e.column = static_cast<int16_t>(column);
    e.row = static_cast<int16_t>(row);
    e.partIndex = static_cast<int16_t>(index);
    e.boxPart = box;
  };
  for (int i = 0; i < count; ++i) {
    const DevicePartRecord& p = parts.parts[i];
    if (p.symbolNumber > 0 && p.state > 0) consider(p.pageNumber, p.column, p.row, i, 0);
  }
  for (int i = 0; i < DEVICE_BOX_PARTS; ++i) {
    const DeviceBoxPart& b = boxes.boxes[i];
    if (b.state > 0) consider(b.pageNumber, b.column, b.row, i, 1);
  }
}

PlanSignRun& CurrentPlanSignRun() {
  static PlanSignRun run;
  return run;
}

void StartPlanSignRun(HWND dialog) {
  PlanSignRun& r = CurrentPlanSignRun();
  r.dialog = dialog;
  r.devices = r.changed = r.deviations = r.redraw = 0;
  r.running = 1;
  r.entries.clear();
  *RunFlag() = 1;
}

void StopPlanSignRun() { *RunFlag() = 0; }
bool PlanSignRunStopped() { return *RunFlag() == 0; }

int CollectPlanSignOrderEntries(HWND dialog, int horizontal, int firstSymbol) {
  PlanSignRun& r = CurrentPlanSignRun();
  r.entries.clear();
  common::DeviceModelState& m = common::Devices();
  ListRebuild& rb = Rebuild();
  rb.original.assign(m.group, m.group + (m.groupCount < 0 ? 0 : m.groupCount));
  rb.rebuilt.clear();
  for (const DesignationGroupItem& item : rb.original) {
    if (item.device <= 0) continue;
    ReadDeviceWorkRecord(Unit(), item.device, 1, 1);
    ShowStatus(dialog, "K\xe9sz\xfcl\xe9kek kigy\xfbjt\xe9se: ", item);
    PlanSignOrderEntry e;
    e.item = item;
    PlanSignReferencePosition(firstSymbol, horizontal, e);
    r.entries.push_back(e);
    PollStop(dialog);
    if (PlanSignRunStopped()) break;
  }
  return static_cast<int>(r.entries.size());
}

void AssignOrderedDesignation(const char* code, int counter, int index, int* listChanged) {
  PlanSignRun& r = CurrentPlanSignRun();
  ListRebuild& rb = Rebuild();
  PlanSignOrderEntry& e = r.entries[index];
  char designation[17];
  FormatOrderedDesignation(code, counter, e.page + common::Pages().pageOffset, designation);
  const size_t position = rb.rebuilt.size();
  if (listChanged && (position >= rb.original.size() || strcmp(rb.original[position].designation, designation) != 0))
    *listChanged = 1;
  e.serial = static_cast<int16_t>(counter);
  DesignationGroupItem item = e.item;
  memset(item.designation, 0, sizeof item.designation);
  memcpy(item.designation, designation, strlen(designation));
  rb.rebuilt.push_back(item);
  if (strcmp(designation, e.item.designation) == 0) return;

  ReadDeviceWorkRecord(Unit(), e.item.device, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  if (strncmp(w.designation, e.item.designation, sizeof w.designation) != 0) ++r.deviations;
  memset(w.designation, 0, sizeof w.designation);
  memcpy(w.designation, designation, strlen(designation));
  const ProjectSettingsRecord* settings = Settings();
  if (settings && settings->current_field != 255) {
    const int current = PlanState() ? PlanState()->current_page : -1;
    const int count = w.symbolPartCount < 0 ? 0 : w.symbolPartCount > DEVICE_SYMBOL_PARTS ? DEVICE_SYMBOL_PARTS
                                                                                            : w.symbolPartCount;
    for (int i = 0; i < count; ++i) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      if (p.state <= 0) continue;
      StoreSymbolPartGraphic(e.item.device, i);
      if (p.pageNumber == current) r.redraw = 1;
    }
    for (int i = 0; i < DEVICE_BOX_PARTS; ++i) {
      const DeviceBoxPart& b = common::CurrentBoxes().boxes[i];
      if (b.state <= 0) continue;
      StoreBoxPartGraphic(e.item.device, i);
      if (b.pageNumber == current) r.redraw = 1;
    }
  }
  WriteDeviceWorkRecord(Unit(), e.item.device, 1, 0, 0);
  if (listChanged) *listChanged = 1;
  ++r.changed;
}

int SortAndRenumberPlanSign(HWND dialog, const char* code, int placeRepeat, int horizontal) {
  PlanSignRun& r = CurrentPlanSignRun();
  std::vector<PlanSignOrderEntry>& e = r.entries;
  for (PlanSignOrderEntry& x : e) x.key = PlanSignPositionKey(horizontal, x.page, x.column, x.row);
  int listChanged = 0;
  Rebuild().rebuilt.clear();
  if (e.empty()) return CloseRebuild();
  if (placeRepeat) {
    int counter = 1;
    for (size_t i = 0; i + 1 < e.size(); ++i) {
      ShowStatus(dialog, "K\xe9sz\xfcl\xe9kek rendez\xe9se: ", e[i].item);
      if (!SettleEntry(i, 0)) return CloseRebuild();
      AssignOrderedDesignation(code, counter++, static_cast<int>(i), &listChanged);
      PollStop(dialog);
      if (PlanSignRunStopped()) return CloseRebuild();
    }
    AssignOrderedDesignation(code, counter, static_cast<int>(e.size() - 1), &listChanged);
    return CloseRebuild() | listChanged;
  }
  BuildSzerhelyIndex();
  const common::PlanDataState& plan = common::PlanData();
  for (int number = 1; number <= 255; ++number) {
    const int place = plan.placeIndex[number];
    if (place < 1) continue;
    int counter = 1;
    PollStop(dialog);
    if (PlanSignRunStopped()) return CloseRebuild();
    for (size_t i = 0; i + 1 < e.size(); ++i) {
      if (e[i].item.place != place) continue;
      ShowStatus(dialog, "K\xe9sz\xfcl\xe9kek rendez\xe9se: ", e[i].item);
      if (!SettleEntry(i, place)) return CloseRebuild();
      AssignOrderedDesignation(code, counter++, static_cast<int>(i), &listChanged);
    }
    if (e.back().item.place == place) AssignOrderedDesignation(code, counter, static_cast<int>(e.size() - 1), &listChanged);
  }
  return CloseRebuild() | listChanged;
}

int RenumberPlanSign(HWND dialog, int element, const char* code, int placeRepeat, int firstSymbol, int horizontal) {
  PlanSignRun& r = CurrentPlanSignRun();
  CollectPlanSignOrderEntries(dialog, horizontal, firstSymbol);
  if (PlanSignRunStopped()) {
    Rebuild().rebuilt.clear();
    CloseRebuild();
    return 0;
  }
  const int changed = SortAndRenumberPlanSign(dialog, code, placeRepeat, horizontal);
  r.devices = static_cast<int>(r.entries.size());
  if (PlanSignRunStopped()) {
    // What was renumbered before the stop is on the records already: the list follows them.
    if (changed) WriteDeviceGroupItems(Unit(), element);
    return 0;
  }
  if (changed) WriteDeviceGroupItems(Unit(), element);
  return changed || r.changed ? 1 : 0;
}

int RenumberAllPlanSigns(HWND dialog, int element, int placeRepeat, int firstSymbol, int horizontal) {
  PlanSignRun& r = CurrentPlanSignRun();
  common::DeviceModelState& m = common::Devices();
  int any = 0;
  int last = -1;
  for (int k = 0; k < m.codeCount && k < DESIGNATION_CODES; ++k) {
    const DesignationCodeEntry code = m.codes[k];
    last = code.groupElement;
    if (ReadDeviceGroupItems(Unit(), code.groupElement) < 0) m.groupCount = 0;
    CollectPlanSignOrderEntries(dialog, horizontal, firstSymbol);
    if (PlanSignRunStopped()) {
      Rebuild().rebuilt.clear();
      CloseRebuild();
      break;
    }
    char text[4] = {};
    memcpy(text, code.code, 3);
    any |= SortAndRenumberPlanSign(dialog, text, placeRepeat, horizontal);
    r.devices += static_cast<int>(r.entries.size());
    WriteDeviceGroupItems(Unit(), code.groupElement);
    if (PlanSignRunStopped()) break;
  }
  if (last != element && element > 0) ReadDeviceGroupItems(Unit(), element);
  if (PlanSignRunStopped()) return 0;
  return any || r.changed ? 1 : 0;
}

}  // namespace schemora
