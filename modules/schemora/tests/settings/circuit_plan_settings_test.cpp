// Command 10122 in the entered module: the User.ini switches written only on OK and only where
// they changed, the default connection-point slots with their refusals and their per-field copies,
// the defaults under the GOST standard, the core-display box, the toolbar after OK, and the user's
// default copy loaded into the current field's slots.
#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/project/plan_data_segments.h"
#include "libs/circuitsettings/circuit_plan_settings.h"
#include "settings_fixture.h"
#include "terminals/strip_lists.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "wires/wire_connection.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace circuitsettings;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::RunCode;

// Runs the circuit plan settings dialog with scripted clicks and checks what OK and Cancel leave
// in the user's ini file, the project settings, the system block and the calls recorded by the
// double. The slot functions are also called directly, since they read the same shared settings
// and strip list as the dialog. Scripted answers have to be queued before the command starts,
// because it does not return until its dialog closes. A key missing from the ini file reads as the
// default given here, which is how the tests recognise a switch that was not written.
std::string Ini(const char* section, const char* key) {
  char text[32] = {};
  GetPrivateProfileStringA(section, key, "", text, sizeof text, common::UserIniPath());
  return text;
}

class CircuitPlanSettings : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    // The strip list and the wire switches are shared between cases. An empty list means no slot
    // finds a strip that an earlier case put there.
    common::PlanData().strips = TerminalStripList();
    // -1 is neither on nor off, so no value from an earlier case counts; with no key in the ini
    // file, the cable mode then reads as on.
    WireConnection().cableMode = -1;
    WireConnection().cableSignWithinPlace = -1;
  }
  void Run(const std::vector<ControlAction>& actions, INT_PTR button) {
    RunCommand(10122, "SetAramTervBox", actions, button);
  }
  // A strip-list entry with a type and a part code.
  void Strip(int entry, const char* name) {
    TerminalStripList& s = common::PlanData().strips;
    // A non-zero order marks the entry as present; setting it back to 0 is how a test removes the
    // strip. Type and part numbers must be non-zero too, or the slot page shows its "none" texts
    // instead of the name and code.
    s.order[entry] = 1;
    s.function[entry] = 2;
    snprintf(s.names[entry], sizeof s.names[entry], "%s", name);
    snprintf(s.part_codes[entry], sizeof s.part_codes[entry], "P-%s", name);
    s.type_numbers[entry] = 4;
    s.part_numbers[entry] = 5;
  }
};

TEST_F(CircuitPlanSettings, UserSwitchesAreWrittenOnlyOnOkAndOnlyWhereChanged) {
  Run({ClickOn(1107)}, IDCANCEL);
  EXPECT_EQ(Ini("LogicalWireCable", "CableMode"), "");
  EXPECT_EQ(CableModeOn(), 1) << "Cancel puts the value in memory back";

  // The first control is clicked once and the second twice, so one value differs from its start
  // when OK is pressed and the other does not. The third switch is left alone and must stay
  // unwritten too.
  Run({ClickOn(1107), ClickOn(1824), ClickOn(1824)}, IDOK);
  EXPECT_EQ(Ini("LogicalWireCable", "CableMode"), "0");
  EXPECT_EQ(CableModeOn(), 0);
  EXPECT_EQ(Ini("AnimateCursor", "IsAnimate"), "") << "toggled twice: unchanged, not written";
  EXPECT_EQ(Ini("LogicalWireCable", "CableSignWithinPlace"), "");
}

TEST_F(CircuitPlanSettings, BlockSwitchesAndTheTooltipSwitch) {
  system.confirm_questions = 0;
  system.system_messages = 1;
  // 255 stands for an unchanged record and 1 for a changed one, so the marker shows whether the
  // dialog reported a change.
  system.change_marker = 255;
  Run({ClickOn(1513), ClickOn(1516)}, IDCANCEL);
  EXPECT_EQ(system.confirm_questions, 0);
  EXPECT_EQ(system.change_marker, 255);
  std::vector<hubrix_double::Call> set = hubrix_double::CallsOf("SetToolTipState");
  ASSERT_FALSE(set.empty());
  // Only the last call counts here: the switch may have been set several times while the dialog
  // was open, but Cancel must leave the tooltips on.
  EXPECT_EQ(set.back().numbers[0], 1) << "Cancel switches the tooltips back on";

  // Starts from the values that Cancel restored, so one click each turns the questions from 0 to 1
  // and the messages from 1 to 0.
  Run({ClickOn(1513), ClickOn(1704)}, IDOK);
  EXPECT_EQ(system.confirm_questions, 1);
  EXPECT_EQ(system.system_messages, 0);
  EXPECT_EQ(system.change_marker, 1);
}

