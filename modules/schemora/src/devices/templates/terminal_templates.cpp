// Terminal templates (see terminal_templates.h).
#include "terminal_templates.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>

#include <hubrix/messages.h>

#include "common/base/atomic_file.h"
#include "common/devices/device_model.h"
#include "frame/circuit_state.h"
#include "libs/csv/csv_lines.h"

namespace schemora {
namespace {

// The content text is shown in this control after a load and read back from it before a save; a
// refused load puts its error text there too.
constexpr int kContentControl = 10204;
// The first number serves both a load that cannot open the file and a save that cannot write it.
constexpr int kMsgNotOpened = 984, kMsgNotBox = 690, kMsgNotFunctions = 685;
constexpr int kMsgNoBoxRows = 691, kMsgNoFunctionRows = 687, kMsgNothingMatched = 688;
constexpr int kStopIcon = 16, kOkCancel = 1, kOkOnly = 0;
// Fields are read into room for a whole line and then cut to their limit, so that a field longer
// than its limit is skipped whole and the next field is still the line's next one.
constexpr int kFieldRoom = csv::kCsvBufferBytes + 1;

// Both kinds of file open with this word; the second header field alone tells a box file from a
// function file. The two are compared byte for byte on reading, so a changed spelling here makes
// files already saved unreadable.
const char kHeaderName[] = "Kapocspont";
const char kBoxHeaderText[] = "Magyar\xe1zat";
const char kFunctionHeaderText[] = "Funkci\xf3le\xedr\xe1s";
const char kContentWord[] = "Tartalom";
const char kNotOpened[] = " - sablon \xe1llom\xe1ny nem nyithat\xf3 meg!!!";
const char kNotBox[] = " - sablon \xe1llom\xe1ny nem doboz kapocspontokat tartalmaz!!!";
const char kNotFunctions[] = " - sablon \xe1llom\xe1ny nem funkci\xf3le\xedr\xe1sokat tartalmaz!!!";
const char kBoxRowCount[] = "Doboz sablon kapocspontok sz\xe1ma:";
const char kDiffers[] = "A sablonban elt\xe9r\xf5:";
const char kTextsDiffer[] = "Magyar\xe1zat: %i db";
const char kNamesDiffer[] = "Kapocspont: %i db";
const char kBothDiffer[] = "Kapocspont: %i db, Magyar\xe1zat: %i db";
// The literal is split because a hex escape takes in every hex digit that follows it: "\xf6bb"
// would be read as one escape too large for a char.
const char kMoreRows[] = "A sablonban t\xf6" "bb kapocspont van:";
const char kSurplus[] = " %i darabbal";
const char kSame[] = "A sablon azonos a k\xe9sz\xfcl\xe9kkel!";
const char kFunctionRowCount[] = "Sablon kapocspont funkci\xf3le\xedr\xe1sok sz\xe1ma: %i db";
const char kIdentified[] = "Ebb\xf5l azonos\xedthat\xf3: ";
const char kSymbolMatches[] = "szimb\xf3l kapocspont: %i db";
const char kBoxMatches[] = "doboz kapocspont: %i db";
const char kNoneIdentified[] = "Ebb\xf5l egy sem azonos\xedthat\xf3 a k\xe9sz\xfcl\xe9kben! ";
const char kBoxCounts[] = "K\xe9sz\xfcl\xe9k doboz kapocspontjainak sz\xe1ma:";
const char kExplained[] = "Ebb\xf5l magyar\xe1zattal ell\xe1tott kapocspontok:";
const char kAllTerminals[] = "K\xe9sz\xfcl\xe9k kapocspontjainak sz\xe1ma: %i db";
const char kSplit[] = "Ebb\xf5l szimb\xf3l kapocspont: %i db, doboz kapocspont: %i db";
const char kDescribed[] = "Funkci\xf3le\xedr\xe1ssal ell\xe1tott kapocspontok sz\xe1ma: %i db";

// One holder for the process. A null pointer in it means the records of the current device, see
// TemplateParts and TemplatePoints.
TemplateTargets& Targets() {
  static TemplateTargets targets;
  return targets;
}

// For fixed arrays that may be filled to the last byte without a terminating zero; reading stops
// at size.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Clears the whole field first, so that no bytes of a longer former text stay behind, and keeps
// the last byte as terminator. With size 9 and limit 8 a text of ten characters leaves eight. The
// source must not lie inside the target, since it would be wiped before the copy; size must be at
// least 1.
void Put(char* out, size_t size, const char* text, size_t limit) {
  memset(out, 0, size);
  memcpy(out, text, std::min(strnlen(text, limit), size - 1));
}

// Both numbers are handed over each time; a format with a single %i ignores the second. Formats
// may hold nothing but %i, and a result beyond 159 characters is cut.
std::string Format(const char* format, int a, int b = 0) {
  char text[160];
  snprintf(text, sizeof text, format, a, b);
  return text;
}

// A null owner means a run without a dialog: the comparison still works and sets its marks, and
// just the display is left out.
void Show(HWND owner, int id, const std::string& text) {
  if (owner) SetDlgItemTextA(owner, id, text.c_str());
}
// Invalidated apart from setting the text, because the mark that decides the colour can change
// while the text stays the same.
void Redraw(HWND owner, int id) {
  if (owner && GetDlgItem(owner, id)) InvalidateRect(GetDlgItem(owner, id), nullptr, TRUE);
}

const char* HeaderText(TemplateKind kind) { return kind == TemplateKind::kBox ? kBoxHeaderText : kFunctionHeaderText; }

// A field read whole and cut to its limit; 1 at the end of the file.
int ReadField(csv::CsvFile& file, bool text, char* out, size_t size) {
  // The text field goes through its own reader, the name field through the plain one; the end
  // value of either is passed on unchanged, so that the caller knows whether the line's second
  // field can still be asked for.
  std::vector<char> room(kFieldRoom);
  const int end = text ? csv::ReadCsvTextField(file, room.data(), kFieldRoom)
                       : csv::ReadCsvField(file, room.data(), kFieldRoom);
  Put(out, size, room.data(), size - 1);
  return end;
}

// Splits the content text at CR LF, a lone CR or LF.
std::vector<std::string> ContentLines(const std::string& content) {
  std::vector<std::string> lines;
  // Empty content gives no line at all, so no content line is written for it. Without this the
  // final push would yield one empty line.
  if (content.empty()) return lines;
  std::string line;
  for (size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // Steps over the LF of a CR LF pair, which would otherwise add an empty line after each real
      // one.
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // The rest after the last break is a line even when empty: "A\r\n" gives "A" and "". Reading
  // joins these with CR LF again, so the trailing break survives a save and a load.
  lines.push_back(line);
  return lines;
}

bool WriteLine(csv::CsvFile& file, const char* first, const char* second) {
  // The fields are appended to the line held in the file object, so the former line has to go
  // first. The chain stops at the first step that fails.
  csv::ClearCsvLineBuffer(file);
  return csv::AppendCsvField(file, first) == 0 && csv::AppendCsvField(file, second) == 0 && csv::WriteCsvLine(file) == 0;
}

std::string ControlText(HWND owner, int id, int limit) {
  if (!owner) return std::string();
  std::vector<char> text(static_cast<size_t>(limit) + 2, 0);
  // The count given to the call includes the terminating zero, hence limit + 1 for limit
  // characters.
  GetDlgItemTextA(owner, id, text.data(), limit + 1);
  return text.data();
}

// The error text of a failed load in 10204, red; the message when interactive.
int RefuseLoad(HWND owner, int interactive, const std::string& path, const char* why, int message) {
  // Set before the text is shown and redrawn, so that the drawing finds the mark already in place.
  TemplateTextMarks().contentError = true;
  Show(owner, kContentControl, "\r\n\r\n\r\n\r\nAz -" + path + "\r\n" + why);
  Redraw(owner, kContentControl);
  // A silent load reports 0 even for a refused file; the caller then goes on with an empty row
  // list.
  if (!interactive) return 0;
  return StrovanBoxQuestion(owner, Resources(), message, path.c_str(), kStopIcon, kOkCancel);
}

int LoadTemplateFile(TemplateKind kind, HWND owner, int interactive) {
  const bool box = kind == TemplateKind::kBox;
  TerminalTemplateSet& set = box ? BoxTemplate() : FunctionTemplate();
  // Clearing comes before the read: it also zeroes the match tables, whose row numbers would
  // otherwise refer to rows of the former file. Folder and file name are left alone, and the path
  // below is built from them.
  box ? ClearBoxTemplate() : ClearFunctionTemplate();
  TemplateTextMarks().contentError = false;
  const std::string path = TemplatePath(set);
  int status = 0;
  switch (ReadTemplateFile(kind, path.c_str(), set)) {
    case 1: status = RefuseLoad(owner, interactive, path, kNotOpened, kMsgNotOpened); break;
    case 2:
      status = RefuseLoad(owner, interactive, path, box ? kNotBox : kNotFunctions, box ? kMsgNotBox : kMsgNotFunctions);
      break;
    default:
      Show(owner, kContentControl, set.content);
      Redraw(owner, kContentControl);
      break;
  }
  // Runs after a refused file too, with no rows, so that the summary lines do not keep the figures
  // of the former template. A nonzero status is handed through and keeps the comparison from
  // asking a second question.
  return box ? CompareBoxTemplate(owner, status, interactive) : MatchFunctionTemplate(owner, status, interactive);
}

// Writes the set with the content of 10204; message 984 when the file cannot be written.
int SaveTemplateFile(TemplateKind kind, HWND owner) {
  TerminalTemplateSet& set = kind == TemplateKind::kBox ? BoxTemplate() : FunctionTemplate();
  // Takes just the content from the dialog. The rows are written as they stand in the set, so they
  // must have been collected before; without an owner the stored content is written as well.
  if (owner) set.content = ControlText(owner, kContentControl, kTemplateContentChars + 1);
  const std::string path = TemplatePath(set);
  if (WriteTemplateFile(kind, path.c_str(), set)) return 0;
  StrovanBoxQuestion(owner, Resources(), kMsgNotOpened, path.c_str(), kStopIcon, kOkOnly);
  return 1;
}

bool Described(const char* text) { return text[0] != 0; }

}  // namespace

TerminalTemplateSet& BoxTemplate() {
  static TerminalTemplateSet set;
  return set;
}
TerminalTemplateSet& FunctionTemplate() {
  static TerminalTemplateSet set;
  return set;
}
// Each entry belongs to one terminal and holds the number of its template row counted from 1, or 0
// for no match.
FunctionMatchTables& FunctionMatches() {
  static FunctionMatchTables tables;
  return tables;
}
TemplateMarks& TemplateTextMarks() {
  static TemplateMarks marks;
  return marks;
}
FunctionTemplateSwitches& FunctionSwitches() {
  static FunctionTemplateSwitches switches;
  return switches;
}

// The pointers are kept, not the records behind them, so the arrays must live as long as the
// template functions use them. The counts still come from the current device, whichever arrays are
// set.
void SetTemplateTargets(const TemplateTargets& targets) { Targets() = targets; }
DevicePartRecord* TemplateParts() { return Targets().parts ? Targets().parts : common::CurrentParts().parts; }
DeviceTerminalPoint* TemplatePoints() { return Targets().points ? Targets().points : common::CurrentBoxes().points; }

// The counts stored in the records are held between 0 and the array size, as the loops below index
// the arrays with them.
int TemplateSymbolParts() { return std::max(0, std::min<int>(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS)); }
int TemplateBoxPoints() { return std::max(0, std::min<int>(common::CurrentDevice().terminalPointCount, DEVICE_TERMINAL_POINTS)); }
// A part outside the device's range has no terminals, so a loop over them does not run.
int TemplatePartTerminals(int part) {
  if (part < 0 || part >= TemplateSymbolParts()) return 0;
  return std::max(0, std::min<int>(TemplateParts()[part].terminalCount, DEVICE_PART_TERMINALS));
}

// With a type reference all points are offered. Otherwise the list ends after the last point owned
// by a box, and unowned points before it stay in, which keeps row number and point number equal.
// Owners 0, 3, 0, 2, 0 give 4.
int OfferedBoxPoints() {
  const int count = TemplateBoxPoints();
  if (common::CurrentDevice().typeReference > 0) return count;
  const DeviceTerminalPoint* points = TemplatePoints();
  int offered = 0;
  for (int i = 0; i < count; ++i)
    if (points[i].ownerBox > 0) offered = i + 1;
  return offered;
}

namespace {
// Copies exactly eight bytes, so own must point to a name field of at least that size and not to a
// shorter string; the ninth byte of the buffer stays zero. Without a sub-device prefix the
// terminal's own name is returned.
std::string Displayed(int index, int kind, const char* own) {
  char name[9] = "", prefix[8] = "", full[9] = "";
  memcpy(name, own, 8);
  if (!GetSubDevicePrefix(index, kind, prefix)) return Bounded(name, 8);
  ComposeTerminalName(full, prefix, name);
  return Bounded(full, 8);
}
}  // namespace

// Checked against the array size, not the device's count: a slot beyond the count is still read,
// and an index outside the array gives an empty name.
std::string DisplayedPointName(int point) {
  if (point < 0 || point >= DEVICE_TERMINAL_POINTS) return std::string();
  return Displayed(point, 1, TemplatePoints()[point].name);
}
std::string DisplayedTerminalName(int part, int terminal) {
  if (part < 0 || part >= DEVICE_SYMBOL_PARTS || terminal < 0 || terminal >= DEVICE_PART_TERMINALS) return std::string();
  return Displayed(part, 0, TemplateParts()[part].terminals[terminal].name);
}

// Joined without a separator, so the folder has to bring its own closing backslash.
std::string TemplatePath(const TerminalTemplateSet& set) { return std::string(set.folder) + set.file; }

void ClearBoxTemplate() {
  BoxTemplate().rows.clear();
  BoxTemplate().content.clear();
}

void ClearFunctionTemplate() {
  FunctionTemplate().rows.clear();
  FunctionTemplate().content.clear();
  FunctionMatchTables& m = FunctionMatches();
  // The tables are zeroed but keep their size, because the matching fills them only if they are
  // already large enough.
  std::fill(m.symbol.begin(), m.symbol.end(), 0);
  std::fill(m.box.begin(), m.box.end(), 0);
}

namespace {
void AddRow(std::vector<TerminalTemplateRow>& rows, int32_t flags, const std::string& name, const char* text) {
  TerminalTemplateRow row;
  row.flags = flags;
  Put(row.name, sizeof row.name, name.c_str(), kTemplateNameChars);
  Put(row.text, sizeof row.text, text, kTemplateTextChars);
  rows.push_back(row);
}
}  // namespace

// Takes every offered point, even one without text, because the comparison later pairs row i with
// point i; a skipped row would shift all that follow.
void CollectBoxTemplateRows() {
  auto& rows = BoxTemplate().rows;
  rows.clear();
  const DeviceTerminalPoint* points = TemplatePoints();
  for (int i = 0; i < OfferedBoxPoints(); ++i) AddRow(rows, 0, DisplayedPointName(i), Bounded(points[i].description, kTemplateTextChars).c_str());
}

// Symbol terminals come first, then the box points. Terminals without text may be left out here,
// since this kind of template is matched by name and not by position. The box points give their
// secondText, where the box template takes description.
void CollectFunctionTemplateRows() {
  auto& rows = FunctionTemplate().rows;
  rows.clear();
  const bool all = FunctionSwitches().emptyWrite;
  const DevicePartRecord* parts = TemplateParts();
  for (int p = 0; p < TemplateSymbolParts(); ++p)
    for (int t = 0; t < TemplatePartTerminals(p); ++t) {
      const std::string text = Bounded(parts[p].descriptions[t].text, kTemplateTextChars);
      if (all || !text.empty()) AddRow(rows, kTemplateSymbolRow, DisplayedTerminalName(p, t), text.c_str());
    }
  const DeviceTerminalPoint* points = TemplatePoints();
  for (int i = 0; i < TemplateBoxPoints(); ++i) {
    const std::string text = Bounded(points[i].secondText, kTemplateTextChars);
    if (all || !text.empty()) AddRow(rows, kTemplateBoxRow, DisplayedPointName(i), text.c_str());
  }
}

// Returns 0 when read, 1 when the file cannot be opened and 2 when the header is not that of the
// kind asked for. The set is emptied first, so a refused file leaves neither rows nor content.
int ReadTemplateFile(TemplateKind kind, const char* path, TerminalTemplateSet& set) {
  set.rows.clear();
  set.content.clear();
  HANDLE handle = CreateFileA(path ? path : "", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return 1;
  std::unique_ptr<csv::CsvFile> file(new csv::CsvFile(handle));
  char first[kTemplateLineChars + 1], second[kTemplateLineChars + 1];
  int end = ReadField(*file, false, first, sizeof first);
  // A file that ends after its first field gets an empty second one and so fails the header check.
  if (!end) end = ReadField(*file, true, second, sizeof second);
  else second[0] = 0;
  if (strcmp(first, kHeaderName) != 0 || strcmp(second, HeaderText(kind)) != 0) {
    CloseHandle(handle);
    return 2;
  }
  // Line by line: the first field decides; "Tartalom" lines before the first row are the content.
  bool rowsStarted = false;
  int contentLines = 0;
  while (!end) {
    end = ReadField(*file, false, first, sizeof first);
    // The end of the file with nothing read is the stop after the last line; going on would add an
    // empty row.
    if (end && !first[0]) break;
    if (!rowsStarted && strcmp(first, kContentWord) == 0) {
      // The second field is read before either limit is tested: a dropped content line must still
      // be consumed, or its text would be taken for the next line's name.
      if (!end) end = ReadField(*file, true, second, sizeof second);
      else second[0] = 0;
      if (++contentLines > kTemplateContentLines) continue;
      // Counts the CR LF that joins the line to the text before it: "AB" followed by "CDE" makes 2
      // + 2 + 3 = 7. A line that would pass the limit is dropped whole, not cut.
      const size_t grown = set.content.size() + (contentLines > 1 ? 2 : 0) + strlen(second);
      if (grown > static_cast<size_t>(kTemplateContentChars)) continue;
      if (contentLines > 1) set.content += "\r\n";
      set.content += second;
      continue;
    }
    // From here on the content word is an ordinary terminal name. A line with an empty name inside
    // the file is kept as a row, so the positions of the rows after it hold.
    rowsStarted = true;
    TerminalTemplateRow row;
    Put(row.name, sizeof row.name, first, kTemplateNameChars);
    if (!end) end = ReadField(*file, true, row.text, sizeof row.text);
    set.rows.push_back(row);
  }
  CloseHandle(handle);
  return 0;
}

// Returns true only after Commit; any failure before it leaves without committing.
bool WriteTemplateFile(TemplateKind kind, const char* path, const TerminalTemplateSet& set) {
  if (!path || !path[0]) return false;
  common::AtomicFile out(path);
  if (!out.Create()) return false;
  std::unique_ptr<csv::CsvFile> file(new csv::CsvFile(out.handle()));
  if (!WriteLine(*file, kHeaderName, HeaderText(kind))) return false;
  // The content has to precede the rows, as the reader takes these lines for content only until
  // the first row.
  for (const std::string& line : ContentLines(set.content))
    if (!WriteLine(*file, kContentWord, line.c_str())) return false;
  for (const TerminalTemplateRow& row : set.rows) {
    const std::string name = Bounded(row.name, kTemplateNameChars), text = Bounded(row.text, kTemplateTextChars);
    if (!WriteLine(*file, name.c_str(), text.c_str())) return false;
  }
  return out.Commit();
}

int LoadBoxTemplateFile(HWND owner, int interactive) { return LoadTemplateFile(TemplateKind::kBox, owner, interactive); }
int LoadFunctionTemplateFile(HWND owner, int interactive) {
  return LoadTemplateFile(TemplateKind::kFunctions, owner, interactive);
}
int SaveBoxTemplateFile(HWND owner) { return SaveTemplateFile(TemplateKind::kBox, owner); }
int SaveFunctionTemplateFile(HWND owner) { return SaveTemplateFile(TemplateKind::kFunctions, owner); }

// Pairs row i with point i and marks the differences in the row flags, which ApplyBoxTemplate
// later goes by. Flags are added to those already there, so it expects rows fresh from the load.
// Returns the status given, or the answer to the question about a template without rows.
int CompareBoxTemplate(HWND owner, int status, int interactive) {
  TemplateTextMarks().comparisonRed = true;
  auto& rows = BoxTemplate().rows;
  const int offered = OfferedBoxPoints();
  const DeviceTerminalPoint* points = TemplatePoints();
  int names = 0, texts = 0;
  // Stops at the shorter of the two lists; surplus rows get no marks and are reported by their
  // number below.
  for (int i = 0; i < offered && i < static_cast<int>(rows.size()); ++i) {
    TerminalTemplateRow& row = rows[i];
    if (DisplayedPointName(i) != Bounded(row.name, kTemplateNameChars)) row.flags |= kTemplateNameDiffers, ++names;
    if (Bounded(points[i].description, kTemplateTextChars) != Bounded(row.text, kTemplateTextChars))
      row.flags |= kTemplateTextDiffers, ++texts;
  }
  const int count = static_cast<int>(rows.size());
  Show(owner, 32106, kBoxRowCount);
  Show(owner, 32107, Format("%idb", count));
  std::string heading, result;
  if (count > 0) {
    if (names || texts) {
      heading = kDiffers;
      result = !names ? Format(kTextsDiffer, texts) : !texts ? Format(kNamesDiffer, names) : Format(kBothDiffer, names, texts);
    } else {
      // The red mark falls once all compared rows agree, even if the template has more rows than
      // the device. Twelve rows against ten equal points give the surplus heading with 2.
      TemplateTextMarks().comparisonRed = false;
      if (count > offered) {
        heading = kMoreRows;
        result = Format(kSurplus, count - offered);
      } else {
        heading = kSame;
      }
    }
  }
  // Written even when both are empty, which wipes the result of an earlier comparison.
  Show(owner, 32108, heading);
  Show(owner, 32109, result);
  for (int id = 32106; id <= 32109; ++id) Redraw(owner, id);
  if (interactive && status == 0 && count == 0)
    return StrovanBoxQuestion(owner, Resources(), kMsgNoBoxRows, "", kStopIcon, kOkCancel);
  return status;
}

int MatchFunctionTemplate(HWND owner, int status, int interactive) {
  TemplateTextMarks().comparisonRed = true;
  auto& rows = FunctionTemplate().rows;
  FunctionMatchTables& tables = FunctionMatches();
  // With tables too small the matches are still counted and the rows marked, but nothing is
  // recorded for the apply step.
  const bool tablesHeld = tables.symbol.size() >= static_cast<size_t>(DEVICE_SYMBOL_PARTS * DEVICE_PART_TERMINALS) &&
                          tables.box.size() >= static_cast<size_t>(DEVICE_TERMINAL_POINTS);
  // Gives the number of the first row with this name, counted from 1, or 0. Later rows of the same
  // name are never reached.
  auto match = [&](const std::string& name, const char* own, int32_t kind) -> int {
    for (size_t r = 0; r < rows.size(); ++r) {
      TerminalTemplateRow& row = rows[r];
      if (Bounded(row.name, kTemplateNameChars) != name) continue;
      // Assigned, not added, so the last terminal to match a row decides its kind. If a symbol
      // terminal and a box point share a name, the row ends as a box row, and
      // ApplyFunctionTemplate passes over the symbol terminal.
      row.flags = kind;
      const std::string mine = Bounded(own, kTemplateTextChars), theirs = Bounded(row.text, kTemplateTextChars);
      // A terminal without a text of its own gets neither mark, as nothing would be overwritten.
      // An empty template text against an existing one is marked as erasing as well.
      if (!mine.empty()) {
        if (mine != theirs) row.flags |= kTemplateOtherText | (theirs.empty() ? kTemplateErases : 0);
        else row.flags |= kTemplateSameText;
      }
      return static_cast<int>(r) + 1;
    }
    return 0;
  };
  int symbolMatches = 0, boxMatches = 0, symbolTerminals = 0;
  const DevicePartRecord* parts = TemplateParts();
  for (int p = 0; p < TemplateSymbolParts(); ++p)
    for (int t = 0; t < TemplatePartTerminals(p); ++t) {
      ++symbolTerminals;
      const int row = match(DisplayedTerminalName(p, t), parts[p].descriptions[t].text, kTemplateSymbolRow);
      // Each part has a fixed stretch of DEVICE_PART_TERMINALS entries, whatever its real count,
      // and the apply step uses the same formula. A 0 is stored too, to remove an older match.
      if (tablesHeld) tables.symbol[p * DEVICE_PART_TERMINALS + t] = row;
      if (row) ++symbolMatches;
    }
  const DeviceTerminalPoint* points = TemplatePoints();
  for (int i = 0; i < TemplateBoxPoints(); ++i) {
    const int row = match(DisplayedPointName(i), points[i].secondText, kTemplateBoxRow);
    if (tablesHeld) tables.box[i] = row;
    if (row) ++boxMatches;
  }
  const int count = static_cast<int>(rows.size());
  Show(owner, 32106, Format(kFunctionRowCount, count));
  std::string result;
  if (count > 0) {
    if (symbolMatches || boxMatches) {
      result = kIdentified;
      if (symbolTerminals > 0) result += Format(kSymbolMatches, symbolMatches);
      // The parts of the sentence depend on what the device has, not on what matched: with 5
      // symbol terminals and 3 box points, matches of 4 and 0 show both figures.
      if (symbolTerminals > 0 && TemplateBoxPoints() > 0) result += ", ";
      if (TemplateBoxPoints() > 0) result += Format(kBoxMatches, boxMatches);
      TemplateTextMarks().comparisonRed = false;
    } else {
      result = kNoneIdentified;
    }
  }
  Show(owner, 32107, result);
  Redraw(owner, 32106);
  Redraw(owner, 32107);
  if (interactive && status == 0) {
    if (count == 0) return StrovanBoxQuestion(owner, Resources(), kMsgNoFunctionRows, "", kStopIcon, kOkCancel);
    // One matched symbol terminal alone counts as none: a template of one terminal name such as
    // "1" fits nearly every device.
    if (boxMatches == 0 && symbolMatches <= 1)
      return StrovanBoxQuestion(owner, Resources(), kMsgNothingMatched, "", kStopIcon, kOkCancel);
  }
  return status;
}

// Copies just the fields that CompareBoxTemplate marked, so that must have run on these rows.
// Returns 1 if a field was replaced, otherwise 0.
int ApplyBoxTemplate() {
  const auto& rows = BoxTemplate().rows;
  DeviceTerminalPoint* points = TemplatePoints();
  int replaced = 0;
  for (int i = 0; i < static_cast<int>(rows.size()) && i < OfferedBoxPoints(); ++i) {
    const TerminalTemplateRow& row = rows[i];
    if (row.flags & kTemplateNameDiffers) {
      Put(points[i].name, sizeof points[i].name, row.name, kTemplateNameChars);
      replaced = 1;
    }
    if (row.flags & kTemplateTextDiffers) {
      Put(points[i].description, sizeof points[i].description, row.text, kTemplateTextChars);
      replaced = 1;
    }
  }
  return replaced;
}

// Needs the tables and flags left by MatchFunctionTemplate for the rows now in the set. The result
// is a bit mask: 1 for a changed symbol text, 2 for a changed box text, 3 for both.
int ApplyFunctionTemplate() {
  const auto& rows = FunctionTemplate().rows;
  const FunctionMatchTables& tables = FunctionMatches();
  if (tables.symbol.empty() || tables.box.empty()) return 0;
  const bool emptyRead = FunctionSwitches().emptyRead;
  int result = 0;
  auto take = [&](int matched, int32_t kind, char* text, size_t size, int bit) {
    if (matched <= 0 || matched > static_cast<int>(rows.size())) return;
    const TerminalTemplateRow& row = rows[matched - 1];
    if (!(row.flags & kind)) return;
    // Unless empty texts are to be read, an empty template text does not wipe one the device
    // already has.
    if (!emptyRead && (row.flags & kTemplateErases)) return;
    // Compared before the copy, which would make both sides equal; rewriting the same text
    // therefore reports no change.
    const bool differs = Bounded(text, kTemplateTextChars) != Bounded(row.text, kTemplateTextChars);
    Put(text, size, row.text, kTemplateTextChars);
    if (differs) result |= bit;
  };
  DevicePartRecord* parts = TemplateParts();
  for (int p = 0; p < TemplateSymbolParts(); ++p)
    for (int t = 0; t < TemplatePartTerminals(p); ++t)
      take(tables.symbol[p * DEVICE_PART_TERMINALS + t], kTemplateSymbolRow, parts[p].descriptions[t].text,
           sizeof parts[p].descriptions[t].text, 1);
  DeviceTerminalPoint* points = TemplatePoints();
  for (int i = 0; i < TemplateBoxPoints(); ++i)
    take(tables.box[i], kTemplateBoxRow, points[i].secondText, sizeof points[i].secondText, 2);
  return result;
}

// Counts the same offered points that the template rows are made from, so the figures agree with
// the number of rows a save writes.
void ShowBoxTerminalCounts(HWND owner) {
  const int offered = OfferedBoxPoints();
  const DeviceTerminalPoint* points = TemplatePoints();
  int explained = 0;
  for (int i = 0; i < offered; ++i)
    if (Described(points[i].description)) ++explained;
  Show(owner, 32102, kBoxCounts);
  Show(owner, 32103, Format("%i db", offered));
  Show(owner, 32104, kExplained);
  Show(owner, 32105, Format("%i db", explained));
}

// Counts all box points, not only the offered ones, as the function template covers them all.
void ShowFunctionTerminalCounts(HWND owner) {
  int symbols = 0, symbolsDescribed = 0, boxDescribed = 0;
  const DevicePartRecord* parts = TemplateParts();
  for (int p = 0; p < TemplateSymbolParts(); ++p)
    for (int t = 0; t < TemplatePartTerminals(p); ++t) {
      ++symbols;
      if (Described(parts[p].descriptions[t].text)) ++symbolsDescribed;
    }
  const DeviceTerminalPoint* points = TemplatePoints();
  const int boxes = TemplateBoxPoints();
  for (int i = 0; i < boxes; ++i)
    if (Described(points[i].secondText)) ++boxDescribed;
  // Twelve symbol terminals and eight box points show 20 here and the split 12 and 8 in the next
  // line.
  Show(owner, 32102, Format(kAllTerminals, symbols + boxes));
  Show(owner, 32103, Format(kSplit, symbols, boxes));
  Show(owner, 32104, Format(kDescribed, symbolsDescribed + boxDescribed));
  Show(owner, 32105, Format(kSplit, symbolsDescribed, boxDescribed));
}

}  // namespace schemora
