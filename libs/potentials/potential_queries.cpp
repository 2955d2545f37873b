// The read side of the potential model: the list and single-row loaders of the entity classes
// and their condition builders. Statements:
//   list       SELECT ID,<columns><kinds> FROM <table> <tail><order>
//   potentials SELECT T0.ID,<T0 columns><T0 kinds> FROM POT_POTENTIAL T0 <tail><order>
//   one row    SELECT ID,<columns><kinds> FROM <table> WHERE <condition>
// with every value of the tail or condition bound. A failed prepare and a failed step (anything
// but a row or the end) throw the loader's prefix with the code's text, whatever the flags say.
#include <string.h>

#include "common/sqlite/sqlite_layer.h"
#include "potential_entities.h"

namespace potentials {

namespace {

// A NULL column gives an empty string, so callers can't tell the two apart. The bytes are copied,
// since SQLite's pointer lasts only until the next step or the end of the statement.
std::string ColumnText(sqlite3_stmt* row, int i) {
  const unsigned char* t = sqlite3_column_text(row, i);
  if (!t) return std::string();
  // The length is asked for after sqlite3_column_text, so it counts the bytes of that text form; a
  // zero byte inside the text doesn't cut it short.
  return std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(row, i)));
}

// Reads the kind values of each class from the row, from column `i` on.
void ReadKinds(EqualPotencial& e, sqlite3_stmt* r, int i) { e.mainGroupId = sqlite3_column_int(r, i); }
void ReadKinds(Potencial_Group& e, sqlite3_stmt* r, int i) { e.mainGroupId = sqlite3_column_int(r, i); }
void ReadKinds(Potencial_Alphabetic& e, sqlite3_stmt* r, int i) { e.groupsId = sqlite3_column_int(r, i); }
void ReadKinds(Potencial_SubGroup& e, sqlite3_stmt* r, int i) {
  e.groupsId = sqlite3_column_int(r, i);
  e.first = sqlite3_column_int(r, i + 1);
  e.delta = sqlite3_column_int(r, i + 2);
}
void ReadKinds(WirePoint& e, sqlite3_stmt* r, int i) { e.potEqualId = sqlite3_column_int(r, i); }
// Takes twelve columns, i to i + 11, by position alone. LoadPotencialList selects them from
// kKindColumns and LoadOne from BuildKindColumnList, so both must name them in exactly this order;
// a swapped pair would land in the wrong members without any error. A NULL number reads as 0.
void ReadKinds(Potencial& e, sqlite3_stmt* r, int i) {
  e.potEqualId = sqlite3_column_int(r, i);
  e.mainGroupId = sqlite3_column_int(r, i + 1);
  e.subGroupId = sqlite3_column_int(r, i + 2);
  e.alphabeticId = sqlite3_column_int(r, i + 3);
  e.number = sqlite3_column_int(r, i + 4);
  e.prefix = ColumnText(r, i + 5);
  e.prefixCode = sqlite3_column_int(r, i + 6);
  e.prefixField = sqlite3_column_int(r, i + 7);
  e.fixidCode = sqlite3_column_int(r, i + 8);
  e.controlSwitch = sqlite3_column_int(r, i + 9);
  e.placeCode = sqlite3_column_int(r, i + 10);
  e.directionCode = sqlite3_column_int(r, i + 11);
}

// The reset of a single-row loader: the common reset and kind values 0 (a potential its own).
void ResetKinds(EqualPotencial& e) {
  e.Reset();
  e.mainGroupId = 0;
}
void ResetKinds(Potencial_Group& e) {
  e.Reset();
  e.mainGroupId = 0;
}
void ResetKinds(Potencial_Alphabetic& e) {
  e.Reset();
  e.groupsId = 0;
}
void ResetKinds(Potencial_SubGroup& e) {
  e.Reset();
  e.groupsId = e.first = e.delta = 0;
}
void ResetKinds(WirePoint& e) {
  e.Reset();
  e.potEqualId = 0;
}
// A potential that isn't found therefore has net id -1, where a wire point that isn't found has 0.
void ResetKinds(Potencial& e) { e.ResetPotencial(); }

// Column 0 is the ID, the common columns start at 1, and the kinds follow wherever those end. A
// further entity class needs its own ReadKinds and ResetKinds overloads, declared above these
// templates to be found by them.
template <typename Entity>
void FillFromRow(Entity& e, sqlite3_stmt* row) {
  e.id = sqlite3_column_int(row, 0);
  const int next = e.ReadCommonColumns(row, 1);
  ReadKinds(e, row, next);
}

