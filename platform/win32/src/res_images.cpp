// Bitmaps, icons and cursors from resource libraries and the system's stock images; the
// cursor shown. No pictures are read: an image is its size (from the file's header when the
// script names a file that exists).

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <utility>

#include "gdi_internal.h"
#include "res_internal.h"
#include "standin/path_map.h"

namespace standin::res {
namespace {

struct Images {
  std::mutex mutex;
  // Shared images: system ones under module 0, resource ones under their module and key.
  std::map<std::pair<HMODULE, std::string>, HANDLE> shared;
  HCURSOR cursor = nullptr;
};

Images& State() {
  static Images s;
  return s;
}

bool IsSystemId(LPCSTR name, uintptr_t first, uintptr_t last) {
  uintptr_t v = reinterpret_cast<uintptr_t>(name);
  return IS_INTRESOURCE(name) && v >= first && v <= last;
}

// The system cursors: IDC_ARROW .. IDC_UPARROW and IDC_SIZE .. IDC_HELP (32647 is none).
bool IsSystemCursor(LPCSTR name) {
  return IsSystemId(name, 32512, 32516) ||
         (IsSystemId(name, 32640, 32651) && reinterpret_cast<uintptr_t>(name) != 32647);
}

ImageResource::Kind KindOf(UINT type) {
  return type == IMAGE_ICON     ? ImageResource::Icon
         : type == IMAGE_CURSOR ? ImageResource::Cursor
                                : ImageResource::Bitmap;
}

HANDLE Make(ImageResource::Kind kind, int width, int height, bool shared, bool dib) {
  if (kind == ImageResource::Bitmap) {
    if (!dib) return standin::gdi::NewBitmap(width, height, 32);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  }
  return standin::gdi::NewIcon(width, height, kind == ImageResource::Cursor, shared);
}

// A stock image of the system (IDI_*, IDC_*, OBM_*): one shared image per id.
HANDLE SystemImage(ImageResource::Kind kind, LPCSTR name) {
  Images& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::string key = ImageKey(kind, name);
  auto& slot = s.shared[{nullptr, key}];
  if (!slot) {
    int size = kind == ImageResource::Bitmap ? 16 : 32;
    slot = Make(kind, size, size, true, false);
    if (kind == ImageResource::Bitmap) standin::gdi::FindObject(slot)->shared = true;
  }
  return slot;
}

// The size an image is loaded at: the size asked for, else the system size with
// LR_DEFAULTSIZE for icons and cursors, else the image's own.
void LoadSize(ImageResource::Kind kind, int askedWidth, int askedHeight, UINT flags, int* width, int* height) {
  if (askedWidth > 0)
    *width = askedWidth;
  else if (kind != ImageResource::Bitmap && (flags & LR_DEFAULTSIZE))
    *width = GetSystemMetrics(SM_CXICON);
  if (askedHeight > 0)
    *height = askedHeight;
  else if (kind != ImageResource::Bitmap && (flags & LR_DEFAULTSIZE))
    *height = GetSystemMetrics(SM_CYICON);
}

HANDLE FromResource(HINSTANCE instance, LPCSTR name, ImageResource::Kind kind, int cx, int cy, UINT flags) {
  const ResourceSet* set = ResourcesOf(instance);
  if (!set || !name) return nullptr;
  auto it = set->images.find(ImageKey(kind, name));
  if (it == set->images.end()) return nullptr;
  int width = it->second.width, height = it->second.height;
  LoadSize(kind, cx, cy, flags, &width, &height);
  bool dib = (flags & LR_CREATEDIBSECTION) != 0;
  if (!(flags & LR_SHARED)) return Make(kind, width, height, false, dib);
  Images& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto& slot = s.shared[{instance, ImageKey(kind, name)}];
  if (!slot) {
    slot = Make(kind, width, height, true, dib);
    if (kind == ImageResource::Bitmap) standin::gdi::FindObject(slot)->shared = true;
  }
  return slot;
}

// An image file loaded by name: its size from the header, when it can be read.
HANDLE FromFile(LPCSTR path, ImageResource::Kind kind, int cx, int cy, UINT flags) {
  std::string host = standin::MapPath(path);
  struct stat st;
  if (host.empty() || stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  // The script reader knows the headers: a one-line script names the file.
  std::string folder = host.substr(0, host.find_last_of('/'));
  std::string file = host.substr(host.find_last_of('/') + 1);
  const char* type = kind == ImageResource::Bitmap ? "BITMAP" : kind == ImageResource::Icon ? "ICON" : "CURSOR";
  std::string quoted;
  for (char c : file) quoted += c == '"' ? std::string("\"\"") : c == '\\' ? std::string("\\\\") : std::string(1, c);
  ResourceSet one = ParseResourceScript(std::string("X ") + type + " \"" + quoted + "\"\n", folder);
  auto it = one.images.find(ImageKey(kind, "X"));
  if (it == one.images.end()) return nullptr;
  int width = it->second.width, height = it->second.height;
  LoadSize(kind, cx, cy, flags, &width, &height);
  return Make(kind, width, height, false, (flags & LR_CREATEDIBSECTION) != 0);
}

}  // namespace

void ForgetModuleImages(HMODULE module) {
  Images& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (auto it = s.shared.begin(); it != s.shared.end();) {
    if (module && it->first.first == module)
      it = s.shared.erase(it);
    else
      ++it;
  }
}

}  // namespace standin::res

using namespace standin::res;

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
  if (!instance) {
    if (!IsSystemId(name, 32734, 32767)) return nullptr;  // OBM_*
    // The caller owns what LoadBitmap gives: a fresh copy of the system picture.
    return standin::gdi::NewBitmap(16, 16, 32);
  }
  return static_cast<HBITMAP>(FromResource(instance, name, ImageResource::Bitmap, 0, 0, 0));
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (!instance)
    return IsSystemId(name, 32512, 32518) ? static_cast<HICON>(SystemImage(ImageResource::Icon, name)) : nullptr;
  return static_cast<HICON>(FromResource(instance, name, ImageResource::Icon, 0, 0, LR_SHARED | LR_DEFAULTSIZE));
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (!instance) return IsSystemCursor(name) ? static_cast<HCURSOR>(SystemImage(ImageResource::Cursor, name)) : nullptr;
  return static_cast<HCURSOR>(FromResource(instance, name, ImageResource::Cursor, 0, 0, LR_SHARED | LR_DEFAULTSIZE));
}

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags) {
  if (type > IMAGE_CURSOR || !name) return nullptr;
  ImageResource::Kind kind = KindOf(type);
  if (flags & LR_LOADFROMFILE) return IS_INTRESOURCE(name) ? nullptr : FromFile(name, kind, width, height, flags);
  if (!instance) {
    bool known = kind == ImageResource::Bitmap ? IsSystemId(name, 32734, 32767)
                 : kind == ImageResource::Icon ? IsSystemId(name, 32512, 32518)
                                               : IsSystemCursor(name);
    if (!known) return nullptr;
    if (flags & LR_SHARED) return SystemImage(kind, name);
    int w = kind == ImageResource::Bitmap ? 16 : 32, h = w;
    LoadSize(kind, width, height, flags, &w, &h);
    return Make(kind, w, h, false, false);
  }
  return FromResource(instance, name, kind, width, height, flags);
}

HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT flags) {
  auto o = standin::gdi::FindObject(image);
  if (!o) return nullptr;
  bool bitmap = o->kind == standin::gdi::ObjKind::Bitmap;
  if ((type == IMAGE_BITMAP) != bitmap || (!bitmap && o->kind != standin::gdi::ObjKind::Icon)) return nullptr;
  int w = width > 0 ? width : o->width, h = height > 0 ? height : o->height;
  if ((flags & LR_COPYRETURNORG) && w == o->width && h == o->height) return image;
  HANDLE copy = bitmap ? static_cast<HANDLE>(standin::gdi::NewBitmap(w, h, o->bitsPerPixel))
                       : static_cast<HANDLE>(standin::gdi::NewIcon(w, h, type == IMAGE_CURSOR, false));
  if (flags & LR_COPYDELETEORG) {
    if (bitmap)
      DeleteObject(image);
    else
      DestroyIcon(static_cast<HICON>(image));
  }
  return copy;
}

BOOL DestroyIcon(HICON icon) {
  auto o = standin::gdi::FindObject(icon);
  if (!o || o->kind != standin::gdi::ObjKind::Icon) return FALSE;
  if (o->shared) return TRUE;  // shared images live on
  return standin::gdi::RemoveObject(icon);
}

BOOL DestroyCursor(HCURSOR cursor) { return DestroyIcon(cursor); }

BOOL GetIconInfo(HICON icon, PICONINFO info) {
  auto o = standin::gdi::FindObject(icon);
  if (!o || o->kind != standin::gdi::ObjKind::Icon || !info) return FALSE;
  info->fIcon = !o->cursor;
  info->xHotspot = static_cast<DWORD>(o->hotspot.x);
  info->yHotspot = static_cast<DWORD>(o->hotspot.y);
  // Fresh bitmaps the caller deletes, as Windows gives them.
  info->hbmMask = standin::gdi::NewBitmap(o->width, o->height, 1);
  info->hbmColor = standin::gdi::NewBitmap(o->width, o->height, 32);
  return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
  Images& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return std::exchange(s.cursor, cursor);
}

HCURSOR GetCursor(void) {
  Images& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.cursor;
}
