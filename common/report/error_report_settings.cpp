// The five report options in the user settings file, the report controls of the calling dialog
// and the "ErrorSumBox" options dialog.
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <htmlhelp.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/report/error_report_internal.h"
#include "records/ond.h"

namespace common::report {
namespace {

constexpr int kSummaryCheck = 11801;
constexpr int kReportButton = 11802;
constexpr int kOptionsButton = 11803;
constexpr int kSingleCheck = 11804;
constexpr int kOnceCheck = 11805;
constexpr int kTextCheck = 11806;
constexpr int kOccurrenceCheck = 11807;  // ticked: the order of occurrence (sort off)
constexpr int kHelpButton = 2082;
constexpr int kHelpTopic = 104;

struct Option {
  const char* section;
  int ErrorReportOptions::*field;
};

const Option kOptions[] = {
    {"ErrorSumm", &ErrorReportOptions::summary}, {"ErrorSingl", &ErrorReportOptions::singleErrors},
    {"ErrorOnce", &ErrorReportOptions::once},    {"ErrorText", &ErrorReportOptions::text},
    {"ErrorSort", &ErrorReportOptions::sort},
};

bool FieldStoreWritable() {
  const Ond* ond = Module().ond;
  return ond && ond->field_store_writable;
}

// The dialog's copies; the dialog is modal, so one set serves.
struct SummaryDialogCopies {
  int singleErrors, once, text, occurrence;
} copies;

void ShowCheck(HWND dialog, int id, int value) { CheckDlgButton(dialog, id, value ? BST_CHECKED : BST_UNCHECKED); }

// With single errors off the summary lists everything with its text: once and text are ticked
// and greyed.
void ApplySingleErrors(HWND dialog) {
  const bool single = copies.singleErrors != 0;
  if (!single) {
    copies.once = copies.text = 1;
    ShowCheck(dialog, kOnceCheck, 1);
    ShowCheck(dialog, kTextCheck, 1);
  }
  EnableWindow(GetDlgItem(dialog, kOnceCheck), single);
  EnableWindow(GetDlgItem(dialog, kTextCheck), single);
}

// Left edge at the button's left edge, centred on it vertically, kept inside the virtual screen's
// top-left and the largest window the system tracks.
void PlaceBesideButton(HWND dialog, HWND owner) {
  HWND button = GetDlgItem(owner, kOptionsButton);
  RECT b, d;
  if (!button || !GetWindowRect(button, &b) || !GetWindowRect(dialog, &d)) return;
  const int width = d.right - d.left;
  const int height = d.bottom - d.top;
  int left = b.left;
  int top = b.top + (b.bottom - b.top) / 2 - height / 2;
  left = std::max(left, static_cast<int>(GetSystemMetrics(SM_XVIRTUALSCREEN)));
  top = std::max(top, static_cast<int>(GetSystemMetrics(SM_YVIRTUALSCREEN)));
  const int maxRight = GetSystemMetrics(SM_CXMAXTRACK);
  const int maxBottom = GetSystemMetrics(SM_CYMAXTRACK);
  if (left + width > maxRight) left = maxRight - width;
  if (top + height > maxBottom) top = maxBottom - height;
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void OpenHelp(HWND dialog) {
  char file[MAX_PATH] = {0};
  SetSystemHelpName("Analyze", file, sizeof file);
  HtmlHelpA(dialog, file, HH_HELP_CONTEXT, kHelpTopic);
}

INT_PTR CALLBACK SummaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const ErrorReportOptions& o = Report().options;
      copies = {o.singleErrors, o.once, o.text, o.sort ? 0 : 1};
      PlaceBesideButton(dialog, reinterpret_cast<HWND>(lParam));
      ShowCheck(dialog, kSingleCheck, copies.singleErrors);
      ShowCheck(dialog, kOnceCheck, copies.once);
      ShowCheck(dialog, kTextCheck, copies.text);
      ShowCheck(dialog, kOccurrenceCheck, copies.occurrence);
      ApplySingleErrors(dialog);
      return TRUE;
    }
    case WM_HELP:
      OpenHelp(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSingleCheck:
          copies.singleErrors = IsDlgButtonChecked(dialog, kSingleCheck) == BST_CHECKED;
          ApplySingleErrors(dialog);
          return TRUE;
        case kOnceCheck:
          copies.once = IsDlgButtonChecked(dialog, kOnceCheck) == BST_CHECKED;
          return TRUE;
        case kTextCheck:
          copies.text = IsDlgButtonChecked(dialog, kTextCheck) == BST_CHECKED;
          return TRUE;
        case kOccurrenceCheck:
          copies.occurrence = IsDlgButtonChecked(dialog, kOccurrenceCheck) == BST_CHECKED;
          return TRUE;
        case IDOK: {
          ErrorReportOptions& o = Report().options;
          o.singleErrors = copies.singleErrors;
          o.once = copies.once;
          o.text = copies.text;
          o.sort = copies.occurrence ? 0 : 1;
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        case kHelpButton:
          OpenHelp(dialog);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace
}  // namespace common::report

using common::report::Report;
using common::report::ReportState;

void LoadErrorReportSettings(HWND dialog, const char* settingsName) {
  ReportState& r = Report();
  const char* name = settingsName ? settingsName : "";
  if (!r.settingsLoaded || strncmp(name, r.settingsName, sizeof r.settingsName - 1) != 0) {
    memset(r.settingsName, 0, sizeof r.settingsName);
    strncpy(r.settingsName, name, sizeof r.settingsName - 1);
    for (const common::report::Option& option : common::report::kOptions) {
      // A missing key keeps the current value.
      int32_t value = r.options.*option.field;
      int32_t fallback = value;
      ReadUserIniInt(option.section, r.settingsName, &value, &fallback, 0, 1);
      r.options.*option.field = value;
      r.optionsRead.*option.field = value;
    }
    if (!r.options.singleErrors) r.options.once = r.options.text = 1;
    r.settingsLoaded = true;
  }
  if (dialog) common::report::ShowCheck(dialog, common::report::kSummaryCheck, r.options.summary);
  ResetReportMessageCounts();
}

void SaveErrorReportSettings(void) {
  ReportState& r = Report();
  for (const common::report::Option& option : common::report::kOptions) {
    WriteUserIniInt(option.section, r.settingsName, r.optionsRead.*option.field, r.options.*option.field);
    r.optionsRead.*option.field = r.options.*option.field;
  }
  ResetReportMessageCounts();
}

void EnableErrorReportButtons(HWND dialog) {
  const bool reports = common::report::FieldStoreWritable() && common::report::WriteReports();
  EnableWindow(GetDlgItem(dialog, common::report::kSummaryCheck), reports);
  EnableWindow(GetDlgItem(dialog, common::report::kReportButton), reports);
  HWND options = GetDlgItem(dialog, common::report::kOptionsButton);
  EnableWindow(options, reports && Report().options.summary);
  ShowWindow(options, reports ? SW_SHOW : SW_HIDE);
}

void ToggleErrorSummaryOption(HWND dialog) {
  ReportState& r = Report();
  r.options.summary = r.options.summary ? 0 : 1;
  common::report::ShowCheck(dialog, common::report::kSummaryCheck, r.options.summary);
  EnableWindow(GetDlgItem(dialog, common::report::kOptionsButton),
               common::report::WriteReports() && r.options.summary);
}

void ShowErrorSummaryDialog(HWND dialog) {
  DialogBoxParamA(common::Module().resources, "ErrorSumBox", dialog, common::report::SummaryDialogProc,
                  reinterpret_cast<LPARAM>(dialog));
}

void SetErrorSummarySource(int summaryOn, HINSTANCE source) {
  Report().options.summary = summaryOn ? 1 : 0;
  Report().summarySource = source;
}
