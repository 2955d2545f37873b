// The function list's dialogs (see function_list_dialog.h).
#include "functionlist/function_list_dialog.h"

#include <string.h>

#include <string>

#include <hubrix/messages.h>

#include "common/base/dialog_placement.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "core/docuvane_state.h"
#include "functionlist/function_list_csv.h"
#include "functionlist/function_list_layout.h"
#include "functionlist/function_list_run.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/pageselection/dialog_tips.h"
#include "libs/planregistry/registry_fields.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace docuvane {

using namespace pageselection;
namespace {

constexpr int kNameEdit = 1617;
constexpr int kRunButton = 1623;
constexpr int kProgressTexts = 1811, kErrorEcho = 1812, kErrorWrite = 1813, kErrorNew = 1814;
constexpr int kReportName = 1815, kShowReport = 1816, kOpenResult = 1821;
constexpr int kSelectFields = 2025;
constexpr int kCurrentField = 23001, kSelectedFields = 23002, kAllFields = 23003;
constexpr int kFieldFolder = 32101, kProjectFolder = 32102, kChosenFolder = 32103, kFolderButton = 32104;
constexpr int kShownPath = 32105;
constexpr int kDevices = 32111, kTerminals = 32112;
constexpr int kCsvFormat = 32121, kXlsFormat = 32122, kHtmlFormat = 32123;
constexpr int kFormatControls = 32221, kLayoutButtons = 32321;

constexpr int kHelpButton = 2082;
constexpr int kExportHelpTopic = 215, kCsvHelpTopic = 301;

struct ExportDialogState {
  FunctionListSettings cancelCopy{};
  bool reportExists = false;
  ToolTipSet tips{};
};
ExportDialogState& ExportDialog() {
  static ExportDialogState state;
  return state;
}

void Enable(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }
void Tick(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }
void Flip(HWND dialog, int id, int32_t& word) {
  word = word ? 0 : 1;
  Tick(dialog, id, word);
}

bool ProjectWritable() {
  const Ond* ond = TheOnd();
  return ond && ond->project_writable != 0;
}

bool CurrentFieldPlanned() {
  const ProjectSettingsRecord* settings = Settings();
  const int n = settings ? settings->current_field : 0;
  return n >= 1 && n <= 255 && common::Stores().descriptions.field_state[n - 1] == 2;
}

void ShowReportButton(HWND dialog) {
  const FunctionListSettings& s = FunctionList().live;
  ExportDialogState& d = ExportDialog();
  d.reportExists = ErrorReportExists(FunctionListReportFolderMode(s), s.ErrorName) != 0;
  Enable(dialog, kShowReport, s.ErrorWrite && d.reportExists);
}

void ShowListPathSettings(HWND dialog) {
  const FunctionListSettings& s = FunctionList().live;
  Tick(dialog, kProjectFolder, s.PathMode == 0);
  Tick(dialog, kFieldFolder, s.PathMode == 1);
  Tick(dialog, kChosenFolder, s.PathMode == 2);
  Enable(dialog, kFolderButton, s.PathMode == 2);
  SetDlgItemTextA(dialog, kShownPath, BuildFunctionListPath(s).c_str());
  Enable(dialog, kOpenResult, FunctionListFileExists(s));
}

void ShowListFormatSettings(HWND dialog) {
  const FunctionListSettings& s = FunctionList().live;
  Tick(dialog, kCsvFormat, s.Format == kFormatCsv);
  Tick(dialog, kXlsFormat, s.Format == kFormatXls);
  Tick(dialog, kHtmlFormat, s.Format == kFormatHtml);
  const bool writable = ProjectWritable();
  for (int i = 0; i < 3; ++i) {
    const bool on = FunctionListFormatControlsEnabled(s, i, writable);
    Enable(dialog, kFormatControls + i, on);
    Enable(dialog, kLayoutButtons + i, on);
  }
  Enable(dialog, kOpenResult, FunctionListFileExists(s));
}

// With the list's own report switch standing in for the project's.
template <typename F>
void WithListReportSwitch(F&& f) {
  ProjectSettingsRecord* settings = Settings();
  if (!settings) return;
  const int32_t saved = settings->run_write_report;
  settings->run_write_report = FunctionList().live.ErrorWrite;
  f();
  settings->run_write_report = saved;
}

void InitExportDialog(HWND dialog) {
  SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, 32, 0);
  SendDlgItemMessageA(dialog, kReportName, EM_LIMITTEXT, 32, 0);
  LoadFunctionListSettings();
  FunctionListSettings& s = FunctionList().live;
  ExportDialog().cancelCopy = s;
  LoadErrorReportSettings(dialog, "FunctionList");
  WithListReportSwitch([dialog] { EnableErrorReportButtons(dialog); });
  Tick(dialog, kProgressTexts, s.ErrorMessage);
  Tick(dialog, kErrorEcho, s.Error);
  Tick(dialog, kErrorWrite, s.ErrorWrite);
  Tick(dialog, kErrorNew, s.ErrorNew);
  SetDlgItemTextA(dialog, kReportName, s.ErrorName);
  Enable(dialog, kErrorNew, s.ErrorWrite);
  Enable(dialog, kReportName, s.ErrorWrite);
  ShowReportButton(dialog);
  ShowListPathSettings(dialog);
  ShowListFormatSettings(dialog);
  SetDlgItemTextA(dialog, kNameEdit, s.Name);
  for (int i = 0; i < 3; ++i) Tick(dialog, kCurrentField + i, s.Content == i);
  Enable(dialog, kSelectFields, s.Content == 1);
  Enable(dialog, kCurrentField, CurrentFieldPlanned());
  Tick(dialog, kDevices, s.Device);
  Tick(dialog, kTerminals, s.Terminal);
  Enable(dialog, kRunButton, FunctionListRunEnabled(s));
  SetModulRc(Resources());
  RegisterDialogTips(ExportDialog().tips, dialog, {{11801, 15006}, {11803, 15007}});
}

