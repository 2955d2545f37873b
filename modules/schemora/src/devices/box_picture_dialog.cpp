// The box picture settings dialog (see box_picture_dialog.h).
#include "box_picture_dialog.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "box_device_geometry.h"
#include "box_picture_settings.h"
#include "common/base/combo_history.h"
#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/masterdata/data_system_state.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "host/drawing_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Edits how a box part's labels, terminal marks and device name are drawn, in a modal dialog with
// a live example. A click goes through BoxPictureSettingsDlgProc to ApplyBoxPictureCommand, which
// changes the shared switches or the name block and returns 1; then the example is redrawn and
// ShowAll sets the controls again from BoxPictureControlState. Changes reach the shared state at
// once, so closing has nothing to commit. Text styles take another path: they are edited in the
// host's one text style slot, which Close puts back. InitDialog has to fill the dialog state
// before the first ShowAll.
constexpr int kDesignShown = 10405, kDesignOwn = 32101, kDesignVertical = 32102, kDesignFirst = 32201,
              kDesignFrame = 32210;
constexpr int kTableShown = 10413, kTableOwn = 32103, kTableVertical = 32104, kTableFirst = 32301,
              kTableFrame = 32310;
// Both groups have eight consecutive ids in the same order. MarkControl and ApplyBoxPictureCommand
// work with the offset from these bases, so the order must stay the same in both groups.
constexpr int kExplShown = 32105, kFuncShown = 32115;
constexpr int kNameShown = 32425, kNameType = 32426, kNameNominal = 32326, kNameVertical = 32432,
              kNameFirst = 32401, kNameFrame = 32324;
constexpr int kStyleDesign = 15338, kStyleTable = 32125, kStyleName = 32433, kStyleNominal = 32434;
constexpr int kDefaults = 1120, kStoreSet = 1121, kTakeSet = 1122, kModeSwitch = 1616, kExample = 1673;
constexpr int kHelpTopic = 100;
constexpr int kNameCombo = 32428, kHistoryDelete = 32429, kHistoryAdd = 32430, kNameChars = 73;
const char kHistorySection[] = "DeviceNames", kHistoryFile[] = "TerminalsName.Ini";
// Both texts have 19 characters and fit the limit of 20. A hex escape runs on over following hex
// digits, so a letter from a to f or a digit placed right after one would change the byte.
const char kHorizontal[] = "V\xedzszintes ir\xe1ny\xfa..", kVertical[] = "F\xfcgg\xf5leges ir\xe1ny\xfa..";
constexpr int kHorizontalString = 238, kVerticalString = 239, kDirectionChars = 20;

// The switches edited are the shared ones, not a private copy, so other users of DeviceOptions()
// see a change at once.
common::DeviceOptionSwitches& O() { return common::DeviceOptions(); }
DeviceTextBlock& Name() { return DeviceDialog().nameBlock; }

// C (explanation) and D (function): shown, kind, in mark, out mark, double.
enum { kShown = 0, kKind = 1, kIn = 2, kOut = 3, kDouble = 4 };
bool* C() { return O().pointDescription; }
bool* D() { return O().pointSecondText; }

bool NameBit(int bit) { return (Name().flags & bit) != 0; }

struct DialogState {
  ToolTipSet tips = {};
  TextStyleData hostStyle = {};  // the host's text chooser slot at opening
  // Tells Close that the host's text style slot was used and hostStyle has to go back into it.
  bool styleEdited = false;
  HBITMAP connect = nullptr, connectNot = nullptr;
  char horizontal[kDirectionChars + 1] = {}, vertical[kDirectionChars + 1] = {};  // the direction texts
};
// One static object is enough because the dialog is modal; InitDialog resets it at every opening.
DialogState& S() {
  static DialogState s;
  return s;
}

