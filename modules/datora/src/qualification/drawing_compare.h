// How far the drawing of an own symbol agrees with that of a certified one. The two drawings are
// copied into two drawing stores (the own one into the compare store "SymbolCompare.Tmp",
// installed as store 1 for a matching run, the certified one into the module's work store 0) and
// matched record by record: every own record looks for a record of the same type, not yet taken,
// whose geometry agrees within the tolerance and whose attributes agree as far as the settings
// ask. A taken record carries the host's delete mark, so a store is good for one pair only.
#pragma once

#include <stdint.h>

#include <drawcore.h>

#include "qualification/compare_settings.h"
#include "qualification/qualification_state.h"

namespace datora {

// Attribute bits: the present set, the difference set and the attribute identity.
constexpr int kAttributeColour = 1;
constexpr int kAttributeLineWidth = 2;
constexpr int kAttributeLineStyle = 4;
constexpr int kAttributeFill = 8;
constexpr int kAttributeTextStyle = 16;
constexpr int kAttributeTextSize = 32;
constexpr int kAllAttributes = 63;
constexpr int kCompareStoreBytes = 128000;

#pragma pack(push, 1)
// The host's descriptor of a memory store, with the memory behind it.
struct CompareStoreDescriptor {
  DrawingStoreDescriptor store;  // data at 0, header at 4 (pointing at state), capacity at 12 and 16, name at 28
  HGLOBAL memory;                // 68
  char* locked;                  // 72
  int32_t capacity;              // 76
  uint8_t reserved_80[4];
  DrawStoreHeader state;         // 84
};
#pragma pack(pop)
static_assert(sizeof(CompareStoreDescriptor) == 93 && offsetof(CompareStoreDescriptor, memory) == 68 &&
                  offsetof(CompareStoreDescriptor, locked) == 72 && offsetof(CompareStoreDescriptor, capacity) == 76 &&
                  offsetof(CompareStoreDescriptor, state) == 84,
              "compare store descriptor");

// Clears the descriptor, names it, allocates, locks and zero-fills `size` bytes and describes
// them; 0. 1 after the message "SymbolCompare Memory Alloc 01" or "SymbolCompare Memory Lock 02".
int CreateCompareStore(CompareStoreDescriptor* descriptor, int size);
void FreeCompareStore(CompareStoreDescriptor* descriptor);
// The module's work store 0, installed for a matching run.
CompareStoreDescriptor& DrawingStoreZero();

// The own drawing into store 1 and the certified one into store 0; store 1 current after.
void LoadComparePair(const CertifiedSymbolEntry& master, const CertifiedSymbolEntry& certified);

struct DrawingCompareResult {
  int identical = 1;
  int attributeIdentity = 0;
  double ratio = 0;
  int unmatched = 0;
  int total = 0;
};
// Compares the two loaded stores with the settings; store 1 is current on entry and on return.
DrawingCompareResult CompareSymbolDrawings(const SymbolCompareSettings& settings);
// The finder of the type of the own record just read: 1 when a partner was found in store 0 (and
// marked taken), else 0.
int FindMatchingRecord(int type, int* present, int* different, const SymbolCompareSettings& settings);

// The bracket of a matching run: the two stores made and installed, screen drawing off, two
// drawing settings kept; all put back when it ends. `ready` is false when a store could not be
// made (its message shown), and nothing was installed.
class CompareRun {
 public:
  CompareRun();
  ~CompareRun();
  CompareRun(const CompareRun&) = delete;
  CompareRun& operator=(const CompareRun&) = delete;
  bool ready() const { return ready_; }

 private:
  bool ready_ = false;
  bool ownsWork_ = false;
  DrawingStoreDescriptor* previousSheet_ = nullptr;
  DrawingStoreDescriptor* previousWork_ = nullptr;
  int previousStore_ = 1;
  double keptScaleX_ = 1, keptScaleY_ = 1;
};
// The compare store while a run is open.
CompareStoreDescriptor& CompareStore();

}  // namespace datora
