#include "symbols/symbol_list_ops.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "editors/editor_pattern.h"
#include "shell/datora_state.h"
#include "shell/element_records.h"
#include "symbols/current_symbol.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_usage.h"
#include "libs/masterdialogs/symbol_select.h"

namespace datora {

namespace {

constexpr int kArticleSegment = 4;
constexpr int kCostSegment = 5;
constexpr int kTimeSegment = 6;
constexpr int kSymbolNameSize = 36;

bool NameInList(const char* name) {
  const common::MasterDataState& md = common::MasterData();
  for (int i = 0; i < md.symbolCount; ++i)
    if (strncmp(md.symbolList[i].name, name, kSymbolNameSize) == 0) return true;
  return false;
}

void CopyName(char* field, const char* name) { common::CopyFieldText(field, kSymbolNameSize, name, kSymbolNameSize - 1); }

// The new cabinet symbol's generated article code and its cost record named after it.
void StartCabinetSymbol(int number) {
  const SymbolEditorState& e = Editor();
  char code[ARTICLE_CODE_BYTES] = {0};
  MakeGeneratedArticleCode(code, "B", number, e.unit);
  DataBaseSegmensWrite(e.unit, e.level, number, kArticleSegment, code, ARTICLE_CODE_BYTES);
  ReadCostData(e.unit, e.level, number, kCostSegment);
  CostDataRecord& cost = common::ElementRecords().cost;
  const std::string text = std::string("Szekr\xe9ny: ") + NameOf(e.choice.name, sizeof e.choice.name);
  common::CopyFieldText(cost.text, sizeof cost.text, text.c_str(), sizeof cost.text - 1);
  CopyDatabaseMakerIntoCost(e.unit);
  WriteCostData(e.unit, e.level, number, kCostSegment);
}

// The usage check of frames and symbols before a delete (or its list only).
bool SymbolUsageAllowsDelete(HWND window, int remove) {
  return (Editor().kind == 1 ? AskFrameDeletion(window, remove) : AskSymbolDeletion(window, remove)) == 0;
}

// The drawing of another symbol chosen with the caption text; its number, or -1.
int ChooseSource(HWND window, int caption) {
  SymbolEditorState& e = Editor();
  if (LoadSymbolList(e.unit, e.kind) < 0) return -1;
  const int chosen = ChooseSymbolInEditor(window, caption);
  FreeSymbolList();
  return chosen;
}

}  // namespace

int NameNewSymbol(HWND window, int number) {
  SymbolEditorState& e = Editor();
  if (LoadSymbolList(e.unit, e.kind) < 0) return 0;
  common::MasterDataState& md = common::MasterData();
  char name[kSymbolNameSize];
  CopyName(name, e.choice.name);
  for (;;) {
    if (!AskElementName(window, nullptr, name, sizeof name)) {
      FreeSymbolList();
      return 0;
    }
    if (!NameInList(name)) break;
    StrovanBoxQuestion(window, Resources(), 203, name, 16, 0);
  }
  if (md.symbolCount >= e.entry->mostSymbols) {
    StrovanBoxQuestion(window, Resources(), 133, name, 16, 0);
    FreeSymbolList();
    return 0;
  }
  // The list block has room for one more item (count + 1).
  SymbolListItem& item = md.symbolList[md.symbolCount];
  memset(&item, 0, sizeof item);
  item.number = static_cast<int16_t>(number);
  CopyName(item.name, name);
  CopyName(e.choice.name, name);
  ++md.symbolCount;
  // The element is named and flushed before the list names it: a write cut off between the two
  // leaves an element outside the list, never a list entry without its element.
  const bool written = DataBaseNameWrite(e.unit, e.level, number, name) >= 0 && DataBaseUnitCloseOpen(e.unit) >= 0 &&
                       WriteSymbolGroupList(e.unit, e.kind, 1) >= 0;
  e.listCount = md.symbolCount;
  FreeSymbolList();
  return written ? 1 : 0;
}

int NewSymbol(HWND window, int ask) {
  SymbolEditorState& e = Editor();
  if (ask && e.choice.number >= 0 && AskSaveChanges(3) == IDCANCEL) return 0;
  int number = -1;
  if (DataBaseFirstEmpty(e.unit, e.level, 1, &number) < 0 || number < 1) return 0;
  if (!NameNewSymbol(window, number)) return 0;
  if (DataBaseSetSegmens(e.unit, e.level, number, e.entry->newSegments) < 0) return 0;
  e.choice.number = static_cast<int16_t>(number);
  e.choice.changed = kChoiceChanged;
  if (ask) LoadCurrentSymbol(1);
  else ShowSymbolEditorTitle();
  e.listIndex = e.listCount - 1;
  if (e.kind == 5) StartCabinetSymbol(number);
  UpdateSymbolEditorToolbar();
  if (e.kind == 1 && window) DrawMenuBar(window);
  return 1;
}

void RenameCurrentSymbol(HWND window) {
  SymbolEditorState& e = Editor();
  const int n = e.choice.number;
  if (n < 1) {
    MessageBeep(0);
    return;
  }
  if (LoadSymbolList(e.unit, e.kind) < 0) return;
  char name[kSymbolNameSize];
  CopyName(name, e.choice.name);
  for (;;) {
    bool dataChanged = false;
    int ok = 0;
    if (e.kind == 5) {
      ElementTimeRecord record;
      ReadElementTimeStamp(e.unit, e.level, n, kTimeSegment, &record);
      int32_t flags = record.lifecycleFlags;
      ok = AskElementNameAndFlags(window, nullptr, name, sizeof name, &flags);
      if (ok && flags != record.lifecycleFlags) {
        record.lifecycleFlags = flags;
        WriteElementTimeStamp(e.unit, e.level, n, kTimeSegment, record);
        dataChanged = true;
      }
    } else {
      ok = AskElementName(window, nullptr, name, sizeof name);
    }
    if (!ok) break;
    if (!name[0]) {
      StrovanBoxQuestion(window, Resources(), 210, nullptr, 16, 0);
      continue;
    }
    if (NameInList(name)) {
      if (dataChanged) break;
      StrovanBoxQuestion(window, Resources(), 203, name, 16, 0);
      continue;
    }
    FreeSymbolList();
    CopyName(e.choice.name, name);
    e.choice.changed = kChoiceChanged;
    if (DataBaseNameWrite(e.unit, e.level, n, name) < 0) return;
    RefreshSymbolListNames();
    DataBaseUnitCloseOpen(e.unit);
    ShowSymbolEditorTitle();
    return;
  }
  FreeSymbolList();
}

void DeleteOrShowSymbolUsage(HWND window, int remove) {
  SymbolEditorState& e = Editor();
  const int n = e.choice.number;
  if (n < 1) {
    MessageBeep(0);
    return;
  }
  // Frames and circuit, single-line and arrangement symbols are deleted only after the usage
  // check found no users.
  if (e.kind <= 4 && !SymbolUsageAllowsDelete(window, remove)) return;
  if (!remove) return;
  char text[400];
  snprintf(text, sizeof text, "%s\n", SymbolTitleText(n).c_str());
  GuardedElement guarded;
  guarded.level = e.level;
  guarded.element = n;
  guarded.confirmText = text;
  if (CheckDeleteAgainstRelease(window, e.unit, {guarded}) != 0) return;
  if (StrovanBoxQuestion(window, Resources(), 107, text, 32, 4) != IDYES) return;
  if (LoadSymbolList(e.unit, e.kind) < 0) return;
  common::MasterDataState& md = common::MasterData();
  int index = -1;
  for (int i = 0; i < md.symbolCount; ++i)
    if (md.symbolList[i].number == n) index = i;
  if (index < 0) {
    DataBaseDeleteElem(e.unit, e.level, n);
    DataBaseUnitCloseOpen(e.unit);
    FreeSymbolList();
    return;
  }
  memmove(&md.symbolList[index], &md.symbolList[index + 1], sizeof(SymbolListItem) * static_cast<size_t>(md.symbolCount - index - 1));
  --md.symbolCount;
  if (md.symbolCount == 0) e.choice.number = -1;
  else e.choice.number = md.symbolList[index < md.symbolCount ? index : md.symbolCount - 1].number;
  e.choice.changed = kChoiceChanged;
  // The list leaves the symbol out before its element goes: a delete cut off between the two
  // leaves an element outside the list, never a list entry without its element.
  WriteSymbolGroupList(e.unit, e.kind, 1);
  DataBaseDeleteElem(e.unit, e.level, n);
  DataBaseUnitCloseOpen(e.unit);
  LoadCurrentSymbol(1);
  if (e.kind == 1 && window) DrawMenuBar(window);
  e.listIndex = CurrentListIndex();
  e.listCount = md.symbolCount;
  FreeSymbolList();
  UpdateSymbolEditorToolbar();
}

void MoveSymbolInList(HWND window) {
  SymbolEditorState& e = Editor();
  if (e.choice.number < 1) {
    MessageBeep(0);
    return;
  }
  if (LoadSymbolList(e.unit, e.kind) < 0) return;
  common::MasterDataState& md = common::MasterData();
  int from = -1;
  for (int i = 0; i < md.symbolCount; ++i)
    if (md.symbolList[i].number == e.choice.number) from = i;
  if (from >= 0) {
    const int16_t current = e.choice.number;
    const int target = ChooseSymbolInEditor(window, 108);
    e.choice.number = current;
    int to = -1;
    for (int i = 0; i < md.symbolCount; ++i)
      if (md.symbolList[i].number == target) to = i;
    if (to >= 0 && to != from) {
      MoveListItem(md.symbolList, sizeof(SymbolListItem), md.symbolCount, from, to);
      WriteSymbolGroupList(e.unit, e.kind, 1);
      for (int i = 0; i < md.symbolCount; ++i)
        if (md.symbolList[i].number == target) e.listIndex = i;
    }
  }
  FreeSymbolList();
  UpdateSymbolEditorToolbar();
}

void ReplaceSymbolDrawing(HWND window) {
  SymbolEditorState& e = Editor();
  const int16_t current = e.choice.number;
  const int chosen = ChooseSource(window, 105);
  e.choice.number = current;
  if (chosen < 1) return;
  DrawingDataAdress(1);
  grafik_layers_clear();
  if (e.kind == 1) {
    InitDefaultSymbolFrame();
    ReadSymbolFrameRecord(e.unit, chosen, &common::FrameWorkRecord());
    e.SymbolDataChanged = true;
  } else {
    ReadSymbolDrawing(chosen);
    if (e.kind == 5) {
      ReadArrangementRecordSyncView(e.unit, e.level, chosen, 2);
      e.ArrangementChanged = true;
    }
  }
  if (e.window) InvalidateRect(e.window, nullptr, TRUE);
  e.SymbolGraphicsChanged = true;
}

void InsertSymbolDrawing(HWND window) {
  SymbolEditorState& e = Editor();
  if (e.kind < 2) return;
  const int16_t current = e.choice.number;
  const int chosen = ChooseSource(window, 106);
  e.choice.number = current;
  if (chosen < 1) return;
  DrawingDataAdress(0);
  grafik_layers_clear();
  // The chosen drawing becomes the paste store's records (its prefix carries the store's state).
  if (char* paste = GetPasteDataAdress()) {
    int length = 0;
    if (DataBaseSegmensRead(e.unit, e.level, chosen, 1, paste, kSymbolStoreBytes, &length) < 0) length = 0;
    DrawStoreHeader header = {};
    header.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
    header.changed = 1;
    memcpy(paste, &header, sizeof header);
    memset(paste + sizeof header, 0, DC_STORE_PREFIX_BYTES - sizeof header);
    ScreenON();
    PastePlaceDraw(1, 2, 1);
    ScreenOFF();
  }
  DrawingDataAdress(1);
}

}  // namespace datora
