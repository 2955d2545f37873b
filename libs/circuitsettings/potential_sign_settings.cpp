// The potential sign settings: every control of the dialog reads the working copy, so one refresh
// shows the whole block; the sample is the project's sign drawing run on the working copy.
#include "libs/circuitsettings/potential_sign_settings.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/base/preview.h"
#include "common/project/project_settings.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/potentials/potential_sign_drawing.h"
#include "records/appl_dll_vez_mu.h"
#include "libs/circuitsettings/settings_controls.h"

namespace circuitsettings {

namespace {

// Takes the record's sign block into two copies at opening, start and working; the controls change
// working alone, and OK writes it back whole, so Cancel has nothing in the record to undo. Tables
// tie controls to byte offsets and flag bits, and the refresh functions derive texts, checks and
// enabled states from the working copy. Setting an edit's text raises EN_CHANGE, so a flag held
// during refreshes keeps the dialog's own text from being read as typed. The choosers borrow the
// host's current styles, which are saved at opening and put back at WM_DESTROY.
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings) == 8996);
static_assert(offsetof(PotencialSignSettings, default_place_code) == 156);

// Each row gives the edit, its up and down buttons, the offset in the block, the smallest and
// largest value and the step. PotencialSignSizeActive switches on the row number, so the order of
// the rows must agree with its cases.
constexpr SignSize kSizes[kSignSizeCount] = {
    {32107, 32207, 32307, offsetof(PotencialSignSettings, gap), 0, 10, 0.1},
    {32104, 32204, 32304, offsetof(PotencialSignSettings, corner_radius), 0, 5, 0.1},
    {32111, 32211, 32311, offsetof(PotencialSignSettings, fixed_width), 5, 50, 0.5},
    {32113, 32213, 32313, offsetof(PotencialSignSettings, fixed_height), 1, 10, 0.1},
    {32115, 32215, 32315, offsetof(PotencialSignSettings, horizontal_margin), 0, 5, 0.1},
    {32117, 32217, 32317, offsetof(PotencialSignSettings, vertical_margin), -1, 5, 0.1},
    {32121, 32221, 32321, offsetof(PotencialSignSettings, point_mark_size), 0, 5, 0.1},
};

constexpr int32_t kLineA = 0x1, kColourA = 0x2, kColourB = 0x4, kSize2 = 0x8, kFixedSize = 0x10, kLineB = 0x20,
                  kLineC = 0x40;
// With none of these three bits set, sizes 1 to 5 and the two fixed-size buttons are unusable.
constexpr int32_t kAnyOfFirstThree = kLineA | kColourA | kColourB;

struct Switch {
  int control;
  int32_t bit;
};
// Check boxes that each toggle one bit. The fixed-size choice is absent because it is a pair of
// buttons that set or clear its bit.
constexpr Switch kSwitches[] = {{32102, kLineA}, {32103, kSize2}, {32105, kColourA},
                                {32106, kColourB}, {32118, kLineB}, {32119, kLineC}};
constexpr int kFixedOn = 32108, kFixedOff = 32109;

enum class StyleKind { Text, Line, Colour };
// Both the sample and the chooser button open the chooser. While the bit is clear in the flags,
// the sample is blanked and the choice refused.
struct StyleButton {
  int sample, chooser;
  StyleKind kind;
  size_t offset;
  int32_t bit;  // 0: always usable
};
constexpr StyleButton kStyleButtons[] = {
    {32201, 32301, StyleKind::Text, offsetof(PotencialSignSettings, sign_text_style), 0},
    {32202, 32302, StyleKind::Line, offsetof(PotencialSignSettings, frame_line), kLineA},
    {32218, 32318, StyleKind::Line, offsetof(PotencialSignSettings, leader_line), kLineB},
    {32219, 32319, StyleKind::Line, offsetof(PotencialSignSettings, point_mark_line), kLineC},
    {32205, 32305, StyleKind::Colour, offsetof(PotencialSignSettings, fill_colour), kColourA},
    {32206, 32306, StyleKind::Colour, offsetof(PotencialSignSettings, marked_fill_colour), kColourB},
};

