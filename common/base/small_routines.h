// Small routines that most code of a library uses: byte copies and fills, moving a record inside
// an array of records, bounded text copies, one number formatted with an overflow mark, the wait
// cursor, and the conversion between page points and the cells of the 80 x 50 logical page grid.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Copies `count` bytes forward, one by one; nothing for a count of 0 or less.
void CopyBytes(void* destination, const void* source, int count);
// Fills `count` bytes and returns the count; nothing (0) for a count of 0 or less.
int FillBytes(void* destination, int value, int count);
// Moves the record at 1-based position `from` to position `to` of an array of records of
// `recordSize` bytes, shifting the records between by one, through a scratch slot of one record.
void MoveRecordInArray(void* array, int recordSize, int from, int to, void* scratch);

// Copies at most size - 1 characters, zero-fills the rest of the buffer and always writes a zero
// at size - 1. Returns the buffer; null buffer or text (or no room): nothing, null.
char* CopyStringLimited(char* buffer, const char* text, int size);
// Copies a text into a fixed field of `width` bytes as the records hold their texts: at most
// `width` characters, the rest of the field zero-filled, and no terminator when the text fills it
// (the bytes that strncpy writes). Nothing for a null field; a null text gives an empty field.
void CopyTextToField(char* field, const char* text, size_t width);
// Appends text behind the buffer's text within `size` bytes, zero-fills the rest and always
// writes a zero at size - 1; a buffer without a terminator within size gets only that zero.
// Returns the length of the buffer's text; null buffer or text: nothing, 0.
int AppendStringLimited(char* buffer, const char* text, int size);
// Formats one number with a printf format; "1****" when |value| >= 10 and its integer part has
// more than 20 digits. Returns 1.
int qm_sprintf(char* destination, const char* format, double value);

// The hourglass cursor, once: a second call while it is shown does nothing. EndWaitCursor puts
// the cursor back that was shown before.
void BeginWaitCursor(void);
void EndWaitCursor(void);

// Logical page grid: columns 0..79 of 5 units from x = -2.5, rows 0..49 with the centre of row r
// at y = (49 - r) * 5.
void PointToPageGridCell(double x, double y, int* column, int* row);
void PageGridCellToPoint(int column, int row, double* x, double* y);

// The path's base name (after the last backslash, up to the last dot behind it) followed by the
// filter's extension ("*.Lbk" gives ".Lbk"): 0; 1 with the path unchanged when the base name is
// empty. The path holds MAX_PATH bytes.
int MakeBaseNameWithExtension(char* path, const char* filter);

WIN32_END_DECLS
