// The colour and font dialogs, the extended error of the common dialogs, and the UI-script
// step they all take. A colour is answered as "#RRGGBB", "r,g,b" or a decimal COLORREF (empty:
// the colour the dialog starts with); a font as "Face" or "Face,points" (empty: the font it
// starts with).

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cdlg_internal.h"

namespace standin::cdlg {
namespace {
// Kept per thread and not cleared by reading: a code stays until the next dialog call on the same
// thread sets it back to 0.
thread_local DWORD lastError = 0;

// Writes *out only on success, so the caller's starting colour survives a failed parse. The
// trailing %c catches leftover text: with it sscanf counts 4 instead of 3 and the form does not
// match.
bool ParseColor(const std::string& text, COLORREF* out) {
  unsigned r, g, b;
  char tail;
  // The length is checked because %2x also takes a single digit. "#FF8000" gives 255, 128, 0.
  if (text.size() == 7 && text[0] == '#' && sscanf(text.c_str() + 1, "%2x%2x%2x%c", &r, &g, &b, &tail) == 3) {
    *out = RGB(r, g, b);
    return true;
  }
  if (sscanf(text.c_str(), "%u , %u , %u %c", &r, &g, &b, &tail) == 3 && r < 256 && g < 256 && b < 256) {
    *out = RGB(r, g, b);
    return true;
  }
  char* end = nullptr;
  unsigned long v = strtoul(text.c_str(), &end, 10);
  // A COLORREF has red in its low byte, so "255" is pure red. Comparing end with the start refuses
  // text without digits.
  if (end && *end == 0 && end != text.c_str() && v <= 0xFFFFFF) {
    *out = static_cast<COLORREF>(v);
    return true;
  }
  return false;
}
}  // namespace

void SetError(DWORD code) { lastError = code; }

bool TakeStep(const std::string& name, ui::Step* step) {
  if (ui::TakeNext(ui::StepKind::CommonDialog, name, *step)) return true;
  ui::Unexpected("common dialog: " + name);
  return false;
}

void Log(const std::string& name, const std::string& caption, UINT flags, BOOL answer, bool scripted) {
  ui::Event ev{ui::StepKind::CommonDialog, name, caption, flags, answer, scripted};
  ui::Record(ev);
}

}  // namespace standin::cdlg

using namespace standin;

DWORD CommDlgExtendedError(void) { return cdlg::lastError; }

// Shows no window: the script's step alone decides. The record is checked first, so a call that
// fails these checks uses up no step.
BOOL ChooseColorA(LPCHOOSECOLORA cc) {
  cdlg::SetError(0);
  if (!cc || cc->lStructSize != sizeof(CHOOSECOLORA)) {
    cdlg::SetError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if ((cc->Flags & CC_ENABLEHOOK) && !cc->lpfnHook) {
    cdlg::SetError(CDERR_NOHOOK);
    return FALSE;
  }
  ui::Step step;
  bool scripted = cdlg::TakeStep("ChooseColor", &step);
  BOOL ok = scripted && step.answer;
  if (ok) {
    COLORREF c = (cc->Flags & CC_RGBINIT) ? cc->rgbResult : 0;
    if (!step.text.empty() && !cdlg::ParseColor(step.text, &c)) {
      ui::Unexpected("ChooseColor: \"" + step.text + "\" is not a colour");
      ok = FALSE;
    } else {
      cc->rgbResult = c;
    }
  }
  cdlg::Log("ChooseColor", "", cc->Flags, ok, scripted);
  return ok;
}

BOOL ChooseFontA(LPCHOOSEFONTA cf) {
  cdlg::SetError(0);
  if (!cf || cf->lStructSize != sizeof(CHOOSEFONTA)) {
    cdlg::SetError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (!cf->lpLogFont) {
    cdlg::SetError(CDERR_INITIALIZATION);
    return FALSE;
  }
  if ((cf->Flags & CF_ENABLEHOOK) && !cf->lpfnHook) {
    cdlg::SetError(CDERR_NOHOOK);
    return FALSE;
  }
  if ((cf->Flags & CF_LIMITSIZE) && cf->nSizeMax < cf->nSizeMin) {
    cdlg::SetError(CFERR_MAXLESSTHANMIN);
    return FALSE;
  }
  ui::Step step;
  bool scripted = false;
  BOOL ok = FALSE;
  // RunFontDialog takes the script's step itself; taking one here as well would use two steps for
  // one dialog.
  if (cdlg::FontDialogNeedsWindow(*cf)) {
    ok = cdlg::RunFontDialog(cf, &step, &scripted);
    // An error with no step taken marks a dialog that could not be made, and the call ends without
    // a log entry. No step and no error is logged as a cancelled dialog.
    if (!scripted && CommDlgExtendedError()) return FALSE;
  } else {
    scripted = cdlg::TakeStep("ChooseFont", &step);
    ok = scripted && step.answer;
  }
  if (ok) {
    LOGFONTA& lf = *cf->lpLogFont;
    if (!(cf->Flags & CF_INITTOLOGFONTSTRUCT)) {
      memset(&lf, 0, sizeof lf);
      lf.lfHeight = -13;
      lf.lfWeight = 400;
      strcpy(lf.lfFaceName, "MS Sans Serif");
    }
    int height = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    // Tenths of a point at 96 pixels an inch, rounded by the added 48: height 13 gives (9360 + 48)
    // / 96 = 98.
    cf->iPointSize = (height * 72 * 10 + 48) / 96;
    if (!step.text.empty()) {
      std::string face = step.text;
      size_t comma = face.find(',');
      if (comma != std::string::npos) {
        int points = atoi(face.c_str() + comma + 1);
        if (points > 0) {
          // Whole points to pixels, negative because it is a character height: 12 points give
          // (1152 + 36) / 72 = 16, so -16, with iPointSize 120.
          lf.lfHeight = -((points * 96 + 36) / 72);
          cf->iPointSize = points * 10;
        }
        face.resize(comma);
      }
      memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
      strncpy(lf.lfFaceName, face.c_str(), sizeof lf.lfFaceName - 1);
    }
    cf->nFontType = SCREEN_FONTTYPE | (lf.lfWeight >= 700 ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                    (lf.lfItalic ? ITALIC_FONTTYPE : 0);
  }
  cdlg::Log("ChooseFont", "", cf->Flags, ok, scripted);
  return ok;
}
