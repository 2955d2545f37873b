// The "SysHeader32" class as far as the list view needs it: items with text, width, format,
// image, item data and order; HDM_LAYOUT, item rectangles and hit tests; clicks give
// HDN_ITEMCLICK / HDN_ITEMDBLCLICK, changes HDN_ITEMCHANGING (which may refuse them) and
// HDN_ITEMCHANGED to the parent.

#include <algorithm>
#include <vector>

#include "ctl_internal.h"

namespace standin::ctl {
namespace {

// Models a header as a vector of items plus a separate display order, and tells the parent about
// clicks and changes. Messages name items by index, while positions on screen come from walking
// the order and adding up widths, so moving a column never renumbers the items. Inserting,
// deleting and reordering must keep both vectors in step. A change to an item is first offered to
// the parent, then applied, then announced.
constexpr int kHeaderHeight = 20;

struct HeaderItem {
  std::string text;
  int cx = 0;
  int fmt = HDF_LEFT | HDF_STRING;
  LPARAM lParam = 0;
  int image = 0;
  HBITMAP bitmap = nullptr;
};

struct HeaderState {
  std::vector<HeaderItem> items;
  // Holds each item index once and is as long as items. ItemRect and HitItem use its values
  // directly as subscripts into items.
  std::vector<int> order;  // display position -> item index
  HIMAGELIST images = nullptr;
  HFONT font = nullptr;
  // The item under the last button press, or -1 for none.
  int pressed = -1;
};

// Writes just the fields the caller asked for in mask. The order is passed in because it lives in
// HeaderState, not in the item.
void Fill(const HeaderItem& it, HDITEMA* out, int order) {
  if (out->mask & HDI_WIDTH) out->cxy = it.cx;
  if ((out->mask & HDI_TEXT) && out->pszText && out->cchTextMax > 0) CopyOut(it.text, out->pszText, out->cchTextMax);
  if (out->mask & HDI_FORMAT) out->fmt = it.fmt;
  if (out->mask & HDI_LPARAM) out->lParam = it.lParam;
  if (out->mask & HDI_IMAGE) out->iImage = it.image;
  if (out->mask & HDI_BITMAP) out->hbm = it.bitmap;
  if (out->mask & HDI_ORDER) out->iOrder = order;
}

// Copies the fields named in mask and leaves the others alone. HDI_ORDER is left to the callers,
// which have the order vector.
void Apply(HeaderItem& it, const HDITEMA& in) {
  if (in.mask & HDI_WIDTH) it.cx = std::max(0, in.cxy);
  // LPSTR_TEXTCALLBACKA is a marker value, not a string, so it must be caught before the pointer
  // is read; such an item gets empty text.
  if (in.mask & HDI_TEXT) it.text = (in.pszText && in.pszText != LPSTR_TEXTCALLBACKA) ? in.pszText : "";
  if (in.mask & HDI_FORMAT) it.fmt = in.fmt;
  if (in.mask & HDI_LPARAM) it.lParam = in.lParam;
  if (in.mask & HDI_IMAGE) it.image = in.iImage;
  if (in.mask & HDI_BITMAP) it.bitmap = in.hbm;
}

int OrderOf(const HeaderState* s, int index) {
  for (size_t p = 0; p < s->order.size(); ++p)
    if (s->order[p] == index) return static_cast<int>(p);
  return -1;
}

bool ItemRect(HWND hwnd, const HeaderState* s, int index, RECT* rc) {
  if (index < 0 || index >= static_cast<int>(s->items.size())) return false;
  RECT client;
  GetClientRect(hwnd, &client);
  int x = 0;
  // Adds up the widths of the items shown before this one. With widths 50 and 30 and order {1, 0},
  // item 0 spans 30 to 80.
  for (int i : s->order) {
    if (i == index) {
      *rc = RECT{x, 0, x + s->items[i].cx, client.bottom};
      return true;
    }
    x += s->items[i].cx;
  }
  return false;
}

int HitItem(const HeaderState* s, int x) {
  int at = 0;
  for (int i : s->order) {
    // The right edge belongs to the next item, so neighbours never both match and an item of width
    // 0 cannot be hit.
    if (x >= at && x < at + s->items[i].cx) return i;
    at += s->items[i].cx;
  }
  return -1;
}

// Hands back the parent's answer, which matters for HDN_ITEMCHANGING, where non-zero refuses the
// change.
LRESULT Notify(HWND hwnd, UINT code, int item, HDITEMA* pitem) {
  NMHEADERA nm{};
  nm.iItem = item;
  nm.pitem = pitem;
  return NotifyParent(hwnd, &nm.hdr, code);
}

}  // namespace

LRESULT CALLBACK HeaderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  HeaderState* s = StateOf<HeaderState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  int index = static_cast<int>(wParam);
  int count = s ? static_cast<int>(s->items.size()) : 0;
  switch (msg) {
    case WM_NCCREATE: AttachState<HeaderState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY: DetachState<HeaderState>(hwnd); return 0;
    case HDM_GETITEMCOUNT: return count;
    case HDM_INSERTITEMA: {
      const HDITEMA* in = reinterpret_cast<const HDITEMA*>(lParam);
      if (!in) return -1;
      // An index past the end appends, and a negative one inserts at the front.
      int at = std::clamp(index, 0, count);
      HeaderItem it;
      Apply(it, *in);
      s->items.insert(s->items.begin() + at, it);
      // Items from at onwards have moved up by one, so their entries must follow. This has to come
      // before the new entry is inserted, or that would be raised too: order {1, 0} with an insert
      // at 0 becomes {2, 1}, then {2, 1, 0}.
      for (int& o : s->order)
        if (o >= at) ++o;
      // count is still the number before the insert, so it means the last place. Without HDI_ORDER
      // the item is shown last.
      int pos = (in->mask & HDI_ORDER) ? std::clamp(in->iOrder, 0, count) : count;
      s->order.insert(s->order.begin() + pos, at);
      InvalidateRect(hwnd, nullptr, TRUE);
      return at;
    }
    case HDM_DELETEITEM: {
      if (index < 0 || index >= count) return FALSE;
      s->items.erase(s->items.begin() + index);
      s->order.erase(std::remove(s->order.begin(), s->order.end(), index), s->order.end());
      // Closes the gap in the numbering: deleting item 0 from order {2, 0, 1} leaves {2, 1}, which
      // becomes {1, 0}.
      for (int& o : s->order)
        if (o > index) --o;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case HDM_GETITEMA: {
      HDITEMA* out = reinterpret_cast<HDITEMA*>(lParam);
      if (!out || index < 0 || index >= count) return FALSE;
      Fill(s->items[index], out, OrderOf(s, index));
      return TRUE;
    }
    case HDM_SETITEMA: {
      HDITEMA* in = reinterpret_cast<HDITEMA*>(lParam);
      if (!in || index < 0 || index >= count) return FALSE;
      // Asked before anything is written, so a refusal leaves the item and the order untouched.
      if (Notify(hwnd, HDN_ITEMCHANGINGA, index, in)) return FALSE;
      Apply(s->items[index], *in);
      if (in->mask & HDI_ORDER) {
        s->order.erase(std::remove(s->order.begin(), s->order.end(), index), s->order.end());
        // The entry was just taken out, so the vector has count - 1 elements and that is the last
        // valid place. Moving item 0 to 2 in {0, 1, 2} gives {1, 2, 0}.
        s->order.insert(s->order.begin() + std::clamp(in->iOrder, 0, count - 1), index);
      }
      Notify(hwnd, HDN_ITEMCHANGEDA, index, in);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case HDM_LAYOUT: {
      HDLAYOUT* layout = reinterpret_cast<HDLAYOUT*>(lParam);
      if (!layout || !layout->prc || !layout->pwpos) return FALSE;
      // A hidden header still answers the layout but takes no height.
      int h = (GetWindowLongA(hwnd, GWL_STYLE) & HDS_HIDDEN) ? 0 : kHeaderHeight;
      RECT* rc = layout->prc;
      *layout->pwpos = WINDOWPOS{hwnd, nullptr, rc->left, rc->top, rc->right - rc->left, h, SWP_NOZORDER};
      // Leaves the caller the area below the header. It must follow the WINDOWPOS, which uses the
      // old top: a top of 0 gives a header at 0 with height 20 and a remaining area from 20.
      rc->top += h;
      return TRUE;
    }
    case HDM_GETITEMRECT: return ItemRect(hwnd, s, index, reinterpret_cast<RECT*>(lParam));
    case HDM_HITTEST: {
      HDHITTESTINFO* hit = reinterpret_cast<HDHITTESTINFO*>(lParam);
      if (!hit) return -1;
      RECT client;
      GetClientRect(hwnd, &client);
      hit->iItem = HitItem(s, hit->pt.x);
      // The vertical test decides first, so a point above or below the header can still carry an
      // item index from its x position.
      hit->flags = hit->pt.y < 0 ? HHT_ABOVE : hit->pt.y >= client.bottom ? HHT_BELOW
                   : hit->iItem >= 0 ? HHT_ONHEADER : HHT_NOWHERE;
      return hit->iItem;
    }
    case HDM_SETIMAGELIST: {
      HIMAGELIST old = s->images;
      s->images = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s->images);
    // An index out of range comes back unchanged.
    case HDM_ORDERTOINDEX: return index >= 0 && index < count ? s->order[index] : index;
    case HDM_GETORDERARRAY: {
      int* out = reinterpret_cast<int*>(lParam);
      // wParam must equal the item count, since that many entries are written to the caller's
      // array.
      if (!out || index != count) return FALSE;
      std::copy(s->order.begin(), s->order.end(), out);
      return TRUE;
    }
    case HDM_SETORDERARRAY: {
      const int* in = reinterpret_cast<const int*>(lParam);
      if (!in || index != count) return FALSE;
      s->order.assign(in, in + count);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case WM_SETFONT: s->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_LBUTTONDOWN: s->pressed = HitItem(s, GET_X_LPARAM(lParam)); return 0;
    case WM_LBUTTONUP: {
      int item = HitItem(s, GET_X_LPARAM(lParam));
      // A click needs press and release on the same item. The test for item >= 0 is needed because
      // a press and release on empty space would match as -1 and -1.
      if (item >= 0 && item == s->pressed) Notify(hwnd, HDN_ITEMCLICKA, item, nullptr);
      s->pressed = -1;
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      int item = HitItem(s, GET_X_LPARAM(lParam));
      if (item >= 0) Notify(hwnd, HDN_ITEMDBLCLICKA, item, nullptr);
      return 0;
    }
    case WM_PAINT:
      PaintControl(hwnd, [&](HDC, const RECT&) {
        for (int i = 0; i < count; ++i) {
          // Only owner-drawn items are handed out for drawing; the loop runs by index and ItemRect
          // finds where each one is shown.
          if (!(s->items[i].fmt & HDF_OWNERDRAW)) continue;
          RECT rc;
          ItemRect(hwnd, s, i, &rc);
          SendDrawItem(hwnd, ODT_HEADER, static_cast<UINT>(i), ODA_DRAWENTIRE, 0, rc,
                       static_cast<ULONG_PTR>(s->items[i].lParam));
        }
      });
      return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
