// The scale table of the scaled graphic list cells.
#include "store/scale_table.h"

namespace listora {
namespace {

// Holds the fixed scales and finds the row of a stored factor; rows are known by position, so
// order and count must stay.
const ScaleRow kListScaleRows[kScaleRows] = {
    {"M=5:1   ", 5.0},       {"M=2:1   ", 2.0},        {"M=1:1   ", 1.0},       {"M=1:2   ", 0.5},
    {"M=1:5   ", 0.2},       {"M=1:10  ", 0.1},        {"M=1:15  ", 0.066666},  {"M=1:20  ", 0.05},
    {"M=1:25  ", 0.04},      {"M=1:50  ", 0.02},       {"M=1:75  ", 0.01333},   {"M=1:100 ", 0.01},
    {"M=1:200 ", 0.005},     {"M=1:250 ", 0.004},      {"M=1:500 ", 0.002},     {"M=1:720 ", 0.001388888},
    {"M=1:1000", 0.001},     {"M=1:1440", 0.000694444}, {"M=1:2000", 0.0005},   {"M=1:2880", 0.00034722222},
    {"M=1:4000", 0.00025},   {"M=1:5000", 0.0002},
};

}  // namespace

const ScaleRow* ScaleTable() { return kListScaleRows; }

// Compares without tolerance: 0.066666 gives row 6, but 1.0 / 15 equals no entry and falls to row
// 0, M=5:1.
int ScaleRowOfFactor(double factor) {
  for (int row = 0; row < kScaleRows; ++row)
    if (kListScaleRows[row].factor == factor) return row;
  return 0;
}

}  // namespace listora
