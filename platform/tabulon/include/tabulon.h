// Tabulon, the host's record database.
//
// A unit is one open store file under a unit number 0..127 that the caller chooses; the table of
// units is one for the whole process, so a unit opened by one library is read by another under
// the same number. A store holds levels 0..7; a level holds elements numbered from 1 up to its
// capacity; an element has a name, an attribute record and numbered segments (from 1), each a
// byte block of its own length. A store's signature is the name of level 0, element 1.
//
// Every result below 0 is a failure: the negative of one of the codes below. 0 means done (an
// open: opened as asked); DataBaseUnitOpen returns 1 when a writable open got a store that can
// only be read.
//
// Storage: each store is one SQLite database file at the caller's path (a Windows path, any
// extension). Names and attribute records are kept as BLOBs, so the Windows-1250 bytes come back
// exactly; segments are BLOBs of exactly the written length. A file is identified as a store
// before anything is written to it: any other file, and a journal that a killed writer left
// beside it, stay as they are.
//
// Writes and flushes: the changing calls of a unit share one transaction, which is committed by
// DataBaseUnitCloseOpen and DataBaseUnitClose, before another unit reads, writes, compresses or
// opens the same file (so that it sees every write made so far), by DataBaseCompress, and after a
// bound of calls or bytes. A kill or crash at any moment leaves every store whole as of one of
// its commits, never torn; DataBaseUnitCloseOpen and DataBaseUnitClose make the writes durable
// once they have returned, so a crash may take back only the calls since the last flush. A call
// that fails has changed nothing; when the transaction itself is lost (a full disk, an I/O error)
// the next DataBaseUnitCloseOpen says so. The reads of a unit share one read transaction between
// writes; another process that writes a file which a unit of this process is reading may have to
// wait for that unit's next write, flush or close.

// Errors: a failure is reported with its code and a text, by Tabulon's own message box (owner:
// the window of SetNewHwnd), or by the callback of DataBaseSetErrorMapping, unless
// DataBaseSetNoError silenced that code for the calling thread's next call. Answers to "is it
// there?" are results only, never reported: an element or segment that does not exist, a level
// without a capacity (GetHiearcElems) and a level without a free element (DataBaseFirstEmpty).
#pragma once

#include "win32/base_types.h"

// Error codes (a failing call returns the negative of its code).
#define TABULON_ERROR_ARGUMENT 1          // a null pointer, a size, count or number out of range
#define TABULON_ERROR_UNIT_NUMBER 2       // the unit number is outside 0..127
#define TABULON_ERROR_NO_LEVEL 3          // (not reported) the level has no capacity set
#define TABULON_ERROR_UNIT_IN_USE 4       // open or create: the unit number is already open
#define TABULON_ERROR_PATH 5              // the path is empty or cannot be mapped
#define TABULON_ERROR_EXISTS 6            // create: a file of that name exists already
#define TABULON_ERROR_CREATE 7            // create: the file cannot be created
#define TABULON_ERROR_NOT_A_STORE 8       // the file is no record store or is damaged
#define TABULON_ERROR_READ_ONLY 9         // the unit refuses writes
#define TABULON_ERROR_MISSING_FILE 10     // open: the store file does not exist
#define TABULON_ERROR_ELEMENT_RANGE 11    // a write to an element number outside 1..capacity
#define TABULON_ERROR_NOT_OPEN 12         // no unit is open under that number
#define TABULON_ERROR_NO_ELEMENT 13       // (not reported) the element does not exist
#define TABULON_ERROR_NO_SEGMENT 14       // (not reported) the segment is above the element's count
#define TABULON_ERROR_LEVEL 15            // the level number is outside 0..7
#define TABULON_ERROR_CAPACITY 16         // a capacity below an element the level holds
#define TABULON_ERROR_NO_FREE_UNIT 17     // GetFirstFreeUnit: units 17..127 are all open
#define TABULON_ERROR_NO_FREE_ELEMENT 18  // (not reported) no free element from there on
#define TABULON_ERROR_IO 19               // the store file cannot be read or written
#define TABULON_ERROR_TARGET 20           // compress: the target exists or cannot be written

