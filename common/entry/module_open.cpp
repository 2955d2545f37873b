// The opening and closing frame of a drawing module's plan, the log viewer's jumps and the host's
// redraw callback.
#include "common/entry/module_open.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/log_viewer.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/pages/page_hooks.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/sqlite/project_database.h"
#include "common/sqlite/sqlite_layer.h"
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

constexpr int kCurrentVersionCode = 39;
constexpr int kStopIcon = 16;
constexpr int kRedrawingFlag = 0x2;

ApplDllVezMu* Host() { return Module().host; }

// Reads a fixed-width record field that may fill its whole width without a terminator; strnlen
// stops at the width, so nothing beyond the field is read.
std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

std::string ProjectName() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state) return std::string();
  return Slot(ond->system_state->project_name, sizeof ond->system_state->project_name);
}

std::string FieldName() { return Slot(Stores().fieldHeader.name, sizeof Stores().fieldHeader.name); }

// A message of the module's resource library with the stop icon and one button; the open ends.
int Refuse(int id, const std::string& text) {
  StrovanBoxQuestion(Host() ? Host()->main_window : nullptr, Module().resources, id, text.c_str(), kStopIcon, 0);
  return 1;
}

int CurrentField() { return Module().settings ? Module().settings->current_field : 0; }

}  // namespace

// The one open state of this library, created with its defaults on the first call and shared by
// opening, closing, the log jumps and the redraw callback.
ModuleOpenState& ModuleOpen() {
  static ModuleOpenState state;
  return state;
}

}  // namespace common

using common::ModuleOpen;
using common::Stores;

// Opens the project store, then the field store, then the SQLite database, each step relying on
// the ones before. Returns 0 when all of it succeeded and 1 as soon as a step fails. An early
// return does not close what is already open; the flags in Stores() record that, and
// CloseModuleFieldData closes by them.
int OpenModuleFieldData(void) {
  ApplDllVezMu* host = common::Host();
  Ond* ond = common::Module().ond;
  ProjectSettingsRecord* settings = common::Module().settings;
  if (!host || !ond || !ond->system_state || !settings) return 1;
  common::ModuleOpenState& open = ModuleOpen();
  // The flags are cleared before the first step that can fail, so a refused open does not leave
  // them describing an earlier project.
  Stores().projectOpen = false;
  Stores().fieldOpen = false;
  open.moduleStarted = false;
  open.planningStart = GetTickCount();
  DrawingDataAdress(1);
  grafik_layers_clear();
  common::SetDrawingChanged(false);

  const std::string project = common::ProjectName();
  if (project.empty() || project[0] == '.') return common::Refuse(52, "");

  char path[MAX_PATH];
  MakeProjectAllFilePath(project.c_str(), ".Let", path);
  ond->project_writable = 0;
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  int opened = DataBaseUnitOpen(Stores().projectUnit, path, 1);
  if (opened < 0) return 1;
  // Three outcomes: a negative result ends the open, 0 grants the write right, and a positive one
  // goes on with project_writable still 0.
  if (opened == 0) ond->project_writable = 1;
  Stores().projectOpen = true;

  LoadProjectSettingsRecord();

  const int code = GetProjectDataVersion(Stores().projectUnit);
  ond->project_version_code = code;
  // The order matters: code 1 is refused before the read-only test, and a code that does not count
  // as read-only must be exactly 39 to go on.
  if (code == 1) return common::Refuse(69, project);
  if (common::OpenedReadOnly(code)) {
    common::MakeProjectStoreReadOnly();
  } else if (code != common::kCurrentVersionCode) {
    return common::Refuse(51, project);
  }

  if (settings->current_field == 0) return common::Refuse(53, project);
  ReadCurrentFieldHeader(Stores().projectUnit);
  if (Stores().fieldHeader.state != 2) {
    // The suppression works once: it is used up here and the open still fails, but without message
    // 54. A successful open clears it as well, so it cannot silence a later failure.
    if (open.suppressMissingField) {
      open.suppressMissingField = false;
      return 1;
    }
    return common::Refuse(54, project + " - :" + common::FieldName());
  }

  // The field store: writable only under the current version code (message 51 for a signature
  // outside the ladder).
  if (OpenFieldDataFile(host->main_window, 1) != 0) return 1;
  if (code != common::kCurrentVersionCode) SetDataBaseOnlyReadAble(Stores().fieldUnit);
  if (CheckFieldDataSignature(Stores().fieldUnit) != 0) return 1;

  LoadFieldPlanState(1);
  ReadProjectHeader(Stores().projectUnit);
  ReadFieldTable(Stores().projectUnit);

  const int ident = GetSingleLineProjectIndent();
  ond->single_line_project_kind = ident;
  std::string folder;
  // Below 1 the data folder is the project's own: projects folder "P\" and project "Demo" give
  // "P\Demo.All\". From 1 up it is a centre folder, where the one in the Ond record takes
  // precedence over the system-wide one.
  if (ident < 1) {
    folder = common::Slot(ond->system_state->projects_folder, sizeof ond->system_state->projects_folder) + project +
             ".All\\";
  } else if (ond->single_line_centre_folder[0]) {
    folder = common::Slot(ond->single_line_centre_folder, sizeof ond->single_line_centre_folder);
  } else {
    folder = common::Slot(ond->system_state->centre_folder, sizeof ond->system_state->centre_folder);
  }
  common::SetDataFolder(folder.c_str());

  open.pasteData = GetPasteDataAdress();
  if (OpenProjectSqliteDatabase() != 0) return 1;

  // The callback goes in only after every store is open, and moduleStarted is set last because
  // DrawModuleOverlay draws nothing until then.
  host->page_redraw_callback = DrawModuleOverlay;
  host->host_flags &= ~common::kRedrawingFlag;
  open.suppressMissingField = false;
  open.moduleStarted = true;
  return 0;
}

