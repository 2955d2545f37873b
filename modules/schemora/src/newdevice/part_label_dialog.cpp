// The part label box (see part_label_dialog.h).
#include "part_label_dialog.h"

#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/symbol_picture_settings.h"
#include "frame/circuit_state.h"
#include "multi_part_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Edits the label of the first, middle or last part of a row in a modal box that works on the
// module's shared label block. EditMultiPartLabel saves that block, loads the record into it, runs
// the box, takes the result back on OK and then restores the block. Inside the box a command
// changes the shared block and RefreshLabelDialog shows it again, so the controls hold no state of
// their own. The text styles are edited by lending them to the host's current text style, which
// End gives back.
constexpr int kShown = 32425, kTypeName = 32426, kNominal = 32326, kFirstPosition = 32401, kLastPosition = 32424;
constexpr int kGrid = 32324, kTurn = 32432, kNameCombo = 32428, kNameDelete = 32429, kNameAdd = 32430;
constexpr int kLabelStyle = 32433, kAttributeStyle = 32434;
constexpr int kHelpTopic = 252, kNameChars = 72;
const char kNameFile[] = "TerminalsName.Ini";
const char kNameSection[] = "DeviceNames";
const char kUpright[] = "V\xedzszintes ir\xe1ny\xfa..";
const char kTurned[] = "F\xfcgg\xf5leges ir\xe1ny\xfa..";

// The state of one run of the box, reset in WM_INITDIALOG. hostStyle holds a value to restore
// while styleKept is set; filling marks text that the box itself writes into the combo.
struct LabelRun {
  TextStyleData hostStyle{};
  bool styleKept = false;
  ToolTipSet tips{};
  bool filling = false;
};
LabelRun& R() {
  static LabelRun run;
  return run;
}

DeviceTextBlock& Label() { return DeviceDialog().nameBlock; }
bool Bit(uint8_t bit) { return (Label().flags & bit) != 0; }

DrawingSettingsBlock* HostSettings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

// The check boxes, the turn button's caption, the position grid and the text from the label state.
void RefreshLabelDialog(HWND dialog) {
  const DeviceTextBlock& l = Label();
  const bool shown = Bit(DEVICE_TEXT_BLOCK_DRAW), type = Bit(DEVICE_TEXT_BLOCK_TYPE_TEXTS);
  Check(dialog, kShown, shown);
  Check(dialog, kTypeName, type);
  Check(dialog, kNominal, Bit(DEVICE_TEXT_BLOCK_ATTRIBUTES));
  EnableWindow(GetDlgItem(dialog, kTypeName), shown);
  // The nominal values belong to the type-name label, so their switch needs both the label shown
  // and the type name chosen. The combo below is the opposite case: it is open for a shown label
  // with free text.
  EnableWindow(GetDlgItem(dialog, kNominal), shown && type);
  EnableWindow(GetDlgItem(dialog, kTurn), shown);
  EnableWindow(GetDlgItem(dialog, kNameCombo), shown && !type);
  // The limit of 45 separates the two angles MultiPartLabelBlock sets: 0 shows the upright
  // caption, 90 the turned one.
  SetDlgItemTextA(dialog, kTurn, l.angle > 45 ? kTurned : kUpright);
  // While this is set TakeComboText returns at once, so text written here is not taken back as the
  // user's input.
  R().filling = true;
  if (type) {
    const DeviceWorkRecord& w = common::CurrentDevice();
    // At most 36 characters go into 40 zeroed bytes, so the copy is terminated even when the name
    // fills its field.
    char name[40] = {};
    memcpy(name, w.typeName, strnlen(w.typeName, 36));
    SetDlgItemTextA(dialog, kNameCombo, name);
  } else {
    char text[kNameChars + 1] = {};
    memcpy(text, l.text, strnlen(l.text, kNameChars));
    SetDlgItemTextA(dialog, kNameCombo, text);
  }
  R().filling = false;
  // The position cells are owner-drawn and show a new position or a new shown state once they are
  // invalidated.
  for (int id = kFirstPosition; id <= kLastPosition; ++id) InvalidateRect(GetDlgItem(dialog, id), nullptr, TRUE);
}

// A position cell: the chosen one black while the label is shown, grey while not.
void DrawPositionCell(const DRAWITEMSTRUCT* item) {
  // Control 32401 is position 0 and 32424 position 23; position code 5, for example, blackens
  // control 32406. A code outside 0 to 23 leaves the 24 cells white.
  const bool chosen = static_cast<int>(item->CtlID) - kFirstPosition == Label().positionCode;
  const COLORREF colour = !chosen ? RGB(255, 255, 255) : Bit(DEVICE_TEXT_BLOCK_DRAW) ? RGB(0, 0, 0) : RGB(128, 128, 128);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(item->hDC, &item->rcItem, brush);
  // The colour brush is created for this one cell and must be deleted; the stock brush of the
  // frame must not be.
  DeleteObject(brush);
  FrameRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
}

