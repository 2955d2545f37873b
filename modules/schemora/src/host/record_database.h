// The host's record database as the wire and cable code uses it: one segment read, the segments
// of an element, its segment count, one segment written, the unit flushed or closed, and the
// window that owns the database's own message boxes. Results below 0 are errors.
#pragma once

#include <windows.h>

namespace schemora {

// Reads one segment into the buffer (at most size bytes); the bytes read, below 1 when the
// segment is missing, empty or unreadable.
int ReadStoreSegment(int unit, int level, int element, int segment, void* buffer, int size);
// The element's number of segments (and their lengths, as many as room allows; sizes may be
// null); the database's result.
int GetStoreSegments(int unit, int level, int element, int* count, int* sizes, int room);
// Gives the element that many segments.
int SetStoreSegmentCount(int unit, int level, int element, int count);
// Replaces the segment's contents with length bytes (0 empties it).
int WriteStoreSegment(int unit, int level, int element, int segment, const void* data, int length);
// Writes the unit's pending changes to its file; the unit stays open.
int FlushStore(int unit);
// Closes the unit.
int CloseStore(int unit);
// The window that owns the database's message boxes from now on.
void SetStoreOwner(HWND owner);

}  // namespace schemora
