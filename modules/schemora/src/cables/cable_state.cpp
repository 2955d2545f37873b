// The cable work state and the readers of the loaded cable file (see cable_state.h).
#include "cables/cable_state.h"

#include <stdlib.h>
#include <string.h>

#include "common/fieldfiles/cable_file.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "records/project_settings_record.h"

namespace schemora {

// The state is built at the first call and every caller gets the same object, so a value set
// through one reference is seen by all.
CableEditState& CableWork() {
  static CableEditState state;
  return state;
}

int CurrentField() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

CableRecordBuffer& WorkCable() { return common::CableFile().record; }

// An index outside the table yields one shared spare entry, zeroed at each such call, so a write
// to it never reaches the loaded table.
CableTableEntry& CableEntry(int index) {
  static CableTableEntry none;
  if (index < 0 || index >= kCableEntries) {
    memset(&none, 0, sizeof none);
    return none;
  }
  return common::CableFile().table.entries[index];
}

// A table under rewriting counts as not loaded, which makes EnsureCableFile load it again.
int LoadedCableField() {
  const common::CableFileState& s = common::CableFile();
  return s.tableLoaded && !s.rewriting ? s.current : 0;
}

bool CableTableUsable() { return common::CableFile().tableLoaded; }

int EnsureCableFile(int field) {
  // Field 0 must not get here, because LoadedCableField also answers 0 for "none" and the two
  // would match.
  if (field >= 1 && LoadedCableField() == field) return 2;
  return LoadPlaceCableTable(field);
}

CableCoreRecord* WorkCore(int core) {
  if (core < 1 || core > kCableCores) return nullptr;
  return &WorkCable().cores[core - 1];
}

// The double lies packed in the record, so it is copied bytewise instead of being read through a
// pointer that may be misaligned.
double CableLength(const CableRecord& record) {
  double v = 0;
  memcpy(&v, &record.length, sizeof v);
  return v;
}

void SetCableLength(CableRecord& record, double length) { memcpy(&record.length, &length, sizeof length); }

bool ReadLengthText(HWND dialog, int id, int chars, double* value) {
  // At most 31 characters are read. strtod stops at the first character that is no number, so
  // "12.50 [m]" gives 12.5; without a number *value becomes 0.
  char text[32] = {0};
  GetDlgItemTextA(dialog, id, text, chars + 1 < 32 ? chars + 1 : 32);
  char* end = nullptr;
  *value = strtod(text, &end);
  return end != text;
}

void CopyText(char* out, int outSize, const char* field, int fieldSize) {
  if (!out || outSize < 1) return;
  // The field may fill its width without a closing zero. The result is cut to fit and closed:
  // "ABCD" with outSize 3 gives "AB".
  const int n = static_cast<int>(strnlen(field, static_cast<size_t>(fieldSize)));
  const int k = n < outSize - 1 ? n : outSize - 1;
  memcpy(out, field, static_cast<size_t>(k));
  out[k] = 0;
}

}  // namespace schemora
