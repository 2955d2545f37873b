// The file runs of the project lists (see project_list_run.h).
#include "lists/project_list_run.h"

#include <memory>
#include <string>
#include <vector>

#include <hubrix/messages.h>

#include "common/base/atomic_file.h"
#include "common/titleblock/company_sign.h"
#include "core/docuvane_state.h"
#include "libs/dbase/code_page_conversion.h"
#include "libs/dbase/dbase_table.h"
#include "lists/project_list_settings.h"
#include "lists/project_list_source.h"
#include "lists/project_list_tables.h"
#include "lists/project_list_text.h"

namespace docuvane {
namespace {

// Writes the project lists to files on a worker thread while a modal progress dialog waits.
// StartProjectListRun stores mode and owner in the shared run record and opens the dialog, which
// posts itself a command to start the worker. The worker walks the source, writes the text file or
// the tables, records the result and posts the end command, on which the dialog joins the thread
// and closes. The buttons only raise the stop flag that the walk polls.
constexpr int kStartListWorker = 21001;
constexpr int kListWorkerEnded = 21002;
constexpr int kShownField = 32101;
constexpr int kShownPlace = 32102;
constexpr size_t kTextChunk = 8192;

void ReportListFile(HWND owner, int message, const std::string& path) {
  StrovanBoxQuestion(owner, Resources(), message, path.c_str(), kStopIcon, 0);
}

// The text list into its file: every line CR LF in front, so that the file begins with one and
// has none at its end.
bool WriteTextListFile(HWND owner, ProjectListSource& source, const std::function<bool()>& stopped) {
  // A reference to the live settings, not a copy: the run uses values not yet saved with OK, and
  // they must not change while it goes on.
  const ProjectListSettingsState& s = ProjectLists();
  const std::string path = ProjectListFilePath(s.live.ProjectListTxtName, ".Txt");
  common::AtomicFile file(path);
  if (!file.Create()) {
    ReportListFile(owner, kListFileNotCreated, path);
    return false;
  }
  std::string pending;
  bool written = true;
  BuildProjectTextList(s.live, s.mountingColumn, source, LoadProjectListTexts(), stopped,
                       [&pending, &written, &file](const std::string& line) {
                         pending += "\r\n" + line;
                         // Lines are gathered to 8192 bytes or more before a write. After one
                         // failed write no further chunk goes out, and the commit below is
                         // skipped.
                         if (pending.size() >= kTextChunk && written) {
                           written = file.Write(pending.data(), pending.size());
                           pending.clear();
                         }
                       });
  // The remainder has to be written before the commit. A stopped run comes here too, so the lines
  // gathered until then become the file.
  written = written && (pending.empty() || file.Write(pending.data(), pending.size())) && file.Commit();
  if (!written) {
    file.Discard();
    ReportListFile(owner, kListFileNotWritten, path);
  }
  return written;
}

// Modes 2 and 3 write their table whatever the switches say; mode 1 follows them. ProjectListDBASE
// switches the field table and FieldListDBASE the place table, so with 1 and 0 mode 1 writes the
// field table alone.
bool WriteTables(HWND owner, int mode, ProjectListSource& source, const std::function<bool()>& stopped) {
  const ProjectListSettings& s = ProjectLists().live;
  std::unique_ptr<dbase::TableWriter> fields, places;
  if (mode == kListFieldTable || (mode == kListBothTables && s.ProjectListDBASE))
    fields = std::make_unique<dbase::TableWriter>(ProjectListFilePath(s.ProjectListDBASEName, ".Dbf"),
                                                  FieldListTableFields());
  if (mode == kListPlaceTable || (mode == kListBothTables && s.FieldListDBASE))
    places = std::make_unique<dbase::TableWriter>(ProjectListFilePath(s.FieldListDBASEName, ".Dbf"),
                                                  PlaceListTableFields());
  for (dbase::TableWriter* table : {fields.get(), places.get()})
    if (table && !table->Create()) {
      // The message tells a file that could not be created from one that was created but failed
      // after that. Either way both tables are dropped, so no half of the pair is put in place.
      ReportListFile(owner, table->created() ? kListFileNotWritten : kListFileNotCreated, table->path());
      if (fields) fields->Discard();
      if (places) places->Discard();
      return false;
    }
  // Mode 1 with both switches off has nothing to write and counts as a success.
  if (!fields && !places) return true;
  dbase::ConfixBinding binding;
  // One converter serves both tables. It is set before the first record and the binding is held
  // until both tables are finished or discarded.
  binding.Bind(true);
  for (dbase::TableWriter* table : {fields.get(), places.get()})
    if (table) table->SetConverter(binding.converter());

  TableWalkProgress progress;
  progress.field = [](const ListField& f) {
    // Runs on the worker, so the text is set through a message to the dialog's thread. That thread
    // must keep handling messages until the worker has posted its end. Without a dialog nothing is
    // shown.
    if (HWND dialog = ListRun().progress) SetDlgItemTextA(dialog, kShownField, f.signName.c_str());
  };
  progress.place = [](const ListPlace& p) {
    if (HWND dialog = ListRun().progress) SetDlgItemTextA(dialog, kShownPlace, p.signDesignation.c_str());
  };
  const bool walked = WriteProjectListTables(source, LoadProjectListTexts(), fields.get(), places.get(), stopped, progress);
  // Each table is put in place when all of it was written, a stopped run's too (its head counts the
  // records written); one that failed is dropped and the older file stays.
  bool ok = true;
  for (dbase::TableWriter* table : {fields.get(), places.get()}) {
    if (!table) continue;
    if (walked && !table->failed() && table->Finish()) continue;
    table->Discard();
    // Only the first failure is reported, but the loop goes on, so a good second table is still
    // put in place after a bad first one. A failed walk drops both.
    if (ok) ReportListFile(owner, kListFileNotWritten, table->path());
    ok = false;
  }
  binding.Release();
  return ok;
}

DWORD WINAPI ProjectListThread(LPVOID) {
  ProjectListRun& run = ListRun();
  StoreListSource source(run.owner);
  const std::function<bool()> stopped = [] { return ListRun().stop != 0 || State().workerStop != 0; };
  // The result is stored before running is cleared, because the dialog reads failed as soon as it
  // sees running at 0.
  run.failed = !RunProjectListFiles(run.progress ? run.progress : run.owner, run.mode, source, stopped);
  run.running = 0;
  run.stop = 1;
  State().ModuleWorkerBusy = 0;
  // Posted, not sent: the dialog answers by joining this thread, and a sent message would leave
  // each waiting for the other.
  if (HWND dialog = run.progress) PostMessageA(dialog, WM_COMMAND, kListWorkerEnded, 0);
  return 0;
}

void StartListWorker() {
  // The dialog stays until it is closed when the worker cannot start.
  if (!StartModuleWorkerThread(ProjectListThread)) ListRun().running = 0;
}

}  // namespace

ProjectListRun& ListRun() {
  static ProjectListRun run;
  return run;
}

std::string ProjectListFilePath(const char* name, const char* extension) {
  // Folder and name are joined without a separator, so the folder path has to end with one. A null
  // name counts as empty.
  return std::string(State().ProjectFolderPath) + (name ? name : "") + extension;
}

bool RunProjectListFiles(HWND owner, int mode, ProjectListSource& source, const std::function<bool()>& stopped) {
  // The lists' company texts are the project's: its "Cegjel.dat" is read, and made when missing.
  common::LoadCompanySignFile(State().ProjectFolderPath);
  if (mode == kListTextFile) return WriteTextListFile(owner, source, stopped);
  return WriteTables(owner, mode, source, stopped);
}

void StartProjectListRun(HWND owner, int mode) {
  ProjectListRun& run = ListRun();
  // The busy flag is checked too, so a run does not start beside another worker of the module.
  if (run.running || State().ModuleWorkerBusy) {
    MessageBeep(MB_OK);
    return;
  }
  run.mode = mode;
  run.owner = owner;
  DialogBoxParamA(Resources(), "ProjectListGenBox", owner, ProjectListGenDlgProc, 0);
}

INT_PTR CALLBACK ProjectListGenDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ProjectListRun& run = ListRun();
  switch (message) {
    case WM_INITDIALOG:
      run.progress = dialog;
      run.stop = 0;
      run.running = 1;
      State().workerStop = 0;
      State().ModuleWorkerBusy = 1;
      // Posted, so that the worker starts only after the initialisation has returned, with the
      // dialog handle and flags already set.
      PostMessageA(dialog, WM_COMMAND, kStartListWorker, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kStartListWorker:
          StartListWorker();
          return TRUE;
        case IDOK:
        case IDCANCEL:
          run.stop = 1;
          // While the worker runs, a button only asks it to stop, and the dialog closes later on
          // the worker's end command. With no worker running the button closes it at once.
          if (!run.running) {
            run.progress = nullptr;
            EndDialog(dialog, run.failed ? 0 : 1);
          }
          return TRUE;
        case kListWorkerEnded:
          JoinModuleWorkerThread();
          run.progress = nullptr;
          EndDialog(dialog, run.failed ? 0 : 1);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace docuvane
