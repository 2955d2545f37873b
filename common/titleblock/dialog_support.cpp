/*
 * Gives dialogs stateless helpers for opening help, taking the text of a changed combo box,
 * fitting text into fixed fields and keeping a dialog's place. ComboChangeText uses CopyTextField
 * to cut a list row to the caller's buffer. DialogPlaceInOwner and MoveDialogToStoredPlace convert
 * in opposite directions, so a corner returned by the first can be handed to the second later.
 */
#include "common/titleblock/dialog_support.h"

#include <string.h>

#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>

namespace common {

void OpenRegisterHelp(HWND dialog, int context) {
  char file[MAX_PATH] = {0};
  SetSystemHelpName("Register", file, sizeof file);
  HtmlHelpA(dialog, file, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(context));
}

bool ComboChangeText(HWND dialog, int control, int code, char* text, int size) {
  if (!text || size < 1) return false;
  // Cleared before the notification code is looked at, so a return of false from here on leaves an
  // empty text and not an old one.
  memset(text, 0, static_cast<size_t>(size));
  if (code == CBN_EDITCHANGE) {
    GetDlgItemTextA(dialog, control, text, size);
    return true;
  }
  if (code != CBN_SELCHANGE) return false;
  // CB_GETLBTEXT has no size: a row too long for the buffer is read into a larger one.
  const LRESULT row = SendDlgItemMessageA(dialog, control, CB_GETCURSEL, 0, 0);
  const LRESULT length = row < 0 ? -1 : SendDlgItemMessageA(dialog, control, CB_GETLBTEXTLEN, row, 0);
  if (length < 0 || length > 4096) return false;
  std::vector<char> rowText(static_cast<size_t>(length) + 1, 0);
  SendDlgItemMessageA(dialog, control, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(rowText.data()));
  CopyTextField(text, static_cast<size_t>(size), rowText.data(), static_cast<size_t>(length));
  return true;
}

void CopyTextField(char* field, size_t size, const char* text, size_t width) {
  if (!field || size == 0) return;
  memset(field, 0, size);
  if (!text) return;
  size_t n = strnlen(text, width);
  if (n > size - 1) n = size - 1;
  memcpy(field, text, n);
}

void MoveDialogToStoredPlace(HWND dialog, HWND owner, int x, int y, int offsetX, int offsetY) {
  POINT at = {x, y};
  ClientToScreen(owner, &at);
  const int originX = GetSystemMetrics(SM_XVIRTUALSCREEN), originY = GetSystemMetrics(SM_YVIRTUALSCREEN);
  // Monitors left of the main one have negative coordinates. With a virtual left edge of -1920 and
  // an offsetX of 50, a place at -2000 becomes -1870.
  if (at.x < originX || at.x > GetSystemMetrics(SM_CXMAXTRACK)) at.x = originX + offsetX;
  if (at.y < originY || at.y > GetSystemMetrics(SM_CYMAXTRACK)) at.y = originY + offsetY;
  RECT r;
  GetWindowRect(dialog, &r);
  const SIZE size = {r.right - r.left, r.bottom - r.top};
  MoveDialogBoxToPoint(&at, &size);
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
}

POINT DialogPlaceInOwner(HWND dialog, HWND owner, bool* known) {
  RECT r;
  POINT at = {0, 0};
  *known = GetWindowRect(dialog, &r) != 0;
  if (!*known) return at;
  at = {r.left, r.top};
  ScreenToClient(owner, &at);
  return at;
}

}  // namespace common
