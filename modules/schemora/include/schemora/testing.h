// Control calls of the circuit module for the tests and the stand-in host: the cells of the loaded
// sheet through the module's own accessors, and whether the module is ready. None of this is
// called by the system. The host's script calls them with int arguments for an int result, so
// each takes and gives exactly that (a cell word travels as the int of the same bits).
#pragma once

#include <stdint.h>

#include <windows.h>

// The planes of the logical grid, in the numbering of these calls.
#define SCHEMORA_PLANE_HALO 0
#define SCHEMORA_PLANE_LEIR 1
#define SCHEMORA_PLANE_WIRE 2
#define SCHEMORA_PLANE_KIEG 3
#define SCHEMORA_PLANE_TERM 4

WIN32_BEGIN_DECLS

// A cell word of the current sheet (0 off the grid or without planes).
WIN32_API int SchemoraCellWord(int plane, int column, int row);
// 1 while the host record's element-tool slot holds a window, else 0.
WIN32_API int SchemoraElementToolOpen(void);
// The last-command field of the host record.
WIN32_API int SchemoraLastCommand(void);
// Writes a cell word; the page is marked changed. 0 for a plane number that is none.
WIN32_API int SchemoraSetCellWord(int plane, int column, int row, int value);
// 1 once the module init has finished.
WIN32_API int SchemoraModuleReady(void);
// The current circuit page (0 while no circuit page is current).
WIN32_API int SchemoraCurrentPage(void);
// Switches the potential model of the open project on (1) or off (0) in its settings' mode word;
// 0 without project settings.
WIN32_API int SchemoraSetPotentialModel(int on);

// The cable mark option word of the open project's settings and at least that many cores of its
// default cable (cores without a name get their number); 0 without project settings.
WIN32_API int SchemoraSetCableOptions(int options, int cores);
// The text records of the current sheet on the layer with the graphic type.
WIN32_API int SchemoraCountTexts(int layer, int graphicType);
// The highlight markers of kind 7 (framed cable marks) of the loaded page.
WIN32_API int SchemoraCountCableMarkMarkers(void);

// The cursor the running point input was given last, among the pointing cursors: 0 "OkCursor",
// 1 "BadCursor", 2 "GoRight", 3 "GoLeft", 4 "GoUp", 5 "GoDown"; -1 another or none.
WIN32_API int SchemoraPointingCursor(void);

// The field's used bus wires and bus-wire groups, one system log line each ("Bus wire <slot>:
// <name>", "Bus-wire group <slot>: <name>"); the number of used bus wires.
WIN32_API int SchemoraLogBusWires(void);
// The field's mounting places ("Place <position>: <designation>") and terminal strips in use
// ("Strip <entry>: order <order> function <function> maker <maker>"), one system log line each;
// the number of places times 100 plus the number of strips in use.
WIN32_API int SchemoraLogPlanTables(void);
// The line records of the current sheet on the layer (0: the wire layer) with the graphic type
// (a jumper n of the terminal strips: 28000 + n on layer 16).
WIN32_API int SchemoraCountLines(int layer, int graphicType);
// The wire types of the plan wire table in memory (as the module loaded it from the field store).
WIN32_API int SchemoraWireTypeCount(void);
// ---- Terminal strips ----
// The order number of a strip-list entry as the field store holds it (the list is read again);
// -1 for an entry that is none or a list that cannot be read.
WIN32_API int SchemoraStoredStripOrder(int entry);
// The terminal type (part 0) or code (part 1) number of a strip-list entry as the field store
// holds it; -1 for none, an entry out of range or a list that cannot be read.
WIN32_API int SchemoraStoredStripTerminal(int entry, int part);
// ---- End of the terminal strips ----
// ---- Cable searches ----
// Makes the field current as the field connect cable rebuild does (its store open, its places
// loaded): 1 done, 0 when the field's store does not open.
WIN32_API int SchemoraSwitchField(int field);
// The open project's current field (0 without project settings).
WIN32_API int SchemoraCurrentField(void);
// ---- End of the cable searches ----
// ---- Terminal strips II ----
// 1 when a designation text record (graphic type 32001) within 2.5 of the cell's point lies on
// the layer named "Sorkapocs nevek...", 0 otherwise.
WIN32_API int SchemoraTerminalTextOnNameLayer(int column, int row);
// The highlight markers of the kind in the module's list.
WIN32_API int SchemoraCountHighlightMarkers(int kind);
// 1 while the element tool's terminal-connection view holds a block or a list unit, else 0.
WIN32_API int SchemoraTerminalViewHeld(void);
// ---- End of the terminal strips II ----
// ---- Terminal strips III ----
// The position count of a strip (number 1..62) of mounting place 1 as "Conection.Inf" of the
// current field holds it; -1 when the list cannot be opened.
WIN32_API int SchemoraStoredStripCount(int strip);
// Byte `offset` of the record at the position (1-based) of that stored strip; -1 for none.
WIN32_API int SchemoraStoredStripByte(int strip, int position, int offset);
// State flag mask 0..3 (edited, type changed, moved, renumbered) of mounting place 1.
WIN32_API int SchemoraStripFlagMask(int flag);
// ---- End of the terminal strips III ----

