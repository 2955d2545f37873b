// The central library's own use of its message services: numbered system errors, the plan-text
// resource library, resource library names and the once-per-module-choice newer-version warning.
#pragma once

#include <windows.h>

namespace hubrix {

// Shows (with a parent) and always logs a numbered system error.
void ShowSystemError(int code, HWND parent, const char* subject, const char* operation, const char* detail);

// Loads the plan-text library Ordavix once and keeps it; "LoadLibrary ERROR" when it is missing.
HINSTANCE LoadPlanTextLibrary();
HINSTANCE PlanTextLibrary();
void FreePlanTextLibrary();

// Installation root + base (without its leading backslashes) + second language code + "Rc.dll";
// when that does not fit, base + code + "Rc.dll"; else an empty name and a beep.
void BuildResourceLibraryName(const char* base, char* out, int size);

// A stored or outside file that the system would not take as it is (missing, foreign, damaged or
// short), and what it uses instead: one entry in the system log, and the same line on the debug
// output, which the host program shows. Every reader of such a file reports through here.
// The line reads "File refused: <file> (<problem>); <instead>".
void ReportRefusedFile(const char* file, const char* problem, const char* instead);
// The same for a value of another kind: "<kind> refused: <what> (<problem>); <instead>".
void ReportRefused(const char* kind, const char* what, const char* problem, const char* instead);

// Every module choice lets the next module show the newer-version warning again.
void ForgetNewVersionConfirmation();

// Fills `out` (size bytes) from a message format that takes one text: "%s" is replaced by the
// text, "%%" gives "%", anything else stays as it is. No other conversion is ever performed, so a
// format from a resource library cannot read arguments that are not there.
void FormatMessageText(const char* format, const char* text, char* out, int size);

// How many "StrovanBox" message boxes are open now (the navigator refuses to move while one is).
int OpenMessageBoxCount();

}  // namespace hubrix
