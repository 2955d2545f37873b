// The module's control calls for the tests and the stand-in host (linova/testing.h).
#include "linova/testing.h"

#include <string>

#include "libs/singleline/aparattable/aparat_table_state.h"
#include "common/base/whole_file.h"
#include "libs/singleline/drawing/page_records.h"

// Writes the formatted page records to the path and returns their count, so 0 means none were read
// and -1 that the write failed.
int LinovaPageRecords(const char* path) {
  const std::vector<linova::PageRecord> records = linova::ReadPageRecords();
  const std::string text = linova::FormatPageRecords(records);
  if (!common::WriteFileWhole(path, text.data(), text.size())) return -1;
  return static_cast<int>(records.size());
}

// The count is the number of newlines in the description: text with two line ends returns 2, empty
// text 0.
int LinovaAparatTables(const char* path) {
  const std::string text = linova::DescribeAparatTablesOnSheet();
  if (!common::WriteFileWhole(path, text.data(), text.size())) return -1;
  int tables = 0;
  for (char c : text) tables += c == '\n';
  return tables;
}
