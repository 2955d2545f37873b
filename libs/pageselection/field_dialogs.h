// The editors of the page selections: PlanPageDifferencesCommand (29003 of the documentation
// module's main dialog, 32103 of the plan registry module's scope dialogs) opens, by the page
// scope, the plans dialog of the shown field ("MezoTervBox", "MezoRootBox" for the facility field
// 255) or the field selection dialog ("MezoKijelolBox"), whose rows open each field's plans dialog. The page lists themselves are edited in the page list dialogs
// (page_list_dialogs.h).
//
// The plan marker summary of every field (FieldMarkerSummary, 255 rows of 775 int32) tells which
// lists of a field carry plan markers: index 0 is 1 once the row is built, 1 kind 16, 2..5 kinds
// 1..4, 6..260 kind 10 of place slot 0..254, 261..515 kind 8 of slot 0..254, 516 kind 6, 517..772
// kind 12 of technical plan position 0..255, 773 kind 18, 774 kind 20.
#pragma once

#include <stdint.h>

#include <atomic>

#include <windows.h>

#include "common/lists/list_control.h"
#include "libs/pageoutput/page_selection.h"

namespace pageselection {

constexpr int kMarkerSummaryEntries = 775;
constexpr DWORD kMarkerSummaryBytes = 255 * kMarkerSummaryEntries * 4;  // 790500
constexpr int kSummaryKind16 = 1, kSummaryCircuit = 2, kSummaryKind10 = 6, kSummaryKind8 = 261,
              kSummaryKind6 = 516, kSummaryKind12 = 517, kSummaryKind18 = 773, kSummaryKind20 = 774;
constexpr int kFacilityField = 255;

// What lives while PlanPageDifferencesCommand runs.
struct FieldDialogsState {
  HBITMAP stateStrip = nullptr;     // "TervLap": cells 0 no pages, 1 none, 2 some, 3 all
  int cell = 16;                    // a cell's width and height
  HBITMAP markedButton = nullptr;   // "ButtonDiffrence"
  int32_t* summary = nullptr;       // the 790500-byte marker summary, null outside the command
  int32_t summaryOr[256] = {};      // by field number: the OR of the field's summary row
  pageoutput::PageSelectionTotals fieldListTotals{};
  int currentPlace = 0;             // the place slot the place panes show
  // The field selection dialog's fill thread.
  std::atomic<int> filling{0};
  std::atomic<int> fillStop{0};
  HANDLE fillThread = nullptr;
  bool listStarted = false;
  bool closeAfterFill = false;
};
FieldDialogsState& FieldDialogs();

// The totals slot of the loaded field.
pageoutput::PageSelectionTotals& LoadedFieldTotals();
// Host page flag 0x10000: plan markers are in use.
bool MarkersInUse();
// The summary entry of a field slot (0 outside the block or the command).
int32_t SummaryEntry(int slot, int index);
// Builds the field slot's summary row and its OR from the loaded field's lists.
void BuildFieldMarkerSummary(int slot);
// The OR of the marker masks of the current list's first count pages (its marker text loaded).
int CollectPageMarkers(int count);
// Selects every page of the current list that carries a plan marker; the selected count.
int SelectMarkedPages(pageoutput::PageSelectionRecord& record);
// Makes a list the page source: kinds 1..4, 6, 16, 18, 20; 10 and 8 of place slot index; 12 of
// technical plan position index.
void SelectListSource(int kind, int index);

// A state picture: cell `state` of the strip at (x, top) of the device context.
void DrawStateCell(HDC dc, int x, int top, int state);
// WM_DRAWITEM of an owner-drawn control: the cell at its left, centred vertically.
void DrawSelectionStatePicture(const DRAWITEMSTRUCT* item, int state);

// ---- The commands and dialogs ----
void PlanPageDifferencesCommand(HWND owner);
// "MezoKijelolBox": every field with its selection totals.
INT_PTR FieldSelectionDialog(HWND owner);
INT_PTR CALLBACK FieldSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void RefreshFieldSelectionDialog(HWND dialog);
// The field's plans dialog over its loaded selection, saved on OK; 0 when the field does not open.
INT_PTR FieldPlansDialog(HWND owner, int field);
INT_PTR CALLBACK FieldPlansDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Mode 3 every page of every list of the field, saved; mode 1 none (its file deleted).
void SetFieldSelectionAll(int mode, int field);
void SelectFieldMarkedPages(int field);

// The setters of the loaded field (state 1 or 3).
void SetCircuitListsState(int state);
void SetAllTechnicalPlansState(int state);
void SetAllPlacesKind10State(int state);
void SetAllPlacesKind8State(int state);
void SetFieldListsState(int state);
void SetKind6State(int state);
void SetKind16State(int state);
void SetKind18State(int state);
void SetKind20State(int state);
// The current place's lists (a place in use, not in the facility field's dialog).
void SetPlaceKind10State(int state);
void SetPlaceKind8State(int state);

// The panes of the plans dialog, refreshed after a change with the field totals.
void ShowFieldPlanTexts(HWND dialog);
void ShowPlaceTexts(HWND dialog);
void ShowPlaceKind10Pane(HWND dialog);
void ShowPlaceKind8Pane(HWND dialog);
void ShowKindPane(HWND dialog, int kind);
void ShowKind6Counts(HWND dialog);
void ShowKind16Counts(HWND dialog);
void ShowKind18Counts(HWND dialog);
void ShowKind20Counts(HWND dialog);
void ShowFieldTotals(HWND dialog);

}  // namespace pageselection
