// Windows, window classes, messages, timers, focus, geometry and message boxes of the Windows
// stand-in. Menus (win32/user_menus.h) and dialogs, controls and resources
// (win32/user_dialogs.h) are declared in their own headers, included at the end.
#pragma once

#include "win32/base_types.h"

// ---- Window messages ----
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_GETMINMAXINFO 0x0024
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY 0x004E
#define WM_HELP 0x0053
#define WM_CONTEXTMENU 0x007B
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
// The first and last names of a range share values with real messages: WM_KEYFIRST is WM_KEYDOWN
// and WM_KEYLAST is WM_UNICHAR. Used as the filter bounds of GetMessageA or PeekMessageA they take
// 0x0100 to 0x0109, so WM_INITDIALOG (0x0110) stays out. A switch with a case for both names of
// one value does not compile.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_UNICHAR 0x0109
#define WM_KEYLAST 0x0109
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121
#define WM_UNINITMENUPOPUP 0x0125
// The seven WM_CTLCOLOR values are consecutive, so a range test from WM_CTLCOLORMSGBOX to
// WM_CTLCOLORSTATIC covers them all; keep them so.
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
// This range holds the client-area mouse messages, wheel included. The WM_NC mouse messages (from
// 0x00A0) and WM_MOUSELEAVE (0x02A3) lie outside it, so a filter on the range does not deliver
// them.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSELAST 0x020A
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_SIZING 0x0214
#define WM_CAPTURECHANGED 0x0215
#define WM_MOVING 0x0216
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
#define WM_MOUSEHOVER 0x02A1
#define WM_MOUSELEAVE 0x02A3
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_DESTROYCLIPBOARD 0x0307
// By Windows' convention 0x0400 to 0x7FFF belongs to the window class that defines the message, so
// one number can mean different things to two classes. An application's own messages start at
// WM_APP, and RegisterWindowMessageA hands out values from 0xC000.
#define WM_USER 0x0400
#define WM_APP 0x8000

// WM_SYSCOMMAND values
#define SC_SIZE 0xF000
// Windows uses the low four bits of wParam itself, so mask before comparing: 0xF012 & 0xFFF0 gives
// 0xF010, SC_MOVE.
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_KEYMENU 0xF100
#define SC_RESTORE 0xF120

// WM_SIZE wParam
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// WM_ACTIVATE wParam
#define WA_INACTIVE 0
// The state is the low word of wParam; the high word tells whether the window is minimised. A
// wParam of 0x00010001 is still WA_ACTIVE, which a comparison of the whole value would miss.
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// WM_MOUSEACTIVATE results
#define MA_ACTIVATE 1
// The two results ending in EAT also discard the click, so the window never sees the button
// message that activated it.
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

// Mouse key state flags (wParam of mouse messages)
#define MK_LBUTTON 0x0001
// These are bits and may be combined. WM_MOUSEWHEEL carries them in the low word and the signed
// wheel distance in the high word: 0x00780008 is a turn of 120 with Ctrl held.
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// WM_NCHITTEST results
#define HTERROR (-2)
// Hit-test results are signed, so keep them in a signed type: stored as an unsigned 16-bit value,
// -1 becomes 65535 and no longer equals HTTRANSPARENT.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2

// ---- Window styles ----
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// WS_CAPTION is two bits, WS_BORDER | WS_DLGFRAME. A window with just a border gives a nonzero
// style & WS_CAPTION, so test for a title bar with (style & WS_CAPTION) == WS_CAPTION.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
// WS_GROUP and WS_TABSTOP use the same bits as WS_MINIMIZEBOX and WS_MAXIMIZEBOX below. Which
// meaning holds depends on the window: controls read them as keyboard navigation, windows with a
// title bar as buttons.
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_SIZEBOX WS_THICKFRAME
// The parts add up to 0x00CF0000. WS_OVERLAPPED is zero, so it adds nothing and cannot be tested
// for with &.
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_MDICHILD 0x00000040L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_LAYERED 0x00080000L
#define WS_EX_NOACTIVATE 0x08000000L

// Class styles
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
// Without this class style a double click arrives as two ordinary button-down messages, and
// WM_LBUTTONDBLCLK is not sent.
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

