// The terminal drawing style dialog (see terminal_draw_style.h).
#include "mounting/terminal_draw_style.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <hubrix/messages.h>

#include "common/base/dialog_placement.h"
#include "common/base/dialog_values.h"
#include "core/host_styles.h"
#include "core/sample_view.h"
#include "core/setvane_state.h"
#include "mounting/mounting_draw_settings.h"

namespace setvane {

namespace {

constexpr int kDrawnCheck = 32110, kFirstModeRadio = 32101, kLastModeRadio = 32103;
constexpr int kLineSample = 32301, kOutlineSample = 32302, kFillSample = 32303;
constexpr int kStepTimer = 32000, kHelpCommand = 2082;
constexpr double kExtentMax = 2.5, kExtentStep = 0.05;

// The extent edits: their step buttons, the partner whose negative bounds them, and the sample.
struct TerminalExtent {
  // Control ids of one extent; partner is the edit id of the opposite side, which ExtentByEdit
  // turns back into a table entry.
  int edit, up, down, partner;
  size_t offset;  // in the style
  int sample;
};
// Above and below of the same rectangle name each other as partner, so limits and step buttons
// work from this table alone and need no code per edit.
const TerminalExtent kTerminalExtents[4] = {
    {32104, 32204, 32304, 32105, offsetof(TerminalDrawStyle, outline_extent_above), kOutlineSample},
    {32105, 32205, 32305, 32104, offsetof(TerminalDrawStyle, outline_extent_below), kOutlineSample},
    {32106, 32206, 32306, 32107, offsetof(TerminalDrawStyle, fill_extent_above), kFillSample},
    {32107, 32207, 32307, 32106, offsetof(TerminalDrawStyle, fill_extent_below), kFillSample},
};

// The controls each mode enables.
constexpr int kModeControls[3][8] = {
    {32201, 32301, 0, 0, 0, 0, 0, 0},
    {32202, 32302, 32104, 32204, 32304, 32105, 32205, 32305},
    {32203, 32303, 32106, 32206, 32306, 32107, 32207, 32307},
};

// Working state of the dialog. It lives in one static object, so EditTerminalDrawStyle resets it
// before each run, and the project record is not touched until OK.
struct TerminalStyleDialog {
  TerminalDrawStyle working{};
  int widthFactor = 1;
  int help = 121;
  char caption[128] = {};
  // Set while a style chooser is open.
  bool busy = false;
};
TerminalStyleDialog& TerminalStyle() {
  static TerminalStyleDialog state;
  return state;
}

double& ExtentOf(TerminalDrawStyle& style, const TerminalExtent& e) {
  return *reinterpret_cast<double*>(reinterpret_cast<uint8_t*>(&style) + e.offset);
}

// An id that is not in the table falls back to the first entry; the partner ids used here are all
// edits of the table.
const TerminalExtent& ExtentByEdit(int edit) {
  for (const TerminalExtent& e : kTerminalExtents)
    if (e.edit == edit) return e;
  return kTerminalExtents[0];
}

void ShowExtent(HWND dialog, const TerminalExtent& e) {
  char text[32];
  snprintf(text, sizeof text, "%-.2f", ExtentOf(TerminalStyle().working, e));
  SetDlgItemTextA(dialog, e.edit, text);
}

void RedrawTerminalSamples(HWND dialog) {
  for (int id : {kLineSample, kOutlineSample, kFillSample}) InvalidateRect(GetDlgItem(dialog, id), nullptr, TRUE);
}

// An edit's text taken as its extent: between minus the partner's extent and 2.5, a value outside
// becoming the bound, written back, with a beep.
void TakeExtent(HWND dialog, const TerminalExtent& e) {
  TerminalDrawStyle& w = TerminalStyle().working;
  char text[16] = {};
  GetDlgItemTextA(dialog, e.edit, text, sizeof text);
  // A decimal comma is accepted: "1,5" becomes "1.5" before strtod reads it. Empty or non-numeric
  // text reads as 0.
  for (char* c = text; *c; ++c)
    if (*c == ',') *c = '.';
  double v = strtod(text, nullptr);
  double& stored = ExtentOf(w, e);
  // Also ends the nested call: ShowExtent rewrites the edit, which raises EN_CHANGE and comes back
  // here with the value just stored.
  if (v == stored) return;
  // The top edge lies at the above extent and the bottom edge at minus the below extent, so this
  // bound keeps the top from passing under the bottom. With below at 1.00, above may go down to
  // -1.00, where the height is zero.
  const double lowest = -ExtentOf(w, ExtentByEdit(e.partner));
  if (v < lowest || v > kExtentMax) {
    v = v < lowest ? lowest : kExtentMax;
    // Stored before the text is rewritten, so the nested EN_CHANGE finds an equal value and
    // returns. Typing 3 stores 2.5, shows "2.50" and beeps once.
    stored = v;
    ShowExtent(dialog, e);
    MessageBeep(0);
  }
  stored = v;
  InvalidateRect(GetDlgItem(dialog, e.sample), nullptr, TRUE);
}

void ChooseTerminalStyle(HWND dialog, int id) {
  TerminalStyleDialog& s = TerminalStyle();
  SendDlgItemMessageA(dialog, id, BM_SETSTATE, TRUE, 0);
  if (s.busy) return;
  // Keeps a second click from opening another chooser on the same working style while the first
  // one is still running.
  s.busy = true;
  int sample = kLineSample;
  bool accepted = false;
  if (id == 32201 || id == kLineSample) {
    accepted = ChooseStyleKeepingHostSlot(dialog, HostStyleKind::kLine, &s.working.line_style);
  } else if (id == 32202 || id == kOutlineSample) {
    accepted = ChooseStyleKeepingHostSlot(dialog, HostStyleKind::kLine, &s.working.outline_style);
    sample = kOutlineSample;
  } else {
    accepted = ChooseStyleKeepingHostSlot(dialog, HostStyleKind::kFill, &s.working.fill_style);
    sample = kFillSample;
  }
  // A cancelled chooser leaves the sample as it is.
  if (accepted) InvalidateRect(GetDlgItem(dialog, sample), nullptr, TRUE);
  s.busy = false;
  SendDlgItemMessageA(dialog, id, BM_SETSTATE, FALSE, 0);
}

// Returns true when the command was handled. The extents are checked first because edit
// notifications carry codes other than BN_CLICKED and would be dropped by the test after the loop.
bool OnTerminalStyleCommand(HWND dialog, int id, int code) {
  TerminalStyleDialog& s = TerminalStyle();
  for (const TerminalExtent& e : kTerminalExtents) {
    if (id == e.edit) {
      if (code == EN_CHANGE) TakeExtent(dialog, e);
      return true;
    }
    if ((id == e.up || id == e.down) && code == BN_CLICKED) {
      double v = 0;
      // The value in v is not stored here. The working extent changes in TakeExtent, when the edit
      // reports its new text through EN_CHANGE.
      SpinDlgItemDouble(dialog, e.edit, id == e.up ? 1 : -1, -ExtentOf(s.working, ExtentByEdit(e.partner)), kExtentMax, &v);
      return true;
    }
  }
  if (code != BN_CLICKED) return false;
  if (id >= kFirstModeRadio && id <= kLastModeRadio) {
    // Radios 32101 to 32103 give modes 1 to 3, so 32102 selects the outlined rectangle, mode 2.
    s.working.mode = static_cast<uint8_t>(id - kFirstModeRadio + 1);
    EnableTerminalDrawControls(dialog);
    RedrawTerminalSamples(dialog);
    return true;
  }
  switch (id) {
    case kDrawnCheck:
      // Unchecking drops the chosen mode; checking again starts from the line. Mode 3 goes to 0
      // and then to 1, not back to 3.
      s.working.mode = s.working.mode == 0 ? 1 : 0;
      EnableTerminalDrawControls(dialog);
      RedrawTerminalSamples(dialog);
      return true;
    case 32201:
    case 32202:
    case 32203:
    case kLineSample:
    case kOutlineSample:
    case kFillSample:
      ChooseTerminalStyle(dialog, id);
      return true;
    case IDOK:
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    case kHelpCommand:
      OpenHelpAt(dialog, s.help);
      return true;
    default:
      return false;
  }
}

void InitTerminalStyleDialog(HWND dialog) {
  SetWindowTextA(dialog, TerminalStyle().caption);
  PlaceDialogRightOfAnchor(dialog);
  for (const TerminalExtent& e : kTerminalExtents) {
    // Seven characters fit the 16-byte buffer that TakeExtent reads into.
    SendDlgItemMessageA(dialog, e.edit, EM_LIMITTEXT, 7, 0);
    ShowExtent(dialog, e);
  }
  EnableTerminalDrawControls(dialog);
}

}  // namespace

void EnableTerminalDrawControls(HWND dialog) {
  // Mode 0 means not drawn: the check box is cleared, the radios are disabled, and no row of
  // kModeControls matches, so the style buttons, samples and extent edits go off too.
  const int mode = TerminalStyle().working.mode;
  CheckDlgButton(dialog, kDrawnCheck, mode > 0 ? BST_CHECKED : BST_UNCHECKED);
  for (int id = kFirstModeRadio; id <= kLastModeRadio; ++id) {
    CheckDlgButton(dialog, id, id - kFirstModeRadio + 1 == mode ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, id), mode > 0 ? TRUE : FALSE);
  }
  // Row m belongs to mode m + 1. Zeros only pad the shorter first row and are skipped.
  for (int m = 0; m < 3; ++m)
    for (int id : kModeControls[m])
      if (id) EnableWindow(GetDlgItem(dialog, id), mode == m + 1 ? TRUE : FALSE);
}

