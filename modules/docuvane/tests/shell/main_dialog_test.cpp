// The documentation module in the host window: its start with and without its resource library,
// the open step's refusals, the print options and the page scope of the main dialog and what the
// close step writes and puts back.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <commdlg.h>
#include <drawcore/testing.h>

#include "docuvane_fixture.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/pageoutput/print_dialog.h"
#include "libs/planregistry/plan_type_order.h"
#include <standin/printers.h>
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "shell/main_dialog_rules.h"
#include "shell/module_shell.h"

namespace docuvanetest {
namespace {

using standin::ui::RunCode;

// Just BST_CHECKED counts, so a three-state box in its indeterminate state reads as not ticked.
bool Ticked(HWND dialog, int control) { return IsDlgButtonChecked(dialog, control) == BST_CHECKED; }
// A control the dialog does not have gives a null handle, and that reads as disabled too.
bool Enabled(HWND dialog, int control) { return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE; }
// Sends the command straight to the dialog procedure, with notification code 0 (BN_CLICKED) and no
// control handle. The button itself takes no part: its enabled state is not asked and it does not
// tick itself, so a tick seen afterwards was set by the dialog's handler. SendMessage returns once
// the handler is done, so the result can be checked on the next line.
void Press(HWND dialog, int control) { SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(control), 0); }

class MainDialogTest : public DocuvaneFixture {};

TEST_F(MainDialogTest, MissingResourceLibraryShowsItsPathAndUnloads) {
  // The file has to go before Enter, because the start is what loads the library.
  std::remove(root->Host("ZarvoWin32/Strovan/DokumentalHunRc.dll").c_str());
  // Kept from before the start, so that the comparison after Unload shows the host's own window
  // procedure back in its slot.
  const WNDPROC hostProc = host->window_proc_slot;
  Enter();
  ExpectOnlyTheLoadError("C:\\ZarvoWin32\\Strovan\\DokumentalHunRc.dll");
  // The same 21004 follows a refused opening and the end of the main dialog; a start that succeeds
  // posts 21001 instead.
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
  Unload();
  EXPECT_EQ(host->window_proc_slot, hostProc);
  EXPECT_EQ(hubrix_double::CountOf("CheckSTROVANToolBar"), 0) << "no close step without a start";
}

TEST_F(MainDialogTest, StartClearsThePermissionsAndPostsTheMainDialog) {
  // All four flags begin at 1, so the sum of 0 after Enter shows that the start cleared them; a
  // single flag left alone would make the sum 1.
  ond->project_writable = ond->field_store_writable = ond->edit_permission = 1;
  host->plan_writable = 1;
  Enter();
  EXPECT_EQ(ond->project_writable + ond->field_store_writable + ond->edit_permission + host->plan_writable, 0);
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21001});
  const std::vector<hubrix_double::Call> forbid = hubrix_double::CallsOf("SetProjectPagesProhibid");
  ASSERT_FALSE(forbid.empty());
  // The start's first call passes 1; its counterpart is the 0 in the close step's last call,
  // checked in TheCloseStepPutsTheHostBack.
  EXPECT_EQ(forbid[0].numbers[0], 1);
  // The texts of the start: a string the central tables have replaces the built-in default, a
  // missing one keeps it.
  EXPECT_STREQ(docuvane::State().texts.page, "lap..");
  // Set between two starts because the texts are filled in at Enter: the first start has already
  // shown the default, and the second one finds string 101 and takes it.
  hubrix_double::SetSharedString(101, "page");
  Unload();
  Enter();
  EXPECT_STREQ(docuvane::State().texts.page, "page");
  EXPECT_STREQ(docuvane::State().texts.unnamed, "Nincs elnevezve...");
  Unload();
}

TEST_F(MainDialogTest, FirstStartShowsTheDefaultOptionsAndWritesNothing) {
  MakeFacility();
  // The checks inside a script run just when the dialog really opens. Without this flag a dialog
  // that never came up would leave them unrun and the test green.
  bool shown = false;
  RunMainDialog({RunCode([&](HWND dialog) {
    shown = true;
    EXPECT_TRUE(Ticked(dialog, 29005));
    EXPECT_FALSE(Ticked(dialog, 29006));
    EXPECT_FALSE(Ticked(dialog, 32107));
    EXPECT_FALSE(Enabled(dialog, 32107));
    for (int control : {29001, 29003, 29004, 29005, 1010, 32101, 32102, 32103, 32104, 32108, 23002})
      EXPECT_TRUE(Enabled(dialog, control)) << control;
    EXPECT_FALSE(Enabled(dialog, 32105)) << "no difference display";
    EXPECT_FALSE(Enabled(dialog, 32106)) << "no text translation";
    EXPECT_FALSE(Enabled(dialog, 23001)) << "the plan kind has no current page";
    // 50 and 10 are the defaults of the progress dialog's place; they come back as the integers at
    // offsets 5 and 9 of the record when it is written.
    EXPECT_EQ(docuvane::State().print.ProgressLeft, 50);
    EXPECT_EQ(docuvane::State().print.ProgressTop, 10);
  })});
  EXPECT_TRUE(shown);
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
  Unload();
  EXPECT_TRUE(PrintSta().empty()) << "nothing changed, nothing written";
}

