// The own arrangement picture of a device type or nominal datum drawn in a window of its own,
// "TypeCreate", opened from the arrangement dialog (32105 type, 32107 nominal datum). The window is
// a host drawing sheet on the symbol editors' drawing buffers and runs its own message loop until
// it is closed. Saving writes the record (type segment 9, nominal datum 7) when it changed and the
// drawing (type segment 10, nominal datum 8) when the host marked it changed.
#pragma once

#include <string>

#include <windows.h>

namespace datora {

// The window's state while it lives.
struct ArrangementEditorState {
  HWND window = nullptr;
  HWND dialog = nullptr;
  bool forType = true;
  bool running = false;
  bool saved = false;            // the drawing segment was written during the window's life
  int32_t editorColourSet[9] = {};  // the editor's own set of the nine drawing colours
  HACCEL accelerators = nullptr;
  HWND layerList = nullptr;
  HWND sizeButton = nullptr;
  HBITMAP sizeBitmap = nullptr;
  std::string settingsPath;
};
ArrangementEditorState& ArrangementEditor();

// Opens the window modal to the dialog and returns when it is closed: 1 when the picture segment
// was saved meanwhile (the dialog then switches the reference to the own picture), else 0.
int EditArrangementPicture(HWND dialog, int forType);
LRESULT CALLBACK ArrangementEditorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Writes what changed; negative on a failed write, else 0.
int SaveArrangementPicture();
// 6 Yes (then saved), 7 No, 2 Cancel, or 0 when nothing was asked (no edit permission, or neither
// the drawing nor the record changed).
int AskSaveArrangementPicture(UINT buttons);
int CreateArrangementDrawBuffers();
void FreeArrangementDrawBuffers();
void CreateArrangementEditorControls();
void InitArrangementEditorDrawing();
// The picture's drawing replaced by a stored drawing (the 13-byte prefix and its records, at most
// 128000 bytes); the layers are cleared first, and a missing drawing leaves the picture empty.
void ReplaceArrangementDrawing(int unit, int level, int element, int segment);
// A stored drawing handed to the host as a block, placed into the picture through the paste store.
void PlaceArrangementDrawingBlock(int unit, int level, int element, int segment);
// The picture emptied.
void ClearArrangementDrawing();
// Each marks the drawing changed and redraws the window.

// The texts and places of the window, window-free.
// The three values of the current nominal datum's joined text.
void CurrentNominalValues(char values[3][64]);
// ", label=value" for the second and third labels that are set (not empty, not "?").
std::string NominalValueTail();
std::string ArrangementEditorTitle(bool forType);
std::string ArrangementSaveQuestion(bool forType);
// The window's place within the host window's client area of the given size.
RECT ArrangementEditorPlace(int hostWidth, int hostHeight);
// The settings file: the scope folder, in the qualified scope "Zarvo-Standard" and "-", then
// "Keszulek" ".Ini".
std::string ArrangementSettingsFile(const std::string& scopeFolder, bool qualified);
// True when the window's host command is one the host runs on the window's drawing.
bool IsForwardedArrangementCommand(int id);

}  // namespace datora
