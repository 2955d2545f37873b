// The plan append's four redirection lists (mounting places, bus wires with their groups, terminal
// strips, wire types): which source items are listed and in which order, their automatic targets
// in the open plan, and the user's explicit redirections with their undo.
//
// A stored target is the target's 0-based index in the open plan's table + 1 (for places its
// 1-based position), 0 for none; the effective target is the explicit one, else the automatic
// one, else the copy makes the item new. Automatic targets exist only while the source differs
// from the open field (another facility or another field); all names are compared byte by byte.
#pragma once

#include <windows.h>

#include "blocks/redirect_lists.h"
#include "common/project/plan_data_records.h"
#include "wires/plan_wire_table.h"

namespace schemora {

// The byte of a source place record in which the field re-mapping keeps the place's field number
// as the source stored it (0 while the place was not moved; the append area is cleared before any
// place is saved).
constexpr int kAppendPlaceFormerField = 2;  // within MountingPlaceRecord::carried_v900

// With clear, the kind's used marks and explicit redirections are zeroed; with propose, its
// automatic targets are zeroed and, while the source differs, computed anew. Places of another
// facility are first moved to the open facility's number of their field's name.
void ProposePlaceRedirections(int clear, int propose);
void ProposeBusWireRedirections(int clear, int propose);
void ProposeTerminalRedirections(int clear, int propose);
void ProposeWireRedirections(int clear, int propose);
// All four with the same arguments.
void ProposeAllRedirections(int clear, int propose);

// The display lists: every used source item at its order number, the gaps closed; the current item
// kept while it is listed, else the first listed (places 1-based, the others 0-based, -1 none).
// The bus-wire list first refreshes the working copy from the table as read and, when the source
// has groups, drops the wires that are not used (group and order cleared, name "?", the orders
// behind it in its group moved up), then lists group by group in the source's group order with the
// ungrouped wires last.
void BuildPlaceRedirectList();
void BuildBusWireRedirectList();
void BuildTerminalRedirectList();
void BuildWireRedirectList();

// The source's strip list and its wire type `i` (0-based) as the lists show them: the state's
// tables, or with the open field as source its own; nullptr without them or outside the count.
const TerminalStripList* AppendListedStrips();
const WireTypeRecord* AppendListedWireType(int i);

// The kind's explicit redirection and automatic target of a source item (place: 1-based position;
// others: 0-based index); 0 outside the tables.
int AppendRedirectOf(RedirectKind kind, int item);
int AppendAutoTargetOf(RedirectKind kind, int item);
// The current item of the kind's list (as BuildXxxRedirectList keeps it).
int AppendCurrentItem(RedirectKind kind);
// True when some listed item of the kind has an explicit redirection.
bool AppendAnyRedirect(RedirectKind kind);

// The target chosen for the current item (stored form: index + 1, places their position): with the
// source the open field, the item itself clears its redirection; while the source differs, the
// automatic target clears it, and the kind's automatic targets are computed again. 1 when stored;
// 0 (a beep, nothing changed) without a current item or with a target outside the open plan's
// table.
int StoreAppendRedirect(RedirectKind kind, int target);
// The current item's explicit redirection cleared: 1; a beep and 0 when it has none.
int UndoAppendRedirect(RedirectKind kind);
// Every listed item of the kind loses its explicit redirection.
void UndoAllAppendRedirects(RedirectKind kind);

// The kind's target chooser for the current item and the choice stored (StoreAppendRedirect); a
// second chooser of the same kind while one is open is ignored. 1 when a redirection changed.
int RedirectCurrentAppendItem(RedirectKind kind, HWND owner);

}  // namespace schemora
