// The potential (net) model of a facility in its SQLite project database (slot 0): one class per
// table, rooted in BxEntity, with the statements that write rows and the queries that read them.
//
//   POT_GROUPS      Potencial_Group       a group of a main group
//   POT_SUB_GROUP   Potencial_SubGroup    a numbered sub-group of a group
//   POT_ALPHABETIC  Potencial_Alphabetic  an alphabetic series of a group
//   POT_EQUAL       EqualPotencial        a net
//   POT_POTENTIAL   Potencial             a named and numbered sign of a net on the sheets
//   POT_WIRE_POINT  WirePoint             a wire end with its net (written by the plan analysis)
//
// Every value goes to SQLite as a bound parameter: statements are built from the class's column
// constants with "?" in place of each value, and the values are bound in order. Conditions are
// typed values (SqlCondition) made from a fixed set of columns, and an order is one of a fixed
// set (EntityOrder), so no text from a row or from the user ever becomes SQL. Texts are the
// system's single-byte Windows-1250 bytes, bound and read back as they are (the other libraries
// that share these tables write and compare the same bytes).
//
// Failures: a failed prepare or step builds "<prefix><text of the code>", writes the system-log
// line "<path>; <VERSIONNAME> [<VERSIONDATE>] <VERSIONNUMBER>: <message>" with the prepared
// statement as its data, and, as the entity's two flags say, writes an error-report line (report)
// and throws EntityError (throw). The loaders throw whatever the flags say.
//
// Every operation does nothing while the database's VERSIONNUMBER is below the class's minimum
// version (2: the potential tables exist from there on).
#pragma once

#include <stdint.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace common {
class SqliteStatement;
}

namespace potentials {

// The message of a failed SQLite call, as the entity layer throws it.
class EntityError : public std::runtime_error {
 public:
  explicit EntityError(const std::string& message) : std::runtime_error(message) {}
};

// One value bound to a statement parameter.
struct SqlValue {
  enum class Kind { Int, Real, Text } kind = Kind::Int;
  int32_t integer = 0;
  double real = 0;
  std::string text;
};

// The values of a statement, in parameter order. Each adder gives the placeholder text that stands
// for the value in the statement ("?," or "COLUMN=?,").
class SqlValues {
 public:
  std::string Int(int32_t n);
  std::string Real(double d);
  std::string Text(const std::string& t);
  std::string SetInt(const char* column, int32_t n);
  std::string SetReal(const char* column, double d);
  std::string SetText(const char* column, const std::string& t);
  // The same values without their placeholder texts, for a caller that has its text already.
  void PushInt(int32_t n) {
    SqlValue& v = values_.emplace_back();
    v.kind = SqlValue::Kind::Int;
    v.integer = n;
  }
  void PushReal(double d) {
    SqlValue& v = values_.emplace_back();
    v.kind = SqlValue::Kind::Real;
    v.real = d;
  }
  void PushText(const std::string& t) {
    SqlValue& v = values_.emplace_back();
    v.kind = SqlValue::Kind::Text;
    v.text = t;
  }
  void Add(const SqlValue& v) { values_.push_back(v); }
  const std::vector<SqlValue>& all() const { return values_; }
  // No values; the room they took stays for the next.
  void Clear() { values_.clear(); }
  // Binds every value in order; SQLITE_OK or the first failing bind's result. The texts are bound
  // in place: the values stay unchanged while the statement lives.
  int BindTo(common::SqliteStatement& statement) const;
  // Binds value i to parameter `parameter`, the text in place as BindTo does.
  int BindOne(common::SqliteStatement& statement, size_t i, int parameter) const;

