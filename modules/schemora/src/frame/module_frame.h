// The circuit module's frame: its start inside the host (resource library, help name, side-bar
// buttons), its init (record database, stores, texts, work memory, the current page), and the
// close and exit that undo all of it in a fixed order. OndApplMain (module framework) hooks the
// module's window procedure and then runs StartModule.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <drawcore.h>
#include <hubrix/qualified.h>

namespace schemora {

// The module start (the framework's StartModule): loads the resource library ("LoadLibrary
// ERROR" and command 21002 when it is missing), sets the help name, installs the side-bar buttons
// and runs the init; a failed init posts command 21002.
void StartCircuitModule();
// 0 done, 1 failed (the first failing step ends it; the close frees what was taken).
int InitCircuitModule();
// Init step for the sheet data: plan data, master data, the circuit symbol store, the page state
// and the work blocks. 0 done, 1 failed.
int OpenCircuitSymbolStore();
// Ends the module: the exit, the host's side-bar slots back as they were, the resource library
// freed. The caller then runs CloseModule of the framework.
void CloseCircuitModule();
// The exit in its fixed order; called only by CloseCircuitModule.
void ExitCircuitModule();

// The module popup "AramMenu" in the host menu bar (position 1).
void BuildModuleMenu();
void RemoveModuleMenu();
// Sends WM_PAINT to the host main window.
void RepaintHostWindow();

// The 128000-byte paste store with its undo buffer: 0 done, 1 failed.
int AllocPasteStoreMemory();
void FreePasteStoreMemory();

// The work blocks the module holds while it is loaded (fixed global blocks, zero-filled), in the
// order of allocation.
enum ModuleBlock {
  kBlockHalo,
  kBlockLeir,
  kBlockWire,
  kBlockKieg,
  kBlockTerm,
  kBlockDesignationOrder,
  kBlockDeviceGroupItems,
  kBlockDeviceWorkRecord,
  kBlockDevicePartTable,
  kBlockDeviceBoxTable,
  kBlockPlanWireTable,
  kModuleBlockCount
};
struct BlockInfo {
  const char* name;
  DWORD bytes;
};
const BlockInfo& ModuleBlockInfo(int block);
// Takes every block in table order; false at the first that cannot be had.
bool AllocModuleBlocks();
// The block's memory (null while not held).
void* ModuleBlockData(int block);
// Frees one block (nothing when it is not held).
void FreeModuleBlock(int block);

// The state of the frame.
struct ModuleFrame {
  char helpPath[MAX_PATH] = {0};
  int sideBarInstalled = 0;
  struct SavedButton {
    HICON icon = nullptr;          // the module's icon in the slot
    int32_t previousCommand = 0;   // what the host slot held before
    HICON previousIcon = nullptr;
    uint8_t previousStyle = 0;
  } buttons[9];
  HMENU menuBar = nullptr;
  HMENU popup = nullptr;
  // The host command state at the end of the init, as handed to SetMainGrafikFunkction.
  int commandState = 0;
  // 4 while the circuit symbol store is open, -1 when its opening failed.
  int symbolStoreUnit = -1;
  // The paste store: the block, the record handed to Drawcore and its state word.
  HGLOBAL pasteBlock = nullptr;
  char* pasteData = nullptr;
  void* undoBuffer = nullptr;
  DrawStoreHeader pasteState = {};
  DrawingStoreDescriptor pasteStore = {};
  // The plan's certified-symbol versions, read by the init's version check.
  QualifiedVersions qualifiedVersions = {};
  // Two 7-byte work texts of the device dialogs.
  char deviceWorkTexts[2][7] = {{0}, {0}};
  // User settings of the cursor animation and of the box connection mode (0..1).
  int animateCursor = 1;
  int boxConnect = 1;
};
ModuleFrame& Frame();

// The nine side-bar buttons the module takes over (host slots 27 to 35), in table order.
struct SideBarButton {
  int slot;
  const char* icon;
  int32_t command;
  uint8_t style;
};
extern const SideBarButton kSideBarButtons[9];

// Writes the three values into the host slot, gives back what it held and invalidates the slot's
// button window; the previous icon is the result.
HICON SwapHostSideBarButton(int slot, HICON icon, int32_t command, uint8_t style, int32_t* previousCommand,
                            uint8_t* previousStyle);

// The module's text slots, filled at init from the resource libraries over their defaults.
void LoadModuleTexts();
// The text of a slot by its string id ("" for an id without a slot).
const char* ModuleText(int id);

}  // namespace schemora
