// The circuit plan settings: the dialog works on the live records; the opening keeps a copy of the
// project settings record that AramTervCancel puts back, and the User.ini values, the block switches and
// the tooltip switch are put back by AramTervCancel themselves.
#include "libs/circuitsettings/circuit_plan_settings.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_placement.h"
#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_settings.h"
#include "libs/circuitsettings/circuit_settings_carrier.h"
#include "libs/circuitsettings/settings_controls.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace circuitsettings {

namespace {

// 513 is 0x201: bit 0, shown as the level mark, is set, and the 0xE0 state bits are zero, so
// ConnectSlotStateText picks state 0.
constexpr int kAramTervDefaultOptions = 513;
// Mode 0 is an empty slot. From 3 on, a mode names a strip-list entry: mode 5 is entry 2. The
// chooser counts one lower, so its kind is mode - 1.
constexpr int kSlotModeJumper = 1, kSlotModeScrew = 2, kSlotModeFirstTerminal = 3;
// Message numbers returned by ConnectSlotRefusal and passed straight to the message box; 0 means
// the choice is allowed.
constexpr int kRefusedJumper = 890, kRefusedScrew = 891;
constexpr int kAramTervNoneText = 20, kAramTervJumperText = 178, kAramTervScrewText = 179;
constexpr int kAramTervHelpTopic = 105;
constexpr int32_t kAramTervGostFlag = 0x10000;
// Bits of cable_sign_mode. The dialog toggles the first one; the others merely influence how its
// check box is shown and enabled.
constexpr int32_t kCoreDisplay = 0x1000, kCoreDisplayOthers = 0x0004 | 0x2000;
// Bits of mode_word, toggled one at a time by the three potential boxes.
constexpr int32_t kPotentialOn = 0x1, kPotentialA = 0x200, kPotentialB = 0x400;
// 1537 is 0x601, that is kPotentialOn, kPotentialA and kPotentialB together.
constexpr int kGostModeWord = 1537;

// The controls of the four slots are missing here because their ids are computed as base + slot,
// see AramTervSlotControl.
enum AramTervControl {
  kCableMode = 1107,
  kCableSignWithinPlace = 32105,
  kAnimateCursor = 1824,
  kBoxConnect = 1663,
  kBlockSwitchA = 1513,
  kBlockSwitchB = 1704,
  kToolTips = 1516,
  kToolTipTiming = kToolTipLook,
  kCoreDisplayBox = 32101,
  kPotentialBox = 32102,
  kPotentialABox = 32103,
  kPotentialBBox = 32104,
  kSymbolOrBoxButton = kSymbolOrBox,
  kTypeChangeButton = kTypeChangeMode,
  kPotentialSignButton = kPotentialSigns,
  kAramTervDefaults = 1120,
  kAramTervSaveDefaults = 1121,
  kAramTervLoadDefaults = 1122,
};

// The User.ini switches of the dialog, each on the module's own copy of its value.
struct AramTervUserSwitchKey {
  int control;
  const char* section;
  const char* key;
};
// The row number is cast to CircuitUserSwitch and also indexes userBefore, so the row order has to
// follow that enum.
constexpr AramTervUserSwitchKey kAramTervUserSwitches[] = {
    {kCableMode, "LogicalWireCable", "CableMode"},
    {kCableSignWithinPlace, "LogicalWireCable", "CableSignWithinPlace"},
    {kAnimateCursor, "AnimateCursor", "IsAnimate"},
    {kBoxConnect, "BoxConnectMod", "IsBoxConnect"},
};
// Must equal the number of rows above: it sizes userBefore and bounds the loops over the table.
constexpr int kAramTervUserSwitchCount = 4;

// Returns a reference, so callers both read and assign through it. Without a userSwitch function
// they get a scratch value that is zeroed on each call: reads give 0 and writes are lost.
int& AramTervUserSwitch(int index) {
  static int unkept = 0;
  const CircuitSettingsCarrier& carrier = CurrentCircuitSettingsCarrier();
  if (!carrier.userSwitch) return unkept = 0;
  return carrier.userSwitch(static_cast<CircuitUserSwitch>(index));
}

// One static instance serves all openings of the dialog, so whatever must not carry over is set
// again by InitAramTervDialog or ShowAramTervSettings.
struct AramTervRunState {
  // The record as it was before the field's slot modes were taken in; ShowAramTervSettings
  // restores it from here.
  ProjectSettingsRecord copy{};
  int userBefore[kAramTervUserSwitchCount] = {};
  int32_t blockBefore[2] = {};
  // Working values of the two block switches. Clicks change these, and the system block sees them
  // only on OK.
  int32_t block[2] = {};
  int toolTipsBefore = 1;
  int toolTipsNow = 1;
  bool choosing = false;
  ToolTipSet tips{};
  // The array sizes limit the loaded texts: here 12 characters plus the terminator.
  char noneText[13] = "Nincs..    ";
  char jumperText[16] = "\xc1tk\xf6t\xe9spont...";
  char screwText[20] = "Csavaros k\xf6t\xe9spont";
};
AramTervRunState& AramTerv() {
  static AramTervRunState run;
  return run;
}

ProjectSettingsRecord* AramTervRecord() { return common::Settings(); }

// The marker also decides what a cancelled dialog does: ShowAramTervSettings restores the copy
// only when it is at least 1, so each edit of the record has to call this.
void MarkAramTervChanged() {
  if (ProjectSettingsRecord* s = AramTervRecord()) s->change_marker = 1;
}

using common::Resources;

// Goes through the record index, not the slot number: slot 1 has index 2 and so gets the bus wire
// word, slot 4 the place word. Null without a record.
int32_t* AramTervOptionWord(int slot) {
  ProjectSettingsRecord* s = AramTervRecord();
  if (!s) return nullptr;
  switch (ConnectSlotRecordIndex(slot)) {
    case 0: return &s->place_terminal_options;
    case 1: return &s->wire_end_terminal_options;
    case 2: return &s->bus_wire_end_terminal_options;
    default: return &s->fourth_slot_terminal_options;
  }
}

// Fields count from 1, so 0 can stand for "no record or no field".
int AramTervCurrentField() {
  const ProjectSettingsRecord* s = AramTervRecord();
  return s && s->current_field >= 1 ? s->current_field : 0;
}

// The slot mode bytes of the current field into the slots (before) or back (after).
void TakeFieldSlotModes() {
  ProjectSettingsRecord* s = AramTervRecord();
  const int field = AramTervCurrentField();
  if (!s || !field) return;
  // Column field - 1: field 4 is column 3. Only the mode bytes exist per field; levels and options
  // are common to all fields.
  for (int j = 0; j < 4; ++j) s->terminal_slot_kind[j] = s->per_field_slot_kind[j][field - 1];
}
// The counterpart of TakeFieldSlotModes. The dialog edits terminal_slot_kind, so edits reach the
// current field only through this call.
void PutFieldSlotModes() {
  ProjectSettingsRecord* s = AramTervRecord();
  const int field = AramTervCurrentField();
  if (!s || !field) return;
  for (int j = 0; j < 4; ++j) s->per_field_slot_kind[j][field - 1] = s->terminal_slot_kind[j];
}

const TerminalStripList& AramTervStrips() { return common::PlanData().strips; }

// The strip-list entry of a terminal mode, or -1 when there is none.
int AramTervStripEntry(int mode) {
  const int entry = mode - kSlotModeFirstTerminal;
  // The mode is a byte from the project and can exceed the list, so the range is tested before
  // order is read. An order of 0 or less marks an entry not in use.
  if (entry < 0 || entry >= kTerminalStrips || AramTervStrips().order[entry] <= 0) return -1;
  return entry;
}

// Step 1 of the refresh: the slot brought into a state its page can show.
void NormaliseAramTervSlot(int slot) {
  // A reference into the record, so the assignment below changes the project settings, not a local
  // copy.
  uint8_t& mode = ConnectSlotMode(slot);
  const bool goneTerminal = mode >= kSlotModeFirstTerminal && AramTervStripEntry(mode) < 0;
  // Empties a slot whose terminal has left the strip list, and slots 2 and 3 holding the screw
  // mode, which ConnectSlotRefusal does not let them choose.
  if (goneTerminal || ((slot == 2 || slot == 3) && mode == kSlotModeScrew)) {
    mode = 0;
    MarkAramTervChanged();  // the emptied slot reaches the project with OK
  }
  // Without a strip terminal, leftover options and level mean nothing, so they return to the
  // defaults. An options word of 0 is accepted as it stands.
  if (mode < kSlotModeFirstTerminal && ConnectSlotOptions(slot) != 0 && ConnectSlotOptions(slot) != kAramTervDefaultOptions) {
    SetConnectSlotOptions(slot, kAramTervDefaultOptions);
    ConnectSlotLevel(slot) = 0;
  }
}

// The slot bases lie four apart, so slots 1 to 4 fill the gap exactly: base 6000 gives 6001 to
// 6004, and base 6004 goes on with 6005.
int AramTervSlotControl(int base, int slot) { return base + slot; }

// Repaints all six boxes from the held values, so a handler just flips its value and calls this.
void ShowAramTervUserSwitches(HWND dialog) {
  for (int i = 0; i < kAramTervUserSwitchCount; ++i)
    CheckDlgButton(dialog, kAramTervUserSwitches[i].control, AramTervUserSwitch(i) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kBlockSwitchA, AramTerv().block[0] ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kBlockSwitchB, AramTerv().block[1] ? BST_CHECKED : BST_UNCHECKED);
}

// Without a record the word counts as 0, which leaves the box unchecked but enabled.
void ShowAramTervCoreDisplay(HWND dialog) {
  const ProjectSettingsRecord* s = AramTervRecord();
  const int32_t word = s ? s->cable_sign_mode : 0;
  CheckDlgButton(dialog, kCoreDisplayBox, CoreDisplayShown(word) ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kCoreDisplayBox), CoreDisplayEnabled(word) ? TRUE : FALSE);
}

