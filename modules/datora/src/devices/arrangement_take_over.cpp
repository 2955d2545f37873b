#include "devices/arrangement_take_over.h"

#include <stdint.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/pickora_binding.h"
#include "common/masterdata/project_folder.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/arrangement_editor.h"
#include "devices/arrangement_pictures.h"
#include "devices/device_tree.h"
#include "devices/nominal_view.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/symbol_choice.h"
#include "libs/masterdialogs/symbol_select.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "common/masterdata/pickora_exports.h"

namespace datora {

namespace {

constexpr int kTemporaryUnit = 12;
constexpr int kArrangementUnit = 6;
constexpr int kArrangementKind = 4;       // the symbol kind of the arrangement symbols
constexpr int kDeviceKind = 6;            // the store kind of the device store
constexpr int kCertifiedArrangement = 3;  // the certified kinds of the table
constexpr int kCertifiedDevices = 5;
constexpr int kPickCaption = 104;
constexpr int kTemporaryBit = 0x100;

constexpr char kNoSymbolSource[] = "Nincs \xe1temel\xe9s forr\xe1s adatb\xe1zis!";
constexpr char kNoPictureSource[] = "Nincs elrendez\xe9s \xe1temel\xe9s forr\xe1s adatb\xe1zis!";
constexpr char kMakerChoiceFault[] = "Rendszer hiba: [3001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!";
constexpr char kMakerUnitFault[] =
    "Rendszer hiba: [3002]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!";
constexpr char kSourceFault[] = "Rendszer hiba: [3003]\nKiv\xe1lasztott adatb\xe1zis azonos\xedt\xe1si hiba!";

// The remembered sources of the certified table: 0 project, 1 workspace, 2 central, 4 maker.
enum Source { kProject = 0, kWorkspace = 1, kCentral = 2, kMaker = 4 };

bool Qualified() { return Scope() == datascope::kScopeQualified; }

void StopBox(HWND owner, const char* text) { MessageBoxA(owner, text, "ERROR", MB_OK | MB_ICONSTOP); }

QualifiedDataBaseTable* Table() {
  const Ond* ond = Application();
  return ond ? ond->qualified_databases : nullptr;
}

QualifiedKindState* KindEntry(int certifiedKind) {
  QualifiedDataBaseTable* t = Table();
  return t ? &t->kinds[certifiedKind] : nullptr;
}

const QualifiedDataBaseSlot* MakerSlot(int certifiedKind, int slot) {
  const QualifiedDataBaseTable* t = Table();
  if (!t || certifiedKind < 3 || certifiedKind > 8 || slot < 0 || slot >= QUALIFIED_MAKER_SLOTS) return nullptr;
  return &t->slots[QUALIFIED_SYMBOL_KINDS + (certifiedKind - 3) * QUALIFIED_MAKER_SLOTS + slot];
}

bool AnyMakerEntry(int certifiedKind) {
  for (int slot = 0; slot < QUALIFIED_MAKER_SLOTS; ++slot)
    if (const QualifiedDataBaseSlot* s = MakerSlot(certifiedKind, slot); s && s->used) return true;
  return false;
}

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The data scope of a source and its folder.
int ScopeOfSource(int source) {
  return source == kProject ? datascope::kScopeProject
         : source == kWorkspace ? datascope::kScopeWorkspace
                                : datascope::kScopeCentral;
}
std::string SourceFolder(int source) {
  if (source == kProject) return common::GetProjectAllFolder();
  return ScopeFolder(ScopeOfSource(source));
}

// The local scopes that are available: the project needs an open project, workspace and central
// their stores.
int LocalSources() {
  const datascope::ScopeState& scopes = datascope::Scope();
  int flags = 0;
  if (ProjectOpen()) flags |= 0x2;
  if (scopes.workInUse) flags |= 0x4;
  if (scopes.centerInUse) flags |= 0x8;
  return flags;
}

// The work of one take-over: the units and the scope state given back on every way out.
struct Hold {
  int unit = common::MasterData().currentUnit;
  int kind = common::MasterData().currentKind;
  Hold() { datascope::SaveOrRestoreScopeState(1); }
  ~Hold() {
    datascope::SaveOrRestoreScopeState(0);
    common::MasterData().currentUnit = unit;
    common::MasterData().currentKind = kind;
  }
};

// The stored drawing and record of the element taken into the picture, or placed as a block.
void TakeDrawing(int unit, int level, int element, int drawingSegment, int recordSegment, bool intoPicture) {
  if (intoPicture) {
    ReplaceArrangementDrawing(unit, level, element, drawingSegment);
    // The reference record stays the old one: the record counts as changed.
    ReadArrangementRecordSyncView(unit, level, element, recordSegment);
  } else {
    PlaceArrangementDrawingBlock(unit, level, element, drawingSegment);
  }
}

// The host's drawing area and view of the picture window, which the selection library's own
// windows and previews take over while it runs.
class KeptHostView {
 public:
  KeptHostView() {
    const ApplDllVezMu* host = Host();
    if (!host || !host->drawing_settings) return;
    held_ = true;
    view_ = host->view_rect;
    window_ = host->window_rect;
    min_ = host->drawing_settings->viewWindowMin;
    max_ = host->drawing_settings->viewWindowMax;
  }
  void GiveBack() const {
    ApplDllVezMu* host = Host();
    if (!held_ || !host || !host->drawing_settings) return;
    host->view_rect = view_;
    host->window_rect = window_;
    host->drawing_settings->viewWindowMin = min_;
    host->drawing_settings->viewWindowMax = max_;
    ViewSet();
  }