TEST_F(MainDialogTest, OneJobForAllIsWrittenAtCloseAsTheWholeRecord) {
  MakeFacility();
  // A single changed option is enough to have the whole record written, defaults included.
  RunMainDialog({RunCode([](HWND dialog) { Press(dialog, 29006); })});
  Unload();
  const std::string sta = PrintSta();
  // The record is packed: one mark byte and five 4-byte integers, 1 + 5 * 4 = 21. The integers
  // therefore start at the odd offsets 1, 5, 9, 13 and 17, in the order ShowPagesWhilePrinting,
  // ProgressLeft, ProgressTop, OneJobForAll, JobPerField.
  ASSERT_EQ(sta.size(), 21u);
  // The mark goes to disk as 255, the value it also has in memory while nothing is changed, so a
  // record read at the next start does not count as changed.
  EXPECT_EQ(static_cast<uint8_t>(sta[0]), 255);
  EXPECT_EQ(IntAt(sta, 1), 1);
  EXPECT_EQ(IntAt(sta, 5), 50);
  EXPECT_EQ(IntAt(sta, 9), 10);
  EXPECT_EQ(IntAt(sta, 13), 1);
  EXPECT_EQ(IntAt(sta, 17), 0);
  // The next start reads it back.
  RunMainDialog({RunCode([](HWND dialog) {
    EXPECT_TRUE(Ticked(dialog, 29006));
    EXPECT_TRUE(Enabled(dialog, 32107));
  })});
  Unload();
}

TEST_F(MainDialogTest, JobPerFieldFollowsOneJobForAll) {
  MakeFacility();
  RunMainDialog({RunCode([](HWND dialog) {
    // A reference into the module's state, so each check below sees what the press before it did.
    const docuvane::PrintStateRecord& p = docuvane::State().print;
    // The button is disabled at this point, but Press does not go through it, so this tests the
    // handler's own refusal and not the greyed control.
    Press(dialog, 32107);
    EXPECT_EQ(p.JobPerField, 0) << "32107 does nothing while 29006 is off";
    EXPECT_EQ(p.ChangeMark, 255);
    Press(dialog, 29006);
    Press(dialog, 32107);
    EXPECT_TRUE(Ticked(dialog, 32107));
    // Switching 29006 off hides the tick of 32107 and disables it without touching the stored
    // value. That is why switching 29006 on again shows the tick without another press of 32107.
    Press(dialog, 29006);
    EXPECT_EQ(p.JobPerField, 1) << "the option stays set";
    EXPECT_FALSE(Ticked(dialog, 32107));
    EXPECT_FALSE(Enabled(dialog, 32107));
    Press(dialog, 29006);
    EXPECT_TRUE(Ticked(dialog, 32107));
    EXPECT_TRUE(Enabled(dialog, 32107));
    Press(dialog, 29005);
    EXPECT_FALSE(Ticked(dialog, 29005));
    EXPECT_EQ(p.ShowPagesWhilePrinting, 0);
  })});
  Unload();
  const std::string sta = PrintSta();
  ASSERT_EQ(sta.size(), 21u);
  // The end state of the presses: 29005 went from its default 1 to 0, 29006 was pressed three
  // times and ends at 1, and 32107 took effect once and stays 1.
  EXPECT_EQ(IntAt(sta, 1), 0);
  EXPECT_EQ(IntAt(sta, 13), 1);
  EXPECT_EQ(IntAt(sta, 17), 1);
}

