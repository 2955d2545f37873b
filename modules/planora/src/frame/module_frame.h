// The plan registry module's frame: its start inside the host (resource library "Plans", help name
// "Register"), its init in a fixed order (toolbars, menu, record database, texts, stores, title
// block memory, the registry pages), its window procedure over its table of rows, and the close
// that undoes all of it.
#pragma once

#include <windows.h>

namespace drawmodule {
struct Binding;
}

namespace planora {

// The module start (the framework's StartModule): the resource library ("LoadLibrary ERROR" and
// command 21002 when it is missing), the help name, the started flag and the init; a failed init
// posts 21002, a done one clears the host's module-released flag.
void StartPlanRegistryModule();
// 0 ready, 1 failed (the first failing step ends it; the close frees what was taken).
int InitPlanRegistryModule();
// The module's close at a close command, a module switch or the window's close: the shutdown when
// the module started (the flag cleared first), then the resource library freed.
void ReleaseModuleOnClose();
// The shutdown in its fixed order; called only by ReleaseModuleOnClose.
void ClosePlanRegistryModule();

// The popup "ModulMenu" at position 1 of the host menu bar, caption string 1006.
void InsertPlanRegistryMenu();
void RemovePlanRegistryMenu();
// The root toolbar by the page-state word, the page buttons and the marker toolbar.
void UpdatePlanRegistryToolBars();
// The module popup's items by the page-state word, the page and the page count, and the markers.
void UpdatePlanRegistryMenu();
// Command 13755: the plan registry dialog, with the field store closed around it and the
// registry page put back after it.
void RunPlanRegistryDialog();
// Runs a walk over other fields (given the current field) with the field store closed around it;
// afterwards the current field is opened again, the registry pages made the page source, the stamp
// data and page counts reloaded and the current page number put back (returned).
int RunAwayFromRegistryPage(HWND owner, void (*run)(HWND owner, int field));

// Command 13761, the attached documents (documents/document_dialog.cpp, which stands on the frame:
// declared here, not included).
void SetDocumentListCommand(HWND window);
// Command 13756, the registry generation dialog (generation/generation_dialog.cpp, which stands on
// the frame as the documents do).
void RegistryGenerationDlg(HWND owner);

// What the drawing modules' frame dispatches the module by.
const drawmodule::Binding& PlanoraBinding();

}  // namespace planora