// ---- Symbol placement ----
// Runs the circuit symbol choice of the selection library over the host main window: the module's
// current symbol number after a choice, -1 otherwise.
WIN32_API int SchemoraPickCircuitSymbol(void);
// ---- End of the symbol placement ----

// ---- Device pickers ----
// Runs the selection library's device type picker over the host main window with the designation
// code "K", no current type, scope flags 0x22 and an empty maker identity: the chosen type, -1
// without a choice.
WIN32_API int SchemoraPickDeviceType(void);
// Runs the nominal-data picker for the type of the module's data folder's store: the chosen
// nominal datum, -1 without a choice.
WIN32_API int SchemoraPickNominalData(int type);
// ---- End of the device pickers ----

// ---- Searches ----
// The plan's current mounting place as the plan state holds it (its int16 at +8).
WIN32_API int SchemoraCurrentPlace(void);
// The sheet point under the mouse cursor (the main window's client point taken back through the
// view), rounded: axis 0 its x, 1 its y.
WIN32_API int SchemoraCursorUserPoint(int axis);
// ---- End of the searches ----
// ---- Plan append ----
// Page `page` of field `field` of facility `facility` (the open one when it is the open facility's
// name) appended to the open field as its new last page, with the plan append's automatic
// redirections and no dialog: the new page's number, 0 when the copy did not run through. (The
// facility's name comes last: a script's call carries its text as its last argument.)
WIN32_API int SchemoraAppendCopyPage(int field, int page, const char* facility);
// The cable set dialog over the cables of the last copy ("CableCopySetBox"), with the append
// dialog's options "KabelRogzites" and "KabelTores" set to clearFixing and clearBreak (0 or 1) as
// its check boxes set them: the cable set list built again from the state's copied and target
// cables, the dialog run, the settings written. 1 after OK (the state saved with the choices), 0
// after Cancel or without copied cables.
WIN32_API int SchemoraAppendCableSet(int clearFixing, int clearBreak);
// What the saved append state holds of copied cable `copy` (0-based, in the copy list): `what` 0
// the chosen number (0 automatic), 1 the chosen break letter (0 keep, 63 none), 2 the chosen field
// (0 keep), 3 the flags of its entry in the cable set list, 4 its number there; -1 when there is
// no such cable.
WIN32_API int SchemoraAppendCableChoice(int copy, int what);
// The source of a plan append chosen as the append dialog's buttons will: the facility and field
// ("ProjectSetForPlansAppendBox", the chosen field loaded as the source), its pages
// ("CLapKijelolBox", the chosen pages scanned) and the bus-wire redirections
// ("KorvezetekAtiranyitBox"); the state saved after the last OK. 1 when all three were confirmed,
// 0 when one was cancelled or the source could not be loaded.
WIN32_API int SchemoraAppendChooseSource(void);
// What the saved append state holds: `what` 0 the source field, 1 1 for another facility, 2 the
// selected page count, 3 the automatic target of source bus wire `item` (0-based; 0 none), 4 the
// automatic target of source bus-wire group `item`; -1 for an unknown `what` or item.
WIN32_API int SchemoraAppendSourceState(int what, int item);
// ---- End of the plan append ----

WIN32_END_DECLS
