/*
 * Collects the device editor's current type, nominal list and labels into a source for the shared
 * nominal data view. The view gets ArrangementSymbolName as a callback, which reads names from the
 * local or the maker's store by scope.
 */
#include "devices/nominal_view.h"

#include <tabulon.h>

#include "devices/device_tree.h"
#include "libs/datascope/data_scope.h"
#include "shell/datora_state.h"

namespace datora {

namespace {
constexpr int kArrangementUnit = 6;
constexpr int kFirstMakerUnit = 17;
}  // namespace

int& MakerArrangementUnit() {
  static int unit = -1;
  return unit;
}

std::string ArrangementSymbolName(int symbol) {
  int unit = kArrangementUnit;
  if (Scope() == datascope::kScopeQualified) {
    unit = MakerArrangementUnit();
    // The initial -1 also falls below 17, so a store never opened gives the placeholder name.
    if (unit < kFirstMakerUnit) return kNoArrangementStoreName;
  }
  char name[40] = {0};
  if (DataBaseNameRead(unit, 1, symbol, name, 37) < 0) return std::string();
  name[36] = 0;
  return name;
}

void ShowNominalDataView(HWND owner) {
  const DeviceTreeState& t = DeviceTree();
  NominalViewSource source;
  source.unit = t.unit;
  source.deviceType = t.selection.deviceType;
  source.currentNominal = t.selection.nominal;
  for (int i = 0; i < 3; ++i) source.valueNames[i] = t.storedLabels[i];
  // Without a nominal list the view gets null entries and a count of 0.
  source.entries = t.nominals ? t.nominals->entries : nullptr;
  source.count = t.nominals ? t.counts[kNominals] : 0;
  source.symbolName = ArrangementSymbolName;
  datora::ShowNominalDataView(owner, source);
}

}  // namespace datora
