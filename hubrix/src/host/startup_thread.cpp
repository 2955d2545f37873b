// The start-up thread: the splash dialog, then the navigator signal and the optional updater start.
//
// The splash stays at least 2 seconds (timer 32000 from its first paint) and until the installation
// has finished, whichever is later. The two events are two flags, each written by one side: the
// timer sets display-time-over and closes the splash when installation-done is already set; the
// installation sets installation-done and posts IDOK when display-time-over is already set. With
// sequentially consistent flags at least one side sees the other's write, so either order ends it.
#include "startup_thread.h"

#include <stdio.h>
#include <string.h>

#include <atomic>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/testing.h>
#include <windows.h>

#include "core/core.h"
#include "pages/page_tree.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace hubrix {
namespace {

constexpr UINT_PTR kSplashTimer = 32000;
constexpr UINT kSplashMilliseconds = 2000;
const COLORREF kBackground = RGB(159, 194, 213);

struct Startup {
  std::atomic<bool> installationDone{false};
  std::atomic<bool> displayTimeOver{false};
  std::atomic<HWND> splash{nullptr};
  HANDLE thread = nullptr;
  HANDLE ready = nullptr;  // set once the splash has painted (or the thread has ended)
  std::atomic<DWORD> shownTick{0}, doneTick{0}, closedTick{0};
  std::atomic<int> closedBy{0};
  // Owned by the splash dialog.
  HBRUSH brush = nullptr;
  HBITMAP picture = nullptr;
  HFONT normalFont = nullptr, boldFont = nullptr;
  bool painted = false;
};

Startup& St() {
  static Startup s;
  return s;
}

// A font with the character set of the first language code.
HFONT LanguageFont(int width, int height, int weight, BYTE italic, const char* face) {
  const ApplDllVezMu* host = Host();
  const char* code = host ? host->language_code : "";
  BYTE charset = strcmp(code, "Eng") == 0 ? ANSI_CHARSET : strcmp(code, "Rus") == 0 ? RUSSIAN_CHARSET
                                                                                     : EASTEUROPE_CHARSET;
  return CreateFontA(height, width, 0, 0, weight, italic, 0, 0, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     PROOF_QUALITY, DEFAULT_PITCH, face);
}

void DrawPictureText(HDC dc, int w, int h, const char* text, double x, double y, int fw, int fh, int weight,
                     BYTE italic, const char* face, COLORREF colour, UINT align) {
  HFONT font = LanguageFont(fw, fh, weight, italic, face);
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, colour);
  SetTextAlign(dc, align);
  TextOutA(dc, static_cast<int>(x * w), static_cast<int>(y * h), text, static_cast<int>(strlen(text)));
  SelectObject(dc, old);
  DeleteObject(font);
}

