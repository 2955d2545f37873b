// Arrangement pictures of device types and nominal data: the arrangement reference in segment 6
// of a type (level 3) or nominal datum (level 4), and the state of the dialog
// "ElrendezesMegadasBox" (device editor 1104) in which the user chooses, releases and deletes
// them. The reference values: 1..2048 a symbol of the arrangement symbol store given to the type,
// 5000 the type's own picture (segments 9 and 10), 5001..7048 a symbol given to the nominal datum
// (5000 + number), 10000 the nominal datum's own picture (segments 7 and 8); anything else none.
// The state and its rules are window-free; the dialog only shows them.
#pragma once

#include <string>

#include "common/masterdata/symbol_records.h"

namespace datora {

constexpr int kOwnTypePicture = 5000;
constexpr int kOwnNominalPicture = 10000;
constexpr int kArrangementSymbolsMax = 2048;

bool IsArrangementSymbol(int reference);          // 1..2048
bool IsNominalArrangementSymbol(int reference);   // 5001..7048

struct ArrangementDialogState {
  int typeReference = -1, nominalReference = -1;
  int typeAtOpen = -1, nominalAtOpen = -1;
  bool nominalMode = false;
  bool hasNominal = false;     // a current nominal datum
  bool canEdit = false;
  bool symbolStore = false;    // the arrangement symbol store is available
  bool typeStored = false;     // the type holds an own picture (segments 9 or 10)
  bool nominalStored = false;  // the nominal datum holds one (segments 7 or 8)
};

// The opening state from the type's reference read alone and the effective reference of the type
// and the current nominal datum (`hasNominal` false: the effective one is not used).
ArrangementDialogState StartArrangementState(int typeAlone, int effective, bool hasNominal);

// What the refresh enables and checks.
struct ArrangementControls {
  bool view = false;                       // 32109
  bool typeModeRadio = false, nominalModeRadio = false;   // 32121, 32122
  bool typeOwnRadio = false, typeSymbolRadio = false;     // 32101, 32102 enabled
  bool nominalOwnRadio = false, nominalSymbolRadio = false;  // 32103, 32104 enabled
  bool typeOwnChecked = false, typeSymbolChecked = false;
  bool nominalOwnChecked = false, nominalSymbolChecked = false;
  bool nominalValues = false;              // the nominal value controls enabled
  bool chooseType = false, releaseType = false;            // 1515, 1513
  bool editType = false, deleteType = false;               // 32105, 32106
  bool editNominal = false, deleteNominal = false;         // 32107, 32108
  bool chooseNominal = false, releaseNominal = false;      // 32110, 32111
  bool ok = false;
};
ArrangementControls ArrangementControlsOf(const ArrangementDialogState& s);

// What the preview shows: 0 nothing, 1 the type's own picture, 2 the nominal datum's own picture,
// 3 a symbol (`symbol` its number).
struct ArrangementShown {
  int kind = 0;
  int symbol = 0;
};
ArrangementShown ArrangementShownOf(const ArrangementDialogState& s);
// The status text of what is shown, `symbolName` the shown symbol's name.
std::string ArrangementStatusText(const ArrangementDialogState& s, const std::string& symbolName);
// "%.2f[mm]".
std::string ArrangementSizeText(double millimetres);

// The button actions on the state.
void SetArrangementMode(ArrangementDialogState& s, bool nominal);
// 32101 / 32103: true when the arrangement record is to be reset to an empty one.
bool SetOwnArrangementPicture(ArrangementDialogState& s, bool forType);
// The empty record of a new own picture: no outline, sizes or mounting points, the name caption
// unturned with the text size code the read preset, and the view -50, -50 to 550, 1150 times the
// drawing scale.
void MakeEmptyArrangementRecord(ArrangementRecord& r, double scale);
void ApplyChosenArrangementSymbol(ArrangementDialogState& s, bool forType, int symbol);
// After Yes to the release question.
void ApplyReleasedArrangementSymbol(ArrangementDialogState& s, bool forType);
// After Yes to the delete question (the segments are emptied by the caller at once).
void ApplyDeletedArrangementPicture(ArrangementDialogState& s, bool forType);
// The symbol number a reference points at (0 for none).
int ArrangementSymbolOf(int reference, bool forType);

// The questions.
std::string ReleaseArrangementQuestion(bool forType, const std::string& name, int symbol);
const char* DeleteArrangementQuestion(bool forType);

// 1 when segment a or segment b of the element holds data (element 1..16000, segments 1..512,
// segment b within the element's segment count), else 0.
int HasStoredPicture(int unit, int level, int element, int segmentA, int segmentB);

// The references of the dialog's OK: a changed type reference into segment 6 of the type, a
// changed nominal one into segment 6 of the nominal datum once it has at least 8 segments. The
// first failure (negative), else 0.
int StoreArrangementReferences(int unit, int deviceType, int nominal, const ArrangementDialogState& s);
// An own picture deleted at once: its picture and record segments (type: 10 and 9; nominal datum:
// 8 and 7) emptied together with the reference -1 in segment 6, so that a later Cancel never
// leaves the reference on empty segments; the unit flushed. Negative on failure.
int EraseOwnArrangementPicture(int unit, int level, int element);

}  // namespace datora
