// Opening, creating, closing and stamping master-data files; the module-wide master-data state;
// the check for records of a newer version; the close of the project's SQLite database.
#include "common/masterdata/masterdata_files.h"

#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <standin/path_map.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/base/version_text.h"
#include "common/project/project_paths.h"
#include "common/sqlite/project_database.h"
#include "common/sqlite/sqlite_layer.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common {

const char kCircuitSymbolSignature[] = "LogikalSymbolData for Brinvexo STROVAN V8.4";
const char kSingleLineSymbolSignature[] = "SingleSymbolData for Brinvexo STROVAN V8.4";
const char kArrangementSymbolSignature[] = "PlaceSymbolData for Brinvexo STROVAN V8.4";
const char kCabinetSymbolSignature[] = "FieldSymbolData for Brinvexo STROVAN V9.3";
const char kDeviceSignature[] = "AparatDataBase for Brinvexo STROVAN V9.3";
const char kCableSignature[] = "KabelDataBase for Brinvexo STROVAN V9.3";
const char kTerminalSignature[] = "SwichPointDataBase for Brinvexo STROVAN V9.1";
const char kMaterialSignature[] = "MaterialDataBase for Brinvexo STROVAN V9.3";

bool IsCircuitSymbolSignature(const char* name) {
  if (!name) return false;
  std::string accepted = kCircuitSymbolSignature;
  if (accepted == name) return true;
  accepted[accepted.size() - 1] = '0';
  if (accepted == name) return true;
  accepted[accepted.size() - 3] = '6';
  return accepted == name;
}

MasterDataState& MasterData() {
  static MasterDataState state;
  return state;
}

const char* MasterDataFolder() { return DataFolder(); }

bool IsNewerVersionTag(const void* stored, size_t width, const char* currentTag) {
  if (!stored || !currentTag) return false;
  const char* version = strrchr(currentTag, 'V');
  if (!version) return false;
  size_t prefix = static_cast<size_t>(version - currentTag);
  if (prefix >= width || memcmp(stored, currentTag, prefix) != 0) return false;
  return CompareVersionText(static_cast<const char*>(stored) + prefix, width - prefix, version) ==
         VersionOrder::Newer;
}

void RefuseNewerMasterData(int unit) {
  NewVersionDetectedError(nullptr);
  SetDataBaseOnlyReadAble(unit);
}

void CopyFieldText(char* field, size_t width, const char* text, size_t maxChars) {
  if (!field || width == 0) return;
  memset(field, 0, width);
  if (!text) return;
  if (maxChars > width - 1) maxChars = width - 1;
  for (size_t i = 0; i < maxChars && text[i]; ++i) field[i] = text[i];
}

namespace {

// folder + base name + ".Msf"; false when the base name is no plain file name or the path would
// not fit the 260-character buffer (a cut path could open another file).
bool BuildMasterDataPath(const char* folder, const char* baseName, std::string* path) {
  if (!baseName || !standin::IsPlainName(baseName)) return false;
  *path = std::string(folder ? folder : MasterDataFolder()) + baseName + ".Msf";
  return path->size() < MAX_PATH;
}

int KindLevelForCurrent(int kind) {
  if (kind >= MASTERDATA_FRAMES && kind <= MASTERDATA_ARRANGEMENT_SYMBOLS) return 2;
  if (kind == MASTERDATA_TERMINALS) return 4;
  if (kind == MASTERDATA_BOX_DEVICES) return 0;
  return 5;
}

struct OlderSignature {
  int kind;
  const char* signature;
  int level;
};
const OlderSignature kOlderSignatures[] = {
    {MASTERDATA_TERMINALS, "SwichPointDataBase for Brinvexo STROVAN V8.6", 3},
    {MASTERDATA_DEVICES, "AparatDataBase for Brinvexo STROVAN V8.6", 3},
    {MASTERDATA_DEVICES, "AparatDataBase for Brinvexo STROVAN V8.0", 1},
    {MASTERDATA_CABLES, "KabelDataBase for Brinvexo STROVAN V8.6", 3},
    {MASTERDATA_CABLES, "KabelDataBase for Brinvexo STROVAN V8.0", 1},
    {MASTERDATA_CABINET_SYMBOLS, "FieldSymbolData for Brinvexo STROVAN V8.4", 2},
};

// The level the ladder gives the stored signature, or -1 when no rung accepts it.
int SignatureLevel(int kind, const char* stored, const char* expected) {
  if (strcmp(stored, expected) == 0) return KindLevelForCurrent(kind);
  for (const OlderSignature& o : kOlderSignatures)
    if (o.kind == kind && strcmp(stored, o.signature) == 0) return o.level;
  // The generic rungs: the version's last digit made 0 ("V9.3" -> "V9.0"), accepted for frames,
  // circuit symbols, devices and cables; then also its major digit made 6 ("V6.0"), for any kind.
  std::string rung = expected;
  if (rung.size() < 3) return -1;
  rung[rung.size() - 1] = '0';
  bool nineRung = kind == MASTERDATA_FRAMES || kind == MASTERDATA_CIRCUIT_SYMBOLS || kind == MASTERDATA_DEVICES ||
                  kind == MASTERDATA_CABLES;
  if (nineRung && rung == stored) return 1;
  rung[rung.size() - 3] = '6';
  if (rung == stored) return 0;
  return -1;
}

}  // namespace

}  // namespace common

