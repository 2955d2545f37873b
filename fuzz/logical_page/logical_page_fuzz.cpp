// The logical page loader: the input is a page element of the field store as the record database
// hands it to the loader: its name (the layout tag) and its segments (the planes). The element is
// written to a field store and loaded as the circuit module loads a page, upgrades included; then
// the planes are scanned and the page saved again.
//
// Input: an element in the layout of fuzz::ElementInput (a plane is 16,000 bytes; other lengths are
// what a damaged store gives).
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "fuzz_support.h"
#include "circuit_sheet.h"
#include "store_element.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace {

constexpr int kUnit = 1;
constexpr int kPage = 1;

// The circuit module's state with a field store open and the five planes allocated.
void Sheet() { fuzz::CircuitSheet(kUnit); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sheet();
  fuzz::WriteStoreElement(kUnit, kLogicalPageLevel, kPage, fuzz::ParseElementInput(data, size));
  common::Module().ond->field_store_writable = 1;
  sheet::LoadLogicalPage(kPage);
  sheet::NeedsTermSegment();
  sheet::MarkLogicalPageChanged();
  sheet::SaveLogicalPage(kPage);
  return 0;
}

// Pages as SaveLogicalPage writes them: an empty page (four planes) and one with a terminal text
// (five planes).
void WriteSeeds(fuzz::Seeds& seeds) {
  Sheet();
  sheet::ClearLogicalPlanes();
  sheet::MarkLogicalPageChanged();
  sheet::SaveLogicalPage(2);
  seeds.push_back({"empty_page.bin", fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, kLogicalPageLevel, 2))});
  sheet::SetCellWord(sheet::Plane::Wire, 10, 5, 0x00010002u);
  sheet::SetCellWord(sheet::Plane::Term, 11, 5, 0x31u);
  sheet::SetCellWord(sheet::Plane::Halo, 11, 5, 1u << 16);
  sheet::SaveLogicalPage(3);
  seeds.push_back({"page_with_terminal_text.bin",
                   fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, kLogicalPageLevel, 3))});
}