 private:
  std::vector<SqlValue> values_;
};

// A statement text with its values.
struct BoundStatement {
  std::string text;
  SqlValues values;
};

// The columns a condition may name. The T0 forms are those of the potential list, whose table is
// aliased T0 (its group joins add T1 for the sub-group and T2 for the group).
enum class SqlColumn {
  Id,
  Name,
  GroupsId,
  MainGroupId,
  SubGroupId,
  AlphabeticId,
  PotEqualId,
  Number,
  PosField,
  PosPage,
  PosX,
  PosY,
  T0MainGroupId,
  T0Number,
  T0AlphabeticId,
  T0Name,
};
const char* SqlColumnName(SqlColumn column);

// A condition as a loader takes it: terms joined by " AND ", each a column compared with a bound
// value (= or LIKE), optionally behind the group join of the potential list. A list loader
// writes it as its tail ("WHERE ..." or the join and its WHERE), a single-row loader behind its
// own " WHERE ".
class SqlCondition {
 public:
  SqlCondition() = default;
  static SqlCondition Where(SqlColumn column, int32_t value) { return SqlCondition().And(column, value); }
  static SqlCondition Where(SqlColumn column, double value) { return SqlCondition().And(column, value); }
  static SqlCondition Where(SqlColumn column, const std::string& value) { return SqlCondition().And(column, value); }
  static SqlCondition WhereLike(SqlColumn column, const std::string& pattern) {
    return SqlCondition().AndLike(column, pattern);
  }
  // "INNER JOIN POT_SUB_GROUP T1 ON SUB_GROUP_ID=T1.ID INNER JOIN POT_GROUPS T2 ON
  // T1.GROUPS_ID=T2.ID WHERE T1.GROUPS_ID=<group>": the potentials of a group.
  static SqlCondition GroupJoin(int32_t group);

  SqlCondition& And(SqlColumn column, int32_t value);
  SqlCondition& And(SqlColumn column, double value);
  SqlCondition& And(SqlColumn column, const std::string& value);
  SqlCondition& AndLike(SqlColumn column, const std::string& pattern);

  // "a=? AND b=?" (the join's text first when there is one).
  std::string Text() const;
  // The tail of a list statement: "WHERE " and the terms, or the join with its terms.
  std::string Tail() const;
  const SqlValues& values() const { return values_; }
  bool empty() const { return terms_.empty() && !join_; }

 private:
  bool join_ = false;
  std::vector<std::string> terms_;
  SqlValues values_;
};

// The orders a list may be sorted by: the text behind " ORDER BY " is one of these.
enum class EntityOrder {
  None,
  Seq,                  // "SEQ"
  Name,                 // "NAME"
  Number,               // "NUMBER"
  ByPlace,              // "POS_FIELD, POS_PAGE, POS_X, POS_Y DESC"
  ByName,               // "NAME, POS_FIELD, ..."
  BySubGroup,           // "SUB_GROUP_ID, POS_FIELD, ..."
  BySeries,             // "ALPHABETIC_ID, POS_FIELD, ..."
  BySubGroupAndSeries,  // "SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, ..."
  ByMainGroup,          // "MAIN_GROUP_ID, SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, ..."
};
const char* EntityOrderText(EntityOrder order);

// The common columns a table may have, one flag each (the position group is one flag).
enum EntityColumnFlag {
  kFlagOldId,
  kFlagName,
  kFlagDescription,
  kFlagSeq,
  kFlagRef,
  kFlagState,
  kFlagPosition,  // PLANTYPE, PLANID, POS_FIELD, POS_PAGE, POS_X, POS_Y, POS_DIR
  kFlagText,
  kFlagType,
  kEntityColumnFlags
};

// The entity kind: the base class itself, or the class of a table.
constexpr int32_t kBaseEntity = 1;
constexpr int32_t kDerivedEntity = 2;

// The formatting object of the entity; it keeps no data.
struct SqlValueFormatter {};

// The base of the potential model's entities: the common columns, the flags that say which the
// class's table has, and the working state of the SQL operations. No virtual destructor: objects
// are always destroyed as the class they were built as, and each entity class is final.
class BxEntity {
 public:
  BxEntity() = default;
  BxEntity(const BxEntity&) = default;
  BxEntity(BxEntity&&) = default;
  BxEntity& operator=(const BxEntity& other);
  BxEntity& operator=(BxEntity&&) = default;

  // The kind column names joined by ",", no comma at the end.
  virtual std::string BuildKindColumnList() const { return std::string(); }
  // The INSERT placeholders of the kind columns ("?," each), their values added in order.
  virtual std::string BuildKindValueList(SqlValues*) const { return std::string(); }
  // The UPDATE assignments of the kind columns ("COLUMN=?," each), their values added in order.
  virtual std::string BuildKindSetList(SqlValues*) const { return std::string(); }

