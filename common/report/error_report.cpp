// The report file: header, start line, message and continuation lines with their locators, the
// message counters, the summary and the footer.
//
// The file is single-byte text; every line after the first is written as CR LF followed by the
// line, so that a report starts with its banner and ends with the footer's final CR LF. The
// header is written through the handle the open keeps; every later writer opens the file again at
// its end and closes it, so that another program can read the report while a run goes on.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/atomic_file.h"
#include "common/base/format_text.h"
#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "common/report/error_report_internal.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace common {
namespace report {

ReportState& Report() {
  static ReportState state;
  return state;
}

namespace {

constexpr size_t kMaxLine = 255;
constexpr int kMaxCountedCode = 8000;
constexpr int kMaxEntries = 8000;
constexpr int16_t kCountLimit = 32000;
const char kBanner[] = "Brinvexo STROVAN V10.1 error and analysis report  (c)2000-2024";
const char kIndent15[] = "               ";

std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

using common::FormatText;

// The running error count of the application record (packed, so read and written by value).
int32_t detachedErrorCount = 0;
int32_t ErrorCount() {
  const Ond* ond = Module().ond;
  return ond ? ond->error_count : detachedErrorCount;
}
void SetErrorCount(int32_t count) {
  if (Ond* ond = Module().ond) {
    ond->error_count = count;
  } else {
    detachedErrorCount = count;
  }
}
void RaiseErrorCount() { SetErrorCount(ErrorCount() + 1); }

int CurrentField() { return Settings() ? Settings()->current_field : 0; }

std::string ProjectName() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state) return std::string();
  return Slot(ond->system_state->project_name, sizeof ond->system_state->project_name);
}

std::string ProjectsFolder() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state) return std::string();
  return Slot(ond->system_state->projects_folder, sizeof ond->system_state->projects_folder);
}

HWND HostWindow() { return Module().host ? Module().host->main_window : nullptr; }

// The line prefix: shared text 119, six characters (missing characters and NUL bytes inside it
// are blanks).
const char* LinePrefix() {
  ReportState& r = Report();
  if (!r.prefixLoaded) {
    char buffer[7];
    memcpy(buffer, "      ", 7);
    VrSysString(119, buffer, sizeof buffer);
    for (int i = 0; i < 6; ++i)
      if (buffer[i] == 0) buffer[i] = ' ';
    buffer[6] = 0;
    memcpy(r.prefix, buffer, sizeof r.prefix);
    r.prefixLoaded = true;
  }
  return r.prefix;
}

std::string LocatorPrefix(int code, char sign) { return FormatText(" \x10%i;%c;%i", ErrorCount(), sign, code); }

// A line of at most 255 characters: the text is cut to fit, a locator that does not fit is left
// off.
std::string ComposeLine(const std::string& head, const std::string& text, const std::string& locator) {
  std::string line = (head + text).substr(0, kMaxLine);
  if (line.size() + locator.size() <= kMaxLine) line += locator;
  return line;
}

void CloseHeldFile() {
  ReportState& r = Report();
  if (r.file != INVALID_HANDLE_VALUE) CloseHandle(r.file);
  r.file = INVALID_HANDLE_VALUE;
}

// Writes the lines (each after CR LF; the very first line of a file without one) through the
// held handle, or by opening the report again at its end; closeAfter closes the file afterwards.
// A failure is remembered, so that the close tells the user the report is incomplete.
bool WriteLines(const std::vector<std::string>& lines, bool closeAfter, bool firstWithoutBreak = false) {
  ReportState& r = Report();
  HANDLE h = r.file;
  if (h == INVALID_HANDLE_VALUE) {
    h = CreateFileA(r.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      r.writeFailed = true;
      return false;
    }
    SetFilePointer(h, 0, nullptr, FILE_END);
    r.file = h;
  }
  std::string bytes;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!(i == 0 && firstWithoutBreak)) bytes += "\r\n";
    bytes += lines[i];
  }
  DWORD written = 0;
  bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  if (!ok) r.writeFailed = true;
  if (closeAfter) CloseHeldFile();
  return ok;
}

