// Message boxes, shared strings, the newer-version warning, dialog system menus, the colour
// dialog, numbered system errors and the resource library names of the central library.
#include <stdio.h>
#include <string.h>

#include <commdlg.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <windows.h>

#include "core/core.h"
#include "messages_internal.h"
#include "records/appl_dll_vez_mu.h"
#include "records/language_code.h"

namespace hubrix {
namespace {

constexpr int kBoxTextControl = 1656;
constexpr int kBoxNoButton = 7;
constexpr int kYesCaptionString = 1640;
constexpr int kSysMenuTextString = 1636;
constexpr int kSysMenuItem = 1006;
constexpr int kNewVersionMessage = 1512;
constexpr int kMaxBoxText = 1023;

// The message box: one set for the process; the box is modal and never opened from inside itself.
struct BoxState {
  HICON icons[4] = {};  // stop, question, hand, program icon; each loaded on first use
  HICON icon = nullptr;
  char text[kMaxBoxText + 1] = {};
  int buttonCount = 1;
  bool cancelShown = false;
  bool noShown = false;
  bool yesCaption = false;
};

BoxState& Box() {
  static BoxState box;
  return box;
}

bool g_newVersionConfirmed = false;
HINSTANCE g_planTexts = nullptr;

HICON BoxIcon(int icon) {
  static const char* const names[4] = {"IconStop", "IconQuest", "IconHand", "zarvowin"};
  int slot = icon == 16 ? 0 : icon == 32 ? 1 : icon == 64 ? 2 : 3;
  HICON& kept = Box().icons[slot];
  if (!kept && Resources()) kept = LoadIconA(Resources(), names[slot]);
  return kept;
}

void CentreOfMainClient(POINT* centre) {
  RECT client{0, 0, 0, 0};
  GetClientRect(MainWindow(), &client);
  centre->x = (client.left + client.right) / 2;
  centre->y = (client.top + client.bottom) / 2;
  ClientToScreen(MainWindow(), centre);
}

int TextHeight(HWND control, int width, const char* text) {
  HDC dc = GetDC(control);
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  RECT r{0, 0, width, 0};
  DrawTextA(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  if (old) SelectObject(dc, old);
  ReleaseDC(control, dc);
  return r.bottom - r.top;
}

void LayoutBox(HWND dialog) {
  const BoxState& box = Box();
  int iconW = GetSystemMetrics(SM_CXICON), iconH = GetSystemMetrics(SM_CYICON);
  HWND textControl = GetDlgItem(dialog, kBoxTextControl);
  RECT textRect{0, 0, 0, 0}, okRect{0, 0, 0, 0};
  GetWindowRect(textControl, &textRect);
  GetWindowRect(GetDlgItem(dialog, IDOK), &okRect);
  int textW = textRect.right - textRect.left;
  int buttonW = okRect.right - okRect.left, buttonH = okRect.bottom - okRect.top;
  // The frame that the window adds around its client area.
  int frameW = 2 * GetSystemMetrics(SM_CXDLGFRAME);
  int frameH = 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);

  int width = frameW + textW + iconW + 18;
  int blockH = TextHeight(textControl, textW, box.text);
  if (blockH < iconH) blockH = iconH;
  int height = buttonH + 18 + frameH + blockH;

  POINT centre;
  CentreOfMainClient(&centre);
  MoveWindow(dialog, centre.x - width / 2, centre.y - height / 2, width, height, FALSE);
  MoveWindow(textControl, iconW + 12, 6, textW, blockH, FALSE);

  RECT client{0, 0, 0, 0};
  GetClientRect(dialog, &client);
  int single = (client.right - client.left) / 2 - buttonW / 2;
  int y = blockH + 12;
  int step = box.buttonCount == 3 ? buttonW + 6 : (buttonW + 6) / 2;
  int okX = box.buttonCount == 1 ? single : single - step;
  MoveWindow(GetDlgItem(dialog, IDOK), okX, y, buttonW, buttonH, FALSE);
  HWND cancel = GetDlgItem(dialog, IDCANCEL), no = GetDlgItem(dialog, kBoxNoButton);
  if (box.buttonCount == 2) {
    HWND other = box.noShown ? no : cancel;
    MoveWindow(other, single + step, y, buttonW, buttonH, FALSE);
  } else if (box.buttonCount == 3) {
    MoveWindow(no, single, y, buttonW, buttonH, FALSE);
    MoveWindow(cancel, single + step, y, buttonW, buttonH, FALSE);
  }
  // Buttons the mode does not use stay out of sight.
  ShowWindow(cancel, box.cancelShown ? SW_SHOW : SW_HIDE);
  ShowWindow(no, box.noShown ? SW_SHOW : SW_HIDE);

  SetCursorPos(centre.x, centre.y);
  SetWindowTextA(textControl, box.text);
  if (box.yesCaption) {
    char yes[64] = "OK";
    VrSysString(kYesCaptionString, yes, sizeof yes);
    SetDlgItemTextA(dialog, IDOK, yes);
  }
}

INT_PTR CALLBACK StrovanBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: LayoutBox(dialog); return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(dialog, &ps);
      if (Box().icon) DrawIcon(dc, 6, 9, Box().icon);
      EndPaint(dialog, &ps);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, IDOK); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case kBoxNoButton: EndDialog(dialog, kBoxNoButton); return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// Without the box template (no resource library) the platform's own box asks the same question.
INT_PTR FallbackBox(HWND parent, int buttons) {
  UINT type = buttons == 1 ? MB_OKCANCEL : buttons == 3 ? MB_YESNOCANCEL : buttons == 4 ? MB_YESNO : MB_OK;
  int answer = MessageBoxA(parent, Box().text, "Brinvexo STROVAN", type | MB_ICONSTOP);
  if (answer == IDYES) return IDOK;
  return answer;
}

}  // namespace

