// The calls the dialogs and controls make into the painting, kernel and resource sides of the
// stand-in, gathered in one place so the controls name what they use of the other sides.
#pragma once

#include <windows.h>

#include "standin/resources.h"

namespace standin::links {

HDC GetDC(HWND hwnd);
void ReleaseDC(HWND hwnd, HDC dc);
// A font of the face and point size at the screen's 96 dpi; null without the painting side.
HFONT CreateDialogFont(const std::string& face, int pointSize, int weight, bool italic, int charset);
void DeleteObject(HGDIOBJ object);
// Width of a bitmap in pixels (0 when unknown).
int BitmapWidth(HBITMAP bitmap);
// A printer device context for a printer name; null without the painting side.
HDC CreatePrinterDC(const char* device);

void MessageBeep(UINT type);
// An entry of the call log (what the stand-in records instead of showing it).
void RecordCall(const std::string& entry);
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
void* GlobalLock(HGLOBAL block);
void GlobalUnlock(HGLOBAL block);

const standin::res::ResourceSet* ResourcesOf(HMODULE module);
// A string of a module's string table ("" when it has none).
std::string LoadString(HINSTANCE instance, UINT id);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
void DestroyMenu(HMENU menu);

}  // namespace standin::links
