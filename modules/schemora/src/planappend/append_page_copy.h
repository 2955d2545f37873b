// One page of a source field copied into the open field as its new last page, the way the copy
// worker copies each selected page, with the redirections the state holds and no dialog: the
// source's tables read, the page loaded from the source, every kind of item redirected (what has
// no target is made in the open field), the devices and cables made, the places saved and the
// page stored.
#pragma once

#include <windows.h>

namespace schemora {

// Page `page` of field `field` of facility `facility` (the open facility when empty) appended to
// the open field: the new page's number, 0 when the source cannot be read or the copy stopped.
int AppendCopyOnePage(HWND owner, const char* facility, int field, int page);

// The merged place table becomes the module's place table, so that the cells, devices and cables
// of the copied pages find the places the copy added. False when its block cannot be had.
bool UseMergedPlaces();
// The module's places saved with the append marks cleared; false when the save failed.
bool SaveAppendedPlaces();

}  // namespace schemora
