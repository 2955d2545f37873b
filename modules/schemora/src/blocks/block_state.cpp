// The block commands' state, their plane sets and drawing stores, the "Blocks" settings and the
// small services of the block commands (see block_state.h).
#include "block_state.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "blocks/block_device_insertion.h"
#include "blocks/block_later_parts.h"
#include "blocks/redirect_catalog.h"
#include "blocks/block_placement.h"
#include "common/base/memory_blocks.h"
#include "common/pages/page_manager.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "wires/wire_engine.h"
#include "wires/wire_lines.h"

namespace schemora {
namespace {

constexpr int kPlaceCopyBytes = 1204110;  // 255 mounting-place records of 4722 bytes
// Byte sizes of the four plan data copies, matched by index to planDataCopies; a changed order
// here must be changed there too.
constexpr int kPlanCopyBytes[4] = {kPlaceCopyBytes, 13240, 5466, 22840};

// Only missing planes are allocated, so a repeated call keeps the content of those already there.
// A failure leaves the planes obtained so far in the set, and the calling allocator then frees the
// whole set.
bool AllocatePlanes(PlaneSet& set) {
  for (uint32_t*& p : set.plane)
    if (!p && !common::MemLock(&p, kPlaneBytes)) return false;
  return true;
}

void FreePlanes(PlaneSet& set) {
  for (uint32_t*& p : set.plane) common::MemFree(&p);
}

void ShowMemLockMessage(const char* text) {
  BaseMessageBox(GetFocus(), text, "ERROR", MB_ICONSTOP | MB_OK);
}

// One drawing store: its block (first message on failure), the lock (second message), an undo
// buffer that counts only when it starts with 700.
bool AllocateArea(BlockDrawingArea& area, int firstMessage) {
  // An area already present is returned as it stands, its records included; only a new one is
  // zeroed.
  if (area.present()) return true;
  char text[32];
  area.memory = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, kBlockDrawingBytes);
  if (!area.memory) {
    // The callers pass 1, 3, 5 and 7, so each area owns two message numbers: the block area
    // reports "BlokkMemLock 07" for a failed allocation and 08 for a failed lock.
    snprintf(text, sizeof text, "BlokkMemLock %02i", firstMessage);
    ShowMemLockMessage(text);
  }
  area.data = area.memory ? static_cast<char*>(GlobalLock(area.memory)) : nullptr;
  if (area.memory && !area.data) {
    snprintf(text, sizeof text, "BlokkMemLock %02i", firstMessage + 1);
    ShowMemLockMessage(text);
  }
  void* undo = CreateUndoBuffer();
  if (undo && *static_cast<int32_t*>(undo) == DC_UNDO_BUFFER_VALID) area.undo = undo;
  else if (undo) ReleaseUndoBuffer(undo);
  // The area may be half built here. Nothing is released at this point: each caller answers the
  // false with its release function, which runs FreeArea on it.
  if (!area.data || !area.undo) return false;
  memset(area.data, 0, kBlockDrawingBytes);
  DrawingStoreDescriptor& d = area.descriptor;
  d = DrawingStoreDescriptor{};
  d.data = area.data;
  // The store's header lies at the very start of its data, so both pointers hold the same address
  // and usedLength is read and written inside the block itself.
  d.header = reinterpret_cast<DrawStoreHeader*>(area.data);
  d.undoBuffer = area.undo;
  d.fillLimit = d.bufferSize = static_cast<int32_t>(kBlockDrawingBytes);
  d.openFlag = 1;
  snprintf(d.name, sizeof d.name, "LogicalBlock");
  return true;
}

// Copes with a half-built area, since memory, lock and undo buffer are tested separately. The
// descriptor is reset as well, so a store still installed from this area should be taken out with
// InstallBlockStore(nullptr, ...) first.
void FreeArea(BlockDrawingArea& area) {
  if (area.memory) {
    if (area.data) GlobalUnlock(area.memory);
    GlobalFree(area.memory);
  }
  if (area.undo) ReleaseUndoBuffer(area.undo);
  area = BlockDrawingArea{};
}

// All or nothing: one null plane among the ten cancels the copy before the first byte moves, so
// the target never ends up with planes from two different pages. A plane that is its own source is
// skipped, as memcpy must not overlap.
void CopyPlanes(uint32_t* const from[5], uint32_t* const to[5]) {
  for (int i = 0; i < 5; ++i)
    if (!from[i] || !to[i]) return;
  for (int i = 0; i < 5; ++i)
    if (from[i] != to[i]) memcpy(to[i], from[i], kPlaneBytes);
}

// The order halo, leir, wire, kieg, term is the index order of PlaneSet::plane. TurnBlockPlanes
// builds its own list in the same order and takes index 0 as halo and 1 as leir, so the two must
// stay alike.
void Planes5(const LogicalGridPlanes& g, uint32_t* out[5]) {
  out[0] = g.halo;
  out[1] = g.leir;
  out[2] = g.wire;
  out[3] = g.kieg;
  out[4] = g.term;
}

const char kSection[] = "Blocks";

const char* IniPath() {
  ApplDllVezMu* host = Host();
  return host && host->settings_ini_path[0] ? host->settings_ini_path : nullptr;
}

// A flag of "+" or "-"; another character keeps the value.
void ReadFlag(const char* key, int* current, int* written) {
  // Room for two characters and the terminator; only the first one counts. A missing key yields
  // the empty default, which leaves the current value alone.
  char text[3] = "";
  GetPrivateProfileStringA(kSection, key, "", text, sizeof text, IniPath());
  if (text[0] == '+') *current = 1;
  else if (text[0] == '-') *current = 0;
  *written = *current;
}

// Compares as on or off, not by number, so going from 1 to another nonzero value writes nothing.
// The written value follows the current one to keep later calls quiet.
void WriteFlag(const char* key, int current, int* written) {
  if ((current != 0) == (*written != 0)) return;
  WritePrivateProfileStringA(kSection, key, current ? "+" : "-", IniPath());
  *written = current;
}

}  // namespace

