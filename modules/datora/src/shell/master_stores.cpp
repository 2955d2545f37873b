// The master stores by kind and their opening in the current scope (see master_stores.h).
#include "shell/master_stores.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/qualified_owner.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "libs/datascope/data_scope.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "shell/editor_steps.h"
#include "shell/later_parts.h"
#include "shell/qualified_identity.h"

namespace datora {

namespace {

const char kNoMakerAskText[] =
    "Nincs egyetlen '****-%s' gy\xe1rt\xf3i adatb\xe1zis sem\naz '%s' k\xf6nyvt\xe1rban!\nL\xe9trehozzunk egy \xfajat?";
const char kNoMakerText[] =
    "Nincs egyetlen '****-%s' gy\xe1rt\xf3i adatb\xe1zis sem\naz '%s' k\xf6nyvt\xe1rban!\nEllen\xf5rizze az adatb\xe1zis be\xe1ll\xedt\xe1s\xe1t!\nVagy telep\xedtse ide a gy\xe1rt\xf3i adatb\xe1zisokat!";

constexpr char kSymbolSignature[] = "LogikalSymbolData for Brinvexo STROVAN V8.4";

const StoreKind kStoreKinds[] = {
    {1, "Radadevo", 3, kSymbolSignature, "Keretek", {2, 2048, 1024, 0}},
    {2, "Radadevo", 4, kSymbolSignature, "Radadevo", {2, 2048, 1024, 0}},
    {3, "Egyvonal", 5, "SingleSymbolData for Brinvexo STROVAN V8.4", "Egyvonal", {1, 2048, 0}},
    {4, "Elrendez", 6, "PlaceSymbolData for Brinvexo STROVAN V8.4", "Elrendez", {1, 2048, 0}},
    {5, "Szekreny", 7, "FieldSymbolData for Brinvexo STROVAN V9.3", "Szekreny", {1, 1024, 0}},
    {6, "Keszulek", 2, "AparatDataBase for Brinvexo STROVAN V9.3", "Keszulek", {129, 512, 2048, 8192, 16000, 0}},
    {7, "Kabelek", 8, "KabelDataBase for Brinvexo STROVAN V9.3", "Kabelek", {1, 128, 8192, 0}},
    {8, "Sorkapoc", 9, "SwichPointDataBase for Brinvexo STROVAN V9.1", "Sorkapoc", {1, 256, 4096, 8192, 0}},
    {9, "Anyagok", 10, "MaterialDataBase for Brinvexo STROVAN V9.3", "Anyagok", {1, 64, 2048, 8192, 0}},
    // Box devices live in the circuit symbol store; their editor's state file is "Radadevo.Sta".
    {10, "Radadevo", 4, kSymbolSignature, "Radadevo", {2, 2048, 1024, 0}},
    // Optical network data: a qualified database only, named and numbered by the central library.
    {12, "", 0, "OpticalData for Brinvexo STROVAN V9.3", "", {13, 0}},
};

std::string& StatePath() {
  static std::string path;
  return path;
}

void SetEditFlags(int permission) {
  if (Ond* ond = Application()) {
    ond->project_writable = permission;
    ond->field_store_writable = permission;
    ond->edit_permission = permission;
  }
  if (ApplDllVezMu* host = Host()) host->plan_writable = permission;
}

bool EditFlagsSet() {
  const Ond* ond = Application();
  return ond && ond->edit_permission != 0;
}

// The edit sign-in of the device store (signin/): a store made by this version has three header
// segments and no sign-in record, and opens as the scope allows. True when the opening stops.
bool RunDeviceSignIn(HWND owner, int unit) {
  const int result = RunEditSignIn(owner, unit);
  if (result == kSignInReadOnlyResult) SetEditFlags(0);
  return result == kSignInStopResult;
}

}  // namespace

const StoreKind* FindStoreKind(int kind) {
  for (const StoreKind& k : kStoreKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

const std::string& LastStateFilePath() { return StatePath(); }

int OpenManufacturerStore(HWND owner, const StoreKind& entry, const std::string& folder, char* makerOut) {
  int unit = 0;
  // Write access is asked for: the central library grants it only where the installation holds
  // the owner's rights to the database, and answers with the permission it gave.
  int write = 1;
  char maker[25] = {0};
  const int index = GetFromModul_Manufacturer(entry.kind);
  if (SetQualifiedDataBaseType_Manufacturer(owner, index, &unit, maker, 24, &write) != 2) {
    char text[600];
    if (IsQualifiedOwnerInstallation()) {
      snprintf(text, sizeof text, kNoMakerAskText, entry.baseName, folder.c_str());
      if (StrovanBoxQuestion(owner, nullptr, 0, text, 32, 4) == IDYES) CreateQualifiedDataBase(owner, entry.kind);
    } else {
      snprintf(text, sizeof text, kNoMakerText, entry.baseName, folder.c_str());
      StrovanBoxQuestion(owner, nullptr, 0, text, 16, 0);
    }
    return 0;
  }
  StatePath() = folder + FieldText(maker, sizeof maker) + "-" + entry.baseName + ".Sta";
  if (makerOut) memcpy(makerOut, maker, sizeof maker);
  SetEditFlags(write ? 1 : 0);
  common::MasterData().versionLevel = 5;
  if (write) {
    char code[8] = {0};
    QualifiedDataSheet sheet;
    if (LoadQualifiedDataBase_ManufacturerData(owner, unit, code, &sheet) != 0) return 0;
  }
  return unit;
}


int OpenStoreByScope(HWND owner, int kind) {
  const StoreKind* entry = FindStoreKind(kind);
  if (!entry || kind < 6 || kind > 10) return 0;
  DatoraState& s = State();
  s.openKind = kind;
  struct OpenKindReset {
    ~OpenKindReset() { State().openKind = kNoEditor; }
  } reset;
  const int scope = Scope();
  const std::string folder = FieldText(s.scopeFolder, sizeof s.scopeFolder);
  StatePath() = folder + entry->stateBase;
  common::MasterData().currentKind = kind;
  common::MasterData().currentUnit = entry->unit;

  if (scope == datascope::kScopeQualified) {
    // Box devices have no manufacturer databases.
    if (kind == 10) return 0;
    const int unit = OpenManufacturerStore(owner, *entry, folder);
    if (unit < TABULON_FIRST_FREE_UNIT) return 0;
    common::MasterData().currentUnit = unit;
    RunKindEditor(owner, kind);
    // The unit is the central library's: it stays open.
    return 1;
  }

  const int permission = datascope::Scope().current;
  // A missing store is asked about below (message 202), not reported by the record database.
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  int result = OpenMasterDataFile(entry->unit, folder.c_str(), kind, entry->baseName, entry->signature, permission);
  StatePath() += ".Sta";
  if (result == -TABULON_ERROR_MISSING_FILE) {
    if (!permission) return 0;
    if (StrovanBoxQuestion(owner, Resources(), 202, entry->baseName, 32, 4) != IDYES) return 0;
    result = CreateMasterDataFile(entry->unit, folder.c_str(), entry->baseName, entry->levels, entry->signature);
    if (result < 0) {
      CloseDataBaseUnitQuiet(entry->unit);
      return 0;
    }
    common::MasterData().versionLevel = 5;
    if (kind == 8) common::MasterData().versionLevel = 4;
    if (kind == 10) common::MasterData().versionLevel = 0;
  } else if (result < 0) {
    return 0;
  }

  SetEditFlags(permission ? 1 : 0);
  if (kind == 6 && RunDeviceSignIn(owner, entry->unit)) {
    DataBaseUnitClose(entry->unit);
    return 0;
  }
  if (EditFlagsSet()) {
    int count = 0;
    if (DataBaseGetSegmens(entry->unit, 0, 1, &count, nullptr, 0) < 0 || count > kNewerHeaderSegments) SetEditFlags(0);
  }
  RunKindEditor(owner, kind);
  DataBaseUnitClose(entry->unit);
  return 1;
}

}  // namespace datora
