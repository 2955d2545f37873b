// The project page tree's engine: the page lists, the settings kept in "User.ini", the page-tree
// commands 8802 to 8804 and the exported state calls the gate and the modules make.
#include "page_tree.h"

#include <stddef.h>
#include <string.h>

#include <mutex>
#include <new>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <commctrl.h>
#include <hubrix/page_tree.h>
#include <windows.h>

#include <standin/path_map.h>

#include "common/base/memory_blocks.h"
#include "common/base/user_ini.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_source.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "core/core.h"
#include "pending_services.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace hubrix {
namespace {

constexpr const char* kSection = "ProjectPlanList";
constexpr int kCloseModuleCommand = 21002;
constexpr int kFieldStatusExists = 2;
// How long the close waits for a running filler to see its stop request (real time).
constexpr DWORD kFillerStopLimitMs = 10000;
// String ids of the kind names, in list kind code order.
constexpr int kKindNameIds[11] = {1119, 1111, 1112, 1113, 1114, 1117, 1118, 1115, 1116, 1120, 1121};

struct PageList {
  std::vector<ProjectPageEntry> entries;
  size_t cursor = 0;
};

PageList& ListOf(int field) {
  static PageList lists[kPageTreeFields];
  if (field < 0 || field >= kPageTreeFields) field = 0;
  return lists[field];
}

// The filler appends to and clears the lists on its own thread while this thread draws the list's
// rows and lists a branch from them: every access holds the lock, so a row is never read from a
// list that is growing (and moving its entries) at that moment.
std::mutex& PageListLock() {
  static std::mutex lock;
  return lock;
}

HWND FrameWindow() { return PageTreeFrameWindow(); }

bool EveryExistingFieldFilled(const PageTreeState& t) {
  if (!t.fieldDescriptions) return false;
  for (int i = 0; i < kPageTreeFields; ++i)
    if (t.fieldDescriptions[6 + i] == kFieldStatusExists && !t.branchFilled[i]) return false;
  return true;
}

}  // namespace

PageTreeState& PageTree() {
  static PageTreeState state;
  return state;
}

HWND PageTreeFrameWindow() {
  ApplDllVezMu* host = Host();
  return host && host->command_window ? *host->command_window : nullptr;
}

void SetWalkRunFlag(int value) {
  // The field lies unaligned in the packed record; its bytes share one cache line, so the store is
  // atomic all the same.
  int32_t* flag = reinterpret_cast<int32_t*>(reinterpret_cast<char*>(&TheOnd()) + offsetof(Ond, OperationRunFlag));
  __atomic_store_n(flag, value, __ATOMIC_SEQ_CST);
}

bool IsUsableProjectName(const char* name, int width) {
  if (!name || width <= 0) return false;
  char plain[MAX_PATH] = {0};
  size_t n = strnlen(name, static_cast<size_t>(width));
  if (n == 0 || n >= sizeof plain || name[0] == '.') return false;
  memcpy(plain, name, n);
  // The name becomes part of the store paths: a plain name of the path layer, never "..".
  return standin::IsPlainName(plain) && !strstr(plain, "..");
}

void ClearAllPageLists() {
  for (int i = 0; i < kPageTreeFields; ++i) ClearPageList(i);
}

void ClearPageList(int field) {
  std::lock_guard<std::mutex> lock(PageListLock());
  PageList& l = ListOf(field);
  l.entries.clear();  // the memory stays for the next filling
  l.cursor = 0;
}

std::string PageTreeText(int id) {
  char text[256] = {0};
  VrSysString(id, text, sizeof text);
  return text;
}

