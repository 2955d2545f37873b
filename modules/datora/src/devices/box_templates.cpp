/*
 * Reads and writes box terminal-point templates as two-column CSV text and compares or copies them
 * against a device's point list. A file has a header line, then description lines marked
 * "Tartalom", then one line per point. The Csv functions build a line in the CsvFile buffer or
 * take fields from it byte by byte, and the quoting on writing mirrors what the reader would
 * otherwise misread. CompareTemplateRows leaves flags in the rows that TemplateComparisonCellOf
 * later turns into colours, so it has to run first.
 */
#include "box_templates.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "common/base/atomic_file.h"
#include "libs/csv/csv_lines.h"

namespace datora {
namespace {

// The header must match both names exactly, byte for byte, or the file is refused as not being a
// template.
const char kHeaderName[] = "Kapocspont";
const char kHeaderText[] = "Magyar\xe1zat";
const char kContent[] = "Tartalom";

// Room on the line for `more` characters: the line, CR LF and the terminator must fit.
bool LineHasRoom(const csv::CsvFile& s, int more) {
  return s.lineLength + more + 2 + 1 <= csv::kCsvBufferBytes;
}

// Does no check of its own: a LineHasRoom call for at least `length` characters has to come first.
// The line stays zero-terminated after each call.
void Append(csv::CsvFile& s, const char* text, int length) {
  memcpy(s.line + s.lineLength, text, static_cast<size_t>(length));
  s.lineLength += length;
  s.line[s.lineLength] = 0;
}

// Quotes where the plain field would not read back: a separator or a line end inside, or a first
// character the reader would take as an opening quote or skip as a blank.
bool NeedsQuotes(const char* text) {
  // Read as unsigned, since accented letters lie above 0x7F and as negative chars would pass for
  // blanks. A quote further inside needs no quoting: ReadPlain takes a"b as it stands.
  const unsigned char first = static_cast<unsigned char>(text[0]);
  return strpbrk(text, ";\r\n") || first == '"' || (first && first <= ' ');
}

bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

// A byte of 0 from ReadCsvByte stands for the end of the file here and in all the field readers.
CsvEnd EndOf(int c) {
  if (c == 0) return CsvEnd::kFile;
  return c == ';' ? CsvEnd::kSeparator : CsvEnd::kLine;
}

// Keeps a character while the buffer has room; the rest of an over-long field is dropped.
struct FieldSink {
  char* buffer;
  int size;
  int length = 0;
  // Writes no terminator; the callers zero the buffer first, and the last byte is never written.
  // With size 73 the first 72 characters stay.
  void Put(int c) {
    if (length < size - 1) buffer[length++] = static_cast<char>(c);
  }
};

// A quoted field after its opening quote: up to the closing quote (a doubled quote is one quote
// of the text), then the rest up to the field's end, which `ends` tells.
template <typename Ends>
CsvEnd ReadQuoted(csv::CsvFile& s, FieldSink& sink, Ends ends) {
  int c = ReadCsvByte(s);
  for (;;) {
    if (c == 0) return CsvEnd::kFile;
    if (c == '"') {
      // The byte after a quote decides: in "a""b"; the second quote of the pair is kept, giving
      // a"b, while the one before the semicolon closes the field. Separators and line ends before
      // the closing quote are text.
      c = ReadCsvByte(s);
      if (c != '"') break;
    }
    sink.Put(c);
    c = ReadCsvByte(s);
  }
  while (c != 0 && !ends(c)) c = ReadCsvByte(s);
  return EndOf(c);
}

// Starts with the byte `c` the caller has already read and consumes the one that ends the field.
// Of a CR LF only the CR is taken; CsvGetField skips the LF as a leading blank of the next line.
template <typename Ends>
CsvEnd ReadPlain(csv::CsvFile& s, FieldSink& sink, int c, Ends ends) {
  while (c != 0 && !ends(c)) {
    sink.Put(c);
    c = ReadCsvByte(s);
  }
  return EndOf(c);
}

std::string FailedDescription(const char* path, const char* why) {
  return std::string("\r\n\r\n\r\n\r\nAz -") + path + "\r\n" + why;
}

void SetDescription(char* description, const std::string& text) {
  snprintf(description, kTemplateDescriptionBytes, "%s", text.c_str());
}

// One description line onto the text, while the lines and the characters stay within their limits.
void AddDescriptionLine(std::string& text, int& lines, const char* line) {
  // Dropped lines count too, so the limit is on lines met in the file. A line that would overrun
  // the characters is left out whole, while a shorter one after it may still fit.
  if (++lines > kTemplateDescriptionLines) return;
  const size_t needed = (lines > 1 ? 2 : 0) + strlen(line);
  if (text.size() + needed > kTemplateDescriptionBytes - 2) return;
  if (lines > 1) text += "\r\n";
  text += line;
}

bool WriteLine(csv::CsvFile& s, const char* first, const char* second, bool quoteFirst = false) {
  ClearCsvLineBuffer(s);
  if (quoteFirst) {
    // Written in quotes whatever it holds (a point named like the description's marker).
    const std::string quoted = std::string("\"") + first + "\"";
    if (!LineHasRoom(s, static_cast<int>(quoted.size()))) return false;
    Append(s, quoted.data(), static_cast<int>(quoted.size()));
    // Append bypasses CsvPutField, so the field is counted by hand; otherwise the second field
    // would get no separator before it.
    ++s.lineFields;
    return CsvPutField(s, second) && CsvEndLine(s);
  }
  return CsvPutField(s, first) && CsvPutField(s, second) && CsvEndLine(s);
}

}  // namespace

bool CsvPutChar(csv::CsvFile& s, char c) {
  if (!LineHasRoom(s, 1)) return false;
  Append(s, &c, 1);
  return true;
}

// Null is written as an empty field. A text that needs quotes is wrapped and its own quotes
// doubled: a;"b becomes "a;""b".
bool CsvPutField(csv::CsvFile& s, const char* text) {
  std::string field = text ? text : "";
  if (NeedsQuotes(field.c_str())) {
    std::string quoted = "\"";
    for (char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    field = quoted + "\"";
  }
  const int separator = s.lineFields > 0 ? 1 : 0;
  // Separator and field are checked together before either is added, so a false return leaves the
  // line as it was.
  if (!LineHasRoom(s, separator + static_cast<int>(field.size()))) return false;
  if (separator) Append(s, ";", 1);
  Append(s, field.data(), static_cast<int>(field.size()));
  ++s.lineFields;
  return true;
}

bool CsvEndLine(csv::CsvFile& s) {
  if (!LineHasRoom(s, 0)) return false;
  Append(s, "\r\n", 2);
  DWORD written = 0;
  // A write that stores fewer bytes than the line holds counts as a failure too.
  return s.file != INVALID_HANDLE_VALUE && WriteFile(s.file, s.line, static_cast<DWORD>(s.lineLength), &written, nullptr) &&
         written == static_cast<DWORD>(s.lineLength);
}

CsvEnd CsvGetField(csv::CsvFile& s, char* buffer, int size, bool* quoted) {
  memset(buffer, 0, static_cast<size_t>(size));
  FieldSink sink{buffer, size};
  int c = ReadCsvByte(s);
  while (c != 0 && c < '!') c = ReadCsvByte(s);
  // The blanks skipped above include control characters, so a left-over LF and whole empty lines
  // vanish before the field starts.
  const auto ends = [](int b) { return b == ';' || IsLineEnd(b); };
  if (quoted) *quoted = c == '"';
  if (c == '"') return ReadQuoted(s, sink, ends);
  return ReadPlain(s, sink, c, ends);
}

// Takes the rest of the line as one field, so an unquoted semicolon stays part of the text. It
// skips at most one space and no line end, which lets an empty field end at once instead of
// running into the next line.
CsvEnd CsvGetLastField(csv::CsvFile& s, char* buffer, int size) {
  memset(buffer, 0, static_cast<size_t>(size));
  FieldSink sink{buffer, size};
  int c = ReadCsvByte(s);
  if (c == ' ') c = ReadCsvByte(s);
  if (c == '"') return ReadQuoted(s, sink, IsLineEnd);
  return ReadPlain(s, sink, c, IsLineEnd);
}

TemplateRead ReadBoxTemplateFile(const char* path, BoxTemplate& out, char* description) {
  // Cleared before the file is opened, so after any failure the caller has zero rows, not those of
  // the previous file.
  memset(&out, 0, sizeof out);
  memset(description, 0, kTemplateDescriptionBytes);
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    SetDescription(description, FailedDescription(path, " - sablon \xe1llom\xe1ny nem nyithat\xf3 meg!!!"));
    return TemplateRead::kNotOpened;
  }
  csv::CsvFile s(file);
  char first[kTemplateLineChars + 1];
  char second[kTemplateLineChars + 1];
  bool isTemplate = CsvGetField(s, first, sizeof first) == CsvEnd::kSeparator && strcmp(first, kHeaderName) == 0;
  if (isTemplate) isTemplate = CsvGetLastField(s, second, sizeof second) != CsvEnd::kSeparator && strcmp(second, kHeaderText) == 0;
  if (!isTemplate) {
    CloseHandle(file);
    SetDescription(description, FailedDescription(path, " - sablon \xe1llom\xe1ny nem doboz kapocspontokat tartalmaz!!!"));
    return TemplateRead::kNotTemplate;
  }
  // Line by line: the first field decides; "Tartalom" lines before the first row are the
  // description, every other line a row. A line without ";" is a point without explanation.
  std::string text;
  int lines = 0;
  bool rows = false;
  while (out.count < kTemplateRows) {
    bool quoted = false;
    CsvEnd end = CsvGetField(s, first, sizeof first, &quoted);
    // The normal end of a file whose last line is complete: after the final line break there is
    // nothing but the end. A last line without a break still has text in `first` and is taken.
    if (end == CsvEnd::kFile && !first[0]) break;
    // A quoted marker is a point that happens to have that name; WriteLine quotes such names for
    // this test. After the first row the marker has no special meaning either.
    const bool content = !rows && !quoted && strcmp(first, kContent) == 0;
    // Without this a line that has no separator would take over the explanation of the line before
    // it.
    second[0] = 0;
    if (end == CsvEnd::kSeparator) end = CsvGetLastField(s, second, content ? kTemplateLineChars + 1 : 73);
    if (content) {
      AddDescriptionLine(text, lines, second);
    } else {
      rows = true;
      BoxTemplateRow& row = out.rows[out.count++];
      // The last byte of name and text is not copied and stays 0 from the clearing at the start,
      // so longer fields are cut but still terminated.
      memcpy(row.name, first, sizeof row.name - 1);
      memcpy(row.text, second, sizeof row.text - 1);
    }
    if (end == CsvEnd::kFile) break;
  }
  CloseHandle(file);
  SetDescription(description, text);
  return TemplateRead::kRead;
}

bool WriteBoxTemplateFile(const char* path, const BoxTemplate& rows, const char* description) {
  common::AtomicFile file(path);
  if (!file.Create()) return false;
  csv::CsvFile s(file.handle());
  bool ok = WriteLine(s, kHeaderName, kHeaderText);
  // The description's lines: a CR LF, a lone CR or a lone LF ends one; nothing after a last break.
  const char* at = description ? description : "";
  while (ok && *at) {
    // Finds the length up to the next CR or LF. "a\r\n\r\nb" gives the three lines "a", "" and
    // "b", so empty lines inside the description are kept.
    size_t length = strcspn(at, "\r\n");
    ok = WriteLine(s, kContent, std::string(at, length).c_str());
    at += length;
    if (at[0] == '\r' && at[1] == '\n') at += 2;
    else if (*at) ++at;
  }
  const int count = rows.count < 0 ? 0 : rows.count > kTemplateRows ? kTemplateRows : rows.count;
  for (int i = 0; ok && i < count; ++i) {
    const BoxTemplateRow& row = rows.rows[i];
    const std::string name(row.name, strnlen(row.name, sizeof row.name));
    // Only a name equal to the marker is forced into quotes; without them the reader would take
    // the first such point for a description line.
    ok = WriteLine(s, name.c_str(), std::string(row.text, strnlen(row.text, sizeof row.text)).c_str(),
                   name == kContent && !NeedsQuotes(name.c_str()));
  }
  // Commit is reached only when every line was written, so a failed line never ends in a committed
  // file.
  return ok && file.Commit();
}

// Rows are matched by position, not by name, and only as far as both lists go: with 5 template
// rows and 3 points, three pairs are compared. Old flags are cleared on all rows first, since the
// marks are added with |= and would pile up over repeated comparisons.
TemplateDifferences CompareTemplateRows(BoxTemplate& rows, const BoxConnectPointList& device) {
  TemplateDifferences found;
  const int count = rows.count < device.count ? rows.count : device.count;
  for (int i = 0; i < rows.count && i < kTemplateRows; ++i) rows.rows[i].differs = 0;
  for (int i = 0; i < count; ++i) {
    BoxTemplateRow& row = rows.rows[i];
    const BoxConnectPoint& point = device.items[i];
    if (strncmp(row.name, point.name, sizeof row.name) != 0) {
      row.differs |= kTemplateNameDiffers;
      ++found.names;
    }
    if (strncmp(row.text, point.text, sizeof row.text) != 0) {
      row.differs |= kTemplateTextDiffers;
      ++found.texts;
    }
  }
  return found;
}

TemplateComparisonText TemplateComparisonLines(const BoxTemplate& rows, const BoxConnectPointList& device,
                                               const TemplateDifferences& found) {
  TemplateComparisonText t;
  // An empty or unread template leaves both lines blank and not red.
  if (rows.count <= 0) return t;
  char text[80];
  if (found.names || found.texts) {
    t.head = "A sablonban elt\xe9r\xf5:";
    if (found.names && found.texts) snprintf(text, sizeof text, "Kapocspont: %i db, Magyar\xe1zat: %i db", found.names, found.texts);
    else if (found.names) snprintf(text, sizeof text, "Kapocspont: %i db", found.names);
    else snprintf(text, sizeof text, "Magyar\xe1zat: %i db", found.texts);
    t.counts = text;
    t.red = true;
  } else if (rows.count > device.count) {
    // The letters after \xf6 are written as \x62 because "b" is itself a hex digit: a plain one
    // would be read as part of the escape before it.
    t.head = "A sablonban t\xf6\x62\x62 kapocspont van:";
    // Reached when all shared rows agree: 12 template rows against 9 points give " 3 darabbal".
    snprintf(text, sizeof text, " %i darabbal", rows.count - device.count);
    t.counts = text;
  } else {
    t.head = "A sablon azonos a k\xe9sz\xfcl\xe9kkel!";
  }
  return t;
}

int TemplateComparisonRowCount(const BoxTemplate& rows, const BoxConnectPointList& device, bool takeCount) {
  const int template_ = rows.count < 0 ? 0 : rows.count > kTemplateRows ? kTemplateRows : rows.count;
  const int points = device.count < 0 ? 0 : device.count > BOX_CONNECT_POINTS_MAX ? BOX_CONNECT_POINTS_MAX : device.count;
  if (points == 0) return 1;  // the row that says the device has no points
  // Shows the rows the device would have after loading: with 10 points and 6 template rows, 6 with
  // the option and 10 without.
  return takeCount ? template_ : points;
}

TemplateComparisonCell TemplateComparisonCellOf(const BoxTemplate& rows, const BoxConnectPointList& device, int row,
                                                int column) {
  TemplateComparisonCell c;
  const int points = device.count < 0 ? 0 : device.count;
  if (points == 0) {
    if (row == 0 && column == 0) {
      c.text = "A k\xe9sz\xfcl\xe9knek nincs doboz fel\xe9p\xedt\xe9s r\xe9sze!";
      c.colour = kTemplateDiffersText;
    }
    return c;
  }
  const bool onDevice = row < points && row < BOX_CONNECT_POINTS_MAX;
  const bool inTemplate = row < rows.count && row < kTemplateRows;
  const auto field = [](const char* text, size_t size) { return std::string(text, strnlen(text, size)); };
  // Columns 0 and 1 come from the device, 3 and 4 from the template; the arrow between them marks
  // a row both sides have and returns before any colouring.
  switch (column) {
    case 0: if (onDevice) c.text = field(device.items[row].name, sizeof device.items[row].name); break;
    case 1: if (onDevice) c.text = field(device.items[row].text, sizeof device.items[row].text); break;
    case 2: if (onDevice && inTemplate) c.text = "<---"; return c;
    case 3: if (inTemplate) c.text = field(rows.rows[row].name, sizeof rows.rows[row].name); break;
    case 4: if (inTemplate) c.text = field(rows.rows[row].text, sizeof rows.rows[row].text); break;
    default: return c;
  }
  // A row that only one side has was not compared, so it keeps the plain colours.
  if (!onDevice || !inTemplate) return c;
  const bool name = column == 0 || column == 3;
  const bool differs = (rows.rows[row].differs & (name ? kTemplateNameDiffers : kTemplateTextDiffers)) != 0;
  if (differs) c.background = kTemplateDiffersBackground;
  // Both sides of a differing pair get the background, but only the template's side gets its own
  // text colour.
  if (column >= 3) c.colour = differs ? kTemplateDiffersText : kTemplateEqualText;
  return c;
}

void CopyDevicePointsToTemplate(const BoxConnectPointList& device, BoxTemplate& rows) {
  memset(&rows, 0, sizeof rows);
  // Points past kTemplateRows are left out. The rows were zeroed just before, so each copied field
  // keeps a final 0 and no difference flags are set.
  rows.count = device.count < 0 ? 0 : device.count > kTemplateRows ? kTemplateRows : device.count;
  for (int i = 0; i < rows.count; ++i) {
    memcpy(rows.rows[i].name, device.items[i].name, sizeof rows.rows[i].name - 1);
    memcpy(rows.rows[i].text, device.items[i].text, sizeof rows.rows[i].text - 1);
  }
}

void ApplyTemplateToDevice(const BoxTemplate& rows, bool takeCount, BoxConnectPointList& device) {
  const int templateCount = rows.count < 0 ? 0 : rows.count > kTemplateRows ? kTemplateRows : rows.count;
  if (device.count < 0) device.count = 0;
  if (takeCount) {
    // Entries that come into use are cleared whole, because the loop below fills only name and
    // text. With 3 points and 5 rows, entries 3 and 4 are cleared and the count becomes 5; without
    // the option only the first 3 are overwritten.
    for (int i = device.count; i < templateCount; ++i) memset(&device.items[i], 0, sizeof device.items[i]);
    device.count = static_cast<int16_t>(templateCount);
  }
  const int count = templateCount < device.count ? templateCount : device.count;
  for (int i = 0; i < count; ++i) {
    BoxConnectPoint& point = device.items[i];
    // The whole field is zeroed before the shorter text goes in, so nothing of a longer old name
    // stays behind; BoxPointsChanged compares bytes and would see such remains.
    memset(point.name, 0, sizeof point.name);
    memcpy(point.name, rows.rows[i].name, strnlen(rows.rows[i].name, 8));
    memset(point.text, 0, sizeof point.text);
    memcpy(point.text, rows.rows[i].text, strnlen(rows.rows[i].text, 72));
  }
}

// Drops any folder part and replaces what follows the last dot: "a.b.txt" becomes "a.b.Csv" and
// "box" becomes "box.Csv". An empty or null name is left alone and answered with 1.
int ForceCsvExtension(char* name, size_t size) {
  if (!name || !name[0]) return 1;
  const char* base = name;
  for (const char* p = name; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') base = p + 1;
  // A copy is needed because `base` points into `name`, which is overwritten below.
  std::string stem(base);
  const size_t dot = stem.rfind('.');
  if (dot != std::string::npos) stem.erase(dot);
  snprintf(name, size, "%s.Csv", stem.c_str());
  return 0;
}

}  // namespace datora