constexpr int kSample = 1673;
constexpr char kSampleName[] = "A421";
constexpr int kHelpTopic = 126;
constexpr int kSpinTimer = 32000;

// State of the one dialog run: the block as opened, the block being edited, and the host styles to
// put back. The painting flag stops the sample from being drawn within its own drawing, and the
// refreshing flag makes TypedSize ignore texts set by the dialog.
struct SignDialog {
  PotencialSignSettings start{};
  PotencialSignSettings working{};
  LineStyleData hostLine{};
  TextStyleData hostText{};
  FillStyleData hostFill{};
  bool painting = false;
  bool refreshing = false;
};
// A single static instance, since the sample's drawing callback receives no pointer through which
// the state could be passed.
SignDialog& D() {
  static SignDialog d;
  return d;
}

uint8_t* Bytes(PotencialSignSettings& s) { return reinterpret_cast<uint8_t*>(&s); }

// The index is not checked here; callers pass a row number of kSizes.
double GetSize(const PotencialSignSettings& s, int index) {
  double v = 0;
  memcpy(&v, reinterpret_cast<const uint8_t*>(&s) + kSizes[index].offset, sizeof v);
  return v;
}
void PutSize(PotencialSignSettings& s, int index, double v) { memcpy(Bytes(s) + kSizes[index].offset, &v, sizeof v); }

DrawingSettingsBlock* HostStyles() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

void ShowSize(HWND dialog, int index) {
  const SignSize& z = kSizes[index];
  const SignDialog& d = D();
  const bool active = PotencialSignSizeActive(index, d.working.flags);
  // The text is set even for an inactive size, which then shows a single space. Setting it raises
  // EN_CHANGE, so callers hold the refreshing flag around this function.
  SetDlgItemTextA(dialog, z.edit, PotencialSignSizeText(d.working, index).c_str());
  EnableWindow(GetDlgItem(dialog, z.edit), active ? TRUE : FALSE);
  const double v = GetSize(d.working, index);
  // Steps of 0.1 are not exact in binary, so a sum can land a hair beyond the bound; the 1e-9
  // keeps a last step such as 4.9 to 5 available.
  EnableWindow(GetDlgItem(dialog, z.up), active && v + z.step <= z.max + 1e-9 ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, z.down), active && v - z.step >= z.min - 1e-9 ? TRUE : FALSE);
}

// To be called after a change to the working copy: it compares the copy with the opening state for
// the OK button and has the sample drawn anew.
void Changed(HWND dialog) {
  UpdatePotencialSignOkButton(dialog);
  InvalidateRect(GetDlgItem(dialog, kSample), nullptr, TRUE);
}

// A usable sample is only invalidated, and the WM_DRAWITEM that follows paints it through
// PaintStyleSample; an unusable one is blanked at once.
void ShowStyleSample(HWND dialog, const StyleButton& b) {
  SignDialog& d = D();
  const bool usable = b.bit == 0 || (d.working.flags & b.bit);
  if (!usable) {
    ClearDlgItemBackground(dialog, b.sample, 0);
    return;
  }
  InvalidateRect(GetDlgItem(dialog, b.sample), nullptr, TRUE);
}

