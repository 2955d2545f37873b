// The schema ladder of the project database: "iec61850" creates it (version 1), "Potential" with
// its language variant adds the potential tables (2), "iec61850-V3" the IEC 61850 tables of the
// third layout (4), "iec61850-UpDate-V2-V3" completes a database left at 3 by an older program, and
// "links-V5" adds the link tables (5). Each script is followed by a version check; the ladder stops
// at the first failure. Schema scripts run only while the project store may be written.
#include <string.h>

#include <string>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/project_paths.h"
#include "common/sqlite/project_database.h"
#include "common/sqlite/sqlite_internal.h"
#include "common/sqlite/sqlite_layer.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace common {
namespace {

constexpr int kFirstSqlProjectCode = 25;
const char kVersionTable[] = "PROJECT";
const char kProjectKind[] = "PROJECT";

std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

// The ladder's walk over one database: each step runs a script and reads the version again.
class SchemaLadder {
 public:
  SchemaLadder(HWND owner, std::string installRoot) : owner_(owner), root_(std::move(installRoot)) {}

  int version = 0;
  bool checkFailed = false;

  bool Check() {
    int read = 0;
    if (CheckSqliteDatabaseVersion(owner_, kProjectKind, &read, 0, kVersionTable) != 0) {
      checkFailed = true;
      return false;
    }
    version = read;
    return true;
  }

  bool Upgrade(const char* schema) { return RunSqlScriptFile(owner_, root_.c_str(), 0, schema) && Check(); }

  void Walk(bool writable) {
    if (!writable) return;
    if (version < 2 && !Upgrade(PotentialSchemaName())) return;
    if (version < 3 && !Upgrade("iec61850-V3")) return;
    // A database that stands at 3 (left so by an older program) is completed to the third layout.
    if (version == 3 && !Upgrade("iec61850-UpDate-V2-V3")) return;
    if (version < 5) Upgrade("links-V5");
  }

 private:
  HWND owner_;
  std::string root_;
};

// A check that failed without telling the user (a database of another kind, or one whose version
// rows are missing) is reported here, so that the module open that fails on it is explained.
void ReportWrongKind(HWND owner) {
  sqlite::SqlFailure f;
  f.logText = "SQL Database version check error: [001]";
  f.logData = std::string(kProjectKind) + " <> " + SqlSlot(0).kind;
  f.code = SQLITE_NO_SET_ERROR;
  f.ownerMessage = "Error: Database version check error: [001]";
  const char* head = "SQL: Database version check error: [001]";
  const std::string box = sqlite::CheckFailureText(head, SqlSlot(0).path, "\n");
  const std::string reportHead = sqlite::CheckFailureText(head, SqlSlot(0).path, " ");
  f.boxText = box.c_str();
  f.reportHead = reportHead.c_str();
  f.reportMessage = "Error: SQL: Database version check error: [001]";
  f.detailData = f.logData;
  sqlite::ReportSqlFailure(owner, 0, f);
}

}  // namespace

const char* PotentialSchemaName() {
  const ApplDllVezMu* host = Module().host;
  if (!host) return "Potential";
  if (host->system_flags & PROJECT_SQL_GOST_FLAG) return "Potential-Rus";
  const std::string language = Slot(host->language_code, sizeof host->language_code);
  if (language == "Rus") return "Potential-Rus";
  if (language == "Eng") return "Potential-Eng";
  return "Potential";
}

}  // namespace common

int OpenProjectSqliteDatabase(void) {
  ApplDllVezMu* host = common::Module().host;
  Ond* ond = common::Module().ond;
  if (!host || !ond) return 0;
  host->system_flags &= ~PROJECT_SQL_IN_USE_FLAG;
  if (ond->project_version_code < common::kFirstSqlProjectCode) return 0;

  HWND owner = host->main_window;
  const std::string root = common::Slot(host->install_root, sizeof host->install_root);
  const bool writable = ond->project_writable != 0;
  std::string project;
  if (ond->system_state) project = common::Slot(ond->system_state->project_name, sizeof ond->system_state->project_name);
  char path[MAX_PATH] = {0};
  MakeProjectAllFilePath(project.c_str(), ".sqlite", path);

  const int reportedBefore = common::SqlFailuresReported();
  common::SchemaLadder ladder(owner, root);
  bool failed = false;
  switch (common::sqlite::OpenDatabase(owner, path, root.c_str(), "iec61850", 0, writable ? 1 : 0)) {
    case common::sqlite::OpenOutcome::Opened:
      // A check that fails, at the start or after a script, leaves the database unusable.
      if (ladder.Check()) ladder.Walk(writable);
      failed = ladder.checkFailed;
      break;
    case common::sqlite::OpenOutcome::Missing:
      break;  // a read-only project without a database works without one
    case common::sqlite::OpenOutcome::Failed:
      failed = true;
      break;
  }
  if (failed && common::SqlFailuresReported() == reportedBefore) common::ReportWrongKind(owner);

  const int v = ladder.version;
  ProjectSettingsRecord* settings = common::Module().settings;
  if (TestProjectModeFlags(2) && v < 2 && settings) settings->mode_word |= 2;
  if ((host->system_flags & PROJECT_SQL_IEC61850_FLAG) && v < 4) host->system_flags &= ~PROJECT_SQL_IEC61850_FLAG;
  if (v > 4) host->system_flags |= PROJECT_SQL_IN_USE_FLAG;
  return failed ? 1 : 0;
}