void ShowAramTervPotentialSwitches(HWND dialog) {
  const ProjectSettingsRecord* s = AramTervRecord();
  const int32_t word = s ? s->mode_word : 0;
  // The main switch comes from TestProjectModeFlags, the two dependent ones from the word itself.
  // With the main switch off they are disabled but still show their bits.
  const BOOL on = TestProjectModeFlags(0) == 1 ? TRUE : FALSE;
  CheckDlgButton(dialog, kPotentialBox, on ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kPotentialABox, (word & kPotentialA) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kPotentialBBox, (word & kPotentialB) ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kPotentialABox), on);
  EnableWindow(GetDlgItem(dialog, kPotentialBBox), on);
  EnableWindow(GetDlgItem(dialog, kPotentialSignButton), on);
}

// Each refresh also normalises its slot, so this can change the record and mark it changed.
void ShowAllAramTervSlots(HWND dialog) {
  for (int slot = 1; slot <= 4; ++slot) RefreshConnectSlotPage(dialog, slot);
}

// A text that cannot be loaded leaves the buffer alone, so the built-in wording, or the one from
// an earlier opening, stays.
void LoadAramTervTexts() {
  AramTervRunState& r = AramTerv();
  char text[64] = {};
  if (Resources() && LoadStringA(Resources(), kAramTervNoneText, text, sizeof text) > 0) snprintf(r.noneText, sizeof r.noneText, "%s", text);
  if (VrSysString(kAramTervJumperText, text, sizeof r.jumperText) > 0) snprintf(r.jumperText, sizeof r.jumperText, "%s", text);
  if (VrSysString(kAramTervScrewText, text, sizeof r.screwText) > 0) snprintf(r.screwText, sizeof r.screwText, "%s", text);
}

