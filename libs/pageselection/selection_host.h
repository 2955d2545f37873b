// What the page selection editors take from the module that carries them, set once at the module's
// start (SetPageSelectionHost), and the shared records through the module framework's kept
// pointers. A service left empty is one the module does not have: its button does nothing.
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;
struct PlanStateRecord;
struct ProjectSettingsRecord;

#include "common/base/module_records.h"

namespace pageselection {

struct PageSelectionHost {
  int* shownField = nullptr;           // the field the module works on (1..255), 0 none
  void** fieldDescriptions = nullptr;  // the module's ProjectFieldDescriptions block (27036 bytes)
  // The plan numbering of the loaded field (0 from the plans dialog); nonzero when it numbered.
  int (*numberPlans)(HWND owner, int openField) = nullptr;
  void (*openHelpTopic)(int topic) = nullptr;
  void (*closeFieldStore)() = nullptr;  // closes the field store the editors opened
};
void SetPageSelectionHost(const PageSelectionHost& host);
const PageSelectionHost& SelectionHost();

// The module's shown field (0 without one) and its field descriptions (null without them).
int ShownField();
void* FieldDescriptions();
void OpenSelectionHelp(int topic);
void CloseFieldStore();

using common::Host;
using common::PlanState;
using common::Resources;
using common::Settings;
using common::TheOnd;
// The current project name (at most 32 characters).
const char* CurrentProjectName();

constexpr int kStopIcon = 16;  // the stop icon of the module's messages

}  // namespace pageselection
