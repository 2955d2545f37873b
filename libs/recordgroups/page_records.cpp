// The records of the current page.
#include "libs/recordgroups/page_records.h"

#include <stdio.h>
#include <string.h>

#include "common/base/module_state.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"

namespace recordgroups {
namespace {

// A symbol group's head: its insertion point, and its angle, symbol number, kind and name.
std::string PageRecordGroupHeadFields(const uint8_t* head, PageRecord* r) {
  GroupHeadRecord g;
  // Copied out of the raw bytes so that the fields can be read whatever the alignment of head.
  memcpy(&g, head, sizeof g);
  r->points.push_back(g.insertion);
  const GroupSymbol symbol = GroupHeadSymbol();
  // One byte more than the 36 copied, so a name that fills its field is still terminated.
  char name[37] = {0};
  memcpy(name, head + kSymbolHeadName, 36);
  char text[128];
  // An equipment's head also names its device.
  char device[24] = {0};
  if (symbol.device > 0) snprintf(device, sizeof device, " device %d", static_cast<int>(symbol.device));
  snprintf(text, sizeof text, "angle %g symbol %d kind %d%s %s", g.angle, symbol.number, symbol.kind, device, name);
  return text;
}

}  // namespace

std::vector<PageRecord> ReadPageRecords(int store) {
  std::vector<PageRecord> out;
  ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  // Returns before the store is switched, so the drawing store stays as it was.
  if (!s) return out;
  DrawingDataAdress(store);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    // The read fills the host's element fields that the rest of the loop uses, so it must come
    // first. A record that reads as 0 is left out of the result.
    if (record_data_read(type) == 0) continue;
    PageRecord r;
    r.type = type;
    r.graphicType = GetGrafikType();
    r.layer = get_record_layer();
    // Lines, symbols, texts and group heads add their own data, copied because the next read
    // reuses the same fields. Other types keep only type, graphic type and layer.
    if (type == 2) {
      r.points.assign(s->elementPoints, s->elementPoints + s->elementPointCount);
      r.lineStyle = s->elementLineStyle;
    }
    else if (type == 4) r.points.push_back(s->elementSymbolPoint);
    else if (type == 5) {
      r.points.push_back(s->elementTextPoint);
      r.text.assign(s->elementText, strnlen(s->elementText, sizeof s->elementText));
      r.textStyle = s->elementTextStyle;
    } else if (type == DC_REC_GROUP_HEAD && s->groupHead) {
      r.text = PageRecordGroupHeadFields(s->groupHead, &r);
    }
    out.push_back(r);
  }
  DrawingDataAdress(1);
  return out;
}

std::string FormatPageRecords(const std::vector<PageRecord>& records) {
  std::string out;
  char number[64];
  for (const PageRecord& r : records) {
    // A line of type 2 on layer 3 might give "2 0 3 10,20 30,20". Coordinates print with six
    // significant digits, so 1234.567 appears as 1234.57.
    snprintf(number, sizeof number, "%d %d %d", r.type, r.graphicType, r.layer);
    out += number;
    for (const DrawPoint& p : r.points) {
      snprintf(number, sizeof number, " %g,%g", p.x, p.y);
      out += number;
    }
    if (!r.text.empty()) out += " " + r.text;
    out += "\n";
  }
  return out;
}

}  // namespace recordgroups
