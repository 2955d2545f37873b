// The workbook kit's model and its BIFF8 stream (see xlskit/workbook.h).
#include "xlskit/workbook.h"

#include <string.h>

#include <string_view>
#include <unordered_map>

#include <windows.h>

namespace xlskit {
namespace {

// Turns sheets held in memory into the byte stream of an Excel 97 workbook and saves it to disk.
// Callers create the sheets first, register formats to get index numbers, and store texts and
// those numbers in cells; the numbers are checked against the format list only when the stream is
// built. Building runs in two passes: the first collects fonts, number formats and shared strings,
// the second writes records that refer to them by position. The order of the records is therefore
// part of the data. Saving wraps the stream in a compound file and replaces the target only after
// the new file is completely written.
constexpr size_t kRecordData = 8224;  // the most data bytes of one record
constexpr size_t kStandardStream = 4096;  // a stream this long sits in the standard sectors
constexpr int kStyleXfs = 15;             // XF 0..14 the style formats, 15 the default cell format
// Added to a format manager index to get the XF number, so format 3 becomes XF 19. It must equal
// the number of XF records written before those of the cell formats.
constexpr int kFirstCellXf = 16;
constexpr int kBuiltInFonts = 4;          // font 4 does not exist in BIFF: ours start at index 5
constexpr int kFirstOwnNumberFormat = 164;

// Collects records in one growing buffer, each as a 16-bit type, a 16-bit length and the body, low
// byte first. The Put helpers are static because they also build record bodies in separate vectors
// before the length is known.
class Biff {
 public:
  void Record(uint16_t type, const std::vector<uint8_t>& body) { Record(type, body.data(), body.size()); }
  // The length field has 16 bits and nothing is split here, so the caller has to keep the body
  // within kRecordData, as the shared string loop does. The body must not point into this object's
  // own buffer, since the insert can move it.
  void Record(uint16_t type, const uint8_t* body, size_t size) {
    const uint8_t head[4] = {static_cast<uint8_t>(type), static_cast<uint8_t>(type >> 8), static_cast<uint8_t>(size),
                             static_cast<uint8_t>(size >> 8)};
    bytes_.insert(bytes_.end(), head, head + 4);
    bytes_.insert(bytes_.end(), body, body + size);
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

// A string with an 8-bit (short) or 16-bit length, always stored as UTF-16 (the 8-bit text is
// Windows-1250), appended to b.
// Windows-1250 is a single-byte code page: each byte's UTF-16 unit, from the system's conversion
// once.
struct Cp1250Units {
  uint16_t unit[256];
  Cp1250Units() {
    for (int c = 0; c < 256; ++c) {
      const char byte = static_cast<char>(c);
      WCHAR wide[2] = {0, 0};
      // A byte the system cannot convert to exactly one unit becomes the Unicode replacement
      // character, so a text keeps its length whatever it holds.
      unit[c] = MultiByteToWideChar(1250, 0, &byte, 1, wide, 2) == 1 ? static_cast<uint16_t>(wide[0]) : 0xFFFD;
    }
  }
};

// Writes the character count, a flag byte 1 for two-byte characters, then the units low byte
// first. "Sheet1" with a short length takes 1 + 1 + 12 = 14 bytes. Text beyond the limit is cut
// without notice; with shortLength the limit must not exceed 255, or the count would not fit its
// byte.
void AppendUnicodeString(std::vector<uint8_t>& b, const std::string& text, bool shortLength, size_t limit) {
  static const Cp1250Units units;
  const size_t count = text.size() < limit ? text.size() : limit;
  if (shortLength) Biff::Put8(b, static_cast<uint8_t>(count));
  else Biff::Put16(b, static_cast<uint16_t>(count));
  Biff::Put8(b, 1);
  const size_t at = b.size();
  b.resize(at + 2 * count);
  for (size_t i = 0; i < count; ++i) {
    // The cast to an unsigned byte matters: where char is signed, byte 0xF5 would otherwise be a
    // negative index. It maps to U+0151, stored as 51 01.
    const uint16_t c = units.unit[static_cast<uint8_t>(text[i])];
    b[at + 2 * i] = static_cast<uint8_t>(c);
    b[at + 2 * i + 1] = static_cast<uint8_t>(c >> 8);
  }
}

std::vector<uint8_t> UnicodeString(const std::string& text, bool shortLength, size_t limit) {
  std::vector<uint8_t> b;
  AppendUnicodeString(b, text, shortLength, limit);
  return b;
}

// The kind tells what the substream holds: 0x0005 for the workbook globals, 0x0010 for a
// worksheet. The leading 0x0600 marks BIFF8, on which the string layout used here depends.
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
  // Colour index 0x7FFF is the automatic font colour.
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

// Packs one format into the 20-byte XF body. A null f gives the defaults: general alignment,
// bottom, no lines, no fill. The font and number format are record indices already worked out by
// the caller, not positions in the format manager.
std::vector<uint8_t> XfRecord(int font, int numberFormat, bool style, const CellFormat* f) {
  std::vector<uint8_t> b;
  Biff::Put16(b, static_cast<uint16_t>(font));
  Biff::Put16(b, static_cast<uint16_t>(numberFormat));
  Biff::Put16(b, style ? 0xFFF5 : 0x0001);
  const uint8_t h = f ? static_cast<uint8_t>(f->horizontal) : 0;
  const uint8_t v = f ? static_cast<uint8_t>(f->vertical) : 2;
  // Horizontal alignment sits in the low bits and vertical from bit 4, so centred both ways gives
  // 2 | 1 << 4 = 0x12. The enum values are thus file values and cannot be renumbered.
  Biff::Put8(b, static_cast<uint8_t>(h | (v << 4)));
  Biff::Put8(b, 0);
  Biff::Put8(b, 0);
  Biff::Put8(b, style ? 0xF4 : 0xF8);
  uint32_t lines = 0, more = 0;
  // Without a solid fill the two colours are the system ones, 64 for the pattern and 65 for the
  // background.
  uint16_t fill = 64 | (65 << 7);
  if (f) {
    auto colour = [](Line l) { return l == Line::None ? 0u : 8u; };
    // Four line styles of 4 bits each, then 7-bit colours for left and right; top and bottom
    // colours go into the next word. A thin left line alone gives 1 | 8 << 16 = 0x80001. A side
    // without a line keeps colour 0.
    lines = static_cast<uint32_t>(f->left) | static_cast<uint32_t>(f->right) << 4 | static_cast<uint32_t>(f->top) << 8 |
            static_cast<uint32_t>(f->bottom) << 12 | colour(f->left) << 16 | colour(f->right) << 23;
    more = colour(f->top) | colour(f->bottom) << 7;
    if (f->solidFill) {
      // Pattern 1, solid, which paints the cell with the pattern colour; that is why fillColour
      // goes into the low 7 bits of fill.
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

// The fill colour counts only when the fill is solid, matching XfRecord, which ignores it
// otherwise. Two unfilled formats with different colours therefore share one index. A new field
// must be added here too, or AddFormat would merge formats that differ in it.
bool CellFormat::operator==(const CellFormat& o) const {
  return font == o.font && numberFormat == o.numberFormat && horizontal == o.horizontal && vertical == o.vertical &&
         solidFill == o.solidFill && (!solidFill || fillColour == o.fillColour) && left == o.left &&
         right == o.right && top == o.top && bottom == o.bottom;
}

// A column outside the sheet is ignored silently, and a later width replaces an earlier one.
void Sheet::SetColumnWidth(int column, uint16_t width) {
  if (column >= 0 && column < kMaxColumns) widths_[column] = width;
}

// Grows the sheet to reach the cell and marks it used, so even setting only a format makes a cell
// that is written with an empty text. Cells skipped over stay unused. The pointer holds only until
// the next growth, which may move rows or cells.
Sheet::Cell* Sheet::At(int row, int column) {
  if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return nullptr;
  if (static_cast<size_t>(row) >= rows_.size()) rows_.resize(static_cast<size_t>(row) + 1);
  std::vector<Cell>& cells = rows_[static_cast<size_t>(row)];
  if (cells.capacity() < 8) cells.reserve(8);
  if (static_cast<size_t>(column) >= cells.size()) cells.resize(static_cast<size_t>(column) + 1);
  Cell& cell = cells[static_cast<size_t>(column)];
  cell.used = true;
  return &cell;
}

bool Sheet::SetCellText(int row, int column, const std::string& text) {
  Cell* cell = At(row, column);
  if (cell) cell->text = text;
  return cell != nullptr;
}

bool Sheet::SetCellFormat(int row, int column, int format) {
  Cell* cell = At(row, column);
  if (cell) cell->format = format;
  return cell != nullptr;
}

// Pointers from GetSheet and indices from AddFormat taken earlier are void after this. A count of
// zero or less leaves no sheets.
void Workbook::New(int sheets) {
  sheets_.clear();
  formats_.clear();
  for (int i = 0; i < sheets; ++i) sheets_.emplace_back("Sheet" + std::to_string(i + 1));
}

Sheet* Workbook::GetSheet(int index) {
  return index >= 0 && index < static_cast<int>(sheets_.size()) ? &sheets_[static_cast<size_t>(index)] : nullptr;
}

// Formats are only appended between calls of New, so an index handed out stays valid. The search
// is linear, so callers do better to keep the index than to ask again for each cell.
int Workbook::AddFormat(const CellFormat& format) {
  for (size_t i = 0; i < formats_.size(); ++i)
    if (formats_[i] == format) return static_cast<int>(i);
  formats_.push_back(format);
  return static_cast<int>(formats_.size() - 1);
}

void Workbook::Close() { New(0); }

// Gathers the tables, writes the globals, then one substream per sheet, and fills in the sheet
// offsets as they become known.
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
    // Fonts count from 5 because index 4 is skipped: the first own font is the fifth FONT record
    // but has index 4 + 1 + 0 = 5. Number 0 is the built-in General format.
    used.push_back({kBuiltInFonts + 1 + static_cast<int>(font), number});
  }
  // The shared strings, each once.
  std::vector<const std::string*> strings;
  uint32_t total = 0;
  for (const Sheet& sheet : sheets_)
    for (const std::vector<Sheet::Cell>& row : sheet.rows()) total += static_cast<uint32_t>(row.size());
  // Keyed by views of the cells' own texts: no text is copied to find it.
  std::unordered_map<std::string_view, uint32_t> stringIndex;
  stringIndex.reserve(total);
  // The first count included unused cells and served only to size the table; this one counts the
  // used cells, as the SST header needs.
  total = 0;
  for (const Sheet& sheet : sheets_)
    for (const std::vector<Sheet::Cell>& row : sheet.rows())
      for (const Sheet::Cell& cell : row) {
        if (!cell.used) continue;
        ++total;
        // The views and the pointers in strings refer to the cells' own texts, so the sheets must
        // not change until the stream is finished.
        const auto placed = stringIndex.try_emplace(std::string_view(cell.text), static_cast<uint32_t>(strings.size()));
        if (placed.second) strings.push_back(&cell.text);
        // Changes the cell inside a const method, so two threads must not build the stream of one
        // workbook at the same time.
        cell.shared = placed.first->second;
      }

  Biff out;
  // Only an estimate to save reallocations: a cell record takes 14 bytes, and the buffer still
  // grows if the texts are long.
  out.bytes().reserve(kStandardStream + 20 * static_cast<size_t>(total) + 64 * strings.size());
  out.Record(0x0809, Bof(0x0005));
  std::vector<uint8_t> b;
  Biff::Put16(b, 1200);
  out.Record(0x0042, b);
  b.clear();
  for (uint16_t v : {0, 0, 0x3000, 0x2000, 0x38, 0, 0, 1, 0x258}) Biff::Put16(b, v);
  out.Record(0x003D, b);
  const Font standard{"Arial", 200, 400};
  // Four identical records fill indices 0 to 3, so that the own fonts start at the index computed
  // above.
  for (int i = 0; i < kBuiltInFonts; ++i) out.Record(0x0031, FontRecord(standard));
  for (const Font& f : fonts) out.Record(0x0031, FontRecord(f));
  for (size_t n = 0; n < numberFormats.size(); ++n) {
    b.clear();
    Biff::Put16(b, static_cast<uint16_t>(kFirstOwnNumberFormat + n));
    const std::vector<uint8_t> text = UnicodeString(numberFormats[n], false, 255);
    b.insert(b.end(), text.begin(), text.end());
    out.Record(0x041E, b);
  }
  // XF records are numbered by their order in the stream: 15 style formats, the default cell
  // format, then the cell formats in format manager order.
  for (int i = 0; i < kStyleXfs; ++i) out.Record(0x00E0, XfRecord(0, 0, true, nullptr));
  out.Record(0x00E0, XfRecord(0, 0, false, nullptr));
  for (size_t i = 0; i < formats_.size(); ++i)
    out.Record(0x00E0, XfRecord(used[i].first, used[i].second, false, &formats_[i]));
  b.clear();
  // Ties the built-in Normal style to XF 0.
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
    // Remembers where the sheet's offset field will lie, 4 bytes on, past the record header. It is
    // kept as a position and not a pointer because the buffer may move as it grows.
    sheetOffsetAt.push_back(out.size() + 4);
    out.Record(0x0085, b);
  }
  // SST, its strings moved whole into a CONTINUE record when the record is full.
  b.clear();
  // The header has two counts: all uses, then distinct strings. Cells "a", "a", "b" give 3 and 2.
  Biff::Put32(b, total);
  Biff::Put32(b, static_cast<uint32_t>(strings.size()));
  uint16_t type = 0x00FC;
  std::vector<uint8_t> text;
  for (const std::string* s : strings) {
    text.clear();
    AppendUnicodeString(text, *s, false, 4096);
    // A string is never split, since a split one would need its flag byte repeated in the next
    // record. The cut at 4096 characters guarantees the fit: 3 + 2 * 4096 = 8195 bytes, and with
    // the 8-byte header 8203, still under 8224.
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
    // The sheet's BOF starts exactly here, so the offset must be patched before that record is
    // written.
    memcpy(out.bytes().data() + sheetOffsetAt[s], &at, 4);
    out.Record(0x0809, Bof(0x0010));
    int rows = static_cast<int>(sheet.rows().size()), columns = 0;
    for (const std::vector<Sheet::Cell>& row : sheet.rows())
      if (static_cast<int>(row.size()) > columns) columns = static_cast<int>(row.size());
    b.clear();
    Biff::Put32(b, 0);
    // The ends are one past the last row and column: a single cell at row 2, column 3 gives 3 and
    // 4.
    Biff::Put32(b, static_cast<uint32_t>(rows));
    Biff::Put16(b, 0);
    Biff::Put16(b, static_cast<uint16_t>(columns));
    Biff::Put16(b, 0);
    out.Record(0x0200, b);
    for (const auto& w : sheet.widths()) {
      b.clear();
      // First and last column are the same, so each width gets its own record, in ascending column
      // order from the map.
      for (uint16_t v : {static_cast<uint16_t>(w.first), static_cast<uint16_t>(w.first), w.second,
                         static_cast<uint16_t>(kStyleXfs), static_cast<uint16_t>(0), static_cast<uint16_t>(0)})
        Biff::Put16(b, v);
      out.Record(0x007D, b);
    }
    b.clear();
    for (uint16_t v : {0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0}) Biff::Put16(b, v);
    out.Record(0x023E, b);
    for (size_t r = 0; r < sheet.rows().size(); ++r)
      for (size_t c = 0; c < sheet.rows()[r].size(); ++c) {
        const Sheet::Cell& cell = sheet.rows()[r][c];
        if (!cell.used) continue;
        const int format = cell.format;
        // A cell without a format (-1), or with an index the format manager does not have, falls
        // back to the default cell format, XF 15.
        const uint16_t xf = static_cast<uint16_t>(
            format >= 0 && format < static_cast<int>(formats_.size()) ? kFirstCellXf + format : kStyleXfs);
        const uint8_t label[10] = {static_cast<uint8_t>(r),           static_cast<uint8_t>(r >> 8),
                                   static_cast<uint8_t>(c),           static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(xf),          static_cast<uint8_t>(xf >> 8),
                                   static_cast<uint8_t>(cell.shared), static_cast<uint8_t>(cell.shared >> 8),
                                   static_cast<uint8_t>(cell.shared >> 16), static_cast<uint8_t>(cell.shared >> 24)};
        out.Record(0x00FD, label, sizeof label);
      }
    out.Record(0x000A, {});
  }
  std::vector<uint8_t> stream = std::move(out.bytes());
  // Zero bytes after the last EOF record lift a short stream to 4096 bytes; a compound file puts
  // anything shorter into its mini stream.
  if (stream.size() < kStandardStream) stream.resize(kStandardStream, 0);
  return stream;
}

bool Workbook::SaveAs(const char* path) const {
  if (!path || !path[0]) return false;
  const std::vector<uint8_t> file = CompoundFileOf(WorkbookStream());
  if (file.empty()) return false;
  // Lying in the same folder, the temporary file is on the target's volume, so the move is a
  // rename and needs no copying.
  const std::string temporary = std::string(path) + ".~tmp";
  HANDLE h = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A short write counts as a failure too, and each later step runs only if those before it
  // succeeded.
  bool ok = WriteFile(h, file.data(), static_cast<DWORD>(file.size()), &written, nullptr) && written == file.size();
  ok = ok && FlushFileBuffers(h);
  // Opened without sharing, the file has to be closed before it can be renamed or deleted.
  CloseHandle(h);
  ok = ok && MoveFileExA(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileA(temporary.c_str());
  return ok;
}

}  // namespace xlskit
