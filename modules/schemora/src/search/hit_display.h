// Search hits on the sheet: the hit of a screw connection point, bus-wire or mounting-place search
// framed and its elements marked (both recorded as highlight markers of the page), and the
// marked elements drawn again in the host's highlight mode, each by the drawer of its kind.
#pragma once

namespace schemora {

// The marker kinds of the hits (kind 1 is a frame).
constexpr int kDeviceElementMarker = 2;  // the symbol anchored at the cell
constexpr int kPlaceMarker = 3;          // the place sign of the cell
constexpr int kScrewPointMarker = 4;     // the connection point of the cell
constexpr int kTerminalPairMarker = 5;   // the cell, its pair partner and its text records
constexpr int kLineRecordMarker = 6;     // the line record whose graphic type is the column
constexpr int kCableMarkMarker = 7;      // the cable mark of the cell
constexpr int kBusWireStartMarker = 8;   // the first cell of a bus-wire run
constexpr int kBusWireEndMarker = 9;     // the last cell, recorded before the first
constexpr int kConnectElementMarker = 10;
constexpr int kPotentialSignMarker = 11;

// Flag 0 clears every marker (forced); flag 1 draws the marked elements of the current page again
// in the highlight mode. A kind-9 marker is held until the next kind-8 marker names the run's start.
void RedrawMarkedElements(int flag);

// The hit of the selected row of the search (nothing for a row, entry, page, place or panel out of
// range): its page made current, the frames drawn and recorded, the markers added, the window
// redrawn.
void ShowScrewPointHit();
void ShowBusWireHit();
void ShowPlaceHit();

}  // namespace schemora
