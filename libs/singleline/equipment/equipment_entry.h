// The equipment entry: the dialog "EgyvonalasMegadBox" after a single-line symbol was placed in
// the equipment context, or when a plain single-line symbol becomes equipment. The user takes a
// device of the plan by its designation or enters a new one, gives its name, state and label; OK
// stores the device and draws the equipment as one group of graphic type 640000 that carries the
// device number and the designation text.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <string>

namespace linova {

// The dialog's working values besides the device dialogs' state (libs/devicedialogs).
struct EquipmentEntryState {
  bool placed = false;        // after the placement command
  bool plainSymbol = false;   // a plain symbol made equipment: its group goes once the device is stored
  int symbol = 0;
  double angle = 0, x = 0, y = 0;
  double offsetX = 0, offsetY = 0;
  uint8_t labelBlock[52] = {};
  bool labelChanged = false;
  int templateNumber = 0;     // the label template the settings match, 1..26, 0 none
  bool partEnabled = true;    // false while the device is shown on a page already
  bool settingText = false;   // the dialog writes an offset edit itself: its change is not typed
  bool previewShown = false;  // the paste store's symbol drawn at the placement
  bool modifying = false;     // the modify dialog: no placement preview
  HWND horizontal = nullptr, vertical = nullptr;
};
EquipmentEntryState& EquipmentEntry();

// Opens the entry for the symbol (number, stored angle, point). 0 when the equipment was stored
// and drawn; 1 when cancelled or the store failed (then the page and the field store are as
// before; a plain symbol stays on its page).
int OpenEquipmentEntryDialog(int placed, int plainSymbol, int symbol, double angle, double x, double y);
INT_PTR CALLBACK EgyvonalasMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// What the equipment dialogs share (the entry and the modify dialog): the name with its history,
// state, type and typeless, the symbol's mirrors, own line and symbol change, the label (offsets
// with their edits, steps and trackbars, direction, text attributes, anchors, sample), the maker's
// properties and help. True when the message was one of theirs.
bool EquipmentDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The text direction of a label's text-attribute block (degrees at +44: 0 horizontal, 90 vertical).
double LabelDirection(const uint8_t* block);
// The name combo with its history and the label controls set up from the entry state.
void InitEquipmentLabelControls(HWND dialog);
// The mirror, own line and sample-angle checks from the current symbol and line state.
void CheckEquipmentSymbolControls(HWND dialog);
// The offset edits, trackbars and step buttons from the entry state.
void ShowEquipmentOffsets(HWND dialog);

// The device part of the dialog renewed: the code's devices read, a number proposed, the list
// filled, the current device loaded and its heading shown, and the placement check.
void RefreshEquipmentDevice(HWND dialog);
// The placement check: a device with a symbol and a page gives message 401 naming them and the
// dialog's part (OK among it) is disabled; otherwise enabled. True when the device may be stored.
bool CheckEquipmentNotPlaced(HWND dialog);

// The paste store's symbol drawn (draw 1) or erased (0) at the entry's point and angle (less the
// view rotation), highlighted when asked, on the screen and in the virtual screen; the sheet's
// drawing data current again afterwards. Nothing happens when the preview already is as asked.
void RedrawPlacementSymbol(int highlight, int draw);

// The paste store's symbol group rebuilt for the current device (its number in the head, the
// designation text at the label offsets) and placed at the entry's point as equipment (640000).
void PlaceEquipmentDrawing(int layer);

}  // namespace linova
