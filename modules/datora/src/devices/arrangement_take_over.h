// The take-over of a finished picture into the arrangement picture editor window: an arrangement
// symbol of another scope's arrangement symbol store (20103 into the picture, 20105 as a block),
// or the picture that a device type or nominal datum of another device store names (20122 into
// the picture, 20123 as a block). Into the picture replaces the drawing and the record; as a block
// the drawing is handed to the host to be placed, and the record is left as it was.
#pragma once

#include <windows.h>

namespace datora {

// The source flags: 2 the open project's store, 4 workspace, 8 central, 16 the open qualified
// store itself (qualified scope), 32 | 64 a manufacturer store of the certified kind; 256 beside
// any of them. 0 after "Nincs elrendezés átemelés forrás adatbázis!".
int GetArrangementTakeOverSources(HWND window, int certifiedKind);
// The sources of an arrangement symbol, without a message (the flags above, 0 when none).
int ArrangementSymbolSources(HWND window);

// 20103 (intoPicture 1) and 20105 (0). 1 when the picture took something over.
int TakeOverArrangementSymbol(HWND window, int intoPicture);
// 20122 (1) and 20123 (0). 1 when the picture took something over (or was cleared).
int TakeOverDeviceArrangementPicture(HWND window, int intoPicture);
// The device type and nominal datum of a source device store through the selection library: 1
// when a type was picked (the source kind and maker are then in the certified table's device entry).
int ChooseArrangementTakeOverDeviceType(HWND window, int* deviceType, int* nominal);

}  // namespace datora
