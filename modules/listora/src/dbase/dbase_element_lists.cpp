// The dBase element tables of the master databases.
#include "dbase/dbase_element_lists.h"

#include <stdio.h>
#include <string.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include <listora/testing.h>
#include <tabulon.h>

#include "base/listora_module.h"
#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "libs/dbase/code_page_conversion.h"
#include "libs/masterdialogs/terminal_records.h"
#include "records/ond.h"
#include "store/list_page_store.h"
#include "walkers/list_walkers.h"
#include "textlists/text_list_lines.h"

namespace listora {
namespace {

constexpr int kDbfWriteFailedString = 203;
constexpr int kDbfFieldTooSmallString = 224;  // the link check reports by 204
constexpr int kLinkedItemGroups = 12;
constexpr int kMakerNameBytes = 24;
constexpr int kMakerRefBytes = 33;

// The five fields of the cost record, then (but for materials) the twelve linked item groups.
void AppendCostFields(std::vector<dbase::FieldLayout>& fields, bool withItems) {
  static const dbase::FieldLayout kCost[] = {
      {"ANYAGAR", 10}, {"SZERELES", 10}, {"DIMENZIO", 11}, {"GYARTO", 33}, {"FRISSITES", 2}};
  fields.insert(fields.end(), kCost, kCost + 5);
  if (!withItems) return;
  // The names of the groups: "DARAB_1" .. "DARAB_9", then "DARAB10" .. "DARAB12".
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (int group = 1; group <= kLinkedItemGroups; ++group)
      for (const char* stem : {"DARAB", "GYARTO", "CIKKSZAM", "ANYAG", "ELEM"}) {
        char name[16];
        snprintf(name, sizeof name, group < 10 ? "%s_%i" : "%s%i", stem, group);
        names.push_back(name);
      }
    return names;
  }();
  static const uint8_t kWidths[5] = {8, 24, 15, 41, 5};
  for (size_t i = 0; i < kNames.size(); ++i) fields.push_back({kNames[i].c_str(), kWidths[i % 5]});
}

std::vector<dbase::FieldLayout> WithCostFields(std::vector<dbase::FieldLayout> fields, bool withItems) {
  AppendCostFields(fields, withItems);
  return fields;
}

// The table being written, its fields and whether the run was stopped in it.
struct DbfRun {
  std::unique_ptr<dbase::TableWriter> table;
  const std::vector<dbase::FieldLayout>* fields = nullptr;
  bool stopped = false;
  bool reported = false;  // the write failure is in the report
};
DbfRun& Dbf() {
  static DbfRun run;
  return run;
}

std::string DbfString(int id, const char* fallback) {
  char text[256] = {0};
  if (id <= 0 || !Resources() || LoadStringA(Resources(), id, text, sizeof text) <= 0) snprintf(text, sizeof text, "%s", fallback);
  return text;
}

void ReportDbfFailure(int id, const char* fallback) {
  DbfRun& r = Dbf();
  if (r.reported) return;
  r.reported = true;
  WriteErrorReportLine(id, DbfString(id, fallback).c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, ("        --- > " + r.table->path()).c_str());
}

// The current record's fields by name.
int DbfField(const char* name) {
  const std::vector<dbase::FieldLayout>& fields = *Dbf().fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (strcmp(fields[i].name, name) == 0) return static_cast<int>(i);
  return -1;
}

// A text of the master data, through the table's conversion; at most size bytes of it.
void PutDbfText(const char* name, const char* text, size_t size) {
  const int field = DbfField(name);
  if (field < 0 || !text) return;
  char copy[256] = {0};
  memcpy(copy, text, strnlen(text, size < sizeof copy ? size : sizeof copy - 1));
  Dbf().table->SetText(field, copy);
}

void PutDbfPlain(const char* name, const char* text) {
  const int field = DbfField(name);
  if (field >= 0) Dbf().table->SetPlain(field, text);
}

// A number's text into its field; a text that does not fit the field, or a number that is none
// (NaN, infinite), is written as "***" and named in the run's error report (never cut to its
// first digits).
void PutDbfNumberText(const char* name, const char* text, bool number, const char* element) {
  const int field = DbfField(name);
  if (field < 0) return;
  if (!number || strlen(text) > (*Dbf().fields)[static_cast<size_t>(field)].width) {
    Dbf().table->SetPlain(field, "***");
    WriteErrorReportLine(kDbfFieldTooSmallString,
                         DbfString(kDbfFieldTooSmallString, "A sz\xe1m nem f\xe9r el a dBASE mez\xf5" "ben:").c_str());
    char line[160];
    snprintf(line, sizeof line, "        --- > %.40s: %s = %.40s", element ? element : "", name, text);
    WriteErrorReportLine(REPORT_CONTINUATION, line);
    return;
  }
  Dbf().table->SetPlain(field, text);
}

// "%i" of a number.
void PutDbfNumber(const char* name, int value, const char* element) {
  char text[32];
  snprintf(text, sizeof text, "%i", value);
  PutDbfNumberText(name, text, true, element);
}

// A stored double in its field: truncated toward zero to a whole number (`whole`), or in the
// format given. The conversion stays in the double, so that a price beyond the int range keeps its
// digits.
void PutDbfDouble(const char* name, double value, bool whole, const char* format, const char* element) {
  char text[400];
  const bool number = std::isfinite(value);
  if (!number)
    snprintf(text, sizeof text, "%f", value);
  else if (whole)
    snprintf(text, sizeof text, "%.0f", std::trunc(value) + 0.0);  // + 0.0: no "-0"
  else
    snprintf(text, sizeof text, format, value);
  PutDbfNumberText(name, text, number, element);
}

// The creation and modification fields of an element ("-" for an unchanged one, "?" unreadable).
void PutDbfDates(const char* created, const char* modified, int level, int element) {
  char made[64], changed[64];
  ElementDatePair(LineInput().unit, level, element, "%s", made, changed, sizeof made, "-");
  PutDbfPlain(created, made);
  PutDbfPlain(modified, changed);
}

// The number and the two date fields of an element of the current line's level.
void PutDbfElement(const char* number, const char* created, const char* modified, int level) {
  const ListLineInput& in = LineInput();
  PutDbfNumber(number, in.numbers[level], in.names[level]);
  PutDbfDates(created, modified, level, in.numbers[level]);
}

bool Present(int level) { return LineInput().numbers[level] != -1; }
bool NewNumbered(int level) { return LineInput().isNew[level] && LineInput().numbers[level] > 0; }

// Whether the record operation may write: false once the run was stopped (the table is then
// dropped) or a write failed.
bool DbfRecordWanted() {
  DbfRun& r = Dbf();
  if (!r.table || r.table->failed()) return false;
  if (!ListRunGoesOn()) r.stopped = true;
  return !r.stopped;
}

void WriteDbfRecord() {
  DbfRun& r = Dbf();
  if (!r.table->WriteRecord()) ReportDbfFailure(kDbfWriteFailedString, "Hiba a lista f\xe1jl \xedr\xe1sakor:");
  for (bool& n : LineInput().isNew) n = false;
}

// One table operation: the progress text, the table made beside its target, the walk, and the
// table put in place when whole.
struct DbfTable {
  const char* file;
  int progressString;
  const char* progressText;
  int openString;
  const char* openText;
  const std::vector<dbase::FieldLayout>& (*fields)();
  void (*walk)(int unit, RecordOperation entry);
  RecordOperation filler;
};

bool WriteDbfTable(const DbfTable& t, int unit, dbase::TextConverter converter) {
  const std::string progress = DbfString(t.progressString, t.progressText);
  SetProgressMessageText(progress.c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, ("       " + progress).c_str());
  if (!OpenDbfTable(t.file, t.fields(), converter, DbfString(t.openString, t.openText).c_str())) return false;
  LineInput() = ListLineInput();
  t.walk(unit, t.filler);
  return CloseDbfTable();
}

}  // namespace