void PaintStyleSample(HWND dialog, const StyleButton& b) {
  SignDialog& d = D();
  // Tested again here because Windows can ask for a repaint at any time, also while the style is
  // switched off.
  const bool usable = b.bit == 0 || (d.working.flags & b.bit);
  if (!usable) {
    ClearDlgItemBackground(dialog, b.sample, 0);
    return;
  }
  const uint8_t* at = Bytes(d.working) + b.offset;
  if (b.kind == StyleKind::Text) {
    // The style is copied into a local variable, so the sample routine gets a properly typed and
    // aligned object whatever the offset is.
    TextStyleData t;
    memcpy(&t, at, sizeof t);
    DrawTextSampleInDlgItem(dialog, b.sample, &t, kSampleName);
  } else if (b.kind == StyleKind::Line) {
    LineStyleData l;
    memcpy(&l, at, sizeof l);
    DrawLineSampleInDlgItem(dialog, b.sample, &l);
  } else {
    COLORREF c;
    memcpy(&c, at, sizeof c);
    FillColourSwatch(dialog, b.sample, c, BLACK_PEN);
  }
}

void ChooseStyle(HWND dialog, const StyleButton& b) {
  SignDialog& d = D();
  DrawingSettingsBlock* host = HostStyles();
  if ((b.bit && !(d.working.flags & b.bit)) || !host) {
    MessageBeep(0);
    return;
  }
  uint8_t* at = Bytes(d.working) + b.offset;
  if (b.kind == StyleKind::Colour) {
    COLORREF colour, other;
    memcpy(&colour, at, sizeof colour);
    // The chooser also receives the other of the two fill colours, so the one not being edited has
    // to be looked up.
    const size_t otherOffset = b.offset == offsetof(PotencialSignSettings, fill_colour)
                                   ? offsetof(PotencialSignSettings, marked_fill_colour)
                                   : offsetof(PotencialSignSettings, fill_colour);
    memcpy(&other, Bytes(d.working) + otherOffset, sizeof other);
    // SetColor reports acceptance with 0, the reverse of SetTextAttrib and SetLineAttrib below,
    // where 0 means cancelled.
    if (SetColor(dialog, &colour, other) != 0) return;  // cancelled
    memcpy(at, &colour, sizeof colour);
  } else if (b.kind == StyleKind::Text) {
    // The chooser works on the host's current style. It is not put back here, since WM_DESTROY
    // restores all three host styles.
    memcpy(&host->currentTextStyle, at, sizeof host->currentTextStyle);
    if (!SetTextAttrib(dialog)) return;
    memcpy(at, &host->currentTextStyle, sizeof host->currentTextStyle);
  } else {
    memcpy(&host->currentLineStyle, at, sizeof host->currentLineStyle);
    if (!SetLineAttrib(dialog)) return;
    memcpy(at, &host->currentLineStyle, sizeof host->currentLineStyle);
  }
  ShowStyleSample(dialog, b);
  Changed(dialog);
}

// While typing, the number is stored as it stands; on leaving the edit it is brought into range.
// For the first row (0 to 10), a typed 12 is kept at first and disables the up button, then
// becomes 10 with a beep and is shown as "10.00 [mm]".
void TypedSize(HWND dialog, int index, bool leaving) {
  const SignSize& z = kSizes[index];
  SignDialog& d = D();
  if (d.refreshing || !PotencialSignSizeActive(index, d.working.flags)) return;
  char text[32] = {};
  GetDlgItemTextA(dialog, z.edit, text, sizeof text);
  if (!leaving) {
    // A single space is the text of an inactive size and carries no number.
    if (strcmp(text, " ") == 0) return;
    // No clamping yet: on the way to 12 in the fixed width, whose minimum is 5, the text passes
    // through "1", which must not be replaced under the user's hands.
    PutSize(d.working, index, ParseSettingsNumber(text));
    const double v = GetSize(d.working, index);
    EnableWindow(GetDlgItem(dialog, z.up), v + z.step <= z.max + 1e-9 ? TRUE : FALSE);
    EnableWindow(GetDlgItem(dialog, z.down), v - z.step >= z.min - 1e-9 ? TRUE : FALSE);
    Changed(dialog);
    return;
  }
  // The value comes from the working copy, where the last EN_CHANGE put it, and not from the text
  // again.
  const double v = GetSize(d.working, index);
  const double kept = v < z.min ? z.min : v > z.max ? z.max : v;
  if (kept != v) {
    MessageBeep(0);
    PutSize(d.working, index, kept);
  }
  // Without the flag, the new text would come back as typed input, and its two decimals would
  // replace the more exact stored value.
  d.refreshing = true;
  ShowSize(dialog, index);
  d.refreshing = false;
  Changed(dialog);
}

