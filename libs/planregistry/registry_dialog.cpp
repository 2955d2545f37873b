// The plan registry dialog and its run (see registry_dialog.h).
#include "registry_dialog.h"

#include <stdio.h>
#include <string.h>

#include <map>
#include <string>

#include <shellapi.h>
#include <tabulon.h>

#include <hubrix/messages.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_source.h"
#include "common/project/plan_data_segments.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "common/titleblock/company_sign.h"
#include "libs/dbase/code_page_conversion.h"
#include "plans_lists_settings.h"
#include "registry_collect.h"
#include "registry_entries.h"
#include "registry_html.h"
#include "registry_layout.h"
#include "registry_volumes.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "registry_fields.h"
#include "registry_walk.h"

namespace planregistry {
namespace {

constexpr int kScopeCurrent = 23001;  // 23001..23003: scope 0..2
constexpr int kSelectFields = 2025;
constexpr int kAllPages = 32101;
constexpr int kSelectedPages = 32102;
constexpr int kChoosePages = 32103;
constexpr int kKindText = 32104;      // 32104..32106: output kind 1..3
constexpr int kLinesPerPage = 1851;
constexpr int kLinesDown = 1852;
constexpr int kLinesUp = 1853;
constexpr int kFormFeed = 1854;
constexpr int kNewPagePerField = 29009;
constexpr int kFileNameEdit = 29012;
constexpr int kInFieldFolder = 29014;
constexpr int kInProjectFolder = 29015;
constexpr int kShownFileName = 32107;
constexpr int kOpenFile = 29019;
constexpr int kConversion = 1516;
constexpr int kConversionText = 1617;
constexpr int kConversionCheck = 1515;
constexpr int kStartRun = 1651;
constexpr int kNumbering = 29401;
constexpr int kStartRegistryWorker = 21001;
constexpr int kRegistryWorkerEnded = 21002;
constexpr int kProgressField = 29016;
constexpr int kRegistryProgressLine = 29017;
constexpr int kRegistryInformationIcon = 64;

constexpr int kRegistryStopIcon = 16;

using common::Resources;

RegistryDialogHost& RegistryHostSlot() {
  static RegistryDialogHost host;
  return host;
}

// "<projects folder><project>.All\" of the open facility.
std::string RegistryProjectFolder() {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return std::string();
  const SystemStateBlock& sys = *ond->system_state;
  return std::string(sys.projects_folder, strnlen(sys.projects_folder, sizeof sys.projects_folder)) +
         std::string(sys.project_name, strnlen(sys.project_name, sizeof sys.project_name)) + ".All\\";
}

std::string RegistryProjectName() {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return std::string();
  const SystemStateBlock& sys = *ond->system_state;
  return std::string(sys.project_name, strnlen(sys.project_name, sizeof sys.project_name));
}

bool RegistryModuleBusy() {
  const std::atomic<int>* busy = RegistryHost().moduleBusy;
  return busy && busy->load() != 0;
}

void SetRegistryModuleBusy(int value) {
  if (std::atomic<int>* busy = RegistryHost().moduleBusy) *busy = value;
}

struct RegistryDialogState {
  RegistryOptions edited;
  bool changed = false;
  bool filling = false;  // the dialog sets its own controls
};
RegistryDialogState& RegistryDialog() {
  static RegistryDialogState state;
  return state;
}

// "<n>.  =<id>  -  <name>", from the field header of the project store.
std::string RegistryFieldHeading(int field) {
  const FieldHeaderRecord& f = common::Stores().fieldHeader;
  std::string text = std::to_string(field) + ".  =" + std::string(f.id, strnlen(f.id, sizeof f.id));
  const size_t name = strnlen(f.name, sizeof f.name);
  if (name) text += "  -  " + std::string(f.name, name);
  return text;
}

void ShowRegistryFileName(HWND dialog) {
  const std::string path = MakeRegistryFileName(RegistryDialog().edited);
  SetDlgItemTextA(dialog, kShownFileName, path.c_str());
  bool exists = false;
  if (!path.empty()) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      exists = true;
      CloseHandle(h);
    }
  }
  EnableWindow(GetDlgItem(dialog, kOpenFile), exists);
}

