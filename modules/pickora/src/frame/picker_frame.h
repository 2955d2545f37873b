// The fixed sequence every picker export runs around its dialogs: the caller's two edit words
// saved and put back on every path, optical data and work buffers first (all or none), the kind's
// certified-database state and the picker's own yes/no keys, the caller's outputs cleared, the
// view loop between the tree and the list face, results copied only on a choice.
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

struct QualifiedKindState;

namespace pickora {

struct PickerFrameSetup {
  int masterDataKind = 0;
  int qualifiedKind = 0;             // the kind of the certified-database table
  bool symbolKind = false;           // its state read as a symbol kind's
  bool opticalFirst = false;         // materials, cables and terminals show optical texts
  std::vector<DWORD> bufferBytes;    // the work buffers, taken in this order
  std::vector<const char*> yesNoKeys;  // the picker's own keys of its "Qualified.Ini" section
  bool keepResourceLibrary = false;  // left to the unload entry
};

// What a picker export gives the frame: its outputs, its maker preset and its two faces.
class PickerDialogs {
 public:
  virtual ~PickerDialogs() = default;
  // -1 into every index output, empty texts into every text output.
  virtual void ClearOutputs() = 0;
  virtual void PresetMaker() {}
  // Each face answers non-zero for a choice; without one it may have flipped the kind's Select flag.
  virtual int TreeFace(HWND owner) = 0;
  virtual int ListFace(HWND owner) { return TreeFace(owner); }
  // The chosen indices, names and records into the caller's buffers.
  virtual void CopyResults() = 0;

  std::vector<void*> buffers;  // the frame's work buffers while the picker runs
  std::vector<int> yesNo;      // the yes/no keys' values, written back at the end
};

// The kind's record of the certified-database table, or null without one.
QualifiedKindState* KindState(int qualifiedKind);

// Runs the frame: the dialogs' result for a choice, else 0.
int RunPickerFrame(HWND owner, const PickerFrameSetup& setup, PickerDialogs& dialogs);

// The view loop alone: the list face while the kind's Select flag is 1, else the tree face; a
// face that ends without a choice but flipped the flag opens the other one.
int RunViewLoop(HWND owner, int qualifiedKind, PickerDialogs& dialogs);

// Take-over mode's slot of a maker kind (the kind's LiftData, the excluded slot left out under
// flag 0x80): 32 with the kind's selected slot and maker name set, 0 when no slot is left.
int PickRememberedQualifiedSlot(int qualifiedKind, int scopeFlags);

}  // namespace pickora
