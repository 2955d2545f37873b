// The data column of the device-table entries.
#include "devicetable/device_data_column.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/texts.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "base/chartix_state.h"
#include "common/base/drawing_records.h"
#include "common/devices/device_model.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/element_records.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "devicetable/device_table_sheets.h"
#include "records/project_settings_record.h"

namespace chartix {
namespace {

// Writes the texts of an entry's data column from the device database, working downward through
// one shared cursor. WriteEntryDataColumn sets the cursor to the entry's top, picks the justified
// cost description or the type texts, and goes on to the sub-devices. The measuring and the
// writing pass go through the same functions, so a change that moves the cursor in one pass but
// not in the other makes the reserved height wrong. The cost record and the current device's work
// record are shared too and have to be loaded before the functions that read them.
constexpr int kTypeNameStyle = 1;   // name and type lines (+2612)
constexpr int kAttributeStyle = 2;  // attributes, values, description, manufacturer (+2664)
constexpr int kNameLevel = 2;
constexpr int kTypeLevel = 3;
constexpr int kNominalLevel = 4;
constexpr int kTypeParentSegment = 2;
constexpr int kCostSegment = 3;
constexpr int kNoDescription = 1;      // the cost data's flag: no description
constexpr int kAlignLeft = 3;
constexpr int kAlignRight = 5;
constexpr double kFirstLineDrop = 2.5;
constexpr double kFirstAttributeDrop = 3.5;
constexpr double kWidestMinimum = 5.0;
constexpr double kValueRoom = 34.0;
constexpr int kManufacturerMessage = 810;
// A device whose own type text equals this shows no type line, unless its first attribute name is
// usable. The accented letters are single-byte codes, so the comparison works only with text in
// the same encoding.
constexpr char kNoTypeOwnText[] = "T\xedpus n\xe9lk\xfcl";

// One instance serves the whole column, so two entries cannot be in work at once. An empty first
// byte of the label means that it has yet to be loaded for this run.
struct DataColumnState {
  double cursor = kTableTop;
  char manufacturerLabel[41] = {0};
};
DataColumnState& DataColumn() {
  static DataColumnState state;
  return state;
}

// A field that fills its whole width has no terminating zero, hence the length bounded by the
// width.
std::string DataFieldText(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

TextStyleData DataStyle(int slot) { return TableTextStyle(slot); }

double DataTextWidth(const std::string& text, const TextStyleData& style) {
  return text.empty() ? 0.0 : TxtBefHosszUserKiszamol(text.c_str(), &style);
}

void DataText(bool write, int slot, double x, double y, const std::string& text) {
  if (write) WriteTableText(DataStyle(slot), x, y, 0, text.c_str());
}

bool UsableAttributeName(const char* name) { return name[0] != 0 && strcmp(name, "?") != 0; }

std::string ValueText(const char* value) {
  return value[0] == 0 || strcmp(value, "?") == 0 ? std::string("= -") : "= " + std::string(value);
}

// The nominal's extended values under the last line: names up to the first empty one, a line for
// every one with a value; the columns move left for long values, never left of the name column.
void WriteExtendedValues(int unit, int nameElement, int nominal, bool write) {
  // The buffers are static and overwritten by the next call, so the texts to be written are copied
  // into `lines`.
  static char names[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES];
  static char values[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES];
  if (ReadNameExtendedAttributeNames(unit, nameElement, names) < 0 || names[0][0] == 0) return;
  if (ReadNominalExtendedData(unit, nominal, values) < 0) return;
  const TextStyleData style = DataStyle(kAttributeStyle);
  std::vector<std::pair<std::string, std::string>> lines;
  for (int i = 0; i < DEVICE_DATA_ROWS && names[i][0] != 0; ++i)
    if (values[i][0] != 0)
      lines.emplace_back(DataFieldText(names[i], DEVICE_DATA_NAME_BYTES), "=" + DataFieldText(values[i], DEVICE_DATA_VALUE_BYTES));
  if (lines.empty()) return;
  double widestName = kWidestMinimum, widestValue = kWidestMinimum;
  for (const auto& line : lines) {
    widestName = std::max(widestName, DataTextWidth(line.first, style));
    widestValue = std::max(widestValue, DataTextWidth(line.second, style));
  }
  // A widest value of 40 exceeds its room of 34 by 6, so the values start at 103.5 instead of
  // 109.5. With names 40 wide the names then start at 62.5. Names 90 wide would start at 12.5, so
  // both columns are pushed right by 9, to 21.5 and 112.5.
  double valueX = kDataValueX - std::max(0.0, widestValue - kValueRoom);
  double nameX = std::min(kDataTypeX, valueX - widestName - 1);
  if (nameX < kDataTextX) {
    valueX += kDataTextX - nameX;
    nameX = kDataTextX;
  }
  double& cursor = DataColumn().cursor;
  for (const auto& line : lines) {
    // The cursor is lowered before each line, written or not: it comes in on the last line above
    // and leaves on the last line here.
    cursor -= kDataLinePitch;
    DataText(write, kAttributeStyle, nameX, cursor, line.first);
    DataText(write, kAttributeStyle, valueX, cursor, line.second);
  }
}

// Up to three attribute names at 71.5 and their values at 109.5; the y of the last line written
// (y0 when none). Values from the nominal text, or "= ?" for every name without one.
double WriteAttributeLines(const char (*attributes)[21], const char* nominalText, bool haveNominal, double y0, bool write) {
  // The places belong to the attribute's position, not to the number of usable names. With y0 at
  // 100 they are 96.5, 93.5 and 90.5; a device with only the third name writes it at 90.5 and
  // returns 90.5, leaving the gap above.
  const double ys[3] = {y0 - kFirstAttributeDrop, y0 - kFirstAttributeDrop - kDataLinePitch,
                        y0 - kFirstAttributeDrop - 2 * kDataLinePitch};
  char value[3][21] = {{0}};
  if (haveNominal) SplitNominalValues(nominalText, value[0], value[1], value[2]);
  double last = y0;
  for (int i = 0; i < 3; ++i) {
    if (!UsableAttributeName(attributes[i])) continue;
    DataText(write, kAttributeStyle, kDataTypeX, ys[i], DataFieldText(attributes[i], 21));
    DataText(write, kAttributeStyle, kDataValueX, ys[i], haveNominal ? ValueText(value[i]) : std::string("= ?"));
    last = ys[i];
  }
  return last;
}

// The justified description's line cutter over the cost data's text.
struct DescriptionLines {
  TextStyleData style = {};
  bool write = false;
  double y = 0;
  std::string line;
  // A count, not an index: after "ab " it is 3, so the blank goes with the head. -1 means that the
  // line holds no break yet.
  int lastBreak = -1;  // the line is cut after this many characters

  // Both line writers lower y after the text, so y is the place of the next line, not of the last
  // one.
  void WriteLeft(const std::string& text) {
    if (write && !text.empty()) WriteTableText(style, kDataTextX, y, 0, text.c_str());
    y -= kDataLinePitch;
  }
  void Justify(const std::string& text) {
    if (write) WriteJustifiedLine(style, kDataTextX, y, kDescriptionWidth, text);
    y -= kDataLinePitch;
  }
  // The character is added before the line is measured, so a cut comes once the column width is
  // reached. What lies behind the cut stays in `line` and begins the next one.
  void Add(char ch) {
    line += ch;
    if (IsTextBreakChar(line.c_str(), static_cast<int>(line.size()) - 1)) lastBreak = static_cast<int>(line.size());
    if (DataTextWidth(line, style) < kDescriptionWidth) return;
    if (lastBreak > 0 && lastBreak < static_cast<int>(line.size())) {
      std::string head = line.substr(0, static_cast<size_t>(lastBreak));
      if (!head.empty() && head.back() == ' ') head.pop_back();
      line.erase(0, static_cast<size_t>(lastBreak));
      // The rest holds no break character, because lastBreak was the latest one, so it need not be
      // searched again.
      lastBreak = -1;
      Justify(head);
      return;
    }
    if (lastBreak == static_cast<int>(line.size())) return;  // a blank at the edge: the next character cuts
    // One word wider than the column: cut where it still fits with its "-".
    size_t keep = line.size() - 1;
    while (keep > 1 && DataTextWidth(line.substr(0, keep) + "-", style) > kDescriptionWidth) --keep;
    // A single character wider than the column gives 0 here; taking it anyway keeps the cutter
    // moving.
    if (keep == 0) keep = 1;
    WriteLeft(line.substr(0, keep) + "-");
    line.erase(0, keep);
    lastBreak = -1;
  }
  // An empty line does not lower y here. WriteJustifiedDescription does that itself for CR LF, so
  // a lone control character leaves no blank line.
  void EndLine() {
    if (!line.empty()) WriteLeft(line);
    line.clear();
    lastBreak = -1;
  }
};

}  // namespace

double& DeviceDataCursor() { return DataColumn().cursor; }

void ResetDeviceDataColumn() { DataColumn() = DataColumnState(); }

int IsTextBreakChar(const char* text, int position) {
  if (!text || position < 0) return 0;
  const unsigned char c = static_cast<unsigned char>(text[position]);
  if (c >= 1 && c <= 32) return 1;
  // strchr also finds the terminating zero of its list, so code 0 has to be excluded first.
  return c != 0 && strchr(" -/=.:;?!", c) != nullptr ? 1 : 0;
}

void WriteJustifiedLine(const TextStyleData& style, double x, double y, double width, const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool breaks = IsTextBreakChar(text.c_str(), static_cast<int>(i)) != 0;
    if (breaks && static_cast<unsigned char>(c) <= ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      continue;
    }
    word += c;
    // A doubled break character is held back until its last copy: "A--B" gives the words "A--" and
    // "B".
    if (breaks && !(i + 1 < text.size() && text[i + 1] == c)) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  if (words.size() < 2) {
    WriteTableText(style, x, y, 0, text.c_str());
    return;
  }
  double sum = 0;
  std::vector<double> widths;
  for (const std::string& w : words) {
    widths.push_back(DataTextWidth(w, style));
    sum += widths.back();
  }
  // Four words 91.7 wide in all, spread over 121.7, leave 30 for three gaps of 10 each. The return
  // for fewer than two words keeps the divisor above zero.
  const double gap = (width - sum) / static_cast<double>(words.size() - 1);
  TextStyleData left = style, right = style;
  left.TextPosition = kAlignLeft;
  right.TextPosition = kAlignRight;
  double offset = 0;
  for (size_t k = 0; k + 1 < words.size(); ++k) {
    WriteTableText(left, x + offset, y, 0, words[k].c_str());
    offset += widths[k] + gap;
  }
  // Anchored at its right end instead of at the summed offset, so the right edge does not depend
  // on how the measured widths add up.
  WriteTableText(right, x + width, y, 0, words.back().c_str());
}

double WriteJustifiedDescription(bool write) {
  const common::ElementRecordState& records = common::ElementRecords();
  const char* text = records.cost.text;
  const size_t length = strnlen(text, sizeof records.cost.text);
  const double cursor = DataColumn().cursor;
  DescriptionLines lines;
  lines.style = DataStyle(kAttributeStyle);
  lines.write = write;
  lines.y = cursor - kFirstLineDrop;
  for (size_t i = 0; i < length; ++i) {
    // Taken as unsigned, since accented letters would be negative in a signed char and pass for
    // control characters below.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < length && text[i + 1] == '\n') {
      if (lines.line.empty()) lines.y -= kDataLinePitch;
      else lines.EndLine();
      ++i;
    } else if (c < ' ') {
      lines.EndLine();
    } else {
      lines.Add(static_cast<char>(c));
    }
  }
  lines.EndLine();
  // lines.y stands one pitch below the last line, so that pitch is taken off again. For "A", a
  // blank line and "B" it ends 11.5 below the cursor, and the result is 8.5, where "B" stands. An
  // empty text would give -0.5; WriteCostDataOrTypeTexts turns to the type texts before that can
  // happen.
  return cursor - lines.y - kDataLinePitch;
}

// The label is loaded on first use, in a measuring pass as well, and then kept until
// ResetDeviceDataColumn empties it.
void WriteManufacturerLine(double xLabel, double xText, double y, bool write) {
  DataColumnState& state = DataColumn();
  if (state.manufacturerLabel[0] == 0) {
    char label[sizeof state.manufacturerLabel] = {0};
    if (PlanString(189, label, sizeof label) <= 0 || label[0] == 0) snprintf(label, sizeof label, "%s", "Gy\xe1rt\xf3/Forgalmaz\xf3:");
    memcpy(state.manufacturerLabel, label, sizeof label);
    state.manufacturerLabel[sizeof state.manufacturerLabel - 1] = 0;
  }
  const CostDataRecord& cost = common::ElementRecords().cost;
  DataText(write, kAttributeStyle, xLabel, y, state.manufacturerLabel);
  DataText(write, kAttributeStyle, xText, y, DataFieldText(cost.text798, sizeof cost.text798));
}

DeviceTypeTexts ReadDeviceTypeTexts(int type, int nominal, int unit) {
  DeviceTypeTexts texts;
  texts.name = texts.type = ModuleText(109);
  if (type < 1 || unit < 1 || unit > 127) return texts;
  int16_t parent = 0;
  int length = 0;
  // Only a segment of exactly two bytes counts as the parent. Otherwise nameElement stays 0, the
  // name keeps the no-type text and the attributes stay empty.
  if (DataBaseSegmensRead(unit, kTypeLevel, type, kTypeParentSegment, &parent, sizeof parent, &length) >= 0 && length == 2)
    texts.nameElement = parent;
  if (texts.nameElement > 0) {
    char parentName[37] = {0};
    ReadTypeParentTexts(unit, type, parentName, texts.attributes);
    texts.name = DataFieldText(parentName, sizeof parentName);
  }
  char typeName[38] = {0};
  if (DataBaseNameRead(unit, kTypeLevel, type, typeName, 37) >= 0) texts.type = DataFieldText(typeName, 37);
  if (nominal >= 1) DataBaseNameRead(unit, kNominalLevel, nominal, texts.nominal, 63);
  return texts;
}

void WriteTypeDataTexts(int type, int nominal, bool manufacturerLine, bool write, int unit) {
  double& cursor = DataColumn().cursor;
  const double y0 = cursor - kFirstLineDrop;
  std::string name = ModuleText(109), typeText = ModuleText(109);
  double last = y0;
  const bool usable = unit >= 1 && unit <= 127;
  int nameElement = 0;
  if (type >= 1 && usable) {
    const DeviceTypeTexts texts = ReadDeviceTypeTexts(type, nominal, unit);
    nameElement = texts.nameElement;
    if (nameElement > 0) name = texts.name;
    typeText = texts.type;
    DataText(write, kTypeNameStyle, kDataTypeX, y0, typeText);
    last = WriteAttributeLines(texts.attributes, texts.nominal, nominal >= 1, y0, write);
    // WriteExtendedValues goes on from the cursor, so the cursor must first stand on the last
    // attribute line. `last` then takes over the place where the extended values ended.
    cursor = last;
    if (nominal >= 1 && nameElement > 0) {
      WriteExtendedValues(unit, nameElement, nominal, write);
      last = cursor;
    }
  }
  DataText(write, kTypeNameStyle, kDataTextX, y0, name);
  // The sub-device loop stops at the first type below 1, so it does not bring a sub-device here.
  // The nominal is passed as present, so an empty value shows "= -" and not "= ?".
  if (type < 1) {
    // A device without type: its own texts in place of the database's.
    const DeviceWorkRecord& w = common::CurrentDevice();
    const std::string own = DataFieldText(w.typeName, sizeof w.typeName);
    if (own != kNoTypeOwnText || UsableAttributeName(w.attributeTexts[0]))
      DataText(write, kTypeNameStyle, kDataTypeX, y0, own);
    char nominalText[64] = {0};
    memcpy(nominalText, w.nominalText, sizeof w.nominalText);
    last = WriteAttributeLines(w.attributeTexts, nominalText, true, y0, write);
  }
  cursor = last;
  const CostDataRecord& cost = common::ElementRecords().cost;
  if (nominal >= 1 && manufacturerLine && cost.text798[0] != 0) {
    cursor -= kDataLinePitch;
    WriteManufacturerLine(kDataTextX, kDataTypeX, cursor, write);
  }
}

void WriteCostDataOrTypeTexts(int type, int nominal, bool manufacturerLine, bool write, int unit) {
  const CostDataRecord& cost = common::ElementRecords().cost;
  // The order of the tests matters: ReadCostData fills the record whose flag and text are tested
  // after it, and it is not called without a type and a nominal.
  if (type < 1 || nominal < 1 || ReadCostData(unit, kNominalLevel, nominal, kCostSegment) < 0 ||
      cost.flag == kNoDescription || cost.text[0] == 0) {
    WriteTypeDataTexts(type, nominal, manufacturerLine, write, unit);
    return;
  }
  double& cursor = DataColumn().cursor;
  cursor -= WriteJustifiedDescription(write);
  if (manufacturerLine && cost.text798[0] != 0) {
    cursor -= kDataLinePitch;
    WriteManufacturerLine(kDataTextX, kDataTypeX, cursor, write);
  }
}

namespace {

// The texts of one device or sub-device: its description or its type texts as the switch says.
void WriteDataTexts(int type, int nominal, bool costDescription, bool manufacturerLine, bool write, int unit) {
  if (!costDescription) {
    // Read for the manufacturer line alone. The result is not tested because the type texts are
    // written either way.
    ReadCostData(unit, kNominalLevel, nominal, kCostSegment);
    WriteTypeDataTexts(type, nominal, manufacturerLine, write, unit);
  } else {
    WriteCostDataOrTypeTexts(type, nominal, manufacturerLine, write, unit);
  }
}

void WriteSubDeviceTexts(const DeviceTableRow& row, int k, bool write, int unit) {
  // The settings must be present here; WriteSubDeviceLines returns early without them.
  const ProjectSettingsRecord* s = Settings();
  WriteDataTexts(row.subFirst[k], row.subSecond[k], s->SubDeviceCostDataDescription != 0,
                 s->SubDeviceManufacturerLine != 0, write, unit);
}

void WriteSubDeviceSeparators(double y) {
  const ProjectSettingsRecord* s = Settings();
  constexpr double kStarts[] = {kDataColumnRule, 140.0};
  for (double x : kStarts) {
    const LineStyleData style = s->device_table_grid_line_style;
    AddPolylinePoint(&style, x, y);
    AddPolylinePoint(nullptr, x + 5.0, y);
    WriteTableLine();
  }
}

}  // namespace

// Runs the writers with writing off from 1 below the entry's top and puts the cursor back
// afterwards, so it can be called in the middle of a writing pass.
int MeasureSubDeviceDataHeight(const DeviceTableRow& row, int k, int unit) {
  double& cursor = DataColumn().cursor;
  const double saved = cursor;
  const double top = kTableTop - DeviceSheets().y;
  cursor = top - 1;
  WriteSubDeviceTexts(row, k, false, unit);
  // Adding 0.5 before the cut to an integer rounds to the nearest millimetre. A sub-device with
  // one attribute line ends 1 + 2.5 + 3.5 = 7 below the top, which gives 7.5 and so 7.
  const int h = static_cast<int>(top - (cursor - 3 + 2.5));
  cursor = saved;
  return h;
}

void WriteSubDeviceLines(const DeviceTableRow& row, bool write) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !s->ListSubDevices) return;
  double& cursor = DataColumn().cursor;
  for (int k = 0; k < kRowSubDevices && row.subFirst[k] >= 1; ++k) {
    // Spent before it is known whether the sub-device can be shown, in both passes alike, so that
    // one left out takes the same height measured and written.
    cursor -= 1;
    if (!write) {
      // Measuring: a sub-device whose database cannot be opened is reported when it is written.
      const std::string maker(row.subNames[k], strnlen(row.subNames[k], sizeof row.subNames[k]));
      // An empty maker name stands for unit 2; a named maker has to resolve to a unit from 17 to
      // 127 to be measured.
      const int unit = UnitNumber_From_ManufacturerName(nullptr, maker.c_str(), 2, 5);
      if (!maker.empty() && (unit < 17 || unit > 127)) continue;
      WriteSubDeviceTexts(row, k, false, maker.empty() ? 2 : unit);
      continue;
    }
    if (s->SubDeviceSeparators) WriteSubDeviceSeparators(cursor - 0.75);
    const int unit = EntryDeviceUnit(row.subNames[k], sizeof row.subNames[k], row.designation, sizeof row.designation);
    if (unit < 0) continue;
    const int h = MeasureSubDeviceDataHeight(row, k, unit);
    DeviceSheetCursor& c = DeviceSheets();
    // A cursor 180 below the table top and a sub-device of 25 need 205, which no longer fits a
    // table height of 200. The cursor is moved to the top only when the advance reports 2, the
    // same result after which the place heading is written again.
    if (kTableTop - cursor + h > c.tableHeight && AdvanceDeviceTableCursor(h, 10) == 2) {
      cursor = kTableTop;
      c.pending = kEntryMinimumHeight;
      WritePlaceHeading(row.place);
    }
    if (c.full || !common::PageRunMayGoOn()) return;
    WriteSubDeviceTexts(row, k, true, unit);
  }
}

double WriteEntryDataColumn(const DeviceTableRow& row, double top, bool write, int unit) {
  const ProjectSettingsRecord* s = Settings();
  double& cursor = DataColumn().cursor;
  // Set before the settings are tested, so that without settings the column ends where it began.
  cursor = top;
  if (!s) return cursor;
  WriteDataTexts(row.type, row.nominal, s->UseCostDataDescription != 0, s->ShowManufacturerLine != 0, write, unit);
  WriteSubDeviceLines(row, write);
  return cursor;
}

}  // namespace chartix
