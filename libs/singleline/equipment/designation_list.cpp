// The designation list of this module (see designation_list.h).
#include "libs/singleline/equipment/designation_list.h"

#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/masterdata_files.h"
#include "libs/singleline/equipment/single_line_devices.h"
#include "libs/devicedialogs/dialog_host.h"
#include "libs/devicedialogs/plan_sign_list.h"

namespace linova {

namespace {

// Supplies the shared designation list dialog with this module's device rows, column count and
// code change, gathered in one PlanSignListBuild table. A code change opens the symbol store,
// points the part graphics at its unit, checks the signature and only then renames. The store is
// closed and the earlier unit put back when the function is left, whichever way that happens.
constexpr int kSinglPlanSignColumns = kEquipmentListColumns;
constexpr int kStopIcon = 16;

void FillSinglPlanSignRows(HWND dialog) { FillSinglAparatList(dialog); }

// The circuit symbol store open on the run's unit while it lives; the part graphics read from it.
class CircuitSymbolStoreRun {
 public:
  // The unit set before is kept here even if Open fails later, because the destructor puts it back
  // in each case.
  CircuitSymbolStoreRun() : keptUnit_(common::PartGraphicsSymbolUnit()) {}
  ~CircuitSymbolStoreRun() {
    if (open_) DataBaseUnitClose(kCircuitSymbolStoreRunUnit);
    common::PartGraphicsSymbolUnit() = keptUnit_;
  }
  int Open(const std::string& path) {
    const int opened = DataBaseUnitOpen(kCircuitSymbolStoreRunUnit, path.c_str(), 0);
    // A negative result leaves open_ false, so the destructor closes no unit that this object did
    // not open.
    if (opened < 0) return opened;
    open_ = true;
    common::PartGraphicsSymbolUnit() = kCircuitSymbolStoreRunUnit;
    return 0;
  }

 private:
  int keptUnit_;
  bool open_ = false;
};

}  // namespace

int ChangeSinglDesignationCode(HWND dialog, const char* code) {
  if (!code || !code[0]) return 0;
  const std::string path = std::string(common::MasterDataFolder()) + "Radadevo.Msf";
  CircuitSymbolStoreRun store;
  if (store.Open(path) < 0) return 0;
  // The read gets 64 of the 65 bytes, so the last one stays zero and ends the text.
  char signature[65] = {0};
  if (DataBaseNameRead(kCircuitSymbolStoreRunUnit, 0, 1, signature, sizeof signature - 1) < 0) return 0;
  if (!common::IsCircuitSymbolSignature(signature)) {
    StrovanBoxQuestion(schemora::DialogMainWindow(), schemora::DialogResources(), kForeignSymbolStoreMessage,
                       path.c_str(), kStopIcon, 0);
    return 0;
  }
  schemora::RenamePlanSignCode(dialog, code);
  return 1;
}

int ShowSinglTervListaModBox() { return schemora::ShowTervListaModBox(); }

}  // namespace linova

namespace schemora {

namespace {

PlanSignListBuild MakeSinglPlanSignListBuild() {
  PlanSignListBuild build;
  build.fillDeviceList = linova::FillSinglPlanSignRows;
  build.listColumns = linova::kSinglPlanSignColumns;
  build.changeCode = linova::ChangeSinglDesignationCode;
  return build;
}

}  // namespace

const PlanSignListBuild& CarrierPlanSignListBuild() {
  static const PlanSignListBuild build = MakeSinglPlanSignListBuild();
  return build;
}

}  // namespace schemora
