// The interactive placement of the new-device dialog's part: the symbol follows the pointer, a
// click fixes the cell, the questions guard against a second device of the same designation and a
// device entered in another place, the position box "SzimbolPozicioBox" turns the symbol in
// quarter turns, and OK stores the device with the part, marks the cells, saves the page and
// draws the symbol; then the new-device dialog opens again. Also the two page-level operations
// that keep the parts' placements in step with page deletes and moves.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

void StartDevicePartPlacement(int restart);
void PlaceDevicePartStep();
// A run of several parts placed one after another: with `next` set, StartDevicePartPlacement
// steps with PlaceNextSelectedPartStep, which goes on with `next` wherever the single placement
// opens the new-device dialog again (nullptr: the single placement).
void SetNextPartSequence(void (*next)());
void PlaceNextSelectedPartStep();
void DevicePartRubber(int flags);
// The questions before a part is placed at the clicked cell: message 141 for a second device of the
// designation in the cell's place and panel, message 454 for a stored device entered in another
// place. 0 when none stops the placement, else the answer that does (Yes, Cancel, or No to 141).
int AskPlacementQuestions();
// The rubber step both placements share: an unknown phase reports the code, an erase repaints,
// a draw calls `draw` at the rubber point with the placement's angle.
void RunPlacementRubber(int flags, const char* code, void (*draw)(double x, double y, double angle));
void RedrawPlacementPreview();
void PreparePartRubberImage();
// The "??" page-reference placeholder of a part (turned with it) written into the current store,
// unless the project draws no page references, the device has its number or the part shows none.
void WritePartPlaceholderLabel(const DevicePartRecord& part);
void DrawPlacementPreview(double x, double y, double angle);
// The cells the symbol would cover at (a, b) in the rotation, marked on the screen: outside the
// sheet or on a place border, in another place, on a taken cell or a bus wire; a red cross where a
// wire would be cut on the outline.
void DrawPlacementCellMarkers(int rotation, double a, double b);
// The current symbol frame kept as the frame the markers are drawn from.
void KeepPlacementFrame();
INT_PTR CALLBACK DevicePartPositionDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The context commands 31741..31748 of a running placement (index = id - 31741).
void OnPlacementContextCommand(int index);

// Every device part placed on the loaded sheet taken off its device.
void UnplaceSheetDeviceParts();
// The page (and with the flag column and row) of the part whose origin is the cell.
void SetCellPartPage(int column, int row, int page, int withPosition);

}  // namespace schemora
