// The module's small master-data services (see record_lists.h).
#include "devices/record_lists.h"

#include <string.h>

#include <vector>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "libs/datascope/data_scope.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

// One append-only list with a read position and the count fixed at its rewind.
template <typename Record>
struct RecordList {
  // Reading follows a fixed order: append, rewind, then Next until it returns null. Before the
  // first rewind readCount is 0, so nothing is returned.
  std::vector<Record> records;
  size_t readAt = 0;
  size_t readCount = 0;
  void Clear() {
    records.clear();
    readAt = readCount = 0;
  }
  void Rewind() {
    readAt = 0;
    // Records appended later wait for the next rewind: after three records, a rewind and a fourth
    // record, Next returns three.
    readCount = records.size();
  }
  // The pointer goes into the vector and may become invalid at the next append, so callers copy
  // the record at once.
  const Record* Next() { return readAt < readCount && readAt < records.size() ? &records[readAt++] : nullptr; }
};

RecordList<UsageResult>& Usage() {
  static RecordList<UsageResult> list;
  return list;
}
RecordList<SymbolPageRecord>& SymbolPages() {
  static RecordList<SymbolPageRecord> list;
  return list;
}

void CopyText(char* to, size_t size, const char* from) {
  // The zero fill and the limit of size - 1 always leave a terminator; a null source gives an
  // empty text.
  memset(to, 0, size);
  if (from) memcpy(to, from, strnlen(from, size - 1));
}

}  // namespace

int FindMaterialByArticleCode(const char* code, int* material) {
  if (!code || !material) return 1;
  // In the qualified scope no folder is searched and *material stays untouched.
  if (Scope() == datascope::kScopeQualified) return 0;
  return FindMaterialNumberInFolder(State().scopeFolder, code, material);
}

void AddUsageResult(int field, const char* designation, int nominal, const char* text) {
  UsageResult r = {};
  r.field = field;
  CopyText(r.designation, sizeof r.designation, designation);
  r.nominal = nominal;
  CopyText(r.text, sizeof r.text, text);
  Usage().records.push_back(r);
}
void ClearUsageResults() { Usage().Clear(); }
void RewindUsageResults() { Usage().Rewind(); }
int NextUsageResult(int* field, char* designation18, int* nominal, char* text63) {
  // Outputs are preset, so the end of the list leaves -1 and empty texts. Each pointer may be
  // null; the text buffers must hold 18 and 63 bytes.
  if (field) *field = -1;
  if (nominal) *nominal = -1;
  if (designation18) memset(designation18, 0, 18);
  if (text63) memset(text63, 0, 63);
  const UsageResult* r = Usage().Next();
  if (!r) return 0;
  if (field) *field = r->field;
  if (nominal) *nominal = r->nominal;
  if (designation18) memcpy(designation18, r->designation, 18);
  if (text63) memcpy(text63, r->text, 63);
  return 1;
}

void AddSymbolPageRecord(SymbolPageRecord record) { SymbolPages().records.push_back(record); }
void ClearSymbolPageRecords() { SymbolPages().Clear(); }
void RewindSymbolPageRecords() { SymbolPages().Rewind(); }
int NextSymbolPageRecord(SymbolPageRecord* out) {
  // Cleared first, so a caller gets a zeroed record at the end of the list.
  if (out) memset(out, 0, sizeof *out);
  const SymbolPageRecord* r = SymbolPages().Next();
  if (!r) return 0;
  if (out) *out = *r;
  return 1;
}

}  // namespace datora
