// The entity classes of the potential model against a database built by the installed schema
// scripts: defaults and resets, the rows they write and read, values bound byte for byte, the
// version gate, and the failures with their texts and log lines.
#include <gtest/gtest.h>

#include <string>

#include <testsupport/potential_fixture.h>
#include "potentials/potential_model.h"

namespace {

using namespace schemora;
using testsupport::PotentialFixture;

// Follows entity objects from their fields through a built statement with bound values into a row,
// and back through a load by id or condition. An id of -1 marks an object without a row; inserts
// replace it with the new id, and updates and deletes do nothing while it stands. A failed
// statement leaves its code in lastResult, a log line and, if throwErrors is set, an EntityError.
// Tests provoke failures by dropping the table or making the database read-only, and reset the log
// just before the calls whose lines they count.
class PotentialEntities : public PotentialFixture {};

TEST(PotentialEntityDefaults, ClassesCarryTheirTablesColumnsAndDefaults) {
  BxEntity base;
  EXPECT_EQ(base.id, -1);
  EXPECT_EQ(base.oldId, -1);
  EXPECT_EQ(base.state, 1);
  EXPECT_EQ(base.minimumVersion, 1);
  EXPECT_FALSE(base.reportErrors);
  EXPECT_TRUE(base.throwErrors);
  SqlValues v;
  EXPECT_EQ(base.BuildKindColumnList() + base.BuildKindValueList(&v) + base.BuildKindSetList(&v), "");

  Potencial p;
  EXPECT_EQ(p.name, "???");
  EXPECT_EQ(p.potEqualId, -1);
  EXPECT_EQ(p.planType, "");
  EXPECT_EQ(p.minimumVersion, 2);
  EXPECT_EQ(p.BuildKindColumnList(),
            "POT_EQUAL_ID,MAIN_GROUP_ID,SUB_GROUP_ID,ALPHABETIC_ID,NUMBER,PREFIX,PREFIX_CODE,PREFIX_FIELD,FIXID_CODE,"
            "CONTROL_SWITCH,PLACE_CODE,DIRECTION_CODE");
  EXPECT_EQ(WirePoint().potEqualId, 0);
  EXPECT_EQ(Potencial_SubGroup().BuildKindColumnList(), "GROUPS_ID,IFIRST,IDELTA");
  EXPECT_EQ(EqualPotencial().BuildKindColumnList(), "MAIN_GROUP_ID");
  EXPECT_EQ(Potencial_Group().BuildKindColumnList(), "MAIN_GROUP_ID");

  // The statements keep their forms with every value a parameter.
  EXPECT_EQ(p.BuildInsertStatement().text,
            "INSERT INTO POT_POTENTIAL(ID,NAME,STATE,PLANTYPE,PLANID,POS_FIELD,POS_PAGE,POS_X,POS_Y,POS_DIR,"
            "POT_EQUAL_ID,MAIN_GROUP_ID,SUB_GROUP_ID,ALPHABETIC_ID,NUMBER,PREFIX,PREFIX_CODE,PREFIX_FIELD,FIXID_CODE,"
            "CONTROL_SWITCH,PLACE_CODE,DIRECTION_CODE) VALUES (NULL,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  // Nine common columns and twelve of the class make 21 values; ID is a literal NULL, so that the
  // table assigns it, and takes no parameter.
  EXPECT_EQ(p.BuildInsertStatement().values.all().size(), 21u);
  EXPECT_EQ(EqualPotencial().BuildInsertStatement().text, "INSERT INTO POT_EQUAL(ID,NAME,STATE,MAIN_GROUP_ID) VALUES (NULL,?,?,?)");
  Potencial_Group g;
  g.id = 5;
  EXPECT_EQ(g.BuildUpdateStatement().text, "UPDATE POT_GROUPS SET  NAME=?, DESCRIPTION=?, SEQ=?, STATE=? WHERE ID=?");
}

TEST(PotentialEntityDefaults, ResetKeepsThePlanTypeAndSetUpAndSelfAssignmentKeepsTexts) {
  Potencial p;
  p.id = 9;
  p.planType = "LOGICAL";
  p.name = "L1";
  p.x = 5;
  p.oldId = 4;
  p.order = EntityOrder::Name;
  p.Reset();
  EXPECT_EQ(p.id, -1);
  EXPECT_EQ(p.name, "");
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.oldId, -1);
  EXPECT_EQ(p.planType, "LOGICAL");
  EXPECT_EQ(p.table, "POT_POTENTIAL");
  EXPECT_TRUE(p.columnFlags[kFlagPosition]);
  EXPECT_EQ(p.order, EntityOrder::Name);

  p.name = "N1";
  p.prefix = "X";
  // The reference makes source and target one object; an assignment that cleared its texts before
  // copying would lose N1 and X.
  Potencial& same = p;
  p = same;
  EXPECT_EQ(p.name, "N1");
  EXPECT_EQ(p.prefix, "X");
  // A copy of a stored object keeps its id, so inserting it without force writes nothing.
  Potencial copy(p);
  copy.id = 12;
  copy.InsertEntityRow(false);
  EXPECT_EQ(copy.id, 12);
}

TEST_F(PotentialEntities, ANewPotentialIsStoredWithItsPlaceAndTakesTheNewId) {
  Potencial p;
  p.planType = "LOGICAL";
  p.field = 3;
  p.page = 12;
  p.x = 150;
  p.y = 195;
  p.InsertEntityRow(false);
  ASSERT_GT(p.id, 0);
  EXPECT_EQ(p.id, Int("SELECT MAX(ID) FROM POT_POTENTIAL"));
  const std::string w = " FROM POT_POTENTIAL WHERE ID=" + std::to_string(p.id);
  // In SQL || gives NULL as soon as one part is NULL, so the match also proves that no listed
  // column was left NULL. The ten zeros are the integer columns from MAIN_GROUP_ID to
  // DIRECTION_CODE without separators, and the empty PREFIX comes last.
  EXPECT_EQ(Text("SELECT NAME || '|' || STATE || '|' || PLANTYPE || '|' || PLANID || '|' || POS_FIELD || '|' || "
                 "POS_PAGE || '|' || POS_X || '|' || POS_Y || '|' || POS_DIR || '|' || POT_EQUAL_ID || '|' || "
                 "MAIN_GROUP_ID || SUB_GROUP_ID || ALPHABETIC_ID || NUMBER || PREFIX_CODE || PREFIX_FIELD || "
                 "FIXID_CODE || CONTROL_SWITCH || PLACE_CODE || DIRECTION_CODE || '|' || PREFIX" + w),
            "???|1|LOGICAL|0|3|12|150.0|195.0|0.0|-1|0000000000|");

  // Texts and reals come back as they went in.
  struct Case {
    std::string name;
    double x;
    const char* why;
  };
  const Case cases[] = {
      {"'", 0, "one apostrophe"},
      {"A'B", 0, "an apostrophe between letters"},
      {"\xF5\xE1", 0, "Windows-1250 bytes, no conversion"},
      {"L1", 1234567.5, "a real keeps all its digits"},
  };
  for (const Case& c : cases) {
    Potencial q;
    q.name = c.name;
    q.x = c.x;
    q.InsertEntityRow(false);
    Potencial back;
    back.LoadPotencialByCondition(SqlCondition::Where(SqlColumn::Id, q.id));
    EXPECT_EQ(back.name, c.name) << c.why;
    EXPECT_EQ(back.x, c.x) << c.why;
  }
  // LIKE with its first byte finds the Windows-1250 name.
  Potencial like;
  EXPECT_EQ(like.LoadPotencialList(SqlCondition::WhereLike(SqlColumn::Name, "\xF5%")).size(), 1u);
}

TEST_F(PotentialEntities, AGroupUpdateChangesItsCommonColumnsOnly) {
  Potencial_Group g;
  g.name = "A";
  g.description = "d";
  g.sequence = 1;
  g.mainGroupId = 2;
  g.InsertEntityRow(false);
  ASSERT_GT(g.id, 0);
  g.name = "B";
  g.description = "e";
  g.sequence = 7;
  g.state = 3;
  g.mainGroupId = 9;
  g.UpdateEntityRow();
  // The last digit matters most: the object holds main group 9 but the row still has 2, because
  // the update leaves the class's own column out. B, e, 7 and 3 are the new values.
  EXPECT_EQ(Text("SELECT NAME || DESCRIPTION || SEQ || STATE || MAIN_GROUP_ID FROM POT_GROUPS WHERE ID=" +
                 std::to_string(g.id)),
            "Be732");
}

TEST_F(PotentialEntities, ListsAndSingleRowsReadTheSameValues) {
  // The doubled apostrophe is SQL quoting in this literal statement; the lookup below passes S'1
  // as a value and needs none.
  Exec("INSERT INTO POT_SUB_GROUP (NAME, SEQ, STATE, GROUPS_ID, IFIRST, IDELTA) VALUES ('S''1', 4, 1, 7, 100, 10)");
  Potencial_SubGroup lists;
  lists.SetEntityOrder(EntityOrder::Seq);
  const std::vector<Potencial_SubGroup> list = lists.GetSubGroupsOfGroup(7);
  ASSERT_EQ(list.size(), 1u);
  Potencial_SubGroup one;
  one.LoadSubGroupByName(7, "S'1");
  for (const Potencial_SubGroup* s : std::vector<const Potencial_SubGroup*>{&list[0], &one}) {
    EXPECT_EQ(s->sequence, 4);
    EXPECT_EQ(s->state, 1);
    EXPECT_EQ(s->groupsId, 7);
    EXPECT_EQ(s->first, 100);
    EXPECT_EQ(s->delta, 10);
    EXPECT_EQ(s->table, "POT_SUB_GROUP");
  }
  // The starting rows of the script: the phase group's alphabetic series.
  Potencial_Alphabetic series;
  series.SetEntityOrder(EntityOrder::Seq);
  const std::vector<Potencial_Alphabetic> phases = series.GetAlphabeticsOfGroup(1);
  ASSERT_EQ(phases.size(), 3u);
  EXPECT_EQ(phases[0].name, "L1");
  EXPECT_EQ(phases[2].name, "L3");

  // The order is one of the fixed set; without one there is no ORDER BY.
  for (int n : {3, 1, 2}) {
    Potencial q;
    q.subGroupId = 5;
    q.alphabeticId = 3;
    q.number = n;
    q.InsertEntityRow(false);
  }
  Potencial p;
  EXPECT_EQ(p.BuildOrderByClause(), "");
  p.SetEntityOrder(EntityOrder::Number);
  const std::vector<Potencial> sorted = p.GetPotencialsOfSeries(5, 3);
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].number, 1);
  EXPECT_EQ(sorted[2].number, 3);
  EXPECT_EQ(sorted[0].table, "POT_POTENTIAL");
}

