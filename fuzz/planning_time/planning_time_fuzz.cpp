// Planning-time records of a field store (segment (0, 10, 1)): the input is the record as the
// project manager reads it whole, listed as the planning-time dialog lists it.
#include <string.h>

#include <string>

#include "fuzz_support.h"
#include "panel/planning_time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An oversized input is cut to the record's size rather than rejected, so bytes past that point
  // never matter.
  if (size > static_cast<size_t>(projexa::kPlaningTimeBytes)) size = projexa::kPlaningTimeBytes;
  projexa::ReadPlaningTimeRows(data, size);
  return 0;
}

namespace {

// The marker byte comes on top of the width: Name(254, "Anna", 37) gives 38 bytes, zero-padded,
// and a longer text would be cut.
std::string Name(uint8_t marker, const char* text, size_t width) {
  std::string slot(1, static_cast<char>(marker));
  std::string body(text);
  body.resize(width, '\0');
  return slot + body;
}

// Packed by memcpy because the year at offset 1 and the seconds at offset 5 are unaligned.
std::string Period(int16_t year, uint8_t month, uint8_t day, int32_t seconds) {
  char body[9];
  body[0] = static_cast<char>(252);
  memcpy(body + 1, &year, 2);
  body[3] = static_cast<char>(month);
  body[4] = static_cast<char>(day);
  memcpy(body + 5, &seconds, 4);
  // The explicit length keeps zero bytes, such as the upper two of 3725.
  return std::string(body, sizeof body);
}

std::string Tag(const char* tag) {
  std::string t(tag);
  t.resize(7, '\0');
  return t;
}

}  // namespace

void WriteSeeds(fuzz::Seeds& seeds) {
  seeds.push_back({"one_period.rec", Tag("V7.00") + Name(254, "Anna", 37) + Name(253, "Projekt", 31) +
                                         Period(2024, 3, 5, 3725)});
  seeds.push_back({"two_periods_total.rec", Tag("V7.00") + Name(254, "Anna", 37) + Period(2024, 3, 5, 3725) +
                                                Name(254, "Bela", 37) + Period(2024, 11, 20, 60)});
  seeds.push_back({"shifted_names.rec", Tag("V8.00") + Name(254, "!\"#$%", 37) + Period(2023, 1, 2, 7)});
  // Eleven bytes keep the 7-byte tag, the marker, year and month; day and seconds are gone.
  seeds.push_back({"cut_inside_period.rec", (Tag("V7.00") + Period(2024, 3, 5, 1)).substr(0, 11)});
}
