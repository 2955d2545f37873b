// The CSV form of the function list (see function_list_csv.h).
#include "functionlist/function_list_csv.h"

#include <stdio.h>
#include <string.h>

#include <windows.h>

#include "common/report/error_report.h"
#include "core/docuvane_state.h"
#include "records/appl_dll_vez_mu.h"

namespace docuvane {
namespace {

// Turns rows of fields into CSV text and passes it in blocks to a file that replaces the target
// only on Commit. Create comes first; then each WriteRow clears the line buffer, adds the fields
// one by one and lets FinishRow move the finished line to pending_, which goes to the file once it
// reaches 65536 bytes. A row that is too long is reported and dropped, and later rows may follow.
// A failed block write sets failed_ for good: further rows are refused and Commit discards the
// file.
constexpr int kCsvLineLimit = 4092;    // characters a row may hold before CR LF
constexpr size_t kCsvFlushBytes = 65536;

std::string ResourceText(HINSTANCE instance, int id, const char* fallback) {
  char text[256] = {0};
  // A string that is missing or empty in the resources gives way to the fallback.
  if (instance && LoadStringA(instance, static_cast<UINT>(id), text, sizeof text) > 0 && text[0]) return text;
  return fallback;
}

HINSTANCE HostResources() {
  const ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

}  // namespace

// Changes both arguments in place. The two permitted sets share no code, so the field delimiter
// can never equal the text delimiter; '|' for the field, for example, becomes ';'.
void NormalizeCsvDelimiters(uint8_t& field, uint8_t& text) {
  if (field != ';' && field != ',' && field != ' ' && field != 7) field = ';';
  if (text != 34 && text != 27) text = 34;
}

std::vector<std::string> FunctionListRowFields(const FunctionListSettings& s, const std::string& place,
                                               const std::string& placeName, const std::string& designation,
                                               const std::string& card, const std::string& point,
                                               const std::string& description) {
  std::vector<std::string> fields{place};
  if (s.IsPlaceName) fields.push_back(placeName);
  fields.push_back(designation);
  if (s.IsSubDevice) fields.push_back(card);
  fields.push_back(point);
  fields.push_back(description);
  return fields;
}

std::vector<std::string> FunctionListHeaderFields(const FunctionListSettings& s) {
  std::vector<std::string> names;
  for (int i = 0; i < kDeviceColumns; ++i) {
    // Positions 1 and 3 are the place name and the card, the same two that FunctionListRowFields
    // leaves out, so headers stay above their columns.
    if ((i == 1 && !s.IsPlaceName) || (i == 3 && !s.IsSubDevice)) continue;
    names.push_back(ListColumnName(s.xls.columns[i]));
  }
  return names;
}

// file_ is built from path_, not from the moved-from argument, so path_ must stay declared before
// file_ in the class.
FunctionListCsv::FunctionListCsv(std::string path, uint8_t fieldDelimiter, uint8_t textDelimiter)
    : path_(std::move(path)), file_(path_) {
  NormalizeCsvDelimiters(fieldDelimiter, textDelimiter);
  field_ = static_cast<char>(fieldDelimiter);
  text_ = static_cast<char>(textDelimiter);
  csv::ClearCsvLineBuffer(line_);
}

bool FunctionListCsv::Create() { return file_.Create(); }

void FunctionListCsv::ReportTooLong(const char* stage) {
  WriteErrorReportLine(kCsvRowTooLong, ResourceText(Resources(), kCsvRowTooLong, "A CSV sor t\xfal hossz\xfa").c_str());
  char text[96];
  // rows_ counts finished rows, the header included when written through WriteRow. After 5 of them
  // the report names 6; dropped rows do not advance the number.
  snprintf(text, sizeof text, "   ---> CSV: [%s]: %i.", stage, rows_ + 1);
  WriteErrorReportLine(REPORT_CONTINUATION, text);
}

// Returns 0 on success like the other private steps, the reverse of the public methods' bool.
int FunctionListCsv::AddChar(char c) {
  if (line_.lineLength > kCsvLineLimit) {
    ReportTooLong("Delemiter");
    return 1;
  }
  return csv::AppendCsvChar(line_, c);
}

int FunctionListCsv::AddField(const std::string& raw) {
  // Counting fields rather than characters keeps the delimiter after an empty first field.
  if (line_.lineFields > 0 && AddChar(field_)) return 1;
  // CR and LF leave the text first; what remains decides the enclosing.
  std::string text;
  text.reserve(raw.size());
  for (char c : raw)
    if (c != '\r' && c != '\n') text += c;
  // The differing sizes show that a CR or LF was removed; such a text is enclosed although the
  // break itself is gone.
  const bool enclose = text.find(field_) != std::string::npos || text.find(text_) != std::string::npos ||
                       raw.size() != text.size();
  std::string out;
  if (enclose) {
    out += text_;
    for (char c : text) {
      // With code 34 as text delimiter, 5" pipe becomes "5"" pipe".
      if (c == text_) out += text_;
      out += c;
    }
    out += text_;
  } else {
    out = std::move(text);
  }
  // Tested on the final form, with enclosing and doubled delimiters counted. Three bytes stay
  // free, one of which takes the closing zero set below.
  if (static_cast<size_t>(line_.lineLength) + out.size() + 3 > static_cast<size_t>(csv::kCsvBufferBytes)) {
    ReportTooLong("String");
    return 1;
  }
  memcpy(line_.line + line_.lineLength, out.data(), out.size());
  line_.lineLength += static_cast<int>(out.size());
  line_.line[line_.lineLength] = 0;
  ++line_.lineFields;
  return 0;
}

int FunctionListCsv::FinishRow() {
  if (line_.lineLength + 3 > csv::kCsvBufferBytes) {
    ReportTooLong("Write Row");
    return 1;
  }
  // Only a complete line reaches pending_, so a row given up in AddField leaves no fragment in the
  // file.
  pending_.append(line_.line, static_cast<size_t>(line_.lineLength));
  pending_ += "\r\n";
  ++rows_;
  if (pending_.size() >= kCsvFlushBytes) {
    if (!file_.Write(pending_.data(), pending_.size())) failed_ = true;
    // Cleared even after a failed write; failed_ keeps the loss from being committed.
    pending_.clear();
  }
  if (failed_) {
    WriteErrorReportLine(kCsvWriteFailed,
                         ResourceText(HostResources(), kCsvWriteFailed, "A f\xe1jl nem \xedrhat\xf3").c_str());
    const std::string text = "   ---> CSV: [Write file]: " + path_ + ".";
    WriteErrorReportLine(REPORT_CONTINUATION, text.c_str());
    return 1;
  }
  return 0;
}

bool FunctionListCsv::WriteRow(const std::vector<std::string>& fields) {
  if (failed_) return false;
  csv::ClearCsvLineBuffer(line_);
  for (const std::string& f : fields)
    if (AddField(f)) return false;
  return FinishRow() == 0;
}

bool FunctionListCsv::Commit() {
  if (failed_) {
    file_.Discard();
    return false;
  }
  // Rows below the block size are still in memory here, so a short list is written entirely by
  // this call.
  if (!pending_.empty() && !file_.Write(pending_.data(), pending_.size())) {
    file_.Discard();
    return false;
  }
  pending_.clear();
  return file_.Commit();
}

void FunctionListCsv::Discard() { file_.Discard(); }

}  // namespace docuvane
