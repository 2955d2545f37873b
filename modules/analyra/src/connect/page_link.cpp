// Page and field links followed through the page connection files (see page_link.h).
#include "connect/page_link.h"

#include <stdio.h>
#include <string.h>

#include <map>
#include <string>

#include <drawcore.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "connect/wire_end.h"
#include "libs/pageconnect/connect_texts.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/plan_wire_table.h"
#include "records/project_settings_record.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

using pageconnect::PageConnectRecord;
using sheet::Plane;

constexpr uint32_t kKiegFieldExit = 1u << 29;
constexpr uint32_t kKiegFieldBit7 = 1u << 31;

constexpr int kMessageNoPartner = 615;
constexpr int kMessageFieldPartnerElsewhere = 652;
constexpr int kMessageFieldListMissing = 653;
constexpr int kMessageWireTypeDiffers = 680;
constexpr int kMessageFieldWireTypeDiffers = 681;
constexpr int kMessagePartnerElsewhere = 694;
constexpr int kTextPartnerAt = 454;
constexpr int kTextPartnerPointsTo = 455;

struct FieldRecords {
  int result = pageconnect::kPageConnectMissing;
  std::vector<PageConnectRecord> records;
};
std::map<int, FieldRecords>& Kept() {
  static std::map<int, FieldRecords> kept;
  return kept;
}

int CurrentField() {
  const ProjectSettingsRecord* s = common::Module().settings;
  return s ? s->current_field : 0;
}





// Where a record points: its target's position, or the text of an element leaving the page and
// the field without a known target.
std::string TargetText(const PageConnectRecord& r, int field) {
  if (r.target_page == 0) return AnalysisText('M', 176);
  return LinkPosition(r.target_field ? r.target_field : field, r.target_page, r.target_column, r.target_row);
}

void StoredOutputs(const PageConnectRecord& r, int* a, int* b, char* name, char* text, int* c) {
  *a = r.end_a;
  *b = r.end_b;
  *c = r.end_c;
  memcpy(name, r.end_name, kWireEndNameBytes);
  name[kWireEndNameBytes - 1] = 0;
  memcpy(text, r.end_text, kWireEndTextBytes);
  text[kWireEndTextBytes - 1] = 0;
  WireEndResultValues& w = WireEndResult();
  w.deviceNumber = r.end_device;
  w.partIndex = r.end_part;
  w.connectionIndex = r.end_connection;
  w.placeNumber = r.place_number;
  w.panelNumber = r.panel_number;
}

int NoPartner(int column, int row, int* a, int* b, char* name, char* text, int page, int* c) {
  memset(name, 0, kWireEndNameBytes);
  memset(text, 0, kWireEndTextBytes);
  strncpy(name, AnalysisText('P', 144), kWireEndNameBytes - 1);
  strcpy(text, "?/?");
  *a = *b = *c = 0;
  WireEndResult().placeNumber = WireEndResult().panelNumber = 0;
  WriteErrorReportMessage(kMessageNoPartner, page, column, row);
  return kWireEndNoPartner;
}

int FieldLink(int field, int targetPage, int targetColumn, int targetRow, int ownPage, int column, int row, int* a,
              int* b, char* name, int* c) {
  *c = 0;
  *a = targetPage;
  *b = targetColumn;
  WireEndResult().connectionIndex = targetRow;
  WireEndResult().linkValue = field;
  const int16_t own[3] = {static_cast<int16_t>(ownPage), static_cast<int16_t>(column), static_cast<int16_t>(row)};
  memset(name, 0, kWireEndNameBytes);
  memcpy(name, own, sizeof own);
  return kWireEndFieldLink;
}

}  // namespace

PageLinkTexts& PageLinkSources() {
  static PageLinkTexts sources = [] {
    PageLinkTexts t;
    t.wireTypeName = [](int type, char* name) { sheet::PlanWireTypeName(type, name); };
    // The two connection texts of an element whose LOG_Kieg bit 30 says it has them.
    t.connectLabels = [](int column, int row, char* first, char* second) {
      memset(first, 0, pageconnect::kConnectTextBytes);
      memset(second, 0, pageconnect::kConnectTextBytes);
      if (!(sheet::CellWord(Plane::Kieg, column, row) & (1u << 30))) return;
      const int rotation = static_cast<int>((sheet::CellWord(Plane::Halo, column, row) >> 18) & 3);
      pageconnect::ReadConnectTextsAtCell(column, row, rotation, first, second);
    };
    return t;
  }();
  return sources;
}