// A missing Ond counts as not writable. The answer is taken once, when the dialog opens, to enable
// OK and the two buttons that replace the settings.
bool AramTervProjectWorkAllowed() {
  const Ond* ond = common::Module().ond;
  return ond && ond->project_writable;
}

void ChooseAramTervSlotTerminal(HWND dialog, int slot) {
  AramTervRunState& r = AramTerv();
  ProjectSettingsRecord* s = AramTervRecord();
  if (!s || r.choosing) return;  // a press while the box of another one is open
  r.choosing = true;
  TerminalSlotChoice choice;
  const int mode = ConnectSlotMode(slot);
  // A filled slot opens the chooser on its own terminal, with kind one below mode: mode 4 is
  // passed as kind 3 and stored as 4 again if accepted.
  if (mode > 0) {
    choice.kind = mode - 1;
    choice.stripNumber = ConnectSlotLevel(slot);
    choice.options = ConnectSlotOptions(slot);
  } else if (s->strip_choice_kind > 0) {
    // An empty slot starts from the project's strip choice instead, whose kind is stored one
    // higher in the same way.
    choice.kind = s->strip_choice_kind - 1;
    choice.stripNumber = s->strip_choice_strip;
    memcpy(&choice.options, &s->strip_choice_options, sizeof choice.options);
  }
  const CircuitSettingsCarrier& carrier = CurrentCircuitSettingsCarrier();
  // Just the result 1 counts as a choice. Any other result, or a carrier without a chooser, leaves
  // the slot as it was.
  if (carrier.chooseTerminal && carrier.chooseTerminal(dialog, &choice) == 1) {
    const TerminalSlotChoice chosen = choice;
    // Tested after the chooser closes, because it offers kinds without knowing the slot. A refused
    // kind shows its message and changes nothing.
    const int refusal = ConnectSlotRefusal(slot, chosen.kind);
    if (refusal) {
      StrovanBoxQuestion(dialog, Resources(), refusal, "", 16, 0);
    } else if (chosen.kind + 1 != mode || chosen.stripNumber != ConnectSlotLevel(slot) ||
               chosen.options != ConnectSlotOptions(slot)) {
      // Reached only when kind, strip or options really differ, so confirming the same terminal
      // does not mark the project changed.
      ConnectSlotMode(slot) = static_cast<uint8_t>(chosen.kind + 1);
      ConnectSlotLevel(slot) = static_cast<uint8_t>(chosen.stripNumber);
      SetConnectSlotOptions(slot, chosen.options);
      MarkAramTervChanged();
    }
  }
  // Runs after a cancelled or refused choice too, so that the slot's check box again shows what
  // the record holds.
  RefreshConnectSlotPage(dialog, slot);
  r.choosing = false;
}