void Echo(const std::string& line) {
  MessageBeep(MB_OK);
  SetMessageText(line.c_str());
  MessageLine(32000, 0);
}

bool SummaryOnly() {
  const ErrorReportOptions& o = Report().options;
  return o.summary && !o.singleErrors;
}

std::string DateText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char buffer[64] = {0};
  DateString(buffer, now, 17);
  return Slot(buffer, sizeof buffer);
}

std::string FieldId(int field) {
  if (field < 1 || field > 255) return "ME??";
  const ProjectFieldTable& t = Stores().fieldTable;
  return Slot(t.field_ids[field - 1], sizeof t.field_ids[field - 1]);
}

// The header after the banner and title: the project lines for every folder mode but 0, -2 and
// -1002, and the field lines for field modes.
std::vector<std::string> HeaderLines(int folderMode, const char* title, const char* banner) {
  std::vector<std::string> lines = {banner ? banner : kBanner, "", title ? title : ""};
  if (folderMode == 0 || folderMode == -2 || folderMode == REPORT_FOLDER_FULL_PATH_PLAIN) return lines;
  const ProjectHeaderRecord& h = Stores().header;
  lines.push_back(std::string(15, ' ') + SharedText(111) + " " + Slot(h.text_84, sizeof h.text_84));
  lines.push_back(std::string(11, ' ') + SharedText(105) + " " + ProjectName());
  lines.push_back(std::string(24, ' ') + Slot(h.name, sizeof h.name));
  lines.push_back(std::string(24, ' ') + Slot(h.second_name, sizeof h.second_name));
  if (folderMode < 0) return lines;
  char sign[64] = {0};
  AppendFieldSign(sign);
  const FieldHeaderRecord& f = Stores().fieldHeader;
  // The field header keeps its third text where the project header does: 4 bytes after the
  // second name, 42 bytes.
  const char* third = reinterpret_cast<const char*>(f.reserved_98) + 4;
  lines.push_back(std::string(18, ' ') + SharedText(106, "Mez\xf5:..") + " " + Slot(sign, sizeof sign) +
                  FieldId(CurrentField()));
  lines.push_back(std::string(24, ' ') + Slot(f.name, sizeof f.name));
  lines.push_back(std::string(24, ' ') + Slot(f.second_name, sizeof f.second_name));
  lines.push_back(std::string(15, ' ') + SharedText(111) + " " + Slot(third, 42));
  return lines;
}

// The summary lines: entries in code order (sort on) or in the order of first occurrence; an entry
// already standing in the report as a single line is left out unless "once" asks for it.
std::vector<std::string> SummaryLines() {
  ReportState& r = Report();
  const ErrorReportOptions& o = r.options;
  std::vector<ReportMessageCount> entries = r.counts;
  if (o.sort)
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ReportMessageCount& a, const ReportMessageCount& b) { return a.code < b.code; });
  std::vector<std::string> lines;
  HINSTANCE source = r.summarySource ? r.summarySource : Module().resources;
  for (const ReportMessageCount& e : entries) {
    if (e.count == 0) continue;
    if (e.count == 1 && o.singleErrors && !o.once) continue;
    if (lines.empty()) {
      lines.push_back("");
      if (o.singleErrors) lines.push_back("");
      lines.push_back("--------------" + ModuleString(11010) + "--------------");
    }
    std::string line = FormatText("[%4i]: %-5i*:", e.code, e.count);
    if (o.text || !o.singleErrors) line += ModuleString(e.code, source);
    lines.push_back(line.substr(0, kMaxLine));
  }
  return lines;
}

