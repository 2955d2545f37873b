// Knobset's state and its calls. One state for the process, behind one lock: the central library
// calls from the host's user-interface thread, tests from theirs.
#include "knobset.h"

#include <mutex>
#include <string>

#include "knobset_testing.h"
#include "layout.h"
#include "standin/debug_output.h"
#include "toolbar_windows.h"
#include "win32/kernel.h"

namespace knobset {
namespace {

using testing::ButtonState;
using testing::kMainToolbar;
using testing::kRootToolbar;
using testing::ToolbarState;

// The main toolbar's module buttons that follow the project (SetStrovanMainBar); the others
// (32100, 32101, 32115..32118) stay as they are.
bool IsProjectBoundModuleButton(int command) {
  return (command >= 32102 && command <= 32114) || command == 32119 || command == 32120;
}

ToolbarState NamedToolbar(int id) {
  ToolbarState t;
  t.id = id;
  return t;
}

// Everything Knobset keeps; a fresh value is the state at process start.
struct Library {
  bool started = false;
  const ApplDllVezMu* hostRecord = nullptr;
  std::string toolTipLogIni;  // the tooltip log INI: its path is kept, it is neither read nor written
  std::string resourceLibrary;
  HINSTANCE resourceInstance = nullptr;

  Layouts layouts;
  bool layoutRead = false;

  ToolbarState main = NamedToolbar(kMainToolbar);
  ToolbarState root = NamedToolbar(kRootToolbar);
  int rootMode = 0;       // chosen by SetStrovanROOT_Toolbar
  int shownRootMode = 0;  // the layout the shown root toolbar was built in
  std::map<int, ToolbarState> modules;

  bool mainBarModeSet = false;
  int mainBarMode = 0;
  int graphicTools = 0;
  int layerSubWindow = 0;
};

// The state lives in static objects, which go with the library: Knobset is loaded with the
// central library and unloaded with it, so a heap block behind a static pointer would be lost at
// every unload, and a library loaded again starts fresh. The lock is never destroyed (its
// destructor does nothing), so a toolbar call that comes while the process exits still finds it.
std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

Library& Lib() {
  static Library lib;
  return lib;
}

const ToolbarLayout* ModuleLayout(const Library& lib, int id) {
  auto it = lib.layouts.modules.find(id);
  return it == lib.layouts.modules.end() ? nullptr : &it->second;
}

const ToolbarLayout* RootLayout(const Library& lib, int mode) {
  auto it = lib.layouts.roots.find(mode);
  return it == lib.layouts.roots.end() ? nullptr : &it->second;
}

// Buttons as the layout gives them: enabled, not pressed, not checked.
void TakeLayout(ToolbarState& t, const ToolbarLayout* layout) {
  t.buttons.clear();
  t.group = 0;
  if (!layout) return;
  t.group = layout->group;
  for (const ButtonLayout& b : layout->buttons) {
    ButtonState s;
    s.command = b.command;
    s.bitmap = b.bitmap;
    t.buttons.push_back(s);
  }
}

void ApplyMainBarMode(Library& lib) {
  if (!lib.mainBarModeSet) return;
  // The mode is a toolbar button state: bit 4 enabled, without it greyed.
  bool enabled = (lib.mainBarMode & KNOBSET_MAIN_BAR_ENABLED) != 0;
  for (ButtonState& b : lib.main.buttons)
    if (IsProjectBoundModuleButton(b.command)) b.enabled = enabled;
}

// Rows of the toolbar windows: the main toolbar on top, the current set below it.
int WindowRow(const ToolbarState& t) { return t.id == kMainToolbar ? 0 : 1; }

std::string WindowTitle(const ToolbarState& t) {
  if (t.id == kMainToolbar) return "Main";
  if (t.id == kRootToolbar) return "Root";
  return "Toolbar " + std::to_string(t.id);
}

// Shows a toolbar with fresh buttons from its layout. A toolbar that is shown already keeps its
// buttons; returns whether it was shown now.
bool Show(Library& lib, ToolbarState& t, const ToolbarLayout* layout) {
  if (t.shown) return false;
  TakeLayout(t, layout);
  if (t.id == kMainToolbar) ApplyMainBarMode(lib);
  t.shown = true;
  t.window = CreateToolbarWindow(HostMainWindow(lib.hostRecord), WindowTitle(t), t.id > 0 ? t.id : 0, WindowRow(t),
                                 static_cast<int>(t.buttons.size()));
  return true;
}

bool Hide(ToolbarState& t) {
  DestroyToolbarWindow(&t.window);
  if (!t.shown) return false;
  t.shown = false;
  return true;
}

ToolbarState& ModuleToolbar(Library& lib, int id) {
  ToolbarState& t = lib.modules[id];
  t.id = id;
  return t;
}

bool ShowModule(Library& lib, int id) { return Show(lib, ModuleToolbar(lib, id), ModuleLayout(lib, id)); }

// Calls fn for every button of a command on every toolbar; returns whether there was one.
template <class Fn>
bool ForButtons(Library& lib, int command, Fn fn) {
  bool found = false;
  auto visit = [&](ToolbarState& t) {
    for (ButtonState& b : t.buttons)
      if (b.command == command) {
        fn(b);
        found = true;
      }
  };
  visit(lib.main);
  visit(lib.root);
  for (auto& [id, t] : lib.modules) visit(t);
  return found;
}

template <class Fn>
void ForAllToolbars(Library& lib, Fn fn) {
  fn(lib.main);
  fn(lib.root);
  for (auto& [id, t] : lib.modules) fn(t);
}

// The bitmap of the first button of a command in the layouts: main, root, module toolbars.
int LayoutBitmap(const Library& lib, int command) {
  auto find = [command](const ToolbarLayout& t) {
    for (const ButtonLayout& b : t.buttons)
      if (b.command == command && b.bitmap > 0) return b.bitmap;
    return 0;
  };
  if (int bitmap = find(lib.layouts.main)) return bitmap;
  for (const auto& [mode, t] : lib.layouts.roots)
    if (int bitmap = find(t)) return bitmap;
  for (const auto& [id, t] : lib.layouts.modules)
    if (int bitmap = find(t)) return bitmap;
  return 0;
}

}  // namespace

namespace testing {

State Snapshot() {
  std::lock_guard<std::mutex> lock(Mutex());
  const Library& lib = Lib();
  State s;
  s.started = lib.started;
  s.toolTipLogIni = lib.toolTipLogIni;
  s.resourceLibrary = lib.resourceLibrary;
  s.resourceInstance = lib.resourceInstance;
  s.hostMainWindow = HostMainWindow(lib.hostRecord);
  s.layoutRead = lib.layoutRead;
  s.layoutErrors = lib.layouts.errors;
  s.main = lib.main;
  s.root = lib.root;
  s.rootMode = lib.rootMode;
  for (const auto& [id, t] : lib.modules) s.modules.push_back(t);
  s.mainBarMode = lib.mainBarMode;
  s.graphicTools = lib.graphicTools;
  s.layerSubWindow = lib.layerSubWindow;
  return s;
}

void Reset() {
  std::lock_guard<std::mutex> lock(Mutex());
  Library& lib = Lib();
  ForAllToolbars(lib, [](ToolbarState& t) { Hide(t); });
  if (lib.resourceInstance) FreeLibrary(lib.resourceInstance);
  lib = Library();
}

}  // namespace testing
}  // namespace knobset

