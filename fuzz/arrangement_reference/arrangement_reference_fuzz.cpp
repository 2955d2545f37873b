// The arrangement dialog's readers: the input is an element in the layout of fuzz::ElementInput,
// written as device type 1 (level 3) and nominal datum 1 (level 4) of a fresh device store. The
// references are read as the dialog opens (the type's alone, the effective one with the nominal
// datum), the stored pictures looked for on every segment pair, and the records of the shown own
// picture read. An opening state outside the reference values the dialog knows, a shown symbol
// outside 1 to 2048, or a size text longer than its field is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/arrangement_pictures.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "store_element.h"

namespace {

constexpr int kUnit = 2;
const short kLevelSizes[] = {129, 512, 2048, 8192, 16000, 0};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Keszulek.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  return CreateMasterDataFile(kUnit, "C:\\ZarvoWin32\\Data\\", "Keszulek", kLevelSizes, common::kDeviceSignature) >= 0;
}

bool KnownType(int r) { return r == -1 || r == datora::kOwnTypePicture || datora::IsArrangementSymbol(r); }
bool KnownNominal(int r) {
  return r == -1 || r == datora::kOwnNominalPicture || datora::IsNominalArrangementSymbol(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  if (!NewStore()) return 0;
  fuzz::WriteStoreElement(kUnit, 3, 1, input);
  fuzz::WriteStoreElement(kUnit, 4, 1, input);
  int16_t typeAlone = -1, effective = -1;
  if (ReadDeviceArrangementRef(kUnit, 1, -1, &typeAlone) < 0) typeAlone = -1;
  if (ReadDeviceArrangementRef(kUnit, 1, 1, &effective) < 0) effective = -1;
  datora::ArrangementDialogState s = datora::StartArrangementState(typeAlone, effective, true);
  if (!KnownType(s.typeReference) || !KnownNominal(s.nominalReference)) abort();
  for (int a = 0; a <= 12; ++a)
    for (int b = 0; b <= 12; ++b) {
      const int stored = datora::HasStoredPicture(kUnit, 3, 1, a, b);
      if (stored != 0 && stored != 1) abort();
    }
  s.typeStored = datora::HasStoredPicture(kUnit, 3, 1, 9, 10) != 0;
  s.nominalStored = datora::HasStoredPicture(kUnit, 4, 1, 7, 8) != 0;
  s.canEdit = s.symbolStore = true;
  for (bool nominal : {true, false}) {
    if (!nominal) datora::SetArrangementMode(s, false);
    const datora::ArrangementShown shown = datora::ArrangementShownOf(s);
    if (shown.kind == 3 && !datora::IsArrangementSymbol(shown.symbol)) abort();
    if (shown.kind == 1) ReadArrangementRecord(kUnit, 3, 1, 9);
    if (shown.kind == 2) ReadArrangementRecord(kUnit, 4, 1, 7);
    datora::ArrangementControlsOf(s);
    datora::ArrangementStatusText(s, "x");
    for (float v : common::CurrentArrangement().dimensions)
      if (datora::ArrangementSizeText(v).size() >= 47) abort();
  }
  DataBaseUnitClose(kUnit);
  return 0;
}

// A type with its own picture and a nominal datum with a symbol of its own; a type with a symbol
// and a nominal datum with its own picture.
void WriteSeeds(fuzz::Seeds& seeds) {
  const int16_t references[][2] = {{5000, 5017}, {12, 10000}, {-1, 17}};
  for (size_t k = 0; k < sizeof references / sizeof references[0]; ++k) {
    NewStore();
    for (int level = 3; level <= 4; ++level) {
      DataBaseNameWrite(kUnit, level, 1, level == 3 ? "B16" : "16A");
      DataBaseSetSegmens(kUnit, level, 1, 10);
      DataBaseSegmensWrite(kUnit, level, 1, 6, &references[k][level - 3], 2);
      common::CurrentArrangement() = ArrangementRecord{};
      common::CurrentArrangement().dimensions[0] = 45.0f;
      common::CurrentArrangement().dimensions[1] = 80.0f;
      common::CurrentArrangement().dimensions[2] = 70.5f;
      DataBaseSegmensWrite(kUnit, level, 1, level == 3 ? 9 : 7, &common::CurrentArrangement(), sizeof(ArrangementRecord));
      DataBaseSegmensWrite(kUnit, level, 1, level == 3 ? 10 : 8, "0123456789abcdrawing", 20);
      // All ten segments: the own picture lies beyond the seventh.
      fuzz::ElementInput element;
      element.name = level == 3 ? "B16" : "16A";
      static char buffer[1 << 17];
      for (int segment = 1; segment <= 10; ++segment) {
        int length = 0;
        DataBaseSegmensRead(kUnit, level, 1, segment, buffer, sizeof buffer, &length);
        element.segments.emplace_back(buffer, static_cast<size_t>(length));
      }
      seeds.push_back({"refs_" + std::to_string(k) + "_level_" + std::to_string(level) + ".bin",
                       fuzz::ElementInputBytes(element)});
    }
    DataBaseUnitClose(kUnit);
  }
}