TEST_F(PotentialEntities, MissingRowsResetAndIdsReadBack) {
  EqualPotencial net;
  net.name = "N";
  net.mainGroupId = 4;
  // No row has this id: the load does not keep the old values but puts the object back to id -1
  // and its defaults, so the id tells a caller of the miss.
  net.LoadEntityById(777);
  EXPECT_EQ(net.id, -1);
  EXPECT_EQ(net.name, "");
  EXPECT_EQ(net.state, 1);
  EXPECT_EQ(net.mainGroupId, 0);
  Potencial p;
  p.name = "x";
  p.potEqualId = 3;
  p.LoadPotencialByCondition(SqlCondition::Where(SqlColumn::Id, 777));
  EXPECT_EQ(p.name, "???");
  EXPECT_EQ(p.potEqualId, -1);

  WirePoint empty;  // POT_WIRE_POINT starts empty
  empty.id = 12;
  empty.ReadNewEntityId(false);
  EXPECT_EQ(empty.id, 12);
  // Forced, the id is read from the table again, and an empty table gives 0, not -1; unforced, an
  // id already set stays.
  empty.ReadNewEntityId(true);
  EXPECT_EQ(empty.id, 0);
}

TEST_F(PotentialEntities, RowsInsertedInBatchesTakeTheIdsAndValuesOfOneInsertARow) {
  // Batches of 500 rows, of 50 once fewer than 500 are left; a potential row binds 21 values, so
  // under the oldest builds' limit of 999 parameters 47 rows fill a batch first. Counts around
  // each of these edges, under the connection's own limit and under 999.
  sqlite3* db = common::SqlSlot(0).handle;
  const int ownLimit = sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
  ASSERT_GE(ownLimit, 999);
  struct Case {
    int limit;
    int count;
  };
  // 47 rows bind 47 * 21 = 987 values and fit under 999, while 48 would need 1008. Where the limit
  // leaves room, 551 rows go as 500, 50 and 1, and 1049 as 500, 500 and 49.
  const Case cases[] = {{ownLimit, 1},   {ownLimit, 50},  {ownLimit, 51},  {ownLimit, 499},  {ownLimit, 500},
                        {ownLimit, 501}, {ownLimit, 551}, {ownLimit, 1049}, {999, 47}, {999, 48}, {999, 120},
                        {999, 540}};
  for (const Case& c : cases) {
    sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, c.limit);
    const int count = c.count;
    Exec("DELETE FROM POT_POTENTIAL");
    // Clearing the sequence row makes the automatic ids start over in each case. The row L0 then
    // takes the first id, and the batch has to continue after it instead of starting at 1.
    Exec("DELETE FROM SQLITE_SEQUENCE WHERE NAME='POT_POTENTIAL'");
    const int first = AddPotencial("L0");
    Potencial p;
    p.planType = "LOGICAL";
    p.InsertEntityRows(count, [&p](int i) {
      p.name = "N" + std::to_string(i);
      p.page = i;
      p.x = i + 0.5;
    });
    std::string expected;
    // Row i has to get the id first + 1 + i: with first 1 the text starts
    // 2:N0:LOGICAL:0:0.5,3:N1:LOGICAL:1:1.5.
    for (int i = 0; i < count; ++i)
      expected += (i ? "," : "") + std::to_string(first + 1 + i) + ":N" + std::to_string(i) + ":LOGICAL:" +
                  std::to_string(i) + ":" + std::to_string(i) + ".5";
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(ID || ':' || NAME || ':' || PLANTYPE || ':' || POS_PAGE || ':' || POS_X, ',') "
                   "FROM (SELECT * FROM POT_POTENTIAL WHERE ID > " + std::to_string(first) + " ORDER BY ID)"),
              expected)
        << count << " rows, limit " << c.limit;
    EXPECT_EQ(p.id, first + count) << count << " rows, limit " << c.limit;
  }
  sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, ownLimit);
  Potencial none;
  // With no rows the fill function must not run, and the object keeps its id -1.
  none.InsertEntityRows(0, [](int) { ADD_FAILURE() << "no row to fill"; });
  EXPECT_EQ(none.id, -1);

  // A failed batch throws as one failed row does, naming the statement of the batch's first row.
  Exec("DROP TABLE POT_POTENTIAL");
  hubrix_double::Reset();
  Potencial failing;
  EXPECT_THROW(failing.InsertEntityRows(3, [&failing](int i) { failing.name = "F" + std::to_string(i); }), EntityError);
  EXPECT_EQ(failing.id, -1);
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  // The statement text holds parameter marks and no values, so it can be built again from the
  // object whatever row's name it holds by now.
  EXPECT_EQ(lines[0].second, failing.BuildInsertStatement().text);
}

