// The workbook kit's model and its BIFF8 stream (see xlskit/workbook.h).
#include "xlskit/workbook.h"

#include <string.h>

#include <windows.h>

namespace xlskit {
namespace {

constexpr size_t kRecordData = 8224;  // the most data bytes of one record
constexpr size_t kStandardStream = 4096;  // a stream this long sits in the standard sectors
constexpr int kStyleXfs = 15;             // XF 0..14 the style formats, 15 the default cell format
constexpr int kFirstCellXf = 16;
constexpr int kBuiltInFonts = 4;          // font 4 does not exist in BIFF: ours start at index 5
constexpr int kFirstOwnNumberFormat = 164;

class Biff {
 public:
  void Record(uint16_t type, const std::vector<uint8_t>& body) {
    Put16(bytes_, type);
    Put16(bytes_, static_cast<uint16_t>(body.size()));
    bytes_.insert(bytes_.end(), body.begin(), body.end());
  }
  size_t size() const { return bytes_.size(); }
  std::vector<uint8_t>& bytes() { return bytes_; }
  static void Put8(std::vector<uint8_t>& b, uint8_t v) { b.push_back(v); }
  static void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  }
  static void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v));
    Put16(b, static_cast<uint16_t>(v >> 16));
  }

 private:
  std::vector<uint8_t> bytes_;
};

// The 8-bit text (Windows-1250) as UTF-16 code units.
std::vector<uint16_t> Wide(const std::string& text) {
  std::vector<uint16_t> out;
  if (text.empty()) return out;
  std::vector<WCHAR> wide(text.size() + 1);
  const int n = MultiByteToWideChar(1250, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size()));
  for (int i = 0; i < n; ++i) out.push_back(static_cast<uint16_t>(wide[static_cast<size_t>(i)]));
  return out;
}

// A string with an 8-bit (short) or 16-bit length, always stored as UTF-16.
std::vector<uint8_t> UnicodeString(const std::string& text, bool shortLength, size_t limit) {
  std::vector<uint16_t> wide = Wide(text);
  if (wide.size() > limit) wide.resize(limit);
  std::vector<uint8_t> b;
  if (shortLength) Biff::Put8(b, static_cast<uint8_t>(wide.size()));
  else Biff::Put16(b, static_cast<uint16_t>(wide.size()));
  Biff::Put8(b, 1);
  for (uint16_t c : wide) Biff::Put16(b, c);
  return b;
}

std::vector<uint8_t> Bof(uint16_t kind) {
  std::vector<uint8_t> b;
  Biff::Put16(b, 0x0600);
  Biff::Put16(b, kind);
  Biff::Put16(b, 0x0DBB);
  Biff::Put16(b, 0x07CC);
  Biff::Put32(b, 0);
  Biff::Put32(b, 0x06);
  return b;
}

std::vector<uint8_t> FontRecord(const Font& f) {
  std::vector<uint8_t> b;
  Biff::Put16(b, static_cast<uint16_t>(f.height));
  Biff::Put16(b, 0);
  Biff::Put16(b, 0x7FFF);
  Biff::Put16(b, static_cast<uint16_t>(f.weight));
  Biff::Put16(b, 0);
  Biff::Put8(b, 0);
  Biff::Put8(b, 0);
  Biff::Put8(b, 0);
  Biff::Put8(b, 0);
  const std::vector<uint8_t> name = UnicodeString(f.face, true, 31);
  b.insert(b.end(), name.begin(), name.end());
  return b;
}

std::vector<uint8_t> XfRecord(int font, int numberFormat, bool style, const CellFormat* f) {
  std::vector<uint8_t> b;
  Biff::Put16(b, static_cast<uint16_t>(font));
  Biff::Put16(b, static_cast<uint16_t>(numberFormat));
  Biff::Put16(b, style ? 0xFFF5 : 0x0001);
  const uint8_t h = f ? static_cast<uint8_t>(f->horizontal) : 0;
  const uint8_t v = f ? static_cast<uint8_t>(f->vertical) : 2;
  Biff::Put8(b, static_cast<uint8_t>(h | (v << 4)));
  Biff::Put8(b, 0);
  Biff::Put8(b, 0);
  Biff::Put8(b, style ? 0xF4 : 0xF8);
  uint32_t lines = 0, more = 0;
  uint16_t fill = 64 | (65 << 7);
  if (f) {
    auto colour = [](Line l) { return l == Line::None ? 0u : 8u; };
    lines = static_cast<uint32_t>(f->left) | static_cast<uint32_t>(f->right) << 4 | static_cast<uint32_t>(f->top) << 8 |
            static_cast<uint32_t>(f->bottom) << 12 | colour(f->left) << 16 | colour(f->right) << 23;
    more = colour(f->top) | colour(f->bottom) << 7;
    if (f->solidFill) {
      more |= 1u << 26;
      fill = static_cast<uint16_t>((f->fillColour & 0x7F) | (65 << 7));
    }
  }
  Biff::Put32(b, lines);
  Biff::Put32(b, more);
  Biff::Put16(b, fill);
  return b;
}

}  // namespace