const std::vector<dbase::FieldLayout>& DeviceDbfFields() {
  static const std::vector<dbase::FieldLayout> kFields = WithCostFields(
      {{"FOCSOPORT", 37},  {"CSOPORT", 37},    {"KESZULEK", 37},   {"TERVJEL", 4},     {"JELLEMZO1", 21},
       {"JELLEMZO2", 21},  {"JELLEMZO3", 21},  {"KESZELEM", 6},    {"KESZUJIDO", 17},  {"KESZMODIDO", 17},
       {"TIPUS", 37},      {"RADADEVO", 3},    {"DOBOZ", 4},       {"EGYVONALAS", 3},  {"ELRENDEZES", 6},
       {"TIPUSELEM", 6},   {"TIPUSUJIDO", 17}, {"TIPUSMODID", 17}, {"ADAT1", 21},      {"ADAT2", 21},
       {"ADAT3", 21},      {"ADATELEM", 6},    {"ADATUJIDO", 17},  {"ADATMODIDO", 17}, {"ANYAGSZAM", 15}},
      true);
  return kFields;
}

const std::vector<dbase::FieldLayout>& CableDbfFields() {
  static const std::vector<dbase::FieldLayout> kFields = WithCostFields(
      {{"TIPUS", 25}, {"TIPUSELEM", 6}, {"TIPUJIDO", 17}, {"TIPMODIDO", 17}, {"SZERKEZET", 25}, {"ERSZAM", 3},
       {"SZERKELEM", 6}, {"SZERUJIDO", 17}, {"SZERMODIDO", 17}, {"VEGELZARO", 15}, {"KIFEJTES", 15}, {"ANYAGSZAM", 15}},
      true);
  return kFields;
}

