// The panel change rows and what they do to the places and cells.
#include "places/panel_change.h"

#include <stdio.h>
#include <string.h>

namespace schemora {

namespace {

const char kArrow[] = "-->";
const char kNoPanels[] = "Nem paneles.......";
const char kChange[] = "Csere........";
const char kSmallPanels[] = "Kispaneles........";
const char kPanels[] = "Paneles....";

bool Paneled(const PanelChangeRow& row) { return row.kind == 2 || row.kind == 4; }
// A leading '.' marks a panel without a name. Unname writes such names: slot 0 becomes "./A", slot
// 27 "./AB".
bool Unnamed(const char* name) { return name[0] == '.'; }

// The whole field is cleared before at most 16 characters are copied, so no rest of a longer old
// name stays behind.
void NamePanel(MountingPlaceRecord& place, int slot, const std::string& name) {
  if (slot < 0 || slot >= kMountingPlaceRails) return;
  memset(place.panel_names[slot], 0, sizeof place.panel_names[slot]);
  strncpy(place.panel_names[slot], name.c_str(), 16);
}

void Unname(MountingPlaceRecord& place, int slot) { NamePanel(place, slot, "./" + PanelLetters(slot)); }

}  // namespace

std::string PanelLetters(int slot) {
  char text[3] = {};
  if (slot < 26) text[0] = static_cast<char>('A' + slot);
  else {
    // Slot 27 gives 'A' and (27 - 26) % 26 = 1, so "AB"; slot 61 gives 'B' and 35 % 26 = 9, so
    // "BJ".
    text[0] = slot < 52 ? 'A' : 'B';
    text[1] = static_cast<char>('A' + (slot - 26) % 26);
  }
  return text;
}

std::vector<PanelChangeRow> BuildPanelChangeRows(const MountingPlaceRecord* table, int count) {
  // Row i stands for table[i]. A place without panels keeps an all-zero row, and a count of zero
  // or less gives no rows.
  std::vector<PanelChangeRow> rows(count > 0 ? static_cast<size_t>(count) : 0u);
  for (int i = 0; i < count; ++i) {
    PanelChangeRow& row = rows[i];
    memset(&row, 0, sizeof row);
    const MountingPlaceRecord& p = table[i];
    if (p.panel_kind != 2 && p.panel_kind != 4) continue;
    row.kind = row.wished = p.panel_kind;
    for (int k = 0; k < kMountingPlaceRails; ++k)
      if (!Unnamed(p.panel_names[k])) row.present[k] = row.target[k] = static_cast<uint8_t>(k + 1);
  }
  return rows;
}

bool HasPendingPanelChange(const PanelChangeRow& row) {
  if (!Paneled(row)) return row.wished != 0;
  if (row.wished == 0) return true;
  for (int k = 0; k < kMountingPlaceRails; ++k)
    if (row.present[k] != 0 && row.target[k] != row.present[k]) return true;
  return false;
}

bool AnyPendingPanelChange(const std::vector<PanelChangeRow>& rows) {
  for (const PanelChangeRow& row : rows)
    if (HasPendingPanelChange(row)) return true;
  return false;
}

std::string PanelChangeText(const PanelChangeRow& row) {
  if (Paneled(row)) {
    if (row.wished == 0) return std::string(kArrow) + kNoPanels;
    return HasPendingPanelChange(row) ? std::string(kArrow) + kChange : std::string();
  }
  if (row.wished == 4) return std::string(kArrow) + kSmallPanels;
  if (row.wished == 2) return std::string(kArrow) + kPanels;
  return std::string();
}

std::string PanelTargetText(const PanelChangeRow& row, const MountingPlaceRecord& place, int slot) {
  if (slot < 0 || slot >= kMountingPlaceRails) return std::string();
  if (Paneled(row) && row.wished == 0) {
    return row.present[slot] != 0 ? std::string(kArrow) + kNoPanels : std::string();
  }
  const int t = row.target[slot];
  if (t < 1 || t > kMountingPlaceRails || t == row.present[slot]) return std::string();
  // One byte more than the 16 copied, so that a name filling them all is still terminated.
  char name[17] = {};
  memcpy(name, place.panel_names[t - 1], 16);
  return std::string("--> ") + (Unnamed(name) ? PanelLetters(t - 1) : std::string(name)) + " panel";
}

bool ChoosePanelTarget(PanelChangeRow& row, const MountingPlaceRecord& place, int slot, int p, int offeredKind) {
  if (slot < 0 || slot >= kMountingPlaceRails || p < 0 || p >= kMountingPlaceRails) return false;
  if (Paneled(row) && Unnamed(place.panel_names[slot])) return false;
  // Two slots may take the same panel, which merges them: with A = 1 and B = 2, choosing p = 0 for
  // slot 1 makes both targets 1, and B loses its name when the row is applied.
  row.wished = static_cast<uint8_t>(offeredKind);
  row.target[slot] = static_cast<uint8_t>(p + 1);
  return true;
}

void DropPanelTargets(PanelChangeRow& row) {
  // In a paneled place a wished kind of 0 is itself a pending change, the drop of the panels; in a
  // place without panels it takes the wish back.
  row.wished = 0;
  memcpy(row.target, row.present, sizeof row.target);
}

void UndoPanelChange(PanelChangeRow& row) {
  row.wished = row.kind;
  memcpy(row.target, row.present, sizeof row.target);
}

// Only the table is changed. The rows still describe the state before, which NewCellPanel needs
// for the cells afterwards.
void ApplyPanelChangesToPlaces(MountingPlaceRecord* table, int count, const std::vector<PanelChangeRow>& rows) {
  for (int i = 0; table && i < count && i < static_cast<int>(rows.size()); ++i) {
    MountingPlaceRecord& place = table[i];
    const PanelChangeRow& row = rows[i];
    if (place.place_number < 1 || !HasPendingPanelChange(row)) continue;
    if (Paneled(row) && row.wished != 0) {
      for (int k = 0; k < kMountingPlaceRails; ++k) {
        const int t = row.target[k];
        // A target that already has a name keeps it. Moving A to an unnamed C (target[0] = 3)
        // names slot 2 "C"; the old name of A is not carried over.
        if (t >= 1 && t <= kMountingPlaceRails && t != row.present[k] && Unnamed(place.panel_names[t - 1]))
          NamePanel(place, t - 1, PanelLetters(t - 1));
      }
      for (int j = 0; j < kMountingPlaceRails; ++j) {
        if (row.present[j] == 0) continue;
        bool kept = false;
        // A panel stays named while some slot targets it, so swapping A and B (targets 2 and 1)
        // leaves both names alone.
        for (int k = 0; k < kMountingPlaceRails && !kept; ++k) kept = row.target[k] == row.present[j];
        if (!kept) Unname(place, row.present[j] - 1);
      }
    } else if (Paneled(row)) {
      place.panel_kind = 0;
      for (int k = 0; k < kMountingPlaceRails; ++k) Unname(place, k);
    } else {
      place.panel_kind = row.wished;
      // A place without panels moves as a whole, so its target stands in slot 0.
      const int t = row.target[0];
      if (t >= 1 && t <= kMountingPlaceRails) NamePanel(place, t - 1, PanelLetters(t - 1));
    }
  }
}

// To be applied once per cell: with A going to B and B to C, a cell in panel 1 gets 2, and a
// second pass would carry it on to 3.
int NewCellPanel(const PanelChangeRow& row, int n) {
  // A cell in no panel (0) is looked up in slot 0, so it follows that slot's target when this
  // differs from the present panel.
  const int slot = n >= 1 && n <= kMountingPlaceRails ? n - 1 : 0;
  if (Paneled(row)) {
    if (row.wished == 0) return 0;
    return row.target[slot] != row.present[slot] ? row.target[slot] : n;
  }
  if (row.wished == 0) return n;
  return row.target[slot];
}

}  // namespace schemora