// Limits.
#define TABULON_UNITS 128              // unit numbers 0..127
#define TABULON_FIRST_FREE_UNIT 17     // GetFirstFreeUnit gives 17..127 (0..16 have fixed roles)
#define TABULON_LEVELS 8               // levels 0..7
#define TABULON_MAX_ELEMENT 32767      // element numbers and capacities: 1..32767
#define TABULON_MAX_SEGMENT 32767      // segment numbers and counts: 1..32767
#define TABULON_MAX_NAME 255           // bytes of a name, without the terminating zero
#define TABULON_MAX_ATTRIBUTE_WORDS 64 // 16-bit words of an attribute record
// A unit's batch is committed right after the changing call that brings it to this many changing
// calls, or to this many segment bytes written, since its last commit.
#define TABULON_BATCH_CALLS 100000
#define TABULON_BATCH_BYTES (64 << 20)

// Receives every reported error while set: the code (above 0) and the text (Windows-1250).
typedef void (*TabulonErrorCallback)(int code, const char* text);

WIN32_BEGIN_DECLS

// ---- Life cycle, free units, owner window ----

// Each library calls DataBaseStart at its start and DataBaseStop at its end. The owner window
// becomes the owner of Tabulon's message boxes (when not null); the language code and the
// folder are accepted and not needed (paths arrive whole, texts are Tabulon's own). Units are
// shared by all libraries, so DataBaseStop closes none: a unit stays open until closed (and is
// closed cleanly when the process ends). Calls work without DataBaseStart as well.
WIN32_API int DataBaseStart(HWND owner, const char* languageCode, const char* folder);
WIN32_API int DataBaseStop(void);
// A unit number that is not open, searched from 17 to 127; -17 when all are open. The number
// is not reserved: the open that follows fails loudly if someone took it meanwhile.
WIN32_API int GetFirstFreeUnit(void);
WIN32_API void SetNewHwnd(HWND owner);
WIN32_API HWND GetDatabaseHwnd(void);

// ---- Units (files) ----

// Opens an existing store: mode 0 read-only, any other value read-write. A read-write open of
// a file that can only be read (no write permission bit, or its folder cannot be written)
// opens it read-only and returns 1. -10 when the file does not exist; -4 when the unit number
// is open already (the open unit stays as it is).
WIN32_API int DataBaseUnitOpen(int unit, const char* path, int mode);
// Creates a store and opens it read-write. levelSizes: 16-bit capacities, level 0 first, ended
// by a 0 or after six values. Levels it does not give have no capacity: their elements may be
// used up to TABULON_MAX_ELEMENT until SetDataNewHiearc gives them one. -6 when a file of that
// name exists (an empty file counts as missing and is replaced).
WIN32_API int DataBaseUnitNewOpen(int unit, const char* path, const short* levelSizes);
// Commits the unit's writes, makes them durable and frees the unit; -12 when it is not open.
WIN32_API int DataBaseUnitClose(int unit);
// Commits the unit's writes and makes them durable; the unit stays open. A failure (-19) means
// that writes since the last flush are lost.
WIN32_API int DataBaseUnitCloseOpen(int unit);
// With hold 1 the unit's writes from now on stay one transaction: DataBaseUnitCloseOpen and the
// batch bounds commit nothing until as many calls with hold 0 followed, the last of which commits
// and flushes them. A process that ends meanwhile leaves the store as at the first hold. Holds
// nest; closing the unit commits.
WIN32_API int DataBaseUnitHoldCommits(int unit, int hold);
// Non-zero when the unit is open and takes writes.
WIN32_API int IsDataBaseWrite(int unit);
// The unit refuses writes from now on, until it is closed.
WIN32_API int SetDataBaseOnlyReadAble(int unit);

// ---- Levels and free elements ----

// Gives a level its capacity (1..32767); the level may be one without a capacity yet. -16 when
// the level holds an element above the new capacity (ReduceDataHiearc cuts a level).
WIN32_API int SetDataNewHiearc(int unit, int level, int capacity);
// The level's capacity; -3 (not reported) with *capacity 0 for a level without one.
WIN32_API int GetHiearcElems(int unit, int level, int* capacity);
// Cuts a level to at most maximum elements (0..32767): elements above it are deleted with
// their segments. A level already that small is left as it is.
WIN32_API int ReduceDataHiearc(int unit, int level, int maximum);
// The first element number from first on (first below 1 counts as 1) that is not in use.
// None: *element = -1 and -18, not reported.
WIN32_API int DataBaseFirstEmpty(int unit, int level, int first, int* element);
// 0 when the element exists, else -13 (not reported).
WIN32_API int DataBaseCheck(int unit, int level, int element);

