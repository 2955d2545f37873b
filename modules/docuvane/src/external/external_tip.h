// The tip over the rows of the external plan list (difference display only): a mouse move over the
// list restarts a timer; when it runs out, a borderless window of the class "ZarvoTextToolTipWnd"
// shows a fixed text under the cursor in the host's tooltip font and colours, and goes when the
// mouse moves over it or the dialog is activated by a click.
#pragma once

#include <windows.h>

namespace docuvane {

constexpr UINT_PTR kExternalTipTimer = 32400;
constexpr char kExternalTipClass[] = "ZarvoTextToolTipWnd";
extern const char kExternalTipText[];

// The list's messages for the tip (the list profile's watcher).
void WatchExternalListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Restarts the timer with the host's tooltip delay when the cursor moved since the last time.
void RestartExternalListTipTimer(HWND dialog);
// The old tip closed; a new one for the row under the cursor (none beyond the last row, for the
// placeholder row or for an index without entry).
void ShowPageEntryTip(HWND dialog);
void CloseExternalListTip();
// The open tip window, null when none.
HWND ExternalListTip();
LRESULT CALLBACK ExternalTipWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace docuvane
