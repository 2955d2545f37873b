// The version text and the About dialog "AboutBox".
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <windows.h>

#include "core/core.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kVersionText[] = "V10.1.240212";
constexpr int kTitleSize = 252;

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // The parameter is the title that BoxAbout built in its own stack buffer; it stays valid
      // because DialogBoxParamA returns only after the dialog has ended.
      SetDlgItemTextA(dialog, 3204, reinterpret_cast<const char*>(lParam));
      SetDlgItemTextA(dialog, 3200, hubrix::Host() ? hubrix::Host()->installation_code : "");
      char own[128] = {0}, base[33] = {0}, text[200];
      // The control's text from the dialog template is read first and kept as the prefix, with the
      // base system version put behind it.
      GetDlgItemTextA(dialog, 1701, own, sizeof own);
      GetBaseSystemVersion(base, sizeof base);
      snprintf(text, sizeof text, "%s %s", own, base);
      SetDlgItemTextA(dialog, 1701, text);
      char title[128] = {0};
      VrSysString(1, title, sizeof title);
      snprintf(text, sizeof text, "%s %s [L]", title, kVersionText);
      SetDlgItemTextA(dialog, 1690, text);
      return TRUE;
    }
    case WM_CLOSE:
    // Any command closes the dialog, whichever control sends it.
    case WM_COMMAND: EndDialog(dialog, 0); return TRUE;
  }
  return FALSE;
}

}  // namespace

void GetVersionTxt(char* buffer, int length) {
  if (!buffer || length <= 0) return;
  strncpy(buffer, kVersionText, static_cast<size_t>(length));
}

INT_PTR BoxAbout(HWND parent, HINSTANCE instance, int titleId, const char* version) {
  char title[kTitleSize] = {0};
  const char* v = version ? version : "";
  // The module title gets the room that the version and the tags leave.
  int room = kTitleSize - static_cast<int>(strlen(v)) - static_cast<int>(sizeof " [L]+GOST Standard");
  // With a 12-character version the room is 252 - 12 - 19 = 221, so at most 220 title characters
  // load. Adding a space, the version, " [L]" and the 14-character GOST tag gives 251, which
  // leaves one byte for the terminator.
  if (room > 1 && instance) LoadStringA(instance, static_cast<UINT>(titleId), title, room);
  size_t n = strlen(title);
  snprintf(title + n, sizeof title - n, " %s [L]", v);
  if (hubrix::HasSystemFlag(hubrix::kFlagGost)) strncat(title, "+GOST Standard", sizeof title - strlen(title) - 1);
  return DialogBoxParamA(hubrix::Resources(), "AboutBox", parent, AboutProc, reinterpret_cast<LPARAM>(title));
}
