// The mounting drawing settings (see mounting_draw_settings.h). Every style button names its kind
// and its place in the record, so that one chooser routine serves the 37 styles; the two text
// groups are one table of controls and record places.
#include "mounting/mounting_draw_settings.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <drawcore/host_blocks.h>

#include "common/base/dialog_values.h"
#include "common/project/project_settings.h"
#include "core/sample_view.h"
#include "core/settings_project.h"
#include "core/setvane_state.h"
#include "libs/chartsettings/table_settings.h"
#include "mounting/device_function_fitting.h"
#include "mounting/terminal_draw_style.h"
#include "mounting/wire_label_distances.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace setvane {

namespace {

// Edits the mounting drawings' styles, two text groups and several switches straight in the
// project settings record, with a copy taken beforehand for Cancel. RunMountingDrawSettings takes
// that copy, the host's current styles and the pictures, then runs the dialog; OnMountingCommand
// carries out its commands and hands the buttons that open something to RunMountingButton. A
// change to the record has to be followed by MarkMountingRecordChanged, because Cancel puts the
// copy back only when the marker is set. Two things live outside the record: the group sizes being
// edited, written at OK, and the symbol size flag, which is saved and restored separately.
constexpr char kFittingSection[] = "FittingDeviceTable";

struct MountingStyleButton {
  int control;
  HostStyleKind kind;
  size_t offset;  // in the project settings record
};
constexpr HostStyleKind kMountLine = HostStyleKind::kLine, kMountText = HostStyleKind::kText,
                        kMountSymbol = HostStyleKind::kSymbol, kMountFill = HostStyleKind::kFill;
// Offsets are bytes into the record. Within a run they advance by the size of one style: lines by
// 12 (1548, 1560), texts by 52 (1608, 1660), symbols by 36 (2128, 2164). The steps from 4012 to
// 4068 and from 4316 to 4372 are 56, so an offset cannot be worked out by counting styles. A wrong
// kind or offset would make the chooser work on neighbouring fields.
constexpr MountingStyleButton kMountingStyles[] = {
    {1001, kMountLine, 1548},   {1002, kMountLine, 1560},   {1041, kMountLine, 1572},   {1027, kMountLine, 1584},
    {1028, kMountLine, 1596},   {1004, kMountText, 1608},   {1005, kMountText, 1660},   {1006, kMountText, 1712},
    {1023, kMountText, 1764},   {1042, kMountText, 1816},   {1043, kMountText, 1868},   {1021, kMountText, 1920},
    {1011, kMountText, 1972},   {1012, kMountText, 2024},   {1013, kMountText, 2076},   {1045, kMountSymbol, 2128},
    {1044, kMountSymbol, 2164}, {1030, kMountSymbol, 2200}, {1029, kMountSymbol, 2236}, {1031, kMountSymbol, 2272},
    {1032, kMountSymbol, 2308}, {1033, kMountSymbol, 2344}, {1024, kMountText, 4012},   {1022, kMountText, 4068},
    {1025, kMountText, 4120},   {1026, kMountText, 4172},   {1034, kMountFill, 4224},   {1014, kMountText, 4316},
    {1035, kMountText, 4372},   {1036, kMountText, 4424},   {1037, kMountText, 4476},   {32105, kMountText, 4597},
    {32101, kMountLine, 4657},  {32102, kMountText, 4669},  {32103, kMountText, 4721},  {32114, kMountText, 9258},
    {32124, kMountText, 15307},
};
// The table holds plain numbers, so these checks tie the starts of its runs to the record's
// fields: a start that moves in the record stops the build instead of sending a style to the wrong
// bytes.
static_assert(offsetof(ProjectSettingsRecord, mounting_line_styles) == 1548);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_styles) == 1608);
static_assert(offsetof(ProjectSettingsRecord, mounting_symbol_styles) == 2128);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_a) == 4012);
static_assert(offsetof(ProjectSettingsRecord, mounting_fill_style) == 4224);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_e) == 4316);
static_assert(offsetof(ProjectSettingsRecord, text_group_1_style) == 4597);
static_assert(offsetof(ProjectSettingsRecord, mounting_extra_line_style) == 4657);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_j) == 4721);
static_assert(offsetof(ProjectSettingsRecord, text_group_2_style) == 9258);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_k) == 15307);

