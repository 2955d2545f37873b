// Basic types of Drawcore, the host's graphics library: points, store descriptors, the record
// header and the callback types the command chain and the host record's slots use.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "win32/base_types.h"

// Arguments that some callers leave out take this default (C++ callers only).
#ifdef __cplusplus
#define DC_DEFAULT(v) = v
#else
#define DC_DEFAULT(v)
#endif

// Record types as next_record returns them (the type byte of a record).
enum {
  DC_REC_END = 0,             // end of the walk
  DC_REC_POINT = 1,           // point mark: a symbol placement (same layout as 4)
  DC_REC_LINE = 2,            // line / polyline
  DC_REC_ARC = 3,             // arc or circle
  DC_REC_SYMBOL = 4,          // symbol placement
  DC_REC_TEXT = 5,            // text
  DC_REC_FILLED = 6,          // filled figure (polygon)
  DC_REC_FILLED_ARC = 7,      // filled arc
  DC_REC_BITMAP = 8,          // named bitmap in a rectangle
  DC_REC_ELLIPSE = 21,        // ellipse
  DC_REC_FILLED_ELLIPSE = 22, // filled ellipse
  DC_REC_ATTRIBUTE = 247,     // free attribute record (belongs to the group before it)
  DC_REC_GROUP_HEAD = 248,    // element / group head; its members follow up to the tail
  DC_REC_GROUP_TAIL = 249,    // element / group tail
  DC_REC_LAYER_ORDER = 250    // layer-order record
};

// Walk filters of next_record.
enum {
  DC_WALK_BACKGROUND = 250,   // records on background layers (layer state 2)
  DC_WALK_OTHER_LAYERS = 251, // records on every other layer
  DC_WALK_ALL = 252,          // every record of the store but free attribute records (247)
  DC_WALK_GROUP_HEADS = 253,  // group heads (248) only
  DC_WALK_GENERAL = 254       // every record, free attribute records included
};

// get_record_adress arguments.
enum { DC_ADDRESS_END = 1001, DC_ADDRESS_CURRENT = 1002 };

// GetPoint results. 1 is a point; the other codes are keys whose meaning the calling command gives
// (2 and 3 finish, 101 and 200 step back, 105 and 106 restart in the readings of the callers).
enum {
  DC_INPUT_NONE = 0,
  DC_INPUT_POINT = 1,
  DC_INPUT_FINISH = 2,  // also what a right click gives
  DC_INPUT_ESCAPE = 27  // the Escape key, handed to the step before the chain ends
};

// Rubber-band callback flags.
enum { DC_RUBBER_DRAW = 2, DC_RUBBER_ERASE = 4 };

// First int32 of a valid undo buffer (CreateUndoBuffer).
enum { DC_UNDO_BUFFER_VALID = 700 };

// Limits of the element buffer.
enum {
  DC_MAX_LINE_POINTS = 256,    // points of a line record
  DC_MAX_INPUT_POINTS = 255,   // points of the point-input buffer
  DC_TEXT_FIELD = 128,         // text field of a text record (texts cut at 127 characters)
  DC_MAX_TEXT_LENGTH = 127,
  DC_MAX_RECORD_BYTES = 32767  // a record's int16 length
};

#pragma pack(push, 1)

// A point of the drawing (millimetres of the drawing, y upwards).
struct DrawPoint {
  double x;
  double y;
};

// Every record of a store begins with this 13-byte header. `length` counts the whole record,
// header included, so it is never below 13; the record's data (its layout by type is the element
// buffer's, see host_blocks.h) follows the header.
struct DrawRecordHeader {
  int16_t length;       // whole record in bytes, 13 or more
  uint8_t type;         // DC_REC_*
  uint8_t layer;        // 0..255
  int32_t graphicType;  // the system's code, stored opaque (0 = none)
  uint8_t flags;        // bit 0: delete mark
  int32_t reserved;     // 0
};

enum { DC_RECORD_HEADER_BYTES = 13, DC_RECORD_DELETED = 0x01 };

