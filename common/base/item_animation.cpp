// The item animation (see item_animation.h).
#include "common/base/item_animation.h"

#include <commctrl.h>

namespace common {

// Lays an animation control over a dialog item and takes both off the screen again. Start measures
// the item, creates the control inside its frame and sets it playing; the handle it returns is
// what Stop needs. The SysAnimate32 class has to be registered by the common controls library
// beforehand, or no window is created.
HWND StartDlgItemAnimation(HWND dialog, int item, HINSTANCE resources, int clip) {
  HWND place = GetDlgItem(dialog, item);
  if (!place) return nullptr;
  ShowWindow(place, SW_SHOW);
  RECT r;
  GetWindowRect(place, &r);
  POINT corner = {r.left, r.top};
  // GetWindowRect gives screen coordinates, while a child window is placed in the dialog's client
  // coordinates.
  ScreenToClient(dialog, &corner);
  const int insetX = 2 * GetSystemMetrics(SM_CXDLGFRAME), insetY = 2 * GetSystemMetrics(SM_CYDLGFRAME);
  // The inset comes off both sides: a frame of 3 and an item 100 wide give an inset of 6 and a
  // width of 88.
  const int width = r.right - r.left - 2 * insetX, height = r.bottom - r.top - 2 * insetY;
  HWND animation = CreateWindowExA(0, "SysAnimate32", "", WS_CHILD | ACS_CENTER | ACS_TRANSPARENT, corner.x + insetX,
                                   corner.y + insetY, width > 0 ? width : 0, height > 0 ? height : 0, dialog,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kItemAnimationId)), resources, nullptr);
  if (!animation) return nullptr;
  SetWindowPos(animation, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SendMessageA(animation, ACM_OPENA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(clip)));
  ShowWindow(animation, SW_SHOW);
  // A repeat count of -1 plays without end, and the frame range 0 to -1 means first to last.
  SendMessageA(animation, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, static_cast<WORD>(-1)));
  return animation;
}

void StopDlgItemAnimation(HWND dialog, HWND animation, int item) {
  if (animation) {
    SendMessageA(animation, ACM_STOP, 0, 0);
    ShowWindow(animation, SW_HIDE);
  }
  if (HWND place = GetDlgItem(dialog, item)) ShowWindow(place, SW_HIDE);
}

}  // namespace common
