#include "symbols/symbol_takeover.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/check_runs.h"
#include "devices/device_symbol_remap.h"
#include "editors/editor_pattern.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_choice.h"
#include "libs/masterdialogs/symbol_select.h"
#include "shell/datora_state.h"
#include "shell/element_records.h"
#include "shell/master_stores.h"
#include "records/ond.h"
#include "symbols/cabinet_views.h"
#include "symbols/current_symbol.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_kinds.h"
#include "symbols/symbol_list_ops.h"

namespace datora {

namespace {

constexpr int kTemporaryStoreUnit = 12;
constexpr int kNameEdit = 20108, kNameLabel = 1221, kNewNameButton = 1515;
constexpr int kCaptionText = 143, kClashText = 801, kListFull = 133, kDuplicate = 203, kEmptyName = 210;
constexpr int kNoFrame = 802;
constexpr int kNameBytes = 36;
constexpr int kArticleSegment = 4, kCostSegment = 5;
constexpr char kNoSourceText[] = "Nincs \xe1temel\xe9s forr\xe1s adatb\xe1zis!";

// The sources as the selection dialog's current scope (0 project, 1 workspace, 2 central, 3 the
// certified store, 4 a manufacturer database, also the values remembered for the kind) and as the
// bits of its combo; 0x80 leaves out the kind's recorded manufacturer database, 0x100 reads the
// local sources on the temporary unit without their drawing state.
enum Source { kProject = 0, kWorkspace = 1, kCentral = 2, kQualified = 3, kManufacturer = 4 };
constexpr int kSourceBit[5] = {2, 4, 8, 0x10, 0x20};
constexpr int kNotOwnMakerBit = 0x80;
constexpr int kTemporaryBit = 0x100;
constexpr int kLowestMakerUnit = 17, kHighestMakerUnit = 127;

// ---- "SetNewSzimbolNameBox" ----

struct NameAsk {
  char name[kNameBytes];
  std::string clashText;
};
NameAsk* g_ask = nullptr;

bool NameInDestination(const char* name) {
  const common::MasterDataState& md = common::MasterData();
  for (int i = 0; i < md.symbolCount; ++i)
    if (strncmp(md.symbolList[i].name, name, kNameBytes) == 0) return true;
  return false;
}

INT_PTR CALLBACK NewSymbolNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  NameAsk& a = *g_ask;
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, kNameBytes - 1, 0);
      SetDlgItemTextA(dialog, kNameEdit, a.name);
      SetDlgItemTextA(dialog, kNameLabel, a.clashText.c_str());
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, IDOK);
          return TRUE;
        case kNewNameButton: {
          char typed[kNameBytes] = {0};
          GetDlgItemTextA(dialog, kNameEdit, typed, sizeof typed);
          if (!typed[0]) {
            StrovanBoxQuestion(dialog, Resources(), kEmptyName, nullptr, 16, 0);
            return TRUE;
          }
          if (NameInDestination(typed)) {
            StrovanBoxQuestion(dialog, Resources(), kDuplicate, typed, 16, 0);
            return TRUE;
          }
          memcpy(a.name, typed, sizeof a.name);
          EndDialog(dialog, kNewNameButton);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

// The certified-database table's state of the kind: the symbol kind's (0 circuit symbols and
// frames, 1 single-line symbols) or the manufacturer index's for arrangement and cabinet symbols.
// It remembers the source taken from last ("LiftType") and, for the manufacturer databases, the
// slot ("LiftData"), which the central library keeps in "Qualified.Ini".
QualifiedKindState* SourceKindState(const SymbolEditorState& e) {
  const Ond* ond = Application();
  if (!ond || !ond->qualified_databases) return nullptr;
  const int index = e.kind <= 2 ? 0 : e.kind == 3 ? 1 : GetFromModul_Manufacturer(e.kind);
  return index >= 0 && index < QUALIFIED_KINDS ? &ond->qualified_databases->kinds[index] : nullptr;
}

const QualifiedDataBaseSlot* MakerSlot(int index, int slot) {
  const Ond* ond = Application();
  if (!ond || !ond->qualified_databases || index < 3 || index >= QUALIFIED_KINDS || slot < 0 || slot >= QUALIFIED_MAKER_SLOTS)
    return nullptr;
  return &ond->qualified_databases->slots[QUALIFIED_SYMBOL_KINDS + (index - 3) * QUALIFIED_MAKER_SLOTS + slot];
}

bool InMakerScope(const SymbolEditorState& e) { return (e.scopeFlags & kScopeFlagManufacturer) != 0; }

// What a take-over may read from: the combo's bits and, for arrangement and cabinet symbols, the
// manufacturer databases of the kind that exist (in the manufacturer scope the open one excepted).
struct Sources {
  int mask = 0;
  std::vector<int> makerSlots;
  int openSlot = -1;  // the manufacturer scope's own database
  bool Offers(int source) const { return (mask & kSourceBit[source]) != 0; }
  bool OffersSlot(int slot) const { return std::find(makerSlots.begin(), makerSlots.end(), slot) != makerSlots.end(); }
};

Sources OfferedSources(HWND window, const SymbolEditorState& e) {
  const datascope::ScopeState& s = datascope::Scope();
  Sources out;
  if (ProjectOpen() && e.scope != datascope::kScopeProject) out.mask |= kSourceBit[kProject];
  if (s.centerInUse && e.scope != datascope::kScopeCentral) out.mask |= kSourceBit[kCentral];
  if (s.workInUse && e.scope != datascope::kScopeWorkspace) out.mask |= kSourceBit[kWorkspace];
  if (e.kind >= 1 && e.kind <= 3 && e.scope != datascope::kScopeQualified) out.mask |= kSourceBit[kQualified];
  if (e.kind == 4 || e.kind == 5) {
    const int index = GetFromModul_Manufacturer(e.kind);
    int unit = 0, write = 0;
    char name[25] = {0};
    if (InMakerScope(e) || SetQualifiedDataBaseType_Manufacturer(window, index, &unit, name, 24, &write) == 2)
      for (int slot = 0; slot < QUALIFIED_MAKER_SLOTS; ++slot) {
        const QualifiedDataBaseSlot* entry = MakerSlot(index, slot);
        if (!entry || !entry->used) continue;
        if (InMakerScope(e) && entry->unit == e.unit) {
          out.openSlot = slot;
          continue;
        }
        out.makerSlots.push_back(slot);
      }
    if (!out.makerSlots.empty()) out.mask |= kSourceBit[kManufacturer];
    if (InMakerScope(e)) out.mask |= kNotOwnMakerBit;
  }
  return out;
}

// The source opened first: the one remembered while it is offered (a manufacturer database by
// its remembered slot, else the first one offered); otherwise outside the qualified scope the
// certified store or the first manufacturer database, then central, workspace, project. -1: none.
int InitialSource(const SymbolEditorState& e, const Sources& offered, const QualifiedKindState* remembered, int* slot) {
  *slot = offered.makerSlots.empty() ? -1 : offered.makerSlots.front();
  const int last = remembered ? remembered->lift_type : -1;
  if (last >= kProject && last <= kManufacturer && offered.Offers(last)) {
    if (last == kManufacturer && remembered && offered.OffersSlot(remembered->lift_data)) *slot = remembered->lift_data;
    return last;
  }
  if (e.scope != datascope::kScopeQualified) {
    if (offered.Offers(kQualified)) return kQualified;
    if (offered.Offers(kManufacturer)) return kManufacturer;
  }
  for (int source : {kCentral, kWorkspace, kProject, kManufacturer})
    if (offered.Offers(source)) return source;
  return -1;
}

int SourceScope(int source) {
  return source == kProject ? datascope::kScopeProject : source == kWorkspace ? datascope::kScopeWorkspace
                                                                               : datascope::kScopeCentral;
}

// The source store opened: its unit and state file, or 0. A manufacturer database is the slot's,
// reopened for reading through the scope's choice.
int OpenSource(HWND window, const SymbolEditorState& e, int source, int slot, std::string* statePath) {
  const StoreKind& store = SymbolStore(*e.entry);
  common::MasterData().currentKind = e.kind;
  if (source == kQualified) {
    const int unit = OpenQualifiedDataBase_Symbol(window, e.kind == 3 ? 1 : 0);
    if (unit < 1) return 0;
    *statePath = ScopeFolder(datascope::kScopeQualified) + "Zarvo-Standard-" + store.baseName + ".Sta";
    return unit;
  }
  if (source == kManufacturer) {
    int write = 0;
    if (datascope::SelectQualifiedManufacturerDataBase(window, slot, &write) != 0) return 0;
    const datascope::ScopeComboState& combo = datascope::ScopeCombo();
    if (combo.chosenUnit < kLowestMakerUnit || combo.chosenUnit > kHighestMakerUnit) return 0;
    *statePath = combo.stateFile;
    return combo.chosenUnit;
  }
  const std::string folder = ScopeFolder(SourceScope(source));
  if (OpenMasterDataFile(kTemporaryStoreUnit, folder.c_str(), e.kind, store.baseName, store.signature, 0) < 0) return 0;
  *statePath = folder + store.stateBase + ".Sta";
  return kTemporaryStoreUnit;
}

// The destination number of a new entry: the source's number while it is free there (never in
// the qualified scope), else the first free element; 0 when there is none.
int DestinationNumber(const SymbolEditorState& e, int sourceNumber) {
  int element = -1;
  if (e.scope != datascope::kScopeQualified && sourceNumber >= 1) {
    DataBaseSetNoError(18);
    if (DataBaseFirstEmpty(e.unit, e.level, sourceNumber, &element) >= 0 && element == sourceNumber) return element;
  }
  element = -1;
  if (DataBaseFirstEmpty(e.unit, e.level, 1, &element) < 0 || element < 1) return 0;
  return element;
}

// A cabinet's article code and cost data taken from the source: a generated code ("X" first),
// an empty one or "?" becomes the destination number's; a cost record marked for it gets the
// description from the name, the cabinet's sizes and its protection code; in the manufacturer
// scope the open database's maker goes into it.
void TakeOverCabinetData(int sourceUnit, int sourceNumber, int destinationUnit, int number, const char* name) {
  const SymbolEditorState& e = Editor();
  char code[ARTICLE_CODE_BYTES] = {0};
  int length = 0;
  DataBaseSegmensRead(sourceUnit, e.level, sourceNumber, kArticleSegment, code, sizeof code, &length);
  code[ARTICLE_CODE_BYTES - 1] = 0;
  if (IsReplaceableArticleCode(code)) MakeGeneratedArticleCode(code, "B", number, destinationUnit);
  DataBaseSegmensWrite(destinationUnit, e.level, number, kArticleSegment, code, ARTICLE_CODE_BYTES);
  ReadCostData(sourceUnit, e.level, sourceNumber, kCostSegment);
  CostDataRecord& cost = common::ElementRecords().cost;
  if (cost.flag == 1) {
    const std::string text = CabinetCostDescription(std::string(name, strnlen(name, kNameBytes)).c_str(),
                                                    common::CurrentArrangement());
    memset(cost.text, 0, sizeof cost.text);
    memcpy(cost.text, text.data(), std::min(text.size(), sizeof cost.text - 1));
  }
  if (InMakerScope(e)) CopyDatabaseMakerIntoCost(destinationUnit);
  WriteCostData(destinationUnit, e.level, number, kCostSegment);
}

// The copy into the destination once the source symbol is loaded: the entry named (new or
// overwritten), the drawing and data saved. True when written.
bool WriteTakenOver(HWND window, SymbolEditorState& e, int destinationUnit, bool editable, int number, const char* name,
                    bool overwrite) {
  e.unit = destinationUnit;
  SetSymbolEditPermission(editable ? 1 : 0);
  if (LoadSymbolList(e.unit, e.kind) < 0) return false;
  common::MasterDataState& md = common::MasterData();
  if (!overwrite) {
    if (md.symbolCount >= e.entry->mostSymbols) {
      StrovanBoxQuestion(window, Resources(), kListFull, name, 16, 0);
      FreeSymbolList();
      return false;
    }
    SymbolListItem& item = md.symbolList[md.symbolCount];
    memset(&item, 0, sizeof item);
    item.number = static_cast<int16_t>(number);
    memcpy(item.name, name, strnlen(name, kNameBytes - 1));
    ++md.symbolCount;
  }
  const bool written = DataBaseSetSegmens(e.unit, e.level, number, e.entry->newSegments) >= 0 &&
                       DataBaseNameWrite(e.unit, e.level, number, name) >= 0 && DataBaseUnitCloseOpen(e.unit) >= 0 &&
                       WriteSymbolGroupList(e.unit, e.kind, 1) >= 0;
  e.listCount = md.symbolCount;
  FreeSymbolList();
  if (!written) return false;
  e.choice.number = static_cast<int16_t>(number);
  memset(e.choice.name, 0, sizeof e.choice.name);
  memcpy(e.choice.name, name, strnlen(name, kNameBytes - 1));
  e.choice.changed = kChoiceChanged;
  e.SymbolGraphicsChanged = e.SymbolDataChanged = e.ArrangementChanged = true;
  // A cabinet's view list and every view's drawing go to the new element as well.
  if (e.kind == 5) memset(&Views().stored, 0, sizeof Views().stored);
  SaveCurrentSymbol();
  DataBaseUnitCloseOpen(e.unit);
  return true;
}

}  // namespace

