// Bus-wire runs already on the sheet: a straight horizontal or vertical chain of cells carrying
// the same bus wire (LOG_Kieg bit 4 and the slot + 1 in bits 8-15). A run's extent is its first
// cell and the cell after its last bus-wire cell, where its last piece ends. Its cells get another
// bus wire (command 10108, through the selection dialog) and its name label is put on a run cell
// or taken off (command 10104).
#pragma once

#include "libs/sheet/logical_page.h"

namespace schemora {

constexpr int kReassignBusWireRunCommand = 10108;
constexpr int kBusWireLabelCommand = 10104;

// The slot (0..254, -1 for a cell without bus wire) and the extent of the run through the cell.
using sheet::GetBusWireRunExtent;
// The wire pieces, labels and cross references along the extent's line of cells, in the mode.
void DrawBusWireRun(unsigned char mode, int firstColumn, int lastColumn, int firstRow, int lastRow);
// ConnectBusWireSlot + 1 written as the bus-wire number of the run's cells (the extent's last cell
// is not the run's and keeps its own).
void SetBusWireRunNumber(int firstColumn, int lastColumn, int firstRow, int lastRow);
// The selection dialog for the run through the cell: 0 when the run now carries the chosen bus
// wire (in ConnectBusWireSlot), 1 when the dialog was cancelled (ConnectBusWireSlot as before).
int ReassignBusWireRun(int column, int row, int highlight);

// A name label: LOG_Halo bit 0 with the LOG_Leir word's code 510 and no number in bits 9-20.
bool IsBusWireLabelCell(int column, int row);

void StartReassignBusWireRunCommand();
void ReassignBusWireRunStep();
void StartBusWireLabelCommand();
void BusWireLabelStep();

}  // namespace schemora
