// The page manager: page counts, the page primitives, the graphic page files, navigation, the page
// buttons, the window title and the page texts of the title block.
#include "common/pages/page_manager.h"

#include <stdio.h>
#include <string.h>

#include <map>
#include <string>

#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "common/base/atomic_file.h"
#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/pages/page_hooks.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "common/report/error_report_internal.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "common/titleblock/title_block_texts.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace common {

namespace {

constexpr int kPageRunFlag = 0x10;
constexpr int kTitleFrozenFlag = 0x2000;
constexpr int kGostFlag = 0x10000;
constexpr int kNoLogicalPage = -1;
constexpr int kDifferencePage = 0x80;

// The plan text block's short names of the plan kinds (21 bytes each, kinds 1..20) within the
// shared text table of the application record.
constexpr size_t kShortNameTable = 5061;
constexpr size_t kShortNameWidth = 21;


bool FieldStoreWritable() {
  const Ond* ond = Module().ond;
  return ond && ond->field_store_writable;
}

bool EditAllowed() { return Host() && Host()->plan_writable != 0; }

bool PageRunBusy() { return Host() && (Host()->system_flags & kPageRunFlag); }

bool ValidPlanKind(int kind) { return kind >= 1 && kind <= 20; }

int CurrentField() { return Module().settings ? Module().settings->current_field : 0; }

std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

// The page buttons' and the title's texts, replaced once by the central library's strings.
struct PageTexts {
  bool loaded = false;
  char page[32] = "lap...";
  char project[64] = "L\xe9tes\xedtm\xe9ny:...";
  char field[64] = "Mez\xf5:...";
  char list[64] = "Adatb\xe1zislista:...";
  char sheet[32] = "TervLap..";
};

const PageTexts& Texts() {
  static PageTexts t;
  if (!t.loaded) {
    VrSysString(104, t.page, sizeof t.page);
    VrSysString(105, t.project, sizeof t.project);
    VrSysString(106, t.field, sizeof t.field);
    VrSysString(107, t.list, sizeof t.list);
    VrSysString(108, t.sheet, sizeof t.sheet);
    t.loaded = true;
  }
  return t;
}

std::string PlanKindShortName(int kind) {
  const Ond* ond = Module().ond;
  if (!ond || !ond->common_texts || kind < 1 || kind > 20) return std::string();
  const char* table = reinterpret_cast<const char*>(ond->common_texts);
  return Slot(table + kShortNameTable + static_cast<size_t>(kind - 1) * kShortNameWidth, kShortNameWidth);
}

std::string PlanKindFullName(int kind) {
  static const int kNamed[] = {1, 2, 3, 4, 6, 8, 10, 12, 16, 18, 20};
  for (int k : kNamed)
    if (k == kind) {
      std::string name = PlanKindShortName(kind);
      return name.empty() ? std::string("???") : name;
    }
  return "???";
}

// The current mounting place of the plan state, or null.
const MountingPlaceRecord* CurrentPlace() {
  const PlanStateRecord* p = Module().planState;
  return p ? PlaceOfNumber(p->place_number) : nullptr;
}

bool SheetHasRecords() {
  rewind_record();
  return next_record(DC_WALK_ALL, 1) != 0;
}

int& LastGraphicsLoad() {
  static int result = 0;
  return result;
}

}  // namespace

PageNumbering& Pages() {
  static PageNumbering state;
  return state;
}

void SetPlanPageLimit(int limit) {
  PageNumbering& n = Pages();
  n.limit = limit < 1 ? 1 : (limit > kLargestPlanPageLimit ? kLargestPlanPageLimit : limit);
  n.freePages = n.limit - n.pageCount;
}

int PlanPageLimit() { return Pages().limit; }
int ScratchPage() { return Pages().limit + 1; }

void SetPlanPageCountLocation(int slot, const PageCountLocation& location) {
  Pages().slot = slot < 0 ? 0 : (slot >= kPageCountSlots ? kPageCountSlots - 1 : slot);
  Pages().location = location;
}

int CurrentPlanKind() { return Module().planState ? Module().planState->plan_kind : 255; }

int CurrentPlanPage() { return Module().planState ? Module().planState->current_page : 0; }

