// The font dialog as a window, for callers that give it a template of their own or a hook: the
// dialog is made from the caller's template (or a plain one), the face list (1136) and the size
// list (1138) are filled and set to the starting font, the hook sees WM_INITDIALOG with the
// CHOOSEFONTA and every message before the dialog does, and the script's step plays its actions
// on it. OK answers with the face and the size the two lists show unless the step names a font.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cdlg_internal.h"
#include "dlg_internal.h"

namespace standin::cdlg {
namespace {

constexpr int kFaceList = 1136, kStyleList = 1137, kSizeList = 1138;

// Lives on RunFontDialog's stack and is reached through DWL_USER, so it is valid only while that
// call runs.
struct FontDialogState {
  LPCHOOSEFONTA cf = nullptr;
  bool accepted = false;
  std::string answer;  // "Face,points" read from the lists at OK
};

FontDialogState* FontStateOf(HWND hwnd) {
  return reinterpret_cast<FontDialogState*>(GetWindowLongA(hwnd, DWL_USER));
}

// Prefers the selected row and falls back to the window text, which in a simple combo box is what
// was typed. A caller's template may lack the control, which gives an empty string. The length
// test leaves room for the closing zero.
std::string SelectedText(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  if (!list) return std::string();
  char text[LF_FACESIZE + 16] = {};
  const LRESULT row = SendMessageA(list, CB_GETCURSEL, 0, 0);
  if (row >= 0 && SendMessageA(list, CB_GETLBTEXTLEN, row, 0) < static_cast<LRESULT>(sizeof text))
    SendMessageA(list, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
  else
    GetWindowTextA(list, text, sizeof text);
  return text;
}

void FillFontLists(HWND dialog, const CHOOSEFONTA& cf) {
  const LOGFONTA& lf = *cf.lpLogFont;
  // The same starting face as in ChooseFontA: without CF_INITTOLOGFONTSTRUCT the caller's LOGFONT
  // is not taken as a starting font.
  const char* start = (cf.Flags & CF_INITTOLOGFONTSTRUCT) && lf.lfFaceName[0] ? lf.lfFaceName : "MS Sans Serif";
  for (const char* face : {"Arial", "Courier New", "MS Sans Serif", "Times New Roman", "Verdana"})
    SendDlgItemMessageA(dialog, kFaceList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face));
  // A starting face outside the fixed list is added first, because the selection below can find
  // only what is in the list.
  if (SendDlgItemMessageA(dialog, kFaceList, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>(start)) == CB_ERR)
    SendDlgItemMessageA(dialog, kFaceList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(start));
  SendDlgItemMessageA(dialog, kFaceList, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(start));
  for (const char* style : {"Normal", "Bold", "Italic"})
    SendDlgItemMessageA(dialog, kStyleList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style));
  // Row 1 is "Bold", chosen from weight 700 up, the limit ChooseFontA also uses for BOLD_FONTTYPE.
  SendDlgItemMessageA(dialog, kStyleList, CB_SETCURSEL, lf.lfWeight >= 700 ? 1 : 0, 0);
  for (int points : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {
    char text[8];
    snprintf(text, sizeof text, "%i", points);
    SendDlgItemMessageA(dialog, kSizeList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  const int height = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
  // iPointSize is in tenths, so 120 gives 12. Without it the size comes from the pixel height,
  // rounded: 13 gives (936 + 48) / 96 = 10.
  const int points = cf.iPointSize > 0 ? cf.iPointSize / 10 : (height * 72 + 48) / 96;
  char text[12];
  snprintf(text, sizeof text, "%i", points);
  SendDlgItemMessageA(dialog, kSizeList, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
}

INT_PTR CALLBACK FontDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  FontDialogState* state = msg == WM_INITDIALOG ? reinterpret_cast<FontDialogState*>(lParam) : FontStateOf(hwnd);
  if (!state) return FALSE;
  LPCHOOSEFONTA cf = state->cf;
  // Needs the flag as well as the pointer, so a leftover lpfnHook without CF_ENABLEHOOK is
  // ignored.
  const bool hooked = (cf->Flags & CF_ENABLEHOOK) && cf->lpfnHook;
  if (hooked && msg != WM_INITDIALOG) {
    // Any non-zero answer ends the handling, so a hook that swallows IDOK keeps the dialog open.
    if (INT_PTR r = static_cast<INT_PTR>(cf->lpfnHook(hwnd, msg, wParam, lParam))) return r;
  }
  switch (msg) {
    case WM_INITDIALOG:
      // Stored before the lists are filled, as messages sent back meanwhile look the state up
      // through DWL_USER.
      SetWindowLongA(hwnd, DWL_USER, reinterpret_cast<LONG>(state));
      FillFontLists(hwnd, *cf);
      // Comes after the filling so that the hook sees the starting font and can change it; it gets
      // the CHOOSEFONTA as lParam.
      if (hooked) cf->lpfnHook(hwnd, WM_INITDIALOG, wParam, reinterpret_cast<LPARAM>(cf));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          const std::string face = SelectedText(hwnd, kFaceList), size = SelectedText(hwnd, kSizeList);
          // Written in the form of a script's text, which ChooseFontA then parses: "Arial" and
          // "12" give "Arial,12". A size that is not a positive number is left out, and
          // ChooseFontA keeps the starting size.
          state->answer = face + (atoi(size.c_str()) > 0 ? "," + size : std::string());
          state->accepted = true;
          EndDialog(hwnd, IDOK);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(hwnd, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

res::DialogItem FontItem(const char* cls, const char* text, int id, DWORD style, int x, int y, int cx, int cy) {
  res::DialogItem it;
  it.className = cls;
  it.text = text;
  it.id = id;
  it.style = style | WS_CHILD | WS_VISIBLE;
  it.x = x;
  it.y = y;
  it.cx = cx;
  it.cy = cy;
  return it;
}

// Used for a hook without a template. It carries the same list ids that FillFontLists and the OK
// button work with.
res::DialogTemplate PlainFontTemplate() {
  res::DialogTemplate t;
  t.name = "ChooseFont";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;
  t.cx = 260;
  t.cy = 140;
  t.caption = "Font";
  t.items = {
      FontItem("STATIC", "&Font:", 1088, SS_LEFT, 6, 6, 100, 10),
      FontItem("COMBOBOX", "", kFaceList, CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP, 6, 18, 120, 80),
      FontItem("STATIC", "Font st&yle:", 1089, SS_LEFT, 132, 6, 50, 10),
      FontItem("COMBOBOX", "", kStyleList, CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP, 132, 18, 60, 80),
      FontItem("STATIC", "&Size:", 1090, SS_LEFT, 198, 6, 50, 10),
      FontItem("COMBOBOX", "", kSizeList, CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP, 198, 18, 50, 80),
      FontItem("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 146, 120, 50, 14),
      FontItem("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 202, 120, 50, 14),
  };
  return t;
}

}  // namespace

// ChooseFontA asks this to choose its path: without a template or hook nobody could see the
// window, so the step is answered without one.
bool FontDialogNeedsWindow(const CHOOSEFONTA& cf) {
  return (cf.Flags & (CF_ENABLETEMPLATE | CF_ENABLETEMPLATEHANDLE | CF_ENABLEHOOK)) != 0;
}

// Takes the step in place of ChooseFontA and hands it back through step and scripted. The early
// returns leave scripted FALSE and an extended error set, by which the caller knows that no dialog
// was shown.
BOOL RunFontDialog(LPCHOOSEFONTA cf, ui::Step* step, bool* scripted) {
  *scripted = false;
  res::DialogTemplate t;
  bool found = true;
  if (cf->Flags & CF_ENABLETEMPLATEHANDLE) {
    // The handle flag wins over the name flag; hInstance is then the template in memory and not a
    // module.
    found = dlg::ParseBinaryTemplate(reinterpret_cast<const void*>(cf->hInstance), &t);
  } else if (cf->Flags & CF_ENABLETEMPLATE) {
    std::string ignored;
    found = dlg::FindTemplate(cf->hInstance, cf->lpTemplateName, &t, &ignored);
  } else {
    t = PlainFontTemplate();
  }
  if (!found) {
    SetError(CDERR_FINDRESFAILURE);
    return FALSE;
  }
  FontDialogState state;
  state.cf = cf;
  HWND owner = cf->hwndOwner ? GetAncestor(cf->hwndOwner, GA_ROOT) : nullptr;
  HWND fd = dlg::Create(t, "ChooseFont", cf->hInstance, owner, FontDialogProc, reinterpret_cast<LPARAM>(&state), true);
  if (!fd) {
    SetError(CDERR_DIALOGFAILURE);
    return FALSE;
  }
  // Only an owner that was enabled is disabled here and enabled again at the end.
  const bool disabled = owner && IsWindowEnabled(owner);
  if (disabled) EnableWindow(owner, FALSE);
  ShowWindow(fd, SW_SHOWNORMAL);
  *scripted = TakeStep("ChooseFont", step);
  dlg::PumpPending(fd);
  if (*scripted) {
    // The guards are repeated before each move because the hook or the actions can end or destroy
    // the dialog at any point.
    if (!step->actions.empty() && IsWindow(fd) && !dlg::IsEnded(fd)) ui::Play(fd, step->actions);
    if (IsWindow(fd) && !dlg::IsEnded(fd)) {
      std::string why;
      dlg::Press(fd, step->answer ? IDOK : IDCANCEL, &why);
    }
  } else if (IsWindow(fd) && !dlg::IsEnded(fd)) {
    dlg::CancelAsEscape(fd);
  }
  dlg::PumpPending(fd);
  // A hook may have swallowed the button or the escape; the dialog is then closed here without
  // being accepted.
  if (IsWindow(fd) && !dlg::IsEnded(fd)) EndDialog(fd, IDCANCEL);
  // Enabled before the dialog goes, so that Windows can give the activation back to the owner.
  if (disabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(fd)) DestroyWindow(fd);
  // The step's font, when it names one, is the answer; else what the dialog's lists show.
  if (state.accepted && step->text.empty()) step->text = state.answer;
  // Only the dialog's own IDOK branch sets accepted. A hook that ends the dialog itself therefore
  // gives FALSE, whatever result it passed to EndDialog.
  return state.accepted ? TRUE : FALSE;
}

}  // namespace standin::cdlg
