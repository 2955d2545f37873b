// The symbol database editor window opened from the main dialog's buttons: the store created
// after message 202, the title, new symbols, their drawings saved and loaded, stepping, renaming,
// the save question on closing and the host's blocks given back. The window runs its own loop;
// the test's steps run in it from a thread timer.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "records/ond.h"
#include "symbols/symbol_draw_buffers.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_state.h"

namespace datoratest {
namespace {

using standin::ui::TypeText;

std::vector<std::function<void()>>& Steps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

void CALLBACK RunSteps(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  std::vector<std::function<void()>> steps;
  steps.swap(Steps());
  for (auto& step : steps) step();
  // Whatever the steps left, the window ends.
  if (datora::Editor().window) DestroyWindow(datora::Editor().window);
}

class SymbolEditorTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    datora::SetScope(0, false);
    strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Data\\");
    ReadDataHandleSettings();
    ShowScopeEditPermission(nullptr);
    datascope::Scope().current = 1;
    Steps().clear();
  }
  // Button 1100 + kind of the main dialog with the steps run inside the editor's loop.
  void RunEditor(int kind, std::vector<std::function<void()>> steps) {
    Steps() = std::move(steps);
    SetTimer(nullptr, 0, 1, RunSteps);
    EXPECT_EQ(datora::OpenSymbolDataBaseEditor(mainWindow, kind), 1);
  }
  static void Command(int id) { SendMessageA(datora::Editor().window, WM_COMMAND, static_cast<WPARAM>(id), 0); }
  static std::string Title() {
    char text[300] = {0};
    GetWindowTextA(datora::Editor().window, text, sizeof text);
    return text;
  }
  static void Name(const std::string& name) {
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {TypeText(20108, name)});
  }
  static void DrawLine() {
    DrawPoint points[2] = {{0, 0}, {10, 5}};
    LineStyleData style = {};
    DrawingDataAdress(1);
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
    datora::Editor().SymbolGraphicsChanged = true;
  }
  std::string Segment(int unit, int level, int element, int segment) {
    std::vector<char> buffer(200000);
    int length = 0;
    DataBaseSegmensRead(unit, level, element, segment, buffer.data(), static_cast<int>(buffer.size()), &length);
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
  static int Records() {
    int n = 0;
    DrawingDataAdress(1);
    rewind_record();
    while (next_record(DC_WALK_ALL, 1) != DC_REC_END) ++n;
    return n;
  }
};

TEST_F(SymbolEditorTest, ACircuitStoreIsCreatedAndItsSymbolsDrawnSavedSteppedAndRenamed) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  std::string title;
  int emptyAfterDrawn = -1;
  int stepped = 0;
  RunEditor(2, {[&] {
                  title = Title();
                  Name("Ny\xedt\xf3");
                  Command(20102);
                  DrawLine();
                  Command(1003);
                  Name("Z\xe1r\xf3");
                  Command(20102);
                  emptyAfterDrawn = Records();
                  Command(13766);
                  stepped = datora::Editor().choice.number;
                  Command(13766);  // the first entry: a beep, it stays
                  Name("Ny\xedt\xf32");
                  Command(20108);
                  DrawLine();
                  standin::ui::AnswerNextBox(IDNO);
                  Command(21002);
                }});
  EXPECT_EQ(title.rfind("WorkSpace...: ", 0), 0u) << title;
  EXPECT_NE(title.find(" 'V8.40'"), std::string::npos) << title;
  EXPECT_EQ(emptyAfterDrawn, 0) << "a new symbol after a drawn one shows an empty drawing";
  EXPECT_EQ(stepped, 1);
  EXPECT_EQ(datora::Editor().kind, -1);
  EXPECT_EQ(host->page_redraw_callback, nullptr);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(mainWindow, 1111)) || !GetDlgItem(mainWindow, 1111));

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", 0), 0);
  int16_t count = 0;
  DataBaseJellemzoRead(30, 0, 1, &count, 1);
  EXPECT_EQ(count, 2);
  const std::string list = Segment(30, 0, 1, 1);
  ASSERT_EQ(list.size(), 76u);
  EXPECT_STREQ(list.c_str() + 2, "Ny\xedt\xf32");
  EXPECT_STREQ(list.c_str() + 40, "Z\xe1r\xf3");
  const std::string first = Segment(30, 1, 1, 1);
  EXPECT_GT(first.size(), 13u) << "the line was saved";
  EXPECT_TRUE(Segment(30, 1, 2, 1).empty()) << "the second symbol was never drawn";
  int segments = 0;
  DataBaseGetSegmens(30, 1, 2, &segments, nullptr, 0);
  EXPECT_EQ(segments, 2);
  DataBaseUnitClose(30);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Radadevo.Sta").size(), 96u);
}

TEST_F(SymbolEditorTest, TheHostBlocksComeBackAndPassOnCommandsReachTheHost) {
  standin::ui::AnswerNextBox(IDYES, "Egyvonal");
  DrawingSettingsBlock before;
  memcpy(&before, host->drawing_settings, sizeof before);
  RunEditor(3, {[&] {
                  host->drawing_settings->displayColours[2] = 0x123456;
                  host->drawing_settings->gridStepX = 77.0;
                  Command(302);
                  Command(362);
                  Command(1108);
                  SendMessageA(datora::Editor().window, WM_CLOSE, 0, 0);
                }});
  const std::vector<WPARAM> commands = MainWindowCommands();
  EXPECT_NE(std::find(commands.begin(), commands.end(), 302u), commands.end());
  EXPECT_EQ(std::find(commands.begin(), commands.end(), 362u), commands.end());
  EXPECT_NE(std::find(commands.begin(), commands.end(), 1108u), commands.end());
  EXPECT_EQ(host->drawing_settings->displayColours[2], before.displayColours[2]);
  EXPECT_EQ(host->drawing_settings->gridStepX, before.gridStepX);
}

TEST_F(SymbolEditorTest, AStoreWithSixHeaderSegmentsOpensReadOnly) {
  common::MasterData().currentKind = 2;
  const short levels[] = {2, 2048, 1024, 0};
  ASSERT_GE(CreateMasterDataFile(4, "C:\\ZarvoWin32\\Data\\", "Radadevo", levels, common::kCircuitSymbolSignature), 0);
  DataBaseSetSegmens(4, 0, 1, 6);
  DataBaseUnitClose(4);
  int edit = -1;
  RunEditor(2, {[&] { edit = ond->edit_permission + host->plan_writable; }});
  EXPECT_EQ(edit, 0);
}

}  // namespace
}  // namespace datoratest
