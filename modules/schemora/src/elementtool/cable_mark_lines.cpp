// The rows of a cable mark (see cable_mark_lines.h).
#include "elementtool/cable_mark_lines.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "elementtool/attribute_rows.h"
#include "elementtool/cell_designation_texts.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr uint32_t kMarkOptionB = 1u << 1;

// A field number of a cell as an index of the field table: outside 1..254 the first field.
int CableMarkFieldIndex(int field) { return field >= 1 && field <= 254 ? field - 1 : 0; }

std::string CableMarkLetter(int letterNumber, bool upper) {
  if (letterNumber < 1) return std::string();
  char text[8] = {};
  NumberToLetterCode(letterNumber - 1, upper ? 1 : 0, text, sizeof text);
  return text;
}

std::string SettingsText(const char* field, size_t size, const char* fallback) {
  const std::string text(field, strnlen(field, size));
  return text.empty() ? fallback : text;
}

}  // namespace

CableMarkSummary BuildCableMarkSummary(int c, int r, int viaField) {
  CableMarkSummary out;
  char label[260];
  if (viaField) SharedRowText(407, label, sizeof label);
  else SharedRowLabel(347, label, sizeof label);
  out.label = label;
  const ProjectSettingsRecord* settings = Settings();
  const std::string noCable = settings ? SettingsText(settings->default_cable_text, sizeof settings->default_cable_text, "???") : "???";
  const std::string noCore = settings ? SettingsText(settings->default_core_text, sizeof settings->default_core_text, "??") : "??";
  if (viaField) {
    out.value = "[ =" + FieldIdText(CableMarkFieldIndex(CellDevice(c, r))) + " ] -> ";
    out.flags = 0x2000;
  }
  const uint32_t wire = WireOf(c, r);
  const int field = sheet::GetCellCableField(c, r);
  if (settings && field != settings->current_field) out.value += "=" + FieldIdText(CableMarkFieldIndex(field)) + " ";
  const int cable = sheet::GetCableNumberBits(wire);
  const int letter = static_cast<int>((wire >> 3) & 0x3F);
  const bool upper = (wire & kMarkOptionB) != 0;
  if (cable > 0) {
    const int start = common::Stores().fieldTable.field_numbers[CableMarkFieldIndex(field)];
    out.value += std::to_string(cable + start - 1);
  } else {
    out.value += upper ? CableMarkLetter(letter, true) : noCable;
    out.flags |= 0x1000;
  }
  const int core = sheet::GetCellCableCore(c, r);
  out.value += "/" + (core > 0 ? std::to_string(core) : noCore);
  if (cable > 0) out.value += " (" + CableMarkLetter(letter, upper) + ")";
  return out;
}

void AddCableMarkSummaryLine(HWND list, ListControlDesc& desc, int c, int r, int viaField) {
  const CableMarkSummary s = BuildCableMarkSummary(c, r, viaField);
  AddAttributeRow(list, desc, s.flags, s.label.c_str(), s.value.c_str());
}

}  // namespace schemora