using common::MasterData;

int OpenMasterDataFile(int unit, const char* folder, int kind, const char* baseName, const char* expectedSignature,
                       int openMode) {
  std::string path;
  MasterData().versionLevel = 0;
  if (!common::BuildMasterDataPath(folder, baseName, &path)) return -TABULON_ERROR_PATH;
  int opened = DataBaseUnitOpen(unit, path.c_str(), openMode);
  if (opened < 0) return opened;
  char name[65] = {0};
  int read = DataBaseNameRead(unit, 0, 1, name, 64);
  if (read < 0) {
    // The caller gets no unit on a failure, so none stays open behind its back.
    DataBaseUnitClose(unit);
    return read;
  }
  const char* expected = expectedSignature ? expectedSignature : "";
  int level = common::SignatureLevel(kind, name, expected);
  if (level >= 0) {
    MasterData().versionLevel = level;
    return opened;
  }
  const common::ModuleState& m = common::Module();
  if (common::IsNewerVersionTag(name, sizeof name, expected)) {
    NewVersionDetectedError(nullptr);
  } else {
    StrovanBoxQuestion(m.host ? m.host->main_window : nullptr, m.resources, 70, path.c_str(), 16, 0);
  }
  DataBaseUnitClose(unit);
  return -1;
}

int CreateMasterDataFile(int unit, const char* folder, const char* baseName, const short* levelSizes,
                         const char* signature) {
  std::string path;
  if (!common::BuildMasterDataPath(folder, baseName, &path)) return -TABULON_ERROR_PATH;
  int kind = MasterData().currentKind;
  BeginWaitCursor();
  int result = DataBaseUnitNewOpen(unit, path.c_str(), levelSizes);
  if (result >= 0) result = DataBaseSetSegmens(unit, 0, 1, kind == MASTERDATA_DEVICES ? 3 : 1);
  if (result >= 0) result = DataBaseNameWrite(unit, 0, 1, signature ? signature : "");
  if (result >= 0 && (kind == MASTERDATA_FRAMES || kind == MASTERDATA_CIRCUIT_SYMBOLS || kind == MASTERDATA_BOX_DEVICES))
    result = DataBaseSetSegmens(unit, 0, 2, 2);
  EndWaitCursor();
  return result;
}

int CloseDataBaseUnitQuiet(int unit) {
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  return DataBaseUnitClose(unit);
}

int StampMasterDataSignature(HWND window, int unit, int level, const char* signature) {
  if (level == MasterData().stampedLevel) return 0;
  int result = DataBaseNameWrite(unit, 0, 1, signature ? signature : "");
  if (result < 0) return result;
  MasterData().stampedLevel = level;
  if (window) ShowMasterDataVersionInTitle(window);
  return result;
}

void ShowMasterDataVersionInTitle(HWND window) {
  if (!window) return;
  static const char* const kVersionTexts[] = {"", " 'V8.00'", "", " 'V9.00'", " 'V9.10'", " 'V10.0'"};
  char title[261] = {0};
  GetWindowTextA(window, title, 261);
  char* colon = strstr(title, ": ");
  if (colon) colon[1] = 0;
  int level = MasterData().stampedLevel;
  if (level >= 0 && level <= 5) AppendStringLimited(title, kVersionTexts[level], sizeof title);
  SetWindowTextA(window, title);
}

void CloseProjectSqliteDatabase(void) {
  const common::ModuleState& m = common::Module();
  if (!m.ond || m.ond->project_version_code < 25) return;
  CloseSqliteDatabase();
  if (m.host) m.host->system_flags &= ~PROJECT_SQL_IN_USE_FLAG;
}