void EndAramTervDialog(HWND dialog, int result) {
  EndDialog(dialog, result);
}

// The project record was edited in place and needs no copying here. What is left are the block
// switches and the User.ini values, then result 1 tells ShowAramTervSettings to keep the record.
void AramTervOk(HWND dialog) {
  AramTervRunState& r = AramTerv();
  const Ond* ond = common::Module().ond;
  SystemStateBlock* system = ond ? ond->system_state : nullptr;
  // Untouched switches leave the system block and its change marker alone.
  if (system && (r.block[0] != r.blockBefore[0] || r.block[1] != r.blockBefore[1])) {
    system->confirm_questions = r.block[0];
    system->system_messages = r.block[1];
    system->change_marker = 1;
  }
  for (int i = 0; i < kAramTervUserSwitchCount; ++i)
    WriteUserIniInt(kAramTervUserSwitches[i].section, kAramTervUserSwitches[i].key, r.userBefore[i], AramTervUserSwitch(i));
  EndAramTervDialog(dialog, 1);
}

// Undoes what took effect at once outside the project record: tooltips and user switches. The
// block switches were changed only in the run state, and the record is restored by the caller on
// result 0.
void AramTervCancel(HWND dialog) {
  AramTervRunState& r = AramTerv();
  if (r.toolTipsNow != r.toolTipsBefore) SetToolTipState(r.toolTipsBefore);
  for (int i = 0; i < kAramTervUserSwitchCount; ++i) AramTervUserSwitch(i) = r.userBefore[i];
  EndAramTervDialog(dialog, 0);
}

void InitAramTervDialog(HWND dialog) {
  AramTervRunState& r = AramTerv();
  CentreOverHostWhereTheCarrierDoes(dialog);
  LoadAramTervTexts();
  const Ond* ond = common::Module().ond;
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  // Both the opening and the working value come from the system block, so OK can tell whether
  // anything changed. Without a block they are 0.
  r.blockBefore[0] = r.block[0] = system ? system->confirm_questions : 0;
  r.blockBefore[1] = r.block[1] = system ? system->system_messages : 0;
  ShowAllAramTervSlots(dialog);
  const BOOL allowed = AramTervProjectWorkAllowed() ? TRUE : FALSE;
  EnableWindow(GetDlgItem(dialog, IDOK), allowed);
  EnableWindow(GetDlgItem(dialog, kAramTervLoadDefaults), allowed);
  EnableWindow(GetDlgItem(dialog, kAramTervDefaults), allowed);
  // Has to be taken before the first click, because a click changes the module's own value
  // directly and Cancel relies on this snapshot.
  for (int i = 0; i < kAramTervUserSwitchCount; ++i) r.userBefore[i] = AramTervUserSwitch(i);
  ShowAramTervUserSwitches(dialog);
  // Reduced to 0 or 1 so that the comparison in AramTervCancel is exact.
  r.toolTipsBefore = r.toolTipsNow = GetToolTipState() ? 1 : 0;
  CheckDlgButton(dialog, kToolTips, r.toolTipsBefore ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kToolTipTiming), r.toolTipsBefore ? TRUE : FALSE);
  ShowAramTervCoreDisplay(dialog);
  ShowAramTervPotentialSwitches(dialog);
  // The tips are registered with the tooltips on, then the user's switch is put back.
  memset(&r.tips, 0, sizeof r.tips);
  SetModulRc(Resources());
  // Returns the state that was in force, which is set again once the tips are registered.
  const int before = SetToolTipState(1);
  // The strip button of each slot has a text of its own, 6051 to 6054, while the level buttons
  // share 6055 and the maker buttons 1673.
  for (int slot = 1; slot <= 4; ++slot) {
    SetToolTipWindow(&r.tips, dialog, 6020 + slot, 6050 + slot, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&r.tips, dialog, 6016 + slot, 6055, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&r.tips, dialog, 32310 + slot, 1673, TOOLTIP_SOURCE_MODULE);
  }
  SetToolTipWindow(&r.tips, dialog, kToolTipTiming, 19002, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&r.tips, dialog, kSymbolOrBoxButton, 4673, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&r.tips, dialog, kTypeChangeButton, 4675, TOOLTIP_SOURCE_MODULE);
  SetToolTipState(before);
  // The run state is static, so a flag left over from an earlier opening would block the chooser.
  r.choosing = false;
}

