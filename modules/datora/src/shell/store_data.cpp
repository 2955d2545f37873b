// The store data dialog and the compression of a master store (see store_data.h).
#include "shell/store_data.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/store_compression.h"
#include "libs/datascope/data_scope.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "shell/qualified_identity.h"
#include "shell/master_stores.h"

namespace datora {

namespace {

enum DataControl {
  kCompressButton = 1, kCloseButton = 2, kFileSize = 20201, kLostBytes = 20202, kLostShare = 20203,
  kFirstTime = 20204, kKindTitle = 20207, kFilePath = 20208, kProgress = 20209
};

constexpr size_t kPathBytes = 260;
constexpr size_t kMakerChars = 24;

struct KindTitle {
  int kind;
  int stringId;
};
const KindTitle kKindTitles[] = {{1, 114}, {2, 114}, {10, 114}, {3, 115}, {4, 116}, {5, 117},
                                 {6, 118}, {7, 119}, {8, 120},  {9, 121}, {12, 319}};

std::string Cut(std::string path) {
  if (path.size() > kPathBytes - 1) path.resize(kPathBytes - 1);
  return path;
}

// The level capacities of a kind's compact copy.
void SetCompactCapacities(int unit, int kind) {
  struct Capacity {
    int level;
    int size;
  };
  static const Capacity kSymbols[] = {{2, 1024}, {1, 2048}, {0, 0}};
  static const Capacity kDrawings[] = {{1, 2048}, {0, 0}};
  static const Capacity kDevices[] = {{0, 129}, {1, 512}, {2, 2048}, {3, 8192}, {0, 0}};
  static const Capacity kCables[] = {{1, 128}, {2, 8192}, {0, 0}};
  static const Capacity kTerminals[] = {{1, 256}, {2, 4096}, {3, 8192}, {0, 0}};
  const Capacity* table = kind == 1 || kind == 2 ? kSymbols
                          : kind >= 3 && kind <= 5 ? kDrawings
                          : kind == 6 ? kDevices
                          : kind == 7 ? kCables
                          : kind == 8 ? kTerminals
                                      : nullptr;
  for (const Capacity* c = table; c && c->size; ++c) SetDataNewHiearc(unit, c->level, c->size);
}

// lParam: the store to show, or null for the store of the current kind.
INT_PTR CALLBACK DataDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      FillDatabaseData(dialog, lParam ? *reinterpret_cast<const StoreDataContext*>(lParam) : CurrentStoreData());
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == kCompressButton) {
        DataCompress(dialog);
        return 1;
      }
      if (LOWORD(wParam) == kCloseButton) {
        EndDialog(dialog, 0);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

}  // namespace

StoreDataContext CurrentStoreData() {
  StoreDataContext store;
  store.kind = common::MasterData().currentKind;
  store.unit = common::MasterData().currentUnit;
  store.folder = FieldText(State().scopeFolder, sizeof State().scopeFolder);
  store.qualifiedScope = Scope() == datascope::kScopeQualified;
  // The kind's store; in the qualified scope the editor's state file lies beside the maker's store
  // under the same name ("<maker>-<base>.Sta"), which names the maker. Outside it the state file may
  // be another kind's or carry another name (the frames' "Keretek.Sta" beside "Radadevo.Msf").
  const StoreKind* entry = FindStoreKind(store.kind);
  std::string base = entry ? entry->baseName : "";
  if (store.qualifiedScope) {
    std::string state = LastStateFilePath();
    if (state.compare(0, store.folder.size(), store.folder) == 0) state.erase(0, store.folder.size());
    if (state.size() > 4 && state.compare(state.size() - 4, 4, ".Sta") == 0) state.resize(state.size() - 4);
    if (!state.empty()) base = state;
  }
  store.baseName = base;
  const size_t dash = base.find('-');
  if (store.qualifiedScope && dash != std::string::npos) store.makerName = base.substr(0, dash);
  const Ond* ond = Application();
  store.writable = ond && ond->edit_permission != 0;
  return store;
}

std::string StoreKindTitle(const StoreDataContext& store) {
  int id = 0;
  for (const KindTitle& t : kKindTitles)
    if (t.kind == store.kind) id = t.stringId;
  if (!id) return std::string();
  char title[128] = {0};
  LoadStringA(Resources(), id, title, sizeof title);
  if (!store.qualifiedScope) return title;
  const bool standard = store.kind == 1 || store.kind == 2 || store.kind == 3 || store.kind == 10 || store.kind == 12;
  std::string prefix = standard ? "'Min\xf5s\xedtett' - " : "'Gy\xe1rt\xf3i' - ";
  prefix += store.makerName.substr(0, kMakerChars) + " - ";
  return prefix + title;
}

int FillDatabaseData(HWND dialog, const StoreDataContext& store) {
  if (HWND button = GetDlgItem(dialog, kCompressButton)) EnableWindow(button, store.writable ? TRUE : FALSE);
  SetDlgItemTextA(dialog, kFilePath, (store.folder + store.baseName + ".Msf").c_str());
  const std::string title = StoreKindTitle(store);
  if (title.empty()) return 0;
  SetDlgItemTextA(dialog, kKindTitle, title.c_str());
  SYSTEMTIME times[3] = {};
  if (DataBaseGetTime(store.unit, &times[0], &times[1], &times[2]) >= 0)
    for (int i = 0; i < 3; ++i) {
      char text[64] = {0};
      DateString(text, times[i], 17);
      SetDlgItemTextA(dialog, kFirstTime + i, text);
    }
  long lost = 0, size = 0;
  if (DataBaseGetLostSpace(store.unit, &lost, &size) < 0) return 0;
  char text[64];
  snprintf(text, sizeof text, "%10li. (byte)", lost);
  SetDlgItemTextA(dialog, kLostBytes, text);
  snprintf(text, sizeof text, "%10li. (byte)", size);
  SetDlgItemTextA(dialog, kFileSize, text);
  snprintf(text, sizeof text, "%4.2f (%%)", size > 0 ? static_cast<double>(lost) * 100.0 / static_cast<double>(size) : 0.0);
  SetDlgItemTextA(dialog, kLostShare, text);
  return 1;
}

int SymbolDataDlg(HWND owner) {
  return static_cast<int>(DialogBoxParamA(Resources(), "SzimbolDataBox", owner, DataDlgProc, 0));
}

int StoreDataDlg(HWND owner, const std::string& baseName) {
  StoreDataContext store = CurrentStoreData();
  store.baseName = baseName;
  const size_t dash = baseName.rfind('-');
  store.makerName = store.qualifiedScope && dash != std::string::npos ? baseName.substr(0, dash) : std::string();
  return static_cast<int>(DialogBoxParamA(Resources(), "SzimbolDataBox", owner, DataDlgProc,
                                          reinterpret_cast<LPARAM>(&store)));
}

int ShowStoreData(HWND owner) {
  return Scope() == datascope::kScopeQualified ? QualifiedDataBaseIdentityDlg(owner) : SymbolDataDlg(owner);
}

}  // namespace datora

// The compact copy is written beside the store and committed over the ".Msf" while a copy of the
// old store is kept beside it (".Old") until the new one is open again for writing
// (`common::CompressStoreInPlace`), so that a kill at any moment leaves a whole store, the old one
// or the new.
int MainDataBaseCompress(HWND owner, int kind, int unit, const char* folder, const char* baseName, int progressId) {
  using namespace datora;
  if (!folder || !baseName) return 0;
  HWND progress = owner ? GetDlgItem(owner, progressId) : nullptr;
  const std::string base = std::string(folder) + baseName;
  const std::string store = Cut(base + ".Msf");
  BeginWaitCursor();
  SetCompactCapacities(unit, kind);
  const bool done = common::CompressStoreInPlace(unit, store.c_str(), Cut(base + ".Tmp").c_str(), progress,
                                                 Cut(base + ".Old").c_str());
  EndWaitCursor();
  return done ? 1 : 0;
}

int DataCompress(HWND dialog) {
  using namespace datora;
  const StoreDataContext store = CurrentStoreData();
  const int result = MainDataBaseCompress(dialog, store.kind, store.unit, store.folder.c_str(), store.baseName.c_str(),
                                          kProgress);
  FillDatabaseData(dialog, CurrentStoreData());
  return result;
}
