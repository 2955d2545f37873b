// The workbook form of the function list (see function_list_xls.h).
#include "functionlist/function_list_xls.h"

#include <string.h>

namespace docuvane {

// Fills the one shared workbook with the function list and saves it. Begin must come first: it
// creates the sheet, writes the header and registers the cell formats that WriteRow later picks by
// index. Each WriteRow takes the next row, and Save closes the workbook once it is written.
uint16_t XlsColumnWidth(int width) {
  const double w = width * 130.78;
  // The limits are tested before the cast because converting an out-of-range double to uint16_t is
  // undefined. Width 10 gives 1307, 502 would give 65651 and becomes 65535.
  return w <= 0 ? 0 : w >= 65535 ? 65535 : static_cast<uint16_t>(w);
}

xlskit::Workbook& FunctionListWorkbook() {
  static xlskit::Workbook workbook;
  return workbook;
}

FunctionListXls::FunctionListXls(const FunctionListSettings& settings) : settings_(settings) {}

// In edges, bit 1 marks the leftmost cell and bit 2 the rightmost. A negative colour leaves the
// cell unfilled.
int FunctionListXls::Format(bool header, bool centred, int edges, int colour) {
  const XlsListLayout& x = settings_.xls;
  xlskit::CellFormat f;
  f.font.face = std::string(x.XLSFontName, strnlen(x.XLSFontName, sizeof x.XLSFontName));
  f.font.height = x.XLSFontSize * 20;
  f.font.weight = header ? 700 : 400;
  f.numberFormat = "@";
  f.horizontal = header || centred ? xlskit::HAlign::Centre : xlskit::HAlign::Justify;
  f.vertical = xlskit::VAlign::Centre;
  if (colour >= 0) {
    f.solidFill = true;
    f.fillColour = colour + 8;
  }
  if (x.XLSGrid) {
    const xlskit::Line all = header ? xlskit::Line::Medium : xlskit::Line::Thin;
    f.top = f.bottom = all;
    f.left = header || (edges & 1) ? xlskit::Line::Medium : all;
    f.right = header || (edges & 2) ? xlskit::Line::Medium : all;
  }
  return FunctionListWorkbook().AddFormat(f);
}

void FunctionListXls::Begin() {
  xlskit::Workbook& book = FunctionListWorkbook();
  book.New(1);
  sheet_ = book.GetSheet(0);
  sheet_->Rename(kFunctionListSheet);
  row_ = 0;
  int column = 0;
  for (int i = 0; i < kDeviceColumns; ++i) {
    // Skipped columns do not advance the sheet column, so the header has no gaps. WriteRow expects
    // its fields in this same reduced order.
    if ((i == 1 && !settings_.IsPlaceName) || (i == 3 && !settings_.IsSubDevice)) continue;
    sheet_->SetColumnWidth(column, XlsColumnWidth(settings_.xls.columns[i].width));
    sheet_->SetCellFormat(0, column, Format(true, true, 0, settings_.xls.XLSHeaderColor));
    sheet_->SetCellText(0, column, ListColumnName(settings_.xls.columns[i]));
    ++column;
  }
  for (int terminal = 0; terminal < 2; ++terminal)
    for (int centred = 0; centred < 2; ++centred)
      for (int edges = 0; edges < 4; ++edges)
        data_[terminal][centred][edges] =
            Format(false, centred != 0, edges, terminal ? settings_.xls.XLSTerminalColor : settings_.xls.XLSDeviceColor);
  row_ = 1;
}

bool FunctionListXls::WriteRow(const std::vector<std::string>& fields, bool deviceLine) {
  if (!sheet_ || row_ >= xlskit::kMaxRows) return false;
  const int last = static_cast<int>(fields.size()) - 1;
  // The card is the fourth column when both optional columns are shown, the third without the
  // place name.
  const int card = settings_.IsSubDevice ? (settings_.IsPlaceName ? 3 : 2) : -1;
  for (int c = 0; c <= last; ++c) {
    // A line with a single field gets both bits, 3, and so both outer borders.
    const int edges = (c == 0 ? 1 : 0) | (c == last ? 2 : 0);
    sheet_->SetCellFormat(row_, c, data_[deviceLine ? 0 : 1][c == card ? 1 : 0][edges]);
    sheet_->SetCellText(row_, c, fields[static_cast<size_t>(c)]);
  }
  ++row_;
  return true;
}

bool FunctionListXls::Save(const std::string& path) {
  const bool saved = FunctionListWorkbook().SaveAs(path.c_str());
  // A workbook not saved stays; the next run empties it.
  if (saved) FunctionListWorkbook().Close();
  return saved;
}

}  // namespace docuvane
