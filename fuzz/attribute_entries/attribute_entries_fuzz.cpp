// The attribute list of a master-data element as its reader takes it: the input is the text of
// segment 5 of a level-2 element of a master-data store (any length and content), read into the
// attribute entry table. No entry may run past its 36 bytes or lose its terminator, and the
// reader may not read past the segment.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/masterdata/device_name_data.h"
#include "fuzz_support.h"

namespace {

constexpr int kAttributeUnit = 9;
const char kAttributePath[] = "C:\\Md\\Attributes.Msf";

bool NewAttributeStore() {
  static bool folder = (fuzz::MakeFolder("Md"), true);
  (void)folder;
  DataBaseUnitClose(kAttributeUnit);
  DeleteFileA(kAttributePath);
  const short levels[] = {2, 2, 4, 0};
  return DataBaseUnitNewOpen(kAttributeUnit, kAttributePath, levels) >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192 || !NewAttributeStore()) return 0;
  DataBaseSegmensWrite(kAttributeUnit, 2, 3, 5, data, static_cast<int>(size));
  ReadAttributeEntries(kAttributeUnit, 3);
  for (int i = 0; i < DEVICE_DATA_ROWS; ++i)
    if (AttributeEntryTable()[i][DEVICE_DATA_NAME_BYTES - 1] != 0) abort();
  DataBaseUnitClose(kAttributeUnit);
  return 0;
}

// Lists as the master-database module's attribute editor writes them (the tagged rows of its
// non-empty names), one with an entry out of order and one whose closing tag is missing.
void WriteSeeds(fuzz::Seeds& seeds) {
  char rows[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES] = {};
  strcpy(rows[0], "Colour");
  strcpy(rows[2], "Size");
  strcpy(rows[63], "Last");
  char text[3801];
  const int length = BuildTaggedRows(text, sizeof text, "Attributs", "Attrib", rows[0], DEVICE_DATA_ROWS,
                                     DEVICE_DATA_NAME_BYTES);
  if (length > 0) seeds.push_back({"editor_list.txt", std::string(text, static_cast<size_t>(length))});
  seeds.push_back({"out_of_order.txt", "<Attributs><Attrib1>Late</Attrib1><Attrib0>First</Attrib0></Attributs>"});
  seeds.push_back({"missing_close.txt", "<Attributs><Attrib0>Open<Attrib1>Next</Attrib1></Attributs>"});
}
