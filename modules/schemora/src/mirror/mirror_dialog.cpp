// The settings dialog of the contact mirror, "ErintkezoTukorBox": the switches, the scope and the
// run mode, the four text styles, the offsets with their spin buttons and the preview. The dialog
// works on a copy of the settings; OK makes the copy the module's settings, Cancel drops it.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>

#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "mirror/contact_mirror.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {
namespace {

constexpr int kPreview = 20008;
constexpr int kDefaults = 20009;
constexpr int kHelpTopic = 190;
constexpr int kSpinTimer = 32000;
// Room for the longest value in range, "-420.00" with seven characters, and two more. The buffer
// in TakeOffset is sized from it.
constexpr int kEditLength = 9;
constexpr double kSpinStep = 0.5;

using S = ContactMirrorSettings;

// The tables hold member pointers, not addresses, so they name a field of whichever settings
// object is used. Here that is always the edited copy.
struct Check {
  int id;
  int32_t S::*value;
};
const Check kChecks[] = {{20001, &S::tukorMade}, {1690, &S::tipusMade}, {1819, &S::adatMade},
                         {1701, &S::grafika},    {1702, &S::uzenet}};

// The stored value is the button's distance from first, so the ids of a group must be consecutive
// and in the order of the values: in the hatokor group 20005 stands for 2, the rectangle.
struct Radio {
  int first, last;
  int32_t S::*value;
};
const Radio kRadios[] = {{20003, 20005, &S::hatokor}, {20006, 20007, &S::vegrehajtas}};

struct StyleButton {
  int id;
  TextStyleData S::*style;
};
const StyleButton kStyleButtons[] = {
    {20137, &S::typeStyle}, {20101, &S::dataStyle}, {20111, &S::contactStyle}, {20121, &S::referenceStyle}};

struct OffsetEdit {
  int edit, up, down;
  double S::*value;
};
const OffsetEdit kOffsets[] = {
    {20138, 20139, 20140, &S::tipusX},     {20141, 20142, 20143, &S::tipusY},
    {20102, 20103, 20104, &S::adatX},      {20105, 20106, 20107, &S::adatY},
    {20144, 20145, 20146, &S::adatYM},     {20112, 20113, 20114, &S::erintkezoX},
    {20115, 20116, 20117, &S::erintkezoY}, {20122, 20123, 20124, &S::refTextX},
    {20125, 20126, 20127, &S::refTextY},   {20131, 20132, 20133, &S::refPoz},
    {20134, 20135, 20136, &S::refDelta},
};

// The copy the dialog edits.
ContactMirrorSettings& Edited() {
  // Static, so it outlives the dialog and keeps old edits until WM_INITDIALOG overwrites it.
  static ContactMirrorSettings edited;
  return edited;
}

void Repaint(HWND dialog) {
  InvalidateRect(GetDlgItem(dialog, kPreview), nullptr, FALSE);
  PaintContactMirrorPreview(dialog, Edited());
}

// Setting the text of a single-line edit raises EN_CHANGE, so the value comes straight back
// through TakeOffset. For 6.5 the text "  6.50" reads as the same number and nothing more happens.
void ShowOffset(HWND dialog, const OffsetEdit& o) {
  char text[32];
  snprintf(text, sizeof text, "%6.2f", Edited().*o.value);
  SetDlgItemTextA(dialog, o.edit, text);
}

void ShowSwitches(HWND dialog) {
  const ContactMirrorSettings& s = Edited();
  for (const Check& c : kChecks) CheckDlgButton(dialog, c.id, s.*c.value ? BST_CHECKED : BST_UNCHECKED);
  for (const Radio& r : kRadios) CheckRadioButton(dialog, r.first, r.last, r.first + s.*r.value);
}

void ShowAll(HWND dialog) {
  ShowSwitches(dialog);
  for (const OffsetEdit& o : kOffsets) ShowOffset(dialog, o);
}

// The edit's text as a number, taken only inside -420..420 (otherwise the value stays).
void TakeOffset(HWND dialog, const OffsetEdit& o) {
  char text[kEditLength + 2] = {0};
  GetDlgItemTextA(dialog, o.edit, text, sizeof text);
  char* end = nullptr;
  // strtod skips the padding blanks of "%6.2f" and stops at the first character that doesn't
  // belong to a number. An empty edit, or a lone "-" while typing, leaves end at text, and the old
  // value stays.
  const double value = strtod(text, &end);
  // Written as a negated range test so that a NaN, which strtod can return, is refused too.
  if (end == text || !(value >= -kMirrorOffsetLimit && value <= kMirrorOffsetLimit)) return;
  // Ends the echo of texts set by the program without another repaint.
  if (value == Edited().*o.value) return;
  Edited().*o.value = value;
  Repaint(dialog);
}

// The step goes through the edit's text and TakeOffset, so it meets the same limits as typing:
// from 419.50 it reaches 420.00, and a further step to 420.50 is not taken.
void Spin(HWND dialog, const OffsetEdit& o, double step) {
  char text[32];
  snprintf(text, sizeof text, "%6.2f", Edited().*o.value + step);
  SetDlgItemTextA(dialog, o.edit, text);
  TakeOffset(dialog, o);
}

// The host's text attribute dialog on one style; the result is kept only when it was accepted.
void ChooseStyle(HWND dialog, TextStyleData& style) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  if (!d) return;
  // The host's current text style is the exchange buffer: SetTextAttrib gets the style there, and
  // the result is read back from the same place.
  memcpy(&d->currentTextStyle, &style, sizeof style);
  if (SetTextAttrib(dialog)) {
    memcpy(&style, &d->currentTextStyle, sizeof style);
    Repaint(dialog);
  }
}

