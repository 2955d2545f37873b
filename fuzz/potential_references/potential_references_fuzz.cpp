// The reference search of a potential sign's delete: the input is a stored page element of the
// field store (its name and its segments, as the record database hands them over). It is written
// as page 2 of the current field while page 1 is current, and the search asks whether a sign cell
// of the stored pages shows a potential id, as the delete of a sign on page 1 asks.
//
// Input: an element in the layout of fuzz::ElementInput (a plane is 16,000 bytes; other lengths are
// what a damaged store gives).
#include <string.h>

#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "fuzz_support.h"
#include "libs/sheet/logical_page.h"
#include "potentials/cell_potentials.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "circuit_sheet.h"
#include "store_element.h"

namespace {

constexpr int kUnit = 1;
constexpr int kStoredPage = 2;

// The circuit module's state with a field store open, page 1 current and its planes allocated.
void Sheet() {
  static bool ready = [] {
    fuzz::CircuitSheet(kUnit);
    common::Stores().fieldOpen = true;
    return true;
  }();
  (void)ready;
}

// A stored page with the planes given (segments 1 to 5).
std::string PageBytes(const std::vector<uint32_t>& kieg, const std::vector<uint32_t>& term) {
  const std::vector<uint32_t> empty(kGridCells, 0);
  const std::vector<uint32_t>* planes[5] = {&empty, &kieg, &empty, &empty, &term};
  for (int s = 0; s < 5; ++s)
    DataBaseSegmensWrite(kUnit, kLogicalPageLevel, 3, s + 1, planes[s]->data(), kPlaneBytes);
  DataBaseNameWrite(kUnit, kLogicalPageLevel, 3, kLogicalPageTag);
  const std::string bytes = fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, kLogicalPageLevel, 3));
  DataBaseDeleteElem(kUnit, kLogicalPageLevel, 3);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sheet();
  fuzz::WriteStoreElement(kUnit, kLogicalPageLevel, kStoredPage, fuzz::ParseElementInput(data, size));
  for (int id : {1, 7, -1}) schemora::IsPotencialShownElsewhere(id, 30, 10);
  return 0;
}

// A page with a sign of potential 7, and one whose id has no sign flag.
void WriteSeeds(fuzz::Seeds& seeds) {
  Sheet();
  std::vector<uint32_t> kieg(kGridCells, 0), term(kGridCells, 0);
  kieg[sheet::CellIndex(12, 4)] = 2u | (1u << 5);
  term[sheet::CellIndex(12, 4)] = 7;
  seeds.push_back({"page_with_sign.bin", PageBytes(kieg, term)});
  kieg[sheet::CellIndex(12, 4)] = 2u;
  seeds.push_back({"id_without_sign.bin", PageBytes(kieg, term)});
}
