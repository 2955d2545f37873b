// The in-place history combo over a row of a list control: a drop-down combo of the texts
// remembered in a history section, laid over the current row's cell, with its own message loop
// until the user picks a text, moves on (Enter, Down, Up) or cancels (Escape, a click elsewhere).
#pragma once

#include <functional>

#include <windows.h>

#include "common/lists/list_control.h"

namespace datora {

constexpr int kHistoryComboId = 999;
constexpr int kHistoryComboMinWidth = 90;

// 1 when the text changed (text replaced by the chosen one, at most textSize - 1 characters),
// else 0. *direction: 0, 40 after Enter or Down with a further row (rows reserved at the end
// not counted), 38 after Up on a row above the first; the key goes on to the list.
int ListControlHistoryComboEdit(HWND owner, HWND list, ListControlDesc* desc, int* direction, int xOffset, int width,
                                const char* section, const char* file, char* text, int textSize, int reservedRows);
// The popup's window procedure.
LRESULT CALLBACK ListControlComboWndProc_Datora(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Tests: called with the popup and its combo once both exist, before the loop runs.
void SetHistoryComboOpenedHook(std::function<void(HWND popup, HWND combo)> hook);

}  // namespace datora
