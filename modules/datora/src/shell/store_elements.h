// Elements of the master stores as every editor creates them, and the drawing of a symbol read
// from its element.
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

// Reads the drawing of a symbol (segment 1 of its element on level 1 of the unit, at most 128000
// bytes) into the buffer after the host's layer order was cleared: the length of its drawing
// records (the bytes read less the 13-byte header; 0 for a segment of 13 bytes or less, an element
// below 1 or a failed read, which leave the buffer as it was).
int ReadSymbolDrawing(int unit, int element, void* buffer);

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
