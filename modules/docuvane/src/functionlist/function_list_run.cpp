// The function list run (see function_list_run.h).
#include "functionlist/function_list_run.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <vector>

#include <hubrix/messages.h>
#include <shellapi.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "common/titleblock/company_sign.h"
#include "core/docuvane_state.h"
#include "functionlist/function_list_csv.h"
#include "functionlist/function_list_xls.h"
#include "lists/project_list_source.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace docuvane {
namespace {

constexpr int kConnectionUnit = 13;
constexpr int kFieldTextItem = 10202;
constexpr int kCommonSlot = 254;  // the project's common slot, never listed

std::string Sign(void (*append)(char*)) {
  char sign[64] = {0};
  append(sign);
  return sign;
}

// Message 1615 with the path over the owner, and its line in the report.
void ReportFileNotMade(HWND owner, const std::string& path) {
  WriteErrorReportLine(kListFileNotMade, ("   ---> " + path).c_str());
  const Ond* ond = TheOnd();
  StrovanBoxQuestion(owner, ond ? ond->hubrix_resources : nullptr, kListFileNotMade, path.c_str(), kStopIcon, 0);
}

void ReportDatabaseError(int code, const char* text) { WriteErrorReportLine(code, text); }

void ClearRunFlag() {
  if (Ond* ond = TheOnd()) ond->OperationRunFlag = 0;
}

using RowWriter = std::function<bool(const std::vector<std::string>& fields, bool deviceLine)>;

// The rows of one field for CSV and the workbook: every device line of every place, then every
// strip line. A failing device row ends that device's rows and the walk goes on; a failing strip
// row ends the strip pass of the field.
void WriteFieldRows(const FunctionListSettings& s, const FunctionListField& field, const RowWriter& row) {
  for (const FunctionListPlace& p : field.places)
    for (const FunctionListGroup& d : p.devices)
      for (const FunctionListLine& l : d.lines)
        if (!row(FunctionListRowFields(s, p.place, p.name, d.designation, l.card, l.point, l.description), true)) break;
  for (const FunctionListPlace& p : field.places)
    for (const FunctionListGroup& t : p.strips)
      for (const FunctionListLine& l : t.lines)
        if (!row(FunctionListRowFields(s, p.place, p.name, t.designation, std::string(), l.point, l.description),
                 false))
          return;
}

}  // namespace

// ---- The store source ----

struct StoreFunctionListSource::Walk {
  explicit Walk(HWND owner) : list(owner), owner(owner) {}
  StoreListSource list;  // the field table, the descriptions and the walk's current field
  HWND owner;
};

StoreFunctionListSource::StoreFunctionListSource(HWND owner) : walk_(new Walk(owner)) {}
StoreFunctionListSource::~StoreFunctionListSource() { delete walk_; }

int StoreFunctionListSource::CurrentField() {
  const ProjectSettingsRecord* settings = Settings();
  return settings ? settings->current_field : 0;
}

bool StoreFunctionListSource::FieldPlanned(int number) {
  const common::ProjectStoreState& s = common::Stores();
  return number >= 1 && number <= 255 && s.descriptions.field_state[number - 1] == 2;
}

void StoreFunctionListSource::BeginWalk() { walk_->list.BeginWalk(); }
void StoreFunctionListSource::EndWalk() { walk_->list.EndWalk(); }

