// Button 31102: the outside symbol-graphics editor (the Symvane stand-in of the installation) runs
// in the module's loop while the main dialog keeps still, and the host's flags come back after it.
#include <gtest/gtest.h>

#include <drawcore/testing.h>

#include "datora_fixture.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;

class SymbolGraphicsTest : public DatoraFixture {};

struct SymbolGraphicsSeen {
  int openKind = 0;
  int32_t flags = 0;
  int questions = -1;
};
SymbolGraphicsSeen& WhileRunning() {
  static SymbolGraphicsSeen seen;
  return seen;
}

void LookWhileRunning(HWND) {
  SymbolGraphicsSeen& s = WhileRunning();
  s.openKind = datora::State().openKind;
  s.flags = datora::Host()->host_flags;
  // A store button pressed meanwhile is ignored: no question about a missing store.
  SendMessageA(datora::State().dialog, WM_COMMAND, 1107, 0);
  s.questions = hubrix_double::CountOf("StrovanBoxQuestion");
}

TEST_F(SymbolGraphicsTest, TheEditorRunsUntilItEndsAndTheHostFlagsComeBack) {
  HMODULE symvane = LoadLibraryA("C:\\ZarvoWin32\\Symvane.dll");
  ASSERT_NE(symvane, nullptr);
  auto setHook = reinterpret_cast<void (*)(void (*)(HWND))>(GetProcAddress(symvane, "SymvaneSetCloseHook"));
  ASSERT_NE(setHook, nullptr);
  setHook(LookWhileRunning);
  host->host_flags = 0x103;
  RunMainDialog({ClickOn(31102)});
  setHook(nullptr);
  FreeLibrary(symvane);

  EXPECT_EQ(WhileRunning().openKind, datora::kSymbolEditorKind);
  EXPECT_EQ(WhileRunning().flags, 0x001) << "bits 2 and 0x100 cleared while it runs";
  EXPECT_EQ(WhileRunning().questions, 0);
  EXPECT_EQ(host->host_flags, 0x101);
  EXPECT_EQ(datora::State().openKind, datora::kNoEditor);
  EXPECT_EQ(drawcore::RegisterBaseFormat(), "Zarvo Szimbols Grafiks V8.20");
  const std::vector<drawcore::SymbolTableWorks> works = drawcore::SymbolTableWorksCalls();
  ASSERT_EQ(works.size(), 2u);
  EXPECT_EQ(works[0].on, 1);
  EXPECT_NE(works[0].window, nullptr);
  EXPECT_EQ(works[0].host, host);
  EXPECT_EQ(works[1].on, 0);
  EXPECT_EQ(works[1].window, nullptr);
  int calls = 0;
  for (const std::string& c : standin::CallLog()) calls += c == "SzimbolMain" || c == "Symvane closed";
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004}) << "the dialog ended with OK afterwards";
}

TEST_F(SymbolGraphicsTest, WithoutTheLibraryOnlyTheMessageShows) {
  std::remove(root->Host("ZarvoWin32/Symvane.dll").c_str());
  host->host_flags = 0x103;
  RunMainDialog({ClickOn(31102)});
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].name.find("Symvane.dll"), std::string::npos) << boxes[0].name;
  EXPECT_EQ(host->host_flags, 0x103);
  EXPECT_TRUE(drawcore::SymbolTableWorksCalls().empty());
  EXPECT_EQ(datora::State().openKind, datora::kNoEditor);
}

}  // namespace
}  // namespace datoratest
