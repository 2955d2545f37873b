// The host's side-bar buttons the circuit module takes over while it is loaded.
#include <string.h>

#include "circuit_state.h"
#include "host_fields.h"
#include "module_frame.h"

namespace schemora {

// The block commands of the sheet, with the icons of the module's resource library. Style 1
// buttons work only on an open sheet.
const SideBarButton kSideBarButtons[9] = {
    {27, "AramTot", 25001, 0},  {28, "AramArea", 25002, 0}, {29, "AramLock", 25005, 0},
    {30, "AramSave", 25004, 0}, {31, "AramLoad", 25003, 1}, {32, "AramCopy", 25007, 1},
    {33, "AramMove", 25006, 1}, {34, "AramDel", 25009, 1},  {35, "AramMozg", 25008, 1},
};

HICON SwapHostSideBarButton(int slot, HICON icon, int32_t command, uint8_t style, int32_t* previousCommand,
                            uint8_t* previousStyle) {
  HostSideBarSlot* s = HostSideBar(Host(), slot);
  if (!s) return nullptr;
  // The record is packed: its fields are copied, never referenced.
  int32_t oldCommand;
  HICON oldIcon;
  HWND button;
  memcpy(&oldCommand, &s->command, sizeof oldCommand);
  memcpy(&oldIcon, &s->icon, sizeof oldIcon);
  memcpy(&button, &s->button, sizeof button);
  const uint8_t oldStyle = s->style;
  memcpy(&s->command, &command, sizeof command);
  memcpy(&s->icon, &icon, sizeof icon);
  s->style = style;
  if (previousCommand) *previousCommand = oldCommand;
  if (previousStyle) *previousStyle = oldStyle;
  if (button) InvalidateRect(button, nullptr, TRUE);
  return oldIcon;
}

}  // namespace schemora
