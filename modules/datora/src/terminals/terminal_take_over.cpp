// The take-over of a terminal type (see terminal_take_over.h).
#include "terminals/terminal_take_over.h"

#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/pickora_binding.h"
#include "common/masterdata/project_folder.h"
#include "editors/editor_pattern.h"
#include "libs/datascope/data_scope.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "shell/qualified_identity.h"
#include "terminals/terminal_editor.h"
#include "terminals/terminal_steps.h"
#include "common/masterdata/pickora_exports.h"

namespace datora {

namespace {

// SetSorkapocsTipus(owner, type, code, type name [21], code text, 0, 0, 0, source flags, 0).
using SetSorkapocsTipusProc = pickora_exports::SetSorkapocsTipusProc;

constexpr int kLargestCodeElement = 8192;

TerminalEditorState& S() { return TerminalEditor(); }

QualifiedKindState* TerminalKindEntry() {
  const Ond* ond = Application();
  return ond && ond->qualified_databases ? &ond->qualified_databases->kinds[kTerminalManufacturerIndex] : nullptr;
}

// The take-over fields of the kind's entry, put back whatever the picker did with them.
struct TakeOverFieldsHold {
  QualifiedKindState* entry = nullptr;
  int32_t saved[3] = {0, 0, 0};
  explicit TakeOverFieldsHold(QualifiedKindState* e) : entry(e) {
    if (entry) {
      saved[0] = entry->lift_type;
      saved[1] = entry->lift_data;
      saved[2] = entry->current;
    }
  }
  ~TakeOverFieldsHold() {
    if (entry) {
      entry->lift_type = saved[0];
      entry->lift_data = saved[1];
      entry->current = saved[2];
    }
  }
};

void StopBox(HWND owner, const char* text) { MessageBoxA(owner, text, "ERROR", MB_OK | MB_ICONSTOP); }

void CloseSource(int unit) {
  if (unit == kTakeOverSourceUnit) CloseDataBaseUnitQuiet(unit);
}

bool Scope3() { return Scope() == datascope::kScopeQualified; }

// The first free element of the level, the preferred number first (1 in scope 3).
int FreeElement(int level, int preferred) {
  const int unit = S().unit;
  const int first = Scope3() ? 1 : preferred;
  if (first >= 1 && DataBaseCheck(unit, level, first) != 0) return first;
  int element = -1;
  return DataBaseFirstEmpty(unit, level, 1, &element) >= 0 ? element : -1;
}

// The source code's segments 4 to 6 on the target element, or the element cut back to three
// segments when the source has none of them.
bool WriteUpperSegments(int element, const SourceTerminalCode& code) {
  const int unit = S().unit;
  const int segments = code.segments > 3 ? code.segments : 3;
  if (DataBaseSetSegmens(unit, 3, element, 3) < 0 || DataBaseSetSegmens(unit, 3, element, segments) < 0) return false;
  for (size_t i = 0; i < code.upper.size(); ++i)
    if (DataBaseSegmensWrite(unit, 3, element, static_cast<int>(4 + i), code.upper[i].data(),
                             static_cast<int>(code.upper[i].size())) < 0)
      return false;
  return true;
}

// The article code of a copied code, generated for the element when the source's is replaceable.
bool WriteCopiedArticleCode(int element, const SourceTerminalCode& code) {
  char article[ARTICLE_CODE_BYTES] = {0};
  memcpy(article, code.articleCode, ARTICLE_CODE_BYTES - 1);
  if (IsReplaceableArticleCode(article)) MakeGeneratedArticleCode(article, "T", element, S().unit);
  return AnyagSzamKI(S().unit, 3, element, article) >= 0;
}

bool WriteCopiedCost(int element, const SourceTerminalCode& code, bool rebuild) {
  if (!code.hasCost) return true;
  CostDataRecord& cost = common::ElementRecords().cost;
  memcpy(&cost, &code.cost, sizeof cost);
  if (rebuild && cost.flag == 1) {
    const std::string text = TerminalCostDescription(S().selection.nameText, S().selection.typeText, code.text.c_str());
    common::CopyFieldText(cost.text, sizeof cost.text, text.c_str(), sizeof cost.text - 1);
  }
  if (Scope3()) {
    CompactCostEntries();
    if (rebuild) CopyDatabaseMakerIntoCost(S().unit);
  }
  return WriteCostData(S().unit, 3, element, kTerminalCostSegment) >= 0;
}

// Overwrite mode reuses the target's codes in order; every further source code becomes a new
// element; the reused ones beyond the new count are deleted. The code list in memory follows.
bool CopyCodes(const std::vector<SourceTerminalCode>& source, const std::vector<int>& reused, int type) {
  TerminalEditorState& e = S();
  memset(e.codes, 0, sizeof *e.codes);
  memset(e.codeFlags, 0, sizeof e.codeFlags);
  e.codeCount = 0;
  size_t i = 0;
  for (; i < source.size() && i < static_cast<size_t>(kTerminalCodes); ++i) {
    const SourceTerminalCode& code = source[i];
    int element = -1;
    if (i < reused.size()) {
      element = reused[i];
      if (element < 0 || element > kLargestCodeElement) return false;
      if (DataBaseNameWrite(e.unit, 3, element, code.text.c_str()) < 0) return false;
      if (!WriteUpperSegments(element, code) || !WriteCopiedArticleCode(element, code) ||
          !WriteCopiedCost(element, code, false))
        return false;
    } else {
      element = FreeElement(3, code.element);
      if (element < 1) return false;
      if (DataBaseNameWrite(e.unit, 3, element, code.text.c_str()) < 0) return false;
      const int16_t owner = static_cast<int16_t>(type);
      if (!WriteUpperSegments(element, code) ||
          DataBaseSegmensWrite(e.unit, 3, element, 2, &owner, sizeof owner) < 0 ||
          !WriteCopiedArticleCode(element, code) || !WriteCopiedCost(element, code, true))
        return false;
    }
    TerminalListItem& item = e.codes->items[e.codeCount];
    item.element = static_cast<int16_t>(element);
    common::CopyFieldText(item.name, kTerminalNameSize, code.text.c_str(), kTerminalNameSize - 1);
    if (code.upper.size() >= 1 && code.upper[0].size() > kItemLifecycle)
      e.codeFlags[e.codeCount] = static_cast<uint8_t>(code.upper[0][kItemLifecycle]);
    ++e.codeCount;
  }
  for (size_t r = i; r < reused.size(); ++r)
    if (reused[r] >= 1 && DataBaseDeleteElem(e.unit, 3, reused[r]) < 0) return false;
  return true;
}

std::vector<int> CodeElementsOf(int type) {
  std::vector<int> codes;
  TerminalCodeList list = {};
  int count = 0;
  if (DataNameListBE_Version(S().unit, 2, sizeof list, sizeof(TerminalListItem), kTerminalCodes, &list, type, &count,
                             kTerminalCodeTag, sizeof kTerminalCodeTag) < 0)
    return codes;
  for (int row = 0; row < count && row < kTerminalCodes; ++row) codes.push_back(list.items[row].element);
  return codes;
}

}  // namespace

void CompactCostEntries() {
  CostDataRecord& cost = common::ElementRecords().cost;
  constexpr int kLines = 12;
  int kept = 0;
  for (int line = 0; line < kLines; ++line) {
    if (!(cost.lineValues[line] > 0)) continue;
    if (kept != line) {
      cost.lineValues[kept] = cost.lineValues[line];
      memcpy(cost.lineCodes[kept], cost.lineCodes[line], sizeof cost.lineCodes[0]);
      memcpy(cost.lineTexts[kept], cost.lineTexts[line], sizeof cost.lineTexts[0]);
      cost.lineNumbers[kept] = cost.lineNumbers[line];
    }
    ++kept;
  }
  for (int line = kept; line < kLines; ++line) {
    cost.lineValues[line] = 0;
    memset(cost.lineCodes[line], 0, sizeof cost.lineCodes[0]);
    memset(cost.lineTexts[line], 0, sizeof cost.lineTexts[0]);
    cost.lineNumbers[line] = 0;
  }
}

int OpenTakeOverSource(HWND dialog) {
  const QualifiedKindState* entry = TerminalKindEntry();
  const int kind = entry ? entry->lift_type : -1;
  if (kind == 4) {
    const int index = entry->lift_data;
    if (index < 0 || index > 8) {
      StopBox(dialog, "Rendszer hiba: [2001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!");
      return 0;
    }
    const QualifiedDataBaseTable& table = *Application()->qualified_databases;
    const int unit =
        table.slots[QUALIFIED_SYMBOL_KINDS + (kTerminalManufacturerIndex - 3) * QUALIFIED_MAKER_SLOTS + index].unit;
    if (unit < TABULON_FIRST_FREE_UNIT || unit > 127) {
      StopBox(dialog, "Rendszer hiba: [2002]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!");
      return 0;
    }
    return unit;
  }
  if (kind < 0 || kind > 2) {
    StopBox(dialog, "Rendszer hiba: [2001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!");
    return 0;
  }
  const SystemStateBlock* system = System();
  std::string folder;
  if (kind == 2 && system)
    folder = FieldText(system->centre_folder, sizeof system->centre_folder);
  else if (kind == 1 && system)
    folder = FieldText(system->data_folder, sizeof system->data_folder);
  else if (kind == 0)
    folder = common::GetProjectAllFolder();
  if (OpenMasterDataFile(kTakeOverSourceUnit, folder.c_str(), 8, "Sorkapoc", common::kTerminalSignature, 0) < 0) return 0;
  return kTakeOverSourceUnit;
}

bool ReadSourceTerminalType(int unit, int type, uint8_t* record316, std::vector<SourceTerminalCode>* codes) {
  memset(record316, 0, TERMINAL_TYPE_DATA_BYTES);
  record316[0] = record316[11] = record316[22] = '?';
  int length = 0;
  uint8_t stored[TERMINAL_TYPE_DATA_BYTES] = {0};
  if (DataBaseSegmensRead(unit, 2, type, kTerminalTypeRecordSegment, stored, sizeof stored, &length) < 0) return false;
  if (length > 0) memcpy(record316, stored, static_cast<size_t>(length));
  TerminalCodeList list = {};
  int count = 0;
  if (DataNameListBE_Version(unit, 2, sizeof list, sizeof(TerminalListItem), kTerminalCodes, &list, type, &count,
                             kTerminalCodeTag, sizeof kTerminalCodeTag) < 0)
    count = 0;
  codes->clear();
  for (int row = 0; row < count && row < kTerminalCodes; ++row) {
    SourceTerminalCode code;
    code.element = list.items[row].element;
    if (code.element < 1) continue;
    char name[kTerminalNameSize] = {0};
    if (DataBaseNameRead(unit, 3, code.element, name, sizeof name) < 0) return false;
    code.text = name;
    int sizes[6] = {0};
    if (DataBaseGetSegmens(unit, 3, code.element, &code.segments, sizes, 6) < 0) return false;
    if (code.segments > 6) code.segments = 6;
    if (ReadArticleCode(unit, 3, code.element) < 0) return false;
    memcpy(code.articleCode, common::ElementRecords().code, ARTICLE_CODE_BYTES);
    code.hasCost = code.segments >= 3 && sizes[2] > 0;
    if (code.hasCost) {
      if (ReadCostData(unit, 3, code.element, kTerminalCostSegment) < 0) return false;
      memcpy(&code.cost, &common::ElementRecords().cost, sizeof code.cost);
    }
    for (int segment = 4; segment <= code.segments; ++segment) {
      std::string bytes(static_cast<size_t>(sizes[segment - 1] > 0 ? sizes[segment - 1] : 0), '\0');
      int read = 0;
      if (!bytes.empty() &&
          DataBaseSegmensRead(unit, 3, code.element, segment, &bytes[0], static_cast<int>(bytes.size()), &read) < 0)
        return false;
      bytes.resize(static_cast<size_t>(read));
      code.upper.push_back(bytes);
    }
    codes->push_back(code);
  }
  return true;
}

int TakeOverTerminalType(HWND dialog) {
  TerminalEditorState& e = S();
  if (!Application() || Application()->edit_permission == 0 || e.selection.name < 1) {
    MessageBeep(0);
    return 0;
  }
  const int flags = GetTakeOverSourceFlags(dialog, kTerminalManufacturerIndex);
  if (flags == 0) return 0;
  TakeOverFieldsHold hold(TerminalKindEntry());
  int type = -1, code = 0;
  char typeName[24] = {0}, codeText[24] = {0};
  const int chosen = common::CallPickora<SetSorkapocsTipusProc>(dialog, "SetSorkapocsTipus", [&](SetSorkapocsTipusProc pick) {
    return pick(dialog, &type, &code, typeName, codeText, nullptr, nullptr, 0, flags, nullptr);
  });
  if (chosen == 0 || type < 1) return 0;
  char name[kNameSize] = {0};
  common::CopyFieldText(name, kTerminalNameSize, typeName, kTerminalNameSize - 1);
  if (!name[0]) return 0;

  int target = -1;
  bool overwrite = false;
  std::vector<std::string> names;
  for (int row = 0; row < e.typeCount; ++row) names.push_back(NameOf(e.types->items[row].name, kTerminalNameSize));
  for (int row = 0; row < e.typeCount; ++row)
    if (strncmp(e.types->items[row].name, name, kTerminalNameSize) == 0) target = e.types->items[row].element;
  if (target >= 1) {
    const int answer = AskTakeOverName(dialog, GetDlgItem(dialog, 1413), name, names);
    if (answer == kTakeOverCancel) return 0;
    name[kTerminalNameSize - 1] = 0;
    overwrite = answer == kTakeOverKeep;
    if (!overwrite) target = -1;
  }
  if (!overwrite && e.typeCount >= kTerminalItems) {
    StrovanBoxQuestion(dialog, Resources(), 133, name, 16, 0);
    return 0;
  }

  // Everything of the source is read before the target is written.
  const int source = OpenTakeOverSource(dialog);
  if (source < 1) return 0;
  uint8_t record[TERMINAL_TYPE_DATA_BYTES];
  std::vector<SourceTerminalCode> codes;
  const bool read = ReadSourceTerminalType(source, type, record, &codes);
  CloseSource(source);
  if (!read) return 0;

  std::vector<int> reused;
  if (overwrite) {
    reused = CodeElementsOf(target);
  } else {
    target = FreeElement(2, type);
    if (target < 1 || DataBaseNameWrite(e.unit, 2, target, name) < 0 || DataBaseSetSegmens(e.unit, 2, target, 3) < 0)
      return 0;
    const int16_t owner = e.selection.name;
    if (DataBaseSegmensWrite(e.unit, 2, target, 2, &owner, sizeof owner) < 0) return 0;
    TerminalListItem& item = e.types->items[e.typeCount++];
    memset(&item, 0, sizeof item);
    item.element = static_cast<int16_t>(target);
    common::CopyFieldText(item.name, kTerminalNameSize, name, kTerminalNameSize - 1);
  }
  common::CopyFieldText(e.selection.typeText, kTerminalNameSize, name, kTerminalNameSize - 1);
  e.selection.type = static_cast<int16_t>(target);
  memcpy(CurrentTerminalType(), record, TERMINAL_TYPE_DATA_BYTES);
  for (int row = 0; row < e.typeCount; ++row)
    if (e.types->items[row].element == target) e.typeFlags[row] = record[kTypeLifecycle];
  const bool copied = CopyCodes(codes, reused, target);
  if (WriteTerminalTypeData(e.unit, target) >= 0) {
    int32_t jack = 0;
    memcpy(&jack, record + kTypeJackType, sizeof jack);
    if (IsOpticalJack(jack)) StampMasterDataSignature(dialog, e.unit, 3, common::kTerminalSignature);
  }
  if (e.codeCount > 0) {
    e.selection.code = e.codes->items[0].element;
    common::CopyFieldText(e.selection.codeText, kTerminalNameSize, e.codes->items[0].name, kTerminalNameSize - 1);
    ReadArticleCode(e.unit, 3, e.selection.code);
  } else {
    e.selection.code = -1;
    common::CopyFieldText(e.selection.codeText, kTerminalNameSize, kNoTerminalCodeText, kTerminalNameSize - 1);
    strcpy(common::ElementRecords().code, "?");
  }
  e.selection.changed = 1;
  SaveTerminalTypeList();
  SaveTerminalCodeList();
  return copied ? 1 : 0;
}

}  // namespace datora
