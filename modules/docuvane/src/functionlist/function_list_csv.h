// The CSV form of the function list: one header row of the shown Excel column names, then one row
// per line, each ended by CR LF, in the program's 8-bit code page, written beside the target and
// put in place by Commit. Fields are separated by the field delimiter (";", ",", " " or code 7);
// a field that holds the field delimiter, the text delimiter (code 34 or 27), CR or LF is enclosed
// in the text delimiter, a text delimiter inside it doubled; CR and LF never reach the file.
// A row holds at most 4092 characters; a longer one is left out with report text 771.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "common/base/atomic_file.h"
#include "functionlist/function_list_settings.h"
#include "libs/csv/csv_lines.h"

namespace docuvane {

constexpr int kCsvRowTooLong = 771;   // module text: a CSV row does not fit
constexpr int kCsvWriteFailed = 186;  // host text: the file could not be written

// A field delimiter other than ";", ",", " " or code 7 becomes ";"; a text delimiter other than
// code 34 or 27 becomes code 34.
void NormalizeCsvDelimiters(uint8_t& field, uint8_t& text);

// The shown columns of one row of the list, in order: place, [place name], designation, [card],
// point, description.
std::vector<std::string> FunctionListRowFields(const FunctionListSettings& s, const std::string& place,
                                               const std::string& placeName, const std::string& designation,
                                               const std::string& card, const std::string& point,
                                               const std::string& description);
// The shown Excel column names (the header of the CSV and of the workbook).
std::vector<std::string> FunctionListHeaderFields(const FunctionListSettings& s);

class FunctionListCsv {
 public:
  FunctionListCsv(std::string path, uint8_t fieldDelimiter, uint8_t textDelimiter);
  // Creates the temporary beside the target; false when it cannot.
  bool Create();
  // One row of fields; false when it did not fit (reported, the row left out) or was not written.
  bool WriteRow(const std::vector<std::string>& fields);
  // Puts the file in place; false leaves the older file.
  bool Commit();
  void Discard();
  int rows() const { return rows_; }
  const std::string& path() const { return path_; }

 private:
  int AddChar(char c);
  int AddField(const std::string& text);
  int FinishRow();
  void ReportTooLong(const char* stage);
  std::string path_;
  common::AtomicFile file_;
  csv::CsvFile line_;
  char field_;
  char text_;
  int rows_ = 0;
  std::string pending_;  // rows not yet handed to the file
  bool failed_ = false;
};

}  // namespace docuvane
