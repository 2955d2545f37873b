// What a test can read of Knobset: the toolbars, whether each is shown, and the state of every
// button.
#pragma once

#include <string>
#include <vector>

#include "win32/base_types.h"

namespace knobset::testing {

// Toolbar ids of the two toolbars that are not module toolbars.
constexpr int kMainToolbar = -1;
constexpr int kRootToolbar = -2;

struct ButtonState {
  int command = 0;
  int bitmap = 0;
  bool enabled = true;
  bool pressed = false;
  bool checked = false;
};

struct ToolbarState {
  int id = 0;       // a module toolbar's id, kMainToolbar or kRootToolbar
  int group = 0;    // module toolbars only
  bool shown = false;
  HWND window = nullptr;  // the toolbar's window while shown under a host main window
  std::vector<ButtonState> buttons;  // left to right

  // The button of a command, null when the toolbar has none.
  const ButtonState* Button(int command) const {
    for (const ButtonState& b : buttons)
      if (b.command == command) return &b;
    return nullptr;
  }
};

struct State {
  // ToolBarsMain
  bool started = false;
  std::string toolTipLogIni;
  std::string resourceLibrary;
  HINSTANCE resourceInstance = nullptr;
  HWND hostMainWindow = nullptr;

  // LoadAllToolBars
  bool layoutRead = false;                // the layout file was found and read
  std::vector<std::string> layoutErrors;  // lines of the layout file that were refused

  ToolbarState main;
  ToolbarState root;  // in the layout of rootMode
  int rootMode = 0;
  std::vector<ToolbarState> modules;  // every module toolbar known so far, by id

  int mainBarMode = 0;  // 0 until SetStrovanMainBar
  int graphicTools = 0;
  int layerSubWindow = 0;

  // A module toolbar by id, null when it is not known.
  const ToolbarState* Module(int id) const {
    for (const ToolbarState& t : modules)
      if (t.id == id) return &t;
    return nullptr;
  }
  // The ids of the shown module toolbars, in ascending order.
  std::vector<int> ShownModules() const {
    std::vector<int> ids;
    for (const ToolbarState& t : modules)
      if (t.shown) ids.push_back(t.id);
    return ids;
  }
};

ZARVO_EXPORT State Snapshot();

// Back to the state of a fresh process: toolbar windows destroyed, the resource library freed,
// layouts and states forgotten.
ZARVO_EXPORT void Reset();

}  // namespace knobset::testing