int StoreFunctionListSource::ReadField(int number, bool devices, bool terminals, const std::function<bool()>& mayGoOn,
                                       FunctionListField& out) {
  out = FunctionListField();
  out.number = number;
  const ListField f = walk_->list.Field(number);
  out.fieldSign = Sign(AppendFieldSign);
  out.heading = f.signName + "  -  :" + f.name1 + (f.name2.empty() ? "" : ", " + f.name2);
  char shown[160];
  snprintf(shown, sizeof shown, "%i. %s  -  :%s", number, f.signName.c_str(), f.name1.c_str());
  if (HWND progress = common::PageRun().progress) SetDlgItemTextA(progress, kFieldTextItem, shown);
  if (!walk_->list.OpenField(number)) return 1;
  const common::ProjectStoreState& stores = common::Stores();
  const int unit = stores.fieldUnit;
  const FunctionListSigns signs = SignsOf(Settings());
  const std::string placeSign = Sign(AppendPlaceSign), deviceSign = Sign(AppendDeviceSign);
  int result = 0;
  // The devices of each place (by its 1-based position), in the order of the groups of the
  // designation codes.
  std::vector<std::vector<int>> placeDevices(256);
  if (devices && ReadGroupIndexTable(unit) >= 0) {
    const common::DeviceModelState& model = common::Devices();
    for (int c = 0; c < model.codeCount && c < DESIGNATION_CODES; ++c) {
      if (model.codes[c].groupElement < 1 || ReadDeviceGroupItems(unit, model.codes[c].groupElement) < 0) continue;
      for (int i = 0; i < model.groupCount && i < DESIGNATION_GROUP_ROOM; ++i) {
        const DesignationGroupItem& item = model.group[i];
        if (item.device > 0 && item.place >= 1 && item.place <= 255) placeDevices[item.place].push_back(item.device);
      }
    }
  }
  const bool placesRead = LoadSzerhelyRecords() == 2;
  if (placesRead) BuildSzerhelyIndex();
  const common::PlanDataState& d = common::PlanData();
  bool connections = false;
  if (placesRead && terminals) {
    if (OpenConectionFile(0, 0) > 0) result = kConnectionsNotOpened;
    else connections = true;
  }
  for (int placeNumber = 1; placesRead && result == 0 && placeNumber <= 255; ++placeNumber) {
    if (!mayGoOn()) break;
    const int position = d.placeIndex[placeNumber];
    const MountingPlaceRecord* r = common::PlaceAt(position);
    if (!r || r->place_number < 1) continue;
    const int owner = r->field_number >= 1 ? r->field_number : number;
    FunctionListPlace place;
    place.place = ListStoredText(stores.fieldTable.field_ids[owner - 1], sizeof stores.fieldTable.field_ids[0]) +
                  placeSign + ListStoredText(r->designation, sizeof r->designation);
    place.name = ListStoredText(r->name, sizeof r->name);
    char progressText[160];
    snprintf(progressText, sizeof progressText, "%s%s (%i) %s%s %s", out.fieldSign.c_str(),
             ListStoredText(stores.fieldTable.field_ids[owner - 1], 17).c_str(), owner, placeSign.c_str(),
             ListStoredText(r->designation, sizeof r->designation).c_str(), place.name.c_str());
    SetProgressMessageText(progressText);
    if (devices) {
      for (int device : placeDevices[position]) {
        if (!mayGoOn()) break;
        if (ReadDeviceWorkRecord(unit, device, 1, 1) < 0) {
          result = kDeviceNotRead;
          break;
        }
        FunctionListGroup g;
        g.designation = deviceSign + ListStoredText(common::CurrentDevice().designation, 17);
        SetProgressItemText(g.designation.c_str());
        g.lines = CurrentDeviceDescriptionLines(signs);
        if (!g.lines.empty()) place.devices.push_back(std::move(g));
      }
    }
    if (connections) {
      for (int strip = 1; strip <= kMountingPlaceRails && result == 0; ++strip) {
        if (!mayGoOn()) break;
        LoadTerminalStrip(kConnectionUnit, position, strip);
        const TerminalStripBuffer& buffer = common::StripBuffer();
        if (buffer.header.count <= 0) continue;
        FunctionListGroup g;
        g.lines = StripDescriptionLines(buffer.terminals, buffer.header.count, r->strip_number_offsets[strip - 1], signs);
        if (g.lines.empty()) continue;
        g.designation = deviceSign + ListStoredText(r->rail_signs[strip - 1], sizeof r->rail_signs[0]);
        SetProgressItemText(g.designation.c_str());
        place.strips.push_back(std::move(g));
      }
    }
    StepPageProgressBar(1);
    if (!place.devices.empty() || !place.strips.empty()) out.places.push_back(std::move(place));
  }
  if (connections) CloseDataBaseUnitQuiet(kConnectionUnit);
  walk_->list.CloseField();
  return result;
}

