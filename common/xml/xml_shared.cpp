// Shared parts of the XML reader and writer: the file state, the entity table used both ways, the
// error messages and the file-name cleaner.
#include <string.h>

#include <string>

#include <hubrix/messages.h>

#include "common/report/error_report.h"
#include "common/xml/xml_file.h"
#include "common/xml/xml_internal.h"

namespace xml {
namespace detail {
namespace {

// Keeps the single state that reader and writer work on, which is why only one file can be open at
// a time. StartRun prepares it for a new path and CloseHandleDiscarding ends it, also from
// WriteBytes when a write fails. ConvertEntities serves both directions from one table, and its
// two public wrappers turn a full output into a message. Messages name the path kept by StartRun,
// even after the file is closed.
struct Entity {
  char character;
  const char* text;
};
// The apostrophe travels as "&apos" without a semicolon, in both directions.
const Entity kEntities[] = {{'>', "&gt;"}, {'<', "&lt;"}, {'&', "&amp;"}, {'\'', "&apos"}};

}  // namespace

XmlFileState& State() {
  static XmlFileState state;
  return state;
}

void StartRun(const char* path) {
  XmlFileState& s = State();
  memset(s.path, 0, sizeof s.path);
  if (path) strncpy(s.path, path, sizeof s.path - 1);
  s.depth = 0;
  s.position = s.remaining = 0;
  s.atEnd = false;
  s.pushedBack = -1;
  s.rawText = false;
}

void CloseHandleDiscarding() {
  XmlFileState& s = State();
  // The atomic file owns the handle in `file`, so closing that here as well would close it twice.
  // The label depth and raw mode are left to Discard and Close.
  if (s.output) {
    s.output.reset();  // closes and removes the temporary
  } else if (s.file != INVALID_HANDLE_VALUE) {
    CloseHandle(s.file);
  }
  s.file = INVALID_HANDLE_VALUE;
  s.position = s.remaining = 0;
  s.atEnd = false;
  s.pushedBack = -1;
}

bool CheckWriteHandle(const char* operation) {
  if (State().file != INVALID_HANDLE_VALUE) return true;
  XmlErrorMessage((std::string("Invalid XML File Handle! [") + operation + "]").c_str());
  return false;
}

bool WriteBytes(const char* data, size_t size, const char* failureMessage) {
  XmlFileState& s = State();
  DWORD written = 0;
  if (size == 0) return true;
  // A short write counts as a failure. The file is then discarded, so later writer calls stop at
  // CheckWriteHandle.
  if (WriteFile(s.file, data, static_cast<DWORD>(size), &written, nullptr) && written == size) return true;
  XmlErrorMessage(failureMessage);
  CloseHandleDiscarding();
  return false;
}

bool ConvertEntities(const char* text, char* output, int size, bool encode) {
  if (!output || size <= 0) return false;
  memset(output, 0, static_cast<size_t>(size));
  if (!text) return true;
  int used = 0;
  for (const char* p = text; *p;) {
    const char* piece = p;
    size_t pieceLength = 1;
    size_t advance = 1;
    for (const Entity& e : kEntities) {
      if (encode && *p == e.character) {
        piece = e.text;
        pieceLength = strlen(e.text);
        break;
      }
      size_t n = strlen(e.text);
      // The decoded character is not looked at again: "&amp;lt;" becomes "&lt;" and not "<".
      if (!encode && strncmp(p, e.text, n) == 0) {
        piece = &e.character;
        advance = n;
        break;
      }
    }
    // A piece goes in whole or not at all, so no entity is cut in half. Encoding "a<b" takes 6
    // characters and needs a size of 7; with 5 the output is "a" and the result false.
    if (used + static_cast<int>(pieceLength) > size - 1) return false;
    memcpy(output + used, piece, pieceLength);
    used += static_cast<int>(pieceLength);
    p += advance;
  }
  return true;
}

}  // namespace detail

using detail::State;

void SetXmlErrorWindow(HWND window) { State().errorWindow = window; }
void DropXmlErrorsWithoutWindow(bool drop) { State().dropUnshownErrors = drop; }
HWND XmlErrorWindow() { return State().errorWindow; }
bool IsXmlFileOpen() { return State().file != INVALID_HANDLE_VALUE; }

int SetAttributumChars(const char* text, char* output, int size) {
  if (detail::ConvertEntities(text, output, size, true)) return 0;
  XmlErrorMessage("Too long attributum! [SetAttributumChars]");
  return 1;
}

int GetAttributumChars(const char* text, char* output, int size) {
  if (detail::ConvertEntities(text, output, size, false)) return 0;
  XmlErrorMessage("T\xfal hossz\xfa attrib\xfatum \xe1talak\xedt\xe1s! [GetAttributumChars]");
  return 1;
}

void XmlErrorMessage(const char* message) {
  std::string text = std::string("--- XML error: File=") + State().path + " :" + (message ? message : "");
  // A window takes precedence; dropUnshownErrors matters only without one.
  if (State().errorWindow) {
    StrovanBoxQuestion(State().errorWindow, nullptr, 0, text.c_str(), 16, 0);
  } else if (!State().dropUnshownErrors) {
    WriteErrorReportLine(REPORT_COUNT_ONLY, text.c_str());
  }
}

// Works in place and keeps the length. It is meant for a bare name, since separators and the drive
// colon are replaced too: "a/b:1" becomes "a_b_1".
void MakeValidFileName(char* text) {
  if (!text) return;
  static const char kInvalid[] = "<>:\"/\\|?*#";
  for (char* p = text; *p; ++p)
    if (strchr(kInvalid, *p)) *p = '_';
}

}  // namespace xml
