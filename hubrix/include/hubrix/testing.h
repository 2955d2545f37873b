// Control calls of the central library for the stand-in host program and the tests: waiting for the
// start-up thread and reading back how the splash ended. None of this is called by the system.
#pragma once

#include <windows.h>

#define HUBRIX_SPLASH_CLOSED_BY_TIMER 1         // its 2 seconds ended after the installation
#define HUBRIX_SPLASH_CLOSED_BY_INSTALLATION 2  // the installation ended after its 2 seconds
#define HUBRIX_SPLASH_CANCELLED 3

struct HubrixStartupTrace {
  DWORD splashShownTick;       // GetTickCount at the splash's first paint (its timer starts)
  DWORD installationDoneTick;  // GetTickCount when the installation finished
  DWORD splashClosedTick;      // GetTickCount when the splash closed (0: not yet)
  int closedBy;                // HUBRIX_SPLASH_CLOSED_BY_* (0: not closed)
};

WIN32_BEGIN_DECLS

// Waits (real time, at most `milliseconds`) for the start-up thread to end: 1 when it has ended or
// never ran, 0 after the time.
WIN32_API int HubrixWaitStartupThread(DWORD milliseconds);
WIN32_API HubrixStartupTrace HubrixGetStartupTrace(void);
// The application record the library hands to the modules (the host reaches it only through them).
WIN32_API struct Ond* HubrixApplicationRecord(void);

// The central library's last step of the terminal-strip list upgrade on a 5466-byte list (the
// library's own loader runs it on the list it reads).
WIN32_API void HubrixUpgradeTerminalStripList(void* list);
// The central library's read-only open of the current field's data file (its page tree's build of
// the field open uses it): 0 when opened with an accepted signature, else 1.
WIN32_API int HubrixOpenFieldDataFileForRead(HWND owner, int showError);
// 1 while the circuit module is being started for the designation navigator (the flag its project
// opening takes), else 0.
WIN32_API int HubrixNavigatorPending(void);
// The navigator's test dialog "TestingNAVIGATORBox" (the page-tree window opens it); its result.
WIN32_API INT_PTR HubrixShowNavigatorTestDialog(HWND owner);

// The project page tree seen from the tests: its state, put back to how a fresh process has it;
// the filler's running flag set by hand; the window's rules that need no window.
struct HubrixPageTreeProbe {
  int open, fillerRunning, stopRequest, heldCommand, treeFilled, closeCommand, settingsLoaded;
  int branchFilled[255];
  int x, y, width, height, split, startLoad;
};
WIN32_API void HubrixResetPageTree(void);
WIN32_API void HubrixPageTreeProbeState(struct HubrixPageTreeProbe* out);
// Sets the filler's running flag, the tree's filled flag and every branch-filled byte.
WIN32_API void HubrixPageTreeSetFilling(int fillerRunning, int treeFilled, int branchesFilled);
WIN32_API int HubrixPageTreeSplit(const RECT* tree, const RECT* list, int cursorX, int* dragging);
WIN32_API int HubrixPageTreeEntryPasses(int code, int sub, int branch, int subIndex);
// Page lists: appends a page (code, sub index, page) to the field's list; reads one back (its title
// and the result of the list's lookup).
WIN32_API void HubrixPageTreeAppend(int field, int code, int sub, int page);
WIN32_API int HubrixPageTreeEntry(int field, int index, int* page, char* title, int size);
// The 8805 parameter of opening page `page` of list kind `code` in a module whose kind is current.
WIN32_API int HubrixPageTreeOpenParam(int code, int sub, int page, int currentKind);
// The plan state record after putting page `page` of list kind `code` into a cleared one.
WIN32_API void HubrixPageTreePlanState(int code, int sub, int page, unsigned char* record55);
// Waits (real time, at most `milliseconds`) for the filler thread while delivering what it sends to
// this thread: 1 when it has ended or never ran.
WIN32_API int HubrixPageTreeWaitFiller(DWORD milliseconds);
// The tree window (null while closed) and the units the tree opens field and technical plan
// stores on.
WIN32_API HWND HubrixPageTreeWindow(void);
WIN32_API void HubrixPageTreeUnits(int* fieldUnit, int* technicalUnit);
// The page list's row count, the count of the rows with a comparison mark and the current tree
// parameter.
WIN32_API void HubrixPageTreeListState(int* rows, int* compared, int* treeParam);
// Whether a project name may become part of the tree's store paths.
WIN32_API int HubrixPageTreeUsableProjectName(const char* name);
// Reads the page tree's settings from "User.ini" again as the first page-tree step of a run does
// (the probe shows them); with writeBack they are stored again as the shut-down stores them.
WIN32_API void HubrixPageTreeReadSettings(int writeBack);

