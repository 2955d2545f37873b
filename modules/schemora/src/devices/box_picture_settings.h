// The box picture settings: which labels a box part (and a symbol part's function marks) shows
// and where, as the switches of the device dialogs (common::DeviceOptions(), the working copy)
// and a stored set kept in User.ini, with the device-name blocks of boxes and symbols. The stored
// set is read at module start and written at module end, each key only when it changed.
#pragma once

#include "common/devices/device_checks.h"
#include "common/devices/device_records.h"
#include "records/style_records.h"

#include <string>
#include <vector>

namespace schemora {

// The working copy is the device dialogs' switches.
using BoxPictureOptions = common::DeviceOptionSwitches;

struct BoxPictureStore {
  BoxPictureOptions stored;
  BoxPictureOptions lastStored;  // as last read or written
  int boxPictureMode = 0, lastBoxPictureMode = 0;          // the box dialog starts from the stored set
  int symbolPictureMode = 0, lastSymbolPictureMode = 0;    // the same for the symbol dialogs
  DeviceTextBlock boxName = {}, lastBoxName = {};
  DeviceTextBlock symbolName = {}, lastSymbolName = {};
};
// All switches and positions 0 until the settings are read.
BoxPictureStore& BoxPictureSettings();
void ResetBoxPictureSettings();

// Reading also puts a nominal-data label style below 0.5 wide or high to its default (colour 1,
// 0.75 by 3.0, plain), the plan settings marked changed.
void ReadBoxPictureSettings();
void WriteBoxPictureSettings();

// Stored set (switches A to D and the box name block) to the working copy and back; the same for
// the symbol function switches (E) and the symbol name block.
void LoadBoxPictureWorkingCopy();
void StoreBoxPictureWorkingCopy();
void LoadSymbolFunctionWorkingCopy();
void StoreSymbolFunctionWorkingCopy();
// Switches A to D (or E) off with positions 0, the working name block cleared at position 20, and
// the label text styles of the table, the device name and its nominal data at their defaults.
void ResetBoxPictureWorkingCopy();
void ResetSymbolFunctionWorkingCopy();

// The label preview of a box being placed, (x1, y1) its lower-left corner: the designation
// (option byte A bit 0) and the page-reference table sample (only while the project draws page
// references and bit 0 of byte B is clear) at their coded places, position 9 at the corner.
struct BoxLabelPreviewText {
  std::string text;
  double x = 0, y = 0, angle = 0;
  int justification = 4;
  TextStyleData style = {};
};
std::vector<BoxLabelPreviewText> BoxLabelPreviewTexts(double x1, double y1, double x2, double y2, int optionA, int optionB);
void DrawBoxLabelPreview(double x1, double y1, double x2, double y2, int optionA, int optionB);

}  // namespace schemora