// Writes the same rows twice, first with one insert a row and then as a batch, each time into an
// emptied table with ids starting over, and compares the contents as one text.
TEST_F(PotentialEntities, RowsInsertedInBatchesStoreEveryColumnAsOneInsertARowDoes) {
  // A value that every row of a batch has in one column is bound once for the batch: rows alike in
  // all columns, columns alike but in one row (the first, the last, one between), reals that
  // differ only in their sign of zero, texts alike but in one row; batches of 500 and of 50 rows.
  using Set = void (*)(Potencial&, int i, int count);
  struct Case {
    const char* what;
    Set set;
  };
  const Case cases[] = {
      {"alike", [](Potencial& p, int, int) { p.name = "A"; }},
      {"the last differs",
       [](Potencial& p, int i, int count) {
         p.page = i == count - 1 ? 7 : 3;
         p.number = i == count - 1 ? 2 : 1;
       }},
      {"the first differs", [](Potencial& p, int i, int) { p.x = i == 0 ? 1.5 : 2.5; }},
      {"one between differs", [](Potencial& p, int i, int) { p.prefix = i == 57 ? "P57" : "P"; }},
      {"signed zeros", [](Potencial& p, int i, int) { p.y = i % 3 ? 0.0 : -0.0; }},
      {"all differ",
       [](Potencial& p, int i, int) {
         p.name = "N" + std::to_string(i);
         p.field = i % 5;
         p.direction = i * 0.25;
       }},
  };
  // QUOTE writes NULL as a word and texts in apostrophes, so a missing value shows up in its place
  // instead of turning the row's text into NULL, and the number 1 differs from the text '1'.
  const std::string columns =
      "SELECT GROUP_CONCAT(QUOTE(ID) || QUOTE(NAME) || QUOTE(STATE) || QUOTE(PLANTYPE) || QUOTE(PLANID) || "
      "QUOTE(POS_FIELD) || QUOTE(POS_PAGE) || QUOTE(POS_X) || QUOTE(POS_Y) || QUOTE(POS_DIR) || QUOTE(POT_EQUAL_ID) "
      "|| QUOTE(NUMBER) || QUOTE(PREFIX), '|') FROM (SELECT * FROM POT_POTENTIAL ORDER BY ID)";
  for (const Case& c : cases)
    for (int count : {60, 1130}) {
      auto fresh = [] {
        Exec("DELETE FROM POT_POTENTIAL");
        Exec("DELETE FROM SQLITE_SEQUENCE WHERE NAME='POT_POTENTIAL'");
      };
      fresh();
      Exec("BEGIN");
      for (int i = 0; i < count; ++i) {
        Potencial p;
        p.planType = "LOGICAL";
        p.Reset();  // as the batch resets its object before each row
        c.set(p, i, count);
        p.InsertEntityRow(false);
      }
      Exec("COMMIT");
      const std::string oneByOne = Text(columns);
      fresh();
      Potencial batch;
      batch.planType = "LOGICAL";
      batch.InsertEntityRows(count, [&](int i) { c.set(batch, i, count); });
      EXPECT_EQ(Text(columns), oneByOne) << c.what << ", " << count << " rows";
      EXPECT_EQ(batch.id, count) << c.what << ", " << count << " rows";
    }
}