TEST_F(MainDialogTest, RefusedOpeningsCloseTheDialogAndUnload) {
  // One way for the open step to refuse: the project name, the store's signature and the field's
  // state go in, and the exact list of message numbers comes out.
  struct Case {
    const char* project;
    const char* signature;
    int fieldState;
    std::vector<long long> messages;
    const char* why;
  };
  // Apart from its one bad value each row is a project that would open, so the message can be
  // traced to that value. A missing name and the placeholder name share message 52.
  const Case kCases[] = {
      {"", kCurrentSignature, 2, {52}, "no project open"},
      {"......", kCurrentSignature, 2, {52}, "the placeholder name"},
      {"Doc", "ProjectDataBase for Brinvexo STROVAN V?.0", 2, {69}, "version 1"},
      {"Doc", "Something else entirely", 2, {51}, "an unknown version"},
      {"Doc", kCurrentSignature, 1, {54}, "the current field is not planned"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    // Every round begins with a reset and ends with Unload, so a case does not meet the calls or
    // the state of the one before it.
    hubrix_double::Reset();
    MakeFacility(c.signature, c.fieldState);
    strcpy(system.project_name, c.project);
    bool shown = false;
    standin::ui::ClearEvents();
    Enter();
    // Called for its side effect: it takes the 21001 that the start posted off the queue. The test
    // then gives that command itself, and the later check finds just the 21004 of the refusal.
    PostedCommands();
    standin::ui::AnswerNextDialog("ApplDialogBoxLog", IDOK, {RunCode([&](HWND) { shown = true; })});
    Command(21001);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
    Unload();
    EXPECT_EQ(host->redraw_hook, nullptr);
    EXPECT_EQ(host->page_redraw_callback, nullptr);
    // What the open step had set up before it refused must be gone as well: both host callbacks,
    // the segment buffers and the field descriptions.
    for (void* buffer : docuvane::State().PageSegmentBuffers) EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(docuvane::State().fieldDescriptions, nullptr);
    EXPECT_EQ(settings.current_field, 1) << "a failed open keeps the current field";
  }
}

TEST_F(MainDialogTest, AnOlderStoreForbidsSqliteAndTheCleanupButtons) {
  MakeFacility("ProjectData for Brinvexo STROVAN V8.4L");
  // Has to be set before the dialog opens. It makes the module set bit 0x80 and enable 32105,
  // which stays disabled in the first-start test, where this result is not given.
  hubrix_double::SetResult("IsDiffrent", 1);
  RunMainDialog({RunCode([&](HWND dialog) {
    // The V8.4L signature gives code 19, while the current one gives 39. With 19 the project stays
    // closed for writing, and 32104, enabled for the current store, is disabled.
    EXPECT_EQ(ond->project_version_code, 19);
    EXPECT_EQ(ond->project_writable, 0);
    EXPECT_FALSE(Enabled(dialog, 32104));
    EXPECT_FALSE(Enabled(dialog, 32106));
    EXPECT_TRUE(Enabled(dialog, 32105));
    EXPECT_TRUE(host->page_state_flags & 0x80);
  })});
  Unload();
  EXPECT_FALSE(host->page_state_flags & 0x80) << "the close clears the comparison bit";
}

TEST_F(MainDialogTest, TheCurrentStoreOpensForWriting) {
  MakeFacility();
  RunMainDialog({RunCode([&](HWND dialog) {
    EXPECT_EQ(ond->project_version_code, 39);
    EXPECT_EQ(ond->project_writable, 1);
    EXPECT_TRUE(Enabled(dialog, 32104));
    EXPECT_EQ(docuvane::State().ShownFieldNumber, 1);
    EXPECT_STREQ(docuvane::State().ProjectFolderPath, "C:\\Projects\\Doc.All\\");
    EXPECT_STREQ(docuvane::State().texts.fieldKinds[2], "Tervezett");
    // Both host callbacks are in place while the dialog is open. Other tests here check that they
    // are null again after Unload.
    EXPECT_EQ(host->page_redraw_callback, docuvane::StampRedrawHook);
    EXPECT_EQ(host->redraw_hook, docuvane::PageContentRedrawHook);
  })});
  Unload();
}

TEST_F(MainDialogTest, PageScopeIsShownAndKeptInTheProjectSettings) {
  MakeFacility();
  // A stored scope outside 0..2, written by the module's own close.
  RunMainDialog({RunCode([&](HWND) {
    settings.DocumentPageScope = 7;
    // A marker of 1 stands for changed settings, which is what gets the 7 written at the close so
    // that the second run can read it back.
    settings.change_marker = 1;
  })});
  Unload();
  RunMainDialog({RunCode([&](HWND dialog) {
    EXPECT_EQ(settings.DocumentPageScope, 7);
    EXPECT_TRUE(Ticked(dialog, 23003));
    // Put back to 255 so that the 1 found after the press can come from nothing but the press.
    settings.change_marker = 255;
    // The dialog has disabled this button because there is no current page, so the test enables it
    // before choosing that scope.
    EnableWindow(GetDlgItem(dialog, 23001), TRUE);
    Press(dialog, 23001);
    EXPECT_TRUE(Ticked(dialog, 23001));
    EXPECT_FALSE(Ticked(dialog, 23003));
    EXPECT_EQ(settings.DocumentPageScope, 0);
    EXPECT_EQ(settings.change_marker, 1);
  })});
  Unload();
  const std::string sta = ReadAll(root->Host("Projects/Doc.All/Doc.Sta"));
  // The scope is the 4-byte integer at offset 3770, so the file must hold at least 3770 + 4 = 3774
  // bytes before it can be read.
  ASSERT_GE(sta.size(), 3774u) << "the project's settings are written at close";
  EXPECT_EQ(IntAt(sta, 3770), 0);
}

TEST(MainDialogRules, ScopeButtonsAndCurrentPages) {
  // Scopes 0, 1 and 2 have a button each; a value outside that range, on either side, falls back
  // to 23003.
  const struct { int scope, button; } kScopes[] = {{0, 23001}, {1, 23002}, {2, 23003}, {7, 23003}, {-1, 23003}};
  for (const auto& c : kScopes) EXPECT_EQ(docuvane::ScopeButton(c.scope), c.button) << c.scope;

  // A case writes one 16-bit value at the byte offset "entry" of the plan record and then asks for
  // the given plan kind.
  struct Case { int kind; size_t entry; int16_t value; bool expected; const char* why; };
  const Case kCases[] = {
      {2, offsetof(PlanStateRecord, page_of_kind_2), 3, true, "a circuit page"},
      {2, offsetof(PlanStateRecord, page_of_kind_2), 0, false, "no circuit page"},
      {6, offsetof(PlanStateRecord, page_of_kind_6), 1, true, "a single-line page"},
      {10, offsetof(PlanStateRecord, page_of_kind_10), -1, false, "no layout page"},
      {20, offsetof(PlanStateRecord, page_of_kind_20), 2, true, "the last kind with an entry"},
      {12, offsetof(PlanStateRecord, page_of_kind_12), 4, false, "kind 12 without its technical plan"},
      {12, offsetof(PlanStateRecord, technical_plan_number), 4, true, "kind 12 with both entries"},
      {14, offsetof(PlanStateRecord, page_of_kind_2), 5, false, "a kind without an entry"},
  };
  PlanStateRecord plan;
  memset(&plan, 0, sizeof plan);
  // The record is not cleared between cases, so their order matters. Kind 12 is first asked with
  // page_of_kind_12 at 4 and technical_plan_number still 0, which gives false. The next case adds
  // the technical plan number on top of the 4 already there, and both together give true.
  for (const Case& c : kCases) {
    plan.plan_kind = static_cast<uint8_t>(c.kind);
    // Copied bytewise because the target is known just by its offset, not by a typed member.
    memcpy(reinterpret_cast<char*>(&plan) + c.entry, &c.value, sizeof c.value);
    EXPECT_EQ(docuvane::HasCurrentPage(&plan), c.expected) << c.why;
  }
  EXPECT_FALSE(docuvane::HasCurrentPage(nullptr));
}

TEST(MainDialogRules, TranslationIsTheFirstIntOfTheHostSettings) {
  // A zeroed buffer the size of the host record, so the settings pointer in it starts out null.
  std::vector<uint8_t> bytes(sizeof(ApplDllVezMu), 0);
  ApplDllVezMu* h = reinterpret_cast<ApplDllVezMu*>(bytes.data());
  EXPECT_FALSE(docuvane::TranslationOn(h)) << "no settings block";
  // The other integers are 1 on purpose: an answer that looked beyond the first one would come out
  // true here.
  int32_t block[4] = {0, 1, 1, 1};
  h->display_translation_settings = block;
  EXPECT_FALSE(docuvane::TranslationOn(h));
  // 2 and not 1, to show that another non-zero value counts as on too.
  block[0] = 2;
  EXPECT_TRUE(docuvane::TranslationOn(h));
}

TEST_F(MainDialogTest, WhileAWorkerRunsEveryCommandIsRefused) {
  MakeFacility();
  RunMainDialog({RunCode([&](HWND dialog) {
    // The flag alone stands for a running worker; no thread is started. It is cleared again at the
    // end of the script, since command 1, which closes the dialog, is refused as long as it is
    // set.
    docuvane::State().ModuleWorkerBusy = 1;
    for (int id : {29002, 1, 29006}) Press(dialog, id);
    // One message 902 for each of the three presses. The last one, 29006, would otherwise have
    // switched OneJobForAll on.
    EXPECT_EQ(Messages(), (std::vector<long long>{902, 902, 902}));
    EXPECT_EQ(docuvane::State().print.OneJobForAll, 0);
    EXPECT_TRUE(IsWindow(dialog)) << "command 1 did not close the dialog";
    EXPECT_TRUE(drawcore::CurrentMessageLine().empty());
    docuvane::State().ModuleWorkerBusy = 0;
  })});
  Unload();
}

TEST_F(MainDialogTest, TheCloseStepPutsTheHostBack) {
  MakeFacility();
  RunMainDialog({});
  EXPECT_EQ(docuvane::State().ModuleWorkerBusy, 0);
  // Forgets what the start and the dialog called, so that the calls examined below are those of
  // the close step.
  hubrix_double::Reset();
  Unload();
  const std::vector<hubrix_double::Call> toolbar = hubrix_double::CallsOf("CheckSTROVANToolBar");
  ASSERT_FALSE(toolbar.empty());
  EXPECT_EQ(toolbar[0].numbers, (std::vector<long long>{32102, 1}));
  EXPECT_EQ(host->redraw_hook, nullptr);
  EXPECT_EQ(host->page_redraw_callback, nullptr);
  // Collected in call order and compared as a whole list, so a missing, additional or reordered
  // toolbar item fails the test.
  std::vector<long long> unlocked;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("DisabledSTROVANToolBar")) {
    EXPECT_EQ(c.numbers[1], 0);
    unlocked.push_back(c.numbers[0]);
  }
  EXPECT_EQ(unlocked, (std::vector<long long>{301, 302, 621, 312, 306, 300, 311, 1011, 32135, 397}));
  EXPECT_EQ(dialogmodule::Shell().passThrough, 1);
  const std::vector<hubrix_double::Call> forbid = hubrix_double::CallsOf("SetProjectPagesProhibid");
  ASSERT_FALSE(forbid.empty());
  EXPECT_EQ(forbid.back().numbers[0], 0);
}

