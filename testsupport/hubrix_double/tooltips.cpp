// The recording double of the exports of <hubrix/tooltips.h>.
#include <hubrix/tooltips.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

HINSTANCE SetModulRc(HINSTANCE instance) {
  Record("SetModulRc", {Ptr(instance)});
  return nullptr;
}

void SetToolTipWindow(ToolTipSet* set, HWND dialog, int controlId, int textId, int textSource) {
  Record("SetToolTipWindow", {Ptr(set), Ptr(dialog), controlId, textId, textSource});
}

void CallToolTipWindow(ToolTipSet* set, HWND dialog, WPARAM wParam, LPARAM lParam) {
  Record("CallToolTipWindow", {Ptr(set), Ptr(dialog), static_cast<long long>(wParam), static_cast<long long>(lParam)});
}

void CallTimerToolTipWindow(ToolTipSet* set, HWND dialog) { Record("CallTimerToolTipWindow", {Ptr(set), Ptr(dialog)}); }

void CloseToolTipWindow(ToolTipSet* set, HWND dialog) { Record("CloseToolTipWindow", {Ptr(set), Ptr(dialog)}); }

void DestroyToolTipWindow(ToolTipSet* set, HWND dialog) { Record("DestroyToolTipWindow", {Ptr(set), Ptr(dialog)}); }

void SetToolTipWindowTextId(ToolTipSet* set, HWND control, const char* text) {
  Record("SetToolTipWindowTextId", {Ptr(set), Ptr(control)}, {Text(text)});
}

void SetToolTipText(const char* text) { Record("SetToolTipText", {}, {Text(text)}); }

int GetToolTipState(void) {
  Record("GetToolTipState");
  return static_cast<int>(Result("GetToolTipState", 1));
}

int SetToolTipState(int state) {
  Record("SetToolTipState", {state});
  return static_cast<int>(Result("SetToolTipState", 1));
}

void GetToolTipMod(ToolTipMode* mode) {
  Record("GetToolTipMod");
  if (mode) *mode = ToolTipMode{0xE8FCF8, 0x0000A6, 750};
}

void SetToolTipMod(ToolTipMode mode) {
  Record("SetToolTipMod", {static_cast<long long>(mode.background), static_cast<long long>(mode.text), mode.delay});
}

HINSTANCE GetModulRc(void) {
  Record("GetModulRc");
  return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(Result("GetModulRc")));
}
