// The chart facility: the demo facility with field 1 holding the chart module's devices (see
// testsupport/chart_field.h), two device-table sheets and one cable-table sheet counted, and the
// installation's circuit symbol store "ZarvoWin32\Data\Radadevo.Msf", which the chart module opens.
#include <stdint.h>

#include <windows.h>

#include <tabulon.h>

#include <testsupport/chart_field.h>

#include "testsupport/facility/facility_stores.h"

namespace {

constexpr int kChartUnit = facility::kBuilderUnit;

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
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  const short symbolLevels[] = {256, 255, 255, 0};
  ok = ok && facility::NewFacilityStore("C:\\ZarvoWin32\\Data\\Radadevo.Msf", symbolLevels,
                                        "LogikalSymbolData for Brinvexo STROVAN V8.4");
  return ok ? 0 : 1;
}

}  // namespace

// 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeChartFacility(int devices, int pages) {
  return MakeChartFacility(devices, pages);
}
