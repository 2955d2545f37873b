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
  for (int i = 0; i < kTerminalMakers; ++i)
    if (kMakerFileNames[i][0] && strncmp(makerName, kMakerFileNames[i], 21) == 0) return i + 1;
  return -1;
}

bool WebCatalogueAddress(int makerIndex, const char* code, std::string* address) {
  address->clear();
  if (makerIndex < 1 || makerIndex > 3 || !code) return false;
  const std::string prefix = HostSetting(("Address" + std::to_string(makerIndex)).c_str());
  if (strncasecmp(prefix.c_str(), "https://", 8) != 0 && strncasecmp(prefix.c_str(), "http://", 7) != 0) return false;
  std::string url = prefix + PercentEncoded(code);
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

void DrawWebCatalogueLink(const DRAWITEMSTRUCT* item) {
  if (!item || !item->hDC) return;
  char text[128] = {0};
  GetWindowTextA(item->hwndItem, text, sizeof text);
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  FillRect(item->hDC, &item->rcItem, face);
  DeleteObject(face);
  HFONT font = CreateFontA(-10, 0, 0, 0, FW_NORMAL, FALSE, TRUE, FALSE, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
  HGDIOBJ kept = font ? SelectObject(item->hDC, font) : nullptr;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  SetTextColor(item->hDC, disabled ? GetSysColor(COLOR_GRAYTEXT)
                          : (item->itemState & ODS_SELECTED) ? kWebLinkPressedColour
                                                            : kWebLinkColour);
  SetBkMode(item->hDC, TRANSPARENT);
  RECT box = item->rcItem;
  DrawTextA(item->hDC, text, -1, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (item->itemState & ODS_FOCUS) {
    // The focus rectangle hugs the text.
    RECT measured = item->rcItem;
    DrawTextA(item->hDC, text, -1, &measured, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const int height = measured.bottom - measured.top;
    RECT focus = {item->rcItem.left, (item->rcItem.top + item->rcItem.bottom - height) / 2 - 1, measured.right + 1,
                  (item->rcItem.top + item->rcItem.bottom + height) / 2 + 1};
    DrawFocusRect(item->hDC, &focus);
  }
  if (kept) SelectObject(item->hDC, kept);
  if (font) DeleteObject(font);
}

bool SetWebCatalogueCursor(HWND over, int webButtonId) {
  if (!over || GetDlgCtrlID(over) != webButtonId || !IsWindowEnabled(over)) return false;
  SetCursor(LoadCursorA(nullptr, IDC_HAND));
  return true;
}

}  // namespace datora