void ShowRegistryLines(HWND dialog) {
  const RegistryOptions& o = RegistryDialog().edited;
  char text[32];
  snprintf(text, sizeof text, "%i sor..", o.linesPerPage);
  RegistryDialog().filling = true;
  SetDlgItemTextA(dialog, kLinesPerPage, text);
  RegistryDialog().filling = false;
  const bool textKind = o.outputKind == kRegistryText;
  EnableWindow(GetDlgItem(dialog, kLinesUp), textKind && o.linesPerPage < 256);
  EnableWindow(GetDlgItem(dialog, kLinesDown), textKind && o.linesPerPage > 10);
}

void ShowRegistryOutputKind(HWND dialog) {
  const RegistryOptions& o = RegistryDialog().edited;
  CheckRadioButton(dialog, kKindText, kKindText + 2, kKindText + o.outputKind - 1);
  const bool textKind = o.outputKind == kRegistryText;
  for (int id : {kNewPagePerField, kLinesPerPage, kFormFeed}) EnableWindow(GetDlgItem(dialog, id), textKind);
  EnableWindow(GetDlgItem(dialog, kConversion), o.outputKind == kRegistryDbase);
  ShowRegistryLines(dialog);
}

// The scope radios (23002, 23003 and 2025 as the control table has them: 2025 only for scope 1),
// the page radios, the check boxes and the file name controls.
void ShowRegistryScope(HWND dialog) {
  const RegistryOptions& o = RegistryDialog().edited;
  CheckRadioButton(dialog, kScopeCurrent, kScopeCurrent + 2, kScopeCurrent + o.scope);
  EnableWindow(GetDlgItem(dialog, kScopeCurrent), RegistryCurrentField() > 0);
  EnableWindow(GetDlgItem(dialog, kSelectFields), o.scope == 1);
  EnableWindow(GetDlgItem(dialog, kStartRun), RegistryCurrentField() > 0 || o.scope > 0);
  const bool selected = (o.flags & 1) != 0;
  CheckRadioButton(dialog, kAllPages, kSelectedPages, selected ? kSelectedPages : kAllPages);
  EnableWindow(GetDlgItem(dialog, kChoosePages), selected);
  CheckDlgButton(dialog, kNewPagePerField, o.newPagePerField ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kFormFeed, o.formFeed ? BST_CHECKED : BST_UNCHECKED);
  RegistryDialog().filling = true;
  SetDlgItemTextA(dialog, kFileNameEdit, o.fileName);
  RegistryDialog().filling = false;
  CheckRadioButton(dialog, kInFieldFolder, kInProjectFolder, o.inFieldFolder ? kInFieldFolder : kInProjectFolder);
}

void SetRegistryLines(HWND dialog, int lines) {
  RegistryDialog().edited.linesPerPage = lines < 10 ? 10 : (lines > 256 ? 256 : lines);
  RegistryDialog().changed = true;
  ShowRegistryLines(dialog);
}

void OpenRegistryFile(HWND dialog) {
  const std::string path = MakeRegistryFileName(RegistryDialog().edited);
  ShellExecuteA(dialog, "open", path.c_str(), nullptr, "ZarvoWin32\\Data\\", SW_SHOWNORMAL);
}

// The page selections edited for the registry's fields: the current field for scope 0, else every
// field, for the time of the editor.
void ChooseRegistryPages(HWND dialog) {
  ProjectSettingsRecord* settings = common::Module().settings;
  if (!settings || !RegistryHost().choosePages) return;
  const int32_t kept = settings->DocumentPageScope;
  settings->DocumentPageScope = RegistryDialog().edited.scope == 0 ? 1 : 2;
  RegistryHost().choosePages(dialog);
  settings->DocumentPageScope = kept;
  planregistry::MarkRegistryChanged();
}