void ComposePicture(HWND dialog, int w, int h) {
  HDC screen = GetDC(dialog);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ oldBitmap = SelectObject(dc, St().picture);
  SetBkMode(dc, TRANSPARENT);
  char text[256];
  auto str = [&](int id) -> const char* {
    text[0] = 0;
    VrSysString(id, text, sizeof text);
    return text;
  };
  DrawPictureText(dc, w, h, str(88), 0.02, 0.53, 10, 28, 700, 0, "Arial Black", RGB(0, 0, 0), TA_LEFT);
  const int lines[6] = {97, 96, 95, 94, 93, 92};
  for (int i = 0; i < 6; ++i)
    DrawPictureText(dc, w, h, str(lines[i]), 0.02, 0.62 + 0.045 * i, 6, 16, 400, 0, "Arial", RGB(0, 0, 0), TA_LEFT);
  DrawPictureText(dc, w, h, str(91), 0.02, 0.9, 8, 26, 400, 0, "Arial Black", RGB(128, 0, 0), TA_LEFT);

  const COLORREF blue = RGB(22, 132, 198);
  bool iec = HasSystemFlag(kFlagIec61850);
  DrawPictureText(dc, w, h, "Brinvexo", 0.64, 0.01, 16, 36, 700, 1, "Arial Black", blue, TA_CENTER);
  DrawPictureText(dc, w, h, "STROVAN", 0.646, 0.102, 22, 48, 700, 1, "Arial Black", RGB(140, 180, 200), TA_CENTER);
  DrawPictureText(dc, w, h, "STROVAN", 0.64, 0.096, 22, 48, 700, 1, "Arial Black", blue, TA_CENTER);
  DrawPictureText(dc, w, h, iec ? "+*Engineer IEC-61850 System" : str(1), 0.64, 0.21, 10, 30, 700, 1, "Arial Black",
                  blue, TA_CENTER);
  DrawPictureText(dc, w, h, str(87), 0.64, 0.45, 8, 24, 700, 1, "Arial Black", blue, TA_CENTER);
  DrawPictureText(dc, w, h, "V10.1.L", 0.646, 0.306, 22, 48, 700, 1, "Arial Black", RGB(112, 112, 112), TA_CENTER);
  DrawPictureText(dc, w, h, "V10.1.L", 0.64, 0.3, 22, 48, 700, 1, "Arial Black", RGB(128, 0, 0), TA_CENTER);

  if (HBITMAP base = LoadBitmapA(Resources(), "ZarvoBas")) {
    BITMAP b;
    memset(&b, 0, sizeof b);
    GetObjectA(base, sizeof b, &b);
    HDC src = CreateCompatibleDC(screen);
    HGDIOBJ oldSrc = SelectObject(src, base);
    BitBlt(dc, w - b.bmWidth - 52, h - b.bmHeight - 2, b.bmWidth, b.bmHeight, src, 0, 0, SRCAND);
    SelectObject(src, oldSrc);
    DeleteDC(src);
    DeleteObject(base);
  }
  if (iec) {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(171, 198, 215));
    DrawPictureText(dc, w, h, "+IEC 61850", 0.864, 0.944, 10, 26, 700, 1, "Arial Black", RGB(140, 180, 200), TA_LEFT);
    SetBkMode(dc, TRANSPARENT);
    DrawPictureText(dc, w, h, "+IEC 61850", 0.86, 0.94, 10, 26, 700, 1, "Arial Black", blue, TA_LEFT);
  }
  SelectObject(dc, oldBitmap);
  DeleteDC(dc);
  ReleaseDC(dialog, screen);
}

int RememberedEdge(const char* key, int lower, int upper) {
  int value = 0;
  UserState_Int("WindowSize", key, "%i", 0, &value, 0, lower, upper);
  return value;
}

