// The reporter of failed cable file operations and the field texts it uses.
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/cable_internal.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace common::cables {
namespace {

// Turns a failed cable file operation into a title, a body and a system error text, and delivers
// them to the open error report or, without one, to a message box. Labels come from the shared
// strings with a built-in default, and the field number and id from the module's settings and the
// project's field table. The reporter reads the loaded cable file's state for the file number and
// for the count of cancelled boxes that silences further ones.
std::string SharedText(int id, const char* builtIn, int size = 256) {
  std::string buffer(static_cast<size_t>(size), '\0');
  strncpy(&buffer[0], builtIn, buffer.size() - 1);
  VrSysString(id, &buffer[0], size);
  buffer.resize(strnlen(buffer.c_str(), buffer.size()));
  return buffer;
}

// Text beyond 159 characters is cut, not overrun.
std::string Format(const char* format, int number, const std::string& text) {
  char out[160];
  snprintf(out, sizeof out, format, number, text.c_str());
  return out;
}

// The system's text of the last error of a file operation.
std::string SystemErrorText(DWORD code) {
  switch (code) {
    case ERROR_SUCCESS: return "The operation completed, but not all bytes were transferred.";
    case ERROR_FILE_NOT_FOUND: return "The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND: return "The system cannot find the path specified.";
    case ERROR_ACCESS_DENIED: return "Access is denied.";
    case ERROR_SHARING_VIOLATION:
      return "The process cannot access the file because it is being used by another process.";
    case ERROR_HANDLE_EOF: return "Reached the end of the file.";
    case ERROR_DISK_FULL: return "There is not enough space on the disk.";
    default: {
      char text[64];
      snprintf(text, sizeof text, "System error %lu.", static_cast<unsigned long>(code));
      return text;
    }
  }
}

}  // namespace

int CurrentField() { return Module().settings ? Module().settings->current_field : 0; }

// An id that fills its whole slot has no terminator, so the length is bounded by the slot size.
// Field 0, which CurrentField gives without settings, yields an empty id.
std::string FieldId(int field) {
  if (field < 1 || field > 255) return std::string();
  const char* id = Stores().fieldTable.field_ids[field - 1];
  return std::string(id, strnlen(id, sizeof Stores().fieldTable.field_ids[0]));
}

void ReportCableFileError(CableFault fault, int cableIndex, int expected, int done, bool noSystemText) {
  // Taken before anything else, because the string, report and window calls below may overwrite
  // the thread's last error.
  const DWORD lastError = GetLastError();
  const bool write = fault == CableFault::TableWrite || fault == CableFault::RecordWrite;
  const int n = CableFile().current;
  // The number is 4000 plus the fault: a failed RecordWrite (6) is titled "[4006]: ...".
  const std::string title =
      Format("[%i]: %s", 4000 + static_cast<int>(fault), SharedText(write ? 306 : 305, write ? "Write error" : "Read error"));
  std::string body = SharedText(106, "Mez\xf5:..") + Format(" (%i.) =%s, ", CurrentField(), FieldId(CurrentField()));
  body += SharedText(307, "File") + ": ";
  // File number 0, the temporary file of a rewrite, belongs to no field and so gets a fixed word.
  body += (n < 1 || n > 254) ? std::string("Tempori,") : Format("(%i.) =%s,", n, FieldId(n));
  char counts[160];
  // A negative index means the fault concerns no single cable; index 0 is shown as 1.
  if (cableIndex >= 0) {
    // The label literal is split because "be" would otherwise be read as further digits of the hex
    // escape.
    snprintf(counts, sizeof counts, " %s %i.", SharedText(161, "K\xe1" "bel:").c_str(), cableIndex + 1);
    body += counts;
  }
  snprintf(counts, sizeof counts, " [%i - %i]", expected, done);
  body += counts;
  const std::string systemText = SystemErrorText(lastError);

  if (ErrorReportIsOpen()) {
    WriteErrorReportMessage(write ? 3999 : 4000, -1, 0, 0);
    WriteErrorReportLine(REPORT_CONTINUATION, title.c_str());
    WriteErrorReportLine(REPORT_CONTINUATION, body.c_str());
    if (!noSystemText) WriteErrorReportLine(REPORT_CONTINUATION, systemText.c_str());
    return;
  }
  CableFileState& s = CableFile();
  // Only boxes are silenced by an earlier cancel; an open report has already taken its lines
  // above.
  if (s.cancelledBoxes > 0) return;
  HWND host = Module().host ? Module().host->main_window : nullptr;
  if (host) EnableWindow(host, FALSE);
  std::string text = noSystemText ? body : body + ": " + systemText;
  // OK leaves the count alone, so the next failure shows a box again.
  if (BaseMessageBox(host, text.c_str(), title.c_str(), MB_ICONSTOP | MB_OKCANCEL) == IDCANCEL) ++s.cancelledBoxes;
  if (host) EnableWindow(host, TRUE);
}

}  // namespace common::cables
