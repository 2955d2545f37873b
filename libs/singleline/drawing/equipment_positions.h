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
// After pages were renumbered: every equipment group of the current page gives its device record
// the group's insertion point and angle and the page number given. The number of records written.
int SetPageOfPlacedEquipment(int page);
// Before the current page is deleted: every equipment group's device loses its single-line
// placement (symbol, page, position, label offsets and style); a device placed nowhere else is
// deleted with it, as the equipment delete does. The number of devices unplaced.
int UnplaceEquipmentOfPage();

}  // namespace linova