std::string SlotText(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

int AppendPageEntry(int field, const ProjectPageEntry& entry) {
  std::lock_guard<std::mutex> lock(PageListLock());
  PageList& l = ListOf(field);
  l.entries.push_back(entry);
  return static_cast<int>(l.entries.size()) - 1;
}

int RewindPageList(int field) {
  std::lock_guard<std::mutex> lock(PageListLock());
  PageList& l = ListOf(field);
  l.cursor = 0;
  return static_cast<int>(l.entries.size());
}

int NextPageEntry(int field, ProjectPageEntry* out) {
  std::lock_guard<std::mutex> lock(PageListLock());
  PageList& l = ListOf(field);
  if (l.cursor >= l.entries.size()) return 0;
  if (out) *out = l.entries[l.cursor];
  ++l.cursor;
  return 1;
}

int GetPageEntry(int field, int index, ProjectPageEntry* out) {
  std::lock_guard<std::mutex> lock(PageListLock());
  PageList& l = ListOf(field);
  if (index < 0 || static_cast<size_t>(index) >= l.entries.size()) {
    if (out) {
      memset(out, 0, sizeof *out);
      strcpy(out->title, "VAV Vektor Error!");
    }
    return 0;
  }
  if (out) *out = l.entries[index];
  return 1;
}

void LoadProjectTreeSettings() {
  PageTreeState& t = PageTree();
  if (t.settingsLoaded) return;
  t.settingsLoaded = 1;
  // The tree opens its own field and technical plan stores one unit above the modules' (which may
  // be open at the same time), so that a filling never touches a running module's units.
  common::Stores().fieldUnit = common::kFieldStoreUnit + 1;
  common::SetTechnicalPlanUnit(common::kTechnicalPlanUnit + 1);
  ClearAllPageLists();
  PageTreeSettings defaults;
  t.settings = defaults;
  t.stored = defaults;
  int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  int maxWidth = GetSystemMetrics(SM_CXMAXTRACK), maxHeight = GetSystemMetrics(SM_CYMAXTRACK);
  ReadUserIniInt(kSection, "Point.X", &t.settings.x, &t.stored.x, left, maxWidth);
  ReadUserIniInt(kSection, "Point.Y", &t.settings.y, &t.stored.y, top, maxHeight);
  ReadUserIniInt(kSection, "Size.X", &t.settings.width, &t.stored.width, 100, maxWidth);
  ReadUserIniInt(kSection, "Size.Y", &t.settings.height, &t.stored.height, 100, maxHeight);
  ReadUserIniInt(kSection, "Size", &t.settings.split, &t.stored.split, 10000, 90000);
  t.settings.startLoad = 0;
  ExchangeUserIniFlag(kSection, "StartLoad", '+', &t.settings.startLoad, 0, 1);
  t.stored.startLoad = t.settings.startLoad;
  for (int c = 0; c < 11; ++c) {
    t.kindNames[c][0] = 0;
    if (Resources()) LoadStringA(Resources(), kKindNameIds[c], t.kindNames[c], sizeof t.kindNames[c]);
  }
  VrSysString(121, t.noneText, sizeof t.noneText);
  VrSysString(122, t.unnamedText, sizeof t.unnamedText);
}

void StartProjectTreeAtStartUp() {
  HWND frame = FrameWindow();
  if (PageTree().settings.startLoad && frame) SendMessageA(frame, WM_COMMAND, 8803, 0);
}

void OpenProjectTreeWindow() {
  PageTreeState& t = PageTree();
  if (t.open) return;  // one window at most
  HWND frame = FrameWindow();
  if (!ZarvoMemLock(reinterpret_cast<void**>(&t.fieldDescriptions), kFieldDescriptionsSize)) {
    StrovanBoxQuestion(frame, nullptr, 0, "Memory Alocation Error!!! [Page Tree]", 16, 0);
    return;
  }
  HWND window = CreateDialogParamA(Resources(), "TreePagesBox", frame, PageTreeDlgProc, 0);
  if (!window) {
    // Without its window the tree has nowhere to show; the block is not kept.
    ZarvoMemFree(reinterpret_cast<void**>(&t.fieldDescriptions));
    return;
  }
  t.window = window;
  ShowWindow(window, SW_SHOW);
  t.open = 1;
}

void RunProjectTreeCommand(int command) {
  PageTreeState& t = PageTree();
  // The window needs the settings (its place, the split, the start flag): before the start-up
  // thread has loaded them a page-tree command has nothing to show.
  if (!t.settingsLoaded) return;
  t.selfOpen = 1;
  if (command == 8803) {
    OpenProjectTreeWindow();  // already open: the start-up request finds it there
    return;
  }
  if (command == 8804) t.selfOpen = 0;
  else if (command != 8802) return;
  if (!t.open) {
    OpenProjectTreeWindow();
    return;
  }
  // A filling that still runs is not restarted: a second filler would fill the same tree.
  if (t.fillerRunning || (t.treeFilled && EveryExistingFieldFilled(t))) {
    ShowWindow(t.window, SW_SHOWNORMAL);
    return;
  }
  t.windowBits = 5;  // moved and sized: the next paint completes the set and the drawing refills
  t.selectedRow = 0;
  t.treeParam = 0;
  t.fillerRunning = 0;
  t.heldCommand = 0;
  t.stopRequest = 0;
  SetWalkRunFlag(0);
  if (t.tree) {
    HTREEITEM root = reinterpret_cast<HTREEITEM>(SendMessageA(t.tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    SendMessageA(t.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
  }
  ShowWindow(t.window, SW_SHOWNORMAL);
  // The whole window is drawn again, so that the list's first row drawing starts the filler.
  RedrawWindow(t.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ReopenProjectTreeAfterModule(int reopen) {
  PageTreeState& t = PageTree();
  HWND frame = FrameWindow();
  if (t.settings.startLoad && t.closeCommand && reopen && frame) SendMessageA(frame, WM_COMMAND, 8802, 0);
  t.closeCommand = 0;
}

void SaveProjectTreeSettings() {
  PageTreeState& t = PageTree();
  if (t.settingsLoaded) {
    WriteUserIniInt(kSection, "Point.X", t.stored.x, t.settings.x);
    WriteUserIniInt(kSection, "Point.Y", t.stored.y, t.settings.y);
    WriteUserIniInt(kSection, "Size.X", t.stored.width, t.settings.width);
    WriteUserIniInt(kSection, "Size.Y", t.stored.height, t.settings.height);
    WriteUserIniInt(kSection, "Size", t.stored.split, t.settings.split);
    ExchangeUserIniFlag(kSection, "StartLoad", '+', &t.settings.startLoad, 1, 1);
    t.stored = t.settings;
  }
  // The lists are emptied once a running filler has been stopped and awaited, not under it.
  CloseProjectTreePages();
  ClearAllPageLists();
}

void StoreAndClosePageTree() { SaveProjectTreeSettings(); }

void StartPageTreeFillThread(LPTHREAD_START_ROUTINE body) {
  PageTreeState& t = PageTree();
  if (t.filler) {
    CloseHandle(t.filler);
    t.filler = nullptr;
  }
  // The running flag is set before the thread runs, so that the gate holds commands back from now on.
  common::StartBelowNormalThread(body, nullptr, &t.fillerRunning, &t.filler);
}

}  // namespace hubrix

using namespace hubrix;

int HideProjectTreePages(int command) {
  command &= 0xFFFF;
  if (command >= 8802 && command <= 8804) return 0;
  PageTreeState& t = PageTree();
  t.stopRequest = 1;
  SetWalkRunFlag(0);
  if (t.fillerRunning) {
    t.heldCommand = command;  // only the latest survives
    return 1;
  }
  if (t.window) ShowWindow(t.window, SW_HIDE);
  return 0;
}

void ClearProjectTreePagesState(int field) {
  PageTreeState& t = PageTree();
  if (field >= 1 && field <= kPageTreeFields) {
    t.branchFilled[field - 1] = 0;
    return;
  }
  memset(t.branchFilled, 0, sizeof t.branchFilled);
  t.treeFilled = 0;
}

void CloseProjectTreePages(void) {
  PageTreeState& t = PageTree();
  // A running filler uses the field descriptions and sends to the window's controls: it is asked to
  // stop and awaited first, this thread delivering what it sends meanwhile.
  bool fillerEnded = true;
  if (t.filler) {
    if (t.fillerRunning) {
      t.stopRequest = 1;
      SetWalkRunFlag(0);
    }
    fillerEnded = WaitDeliveringSentMessages(t.filler, kFillerStopLimitMs);
    if (fillerEnded) {
      CloseHandle(t.filler);
      t.filler = nullptr;
    } else {
      SystemLogMap("Page tree", "the filler did not stop in time");
    }
  }
  if (!t.open) return;
  // A filler that is still running keeps its block: freed under it, it would write into freed memory.
  if (fillerEnded) ZarvoMemFree(reinterpret_cast<void**>(&t.fieldDescriptions));
  FreeSzerhelyRecords();
  if (t.window) DestroyWindow(t.window);
  t.window = nullptr;
  t.tree = nullptr;
  t.list = nullptr;
  t.open = 0;
}

int SetPlansWiewCommand(int command) {
  PageTreeState& t = PageTree();
  if (command == kCloseModuleCommand) t.closeCommand = 1;
  return t.closeCommand;
}

// The tests' view of the page tree.
#include <hubrix/testing.h>

void HubrixResetPageTree(void) {
  CloseProjectTreePages();
  PageTreeState& t = PageTree();
  t.~PageTreeState();
  new (&t) PageTreeState();
  ClearAllPageLists();
  common::Stores().fieldUnit = common::kFieldStoreUnit;
  common::SetTechnicalPlanUnit(common::kTechnicalPlanUnit);
}

void HubrixPageTreeProbeState(HubrixPageTreeProbe* out) {
  const PageTreeState& t = PageTree();
  out->open = t.open;
  out->fillerRunning = t.fillerRunning;
  out->stopRequest = t.stopRequest;
  out->heldCommand = t.heldCommand;
  out->treeFilled = t.treeFilled;
  out->closeCommand = t.closeCommand;
  out->settingsLoaded = t.settingsLoaded;
  for (int i = 0; i < kPageTreeFields; ++i) out->branchFilled[i] = t.branchFilled[i];
  out->x = t.settings.x;
  out->y = t.settings.y;
  out->width = t.settings.width;
  out->height = t.settings.height;
  out->split = t.settings.split;
  out->startLoad = t.settings.startLoad;
}

void HubrixPageTreeSetFilling(int fillerRunning, int treeFilled, int branchesFilled) {
  PageTreeState& t = PageTree();
  t.fillerRunning = fillerRunning;
  t.treeFilled = treeFilled;
  memset(t.branchFilled, branchesFilled ? 1 : 0, sizeof t.branchFilled);
}

int HubrixPageTreeSplit(const RECT* tree, const RECT* list, int cursorX, int* dragging) {
  return ComputePageTreeSplit(*tree, *list, cursorX, dragging);
}

int HubrixPageTreeEntryPasses(int code, int sub, int branch, int subIndex) {
  return PageEntryPassesBranch(code, sub, branch, subIndex) ? 1 : 0;
}

void HubrixPageTreeAppend(int field, int code, int sub, int page) {
  ProjectPageEntry e;
  memset(&e, 0, sizeof e);
  e.field_index = static_cast<uint16_t>(field);
  e.kind_code = static_cast<uint8_t>(code);
  e.sub_index = static_cast<uint8_t>(sub);
  e.page = static_cast<uint16_t>(page);
  AppendPageEntry(field, e);
}

int HubrixPageTreeEntry(int field, int index, int* page, char* title, int size) {
  ProjectPageEntry e;
  int found = GetPageEntry(field, index, &e);
  if (page) *page = e.page;
  if (title && size > 0) {
    strncpy(title, e.title, size - 1);
    title[size - 1] = 0;
  }
  return found;
}

static ProjectPageEntry TestEntry(int code, int sub, int page) {
  ProjectPageEntry e;
  memset(&e, 0, sizeof e);
  e.kind_code = static_cast<uint8_t>(code);
  e.sub_index = static_cast<uint8_t>(sub);
  e.page = static_cast<uint16_t>(page);
  return e;
}

int HubrixPageTreeOpenParam(int code, int sub, int page, int currentKind) {
  return RunningModulePageParam(TestEntry(code, sub, page), currentKind);
}

void HubrixPageTreePlanState(int code, int sub, int page, unsigned char* record55) {
  memset(record55, 0, 55);
  PutPageIntoPlanState(TestEntry(code, sub, page), record55);
}

int HubrixPageTreeWaitFiller(DWORD milliseconds) {
  PageTreeState& t = PageTree();
  if (!t.filler) return 1;
  return WaitDeliveringSentMessages(t.filler, milliseconds) ? 1 : 0;
}

HWND HubrixPageTreeWindow(void) { return PageTree().window; }

void HubrixPageTreeUnits(int* fieldUnit, int* technicalUnit) {
  if (fieldUnit) *fieldUnit = common::Stores().fieldUnit;
  if (technicalUnit) *technicalUnit = common::TechnicalPlanUnit();
}

void HubrixPageTreeListState(int* rows, int* compared, int* treeParam) {
  const PageTreeState& t = PageTree();
  if (rows) *rows = t.rowCount;
  if (compared) *compared = t.comparedCount;
  if (treeParam) *treeParam = t.treeParam;
}

int HubrixPageTreeUsableProjectName(const char* name) {
  return IsUsableProjectName(name, name ? static_cast<int>(strlen(name)) : 0) ? 1 : 0;
}

void HubrixPageTreeReadSettings(int writeBack) {
  PageTree().settingsLoaded = 0;
  LoadProjectTreeSettings();
  if (writeBack) SaveProjectTreeSettings();
}
