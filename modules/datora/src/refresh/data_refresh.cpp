// The data refresh (see data_refresh.h).
#include "refresh/data_refresh.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

// Two nested modal dialogs lead to one worker thread. ChoiceProc edits a working copy of the group
// bytes, and OK writes it to the module state block before the progress box opens. That box starts
// the worker, which takes its groups from the block and its source from Refresh(), not from
// parameters. The worker reports its end with a posted message, and until running is cleared the
// progress box refuses to close.
constexpr int kSourceList = 1111;
constexpr int kHelpButton = 2082;
constexpr int kRefreshHelpTopic = 101;
constexpr int kProjectReadUnit = 1;
// Indexed by group number. The last id, 31102 for group 9, does not follow the others, so a group
// cannot be computed from its control id.
const int kGroupBoxes[kRefreshGroups] = {1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 31102};

struct StampName {
  const char* prefix;
  int digit;
};
const StampName kStamps[16] = {{"AramElso_", 1}, {"Aram_", 2},     {"AramKesz_", 2}, {"AramKabel_", 2},
                               {"Egyvonal_", 1}, {"Egyvonal_", 2}, {"Szerel_", 1},   {"Szerel_", 2},
                               {"Elrendez_", 1}, {"Elrendez_", 2}, {"Muszaki_", 1},  {"Muszaki_", 2},
                               {"AdatLista_", 1}, {"AdatLista_", 2}, {"Lista_", 1},  {"Lista_", 2}};
// Counts from the start of kStamps, so the order of the table matters: index 13, AdatLista_2,
// still asks, while Lista_1 and Lista_2 at 14 and 15 do not.
constexpr int kAskedStamps = 14;

// The dialog's working copy of the ten refresh bytes.
uint8_t g_choice[kRefreshGroups];

std::string SourceFolder() {
  const SystemStateBlock* system = System();
  if (!system) return "";
  return Refresh().source == 0 ? FieldText(system->centre_folder, sizeof system->centre_folder)
                               : FieldText(system->data_folder, sizeof system->data_folder);
}

// Called on the worker thread. Setting the text sends a message to the dialog's thread and waits,
// so that thread must keep handling messages during the copy.
void ShowTarget(HWND progress, const std::string& target) {
  if (progress) SetDlgItemTextA(progress, kRefreshTargetText, target.c_str());
}

// The stamp files go to the current field's folder when the open project's settings name a field
// that the field table numbers; otherwise to the scope folder.
std::string StampFolder() {
  RefreshRun& r = Refresh();
  const SystemStateBlock* system = System();
  if (!r.projectSettingsRead && ProjectOpen() && system) {
    // Set before the store is opened, so a store that fails to open is not tried again.
    r.projectSettingsRead = true;
    const std::string name = FieldText(system->project_name, sizeof system->project_name);
    // For a project named Mill this is the projects folder followed by "Mill.All\Mill.Let".
    const std::string store = ScopeFolder(datascope::kScopeProject) + name + ".Let";
    if (DataBaseUnitOpen(kProjectReadUnit, store.c_str(), 1) >= 0) {
      LoadProjectSettingsRecord();
      common::ProjectStoreState& stores = common::Stores();
      // The flag is raised only around the reading of the field table and then gets its earlier
      // value back.
      const bool wasOpen = stores.projectOpen;
      stores.projectOpen = true;
      ReadFieldTable(kProjectReadUnit);
      stores.projectOpen = wasOpen;
      DataBaseUnitClose(kProjectReadUnit);
    }
  }
  const ProjectSettingsRecord* settings = common::Settings();
  const int field = settings && ProjectOpen() ? settings->current_field : 0;
  // Fields count from 1 and the table from 0, so field 3 reads entry 2. The range test must come
  // first, as it guards the index.
  if (field > 0 && field <= 255 && common::Stores().fieldTable.field_numbers[field - 1] > 0) {
    char folder[MAX_PATH] = {0};
    MakeEmblemFolderPath(2, field, folder);
    return folder;
  }
  return State().scopeFolder;
}

void MarkSymbolTableStale() {
  // Reset before the load call, so that the loader does not meet the earlier value.
  datascope::Scope().lastLoaded = -1;
  LoadScopeGrafikSymbolTable(1);
}

