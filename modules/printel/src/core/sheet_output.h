// The circuit sheet's grid drawn through the page output's hooks (the printer or the DXF writer):
// the sheet drawers of the carried build, each grid drawing skipped while a table the caller has
// not got is missing.
#pragma once

#include "libs/pageoutput/print_page.h"

namespace printel {

// The page output's sheet drawing bound to the drawers, each behind the test of its tables.
void BindSheetOutput();

// The three grid drawings, each skipped while a table it needs is missing: the place area borders
// (the planes and the places), the cell symbols and the wires (the planes, the strips and the bus
// wires).
void DrawPlaceAreaBordersIfPresent(int mode, int frame);
void DrawAllCellSymbolsIfPresent(int mode);
void DrawSheetWiresIfPresent(int mode);

}  // namespace printel
