// The message line, the host message boxes, the dialog placement aids, the owner-drawn spin
// buttons, the host attribute choosers and the float-menu helpers. Everything that shows goes
// through the Windows stand-in, so a test answers boxes with its UI script.

#include <stdio.h>

#include <algorithm>
#include <map>

#include <standin/call_log.h>

#include "internal.h"

namespace drawcore {
namespace {

constexpr int kMessageTextId = 32000;  // MessageLine shows the SetMessageText text
constexpr UINT_PTR kSpinTimer = 32000;
constexpr UINT kSpinFirstDelay = 400, kSpinRepeat = 80;
constexpr int kKeepValue = -16384;

struct MessageState {
  std::vector<MessageLineEntry> log;
  std::string current;
  std::string freeText;
  int chooserAnswer = 0;
  bool chooserHasTextStyle = false;
  int chooserLayer = 0;
  int drawingMod = 0;
  TextStyleData chooserTextStyle{};
  bool chooserHasLineStyle = false;
  LineStyleData chooserLineStyle{};
  HWND spinDialog = nullptr;
  int spinButton = 0;
  std::map<HMENU, std::vector<int>> floatMenus;
  HMENU lastFloatMenu = nullptr;
  int designationMenuMode = -1;
  HWND besideButton = nullptr;
} m;

// The host's own texts of the messages it shows itself, for a host without its resources.
const char* BuiltInHostText(int id) {
  switch (id) {
    case 8: return "No printer is installed.";
    case 25: return "The file cannot be opened: %s";
    case 52: return "The library or its entry cannot be loaded: %s";
    case 298: return "Too many texts: the search stops here.";
    default: return nullptr;
  }
}

// The message text with the caller's text put in place of the first "%s" (the text is never read
// as a format), or after the message when it has no place for it.
std::string ComposeMessage(const std::string& message, const char* text) {
  const std::string extra = text ? text : "";
  const size_t at = message.find("%s");
  if (at != std::string::npos) return message.substr(0, at) + extra + message.substr(at + 2);
  if (extra.empty()) return message;
  return message.empty() ? extra : message + "\n" + extra;
}

std::string HostMessage(HINSTANCE instance, int id) {
  std::string text = LoadHostString(instance ? instance : HostInstance(), id);
  if (text.empty())
    if (const char* built = BuiltInHostText(id)) text = built;
  if (text.empty()) {
    char fallback[48];
    snprintf(fallback, sizeof fallback, "Message %i: %%s", id);
    text = fallback;
  }
  return text;
}

// The virtual screen the stand-in reports.
RECT ScreenRect() {
  RECT r;
  r.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  r.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  r.right = r.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  r.bottom = r.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (r.right <= r.left || r.bottom <= r.top) {
    r.left = r.top = 0;
    r.right = GetSystemMetrics(SM_CXSCREEN);
    r.bottom = GetSystemMetrics(SM_CYSCREEN);
  }
  return r;
}

// Keeps a box of w x h at (x, y) on the screen; a box larger than the screen keeps its left or top
// edge on it.
void KeepOnScreen(LONG& x, LONG& y, LONG w, LONG h) {
  const RECT s = ScreenRect();
  x = std::max(s.left, std::min(x, s.right - w));
  y = std::max(s.top, std::min(y, s.bottom - h));
}

void NoteFloatItem(HMENU menu, int id) {
  m.floatMenus[menu].push_back(id);
  m.lastFloatMenu = menu;
}

}  // namespace

std::string LoadHostString(HINSTANCE instance, int id) {
  char buffer[1024] = {0};
  if (!instance) return std::string();
  const int n = LoadStringA(instance, (UINT)id, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, strnlen(buffer, sizeof buffer)) : std::string();
}

std::vector<MessageLineEntry> MessageLog() { return m.log; }
std::string CurrentMessageLine() { return m.current; }
std::vector<int> FloatMenuItems(HMENU menu) {
  auto it = m.floatMenus.find(menu);
  return it == m.floatMenus.end() ? std::vector<int>() : it->second;
}

void ResetMessagesForTests() { m = MessageState(); }

}  // namespace drawcore

