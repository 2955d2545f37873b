// The list page store, the list folder and the list page view.
#include "store/list_page_store.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <drawcore/view.h>
#include <hubrix/host_entry.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/entry/module_open.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "libs/listmakers/scope_folders.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "base/listora_module.h"
#include "store/list_state.h"

namespace listora {

const char kListStoreSignature[] = "DataBaseLists for Brinvexo STROVAN V6.0";

namespace {

constexpr int kForeignStoreMessage = 93;
constexpr int kForeignStoreString = 194;
constexpr int kPageSegments = 5;
constexpr int kStampSegment = 1;
constexpr int kPageCountSegment = 2;
constexpr int kTitleLengthSegment = 3;  // the page titles' length and text
constexpr int kTitleTextSegment = 4;
constexpr int kPrintSelectionSegment = 5;
constexpr int kStatusViewBit = 2;
constexpr int kNoErrorMissingFile = 10;
constexpr int kReadOnlyOpen = 200;
constexpr int kMissingStore = -10;

std::string Field(const char* text, size_t width) { return text ? std::string(text, strnlen(text, width)) : ""; }

SystemStateBlock* System() { return Application() ? Application()->system_state : nullptr; }

// The data-system state of the scope, read into the module's copy.
unsigned char& GraphicState() {
  static unsigned char state[955];
  return state[0];
}

// A store the module does not take, in the system log.
void RefuseStore(const std::string& path, const char* problem) {
  const std::string line = "File refused: " + path + " (" + problem + "); the list pages are shown without it";
  SystemLogMap(line.c_str(), "");
}

const char* ListPageFolder(int kind) {
  static std::string folder;
  if (kind != kListPlanKind) return nullptr;
  folder = ListSubfolder();
  return folder.c_str();
}

// The store's edit flags: the edit permission and the field-store-writable flag of the
// application record and the host's command state.
void SetEditFlags(int value) {
  if (Ond* ond = Application()) {
    ond->edit_permission = value;
    ond->field_store_writable = value;
  }
  if (ApplDllVezMu* host = Host()) host->plan_writable = value;
}

int CreateStore(int unit, const std::string& path) {
  CreateDirectoryA(ListSubfolder().c_str(), nullptr);
  const short levels[] = {1, 6, 0, 0, 0, 0};
  int result = DataBaseUnitNewOpen(unit, path.c_str(), levels);
  if (result < 0) return result;
  result = DataBaseNameWrite(unit, 0, 1, kListStoreSignature);
  for (int kind = 1; kind <= kListKinds && result >= 0; ++kind) result = DataBaseSetSegmens(unit, 1, kind, kPageSegments);
  if (result < 0) DataBaseUnitClose(unit);
  return result < 0 ? result : 0;
}

void SetUpPageView() {
  PlanStateRecord* plan = common::Module().planState;
  const int page = plan ? plan->current_page : 1;
  LoadEmblemPage(kListPlanKind, page, 1);
  BuildListPageTitle();
  LoadPlanPageCounts_Listora();
  LoadPlanStampData();
  LoadPlanMarkerText();
  LoadPlanPage(page);
  SetDrawingSize();
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
}

// Step 10: the edit flags follow the write mode, then the toolbars.
void FinishOpen(bool writeMode) {
  datascope::Scope().current = writeMode ? 1 : 0;
  ApplyScopeEditPermission(0);
  UpdateModulRootBars();
  UpdatePageNavigationButtons();
  EnabledToolBarAll();
  ApplDllVezMu* host = Host();
  const int32_t* display = host ? static_cast<const int32_t*>(host->display_settings) : nullptr;
  if (!display || *display == 0) {
    DisabledSTROVANToolBar(654, 1);
    DisabledSTROVANToolBar(657, 1);
  }
}

}  // namespace

ListStore& Store() {
  static ListStore store;
  return store;
}

std::string ListFolderOf(int scope) { return listmakers::ScopeDataFolder(scope); }

common::PageSource ListPageSource(int kind) {
  common::PageSource source;
  source.unit = Store().unit;
  source.level = 1;
  source.element = kind;
  source.stampSegment = kStampSegment;
  source.countsSegment = kPageCountSegment;
  source.titleLengthSegment = kTitleLengthSegment;
  source.titleTextSegment = kTitleTextSegment;
  // The page marks are not read for list pages; the segment named is the print selection's.
  source.marksSegment = kPrintSelectionSegment;
  return source;
}

std::string ListSubfolder() { return std::string(Store().listFolder) + "List\\"; }
std::string ListStatePath() { return ListSubfolder() + "DataList.Sta"; }
std::string ListStorePath() { return ListSubfolder() + "DataList.Dat"; }

}  // namespace listora

using namespace listora;

