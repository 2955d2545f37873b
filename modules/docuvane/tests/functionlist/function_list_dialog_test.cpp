// The export dialog "Function_List_Export_Box" opened from the main dialog (32108) on the
// fixture's facility: its switches and what they enable, Cancel undoing what changed, OK writing
// [FunctionList] to User.ini and the project's "UserSettings.ini", and the CSV delimiter dialog.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "../docuvane_fixture.h"
#include "functionlist/function_list_dialog.h"
#include "functionlist/function_list_layout.h"
#include "functionlist/function_list_settings.h"
#include "records/ond.h"

namespace docuvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::RunCode;
using standin::ui::TypeText;


bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }

// Handles this thread's messages (the run's worker sends its texts through them) until the run
// dialog shows its closing text; false when it never comes.
bool PumpUntilTheListRunEnds(HWND runDialog) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (GetWindowTextLengthA(GetDlgItem(runDialog, 1824)) == 0) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

int EchoBeeps() {
  int n = 0;
  for (const std::string& e : standin::CallLog())
    if (e == "MessageBeep MB_OK") ++n;
  return n;
}

class FunctionListDialogTest : public DocuvaneFixture {
 protected:
  void SetUp() override {
    DocuvaneFixture::SetUp();
    docuvane::ForgetFunctionListSettings();
    MakeFacility();
  }
  void TearDown() override {
    docuvane::ForgetFunctionListSettings();
    DocuvaneFixture::TearDown();
  }
  // The beeps so far.
  static int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog())
      if (e.rfind("MessageBeep", 0) == 0) ++n;
    return n;
  }
  // The export dialog with the actions, ended with the button.
  void OpenExport(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button, bool writable = true) {
    RunMainDialog({RunCode([this, &actions, button, writable](HWND dialog) {
      if (!writable) ond->project_writable = 0;
      standin::ui::AnswerNextDialog("Function_List_Export_Box", button, actions);
      SendMessageA(dialog, WM_COMMAND, 32108, 0);
    })});
    Unload();
  }
};

TEST_F(FunctionListDialogTest, TheSwitchesEnableWhatTheyNeedAndCancelUndoesThem) {
  struct Seen {
    bool run = false, runWithout = true, folderMode0 = true, folderMode2 = false;
    bool htmlLayout = false, csvLayoutWithHtml = true, csvLayout = false;
    std::string path;
  } seen;
  OpenExport({RunCode([&seen](HWND d) {
                seen.run = Enabled(d, 1623);
                seen.folderMode0 = Enabled(d, 32104);
                seen.htmlLayout = Enabled(d, 32323);
                seen.csvLayoutWithHtml = Enabled(d, 32321);
              }),
              ClickOn(32111), ClickOn(32112), RunCode([&seen](HWND d) { seen.runWithout = Enabled(d, 1623); }),
              ClickOn(32103), ClickOn(32121), RunCode([&seen](HWND d) {
                seen.folderMode2 = Enabled(d, 32104);
                seen.csvLayout = Enabled(d, 32321);
                seen.path = Item(d, 32105);
              })},
             IDCANCEL);
  EXPECT_TRUE(seen.run);
  EXPECT_FALSE(seen.runWithout) << "neither devices nor terminals";
  EXPECT_FALSE(seen.folderMode0);
  EXPECT_TRUE(seen.folderMode2) << "the folder button only in path mode 2";
  EXPECT_TRUE(seen.htmlLayout);
  EXPECT_FALSE(seen.csvLayoutWithHtml) << "only the chosen format's layout button";
  EXPECT_TRUE(seen.csvLayout);
  EXPECT_EQ(seen.path, "C:\\ZarvoWin32\\Tmp\\Doc.Csv");
  const docuvane::FunctionListSettings& s = docuvane::FunctionList().live;
  EXPECT_EQ(s.Device, 1) << "Cancel puts the settings back";
  EXPECT_EQ(s.Format, docuvane::kFormatHtml);
  EXPECT_EQ(s.PathMode, 0);
  EXPECT_FALSE(root->Exists("ZarvoWin32/UserSettings/User.ini") &&
               root->ReadFile("ZarvoWin32/UserSettings/User.ini").find("[FunctionList]") != std::string::npos);
}

