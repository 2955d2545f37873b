// The context menus' "go to" item (see locate_menu_item.h).
#include "frame/locate_menu_item.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>

#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// Appends a "go to" item, with the double-click hint beside it, to a context menu. If the host
// draws its own menus and has a record for the command, the item is owner-drawn from a measured
// copy of that record; otherwise it is a plain string item. The caller's text wins over the
// record's text in both forms.
constexpr int kOwnerDrawnMenus = 4;  // host flag: the host draws its menus from the records
constexpr int kDoubleClickHintString = 208;

}  // namespace

const char* DoubleClickHint() {
  // The text lives in one static buffer that each call rewrites: the pointer stays valid, but a
  // caller must copy the text to keep it.
  static char hint[10];
  char buffer[64] = {0};
  // The host's text, cut to the hint's nine characters.
  if (VrSysString(kDoubleClickHintString, buffer, sizeof buffer) > 0) snprintf(hint, sizeof hint, "%.9s", buffer);
  else snprintf(hint, sizeof hint, "Dupla...");
  return hint;
}

void AppendLocateMenuItem(HMENU menu, HWND owner, int id, int recordCommand, const char* text, bool enabled) {
  if (!menu) return;
  const UINT state = enabled ? MF_ENABLED : MF_GRAYED;
  // An owner-drawn item stores only this address, so the record must outlive the call. Each
  // owner-drawn append reuses it, so an earlier item would then show the newer text.
  static OwnerDrawMenuItem record;
  OwnerDrawMenuItem found{};
  // recordCommand only finds the host's record; the item itself reports id when chosen.
  const bool hasRecord = GetSTROVANMenuItembyId(recordCommand, &found) == 1;
  const bool ownText = text && text[0];
  const ApplDllVezMu* host = Host();
  if (host && (host->host_flags & kOwnerDrawnMenus) && hasRecord) {
    record = found;
    if (ownText) snprintf(record.text, sizeof record.text, "%s", text);
    snprintf(record.shortcut, sizeof record.shortcut, "---> %s", DoubleClickHint());
    HDC dc = GetDC(owner);
    // Widths are measured in the host's menu font, since the device context's default font would
    // give other extents. Without a menu font, old stays null and nothing is restored.
    HGDIOBJ old = host->menu_font ? SelectObject(dc, host->menu_font) : nullptr;
    SIZE extent{};
    GetTextExtentPoint32A(dc, record.text, static_cast<int>(strlen(record.text)), &extent);
    record.textWidth = static_cast<int16_t>(extent.cx);
    GetTextExtentPoint32A(dc, record.shortcut, static_cast<int>(strlen(record.shortcut)), &extent);
    record.shortcutWidth = static_cast<int16_t>(extent.cx + 2);
    if (old) SelectObject(dc, old);
    ReleaseDC(owner, dc);
    // The record holds 16 bits, so id should not exceed 32767 to read the same there as in the
    // menu.
    record.command = static_cast<int16_t>(id);
    AppendMenuA(menu, MF_OWNERDRAW | state, static_cast<UINT_PTR>(id), reinterpret_cast<LPCSTR>(&record));
    return;
  }
  // The record's text may fill its field with no terminator, so the length is bounded by the field
  // size. With neither text nor record the label is empty and only the hint shows.
  const std::string label = ownText ? text : hasRecord ? std::string(found.text, strnlen(found.text, sizeof found.text))
                                                       : std::string();
  const std::string item = label + "\t ---> " + DoubleClickHint();
  // For a string item Windows keeps its own copy, so the local item may end with the function.
  AppendMenuA(menu, MF_STRING | state, static_cast<UINT_PTR>(id), item.c_str());
}

}  // namespace schemora