// ---- The run ----

std::vector<int> FunctionListFields(const FunctionListSettings& s, FunctionListSource& source) {
  std::vector<int> fields;
  if (s.Content == 0) {
    const int current = source.CurrentField();
    if (source.FieldPlanned(current)) fields.push_back(current);
    return fields;
  }
  for (int index = 0; index < kCommonSlot; ++index) {
    if (!source.FieldPlanned(index + 1)) continue;
    if (s.Content == 1 && !s.fields[index]) continue;
    fields.push_back(index + 1);
  }
  return fields;
}

FunctionListOutcome WriteFunctionList(HWND owner, const FunctionListSettings& s, FunctionListSource& source,
                                      const FunctionListHtmlOptions& html, const std::function<bool()>& mayGoOn) {
  const std::vector<int> fields = FunctionListFields(s, source);
  if (fields.empty()) {
    WriteErrorReportMessage(kNoListField, -1, -1, -1);
    return FunctionListOutcome::kNoField;
  }
  const std::string path = BuildFunctionListPath(s);
  std::unique_ptr<FunctionListCsv> csv;
  std::unique_ptr<FunctionListHtml> page;
  std::unique_ptr<FunctionListXls> book;
  RowWriter row;
  bool sheetFullReported = false;
  if (s.Format == kFormatXls) {
    // The kit writes the file at the end, beside the target; a file beside it is tried here, so
    // that a folder that takes no file is found before the walk and the older list stays.
    const std::string probe = path + ".~tmp";
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      ReportFileNotMade(owner, path);
      return FunctionListOutcome::kNotCreated;
    }
    CloseHandle(file);
    DeleteFileA(probe.c_str());
    book = std::make_unique<FunctionListXls>(s);
    book->Begin();
    row = [&book, &sheetFullReported](const std::vector<std::string>& fields, bool deviceLine) {
      if (book->WriteRow(fields, deviceLine)) return true;
      // The sheet is full: the run stops with what it holds.
      if (!sheetFullReported) {
        char text[160];
        snprintf(text, sizeof text, "   ---> XLS: [Row]: %i. the sheet is full; this line and those after it are left out.",
                 book->rows());
        WriteErrorReportLine(kXlsSheetFull, text);
        sheetFullReported = true;
      }
      ClearRunFlag();
      return false;
    };
  } else if (s.Format == kFormatCsv) {
    csv = std::make_unique<FunctionListCsv>(path, s.Delemiter, s.TextDelemiter);
    if (!csv->Create()) {
      ReportFileNotMade(owner, path);
      return FunctionListOutcome::kNotCreated;
    }
    // A header that cannot be written stops the run.
    if (!csv->WriteRow(FunctionListHeaderFields(s))) {
      csv->Discard();
      ClearRunFlag();
      return FunctionListOutcome::kFailed;
    }
    row = [&csv](const std::vector<std::string>& fields, bool) { return csv->WriteRow(fields); };
  } else {
    page = std::make_unique<FunctionListHtml>(path, s, html);
    if (!page->Create()) {
      ReportFileNotMade(owner, path);
      ClearRunFlag();
      return FunctionListOutcome::kNotCreated;
    }
  }
  source.BeginWalk();
  int stoppedBy = 0;
  for (int number : fields) {
    if (!mayGoOn()) break;
    FunctionListField field;
    const int read = source.ReadField(number, s.Device != 0, s.Terminal != 0, mayGoOn, field);
    if (read > 1) WriteErrorReportMessage(read, -1, -1, -1);
    if (read != 0) {
      stoppedBy = read;
      ClearRunFlag();
      break;
    }
    if (row) WriteFieldRows(s, field, row);
    else if (!page->Field(field)) break;
  }
  source.EndWalk();
  const bool goesOn = mayGoOn() && stoppedBy == 0;
  bool written;
  if (csv) written = csv->Commit();
  else if (book) written = book->Save(path);
  else written = goesOn ? page->Finish() : page->FinishStopped();
  if (!written) {
    ReportFileNotMade(owner, path);
    ClearRunFlag();
    return FunctionListOutcome::kFailed;
  }
  return goesOn ? FunctionListOutcome::kWritten : FunctionListOutcome::kStopped;
}