// The list form: every row a new object with the class's set-up.
template <typename Entity>
std::vector<Entity> LoadList(Entity& self, const std::string& sql, const SqlValues& values, const char* prefix) {
  std::vector<Entity> out;
  // The texts of the values are bound in place, so the caller's condition has to outlive this
  // statement; it does, as the callers hold it until the load returns.
  common::SqliteStatement st(self.slot, sql.c_str());
  int rc = st.prepareResult();
  if (rc == SQLITE_OK) rc = values.BindTo(st);
  self.lastResult = rc;
  if (rc != SQLITE_OK) throw EntityError(self.BuildSqlErrorText(rc, prefix, sql));
  self.statement = st.get();
  for (rc = st.Step(); rc == SQLITE_ROW; rc = st.Step()) {
    // The row is read by the column flags of this new object, while the SELECT was built from
    // those of self. The two must agree: a flag changed on self alone would shift each column
    // behind it. Slot, order and error flags set on self don't pass to the rows.
    Entity e;
    FillFromRow(e, st.get());
    out.push_back(std::move(e));
  }
  self.statement = nullptr;
  self.lastResult = rc;
  // The loop ends on anything but a row, so an error halfway lands here as well; the rows gathered
  // so far are dropped with the throw, and a caller gets the whole list or none.
  if (rc != SQLITE_DONE) throw EntityError(self.BuildSqlErrorText(rc, prefix, sql));
  return out;
}

// A database without the table gives an empty list and no error.
template <typename Entity>
std::vector<Entity> LoadListOf(Entity& self, const SqlCondition& tail, const char* prefix) {
  if (!self.DatabaseHasTable()) return {};
  // The common list ends in a comma and the kind list doesn't, which is why they join without a
  // separator. With just NAME and SEQ flagged and the kind MAIN_GROUP_ID, this gives "SELECT
  // ID,NAME,SEQ,MAIN_GROUP_ID FROM ...". A class with no kind column would leave a comma before
  // FROM.
  const std::string sql = "SELECT ID," + self.BuildEntityColumnList("") + self.BuildKindColumnList() + " FROM " +
                          self.table + " " + tail.Tail() + self.BuildOrderByClause();
  return LoadList(self, sql, tail.values(), prefix);
}

// The single-row form: the first row fills the object; none resets it.
template <typename Entity>
void LoadOne(Entity& self, const SqlCondition& condition, const char* prefix) {
  // The object is cleared here too, so it never keeps the row of an earlier load when the table is
  // absent.
  if (!self.DatabaseHasTable()) return ResetKinds(self);
  const std::string sql = "SELECT ID," + self.BuildEntityColumnList("") + self.BuildKindColumnList() + " FROM " +
                          self.table + " WHERE " + condition.Text();
  common::SqliteStatement st(self.slot, sql.c_str());
  int rc = st.prepareResult();
  if (rc == SQLITE_OK) rc = condition.values().BindTo(st);
  self.lastResult = rc;
  // A failed prepare or bind throws with the row values of the object still as they were; a failed
  // step further down resets them first.
  if (rc != SQLITE_OK) throw EntityError(self.BuildSqlErrorText(rc, prefix, sql));
  self.statement = st.get();
  // One step only: further matches are ignored. The statement has no ORDER BY, so with several
  // matches SQLite decides which comes first.
  rc = st.Step();
  self.statement = nullptr;
  self.lastResult = rc;
  // The row can still be read here, because st stays on it until it is stepped again or destroyed.
  // lastResult is then SQLITE_ROW, against SQLITE_DONE when nothing matched.
  if (rc == SQLITE_ROW) return FillFromRow(self, st.get());
  ResetKinds(self);
  if (rc != SQLITE_DONE) throw EntityError(self.BuildSqlErrorText(rc, prefix, sql));
}

}  // namespace

// The tests must stand in the order in which BuildEntityColumnList writes the columns. A column
// the class lacks uses up no index and leaves its member alone. With name, sequence and position
// flagged and a start at 1, name is column 1, sequence 2, the position group 3 to 9, and 10 is
// returned for the first kind.
int BxEntity::ReadCommonColumns(sqlite3_stmt* r, int i) {
  if (columnFlags[kFlagOldId]) oldId = sqlite3_column_int(r, i++);
  if (columnFlags[kFlagName]) name = ColumnText(r, i++);
  if (columnFlags[kFlagDescription]) description = ColumnText(r, i++);
  if (columnFlags[kFlagSeq]) sequence = sqlite3_column_int(r, i++);
  if (columnFlags[kFlagRef]) reference = ColumnText(r, i++);
  if (columnFlags[kFlagState]) state = sqlite3_column_int(r, i++);
  if (columnFlags[kFlagPosition]) {
    planType = ColumnText(r, i++);
    planId = sqlite3_column_int(r, i++);
    field = sqlite3_column_int(r, i++);
    page = sqlite3_column_int(r, i++);
    x = sqlite3_column_double(r, i++);
    y = sqlite3_column_double(r, i++);
    direction = sqlite3_column_double(r, i++);
  }
  if (columnFlags[kFlagText]) text = ColumnText(r, i++);
  if (columnFlags[kFlagType]) type = ColumnText(r, i++);
  return i;
}

