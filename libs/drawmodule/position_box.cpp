// The position boxes beside the clicked point.
#include "libs/drawmodule/position_box.h"

#include <algorithm>

namespace drawmodule {

POINT BoxCornerBeside(const POINT& rightAbove, const POINT& leftBelow, int width, int height, const RECT& client) {
  int left = rightAbove.x, top = leftBelow.y;
  if (left + width >= client.right) left = leftBelow.x - width;
  if (top + height >= client.bottom) top = rightAbove.y - height;
  return POINT{std::max<int>(left, client.left), std::max<int>(top, client.top)};
}

void PlaceBoxBeside(HWND dialog, HWND main, const POINT& rightAbove, const POINT& leftBelow, int cursorControl) {
  RECT box{}, client{};
  GetWindowRect(dialog, &box);
  if (main) GetClientRect(main, &client);
  POINT corner = BoxCornerBeside(rightAbove, leftBelow, box.right - box.left, box.bottom - box.top, client);
  if (main) ClientToScreen(main, &corner);
  SetWindowPos(dialog, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT control{};
  if (GetWindowRect(GetDlgItem(dialog, cursorControl), &control))
    SetCursorPos((control.left + control.right) / 2, (control.top + control.bottom) / 2);
}

}  // namespace drawmodule