bool DrawingChanged() {
  const ApplDllVezMu* host = Host();
  if (!host || !host->current_drawing_record || !*host->current_drawing_record) return false;
  return static_cast<const DrawStoreHeader*>(*host->current_drawing_record)->changed != 0;
}

void SetDrawingChanged(bool changed) {
  ApplDllVezMu* host = Host();
  if (!host || !host->current_drawing_record || !*host->current_drawing_record) return;
  static_cast<DrawStoreHeader*>(*host->current_drawing_record)->changed = changed ? 1 : 0;
}

void OpenPlanPage(int page, bool checkBackToFirst) {
  const int kind = CurrentPlanKind();
  const int current = CurrentPlanPage();
  SaveCurrentPlanPage(current);
  SaveEmblemPage(kind, current, 1);
  if (Stores().fieldOpen) DataBaseUnitCloseOpen(Stores().fieldUnit);
  // The first page has a title block of its own.
  if ((current == 1 && page > 1) || (checkBackToFirst && current > 1 && page == 1)) LoadEmblemPage(kind, page, 1);
  ShowPlanPage(page);
}

void ShowPlanPage(int page) {
  LoadPlanPage(page);
  if (Module().planState) Module().planState->change_marker = 1;
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  UpdatePageNavigationButtons();
  MarkeredDisabledSTROVANToolBar(0, 0);
}

void LoadPlanPageForRun(int page) {
  ApplDllVezMu* host = Host();
  const bool difference = IsDiffrent(4) != 0;
  if (difference && host) host->page_state_flags |= kDifferencePage;
  LoadPlanPage(page);
  if (difference && host) host->page_state_flags &= ~kDifferencePage;
}

const PageStateTexts& PageStates() {
  static PageStateTexts t = {"lap...", "\xdaj lap...", "akt\xedv lap...", "Nincsenek tervlapok..."};
  static bool loaded = false;
  if (!loaded) {
    VrSysString(101, t.page, sizeof t.page);
    VrSysString(102, t.newPage, sizeof t.newPage);
    VrSysString(103, t.activePage, sizeof t.activePage);
    VrSysString(240, t.none, sizeof t.none);
    loaded = true;
  }
  return t;
}

}  // namespace common

using common::Pages;

void LoadPlanPageCounts(void) {
  common::PageNumbering& n = Pages();
  const int kind = common::CurrentPlanKind();
  n.totalPages = n.pageCount = n.pageOffset = 0;
  n.unstoredPage = 0;
  for (int16_t& c : n.counts) c = 0;
  if (kind == 2) n.counts[0] = 1;
  const common::PageCountLocation& at = n.location;
  if (at.unit <= 0 || at.level < 0 || at.element < 1) return;
  int16_t stored[common::kPageCountSlots] = {0, 0, 0, 0, 0};
  int length = 0;
  if (DataBaseSegmensRead(at.unit, at.level, at.element, at.segment, stored, sizeof stored, &length) < 0) return;
  // A short or damaged record: what is missing counts 0, and no count leaves the page table.
  for (int i = 0; i < common::kPageCountSlots; ++i) {
    int16_t c = i * 2 < length ? stored[i] : 0;
    n.counts[i] = c < 0 ? 0 : (c > common::PlanPageLimit() ? static_cast<int16_t>(common::PlanPageLimit()) : c);
  }
  if ((kind == 2 || kind == 3 || kind == 4) && n.counts[0] < 1) n.counts[0] = 1;
  int total = 0, offset = 0;
  for (int i = 0; i < common::kPageCountSlots; ++i) {
    total += n.counts[i];
    if (i < n.slot) offset += n.counts[i];
  }
  n.totalPages = total;
  n.pageOffset = offset;
  n.pageCount = n.counts[n.slot];
  n.freePages = common::PlanPageLimit() - n.pageCount;
  common::RecoverStagedPageFiles();
  const ApplDllVezMu* host = common::Host();
  if (host && (host->system_flags & common::kGostFlag)) {
    if (kind == 1 || kind == 2) n.totalPages = n.counts[0] + n.counts[1];
    if (kind == 3 || kind == 4) {
      n.totalPages = n.pageCount;
      n.pageOffset = 0;
    }
  }
}

