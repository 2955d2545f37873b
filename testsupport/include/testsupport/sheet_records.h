// The records of the sheet in hand (Drawcore's sheet store), as a test reads a generated page back:
// each record's type, layer and graphic type, the points of a line, and a text's point, text and
// direction.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/types.h>

namespace testsupport {

struct SheetRecord {
  int type = 0;
  int graphicType = 0;
  int layer = 0;
  std::vector<DrawPoint> points;
  std::string text;
  double angle = 0;
};

// Every record of the sheet in store order (nothing without the host's drawing settings).
inline std::vector<SheetRecord> ReadSheetRecords(const DrawingSettingsBlock* d) {
  std::vector<SheetRecord> out;
  if (!d) return out;
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    if (record_data_read(type) == 0) continue;
    SheetRecord r;
    r.type = type;
    r.graphicType = GetGrafikType();
    r.layer = get_record_layer();
    if (type == 2) r.points.assign(d->elementPoints, d->elementPoints + d->elementPointCount);
    if (type == 5) {
      r.points.push_back(d->elementTextPoint);
      r.text.assign(d->elementText, strnlen(d->elementText, sizeof d->elementText));
      r.angle = d->elementTextStyle.TextDirection;
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace testsupport
