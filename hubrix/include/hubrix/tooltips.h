// Tooltip windows of dialogs. Each dialog owns one ToolTipSet record (438 bytes, zeroed before
// use) in which it registers its controls; the switch, the look and the delay are the process's.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#define TOOLTIP_MAX_CONTROLS 48
#define TOOLTIP_TIMER 32200

// Text sources of a registered control.
#define TOOLTIP_SOURCE_MODULE 0   // the running module's resource library (SetModulRc)
#define TOOLTIP_SOURCE_HUBRIX 1   // the central library's resource library
#define TOOLTIP_SOURCE_HOST 2     // the host's resource instance
#define TOOLTIP_SOURCE_SHARED 3   // the shared tooltip text (SetToolTipText); 4 likewise

#pragma pack(push, 1)
struct ToolTipSet {
  uint8_t count;                             // registered controls, at most 48
  uint8_t current;                           // the control under the pointer: index + 1, 0 none
  HWND tip;                                  // the open tip window, 0 = none
  HWND controls[TOOLTIP_MAX_CONTROLS];       // control window handles
  int32_t textIds[TOOLTIP_MAX_CONTROLS];     // a string id, or a text address (SetToolTipWindowTextId)
  uint8_t sources[TOOLTIP_MAX_CONTROLS];     // TOOLTIP_SOURCE_*
};
struct ToolTipMode {
  COLORREF background;
  COLORREF text;
  int32_t delay;  // milliseconds
};
#pragma pack(pop)
#ifdef __cplusplus
static_assert(sizeof(ToolTipSet) == 438, "ToolTipSet is 438 bytes");
static_assert(offsetof(ToolTipSet, controls) == 6, "ToolTipSet.controls");
static_assert(offsetof(ToolTipSet, textIds) == 198, "ToolTipSet.textIds");
static_assert(offsetof(ToolTipSet, sources) == 390, "ToolTipSet.sources");
static_assert(sizeof(ToolTipMode) == 12, "ToolTipMode is 12 bytes");
#endif

WIN32_BEGIN_DECLS

// All but the accessors do nothing while tooltips are switched off.
// Registers a control (GetDlgItem of the dialog; a null dialog leaves the handle slot as it is)
// while fewer than 48 are registered.
WIN32_API void SetToolTipWindow(ToolTipSet* set, HWND dialog, int controlId, int textId, int textSource);
// Replaces the text id of a registered control by a text address.
WIN32_API void SetToolTipWindowTextId(ToolTipSet* set, HWND control, const char* text);
// The shared tooltip text (at most 2048 characters).
WIN32_API void SetToolTipText(const char* text);
// From the dialog's WM_SETCURSOR: wParam is the control window, lParam the hit code (low word)
// and the mouse message (high word).
WIN32_API void CallToolTipWindow(ToolTipSet* set, HWND dialog, WPARAM wParam, LPARAM lParam);
// From the dialog's WM_TIMER with TOOLTIP_TIMER: shows the current control's tip.
WIN32_API void CallTimerToolTipWindow(ToolTipSet* set, HWND dialog);
// Stops the timer and closes the tip.
WIN32_API void CloseToolTipWindow(ToolTipSet* set, HWND dialog);
// Stops the timer, closes the tip and zeroes the record.
WIN32_API void DestroyToolTipWindow(ToolTipSet* set, HWND dialog);
// The switch: 1 on, 0 off. The setter returns the previous value.
WIN32_API int GetToolTipState(void);
WIN32_API int SetToolTipState(int state);
// The look and the delay.
WIN32_API void GetToolTipMod(ToolTipMode* mode);
WIN32_API void SetToolTipMod(ToolTipMode mode);
// The running module's resource library, the source of its tooltip texts; the setter returns the
// previous one.
WIN32_API HINSTANCE GetModulRc(void);
WIN32_API HINSTANCE SetModulRc(HINSTANCE instance);

WIN32_END_DECLS