void SpinSize(HWND dialog, int index, int direction) {
  const SignSize& z = kSizes[index];
  SignDialog& d = D();
  // The new value is worked out before anything is stored, so a refused step leaves the copy as it
  // was. For the vertical margin at -1, a step down would give -1.1, which beeps.
  const double v = GetSize(d.working, index) + direction * z.step;
  if (!PotencialSignSizeActive(index, d.working.flags) || v < z.min - 1e-9 || v > z.max + 1e-9) {
    MessageBeep(0);
    return;
  }
  PutSize(d.working, index, v);
  d.refreshing = true;
  ShowSize(dialog, index);
  d.refreshing = false;
  Changed(dialog);
}

// The sample's drawing, called by the example painter.
void DrawSampleSign(HDC) {
  SignDialog& d = D();
  const ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  const int32_t placement = PotencialSignPlacement(d.working);
  potentials::PotencialSignRecord sign{};
  snprintf(sign.name, sizeof sign.name, "%s", kSampleName);
  sign.id = 1;
  // The state bit is set only for kColourB without kColourA; with both on, the sample's state
  // stays clear.
  if ((d.working.flags & kColourB) && !(d.working.flags & kColourA)) sign.state |= 8;
  const LineStyleData wire = r->wire_line_style;
  double x = 0, y = 0;
  // Bit 19 decides the wire's direction. Without it the wire runs vertically at x = 7, or at -7
  // when bit 0x2 is set; with it the wire runs horizontally through the origin. The sign is drawn
  // at the wire's middle in both cases.
  if (!(placement & (1 << 19))) {
    x = (placement & 0x2) ? -7 : 7;
    schemora::DrawStyledLine(1, &wire, x, 10, x, -10);
  } else {
    schemora::DrawStyledLine(1, &wire, -7, 0, 7, 0);
  }
  int kind = 1;
  double angle = 90;
  PotencialSignSampleForm(placement, &kind, &angle);
  potentials::DrawPotencialSign(1, x, y, sign, d.working, angle, kind);
}

int SwitchChanged(HWND dialog, int id) {
  SignDialog& d = D();
  for (const Switch& s : kSwitches)
    if (id == s.control) {
      // The bit is flipped without asking the check box, and the refresh then sets the box from
      // the bit, so the two cannot drift apart.
      d.working.flags ^= s.bit;
      RefreshPotencialSignControls(dialog);
      // A switch may make a style usable or unusable, so the samples are brought up to date
      // together.
      for (const StyleButton& b : kStyleButtons) ShowStyleSample(dialog, b);
      Changed(dialog);
      return 1;
    }
  if (id == kFixedOn || id == kFixedOff) {
    // The pair sets or clears the bit instead of flipping it, so a second click on the same button
    // changes nothing.
    if (id == kFixedOn) d.working.flags |= kFixedSize;
    else d.working.flags &= ~kFixedSize;
    RefreshPotencialSignControls(dialog);
    Changed(dialog);
    return 1;
  }
  return 0;
}

