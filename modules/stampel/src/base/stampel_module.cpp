// The stamp editor's own state and the records it was bound to.
#include "base/stampel_module.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/state_files.h>

#include "common/base/module_state.h"
#include "common/titleblock/stamp_fields.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace stampel {
namespace {

// Holds the stamp editor's single state object and gives the other sources access to the host
// records, the module's paths and its texts. Host(), Application() and System() read the shared
// module record at each call and give null while nothing is bound, and the functions built on them
// test for that. LoadEmblemEditorState() reads the stored state and passes it through
// SettleEmblemEditorState(), so callers get values within range. Texts in fixed-width host fields
// are read with a length limit, because a full field has no closing zero.
std::string StampelField(const char* text, size_t width) { return text ? std::string(text, strnlen(text, width)) : ""; }

int32_t AsFlag(int32_t value) { return value != 0 ? 1 : 0; }

}  // namespace

bool SettleEmblemEditorState(EmblemEditorState& state, int clientWidth, int clientHeight) {
  const EmblemEditorState before = state;
  state.dialogOpen = AsFlag(state.dialogOpen);
  state.hideWhilePlacing = AsFlag(state.hideWhilePlacing);
  if (state.fieldIndex < 0 || state.fieldIndex >= common::kStampFieldCount) state.fieldIndex = 0;
  // The right and lower edges are already outside: with a width of 800, x = 799 stays and x = 800
  // does not. A size of 0 switches off that upper test only.
  const bool outside = state.dialogX < 0 || state.dialogY < 0 || (clientWidth > 0 && state.dialogX >= clientWidth) ||
                       (clientHeight > 0 && state.dialogY >= clientHeight);
  if (outside) {
    // Both coordinates go back together, so x = -5 with y = 300 becomes 76, 82 and not 76, 300.
    state.dialogX = kDefaultEmblemEditorState.dialogX;
    state.dialogY = kDefaultEmblemEditorState.dialogY;
  }
  // The record is packed, so the bytes compared are its fields with no padding between them. The
  // comparison comes before the mark is set, so the mark itself does not count as a difference.
  const bool changed = memcmp(&before, &state, sizeof state) != 0;
  if (changed) state.changed = 1;
  return changed;
}

void LoadEmblemEditorState(EmblemEditorState& state, const char* path, int clientWidth, int clientHeight) {
  LoadDataState(path, &state, sizeof state);
  // Runs whether or not a file was read, since the state already in memory may need the same
  // correction.
  SettleEmblemEditorState(state, clientWidth, clientHeight);
}

StampEditor& Editor() {
  static StampEditor editor;
  return editor;
}

ApplDllVezMu* Host() { return common::Module().host; }
Ond* Application() { return common::Module().ond; }
SystemStateBlock* System() { return Application() ? Application()->system_state : nullptr; }
HWND MainWindow() { return Host() ? Host()->main_window : nullptr; }
HINSTANCE Resources() { return common::Module().resources; }

std::string InstallFolder() {
  const ApplDllVezMu* host = Host();
  // With no host bound the root is empty and the path is relative.
  return (host ? StampelField(host->install_root, sizeof host->install_root) : std::string()) + "ZarvoWin32\\";
}

std::string ChoicePath() { return InstallFolder() + "Strovan\\Tabulon.Sta"; }
std::string EditorStatePath() { return InstallFolder() + "Strovan\\EmblemaSys.Sta"; }

std::string ModuleText(int id, const char* builtIn) {
  char text[256] = {0};
  snprintf(text, sizeof text, "%s", builtIn ? builtIn : "");
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  return text;
}

bool ProjectOpen() {
  const SystemStateBlock* system = System();
  // With no system block the name is empty, which counts as no open project.
  const std::string name = system ? StampelField(system->project_name, sizeof system->project_name) : "";
  return !name.empty() && name[0] != '.';
}

}  // namespace stampel