TEST_F(CircuitPlanSettings, SlotChoicesAreRefusedWhereTheSlotTakesNoSuchPoint) {
  // Choice 1 is accepted by slot 1 alone and refused with 891 by slots 2 to 4. Choice 0 is refused
  // with 890 by slot 4, and 0 in the last column means no refusal.
  struct Case {
    int slot, choice, refusal;
  } const kCases[] = {{1, 0, 0}, {1, 1, 0}, {2, 1, 891}, {3, 1, 891}, {4, 1, 891}, {4, 0, 890}, {3, 0, 0}, {4, 2, 0}};
  for (const Case& c : kCases) EXPECT_EQ(ConnectSlotRefusal(c.slot, c.choice), c.refusal) << c.slot << "/" << c.choice;

  // The terminal choice box answers with the project's remembered choice: a screw point.
  settings.strip_choice_kind = 2;
  // The second index is the field number minus one, so this clears all four slots of field 1.
  for (int k = 0; k < 4; ++k) settings.per_field_slot_kind[k][0] = 0;
  std::string slot1;
  // Slot 3 is clicked before slot 1, and the nested boxes are answered in that order: a choice for
  // slot 3, the refusal, then a choice for slot 1. The slot's text has to be read by the script,
  // while the dialog's controls still exist.
  AnswerNextDialog("SetAramTervBox", IDOK,
                   {ClickOn(6023), ClickOn(6021), RunCode([&](HWND d) { slot1 = Text(d, 6005); })});
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDOK);
  standin::ui::AnswerNextBox(IDOK, "#891");
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDOK);
  Command(10122);
  // Nothing left in the queue proves that the refusal and both choice boxes really appeared.
  EXPECT_EQ(standin::ui::Pending(), 0u);
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 891) << "message 891 for slot 3";
  EXPECT_EQ(ConnectSlotMode(3), 0);
  EXPECT_EQ(settings.per_field_slot_kind[ConnectSlotRecordIndex(1)][0], 2) << "slot 1 takes the screw point";
  EXPECT_EQ(slot1, "Csavaros k\xf6t\xe9spont");
}

// The box's own last choice, which the wire and place commands start from, is its own again after
// a slot's choice, accepted or cancelled.
TEST_F(CircuitPlanSettings, ASlotChoiceLeavesTheBoxsOwnLastChoiceAsItWas) {
  for (const INT_PTR answer : {IDOK, IDCANCEL}) {
    // Kind 0 differs from the project's remembered kind 2, so a choice that leaked into the box's
    // own state would show.
    LastTerminalChoice() = LastTerminalChoiceState{0, 3, 0x201};
    for (int k = 0; k < 4; ++k) settings.per_field_slot_kind[k][0] = 0;
    settings.strip_choice_kind = 2;  // the slot starts from the project's remembered screw point
    AnswerNextDialog("SetAramTervBox", IDOK, {ClickOn(6021)});
    standin::ui::AnswerNextDialog("SorkapocsValasztBox", answer);
    Command(10122);
    EXPECT_EQ(standin::ui::Pending(), 0u);
    const LastTerminalChoiceState after = LastTerminalChoice();
    EXPECT_EQ(after.kind, 0) << answer;
    EXPECT_EQ(after.stripNumber, 3) << answer;
    EXPECT_EQ(after.options, 0x201) << answer;
    // OK stores the screw point as 2 and Cancel leaves the cleared 0, while the box's own choice
    // is the same after both.
    EXPECT_EQ(settings.per_field_slot_kind[ConnectSlotRecordIndex(1)][0], answer == IDOK ? 2 : 0) << answer;
  }
}

