// The project's default cable type in the analysis module: checked against the cable database when
// the cable collection adds a cable (not at every record fill), with every finding in the report,
// a default that is gone reset to none, and the main dialog's cable type items refreshed.
#pragma once

#include <windows.h>

struct ProjectSettingsRecord;

namespace analyra {

constexpr int kMessageCoreCountFollowed = 745;
constexpr int kMessageCurrentCoreFollowed = 746;
constexpr int kMessageCoreNamesFollowed = 775;
constexpr int kMessageDefaultCableReset = 744;
constexpr int kTextDatabaseTypeName = 498;
constexpr int kTextDatabaseConstructionName = 499;
constexpr int kTextCableType = 500;
constexpr int kTextOldValue = 501;
constexpr int kTextDatabaseCoreCount = 502;
constexpr int kTextCurrentCore = 503;
constexpr int kTextNewCurrentCore = 504;

// What the main dialog shows of the default cable type, refreshed by the reports below: the type's
// items and the current core's label, given by the dialog while it is open (else nothing is shown).
struct DefaultCableDialogItems {
  HWND dialog = nullptr;
  void (*showCableType)(HWND dialog, const ProjectSettingsRecord& s) = nullptr;
  void (*showCoreLabel)(HWND dialog, const ProjectSettingsRecord& s) = nullptr;
};
DefaultCableDialogItems& DefaultCableDialog();

// The module's reports on the shared check of the default cable: installed with the module's
// cable rewrite (UseAnalysisCableRewrite).
void UseAnalysisDefaultCableCheck();

// The check of the default cable type; restrict 1 does not repeat a check that has begun.
void CheckCableDataBaseVersions_Analyra(int restrict);

// The report lines of the default cable type: a text id above 0 gives message 744 and the text
// first; every id but -2 resets the default cable type to none; the main dialog's items follow.
void ReportDefaultCableType(int textId);

}  // namespace analyra
