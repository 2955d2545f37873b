// The potential sign commands in the stand-in host with the real central library: on a sheet with
// a horizontal wire in row 10 (columns 20 to 40) the user places a sign with 14655 (a click on the
// wire at cell (30, 10), the unique-name page of "PotencialSignSet" with the name "N7", OK, then
// Escape), and the cell, the project database and, after a save and a new load of the module,
// the repainted sheet show it; the search 14658 then finds it by its name.
#include <sqlite3.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class PotentialCommandsInTheHost : public HostRun {
 protected:
  // One value of the project database the run left.
  std::string Query(const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value = "<none>";
    if (sqlite3_open(root.Host("ZarvoWin32/Projects/Demo.All/Demo.sqlite").c_str(), &db) == SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return value;
  }
};

const std::string kPlaceSign =
    FacilityRun({"SchemoraMakePotentialWirePage"}) +
    "call Schemora.Dll SchemoraSetPotentialModel 1 = 1\n"
    "command 14655\n"
    "click 150 195\n"
    "dialog PotencialSignSet select 1651 3 text 105 \"N7\" answer ok\n"
    "click 150 195\n"
    "escape\n"
    "call Schemora.Dll SchemoraCellWord 3 30 10 = 0x22\n"
    "call Schemora.Dll SchemoraCellWord 4 30 10 = 1\n"
    "command 1003\n"
    "command 31999\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n"
    "call Schemora.Dll SchemoraSetPotentialModel 1 = 1\n"
    "svg C:\\ZarvoWin32\\Tmp\\Placed.svg display\n";

TEST_F(PotentialCommandsInTheHost, APlacedSignIsStoredInTheCellAndTheDatabaseAndDrawnAfterANewLoad) {
  const int result = Run(std::string(kPlaceSign) + "command 31999\ndialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  EXPECT_EQ(Query("SELECT NAME FROM POT_POTENTIAL WHERE ID=1"), "N7");
  EXPECT_EQ(Query("SELECT MAIN_GROUP_ID || ' ' || POS_FIELD || ' ' || POS_PAGE || ' ' || CAST(POS_X AS INTEGER) || ' ' "
                  "|| CAST(POS_Y AS INTEGER) FROM POT_POTENTIAL WHERE ID=1"),
            "4 1 1 150 195");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM POT_POTENTIAL"), "1");
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Placed.svg"));
  EXPECT_EQ(Count(SvgTexts(svg), "N7"), 1u) << svg;
}

TEST_F(PotentialCommandsInTheHost, TheSearchFindsThePlacedSignByItsUniqueName) {
  // The unique pane (tab 3) with the name typed: the list holds the sign, OK goes to it and marks
  // its cell.
  const int result = Run(std::string(kPlaceSign) +
                         "dialog PotencialSignSearchDlg select 1651 3 text 105 \"N7\" select 1652 0 answer ok\n"
                         "command 14658\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_NE(ini.find("MainGroup=4"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Unique=N7"), std::string::npos) << ini;
}

}  // namespace
