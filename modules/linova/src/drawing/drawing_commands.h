// The single-line module's interactive drawing commands on the host's command chain. Each start
// builds the chain (a point item with its rubber band and prompt, then the module's step) and
// returns; the step reads the input with GetPoint, writes the drawing records and starts the
// command again for the next element, until the user cancels.
#pragma once

#include <drawcore.h>

namespace linova {

// 13605: a connection line of up to 255 points, graphic type 0 on the current layer. A repeated
// point (a double click) or the finish ends the line; Back removes the last point.
void StartConnectionLineCommand();
void ConnectionLineRubber(int flags);
void ConnectionLineStep();

// 13606: the bus wire chosen in "KorvezetekValasztBox", then a line of two points, the second on
// the first's horizontal or vertical (whichever is nearer the cursor), graphic type 14001 + the
// bus wire's slot; its label is drawn at once and the choice opens again for the next line.
void StartBusWireLineCommand();
void BusWireLineRubber(int flags);
void BusWireLineStep();
// 10108: a bus-wire line picked gets the bus wire chosen for it (only its graphic type changes);
// another record, or none, gives message 501 while messages are on.
void StartBusWireChangeCommand();
void BusWireChangeStep();
// The bus wire the bus-wire commands draw with (slot 0..254).
int& ChosenBusWireIndex();
// The bus-wire line record at `record` written anew with bus wire `busWire` on its own layer, in
// `style` (null: its own style), and drawn; its old record deleted. The new record is the current one.
void RewriteBusWireLine(char* record, int busWire, const LineStyleData* style);
// The end of a bus-wire line from `from` towards the cursor: (cursor x, from y) when the cursor is
// farther off horizontally, else (from x, cursor y).
DrawPoint BusWireLineEnd(const DrawPoint& from, const DrawPoint& cursor);

// 13607 (kind 1) and 13608 (kind 2): free texts, each after the text dialog, in the kind's style
// (the first or the second free-text slot) at the clicked point, graphic type 0; the dialog opens
// again for the next text.
void StartFreeTextCommand(int kind);
// The chain after the text dialog's OK: the text of the kind's buffer follows the pointer.
void ContinueFreeTextCommand(int kind);
void FreeTextStep();

// 13612 field frames and 13613 field borders, each with its field label "=" + the field's name.
// The first start (first 1) takes the mode from the keys held: Space frames only (the field stays
// chosen for the following frames), Shift or Ctrl the label only, none frame and label.
void StartFieldLabelCommand(int command, int first);
void FieldFrameStep();
void FieldLabelTextStep();
// 13613's border: a polyline like a connection line, ended by a double click or the finish (then
// its label), or by result 104 (written, and a new border without a label).
void StartFieldBorderLine();
void FieldBorderLineStep();
// The field-label mode: 0 frame and label, 1 frame only, 2 label only.
int& FieldLabelMode();
// The field last chosen for a label (1-based, 0 none).
int& LastLabelField();

// 13614: point marks in the project's point-mark settings, one symbol record a click.
void StartPointMarkCommand();
void PointMarkRubber(int flags);
void PointMarkStep();

}  // namespace linova