std::string MakeScopeTitleText(void) {
  const ModuleShell& shell = Shell();
  switch (Store().scope) {
    case datascope::kScopeCentral: return Field(shell.scopeNames[1], sizeof shell.scopeNames[1]);
    case datascope::kScopeProject: return Field(shell.scopeNames[2], sizeof shell.scopeNames[2]);
    case datascope::kScopeQualified: {
      const ManufacturerRef& maker = listmakers::DataListMakers().maker;
      const std::string name = Field(maker.name, sizeof maker.name);
      return name.empty() ? std::string("Min\xf5s\xedtett Szimb\xf3lumok")
                          : "Min\xf5s\xedtett 'Gy\xe1rt\xf3':" + name;
    }
    default: return Field(shell.scopeNames[0], sizeof shell.scopeNames[0]);
  }
}

void BuildListPageTitle(void) {
  std::string title = MakeScopeTitleText() + ": ";
  const int kind = State().listKind;
  if (kind >= 1 && kind <= kListKinds) title += Field(Shell().listKindNames[kind - 1], sizeof Shell().listKindNames[0]);
  snprintf(Store().title, sizeof Store().title, "%s", title.c_str());
  char* listName = common::Pages().listName;
  memset(listName, 0, sizeof common::Pages().listName);
  memcpy(listName, Store().title, strnlen(Store().title, sizeof common::Pages().listName - 1));
}

int OpenListPageStore(void) {
  ListStore& store = Store();
  SetEditFlags(0);
  store.usable = store.writable = false;
  store.unit = -1;
  store.scope = CurrentScope();
  snprintf(store.listFolder, sizeof store.listFolder, "%s", ListFolderOf(store.scope).c_str());
  if (store.scope == datascope::kScopeQualified) InitDataListStampFiles(store.listFolder);
  common::SetPlanPageFolder(ListPageFolder);

  const std::string stateFolder = store.scope == datascope::kScopeQualified
                                      ? Field(System() ? System()->manufacturers_folder : nullptr, 64) + "Zarvo-Standard-"
                                      : std::string(store.listFolder);
  LoadDataBaseState(stateFolder.c_str(), &GraphicState());
  LoadListState();

  datascope::Scope().scope = store.scope;
  const bool writeMode = ShowScopeEditPermission_Listora(nullptr) != 0;
  const int unit = GetFirstFreeUnit();
  const std::string path = ListStorePath();
  // A missing store is no error here: it is made (or, read only, the pages shown without it).
  if (unit >= 0) DataBaseSetNoError(kNoErrorMissingFile);
  int result = unit < 0 ? -1 : DataBaseUnitOpen(unit, path.c_str(), writeMode ? 1 : 0);
  bool opened = false;
  if (result < 0 && result != kMissingStore) {
    // A store that is there but cannot be opened is not made anew over it: the pages open without it.
    RefuseStore(path, "cannot be opened");
    SetUpPageView();
    FinishOpen(false);
    return 0;
  }
  if (result < 0 && writeMode) {
    if (unit < 0 || CreateStore(unit, path) < 0) {
      FinishOpen(writeMode);
      return 1;
    }
    result = 0;
  }
  if (result == 0 && writeMode) {
    SetEditFlags(1);
    store.writable = true;
    opened = true;
  } else if (result == 0 || result == kReadOnlyOpen || result > 0) {
    // A read-mode open, or a write-mode open the file allowed only for reading: pages are shown.
    opened = true;
  }
  if (opened) {
    char name[65] = {0};
    if (DataBaseNameRead(unit, 0, 1, name, 64) < 0) {
      RefuseStore(path, "signature unreadable");
      DataBaseUnitClose(unit);
      store.writable = false;
      FinishOpen(writeMode);
      return 1;
    }
    if (strncmp(name, kListStoreSignature, 64) != 0) {
      RefuseStore(path, "another program's signature");
      char text[256] = {0};
      if (Resources()) LoadStringA(Resources(), kForeignStoreString, text, sizeof text);
      StrovanBoxQuestion(MainWindow(), Resources(), kForeignStoreMessage, text, MB_ICONSTOP, 0);
      // Closed here: nothing else knows the unit of a store that was not taken.
      DataBaseUnitClose(unit);
      store.writable = false;
      FinishOpen(writeMode);
      return 1;
    }
    store.unit = unit;
    store.usable = true;
  }
  SetUpPageView();
  FinishOpen(writeMode && store.writable);
  return 0;
}

int EnterListPageView(void) {
  ListStore& store = Store();
  PlanStateRecord* plan = common::Module().planState;
  if (plan) {
    store.keptPlanKind = plan->plan_kind;
    store.keptPage = plan->current_page;
    store.keptListKind = plan->technical_plan_number;
    plan->technical_plan_number = State().listKind;
    plan->plan_kind = kListPlanKind;
    plan->current_page = 1;
  }
  ProjectSettingsRecord* settings = common::Module().settings;
  if (settings) {
    const uint8_t field = settings->current_field;
    LoadProjectSettingsRecord();
    settings->current_field = field;
  }
  DrawingDataAdress(1);
  if (ApplDllVezMu* host = Host()) {
    host->page_redraw_callback = RedrawListPageView;
    host->status_word &= ~kStatusViewBit;
  }
  return 0;
}

