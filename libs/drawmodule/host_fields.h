// Fields of the host record that the drawing modules read and write but that the shared record does
// not name yet: the host's side-bar button table and the count of open system message boxes. They lie
// in the record's unnamed block at +323 (which nothing else uses), at the offsets below; the
// shared record should take them over as named fields.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "records/appl_dll_vez_mu.h"

namespace drawmodule {

#pragma pack(push, 1)
// One host side-bar button (31 bytes): the command it sends, its icon, its button window and its
// style byte (0 always enabled, 1 enabled with a sheet).
struct HostSideBarSlot {
  int32_t command;
  HICON icon;
  HWND button;
  uint8_t style;
  uint8_t reserved_13[18];
};
#pragma pack(pop)
static_assert(sizeof(HostSideBarSlot) == 31);
static_assert(offsetof(HostSideBarSlot, icon) == 4);
static_assert(offsetof(HostSideBarSlot, button) == 8);
static_assert(offsetof(HostSideBarSlot, style) == 12);

constexpr int kHostSideBarSlots = 48;
constexpr size_t kHostSideBarOffset = 323;
constexpr size_t kMessageBoxCountOffset = kHostSideBarOffset + kHostSideBarSlots * sizeof(HostSideBarSlot);  // 1811
static_assert(kMessageBoxCountOffset + 4 <= offsetof(ApplDllVezMu, page_redraw_callback));

// The slot (0..47) of the host's side-bar table; null for another number or no host record.
HostSideBarSlot* HostSideBar(ApplDllVezMu* host, int slot);
// The count of open system message boxes (raised by the central library around its modal box).
int32_t* HostMessageBoxCount(ApplDllVezMu* host);

}  // namespace drawmodule