namespace common {
namespace {

// Stores the page counts (see SavePlanPageCounts); false when a store was named and the write failed.
bool StorePlanPageCounts() {
  PageNumbering& n = Pages();
  const int kind = CurrentPlanKind();
  n.counts[n.slot] = static_cast<int16_t>(n.pageCount);
  int total = 0;
  for (int16_t c : n.counts) total += c;
  n.totalPages = total;
  const ApplDllVezMu* host = Host();
  if (host && (host->system_flags & kGostFlag) && (kind == 3 || kind == 4)) n.totalPages = n.pageCount;
  const PageCountLocation& at = n.location;
  if (at.unit <= 0) return true;
  if (DataBaseSegmensWrite(at.unit, at.level, at.element, at.segment, n.counts, sizeof n.counts) < 0) return false;
  ClearProjectTreePagesState(CurrentField());
  return true;
}

// Stores the page counts and commits the store's writes, so that a process ended right after
// keeps them; true when they are kept. A run that holds the store's commits keeps them in its
// transaction (the commit is then the run's).
bool CommitPlanPageCounts() {
  if (!StorePlanPageCounts()) return false;
  const int unit = Pages().location.unit;
  return unit <= 0 || DataBaseUnitCloseOpen(unit) >= 0;
}

}  // namespace
}  // namespace common

void SavePlanPageCounts(void) { common::StorePlanPageCounts(); }

void MakePlanPageFilePath(int page, char* out) {
  char folder[MAX_PATH], name[MAX_PATH];
  MakePlanPageFileName(page, folder, name);
  common::SetSlot(out, MAX_PATH, (std::string(folder) + name).c_str());
}

int LoadPlanPage(int page) {
  PlanStateRecord* p = common::Module().planState;
  if (!p || !common::ValidPlanKind(p->plan_kind) || page < 1 || page > common::ScratchPage()) return 1;
  p->current_page = static_cast<int16_t>(page);
  LoadPlanPageGraphics();
  int result = common::CallLoadLogicalPage(page);
  ApplPageToolSet(Pages().pageCount, page, Pages().pageOffset);
  return result;
}

int SaveCurrentPlanPage(int page) {
  ApplDllVezMu* host = common::Host();
  if (!common::EditAllowed()) return 0;
  int result = 0;
  common::PageNumbering& n = Pages();
  if (common::FieldStoreWritable() && common::ValidPlanKind(common::CurrentPlanKind()) && page >= 1 &&
      page <= common::ScratchPage()) {
    const bool logical = host->logical_page_state != common::kNoLogicalPage;
    const bool sheetChanged = host->drawing_size && host->drawing_size->changed != 0;
    // Saving page count + 1 (or any later page) with something on it extends the plan, but never
    // over a page whose save failed: the count names only stored pages.
    const bool extends = (common::DrawingChanged() || logical || sheetChanged) && n.pageCount < page &&
                         page <= common::PlanPageLimit() && (n.unstoredPage == 0 || page <= n.unstoredPage);
    bool failed = false, saved = false;
    if (logical) {
      const int stored = common::CallSaveLogicalPage(page);
      if (stored == -1)
        saved = true;
      else if (common::PageHooks().saveLogicalPage)
        failed = true;
    }
    // The sheet is written as the page it becomes: an extending page counts as within the plan.
    const common::PlanPageGraphicsSave graphics = common::StorePlanPageGraphics(page, extends ? page : n.pageCount);
    if (graphics == common::PlanPageGraphicsSave::kWritten) saved = true;
    if (graphics == common::PlanPageGraphicsSave::kFailed) failed = true;
    if (failed) {
      // The count stays as it was, and no later page extends it past this one until it is stored.
      if (page > n.pageCount && (n.unstoredPage == 0 || page < n.unstoredPage)) n.unstoredPage = page;
      common::ReportUnstoredPlanPage(page);
      result = common::kPlanPageNotStored;
    } else {
      if (page == n.unstoredPage) n.unstoredPage = 0;
      // The page is written first and the longer count stored and committed after it, so that a
      // process ended in between leaves a count that names only stored pages.
      if (extends) {
        n.pageCount = page;
        n.freePages = common::PlanPageLimit() - page;
        common::CommitPlanPageCounts();
      }
      result = saved ? 1 : 0;
    }
  }
  ApplPageToolSet(n.pageCount, page, n.pageOffset);
  return result;
}

