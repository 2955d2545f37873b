// The device sheets' contents file "Context.Tmp" as the contents pages read it back: the input is
// the file (lines without "Type:", fields longer than their limits, no CR LF at the end, bytes 0 to
// 31 inside fields). The rows read keep every field within its limit and without control
// characters. The reader ends at the file's end or at its first byte 0 (ContextReader::Byte gives
// 0 for the end), so an input without a byte 0 is read whole; one with a byte 0 may end there.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "devicesheets/device_contents.h"
#include "fuzz_support.h"

namespace {

const size_t kLimits[9] = {36, 36, 36, 3, 20, 20, 20, 36, 7};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t at = 0;
  listora::ContextReader reader([data, size, &at](char* buffer, size_t room) -> size_t {
    const size_t n = room < size - at ? room : size - at;
    memcpy(buffer, data + at, n);
    at += n;
    return n;
  });
  const std::vector<listora::ContextRow> rows = listora::ReadContextRows(reader);
  if (rows.size() > size) abort();
  for (const listora::ContextRow& row : rows)
    for (int i = 0; i < 9; ++i) {
      if (row.fields[i].size() > kLimits[i]) abort();
      for (char c : row.fields[i])
        if (static_cast<unsigned char>(c) < 32) abort();
    }
  const bool holdsZero = size > 0 && memchr(data, 0, size) != nullptr;
  if (!holdsZero && reader.Byte() != 0) abort();  // read whole, up to its end
  return 0;
}

// Lines as the device sheets write them: a device's first type with every field, its second type
// with a "#" in its name.
void WriteSeeds(fuzz::Seeds& seeds) {
  const std::string first[9] = {"Fogyasztok", "Vezerles", "Rele", "K", "Aram", "Feszultseg", "?", "R1", "1."};
  const std::string second[9] = {"", "", "", "", "", "", "", "A#B", "2."};
  seeds.push_back({"two_types.txt", listora::ContextLine(first) + listora::ContextLine(second)});
}
