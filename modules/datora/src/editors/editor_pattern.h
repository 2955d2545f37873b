// What the master-data editors of the module share: the tagged name lists of their list levels,
// the three naming dialogs, the sort dialog, the lifecycle flags of an element, the generated
// article codes, the typed article code of the current element, the release-date guard of a
// delete in a released qualified or manufacturer database and the colours of their owner-drawn
// rows. The material editor is the first user; the cable, terminal and symbol editors repeat it
// with their own record kinds.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "libs/masterdialogs/material_records.h"

namespace datora {

// The take-over of an element from another database: the kind's entry of the certified-database
// table (by manufacturer index 3..8) held from the picker's changes and put back when the hold
// ends; the unit of the manufacturer database a picker chose from (its scope kind 4): 17..127, or
// 0 after the stop box of a slot or a unit out of range.
struct KindEntryHold {
  QualifiedKindState* entry = nullptr;
  QualifiedKindState saved = {};
  explicit KindEntryHold(int manufacturerIndex);
  ~KindEntryHold();
  // The picker's scope kind in the entry (4 a manufacturer database), -1 without an entry.
  int LiftType() const;
};
int ChosenManufacturerUnit(HWND owner, int manufacturerIndex);
constexpr int kTakeOverUnit = 12;
// Unit 12 closed without an error for a unit that is not open.
void CloseTakeOverUnit();

// Lifecycle flags of an element (the int32 behind the tag of its ElementTimeRecord).
enum LifecycleFlag { kNotRecommended = 1, kNoLongerMade = 2, kOutdated = 4 };

// The material lists' items and buffers, their tag, and the unnamed text: libs/masterdialogs.

// ---- Naming dialogs (each placed below the control that opened it) ----

// "SetSzimbolNameBox": edit 20108 preset with the name; 1 with the typed name (at most
// nameSize - 1 characters), 0 for Cancel.
int AskElementName(HWND owner, HWND anchor, char* name, int nameSize);
// "ModSzimbolNameBox": the same, and check boxes 32101, 32102, 32103 toggling bits 4, 2 and 1 of
// the flags.
int AskElementNameAndFlags(HWND owner, HWND anchor, char* name, int nameSize, int32_t* flags);
// "SetNewSzimbolNameBox", the take-over of an element whose name the target list holds: 0 Cancel,
// 1 keep the name (the existing element is overwritten), 2 a new name (in name, 41 bytes) that is
// neither empty (message 210) nor in the list (message 203).
enum TakeOverNameAnswer { kTakeOverCancel = 0, kTakeOverKeep = 1, kTakeOverNewName = 2 };
int AskTakeOverName(HWND owner, HWND anchor, char* name, const std::vector<std::string>& names, int nameSize = kNameSize);

// ---- Sort dialog "KabelRendezBox" (placed right of the control that opened it) ----

struct SortRequest {
  void* items = nullptr;      // the list's items, count of them
  int itemSize = 0;
  int count = 0;
  int nameOffset = 0;         // of the name inside an item
  int current = 0;            // 0-based row of the editor's current element, preselected
  std::function<bool()> write;   // writes the list to the store
  std::function<void()> reload;  // reads the list back from the store
};
// 1 after OK with the list written when it changed, 0 for Cancel (the list read back when it changed).
int SortNameList(HWND owner, HWND anchor, SortRequest& request);
// The move of the sort dialog: the item at row from (0-based) moves to row to.
void MoveListItem(void* items, int itemSize, int count, int from, int to);

// ---- Article codes ----

// "X-<letter>-%05i", or "X-<prefix>-%05i" with the code prefix of the open qualified or
// manufacturer database in scope 3; out holds 15 bytes.
void MakeGeneratedArticleCode(char* out15, const char* kindLetter, int element, int unit);
// In scope 3 the maker text of the open database's identity record (when it has one) into the
// cost record in memory.
void CopyDatabaseMakerIntoCost(int unit);
// True for a code a new element or a take-over replaces: empty, "?" or starting with "X".
bool IsReplaceableArticleCode(const char* code);
// The typed code of control 1221 becomes the element's code: a text that differs from the code in
// memory is written (AnyagSzamKI on the module's current unit). An empty text or one starting
// with "?" changes nothing: the field shows the stored code again, with a beep when it differed.
void StoreArticleCodeFromDialog(HWND dialog, int level, int element);
// The code in memory into control 1221.
void ShowArticleCode(HWND dialog);
// The material code index of the store, rebuilt (the framework's rebuild on the module's unit).
void RebuildMaterialIndex_Datora(int unit);

// ---- Release-date guard ----

struct GuardedElement {
  int level = 0;
  int element = 0;
  std::string confirmText;  // the line that names it in the refusal ("Egyébanyag= 'M' !\n")
};
// A delete in scope 3 of a database with released versions is refused when one of the elements
// (the deleted one first, then those the delete takes with it) was created before the latest
// release, the times compared in UTC: the refusal names the first such element (its text cut at
// 511 characters) and the result is 1. 0: the delete may go on.
int CheckDeleteAgainstRelease(HWND owner, int unit, const std::vector<GuardedElement>& elements);
// The device editor calls the same guard under this name.
inline int CheckReleasedElementDelete(HWND owner, int unit, const std::vector<GuardedElement>& elements) {
  return CheckDeleteAgainstRelease(owner, unit, elements);
}
// The refusal text for an element: the caller's text and the three times, cut at 511 characters.
std::string ReleaseRefusalText(const std::string& confirmText, const SYSTEMTIME& created, const SYSTEMTIME& modified,
                               const SYSTEMTIME& released);
// The latest release (UTC) of the open qualified or manufacturer database on the unit: false when
// it has no released version or its identity does not read.
bool LatestReleaseOf(int unit, SYSTEMTIME* released);

// ---- Owner-drawn rows ----

// The row colours and DrawEditorListRow: libs/masterdialogs/material_records.h.

// ---- Small helpers of the editors ----

// A fixed-width name field as a string (up to its zero).
std::string NameOf(const char* field, size_t width);
// The brush behind the scope statics 1110 and 4004 of an editor's database combo: grey
// (RGB 208,208,208) when the combo holds at most one entry, else RGB 208,225,225; and the answer
// to WM_CTLCOLORSTATIC that gives it to those two statics (0 for other controls).
HBRUSH CreateScopeStaticBrush(bool singleEntry);
INT_PTR ScopeStaticColour(WPARAM dc, LPARAM control, HBRUSH brush);
void Enable(HWND dialog, int control, bool on);

// The timer of the editors' increment buttons.
constexpr int kIncrementTimer = 32000;
// An owner-drawn increment button: its frame and its "+" or "-", and, drawn pressed, the repeat of
// its click on the dialog's timer 32000 while the mouse button stays down (WM_TIMER of the dialog
// calls IncrementButtonTimer).
void DrawIncrementButton(HWND dialog, const DRAWITEMSTRUCT* item, bool up);
// WM_TIMER and WM_DESTROY of a dialog with increment buttons: the repeat served, the timer ended
// with the dialog; true when the message was the timer's.
bool IncrementTimerMessage(HWND dialog, UINT message, WPARAM wParam);

// The number of the selected row of a list view (its item data), 0 when none is selected.
int SelectedListViewNumber(HWND view);

// The tooltip messages of an editor window (not a dialog): WM_SETCURSOR, WM_TIMER and
// WM_MOUSEACTIVATE served for tips, and each then given to DefWindowProcA, but the tips' own
// timer; the window procedure routes those three here.
LRESULT EditorWindowTipMessage(ToolTipSet* tips, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