  // The common columns of the class, each followed by "," (the last comma stays), written as
  // prefix.name when the prefix is not empty.
  std::string BuildEntityColumnList(const std::string& prefix) const;
  BoundStatement BuildInsertStatement() const;
  BoundStatement BuildUpdateStatement() const;
  // Inserts the object as a new row and gives it the new row's id; without force an object that
  // has an id is left alone.
  void InsertEntityRow(bool force);
  // Inserts count new rows, the object Reset() and set by fill(i) for row i, through INSERTs of
  // up to kInsertBatchRows rows each (kInsertTailBatchRows once fewer are left), as many as the
  // connection's limit of parameters a statement lets one take: the rows get the ids, in their order, that one INSERT a row would give them,
  // and the object keeps the last row's id. A failure stops the rows as InsertEntityRow's does
  // (its statement text that of the batch's first row alone); the rows of the failed batch are
  // not written. Fewer, larger statements: each statement of many rows keeps its own journal of
  // the pages it changes, and its start and end cost as much as a few rows. A value that every row
  // of a batch has in the same column is bound once for the batch.
  void InsertEntityRows(int count, const std::function<void(int)>& fill);
  static constexpr int kInsertBatchRows = 500;
  static constexpr int kInsertTailBatchRows = 50;
  // The parameter limit when the connection does not tell its own.
  static constexpr int kOldestParameterLimit = 999;
  // Deletes the object's row; the id becomes -1 (it stays when the delete failed).
  void DeleteEntityRow();
  // The highest ID of the table into the id (without the flag only for an object with no id).
  void ReadNewEntityId(bool always);
  // Runs the UPDATE of the object's row.
  void UpdateEntityRow();
  // Runs one statement on the entity's database (dropped below the class's version).
  void ExecuteEntityStatement(const BoundStatement& statement);
  // "DELETE FROM <table>": every row of the class's table goes (a failed prepare as the two flags
  // say, "Query Error: [003]: "; the step's result only kept).
  void DeleteAllRows();
  // "DELETE FROM SQLITE_SEQUENCE WHERE NAME=<table>": the table's AUTOINCREMENT numbering starts
  // afresh ("Query Error: [004]: "). The table name is the class's own constant.
  void ResetTableSequence();

  // Prefix + the text of the code; writes the system-log line with the statement as its data.
  std::string BuildSqlErrorText(int code, const char* prefix, const std::string& statement) const;
  // " ORDER BY " + the order text, or empty.
  std::string BuildOrderByClause() const;

  // id -1, name, description, reference, text and type empty, sequence 0, state 1, old id -1,
  // field, page and position 0. Plan type and plan id, the set-up, flags, slot, order and error
  // flags stay.
  void Reset();

  void SetEntityName(std::string t) { name = std::move(t); }
  void SetEntityDescription(std::string t) { description = std::move(t); }
  void SetEntityPlanType(std::string t) { planType = std::move(t); }
  void SetEntityOrder(EntityOrder o) { order = o; }

  // True when the open database holds the class's table.
  bool DatabaseHasTable() const;
  // Reads the common columns of the class from a row, from column index `from` on; the index after.
  int ReadCommonColumns(sqlite3_stmt* row, int from);

  int32_t id = -1;
  int32_t entityKind = kBaseEntity;
  SqlValueFormatter valueFormatter;
  int32_t slot = 0;
  std::string schemaPrefix;
  std::string table;
  int32_t minimumVersion = 1;
  sqlite3_stmt* statement = nullptr;  // the statement of the operation in progress
  int32_t lastResult = 0;
  std::string name;
  int32_t oldId = -1;
  std::string description;
  int32_t sequence = 0;
  std::string reference;
  int32_t state = 1;
  std::string text;
  std::string type;
  std::string planType;
  int32_t planId = 0;
  int32_t field = 0;
  int32_t page = 0;
  double x = 0;
  double y = 0;
  double direction = 0;
  bool columnFlags[kEntityColumnFlags] = {};
  EntityOrder order = EntityOrder::None;
  bool reportErrors = false;
  bool throwErrors = true;

