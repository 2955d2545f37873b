// The host's drawing library as the wire and cable commands use it: the answers of a point input,
// the phases of a rubber band, the walk over the sheet's drawing records, deleting and writing a
// record, the drawing masks and the block comparison. Each call is one Drawcore call (or a fixed
// short sequence of them) with the host's result turned into a name.
#pragma once

#include <drawcore.h>

namespace schemora {

// What a GetPoint answer asks for.
enum class PointAnswer {
  Point,     // 1: a point was given
  Finish,    // 2 or 105: the wire (or line) is finished
  StepBack,  // 101 or 200: the last point is taken back
  Restart,   // 106: the command starts again
  Other,     // anything else: the command ends
};
PointAnswer ClassifyPointAnswer(int code);
// GetPoint into the point; the raw code (the callers that tell 2 from 105 need it) and its kind.
int ReadPointAnswer(DrawPoint* point, PointAnswer* kind);

// What a rubber-band callback is asked to do.
enum class RubberPhase { Start, Erase, Draw, Invalid };
// Flags 0 start, 4 erase, 2 draw; any other value is reported to the host (GumiModHiba with the
// callback's code text) and is Invalid.
RubberPhase ClassifyRubberFlags(int flags, const char* code);

// The record types the walk gives (next_record over every record): 0 at the end.
enum HostRecordType { kRecordEnd = 0, kRecordLine = 2, kRecordText = 5 };
void RewindRecords();
int NextRecord();
// The sheet's records of the type on the layer with the graphic type (the walk is left at its end).
int CountHostRecords(int type, int layer, int graphicType);

// Deletes the record at the address as one change of the host's undo: CommandTypeChange,
// set_record_sign (0, record), set_command_arrow.
void DeleteHostRecord(char* record);
// Appends the element in the host's buffer as a record of the type on the layer with the graphic
// type; the host's result.
int WriteHostRecord(int type, int layer, int graphicType);

// The drawing masks: erase, draw, preview.
enum DrawMask { kMaskErase = 0, kMaskDraw = 1, kMaskPreview = 2 };
void SetDrawMask(DrawMask mask);

// True when the two blocks differ (IsDifferenceInThis answers 0 then).
bool BlocksDiffer(const void* a, const void* b, int length);

}  // namespace schemora
