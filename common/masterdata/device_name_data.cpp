// The tagged row texts and short codes of the device store (see device_name_data.h).
#include "common/masterdata/device_name_data.h"

#include "common/masterdata/masterdata_writers.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

namespace {

constexpr int kNameLevel = 2;
constexpr int kNominalLevel = 4;
constexpr int kNamesSegment = 5;
constexpr int kValuesSegment = 4;
constexpr int kNamesText = 3801;
constexpr int kValuesText = 5841;

// The text of a segment (at most room bytes): empty on a failed or short read.
int ReadSegmentText(int unit, int level, int element, int segment, std::vector<char>& text, int room) {
  text.assign(static_cast<size_t>(room), 0);
  int length = 0;
  const int result = DataBaseSegmensRead(unit, level, element, segment, text.data(), room, &length);
  text.resize(result < 0 || length < 0 ? 0 : static_cast<size_t>(length));
  return result;
}

}  // namespace

int ParseTaggedRows(const char* text, int length, const char* outer, const char* inner, char* rows, int rowCount,
                    int rowBytes, int maxChars) {
  if (rows && rowCount > 0 && rowBytes > 0) memset(rows, 0, static_cast<size_t>(rowCount) * rowBytes);
  if (!text || length <= 0 || !outer || !inner || !rows || rowCount <= 0 || rowBytes <= 0) return 0;
  if (maxChars > rowBytes - 1) maxChars = rowBytes - 1;
  // The text ends at its first zero byte.
  const std::string buffer(text, strnlen(text, static_cast<size_t>(length)));
  const std::string open = std::string("<") + outer + ">";
  const std::string close = std::string("</") + outer + ">";
  if (buffer.compare(0, open.size(), open) != 0) return 0;
  // Row i is looked for from where the row before it ended: a row without its closing tag stays
  // empty and the walk goes on behind its opening tag; a row not found leaves the cursor.
  size_t at = 0;
  int read = 0;
  for (int i = 0; i < rowCount; ++i) {
    if (buffer.compare(at, close.size(), close) == 0) break;
    const std::string rowOpen = "<" + std::string(inner) + std::to_string(i) + ">";
    const std::string rowClose = "</" + std::string(inner) + std::to_string(i) + ">";
    const size_t opened = buffer.find(rowOpen, at);
    if (opened == std::string::npos) continue;
    const size_t body = opened + rowOpen.size();
    const size_t closed = buffer.find(rowClose, body);
    if (closed == std::string::npos) {
      at = body;
      continue;
    }
    const size_t chars = std::min(closed - body, static_cast<size_t>(maxChars));
    memcpy(rows + static_cast<size_t>(i) * rowBytes, buffer.data() + body, chars);
    ++read;
    at = closed + rowClose.size();
  }
  return read;
}

int BuildTaggedRows(char* out, int outSize, const char* outer, const char* inner, const char* rows, int rowCount,
                    int rowBytes) {
  if (!out || outSize <= 0 || !outer || !inner || !rows) return -1;
  std::string text = std::string("<") + outer + ">";
  for (int i = 0; i < rowCount; ++i) {
    const char* row = rows + static_cast<size_t>(i) * rowBytes;
    const size_t chars = strnlen(row, static_cast<size_t>(rowBytes) - 1);
    if (chars == 0) continue;
    char tag[48];
    snprintf(tag, sizeof tag, "<%s%i>", inner, i);
    text += tag;
    text.append(row, chars);
    snprintf(tag, sizeof tag, "</%s%i>", inner, i);
    text += tag;
  }
  text += std::string("</") + outer + ">";
  if (static_cast<int>(text.size()) > outSize) return -1;
  memcpy(out, text.data(), text.size());
  return static_cast<int>(text.size());
}

int ReadNominalExtendedData(int unit, int nominal, char (*values)[DEVICE_DATA_VALUE_BYTES]) {
  if (values) memset(values, 0, sizeof(char[DEVICE_DATA_VALUE_BYTES]) * DEVICE_DATA_ROWS);
  if (nominal < 1 || !values) return -1;
  std::vector<char> text;
  const int result = ReadSegmentText(unit, kNominalLevel, nominal, kValuesSegment, text, kValuesText);
  if (result < 0) return result;
  ParseTaggedRows(text.data(), static_cast<int>(text.size()), "Datas", "Data", values[0], DEVICE_DATA_ROWS,
                  DEVICE_DATA_VALUE_BYTES, 63);
  return 0;
}

int ReadExtendedNominalData(int unit, int nominal, char (*values)[DEVICE_DATA_VALUE_BYTES]) {
  return ReadNominalExtendedData(unit, nominal, values);
}

int WriteExtendedNominalData(int unit, int nominal, const char (*values)[DEVICE_DATA_VALUE_BYTES]) {
  if (nominal < 1 || !values) return -1;
  std::vector<char> text(static_cast<size_t>(kValuesText) + 1024);
  const int length = BuildTaggedRows(text.data(), static_cast<int>(text.size()), "Datas", "Data", values[0],
                                     DEVICE_DATA_ROWS, DEVICE_DATA_VALUE_BYTES);
  if (length < 0) return -1;
  int segments = 0;
  if (DataBaseGetSegmens(unit, kNominalLevel, nominal, &segments, nullptr, 0) < 0 || segments < kValuesSegment)
    DataBaseSetSegmens(unit, kNominalLevel, nominal, kValuesSegment);
  return DataBaseSegmensWrite(unit, kNominalLevel, nominal, kValuesSegment, text.data(), length);
}

