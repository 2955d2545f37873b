// Cross-reference texts of the circuit sheet: page, column zone and row letter of a grid cell as
// the analysis, the lists, the documentation and the sheet's own connection texts print them.
#pragma once

namespace sheet {

// The cross-reference text of a cell of a page into buffer (at least 24 bytes). Reference mode 0
// gives "page/zone", mode 1 "page/zone/letter", mode 2 and above the grid position text, mode 2
// without its blanks. Fine zones are five columns and rows wide (1..16, "A".."J"), coarse zones
// ten (1..8, "A".."F"); coarse zones allow no mode above 1. The column is clamped to 0..79 and
// the row to 0..49.
void FormatCrossReference(int page, int column, int row, char* buffer);

// The column zone of a column and the row letter of a row for the project's zone mode.
int CrossReferenceColumnZone(int column);
char CrossReferenceRowLetter(int row);

}  // namespace sheet
