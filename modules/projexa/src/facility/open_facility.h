// The facility list of the main dialog and the facility opened from it: its project store, the
// store of its current field, the edits written back and the register records' writers.
#pragma once

#include <windows.h>

#include <hubrix/list_sorting.h>

#include "common/lists/list_control.h"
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

// Version label and class of a store's version code (0..39; others: not recognised).
const char* VersionLabel(int code);
// Class of a label by its first match among the 40 labels: 0 not recognised, 1 older store,
// 2 current, 3 other store kind, 4 to be converted.
int VersionClassOfLabel(const char* label);
// True for the facility name rule of the projects folder: no leading "." and a plain name of the
// path layer (not empty, no separator, no drive, no wildcard or control character).
bool IsPlainFacilityName(const char* name);
// The facility name of a ".All" folder: up to its first "." after the first character, at most
// 32 characters; empty for a name that begins with ".".
void FacilityNameOfFolder(const char* folder, char (&name)[33]);

// What the list reads of one facility: its project store opened read-only, its version code and
// header, the store closed again; false when the store does not open.
bool ReadFacilityRow(const char* name, int& code, ProjectHeaderRecord& header);
// Refills the facility list; with the select flag the row of the current project is selected (and
// so opened, through the list's notification). The selected row, or -1 when none is: the caller
// then shows the panels for no facility.
int FillProjectList(HWND list, ListControlDesc* desc, ListColumnSortState* sort, int select);
// What decides a row's colours: its version class and state.
struct RowLook {
  int versionClass;
  bool selected, focused, placeholder, difference;
};
void RowColours(const RowLook& look, COLORREF& back, COLORREF& fore);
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
