// The list page store "DataList.Dat" of a data scope: its list folder and list subfolder, the open
// (or creation) with its signature check, the list page view the module's drawing window shows, the
// page title and the page data of a list kind kept in its element of level 1.
#pragma once

#include <string>

#include <windows.h>

#include "common/pages/page_source.h"

struct PlanStampData;

namespace listora {

constexpr int kListPlanKind = 14;
constexpr int kListPageLimit = 2048;
extern const char kListStoreSignature[];  // "DataBaseLists for Brinvexo STROVAN V6.0"

struct ListStore {
  int unit = -1;         // recorded only once the signature was accepted
  bool usable = false;   // pages are read from the store
  bool writable = false; // pages are written to it
  int scope = 0;         // the data scope the list folder was built for
  char listFolder[256] = "ZarvoWin32\\Data\\";
  char title[65] = {0};  // the list page title
  // What EnterListPageView kept of the plan state.
  int keptPlanKind = 0, keptPage = 0, keptListKind = 0;
};
ListStore& Store();

// The list folder of a scope (ending in a separator) and its list subfolder (+ "List\").
std::string ListFolderOf(int scope);
std::string ListSubfolder();
std::string ListStatePath();
std::string ListStorePath();

// Where the page data of a list kind lies in the store: its element of level 1 with the plan stamp
// data in segment 1, the page counts in 2, the page-title length and text in 3 and 4; segment 5 is
// the print selection and no page mark table.
common::PageSource ListPageSource(int kind);

}  // namespace listora

// Opens (in write mode creates) the list page store of the current scope and sets up the list page
// view: 0 when the view was set up (with or without a store), 1 when the store could not be
// created or read, or is another program's.
int OpenListPageStore(void);
// The title of the list page: the scope's name, ": " and the list kind's name, at most 64.
void BuildListPageTitle(void);
// The scope part of the title (scope 3: the qualified scope with the manufacturer or the symbols).
std::string MakeScopeTitleText(void);
int EnterListPageView(void);
void LeaveListPageView(void);
void RedrawListPageView(HDC dc);
// The page counts of the current list kind (segment 2 of its element).
void LoadPlanPageCounts_Listora(void);
void SavePlanPageCounts_Listora(void);
// Saves the current page when it changed (nothing without edit right) and updates the page tool.
void UpdatePageTool(int page);

// The page data of the graphic lists, for their builders. The title block of the current list kind:
// its plan stamp record (segment 1) and the title block of the current page; null when the kind
// is none of 1..6. Saving gives 1 when the record was stored.
PlanStampData* LoadListTitleBlock(void);
int SaveListTitleBlock(void);
// Stores the page titles of the current list kind (segments 3 and 4) and clears its page marks,
// which list pages do not keep.
void FinishGraphicList(void);
// Shows page `page` of list kind `kind` (the module's own kind) in the drawing: its title block,
// title, counts, stamp data and page titles, the page loaded and the window redrawn.
void ShowListPage(int kind, int page);
// Makes a list kind (1..6) the one of the page view and loads its stored page counts: its page
// count, -1 for another kind.
int LoadGraphicListPageState(int kind);
// The page titles of a list kind into the page-title buffer: their length, -1 for another kind.
int LoadGraphicListPageTitles(int kind);