// Returns whether the id was handled. The table and slot loops come first because their ids are
// data or computed and cannot be case labels as written.
bool OnAramTervCommand(HWND dialog, int id) {
  AramTervRunState& r = AramTerv();
  ProjectSettingsRecord* s = AramTervRecord();
  for (int i = 0; i < kAramTervUserSwitchCount; ++i)
    if (id == kAramTervUserSwitches[i].control) {
      // Takes effect in the module at once; the file is written on OK, and Cancel puts the old
      // value back.
      AramTervUserSwitch(i) = AramTervUserSwitch(i) ? 0 : 1;
      ShowAramTervUserSwitches(dialog);
      return true;
    }
  for (int slot = 1; slot <= 4; ++slot) {
    if (id == AramTervSlotControl(6000, slot)) {
      // The box works both ways: on a filled slot it empties it, on an empty one it opens the
      // chooser.
      if (ConnectSlotMode(slot) != 0) {
        ConnectSlotMode(slot) = 0;
        SetConnectSlotOptions(slot, kAramTervDefaultOptions);
        ConnectSlotLevel(slot) = 0;
        MarkAramTervChanged();
        RefreshConnectSlotPage(dialog, slot);
      } else {
        ChooseAramTervSlotTerminal(dialog, slot);
      }
      return true;
    }
    // The second way to the chooser, which also replaces the terminal of a filled slot without
    // emptying it first.
    if (id == AramTervSlotControl(6020, slot)) {
      ChooseAramTervSlotTerminal(dialog, slot);
      return true;
    }
    if (id == AramTervSlotControl(6016, slot)) {
      // The level mark is bit 0 of the options and applies to strip terminals only: 513 becomes
      // 512 and back. For other modes the refresh just resets the button.
      if (ConnectSlotMode(slot) >= kSlotModeFirstTerminal) {
        SetConnectSlotOptions(slot, ConnectSlotOptions(slot) ^ 1);
        MarkAramTervChanged();
      }
      RefreshConnectSlotPage(dialog, slot);
      return true;
    }
    if (id == AramTervSlotControl(32310, slot)) {
      ShowSlotMakerProperties(dialog, id);
      return true;
    }
  }
  switch (id) {
    case IDOK: AramTervOk(dialog); return true;
    case IDCANCEL: AramTervCancel(dialog); return true;
    case kBlockSwitchA:
    case kBlockSwitchB:
      // Changes the working copy, so Cancel needs no undo for it.
      r.block[id == kBlockSwitchA ? 0 : 1] ^= 1;
      ShowAramTervUserSwitches(dialog);
      return true;
    case kToolTips: {
      const int on = r.toolTipsNow ? 0 : 1;
      // Tooltips switch immediately. toolTipsNow records it, so Cancel knows whether to switch
      // back.
      SetToolTipState(on);
      r.toolTipsNow = on;
      CheckDlgButton(dialog, kToolTips, on ? BST_CHECKED : BST_UNCHECKED);
      EnableWindow(GetDlgItem(dialog, kToolTipTiming), on ? TRUE : FALSE);
      return true;
    }
    case kToolTipTiming:
    case kSymbolOrBoxButton:
    case kTypeChangeButton:
    case kPotentialSignButton:
      // The pressed button is made the anchor before the neighbouring dialog opens.
      SetDialogAnchor(GetDlgItem(dialog, id));
      // The control ids double as CircuitNeighbourDialog values, so an id cannot change without
      // that enum. A carrier without this function leaves the press without effect.
      if (const auto run = CurrentCircuitSettingsCarrier().runNeighbour) run(static_cast<CircuitNeighbourDialog>(id), dialog);
      return true;
    case kCoreDisplayBox:
      if (s) {
        // Flips this one bit and keeps the rest of the word. The redraw may then disable the box,
        // see CoreDisplayEnabled.
        s->cable_sign_mode ^= kCoreDisplay;
        MarkAramTervChanged();
      }
      ShowAramTervCoreDisplay(dialog);
      return true;
    case kPotentialBox:
    case kPotentialABox:
    case kPotentialBBox:
      if (s) {
        s->mode_word ^= id == kPotentialBox ? kPotentialOn : id == kPotentialABox ? kPotentialA : kPotentialB;
        MarkAramTervChanged();
      }
      ShowAramTervPotentialSwitches(dialog);
      return true;
    case kAramTervDefaults:
      ResetCircuitPlanDefaults();
      ShowAllAramTervSlots(dialog);
      ShowAramTervCoreDisplay(dialog);
      ShowAramTervPotentialSwitches(dialog);
      return true;
    case kAramTervSaveDefaults:
      // The edits of this session are still in terminal_slot_kind. Without this step the per-field
      // bytes would be those from before the dialog.
      PutFieldSlotModes();
      if (!SaveUserProjectSettingsCopy()) MessageBeep(0);
      return true;
    case kAramTervLoadDefaults:
      // A negative result is a refused load, reported by a beep. The redraw is harmless then, as
      // the record has not changed.
      if (LoadCircuitPlanUserDefaults() < 0) MessageBeep(0);
      ShowAramTervCoreDisplay(dialog);
      ShowAllAramTervSlots(dialog);
      ShowAramTervPotentialSwitches(dialog);
      return true;
    default:
      return false;
  }
}

}  // namespace

