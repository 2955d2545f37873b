// The device editor's command 1104: the dialog "ElrendezesMegadasBox" over the current device type
// and nominal datum, on the arrangement symbol store (unit 6 of the scope, or the certified maker's
// store in the qualified scope); OK writes the changed references.
#pragma once

#include <windows.h>

namespace datora {

// The command; 1 when the dialog ended with OK, 0 otherwise (also when the store did not open).
int ArrangementPictureCommand(HWND editor);
INT_PTR CALLBACK ArrangementPictureDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void RefreshArrangementPictureDialog(HWND dialog);
void ChooseArrangementSymbol(HWND dialog, int forType);
void ReleaseArrangementSymbol(HWND dialog, int forType);
void DeleteOwnArrangementPicture(HWND dialog, int forType);
// The preview's drawing: the drawing segment of an own picture as stored (at most 128000 bytes),
// its byte count (0 when there is none or the read fails).
int ReadArrangementPreviewPicture(int unit, int level, int element, int segment);
// Draws the preview's drawing with the mounting surface of the current arrangement record into
// the preview 1670 through the paste store; the paste store and the host's view are kept.
void PaintArrangementPreview(HWND dialog);
// Symbol n of the open arrangement symbol store: its drawing records into buffer (at most 128000
// bytes; may be null) and its arrangement record into the current one. The drawing's byte count.
int ReadArrangementSymbolGraphic(int symbol, void* buffer);

}  // namespace datora
