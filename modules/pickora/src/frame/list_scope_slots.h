// What the list faces of the pickers share about their scope slots: the
// labels and folders of the local stores, the slot of a combo position, a local store opened on
// its scope's unit or a free one, the scope of a chosen combo entry, and the message of a fill
// that cannot start.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"
#include "frame/list_fill.h"

namespace pickora {

extern const char kLocalSlotLabels[3][24];  // project, workspace, central
extern const int kLocalSlotScopes[3];
extern const int kLocalSlotFlags[3];

// The folder of the project (0), workspace (1) or central (2) store.
std::string LocalScopeFolder(int index);
// The slot of a combo position (the positions after the all-databases entry, from 0), -1 for none.
int SlotOfComboPosition(int position);
// The combo position of a local store, as the combo was filled.
int LocalComboPosition(int index);
// The local store's unit: the scope's own, else a free unit with the store opened on it (its unit
// and level remembered for the scope). -1 when it does not open.
int OpenLocalListStore(int index, int dataKind, const char* baseName, const char* signature);
// The units the list opened for the local scopes closed.
void CloseListScopeUnits();
// The scope of combo 1111's chosen entry: all databases, a local one (its take-over source in
// the scope state, the kind's Qualified flag cleared) or a maker's (the maker's database selected,
// Qualified set, take-over source 4). 0 after the system error box for any other entry, or when
// the maker's database cannot be selected: the dialog then ends.
int ChosenListScope(HWND dialog, int qualifiedKind);

// A maker's row of combo 1111: its slot in the certified table (from the row's item data; the
// combo is drawn without strings), -1 for any other row; the name of a certified slot the combo
// offers, empty for none.
int MakerSlotOfComboRow(HWND dialog, int row);
std::string MakerNameOfSlot(int makerSlot);
// The combo row of a scope: the all-databases row, a local row, or the maker's row by name; -1
// when the combo does not offer it.
int ComboRowOfListScope(HWND dialog, int scope, const char* maker);
// The combo shows the scope (its first row when not offered); the scope is not chosen again.
void ShowListScopeInCombo(HWND dialog, int scope, const char* maker);

// One maker entry of combo 1111: its list slot, its slot in the certified table and its name.
struct MakerListEntry {
  int slot = -1;
  int makerSlot = -1;
  char name[25] = {0};
};
// The maker entries a fill reads: with all databases every maker entry of the combo in combo
// order, with one maker's scope the chosen entry, else none.
std::vector<MakerListEntry> MakerListEntries(HWND dialog);
// The maker's database of the certified slot opened again read-only: its unit (17 or above), or
// -1 when it does not open.
int OpenMakerListStore(HWND dialog, int makerSlot);
// A maker slot's marks: the caller's database (the picker opened on makers and the caller's maker
// is this one) and the remembered database (a maker was remembered and it is this one).
bool MakerCallerMark(int startScope, const char* maker);
bool MakerRememberedMark(const char* maker);
// The position file of a maker's store: the manufacturers folder, the maker, "-", the base name.
std::string MakerPositionFile(const char* maker, const char* baseName);
// Button 4103 of a list face: the properties of the maker whose slot label is given (a label
// that is empty or starts with "<" is a local store's: a beep).
void ShowListSlotMakerProperty(HWND dialog, int qualifiedKind, const char* label);
// Combo 1111 set to a scope as ChosenListScope takes it: the all-databases row, a local row, or
// the maker's row by name (a maker not offered gives the first local row): the scope shown, 0
// as ChosenListScope.
int SetListComboScope(HWND dialog, int qualifiedKind, int scope, const char* maker);
// 32331 (callers false) and 32332 of a list face: the kind's maker put back as at the start (the
// remembered maker while the picker started on makers) or taken from the caller, the combo and
// the scope set to that maker's entry (else the start scope), the radio checked. The scope
// shown, or 0 when the dialog must end.
int ShowListStartScope(HWND dialog, int qualifiedKind, bool callers, int startScope, int startQualified);
// The title's version text for a slot's conversion level (the chosen row's slot decides it).
void ShowSlotVersionInTitle(HWND dialog, int level);
// Message 50 of the resource library: the list fill could not start.
void ShowListFillFailure(HWND dialog);
// The list shows all databases (the scope offers them and they are the current choice).
bool ListShowsAllScopes();
// After a list face's dialog: its fill stopped, Tabulon's window given back and the kind's
// choice-from-all flag kept for the next call.
void EndListFace(ListFill& fill, HWND tabulonWindow, int qualifiedKind);

constexpr int kListFillPlace = 1842;  // the placeholder the fill animation plays over

// What every scope slot of a list face holds whatever its rows: whether its rows are read (once
// per dialog), the store's unit and level, the caller's-database and remembered-database marks,
// its label, folder and position file.
struct ListScopeSlotBase {
  bool loaded = false;
  int unit = -1;
  int conversionLevel = 0;
  bool callerMark = false, rememberedMark = false;
  char label[24] = {0};
  std::string folder;
  std::string positionFile;  // the folder's (or the maker's) position file
};

// One scope slot of a list face: the common part, its rows and its stored and shown positions.
template <typename Row, typename Selection>
struct ListScopeSlot : ListScopeSlotBase {
  std::vector<Row> rows;
  Selection stored = {}, selection = {};
};

constexpr int kMakerStoreLevel = 5;  // the conversion level of a maker's store, as opened for a picker

// A row's text filter: the field is not empty and holds the part (exact, else both upper-cased).
bool ListFieldHolds(const char* field, const char* part, int exact);
// A name copied from a stored field of textSize bytes into a row field, cut inside it.
void CopyListField(char* field, size_t size, const char* text, size_t textSize);

// A local slot not yet read opened on the local store of the index (OpenLocalListStore): its unit,
// the scope's level, the local label, the caller's mark (the list started on this scope) and the
// remembered mark. False when the store does not open: the slot stays empty.
bool OpenLocalScopeSlot(ListScopeSlotBase& s, int index, int startScope, int dataKind, const char* baseName,
                        const char* signature);
// A maker's slot not yet read opened as a local one: the maker's store again read-only, the maker
// store's level, the maker's name as its label and the maker's marks. False when it does not open.
bool OpenMakerScopeSlot(ListScopeSlotBase& s, HWND dialog, const MakerListEntry& e, int startScope);

// The worker of a list face: each queued slot's rows built in turn (build(slot) false ends the
// loop), slotFilled posted after each slot and fillEnded at the end (the dialog's thread ends the
// fill).
template <typename Build>
DWORD FillQueuedListSlots(HWND dialog, const std::vector<int>& slots, UINT slotFilled, UINT fillEnded, Build build) {
  for (int slot : slots) {
    if (!build(slot)) break;
    PostMessageA(dialog, slotFilled, static_cast<WPARAM>(slot), 0);
  }
  PostMessageA(dialog, fillEnded, 0, 0);
  return 0;
}

// WM_MEASUREITEM of a list face (the scope combo's items 20 high, every other 13) and WM_DRAWITEM
// of its scope combo: true when the message is handled here.
bool ListFaceScopeComboMessage(UINT message, LPARAM lParam);

// The row counts of the 51 slots for DecodeListItemKey: a slot not yet loaded counts as empty.
template <typename Slot>
void LoadedRowCounts(const Slot* slots, int* counts) {
  for (int i = 0; i < 51; ++i) counts[i] = slots[i].loaded ? static_cast<int>(slots[i].rows.size()) : 0;
}

// The list emptied for a new fill, nothing current.
void ClearListForFill(HWND rows, ListControlDesc& desc);
// The command a list face's first fill is posted with.
constexpr int kStartListFill = 1024;
// At the dialog's opening: the list shows its empty-list row, and the first drawing of an item
// starts the fill.
void FillAtFirstDrawing(ListFill& fill, HWND rows, ListControlDesc& desc);
// WM_DRAWITEM of the list: at the first drawing since FillAtFirstDrawing the fill's start is
// posted to the dialog (the list is not emptied inside its own drawing). True then.
bool FirstDrawingStartsFill(HWND dialog, ListFill& fill, const DRAWITEMSTRUCT* item, int listId);
// A row of the slot inserted with its key and its text asked for when drawn: its index.
int InsertListKeyRow(HWND rows, ListControlDesc& desc, int slot, int index);
// The worker started with the fill animation over the placeholder; false after message 50.
bool LaunchListFill(HWND dialog, ListFill& fill, LPTHREAD_START_ROUTINE worker, void* job);
// After a fill: the worker waited for, the animation gone, the current row shown. The key of the
// current row, or false without one.
bool FinishListFill(HWND dialog, ListFill& fill, HWND rows, ListControlDesc& desc, LPARAM* currentKey);
// The tagged name list of an owner (an element of the level above, from 1) read by the worker into
// `list` of `bytes`, zeroed first: the count of its items of `itemBytes`, at most `room`; 0 for no
// owner or a list that cannot be read.
int ReadOwnersNameList(int unit, int level, int owner, void* list, int bytes, int itemBytes, int room, const char* tag,
                       int tagBytes);

}  // namespace pickora
