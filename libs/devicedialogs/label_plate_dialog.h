// The label plate and material table dialog "Felirati_Tabla_Box" of the device dialogs: it edits
// working copies of the device dialog's saved label plate and material table; OK publishes them,
// Cancel drops them. Also the small operations the device dialogs share with it: the quarter-turn
// rotation of a vector and the colour swatches of the plate.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

// The dialog's result (1 after OK), 0 also when its preview store cannot be had. It edits the
// device dialog state's label table and attribute block (DeviceDialog().labelTable, .attributes).
int ShowFeliratiTablaBox(HWND owner);
// A device record's label table and attribute block taken into the dialog state, and the dialog
// state's copies written back into a record where they differ: bit 0 the label table was written,
// bit 1 the attribute block.
void LoadLabelPlateBlocks(const DeviceWorkRecord& w);
int StoreLabelPlateBlocks(DeviceWorkRecord& w);
constexpr int kLabelTableWritten = 1, kAttributeBlockWritten = 2;
INT_PTR CALLBACK LabelPlateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// 100 x 20 mm, the composed designation, frame 2.0 and 1.5 (off), a white plate, lines of 4 x 13 mm,
// the second one red; the colour names from the host's colour-name list.
void SetLabelPlateDefaults(LabelPlateRecord& r);
void FillLabelPlateControls(HWND dialog, LabelPlateRecord r);
void FillLabelPlateText2Controls(HWND dialog, const LabelPlateRecord& r);
// OK enabled while a working copy differs from its saved copy.
void EnableLabelPlateOk(HWND dialog, const LabelPlateRecord& plate, const LabelPlateRecord& savedPlate,
                        const DeviceMaterialTable& table, const DeviceMaterialTable& savedTable);
// The working copies of the open dialog.
LabelPlateRecord& WorkingLabelPlate();

// Turn code 1 gives (-y, x), 2 (-x, -y), 3 (y, -x); any other code leaves the vector.
void RotateVectorByQuarterTurns(int turn, double x, double y, double* outX, double* outY);
// The swatches 2001 (plate colour), 2003 (frame band), 2005 and 2007 (a square of the line colour).
void DrawLabelPlateColourButton(HWND dialog, int id, LabelPlateRecord r);

}  // namespace schemora