std::vector<std::string> FooterLines() {
  ReportState& r = Report();
  DWORD elapsed = GetTickCount() - r.startTick;
  const int ms = static_cast<int>(elapsed % 1000);
  const int seconds = static_cast<int>(elapsed / 1000 % 60);
  const int minutes = static_cast<int>(elapsed / 60000 % 60);
  const int hours = static_cast<int>(elapsed / 3600000);
  return {"",
          std::string(13, ' ') + SharedText(117) + " " + DateText(),
          std::string(36, ' ') + FormatText("%2i:%2i:%2i':%3i''", hours, minutes, seconds, ms),
          std::string(3, ' ') + SharedText(118) + " " + FormatText(" %i.", ErrorCount()),
          ""};
}

// A continuation line with a position locator; "cell" and "point" differ only in the key and the
// coordinates they print.
void WritePositionLine(const std::string& text, int kind, int field, int key, int page, double x, double y) {
  ReportState& r = Report();
  if (!r.open) return;
  std::string locator = LocatorPrefix(r.lastCode, '-') + FormatText(";%i;%i;%i;%i;", kind, field, key, page) +
                        FormatText("%.4f;%.4f", x, y);
  WriteLines({ComposeLine(kIndent15, text, locator)}, true);
}

}  // namespace

bool WriteReports() { return !Settings() || Settings()->run_write_report != 0; }
bool OverwriteReport() { return !Settings() || Settings()->report_new_file != 0; }
bool EchoLines() { return !Settings() || Settings()->run_message_line_echo != 0; }

std::string ReportPath(int folderMode, const char* reportName) {
  const std::string name = reportName ? reportName : "";
  if (folderMode == REPORT_FOLDER_FULL_PATH || folderMode == REPORT_FOLDER_FULL_PATH_PLAIN) return name;
  if (folderMode >= 0) {
    ProjectSettingsRecord* s = Module().settings;
    char path[MAX_PATH] = {0};
    if (!s) return std::string();
    const uint8_t kept = s->current_field;
    s->current_field = static_cast<uint8_t>(folderMode);
    MakeFieldFilePath(name.c_str(), ".txt", path);
    s->current_field = kept;
    return path;
  }
  // The page tree lists the projects of the system state block's projects folder, so its reports
  // lie in the same ".All" folders as the others.
  return ProjectsFolder() + ProjectName() + ".All\\" + name + ".txt";
}

std::string SharedText(int id, const char* builtIn) {
  char buffer[256] = {0};
  snprintf(buffer, sizeof buffer, "%s", builtIn ? builtIn : "");
  VrSysString(id, buffer, sizeof buffer);
  return Slot(buffer, sizeof buffer);
}

std::string ModuleString(int id, HINSTANCE from) {
  char buffer[256] = {0};
  LoadStringA(from ? from : Module().resources, static_cast<UINT>(id), buffer, sizeof buffer);
  return Slot(buffer, sizeof buffer);
}

std::string ReplacePlaceholder(const std::string& text, const std::string& value) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
      out += value;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void ShowFileError(HWND owner, const std::string& text) {
  StrovanBoxQuestion(owner ? owner : HostWindow(), Module().resources, 71, text.c_str(), 16, 0);
}

}  // namespace report

ErrorReportOptions& ReportOptions() { return report::Report().options; }

const ReportMessageCount* ReportCounts(int* entries) {
  report::ReportState& r = report::Report();
  if (entries) *entries = static_cast<int>(r.counts.size());
  return r.counts.data();
}

bool ErrorReportIsOpen() { return report::Report().open; }

void WriteErrorReportText(const std::vector<std::string>& lines) {
  if (report::Report().open) report::WriteLines(lines, false);
}

bool IsPlainReportName(const char* name) {
  if (!name) return false;
  const char* begin = name;
  while (*begin == ' ' || *begin == '\t') ++begin;
  const char* end = begin + strlen(begin);
  while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) --end;
  if (end == begin) return false;
  for (const char* c = begin; c < end; ++c) {
    if (*c == '\\' || *c == '/' || *c == ':') return false;
    if (c[0] == '.' && c + 1 < end && c[1] == '.') return false;
  }
  return true;
}