// The host's text chooser over a copy of the style; true when accepted (the project settings are
// then marked changed).
bool ChooseTextStyle(HWND dialog, TextStyleData* style) {
  DrawingSettingsBlock* host = HostSettings();
  ProjectSettingsRecord* settings = common::Module().settings;
  if (!host || !settings) return false;
  // The host's own style is saved once per run. A second save would store a style lent to the
  // chooser, and End would then restore the wrong one.
  if (!R().styleKept) {
    R().hostStyle = host->currentTextStyle;
    R().styleKept = true;
  }
  HWND preview = common::example::BoxExample().window;
  if (preview) EnableWindow(preview, FALSE);
  // The chooser gets no style argument: it works on the host's current style, which is therefore
  // set before the call and read back after it. When it is cancelled the caller's style stays
  // unchanged.
  host->currentTextStyle = *style;
  const bool taken = SetTextAttrib(dialog) != 0;
  if (taken) {
    *style = host->currentTextStyle;
    settings->change_marker = 1;
  }
  // Enabled again for both outcomes, otherwise a cancelled chooser would leave the example window
  // dead.
  if (preview) EnableWindow(preview, TRUE);
  return taken;
}

// The type-name label's values: kind, the three switches, width and height of its lines.
void EditAttributeStyle(HWND dialog) {
  ProjectSettingsRecord* settings = common::Module().settings;
  if (!settings) return;
  // The chooser works on a TextStyleData, so the label's values travel in one: the kind in
  // TextColor, the three switches in italic, bold and underline. The way back below must use the
  // same pairs.
  TextStyleData style{};
  style.TextColor = settings->attribute_line_kind;
  style.TextItalic = settings->attribute_line_values[0];
  style.TextBold = settings->attribute_line_values[1];
  style.TextUnderline = settings->attribute_line_values[2];
  style.TextWidht = settings->attribute_line_width;
  style.TextHeigth = settings->attribute_line_height;
  // Cancelled: the settings keep their values, as the style is just a local copy.
  if (!ChooseTextStyle(dialog, &style)) return;
  settings->attribute_line_kind = style.TextColor;
  settings->attribute_line_values[0] = static_cast<int32_t>(style.TextItalic);
  settings->attribute_line_values[1] = static_cast<int32_t>(style.TextBold);
  settings->attribute_line_values[2] = static_cast<int32_t>(style.TextUnderline);
  settings->attribute_line_width = style.TextWidht;
  settings->attribute_line_height = style.TextHeigth;
}

void TakeComboText(HWND dialog, int code) {
  // Text is taken for a shown label with free text. With the type name chosen the combo displays
  // the device's type name, which must not replace the stored text.
  if (R().filling || !Bit(DEVICE_TEXT_BLOCK_DRAW) || Bit(DEVICE_TEXT_BLOCK_TYPE_TEXTS)) return;
  char text[kNameChars + 1] = {};
  HWND combo = GetDlgItem(dialog, kNameCombo);
  // At CBN_SELCHANGE the combo's edit field still holds the old text, so the new one is read from
  // the list. CB_GETLBTEXT knows no buffer size, hence the length test against 72 first; a longer
  // entry falls back to the bounded window text.
  const int at = code == CBN_SELCHANGE ? static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)) : -1;
  if (at >= 0 && SendMessageA(combo, CB_GETLBTEXTLEN, at, 0) <= kNameChars)
    SendMessageA(combo, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(text));
  else
    GetWindowTextA(combo, text, sizeof text);
  TakeSymbolPictureName(text);
}

void End(HWND dialog, int result) {
  // OK and Cancel both close through here, so the host gets its text style back in either case.
  LabelRun& r = R();
  if (r.styleKept)
    if (DrawingSettingsBlock* host = HostSettings()) host->currentTextStyle = r.hostStyle;
  r.styleKept = false;
  EndDialog(dialog, result);
}

}  // namespace

