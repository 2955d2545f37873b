// The optical data of a device type's circuit symbols ("SymbolOpticalDataSetBox", button 2101 of
// the circuit structure editor): the fibre (14 bytes at +248 of an item), the connector (12 bytes
// at +262) and, for a fibre item, a receive or transmit mark per connection point (+274). A point
// whose name says Rx or Tx is marked by its name and cannot be marked by hand.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/masterdata/connect_points.h"

namespace datora {

// ---- The rules without a window ----
bool ItemIsFibre(const DeviceConnectPoint& item);
bool ItemHasConnector(const DeviceConnectPoint& item);
// 1 receive, 2 transmit by the point's name; 0 when the name leaves it open.
int PointNameMark(const DeviceConnectPoint& item, int point);
// The mark shown: "Rx", "Tx" or "??" for a point of a fibre item, "-" for an item that is none.
std::string PointMarkText(const DeviceConnectPoint& item, int point);
// The fibre (or the connector) given to every row; a row that then is no fibre item loses its marks.
void SetItemsFibreData(DeviceConnectPointList& list, const std::vector<int>& rows, const uint8_t* fibre14);
void SetItemsConnectorData(DeviceConnectPointList& list, const std::vector<int>& rows, const uint8_t* connector12);
// Every point of a fibre row not marked by its name turns (none becomes receive); rows that are no
// fibre items lose all marks. The number of points that turned.
int ToggleItemsRxTx(DeviceConnectPointList& list, const std::vector<int>& rows);
// The fibre and the marks of fibre rows, and the connector of rows that have one, cleared.
void ClearItemsOpticalData(DeviceConnectPointList& list, const std::vector<int>& rows);
// A double click on line `line` (0..7) of the mark column: -1 (a beep) for a point marked by its
// name, 1 when its mark turned, 0 for nothing; an item that is no fibre item loses all marks (1
// when it had one).
int ToggleMarkAtLine(DeviceConnectPoint& item, int line);

// The dialog on the structure editor's list, `current` its current item: 1 after OK (the list
// changed), 0 after Cancel with the list put back, or when the optical lists are not there.
int EditDeviceOpticalData(HWND editor, int current);
// The draw option and the window place read again from User.ini at the next run, as after the
// module was loaded anew.
void ForgetOpticalDialogSettings();
INT_PTR CALLBACK SymbolOpticalDataDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
