// The strip-wide edits' control calls for the tests and the stand-in host (see schemora/testing.h).
#include <schemora/testing.h>

#include <tabulon.h>

#include "common/fieldfiles/list_files.h"

namespace {

// Opens the connection list, runs the read and closes the list again: -1 when it cannot be opened.
template <class Read>
int WithConectionList(Read read) {
  if (OpenConectionFile(0, 1) != -1) return -1;
  const int result = read();
  DataBaseUnitClose(13);
  return result;
}

}  // namespace

int SchemoraStoredStripCount(int strip) {
  return WithConectionList([&] {
    LoadTerminalStrip(13, 1, strip);
    return static_cast<int>(common::StripBuffer().header.count);
  });
}

int SchemoraStoredStripByte(int strip, int position, int offset) {
  return WithConectionList([&] {
    LoadTerminalStrip(13, 1, strip);
    const TerminalStripBuffer& b = common::StripBuffer();
    if (position < 1 || position > b.header.count || offset < 0 || offset >= static_cast<int>(sizeof(TerminalConnectRecord)))
      return -1;
    return static_cast<int>(reinterpret_cast<const uint8_t*>(&b.terminals[position - 1])[offset]);
  });
}

int SchemoraStripFlagMask(int flag) {
  return WithConectionList([&] {
    uint32_t masks[4] = {0, 0, 0, 0};
    ReadTerminalStripFlagWords(1, masks);
    return flag >= 0 && flag < 4 ? static_cast<int>(masks[flag]) : -1;
  });
}
