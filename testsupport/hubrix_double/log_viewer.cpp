// The recording double of the exports of <hubrix/log_viewer.h>.
#include <hubrix/log_viewer.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

// Each log viewer call is written down with its arguments, and calls that return a value answer
// with a result the test sets by name, or with a fallback. No log file is opened and nothing is
// drawn.
int OpenLogFile(const char* fileName, int* closeRequest) {
  Record("OpenLogFile", {}, {Text(fileName)});
  // A null pointer skips the write; otherwise any non-empty name gives 1 and an empty one 0,
  // whatever result the test sets for the call.
  if (closeRequest) *closeRequest = Text(fileName).empty() ? 0 : 1;
  return static_cast<int>(Result("OpenLogFile", 1));
}

void LogViewerClearDrawLogElem(void) { Record("LogViewerClearDrawLogElem"); }

void LogViewerDrawLogElem(HDC dc, int field, int sub, int page) {
  Record("LogViewerDrawLogElem", {Ptr(dc), field, sub, page});
}

// The position given out is set by the test: results "LogViewerGetPosition.field", ".page".
int LogViewerGetPosition(int* kind, int* field, int* sub, int* page, double* x, double* y) {
  Record("LogViewerGetPosition");
  if (field) *field = static_cast<int>(Result("LogViewerGetPosition.field"));
  if (sub) *sub = 0;
  if (page) *page = static_cast<int>(Result("LogViewerGetPosition.page"));
  if (kind) *kind = 0;
  if (x) *x = 0;
  if (y) *y = 0;
  return static_cast<int>(Result("LogViewerGetPosition"));
}

int ViewerAddSerchElem(int letter, int key1, int key2, int key3, int key4) {
  Record("ViewerAddSerchElem", {letter, key1, key2, key3, key4});
  return static_cast<int>(Result("ViewerAddSerchElem"));
}

int LogViewerMessage(int command) {
  Record("LogViewerMessage", {command});
  // The fallback depends on the command: 2050 answers 1 and other commands 0, unless the test sets
  // a result, which then applies to both.
  return static_cast<int>(Result("LogViewerMessage", command == 2050 ? 1 : 0));
}

int LogViewerErrorToolTip(int sub, int page) {
  Record("LogViewerErrorToolTip", {sub, page});
  return static_cast<int>(Result("LogViewerErrorToolTip"));
}