void StartPlanRegistryRun(HWND dialog) {
  PlanRegistryRun& run = RegistryRun();
  if (run.busy || RegistryModuleBusy()) {
    MessageBeep(MB_OK);
    return;
  }
  run.options = RegistryDialog().edited;
  run.path = MakeRegistryFileName(run.options);
  if (run.options.scope == 1 && CountSelectedRegistryFields() == 0) {
    StrovanBoxQuestion(dialog, Resources(), kRegistryNoSelectedField, "", kRegistryInformationIcon, 0);
    return;
  }
  const char* progress = run.options.outputKind == kRegistryHtml ? "HTMLRegistryGenBox" : "RajzjegyzekGenBox";
  run.stopped = false;
  DialogBoxParamA(Resources(), progress, dialog, PlanRegistryProgressDlgProc, 0);
  if (run.stopped) StrovanBoxQuestion(dialog, Resources(), kRegistryRunStopped, run.path.c_str(), kRegistryInformationIcon, 0);
}

// The scope and the flags of the previous run (the registry is collected anew when they change).
struct RegistryRunMemory {
  int scope = -1;
  uint8_t flags = 0;
};
RegistryRunMemory& LastRegistryRun() {
  static RegistryRunMemory memory;
  return memory;
}

DWORD WINAPI PlanRegistryThread(LPVOID) {
  PlanRegistryRun& run = RegistryRun();
  run.stopped = false;
  // The run's scope and flags stand in the project settings while it runs; the stored ones are
  // put back afterwards.
  ProjectSettingsRecord* settings = common::Module().settings;
  const int storedScope = settings ? settings->registry_field_scope : 0;
  const uint8_t storedFlags = settings ? settings->registry_flags : 0;
  RegistryRunMemory& last = LastRegistryRun();
  if (last.scope != run.options.scope || storedFlags != run.options.flags) planregistry::MarkRegistryChanged();
  if (settings) {
    settings->registry_field_scope = run.options.scope;
    settings->registry_flags = run.options.flags;
  }
  const bool written = run.options.outputKind == kRegistryHtml ? WriteHtmlRegistry(run.progress)
                                                              : WriteLineRegistry(run.progress);
  run.failed = !written;
  last.scope = run.options.scope;
  last.flags = run.options.flags;
  if (settings) {
    settings->registry_field_scope = storedScope;
    settings->registry_flags = storedFlags;
  }
  run.busy = 0;
  run.stop = 1;
  SetRegistryModuleBusy(0);
  if (HWND progress = run.progress) PostMessageA(progress, WM_COMMAND, kRegistryWorkerEnded, 0);
  return 0;
}

void ShowRegistryFileNotCreated(HWND owner) {
  StrovanBoxQuestion(owner, Resources(), kRegistryFileNotCreated, RegistryRun().path.c_str(), kRegistryStopIcon, 0);
}

}  // namespace

void SetRegistryDialogHost(const RegistryDialogHost& host) { RegistryHostSlot() = host; }
const RegistryDialogHost& RegistryHost() { return RegistryHostSlot(); }
int RegistryCurrentField() {
  const int* current = RegistryHost().currentField;
  return current ? *current : 0;
}

