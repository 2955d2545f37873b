// The shared state of the potential sign dialogs and the rules they follow without a window:
// the working record's name built from its page's choice, the number choices with their
// used-number marks, the marks of the save list, the DC default choice, the name status of the
// sign dialog and the list of the net's signs that OK offers to change along.
//
// The cell potential editor fills this state from the cell (its net, the net's potentials, the
// groups, sub-groups and series of the record's main group), runs the sign dialog on it, and after
// OK writes the record and the marked potentials of the net.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "potentials/potential_model.h"
#include "potential_signs.h"

namespace schemora {

// Editor modes.
enum SignEditorMode { kEditorNewSign = 1, kEditorFromNet = 2, kEditorExistingSign = 3 };

// Mark bits of a listed potential's STATE.
constexpr int32_t kMarkOn = 0x100;
constexpr int32_t kMarkOff = 0x80;
constexpr int32_t kMarkOwn = 0x20;
constexpr int32_t kMarkSame = 0x40;
// The STATE bit of a sign whose name differs from its net's.
constexpr int32_t kStateNameDiffers = 8;

struct SignEditorState {
  PotencialSignRecord opening{};    // the record as the dialog opened
  int cellPotencial = 0;            // the id in the cell's LOG_Term, 0 or less: none
  int netId = 0;                    // the net of the cell's wire, 0: none
  int mode = kEditorNewSign;
  int modeValue = 0;                // non-zero: three buttons and button 7
  bool applyToMarked = false;
  bool lastValues = false;          // set after the first confirmed edit of the module's run
  std::vector<Potencial> netPotencials;
  std::vector<Potencial_Group> groups;
  std::vector<Potencial_SubGroup> subGroups;
  std::vector<Potencial_Alphabetic> series;
  std::vector<Potencial> seriesPotencials;  // the potentials of the chosen sub-group (and series)
  std::vector<Potencial> saveList;          // the rows of "PotencialSignSave"
  int column = 0, row = 0;
  HWND signDialog = nullptr;        // the open sign dialog, for the status line
  int status = 4;                   // the last name status (1..4)
  bool okAllowed = true;
};
SignEditorState& SignEditor();

// 1 when the host's GOST drawing standard is on (system flag 0x10000).
bool GostStandardOn();

// Rebuilds the record's name from its page's choice: the sub-group and series given, and the
// potentials whose names the automatic number must not take (other nets, same designation).
// Names are written bounded into the 32-byte field.
void BuildPotencialName(PotencialSignRecord* record, const Potencial_SubGroup& subGroup,
                        const Potencial_Alphabetic& series, const std::vector<Potencial>& used);
// The same with the module's sub-group and series and the editor's loaded series potentials.
void BuildPotencialName(PotencialSignRecord* record);

// The number choices of the sign dialog's pages A (main group 1) and B (2): entry 0 the empty
// entry (automatic), entry n the n-th number of the sub-group, each with its marks.
struct NumberEntry {
  int number = 0;            // 0 for the empty entry
  bool usedWithNumber = false;
  bool usedWithoutNumber = false;
};
std::vector<NumberEntry> SignNumberEntries(const PotencialSignRecord& record, const Potencial_SubGroup& subGroup,
                                           const Potencial_Alphabetic& series, const std::vector<Potencial>& used);

// The search panes' number box: the texts and the entry to select; *resultName gets the AC
// pane's resulting name (text 106).
std::vector<std::string> SearchNumberEntries(const PotencialSignRecord& record, const Potencial_SubGroup& subGroup,
                                             const Potencial_Alphabetic& series, int* selected,
                                             std::string* resultName);

// ---- Marking in the save list ----
// Changes one item's mark bits (unmark: marked items lose the mark; mark: the others get it).
void SetPotencialListMark(std::vector<Potencial>& list, int item, bool unmark, bool mark);
bool AnyPotencialMarked(const std::vector<Potencial>& list);
// Whether a click x pixels right of the item's left edge toggles the mark.
inline bool IsMarkColumnClick(int offsetFromLeft) { return offsetFromLeft >= 0 && offsetFromLeft <= 20; }

// The DC default choice: the first group and its first sub-group, the number as the sub-group
// allows.
void SelectFirstSubGroup(HWND parent, PotencialSignRecord* record);

// The name status of the record against its net and the project: 1 free, 2 warning, 3 conflict,
// 4 not examined; *okAllowed whether OK may be pressed.
int ComputeSignStatus(const PotencialSignRecord& opening, const PotencialSignRecord& record,
                      const std::vector<Potencial>& net, bool* okAllowed);
// Computes the status (unless keep) and shows the status line in the open sign dialog.
void UpdateSignDialogStatus(bool keep);
void ShowSignStatusIcon(HWND dialog, int status);
// The icon name of a status, empty for none.
const char* SignStatusIconName(int status);

// The save list of OK: one copy of each net potential with its bit (32 the cell's own, 256 its
// text would change, 128 only its designation or numbering differs, 64 the same). true when some
// potential got 256 or 128.
bool BuildSignSaveList(const PotencialSignRecord& record, const std::vector<Potencial>& net, int cellPotencial,
                       std::vector<Potencial>* saveList);

}  // namespace schemora