// Brings the signature of a writable field store up to date. Returns 0 without reading anything if
// the project is not at the current version code or the store is closed or not writable; 1 means a
// read or write failed.
int CheckFieldDataSignature(int unit) {
  const Ond* ond = common::Module().ond;
  if (!ond || ond->project_version_code != common::kCurrentVersionCode || !ond->field_store_writable ||
      !Stores().fieldOpen)
    return 0;
  char signature[64] = {0};
  if (DataBaseNameRead(unit, 0, 1, signature, sizeof signature) < 0) return 1;
  if (strcmp(signature, common::kFieldDataSignature) == 0) return 0;
  if (DataBaseNameWrite(unit, 0, 1, common::kFieldDataSignature) < 0) return 1;
  static const char* const kWithoutListElements[] = {
      "FieldDataBase for Brinvexo STROVAN V7.0L",
      "FieldData for Brinvexo STROVAN V8.0L",
      "FieldData for Brinvexo STROVAN V8.4L",
      "FieldData for Brinvexo STROVAN V8.3L",
  };
  // Stores with one of these signatures get the new signature alone; any other differing signature
  // goes on to the segment step for elements 7 to 9.
  for (const char* s : kWithoutListElements)
    if (strcmp(signature, s) == 0) return 0;
  for (int element = 7; element <= 9; ++element) {
    // Raised to four segments; an element that holds more keeps them.
    int count = 0;
    // With a null list and length 0 the call is used for the count alone. An element with 2
    // segments is set to 4, one with 6 is left as it is.
    DataBaseGetSegmens(unit, 0, element, &count, nullptr, 0);
    if (count < 4 && DataBaseSetSegmens(unit, 0, element, 4) < 0) return 1;
  }
  return 0;
}

// Saves first and closes afterwards: the plan state, page, time log and versions need the field
// store open. Because each close depends on its flag or unit number, this also works after an open
// that stopped halfway.
void CloseModuleFieldData(void) {
  ApplDllVezMu* host = common::Host();
  Ond* ond = common::Module().ond;
  if (!host || !ond) return;
  common::ModuleOpenState& open = ModuleOpen();
  DeleteFloatingDesignationCursor();
  // Stays set after the close; the next successful OpenModuleFieldData clears it.
  host->host_flags |= common::kRedrawingFlag;
  if (Stores().fieldOpen) SaveFieldPlanState();
  SaveCurrentPlanPage(common::CurrentPlanPage());
  if (Stores().fieldOpen && ond->field_store_writable && ond->plan_changed) {
    UpdatePlanningTimeLog();
    // The versions the plan has recorded are raised to those in use, never replaced by them: a
    // plan once made with a newer certified database keeps that version.
    QualifiedVersions versions;
    memset(&versions, 0, sizeof versions);
    LoadPlanQualifiedVersions(Stores().fieldUnit, &versions);
    SavePlanQualifiedVersions(0, 1, 2, Stores().fieldUnit, versions);
  }
  ApplPageToolSet(-1, 0, 0);
  host->redraw_hook = nullptr;
  host->page_redraw_callback = nullptr;
  if (Stores().projectOpen) DataBaseUnitClose(Stores().projectUnit);
  Stores().projectOpen = false;
  if (Stores().fieldOpen) DataBaseUnitClose(Stores().fieldUnit);
  Stores().fieldOpen = false;
  if (open.masterDataUnit >= 0) DataBaseUnitClose(open.masterDataUnit);
  if (open.furtherUnit >= 0) DataBaseUnitClose(open.furtherUnit);
  // A negative unit means none is open, so resetting both keeps a second close from closing the
  // same number again.
  open.masterDataUnit = open.furtherUnit = -1;
  CloseSqliteDatabase();
  // The title block is saved while the field store's write right still holds.
  SaveEmblemPage(common::CurrentPlanKind(), common::CurrentPlanPage(), 1);
  FreeEmblemMemory();
  UpdateMainWindowTitle(1);
  grafik_layers_clear();
  open.moduleStarted = false;
}