// These two take a plain upright placing after their choice.
constexpr int kUprightTextButtons[] = {1005, 1006};

constexpr int32_t kGroupOnBit = 0x2000;
constexpr double kGroupSizeMin = 5.0, kGroupSizeMax = 100.0;
constexpr char kGroupSizeFormat[] = "%5.1f [mm]";

// A switchable text group: its check box, the controls it enables, the record's flag word, style
// and size; group 2 is allowed only while another bit of its word is set.
struct MountingTextGroup {
  int check, styleButton, label, edit, up, down;
  size_t flagsOffset, styleOffset, sizeOffset;
  int32_t allowBit;
  void (*reset)();
};
// Group 1 keeps its on bit in cable_sign_mode and has no further condition; group 2 keeps it in
// mode_word and also needs bit 0x0001 there. Both style buttons, 32105 and 32114, are listed in
// kMountingStyles too, which is what opens their chooser.
const MountingTextGroup kMountingTextGroups[2] = {
    {32104, 32105, 32106, 32107, 32207, 32307, offsetof(ProjectSettingsRecord, cable_sign_mode),
     offsetof(ProjectSettingsRecord, text_group_1_style), offsetof(ProjectSettingsRecord, text_group_1_size), 0,
     ResetTextStyle17Defaults},
    {32113, 32114, 32115, 32116, 32216, 32316, offsetof(ProjectSettingsRecord, mode_word),
     offsetof(ProjectSettingsRecord, text_group_2_style), offsetof(ProjectSettingsRecord, text_group_2_size), 0x0001,
     ResetTextStyle20Defaults},
};
static_assert(offsetof(ProjectSettingsRecord, cable_sign_mode) == 4529);
static_assert(offsetof(ProjectSettingsRecord, text_group_1_size) == 4649);
static_assert(offsetof(ProjectSettingsRecord, mode_word) == 8988);
static_assert(offsetof(ProjectSettingsRecord, text_group_2_size) == 9310);

// The other switches: a bit of a flag word, or a byte 0/1.
constexpr int kGroup2FlagCheck = 32117, kByte212Check = 32118, kByte213Check = 32119, kSymbolSizeCheck = 32108;
static_assert(offsetof(ProjectSettingsRecord, text_group_2_flags) == 9254);
static_assert(offsetof(ProjectSettingsRecord, reserved_212) == 212);
static_assert(offsetof(ProjectSettingsRecord, reserved_213) == 213);

constexpr int kDefaultsButton = 1120, kSaveDefaultButton = 1121, kLoadDefaultButton = 1122;
constexpr int kDeviceWireButton = 32110, kBusWireButton = 32111, kTerminalWireButton = 32112;
constexpr int kDeviceFunctionButton = 32120;
constexpr int kHelpTopic = 107;

struct TerminalStyleButton {
  int control, caption, widthFactor;
  size_t offset;
};
constexpr TerminalStyleButton kTerminalStyleButtons[] = {
    {32121, 1901, 1, 5728},
    {32122, 1902, 1, 5801},
    {32123, 1903, 2, 5874},
};
static_assert(offsetof(ProjectSettingsRecord, terminal_draw_styles) == 5728);

// The wire dialogs' pictures; the last three stay as drawn, the others take the dialog's colour.
constexpr const char* kMountingBitmapNames[] = {
    "MoutingWireSetS1",  "MoutingWireSetS2",  "MoutingWireSetS3",   "MoutingWireSetS4",
    "MoutingWireSetDlg", "MoutingWireSetBus", "MoutingWireSetTerm", "MoutingTermSetS5",
    "MoutingWireSet",    "MoutingWireBus",    "MoutingWireTerm",
};
// Counted from the front of the names, so indices 0 to 7 are recoloured. kWireButtonPictures
// refers to 8, 9 and 10 by number, so adding or moving a name means checking both.
constexpr int kRecolouredBitmaps = 8;
constexpr int kMountingBitmapCount = sizeof kMountingBitmapNames / sizeof kMountingBitmapNames[0];
// The pictures of the three wire buttons.
constexpr int kWireButtonPictures[3][2] = {{kDeviceWireButton, 8}, {kBusWireButton, 9}, {kTerminalWireButton, 10}};

