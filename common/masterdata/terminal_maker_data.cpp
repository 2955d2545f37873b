// The records and list buffers of a terminal-maker database (see terminal_maker_data.h).
#include "common/masterdata/terminal_maker_data.h"

#include <string.h>

#include <tabulon.h>

#include "common/base/memory_blocks.h"

namespace common {

namespace {

constexpr int kAssignedEntryBytes = 22;

// The six buffers in their order, with their sizes: names and types of terminals and accessories,
// then the code and article lists.
struct ListBuffer {
  void* TerminalMakerLists::*member;
  DWORD bytes;
};
const ListBuffer kBuffers[] = {{&TerminalMakerLists::terminal_names, TERMINAL_MAKER_LIST_BYTES},
                               {&TerminalMakerLists::terminal_types, TERMINAL_MAKER_LIST_BYTES},
                               {&TerminalMakerLists::accessory_names, TERMINAL_MAKER_LIST_BYTES},
                               {&TerminalMakerLists::accessory_types, TERMINAL_MAKER_LIST_BYTES},
                               {&TerminalMakerLists::terminal_codes, TERMINAL_MAKER_CODE_LIST_BYTES},
                               {&TerminalMakerLists::articles, TERMINAL_MAKER_CODE_LIST_BYTES}};

}  // namespace

int ReadTerminalMakerRecord(int unit, int level, int element, int segment, void* buffer, int size) {
  if (!buffer || size <= 0) return 1;
  memset(buffer, 0, static_cast<size_t>(size));
  if (unit <= 8 || element < 1) return 1;
  int length = 0;
  return DataBaseSegmensRead(unit, level, element, segment, buffer, size, &length) < 0 ? 1 : 0;
}

int ReadMakerTypeData(int unit, int element, void* buffer) { return ReadTerminalMakerRecord(unit, 2, element, 3, buffer, 316); }
int ReadMakerTerminalData(int unit, int element, void* buffer) {
  return ReadTerminalMakerRecord(unit, 3, element, 4, buffer, 427);
}
int ReadMakerAccessoryData(int unit, int element, void* buffer) {
  return ReadTerminalMakerRecord(unit, 3, element, 4, buffer, 415);
}

int ReadTerminalMakerAssignedTerminals(int unit, int element, int count, void* buffer) {
  if (!buffer) return 1;
  memset(buffer, 0, TERMINAL_MAKER_ASSIGNED_BYTES);
  if (count <= 0) return 0;
  // The count never takes the read past the buffer.
  constexpr int kLargest = TERMINAL_MAKER_ASSIGNED_BYTES / kAssignedEntryBytes;
  if (count > kLargest) count = kLargest;
  return ReadTerminalMakerRecord(unit, 3, element, 5, buffer, count * kAssignedEntryBytes);
}

int AllocTerminalMakerListBuffers(TerminalMakerLists* lists) {
  if (!lists) return 1;
  // Buffers the record still holds are given back first, so that a second allocation leaks nothing.
  FreeTerminalMakerListBuffers(lists);
  for (const ListBuffer& b : kBuffers)
    if (!ZarvoMemLock(&(lists->*b.member), b.bytes)) {
      FreeTerminalMakerListBuffers(lists);
      return 1;
    }
  return 0;
}

void FreeTerminalMakerListBuffers(TerminalMakerLists* lists) {
  if (!lists) return;
  for (const ListBuffer& b : kBuffers) ZarvoMemFree(&(lists->*b.member));
}

}  // namespace common