// Changes the field within the open project: saves and closes the old field store, opens the new
// one, reloads the tables that depend on the field and then loads the page. A request for the
// current field returns at once, even for another page, so callers must change pages within a
// field themselves.
void SwitchToField(int field, int page) {
  ProjectSettingsRecord* settings = common::Module().settings;
  PlanStateRecord* plan = common::Module().planState;
  ApplDllVezMu* host = common::Host();
  if (!settings || !plan || !host || field < 1 || field > 255 || field == settings->current_field) return;
  const int oldField = settings->current_field;
  // Fields count from 1 and the table from 0, so field 3 reads entry 2. The value is kept now
  // because the offsets are read again further down.
  const int oldOffset = oldField >= 1 ? Stores().pageOffsets.first_page[oldField - 1] : 0;
  plan->change_marker = 1;
  // The sheet of the current page goes to its own field before that field's store closes.
  SaveCurrentPlanPage(plan->current_page);
  SaveFieldPlanState();
  if (Stores().fieldOpen) DataBaseUnitClose(Stores().fieldUnit);
  Stores().fieldOpen = false;
  if (common::Module().ond) common::Module().ond->field_state = 0;
  if (OpenFieldData(host->main_window, field) != 0) {
    // The old field comes back.
    if (common::Module().ond) common::Module().ond->field_state = 0;
    OpenFieldData(host->main_window, oldField);
    return;
  }
  settings->change_marker = 1;
  plan->plan_kind = 2;
  CheckFieldDataSignature(Stores().fieldUnit);
  LoadSzerhelyRecords();
  LoadBusWireTable();
  LoadTerminalStripList();
  LoadPlanPageCounts();
  LoadPlanStampData();
  ReadFieldPageNumberOffsets(Stores().projectUnit);
  plan->current_page = static_cast<int16_t>(page);
  // The title block is reloaded only if the two fields start at different page numbers: offsets 1
  // and 21 reload it, 21 and 21 do not.
  if (Stores().pageOffsets.first_page[field - 1] != oldOffset) LoadEmblemPage(plan->plan_kind, page, 1);
  LoadPlanPage(page);
  plan->change_marker = 1;
  LoadPlanMarkerText();
}

namespace common {

// Jumps to the position the log viewer holds, changing field or page as needed. It returns 1 even
// when the jump is refused with a beep, since the command counts as handled either way.
int GoToLogPosition(char letter, int moduleCode) {
  PlanStateRecord* plan = Module().planState;
  const bool positioned = letter == '-' || (letter >= 'A' && letter <= 'F');
  int kind = 0, field = 0, sub = 0, page = 0;
  double x = 0, y = 0;
  // The viewer call must stand before the page test, because it fills in page; short-circuiting
  // also spares the call when the letter or plan state already rules out a jump.
  if (!positioned || !plan || !LogViewerGetPosition(&kind, &field, &sub, &page, &x, &y) ||
      page < 1 || page > PlanPageLimit()) {
    MessageBeep(0);
  } else {
    const int current = CurrentPlanPage();
    // A field number outside 1 to 255 is taken as the current field, so only the page can change.
    if (field < 1 || field > 255 || field == CurrentField()) {
      // Page 1 is treated as having a different title block from the rest: going from 1 to 4 or
      // from 4 to 1 reloads it, from 2 to 5 does not.
      if ((current == 1) != (page == 1)) LoadEmblemPage(plan->plan_kind, page, 1);
      if (page != current) {
        SaveCurrentPlanPage(current);
        LoadPlanPage(page);
        plan->change_marker = 1;
      }
    } else {
      SwitchToField(field, page);
    }
    SetDrawingSize();
    ViewSet();
    SetSrollButtom();
    UpdatePageNavigationButtons();
  }
  const int code = moduleCode >= 0 ? moduleCode : CurrentPlanKind();
  // The field and page are asked for again here, after the jump, so the search covers the place
  // now shown and not the one left.
  if (ViewerAddSerchElem(letter, code, CurrentField(), 0, CurrentPlanPage())) ViewSet();
  WindowRedraw();
  return 1;
}

int OnLogViewerGoTo(const char* commandText, int moduleCode) {
  const char* at = commandText ? strstr(commandText, "Viewer") : nullptr;
  if (!at) return 0;
  const char* letter = strstr(at, "Viewer ");
  // The search text is 7 characters long, so index 7 is the character after the blank: "Viewer B"
  // gives B. With nothing after the blank, or no blank, the letter is 0 and the jump ends in a
  // beep.
  return GoToLogPosition(letter ? letter[7] : 0, moduleCode);
}

}  // namespace common

// Runs as the host's page redraw callback, drawing the highlights, the log element and then the
// page records onto the finished page.
void DrawModuleOverlay(HDC dc) {
  if (!ModuleOpen().moduleStarted) return;
  if (common::CurrentPlanKind() == 2) common::CallDrawCircuitPageHighlights();
  LogViewerDrawLogElem(dc, common::CurrentField(), 0, common::CurrentPlanPage());
  PrepareStampTexts();
  common::EmblemMemory& e = common::Emblem();
  // Without title block memory the descriptor is passed as null instead of pointing at an unfilled
  // one.
  common::OutputPageRecords(0, e.memory ? &e.descriptor : nullptr, nullptr, record_wiew);
  SetBaseCheckMouseSkip(20);
}