// What one opening of the dialog needs; RunMountingDrawSettings replaces it with a fresh one at
// each start.
struct MountingDrawRun {
  bool open = false;
  bool restore[4] = {false, false, false, false};  // by HostStyleKind
  LineStyleData hostLine{};
  FillStyleData hostFill{};
  TextStyleData hostText{};
  SymbolStyleData hostSymbol{};
  bool busy = false;
  double sizes[2] = {17.0, 20.0};  // the groups' sizes as the edits hold them
  HBITMAP bitmaps[kMountingBitmapCount] = {};
};
MountingDrawRun& MountingRun() {
  static MountingDrawRun run;
  return run;
}

// Kept apart from the record, so neither the record's copy nor its change marker covers it.
chartsettings::SymbolSizeSwitch& FittingSymbolSize() {
  static chartsettings::SymbolSizeSwitch symbolSize{kFittingSection};
  return symbolSize;
}

// Copies the bytes because offsets such as 4597 are not aligned for a direct int32_t or double
// access. Without a record the result is zero, which reads as a switch that is off.
template <typename T>
T MountingValue(size_t offset) {
  T v{};
  if (uint8_t* r = MountingRecordBytes()) memcpy(&v, r + offset, sizeof v);
  return v;
}
// The type T decides how many bytes are written, so a caller has to name it when the argument's
// type differs from the field's: the byte at 212 must go in as uint8_t, or 213 would be
// overwritten too.
template <typename T>
void PutMountingValue(size_t offset, T v) {
  if (uint8_t* r = MountingRecordBytes()) memcpy(r + offset, &v, sizeof v);
}

bool MountingWritable() {
  const Ond* ond = TheOnd();
  return ond && ond->project_writable;
}

// Example for group 2: mode_word 0x2000 has the on bit but not the allow bit, so the group is off;
// 0x2001 turns it on. Group 1 has allowBit 0 and looks at 0x2000 alone.
bool TextGroupOn(const MountingTextGroup& g) {
  const int32_t word = MountingValue<int32_t>(g.flagsOffset);
  return (word & kGroupOnBit) && (!g.allowBit || (word & g.allowBit));
}

void ShowGroupSize(HWND dialog, const MountingTextGroup& g, double value) {
  char text[32];
  snprintf(text, sizeof text, kGroupSizeFormat, value);
  SetDlgItemTextA(dialog, g.edit, text);
}

// The bounds are compared with the size held for the edit, not with the stored one: at 100.0 only
// the down arrow stays usable, at 5.0 only the up arrow.
void EnableGroupSteps(HWND dialog, int group) {
  const MountingTextGroup& g = kMountingTextGroups[group];
  const bool on = MountingWritable() && TextGroupOn(g);
  const double v = MountingRun().sizes[group];
  EnableWindow(GetDlgItem(dialog, g.up), on && v < kGroupSizeMax ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, g.down), on && v > kGroupSizeMin ? TRUE : FALSE);
}

void ShowTextGroup(HWND dialog, int group) {
  const MountingTextGroup& g = kMountingTextGroups[group];
  const bool writable = MountingWritable();
  const int32_t word = MountingValue<int32_t>(g.flagsOffset);
  const bool allowed = !g.allowBit || (word & g.allowBit);
  EnableWindow(GetDlgItem(dialog, g.check), writable && allowed ? TRUE : FALSE);
  // The mark follows the on bit even while the group is not allowed, so group 2 can be shown
  // checked and disabled.
  CheckDlgButton(dialog, g.check, (word & kGroupOnBit) ? BST_CHECKED : BST_UNCHECKED);
  const BOOL on = writable && TextGroupOn(g) ? TRUE : FALSE;
  for (int id : {g.styleButton, g.label, g.edit}) EnableWindow(GetDlgItem(dialog, id), on);
  EnableGroupSteps(dialog, group);
}