// The cast makes this the lowest int, so no sensible negative coordinate is mistaken for "let the
// system choose".
#define CW_USEDEFAULT ((int)0x80000000)
#define HWND_DESKTOP ((HWND)0)
// The special handles below are markers, not windows, and their meaning depends on the parameter.
// HWND_MESSAGE is a parent for CreateWindowExA; HWND_TOP, HWND_BOTTOM, HWND_TOPMOST and
// HWND_NOTOPMOST are insertAfter values for SetWindowPos. HWND_TOP and HWND_DESKTOP are both null.
#define HWND_MESSAGE ((HWND)-3)
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
#define HWND_BROADCAST ((HWND)0xffff)

// ShowWindow commands
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// SetWindowPos flags
#define SWP_NOSIZE 0x0001
// The NO flags switch off a part of the call, so flags of 0 change size, position and stacking
// order together. To make a changed frame style take effect and nothing else, pass SWP_NOMOVE |
// SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED, which is 0x0027.
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOOWNERZORDER 0x0200

// GetWindow relations
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// GetAncestor relations
#define GA_PARENT 1
// GA_ROOT climbs the chain of parents and stops at the top-level window; GA_ROOTOWNER goes on
// through owners, so from a control in an owned dialog it can reach the main window.
#define GA_ROOT 2
#define GA_ROOTOWNER 3

// Get/SetWindowLong indexes
#define GWL_WNDPROC (-4)
// Negative indexes name the fields every window has. Indexes from 0 up are byte offsets into the
// cbWndExtra bytes of the window's class, so the two kinds never collide.
#define GWL_HINSTANCE (-6)
#define GWL_HWNDPARENT (-8)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWL_ID (-12)
// The GWLP names equal the GWL ones because the LongPtr functions are aliases of the LONG versions
// here. A pointer stored through them has to fit in a LONG.
#define GWLP_WNDPROC GWL_WNDPROC
#define GWLP_HINSTANCE GWL_HINSTANCE
#define GWLP_HWNDPARENT GWL_HWNDPARENT
#define GWLP_USERDATA GWL_USERDATA
#define GWLP_ID GWL_ID
// Byte offsets into a dialog's extra bytes, one four-byte slot each: 0, 4 and 8. A class with its
// own dialog procedure storage must ask for at least DLGWINDOWEXTRA bytes in cbWndExtra and put
// its own data from offset 30 on.
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8
#define DWLP_MSGRESULT DWL_MSGRESULT
#define DWLP_DLGPROC DWL_DLGPROC
#define DWLP_USER DWL_USER
#define DLGWINDOWEXTRA 30
#define GCL_HBRBACKGROUND (-10)
#define GCL_HCURSOR (-12)
#define GCL_HICON (-14)
#define GCL_STYLE (-26)
#define GCL_WNDPROC (-24)
#define GCLP_HBRBACKGROUND GCL_HBRBACKGROUND
#define GCLP_HCURSOR GCL_HCURSOR

// PeekMessage options
#define PM_NOREMOVE 0x0000
// WM_PAINT is the exception: removing it from the queue does not clear it, since it comes back
// until the update region is validated. A PeekMessageA loop that never paints would therefore not
// end.
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// RedrawWindow flags
#define RDW_INVALIDATE 0x0001
// Most of these flags come in opposing pairs, such as RDW_ERASE and RDW_NOERASE. RDW_UPDATENOW
// makes the repaint happen before RedrawWindow returns instead of at the next WM_PAINT.
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

// ---- Message boxes ----
#define MB_OK 0x00000000L
// The button set is a number in the low four bits, not a set of flags: MB_RETRYCANCEL (5) contains
// the bit of MB_YESNO (4). Compare type & MB_TYPEMASK. The icon and the default button have digits
// of their own, so MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x0124.
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
// 0x30 is also MB_ICONHAND | MB_ICONQUESTION, so read the icon through MB_ICONMASK and not bit by
// bit.
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x000000F0L
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_DEFMASK 0x00000F00L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TOPMOST 0x00040000L

// MessageBoxA returns one of these for the button chosen and 0 on failure, so a test for "not
// IDNO" would take a failure for a yes. Dialogs use IDOK and IDCANCEL as the command ids of Enter
// and Escape.
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9

