// The potential search dialog and its panes, scripted: the first search of a module run, the
// stored position and size, the AC pane's enabling by the All bits, the list of a unique name and
// the choice taken to the sheet, the double click on a potential without a place, and the
// settings written only where they changed.
#include <gtest/gtest.h>

#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "grid/highlight_markers.h"
#include <testsupport/potential_fixture.h>
#include "potentials/potential_commands.h"
#include "potentials/potential_lists.h"
#include "potentials/potential_search_dialog.h"

namespace {

using namespace schemora;
using testsupport::PotentialFixture;
namespace ui = standin::ui;

// Runs the dialog from a script: a test queues the answer and the steps to take inside, then opens
// the dialog, which plays them before it closes. Search state, script queue and call log are
// shared by the whole process, so each case starts by clearing them.
class PotentialSearchDialog : public PotentialFixture {
 protected:
  void SetUp() override {
    PotentialFixture::SetUp();
    // Each case is a module run of its own: the search starts from what a fresh load gives it.
    PotencialSearch() = PotencialSearchState{};
    LoadModuleResources();
    ui::SetStrict(true);
    ui::ClearFailures();
    // An answer left over from an earlier case would be taken by the first dialog of this one, and
    // every later answer would then be off by one.
    ui::ClearQueue();
    ui::ClearEvents();
    standin::ClearCallLog();
    ResetHighlightMarkerList();
    // CreateDirectoryA makes one level at a time, so the parent comes first. The results are
    // ignored because the folders may already exist.
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  }
  void TearDown() override {
    // The script cannot fail a test by itself: its complaints are collected during the run and
    // turned into test failures here, before the list is cleared.
    for (const std::string& f : ui::Failures()) ADD_FAILURE() << f;
    ui::ClearFailures();
    PotentialFixture::TearDown();
  }
  // The default text "<missing>" tells a key that was not written from one written with an empty
  // value.
  static std::string Stored(const char* key) {
    char value[64] = "<missing>";
    GetPrivateProfileStringA("PotencialSearch", key, "<missing>", value, sizeof value, common::UserIniPath());
    return value;
  }
  static void Store(const char* key, const char* value) {
    // A failed ASSERT leaves only this helper. The calling test goes on, though it is already
    // marked as failed.
    ASSERT_TRUE(WritePrivateProfileStringA("PotencialSearch", key, value, common::UserIniPath()));
  }
  // IsWindowEnabled answers 0 for a null window, so an id that the window does not contain also
  // counts as disabled.
  static bool Enabled(HWND w, int id) { return IsWindowEnabled(GetDlgItem(w, id)) != 0; }
};

TEST_F(PotentialSearchDialog, TheFirstSearchOpensTheAcPaneWithTheStartingChoice) {
  PotencialSignRecord seen{};
  int32_t flags = 0;
  bool allPrefixes = false;
  HWND pane = nullptr;
  // The values are copied while the dialog is open and checked after it has closed, because the
  // state of the controls can be read only as long as they exist.
  ui::AnswerNextDialog("PotencialSignSearchDlg", IDCANCEL, {ui::RunCode([&](HWND d) {
                         seen = PotencialSearch().filter;
                         flags = PotencialSearch().flags;
                         allPrefixes = IsDlgButtonChecked(d, 32101) == BST_CHECKED;
                         pane = PotencialSearch().pane;
                       })});
  EXPECT_EQ(RunPotencialSearchDialog(mainWindow), IDCANCEL);
  EXPECT_EQ(seen.mainGroup, 1);
  EXPECT_EQ(seen.acGroup, 1);
  EXPECT_EQ(seen.acSubGroup, 1);
  EXPECT_EQ(seen.acSeries, 1);
  EXPECT_EQ(seen.acNumber, 0);
  // The flags are compared as a whole, so a starting bit that is missing or added fails the test
  // as well.
  EXPECT_EQ(flags, 1096);
  EXPECT_TRUE(allPrefixes);
  EXPECT_NE(pane, nullptr);
  // Cancelling leaves no hit, so a caller has no potential to go to.
  EXPECT_FALSE(SearchHit().chosen());
  // Nothing changed but the dialog's place: no other key is written.
  for (const char* key : {"MainGroup", "GroupA", "SubGroupA", "NumberA", "AlfaA", "BusWire", "Unique", "AC-Group-All",
                          "AC-Number-All", "DC-Number-All"})
    EXPECT_EQ(Stored(key), "<missing>") << key;
}

TEST_F(PotentialSearchDialog, StoredSettingsAreReadOnceAndANegativePositionKeepsTheTemplatesPlace) {
  // A negative X is replaced by -16384 when read, the value that keeps the template's place, while
  // the valid Y of 40 is taken over unchanged.
  Store("Point.X", "-5");
  Store("Point.Y", "40");
  Store("MainGroup", "4");
  Store("Unique", "N7");
  // A stored "+" switches an All bit on. AC-Number-All is not stored here and is set all the same,
  // so its default is on.
  Store("Unique-All", "+");
  ReadPotencialSearchSettings();
  EXPECT_EQ(PotencialSearch().pointX, -16384);
  EXPECT_EQ(PotencialSearch().pointY, 40);
  EXPECT_EQ(PotencialSearch().filter.mainGroup, 4);
  EXPECT_STREQ(PotencialSearch().filter.uniqueName, "N7");
  EXPECT_TRUE(PotencialSearch().flags & kUniqueAll);
  EXPECT_TRUE(PotencialSearch().flags & kAcNumberAll) << "missing: +";
  // The file now says 9 but the memory still holds 4. With settingsRead set the dialog must not
  // read again, so the pane has to see 4.
  Store("MainGroup", "9");
  PotencialSearch().settingsRead = true;
  int paneGroup = 0;
  ui::AnswerNextDialog("PotencialSignSearchDlg", IDCANCEL,
                       {ui::RunCode([&](HWND) { paneGroup = PotencialSearch().filter.mainGroup; })});
  RunPotencialSearchDialog(mainWindow);
  EXPECT_EQ(paneGroup, 4) << "read once per run";
}

TEST_F(PotentialSearchDialog, ResizingBelowTheTemplateKeepsTheTemplatesSize) {
  RECT before{}, after{};
  ui::AnswerNextDialog("PotencialSignSearchDlg", IDCANCEL, {ui::RunCode([&](HWND d) {
                         GetWindowRect(d, &before);
                         // MoveWindow has the size messages handled before it returns, so the next
                         // GetWindowRect already sees the corrected size and not the requested 50
                         // by 40.
                         MoveWindow(d, before.left, before.top, 50, 40, TRUE);
                         GetWindowRect(d, &after);
                       })});
  RunPotencialSearchDialog(mainWindow);
  // Width and height are compared rather than the edges, so the check does not depend on where the
  // dialog ends up.
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

TEST_F(PotentialSearchDialog, TheAcGroupAllBitDisablesTheOtherChoices) {
  HWND pane = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, mainWindow, nullptr, nullptr, nullptr);
  ASSERT_NE(pane, nullptr);
  // Two steps are needed: the first fetches the pane that the dialog has created, the second sends
  // the commands to it.
  ui::AnswerNextDialog("PotencialSignSearchDlg", IDCANCEL, {ui::RunCode([&](HWND) { pane = PotencialSearch().pane; }),
                                                            ui::RunCode([&](HWND) {
                                                              // SendMessageA returns after the pane has handled
                                                              // the command, so the enabling can be checked at
                                                              // once. Each command flips its bit: the first 32101
                                                              // sets the group's All bit and the second clears it.
                                                              SendMessageA(pane, WM_COMMAND, 32101, 0);
                                                              for (int id : {32102, 32103, 32104, 100, 101, 103, 105})
                                                                EXPECT_FALSE(Enabled(pane, id)) << id;
                                                              SendMessageA(pane, WM_COMMAND, 32101, 0);
                                                              // 105 stays off by AC-Number-All, the rest come back.
                                                              for (int id : {32102, 32103, 32104, 100, 101, 103})
                                                                EXPECT_TRUE(Enabled(pane, id)) << id;
                                                              EXPECT_FALSE(Enabled(pane, 105));
                                                              // Flipping AC-Number-All off releases control 105,
                                                              // the last choice still held back.
                                                              SendMessageA(pane, WM_COMMAND, 32104, 0);
                                                              EXPECT_TRUE(Enabled(pane, 105));
                                                            })});
  RunPotencialSearchDialog(mainWindow);
  // 32101 was flipped twice from off and 32104 once from on, so both bits must end cleared in the
  // shared flags.
  EXPECT_EQ(PotencialSearch().flags & (kAcGroupAll | kAcNumberAll), 0);
}

TEST_F(PotentialSearchDialog, AUniqueNameIsListedAndOkGoesToItsCell) {
  const int id = AddPotencial("N7");
  Exec("UPDATE POT_POTENTIAL SET MAIN_GROUP_ID=4, POS_FIELD=3, POS_PAGE=12, POS_X=150, POS_Y=195 WHERE ID=" +
       std::to_string(id));
  // N8 is a second potential of main group 4, so a list of one entry shows that the typed name
  // narrowed the selection.
  AddPotencial("N8");
  Exec("UPDATE POT_POTENTIAL SET MAIN_GROUP_ID=4 WHERE NAME='N8'");
  // The variables start with values the checks reject, so a scripted step that did not run fails
  // the test.
  int listed = -1;
  bool okBefore = true, okAfter = false;
  // The order matters: row 3 of list 1651 brings up the pane of main group 4, the name typed there
  // fills the list, and a row of list 1652 then makes the choice that enables OK.
  ui::AnswerNextDialog("PotencialSignSearchDlg", IDOK,
                       {ui::PickRow(1651, 3), ui::TypeText(105, "N7"), ui::RunCode([&](HWND d) {
                          listed = PotencialSearchListDesc().item_count;
                          okBefore = Enabled(d, IDOK);
                        }),
                        ui::PickRow(1652, 0), ui::RunCode([&](HWND d) { okAfter = Enabled(d, IDOK); })});
  // The whole command is run and not just the dialog, since moving to the sheet and marking the
  // cell happen after OK.
  PotencialSignSearchCommand();
  EXPECT_EQ(listed, 1);
  EXPECT_FALSE(okBefore) << "nothing chosen yet";
  EXPECT_TRUE(okAfter);
  EXPECT_EQ(SearchHit().field, 3);
  EXPECT_EQ(SearchHit().page, 12);
  EXPECT_GE(CountHighlightMarkers(), 1) << "the cell of the chosen potential is marked";
  EXPECT_EQ(Stored("MainGroup"), "4");
  EXPECT_EQ(Stored("Unique"), "N7");
  // The AC group was not touched, so its key stays unwritten although OK saved the main group and
  // the unique name.
  EXPECT_EQ(Stored("GroupA"), "<missing>");
}

TEST_F(PotentialSearchDialog, ADoubleClickOnAPotentialWithoutAPlaceOnlyBeeps) {
  // A plain window takes the dialog's part: the handler needs only a target for its command, and
  // the queue of that window can be examined directly.
  HWND d = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, mainWindow, nullptr, nullptr, nullptr);
  // This hit and the later one differ only in their first value, 0 against 3. That value alone
  // decides between the beep and the command.
  SearchHit() = PotencialSearchHit{0, 3, 1, 1};
  OnPotencialListDoubleClick(d);
  MSG m;
  // PeekMessageA returns posted messages, and the filter limits it to commands for this window.
  // PM_REMOVE takes the message off the queue.
  EXPECT_FALSE(PeekMessageA(&m, d, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  int beeps = 0;
  // rfind with position 0 tests whether an entry starts with MessageBeep, so the arguments logged
  // behind the name do not matter. The count is taken before the second double click.
  for (const std::string& s : standin::CallLog()) beeps += s.rfind("MessageBeep", 0) == 0;
  EXPECT_EQ(beeps, 1);
  SearchHit() = PotencialSearchHit{3, 3, 1, 1};
  OnPotencialListDoubleClick(d);
  EXPECT_TRUE(PeekMessageA(&m, d, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  DestroyWindow(d);
}

TEST_F(PotentialSearchDialog, WithoutAPrefixTheDesignationControlsAreOff) {
  // The box 32101 starts checked, so one click clears it and the search begins to compare
  // prefixes. The record has none, so the controls that describe one are off and field 10202 shows
  // "-".
  ui::AnswerNextDialog("PotencialSignSearchDlg", IDCANCEL, {ui::ClickOn(32101), ui::RunCode([&](HWND d) {
                                                              for (int id : {32527, 32528, 105, 32201, 32301, 1616})
                                                                EXPECT_FALSE(Enabled(d, id)) << id;
                                                              char text[16] = {0};
                                                              GetDlgItemTextA(d, 10202, text, sizeof text);
                                                              EXPECT_STREQ(text, "-");
                                                              // Control 32521 stays available, which shows that
                                                              // clearing the box does not disable the prefix
                                                              // controls as a whole.
                                                              EXPECT_TRUE(Enabled(d, 32521));
                                                            })});
  RunPotencialSearchDialog(mainWindow);
}

}  // namespace
