// Window classes and windows: creation and destruction, long values, texts, properties,
// relations, visibility, focus and geometry. Headless: a window is a record behind its handle.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "standin/call_log.h"
#include "standin/codepage.h"
#include "standin/threads.h"
#include "standin/user_internal.h"
#include "user_messages.h"
#include "user_window_table.h"

namespace standin::user {

// Implements window classes, windows, focus, geometry and paint requests as records in shared
// tables, with nothing drawn. A call looks up its handle with Find, changes the record and tells
// the window procedure through SendMessageA. CreateWindowExA lists the record before its first
// message, and DestroyWindow unlists it after its last one. The sibling lists in kids depend on a
// window's style and parent, so a change to either must take the window out of its old list first.
// Invalidation gathers into one rectangle per window, and needPaint names the windows that have
// one. Keyboard and cursor state sit apart, behind their own mutex.
Tables& TablesInstance() {
  static Tables t;
  return t;
}

// Folds byte by byte, with null read as an empty string. The cast to unsigned char keeps bytes
// from 0x80 up from turning into negative values.
std::string Fold(const char* text) {
  std::string f(text ? text : "");
  for (char& c : f) c = static_cast<char>(UpperCp1250(static_cast<unsigned char>(c)));
  return f;
}

// The lock ends on return, but the shared pointer keeps the record alive even if a message handler
// destroys the window meanwhile. Null and destroyed handles give nullptr, since neither is in the
// table.
std::shared_ptr<Window> Find(HWND hwnd) {
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  auto it = t.windows.find(hwnd);
  return it == t.windows.end() ? nullptr : it->second;
}

namespace {

// Pixel sizes used by both FrameInsets and GetSystemMetrics, so a size computed from the metrics
// agrees with the client area that GetClientRect reports.
constexpr int kCaption = 19;
constexpr int kMenuBar = 19;
constexpr int kFrame = 4;
constexpr int kDialogFrame = 3;
constexpr int kBorder = 1;
constexpr int kClientEdge = 2;

// A class name given as an atom (MAKEINTATOM) is kept as "#<atom>".
std::string ClassKeyName(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
  return Fold(name);
}

// Joins name and instance, so two instances can register the same name. Atom 0xC000 with a null
// instance gives "#49152|0".
std::string ClassKey(LPCSTR name, HINSTANCE instance) {
  return ClassKeyName(name) + "|" + std::to_string(reinterpret_cast<uintptr_t>(instance));
}

// The exact name and instance win; after that the first fitting class in key order is returned.
std::shared_ptr<WindowClass> FindClass(LPCSTR name, HINSTANCE instance) {
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  auto it = t.classes.find(ClassKey(name, instance));
  if (it != t.classes.end()) return it->second;
  // Classes of other instances serve too (global classes and the system's control classes).
  std::string wanted = ClassKeyName(name);
  for (auto& [key, cls] : t.classes) {
    // The "|" is part of the comparison, so a search for "EDIT" does not stop at a key that begins
    // with "EDITOR|".
    if (key.compare(0, wanted.size() + 1, wanted + "|") == 0) return cls;
    // Finds a class that was registered under a text name but is now asked for by the atom
    // Register returned.
    if (IS_INTRESOURCE(name) && cls->atom == reinterpret_cast<uintptr_t>(name)) return cls;
  }
  return nullptr;
}

ATOM Register(const WNDCLASSEXA& wc) {
  if (!wc.lpszClassName || !wc.lpfnWndProc) return 0;
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  std::string key = ClassKey(wc.lpszClassName, wc.hInstance);
  // The same name in the same instance is refused with 0, and the class already registered is left
  // untouched.
  if (t.classes.count(key)) return 0;
  auto cls = std::make_shared<WindowClass>();
  // The name is stored in the caller's letter case, which GetClassNameA hands back; the folded
  // form goes into the key alone.
  cls->name = IS_INTRESOURCE(wc.lpszClassName) ? ClassKeyName(wc.lpszClassName) : wc.lpszClassName;
  cls->style = wc.style;
  cls->proc = wc.lpfnWndProc;
  cls->clsExtra = std::max(0, wc.cbClsExtra);
  cls->wndExtra = std::max(0, wc.cbWndExtra);
  // Class extra bytes exist once per class and start at zero. The window extra bytes are only a
  // size here; CreateWindowExA allocates them for each window.
  cls->extra.assign(cls->clsExtra, 0);
  cls->instance = wc.hInstance;
  cls->icon = wc.hIcon;
  cls->iconSmall = wc.hIconSm;
  cls->cursor = wc.hCursor;
  cls->background = wc.hbrBackground;
  if (wc.lpszMenuName)
    cls->menuName = IS_INTRESOURCE(wc.lpszMenuName)
                        ? "#" + std::to_string(reinterpret_cast<uintptr_t>(wc.lpszMenuName))
                        : wc.lpszMenuName;
  cls->atom = t.nextAtom++;
  t.classes[key] = cls;
  return cls->atom;
}

// Climbs the parent links from hwnd, so a window is not its own descendant. A null ancestor would
// match at the top of the chain, which is why IsChild tests its parent argument first.
bool IsDescendant(HWND ancestor, HWND hwnd) {
  for (auto w = Find(hwnd); w; w = Find(w->parent))
    if (w->parent == ancestor) return true;
  return false;
}

// Window rectangle in screen coordinates.
RECT ScreenRect(const Window& w) {
  // A child's rectangle is relative to its parent's client area, so the parent's origin is added;
  // ClientOrigin calls back here and the sum climbs the chain. With a parent at (100,100) whose
  // insets are left 4 and top 23, a child at (10,10) lands at (114,133).
  RECT r = w.rect;
  if (w.parent) {
    if (auto p = Find(w.parent)) {
      POINT o = ClientOrigin(*p);
      OffsetRect(&r, o.x, o.y);
    }
  }
  return r;
}

// The sibling list a window belongs in: its parent's for children, the top level's otherwise.
HWND ListOwner(const Window& w) { return (w.style & WS_CHILD) ? w.parent : nullptr; }

// Must run before the window's style or parent changes, because ListOwner works out the list from
// those two fields.
void Unlist(Tables& t, const Window& w) {
  auto it = t.kids.find(ListOwner(w));
  if (it == t.kids.end()) return;
  auto& v = it->second;
  v.erase(std::remove(v.begin(), v.end(), w.handle), v.end());
}

// Tears down one window and its children: WM_DESTROY goes from the parent down, WM_NCDESTROY from
// the deepest child up. The handle stays valid through both, so procedures can still use it.
void SendDestroyTree(HWND hwnd) {
  auto w = Find(hwnd);
  if (!w) return;
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  // Children returns a copy, so each child can remove itself from the sibling list during the
  // loop.
  for (HWND child : Children(hwnd)) {
    // With the mark set, a handler that calls DestroyWindow on this child gets TRUE at once
    // instead of starting a second teardown.
    if (auto c = Find(child)) c->destroying = true;
    SendDestroyTree(child);
  }
  SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
  ForgetWindowMessages(hwnd);
  Tables& t = TablesInstance();
  // Locked once the messages are done, so no window procedure runs under the table lock. Each
  // table that can name the handle is cleared in the same step, which leaves no focus, capture or
  // paint entry for a dead window.
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  if (t.focus == hwnd) t.focus = nullptr;
  if (t.active == hwnd) t.active = nullptr;
  if (t.capture == hwnd) t.capture = nullptr;
  Unlist(t, *w);
  t.kids.erase(hwnd);
  t.needPaint.erase(hwnd);
  t.windows.erase(hwnd);
}

}  // namespace

// One frame width applies, the first that fits of thick frame, dialog frame and border; a client
// edge adds 2 to it. A plain WS_CAPTION window gets 3 on each side and 3 + 19 = 22 at the top.
RECT FrameInsets(DWORD style, DWORD exStyle, bool hasMenu) {
  RECT r{0, 0, 0, 0};
  int f = 0;
  if (style & WS_THICKFRAME) {
    f = kFrame;
  } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
    f = kDialogFrame;
  } else if (style & WS_BORDER) {
    f = kBorder;
  }
  if (exStyle & WS_EX_CLIENTEDGE) f += kClientEdge;
  r.left = r.right = r.top = r.bottom = f;
  // WS_CAPTION is made of the WS_BORDER and WS_DLGFRAME bits, so both must be set; testing for
  // either one would give a caption to a window with just a border.
  if ((style & WS_CAPTION) == WS_CAPTION) r.top += kCaption;
  if (hasMenu && !(style & WS_CHILD)) r.top += kMenuBar;
  return r;
}

