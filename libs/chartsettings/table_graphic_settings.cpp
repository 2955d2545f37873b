// The table graphic settings dialog of the chart tables.
#include "libs/chartsettings/table_graphic_settings.h"

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>

#include "common/base/module_state.h"
#include "common/project/project_settings.h"
#include "libs/chartsettings/function_table_settings.h"
#include "libs/chartsettings/state_mark_settings.h"
#include "libs/chartsettings/table_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace chartsettings {
namespace {

// Decides which of the host's current styles ChooseTablaStyle works through and how many bytes it
// copies, so an entry with the wrong kind would copy the wrong length at its offset.
enum class TablaGrafKind { Line, Text };
struct TablaGrafStyle {
  int control;
  TablaGrafKind kind;
  size_t offset;  // in the project settings record
};
constexpr TablaGrafKind kTablaLine = TablaGrafKind::Line, kTablaText = TablaGrafKind::Text;
// Within a run the offsets advance by 12 after a line entry and by 52 after a text entry: 2548 +
// 12 = 2560, then 2560 + 52 = 2612. Button 2009 lies outside the runs, at 4240. RunTablaButton
// searches this table, so a new style button needs just an entry here.
constexpr TablaGrafStyle kTablaGrafStyles[] = {
    {2001, kTablaLine, 2524}, {2010, kTablaLine, 2536}, {2012, kTablaLine, 2548}, {2002, kTablaText, 2560},
    {2005, kTablaText, 2612}, {2006, kTablaText, 2664}, {2004, kTablaText, 2716}, {2003, kTablaText, 2768},
    {2008, kTablaText, 2820}, {2007, kTablaText, 2872}, {2011, kTablaText, 2924}, {2009, kTablaText, 4240},
    {2020, kTablaLine, 2976}, {2027, kTablaLine, 2988}, {2029, kTablaLine, 3000}, {2021, kTablaText, 3012},
    {2022, kTablaText, 3064}, {2023, kTablaText, 3116}, {2024, kTablaText, 3168}, {2025, kTablaText, 3220},
    {2026, kTablaText, 3272}, {2028, kTablaText, 3324},
};
// The compiler checks these three offsets. The others are plain numbers, to be moved by hand when
// the record's layout changes.
static_assert(offsetof(ProjectSettingsRecord, device_table_grid_line_style) == 2524);
static_assert(offsetof(ProjectSettingsRecord, device_table_text_styles) == 2560);
static_assert(offsetof(ProjectSettingsRecord, device_table_explanation_text_style) == 4240);

constexpr int kTablaSymbolSize = 32105;
constexpr int kTablaPerField = 32113, kTablaAllFields = 32114;
// The ids of the three radio buttons must stay consecutive: the Set value is the id minus the
// first one, so 32112 gives 2.
constexpr int kTablaFirstSet = 32110, kTablaLastSet = 32112;
constexpr int kTablaSizeEdit = 32310, kTablaSizeLabel = 32210, kTablaSizeUp = 32212, kTablaSizeDown = 32312;
constexpr int kTablaSeparatorEdit = 32313, kTablaSeparatorLabel = 32213;
constexpr int kTablaDeviceMarks = 32102, kTablaCableMarks = 32103, kTablaFunctionTable = 32104;
constexpr int kTablaDefaults = 1120, kTablaSaveDefaults = 1121, kTablaLoadDefaults = 1122;
constexpr int kTablaHelpContext = 106;
constexpr int kTablaSpinTimer = 32000;
// The same 10..50 range is applied to sizes read from the INI files, so both have to change
// together.
constexpr double kTablaSizeMin = 10.0, kTablaSizeMax = 50.0, kTablaSizeStep = 0.5;

// Lives across dialog runs and is cleared by OpenTableGraphicSettings before each one.
struct TablaGrafRunState {
  bool usedLine = false, usedText = false;  // the host's current styles borrowed by a style dialog
  bool busy = false;                        // a push button is working
};
TablaGrafRunState& TablaGrafRun() {
  static TablaGrafRunState run;
  return run;
}

uint8_t* TablaRecordBytes() { return reinterpret_cast<uint8_t*>(common::Settings()); }

// Cancel looks at this marker: the record is put back from its snapshot when the marker is 1, so
// every edit of the record in this dialog has to end here.
void MarkTablaChanged() {
  if (ProjectSettingsRecord* r = common::Settings()) r->change_marker = 1;
}

DrawingSettingsBlock* TablaHostStyles() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

// The triple in effect: all fields' with Valid 1, else the current field's.
int32_t& EffectiveSet() {
  // The result is a reference, so an assignment lands in the triple in effect. With Valid 1,
  // setting the size to 20 changes size_all and leaves size alone.
  CableTableSettings& c = EditedCableTableSettings();
  return c.valid == 1 ? c.set_all : c.set;
}
double& EffectiveSize() {
  CableTableSettings& c = EditedCableTableSettings();
  return c.valid == 1 ? c.size_all : c.size;
}
char* EffectiveSeparator() {
  CableTableSettings& c = EditedCableTableSettings();
  return c.valid == 1 ? c.separator_all : c.separator;
}

double TablaSizeText(HWND dialog) {
  char text[32] = {0};
  GetDlgItemTextA(dialog, kTablaSizeEdit, text, sizeof text);
  // A decimal comma is accepted: "12,5" becomes 12.5. Empty text or text without a leading number
  // gives 0, which the clamp later raises to 10.
  for (char* c = text; *c; ++c)
    if (*c == ',') *c = '.';
  return strtod(text, nullptr);
}

void ShowTablaSize(HWND dialog, double size) {
  char text[32];
  snprintf(text, sizeof text, "%.1f", size);
  SetDlgItemTextA(dialog, kTablaSizeEdit, text);
}

// The number clamped to 10..50, with a beep when it had to be pulled to a bound.
double ClampTablaSize(double size) {
  if (size < kTablaSizeMin) {
    MessageBeep(0);
    return kTablaSizeMin;
  }
  if (size > kTablaSizeMax) {
    MessageBeep(0);
    return kTablaSizeMax;
  }
  return size;
}

void OnTablaSizeChanged(HWND dialog) {
  // Runs at each change of the text and stores the number unclamped, because half-typed numbers
  // are often out of range: typing 34 passes through 3. The bounds are applied when the edit loses
  // the focus.
  const double typed = TablaSizeText(dialog);
  // Also ends the echo when the program itself writes the text, since the value shown is then
  // already the stored one.
  if (typed == EffectiveSize()) return;
  EffectiveSize() = typed;
  EnableCableSizeSpins(dialog);
}

void OnTablaSizeLeft(HWND dialog) {
  const double clamped = ClampTablaSize(TablaSizeText(dialog));
  // A number within the bounds that is already stored leaves the text as it was typed. Typing 5
  // stores 5 at first; here it becomes 10, with a beep, and the text is rewritten as "10.0".
  if (clamped == EffectiveSize() && clamped == TablaSizeText(dialog)) return;
  // Stored before the text is shown, so that the change notification finds the same value and does
  // nothing.
  EffectiveSize() = clamped;
  ShowTablaSize(dialog, clamped);
  EnableCableSizeSpins(dialog);
}

void SpinTablaSize(HWND dialog, int direction) {
  // Starts from the text rather than the stored value. From 34.0 a step up gives 34.5; from 49.8
  // it would give 50.3, which is cut to 50.0 with a beep.
  double size = TablaSizeText(dialog) + direction * kTablaSizeStep;
  if (size > kTablaSizeMax) {
    size = kTablaSizeMax;
    MessageBeep(0);
  } else if (size < kTablaSizeMin) {
    size = kTablaSizeMin;
    MessageBeep(0);
  }
  ShowTablaSize(dialog, size);  // the edit's change notification stores it
}

void OnTablaSeparatorChanged(HWND dialog) {
  char text[10] = {0};
  GetDlgItemTextA(dialog, kTablaSeparatorEdit, text, sizeof text);
  char* separator = EffectiveSeparator();
  // All ten bytes are compared, not just the text, so both buffers need zeros behind the
  // terminator. The clearing below keeps that true for the stored separator.
  if (memcmp(text, separator, sizeof text) == 0) return;
  memset(separator, 0, sizeof text);
  memcpy(separator, text, strnlen(text, sizeof text - 1));
}

void ChooseTablaStyle(HWND dialog, const TablaGrafStyle& style) {
  TablaGrafRunState& g = TablaGrafRun();
  DrawingSettingsBlock* host = TablaHostStyles();
  if (!host || !common::Settings()) return;
  // The record is addressed by byte offset. The host's current style serves as the exchange
  // buffer: the slot is copied into it, the style dialog edits it, and it is copied back only when
  // that dialog reports success.
  uint8_t* slot = TablaRecordBytes() + style.offset;
  if (style.kind == kTablaLine) {
    memcpy(&host->currentLineStyle, slot, sizeof(LineStyleData));
    if (SetLineAttrib(dialog)) {
      memcpy(slot, &host->currentLineStyle, sizeof(LineStyleData));
      MarkTablaChanged();
      // Asks OpenTableGraphicSettings to give the host its own line style back once the dialog has
      // closed.
      g.usedLine = true;
    }
  } else {
    memcpy(&host->currentTextStyle, slot, sizeof(TextStyleData));
    if (SetTextAttrib(dialog)) {
      memcpy(slot, &host->currentTextStyle, sizeof(TextStyleData));
      MarkTablaChanged();
      g.usedText = true;
    }
  }
}

void SetTablaDefaults(HWND dialog) {
  SetCostCodeMarkDefaults();
  MarkTablaChanged();
  // Replaces the whole structure, so the current field's own triple is reset as well and Valid
  // returns to 1. The stored copy is left for the save after OK.
  EditedCableTableSettings() = DefaultCableTableSettings();
  DeviceTableSymbolSize() = StoredDeviceTableSymbolSize() = 1;
  CheckDlgButton(dialog, kTablaSymbolSize, BST_CHECKED);
  RefreshCableTableSettingsControls(dialog);
}

void SaveTablaUserDefaults() {
  // A failed copy of the record is reported by a beep but does not stop the table options from
  // being written to User.ini.
  if (!SaveUserProjectSettingsCopy()) MessageBeep(0);
  SaveCableTableSettings(0);
  SaveDeviceTableSettings(0);
}

void LoadTablaUserDefaults(HWND dialog) {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  // The user defaults replace the record, including its current field, while the dialog must stay
  // on the field it was opened for.
  const uint8_t field = r->current_field;
  LoadUserProjectSettingsCopy();  // brought to the current layout when read; the record kept when not
  // Must come before LoadCableTableSettings, which builds its key names from the record's current
  // field.
  r->current_field = field;
  r->cable_type_check_state = 0;
  // Set after the load, because the loaded record brings a marker of its own and Cancel needs to
  // find 1.
  MarkTablaChanged();
  LoadCableTableSettings(0);
  LoadDeviceTableSettings(0);
  // RefreshCableTableSettingsControls does not touch this check box, so it is set separately.
  CheckDlgButton(dialog, kTablaSymbolSize, DeviceTableSymbolSize() ? BST_CHECKED : BST_UNCHECKED);
  RefreshCableTableSettingsControls(dialog);
}

// A button that opens a settings dialog of its own: the carrier's, or a beep without one.
void OpenTablaLinked(HWND dialog, int (*open)(HWND)) {
  if (open) open(dialog);
  else MessageBeep(0);
}

// The push buttons show their pressed state while they work; a click while another works is
// ignored.
bool RunTablaButton(HWND dialog, int id) {
  TablaGrafRunState& g = TablaGrafRun();
  const TablaGrafStyle* style = nullptr;
  for (const TablaGrafStyle& s : kTablaGrafStyles)
    if (s.control == id) style = &s;
  // Answers true for each push button, even when the click is ignored, so that OnTablaCommand
  // looks no further. Other ids fall through to its switch.
  const bool pushButton = style || id == kTablaDefaults || id == kTablaSaveDefaults || id == kTablaLoadDefaults ||
                          id == kTablaDeviceMarks || id == kTablaCableMarks || id == kTablaFunctionTable;
  if (!pushButton) return false;
  // The style and linked dialogs run their own message loops, so a second click can arrive before
  // the first one has returned.
  if (g.busy) return true;
  // From here to the reset below there must be no early return: the flag would stay set and the
  // push buttons would be dead until the dialog is opened again.
  g.busy = true;
  SendDlgItemMessageA(dialog, id, BM_SETSTATE, TRUE, 0);
  const TableGraphicLinks& links = TableGraphicDialogLinks();
  if (style) ChooseTablaStyle(dialog, *style);
  else if (id == kTablaDefaults) SetTablaDefaults(dialog);
  else if (id == kTablaSaveDefaults) SaveTablaUserDefaults();
  else if (id == kTablaLoadDefaults) LoadTablaUserDefaults(dialog);
  else if (id == kTablaDeviceMarks) OpenTablaLinked(dialog, links.deviceMarks);
  else if (id == kTablaCableMarks) OpenTablaLinked(dialog, links.cableMarks);
  else OpenTablaLinked(dialog, links.functionTable);
  SendDlgItemMessageA(dialog, id, BM_SETSTATE, FALSE, 0);
  g.busy = false;
  return true;
}

bool OnTablaCommand(HWND dialog, int id, int code) {
  // The edits are handled before the click test, because their notifications carry other codes
  // than BN_CLICKED.
  if (id == kTablaSizeEdit) {
    if (code == EN_CHANGE) OnTablaSizeChanged(dialog);
    else if (code == EN_KILLFOCUS) OnTablaSizeLeft(dialog);
    return true;
  }
  if (id == kTablaSeparatorEdit) {
    if (code == EN_CHANGE) OnTablaSeparatorChanged(dialog);
    return true;
  }
  if (code != BN_CLICKED) return false;
  if (RunTablaButton(dialog, id)) return true;
  CableTableSettings& c = EditedCableTableSettings();
  switch (id) {
    case kTablaSymbolSize:
      // The edited value is toggled and the box then set from it, so the value leads and the
      // control follows.
      DeviceTableSymbolSize() = DeviceTableSymbolSize() ? 0 : 1;
      CheckDlgButton(dialog, kTablaSymbolSize, DeviceTableSymbolSize() ? BST_CHECKED : BST_UNCHECKED);
      return true;
    case kTablaPerField:
    case kTablaAllFields:
      // Switched before the refresh, so that the size and separator shown, and the change
      // notifications they cause, belong to the newly chosen triple. With size_all 34 and size 20,
      // choosing per field shows 20.0. The other triple keeps its values.
      c.valid = id == kTablaAllFields ? 1 : 0;
      RefreshCableTableSettingsControls(dialog);
      return true;
    case kTablaSizeUp:
    case kTablaSizeDown:
      SpinTablaSize(dialog, id == kTablaSizeUp ? 1 : -1);
      return true;
    case IDOK:
      // The result 1 makes OpenTableGraphicSettings save the options; any other result makes it
      // restore them.
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    default:
      if (id >= kTablaFirstSet && id <= kTablaLastSet) {
        EffectiveSet() = id - kTablaFirstSet;
        RefreshCableTableSettingsControls(dialog);
        return true;
      }
      return false;
  }
}

void InitTablaDialog(HWND dialog) {
  const Ond* ond = common::Module().ond;
  // Without a writable project the user can look and cancel, and can still save the user defaults,
  // whose button is not disabled here.
  const BOOL allowed = ond && ond->project_writable ? TRUE : FALSE;
  for (int id : {IDOK, kTablaDefaults, kTablaLoadDefaults}) EnableWindow(GetDlgItem(dialog, id), allowed);
  SendDlgItemMessageA(dialog, kTablaSizeEdit, EM_LIMITTEXT, 8, 0);
  // Nine characters leave room for the terminator in the ten-byte separator.
  SendDlgItemMessageA(dialog, kTablaSeparatorEdit, EM_LIMITTEXT, 9, 0);
  RefreshCableTableSettingsControls(dialog);
  CheckDlgButton(dialog, kTablaSymbolSize, DeviceTableSymbolSize() ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

void OpenChartSettingsHelp(HWND dialog, int context) {
  char path[MAX_PATH] = {0};
  SetSystemHelpName("Settings", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(context));
}

INT_PTR SpinButtonMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, int up, int down, UINT_PTR timer) {
  switch (message) {
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id != up && id != down) return FALSE;
      CheckIncrementButton(item, id == up ? 1 : 2, dialog);
      return TRUE;
    }
    case WM_TIMER:
      // A timer with another id is answered as handled too, but triggers no repeat.
      if (wParam == timer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_DESTROY:
      // FALSE lets the normal destruction go on. KillTimer merely fails when the timer is not
      // running.
      KillTimer(dialog, timer);
      return FALSE;
    default:
      return FALSE;
  }
}

TableGraphicLinks& TableGraphicDialogLinks() {
  // One table for the whole module. The pointers stay null until a carrier fills them through this
  // reference.
  static TableGraphicLinks links;
  return links;
}

void EnableCableSizeSpins(HWND dialog) {
  // The size counts for Set 0 alone. At 50.0 the up button is disabled and the down button
  // enabled; at 10.0 it is the other way round.
  const bool sized = EffectiveSet() == 0;
  EnableWindow(GetDlgItem(dialog, kTablaSizeUp), sized && EffectiveSize() < kTablaSizeMax ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kTablaSizeDown), sized && EffectiveSize() > kTablaSizeMin ? TRUE : FALSE);
}