int LastPlanPageGraphicsLoad(void) { return common::LastGraphicsLoad(); }

int LoadPlanPageGraphics(void) {
  ApplDllVezMu* host = common::Host();
  PlanStateRecord* p = common::Module().planState;
  if (!host || !p) return 0;
  const int kind = p->plan_kind;
  char folder[MAX_PATH], name[MAX_PATH];
  MakePlanPageFileName(p->current_page, folder, name);
  common::StagedPageFileName(p->current_page, name);
  const bool baseSheet = kind == 6 && common::CurrentField() == 255;
  DrawingPageDescriptor* base = static_cast<DrawingPageDescriptor*>(host->page_drawing_descriptor);
  if (baseSheet && base) SetOriginalDrawingSTROVANDataPage(base);
  const DrawingSizeBlock* defaults = common::PageSettingsDefaults();
  DrawingDataAdress(1);
  int result = LoadStrovanTervlap(0, common::kPlanPageSignature, folder, name, defaults ? host->drawing_size : nullptr,
                                  defaults ? static_cast<int>(sizeof(DrawingSizeBlock)) : 0, 1);
  common::LastGraphicsLoad() = result;
  DrawingSizeBlock* z = host->drawing_size;
  if (baseSheet && base && z) {
    // The single-line base sheet keeps the size and scale of the base-sheet drawing.
    bool differs = false;
    if (z->sheetWidth != base->sheetWidth || z->sheetHeight != base->sheetHeight) {
      z->sheetWidth = base->sheetWidth;
      z->sheetHeight = base->sheetHeight;
      differs = true;
    }
    if (z->drawingScale != base->drawingScale) {
      z->drawingScale = base->drawingScale;
      z->scaleValue59 = base->scaleValue59;
      z->gridSpacing76 = base->gridSpacing76;
      memcpy(z->scaleText, base->scaleText, sizeof z->scaleText);
      differs = true;
    }
    if (differs) SetDrawingSize();
  }
  if (defaults && z) {
    if (result == 0) {
      memcpy(z, defaults, sizeof *z);
      SetDrawingSize();
      z->changed = 0;
      ViewSet();
      SetSrollButtom();
    }
    ApplyProjectSegment6ToHost();
  }
  if (kind != 12 && z) {
    double scale = z->drawingScale > 0 ? z->drawingScale : 1.0;
    z->originX = -13.0 / scale;
    z->originY = -37.0 / scale;
    z->textOffset302 = 0;
    z->textModeWord = 2;
  }
  WriteDrawigSizeText(Pages().sheetSizeText, sizeof Pages().sheetSizeText);
  UpdateMainWindowTitle(1);
  return result;
}

namespace common {

PlanPageGraphicsSave StorePlanPageGraphics(int page, int pageCount) {
  ApplDllVezMu* host = Host();
  if (!host) return PlanPageGraphicsSave::kNothing;
  DrawingDataAdress(1);
  const bool withSettings = PageSettingsDefaults() != nullptr;
  DrawingSizeBlock* z = host->drawing_size;
  const DrawingSettingsBlock* s = host->drawing_settings;
  if (z && s && (z->sheetGridX != s->gridStepX || z->sheetGridY != s->gridStepY) && page <= pageCount && withSettings)
    z->changed = 1;
  PlanPageGraphicsSave result = PlanPageGraphicsSave::kNothing;
  const bool settingsChanged = z && z->changed && withSettings;
  if ((DrawingChanged() || settingsChanged) && ValidPlanKind(CurrentPlanKind()) && page >= 1 && page <= ScratchPage()) {
    char folder[MAX_PATH], name[MAX_PATH];
    MakePlanPageFileName(page, folder, name);
    // A staged drawing is put in place only after the run's commit: a page whose place cannot
    // take a file (a folder stands there) is not stored, as it is not without staging.
    const DWORD place = GetFileAttributesA((std::string(folder) + name).c_str());
    const bool placeTaken = place != INVALID_FILE_ATTRIBUTES && (place & FILE_ATTRIBUTE_DIRECTORY);
    if (!placeTaken) StagePageFile(page, name);
    bool written = false, tried = true;
    if (placeTaken) {
      written = false;  // the page is not stored
    } else if (withSettings) {
      // The page's own drawing settings go with it; they are stored as not changed (and stay
      // changed when the file could not be written).
      z->changed = 0;
      written = SaveStrovanTervlap(kPlanPageSignature, folder, name, z) != 0;
      if (!written) z->changed = 1;
    } else if (SheetHasRecords()) {
      written = SaveStrovanTervlap(kPlanPageSignature, folder, name, nullptr) != 0;
    } else {
      tried = false;
      std::string path = std::string(folder) + name;
      DeleteFileA(path.c_str());
      UnstagePageFile(page);
    }
    if (written) {
      result = PlanPageGraphicsSave::kWritten;
      if (Module().ond) Module().ond->plan_changed = 1;
    } else if (tried) {
      result = PlanPageGraphicsSave::kFailed;
    }
  }
  if (!PageRunBusy()) UpdatePageNavigationButtons();
  return result;
}

void ReportUnstoredPlanPage(int page) {
  char path[MAX_PATH];
  MakePlanPageFilePath(page, path);
  report::ShowFileError(nullptr, path);
}

}  // namespace common

