// What the bus-wire dialogs do to the plan's bus-wire table, without a window: new, inserted,
// renamed and deleted bus wires, the groups with their order, flags and line style, and the bus
// wires taken into a group, out of it and ordered inside it. Every change works on the table in
// memory at once and keeps the order rules of the table: the used groups number 1..n; without
// groups every bus wire numbers 1..n; with groups each group numbers its bus wires 1..k and the
// bus wires without group 1..m on their own. The dialogs keep a copy for Cancel.
#pragma once

#include <stddef.h>

#include <vector>

#include "records/style_records.h"

namespace buswires {

// The dialogs create bus wires only in slots 0..127 and compare names only there; at most 128 are
// ordered in one view.
constexpr int kEditableBusWires = 128;
constexpr int kMostBusWiresInView = 128;
constexpr int kBusWireNameLength = 10;
constexpr int kBusWireDescriptionLength = 32;
constexpr int kBusWireGroupNameLength = 32;

// A text field of the table set: cleared over its width, then at most `most` characters copied.
void SetBusWireText(char* field, size_t width, const char* text, size_t most);

// The module-wide changed flag of the list dialogs: set when a name, description, group or order
// changed.
int& BusWireListChanged();

// The group of a slot, 0 for none (a stored value above 32 counts as none).
int BusWireGroupOf(int slot);
bool BusWireGroupUsed(int group);  // group 1..32 whose order byte is not 0
bool PlanHasBusWireGroups();
// The first slot of 0..127 whose order is 0, -1 when all are used.
int FirstFreeBusWireSlot();
// The highest order among slots 0..127 of the group (0 none), or of every slot when allGroups.
int HighestBusWireOrder(int group, bool allGroups);
// The used slot of 0..127 with exactly this name (byte for byte), -1 none; skip is left out.
int BusWireSlotNamed(const char* name, int skip);

// The order bytes of the current view written from the order index: order of position k = k + 1.
void WriteBusWireOrderFromIndex();

// A new bus wire stored in the first free slot of 0..127 at the end of the current view (the
// list dialog's 1614), or before the current bus wire (its Insert key and 32115); it becomes
// current. The slot, -1 when no slot is free (nothing changes).
int AddBusWire(const char* name, const char* description);
int InsertBusWire(const char* name, const char* description);
// The current bus wire deleted: its order 0, its name ten "?", its description and group empty;
// the orders behind it close up and the next one by order becomes current.
void DeleteCurrentBusWireSlot();

// ---- Groups ----

// The first free group slot 1..32, 0 when all are used.
int FirstFreeBusWireGroup();
int HighestBusWireGroupOrder();
// The group slot 1..32 with exactly this name, 0 none; skip (1..32) is left out.
int BusWireGroupNamed(const char* name, int skip);
// A new group in the first free slot with the order after the highest; it becomes the current
// group. The slot 1..32, 0 when all are used.
int CreateBusWireGroup(const char* name, int flags, const LineStyleData& style);
// Stores name, flags and line style into a group.
void StoreBusWireGroup(int group, const char* name, int flags, const LineStyleData& style);
// The current group deleted: its bus wires follow the bus wires without group in their old order,
// the groups behind it move up one, and the group now at its order (else all groups) is current.
void DeleteCurrentBusWireGroupSlot();
// 0 when the current group moved to the order, 1 when not.
int MoveCurrentBusWireGroupToOrder(int order);
// The own-line box: on sets bit 0, off clears both bits. The name-colour box: with own line it
// toggles bit 1, without it sets both.
int ToggledOwnLineFlags(int flags);
int ToggledNameColourFlags(int flags);

// ---- Bus wires of the current group (1..32) ----

// The bus wires without group at the positions of the ungrouped view given, in that order, into
// the current group: inserted before the group's current bus wire, or appended. 1 when any was
// added. The order index must describe the bus wires without group.
int AssignBusWiresToCurrentGroup(const std::vector<int>& positions, bool insert);
// The bus wires at the positions of the group's view taken out of the current group; each becomes
// the last bus wire without group. The count taken out.
int RemoveBusWiresFromCurrentGroup(const std::vector<int>& positions);
// The bus wires at the positions (ascending, as the list selects them) moved in the order index to
// the target position: taken in list order when the target lies before the first, else from the
// last to the first. The table is not touched.
void MoveBusWiresToPosition(const std::vector<int>& positions, int target);

}  // namespace buswires