// ---- System metrics ----
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
// Despite the name, this is the client area of a maximised window on the primary monitor, smaller
// than SM_CXSCREEN by SM_CYSCREEN.
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CYSMCAPTION 51
#define SM_CXMAXTRACK 59
#define SM_CYMAXTRACK 60
#define SM_CXMAXIMIZED 61
#define SM_CYMAXIMIZED 62
// The left and top of the virtual screen can be negative: with a monitor 1280 wide to the left of
// the primary one, left is -1280. The right edge is left plus SM_CXVIRTUALSCREEN, not the width
// alone.
#define SM_XVIRTUALSCREEN 76
#define SM_YVIRTUALSCREEN 77
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80

// ---- Virtual keys ----
#define VK_LBUTTON 0x01
// Letters and digits have no names here, because their key codes are the character codes of 'A' to
// 'Z' and '0' to '9'.
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
// The other digits follow in order, so numeric pad 7 is VK_NUMPAD0 + 7, or 0x67.
#define VK_NUMPAD0 0x60
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
// Key messages carry the plain VK_SHIFT or VK_CONTROL; the left and right codes serve to ask
// GetKeyState or GetAsyncKeyState which of the two keys is down.
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3

#pragma pack(push, 4)
// Four-byte packing keeps the record layouts of 32-bit Windows, as the size checks in
// win32/kernel.h do for theirs. Field order and types are part of the interface, so do not reorder
// or widen them.
typedef struct tagWNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  // Either a brush or a system colour index plus one cast to HBRUSH; the one is added so that
  // colour 0 differs from null, which means no background brush.
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA, WNDCLASS, *LPWNDCLASS;

typedef struct tagWNDCLASSEXA {
  // Must hold sizeof(WNDCLASSEXA) before the call: twelve four-byte fields make 48. This field and
  // hIconSm are what the record adds to WNDCLASSA, and cbSize shifts all the others, so the two
  // cannot be cast to each other.
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
  HICON hIconSm;
} WNDCLASSEXA, *PWNDCLASSEXA, *LPWNDCLASSEXA, WNDCLASSEX, *LPWNDCLASSEX;

// What lParam points to in WM_NCCREATE and WM_CREATE. The fields repeat the arguments of
// CreateWindowExA in reverse order, hence cy before cx and y before x.
typedef struct tagCREATESTRUCTA {
  // The param argument of CreateWindowExA, the usual way to hand an object to a window procedure,
  // which then keeps it under GWL_USERDATA.
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA, CREATESTRUCT, *LPCREATESTRUCT;

// A window procedure may change these fields during WM_WINDOWPOSCHANGING to alter the move. Look
// at flags first: with SWP_NOMOVE set, x and y mean nothing, and with SWP_NOSIZE neither do cx and
// cy.
typedef struct tagWINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
} WINDOWPOS, *LPWINDOWPOS, *PWINDOWPOS;

typedef struct tagMINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  // The track sizes limit what the user can reach by dragging the border. The record arrives
  // filled with defaults, so a handler of WM_GETMINMAXINFO writes just the fields it wants to
  // change.
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
} MINMAXINFO, *PMINMAXINFO, *LPMINMAXINFO;

typedef struct tagWINDOWPLACEMENT {
  // Set it to sizeof(WINDOWPLACEMENT) before either placement call: three numbers, two points and
  // a rectangle make 44 bytes.
  UINT length;
  UINT flags;
  UINT showCmd;
  POINT ptMinPosition;
  POINT ptMaxPosition;
  // The restored position, kept even while the window is minimised or maximised. For ordinary
  // top-level windows it is in workspace coordinates, which differ from screen ones when a taskbar
  // lies at the top or left, so do not pass it to SetWindowPos.
  RECT rcNormalPosition;
} WINDOWPLACEMENT, *PWINDOWPLACEMENT, *LPWINDOWPLACEMENT;

typedef struct tagMONITORINFO {
  DWORD cbSize;
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags;
} MONITORINFO, *LPMONITORINFO;

// The common head of WM_NOTIFY records. Larger records begin with it, so a handler reads code
// first and then casts the same pointer to the type that belongs to that code.
typedef struct tagNMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
} NMHDR, *LPNMHDR;

typedef struct tagHELPINFO {
  UINT cbSize;
  int iContextType;
  int iCtrlId;
  HANDLE hItemHandle;
  DWORD_PTR dwContextId;
  POINT MousePos;
} HELPINFO, *LPHELPINFO;