TEST_F(PotentialEntities, BelowVersionTwoNothingIsPreparedOrLogged) {
  const int id = AddPotencial("L1");
  // The row above is added while version 2 still holds. From here the slot reports 1, below
  // Potencial's minimum of 2, and the load, the forced insert and the delete have to leave the
  // database alone.
  common::SqlSlot(0).versionNumber = 1;
  hubrix_double::Reset();
  Potencial p;
  EXPECT_TRUE(p.LoadPotencialList(SqlCondition()).empty());
  p.InsertEntityRow(true);
  EXPECT_EQ(p.id, -1);
  p.id = id;
  p.DeleteEntityRow();
  EXPECT_EQ(p.id, id);
  EXPECT_TRUE(LogLines().empty());
  common::SqlSlot(0).versionNumber = 2;
  EXPECT_EQ(Count("POT_POTENTIAL"), 1);
}

TEST_F(PotentialEntities, FailuresThrowTheirTextsAndLogTheStatement) {
  Exec("DROP TABLE POT_POTENTIAL");
  hubrix_double::Reset();
  Potencial p;
  try {
    p.LoadPotencialList(SqlCondition::Where(SqlColumn::PotEqualId, 3));
    FAIL() << "no throw";
  } catch (const EntityError& e) {
    EXPECT_STREQ(e.what(), "Query error POTENTIAL [002]: SQL error or missing database");
  }
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  const common::SqlDatabaseSlot& s = common::SqlSlot(0);
  // A log entry is a pair: the slot's path and version with the thrown text come first, the
  // failing statement second.
  EXPECT_EQ(lines[0].first, s.path + "; " + s.versionName + " [" + s.versionDate + "] " +
                                std::to_string(s.versionNumber) + ": Query error POTENTIAL [002]: SQL error or missing database");
  EXPECT_NE(lines[0].second.find("FROM POT_POTENTIAL T0 WHERE POT_EQUAL_ID=?"), std::string::npos) << lines[0].second;
  EXPECT_EQ(p.lastResult, 1);

  struct Code {
    int code;
    const char* text;
  };
  // Codes 0 and 27 share the default text, -1 has one of its own, and 8 is SQLITE_READONLY. The
  // statement passed as S does not appear in the result.
  for (const Code& c : {Code{0, "Default error"}, Code{27, "Default error"}, Code{-1, "No set error"},
                        Code{8, "Attempt to write a readonly database"}})
    EXPECT_EQ(p.BuildSqlErrorText(c.code, "P: ", "S"), std::string("P: ") + c.text);
}

