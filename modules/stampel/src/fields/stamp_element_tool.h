// The element tool of a stamp field: the host's element events on a text record of a stamp
// field's graphic type open the floating tool with the field's caption, the layer and the text's
// attributes beside the text's reference point.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/lists/list_control.h"

namespace stampel {

// The host's element-information slot: event 9 opens the tool as a show (the screen is refreshed
// when it closes), 10 as a hide; the first byte of the element is its record kind. Any other
// event, or an element that is no stamp field, gives 0.
int32_t StampElementInfoCallback(int32_t event, intptr_t element, intptr_t, intptr_t);

}  // namespace stampel

// The tool for the current record of that kind: 1 when it was opened (a text record of graphic type
// 660000..660104), else 0.
int ShowStampFieldElementTool(int elementKind, int shown);
INT_PTR CALLBACK StampElementToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The stamp field's caption under the stamp caption label, the layer, and the text's attributes.
void FillStampFieldAttributeList(HWND list, ListControlDesc* desc);
