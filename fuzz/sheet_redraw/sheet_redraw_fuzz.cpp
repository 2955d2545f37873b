// The circuit sheet's redraw over a stored page: the input is a page element of the field store
// (its layout tag and its planes) as the logical page loader reads it; the page is loaded as the
// circuit module loads it, and the whole sheet is repainted as the host's repaint calls it, so
// that every cell word a damaged store can hold goes through the drawers of place borders, wires,
// bus-wire references, elements, connections, terminals and cable marks.
//
// Input: an element in the layout of fuzz::ElementInput (a plane is 16,000 bytes).
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <testsupport/sheet_settings.h>

#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "fuzz_support.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/sheet_drawing.h"
#include "grid/sheet_redraw.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "circuit_sheet.h"
#include "store_element.h"

namespace {

constexpr int kUnit = 1;
constexpr int kPage = 1;
constexpr int kPlaces = 3;

// The circuit module's state with a field store open, the five planes allocated, three mounting
// places, the project's drawing settings given and the whole sheet in view.
void Sheet() {
  static bool ready = [] {
    static std::vector<MountingPlaceRecord> places;
    fuzz::CircuitSheetRecords& r = fuzz::CircuitSheet(kUnit);
    testsupport::GiveSheetDrawingSettings(*r.settings);
    r.host->logical_page_state = -1;
    r.host->drawing_settings->viewWindowMin = {0, 0};
    r.host->drawing_settings->viewWindowMax = {420, 297};
    testsupport::GivePlaces(places, kPlaces);
    return true;
  }();
  (void)ready;
  schemora::DrawSwitches() = schemora::SheetDrawSwitches();
  schemora::DrawSwitches().rasterMarks = 0;  // the raster reads no cell
  schemora::ResetDrawingCallbacks(9);
  DrawcoreSetUserBreak(0);
  drawcore::ClearDisplayList();
}

// An element cell that is its element's origin.
void PutElement(int c, int r, int part, int device) {
  using namespace schemora;
  sheet::SetCellWord(sheet::Plane::Halo, c, r, kHaloElement | kHaloOrigin);
  sheet::SetCellWord(sheet::Plane::Leir, c, r, static_cast<uint32_t>(device) << 9 | static_cast<uint32_t>(part) << 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sheet();
  fuzz::WriteStoreElement(kUnit, kLogicalPageLevel, kPage, fuzz::ParseElementInput(data, size));
  if (sheet::LoadLogicalPage(kPage) == sheet::kStoreDone) schemora::RedrawLogicalSheet(nullptr);
  sheet::ClearLogicalPlanes();
  drawcore::ClearDisplayList();
  standin::ui::ClearEvents();  // boxes took their default answers; their log would grow
  return 0;
}

// Pages as SaveLogicalPage writes them: wire runs and a bus wire, a place border, elements (a page
// connection, a device part), a terminal with its text and a connection point.
void WriteSeeds(fuzz::Seeds& seeds) {
  using namespace schemora;
  Sheet();
  auto save = [&](const char* name, int page) {
    sheet::MarkLogicalPageChanged();
    sheet::SaveLogicalPage(page);
    seeds.push_back({name, fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, kLogicalPageLevel, page))});
  };
  sheet::ClearLogicalPlanes();
  for (int c = 10; c < 20; ++c) sheet::SetCellWord(sheet::Plane::Kieg, c, 10, sheet::kWireRight);
  for (int r = 10; r < 16; ++r) sheet::SetCellWord(sheet::Plane::Kieg, 20, r, sheet::kWireDown | kKiegBusWire);
  for (int c = 30; c < 34; ++c)
    sheet::SetCellWord(sheet::Plane::Halo, c, 30, kHaloPlaceBorder | (1u << 2) | sheet::CellWord(sheet::Plane::Halo, c, 30));
  save("wires_and_place_border.bin", 2);

  sheet::ClearLogicalPlanes();
  PutElement(40, 40, sheet::kPartPageConnection, 0);
  PutElement(12, 20, 1, 3);
  sheet::SetCellWord(sheet::Plane::Term, 11, 5, 0x31u);
  sheet::SetCellWord(sheet::Plane::Halo, 11, 5, kHaloConnectPoint);
  sheet::SetCellWord(sheet::Plane::Wire, 10, 5, 0x00010002u);
  save("elements_and_terminal.bin", 3);
  sheet::ClearLogicalPlanes();
}
