// What the cable set dialog of plan append shows and changes: its filters over the cable set
// list, the user's choices of field, number and break letter of the copied cables (kept in their
// copy list entries), their undo, and the choices saved when the dialog opens. The dialog window
// itself reads and writes only through these.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <vector>

#include "planappend/append_state.h"

namespace schemora {

// The filter and selection state of the cable set dialog, kept while the module is loaded.
struct CableSetView {
  int32_t currentRow = -1;  // the set list position of the current row, -1 none
  // The before-copy field and number of the last selected row, -1 and -1 none.
  int32_t rememberedField = -1;
  int32_t rememberedNumber = -1;
  uint8_t placeMode = 0;  // 0 all places, 1 one place, 2 between two places
  bool insideField = true;   // place mode 0: cables inside the open field
  bool leavingField = true;  // place mode 0: cables that leave it
  int32_t firstPlace = 0;    // the filter places: 1-based positions in the merged place table
  int32_t secondPlace = 0;
  uint8_t fieldMode = 0;     // 0 all fields, 1 the open field, 2 the chosen field
  uint8_t chosenField = 0;   // 1-based, 0 none yet
  bool existing = true;      // cables of the target that the copy does not bring
  bool copied = true;        // the copied cables
};

CableSetView& CableSetDialog();

// The check boxes of the filters, each pair never both off.
constexpr int kCableSetInsideField = 32107, kCableSetLeavingField = 32108;
constexpr int kCableSetExisting = 32112, kCableSetCopied = 32113;
// Sets one of the four boxes; a box turned off while its partner is off turns the partner on.
void SetCableSetFilterBox(int id, bool on);

// Whether set list row `row` passes the filters: entries not loaded always, field headers only
// without a field filter, cables by their places, field and origin.
bool IsCableRowShown(int row);

// The copy list entry of set list row `row` when it is a copied cable, else null.
AppendCableEntry* CopyEntryOfSetRow(int row);
// Whether the current row is a copied cable.
bool CurrentRowIsCopied();

// The copy list's choices copied into the saved choices (at the dialog's opening), put back
// (Cancel), and whether any differs from them (OK offered only then).
void SaveCableChoices();
void RestoreCableChoices();
bool CableChoicesChanged();

// Moves the selected copied cables `rows` to field `field` (1-based) unless it is the field the
// current row lies in after the copy: each whose chosen field differs gets it, with its number and
// letter back to automatic; the set list rebuilt when any changed. Whether any did.
bool MoveSelectedCablesToField(const std::vector<int>& rows, int field);
// Every copy loses its choices; the set list rebuilt when any had one.
bool UndoAllCableChanges();
// The choices of the copied cables among `rows`: `what` bit 1 the field (with the number and the
// letter it brought), 2 the number, 4 the letter; the set list rebuilt when any was cleared.
bool UndoCableChanges(const std::vector<int>& rows, int what);
enum { kUndoCableField = 1, kUndoCableNumber = 2, kUndoCableLetter = 4, kUndoCableAll = 7 };

}  // namespace schemora
