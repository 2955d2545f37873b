// The devices a block carries, taken into the plan when the block is placed with the carry-device-
// data option ("Indentified") on. A stored block keeps each device part as the symbol of the part
// (part 0, the symbol's number) and each box part as an untyped box, and its raster points tell
// which device part stands at which anchor cell. Placed, every block device becomes a new device
// of the plan's field store, with its redirected type and data, a designation of the plan, and its
// parts and boxes placed at the cells the block put them on; the cells then carry the new device.
#pragma once

namespace schemora {

// A new device element of the field store (1..4090, the numbers the sheet's cells and the plan's
// number register hold) with its 499 segments: 0 when none can be had.
int NewDeviceElement();

// The block device anchored at a cell of the block as it is stored (the unturned block) by kind
// (0 a symbol part, 1 a box part): 1 with the device's position in the device table and the part's
// 0-based index, else 0.
int FindBlockDeviceAnchor(int column, int row, int kind, int* device, int* partIndex);
// The same for a cell of the block planes as they are (turned by the turn they are in): with the
// carry-device-data option and block data, the device's redirected records copied into the
// current device (a symbol part given its frame's geometry for the rotation); 1 when found.
int FindBlockDevicePart(int column, int row, int kind, int* partIndex, int rotation);
// The cell of the unturned block that a cell of the block planes turned by `turn` (0..3) came
// from; the turned planes' last column and row.
void UnturnBlockCell(int turn, int lastColumn, int lastRow, int* column, int* row);

// The block's devices made into devices of the plan for the block placed at the rectangle of the
// current page (its cells already copied there, turned as the block planes are).
void InsertBlockDevices(int firstColumn, int bottomRow, int lastColumn, int topRow);
// The block's device data rebuilt for the carry-device-data option (nothing while it is off or
// the block has no devices): 0 for the positioning (types resolved again, designations of the plan
// given provisionally), 1 after a placement took the devices (the next placement makes new ones).
void RebuildBlockDeviceData(int taken);

}  // namespace schemora