// The marks group: C's controls from base 32105, D's from 32115 (shown, kind 0/1, out 0/1, in 0/1,
// double).
BoxPictureControl MarkControl(int offset, bool explanation) {
  // The function's marks limit the explanation's choices, not the other way round. These cross
  // rules act by disabling controls; ApplyBoxPictureCommand repeats just the checks on a group's
  // own marks.
  const bool* c = explanation ? C() : D();
  const bool* d = D();
  BoxPictureControl r;
  switch (offset) {
    case 0: r = {c[kShown], true}; break;
    case 1:
      // The explanation cannot change to kind 0 while a shown function uses that kind doubled,
      // which leaves it no free out mark.
      r = {!c[kKind], c[kShown] && (!explanation || !(d[kShown] && d[kDouble] && !d[kKind]))};
      break;
    case 2: r = {c[kKind], c[kShown] && (!explanation || !(d[kShown] && d[kKind]))}; break;
    case 3:
    case 4: {
      const bool one = offset == 4;
      // The out marks matter for kind 0 drawn single; a doubled text has no choice between them.
      bool enabled = c[kShown] && !c[kKind] && !c[kDouble];
      // If the function is shown with kind 0 and single, the explanation may take just the
      // opposite out mark. With the function's mark at 1, offset 4 is disabled and offset 3 stays
      // enabled.
      if (explanation) enabled = enabled && (!d[kShown] || d[kKind] || (!d[kDouble] && d[kOut] == !one));
      r = {c[kOut] == one, enabled};
      break;
    }
    case 5:
    case 6: {
      const bool one = offset == 6;
      // The in marks belong to kind 1, and the explanation loses them while a shown function has
      // that kind.
      bool enabled = c[kShown] && c[kKind];
      if (explanation) enabled = enabled && !(d[kShown] && d[kKind]);
      r = {c[kIn] == one, enabled};
      break;
    }
    case 7: r = {c[kDouble], c[kShown]}; break;
  }
  return r;
}

// The first picture stands for kind 0 drawn single, the second for kind 1. A shown text of kind 0
// drawn double lights neither.
bool ConnectPicture(bool first, const bool* c) {
  return first ? c[kShown] && !c[kKind] && !c[kDouble] : c[kShown] && c[kKind];
}

void SetButton(HWND dialog, int id) {
  // Tick and enabling come from the same state function, so a control cannot be refreshed by half.
  const BoxPictureControl c = BoxPictureControlState(id);
  CheckDlgButton(dialog, id, c.ticked ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, id), c.enabled);
}

void Invalidate(HWND dialog, int first, int last) {
  // The invalidated squares come back as WM_DRAWITEM, where DrawPositionGrid paints them from the
  // current switches. Ids without a control are skipped.
  for (int id = first; id <= last; ++id)
    if (HWND w = GetDlgItem(dialog, id)) InvalidateRect(w, nullptr, TRUE);
}

// The designation's and the table's groups are laid out alike.
void ShowLabelOptions(HWND dialog, bool table) {
  const int shown = table ? kTableShown : kDesignShown, own = table ? kTableOwn : kDesignOwn;
  const int vertical = table ? kTableVertical : kDesignVertical, first = table ? kTableFirst : kDesignFirst;
  for (int id : {shown, own, vertical}) SetButton(dialog, id);
  // The button's text names the direction in force, so it has to be set again after each toggle.
  SetDlgItemTextA(dialog, vertical, (table ? O().referenceVertical : O().signVertical) ? S().vertical : S().horizontal);
  Invalidate(dialog, first, first + 8);
}
void ShowDesignationOptions(HWND dialog) { ShowLabelOptions(dialog, false); }
void ShowTableOptions(HWND dialog) { ShowLabelOptions(dialog, true); }

void ShowExplanationAndFunctionOptions(HWND dialog) {
  for (int i = 0; i < 8; ++i) {
    SetButton(dialog, kExplShown + i);
    SetButton(dialog, kFuncShown + i);
  }
  const int pictures[4] = {32113, 32114, 32123, 32124};
  for (int k = 0; k < 4; ++k) {
    // The first two pictures belong to the explanation, the last two to the function; within a
    // pair the even index is the kind 0 picture.
    const bool on = ConnectPicture(k % 2 == 0, k < 2 ? C() : D());
    HBITMAP picture = on ? S().connect : S().connectNot;
    if (picture) SendDlgItemMessageA(dialog, pictures[k], STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
  }
}

}  // namespace

