// The cable move table behind the cable move dialog (command 22028): for every cable of the
// loaded field its wished position, sequence letter and field. Nothing reaches a cable file or a
// sheet while the dialog is open; the commit carries the wishes into the cable files once the user
// confirmed them.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/fieldfiles/cable_records.h"

namespace schemora {

constexpr int kMoveCables = kCableEntries;  // cable indices 1..1022

// Per cable index k (1..1022; element 0 unused) and per list row r (0..1021).
// A value-made table is the one a module run starts with.
struct CableMoveTable {
  int16_t MovePosition[kMoveCables + 1] = {};
  uint8_t MoveSequence[kMoveCables + 1] = {};
  uint8_t LoadedSequence[kMoveCables + 1] = {};
  uint8_t MoveField[kMoveCables + 1] = {};
  int16_t RowCable[kMoveCables] = {};  // r + 1 when cable r + 1 existed when the list was filled
  int32_t LastCableIndex = 0;
  int32_t HighestPosition = 0;
  int32_t SelectedRow = 0;
  int32_t InsertCount = 1;  // 1 when the module starts, kept for the module run
  int32_t MoveConfirmed = 0;
  int32_t PositionCheckMessage = -1;  // -1, 411, 413 or 414
  int32_t SequenceCheckMessage = -1;  // -1, 412, 415 or 416
  int32_t RowCount = 0;               // rows of the move list
};
CableMoveTable& MoveTable();

// The cable k (1..1022) exists in the loaded table.
bool MoveCableExists(int k);
// It stays in the loaded field (its MoveField is CableField).
bool MoveCableStays(int k);
// Two entries join the same two places and panels (in either direction).
bool SameCableEnds(const CableTableEntry& a, const CableTableEntry& b);
// Both cables join the same two places and panels (in either direction).
bool CablesParallel(int a, int b);

// Fills the table from the loaded cable table of CableField: always 1022.
int InitCableMoveTable();
// The table side of the move list's fill: RowCable of every row, LastCableIndex, HighestPosition
// and the row count; the first row with a cable, -1 with none.
int FillCableMoveRows();
// Cable k gets position p; a staying cable already there takes k's old position.
void SetCableMovePosition(int k, int p);
// The cable shown at list row r (0-based), 0 for an empty position.
int CableAtRow(int r);
// Cable k goes to row r, the staying cables in between shift by one: the new position, or 0.
int MoveCableToPosition(int k, int r);
// The conflict passes (only while the current cable stays in the field).
void ResolveCableMoveConflicts();
// The same passes whatever the current cable (the commit runs them to protect the files).
void RunCableMoveConflictPasses();
void ResolveCablePositionConflict(int k);
void ResolveCableSequenceConflict(int k);
void UpdateHighestCablePosition();
// The check state (0..3) of the current cable for control 23005 or 23006, the message id stored
// in PositionCheckMessage or SequenceCheckMessage; -1 for another control.
int CableMoveCheckState(int control, int show);
// 1 when any cable has another position, field or letter than at load.
bool CableMovesPending();
// 2 cancel, 6 yes, 7 no or nothing changed.
int AskCableMoveChanges(HWND dialog);
// Every cable above position p moves up by one (1 <= p <= 1021).
void ClosePositionGap(int p);
// Cable k (1..1022) gets its own field, position and letter back.
void RestoreCableMoveEntry(int k);

// Carries the confirmed wishes into the cable files (see cable_move_commit.cpp).
void CommitCableMoves(HWND dialog);
// The cables the last commit left in their field (their target file was foreign or full).
int SkippedCableMoves(int* out, int max);

}  // namespace schemora
