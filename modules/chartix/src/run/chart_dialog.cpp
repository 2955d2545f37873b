// The chart dialog of the chart module.
#include "run/chart_dialog.h"

#include <stddef.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/tooltips.h>

#include "base/chartix_state.h"
#include "common/base/user_ini.h"
#include "common/report/error_report.h"
#include "frame/module_frame.h"
#include "libs/chartsettings/function_table_settings.h"
#include "libs/chartsettings/state_mark_settings.h"
#include "libs/chartsettings/table_graphic_settings.h"
#include "libs/drawmodule/command_rows.h"
#include "records/project_settings_record.h"
#include "run/chart_run.h"

namespace chartix {
namespace {

constexpr int kHelpContext = 101;
constexpr int kHelpButton = 21005;
constexpr int kAboutButton = 21006;
constexpr int kTableGraphicsButton = 2000;
constexpr int kSummaryButton = 11801;
constexpr int kSummaryDialogButton = 11803;
constexpr int kEnChange = 768;
const char kReportSettingsName[] = "AparatTableSumm";

struct ChartOptionBox {
  int control;
  size_t offset;  // an int32 of the project settings
};
const ChartOptionBox kOptionBoxes[] = {
    {1810, offsetof(ProjectSettingsRecord, run_show_pages)},
    {1811, offsetof(ProjectSettingsRecord, run_show_progress_texts)},
    {1812, offsetof(ProjectSettingsRecord, run_message_line_echo)},
    {1813, offsetof(ProjectSettingsRecord, run_write_report)},
    {1814, offsetof(ProjectSettingsRecord, report_new_file)},
    {1817, offsetof(ProjectSettingsRecord, device_report_switch)},
    {1108, offsetof(ProjectSettingsRecord, chart_build_device_tables)},
    {1101, offsetof(ProjectSettingsRecord, chart_build_cable_tables)},
    {1510, offsetof(ProjectSettingsRecord, UseCostDataDescription)},
    {1513, offsetof(ProjectSettingsRecord, ShowPointDescriptions)},
    {1514, offsetof(ProjectSettingsRecord, NumberTypesByCatalogue)},
    {1103, offsetof(ProjectSettingsRecord, ListUnplacedDevices)},
    {12001, offsetof(ProjectSettingsRecord, ShowManufacturerLine)},
    {12002, offsetof(ProjectSettingsRecord, ListSubDevices)},
    {12003, offsetof(ProjectSettingsRecord, SubDeviceCostDataDescription)},
    {12004, offsetof(ProjectSettingsRecord, SubDeviceManufacturerLine)},
    {12005, offsetof(ProjectSettingsRecord, SubDeviceSeparators)},
    {10504, offsetof(ProjectSettingsRecord, ListAllPlacesInDeviceTables)},
    {1308, offsetof(ProjectSettingsRecord, draw_page_references)},
    {1614, offsetof(ProjectSettingsRecord, device_state_marking)},
    {1515, offsetof(ProjectSettingsRecord, cable_state_marking)},
    {32109, offsetof(ProjectSettingsRecord, device_function_table_flags)},
};

const ChartOptionBox* FindChartOptionBox(int control) {
  for (const ChartOptionBox& box : kOptionBoxes)
    if (box.control == control) return &box;
  return nullptr;
}

// The packed record's words are copied bytewise.
int32_t OptionWordAt(const ProjectSettingsRecord& s, size_t offset) {
  int32_t value = 0;
  memcpy(&value, reinterpret_cast<const char*>(&s) + offset, sizeof value);
  return value;
}
void SetOptionWordAt(ProjectSettingsRecord& s, size_t offset, int32_t value) {
  memcpy(reinterpret_cast<char*>(&s) + offset, &value, sizeof value);
}

// "SetTablaGrafBox" with the ways to the mark and function-table dialogs.
void OpenChartTableGraphics(HWND dialog) {
  chartsettings::LinkOwnTableGraphicDialogs();
  chartsettings::OpenTableGraphicSettings(dialog);
}

bool IsSubDeviceDetailBox(int control) { return control >= 12003 && control <= 12005; }

void ShowOptionBox(HWND dialog, const ProjectSettingsRecord& s, int control) {
  CheckDlgButton(dialog, control, ChartOptionShown(s, control) ? BST_CHECKED : BST_UNCHECKED);
}

void EnableChartControl(HWND dialog, const ProjectSettingsRecord& s, int control) {
  EnableWindow(GetDlgItem(dialog, control), ChartControlEnabled(s, control) ? TRUE : FALSE);
}

void ShowChartReportName(HWND dialog, const ProjectSettingsRecord& s) {
  char name[kReportNameChars + 1] = {0};
  memcpy(name, s.device_report_name, kReportNameChars);
  SetDlgItemTextA(dialog, kReportNameEdit, name);
}

void ShowChartOptions(HWND dialog, const ProjectSettingsRecord& s) {
  for (const ChartOptionBox& box : kOptionBoxes) ShowOptionBox(dialog, s, box.control);
  for (int control : {12003, 12004, 12005, 1814, 1815, 1816, 32107, 32108, 32110}) EnableChartControl(dialog, s, control);
  CheckDlgButton(dialog, kSoundBox, ChartSoundSwitch() ? BST_CHECKED : BST_UNCHECKED);
  // The display-only boxes of the cable function data.
  const bool functions = OptionWordAt(s, 4897) != 0;
  CheckDlgButton(dialog, 32101, functions ? BST_CHECKED : BST_UNCHECKED);
  for (int control = 32102; control <= 32106; ++control) EnableWindow(GetDlgItem(dialog, control), functions);
  const bool second = OptionWordAt(s, 4901) != 0;
  CheckDlgButton(dialog, 32102, second ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(dialog, 32103, second ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, 32104, OptionWordAt(s, 4905) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, 32105, OptionWordAt(s, 4909) ? BST_CHECKED : BST_UNCHECKED);
}

ToolTipSet& ChartDialogTips() {
  static ToolTipSet tips;
  return tips;
}

void RegisterChartTooltips(HWND dialog) {
  static const int kTips[][3] = {{11801, 15006, 1}, {11803, 15007, 1}, {1008, 4501, 0}, {1001, 4502, 0},
                                 {32106, 164, 0},   {32107, 165, 0},   {32108, 166, 0}, {32110, 168, 0}};
  for (const auto& t : kTips) SetToolTipWindow(&ChartDialogTips(), dialog, t[0], t[1], t[2]);
}

// A settings dialog of the tables behind its switch: a beep while the switch is off.
// A settings dialog of the chart dialog's buttons, or a beep while the button's switch is off.
void OpenTableMarkSettings(HWND dialog, const ProjectSettingsRecord& s, int control, int (*open)(HWND)) {
  if (!ChartControlEnabled(s, control)) {
    MessageBeep(0);
    return;
  }
  open(dialog);
}

void OnChartOption(HWND dialog, ProjectSettingsRecord& s, int control) {
  ToggleChartOption(s, control);
  ShowOptionBox(dialog, s, control);
  switch (control) {
    case kWriteReportBox:
      for (int c : {1814, 1815, 1816}) EnableChartControl(dialog, s, c);
      EnableErrorReportButtons(dialog);
      break;
    case kListSubDevicesBox:
      for (int c : {12003, 12004, 12005}) {
        ShowOptionBox(dialog, s, c);
        EnableChartControl(dialog, s, c);
      }
      break;
    case kDeviceMarkingBox: EnableChartControl(dialog, s, kDeviceMarkButton); break;
    case kCableMarkingBox: EnableChartControl(dialog, s, kCableMarkButton); break;
    case kFunctionTableBox: EnableChartControl(dialog, s, kFunctionTableButton); break;
  }
}

}  // namespace

bool ToggleChartOption(ProjectSettingsRecord& s, int control) {
  const ChartOptionBox* box = FindChartOptionBox(control);
  if (!box) return false;
  const int32_t word = OptionWordAt(s, box->offset);
  SetOptionWordAt(s, box->offset, control == kFunctionTableBox ? (word ^ 1) : (word ? 0 : 1));
  s.change_marker = 1;
  return true;
}

int ChartOptionValue(const ProjectSettingsRecord& s, int control) {
  const ChartOptionBox* box = FindChartOptionBox(control);
  if (!box) return -1;
  const int32_t word = OptionWordAt(s, box->offset);
  return control == kFunctionTableBox ? (word & 1) : (word ? 1 : 0);
}

bool ChartOptionShown(const ProjectSettingsRecord& s, int control) {
  if (IsSubDeviceDetailBox(control)) return ChartOptionValue(s, kListSubDevicesBox) == 1 && ChartOptionValue(s, control) == 1;
  return ChartOptionValue(s, control) == 1;
}

bool ChartControlEnabled(const ProjectSettingsRecord& s, int control) {
  if (IsSubDeviceDetailBox(control)) return ChartOptionValue(s, kListSubDevicesBox) == 1;
  switch (control) {
    case kNewReportBox:
    case kReportNameEdit:
    case kOpenReportButton: return ChartOptionValue(s, kWriteReportBox) == 1;
    case kDeviceMarkButton: return ChartOptionValue(s, kDeviceMarkingBox) == 1;
    case kCableMarkButton: return ChartOptionValue(s, kCableMarkingBox) == 1;
    case kFunctionTableButton: return ChartOptionValue(s, kFunctionTableBox) == 1;
  }
  return true;
}

bool ReportNameAcceptable(const char* text) {
  return text && !strpbrk(text, "\\/:") && !strstr(text, "..");
}

bool TakeReportName(HWND dialog, ProjectSettingsRecord& s) {
  char text[64] = {0};
  GetDlgItemTextA(dialog, kReportNameEdit, text, kReportNameChars + 1);
  char stored[kReportNameChars + 1] = {0};
  memcpy(stored, s.device_report_name, kReportNameChars);
  if (strcmp(text, stored) == 0) return false;
  if (!ReportNameAcceptable(text)) {
    MessageBeep(0);
    SetDlgItemTextA(dialog, kReportNameEdit, stored);
    return false;
  }
  memset(s.device_report_name, 0, sizeof s.device_report_name);
  memcpy(s.device_report_name, text, strnlen(text, kReportNameChars));
  s.change_marker = 1;
  return true;
}

int& ChartSoundSwitch() {
  struct Sound {
    int value = 1;
    int asRead = 1;
    bool read = false;
  };
  static Sound sound;
  if (!sound.read) {
    int32_t stored = 1, value = 1;
    ReadUserIniInt("Sounds", "DeviceTable", &value, &stored, 0, 1);
    sound.value = sound.asRead = value;
    sound.read = true;
  }
  return sound.value;
}

void ShowChartDialog() {
  const int asRead = ChartSoundSwitch();
  DialogBoxParamA(Resources(), "AramTablaBox", MainWindow(), ChartDialogProc, 0);
  WriteUserIniInt("Sounds", "DeviceTable", asRead, ChartSoundSwitch());
}

INT_PTR CALLBACK ChartDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ProjectSettingsRecord* s = Settings();
  switch (message) {
    case WM_INITDIALOG:
      ChartRun().dialog = dialog;
      SendDlgItemMessageA(dialog, kReportNameEdit, EM_LIMITTEXT, kReportNameChars, 0);
      LoadErrorReportSettings(dialog, kReportSettingsName);
      EnableErrorReportButtons(dialog);
      if (s) {
        ShowChartOptions(dialog, *s);
        ShowChartReportName(dialog, *s);
      }
      SetModulRc(Resources());
      RegisterChartTooltips(dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&ChartDialogTips(), dialog, wParam, lParam);
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&ChartDialogTips(), dialog);
      return FALSE;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&ChartDialogTips(), dialog);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&ChartDialogTips(), dialog);
      ChartRun().dialog = nullptr;
      return FALSE;
    case WM_HELP:
      HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kHelpContext);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (!s) {
        if (id == IDOK || id == IDCANCEL) EndDialog(dialog, id == IDOK ? 1 : 0);
        return TRUE;
      }
      if (FindChartOptionBox(id)) {
        OnChartOption(dialog, *s, id);
        return TRUE;
      }
      switch (id) {
        case kSoundBox:
          ChartSoundSwitch() = ChartSoundSwitch() ? 0 : 1;
          CheckDlgButton(dialog, kSoundBox, ChartSoundSwitch() ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case kReportNameEdit:
          if (HIWORD(wParam) == kEnChange) TakeReportName(dialog, *s);
          return TRUE;
        case kOpenReportButton: {
          char name[kReportNameChars + 1] = {0};
          memcpy(name, s->device_report_name, kReportNameChars);
          const std::string base = common::ReportFileBaseName(name, sizeof name, "Tables");
          OpenErrorReportFile(dialog, 1, s->current_field, base.c_str());
          return TRUE;
        }
        case kSummaryButton: ToggleErrorSummaryOption(dialog); return TRUE;
        case kSummaryDialogButton: ShowErrorSummaryDialog(dialog); return TRUE;
        case kHelpButton: HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kHelpContext); return TRUE;
        case kAboutButton: ShowModuleAbout(dialog); return TRUE;
        case kTableGraphicsButton: OpenChartTableGraphics(dialog); return TRUE;
        case kDeviceMarkButton: OpenTableMarkSettings(dialog, *s, id, chartsettings::OpenDeviceMarkSettings); return TRUE;
        case kCableMarkButton: OpenTableMarkSettings(dialog, *s, id, chartsettings::OpenCableMarkSettings); return TRUE;
        case kFunctionTableButton:
          OpenTableMarkSettings(dialog, *s, id, [](HWND d) { return chartsettings::OpenDeviceFunctionTableSettings(d, 32110); });
          return TRUE;
        case kFullRunButton: StartChartRun(kFullRun); return TRUE;
        case kDeviceRunButton: StartChartRun(kDeviceRun); return TRUE;
        case kCableRunButton: StartChartRun(kCableRun); return TRUE;
        case IDOK:
          SaveErrorReportSettings();
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          SaveErrorReportSettings();
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
    }
  }
  return FALSE;
}

}  // namespace chartix
