// The panel change of the mounting places, without its window and pages: one change row per
// record of the place table with the present and the wished kind and panel numbers, the texts the
// dialog shows of it, the places rewritten by the rows and the new panel of a sheet cell.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "common/project/plan_data_records.h"

namespace schemora {

#pragma pack(push, 1)
struct PanelChangeRow {
  uint8_t kind;    // present kind: 2 or 4 for a paneled place, else 0
  uint8_t wished;  // paneled: 0 drops the panels, else they stay; without panels: 0, 2 or 4
  uint8_t present[kMountingPlaceRails];  // slot + 1 for a named panel, else 0
  uint8_t target[kMountingPlaceRails];   // the wished panel number of each slot
};
#pragma pack(pop)
static_assert(sizeof(PanelChangeRow) == 126);

// The rows of a table as the dialog starts them: paneled places with their kind and named panels.
std::vector<PanelChangeRow> BuildPanelChangeRows(const MountingPlaceRecord* table, int count);
bool HasPendingPanelChange(const PanelChangeRow& row);
bool AnyPendingPanelChange(const std::vector<PanelChangeRow>& rows);

// The place's pending change: "-->" with "Nem paneles.......", "Csere........",
// "Kispaneles........" or "Paneles....", or "" without one.
std::string PanelChangeText(const PanelChangeRow& row);
// The target of a slot as its list line shows it: "--> %s panel" with the target's name or its
// default letters, "-->" + "Nem paneles......." for a named panel of a place dropping its panels.
std::string PanelTargetText(const PanelChangeRow& row, const MountingPlaceRecord& place, int slot);
// The default letters of a slot: A..Z, AA..AZ, BA..BJ.
std::string PanelLetters(int slot);

// The target choice: false (message 418) for an unnamed panel of a paneled place; else the slot
// takes panel p (0..61) and the place the offered kind.
bool ChoosePanelTarget(PanelChangeRow& row, const MountingPlaceRecord& place, int slot, int p, int offeredKind);
// "No panels" of the target choice: nothing wished, the targets back to the present panels.
void DropPanelTargets(PanelChangeRow& row);
// Undo of the current place: the present kind and panels wished again.
void UndoPanelChange(PanelChangeRow& row);

// The rows into the places: names given to target panels and taken from panels nobody keeps,
// panels dropped or given.
void ApplyPanelChangesToPlaces(MountingPlaceRecord* table, int count, const std::vector<PanelChangeRow>& rows);
// The new panel of a cell of the row's place now in panel n (0 none); n itself when nothing changes.
int NewCellPanel(const PanelChangeRow& row, int n);

}  // namespace schemora
