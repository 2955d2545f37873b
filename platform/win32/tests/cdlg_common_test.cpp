// Common dialogs answered by the UI script: open and save file names (folders, default
// extensions, names that must exist, the overwrite question, hooks with their notifications
// and CDM_* questions, a buffer too small), cancel with nothing queued, print, colour and font.

#include <windows.h>

#include <commdlg.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "standin/ui_script.h"
#include "testsupport/scratch.h"

namespace {

std::vector<std::string>* gLog = nullptr;
bool gRefuseOk = false;

UINT_PTR CALLBACK Hook(HWND dlg, UINT msg, WPARAM, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    auto* ofn = reinterpret_cast<OPENFILENAMEA*>(lParam);
    if (gLog) gLog->push_back("init " + std::to_string(ofn->lCustData));
    return TRUE;
  }
  if (msg != WM_NOTIFY || !gLog) return FALSE;
  auto* n = reinterpret_cast<OFNOTIFYA*>(lParam);
  HWND fd = GetParent(dlg);
  char buf[MAX_PATH] = {};
  switch (n->hdr.code) {
    case CDN_INITDONE:
      CommDlg_OpenSave_SetControlText(fd, stc1, "Plan:");
      GetDlgItemTextA(fd, stc1, buf, sizeof buf);
      gLog->push_back(std::string("initdone ") + buf);
      return TRUE;
    case CDN_FOLDERCHANGE:
      CommDlg_OpenSave_GetFolderPath(fd, buf, sizeof buf);
      gLog->push_back(std::string("folder ") + buf);
      return TRUE;
    case CDN_FILEOK:
      CommDlg_OpenSave_GetSpec(fd, buf, sizeof buf);
      gLog->push_back(std::string("fileok ") + buf + " " + n->lpOFN->lpstrFile);
      if (gRefuseOk) {
        SetWindowLongA(dlg, DWL_MSGRESULT, 1);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

struct CommonDialogs : ::testing::Test {
  testsupport::ScratchRoot root;
  std::vector<std::string> log;
  char file[MAX_PATH] = {};
  char title[64] = {};
  OPENFILENAMEA ofn{};
  void SetUp() override {
    standin::ui::ClearQueue();
    standin::ui::ClearEvents();
    standin::ui::ClearFailures();
    root.WriteFile("Projects/Demo.All/Plan.Dat", "x");
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = "Field stores (*.Dat)\0*.Dat\0All files\0*.*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    ofn.lpstrInitialDir = "C:\\Projects\\Demo.All";
    ofn.lpstrDefExt = "Dat";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    gLog = &log;
  }
  void TearDown() override {
    gLog = nullptr;
    gRefuseOk = false;
    standin::ui::SetStrict(false);
  }
};

TEST_F(CommonDialogs, OpenAnsweredByTheScriptGivesThePathItsPartsAndTheLog) {
  standin::ui::AnswerNextCommonDialog(TRUE, "plan", "GetOpenFileName");
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_STREQ(file, "C:\\Projects\\Demo.All\\plan.Dat") << "the folder and the default extension";
  EXPECT_EQ(ofn.nFileOffset, 21);
  EXPECT_EQ(ofn.nFileExtension, 26);
  EXPECT_STREQ(title, "plan.Dat");
  EXPECT_EQ(ofn.nFilterIndex, 1u);
  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, standin::ui::StepKind::CommonDialog);
  EXPECT_EQ(events[0].name, "GetOpenFileName");
  EXPECT_EQ(events[0].caption, "Open");
  EXPECT_EQ(events[0].answer, TRUE);
  EXPECT_TRUE(events[0].scripted);
}

TEST_F(CommonDialogs, AFileCanBePickedFromTheListOfTheChosenType) {
  root.WriteFile("Projects/Demo.All/Notes.Txt", "n");
  standin::ui::Step step;
  step.kind = standin::ui::StepKind::CommonDialog;
  step.answer = TRUE;
  step.actions = {standin::ui::RunCode([](HWND d) {
                    EXPECT_EQ(SendDlgItemMessageA(d, lst1, LB_GETCOUNT, 0, 0), 1)
                        << "only the field store matches *.Dat";
                  }),
                  standin::ui::PickRowText(lst1, "plan.dat")};
  standin::ui::Queue(step);
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_STREQ(file, "C:\\Projects\\Demo.All\\Plan.Dat") << "the name as the folder spells it";
}

TEST_F(CommonDialogs, NothingQueuedCancels) {
  standin::ui::SetStrict(true);
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), 0u) << "a cancel is no error";
  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].scripted);
  EXPECT_EQ(standin::ui::Failures().size(), 1u);
  standin::ui::AnswerNextCommonDialog(FALSE);
  EXPECT_FALSE(GetOpenFileNameA(&ofn)) << "a scripted Cancel";
}