// The slot display's construction-state text: the central text of the state (its built-in text
// while the central library has none), cut to the carrier's buffer.
std::string ConnectSlotStateText(int32_t options) {
  struct StateText {
    int id;
    const char* builtIn;
  };
  static const StateText kStates[5] = {{254, "\xdaj........"},
                                       {140, "Megl\xe9v\xf5......."},
                                       {141, "Felhaszn\xe1lt......."},
                                       {255, "Bontand\xf3........"},
                                       {519, "Cser\xe9lend\xf5........"}};
  // Bits 5 to 7 hold the state: 0x40 gives 2. The three bits can reach 7 but the table ends at 4,
  // so 5 to 7 are shown as state 0.
  int state = (options & 0xE0) >> 5;
  if (state < 0 || state > 4) state = 0;
  char text[128] = {};
  VrSysString(kStates[state].id, text, sizeof text);
  // The buffer starts zeroed, so a text the library does not supply leaves it empty and the
  // built-in one is used.
  std::string out = text[0] ? text : kStates[state].builtIn;
  const CircuitDisplayTextLimits* limits = CurrentCircuitSettingsCarrier().textLimits;
  // A carrier without limits gets the full text.
  if (limits && out.size() > static_cast<size_t>(limits->state[state])) out.resize(static_cast<size_t>(limits->state[state]));
  return out;
}

namespace {

// A central text (its built-in text while the central library has none), cut to the characters
// of its display buffer.
std::string CentralDisplayText(int id, const char* builtIn, size_t characters) {
  // The cut applies to the built-in text as well, so callers can count on the length whatever the
  // source.
  char text[128] = {};
  VrSysString(id, text, sizeof text);
  std::string out = text[0] ? text : builtIn;
  if (out.size() > characters) out.resize(characters);
  return out;
}

}  // namespace

// The slot display's strip text "<level>.léc...": the central strip word 180, cut to the
// carrier's buffer.
std::string ConnectSlotStripText(int level) {
  // Cut twice: to 10 characters here, then to the carrier's limit if that is smaller.
  std::string word = CentralDisplayText(180, "l\xe9" "c.......", 10);
  const CircuitDisplayTextLimits* limits = CurrentCircuitSettingsCarrier().textLimits;
  if (limits && word.size() > static_cast<size_t>(limits->strip)) word.resize(static_cast<size_t>(limits->strip));
  char text[64];
  // The number is left-aligned in two places, so 1 gives "1 ." and 12 gives "12." before the word.
  // The level is expected to count from 1.
  snprintf(text, sizeof text, "%-2i.%s", level, word.c_str());
  return text;
}


// The dialog's slot order differs from the record's: slots 1, 2, 3, 4 are records 2, 3, 1, 0. A
// number outside 1 to 4 falls back to record 0, which is also that of slot 4, so callers must pass
// a valid slot.
int ConnectSlotRecordIndex(int slot) {
  static const int kIndex[5] = {0, 2, 3, 1, 0};
  return slot >= 1 && slot <= 4 ? kIndex[slot] : 0;
}

// A live reference into the record: assigning to it edits the project. Without a record it is a
// scratch byte, zeroed on each call, so the slot reads as empty.
uint8_t& ConnectSlotMode(int slot) {
  static uint8_t none = 0;
  ProjectSettingsRecord* s = AramTervRecord();
  return s ? s->terminal_slot_kind[ConnectSlotRecordIndex(slot)] : (none = 0);
}

