// The workbook form of the function list: one sheet "Funkciólista", row 0 the header of the shown
// Excel columns (bold, filled with the header colour, medium borders with the grid), rows 1.. one
// line each (normal weight, justified, the card centred, filled with the device or terminal colour,
// thin borders with a medium left and right edge with the grid), every cell of number format "@";
// saved through the workbook kit beside the target and renamed. A sheet ends at row 65535: a line
// beyond it is not written and ends the run (see Full).
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "functionlist/function_list_settings.h"
#include "xlskit/workbook.h"

namespace docuvane {

constexpr char kFunctionListSheet[] = "Funkci\xf3lista";

// The kit's width (1/256 of a character) of an Excel column width w: w x 130.78, cut toward zero.
uint16_t XlsColumnWidth(int width);

// The module's one workbook, emptied at the begin of every run.
xlskit::Workbook& FunctionListWorkbook();

class FunctionListXls {
 public:
  explicit FunctionListXls(const FunctionListSettings& settings);
  // A new workbook with its sheet, the column widths and the header row.
  void Begin();
  // One line in the next row; false when the sheet is full (nothing written).
  bool WriteRow(const std::vector<std::string>& fields, bool deviceLine);
  bool Save(const std::string& path);
  int rows() const { return row_; }

 private:
  int Format(bool header, bool centred, int edges, int colour);
  // The data formats of a run, made once: [terminal line][centred][edges].
  int data_[2][2][4];
  const FunctionListSettings& settings_;
  xlskit::Sheet* sheet_ = nullptr;
  int row_ = 0;
};

}  // namespace docuvane
