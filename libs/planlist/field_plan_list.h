// The field plan list "ExternalListingBox": the open facility as a tree of its fields and, under a
// field, the page lists of its plan kinds; a tree node lists its pages in the page list, and a
// chosen page is handed back to the module that opened the dialog, which closes itself and has
// the host open the page in the module of its plan kind. The tree is filled by worker threads
// (one at a time) while the dialog stays responsive; the dialog-open word is their stop signal.
// What differs between the modules that carry the list comes in a PlanListProfile.
#pragma once

#include <stdint.h>

#include <atomic>

#include <commctrl.h>
#include <windows.h>

#include "common/lists/list_control.h"
#include "common/lists/sizing_bar.h"
#include "common/pages/external_page_entries.h"

namespace planlist {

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

// What the module that shows the list hands in before it opens the dialog.
struct PlanListProfile {
  // The section of the window state in User.ini and of the column widths in UserList.ini.
  const char* section = "FieldPlanList";
  // The fields but the current one are added unfilled and filled when chosen (else every field is
  // filled by the first filling).
  bool fillOnDemand = true;
  // The common-plans field 255 lists no circuit kinds and no mounting places.
  bool commonPlansWithoutCircuits = false;
  // The window title and the frame show system string 475 also with the difference column.
  bool titleAlways = true;
  // With the host language "Rus" the go-to button is wider by one button less eight frames.
  bool widerGoToInRussian = false;
  // The controls keep the template's places until the window has a stored place and size (no
  // coordinate of the window state is -16384).
  bool layoutOnlyWhenPlaced = false;
  // The field nodes end with the field's description (else with its name).
  bool fieldNodeDescription = false;
  // The help of the dialog (WM_HELP, button 2082); null: none.
  void (*showHelp)(HWND dialog) = nullptr;
  // Makes the page list of a place current: list kind 5 (plan kind 10) or 6 (plan kind 8) of the
  // place at a position of the place order (1..) whose number is given.
  void (*selectPlaceList)(int listKind, int position, int number) = nullptr;
  // Whether a chosen entry may be opened (the module command it needs exists); a refused one
  // beeps and the dialog stays. Null: every entry.
  bool (*mayOpen)(const ExternalListPageEntry& entry) = nullptr;
  // A right click on the page list (the dialog); null: nothing.
  void (*rowMenu)(HWND dialog) = nullptr;
  // Sees every message of the dialog before its procedure acts on it (the carrier's own additions,
  // such as a tip over the rows); null: none.
  void (*watchMessage)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
};

// The window state of the profile's section (-16384: never stored).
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
  PlanListProfile profile;
};

FieldPlanListState& PlanList();

// The field the list works on (the settings record's current field) and making another current.
int ListField();
void SetListField(int field);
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
// The communication page: list kind 8 of field 255 whose plan and page the engineer record of the
// field's technical plans names (labelled with system string 1526).
bool IsCommunicationPage(const ExternalListPageEntry& entry);
// The command that opens a chosen entry (the table of list kinds, 32120 for the communication page
// while the host's system flags carry 0x400).
int FieldPlanCommand(const ExternalListPageEntry& entry);
// Waits, delivering the messages sent to this thread, until no fill thread runs (at most ms).
bool WaitForFieldPlanFill(DWORD ms);
// Dispatches this thread's messages until the first filling has started and no filling runs (at
// most `rounds` rounds of 2 ms); whether it got there.
bool PumpUntilFieldPlanListFilled(int rounds);
// Shows "ExternalListingBox" of the resource library modally over the owner with the profile,
// waits for a fill thread's last steps and makes the owner Tabulon's message window again: the
// dialog's result (IDOK with PlanList().chosen for a chosen page).
INT_PTR ShowFieldPlanList(HINSTANCE resources, HWND owner, const PlanListProfile& profile);

}  // namespace planlist
