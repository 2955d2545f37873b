// The working data of one symbol qualification: the four lists of frames and symbols (master and
// certified), each master entry with its candidates, its chosen assignment and what its store
// held, and the module-wide state of the run (kind, units, current row, filter, the worker's busy
// flag). Positions in the lists are append order and stay as they are while a qualification runs;
// entries refer to each other by position.
#pragma once

#include <stdint.h>

#include <atomic>
#include <vector>

#include <windows.h>

#include "common/masterdata/symbol_records.h"
#include "qualification/assignment_records.h"

namespace datora {

constexpr int kQualifyFrames = 1;
constexpr int kQualifyCircuitSymbols = 2;
constexpr int kQualifySingleLineSymbols = 3;
constexpr int kQualificationDrawingBytes = 128000;

struct MasterFrameEntry {
  int16_t number = 0;
  char name[36] = {0};
  SymbolFrameRecord frame = {};
  SymbolMatch selected = {};
  SymbolAssignment stored = {};
  std::vector<SymbolMatch> candidates;
  // Set once the matching has decided this entry; only decided entries are saved, so that a load
  // or a match that stopped early leaves the records of the others as they are.
  bool processed = false;
};

struct CertifiedFrameEntry {
  int16_t number = 0;
  char name[36] = {0};
  SymbolFrameRecord frame = {};
};

struct CertifiedSymbolEntry {
  int16_t number = 0;
  char name[36] = {0};
  int16_t frameNumber = -1;  // circuit symbols: the symbol's frame (-1 none); frames: the frame's own number
  int16_t frameIndex = -1;   // that frame's position in the frame list of the same store, -1 none
  std::vector<uint8_t> drawing;  // segment 1 as read (prefix and records), at most 128000 bytes
  int32_t drawingLength = 0;
};

struct MasterSymbolEntry : CertifiedSymbolEntry {
  SymbolMatch selected = {};
  SymbolAssignment stored = {};
  std::vector<SymbolMatch> candidates;
  bool processed = false;
};

struct QualificationState {
  int kind = 0;
  int masterUnit = 0;
  int certifiedUnit = 0;
  std::vector<MasterFrameEntry> masterFrames;
  std::vector<CertifiedFrameEntry> certifiedFrames;
  std::vector<CertifiedSymbolEntry> certifiedSymbols;
  std::vector<MasterSymbolEntry> masterSymbols;
  int currentRow = -1;
  int filter = 0;                 // 0..4
  std::atomic<int> busy{0};       // 1 while the compare worker runs
  bool firstDraw = true;          // the first drawing of the list starts the worker
  SymbolFrameRecord defaultFrame = {};
  HWND dialog = nullptr;          // the qualification dialog while it is open
};
QualificationState& Qualification();

// Empties the four lists and every candidate list; the row, filter and flags start again.
void ClearQualificationLists();

// The loading phases of the compare worker, run in order; each later phase runs only while the
// work-continue flag of the application record is 1. False when a list could not be read (what
// was read stays).
bool LoadMasterFrames();          // kind 2: the master store's frames
bool LoadMasterSymbols();         // the master store's symbols of the kind (kind 1: its frames)
bool LoadCertifiedFrames();       // kind 2: the certified store's frames
bool LoadCertifiedSymbols();      // the certified store's symbols of the kind (kind 1: its frames)
// The whole load and, when it was not stopped, the matching without reset. The module's symbol
// list is put aside for the load and given back after.
void LoadAndMatchSymbols();

// Writes the changed assignments of the decided entries (kind 2: also the revoked frames). Each
// element's record is one write; a failed write does not stop the others. The numbers of the
// elements whose write failed.
std::vector<int> SaveSymbolAssignments();

}  // namespace datora
