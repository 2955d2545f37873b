// What the circuit settings dialogs share (see settings_controls.h).
#include "libs/circuitsettings/settings_controls.h"

#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>

namespace circuitsettings {

// Opens a help topic, turns typed text into a number and paints a colour sample; the functions
// keep no state between calls.
void OpenSettingsHelp(HWND dialog, int topic) {
  char path[MAX_PATH] = {};
  SetSystemHelpName("Settings", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

double ParseSettingsNumber(const char* text) {
  if (!text) return 0;
  char copy[64] = {};
  // One byte is held back so that the zeroed copy stays terminated; longer text is cut to 63
  // characters.
  strncpy(copy, text, sizeof copy - 1);
  for (char* c = copy; *c; ++c)
    if (*c == ',') *c = '.';
  return strtod(copy, nullptr);
}

void FillColourSwatch(HWND dialog, int control, COLORREF colour, int stockPen) {
  HWND item = GetDlgItem(dialog, control);
  if (!item) return;
  RECT r{};
  GetClientRect(item, &r);
  HDC dc = GetDC(item);
  if (!dc) return;
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(stockPen));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  // The old pen and brush go back first, because a brush still selected into a device context
  // cannot be deleted.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  ReleaseDC(item, dc);
}

}  // namespace circuitsettings
