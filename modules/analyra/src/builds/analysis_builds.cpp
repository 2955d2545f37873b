/*
 * Forwards the analysis module's database and plan-data calls to the framework's functions and
 * owns what the analysis holds open for the current field. OpenAnalysisPlanData loads the tables,
 * opens and checks the symbol store, reserves the work buffers and lends the first five to the
 * sheet's grid planes. Buffers and store unit sit in one static hold, so a checked step that fails
 * can go through Fail to CloseAnalysisPlanData, which is also the normal close. The planes only
 * borrow the memory and must be detached before the buffers are freed.
 */
#include "analysis_builds.h"

#include <string.h>

#include <sstream>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/base/placeholder_texts.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_source.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/sqlite/sqlite_layer.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace analyra {
namespace {

constexpr int kSymbolStoreUnit = 4;
constexpr int kForeignStoreMessage = 70;
constexpr int kStopIcon = 16;
constexpr int kCircuitPlanKind = 2;
// Entries 0 to 4 become the grid planes: 16000 bytes are 4000 cells of one 32-bit word. The order
// is tied to the indexes OpenAnalysisPlanData uses.
constexpr DWORD kBufferBytes[AnalysisBuffers::kCount] = {16000, 16000, 16000, 16000, 16000, 1542,
                                                         7453,  14609, 631414, 149850, 22840};

struct PlanDataHold {
  AnalysisBuffers buffers;
  int symbolStoreUnit = -1;
};

PlanDataHold& Hold() {
  static PlanDataHold hold;
  return hold;
}

HWND MainWindow() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->main_window : nullptr;
}

// Can be called from each checked step of the opening, since the close goes by what the hold
// contains: a unit still at -1 is not closed.
int Fail() {
  CloseAnalysisPlanData();
  return 1;
}

}  // namespace

std::string ReportSqlError(int code, const char* message, int slot) {
  return SqliteResultText(code, nullptr, slot, message ? message : "");
}

bool OpenSqliteDatabase_Analyra(HWND owner, const char* databasePath, const char* installRoot,
                                const char* creationScript, int slot, bool createFlag) {
  return OpenSqliteDatabase(owner, databasePath, installRoot, creationScript, slot, createFlag ? 1 : 0) == 1;
}

std::string Int64ToStdString_Analyra(int64_t value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

int LoadSzerhelyRecords_Analyra() { return LoadSzerhelyRecords(); }

int BuildBusWireOrderTables_Analyra() { return BuildBusWireOrderTables(); }

int CheckBusWireOrder() { return IsBusWireOrderInconsistent(); }

// A failure at entry i frees the whole array, entries never reached included, so the handles must
// start out null as the struct initialises them.
bool ReserveAnalysisBuffers(AnalysisBuffers* b) {
  for (int i = 0; i < AnalysisBuffers::kCount; ++i) {
    b->data[i] = ZarvoMemLock(&b->handles[i], kBufferBytes[i]);
    if (!b->data[i]) {
      FreeAnalysisBuffers(b);
      return false;
    }
  }
  return true;
}

void FreeAnalysisBuffers(AnalysisBuffers* b) {
  for (int i = 0; i < AnalysisBuffers::kCount; ++i) {
    ZarvoMemFree(&b->handles[i]);
    b->data[i] = nullptr;
  }
}

int OpenAnalysisPlanData() {
  PlanDataHold& h = Hold();
  ReadFieldDescriptions(common::Stores().projectUnit);
  if (LoadSzerhelyRecords_Analyra() == -1) return Fail();
  LoadBusWireTable();
  LoadTerminalStripList();
  LoadDataBaseState(common::MasterDataFolder(), &common::DataSystemState());
  if (OpenQualifiedDataBase_Symbol(MainWindow(), 0) < 0) return Fail();

  const std::string path = std::string(common::MasterDataFolder()) + "Radadevo" + ".Msf";
  if (DataBaseUnitOpen(kSymbolStoreUnit, path.c_str(), 0) < 0) return Fail();
  // Recorded only after the open succeeded, so Fail closes the unit from here on but not when the
  // open itself failed.
  h.symbolStoreUnit = kSymbolStoreUnit;
  char signature[64] = {0};
  // Asking for at most 63 bytes leaves the last byte of the zeroed buffer as terminator.
  if (DataBaseNameRead(kSymbolStoreUnit, 0, 1, signature, sizeof signature - 1) < 0) return Fail();
  if (!common::IsCircuitSymbolSignature(signature)) {
    StrovanBoxQuestion(MainWindow(), common::Module().resources, kForeignStoreMessage, path.c_str(), kStopIcon, 0);
    return Fail();
  }

  common::TakeCircuitPageState();
  if (!ReserveAnalysisBuffers(&h.buffers)) return Fail();
  LogicalGridPlanes& planes = sheet::Planes();
  planes.halo = static_cast<uint32_t*>(h.buffers.data[0]);
  planes.leir = static_cast<uint32_t*>(h.buffers.data[1]);
  planes.wire = static_cast<uint32_t*>(h.buffers.data[2]);
  planes.kieg = static_cast<uint32_t*>(h.buffers.data[3]);
  planes.term = static_cast<uint32_t*>(h.buffers.data[4]);
  SetPageListKind1To4(kCircuitPlanKind);
  return 0;
}

void CloseAnalysisPlanData() {
  PlanDataHold& h = Hold();
  LogicalGridPlanes& planes = sheet::Planes();
  // Compared before the free, which nulls data[0]. Planes that point at other memory are left as
  // they are.
  if (planes.halo == h.buffers.data[0]) planes = LogicalGridPlanes();
  FreeAnalysisBuffers(&h.buffers);
  if (h.symbolStoreUnit >= 0) DataBaseUnitClose(h.symbolStoreUnit);
  h.symbolStoreUnit = -1;
  FreeSzerhelyRecords();
}

void UseAnalysisPlaceholderTexts() {
  common::PlaceholderTexts& t = common::Placeholders();
  // The accented letters are single-byte escapes, independent of the source file's encoding. A hex
  // escape swallows following hex digits, so a letter a to f right after one needs a split
  // literal.
  t.typeless = "T\xedpus n\xe9lk\xfcl.....";
  t.unnamed = "Nincs elnevezve.......";
  t.noName = "Nincs.......";
}

}  // namespace analyra