void RefreshCableTableSettingsControls(HWND dialog) {
  const CableTableSettings& c = EditedCableTableSettings();
  CheckRadioButton(dialog, kTablaPerField, kTablaAllFields, c.valid == 1 ? kTablaAllFields : kTablaPerField);
  int set = EffectiveSet();
  // An unknown Set is displayed as choice 0; the setting itself is not changed.
  if (set < 0 || set > 2) set = 0;
  CheckRadioButton(dialog, kTablaFirstSet, kTablaLastSet, kTablaFirstSet + set);
  ShowTablaSize(dialog, EffectiveSize());
  for (int id : {kTablaSizeEdit, kTablaSizeLabel}) EnableWindow(GetDlgItem(dialog, id), set == 0 ? TRUE : FALSE);
  char separator[10] = {0};
  // Nine bytes go into a zeroed buffer of ten, so the text is terminated whatever the setting
  // holds.
  memcpy(separator, EffectiveSeparator(), sizeof separator - 1);
  SetDlgItemTextA(dialog, kTablaSeparatorEdit, separator);
  for (int id : {kTablaSeparatorEdit, kTablaSeparatorLabel}) EnableWindow(GetDlgItem(dialog, id), set == 2 ? TRUE : FALSE);
  EnableCableSizeSpins(dialog);
}

