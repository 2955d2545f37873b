// The project store's signature ladder and the segments of level 1, element 1 and level 2 that
// every module reads, with the conversions of their older layouts.
#include "common/project/project_store.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/placeholder_texts.h"
#include "common/base/version_text.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common {

ProjectStoreState& Stores() {
  static ProjectStoreState* state = [] {
    static ProjectStoreState storage;
    ProjectStoreState* s = &storage;
    memset(&s->header, 0, sizeof s->header);
    memset(&s->fieldTable, 0, sizeof s->fieldTable);
    memset(&s->descriptions, 0, sizeof s->descriptions);
    memset(&s->fieldHeader, 0, sizeof s->fieldHeader);
    memset(&s->pageOffsets, 0, sizeof s->pageOffsets);
    return s;
  }();
  return *state;
}

namespace {

const char kCommonPlans[] = "L\xe9tes\xedtm\xe9ny k\xf6z\xf6s tervek!....";

struct ProjectSignature {
  int code;
  const char* name;
};

// In the order in which they are compared.
const ProjectSignature kProjectSignatures[] = {
    {39, "ProjectData for Brinvexo STROVAN V100L"},      {1, "ProjectDataBase for Brinvexo STROVAN V?.0"},
    {2, "ProjectDataBase for Brinvexo STROVAN V6.3L"},   {3, "ProjectDataBase for Brinvexo STROVAN V6.4L"},
    {4, "ProjectDataBase for Brinvexo STROVAN V7.0L"},   {6, "ProjectDataBase for Brinvexo STROVAN V6.0"},
    {7, "ProjectDataBase for Brinvexo STROVAN V6.3"},    {8, "ProjectDataBase for Brinvexo STROVAN V6.4"},
    {9, "ProjectDataBase for Brinvexo STROVAN V7.0"},    {11, "ProjectData for Brinvexo STROVAN V8.0L"},
    {13, "ProjectData for Brinvexo STROVAN V8.0"},       {15, "ProjectData for Brinvexo STROVAN V8.3L"},
    {17, "ProjectData for Brinvexo STROVAN V8.3"},       {19, "ProjectData for Brinvexo STROVAN V8.4L"},
    {21, "ProjectData for Brinvexo STROVAN V8.4"},       {23, "ProjectData for Brinvexo STROVAN V8.5L"},
    {25, "ProjectData for Brinvexo STROVAN V8.5"},       {27, "ProjectData for Brinvexo STROVAN V9.0L"},
    {29, "ProjectData for Brinvexo STROVAN V9.0"},       {31, "ProjectData for Brinvexo STROVAN V9.1L"},
    {33, "ProjectData for Brinvexo STROVAN V9.1"},       {37, "ProjectData for Brinvexo STROVAN V100"},
};

int VersionCode() {
  const Ond* ond = Module().ond;
  return ond ? ond->project_version_code : 0;
}

int CurrentField() { return Module().settings ? Module().settings->current_field : 0; }

// Reads a segment into a buffer of `size` bytes; the bytes read, or -1 when the read failed.
int ReadSegment(int unit, int level, int element, int segment, void* buffer, int size) {
  int length = 0;
  if (DataBaseSegmensRead(unit, level, element, segment, buffer, size, &length) < 0) return -1;
  return length;
}

bool ProjectWritable() {
  const Ond* ond = Module().ond;
  return Stores().projectOpen && ond && ond->project_writable;
}

// After a write into the project store: the unit is flushed and the plan counts as changed.
int AfterWrite(int unit, int result) {
  if (result < 0) return result;
  DataBaseUnitCloseOpen(unit);
  if (Ond* ond = Module().ond) ond->plan_changed = 1;
  return result;
}

void FieldId(char (&slot)[17], int field) {
  memset(slot, 0, sizeof slot);
  snprintf(slot, sizeof slot, "ME%03i", field);
}

}  // namespace

void MakeProjectStoreReadOnly() {
  Ond* ond = Module().ond;
  if (ond) ond->project_writable = 0;
  if (Stores().projectOpen) SetDataBaseOnlyReadAble(Stores().projectUnit);
  Stores().fieldTableCounter = -1;
}

}  // namespace common

using common::SetSlot;
using common::SlotIs;
using common::Stores;