TEST_F(MainDialogTest, PrinterSetupRemembersThePrinterInTheHostSettings) {
  MakeFacility();
  strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Zarvo.ini");
  HWND owner = nullptr;
  RunMainDialog({RunCode([&](HWND dialog) {
    // The handle value is kept for comparison after the dialog is gone; it is not used as a window
    // again.
    owner = dialog;
    // The answer must be waiting before the press, because the press does not return until the
    // common dialog has ended.
    standin::ui::AnswerNextCommonDialog(TRUE, "Standard Printer", "PrintDlg");
    Press(dialog, 1011);
  })});
  Unload();
  char set[128] = {0};
  GetPrivateProfileStringA("Printer", "Set", "", set, sizeof set, host->settings_ini_path);
  EXPECT_STREQ(set, "Standard Printer");
  PRINTDLGA record;
  memcpy(&record, host->print_dialog, sizeof record);
  EXPECT_EQ(record.hwndOwner, owner) << "the dialog owns the printer set-up";
  // PD_PRINTSETUP makes PrintDlg show the set-up dialog in place of the print dialog. Left in the
  // host's record, it would do the same to a later call with that record.
  EXPECT_EQ(record.Flags & (PD_PRINTSETUP | PD_RETURNDC), 0u);
}

TEST_F(MainDialogTest, PrintSettingsArePlayedAndKeptPerPrinter) {
  MakeFacility();
  standin::SetPrinters({{"Test PDF", 420, 297, 300, true}});
  // The drawing is 840 by 594 on paper of 420 by 297, twice as large both ways, so the fitting
  // rate is 0.5 in either direction.
  host->drawing_size->sheetWidth = 840;
  host->drawing_size->sheetHeight = 594;
  host->drawing_settings->printCopies = 1;
  host->drawing_settings->paperRateX = host->drawing_settings->paperRateY = 1;
  const std::string ini = "C:\\ZarvoWin32\\UserSettings\\User.ini";
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  // Rate Y alone is in the printer's section. It starts at 0.001 from there, while the copies and
  // rate X start at the 1 of the drawing settings.
  WritePrivateProfileStringA("Test PDF", "PaperRate.Y", "0.001", ini.c_str());
  std::string copiesShown, rateYShown;
  bool rateYEnabled = true;
  RunMainDialog({RunCode([&](HWND dialog) {
    // The steps run in order inside the box, each on the state left by the one before. The box is
    // modal, so they have to be queued before the press of 29002 that opens it.
    standin::ui::AnswerNextDialog(
        "PrintDialogBox", IDOK,
        {RunCode([&](HWND box) {
           const pageoutput::PrintSettingValues& v = pageoutput::PrintDialog().work;
           EXPECT_DOUBLE_EQ(v.rateY, 0.001) << "read from the printer's section";
           SendMessageA(box, WM_COMMAND, 29041, 0);
           EXPECT_DOUBLE_EQ(v.rateY, 0.001) << "the down button stops at 0.001";
           SendMessageA(box, WM_COMMAND, 29032, 0);
           EXPECT_EQ(v.copies, 1) << "the down button stops at 1";
         }),
         standin::ui::TypeText(29030, "0"),
         RunCode([&](HWND) { EXPECT_EQ(pageoutput::PrintDialog().work.copies, 1) << "0 copies keeps the count"; }),
         standin::ui::TypeText(29030, "2"),
         standin::ui::TypeText(29036, "0.0005"),
         RunCode([&](HWND) { EXPECT_DOUBLE_EQ(pageoutput::PrintDialog().work.rateX, 1) << "0.0005 is ignored"; }),
         standin::ui::ClickOn(2230),
         standin::ui::ClickOn(29043),
         RunCode([&](HWND box) {
           const pageoutput::PrintSettingValues& v = pageoutput::PrintDialog().work;
           // 420 / 840 = 0.5. Rate Y, 0.001 until then, becomes 0.5 in the same step, and its edit
           // field is disabled.
           EXPECT_DOUBLE_EQ(v.rateX, 0.5) << "420 mm of paper over 840 mm of drawing";
           EXPECT_DOUBLE_EQ(v.rateY, 0.5);
           char text[64] = {0};
           GetDlgItemTextA(box, 29030, text, sizeof text);
           // The texts are copied out while the box exists and compared after the unload.
           copiesShown = text;
           GetDlgItemTextA(box, 29039, text, sizeof text);
           rateYShown = text;
           rateYEnabled = IsWindowEnabled(GetDlgItem(box, 29039)) != FALSE;
         })});
    Press(dialog, 29002);
  })});
  Unload();
  EXPECT_EQ(copiesShown, "2");
  EXPECT_EQ(rateYShown, " 0.500000");
  EXPECT_FALSE(rateYEnabled) << "rate Y follows rate X";
  // The default "none" tells a key that was never written from one that has a value, which the
  // checks for unchanged keys depend on.
  auto key = [&](const char* name) {
    char text[64] = {0};
    GetPrivateProfileStringA("Test PDF", name, "none", text, sizeof text, ini.c_str());
    return std::string(text);
  };
  EXPECT_EQ(key("PrintCopyNumber"), "2");
  EXPECT_EQ(key("PrintEqualYX"), "1");
  EXPECT_NE(key("PaperRate.X"), "none");
  EXPECT_EQ(key("Paper.X"), "none") << "an unchanged key is not written";
  EXPECT_EQ(key("PrintBlackText"), "none");
  EXPECT_EQ(host->drawing_settings->printCopies, 2);
  EXPECT_DOUBLE_EQ(host->drawing_settings->paperRateY, 0.5);
  // Pairs of the third and fourth number of each call: 29043 and 29143 share 1125, 29044 and 29145
  // share 1126.
  std::vector<std::pair<long long, long long>> tips;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow")) tips.push_back({c.numbers[2], c.numbers[3]});
  EXPECT_EQ(tips, (std::vector<std::pair<long long, long long>>{{29043, 1125}, {29143, 1125}, {29044, 1126}, {29145, 1126}}));
  EXPECT_GE(hubrix_double::CountOf("DestroyToolTipWindow"), 1) << "the tips go with the dialog";
}