 private:
  bool held_ = false;
  RECT view_ = {}, window_ = {};
  DrawPoint min_ = {0, 0}, max_ = {0, 0};
};

}  // namespace

int ArrangementSymbolSources(HWND window) {
  int flags = LocalSources();
  if (Qualified()) flags |= 0x10;
  int unit = 0, write = 0;
  char name[25] = {0};
  if (SetQualifiedDataBaseType_Manufacturer(window, kCertifiedArrangement, &unit, name, 24, &write) == 2 &&
      AnyMakerEntry(kCertifiedArrangement))
    flags |= 0x20 | 0x40;
  return flags ? flags | 0x100 : 0;
}

int GetArrangementTakeOverSources(HWND window, int certifiedKind) {
  int flags = LocalSources();
  if (Qualified()) flags |= 0x10;
  if (AnyMakerEntry(certifiedKind)) flags |= 0x20 | 0x40;
  if (!flags) {
    MessageBoxA(window, kNoPictureSource, nullptr, MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  return flags | 0x100;
}

int TakeOverArrangementSymbol(HWND window, int intoPicture) {
  Hold hold;
  const int flags = ArrangementSymbolSources(window);
  if (!flags) {
    MessageBoxA(window, kNoSymbolSource, nullptr, MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  // The default source: the open qualified store, else central, workspace, project; then the
  // source used last when it is offered.
  int source = -1;
  if (flags & 0x10) source = kMaker;
  else if (flags & 0x8) source = kCentral;
  else if (flags & 0x4) source = kWorkspace;
  else if (flags & 0x2) source = kProject;
  else if (flags & 0x20) source = kMaker;
  QualifiedKindState* entry = KindEntry(kCertifiedArrangement);
  if (entry && !(flags & 0x10)) {
    const int last = entry->lift_type;
    const int bit = last == kProject ? 0x2 : last == kWorkspace ? 0x4 : last == kCentral ? 0x8 : last == kMaker ? 0x20 : 0;
    if (bit && (flags & bit)) source = last;
  }

  // The source store and its choice state file.
  int unit = -1;
  std::string statePath;
  if (source == kMaker) {
    std::string maker;
    if (flags & 0x10) {
      unit = MakerArrangementUnit();
      if (entry) maker = Field(entry->name, sizeof entry->name);
    } else {
      int write = 0;
      char name[25] = {0};
      if (SetQualifiedDataBaseType_Manufacturer(window, kCertifiedArrangement, &unit, name, 24, &write) != 2) unit = -1;
      maker = Field(name, sizeof name);
    }
    if (unit < TABULON_FIRST_FREE_UNIT || unit > 127) return 0;
    statePath = ScopeFolder(datascope::kScopeQualified) + maker + "-Elrendez.Sta";
  } else {
    const std::string folder = SourceFolder(source);
    common::MasterData().currentKind = kArrangementKind;
    if (OpenMasterDataFile(kTemporaryUnit, folder.c_str(), kArrangementKind, "Elrendez", common::kArrangementSymbolSignature,
                           0) < 0)
      return 0;
    unit = kTemporaryUnit;
    statePath = folder + "Elrendez.Sta";
  }

  SymbolChoiceState choice = ResetChoiceState();
  LoadChoiceState(statePath, choice);
  const ArrangementRecord work = common::CurrentArrangement();
  SymbolSelection& s = Selection();
  char caption[200] = {0};
  LoadStringA(Resources(), kPickCaption, caption, sizeof caption);
  ResetSymbolListColours();
  s.kind = kArrangementKind;
  s.unit = unit;
  s.choice = &choice;
  s.caption = caption;
  s.wanted = 1;
  s.currentScope = source;
  // A qualified scope takes from its own maker's store only.
  s.scopeMask = (flags & 0x10) ? 0 : (flags & 0x2e) | kTemporaryBit;
  s.opensStores = s.scopeMask != 0;
  s.statePath = statePath;
  int chosen = -1;
  if (LoadSymbolList(unit, kArrangementKind) >= 0) {
    chosen = SelectSymbolDlg(window, 0);
    FreeSymbolList();
  }
  unit = s.unit;
  source = s.currentScope;
  statePath = s.statePath;
  const bool switchFailed = s.comboIndex == datascope::kNotInCombo;
  s.choice = nullptr;
  s.scopeMask = 0;
  s.opensStores = false;
  common::CurrentArrangement() = work;
  int result = 0;
  if (chosen >= 1 && !switchFailed) {
    if (chosen != choice.number) {
      choice.number = static_cast<int16_t>(chosen);
      choice.changed = kChoiceChanged;
      SaveChoiceState(statePath, choice);
    }
    TakeDrawing(unit, 1, chosen, 1, 2, intoPicture != 0);
    if (entry && !(flags & 0x10)) {
      entry->lift_type = source;
      if (source == kMaker) entry->lift_data = entry->selected;
    }
    result = 1;
  }
  if (unit == kTemporaryUnit) CloseDataBaseUnitQuiet(kTemporaryUnit);
  return result;
}

int ChooseArrangementTakeOverDeviceType(HWND window, int* deviceType, int* nominal) {
  *deviceType = 0;
  *nominal = 0;
  const int flags = GetArrangementTakeOverSources(window, kCertifiedDevices);
  if (!flags) return 0;
  // The qualified choice of the device kind is the caller's: put back after the picker.
  QualifiedKindState* entry = KindEntry(kCertifiedDevices);
  int32_t keptQualified = 0, keptSelected = 0;
  char keptName[24] = {0};
  if (entry) {
    keptQualified = entry->qualified;
    keptSelected = entry->selected;
    memcpy(keptName, entry->name, sizeof keptName);
  }
  using Proc = pickora_exports::KeszulekTipusKivProc;
  int32_t type = 0, datum = 0;
  char typeName[40] = {0}, values[3][24] = {};
  const int answer = common::CallPickora<Proc>(window, "KeszulekTipusKiv", [&](Proc proc) {
    return proc(window, &type, typeName, &datum, values[0], values[1], values[2], flags, nullptr);
  });
  DrawingDataAdress(1);  // the host draws on the picture again
  if (entry) {
    entry->qualified = keptQualified;
    entry->selected = keptSelected;
    memcpy(entry->name, keptName, sizeof keptName);
  }
  if (!answer || type < 1) return 0;
  *deviceType = type;
  *nominal = datum;
  return 1;
}

int TakeOverDeviceArrangementPicture(HWND window, int intoPicture) {
  Hold hold;
  const bool qualified = Qualified();
  // The selection library opens stores of its own: the arrangement symbol store is closed meanwhile.
  if (!qualified) CloseDataBaseUnitQuiet(kArrangementUnit);
  const KeptHostView view;
  int type = 0, nominal = 0;
  const int chosen = ChooseArrangementTakeOverDeviceType(window, &type, &nominal);
  view.GiveBack();
  if (!qualified &&
      OpenMasterDataFile(kArrangementUnit, ScopeFolder(Scope()).c_str(), kArrangementKind, "Elrendez",
                         common::kArrangementSymbolSignature, 0) < 0)
    return 0;
  if (!chosen) return 0;

  // The source device store, by the source the selection left in the table.
  const QualifiedKindState* entry = KindEntry(kCertifiedDevices);
  const int source = entry ? entry->lift_type : -1;
  int unit = -1;
  std::string folder, maker;
  if (source == kMaker) {
    const int slot = entry->lift_data;
    const QualifiedDataBaseSlot* s = MakerSlot(kCertifiedDevices, slot);
    if (!s || slot > 8) {
      StopBox(window, kMakerChoiceFault);
      return 0;
    }
    if (s->unit < TABULON_FIRST_FREE_UNIT || s->unit > 127) {
      StopBox(window, kMakerUnitFault);
      return 0;
    }
    unit = s->unit;
    maker = Field(s->name, sizeof s->name);
  } else if (source == kProject || source == kWorkspace || source == kCentral) {
    folder = SourceFolder(source);
    if (ScopeOfSource(source) == Scope() && !qualified) {
      unit = DeviceTree().unit;
    } else {
      common::MasterData().currentKind = kDeviceKind;
      if (OpenMasterDataFile(kTemporaryUnit, folder.c_str(), kDeviceKind, "Keszulek", common::kDeviceSignature, 0) < 0) return 0;
      unit = kTemporaryUnit;
    }
  } else {
    StopBox(window, kSourceFault);
    return 0;
  }

  bool temporary = unit == kTemporaryUnit;
  int16_t reference = -1;
  if (ReadDeviceArrangementRef(unit, type, nominal >= 1 ? nominal : -1, &reference) < 0) reference = -1;
  int result = 1;
  if (IsArrangementSymbol(reference) || IsNominalArrangementSymbol(reference)) {
    const int symbol = IsArrangementSymbol(reference) ? reference : reference - kOwnTypePicture;
    // The source's own arrangement symbol store: the same folder, or the maker's.
    int symbols = -1;
    if (source == kMaker) {
      symbols = OpenQualifiedDataBase_Manufacturer(window, kCertifiedArrangement, maker.c_str(), 0);
      if (symbols < TABULON_FIRST_FREE_UNIT) symbols = -1;
    } else if (unit != kTemporaryUnit) {
      symbols = kArrangementUnit;  // the open scope's own store
    } else {
      CloseDataBaseUnitQuiet(kTemporaryUnit);
      common::MasterData().currentKind = kArrangementKind;
      temporary = OpenMasterDataFile(kTemporaryUnit, folder.c_str(), kArrangementKind, "Elrendez",
                                     common::kArrangementSymbolSignature, 0) >= 0;
      if (temporary) symbols = kTemporaryUnit;
    }
    if (symbols < 0) result = 0;
    else TakeDrawing(symbols, 1, symbol, 1, 2, intoPicture != 0);
  } else if (reference == kOwnTypePicture) {
    TakeDrawing(unit, 3, type, 10, 9, intoPicture != 0);
  } else if (reference == kOwnNominalPicture && nominal >= 1) {
    TakeDrawing(unit, 4, nominal, 8, 7, intoPicture != 0);
  } else if (intoPicture) {
    ClearArrangementDrawing();
  } else {
    result = 0;
  }
  if (temporary) CloseDataBaseUnitQuiet(kTemporaryUnit);
  return result;
}

}  // namespace datora
