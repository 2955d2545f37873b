// The test entry's walks over the master databases of the list folder (until the list run's
// master-data walkers are built): each level's children in list order, the level names, numbers
// and changed flags and the deepest level's records in LineInput(), and the per-record operation
// called with the element's index in its list, or -1 for an upper-level element without children.
#pragma once

namespace listora {

using RecordOperation = void (*)(int index);

// Main groups (0), groups (1), devices (2) with their code and attribute texts, device types (3).
void WalkDevices(int unit, RecordOperation entry);
// Groups (1), materials (2) and their names (3), each with its article code.
void WalkMaterials(int unit, RecordOperation entry);
// Cable types (1) and their constructions (2) with the construction's cable type record.
void WalkCables(int unit, RecordOperation entry);
// Terminal groups (1), terminal types (2) with their type record, the codes of a type (3).
void WalkTerminals(int unit, RecordOperation entry);
// The cabinet symbols (1) of the cabinet symbol store's symbol list, in list order.
void WalkCabinets(int unit, RecordOperation entry);

}  // namespace listora
