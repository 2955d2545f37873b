// The tagged row texts and short codes of the device store (see device_name_data.h).
#include "common/masterdata/device_name_data.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

namespace {

constexpr int kNameLevel = 2;
constexpr int kNominalLevel = 4;
constexpr int kNamesSegment = 5;
constexpr int kValuesSegment = 4;
constexpr int kShortCodeSegment = 4;
constexpr int kIndexCountSegment = 2;
constexpr int kIndexSegment = 3;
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

bool StartsWith(const char* at, const char* end, const std::string& token) {
  return static_cast<size_t>(end - at) >= token.size() && memcmp(at, token.data(), token.size()) == 0;
}

}  // namespace

int ParseTaggedRows(const char* text, int length, const char* outer, const char* inner, char* rows, int rowCount,
                    int rowBytes, int maxChars) {
  if (rows && rowCount > 0 && rowBytes > 0) memset(rows, 0, static_cast<size_t>(rowCount) * rowBytes);
  if (!text || length <= 0 || !outer || !inner || !rows || rowCount <= 0 || rowBytes <= 0) return 0;
  if (maxChars > rowBytes - 1) maxChars = rowBytes - 1;
  const char* at = text;
  const char* end = text + length;
  const std::string open = std::string("<") + outer + ">";
  if (!StartsWith(at, end, open)) return 0;
  at += open.size();
  const std::string rowOpen = std::string("<") + inner;
  int read = 0;
  // Each row: "<inner" digits ">" text "</inner" same digits ">"; anything else ends the walk.
  while (StartsWith(at, end, rowOpen)) {
    const char* digits = at + rowOpen.size();
    int number = 0, figures = 0;
    while (digits < end && *digits >= '0' && *digits <= '9' && figures < 4) {
      number = number * 10 + (*digits - '0');
      ++digits;
      ++figures;
    }
    if (figures == 0 || digits >= end || *digits != '>') break;
    const char* body = digits + 1;
    const std::string close = "</" + std::string(inner) + std::string(at + rowOpen.size(), digits) + ">";
    const char* stop = body;
    while (stop < end && !StartsWith(stop, end, close)) ++stop;
    if (stop >= end) break;
    if (number < rowCount) {
      const int chars = static_cast<int>(stop - body) < maxChars ? static_cast<int>(stop - body) : maxChars;
      char* row = rows + static_cast<size_t>(number) * rowBytes;
      memset(row, 0, static_cast<size_t>(rowBytes));
      memcpy(row, body, static_cast<size_t>(chars));
      ++read;
    }
    at = stop + close.size();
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
  return DataBaseSegmensWrite(unit, kNominalLevel, nominal, kValuesSegment, text.data(), length);
}

int ReadNameExtendedAttributeNames(int unit, int deviceName, char (*names)[DEVICE_DATA_NAME_BYTES]) {
  if (names) memset(names, 0, sizeof(char[DEVICE_DATA_NAME_BYTES]) * DEVICE_DATA_ROWS);
  if (deviceName < 1 || !names) return -1;
  std::vector<char> text;
  const int result = ReadSegmentText(unit, kNameLevel, deviceName, kNamesSegment, text, kNamesText);
  if (result < 0) return result;
  ParseTaggedRows(text.data(), static_cast<int>(text.size()), "Attributs", "Attrib", names[0], DEVICE_DATA_ROWS,
                  DEVICE_DATA_NAME_BYTES, 35);
  return 0;
}

int ReadNameShortCode(int unit, int deviceName, char* code4) {
  if (!code4) return -1;
  memset(code4, 0, NAME_SHORT_CODE_BYTES);
  code4[0] = '?';
  if (deviceName < 1) return -1;
  char stored[NAME_SHORT_CODE_BYTES] = {0};
  int length = 0;
  const int result = DataBaseSegmensRead(unit, kNameLevel, deviceName, kShortCodeSegment, stored, sizeof stored, &length);
  if (result < 0 || length < 1 || !stored[0]) return result;
  memcpy(code4, stored, strnlen(stored, NAME_SHORT_CODE_BYTES - 1));
  return result;
}

int WriteNameShortCode(int unit, int deviceName, const char* code) {
  if (deviceName < 1) return -1;
  char stored[NAME_SHORT_CODE_BYTES] = {0};
  if (code) memcpy(stored, code, strnlen(code, NAME_SHORT_CODE_BYTES - 1));
  if (!stored[0]) stored[0] = '?';
  return DataBaseSegmensWrite(unit, kNameLevel, deviceName, kShortCodeSegment, stored, sizeof stored);
}

int LoadNameCodeIndex(int unit, NameCodeIndexEntry* entries, int* count) {
  if (count) *count = 0;
  if (!entries || !count) return -1;
  memset(entries, 0, sizeof(NameCodeIndexEntry) * NAME_CODE_INDEX_ENTRIES);
  int16_t stored = 0;
  int length = 0;
  int result = DataBaseSegmensRead(unit, 0, 1, kIndexCountSegment, &stored, sizeof stored, &length);
  if (result == -14 || (result >= 0 && length == 0)) return 0;  // no index yet
  if (result < 0) return result;
  if (length != 2 || stored < 0 || stored > NAME_CODE_INDEX_ENTRIES) return -1;
  if (stored == 0) return 0;
  result = DataBaseSegmensRead(unit, 0, 1, kIndexSegment, entries, static_cast<int>(sizeof(NameCodeIndexEntry)) * stored,
                               &length);
  if (result < 0) return result;
  if (length != static_cast<int>(sizeof(NameCodeIndexEntry)) * stored) {
    memset(entries, 0, sizeof(NameCodeIndexEntry) * NAME_CODE_INDEX_ENTRIES);
    return -1;
  }
  for (int i = 0; i < stored; ++i) entries[i].code[NAME_SHORT_CODE_BYTES - 1] = 0;
  *count = stored;
  return 0;
}

int WriteNameCodeIndex(int unit, const NameCodeIndexEntry* entries, int count) {
  if (!entries || count < 0 || count > NAME_CODE_INDEX_ENTRIES) return -1;
  // Each write is a transaction of its own, so the count never claims more entries than the
  // entries segment holds: a growing index gets its entries first, a shrinking one its count.
  int16_t stored = 0;
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, 1, kIndexCountSegment, &stored, sizeof stored, &length) < 0 || length != 2) stored = 0;
  const int16_t next = static_cast<int16_t>(count);
  const int entryBytes = static_cast<int>(sizeof(NameCodeIndexEntry)) * count;
  int result = 0;
  if (count >= stored) {
    if ((result = DataBaseSegmensWrite(unit, 0, 1, kIndexSegment, entries, entryBytes)) < 0) return result;
    return DataBaseSegmensWrite(unit, 0, 1, kIndexCountSegment, &next, sizeof next);
  }
  if ((result = DataBaseSegmensWrite(unit, 0, 1, kIndexCountSegment, &next, sizeof next)) < 0) return result;
  return DataBaseSegmensWrite(unit, 0, 1, kIndexSegment, entries, entryBytes);
}

int RecordNameShortCode(int unit, int deviceName, const char* code) {
  if (deviceName < 1) return -1;
  std::vector<NameCodeIndexEntry> entries(NAME_CODE_INDEX_ENTRIES);
  int count = 0;
  const int loaded = LoadNameCodeIndex(unit, entries.data(), &count);
  if (loaded < 0) return loaded;
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (entries[i].deviceName == deviceName) {
      at = i;
      break;
    }
  if (at < 0) {
    if (count >= NAME_CODE_INDEX_ENTRIES) return 0;
    at = count++;
  }
  NameCodeIndexEntry& entry = entries[at];
  memset(&entry, 0, sizeof entry);
  entry.deviceName = static_cast<int16_t>(deviceName);
  if (code) memcpy(entry.code, code, strnlen(code, NAME_SHORT_CODE_BYTES - 1));
  return WriteNameCodeIndex(unit, entries.data(), count);
}