using knobset::Lib;
using knobset::Library;
using knobset::Mutex;
using Lock = std::lock_guard<std::mutex>;

int ToolBarsMain(ApplDllVezMu* hostRecord, const char* toolTipLogIni, const char* resourceLibrary) {
  Library& lib = Lib();
  std::string name = resourceLibrary ? resourceLibrary : "";
  // Without its resource library the toolbars still work; IsBaseToolBarMenu then names none.
  // The library is loaded outside the lock: loading runs the library's own start code.
  HINSTANCE instance = name.empty() ? nullptr : LoadLibraryA(name.c_str());
  HINSTANCE previous = nullptr;
  {
    Lock lock(Mutex());
    lib.started = true;
    lib.hostRecord = hostRecord;
    lib.toolTipLogIni = toolTipLogIni ? toolTipLogIni : "";
    lib.resourceLibrary = name;
    previous = lib.resourceInstance;
    lib.resourceInstance = instance;
  }
  if (previous) FreeLibrary(previous);
  return 1;
}

int LoadAllToolBars(void) {
  Lock lock(Mutex());
  Library& lib = Lib();
  std::string text;
  lib.layoutRead = knobset::ReadWindowsFile(knobset::kLayoutFile, &text);
  lib.layouts = lib.layoutRead ? knobset::ParseLayouts(text) : knobset::Layouts();
  // Refused lines are said on the debug output, as the host's own libraries say what they refuse;
  // the toolbars take the rest of the file.
  if (!lib.layouts.errors.empty()) {
    const std::string note = std::string("File refused: ") + knobset::kLayoutFile + " (" +
                             std::to_string(lib.layouts.errors.size()) + " lines that describe no toolbar, the first " +
                             lib.layouts.errors.front() + "); the toolbars take the rest of the file";
    OutputDebugStringA(note.c_str());
  }
  // Every module toolbar of the layout is known from now on; the hidden ones show their layout.
  for (const auto& [id, layout] : lib.layouts.modules) {
    knobset::testing::ToolbarState& t = knobset::ModuleToolbar(lib, id);
    if (!t.shown) knobset::TakeLayout(t, &layout);
  }
  return lib.layoutRead ? lib.layouts.Count() : 0;
}