void CollectRegistryFields(HWND owner, int scope, bool selectedOnly, std::map<int, std::string>& headings) {
  const int home = RegistryCurrentField();
  SetRegistrySelectionSource(RegistryHost().pageChoice);
  const bool current = planregistry::RegistryListCurrent();
  if (!current) planregistry::ResetHighlightMarkerList();
  // The host's walk flag is up while the fields are collected.
  constexpr int kRegistryCollectFlag = 0x10;
  ApplDllVezMu* host = common::Module().host;
  if (host) host->system_flags |= kRegistryCollectFlag;
  ForEachRegistryField(scope, [&](int field) {
    if (OpenFieldData(owner, field) != 0) return;
    ReadCurrentFieldHeader(common::kProjectStoreUnit);
    headings[field] = RegistryFieldHeading(field);
    SetDlgItemTextA(owner, kProgressField, RegistryProgressFieldText(field).c_str());
    if (!current) {
      // The technical plans come from the field's technical plan store, when it opens.
      if (OpenTechnicalPlanDataBase(owner, 0, 0) == 0) LoadTechnicalPlanList(0);
      else common::TechnicalPlans().open = false;
      if (selectedOnly) {
        LoadSzerhelyRecords();
        if (RegistryHost().loadPageSelections) RegistryHost().loadPageSelections(1);
      }
      planregistry::CollectRegistrySections(field, field == home);
      if (common::TechnicalPlans().open) DataBaseUnitClose(common::TechnicalPlanUnit());
      common::TechnicalPlans().open = false;
    }
    if (RegistryHost().closeFieldStore) RegistryHost().closeFieldStore();
  });
  if (host) host->system_flags &= ~kRegistryCollectFlag;
  const Ond* ond = common::Module().ond;
  if (!current && (!ond || ond->OperationRunFlag) && !RegistryRun().stop) planregistry::RememberRegistrySettings();
}


PlanRegistryRun& RegistryRun() {
  static PlanRegistryRun run;
  return run;
}

RegistryOptions& EditedRegistryOptions() { return RegistryDialog().edited; }

bool WriteHtmlRegistry(HWND owner) {
  PlanRegistryRun& run = RegistryRun();
  run.stopped = false;
  ReadProjectHeader(common::kProjectStoreUnit);
  common::LoadCompanySignFile(RegistryProjectFolder().c_str());
  planregistry::LoadPlansListsForProject(false);
  const std::string projectSettings = RegistryProjectFolder() + "UserSettings.ini";
  planregistry::LoadVolumeBreaks(projectSettings.c_str());
  // The collection and the layout go on while the run flag is set; the progress window's stop
  // clears it.
  Ond* ond = common::Module().ond;
  const int32_t running = ond ? ond->OperationRunFlag : 0;
  if (ond) ond->OperationRunFlag = 1;
  struct RunFlagBack {
    Ond* ond;
    int32_t running;
    ~RunFlagBack() {
      if (ond) ond->OperationRunFlag = running;
    }
  } runFlagBack{ond, running};
  std::map<int, std::string> headings;
  CollectRegistryFields(owner, run.options.scope, (run.options.flags & 1) != 0, headings);

  planregistry::RegistryHtmlOptions options;
  options.project = common::Stores().header;
  options.projectName = RegistryProjectName();
  // The list time and the footer's date, local.
  char listTime[64] = {0}, today[64] = {0};
  SYSTEMTIME now;
  GetLocalTime(&now);
  DateString(listTime, now, 8);
  DateString(today, now, 4);
  options.listTime = listTime;
  options.madeOnDate = today;
  const common::CompanySignTexts& sign = common::CompanySign();
  options.company = sign.company;
  options.town = sign.town;
  options.street = sign.street;
  options.fieldHeading = [&headings](int n) {
    const auto found = headings.find(n);
    return found == headings.end() ? std::to_string(n) + "." : found->second;
  };
  planregistry::RegistryHtmlFile page(run.path, options);
  if (!page.Create()) {
    ShowRegistryFileNotCreated(owner);
    return false;
  }
  planregistry::RegistryLayoutOptions layout;
  layout.selectionMode = (run.options.flags & 1) != 0;
  planregistry::LayOutRegistryTo(page, layout);
  if (run.stop || (ond && !ond->OperationRunFlag)) {
    run.stopped = true;
    return page.FinishStopped();
  }
  return page.Finish();
}