const std::vector<dbase::FieldLayout>& TerminalDbfFields() {
  static const std::vector<dbase::FieldLayout> kFields = WithCostFields(
      {{"TIPUS", 21},      {"TIPUSELEM", 6},  {"TIPUJIDO", 17},   {"TIPMODIDO", 17},  {"SORKAPOCS", 21},
       {"ARAM", 11},       {"FESZULTSEG", 11}, {"KERMETSZET", 11}, {"X_MERET", 6},     {"Y_MERET", 6},
       {"Z_MERET", 6},     {"SORKELEM", 6},   {"SORKUJIDO", 17},  {"SORKMODIDO", 17}, {"KODSZAM", 21},
       {"KODELEM", 6},     {"KODUJIDO", 17},  {"KODMODIDO", 17},  {"ANYAGSZAM", 15}},
      true);
  return kFields;
}

const std::vector<dbase::FieldLayout>& MaterialDbfFields() {
  static const std::vector<dbase::FieldLayout> kFields = WithCostFields(
      {{"FOCSOPORT", 41}, {"CSOPORT", 41}, {"CSOPELEM", 6}, {"CSOPUJIDO", 17}, {"CSOPMODIDO", 17}, {"ANYAG", 41},
       {"ANYAGELEM", 6}, {"ANYAGUJIDO", 17}, {"ANYAMODIDO", 17}, {"ANYAGSZAM", 15}},
      false);
  return kFields;
}

const std::vector<dbase::FieldLayout>& CabinetDbfFields() {
  static const std::vector<dbase::FieldLayout> kFields = WithCostFields(
      {{"SYMBOL", 36}, {"SYMBOL_ID", 6}, {"UJIDO", 17}, {"MODIDO", 17}, {"X_SIZE", 8}, {"Y_SIZE", 8}, {"Z_SIZE", 8},
       {"IP", 3}, {"ANYAGSZAM", 15}},
      true);
  return kFields;
}

dbase::TableWriter* CurrentDbfTable() { return Dbf().table.get(); }