using namespace drawcore;

WIN32_API void MessageLine(int id, HINSTANCE instance) {
  std::string text = id == kMessageTextId ? m.freeText : LoadHostString(instance ? instance : HostInstance(), id);
  m.current = text;
  m.log.push_back({id, text});
}

WIN32_API void SetMessageText(const char* text) { m.freeText = text ? text : ""; }

WIN32_API int BaseMessageBox(HWND owner, const char* text, const char* caption, UINT flags) {
  return MessageBoxA(owner, text ? text : "", caption ? caption : "", flags);
}

WIN32_API int BoxQuestion(int id, const char* text, UINT flags) {
  const std::string message = ComposeMessage(HostMessage(nullptr, id), text);
  return MessageBoxA(MainWindow(), message.c_str(), "Drawcore", flags);
}

WIN32_API int BoxQuestionHwnd(HWND owner, int id, const char* text, UINT flags) {
  const std::string message = id == -1 ? std::string(text ? text : "") : ComposeMessage(HostMessage(nullptr, id), text);
  return MessageBoxA(owner ? owner : MainWindow(), message.c_str(), "Drawcore", flags);
}

WIN32_API int BoxMessage(int id) { return BoxQuestion(id, nullptr, MB_OK | MB_ICONEXCLAMATION); }

WIN32_API int ApplBoxQuestion(HWND owner, HINSTANCE instance, int id, const char* text, UINT flags) {
  const std::string message = ComposeMessage(HostMessage(instance, id), text);
  return MessageBoxA(owner ? owner : MainWindow(), message.c_str(), "Drawcore", flags);
}

// ---- Dialog placement ----

WIN32_API void DialogBoxKozepre(HWND reference, HWND dialog) {
  RECT d, r;
  if (!GetWindowRect(dialog, &d)) return;
  if (!reference || !GetWindowRect(reference, &r)) r = ScreenRect();
  const LONG w = d.right - d.left, h = d.bottom - d.top;
  LONG x = r.left + ((r.right - r.left) - w) / 2, y = r.top + ((r.bottom - r.top) - h) / 2;
  KeepOnScreen(x, y, w, h);
  MoveWindow(dialog, x, y, w, h, TRUE);
}

WIN32_API void MoveDialogBoxToPoint(POINT* point, const SIZE* size) {
  if (!point || !size) return;
  KeepOnScreen(point->x, point->y, size->cx, size->cy);
}

WIN32_API void MoveDialogBoxToPoint_EX(HWND dialog, int x, int y, int width, int height) {
  RECT d;
  if (!GetWindowRect(dialog, &d)) return;
  LONG nx = x == kKeepValue ? d.left : x, ny = y == kKeepValue ? d.top : y;
  LONG w = width == kKeepValue ? d.right - d.left : width, h = height == kKeepValue ? d.bottom - d.top : height;
  const RECT s = ScreenRect();
  w = std::min(w, s.right - s.left);
  h = std::min(h, s.bottom - s.top);
  KeepOnScreen(nx, ny, w, h);
  MoveWindow(dialog, nx, ny, w, h, TRUE);
}

WIN32_API void DialogBoxPontMelleIgazit(HWND dialog, const POINT* point, int width, int height) {
  RECT d;
  if (!point || !GetWindowRect(dialog, &d)) return;
  const LONG w = d.right - d.left, h = d.bottom - d.top;
  const RECT s = ScreenRect();
  LONG x = point->x + width / 2, y = point->y - h / 2;
  if (x + w > s.right) x = point->x - width / 2 - w;  // no room on the right: the left side
  (void)height;
  KeepOnScreen(x, y, w, h);
  MoveWindow(dialog, x, y, w, h, TRUE);
}

