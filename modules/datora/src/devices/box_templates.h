// Box terminal-point templates: a device type's box points (names and explanations) stored to and
// loaded from a small semicolon-separated text file ("Box.Csv"), Windows-1250, CR LF line ends:
//   Kapocspont;Magyarázat          the header, both fields exact
//   Tartalom;<line>                 zero to ten lines of the free-text description
//   <name>;<explanation>            one line per point
// A field holding ";" or a line end, or starting with a blank, a control character or a double
// quote, is written in double quotes with its inner quotes doubled. The reader takes a last line without its line end, and cuts a field
// longer than its room to the room, skipping the rest up to its separator.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/masterdata/connect_points.h"
#include "libs/csv/csv_lines.h"

namespace datora {

constexpr int kTemplateRows = BOX_CONNECT_POINTS_MAX;
constexpr int kTemplateDescriptionBytes = 720;   // at most 718 characters are read
constexpr int kTemplateDescriptionLines = 10;
constexpr int kTemplateLineChars = 260;          // a description line read

enum : int32_t { kTemplateNameDiffers = 1, kTemplateTextDiffers = 2 };

#pragma pack(push, 1)
struct BoxTemplateRow {
  int32_t differs;   // kTemplateNameDiffers | kTemplateTextDiffers against the device's point
  char name[9];      // up to 8 characters
  char text[73];     // up to 72 characters
};
struct BoxTemplate {
  int32_t count;     // 0..kTemplateRows
  BoxTemplateRow rows[kTemplateRows];
};
#pragma pack(pop)
static_assert(sizeof(BoxTemplateRow) == 86 && offsetof(BoxTemplateRow, text) == 13, "template row");
static_assert(sizeof(BoxTemplate) == 43864, "template buffer");

// How a field read ended: at ";", at the line end, or at the end of the file.
enum class CsvEnd { kSeparator, kLine, kFile };

// Line building on the file's CSV line buffer (ClearCsvLineBuffer first); false when the line
// with its CR LF would not fit in 4096 bytes, and the line is then as it was.
bool CsvPutChar(csv::CsvFile& s, char c);
bool CsvPutField(csv::CsvFile& s, const char* text);
// CR LF appended and the line written to the open CSV file whole; false when it does not fit or
// fewer bytes were written.
bool CsvEndLine(csv::CsvFile& s);
// The first field of a line: bytes below "!" skipped first; it ends at ";" or the line end (a
// quoted one at its closing quote). At most size - 1 characters are kept, the rest is skipped.
// *quoted (when given) tells whether the field was written in quotes.
CsvEnd CsvGetField(csv::CsvFile& s, char* buffer, int size, bool* quoted = nullptr);
// The last field of a line: one leading blank dropped; it ends at the line end (a quoted one at
// its closing quote, the rest of the line skipped).
CsvEnd CsvGetLastField(csv::CsvFile& s, char* buffer, int size);

enum class TemplateRead { kRead, kNotOpened, kNotTemplate };
// The file into the template (cleared first) and the description (720 bytes, lines joined by
// CR LF). The description of a failed read is the one the load dialog shows for it.
TemplateRead ReadBoxTemplateFile(const char* path, BoxTemplate& out, char* description);
// Header, description (split at CR LF, CR or LF; no line for an empty description) and rows, the
// file replaced whole or left as it was. False when it could not be written.
bool WriteBoxTemplateFile(const char* path, const BoxTemplate& rows, const char* description);

struct TemplateDifferences {
  int names = 0;
  int texts = 0;
};
// Marks every template row below both counts whose name or explanation differs from the device's
// point at the same position, and counts them.
TemplateDifferences CompareTemplateRows(BoxTemplate& rows, const BoxConnectPointList& device);
// The load dialog's comparison lines (32108 and 32109) after CompareTemplateRows: with template
// rows, what differs ("Kapocspont: %i db", "Magyarázat: %i db" or both), else how many more rows
// the template has, else that it is the same; empty without template rows. `red` while
// something differs.
struct TemplateComparisonText {
  std::string head, counts;
  bool red = false;
};
TemplateComparisonText TemplateComparisonLines(const BoxTemplate& rows, const BoxConnectPointList& device,
                                               const TemplateDifferences& found);

// The comparison page: as many rows as the template has with takeCount, else as the device has
// (one row for a device without points); columns device name, device explanation, "<---",
// template name, template explanation. A differing name or explanation is on a coloured
// background with its template side in red, an equal one's template side green; rows past the
// device's count show the template side only.
constexpr COLORREF kTemplateDiffersBackground = RGB(255, 220, 220);
constexpr COLORREF kTemplateDiffersText = RGB(255, 0, 0);
constexpr COLORREF kTemplateEqualText = RGB(0, 128, 0);
struct TemplateComparisonCell {
  std::string text;
  COLORREF background = RGB(255, 255, 255);
  COLORREF colour = RGB(0, 0, 0);
};
int TemplateComparisonRowCount(const BoxTemplate& rows, const BoxConnectPointList& device, bool takeCount);
TemplateComparisonCell TemplateComparisonCellOf(const BoxTemplate& rows, const BoxConnectPointList& device, int row,
                                                int column);

// The device's names and explanations (at most kTemplateRows) into a cleared template.
void CopyDevicePointsToTemplate(const BoxConnectPointList& device, BoxTemplate& rows);
// The template's names and explanations onto the device's points at the same positions; with
// takeCount the device gets the template's count first (points added empty). Other properties of
// the points stay.
void ApplyTemplateToDevice(const BoxTemplate& rows, bool takeCount, BoxConnectPointList& device);
// A chosen file name reduced to its name without folder and extension, plus ".Csv"; 1 for an empty
// name (nothing changed), else 0.
int ForceCsvExtension(char* name, size_t size);

}  // namespace datora