bool OnCommand(HWND dialog, int id, int code) {
  ContactMirrorSettings& s = Edited();
  // Edits come before the click filter below, because EN_CHANGE would be dropped there. Their
  // other notifications count as handled without any action.
  for (const OffsetEdit& o : kOffsets) {
    if (id == o.edit && code == EN_CHANGE) TakeOffset(dialog, o);
    if (id == o.edit) return true;
  }
  // Buttons act on their click only (owner-drawn spins also report being pressed and released).
  if (code != BN_CLICKED) return false;
  for (const OffsetEdit& o : kOffsets) {
    if (id == o.up) Spin(dialog, o, kSpinStep);
    if (id == o.down) Spin(dialog, o, -kSpinStep);
    if (id == o.up || id == o.down) return true;
  }
  for (const Check& c : kChecks)
    if (id == c.id) {
      s.*c.value = IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0;
      Repaint(dialog);
      return true;
    }
  for (const Radio& r : kRadios)
    if (id >= r.first && id <= r.last) {
      s.*r.value = id - r.first;
      CheckRadioButton(dialog, r.first, r.last, id);
      Repaint(dialog);
      return true;
    }
  for (const StyleButton& b : kStyleButtons)
    if (id == b.id) {
      ChooseStyle(dialog, s.*b.style);
      return true;
    }
  switch (id) {
    case kDefaults:
      // Only the edited copy is reset, so Cancel still leaves the module's settings as they were.
      SetContactMirrorDefaults(&s);
      ShowAll(dialog);
      Repaint(dialog);
      return true;
    case IDOK:
      // The whole structure is copied, so fields without a control here, such as muveletX, must
      // have been filled from the module's settings first. WM_INITDIALOG does that.
      Mirror().settings = s;
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

INT_PTR CALLBACK ContactMirrorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // Must come before ShowAll, which fills the controls from this copy.
      Edited() = Mirror().settings;
      for (const OffsetEdit& o : kOffsets) SendDlgItemMessageA(dialog, o.edit, EM_LIMITTEXT, kEditLength, 0);
      ShowAll(dialog);
      return TRUE;
    case WM_PAINT:
      ShowSwitches(dialog);
      // FALSE leaves the message to the default dialog processing, which does the actual painting
      // and validates the window.
      return FALSE;
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      // The preview is drawn here whenever Windows asks for it, for example after being uncovered;
      // Repaint covers changes of the settings.
      if (id == kPreview) {
        PaintContactMirrorPreview(dialog, Edited());
        return TRUE;
      }
      for (const OffsetEdit& o : kOffsets) {
        if (id == o.up) CheckIncrementButton(item, 1, dialog);
        if (id == o.down) CheckIncrementButton(item, 2, dialog);
      }
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == kSpinTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_HELP:
      HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      // Stops any spin timer still running when the dialog closes.
      KillTimer(dialog, kSpinTimer);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
