// The analysis settings "SetElemzesBox": the merge levels of the connection kinds 2..5, the three
// terminal analysis switches and the two option words of the live project settings record, the
// defaults, and the user's default copy "Project.Sta" written and read. The dialog edits the live
// record; when it is cancelled after a change made in it (or in the dialogs it opened) the whole
// record is put back as it was.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <hubrix/tooltips.h>

namespace analysissettings {

enum AnalysisControl {
  kMergeCombo1 = 6001, kMergeCombo4 = 6004,       // kinds 2, 3, 4, 5
  kSwitch1 = 6005, kSwitch3 = 6007,
  kNumberingUnique = 32101, kNumberingLabels = 32102,
  kStripOption1 = 32103, kStripOption2 = 32104,
  kCableSignButton = 32105, kGlandButton = 32106,
  kDefaults = 1120, kSaveUserDefaults = 1121, kLoadUserDefaults = 1122, kHelpButton = 2082
};
constexpr int kMergeLevels = 5;
constexpr int kSettingsHelpTopic = 104;
constexpr uint8_t kSettingsUnchanged = 255, kSettingsChanged = 1;

// The text of a merge level 0..4: the module's strings 351..355 once loaded, else the built-in.
const char* MergeLevelText(int level);
// The byte of the record that the merge combo (6001..6004) edits; null for another control.
uint8_t* MergeLevelOf(int combo);

// Marks the live record changed and the running settings dialog as having changed it.
void MarkSettingsChanged();
// Whether a change was made since the running settings dialog opened.
bool SettingsChangedInDialog();

// The combo's chosen index stored (marked changed): false with a beep, nothing stored, for an
// index outside 0..4 or another control.
bool SetMergeLevel(int combo, int index);
// Flips the switch (6005..6007) or the option bit (32101..32104); false for another control.
bool ToggleAnalysisOption(int control);
// 1120: merge levels 2, 0, 0, 0 and the three switches 1 (the option words kept).
void SetAnalysisDefaults();
// 1121: the whole record as the user's "Project.Sta", changed or not: 1 when written.
int SaveAnalysisUserDefaults();
// 1122: the user's "Project.Sta" read over the record and brought to the current layout, its cable
// type check state cleared and the current field kept. 1 read, 0 no such file (the field still
// kept and the record marked changed), -1 refused (shorter, newer or unknown: the record as it was).
int LoadAnalysisUserDefaults();

// The dialog's controls from the record.
void ShowAnalysisSettings(HWND dialog);
INT_PTR CALLBACK AnalysisSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Runs "SetElemzesBox" over the parent: 1 after OK, 0 after Cancel (the record put back whole
// when a change was made).
int SetElemzesBoxDlg(HWND parent);

// The help file "Settings" at the topic.
void OpenSettingsHelp(HWND dialog, int topic);
// The messages every settings dialog answers alike: the tooltips' timer, cursor and activation, the
// help key (the dialog's topic) and the tooltips destroyed with the dialog.
INT_PTR SettingsDialogMessage(ToolTipSet* tips, HWND dialog, UINT message, WPARAM wParam, int helpTopic);

}  // namespace analysissettings
