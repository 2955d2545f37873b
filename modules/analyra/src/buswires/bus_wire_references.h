// Step 3 of the analysis: the references between the drawn pieces of each bus wire. The first
// cell of every run of bus-wire cells refers to where the previous piece of the same bus wire (in
// the same place and panel) ends, the end cell of every run to where the next piece begins; the
// reference is the cell's LOG_Wire word in the form of a page-connection target (bits 7-15 the
// page, 16-23 the column, 24-31 the row). The forward pass over pages 1..n remembers each piece's
// end in the work file "BusWire.Tmp", the backward pass over n..1 each piece's first cell.
// While the run shows its pages, a cell's reference text is erased on the screen before its
// reference changes and drawn after.
#pragma once

namespace analyra {

enum BusWireReferenceMode { kBusWireForward = 0, kBusWireBackward = 2 };

// The work file made anew: an empty slot (page -1) for every panel of every place and every bus
// wire in use. Slots that are not written read as empty too.
void ResetBusWireReferences();
void AnalysePageBusWireReferences(int mode, int page);

// The work file's slot of place index p (0-based), panel q (0..62) and bus wire b (0..254): 2 with
// the remembered cell, -1 when it holds none.
int ReadBusWireSlot(int placeIndex, int panel, int busWire, int* page, int* column, int* row);
void WriteBusWireSlot(int placeIndex, int panel, int busWire, int page, int column, int row);
// The cell's reference to (page, column, row); a connection-point cell takes none (610).
void WriteBusWireReference(int column, int row, int page, int referenceColumn, int referenceRow, int mode,
                           int messagePage);

// The work file's path in the host's work folder.
const char* BusWireWorkFilePath();

}  // namespace analyra