bool OpenDbfTable(const std::string& file, const std::vector<dbase::FieldLayout>& fields, dbase::TextConverter converter,
                  const char* openError) {
  DbfRun& r = Dbf();
  r.fields = &fields;
  r.table.reset(new dbase::TableWriter(ListSubfolder() + file, fields, converter));
  r.stopped = false;
  r.reported = false;
  if (r.table->Create()) return true;
  WriteErrorReportLine(REPORT_CONTINUATION, openError);
  WriteErrorReportLine(REPORT_CONTINUATION, ("        --- > " + r.table->path()).c_str());
  r.table->Discard();
  r.table.reset();
  r.fields = nullptr;
  return false;
}

bool CloseDbfTable() {
  DbfRun& r = Dbf();
  if (!r.table) return false;
  bool kept = false;
  if (r.table->failed() || r.stopped) {
    r.table->Discard();
  } else if (r.table->Finish()) {
    kept = true;
  } else {
    ReportDbfFailure(kDbfWriteFailedString, "Hiba a lista f\xe1jl \xedr\xe1sakor:");
  }
  r.table.reset();
  r.fields = nullptr;
  return kept;
}

void FillDbfCostFields(bool withItems, int unit, int level, int element, int segment) {
  ReadCostData(unit, level, element, segment);
  const CostDataRecord& cost = common::ElementRecords().cost;
  const std::string owner = std::to_string(element);
  PutDbfDouble("ANYAGAR", cost.values[0], true, nullptr, owner.c_str());
  PutDbfDouble("SZERELES", cost.values[1], false, "%10.2f", owner.c_str());
  PutDbfText("DIMENZIO", cost.quantityUnit, sizeof cost.quantityUnit);
  PutDbfText("GYARTO", cost.text798, sizeof cost.text798);
  static const char* const kSources[] = {"K", "B", "E"};
  if (cost.flag < 3) PutDbfPlain("FRISSITES", kSources[cost.flag]);
  if (!withItems) return;
  for (int i = 0; i < kLinkedItemGroups && cost.lineValues[i] > 0; ++i) {
    char name[16];
    const char* form = i < 9 ? "%s_%i" : "%s%i";
    snprintf(name, sizeof name, form, "DARAB", i + 1);
    PutDbfDouble(name, cost.lineValues[i], false, "%7.2f", cost.lineTexts[i]);
    snprintf(name, sizeof name, form, "GYARTO", i + 1);
    PutDbfText(name, reinterpret_cast<const char*>(cost.reserved_1656) + i * kMakerRefBytes, kMakerNameBytes);
    snprintf(name, sizeof name, form, "CIKKSZAM", i + 1);
    PutDbfText(name, cost.lineCodes[i], sizeof cost.lineCodes[i]);
    snprintf(name, sizeof name, form, "ANYAG", i + 1);
    PutDbfText(name, cost.lineTexts[i], sizeof cost.lineTexts[i]);
    snprintf(name, sizeof name, form, "ELEM", i + 1);
    PutDbfNumber(name, cost.lineNumbers[i], cost.lineTexts[i]);
  }
}

bool WriteDeviceDbfList(int unit, dbase::TextConverter converter) {
  return WriteDbfTable({"KeszulekElem.Dbf", 195, "K\xe9sz\xfcl\xe9k dBASE lista k\xe9sz\xedt\xe9s", 199,
                        "K\xe9sz\xfcl\xe9k dBASE lista f\xe1jl megnyit\xe1si hiba:", DeviceDbfFields, WalkDevices,
                        FillDeviceDbfEntry},
                       unit, converter);
}

bool WriteCableDbfList(int unit, dbase::TextConverter converter) {
  return WriteDbfTable({"KabelElem.Dbf", 196, "K\xe1" "bel dBASE lista k\xe9sz\xedt\xe9s", 200,
                        "K\xe1" "bel dBASE lista f\xe1jl megnyit\xe1si hiba:", CableDbfFields, WalkCables,
                        FillCableDbfRecord},
                       unit, converter);
}

bool WriteTerminalDbfList(int unit, dbase::TextConverter converter) {
  return WriteDbfTable({"SorkapocsElem.Dbf", 197, "Sorkapocs dBASE lista k\xe9sz\xedt\xe9s", 201,
                        "Sorkapocs dBASE lista f\xe1jl megnyit\xe1si hiba:", TerminalDbfFields, WalkTerminals,
                        FillTerminalDbfRecord},
                       unit, converter);
}

