// The setting of the potential model's tests (the circuit module's and the plan analysis'): a circuit page of field 3, page 12, with its planes,
// the project's SQLite database built by the installed schema scripts (the "Potential" tables
// among them) in slot 0, the potential model switched on, and readers of the rows.
#pragma once

#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include <testsupport/sheet_fixture.h>

#include "common/base/module_state.h"
#include "common/sqlite/project_database.h"
#include "common/sqlite/sqlite_layer.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace testsupport {

class PotentialFixture : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
    ond->project_version_code = 39;
    ond->project_writable = 1;
    strcpy(host->language_code, "Hun");
    const std::filesystem::path from =
        std::filesystem::path(InstallationDir()) / "ZarvoWin32/Strovan/config/sql";
    const std::filesystem::path to = root->Host("ZarvoWin32/Strovan/config/sql");
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(OpenProjectSqliteDatabase(), 0);
    ASSERT_GE(common::SqlSlot(0).versionNumber, 2);
    settings.mode_word = 1;  // the potential model in use
    settings.current_field = 3;
    plan.current_page = 12;
    settings.connection_mark_radius = 1.0;
    hubrix_double::Reset();
  }
  void TearDown() override {
    if (resources) {
      common::Module().resources = nullptr;
      FreeLibrary(resources);
    }
    CloseSqliteDatabase();
    common::SqlSlot(0) = common::SqlDatabaseSlot();
    SheetFixture::TearDown();
  }

  static void Exec(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(common::SqlSlot(0).handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  static long long Int(const std::string& sql) {
    common::SqliteStatement s(0, sql.c_str());
    return s.ok() && s.Step() == SQLITE_ROW ? sqlite3_column_int64(s.get(), 0) : -999;
  }
  static double Real(const std::string& sql) {
    common::SqliteStatement s(0, sql.c_str());
    return s.ok() && s.Step() == SQLITE_ROW ? sqlite3_column_double(s.get(), 0) : -999;
  }
  static std::string Text(const std::string& sql) {
    common::SqliteStatement s(0, sql.c_str());
    if (!s.ok() || s.Step() != SQLITE_ROW) return "<none>";
    const unsigned char* t = sqlite3_column_text(s.get(), 0);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(s.get(), 0)))
             : "<null>";
  }
  // A potential row of its own name and net; its id.
  static int AddPotencial(const std::string& name, int net = -1, int state = 1) {
    Exec("INSERT INTO POT_POTENTIAL (NAME, STATE, PLANTYPE, POT_EQUAL_ID) VALUES ('" + name + "', " +
         std::to_string(state) + ", 'LOGICAL', " + std::to_string(net) + ")");
    return static_cast<int>(Int("SELECT MAX(ID) FROM POT_POTENTIAL"));
  }
  // A module's resource library (its file name in the installation's "Strovan" folder) as the
  // module start loads it (dialog templates, texts, cursors), for the tests that run the module's
  // dialogs, commands and report lines.
  // The statements sent to the project database from now on, each with its bound values written
  // in (sqlite3_expanded_sql), until StopStatementLog.
  std::vector<std::string> statementLog;
  void StartStatementLog() {
    statementLog.clear();
    sqlite3_trace_v2(
        common::SqlSlot(0).handle, SQLITE_TRACE_STMT,
        [](unsigned, void* log, void* statement, void*) {
          char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
          static_cast<std::vector<std::string>*>(log)->push_back(text ? text : "");
          sqlite3_free(text);
          return 0;
        },
        &statementLog);
  }
  void StopStatementLog() { sqlite3_trace_v2(common::SqlSlot(0).handle, 0, nullptr, nullptr); }
  void LoadModuleResources(const char* library = "SchemoraHunRc.dll") {
    const std::filesystem::path from = std::filesystem::path(InstallationDir()) / "ZarvoWin32/Strovan" / library;
    std::filesystem::copy_file(from, root->Host(std::string("ZarvoWin32/Strovan/") + library),
                               std::filesystem::copy_options::overwrite_existing);
    resources = LoadLibraryA((std::string("C:\\ZarvoWin32\\Strovan\\") + library).c_str());
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
  }
  HINSTANCE resources = nullptr;

  static int Count(const char* table) { return static_cast<int>(Int(std::string("SELECT COUNT(*) FROM ") + table)); }
  // Every row of the table in id order, each value quoted, as one text.
  static std::string Rows(const char* table) {
    const std::string row = Text(std::string("SELECT group_concat('quote(' || name || ')', '||''|''||') FROM pragma_table_info('") +
                                 table + "')");
    return Text("SELECT group_concat(r, ';') FROM (SELECT " + row + " AS r FROM " + table + " ORDER BY ID)");
  }
  // The rows of the potential tables a numbering run saves, table by table.
  static std::string PotentialTableRows() {
    std::string all;
    for (const char* table : {"POT_EQUAL", "POT_POTENTIAL", "POT_WIRE_POINT", "POT_WIRE"})
      all += std::string(table) + ":" + Rows(table) + "\n";
    return all;
  }

  // The texts of the message boxes shown through the central library.
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(c.texts.empty() ? "" : c.texts[0]);
    return out;
  }
  // The system-log lines written through the central library, as message and data.
  static std::vector<std::pair<std::string, std::string>> LogLines() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("SystemLogMap"))
      out.push_back({c.texts.size() > 0 ? c.texts[0] : "", c.texts.size() > 1 ? c.texts[1] : ""});
    return out;
  }
  // A sign cell: the flag and the id.
  void Sign(int c, int r, int id) {
    Kieg(c, r) |= 1u << 5;
    Term(c, r) = static_cast<uint32_t>(id);
  }
};

}  // namespace testsupport
