// The hub of the database lists "DataListsGeneral": the scope combo by what the installation and
// the project offer, the list kinds by what the scope offers and the user may do, the switches,
// the run options, the line and cell settings opened from it, the Sounds option, the busy run.
#include <stdint.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "hubrix_double.h"
#include "libs/listmakers/data_list_makers.h"
#include "listora_fixture.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "store/data_list_kinds.h"
#include "run/list_run.h"
#include "settings/data_lists_dialog.h"
#include "store/list_state.h"

namespace listoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Holds both the chosen manufacturer and the Sounds option. The tests write it before Enter,
// because the module takes these values while it loads.
constexpr const char* kUserIni = "C:\\ZarvoWin32\\UserSettings\\User.ini";

// Returns the entries in the order the combo shows them, so comparing with a list also checks the
// order. CB_GETLBTEXT copies without a length limit, so each entry must fit into 64 bytes with its
// terminator. An empty or missing combo gives an empty vector.
std::vector<std::string> HubComboTexts(HWND dialog, int control) {
  std::vector<std::string> texts;
  const int count = static_cast<int>(SendDlgItemMessageA(dialog, control, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[64] = {0};
    SendDlgItemMessageA(dialog, control, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    texts.push_back(text);
  }
  return texts;
}
// A control that is not in the dialog also reads as disabled, since IsWindowEnabled returns 0 for
// a null window.
bool HubEnabled(HWND dialog, int control) { return IsWindowEnabled(GetDlgItem(dialog, control)) != 0; }
bool HubChecked(HWND dialog, int control) { return IsDlgButtonChecked(dialog, control) == BST_CHECKED; }

// Drives the hub as a user would: a script of clicks is queued first, then command 13751 opens the
// dialog, which plays the script and closes. Command returns only after that, so anything read
// from the window must be captured in a callback, while the settings in State can be checked
// afterwards.
class DataListsHub : public ListoraFixture {
 protected:
  // Opens the hub, looks at it after the actions, and closes it with OK.
  void Open(std::vector<standin::ui::ControlAction> actions, const std::function<void(HWND)>& look = nullptr) {
    // Added last, so that the callback sees the dialog after all other actions. The vector is
    // taken by value for this reason.
    if (look) actions.push_back(RunCode(look));
    // Must be queued before the command below, which blocks until the dialog is closed.
    AnswerNextDialog("DataListsGeneral", IDOK, actions);
    EXPECT_EQ(Command(13751), 0);
  }
};

// Each case loads the module anew, because the offered scopes depend on settings made before
// Enter. The stored choice is always 0, so an expected scope of 1 shows that the module itself
// moved away from a scope it cannot offer.
TEST_F(DataListsHub, TheScopeComboOffersWhatTheInstallationAndTheProjectAllow) {
  struct Case {
    const char* what;
    const char* project;
    const char* isWork;
    int singleLine;
    const char* centreFolder;
    std::vector<std::string> entries;
    bool enabled;
    int scope;
  } cases[] = {
      {"no facility", "................", "1", 0, "", {"WorkSpace...", "Central...", "Qualified/Manufacturer..."}, true, 0},
      {"a facility", "Demo", "1", 0, "",
       {"Project...", "WorkSpace...", "Central...", "Qualified/Manufacturer..."}, true, 0},
      {"no workspace", "................", "0", 0, "", {"Central...", "Qualified/Manufacturer..."}, true, 1},
      {"utility single-line, kind 2", "................", "1", 2, "C:\\Brasko\\", {"Brasko K\xf6zponti adatb\xe1zis"},
       false, 1},
      {"utility single-line without a central folder", "................", "1", 1, "", {"Central..."}, false, 1},
  };
  for (const Case& c : cases) {
    // The module of the previous case is closed first; in the first round nothing is loaded yet.
    if (Loaded()) Command(21002);
    strcpy(system.project_name, c.project);
    // The folder of a project is its name with .All added, and the case with a facility needs it
    // on disk.
    if (strcmp(c.project, "Demo") == 0) CreateDirectoryA("C:\\Projects\\Demo.All", nullptr);
    HostIni("DataHandle", "IsWork", c.isWork);
    ond->single_line_project_kind = c.singleLine;
    strcpy(ond->single_line_centre_folder, c.centreFolder);
    WriteScopeChoice(0);
    Enter();
    std::vector<std::string> entries;
    bool enabled = false;
    // Only copies are taken here, since the window no longer exists when Open returns.
    Open({}, [&](HWND d) {
      entries = HubComboTexts(d, listora::kScopeComboId);
      enabled = HubEnabled(d, listora::kScopeComboId);
    });
    EXPECT_EQ(entries, c.entries) << c.what;
    EXPECT_EQ(enabled, c.enabled) << c.what;
    EXPECT_EQ(listora::CurrentScope(), c.scope) << c.what;
  }
}

// The combo does not offer the entry without a facility, so the test adds it by hand to reach the
// branch that refuses it. The scope must stay at 0.
TEST_F(DataListsHub, TheFacilityScopeWithoutAFacilityOnlyBeeps) {
  WriteScopeChoice(0);
  Enter();
  standin::ClearCallLog();
  Open({RunCode([](HWND d) {
    // The returned index is used because the position of the new entry is not known in advance.
    const LRESULT at = SendDlgItemMessageA(d, listora::kScopeComboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Project..."));
    SendDlgItemMessageA(d, listora::kScopeComboId, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    // CB_SETCURSEL does not notify the parent, so the selection change has to be sent separately.
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(listora::kScopeComboId, CBN_SELCHANGE), 0);
  })});
  EXPECT_TRUE(Logged("MessageBeep"));
  EXPECT_EQ(listora::CurrentScope(), 0);
}

// The scope changes while the hub is still open, and the list store of the new scope must then
// exist in its own List folder, here under Center.
TEST_F(DataListsHub, ChoosingAnotherScopeOpensItsListStore) {
  WriteScopeChoice(0);
  Enter();
  Open({standin::ui::PickRowText(listora::kScopeComboId, "Central...")});
  EXPECT_EQ(listora::CurrentScope(), 1);
  EXPECT_EQ(listora::Shell().choice.changed, 1);
  EXPECT_TRUE(Exists("C:\\ZarvoWin32\\Center\\List\\DataList.Dat"));
}

// The certified scope with the double's maker: a device database on unit 20, a cable database that
// did not open, the other kinds as the double answers (unit 0).
class ManufacturerScopeHub : public DataListsHub {
 protected:
  // Everything is prepared before Enter, since the units are already filled in when it returns.
  // The name in the ini file must match the one in the result keys, or the prepared units would
  // not be used.
  void EnterWithDeviceUnit(int deviceUnit) {
    hubrix_double::Reset();
    hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer.Maker9", 0);
    hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer.Maker9.5", deviceUnit);
    hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer.Maker9.6", 0);
    WritePrivateProfileStringA("ManufacturerList", "Name", "Maker9", kUserIni);
    WritePrivateProfileStringA("ManufacturerList", "SetType", "3", kUserIni);
    WriteScopeChoice(3);
    Enter();
  }
  struct KindState {
    bool enabled, checked, run;
  };
  std::vector<KindState> Kinds(HWND d) {
    // Sized to the last kind plus one so that the kind number is the index; entries 0 and 1 stay
    // false.
    std::vector<KindState> out(listora::kLastDataListKind + 1);
    for (int kind = listora::kFirstDataListKind; kind <= listora::kLastDataListKind; ++kind) {
      const listora::DataListKind* k = listora::FindDataListKind(kind);
      out[kind] = {HubEnabled(d, k->checkBox), HubChecked(d, k->checkBox), HubEnabled(d, k->runButton)};
    }
    return out;
  }
};

TEST_F(ManufacturerScopeHub, OnlyTheGroupsWithAUsableDatabaseCanBeSwitchedAndRun) {
  EnterWithDeviceUnit(20);
  // Checks that the double's unit arrived; otherwise the states below would say nothing about the
  // rule.
  ASSERT_EQ(listmakers::DataListMakers().units[3], 20);
  std::vector<KindState> kinds;
  Open({}, [&](HWND d) { kinds = Kinds(d); });
  for (int kind : {7, 8, 12, 16}) EXPECT_TRUE(kinds[kind].enabled && kinds[kind].checked && kinds[kind].run) << kind;
  // For a group without a usable database all three must be off, the check mark included.
  for (int kind : {9, 13, 17, 2, 5, 6, 20, 21})
    EXPECT_FALSE(kinds[kind].enabled || kinds[kind].checked || kinds[kind].run) << kind;
  // The box is shown unchecked, but closing with OK must not write that back, or the user's choice
  // would be lost on returning to another scope.
  EXPECT_EQ(listora::DataListKindSwitch(listora::State(), 9), 1) << "the switch itself is kept";
}

// Same set-up as with unit 20 and only the number differs, so the disabled controls follow from
// the value 12 alone.
TEST_F(ManufacturerScopeHub, ADeviceUnitOfTwelveIsNoUsableDatabase) {
  EnterWithDeviceUnit(12);
  std::vector<KindState> kinds;
  Open({}, [&](HWND d) { kinds = Kinds(d); });
  for (int kind : {7, 8, 12, 16}) EXPECT_FALSE(kinds[kind].enabled || kinds[kind].run) << kind;
}

TEST_F(DataListsHub, WithoutEditPermissionOnlyTheDbaseListsStayAvailable) {
  WriteScopeChoice(0);
  Enter();
  // Set after Enter, so the hub must look at the permission when it opens and not at module load.
  ond->edit_permission = 0;
  // The start values suit the folding below: false for the or-chains, true for the and-chain.
  // runAll starts as true, so the test fails if the callback never runs.
  bool anyKind = false, dbase = true, runAll = true, runItems = false;
  Open({}, [&](HWND d) {
    for (int kind = listora::kFirstDataListKind; kind <= listora::kLastDataListKind; ++kind) {
      const bool enabled = HubEnabled(d, listora::FindDataListKind(kind)->checkBox);
      // Kinds 16 to 19 must all stay enabled. Kind 21 lies outside this range and is expected to
      // be disabled with the others.
      if (kind >= 16 && kind <= 19) dbase = dbase && enabled;
      else anyKind = anyKind || enabled;
    }
    runAll = HubEnabled(d, listora::kRunAllButton);
    for (int id = 1701; id <= 1707; ++id) runItems = runItems || HubEnabled(d, id);
  });
  EXPECT_FALSE(anyKind);
  EXPECT_TRUE(dbase);
  EXPECT_FALSE(runAll);
  EXPECT_FALSE(runItems);
}

TEST_F(DataListsHub, SwitchesRunOptionsAndTheReportNameAreEditedInPlace) {
  WriteScopeChoice(0);
  Enter();
  settings.run_hide_dialog = 0;
  // Start values that differ from the expected results, so that both writes can be seen.
  settings.change_marker = 255;
  bool runButton = true, settingsButton = true;
  // Cancel keeps the edits as OK does.
  AnswerNextDialog("DataListsGeneral", IDCANCEL,
                   {ClickOn(16304), RunCode([&](HWND d) {
                      // Runs between the clicks, so it sees the row of kind 3 right after its box
                      // was cleared: the run and settings buttons must follow at once, while the
                      // dialog is still open.
                      runButton = HubEnabled(d, 16306);
                      settingsButton = HubEnabled(d, 16305);
                    }),
                    ClickOn(32202), ClickOn(1703), TypeText(listora::kReportNameEdit, "ListRunReportNameTooLong")});
  EXPECT_EQ(Command(13751), 0);
  const ListState& s = listora::State();
  EXPECT_EQ(listora::DataListKindSwitch(s, 3), 0);
  EXPECT_FALSE(runButton);
  EXPECT_FALSE(settingsButton);
  EXPECT_EQ(listora::DataListKindSwitch(s, 21), 0);
  // The typed text has 24 characters; the last four, Long, are cut.
  EXPECT_EQ(std::string(s.reportName), "ListRunReportNameToo") << "at most 20 characters";
  EXPECT_EQ(s.marker, listora::kStateChanged);
  EXPECT_EQ(settings.run_hide_dialog, 1);
  EXPECT_EQ(settings.change_marker, 1);
}

// Filling the controls on opening must not count as an edit, or every visit would cause the state
// file to be written at close.
TEST_F(DataListsHub, OpeningTheHubAloneChangesNothing) {
  WriteScopeChoice(0);
  Enter();
  Open({});
  EXPECT_EQ(listora::State().marker, listora::kStateUnchanged);
}

// Each click opens a modal dialog that takes the next queued answer, so the answers stand in the
// order of the clicks: 16332 for the device lines, 16305 for the cells, 32301 for the cabinet cost
// lines.
TEST_F(DataListsHub, TheLineAndCellSettingsOpenFromTheirButtons) {
  WriteScopeChoice(0);
  Enter();
  AnswerNextDialog("DataListsGeneral", IDOK, {ClickOn(16332), ClickOn(16305), ClickOn(32301)});
  AnswerNextDialog("ListaSorSet", IDOK, {TypeText(1851, "60")});
  AnswerNextDialog("SzimbolBeallit", IDOK, {ClickOn(16208)});
  AnswerNextDialog("ListaSorSet", IDOK, {standin::ui::ClickOn(1854)});
  EXPECT_EQ(Command(13751), 0);
  const ListState& s = listora::State();
  EXPECT_EQ(s.deviceLines, 60);
  EXPECT_EQ(s.szimbolCells.turnedViews[1], 0);
  EXPECT_EQ(s.cabinetCostFormFeed, 0);
  // An answer left in the queue would mean that one of the buttons did not open its dialog.
  EXPECT_EQ(standin::ui::Pending(), 0u);
}

// The script ends the run itself: the click on the switch and the first OK are refused, then busy
// is cleared and the second OK closes the hub. Without that step the dialog would stay open.
TEST_F(DataListsHub, ABusyRunRefusesEveryCommand) {
  WriteScopeChoice(0);
  Enter();
  // Done after Enter, so that only boxes raised from the hub are counted.
  hubrix_double::Reset();
  listora::ListRun().busy = true;
  AnswerNextDialog("DataListsGeneral", 0,
                   {ClickOn(16304), ClickOn(IDOK), RunCode([](HWND) { listora::ListRun().busy = false; }), ClickOn(IDOK)});
  EXPECT_EQ(Command(13751), 0);
  // The refused click must leave the switch of kind 3 at its default of 1.
  EXPECT_EQ(listora::DataListKindSwitch(listora::State(), 3), 1);
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 2u) << "the switch and OK refused";
  EXPECT_EQ(boxes[0].numbers[2], 2);
  EXPECT_EQ(boxes[0].numbers[3], 16);
}

// Follows the option through three openings: it is read as 0, switched to 1 and written, then
// changed to 0 behind the module's back. The last opening still shows 1, because the value in
// memory is used until the module is loaded again.
TEST_F(DataListsHub, TheSoundsOptionIsReadOnceAndWrittenAfterEveryClose) {
  WritePrivateProfileStringA("Sounds", "DataList", "0", kUserIni);
  WriteScopeChoice(0);
  Enter();
  bool shown = true;
  Open({}, [&](HWND d) { shown = HubChecked(d, listora::kSoundsBox); });
  EXPECT_FALSE(shown);
  Open({ClickOn(listora::kSoundsBox)});
  // The fallback of -1 tells a missing key from a stored 0.
  EXPECT_EQ(GetPrivateProfileIntA("Sounds", "DataList", -1, kUserIni), 1);
  WritePrivateProfileStringA("Sounds", "DataList", "0", kUserIni);
  Open({}, [&](HWND d) { shown = HubChecked(d, listora::kSoundsBox); });
  EXPECT_TRUE(shown) << "read once per module load";
}

}  // namespace
}  // namespace listoratest
