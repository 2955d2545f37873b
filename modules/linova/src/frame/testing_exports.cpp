// The module's control calls for the tests and the stand-in host (linova/testing.h).
#include "linova/testing.h"

#include <string>

#include "common/base/whole_file.h"
#include "drawing/page_records.h"

int LinovaPageRecords(const char* path) {
  const std::vector<linova::PageRecord> records = linova::ReadPageRecords();
  const std::string text = linova::FormatPageRecords(records);
  if (!common::WriteFileWhole(path, text.data(), text.size())) return -1;
  return static_cast<int>(records.size());
}
