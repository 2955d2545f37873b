// The panel position dialog (see panel_position.h).
#include "panel_position.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/dialog_placement.h"
#include "records/project_settings_record.h"

namespace panelposition {

namespace {

// Runs a dialog in which the user picks a strip and a place on it, held as one int: 0 or less is
// the start, 1..1022 a number, above that the end. RunPanelPositionBox passes the box as lParam,
// WM_INITDIALOG keeps it in the dialog's user slot, and later messages take it from there.
// Commands change the box first and then redraw the controls from it, so the box, not the
// controls, holds the choice. While the code writes the edit itself, the showing flag keeps the
// resulting EN_CHANGE from counting as typing.
constexpr int kPanelPositionChars = 5;
constexpr uint8_t kPanelSettingsChanged = 1;

// Null for messages that arrive before WM_INITDIALOG and again once WM_DESTROY has cleared the
// slot, so the caller has to test it.
PanelPositionBox* PanelBoxOf(HWND dialog) {
  return reinterpret_cast<PanelPositionBox*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// At 1 Down is off and Up on, at 1022 Up is off and Down on; 0 behaves like 1 here and 9999 like
// 1022.
void EnablePanelArrows(HWND dialog, int position) {
  EnableWindow(GetDlgItem(dialog, kDownButton), position > 1 ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kUpButton), position < kPanelLastPosition ? TRUE : FALSE);
}

// Setting an edit's text sends EN_CHANGE before the call returns, so the flag must be up around
// the whole redraw.
void ShowPanelChoice(HWND dialog, PanelPositionBox& box) {
  box.showing = 1;
  ShowPanelPositionChoice(dialog, box.position, box.offset, box.words);
  box.showing = 0;
}

// The format has to take exactly one int, since the shown number is its sole argument.
void ShowPanelNumber(HWND dialog, PanelPositionBox& box, const char* format) {
  char text[16] = {};
  snprintf(text, sizeof text, format, box.position + box.offset);
  box.showing = 1;
  SetDlgItemTextA(dialog, kPositionEdit, text);
  box.showing = 0;
}

// The number in 503 less the offset; false when the text is no number.
bool TypedPanelPosition(HWND dialog, const PanelPositionBox& box, int* position) {
  char text[16] = {};
  GetDlgItemTextA(dialog, kPositionEdit, text, sizeof text);
  char* end = nullptr;
  const long value = strtol(text, &end, 10);
  // No digits at all, as in an empty edit. *position is left untouched whenever the result is
  // false.
  if (end == text) return false;
  while (*end == ' ') ++end;
  // Blanks may follow the number, other characters may not: with offset 100, "105 " gives 5 and
  // "105a" is refused.
  if (*end) return false;
  *position = static_cast<int>(value) - box.offset;
  return true;
}

// 503 changed: a number 1..1022 becomes the position, anything else beeps; the start and end words
// the dialog shows itself are no typing.
void PanelPositionTyped(HWND dialog, PanelPositionBox& box) {
  if (box.showing) return;
  char text[24] = {};
  GetDlgItemTextA(dialog, kPositionEdit, text, sizeof text);
  if ((box.position <= kPanelStart && strcmp(text, box.words.start) == 0) ||
      (box.position >= kPanelEnd && strcmp(text, box.words.end) == 0))
    return;
  int typed = 0;
  // A refused text leaves the last good position in the box: typing 1030 with offset 0 stores 1,
  // 10 and 103, then beeps and keeps 103 until the edit loses the focus.
  if (TypedPanelPosition(dialog, box, &typed) && typed >= 1 && typed <= kPanelLastPosition) {
    box.position = typed;
    // The edit's text is not written back here, which would move the caret under the user's
    // typing.
    EnablePanelArrows(dialog, typed);
  } else {
    MessageBeep(0);
  }
}

// 503 left with a number outside the strip: the message names the range as shown (the first and
// last numbers with the offset) and the typed number as a position on the strip; then the start
// or the end.
void PanelPositionLeft(HWND dialog, PanelPositionBox& box) {
  int typed = 0;
  // A text that is no number passes without a message; the box keeps its last good position.
  if (!TypedPanelPosition(dialog, box, &typed) || (typed >= 1 && typed <= kPanelLastPosition)) return;
  char text[48] = {};
  // With offset 100 and 1200 typed this gives "101 -1100- 1122".
  snprintf(text, sizeof text, "%i -%i- %i", box.offset + 1, typed, box.offset + kPanelLastPosition);
  StrovanBoxQuestion(dialog, box.resources, box.rangeMessage, text, 16, 0);
  // 1500 becomes the end, 0 or a negative number the start.
  box.position = typed > kPanelLastPosition ? kPanelEnd : kPanelStart;
  ShowPanelChoice(dialog, box);
}

void InitPanelDialog(HWND dialog, PanelPositionBox* box) {
  // The slot is filled before any control is touched, because the calls below can already send
  // WM_COMMAND back to this dialog.
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(box));
  if (!box) return;
  PlaceDialogRightOfAnchor(dialog);
  if (box->panel < 0 || box->panel >= kPanelCount) box->panel = 0;
  SendDlgItemMessageA(dialog, kPanelCombo, CB_RESETCONTENT, 0, 0);
  // The row index serves as the strip index in both directions, so the rows must stay in the order
  // they are added; a combo with CBS_SORT would break that.
  for (int i = 0; i < kPanelCount; ++i) {
    char text[96] = {};
    box->StripRow(i, text, sizeof text);
    SendDlgItemMessageA(dialog, kPanelCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(dialog, kPanelCombo, CB_SETCURSEL, static_cast<WPARAM>(box->panel), 0);
  if (box->fixedPanel) EnableWindow(GetDlgItem(dialog, kPanelCombo), FALSE);
  // The limit holds for typed text alone; the start and end words set by the code may be longer.
  SendDlgItemMessageA(dialog, kPositionEdit, EM_LIMITTEXT, kPanelPositionChars, 0);
  // Runs before the choice is drawn, so a position, offset or word that the module changes in it
  // still reaches the controls.
  box->Started(dialog);
  ShowPanelChoice(dialog, *box);
}

// A case that breaks has changed the choice and gets the redraw at the end; a case that returns
// needs none.
void PanelCommand(HWND dialog, PanelPositionBox& box, int id, int code) {
  bool beep = false;
  switch (id) {
    case IDOK:
      box.Store(dialog);
      EndDialog(dialog, 1);
      return;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    case kStartRadio:
      if (code != BN_CLICKED) return;
      box.position = kPanelStart;
      break;
    case kEndRadio:
      if (code != BN_CLICKED) return;
      box.position = kPanelEnd;
      break;
    case kNumberRadio:
      if (code != BN_CLICKED) return;
      // Coming from the start gives 1, from the end 1022, the nearest number in each case.
      if (box.position <= 0) box.position = 1;
      else if (box.position > kPanelLastPosition) box.position = kPanelLastPosition;
      break;
    case kPositionEdit:
      if (code == EN_CHANGE) PanelPositionTyped(dialog, box);
      else if (code == EN_KILLFOCUS) PanelPositionLeft(dialog, box);
      return;
    case kUpButton:
      if (code != BN_CLICKED) return;
      box.position = PanelPositionUp(box.position, &beep);
      break;
    case kDownButton:
      if (code != BN_CLICKED) return;
      box.position = PanelPositionDown(box.position, &beep);
      break;
    case kPanelCombo:
      if (code == CBN_SELCHANGE) {
        const int index = static_cast<int>(SendDlgItemMessageA(dialog, kPanelCombo, CB_GETCURSEL, 0, 0));
        if (index < 0 || index >= kPanelCount) {
          MessageBeep(0);
          return;
        }
        // Choosing the same row again must not run the module's StripChosen.
        if (index == box.panel) return;
        box.panel = index;
        // box.panel is already the new strip when the module is told.
        box.StripChosen(dialog);
        break;
      }
      if (code == CBN_DBLCLK) {
        // A double click chooses as OK does: the choice is stored before the dialog ends.
        box.Store(dialog);
        EndDialog(dialog, 1);
      }
      return;
    case kHelpButton:
      box.Help(dialog);
      return;
    default:
      if (!box.OtherCommand(dialog, id, code)) return;
      break;
  }
  if (beep) MessageBeep(0);
  ShowPanelChoice(dialog, box);
  // The redraw has just written the number with "%i"; the second write matters after a step down,
  // where downFormat may differ. A step onto the start or the end keeps its word.
  const bool numbered = box.position >= 1 && box.position <= kPanelLastPosition;
  if (id == kUpButton && numbered) ShowPanelNumber(dialog, box, "%i");
  else if (id == kDownButton && numbered) ShowPanelNumber(dialog, box, box.downFormat);
}

}  // namespace

void PanelPositionBox::StripRow(int i, char* out, size_t size) const {
  // Left-aligned in two places: row 0 begins "1 .", row 11 begins "12.".
  snprintf(out, size, "%-2i.%s", i + 1, words.strip ? words.strip : "");
}

void ShowPanelPositionChoice(HWND dialog, int position, int offset, const PanelWords& words) {
  // Values from 1023 to 9998 count as the end here too.
  const int radio = position <= 0 ? kStartRadio : position >= kPanelLastPosition + 1 ? kEndRadio : kNumberRadio;
  // CheckRadioButton clears the others in the id range, which is why the three radio ids have to
  // be consecutive.
  CheckRadioButton(dialog, kStartRadio, kNumberRadio, radio);
  EnableWindow(GetDlgItem(dialog, kPositionEdit), radio == kNumberRadio ? TRUE : FALSE);
  if (radio == kStartRadio) {
    SetDlgItemTextA(dialog, kPositionEdit, words.start ? words.start : "");
  } else if (radio == kEndRadio) {
    SetDlgItemTextA(dialog, kPositionEdit, words.end ? words.end : "");
  } else {
    char text[16] = {};
    snprintf(text, sizeof text, "%i", position + offset);
    SetDlgItemTextA(dialog, kPositionEdit, text);
  }
  EnablePanelArrows(dialog, position);
}

// From 0 or less to 1, from 1..1021 one up, from 1022..9998 to 9999; at 9999 it stays and beeps.
int PanelPositionUp(int position, bool* beep) {
  if (beep) *beep = false;
  if (position <= kPanelStart) return 1;
  if (position > kPanelEnd - 1) {
    if (beep) *beep = true;
    return kPanelEnd;
  }
  if (position < kPanelLastPosition) return position + 1;
  return kPanelEnd;
}

// From above 1022 to 1022, from 2..1022 one down, from 1 to 0; at 0 or less it gives 0 and beeps.
int PanelPositionDown(int position, bool* beep) {
  if (beep) *beep = false;
  if (position <= kPanelStart) {
    if (beep) *beep = true;
    return kPanelStart;
  }
  if (position > kPanelLastPosition) return kPanelLastPosition;
  if (position >= 2) return position - 1;
  return kPanelStart;
}

void FormatDefaultTerminalPosition(int strip, int position, const PanelWords& words, char* out, size_t size) {
  if (!out || !size) return;
  char where[24];
  // Just 9999 prints the end word here. Strip 0 at position 7 ends in "/   7.", the number padded
  // to four places.
  if (position <= kPanelStart) snprintf(where, sizeof where, "%s", words.start ? words.start : "");
  else if (position == kPanelEnd) snprintf(where, sizeof where, "%s", words.end ? words.end : "");
  else snprintf(where, sizeof where, "%4i.", position);
  snprintf(out, size, "%-2i.%s/%s", strip + 1, words.strip ? words.strip : "", where);
}

INT_PTR CALLBACK PanelPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    InitPanelDialog(dialog, reinterpret_cast<PanelPositionBox*>(lParam));
    return TRUE;
  }
  PanelPositionBox* box = PanelBoxOf(dialog);
  if (!box) return FALSE;
  switch (message) {
    case WM_COMMAND:
      PanelCommand(dialog, *box, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      // Other owner-drawn controls get FALSE and are not passed on to the box's OtherMessage.
      if (wParam == kUpButton) CheckIncrementButton(item, 1, dialog);
      else if (wParam == kDownButton) CheckIncrementButton(item, 2, dialog);
      else return FALSE;
      return TRUE;
    }
    case WM_TIMER:
      // A module's own timer needs an id other than kRepeatTimer to reach OtherMessage.
      if (wParam == kRepeatTimer) IncrementButtonTimer(1, dialog);
      else box->OtherMessage(dialog, message, wParam, lParam);
      return TRUE;
    case WM_HELP:
      box->Help(dialog);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, kRepeatTimer);
      // Destroyed still finds the box in the slot; clearing it afterwards keeps later messages
      // away from a box that may be gone.
      box->Destroyed(dialog);
      SetWindowLongPtrA(dialog, DWLP_USER, 0);
      return FALSE;
    default:
      box->OtherMessage(dialog, message, wParam, lParam);
      return FALSE;
  }
}