TEST_F(PotentialEntities, AFailedDeleteStepThrowsAndKeepsTheId) {
  const int id = AddPotencial("L1");
  // A database that can no longer be written: the delete is prepared, its step fails.
  Exec("PRAGMA query_only = 1");
  Potencial p;
  p.id = id;
  try {
    p.DeleteEntityRow();
    FAIL() << "no throw";
  } catch (const EntityError& e) {
    const std::string m = e.what();
    // 24 is the length of the fixed start and 36 that of the closing text; what stands between
    // them is not compared.
    EXPECT_EQ(m.substr(0, 24), "Statement Error: [002]: ");
    EXPECT_EQ(m.substr(m.size() - 36), "Attempt to write a readonly database");
  }
  EXPECT_EQ(p.id, id);
  // The update and a statement of a caller report their failed steps too.
  p.throwErrors = false;
  p.reportErrors = false;
  p.UpdateEntityRow();
  EXPECT_EQ(p.lastResult, SQLITE_READONLY);
  p.throwErrors = true;
  EXPECT_THROW(p.UpdateEntityRow(), EntityError);
  BoundStatement s;
  s.text = "DELETE FROM POT_POTENTIAL WHERE ID=?";
  s.values.Int(id);
  EXPECT_THROW(p.ExecuteEntityStatement(s), EntityError);
  Exec("PRAGMA query_only = 0");
  EXPECT_EQ(Count("POT_POTENTIAL"), 1);
  // The id -1 prepares nothing.
  hubrix_double::Reset();
  Potencial none;
  // With the table gone, a statement prepared for it would fail and throw, so the quiet return and
  // the empty log show that id -1 stops both calls beforehand.
  Exec("DROP TABLE POT_POTENTIAL");
  none.DeleteEntityRow();
  none.UpdateEntityRow();
  EXPECT_TRUE(LogLines().empty());
}

}  // namespace