int SavePlanPageGraphics(int page) {
  return common::StorePlanPageGraphics(page, Pages().pageCount) == common::PlanPageGraphicsSave::kWritten ? 1 : 0;
}

int DeleteSurplusPageFiles(void) {
  common::PageNumbering& n = Pages();
  const int current = common::CurrentPlanPage();
  if (current < 1 || current >= n.pageCount) return 0;
  // The shorter count is stored and committed before a page file goes: a process ended in between
  // leaves surplus files that no count names, never a count that names a deleted page. While the
  // count is not kept, every page stays.
  const int before = n.pageCount;
  n.pageCount = current;
  n.freePages = common::PlanPageLimit() - current;
  if (!common::CommitPlanPageCounts()) return 1;
  for (int page = current + 1; page <= before; ++page) {
    if (common::DeleteStagedPageFile(page)) continue;
    char path[MAX_PATH];
    MakePlanPageFilePath(page, path);
    DeleteFileA(path);
  }
  return 1;
}

void GoToPlanPage(int page) {
  if (page < 1 || page > Pages().pageCount) {
    MessageBeep(0);
    return;
  }
  common::OpenPlanPage(page, true);
}

void GoToNewPlanPage(void) {
  if (Pages().pageCount >= common::PlanPageLimit()) {
    MessageBeep(0);
    return;
  }
  common::OpenPlanPage(Pages().pageCount + 1, false);
}

void GoToAdjacentPlanPage(int next) {
  const int current = common::CurrentPlanPage();
  if (next) {
    // Page 512 is the last page; the page after it is never opened.
    if (current > Pages().pageCount || current >= common::PlanPageLimit()) {
      MessageBeep(0);
      return;
    }
    common::OpenPlanPage(current + 1, true);
    return;
  }
  if (current <= 1) {
    MessageBeep(0);
    return;
  }
  common::OpenPlanPage(current - 1, true);
}

int RunLapKijelolBox(int currentPage) {
  common::PageDialogHooks& d = common::PageDialogs();
  int chosen = currentPage;
  if (!d.choosePage || !d.choosePage(common::Host() ? common::Host()->main_window : nullptr, currentPage, &chosen))
    return currentPage;
  if (chosen == currentPage) {
    UpdatePageNavigationButtons();
    return currentPage;
  }
  if (chosen > common::PlanPageLimit()) chosen = Pages().pageCount;
  if (chosen < 1) return currentPage;
  common::OpenPlanPage(chosen, true);
  return chosen;
}

void UpdatePageNavigationButtons(void) {
  const int count = Pages().pageCount;
  const int current = common::CurrentPlanPage();
  const bool newDisabled = count >= common::PlanPageLimit() || count < current || !common::EditAllowed();
  const bool previousDisabled = current <= 1;
  const bool nextDisabled = current > count || current >= common::PlanPageLimit();
  DisabledSTROVANToolBar(1001, newDisabled ? 1 : 0);
  DisabledSTROVANToolBar(13004, previousDisabled ? 1 : 0);
  DisabledSTROVANToolBar(13005, nextDisabled ? 1 : 0);
  SetMainSTROVANPageBars(newDisabled ? 0 : 1, previousDisabled ? 0 : 1, nextDisabled ? 0 : 1);
}

