// The cabinet database of a list scope for the cabinet list's tests and the test facility:
// "Szekreny.Msf" with cabinet 1 "Szekreny A" (its front view drawing, its arrangement record, two
// further views "Oldal" and "Szerelolap" with the plate in view number 3 and the margins 10, 10,
// 20, 20, the drawing of the first further view) and cabinet 2 "Szekreny B" whose view record has
// another tag.
#pragma once

#include <string.h>

#include <memory>
#include <string>

#include <tabulon.h>
#include <testsupport/single_line_symbols.h>

#include "libs/masterdialogs/cabinet_view_records.h"
#include "symbol_stores.h"

namespace listoratest {

inline bool MakeListCabinetStore(int unit, const std::string& folder) {
  ListSymbolStoreWriter w(unit);
  ArrangementRecord front = BoxArrangement();
  front.dimensions[0] = 600;
  front.dimensions[1] = 800;
  front.dimensions[2] = 400;
  bool ok = w.NewStore(folder + "Szekreny.Msf", "FieldSymbolData for Brinvexo STROVAN V9.3") &&
            w.Symbol(1, 1, "Szekreny A", testsupport::TransformerSymbolImage(), 1, 0, 0, {}) &&
            w.Arrangement(1, front) &&
            w.Symbol(1, 2, "Szekreny B", testsupport::TransformerSymbolImage(), 0, 0, 0, {}) &&
            w.Arrangement(2, front) && w.List(1, {{1, "Szekreny A"}, {2, "Szekreny B"}}, {"Allo szekrenyek"});
  std::unique_ptr<datora::CabinetViewList> list(new datora::CabinetViewList);
  memset(list.get(), 0, sizeof *list);
  memcpy(list->tag, "V10.0", 6);
  list->viewCount = 2;
  strcpy(list->views[0].name, "Oldal");
  list->views[0].record = BoxArrangement();
  strcpy(list->views[1].name, "Szerelolap");
  list->views[1].record = BoxArrangement();
  list->views[1].record.dimensions[0] = 500;
  list->views[1].record.dimensions[2] = 300;
  list->plateView = 3;
  const double margins[4] = {10, 10, 20, 20};
  memcpy(list->margins, margins, sizeof margins);
  const std::string side = testsupport::BreakerSymbolImage();
  for (int element : {1, 2}) DataBaseSetSegmens(unit, 1, element, 12);
  ok = ok && DataBaseSegmensWrite(unit, 1, 1, 10, list.get(), sizeof *list) >= 0 &&
       DataBaseSegmensWrite(unit, 1, 1, 11, side.data(), static_cast<int>(side.size())) >= 0;
  memcpy(list->tag, "V9.00", 6);
  ok = ok && DataBaseSegmensWrite(unit, 1, 2, 10, list.get(), sizeof *list) >= 0;
  w.Close();
  return ok;
}

}  // namespace listoratest