void DrawTerminalStyleSample(HWND dialog, int controlId, TerminalDrawStyle style) {
  const ProjectSettingsRecord* r = Settings();
  DrawingSettingsBlock* d = HostDrawing();
  if (!r || !d) return;
  const double scaleX = d->scaleX, scaleY = d->scaleY;
  // The sample is drawn in its own coordinates, so the host's drawing scales are set to 1 and put
  // back at the end. The inner block ends the SampleView before that happens.
  d->scaleX = d->scaleY = 1.0;
  {
    SampleView view(-42.5, -5.0, 42.5, 5.0, dialog, controlId);
    Sort_grafik_layers_clear();
    for (double y : {0.0, 5.0, -5.0}) SampleLine(r->mounting_line_styles[1], -47.5, y, 47.5, y);
    for (double x : {-37.5, 37.5}) SampleLine(r->mounting_line_styles[0], x, -15, x, 15);
    // Half width of the figure. A factor of 1 spans -37.5 to 37.5, exactly between the two
    // vertical lines.
    const double i = TerminalStyle().widthFactor * 37.5;
    int sampleMode = 1;
    if (controlId == kLineSample) {
      SampleLine(style.line_style, -i, 0, i, 0);
    } else if (controlId == kOutlineSample) {
      sampleMode = 2;
      const double a = style.outline_extent_above, b = style.outline_extent_below;
      // The fifth point repeats the first to close the line; the filled figure below does with
      // four. Above 1.0 and below 0.5 give a rectangle from y = 1.0 down to y = -0.5.
      const DrawPoint outline[5] = {{-i, a}, {-i, -b}, {i, -b}, {i, a}, {-i, a}};
      SetLine(&style.outline_style, 5, outline);
      record_write(DC_REC_LINE);
    } else {
      sampleMode = 3;
      const double c = style.fill_extent_above, e = style.fill_extent_below;
      const DrawPoint figure[4] = {{-i, c}, {-i, -e}, {i, -e}, {i, c}};
      SetLine(&style.outline_style, 4, figure);
      SetBrush(&style.fill_style);
      record_write(DC_REC_FILLED);
    }
    DrawingDataAdress(1);
    // White marks the sample of the current mode and grey the others; in mode 0 all three are
    // grey.
    d->backgroundColour = sampleMode == style.mode ? 0xFFFFFF : 0xDCDCDC;
    BlokkExamplePaint(dialog, controlId, 0);
  }
  d->scaleX = scaleX;
  d->scaleY = scaleY;
}