bool CellFormat::operator==(const CellFormat& o) const {
  return font == o.font && numberFormat == o.numberFormat && horizontal == o.horizontal && vertical == o.vertical &&
         solidFill == o.solidFill && (!solidFill || fillColour == o.fillColour) && left == o.left &&
         right == o.right && top == o.top && bottom == o.bottom;
}

void Sheet::SetColumnWidth(int column, uint16_t width) {
  if (column >= 0 && column < kMaxColumns) widths_[column] = width;
}

bool Sheet::SetCellText(int row, int column, const std::string& text) {
  if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return false;
  cells_[{row, column}].text = text;
  return true;
}

bool Sheet::SetCellFormat(int row, int column, int format) {
  if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return false;
  cells_[{row, column}].format = format;
  return true;
}

void Workbook::New(int sheets) {
  sheets_.clear();
  formats_.clear();
  for (int i = 0; i < sheets; ++i) sheets_.emplace_back("Sheet" + std::to_string(i + 1));
}

Sheet* Workbook::GetSheet(int index) {
  return index >= 0 && index < static_cast<int>(sheets_.size()) ? &sheets_[static_cast<size_t>(index)] : nullptr;
}

int Workbook::AddFormat(const CellFormat& format) {
  for (size_t i = 0; i < formats_.size(); ++i)
    if (formats_[i] == format) return static_cast<int>(i);
  formats_.push_back(format);
  return static_cast<int>(formats_.size() - 1);
}

void Workbook::Close() { New(0); }

