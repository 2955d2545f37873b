// The tagged row texts of the device store as their readers take them: the input is the text of
// segment 4 of a nominal datum (the extended values, "<Datas>" rows) or of segment 6 of a device
// name (the equipment class, "<Type>"), any length and content; the first byte chooses which. No
// value may run past its 72 bytes or lose its terminator, and no reader may read past the segment.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/masterdata/device_name_data.h"
#include "fuzz_support.h"
#include "libs/masterdialogs/device_attribute_use.h"

namespace {

constexpr int kTaggedUnit = 9;
const char kTaggedPath[] = "C:\\Md\\Tagged.Msf";

bool NewTaggedStore() {
  static bool folder = (fuzz::MakeFolder("Md"), true);
  (void)folder;
  DataBaseUnitClose(kTaggedUnit);
  DeleteFileA(kTaggedPath);
  const short levels[] = {2, 2, 4, 2, 4, 0};
  return DataBaseUnitNewOpen(kTaggedUnit, kTaggedPath, levels) >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8192 || !NewTaggedStore()) return 0;
  const bool typeSegment = data[0] & 1;
  const int level = typeSegment ? 2 : 4;
  const int segment = typeSegment ? 6 : 4;
  DataBaseSetSegmens(kTaggedUnit, level, 3, segment);
  DataBaseSegmensWrite(kTaggedUnit, level, 3, segment, data + 1, static_cast<int>(size - 1));
  if (typeSegment) {
    const int position = datora::ReadNameIecType(kTaggedUnit, 3);
    if (position < 0 || position > datora::kIecTypeCodes) abort();
  } else {
    static char values[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES];
    ReadNominalExtendedData(kTaggedUnit, 3, values);
    for (int i = 0; i < DEVICE_DATA_ROWS; ++i)
      if (strnlen(values[i], DEVICE_DATA_VALUE_BYTES) > 63) abort();
  }
  DataBaseUnitClose(kTaggedUnit);
  return 0;
}

// Texts as the device editor writes them (the first byte 0: extended values, 1: the class), one
// value whose closing tag is missing and a class in lower case.
void WriteSeeds(fuzz::Seeds& seeds) {
  char rows[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
  strcpy(rows[0], "16A");
  strcpy(rows[5], "X");
  strcpy(rows[63], "Last");
  char text[6000];
  const int length = BuildTaggedRows(text, sizeof text, "Datas", "Data", rows[0], DEVICE_DATA_ROWS,
                                     DEVICE_DATA_VALUE_BYTES);
  if (length > 0) seeds.push_back({"editor_values.txt", std::string("\0", 1) + std::string(text, static_cast<size_t>(length))});
  seeds.push_back({"missing_close.txt", std::string("\0", 1) + "<Datas><Data3>open<Data4>next</Data4></Datas>"});
  seeds.push_back({"class.txt", "\x01<Type>CBR</Type>"});
  seeds.push_back({"class_lower_case.txt", "\x01<Type>cbr</Type>"});
}