 protected:
  // A failed statement as the two flags say: report line (code 100), then the throw.
  void HandleFailure(int code, const char* prefix, const std::string& statementText);
  // Runs a prepared-and-bound statement to its end: SQLITE_DONE or the failing code (the prepare's
  // in *prepared, 0 when it was prepared).
  int RunStatement(const BoundStatement& s, int* prepareResult);
  // The same for a text whose parameters `bind` binds.
  int RunStatement(const std::string& text, const std::function<int(common::SqliteStatement&)>& bind,
                   int* prepareResult);
  // The common columns' values of an INSERT (placeholders) or an UPDATE (assignments).
  std::string CommonValueList(SqlValues* values) const;
  // The values of CommonValueList alone; how many it added.
  size_t AddCommonValues(SqlValues* values) const;
  std::string CommonSetList(SqlValues* values) const;
};

// Joins the first count names by ",", each as prefix.name when the prefix is not empty.
std::string JoinPrefixedNames(const char* const* names, int count, const std::string& prefix);

class Potencial_Alphabetic;
class Potencial_Group;
class Potencial_SubGroup;
class EqualPotencial;
class Potencial;

class EqualPotencial final : public BxEntity {
 public:
  EqualPotencial();
  std::string BuildKindColumnList() const override;
  std::string BuildKindValueList(SqlValues* values) const override;
  void LoadEqualPotencialByCondition(const SqlCondition& condition);
  void LoadEntityById(int32_t id);

  int32_t mainGroupId = 0;
  static const char* const kKindColumns[1];
};

class Potencial_Group final : public BxEntity {
 public:
  Potencial_Group();
  std::string BuildKindColumnList() const override;
  std::string BuildKindValueList(SqlValues* values) const override;
  std::vector<Potencial_Group> LoadGroupList(const SqlCondition& tail);
  std::vector<Potencial_Group> GetGroupsOfMainGroup(int32_t mainGroup);
  // The first row the condition selects, or the object reset (id -1) with MAIN_GROUP_ID 0; a
  // failed prepare or step is thrown ("Query error POTENTIAL GROUP [001]: ") whatever the flags.
  void LoadPotencialGroupByCondition(const SqlCondition& condition);
  void LoadEntityById(int32_t id);

  int32_t mainGroupId = 0;
  static const char* const kKindColumns[1];
};

class Potencial_SubGroup final : public BxEntity {
 public:
  Potencial_SubGroup();
  std::string BuildKindColumnList() const override;
  std::string BuildKindValueList(SqlValues* values) const override;
  void InitSubGroupColumns();
  std::vector<Potencial_SubGroup> LoadSubGroupList(const SqlCondition& tail);
  std::vector<Potencial_SubGroup> GetSubGroupsOfGroup(int32_t group);
  void LoadSubGroupByCondition(const SqlCondition& condition);
  void LoadSubGroupByName(int32_t group, const std::string& name);
  void LoadEntityById(int32_t id);

  int32_t groupsId = 0;
  int32_t first = 0;  // IFIRST
  int32_t delta = 0;  // IDELTA
  static const char* const kKindColumns[3];
};

class Potencial_Alphabetic final : public BxEntity {
 public:
  Potencial_Alphabetic();
  std::string BuildKindColumnList() const override;
  std::string BuildKindValueList(SqlValues* values) const override;
  std::vector<Potencial_Alphabetic> LoadAlphabeticList(const SqlCondition& tail);
  std::vector<Potencial_Alphabetic> GetAlphabeticsOfGroup(int32_t group);
  void LoadAlphabeticByCondition(const SqlCondition& condition);
  void LoadEntityById(int32_t id);

