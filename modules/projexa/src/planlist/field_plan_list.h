// The field plan list "ExternalListingBox": the open facility as a tree of its fields and, under a
// field, the page lists of its plan kinds; a tree node lists its pages in the page list, and a
// chosen page closes the project manager and is opened by the module of its plan kind. The tree
// is filled by worker threads (one at a time) while the dialog stays responsive; the dialog-open
// word is their stop signal. Also the search for page files in the fields of the comparison
// folder's namesake facility.
#pragma once

#include <stdint.h>

#include <atomic>

#include <commctrl.h>
#include <windows.h>

#include "common/lists/list_control.h"
#include "common/lists/sizing_bar.h"
#include "common/pages/external_page_entries.h"

namespace projexa {

constexpr int kPlanListTree = 8001;
constexpr int kPlanListPages = 1651;
constexpr int kPlanListStatus = 1670;
constexpr int kPlanListDifferences = 1681;
constexpr int kPlanListTitle = 32101;
constexpr int kPlanListChoose = 7;
constexpr int kPlanListHelp = 2082;
constexpr int kPlanListAnimation = 201;
constexpr int kUnfilledNode = 1 << 28;
constexpr int kCommonPlansIndex = 254;

// The window state of section "FieldPlanList" (-16384: never stored).
struct FieldPlanListSettings {
  int32_t x = -16384, y = -16384, width = -16384, height = -16384;
  int32_t split = 20000;
};

struct FieldPlanListState {
  HWND dialog = nullptr;
  HWND tree = nullptr;
  HWND list = nullptr;
  HWND animation = nullptr;
  common::SizingBar sizing;
  std::atomic<int> open{0};     // the dialog-open word: the fillers stop when it is cleared
  std::atomic<int> running{0};  // a fill thread runs
  HANDLE thread = nullptr;
  int windowBits = 0;           // 1 moved, 2 painted, 4 sized, 8 the first fill started
  int selectedRow = -1;         // the chosen row's entry number, -1 none
  int shownKey = -1;            // the node value the list shows
  int rememberedField = 0;      // the current field when the dialog opened
  int threadField = 0;          // the field the single-field thread fills
  HTREEITEM threadItem = nullptr;
  int rows = 0;                 // pages listed
  int differing = 0;            // of them, pages with differences
  int anyDifference = 0;
  int communicationPlan = -1;   // the communication page found while filling field 255
  int communicationPage = -1;
  uint8_t pageFiles[255] = {};  // 1: the field's folder holds page files, or a list of it differs
  HTREEITEM fieldItems[255] = {};
  ExternalListPageEntry chosen = {};
  int okLayout[4] = {};
  ListControlDesc desc = {};
  FieldPlanListSettings settings;
  FieldPlanListSettings stored;
  bool settingsLoaded = false;
  char kindNames[11][33] = {};
  char communicationName[34] = "Kommunik\xe1\x63i\xf3s tervlap............";
};

FieldPlanListState& PlanList();

// 1 when a page was chosen and the project manager was closed for it, else 0.
int FieldPlanListDlg(HWND mainDialog);
INT_PTR CALLBACK FieldPlanListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void StartFieldPlanListThread(HTREEITEM item);
// The first filling of the dialog (FillAllFieldPlanTrees on its thread).
void StartFirstFieldPlanFill();
DWORD WINAPI FieldPlanListThread(LPVOID);
DWORD WINAPI FillAllFieldPlanTrees(LPVOID);
// 1 when the field's branch shows differences. item 0: a new node (unfilled with bit 28 unless it
// is the remembered field), -1: a new node filled, else that node filled.
int FillFieldPlanTree(int index, HTREEITEM item);
void OnFieldPlanTreeSelect(HWND dialog, LPARAM value, HTREEITEM item);
void DrawFieldPlanListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc);
void TakeFieldPlanListChoice(HWND dialog);
void LoadFieldPlanListSettings();
void SaveFieldPlanListSettings();
// The status text after a filling or a new selection.
void ShowFieldPlanListStatus(HWND dialog);
// The command that opens a chosen entry (the table of list kinds, 32120 for the communication page
// while the host's system flags carry 0x400).
int FieldPlanCommand(const ExternalListPageEntry& entry);
// Waits, delivering the messages sent to this thread, until no fill thread runs (at most ms).
bool WaitForFieldPlanFill(DWORD ms);

// 1 when a field folder of the facility of that name in the comparison folder holds page files;
// marks the fields found in PlanList().pageFiles. Every value changed for the search is put back.
int FindFieldPageFiles(const char* name, int stopAtFirst, int versionCode);

}  // namespace projexa