DWORD WINAPI RefreshWorker(LPVOID) {
  RefreshRun& r = Refresh();
  HWND progress = r.progress;
  CopyRefreshGroups(progress);
  // Must be cleared before the message is posted: the end message leads to IDCANCEL, which is
  // ignored while running is set, and the box would stay open.
  r.running = 0;
  if (progress) PostMessageA(progress, WM_COMMAND, kRefreshWorkerEnd, 0);
  return 0;
}

bool StartWorker() {
  DWORD id = 0;
  // Created suspended so that the lower priority holds from the thread's first instruction.
  HANDLE thread = CreateThread(nullptr, 0, RefreshWorker, nullptr, CREATE_SUSPENDED, &id);
  if (!thread) return false;
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  ResumeThread(thread);
  // Gives up only the handle; the thread runs on, and its end is learned from the posted message.
  CloseHandle(thread);
  return true;
}

INT_PTR CALLBACK ProgressProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  RefreshRun& r = Refresh();
  switch (message) {
    case WM_INITDIALOG:
      r.progress = dialog;
      r.running = 1;
      // Posted rather than called, so that the initialization of the dialog is finished before the
      // worker starts.
      PostMessageA(dialog, WM_COMMAND, kRefreshWorkerStart, 0);
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kRefreshWorkerStart:
          if (!StartWorker()) {
            // Without a worker no end message will come, so the flag is cleared here to let the
            // user close the box.
            r.running = 0;
            MessageBeep(0);
          }
          return 1;
        case kRefreshWorkerEnd: PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); return 1;
        case IDOK:
        case IDCANCEL:
          if (!r.running) EndDialog(dialog, LOWORD(wParam));
          return 1;
        default: return 0;
      }
    case WM_DESTROY: r.progress = nullptr; return 0;
    default: return 0;
  }
}

void RunProgress(HWND owner) {
  if (Refresh().running) {
    MessageBeep(0);
    return;
  }
  DialogBoxParamA(Resources(), "DataFreshBox", owner, ProgressProc, 0);
}

void FillSources(HWND dialog) {
  RefreshRun& r = Refresh();
  HWND list = GetDlgItem(dialog, kSourceList);
  if (!list) return;
  const ModuleTexts& t = State().texts;
  SendMessageA(list, CB_RESETCONTENT, 0, 0);
  const bool workspace = Scope() == datascope::kScopeWorkspace;
  if (workspace) r.source = 0;
  if (datascope::Scope().centerInUse) {
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.scopes[kNameCentral]));
    if (r.source == 0) SendMessageA(list, CB_SETCURSEL, 0, 0);
  } else {
    r.source = 1;
  }
  // In the workspace scope the data folder is the target itself, so it is not offered as a source.
  if (!workspace && datascope::Scope().workInUse) {
    // The row is 1 below the central entry and 0 when that entry is absent, hence the returned row
    // is used for the selection.
    const LRESULT row = SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.scopes[kNameWorkSpace]));
    if (r.source == 1) SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  }
}

void SourceChosen(HWND dialog) {
  const LRESULT row = SendDlgItemMessageA(dialog, kSourceList, CB_GETCURSEL, 0, 0);
  if (row != 0 && row != 1) {
    MessageBeep(0);
    return;
  }
  RefreshRun& r = Refresh();
  // A row number alone does not name the source: with the centre in use row 0 is the centre and
  // row 1 the data folder, without it row 0 is the data folder.
  if (Scope() == datascope::kScopeWorkspace)
    r.source = 0;
  else
    r.source = datascope::Scope().centerInUse ? static_cast<int>(row) : 1;
}

