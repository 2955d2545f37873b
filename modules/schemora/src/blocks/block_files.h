// The block files: the file pair of a logical block (".Lbk" the logical part, ".Blk" the drawing,
// one base name in one folder) chosen in the system's open-file dialog with the module's template
// ("BlokkOpen" to save the selection, 25004; "BlokkSetOpen" to open a block and place it, 25003).
// The dialog shows the block's size and name, its drawing and the status of its symbols, and
// keeps the insert options; the file and folder last used are remembered in the host's INI
// (section "Blocks", "File" and "Path").
#pragma once

#include <windows.h>

#include "common/base/small_routines.h"

namespace schemora {

// The remembered file and folder ("." stands for the installation's data folder of blocks).
struct BlockFileChoice {
  char file[MAX_PATH] = "Cs_D_Vezer";
  char folder[MAX_PATH] = ".";
  bool read = false;
  int save = 0;
  int refused = 0;
};
BlockFileChoice& BlockFiles();

// 25003 (0) and 25004 (1).
void OpenBlockFile(int save);
UINT_PTR CALLBACK BlockFileDialogHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
// Reads the remembered pair into the block buffers: 0 read, 1 not (missing: message 26 when asked).
int LoadBlockFilePreview(HWND window, int reportMissing);
// Writes the block buffers as the remembered pair: 0 written, 1 not (then neither file is left new).
int SaveBlockFilePair(HWND window);
using ::MakeBaseNameWithExtension;  // common/base/small_routines.h
// The folder the dialog starts in: the remembered one, or for "." or none the installation's
// "ZarvoWin32\Data\LogicalCircuit\".
void BlockFolderPath(const char* remembered, char* out, int size);
// The block frame (x0, y0, x1, y1) and the block name in the host's block header.
void SetHostBlockFrame(double x0, double y0, double x1, double y1);
void ClearHostBlockName();
// The loaded block's drawing into an owner-drawn item.
void DrawBlockPreview(HWND window, int item);
// The preview's two host callbacks (point input and redraw slots) while it paints: the block's
// outline and its drawing with the turn's transform; then its place borders, cells and wires from
// the block planes (turned as previewed).
void BlockPreviewSymbolCallback();
void BlockPreviewDrawCallback(HDC dc);
// The symbol status text (10502) and icon (10501) of the loaded block: 1 when a used own symbol
// has no target of full fit.
int ShowBlockSymbolStatus(HWND box);

}  // namespace schemora
