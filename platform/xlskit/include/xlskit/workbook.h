// The Excel workbook kit (stand-in): a workbook of sheets whose cells hold 8-bit texts (Windows-1250)
// with cell formats (font, number format, alignment, fill, borders) kept by a format manager that
// shares identical formats. Saving writes a BIFF8 workbook ("Workbook" stream: BOF, CODEPAGE 1200,
// FONT, FORMAT, XF, STYLE, BOUNDSHEET, SST with the texts in UTF-16, per sheet BOF, DIMENSIONS,
// COLINFO, WINDOW2, LABELSST, EOF) in an OLE2 compound file, beside the target and renamed over it.
// A sheet holds rows 0..65535 and columns 0..255; cells outside are not made.
#pragma once

#include <stdint.h>

#include <map>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include "win32/base_types.h"

namespace xlskit {

constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;

enum class HAlign : uint8_t { General = 0, Left = 1, Centre = 2, Right = 3, Justify = 5 };
enum class VAlign : uint8_t { Top = 0, Centre = 1, Bottom = 2 };
enum class Line : uint8_t { None = 0, Thin = 1, Medium = 2 };

struct Font {
  std::string face;   // at most 31 characters
  int height = 200;   // twentieths of a point
  int weight = 400;   // 400 normal, 700 bold
  bool operator==(const Font& o) const { return face == o.face && height == o.height && weight == o.weight; }
};

struct ZARVO_EXPORT CellFormat {
  Font font;
  std::string numberFormat = "General";
  HAlign horizontal = HAlign::General;
  VAlign vertical = VAlign::Bottom;
  bool solidFill = false;
  int fillColour = 64;  // a palette index 8..63 of the default palette
  Line left = Line::None, right = Line::None, top = Line::None, bottom = Line::None;
  bool operator==(const CellFormat& o) const;
};

class ZARVO_EXPORT Sheet {
 public:
  explicit Sheet(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void Rename(const std::string& name) { name_ = name; }
  // Width in 1/256 of a character.
  void SetColumnWidth(int column, uint16_t width);
  // The cell's text (8-bit) and format (an index of the format manager); false outside the sheet.
  bool SetCellText(int row, int column, const std::string& text);
  bool SetCellFormat(int row, int column, int format);

  struct Cell {
    std::string text;
    int format = -1;
    bool used = false;
    mutable uint32_t shared = 0;  // its string's position in the shared strings, set when saved
  };
  // The rows in order, each with its cells by column (unused ones not written).
  const std::vector<std::vector<Cell>>& rows() const { return rows_; }
  const std::map<int, uint16_t>& widths() const { return widths_; }

 private:
  Cell* At(int row, int column);
  std::string name_;
  std::vector<std::vector<Cell>> rows_;
  std::map<int, uint16_t> widths_;
};

class ZARVO_EXPORT Workbook {
 public:
  // An empty workbook of that many sheets ("Sheet1", ...); what it held is dropped.
  void New(int sheets);
  Sheet* GetSheet(int index);
  // The format manager: the index of the format, an identical earlier one shared.
  int AddFormat(const CellFormat& format);
  const std::vector<CellFormat>& formats() const { return formats_; }
  // The BIFF8 stream of the workbook as it stands (at least 4096 bytes).
  std::vector<uint8_t> WorkbookStream() const;
  // The compound file written beside the path and renamed over it; false leaves the older file.
  bool SaveAs(const char* path) const;
  void Close();

 private:
  std::vector<Sheet> sheets_;
  std::vector<CellFormat> formats_;
};

// The compound file around a "Workbook" stream, as libgsf writes it; empty when it cannot.
ZARVO_EXPORT std::vector<uint8_t> CompoundFileOf(const std::vector<uint8_t>& workbook);

}  // namespace xlskit
