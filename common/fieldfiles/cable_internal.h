// What the cable file code shares: the file access of one cable file, the error reporter and the
// field texts of the report.
#pragma once

#include <string>

#include <windows.h>

namespace common::cables {

// What a failed cable file operation was.
enum class CableFault {
  HeaderRead = 1,
  TableRead = 2,
  RecordRead = 3,
  CoreRead = 4,
  TableWrite = 5,
  RecordWrite = 6,
};

// Reports a failed open or a short read or write of the current cable file: into the open error
// report, or else in a stop box until the user has cancelled one since the table was loaded.
void ReportCableFileError(CableFault fault, int cableIndex, int expected, int done, bool noSystemText = false);

// The field id of field n from the project's field table ("" outside 1..255).
std::string FieldId(int field);
// The project settings' current field number (0 when none).
int CurrentField();

// The cable file of number n, opened for reading or for reading and writing (created when
// missing); INVALID_HANDLE_VALUE when it cannot be opened. While a batch of writes of it is open
// (`CableFileWrites`), its copy.
HANDLE OpenCableFile(int n, bool write);
// The path OpenCableFile opens.
void CableFilePath(int n, char* outPath);
// A write into the copy of an open batch failed: the batch is not put in place.
void MarkCableFileBatchFailed(int n);
// Reads or writes `size` bytes at `offset`; the bytes done.
int ReadAt(HANDLE file, long offset, void* data, int size);
int WriteAt(HANDLE file, long offset, const void* data, int size);

// What a record stored at a file offset occupies: its layout (the current marker or an older one),
// its bytes with its cores, where its cores begin and how many it has. False when the head of a
// record cannot be read there.
struct StoredRecord {
  bool current = false;
  int bytes = 0;
  long coresAt = 0;
  int cores = 0;
};
bool ReadStoredRecord(HANDLE file, long offset, StoredRecord* out);

// Rewrites file n in the current layout: every record that can be read goes, with its cores, to
// the temporary file 0, which then replaces file n. The loaded record is kept. True when done.
bool RewriteCableFile(int n);

}  // namespace common::cables
