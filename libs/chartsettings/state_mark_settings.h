// "SetNewAparatMod" and "SetNewKabelMod": how the device tables and the cable tables mark the
// construction state of a row (0 new, 1 existing, 2 reused, 3 to be demolished, 4 to be replaced):
// per state a fill under the row and a mark text in the row, each switched on or off, with the
// state's brush, text style and text, all in the project settings record, and a sample table that
// shows them and opens the style dialog of the element clicked.
#pragma once

#include <stdint.h>
#include <windows.h>

namespace chartsettings {

enum class MarkTable { Devices, Cables };

// The element flags of an open dialog: text and fill of the five rows, and (cables) which sample
// rows are shown (row 0 always).
struct StateMarkFlags {
  bool text[5] = {};
  bool fill[5] = {};
  bool shown[5] = {true, true, true, true, true};
};
// The flag word's bits of the flags and back: device bits 0-7, 12, 13; cables also 9, 10, 11, 14.
StateMarkFlags SplitStateMarkWord(int32_t word, MarkTable table);
int32_t JoinStateMarkWord(const StateMarkFlags& flags, MarkTable table);
// Turns an element flag over (row 0..4; fill or text) and keeps one element on: when none is left,
// the row 0 text comes on, or the row 0 fill when the row 0 text was the one turned off.
void ToggleStateMarkElement(StateMarkFlags& flags, int row, bool fill);

// Run the dialogs over the module's project settings record: 1 after OK, 0 after Cancel (the
// styles, brushes, texts, flag word and change mark back as they were).
int OpenDeviceMarkSettings(HWND parent);
int OpenCableMarkSettings(HWND parent);

// The sample's hit test at a point in millimetres: the id of the style button or fill button of
// the element hit, 0 for none.
int PickStateMarkElement(MarkTable table, const StateMarkFlags& flags, double x, double y);

}  // namespace chartsettings