void FormatMessageText(const char* format, const char* text, char* out, int size) {
  if (!out || size <= 0) return;
  int n = 0;
  bool textUsed = false;
  auto put = [&](char c) {
    if (n < size - 1) out[n++] = c;
  };
  for (const char* p = format ? format : ""; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      if (!textUsed && text)
        for (const char* t = text; *t; ++t) put(*t);
      textUsed = true;
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      put('%');
      ++p;
    } else {
      put(*p);
    }
  }
  out[n] = 0;
}

void ShowSystemError(int code, HWND parent, const char* subject, const char* operation, const char* detail) {
  char text[512];
  if (parent) {
    snprintf(text, sizeof text, "%s: [S%04i]\n%s-%s!\n%s", "Rendszer hiba", code, subject ? subject : "",
             operation ? operation : "", detail ? detail : "");
    StrovanBoxQuestion(parent, Resources(), 0, text, 16, 0);
  }
  snprintf(text, sizeof text, "%s: [S%04i] %s-%s! %s", "Rendszer hiba", code, subject ? subject : "",
           operation ? operation : "", detail ? detail : "");
  SystemLogMap(text, nullptr);
}

void BuildResourceLibraryName(const char* base, char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  const ApplDllVezMu* host = Host();
  const char* root = host ? host->install_root : "";
  const char* code = host ? host->second_language_code : kDefaultLanguageCode;
  if (!IsLanguageCode(code, kSecondLanguageField)) {
    char what[40], instead[64];
    snprintf(what, sizeof what, "\"%.16s\"", code);
    snprintf(instead, sizeof instead, "\"%s\" is used for the resource library", kDefaultLanguageCode);
    ReportRefused("Language code", what, "not a plain name of letters", instead);
    code = kDefaultLanguageCode;
  }
  const char* suffix = "Rc.dll";
  size_t rest = strlen(base) + strlen(code) + strlen(suffix);
  if (strlen(root) + rest < static_cast<size_t>(size)) {
    const char* b = base;
    while (*b == '\\' || *b == '/') ++b;
    snprintf(out, static_cast<size_t>(size), "%s%s%s%s", root, b, code, suffix);
  } else if (rest < static_cast<size_t>(size)) {
    snprintf(out, static_cast<size_t>(size), "%s%s%s", base, code, suffix);
  } else {
    MessageBeep(MB_OK);
  }
}

