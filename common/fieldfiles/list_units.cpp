// The openers of the facility list units with their signature checks and the upgrade of a
// superseded unit (levels defined, compacted, re-signed), and the module-wide list buffers.
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/report/error_report.h"

namespace common {

ListFilesState::~ListFilesState() {
  delete strip;
  delete wires;
  delete placed;
  delete referenceGroups;
  delete references;
}

ListFilesState& ListFiles() {
  static ListFilesState* state = [] {
    static ListFilesState storage;
    ListFilesState* s = &storage;
    ResetTerminalStripSettings(&s->settings);
    return s;
  }();
  return *state;
}

namespace {

template <class T>
T& Allocated(T*& slot) {
  if (!slot) {
    slot = new T;
    memset(static_cast<void*>(slot), 0, sizeof(T));
  }
  return *slot;
}

}  // namespace

TerminalStripBuffer& StripBuffer() { return Allocated(ListFiles().strip); }
TerminalWireBuffer& WireBuffer() { return Allocated(ListFiles().wires); }
PlacedDeviceBuffer& PlacedDevices() { return Allocated(ListFiles().placed); }

namespace {

using namespace fieldfiles;

constexpr int kUpgradeWork = 2 * 1024 * 1024;

// A list unit and the signatures its opener knows.
struct ListUnit {
  int unit;
  const char* base;
  const char* current;
  const char* superseded;  // brought up to date when the unit may be written; null: none
  int lastUpgradeLevel;    // levels 1 .. this one get 255 elements in the upgrade
};

const ListUnit kConectPoint = {kConectPointUnit, "ConectPoint", "Conection wire for Brinvexo STROVAN V8.4",
                               "Conection wire for Brinvexo STROVAN V6.0", 3};
const ListUnit kConection = {kConectionUnit, "Conection", "Conection points for Brinvexo STROVAN V8.4",
                             "Conection points for Brinvexo STROVAN V6.3", 1};
const ListUnit kAparat = {kAparatUnit, "Aparat", "Aparat points for Brinvexo STROVAN V6.3", nullptr, 0};
const ListUnit kPlaceAparat = {kPlaceAparatUnit, "PlaceAparat", "PlaceAparats for Brinvexo STROVAN V8.4",
                               "PlaceAparats for Brinvexo STROVAN V6.0", 1};

enum class Opened { Missing, Failed, Current, Superseded, UpgradeFailed, Other };

// Opens the unit and compares its signature. A superseded unit is used as it is while it may not
// be written; otherwise its levels are defined, it is compacted and signed anew. `signature`
// receives what was read.
Opened OpenListUnit(const ListUnit& u, std::string* signature) {
  int opened = OpenListUnitFile(u.unit, u.base);
  if (opened == -TABULON_ERROR_MISSING_FILE) return Opened::Missing;
  if (opened < 0) return Opened::Failed;
  *signature = ReadUnitSignature(u.unit, kSignatureRoom);
  if (*signature == u.current) return Opened::Current;
  if (!u.superseded || *signature != u.superseded) return Opened::Other;
  if (!ListUnitWritable(u.unit)) return Opened::Superseded;
  for (int level = 1; level <= u.lastUpgradeLevel; ++level)
    if (SetDataNewHiearc(u.unit, level, 255) < 0) return Opened::UpgradeFailed;
  if (!CompactListUnit(u.unit, u.base, kUpgradeWork, true)) return Opened::UpgradeFailed;
  if (DataBaseNameWrite(u.unit, 0, 1, u.current) < 0) return Opened::UpgradeFailed;
  DataBaseUnitCloseOpen(u.unit);
  return Opened::Superseded;
}

// A failed open: the unit closed (unless its number belonged to another open), the list-use
// flag cleared, the message shown when asked.
int Refuse(const ListUnit& u, Opened how, int id, int showMessage) {
  if (how != Opened::Failed && how != Opened::Missing) CloseListUnit(u.unit);
  SetListsUsable(false);
  if (showMessage) ShowListMessage(id);
  return id;
}

}  // namespace
}  // namespace common

using namespace common::fieldfiles;

namespace common {

namespace {

ListUnitRelease& ListUnitHolder() {
  static ListUnitRelease release = nullptr;
  return release;
}

}  // namespace

void HoldListUnits(ListUnitRelease release) { ListUnitHolder() = release; }
void EndListUnitHold(ListUnitRelease release) {
  if (ListUnitHolder() == release) ListUnitHolder() = nullptr;
}
void LetListUnitHoldGo() {
  if (ListUnitRelease release = ListUnitHolder()) {
    ListUnitHolder() = nullptr;
    release();
  }
}

}  // namespace common

int OpenConectPointFile(void) {
  common::LetListUnitHoldGo();
  std::string signature;
  common::Opened how = common::OpenListUnit(common::kConectPoint, &signature);
  if (how == common::Opened::Current || how == common::Opened::Superseded) return -1;
  if (how == common::Opened::Missing &&
      CreateListUnitFile(kConectPointUnit, common::kConectPoint.base, common::kConectPoint.current))
    return -1;
  common::Refuse(common::kConectPoint, how, 305, 0);
  WriteErrorReportMessage(305, -1, 0, 0);
  return 305;
}

int OpenConectionFile(int showMessage, int acceptOld) {
  common::LetListUnitHoldGo();
  common::ListFiles().conectionAcceptsOld = false;
  std::string signature;
  common::Opened how = common::OpenListUnit(common::kConection, &signature);
  switch (how) {
    case common::Opened::Current:
    case common::Opened::Superseded:
      return -1;
    case common::Opened::Missing:
    case common::Opened::Failed:
      return common::Refuse(common::kConection, how, 303, showMessage);
    case common::Opened::Other:
      if (signature == "Conection points for Brinvexo STROVAN V6.0") {
        if (acceptOld) {
          common::ListFiles().conectionAcceptsOld = true;
          return -1;
        }
        return common::Refuse(common::kConection, how, 313, showMessage);
      }
      return common::Refuse(common::kConection, how, 304, showMessage);
    case common::Opened::UpgradeFailed:
      break;
  }
  return common::Refuse(common::kConection, how, 304, showMessage);
}

int OpenAparatFile(int showMessage) {
  std::string signature;
  common::Opened how = common::OpenListUnit(common::kAparat, &signature);
  if (how == common::Opened::Current) return -1;
  if (how == common::Opened::Missing || how == common::Opened::Failed)
    return common::Refuse(common::kAparat, how, 306, showMessage);
  bool old = signature == "Aparat points for Brinvexo STROVAN V9.1" ||
             signature == "Aparat points for Brinvexo STROVAN V6.0";
  return common::Refuse(common::kAparat, how, old ? 312 : 307, showMessage);
}

int OpenPlaceAparatFile(int showMessage) {
  std::string signature;
  common::Opened how = common::OpenListUnit(common::kPlaceAparat, &signature);
  if (how == common::Opened::Current || how == common::Opened::Superseded) return -1;
  if (how == common::Opened::Missing || how == common::Opened::Failed)
    return common::Refuse(common::kPlaceAparat, how, 301, showMessage);
  return common::Refuse(common::kPlaceAparat, how, 302, showMessage);
}