std::string ReportFileBaseName(const char* stored, size_t size, const char* fallback) {
  std::string name(stored ? stored : "", stored ? strnlen(stored, size) : 0);
  if (IsPlainReportName(name.c_str())) return name;
  const size_t cut = name.find_last_of("\\/:");
  if (cut != std::string::npos) name.erase(0, cut + 1);
  for (size_t dots; (dots = name.find("..")) != std::string::npos;) name.erase(dots, 2);
  const size_t first = name.find_first_not_of(" \t");
  const size_t last = name.find_last_not_of(" \t");
  name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  return IsPlainReportName(name.c_str()) ? name : std::string(fallback ? fallback : "");
}

}  // namespace common

using common::report::Report;
using common::report::ReportState;

int OpenErrorReport(HWND owner, int folderMode, const char* reportName, const char* title) {
  return OpenErrorReportWithBanner(owner, folderMode, reportName, title, nullptr);
}

int OpenErrorReportWithBanner(HWND owner, int folderMode, const char* reportName, const char* title,
                              const char* banner) {
  ReportState& r = Report();
  common::report::CloseHeldFile();
  r.folderMode = folderMode;
  r.open = false;
  common::report::SetErrorCount(0);
  if (!common::report::WriteReports()) return 0;

  const std::string target = common::report::ReportPath(folderMode, reportName);
  const bool anew = common::report::OverwriteReport();
  // A new report is written beside its file and renamed over it by the close, so that a run that
  // dies leaves the previous report whole; an appended report grows in place.
  const std::string path = anew && !target.empty() ? target + ".~tmp" : target;
  HANDLE h = path.empty() ? INVALID_HANDLE_VALUE
                          : CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        anew ? CREATE_ALWAYS : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    common::report::ShowFileError(owner, target);
    return 1;
  }
  const bool emptyFile = GetFileSize(h, nullptr) == 0;
  if (!anew) SetFilePointer(h, 0, nullptr, FILE_END);
  r.file = h;
  r.path = path;
  r.target = anew ? target : std::string();
  r.lastCode = 0;
  r.writeFailed = false;
  ResetReportMessageCounts();
  r.open = true;
  snprintf(r.name, sizeof r.name, "%s", reportName ? reportName : "");
  // An appended report starts on the line after the previous one's footer.
  common::report::WriteLines(common::report::HeaderLines(folderMode, title, banner), false, emptyFile);
  return 0;
}

void WriteErrorReportStartTime(void) {
  ReportState& r = Report();
  if (!r.open) return;
  r.startTick = GetTickCount();
  common::report::WriteLines(
      {"", std::string(4, ' ') + common::report::SharedText(116) + " " + common::report::DateText()}, true);
}

void WriteErrorReportLine(int code, const char* text) {
  ReportState& r = Report();
  const char* prefix = common::report::LinePrefix();
  if (code > 0) {
    CountReportMessage(code);
    common::report::RaiseErrorCount();
  } else if (code == REPORT_COUNT_ONLY) {
    common::report::RaiseErrorCount();
  }
  if (common::report::SummaryOnly()) return;
  const bool continuation = code == REPORT_CONTINUATION || code == REPORT_CONTINUATION_OF_LAST;
  const std::string head = continuation ? std::string(common::report::kIndent15)
                                        : common::FormatText("%s:[%4i]: ", prefix, code);
  const std::string body = text ? text : "";
  if (code > 0 && common::report::EchoLines()) common::report::Echo(common::report::ComposeLine(head, body, ""));
  if (!r.open) return;
  std::string locator;
  if (code == REPORT_CONTINUATION_OF_LAST) {
    locator = common::report::LocatorPrefix(r.lastCode, '-');
  } else if (code > 0) {
    r.lastCode = code;
    locator = common::report::LocatorPrefix(code, '+');
  }
  common::report::WriteLines({common::report::ComposeLine(head, body, locator)}, true);
}