POINT ClientOrigin(const Window& w) {
  RECT s = ScreenRect(w);
  RECT in = FrameInsets(w.style, w.exStyle, w.menu != nullptr);
  return POINT{s.left + in.left, s.top + in.top};
}

DWORD WindowThread(HWND hwnd) {
  auto w = Find(hwnd);
  return w ? w->thread : 0;
}

// Sorted by the creation counter, as the map itself is ordered by handle. The result is a
// snapshot, so callers may destroy windows while they walk it, but must look each handle up again.
std::vector<HWND> AllWindows() {
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  std::vector<std::shared_ptr<Window>> all;
  for (auto& [h, w] : t.windows) all.push_back(w);
  std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a->order < b->order; });
  std::vector<HWND> out;
  for (auto& w : all) out.push_back(w->handle);
  return out;
}

// Returns a copy in list order, which stays usable when a callback changes the windows. A null
// parent gives the top-level windows, an unknown one an empty list.
std::vector<HWND> Children(HWND parent) {
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  auto it = t.kids.find(parent);
  return it == t.kids.end() ? std::vector<HWND>() : it->second;
}

// Changes the flag and the needPaint set together, since the message loops look at the set while
// PeekUpdate looks at the flag. Clearing also drops the erase request, so it does not leak into
// the next update.
void MarkUpdate(Window& w, bool pending) {
  Tables& t = TablesInstance();
  w.hasUpdate = pending;
  if (pending) {
    t.needPaint.insert(w.handle);
  } else {
    w.updateErase = false;
    t.needPaint.erase(w.handle);
  }
}



// Reads the pending update and leaves it pending; TakeUpdate reads and clears it. Either output
// pointer may be null.
bool PeekUpdate(HWND hwnd, RECT* rect, bool* erase) {
  auto w = Find(hwnd);
  if (!w || !w->hasUpdate) return false;
  if (rect) *rect = w->update;
  if (erase) *erase = w->updateErase;
  return true;
}

bool TakeUpdate(HWND hwnd, RECT* rect, bool* erase) {
  auto w = Find(hwnd);
  if (!w) return false;
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  // Tested under the lock that also covers the clearing, so of two threads taking the same update
  // one gets it and the other gets false.
  if (!w->hasUpdate) return false;
  if (rect) *rect = w->update;
  if (erase) *erase = w->updateErase;
  MarkUpdate(*w, false);
  return true;
}

namespace {
// Held apart from the window tables, so reading keys or the cursor does not wait for window work.
struct InputState {
  std::mutex mutex;
  bool keys[256] = {};
  POINT cursor{0, 0};
  bool clipped = false;  // the cursor confined to `clip` (screen coordinates)
  RECT clip{0, 0, 0, 0};
};
InputState& Input() {
  static InputState s;
  return s;
}
}  // namespace

void SetKeyDown(int vk, bool down) {
  std::lock_guard<std::mutex> lock(Input().mutex);
  if (vk >= 0 && vk < 256) Input().keys[vk] = down;
}

