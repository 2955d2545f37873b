// The facility list of the main dialog and the facility opened from it: its project store, the
// store of its current field, the edits written back and the register records' writers.
#pragma once

#include <windows.h>

#include <hubrix/list_sorting.h>

#include "common/lists/list_control.h"
#include "common/project/project_list.h"
#include "common/project/project_records.h"

namespace projexa {

// Controls of the main dialog.
constexpr int kFacilityName = 2001;
constexpr int kTitleLine1 = 2003;
constexpr int kTitleLine2 = 2004;
constexpr int kOwner = 2005;
constexpr int kFacilityList = 2006;
constexpr int kUpgrade = 2007;
constexpr int kFieldKindText = 2008;
constexpr int kFieldNumber = 2021;
constexpr int kFieldName1 = 2022;
constexpr int kFieldName2 = 2023;
constexpr int kFieldKind = 2024;
constexpr int kFieldSign = 2033;
constexpr int kFieldId = 2032;
constexpr int kDataPaths = 2048;

constexpr int kCurrentStoreCode = 39;

// The projects folder's rows, shared with the other lists that choose a project.
using common::FacilityNameOfFolder;
using common::IsPlainFacilityName;
using common::ReadFacilityRow;
using common::VersionClassOfLabel;
using common::VersionLabel;

// Refills the facility list; with the select flag the row of the current project is selected (and
// so opened, through the list's notification). The selected row, or -1 when none is: the caller
// then shows the panels for no facility.
int FillProjectList(HWND list, ListControlDesc* desc, ListColumnSortState* sort, int select);
using common::RowColours;
using common::RowLook;
// The row of the open facility: the selected row (its selection opened it), wherever a sort has
// moved it since; -1 without one.
int OpenFacilityRow(HWND list);
void DrawProjectListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc);

// 0 opened; 1 no name set or the store is not a project store; a negative Tabulon result when
// the store cannot be opened.
int OpenCurrentProject(HWND dialog, int reconcile);
void CloseCurrentProject(HWND dialog, int save);
void CloseCurrentField(HWND dialog, int save);
void SaveProjectTitleEdits(HWND dialog);
void SaveFieldHeaderEdits(HWND dialog);
// 1 when the user rejected a duplicate field id (the edit shows the header's id again), else 0.
int CheckFieldIdUnique(HWND dialog);
// 0 when the field store is open or the field has none; 1 when the field cannot be opened or its
// store is foreign; a negative Tabulon result when the store file cannot be opened.
int OpenFieldStore(HWND owner, int field);
void DeleteCurrentField(HWND dialog);

// The register records' writers (project store unit; field store for the field header).
int WriteFieldDescriptions(int unit);
int WriteProjectHeader(int unit);
int WriteFieldHeaderToProject(int unit);
int WriteFieldHeaderToFieldStore(int unit);
void ReadFieldHeaderFromFieldStore(int unit);
// The field controls of the main dialog.
void ShowFieldPanel(HWND dialog, int active, int enable);

// The 31-byte text of the field header (at 102) and of the field descriptions.
char* FieldHeaderText();

}  // namespace projexa