bool OnCommand(HWND dialog, int id, int code) {
  SignDialog& d = D();
  // The edits come before the click filter because they report with EN_CHANGE and EN_KILLFOCUS,
  // which the filter would turn away.
  for (int i = 0; i < kSignSizeCount; ++i) {
    if (id == kSizes[i].edit) {
      if (code == EN_CHANGE) TypedSize(dialog, i, false);
      else if (code == EN_KILLFOCUS) TypedSize(dialog, i, true);
      return true;
    }
  }
  if (code != BN_CLICKED) return false;
  for (int i = 0; i < kSignSizeCount; ++i)
    if (id == kSizes[i].up || id == kSizes[i].down) {
      SpinSize(dialog, i, id == kSizes[i].up ? 1 : -1);
      return true;
    }
  for (const StyleButton& b : kStyleButtons)
    if (id == b.sample || id == b.chooser) {
      ChooseStyle(dialog, b);
      return true;
    }
  if (SwitchChanged(dialog, id)) return true;
  if (id >= 32501 && id <= 32510) {
    if (PotencialSignPlacementEnabled(PotencialSignPlacement(d.working), id))
      SetPotencialSignPlacement(d.working, ChoosePotencialSignPlacement(PotencialSignPlacement(d.working), id));
    // Runs for a refused button too, which returns the radio buttons to the stored placement.
    RefreshPotencialSignPlacement(dialog);
    Changed(dialog);
    return true;
  }
  switch (id) {
    case IDOK:
      if (ProjectSettingsRecord* r = common::Settings()) {
        // The block is assigned as a whole, and the marker tells the rest of the program that the
        // record has changed.
        r->potencial_sign_settings = d.working;
        r->change_marker = 1;
      }
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      // The working copy is simply dropped; the next opening fills both copies from the record
      // again.
      EndDialog(dialog, 0);
      return true;
    case 2082:
      OpenSettingsHelp(dialog, kHelpTopic);
      return true;
    default:
      return false;
  }
}

}  // namespace

// An index outside the table is pulled to its nearest end: -3 gives the first row, and one past
// the end gives the last.
const SignSize& PotencialSignSize(int index) { return kSizes[index < 0 ? 0 : index >= kSignSizeCount ? kSignSizeCount - 1 : index]; }

// Example: flags 0x11 (kLineA and kFixedSize) leave sizes 0, 2 and 3 active; size 1 lacks kSize2,
// sizes 4 and 5 are ruled out by the fixed size, and size 6 lacks kLineC.
bool PotencialSignSizeActive(int index, int32_t flags) {
  const bool any = (flags & kAnyOfFirstThree) != 0;
  switch (index) {
    case 0: return true;
    case 1: return (flags & kSize2) && any;
    case 2:
    case 3: return (flags & kFixedSize) && any;
    case 4:
    case 5: return !(flags & kFixedSize) && any;
    case 6: return (flags & kLineC) != 0;
    default: return false;
  }
}

std::string PotencialSignSizeText(const PotencialSignSettings& s, int index) {
  // TypedSize recognises this single space, so the two must stay the same. An active 2.5 gives
  // "2.50 [mm]".
  if (!PotencialSignSizeActive(index, s.flags)) return " ";
  char text[32];
  snprintf(text, sizeof text, "%.2f [mm]", GetSize(s, index));
  return text;
}

int32_t PotencialSignPlacement(const PotencialSignSettings& s) {
  int32_t v;
  memcpy(&v, reinterpret_cast<const uint8_t*>(&s) + offsetof(PotencialSignSettings, default_place_code), sizeof v);
  return v;
}

void SetPotencialSignPlacement(PotencialSignSettings& s, int32_t placement) {
  memcpy(Bytes(s) + offsetof(PotencialSignSettings, default_place_code), &placement, sizeof placement);
}

// The buttons form four groups: bits 18 and 19, bits 16 and 17, the values 1 and 2, the values 4
// and 8. A choice clears its partner bit and leaves the other groups alone: 0x40001 with button
// 32503 loses bit 18, gains bit 19 and becomes 0x80001.
int32_t ChoosePotencialSignPlacement(int32_t p, int button) {
  constexpr int32_t b16 = 1 << 16, b17 = 1 << 17, b18 = 1 << 18, b19 = 1 << 19;
  switch (button) {
    case 32501: return p & ~(b18 | b19);
    case 32502: return (p & ~b19) | b18;
    case 32503: return (p & ~b18) | b19;
    case 32504: return p & ~(b16 | b17);
    case 32505: return (p & ~b17) | b16;
    case 32506: return (p & ~b16) | b17;
    case 32507: return (p & ~0x2) | 0x1;
    case 32508: return (p & ~0x1) | 0x2;
    case 32509: return (p & ~0x8) | 0x4;
    case 32510: return (p & ~0x4) | 0x8;
    default: return p;
  }
}