bool WriteLineRegistry(HWND owner) {
  PlanRegistryRun& run = RegistryRun();
  run.stopped = false;
  ReadProjectHeader(common::kProjectStoreUnit);
  common::LoadCompanySignFile(RegistryProjectFolder().c_str());
  const planregistry::RegistryTexts& texts = planregistry::LoadRegistryTexts();
  RegistryWalkOutput out;
  out.progress = owner;
  out.selectedOnly = (run.options.flags & 1) != 0;
  bool written = false;
  if (run.options.outputKind == kRegistryDbase) {
    dbase::ConfixBinding conversion;
    conversion.Bind(true);
    planregistry::RegistryDbaseFile table(run.path, conversion.converter(), texts);
    if (!table.Create()) {
      ShowRegistryFileNotCreated(owner);
      return false;
    }
    planregistry::RegistryOutput output(kRegistryDbase, nullptr, &table);
    out.output = &output;
    WriteRegistryFields(out, run.options.scope);
    written = table.Finish();
  } else {
    planregistry::RegistryTextOptions options;
    options.linesPerPage = run.options.linesPerPage;
    options.formFeed = run.options.formFeed != 0;
    options.newPagePerField = run.options.newPagePerField != 0;
    options.texts = texts;
    const common::CompanySignTexts& sign = common::CompanySign();
    options.company = sign.company;
    options.town = sign.town;
    options.street = sign.street;
    options.progress = [owner](const char* text) { SetDlgItemTextA(owner, kRegistryProgressLine, text); };
    planregistry::RegistryTextFile file(run.path, options);
    if (!file.Begin()) {
      ShowRegistryFileNotCreated(owner);
      return false;
    }
    planregistry::RegistryOutput output(kRegistryText, &file, nullptr);
    out.output = &output;
    out.text = &file;
    WriteRegistryFields(out, run.options.scope);
    written = file.Finish();
  }
  // A stopped walk still finishes its file whole.
  run.stopped = run.stop.load() != 0;
  return written;
}

void PlanRegistryCommand(HWND owner) {
  ProjectSettingsRecord* settings = common::Module().settings;
  if (!settings) return;
  RegistryDialogState& d = RegistryDialog();
  d.edited = LoadRegistryOptions(*settings);
  d.changed = false;
  planregistry::LoadRegistryTexts();
  dbase::LoadDbaseTxtKonvert();
  const INT_PTR result = DialogBoxParamA(Resources(), "RajzjegyzekBox", owner, PlanRegistryDlgProc, 0);
  dbase::SaveDbaseTxtKonvert();
  if (result == IDOK && d.changed) {
    StoreRegistryOptions(d.edited, *settings);
    settings->change_marker = 1;
  }
}

