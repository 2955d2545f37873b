// The readers of a symbol qualification: the input is an element in the layout of
// fuzz::ElementInput, written as element 1 of every level of a fresh own store and of a fresh
// certified store (so it is at once the symbol list, a symbol with its drawing and stored
// assignment, and a frame). The lists are loaded and matched for circuit and single-line symbols
// and for frames, as the compare worker does, and the assignments saved. A choice that names no
// candidate of its entry is a fault.
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "qualification/qualification_state.h"
#include "qualification/symbol_matching.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "store_element.h"

namespace {

constexpr int kOwnUnit = 4;
constexpr int kCertifiedUnit = 20;
const short kLevelSizes[] = {2, 8, 8, 0};

Ond* Application() {
  static std::vector<uint8_t> bytes(sizeof(Ond), 0);
  return reinterpret_cast<Ond*>(bytes.data());
}

bool NewStore(int unit, const char* relative, const char* path) {
  fuzz::RemoveFile(relative);
  return DataBaseUnitNewOpen(unit, path, kLevelSizes) == 0;
}

void CheckChoices() {
  for (const datora::MasterSymbolEntry& s : datora::Qualification().masterSymbols) {
    if (!datora::IsAssigned(s.selected.flags)) continue;
    bool found = false;
    for (const datora::SymbolMatch& c : s.candidates) found = found || c.number == s.selected.number;
    if (!found) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  fuzz::MakeFolder("ZarvoWin32/Data");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::Module().ond = Application();
  Application()->OperationRunFlag = 1;
  if (!NewStore(kOwnUnit, "ZarvoWin32/Data/Own.Msf", "C:\\ZarvoWin32\\Data\\Own.Msf")) return 0;
  if (!NewStore(kCertifiedUnit, "ZarvoWin32/Data/Cert.Msf", "C:\\ZarvoWin32\\Data\\Cert.Msf")) {
    DataBaseUnitClose(kOwnUnit);
    return 0;
  }
  for (int level = 0; level <= 2; ++level) {
    fuzz::WriteStoreElement(kOwnUnit, level, 1, input);
    fuzz::WriteStoreElement(kCertifiedUnit, level, 1, input);
  }
  for (int kind = 1; kind <= 3; ++kind) {
    datora::ClearQualificationLists();
    datora::QualificationState& q = datora::Qualification();
    q.kind = kind;
    q.masterUnit = kOwnUnit;
    q.certifiedUnit = kCertifiedUnit;
    datora::LoadAndMatchSymbols();
    CheckChoices();
    datora::SaveSymbolAssignments();
  }
  datora::ClearQualificationLists();
  DataBaseUnitClose(kOwnUnit);
  DataBaseUnitClose(kCertifiedUnit);
  return 0;
}

// Elements as the symbol editor and a saved qualification leave them: a list of one symbol, the
// symbol's drawing of two lines, its frame number, and its assignment record.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/Data");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  fuzz::RemoveFile("ZarvoWin32/Data/Seed.Msf");
  DataBaseUnitNewOpen(kOwnUnit, "C:\\ZarvoWin32\\Data\\Seed.Msf", kLevelSizes);
  // The list element: one item, number 1, named "Nyito".
  const int16_t count = 1;
  DataBaseJellemzoWrite(kOwnUnit, 0, 1, &count, 1);
  uint8_t item[38] = {1, 0, 'N', 'y', 'i', 't', 'o'};
  DataBaseSegmensWrite(kOwnUnit, 0, 1, 1, item, sizeof item);
  seeds.push_back({"symbol_list.bin", fuzz::ElementInputBytes(fuzz::ReadStoreElement(kOwnUnit, 0, 1))});
  // A drawing of two lines as the editor stores it, and the assignment record.
  std::vector<char> store(4096, 0);
  DrawStoreHeader state = {};
  DrawingStoreDescriptor d = {};
  d.data = store.data();
  d.header = &state;
  d.bufferSize = d.fillLimit = static_cast<int32_t>(store.size());
  DrawingDataAdress(1);
  DrawingStoreDescriptor* previous = DrawingDataAdressExt(&d, 1);
  LineStyleData style = {};
  const DrawPoint a[2] = {{0, 0}, {10, 0}}, b[2] = {{0, 0}, {0, 10}};
  SetLine(&style, 2, a);
  record_write(DC_REC_LINE);
  SetLine(&style, 2, b);
  record_write(DC_REC_LINE);
  DrawingDataAdressExt(previous, 1);
  DataBaseSegmensWrite(kOwnUnit, 1, 1, 1, store.data(), DC_STORE_PREFIX_BYTES + state.usedLength);
  WriteSymbolAssignmentRecord(kOwnUnit, 1, 1, datora::SymbolAssignment{1, datora::AssignAutomatic});
  seeds.push_back({"symbol_with_drawing_and_assignment.bin", fuzz::ElementInputBytes(fuzz::ReadStoreElement(kOwnUnit, 1, 1))});
  DataBaseUnitClose(kOwnUnit);
}