// An owner-drawn spin button notifies its press, its release and its click: one click is one step.
TEST_F(MainDialogTest, OneClickOnAPrintSettingsSpinButtonIsOneStep) {
  MakeFacility();
  standin::SetPrinters({{"Test PDF", 420, 297, 300, true}});
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  struct Case {
    int button;
    int copies;
    double rateX, rateY;
    int offsetX, offsetY;
  };
  // Each box is first typed to 3 copies, rates of 0.5 and offsets of 5, and one button then moves
  // one value. For 29031 one step gives 4 copies, where a click counted twice would give 5; rates
  // move by 0.05 and offsets by 1.
  const Case cases[] = {
      {29031, 4, 0.5, 0.5, 5, 5},  {29032, 2, 0.5, 0.5, 5, 5},  {29037, 3, 0.55, 0.5, 5, 5},
      {29038, 3, 0.45, 0.5, 5, 5}, {29040, 3, 0.5, 0.55, 5, 5}, {29041, 3, 0.5, 0.45, 5, 5},
      {32009, 3, 0.5, 0.5, 6, 5},  {32010, 3, 0.5, 0.5, 4, 5},  {32011, 3, 0.5, 0.5, 5, 6},
      {32012, 3, 0.5, 0.5, 5, 4},
  };
  // Holds copies of the values, because the dialog's working values are the same object in every
  // round.
  std::vector<pageoutput::PrintSettingValues> seen;
  RunMainDialog({RunCode([&](HWND dialog) {
    for (const Case& c : cases) {
      standin::ui::AnswerNextDialog(
          "PrintDialogBox", IDCANCEL,
          {standin::ui::TypeText(29030, "3"), standin::ui::TypeText(29036, "0.5"),
           standin::ui::TypeText(29039, "0.5"), standin::ui::TypeText(32007, "5"),
           standin::ui::TypeText(32008, "5"), standin::ui::ClickOn(c.button),
           RunCode([&](HWND) { seen.push_back(pageoutput::PrintDialog().work); })});
      Press(dialog, 29002);
    }
  })});
  Unload();
  // Must hold before the loop, which pairs results and cases by index: a box that did not open
  // would shift every later result to the wrong button.
  ASSERT_EQ(seen.size(), sizeof cases / sizeof cases[0]);
  for (size_t i = 0; i < seen.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(seen[i].copies, c.copies) << "button " << c.button;
    // Compared with a tolerance, as steps of 0.05 have no exact binary form.
    EXPECT_NEAR(seen[i].rateX, c.rateX, 1e-6) << "button " << c.button;
    EXPECT_NEAR(seen[i].rateY, c.rateY, 1e-6) << "button " << c.button;
    EXPECT_EQ(seen[i].offsetX, c.offsetX) << "button " << c.button;
    EXPECT_EQ(seen[i].offsetY, c.offsetY) << "button " << c.button;
  }
}