TEST_F(FunctionListDialogTest, WithoutWritePermissionTheLayoutButtonsAreDisabled) {
  std::vector<bool> enabled;
  OpenExport({RunCode([&enabled](HWND d) {
               for (int id : {32321, 32322, 32323}) enabled.push_back(Enabled(d, id));
             })},
             IDCANCEL, false);
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, false}));
}

TEST_F(FunctionListDialogTest, OkKeepsTheDelimitersAndWritesBothSettingsFiles) {
  OpenExport({ClickOn(32121),
              RunCode([](HWND) {
                standin::ui::AnswerNextDialog("SetCSVDelemiterBox", IDOK, {ClickOn(32102), ClickOn(32106)});
              }),
              ClickOn(32321)},
             IDOK);
  const docuvane::FunctionListSettings& s = docuvane::FunctionList().live;
  EXPECT_EQ(s.Delemiter, ',');
  EXPECT_EQ(s.TextDelemiter, 27);
  const std::string user = root->ReadFile("ZarvoWin32/UserSettings/User.ini");
  const std::string project = root->ReadFile("Projects/Doc.All/UserSettings.ini");
  for (const char* key : {"Format=0", "Delemiter=44", "TextDelemiter=27"})
    EXPECT_NE(user.find(key), std::string::npos) << key << "\n" << user;
  EXPECT_EQ(user.find("PathMode="), std::string::npos) << "unchanged keys stay out of User.ini";
  for (const char* key : {"Format=0", "Delemiter=44", "PathMode=0", "HTMDeviceName-1=Szerel\xe9shely"})
    EXPECT_NE(project.find(key), std::string::npos) << key;
}

// The HTML layout: an emptied terminal name gets its default back with a beep, a width outside
// 20..600 is held to the nearer bound with a beep; OK takes them into the working copy, and Cancel
// of the export dialog undoes what the layout dialog accepted.
TEST_F(FunctionListDialogTest, TheHtmlLayoutHoldsNamesAndWidthsAndCancelUndoesIt) {
  docuvane::FunctionListSettings accepted{};
  int beeps = 0;
  OpenExport({RunCode([](HWND) {
                standin::ui::AnswerNextDialog("SetTextListTableHTMBox", IDOK,
                                              {TypeText(32423, ""), FocusOn(32424), TypeText(32401, "700"),
                                               FocusOn(32402), TypeText(32403, "5"), FocusOn(32404)});
              }),
              ClickOn(32323), RunCode([&accepted, &beeps](HWND) {
                accepted = docuvane::FunctionList().live;
                beeps = Beeps();
              })},
             IDCANCEL);
  EXPECT_STREQ(accepted.html.terminals[2].name, "L\xe9" "c");
  EXPECT_EQ(accepted.html.devices[0].width, 600);
  EXPECT_EQ(accepted.html.devices[2].width, 20);
  EXPECT_EQ(beeps, 3);
  const docuvane::FunctionListSettings& s = docuvane::FunctionList().live;
  EXPECT_EQ(s.html.devices[0].width, 160) << "Cancel of the export dialog";
}

