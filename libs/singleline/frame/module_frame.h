// The single-line module's frame: its start inside the host, the opening step in its fixed order
// (toolbars, record database, texts, project and field data, title-block memory, the single-line
// data, the module menu, the page), its window procedure over its table of rows, and the exit that
// undoes all of it.
#pragma once

#include <windows.h>

namespace drawmodule {
struct Binding;
}

namespace linova {

// The module start: the resource library ("LoadLibrary ERROR" and command 21002 when it is
// missing), the two help paths, the started flag and the opening step; a failed opening step posts
// 21002, a done one clears the host's module-released flag.
void StartModuleWithResources();
// 0 open, 1 failed (the first failing step ends it; the exit frees what was taken).
int OpenSingleLineModule();
// The single-line data: mounting places, the qualified symbol databases, the work blocks, the
// plan state made the build's state, the build's page source, the bus-wire table with each group's
// first bus wire as its remembered one, and the page redraw hook. 0 done, 1 failed.
int StartSingleLineData();
// The plan state as a single-line state: the remembered page (at least 1) current, plan kind 6;
// either change marks the state changed.
void TakeSingleLinePageState();
// The close of the close commands, a module switch and the window's close.
void ReleaseModuleOnClose();
// The exit in its fixed order; run by ReleaseModuleOnClose while the started flag is set.
void CloseSingleLineModule();

// The popup "ModulMenu" at position 1 of the host menu bar, caption string 1006.
void InsertSingleLineMenu();
void RemoveSingleLineMenu();
// The drawing buttons disabled while no drawing is open, the root toolbar, the page buttons and the
// marker toolbar.
void UpdateSingleLineToolBars();
// The module popup's items: the root items, the drawing commands greyed while no drawing is open,
// the marker items.
void UpdateSingleLineMenu();

// The drawing commands (greyed or disabled while the host's main-graphics value is 0).
extern const int kDrawingCommands[19];

// What the drawing modules' frame dispatches the module by.
const drawmodule::Binding& LinovaBinding();
// The window procedure each build's ApplWndProc hands its messages to.
LRESULT SingleLineWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace linova
