// The material editor's readers: the input is an element in the layout of fuzz::ElementInput,
// written as element 1 of every level of a fresh material store; its first segment is also the
// editor's state file "Anyagok.Sta". The editor loads its selection and its three name lists as
// it does when it opens, reads the chosen material's code and property record and rebuilds the
// record from its values. A position file that reads back with an element below -1 or 0, or a
// name not ended inside its field, a list count outside 0 to 64, a chosen element that is not in its list,
// or a rebuilt record that reads back with another kind is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/masterdata_files.h"
#include "editors/material_editor.h"
#include "editors/material_properties.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "store_element.h"

namespace {

constexpr int kUnit = 10;
const char kStateRelative[] = "ZarvoWin32/Data/Anyagok.Sta";
const short kLevelSizes[] = {1, 64, 2048, 8192, 0};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Anyagok.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  return CreateMasterDataFile(kUnit, "C:\\ZarvoWin32\\Data\\", "Anyagok", kLevelSizes, common::kMaterialSignature) >= 0;
}

void CheckList(const datora::MaterialEditorState& e, int list) {
  const int count = e.counts[list];
  if (count < 0 || count > 64) abort();
  const int chosen = datora::CurrentElement(list);
  if (chosen < 1) return;
  for (int row = 0; row < count; ++row)
    if (e.lists[list].items[row].element == chosen) return;
  abort();
}

// The position file as the editor and the picker read it: no element but -1 or 1 and up, every
// name ended inside its field.
void CheckSelection(const datora::MaterialSelection& s) {
  for (int16_t element : {s.group, s.subGroup, s.material})
    if (element != -1 && element < 1) abort();
  for (const char* name : {s.groupName, s.subGroupName, s.materialName})
    if (!memchr(name, 0, datora::kNameSize)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  if (!NewStore()) return 0;
  for (int level = 0; level <= 3; ++level) fuzz::WriteStoreElement(kUnit, level, 1, input);
  fuzz::RemoveFile(kStateRelative);
  if (!input.segments.empty()) fuzz::WriteFile(kStateRelative, input.segments[0]);

  datora::MaterialEditorState& e = datora::MaterialEditor();
  e = datora::MaterialEditorState();
  e.unit = kUnit;
  datora::ResetMaterialSelection();
  datora::LoadMaterialSelection(fuzz::Host(kStateRelative), e.selection);
  CheckSelection(e.selection);
  datora::LoadMaterialLists();
  for (int list = datora::kGroups; list <= datora::kMaterials; ++list) CheckList(e, list);

  datora::MaterialPropertiesRecord record;
  if (datora::ReadMaterialPropertyRecord(kUnit, 1, &record)) {
    const datora::PropertyValues values = datora::ValuesOfRecord(record);
    datora::CheckPropertyValues(values);
    if (datora::ValuesOfRecord(datora::RecordOfValues(values)).kind != values.kind) abort();
  }
  DataBaseUnitClose(kUnit);
  return 0;
}

// Stores as the editor leaves them: a group list with one group and its sub-group and material
// lists, the material with its code, cost and property records; the state file beside them.
void WriteSeeds(fuzz::Seeds& seeds) {
  NewStore();
  const char* names[] = {"K\xe1" "belsaruk", "Cs\xf5k\xe1" "belsaru", "KS 10"};
  for (int level = 1; level <= 3; ++level) DataBaseNameWrite(kUnit, level, 1, names[level - 1]);
  datora::MaterialEditorState& e = datora::MaterialEditor();
  e = datora::MaterialEditorState();
  e.unit = kUnit;
  datora::ResetMaterialSelection();
  for (int list = datora::kGroups; list <= datora::kMaterials; ++list) {
    datora::MaterialListItem& item = e.lists[list].items[0];
    item.element = 1;
    strncpy(item.name, names[list], sizeof item.name - 1);
    e.counts[list] = 1;
  }
  e.selection.group = e.selection.subGroup = e.selection.material = 1;
  for (int list = datora::kGroups; list <= datora::kMaterials; ++list) datora::SaveMaterialList(list);
  datora::PropertyValues values;
  values.kind = datora::kDiameters;
  const double diameters[4] = {10, 12, 14, 20};
  memcpy(values.diameters, diameters, sizeof diameters);
  const datora::MaterialPropertiesRecord record = datora::RecordOfValues(values);
  DataBaseSetSegmens(kUnit, 3, 1, 5);
  DataBaseSegmensWrite(kUnit, 3, 1, 4, &record, sizeof record);
  for (int level = 0; level <= 2; ++level) {
    fuzz::ElementInput element = fuzz::ReadStoreElement(kUnit, level, 1);
    if (element.segments.empty()) continue;
    seeds.push_back({"list_level_" + std::to_string(level) + ".bin", fuzz::ElementInputBytes(element)});
  }
  fuzz::ElementInput material = fuzz::ReadStoreElement(kUnit, 3, 1);
  seeds.push_back({"material_with_property.bin", fuzz::ElementInputBytes(material)});
  e.selection.changed = 1;
  fuzz::ElementInput state;
  state.name = "Anyagok";
  state.segments.push_back(std::string(reinterpret_cast<const char*>(&e.selection), sizeof e.selection));
  seeds.push_back({"state_file.bin", fuzz::ElementInputBytes(state)});
  DataBaseUnitClose(kUnit);
}