bool PotencialSignPlacementEnabled(int32_t p, int button) {
  // Bit 18 wins if both bits are set, so exactly one of the three cases holds.
  const bool first = !(p & (3 << 18)), second = (p & (1 << 18)) != 0, third = !second && (p & (1 << 19));
  if (button == 32504) return first;
  if (button == 32507 || button == 32508) return first || second;
  if (button == 32509 || button == 32510) return first || third;
  // What remains is 32501 to 32503, 32505 and 32506, which are usable in each case; a number
  // outside the range is refused.
  return button >= 32501 && button <= 32510;
}

void PotencialSignSampleForm(int32_t p, int* kind, double* angle) {
  const bool b16 = p & (1 << 16), b17 = p & (1 << 17), b18 = p & (1 << 18), b19 = p & (1 << 19);
  // Bit 19 alone leads to kinds 3 and 4, anything else to 1 and 2. 0x80008 gives kind 4 at 90
  // degrees, 0x40000 gives kind 1 at 0, and a placement of 0 gives kind 1 at 90.
  if (b19 && !b18) {
    *kind = (p & 0x8) ? 4 : 3;
    *angle = b16 ? 0 : 90;
    return;
  }
  *kind = (p & 0x2) ? 2 : 1;
  *angle = !(b16 || b17 || b18) ? 90 : (b17 ? 90 : 0);
}

int ShowPotencialSignSettings(HWND owner) {
  if (!common::Settings()) return 0;
  // The result is 1 after OK and 0 after Cancel; DialogBoxParamA itself returns -1 when the dialog
  // cannot be created.
  return static_cast<int>(DialogBoxParamA(common::Module().resources, "SetPotencialSignBox", owner, PotencialSignSettingsDlgProc, 0));
}

void RefreshPotencialSignControls(HWND dialog) {
  SignDialog& d = D();
  const int32_t f = d.working.flags;
  const bool any = (f & kAnyOfFirstThree) != 0;
  for (const Switch& s : kSwitches) CheckDlgButton(dialog, s.control, (f & s.bit) ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, 32103), any ? TRUE : FALSE);
  // With none of the first three bits set, neither button is checked, yet the fixed-size bit stays
  // in the flags and shows again once one of them is switched on.
  CheckDlgButton(dialog, kFixedOn, any && (f & kFixedSize) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kFixedOff, any && !(f & kFixedSize) ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kFixedOn), any ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kFixedOff), any ? TRUE : FALSE);
  // The earlier value is put back instead of false, so a caller that already holds the flag keeps
  // it.
  const bool was = d.refreshing;
  d.refreshing = true;
  for (int i = 0; i < kSignSizeCount; ++i) ShowSize(dialog, i);
  d.refreshing = was;
}

void RefreshPotencialSignPlacement(HWND dialog) {
  const int32_t p = PotencialSignPlacement(D().working);
  // Bit 18 is tested first, the same precedence as in PotencialSignPlacementEnabled.
  const int first = (p & (1 << 18)) ? 32502 : (p & (1 << 19)) ? 32503 : 32501;
  CheckRadioButton(dialog, 32501, 32503, first);
  CheckRadioButton(dialog, 32504, 32506, (p & (1 << 16)) ? 32505 : (p & (1 << 17)) ? 32506 : 32504);
  CheckRadioButton(dialog, 32507, 32508, (p & 0x2) ? 32508 : 32507);
  CheckRadioButton(dialog, 32509, 32510, (p & 0x8) ? 32510 : 32509);
  // Starts at 32504 because the first three buttons are usable in every placement.
  for (int id = 32504; id <= 32510; ++id)
    EnableWindow(GetDlgItem(dialog, id), PotencialSignPlacementEnabled(p, id) ? TRUE : FALSE);
}

