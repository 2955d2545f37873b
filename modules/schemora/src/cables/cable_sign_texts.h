// The sign texts of cable marks: the cable's designation, the core's name and the two cable type
// texts, written as text records of the sheet beside a mark (layer 9, the field, cable and core
// packed into their graphic type). The layout chooses the side of the wire the texts stand on and
// the leader length, and keeps both in the mark's LOG_Kieg bits 17-28 for the grid drawing (which
// draws the cable and core numbers with the mark itself). A cable that crosses parallel wires has
// a run of marks side by side: its own texts are written at one mark of the run only.
#pragma once

#include <stdint.h>

struct TextStyleData;

namespace schemora {

constexpr int kCableSignLayer = 9;
constexpr int kSignKindOther = 0x2000000;  // texts of the kind flag; never erased here
constexpr int kSignKindCable = 0x4000000;  // the cable sign texts

// The graphic type of a sign text of the core of the cable in the field.
int CableSignTextType(int field, int cable, int core, int kindFlag);

// Lays out and writes the sign texts of the mark at the cell (its cable record with its cores is
// the loaded work copy).
void DrawCableMarkTexts(int column, int row, int field, int cable, int core, int kindFlag);

// Deletes the sign texts of one cable (core 0: of all its cores) from the sheet's records; with
// redraw they are also erased on the screen.
void EraseCableSignTexts(int field, int cable, int core, int redraw);
// After the mark at the cell changed: deletes and lays out again the signs the change touches.
void RedrawCableSigns(int column, int row, int field, int cable, int core, int newDirection, int oldDirection,
                      int oldCable, int signMode);

// ---- The layout's parts ----
// A mark's text extents towards its first and its second side.
struct MarkExtent {
  double first = 0;
  double second = 0;
};
// The widths the layout measures for one mark (0 where not measured).
struct MarkWidths {
  double coreNumber = 0, coreName = 0, cableNumber = 0, cableName = 0, type = 0;
};
// What ends a room walk, and its count.
struct RoomWalk {
  double room = 0;
  int count = 0;       // cells examined, the ending one included
  bool same = false;   // the cell that ended it is a mark of the same cable
  bool edge = false;   // the walk ran to the grid edge
  MarkExtent ending;   // the ending mark's extents (0 for other cells)
};

// One cell of a room walk (walk kind 1 vertical, 2 horizontal): counted; true when it ends the walk.
bool ExamineCableMarkNeighbour(int column, int row, int field, int cable, int* counter, MarkExtent* extent,
                               bool* same, int walkKind);
MarkExtent GetCableMarkTextExtent(int column, int row, int own);
// Angle 0 walks columns, 90 and 270 rows; "after" runs with the texts on their first side.
RoomWalk FreeRoomAfter(int column, int row, int field, int cable, int angle);
RoomWalk FreeRoomBefore(int column, int row, int field, int cable, int angle);
int CableMarkTextRoom(int secondSide, int shortFlag, int coreOff, int typeOff, const MarkWidths& w);
int CheckCableMarkRoom(int secondSide, double room, int shortFlag, int coreOff, int typeOff, const MarkWidths& w);

// A mark of a run, or the entry that closes the run.
struct RunEntry {
  int column = 0, row = 0;
  int core = 0;
  bool terminal = false;  // the cell (or the grid edge) that closes the run
  bool edge = false;
  MarkExtent extent;
};
// The marks of the same cable before (farthest first) or after the mark, the closing entry last
// (first for "before").
void CollectCableMarksBefore(int column, int row, int field, int cable, int angle, RunEntry* out, int* count,
                             int capacity);
void CollectCableMarksAfter(int column, int row, int field, int cable, int angle, RunEntry* out, int* count,
                            int capacity);
// Chooses the mark of the run that carries the cable texts; 8 when it is this mark, else 0, or
// (2 with type texts) | (4 with the designation) when none fits. *side and *typeOff follow the find.
int ChooseCableMarkSide(int column, int row, int field, int cable, int core, int angle, const TextStyleData& coreStyle,
                        int* side, int* typeOff, const MarkWidths& w);

}  // namespace schemora
