// The part label box "MultiSymbolPictureSet" of the multi-part placing box: the label of the first,
// middle or last part of a row (shown, the type name in place of a free text, with the nominal
// values, its position among the 24 around the symbol, upright or turned, and its text), edited in
// the module's label state; also the two text styles of the labels.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

INT_PTR CALLBACK PartLabelDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The label record `index` (0 first, 1 middle, 2 last) of the multi-part settings edited in the box,
// placed beside `anchor`. On OK the position, the switches and the turn (above 45 degrees) go back
// into the record, and the text while the label shows a free text. The module's label state is
// given back afterwards. The dialog's result.
int EditMultiPartLabel(HWND owner, HWND anchor, int index);
// The record's label as the box edits it, and the box's result taken back into the record.
DeviceTextBlock MultiPartLabelBlock(int index);
void TakeMultiPartLabel(int index, const DeviceTextBlock& label);

}  // namespace schemora