void UpdateMainWindowTitle(int withPage) {
  ApplDllVezMu* host = common::Host();
  const Ond* ond = common::Module().ond;
  if (!host || (host->system_flags & common::kTitleFrozenFlag)) return;
  const common::PageTexts& t = common::Texts();
  const int kind = common::CurrentPlanKind();
  const common::ProjectStoreState& st = common::Stores();
  std::string title = "Brinvexo STROVAN V10.1";
  title += " - ";
  const std::string listName = common::Slot(Pages().listName, sizeof Pages().listName);
  if (kind == 14) {
    title += t.list + listName;
  } else {
    std::string project =
        ond && ond->system_state ? common::Slot(ond->system_state->project_name, sizeof ond->system_state->project_name)
                                 : std::string();
    title += std::string(t.project) + " [" + project + "] ";
    title += common::Slot(st.header.name, sizeof st.header.name) + " " +
             common::Slot(st.header.second_name, sizeof st.header.second_name) + ", ";
    int field = common::CurrentField();
    int index = field == 0 || field == 255 ? 0 : field - 1;
    const ProjectFieldDescriptions& d = st.descriptions;
    char fieldPart[96];
    snprintf(fieldPart, sizeof fieldPart, "(%i.) =%s, ", field, common::Slot(d.names[index], sizeof d.names[index]).c_str());
    title += std::string(t.field) + fieldPart;
    title += common::Slot(d.descriptions[index], sizeof d.descriptions[index]) + " " +
             common::Slot(d.texts[index], sizeof d.texts[index]) + ", ";
  }
  if (!withPage) {
    title += " - - - ";
    title += " - ";
  } else {
    title += common::PlanKindFullName(kind) + ":";
    const PlanStateRecord* p = common::Module().planState;
    if ((kind == 8 || kind == 10)) {
      if (const MountingPlaceRecord* place = common::CurrentPlace()) {
        char sign = common::Module().settings ? common::Module().settings->place_sign : '+';
        title += std::string(1, sign) + common::Slot(place->designation, sizeof place->designation) + " " +
                 common::Slot(place->name, sizeof place->name);
      }
    } else if (kind == 12 && p) {
      char set[32];
      snprintf(set, sizeof set, " [%i.]/", p->technical_plan_number);
      title += set;
    }
  }
  std::string pagePart;
  const int page = common::CurrentPlanPage();
  if (page >= 1 && page <= common::PlanPageLimit()) {
    char number[32];
    snprintf(number, sizeof number, " %2i. ", page + Pages().pageOffset);
    pagePart = std::string(number) + t.page;
  }
  title += pagePart;
  SetWindowTextA(host->main_window, title.c_str());
  if (host->drawing_size) common::SetSlot(host->drawing_size->sheetText, t.sheet);
  std::string status = (kind < 1 || kind >= 20) ? std::string(t.sheet) : common::PlanKindShortName(kind);
  if (kind == 14) status = listName;
  status += ":" + pagePart;
  common::SetSlot(host->page_text, status.c_str());
}

