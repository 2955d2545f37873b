// The plate cut-out view "Lemez_KivagasTerv_Box": edits a plate record on a working copy with a
// live preview of the plan, and hands the record back only when the user confirmed a real change.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <drawcore.h>
#include <htmlhelp.h>
#include <windows.h>

#include "common/base/dialog_values.h"
#include "common/base/memory_blocks.h"
#include "core/core.h"
#include "plate_cutouts.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix {
namespace {

constexpr int kPreview = 1673;
constexpr int kDefault = 1120, kHelp = 2082;
constexpr int kHelpContext = 132;
constexpr UINT_PTR kSpinTimer = 32000;
// Characters a user can type into an edit. OnEdit sizes its buffer from this, with one more for
// the closing zero.
constexpr int kTextLimit = 30;
constexpr double kSizeLimit = 10000.0;

// The order counts: kFields is indexed by these values, and IsMargin and the loop in
// ShowPlateMargins need kTop to kRight to stay together.
enum Field { kFirstDistance, kSpacing, kGap, kTop, kBottom, kLeft, kRight, kWidth, kDepth, kFieldCount };

struct NumberField {
  // twin is the control shown in place of the edit while the field is locked; 0 marks a field
  // without a lock.
  int edit, up, down, twin;
};
// One row for each Field value, in the enum's order. The up and down ids are repeated in
// IsIncrease and IsDecrease, which must change along with this table. The gap's ids run the other
// way round, 1853 up and 1852 down.
const NumberField kFields[kFieldCount] = {
    {1828, 1849, 1850, 0},        {1109, 1844, 1845, 0},        {1851, 1853, 1852, 0},
    {32101, 32201, 32301, 32401}, {32102, 32202, 32302, 32402}, {32103, 32203, 32303, 32403},
    {32104, 32204, 32304, 32404}, {32105, 32205, 32305, 32405}, {32106, 32206, 32306, 32406},
};

// State of the open view, shared by the dialog procedure and the Show functions.
// SetPlateCutOutWiew sets work and layout before the dialog opens, then OnInit takes the kept
// values from work. There is a single instance, so a second call during the first would overwrite
// it.
struct PlateView {
  PlateCutOutRecord work;
  // Borrowed: either the caller's layout or the example block, and null again once the dialog has
  // closed.
  PlateCutOutLayout* layout = nullptr;
  int keptLocks = 0;
  // The margins are held as top, bottom, right, left, which is not the order of the Field values;
  // OnInit and OnDefault both rely on it.
  double keptWidth = 0, keptDepth = 0, keptMargins[4] = {0, 0, 0, 0};
  HBITMAP bitmaps[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  bool styleDialogOpen = false;
  bool filling = false;  // controls are being refilled: their change notifications are ours
};
PlateView& View() {
  static PlateView view;
  return view;
}

// Returns a pointer into p, so callers can also write through it. kDepth has no case of its own
// and is served by the default.
double* FieldValue(PlateCutOutRecord& p, int field) {
  switch (field) {
    case kFirstDistance: return &p.firstDistance;
    case kSpacing: return &p.dimension.spacing;
    case kGap: return &p.gap;
    case kTop: return &p.topMargin;
    case kBottom: return &p.bottomMargin;
    case kLeft: return &p.leftMargin;
    case kRight: return &p.rightMargin;
    case kWidth: return &p.width;
    default: return &p.depth;
  }
}

bool IsMargin(int field) { return field >= kTop && field <= kRight; }
bool IsSize(int field) { return field == kWidth || field == kDepth; }

// First distance, spacing and gap have no lock bit and stay editable whatever lockFlags holds.
bool Locked(const PlateCutOutRecord& p, int field) {
  if (IsMargin(field)) return (p.lockFlags & PLATE_LOCK_MARGINS) != 0;
  if (IsSize(field)) return (p.lockFlags & PLATE_LOCK_SIZE) != 0;
  return false;
}

// The field's range, from the other fields of the plate.
void Range(const PlateCutOutRecord& p, int field, double* lo, double* hi) {
  // The gap counts twice, once at each of two opposite sides.
  const double g2 = 2 * p.gap;
  switch (field) {
    case kFirstDistance:
    case kSpacing: *lo = 0, *hi = 100; return;
    case kGap: *lo = 1, *hi = 200; return;
    case kTop: *lo = 1, *hi = p.depth - p.bottomMargin - g2 - 1; return;
    case kBottom: *lo = 1, *hi = p.depth - p.topMargin - g2 - 1; return;
    // The limit leaves 1 mm of usable width: with width 600, right margin 20 and gap 10, the left
    // margin may reach 600 - 20 - 20 - 1 = 559.
    case kLeft: *lo = 1, *hi = p.width - p.rightMargin - g2 - 1; return;
    case kRight: *lo = 1, *hi = p.width - p.leftMargin - g2 - 1; return;
    // The margin rule turned round: margins of 20 and 20 with a gap of 10 need a width of at least
    // 20 + 1 + 20 + 20 = 61.
    case kWidth: *lo = p.rightMargin + 1 + p.leftMargin + g2, *hi = kSizeLimit; return;
    default: *lo = p.topMargin + 1 + p.bottomMargin + g2, *hi = kSizeLimit; return;
  }
}

// The range a typed value is held in while typing.
void LiveRange(int field, double* lo, double* hi) {
  switch (field) {
    case kFirstDistance:
    case kSpacing: *lo = 0, *hi = 100; return;
    case kGap: *lo = 1, *hi = 200; return;
    // Margins and sizes are not checked against each other here, because a number passes through
    // small values while it is typed: 300 begins as 3, even where the plate needs at least 61.
    // OnEdit applies Range when the focus leaves.
    default: *lo = 1, *hi = kSizeLimit; return;
  }
}

void ShowNumber(HWND dialog, int id, double value) {
  char text[64];
  // The text is rounded while the record keeps its full value: 12.346 shows as 12.35mm.
  snprintf(text, sizeof text, "%.2fmm", value);
  SetDlgItemTextA(dialog, id, text);
}

void Enable(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }
void Show(HWND dialog, int id, bool on) { ShowWindow(GetDlgItem(dialog, id), on ? SW_SHOW : SW_HIDE); }
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

// Held while controls are written. SetDlgItemText sends EN_CHANGE before it returns, and OnEdit
// would otherwise store the rounded text back into the record. The destructor restores the earlier
// value instead of false, so an inner holder does not end an outer one.
struct Filling {
  Filling() : was(View().filling) { View().filling = true; }
  ~Filling() { View().filling = was; }
  bool was;
};

}  // namespace

void PaintPlateCutOutPreview(HWND dialog, int control) {
  PlateView& v = View();
  // The plan is drawn from the working copy, so changes show before they are confirmed.
  LemezKivagasGraphfic(&v.work, v.layout, 1, 1.0);
  BlokkExamplePaint(dialog, control, 0);
}

void ShowPlateSize(HWND dialog) {
  Filling filling;
  const PlateCutOutRecord& p = View().work;
  ShowNumber(dialog, 32105, p.width);
  ShowNumber(dialog, 32106, p.depth);
  // The twins are written as well, so the number is right whichever control of the pair the lock
  // leaves visible.
  ShowNumber(dialog, 32405, p.width);
  ShowNumber(dialog, 32406, p.depth);
  const bool locked = (p.lockFlags & PLATE_LOCK_SIZE) != 0;
  for (int field : {kWidth, kDepth}) {
    const NumberField& f = kFields[field];
    Show(dialog, f.edit, !locked);
    Show(dialog, f.up, !locked);
    Show(dialog, f.down, !locked);
    Show(dialog, f.twin, locked);
    Enable(dialog, f.edit, !locked);
  }
  // What margins and gaps leave of the plate. At 1 the size stands on Range's lower limit, so the
  // decrease button is disabled from there on.
  const double usableWidth = p.width - p.rightMargin - p.leftMargin - 2 * p.gap;
  const double usableDepth = p.depth - p.topMargin - p.bottomMargin - 2 * p.gap;
  Enable(dialog, 32205, !locked && p.width < kSizeLimit);
  Enable(dialog, 32206, !locked && p.depth < kSizeLimit);
  Enable(dialog, 32305, !locked && usableWidth > 1);
  Enable(dialog, 32306, !locked && usableDepth > 1);
}

void ShowPlateMargins(HWND dialog) {
  Filling filling;
  PlateCutOutRecord& p = View().work;
  const bool locked = (p.lockFlags & PLATE_LOCK_MARGINS) != 0;
  for (int field = kTop; field <= kRight; ++field) {
    const NumberField& f = kFields[field];
    const double value = *FieldValue(p, field);
    ShowNumber(dialog, f.edit, value);
    ShowNumber(dialog, f.twin, value);
    double lo = 0, hi = 0;
    Range(p, field, &lo, &hi);
    Enable(dialog, f.edit, !locked);
    Enable(dialog, f.up, !locked && !(value > hi));
    Enable(dialog, f.down, !locked && value > 1);
    Show(dialog, f.edit, !locked);
    Show(dialog, f.up, !locked);
    Show(dialog, f.down, !locked);
    Show(dialog, f.twin, locked);
  }
}

void ShowPlateDimensionOptions(HWND dialog) {
  Filling filling;
  const PlateCutOutRecord& p = View().work;
  ShowNumber(dialog, 1828, p.firstDistance);
  ShowNumber(dialog, 1109, p.dimension.spacing);
  ShowNumber(dialog, 1851, p.gap);
  Enable(dialog, 1849, p.firstDistance < 100);
  Enable(dialog, 1850, p.firstDistance > 0);
  Enable(dialog, 1844, p.dimension.spacing < 100);
  Enable(dialog, 1845, p.dimension.spacing > 0);
  Enable(dialog, 1853, p.gap < 200);
  Enable(dialog, 1852, p.gap > 1);
  Check(dialog, 32425, p.centreCrosses != 0);
  // Each pair of bits holds one choice out of three; with neither bit set the first button shows.
  const int P = p.placement;
  // With both bits of a pair the one tested first shows.
  CheckRadioButton(dialog, 32107, 32109, (P & 0x10) ? 32108 : (P & 0x20) ? 32109 : 32107);
  CheckRadioButton(dialog, 32110, 32112, (P & 0x40) ? 32111 : (P & 0x80) ? 32112 : 32110);
  CheckRadioButton(dialog, 32113, 32115, (P & 0x800) ? 32115 : (P & 0x400) ? 32114 : 32113);
  CheckRadioButton(dialog, 32116, 32118, (P & 0x200) ? 32118 : (P & 0x100) ? 32117 : 32116);
  CheckRadioButton(dialog, 32119, 32121, (P & 0x2) ? 32121 : (P & 0x1) ? 32120 : 32119);
  CheckRadioButton(dialog, 32122, 32124, (P & 0x4) ? 32123 : (P & 0x8) ? 32124 : 32122);
  CheckRadioButton(dialog, 32125, 32126, (p.orientation & PLATE_ROWS_RIGHT) ? 32126 : 32125);
  CheckRadioButton(dialog, 32127, 32128, (p.orientation & PLATE_ROWS_BOTTOM) ? 32128 : 32127);
  // An alignment outside 0 to 2 shows as the first button, but the record keeps its value until
  // the user picks one.
  CheckRadioButton(dialog, 32129, 32131, p.alignment >= 0 && p.alignment <= 2 ? 32129 + p.alignment : 32129);
  const int C = p.chainOptions;
  const int chainChecks[8][2] = {{32225, PLATE_GAP_LEFT},      {32226, PLATE_GAP_RIGHT},     {32325, PLATE_GAP_TOP},
                                 {32326, PLATE_GAP_BOTTOM},    {32227, PLATE_CENTRE_LEFT},   {32228, PLATE_CENTRE_RIGHT},
                                 {32327, PLATE_CENTRE_TOP},    {32328, PLATE_CENTRE_BOTTOM}};
  for (const auto& c : chainChecks) Check(dialog, c[0], (C & c[1]) != 0);
}

void ShowPlateLabelOptions(HWND dialog) {
  Filling filling;
  const int C = View().work.chainOptions;
  // Each level needs the one before it: labels need a chain, and the frame needs labels. Bits
  // under a switched-off level stay in the record, so switching the level on again brings the
  // earlier choice back.
  const bool chains = (C & 0xFF) != 0;
  const bool labels = chains && (C & PLATE_LABELS);
  const bool framed = labels && (C & PLATE_LABEL_FRAMED);
  Enable(dialog, 32132, chains);
  Check(dialog, 32132, labels);
  for (int id : {32133, 32134, 32135, 32232}) Enable(dialog, id, labels);
  Check(dialog, 32133, framed);
  Check(dialog, 32134, labels && !(C & PLATE_LABEL_SEQUENCE));
  Check(dialog, 32135, labels && (C & PLATE_LABEL_SEQUENCE));
  Enable(dialog, 32233, framed);
  Enable(dialog, 32333, framed);
  Check(dialog, 32333, framed && (C & PLATE_LABEL_ROUNDED));
}

namespace {

void FillAll(HWND dialog) {
  ShowPlateSize(dialog);
  ShowPlateMargins(dialog);
  ShowPlateDimensionOptions(dialog);
  ShowPlateLabelOptions(dialog);
}

void Redraw(HWND dialog) { PaintPlateCutOutPreview(dialog, kPreview); }

// The live spin rule of a field after a typed change.
void EnableSpinsLive(HWND dialog, int field) {
  PlateCutOutRecord& p = View().work;
  const NumberField& f = kFields[field];
  const double value = *FieldValue(p, field);
  double lo = 0, hi = 0;
  if (IsMargin(field)) {
    Range(p, field, &lo, &hi);
    lo = 1;
  } else if (IsSize(field)) {
    Range(p, field, &lo, &hi);
    hi = kSizeLimit;
  } else {
    LiveRange(field, &lo, &hi);
  }
  // A value standing on a limit disables the button that would carry it further.
  Enable(dialog, f.down, value > lo);
  Enable(dialog, f.up, value < hi);
}

void OnEdit(HWND dialog, int field, int notification) {
  PlateView& v = View();
  if (v.filling || Locked(v.work, field)) return;
  double* value = FieldValue(v.work, field);
  const int edit = kFields[field].edit;
  if (notification == EN_CHANGE) {
    char text[kTextLimit + 1] = {0};
    GetDlgItemTextA(dialog, edit, text, sizeof text);
    // A leading minus leaves the last value in place instead of clamping it to the lower limit.
    if (text[0] == '-') return;
    char* end = nullptr;
    // strtod stops at the first character that is not part of a number, so 12.50mm reads as 12.5
    // and the unit may stay in the text.
    double typed = strtod(text, &end);
    if (end == text) return;  // no number (yet)
    double lo = 0, hi = 0;
    LiveRange(field, &lo, &hi);
    // Only the record gets the clamped value, and the edit keeps what was typed: 250 for the gap
    // stores 200, and the text becomes 200.00mm when the focus leaves.
    if (typed < lo) typed = lo;
    if (typed > hi) typed = hi;
    // Retyping 12.5 as 12.50 changes nothing, so the plan is not drawn again.
    if (typed == *value) return;
    *value = typed;
    EnableSpinsLive(dialog, field);
    Redraw(dialog);
  } else if (notification == EN_KILLFOCUS) {
    double lo = 0, hi = 0;
    // Typing is finished, so the limits that depend on the other fields now apply, with a beep
    // when they move the value.
    Range(v.work, field, &lo, &hi);
    Filling filling;
    if (*value < lo || *value > hi) {
      *value = *value < lo ? lo : hi;
      MessageBeep(0);
      ShowNumber(dialog, edit, *value);
      Redraw(dialog);
    } else {
      ShowNumber(dialog, edit, *value);
    }
  }
}

void OnSpin(HWND dialog, int field, int steps) {
  PlateView& v = View();
  if (Locked(v.work, field)) {
    MessageBeep(0);
    return;
  }
  double lo = 0, hi = 0;
  // A step is held in the strict range at once, unlike typing.
  Range(v.work, field, &lo, &hi);
  // A copy is stepped so that OnEdit still finds a difference from the record. Stepping the record
  // itself would make the two equal, and OnEdit would return before it redraws.
  double stepped = *FieldValue(v.work, field);
  // The edit's change notification stores the stepped value.
  SpinDlgItemDouble(dialog, kFields[field].edit, steps, lo, hi, &stepped);
}

// Clears the whole mask before it sets the bit, so a pair never ends with both: word 0x90, mask
// 0xC0 and bit 0x40 give 0x50, with the bits outside the mask kept.
void SetPair(int* word, int mask, int bit) { *word = (*word & ~mask) | bit; }

// Returns true when the id belongs to a choice; the dialog procedure offers other ids to OnStyle
// next.
bool OnChoice(HWND dialog, int id) {
  PlateCutOutRecord& p = View().work;
  struct Radio {
    int first, count, mask, bits[3];
    int* word;
  };
  // Each row gives the first id, the number of buttons, the mask, the bits in id order and the
  // word they go into. A click on 32112 is index 2 of the second row and sets 0x80 in placement.
  // The orientation rows have no zero entry, so a click there leaves exactly one bit of its pair
  // set.
  const Radio radios[] = {
      {32107, 3, 0x30, {0, 0x10, 0x20}, &p.placement},     {32110, 3, 0xC0, {0, 0x40, 0x80}, &p.placement},
      {32113, 3, 0xC00, {0, 0x400, 0x800}, &p.placement}, {32116, 3, 0x300, {0, 0x100, 0x200}, &p.placement},
      {32119, 3, 0x3, {0, 0x1, 0x2}, &p.placement},       {32122, 3, 0xC, {0, 0x4, 0x8}, &p.placement},
      {32125, 2, 0x3, {0x1, 0x2, 0}, &p.orientation},     {32127, 2, 0xC, {0x4, 0x8, 0}, &p.orientation},
  };
  for (const Radio& r : radios) {
    if (id >= r.first && id < r.first + r.count) {
      SetPair(r.word, r.mask, r.bits[id - r.first]);
      Redraw(dialog);
      return true;
    }
  }
  if (id >= 32129 && id <= 32131) {
    p.alignment = id - 32129;
    Redraw(dialog);
    return true;
  }
  const int toggles[][2] = {{32225, PLATE_GAP_LEFT},    {32226, PLATE_GAP_RIGHT},     {32325, PLATE_GAP_TOP},
                            {32326, PLATE_GAP_BOTTOM},  {32227, PLATE_CENTRE_LEFT},   {32228, PLATE_CENTRE_RIGHT},
                            {32327, PLATE_CENTRE_TOP},  {32328, PLATE_CENTRE_BOTTOM}, {32132, PLATE_LABELS},
                            {32133, PLATE_LABEL_FRAMED}, {32333, PLATE_LABEL_ROUNDED}};
  for (const auto& t : toggles) {
    if (id == t[0]) {
      // The bit is flipped without reading the check box, so box and record must agree beforehand;
      // FillAll sees to that when the dialog opens.
      p.chainOptions ^= t[1];
      // Needed for the chain bits too: clearing the last of them disables the label controls.
      ShowPlateLabelOptions(dialog);
      Redraw(dialog);
      return true;
    }
  }
  if (id == 32134 || id == 32135) {
    SetPair(&p.chainOptions, PLATE_LABEL_SEQUENCE, id == 32135 ? PLATE_LABEL_SEQUENCE : 0);
    ShowPlateLabelOptions(dialog);
    Redraw(dialog);
    return true;
  }
  if (id == 32425) {
    p.centreCrosses = p.centreCrosses ? 0 : 1;
    Redraw(dialog);
    return true;
  }
  return false;
}

// A style button: the record's block goes into the host's current slot, the host's dialog edits
// it, and an accepted edit comes back.
bool OnStyle(HWND dialog, int id) {
  PlateView& v = View();
  PlateCutOutRecord& p = v.work;
  // Stays null for 32232 and 32428, which edit the label text and the dimension style in their own
  // branches.
  LineStyleData* line = nullptr;
  switch (id) {
    case 32421: line = &p.outlineLine; break;
    case 32422: line = &p.innerLine; break;
    case 32423: line = &p.outerCircleLine; break;
    case 32424: line = &p.holeLine; break;
    case 32426: line = &p.crossLine; break;
    case 32427: line = &p.overflowLine; break;
    case 32233: line = &p.labelFrameLine; break;
    case 32232:
    case 32428: break;
    default: return false;
  }
  HWND button = GetDlgItem(dialog, id);
  // Holds the button down until the matching call at the end.
  SendMessageA(button, BM_SETSTATE, TRUE, 0);
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  // One style dialog at a time. A click while one is open, or without host settings, opens nothing
  // but still counts as handled.
  if (!v.styleDialogOpen && s) {
    v.styleDialogOpen = true;
    int accepted = 0;
    if (line) {
      // The host's slot is overwritten and not put back here; SetPlateCutOutWiew restores the
      // slots after the dialog has closed.
      s->currentLineStyle = *line;
      accepted = SetLineAttrib(dialog);
      if (accepted) *line = s->currentLineStyle;
    } else if (id == 32232) {
      s->currentTextStyle = p.labelText;
      accepted = SetTextAttrib(dialog);
      if (accepted) p.labelText = s->currentTextStyle;
    } else {
      memcpy(s->currentDimensionStyle, &p.dimension, sizeof p.dimension);
      accepted = SetDimensioning(dialog, 1);
      if (accepted) memcpy(&p.dimension, s->currentDimensionStyle, sizeof p.dimension);
    }
    v.styleDialogOpen = false;
    if (accepted) Redraw(dialog);
  }
  SendMessageA(button, BM_SETSTATE, FALSE, 0);
  return true;
}

void OpenHelp(HWND dialog) {
  char name[MAX_PATH] = {0};
  SetSystemHelpName("Settings", name, sizeof name);
  HtmlHelpA(dialog, name, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kHelpContext));
}

void OnDefault(HWND dialog) {
  PlateView& v = View();
  v.work = DefaultPlateCutOutRecord();
  // The defaults have just replaced the whole working copy, so the locks and the values they
  // protect go back in. A plate with a locked size keeps the width and depth it was opened with,
  // while its free fields take the defaults.
  v.work.lockFlags = v.keptLocks;
  if (v.keptLocks & PLATE_LOCK_SIZE) {
    v.work.width = v.keptWidth;
    v.work.depth = v.keptDepth;
  }
  if (v.keptLocks & PLATE_LOCK_MARGINS) {
    v.work.topMargin = v.keptMargins[0];
    v.work.bottomMargin = v.keptMargins[1];
    v.work.rightMargin = v.keptMargins[2];
    v.work.leftMargin = v.keptMargins[3];
  }
  Redraw(dialog);
  FillAll(dialog);
}

void OnInit(HWND dialog) {
  PlateView& v = View();
  // Taken before the user can change anything, so OnDefault returns to the values at opening.
  v.keptLocks = v.work.lockFlags;
  v.keptWidth = v.work.width;
  v.keptDepth = v.work.depth;
  v.keptMargins[0] = v.work.topMargin;
  v.keptMargins[1] = v.work.bottomMargin;
  v.keptMargins[2] = v.work.rightMargin;
  v.keptMargins[3] = v.work.leftMargin;
  const bool marginsFree = !(v.work.lockFlags & PLATE_LOCK_MARGINS);
  const bool sizeFree = !(v.work.lockFlags & PLATE_LOCK_SIZE);
  // The names must match the resources letter for letter, Widht included. The lock state at
  // opening selects the picture.
  const struct {
    const char* free;
    const char* locked;
    bool editable;
    int control;
  } pictures[6] = {
      {"PlateSetGreenLeft", "PlateSetLeft", marginsFree, 20012},
      {"PlateSetGreenRight", "PlateSetRight", marginsFree, 20010},
      {"PlateSetGreenUp", "PlateSetUp", marginsFree, 20011},
      {"PlateSetGreenDown", "PlateSetDown", marginsFree, 20013},
      {"PlateSetGreenWidht", "PlateSetWidht", sizeFree, 1665},
      {"PlateSetGreenDeep", "PlateSetDeep", sizeFree, 1666},
  };
  for (int i = 0; i < 6; ++i) {
    HBITMAP bitmap = LoadBitmapA(Resources(), pictures[i].editable ? pictures[i].free : pictures[i].locked);
    v.bitmaps[i] = bitmap;
    // A picture that does not load leaves its control as it is, and the dialog still opens.
    if (!bitmap) continue;
    SetBmpBackColor(dialog, bitmap);
    SendDlgItemMessageA(dialog, pictures[i].control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  }
  // Icons from LoadIcon are shared and must not be destroyed, so unlike the bitmaps they are not
  // kept for OnDestroy.
  if (HICON icon = LoadIconA(Resources(), "SetTextIco"))
    SendDlgItemMessageA(dialog, 32232, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
  if (HICON icon = LoadIconA(Resources(), "SetLineIco"))
    SendDlgItemMessageA(dialog, 32233, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
  for (const NumberField& f : kFields) SendDlgItemMessageA(dialog, f.edit, EM_LIMITTEXT, kTextLimit, 0);
  FillAll(dialog);
}

void OnDestroy(HWND dialog) {
  PlateView& v = View();
  KillTimer(dialog, kSpinTimer);
  // A bitmap from LoadBitmap belongs to the caller and has to be deleted. The handles are cleared
  // because the view object outlives the dialog.
  for (HBITMAP& bitmap : v.bitmaps) {
    if (bitmap) DeleteObject(bitmap);
    bitmap = nullptr;
  }
}

bool IsIncrease(int id) {
  return id == 1844 || id == 1849 || id == 1853 || (id >= 32201 && id <= 32206);
}
bool IsDecrease(int id) {
  return id == 1845 || id == 1850 || id == 1852 || (id >= 32301 && id <= 32306);
}

INT_PTR CALLBACK PlateCutOutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == kPreview) {
        // Drawing the preview runs the whole plan, so mere focus or selection changes are skipped.
        if (item->itemAction & ODA_DRAWENTIRE) PaintPlateCutOutPreview(dialog, kPreview);
        return TRUE;
      }
      if (IsIncrease(id) || IsDecrease(id)) {
        CheckIncrementButton(item, IsIncrease(id) ? 1 : 2, dialog);
        return TRUE;
      }
      return FALSE;
    }
    case WM_TIMER:
      if (wParam == kSpinTimer) IncrementButtonTimer(0, dialog);
      return TRUE;
    case WM_HELP:
      OpenHelp(dialog);
      return TRUE;
    case WM_DESTROY:
      OnDestroy(dialog);
      return FALSE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), notification = HIWORD(wParam);
      // The fields come first because edit notifications such as EN_CHANGE are not BN_CLICKED and
      // would be dropped by the test after this loop.
      for (int field = 0; field < kFieldCount; ++field) {
        const NumberField& f = kFields[field];
        if (id == f.edit) {
          OnEdit(dialog, field, notification);
          return TRUE;
        }
        if (id == f.up || id == f.down) {
          if (notification == BN_CLICKED) OnSpin(dialog, field, id == f.up ? 1 : -1);
          return TRUE;
        }
      }
      if (notification != BN_CLICKED) return FALSE;
      switch (id) {
        // 1 is the one result for which SetPlateCutOutWiew goes on to hand the record back.
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kDefault: OnDefault(dialog); return TRUE;
        case kHelp: OpenHelp(dialog); return TRUE;
        default: break;
      }
      if (OnChoice(dialog, id) || OnStyle(dialog, id)) return TRUE;
      return FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

void FillExamplePlateLayout(const PlateCutOutRecord& p, PlateCutOutLayout* layout) {
  if (!layout) return;
  memset(layout, 0, sizeof *layout);
  // The comparison is strict: 600 by 400 is exactly 240000 and gives 28 items, while a smaller
  // plate starts from 31.
  int count = p.width * p.depth < 240000 ? 31 : 28;
  const double uw = p.width - p.rightMargin - p.leftMargin - 2 * p.gap;
  const double ud = p.depth - p.topMargin - p.bottomMargin - 2 * p.gap;
  if (uw < 66) {
    count = 1;
  } else if (ud < 66) {
    // With a gap of 10, a usable width of 500 gives 500 / 76 = 6.58 and so 6 items; a width of 70
    // gives 70 / 80 = 0.875, which is raised to 1.
    const double fit = uw / (p.gap + 66);
    count = fit >= count ? count : (fit < 1 ? 1 : static_cast<int>(fit));
  }
  layout->count = static_cast<uint16_t>(count);
  for (int i = 0; i < count; ++i) {
    PlateCutOutItem& item = layout->items[i];
    // The second value counts up within each group: items 0 to 3 carry 1 to 4, items 4 to 6 carry
    // 55 to 57, and from item 17 on it runs from 318.
    if (i < 4) item = {0, i + 1, 42, 66};
    else if (i < 7) item = {0, 55 + (i - 4), 32, 56};
    else if (i < 11) item = {0, 108 + (i - 7), 24, 42};
    else if (i < 17) item = {0, 212 + (i - 11), 16, 28};
    else item = {0, i + 301, 8, 14};
    if (i < 28) item.id = i;
  }
}

}  // namespace hubrix

