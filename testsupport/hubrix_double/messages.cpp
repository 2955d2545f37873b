// The recording double of the exports of <hubrix/messages.h>.
#include <string.h>

#include <hubrix/messages.h>
#include <standin/ui_script.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

// Message, string and comparison calls are recorded first and then answered from what the test has
// prepared: scripted user steps for the box, string tables for the two string loaders, and named
// results elsewhere. The string tables belong to the shared state behind S() and are read under
// its mutex.
int StrovanBoxQuestion(HWND parent, HINSTANCE instance, int stringId, const char* text, int icon, int buttons) {
  Record("StrovanBoxQuestion", {Ptr(parent), Ptr(instance), stringId, icon, buttons}, {Text(text)});
  standin::ui::Step step;
  // A scripted box step wins over the canned result. The key joins id and text, so id 12 with the
  // text "Delete?" is looked up as "#12 Delete?".
  if (standin::ui::TakeNext(standin::ui::StepKind::Box, "#" + std::to_string(stringId) + " " + Text(text), step))
    return static_cast<int>(step.answer);
  return static_cast<int>(Result("StrovanBoxQuestion", 1));
}

int VrSysString(int id, char* buffer, int size) {
  Record("VrSysString", {id, size});
  // The lock is taken after the call is recorded and held until the copy is done, so the table
  // can't change under the lookup.
  std::lock_guard<std::mutex> lock(hubrix_double::S().mutex);
  return hubrix_double::CopyString(hubrix_double::S().shared, id, buffer, size);
}

int PlanString(int id, char* buffer, int size) {
  Record("PlanString", {id, size});
  std::lock_guard<std::mutex> lock(hubrix_double::S().mutex);
  return hubrix_double::CopyString(hubrix_double::S().plan, id, buffer, size);
}

int DateString(char* buffer, SYSTEMTIME, int flags) {
  Record("DateString", {flags});
  // No size is passed in, so a non-null buffer must hold at least one byte.
  if (buffer) buffer[0] = 0;
  return 0;
}

int IsTextInText(const char* text, const char* part, int exact) {
  Record("IsTextInText", {exact}, {Text(text), Text(part)});
  // The fallback is 1, a match, while IsTextIndentical below falls back to 0; no texts are
  // compared in either.
  return static_cast<int>(Result("IsTextInText", 1));
}

int IsTextIndentical(const char* a, const char* b, int exact) {
  Record("IsTextIndentical", {exact}, {Text(a), Text(b)});
  return static_cast<int>(Result("IsTextIndentical"));
}

int IsDiffrent(int elementFlags) {
  Record("IsDiffrent", {elementFlags});
  return static_cast<int>(Result("IsDiffrent"));
}

int SystemLogMap(const char* message, const char* data) {
  Record("SystemLogMap", {}, {Text(message), Text(data)});
  return static_cast<int>(Result("SystemLogMap"));
}

int NewVersionDetectedError(HWND parent) {
  Record("NewVersionDetectedError", {Ptr(parent)});
  return static_cast<int>(Result("NewVersionDetectedError", 1));
}

int SetDlgSysMenu(HWND dialog) {
  Record("SetDlgSysMenu", {Ptr(dialog)});
  return static_cast<int>(Result("SetDlgSysMenu"));
}

int SetColor(HWND owner, COLORREF* colour, COLORREF companion) {
  // The colour is recorded as it came in, before it may be replaced below; -1 stands for a null
  // pointer.
  Record("SetColor", {Ptr(owner), colour ? static_cast<long long>(*colour) : -1, static_cast<long long>(companion)});
  // Accepted (a result of 0): the colour of the canned result "SetColor.colour", when one is set.
  const int result = static_cast<int>(Result("SetColor", 1));
  const long long chosen = Result("SetColor.colour", -1);
  // The fallback result 1 leaves the colour alone, so a test has to set both "SetColor" to 0 and a
  // colour of 0 or more to see it change.
  if (result == 0 && colour && chosen >= 0) *colour = static_cast<COLORREF>(chosen);
  return result;
}

void WriteDrawigSizeText(char* buffer, int size) {
  Record("WriteDrawigSizeText", {size});
  if (buffer && size > 0) memset(buffer, 0, static_cast<size_t>(size));
}

void Sort_grafik_layers_clear(void) { Record("Sort_grafik_layers_clear"); }

int SymbolNumber_From_SymbolNumber(int symbolNumber) {
  Record("SymbolNumber_From_SymbolNumber", {symbolNumber});
  // Without a set result the number maps to itself, so 7 gives 7.
  return static_cast<int>(Result("SymbolNumber_From_SymbolNumber", symbolNumber));
}