// Owner-drawn controls and menu items (WM_MEASUREITEM, WM_DRAWITEM, WM_DELETEITEM,
// WM_COMPAREITEM).
typedef struct tagMEASUREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  // itemWidth and itemHeight are the answer: the handler of WM_MEASUREITEM fills them in, while
  // the fields above tell it which item is meant.
  UINT itemWidth;
  UINT itemHeight;
  ULONG_PTR itemData;
} MEASUREITEMSTRUCT, *PMEASUREITEMSTRUCT, *LPMEASUREITEMSTRUCT;

typedef struct tagDRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  // For an empty list box this is -1, seen here as 0xFFFFFFFF because the field is unsigned. Check
  // it before using it as an index.
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  // With CtlType ODT_MENU this is the menu handle cast to HWND, so window functions must not be
  // called on it.
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  ULONG_PTR itemData;
} DRAWITEMSTRUCT, *PDRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;

typedef struct tagDELETEITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  HWND hwndItem;
  ULONG_PTR itemData;
} DELETEITEMSTRUCT, *PDELETEITEMSTRUCT, *LPDELETEITEMSTRUCT;

// The handler of WM_COMPAREITEM returns -1, 0 or 1 as item 1 sorts before, equal to or after item
// 2.
typedef struct tagCOMPAREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  HWND hwndItem;
  UINT itemID1;
  ULONG_PTR itemData1;
  UINT itemID2;
  ULONG_PTR itemData2;
  DWORD dwLocaleId;
} COMPAREITEMSTRUCT, *PCOMPAREITEMSTRUCT, *LPCOMPAREITEMSTRUCT;
#pragma pack(pop)


// Owner-draw control types, actions and states
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4
#define ODT_STATIC 5
#define ODT_HEADER 100
#define ODT_TAB 101
#define ODT_LISTVIEW 102
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010
#define ODS_DEFAULT 0x0020
#define ODS_HOTLIGHT 0x0040
#define ODS_NOACCEL 0x0100
#define ODS_NOFOCUSRECT 0x0200
#define WM_COMPAREITEM 0x0039

#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002
#define MONITORINFOF_PRIMARY 0x00000001
#define HELPINFO_WINDOW 0x0001
#define HELPINFO_MENUITEM 0x0002

// Returning FALSE stops the enumeration, so a callback that forgets to return TRUE sees one
// window.
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);

WIN32_BEGIN_DECLS

// Classes
WIN32_API ATOM RegisterClassA(const WNDCLASSA* wc);
WIN32_API ATOM RegisterClassExA(const WNDCLASSEXA* wc);
WIN32_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
WIN32_API BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wc);
WIN32_API BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR className, LPWNDCLASSEXA wc);
WIN32_API int GetClassNameA(HWND hwnd, LPSTR name, int size);
WIN32_API DWORD GetClassLongA(HWND hwnd, int index);
WIN32_API DWORD SetClassLongA(HWND hwnd, int index, LONG value);

// Windows
WIN32_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                               int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// A macro and not a function: it takes exactly eleven arguments, passes 0 as the extended style
// and has no address to take.
#define CreateWindowA(c, n, s, x, y, w, h, p, m, i, l) CreateWindowExA(0, c, n, s, x, y, w, h, p, m, i, l)
WIN32_API BOOL DestroyWindow(HWND hwnd);
WIN32_API BOOL IsWindow(HWND hwnd);
WIN32_API BOOL IsChild(HWND parent, HWND hwnd);
// For a popup window this gives the owner, not a parent. GetAncestor with GA_PARENT gives the true
// parent.
WIN32_API HWND GetParent(HWND hwnd);
WIN32_API HWND SetParent(HWND child, HWND newParent);
WIN32_API HWND GetWindow(HWND hwnd, UINT relation);
WIN32_API HWND GetDesktopWindow(void);
WIN32_API HWND GetAncestor(HWND hwnd, UINT flags);
WIN32_API HWND FindWindowA(LPCSTR className, LPCSTR windowName);
WIN32_API HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName);
WIN32_API BOOL EnumChildWindows(HWND parent, WNDENUMPROC fn, LPARAM lParam);
WIN32_API BOOL EnumWindows(WNDENUMPROC fn, LPARAM lParam);
WIN32_API DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId);
WIN32_API HWND GetDlgItem(HWND dialog, int id);
WIN32_API int GetDlgCtrlID(HWND hwnd);
WIN32_API LONG GetWindowLongA(HWND hwnd, int index);
// Returns the previous value, so 0 may be a failure or an old value of 0. Call SetLastError(0)
// first and look at GetLastError to tell them apart.
WIN32_API LONG SetWindowLongA(HWND hwnd, int index, LONG value);
#define GetWindowLongPtrA GetWindowLongA
#define SetWindowLongPtrA SetWindowLongA
WIN32_API BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
WIN32_API int GetWindowTextA(HWND hwnd, LPSTR text, int size);
// The terminating zero is not counted, whereas the size given to GetWindowTextA includes it:
// allocate the length plus one.
WIN32_API int GetWindowTextLengthA(HWND hwnd);
WIN32_API BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE value);
WIN32_API HANDLE GetPropA(HWND hwnd, LPCSTR name);
WIN32_API HANDLE RemovePropA(HWND hwnd, LPCSTR name);

