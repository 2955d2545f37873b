// The fixed element records of the master data: codes, cost data, cable types, attribute texts and
// material properties, with the conversion of their older stored layouts; and the small text
// operations that go with them.
#include "common/masterdata/element_records.h"

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/shared_exports.h"
#include "common/base/small_routines.h"
#include "common/masterdata/masterdata_files.h"
#include "records/appl_dll_vez_mu.h"

namespace common {

ElementRecordState& ElementRecords() {
  static ElementRecordState state;
  return state;
}

const char* MasterDataCode() { return ElementRecords().code; }

}  // namespace common

using common::CopyFieldText;
using common::ElementRecords;

namespace {

const char kCostTag[] = "CostData_V10.0";
const char kAttributeTag[] = "Attribute_V10.0";
const char kVersionTag[] = "V10.0";
constexpr int kIecNamingFlag = 0x400;

constexpr int kNameCodeLimit = NAME_CODE_INDEX_ENTRIES;

void SetCodeEmpty() {
  memset(ElementRecords().code, 0, sizeof ElementRecords().code);
  ElementRecords().code[0] = '?';
}

int ReadCode(int unit, int level, int element, int segment) {
  SetCodeEmpty();
  if (element < 1) return -1;
  char stored[ARTICLE_CODE_BYTES] = {0};
  int length = 0;
  int result = DataBaseSegmensRead(unit, level, element, segment, stored, ARTICLE_CODE_BYTES, &length);
  if (result >= 0 && length == ARTICLE_CODE_BYTES) memcpy(ElementRecords().code, stored, ARTICLE_CODE_BYTES);
  return result;
}

template <class T>
T ReadAt(const uint8_t* bytes, size_t offset) {
  T value;
  memcpy(&value, bytes + offset, sizeof value);
  return value;
}

const char* TextAt(const std::vector<uint8_t>& bytes, size_t offset) {
  return reinterpret_cast<const char*>(bytes.data() + offset);
}

void SetCostDefaults() {
  common::ElementRecordState& r = ElementRecords();
  memset(&r.cost, 0, sizeof r.cost);
  r.cost.flag = 1;
  CopyFieldText(r.cost.quantityUnit, sizeof r.cost.quantityUnit, r.quantityUnitDefault, sizeof r.cost.quantityUnit);
  memcpy(r.cost.tag, kCostTag, sizeof r.cost.tag);
}

// The untagged 1464-byte layout into the current one.
void ConvertOldCostData(const std::vector<uint8_t>& old) {
  CostDataRecord& c = ElementRecords().cost;
  memset(&c, 0, sizeof c);
  CopyFieldText(c.text, sizeof c.text, TextAt(old, 0), 756);
  memcpy(c.values, old.data() + 756, sizeof c.values);
  CopyFieldText(c.quantityUnit, sizeof c.quantityUnit, TextAt(old, 772), 11);
  CopyFieldText(c.text798, sizeof c.text798, TextAt(old, 783), 33);
  c.flag = old[816];
  c.value1648 = ReadAt<double>(old.data(), 1393);
  for (int i = 0; i < 12; ++i) {
    double value = ReadAt<double>(old.data(), 817 + 8 * i);
    if (!(value > 0)) break;
    c.lineValues[i] = value;
    CopyFieldText(c.lineCodes[i], sizeof c.lineCodes[i], TextAt(old, 913 + 15 * i), 15);
    CopyFieldText(c.lineTexts[i], sizeof c.lineTexts[i], TextAt(old, 1093 + 21 * i), 21);
    c.lineNumbers[i] = ReadAt<int32_t>(old.data(), 1345 + 4 * i);
  }
  memcpy(c.tag, kCostTag, sizeof c.tag);
}

// The 51-byte and 4132-byte layouts into the current cable type record (defaults already set).
void ConvertOldCableType(const std::vector<uint8_t>& old, bool shortLayout) {
  CableTypeRecord& c = ElementRecords().cable;
  for (int i = 0; i < 3; ++i) CopyFieldText(c.texts[i], sizeof c.texts[i], TextAt(old, 15 * i), 15);
  CopyFieldText(reinterpret_cast<char*>(&c.coreCount), sizeof c.coreCount, TextAt(old, 45), 2);
  c.value53 = ReadAt<float>(old.data(), 47);
  if (shortLayout) return;
  c.byte61 = old[51];
  c.value62 = ReadAt<double>(old.data(), 52);
  c.value70 = ReadAt<double>(old.data(), 60);
  c.value78 = ReadAt<double>(old.data(), 68);
  memcpy(c.cores, old.data() + 100, sizeof c.cores);
}

bool ContainsPair(const char* text, char upper) {
  const char lower = static_cast<char>(upper + ('a' - 'A'));
  for (const char* p = text; p[0] && p[1]; ++p)
    if ((p[0] == upper || p[0] == lower) && (p[1] == 'X' || p[1] == 'x')) return true;
  return false;
}

}  // namespace