// The state of one store, "the current drawing record" that the host record's +275 reaches:
// walk position, used length and changed flag. It is the first part of a store's 13-byte data
// prefix for the stores Drawcore makes itself; a caller-owned store may keep it anywhere (its
// descriptor points at it). Sort_grafik_layers_clear empties a store by zeroing the two int32 and
// setting the changed byte before it writes a layer-order record.
struct DrawStoreHeader {
  int32_t walkCursor;  // 1 + offset of the walk's current record; 0 = rewound
  int32_t usedLength;  // bytes of records behind the 13-byte data prefix
  uint8_t changed;     // 1 once a record was written or marked since the last load or save
};

// A store's data begins with a 13-byte prefix (Drawcore's own stores keep their DrawStoreHeader
// there, followed by 4 zero bytes); the records follow it. A stored drawing is this image:
// prefix + usedLength bytes of records.
enum { DC_STORE_PREFIX_BYTES = 13 };

// Descriptor of a memory store that a caller installs with DrawingDataAdressExt or
// PasteDataAdressExt, or that LockPageMemoryAll fills (68 bytes). Callers that keep larger
// descriptors place these 68 bytes first.
struct DrawingStoreDescriptor {
  char* data;                 // 0: store data: 13-byte prefix, then the records
  DrawStoreHeader* header;    // 4: the store's state (may point at data)
  void* undoBuffer;           // 8: from CreateUndoBuffer, or null (no undo for this store)
  int32_t fillLimit;          // 12: bytes of data the store may fill (0 = bufferSize)
  int32_t bufferSize;         // 16: bytes at data
  int32_t openFlag;           // 20: non-zero while the store is in use (spill-file flag of the paste store)
  HANDLE fileHandle;          // 24: spill or temporary file handle (CreateTmpFile)
  char name[40];              // 28: the store's name ("PlanPage", a temporary file name ...)
};

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(DrawPoint) == 16, "DrawPoint");
static_assert(sizeof(DrawRecordHeader) == DC_RECORD_HEADER_BYTES, "record header");
static_assert(offsetof(DrawRecordHeader, graphicType) == 4 && offsetof(DrawRecordHeader, flags) == 8, "header");
static_assert(sizeof(DrawStoreHeader) == 9 && offsetof(DrawStoreHeader, usedLength) == 4 &&
                  offsetof(DrawStoreHeader, changed) == 8,
              "current drawing record");
static_assert(sizeof(DrawingStoreDescriptor) == 68, "store descriptor");
static_assert(offsetof(DrawingStoreDescriptor, fillLimit) == 12 && offsetof(DrawingStoreDescriptor, bufferSize) == 16 &&
                  offsetof(DrawingStoreDescriptor, openFlag) == 20 && offsetof(DrawingStoreDescriptor, name) == 28,
              "store descriptor fields");
#endif

// Callbacks of the command chain. A step is called once per input and reads it with GetPoint; a
// rubber-band callback gets DC_RUBBER_ERASE or DC_RUBBER_DRAW.
typedef void (*DrawStepProc)(void);
typedef void (*DrawRubberProc)(int flags);

// Point-input slots of the host record: the echo slot is called on every pointer move with the
// echo mode, the cursor point and three text buffers of DC_ECHO_TEXT bytes (grid position,
// coordinates, element under the cursor); the re-point slot when a point input ends.
typedef void (*DrawEchoProc)(int echoType, double x, double y, char* gridText, char* coordText, char* elementText);
typedef void (*DrawRePointProc)(void);
enum { DC_ECHO_TEXT = 256 };

// Callbacks of the all-page text dialogs (SetSTROVANFunctionPointer): the page callback runs a
// search mode 0..4 over all pages and returns 1 when it found or changed something; the show
// callback shows one list element (is-text 1 for the texts list, 0 for the translation list).
struct DrawTextsElement;
typedef int (*DrawTextPageProc)(HWND owner, int mode);
typedef int (*DrawTextShowProc)(struct DrawTextsElement* element, int isText);