std::string ItemText(HWND dialog, int id) {
  char text[300] = {0};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

void CopyTo(char* out, size_t size, const std::string& text) {
  memset(out, 0, size);
  memcpy(out, text.data(), text.size() < size - 1 ? text.size() : size - 1);
}

// The folder of path mode 2 through the file dialog, starting in the folder set (or the
// installation's temporary folder).
void ChooseListFolder(HWND dialog) {
  FunctionListSettings& s = FunctionList().live;
  if (!s.PathName[0]) CopyTo(s.PathName, sizeof s.PathName, FunctionListTempFolder());
  char file[MAX_PATH] = "Funkci\xf3lista k\xf6nyvt\xe1ra";
  char folder[MAX_PATH] = {0};
  CopyTo(folder, sizeof folder, s.PathName);
  static const char kCsv[] =
      "CSV, vessz\xf5vel tagolt f\xe1jlok (*.Csv)\0*.Csv\0HTML f\xe1jlok (*.Html)\0*.Html\0"
      "Excel f\xe1jlok (*.Xls)\0*.Xls\0Minden f\xe1jl (*.*)\0*.*\0";
  static const char kXls[] =
      "Excel f\xe1jlok (*.Xls)\0*.Xls\0HTML f\xe1jlok (*.Html)\0*.Html\0"
      "CSV, vessz\xf5vel tagolt f\xe1jlok (*.Csv)\0*.Csv\0Minden f\xe1jl (*.*)\0*.*\0";
  static const char kHtml[] =
      "HTML f\xe1jlok (*.Html)\0*.Html\0Excel f\xe1jlok (*.Xls)\0*.Xls\0"
      "CSV, vessz\xf5vel tagolt f\xe1jlok (*.Csv)\0*.Csv\0Minden f\xe1jl (*.*)\0*.*\0";
  const char* filter = s.Format == kFormatCsv ? kCsv : s.Format == kFormatXls ? kXls : kHtml;
  if (ShowOpenFileDialog(dialog, file, folder, sizeof file, filter, 1, "Xls",
                         "Funkci\xf3lista f\xe1jl hely\xe9nek kijel\xf6l\xe9se:", "Rendben")) {
    std::string chosen = folder;
    if (!chosen.empty() && chosen.back() != '\\') chosen += '\\';
    CopyTo(s.PathName, sizeof s.PathName, chosen);
  }
  ShowListPathSettings(dialog);
}

void SelectListFields(HWND dialog) {
  FunctionListSettings& s = FunctionList().live;
  const common::ProjectStoreState& stores = common::Stores();
  planregistry::SelectFieldsWithMarks(
      dialog,
      [&s, &stores](int i) {
        return i < kFunctionListFields && stores.descriptions.field_state[i] == 2 && s.fields[i] ? 1 : 0;
      },
      [&s, &stores](int i, int mark) {
        if (i < kFunctionListFields) s.fields[i] = stores.descriptions.field_state[i] == 2 && mark ? 1 : 0;
      });
}

INT_PTR ExportCommand(HWND dialog, int id, int notification) {
  FunctionListSettings& s = FunctionList().live;
  switch (id) {
    case IDOK:
      SaveErrorReportSettings();
      SaveFunctionListSettings();
      EndDialog(dialog, 1);
      return TRUE;
    case IDCANCEL:
      s = ExportDialog().cancelCopy;
      EndDialog(dialog, 0);
      return TRUE;
    case kNameEdit:
      if (notification == EN_CHANGE) {
        const std::string text = ItemText(dialog, kNameEdit);
        if (text != s.Name) {
          CopyTo(s.Name, sizeof s.Name, text);
          ShowListPathSettings(dialog);
        }
      }
      return TRUE;
    case kRunButton:
      RunFunctionList(dialog);
      return TRUE;
    case kProgressTexts:
      Flip(dialog, id, s.ErrorMessage);
      return TRUE;
    case kErrorEcho:
      Flip(dialog, id, s.Error);
      return TRUE;
    case kErrorWrite:
      Flip(dialog, id, s.ErrorWrite);
      Enable(dialog, kErrorNew, s.ErrorWrite);
      Enable(dialog, kReportName, s.ErrorWrite);
      WithListReportSwitch([dialog] { EnableErrorReportButtons(dialog); });
      ShowReportButton(dialog);
      return TRUE;
    case kErrorNew:
      Flip(dialog, id, s.ErrorNew);
      return TRUE;
    case kReportName:
      if (notification == EN_CHANGE) {
        const std::string text = ItemText(dialog, kReportName);
        if (!text.empty() && text != s.ErrorName) {
          CopyTo(s.ErrorName, sizeof s.ErrorName, text);
          ShowReportButton(dialog);
        }
      }
      return TRUE;
    case kShowReport:
      OpenErrorReportFile(dialog, 0, FunctionListReportFolderMode(s), s.ErrorName);
      return TRUE;
    case kOpenResult:
      OpenFunctionListResult(dialog);
      return TRUE;
    case kSelectFields:
      if (s.Content == 1) SelectListFields(dialog);
      else MessageBeep(MB_OK);
      return TRUE;
    case 11801:
      WithListReportSwitch([dialog] { ToggleErrorSummaryOption(dialog); });
      return TRUE;
    case 11803:
      ShowErrorSummaryDialog(dialog);
      return TRUE;
    case kHelpButton:
      dialogmodule::OpenModuleHelpTopic(kExportHelpTopic);
      return TRUE;
    case kCurrentField:
    case kSelectedFields:
    case kAllFields:
      s.Content = id - kCurrentField;
      for (int i = 0; i < 3; ++i) Tick(dialog, kCurrentField + i, s.Content == i);
      Enable(dialog, kSelectFields, s.Content == 1);
      return TRUE;
    case kFieldFolder:
    case kProjectFolder:
    case kChosenFolder:
      s.PathMode = id == kFieldFolder ? 1 : id == kProjectFolder ? 0 : 2;
      ShowListPathSettings(dialog);
      if (id != kChosenFolder) ShowReportButton(dialog);
      return TRUE;
    case kFolderButton:
      ChooseListFolder(dialog);
      return TRUE;
    case kDevices:
    case kTerminals:
      Flip(dialog, id, id == kDevices ? s.Device : s.Terminal);
      Enable(dialog, kRunButton, FunctionListRunEnabled(s));
      return TRUE;
    case kCsvFormat:
    case kXlsFormat:
    case kHtmlFormat:
      s.Format = id - kCsvFormat;
      ShowListFormatSettings(dialog);
      ShowListPathSettings(dialog);
      return TRUE;
    case kLayoutButtons:
      ChooseCsvDelimiters(dialog, id, s.Delemiter, s.TextDelemiter);
      return TRUE;
    case kLayoutButtons + 1:
      ShowListLayoutDialog(dialog, id, kFormatXls);
      return TRUE;
    case kLayoutButtons + 2:
      ShowListLayoutDialog(dialog, id, kFormatHtml);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

bool FunctionListRunEnabled(const FunctionListSettings& s) { return s.Device || s.Terminal; }

bool FunctionListFormatControlsEnabled(const FunctionListSettings& s, int format, bool writable) {
  return s.Format == format && writable;
}

void ShowFunctionListExportDlg(HWND owner) {
  if (State().ModuleWorkerBusy) {
    MessageBeep(0);
    return;
  }
  DialogBoxParamA(Resources(), "Function_List_Export_Box", owner, FunctionListExportDlgProc, 0);
}

INT_PTR CALLBACK FunctionListExportDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG && DialogTipMessage(ExportDialog().tips, dialog, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      InitExportDialog(dialog);
      return TRUE;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kExportHelpTopic);
      return TRUE;
    case WM_COMMAND:
      return ExportCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    default:
      return FALSE;
  }
}

// ---- "SetCSVDelemiterBox" ----

namespace {

constexpr int kSemicolon = 32101, kComma = 32102, kBlank = 32103, kBell = 32104;
constexpr int kDoubleQuote = 32105, kEscape = 32106;

struct CsvDelimiterChoice {
  uint8_t field = ';';
  uint8_t text = 34;
};
CsvDelimiterChoice& CsvChoice() {
  static CsvDelimiterChoice choice;
  return choice;
}

void ShowCsvChoice(HWND dialog) {
  const CsvDelimiterChoice& c = CsvChoice();
  const uint8_t fields[4] = {';', ',', ' ', 7};
  for (int i = 0; i < 4; ++i) Tick(dialog, kSemicolon + i, c.field == fields[i]);
  Tick(dialog, kDoubleQuote, c.text == 34);
  Tick(dialog, kEscape, c.text == 27);
}

}  // namespace

int ChooseCsvDelimiters(HWND owner, int buttonId, uint8_t& field, uint8_t& text) {
  NormalizeCsvDelimiters(field, text);
  CsvChoice() = {field, text};
  SetDialogAnchor(GetDlgItem(owner, buttonId));
  const INT_PTR result = DialogBoxParamA(Resources(), "SetCSVDelemiterBox", owner, CsvDelimiterDlgProc, 0);
  SetDialogAnchor(nullptr);
  if (result != 1) return 0;
  field = CsvChoice().field;
  text = CsvChoice().text;
  return 1;
}

INT_PTR CALLBACK CsvDelimiterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  CsvDelimiterChoice& c = CsvChoice();
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogRightOfAnchor(dialog);
      ShowCsvChoice(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSemicolon: c.field = ';'; break;
        case kComma: c.field = ','; break;
        case kBlank: c.field = ' '; break;
        case kBell: c.field = 7; break;
        case kDoubleQuote: c.text = 34; break;
        case kEscape: c.text = 27; break;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kHelpButton:
          dialogmodule::OpenModuleHelpTopic(kCsvHelpTopic);
          return TRUE;
        default:
          return FALSE;
      }
      ShowCsvChoice(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace docuvane