// Visibility, enabling, activation and focus
WIN32_API BOOL ShowWindow(HWND hwnd, int command);
WIN32_API BOOL IsWindowVisible(HWND hwnd);
WIN32_API BOOL IsIconic(HWND hwnd);
WIN32_API BOOL IsZoomed(HWND hwnd);
// Returns whether the window was disabled before the call, not whether the call worked.
WIN32_API BOOL EnableWindow(HWND hwnd, BOOL enable);
WIN32_API BOOL IsWindowEnabled(HWND hwnd);
WIN32_API HWND SetFocus(HWND hwnd);
WIN32_API HWND GetFocus(void);
WIN32_API HWND SetActiveWindow(HWND hwnd);
WIN32_API HWND GetActiveWindow(void);
WIN32_API BOOL SetForegroundWindow(HWND hwnd);
WIN32_API HWND GetForegroundWindow(void);
WIN32_API BOOL BringWindowToTop(HWND hwnd);
WIN32_API HWND SetCapture(HWND hwnd);
WIN32_API HWND GetCapture(void);
WIN32_API BOOL ReleaseCapture(void);

// Geometry
WIN32_API BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
WIN32_API BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
WIN32_API BOOL GetWindowRect(HWND hwnd, LPRECT rect);
// The left and top are always 0, as client coordinates start there; GetWindowRect gives screen
// coordinates. Use ClientToScreen or MapWindowPoints before mixing the two.
WIN32_API BOOL GetClientRect(HWND hwnd, LPRECT rect);
WIN32_API BOOL ClientToScreen(HWND hwnd, LPPOINT point);
WIN32_API BOOL ScreenToClient(HWND hwnd, LPPOINT point);
WIN32_API int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
// Turns a wanted client rectangle into the window rectangle around it. Starting from 0, 0 the left
// and top come out negative, so the size to pass to CreateWindowExA is right - left by bottom -
// top.
WIN32_API BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
WIN32_API BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
WIN32_API BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
WIN32_API BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
WIN32_API HWND WindowFromPoint(POINT point);
WIN32_API HWND ChildWindowFromPoint(HWND parent, POINT point);
WIN32_API int GetSystemMetrics(int index);
WIN32_API HMONITOR MonitorFromPoint(POINT point, DWORD flags);
WIN32_API HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
WIN32_API HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags);
WIN32_API BOOL GetMonitorInfoA(HMONITOR monitor, LPMONITORINFO info);

// Rectangles and points
WIN32_API BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
WIN32_API BOOL SetRectEmpty(LPRECT rect);
WIN32_API BOOL CopyRect(LPRECT to, const RECT* from);
WIN32_API BOOL IsRectEmpty(const RECT* rect);
// The left and top edges belong to the rectangle, the right and bottom ones do not: 0, 0, 10, 10
// contains the point 9, 9 but not 10, 10.
WIN32_API BOOL PtInRect(const RECT* rect, POINT point);
WIN32_API BOOL OffsetRect(LPRECT rect, int dx, int dy);
// Moves every side, so the size changes by twice the amount: dx 2 turns 10..20 into 8..22, four
// wider. Negative amounts shrink.
WIN32_API BOOL InflateRect(LPRECT rect, int dx, int dy);
WIN32_API BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b);
WIN32_API BOOL UnionRect(LPRECT out, const RECT* a, const RECT* b);
WIN32_API BOOL EqualRect(const RECT* a, const RECT* b);