INT_PTR CALLBACK PartLabelDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      LabelRun& r = R();
      // The run is static and still holds the values of the previous box, so it is cleared before
      // the host style and the tooltips are set.
      r = LabelRun();
      PlaceDialogRightOfAnchor(dialog);
      if (DrawingSettingsBlock* host = HostSettings()) {
        r.hostStyle = host->currentTextStyle;
        r.styleKept = true;
      }
      LoadComboHistory(dialog, kNameCombo, kNameSection, kNameFile);
      // The same 72 characters as the buffers here, which have one more byte for the terminator.
      SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kNameChars, 0);
      SetModulRc(Resources());
      SetToolTipWindow(&r.tips, dialog, kNameAdd, 15001, TOOLTIP_SOURCE_HUBRIX);
      SetToolTipWindow(&r.tips, dialog, kNameDelete, 15002, TOOLTIP_SOURCE_HUBRIX);
      RefreshLabelDialog(dialog);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      int changed = 0;
      ProjectSettingsRecord* settings = common::Module().settings;
      switch (id) {
        case IDOK:
        case IDCANCEL:
          End(dialog, id);
          return TRUE;
        case kNameCombo:
          if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) TakeComboText(dialog, code);
          return TRUE;
        case kNameDelete:
          DeleteComboTextFromHistory(dialog, kNameCombo, kNameSection, kNameFile, kNameChars + 1, &changed);
          return TRUE;
        case kNameAdd:
          AddComboTextToHistory(dialog, kNameCombo, kNameSection, kNameFile, kNameChars + 1, &changed);
          return TRUE;
        case kLabelStyle:
          // The chooser's result goes straight into the project settings and not into the label
          // block, so it stays even when the label box is cancelled afterwards.
          if (settings) ChooseTextStyle(dialog, &settings->text_block_main_style);
          return TRUE;
        case kAttributeStyle:
          EditAttributeStyle(dialog);
          return TRUE;
        // A command that was not applied still refreshes the box when it came from one of its own
        // controls, so that the control shows the label state again. After a change of the nominal
        // values the example is redrawn too.
        default:
          // The switches, the turn and the positions follow the symbol picture box's rules.
          if (ApplySymbolPictureCommand(id)) {
            RefreshLabelDialog(dialog);
            if (id == kNominal) RedrawBoxExample(0);
          } else if (id == kShown || id == kTypeName || id == kNominal || id == kTurn ||
                     (id >= kFirstPosition && id <= kLastPosition)) {
            RefreshLabelDialog(dialog);
          }
          return TRUE;
      }
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(wParam) < kFirstPosition || static_cast<int>(wParam) > kLastPosition) return FALSE;
      DrawPositionCell(item);
      return TRUE;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&R().tips, dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

DeviceTextBlock MultiPartLabelBlock(int index) {
  const MultiPartSettings& s = MultiPartSetup();
  // An index outside 0 to 2 is moved to the nearest record: -1 edits the first, 7 the last.
  const int i = std::min(std::max(index, 0), 2);
  DeviceTextBlock l{};
  l.flags = s.labelSwitch[i];
  l.positionCode = static_cast<int16_t>(s.labelPosition[i]);
  l.angle = s.labelTurned[i] ? 90.0f : 0.0f;
  // The copy stops one byte before the end of the zeroed block, so the text stays terminated.
  memcpy(l.text, s.partName[i], std::min(strnlen(s.partName[i], sizeof s.partName[i]), sizeof l.text - 1));
  return l;
}

void TakeMultiPartLabel(int index, const DeviceTextBlock& l) {
  MultiPartSettings& s = MultiPartSetup();
  const int i = std::min(std::max(index, 0), 2);
  s.labelSwitch[i] = l.flags;
  s.labelPosition[i] = l.positionCode;
  s.labelTurned[i] = l.angle > 45 ? 1 : 0;
  // With the type name chosen, or the label hidden, the record keeps its earlier free text, which
  // is there again when the user switches back.
  if ((l.flags & DEVICE_TEXT_BLOCK_DRAW) && !(l.flags & DEVICE_TEXT_BLOCK_TYPE_TEXTS)) {
    // Cleared first, so that no tail of a longer old name stays behind a shorter new one.
    memset(s.partName[i], 0, sizeof s.partName[i]);
    memcpy(s.partName[i], l.text, strnlen(l.text, std::min(sizeof l.text, sizeof s.partName[i] - 1)));
  }
}

int EditMultiPartLabel(HWND owner, HWND anchor, int index) {
  // A reference to the shared block, not a copy: the box edits what this points to, and the copy
  // in the next line is what brings the caller's label back.
  DeviceTextBlock& label = Label();
  const DeviceTextBlock kept = label;
  label = MultiPartLabelBlock(index);
  SetDialogAnchor(anchor);
  HWND preview = common::example::BoxExample().window;
  if (preview) EnableWindow(preview, FALSE);
  const INT_PTR result = DialogBoxParamA(Resources(), "MultiSymbolPictureSet", owner, PartLabelDialogProc, 0);
  if (preview) EnableWindow(preview, TRUE);
  SetDialogAnchor(nullptr);
  // Must come before the restore below, because label is the shared block and loses the edited
  // values there.
  if (result == IDOK) TakeMultiPartLabel(index, label);
  label = kept;
  return static_cast<int>(result);
}

}  // namespace schemora
