// The project page tree: its process-wide state, the per-field page lists and the steps the
// command gate, the launcher, the start-up thread and the shut-down call.
#pragma once

#include <stdint.h>

#include <atomic>
#include <string>

#include <hubrix/page_tree.h>
#include <windows.h>

#include "common/lists/list_control.h"
#include "common/lists/sizing_bar.h"
#include "common/pages/external_page_entries.h"

namespace hubrix {

constexpr int kPageTreeFields = 255;       // field indexes 0..254; 254 = the facility's common plans
constexpr int kPageTreeGroups = 65;        // field groups 0..64; 64 = the fields without a group
constexpr int kFieldDescriptionsSize = 27036;
constexpr int kPlaceholderRow = 32000;     // item parameter of the list's placeholder row
constexpr int kUnsetPlace = -16384;        // a window place value that was never stored

#pragma pack(push, 1)
// One page of the tree's lists.
struct ProjectPageEntry {
  uint16_t field_index;  // 0..254; 255 or more marks a placeholder
  uint8_t kind_code;     // list kind code 0..10
  uint8_t sub_index;     // plan number or place index of kinds that have several
  uint16_t total_pages;
  uint16_t page;         // 1..512
  uint16_t number_offset;
  char stamp_text[25];
  char place_designation[35];
  char title[252];
  uint8_t compared;      // 1 = differs from the comparison copy
  int32_t marker_mask;
};
#pragma pack(pop)
static_assert(sizeof(ProjectPageEntry) == 327, "stored entry layout");

// The page tree's settings of "User.ini", section "ProjectPlanList".
struct PageTreeSettings {
  int32_t x = kUnsetPlace, y = kUnsetPlace, width = kUnsetPlace, height = kUnsetPlace;
  int32_t split = 20000;   // the tree's part of the width, in 1/100000
  int32_t startLoad = 1;   // bit 0: open the tree at start and after a module closes
};

// The filler thread and the user-interface thread share the running flag, the stop request and
// the held-back command: each is written by one thread and read by the other, so they are atomic
// (the walk-run flag of Ond is written through SetWalkRunFlag for the same reason).
struct PageTreeState {
  HWND window = nullptr;
  int open = 0;
  HWND tree = nullptr;
  HWND list = nullptr;
  HWND okButton = nullptr;
  HWND frame = nullptr;                  // control 32101 around tree and list
  common::SizingBar sizing;               // the bar between tree and list, and its drag
  HWND animation = nullptr;
  HANDLE filler = nullptr;               // the filler thread's handle, kept until the next start
  uint8_t* fieldDescriptions = nullptr;  // 27036 bytes while the window is open
  uint8_t windowBits = 0;                // 1 moved, 2 painted, 4 sized, 8 filler started
  std::atomic<int> fillerRunning{0};
  std::atomic<int> stopRequest{0};
  std::atomic<int> heldCommand{0};
  int treeFilled = 0;
  uint8_t branchFilled[kPageTreeFields] = {};
  HTREEITEM fieldItems[kPageTreeFields] = {};
  uint8_t groupInserted[kPageTreeGroups] = {};
  int groupLevel = 0;
  int anyMarked = 0;
  int firstFillDone = 0;                 // the first filling of the process reached the project
  int closeCommand = 0;                  // the last module closed with 21002
  int selfOpen = 1;
  int selectedRow = 0;
  int treeParam = 0;
  int okLayout[4] = {};                  // the OK button as MeasureControlInDialog recorded it
  int columnCount = 0;                   // 6 or 7, fixed by the first window of the run
  int rowCount = 0;                      // rows of the page list
  int comparedCount = 0;                 // of them, pages with a comparison mark
  int settingsLoaded = 0;
  PageTreeSettings settings;
  PageTreeSettings stored;               // as read, to write only what changed
  char kindNames[11][33] = {};
  char noneText[11] = "Nincs...  ";
  char unnamedText[19] = "Nincs elnevezve...";
};

PageTreeState& PageTree();
// System text `id` of the tree's windows and messages.
std::string PageTreeText(int id);
// A fixed-width text slot of a record up to its first NUL (at most width characters).
std::string SlotText(const char* slot, size_t width);
// The page list's descriptor ("ProjectPlanList").
ListControlDesc& PageTreeListDesc();
// A row of the page list for entry `index` of the field's page list (its item data: the field and
// the index), counted, and among the compared pages when the entry is compared. The caller sets the
// descriptor's item count once its rows are in.
void AddPageListRow(int field, int index, bool compared);

// The Ond walk-run flag (the field and page walks stop when it is 0), written and read atomically.
void SetWalkRunFlag(int value);
// A project name the tree may build store paths from: not empty, not starting with ".", a plain
// name (no folder, no "..").
bool IsUsableProjectName(const char* name, int width);
// The frame window of the host (host +133), or null.
HWND PageTreeFrameWindow();

// Page lists, one per field index; an index outside 0..254 means 0. Safe to call from the filler
// and the user-interface thread at once. AppendPageEntry gives the new entry's index.
void ClearAllPageLists();
void ClearPageList(int field);
int AppendPageEntry(int field, const ProjectPageEntry& entry);
int RewindPageList(int field);
int NextPageEntry(int field, ProjectPageEntry* out);
int GetPageEntry(int field, int index, ProjectPageEntry* out);

void LoadProjectTreeSettings();
void StartProjectTreeAtStartUp();
void RunProjectTreeCommand(int command);
void ReopenProjectTreeAfterModule(int reopen);
void SaveProjectTreeSettings();
// The shut-down step: stores the settings and closes the window.
void StoreAndClosePageTree();
void OpenProjectTreeWindow();
// Creates the filler thread suspended at below-normal priority, sets the running flag and resumes
// it; a beep when it cannot be created.
void StartPageTreeFillThread(LPTHREAD_START_ROUTINE body);

// The filler (page_tree_filler.cpp).
DWORD WINAPI FillProjectTreeThread(LPVOID);
// The tree item parameter: field number in bits 0-7, sub index 8-15, branch code 16-20.
int MakePageTreeParam(int field, int sub, int branch);
// The tree's image list: the 25 bitmaps in image order.
// The tree's image list: common::kPageTreeImageNames.
// Hubrix's build of the field open: makes the field current and opens its store read-only.
int OpenTreeFieldData(HWND owner, int field);
// The status line of the window after a filling or a list change.
void ShowPageTreeStatus(HWND dialog);

// Window helpers (page_tree_window.cpp, page_tree_dialog.cpp).
INT_PTR CALLBACK PageTreeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void OnPageTreeSelect(HWND dialog, LPARAM parameter, HTREEITEM item);
void AddTreeItemPages(int field, int branch, int subIndex);
int AddFieldPagesCallback(int field);
void OnPageTreeListSelect(HWND dialog, LPARAM parameter);
void ShowPageTreeListMenu(HWND owner);
void OpenSelectedTreePage(HWND dialog);
void LayoutPageTreeWindow(HWND dialog, int x, int y, int width, int height, int split);
void DrawPageTreeListItem(const DRAWITEMSTRUCT* item);
// The split from the tree's and the list's screen rectangles and the cursor's x; may end the drag.
int ComputePageTreeSplit(const RECT& tree, const RECT& list, int cursorX, int* dragging);
// Whether an entry of list kind `code` and sub index `sub` belongs to branch code b, sub index c.
bool PageEntryPassesBranch(int code, int sub, int branch, int subIndex);
// The list kind code's module command (0 for an unknown code).
int ModuleCommandOfKind(int code);
// Puts an entry's page (and sub index) into the 55-byte plan state record.
void PutPageIntoPlanState(const ProjectPageEntry& entry, uint8_t* planState);
// The 8805 parameter when the entry is opened in the running module whose current plan kind is
// `currentKind` on the entry's field; -1 when the module does not edit that kind.
int RunningModulePageParam(const ProjectPageEntry& entry, int currentKind);

}  // namespace hubrix
