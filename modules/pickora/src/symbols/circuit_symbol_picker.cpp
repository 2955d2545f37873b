/*
 * Runs the symbol selection dialog and, for circuit symbols, the whole pick around it.
 * PickCircuitSymbol settles whether the certified or the local store applies, which decides the
 * unit, the folder and the state file, then loads the remembered choice, the symbol list and the
 * preview. RunSymbolSelection works for several symbol kinds: it fills the shared datora
 * selection, shows the dialog and copies the view settings back to the kind's state. The symbol
 * list must be loaded before it is called and is freed by it.
 */
#include "symbols/circuit_symbol_picker.h"

#include <string.h>

#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/project_folder.h"
#include "frame/library_state.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/symbol_choice.h"
#include "libs/masterdialogs/symbol_page_view.h"
#include "libs/masterdialogs/symbol_select.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "symbols/symbol_preview.h"
#include "common/masterdata/pickora_exports.h"

namespace pickora {
namespace {

constexpr int kCircuitQualifiedKind = 0;
constexpr int kCircuitStoreUnit = 4;
constexpr int kCircuitSymbols = 2;
constexpr size_t kMostStatePath = 256;
constexpr int kTitleText = 104;

bool CircuitKindCertified() {
  const QualifiedKindState* k = KindState(kCircuitQualifiedKind);
  return k && k->qualified == 1;
}

// -1 when the application record or its table of qualified databases does not exist.
int CertifiedCircuitUnit() {
  const Ond* ond = Application();
  return ond && ond->qualified_databases ? ond->qualified_databases->slots[kCircuitQualifiedKind].unit : -1;
}

// The data-system state the symbols are drawn with, per store.
DataSystemStateRecord& DataSystem() {
  static DataSystemStateRecord record;
  return record;
}

// The question before an outdated cabinet symbol is taken from the page view: its flags are the
// int32 behind the version text of its time record (segment 6), a record of another version has
// none.
constexpr int kCabinetQualifiedKind = 4;
constexpr int kTimeRecordSegment = 6;
constexpr size_t kTimeRecordBytes = 58;
int ConfirmCabinetSymbol(HWND dialog, int number) {
  unsigned char record[kTimeRecordBytes] = {0};
  int length = 0;
  OutdatedFlags& flags = Outdated();
  // The flags are shared with other questions, so they are cleared before use and again after the
  // answer; otherwise flags of an earlier element could trigger or colour this one.
  flags = OutdatedFlags();
  if (number > 0 &&
      DataBaseSegmensRead(datora::Selection().unit, 1, number, kTimeRecordSegment, record, sizeof record, &length) >= 0 &&
      memcmp(record, "V10.0", 5) == 0)
    memcpy(&flags.item, record + 6, sizeof flags.item);
  const int answer = ConfirmOutdatedChoice(dialog, kCabinetQualifiedKind);
  flags = OutdatedFlags();
  return answer;
}

}  // namespace

// The certified result is a prefix, not a plain folder: it ends in "-", and the base name is
// appended directly to it.
std::string SymbolDataFolder(bool certified) {
  return certified ? ManufacturersFolder() + QUALIFIED_STANDARD_SET + "-" : common::GetProjectAllFolder();
}

// A path above 256 characters gives an empty string, and PickCircuitSymbol then neither loads nor
// saves the position.
std::string SymbolStateFile(bool certified, const char* baseName) {
  const std::string path = SymbolDataFolder(certified) + baseName + ".Sta";
  return path.size() <= kMostStatePath ? path : std::string();
}

int SymbolQualifiedKind(int kind) {
  switch (kind) {
    case kKindCircuitSymbols: return 0;
    case kKindSingleLineSymbols: return 1;
    case kKindArrangementSymbols: return 3;
    case kKindCabinetSymbols: return 4;
    default: return -1;
  }
}

// Returns the chosen number, or a negative value without a choice. The caller's state receives the
// number and the changed mark only for a choice.
int RunSymbolSelection(HWND owner, const SymbolSelectionRun& run, datora::SymbolChoiceState& state) {
  const common::MasterDataState& md = common::MasterData();
  // Without a remembered symbol the dialog starts at the first one in the list; the name is cut to
  // leave a terminating zero.
  if (state.number < 1 && md.symbolList && md.symbolCount > 0) {
    state.number = md.symbolList[0].number;
    memset(state.name, 0, sizeof state.name);
    memcpy(state.name, md.symbolList[0].name, strnlen(md.symbolList[0].name, sizeof state.name - 1));
  }
  char title[129] = {0};
  LoadStringA(Resources(), kTitleText, title, sizeof title);
  datora::ResetSymbolListColours();
  datora::SymbolSelection& s = datora::Selection();
  s.kind = run.kind;
  s.unit = run.unit;
  s.choice = &state;
  s.caption = title;
  s.currentScope = run.certified ? 3 : 0;
  s.selectionMode = run.selectionMode;
  s.viewChoice = run.viewChoice;
  datora::PageView().picker = run.selectionMode != 0;
  datora::CabinetViewsWindow& views = datora::ViewsWindow();
  views.chosen = 0;
  views.number = 0;
  QualifiedKindState* k = KindState(SymbolQualifiedKind(run.kind));
  // References into the shared selection: the dialog works on these entries, and their values
  // afterwards are written back to the kind's state below.
  int& listFace = s.viewFlag[run.kind % 6];
  int& caseMode = s.matchFlag[run.kind % 6];
  if (k) {
    listFace = k->select == 1 ? 1 : 0;
    caseMode = k->alphabetic;
  }
  QualifiedKindState* cabinets = KindState(kCabinetQualifiedKind);
  // Only cabinet symbols get the life-way pointer and the question about outdated ones.
  if (run.kind == kKindCabinetSymbols) {
    s.cabinetLifeWay = cabinets ? &cabinets->life_way : nullptr;
    s.confirmCabinet = ConfirmCabinetSymbol;
  }
  const int chosen = datora::SelectSymbolDlg(owner, run.groupPreset);
  // The shared selection outlives this call, so pointers to the caller's state and to the kind's
  // record, and the callback, are taken out again.
  s.cabinetLifeWay = nullptr;
  s.confirmCabinet = nullptr;
  if (k) {
    k->select = listFace;
    k->alphabetic = caseMode;
  }
  s.choice = nullptr;
  s.viewChoice = false;
  datora::PageView().picker = false;
  FreeSymbolList();
  if (chosen >= 0) {
    state.number = static_cast<int16_t>(chosen);
    state.changed = datora::kChoiceChanged;
  }
  return chosen;
}

// Returns 1 with the number set for a choice, else 0 with *number left at -1; number may be null.
int PickCircuitSymbol(HWND owner, int* number) {
  if (number) *number = -1;
  Library().masterDataKind = kKindCircuitSymbols;
  GetQualifiedDataBaseStateType_Symbol(owner, kCircuitQualifiedKind);
  // Read after the call above, which settles the database state of the kind; unit, folder and
  // state file all follow from this one value.
  const bool certified = CircuitKindCertified();
  const int unit = certified ? CertifiedCircuitUnit() : kCircuitStoreUnit;
  const std::string stateFile = SymbolStateFile(certified, "Radadevo");
  LoadDataBaseState(SymbolDataFolder(certified).c_str(), &DataSystem());

  datora::SymbolChoiceState state = datora::ResetChoiceState();
  if (!stateFile.empty()) datora::LoadChoiceState(stateFile, state);
  if (LoadSymbolList(unit, kCircuitSymbols) < 0) return 0;
  const double extent[4] = {-15, -15, 15, 15};
  PrepareSymbolPreview(unit, LoadCircuitSymbolPreview, extent);
  const int chosen = RunSymbolSelection(owner, {kCircuitSymbols, unit, certified, 0}, state);

  int result = 0;
  if (chosen >= 0) {
    // Certified symbols are marked by adding 2048, so symbol 12 is returned as 2060 from the
    // certified store and as 12 from the local one.
    if (number) *number = chosen + (CircuitKindCertified() ? 2048 : 0);
    if (!stateFile.empty()) datora::SaveChoiceState(stateFile, state);
    if (HWND main = MainWindow()) {
      // Topmost and straight back to not topmost lifts the main window above the others without
      // moving, resizing or activating it.
      SetWindowPos(main, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      SetWindowPos(main, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    result = 1;
  }
  FreeResourceLibrary();
  return result;
}

// Gives other code the record that PickCircuitSymbol loads from the folder of the store in use.
DataSystemStateRecord& SymbolDataSystem() { return DataSystem(); }

}  // namespace pickora

extern "C" ZARVO_EXPORT int SetAramSzimbol(HWND owner, int* number) { return pickora::PickCircuitSymbol(owner, number); }