void PrepareStampTexts(void) {
  common::TitleBlockPageTexts& b = common::TitleBlockPageBuffers();
  const common::PageNumbering& n = Pages();
  const ProjectSettingsRecord* s = common::Module().settings;
  snprintf(b.pageNumber, sizeof b.pageNumber, "%i", common::CurrentPlanPage() + n.pageOffset);
  snprintf(b.pageTotal, sizeof b.pageTotal, "%i", n.totalPages);
  const int field = common::CurrentField();
  const common::ProjectStoreState& st = common::Stores();
  if (field == 0) {
    common::SetSlot(b.fieldText, "ME??");
  } else {
    std::string text;
    if (s && s->field_sign) text += s->field_sign;
    text += common::Slot(st.fieldHeader.id, sizeof st.fieldHeader.id);
    common::SetSlot(b.fieldText, text.c_str());
  }
  const MountingPlaceRecord* place = common::CurrentPlace();
  if (place) {
    std::string text;
    if (s && s->place_sign) text += s->place_sign;
    text += common::Slot(place->designation, sizeof place->designation);
    const PlanStateRecord* p = common::Module().planState;
    if (p && p->place_panel < kMountingPlaceRails)
      text += common::Slot(place->panel_names[p->place_panel], sizeof place->panel_names[p->place_panel]);
    common::SetSlot(b.placePanel, text.c_str());
    common::SetSlot(b.placeName, common::Slot(place->name, sizeof place->name).c_str());
  } else {
    common::SetSlot(b.placePanel, "");
    common::SetSlot(b.placeName, "-");
  }
  common::SetSlot(b.fieldGroup, "");
  common::SetSlot(b.fieldGroupText, "");
  if (field >= 1 && field <= 255) {
    int group = st.fieldTable.entries[field - 1].group;
    if (group >= 1 && group <= 64) {
      const uint8_t* g = st.fieldTable.groups[group - 1];
      std::string sign = s && s->field_group_sign ? std::string(1, s->field_group_sign) : std::string();
      // A group slot: int16 order number, sign (17 bytes), name (64 bytes).
      const char* slot = reinterpret_cast<const char*>(g);
      common::SetSlot(b.fieldGroup, (sign + common::Slot(slot + 2, 17)).substr(0, 18).c_str());
      common::SetSlot(b.fieldGroupText, common::Slot(slot + 19, 64).c_str());
    }
  }
  BindStampChangeTexts();
}

// ---- StagedPageRun page drawings ----