// Painting requests (the painting itself is in win32/gdi.h)
WIN32_API BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
WIN32_API BOOL ValidateRect(HWND hwnd, const RECT* rect);
WIN32_API BOOL UpdateWindow(HWND hwnd);
WIN32_API BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
WIN32_API BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);

// Messages
WIN32_API LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Returns before the message is handled, unlike SendMessageA. A pointer in lParam must outlive the
// call, so never post the address of a local variable.
WIN32_API BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
WIN32_API BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
WIN32_API void PostQuitMessage(int exitCode);
// Despite the BOOL type there are three results: 0 for WM_QUIT, -1 for an error and another value
// for a message. A loop that tests for nonzero goes on after an error. Filter bounds of 0 and 0
// mean no filter.
WIN32_API BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
WIN32_API BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);
// Call it before DispatchMessageA: it posts the WM_CHAR that belongs to a WM_KEYDOWN, and without
// it edit fields get no text.
WIN32_API BOOL TranslateMessage(const MSG* msg);
WIN32_API LRESULT DispatchMessageA(const MSG* msg);
WIN32_API BOOL WaitMessage(void);
WIN32_API BOOL InSendMessage(void);
WIN32_API BOOL ReplyMessage(LRESULT result);
WIN32_API DWORD GetMessagePos(void);
WIN32_API LONG GetMessageTime(void);
// Subclassing code passes messages on with this, giving the procedure that SetWindowLongA returned
// for GWL_WNDPROC. That value may be a handle and not a plain function address, so do not call it
// directly.
WIN32_API LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
WIN32_API LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
WIN32_API UINT RegisterWindowMessageA(LPCSTR name);

// Timers
WIN32_API UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
// A WM_TIMER already in the queue is not taken back, so a handler can still run once after this
// call.
WIN32_API BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Keyboard and mouse state
WIN32_API SHORT GetKeyState(int key);
// The top bit means the key is down, which makes the SHORT negative: test for < 0, as the low bit
// alone also makes the result nonzero.
WIN32_API SHORT GetAsyncKeyState(int key);
WIN32_API BOOL GetCursorPos(LPPOINT point);
WIN32_API BOOL SetCursorPos(int x, int y);
// Confines the cursor to a screen rectangle (null: no confinement); GetClipCursor reads it back
// (the whole screen while none is set).
WIN32_API BOOL ClipCursor(const RECT* rect);
WIN32_API BOOL GetClipCursor(LPRECT rect);
WIN32_API UINT GetDoubleClickTime(void);

// Message boxes
WIN32_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
WIN32_API int MessageBoxExA(HWND owner, LPCSTR text, LPCSTR caption, UINT type, WORD language);

// The names below are plain text replacements. A C++ method named GetMessage or SendMessage is
// renamed too, so its declaration and its callers must all see this header, or they end up with
// different names.
WIN32_END_DECLS

#define CreateWindowEx CreateWindowExA
#define CreateWindow CreateWindowA
#define RegisterClass RegisterClassA
#define RegisterClassEx RegisterClassExA
#define UnregisterClass UnregisterClassA
#define GetClassInfo GetClassInfoA
#define GetClassInfoEx GetClassInfoExA
#define GetClassName GetClassNameA
#define GetClassLong GetClassLongA
#define SetClassLong SetClassLongA
#define FindWindow FindWindowA
#define FindWindowEx FindWindowExA
#define GetWindowLong GetWindowLongA
#define SetWindowLong SetWindowLongA
#define GetWindowLongPtr GetWindowLongA
#define SetWindowLongPtr SetWindowLongA
#define SetWindowText SetWindowTextA
#define GetWindowText GetWindowTextA
#define GetWindowTextLength GetWindowTextLengthA
#define SetProp SetPropA
#define GetProp GetPropA
#define RemoveProp RemovePropA
#define GetMonitorInfo GetMonitorInfoA
#define SendMessage SendMessageA
#define PostMessage PostMessageA
#define PostThreadMessage PostThreadMessageA
#define GetMessage GetMessageA
#define PeekMessage PeekMessageA
#define DispatchMessage DispatchMessageA
#define CallWindowProc CallWindowProcA
#define DefWindowProc DefWindowProcA
#define RegisterWindowMessage RegisterWindowMessageA
#define MessageBox MessageBoxA
#define MessageBoxEx MessageBoxExA

#include "win32/user_menus.h"
#include "win32/user_dialogs.h"