// A group whose style has no size or whose size lies outside the range gets its defaults.
void MendTextGroup(const MountingTextGroup& g) {
  const TextStyleData style = MountingValue<TextStyleData>(g.styleOffset);
  const double size = MountingValue<double>(g.sizeOffset);
  if (style.TextWidht >= 0.01 && style.TextHeigth >= 0.01 && size >= kGroupSizeMin && size <= kGroupSizeMax) return;
  g.reset();
  MarkMountingRecordChanged();
}

void ShowMountingControls(HWND dialog) {
  MountingDrawRun& run = MountingRun();
  const BOOL writable = MountingWritable() ? TRUE : FALSE;
  // Saving the user's default and Cancel are not switched here, so a project that cannot be
  // written does not disable them.
  for (int id : {IDOK, kLoadDefaultButton, kDefaultsButton}) EnableWindow(GetDlgItem(dialog, id), writable);
  for (int group = 0; group < 2; ++group) {
    const MountingTextGroup& g = kMountingTextGroups[group];
    MendTextGroup(g);
    SendDlgItemMessageA(dialog, g.edit, EM_LIMITTEXT, 12, 0);
    run.sizes[group] = MountingValue<double>(g.sizeOffset);
    ShowGroupSize(dialog, g, run.sizes[group]);
    ShowTextGroup(dialog, group);
  }
  const ProjectSettingsRecord* r = Settings();
  CheckDlgButton(dialog, kGroup2FlagCheck, r && (r->text_group_2_flags & kGroupOnBit) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kSymbolSizeCheck, FittingSymbolSizeFlag() ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kByte212Check, r && r->reserved_212 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kByte213Check, r && r->reserved_213 ? BST_CHECKED : BST_UNCHECKED);
  for (int id : {kGroup2FlagCheck, kSymbolSizeCheck, kByte212Check, kByte213Check})
    EnableWindow(GetDlgItem(dialog, id), writable);
}

void ToggleFlag(size_t offset, int32_t bit) {
  PutMountingValue<int32_t>(offset, MountingValue<int32_t>(offset) ^ bit);
  MarkMountingRecordChanged();
}

void ToggleByte(size_t offset) {
  PutMountingValue<uint8_t>(offset, MountingValue<uint8_t>(offset) ? 0 : 1);
  MarkMountingRecordChanged();
}

// One step of a group's size: nothing while the group is off; a result past a bound becomes the
// bound, with a beep when the step went past it.
void StepGroupSize(HWND dialog, int group, double delta) {
  const MountingTextGroup& g = kMountingTextGroups[group];
  if (!TextGroupOn(g)) return;
  double v = MountingRun().sizes[group] + delta;
  if (v > kGroupSizeMax) {
    if (delta > 0) MessageBeep(0);
    v = kGroupSizeMax;
  } else if (v < kGroupSizeMin) {
    if (delta < 0) MessageBeep(0);
    v = kGroupSizeMin;
  }
  MountingRun().sizes[group] = v;
  ShowGroupSize(dialog, g, v);
  EnableGroupSteps(dialog, group);
}

// The chooser gets the address of the style inside the record, so an accepted choice is already in
// place when it returns and the marks are left to set.
void ChooseMountingStyle(HWND dialog, const MountingStyleButton& b) {
  uint8_t* record = MountingRecordBytes();
  if (!record) return;
  if (ChooseStyleKeepingHostSlot(dialog, b.kind, record + b.offset)) {
    MarkMountingRecordChanged();
    // Has RunMountingDrawSettings put the host's own current style of this kind back once the
    // dialog is closed.
    MarkMountingHostSlotUsed(b.kind);
    for (int upright : kUprightTextButtons)
      if (b.control == upright) {
        TextStyleData style = MountingValue<TextStyleData>(b.offset);
        style.TextDirection = 0;
        style.TextPosition = 3;
        PutMountingValue(b.offset, style);
      }
  }
}

