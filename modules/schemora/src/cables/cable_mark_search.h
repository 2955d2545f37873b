// The cable mark searches of the sheet (26003 to 26009): the marks of the loaded page that share a
// property (a fixed cable number, core or sequence, a sequence letter, the current or another
// cable field) are framed with highlight markers of kind 7. The data search dialog is also opened
// from the cable search dialog (its control 26019).
#pragma once

#include <windows.h>

namespace schemora {

// The kinds of the search: 1 cable number fixed, 2 core fixed, 3 sequence fixed, 4 the cable
// field, 5 another field (or a chosen one), 6 a sequence letter.
enum CableMarkSearchKinds { kMarkFixedCable = 1, kMarkFixedCore, kMarkFixedSequence, kMarkCableField,
                            kMarkOtherField, kMarkSequence };

struct CableMarkSearchState {
  int MarkSearchKind = -1;      // the kind chosen, -1 none
  int MarkSearchSequence = -1;  // the sequence index 0..61 chosen, -1 none
  int SavedOtherField = -1;     // the field chosen last in "KabelMezoKeresesBox"
  // The presence flags that ScanCableMarks fills.
  int MarksWithFixedCable = 0, MarksWithFixedCore = 0, MarksWithFixedSequence = 0;
  int MarksOfCableField = 0, MarksOfOtherField = 0, MarksWithSequence = 0;
  char SequenceMarks[63] = {};  // per sequence number 1..62
};
CableMarkSearchState& CableMarkSearch();

// Commands 26003 to 26009.
void CableMarkSearchCommand(int command);
// The presence flags from the cable marks of the loaded page: a is the cable field, b a chosen
// other field (-1: any field but a).
void ScanCableMarks(int a, int b);
// Frames the marks of the kind (sequence: the index 0..61 of kind 6; b the cable field; c the
// other field of kind 5, -1 every field but b) and redraws the window; the sheet is not changed.
void HighlightCableMarksByKind(int kind, int sequence, int b, int c);
// Whether the presence flag of the kind is set (kind 6: of the chosen sequence).
int CableMarkKindPresent(int kind);
// "KabelAdatKeresesBox" and "KabelToresKeresesBox"; and "KabelMezoKeresesBox".
INT_PTR CALLBACK CableDataSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CableFieldSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Runs "KabelAdatKeresesBox" over the owner for the cable search dialog: 1 when a kind was chosen.
int OpenCableDataSearch(HWND owner);
// Runs "KabelMezoKeresesBox": 1 after OK with the field chosen (-1 all other fields) in field.
int ChooseOtherCableField(int* field);

}  // namespace schemora
