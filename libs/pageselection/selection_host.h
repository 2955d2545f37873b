// What the page selection editors take from the module that carries them, set once at the module's
// start (SetPageSelectionHost), and the shared records through the module framework's kept
// pointers. A service left empty is one the module does not have: its button does nothing.
#pragma once

#include <stdint.h>

#include <windows.h>

struct ApplDllVezMu;
struct ListControlDesc;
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
// WM_SYSCOMMAND and WM_HELP of a dialog with a list control: 1006 puts the list's column widths
// back to its defaults (a list not open stays as it is), help opens the dialog's topic; the
// dialog procedure's answer.
INT_PTR ListSysCommandOrHelp(UINT message, WPARAM wParam, HWND list, const ListControlDesc& desc,
                             const int32_t* defaults, int helpTopic);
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
