// The material code index of the material store: article code to material number, loaded once
// from segment 2 of level 0 element 1 (count x 17 bytes) or rebuilt from the material records.
#include <string.h>

#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/project_store.h"

using common::MasterData;

namespace {

constexpr int kIndexBlockBytes = MATERIAL_INDEX_ENTRIES * static_cast<int>(sizeof(MaterialCodeIndexEntry));
static_assert(kIndexBlockBytes == 139264, "index block");
constexpr int kMaterialUnit = 10;

// The index element (level 0 element 1) needs its second segment.
int EnsureIndexSegment(int unit) {
  int count = 0;
  int sizes[2] = {0, 0};
  int result = DataBaseGetSegmens(unit, 0, 1, &count, sizes, 2);
  if (result >= 0 && count < 2) result = DataBaseSetSegmens(unit, 0, 1, 2);
  return result;
}

int OpenMaterials(int unit, const char* folder, int mode) {
  return OpenMasterDataFile(unit, folder, MASTERDATA_MATERIALS, "Anyagok", common::kMaterialSignature, mode);
}

bool CodeEquals(const char* stored, size_t width, const char* code) {
  size_t n = strnlen(stored, width);
  return strlen(code) == n && memcmp(stored, code, n) == 0;
}

}  // namespace

int OpenMaterialDataBase(int unit, const char* folder, int openFlag) {
  common::MasterDataState& md = MasterData();
  if (md.materialIndex) return 0;
  if (openFlag && OpenMaterials(unit, folder, 1) < 0) return 1;
  int count = 0;
  int sizes[2] = {0, 0};
  int result = DataBaseGetSegmens(unit, 0, 1, &count, sizes, 2);
  if (result >= 0 && count < 2) {
    result = DataBaseSetSegmens(unit, 0, 1, 2);
    sizes[1] = 0;
  }
  if (result >= 0) {
    if (sizes[1] <= 0) {
      RebuildMaterialIndex(unit);
    } else {
      FreeMaterialIndex();
      if (common::MemLock(&md.materialIndex, kIndexBlockBytes)) {
        int length = 0;
        int read = DataBaseSegmensRead(unit, 0, 1, 2, md.materialIndex, kIndexBlockBytes, &length);
        // A segment longer than the block, or one that reads short, leaves the index empty.
        if (read >= 0 && length == sizes[1]) md.materialCount = length / static_cast<int>(sizeof(MaterialCodeIndexEntry));
      }
    }
  }
  if (openFlag) DataBaseUnitClose(unit);
  return 0;
}

void RebuildMaterialIndex(int unit) {
  common::MasterDataState& md = MasterData();
  FreeMaterialIndex();
  if (!common::MemLock(&md.materialIndex, kIndexBlockBytes)) return;
  int previousUnit = md.currentUnit;
  md.currentUnit = unit;
  for (int element = 1; element <= MATERIAL_INDEX_ENTRIES; ++element) {
    int segments = 0;
    if (DataBaseGetSegmens(unit, 3, element, &segments, nullptr, 0) < 0 || segments < 1) continue;
    ReadArticleCode(unit, 3, element);
    const char* code = common::MasterDataCode();
    if (!code[0] || code[0] == '?') continue;
    MaterialCodeIndexEntry& entry = md.materialIndex[md.materialCount++];
    memset(&entry, 0, sizeof entry);
    entry.material = static_cast<int16_t>(element);
    strncpy(entry.code, code, sizeof entry.code - 1);
  }
  if (EnsureIndexSegment(unit) >= 0)
    DataBaseSegmensWrite(unit, 0, 1, 2, md.materialIndex, md.materialCount * static_cast<int>(sizeof(MaterialCodeIndexEntry)));
  md.currentUnit = previousUnit;
}

int FindMaterialIndexByName(const char* code, int* number) {
  const common::MasterDataState& md = MasterData();
  if (!code || !md.materialIndex) return 0;
  for (int i = 0; i < md.materialCount; ++i) {
    const MaterialCodeIndexEntry& entry = md.materialIndex[i];
    if (!CodeEquals(entry.code, sizeof entry.code, code)) continue;
    if (number) *number = entry.material;
    return 1;
  }
  return 0;
}

void FreeMaterialIndex(void) {
  common::MemFree(&MasterData().materialIndex);
  MasterData().materialCount = 0;
}

namespace {

// The material of the article code in the material store of the folder (null: the module's
// master-data folder); keepLevel puts back the data version level that opening the store sets.
int FindMaterialNumber(const char* folder, const char* code, int* materialNumber, bool keepLevel) {
  common::MasterDataState& md = MasterData();
  const int level = md.versionLevel;
  if (*materialNumber > 0) {
    const int opened = OpenMaterials(kMaterialUnit, folder, 0);
    if (keepLevel) md.versionLevel = level;
    if (opened < 0) return 1;
    char stored[16] = {0};
    int length = 0;
    DataBaseSegmensRead(kMaterialUnit, 3, *materialNumber, 1, stored, 15, &length);
    DataBaseUnitClose(kMaterialUnit);
    if (CodeEquals(stored, 15, code)) return 0;
    *materialNumber = 0;
  }
  OpenMaterialDataBase(kMaterialUnit, folder, 1);
  if (keepLevel) md.versionLevel = level;
  int number = 0;
  if (!FindMaterialIndexByName(code, &number)) return 1;
  *materialNumber = number;
  return 0;
}

}  // namespace

int ResolveMaterialNumber(const char* code, int* materialNumber) {
  if (!code || !materialNumber) return 1;
  // Before the module opened a field store the number is taken as it is.
  if (!common::Stores().fieldOpen) return 0;
  return FindMaterialNumber(nullptr, code, materialNumber, false);
}

int FindMaterialNumberInFolder(const char* folder, const char* code, int* materialNumber) {
  if (!code || !materialNumber) return 1;
  return FindMaterialNumber(folder, code, materialNumber, true);
}