INT_PTR CALLBACK PlanRegistryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  RegistryDialogState& d = RegistryDialog();
  RegistryOptions& o = d.edited;
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, kLinesPerPage, EM_LIMITTEXT, 8, 0);
      SendDlgItemMessageA(dialog, kFileNameEdit, EM_LIMITTEXT, 20, 0);
      ShowRegistryScope(dialog);
      ShowRegistryOutputKind(dialog);
      dbase::ShowDbaseCodePageChoice(dialog, kConversionText, kConversionCheck);
      ShowRegistryFileName(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= kScopeCurrent && id <= kScopeCurrent + 2) {
        o.scope = id - kScopeCurrent;
        d.changed = true;
        ShowRegistryScope(dialog);
        return TRUE;
      }
      if (id >= kKindText && id <= kKindText + 2) {
        o.outputKind = id - kKindText + 1;
        d.changed = true;
        ShowRegistryOutputKind(dialog);
        ShowRegistryFileName(dialog);
        return TRUE;
      }
      switch (id) {
        case kAllPages:
        case kSelectedPages:
          o.flags = static_cast<uint8_t>(id == kSelectedPages ? (o.flags | 1) : (o.flags & ~1));
          d.changed = true;
          planregistry::MarkRegistryChanged();
          ShowRegistryScope(dialog);
          return TRUE;
        case kSelectFields:
          SelectRegistryFields(dialog);
          planregistry::MarkRegistryChanged();
          return TRUE;
        case kChoosePages:
          ChooseRegistryPages(dialog);
          return TRUE;
        case kLinesPerPage:
          if (HIWORD(wParam) == EN_CHANGE && !d.filling) {
            char text[16] = {0};
            GetDlgItemTextA(dialog, kLinesPerPage, text, sizeof text);
            int lines = 0;
            if (sscanf(text, "%i", &lines) == 1 && lines >= 10 && lines <= 256 && lines != o.linesPerPage) {
              o.linesPerPage = lines;
              d.changed = true;
            }
          }
          return TRUE;
        case kLinesUp:
          SetRegistryLines(dialog, o.linesPerPage + 1);
          return TRUE;
        case kLinesDown:
          SetRegistryLines(dialog, o.linesPerPage - 1);
          return TRUE;
        case kFormFeed:
          o.formFeed = IsDlgButtonChecked(dialog, kFormFeed) == BST_CHECKED ? 1 : 0;
          d.changed = true;
          return TRUE;
        case kNewPagePerField:
          o.newPagePerField = IsDlgButtonChecked(dialog, kNewPagePerField) == BST_CHECKED ? 1 : 0;
          d.changed = true;
          return TRUE;
        case kFileNameEdit:
          if (HIWORD(wParam) == EN_CHANGE && !d.filling) {
            char text[64] = {0};
            GetDlgItemTextA(dialog, kFileNameEdit, text, sizeof text);
            memset(o.fileName, 0, sizeof o.fileName);
            memcpy(o.fileName, text, strnlen(text, sizeof o.fileName - 1));
            d.changed = true;
            ShowRegistryFileName(dialog);
          }
          return TRUE;
        case kInFieldFolder:
        case kInProjectFolder:
          o.inFieldFolder = id == kInFieldFolder ? 1 : 0;
          CheckRadioButton(dialog, kInFieldFolder, kInProjectFolder, id);
          d.changed = true;
          ShowRegistryFileName(dialog);
          return TRUE;
        case kOpenFile:
          OpenRegistryFile(dialog);
          return TRUE;
        case kConversion: {
          int changed = 0;
          dbase::ChooseDbaseCodePageDlg(dialog, Resources(), &changed, kConversion);
          dbase::ShowDbaseCodePageChoice(dialog, kConversionText, kConversionCheck);
          return TRUE;
        }
        case kStartRun:
          ShowRegistryFileName(dialog);
          StartPlanRegistryRun(dialog);
          ShowRegistryFileName(dialog);
          return TRUE;
        case kNumbering:
          if (RegistryHost().numberPlans) RegistryHost().numberPlans(dialog);
          return TRUE;
        case IDOK:
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      return FALSE;
    }
  }
  return FALSE;
}

INT_PTR CALLBACK PlanRegistryProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  PlanRegistryRun& run = RegistryRun();
  switch (message) {
    case WM_INITDIALOG:
      run.progress = dialog;
      run.stop = 0;
      run.busy = 1;
      SetRegistryModuleBusy(1);
      PostMessageA(dialog, WM_COMMAND, kStartRegistryWorker, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kStartRegistryWorker:
          if (!RegistryHost().startWorker || !RegistryHost().startWorker(PlanRegistryThread)) {
            run.busy = 0;
            run.progress = nullptr;
            EndDialog(dialog, 0);
          }
          return TRUE;
        case IDOK:
        case IDCANCEL:
          run.stop = 1;
          if (run.busy && common::Module().ond) common::Module().ond->OperationRunFlag = 0;
          if (!run.busy) {
            run.progress = nullptr;
            EndDialog(dialog, 0);
          }
          return TRUE;
        case kRegistryWorkerEnded:
          if (RegistryHost().joinWorker) RegistryHost().joinWorker();
          run.progress = nullptr;
          EndDialog(dialog, run.failed ? 0 : 1);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace planregistry