// The slot page's strip word, no-type and no-part-code texts are the central strings 180, 109
// and 121 (cut to their buffers), the built-in texts only while the central library has none.
TEST_F(CircuitPlanSettings, ASlotPageTakesItsWordsFromTheCentralStrings) {
  TerminalStripList& s = common::PlanData().strips;
  s.order[2] = 1;
  s.function[2] = 2;
  s.type_numbers[2] = 0;  // no type, no part code
  s.part_numbers[2] = 0;
  // A strip is stored as 3 plus its entry in the strip list, so 3 + 2 is entry 2; the smaller
  // values are 0 for none, 1 for a jumper point and 2 for a screw point.
  ConnectSlotMode(1) = 3 + 2;
  // The level counts from 0 and is shown from 1, which is where the "2 ." in the expected texts
  // comes from.
  ConnectSlotLevel(1) = 1;
  struct Case {
    bool central;
    const char *level, *type, *partCode;
  };
  const Case kCases[] = {
      {false, "2 .l\xe9" "c.......", "Nincs tipusa", "Nincs...  "},
      {true, "2 .s\xedn......", "T\xedpus n\xe9lk\xfcl", "Nincs k\xf3" "d"},
  };
  // The case without central strings has to run first, since the strings set for the second one
  // stay in the double.
  for (const Case& c : kCases) {
    if (c.central) {
      hubrix_double::SetSharedString(180, "s\xedn......");
      // Thirteen bytes hold twelve characters and the terminator, which is exactly the text
      // without its three exclamation marks.
      hubrix_double::SetSharedString(109, "T\xedpus n\xe9lk\xfcl!!!");  // cut to its 13-byte buffer
      hubrix_double::SetSharedString(121, "Nincs k\xf3" "d");
    }
    const ConnectSlotView v = DescribeConnectSlot(1);
    EXPECT_EQ(v.level, c.level) << c.central;
    EXPECT_EQ(v.type, c.type) << c.central;
    EXPECT_EQ(v.partCode, c.partCode) << c.central;
  }
}

TEST_F(CircuitPlanSettings, ASlotPageShowsItsTerminalOrNoneWhenTheStripWentAway) {
  Strip(2, "UK5");
  ConnectSlotMode(1) = 3 + 2;
  ConnectSlotLevel(1) = 1;
  SetConnectSlotOptions(1, 1 | 64);
  ConnectSlotView v = DescribeConnectSlot(1);
  EXPECT_TRUE(v.on);
  EXPECT_EQ(v.type, "UK5");
  EXPECT_EQ(v.partCode, "P-UK5");
  EXPECT_EQ(v.level, "2 .l\xe9" "c.......");
  EXPECT_TRUE(v.levelMark);
  EXPECT_EQ(v.state, "Felhaszn\xe1lt.......");

  // Describing a slot is not a pure read: when its strip is gone, the call also resets the stored
  // mode to 0, as the check below shows.
  common::PlanData().strips.order[2] = 0;  // the strip removed from the plan
  v = DescribeConnectSlot(1);
  EXPECT_FALSE(v.on);
  EXPECT_EQ(v.kind, "Nincs..    ");
  EXPECT_EQ(ConnectSlotMode(1), 0);

  // A stored kind the slot can't take is treated as none, even though its options and level are
  // filled in.
  ConnectSlotMode(2) = 2;  // slot 2 takes no screw point
  SetConnectSlotOptions(2, 7);
  ConnectSlotLevel(2) = 4;
  EXPECT_FALSE(DescribeConnectSlot(2).on);
  // A jumper point belongs to no strip, so it has no level and a dash is shown.
  ConnectSlotMode(4) = 1;
  v = DescribeConnectSlot(4);
  EXPECT_EQ(v.level, "-");
  EXPECT_EQ(ConnectSlotOptions(4), 513);
}

