#include "potential_save.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <unordered_map>
#include <vector>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "common/sqlite/sqlite_layer.h"
#include "libs/potentials/potential_entities.h"
#include "potentials/net_naming.h"
#include "potentials/potential_lists.h"
#include "potentials/wire_entity.h"
#include "records/project_settings_record.h"

namespace analyra {
namespace {

using potentials::EntityError;
using potentials::Potencial;
using potentials::PotencialSignRecord;

constexpr int kTextSave = 2014;
constexpr int kMessageDeleted = 412;
constexpr int kMessageRetainedFields = 2059;
constexpr int kCentralLocatorLead = 120;
constexpr int32_t kFlagSignPass = 16;
constexpr int32_t kFlagConflict = 8;
constexpr uint8_t kFieldExists = 2;

// A failure that ends the save: its fixed text (the entity's message follows it).
struct SaveStop {
  const char* text;
  std::string detail;
};

std::string LocatorLead() {
  char lead[260] = {0};
  if (VrSysString(kCentralLocatorLead, lead, sizeof lead) <= 0) lead[0] = 0;
  return lead;
}

std::string FieldName(int field) {
  const char* id = common::Stores().fieldTable.field_ids[field - 1];
  return std::string(id, strnlen(id, sizeof common::Stores().fieldTable.field_ids[0]));
}

bool FieldExists(int field) {
  return field >= 1 && field <= 254 && common::Stores().descriptions.field_state[field - 1] == kFieldExists;
}

std::string SignName(const PotencialSignRecord& s) { return std::string(s.name, strnlen(s.name, sizeof s.name)); }

// The row takes the sign's values of the compared pairs; true when one differed.
bool CompareRow(Potencial& row, PotencialSignRecord& sign) {
  bool changed = false;
  if (sign.state != row.state) {
    if (sign.state & kFlagSignPass) sign.state = (sign.state & ~kFlagSignPass) | kFlagConflict;
    row.state = sign.state;
    changed = true;
  }
  const std::string name = SignName(sign);
  if (row.name != name) row.name = name, changed = true;
  if (row.field != sign.positionField) row.field = sign.positionField, changed = true;
  if (row.page != sign.positionPage) row.page = sign.positionPage, changed = true;
  if (row.x != sign.positionX) row.x = sign.positionX, changed = true;
  if (row.y != sign.positionY) row.y = sign.positionY, changed = true;
  if (row.potEqualId != sign.equalId) row.potEqualId = sign.equalId, changed = true;
  if (row.number != static_cast<int32_t>(sign.number)) row.number = sign.number, changed = true;
  return changed;
}

void ReportDeleted(const Potencial& row, const std::string& lead) {
  WriteErrorReportMessage(kMessageDeleted, -1, -1, -1);
  char line[200];
  // The name as the sign's field holds it: a longer stored text is cut.
  snprintf(line, sizeof line, "Deleted Potential: [ID=%i] [Name=%.31s] [EqualId=%i]", row.id, row.name.c_str(),
           row.potEqualId);
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line);
  WriteFieldPointLocator(lead.c_str(), row.field - 1, row.field, row.page, row.x, row.y);
}

// Steps 5 to 7: the stored potentials against the signs; the fields whose rows stayed in *retained.
void ComparePotentials(const AnalysedFields& analysed, uint8_t* retained, const std::string& lead) {
  std::vector<Potencial> rows;
  try {
    rows = Potencial().LoadPotencialList(potentials::SqlCondition());
  } catch (const EntityError& e) {
    // Nothing to compare: the nets, points and wires are still written.
    WriteErrorReportLine(REPORT_CONTINUATION, "Save Potential data. [001]");
    WriteErrorReportLine(REPORT_CONTINUATION, e.what());
    rows.clear();
  }
  PotentialRunLists& l = RunLists();
  // The first sign of each row id, as a search from the list's start finds it.
  std::unordered_map<int32_t, int> signOfRow;
  for (int s = 0; s < l.signs.Count(); ++s) signOfRow.emplace(l.signs[s].id, s);
  for (Potencial& row : rows) {
    row.oldId = -1;
    bool changed = false;
    const auto found = signOfRow.find(row.id);
    if (found != signOfRow.end()) {
      row.oldId = row.id;
      changed = CompareRow(row, l.signs[found->second]);
    } else {
      if (row.state != 0) row.state = 0, changed = true;
      if (row.potEqualId != -1) row.potEqualId = -1, changed = true;
    }
    if (changed && row.id != -1) {
      try {
        row.UpdateEntityRow();
      } catch (const EntityError& e) {
        throw SaveStop{"Update Potential data. [001]", e.what()};
      }
    }
    if (row.oldId >= 0) continue;
    const int field = row.field;
    if (FieldExists(field) && !analysed.flags[field - 1]) {
      retained[field - 1] = 1;
      try {
        row.SetPotencialEqualId(-2);
      } catch (const EntityError& e) {
        throw SaveStop{"Delete Equal Potential data. [D-002", e.what()};
      }
      continue;
    }
    ReportDeleted(row, lead);
    try {
      row.DeleteEntityRow();
    } catch (const EntityError& e) {
      throw SaveStop{"Delete Potential data. [D-001]", e.what()};
    }
  }
  bool first = true;
  for (int field = 1; field <= 254; ++field) {
    if (!retained[field - 1]) continue;
    if (first) WriteErrorReportMessage(kMessageRetainedFields, -1, -1, -1);
    first = false;
    char line[300];
    snprintf(line, sizeof line, "%s =%s [%i.] ", lead.c_str(), FieldName(field).c_str(), field);
    WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line);
  }
}