TEST_F(MainDialogTest, ACancelledPrintDialogKeepsWhatItReadAndShowsPageOneOfAWiderScope) {
  MakeFacility();
  standin::SetPrinters({{"Test PDF", 420, 297, 300, true}});
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  // The file says 4 and the drawing settings say 1, so a 4 after the cancel shows that reading the
  // printer's section was enough to change the settings.
  WritePrivateProfileStringA("Test PDF", "PrintCopyNumber", "4", "C:\\ZarvoWin32\\UserSettings\\User.ini");
  host->drawing_settings->printCopies = 1;
  RunMainDialog({RunCode([&](HWND dialog) {
    settings.DocumentPageScope = 1;
    plan.plan_kind = 6;
    plan.current_page = 3;
    standin::ui::AnswerNextDialog("PrintDialogBox", IDCANCEL);
    Press(dialog, 29002);
    EXPECT_EQ(plan.plan_kind, 2) << "a scope wider than the current page shows page 1 of the circuit plan";
    EXPECT_EQ(plan.current_page, 1);
  })});
  Unload();
  EXPECT_EQ(host->drawing_settings->printCopies, 4) << "read from the file, kept though cancelled";
}

TEST_F(MainDialogTest, WithoutAPrinterThePrintSettingsDoNotOpen) {
  MakeFacility();
  standin::SetPrinters({});
  bool opened = false;
  RunMainDialog({RunCode([&](HWND dialog) {
    // Prepared although the box should not open: if it did, the script would set the flag and the
    // box would be closed instead of waiting.
    standin::ui::AnswerNextDialog("PrintDialogBox", IDOK, {RunCode([&](HWND) { opened = true; })});
    Press(dialog, 29002);
    // Takes away the unused answer, which would otherwise be given to the next dialog.
    standin::ui::ClearQueue();
  })});
  Unload();
  EXPECT_FALSE(opened);
  int boxes = 0;
  for (const standin::ui::Event& e : standin::ui::Events())
    if (e.kind == standin::ui::StepKind::Box) ++boxes;
  EXPECT_EQ(boxes, 1) << "Drawcore's message 8";
}

TEST_F(MainDialogTest, AboutAndHelp) {
  MakeFacility();
  RunMainDialog({RunCode([&](HWND dialog) {
    standin::ui::AnswerNextDialog("AboutBox", IDOK);
    Press(dialog, 21006);
    Press(dialog, 21005);
    // The second way to the help: WM_HELP must lead to the same topic file as command 21005, hence
    // the count of 2 below.
    SendMessageA(dialog, WM_HELP, 0, 0);
  })});
  Unload();
  const std::vector<hubrix_double::Call> about = hubrix_double::CallsOf("BoxAbout");
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].texts, std::vector<std::string>{"V10.1.240212"});
  int help = 0;
  for (const std::string& e : standin::CallLog())
    if (e.rfind("HtmlHelp ", 0) == 0 && e.find("Dokument") != std::string::npos) ++help;
  EXPECT_EQ(help, 2);
}

