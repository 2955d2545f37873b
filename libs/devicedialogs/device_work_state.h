// The working state the device dialogs share over the module's current device (the work record,
// the symbol-part table and the box table of common/devices/), the per-sub-device backups of the
// parts, and the operations on the part records that the device dialogs and the other device
// commands share: a part's drawing segment, taking a part off the plan, recording where a symbol
// part was placed and refreshing the parts' geometry from their symbol frames.
//
// Part order in the tables: the device's own parts first (as many as its own counts), then the
// parts of sub-device 0, 1, ...; the counts of the work record are the totals.
#pragma once

#include <stdint.h>

#include "common/devices/device_records.h"
#include "common/masterdata/symbol_records.h"

namespace schemora {

constexpr int kNoDevice = -1;
constexpr int kDeviceBeingEntered = -1000;  // entered in a dialog, not stored yet: no element

enum PartKind { kSymbolPart = 0, kBoxPart = 1 };

// What the dialog on a device ended with.
enum DeviceDialogResult { kDialogNone = -1, kDialogMovePart = 1, kDialogUnplacePart = 2, kDialogApply = 3 };

// The part marks: 0 untouched, 1 stored again, 2 stored again and redrawn on the current page.
enum PartMark : uint8_t { kPartUntouched = 0, kPartStore = 1, kPartStoreAndRedraw = 2 };

// The one state of the device dialogs (module-wide).
struct DeviceDialogState {
  int device = kNoDevice;  // level-3 element; kNoDevice, kDeviceBeingEntered or a number
  int part = 0;            // 1-based; partIndex = part - 1
  int partIndex = -1;
  int partKind = kSymbolPart;
  int16_t symbol = 0;      // the current symbol part's symbol number
  char symbolName[37] = {};  // its name as read with the symbol (empty: none)
  int turn = 0;            // the turn the current symbol is placed with (0..3)
  int gridEntries = 0;     // entries of the device symbol grid (parts that can be placed)
  int16_t cellPlace = 0;   // mounting place and panel of the grid cell the part lies on
  int16_t cellPanel = 0;
  int typeNumber = 0;      // working copies of the type and nominal-data numbers
  int nominalNumber = -1;
  // Working texts.
  char name[31] = {};
  char designationCode[4] = {};
  char designationNumber[16] = {};
  char designation[32] = {};
  char nominalText[63] = {};
  char typeName[37] = {};
  // Working flags.
  int state = 0;  // 0 new, 1 existing, 2 used, 3 to be demolished, 4 to be replaced
  int cableable = 0;
  int terminalType = 0;
  int options = 0;          // the dialogs' option flags byte
  int options1501 = 0;      // the options byte of check box 1501 (bit 0)
  int panelPosition = -1;   // the terminal-type panel position, -1 none
  int panelNumber = 0;
  uint8_t optionA = 1, optionB = 0, optionC = 0, optionD = 0, optionE = 0;
  DeviceTextBlock nameBlock = {};
  uint8_t labelTable[249] = {};   // the label table block with its trailing byte
  uint8_t attributes[1212] = {};  // the device attribute block
  char nominalNames[3][21] = {};  // the current type's nominal-data names ("" or "?": missing)
  // The designation device list: the devices of the dialog's designation code.
  DesignationGroupItem deviceList[DESIGNATION_GROUP_ITEMS] = {};
  int deviceListCount = 0;
  int currentListEntry = -1;
  // Change flags: the first three select what is written.
  int recordChanged = 0;
  int symbolPartsChanged = 0;
  int boxPartsChanged = 0;
  int subDevicesChanged = 0;
  int terminalPointsChanged = 0;
  int symbolPartsEdited = 0;
  int structureChanged = 0;  // every part stored again, the placed ones redrawn
  uint8_t partMarks[DEVICE_SYMBOL_PARTS] = {};
  uint8_t boxMarks[DEVICE_BOX_PARTS] = {};
  int unchanged = 1;  // nothing changed in the open dialog (the part move is allowed)
  int result = kDialogNone;
  // The new-device and device entry dialogs and the placement of a part on the sheet. The part
  // to place is partIndex, its symbol `symbol` (0 or less: none) with symbolName ("?" without one),
  // its turn `turn`; the cell's place and panel are cellPlace and cellPanel.
  struct NewDeviceEntry {
    double angle = 0;             // 0, 270, 180 or 90 degrees for the turns 0..3
    int placementState = -1;      // the position box: 3 place, 2 place without device, 1 point again
    int previewMode = 0;          // 0 none, 1 while the position box is open, 3 inside a symbol placement
    uint8_t symbolCodes[50] = {};      // int16 count, then 4-byte codes the symbol allows
    char lastCode[4] = {};             // the code of the device stored last
    int takenEntry = -1, takenDevice = -1;  // the device list entry taken last and its device
    int selectedPart = -1;        // the part (symbol or box) the next store goes to
    int selectedCount = 0;        // parts selected for a placement of several parts
    int typeButtonMode = 0;       // 1: button 1690 changes the type, 0: it appends
    int16_t boxWidth = 0, boxHeight = 0;  // the box sizes of the box-device dialog
    uint8_t boxPicture[88] = {};  // the part picture block copied into a placed box part
    // The device's placement values stored with the full flag.
    int16_t value35 = 0, value45 = 0;
    double values47[5] = {};      // 47, 55, the angle at 63, 71, 79
    uint8_t block87[52] = {};
    uint8_t bytes285[4] = {};
    uint8_t labelTemplate = 0;    // 277: the label template the label matches, 0 none
    int gridTop = 0, gridHighlight = -1;
    int dialogModeFlags = 0;
  } entry;
  int subDeviceCount = 0;     // 0..48
  int selectedSubDevice = 0;
  int terminalListOpen = 0;   // the modeless box terminal list and symbol list windows
  int symbolListOpen = 0;
  int boxStepMode = 0;        // the dialog offers its box-part step
  int boxStepResult = 0;
  // The designation picker: the code's position in the code table and its group element, the
  // device's slot in the group, whether the code is usable, the two display switches, the rows'
  // slots. At the first change the code, element and slot are remembered as the starting position.
  int codeIndex = -1, codeElement = -1, slot = -1;
  int validCode = 0;
  int showUsed = 1, showFree = 0;
  int rowSlots[DESIGNATION_GROUP_ITEMS] = {};
  int currentRow = -1;
  int designationFirstChange = 1;
  int startCode = -1, startElement = -1, startSlot = -1;
  int deviceChanged = 0;
  char enteredText[32] = {};  // what the code and number entry dialogs took
  // The type choice: the representation a caller forces on the next first choice (bit 1 symbol
  // parts, bit 2 box parts; read and cleared by it) and the maker identity of the chosen type's
  // database (zero: the local device store).
  uint8_t forcedRepresentation = 0;
  char maker[33] = {};
};
DeviceDialogState& DeviceDialog();
// The new-device dialogs name the same state by the name of their working state.
using DeviceEntryState = DeviceDialogState;
// The state as a dialog opening on no device finds it.
void ResetDeviceDialogState();

// The working copies the device dialogs edit (the first n records are compared with the tables).
DevicePartRecord* WorkPartList();     // DEVICE_SYMBOL_PARTS records
DeviceTerminalPoint* WorkTerminalList();  // DEVICE_TERMINAL_POINTS records

// The parts of each sub-device, apart: 48 counts, then 48 images of a whole table; image i holds
// slot i's symbol parts or terminal points from index 0.
#pragma pack(push, 1)
struct SubDevicePartBackup {
  int32_t counts[DEVICE_SUB_DEVICES];
  DevicePartTable images[DEVICE_SUB_DEVICES];
};
struct SubDeviceBoxBackup {
  int32_t counts[DEVICE_SUB_DEVICES];
  DeviceBoxTable images[DEVICE_SUB_DEVICES];
};
#pragma pack(pop)
static_assert(sizeof(SubDevicePartBackup) == 30308064, "part backup");
static_assert(sizeof(SubDeviceBoxBackup) == 7192992, "box backup");

// Null while no backup exists.
SubDevicePartBackup* PartBackup();
SubDeviceBoxBackup* BoxBackup();
// 0 done, 1 out of memory (then nothing is kept).
int BackupDevicePartRecords();
// The tables from the images (when given) and the sub-devices' parts appended from the backups
// behind the own parts, with the counts of the record.
void RestoreDevicePartRecords(const DevicePartTable* parts, const DeviceBoxTable* boxes);
void FreeDevicePartBackups();
int SetDeviceDlgBoxStepMode(int mode);

// The slots in use (type number above 0, from slot 0 without gaps).
int UsedSubDeviceSlots(const DeviceWorkRecord& record);

// Writes the drawing of the part (symbol part: kind 0 or less, else a box part) as its segment of
// the device element, built from the current records; nothing for a negative device number.
void WriteDevicePartSegment(int device, int index, int kind);
// 1 while the current device has a device-level placement, a placed box or symbol part, or (with
// its extra-item flag) a placed extra item.
int IsDeviceInUse();
// Takes one part of a stored device off the plan (kind -1 with part -1: the device-level
// placement). 0 done, 1 refused (a beep for numbers out of range; a device that cannot be read).
int UnplaceDeviceSymbolPart(int device, int part, int kind);
// The current symbol part placed at the anchor cell of the current page with the dialog's turn,
// the symbol frame loaded into the frame work record (its connection count and geometry for the
// turn); nothing unless the part index lies below the symbol grid's entries.
void RecordSymbolPartPlacement(int column, int row);
// The frame's geometry of the turn (0..3) into the part: the extent, the device sign, page
// reference and free text anchors, and each connection's point and name anchor (names stay).
void CopyFrameGeometryForTurn(const SymbolFrameRecord& frame, int turn, DevicePartRecord& part);
// The extent, text anchors and connection points of each placed part of the table (the first
// count records) for its turn, from its symbol frame.
void RefreshPartSymbolGeometry(DevicePartTable* table, int count);
// The caption of a typeless part: the symbol name (8 characters, "?" without one) and "," + the
// number (index + 1) * 10 + i per connection, never cut inside a number, at most 31 characters.
void TypelessPartCaption(const char* symbolName, int index, int connections, char* out32);

}  // namespace schemora
