// The source field of a plan append: its field store opened read-only as its own unit, its places,
// bus wires, strips, wire types and page count read into the append state, its current page
// selected and the redirection lists proposed anew.
#pragma once

#include <windows.h>

namespace schemora {

// The field store of `field` (of the facility whose name is current) opened read-only as unit
// kSourceFieldUnit, the source unit of the state. The current signature is accepted, the nine older
// ones only while the open project is at version code 39; an older one otherwise, or any signature
// none of the ten, gives message 51 with "<project> - :<field name>" (one of a newer program the
// newer-version message) and the unit closed. 0 when open, 1 otherwise.
int OpenSourceFieldStore(HWND owner, int field);
// The source unit closed when open.
void CloseSourceFieldStore();

// With the source store current (AppendSourceStore): its places, bus wires (with the copy as read),
// strips and wire types into fresh blocks of the state. False when a block cannot be had or the
// places cannot be read; what was loaded stays owned by the state (FreeSourceTables lets it go).
bool LoadSourceTables();
// The page count of the field store on `unit`; the module's page numbering is put back.
int LoadSourcePageCount(int unit);

// Field `field` becomes the source: of the source facility while one is chosen, else of the open
// facility (its own tables shared when it is the open field). 0 when loaded; 1 when nothing
// changed (the open facility's source field chosen again, a store that does not open or a block
// that cannot be had: then the source tables are freed and the unit closed).
int LoadSourceField(HWND owner, int field);

}  // namespace schemora
