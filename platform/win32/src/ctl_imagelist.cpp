// Image lists: a count of images of one size, with their flags and background colour. There
// are no pixels here: an image strip added as a bitmap counts as many images as its width
// holds, and every draw is recorded in the call log ("ImageList_Draw 2 at 10,20 style 1").

#include <algorithm>
#include <mutex>
#include <set>

#include "ctl_internal.h"
#include "ctl_links.h"

namespace standin::ctl {
namespace {

// Keeps image lists as heap objects holding a size, a colour and a count, with the object's
// address serving as the HIMAGELIST. The API functions that work on a list pass the handle through
// Get, directly or by way of another function, and it finds the object only while it is in the
// shared set of live lists. ImageList_Create puts a list there and ImageList_Destroy takes it out.
// Adding and removing images just moves the count, which is then the bound for valid indexes.
struct ImageList {
  int cx = 16, cy = 16;
  UINT flags = 0;
  int count = 0;
  COLORREF bk = CLR_NONE;
};

struct Lists {
  std::mutex mutex;
  std::set<ImageList*> live;
};
// Built on first use, so lists can also be created while other static objects are being
// initialised.
Lists& All() {
  static Lists l;
  return l;
}

ImageList* Get(HIMAGELIST h) {
  std::lock_guard<std::mutex> lock(All().mutex);
  auto* p = reinterpret_cast<ImageList*>(h);
  // Looks up the address without reading through it, so a null or destroyed handle gives nullptr.
  return All().live.count(p) ? p : nullptr;
}

// Returns the index of the first new image, or -1 without a bitmap.
int AddStrip(ImageList* list, HBITMAP image) {
  if (!image) return -1;
  int width = links::BitmapWidth(image);
  // With 16-wide images a strip of 64 adds 4 and one of 40 adds 2, the rest being ignored. A strip
  // narrower than one image, or of unknown width, adds 1.
  int n = width > 0 ? std::max(1, width / std::max(1, list->cx)) : 1;
  int first = list->count;
  list->count += n;
  return first;
}

}  // namespace

int ImageCount(HIMAGELIST list) {
  ImageList* l = Get(list);
  return l ? l->count : 0;
}

}  // namespace standin::ctl

using namespace standin::ctl;

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx <= 0 || cy <= 0) return nullptr;
  auto* list = new ImageList();
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  std::lock_guard<std::mutex> lock(All().mutex);
  All().live.insert(list);
  return reinterpret_cast<HIMAGELIST>(list);
}

BOOL ImageList_Destroy(HIMAGELIST h) {
  ImageList* list = Get(h);
  // Get takes and releases the mutex itself, so it must be called before the lock below;
  // std::mutex cannot be locked twice by one thread.
  if (!list) return FALSE;
  {
    std::lock_guard<std::mutex> lock(All().mutex);
    // Taken out of the set before the delete, so that no lookup can return a freed list.
    All().live.erase(list);
  }
  delete list;
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST h) { return ImageCount(h); }

BOOL ImageList_SetImageCount(HIMAGELIST h, UINT count) {
  ImageList* list = Get(h);
  if (!list) return FALSE;
  list->count = static_cast<int>(count);
  return TRUE;
}

int ImageList_Add(HIMAGELIST h, HBITMAP image, HBITMAP) {
  ImageList* list = Get(h);
  return list ? AddStrip(list, image) : -1;
}

int ImageList_AddMasked(HIMAGELIST h, HBITMAP image, COLORREF) {
  ImageList* list = Get(h);
  return list ? AddStrip(list, image) : -1;
}

int ImageList_ReplaceIcon(HIMAGELIST h, int index, HICON icon) {
  ImageList* list = Get(h);
  if (!list || !icon) return -1;
  // -1 appends, and the count before the increment is the new image's index. Any other valid index
  // replaces in place, so the count stays.
  if (index == -1) return list->count++;
  return index >= 0 && index < list->count ? index : -1;
}

BOOL ImageList_Replace(HIMAGELIST h, int index, HBITMAP image, HBITMAP) {
  ImageList* list = Get(h);
  // Only checks the arguments, as there is no picture to store; the count does not change.
  return list && image && index >= 0 && index < list->count;
}

BOOL ImageList_Remove(HIMAGELIST h, int index) {
  ImageList* list = Get(h);
  if (!list) return FALSE;
  if (index == -1) {
    list->count = 0;
    return TRUE;
  }
  if (index < 0 || index >= list->count) return FALSE;
  // The images after the removed one move down by one index, which a lower count already
  // expresses.
  --list->count;
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST h, int index, HDC, int x, int y, UINT style) {
  ImageList* list = Get(h);
  // A refused draw returns here and leaves no entry in the call log.
  if (!list || index < 0 || index >= list->count) return FALSE;
  standin::links::RecordCall("ImageList_Draw " + std::to_string(index) + " at " + std::to_string(x) + "," + std::to_string(y) +
                    " style " + std::to_string(style));
  return TRUE;
}

BOOL ImageList_DrawEx(HIMAGELIST h, int index, HDC dc, int x, int y, int, int, COLORREF, COLORREF, UINT style) {
  // The size and colours are dropped, so the log shows this as a plain ImageList_Draw.
  return ImageList_Draw(h, index, dc, x, y, style);
}

BOOL ImageList_GetIconSize(HIMAGELIST h, int* cx, int* cy) {
  ImageList* list = Get(h);
  if (!list || !cx || !cy) return FALSE;
  *cx = list->cx;
  *cy = list->cy;
  return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST h, int cx, int cy) {
  ImageList* list = Get(h);
  if (!list || cx <= 0 || cy <= 0) return FALSE;
  list->cx = cx;
  list->cy = cy;
  list->count = 0;  // a new size empties the list, as documented
  return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST h, COLORREF color) {
  ImageList* list = Get(h);
  // CLR_NONE is also what a live list returns when no colour has been set, so it does not by
  // itself show a bad handle.
  if (!list) return CLR_NONE;
  COLORREF old = list->bk;
  list->bk = color;
  return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST h) {
  ImageList* list = Get(h);
  return list ? list->bk : CLR_NONE;
}

// Icons are pictures, which the stand-in does not make: there is no icon to give.
HICON ImageList_GetIcon(HIMAGELIST, int, UINT) { return nullptr; }