void LayOutSplash(HWND dialog) {
  int minX = GetSystemMetrics(SM_XVIRTUALSCREEN) - 16, maxX = GetSystemMetrics(SM_CXMAXTRACK) + 16;
  int minY = GetSystemMetrics(SM_YVIRTUALSCREEN) - 16, maxY = GetSystemMetrics(SM_CYMAXTRACK) + 16;
  RECT r{RememberedEdge("Left", minX, maxX), RememberedEdge("Top", minY, maxY), RememberedEdge("Right", minX, maxX),
         RememberedEdge("Bottom", minY, maxY)};
  int frame = GetSystemMetrics(SM_CYFRAME);
  POINT corner{r.left + 2 * frame + 1, r.top + 2 * frame + 1};
  MONITORINFO mi;
  memset(&mi, 0, sizeof mi);
  mi.cbSize = sizeof mi;
  GetMonitorInfoA(MonitorFromPoint(corner, MONITOR_DEFAULTTONEAREST), &mi);
  if (!PtInRect(&mi.rcWork, corner) || r.left + 200 >= r.right || r.top + 200 >= r.bottom)
    SetRect(&r, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));

  St().picture = LoadBitmapA(Resources(), "ZarvoWin");
  BITMAP b;
  memset(&b, 0, sizeof b);
  if (St().picture) GetObjectA(St().picture, sizeof b, &b);
  int w = b.bmWidth, h = b.bmHeight;
  int fx = GetSystemMetrics(SM_CXDLGFRAME), fy = GetSystemMetrics(SM_CYDLGFRAME);
  MoveWindow(dialog, (r.left + r.right) / 2 - w / 2, (r.top + r.bottom) / 2 - (fx + fy) / 2 - h / 2 - 53, w,
             h + fx + 6 * fy + 107, FALSE);

  int q = (w - 2 * fx) / 4, w1 = q * 3 / 2;
  int row = h + fy + 4;
  MoveWindow(GetDlgItem(dialog, 103), 2 * fx, row, w1, 8, FALSE);
  int versionW = w - 5 * fx - 3 * q;
  MoveWindow(GetDlgItem(dialog, 101), w1 + 2 * fx, row - 5, versionW, 18, FALSE);
  MoveWindow(GetDlgItem(dialog, 104), w1 + 2 * fx + versionW, row, w - 3 * fx - (w1 + 2 * fx + versionW), 8, FALSE);
  MoveWindow(GetDlgItem(dialog, 3204), 2 * fx, h + 6 * fy + fx, w - 5 * fx, 103, FALSE);
  MoveWindow(GetDlgItem(dialog, 3200), q, h + 6 * fy + 23, 3 * q - 4, 16, FALSE);
  MoveWindow(GetDlgItem(dialog, 3205), 16, h + 6 * fy + 23, q - fx - 16, 16, FALSE);
  SetDlgItemTextA(dialog, 101, "V10.1.240212");
  SetDlgItemTextA(dialog, 3200, TheOnd().installation_code[0] ? TheOnd().installation_code
                                                               : (Host() ? Host()->installation_code : ""));

  if (St().picture) ComposePicture(dialog, w, h);
  St().normalFont = CreateFontA(16, 6, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
  St().boldFont = CreateFontA(16, 6, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
  const int controls[6] = {101, 103, 104, 3200, 3204, 3205};
  for (int id : controls) {
    HFONT font = (id == 101 || id == 3200) ? St().boldFont : St().normalFont;
    SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
}

void CloseSplash(HWND dialog, int by) {
  St().closedTick = GetTickCount();
  St().closedBy = by;
  EndDialog(dialog, by);
}

INT_PTR CALLBACK SplashProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  Startup& s = St();
  switch (message) {
    case WM_INITDIALOG:
      s.splash = dialog;
      s.brush = CreateSolidBrush(kBackground);
      LayOutSplash(dialog);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(dialog, &ps);
      if (s.picture) {
        BITMAP b;
        memset(&b, 0, sizeof b);
        GetObjectA(s.picture, sizeof b, &b);
        HDC src = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(src, s.picture);
        BitBlt(dc, 0, 0, b.bmWidth, b.bmHeight, src, 0, 0, SRCCOPY);
        SelectObject(src, old);
        DeleteDC(src);
      }
      EndPaint(dialog, &ps);
      if (!s.painted) {
        s.painted = true;
        s.shownTick = GetTickCount();
        SetTimer(dialog, kSplashTimer, kSplashMilliseconds, nullptr);
        if (MainWindow()) PostMessageA(MainWindow(), WM_PAINT, 0, 0);
        SetEvent(s.ready);
      }
      return TRUE;
    }
    case WM_TIMER:
      if (wParam != kSplashTimer) return FALSE;
      s.displayTimeOver = true;
      if (s.installationDone) CloseSplash(dialog, HUBRIX_SPLASH_CLOSED_BY_TIMER);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        CloseSplash(dialog, LOWORD(wParam) == IDOK ? HUBRIX_SPLASH_CLOSED_BY_INSTALLATION : HUBRIX_SPLASH_CANCELLED);
        return TRUE;
      }
      return FALSE;
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(wParam), kBackground);
      return reinterpret_cast<INT_PTR>(s.brush);
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(s.brush);
    case WM_DESTROY:
      MessageLine(114, Host() ? Host()->resource_instance : nullptr);
      KillTimer(dialog, kSplashTimer);
      if (s.brush) DeleteObject(s.brush);
      if (s.picture) DeleteObject(s.picture);
      if (s.normalFont) DeleteObject(s.normalFont);
      if (s.boldFont) DeleteObject(s.boldFont);
      s.brush = nullptr;
      s.picture = nullptr;
      s.normalFont = s.boldFont = nullptr;
      s.splash = nullptr;
      return FALSE;
  }
  return FALSE;
}