// The one state shared by the block commands, created on the first call; the reference stays valid
// until the program ends.
BlockState& Blocks() {
  static BlockState state;
  return state;
}

// Returns 0 on success and 1 on failure, as do the two allocators after it;
// AllocateBlockRotationPlanes and AllocatePlanDataCopies answer the other way round. A failure
// also resets the selection, through the release function.
int AllocateBlockSelectionBuffers() {
  BlockState& b = Blocks();
  if (AllocatePlanes(b.selectionPlanes) && AllocateArea(b.selectionAreas[0], 1) &&
      AllocateArea(b.selectionAreas[1], 3))
    return 0;
  ReleaseLogicalBlockBuffers();
  return 1;
}

int AllocateBlockBuffers() {
  BlockState& b = Blocks();
  if (AllocatePlanes(b.blockPlanes) && AllocateArea(b.blockArea, 7)) {
    // A new block: the data of the one before it go.
    DropBlockData();
    return 0;
  }
  FreeBlockWorkBuffers();
  return 1;
}

int AllocateBlockInsertBuffers() {
  BlockState& b = Blocks();
  if (AllocatePlanes(b.placementPlanes) && AllocateArea(b.placementArea, 5)) return 0;
  FreePlacementBuffers();
  return 1;
}

int AllocateBlockRotationPlanes() {
  if (AllocatePlanes(Blocks().rotationPlanes)) return 1;
  FreeRotatedPlanes();
  return 0;
}

int AllocatePlanDataCopies() {
  BlockState& b = Blocks();
  // Set before the copies exist; if one cannot be allocated, RestoreFieldTables frees the others
  // and clears the flag again.
  b.planDataKept = true;
  for (int i = 0; i < 4; ++i)
    if (!b.planDataCopies[i] && !ZarvoMemLock(&b.planDataCopies[i], static_cast<DWORD>(kPlanCopyBytes[i]))) {
      RestoreFieldTables();
      return 0;
    }
  return 1;
}

void RestoreFieldTables() {
  BlockState& b = Blocks();
  for (void*& p : b.planDataCopies) ZarvoMemFree(&p);
  b.planDataKept = false;
}

void ReleaseLogicalBlockBuffers() {
  BlockState& b = Blocks();
  BlockSelection& s = b.selection;
  // -1 marks "no selection": CutBlockArea returns at once on a negative left or top, and page 0
  // makes SelectionOnCurrentPage false.
  s.firstColumn = s.firstRow = s.lastColumnOnSheet = s.lastRowOnSheet = -1;
  s.page = 0;
  s.lastColumn = s.lastRow = s.mode = 0;
  FreePlanes(b.selectionPlanes);
  FreeArea(b.selectionAreas[0]);
  FreeArea(b.selectionAreas[1]);
}

void FreeBlockWorkBuffers() {
  BlockState& b = Blocks();
  FreePlanes(b.blockPlanes);
  FreeArea(b.blockArea);
  DropBlockData();
}

void FreePlacementBuffers() {
  BlockState& b = Blocks();
  FreePlanes(b.placementPlanes);
  FreeArea(b.placementArea);
}

void FreeRotatedPlanes() { FreePlanes(Blocks().rotationPlanes); }

void CopyPlaneSet(const PlaneSet& from, const PlaneSet& to) { CopyPlanes(from.plane, to.plane); }

void CopyPlaneSet(const LogicalGridPlanes& from, const PlaneSet& to) {
  uint32_t* f[5];
  Planes5(from, f);
  CopyPlanes(f, to.plane);
}