// The defaults button reads the host's flag 0x10000. With it set the mode word becomes 1537, which
// is 1024 + 512 + 1, and the GOST mode 1; without it both become 0.
TEST_F(CircuitPlanSettings, DefaultsFollowTheGostStandard) {
  struct Case {
    int32_t flags, modeWord, next;
  } const kCases[] = {{0x10000, 1537, 1}, {0, 0, 0}};
  for (const Case& c : kCases) {
    host->system_flags = c.flags;
    // 5 and 7 are the result of neither case, so a value the button failed to set would be
    // noticed. Slot 2 is filled for the same reason.
    settings.mode_word = 5;
    settings.gost_mode = 7;
    ConnectSlotMode(2) = 1;
    Run({ClickOn(1120)}, IDOK);
    EXPECT_EQ(settings.mode_word, c.modeWord);
    EXPECT_EQ(settings.gost_mode, c.next);
    EXPECT_EQ(settings.per_field_slot_kind[ConnectSlotRecordIndex(2)][0], 0) << "the slots cleared";
  }
  host->system_flags = 0;
}

TEST_F(CircuitPlanSettings, TheCoreDisplayBoxAndTheToolbarAfterOk) {
  struct Case {
    // In these cases the box is shown as on when 0x0004, 0x1000 or 0x2000 is set. It is locked
    // when 0x0004 or 0x2000 is set without 0x1000, so 0x1004 is on and can still be switched.
    int32_t word;
    bool shown, enabled;
  } const kCases[] = {{0, false, true},          {0x0004, true, false}, {0x2000, true, false},
                      {0x1000, true, true},      {0x1004, true, true},  {0x0001, false, true}};
  for (const Case& c : kCases) {
    EXPECT_EQ(CoreDisplayShown(c.word), c.shown) << c.word;
    EXPECT_EQ(CoreDisplayEnabled(c.word), c.enabled) << c.word;
  }
  settings.cable_sign_mode = 0x0004;
  bool enabled = true;
  Run({RunCode([&](HWND d) { enabled = IsWindowEnabled(GetDlgItem(d, 32101)) != 0; })}, IDCANCEL);
  EXPECT_FALSE(enabled);

  settings.cable_sign_mode = 0;
  settings.mode_word = 0;
  // The reset drops the calls of the first run, so the four toolbar calls counted below belong to
  // this OK alone; the host record is then handed to the double again.
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  Run({ClickOn(32101), ClickOn(32102)}, IDOK);
  EXPECT_EQ(settings.cable_sign_mode, 0x1000);
  EXPECT_EQ(settings.mode_word & 1, 1);
  const std::vector<hubrix_double::Call> bar = hubrix_double::CallsOf("DisabledSTROVANToolBar");
  ASSERT_EQ(bar.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // The four buttons have consecutive command numbers, 14655 to 14658, and the second argument 0
    // means not disabled.
    EXPECT_EQ(bar[i].numbers[0], 14655 + i);
    EXPECT_EQ(bar[i].numbers[1], 0) << "the potential buttons usable with the potentials on";
  }
}

TEST_F(CircuitPlanSettings, TheUsersCopyGoesIntoTheCurrentFieldWhateverFieldItNames) {
  // Saved in field 7 with slot 1 a jumper point.
  settings.current_field = 7;
  settings.per_field_slot_kind[ConnectSlotRecordIndex(1)][6] = 1;
  // The copy is written by the button itself, so leaving with Cancel afterwards does not undo it.
  Run({ClickOn(1121)}, IDCANCEL);

  // Loaded in field 3.
  settings.current_field = 3;
  // Both bytes are cleared so that a 1 in field 3 can only come from the file, where it stands
  // under field 7.
  settings.per_field_slot_kind[ConnectSlotRecordIndex(1)][6] = 0;
  settings.per_field_slot_kind[ConnectSlotRecordIndex(1)][2] = 0;
  Run({ClickOn(1122)}, IDOK);
  EXPECT_EQ(settings.per_field_slot_kind[ConnectSlotRecordIndex(1)][2], 1)
      << "field 3 gets the loaded slots (the copy's own byte for field 3 is 0)";
  // The slots in use are held apart from the per-field table, so loading has to fill both.
  EXPECT_EQ(settings.terminal_slot_kind[ConnectSlotRecordIndex(1)], 1);
}

}  // namespace
}  // namespace schemoratest