void UpdatePotencialSignOkButton(HWND dialog) {
  const SignDialog& d = D();
  // A byte comparison of the two copies, so changing a value and then changing it back to the same
  // bytes disables OK again.
  EnableWindow(GetDlgItem(dialog, IDOK), memcmp(&d.start, &d.working, sizeof d.start) != 0 ? TRUE : FALSE);
}

void DrawPotencialSignSample(HWND dialog) {
  SignDialog& d = D();
  ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* s = HostStyles();
  // Drawing the sample swaps host state, and a nested call would save the swapped values as if
  // they were the host's own.
  if (d.painting || !host || !s) return;
  d.painting = true;
  const int store = DrawingDataAdress(0);
  Sort_grafik_layers_clear();
  const HostPageRedrawCallback redraw = host->page_redraw_callback;
  // The example painter draws the page through this callback, so for one call it points at the
  // sample sign; the host's own callback is put back below.
  host->page_redraw_callback = DrawSampleSign;
  const DrawPoint viewMin = s->viewWindowMin, viewMax = s->viewWindowMax;
  // The window of -10 to 10 in both directions fits the coordinates in DrawSampleSign, whose wire
  // ends at y = 10 and -10.
  s->viewWindowMin = DrawPoint{-10, -10};
  s->viewWindowMax = DrawPoint{10, 10};
  set_draw_maszk(1);
  ExamplePaint(dialog, kSample, 0);
  s->viewWindowMin = viewMin;
  s->viewWindowMax = viewMax;
  host->page_redraw_callback = redraw;
  DrawingDataAdress(store);
  d.painting = false;
}

INT_PTR CALLBACK PotencialSignSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SignDialog& d = D();
  switch (message) {
    case WM_INITDIALOG: {
      PlaceDialogRightOfAnchor(dialog);
      if (DrawingSettingsBlock* s = HostStyles()) {
        // Saved before a chooser can overwrite them.
        d.hostLine = s->currentLineStyle;
        d.hostText = s->currentTextStyle;
        d.hostFill = s->currentFillStyle;
      }
      const ProjectSettingsRecord* r = common::Settings();
      // Both copies start equal, which is why OK begins disabled; without a record they are an
      // empty block.
      d.start = d.working = r ? r->potencial_sign_settings : PotencialSignSettings{};
      d.painting = false;
      d.refreshing = false;
      RefreshPotencialSignControls(dialog);
      RefreshPotencialSignPlacement(dialog);
      UpdatePotencialSignOkButton(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == kSample) {
        DrawPotencialSignSample(dialog);
        return TRUE;
      }
      for (const StyleButton& b : kStyleButtons)
        if (id == b.sample) {
          PaintStyleSample(dialog, b);
          return TRUE;
        }
      for (const SignSize& z : kSizes)
        if (id == z.up || id == z.down) {
          // The second argument tells the up button (1) from the down button (2).
          CheckIncrementButton(item, id == z.up ? 1 : 2, dialog);
          return TRUE;
        }
      return FALSE;
    }
    case WM_TIMER:
      if (wParam == kSpinTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_HELP:
      OpenSettingsHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      // Placed at WM_DESTROY so that OK and Cancel both pass through it.
      if (DrawingSettingsBlock* s = HostStyles()) {
        s->currentLineStyle = d.hostLine;
        s->currentTextStyle = d.hostText;
        s->currentFillStyle = d.hostFill;
      }
      KillTimer(dialog, kSpinTimer);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace circuitsettings