// ---- Named elements and store figures ----

// The element's name, cut to size - 1 bytes, with a terminating zero. -13 when the element does
// not exist (the buffer is left as it is).
WIN32_API int DataBaseNameRead(int unit, int level, int element, char* buffer, int size);
// Sets the element's name (up to 255 bytes); creates the element when it does not exist.
WIN32_API int DataBaseNameWrite(int unit, int level, int element, const char* name);
// Deletes the element with its segments; 0 also when it did not exist.
WIN32_API int DataBaseDeleteElem(int unit, int level, int element);
// The element's creation time and the time of its last change, local time.
WIN32_API int DataBaseGetElemTime(int unit, int level, int element, SYSTEMTIME* created,
                                  SYSTEMTIME* modified);
// The store's times, local time: created, last changed, and made by DataBaseCompress (the
// creation time for a store that was never compressed). Any pointer may be null.
WIN32_API int DataBaseGetTime(int unit, SYSTEMTIME* created, SYSTEMTIME* modified,
                              SYSTEMTIME* compacted);
// Bytes that DataBaseCompress would give back, and the store's size in bytes.
WIN32_API int DataBaseGetLostSpace(int unit, long* lostBytes, long* fileSize);

// ---- Segments ----

// The element's segment count and the lengths of its first min(count, room) segments (sizes
// may be null). An element that does not exist: *count 0 and -13 (not reported); an element
// that exists returns 0, also with no segments.
WIN32_API int DataBaseGetSegmens(int unit, int level, int element, int* count, int* sizes, int room);
// Gives the element exactly count (0..32767) segments, creating the element when it does not
// exist; segments above count are deleted, new ones are empty.
WIN32_API int DataBaseSetSegmens(int unit, int level, int element, int count);
// Copies at most size bytes of the segment into buffer; *length (may be null) gets the bytes
// copied, 0 on any failure. An empty segment reads 0 bytes and returns 0. An element that does
// not exist (-13) or a segment above its count (-14) is not reported.
WIN32_API int DataBaseSegmensRead(int unit, int level, int element, int segment, void* buffer,
                                  int size, int* length);
// Replaces the segment with length bytes of data; length 0 empties it. A segment above the
// element's count raises the count to it, and a missing element is created.
WIN32_API int DataBaseSegmensWrite(int unit, int level, int element, int segment, const void* data,
                                   int length);

// ---- Attribute records ----

// The attribute record is a row of 16-bit words (at most 64). A read copies the first words
// (1..64) into buffer, words never written reading 0; a write replaces the first words and
// keeps the others, creating the element when it does not exist.
WIN32_API int DataBaseJellemzoRead(int unit, int level, int element, void* buffer, int words);
WIN32_API int DataBaseJellemzoWrite(int unit, int level, int element, const void* data, int words);

// ---- Compression and error control ----

// Writes a compact copy of the open unit to targetPath, which must not exist: the levels with
// their capacities, every element and segment, the store's times. The copy is written beside
// the target and renamed into place when complete. The caller then deletes the unit's file,
// renames the copy and opens it again. spareUnit, the work buffer and its size are accepted
// for the callers' sake; the copy needs no unit and no buffer of the caller's. progress is not
// advanced. Not negative: the copy is complete.
WIN32_API int DataBaseCompress(int unit, int spareUnit, const char* targetPath, void* workBuffer,
                               int workSize, HWND progress);
// The calling thread's next call does not report an error with this code (either sign); it
// shows in the result only. The silence ends with that call. Calls that report nothing
// (SetNewHwnd, GetDatabaseHwnd, IsDataBaseWrite, DataBaseSetErrorMapping) leave it pending.
WIN32_API void DataBaseSetNoError(int code);
// While a callback is set, every reported error goes to it instead of a message box; null
// brings the boxes back. A callback that does nothing mutes Tabulon.
WIN32_API void DataBaseSetErrorMapping(TabulonErrorCallback callback);

WIN32_END_DECLS