bool WriteMaterialDbfList(int unit, dbase::TextConverter converter) {
  return WriteDbfTable({"EgyebElem.Dbf", 198, "Anyag dBASE lista k\xe9sz\xedt\xe9s", 202,
                        "Anyag dBASE lista f\xe1jl megnyit\xe1si hiba:", MaterialDbfFields, WalkMaterials,
                        FillMaterialDbfRecord},
                       unit, converter);
}

bool WriteCabinetDbfList(int unit, dbase::TextConverter converter) {
  return WriteDbfTable({"SzekrenyElem.Dbf", 0, "Szekr\xe9nyek dBASE lista k\xe9sz\xedt\xe9s", 0,
                        "Szekr\xe9nyek dBASE lista f\xe1jl megnyit\xe1si hiba:", CabinetDbfFields, WalkCabinets,
                        FillCabinetDbfRecord},
                       unit, converter);
}

}  // namespace listora

using namespace listora;

void FillDeviceDbfEntry(int index) {
  ListLineInput& in = LineInput();
  ReadDeviceTypeSymbols(index);
  if (index == -1 || in.numbers[3] < 1) {
    FillDeviceDbfRecord(0);
  } else {
    const std::vector<int> nominals = NominalElements(in.unit, in.numbers[3]);
    if (nominals.empty()) FillDeviceDbfRecord(0);
    for (int nominal : nominals) {
      if (!DbfRecordWanted()) break;
      ReadArticleCode(in.unit, 4, nominal);
      snprintf(in.articleCode, sizeof in.articleCode, "%s", common::ElementRecords().code);
      FillDeviceDbfRecord(nominal);
    }
  }
  StepPageProgressBar(1);
}

void FillDeviceDbfRecord(int nominal) {
  if (!DbfRecordWanted()) return;
  ListLineInput& in = LineInput();
  Dbf().table->BeginRecord();
  if (in.isNew[0]) PutDbfText("FOCSOPORT", in.names[0], sizeof in.names[0]);
  if (in.isNew[1]) PutDbfText("CSOPORT", in.names[1], sizeof in.names[1]);
  if (in.isNew[2]) {
    PutDbfText("KESZULEK", in.names[2], sizeof in.names[2]);
    PutDbfText("TERVJEL", in.designationCode, sizeof in.designationCode);
    static const char* const kAttributes[] = {"JELLEMZO1", "JELLEMZO2", "JELLEMZO3"};
    for (int i = 0; i < 3; ++i) PutDbfText(kAttributes[i], in.attributes[i], sizeof in.attributes[i]);
  }
  if (NewNumbered(2)) {
    PutDbfElement("KESZELEM", "KESZUJIDO", "KESZMODIDO", 2);
  }
  if (Present(3) && in.numbers[3] > 0) {
    PutDbfText("TIPUS", in.names[3], sizeof in.names[3]);
    if (in.circuitSymbol > 0) PutDbfNumber("RADADEVO", in.circuitSymbol, in.names[3]);
    if (in.boxSymbol > 0) PutDbfNumber("DOBOZ", in.boxSymbol, in.names[3]);
    if (in.singleLineSymbol > 0) PutDbfNumber("EGYVONALAS", in.singleLineSymbol, in.names[3]);
    if (in.typeArrangement > 0) PutDbfNumber("ELRENDEZES", in.typeArrangement, in.names[3]);
    PutDbfElement("TIPUSELEM", "TIPUSUJIDO", "TIPUSMODID", 3);
  }
  if (nominal > 0) {
    char name[64] = {0};
    DataBaseNameRead(in.unit, 4, nominal, name, NOMINAL_TEXT_BYTES);
    char values[3][NOMINAL_VALUE_BYTES + 1] = {{0}};
    SplitNominalValues(name, values[0], values[1], values[2]);
    static const char* const kValues[] = {"ADAT1", "ADAT2", "ADAT3"};
    for (int i = 0; i < 3; ++i) PutDbfText(kValues[i], values[i], sizeof values[i]);
    PutDbfNumber("ADATELEM", nominal, name);
    PutDbfDates("ADATUJIDO", "ADATMODIDO", 4, nominal);
    PutDbfText("ANYAGSZAM", in.articleCode, sizeof in.articleCode);
    FillDbfCostFields(true, in.unit, 4, nominal, 3);
  }
  WriteDbfRecord();
}

