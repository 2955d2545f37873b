// The single-line module's window procedure over its table: what reaches the host, the module
// switch and the close commands, the drawing commands greyed and disabled while no drawing is
// open, the help, the rows whose parts are not built, the About box, printing and DXF export.
#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <windows.h>

#include <string.h>

#include <algorithm>
#include <iterator>

#include <fstream>
#include <sstream>

#include "common/lists/example_window.h"
#include "frame_fixture.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "testsupport/printel_double/printel_call.h"

namespace linovatest {
namespace {

// Drives the entered module through the host's window-procedure slot and reads the outcome from
// the host record, the menu, the scripted dialogs and the calls recorded by the central library's
// double. Each test calls EnterForCommands before it sends a message, because that enters the
// module and empties the records, so counts start from zero. Files and dialog answers must be in
// place before the command that uses them. The tests that lend the module a local descriptor or
// window take it back before the fixture's TearDown closes the module.
class Dispatch : public FrameFixture {};

TEST_F(Dispatch, CommandsByTheirRows) {
  EnterForCommands();
  ExpectRouted(CommonRoutedCommands(32110));
  EXPECT_EQ(linova::State().started, 0) << "closed once";
  EXPECT_FALSE(common::Stores().fieldOpen);
  EXPECT_EQ(hubrix_double::CountOf("SetMainGrafikFunkction"), 1) << "one exit";
}

TEST_F(Dispatch, TheCloseCommandsAndTheWindowsCloseEndTheModule) {
  for (int how : {101, 21004, SC_CLOSE}) {
    EnterForCommands();
    // The window's close arrives as WM_SYSCOMMAND, so it is sent straight to the slot; the other
    // two are ordinary commands. All three must answer 0.
    if (how == SC_CLOSE) EXPECT_EQ(host->window_proc_slot(mainWindow, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
    else EXPECT_EQ(Command(how), 0) << how;
    EXPECT_FALSE(Loaded()) << how;
    EXPECT_TRUE(IsWindow(mainWindow)) << how;
    EXPECT_EQ(linova::State().started, 0) << how;
    EXPECT_EQ(host->redraw_hook, nullptr) << how;
    EXPECT_EQ(host->system_flags & 0x20, 0) << how;
    // The two menus left are File and Help from SetUp; the module's own menu between them must be
    // gone.
    EXPECT_EQ(GetMenuItemCount(GetMenu(mainWindow)), 2) << how;
    // The module has ended, so the next way of closing needs a fresh fixture. The last round also
    // ends with SetUp, which leaves the framework's own TearDown a complete fixture to take down.
    TearDown();
    SetUp();
  }
}

// The main-graphics value is the host's as the start found it (a writable field store gives 1);
// the cases set the module's copy.
TEST_F(Dispatch, WithoutADrawingTheDrawingCommandsAreGreyedAndDisabled) {
  EnterForCommands();
  HMENU menu = linova::State().menu;
  ASSERT_NE(menu, nullptr);
  for (int mainGraphics : {0, 1}) {
    linova::State().mainGraphics = mainGraphics;
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    linova::UpdateSingleLineToolBars();
    int disabled = 0;
    // Counts the calls whose first number is a drawing command and whose second is 1. The size
    // check comes first because a recorded call may carry fewer than two numbers. With main
    // graphics 0 the count must be 19, with 1 it must be 0.
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("DisabledSTROVANToolBar"))
      if (c.numbers.size() >= 2 && c.numbers[1] == 1 &&
          std::count(std::begin(linova::kDrawingCommands), std::end(linova::kDrawingCommands), c.numbers[0]))
        ++disabled;
    EXPECT_EQ(disabled, mainGraphics ? 0 : 19) << mainGraphics;
    for (int checked : {0, 1}) {
      hubrix_double::Reset();
      hubrix_double::SetHostRecord(host);
      hubrix_double::SetResult("CheckMenuItems", checked);
      // Enabled again in each round, so that the grey left by main graphics 0 with checked 1
      // cannot be taken for the result of the next round.
      for (int item : linova::kDrawingCommands) EnableMenuItem(menu, item, MF_BYCOMMAND | MF_ENABLED);
      // The last argument is the popup's position in the menu bar, 1 for the module's menu. The
      // host's recording procedure would answer 77, so 0 shows that the module kept the message.
      EXPECT_EQ(host->window_proc_slot(mainWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 1), 0)
          << "never passed on";
      // True in just one of the four rounds: checked 1 with main graphics 0.
      const bool greyed = checked && !mainGraphics;
      for (int item : linova::kDrawingCommands)
        EXPECT_EQ((GetMenuState(menu, item, MF_BYCOMMAND) & MF_GRAYED) != 0, greyed)
            << item << " main graphics " << mainGraphics << " checked " << checked;
      EXPECT_EQ(GetMenuState(menu, 1003, MF_BYCOMMAND) & MF_GRAYED, 0u) << "the page commands stay";
      EXPECT_EQ(hubrix_double::CountOf("CheckRootModulMenu"), checked);
    }
  }
}

TEST_F(Dispatch, F1And103OpenTheSingleLineHelp) {
  EnterForCommands();
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_KEYDOWN, VK_F1, 0), 0);
  EXPECT_EQ(Command(103), 0);
  std::vector<std::string> help;
  // The log was emptied on entry, so its HtmlHelp entries come from F1 and 103 alone, and both
  // must be the same call.
  for (const std::string& e : standin::CallLog())
    if (e.rfind("HtmlHelp", 0) == 0) help.push_back(e);
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0], help[1]);
  EXPECT_NE(help[0].find("SingleLine"), std::string::npos) << help[0];
}