namespace common {

namespace {

constexpr char kStagedSuffix[] = ".new";
constexpr char kStagedJournal[] = "PageFiles.jrn";

struct StagedPageSet {
  bool on = false;
  std::map<int, bool> pages;  // page -> its drawing staged (true) or deleted (false)
  bool journaled = false;  // the journal was written, with these counts
  int countBefore = 0, countAfter = 0;
};

StagedPageSet& StagedPageRun() {
  static StagedPageSet staged;
  return staged;
}

std::string StagedPageFilePath(int page) {
  char path[MAX_PATH];
  MakePlanPageFilePath(page, path);
  return path;
}

std::string StagedPageJournalPath() {
  char folder[MAX_PATH], name[MAX_PATH];
  MakePlanPageFileName(1, folder, name);
  return std::string(folder) + kStagedJournal;
}

// Each staged page put in place (its drawing renamed over the page's file, or the file deleted).
// The staged drawing was written whole beside the page's file, so the rename alone puts it in
// place; a rename that fails keeps it there and is reported. The pages not put in place are
// left in *left (true when there are none).
bool PutStagedPagesInPlace(const std::map<int, bool>& pages, std::map<int, bool>* left) {
  left->clear();
  for (const auto& [page, written] : pages) {
    const std::string path = StagedPageFilePath(page);
    if (!written) {
      DeleteFileA(path.c_str());
      continue;
    }
    const std::string staged = path + kStagedSuffix;
    if (GetFileAttributesA(staged.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    if (MoveFileExA(staged.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) continue;
    (*left)[page] = true;
    ReportUnstoredPlanPage(page);
  }
  return left->empty();
}

bool WriteStagedPageJournalOf(int countBefore, int countAfter, const std::map<int, bool>& pages) {
  const std::string text = StagedPageJournalText(countBefore, countAfter, pages);
  AtomicFile file(StagedPageJournalPath());
  return file.Create() && file.Write(text.data(), text.size()) && file.Commit();
}

// The staged pages of a committed run put in place. The journal goes when all of them are; else
// a run that has one leaves it naming only those still to do (or as it was when that cannot be
// written), and the next reading of the page counts tries them again.
bool FinishStagedPages(bool journaled, int countBefore, int countAfter, const std::map<int, bool>& pages) {
  std::map<int, bool> left;
  if (PutStagedPagesInPlace(pages, &left)) {
    DeleteFileA(StagedPageJournalPath().c_str());
    return true;
  }
  if (journaled) WriteStagedPageJournalOf(countBefore, countAfter, left);
  return false;
}

void DropStagedPages(const std::map<int, bool>& pages) {
  for (const auto& entry : pages) DeleteFileA((StagedPageFilePath(entry.first) + kStagedSuffix).c_str());
}

}  // namespace

void StagePageFiles() {
  StagedPageRun() = StagedPageSet();
  StagedPageRun().on = true;
}

bool PageFilesStaged() { return StagedPageRun().on; }

void StagedPageFileName(int page, char* name) {
  const StagedPageSet& s = StagedPageRun();
  if (!s.on || s.pages.find(page) == s.pages.end()) return;
  const size_t length = strlen(name);
  if (length + sizeof kStagedSuffix <= MAX_PATH) memcpy(name + length, kStagedSuffix, sizeof kStagedSuffix);
}

void StagePageFile(int page, char* name) {
  StagedPageSet& s = StagedPageRun();
  if (!s.on) return;
  s.pages[page] = true;
  StagedPageFileName(page, name);
}

void UnstagePageFile(int page) {
  StagedPageSet& s = StagedPageRun();
  if (!s.on) return;
  DeleteFileA((StagedPageFilePath(page) + kStagedSuffix).c_str());
  s.pages[page] = false;
}

bool DeleteStagedPageFile(int page) {
  if (!StagedPageRun().on) return false;
  UnstagePageFile(page);
  return true;
}

std::string StagedPageJournalText(int countBefore, int countAfter, const std::map<int, bool>& pages) {
  std::string text = std::to_string(countBefore) + " " + std::to_string(countAfter) + "\n";
  for (const auto& [page, written] : pages) text += std::to_string(page) + (written ? " 1\n" : " 0\n");
  return text;
}

bool ParseStagedPageJournal(const std::string& text, int* countBefore, int* countAfter, std::map<int, bool>* pages) {
  pages->clear();
  const char* p = text.c_str();
  int read = 0;
  if (sscanf(p, "%d %d%n", countBefore, countAfter, &read) != 2) return false;
  if (*countBefore < 0 || *countAfter < 0 || *countBefore > kLargestPlanPageLimit || *countAfter > kLargestPlanPageLimit)
    return false;
  p += read;
  int page = 0, written = 0;
  while (sscanf(p, "%d %d%n", &page, &written, &read) == 2) {
    if (page < 1 || page > kLargestPlanPageLimit + 1 || (written != 0 && written != 1)) return false;
    (*pages)[page] = written != 0;
    p += read;
  }
  while (*p == ' ' || *p == '\n' || *p == '\r') ++p;
  return *p == 0;
}

bool WriteStagedPageJournal(int countBefore, int countAfter) {
  StagedPageSet& s = StagedPageRun();
  if (!s.on) return true;
  if (s.pages.empty()) return true;
  s.countBefore = countBefore;
  s.countAfter = countAfter;
  s.journaled = WriteStagedPageJournalOf(countBefore, countAfter, s.pages);
  // Without its journal a run stopped while its drawings are put in place cannot be finished
  // later: the user is told, with the journal's path.
  if (!s.journaled) report::ShowFileError(nullptr, StagedPageJournalPath().c_str());
  return s.journaled;
}

bool CommitStagedPageFiles() {
  StagedPageSet& s = StagedPageRun();
  if (!s.on) return true;
  const bool inPlace = FinishStagedPages(s.journaled, s.countBefore, s.countAfter, s.pages);
  s = StagedPageSet();
  return inPlace;
}

void DiscardStagedPageFiles() {
  StagedPageSet& s = StagedPageRun();
  if (!s.on) return;
  DropStagedPages(s.pages);
  DeleteFileA(StagedPageJournalPath().c_str());
  s = StagedPageSet();
}

void RecoverStagedPageFiles() {
  if (StagedPageRun().on) return;
  const std::string journal = StagedPageJournalPath();
  HANDLE file = CreateFileA(journal.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  char buffer[16384];
  DWORD length = 0;
  const BOOL read = ReadFile(file, buffer, sizeof buffer - 1, &length, nullptr);
  CloseHandle(file);
  buffer[read ? length : 0] = 0;
  int before = 0, after = 0;
  std::map<int, bool> pages;
  // The store's page count tells whether the run's writes were committed: then its drawings are
  // put in place, else they are dropped. A journal that does not read is dropped with nothing.
  if (ParseStagedPageJournal(buffer, &before, &after, &pages)) {
    if (after != before && Pages().pageCount == after) {
      FinishStagedPages(true, before, after, pages);
      return;
    }
    DropStagedPages(pages);
  }
  DeleteFileA(journal.c_str());
}

}  // namespace common
