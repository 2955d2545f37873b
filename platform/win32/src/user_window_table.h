// The window and class tables shared by the window, message and painting sources.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace standin::user {

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int clsExtra = 0;
  int wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  std::vector<uint8_t> extra;
  ATOM atom = 0;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // WS_CHILD windows
  HWND owner = nullptr;   // owned popups and top-level windows
  HINSTANCE instance = nullptr;
  HMENU menu = nullptr;   // the menu bar of a top-level window
  int id = 0;             // a child's control id
  std::string text;
  RECT rect{};            // window rectangle: screen coordinates for top-level windows,
                          // parent-client coordinates for children
  LONG_PTR userData = 0;
  std::vector<uint8_t> extra;
  std::map<std::string, HANDLE> props;
  DWORD thread = 0;
  bool visible = false;
  bool enabled = true;
  bool destroying = false;
  bool minimized = false;
  bool maximized = false;
  bool hasUpdate = false;
  bool updateErase = false;
  RECT update{};
  uint64_t order = 0;
};

// Tables live behind one mutex; window procedures are always called with it released.
struct Tables {
  std::recursive_mutex mutex;
  std::map<std::string, std::shared_ptr<WindowClass>> classes;  // folded name + instance key
  std::map<HWND, std::shared_ptr<Window>> windows;
  // Children of each window (NULL: the top-level windows), in creation order, kept as windows
  // are created, re-parented and destroyed, so that walks over siblings cost their count only.
  std::map<HWND, std::vector<HWND>> kids;
  // Windows whose update region is not empty: what the message loops look at for WM_PAINT.
  std::set<HWND> needPaint;
  uint64_t nextOrder = 1;
  uintptr_t nextHandle = 0x10010;
  ATOM nextAtom = 0xC000;
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
};

Tables& TablesInstance();
std::shared_ptr<Window> Find(HWND hwnd);
// Non-client frame widths of a style: left/top/right/bottom insets of the client area.
RECT FrameInsets(DWORD style, DWORD exStyle, bool hasMenu);
// Screen position of a window's client origin.
POINT ClientOrigin(const Window& w);
std::string Fold(const char* text);
// Sets or clears a window's update state (with the tables' lock held by the caller).
void MarkUpdate(Window& w, bool pending);

}  // namespace standin::user