int EditTerminalDrawStyle(HWND dialog, int buttonId, int captionId, TerminalDrawStyle* startingCopy,
                          TerminalDrawStyle* field, int widthFactor) {
  if (!field || !startingCopy) return 0;
  TerminalStyleDialog& s = TerminalStyle();
  // Clears what the previous run left in the static state, including the busy flag, before the
  // style is copied in.
  s = TerminalStyleDialog();
  s.working = *field;
  *startingCopy = *field;
  HWND button = GetDlgItem(dialog, buttonId);
  // The dialog anchor and the spin step are shared with other dialogs, so both are saved here and
  // restored once the modal call returns. The anchor must be set before the dialog opens, because
  // WM_INITDIALOG places the window by it.
  const HWND anchorBefore = GetDialogAnchor();
  SetDialogAnchor(button);
  LoadStringA(Resources(), static_cast<UINT>(captionId), s.caption, sizeof s.caption);
  const double stepBefore = SpinDoubleStepSize();
  SetSpinDoubleStep(kExtentStep, "");
  s.widthFactor = widthFactor;
  s.help = buttonId == 32122 ? 122 : buttonId == 32123 ? 123 : 121;
  const INT_PTR result = DialogBoxParamA(Resources(), "SetTerminalDrawBox", dialog, TerminalDrawStyleDlgProc, 0);
  if (button) SendMessageA(button, BM_SETSTATE, FALSE, 0);
  SetSpinDoubleStep(stepBefore, "");
  SetDialogAnchor(anchorBefore);
  // Cancel, a dialog that could not be created and an OK without a change all return 0 and leave
  // the record unmarked. The comparison is bytewise over the whole style.
  if (result != 1 || memcmp(&s.working, startingCopy, sizeof s.working) == 0) return 0;
  *field = s.working;
  MarkMountingRecordChanged();
  return 1;
}

INT_PTR CALLBACK TerminalDrawStyleDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitTerminalStyleDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return OnTerminalStyleCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == kLineSample || id == kOutlineSample || id == kFillSample) {
        // Draws the working copy, so choices show in the samples before OK.
        DrawTerminalStyleSample(dialog, id, TerminalStyle().working);
        return TRUE;
      }
      for (const TerminalExtent& e : kTerminalExtents)
        if (id == e.up || id == e.down) {
          CheckIncrementButton(item, id == e.up ? 1 : 2, dialog);
          return TRUE;
        }
      return FALSE;
    }
    case WM_TIMER:
      if (wParam == kStepTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_HELP:
      OpenHelpAt(dialog, TerminalStyle().help);
      return TRUE;
    case WM_DESTROY:
      // Stops a step timer that may still be running when the dialog closes.
      KillTimer(dialog, kStepTimer);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace setvane