void PageWireFilePath(int field, char* out, int size) {
  out[0] = 0;
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s || size < MAX_PATH) return;
  const uint8_t current = s->current_field;
  s->current_field = static_cast<uint8_t>(field);
  MakeFieldFilePath(pageconnect::kPageConnectFileName, pageconnect::kPageConnectFileExtension, out);
  s->current_field = current;
}

bool& PageLinkRecordsKept() {
  static bool kept = true;
  return kept;
}

const std::vector<PageConnectRecord>& PageLinkRecords(int field, int* result) {
  if (!PageLinkRecordsKept()) Kept().erase(field);
  auto found = Kept().find(field);
  if (found == Kept().end()) {
    FieldRecords read;
    char path[MAX_PATH] = {};
    PageWireFilePath(field, path, sizeof path);
    read.result = pageconnect::ReadPageConnectFile(path, true, &read.records);
    found = Kept().emplace(field, std::move(read)).first;
  }
  if (result) *result = found->second.result;
  return found->second.records;
}

void ForgetPageLinkRecords(int field) {
  if (field < 0) Kept().clear();
  else Kept().erase(field);
}

int ResolvePageLink(int column, int row, int* a, int* b, char* name, char* text, int page, int* c, int wireType) {
  const uint32_t wire = sheet::CellWord(Plane::Wire, column, row);
  const uint32_t kieg = sheet::CellWord(Plane::Kieg, column, row);
  const int targetField = static_cast<int>((wire & 0x7F) + ((kieg & kKiegFieldBit7) ? 128 : 0));
  const int targetPage = static_cast<int>((wire >> 7) & 0x1FF);
  const int targetColumn = static_cast<int>((wire >> 16) & 0xFF);
  const int targetRow = static_cast<int>((wire >> 24) & 0xFF);
  if (targetField == 0 && targetPage == 0 && targetColumn == 0) return NoPartner(column, row, a, b, name, text, page, c);

  WireEndResultValues& w = WireEndResult();
  if (kieg & kKiegFieldExit) {
    char first[128] = {}, second[128] = {};
    if (PageLinkSources().connectLabels) {
      DrawingDataAdress(1);
      PageLinkSources().connectLabels(column, row, first, second);
      DrawingDataAdress(0);
    }
    memset(name, 0, kWireEndNameBytes);
    memset(text, 0, kWireEndTextBytes);
    if (first[0]) {
      memcpy(name, first, strnlen(first, 16));
      memcpy(text, second, strnlen(second, 8));
    } else {
      strncpy(name, AnalysisText('P', 143), 16);
      snprintf(text, kWireEndTextBytes, "%i.", targetField);
    }
    *a = *b = *c = 0;
    w.placeNumber = w.panelNumber = 0;
    return kWireEndFieldExit;
  }

  const int current = CurrentField();
  const bool ownField = targetField == current || targetField == 0;
  int read = pageconnect::kPageConnectMissing;
  const std::vector<PageConnectRecord>& records = PageLinkRecords(ownField ? current : targetField, &read);

  if (ownField) {
    const PageConnectRecord* partner = nullptr;
    if (read == pageconnect::kPageConnectRead)
      for (const PageConnectRecord& r : records)
        if (r.page == targetPage && r.column == targetColumn && r.row == targetRow && r.target_field == targetField) {
          partner = &r;
          break;
        }
    if (!partner) return NoPartner(column, row, a, b, name, text, page, c);
    const PageConnectRecord& p = *partner;
    StoredOutputs(p, a, b, name, text, c);
    int partnerType = p.wire_type;
    if (p.kind == kWireEndCable && p.wire_type != 0) {
      w.linkValue = p.wire_type;
      partnerType = 0;
    } else if (p.kind == kWireEndFieldLink && static_cast<uint8_t>(p.far_end_text[0]) != 0) {
      w.linkValue = (w.linkValue & ~0xFF) | static_cast<uint8_t>(p.far_end_text[0]);
    }
    if (wireType != partnerType && targetField == current) {
      WriteErrorReportMessage(kMessageWireTypeDiffers, page, column, row);
      char line[256];
      snprintf(line, sizeof line, "[%s] ---> (%s) [%s]", LinkWireTypeName(wireType).c_str(),
               LinkPosition(current, p.page, p.column, p.row).c_str(), LinkWireTypeName(partnerType).c_str());
      WriteErrorReportCellRef(line, 1, current, p.page, p.column, p.row);
    }
    if (p.target_page != page || p.target_column != column || p.target_row != row) {
      WriteErrorReportMessage(kMessagePartnerElsewhere, page, column, row);
      char line[256];
      snprintf(line, sizeof line, "%s %s", LinkModuleString(kTextPartnerAt).c_str(),
               LinkPosition(current, p.page, p.column, p.row).c_str());
      WriteErrorReportCellRef(line, 1, current, p.page, p.column, p.row);
      snprintf(line, sizeof line, "%s %s", LinkModuleString(kTextPartnerPointsTo).c_str(), TargetText(p, current).c_str());
      if (p.target_page) WriteErrorReportCellRef(line, 1, current, p.target_page, p.target_column, p.target_row);
      else WriteErrorReportLine(REPORT_CONTINUATION, line);
    }
    LastPageLinkValues& last = LastPageLink();
    if (p.kind != kWireEndFieldLink) last.valid = 1;
    last.ownPage = static_cast<int16_t>(page);
    last.ownColumn = static_cast<uint8_t>(column);
    last.ownRow = row;
    last.targetField = static_cast<int16_t>(targetField);
    last.targetPage = static_cast<int16_t>(targetPage);
    last.targetColumn = static_cast<uint8_t>(targetColumn);
    last.targetRow = targetRow;
    last.place = static_cast<int16_t>(p.place_number);
    last.panel = static_cast<int16_t>(p.panel_number);
    return p.kind;
  }

  // A link into another field: its partner there, which must point back to this cell.
  char line[320];
  if (read != pageconnect::kPageConnectRead) {
    WriteErrorReportMessage(kMessageFieldListMissing, page, column, row);
    snprintf(line, sizeof line, "%s: %3i:=%s", AnalysisText('M', 174), targetField, LinkFieldId(targetField).c_str());
    WriteErrorReportLine(REPORT_CONTINUATION, line);
    return FieldLink(targetField, targetPage, targetColumn, targetRow, page, column, row, a, b, name, c);
  }
  const PageConnectRecord* partner = nullptr;
  for (const PageConnectRecord& r : records)
    if (r.page == targetPage && r.column == targetColumn && r.row == targetRow) {
      partner = &r;
      break;
    }
  const std::string at = LinkPosition(targetField, targetPage, targetColumn, targetRow);
  snprintf(line, sizeof line, "%s: %3i:=%s: %s", AnalysisText('M', 175), targetField, LinkFieldId(targetField).c_str(),
           at.c_str());
  if (!partner) {
    WriteErrorReportMessage(kMessageFieldListMissing, page, column, row);
    WriteErrorReportLine(REPORT_CONTINUATION, line);
    return FieldLink(targetField, targetPage, targetColumn, targetRow, page, column, row, a, b, name, c);
  }
  const PageConnectRecord& p = *partner;
  if (p.target_field != current || p.target_page != page || p.target_column != column || p.target_row != row) {
    WriteErrorReportMessage(kMessageFieldPartnerElsewhere, page, column, row);
    WriteErrorReportLine(REPORT_CONTINUATION, line);
    char where[320];
    snprintf(where, sizeof where, "%s: %3i:=%s: %s", AnalysisText('M', 177), static_cast<int>(p.target_field),
             LinkFieldId(p.target_field).c_str(), TargetText(p, targetField).c_str());
    WriteErrorReportLine(REPORT_CONTINUATION, where);
  }
  if (p.end_c >= 1 && p.end_c <= 255) {
    if (p.kind == kWireEndCable) {
      StoredOutputs(p, a, b, name, text, c);
      w.linkValue = targetField;
      return kWireEndCable;
    }
    const std::string own = LinkWireTypeName(wireType), theirs(p.wire_type_name, strnlen(p.wire_type_name, 33));
    if ((wireType || p.wire_type) && own != theirs) {
      WriteErrorReportMessage(kMessageFieldWireTypeDiffers, page, column, row);
      snprintf(line, sizeof line, "[%s] ---> =%s:(%s) [%s]", own.c_str(), LinkFieldId(targetField).c_str(), at.c_str(),
               theirs.c_str());
      WriteErrorReportLine(REPORT_CONTINUATION, line);
    }
  }
  return FieldLink(targetField, targetPage, targetColumn, targetRow, page, column, row, a, b, name, c);
}

}  // namespace analyra
