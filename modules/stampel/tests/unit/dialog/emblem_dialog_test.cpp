// The emblem dialog: opened by 13011 (a second 13011 and 1007 only beep, the menu greys 13011, the
// close brings the host window to the front), the scopes the installation offers, the qualified
// scope's two list kinds, the uniform button of the project scope, the archive save and the archive
// load without the scope's edit right, the tooltips and maker buttons, the position kept over a
// close, and a list emblem of the qualified scope that may be edited.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "base/stampel_module.h"
#include "hubrix_double.h"
#include "dialog/emblem_dialog.h"
#include "stampel_fixture.h"

namespace stampeltest {
namespace {

// Drives the emblem dialog inside a loaded editor. A test writes the scope choice and any
// "DataHandle" setting, enters the module, opens the dialog with 13011 and plays steps on its
// controls while it stays open. Results are read from the controls, from the shared state behind
// stampel::Editor(), from the files left at the unload, and from the call logs. Those logs also
// record the entry and the opening, so they are cleared or reset just before the action under
// test.
class EmblemDialog : public StampelFixture {
 protected:
  HWND Open() {
    Command(13011);
    return standin::ui::FindOpenDialog("EmblemaDialogBox");
  }
  static std::vector<std::string> ComboTexts(HWND dialog, int id) {
    std::vector<std::string> out;
    // A count of zero or below gives an empty list, and a loop that looks for an unwanted text
    // then passes without checking anything; the workspace test also compares the selected row.
    const LRESULT n = SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
      char text[128] = {0};
      SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      out.push_back(text);
    }
    return out;
  }
  static std::string Selected(HWND dialog, int id) {
    char text[128] = {0};
    const LRESULT at = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
    // With no row selected CB_GETCURSEL gives -1, and the zeroed buffer comes back as an empty
    // text.
    if (at >= 0) SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
    return text;
  }
  void DataHandle(const char* key, const char* value) {
    WritePrivateProfileStringA("DataHandle", key, value, host->settings_ini_path);
  }
};

TEST_F(EmblemDialog, WhileOpenTheSecondOpeningAndTheDrawingSettingsOnlyBeep) {
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_STRING, 1, "File");
  // The main window has its menu bar before Enter; the greying of 13011 is later checked in the
  // bar the editor holds.
  SetMenu(mainWindow, bar);
  WriteScopeChoice(0, 1);
  Enter();
  HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(stampel::Editor().dialogOpen);
  // Cleared after the opening, so the two beeps counted below belong to the two commands.
  standin::ClearCallLog();
  const int drawings = DrawcoreDrawingDialogs(nullptr);
  EXPECT_EQ(Command(13011), 0);
  EXPECT_EQ(Command(1007), 0);
  EXPECT_EQ(CountLogged("MessageBeep"), 2);
  EXPECT_EQ(DrawcoreDrawingDialogs(nullptr), drawings);
  ASSERT_NE(stampel::Editor().menuBar, nullptr);
  // The item's state is brought up to date on this message, so it is sent by hand before each look
  // at the menu.
  Message(WM_INITMENU, reinterpret_cast<WPARAM>(stampel::Editor().menuBar), 0);
  // GetMenuState gives -1 for a missing item, which has the grey bit set as well; the ungreyed
  // check after the close rules that case out.
  EXPECT_TRUE(GetMenuState(stampel::Editor().menuBar, 13011, MF_BYCOMMAND) & MF_GRAYED);
  standin::ClearCallLog();
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(stampel::Editor().dialogOpen);
  // The host window brought to the front: topmost for a moment, then not, and the focus back.
  const std::string main = std::to_string(reinterpret_cast<uintptr_t>(mainWindow));
  std::vector<std::string> orders;
  for (const std::string& entry : standin::CallLog())
    if (entry.rfind("SetWindowPos ", 0) == 0) orders.push_back(entry);
  // The whole list is compared, so a further SetWindowPos on any window, or the two in reverse
  // order, fails.
  EXPECT_EQ(orders, (std::vector<std::string>{"SetWindowPos HWND_TOPMOST " + main, "SetWindowPos HWND_NOTOPMOST " + main}));
  EXPECT_FALSE(GetWindowLongA(mainWindow, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetFocus(), mainWindow);
  Message(WM_INITMENU, reinterpret_cast<WPARAM>(stampel::Editor().menuBar), 0);
  EXPECT_FALSE(GetMenuState(stampel::Editor().menuBar, 13011, MF_BYCOMMAND) & MF_GRAYED);
  Command(21002);
  // Detached before it is destroyed, because Windows destroys a menu still attached to a window
  // together with that window.
  SetMenu(mainWindow, nullptr);
  DestroyMenu(bar);
}

TEST_F(EmblemDialog, AStoredWorkspaceOpensAsCentralWhereOnlyTheCentreIsAllowed) {
  // Takes the workspace out of the offered scopes, so the stored scope 0 becomes 1 and the row
  // with text 110 is selected.
  DataHandle("IsWork", "0");
  WriteScopeChoice(0, 1);
  Enter();
  HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(stampel::Editor().choice.scope, 1);
  for (const std::string& s : ComboTexts(dialog, stampel::kScopeCombo))
    EXPECT_NE(s, stampel::ModuleText(109)) << "no workspace entry";
  EXPECT_EQ(Selected(dialog, stampel::kScopeCombo), stampel::ModuleText(110));
}

TEST_F(EmblemDialog, TheQualifiedScopeOffersItsTwoListKinds) {
  WriteScopeChoice(0, 5);
  Enter();
  HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Picked by its label, since the row number depends on which scopes are offered. The stored page
  // kind 5 gives way to 13, the first of the two list kinds; row 1 then gives 14.
  standin::ui::Play(dialog, {standin::ui::PickRowText(stampel::kScopeCombo, stampel::Editor().qualifiedLabel)});
  EXPECT_EQ(stampel::Editor().choice.scope, 3);
  EXPECT_EQ(stampel::Editor().choice.reserved_2, 13);
  EXPECT_EQ(ComboTexts(dialog, stampel::kPageKindCombo).size(), 2u);
  standin::ui::Play(dialog, {standin::ui::PickRow(stampel::kPageKindCombo, 1)});
  EXPECT_EQ(stampel::Editor().choice.reserved_2, 14);
}

TEST_F(EmblemDialog, TheUniformButtonShowsOnlyInTheProjectScope) {
  struct Case {
    uint8_t scope;
    bool shown;
  };
  strcpy(system.project_name, "Demo");
  for (const Case& c : {Case{2, true}, Case{0, false}, Case{1, false}, Case{3, false}}) {
    SCOPED_TRACE(c.scope);
    WriteScopeChoice(c.scope, 1);
    Enter();
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(IsWindowVisible(GetDlgItem(dialog, stampel::kUniformButton)) != 0, c.shown);
    // Unloading also writes "Tabulon.Sta", so it has to come before the next pass writes its
    // scope. It stores the dialog as open too: the next Enter reopens it, 13011 then only beeps,
    // and Open still finds the dialog.
    Command(21002);
  }
}

TEST_F(EmblemDialog, TheUniformButtonRunsTheSettingsWithThePanelDisabled) {
  strcpy(system.project_name, "Demo");
  WriteScopeChoice(2, 1);
  Enter();
  HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // The button as an editable page leaves it (the edit permission has tests of its own).
  host->plan_writable = 1;
  EnableWindow(GetDlgItem(dialog, stampel::kUniformButton), TRUE);
  // Read while the settings box is up; it stays true, and the test fails, if the box never runs.
  bool panelEnabled = true;
  standin::ui::AnswerNextDialog("SetUniformBox", IDCANCEL,
                                {standin::ui::RunCode([&](HWND) { panelEnabled = IsWindowEnabled(dialog) != 0; })});
  // Leaves only the events of the click, so the search below cannot match an earlier dialog.
  standin::ui::ClearEvents();
  ASSERT_TRUE(standin::ui::Play(dialog, {standin::ui::ClickOn(stampel::kUniformButton)}));
  bool shown = false;
  for (const standin::ui::Event& e : standin::ui::Events()) shown = shown || e.name == "SetUniformBox";
  EXPECT_TRUE(shown);
  EXPECT_FALSE(panelEnabled) << "the emblem dialog is disabled while the settings run";
  EXPECT_TRUE(IsWindowEnabled(dialog));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
}

TEST_F(EmblemDialog, ArchiveLoadIsOffAtOpeningWithoutTheScopesEditRight) {
  // "Work" at 0 takes away the edit right, whereas "IsWork" at 0 takes away the scope itself.
  DataHandle("Work", "0");
  WriteScopeChoice(0, 1);
  Enter();
  HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, stampel::kArchiveLoadButton)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, stampel::kPlaceFieldButton))) << "no emblem file either";
}

