// The records of the current page as the drawing commands wrote them, for the modules' testing
// exports and their tests: type, graphic type, layer, the points of a line (the point of a symbol or text) and
// the text of a text record; a group head's insertion point with its angle, symbol number, kind
// and name.
#pragma once

#include <string>
#include <vector>

#include <drawcore.h>

#include "records/style_records.h"

namespace recordgroups {

struct PageRecord {
  int type = 0;
  int graphicType = 0;
  int layer = 0;
  std::vector<DrawPoint> points;
  std::string text;
  LineStyleData lineStyle{};  // a line's style
  TextStyleData textStyle{};  // a text's style
};

// Every record of the sheet (store 1) or of the paste store (0) but free attribute records, in
// store order; the sheet is the drawing store afterwards.
std::vector<PageRecord> ReadPageRecords(int store = 1);
// One line a record: "type graphic layer x,y x,y ... [text]".
std::string FormatPageRecords(const std::vector<PageRecord>& records);

}  // namespace recordgroups
