// The entity classes of the potential model, their set-up and reset, and the statements that
// write their rows (INSERT, UPDATE, DELETE, the new id, one statement of a caller).
#include "potential_entities.h"

#include <string.h>

#include <hubrix/messages.h>

#include "common/report/error_report.h"
#include "common/sqlite/sqlite_layer.h"

namespace potentials {

// ---- Values and conditions ----

std::string SqlValues::Int(int32_t n) {
  // The value is stored as its placeholder is returned, so the order of the calls must be the
  // order of the placeholders in the text. The trailing comma lets lists be joined freely; the
  // statement builders drop the last one.
  PushInt(n);
  return "?,";
}

std::string SqlValues::Real(double d) {
  PushReal(d);
  return "?,";
}

std::string SqlValues::Text(const std::string& t) {
  PushText(t);
  return "?,";
}

// Gives one item of an UPDATE's SET list: SetInt("SEQ", 4) returns "SEQ=?," and stores 4.
std::string SqlValues::SetInt(const char* column, int32_t n) { return std::string(column) + "=" + Int(n); }
std::string SqlValues::SetReal(const char* column, double d) { return std::string(column) + "=" + Real(d); }
std::string SqlValues::SetText(const char* column, const std::string& t) { return std::string(column) + "=" + Text(t); }

// Binds value i to any parameter number, which lets a batch skip values it shares between rows.
// The text pointer is that of the stored value, so the list must stay unchanged until the
// statement has run.
int SqlValues::BindOne(common::SqliteStatement& statement, size_t i, int parameter) const {
  const SqlValue& v = values_[i];
  switch (v.kind) {
    case SqlValue::Kind::Int: return statement.BindInt(parameter, v.integer);
    case SqlValue::Kind::Real: return statement.BindDouble(parameter, v.real);
    case SqlValue::Kind::Text: return statement.BindKeptText(parameter, v.text.c_str());
  }
  return SQLITE_OK;
}

// SQLite counts parameters from 1, hence value i goes to parameter i + 1. The first failure ends
// the loop and is returned.
int SqlValues::BindTo(common::SqliteStatement& statement) const {
  for (size_t i = 0; i < values_.size(); ++i) {
    const int rc = BindOne(statement, i, static_cast<int>(i) + 1);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// Conditions take their column names from this fixed list, so only bound values vary with the
// data. The T0 forms are for queries that give the table that alias.
const char* SqlColumnName(SqlColumn column) {
  switch (column) {
    case SqlColumn::Id: return "ID";
    case SqlColumn::Name: return "NAME";
    case SqlColumn::GroupsId: return "GROUPS_ID";
    case SqlColumn::MainGroupId: return "MAIN_GROUP_ID";
    case SqlColumn::SubGroupId: return "SUB_GROUP_ID";
    case SqlColumn::AlphabeticId: return "ALPHABETIC_ID";
    case SqlColumn::PotEqualId: return "POT_EQUAL_ID";
    case SqlColumn::Number: return "NUMBER";
    case SqlColumn::PosField: return "POS_FIELD";
    case SqlColumn::PosPage: return "POS_PAGE";
    case SqlColumn::PosX: return "POS_X";
    case SqlColumn::PosY: return "POS_Y";
    case SqlColumn::T0MainGroupId: return "T0.MAIN_GROUP_ID";
    case SqlColumn::T0Number: return "T0.NUMBER";
    case SqlColumn::T0AlphabeticId: return "T0.ALPHABETIC_ID";
    case SqlColumn::T0Name: return "T0.NAME";
  }
  return "ID";
}

// The group is stored first because the join text holds the first "?".
// GroupJoin(7).And(SqlColumn::Name, "L1") ends in "WHERE T1.GROUPS_ID=? AND NAME=?" and binds 7,
// then "L1".
SqlCondition SqlCondition::GroupJoin(int32_t group) {
  SqlCondition c;
  c.join_ = true;
  c.values_.Int(group);
  return c;
}

// Adds a term and its value together, which keeps the two lists in step; returning the object
// allows chained calls.
SqlCondition& SqlCondition::And(SqlColumn column, int32_t value) {
  terms_.push_back(std::string(SqlColumnName(column)) + "=?");
  values_.Int(value);
  return *this;
}

SqlCondition& SqlCondition::And(SqlColumn column, double value) {
  terms_.push_back(std::string(SqlColumnName(column)) + "=?");
  values_.Real(value);
  return *this;
}

SqlCondition& SqlCondition::And(SqlColumn column, const std::string& value) {
  terms_.push_back(std::string(SqlColumnName(column)) + "=?");
  values_.Text(value);
  return *this;
}

// The pattern is bound as given, so the caller puts in the % and _ wildcards.
SqlCondition& SqlCondition::AndLike(SqlColumn column, const std::string& pattern) {
  terms_.push_back(std::string(SqlColumnName(column)) + " LIKE ?");
  values_.Text(pattern);
  return *this;
}

namespace {
// The join brings its own WHERE, which is why Tail() adds none in front of it and further terms
// follow with AND.
const char kGroupJoin[] =
    "INNER JOIN POT_SUB_GROUP T1 ON SUB_GROUP_ID=T1.ID INNER JOIN POT_GROUPS T2 ON T1.GROUPS_ID=T2.ID "
    "WHERE T1.GROUPS_ID=?";
}  // namespace

std::string SqlCondition::Text() const {
  std::string out = join_ ? kGroupJoin : "";
  for (size_t i = 0; i < terms_.size(); ++i) {
    if (!out.empty()) out += " AND ";
    out += terms_[i];
  }
  return out;
}

// Without a join or terms this is empty, and a statement ending in it applies to every row.
std::string SqlCondition::Tail() const { return join_ ? Text() : (terms_.empty() ? "" : "WHERE " + Text()); }

// In the orders by place DESC belongs to POS_Y alone; the columns before it sort ascending.
const char* EntityOrderText(EntityOrder order) {
  switch (order) {
    case EntityOrder::None: return "";
    case EntityOrder::Seq: return "SEQ";
    case EntityOrder::Name: return "NAME";
    case EntityOrder::Number: return "NUMBER";
    case EntityOrder::ByPlace: return "POS_FIELD, POS_PAGE, POS_X, POS_Y DESC";
    case EntityOrder::ByName: return "NAME, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC";
    case EntityOrder::BySubGroup: return "SUB_GROUP_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC";
    case EntityOrder::BySeries: return "ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC";
    case EntityOrder::BySubGroupAndSeries: return "SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC";
    case EntityOrder::ByMainGroup:
      return "MAIN_GROUP_ID, SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC";
  }
  return "";
}

// ---- BxEntity ----

BxEntity& BxEntity::operator=(const BxEntity& other) {
  if (this == &other) return *this;
  id = other.id;
  entityKind = other.entityKind;
  slot = other.slot;
  schemaPrefix = other.schemaPrefix;
  table = other.table;
  minimumVersion = other.minimumVersion;
  statement = other.statement;
  lastResult = other.lastResult;
  name = other.name;
  oldId = other.oldId;
  description = other.description;
  sequence = other.sequence;
  reference = other.reference;
  state = other.state;
  text = other.text;
  type = other.type;
  planType = other.planType;
  planId = other.planId;
  field = other.field;
  page = other.page;
  x = other.x;
  y = other.y;
  direction = other.direction;
  for (int i = 0; i < kEntityColumnFlags; ++i) columnFlags[i] = other.columnFlags[i];
  order = other.order;
  reportErrors = other.reportErrors;
  throwErrors = other.throwErrors;
  return *this;
}

// Clears what belongs to one row and leaves the set-up alone: table, slot, column flags, order and
// error flags. planType and planId also keep their values. An id of -1 marks an object without a
// row, and state starts at 1.
void BxEntity::Reset() {
  id = -1;
  name.clear();
  sequence = 0;
  state = 1;
  description.clear();
  oldId = -1;
  reference.clear();
  field = page = 0;
  x = y = direction = 0;
  text.clear();
  type.clear();
}

// The row operations ask this first and do nothing, without an error, on a database older than the
// table. The kinds set up below need version 2.
bool BxEntity::DatabaseHasTable() const { return common::SqlSlot(slot).versionNumber >= minimumVersion; }

std::string BxEntity::BuildSqlErrorText(int code, const char* prefix, const std::string& statementText) const {
  return SqliteResultText(code, prefix, slot, statementText.c_str());
}

std::string BxEntity::BuildOrderByClause() const {
  const char* o = EntityOrderText(order);
  return o[0] ? std::string(" ORDER BY ") + o : std::string();
}

// With the prefix "T0" the names GROUPS_ID and IFIRST become "T0.GROUPS_ID,T0.IFIRST". No comma is
// left at the end, unlike in BuildEntityColumnList.
std::string JoinPrefixedNames(const char* const* names, int count, const std::string& prefix) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (!prefix.empty()) out += prefix + ".";
    out += names[i];
    out += ",";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

// The column order here must match the order in which AddCommonValues stores the values, or an
// INSERT would put values into the wrong columns. The list ends in a comma so that the kind's
// columns can follow directly.
std::string BxEntity::BuildEntityColumnList(const std::string& prefix) const {
  // Indexed by flag number. The null entry stands for the position flag, which the loop expands
  // into the seven kPosition columns instead.
  static const char* const kFlagColumns[] = {"OLDID", "NAME", "DESCRIPTION", "SEQ", "REF", "STATE", nullptr,
                                             "TEXT",  "TYPE"};
  static const char* const kPosition[] = {"PLANTYPE", "PLANID", "POS_FIELD", "POS_PAGE", "POS_X", "POS_Y", "POS_DIR"};
  const std::string p = prefix.empty() ? std::string() : prefix + ".";
  std::string out;
  for (int f = 0; f < kEntityColumnFlags; ++f) {
    if (!columnFlags[f]) continue;
    if (f == kFlagPosition) {
      for (const char* c : kPosition) out += p + c + ",";
    } else {
      out += p + kFlagColumns[f] + ",";
    }
  }
  return out;
}

// Stores the values of the flagged columns and returns how many were added: name, state and
// position together make 1 + 1 + 7 = 9.
size_t BxEntity::AddCommonValues(SqlValues* v) const {
  const size_t before = v->all().size();
  if (columnFlags[kFlagOldId]) v->PushInt(oldId);
  if (columnFlags[kFlagName]) v->PushText(name);
  if (columnFlags[kFlagDescription]) v->PushText(description);
  if (columnFlags[kFlagSeq]) v->PushInt(sequence);
  if (columnFlags[kFlagRef]) v->PushText(reference);
  if (columnFlags[kFlagState]) v->PushInt(state);
  if (columnFlags[kFlagPosition]) {
    v->PushText(planType);
    v->PushInt(planId);
    v->PushInt(field);
    v->PushInt(page);
    v->PushReal(x);
    v->PushReal(y);
    v->PushReal(direction);
  }
  if (columnFlags[kFlagText]) v->PushText(text);
  if (columnFlags[kFlagType]) v->PushText(type);
  return v->all().size() - before;
}

// Each value's placeholder is "?,".
std::string BxEntity::CommonValueList(SqlValues* v) const {
  std::string out;
  for (size_t n = AddCommonValues(v); n > 0; --n) out += "?,";
  return out;
}

// Names and values are added in the same call here, so the order may differ from the INSERT's, but
// a flag handled in the other two lists needs its line here too.
std::string BxEntity::CommonSetList(SqlValues* v) const {
  std::string out;
  if (columnFlags[kFlagOldId]) out += " " + v->SetInt("OLDID", oldId);
  if (columnFlags[kFlagName]) out += " " + v->SetText("NAME", name);
  if (columnFlags[kFlagDescription]) out += " " + v->SetText("DESCRIPTION", description);
  if (columnFlags[kFlagSeq]) out += " " + v->SetInt("SEQ", sequence);
  if (columnFlags[kFlagRef]) out += " " + v->SetText("REF", reference);
  if (columnFlags[kFlagState]) out += " " + v->SetInt("STATE", state);
  if (columnFlags[kFlagPosition]) {
    out += v->SetText("PLANTYPE", planType);
    out += v->SetInt("PLANID", planId);
    out += v->SetInt("POS_FIELD", field);
    out += v->SetInt("POS_PAGE", page);
    out += v->SetReal("POS_X", x);
    out += v->SetReal("POS_Y", y);
    out += v->SetReal("POS_DIR", direction);
  }
  if (columnFlags[kFlagText]) out += " " + v->SetText("TEXT", text);
  if (columnFlags[kFlagType]) out += " " + v->SetText("TYPE", type);
  return out;
}

namespace {
// Does nothing without a final comma, so a kind's list may end with one or not.
void DropFinalComma(std::string* s) {
  if (!s->empty() && s->back() == ',') s->pop_back();
}
}  // namespace

// The NULL for ID makes SQLite assign the next id. For EqualPotencial the text is "INSERT INTO
// POT_EQUAL(ID,NAME,STATE,MAIN_GROUP_ID) VALUES (NULL,?,?,?)". The common values are stored before
// the kind's, as the columns are listed.
BoundStatement BxEntity::BuildInsertStatement() const {
  BoundStatement s;
  s.text = "INSERT INTO ";
  if (!schemaPrefix.empty()) s.text += schemaPrefix + ".";
  s.text += table + "(ID,";
  s.text += BuildEntityColumnList(std::string()) + BuildKindColumnList();
  DropFinalComma(&s.text);
  s.text += ") VALUES (NULL,";
  s.text += CommonValueList(&s.values);
  s.text += BuildKindValueList(&s.values);
  DropFinalComma(&s.text);
  s.text += ")";
  return s;
}

BoundStatement BxEntity::BuildUpdateStatement() const {
  BoundStatement s;
  s.text = "UPDATE ";
  if (!schemaPrefix.empty()) s.text += schemaPrefix + ".";
  s.text += table + " SET ";
  s.text += CommonSetList(&s.values);
  s.text += BuildKindSetList(&s.values);
  DropFinalComma(&s.text);
  s.text += " WHERE ID=?";
  // The id is stored last because its placeholder comes after those of the SET list.
  s.values.Int(id);
  return s;
}

// The report line is written before the throw, so an entity with both flags set gives both. With
// neither set, the failure shows only in lastResult and, after an insert, in an id of -1.
void BxEntity::HandleFailure(int code, const char* prefix, const std::string& statementText) {
  if (reportErrors) WriteErrorReportLine(100, BuildSqlErrorText(code, prefix, statementText).c_str());
  if (throwErrors) throw EntityError(BuildSqlErrorText(code, prefix, statementText));
}

int BxEntity::RunStatement(const BoundStatement& s, int* prepareResult) {
  return RunStatement(s.text, [&s](common::SqliteStatement& st) { return s.values.BindTo(st); }, prepareResult);
}

// Keeps two kinds of failure apart for the callers' messages: a failed prepare or bind is returned
// through prepareResult, while a failed step leaves that at SQLITE_OK and comes back as the return
// value. A write that succeeded returns SQLITE_DONE.
int BxEntity::RunStatement(const std::string& text, const std::function<int(common::SqliteStatement&)>& bind,
                           int* prepareResult) {
  common::SqliteStatement st(slot, text.c_str());
  int rc = st.prepareResult();
  if (rc == SQLITE_OK) rc = bind(st);
  lastResult = rc;
  if (rc != SQLITE_OK) {
    *prepareResult = rc;
    return rc;
  }
  *prepareResult = SQLITE_OK;
  // The member points to the running statement only during the step; st finalizes it on return, so
  // the pointer is cleared first.
  statement = st.get();
  lastResult = st.Step();
  statement = nullptr;
  return lastResult;
}

// An object that already has an id is taken as stored and is skipped unless force is set; a forced
// insert makes a new row and replaces the id.
void BxEntity::InsertEntityRow(bool force) {
  if (!force && id != -1) return;
  if (!DatabaseHasTable()) return;
  const BoundStatement s = BuildInsertStatement();
  int prepared = 0;
  const int rc = RunStatement(s, &prepared);
  if (prepared != SQLITE_OK) {
    id = -1;  // never another row's id
    HandleFailure(prepared, "Query Error: [005]: ", s.text);
    return;
  }
  if (rc != SQLITE_DONE) {
    id = -1;
    HandleFailure(rc, "Statement Error: [005]: ", s.text);
    return;
  }
  // The id column is the table's rowid (INTEGER PRIMARY KEY AUTOINCREMENT): the row just inserted
  // has the highest, which the connection keeps, so no query is needed for it.
  if (sqlite3* db = common::SqlSlot(slot).handle) id = static_cast<int>(sqlite3_last_insert_rowid(db));
  else ReadNewEntityId(true);
}

namespace {
// "(NULL,?,...,?)" for a row of `values` placeholders: what the INSERT of one row has after VALUES.
std::string EntityPlaceholderRow(size_t values) {
  // Three values give "(NULL,?,?,?)".
  std::string row = "(NULL";
  for (size_t k = 0; k < values; ++k) row += ",?";
  return row + ")";
}
bool SameValue(const SqlValue& a, const SqlValue& b) {
  // An integer 1 and a real 1.0 count as different, because SQLite may store them differently.
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case SqlValue::Kind::Int: return a.integer == b.integer;
    case SqlValue::Kind::Real: return memcmp(&a.real, &b.real, sizeof a.real) == 0;  // -0 and NaNs told apart
    case SqlValue::Kind::Text: return a.text == b.text;
  }
  return false;
}

// A batch of rows of `width` values each whose statement binds a value that every row of the batch
// has in the same column once: the first row takes parameters 1..width ("?" each), the rows after
// it name the first row's parameter k as "?k" in a column k that all share and take the next
// number ("?") for every other value (a "?" is one above the highest number so far, which a "?k"
// with k up to width does not raise). The values are bound from the batch's list in place.
class SharedValueBatch {
 public:
  // False when no column is shared (the plain text then binds no more values).
  bool Prepare(const SqlValues& values, size_t width, int rows, const std::string& head) {
    const std::vector<SqlValue>& all = values.all();
    // A column starts as shared and is cleared at the first row whose value differs from the first
    // row's; value k of row r lies at r * width + k.
    std::vector<char> shared(width, 1);
    bool any = false;
    for (size_t k = 0; k < width; ++k) {
      for (int r = 1; r < rows && shared[k]; ++r)
        if (!SameValue(all[k], all[static_cast<size_t>(r) * width + k])) shared[k] = 0;
      any = any || shared[k];
    }
    if (!any) return false;
    // The text depends only on the shared columns, the row count and the head, so the next batch
    // of the same shape reuses it. A changed width is noticed too, as it changes the length of the
    // shared list.
    if (shared != shared_ || rows != rows_ || head != head_) {
      shared_ = shared;
      rows_ = rows;
      head_ = head;
      text_ = head;
      for (int r = 0; r < rows; ++r) {
        text_ += r ? ",(NULL" : "(NULL";
        for (size_t k = 0; k < width; ++k) {
          text_ += ",?";
          // For two rows of width 3 sharing columns 1 and 3 the text is
          // "(NULL,?,?,?),(NULL,?1,?,?3)". The plain "?" in the second row becomes parameter 4, so
          // four values are bound instead of six.
          if (r > 0 && shared[k]) text_ += std::to_string(k + 1);
        }
        text_ += ")";
      }
    }
    width_ = width;
    return true;
  }
  const std::string& text() const { return text_; }
  // The first row's values as parameters 1..width, then the other rows' unshared values in order.
  int Bind(const SqlValues& values, common::SqliteStatement& statement) const {
    // Counts only the values really bound. Skipped columns take no number, which keeps this in
    // step with the numbers SQLite gives the plain "?" marks.
    int parameter = 1;
    for (int r = 0; r < rows_; ++r)
      for (size_t k = 0; k < width_; ++k) {
        if (r > 0 && shared_[k]) continue;
        const int rc = values.BindOne(statement, static_cast<size_t>(r) * width_ + k, parameter++);
        if (rc != SQLITE_OK) return rc;
      }
    return SQLITE_OK;
  }

 private:
  std::vector<char> shared_;
  int rows_ = 0;
  size_t width_ = 0;
  std::string head_;
  std::string text_;
};

}  // namespace

// The rows' texts are alike: the first row's is built from the value lists and, when it is the
// plain placeholders of its values (as every kind's is), the rows after it take the placeholder
// row of their number of values instead of building the lists' texts again.
void BxEntity::InsertEntityRows(int count, const std::function<void(int)>& fill) {
  // Writes count rows with multi-row INSERTs, using this one object as the buffer that fill(i)
  // loads for each row. Afterwards id is that of the last row written, or -1 after a failure. The
  // first failed batch ends the call, and the batches written before it are not undone here.
  if (count <= 0 || !DatabaseHasTable()) return;
  std::string head;  // "INSERT INTO <table>(ID,<columns>) VALUES "
  BoundStatement batch;
  std::string firstRow;  // the batch's first row as its own statement, for a failure's text
  std::string placeholders;      // the placeholder row of `placeholderValues` values
  size_t placeholderValues = 0;
  bool plain = false;  // the rows' texts are their placeholder rows
  int held = 0;
  int batchRows = kInsertBatchRows;  // the rows of the batch being filled
  size_t uniformWidth = 0;  // every row of the batch its placeholder row of this many values; 0 not
  SharedValueBatch shared;
  // Writes the rows held so far and empties the batch for the next ones. False means that the
  // failure has been handled and the filling must stop.
  auto writeBatch = [&]() {
    int prepared = 0;
    // Sharing needs at least two rows, all in the plain placeholder form with the same number of
    // values. Otherwise, or when no column is shared, the batch's own text is run.
    const int rc = uniformWidth > 0 && held > 1 && shared.Prepare(batch.values, uniformWidth, held, head)
                       ? RunStatement(shared.text(),
                                      [&](common::SqliteStatement& st) { return shared.Bind(batch.values, st); },
                                      &prepared)
                       : RunStatement(batch, &prepared);
    if (prepared != SQLITE_OK) {
      id = -1;
      HandleFailure(prepared, "Query Error: [005]: ", firstRow);
      return false;
    }
    if (rc != SQLITE_DONE) {
      id = -1;
      HandleFailure(rc, "Statement Error: [005]: ", firstRow);
      return false;
    }
    // After a multi-row INSERT this is the id of its last row.
    if (sqlite3* db = common::SqlSlot(slot).handle) id = static_cast<int>(sqlite3_last_insert_rowid(db));
    else ReadNewEntityId(true);
    batch.text.clear();
    batch.values.Clear();
    held = 0;
    return true;
  };
  // A batch stays within the parameters a statement of the connection may have (SQLite's limit,
  // 999 in the oldest builds).
  sqlite3* db = common::SqlSlot(slot).handle;
  // A new limit of -1 only reads the current one and changes nothing.
  const int limit = db ? sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1) : 0;
  const size_t maxValues = static_cast<size_t>(limit > 0 ? limit : kOldestParameterLimit);
  std::string row;
  for (int i = 0; i < count; ++i) {
    // Each row starts from the cleared base fields, so fill must set whatever should differ from
    // them. Fields that Reset() leaves alone carry over from the row before.
    Reset();
    fill(i);
    // Built once, after the first fill, and used for every batch; fill must not change the table,
    // the schema prefix or the column flags.
    if (head.empty()) {
      head = "INSERT INTO ";
      if (!schemaPrefix.empty()) head += schemaPrefix + ".";
      head += table + "(ID,";
      head += BuildEntityColumnList(std::string()) + BuildKindColumnList();
      DropFinalComma(&head);
      head += ") VALUES ";
    }
    const size_t before = batch.values.all().size();
    if (plain) {
      AddCommonValues(&batch.values);
      // Called for the values it stores; the text it returns is not needed here.
      BuildKindValueList(&batch.values);
      const size_t values = batch.values.all().size() - before;
      if (values != placeholderValues) {
        placeholderValues = values;
        placeholders = EntityPlaceholderRow(values);
      }
      row = placeholders;
    } else {
      row = "(NULL,";
      row += CommonValueList(&batch.values);
      row += BuildKindValueList(&batch.values);
      DropFinalComma(&row);
      row += ")";
      placeholderValues = batch.values.all().size() - before;
      placeholders = EntityPlaceholderRow(placeholderValues);
      // Once a row's text proves to be nothing but placeholders, the remaining rows are taken to
      // be so as well. A kind whose value list sometimes holds other text must therefore not begin
      // with a plain row.
      plain = row == placeholders;
    }
    const size_t width = plain ? placeholderValues : 0;  // the row is its placeholder row
    // The first row sets the width of the batch. One row that differs makes it 0 for the rest of
    // the batch, which rules out the shared form.
    if (held == 0) uniformWidth = width;
    else if (width != uniformWidth) uniformWidth = 0;
    if (held == 0) {
      batch.text = head;
      firstRow = head + row;
      // The rows left fewer than a full batch: batches of the tail's size, whose statement costs
      // less to prepare than one of all the rows left (every table has such a tail).
      batchRows = count - i >= kInsertBatchRows ? kInsertBatchRows : kInsertTailBatchRows;
    } else {
      batch.text += ",";
    }
    batch.text += row;
    // The average number of values per row, with the row just added counted in, serves as the
    // estimate for the next one.
    const size_t rowValues = batch.values.all().size() / static_cast<size_t>(held + 1);
    ++held;
    // Writes when the batch is full or one more row would pass the parameter limit. A Potencial
    // row has 9 common and 12 kind values, so with a limit of 999 the batch ends at 47 rows at the
    // latest: 47 * 21 = 987, and 21 more would make 1008.
    if ((held == batchRows || batch.values.all().size() + rowValues > maxValues) && !writeBatch()) return;
  }
  // The rows of a last batch that never filled up.
  if (held > 0) writeBatch();
}

// Without an id there is nothing to delete. After a successful delete the id is -1 again, so the
// same object can be inserted as a new row.
void BxEntity::DeleteEntityRow() {
  if (id == -1) return;
  if (!DatabaseHasTable()) return;
  BoundStatement s;
  s.text = "DELETE FROM ";
  if (!schemaPrefix.empty()) s.text += schemaPrefix + ".";
  s.text += table + " WHERE ID=?";
  s.values.Int(id);
  int prepared = 0;
  const int rc = RunStatement(s, &prepared);
  // A failed delete leaves the row, so the object keeps its id.
  if (prepared != SQLITE_OK) return HandleFailure(prepared, "Query Error: [002]: ", s.text);
  if (rc != SQLITE_DONE) return HandleFailure(rc, "Statement Error: [002]: ", s.text);
  id = -1;
}

// Takes the highest id in the table, whichever statement inserted it. Unless always is set, an id
// already present is kept.
void BxEntity::ReadNewEntityId(bool always) {
  if (!always && id != -1) return;
  if (!DatabaseHasTable()) return;
  std::string sql = "SELECT MAX(ID) FROM ";
  if (!schemaPrefix.empty()) sql += schemaPrefix + ".";
  sql += table;
  common::SqliteStatement st(slot, sql.c_str());
  lastResult = st.prepareResult();
  if (lastResult != SQLITE_OK) {
    if (reportErrors) WriteErrorReportLine(100, BuildSqlErrorText(lastResult, "Query Error: [001]: ", sql).c_str());
    if (throwErrors) throw EntityError(BuildSqlErrorText(lastResult, "Query Error [001]: ", sql));
    return;
  }
  lastResult = st.Step();
  if (lastResult == SQLITE_ROW) {
    // MAX over an empty table still returns one row, holding NULL, which is read here as 0.
    id = sqlite3_column_int(st.get(), 0);
    return;
  }
  if (reportErrors) WriteErrorReportLine(100, BuildSqlErrorText(lastResult, "Statement Error: [001]: ", sql).c_str());
  if (throwErrors) throw EntityError(BuildSqlErrorText(lastResult, "Statement Error [001]: ", sql));
}

// An id that no longer exists is not a failure: the UPDATE matches no row and still ends in
// SQLITE_DONE.
void BxEntity::UpdateEntityRow() {
  if (id == -1 || !DatabaseHasTable()) return;
  const BoundStatement s = BuildUpdateStatement();
  int prepared = 0;
  const int rc = RunStatement(s, &prepared);
  if (prepared != SQLITE_OK) return HandleFailure(prepared, "Query Error: [006]: ", s.text);
  if (rc != SQLITE_DONE) HandleFailure(rc, "Statement Error: [006]: ", s.text);
}

// Runs a caller's statement with the same version check and error handling. It is meant for
// writes: a statement that returns rows ends its first step in SQLITE_ROW, which is treated as a
// failure.
void BxEntity::ExecuteEntityStatement(const BoundStatement& s) {
  if (!DatabaseHasTable()) return;
  int prepared = 0;
  const int rc = RunStatement(s, &prepared);
  if (prepared != SQLITE_OK) return HandleFailure(prepared, "Query Error: [008]: ", s.text);
  if (rc != SQLITE_DONE) HandleFailure(rc, "Statement Error: [008]: ", s.text);
}

// Empties the table but leaves its AUTOINCREMENT counter, so new ids go on from the old ones until
// ResetTableSequence() is called. The result of the step stays in lastResult.
void BxEntity::DeleteAllRows() {
  if (!DatabaseHasTable()) return;
  BoundStatement s;
  s.text = "DELETE FROM " + table;
  int prepared = 0;
  RunStatement(s, &prepared);
  if (prepared != SQLITE_OK) HandleFailure(prepared, "Query Error: [003]: ", s.text);
}

// SQLite keeps the highest id given out for each AUTOINCREMENT table in SQLITE_SEQUENCE. With that
// entry gone and the table empty, the next id is 1; with rows left, numbering continues after the
// highest of them.
void BxEntity::ResetTableSequence() {
  if (!DatabaseHasTable()) return;
  BoundStatement s;
  s.text = "DELETE FROM SQLITE_SEQUENCE WHERE NAME=?";
  s.values.Text(table);
  int prepared = 0;
  RunStatement(s, &prepared);
  if (prepared != SQLITE_OK) HandleFailure(prepared, "Query Error: [004]: ", s.text);
}

// ---- The classes ----

const char* const EqualPotencial::kKindColumns[1] = {"MAIN_GROUP_ID"};
const char* const Potencial_Group::kKindColumns[1] = {"MAIN_GROUP_ID"};
// The order must be that of the values in BuildKindValueList. The array length is repeated as a
// literal in BuildKindColumnList, so a new column means changing both.
const char* const Potencial_SubGroup::kKindColumns[3] = {"GROUPS_ID", "IFIRST", "IDELTA"};
const char* const Potencial_Alphabetic::kKindColumns[1] = {"GROUPS_ID"};
// BuildKindSetList relies on these positions: 0 to 4 are the ids and the number, 5 is the prefix
// text, and 6 to 11 are the codes.
const char* const Potencial::kKindColumns[12] = {"POT_EQUAL_ID",   "MAIN_GROUP_ID", "SUB_GROUP_ID", "ALPHABETIC_ID",
                                                 "NUMBER",         "PREFIX",        "PREFIX_CODE",  "PREFIX_FIELD",
                                                 "FIXID_CODE",     "CONTROL_SWITCH", "PLACE_CODE",  "DIRECTION_CODE"};
const char* const WirePoint::kKindColumns[1] = {"POT_EQUAL_ID"};

EqualPotencial::EqualPotencial() {
  entityKind = kDerivedEntity;
  minimumVersion = 2;
  table = "POT_EQUAL";
  // The flags choose the common columns this table has; one set for a column the table lacks would
  // make its statements fail to prepare.
  columnFlags[kFlagName] = columnFlags[kFlagState] = true;
}
std::string EqualPotencial::BuildKindColumnList() const { return JoinPrefixedNames(kKindColumns, 1, ""); }
// The net's one kind value, without a comma: the INSERT drops a final comma either way.
std::string EqualPotencial::BuildKindValueList(SqlValues* v) const {
  std::string s = v->Int(mainGroupId);
  s.pop_back();
  return s;
}

Potencial_Group::Potencial_Group() {
  entityKind = kDerivedEntity;
  minimumVersion = 2;
  table = "POT_GROUPS";
  columnFlags[kFlagName] = columnFlags[kFlagDescription] = columnFlags[kFlagSeq] = columnFlags[kFlagState] = true;
}
std::string Potencial_Group::BuildKindColumnList() const { return JoinPrefixedNames(kKindColumns, 1, ""); }
std::string Potencial_Group::BuildKindValueList(SqlValues* v) const { return v->Int(mainGroupId); }

Potencial_SubGroup::Potencial_SubGroup() { InitSubGroupColumns(); }
void Potencial_SubGroup::InitSubGroupColumns() {
  entityKind = kDerivedEntity;
  minimumVersion = 2;
  table = "POT_SUB_GROUP";
  columnFlags[kFlagName] = columnFlags[kFlagSeq] = columnFlags[kFlagState] = true;
}
std::string Potencial_SubGroup::BuildKindColumnList() const { return JoinPrefixedNames(kKindColumns, 3, ""); }
std::string Potencial_SubGroup::BuildKindValueList(SqlValues* v) const {
  std::string s = v->Int(groupsId);  // one statement each: the values are added in column order
  s += v->Int(first);
  s += v->Int(delta);
  return s;
}

Potencial_Alphabetic::Potencial_Alphabetic() {
  entityKind = kDerivedEntity;
  minimumVersion = 2;
  table = "POT_ALPHABETIC";
  columnFlags[kFlagName] = columnFlags[kFlagSeq] = columnFlags[kFlagState] = true;
}
std::string Potencial_Alphabetic::BuildKindColumnList() const { return JoinPrefixedNames(kKindColumns, 1, ""); }
std::string Potencial_Alphabetic::BuildKindValueList(SqlValues* v) const { return v->Int(groupsId); }

Potencial::Potencial() {
  InitPotencialColumns();
  name = "???";
}

// The delegated constructor sets the table and flags first, then the row's values replace the
// defaults. The row is taken by value so that its strings can be moved out.
Potencial::Potencial(PotencialRow row) : Potencial() {
  id = row.id;
  name = std::move(row.name);
  state = row.state;
  planType = std::move(row.planType);
  planId = row.planId;
  field = row.field;
  page = row.page;
  x = row.x;
  y = row.y;
  direction = row.direction;
  potEqualId = row.potEqualId;
  mainGroupId = row.mainGroupId;
  subGroupId = row.subGroupId;
  alphabeticId = row.alphabeticId;
  number = row.number;
  prefix = std::move(row.prefix);
  prefixCode = row.prefixCode;
  prefixField = row.prefixField;
  fixidCode = row.fixidCode;
  controlSwitch = row.controlSwitch;
  placeCode = row.placeCode;
  directionCode = row.directionCode;
}

void Potencial::InitPotencialColumns() {
  entityKind = kDerivedEntity;
  minimumVersion = 2;
  table = "POT_POTENTIAL";
  columnFlags[kFlagName] = columnFlags[kFlagState] = columnFlags[kFlagPosition] = true;
}

// Writes this one column without touching the rest of the row. If a failure throws, the member
// keeps its old value, because it is set after the statement.
void Potencial::SetPotencialEqualId(int32_t value) {
  BoundStatement s;
  s.text = "UPDATE " + table + " SET POT_EQUAL_ID=? WHERE ID=?";
  s.values.Int(value);
  s.values.Int(id);
  ExecuteEntityStatement(s);
  potEqualId = value;
}

// Goes back to the state of a new potential, adding the kind's own fields to the base reset. No
// net is -1, while the group, series and number fields use 0. The cached name is cleared too,
// since it would belong to the previous row.
void Potencial::ResetPotencial() {
  Reset();
  name = "???";
  potEqualId = -1;
  mainGroupId = subGroupId = alphabeticId = number = 0;
  prefix.clear();
  prefixCode = prefixField = fixidCode = controlSwitch = placeCode = directionCode = 0;
  equalNameCache.clear();
}

std::string Potencial::BuildKindColumnList() const { return JoinPrefixedNames(kKindColumns, 12, ""); }

std::string Potencial::BuildKindValueList(SqlValues* v) const {
  // One statement each: the values are added in column order.
  const int32_t before[] = {potEqualId, mainGroupId, subGroupId, alphabeticId, number};
  // Split in two because the prefix text stands between the integers in the column order.
  const int32_t after[] = {prefixCode, prefixField, fixidCode, controlSwitch, placeCode, directionCode};
  std::string s;
  for (int32_t n : before) s += v->Int(n);
  s += v->Text(prefix);
  for (int32_t n : after) s += v->Int(n);
  return s;
}

// Names and values come from parallel lists, so values[i] must belong to column i and codes[i] to
// column 6 + i: codes[0] goes to PREFIX_CODE and codes[5] to DIRECTION_CODE.
std::string Potencial::BuildKindSetList(SqlValues* v) const {
  const int32_t values[] = {potEqualId, mainGroupId, subGroupId, alphabeticId, number};
  std::string s;
  for (int i = 0; i < 5; ++i) s += v->SetInt(kKindColumns[i], values[i]);
  s += v->SetText(kKindColumns[5], prefix);
  const int32_t codes[] = {prefixCode, prefixField, fixidCode, controlSwitch, placeCode, directionCode};
  for (int i = 0; i < 6; ++i) s += v->SetInt(kKindColumns[6 + i], codes[i]);
  return s;
}

// A wire point has no name column, so a row is state, the seven position values and the net's id,
// 9 values in all.
WirePoint::WirePoint() {
  entityKind = kDerivedEntity;
  minimumVersion = 2;
  table = "POT_WIRE_POINT";
  columnFlags[kFlagState] = columnFlags[kFlagPosition] = true;
}
std::string WirePoint::BuildKindColumnList() const { return JoinPrefixedNames(kKindColumns, 1, ""); }
std::string WirePoint::BuildKindValueList(SqlValues* v) const { return v->Int(potEqualId); }
std::string WirePoint::BuildKindSetList(SqlValues* v) const { return v->SetInt(kKindColumns[0], potEqualId); }

// One object made at the first call and shared by all callers, as with the two below. It keeps the
// fields of its last use, so set or reset them before writing a row with it.
Potencial_Alphabetic& ModuleAlphabetic() {
  static Potencial_Alphabetic entity;
  return entity;
}
Potencial_Group& ModuleGroup() {
  static Potencial_Group entity;
  return entity;
}
Potencial_SubGroup& ModuleSubGroup() {
  static Potencial_SubGroup entity;
  return entity;
}

}  // namespace potentials
