// The analysis and error report writer: one plain-text report file open at a time per library,
// with a header, a start line, message lines "%s:[%4i]: " that may end with a hidden locator (a
// blank, the control character 0x10 and "count;sign;code[;kind;field;key;page;x;y]") for the log
// viewer, per-code counters, a summary and a footer; the five report options of the user settings
// file and the controls of the calling dialog; and the showing of a finished report in the log
// viewer or the text editor. Texts are Windows-1250.
//
// Calling order: LoadErrorReportSettings (with the caller's settings name) -> OpenErrorReport ->
// WriteErrorReportStartTime -> line writers -> CloseErrorReport -> ErrorReportExists /
// OpenErrorReportFile. The running error count lives in the application record and is shared by
// the libraries.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

WIN32_BEGIN_DECLS

// Message codes of WriteErrorReportLine besides the counted codes above 0.
#define REPORT_CONTINUATION 0                 // 15 blanks and the text, no locator
#define REPORT_CONTINUATION_OF_LAST -1024     // the same with a locator of the last code
#define REPORT_COUNT_ONLY -256000             // counts one error without a message code

// Folder modes of the report file name: 0 and above a field number (that field's folder);
// -1001 and -1002 the name is the full path; -1000 the page tree's projects folder; other
// negative modes (-1 by default) the current project's ".All" folder.
#define REPORT_FOLDER_PROJECT -1
#define REPORT_FOLDER_PAGE_TREE -1000
#define REPORT_FOLDER_FULL_PATH -1001
#define REPORT_FOLDER_FULL_PATH_PLAIN -1002

// 0 when the report is open or reports are switched off; 1 when the file cannot be created
// (message 71 with the path was shown). Writes the header and keeps the file open.
int OpenErrorReport(HWND owner, int folderMode, const char* reportName, const char* title);
// The same with a first line of the caller's (null: the writer's own).
int OpenErrorReportWithBanner(HWND owner, int folderMode, const char* reportName, const char* title,
                              const char* banner);
// The start line; starts the run's timer and closes the file.
void WriteErrorReportStartTime(void);
// One message (code > 0, counted) or continuation line (see the codes above); other negative
// codes give a line with that code and no locator.
void WriteErrorReportLine(int code, const char* text);
// A message line with the module's string `messageId` as its text and, for a page of 0 or more,
// a position line of the cell (column, row) of that page.
void WriteErrorReportMessage(int messageId, int page, int column, int row);
// Continuation lines with a cell or a point locator (x, y in sheet millimetres).
void WriteErrorReportCellRef(const char* text, int kind, int field, int page, int column, int row);
void WriteErrorReportPointRef(const char* text, int kind, int field, int secondKey, int page, double x, double y);
void SetErrorReportLastCode(int code);
// Writes the summary and the footer, closes the report and returns the error count (also when
// no report was open). A report that could not be completed is reported with message 71.
int CloseErrorReport(void);

// 1 when the report file exists and can be read.
int ErrorReportExists(int folderMode, const char* reportName);
// Shows a finished report in the log viewer, or else in the text editor of the host's settings.
void OpenErrorReportFile(HWND owner, int closeFlag, int folderMode, const char* reportName);

// The five report options under the caller's settings name (sections "ErrorSumm", "ErrorSingl",
// "ErrorOnce", "ErrorText", "ErrorSort") and the calling dialog's controls 11801-11803.
void LoadErrorReportSettings(HWND dialog, const char* settingsName);
void SaveErrorReportSettings(void);
void EnableErrorReportButtons(HWND dialog);
void ToggleErrorSummaryOption(HWND dialog);
// The modal "ErrorSumBox" of the module's resource library beside button 11803.
void ShowErrorSummaryDialog(HWND dialog);
// The summary option and the library whose string table gives the summary texts (null: the
// module's resource library).
void SetErrorSummarySource(int summaryOn, HINSTANCE source);

// Inner steps. MakeReportFileName uses the folder mode of the report (MAX_PATH bytes out).
void MakeReportFileName(const char* reportName, char* outPath);
void CountReportMessage(int code);
void ResetReportMessageCounts(void);
// " \x10" + "%i;%c;%i" of the error count, the sign ('+' a counted line, '-' a line belonging to
// the code) and the code; out holds at least 64 bytes.
void FormatReportLinePrefix(char* out, int code, char sign);

WIN32_END_DECLS

namespace common {

#pragma pack(push, 1)
struct ReportMessageCount {
  int16_t code;   // 1..8000
  int16_t count;  // stops growing at 32000
};
#pragma pack(pop)
static_assert(sizeof(ReportMessageCount) == 4);

// The report options (0 or 1 each).
struct ErrorReportOptions {
  int summary = 1;       // count the messages and write the summary
  int singleErrors = 1;  // write each message line
  int once = 1;          // list also messages that occurred once
  int text = 1;          // append the message text to each summary line
  int sort = 1;          // summary in ascending code order
};
ErrorReportOptions& ReportOptions();
// The counters in the order of first occurrence.
const ReportMessageCount* ReportCounts(int* entries);
bool ErrorReportIsOpen();
// Lines of the caller's own into the open report, each after a line break (nothing without one).
void WriteErrorReportText(const std::vector<std::string>& lines);

// A report name is a plain file name: it holds no "\", "/", ":" or "..", and is not empty after
// trimming.
bool IsPlainReportName(const char* name);
// The report name a run uses: a stored name that is not a plain file name (a received project's
// settings) gives its last part without "..", or the fallback when nothing is left, so that a
// report is never written outside its folder.
std::string ReportFileBaseName(const char* stored, size_t size, const char* fallback);

// The editor's command line: the program and the report path, each one argument by the rules
// Windows programs read their command line with.
std::string EditorCommandLine(const char* editor, const char* path);
// Starts the editor on the report; true when it started (its process handle in *process when
// asked for, else closed).
bool StartReportEditor(const char* editor, const char* path, HANDLE* process);

// The end sound of a run: the installation's "ZarvoWin32\Strovan\ElemzesHiba.Wav" when the run
// counted errors, else "ZarvoWin32\Strovan\ElemzesKesz.Wav", played without waiting; a sound file
// that is not there or cannot be played gives the warning beep.
void PlayRunEndSound(int errors);

}  // namespace common
