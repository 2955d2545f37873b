// What the controls, the dialog manager, the UI-script player and the common dialogs share:
// control state behind a window, notifications to the parent, text comparison in Windows-1250,
// device contexts for owner drawing, and the "as a person would" operations the player uses.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

namespace standin::ctl {

// ---- State behind a control window: a pointer in the first 4 extra bytes ----
constexpr int kStateExtra = 4;

// The states are owned here, by window, until the window is destroyed: like a window's own memory
// they belong to the window manager, which keeps them while the process runs.
void KeepControlState(HWND hwnd, std::shared_ptr<void> state);
void DropControlState(HWND hwnd);

template <class T>
T* StateOf(HWND hwnd) {
  return reinterpret_cast<T*>(GetWindowLongA(hwnd, 0));
}
template <class T>
T* AttachState(HWND hwnd) {
  auto s = std::make_shared<T>();
  SetWindowLongA(hwnd, 0, reinterpret_cast<LONG>(s.get()));
  KeepControlState(hwnd, s);
  return s.get();
}
template <class T>
void DetachState(HWND hwnd) {
  SetWindowLongA(hwnd, 0, 0);
  DropControlState(hwnd);
}

// Registers a system control class (global, for every instance); extra bytes hold the state.
void RegisterControlClass(const char* name, WNDPROC proc, UINT style = CS_DBLCLKS | CS_GLOBALCLASS,
                          int extraBytes = kStateExtra);
// Registers every control class and the dialog class once; safe to call often.
void EnsureClasses();

// ---- Notifications ----
// WM_COMMAND with the control's id and the code, sent to the parent.
LRESULT NotifyCommand(HWND control, int code);
// WM_NOTIFY to the parent: fills hwndFrom, idFrom and code of the header first.
LRESULT NotifyParent(HWND control, NMHDR* header, UINT code);
// WM_DRAWITEM to the parent for one item; the device context is the control's (or null when
// the painting side offers none).
void SendDrawItem(HWND control, UINT ctlType, UINT itemId, UINT action, UINT state, const RECT& rc, ULONG_PTR data);

// ---- Text ----
// Upper-case form of a Windows-1250 text (what case-insensitive matches compare).
std::string FoldCase(const std::string& text);
// True when text begins with prefix, in any letter case (Windows-1250).
bool StartsWithNoCase(const std::string& text, const std::string& prefix);
bool EqualsNoCase(const std::string& a, const std::string& b);
// Order of sorted lists: letters compare by their base letter first (accents and case only
// break ties), as the Windows locale order does for Hungarian texts.
int CollateCompare(const std::string& a, const std::string& b);
// Copies text into a caller buffer of size bytes (with its zero); returns the bytes copied.
int CopyOut(const std::string& text, char* out, int size);
std::string WindowText(HWND hwnd);
std::string ClassOf(HWND hwnd);

// ---- Painting ----
// A device context for the control when the painting side offers one, else null.
HDC AcquireDC(HWND hwnd);
void ReleaseAcquiredDC(HWND hwnd, HDC dc);
// Takes the control's update region (as BeginPaint would) and runs paint with a device
// context and the client rectangle; without an update region paint is not called.
template <class Fn>
void PaintControl(HWND hwnd, Fn paint);
bool TakeUpdateRegion(HWND hwnd);
void Beep();

// Pixels of the dialog font: one text line and the average character width.
constexpr int kLineHeight = 13;
constexpr int kCharWidth = 6;

template <class Fn>
void PaintControl(HWND hwnd, Fn paint) {
  if (!TakeUpdateRegion(hwnd)) return;
  RECT rc;
  GetClientRect(hwnd, &rc);
  HDC dc = AcquireDC(hwnd);
  paint(dc, rc);
  ReleaseAcquiredDC(hwnd, dc);
}

// ---- The kinds of controls, told by the class's window procedure (superclasses too) ----
enum class Kind { Other, Button, Edit, Static, ComboBox, ListBox, ScrollBar, ListView, Header, TreeView,
                  TrackBar, Progress, UpDown, Tab, ToolTip, Animate, Toolbar, Dialog };
Kind KindOf(HWND hwnd);

LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ScrollBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK HeaderProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK TreeViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK TrackBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ProgressProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK UpDownProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK TabProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ToolTipProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK AnimateProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ToolbarProc(HWND, UINT, WPARAM, LPARAM);

// ---- What a person does to a control (the UI-script player) ----
// Each returns false when a person could not do it (the control refuses), with why.
// Replaces an edit's whole text as typed: the edit's rules apply (read-only, ES_NUMBER, the
// limit) and one EN_UPDATE/EN_CHANGE follows.
bool EditTypeText(HWND edit, const std::string& text, std::string* why);
// Picks a row as a click would, with the notifications of the control.
bool ComboPick(HWND combo, int index, std::string* why);
bool ListBoxPick(HWND listBox, int index, std::string* why);
bool ListViewPick(HWND listView, int index, std::string* why);
bool TreeViewPick(HWND treeView, int index, std::string* why);
bool TabPick(HWND tab, int index, std::string* why);
// Row of a text: exact (any case) first, then the first row the text begins; -1 when none.
int ComboFind(HWND combo, const std::string& text);
int ListBoxFind(HWND listBox, const std::string& text);
int ListViewFind(HWND listView, const std::string& text);
int TreeViewFind(HWND treeView, const std::string& text);
int TabFind(HWND tab, const std::string& text);
// Sets the text of a combo box's edit part as typed (CBN_EDITUPDATE, CBN_EDITCHANGE).
bool ComboTypeText(HWND combo, const std::string& text, std::string* why);

// Image lists: the count of images (for the controls that show them).
int ImageCount(HIMAGELIST list);

}  // namespace standin::ctl