void CopyPlaneSet(const PlaneSet& from, const LogicalGridPlanes& to) {
  uint32_t* t[5];
  Planes5(to, t);
  CopyPlanes(from.plane, t);
}

// Clears the grid content only; the records in the block's drawing store stay until
// EmptyBlockStore or a new copy.
void ClearBlockPlanes() {
  BlockState& b = Blocks();
  for (uint32_t* p : b.blockPlanes.plane)
    if (p) memset(p, 0, kPlaneBytes);
  b.contentState = 0;
}

// The placement planes serve as the page's backup. Without them both the save and the restore do
// nothing, so they have to be allocated before the page is changed.
void SavePagePlanes() { CopyPlaneSet(sheet::Planes(), Blocks().placementPlanes); }
void RestorePagePlanes() { CopyPlaneSet(Blocks().placementPlanes, sheet::Planes()); }

// Store 0 is the paste store, any other number the sheet store. A null or absent area passes a
// null descriptor, which puts Drawcore's own store back. The area's descriptor is passed by
// address, so the area must outlive its installation.
void InstallBlockStore(BlockDrawingArea* area, int store) {
  DrawingStoreDescriptor* d = area && area->present() ? &area->descriptor : nullptr;
  if (store == 0) PasteDataAdressExt(d, 1);
  else DrawingDataAdressExt(d, 1);
}

void EmptyBlockStore(BlockDrawingArea& area) {
  if (!area.present()) return;
  DrawStoreHeader* h = area.descriptor.header;
  // Emptying touches the header alone: with a used length of 0 the old record bytes are no longer
  // counted, though they remain in memory.
  h->usedLength = 0;
  h->walkCursor = 0;
  h->changed = 1;
}

void ExchangeBlockSettings(int read) {
  BlockState& b = Blocks();
  BlockSettings& s = b.settings;
  BlockSettings& w = b.written;
  if (read) {
    char text[3] = "";
    GetPrivateProfileStringA(kSection, "Rotate", "", text, sizeof text, IniPath());
    // Only 0 to 3 are turns; with "7" or no entry the present rotation is kept.
    if (text[0] >= '0' && text[0] <= '3') s.rotate = text[0] - '0';
    w.rotate = s.rotate;
    ReadFlag("Assistant", &s.assistant, &w.assistant);
    // The key is spelled the same where it is written below; changing one of them would lose the
    // users' stored setting.
    ReadFlag("Indentified", &s.identified, &w.identified);
    ReadFlag("Function", &s.function, &w.function);
    ReadFlag("PartName", &s.partName, &w.partName);
    return;
  }
  if (s.rotate != w.rotate) {
    char text[16];
    snprintf(text, sizeof text, "%i", s.rotate);
    WritePrivateProfileStringA(kSection, "Rotate", text, IniPath());
    w.rotate = s.rotate;
  }
  WriteFlag("Assistant", s.assistant, &w.assistant);
  WriteFlag("Indentified", s.identified, &w.identified);
  WriteFlag("Function", s.function, &w.function);
  WriteFlag("PartName", s.partName, &w.partName);
  // The remembered redirections that changed are written with the module's other settings.
  CloseRedirectCatalog();
}

void ResolveBlockLayerNames() {
  BlockState& b = Blocks();
  if (b.layersResolved) return;
  for (int i = 0; i < 4; ++i) {
    PlanString(236 + i, b.layerNames[i], sizeof b.layerNames[i]);
    // The number is looked up by the name just loaded, so the text has to come first.
    b.layerNumbers[i] = FindHostLayerIndex(b.layerNames[i]);
  }
  b.layersResolved = true;
}

void RecordPlacedPartPosition(int column, int row, int page) {
  const uint32_t halo = HaloOf(column, row);
  const int part = CellPart(column, row), device = CellDevice(column, row);
  // Only an element's origin cell reports a position, so a symbol covering several cells is
  // recorded once; box cells are left out.
  if (!(halo & kHaloElement) || !(halo & kHaloOrigin) || (LeirOf(column, row) & kLeirBox)) return;
  if (part < 1 || part > 248 || device < 1 || device > 4090) return;
  UpdateSymbolPartPosition(column, row, page, 1);
}