int ReadArticleCode(int unit, int level, int element) { return ReadCode(unit, level, element, 1); }

int ReadCostNumber(int unit, int level, int element) { return ReadCode(unit, level, element, 4); }

int ReadNameShortCode(int unit, int element) {
  SetCodeEmpty();
  if (element < 1) return -1;
  char stored[8] = {0};  // room beyond the 4 bytes, so a longer segment shows
  int length = 0;
  const int result = DataBaseSegmensRead(unit, 2, element, 4, stored, sizeof stored, &length);
  if (result >= 0 && length == 4) {
    memcpy(ElementRecords().code, stored, 4);
    ElementRecords().code[3] = 0;
  }
  return result;
}

void FreeNameCodeIndex(void) {
  common::ElementRecordState& r = ElementRecords();
  free(r.nameCodes);
  r.nameCodes = nullptr;
  r.nameCodeCount = 0;
}

int LoadNameCodeIndex(int unit) {
  FreeNameCodeIndex();
  // The count segment is exactly 2 bytes; it is read into a larger buffer so that a longer
  // segment shows. Any other length, or a count outside 0..2048, is a damaged index: count 0.
  int16_t stored[2] = {0, 0};
  int length = 0;
  int count = 0;
  if (DataBaseSegmensRead(unit, 0, 1, 2, stored, sizeof stored, &length) >= 0 && length == sizeof(int16_t))
    count = stored[0];
  if (count < 0 || count > kNameCodeLimit) count = 0;
  common::ElementRecordState& r = ElementRecords();
  r.nameCodes = static_cast<NameCodeEntry*>(calloc(static_cast<size_t>(count) + 1, sizeof(NameCodeEntry)));
  if (!r.nameCodes) return -1;
  if (count == 0) return 0;
  // The entries are read with the room of one entry more, so that a segment longer than the
  // count says shows too; the count stays only when exactly count entries came back.
  const int entryBytes = count * static_cast<int>(sizeof(NameCodeEntry));
  const int result =
      DataBaseSegmensRead(unit, 0, 1, 3, r.nameCodes, entryBytes + static_cast<int>(sizeof(NameCodeEntry)), &length);
  if (result < 0) {
    FreeNameCodeIndex();
    return result;
  }
  if (length == entryBytes) {
    r.nameCodeCount = count;
  } else {
    memset(r.nameCodes, 0, (static_cast<size_t>(count) + 1) * sizeof(NameCodeEntry));
  }
  return result;
}

namespace {

// A code of an element's segment (at most `characters` of it) written as 15 bytes; the master data
// marked changed.
int WriteElementCode(int unit, int level, int element, int segment, const char* code, size_t characters) {
  if (element < 1 || !code || code[0] == '?') return -1;
  char stored[ARTICLE_CODE_BYTES] = {0};
  memcpy(stored, code, strnlen(code, characters));
  int result = DataBaseSegmensWrite(unit, level, element, segment, stored, ARTICLE_CODE_BYTES);
  if (result >= 0) common::MasterData().changed = true;
  return result;
}

}  // namespace

ZARVO_SHARED_EXPORT int AnyagSzamKI(int unit, int level, int element, const char* code) {
  return WriteElementCode(unit, level, element, 1, code, ARTICLE_CODE_BYTES);
}

int WriteCostNumber(int unit, int level, int element, const char* code) {
  return WriteElementCode(unit, level, element, 4, code, ARTICLE_CODE_BYTES - 1);
}