void FillCableDbfRecord(int) {
  if (DbfRecordWanted()) {
    ListLineInput& in = LineInput();
    Dbf().table->BeginRecord();
    if (in.isNew[1]) PutDbfText("TIPUS", in.names[1], sizeof in.names[1]);
    if (NewNumbered(1)) {
      PutDbfElement("TIPUSELEM", "TIPUJIDO", "TIPMODIDO", 1);
    }
    if (Present(2)) {
      const CableTypeRecord& c = in.cable;
      PutDbfText("SZERKEZET", in.names[2], sizeof in.names[2]);
      PutDbfNumber("ERSZAM", c.coreCount, in.names[2]);
      if (in.numbers[2] > 0) {
        PutDbfElement("SZERKELEM", "SZERUJIDO", "SZERMODIDO", 2);
      }
      PutDbfText("VEGELZARO", c.texts[1], sizeof c.texts[1]);
      PutDbfText("KIFEJTES", c.texts[2], sizeof c.texts[2]);
      PutDbfText("ANYAGSZAM", in.articleCode, sizeof in.articleCode);
      FillDbfCostFields(true, in.unit, 2, in.numbers[2], 3);
    }
    WriteDbfRecord();
  }
  StepPageProgressBar(1);
}

void FillTerminalDbfRecord(int) {
  if (DbfRecordWanted()) {
    ListLineInput& in = LineInput();
    Dbf().table->BeginRecord();
    if (in.isNew[1]) PutDbfText("TIPUS", in.names[1], sizeof in.names[1]);
    if (NewNumbered(1)) {
      PutDbfElement("TIPUSELEM", "TIPUJIDO", "TIPMODIDO", 1);
    }
    if (in.isNew[2]) {
      const uint8_t* t = in.terminalType;
      PutDbfText("SORKAPOCS", in.names[2], sizeof in.names[2]);
      PutDbfText("ARAM", reinterpret_cast<const char*>(t + datora::kTypeCurrentText), datora::kTypeTextBytes);
      PutDbfText("FESZULTSEG", reinterpret_cast<const char*>(t + datora::kTypeVoltageText), datora::kTypeTextBytes);
      PutDbfText("KERMETSZET", reinterpret_cast<const char*>(t + datora::kTypeConductorText), datora::kTypeTextBytes);
      static const char* const kSizes[] = {"X_MERET", "Y_MERET", "Z_MERET"};
      for (int axis = 0; axis < 3; ++axis) PutDbfPlain(kSizes[axis], TerminalSizeText(t, axis).c_str());
    }
    if (NewNumbered(2)) {
      PutDbfElement("SORKELEM", "SORKUJIDO", "SORKMODIDO", 2);
    }
    if (Present(3)) {
      PutDbfText("KODSZAM", in.names[3], sizeof in.names[3]);
      if (in.numbers[3] > 0) {
        PutDbfElement("KODELEM", "KODUJIDO", "KODMODIDO", 3);
      }
      PutDbfText("ANYAGSZAM", in.articleCode, sizeof in.articleCode);
      FillDbfCostFields(true, in.unit, 3, in.numbers[3], 3);
    }
    WriteDbfRecord();
  }
  StepPageProgressBar(1);
}