template <typename Fill>
void InsertRows(potentials::BxEntity& entity, int count, const char* failure, Fill fill) {
  try {
    entity.InsertEntityRows(count, fill);
  } catch (const EntityError& e) {
    throw SaveStop{failure, e.what()};
  }
}

void WriteRows() {
  const PotentialRunLists& l = RunLists();
  potentials::EqualPotencial net;
  InsertRows(net, l.nets.Count(), "Save Potential data. [002]", [&](int i) {
    const EqualNetRecord& n = l.nets[i];
    net.name.assign(n.name, strnlen(n.name, sizeof n.name));
    net.mainGroupId = n.nameState;
    net.state = 0;
  });
  StepPageProgressBar(1);
  potentials::WirePoint point;
  InsertRows(point, l.points.Count(), "Save Potential data. [003]", [&](int i) {
    const PotentialPoint& p = l.points[i];
    point.state = 0;
    point.potEqualId = p.net + 1;
    point.field = p.field;
    point.page = p.page;
    point.x = p.x;
    point.y = p.y;
  });
  StepPageProgressBar(1);
  Wire wire;
  InsertRows(wire, l.connections.Count(), "Save Potential data. [004]", [&](int i) {
    const PotentialConnection& c = l.connections[i];
    wire.name.assign(c.kind, strnlen(c.kind, sizeof c.kind));
    wire.state = 0;
    wire.firstPointId = c.first + 1;
    wire.endPointId = c.end + 1;
  });
}

// For the save's one transaction the connection keeps its statement journals in memory and a page
// cache that holds the tables being rewritten: otherwise every batch of rows journals the pages it
// changes into a temporary file and the cache spills the transaction's pages to the database file
// before the commit. Both are settings of the connection, not of the stored data; the scope puts
// them back as it found them. The connection has no temporary tables (a change of temp_store drops
// them), and the setting is left alone when it already keeps them in memory.
class SaveConnectionSettings {
 public:
  explicit SaveConnectionSettings(sqlite3* db) : db_(db) {
    if (!db_) return;
    tempStore_ = PragmaValue("PRAGMA temp_store");
    cacheSize_ = PragmaValue("PRAGMA cache_size");
    if (tempStore_ != kUnknown && tempStore_ != kTempStoreMemory) Exec("PRAGMA temp_store=MEMORY");
    if (cacheSize_ != kUnknown) Exec("PRAGMA cache_size=-65536");  // 64 MB
  }
  ~SaveConnectionSettings() {
    if (!db_) return;
    if (tempStore_ != kUnknown && tempStore_ != kTempStoreMemory) Exec("PRAGMA temp_store=" + std::to_string(tempStore_));
    if (cacheSize_ != kUnknown) Exec("PRAGMA cache_size=" + std::to_string(cacheSize_));
  }
  SaveConnectionSettings(const SaveConnectionSettings&) = delete;
  SaveConnectionSettings& operator=(const SaveConnectionSettings&) = delete;

 private:
  static constexpr long long kTempStoreMemory = 2;
  static constexpr long long kUnknown = INT64_MIN;
  long long PragmaValue(const char* sql) {
    long long value = kUnknown;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return value;
  }
  void Exec(const std::string& sql) { sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
  sqlite3* db_;
  long long tempStore_ = kUnknown;
  long long cacheSize_ = kUnknown;
};

void ReportStop(const SaveStop& stop) {
  WriteErrorReportMessage(kMessageSaveFailed, -1, -1, -1);
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, stop.text);
  if (!stop.detail.empty()) WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, stop.detail.c_str());
}

}  // namespace

AnalysedFields CurrentAnalysedFields() {
  AnalysedFields fields;
  const ProjectSettingsRecord* settings = common::Module().settings;
  const int field = settings ? settings->current_field : 0;
  if (field >= 1 && field <= 254) fields.flags[field - 1] = 1;
  return fields;
}

int SavePotentialData() {
  const AnalysedFields analysed = CurrentAnalysedFields();
  uint8_t retained[254] = {};
  if (common::PageRunTextsOn()) {
    char text[260];
    SetProgressMessageText(AnalysisModuleText(kTextSave, text, sizeof text));
  }
  const SaveConnectionSettings connection(common::SqlSlot(0).handle);
  if (BeginSqliteTransaction(0) != SQLITE_OK) {
    ReportStop(SaveStop{"Save Potential data. [000]", sqlite3_errmsg(common::SqlSlot(0).handle)});
    return 1;
  }
  try {
    // The rows of a table go in batches of many rows a statement, a full batch's statement prepared once.
    common::SqliteStatementCache statements(0);
    potentials::WirePoint point;
    Wire wire;
    potentials::EqualPotencial net;
    for (potentials::BxEntity* e : {static_cast<potentials::BxEntity*>(&point), static_cast<potentials::BxEntity*>(&wire),
                                   static_cast<potentials::BxEntity*>(&net)}) {
      try {
        e->DeleteAllRows();
        e->ResetTableSequence();
      } catch (const EntityError& x) {
        throw SaveStop{"Save Potential data. [005]", x.what()};
      }
    }
    StepPageProgressBar(1);
    ComparePotentials(analysed, retained, LocatorLead());
    StepPageProgressBar(1);
    WriteRows();
    if (CommitSqliteTransaction(0) != SQLITE_OK)
      throw SaveStop{"Save Potential data. [006]", sqlite3_errmsg(common::SqlSlot(0).handle)};
    StepPageProgressBar(1);
    return 0;
  } catch (const SaveStop& stop) {
    RollbackSqliteTransaction(0);
    ReportStop(stop);
    return 1;
  }
}

}  // namespace analyra
