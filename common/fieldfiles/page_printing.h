// Printing a module's pages and exporting them as DXF through the page printing library Printel,
// which is loaded for one command and freed again. The argument list of its entry
// LapNyomtatasMain is declared here once, for the callers and for the library's own entry.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <drawcore.h>

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct PlanStateRecord;
struct MountingPlaceRecord;
struct ProjectFieldTable;
struct TerminalStripList;
struct BusWireTable;
struct DrawingSizeBlock;

// The entry of the page printing library, C calling convention, 26 arguments (42 stack words:
// the title block's store descriptor goes by value). Pointers stay the caller's for the call.
//   host, ond                 the two shared records
//   textStyleMode             1 when the title block carries a text style record of its own
//   textStyle                 that record (page types 10 and 12), else null
//   drawingSize               the host's drawing-size block the text style record stands in for
//   emblem                    the title block's drawing-store descriptor, by value
//   titleBlockTexts           the table of title-block text pointers
//   settings, planState       the project settings and plan state records
//   halo .. term              the five grid planes of the current logical page
//   places                    the mounting places of the field
//   fieldTable, fieldGroups   the project's field table and its field groups
//   strips, busWires          the field's terminal strip list and bus-wire table
//   symbolGraphics            the module's symbol graphic buffer
//   pageOffset                the first page number of the current field
//   placeCount                the number of mounting places
//   fieldPageOffsets          the first page numbers of all fields (255 int16)
//   mode                      1 print, 0 DXF export
//   printOption               the module's print option (the device-part layout of the page)
//   reserved                  0
typedef void (*LapNyomtatasMainProc)(ApplDllVezMu* host, Ond* ond, int32_t textStyleMode,
                                     DrawingSizeBlock* textStyle, DrawingSizeBlock* drawingSize,
                                     DrawingStoreDescriptor emblem, const void* titleBlockTexts,
                                     ProjectSettingsRecord* settings, PlanStateRecord* planState, void* halo,
                                     void* kieg, void* leir, void* wire, void* term, MountingPlaceRecord* places,
                                     ProjectFieldTable* fieldTable, const void* fieldGroups,
                                     TerminalStripList* strips, BusWireTable* busWires, void* symbolGraphics,
                                     int32_t pageOffset, int32_t placeCount, const int16_t* fieldPageOffsets,
                                     int32_t mode, int32_t printOption, int32_t reserved);

WIN32_BEGIN_DECLS

// Command 1010: prints the pages (mode 1).
void PrintPagesCommand(void);
// Command 13801: exports the pages as DXF (mode 0).
void ExportPagesDxfCommand(void);
// Loads Printel from the installation, calls LapNyomtatasMain with the module's page data and
// frees the library; a missing library or entry shows Drawcore's message 52 with its name.
void RunPagePrinting(int mode);

WIN32_END_DECLS

namespace common {

// What only the module knows of its pages: its logical page's grid planes, its symbol graphic
// buffer and its print option. The module sets them at its start; null planes are passed as null.
struct PagePrintingTables {
  void* halo = nullptr;
  void* kieg = nullptr;
  void* leir = nullptr;
  void* wire = nullptr;
  void* term = nullptr;
  void* symbolGraphics = nullptr;
  int32_t printOption = 0;
};
void SetPagePrintingTables(const PagePrintingTables& tables);

}  // namespace common
