// What the label plate of a device shows: the text of its first line, the plate drawn as host
// records centred on the origin (the filled plate, the frame of four filled bands, one or two text
// lines), and the plate painted into the label plate dialog's preview control.
#pragma once

#include <windows.h>

#include <drawcore.h>

#include "common/devices/device_records.h"

namespace schemora {

// The first line by the plate's options: the device name, the composed designation (field and
// place parts when asked for, the device sign, the designation) or the free text; "???" when empty.
void BuildLabelPlateText(LabelPlateRecord r, char text[260]);

// The plate written into the current store on the host's current layer, with the view window set
// to the plate and a tenth of it on every side; nothing but the view without the plate flag. Sizes
// of 5 mm or less are drawn with the half size 5. Host colours 28..31 are the plate's colours.
void DrawLabelPlate(LabelPlateRecord r);
// WM_DRAWITEM of control 1673: the plate drawn into the paste store (the dialog's locked table
// memory while there is one) and painted into the control; the host's colours, view and store
// choice are given back. Another control, or a paint while one runs, does nothing.
void PaintLabelPlatePreview(HWND dialog, int controlId, LabelPlateRecord r);
// The dialog's table memory ("ApparatTable") while the label plate dialog is open, else null.
DrawingStoreDescriptor*& LabelPlateTableStore();

}  // namespace schemora
