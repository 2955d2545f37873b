// Elements of the master stores as every editor creates them, and the views of a cabinet symbol
// read from its element.
#pragma once

#include <stdint.h>

#include <drawcore.h>

namespace datora {

constexpr int kElementNameChars = 40;
constexpr int kDrawingBytes = 128000;
constexpr int kDrawingHeaderBytes = 13;

// Creates an element on the level: the first free number, the level's segment count, the
// parent's element number in segment 2 as an int16 when it has one (parent above 0), and the name
// (at most 40 characters, cut there). The element number, or the failing call's negative result.
int CreateMasterElement(int unit, int level, int segments, int parent, const char* name);

// A symbol's drawing segment is read by the data-scope library's ReadSymbolGraphicSegment
// (libs/datascope/element_access.h).

// The views of a cabinet symbol: view i (1 the front view) lies in segment i + 10 of its element.
constexpr int kCabinetViews = 12;
constexpr int kViewSegmentOffset = 10;
struct CabinetViewPage {
  bool present = false;                      // the view exists
  DrawingStoreDescriptor* page = nullptr;    // the memory store the view is drawn in
  int32_t dataLength = 0;                    // bytes of drawing records after the 13-byte header
};

// Reads each present view of the element into its page, the host's drawing store (store) pointed
// at the page meanwhile: at most 128000 bytes and the page's buffer; a read of more than 13 bytes
// sets the view's data length. 1 for an element below 1, else 0.
int ReadCabinetViews(int unit, int level, int element, int store, CabinetViewPage (&views)[kCabinetViews]);

}  // namespace datora