using namespace hubrix;

// Returns 1 only when plate was rewritten. A null plate, a failed allocation, a cancel, a dialog
// that did not open and an unchanged record all give 0.
int SetPlateCutOutWiew(HWND parent, PlateCutOutRecord* plate, PlateCutOutLayout* layout) {
  if (!plate) return 0;
  PlateView& v = View();
  PlateCutOutLayout* example = nullptr;
  // Comes before any host state is changed, so this return has nothing to undo.
  if (!layout && !common::MemLock(&example, sizeof(PlateCutOutLayout))) return 0;
  ApplDllVezMu* host = Host();
  DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  const double keptScale = size ? size->drawingScale : 0;
  // Holds for the preview while the dialog is open. From here on the code must reach the restoring
  // lines after the dialog, so an early return in between would leave the host with this scale.
  if (size) size->drawingScale = 0.2;
  SetSpinDoubleStep(0.5, "mm");
  LineStyleData keptLine{};
  TextStyleData keptText{};
  // sizeof does not evaluate its operand, so this line works with a null s too.
  uint8_t keptDimension[sizeof s->currentDimensionStyle] = {0};
  FillStyleData keptFill{};
  SymbolStyleData keptSymbol{};
  if (s) {
    keptLine = s->currentLineStyle;
    keptText = s->currentTextStyle;
    memcpy(keptDimension, s->currentDimensionStyle, sizeof keptDimension);
    keptFill = s->currentFillStyle;
    keptSymbol = s->currentSymbolStyle;
  }
  // Bytes that follow trailing are not taken from plate. They stay zero, which matters because the
  // comparison at the end covers the whole record.
  memset(&v.work, 0, sizeof v.work);
  memcpy(&v.work, plate, offsetof(PlateCutOutRecord, trailing));
  v.work.trailing = plate->trailing;
  const PlateCutOutRecord before = v.work;
  v.layout = layout ? layout : example;
  // Built once, from the record as it was opened; size changes made in the dialog do not rebuild
  // the example.
  if (!layout) FillExamplePlateLayout(v.work, example);
  v.styleDialogOpen = false;
  v.filling = false;
  const INT_PTR result = DialogBoxParamA(Resources(), "Lemez_KivagasTerv_Box", parent, PlateCutOutDlgProc, 0);
  // Cleared before the example is freed, so the view keeps no pointer to released memory.
  v.layout = nullptr;
  if (example) common::MemFree(&example);
  if (size) size->drawingScale = keptScale;
  if (s) {
    s->currentLineStyle = keptLine;
    s->currentTextStyle = keptText;
    memcpy(s->currentDimensionStyle, keptDimension, sizeof keptDimension);
    s->currentFillStyle = keptFill;
    s->currentSymbolStyle = keptSymbol;
  }
  // A cancel gives 0 and a dialog that could not be created gives -1; both leave plate untouched.
  if (result != 1) return 0;
  // A nonzero answer takes the same way out as a cancel, so OK without a change also returns 0.
  if (IsDifferenceInThis(&v.work, &before, sizeof v.work) != 0) return 0;
  // Written in the same two steps as it was read, so bytes of plate after trailing keep their
  // contents.
  memcpy(plate, &v.work, offsetof(PlateCutOutRecord, trailing));
  plate->trailing = v.work.trailing;
  return 1;
}