void ShowDeviceNameOptions(HWND dialog) {
  for (int id : {kNameShown, kNameType, kNameNominal, kNameVertical, 32431, kStyleName, kStyleNominal, 32427, 32428,
                 32429, 32430})
    SetButton(dialog, id);
  SetDlgItemTextA(dialog, kNameVertical, Name().angle > 0 ? S().vertical : S().horizontal);
  // The buffer is zeroed and one byte longer than the name field, and the copies are bounded by
  // strnlen, so a field filled to its end still gives a terminated text. A hidden name leaves the
  // combo empty.
  char text[sizeof Name().text + 1] = {};
  if (NameBit(DEVICE_TEXT_BLOCK_DRAW)) {
    if (NameBit(DEVICE_TEXT_BLOCK_TYPE_TEXTS))
      memcpy(text, common::CurrentDevice().typeName, strnlen(common::CurrentDevice().typeName, 73));
    else
      memcpy(text, Name().text, strnlen(Name().text, 73));
  }
  SetDlgItemTextA(dialog, 32428, text);
  Invalidate(dialog, kNameFirst, kNameFirst + 23);
}

namespace {

void ShowAll(HWND dialog) {
  ShowDesignationOptions(dialog);
  ShowTableOptions(dialog);
  ShowExplanationAndFunctionOptions(dialog);
  ShowDeviceNameOptions(dialog);
  // This tick comes from BoxPictureSettings(), not from the switches or the name block the other
  // controls show.
  CheckDlgButton(dialog, kModeSwitch, BoxPictureSettings().boxPictureMode ? BST_CHECKED : BST_UNCHECKED);
}

// The example: the current box part drawn with the working copy.
int ExamplePart() {
  // The command state counts parts from 1: part 3 gives index 2. Part 0, an untyped box, and a
  // part beyond the table fall back to index 0.
  const int part = BoxCommand().part - 1;
  return part >= 0 && part < DEVICE_BOX_PARTS ? part : 0;
}
// The example window calls this to draw, so the switches and the name block are read at their
// current values and a redraw is enough after a change.
void DrawBoxPictureExample() {
  PackBoxDeviceOptionFlags();
  const common::DeviceOptionSwitches& o = O();
  BuildBoxPartGraphic(ExamplePart(), o.optionA, o.optionB, o.optionC, o.optionD, &Name());
}
void InitBoxPictureExampleView() {
  DeviceBoxPart& box = common::CurrentBoxes().boxes[ExamplePart()];
  // The minimum is written into the box record itself, not just used for the view. A box of width
  // 40 and height 5 becomes 15 high and is fitted into (-10, -10) to (50, 25).
  if (box.height < kBoxMinimumHeight) box.height = kBoxMinimumHeight;
  FitExampleViewToSize(-10, -10, box.width + 10, box.height + 10);
}

// A label text style edited with the host's chooser over the host's text slot: the designation
// and the page-reference table in the data system's state, the device name and its nominal data in
// the plan's label styles the name block is drawn with.
TextStyleData* EditedStyle(int id) {
  DataSystemStateRecord& d = common::DataSystemState();
  switch (id) {
    case kStyleDesign: return &d.deviceSignStyle;
    case kStyleTable: return &d.pageReferenceStyle;
  }
  return nullptr;
}
void EditStyle(HWND dialog, int id) {
  if (id == kStyleName || id == kStyleNominal) {
    // Set before the call and whatever its result, because EditDeviceLabelStyle loads the host's
    // slot even when the chooser is then cancelled.
    S().styleEdited = true;  // the host's slot is put back at close
    if (EditDeviceLabelStyle(dialog, id == kStyleName ? DeviceLabelStyle::Name : DeviceLabelStyle::Nominal))
      RedrawBoxExample(0);
    return;
  }
  TextStyleData* style = EditedStyle(id);
  ApplDllVezMu* host = Host();
  if (!style || !host || !host->drawing_settings) return;
  EnableWindow(MainWindow(), FALSE);
  // The chooser works on the host's slot, so the style is loaded into it first and read back after
  // a confirmed choice.
  host->drawing_settings->currentTextStyle = *style;
  if (SetTextAttrib(dialog)) {
    *style = host->drawing_settings->currentTextStyle;
    // Clearing this flag records that the data system's state now differs, next to the style that
    // was just changed.
    common::DataSystemState().unchanged = 0;
    S().styleEdited = true;
    RedrawBoxExample(0);
  }
  EnableWindow(MainWindow(), TRUE);
}

void Close(HWND dialog) {
  ApplDllVezMu* host = Host();
  // The slot is shared with the rest of the host, so the style found at opening returns to it;
  // without an edit it is left as it is.
  if (S().styleEdited && host && host->drawing_settings) host->drawing_settings->currentTextStyle = S().hostStyle;
  EndDialog(dialog, IDOK);
}

// A direction text: the central library's string, or the built-in text where it has none.
void LoadDirectionText(int id, const char* builtIn, char (&text)[kDirectionChars + 1]) {
  // Zeroed, so that a lookup which writes nothing leaves an empty string and the built-in text is
  // taken. The snprintf below cuts a longer central text to 20 characters.
  char central[256] = {};
  VrSysString(id, central, sizeof central);
  snprintf(text, sizeof text, "%s", central[0] ? central : builtIn);
}

void InitDialog(HWND dialog) {
  DialogState& s = S();
  // Drops the flags and handles of an earlier opening before anything below fills the state.
  s = DialogState{};
  RECT r{};
  if (GetWindowRect(dialog, &r)) {
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    // A dialog that sticks out on the right is moved left by the excess: with its right edge at
    // 1400 on a screen of 1280, a left edge of 900 becomes 780.
    if (r.right > screen) SetWindowPos(dialog, nullptr, r.left - (r.right - screen), r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  s.connect = LoadBitmapA(Resources(), "Connect");
  s.connectNot = LoadBitmapA(Resources(), "ConnectNot");
  LoadDirectionText(kHorizontalString, kHorizontal, s.horizontal);
  LoadDirectionText(kVerticalString, kVertical, s.vertical);
  // Taken before a style button can be used, since this is the value Close restores.
  if (ApplDllVezMu* host = Host())
    if (host->drawing_settings) s.hostStyle = host->drawing_settings->currentTextStyle;
  LoadComboHistory(dialog, kNameCombo, kHistorySection, kHistoryFile);
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kNameChars - 1, 0);
  SetModulRc(Resources());
  SetToolTipWindow(&s.tips, dialog, kHistoryAdd, 15001, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&s.tips, dialog, kHistoryDelete, 15002, TOOLTIP_SOURCE_HUBRIX);
  // Comes after the direction texts and pictures are loaded, because the controls are filled from
  // them.
  ShowAll(dialog);
  CreateBoxExampleWindow(dialog, kExample, DrawBoxPictureExample, InitBoxPictureExampleView);
}

// The name combo's text becomes the name while the name is shown without the type name.
void TakeNameText(HWND dialog) {
  // With the type name shown the combo holds that text, and with the name hidden it is empty.
  // Taking either would overwrite the user's own name, which is kept for when it is shown again.
  if (!NameBit(DEVICE_TEXT_BLOCK_DRAW) || NameBit(DEVICE_TEXT_BLOCK_TYPE_TEXTS)) return;
  char text[kNameChars + 1] = {};
  GetDlgItemTextA(dialog, kNameCombo, text, kNameChars);
  // An unchanged text ends here, so a notification that brings nothing new does not redraw the
  // example.
  if (strncmp(text, Name().text, sizeof Name().text) == 0) return;
  // The whole field is cleared first, so no tail of a longer old name stays behind the new one.
  memset(Name().text, 0, sizeof Name().text);
  memcpy(Name().text, text, strnlen(text, kNameChars - 1));
  RedrawBoxExample(0);
}

}  // namespace

// Computes the state from the switches and the name block alone, without touching a window. An id
// it does not know gets a default state. A rule changed here usually needs its counterpart in
// ApplyBoxPictureCommand.
BoxPictureControl BoxPictureControlState(int id) {
  const common::DeviceOptionSwitches& o = O();
  if (id == kDesignShown) return {o.drawSign, true};
  if (id == kDesignOwn) return {o.signPlaced, o.drawSign};
  if (id == kDesignVertical) return {o.signVertical, o.drawSign && o.signPlaced};
  if (id == kTableShown) return {o.drawPageReference, true};
  if (id == kTableOwn) return {o.referencePlaced, o.drawPageReference};
  if (id == kTableVertical) return {o.referenceVertical, o.drawPageReference && o.referencePlaced};
  if (id >= kExplShown && id < kExplShown + 8) return MarkControl(id - kExplShown, true);
  if (id >= kFuncShown && id < kFuncShown + 8) return MarkControl(id - kFuncShown, false);
  const bool shown = NameBit(DEVICE_TEXT_BLOCK_DRAW), type = NameBit(DEVICE_TEXT_BLOCK_TYPE_TEXTS);
  const bool nominal = NameBit(DEVICE_TEXT_BLOCK_ATTRIBUTES);
  if (id == kNameShown) return {shown, true};
  if (id == kNameType) return {type, shown};
  // Nominal data can be added just to the type name, so both the name and its type form must be
  // on.
  if (id == kNameNominal) return {nominal, shown && type};
  if (id == kNameVertical) return {Name().angle > 0, shown};
  if (id == 32431 || id == kStyleName) return {false, shown};
  if (id == kStyleNominal) return {false, shown && type && nominal};
  // The combo, its two history buttons and id 32427 serve the free name, which is out of use while
  // the type name is shown.
  if (id >= 32427 && id <= 32430) return {false, shown && !type};
  return {};
}

// Returns 1 when the command was taken and 0 when it is unknown or its group is switched off; the
// caller redraws on 1. The conditions guard the state even if a command arrives from a control
// that should be disabled.
int ApplyBoxPictureCommand(int id) {
  common::DeviceOptionSwitches& o = O();
  auto toggle = [](bool& b) {
    b = !b;
    return 1;
  };
  switch (id) {
    case kDesignShown: return toggle(o.drawSign);
    case kTableShown: return toggle(o.drawPageReference);
    case kExplShown: return toggle(C()[kShown]);
    case kFuncShown: return toggle(D()[kShown]);
    case kNameShown: Name().flags ^= DEVICE_TEXT_BLOCK_DRAW; return 1;
    case kDesignOwn: return o.drawSign ? toggle(o.signPlaced) : 0;
    case kDesignVertical: return o.drawSign ? toggle(o.signVertical) : 0;
    case kTableOwn: return o.drawPageReference ? toggle(o.referencePlaced) : 0;
    case kTableVertical: return o.drawPageReference ? toggle(o.referenceVertical) : 0;
    case kNameType:
      if (!NameBit(DEVICE_TEXT_BLOCK_DRAW)) return 0;
      Name().flags ^= DEVICE_TEXT_BLOCK_TYPE_TEXTS;
      return 1;
    case kNameNominal:
      if (!NameBit(DEVICE_TEXT_BLOCK_DRAW) || !NameBit(DEVICE_TEXT_BLOCK_TYPE_TEXTS)) return 0;
      Name().flags ^= DEVICE_TEXT_BLOCK_ATTRIBUTES;
      return 1;
    case kNameVertical:
      if (!NameBit(DEVICE_TEXT_BLOCK_DRAW)) return 0;
      Name().angle = Name().angle > 0 ? 0.0f : 90.0f;
      return 1;
  }
  // The position is the distance from the first id, so 32205 gives 4. It is refused unless the
  // label is shown and placed on its own.
  if (id >= kDesignFirst && id <= kDesignFirst + 8) {
    if (!o.drawSign || !o.signPlaced) return 0;
    o.signPosition = id - kDesignFirst;
    return 1;
  }
  if (id >= kTableFirst && id <= kTableFirst + 8) {
    if (!o.drawPageReference || !o.referencePlaced) return 0;
    o.referencePosition = id - kTableFirst;
    return 1;
  }
  // The name has 24 positions where the labels have nine: 32401 gives 0 and 32424 gives 23.
  if (id >= kNameFirst && id <= kNameFirst + 23) {
    if (!NameBit(DEVICE_TEXT_BLOCK_DRAW)) return 0;
    Name().positionCode = static_cast<int16_t>(id - kNameFirst);
    return 1;
  }
  // The marks: kind, out and in marks, double, each only where its rule allows.
  for (int k = 0; k < 2; ++k) {
    const int base = k == 0 ? kExplShown : kFuncShown;
    bool* c = k == 0 ? C() : D();
    const int offset = id - base;
    // Offset 0, the shown switch, was handled above. Id 32118 has offset 13 from the explanation's
    // base and is skipped, then offset 3 from the function's and is taken there.
    if (offset < 1 || offset > 7) continue;
    if (!c[kShown]) return 0;
    if (offset <= 2) c[kKind] = offset == 2;
    else if (offset <= 4) {
      // Kind 1 has no out marks, so the stored choice is left unchanged for a return to kind 0.
      if (c[kKind]) return 0;
      c[kOut] = offset == 4;
    } else if (offset <= 6) {
      if (k == 0 && !c[kKind]) return 0;
      c[kIn] = offset == 6;
    } else {
      c[kDouble] = !c[kDouble];
    }
    return 1;
  }
  return 0;
}

bool EditDeviceLabelStyle(HWND dialog, DeviceLabelStyle which) {
  ProjectSettingsRecord* settings = common::Module().settings;
  ApplDllVezMu* owner = Host();
  DrawingSettingsBlock* host = owner ? owner->drawing_settings : nullptr;
  if (!settings || !host) return false;
  TextStyleData style{};
  if (which == DeviceLabelStyle::Functions) {
    style = settings->terminal_description_text_style;
  } else if (which == DeviceLabelStyle::Name) {
    style = settings->text_block_main_style;
  } else {
    // The settings hold just six fields of the nominal style, so the host's current style supplies
    // the others and the six are laid over it.
    style = host->currentTextStyle;
    style.TextColor = settings->attribute_line_kind;
    style.TextItalic = settings->attribute_line_values[0];
    style.TextBold = settings->attribute_line_values[1];
    style.TextUnderline = settings->attribute_line_values[2];
    style.TextWidht = settings->attribute_line_width;
    style.TextHeigth = settings->attribute_line_height;
  }
  EnableWindow(MainWindow(), FALSE);
  // The slot keeps the edited style after this method returns; putting the former one back is up
  // to the caller, as EditStyle and Close do with styleEdited.
  host->currentTextStyle = style;
  const bool picked = SetTextAttrib(dialog) != 0;
  if (picked) {
    const TextStyleData& chosen = host->currentTextStyle;
    if (which == DeviceLabelStyle::Functions) {
      settings->terminal_description_text_style = chosen;
    } else if (which == DeviceLabelStyle::Name) {
      settings->text_block_main_style = chosen;
    } else {
      // The same six fields go back; changes the user made to other fields of this style are not
      // stored.
      settings->attribute_line_kind = chosen.TextColor;
      settings->attribute_line_values[0] = chosen.TextItalic;
      settings->attribute_line_values[1] = chosen.TextBold;
      settings->attribute_line_values[2] = chosen.TextUnderline;
      settings->attribute_line_width = chosen.TextWidht;
      settings->attribute_line_height = chosen.TextHeigth;
    }
    // Marked as changed just after a confirmed choice, so a cancelled chooser leaves the settings
    // as they were.
    settings->change_marker = 1;
  }
  EnableWindow(MainWindow(), TRUE);
  return picked;
}
// Paints the frame with its centre cross and then the squares, in that order, because the white
// fill would cover squares drawn earlier. One WM_DRAWITEM repaints the whole group, so the former
// and the new choice are updated together. The chosen value is an index from firstId; one outside
// the range leaves the squares white.
void DrawPositionGrid(
HWND dialog, int frameId, int firstId, int lastId, int chosen, int enabled) {
  HWND frame = GetDlgItem(dialog, frameId);
  if (frame) {
    HDC dc = GetDC(frame);
    RECT r{};
    GetClientRect(frame, &r);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, dotted);
    MoveToEx(dc, (r.left + r.right) / 2, r.top, nullptr);
    LineTo(dc, (r.left + r.right) / 2, r.bottom);
    MoveToEx(dc, r.left, (r.top + r.bottom) / 2, nullptr);
    LineTo(dc, r.right, (r.top + r.bottom) / 2);
    // The old pen must be selected again before the dotted one is deleted, since GDI objects are
    // not to be deleted while selected into a device context.
    SelectObject(dc, old);
    DeleteObject(dotted);
    ReleaseDC(frame, dc);
  }
  for (int id = firstId; id <= lastId; ++id) {
    HWND square = GetDlgItem(dialog, id);
    if (!square) continue;
    HDC dc = GetDC(square);
    RECT r{};
    GetClientRect(square, &r);
    const bool isChosen = id - firstId == chosen;
    // A disabled group still shows its stored choice, in grey instead of black.
    const COLORREF colour = isChosen ? (enabled ? RGB(0, 0, 0) : RGB(128, 128, 128)) : RGB(255, 255, 255);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(square, dc);
  }
}