// The updater is started only when the host settings ask for it ([system] StartUpdater=Yes), by its
// absolute path inside the installation tree and with an argument vector; it is not waited for and
// a failure is ignored.
void StartUpdaterWhenEnabled() {
  char enabled[8] = {0};
  GetPrivateProfileStringA("system", "StartUpdater", "No", enabled, sizeof enabled, HostIniPath());
  if (strcmp(enabled, "Yes") != 0) return;
  char program[MAX_PATH];
  InstallationPath("ZarvoWin32\\Strovan\\Updaxe.exe", program, sizeof program);
  char commandLine[MAX_PATH + 32];
  snprintf(commandLine, sizeof commandLine, "\"%s\" StartDowload", program);
  STARTUPINFOA startup;
  memset(&startup, 0, sizeof startup);
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process;
  memset(&process, 0, sizeof process);
  if (CreateProcessA(program, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

DWORD WINAPI StartupThread(LPVOID) {
  ApplDllVezMu* host = Host();
  if (host) host->startup_dialog_shown = 1;
  INT_PTR shown = DialogBoxParamA(Resources(), "SubSystemDialogBox", MainWindow(), SplashProc, 0);
  if (host) host->startup_dialog_shown = 0;
  SetEvent(St().ready);  // the splash could not be shown, or has ended before painting
  (void)shown;
  hubrix::LoadProjectTreeSettings();
  hubrix::StartProjectTreeAtStartUp();
  SendNavigatorRedy();
  StartUpdaterWhenEnabled();
  return 0;
}

}  // namespace


void StartStartupThread() {
  Startup& s = St();
  s.installationDone = false;
  s.displayTimeOver = false;
  s.painted = false;
  if (!s.ready) s.ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ResetEvent(s.ready);
  DWORD id = 0;
  s.thread = CreateThread(nullptr, 0, StartupThread, nullptr, CREATE_SUSPENDED, &id);
  if (!s.thread) {
    MessageBeep(MB_OK);
    return;
  }
  SetThreadPriority(s.thread, THREAD_PRIORITY_HIGHEST);
  ResumeThread(s.thread);
  WaitDeliveringSentMessages(s.ready, INFINITE);
}

HWND SplashWindow() { return St().splash; }

void InstallationDone() {
  Startup& s = St();
  s.doneTick = GetTickCount();
  s.installationDone = true;
  HWND splash = s.splash;
  if (s.displayTimeOver && splash) PostMessageA(splash, WM_COMMAND, IDOK, 0);
}

void RepaintSplash() {
  if (HWND splash = St().splash) PostMessageA(splash, WM_PAINT, 0, 0);
}

bool WaitForStartupThread(DWORD ms) {
  HANDLE thread = St().thread;
  if (!thread) return true;
  return WaitDeliveringSentMessages(thread, ms);
}

}  // namespace hubrix

int HubrixWaitStartupThread(DWORD milliseconds) { return hubrix::WaitForStartupThread(milliseconds) ? 1 : 0; }

HubrixStartupTrace HubrixGetStartupTrace(void) {
  hubrix::Startup& s = hubrix::St();
  HubrixStartupTrace t;
  t.splashShownTick = s.shownTick;
  t.installationDoneTick = s.doneTick;
  t.splashClosedTick = s.closedTick;
  t.closedBy = s.closedBy;
  return t;
}

Ond* HubrixApplicationRecord(void) { return &hubrix::TheOnd(); }
