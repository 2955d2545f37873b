// The circuit page's sheet drawing on the printer: the module's build of the sheet drawers, bound
// into the page output's sheet slots.
#pragma once

namespace docuvane {

// Points the page output's sheet drawing at the sheet drawers (the place area borders, the wires,
// the cell symbols); their output goes through the hooks the page output installs.
void BindSheetOutput();
// The logical grid's planes are the five page segment buffers while the module holds them (none
// after they were given back).
void PointLogicalPlanes();
// The stores a circuit page's elements are read from while it prints: the field store (device and
// box parts) stays open from the page's load, the project's circuit symbol store (library
// symbols) is opened read-only where the project has one. Close gives both back.
void OpenSheetSymbolStore();
void CloseSheetStores();
// The circuit symbol store alone (a batch run keeps the field store for its walk).
void CloseSheetSymbolStore();

}  // namespace docuvane
