// Filling the type images of a type change and collecting the field's devices of the source type.
#pragma once

#include "typechange/type_change_data.h"

namespace schemora {

// The symbol of a part as the images hold it: a circuit symbol 1..2048 that the circuit symbol
// database links to a qualified symbol becomes 2048 + that symbol (read once into the module's
// symbol cache); any other stays as it is.
int QualifiedSymbolNumber(int symbol);
// The frame numbers and frame records of every part with a symbol (a qualified frame + 2048), and
// the connection names cut to the frame's count of connection points.
void FillImageFrames(DeviceTypeImage& image);

// The source image from the module's current device: the main device (subDevice -1) or one of its
// sub-devices; symbols and names from the device's part records.
void FillSourceImageFromDevice(DeviceTypeImage& image, int subDevice);
// The symbol parts, connection names and box element count of a target image from the module's
// symbol and box connection point lists of its type (read by the caller).
void FillTargetImageFromPointLists(DeviceTypeImage& image);

// The target image's names, nominal data names and values, point lists and alternative option
// read from the open device database unit (its type and nominal numbers and maker set).
void LoadTargetImageFromUnit(DeviceTypeImage& image, int unit);

// The field's devices and sub-devices of the source image's type, nominal and maker into the list
// (emptied first), with their placed parts and used counts. The module's current device is put
// back afterwards. A device that cannot be read ends the collection; false when the designation
// codes cannot be read.
bool CollectTypeChangeDevices(TypeChangeSession& s, int unit);

}  // namespace schemora
