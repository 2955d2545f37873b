// The logical clipboard: a marked block (its grid cells, plan data and drawing) carried through the
// system clipboard to another sheet, facility or running copy of the module (8001 copies, 8003
// pastes, 8004 pastes through the block insert settings box). When it cannot act, the command goes
// on to the host's own graphic copy or paste.
//
// The clipboard block (one movable global block, little-endian, back to back): the logical length
// n, the graphic length c (the host paste store's used length + 13, or 0), the layer count k (each
// int32), k layer entries of 32 bytes as the host keeps them, c bytes of the host paste store
// (records that begin with their own int16 length, at least 13), and n bytes of the block as a
// logical block file (".Lbk"). The block is 12 + 32k + c + n bytes long.
//
// A block from the clipboard may come from any program: its lengths are checked against its size
// and the host's layer table before anything is copied.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

namespace schemora {

extern const char kLogicalClipboardFormat[];  // "Zarvo Strovan Logical V9.03"
extern const char kLogicalClipboardCaption[];  // the caption of the clipboard's messages

constexpr int kClipboardHeaderBytes = 12;
constexpr int kClipboardLayerBytes = 32;
constexpr int kGraphicRecordMinimum = 13;

// The parts of a clipboard block.
struct LogicalClipboardParts {
  int32_t logicalLength = 0, graphicLength = 0, layerCount = 0;
  const uint8_t* layers = nullptr;
  const uint8_t* graphic = nullptr;
  const uint8_t* logical = nullptr;
};
// 0 with the parts when k lies in 0..maxLayers, c is 0 or at least 13, n is not negative and
// 12 + 32k + c + n bytes fit the size; 1 otherwise (parts untouched).
int ReadLogicalClipboardBlock(const void* block, size_t size, int maxLayers, LogicalClipboardParts* parts);
// Bytes of a block of those lengths (no check).
size_t LogicalClipboardBlockSize(int layerCount, int graphicLength, int logicalLength);
// The graphic part's whole records from its 13-byte prefix on: the bytes of the prefix and of the
// records that end within the limit (the walk ends on the first record that does not); -1 when the
// part is shorter than its prefix or a record the walk meets is shorter than 13 bytes or runs
// past the part's end.
int GraphicRecordsWithin(const uint8_t* graphic, int length, int limit);

// The format registered once per load of the module: 1 registered, 0 not (after message [001]).
int RegisterLogicalClipboardFormat();
int IsLogicalBlockOnClipboard();
int HasBlockSelection();
// 0 done (the command is consumed), 1 not done (the command goes on to the host).
int CopyLogicalBlock();
int PasteLogicalBlock(int withSettings);
// The block being pasted read again from its work file (its switches changed in the insert settings
// box): 0 read, 1 not (no paste running, or the file refused).
int ReadPastedBlockAgain(HWND owner);
// Forgets the registration (the module's unload, and the tests).
void ResetLogicalClipboard();

}  // namespace schemora