// A row with the busy start step: 13611 marks the host busy and opens its dialog.
TEST_F(Dispatch, TheMainApparatusTableRowMarksTheHostBusyAndOpensItsDialog) {
  EnterForCommands();
  host->status_word = 0;
  bool opened = false;
  // The answer is queued first because the command runs the dialog before it returns. The code run
  // inside the dialog proves that it opened, and the busy bit must still be set after the cancel.
  standin::ui::AnswerNextDialog("MainAparatBox", IDCANCEL, {standin::ui::RunCode([&opened](HWND) { opened = true; })});
  EXPECT_EQ(Command(13611), 0);
  EXPECT_TRUE(opened);
  EXPECT_NE(host->status_word & 2, 0);
}

TEST_F(Dispatch, TheAboutBoxShowsTheModulesVersion) {
  EnterForCommands();
  EXPECT_EQ(Command(32121), 0);
  ASSERT_EQ(hubrix_double::CountOf("BoxAbout"), 1);
  const hubrix_double::Call about = hubrix_double::CallsOf("BoxAbout")[0];
  ASSERT_FALSE(about.texts.empty());
  EXPECT_EQ(about.texts.back(), "V10.1.230228");
}

TEST_F(Dispatch, PrintAndDxfExportGoThroughThePagePrintingLibraryAndLeaveThePage) {
  std::ifstream in(testsupport::InstallationDir() + "/../lib/libPrintelDouble.so", std::ios::binary);
  std::stringstream printel;
  printel << in.rdbuf();
  // A library that could not be read gives an empty string, which stops the test here instead of
  // installing an empty file.
  ASSERT_FALSE(printel.str().empty());
  root->WriteFile("ZarvoWin32/Strovan/Printel.dll", printel.str());
  EnterForCommands();
  const PlanStateRecord before = plan;
  for (int mode : {1, 0}) {
    // Removes the record of the round before, so that the file found after 13801 cannot be the one
    // written for 1010.
    DeleteFileA("C:\\PrintelCall.bin");
    EXPECT_EQ(Command(mode ? 1010 : 13801), 0) << mode;
    ASSERT_TRUE(root->Exists("PrintelCall.bin")) << mode;
    const std::string bytes = root->ReadFile("PrintelCall.bin");
    ASSERT_EQ(bytes.size(), sizeof(PrintelCall));
    PrintelCall call;
    memcpy(&call, bytes.data(), sizeof call);
    EXPECT_EQ(call.mode, mode);
    // The record holds pointers as 32 bits, so the host's address is cut the same way before
    // comparing: 0x7f0012345678 would be compared as 0x12345678.
    EXPECT_EQ(call.pointers[0], static_cast<uint32_t>(reinterpret_cast<uintptr_t>(host))) << "the host first";
    for (int plane = 7; plane <= 11; ++plane) EXPECT_EQ(call.pointers[plane], 0u) << "grid plane " << plane;
  }
  EXPECT_EQ(memcmp(&before, &plan, sizeof plan), 0) << "the plan state unchanged";
  EXPECT_EQ(FirstNumbers("LastCommand"), (std::vector<long long>{1010, 13801}));
}

