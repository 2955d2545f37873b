// The recording double of the exports of <hubrix/host_entry.h>.
#include <hubrix/host_entry.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

int SetBaseCheckMouseSkip(int value) {
  Record("SetBaseCheckMouseSkip", {value});
  return static_cast<int>(Result("SetBaseCheckMouseSkip"));
}

void LoadProjectGrafikSymbolTable(void) { Record("LoadProjectGrafikSymbolTable"); }

// No dialog is shown: a null version is recorded as an empty text, and the answer is 1 unless the
// test set one for "BoxAbout", even when that set value is 0.
INT_PTR BoxAbout(HWND parent, HINSTANCE instance, int titleId, const char* version) {
  Record("BoxAbout", {Ptr(parent), Ptr(instance), titleId}, {Text(version)});
  return static_cast<INT_PTR>(Result("BoxAbout", 1));
}