// 1113 in the workspace: the packer of the settings started once with the archive folder (one
// argument though it holds a blank), the scope's folder, its drive and the typed name, and awaited.
TEST_F(EmblemDialog, TheArchiveSaveStartsThePackerOnTheScopesFolder) {
  CreateDirectoryA("C:\\My Archives", nullptr);
  // The part of Modul0 after ">" is the command line that is started, with "a" as its first
  // argument; DataSave is the archive folder, whose blank makes the quotes in the expected command
  // necessary.
  root->WriteFile("ZarvoWin32/UserSettings/SaveModLog.Ini",
                  "[DataSaveMod]\r\nModul0=Test>\\ZarvoWin32\\Packer a\r\nDataSave=C:\\My Archives\r\n");
  root->WriteFile("ZarvoWin32/Data/AramElso_1.Emb", "sheet");
  WriteScopeChoice(0, 1);
  Enter();
  HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  standin::ui::Step step;
  step.kind = standin::ui::StepKind::CommonDialog;
  step.match = "GetOpenFileName";
  // The file chooser itself returns FALSE: the typed name is taken by the hook when OK is sent, so
  // the packer starts without the chooser reporting success.
  step.answer = FALSE;
  // The name typed, then the template's own OK button, which the hook takes.
  step.actions = {standin::ui::TypeText(1152, "StrovanData"), standin::ui::RunCode([](HWND d) {
                    SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, IDOK)));
                  })};
  // Queued before the click, because the chooser opens and closes inside Play.
  standin::ui::Queue(step);
  standin::ClearCallLog();
  ASSERT_TRUE(standin::ui::Play(dialog, {standin::ui::ClickOn(stampel::kArchiveSaveButton)}));
  std::vector<std::string> started;
  for (const std::string& entry : standin::CallLog())
    if (entry.find("Packer") != std::string::npos) started.push_back(entry);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NE(started[0].find("\\ZarvoWin32\\Packer a \"C:\\My Archives\" \\ZarvoWin32\\Data\\ C: StrovanData"),
            std::string::npos)
      << started[0];
  // Awaited: the packer's record of its arguments is there when the button returns.
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Tmp/Packer.txt"), "a\nC:\\My Archives\n\\ZarvoWin32\\Data\\\nC:\nStrovanData\n");
  EXPECT_TRUE(IsWindowEnabled(dialog));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
}

