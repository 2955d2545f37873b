// The memory the circuit module holds while it is loaded: the work blocks (the five planes of the
// current page among them) and the paste store. Everything here is freed by the exit whatever the
// init got to take, and freeing what was never taken does nothing.
#include <string.h>

#include <drawcore.h>

#include "common/base/memory_blocks.h"
#include "common/fieldfiles/page_printing.h"
#include "libs/sheet/logical_page.h"
#include "module_frame.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;
namespace {

constexpr DWORD kPasteStoreBytes = 128000;

const BlockInfo kBlocks[kModuleBlockCount] = {
    {"LOG_Halo", kPlaneBytes},
    {"LOG_Leir", kPlaneBytes},
    {"LOG_Wire", kPlaneBytes},
    {"LOG_Kieg", kPlaneBytes},
    {"LOG_Term", kPlaneBytes},
    {"designation order table", 1542},
    {"device-group items", 7453},
    {"DeviceWorkRecord", 14609},
    {"DevicePartTable", 631414},
    {"DeviceBoxTable", 149850},
    {"plan wire table", 22840},
};

struct HeldBlocks {
  void* handle[kModuleBlockCount] = {nullptr};
  void* data[kModuleBlockCount] = {nullptr};
};

HeldBlocks& Held() {
  static HeldBlocks held;
  return held;
}

// The plane blocks are the current planes while they are held, and the planes the page printing
// library draws the printed or exported sheet's grid from.
void PointPlanes() {
  LogicalGridPlanes& p = Planes();
  HeldBlocks& h = Held();
  p.halo = static_cast<uint32_t*>(h.data[kBlockHalo]);
  p.leir = static_cast<uint32_t*>(h.data[kBlockLeir]);
  p.wire = static_cast<uint32_t*>(h.data[kBlockWire]);
  p.kieg = static_cast<uint32_t*>(h.data[kBlockKieg]);
  p.term = static_cast<uint32_t*>(h.data[kBlockTerm]);
  common::PagePrintingTables t;
  t.halo = p.halo;
  t.kieg = p.kieg;
  t.leir = p.leir;
  t.wire = p.wire;
  t.term = p.term;
  common::SetPagePrintingTables(t);
}

}  // namespace

const BlockInfo& ModuleBlockInfo(int block) { return kBlocks[block]; }

void* ModuleBlockData(int block) { return block >= 0 && block < kModuleBlockCount ? Held().data[block] : nullptr; }

// Takes the blocks in table order; false at the first that cannot be had (ZarvoMemLock showed
// its message).
bool AllocModuleBlocks() {
  HeldBlocks& h = Held();
  bool ok = true;
  for (int i = 0; i < kModuleBlockCount && ok; ++i) {
    h.data[i] = ZarvoMemLock(&h.handle[i], kBlocks[i].bytes);
    ok = h.data[i] != nullptr;
  }
  PointPlanes();
  return ok;
}

void FreeModuleBlock(int block) {
  if (block < 0 || block >= kModuleBlockCount) return;
  HeldBlocks& h = Held();
  ZarvoMemFree(&h.handle[block]);
  h.data[block] = nullptr;
  PointPlanes();
}

int AllocPasteStoreMemory() {
  ModuleFrame& f = Frame();
  f.pasteBlock = GlobalAlloc(GMEM_FIXED, kPasteStoreBytes);
  if (!f.pasteBlock) BaseMessageBox(GetFocus(), "KeszMemLock 01", "ERROR", MB_ICONSTOP);
  f.pasteData = f.pasteBlock ? static_cast<char*>(GlobalLock(f.pasteBlock)) : nullptr;
  if (!f.pasteData) BaseMessageBox(GetFocus(), "KeszMemLock 02", "ERROR", MB_ICONSTOP);
  if (f.pasteData) memset(f.pasteData, 0, kPasteStoreBytes);
  void* undo = CreateUndoBuffer();
  if (undo && *static_cast<const int32_t*>(undo) == DC_UNDO_BUFFER_VALID) {
    f.undoBuffer = undo;
  } else if (undo) {
    // Not a usable undo buffer: it is none, and it is given back rather than lost.
    ReleaseUndoBuffer(undo);
  }
  if (!f.pasteData || !f.undoBuffer) return 1;
  memset(&f.pasteState, 0, sizeof f.pasteState);
  memset(&f.pasteStore, 0, sizeof f.pasteStore);
  f.pasteStore.data = f.pasteData;
  f.pasteStore.header = &f.pasteState;
  f.pasteStore.undoBuffer = f.undoBuffer;
  f.pasteStore.bufferSize = static_cast<int32_t>(kPasteStoreBytes);
  strcpy(f.pasteStore.name, "PasteStore");
  return 0;
}

void FreePasteStoreMemory() {
  ModuleFrame& f = Frame();
  if (f.pasteBlock) {
    if (f.pasteData) GlobalUnlock(f.pasteBlock);
    GlobalFree(f.pasteBlock);
  }
  f.pasteBlock = nullptr;
  f.pasteData = nullptr;
  if (f.undoBuffer) ReleaseUndoBuffer(f.undoBuffer);
  f.undoBuffer = nullptr;
  memset(&f.pasteStore, 0, sizeof f.pasteStore);
}

}  // namespace schemora