TEST_F(CommonDialogs, AFileThatMustExistButDoesNotKeepsTheDialogOpen) {
  standin::ui::AnswerNextCommonDialog(TRUE, "Missing.Dat");
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].kind, standin::ui::StepKind::Box) << "the dialog told the person, as Windows does";
  EXPECT_NE(events[1].name.find("File not found"), std::string::npos);
}

TEST_F(CommonDialogs, HooksSeeTheirNotificationsAndMayRefuseTheName) {
  ofn.Flags |= OFN_EXPLORER | OFN_ENABLEHOOK;
  ofn.lpfnHook = Hook;
  ofn.lCustData = 42;
  gRefuseOk = true;
  standin::ui::AnswerNextCommonDialog(TRUE, "Plan.Dat");
  EXPECT_FALSE(GetOpenFileNameA(&ofn)) << "the hook refused the name on CDN_FILEOK";
  EXPECT_EQ(log, (std::vector<std::string>{"init 42", "initdone Plan:", "folder C:\\Projects\\Demo.All",
                                           "fileok Plan.Dat C:\\Projects\\Demo.All\\Plan.Dat"}));
  gRefuseOk = false;
  standin::ui::AnswerNextCommonDialog(TRUE, "Plan.Dat");
  EXPECT_TRUE(GetOpenFileNameA(&ofn));
}

TEST_F(CommonDialogs, SavingOverAnExistingFileAsksFirst) {
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  standin::ui::AnswerNextCommonDialog(TRUE, "Plan.Dat");
  EXPECT_FALSE(GetSaveFileNameA(&ofn)) << "the question's default answer is No";
  standin::ui::AnswerNextCommonDialog(TRUE, "Plan.Dat");
  standin::ui::AnswerNextBox(IDYES, "already exists");
  EXPECT_TRUE(GetSaveFileNameA(&ofn));
  standin::ui::AnswerNextCommonDialog(TRUE, "C:\\NoSuchFolder\\x.Dat");
  EXPECT_FALSE(GetSaveFileNameA(&ofn)) << "the folder must exist";
}