// The style edited is the record's own, at byte 5801 for button 32122; the zero-filled start is
// dropped afterwards. Without a record nothing opens.
void RunTerminalStyle(HWND dialog, const TerminalStyleButton& b) {
  TerminalDrawStyle start{};
  if (ProjectSettingsRecord* r = Settings())
    EditTerminalDrawStyle(dialog, b.control, b.caption, &start,
                          reinterpret_cast<TerminalDrawStyle*>(reinterpret_cast<uint8_t*>(r) + b.offset), b.widthFactor);
}

void LoadMountingUserDefault(HWND dialog) {
  ProjectSettingsRecord* r = Settings();
  if (!r) return;
  // The load may replace the record's contents, so the project's current field is kept aside and
  // put back.
  const uint8_t field = r->current_field;
  LoadUserProjectSettingsCopy();  // missing or refused: the record as it was
  r->current_field = field;
  MarkMountingRecordChanged();
  ShowMountingControls(dialog);
  // The flag is read from the user's side here, not from the project, and only after the controls
  // were refreshed, so its check box has to be set once more.
  ReadFittingSymbolSizeFlag(0);
  CheckDlgButton(dialog, kSymbolSizeCheck, FittingSymbolSizeFlag() ? BST_CHECKED : BST_UNCHECKED);
}

// Reads the edits themselves with a step of 0, so it has to run while the dialog still exists.
// Equal sizes are not written and leave the change marker alone.
void TakeGroupSizes(HWND dialog) {
  for (int group = 0; group < 2; ++group) {
    const MountingTextGroup& g = kMountingTextGroups[group];
    double v = 0;
    SpinDlgItemDoubleFormat(dialog, g.edit, 0, 1.0, kGroupSizeMin, kGroupSizeMax, &v, kGroupSizeFormat);
    if (v != MountingValue<double>(g.sizeOffset)) {
      PutMountingValue(g.sizeOffset, v);
      MarkMountingRecordChanged();
    }
  }
}

// The buttons that run something; a click while one runs is left alone.
bool RunMountingButton(HWND dialog, int id) {
  void (*action)(HWND) = nullptr;
  const MountingStyleButton* style = nullptr;
  const TerminalStyleButton* terminal = nullptr;
  for (const MountingStyleButton& b : kMountingStyles)
    if (b.control == id) style = &b;
  for (const TerminalStyleButton& b : kTerminalStyleButtons)
    if (b.control == id) terminal = &b;
  // The lambdas without capture turn into plain function pointers and drop results such as the 0
  // or 1 of OpenDeviceFunctionFittingSettings, so that all four share one type.
  switch (id) {
    case kDeviceWireButton: action = [](HWND d) { EditDeviceWireSettings(d); }; break;
    case kBusWireButton: action = [](HWND d) { EditBusWireSettings(d); }; break;
    case kTerminalWireButton: action = [](HWND d) { EditTerminalWireSettings(d); }; break;
    case kDeviceFunctionButton: action = [](HWND d) { OpenDeviceFunctionFittingSettings(d, kDeviceFunctionButton); }; break;
    default: break;
  }
  if (!style && !terminal && !action) return false;
  MountingDrawRun& run = MountingRun();
  SendDlgItemMessageA(dialog, id, BM_SETSTATE, TRUE, 0);
  if (run.busy) return true;
  // Set before and cleared after the action, because messages can still arrive while a dialog
  // opened from here is running.
  run.busy = true;
  if (style) ChooseMountingStyle(dialog, *style);
  else if (terminal) RunTerminalStyle(dialog, *terminal);
  else action(dialog);
  SendDlgItemMessageA(dialog, id, BM_SETSTATE, FALSE, 0);
  run.busy = false;
  return true;
}

