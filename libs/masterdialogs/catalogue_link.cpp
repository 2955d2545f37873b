/*
 * Builds the web catalogue address of a terminal code from a maker's prefix in the host's
 * settings, opens it through the shell, and paints the link-like button for it. Maker indexes
 * count from 1: FindTerminalMakerIndex returns them and WebCatalogueAddress picks the setting by
 * them. The drawing functions keep no state; the link font is created once by the caller, handed
 * in for drawing, and is the caller's to delete.
 */
#include "libs/masterdialogs/catalogue_link.h"

#include <string.h>
#include <strings.h>

#include <shellapi.h>

#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"

namespace datora {
namespace {

const char kMakerFileNames[kTerminalMakers][21] = {"Weidmuller", "WAGO", "Phoenix_Contact", "Next", "", "", ""};

// Everything but the unreserved characters of an address goes as %XX, so a code can neither end
// the path nor add a query, a fragment or a second command.
std::string PercentEncoded(const char* text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The bytes are read as unsigned so that the shift gives 0..15 for accented letters too: 0xE1
  // becomes %E1, and a slash becomes %2F.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    const unsigned char ch = *p;
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.' ||
        ch == '_' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    }
  }
  return out;
}

// Without a host, a settings path or the key the result is an empty string; a value is cut at 511
// characters.
std::string HostSetting(const char* key) {
  const ApplDllVezMu* host = Host();
  char value[512] = {0};
  if (host && host->settings_ini_path[0])
    GetPrivateProfileStringA(kCatalogueSettingsSection, key, "", value, sizeof value, host->settings_ini_path);
  return value;
}

}  // namespace

int FindTerminalMakerIndex(const char* makerName) {
  if (!makerName || !makerName[0]) return -1;
  // Unused table places are skipped. The 21 characters compared include the closing zero, so the
  // whole name must match, case included: "WAGO" gives 2, "wago" gives -1.
  for (int i = 0; i < kTerminalMakers; ++i)
    if (kMakerFileNames[i][0] && strncmp(makerName, kMakerFileNames[i], 21) == 0) return i + 1;
  return -1;
}

bool WebCatalogueAddress(int makerIndex, const char* code, std::string* address) {
  address->clear();
  if (makerIndex < 1 || makerIndex > 3 || !code) return false;
  const std::string prefix = HostSetting(("Address" + std::to_string(makerIndex)).c_str());
  // The shell would open whatever the string names, a program as well, so only web prefixes pass.
  // A missing setting is empty and fails here too.
  if (strncasecmp(prefix.c_str(), "https://", 8) != 0 && strncasecmp(prefix.c_str(), "http://", 7) != 0) return false;
  std::string url = prefix + PercentEncoded(code);
  // The length is that of the code before encoding: "123456" goes out as "1234560000", while a
  // code of ten characters stays as it is.
  if (makerIndex == 1 && strlen(code) < 10) url += "0000";
  // The suffix is configuration like the prefix (a query of the maker's page), so it goes as it is;
  // only the code from the store is encoded.
  if (makerIndex == 3) url += HostSetting("Query3");
  *address = url;
  return true;
}

void OpenWebCatalogue(HWND owner, int makerIndex, const char* code) {
  std::string address;
  if (!WebCatalogueAddress(makerIndex, code, &address)) {
    MessageBeep(0);
    return;
  }
  ShellExecuteA(owner, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

HFONT CreateCatalogLinkFont(int height) {
  return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, TRUE, FALSE, 238, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
}

void CatalogLinkColours(UINT itemState, COLORREF* text, COLORREF* face) {
  *face = GetSysColor(COLOR_BTNFACE);
  *text = (itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT)
          : (itemState & ODS_SELECTED) ? RGB(128, 0, 128)
                                       : RGB(0, 0, 255);
}

void DrawCatalogLinkButton(const DRAWITEMSTRUCT* item, HFONT font) {
  if (!item || item->CtlType != ODT_BUTTON) return;
  COLORREF text = 0, face = 0;
  CatalogLinkColours(item->itemState, &text, &face);
  RECT r = item->rcItem;
  HBRUSH brush = CreateSolidBrush(face);
  FillRect(item->hDC, &r, brush);
  DeleteObject(brush);
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  DrawEdge(item->hDC, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  char caption[128] = {0};
  GetWindowTextA(item->hwndItem, caption, sizeof caption);
  RECT textRect = r;
  // The caption moves one pixel down and right with the sunken edge; the focus frame stays in
  // place.
  if (pressed) OffsetRect(&textRect, 1, 1);
  HGDIOBJ old = font ? SelectObject(item->hDC, font) : nullptr;
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, text);
  DrawTextA(item->hDC, caption, -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (old) SelectObject(item->hDC, old);
  if (item->itemState & ODS_FOCUS) {
    RECT focus = r;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(item->hDC, &focus);
  }
}

// False means the cursor was not set, so the caller can leave the message to default handling.
bool SetWebCatalogueCursor(HWND over, int webButtonId) {
  if (!over || GetDlgCtrlID(over) != webButtonId || !IsWindowEnabled(over)) return false;
  SetCursor(LoadCursorA(nullptr, IDC_HAND));
  return true;
}

}  // namespace datora