// ---- Lists ----

std::vector<Potencial_Alphabetic> Potencial_Alphabetic::LoadAlphabeticList(const SqlCondition& tail) {
  // In these prefixes [002] marks a list load and [001] a single-row load, so a logged message
  // tells which kind failed.
  return LoadListOf(*this, tail, "Query error POTENTIAL ALPHABETIC [002]: ");
}
std::vector<Potencial_Alphabetic> Potencial_Alphabetic::GetAlphabeticsOfGroup(int32_t group) {
  return LoadAlphabeticList(SqlCondition::Where(SqlColumn::GroupsId, group));
}

std::vector<Potencial_Group> Potencial_Group::LoadGroupList(const SqlCondition& tail) {
  return LoadListOf(*this, tail, "Query error POTENTIAL GROUP [002]: ");
}
void Potencial_Group::LoadPotencialGroupByCondition(const SqlCondition& condition) {
  LoadOne(*this, condition, "Query error POTENTIAL GROUP [001]: ");
}
// When no row has this id the member id ends up as -1, not as the id asked for, so callers can
// test it.
void Potencial_Group::LoadEntityById(int32_t i) { LoadPotencialGroupByCondition(SqlCondition::Where(SqlColumn::Id, i)); }
std::vector<Potencial_Group> Potencial_Group::GetGroupsOfMainGroup(int32_t mainGroup) {
  return LoadGroupList(SqlCondition::Where(SqlColumn::MainGroupId, mainGroup));
}

std::vector<Potencial_SubGroup> Potencial_SubGroup::LoadSubGroupList(const SqlCondition& tail) {
  return LoadListOf(*this, tail, "Query error POTENTIAL SUB GROUP [002]: ");
}
std::vector<Potencial_SubGroup> Potencial_SubGroup::GetSubGroupsOfGroup(int32_t group) {
  return LoadSubGroupList(SqlCondition::Where(SqlColumn::GroupsId, group));
}

// Doesn't use LoadListOf because the tail may join the sub-group and group tables, which have an
// ID of their own; the selected columns need the T0 prefix to stay unambiguous.
std::vector<Potencial> Potencial::LoadPotencialList(const SqlCondition& tail) {
  if (!DatabaseHasTable()) return {};
  // BuildKindColumnList takes no prefix, so the kind names are joined here from the array. The 12
  // has to match both the array's size and the columns that ReadKinds takes.
  const std::string sql = "SELECT T0.ID," + BuildEntityColumnList("T0") + JoinPrefixedNames(kKindColumns, 12, "T0") +
                          " FROM " + table + " T0 " + tail.Tail() + BuildOrderByClause();
  return LoadList(*this, sql, tail.values(), "Query error POTENTIAL [002]: ");
}
std::vector<Potencial> Potencial::GetPotencialsOfSeries(int32_t subGroup, int32_t series) {
  return LoadPotencialList(SqlCondition::Where(SqlColumn::SubGroupId, subGroup).And(SqlColumn::AlphabeticId, series));
}

// ---- Single rows ----

void EqualPotencial::LoadEqualPotencialByCondition(const SqlCondition& condition) {
  LoadOne(*this, condition, "Query error EQUAL POTENTIAL [001]: ");
}
void EqualPotencial::LoadEntityById(int32_t i) { LoadEqualPotencialByCondition(SqlCondition::Where(SqlColumn::Id, i)); }

// The condition must use the plain columns: this statement has no T0 alias, and its WHERE is
// already written, so the group forms, which bring a join, fit LoadPotencialList only.
void Potencial::LoadPotencialByCondition(const SqlCondition& condition) {
  LoadOne(*this, condition, "Query error POTENTIAL [001]: ");
}