INT_PTR CALLBACK ChoiceProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // The boxes work on this copy, so Cancel leaves the state block as it was.
      memcpy(g_choice, State().block.refresh, sizeof g_choice);
      for (int g = 0; g < kRefreshGroups; ++g)
        CheckDlgButton(dialog, kGroupBoxes[g], g_choice[g] >= 1 ? BST_CHECKED : BST_UNCHECKED);
      FillSources(dialog);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      for (int g = 0; g < kRefreshGroups; ++g)
        if (id == kGroupBoxes[g]) {
          g_choice[g] = g_choice[g] >= 1 ? 0 : 1;
          CheckDlgButton(dialog, id, g_choice[g] ? BST_CHECKED : BST_UNCHECKED);
          return 1;
        }
      switch (id) {
        case kSourceList:
          if (HIWORD(wParam) == CBN_SELCHANGE) SourceChosen(dialog);
          return 1;
        case IDOK: {
          ModuleStateBlock& block = State().block;
          // Must precede RunProgress, because the worker reads the block and not g_choice. The
          // block is marked changed only when a byte really differs.
          for (int g = 0; g < kRefreshGroups; ++g)
            if (block.refresh[g] != g_choice[g]) {
              block.refresh[g] = g_choice[g];
              block.changed = 1;
            }
          RunProgress(dialog);
          // Reached after the progress box has closed, since RunProgress is modal.
          EndDialog(dialog, IDOK);
          return 1;
        }
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(kRefreshHelpTopic); return 1;
        default: return 0;
      }
    }
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(kRefreshHelpTopic); return 1;
    default: return 0;
  }
}

}  // namespace

RefreshRun& Refresh() {
  static RefreshRun run;
  return run;
}

// Unused places in the table are null and skipped. Group 4, for example, gives Keszulek.Sta,
// Keszulek.Msf and Tabulon.Ini, of which only the .Msf file asks. A group outside 0..9 gives an
// empty list.
std::vector<RefreshFile> RefreshGroupFiles(int group) {
  struct Base {
    const char* name;
    const char* extensions[3];
  };
  static const Base kBases[8][2] = {
      {{"Keretek", {".Sta"}}, {"Radadevo", {".Sta", ".Ini", ".Msf"}}},
      {{"Egyvonal", {".Sta", ".Ini", ".Msf"}}, {}},
      {{"Elrendez", {".Sta", ".Ini", ".Msf"}}, {}},
      {{"Szekreny", {".Sta", ".Ini", ".Msf"}}, {}},
      {{"Keszulek", {".Sta", ".Msf"}}, {"Tabulon", {".Ini"}}},
      {{"Kabelek", {".Sta", ".Msf"}}, {}},
      {{"Sorkapoc", {".Sta", ".Msf"}}, {}},
      {{"Anyagok", {".Sta", ".Msf"}}, {}},
  };
  std::vector<RefreshFile> files;
  if (group >= 0 && group < 8) {
    for (const Base& base : kBases[group])
      for (const char* extension : base.extensions)
        if (base.name && extension) files.push_back({std::string(base.name) + extension, strcmp(extension, ".Msf") == 0});
  } else if (group == kStampGroup) {
    for (int i = 0; i < 16; ++i) {
      char name[64];
      snprintf(name, sizeof name, "%s%-1i%s", kStamps[i].prefix, kStamps[i].digit, ".Emb");
      files.push_back({name, i < kAskedStamps ? 1 : 0});
    }
    files.push_back({"Cegjel.dat", 1});
  } else if (group == kSymbolTableGroup) {
    files.push_back({"GrfSymbol.Dat", 1});
  }
  return files;
}

int CopyRefreshGroups(HWND progress) {
  const std::string source = SourceFolder();
  const uint8_t* chosen = State().block.refresh;
  for (int group = 0; group < kRefreshGroups; ++group) {
    if (chosen[group] != 1) continue;
    // StampFolder may open the project store, so it is called only when the stamp group is chosen.
    const std::string target = group == kStampGroup ? StampFolder() : std::string(State().scopeFolder);
    for (const RefreshFile& file : RefreshGroupFiles(group)) {
      const std::string from = source + file.name, to = target + file.name;
      if (group == kSymbolTableGroup) EnsureSymbolFile(from.c_str());
      ShowTarget(progress, to);
      bool copied = false;
      // A nonzero answer ends the whole run, not just this group; files copied before it stay.
      if (CopyFileWithBuffer(progress, from.c_str(), to.c_str(), file.ask, &copied) != 0) return 0;
      if (group == kSymbolTableGroup && copied) MarkSymbolTableStale();
    }
  }
  return 1;
}

void RunDataRefresh(HWND owner) {
  // The running test also keeps the choice bytes from being edited while a worker reads them.
  if (Scope() == datascope::kScopeCentral || Refresh().running) {
    MessageBeep(0);
    return;
  }
  DialogBoxParamA(Resources(), "FreshDataBox", owner, ChoiceProc, 0);
}

}  // namespace datora