// Counts from 0, while the display adds 1. Without a record it behaves like ConnectSlotMode.
uint8_t& ConnectSlotLevel(int slot) {
  static uint8_t none = 0;
  ProjectSettingsRecord* s = AramTervRecord();
  return s ? s->terminal_slot_strip[ConnectSlotRecordIndex(slot)] : (none = 0);
}

// Gives 0 without a record, which NormaliseAramTervSlot accepts as a valid word.
int32_t ConnectSlotOptions(int slot) {
  const int32_t* w = AramTervOptionWord(slot);
  int32_t v = 0;
  if (w) memcpy(&v, w, sizeof v);
  return v;
}

// Does nothing without a record, and does not mark the project changed; that is left to the
// caller.
void SetConnectSlotOptions(int slot, int32_t options) {
  if (int32_t* w = AramTervOptionWord(slot)) memcpy(w, &options, sizeof options);
}

ConnectSlotView DescribeConnectSlot(int slot) {
  // Not a pure read: the slot is normalised first, which may empty it. In return, a mode of 3 or
  // more is sure to have a strip-list entry below.
  NormaliseAramTervSlot(slot);
  const AramTervRunState& r = AramTerv();
  ConnectSlotView v;
  const int mode = ConnectSlotMode(slot);
  if (mode == 0) {
    v.kind = r.noneText;
    return v;
  }
  v.on = true;
  if (mode < kSlotModeFirstTerminal) {
    if (mode == kSlotModeJumper) v.kind = r.jumperText;
    else if (slot == 1 || slot == 4) v.kind = r.screwText;
    else v.kind = "?????";
    // Jumper and screw have no level, state or maker, so these show a dash, and the maker button
    // keeps the view's default.
    v.level = v.state = v.maker = "-";
    return v;
  }
  const TerminalStripList& strips = AramTervStrips();
  // Cannot be -1 here, because the normalising above has emptied slots without an entry; the array
  // accesses that follow depend on it.
  const int entry = AramTervStripEntry(mode);
  v.kind = TerminalFunctionName(strips.function[entry]);
  char text[64];
  // The precision stops the copy after 20 characters.
  snprintf(text, sizeof text, "%.20s", strips.names[entry]);
  // A type number below 1 means that no type is assigned, so the central "none" text replaces the
  // stored name. The part code follows the same rule.
  v.type = strips.type_numbers[entry] < 1 ? CentralDisplayText(109, "Nincs tipusa", 12) : text;
  snprintf(text, sizeof text, "%.20s", strips.part_codes[entry]);
  v.partCode = strips.part_numbers[entry] < 1 ? CentralDisplayText(121, "Nincs...  ", 10) : text;
  char maker[64] = {};
  GetManufacturerNameText(strips.maker_references[entry], maker, sizeof maker);
  v.maker = maker;
  // The properties button needs a maker reference with a name to look up.
  v.makerButton = strips.maker_references[entry].name[0] != 0;
  v.level = ConnectSlotStripText(ConnectSlotLevel(slot) + 1);
  v.levelMark = (ConnectSlotOptions(slot) & 1) != 0;
  v.state = ConnectSlotStateText(ConnectSlotOptions(slot));
  return v;
}

// Takes the chooser's kind, not the slot mode: 0 is the jumper, barred from slot 4, and 1 the
// screw, allowed in slot 1 alone. Strip terminals, from 2 on, fit all slots.
int ConnectSlotRefusal(int slot, int choice) {
  if (choice == 0 && slot == 4) return kRefusedJumper;
  if (choice == 1 && slot != 1) return kRefusedScrew;
  return 0;
}

bool CoreDisplayShown(int32_t word) { return (word & (kCoreDisplay | kCoreDisplayOthers)) != 0; }

// Disabled only when another bit forces the display and its own bit is clear: 0x2000 is checked
// but grey, 0x3000 checked and usable, 0 unchecked and usable.
bool CoreDisplayEnabled(int32_t word) { return (word & kCoreDisplayOthers) == 0 || (word & kCoreDisplay) != 0; }

// Resets the live record without asking; leaving the dialog with Cancel still brings the old
// values back, because the change is marked.
void ResetCircuitPlanDefaults() {
  ProjectSettingsRecord* s = AramTervRecord();
  if (!s) return;
  for (int slot = 1; slot <= 4; ++slot) {
    ConnectSlotMode(slot) = 0;
    ConnectSlotLevel(slot) = 0;
    SetConnectSlotOptions(slot, kAramTervDefaultOptions);
  }
  SetAramTervDefaults();
  MarkAramTervChanged();
  const ApplDllVezMu* host = common::Module().host;
  const bool gost = host && (host->system_flags & kAramTervGostFlag);
  // Comes after SetAramTervDefaults, so this value is the one that stays. It replaces the whole
  // word, including bits this dialog does not show.
  s->mode_word = gost ? kGostModeWord : 0;
  s->gost_mode = gost ? 1 : 0;
}

