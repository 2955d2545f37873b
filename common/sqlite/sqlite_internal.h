// What the SQLite layer's files share: the failure reporter and the open with its outcome.
#pragma once

#include <string>

#include <windows.h>

namespace common::sqlite {

// One failure of the layer, reported in this order: the system log entry (logText, logData);
// with an owner the detailed entry of SqliteResultText (ownerMessage, none when null) and a
// message box (boxText, or the detailed text when null) captioned "SQL Error:"; without an owner
// report lines with code 301 (reportHead as it is when given, then reportMessage with the code's
// text).
struct SqlFailure {
  const char* logText = "";
  std::string logData;
  int code = -1;
  const char* ownerMessage = nullptr;
  const char* boxText = nullptr;
  const char* reportHead = nullptr;
  const char* reportMessage = "";
  std::string detailData;  // second text of the detailed entry
};
void ReportSqlFailure(HWND owner, int slot, const SqlFailure& failure);

// The text a failed version check shows: its first line, then (after `between`: a line break in a
// box, a blank on a report's line) the database file named and what the user can do about it.
std::string CheckFailureText(const char* firstLine, const std::string& path, const char* between);

enum class OpenOutcome { Opened, Missing, Failed };
// OpenSqliteDatabase with its outcome told apart: a missing file that may not be created is no
// failure.
OpenOutcome OpenDatabase(HWND owner, const char* databasePath, const char* installRoot, const char* creationScript,
                         int slot, int createFlag);

// True when the Windows path names a file that can be opened for reading.
bool FileReadable(const char* path);

}  // namespace common::sqlite