int CheckFrameForTakeOver(HWND window, int destinationUnit, const SymbolFrameRecord& source, const char* frameName,
                          int* frameNumber) {
  char name[kNameBytes] = {0};
  memcpy(name, frameName, strnlen(frameName, kNameBytes - 1));
  int found = -1;
  if (LoadSymbolList(destinationUnit, 1) >= 0) {
    const common::MasterDataState& md = common::MasterData();
    for (int i = 0; i < md.symbolCount && found < 0; ++i)
      if (memcmp(md.symbolList[i].name, name, kNameBytes) == 0) found = md.symbolList[i].number;
    FreeSymbolList();
  }
  auto refuse = [&](int message) {
    StrovanBoxQuestion(window, Resources(), message, name, 16, 0);
    return 1;
  };
  if (found < 1) return refuse(kNoFrame);
  *frameNumber = found;
  SymbolFrameRecord destination = {};
  ReadSymbolFrameRecord(destinationUnit, found, &destination);
  int mapping[16];
  if (const int message = CompareTakeOverFrames(source, destination, mapping)) return refuse(message);
  return 0;
}

int TakeOverSymbol(HWND window) {
  SymbolEditorState& e = Editor();
  if (!SymbolStoreEditable() || !e.entry) return 1;
  if (AskSaveChanges(3) == IDCANCEL) return 1;
  const int destinationUnit = e.unit;
  const bool editable = SymbolStoreEditable();
  const SymbolChoiceState destination = e.choice;
  const int listCount = e.listCount;
  common::MasterData().currentKind = e.kind;
  // The manufacturer databases of the kind are the scope's group (its choice saved with the rest).
  if (e.kind == 4 || e.kind == 5) datascope::ScopeCombo().group = GetFromModul_Manufacturer(e.kind);
  datascope::SaveOrRestoreScopeState(1);
  if (e.kind <= 3) GetQualifiedDataBaseStateType_Symbol(window, e.kind == 3 ? 1 : 0);
  else GetQualifiedDataBaseStateType_Manufacturer(window, GetFromModul_Manufacturer(e.kind));
  QualifiedKindState* remembered = SourceKindState(e);
  const Sources offered = OfferedSources(window, e);
  if (offered.mask == 0) {
    MessageBoxA(window, kNoSourceText, nullptr, MB_OK | MB_ICONINFORMATION);
    datascope::SaveOrRestoreScopeState(0);
    return 0;
  }
  int result = 1;
  int sourceUnit = 0;
  SymbolChoiceState taken = destination;
  std::string statePath;
  int slot = -1;
  const int initial = InitialSource(e, offered, remembered, &slot);
  // The combo leaves out the kind's recorded manufacturer database: while the choice runs that is
  // the open one of the manufacturer scope.
  const int recordedSlot = remembered ? remembered->lift_data : -1;
  if (remembered && (offered.mask & kNotOwnMakerBit)) remembered->lift_data = offered.openSlot;
  const int opened = initial < 0 ? 0 : OpenSource(window, e, initial, slot, &statePath);
  SymbolSelection& s = Selection();
  if (opened) {
    sourceUnit = opened;
    SymbolChoiceState source = ResetChoiceState();
    LoadChoiceState(statePath, source);
    char caption[200] = {0};
    LoadStringA(Resources(), kCaptionText, caption, sizeof caption);
    s.kind = e.kind;
    s.unit = sourceUnit;
    s.choice = &source;
    s.currentScope = initial;
    s.scopeMask = offered.mask | kTemporaryBit;
    s.opensStores = true;
    s.statePath = statePath;
    s.caption = caption;
    ResetSymbolListColours();
    int chosen = -1;
    if (LoadSymbolList(sourceUnit, e.kind) >= 0) {
      chosen = SelectSymbolDlg(window, 0);
      FreeSymbolList();
    }
    sourceUnit = s.unit;
    const int sourceKind = s.currentScope;
    const QualifiedKindState* group = remembered;
    const int sourceSlot = sourceKind == kManufacturer && group ? group->selected : -1;
    statePath = s.statePath;
    s.scopeMask = 0;
    s.opensStores = false;
    e.listCount = listCount;
    if (chosen >= 1 && s.comboIndex != datascope::kNotInCombo) {
      if (chosen != source.number) {
        source.number = static_cast<int16_t>(chosen);
        source.changed = kChoiceChanged;
        SaveChoiceState(statePath, source);
      }
      s.choice = nullptr;
      char name[kNameBytes] = {0};
      DataBaseNameRead(sourceUnit, e.level, chosen, name, sizeof name);
      // The destination's list: the same name overwrites after the question, or a new name.
      bool overwrite = false, go = LoadSymbolList(destinationUnit, e.kind) >= 0;
      int number = 0;
      if (go) {
        const common::MasterDataState& md = common::MasterData();
        for (int i = 0; i < md.symbolCount; ++i)
          if (strncmp(md.symbolList[i].name, name, kNameBytes) == 0) number = md.symbolList[i].number;
        if (number > 0) {
          MessageBeep(0);
          NameAsk ask;
          memcpy(ask.name, name, sizeof ask.name);
          char format[200] = {0}, text[300] = {0};
          LoadStringA(Resources(), kClashText, format, sizeof format);
          snprintf(text, sizeof text, format, name);
          ask.clashText = text;
          NameAsk* before = g_ask;
          g_ask = &ask;
          const INT_PTR answer = DialogBoxParamA(Resources(), "SetNewSzimbolNameBox", window, NewSymbolNameDlgProc, 0);
          g_ask = before;
          if (answer == IDOK) {
            overwrite = true;
          } else if (answer == kNewNameButton) {
            memcpy(name, ask.name, sizeof name);
            number = 0;
          } else {
            go = false;
          }
        }
        FreeSymbolList();
      }
      if (go && !overwrite) {
        e.unit = destinationUnit;
        number = DestinationNumber(e, chosen);
        go = number > 0;
      }
      if (go) {
        // The source symbol loaded into the editor, then written as the destination's.
        e.unit = sourceUnit;
        e.choice.number = static_cast<int16_t>(chosen);
        LoadCurrentSymbol(0);
        int frame = -1;
        if (e.kind == 2 && e.frameNumber > 0) {
          if (CheckFrameForTakeOver(window, destinationUnit, common::FrameWorkRecord(), e.frameName, &frame) != 0) go = false;
          else e.frameNumber = frame;
        }
        if (go && WriteTakenOver(window, e, destinationUnit, editable, number, name, overwrite)) {
          if (e.kind == 5) TakeOverCabinetData(sourceUnit, chosen, destinationUnit, number, name);
          if (remembered) {
            remembered->lift_type = sourceKind;
            if (sourceKind == kManufacturer) remembered->lift_data = sourceSlot;
          }
          taken = e.choice;
          result = 0;
        }
      }
    }
  }
  s.choice = nullptr;
  if (remembered && (offered.mask & kNotOwnMakerBit) && remembered->lift_data == offered.openSlot)
    remembered->lift_data = recordedSlot;
  if (sourceUnit == kTemporaryStoreUnit) DataBaseUnitClose(kTemporaryStoreUnit);
  datascope::SaveOrRestoreScopeState(0);
  e.unit = destinationUnit;
  SetSymbolEditPermission(editable ? 1 : 0);
  e.choice = result == 0 ? taken : destination;
  e.SymbolGraphicsChanged = e.SymbolDataChanged = e.ArrangementChanged = false;
  LoadCurrentSymbol(1);
  if (LoadSymbolList(e.unit, e.kind) >= 0) {
    e.listCount = common::MasterData().symbolCount;
    e.listIndex = result == 0 ? CurrentListIndex() : e.listIndex;
    FreeSymbolList();
  }
  ShowSymbolEditorTitle();
  UpdateSymbolEditorToolbar();
  return result;
}

}  // namespace datora