void WriteErrorReportMessage(int messageId, int page, int column, int row) {
  ReportState& r = Report();
  const char* prefix = common::report::LinePrefix();
  const std::string text = common::report::ModuleString(messageId);
  common::report::RaiseErrorCount();
  if (messageId >= 1) {
    CountReportMessage(messageId);
    if (common::report::SummaryOnly()) return;
  }
  const std::string head = common::FormatText("%s:[%4i]: ", prefix, messageId);
  if (common::report::EchoLines()) common::report::Echo(common::report::ComposeLine(head, text, ""));
  if (!r.open) return;
  r.lastCode = messageId;
  std::vector<std::string> lines = {
      common::report::ComposeLine(head, text, common::report::LocatorPrefix(messageId, '+'))};
  if (page >= 0) {
    const int field = common::report::CurrentField();
    // Pages are shown with the field's first page number: page 1 is that number.
    int offset = 0;
    if (field >= 1 && field <= 255) offset = common::Stores().pageOffsets.first_page[field - 1] - 1;
    char position[64] = {0};
    FormatGridPositionText(page + offset, column, row, position);
    const std::string locator = common::report::LocatorPrefix(messageId, '-') +
                                common::FormatText(";%i;%i;0;%i;", 1, field, page) +
                                common::FormatText("%.2f;%.2f", column * 5.0, (49 - row) * 5.0);
    lines.push_back(common::report::ComposeLine(
        common::report::kIndent15, common::report::SharedText(120) + " " + common::report::Slot(position, sizeof position),
        locator));
  }
  common::report::WriteLines(lines, true);
}

void WriteErrorReportCellRef(const char* text, int kind, int field, int page, int column, int row) {
  common::report::WritePositionLine(text ? text : "", kind, field, 0, page, column * 5.0, (49 - row) * 5.0);
}

void WriteErrorReportPointRef(const char* text, int kind, int field, int secondKey, int page, double x, double y) {
  common::report::WritePositionLine(text ? text : "", kind, field, secondKey, page, x, y);
}

void SetErrorReportLastCode(int code) { Report().lastCode = code; }

int CloseErrorReport(void) {
  ReportState& r = Report();
  const int count = common::report::ErrorCount();
  if (!r.open) return count;
  common::report::CloseHeldFile();
  if (r.options.summary) {
    std::vector<std::string> lines = common::report::SummaryLines();
    if (!lines.empty()) common::report::WriteLines(lines, true);
    ResetReportMessageCounts();
  }
  common::report::WriteLines(common::report::FooterLines(), true);
  if (!r.target.empty()) {
    common::AtomicFile replacement(r.target, r.path);
    if (r.writeFailed || !replacement.Commit()) {
      replacement.Discard();
      r.writeFailed = true;
    }
    r.path = r.target;
    r.target.clear();
  }
  // A report that lost a line, its summary or its footer is not left looking complete.
  if (r.writeFailed) common::report::ShowFileError(nullptr, r.path);
  r.open = false;
  r.folderMode = -1;
  return count;
}

void MakeReportFileName(const char* reportName, char* outPath) {
  if (!outPath) return;
  snprintf(outPath, MAX_PATH, "%s", common::report::ReportPath(Report().folderMode, reportName).c_str());
}

void CountReportMessage(int code) {
  ReportState& r = Report();
  if (!r.open || !r.options.summary || code <= 0 || code > common::report::kMaxCountedCode) return;
  for (common::ReportMessageCount& e : r.counts)
    if (e.code == code) {
      if (e.count < common::report::kCountLimit) ++e.count;
      return;
    }
  if (static_cast<int>(r.counts.size()) >= common::report::kMaxEntries) return;
  try {
    r.counts.push_back(common::ReportMessageCount{static_cast<int16_t>(code), 1});
  } catch (const std::bad_alloc&) {
    return;  // the table stays as it was; the line is still written
  }
  r.smallest = std::min(r.smallest, code);
  r.largest = std::max(r.largest, code);
}

void ResetReportMessageCounts(void) {
  ReportState& r = Report();
  r.counts.clear();
  r.smallest = 32000;
  r.largest = 1;
}

void FormatReportLinePrefix(char* out, int code, char sign) {
  if (!out) return;
  snprintf(out, 64, "%s", common::report::LocatorPrefix(code, sign).c_str());
}
