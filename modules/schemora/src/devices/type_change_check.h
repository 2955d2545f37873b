// The check before a device takes another type: the short question, the side-by-side comparison
// of the old and the new parts with their pairings, and the redirect of one pairing. The caller
// (MatchDeviceSymbolsToNewType, type_change_questions.h) has read the new type's symbol list and made
// the first pass by identical symbols; CheckDeviceTypeChange (declared there) runs the rest.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <string>
#include <vector>

#include <hubrix/qualified.h>

#include "common/lists/list_control.h"
#include "devices/type_change_matching.h"

namespace schemora {

// The new type as the comparison shows it, noted by the caller before the check.
struct TypeChangeNewType {
  int type = -1;
  char name[37] = {};
  char nominalText[64] = {};
  char labels[3][21] = {};
};
void NoteTypeChangeNewType(int type, const char* name, const char* nominalText, const char labels[3][21]);
TypeChangeNewType& TypeChangeTarget();

// The marks of the last check: the user cancelled; the type-change options were changed.
struct TypeChangeCheckMarks {
  int cancelled = 0;
  int optionsChanged = 0;
};
TypeChangeCheckMarks& TypeChangeMarks();

// The comparison list's row height: the largest connection count × 14 + 2.
int TypeChangeRowHeight();
// 1 when every placed old part with a symbol has a new partner (the comparison's OK).
int AllPlacedPartsPaired();
// The number text of a symbol: "%i.", "[M] %i." for a certified one, "%i. ---> [M] %i." for a
// plain one with a certified equivalent.
std::string TypeChangeSymbolNumberText(int symbol);
// The same for a frame number, by the frame cache.
std::string TypeChangeFrameNumberText(int frame);
// One side's data sheet of a comparison row, line by line (lines 14 pixels apart from the row's
// top + 1): the labels (line 0 "Rész elnevezés:" only with a caption) and the values (caption,
// symbol name, symbol number, frame name, frame number, connection count, page, and for a placed
// part its column and row with their millimetres). The old side's frame number carries "Ref: "
// and the direction of a turned reference (match kind 16 or more, -1 for the new side); that line
// is then red.
struct TypeChangePartSheet {
  std::vector<std::string> labels, values;
  int redLine = -1;
};
TypeChangePartSheet TypeChangePartSheetOf(const DevicePartRecord& part, const char* symbolName,
                                          const PartFrameRecord& frame, int matchKind, int pageOffset);
// The texts of one comparison row (empty where the side has no part).
struct TypeChangeRowTexts {
  std::string oldNumber, oldName, oldFrame, match, backMatch, newNumber, newName, newFrame;
  std::string referenceTurn;  // "Balra!", "Jobbra!", "Fel!" or "Le!" for a turned reference
  bool dropped = false;       // a placed old part without partner (red cross)
};
TypeChangeRowTexts TypeChangeRow(int row);
// The vertical end of the match arrow in a row from top to bottom for old part i matched to new
// part j: the middle for j = i, 22 pixels below the top for a lower j, above the bottom for a
// higher one.
int TypeChangeArrowEndY(int i, int j, int top, int bottom);

// The list rows: as many as the larger of the two part counts; the current row when it lies
// inside.
void FillTypeChangePartList(HWND dialog, HWND list, int current);
void TypeChangeListSelect(HWND dialog, LPARAM row);
void TypeChangeListDoubleClick(HWND dialog);
void RedirectTypeChangeListSelect(HWND dialog, LPARAM row);
// Runs "RedirectDeviceTypeChangeBox" for the old part selected in the comparison.
void RedirectDeviceTypeChange(HWND dialog);
void ShowDeviceTypeChangeTexts(HWND dialog);
// One comparison row drawn over the columns of desc (the part mapping editor's list).
void DrawTypeChangePartRow(const DRAWITEMSTRUCT* item, const ListControlDesc& desc);

INT_PTR CALLBACK CheckDeviceTypeChangeBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DeviceTypeChangeBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK RedirectDeviceTypeChangeBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
