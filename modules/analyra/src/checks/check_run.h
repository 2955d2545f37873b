// The check run: the checks the project's check selection names, run on their own worker behind
// the progress window "Elemzes" with their own report. Two order checks of the plan data (terminal
// strips, bus wires) always run first and repair what they find; then one pass over the pages,
// the mounting places' elements, and the whole-plan checks in a fixed order.
#pragma once

#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "common/devices/device_records.h"

struct DrawingSizeBlock;

namespace analyra {

constexpr int kCheckRunStepCode = 202;

// The check mask bits.
constexpr int32_t kCheckDeviceParts = 0x1;
constexpr int32_t kCheckUntypedDevices = 0x2;
constexpr int32_t kCheckGridCells = 0x4;
constexpr int32_t kCheckGridBusWires = 0x8;
constexpr int32_t kCheckGridTerminals = 0x10;
constexpr int32_t kCheckWireTypes = 0x20;
constexpr int32_t kCheckDeviceDataBase = 0x40;
constexpr int32_t kCheckCableDataBase = 0x80;
constexpr int32_t kCheckTerminalDataBase = 0x100;
constexpr int32_t kCheckCabinetDataBase = 0x200;
constexpr int32_t kCheckLayerFit = 0x2000;
constexpr int32_t kCheckLayerThree = 0x4000;
constexpr int32_t kCheckUnnamedLayer = 0x8000;
constexpr int32_t kRepairLayerFit = 0x800000;
constexpr int32_t kRepairLayerThree = 0x1000000;
constexpr int32_t kRepairUnnamedLayer = 0x2000000;

// One row of the check table: the bit, the module text that names it in the report head, and the
// repair bit written indented below it (0 none).
struct CheckBit {
  int32_t bit;
  int text;
  int32_t repair;
};
constexpr int kCheckBitCount = 13;
extern const CheckBit kCheckBits[kCheckBitCount];

// The check-run state: the copies of the repair layers, and what the preparation found (the copy
// of the mask is the run state's checkMask). Only the check worker writes it while a run is in
// progress.
struct CheckRunState {
  int32_t repairLayer1 = 0;
  int32_t repairLayer2 = 0;
  int expectedLayers[4] = {};  // the layers named as plan texts 236..239; 0 none
  int repairTargets[2] = {};   // the layers the repairs of 0x4000 and 0x8000 move records to
  int checkMode = 0;
  int groupCount = 0;          // the entries of the field store's group index, as last read
  bool pageChecksNoted = false;  // the page checks still to come were named in this run's report
  char expectedNames[4][32] = {};
  bool namesLoaded = false;
};
CheckRunState& CheckRun();
// The copy of the check mask.
int32_t& CheckMask();

// The derived tests of a mask: the pages are loaded with their drawing records; they are saved
// with their drawing (a repair with its check); a page pass is needed.
bool WantsRecordChecks(int32_t mask);
bool WantsLayerRepair(int32_t mask);
bool WantsPageLoop(int32_t mask);
// The layer when it is at least 4, named, and not above the highest named layer (sought among
// 4..255); otherwise 0. The names are those of the drawing-size block (none: 0).
int ValidLayerNumber(int layer, const DrawingSizeBlock* sizes);
int ValidLayerNumber(int layer);

// The progress total of a run of P pages and D device groups for a mask.
int CheckProgressTotal(int32_t mask, int pages, int groups);
// The start of the run: the progress counters (first), the group count, the expected layers and
// repair targets, and the chosen checks listed in the report.
void PrepareCheckRun(int first);

// The main dialog's check button: a beep while a run is busy, otherwise the run behind the
// progress window; returns when the window has closed.
void StartCheckRun();
DWORD WINAPI CheckWorkerThread(LPVOID);
// The body of the run; 0 completed, 1 stopped.
int RunChecks();
void RunPageChecks();
void RunSelectedChecks();

// One designation group of the plan as a check walks it: its element and a copy of its items,
// which the check may change (and then marks changed, for afterGroup to write back).
struct CheckDeviceGroup {
  int element = 0;
  std::vector<DesignationGroupItem> items;
  bool changed = false;
};
// Every item of a device number above 0 of the plan's designation groups (the group index as last
// read) given to `visit`, `afterGroup` called after each group (also one a stop cut short); false
// when the run flag stopped it before a group or a device.
bool ForEachCheckDevice(const std::function<void(CheckDeviceGroup& group, DesignationGroupItem& item)>& visit,
                        const std::function<void(CheckDeviceGroup& group)>& afterGroup);
// The mounting places of the parts of every device against the page grids (bit 0x1, after the
// page pass): lost positions cleared, the device's place taken from its parts, and a device left
// with nothing placed deleted.
void CheckDevicePlacements();
// Where part `part` (0-based) of the device lies on the loaded page: 1 at the recorded cell, 2 at
// another anchor cell, -1 nowhere or a cell off the grid.
int FindDevicePartOnPage(int row, int column, int part, int device);
// The grid checks of the loaded page (bits 0x4, 0x8, 0x10): symbols placed without a device (751),
// terminals of strips that are not defined (752), bus wires without an order number (753, once
// per run of cells of one bus wire). One progress step per chosen bit.
void CheckPageGrid();
// The device part repair of the loaded page (bit 0x1): every part anchored on it has its recorded
// page, cell and rotation taken from the grid and its frame cells marked again; a part its device
// does not have leaves the grid; a page connection with a target page and no field gets the
// current field. One progress step.
void RepairDevicePartsOnPage();
// The repair of the part anchored at the cell (rowBase = row x 80).
void RepairDevicePartAtCell(int rowBase, int column, int row);
// The cells of the part's frame (part index 0-based) around its anchor cell marked again; a cell
// taken from another device's part is reported with both.
void RepairDevicePartArea(int device, int partIndex, int rowBase, int column, int row);
// Message 643 at the cell with the device line.
void ReportDevicePartCell(int device, int rowBase, int column, int row);
// One cell of a device part (part 1-based): element, anchor, rotation and border or box flags.
void SetCellDevicePart(int device, int part, int anchor, int border, int box, int rotation, int column, int row);
// The rectangle of the part's cells around the cell cleared, with text 434 (435 for a box).
void RemoveDevicePartFromGrid(int device, int part, int rowBase, int column, int row);
// The devices without a device type (bit 0x2): each with the positions of its used symbol and
// box parts. One progress step per device group.
void CheckDevicesWithoutType();
// "<device label>: +<place and panel> - <device name>", the line that names a device of a check.
std::string CheckDeviceLine(const DeviceWorkRecord& device);

// The order checks of the plan data segments and their repairs.
void ListTerminalStripOrder(int textId);
// True when an order number changed (the list is saved then).
bool RepairTerminalStripOrder();
void ListBusWireOrder(int textId);
bool RepairBusWireOrder();

}  // namespace analyra