std::vector<uint8_t> Workbook::WorkbookStream() const {
  // The fonts and number formats the cell formats use, each once.
  std::vector<Font> fonts;
  std::vector<std::string> numberFormats;
  std::vector<std::pair<int, int>> used;  // per cell format: font record index, number format index
  for (const CellFormat& f : formats_) {
    size_t font = 0;
    while (font < fonts.size() && !(fonts[font] == f.font)) ++font;
    if (font == fonts.size()) fonts.push_back(f.font);
    int number = 0;
    if (f.numberFormat != "General") {
      size_t n = 0;
      while (n < numberFormats.size() && numberFormats[n] != f.numberFormat) ++n;
      if (n == numberFormats.size()) numberFormats.push_back(f.numberFormat);
      number = kFirstOwnNumberFormat + static_cast<int>(n);
    }
    used.push_back({kBuiltInFonts + 1 + static_cast<int>(font), number});
  }
  // The shared strings, each once.
  std::vector<const std::string*> strings;
  std::map<std::string, uint32_t> stringIndex;
  uint32_t total = 0;
  for (const Sheet& sheet : sheets_)
    for (const auto& cell : sheet.cells()) {
      ++total;
      if (stringIndex.emplace(cell.second.text, static_cast<uint32_t>(strings.size())).second)
        strings.push_back(&cell.second.text);
    }

  Biff out;
  out.Record(0x0809, Bof(0x0005));
  std::vector<uint8_t> b;
  Biff::Put16(b, 1200);
  out.Record(0x0042, b);
  b.clear();
  for (uint16_t v : {0, 0, 0x3000, 0x2000, 0x38, 0, 0, 1, 0x258}) Biff::Put16(b, v);
  out.Record(0x003D, b);
  const Font standard{"Arial", 200, 400};
  for (int i = 0; i < kBuiltInFonts; ++i) out.Record(0x0031, FontRecord(standard));
  for (const Font& f : fonts) out.Record(0x0031, FontRecord(f));
  for (size_t n = 0; n < numberFormats.size(); ++n) {
    b.clear();
    Biff::Put16(b, static_cast<uint16_t>(kFirstOwnNumberFormat + n));
    const std::vector<uint8_t> text = UnicodeString(numberFormats[n], false, 255);
    b.insert(b.end(), text.begin(), text.end());
    out.Record(0x041E, b);
  }
  for (int i = 0; i < kStyleXfs; ++i) out.Record(0x00E0, XfRecord(0, 0, true, nullptr));
  out.Record(0x00E0, XfRecord(0, 0, false, nullptr));
  for (size_t i = 0; i < formats_.size(); ++i)
    out.Record(0x00E0, XfRecord(used[i].first, used[i].second, false, &formats_[i]));
  b.clear();
  Biff::Put16(b, 0x8000);
  Biff::Put8(b, 0);
  Biff::Put8(b, 0xFF);
  out.Record(0x0293, b);
  std::vector<size_t> sheetOffsetAt;
  for (const Sheet& sheet : sheets_) {
    b.clear();
    Biff::Put32(b, 0);
    Biff::Put16(b, 0);
    const std::vector<uint8_t> name = UnicodeString(sheet.name(), true, 31);
    b.insert(b.end(), name.begin(), name.end());
    sheetOffsetAt.push_back(out.size() + 4);
    out.Record(0x0085, b);
  }
  // SST, its strings moved whole into a CONTINUE record when the record is full.
  b.clear();
  Biff::Put32(b, total);
  Biff::Put32(b, static_cast<uint32_t>(strings.size()));
  uint16_t type = 0x00FC;
  for (const std::string* s : strings) {
    const std::vector<uint8_t> text = UnicodeString(*s, false, 4096);
    if (b.size() + text.size() > kRecordData) {
      out.Record(type, b);
      type = 0x003C;
      b.clear();
    }
    b.insert(b.end(), text.begin(), text.end());
  }
  out.Record(type, b);
  out.Record(0x000A, {});

  for (size_t s = 0; s < sheets_.size(); ++s) {
    const Sheet& sheet = sheets_[s];
    const uint32_t at = static_cast<uint32_t>(out.size());
    memcpy(out.bytes().data() + sheetOffsetAt[s], &at, 4);
    out.Record(0x0809, Bof(0x0010));
    int rows = 0, columns = 0;
    for (const auto& cell : sheet.cells()) {
      if (cell.first.first + 1 > rows) rows = cell.first.first + 1;
      if (cell.first.second + 1 > columns) columns = cell.first.second + 1;
    }
    b.clear();
    Biff::Put32(b, 0);
    Biff::Put32(b, static_cast<uint32_t>(rows));
    Biff::Put16(b, 0);
    Biff::Put16(b, static_cast<uint16_t>(columns));
    Biff::Put16(b, 0);
    out.Record(0x0200, b);
    for (const auto& w : sheet.widths()) {
      b.clear();
      for (uint16_t v : {static_cast<uint16_t>(w.first), static_cast<uint16_t>(w.first), w.second,
                         static_cast<uint16_t>(kStyleXfs), static_cast<uint16_t>(0), static_cast<uint16_t>(0)})
        Biff::Put16(b, v);
      out.Record(0x007D, b);
    }
    b.clear();
    for (uint16_t v : {0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0}) Biff::Put16(b, v);
    out.Record(0x023E, b);
    for (const auto& cell : sheet.cells()) {
      b.clear();
      Biff::Put16(b, static_cast<uint16_t>(cell.first.first));
      Biff::Put16(b, static_cast<uint16_t>(cell.first.second));
      const int format = cell.second.format;
      Biff::Put16(b, static_cast<uint16_t>(format >= 0 && format < static_cast<int>(formats_.size())
                                               ? kFirstCellXf + format
                                               : kStyleXfs));
      Biff::Put32(b, stringIndex[cell.second.text]);
      out.Record(0x00FD, b);
    }
    out.Record(0x000A, {});
  }
  std::vector<uint8_t> stream = std::move(out.bytes());
  if (stream.size() < kStandardStream) stream.resize(kStandardStream, 0);
  return stream;
}

bool Workbook::SaveAs(const char* path) const {
  if (!path || !path[0]) return false;
  const std::vector<uint8_t> file = CompoundFileOf(WorkbookStream());
  if (file.empty()) return false;
  const std::string temporary = std::string(path) + ".~tmp";
  HANDLE h = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(h, file.data(), static_cast<DWORD>(file.size()), &written, nullptr) && written == file.size();
  ok = ok && FlushFileBuffers(h);
  CloseHandle(h);
  ok = ok && MoveFileExA(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileA(temporary.c_str());
  return ok;
}

}  // namespace xlskit