// The plan type order (32103): a cancelled "TypeSortBox" puts the order back and writes nothing, an
// OK with a changed order writes it; in "TypeSortingBox" a chosen position takes the selected type.
TEST_F(MainDialogTest, ThePlanTypeOrderIsKeptOnlyWhenTheSortDialogEndsWithOk) {
  MakeFacility();
  const std::string userIni = root->Host("ZarvoWin32/UserSettings/User.ini");
  // Cancel comes first so that its round finds a file without the keys; after the OK round
  // PlanTypeSort1 would already be there.
  for (INT_PTR button : {IDCANCEL, IDOK}) {
    RunMainDialog({RunCode([&](HWND dialog) {
      standin::ui::AnswerNextDialog("TypeSortBox", button, {RunCode([](HWND sort) {
        // Queued from inside the outer box, before the presses that follow, since the inner box
        // opens while one of them is being handled.
        standin::ui::AnswerNextDialog("TypeSortingBox", IDOK, {RunCode([](HWND sorting) {
          // Row 0 is the chosen position and type 3 the selected type, so type 3 goes to the front
          // and type 0 moves to index 1.
          ListView_SetItemState(GetDlgItem(sorting, 1651), 0, LVIS_SELECTED, LVIS_SELECTED);
        })});
        planregistry::PlanTypes().selected = 3;
        Press(sort, 32102);
        Press(sort, 32101);
      })});
      Press(dialog, 32103);
    })});
    Unload();
    const planregistry::PlanTypeOrder& order = planregistry::PlanTypes();
    const std::string ini = ReadAll(userIni);
    if (button == IDCANCEL) {
      EXPECT_EQ(order.types[0], 0) << "put back";
      EXPECT_EQ(order.ElrendezSzerel, 1);
      EXPECT_EQ(ini.find("PlanTypeSort1"), std::string::npos) << ini;
    } else {
      EXPECT_EQ(order.types[0], 3) << "mounting pages first";
      EXPECT_EQ(order.types[1], 0);
      EXPECT_EQ(order.ElrendezSzerel, 0);
      // The keys count from 1 and the array from 0: types[0] is stored as PlanTypeSort1.
      EXPECT_NE(ini.find("PlanTypeSort1=3"), std::string::npos) << ini;
      EXPECT_NE(ini.find("ElrendezSzerel=0"), std::string::npos) << ini;
      // Positions 5..8 hold their types still: neither file gets those keys, so the project's
      // file does not override what the user keeps.
      char project[MAX_PATH];
      planregistry::ProjectSettingsFilePath(project, sizeof project);
      ASSERT_TRUE(project[0]);
      for (const char* file : {"C:\\ZarvoWin32\\UserSettings\\User.ini", static_cast<const char*>(project)})
        for (const char* key : {"PlanTypeSort5", "PlanTypeSort8"}) {
          char value[16] = {0};
          GetPrivateProfileStringA("PlansLists", key, "none", value, sizeof value, file);
          EXPECT_STREQ(value, "none") << file << " " << key;
        }
      char first[16] = {0};
      GetPrivateProfileStringA("PlansLists", "PlanTypeSort1", "none", first, sizeof first, project);
      EXPECT_STREQ(first, "3") << "a changed key goes to the project's file too";
    }
  }
}

