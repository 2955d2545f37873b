// The logical block commands' shared state and memory: the block selection (a rectangle of the
// sheet's grid with its drawing, kept as a snapshot that survives page changes), the block mode
// and the running block command, the plane sets the commands work on (selection, block,
// placement, rotation) with their host drawing stores, the persistent block settings of the
// host's INI section "Blocks", and the few services every block command calls.
//
// Every plane is a separate fixed global block of 16000 bytes (ZarvoMemLock, which shows its own
// message on failure). The current planes (sheet::Planes()) are pointed at a set only for the time
// of one operation and always put back (PlanesOn).
#pragma once

#include <stdint.h>

#include <windows.h>

#include <drawcore/types.h>

#include "libs/sheet/logical_page.h"

namespace schemora {

// Block modes (the command that made or uses the selection).
enum BlockMode {
  kBlockSelectOnly = -1,
  kBlockMove = 1,
  kBlockDelete = 2,
  kBlockSave = 3,
  kBlockDuplicate = 4,
  kBlockStretch = 5,
  kBlockInsert = 6,
};

// A stretch selection is bound to no page.
constexpr int kStretchSelectionPage = -2;

// The block selection: corners on the sheet, its size and the place of the selected page's cell
// (0, 0). The reference cell is the bottom-left one (first column, last row on sheet).
struct BlockSelection {
  int16_t page = 0;  // 0 or less: none; -2: a stretch selection
  int firstColumn = -1;
  int firstRow = -1;
  int lastColumnOnSheet = -1;
  int lastRowOnSheet = -1;
  int mode = 0;
  int lastColumn = 0;  // width - 1
  int lastRow = 0;     // height - 1
  int placeNumber = 1;
  int placeSubNumber = 0;
  int basePlace = 0;
  int baseSubPlace = 0;
  int basePlaceFlag = 0;
};

// Five planes in the order halo, leir, wire, kieg, term; all null while not allocated.
struct PlaneSet {
  uint32_t* plane[5] = {};
  bool present() const { return plane[0] && plane[1] && plane[2] && plane[3] && plane[4]; }
  LogicalGridPlanes grid() const { return LogicalGridPlanes{plane[0], plane[1], plane[2], plane[3], plane[4]}; }
};

// A host drawing store of the block commands: a 524288-byte fixed global block, its descriptor
// (the block is its data, its first bytes the store's state) and a host undo buffer.
constexpr DWORD kBlockDrawingBytes = 524288;
struct BlockDrawingArea {
  HGLOBAL memory = nullptr;
  char* data = nullptr;
  void* undo = nullptr;
  DrawingStoreDescriptor descriptor = {};
  bool present() const { return data && undo; }
};

// The block settings of section "Blocks": current and last written values.
struct BlockSettings {
  int rotate = 0, assistant = 1, identified = 1, function = 1, partName = 1;
};

struct BlockState {
  BlockSelection selection;
  int mode = kBlockSelectOnly;
  int runningCommand = 0;
  // The block held in the block planes: its last column and row; after a turn the placed extent.
  int lastColumn = 0, lastRow = 0;
  int placedLastColumn = 0, placedLastRow = 0;
  int placementRotation = 0;  // the turn the placement form was made with (0 when it does not fit)
  int planesTurn = 0;         // the turn the block planes hold while a preview or placement turned them
  int contentState = 0;  // 1024 while a block is loaded, 0 after its planes are cleared
  BlockSettings settings, written;
  bool layersResolved = false;
  int layerNumbers[4] = {};
  char layerNames[4][32] = {};

  PlaneSet selectionPlanes, blockPlanes, placementPlanes, rotationPlanes;
  BlockDrawingArea selectionAreas[2];  // [0] the other modes' drawing, [1] the stretch drawing
  BlockDrawingArea blockArea, placementArea;
  // The plan-data copies of an insertion and the plan's own tables they stand in for.
  void* planDataCopies[4] = {};
  bool planDataKept = false;

  // Positioning.
  int targetColumn = 0, targetRow = 0;
  bool targetMovedOffOrigin = false;
  int okAllowed = 1;
  double rubberX = 0, rubberY = 0;
};
BlockState& Blocks();

// The current planes pointed at a set for the life of the object, then put back.
class PlanesOn {
 public:
  explicit PlanesOn(const PlaneSet& set) : saved_(sheet::Planes()) { sheet::Planes() = set.grid(); }
  ~PlanesOn() { sheet::Planes() = saved_; }
  PlanesOn(const PlanesOn&) = delete;
  PlanesOn& operator=(const PlanesOn&) = delete;

 private:
  LogicalGridPlanes saved_;
};

// ---- Allocation (0 done, 1 failed after releasing what was taken) ----
int AllocateBlockSelectionBuffers();
int AllocateBlockBuffers();
int AllocateBlockInsertBuffers();
// 1 done, 0 failed (the other convention, as the rotation and table copies have it).
int AllocateBlockRotationPlanes();
int AllocatePlanDataCopies();
// Frees the selection planes and stores and resets the selection (command 25005 and the exit).
void ReleaseLogicalBlockBuffers();
void FreeBlockWorkBuffers();
void FreePlacementBuffers();
void FreeRotatedPlanes();
// Puts the kept plan tables back and frees the four copies.
void RestoreFieldTables();
// Copies between plane sets (4000 cells each); nothing when either is missing.
void CopyPlaneSet(const PlaneSet& from, const PlaneSet& to);
void CopyPlaneSet(const LogicalGridPlanes& from, const PlaneSet& to);
void CopyPlaneSet(const PlaneSet& from, const LogicalGridPlanes& to);
// Zeroes the block planes; the block status becomes 0.
void ClearBlockPlanes();
// The current planes into the placement planes and back.
void SavePagePlanes();
void RestorePagePlanes();

// Installs a block store as the host's sheet store (1) or paste store (0); null puts Drawcore's
// own back. Empties a store's records.
void InstallBlockStore(BlockDrawingArea* area, int store);
void EmptyBlockStore(BlockDrawingArea& area);

// ---- Settings and services ----
// Non-zero: reads the five settings of "Blocks"; 0: writes those that changed.
void ExchangeBlockSettings(int read);
// Once per load of the module: plan strings 236..239 and the host layers of those names.
void ResolveBlockLayerNames();
// The part position of the device symbol part anchored at the cell, rewritten for the page.
void RecordPlacedPartPosition(int column, int row, int page);
// The block dialog's size texts (21003, 21004) and buttons.
void ShowBlockSizeAndButtons(HWND dialog, int nameFlag);
// Every wire run touching the cell drawn again in the mode; with the flag also the host wire line
// records ending there. Whether anything was drawn.
int RedrawCellWireRuns(int wireRecords, int mode, int column, int row);
// Follows the wire from the cell to its end and draws it back from there.
void RedrawWireFromEnd(int mode, int column, int row, int direction);

// Host flags of the block options.
constexpr int32_t kMenuAssistantBit = 0x1000;
constexpr int32_t kMenuIdentifiedBit = 0x2000;
void SetBlockPositionBoxOption(int on);
void SetBlockDeviceDataOption(int on);

// The selection lies on the current page.
bool SelectionOnCurrentPage();
// The plan's connection size (the marker radius of the project).
double ConnectionSize();

}  // namespace schemora