int ShowBoxPictureSettingsDialog(HWND parent) {
  // The former value is kept and handed back after the dialog, so a caller that had another
  // setting finds it again.
  const int before = DrawingDataAdress(0);
  const INT_PTR result = DialogBoxParamA(Resources(), "BoxPeacePictureSet", parent, BoxPictureSettingsDlgProc, 0);
  DrawingDataAdress(before);
  // A dialog that could not be created returns 0 or -1, and both become 0 here.
  return result == IDOK ? IDOK : 0;
}

void OpenBoxPictureSettingsFromDialog(HWND deviceDialog) {
  ApplDllVezMu* host = Host();
  double view[4] = {};
  // The example fits the host's view to the box, so the view of the drawing is saved here and put
  // back at the end under the same condition.
  if (host && host->drawing_settings) memcpy(view, host->drawing_settings->viewValues, sizeof view);
  const BoxCommandState& s = BoxCommand();
  DeviceBoxPart& box = common::CurrentBoxes().boxes[ExamplePart()];
  // The size comes from the rectangle of the running command, in either direction: x1 = 100 and x2
  // = 140 give width 40. The example needs it before the dialog opens.
  box.width = static_cast<int16_t>(s.x2 > s.x1 ? s.x2 - s.x1 : s.x1 - s.x2);
  box.height = static_cast<int16_t>(s.y2 > s.y1 ? s.y2 - s.y1 : s.y1 - s.y2);
  DeviceWorkRecord& w = common::CurrentDevice();
  // The designation typed in the device dialog is copied to the current device first, so that
  // record holds it while the example is shown.
  memcpy(w.designation, DeviceDialog().designation, sizeof w.designation);
  ShowBoxPictureSettingsDialog(deviceDialog);
  DrawingDataAdress(1);
  // The device dialog has these two switches under the same ids, and they may have changed in the
  // settings dialog.
  CheckDlgButton(deviceDialog, kDesignShown, O().drawSign ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(deviceDialog, kTableShown, O().drawPageReference ? BST_CHECKED : BST_UNCHECKED);
  if (host && host->drawing_settings) {
    memcpy(host->drawing_settings->viewValues, view, sizeof view);
    ViewSet();
  }
}

namespace {

// The focus lies on one of the dialog's controls (or inside one, as a combo's edit); the example
// window is the dialog's one child without an id.
bool FocusOnDialogControl(HWND dialog) {
  HWND f = GetFocus();
  // IsChild makes sure the climb below reaches the dialog. Focus in the name combo's edit climbs
  // to the combo, which has an id and counts; the example window has id 0 and does not.
  if (!f || f == dialog || !IsChild(dialog, f)) return false;
  while (GetParent(f) != dialog) f = GetParent(f);
  return GetDlgCtrlID(f) != 0;
}

}  // namespace

}  // namespace schemora

