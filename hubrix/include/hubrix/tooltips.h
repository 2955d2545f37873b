// Tooltip windows of dialogs. Each dialog owns one ToolTipSet record (438 bytes).
#pragma once

#include <windows.h>

struct ToolTipSet;

WIN32_BEGIN_DECLS

WIN32_API void SetToolTipWindow(ToolTipSet* set, HWND dialog, int controlId, int textId, int textSource);
WIN32_API void CallToolTipWindow(ToolTipSet* set, HWND dialog, WPARAM wParam, LPARAM lParam);
WIN32_API void CallTimerToolTipWindow(ToolTipSet* set, HWND dialog);
WIN32_API void CloseToolTipWindow(ToolTipSet* set, HWND dialog);
WIN32_API void DestroyToolTipWindow(ToolTipSet* set, HWND dialog);

WIN32_END_DECLS
