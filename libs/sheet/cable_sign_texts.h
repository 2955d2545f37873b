// The sign texts of cable marks: the cable's designation, the core's name and the two cable type
// texts, written as text records of the sheet beside a mark (layer 9, the field, cable and core
// packed into their graphic type). The layout chooses the side of the wire the texts stand on and
// the leader length, and keeps both in the mark's LOG_Kieg bits 17-28 for the grid drawing (which
// draws the cable and core numbers with the mark itself). A cable that crosses parallel wires has
// a run of marks side by side: its own texts are written at one mark of the run only. Carried by
// the circuit module, which lays the texts out as marks change, and by the analysis, whose cable
// sign step places them anew for every mark.
#pragma once

#include <stdint.h>

struct TextStyleData;

namespace schemora {

constexpr int kCableSignLayer = 9;
constexpr int kSignKindOther = 0x2000000;  // texts of the kind flag; never erased here
constexpr int kSignKindCable = 0x4000000;  // the cable sign texts
// The mark's LOG_Kieg bits a new layout starts from: bits 8-15 and the layout bits 17-28.
constexpr uint32_t kCableMarkSignBits = 0xFF00u | 0x1FFE0000u;

// What could not be placed of a mark's texts: nothing at all (no settings, off the grid), the type
// texts, the cable's designation.
constexpr int kSignNotPlaced = 1;
constexpr int kSignTypeTextsLeft = 2;
constexpr int kSignDesignationLeft = 4;

// The first cable number of a field (the project field table; 1 for an unknown field): the shown
// number of cable n is this + n - 1.
int FirstCableNumber(int field);
// The cable mark option word (project settings +4529).
int CableDrawOptions();
// A cable mark cell (cell code 504) of the field's cable; a plain mark is one of no device.
bool IsMarkOfCable(int column, int row, int field, int cable);
bool IsPlainMark(int column, int row);

// The graphic type of a sign text of the core of the cable in the field.
int CableSignTextType(int field, int cable, int core, int kindFlag);

// Lays out and writes the sign texts of the mark at the cell (its cable record with its cores is
// the loaded one of the cable file): what could not be placed (kSign* bits), 0 when all was.
int DrawCableMarkTexts(int column, int row, int field, int cable, int core, int kindFlag);
// The cable reference texts of the mark: DrawCableMarkTexts of a cable's own texts.
int PlaceCableMarkReference(int column, int row, int field, int cable, int core);

// Deletes the sign texts of one cable (core 0: of all its cores) from the sheet's records; with
// redraw they are also erased on the screen.
void EraseCableSignTexts(int field, int cable, int core, int redraw);
// Deletes the sign texts of every cable (graphic type bit 26) from the sheet's records.
void EraseAllCableSignTexts(int redraw);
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
