// A plan type list shown in a list view: the rows of a source (the documentation module's order of
// its batch runs, the plan registry module's registry plan types), a reorder dialog over it, and a
// list on a dialog of the carrying module whose rows are dragged to a new position.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace planregistry {

// What a plan type list shows and how its selected type moves: the list's state, its rows, the
// selected position, the row texts by column, the move of the selected type to a position (which
// becomes the selected one).
struct PlanTypeListSource {
  ListControlDesc* desc;
  int count;
  int (*selected)();
  void (*select)(int position);
  void (*rowText)(int row, int column, char* out, int size);
  bool (*move)(int position);
};

// The reorder dialog of a plan type list ("TypeSortingBox" here, the plan registry module's
// "TypeRendezesBox"): a position chosen moves the selected type there at once; Cancel gives back
// the selected position only. 1 for OK.
INT_PTR RunPlanTypeReorderDialog(HWND owner, HINSTANCE resources, const char* templateName,
                                 const PlanTypeListSource& source);
// A plan type list on a dialog of the carrying module whose rows are dragged to a new position: set
// up at the dialog's start, filled again after a change, and the dialog's messages handed to it
// (TRUE for one it took).
void InitPlanTypeList(HWND dialog, HINSTANCE resources, const PlanTypeListSource& source);
void RefillPlanTypeList();
INT_PTR PlanTypeListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A list view over a source, for a dialog that shows one: set up at the dialog's start, filled
// again after a change, the dialog's messages handed to it (with moveOnChoice a chosen row takes
// the selected type at once; else rows are dragged).
struct PlanTypeListView {
  HWND list = nullptr;
  const PlanTypeListSource* source = nullptr;
};
void InitPlanTypeListView(PlanTypeListView& view, HWND dialog, HINSTANCE resources);
void FillPlanTypeListView(PlanTypeListView& view);
INT_PTR PlanTypeListViewMessage(PlanTypeListView& view, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                bool moveOnChoice);
INT_PTR CALLBACK TypeSortingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace planregistry