namespace common {
bool OpenedReadOnly(int code) {
  static const int kReadOnlyCodes[] = {2, 3, 4, 11, 15, 19, 23, 27, 31};
  for (int c : kReadOnlyCodes)
    if (c == code) return true;
  return false;
}
}  // namespace common

int GetProjectDataVersion(int unit) {
  char name[64] = {0};
  if (DataBaseNameRead(unit, 0, 1, name, sizeof name) < 0) return 0;
  for (const common::ProjectSignature& s : common::kProjectSignatures)
    if (strcmp(name, s.name) == 0) return s.code;
  return 0;
}

void ReadProjectHeader(int unit) {
  ProjectHeaderRecord& h = Stores().header;
  memset(&h, 0, sizeof h);
  SetSlot(h.name, common::Placeholders().unnamed);
  SetSlot(h.second_name, common::Placeholders().unnamed);
  if (!Stores().projectOpen) return;
  uint8_t buffer[sizeof h];
  memset(buffer, 0, sizeof buffer);
  int length = common::ReadSegment(unit, 1, 1, 1, buffer, sizeof buffer);
  if (length <= 0) return;
  if (length >= 6 && SlotIs(reinterpret_cast<const char*>(buffer), 6, "V7.00")) {
    memcpy(&h, buffer, static_cast<size_t>(length));
    return;
  }
  if (length == 244) {
    // The older record: seven texts, moved in order into the new text slots.
    const size_t oldAt[7] = {0, 37, 78, 120, 151, 182, 213};
    const size_t oldWidth[7] = {37, 41, 42, 31, 31, 31, 31};
    char* newSlots[7] = {h.name, h.second_name, h.text_84, h.text_126, h.text_157, h.text_188, h.text_219};
    const size_t newWidth[7] = {sizeof h.name, sizeof h.second_name, sizeof h.text_84, sizeof h.text_126,
                                sizeof h.text_157, sizeof h.text_188, sizeof h.text_219};
    for (int i = 0; i < 7; ++i) {
      char text[64] = {0};
      memcpy(text, buffer + oldAt[i], oldWidth[i]);
      SetSlot(newSlots[i], newWidth[i], text);
    }
    SetSlot(h.version, "V7.00");
  }
}

void ResetFieldTable(void) {
  ProjectFieldTable& t = Stores().fieldTable;
  memset(&t, 0, sizeof t);
  for (int field = 1; field <= 254; ++field) common::FieldId(t.field_ids[field - 1], field);
  SetSlot(t.field_ids[254], "ME000");
  for (int i = 0; i < 255; ++i) t.field_numbers[i] = 1;
  Stores().fieldTableCounter = 255;
}

namespace {

// The "V7.00" table of 128 fields (2950 bytes): ids of fields 1..127 and of the common plans in
// slot 128, one int32 per slot (128 standing for the common plans) and one int16 per slot.
void ConvertFieldTableV700(ProjectFieldTable& t, const uint8_t* old) {
  for (int slot = 0; slot < 128; ++slot) {
    char id[18] = {0};
    memcpy(id, old + 6 + 17 * slot, 17);
    int32_t number;
    memcpy(&number, old + 2182 + 4 * slot, sizeof number);
    if (number == 128) number = 255;
    int16_t value;
    memcpy(&value, old + 2694 + 2 * slot, sizeof value);
    int target = slot == 127 ? 254 : slot;
    SetSlot(t.field_ids[target], id);
    t.field_numbers[target] = number;
    t.entries[target].low = static_cast<uint16_t>(value);
  }
}

// The oldest table: 7-byte ids of 128 slots behind the version text.
void ConvertFieldTableOldest(ProjectFieldTable& t, const uint8_t* old) {
  for (int slot = 0; slot < 128; ++slot) {
    char id[8] = {0};
    memcpy(id, old + 6 + 7 * slot, 7);
    SetSlot(t.field_ids[slot == 127 ? 254 : slot], id);
  }
}

}  // namespace