WIN32_API void DlgWindowSizeMove(HWND window, int offsetX, int offsetY, const POINT* point, const RECT* area) {
  RECT d;
  if (!point || !GetWindowRect(window, &d)) return;
  const LONG w = d.right - d.left, h = d.bottom - d.top;
  LONG x = point->x + offsetX, y = point->y + offsetY;
  // Inside the area where it fits: moved left of and above the point when it would pass its edge.
  if (area) {
    if (x + w > area->right) x = point->x - offsetX - w;
    if (y + h > area->bottom) y = point->y - offsetY - h;
    if (x < area->left) x = area->left;
    if (y < area->top) y = area->top;
  }
  KeepOnScreen(x, y, w, h);
  MoveWindow(window, x, y, w, h, TRUE);
}

WIN32_API void SetSizeableDlgMaxSize(MINMAXINFO* info) {
  if (!info) return;
  const RECT s = ScreenRect();
  info->ptMaxTrackSize.x = s.right - s.left;
  info->ptMaxTrackSize.y = s.bottom - s.top;
}

WIN32_API void DialogBoxPontraIgazit(HWND dialog, const POINT* point) {
  RECT d;
  if (!point || !GetWindowRect(dialog, &d)) return;
  LONG x = point->x, y = point->y;
  KeepOnScreen(x, y, d.right - d.left, d.bottom - d.top);
  MoveWindow(dialog, x, y, d.right - d.left, d.bottom - d.top, TRUE);
}

WIN32_API void CheckDialogBoxInMultiMonitorScreen(HWND dialog) {
  RECT d;
  if (!GetWindowRect(dialog, &d)) return;
  const POINT at{d.left, d.top};
  DialogBoxPontraIgazit(dialog, &at);
}

WIN32_API void SetGombMellette(HWND button) { m.besideButton = button; }

WIN32_API void DialogBoxGombMellette(HWND dialog, int reserved1, int reserved2) {
  (void)reserved1;
  (void)reserved2;
  RECT b, d;
  if (!m.besideButton || !GetWindowRect(m.besideButton, &b) || !GetWindowRect(dialog, &d)) return;
  const LONG w = d.right - d.left, h = d.bottom - d.top;
  LONG x = b.right, y = b.top;
  if (x + w > ScreenRect().right) x = b.left - w;
  KeepOnScreen(x, y, w, h);
  MoveWindow(dialog, x, y, w, h, TRUE);
}

// A spin button drawn pressed starts the repeat timer; the timer repeats its click while the left
// button stays down.
WIN32_API void CheckIncrementButton(const DRAWITEMSTRUCT* item, int direction, HWND dialog) {
  (void)direction;
  if (!item || !dialog) return;
  if (item->itemState & ODS_SELECTED) {
    m.spinDialog = dialog;
    m.spinButton = (int)item->CtlID;
    SetTimer(dialog, kSpinTimer, kSpinFirstDelay, nullptr);
  }
}

WIN32_API void IncrementButtonTimer(int flag, HWND dialog) {
  (void)flag;
  if (!dialog || dialog != m.spinDialog) return;
  if (GetKeyState(VK_LBUTTON) < 0) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(m.spinButton, BN_CLICKED), (LPARAM)GetDlgItem(dialog, m.spinButton));
    SetTimer(dialog, kSpinTimer, kSpinRepeat, nullptr);
    return;
  }
  KillTimer(dialog, kSpinTimer);
  m.spinDialog = nullptr;
  m.spinButton = 0;
}

WIN32_API void SetBmpBackColor(HWND dialog, HBITMAP bitmap) {
  (void)dialog;
  (void)bitmap;
}

WIN32_API void DrawTextPozitionBMP(HDC dc, const RECT* place, int bitmapId, int width, int index) {
  (void)dc;
  (void)place;
  (void)bitmapId;
  (void)width;
  (void)index;
}

// ---- Attribute choosers ----