// The workbook layout: widths within 10..200, a colour from the chooser; OK of the export dialog
// keeps them in User.ini.
TEST_F(FunctionListDialogTest, TheWorkbookLayoutKeepsItsWidthsAndColours) {
  OpenExport({ClickOn(32122), RunCode([](HWND) {
                standin::ui::AnswerNextDialog("SetTextListTableXLSBox", IDOK,
                                              {TypeText(32401, "5"), FocusOn(32402), ClickOn(32231), ClickOn(32104)});
                standin::ui::AnswerNextDialog("GetExcelColorBox", IDOK, {ClickOn(1005)});
              }),
              ClickOn(32322)},
             IDOK);
  const docuvane::FunctionListSettings& s = docuvane::FunctionList().live;
  EXPECT_EQ(s.xls.columns[0].width, 10);
  EXPECT_EQ(s.xls.XLSDeviceColor, 4);
  EXPECT_EQ(s.IsSubDevice, 0);
  const std::string user = root->ReadFile("ZarvoWin32/UserSettings/User.ini");
  for (const char* key : {"XLSDeviceSize-1=10", "XLSDeviceColor=4", "IsSubDevice=0", "Format=1"})
    EXPECT_NE(user.find(key), std::string::npos) << key << "\n" << user;
}

// Content 1 chooses its fields through "SelectedField": all marked (2061) and OK sets Field-1 of the
// planned field; the field button refuses with a beep while another content is chosen.
TEST_F(FunctionListDialogTest, TheSelectedFieldsComeFromTheFieldSelection) {
  int beepsBefore = 0, beepsAfter = 0;
  bool buttonBefore = true;
  OpenExport({RunCode([&](HWND d) {
                buttonBefore = Enabled(d, 2025);
                beepsBefore = Beeps();
                SendMessageA(d, WM_COMMAND, 2025, 0);
                beepsAfter = Beeps();
                standin::ui::AnswerNextDialog("SelectedField", IDOK, {ClickOn(2061)});
              }),
              ClickOn(23002), ClickOn(2025)},
             IDOK);
  EXPECT_FALSE(buttonBefore) << "content 0";
  EXPECT_EQ(beepsAfter, beepsBefore + 1);
  const docuvane::FunctionListSettings& s = docuvane::FunctionList().live;
  EXPECT_EQ(s.Content, 1);
  EXPECT_EQ(s.fields[0], 1);
  EXPECT_EQ(s.fields[1], 0) << "a field that is not planned";
  const std::string project = root->ReadFile("Projects/Doc.All/UserSettings.ini");
  EXPECT_NE(project.find("Field-1=1"), std::string::npos) << project;
}

// The font button: the face and the size the font dialog gives become the page's font.
TEST_F(FunctionListDialogTest, TheHtmlLayoutTakesTheChosenFont) {
  OpenExport({RunCode([](HWND) {
                standin::ui::AnswerNextDialog("SetTextListTableHTMBox", IDOK, {RunCode([](HWND) {
                                                standin::ui::AnswerNextCommonDialog(TRUE, "Arial,12");
                                              }),
                                              ClickOn(1616)});
              }),
              ClickOn(32323)},
             IDOK);
  const docuvane::FunctionListSettings& s = docuvane::FunctionList().live;
  EXPECT_STREQ(s.html.HTMFontName, "Arial");
  EXPECT_EQ(s.html.HTMFontSize, 12);
  const std::string user = root->ReadFile("ZarvoWin32/UserSettings/User.ini");
  EXPECT_NE(user.find("HTMFontName=Arial"), std::string::npos) << user;
}

TEST(FunctionListLayoutWidths, AreHeldToTheirRange) {
  struct Case {
    int width, lowest, highest, held;
    bool beep;
  };
  const Case kCases[] = {{700, 20, 600, 600, true}, {5, 20, 600, 20, true}, {5, 10, 200, 10, true},
                         {150, 10, 200, 150, false}, {200, 10, 200, 200, false}};
  for (const Case& c : kCases) {
    bool beep = !c.beep;
    EXPECT_EQ(docuvane::ClampListColumnWidth(c.width, c.lowest, c.highest, &beep), c.held) << c.width;
    EXPECT_EQ(beep, c.beep) << c.width;
  }
}

}  // namespace
}  // namespace docuvanetest

