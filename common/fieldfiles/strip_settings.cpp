// The terminal strip settings of a mounting place: the project's settings (project store, level 1,
// element 2, segments 1 and 2), the field's second part (field store, level 0, element 12,
// segment 2) and the place's own record (field store, level 1, place element, segment 1), each
// later source over the earlier one; older layouts of 15, 30 and 62 strips converted.
#include <string.h>

#include <algorithm>

#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_internal.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace common {
namespace {

using namespace fieldfiles;

constexpr int kFirst = kStripSettingsFirstPart;
constexpr int kSecond = kStripSettingsSecondPart;
constexpr int kWhole = static_cast<int>(sizeof(TerminalStripSettings));
constexpr int kV900Length = 1312;

uint8_t* Bytes(TerminalStripSettings& s) { return reinterpret_cast<uint8_t*>(&s); }

// An older record of n strips keeps the same columns one after another, each n wide: the four
// wire style bytes, the int32, the three int16 and the byte column, then per-strip data. Its
// columns go to their places for 62 strips; strips it does not have keep their defaults.
void ConvertColumns(const uint8_t* old, int length, int strips, TerminalStripSettings& s) {
  struct Column {
    int width;
    uint8_t* to;
  };
  const Column columns[] = {
      {1, s.wire_style[0]},
      {1, s.wire_style[1]},
      {1, s.wire_style[2]},
      {1, s.wire_style[3]},
      {4, reinterpret_cast<uint8_t*>(s.value_256)},
      {2, reinterpret_cast<uint8_t*>(s.value_504)},
      {2, reinterpret_cast<uint8_t*>(s.value_628)},
      {2, reinterpret_cast<uint8_t*>(s.value_752)},
      {1, s.value_876},
  };
  memcpy(&s.byte_7, old + 7, 1);
  int at = 8;
  for (const Column& c : columns) {
    const int bytes = c.width * strips;
    if (at + bytes > length) return;
    memcpy(c.to, old + at, static_cast<size_t>(bytes));
    at += bytes;
  }
  const int rest = std::min(length - at, static_cast<int>(sizeof s.strip_data));
  if (rest > 0) memcpy(s.strip_data, old + at, static_cast<size_t>(rest));
}

// Brings a record read with an older version text to the current layout. `stored` holds the
// `length` bytes that were read (the first part, or the place's whole record).
void ConvertSettings(const uint8_t* stored, int length, TerminalStripSettings& s) {
  int tag = ClassifyTag(stored + 1, 6, {"V10.0", "V9.00", "V8.00"});
  if (tag == 0) return;
  const uint8_t source = s.source;
  if (tag == kTagRefused || length < 8) {
    // A record of a newer program (or too short to be one) is not taken: the defaults stay.
    ResetTerminalStripSettings(&s);
    s.source = source;
    return;
  }
  Scratch old(length);
  if (!old.data()) return;
  memcpy(old.data(), stored, static_cast<size_t>(length));
  ResetTerminalStripSettings(&s);
  s.source = source;
  if (tag == 1) {
    // 62 strips in the current columns: the first part as far as it was stored; a record longer
    // than 1312 bytes also brings its second part as its last 374 bytes.
    memcpy(Bytes(s), old.data(), static_cast<size_t>(std::min(length, kFirst)));
    if (length > kV900Length && length >= kSecond)
      memcpy(Bytes(s) + kFirst, old.data() + length - kSecond, kSecond);
  } else {
    ConvertColumns(old.data(), length, tag == 2 ? 30 : 15, s);
  }
  memcpy(s.version, "V10.0", 6);
}

int ProjectUnit() { return Stores().projectUnit; }
int FieldUnit() { return Stores().fieldUnit; }

bool ProjectWritable() {
  const Ond* ond = Module().ond;
  return Stores().projectOpen && ond && ond->project_writable;
}

// The project has no strip settings yet: an old state file "<project>.Srk" of the project's
// ".All" folder is taken over into the project store, and the file deleted.
void TakeOverOldStateFile(TerminalStripSettings& s) {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state || !ProjectWritable()) return;
  if (!EnsureSegments(ProjectUnit(), 1, 2, 2)) return;
  char name[34] = {0};
  memcpy(name, ond->system_state->project_name, sizeof ond->system_state->project_name);
  char path[MAX_PATH];
  MakeProjectAllFilePath(name, ".Srk", path);
  TerminalStripSettings old;
  ResetTerminalStripSettings(&old);
  if (!LoadDataState(path, &old, kWhole)) return;
  if (DataBaseSegmensWrite(ProjectUnit(), 1, 2, 1, &old, kFirst) < 0 ||
      DataBaseSegmensWrite(ProjectUnit(), 1, 2, 2, Bytes(old) + kFirst, kSecond) < 0)
    return;
  DataBaseUnitCloseOpen(ProjectUnit());
  DeleteFileA(path);
  s = old;
  s.source = 0;
}

}  // namespace
}  // namespace common

