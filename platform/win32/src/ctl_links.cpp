// The calls the dialogs and controls make into the painting, kernel and resource sides of the
// stand-in, gathered in one place (see ctl_links.h).

#include "ctl_links.h"

#include "standin/call_log.h"

namespace standin::links {

HDC GetDC(HWND hwnd) { return ::GetDC(hwnd); }

void ReleaseDC(HWND hwnd, HDC dc) {
  if (dc) ::ReleaseDC(hwnd, dc);
}

HFONT CreateDialogFont(const std::string& face, int pointSize, int weight, bool italic, int charset) {
  // Point size to a character height at 96 dpi (negative: the character height, not the cell).
  int height = -((pointSize * 96 + 36) / 72);
  return ::CreateFontA(height, 0, 0, 0, weight, italic, 0, 0, static_cast<DWORD>(charset), 0, 0, 0, 0,
                       face.c_str());
}

void DeleteObject(HGDIOBJ object) {
  if (object) ::DeleteObject(object);
}

int BitmapWidth(HBITMAP bitmap) {
  BITMAP bm{};
  if (!bitmap || ::GetObjectA(bitmap, sizeof bm, &bm) < static_cast<int>(2 * sizeof(LONG))) return 0;
  return bm.bmWidth;
}

HDC CreatePrinterDC(const char* device) { return ::CreateDCA("WINSPOOL", device, nullptr, nullptr); }

void MessageBeep(UINT type) { ::MessageBeep(type); }

void RecordCall(const std::string& entry) { standin::RecordCall(entry); }

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) { return ::GlobalAlloc(flags, bytes); }
void* GlobalLock(HGLOBAL block) { return block ? ::GlobalLock(block) : nullptr; }
void GlobalUnlock(HGLOBAL block) {
  if (block) ::GlobalUnlock(block);
}

const standin::res::ResourceSet* ResourcesOf(HMODULE module) { return standin::res::ResourcesOf(module); }

std::string LoadString(HINSTANCE instance, UINT id) {
  char buffer[1024] = {};
  if (::LoadStringA(instance, id, buffer, sizeof buffer) > 0) return buffer;
  return std::string();
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return ::LoadIconA(instance, name); }
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) { return ::LoadBitmapA(instance, name); }
HMENU LoadMenu(HINSTANCE instance, LPCSTR name) { return ::LoadMenuA(instance, name); }
void DestroyMenu(HMENU menu) {
  if (menu) ::DestroyMenu(menu);
}

}  // namespace standin::links