void ReadFieldTable(int unit) {
  ResetFieldTable();
  if (!Stores().projectOpen) return;
  ProjectFieldTable& t = Stores().fieldTable;
  static uint8_t buffer[sizeof(ProjectFieldTable)];
  memset(buffer, 0, sizeof buffer);
  int length = common::ReadSegment(unit, 1, 1, 3, buffer, sizeof buffer);
  if (length <= 0) return;
  const char* version = reinterpret_cast<const char*>(buffer);
  if (SlotIs(version, 6, "V10.0")) {
    memcpy(&t, buffer, static_cast<size_t>(length));
  } else if (SlotIs(version, 6, "V8.40")) {
    memcpy(&t, buffer, static_cast<size_t>(length));
    for (FieldTableEntry& e : t.entries) e.low = 0;
  } else if (common::CompareVersionText(version, 6, "V10.0") == common::VersionOrder::Newer) {
    // Written by a newer program: keep the reset table and never write this one back.
    NewVersionDetectedError(nullptr);
    common::MakeProjectStoreReadOnly();
  } else if (SlotIs(version, 6, "V7.00") && length == 2950) {
    ConvertFieldTableV700(t, buffer);
  } else if (length == 1089) {
    ConvertFieldTableOldest(t, buffer);
  }
}

void ResetFieldDescriptions(void) {
  ProjectFieldDescriptions& d = Stores().descriptions;
  memset(&d, 0, sizeof d);
  for (int i = 0; i < 254; ++i) SetSlot(d.names[i], common::Placeholders().noName);
  SetSlot(d.names[254], common::kCommonPlans);
}

void ReadFieldDescriptions(int unit) {
  ResetFieldDescriptions();
  if (!Stores().projectOpen) return;
  ProjectFieldDescriptions& d = Stores().descriptions;
  static uint8_t buffer[sizeof(ProjectFieldDescriptions)];
  memset(buffer, 0, sizeof buffer);
  int length = common::ReadSegment(unit, 1, 1, 4, buffer, sizeof buffer);
  if (length <= 0) return;
  const char* version = reinterpret_cast<const char*>(buffer);
  if (common::CompareVersionText(version, 6, "V8.40") == common::VersionOrder::Newer) {
    NewVersionDetectedError(nullptr);
    common::MakeProjectStoreReadOnly();
    return;
  }
  if (length == static_cast<int>(sizeof d)) {
    memcpy(&d, buffer, sizeof d);
  } else if (length == 13574 && SlotIs(version, 6, "V7.00")) {
    // 128 fields, the common plans in the last slot.
    for (int slot = 0; slot < 128; ++slot) {
      int target = slot == 127 ? 254 : slot;
      d.field_state[target] = buffer[6 + slot];
      char text[38] = {0};
      memcpy(text, buffer + 134 + 37 * slot, 37);
      SetSlot(d.names[target], text);
      memcpy(text, buffer + 4870 + 37 * slot, 37);
      SetSlot(d.descriptions[target], text);
      char shortText[32] = {0};
      memcpy(shortText, buffer + 9606 + 31 * slot, 31);
      SetSlot(d.texts[target], shortText);
    }
  }
}

void ResetCurrentFieldHeader(void) {
  FieldHeaderRecord& h = Stores().fieldHeader;
  memset(&h, 0, sizeof h);
  SetSlot(h.version, "V7.00");
  int field = common::CurrentField();
  if (field == 255) {
    SetSlot(h.id, "ME000");
    SetSlot(h.name, common::kCommonPlans);
  } else {
    common::FieldId(h.id, field);
    SetSlot(h.name, common::Placeholders().unnamed);
  }
}

void ReadCurrentFieldHeader(int unit) {
  ResetCurrentFieldHeader();
  int field = common::CurrentField();
  if (field == 0 || !Stores().projectOpen) return;
  int element = (field == 255 && common::VersionCode() < 19) ? 128 : field;
  FieldHeaderRecord& h = Stores().fieldHeader;
  uint8_t buffer[sizeof h];
  memset(buffer, 0, sizeof buffer);
  int length = common::ReadSegment(unit, 2, element, 1, buffer, sizeof buffer);
  if (length <= 0) return;
  memcpy(&h, buffer, static_cast<size_t>(length));
  UpgradeCurrentFieldHeader(length);
}

void UpgradeCurrentFieldHeader(int bytesRead) {
  FieldHeaderRecord& h = Stores().fieldHeader;
  if (SlotIs(h.version, 6, "V7.00")) return;
  uint8_t old[82];
  memcpy(old, &h, sizeof old);
  ResetCurrentFieldHeader();
  if (bytesRead != 82) return;
  // The older header: kind, a 7-byte id and two names.
  h.state = old[0];
  char text[38] = {0};
  memcpy(text, old + 1, 7);
  SetSlot(h.id, text);
  memcpy(text, old + 8, 37);
  SetSlot(h.name, text);
  memcpy(text, old + 45, 37);
  SetSlot(h.second_name, text);
}

