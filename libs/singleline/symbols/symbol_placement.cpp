// The plain symbol command, the symbol choice through the selection library, the point input with
// the rubber block, the position box "SzimbolPozicioBox" and the placement of the symbol group.
#include "libs/singleline/symbols/symbol_placement.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_tooltips.h"
#include "common/base/module_state.h"
#include "common/masterdata/pickora_binding.h"
#include "common/masterdata/pickora_exports.h"
#include "common/masterdata/symbol_store_kinds.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/drawmodule/icon_buttons.h"
#include "libs/drawmodule/position_box.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "libs/singleline/symbols/symbol_graphics.h"

namespace linova {
namespace {

// Drives a symbol from choice to sheet as a chain of steps: the picker fills CurrentSymbol() and
// the group is built, StartSymbolPlacement arms the host's point input with that group as rubber,
// and SymbolPointStep takes the click and runs the modal box. The box handlers change only shared
// state (SymbolPlacement(), CurrentSymbol(), SymbolLines()) and leave a result code, from which
// SymbolPointStep places the group, asks for a new point or ends the command. The host's scale
// factors stay at 1.0 from the start of the point input until ScaleBack runs, so a path that ends
// the command has to reach it. Changes made in the box erase the rubber block first and draw it
// again last.
constexpr int kPointPrompt = 352;
constexpr int kPointMessage = 114;
constexpr int kEquipmentCommand = 13601;
constexpr int kBesideUnits = 15;
constexpr double kSpinStep = 0.5;
constexpr int kAngleTextLimit = 30;
constexpr int kBoxHelpTopic = 201;
constexpr int32_t kMenuCommandRunning = 0x80;
constexpr int32_t kStatusRepeat = 0x10;
// The controls of the position box.
constexpr int kAngleCombo = 10324, kSpinUp = 10325, kSpinDown = 10326, kMeasure = 10327;
constexpr int kLinePreview = 10328, kLineSet = 10329, kLineButton = 10330, kMirrorYBox = 10332, kMirrorXBox = 10333;
constexpr int kChooseAgain = 10323, kBackToPoint = 1503, kMakeEquipment = 1106;
constexpr int kResultBack = 1, kResultPlace = 2, kResultEquipment = 3;
constexpr int kKindFiveControls[] = {kLinePreview, kLineSet, kLineButton, kMirrorYBox, kMirrorXBox};

// `saved` tells whether x and y hold the host's own factors; without it the pair has no meaning
// and must not be written back.
struct SavedScale {
  bool saved = false;
  double x = 1.0, y = 1.0;
};
SavedScale& Scale() {
  static SavedScale scale;
  return scale;
}

// The host's main window, the owner of the box and the picker.
HWND OwnerWindow() {
  const ApplDllVezMu* host = HostRecord();
  return host ? host->main_window : nullptr;
}

DrawingSettingsBlock* PlacementDrawing() {
  ApplDllVezMu* host = HostRecord();
  return host ? host->drawing_settings : nullptr;
}

double Normalized(double a) {
  while (a < 0) a += 360.0;
  while (a >= 360.0) a -= 360.0;
  // -0.0 compares equal to 0, so this turns it into plain zero; otherwise shown zero, which is
  // computed as the negative of stored zero, would be printed as "-0.0".
  return a == 0 ? 0.0 : a;  // no -0
}

// The host's two scale factors set to 1.0 while the symbol is placed (kept once), and put back.
void ScaleOne() {
  DrawingSettingsBlock* s = PlacementDrawing();
  SavedScale& k = Scale();
  if (!s) return;
  // After a placed symbol the point input starts again without a ScaleBack in SymbolPointStep, and
  // the host may then already hold 1.0. The flag protects the first saved pair: a kept 2.5 is not
  // overwritten by 1.0.
  if (!k.saved) {
    k.x = s->scaleX;
    k.y = s->scaleY;
    k.saved = true;
  }
  s->scaleX = 1.0;
  s->scaleY = 1.0;
}
void ScaleBack() {
  DrawingSettingsBlock* s = PlacementDrawing();
  SavedScale& k = Scale();
  // Several end paths call this, and the point input's end may have run it already; a second call
  // finds no saved pair and changes nothing.
  if (!s || !k.saved) return;
  s->scaleX = k.x;
  s->scaleY = k.y;
  k.saved = false;
}
// The end of the point input however it ends (the host calls the re-point slot).
void PointInputEnded() { ScaleBack(); }

// Kinds outside 4..7 keep the button id that is already in the state.
int ButtonOfKind(int kind) {
  switch (kind) {
    case 4: return 13013;
    case 5: return 13014;
    case 6: return 13015;
    case 7: return 13016;
    default: return SymbolPlacement().buttonId;
  }
}

// The group's box as the symbol group's head holds it after the build.
void KeepGroupBox() {
  // Without a group head the box of the previous symbol stays as it was.
  if (const GroupHeadRecord* g = recordgroups::GroupHead()) {
    memcpy(&SymbolPlacement().box[0], &g->boxMin, sizeof(DrawPoint));
    memcpy(&SymbolPlacement().box[1], &g->boxMax, sizeof(DrawPoint));
  }
}

// The build comes first because the box is read from the group head that it fills;
// StartSymbolPlacement later takes the rubber size from this box.
void RebuildSymbolGroup() {
  linova::BuildSymbolPasteBlock(CurrentSymbol().mirror);
  KeepGroupBox();
}

// The symbol's drawing read again and built with the current mirror flags and colour.
void ReloadSymbolGroup() {
  // When the drawing can't be loaded, no build follows and the kept box is left alone.
  if (LoadCurrentSymbolGraphics()) RebuildSymbolGroup();
}

// Uses the transform angle and not the stored one, so the rubber block is turned by the same angle
// that PlaceSymbolPasteBlock uses for the final group.
void DrawRubberBlock() {
  const double angle = TransformAngle();
  PasteBlockRubberDraw(&SymbolPlacement().point, angle);
}
void EraseRubberBlock() { PasteRubberReDraw(DC_RUBBER_ERASE); }

// The rubber redraw slot while the box runs: the group again at the point with the angle.
void RedrawWhileBoxRuns() { DrawRubberBlock(); }

POINT ClientPixels(double x, double y) {
  POINT p{0, 0};
  PointFromUserToSreen(x, y, &p);
  return p;
}

// ---- The position box ----

void ShowAngle(HWND dialog) {
  char text[48];
  // The unit text follows the number directly; AngleOfCombo can still read the result because
  // strtod stops at the first character that doesn't belong to a number.
  snprintf(text, sizeof text, "%.1f%s", ShownAngleOfStored(SymbolPlacement().angle), LoadLengthUnitText());
  SetDlgItemTextA(dialog, kAngleCombo, text);
}

// After every change: the rubber block erased, the text and the buttons brought up to date, the
// block drawn anew.
void AngleChanged(HWND dialog, double stored, bool showText) {
  // The erase runs while the old angle is still in the state. `showText` is false during typing,
  // so the user's half-written text is not replaced under the caret.
  EraseRubberBlock();
  SymbolPlacement().angle = Normalized(stored);
  if (showText) ShowAngle(dialog);
  drawmodule::DrawIconButtonRow(dialog, drawmodule::RotationCodeOfAngle(SymbolPlacement().angle));
  DrawRubberBlock();
}

// Mirror flags and line colour are built into the group itself, so unlike a new angle they need
// the group rebuilt before it is drawn again.
void SymbolChanged(HWND dialog) {
  EraseRubberBlock();
  ReloadSymbolGroup();
  InvalidateRect(GetDlgItem(dialog, kLinePreview), nullptr, TRUE);
  DrawRubberBlock();
}

void FillAngleList(HWND dialog) {
  HWND combo = GetDlgItem(dialog, kAngleCombo);
  SendMessageA(combo, CB_LIMITTEXT, kAngleTextLimit, 0);
  // Gives 25 rows, 180 down to -180. Both ends mean the same stored angle: -180 and 180 are each
  // brought to 180.
  for (int a = 180; a >= -180; a -= 15) {
    char row[40];
    // Short numbers are padded with leading blanks, which strtod skips when the row is read back.
    snprintf(row, sizeof row, "%3i %s ", a, LoadLengthUnitText());
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
  }
}

// The shown angle the combo's edit or its chosen row gives; false for a text that is no number.
bool AngleOfCombo(HWND dialog, bool chosenRow, double* shown) {
  HWND combo = GetDlgItem(dialog, kAngleCombo);
  char text[64] = {0};
  // While CBN_SELCHANGE is handled the edit still shows the old text, so a chosen row has to be
  // read from the list.
  if (chosenRow) {
    const LRESULT row = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL returns CB_ERR, which is -1, when no row is selected.
    if (row < 0) return false;
    const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
    // The reported length leaves out the terminating null: 63 characters just fit the 64-byte
    // buffer, 64 are refused.
    if (length >= static_cast<LRESULT>(sizeof text)) return false;
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
  } else {
    GetWindowTextA(combo, text, kAngleTextLimit + 1);
  }
  char* end = nullptr;
  const double value = strtod(text, &end);
  // An empty text, letters or a lone minus sign leave `end` at the start. strtod also accepts
  // "inf" and "nan", which can't be brought into 0..360, hence the second test. Trailing text is
  // allowed, so "45 x" gives 45.
  if (end == text || !isfinite(value)) return false;
  *shown = value;
  return true;
}

void TakeComboAngle(HWND dialog, bool chosenRow) {
  double shown = 0;
  if (!AngleOfCombo(dialog, chosenRow, &shown)) return;
  // Shown 45 becomes stored 315, and so does a typed 405, so the comparison below also catches
  // different texts for one direction.
  const double stored = StoredAngleOfShown(shown);
  if (stored == SymbolPlacement().angle) return;  // an unchanged angle does nothing
  // A chosen row asks for the angle text to be written anew; typed text stays as entered until the
  // combo loses the focus.
  AngleChanged(dialog, stored, chosenRow);
}

// Takes visibility and check marks from the shared state and not from the dialog, so it can be run
// again after another symbol is chosen while the box is open.
void ShowKindControls(HWND dialog) {
  const bool singleLine = CurrentSymbol().kind == 5;
  for (int id : kKindFiveControls) ShowWindow(GetDlgItem(dialog, id), singleLine ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(dialog, kMakeEquipment), SymbolPlacement().equipmentContext ? SW_SHOW : SW_HIDE);
  CheckDlgButton(dialog, kLineSet, SymbolLines().workingLineSet ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kMirrorXBox, (CurrentSymbol().mirror & kMirrorX) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kMirrorYBox, (CurrentSymbol().mirror & kMirrorY) ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

bool ChooseSymbolLine(HWND dialog) {
  DrawingSettingsBlock* s = PlacementDrawing();
  if (!s) return false;
  SymbolLineState& l = SymbolLines();
  const LineStyleData kept = s->currentLineStyle;
  // SetLineAttrib edits the host's current style, so the working style is lent to it for the
  // length of the dialog.
  s->currentLineStyle = l.workingStyle;
  const bool chosen = SetLineAttrib(dialog) != 0;
  if (chosen) {
    l.workingStyle = {0, s->currentLineStyle.LineColor, 4};
    l.workingLineSet = 1;
    CheckDlgButton(dialog, kLineSet, BST_CHECKED);
  }
  // Put back after the new colour has been read and on both outcomes; earlier it would wipe the
  // user's choice.
  s->currentLineStyle = kept;
  return chosen;
}

void PaintSymbolLinePreview(const DRAWITEMSTRUCT* item) {
  if (!item) return;
  const SymbolLineState& l = SymbolLines();
  const DrawingSettingsBlock* s = PlacementDrawing();
  // 8421504 is 0x808080, mid grey, and stays in force when the line set is off, there is no
  // drawing or the colour index is out of range.
  COLORREF back = 8421504;
  // The colour is an index into colourTable, so 0..31 is checked before the lookup. The mask
  // clears the top byte, which in a COLORREF would otherwise select a palette form instead of
  // plain RGB.
  if (l.workingLineSet && s && l.workingStyle.LineColor >= 0 && l.workingStyle.LineColor < 32)
    back = static_cast<COLORREF>(s->colourTable[l.workingStyle.LineColor]) & 0xFFFFFF;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  const int width = item->rcItem.right - item->rcItem.left, height = item->rcItem.bottom - item->rcItem.top;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(item->hDC, pen);
  // The sample line runs from 2 to 98 percent of the width at half height: a control 200 pixels
  // wide gets it from 4 to 196.
  MoveToEx(item->hDC, item->rcItem.left + width * 2 / 100, item->rcItem.top + height / 2, nullptr);
  LineTo(item->hDC, item->rcItem.left + width * 98 / 100, item->rcItem.top + height / 2);
  // The old pen goes back into the device context first, because a pen that is still selected must
  // not be deleted.
  SelectObject(item->hDC, old);
  DeleteObject(pen);
}

namespace {

// Without the equipment button the box ends below Cancel and OK.
void FitHeight(HWND dialog) {
  if (SymbolPlacement().equipmentContext) return;
  RECT box{}, button{};
  if (!GetWindowRect(dialog, &box) || !GetWindowRect(GetDlgItem(dialog, kMakeEquipment), &button)) return;
  // Both rectangles are in screen coordinates, so the difference of the tops is the new height:
  // box top 100 and button top 340 give 240, which cuts the box off just above the hidden button.
  SetWindowPos(dialog, nullptr, 0, 0, box.right - box.left, button.top - box.top, SWP_NOMOVE | SWP_NOZORDER);
}

void PlaceBox(HWND dialog) {
  const SymbolPlacementState& p = SymbolPlacement();
  drawmodule::PlaceBoxBeside(dialog, OwnerWindow(), p.rightAbove, p.leftBelow,
                             p.equipmentContext ? kMakeEquipment : IDOK);
}

// F1: topic 201 of "CoverPage" in the equipment context, of "Technical" otherwise.
void OpenBoxHelp() {
  char path[MAX_PATH] = {0};
  SetSystemHelpName(SymbolPlacement().equipmentContext ? "CoverPage" : "Technical", path, sizeof path);
  HtmlHelpA(OwnerWindow(), path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kBoxHelpTopic));
}

// The box's tooltips: texts 4501..4509 of the module's resource library.
ToolTipSet& BoxTips() {
  // Has to outlive RegisterBoxTips, since the dialog procedure hands the same set to FeedToolTips
  // for later messages.
  static ToolTipSet tips;
  return tips;
}

void RegisterBoxTips(HWND dialog) {
  static constexpr common::ModuleToolTip kBoxTips[] = {
      {20010, 4501},      {20011, 4502},      {20012, 4503},        {20013, 4504},       {kMeasure, 4505},
      {kLineSet, 4506},   {kLinePreview, 4507}, {kLineButton, 4507}, {kMirrorYBox, 4508}, {kMirrorXBox, 4509}};
  common::RegisterModuleToolTips(&BoxTips(), dialog, kBoxTips);
}

BOOL InitBox(HWND dialog) {
  // Runs first because ShowKindControls takes the check mark of the line set from the working
  // values refreshed here.
  RefreshWorkingSymbolLine();
  RegisterBoxTips(dialog);
  drawmodule::CreateIconButtonRow(dialog, 0);
  FillAngleList(dialog);
  ShowAngle(dialog);
  ShowKindControls(dialog);
  drawmodule::DrawIconButtonRow(dialog, drawmodule::RotationCodeOfAngle(SymbolPlacement().angle));
  // The height is settled before PlaceBox, so the box is positioned with its final size.
  FitHeight(dialog);
  PlaceBox(dialog);
  return TRUE;
}

BOOL BoxCommand(HWND dialog, int id, int code) {
  SymbolPlacementState& p = SymbolPlacement();
  // The rotation buttons get their ids from a function, so they are compared in a loop ahead of
  // the switch.
  for (int i = 0; i < drawmodule::kRotationButtonCount; ++i)
    if (id == drawmodule::RotationButtonId(i)) {
      // The button's angle goes in as a stored angle, without the sign change that typed, spun and
      // measured angles get.
      AngleChanged(dialog, drawmodule::RotationButtonAngle(i), true);
      return TRUE;
    }
  switch (id) {
    case kAngleCombo:
      if (code == CBN_SELCHANGE) TakeComboAngle(dialog, true);
      if (code == CBN_EDITCHANGE) TakeComboAngle(dialog, false);
      // Leaving the combo shows the angle in force again, so a text that gave no number is
      // replaced.
      if (code == CBN_KILLFOCUS) ShowAngle(dialog);
      return TRUE;
    case kSpinUp:
    case kSpinDown: {
      // The step is taken on the shown angle: stored 315 is shown 45, up gives 45.5 and stored
      // 314.5. Down from 0 gives -0.5, stored 0.5, which is then shown as 359.5.
      const double shown = ShownAngleOfStored(p.angle) + (id == kSpinUp ? kSpinStep : -kSpinStep);
      AngleChanged(dialog, StoredAngleOfShown(shown), true);
      return TRUE;
    }
    case kMeasure: {
      double measured = 0;
      // A measurement that returns false or no finite number leaves the angle unchanged.
      if (MeresBufferLekerdezes(dialog, 0, &measured, kMeasure) && isfinite(measured))
        AngleChanged(dialog, StoredAngleOfShown(measured), true);
      return TRUE;
    }
    case kLineSet:
      SymbolLines().workingLineSet = IsDlgButtonChecked(dialog, kLineSet) == BST_CHECKED ? 1 : 0;
      SymbolChanged(dialog);
      return TRUE;
    case kLineButton:
      if (ChooseSymbolLine(dialog)) SymbolChanged(dialog);
      return TRUE;
    case kMirrorXBox:
    case kMirrorYBox:
      // Each click flips one flag and leaves the other alone, so both mirrors can be on together.
      CurrentSymbol().mirror ^= id == kMirrorXBox ? kMirrorX : kMirrorY;
      SymbolChanged(dialog);
      return TRUE;
    case kChooseAgain:
      EraseRubberBlock();
      // The result is not needed here: the picker call rebuilds the group of the current symbol
      // even when nothing was chosen, so the block is drawn again in both cases.
      ChooseSymbolWithPicker(dialog, 0, 0, 1);
      ShowKindControls(dialog);
      DrawRubberBlock();
      return TRUE;
    case kBackToPoint:
      // Back, place and equipment all close the box with IDOK; SymbolPointStep tells them apart by
      // p.result, which is therefore set before EndDialog.
      p.result = kResultBack;
      EndDialog(dialog, IDOK);
      return TRUE;
    case kMakeEquipment:
      if (!p.equipmentContext) return TRUE;
      p.result = kResultEquipment;
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDOK: {
      // OK is the one exit that copies the working line set and colour to the stored ones; Cancel,
      // back to point and equipment leave the stored values alone.
      SymbolLineState& l = SymbolLines();
      l.stored.lineSet = l.workingLineSet;
      l.stored.colour = l.workingStyle.LineColor;
      p.result = kResultPlace;
      EndDialog(dialog, IDOK);
      return TRUE;
    }
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// One state shared by both commands. They set the button and the equipment flag but not the angle,
// so the next symbol starts with the angle used last.
SymbolPlacementState& SymbolPlacement() {
  static SymbolPlacementState state;
  return state;
}

// The same negation serves both directions: shown 30 is stored 330, and stored 330 is shown 30
// again.
double StoredAngleOfShown(double shown) { return Normalized(-shown); }
double ShownAngleOfStored(double stored) { return Normalized(-stored); }

double TransformAngle() {
  const DrawingSettingsBlock* s = PlacementDrawing();
  const double angle = SymbolPlacement().angle;
  // The difference is not brought back into 0..360: stored 30 with a host offset of 90 gives -60.
  return s && s->rotationFlag ? angle - s->rotationAngle : angle;
}

POINT PositionBoxCorner(const POINT& rightAbove, const POINT& leftBelow, int width, int height, const RECT& client) {
  return drawmodule::BoxCornerBeside(rightAbove, leftBelow, width, height, client);
}

void PlaceSymbolCommand(int kind) {
  SymbolPlacementState& p = SymbolPlacement();
  p.buttonId = ButtonOfKind(kind);
  PressedToolBar(p.buttonId);
  CurrentSymbolState& c = CurrentSymbol();
  // Set before the picker opens, because the symbol store is looked up by this kind. An unknown
  // kind finds no store, the choice returns 0 and the toolbar is enabled again.
  c.kind = kind;
  c.apparatus = 0;
  c.designationOn = false;
  p.equipmentContext = false;
  if (ChooseSymbolWithPicker(OwnerWindow(), 1, 0, 1))
    StartSymbolPlacement(0);
  else
    EnabledToolBarAll();
}

void PlaceEquipmentSymbolCommand() {
  SymbolPlacementState& p = SymbolPlacement();
  p.buttonId = kEquipmentCommand;
  PressedToolBar(p.buttonId);
  CurrentSymbolState& c = CurrentSymbol();
  c.kind = 5;
  c.apparatus = 0;
  c.designationOn = false;
  // Lets the box show its equipment button and makes the equipment result valid in
  // SymbolPointStep.
  p.equipmentContext = true;
  if (ChooseSymbolWithPicker(OwnerWindow(), 1, 0, 1))
    StartSymbolPlacement(0);
  else
    EnabledToolBarAll();
}

int ChooseSymbolWithPicker(HWND owner, int first, int options, int last) {
  CurrentSymbolState& c = CurrentSymbol();
  const common::SymbolStoreKind* kind = common::FindSymbolStoreKind(c.kind);
  int chosen = 0;
  if (kind) {
    chosen = common::CallPickora<pickora_exports::SetSzimbolProc>(owner, "SetSzimbol", [&](auto setSzimbol) {
      int number = 0, view = 0;
      char name[kSymbolNameBytes] = {0};
      // Number and name go into locals first, so a cancelled choice returns before the current
      // symbol is touched.
      if (!setSzimbol(owner, c.kind, &number, name, first, 0, &view, options, last)) return 0;
      if (c.kind == 6 || c.kind == 7) {
        ManufacturerRef maker{};
        // Kinds 6 and 7 also need a manufacturer choice; a result below 12 gives up the whole
        // choice, with the current symbol's number and name unchanged.
        if (GetSelectedQualifiedDataBase_ManufacturerUnit(owner, c.kind == 6 ? 3 : 4, &maker) < 12) return 0;
        if (c.kind == 7) c.cabinetFlag = static_cast<uint8_t>(view);
      } else {
        const Ond* ond = common::Module().ond;
        const QualifiedDataBaseTable* table = ond ? ond->qualified_databases : nullptr;
        // Numbers from a qualified store are shifted past the own ones, so the two ranges don't
        // meet: number 5 becomes kLastOwnSymbolNumber + 5.
        if (table && table->kinds[kind->qualifiedKind].qualified == 1) number += common::kLastOwnSymbolNumber;
      }
      c.number = number;
      memcpy(c.name, name, sizeof c.name);
      c.name[sizeof c.name - 1] = 0;
      return 1;
    });
  }
  // From here on the steps run for a cancelled choice as well, so group, box and working line
  // match whichever symbol is current.
  ViewSet();
  RefreshWorkingSymbolLine();
  RebuildSymbolGroup();
  return chosen;
}

void StartSymbolPlacement(int repeat) {
  SymbolPlacementState& p = SymbolPlacement();
  ProcessClear();
  PressedToolBar(p.buttonId);
  // The rubber size is the extent of the group's box: corners (-5, -5) and (10, 5) give 15 by 10.
  const DrawPoint size{p.box[1].x - p.box[0].x, p.box[1].y - p.box[0].y};
  SetBlokkRubberSize(&size);
  ScaleOne();
  ApplDllVezMu* host = HostRecord();
  if (host) host->point_repoint_callback = PointInputEnded;
  // One item takes the click and runs the step with it: the rubber block is the item's.
  ProcessItem(SymbolPointStep, rubber_paste, kPointPrompt, nullptr, 0);
  const double zero = 0, angle = TransformAngle();
  // The rubber starts turned by the angle but unmoved, as the point is not known yet.
  SetTranszform(0, &zero, &zero, &angle);
  ProcessParam(10);
  if (host) {
    host->menu_state_bits |= kMenuCommandRunning;
    host->running_command_id = p.buttonId;
    if (repeat) host->status_word |= kStatusRepeat;
  }
  CommandProcessing();
}

void SymbolPointStep() {
  SymbolPlacementState& p = SymbolPlacement();
  DrawPoint at{0, 0};
  const int input = GetPoint(&at);
  // The steps are cleared before the box opens; going on with the command means queueing them
  // again through StartSymbolPlacement.
  ProcessClear();
  MessageLine(kPointMessage, nullptr);
  if (input != 1) {
    ScaleBack();
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(p.buttonId);
  p.point = at;
  // Two corners around the point let the box be placed beside the symbol: a click at (100, 50)
  // gives (115, 65) and (85, 35) before the change to pixels.
  p.rightAbove = ClientPixels(at.x + kBesideUnits, at.y + kBesideUnits);
  p.leftBelow = ClientPixels(at.x - kBesideUnits, at.y - kBesideUnits);
  DrawRubberBlock();
  // Reset for each run, so that a code from the previous box can't be taken for this one's.
  p.result = -1;
  ApplDllVezMu* host = HostRecord();
  HostHookCallback slot = host ? host->rubber_redraw_callback : nullptr;
  // The slot is borrowed only while the modal box runs, and its former value goes back right
  // after, before any exit is taken.
  if (host) host->rubber_redraw_callback = RedrawWhileBoxRuns;
  const INT_PTR box =
      DialogBoxParamA(ModuleResources(), "SzimbolPozicioBox", OwnerWindow(), SymbolPositionDlgProc, 0);
  if (host) host->rubber_redraw_callback = slot;
  // DialogBoxParamA returns 0 or -1 when the box could not be opened; that ends the command just
  // like Cancel.
  if (box == IDCANCEL || box <= 0) {
    EraseRubberBlock();
    ScaleBack();
    EnabledToolBarAll();
    return;
  }
  switch (p.result) {
    case kResultPlace:
      PlaceSymbolPasteBlock();
      StartSymbolPlacement(1);
      break;
    case kResultEquipment:
      // Without the equipment context, or when the equipment entry returns 0, the command goes on
      // with a new point input and the scale stays at 1.0.
      if (p.equipmentContext && CreateEquipmentAtPoint(CurrentSymbol().number, p.angle, p.point)) {
        ScaleBack();
        EnabledToolBarAll();
      } else {
        StartSymbolPlacement(1);
      }
      break;
    default:
      StartSymbolPlacement(0);
      break;
  }
}

INT_PTR CALLBACK SymbolPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return InitBox(dialog);
    case WM_COMMAND:
      return BoxCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (static_cast<int>(wParam) == kLinePreview) {
        PaintSymbolLinePreview(item);
        return TRUE;
      }
      drawmodule::DrawIconButtonItem(dialog, static_cast<int>(wParam), item,
                                     drawmodule::RotationCodeOfAngle(SymbolPlacement().angle));
      return TRUE;
    }
    case WM_HELP:
      OpenBoxHelp();
      return TRUE;
    default:
      // Messages not handled above go to the tooltip set, which decides whether they count as
      // handled.
      return common::FeedToolTips(&BoxTips(), dialog, message, wParam, lParam) ? TRUE : FALSE;
  }
}

void PlaceSymbolPasteBlock() {
  const SymbolPlacementState& p = SymbolPlacement();
  PlaceSymbolGroup(kPlainSymbolGraphicType, p.point, TransformAngle(), -1);
}

void PlaceSymbolGroup(int graphicType, const DrawPoint& at, double angle, int layer) {
  DrawingSettingsBlock* s = PlacementDrawing();
  if (!s) return;
  // Keeps its own copy instead of using ScaleOne, so it works for a caller outside the point input
  // and leaves a pair saved there undisturbed.
  const double keptX = s->scaleX, keptY = s->scaleY;
  s->scaleX = 1.0;
  s->scaleY = 1.0;
  CommandTypeChange();
  DrawingDataAdress(0);
  // Set before the paste and back to 0 afterwards, so elements written later don't take over this
  // graphic type.
  s->writeGraphicType = graphicType;
  ApplDllVezMu* host = HostRecord();
  const int current = host && host->drawing_size ? host->drawing_size->currentLayer : 0;
  SetWriteLayer(layer >= 0 ? layer : current);
  SetTranszform(0, &at.x, &at.y, &angle);
  recordgroups::PastePlaceOnScreenAndSheet(1, false);
  DrawingDataAdress(1);
  SetTranszform(0, nullptr, nullptr, nullptr);
  // Needed only for an explicit layer; with a value below 0 the current layer was the write layer
  // all along.
  if (layer >= 0) SetWriteLayer(current);
  s->writeGraphicType = 0;
  s->scaleX = keptX;
  s->scaleY = keptY;
}

void FillAngleCombo(HWND dialog) { FillAngleList(dialog); }
bool ShownAngleOfCombo(HWND dialog, bool chosenRow, double* shown) { return AngleOfCombo(dialog, chosenRow, shown); }

}  // namespace linova
