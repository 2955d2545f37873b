// The bitmaps of the drawings' bitmap records (type 8) on the printer: the packed file "*.bm_"
// beside the named bitmap in the host's work folder, read through Unfurl into the host's bitmap
// cache on first use (a header block with the BITMAPINFO, a band table, the rows in bands that
// fit the host's largest block), then the visible part stretched onto the page band by band.
//
// A packed bitmap is outside input: its headers are checked against each other and the stream
// before anything is allocated from them (header size, colour table, masks, pixel offset, file
// size, row size), and one that disagrees is refused with the message of the step that failed.
#pragma once

#include <stdint.h>

#include <string>

#include <drawcore.h>

namespace pageoutput {

// The cache entry of the element buffer's bitmap name, loading it into the first free entry when
// `load` is 1; -1 when it cannot be found or loaded, or all 128 entries are used.
int FindBitmapEntry(int load);
// Reads the packed file of the bitmap `name` (at most 21 bytes) into cache entry `entry`; 1 when
// loaded. Errors show "[00n] Bitmap error!" (caption "Error:"); a missing or unreadable packed file
// or a name that is not a plain file name draws nothing without a message. A failure before the
// bands are read leaves the entry free.
int LoadPackedBitmap(const char* name, int entry);
// The device output of record type 8: the part of the bitmap on the printable page.
void OutputBitmap();
// Width and height in pixels from the entry's header (0, 0 for a free entry).
void GetBitmapPixelSize(int entry, int* width, int* height);
// Builds the screen copy `kind` of a loaded bitmap (0 full size, 1 reduced for the view).
void MakeBitmapScreenCopy(BitmapBandTable* table, const BITMAPINFO* info, int kind);

// The checks of a bitmap's headers (the file header and the start of the bitmap header, as read
// from the stream): the header size with its colour table and masks, the rows, the row size and
// the bands. 0 when the bitmap can be taken, else the number n of its "[00n] Bitmap error!".
struct BitmapLayout {
  uint32_t headerBytes = 0;   // the bitmap header, its masks and its colour table
  uint32_t paletteEntries = 0;
  uint32_t rows = 0;
  uint32_t rowBytes = 0;
  uint32_t pixelOffset = 0;   // from the file's start
  uint32_t rowsPerBand = 0;
  uint32_t bands = 0;
};
int CheckBitmapLayout(const uint8_t fileHeader[14], const uint8_t* infoHeader, size_t infoBytes, int32_t maximumBlock,
                      BitmapLayout* layout);

// The message of error n.
std::string BitmapErrorText(int n);

}  // namespace pageoutput
