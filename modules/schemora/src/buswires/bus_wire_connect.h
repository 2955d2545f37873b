// The bus-wire connection command (13023, menu 10031): the user picks a bus wire in the selection
// dialog and lays it out as straight horizontal or vertical runs from cell to cell; every cell of a
// run but its last carries the bus wire in LOG_Kieg (bit 4 the bus flag, bit 7 vertical, bits 8-15
// the slot + 1, bit 0 or 1 the direction); a run is interrupted at mounting-place borders. After
// each run the user puts the bus wire's name label on it. Two direction modes ("Vertical",
// "Horizontal", never both off) decide which way a run goes; commands 31720-31723 switch them while
// the command runs, and the host's settings INI keeps them (section "BusWire").
#pragma once

#include <windows.h>

#include "wires/wire_connection.h"

WIN32_BEGIN_DECLS
WIN32_API void KorVezetekKapcsolat(void);
WIN32_API void KorVezetekRubber(int flags);
WIN32_API void KorVezetekNevRubber(int flags);
WIN32_API void UjKorVezetekNev(void);
WIN32_END_DECLS

namespace schemora {

constexpr int kBusWireCommand = 13023;

struct BusWireConnectState {
  int slot = 0;                 // ConnectBusWireSlot: the bus wire being drawn (0..254)
  int vertical = 1, horizontal = 0;
  int loadedVertical = 1, loadedHorizontal = 0;  // as last read from the settings file
  WirePolyline line;            // the run's points
  int column1 = 0, row1 = 0, column2 = 0, row2 = 0;
  DrawPoint labelStart{}, labelEnd{};
  bool runVertical = false;
  // The rubber figure on the screen, drawn again under the erase mask to take it off.
  bool rubberShown = false;
  DrawPoint rubberFrom{}, rubberTo{};
  bool labelShown = false;
  DrawPoint labelAt{};
};
BusWireConnectState& BusWireConnect();
// The bus-wire choice and the list dialog (10034) on the connection's bus wire: what they leave
// current is the bus wire the next run is drawn with.
int ShowKorvezetekValasztBox(HWND owner);
void BusWireListCommand();

void StartBusWireConnectCommand();
void RestartBusWireConnect();
// 0 when the run (column1 <= column2, row1 <= row2, one of them equal) was written, 1 when refused.
int WriteBusWireRun(int column1, int row1, int column2, int row2);
// True when a run from the first cell to the offset goes vertically by the direction modes.
bool BusRunIsVertical(int dColumn, int dRow);
void SetBusWireDirectionMode(int which, int value);
void UpdateBusWireDirectionMenu();
void LoadOrSaveBusWireDirections(int load);
// The name label of a bus-wire cell (code 510): placed (beep on a connection point or a cell
// without bus wire) and taken away.
void PlaceBusWireLabel(int rowTimes80, int column, int row);
void RemoveBusWireLabel(int rowTimes80, int column, int row);

}  // namespace schemora
