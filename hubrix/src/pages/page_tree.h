// The project page tree: its process-wide state, the per-field page lists and the steps the
// command gate, the launcher, the start-up thread and the shut-down call.
#pragma once

#include <stdint.h>

#include <hubrix/page_tree.h>
#include <windows.h>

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

struct PageTreeState {
  HWND window = nullptr;
  int open = 0;
  HWND tree = nullptr;
  HWND list = nullptr;
  uint8_t* fieldDescriptions = nullptr;  // 27036 bytes while the window is open
  uint8_t windowBits = 0;                // 1 moved, 2 painted, 4 sized, 8 filler started
  int fillerRunning = 0;
  int stopRequest = 0;
  int heldCommand = 0;
  int treeFilled = 0;
  uint8_t branchFilled[kPageTreeFields] = {};
  int closeCommand = 0;                  // the last module closed with 21002
  int selfOpen = 1;
  int selectedRow = 0;
  int treeParam = 0;
  int settingsLoaded = 0;
  PageTreeSettings settings;
  PageTreeSettings stored;               // as read, to write only what changed
  char kindNames[11][33] = {};
  char noneText[11] = "Nincs...  ";
  char unnamedText[19] = "Nincs elnevezve...";
};

PageTreeState& PageTree();

// Page lists, one per field index; an index outside 0..254 means 0.
void ClearAllPageLists();
void ClearPageList(int field);
void AppendPageEntry(int field, const ProjectPageEntry& entry);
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

// Window helpers (page_tree_window.cpp).
INT_PTR CALLBACK PageTreeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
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