WIN32_API void DrawcoreSetChooserAnswer(int answer) { m.chooserAnswer = answer; }
WIN32_API int SetLineAttrib(HWND dialog) {
  (void)dialog;
  if (m.chooserAnswer && m.chooserHasLineStyle) Settings().currentLineStyle = m.chooserLineStyle;
  return m.chooserAnswer;
}
WIN32_API void DrawcoreSetChooserLineStyle(const LineStyleData* style) {
  m.chooserHasLineStyle = style != nullptr;
  if (style) m.chooserLineStyle = *style;
}
WIN32_API int SetTextAttrib(HWND dialog) {
  (void)dialog;
  // The style a person picked lands in the chooser's slot only when the chooser is accepted.
  if (m.chooserAnswer && m.chooserHasTextStyle) Settings().currentTextStyle = m.chooserTextStyle;
  return m.chooserAnswer;
}
WIN32_API void DrawcoreSetChooserTextStyle(const TextStyleData* style) {
  m.chooserHasTextStyle = style != nullptr;
  if (style) m.chooserTextStyle = *style;
}
WIN32_API void DrawcoreSetChooserLayer(int layer) { m.chooserLayer = layer; }
WIN32_API int DrawcoreDrawingMod(void) { return m.drawingMod; }
WIN32_API void SetDrawingMod(int mode) { m.drawingMod = mode; }
WIN32_API int ChooseLayer(HWND dialog) {
  (void)dialog;
  standin::RecordCall("ChooseLayer");
  return m.chooserAnswer && m.chooserLayer >= 1 && m.chooserLayer <= DC_LAYER_COUNT ? m.chooserLayer : 0;
}
WIN32_API int SetFilling(HWND dialog) { (void)dialog; return m.chooserAnswer; }
WIN32_API int SetAttribSimbol(HWND dialog) { (void)dialog; return m.chooserAnswer; }

WIN32_API int SetDimensioning(HWND dialog, int flag) {
  (void)dialog;
  (void)flag;
  return m.chooserAnswer;
}

WIN32_API int IsDiffrentTextAttrib(const TextStyleData* a, const TextStyleData* b) {
  if (!a || !b) return a != b;
  return memcmp(a, b, sizeof *a) != 0;
}

WIN32_API int IsDiffrentSymbolAttrib(const SymbolStyleData* a, const SymbolStyleData* b) {
  if (!a || !b) return a != b;
  return memcmp(a, b, sizeof *a) != 0;
}

WIN32_API int IsDifferenceInThis(const void* a, const void* b, int length) {
  if (length <= 0) return 1;
  if (!a || !b) return a == b;
  return memcmp(a, b, length) == 0;
}

WIN32_API int IsOnlyZeroInData(const void* data, int length) {
  if (length <= 0 || !data) return 1;
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (int i = 0; i < length; ++i)
    if (p[i]) return 0;
  return 1;
}

// ---- Menus ----

WIN32_API void DesignationMenu(HMENU menu, int flags) {
  m.designationMenuMode = flags;
  m.lastFloatMenu = menu;
}

WIN32_API void AddFloatingMenu(HMENU menu, int id, int flags) {
  NoteFloatItem(menu, id);
  if (menu) AppendMenuA(menu, (UINT)flags, (UINT_PTR)id, "");
}

WIN32_API void AddNextFloatingMenu(const void* record, int fresh) {
  (void)record;
  (void)fresh;
}

WIN32_API void DeleteFloatingMenuBmp(void) {}

WIN32_API void AddBaseMenu(int id, int active) {
  if (!m.lastFloatMenu) return;
  NoteFloatItem(m.lastFloatMenu, id);
  AppendMenuA(m.lastFloatMenu, active ? MF_STRING : MF_STRING | MF_GRAYED, (UINT_PTR)id, "");
}

WIN32_API void MadeDesignationMenus(void) {}

WIN32_API int DrawcoreDesignationMenuMode(void) { return m.designationMenuMode; }

WIN32_API int ApplMenuIni(const char* file) {
  (void)file;
  return 1;
}

WIN32_API void SubSysMenuModific(int flag) { (void)flag; }
WIN32_API void MenuBarOwnerDraw(const DRAWITEMSTRUCT* item) { (void)item; }

WIN32_API void MeasureMenuBar(MEASUREITEMSTRUCT* item) {
  if (!item) return;
  item->itemWidth = 80;
  item->itemHeight = 18;
}

WIN32_API void SendNavigatorRedy(void) {}
