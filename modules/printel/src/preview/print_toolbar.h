// The preview's toolbar strip "DlgToolBarPrint" below the preview window: the mouse modes, the
// start views (the dialog's start, the host's view), fit, zoom and the four pans.
#pragma once

#include <windows.h>

namespace printel {

constexpr int kToolbarStrip = 32025, kToolbar = 2000, kToolbarHeight = 28;
constexpr int kFrameMode = 20001, kHostMode = 20002, kOldSize = 20003, kWorkSize = 20004;
constexpr int kFitView = 29008, kZoomIn = 29004, kZoomOut = 29005;
constexpr int kPanLeft = 29250, kPanRight = 29252, kPanUp = 29254, kPanDown = 29256;

// The strip over the bottom of the area (dialog pixels) with its toolbar; false when it could not
// be made ("Dlg ERROR!!!" shown).
bool CreatePrintToolbarWindow(HWND dialog, const RECT& area);
void DestroyPrintToolbarWindow();
void SetPrintToolPressed(int button, int flag);
void SetPrintToolEnabled(int button, int flag);
// The buttons pressed and enabled as the preview settings and the host's mouse mode say.
void ShowPrintToolStates();
// A command of the strip's toolbar.
void PrintToolCommand(int command);

LRESULT CALLBACK PrintToolbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace printel
