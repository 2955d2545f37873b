// The collection step of the field connect cable rebuild.
#include "cables/field_connect_rebuild.h"

#include <string.h>

#include <vector>

#include "cables/cable_state.h"
#include "cables/escape_key.h"
#include "cables/field_connect_file.h"
#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "pageconnect/page_connect_file.h"
#include "records/ond.h"

namespace schemora {

namespace {

constexpr int kMessageFile = 131;
constexpr int kMessageHeader = 132;

Ond* Operation() { return common::Module().ond; }
bool Running() { return Operation() && Operation()->OperationRunFlag; }
void Stop() {
  if (Ond* ond = Operation()) ond->OperationRunFlag = 0;
}
bool Escape(HWND owner) {
  if (!owner || !PollEscapeKey(owner)) return false;
  Stop();
  return true;
}

int16_t Int16At(const PageConnectRecord& r, int offset) {
  int16_t v;
  memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + offset, sizeof v);
  return v;
}

// A connection point on a sheet of the grid (80 columns, 50 rows).
bool OnSheet(const PageConnectRecord& r) { return r.page >= 1 && r.page <= 512 && r.column <= 79 && r.row <= 49; }

}  // namespace

void MatchPageConnectionInField(HWND owner, const PageConnectRecord& r) {
  const int target = r.target_field;
  const int current = CurrentField();
  std::vector<PageConnectRecord> records;
  int recordSize = 0;
  const int read = ReadPageConnectRecords(target, &records, &recordSize);
  if (read == kPageConnectMissing) {
    if (!AskPageConnectFile(owner, kMessageFile, target)) Stop();
    return;
  }
  if (read == kPageConnectForeign) {
    if (!AskPageConnectFile(owner, kMessageHeader, target)) Stop();
    return;
  }
  for (const PageConnectRecord& f : records) {
    if (Escape(owner) || !Running()) return;
    if (!OnSheet(f) || f.target_field == 0 || f.target_field == target) continue;
    const bool pointsBack = f.target_field == current && f.target_page == r.page && f.target_column == r.column &&
                            f.target_row == r.row;
    const bool sitsThere = f.page == r.target_page && f.column == r.target_column && f.row == r.target_row;
    if (!pointsBack && !sitsThere) continue;
    if (!(pointsBack && sitsThere)) ++Operation()->error_count;
    if (f.kind == 1) {
      const uint8_t core = reinterpret_cast<const uint8_t*>(&f)[107];
      RegisterFieldConnectCore(target, Int16At(f, 20), Int16At(f, 18), static_cast<int8_t>(core), r.page, r.column,
                               r.row);
    }
    return;
  }
}

void CollectFieldConnectCores(HWND owner) {
  Ond* ond = Operation();
  if (!ond) return;
  ond->OperationRunFlag = 1;
  ond->error_count = 0;
  const int current = CurrentField();
  std::vector<PageConnectRecord> records;
  int recordSize = 0;
  const int read = ReadPageConnectRecords(current, &records, &recordSize);
  if (read == kPageConnectMissing) {
    ReportPageConnectFile(owner, kMessageFile, current);
    return;
  }
  if (read == kPageConnectForeign) {
    ReportPageConnectFile(owner, kMessageHeader, current);
    return;
  }
  const ProjectFieldDescriptions& fields = common::Stores().descriptions;
  for (const PageConnectRecord& r : records) {
    if (Escape(owner) || !Running()) return;
    if (!OnSheet(r) || r.target_field == 0 || r.target_field == current || r.target_page == 0 || r.kind == 1) continue;
    if (fields.field_state[r.target_field - 1] != 2) continue;
    MatchPageConnectionInField(owner, r);
  }
}

}  // namespace schemora