int ReadCostData(int unit, int level, int element, int segment) {
  common::ElementRecordState& r = ElementRecords();
  if (!r.quantityUnitLoaded) {
    PlanString(81, r.quantityUnitDefault, 7);
    r.quantityUnitLoaded = true;
  }
  SetCostDefaults();
  if (unit < 1 || unit > 127 || element < 1) return -1;
  std::vector<uint8_t> stored(COST_DATA_BYTES, 0);
  int length = 0;
  int result = DataBaseSegmensRead(unit, level, element, segment, stored.data(), COST_DATA_BYTES, &length);
  if (result < 0) return result;
  // An element without cost data (an empty segment) reads as the defaults.
  if (length == 0) return result;
  if (memcmp(stored.data(), kCostTag, sizeof kCostTag) == 0) {
    memcpy(&r.cost, stored.data(), static_cast<size_t>(length));
  } else if (common::IsNewerVersionTag(stored.data(), sizeof kCostTag, kCostTag)) {
    common::RefuseNewerMasterData(unit);
  } else {
    ConvertOldCostData(stored);
  }
  return result;
}

int WriteCostData(int unit, int level, int element, int segment) {
  if (element < 1) return -1;
  CostDataRecord& c = ElementRecords().cost;
  memcpy(c.tag, kCostTag, sizeof c.tag);
  return DataBaseSegmensWrite(unit, level, element, segment, &c, sizeof c);
}

void ClearCableTypeRecord(void) {
  CableTypeRecord& c = ElementRecords().cable;
  memset(&c, 0, sizeof c);
  memcpy(c.tag, kVersionTag, sizeof c.tag);
  for (auto& text : c.texts) text[0] = '?';
  c.coreCount = 48;
  c.value62 = 10.0;
}

int ReadCableTypeRecord(int unit, int cableType) {
  ClearCableTypeRecord();
  if (cableType < 1) return -1;
  std::vector<uint8_t> stored(CABLE_TYPE_BYTES, 0);
  int length = 0;
  int result = DataBaseSegmensRead(unit, 2, cableType, 1, stored.data(), CABLE_TYPE_BYTES, &length);
  if (result < 0) return result;
  if (memcmp(stored.data(), kVersionTag, sizeof kVersionTag) == 0) {
    memcpy(&ElementRecords().cable, stored.data(), static_cast<size_t>(length));
  } else if (common::IsNewerVersionTag(stored.data(), sizeof kVersionTag, kVersionTag)) {
    common::RefuseNewerMasterData(unit);
  } else if (length == 51) {
    ConvertOldCableType(stored, true);
  } else if (length >= 100) {
    ConvertOldCableType(stored, false);
  }
  return result;
}

void ClearAttributeTexts(void) {
  for (auto& text : ElementRecords().attributes.texts) CopyFieldText(text, sizeof text, "?", 1);
}

void SplitOldAttributeTexts(const void* record33) {
  if (!record33) return;
  const char* old = static_cast<const char*>(record33);
  AttributeTexts& a = ElementRecords().attributes;
  for (int i = 0; i < 3; ++i) CopyFieldText(a.texts[i], sizeof a.texts[i], old + 11 * i, 11);
}

int ReadAttributeTexts(int unit, int element) {
  ClearAttributeTexts();
  if (element < 1) return -1;
  char stored[79] = {0};
  int length = 0;
  int result = DataBaseSegmensRead(unit, 2, element, 3, stored, sizeof stored, &length);
  if (result < 0) return result;
  if (length == 79 && memcmp(stored, kAttributeTag, sizeof kAttributeTag) == 0) {
    AttributeTexts& a = ElementRecords().attributes;
    for (int i = 0; i < 3; ++i) CopyFieldText(a.texts[i], sizeof a.texts[i], stored + 16 + 21 * i, 21);
  } else if (length == 79 && common::IsNewerVersionTag(stored, sizeof kAttributeTag, kAttributeTag)) {
    common::RefuseNewerMasterData(unit);
  } else if (length == 33) {
    SplitOldAttributeTexts(stored);
  }
  return result;
}

int ReadTypeParentTexts(int unit, int typeElement, char* name37, char attributes[3][21]) {
  memset(name37, 0, 37);
  memset(attributes, 0, 3 * 21);
  int16_t parent = 0;
  int length = 0;
  if (typeElement < 1 || DataBaseSegmensRead(unit, 3, typeElement, 2, &parent, sizeof parent, &length) < 0 ||
      length != 2 || parent < 1)
    return 0;
  char name[38] = {0};
  if (DataBaseNameRead(unit, 2, parent, name, 37) >= 0) CopyFieldText(name37, 37, name, 37);
  ReadAttributeTexts(unit, parent);
  for (int i = 0; i < 3; ++i) {
    const char* text = ElementRecords().attributes.texts[i];
    if (text[0] != '?') CopyFieldText(attributes[i], 21, text, 20);
  }
  return 1;
}

