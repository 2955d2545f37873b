// The sign record of a potential: loaded from its POT_POTENTIAL row, and its text.
#include "potential_sign_record.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace potentials {
namespace {

// Copies at most the field's width - 1 bytes of the text and terminates it.
void CopyBounded(char* field, size_t width, const std::string& text) {
  // The width must be at least 1, as width - 1 would wrap around for 0. A 40-byte text in a
  // 32-byte field is cut to 31 bytes and the terminator.
  const size_t n = text.size() < width - 1 ? text.size() : width - 1;
  memcpy(field, text.data(), n);
  field[n] = 0;
}

// The designation text of a field (1..255) from the project's field table.
std::string FieldDesignation(int field) {
  // Field numbers count from 1 and the table from 0. Anything outside the range, including the 0
  // that CurrentFieldNumber gives without settings, yields an empty designation.
  if (field < 1 || field > 255) return std::string();
  const char* id = common::Stores().fieldTable.field_ids[field - 1];
  // An id may fill its whole slot without a terminator, so the length is bounded by the slot size.
  return std::string(id, strnlen(id, sizeof common::Stores().fieldTable.field_ids[0]));
}

int CurrentFieldNumber() {
  const ProjectSettingsRecord* s = common::Module().settings;
  return s ? s->current_field : 0;
}

int CurrentPageNumber() {
  const PlanStateRecord* p = common::Module().planState;
  return p ? p->current_page : 0;
}

HWND MainWindow() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->main_window : nullptr;
}

}  // namespace

bool& PotencialLoadErrorsSilenced() {
  // Returned by reference so that the load error box can set it and later loads see it.
  static bool silenced = false;
  return silenced;
}

void PotencialToSignRecord(Potencial p, PotencialSignRecord* r) {
  // Clearing first also empties the fields that no potential column fills, such as the dialog
  // pages and equalName. For a missing potential the state stays 0 here; LoadPotencialSignData
  // sets it to -1.
  memset(r, 0, sizeof *r);
  if (p.id < 1) {
    CopyBounded(r->name, sizeof r->name, "-Not found-");
    r->id = -1;
    return;
  }
  CopyBounded(r->name, sizeof r->name, p.name);
  r->state = p.state;
  r->equalId = p.potEqualId;
  r->mainGroup = p.mainGroupId;
  r->subGroup = p.subGroupId;
  r->series = p.alphabeticId;
  // Keeps the low 16 bits only: 70000 becomes 4464.
  r->number = static_cast<int16_t>(p.number);
  r->fixedIdCode = static_cast<int16_t>(p.fixidCode);
  r->controlSwitch = static_cast<int16_t>(p.controlSwitch);
  r->placeCode = static_cast<int16_t>(p.placeCode);
  r->directionCode = static_cast<int16_t>(p.directionCode);
  r->prefixCode = static_cast<int16_t>(p.prefixCode);
  r->prefixField = static_cast<int16_t>(p.prefixField);
  CopyBounded(r->prefix, sizeof r->prefix, p.prefix);
  r->positionField = p.field;
  r->positionPage = p.page;
  r->positionX = p.x;
  r->positionY = p.y;
  r->id = p.id;
}

int LoadPotencialSignData(int id, PotencialSignRecord* record, HWND owner, int column, int row, bool withNetName) {
  // Cleared before loading because the error path fills only the name and state, leaving id at 0.
  memset(record, 0, sizeof *record);
  Potencial p;
  try {
    p.LoadPotencialByCondition(SqlCondition::Where(SqlColumn::Id, id));
  } catch (const EntityError&) {
    CopyBounded(record->name, sizeof record->name, "-Error-");
    record->state = -2;
    double x, y;
    sheet::CellToPoint(column, row, &x, &y);
    char text[200];
    if (owner) {
      // Silencing suppresses just the box; the record is still marked as failed and the function
      // still returns 1. Without an owner the report lines are written regardless.
      if (!PotencialLoadErrorsSilenced()) {
        snprintf(text, sizeof text, "STROVAN System Error!\nCan not load Potencial! [LOG:000]: Id=%i. {X=%.1f, Y=%.1f}",
                 id, x, y);
        if (StrovanBoxQuestion(MainWindow(), common::Module().resources, 0, text, 16, 1) == 2) PotencialLoadErrorsSilenced() = true;
      }
    } else {
      snprintf(text, sizeof text, "STROVAN System Error! Can not load Potencial!: Id=%i.", id);
      // Must be written before text is reused for the second line, which gives the place of the
      // error.
      WriteErrorReportLine(0, text);
      char position[32] = {0};
      FormatGridPositionText(CurrentPageNumber(), column, row, position);
      const int field = CurrentFieldNumber();
      snprintf(text, sizeof text, "   -Place of error: Field: =%s [%i]: Page=%s", FieldDesignation(field).c_str(), field,
               position);
      WriteErrorReportLine(0, text);
    }
    return 1;
  }
  const int loaded = p.id;
  PotencialToSignRecord(p, record);
  // PotencialToSignRecord has put -1 in the id; it is replaced by the id the load left, and the
  // state now tells a missing row from an unreadable one (-2).
  if (loaded < 1) {
    record->id = loaded;
    record->state = -1;
    return 1;
  }
  // Has to follow PotencialToSignRecord, which clears the whole record. A failure here does not
  // change the result: the potential itself counts as loaded.
  if (withNetName && p.potEqualId > 0) {
    try {
      EqualPotencial net;
      net.LoadEntityById(p.potEqualId);
      if (net.id > 0) CopyBounded(record->equalName, sizeof record->equalName, net.name);
    } catch (const EntityError&) {
      // The net's name is for display only: without it the field stays empty.
    }
  }
  return 0;
}

void BuildPotencialSignText(PotencialSignRecord record, char* out) {
  const std::string name(record.name, strnlen(record.name, sizeof record.name));
  const int code = record.prefixCode & 0xFF;
  std::string designation;
  // Bit 8 takes the record's own prefix. Otherwise the designation comes from prefixField, or from
  // the current field when that is outside 1..255.
  if (code & 8) {
    designation.assign(record.prefix, strnlen(record.prefix, sizeof record.prefix));
  } else {
    const int field = (record.prefixField >= 1 && record.prefixField <= 255) ? record.prefixField : CurrentFieldNumber();
    designation = FieldDesignation(field);
  }
  std::string text;
  // Bit 1 wins if both position bits are set. With designation "A1" and name "L1", code 1 gives
  // "A1-L1", code 2 "L1-A1" and code 0 just "L1".
  if (code & 1)
    text = designation + "-" + name;
  else if (code & 2)
    text = name + "-" + designation;
  else
    text = name;
  // Cuts the text to 63 bytes and terminates it, matching the 64-byte buffer in DrawPotencialSign.
  snprintf(out, 64, "%s", text.c_str());
}

}  // namespace potentials