void Potencial_Alphabetic::LoadAlphabeticByCondition(const SqlCondition& condition) {
  LoadOne(*this, condition, "Query error POTENTIAL ALPHABETIC [001]: ");
}
void Potencial_Alphabetic::LoadEntityById(int32_t i) { LoadAlphabeticByCondition(SqlCondition::Where(SqlColumn::Id, i)); }

void Potencial_SubGroup::LoadSubGroupByCondition(const SqlCondition& condition) {
  LoadOne(*this, condition, "Query error POTENTIAL SUB GROUP [001]: ");
}
// The name is compared with =, so "%" and "_" in it are ordinary characters.
void Potencial_SubGroup::LoadSubGroupByName(int32_t group, const std::string& n) {
  LoadSubGroupByCondition(SqlCondition::Where(SqlColumn::GroupsId, group).And(SqlColumn::Name, n));
}
void Potencial_SubGroup::LoadEntityById(int32_t i) { LoadSubGroupByCondition(SqlCondition::Where(SqlColumn::Id, i)); }

void WirePoint::LoadWirePointByCondition(const SqlCondition& condition) {
  LoadOne(*this, condition, "Query error WIRE END POINT [001]: ");
}
// Plan type and plan id take no part in the search: of points at the same place on different
// plans, the first one found is taken.
void WirePoint::LoadWirePointAt(int32_t f, int32_t p, double px, double py) {
  LoadWirePointByCondition(SqlCondition::Where(SqlColumn::PosField, f)
                               .And(SqlColumn::PosPage, p)
                               .And(SqlColumn::PosX, px)
                               .And(SqlColumn::PosY, py));
}

// ---- The query forms of the potential searches ----

SqlCondition Potencial::OfMainGroup(int32_t mainGroup) { return SqlCondition::Where(SqlColumn::MainGroupId, mainGroup); }
// And returns a reference to the temporary condition, so the return copies it before the temporary
// ends. The other forms that extend one another work the same way.
SqlCondition Potencial::OfSubGroup(int32_t mainGroup, int32_t subGroup) {
  return OfMainGroup(mainGroup).And(SqlColumn::SubGroupId, subGroup);
}
SqlCondition Potencial::OfSubGroupAndSeries(int32_t mainGroup, int32_t subGroup, int32_t series) {
  return OfSubGroup(mainGroup, subGroup).And(SqlColumn::AlphabeticId, series);
}
SqlCondition Potencial::OfSubGroupByName(int32_t mainGroup, int32_t subGroup, const std::string& pattern) {
  return OfSubGroup(mainGroup, subGroup).AndLike(SqlColumn::Name, pattern);
}
// The group is bound first, as its term stands in the join: main group 2 and group 7 bind 7, then
// 2. Being an inner join, it leaves out potentials whose sub-group has no row.
SqlCondition Potencial::OfGroup(int32_t mainGroup, int32_t group) {
  return SqlCondition::GroupJoin(group).And(SqlColumn::T0MainGroupId, mainGroup);
}
SqlCondition Potencial::OfGroupByNumber(int32_t mainGroup, int32_t group, int32_t n) {
  return OfGroup(mainGroup, group).And(SqlColumn::T0Number, n);
}
// Each layer appends its term behind the earlier ones, so text and values stay in step: main group
// 2, group 7, number 15, series 3 bind as 7, 2, 15, 3.
SqlCondition Potencial::OfGroupByNumberAndSeries(int32_t mainGroup, int32_t group, int32_t n, int32_t series) {
  return OfGroupByNumber(mainGroup, group, n).And(SqlColumn::T0AlphabeticId, series);
}
// The caller puts the wildcards into the pattern; without any, LIKE must match the whole name, by
// SQLite's default ignoring the case of ASCII letters.
SqlCondition Potencial::OfGroupByName(int32_t mainGroup, int32_t group, const std::string& pattern) {
  return OfGroup(mainGroup, group).AndLike(SqlColumn::T0Name, pattern);
}
SqlCondition Potencial::OfGroupByNameAndSeries(int32_t mainGroup, int32_t group, const std::string& pattern,
                                               int32_t series) {
  return OfGroupByName(mainGroup, group, pattern).And(SqlColumn::T0AlphabeticId, series);
}
// Searches across all main groups, unlike ByNamePattern, which stays within one.
SqlCondition Potencial::ByName(const std::string& text) { return SqlCondition::Where(SqlColumn::Name, text); }
SqlCondition Potencial::ByNamePattern(const std::string& pattern, int32_t mainGroup) {
  return SqlCondition::WhereLike(SqlColumn::Name, pattern).And(SqlColumn::MainGroupId, mainGroup);
}

}  // namespace potentials