HINSTANCE LoadPlanTextLibrary() {
  if (g_planTexts) return g_planTexts;
  char name[MAX_PATH];
  BuildResourceLibraryName("\\ZarvoWin32\\Strovan\\Ordavix", name, sizeof name);
  g_planTexts = LoadLibraryA(name);
  if (!g_planTexts) BaseMessageBox(MainWindow(), name, "LoadLibrary ERROR", 0);
  return g_planTexts;
}

HINSTANCE PlanTextLibrary() { return g_planTexts; }

void FreePlanTextLibrary() {
  if (g_planTexts) FreeLibrary(g_planTexts);
  g_planTexts = nullptr;
}

void ForgetNewVersionConfirmation() { g_newVersionConfirmed = false; }

}  // namespace hubrix

using namespace hubrix;

namespace {
int CopyStringResource(HINSTANCE library, int id, char* buffer, int size) {
  if (!library || !buffer || size <= 0) return 0;
  char text[4096];
  int n = LoadStringA(library, static_cast<UINT>(id), text, sizeof text);
  if (n <= 0) return 0;
  if (n > size - 1) n = size - 1;
  memcpy(buffer, text, static_cast<size_t>(n));
  buffer[n] = 0;
  return n;
}
}  // namespace

// Message boxes open now, nested ones counted.
static int g_openBoxes = 0;

namespace hubrix {
int OpenMessageBoxCount() { return g_openBoxes; }
}  // namespace hubrix

int StrovanBoxQuestion(HWND parent, HINSTANCE instance, int stringId, const char* text, int icon, int buttons) {
  if (!parent) return 0;
  BoxState& box = Box();
  box.icon = BoxIcon(icon);
  box.cancelShown = buttons == 1 || buttons == 3;
  box.noShown = buttons == 3 || buttons == 4;
  box.yesCaption = box.noShown;
  box.buttonCount = buttons == 3 ? 3 : (buttons == 1 || buttons == 4) ? 2 : 1;

  char format[512] = "%s";
  if (stringId >= 1) {
    format[0] = 0;
    if (instance) LoadStringA(instance, static_cast<UINT>(stringId), format, sizeof format);
  }
  FormatMessageText(format, text, box.text, sizeof box.text);

  INT_PTR answer = -1;
  ++g_openBoxes;
  if (Resources()) answer = DialogBoxParamA(Resources(), "StrovanBox", parent, StrovanBoxProc, 0);
  if (answer < 0) answer = FallbackBox(parent, buttons);
  --g_openBoxes;
  if (answer == IDOK && (buttons == 3 || buttons == 4)) return IDYES;
  if (answer == IDCANCEL && buttons == 4) return IDNO;
  return static_cast<int>(answer);
}

int VrSysString(int id, char* buffer, int size) { return CopyStringResource(Resources(), id, buffer, size); }

int PlanString(int id, char* buffer, int size) { return CopyStringResource(PlanTextLibrary(), id, buffer, size); }

int NewVersionDetectedError(HWND parent) {
  if (g_newVersionConfirmed) return 1;
  int answer = StrovanBoxQuestion(parent ? parent : MainWindow(), Resources(), kNewVersionMessage, "", 16, 1);
  if (answer == IDOK) g_newVersionConfirmed = true;
  return answer;
}

int SetDlgSysMenu(HWND dialog) {
  HMENU menu = GetSystemMenu(dialog, FALSE);
  if (!menu) return 0;
  char text[128] = {0};
  VrSysString(kSysMenuTextString, text, sizeof text);
  InsertMenuA(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  return InsertMenuA(menu, 0, MF_BYPOSITION | MF_STRING, kSysMenuItem, text);
}

int SetColor(HWND owner, COLORREF* colour, COLORREF companion) {
  if (!colour) return 1;
  static COLORREF custom[16];
  custom[0] = *colour;
  custom[1] = companion;
  for (int i = 2; i < 16; ++i) custom[i] = *colour;
  CHOOSECOLORA cc;
  memset(&cc, 0, sizeof cc);
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = *colour;
  cc.lpCustColors = custom;
  cc.Flags = CC_FULLOPEN | CC_RGBINIT;
  if (!ChooseColorA(&cc)) return 1;
  *colour = cc.rgbResult;
  return 0;
}
