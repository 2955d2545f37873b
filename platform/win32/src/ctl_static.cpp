// The "STATIC" class: texts, frames and rectangles, icons and bitmaps (STM_SETIMAGE,
// STM_SETICON; an SS_ICON or SS_BITMAP static of a dialog template loads the image its text
// names from the dialog's module), owner-drawn statics (WM_DRAWITEM) and SS_NOTIFY clicks.
// Without SS_NOTIFY a static is transparent to the mouse.

#include "ctl_internal.h"
#include "ctl_links.h"

namespace standin::ctl {
namespace {

// Stores the font and image handle of a static control and turns its input into parent
// notifications. StaticProc attaches the state on WM_NCCREATE, where an icon or bitmap static may
// load its first image, and detaches it on WM_NCDESTROY. Image changes pass through SetImage, and
// the window style is read afresh at each message that depends on it.
struct StaticState {
  HFONT font = nullptr;
  HANDLE image = nullptr;
  UINT imageType = IMAGE_BITMAP;
};

// The type is a number in the low style bits and not a set of flags, so it has to be masked out
// and compared as a whole.
UINT TypeOf(HWND hwnd) { return static_cast<UINT>(GetWindowLongA(hwnd, GWL_STYLE)) & SS_TYPEMASK; }
bool Notifies(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_STYLE) & SS_NOTIFY) != 0; }

// Hands the previous handle back without deleting it, so whoever replaces an image also decides
// what becomes of the old one.
HANDLE SetImage(HWND hwnd, StaticState* s, UINT type, HANDLE image) {
  HANDLE old = s->image;
  s->image = image;
  s->imageType = type;
  InvalidateRect(hwnd, nullptr, TRUE);
  return old;
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  StaticState* s = StateOf<StaticState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCCREATE: {
      // StateOf gave null on entry, so s has to be set here before SetImage can use it.
      s = AttachState<StaticState>(hwnd);
      const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      UINT type = TypeOf(hwnd);
      if (cs && cs->lpszName && *cs->lpszName && (type == SS_ICON || type == SS_BITMAP)) {
        // The template names the image: a name, or "#id" for a numbered one.
        std::string name = cs->lpszName;
        LPCSTR key = name.c_str();
        // "#12" becomes the numeric resource 12, while a lone "#" is still taken as a name.
        // Otherwise key points into name, which therefore has to live until the load is done.
        if (name.size() > 1 && name[0] == '#') key = MAKEINTRESOURCEA(atoi(name.c_str() + 1));
        if (type == SS_ICON) SetImage(hwnd, s, IMAGE_ICON, links::LoadIcon(cs->hInstance, key));
        else SetImage(hwnd, s, IMAGE_BITMAP, links::LoadBitmap(cs->hInstance, key));
      }
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    case WM_NCDESTROY: DetachState<StaticState>(hwnd); return 0;
    case STM_SETIMAGE: return reinterpret_cast<LRESULT>(SetImage(hwnd, s, static_cast<UINT>(wParam),
                                                                 reinterpret_cast<HANDLE>(lParam)));
    // A handle is given out only under the type it was stored with, so asking for a bitmap while
    // an icon is set yields 0.
    case STM_GETIMAGE: return s->imageType == wParam ? reinterpret_cast<LRESULT>(s->image) : 0;
    case STM_SETICON: return reinterpret_cast<LRESULT>(SetImage(hwnd, s, IMAGE_ICON, reinterpret_cast<HANDLE>(wParam)));
    case STM_GETICON: return s->imageType == IMAGE_ICON ? reinterpret_cast<LRESULT>(s->image) : 0;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SETTEXT: {
      // The default handling runs first so that the text is already stored when the repaint is
      // requested.
      LRESULT r = DefWindowProcA(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    // HTTRANSPARENT passes the mouse on to the window of the same thread that lies beneath.
    case WM_NCHITTEST: return Notifies(hwnd) ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_LBUTTONDOWN:
      if (Notifies(hwnd)) NotifyCommand(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (Notifies(hwnd)) NotifyCommand(hwnd, STN_DBLCLK);
      return 0;
    case WM_ENABLE:
      if (Notifies(hwnd)) NotifyCommand(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_PAINT:
      PaintControl(hwnd, [&](HDC, const RECT& rc) {
        // Any other type draws nothing here; an owner-drawn one asks its parent through
        // SendDrawItem.
        if (TypeOf(hwnd) != SS_OWNERDRAW) return;
        SendDrawItem(hwnd, ODT_STATIC, 0, ODA_DRAWENTIRE, IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED, rc, 0);
      });
      return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
