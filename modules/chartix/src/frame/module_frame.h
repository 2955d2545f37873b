// The chart module's frame: its start inside the host, the opening step in its fixed order
// (toolbars, the state block, texts, record database, project and field data, title-block memory,
// the circuit symbol store, the page), the switch between the two table-sheet series, its window
// procedure over its table of rows, and the exit that undoes all of it.
#pragma once

#include <windows.h>

namespace drawmodule {
struct Binding;
}

namespace chartix {

// The module start: the resource library ("LoadLibrary ERROR" and command 21002 when it is
// missing), the help path, the started flag and the opening step; a failed opening step posts
// 21002, a done one clears the host's module-released flag.
void StartModuleWithResources();
// 0 open, 1 failed (the first failing step ends it; the exit frees what was taken).
int OpenChartModule();
// The field's places, the symbol databases, "Radadevo" as unit 4 with its signature checked
// (message 70 with the store path for a foreign one), the work blocks and the table kind of the
// plan state. 0 done, 1 failed.
int StartLogicalSymbolData();
// The close of the close commands, a module switch and the window's close.
void ReleaseModuleOnClose();
// The exit in its fixed order; run by ReleaseModuleOnClose while the started flag is set.
void CloseChartModule();

// Makes the series of that kind (3 device tables, any other value cable tables) the current one:
// its remembered page (at least 1) current, plan kind and page source of the kind, byte 0 of the
// plan state set.
void SelectChartTableKind(int kind);
// The current page remembered for the series shown (byte 23 for kind 3, else byte 25).
void RememberSeriesPage();
// The switch to the other series (13502) or to the one chosen in "AramTablaKijelolBox" (13503):
// the page and its title block saved, the new series' title block, page counts, stamp data and
// marker texts loaded and its remembered page shown. Nothing for the current kind or a cancel.
void SwitchTableKind(bool choose);
// The new series' title block, page counts, stamp data and marker texts after a kind switch.
void LoadSeriesData(int page);

// "ModulMenu" at position 1 of the host menu bar (item 13502 taken out), caption string 1006.
void InsertChartMenu();
void RemoveChartMenu();
// 13501 disabled while no sheet is open, the root toolbar, the page buttons, the marker toolbar.
void UpdateChartToolBars();
void UpdateChartMenu();

// The About box (32121 and the chart dialog's 21006).
void ShowModuleAbout(HWND parent);

// What the drawing modules' frame dispatches the module by.
const drawmodule::Binding& ChartixBinding();

}  // namespace chartix
