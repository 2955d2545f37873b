// Weak bindings to the painting, kernel and resource sides (see ctl_links.h). Each name is
// bound to the Windows symbol through an assembler label, so that these declarations never
// clash with the declarations in the public headers.

#include "ctl_links.h"

extern "C" {
HDC zw_GetDC(HWND) __asm__("GetDC") __attribute__((weak));
int zw_ReleaseDC(HWND, HDC) __asm__("ReleaseDC") __attribute__((weak));
HFONT zw_CreateFontA(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, LPCSTR)
    __asm__("CreateFontA") __attribute__((weak));
BOOL zw_DeleteObject(HGDIOBJ) __asm__("DeleteObject") __attribute__((weak));
int zw_GetObjectA(HANDLE, int, void*) __asm__("GetObjectA") __attribute__((weak));
HDC zw_CreateDCA(LPCSTR, LPCSTR, LPCSTR, const void*) __asm__("CreateDCA") __attribute__((weak));
BOOL zw_MessageBeep(UINT) __asm__("MessageBeep") __attribute__((weak));
HGLOBAL zw_GlobalAlloc(UINT, SIZE_T) __asm__("GlobalAlloc") __attribute__((weak));
void* zw_GlobalLock(HGLOBAL) __asm__("GlobalLock") __attribute__((weak));
BOOL zw_GlobalUnlock(HGLOBAL) __asm__("GlobalUnlock") __attribute__((weak));
int zw_LoadStringA(HINSTANCE, UINT, LPSTR, int) __asm__("LoadStringA") __attribute__((weak));
HICON zw_LoadIconA(HINSTANCE, LPCSTR) __asm__("LoadIconA") __attribute__((weak));
HBITMAP zw_LoadBitmapA(HINSTANCE, LPCSTR) __asm__("LoadBitmapA") __attribute__((weak));
HMENU zw_LoadMenuA(HINSTANCE, LPCSTR) __asm__("LoadMenuA") __attribute__((weak));
BOOL zw_DestroyMenu(HMENU) __asm__("DestroyMenu") __attribute__((weak));
void zw_RecordCall(const std::string&) __asm__("_ZN7standin10RecordCallERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE")
    __attribute__((weak));
const standin::res::ResourceSet* zw_ResourcesOf(HMODULE) __asm__("_ZN7standin3res11ResourcesOfEP11HINSTANCE__")
    __attribute__((weak));
}

namespace standin::links {

HDC GetDC(HWND hwnd) { return zw_GetDC ? zw_GetDC(hwnd) : nullptr; }

void ReleaseDC(HWND hwnd, HDC dc) {
  if (dc && zw_ReleaseDC) zw_ReleaseDC(hwnd, dc);
}

HFONT CreateDialogFont(const std::string& face, int pointSize, int weight, bool italic, int charset) {
  if (!zw_CreateFontA) return nullptr;
  // Point size to a character height at 96 dpi (negative: the character height, not the cell).
  int height = -((pointSize * 96 + 36) / 72);
  return zw_CreateFontA(height, 0, 0, 0, weight, italic, 0, 0, static_cast<DWORD>(charset), 0, 0, 0, 0,
                        face.c_str());
}

void DeleteObject(HGDIOBJ object) {
  if (object && zw_DeleteObject) zw_DeleteObject(object);
}

int BitmapWidth(HBITMAP bitmap) {
  // BITMAP: LONG bmType, LONG bmWidth, ... (24 bytes on 32-bit Windows).
  LONG bm[6] = {};
  if (!bitmap || !zw_GetObjectA || zw_GetObjectA(bitmap, sizeof bm, bm) < 8) return 0;
  return bm[1];
}

HDC CreatePrinterDC(const char* device) {
  return zw_CreateDCA ? zw_CreateDCA("WINSPOOL", device, nullptr, nullptr) : nullptr;
}

void MessageBeep(UINT type) {
  if (zw_MessageBeep) zw_MessageBeep(type);
}

void RecordCall(const std::string& entry) {
  if (zw_RecordCall) zw_RecordCall(entry);
}

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) { return zw_GlobalAlloc ? zw_GlobalAlloc(flags, bytes) : nullptr; }
void* GlobalLock(HGLOBAL block) { return block && zw_GlobalLock ? zw_GlobalLock(block) : nullptr; }
void GlobalUnlock(HGLOBAL block) {
  if (block && zw_GlobalUnlock) zw_GlobalUnlock(block);
}

const standin::res::ResourceSet* ResourcesOf(HMODULE module) {
  return zw_ResourcesOf ? zw_ResourcesOf(module) : nullptr;
}
std::string LoadString(HINSTANCE instance, UINT id) {
  char buffer[1024] = {};
  if (zw_LoadStringA && zw_LoadStringA(instance, id, buffer, sizeof buffer) > 0) return buffer;
  return std::string();
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return zw_LoadIconA ? zw_LoadIconA(instance, name) : nullptr; }
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
  return zw_LoadBitmapA ? zw_LoadBitmapA(instance, name) : nullptr;
}
HMENU LoadMenu(HINSTANCE instance, LPCSTR name) { return zw_LoadMenuA ? zw_LoadMenuA(instance, name) : nullptr; }
void DestroyMenu(HMENU menu) {
  if (menu && zw_DestroyMenu) zw_DestroyMenu(menu);
}

}  // namespace standin::links
