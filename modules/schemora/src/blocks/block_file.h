// The logical block file (".Lbk"): the block planes clipped to the block's rectangle and the XML
// text of what the cells refer to. A 30-byte header "Brinvexo STROVAN V9.00:Blokk:" with its NUL,
// then tagged sections of a 10-byte tag and its payload: "<BLK_Size>" (the last column and row, a
// byte each), "<LOG_Halo>" and "<LOG_Leir>" dense (every cell of the rectangle, row by row),
// "<LOG_Kieg>", "<LOG_Wire>" and "<LOG_Term>" sparse (a 16-bit count, then column, row and cell
// word per non-zero cell; "<LOG_Term>" only connection points with a terminal number in its
// low byte), and "<XML_Data>" with the XML text to the end of the file. The V6.00 layout (the
// sizes as 32-bit words, then the planes interleaved row by row, no XML) is still read.
//
// A block never reaches outside the 80 x 50 planes: a size beyond the grid refuses the file and
// a sparse entry outside it is dropped. The file is written whole or not at all.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kBlockHeaderBytes = 30;
extern const char kBlockHeaderV900[];
extern const char kBlockHeaderV600[];

// Messages of the block file: 23 not a block file, 25 cannot be opened (host's resources); 447
// a symbol of the block without its frame (module's resources).
constexpr int kMsgNotBlockFile = 23;
constexpr int kMsgCannotOpen = 25;
constexpr int kMsgSymbolWithoutFrame = 447;

// Loads the file into the block planes, the block's sizes and status (1024) and the block data
// set: 0 loaded, 1 failed (the block cleared after a damaged body). *oldLayout (when given) is 1
// for a V6.00 file.
int LoadLogicalBlockFile(const char* path, HWND owner, int* oldLayout);
// Writes the block planes (the current ones, the block's extent) and the block data set: 0
// written, 1 refused, not created or a write failed (then no file is left).
int SaveLogicalBlockFile(const char* path, HWND owner);

// The check before a save: every symbol of the block planes (the current ones; a device part is
// kept as its symbol) must have its frame in the circuit symbol database. 0, or 1 after message 447
// on the owner.
int CheckBlockDevicesExist(HWND owner);

// Whether the symbol-frame failure of a load is shown (message 447), and whether the last load
// found a symbol without its frame.
struct BlockLoadReports {
  int reportMissingFrames = 0;
  int unresolvedSymbols = 0;
};
BlockLoadReports& BlockReports();

// The host's resource library, which holds the file messages of the block files.
HINSTANCE BlockHostResources();

}  // namespace schemora
