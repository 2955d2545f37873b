// The module-wide state of the one symbol database editor that runs at a time: the open kind,
// scope, store and paths, the current-symbol record and list index, the change flags every
// changing operation sets, and what the editor window keeps of the host.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "libs/masterdialogs/symbol_choice.h"
#include "symbols/symbol_kinds.h"

namespace datora {

// Scope flag words of the open store.
enum SymbolScopeFlag { kScopeFlagProject = 2, kScopeFlagWorkspace = 4, kScopeFlagCentral = 8, kScopeFlagQualified = 16, kScopeFlagManufacturer = 32 };

struct SymbolEditorState {
  int kind = -1;
  const SymbolKind* entry = nullptr;
  int scope = 0;
  std::string folder;
  int unit = 0;
  int level = 1;
  int versionCode = 0;   // of the open store (0 oldest .. 2 current, 5 current cabinet)
  int titleVersion = 0;  // shown in the title
  std::string settingsPath;
  std::string statePath;
  int scopeFlags = 0;
  char maker[25] = {0};
  SymbolChoiceState choice = ResetChoiceState();
  int listIndex = 0;
  int listCount = 0;     // entries of the list after the last operation that loaded it
  HWND window = nullptr;
  HACCEL accelerators = nullptr;
  bool running = false;
  bool loaded = false;   // a symbol was loaded: the paint handler redraws
  bool SymbolGraphicsChanged = false;
  bool SymbolDataChanged = false;
  bool ArrangementChanged = false;
  int frameNumber = -1;            // circuit symbols: the symbol's frame
  char frameName[36] = {0};
  uint8_t designation[50] = {0};   // circuit symbols: the designation list
  int designationIndex = 0;        // the entry chosen in the designation combo
  char titleText[81] = {0};        // the kind's title format
  int32_t editorColours[9] = {};   // the editor's own set of the nine drawing colours
  // Frames: the host's point-input mode and steps while the editor runs.
  uint8_t savedPointMode = 0;
  double savedSteps[2] = {0, 0};
  // Manufacturer scope, kinds 4 and 5: the database's slot and row in the window's combo 1111.
  int makerSlot = -1;
  int makerRow = -1;
  // The band behind the maker combo (1110 and its label 4004): grey with one database to choose,
  // light blue with more.
  HBRUSH makerBrush = nullptr;
  COLORREF makerColour = 0;
  // Cabinet symbols: the names of the named views 2..13 (their pages keep them).
  char viewNames[12][64] = {};
};
SymbolEditorState& Editor();

// The open store may be written (the application record's and the host record's edit words).
bool SymbolStoreEditable();
void SetSymbolEditPermission(int permission);
// The edit permission while the list is below the kind's most symbols, else 0.
int CanAddSymbol();
// A change flag is set (a drawing the host's commands changed sets SymbolGraphicsChanged, a
// changed cabinet view ArrangementChanged).
bool AnySymbolChange();
// A cabinet symbol whose view list or a named view's drawing changed since it was loaded or
// written counts as a changed arrangement (ArrangementChanged); other kinds are left alone.
void CheckCabinetViewsChanged();
// The kind's colour bit of the application record: the editor's colours are shown.
bool ColourBitSet();
// The module's string, or the fallback when the resource library has none.
std::string SymbolModuleText(int id, const char* fallback);
// A symbol of the open list chosen in the selection dialog with the caption text: its number, -1.
int ChooseSymbolInEditor(HWND window, int captionText);

// The name of a cabinet view (1 the front view): "Elől nézet" for 1 and below, "????" above 13.
std::string CabinetViewName(int view);

// Message 102 when a change flag is set and the store is editable: 3 Yes/No/Cancel, 4 Yes/No;
// Yes saves. The answer (IDYES, IDNO, IDCANCEL), IDNO when nothing was asked.
int AskSaveChanges(int mode);

}  // namespace datora