void ReadFieldPageNumberOffsets(int unit) {
  FieldPageNumberOffsets& o = Stores().pageOffsets;
  int length = Stores().projectOpen ? common::ReadSegment(unit, 1, 1, 5, &o, sizeof o) : -1;
  if (length != static_cast<int>(sizeof o))
    for (int16_t& first : o.first_page) first = 1;
}

int WriteProjectFieldTable(int unit) {
  if (!common::ProjectWritable() || Stores().fieldTableCounter == -1) return 0;
  ProjectFieldTable& t = Stores().fieldTable;
  SetSlot(t.version, "V10.0");
  int result = DataBaseSegmensWrite(unit, 1, 1, 3, &t, sizeof t);
  Stores().fieldTableCounter = 255;
  return common::AfterWrite(unit, result);
}

int WriteProjectDisplaySettings(int unit) {
  Ond* ond = common::Module().ond;
  if (!common::ProjectWritable() || !ond->project_display_settings) return 0;
  ProjectDisplaySettings* d = ond->project_display_settings;
  SetSlot(d->version, "V8.40");
  return common::AfterWrite(unit, DataBaseSegmensWrite(unit, 1, 1, 6, d, sizeof *d));
}

void SetFieldPageNumberOffset(int unit, int offset) {
  int field = common::CurrentField();
  if (field == 0) return;
  FieldPageNumberOffsets& offsets = Stores().pageOffsets;
  if (offsets.first_page[field - 1] == offset) return;
  offsets.first_page[field - 1] = static_cast<int16_t>(offset);
  if (!common::ProjectWritable()) return;
  int count = 0;
  DataBaseGetSegmens(unit, 1, 1, &count, nullptr, 0);
  if (count < 8) DataBaseSetSegmens(unit, 1, 1, 8);
  common::AfterWrite(unit, DataBaseSegmensWrite(unit, 1, 1, 5, &Stores().pageOffsets, sizeof Stores().pageOffsets));
}

namespace {

const int32_t kDisplayFlagBits = 0x80 | 0x100 | 0x200;

}  // namespace

void ClearHostDisplaySettings(void) {
  ApplDllVezMu* host = common::Module().host;
  if (!host) return;
  if (host->display_settings) memset(host->display_settings, 0, 537);
  if (host->display_translation_settings) memset(host->display_translation_settings, 0, sizeof(HostDisplayBlock));
  host->system_flags &= ~kDisplayFlagBits;
}

void ApplyProjectDisplaySettings(void) {
  ApplDllVezMu* host = common::Module().host;
  Ond* ond = common::Module().ond;
  if (!host || !ond || !ond->project_display_settings) return;
  const ProjectDisplaySettings& d = *ond->project_display_settings;
  if (host->display_translation_settings) memcpy(host->display_translation_settings, &d.host, sizeof d.host);
  host->system_flags &= ~kDisplayFlagBits;
  if (d.use_fonts) host->system_flags |= 0x80;
  if (d.use_colours) host->system_flags |= 0x100;
  if (d.use_line_widths) host->system_flags |= 0x200;
  if (d.host.translation_on && d.host.dictionary[0]) LoadingDictionaryFile(host->main_window);
}

void LoadProjectSegment6Block(int unit) {
  Ond* ond = common::Module().ond;
  if (!ond || !ond->project_display_settings) return;
  ProjectDisplaySettings& d = *ond->project_display_settings;
  memset(&d, 0, sizeof d);
  ClearHostDisplaySettings();
  if (Stores().projectOpen) {
    int length = common::ReadSegment(unit, 1, 1, 6, &d, sizeof d);
    if (length > 0 && !SlotIs(d.version, "V8.40")) {
      if (common::CompareVersionText(d.version, sizeof d.version, "V8.40") == common::VersionOrder::Newer) {
        NewVersionDetectedError(nullptr);
        common::MakeProjectStoreReadOnly();
      }
      memset(&d, 0, sizeof d);
    }
  }
  ApplyProjectDisplaySettings();
}
