// Plan-marker template files ("*.Markers", the markers a field without its own set starts with,
// and the templates the marker list merges): the input is the template, read into a marker set as
// the field open reads it, the list order rebuilt over what it gave and its Sequence faults
// repaired as the list dialog does before it shows the set.
#include <string.h>

#include <string>

#include <hubrix/testing.h>

#include "fuzz_support.h"
#include "hubrix_host.h"

namespace {

constexpr const char* kFolder = "C:\\ZarvoWin32\\Template\\";
constexpr const char* kName = "MarkeredPlans.Markers";
constexpr const char* kRelative = "ZarvoWin32/Template/MarkeredPlans.Markers";
constexpr size_t kSetSize = 4837;
constexpr size_t kRecord = 161;
constexpr size_t kHead = 7;

// A marker set as the system keeps it: the version, the current marker, 30 records of 161 bytes
// (name, Sequence, outline, line, brush, pie).
struct Set {
  unsigned char bytes[kSetSize] = {};
  void Marker(int i, const char* name, int sequence, int outline, int colour) {
    unsigned char* r = bytes + kHead + static_cast<size_t>(i) * kRecord;
    strncpy(reinterpret_cast<char*>(r), name, 63);
    r[64] = static_cast<unsigned char>(sequence);
    memcpy(r + 65, &outline, 4);
    const int line[3] = {0, colour, 5};
    memcpy(r + 69, line, sizeof line);
    const int brush[4] = {1, colour, 12, 0};
    memcpy(r + 81, brush, sizeof brush);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::HubrixHost();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  Set set;
  memset(set.bytes, 0xA5, sizeof set.bytes);  // what the set held before: nothing of it may show through
  const int listed = HubrixReadMarkerTemplate(kFolder, kName, set.bytes);
  if (listed < 0 || listed > 30) __builtin_trap();
  return 0;
}

// Templates as the marker list writes them: the built-in markers and a full set of 30.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::HubrixHost();
  fuzz::MakeFolder("ZarvoWin32/Template");
  Set two;
  memcpy(two.bytes, "V9.11", 6);
  two.Marker(0, "Bont\xE1s", 1, 1, 4);
  two.Marker(1, "\xDAj", 2, 0, 2);
  two.Marker(2, "Ellen\xF5rizve <OK> & 'k\xE9sz'", 3, 1, 10);
  if (HubrixWriteMarkerTemplate(kFolder, kName, two.bytes) == 0) seeds.push_back({"three.Markers", fuzz::ReadFile(kRelative)});
  Set full;
  memcpy(full.bytes, "V9.11", 6);
  for (int i = 0; i < 30; ++i) full.Marker(i, ("Marker " + std::to_string(i + 1)).c_str(), 30 - i, i % 2, i);
  if (HubrixWriteMarkerTemplate(kFolder, kName, full.bytes) == 0) seeds.push_back({"thirty.Markers", fuzz::ReadFile(kRelative)});
}