bool OnMountingCommand(HWND dialog, int id, int code, WPARAM wParam) {
  for (int group = 0; group < 2; ++group) {
    const MountingTextGroup& g = kMountingTextGroups[group];
    if (id == g.edit) {
      if (code == EN_CHANGE || code == EN_KILLFOCUS) {
        GetDlgItemDoubleClampedFormat(dialog, wParam, kGroupSizeMin, kGroupSizeMax, &MountingRun().sizes[group],
                                      kGroupSizeFormat, 1);
        EnableGroupSteps(dialog, group);
      }
      return true;
    }
    // Not a return: on the first pass the message may still belong to the second group's edit.
    if (code != BN_CLICKED) continue;
    if (id == g.up || id == g.down) {
      StepGroupSize(dialog, group, id == g.up ? 1.0 : -1.0);
      return true;
    }
    if (id == g.check) {
      // The on bit flips only while the group is allowed; otherwise the refresh below sets the
      // check box back to the stored bit. Example for group 2: 0x0001 becomes 0x2001, and the next
      // click gives 0x0001 again.
      if (!g.allowBit || (MountingValue<int32_t>(g.flagsOffset) & g.allowBit)) ToggleFlag(g.flagsOffset, kGroupOnBit);
      ShowTextGroup(dialog, group);
      return true;
    }
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case kGroup2FlagCheck:
      ToggleFlag(offsetof(ProjectSettingsRecord, text_group_2_flags), kGroupOnBit);
      CheckDlgButton(dialog, id, MountingValue<int32_t>(offsetof(ProjectSettingsRecord, text_group_2_flags)) & kGroupOnBit
                                     ? BST_CHECKED : BST_UNCHECKED);
      return true;
    case kByte212Check:
    case kByte213Check: {
      const size_t offset = id == kByte212Check ? offsetof(ProjectSettingsRecord, reserved_212)
                                                : offsetof(ProjectSettingsRecord, reserved_213);
      ToggleByte(offset);
      CheckDlgButton(dialog, id, MountingValue<uint8_t>(offset) ? BST_CHECKED : BST_UNCHECKED);
      return true;
    }
    case kSymbolSizeCheck:
      // No change marker here, as the flag is not in the record. It is written to the project
      // after OK, and Cancel gets it back from flagBefore.
      FittingSymbolSizeFlag() = FittingSymbolSizeFlag() ? 0 : 1;
      CheckDlgButton(dialog, id, FittingSymbolSizeFlag() ? BST_CHECKED : BST_UNCHECKED);
      return true;
    case IDOK:
      if (!MountingWritable()) return true;
      TakeGroupSizes(dialog);
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    case kDefaultsButton:
      if (!MountingWritable()) return true;
      SetLineTextStyleDefaults();
      MarkMountingRecordChanged();
      ShowMountingControls(dialog);
      // The defaults cover the flag as well; it is set after the controls were refreshed, so the
      // check box needs its own update.
      FittingSymbolSize().value = FittingSymbolSize().stored = 1;
      CheckDlgButton(dialog, kSymbolSizeCheck, BST_CHECKED);
      return true;
    case kSaveDefaultButton:
      if (!SaveUserProjectSettingsCopy()) MessageBeep(0);
      WriteFittingSymbolSizeFlag(0);
      return true;
    case kLoadDefaultButton:
      if (MountingWritable()) LoadMountingUserDefault(dialog);
      return true;
    default:
      return RunMountingButton(dialog, id);
  }
}

bool IsMountingStepButton(int id) {
  for (const MountingTextGroup& g : kMountingTextGroups)
    if (id == g.up || id == g.down) return true;
  return false;
}

}  // namespace

uint8_t* MountingRecordBytes() { return reinterpret_cast<uint8_t*>(Settings()); }

// The marker decides on Cancel whether the old record comes back, so code that writes to the
// record calls this afterwards.
void MarkMountingRecordChanged() {
  if (ProjectSettingsRecord* r = Settings()) r->change_marker = 1;
}

// The enum's value is the index, so the values of HostStyleKind have to stay within 0 to 3 to fit
// restore.
void MarkMountingHostSlotUsed(HostStyleKind kind) { MountingRun().restore[static_cast<int>(kind)] = true; }

// Gives a picture only while the dialog runs. The handle stays owned by the run, which deletes it
// on closing, so a caller must neither delete nor keep it.
HBITMAP MountingBitmap(const char* name) {
  MountingDrawRun& run = MountingRun();
  if (!run.open || !name) return nullptr;
  for (int i = 0; i < kMountingBitmapCount; ++i)
    if (strcmp(kMountingBitmapNames[i], name) == 0) return run.bitmaps[i];
  return nullptr;
}