void LeaveListPageView(void) {
  ApplDllVezMu* host = Host();
  if (host) host->status_word |= kStatusViewBit;
  SaveListState();
  ListStore& store = Store();
  if (PlanStateRecord* plan = common::Module().planState) {
    plan->plan_kind = static_cast<uint8_t>(store.keptPlanKind);
    plan->current_page = static_cast<int16_t>(store.keptPage);
    plan->technical_plan_number = static_cast<int16_t>(store.keptListKind);
  }
  common::SetPlanPageFolder(nullptr);
  if (host) {
    host->page_redraw_callback = nullptr;
    host->rubber_redraw_callback = nullptr;
    SetWindowTextA(host->main_window, "Brinvexo STROVAN V10.1 -  - - - ");
  }
  DrawingDataAdress(1);
}

void RedrawListPageView(HDC) {
  // The title-block texts of the page shown: its number of the list's pages, the field, the place and
  // the list kind's stamp record with its latest change, as the page texts are for every plan.
  PrepareStampTexts();
  common::EmblemMemory& e = common::Emblem();
  common::OutputPageRecords(0, e.memory ? &e.descriptor : nullptr, nullptr, record_wiew);
  SetBaseCheckMouseSkip(20);
}

void LoadPlanPageCounts_Listora(void) {
  common::SetPageSource(ListPageSource(State().listKind), 0);
  LoadPlanPageCounts();
}

void SavePlanPageCounts_Listora(void) {
  LoadPlanPageCounts_Listora();
  SavePlanPageCounts();
}

void UpdatePageTool(int page) {
  if (!Store().writable || Store().unit < 0) {
    ApplPageToolSet(common::Pages().pageCount, page, common::Pages().pageOffset);
    return;
  }
  SaveCurrentPlanPage(page);
}

namespace {

bool IsListKind(int kind) { return kind >= 1 && kind <= kListKinds; }

int CurrentListPage() {
  const PlanStateRecord* plan = common::Module().planState;
  return plan && plan->current_page >= 1 ? plan->current_page : 1;
}

}  // namespace

PlanStampData* LoadListTitleBlock(void) {
  if (!IsListKind(State().listKind)) return nullptr;
  common::SetPageSource(ListPageSource(State().listKind), 0);
  LoadPlanStampData();
  LoadEmblemPage(kListPlanKind, CurrentListPage(), 1);
  return &common::PlanStamp();
}

int SaveListTitleBlock(void) {
  if (!IsListKind(State().listKind) || !Store().writable || Store().unit < 0) return 0;
  common::SetPageSource(ListPageSource(State().listKind), 0);
  const int stored = SavePlanStampData();
  SaveEmblemPage(kListPlanKind, CurrentListPage(), 1);
  return stored;
}

void FinishGraphicList(void) {
  Ond* ond = Application();
  if (!ond || !IsListKind(State().listKind)) return;
  memset(ond->page_marks, 0, sizeof ond->page_marks);
  common::SetPageSource(ListPageSource(State().listKind), 0);
  if (Store().writable && Store().unit >= 0) {
    SavePageTitleTexts();
  } else {
    RebuildPlanMarkerLineStarts();
  }
}

void ShowListPage(int kind, int page) {
  PlanStateRecord* plan = common::Module().planState;
  if (!IsListKind(kind) || !plan) return;
  plan->technical_plan_number = static_cast<int16_t>(kind);
  plan->current_page = static_cast<int16_t>(page);
  plan->plan_kind = kListPlanKind;
  LoadGraphicListPageState(kind);
  LoadEmblemPage(kListPlanKind, page, 1);
  BuildListPageTitle();
  LoadListTitleBlock();
  LoadGraphicListPageTitles(kind);
  LoadPlanPage(page);
  SetDrawingSize();
  ViewSet();
  WindowRedraw();
  if (HWND main = MainWindow()) InvalidateRect(main, nullptr, TRUE);
}

int LoadGraphicListPageState(int kind) {
  if (!IsListKind(kind)) return -1;
  ListState& state = State();
  if (state.listKind != kind) {
    state.listKind = static_cast<uint8_t>(kind);
    state.marker = kStateChanged;
  }
  if (PlanStateRecord* plan = common::Module().planState) plan->technical_plan_number = static_cast<int16_t>(kind);
  LoadPlanPageCounts_Listora();
  return common::Pages().pageCount;
}

int LoadGraphicListPageTitles(int kind) {
  if (!IsListKind(kind)) return -1;
  common::SetPageSource(ListPageSource(kind), 0);
  LoadPlanMarkerText();
  const Ond* ond = Application();
  // Back to the current kind's source, which the page functions use.
  common::SetPageSource(ListPageSource(State().listKind), 0);
  return ond ? ond->page_title_length : -1;
}