void SetCursorPoint(POINT screen) {
  std::lock_guard<std::mutex> lock(Input().mutex);
  Input().cursor = screen;
}

}  // namespace standin::user

using namespace standin::user;

// ---- Classes ----

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) return 0;
  // The zeroed structure leaves the small icon null, a field WNDCLASSA does not have.
  WNDCLASSEXA ex{};
  ex.cbSize = sizeof ex;
  ex.style = wc->style;
  ex.lpfnWndProc = wc->lpfnWndProc;
  ex.cbClsExtra = wc->cbClsExtra;
  ex.cbWndExtra = wc->cbWndExtra;
  ex.hInstance = wc->hInstance;
  ex.hIcon = wc->hIcon;
  ex.hCursor = wc->hCursor;
  ex.hbrBackground = wc->hbrBackground;
  ex.lpszMenuName = wc->lpszMenuName;
  ex.lpszClassName = wc->lpszClassName;
  return Register(ex);
}

ATOM RegisterClassExA(const WNDCLASSEXA* wc) { return wc ? Register(*wc) : 0; }

BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance) {
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  // Looks for the exact key, without FindClass's fallback, so one instance cannot remove a class
  // registered by another.
  auto it = t.classes.find(ClassKey(className, instance));
  if (it == t.classes.end()) return FALSE;
  for (auto& [h, w] : t.windows)
    if (w->cls == it->second) return FALSE;  // a class with live windows stays
  t.classes.erase(it);
  return TRUE;
}

BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR className, LPWNDCLASSEXA wc) {
  auto cls = FindClass(className, instance);
  if (!cls || !wc) return FALSE;
  wc->style = cls->style;
  wc->lpfnWndProc = cls->proc;
  wc->cbClsExtra = cls->clsExtra;
  wc->cbWndExtra = cls->wndExtra;
  wc->hInstance = cls->instance;
  wc->hIcon = cls->icon;
  wc->hCursor = cls->cursor;
  wc->hbrBackground = cls->background;
  wc->lpszMenuName = nullptr;
  // Hands back the caller's own pointer rather than one into the table, which could go stale when
  // the class is unregistered.
  wc->lpszClassName = className;
  wc->hIconSm = cls->iconSmall;
  return cls->atom;
}

BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wc) {
  WNDCLASSEXA ex{};
  if (!wc || !GetClassInfoExA(instance, className, &ex)) return FALSE;
  wc->style = ex.style;
  wc->lpfnWndProc = ex.lpfnWndProc;
  wc->cbClsExtra = ex.cbClsExtra;
  wc->cbWndExtra = ex.cbWndExtra;
  wc->hInstance = ex.hInstance;
  wc->hIcon = ex.hIcon;
  wc->hCursor = ex.hCursor;
  wc->hbrBackground = ex.hbrBackground;
  wc->lpszMenuName = nullptr;
  wc->lpszClassName = className;
  return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR name, int size) {
  auto w = Find(hwnd);
  if (!w || !name || size <= 0) return 0;
  // One byte is kept for the terminator, so a longer name is cut: "#32770" into 4 bytes gives
  // "#32" and returns 3.
  int n = static_cast<int>(std::min<size_t>(w->cls->name.size(), size - 1));
  memcpy(name, w->cls->name.data(), n);
  name[n] = 0;
  return n;
}

DWORD GetClassLongA(HWND hwnd, int index) {
  auto w = Find(hwnd);
  if (!w) return 0;
  WindowClass& c = *w->cls;
  switch (index) {
    case GCL_HBRBACKGROUND: return reinterpret_cast<DWORD>(c.background);
    case GCL_HCURSOR: return reinterpret_cast<DWORD>(c.cursor);
    case GCL_HICON: return reinterpret_cast<DWORD>(c.icon);
    case GCL_STYLE: return c.style;
    case GCL_WNDPROC: return reinterpret_cast<DWORD>(c.proc);
    default:
      // All four bytes must lie inside the extra area: with 8 bytes, index 4 is the last that
      // works. The value is copied with memcpy because the index need not be aligned.
      if (index >= 0 && index + 4 <= c.clsExtra) {
        DWORD v;
        memcpy(&v, c.extra.data() + index, 4);
        return v;
      }
      return 0;
  }
}

DWORD SetClassLongA(HWND hwnd, int index, LONG value) {
  auto w = Find(hwnd);
  if (!w) return 0;
  WindowClass& c = *w->cls;
  // Read before the switch overwrites it, so the caller receives the previous value. The class
  // record is shared, so a change here shows for each window of the class.
  DWORD old = GetClassLongA(hwnd, index);
  switch (index) {
    case GCL_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCL_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCL_HICON: c.icon = reinterpret_cast<HICON>(value); break;
    case GCL_STYLE: c.style = value; break;
    // Affects windows created from now on. Existing ones keep the procedure that CreateWindowExA
    // copied into their own record.
    case GCL_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); break;
    default:
      if (index >= 0 && index + 4 <= c.clsExtra) memcpy(c.extra.data() + index, &value, 4);
      else return 0;
  }
  return old;
}

