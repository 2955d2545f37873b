// The search run: which mounting places and panels, bus wires and terminal strip types the pages
// of the current field use, and the field's lists brought in line with that. The work tables live
// from the run's reset until its end; only the worker touches them.
#pragma once

#include <stdint.h>

#include <string>

namespace analyra {

constexpr int kSearchPlaces = 255;
constexpr int kSearchPanels = 63;  // panel 0 is the place itself, 1..62 its panels
constexpr uint8_t kSearchUnused = 0xFF;
constexpr uint8_t kSearchUsed = 2;

// The kinds of a search run (the argument of StartSearchRun).
constexpr int kSearchAll = -1;
constexpr int kSearchBusWires = 3;
constexpr int kSearchPlacesKind = 5;
constexpr int kSearchTerminals = 8;
constexpr int kSearchRunStepCode = 201;

struct SearchWorkTables {
  uint8_t placePanels[kSearchPlaces * kSearchPanels];  // PlacePanelUsageTable
  int16_t busWires[255];                               // BusWireUsageTable: -1 unused, 2 used
  uint8_t strips[30];                                  // TerminalStripUsageTable
};
SearchWorkTables& SearchWork();
// Every entry of the three tables unused.
void ResetSearchTables();
// Place 1..255 and panel 0..62; anything else is neither used nor marked.
bool PlacePanelUsed(int place, int panel);
void MarkPlacePanelUsed(int place, int panel);

// The page searches on the loaded page's grid; each ends with one tick of the progress bar (the
// terminal search not when it was stopped inside).
void SearchPagePlaces();
void SearchPageBusWires();
void SearchPageTerminals();
// The places and panels that hold a device with a single-line symbol.
void MarkDeviceOccupiedPlaces();
// The strip types the planned places' strip settings name for their spare terminals.
void SearchSpareTerminals();
// The numbered bus wires and the ordered strip types that nothing uses leave their lists.
void RemoveUnusedBusWires();
void RemoveUnusedTerminalStrips();

// The report lines of the searches: written with code 0 and shown as progress text when asked;
// a counted line raises the run's error count by one.
void WriteSearchLine(const std::string& text, bool show, bool counted);
// A text of the module's resource library, or of the central library, with its default.
std::string SearchModuleText(int id, const char* builtIn);
std::string SearchCentralText(int id, const char* builtIn);

}  // namespace analyra