void FillMaterialDbfRecord(int) {
  if (DbfRecordWanted()) {
    ListLineInput& in = LineInput();
    Dbf().table->BeginRecord();
    if (in.isNew[1]) PutDbfText("FOCSOPORT", in.names[1], sizeof in.names[1]);
    if (in.isNew[2]) PutDbfText("CSOPORT", in.names[2], sizeof in.names[2]);
    if (NewNumbered(2)) {
      PutDbfElement("CSOPELEM", "CSOPUJIDO", "CSOPMODIDO", 2);
    }
    if (Present(3)) {
      PutDbfText("ANYAG", in.names[3], sizeof in.names[3]);
      if (in.numbers[3] > 0) {
        PutDbfElement("ANYAGELEM", "ANYAGUJIDO", "ANYAMODIDO", 3);
        PutDbfText("ANYAGSZAM", in.articleCode, sizeof in.articleCode);
        FillDbfCostFields(false, in.unit, 3, in.numbers[3], 3);
      }
    }
    WriteDbfRecord();
  }
  StepPageProgressBar(1);
}

void FillCabinetDbfRecord(int index) {
  StepPageProgressBar(1);
  if (index < 0 || !DbfRecordWanted()) return;
  ListLineInput& in = LineInput();
  const int symbol = in.numbers[1];
  Dbf().table->BeginRecord();
  PutDbfText("SYMBOL", in.names[1], sizeof in.names[1]);
  PutDbfElement("SYMBOL_ID", "UJIDO", "MODIDO", 1);
  ReadArrangementRecord(in.unit, 1, symbol, 2);
  static const char* const kSizes[] = {"X_SIZE", "Y_SIZE", "Z_SIZE"};
  for (int axis = 0; axis < 3; ++axis) {
    char text[48];
    snprintf(text, sizeof text, "%6.1f", static_cast<double>(common::CurrentArrangement().dimensions[axis]));
    PutDbfPlain(kSizes[axis], text);
  }
  PutDbfPlain("IP", "XX");
  ReadCostNumber(in.unit, 1, symbol);
  PutDbfText("ANYAGSZAM", common::ElementRecords().code, ARTICLE_CODE_BYTES);
  FillDbfCostFields(true, in.unit, 1, symbol, 5);
  WriteDbfRecord();
}

namespace listora {
namespace {

struct DbfDatabase {
  const char* database;
  bool (*write)(int unit, dbase::TextConverter converter);
};
const DbfDatabase kDbfDatabases[] = {
    {"Keszulek", WriteDeviceDbfList},
    {"Kabelek", WriteCableDbfList},
    {"Sorkapoc", WriteTerminalDbfList},
    {"Anyagok", WriteMaterialDbfList},
    {"Szekreny", WriteCabinetDbfList},
};

}  // namespace
}  // namespace listora

WIN32_API int ListoraWriteDbf(int unit, int convert, const char* database) {
  const DbfDatabase* kind = nullptr;
  for (const DbfDatabase& k : kDbfDatabases)
    if (database && strcmp(database, k.database) == 0) kind = &k;
  if (!kind) return 2;
  if (DataBaseUnitOpen(unit, (std::string(Store().listFolder) + database + ".Msf").c_str(), 0) < 0) return 3;
  if (kind->write == WriteCabinetDbfList) {
    // The cabinet symbol store is taken only with its own signature.
    char signature[64] = {0};
    DataBaseNameRead(unit, 0, 1, signature, sizeof signature - 1);
    if (strcmp(signature, common::kCabinetSymbolSignature) != 0) {
      DataBaseUnitClose(unit);
      return 3;
    }
  }
  CreateDirectoryA(ListSubfolder().c_str(), nullptr);
  // A run starts with its continue flag set, as the list run's progress dialog sets it.
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 1;
  // The conversion is bound for the run as the run driver binds it: code page 852 when asked.
  dbase::ConfixBinding binding;
  if (convert) {
    dbase::DbaseTxtKonvert saved = dbase::DbaseConversion();
    dbase::DbaseConversion().KonvertIs = 1;
    binding.Bind(true);
    dbase::DbaseConversion() = saved;
  }
  const bool kept = kind->write(unit, binding.converter());
  DataBaseUnitClose(unit);
  return kept ? 0 : 1;
}