int CreateStrovanMainToolbar(void) {
  Lock lock(Mutex());
  Library& lib = Lib();
  return knobset::Show(lib, lib.main, &lib.layouts.main);
}

int ClearStrovanMainToolbar(void) {
  Lock lock(Mutex());
  Library& lib = Lib();
  return knobset::Hide(lib.main);
}

int SetStrovanMainBar(int mode) {
  Lock lock(Mutex());
  Library& lib = Lib();
  lib.mainBarModeSet = true;
  lib.mainBarMode = mode;
  knobset::ApplyMainBarMode(lib);
  return 1;
}

int SetStrovanROOT_Toolbar(int mode) {
  Lock lock(Mutex());
  Library& lib = Lib();
  lib.rootMode = mode;
  return 1;
}

int CreateStrovanROOT_Toolbar(void) {
  Lock lock(Mutex());
  Library& lib = Lib();
  // A root toolbar shown in the other mode is built again in the chosen one.
  if (lib.root.shown && lib.shownRootMode != lib.rootMode) knobset::Hide(lib.root);
  lib.shownRootMode = lib.rootMode;
  return knobset::Show(lib, lib.root, knobset::RootLayout(lib, lib.rootMode));
}

int CreateStrovanToolbar(int toolbar) {
  Lock lock(Mutex());
  Library& lib = Lib();
  return knobset::ShowModule(lib, toolbar);
}

int AddSTROVANToolBar(int toolbar) {
  Lock lock(Mutex());
  Library& lib = Lib();
  return knobset::ShowModule(lib, toolbar);
}

int ClearStrovanToolbar(void) {
  Lock lock(Mutex());
  Library& lib = Lib();
  bool changed = knobset::Hide(lib.root);
  for (auto& [id, t] : lib.modules) changed |= knobset::Hide(t);
  return changed;
}

int CloseAllToolBarsGroup(int group) {
  Lock lock(Mutex());
  Library& lib = Lib();
  bool changed = false;
  for (auto& [id, t] : lib.modules)
    if (t.shown && t.group == group) changed |= knobset::Hide(t);
  return changed;
}

int CloseAllToolBars(void) {
  Lock lock(Mutex());
  Library& lib = Lib();
  bool changed = false;
  knobset::ForAllToolbars(lib, [&](knobset::testing::ToolbarState& t) { changed |= knobset::Hide(t); });
  return changed;
}

int DisabledAllModulToolBar(void) {
  Lock lock(Mutex());
  Library& lib = Lib();
  bool found = false;
  for (auto& [id, t] : lib.modules)
    for (knobset::testing::ButtonState& b : t.buttons) {
      b.enabled = false;
      found = true;
    }
  return found;
}

int DisabledEXTERN_STROVANToolBar(int button, int disabled) {
  Lock lock(Mutex());
  Library& lib = Lib();
  return knobset::ForButtons(lib, button, [&](knobset::testing::ButtonState& b) { b.enabled = disabled == 0; });
}

int EnabledSTROVANToolBar(int button) {
  Lock lock(Mutex());
  Library& lib = Lib();
  return knobset::ForButtons(lib, button, [](knobset::testing::ButtonState& b) {
    b.enabled = true;
    b.pressed = false;
  });
}

int PressedSTROVANToolBar(int button) {
  Lock lock(Mutex());
  Library& lib = Lib();
  knobset::ForAllToolbars(lib, [&](knobset::testing::ToolbarState& t) {
    for (knobset::testing::ButtonState& b : t.buttons)
      if (b.command != button) b.pressed = false;
  });
  return knobset::ForButtons(lib, button, [](knobset::testing::ButtonState& b) { b.pressed = true; });
}

int CheckSTROVANToolBar(int button, int state) {
  Lock lock(Mutex());
  Library& lib = Lib();
  return knobset::ForButtons(lib, button, [&](knobset::testing::ButtonState& b) { b.checked = state != 0; });
}

int SetBaseGrafikTools(int value) {
  Lock lock(Mutex());
  Library& lib = Lib();
  lib.graphicTools = value;
  return 1;
}

int LayerSubWindow(int state) {
  Lock lock(Mutex());
  Library& lib = Lib();
  lib.layerSubWindow = state;
  return 1;
}

int IsBaseToolBarMenu(int command, HINSTANCE* instance) {
  Lock lock(Mutex());
  Library& lib = Lib();
  int bitmap = command > 0 ? knobset::LayoutBitmap(lib, command) : 0;
  if (instance) *instance = bitmap > 0 ? lib.resourceInstance : nullptr;
  return bitmap;
}
