// The cell settings dialogs of the graphic lists. One dialog procedure serves the six templates:
// each kind is a row of the table below (its check boxes with their record fields, its name-length
// combos, whether it has scaled sizes, margins and a cells-per-row choice, its OK check).
#include "cells/cell_dialogs.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <htmlhelp.h>

#include <drawcore.h>
#include <drawcore/dialogs.h>
#include <hubrix/messages.h>

#include "base/listora_module.h"
#include "cells/cell_layout.h"
#include "store/scale_table.h"
#include "cells/list_page_frame.h"
#include "store/list_state.h"

namespace listora {
namespace {

// Runs the six cell settings dialogs through one dialog procedure driven by a table row per kind.
// RunCellDialog selects the row, loads that kind's values into Cells() and opens the modal dialog;
// the handlers then change those working values directly through byte offsets. Typed sizes stay as
// text until CheckCellSizeFields takes them over, so it has to run before the edits are refilled.
// Cancelling undoes nothing in the working values: they are simply not stored, because
// StoreCellValues follows only a result of 1.
constexpr int kCellHelpButton = 2082;
constexpr UINT_PTR kCellSpinTimer = 32000;
constexpr int kNameLengthEntries = kMaxNameLength - kMinNameLength + 1;
constexpr int kHandIcon = 64;
constexpr int kTwoButtons = 1;

// Links a check box to an int inside the settings block. Offsets such as 115 are not multiples of
// four, so the fields are reached through CellIntAt and SetCellIntAt and not through an int
// pointer.
struct CellBox {
  int control;
  size_t offset;  // the 0/1 field of the block
};
// The initialiser order is combo, up, down, and the ids do not follow one pattern: the first combo
// has 16013 as up and 16012 as down, while the second has 16024 as up and 16025 as down.
struct NameLengthCombo {
  int combo, up, down;
  size_t offset;  // the 1-byte length of the block
};
// None lets OK close at once, Sizes checks the four size edits, and MarginsAndSizes checks the
// enabled margin edits before them.
enum class OkCheck { None, Sizes, MarginsAndSizes };

// One row per template. The three flags decide which command branches run, so controls that a
// template lacks are not filled or stepped for it; the device row, for instance, has no
// cells-per-row choice.
struct CellDialogKind {
  int kind;
  const char* templateName;
  int settingsButton;
  int helpTopic;
  const CellBox* boxes;
  int boxCount;
  const NameLengthCombo* combos;
  int comboCount;
  bool scaled;
  bool margins;
  bool cellsPerRow;
  OkCheck okCheck;
};

const CellBox kKeretBoxes[] = {{16014, 115}, {16015, 119}, {32000, 123}, {16207, 127}, {16208, 131}, {16209, 135}};
const NameLengthCombo kKeretCombos[] = {{16011, 16013, 16012, 114}};
const CellBox kSzimbolBoxes[] = {{16014, 141}, {1101, 145}, {16021, 149}, {16026, 154},
                                 {16020, 158}, {16207, 162}, {16208, 166}, {16209, 170}};
const NameLengthCombo kSzimbolCombos[] = {{16011, 16013, 16012, 140}, {16023, 16024, 16025, 153}};
const CellBox kEgyvonalBoxes[] = {{16014, 176}};
const NameLengthCombo kEgyvonalCombos[] = {{16011, 16013, 16012, 175}};
const CellBox kElrendezBoxes[] = {{16014, 182}, {16030, 186}, {16031, 190}, {16033, 194},
                                  {16034, 198}, {16020, 202}, {16032, 206}};
const NameLengthCombo kElrendezCombos[] = {{16011, 16013, 16012, 181}};
const CellBox kSzekrenyBoxes[] = {{16014, 304}, {16033, 308}, {16020, 312}, {16032, 316}};
const NameLengthCombo kSzekrenyCombos[] = {{16011, 16013, 16012, 303}};
// The offsets step by 4 except where a one-byte name length lies between: the int at 425 ends at
// 428, the length is at 429, and the next int starts at 430.
const CellBox kKeszulekBoxes[] = {
    {16060, 413}, {16061, 417}, {1102, 421},  {16064, 425}, {16014, 430}, {16021, 434}, {16026, 439},
    {1663, 443},  {1103, 448},  {16066, 452}, {16071, 457}, {1104, 461},  {16201, 465}, {16206, 470},
    {16030, 474}, {16031, 478}, {16033, 482}, {16034, 486}, {16020, 490}, {16032, 494}, {16062, 590},
    {16063, 594}};
const NameLengthCombo kKeszulekCombos[] = {
    {16011, 16013, 16012, 429}, {16023, 16024, 16025, 438}, {16068, 16069, 16070, 456}, {16203, 16204, 16205, 469}};

// Expands to two initialisers, the array and its entry count, so a new row in a box or combo table
// is counted by itself. It needs a real array; a pointer would give a wrong count.
#define CELL_ROWS(a) a, static_cast<int>(sizeof a / sizeof a[0])
const CellDialogKind kCellDialogKinds[] = {
    {kCellFrames, "KeretBeallit", 16302, 102, CELL_ROWS(kKeretBoxes), CELL_ROWS(kKeretCombos), false, false, true,
     OkCheck::None},
    {kCellSymbols, "SzimbolBeallit", 16305, 103, CELL_ROWS(kSzimbolBoxes), CELL_ROWS(kSzimbolCombos), false, false,
     true, OkCheck::None},
    {kCellSingleLine, "EgyvonalBeallit", 16308, 104, CELL_ROWS(kEgyvonalBoxes), CELL_ROWS(kEgyvonalCombos), false,
     false, true, OkCheck::None},
    {kCellArrangement, "ElrendezBeallit", 16311, 105, CELL_ROWS(kElrendezBoxes), CELL_ROWS(kElrendezCombos), true,
     true, true, OkCheck::MarginsAndSizes},
    {kCellCabinets, "SzekrenyBeallit", 16314, 106, CELL_ROWS(kSzekrenyBoxes), CELL_ROWS(kSzekrenyCombos), true, false,
     true, OkCheck::Sizes},
    {kCellDevices, "KeszulekBeallit", 16317, 107, CELL_ROWS(kKeszulekBoxes), CELL_ROWS(kKeszulekCombos), true, true,
     false, OkCheck::MarginsAndSizes},
};
#undef CELL_ROWS

// The size edits with their arrows, in the order of the check.
struct SizeEdit {
  int edit, up, down;
  // Scaled mode uses realMember and fixed mode fixedMember, so each mode keeps its own numbers
  // when the user switches between them.
  size_t realMember, fixedMember;
  bool offset;
  // For the width, 118 and 119 are the below and above messages in scaled mode, 120 and 121 those
  // in fixed mode.
  int belowScaled, belowFixed;  // the "above" messages follow each
};
const SizeEdit kSizeEdits[] = {
    {kWidthEdit, 16045, 16046, offsetof(ScaledPictureSettings, realWidth), offsetof(ScaledPictureSettings, fixedWidth),
     false, 118, 120},
    {kHeightEdit, 16048, 16049, offsetof(ScaledPictureSettings, realHeight),
     offsetof(ScaledPictureSettings, fixedHeight), false, 122, 124},
    {kOffsetAEdit, 16051, 16052, offsetof(ScaledPictureSettings, realOffsetA),
     offsetof(ScaledPictureSettings, fixedOffsetA), true, 126, 128},
    {kOffsetBEdit, 16054, 16055, offsetof(ScaledPictureSettings, realOffsetB),
     offsetof(ScaledPictureSettings, fixedOffsetB), true, 130, 132},
};
// A margin has one member for both modes, and its above message is belowMessage + 1.
struct MarginEdit {
  int edit, up, down;
  size_t member;
  int belowMessage;
};
const MarginEdit kMarginEdits[] = {{kMarginAEdit, 16038, 16039, offsetof(ScaledPictureSettings, marginA), 114},
                                   {kMarginBEdit, 16042, 16043, offsetof(ScaledPictureSettings, marginB), 116}};
// Entries 0 and 1 are captioned with the size range, 2 and 3 with the offset range, in the order
// of kSizeEdits.
constexpr int kSizeLabels[] = {16056, 16057, 16058, 16059};

// The dialog open now (the dialogs are modal, one at a time) and where it opens.
struct CellDialogState {
  // Null while no dialog is open; the handlers that need a row return early then.
  const CellDialogKind* kind = nullptr;
  POINT place = {0, 0};
};
CellDialogState& OpenCellDialog() {
  static CellDialogState state;
  return state;
}

// Null for a kind without scaled sizes. The picture helpers below build on that: reads give 0,
// writes do nothing and the mode counts as fixed.
const ScaledCellFields* Scaled() { return ScaledFieldsOf(Cells().kind); }
double PictureAt(size_t member) {
  const ScaledCellFields* f = Scaled();
  return f ? CellDoubleAt(f->picture + member) : 0;
}
void SetPictureAt(size_t member, double value) {
  if (const ScaledCellFields* f = Scaled()) SetCellDoubleAt(f->picture + member, value);
}
bool ScaledMode() { return Scaled() && CellIntAt(Scaled()->scaledMode) != 0; }

void SetText(HWND dialog, int control, const std::string& text) { SetDlgItemTextA(dialog, control, text.c_str()); }
// The unit follows the number directly, and EditNumber still reads it back because strtod stops at
// the bracket: 120.0[mm] gives 120. The value is rounded to one decimal on the way.
std::string Millimetres(double value) {
  char text[32];
  snprintf(text, sizeof text, "%5.1f[mm]", value);
  return text;
}
// Text without a leading number, or an empty edit, gives 0. strtod also accepts the word nan,
// which CheckCellSizeFields handles.
double EditNumber(HWND dialog, int control) {
  char text[64] = {0};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return strtod(text, nullptr);
}
void CellEnable(HWND dialog, int control, bool on) { EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE); }
void CellShow(HWND dialog, int control, bool on) { ShowWindow(GetDlgItem(dialog, control), on ? SW_SHOW : SW_HIDE); }

void ShowCellHelp(int topic) { HtmlHelpA(GetDesktopWindow(), Shell().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic)); }