using namespace schemora;

// Dispatches the dialog's messages. FALSE leaves a message to the default handling, as with
// WM_SETCURSOR, where the tool tips just look on and the cursor is still set as usual. Commands
// with their own case return before the general path at the end.
extern "C" INT_PTR CALLBACK BoxPictureSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const int id = static_cast<int>(wParam);
      const common::DeviceOptionSwitches& o = O();
      // The id tells which of the three position groups the square belongs to, and the last
      // argument decides whether its choice is drawn black or grey.
      if (id >= kDesignFirst && id <= kDesignFirst + 8)
        DrawPositionGrid(dialog, kDesignFrame, kDesignFirst, kDesignFirst + 8, o.signPosition, o.drawSign && o.signPlaced);
      else if (id >= kTableFirst && id <= kTableFirst + 8)
        DrawPositionGrid(dialog, kTableFrame, kTableFirst, kTableFirst + 8, o.referencePosition,
                         o.drawPageReference && o.referencePlaced);
      else if (id >= kNameFirst && id <= kNameFirst + 23)
        DrawPositionGrid(dialog, kNameFrame, kNameFirst, kNameFirst + 23, Name().positionCode, NameBit(DEVICE_TEXT_BLOCK_DRAW));
      else
        return FALSE;
      return TRUE;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      // The pointer over the dialog or its frame gives the dialog the focus, back from the example
      // window or from outside; a control of the dialog keeps it.
      if (!FocusOnDialogControl(dialog)) SetFocus(dialog);
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&S().tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&S().tips, dialog, wParam, lParam);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&S().tips, dialog);
      DestroyBoxExampleWindow();
      // The picture controls do not own bitmaps set with STM_SETIMAGE, so the dialog deletes them;
      // the handles are cleared so that they are not used or deleted again.
      if (S().connect) DeleteObject(S().connect);
      if (S().connectNot) DeleteObject(S().connectNot);
      S().connect = S().connectNot = nullptr;
      return FALSE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
        case IDCANCEL:
          Close(dialog);
          return TRUE;
        case kStyleDesign:
        case kStyleTable:
        case kStyleName:
        case kStyleNominal:
          EditStyle(dialog, id);
          return TRUE;
        case kDefaults:
        // Both commands replace the working copy as a whole, so the example and the whole set of
        // controls are refreshed, not one group.
        case kTakeSet:
          if (id == kDefaults) ResetBoxPictureWorkingCopy();
          else LoadBoxPictureWorkingCopy();
          RedrawBoxExample(0);
          ShowAll(dialog);
          return TRUE;
        case kStoreSet:
          // Storing leaves the working copy as it is, so nothing needs redrawing.
          StoreBoxPictureWorkingCopy();
          return TRUE;
        case kNameCombo:
          if (HIWORD(wParam) == CBN_SELCHANGE) {
            // At CBN_SELCHANGE the edit field still holds the old text. The chosen row is
            // therefore fetched from the list and set by hand before TakeNameText reads the field.
            const int i = static_cast<int>(SendDlgItemMessageA(dialog, kNameCombo, CB_GETCURSEL, 0, 0));
            char text[kNameChars + 1] = {};
            // A row longer than 73 characters would not fit the buffer with its terminator and is
            // not fetched.
            if (i >= 0 && SendDlgItemMessageA(dialog, kNameCombo, CB_GETLBTEXTLEN, i, 0) <= kNameChars) {
              SendDlgItemMessageA(dialog, kNameCombo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
              SetDlgItemTextA(dialog, kNameCombo, text);
            }
            TakeNameText(dialog);
          } else if (HIWORD(wParam) == CBN_EDITCHANGE) {
            TakeNameText(dialog);
          }
          return TRUE;
        case kHistoryAdd:
        case kHistoryDelete: {
          int changed = 0;
          if (id == kHistoryAdd)
            AddComboTextToHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, kNameChars, &changed);
          else
            DeleteComboTextFromHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, kNameChars, &changed);
          return TRUE;
        }
        case kModeSwitch:
          // Toggled here and not in ApplyBoxPictureCommand; the example is not redrawn for it.
          BoxPictureSettings().boxPictureMode = BoxPictureSettings().boxPictureMode ? 0 : 1;
          CheckDlgButton(dialog, kModeSwitch, BoxPictureSettings().boxPictureMode ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
      }
      // Ids without a case above end here. A command that was refused changes nothing, so the
      // example and the controls are left alone.
      if (ApplyBoxPictureCommand(id)) {
        RedrawBoxExample(0);
        ShowAll(dialog);
      }
      return TRUE;
    }
  }
  return FALSE;
}