int ReadNameExtendedAttributeNames(int unit, int deviceName, char (*names)[DEVICE_DATA_NAME_BYTES]) {
  if (names) memset(names, 0, sizeof(char[DEVICE_DATA_NAME_BYTES]) * DEVICE_DATA_ROWS);
  if (deviceName < 1 || !names) return -1;
  std::vector<char> text;
  const int result = ReadSegmentText(unit, kNameLevel, deviceName, kNamesSegment, text, kNamesText);
  if (result < 0) return result;
  ParseAttributeEntries(text.data(), static_cast<int>(text.size()), names);
  return 0;
}

void ParseAttributeEntries(const char* text, int length, char (*entries)[DEVICE_DATA_NAME_BYTES]) {
  if (!entries) return;
  memset(entries, 0, sizeof(char[DEVICE_DATA_NAME_BYTES]) * DEVICE_DATA_ROWS);
  if (!text || length <= 0) return;
  // The text ends at its first zero byte (a zero is put behind it).
  const std::string buffer(text, strnlen(text, static_cast<size_t>(length)));
  const std::string listOpen = "<Attributs>", listClose = "</Attributs>";
  if (buffer.compare(0, listOpen.size(), listOpen) != 0) return;
  size_t at = 0;
  for (int i = 0; i < DEVICE_DATA_ROWS; ++i) {
    if (buffer.compare(at, listClose.size(), listClose) == 0) break;
    const std::string open = "<Attrib" + std::to_string(i) + ">", close = "</Attrib" + std::to_string(i) + ">";
    const size_t opened = buffer.find(open, at);
    if (opened == std::string::npos) continue;
    const size_t closed = buffer.find(close, at);
    if (closed == std::string::npos) {
      at = opened + open.size();
      continue;
    }
    // The text cut at the closing tag: what follows the opening tag up to there (or, for a
    // closing tag ahead of the opening one, up to the end of the text).
    const size_t from = opened + open.size();
    const size_t to = closed >= from ? closed : buffer.size();
    const size_t chars = std::min<size_t>(to - from, DEVICE_DATA_NAME_BYTES - 1);
    memcpy(entries[i], buffer.data() + from, chars);
    at = closed + close.size();
  }
}

char (*AttributeEntryTable(void))[DEVICE_DATA_NAME_BYTES] {
  static char table[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES];
  return table;
}

int ReadAttributeEntries(int unit, int element) {
  char(*table)[DEVICE_DATA_NAME_BYTES] = AttributeEntryTable();
  memset(table, 0, sizeof(char[DEVICE_DATA_NAME_BYTES]) * DEVICE_DATA_ROWS);
  if (element < 1) return -1;
  std::vector<char> text;
  const int result = ReadSegmentText(unit, kNameLevel, element, kNamesSegment, text, kNamesText);
  if (result < 0 || text.empty()) return result;
  ParseAttributeEntries(text.data(), static_cast<int>(text.size()), table);
  return result;
}

int ReadNameShortCodeText(int unit, int deviceName, char* code4) {
  if (!code4) return -1;
  const int result = ReadNameShortCode(unit, deviceName);
  memset(code4, 0, NAME_SHORT_CODE_BYTES);
  const char* code = common::ElementRecords().code;
  memcpy(code4, code[0] ? code : "?", strnlen(code[0] ? code : "?", NAME_SHORT_CODE_BYTES - 1));
  return result;
}

int WriteNameShortCodeText(int unit, int deviceName, const char* code) {
  if (deviceName < 1) return -1;
  char* buffer = common::ElementRecords().code;
  memset(buffer, 0, NAME_SHORT_CODE_BYTES);
  if (code) memcpy(buffer, code, strnlen(code, NAME_SHORT_CODE_BYTES - 1));
  if (!buffer[0]) buffer[0] = '?';
  return WriteNameShortCode(unit, deviceName);
}

int RecordNameShortCode(int unit, int deviceName, const char* code) {
  if (deviceName < 1) return -1;
  return SetNameCodeIndexEntry(unit, deviceName, code);
}

int RemoveNameCodeEntry(int unit, int deviceName) {
  const int loaded = LoadNameCodeIndex(unit);
  if (loaded < 0) return loaded;
  common::ElementRecordState& r = common::ElementRecords();
  int result = 0;
  for (int i = 0; i < r.nameCodeCount; ++i) {
    if (r.nameCodes[i].element != deviceName) continue;
    memmove(&r.nameCodes[i], &r.nameCodes[i + 1], sizeof(NameCodeEntry) * static_cast<size_t>(r.nameCodeCount - i - 1));
    --r.nameCodeCount;
    result = WriteNameCodeIndex(unit);
    break;
  }
  FreeNameCodeIndex();
  return result;
}