int OpenTableGraphicSettings(HWND parent) {
  ProjectSettingsRecord* r = common::Settings();
  DrawingSettingsBlock* host = TablaHostStyles();
  if (!r || !host) return 0;
  // A full copy by value, taken before the dialog can change anything, including the marker as it
  // was.
  const ProjectSettingsRecord before = *r;
  const LineStyleData line = host->currentLineStyle;
  const TextStyleData text = host->currentTextStyle;
  TablaGrafRunState& g = TablaGrafRun();
  g = TablaGrafRunState();
  // Loaded before the copies below are taken, so that Cancel returns to the loaded options and not
  // to those from before the load.
  LoadCableTableSettings(1);
  LoadDeviceTableSettings(1);
  const CableTableSettings cable = EditedCableTableSettings();
  const uint8_t symbolSize = DeviceTableSymbolSize();
  const INT_PTR result =
      DialogBoxParamA(common::Module().resources, "SetTablaGrafBox", parent, TableGraphicSettingsDlgProc, 0);
  // Done before the result is examined, so the host's styles return after OK as well as after
  // Cancel.
  if (g.usedLine) host->currentLineStyle = line;
  if (g.usedText) host->currentTextStyle = text;
  if (result == 1) {
    SaveCableTableSettings(1);
    SaveDeviceTableSettings(1);
    return 1;
  }
  // A dialog that could not be created also arrives here, since DialogBoxParamA then returns 0 or
  // -1. The options are restored in any case, the record only when it was marked.
  if (r->change_marker == 1) *r = before;
  EditedCableTableSettings() = cable;
  DeviceTableSymbolSize() = symbolSize;
  return 0;
}

INT_PTR CALLBACK TableGraphicSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitTablaDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return OnTablaCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM:
    case WM_TIMER:
    case WM_DESTROY:
      return SpinButtonMessage(dialog, message, wParam, lParam, kTablaSizeUp, kTablaSizeDown, kTablaSpinTimer);
    case WM_HELP:
      OpenChartSettingsHelp(dialog, kTablaHelpContext);
      return TRUE;
    default:
      return FALSE;
  }
}

void LinkOwnTableGraphicDialogs() {
  TableGraphicLinks& links = TableGraphicDialogLinks();
  links.deviceMarks = OpenDeviceMarkSettings;
  links.cableMarks = OpenCableMarkSettings;
  // The lambda supplies the button id that the link's signature has no place for. It captures
  // nothing, so it converts to the plain function pointer.
  links.functionTable = [](HWND parent) { return OpenDeviceFunctionTableSettings(parent, 32104); };
}

}  // namespace chartsettings
