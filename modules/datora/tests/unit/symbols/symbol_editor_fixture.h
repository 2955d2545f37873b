// The setting of the symbol editor's tests: the module's fixture with the standard scope open for
// editing, and the editor window opened for a kind with the test's steps run inside its own loop
// from a thread timer (whatever the steps leave, the window ends).
#pragma once

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <drawcore.h>
#include <gtest/gtest.h>
#include <tabulon.h>

#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_state.h"

namespace datoratest {

class SymbolEditorFixture : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    EnterInTheWorkspace();
    datascope::Scope().current = 1;
    Steps().clear();
  }
  static std::vector<std::function<void()>>& Steps() {
    static std::vector<std::function<void()>> steps;
    return steps;
  }
  static void CALLBACK RunSteps(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    std::vector<std::function<void()>> steps;
    steps.swap(Steps());
    for (auto& step : steps) step();
    if (datora::Editor().window) DestroyWindow(datora::Editor().window);
  }
  // Button 1100 + kind of the main dialog with the steps run inside the editor's loop.
  void RunEditor(int kind, std::vector<std::function<void()>> steps) {
    Steps() = std::move(steps);
    SetTimer(nullptr, 0, 1, RunSteps);
    EXPECT_EQ(datora::OpenSymbolDataBaseEditor(mainWindow, kind), 1);
  }
  static void Command(int id) { SendMessageA(datora::Editor().window, WM_COMMAND, static_cast<WPARAM>(id), 0); }
  // The name dialog of a new symbol answered with the name.
  static void Name(const std::string& name) {
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {standin::ui::TypeText(20108, name)});
  }
  // A line in the editor's drawing, marked changed.
  static void DrawLine() {
    DrawPoint points[2] = {{0, 0}, {10, 5}};
    LineStyleData style = {};
    DrawingDataAdress(1);
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
    datora::Editor().SymbolGraphicsChanged = true;
  }
  // A segment of an element of the open store, as stored.
  static std::string StoredSegment(int element, int segment) {
    const datora::SymbolEditorState& e = datora::Editor();
    std::vector<char> buffer(200000);
    int length = 0;
    if (DataBaseSegmensRead(e.unit, e.level, element, segment, buffer.data(), static_cast<int>(buffer.size()), &length) < 0)
      return "";
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
  static void NewSymbol(const std::string& name) {
    Name(name);
    Command(20102);
  }
};

}  // namespace datoratest