FunctionListHtmlOptions CurrentFunctionListHtmlOptions() {
  FunctionListHtmlOptions o;
  const int unit = common::Stores().projectUnit;
  ReadProjectHeader(unit);
  o.project = common::Stores().header;
  o.projectName = CurrentProjectName();
  if (const Ond* ond = TheOnd()) o.userName = ListStoredText(ond->user_name, sizeof ond->user_name);
  char listTime[64] = {0}, today[64] = {0};
  SYSTEMTIME now;
  GetLocalTime(&now);
  DateString(listTime, now, 16);
  DateString(today, now, 4);
  o.listTime = listTime;
  o.madeOnDate = today;
  common::LoadCompanySignFile(State().ProjectFolderPath);
  const common::CompanySignTexts& sign = common::CompanySign();
  o.company = sign.company;
  o.town = sign.town;
  o.street = sign.street;
  struct Slot {
    std::string* text;
    int id;
    size_t limit;
  };
  const Slot slots[] = {{&o.madeOnLabel, 27, 25},     {&o.facilityLabel, 88, 64},   {&o.projectLabel, 216, 64},
                        {&o.detailLabels[0], 240, 64}, {&o.detailLabels[1], 241, 64}, {&o.detailLabels[2], 242, 64},
                        {&o.detailLabels[3], 243, 64}, {&o.detailLabels[4], 244, 64}, {&o.detailLabels[5], 245, 64},
                        {&o.listTimeLabel, 246, 64}};
  for (const Slot& slot : slots) {
    char buffer[128] = {0};
    if (PlanString(slot.id, buffer, sizeof buffer) > 0 && buffer[0]) *slot.text = std::string(buffer).substr(0, slot.limit);
  }
  return o;
}

// ---- The worker and its dialog ----