// ---- Creation and destruction ----

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  auto cls = FindClass(className, instance);
  if (!cls) return nullptr;
  // A child without a live parent is refused before any record is made, so there is nothing to
  // undo.
  if ((style & WS_CHILD) && !Find(parent)) return nullptr;
  auto w = std::make_shared<Window>();
  w->cls = cls;
  // Each window has its own copy of the procedure, so SetWindowLongA can subclass one window
  // without touching others of its class.
  w->proc = cls->proc;
  w->style = style;
  w->exStyle = exStyle;
  w->instance = instance;
  w->text = windowName ? windowName : "";
  w->extra.assign(cls->wndExtra, 0);
  w->thread = standin::CurrentThreadId();
  w->enabled = !(style & WS_DISABLED);
  // The menu argument has two meanings: for a child it carries the control id, for other windows
  // the menu bar. The parent argument likewise becomes the owner when the window is not a child.
  if (style & WS_CHILD) {
    w->parent = parent;
    w->id = static_cast<int>(reinterpret_cast<intptr_t>(menu));
  } else {
    w->owner = parent;
    w->menu = menu;
  }
  // A default x replaces y too, whatever y holds; in the same way a default width also sets the
  // height.
  if (x == CW_USEDEFAULT) x = y = 100;
  if (width == CW_USEDEFAULT) {
    width = 800;
    height = 600;
  }
  w->rect = RECT{x, y, x + width, y + height};
  Tables& t = TablesInstance();
  {
    // The record, its handle and its sibling entry are in place before the first message, so the
    // procedure can already use the handle in WM_NCCREATE. The lock ends before any message goes
    // out.
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    w->handle = reinterpret_cast<HWND>(t.nextHandle);
    t.nextHandle += 4;
    w->order = t.nextOrder++;
    t.windows[w->handle] = w;
    t.kids[ListOwner(*w)].push_back(w->handle);
  }
  HWND h = w->handle;
  CREATESTRUCTA cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  // Zero from WM_NCCREATE or -1 from WM_CREATE cancels the creation. The window is already listed
  // by then, so it goes through the ordinary DestroyWindow path, with its destroy messages.
  if (!SendMessageA(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyWindow(h);
    return nullptr;
  }
  if (SendMessageA(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  // A procedure may destroy its own window during WM_CREATE and still return success, so the
  // handle is tested again.
  if (!IsWindow(h)) return nullptr;
  RECT client;
  GetClientRect(h, &client);
  SendMessageA(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  SendMessageA(h, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
  if (style & WS_VISIBLE) {
    // The bit is cleared so that the style agrees with the still hidden window. ShowWindow then
    // sees a real change, sets the bit again, sends WM_SHOWWINDOW and requests painting.
    w->style &= ~WS_VISIBLE;
    ShowWindow(h, SW_SHOW);
  }
  return h;
}

// Ends owned windows first, then takes away the focus, hides the window and tears down its tree.
// An unknown handle gives FALSE.
BOOL DestroyWindow(HWND hwnd) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  {
    Tables& t = TablesInstance();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    // A handler that destroys the window again while it is going down gets TRUE, and the messages
    // are not sent a second time.
    if (w->destroying) return TRUE;
    w->destroying = true;
  }
  // Owned windows go first, then the window with its children.
  for (HWND other : AllWindows()) {
    // Looked up afresh, because destroying an earlier window in the snapshot may have taken this
    // one with it.
    auto o = Find(other);
    if (o && o->owner == hwnd && !(o->style & WS_CHILD)) DestroyWindow(other);
  }
  HWND focus = GetFocus();
  // The focus may sit on a descendant, so that case counts too. WM_KILLFOCUS is sent while the
  // focused window still exists, before the teardown begins.
  if (focus && (focus == hwnd || IsDescendant(hwnd, focus))) {
    SendMessageA(focus, WM_KILLFOCUS, 0, 0);
    Tables& t = TablesInstance();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    t.focus = nullptr;
  }
  if (w->visible) SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
  w->visible = false;
  SendDestroyTree(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

BOOL IsChild(HWND parent, HWND hwnd) { return parent && IsDescendant(parent, hwnd); }

// A child reports its parent and a popup its owner; an overlapped window reports null even when it
// has an owner.
HWND GetParent(HWND hwnd) {
  auto w = Find(hwnd);
  if (!w) return nullptr;
  if (w->style & WS_CHILD) return w->parent;
  return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND SetParent(HWND child, HWND newParent) {
  auto w = Find(child);
  if (!w) return nullptr;
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  HWND old = w->parent;
  // Taken out of the old list while style and parent still describe it; below, the window is
  // appended to the end of its new list. A null new parent turns it into a top-level window.
  Unlist(t, *w);
  w->parent = newParent;
  if (newParent) {
    w->style = (w->style & ~WS_POPUP) | WS_CHILD;
  } else {
    w->style &= ~WS_CHILD;
  }
  t.kids[ListOwner(*w)].push_back(child);
  return old;
}

// Works on the sibling list, where first means the earliest entry. Stepping past either end gives
// null, and so does an unknown relation.
HWND GetWindow(HWND hwnd, UINT relation) {
  auto w = Find(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) {
    std::vector<HWND> kids = Children(hwnd);
    return kids.empty() ? nullptr : kids.front();
  }
  if (relation == GW_OWNER) return (w->style & WS_CHILD) ? nullptr : w->owner;
  std::vector<HWND> siblings = Children((w->style & WS_CHILD) ? w->parent : nullptr);
  auto it = std::find(siblings.begin(), siblings.end(), hwnd);
  if (it == siblings.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return (it + 1) == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == siblings.begin() ? nullptr : *(it - 1);
    default: return nullptr;
  }
}

// The handle lies below 0x10010, where created handles start and count up by 4. The desktop has no
// record, so Find fails for it and the geometry functions test for it by name.
HWND GetDesktopWindow(void) {
  // The desktop is the parent of all top-level windows; its handle is fixed.
  return reinterpret_cast<HWND>(0x10000);
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  auto w = Find(hwnd);
  if (!w) return nullptr;
  if (flags == 1) return (w->style & WS_CHILD) ? w->parent : GetDesktopWindow();  // GA_PARENT
  // Climbs from child to parent until a window that is not a child. The root-owner case goes on
  // from there along the owner links.
  HWND root = hwnd;
  while (auto r = Find(root)) {
    if (!(r->style & WS_CHILD) || !r->parent) break;
    root = r->parent;
  }
  if (flags == 3) {  // GA_ROOTOWNER
    while (auto r = Find(root)) {
      if (!r->owner) break;
      root = r->owner;
    }
  }
  return root;
}

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
  std::vector<HWND> list = Children(parent);
  // With childAfter given, entries are skipped up to and including it; if it is not in the list,
  // the search ends with null.
  bool started = childAfter == nullptr;
  for (HWND h : list) {
    if (!started) {
      started = h == childAfter;
      continue;
    }
    auto w = Find(h);
    if (!w) continue;
    // A null class or window name matches anything. A class fits by folded name or by atom, while
    // the window text must be equal to the letter.
    if (className && ClassKeyName(className) != Fold(w->cls->name.c_str()) &&
        !(IS_INTRESOURCE(className) && w->cls->atom == reinterpret_cast<uintptr_t>(className)))
      continue;
    if (windowName && w->text != windowName) continue;
    return h;
  }
  return nullptr;
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
  return FindWindowExA(nullptr, nullptr, className, windowName);
}

namespace {
// Every descendant, depth first, as Windows enumerates them; false once fn asked to stop.
bool EnumDescendants(HWND parent, WNDENUMPROC fn, LPARAM lParam) {
  for (HWND h : Children(parent)) {
    if (!fn(h, lParam)) return false;
    if (!EnumDescendants(h, fn, lParam)) return false;
  }
  return true;
}
}  // namespace

// Returns TRUE even when the callback stopped the walk, while EnumWindows returns FALSE in that
// case.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC fn, LPARAM lParam) {
  if (!fn || !parent) return FALSE;
  EnumDescendants(parent, fn, lParam);
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC fn, LPARAM lParam) {
  if (!fn) return FALSE;
  for (HWND h : Children(nullptr))
    if (!fn(h, lParam)) return FALSE;
  return TRUE;
}

// Each window is reported as belonging to process 1; the returned thread is the one that created
// it, or 0 for an unknown handle.
DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  if (processId) *processId = 1;
  return WindowThread(hwnd);
}

// Searches direct children and not deeper levels. When two share an id, the earlier one in the
// list is returned.
HWND GetDlgItem(HWND dialog, int id) {
  for (HWND h : Children(dialog)) {
    auto w = Find(h);
    if (w && w->id == id) return h;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  auto w = Find(hwnd);
  return w ? w->id : 0;
}

// ---- Long values, texts and properties ----

LONG GetWindowLongA(HWND hwnd, int index) {
  auto w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG>(w->proc);
    case GWL_HINSTANCE: return reinterpret_cast<LONG>(w->instance);
    // Gives the parent for a child and the owner for other windows, the same split that
    // SetWindowLongA makes when it writes this index.
    case GWL_HWNDPARENT: return reinterpret_cast<LONG>((w->style & WS_CHILD) ? w->parent : w->owner);
    case GWL_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWL_USERDATA: return w->userData;
    default:
      if (index >= 0 && index + 4 <= static_cast<int>(w->extra.size())) {
        LONG v;
        memcpy(&v, w->extra.data() + index, 4);
        return v;
      }
      return 0;
  }
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
  auto w = Find(hwnd);
  if (!w) return 0;
  LONG old = GetWindowLongA(hwnd, index);
  switch (index) {
    case GWL_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWL_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWL_HWNDPARENT:
      // Goes through SetParent so that the window also moves to the new parent's sibling list. An
      // owner has no such list, so a plain assignment is enough.
      if (w->style & WS_CHILD) SetParent(hwnd, reinterpret_cast<HWND>(value));
      else w->owner = reinterpret_cast<HWND>(value);
      break;
    case GWL_ID: w->id = value; break;
    case GWL_STYLE: {
      // A window that becomes or stops being a child moves between sibling lists.
      Tables& t = TablesInstance();
      std::lock_guard<std::recursive_mutex> lock(t.mutex);
      // The exclusive or leaves the bits that differ, so this is true when the child bit flips in
      // either direction. Unlisting comes before the new style is stored and listing after it,
      // since ListOwner depends on that bit.
      bool moves = ((w->style ^ static_cast<DWORD>(value)) & WS_CHILD) != 0;
      if (moves) Unlist(t, *w);
      w->style = static_cast<DWORD>(value);
      if (moves) t.kids[ListOwner(*w)].push_back(hwnd);
      break;
    }
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWL_USERDATA: w->userData = value; break;
    default:
      if (index >= 0 && index + 4 <= static_cast<int>(w->extra.size())) memcpy(w->extra.data() + index, &value, 4);
      else return 0;
  }
  return old;
}

// The text is passed to the window procedure, which decides what to do with it; the record is not
// written here. A null text is sent as an empty string.
BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

int GetWindowTextA(HWND hwnd, LPSTR text, int size) {
  if (!text || size <= 0) return 0;
  // Cleared first, so the caller has a valid empty string even if the window does not exist.
  text[0] = 0;
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, size, reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthA(HWND hwnd) {
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

namespace {
std::string PropKey(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
  return Fold(name);
}
}  // namespace

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE value) {
  auto w = Find(hwnd);
  if (!w || !name) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(TablesInstance().mutex);
  // An existing property of the same folded name is replaced. The table holds the bare handle, and
  // RemovePropA gives it back without freeing it.
  w->props[PropKey(name)] = value;
  return TRUE;
}

HANDLE GetPropA(HWND hwnd, LPCSTR name) {
  auto w = Find(hwnd);
  if (!w || !name) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(TablesInstance().mutex);
  auto it = w->props.find(PropKey(name));
  return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemovePropA(HWND hwnd, LPCSTR name) {
  auto w = Find(hwnd);
  if (!w || !name) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(TablesInstance().mutex);
  auto it = w->props.find(PropKey(name));
  if (it == w->props.end()) return nullptr;
  HANDLE v = it->second;
  w->props.erase(it);
  return v;
}

// ---- Visibility, enabling, activation and focus ----

BOOL ShowWindow(HWND hwnd, int command) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  BOOL wasVisible = w->visible;
  bool show = command != SW_HIDE;
  // Both flags are set anew on each call, so an ordinary SW_SHOW also ends a minimized or
  // maximized state.
  w->minimized = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
  w->maximized = command == SW_MAXIMIZE;
  // Showing a visible window or hiding a hidden one sends no WM_SHOWWINDOW. On a real change the
  // message goes first, so its handler still sees the old visibility.
  if (show != static_cast<bool>(wasVisible)) {
    SendMessageA(hwnd, WM_SHOWWINDOW, show, 0);
    w->visible = show;
    if (show) {
      w->style |= WS_VISIBLE;
      InvalidateRect(hwnd, nullptr, TRUE);
    } else {
      w->style &= ~WS_VISIBLE;
    }
  }
  // Top-level windows become active when shown, except for the commands that ask for no
  // activation.
  if (show && !(w->style & WS_CHILD) && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
      command != SW_SHOWMINNOACTIVE)
    SetActiveWindow(hwnd);
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
  // Visible only when the window and all its parents are.
  for (auto w = Find(hwnd); w; w = Find(w->parent)) {
    if (!w->visible) return FALSE;
    // The climb ends with success at the first window that is not a child. An unknown handle or a
    // missing parent leaves the loop and gives FALSE.
    if (!(w->style & WS_CHILD)) return TRUE;
  }
  return FALSE;
}

BOOL IsIconic(HWND hwnd) {
  auto w = Find(hwnd);
  return w && w->minimized;
}

BOOL IsZoomed(HWND hwnd) {
  auto w = Find(hwnd);
  return w && w->maximized;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = !w->enabled;
  // WM_ENABLE goes out on a real change, after the flag and the style bit agree. The return value
  // tells whether the window was disabled before.
  if (static_cast<bool>(enable) != w->enabled) {
    w->enabled = enable != FALSE;
    if (enable) w->style &= ~WS_DISABLED;
    else w->style |= WS_DISABLED;
    SendMessageA(hwnd, WM_ENABLE, enable != FALSE, 0);
  }
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  auto w = Find(hwnd);
  return w && w->enabled;
}

HWND SetFocus(HWND hwnd) {
  Tables& t = TablesInstance();
  HWND old;
  {
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    old = t.focus;
  }
  // A dead handle leaves the focus where it was, while null is accepted and clears it.
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  if (old == hwnd) return old;
  // Sent without the lock and before the switch, so GetFocus still names the old window inside
  // this handler. WM_SETFOCUS follows after the switch, when it names the new one.
  if (old && IsWindow(old)) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  {
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    t.focus = hwnd;
  }
  if (hwnd) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus(void) {
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  return t.focus;
}

HWND SetActiveWindow(HWND hwnd) {
  Tables& t = TablesInstance();
  HWND old;
  {
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    old = t.active;
    if (old == hwnd) return old;
    // Unlike the focus, the active window changes before both messages. A handler that activates
    // the same window again therefore returns at once, which ends the recursion.
    t.active = hwnd;
  }
  if (old && IsWindow(old)) SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
  if (hwnd) SendMessageA(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
  return old;
}

HWND GetActiveWindow(void) {
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  return t.active;
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  // Flag 2 asks for the root, so naming a child activates the top-level window that holds it.
  SetActiveWindow(GetAncestor(hwnd, 2));
  return TRUE;
}

HWND GetForegroundWindow(void) { return GetActiveWindow(); }

BOOL BringWindowToTop(HWND hwnd) { return IsWindow(hwnd); }

HWND SetCapture(HWND hwnd) {
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  HWND old = t.capture;
  t.capture = hwnd;
  return old;
}

HWND GetCapture(void) {
  Tables& t = TablesInstance();
  std::lock_guard<std::recursive_mutex> lock(t.mutex);
  return t.capture;
}

BOOL ReleaseCapture(void) {
  HWND old = SetCapture(nullptr);
  // Sent after the capture is cleared and the lock released, so a handler that asks for the
  // capture gets null and may set a new one.
  if (old && IsWindow(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

// ---- Geometry ----

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
  // Values that are to stay are filled in from the record, so the steps below can use pos without
  // looking at these flags again.
  if (flags & SWP_NOMOVE) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    pos.cx = w->rect.right - w->rect.left;
    pos.cy = w->rect.bottom - w->rect.top;
  }
  // The handler gets a pointer to pos and may change it: position and size are read back from
  // there, so a window can limit its own size at this point.
  SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  if (!(flags & SWP_NOZORDER)) {
    if (insertAfter == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
    if (insertAfter == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
    // The topmost toggle is recorded: a window brought to the front leaves no other trace.
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
      standin::RecordCall(std::string("SetWindowPos ") + (insertAfter == HWND_TOPMOST ? "HWND_TOPMOST" : "HWND_NOTOPMOST") +
                          " " + std::to_string(reinterpret_cast<uintptr_t>(hwnd)));
  }
  RECT before = w->rect;
  w->rect = RECT{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  // Compares the old and the resulting rectangle rather than trusting the flags. A 200 by 100
  // window going from x 100 to x 150 has moved but is not sized, so SWP_NOSIZE is added for the
  // next message and no repaint follows.
  bool moved = before.left != w->rect.left || before.top != w->rect.top;
  bool sized = (before.right - before.left) != pos.cx || (before.bottom - before.top) != pos.cy;
  if (!moved) pos.flags |= SWP_NOMOVE;
  if (!sized) pos.flags |= SWP_NOSIZE;
  SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (sized && !(flags & SWP_NOREDRAW)) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  auto w = Find(hwnd);
  if (!rect) return FALSE;
  if (!w) {
    // The desktop has no record, so its rectangle comes from the screen constants.
    if (hwnd == GetDesktopWindow()) {
      *rect = RECT{0, 0, kScreenWidth, kScreenHeight};
      return TRUE;
    }
    return FALSE;
  }
  *rect = ScreenRect(*w);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  auto w = Find(hwnd);
  if (!rect) return FALSE;
  if (!w) {
    if (hwnd == GetDesktopWindow()) {
      *rect = RECT{0, 0, kScreenWidth, kScreenHeight};
      return TRUE;
    }
    return FALSE;
  }
  RECT in = FrameInsets(w->style, w->exStyle, w->menu != nullptr);
  // Insets can exceed a tiny window, so the result is held at zero below: a width of 5 with 4 on
  // each side gives -3 and is reported as 0.
  int cw = (w->rect.right - w->rect.left) - in.left - in.right;
  int ch = (w->rect.bottom - w->rect.top) - in.top - in.bottom;
  *rect = RECT{0, 0, std::max(0, cw), std::max(0, ch)};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  auto w = Find(hwnd);
  if (!point) return FALSE;
  // Desktop client coordinates are screen coordinates, so the point stays as it is and the call
  // succeeds; other unknown handles fail.
  if (!w) return hwnd == GetDesktopWindow();
  POINT o = ClientOrigin(*w);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  auto w = Find(hwnd);
  if (!point) return FALSE;
  if (!w) return hwnd == GetDesktopWindow();
  POINT o = ClientOrigin(*w);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT a{0, 0}, b{0, 0};
  if (from) ClientToScreen(from, &a);
  if (to) ClientToScreen(to, &b);
  // A null handle stands for the screen and keeps the origin (0,0). From a window whose client
  // origin is (104,123) to the screen, the offset is (104,123) and point (10,10) becomes
  // (114,133).
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return MAKELONG(dx, dy);
}

// The reverse of GetClientRect: it grows a wanted client area to the window around it. For
// (0,0,200,100) with WS_CAPTION and no menu, the result is (-3,-22,203,103).
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (!rect) return FALSE;
  RECT in = FrameInsets(style, exStyle, menu != FALSE);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  auto w = Find(hwnd);
  if (!w || !placement) return FALSE;
  placement->flags = 0;
  // Hidden is tested first, then minimized, then maximized, so a hidden window reports SW_HIDE
  // whatever its other flags say.
  placement->showCmd = !w->visible ? SW_HIDE : w->minimized ? SW_SHOWMINIMIZED : w->maximized ? SW_SHOWMAXIMIZED
                                                                                                : SW_SHOWNORMAL;
  placement->ptMinPosition = POINT{-1, -1};
  placement->ptMaxPosition = POINT{-1, -1};
  placement->rcNormalPosition = w->rect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  if (!placement || !IsWindow(hwnd)) return FALSE;
  const RECT& r = placement->rcNormalPosition;
  // Moved before it is shown, so a hidden window appears at its final place.
  MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  ShowWindow(hwnd, static_cast<int>(placement->showCmd));
  return TRUE;
}

// The point and the child rectangles are both in the parent's client coordinates, so they compare
// directly. Later siblings are tried first; a point on no child gives the parent, and one outside
// the client area gives null.
HWND ChildWindowFromPoint(HWND parent, POINT point) {
  RECT client;
  if (!GetClientRect(parent, &client) || !PtInRect(&client, point)) return nullptr;
  std::vector<HWND> kids = Children(parent);
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto w = Find(*it);
    if (w && PtInRect(&w->rect, point)) return *it;
  }
  return parent;
}

HWND WindowFromPoint(POINT point) {
  std::vector<HWND> tops = Children(nullptr);
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    auto w = Find(*it);
    if (!w || !w->visible || !PtInRect(&w->rect, point)) continue;
    HWND at = *it;
    for (;;) {
      POINT local = point;
      // Each level starts again from the screen point and converts it for the window reached so
      // far, so offsets do not add up.
      ScreenToClient(at, &local);
      HWND child = ChildWindowFromPoint(at, local);
      // The descent ends on a frame, on bare client area or at a hidden child, and the window
      // reached so far is the answer.
      if (!child || child == at || !IsWindowVisible(child)) break;
      at = child;
    }
    return at;
  }
  return nullptr;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED: return kScreenWidth;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
    case SM_CYMAXIMIZED: return kScreenHeight;
    // The client height of a maximized window: the screen less the taskbar and one caption.
    case SM_CYFULLSCREEN: return kScreenHeight - kTaskbarHeight - kCaption;
    case SM_CXMAXTRACK: return kScreenWidth + 12;
    case SM_CYMAXTRACK: return kScreenHeight + 12;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN: return 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return kCaption;
    case SM_CYSMCAPTION: return 15;
    case SM_CYMENU: return kMenuBar;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return kFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CMONITORS: return 1;
    default: return 0;
  }
}

namespace {
HMONITOR TheMonitor() { return reinterpret_cast<HMONITOR>(0x1001); }
RECT ScreenArea() { return RECT{0, 0, kScreenWidth, kScreenHeight}; }
}  // namespace

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
  RECT s = ScreenArea();
  // One monitor exists, so the other flags give it even for a point off the screen.
  if (!PtInRect(&s, point) && flags == MONITOR_DEFAULTTONULL) return nullptr;
  return TheMonitor();
}

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags) {
  RECT s = ScreenArea(), i;
  // A null rectangle counts as on the monitor, and one that merely touches the screen's edge does
  // not, since the intersection is then empty.
  if (rect && !IntersectRect(&i, &s, rect) && flags == MONITOR_DEFAULTTONULL) return nullptr;
  return TheMonitor();
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
  RECT r;
  if (!GetWindowRect(hwnd, &r)) return flags == MONITOR_DEFAULTTONULL ? nullptr : TheMonitor();
  return MonitorFromRect(&r, flags);
}

BOOL GetMonitorInfoA(HMONITOR monitor, LPMONITORINFO info) {
  // The caller must set cbSize beforehand; a smaller structure is refused before anything is
  // written to it.
  if (monitor != TheMonitor() || !info || info->cbSize < sizeof(MONITORINFO)) return FALSE;
  info->rcMonitor = ScreenArea();
  info->rcWork = RECT{0, 0, kScreenWidth, kScreenHeight - kTaskbarHeight};
  info->dwFlags = MONITORINFOF_PRIMARY;
  return TRUE;
}

// ---- Rectangles ----

BOOL SetRect(LPRECT r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(LPRECT r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT to, const RECT* from) {
  if (!to || !from) return FALSE;
  *to = *from;
  return TRUE;
}

BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

// Left and top belong to the rectangle, right and bottom do not: (0,0,10,10) holds (9,9) but not
// (10,10), so a point on a shared edge falls in one of two neighbours.
BOOL PtInRect(const RECT* r, POINT p) {
  return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

BOOL OffsetRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

// Each side moves, so the width grows by twice dx; negative values shrink the rectangle.
BOOL InflateRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left -= dx;
  r->right += dx;
  r->top -= dy;
  r->bottom += dy;
  return TRUE;
}

BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b) {
  if (!out || !a || !b) return FALSE;
  // Built in a local first, so out may be the same rectangle as a or b. Areas that only touch,
  // such as 0 to 10 and 10 to 20, give left 10 and right 10, which is empty and sets out to zeros.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    SetRectEmpty(out);
    return FALSE;
  }
  *out = r;
  return TRUE;
}

BOOL UnionRect(LPRECT out, const RECT* a, const RECT* b) {
  if (!out || !a || !b) return FALSE;
  // An empty rectangle adds nothing, so its coordinates must not stretch the result.
  // InvalidateRect passes the same rectangle as out and a, which works because the new value is
  // complete before it is assigned.
  if (IsRectEmpty(a)) {
    *out = *b;
  } else if (IsRectEmpty(b)) {
    *out = *a;
  } else {
    *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return !IsRectEmpty(out);
}

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// ---- Painting requests ----

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  auto w = Find(hwnd);
  // A null handle succeeds without marking anything, while a destroyed one fails.
  if (!w) return hwnd == nullptr;
  RECT client;
  GetClientRect(hwnd, &client);
  RECT r = rect ? *rect : client;
  std::lock_guard<std::recursive_mutex> lock(TablesInstance().mutex);
  if (w->hasUpdate) {
    // The update is a single rectangle that covers both requests: (0,0,10,10) with (20,20,30,30)
    // becomes (0,0,30,30), including the space between.
    UnionRect(&w->update, &w->update, &r);
  } else {
    w->update = r;
    MarkUpdate(*w, true);
  }
  // Once asked for, erasing stays requested until the update is cleared, even if a later call
  // passes FALSE.
  w->updateErase = w->updateErase || erase;
  WakeThread(w->thread);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(TablesInstance().mutex);
  RECT client;
  GetClientRect(hwnd, &client);
  // The update region is one rectangle here; validating a part that covers it empties it.
  if (!rect || (rect->left <= w->update.left && rect->top <= w->update.top && rect->right >= w->update.right &&
                rect->bottom >= w->update.bottom)) {
    MarkUpdate(*w, false);
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  RECT r{};
  bool had = PeekUpdate(hwnd, &r, nullptr);
  if (rect) *rect = had ? r : RECT{0, 0, 0, 0};
  (void)erase;
  return had;
}

BOOL UpdateWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  // Sent straight to the procedure instead of waiting for the message loop, and skipped when
  // nothing is pending.
  if (PeekUpdate(hwnd, nullptr, nullptr)) SendMessageA(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
  if (!IsWindow(hwnd)) return FALSE;
  // The steps run in a fixed order: invalidate, validate, children, then paint. Children receive a
  // null rectangle because rect is in this window's coordinates, and with RDW_UPDATENOW they paint
  // before their parent.
  if (flags & RDW_INVALIDATE) InvalidateRect(hwnd, rect, (flags & RDW_ERASE) != 0);
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
  if (flags & RDW_ALLCHILDREN)
    for (HWND child : Children(hwnd)) RedrawWindow(child, nullptr, nullptr, flags);
  if (flags & RDW_UPDATENOW) UpdateWindow(hwnd);
  return TRUE;
}

// ---- Keyboard and mouse state ----

SHORT GetKeyState(int key) {
  std::lock_guard<std::mutex> lock(Input().mutex);
  // A pressed key sets the high bit, so the result is negative. Codes outside 0 to 255 count as
  // not pressed.
  return (key >= 0 && key < 256 && Input().keys[key]) ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int key) { return GetKeyState(key); }

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  std::lock_guard<std::mutex> lock(Input().mutex);
  *point = Input().cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  SetCursorPoint(POINT{x, y});
  return TRUE;
}

// The confinement is kept and read back; the headless cursor is never moved by it.
BOOL ClipCursor(const RECT* rect) {
  std::lock_guard<std::mutex> lock(Input().mutex);
  // A null rectangle ends the confinement, after which GetClipCursor reports the whole screen.
  Input().clipped = rect != nullptr;
  Input().clip = rect ? *rect : RECT{0, 0, 0, 0};
  return TRUE;
}

BOOL GetClipCursor(LPRECT rect) {
  if (!rect) return FALSE;
  std::lock_guard<std::mutex> lock(Input().mutex);
  *rect = Input().clipped ? Input().clip : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return TRUE;
}

UINT GetDoubleClickTime(void) { return 500; }