int RunPanelPositionBox(HWND owner, HINSTANCE resources, const char* name, DLGPROC proc, HWND anchor,
                        PanelPositionBox* box) {
  // Set before the dialog is created, because InitPanelDialog places the window inside the
  // DialogBoxParamA call.
  SetDialogAnchor(anchor ? anchor : owner);
  const INT_PTR result = DialogBoxParamA(resources, name, owner, proc, reinterpret_cast<LPARAM>(box));
  SetDialogAnchor(nullptr);
  // A dialog that could not be created (-1) counts as not confirmed.
  return result == 1 ? 1 : 0;
}

DefaultTerminalPositionBox::DefaultTerminalPositionBox(ProjectSettingsRecord* settings) : settings_(settings) {
  if (!settings) return;
  position = settings->default_terminal_position;
  // A stored strip of 62 or more is shown as strip 0.
  panel = settings->default_terminal_strip < kPanelCount ? settings->default_terminal_strip : 0;
}

void DefaultTerminalPositionBox::Store(HWND) {
  ProjectSettingsRecord* s = settings_;
  if (!s) return;
  // Compared with the record as it stands: a stored strip of 70 was opened as 0, so a plain OK
  // writes the 0 and marks the change.
  if (s->default_terminal_position == position && s->default_terminal_strip == panel) return;
  s->default_terminal_position = position;
  s->default_terminal_strip = static_cast<uint8_t>(panel);
  s->change_marker = kPanelSettingsChanged;
  changed = true;
}

}  // namespace panelposition
