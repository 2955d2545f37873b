// The cable files of a facility: per field a flat file "Kabelok" + "." + n of the field folder with
// the cable table and the cable records with their cores. Single records are read in place and
// written in place into a copy of the file, which replaces the file whole (one write, or a batch of
// writes, at a time: see `CableFileWrites`); a file with the old header is rewritten in the current
// layout before it is written; a
// new record is filled from the project's default cable, which is checked against the cable
// master data; the target texts of the cable ends are built from the cores. Errors of the file
// operations go to the open error report or, without one, to a message box.
#pragma once

#include <windows.h>

#include "common/fieldfiles/cable_records.h"

WIN32_BEGIN_DECLS

// 2 when read; -1 when the file was missing (it is then created with an empty table) or its
// header is not a cable file's.
int LoadPlaceCableTable(int n);
// 2 when written; -1 when the file cannot be opened or written.
int SavePlaceCableTable(void);
// Mode 1 the record only, mode 2 with its cores: 2, or -1.
int ReadCableRecord(int cableIndex, int mode);
int WriteCableRecord(int cableIndex, int mode);
// 1 when the last record read was converted from an older layout.
int WasCableRecordConverted(void);
// Field folder + "Kabelok" + "." + n ("%i"); n = 0 names the temporary file of a rewrite.
void MakeCableFileName(char* outPath, int n);
// Every field that a used mounting place carries (1..254) gets its file read and rewritten.
void ConvertAllCableFiles(void);
// 1 when the place at the position is the only place in use of its field and that field's cable
// file holds at least one written cable; else 0.
int CheckSzerhelyCodeAndCables(int position);

// The four end values of a cable (its table entry for an index of 0 or more), put in order: 1
// when start and end were swapped so that the start place comes first in place order.
int GetCableEndPlaces(int cableIndex, int* startPlace, int* startPosition, int* endPlace, int* endPosition);
void UpdateCableOpticalFlags(int cableIndex, int flag);
// The common targets of the loaded record from its cores.
void CollectCableStartTarget(void);
void CollectCableEndTarget(void);
// The target text of a cable end (out holds at least 128 bytes): the place's designation, and
// for a side with a common target its text and the state mark; the target state, or 1.
int BuildCableStartTargetText(const CableRecord* record, int withDesignation, int currentField, int place,
                              int panel, int otherSide, char* out);
int BuildCableEndTargetText(const CableRecord* record, int withDesignation, int currentField, int place,
                            int panel, int otherSide, char* out);

// The project's default cable against the cable master data; forced skips a repeat.
void CheckDefaultCableType(int forced);
// Reason -2 changes nothing; any other resets the default cable to "no type".
void ResetDefaultCableType(int reason);

WIN32_END_DECLS

namespace common {

// What a rewrite of an old-layout file (and ConvertAllCableFiles) does beyond copying every cable:
// the analysis module refreshes each cable's optical flags, and rewrites a file whose record
// cannot be read with that entry's record position 0 (free) and one counted message naming the
// cable, where every other module keeps the old file.
struct CableRewriteOptions {
  bool refreshOpticalFlags = false;
  int unreadableRecordMessage = 0;  // 0: an unreadable record fails the rewrite
};

// What a module makes of the default cable check beyond its changes. The analysis module checks
// when it adds a cable rather than at every record fill, and reports what the check finds: a reset
// of the default cable in place of the plain one, and each change it follows from the
// construction's record.
struct DefaultCableCheckHooks {
  bool checkOnFill = true;
  // The check of the single-line, documentation and chart modules: the maker database's opening
  // reports its own failure, and a database that cannot be opened or a type it no longer holds
  // changes nothing (the check stays open); only a found construction is followed.
  bool followOnly = false;
  // In place of ResetDefaultCableType: the reason (687, 688, 689, 742; -1 the maker database
  // cannot be opened, -2 it is older: nothing is reset) and, for a name that differs, the name the
  // database holds (else null).
  void (*reset)(int reason, const char* storedName) = nullptr;
  // After each change: 745 the core count (before, after), 746 the current core (before, after),
  // 775 the name of core `core` (before and after in the names; `before` counts the names changed
  // earlier in the check).
  void (*followed)(int kind, int before, int after, int core, const char* oldName, const char* newName) = nullptr;
};

// The loaded cable table and record of the module.
struct CableFileState {
  CableRewriteOptions rewriteOptions;
  DefaultCableCheckHooks defaultCheck;
  PlaceCableTable table;
  CableRecordBuffer record;
  int current = 0;            // number n of the loaded file
  bool oldTable = false;      // the file had the old header
  // The table was read whole (or the file created): only then may it be written back, so that a
  // file that is not a cable file, or whose table could not be read, is never overwritten.
  bool tableLoaded = false;
  bool rewriting = false;     // a rewrite runs: its records reach the disk with the final table
  bool converted = false;     // the last record read was converted
  bool coresMissing = false;  // the last record read lacked cores that its file should hold
  int cancelledBoxes = 0;     // error boxes the user cancelled since the table was loaded
  bool changed = false;       // the collectors found cores with a common target
  CableFileState();
};
CableFileState& CableFile();

// The headers of a cable file.
extern const char kCableFileHeader[];
extern const char kOldCableFileHeader[];

// The optical flag byte of a record whose two ends lie in one mounting place or not: 0 without
// optical type data; else bit 0, and bits 1 to 3 kept only for a patch (at most two cores, one
// place or bit 1 already set), bit 3 only with two cores.
uint8_t OpticalFlagsFor(const CableRecord& record, bool onePlace);

// Fills the loaded record from the project's default cable (after checking it, not forced).
void FillCableRecordFromDefaults(void);

// A batch of writes to the cable file of field n: while it is open, every write of that file goes
// to a copy of it (and every read of it reads the copy), and the copy replaces the file whole when
// the batch is committed. A kill or crash before that, a failed write, or a batch that goes without
// Commit leaves the file as it was before the batch. A write outside any batch is a batch of its
// own. A second batch for a file whose batch is open only joins it.
class CableFileWrites {
 public:
  explicit CableFileWrites(int n);
  ~CableFileWrites();  // without Commit: the file stays as it was
  CableFileWrites(const CableFileWrites&) = delete;
  CableFileWrites& operator=(const CableFileWrites&) = delete;
  // False when the copy could not be made: nothing is written then.
  bool ok() const { return ok_; }
  // Puts the copy in place (a joined batch leaves that to the one it joined); true when it is.
  bool Commit();

 private:
  int field_;
  bool ok_ = false;
  bool owner_ = false;  // this batch made the copy (a joined one did not)
  bool done_ = false;
};

}  // namespace common