uint8_t& FittingSymbolSizeFlag() { return FittingSymbolSize().value; }

void ReadFittingSymbolSizeFlag(int fromProject) { chartsettings::LoadSymbolSizeSwitch(FittingSymbolSize(), fromProject); }

void WriteFittingSymbolSizeFlag(int toProject) { chartsettings::SaveSymbolSizeSwitch(FittingSymbolSize(), toProject); }

int OpenMountingDrawSettings(HWND hub) { return RunProjectSettingsDialog(hub, RunMountingDrawSettings); }

// Returns 1 only after OK. Any other end, including a dialog that could not be created (-1), takes
// the path that undoes the changes.
int RunMountingDrawSettings(HWND owner) {
  ProjectSettingsRecord* r = Settings();
  DrawingSettingsBlock* host = HostDrawing();
  if (!r || !host) return 0;
  // A copy of the whole record, taken before the dialog can mend or change anything.
  const ProjectSettingsRecord before = *r;
  MountingDrawRun& run = MountingRun();
  run = MountingDrawRun();
  run.hostLine = host->currentLineStyle;
  run.hostText = host->currentTextStyle;
  run.hostSymbol = host->currentSymbolStyle;
  run.hostFill = host->currentFillStyle;
  for (int i = 0; i < kMountingBitmapCount; ++i) {
    run.bitmaps[i] = LoadBitmapA(Resources(), kMountingBitmapNames[i]);
    if (i < kRecolouredBitmaps && run.bitmaps[i]) SetBmpBackColor(owner, run.bitmaps[i]);
  }
  ReadFittingSymbolSizeFlag(1);
  const uint8_t flagBefore = FittingSymbolSizeFlag();
  run.open = true;
  const INT_PTR result = DialogBoxParamA(Resources(), "SetSzerGrafBox", owner, MountingDrawSettingsDlgProc, 0);
  run.open = false;
  // Deleted only now that the dialog is gone: its buttons show some of these bitmaps without
  // owning them.
  for (HBITMAP& b : run.bitmaps) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
  // Done after OK too, since the choices belong in the record; a kind that was not chosen is left
  // alone.
  if (run.restore[static_cast<int>(HostStyleKind::kLine)]) host->currentLineStyle = run.hostLine;
  if (run.restore[static_cast<int>(HostStyleKind::kText)]) host->currentTextStyle = run.hostText;
  if (run.restore[static_cast<int>(HostStyleKind::kSymbol)]) host->currentSymbolStyle = run.hostSymbol;
  if (run.restore[static_cast<int>(HostStyleKind::kFill)]) host->currentFillStyle = run.hostFill;
  if (result == 1) {
    WriteFittingSymbolSizeFlag(1);
    return 1;
  }
  // The copy carries the earlier marker as well, so this run leaves no mark of its own on the
  // record.
  if (r->change_marker == 1) *r = before;
  FittingSymbolSizeFlag() = flagBefore;
  return 0;
}

INT_PTR CALLBACK MountingDrawSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR answer = 0;
  if (SpinDialogMessage(dialog, message, wParam, kHelpTopic, &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG:
      for (const auto& picture : kWireButtonPictures)
        SendDlgItemMessageA(dialog, picture[0], BM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(MountingRun().bitmaps[picture[1]]));
      ShowMountingControls(dialog);
      return TRUE;
    case WM_COMMAND:
      return OnMountingCommand(dialog, LOWORD(wParam), HIWORD(wParam), wParam) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Owner drawing here covers the four size arrows; for other controls the answer is FALSE.
      if (!item || !IsMountingStepButton(static_cast<int>(item->CtlID))) return FALSE;
      bool up = false;
      for (const MountingTextGroup& g : kMountingTextGroups) up = up || static_cast<int>(item->CtlID) == g.up;
      CheckIncrementButton(item, up ? 1 : 2, dialog);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace setvane
