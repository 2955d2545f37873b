#include "dialog/cable_type.h"

#include <string.h>

#include <hubrix/qualified.h>

#include "common/base/module_state.h"
#include "common/masterdata/pickora_binding.h"
#include "common/masterdata/pickora_exports.h"

namespace analyra {

namespace {

constexpr int kCableTypeScope = 34;
constexpr int kCableMakerKind = 6;
constexpr size_t kMakerReferenceAt = 13961;
constexpr size_t kMakerReferenceBytes = 33;
static_assert(sizeof(ManufacturerRef) == kMakerReferenceBytes, "the record's maker reference");

char* MakerReference(ProjectSettingsRecord& s) { return reinterpret_cast<char*>(&s) + kMakerReferenceAt; }

void CopyName(char* to, size_t room, const char* from) {
  memset(to, 0, room);
  memcpy(to, from, strnlen(from, room - 1));
}

}  // namespace

void TakePickedCableType(ProjectSettingsRecord& s, const PickedCableType& p) {
  const int cores = p.cores < 0 ? 0 : (p.cores > kPickedCores ? kPickedCores : p.cores);
  s.default_cable_type_index = p.type;
  CopyName(s.default_cable_type_name, sizeof s.default_cable_type_name, p.typeName);
  s.default_cable_construction_index = p.construction;
  CopyName(s.default_cable_construction_name, sizeof s.default_cable_construction_name, p.constructionName);
  s.cable_core_count = static_cast<uint8_t>(cores);
  s.change_marker = 1;
  if (s.cable_current_core >= cores) s.cable_current_core = cores > 2 ? 2 : 0;
  memset(s.cable_core_names, 0, sizeof s.cable_core_names);
  for (int i = 0; p.coreNames && i < cores; ++i) {
    const char* name = p.coreNames + i * kPickedCoreNameBytes;
    memcpy(s.cable_core_names[i], name, strnlen(name, sizeof s.cable_core_names[0] - 1));
  }
  s.cable_type_check_state = static_cast<uint8_t>((s.cable_type_check_state | 0x1) & ~0x2);
  if (p.cableData) memcpy(s.cable_optical_data, p.cableData, sizeof s.cable_optical_data);
}

int CallPickoraSetKabelTipus(HWND dialog) {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return 0;
  using Proc = pickora_exports::SetKabelTipusProc;
  PickedCableType picked;
  picked.type = static_cast<int16_t>(s->default_cable_type_index);
  picked.construction = static_cast<int16_t>(s->default_cable_construction_index);
  static char names[kPickedCores * kPickedCoreNameBytes];
  uint8_t data[sizeof s->cable_optical_data] = {0};
  char maker[kMakerReferenceBytes];
  memcpy(maker, MakerReference(*s), sizeof maker);
  memset(names, 0, sizeof names);
  const int chosen = common::CallPickora<Proc>(dialog, "SetKabelTipus", [&](Proc pick) {
    return pick(dialog, &picked.type, &picked.construction, &picked.cores, picked.typeName, picked.constructionName,
                names, data, kCableTypeScope, maker);
  });
  if (!chosen || picked.construction < 0) return 0;
  picked.coreNames = names;
  picked.cableData = data;
  TakePickedCableType(*s, picked);
  ManufacturerRef selected{};
  GetSelectedQualifiedDataBase_ManufacturerData(dialog, kCableMakerKind, &selected);
  memcpy(MakerReference(*s), &selected, kMakerReferenceBytes);
  return 1;
}

void ShowCableMakerData(HWND dialog) {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return;
  ManufacturerRef maker{};
  memcpy(&maker, MakerReference(*s), kMakerReferenceBytes);
  GetQualifiedDataBase_Property(dialog, maker, kCableMakerKind, 4103);
}

}  // namespace analyra
