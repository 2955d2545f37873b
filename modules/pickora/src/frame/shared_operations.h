// What every picker dialog does alike: the question before an outdated item is taken, the switch
// between the tree and the list face, the key that ties a list row to its data and the list
// search options box.
#pragma once

#include <windows.h>

#include "common/base/item_animation.h"

namespace pickora {

// The outdated flags of the chosen item and of its chosen sub-item (a nominal entry): bit 0 not
// recommended for new designs, bit 1 no longer made or sold, bit 2 obsolete.
struct OutdatedFlags {
  int item = 0;
  int subItem = 0;
};
OutdatedFlags& Outdated();

// The question text of the flags (at most 259 characters), empty for none.
void OutdatedQuestionText(int flags, char* text, int size);
// 1 without a question (the kind's LifeWay set, or nothing outdated), else the answer of the
// Yes/No/Cancel question: No (7) keeps the dialog open, Cancel (2) ends it without a choice.
int ConfirmOutdatedChoice(HWND owner, int qualifiedKind);

// 32231 asks for the tree face, any other command for the list face. 0 when that face is shown
// already; else the kind's Select flag is set, the dialog ended with 0, and 1.
int SwitchPickerView(int command, HWND dialog, int qualifiedKind);

// A list row's item data: the scope slot in bits 1 to 9, the row in bits 16 to 30.
constexpr int kRowWithoutData = 32000;
constexpr int kMostListSlot = 50;
int EncodeListItemKey(int slot, int row);
// False for a key without data: the placeholder row, a slot above 50, or a row outside its slot's
// rows (slotRows: the row count of each slot 0..50, when given).
bool DecodeListItemKey(int key, int* slot, int* row, const int* slotRows = nullptr);

// "ListasKivalasztasABCSet_Box" right of the anchor control: 1 when cancelled or when only LifeWay
// changed, 0 when ABCabc changed (the list then filters its rows again). The material list's
// "ListasAnyagKivalasztasSet_Box" adds 32101, the "PropertyError" switch, kept only after OK.
int ShowListSearchOptions(HWND dialog, int anchorId, int qualifiedKind, const char* templateName = nullptr,
                          int* propertyError = nullptr);
INT_PTR CALLBACK ListSearchOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// While a list fills: the placeholder control shown and over it, inset by twice the dialog frame
// on every side, the animation control 201 playing clip 1001 of the resource library without end.
// The caller stops, hides and destroys it with the placeholder hidden when the list is full.
constexpr int kFillAnimationId = common::kItemAnimationId;
constexpr int kFillAnimationClip = 1001;
HWND StartListFillAnimation(HWND dialog, int placeholderId);

// The face radios 32231/32232 by the kind's Select flag and the start radios: 32332 (the caller's
// item) enabled only for a caller's element above 0, 32331 and its group 32330 unless take-over
// mode; 32332 checked while the caller's item is shown, else 32331.
void InitPickerScopeRadios(HWND dialog, int qualifiedKind, int callerElement, bool showingCallersItem);

// After OK in a list of all databases: the chosen row's slot becomes the picker's scope (and the
// take-over source in take-over mode); a chosen local database ends up open as unit 12 when
// `reopen` asks, the units of the other local scopes closed. 0 done, 1 when the reopening failed.
int ApplyListChoiceScope(int qualifiedKind, int dataKind, const char* baseName, const char* signature, int slot,
                         const char* makerText, int reopen);

}  // namespace pickora
