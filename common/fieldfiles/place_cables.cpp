// Whether a mounting place carries cables: the place must be the only place in use of its field
// (whose number names the cable file "Kabelok" + "." + field), and that file must hold a written
// cable record.
#include <string.h>

#include "common/fieldfiles/cable_file.h"
#include "common/project/plan_data_segments.h"

namespace common {
namespace {

bool CableFileReadable(int n) {
  char path[MAX_PATH] = {0};
  MakeCableFileName(path, n);
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

}  // namespace
}  // namespace common

int CheckSzerhelyCodeAndCables(int position) {
  const MountingPlaceRecord* place = common::PlaceAt(position);
  if (!place) return 0;
  const common::PlanDataState& s = common::PlanData();
  for (int i = 0; i < s.placeCount; ++i)
    if (i != position - 1 && s.places[i].place_number > 0 && s.places[i].field_number == place->field_number) return 0;
  // The file is tested first: the loader would create a missing one.
  const int n = place->field_number;
  if (!common::CableFileReadable(n) || LoadPlaceCableTable(n) < 0) return 0;
  const PlaceCableTable& table = common::CableFile().table;
  for (int i = 0; i < kCableEntries; ++i)
    if (table.entries[i].record_offset > 0) return 1;
  return 0;
}