// Returns a negative number when the load is refused, 0 when nothing was read and a positive one
// when the record was replaced. Without a record it returns 0.
int LoadCircuitPlanUserDefaults() {
  ProjectSettingsRecord* s = AramTervRecord();
  if (!s) return 0;
  // Has to be saved before the load, which overwrites the whole record including this number.
  const uint8_t field = s->current_field;
  const int read = LoadUserProjectSettingsCopy();
  if (read < 0) return read;  // refused: the record as it was
  if (read > 0) {
    s->cable_type_check_state = 0;
    // The copy is the user's default for any project: the field number it holds names a field of
    // this project only by chance, so its slot modes go to the current field.
    s->current_field = field;
    // Needs the restored field number, or the loaded modes would go into another field's column.
    PutFieldSlotModes();
  }
  MarkAramTervChanged();
  return read;
}

void RefreshConnectSlotPage(HWND dialog, int slot) {
  const ConnectSlotView v = DescribeConnectSlot(slot);
  CheckDlgButton(dialog, AramTervSlotControl(6000, slot), v.on ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(dialog, AramTervSlotControl(6004, slot), v.kind.c_str());
  SetDlgItemTextA(dialog, AramTervSlotControl(6008, slot), v.type.c_str());
  SetDlgItemTextA(dialog, AramTervSlotControl(6012, slot), v.partCode.c_str());
  SetDlgItemTextA(dialog, AramTervSlotControl(6016, slot), v.level.c_str());
  // The same button carries the level text and the level mark, so it gets both a text and a check
  // state.
  SendDlgItemMessageA(dialog, AramTervSlotControl(6016, slot), BM_SETCHECK, v.levelMark ? BST_CHECKED : BST_UNCHECKED, 0);
  SetDlgItemTextA(dialog, AramTervSlotControl(6024, slot), v.state.c_str());
  SetDlgItemTextA(dialog, AramTervSlotControl(32210, slot), v.maker.c_str());
  EnableWindow(GetDlgItem(dialog, AramTervSlotControl(32310, slot)), v.makerButton ? TRUE : FALSE);
}

// Turns the button id back into a slot: 32312 is slot 2. An id outside the four, a slot without a
// strip terminal or a terminal without a type ends in a beep.
void ShowSlotMakerProperties(HWND dialog, int button) {
  const int slot = button - 32310;
  const int mode = slot >= 1 && slot <= 4 ? ConnectSlotMode(slot) : 0;
  const int entry = mode >= kSlotModeFirstTerminal ? AramTervStripEntry(mode) : -1;
  if (entry < 0 || AramTervStrips().type_numbers[entry] < 1) {
    MessageBeep(0);
    return;
  }
  GetQualifiedDataBase_Property(dialog, AramTervStrips().maker_references[entry], 7, button);
}

int ShowAramTervSettings(HWND owner) {
  ProjectSettingsRecord* s = AramTervRecord();
  if (!s) return 0;
  AramTervRunState& r = AramTerv();
  // Copied before the field's modes are taken in, so restoring it undoes that step as well.
  r.copy = *s;
  TakeFieldSlotModes();
  const INT_PTR result = DialogBoxParamA(Resources(), "SetAramTervBox", owner, AramTervSettingsDlgProc, 0);
  // Any result but 1 counts as cancelled, including a dialog that could not be opened. The copy
  // brings back the old change marker too. With nothing marked there is nothing to restore, and
  // the field just gets its modes back.
  if (result != 1 && s->change_marker >= 1) {
    *s = r.copy;
    return 0;
  }
  PutFieldSlotModes();
  return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK AramTervSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AramTervRunState& r = AramTerv();
  switch (message) {
    case WM_INITDIALOG:
      InitAramTervDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      // Other notifications are left to the default handling, so the table of ids deals with real
      // clicks alone.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      return OnAramTervCommand(dialog, LOWORD(wParam)) ? TRUE : FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&r.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      // The tooltips watch these messages but do not consume them: FALSE lets the normal cursor
      // and activation handling go on.
      CallToolTipWindow(&r.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_HELP:
      circuitsettings::OpenSettingsHelp(dialog, kAramTervHelpTopic);
      return TRUE;
    case WM_DESTROY:
      // The tips belong to this window and are registered afresh at the next opening, so they go
      // with it.
      DestroyToolTipWindow(&r.tips, dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace circuitsettings
