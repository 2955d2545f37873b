// The cabinet database of a list scope for the cabinet list's tests and the test facility:
// "Szekreny.Msf" with cabinet 1 "Szekreny A" (its front view drawing, its arrangement record, two
// further views "Oldal" and "Szerelolap" with the plate in view number 3 and the margins 10, 10,
// 20, 20, the drawing of the first further view) and cabinet 2 "Szekreny B" whose view record has
// another tag.
#pragma once

#include <string.h>

#include <memory>
#include <string>

#include <drawcore.h>
#include <tabulon.h>
#include <testsupport/single_line_symbols.h>

#include "libs/masterdialogs/cabinet_view_records.h"
#include "symbol_stores.h"

namespace listoratest {

// A drawing of one closed rectangle from the origin.
inline std::string RectangleImage(double width, double height) {
  return testsupport::PasteImage([width, height] {
    const LineStyleData style = {0, 1, 1};
    const DrawPoint outline[5] = {{0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}};
    SetLine(&style, 5, outline);
    record_write(DC_REC_LINE);
  });
}

// An arrangement record of a w x h outline from the origin, depth d.
inline ArrangementRecord BoxOf(double w, double h, double d) {
  ArrangementRecord r = BoxArrangement();
  r.dimensions[0] = static_cast<float>(w);
  r.dimensions[1] = static_cast<float>(h);
  r.dimensions[2] = static_cast<float>(d);
  const double points[5][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
  for (int i = 0; i < 5; ++i) r.outline[i] = {points[i][0], points[i][1]};
  r.textY = static_cast<float>(h + 5);
  r.symbolCount = 0;
  return r;
}

inline bool MakeListCabinetStore(int unit, const std::string& folder) {
  ListSymbolStoreWriter w(unit);
  const ArrangementRecord front = BoxOf(600, 800, 400);
  bool ok = w.NewStore(folder + "Szekreny.Msf", "FieldSymbolData for Brinvexo STROVAN V9.3") &&
            w.Symbol(1, 1, "Szekreny A", RectangleImage(600, 800), 1, 0, 0, {}) && w.Arrangement(1, front) &&
            w.Symbol(1, 2, "Szekreny B", RectangleImage(600, 800), 0, 0, 0, {}) &&
            w.Arrangement(2, front) && w.List(1, {{1, "Szekreny A"}, {2, "Szekreny B"}}, {"Allo szekrenyek"});
  std::unique_ptr<datora::CabinetViewList> list(new datora::CabinetViewList);
  memset(list.get(), 0, sizeof *list);
  memcpy(list->tag, "V10.0", 6);
  list->viewCount = 2;
  strcpy(list->views[0].name, "Oldal");
  list->views[0].record = BoxOf(400, 800, 600);
  strcpy(list->views[1].name, "Szerelolap");
  list->views[1].record = BoxOf(500, 300, 700);
  list->plateView = 3;
  const double margins[4] = {10, 10, 20, 20};
  memcpy(list->margins, margins, sizeof margins);
  const std::string side = RectangleImage(400, 800);
  for (int element : {1, 2}) DataBaseSetSegmens(unit, 1, element, 12);
  ok = ok && DataBaseSegmensWrite(unit, 1, 1, 10, list.get(), sizeof *list) >= 0 &&
       DataBaseSegmensWrite(unit, 1, 1, 11, side.data(), static_cast<int>(side.size())) >= 0;
  memcpy(list->tag, "V9.00", 6);
  ok = ok && DataBaseSegmensWrite(unit, 1, 2, 10, list.get(), sizeof *list) >= 0;
  w.Close();
  return ok;
}

}  // namespace listoratest