namespace {

struct FunctionListRunState {
  std::atomic<int> running{0};
  HWND owner = nullptr;
  int32_t savedReportSwitch = 0, savedNewFile = 0, savedEcho = 0;
};
FunctionListRunState& ListWorker() {
  static FunctionListRunState state;
  return state;
}

void ShowRunEnd(HWND progress, bool stopped, int errors) {
  if (!progress) return;
  char text[256] = {0};
  if (stopped) {
    SetDlgItemTextA(progress, common::kProgressStepItem, kListStoppedText);
    if (VrSysString(153, text, sizeof text) > 0 && text[0]) SetDlgItemTextA(progress, IDCANCEL, text);
    return;
  }
  if (errors > 0) {
    if (VrSysString(155, text, sizeof text) > 0) SetDlgItemTextA(progress, common::kProgressMessageItem, text);
    char line[300];
    text[0] = 0;
    VrSysString(156, text, sizeof text);
    snprintf(line, sizeof line, "%s  %i.", text, errors);
    SetDlgItemTextA(progress, common::kProgressStepItem, line);
    text[0] = 0;
    if (VrSysString(153, text, sizeof text) > 0 && text[0]) SetDlgItemTextA(progress, IDCANCEL, text);
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
}

DWORD WINAPI FunctionListWorker(LPVOID) {
  FunctionListRunState& run = ListWorker();
  HWND progress = common::PageRun().progress;
  const FunctionListSettings s = FunctionList().live;
  const int folderMode = FunctionListReportFolderMode(s);
  bool stopped = true;
  int errors = 0;
  if (OpenErrorReport(progress, folderMode, s.ErrorName, "  Funkci\xf3lista \xedr\xe1s napl\xf3.") == 0) {
    WriteErrorReportStartTime();
    DataBaseSetErrorMapping(ReportDatabaseError);
    StoreFunctionListSource source(progress);
    const FunctionListOutcome outcome =
        WriteFunctionList(progress, s, source, CurrentFunctionListHtmlOptions(), [] { return common::PageRunMayGoOn(); });
    stopped = !common::PageRunMayGoOn();
    (void)outcome;
    if (stopped) WriteErrorReportLine(0, kListStoppedText);
    errors = CloseErrorReport();
    DataBaseSetErrorMapping(nullptr);
  } else {
    ClearRunFlag();
  }
  if (HWND owner = run.owner) {
    EnableWindow(GetDlgItem(owner, 1821), FunctionListFileExists(s));
    EnableWindow(GetDlgItem(owner, 1816), s.ErrorWrite && ErrorReportExists(folderMode, s.ErrorName));
  }
  run.running = 0;
  common::SetPageRunBusy(false);
  ShowRunEnd(progress, stopped, errors);
  return 0;
}

}  // namespace

INT_PTR CALLBACK FunctionListRunDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  constexpr int kErrorEchoBox = 1812;
  if (message == WM_COMMAND && LOWORD(wParam) == kErrorEchoBox) {
    // Errors echoed (a beep and the line on the status bar) from the next report line on; the
    // export dialog's switch shows the same.
    const int on = IsDlgButtonChecked(dialog, kErrorEchoBox) == BST_CHECKED ? 1 : 0;
    common::SetSearchProgressOption(on);
    if (ProjectSettingsRecord* settings = Settings()) settings->run_message_line_echo = on;
    if (HWND owner = common::PageRun().owner) CheckDlgButton(owner, kErrorEchoBox, on ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
  }
  const INT_PTR result = PageRunProgressDlgProc(dialog, message, wParam, lParam);
  if (message == WM_INITDIALOG)
    CheckDlgButton(dialog, kErrorEchoBox, common::SearchProgressOption() ? BST_CHECKED : BST_UNCHECKED);
  return result;
}

bool RunFunctionList(HWND owner) {
  FunctionListRunState& run = ListWorker();
  if (run.running || common::PageRunBusy()) return true;
  Ond* ond = TheOnd();
  ProjectSettingsRecord* settings = Settings();
  FunctionListSettings& s = FunctionList().live;
  if (ond) {
    ond->progress_texts_on = s.ErrorMessage;
    ond->error_count = 0;
  }
  // The error-echo word of the application record (the one after the progress-text switch); the
  // report writer echoes through the project's echo switch, which follows it during the run.
  common::SetSearchProgressOption(s.Error);
  if (settings) {
    run.savedReportSwitch = settings->run_write_report;
    run.savedNewFile = settings->report_new_file;
    run.savedEcho = settings->run_message_line_echo;
    settings->run_write_report = s.ErrorWrite;
    settings->report_new_file = s.ErrorNew;
    settings->run_message_line_echo = s.Error;
  }
  common::PageRunState& r = common::PageRun();
  r.worker = FunctionListWorker;
  r.owner = owner;
  r.position = {-16384, -16384};
  r.hideOwner = 0;
  run.owner = owner;
  run.running = 1;
  DialogBoxParamA(Resources(), "FunctionListMade", owner, FunctionListRunDlgProc, 0);
  run.running = 0;
  if (ond) {
    s.ErrorMessage = ond->progress_texts_on ? 1 : 0;
  }
  s.Error = common::SearchProgressOption() ? 1 : 0;
  if (settings) {
    settings->run_write_report = run.savedReportSwitch;
    settings->report_new_file = run.savedNewFile;
    settings->run_message_line_echo = run.savedEcho;
  }
  return ond && ond->error_count > 0;
}

void OpenFunctionListResult(HWND owner) {
  const FunctionListSettings& s = FunctionList().live;
  const std::string path = BuildFunctionListPath(s);
  std::string folder = FunctionListFolder(s);
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  ShellExecuteA(owner, "open", path.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL);
}

}  // namespace docuvane