void ResetTerminalStripSettings(TerminalStripSettings* settings) {
  if (!settings) return;
  TerminalStripSettings& s = *settings;
  memset(&s, 0, sizeof s);
  s.loaded = 255;
  memcpy(s.version, "V10.0", 6);
  s.byte_7 = 255;
  static const uint8_t kStyle[4] = {32, 1, 52, 0};
  static const uint8_t kColumns[6] = {1, 0, 1, 1, 1, 1};
  for (int i = 0; i < kStripSettingsStrips; ++i) {
    for (int b = 0; b < 4; ++b) s.wire_style[b][i] = kStyle[b];
    s.value_504[i] = 64;
    s.value_628[i] = 60;
    s.value_752[i] = 5;
    s.value_876[i] = 2;
    for (int c = 0; c < 6; ++c) s.columns[c][i] = kColumns[c];
  }
  s.source = 0;
  s.byte_2985 = 255;
}

void LoadPlaceTerminalStripSettings(int place) {
  using namespace common;
  TerminalStripSettings& s = ListFiles().settings;
  ResetTerminalStripSettings(&s);

  // 1. The project's settings.
  if (Stores().projectOpen) {
    TerminalStripSettings read = s;
    int first = 0;
    int second = 0;
    if (DataBaseSegmensRead(ProjectUnit(), 1, 2, 1, &read, kFirst, &first) >= 0 && first > 0) {
      DataBaseSegmensRead(ProjectUnit(), 1, 2, 2, Bytes(read) + kFirst, kSecond, &second);
      if (memcmp(read.version, "V9.00", 6) == 0) memcpy(read.version, "V10.0", 6);
      s = read;
      s.source = 0;
      ConvertSettings(Bytes(read), first, s);
    } else {
      // 2. None yet: the project's old state file, when there is one.
      TakeOverOldStateFile(s);
    }
  }

  // 3. The field's second part.
  if (Stores().fieldOpen) {
    uint8_t part[kSecond];
    int length = 0;
    int count = 0;
    if (DataBaseGetSegmens(FieldUnit(), 0, 12, &count, nullptr, 0) < 0 || count < 1) {
      if (plan_data::FieldStoreWritable()) DataBaseSetSegmens(FieldUnit(), 0, 12, 2);
    } else if (DataBaseSegmensRead(FieldUnit(), 0, 12, 2, part, kSecond, &length) >= 0 && length == kSecond) {
      memcpy(Bytes(s) + kFirst, part, kSecond);
      s.source = 1;
    }

    // 4. The place's own record, when it is stored whole (or in a layout of fewer strips).
    int element = PlaceListElement(place);
    if (element >= 1) {
      Scratch record(kWhole);
      int read = 0;
      if (record.data() &&
          DataBaseSegmensRead(FieldUnit(), 1, element, 1, record.data(), kWhole, &read) >= 0 && read >= 8) {
        int tag = fieldfiles::ClassifyTag(record.data() + 1, 6, {"V10.0", "V9.00", "V8.00"});
        if (read == kWhole && tag == 0) {
          memcpy(&s, record.data(), kWhole);
          s.source = 2;
        } else if (tag > 0 || (tag == fieldfiles::kTagUntagged && read < kWhole)) {
          s.source = 2;
          ConvertSettings(record.data(), read, s);
        }
      }
    }
  }
  s.loaded = 255;
}