int LoadMaterialProperies(int unit, int materialNumber, void* record270) {
  if (record270) memset(record270, 0, MATERIAL_PROPERTIES_BYTES);
  if (unit < 1 || materialNumber < 1 || !record270) return 1;
  int length = 0;
  int result = DataBaseSegmensRead(unit, 3, materialNumber, 4, record270, MATERIAL_PROPERTIES_BYTES, &length);
  if (result < 0) {
    memset(record270, 0, MATERIAL_PROPERTIES_BYTES);
    return 1;
  }
  if (memcmp(record270, kVersionTag, sizeof kVersionTag) != 0) {
    if (common::IsNewerVersionTag(record270, sizeof kVersionTag, kVersionTag)) common::RefuseNewerMasterData(unit);
    memset(record270, 0, MATERIAL_PROPERTIES_BYTES);
  }
  return 0;
}

int SaveMaterialProperies(int unit, int materialNumber, const void* record270) {
  if (unit < 1 || materialNumber < 1 || !record270) return -1;
  int segments = 0;
  int result = DataBaseGetSegmens(unit, 3, materialNumber, &segments, nullptr, 0);
  if (result < 0 || segments < 4) {
    result = DataBaseSetSegmens(unit, 3, materialNumber, 4);
    if (result < 0) return result;
  }
  uint8_t copy[MATERIAL_PROPERTIES_BYTES];
  memcpy(copy, record270, sizeof copy);
  memcpy(copy, kVersionTag, sizeof kVersionTag);
  return DataBaseSegmensWrite(unit, 3, materialNumber, 4, copy, sizeof copy);
}

void JoinNominalValues(char* text63, const char* value1, const char* value2, const char* value3, int count) {
  if (!text63) return;
  memset(text63, 0, NOMINAL_TEXT_BYTES);
  if (count < 1) return;
  const char* values[3] = {value1, value2, value3};
  std::string joined;
  for (int i = 0; i < count && i < 3; ++i) {
    if (i > 0) joined.push_back('\t');
    const char* v = values[i] ? values[i] : "";
    joined.append(v, strnlen(v, NOMINAL_VALUE_BYTES - 1));
  }
  memcpy(text63, joined.data(), joined.size());
}

int SplitNominalValues(const char* text, char* value1, char* value2, char* value3) {
  char* values[3] = {value1, value2, value3};
  for (char* v : values)
    if (v) memset(v, 0, NOMINAL_VALUE_BYTES);
  if (!text) return 0;
  int i = 0;
  for (char* v : values) {
    int n = 0;
    while (i < NOMINAL_TEXT_BYTES - 1 && text[i] && text[i] != '\t' && n < NOMINAL_VALUE_BYTES - 1) {
      if (v) v[n] = text[i];
      ++n;
      ++i;
    }
    if (i < NOMINAL_TEXT_BYTES - 1 && text[i] == '\t') ++i;
  }
  return i;
}

int ClassifyRxTxPort(int flags, const char* portName, char* out3) {
  const char* name = portName ? portName : "";
  int kind = 0;
  if (ContainsPair(name, 'R')) {
    kind = 1;
  } else if (ContainsPair(name, 'T')) {
    kind = 2;
  } else if (flags & 1) {
    kind = 1;
  } else if (flags & 2) {
    kind = 2;
  }
  if (out3) CopyStringLimited(out3, kind == 1 ? "Rx" : kind == 2 ? "Tx" : "??", 3);
  return kind;
}

void CopyNameWithIecPrefix(const char* name, char* out, int size) {
  if (!out || size <= 0) return;
  const ApplDllVezMu* host = common::Module().host;
  bool iec = host && (host->system_flags & kIecNamingFlag);
  std::string text = std::string(iec ? "IEC_" : "") + (name ? name : "");
  CopyStringLimited(out, text.c_str(), size);
}

int TrimTrailingBlanks(char* text) {
  if (!text) return 0;
  size_t n = strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
  return static_cast<int>(n) - 1;
}