namespace docuvanetest {
namespace {

// The run dialog's second switch shows `Error`: while it is on, the report's errors are echoed (a
// beep with the line on the status bar) whatever the project's own echo switch says, which is put
// back after the run; turned in the run dialog, it becomes `Error` and the export dialog's switch.
// A run of content 1 with no field chosen reports 22001.
TEST_F(FunctionListDialogTest, TheRunDialogsSecondSwitchEchoesTheReportsErrors) {
  struct Case {
    const char* what;
    int32_t projectEcho;
    bool offInExport, flipInRun;
    bool shownInRun, echoed, echoInRunAfterFlip;
    int32_t errorAfter;
  };
  const Case cases[] = {
      {"on, the project's echo off", 0, false, false, true, true, true, 1},
      {"off in the export dialog, the project's echo on", 1, true, false, false, false, false, 0},
      {"turned off in the run dialog", 1, false, true, true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    docuvane::ForgetFunctionListSettings();
    bool shownInRun = false, ended = false, exportBox = true;
    int32_t echoDuring = -1;
    int beepsBefore = 0, beepsAfter = 0;
    std::vector<standin::ui::ControlAction> actions = {ClickOn(23002)};
    if (c.offInExport) actions.push_back(ClickOn(1812));
    actions.push_back(RunCode([&](HWND) {
      std::vector<standin::ui::ControlAction> run = {RunCode([&](HWND d) {
        shownInRun = IsDlgButtonChecked(d, 1812) == BST_CHECKED;
        ended = PumpUntilTheListRunEnds(d);
      })};
      if (c.flipInRun) run.push_back(ClickOn(1812));
      run.push_back(RunCode([&](HWND) { echoDuring = settings.run_message_line_echo; }));
      standin::ui::AnswerNextDialog("FunctionListMade", IDCANCEL, run);
      settings.run_message_line_echo = c.projectEcho;  // the project is read when the module starts
      beepsBefore = EchoBeeps();
    }));
    actions.push_back(ClickOn(1623));
    int32_t projectEchoAfter = -1;
    actions.push_back(RunCode([&](HWND d) {
      beepsAfter = EchoBeeps();
      exportBox = IsDlgButtonChecked(d, 1812) == BST_CHECKED;
      projectEchoAfter = settings.run_message_line_echo;
    }));
    OpenExport(actions, IDCANCEL);
    ASSERT_TRUE(ended);
    EXPECT_EQ(shownInRun, c.shownInRun);
    EXPECT_EQ(beepsAfter > beepsBefore, c.echoed) << beepsAfter - beepsBefore;
    EXPECT_EQ(echoDuring, c.echoInRunAfterFlip ? 1 : 0) << "the echo of the rest of the run";
    EXPECT_EQ(exportBox, c.errorAfter != 0);
    EXPECT_EQ(projectEchoAfter, c.projectEcho) << "put back";
  }
}

}  // namespace
}  // namespace docuvanetest

namespace docuvanetest {
namespace {

RECT ColourChooserItem(HWND dialog, int id) {
  RECT r = {};
  GetWindowRect(GetDlgItem(dialog, id), &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The colour chooser lays its controls out from the no-colour button's height, not as its
// template has them: that button at four frame widths from the left, eight heights wide; the 56
// squares of its height in rows of 8 below it, inside the frame; OK right-aligned with the frame
// and Cancel left of it, below; the whole inside the dialog.
TEST_F(FunctionListDialogTest, TheColourChooserLaysItsSquaresOutFromTheNoColourButton) {
  RECT none = {}, frame = {}, ok = {}, cancel = {}, client = {};
  std::vector<RECT> squares;
  OpenExport({ClickOn(32122), RunCode([&](HWND) {
                standin::ui::AnswerNextDialog("SetTextListTableXLSBox", IDCANCEL, {ClickOn(32231)});
                standin::ui::AnswerNextDialog("GetExcelColorBox", IDCANCEL, {RunCode([&](HWND d) {
                                                none = ColourChooserItem(d, 1000);
                                                frame = ColourChooserItem(d, 2000);
                                                ok = ColourChooserItem(d, IDOK);
                                                cancel = ColourChooserItem(d, IDCANCEL);
                                                for (int id = 1001; id <= 1056; ++id)
                                                  squares.push_back(ColourChooserItem(d, id));
                                                GetClientRect(d, &client);
                                              })});
              }),
              ClickOn(32322)},
             IDCANCEL);
  ASSERT_EQ(squares.size(), 56u);
  const int side = none.bottom - none.top;
  ASSERT_GT(side, 0);
  EXPECT_EQ(none.left, 4 * GetSystemMetrics(SM_CXDLGFRAME));
  EXPECT_EQ(none.right - none.left, 8 * side);
  for (int i = 0; i < 56; ++i) {
    SCOPED_TRACE(i);
    const RECT& q = squares[i];
    EXPECT_EQ(q.right - q.left, side);
    EXPECT_EQ(q.bottom - q.top, side);
    EXPECT_EQ(q.left, squares[0].left + (i % 8) * side);
    EXPECT_EQ(q.top, squares[0].top + (i / 8) * side);
    EXPECT_TRUE(q.left > frame.left && q.right < frame.right && q.top > frame.top && q.bottom < frame.bottom);
  }
  EXPECT_EQ(squares[0].left, none.left);
  EXPECT_GE(frame.top, none.bottom) << "the squares below the no-colour button";
  EXPECT_EQ(ok.right, frame.right);
  EXPECT_GE(ok.top, frame.bottom);
  EXPECT_EQ(cancel.top, ok.top);
  EXPECT_LT(cancel.right, ok.left);
  EXPECT_TRUE(ok.right < client.right && ok.bottom < client.bottom) << "the dialog holds them";
}

}  // namespace
}  // namespace docuvanetest

namespace docuvanetest {
namespace {

// The font dialog comes from template 1543 with the list's hook: the effects, the colour, the
// style list and their labels are disabled, the size list shows the layout's size, and OK without
// a change keeps that size and the face.
TEST_F(FunctionListDialogTest, TheFontDialogsHookDisablesWhatTheListCannotKeep) {
  std::vector<int> enabledIds;
  std::string caption, size;
  OpenExport({RunCode([&](HWND) {
                standin::ui::AnswerNextDialog(
                    "SetTextListTableHTMBox", IDOK, {RunCode([&](HWND) {
                                                      standin::ui::Step step;
                                                      step.kind = standin::ui::StepKind::CommonDialog;
                                                      step.match = "ChooseFont";
                                                      step.answer = TRUE;
                                                      step.actions = {RunCode([&](HWND d) {
                                                        char text[64] = {};
                                                        GetWindowTextA(d, text, sizeof text);
                                                        caption = text;
                                                        for (int id : {1040, 1041, 1139, 1137, 1089, 1091, 1072, 1136, 1138})
                                                          if (Enabled(d, id)) enabledIds.push_back(id);
                                                        GetDlgItemTextA(d, 1138, text, sizeof text);
                                                        size = text;
                                                      })};
                                                      standin::ui::Queue(step);
                                                    }),
                                                    ClickOn(1616)});
              }),
              ClickOn(32323)},
             IDOK);
  EXPECT_EQ(caption, "Bet\xfb" "t\xed" "pus") << "template 1543";
  EXPECT_EQ(enabledIds, (std::vector<int>{1136, 1138}));
  EXPECT_EQ(size, "14");
  const docuvane::FunctionListSettings& s = docuvane::FunctionList().live;
  EXPECT_EQ(s.html.HTMFontSize, 14);
  EXPECT_STREQ(s.html.HTMFontName, "Times New Roman");
}

}  // namespace
}  // namespace docuvanetest
