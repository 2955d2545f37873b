// What the plan data files share: the segment reads and writes on the field store and the
// messages of the loaders.
#pragma once

#include <stddef.h>

#include <vector>

namespace common::plan_data {

// Level 0 elements of the field store.
constexpr int kPlacesElement = 2;
constexpr int kBusWireElement = 3;
constexpr int kRegisterElement = 11;

// Reads at most size bytes of a level-0 segment of the field store; the bytes read, or -1 when
// the segment cannot be read (missing element or segment, read error).
int ReadSegment(int element, int segment, void* buffer, int size);
// Writes a level-0 segment of the field store, after giving the element enough segments. Nothing
// is written while the field store may not be written (-9).
int WriteSegment(int element, int segment, const void* data, int size);
// After a write: the unit is flushed and the plan is marked changed.
void FinishWrite();
// True while the module may write the field store.
bool FieldStoreWritable();
// Message `id` of the central library's texts (256 bytes) in a stop box on the host window.
void ShowPlanDataError(int id);

// Copies a text of at most maxChars characters (stopping at its NUL and at the end of the source
// slot) into a cleared target slot; the target always keeps its terminator.
void CopySlotText(char* target, size_t targetSize, const char* source, size_t sourceSize, size_t maxChars);

// A set of order numbers (0 or less: unordered) is inconsistent when two share an order or the
// highest exceeds the number of distinct orders used.
bool OrdersInconsistent(const std::vector<int>& orders);

// Data of a newer program: the user is told and the field store is not written for the rest of
// the run, so that the newer data stays as it is.
void RefuseNewerData();
// RefuseNewerData for a version text newer than the current one; true in that case.
bool RefuseNewerVersion(const char* version, const char* current);

// A part code of this maker's terminals shorter than 10 characters is written with four more
// digits ("0000" appended); the slot holds 20 characters.
void ExtendMakerPartCode(const char* maker, char (&partCode)[21]);

}  // namespace common::plan_data