TEST_F(EmblemDialog, TheMakerButtonsHaveTheirTips) {
  WriteScopeChoice(3, 13);
  Enter();
  // Reset between Enter and Open, so that only the tips set by the opening are compared, in number
  // and order.
  hubrix_double::Reset();
  ASSERT_NE(Open(), nullptr);
  std::vector<std::vector<long long>> tips;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow"))
    tips.push_back({c.numbers[2], c.numbers[3], c.numbers[4]});
  EXPECT_EQ(tips, (std::vector<std::vector<long long>>{{4103, 1673, 0}, {4105, 1674, 0}}))
      << "control, text of the module's resources";
}

// 4105 in the qualified scope: a Cancel of the maker choice changes nothing; OK makes the maker's
// folder (no maker chosen: "Symbols\") the scope's, with the list folder prepared.
TEST_F(EmblemDialog, TheMakerChoiceMovesTheQualifiedScopeToTheMakersFolder) {
  WriteScopeChoice(3, 13);
  Enter();
  HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(IsWindowEnabled(GetDlgItem(dialog, stampel::kMakerChoiceButton)));
  // A folder the module would not choose itself: finding it again shows that Cancel left the scope
  // alone, and its replacement shows that OK acted.
  strcpy(stampel::Editor().dataFolder, "C:\\Elsewhere\\");
  standin::ui::AnswerNextDialog("SetDataListManufacturerTypeBox", IDCANCEL);
  ASSERT_TRUE(standin::ui::Play(dialog, {standin::ui::ClickOn(stampel::kMakerChoiceButton)}));
  EXPECT_STREQ(stampel::Editor().dataFolder, "C:\\Elsewhere\\");
  standin::ui::AnswerNextDialog("SetDataListManufacturerTypeBox", IDOK);
  ASSERT_TRUE(standin::ui::Play(dialog, {standin::ui::ClickOn(stampel::kMakerChoiceButton)}));
  EXPECT_STREQ(stampel::Editor().dataFolder, "C:\\ZarvoWin32\\Gyarto\\Symbols\\");
  EXPECT_NE(GetFileAttributesA("C:\\ZarvoWin32\\Gyarto\\Symbols\\List"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(stampel::Editor().choice.reserved_2, 13);
}

TEST_F(EmblemDialog, TheDialogReopensWhereItWasMoved) {
  WriteScopeChoice(0, 1);
  Enter();
  HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // The state file keeps the position relative to the main window's client area, so it holds 120
  // and 90, while SetWindowPos and GetWindowRect work with the converted screen point.
  POINT at = {120, 90};
  ClientToScreen(mainWindow, &at);
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Unloaded with the dialog still open, which stores 1 at offset 1; an OK first would have closed
  // it.
  Command(21002);
  const std::string state = FileBytes(kStateFile);
  ASSERT_EQ(state.size(), 21u);
  EXPECT_EQ(IntAt(state, 1), 1) << "open at the close";
  EXPECT_EQ(IntAt(state, 13), 120);
  EXPECT_EQ(IntAt(state, 17), 90);
  // No 13011 follows: the entry alone has to bring the dialog back.
  Enter();
  dialog = standin::ui::FindOpenDialog("EmblemaDialogBox");
  ASSERT_NE(dialog, nullptr) << "reopened at the start";
  RECT r = {0, 0, 0, 0};
  GetWindowRect(dialog, &r);
  EXPECT_EQ(r.left, at.x);
  EXPECT_EQ(r.top, at.y);
}

TEST_F(EmblemDialog, AListEmblemOfTheQualifiedScopeMayBeEdited) {
  CreateDirectoryA("C:\\ZarvoWin32\\Gyarto\\Symbols", nullptr);
  // The sheet is there before Enter, because the permission is checked right after it; in the
  // archive load test the missing sheet is one reason why the place button is off.
  root->WriteFile("ZarvoWin32/Gyarto/Symbols/AdatLista_1.Emb", "sheet");
  WriteScopeChoice(3, 13);
  Enter();
  // Checked before the dialog opens, so the permission comes from the entry and not from the
  // dialog.
  EXPECT_EQ(host->plan_writable, 1);
  HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, stampel::kPlaceFieldButton)));
}

}  // namespace
}  // namespace stampeltest
