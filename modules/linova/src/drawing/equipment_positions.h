// The single-line equipment's bookkeeping in the device records: a single-line equipment is a
// group of graphic type 640000 whose head carries the device number; its device record keeps the
// page, position and angle of the placement.
#pragma once

namespace linova {

constexpr int kEquipmentGraphicType = 640000;

// Every equipment group of the current page whose device record holds another position, angle or
// page: the record takes the group's insertion point and angle and the current page. The number
// of records written.
int UpdateMovedEquipmentPositions();

}  // namespace linova