// The page tool's state: the tab table's first tabs, the visible range and scroll offset, the
// counters the tests read.
#define HUBRIX_PAGE_TOOL_TRACE_TABS 64
struct HubrixPageToolState {
  HWND strip;
  HWND tip;
  int count, current, offset, margin, first, last, scroll, clicked, hovered;
  int draws;  // drawings of the strip so far
  int areaLeft, areaRight;
  int widths[HUBRIX_PAGE_TOOL_TRACE_TABS];
  int positions[HUBRIX_PAGE_TOOL_TRACE_TABS];
};
WIN32_API void HubrixGetPageToolState(struct HubrixPageToolState* out);
// The page tool's hit test at a client point of the strip: a page 1..n, -1 without pages, 0 none.
WIN32_API int HubrixPageToolHit(int x, int y);
// The tooltip text the page tool shows for a hovered item (a page, -3 the tree button).
WIN32_API void HubrixPageToolTipText(int hovered, char* out, int size);

// The plan markers seen from the tests: the mark word of the current sheet (store 1 also stores it
// and refreshes the context line, as after a deletion), the Sequence repair of the list dialog on
// a 4837-byte set (1 when it found a fault), and the rounded mark outline into the element buffer
// (its radius in effect).
WIN32_API int HubrixComputePageMarkerMask(int store);
WIN32_API int HubrixRepairMarkerSequences(void* set4837);
WIN32_API double HubrixBuildMarkerShape(int circle, double x1, double y1, double x2, double y2, double radius);
WIN32_API int HubrixMoveListMarker(void* set4837, int target);
// A marker template file ("*.Markers") at folder + name: read into the set as the field open reads
// it (the built-in markers when it gives none), the list order rebuilt over it and its Sequence
// faults repaired; the result is the number of listed markers. The writer's counterpart writes
// the set to that file: 0 when written.
WIN32_API int HubrixReadMarkerTemplate(const char* folder, const char* name, void* set4837);
WIN32_API int HubrixWriteMarkerTemplate(const char* folder, const char* name, const void* set4837);

// The plate cut-out plan seen from the tests and the stand-in host's test library: the built-in
// plate record; the example layout the view fills for a plate without one; the packing of the
// cut-outs into the four chain lists (20496 bytes: top row, right ends, bottom row, left starts,
// each a count and 256 entries of position, half hole diameter and item index) and their move
// into plate coordinates; a dimension value as a chain prints it.
struct PlateCutOutRecord;
struct PlateCutOutLayout;
WIN32_API void HubrixDefaultPlateRecord(struct PlateCutOutRecord* plate);
WIN32_API void HubrixFillExamplePlateLayout(const struct PlateCutOutRecord* plate, struct PlateCutOutLayout* layout);
WIN32_API double HubrixLayOutPlateCutOuts(const struct PlateCutOutRecord* plate, const struct PlateCutOutLayout* layout,
                                          void* lists, int beep);
WIN32_API void HubrixTransformCutOutChainLists(const struct PlateCutOutRecord* plate, double dx, double dy, void* lists,
                                               int mirror);
WIN32_API void HubrixDimensionValueText(double value, double factor, int decimals, char* out, int size);
// The host record the library was given at SubSystemMain (null before).
WIN32_API struct ApplDllVezMu* HubrixHostRecord(void);

WIN32_END_DECLS