// The cells-per-row count is the last byte of the kind's record, so a record of 26 bytes starting
// at 114 would hold it at 139.
size_t CellsPerRowOffset() { return CellRecordOffset(Cells().kind) + CellRecordSize(Cells().kind) - 1; }

void FillColumns(HWND dialog) {
  // Called ahead of the guard, so it also runs for the device dialog, which shows no column
  // choice.
  const int limit = CalcCell(CurrentListPageFrame().width);
  const CellDialogKind* k = OpenCellDialog().kind;
  if (!k || !k->cellsPerRow) return;
  char text[32];
  snprintf(text, sizeof text, "[ 1 - %i]", limit);
  SetDlgItemTextA(dialog, kColumnsText, text);
  SendDlgItemMessageA(dialog, kCellsPerRowCombo, CB_RESETCONTENT, 0, 0);
  for (int i = 1; i <= limit; ++i) {
    snprintf(text, sizeof text, "%i", i);
    SendDlgItemMessageA(dialog, kCellsPerRowCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  // The stored count starts at 1 and combo entries at 0. A stored 0 becomes -1, which clears the
  // selection.
  SendDlgItemMessageA(dialog, kCellsPerRowCombo, CB_SETCURSEL, static_cast<WPARAM>(CellByteAt(CellsPerRowOffset()) - 1),
                      0);
}

// Works because InitCellDialog adds the lengths in rising order from kMinNameLength, which makes
// the entry index the length minus that minimum.
void SelectNameLength(HWND dialog, const NameLengthCombo& c) {
  SendDlgItemMessageA(dialog, c.combo, CB_SETCURSEL, static_cast<WPARAM>(CellByteAt(c.offset) - kMinNameLength), 0);
}

// Everything that follows a change of an option: the typed sizes taken over, the columns anew.
void AfterOptionChange(HWND dialog) {
  const CellDialogKind* k = OpenCellDialog().kind;
  // Without asking, a size outside its range is stored as the nearest bound with a beep, so
  // ticking a box brings up no message.
  if (k && k->scaled) CheckCellSizeFields(dialog, false);
  FillColumns(dialog);
}

// "KeszulekBeallit": a section's controls only while it is on, the name combos only while their own
// switch is on too, the margins only with the dimension lines.
void EnableDeviceSections(HWND dialog) {
  // A snapshot of the working values, so a change must be written to Cells() before this function
  // is called.
  const KeszulekListSettings d = Cells().values.keszulekCells;
  const bool symbols = d.symbolsSection != 0, single = d.singleLineSection != 0, arrangement = d.arrangementSection != 0;
  for (int id : {16064, 16014, 16021, 16026, 1663}) CellEnable(dialog, id, symbols);
  for (int id : {16011, 16012, 16013}) CellEnable(dialog, id, symbols && d.symbolName);
  for (int id : {16023, 16024, 16025}) CellEnable(dialog, id, symbols && d.frameName);
  for (int id : {16066, 16071}) CellEnable(dialog, id, single);
  for (int id : {16068, 16069, 16070}) CellEnable(dialog, id, single && d.singleLineName);
  for (int id : {16201, 16206, 16030, 16031, 16033, 16034, 16020, 16032, kScaledModeBox, kWidthEdit, 16045, 16046,
                 kHeightEdit, 16048, 16049, kOffsetAEdit, 16051, 16052, kOffsetBEdit, 16054, 16055})
    CellEnable(dialog, id, arrangement);
  for (int id : {16203, 16204, 16205}) CellEnable(dialog, id, arrangement && d.arrangementNameChoice);
  // Needs the section and the scaled mode together, while ShowCellSizes looks at the mode alone;
  // that is why this function runs after it.
  CellEnable(dialog, kScaleCombo, arrangement && d.scaledMode);
  for (const MarginEdit& m : kMarginEdits)
    for (int id : {m.edit, m.up, m.down}) CellEnable(dialog, id, arrangement && d.dimensionLines);
}

void InitCellDialog(HWND dialog) {
  CellDialogState& s = OpenCellDialog();
  DialogBoxPontraIgazit(dialog, &s.place);
  const CellDialogKind* k = s.kind;
  if (!k) return;
  for (int i = 0; i < k->comboCount; ++i) {
    const NameLengthCombo& c = k->combos[i];
    // Emptied before filling, so entries already in the template do not shift the indexes.
    SendDlgItemMessageA(dialog, c.combo, CB_RESETCONTENT, 0, 0);
    for (int length = kMinNameLength; length <= kMaxNameLength; ++length) {
      char text[8];
      snprintf(text, sizeof text, "%i", length);
      SendDlgItemMessageA(dialog, c.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    SelectNameLength(dialog, c);
  }
  for (int i = 0; i < k->boxCount; ++i)
    CheckDlgButton(dialog, k->boxes[i].control, CellIntAt(k->boxes[i].offset) ? BST_CHECKED : BST_UNCHECKED);
  if (k->scaled) ShowCellSizes(dialog);
  if (k->margins) ShowCellMargins(dialog);
  FillColumns(dialog);
  // Last on purpose: the two calls above enable controls by mode or dimension lines alone and
  // would wake controls of a section that is off.
  if (k->kind == kCellDevices) EnableDeviceSections(dialog);
}

void StepNameLength(HWND dialog, const NameLengthCombo& c, int delta) {
  char text[16] = {0};
  GetDlgItemTextA(dialog, c.combo, text, sizeof text);
  // Starts from the shown text. An empty combo counts as 0, and a length outside the limits beeps
  // and stops at the nearer one.
  int length = atoi(text) + delta;
  if (length < kMinNameLength || length > kMaxNameLength) {
    MessageBeep(0);
    length = length < kMinNameLength ? kMinNameLength : kMaxNameLength;
  }
  SetCellByteAt(c.offset, length);
  SelectNameLength(dialog, c);
  AfterOptionChange(dialog);
}

void StepCellsPerRow(HWND dialog, int delta) {
  char text[16] = {0};
  GetDlgItemTextA(dialog, kCellsPerRowCombo, text, sizeof text);
  int count = atoi(text) + delta;
  const int limit = Cells().limit;
  if (count < 1 || count > limit) {
    MessageBeep(0);
    count = count < 1 ? 1 : limit;
  }
  // Stored before FillColumns, which empties the combo and selects again from this byte. With a
  // limit of 4, stepping up from 4 beeps and stores 4 again.
  SetCellByteAt(CellsPerRowOffset(), count);
  SendDlgItemMessageA(dialog, kCellsPerRowCombo, CB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
  FillColumns(dialog);
}

// An arrow of a size edit: the edit's number one up or down within the mode's range; only the text.
void StepSizeEdit(HWND dialog, const SizeEdit& e, int delta) {
  const bool scaled = ScaledMode();
  const double low = e.offset ? 0 : scaled ? 100 : 10;
  const double high = e.offset ? (scaled ? 600 : 105) : scaled ? Cells().widthLimit : 210;
  // Starts from the typed number, so an edit not yet taken over is stepped as the user sees it. In
  // fixed mode a width of 210 stepped up gives 211, beeps and returns to 210.
  double value = EditNumber(dialog, e.edit) + delta;
  if (value < low || value > high) {
    MessageBeep(0);
    value = value < low ? low : high;
  }
  SetText(dialog, e.edit, Millimetres(value));
}

void StepMargin(HWND dialog, const MarginEdit& m, double delta) {
  // Unlike the size arrows, this steps the stored margin and writes the result to both the working
  // values and the edit. Stepping down from 0 beeps and stays at 0.
  double value = PictureAt(m.member) + delta;
  if (value < 0 || value > kMaxMargin) {
    MessageBeep(0);
    value = value < 0 ? 0 : kMaxMargin;
  }
  SetPictureAt(m.member, value);
  SetText(dialog, m.edit, Millimetres(value));
}

// OK of the scaled dialogs: the margins read and checked, then the sizes with their messages. True
// when the dialog ended.
bool FinishScaledDialog(HWND dialog, OkCheck check) {
  if (check == OkCheck::MarginsAndSizes) {
    for (const MarginEdit& m : kMarginEdits) {
      // A greyed margin cannot be corrected by the user, so its text must not hold up OK.
      if (!IsWindowEnabled(GetDlgItem(dialog, m.edit))) continue;
      const double value = EditNumber(dialog, m.edit);
      if (value < 0 || value > kMaxMargin) {
        const int message = value < 0 ? m.belowMessage : m.belowMessage + 1;
        // Cancel in the message gives up the whole dialog with result 0; another answer returns to
        // the dialog with the bad value still in its edit.
        if (StrovanBoxQuestion(dialog, Resources(), message, "", kHandIcon, kTwoButtons) == IDCANCEL) {
          EndDialog(dialog, 0);
          return true;
        }
        return false;
      }
      // Margins already taken over stay in the working values if a later check fails; a cancel
      // afterwards still keeps them from being stored.
      SetPictureAt(m.member, value);
    }
  }
  const int answer = CheckCellSizeFields(dialog, true);
  if (answer == kSizesLeave) {
    EndDialog(dialog, 0);
    return true;
  }
  // If a size message was answered the dialog stays open for correction, so result 1 needs a pass
  // through the sizes without a message.
  if (answer != kSizesWithoutMessage) return false;
  EndDialog(dialog, 1);
  return true;
}

void CellCommand(HWND dialog, WPARAM wParam) {
  const CellDialogKind* k = OpenCellDialog().kind;
  if (!k) return;
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // The name combos come first because their selection change would not pass the click filter
  // further down.
  for (int i = 0; i < k->comboCount; ++i) {
    const NameLengthCombo& c = k->combos[i];
    if (id == c.combo && code == CBN_SELCHANGE) {
      const int entry = static_cast<int>(SendDlgItemMessageA(dialog, c.combo, CB_GETCURSEL, 0, 0));
      // CB_GETCURSEL gives -1 when nothing is selected, which would otherwise be stored as a
      // length below the minimum.
      if (entry < 0 || entry >= kNameLengthEntries) {
        MessageBeep(0);
        return;
      }
      SetCellByteAt(c.offset, entry + kMinNameLength);
      AfterOptionChange(dialog);
      return;
    }
    if (id == c.up || id == c.down) {
      StepNameLength(dialog, c, id == c.up ? 1 : -1);
      return;
    }
  }
  // Drops notifications such as text changes in the edits. BN_CLICKED is 0, the code Enter and Esc
  // also send with IDOK and IDCANCEL, so those keys pass; the two combos pass with any code and
  // are filtered again below.
  if (code != BN_CLICKED && id != kCellsPerRowCombo && id != kScaleCombo) return;
  for (int i = 0; i < k->boxCount; ++i) {
    if (id != k->boxes[i].control) continue;
    // The stored field is what gets flipped, and the button is then set from it, so the mark and
    // the value cannot drift apart.
    const int on = CellIntAt(k->boxes[i].offset) ? 0 : 1;
    SetCellIntAt(k->boxes[i].offset, on);
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
    if (k->margins && id == kDimensionLinesBox) ShowCellMargins(dialog);
    // After ShowCellMargins, because a margin edit of the device dialog needs its section on as
    // well as the dimension lines.
    if (k->kind == kCellDevices) EnableDeviceSections(dialog);
    AfterOptionChange(dialog);
    return;
  }
  if (k->scaled) {
    if (id == kScaledModeBox) {
      // The typed values are taken over before the other mode's are shown.
      CheckCellSizeFields(dialog, false);
      // From here Scaled mode reads the other member set: a width of 80 typed in fixed mode is
      // already in fixedWidth, and the next call shows realWidth.
      SetCellIntAt(Scaled()->scaledMode, ScaledMode() ? 0 : 1);
      ShowCellSizes(dialog);
      if (k->kind == kCellDevices) EnableDeviceSections(dialog);
      FillColumns(dialog);
      return;
    }
    if (id == kScaleCombo) {
      if (code != CBN_SELCHANGE) return;
      const int row = static_cast<int>(SendDlgItemMessageA(dialog, kScaleCombo, CB_GETCURSEL, 0, 0));
      if (row < 0 || row >= kScaleRows) {
        MessageBeep(0);
        return;
      }
      SetPictureAt(offsetof(ScaledPictureSettings, scale), ScaleTable()[row].factor);
      // The typed sizes are taken over first, since ShowCellSizes refills the edits from the
      // working values and would lose them.
      CheckCellSizeFields(dialog, false);
      ShowCellSizes(dialog);
      FillColumns(dialog);
      return;
    }
    for (const SizeEdit& e : kSizeEdits)
      if (id == e.up || id == e.down) {
        StepSizeEdit(dialog, e, id == e.up ? 1 : -1);
        return;
      }
  }
  if (k->margins)
    for (const MarginEdit& m : kMarginEdits)
      if (id == m.up || id == m.down) {
        // Margins move by half a millimetre per step, sizes and offsets by a whole one.
        StepMargin(dialog, m, id == m.up ? 0.5 : -0.5);
        return;
      }
  if (k->cellsPerRow) {
    if (id == kCellsPerRowCombo) {
      if (code != CBN_SELCHANGE) return;
      const int entry = static_cast<int>(SendDlgItemMessageA(dialog, kCellsPerRowCombo, CB_GETCURSEL, 0, 0));
      // Refuses both an empty selection and an entry beyond the number of cells that fit the page
      // width.
      if (entry < 0 || entry >= Cells().limit) {
        MessageBeep(0);
        return;
      }
      SetCellByteAt(CellsPerRowOffset(), entry + 1);
      FillColumns(dialog);
      return;
    }
    if (id == kCellsPerRowDown || id == kCellsPerRowUp) {
      StepCellsPerRow(dialog, id == kCellsPerRowUp ? 1 : -1);
      return;
    }
  }
  switch (id) {
    case kCellHelpButton: ShowCellHelp(k->helpTopic); return;
    case IDOK:
      if (k->okCheck == OkCheck::None) EndDialog(dialog, 1);
      else FinishScaledDialog(dialog, k->okCheck);
      return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    default: return;
  }
}

// The arrows of the dialog: up buttons are drawn as kind 1, down buttons as kind 2.
int ArrowKind(int control) {
  const CellDialogKind* k = OpenCellDialog().kind;
  if (!k) return 0;
  for (int i = 0; i < k->comboCount; ++i) {
    if (control == k->combos[i].up) return 1;
    if (control == k->combos[i].down) return 2;
  }
  if (control == kCellsPerRowUp) return 1;
  if (control == kCellsPerRowDown) return 2;
  for (const SizeEdit& e : kSizeEdits) {
    if (control == e.up) return 1;
    if (control == e.down) return 2;
  }
  for (const MarginEdit& m : kMarginEdits) {
    if (control == m.up) return 1;
    if (control == m.down) return 2;
  }
  return 0;
}

const CellDialogKind* CellDialogOf(int kind) {
  for (const CellDialogKind& k : kCellDialogKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

int RunCellDialog(HWND owner, int kind) {
  const CellDialogKind* k = CellDialogOf(kind);
  if (!k) return 0;
  CellDialogState& s = OpenCellDialog();
  s.kind = k;
  // If the owner lacks the settings button the rectangle stays zero and the dialog is placed from
  // the screen's corner.
  RECT button = {0, 0, 0, 0};
  if (HWND b = GetDlgItem(owner, k->settingsButton)) GetWindowRect(b, &button);
  s.place = {button.left, button.top};
  // Must come before the dialog opens, because WM_INITDIALOG fills the controls from these values.
  LoadCell(kind);
  const INT_PTR result = DialogBoxParamA(Resources(), k->templateName, owner, CellSettingsDlgProc, 0);
  s.kind = nullptr;
  // A dialog that could not be created returns -1 or 0 and is treated like Cancel.
  if (result != 1) return 0;
  StoreCellValues();
  return 1;
}

}  // namespace

// Reads the four size edits into the member set of the current mode. With ask false values are
// clamped silently apart from a beep; with ask true a bad value brings up a message, and the last
// answer is returned. A kind without scaled sizes passes at once.
int CheckCellSizeFields(HWND dialog, bool ask) {
  const ScaledCellFields* f = Scaled();
  if (!f) return kSizesWithoutMessage;
  const bool scaled = ScaledMode();
  const double limit = Cells().widthLimit;
  int answer = kSizesWithoutMessage;
  for (const SizeEdit& e : kSizeEdits) {
    const double low = e.offset ? 0 : scaled ? 100 : 10;
    // In scaled mode the bounds follow the width limit: with a limit of 400, sizes go up to 400
    // and offsets up to 200. In fixed mode they are 210 and 105.
    const double high = e.offset ? (scaled ? limit / 2 : 105) : scaled ? limit : 210;
    const size_t member = scaled ? e.realMember : e.fixedMember;
    double value = EditNumber(dialog, e.edit);
    // Comparisons with NaN are false, so without this it would fail the range test and be treated
    // as too small or too large by accident.
    if (isnan(value)) value = low;
    if (value >= low && value <= high) {
      SetPictureAt(member, value);
      continue;
    }
    if (!ask) {
      MessageBeep(0);
      SetPictureAt(member, value < low ? low : high);
      continue;
    }
    // A fixed width of 5 gives message 120 and one of 250 gives 121.
    const int message = (scaled ? e.belowScaled : e.belowFixed) + (value > high ? 1 : 0);
    char bound[32] = "";
    // Just this bound varies with the width limit, so it is the one handed to the message as text.
    if (scaled && value > high) snprintf(bound, sizeof bound, "%5.1f", high);
    answer = StrovanBoxQuestion(dialog, Resources(), message, bound, kHandIcon, kTwoButtons);
    // Leaves before the remaining edits are read.
    if (answer == IDCANCEL) return kSizesLeave;
    SetPictureAt(member, value);
  }
  return answer;
}

void ShowCellSizes(HWND dialog) {
  const bool scaled = ScaledMode();
  const double limit = Cells().widthLimit;
  CheckDlgButton(dialog, kScaledModeBox, scaled ? BST_CHECKED : BST_UNCHECKED);
  CellEnable(dialog, kScaleCombo, scaled);
  char bound[48];
  if (scaled) {
    SetText(dialog, kScaledModeBox, ModuleText(144));
    SetText(dialog, kScaledModeText, ModuleText(145));
    snprintf(bound, sizeof bound, " [100-%5.1f]:", limit);
    SetText(dialog, kSizeLabels[0], ModuleText(146) + bound);
    SetText(dialog, kSizeLabels[1], ModuleText(147) + bound);
    snprintf(bound, sizeof bound, " [0-%5.1f]:", limit / 2);
    SetText(dialog, kSizeLabels[2], ModuleText(148) + bound);
    SetText(dialog, kSizeLabels[3], ModuleText(149) + bound);
    // The combo is emptied each time because this function runs again after every mode or scale
    // change and would otherwise add the rows twice.
    SendDlgItemMessageA(dialog, kScaleCombo, CB_RESETCONTENT, 0, 0);
    for (int row = 0; row < kScaleRows; ++row)
      SendDlgItemMessageA(dialog, kScaleCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ScaleTable()[row].name));
    SendDlgItemMessageA(dialog, kScaleCombo, CB_SETCURSEL,
                        static_cast<WPARAM>(ScaleRowOfFactor(PictureAt(offsetof(ScaledPictureSettings, scale)))), 0);
    CellShow(dialog, kScaleCombo, true);
  } else {
    SetText(dialog, kScaledModeBox, ModuleText(150));
    SetText(dialog, kScaledModeText, "");
    SetText(dialog, kSizeLabels[0], ModuleText(151) + "[10-210]:");
    SetText(dialog, kSizeLabels[1], ModuleText(152) + "[10-210]:");
    SetText(dialog, kSizeLabels[2], ModuleText(148) + "[0-105]:");
    SetText(dialog, kSizeLabels[3], ModuleText(149) + "[0-105]:");
    CellShow(dialog, kScaleCombo, false);
  }
  // Overwrites what is typed in the edits, so callers that follow user input take those numbers
  // over first.
  for (const SizeEdit& e : kSizeEdits) SetText(dialog, e.edit, Millimetres(PictureAt(scaled ? e.realMember : e.fixedMember)));
}

void ShowCellMargins(HWND dialog) {
  const ScaledCellFields* f = Scaled();
  const bool on = f && CellIntAt(f->dimensionLines) != 0;
  for (const MarginEdit& m : kMarginEdits) {
    for (int id : {m.edit, m.up, m.down}) CellEnable(dialog, id, on);
    // The stored margin is shown even while its edit is greyed.
    SetText(dialog, m.edit, Millimetres(PictureAt(m.member)));
  }
}

}  // namespace listora

using namespace listora;

// This and the next five return 1 when the settings were stored and 0 otherwise. The owner should
// be the dialog with the settings button, whose corner sets the position.
int KeretBeallitDlg(HWND dialog) { return RunCellDialog(dialog, kCellFrames); }
int SzimbolBeallitDlg(HWND dialog) { return RunCellDialog(dialog, kCellSymbols); }
int EgyvonalBeallitDlg(HWND dialog) { return RunCellDialog(dialog, kCellSingleLine); }
int ElrendezBeallitDlg(HWND dialog) { return RunCellDialog(dialog, kCellArrangement); }
int SzekrenyBeallitDlg(HWND dialog) { return RunCellDialog(dialog, kCellCabinets); }
int KeszulekBeallitDlg(HWND dialog) { return RunCellDialog(dialog, kCellDevices); }

// The four names share one routine, and the open dialog's row decides what is filled, not the name
// called.
void FillKeretColumns(HWND dialog) { FillColumns(dialog); }
void FillSzimbolColumns(HWND dialog) { FillColumns(dialog); }
void FillEgyvonalColumns(HWND dialog) { FillColumns(dialog); }
void FillScaledColumns(HWND dialog) { FillColumns(dialog); }

INT_PTR CALLBACK CellSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: InitCellDialog(dialog); return TRUE;
    case WM_COMMAND: CellCommand(dialog, wParam); return TRUE;
    case WM_HELP:
      if (OpenCellDialog().kind) ShowCellHelp(OpenCellDialog().kind->helpTopic);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const int kind = item ? ArrowKind(static_cast<int>(item->CtlID)) : 0;
      // FALSE tells Windows that the item was not drawn here.
      if (!kind) return FALSE;
      CheckIncrementButton(item, kind, dialog);
      return TRUE;
    }
    case WM_TIMER:
      // The id is compared so that another timer of the dialog does not step an arrow.
      if (wParam == kCellSpinTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    // Stops the arrow timer with the window; FALSE leaves the message to its default handling.
    case WM_DESTROY: KillTimer(dialog, kCellSpinTimer); return FALSE;
    default: return FALSE;
  }
}
