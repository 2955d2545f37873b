// The where-used check of frames and symbols: the rows of every device type (and, for arrangement
// symbols, of every nominal entry with its own arrangement symbol) of the device stores the open
// store's scope reaches, which of them use the frame or symbol, and the dialog "IsAppendElemBox"
// with its pages of circuit symbols (frames only) and device types that shows them before a
// deletion or on request. A device store that cannot be opened is listed as not searched and
// makes the check incomplete: a deletion then stays refused. The choice of a circuit symbol's
// frame lives here too.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace datora {

// One device type (or nominal entry) of a searched store.
struct TypeUserRow {
  std::string label;                    // the store's label (scope name or maker)
  std::string group, subgroup, name, type;
  int typeElement = 0;
  std::vector<int> symbols;             // the structure's symbol numbers (kinds 1 to 3)
  int arrangement = -1;                 // the arrangement reference (kind 4)
};

struct SearchedStore {
  std::string label;
  bool searched = false;
};

struct UsageRows {
  std::vector<TypeUserRow> rows;
  std::vector<SearchedStore> stores;
  bool Complete() const;
};

// Searches the device store open on the unit for the kind's rows, labelled.
void SearchDeviceStore(int unit, int kind, const std::string& label, std::vector<TypeUserRow>& rows);
// The rows of the stores the open editor's scope reaches (each store read once).
UsageRows GatherTypeUserRows();
// The row uses the kind's symbol: for frames one of its circuit symbols is one of the frame's
// users, else its circuit or single-line symbols hold the current symbol, or its arrangement
// reference is it; certified symbols are referred to 2048 higher.
bool RowUsesSymbol(const TypeUserRow& row, int kind, int current, const std::vector<int>& frameUsers, bool certified);

// The row callback of the device-type search while the types page is open: a row that uses the
// checked frame or symbol becomes a row of the page's list (the store's label, group, subgroup,
// name and type).
void AddTypeRowIfUser(const TypeUserRow& row);

// The example callback of the editor's symbol lists: element n of the open store made ready for
// drawing. Frames fill the frame work record (the default frame without an element); the other
// kinds read the drawing into the buffer (the paste store's layout: the header, then the
// records), arrangement and cabinet symbols also their arrangement record. The kind is the
// editor's: kExampleKind while the where-used page shows circuit symbols as examples.
constexpr int kExampleKind = 11;
void PaintSymbolExample(int element, char* buffer);
// The name of frame element n of the open store (36 bytes, zero-filled); false for n below 1 or
// a failed read.
constexpr int kFrameNameBytes = 36;
bool ReadFrameName(int frame, char* name);

// The where-used dialog before a deletion (mode 1: OK deletes) or for its list only (mode 0: OK
// hidden). 1 when the element must not be deleted (users found, the check incomplete or the
// dialog cancelled), 0 when it may.
int AskFrameDeletion(HWND owner, int mode);
int AskSymbolDeletion(HWND owner, int mode);

// The frame of the current circuit symbol chosen among the store's frames (the last choice kept
// in the frame-choice state file); Cancel changes nothing. True when a frame was chosen.
bool ChooseSymbolFrame(HWND window);
// The frame-choice state file.
std::string FrameChoiceStatePath();

}  // namespace datora
