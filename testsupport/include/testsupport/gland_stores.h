// The master data the gland step of the analysis reads, written as the master-data editors lay
// them out: a cable store "Kabelek.Msf" with constructions of given outer diameters, and a material
// store "Anyagok.Msf" with group 1, sub-group 3 "PG" and its materials (glands of kind 3 with a
// clamping range). The analysis tests, its benchmark and the demo facility make their stores with
// these.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <tabulon.h>

#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "libs/masterdialogs/material_records.h"

namespace testsupport {

constexpr int kGlandStoreUnit = 30;

// A protection class code: each digit stored as digit + 1.
constexpr int GlandIp(int first, int second) { return (first + 1) | ((second + 1) << 8); }

struct GlandStoreMaterial {
  int element;
  const char* name;
  const char* code;
  double from, to, size;
  int kind;
};

// Constructions (level 2) of the given outer diameters.
inline bool WriteGlandCableStore(const std::string& folder, const std::vector<std::pair<int, double>>& types) {
  const short levels[] = {256, 255, 255, 0};
  const std::string path = folder + "Kabelek.Msf";
  DeleteFileA(path.c_str());
  if (DataBaseUnitNewOpen(kGlandStoreUnit, path.c_str(), levels) != 0) return false;
  DataBaseNameWrite(kGlandStoreUnit, 0, 1, common::kCableSignature);
  bool ok = true;
  for (const auto& t : types) {
    CableTypeRecord type;
    memset(&type, 0, sizeof type);
    memcpy(type.tag, "V10.0", 6);
    type.value62 = t.second;
    ok = ok && DataBaseSegmensWrite(kGlandStoreUnit, 2, t.first, 1, &type, sizeof type) >= 0;
  }
  DataBaseUnitClose(kGlandStoreUnit);
  return ok;
}

inline bool WriteGlandMaterialList(int level, int owner, const std::vector<std::pair<int, const char*>>& items) {
  datora::MaterialList list = {};
  memcpy(list.tag, datora::kMaterialListTag, sizeof datora::kMaterialListTag);
  for (size_t i = 0; i < items.size() && i < static_cast<size_t>(datora::kNameListItems); ++i) {
    list.items[i].element = static_cast<int16_t>(items[i].first);
    snprintf(list.items[i].name, sizeof list.items[i].name, "%s", items[i].second);
  }
  return DataNameListKI_Version(kGlandStoreUnit, level, sizeof(datora::MaterialListItem), &list, owner,
                                static_cast<int>(items.size()), datora::kMaterialListTag,
                                datora::kMaterialListTagBytes) >= 0;
}

inline bool WriteGlandMaterialStore(const std::string& folder, const std::vector<GlandStoreMaterial>& materials) {
  const short levels[] = {2, 65, 65, 256, 0};
  const std::string path = folder + "Anyagok.Msf";
  DeleteFileA(path.c_str());
  if (DataBaseUnitNewOpen(kGlandStoreUnit, path.c_str(), levels) != 0) return false;
  DataBaseNameWrite(kGlandStoreUnit, 0, 1, common::kMaterialSignature);
  bool ok = WriteGlandMaterialList(0, 1, {{1, "Glands"}}) && WriteGlandMaterialList(1, 1, {{3, "PG"}});
  DataBaseNameWrite(kGlandStoreUnit, 2, 3, "PG");
  std::vector<std::pair<int, const char*>> items;
  for (const GlandStoreMaterial& m : materials) {
    items.push_back({m.element, m.name});
    DataBaseNameWrite(kGlandStoreUnit, 3, m.element, m.name);
    ok = ok && AnyagSzamKI(kGlandStoreUnit, 3, m.element, m.code) >= 0;
    uint8_t property[270] = {0};
    memcpy(property + 6, &m.kind, 4);
    memcpy(property + 14, &m.from, 8);
    memcpy(property + 22, &m.to, 8);
    memcpy(property + 30, &m.size, 8);
    const int ip = GlandIp(5, 4);
    memcpy(property + 46, &ip, 4);
    ok = ok && SaveMaterialProperies(kGlandStoreUnit, m.element, property) >= 0;
  }
  ok = ok && WriteGlandMaterialList(2, 3, items);
  DataBaseUnitClose(kGlandStoreUnit);
  return ok;
}

}  // namespace testsupport