void ShowBlockSizeAndButtons(HWND dialog, int nameFlag) {
  const BlockState& b = Blocks();
  char text[32];
  // lastColumn is an index and a cell is 5 mm wide, so the size runs from the first cell's point
  // to the last one's: 13 columns have last index 12 and show "60 [mm]". A single column shows 0.
  snprintf(text, sizeof text, "%i [mm]", b.lastColumn * 5);
  SetDlgItemTextA(dialog, 21003, text);
  snprintf(text, sizeof text, "%i [mm]", b.lastRow * 5);
  SetDlgItemTextA(dialog, 21004, text);
  if (nameFlag) SetDlgItemTextA(dialog, 21002, BlockName());
  const BlockCarriedData carried = CarriedBlockData();
  EnableWindow(GetDlgItem(dialog, 10323), carried.symbols);
  // Needs both device data in the block and the identified option switched on.
  EnableWindow(GetDlgItem(dialog, 1106), carried.devices && b.settings.identified);
  EnableWindow(GetDlgItem(dialog, 10014), carried.places);
  EnableWindow(GetDlgItem(dialog, 10041), carried.strips);
  EnableWindow(GetDlgItem(dialog, 10034), carried.busWires);
  EnableWindow(GetDlgItem(dialog, 10550), carried.wireTypes);
  EnableWindow(GetDlgItem(dialog, 1656), carried.layers);
}

int RedrawCellWireRuns(int wireRecords, int mode, int column, int row) {
  int drawn = 0;
  const uint32_t own = KiegOf(column, row);
  for (int d : {1, 2, 4, 8})
    if (own & static_cast<uint32_t>(d)) {
      DrawWireRun(mode, 0, column, row, d);
      drawn = 1;
    }
  // Neighbours whose segment ends in this cell: above (down), left (right), upper left
  // (down-right), lower left (up-right).
  struct Into {
    int dc, dr, bit;
  };
  // Segments are stored at their left or upper end, so those arriving here are found in the
  // neighbours: for cell (5, 5), bit 4 is looked up at (4, 4). The grid test comes first, so no
  // cell off the sheet is read.
  for (const Into& n : {Into{0, -1, 1}, Into{-1, 0, 2}, Into{-1, -1, 4}, Into{-1, 1, 8}})
    if (sheet::OnGrid(column + n.dc, row + n.dr) &&
        (KiegOf(column + n.dc, row + n.dr) & static_cast<uint32_t>(n.bit))) {
      // The negative direction means the segment is followed backwards, from the end that lies in
      // this cell.
      DrawWireRun(mode, 0, column, row, -n.bit);
      drawn = 1;
    }
  if (wireRecords && CountWireLineEndsAtCell(column, row) > 0) {
    RedrawWireRecordsAtCell(mode, 0, column, row);
    drawn = 1;
  }
  return drawn;
}

void RedrawWireFromEnd(int mode, int column, int row, int direction) {
  int c = column, r = row;
  // Moves c and r to the far end of the wire; the run is then drawn back from there with the last
  // direction negated.
  const int last = FollowWireToEnd(&c, &r, direction);
  if (mode > 0) {
    DrawWireRun(mode, 0, c, r, -last);
    DrawWireRun(mode, 0, c, r, -last);
    return;
  }
  DrawWireRun(mode, 0, c, r, -last);
  const int part = CellPart(c, r);
  if (IsElementCell(c, r) && (part == sheet::kPartCableMark || part == sheet::kPartDeviceCableMark)) {
    // Reached only with a mode of 0 or less: the cable mark at the wire's end leaves the grid too.
    // The Halo mask covers the rotation (bits 18-19), the Leir mask bits 1 to 20, which include
    // the part number in bits 1-8.
    sheet::SetCellBits(sheet::Plane::Halo, c, r, 0x1F0001u, 0);
    sheet::SetCellBits(sheet::Plane::Leir, c, r, 0x1FFFFEu, 0);
  }
}

// Keeps the setting and the host's menu bit in step; without a host only the setting changes. The
// settings file is written later, by ExchangeBlockSettings(0).
void SetBlockPositionBoxOption(int on) {
  Blocks().settings.assistant = on ? 1 : 0;
  if (ApplDllVezMu* host = Host()) {
    if (on) host->menu_state_bits |= kMenuAssistantBit;
    else host->menu_state_bits &= ~kMenuAssistantBit;
  }
}

void SetBlockDeviceDataOption(int on) {
  Blocks().settings.identified = on ? 1 : 0;
  if (ApplDllVezMu* host = Host()) {
    if (on) host->menu_state_bits |= kMenuIdentifiedBit;
    else host->menu_state_bits &= ~kMenuIdentifiedBit;
  }
}

bool SelectionOnCurrentPage() {
  const BlockSelection& s = Blocks().selection;
  return s.page > 0 && s.page == common::CurrentPlanPage();
}

double ConnectionSize() {
  ProjectSettingsRecord* s = Settings();
  return s ? s->connection_mark_radius : 0.0;
}

}  // namespace schemora

namespace schemora {

void BlockPositionBoxOptionCommand(int on) { SetBlockPositionBoxOption(on); }

void BlockDeviceDataOptionCommand(int on) {
  // The option is set first so that the rebuild and the placement that follow run with the new
  // value in place.
  SetBlockDeviceDataOption(on);
  RebuildBlockDeviceData(0);
  PrepareBlockPlacement(0);
}

}  // namespace schemora