TEST_F(CommonDialogs, ABufferTooSmallReportsTheSizeNeeded) {
  ofn.nMaxFile = 10;
  standin::ui::AnswerNextCommonDialog(TRUE, "Plan.Dat");
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
  EXPECT_EQ(*reinterpret_cast<WORD*>(file), 30);
  ofn.lStructSize = 12;
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

TEST_F(CommonDialogs, PrintColourAndFont) {
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.Flags = PD_RETURNDEFAULT;
  ASSERT_TRUE(PrintDlgA(&pd)) << "no dialog, no step";
  ASSERT_TRUE(pd.hDevNames);
  auto* names = static_cast<DEVNAMES*>(GlobalLock(pd.hDevNames));
  EXPECT_STREQ(reinterpret_cast<char*>(names) + names->wDeviceOffset, "Standard Printer");
  EXPECT_EQ(names->wDefault, DN_DEFAULTPRN);
  GlobalUnlock(pd.hDevNames);
  EXPECT_TRUE(standin::ui::Events().empty());
  PRINTDLGA asked{};
  asked.lStructSize = sizeof asked;
  EXPECT_FALSE(PrintDlgA(&asked)) << "cancelled with nothing queued";
  standin::ui::AnswerNextCommonDialog(TRUE, "PDF Writer", "PrintDlg");
  ASSERT_TRUE(PrintDlgA(&asked));
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(asked.hDevMode));
  EXPECT_STREQ(reinterpret_cast<char*>(mode->dmDeviceName), "PDF Writer");
  GlobalUnlock(asked.hDevMode);

  COLORREF custom[16] = {};
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.rgbResult = RGB(1, 2, 3);
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  standin::ui::AnswerNextCommonDialog(TRUE, "#FF8000");
  ASSERT_TRUE(ChooseColorA(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(255, 128, 0));
  standin::ui::AnswerNextCommonDialog(TRUE, "200,100,50");
  ASSERT_TRUE(ChooseColorA(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(200, 100, 50));
  EXPECT_FALSE(ChooseColorA(&cc)) << "cancel keeps the colour";
  EXPECT_EQ(cc.rgbResult, RGB(200, 100, 50));

  LOGFONTA lf{};
  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof cf;
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS;
  standin::ui::AnswerNextCommonDialog(TRUE, "Arial,10", "ChooseFont");
  ASSERT_TRUE(ChooseFontA(&cf));
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(cf.iPointSize, 100) << "tenths of a point";
}

}  // namespace

namespace {

struct FontHookSeen {
  const CHOOSEFONTA* init = nullptr;
  int commands = 0;
};
FontHookSeen* gFontHookSeen = nullptr;

UINT_PTR CALLBACK FontHook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!gFontHookSeen) return 0;
  if (msg == WM_INITDIALOG) {
    gFontHookSeen->init = reinterpret_cast<const CHOOSEFONTA*>(lParam);
    SendDlgItemMessageA(dialog, 1138, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("18"));
    return 1;
  }
  if (msg == WM_COMMAND && LOWORD(wParam) == IDOK) ++gFontHookSeen->commands;
  return 0;
}

// A font dialog with a hook or a template of the caller's is a window: the hook sees its start with
// the CHOOSEFONTA and its commands, and OK answers with what the face and size lists show (here the
// size the hook chose) unless the script names a font; a template that cannot be found fails.
TEST_F(CommonDialogs, AFontDialogWithAHookOrATemplateIsAWindowTheHookShapes) {
  struct Case {
    const char* what;
    DWORD flags;
    BOOL answer;
    const char* text;
    BOOL result;
    DWORD error;
    const char* face;
    int tenths;
  };
  const Case cases[] = {
      {"OK keeps the lists' font", CF_ENABLEHOOK, TRUE, "", TRUE, 0, "Verdana", 180},
      {"the script's font wins", CF_ENABLEHOOK, TRUE, "Arial,9", TRUE, 0, "Arial", 90},
      {"cancel", CF_ENABLEHOOK, FALSE, "", FALSE, 0, "Verdana", 120},
      {"a template not found", CF_ENABLEHOOK | CF_ENABLETEMPLATE, TRUE, "", FALSE, CDERR_FINDRESFAILURE, "Verdana", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FontHookSeen seen;
    gFontHookSeen = &seen;
    LOGFONTA lf{};
    strcpy(lf.lfFaceName, "Verdana");
    lf.lfHeight = -16;
    CHOOSEFONTA cf{};
    cf.lStructSize = sizeof cf;
    cf.lpLogFont = &lf;
    cf.iPointSize = 120;
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | c.flags;
    cf.lpfnHook = FontHook;
    cf.lpTemplateName = MAKEINTRESOURCEA(1543);
    standin::ui::AnswerNextCommonDialog(c.answer, c.text, "ChooseFont");
    EXPECT_EQ(ChooseFontA(&cf), c.result);
    gFontHookSeen = nullptr;
    EXPECT_EQ(CommDlgExtendedError(), c.error);
    EXPECT_STREQ(lf.lfFaceName, c.face);
    EXPECT_EQ(cf.iPointSize, c.tenths);
    if (c.error) {
      EXPECT_EQ(seen.init, nullptr);
      standin::ui::ClearQueue();
      continue;
    }
    EXPECT_EQ(seen.init, &cf);
    EXPECT_EQ(seen.commands, c.answer ? 1 : 0);
  }
}

}  // namespace