// Drag and drop in "TypeSortBox": the selected row (type 5 at position 5) dropped on row 1 takes
// position 1 and pushes types 1..4 one down; a drop beside the rows moves nothing; OK writes it.
TEST_F(MainDialogTest, ATypeDraggedInTheSortDialogMovesToTheRowItIsDroppedOn) {
  MakeFacility();
  // The order outlives a single test, so it is set back to its defaults before positions are
  // compared.
  planregistry::PlanTypes() = planregistry::PlanTypeOrder();
  std::vector<int> afterMiss, afterDrop;
  RunMainDialog({RunCode([&](HWND dialog) {
    standin::ui::AnswerNextDialog("TypeSortBox", IDOK, {RunCode([&](HWND sort) {
      HWND list = GetDlgItem(sort, 1651);
      // Plays a drag as the dialog sees it: the list's begin-drag notification for row 5, then a
      // mouse move and a button release over the target row, both sent to the dialog.
      const auto dragTo = [&](int row, int dx) {
        NMLISTVIEW begin{};
        begin.hdr.hwndFrom = list;
        begin.hdr.idFrom = 1651;
        begin.hdr.code = LVN_BEGINDRAG;
        begin.iItem = 5;
        SendMessageA(sort, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&begin));
        RECT r{};
        // LVM_GETITEMRECT reads from "left" which rectangle is wanted, then overwrites the
        // structure with the result.
        r.left = LVIR_BOUNDS;
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        POINT at = {r.left + 10 + dx, (r.top + r.bottom) / 2};
        // The rectangle is in the list's client coordinates, but the mouse messages go to the
        // dialog and need its own.
        MapWindowPoints(list, sort, &at, 1);
        SendMessageA(sort, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageA(sort, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
      };
      ListView_SetItemState(list, 5, LVIS_SELECTED, LVIS_SELECTED);
      dragTo(1, -100000);  // left of the list: no row to drop on
      afterMiss.assign(planregistry::PlanTypes().types, planregistry::PlanTypes().types + 8);
      dragTo(1, 0);
      afterDrop.assign(planregistry::PlanTypes().types, planregistry::PlanTypes().types + 8);
    })});
    Press(dialog, 32103);
  })});
  Unload();
  EXPECT_EQ(afterMiss, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(afterDrop, (std::vector<int>{0, 5, 1, 2, 3, 4, 6, 7}));
  // The selection goes along with the moved type, from row 5 to row 1.
  EXPECT_EQ(planregistry::PlanTypes().selected, 1);
  const std::string ini = ReadAll(root->Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_NE(ini.find("PlanTypeSort2=5"), std::string::npos) << ini;
}

// The print run's progress dialog opens at its place of "Print.Sta" (host client coordinates, 50/10
// at first) and, moved, leaves its new place there at the close; a machine without a printer ends
// the run at once.
TEST_F(MainDialogTest, TheProgressDialogOpensAtItsPlaceAndKeepsWhereItWasMoved) {
  MakeFacility();
  POINT opened{-1, -1}, expected{50, 10};
  RunMainDialog({RunCode([&](HWND dialog) {
    // Turns the stored client position 50/10 into screen coordinates, the ones GetWindowRect
    // reports for the opened dialog.
    ClientToScreen(docuvane::MainWindow(), &expected);
    standin::ui::AnswerNextDialog("NyomtatasBox", IDCANCEL, {RunCode([&](HWND progress) {
      RECT r{};
      GetWindowRect(progress, &r);
      opened = {r.left, r.top};
      // Moved by 30 and 20 with its size kept, so the file must afterwards hold 50 + 30 = 80 and
      // 10 + 20 = 30, again in client coordinates.
      MoveWindow(progress, r.left + 30, r.top + 20, r.right - r.left, r.bottom - r.top, TRUE);
    })});
    Press(dialog, 1010);
  })});
  Unload();
  EXPECT_EQ(opened.x, expected.x);
  EXPECT_EQ(opened.y, expected.y);
  const std::string sta = PrintSta();
  ASSERT_EQ(sta.size(), 21u);
  EXPECT_EQ(IntAt(sta, 5), 80);
  EXPECT_EQ(IntAt(sta, 9), 30);
  EXPECT_EQ(docuvane::State().ModuleWorkerBusy.load(), 0);
}

// A worker that drives the host's window with SendMessage until it is asked to stop, and then ends
// its run by itself (as a print run ends its job and closes its units).
struct SendingWorker {
  HWND window = nullptr;
  std::atomic<int> sends{0};
  std::atomic<bool> endedItself{false};
  static DWORD WINAPI Run(LPVOID p) {
    SendingWorker* w = static_cast<SendingWorker*>(p);
    while (!docuvane::State().workerStop) {
      // SendMessage to another thread's window returns after that thread has handled the message.
      // A close step that merely blocked on the thread handle would wait for a worker that in turn
      // waits for it, so this loop tests that sent messages are still served during the wait.
      SendMessageA(w->window, WM_NULL, 0, 0);
      ++w->sends;
    }
    // Reached just by leaving the loop; a thread ended by force would leave the flag false.
    w->endedItself = true;
    return 0;
  }
};

TEST_F(MainDialogTest, UnloadingDuringARunStopsTheWorkerAndWaitsForIt) {
  MakeFacility();
  RunMainDialog({});
  // Lives on the test's stack and is used by the thread, so the thread must have ended before the
  // test returns.
  SendingWorker worker;
  worker.window = mainWindow;
  docuvane::State().ModuleWorkerBusy = 1;
  HANDLE thread = CreateThread(nullptr, 0, SendingWorker::Run, &worker, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  // The close step needs both the busy flag and this handle to find the run it has to stop and
  // wait for.
  docuvane::State().ModuleWorkerThread = thread;
  Unload();
  EXPECT_TRUE(worker.endedItself) << "the close step went on only after the worker's end";
  // A timeout of 0 asks without waiting: the thread must already have ended when Unload returned.
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
  EXPECT_EQ(docuvane::State().ModuleWorkerBusy, 0);
  EXPECT_EQ(host->redraw_hook, nullptr);
  CloseHandle(thread);
}

// A worker half way through a record walk of the sheet until it is let go.
class WalkingWorker {
 public:
  // Returns once the thread has rewound the records and set walking_, so whoever creates the
  // object can rely on a walk being open from the next line on.
  WalkingWorker()
      : thread_([this] {
          rewind_record();
          std::unique_lock<std::mutex> hold(lock_);
          walking_ = true;
          changed_.notify_all();
          // Gives the lock up while waiting, which lets the constructor and the destructor take
          // it. The condition also covers wake-ups without cause and a done_ set before the wait
          // began.
          changed_.wait(hold, [this] { return done_; });
          hold.unlock();
          // Reads on until 0, the end of the records, so that the walk is finished and not left
          // open.
          while (next_record(252, 1) != 0) {
          }
        }) {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [this] { return walking_; });
  }
  ~WalkingWorker() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      done_ = true;
    }
    changed_.notify_all();
    // Needed before the members go: the thread uses the lock and the condition, and destroying a
    // std::thread that is still joinable ends the program.
    thread_.join();
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool walking_ = false, done_ = false;
  // Declared last on purpose: members are initialised in order of declaration, and the thread uses
  // the lock, the condition and both flags as soon as it starts.
  std::thread thread_;
};

TEST_F(MainDialogTest, RedrawHooksDrawNothingWhileAWorkerWalks) {
  MakeFacility();
  RunMainDialog({RunCode([&](HWND) {
    // The number of these calls serves as the trace of a redraw: it must stay the same while the
    // busy flag is set.
    const int before = hubrix_double::CountOf("SetBaseCheckMouseSkip");
    {
      // The block ends the worker's life, and with it the walk, before the final count is taken.
      WalkingWorker worker;
      docuvane::State().ModuleWorkerBusy = 1;
      host->page_redraw_callback(nullptr);
      host->redraw_hook(nullptr);
      EXPECT_EQ(hubrix_double::CountOf("SetBaseCheckMouseSkip"), before);
      EXPECT_TRUE(drawcore::WalkOverlaps().empty()) << "a host repaint makes no second walk";
      // Were the hooks to draw while the worker walks, the guard would see it.
      docuvane::State().ModuleWorkerBusy = 0;
      host->page_redraw_callback(nullptr);
      EXPECT_EQ(drawcore::WalkOverlaps().size(), 1u);
    }
    // Three hook calls were made, but just the one after the flag was cleared drew, hence one call
    // more than before.
    EXPECT_EQ(hubrix_double::CountOf("SetBaseCheckMouseSkip"), before + 1);
  })});
  Unload();
}

}  // namespace
}  // namespace docuvanetest
