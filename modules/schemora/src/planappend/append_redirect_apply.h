// The redirections of the plan append applied to a page loaded from the source, before it is
// saved as a new page of the open field: each item the page refers to goes to the target the user
// chose, else to the automatic target, else a copy of the source item is made in the open field
// and becomes its automatic target. Every walk ends at once when the run flag is cleared.
//
// The source differs when it lies in another facility or in another field; the open field copied
// into itself only follows explicit redirections and creates nothing.
#pragma once

#include <windows.h>

namespace schemora {

// 1 when the source is another facility or another field than the open one.
bool AppendSourceDiffers();

// The merged place table of a copy: the open field's places, then a copy of every source place of
// the place list that has no target (only when the source differs), up to 127 records. A new
// record carries the append mark 2 at byte 4658 and its source position + 1 at 4659 (cleared
// before the places are saved). In check mode (1) nothing else changes, and the cap shows the
// message of texts 231-234; in copy mode (0) each new place gets its element of the field store
// and becomes its source place's automatic target. 0, or 1 when a block or an element cannot be
// had (the run flag then cleared).
int BuildAppendPlaceTable(HWND owner, int check);

// Places of the page: each cell goes to its source place's target (explicit, else automatic when
// the source differs) with its panel carried over by the places' panel kinds; cable marks on the
// cells are removed and the page's place borders recomputed. A place without a target while the
// source differs stops the copy with a message naming the place and the page (run flag cleared).
void ApplyPlaceRedirects(HWND owner);

// Takes a cable mark of code 502 off the cell (its mark bits and LOG_Wire cleared); true when the
// cell held one.
bool RemoveAppendDeviceCableMark(int column, int row);

// Bus wires of the page rewritten to their targets' numbers (LOG_Kieg bits 8-15).
void ApplyBusWireRedirects(HWND owner);
// A copy of source bus wire `index` (0-based) in the open field's table, in the group of its
// target or the target of its source group (made once per run when the target lacks it), saved:
// the new 1-based number; -1 (message 61, the run flag cleared) when the first 128 slots are used.
int CreateAppendBusWire(HWND owner, int index);

// Every bus wire of the bus-wire list loses its explicit redirection; the list's dialog shows it.
void ClearListBusWireRedirects(HWND owner);

// Terminals of the page: the priority and fixing marks cleared as "SorPrioritas" and
// "SorRogzites" say (the number too when neither mark is left), and the strip type rewritten to
// the target strip entry.
void ApplyTerminalStripRedirects(HWND owner);
// A copy of source strip entry `entry` in the open field's strip list, saved: the new entry + 1;
// -1 when the source does not differ, or (message 63, the run flag cleared) when all 30 entries
// are used. A typed entry of another facility without a maker reference arrives typeless.
int CreateAppendTerminalStrip(HWND owner, int entry);

// Wire lines of the page (those there when the walk began) rewritten as lines of their target
// wire types (graphic type 800000 + the type's record position, its width and style).
void ApplyWireTypeRedirects(HWND owner);
// A copy of source wire type `index` (0-based) in a free record of the plan's wire-type table,
// saved: the record position + 1; -1 when the source does not differ; 0 (a beep) when all 128
// records are used, which ends the page's wire pass while the copy goes on.
int CreateAppendWireType(HWND owner, int index);

// Page connections of the page: a link to a selected page of the source goes to that page's new
// number (offset + its position among the selected pages); a link to a page that is not copied is
// cut, a link into another field keeps its field only. Every connection gets a new number from
// the plan's device-number register.
void RenumberPageConnections(int offset);

}  // namespace schemora