TEST_F(Dispatch, WithoutThePagePrintingLibraryMessage52NamesIt) {
  DeleteFileA("C:\\ZarvoWin32\\Strovan\\Printel.dll");
  EnterForCommands();
  EXPECT_EQ(Command(1010), 0);
  std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
  bool named = false;
  for (const standin::ui::Event& box : Boxes()) named = named || box.name.find("Printel") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace linovatest

namespace linovatest {
namespace {

// The scroll bars' messages go to the embedded example while a dialog shows it (it takes the
// focus and the answer is 0), to the host otherwise.
TEST_F(Dispatch, ScrollMessagesGoToTheExampleWindowWhileItIsOpen) {
  EnterForCommands();
  for (UINT message : {static_cast<UINT>(WM_HSCROLL), static_cast<UINT>(WM_VSCROLL)})
    EXPECT_EQ(host->window_proc_slot(mainWindow, message, SB_LINEDOWN, 0), 77) << "the host's answer";
  HWND example = CreateWindowExA(0, "STATIC", "BoxExample", WS_CHILD, 0, 0, 10, 10, mainWindow, nullptr, nullptr, nullptr);
  ASSERT_NE(example, nullptr);
  // This handle alone switches the route: the same two messages that answered 77 above must now
  // answer 0.
  common::example::BoxExample().window = example;
  for (UINT message : {static_cast<UINT>(WM_HSCROLL), static_cast<UINT>(WM_VSCROLL)}) {
    // Focus goes back to the main window each round, so the second message has to move it again by
    // itself.
    SetFocus(mainWindow);
    EXPECT_EQ(host->window_proc_slot(mainWindow, message, SB_LINEDOWN, 0), 0);
    EXPECT_EQ(GetFocus(), example);
  }
  // Cleared before the window is destroyed, so that the shared state does not keep a dead handle
  // while the fixture closes the module.
  common::example::BoxExample().window = nullptr;
  DestroyWindow(example);
}

}  // namespace
}  // namespace linovatest

namespace linovatest {
namespace {

// 1007: a field's page opens the drawing settings for a page (4); the facility's base sheet for
// the base sheet (8), and an accepted dialog renews the host's page drawing descriptor from the
// drawing, the page marked changed only when the descriptor changed.
TEST_F(Dispatch, TheFacilitysDrawingSizeRenewsThePageDescriptor) {
  EnterForCommands();
  DrawingPageDescriptor descriptor{};
  SetOriginalDrawingSTROVANDataPage(&descriptor);
  const DrawingPageDescriptor asLoaded = descriptor;
  void* const kept = host->page_drawing_descriptor;
  host->page_drawing_descriptor = &descriptor;
  DrawStoreHeader* page = static_cast<DrawStoreHeader*>(*host->current_drawing_record);
  ASSERT_NE(page, nullptr);
  struct Case {
    uint8_t field;
    int answer, width, height;
    int kind;
    int16_t storedWidth, storedHeight;
    bool changed;
    const char* why;
  };
  const int16_t w = asLoaded.sheetWidth, h = asLoaded.sheetHeight;
  // The first case accepts 594 by 420 and still expects the old size, since a field's page does
  // not renew the host's descriptor. In the third, 0 by 0 stands for an accepted dialog that
  // leaves the size alone.
  const Case cases[] = {
      {1, 1, 594, 420, 4, w, h, false, "a field's page: the page's own settings"},
      {255, 0, 594, 420, 8, w, h, false, "cancelled: nothing changes"},
      {255, 1, 0, 0, 8, w, h, false, "accepted with the same size: the page is not changed"},
      {255, 1, 594, 420, 8, 594, 420, true, "a new width: the descriptor takes the sheet's size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Size, descriptor and change mark are reset for each case, otherwise the result of one would
    // decide whether the next counts as a change.
    host->drawing_size->sheetWidth = w;
    host->drawing_size->sheetHeight = h;
    descriptor = asLoaded;
    page->changed = 0;
    settings.current_field = c.field;
    DrawcoreSetDrawingAnswer(c.answer, c.width, c.height);
    EXPECT_EQ(Command(1007), 0);
    int kind = 0;
    DrawcoreDrawingDialogs(&kind);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(descriptor.sheetWidth, c.storedWidth);
    EXPECT_EQ(descriptor.sheetHeight, c.storedHeight);
    EXPECT_EQ(page->changed != 0, c.changed);
  }
  settings.current_field = 1;
  // The descriptor lent to the host lives on this test's stack, so the host's own pointer must be
  // back before TearDown runs.
  host->page_drawing_descriptor = kept;
}

}  // namespace
}  // namespace linovatest