  int32_t groupsId = 0;
  static const char* const kKindColumns[1];
};

// The values of one POT_POTENTIAL row.
struct PotencialRow {
  int32_t id = -1;
  std::string name;
  int32_t state = 1;
  int32_t potEqualId = -1, mainGroupId = 0, subGroupId = 0, alphabeticId = 0, number = 0;
  std::string prefix;
  int32_t prefixCode = 0, prefixField = 0, fixidCode = 0, controlSwitch = 0, placeCode = 0, directionCode = 0;
  std::string planType;
  int32_t planId = 0, field = 0, page = 0;
  double x = 0, y = 0, direction = 0;
};

class Potencial final : public BxEntity {
 public:
  Potencial();
  explicit Potencial(PotencialRow row);
  std::string BuildKindColumnList() const override;
  std::string BuildKindValueList(SqlValues* values) const override;
  std::string BuildKindSetList(SqlValues* values) const override;
  void InitPotencialColumns();
  // BxEntity::Reset, then name "???", POT_EQUAL_ID -1, the other kind values 0, prefix empty.
  void ResetPotencial();
  void SetPotencialPrefix(std::string t) { prefix = std::move(t); }
  // "UPDATE POT_POTENTIAL SET POT_EQUAL_ID=<value> WHERE ID=<id>" through ExecuteEntityStatement;
  // the member follows when it ran.
  void SetPotencialEqualId(int32_t value);

  std::vector<Potencial> LoadPotencialList(const SqlCondition& tail);
  std::vector<Potencial> GetPotencialsOfSeries(int32_t subGroup, int32_t series);
  void LoadPotencialByCondition(const SqlCondition& condition);

  // The eleven query forms of the potential searches (potential_lists.cpp); the group forms
  // stand behind the group join. Each loads with the entity's order.
  static SqlCondition OfMainGroup(int32_t mainGroup);
  static SqlCondition OfSubGroup(int32_t mainGroup, int32_t subGroup);
  static SqlCondition OfSubGroupAndSeries(int32_t mainGroup, int32_t subGroup, int32_t series);
  static SqlCondition OfSubGroupByName(int32_t mainGroup, int32_t subGroup, const std::string& pattern);
  static SqlCondition OfGroup(int32_t mainGroup, int32_t group);
  static SqlCondition OfGroupByNumber(int32_t mainGroup, int32_t group, int32_t number);
  static SqlCondition OfGroupByNumberAndSeries(int32_t mainGroup, int32_t group, int32_t number, int32_t series);
  static SqlCondition OfGroupByName(int32_t mainGroup, int32_t group, const std::string& pattern);
  static SqlCondition OfGroupByNameAndSeries(int32_t mainGroup, int32_t group, const std::string& pattern,
                                             int32_t series);
  static SqlCondition ByName(const std::string& text);
  static SqlCondition ByNamePattern(const std::string& pattern, int32_t mainGroup);
  std::vector<Potencial> LoadPotencialsOfMainGroup(int32_t mainGroup) { return LoadPotencialList(OfMainGroup(mainGroup)); }
  std::vector<Potencial> LoadPotencialsByName(const std::string& text) { return LoadPotencialList(ByName(text)); }

  int32_t potEqualId = -1;
  int32_t mainGroupId = 0;
  int32_t subGroupId = 0;
  int32_t alphabeticId = 0;
  int32_t number = 0;
  std::string prefix;
  int32_t prefixCode = 0;
  int32_t prefixField = 0;
  int32_t fixidCode = 0;
  int32_t controlSwitch = 0;
  int32_t placeCode = 0;
  int32_t directionCode = 0;
  std::string equalNameCache;  // the net's name once the lists read it; empty until then
  static const char* const kKindColumns[12];
};

class WirePoint final : public BxEntity {
 public:
  WirePoint();
  std::string BuildKindColumnList() const override;
  std::string BuildKindValueList(SqlValues* values) const override;
  std::string BuildKindSetList(SqlValues* values) const override;
  // The first matching row, or the object reset with POT_EQUAL_ID 0.
  void LoadWirePointByCondition(const SqlCondition& condition);
  // The wire point at a position of a page (the reals compared exactly: cell points print exactly).
  void LoadWirePointAt(int32_t field, int32_t page, double x, double y);

  int32_t potEqualId = 0;
  static const char* const kKindColumns[1];
};

// The module-wide entities through which the potential dialogs and commands list series, groups
// and sub-groups; they live as long as the module library.
Potencial_Alphabetic& ModuleAlphabetic();
Potencial_Group& ModuleGroup();
Potencial_SubGroup& ModuleSubGroup();

}  // namespace potentials
