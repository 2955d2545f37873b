// Keeping a device's placed parts and the grid cells that name them in step: the base device's
// parts taken off the plan, the part ordinals in the cells renumbered on every page (all parts, or
// the parts moved in from another device), and a part's anchor cell shifted one cell after a turn.
#pragma once

namespace schemora {

// Every placed symbol part and box part of the current device's own part range taken off the plan
// (a typed device keeps the part records, an untyped one loses them); the device written back,
// or deleted with its designation group item when nothing of it remains in use.
void UnplaceBaseDeviceParts(int device);
// The ordinal in each placed symbol part's cells made its index + 1: the current page first, then
// each other page that holds a part with a wrong ordinal (loaded, fixed and saved), the starting
// page loaded back when it was left.
void RenumberDevicePartOrdinals(int device);
// After parts were moved in from the source device: the cells of the symbol parts from the first
// index on and of all box parts rewritten from the source device and their old numbers (the move
// source's copies) to the current device and their new numbers; the copies' notes cleared.
void RenumberMovedDeviceParts(int sourceDevice, int firstIndex);
// The anchor cell of placed symbol part i moved one cell by its pending shift and turn (never
// off the grid); the pending shift cleared. A pending shift of 15 or less does nothing.
void ShiftDevicePartCell(int index);

}  // namespace schemora
