// The function list's workbook: the input is a set of lines (one a line, its fields separated by
// tabs, device and terminal lines by the first byte of the line), written by the list's workbook
// writer as a run writes them, under settings taken from the input's first byte. The workbook's
// stream is walked record by record with a walker of our own: every record's length stays within
// the stream and within the BIFF8 record limit, the globals and every sheet run from a BOF to an
// EOF, every sheet a BOUNDSHEET names begins at its offset, and the stream sits in standard
// sectors (at least 4096 bytes).
#include <string.h>

#include <string>
#include <vector>

#include "functionlist/function_list_settings.h"
#include "functionlist/function_list_xls.h"
#include "fuzz_support.h"

namespace {

uint16_t Word(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint32_t Long(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(Word(b, at)) | static_cast<uint32_t>(Word(b, at + 2)) << 16;
}

// The records from `at` to the EOF: false when one runs past the stream or over the limit.
bool WalkSubstream(const std::vector<uint8_t>& b, size_t at, std::vector<uint32_t>* sheets) {
  if (at + 4 > b.size() || Word(b, at) != 0x0809) return false;
  while (at + 4 <= b.size()) {
    const uint16_t type = Word(b, at), length = Word(b, at + 2);
    if (length > 8224 || at + 4 + length > b.size()) return false;
    if (type == 0x0085 && sheets) {
      if (length < 8) return false;
      sheets->push_back(Long(b, at + 4));
    }
    if (type == 0x00FD && length != 10) return false;
    at += 4 + length;
    if (type == 0x000A) return true;
  }
  return false;
}

void CheckStream(const std::vector<uint8_t>& stream) {
  if (stream.size() < 4096) __builtin_trap();
  std::vector<uint32_t> sheets;
  if (!WalkSubstream(stream, 0, &sheets)) __builtin_trap();
  if (sheets.size() != 1) __builtin_trap();
  for (uint32_t at : sheets)
    if (!WalkSubstream(stream, at, nullptr)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  docuvane::FunctionListSettings s = docuvane::DefaultFunctionListSettings();
  s.IsPlaceName = data[0] & 1;
  s.IsSubDevice = (data[0] >> 1) & 1;
  s.xls.XLSGrid = (data[0] >> 2) & 1;
  s.xls.XLSHeaderColor = (data[0] >> 3) & 1 ? -1 : 43;
  docuvane::FunctionListXls book(s);
  book.Begin();
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    std::vector<std::string> fields;
    size_t from = line.empty() ? 0 : 1;
    for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from < line.size() ? from : line.size()));
    if (fields.size() > 6) fields.resize(6);
    book.WriteRow(fields, !line.empty() && (line[0] & 1));
    at = end + 1;
  }
  CheckStream(docuvane::FunctionListWorkbook().WorkbookStream());
  docuvane::FunctionListWorkbook().Close();
  return 0;
}

// Line sets like a run's: the demo facility's lines, texts of every length up to a long one that
// spills the shared strings into a CONTINUE record, and accented texts.
void WriteSeeds(fuzz::Seeds& seeds) {
  seeds.push_back({"facility.txt", std::string("\x07") +
                                       "\x01" "AE.01+NE\tEloszt\xf3\t-K1\t\t:13\tMotor \"A\"; 5 kW\n"
                                       "\x01" "AE.01+NE\tEloszt\xf3\t-K1\tA1\t:A1/14\tSzivatty\xfa \xf5\xfb\n"
                                       "\x02" "AE.01+NE\tEloszt\xf3\t-X1\t\t:12a\tL1 bemenet\n"});
  std::string many("\x05");
  for (int i = 0; i < 400; ++i) many += "\x01" "P\t-K" + std::to_string(i) + "\t:" + std::string(static_cast<size_t>(i % 90), 'x') + "\n";
  seeds.push_back({"many_strings.txt", many});
  seeds.push_back({"empty.txt", std::string("\x00", 1)});
}
