// The scale table of the scaled graphic list cells: 22 scales, each a name of 8 characters padded
// with blanks and its factor (drawing length per real length) with exactly the digits stored.
#pragma once

namespace listora {

constexpr int kScaleRows = 22;

struct ScaleRow {
  char name[9];  // 8 characters and the terminator
  double factor;
};

// The rows in the order of the scale combo.
const ScaleRow* ScaleTable();
// The row whose factor equals the stored one exactly, else row 0 (NaN included).
int ScaleRowOfFactor(double factor);

}  // namespace listora
