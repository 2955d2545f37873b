// Page memory preloading: every page of the plan copied into a Drawcore page memory block of its
// own ("PlanPage", one per page) and the two title blocks into "EmblemaPage" blocks, each page
// with its drawing size data, so that a routine can then run over the pages without loading them
// from their files again.
#include <stdio.h>
#include <string.h>

#include <vector>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/pages/page_hooks.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/titleblock/emblem_pages.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace common {
namespace {

constexpr int kPageBlockBytes = 2048000;
constexpr int kEmblemBlockBytes = 512000;

struct PageInMemory {
  DrawingStoreDescriptor store;
  DrawingSizeBlock size;
  uint8_t flags = 0;
};

struct PageMemory {
  std::vector<PageInMemory*> pages;  // page n at n - 1
  DrawingStoreDescriptor emblems[2];
  bool emblemsLocked[2] = {false, false};
};

PageMemory& Memory() {
  static PageMemory m;
  return m;
}

void Log(HWND dialog, const char* text) { AppendDialogLogLine(dialog, 1, text); }

bool Fail(HWND dialog, const char* code) {
  char text[96];
  snprintf(text, sizeof text, "Memory allocation error in loading pages!!! [Fatal ERROR:%s]", code);
  Log(dialog, text);
  ReleasePageMemoryBlocks();
  return true;
}

// Loads a sheet into a block installed as the sheet store for the time of the load.
template <class Load>
void LoadInto(DrawingStoreDescriptor* block, Load load) {
  DrawingStoreDescriptor* previous = DrawingDataAdressExt(block, 1);
  load();
  DrawingDataAdressExt(previous, 1);
  DrawingDataAdress(1);
}

}  // namespace
}  // namespace common

int LoadAllPagesIntoMemory(HWND dialog, int keepCurrent, PageMemoryCallback callback, void* data) {
  common::PageMemory& m = common::Memory();
  ApplDllVezMu* host = common::Module().host;
  common::Log(dialog, "Inicial Memory Blocks...");
  ReleasePageMemoryBlocks();
  const int count = common::Pages().pageCount;
  const int current = common::CurrentPlanPage();
  if (!host || !host->drawing_size || count < 0 || count > common::PlanPageLimit()) return common::Fail(dialog, "003");
  // A plan of one page is worked on where it is.
  if (count <= 1) {
    if (callback) callback(current, data);
    common::Log(dialog, "All operation is succesfull...");
    return 0;
  }
  // The sheet on the screen is what its memory copy holds.
  if (keepCurrent) SaveCurrentPlanPage(current);
  const DrawingSizeBlock keptSize = *host->drawing_size;
  const int kind = common::CurrentPlanKind();
  for (int e = 0; e < 2; ++e) {
    memset(&m.emblems[e], 0, sizeof m.emblems[e]);
    if (LockPageMemoryAll(&m.emblems[e], "EmblemaPage", e + 1, common::kEmblemBlockBytes, 0) != 0)
      return common::Fail(dialog, "002");
    m.emblemsLocked[e] = true;
    common::LoadInto(&m.emblems[e], [&] { LoadEmblemPage(kind, e + 1, 0); });
  }
  for (int page = 1; page <= count; ++page) {
    char text[96];
    snprintf(text, sizeof text, "Loading %i. Plan pages: Plan Page...", page);
    common::Log(dialog, text);
    common::PageInMemory* p = new common::PageInMemory;
    memset(&p->store, 0, sizeof p->store);
    if (LockPageMemoryAll(&p->store, "PlanPage", page, common::kPageBlockBytes, 0) != 0) {
      delete p;
      return common::Fail(dialog, "001");
    }
    m.pages.push_back(p);
    common::LoadInto(&p->store, [&] { LoadPlanPage(page); });
    p->size = *host->drawing_size;
    const int flags = callback ? callback(page, data) : 0;
    p->flags = static_cast<uint8_t>(flags);
  }
  // The page that was current is current again, with its own sizes.
  if (PlanStateRecord* plan = common::Module().planState) plan->current_page = static_cast<int16_t>(current);
  *host->drawing_size = keptSize;
  common::CallLoadLogicalPage(current);
  common::Log(dialog, "All operation is succesfull...");
  return 0;
}

int ForEachPageInMemory(HWND window, PageMemoryRoutine routine, int mask) {
  common::PageMemory& m = common::Memory();
  ApplDllVezMu* host = common::Module().host;
  if (!routine || !host || !host->drawing_size) return 0;
  const DrawingSizeBlock keptSize = *host->drawing_size;
  const int current = common::CurrentPlanPage();
  int result = 0;
  for (size_t i = 0; i < m.pages.size(); ++i) {
    common::PageInMemory* p = m.pages[i];
    if (!(p->flags & mask)) continue;
    const int page = static_cast<int>(i) + 1;
    *host->drawing_size = p->size;
    DrawingStoreDescriptor* previous = DrawingDataAdressExt(&p->store, 1);
    routine(window, page);
    p->size = *host->drawing_size;
    DrawingDataAdressExt(previous, 1);
    DrawingDataAdress(1);
    if (common::CurrentPlanPage() != current) {
      MessageBoxA(window, "[0010] Page was changed under function!", "Brinvexo STROVAN V8.50 system ERROR:",
                  MB_OK | MB_ICONSTOP);
      result = 1;
      break;
    }
  }
  *host->drawing_size = keptSize;
  return result;
}

void ReleasePageMemoryBlocks(void) {
  common::PageMemory& m = common::Memory();
  for (common::PageInMemory* p : m.pages) {
    UnLockPageMemoryAll(&p->store);
    delete p;
  }
  m.pages.clear();
  for (int e = 0; e < 2; ++e) {
    if (m.emblemsLocked[e]) UnLockPageMemoryAll(&m.emblems[e]);
    m.emblemsLocked[e] = false;
  }
}
