// The chart facility: the demo facility with field 1 holding the chart module's devices (see
// testsupport/chart_field.h) and its cable file, two device-table sheets and one cable-table sheet counted, and the
// installation's circuit symbol store "ZarvoWin32\Data\Radadevo.Msf" with the devices' symbol,
// which the chart module opens.
#include <stdint.h>

#include <string>

#include <windows.h>

#include <tabulon.h>

#include <testsupport/chart_field.h>
#include <testsupport/single_line_symbols.h>
#include <testsupport/symbol_frames.h>

#include "testsupport/facility/facility_stores.h"

namespace {

constexpr int kChartUnit = facility::kBuilderUnit;

// Symbol 1 of the circuit symbol store, the devices' part: the breaker's drawing in a frame of 10 by
// 20 mm with its connections at the top and the bottom (frame element 1 of level 2), the sign left
// of it and the connection names beside the leads.
bool StoreChartSymbol(const char* path) {
  if (DataBaseUnitOpen(kChartUnit, path, 1) < 0) return false;
  const std::string image = testsupport::BreakerSymbolImage();
  SymbolFrameRecord frame = testsupport::UprightTwoPointFrame(5, 10);
  // The device's sign left of the drawing, the connection names right of its leads.
  frame.deviceSign[0] = {-4, 0, 0, 5};
  frame.connectPoints[0].name[0] = {2, 8, 0, 3};
  frame.connectPoints[1].name[0] = {2, -8, 0, 3};
  const int16_t frameNumber = 1;
  DataBaseSetSegmens(kChartUnit, 1, 1, 4);
  DataBaseSetSegmens(kChartUnit, 2, 1, 4);
  const bool ok = DataBaseNameWrite(kChartUnit, 1, 1, "QF") >= 0 &&
                  DataBaseSegmensWrite(kChartUnit, 1, 1, 1, image.data(), static_cast<int>(image.size())) >= 0 &&
                  DataBaseJellemzoWrite(kChartUnit, 1, 1, &frameNumber, 1) >= 0 &&
                  DataBaseNameWrite(kChartUnit, 2, 1, "QF") >= 0 &&
                  DataBaseSegmensWrite(kChartUnit, 2, 1, 1, &frame, sizeof frame) >= 0;
  DataBaseUnitClose(kChartUnit);
  return ok;
}

int MakeChartFacility(int devices, int pages) {
  if (facility::MakeDemoFacility() != 0) return 1;
  if (pages < 1) pages = 1;
  // Room for a field's full register of devices on level 3.
  const short fieldLevels[] = {256, 255, 255, 4096, 513, 0};
  if (!facility::NewFacilityStore(facility::FieldOneStore(), fieldLevels, "FieldData for Brinvexo STROVAN V100L"))
    return 1;
  if (!facility::StoreFieldPageCounts(pages)) return 1;
  if (DataBaseUnitOpen(kChartUnit, facility::FieldOneStore(), 1) < 0) return 1;
  const int16_t counts[5] = {1, static_cast<int16_t>(pages), 2, 1, 0};
  bool ok = DataBaseSegmensWrite(kChartUnit, 0, 5, 2, counts, sizeof counts) >= 0 &&
            testsupport::WriteChartField(kChartUnit, testsupport::ChartFacilityDevices(devices, pages));
  DataBaseUnitClose(kChartUnit);
  // The field's cable file beside its store.
  std::string cables = facility::FieldOneStore();
  cables = cables.substr(0, cables.rfind('\\') + 1) + "Kabelok.1";
  ok = ok && testsupport::WriteChartCables(cables.c_str(), testsupport::ChartFacilityCables());
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  const short symbolLevels[] = {256, 255, 255, 0};
  ok = ok && facility::NewFacilityStore("C:\\ZarvoWin32\\Data\\Radadevo.Msf", symbolLevels,
                                        "LogikalSymbolData for Brinvexo STROVAN V8.4");
  // The potential at the mark of W1's first core (page 3, column 23, row 10: 115, 195) and its net,
  // which the GOST cable list names the core by.
  ok = ok && facility::NewProjectPotentialDatabase(
                 "INSERT INTO POT_POTENTIAL (ID, NAME, STATE, PLANTYPE, PLANID, POS_FIELD, POS_PAGE, POS_X, POS_Y,"
                 " POT_EQUAL_ID) VALUES (1, 'L1', 1, 'LOGICAL', 0, 1, 3, 115, 195, 1)");
  return ok && StoreChartSymbol("C:\\ZarvoWin32\\Data\\Radadevo.Msf") ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeChartFacility(int devices, int pages) {
  return MakeChartFacility(devices, pages);
}
