// The chart dialog "AramTablaBox" (command 13501): the chart options of the project settings, the
// report options under "AparatTableSumm", the settings dialogs of the tables and the three run
// buttons. What the dialog decides is in the functions below; the procedure routes the messages.
#pragma once

#include <windows.h>

struct ProjectSettingsRecord;

namespace chartix {

// The option boxes and their switches in the project settings.
enum ChartControl {
  kShowPagesBox = 1810,
  kProgressTextsBox = 1811,
  kMessageEchoBox = 1812,
  kWriteReportBox = 1813,
  kNewReportBox = 1814,
  kReportNameEdit = 1815,
  kOpenReportButton = 1816,
  kHideDialogBox = 1817,
  kFullRunButton = 1501,
  kDeviceRunButton = 1008,
  kCableRunButton = 1001,
  kListSubDevicesBox = 12002,
  kDeviceMarkingBox = 1614,
  kCableMarkingBox = 1515,
  kFunctionTableBox = 32109,
  kDeviceMarkButton = 32107,
  kCableMarkButton = 32108,
  kFunctionTableButton = 32110,
  kSoundBox = 32120,
};
constexpr int kReportNameChars = 20;

// Flips the switch of an option box (32109: bit 0 of its word) and marks the record changed; false
// for a control that is no option box.
bool ToggleChartOption(ProjectSettingsRecord& s, int control);
// The switch's value (32109: its bit 0), -1 for a control that is no option box.
int ChartOptionValue(const ProjectSettingsRecord& s, int control);
// What the box shows: 12003-12005 only while 12002 is on too.
bool ChartOptionShown(const ProjectSettingsRecord& s, int control);
// Whether the box or button may be used: 12003-12005 while 12002 is on, 1814-1816 while reports
// are written, 32107, 32108 and 32110 while their switches are on.
bool ChartControlEnabled(const ProjectSettingsRecord& s, int control);
// A report name the edit takes: a plain file name (no "\", "/", ":" or ".."; empty is taken).
bool ReportNameAcceptable(const char* text);
// The edit's text as the report name: true when it replaced a different name (record marked
// changed); a refused text beeps and leaves the name as it was (the edit shows it again).
bool TakeReportName(HWND dialog, ProjectSettingsRecord& s);

// The sound switch [Sounds] "DeviceTable" (0..1, default 1), read on the first call.
int& ChartSoundSwitch();
// Shows "AramTablaBox" modally over the host main window; the sound switch written back after it
// when it changed.
void ShowChartDialog();
INT_PTR CALLBACK ChartDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace chartix
