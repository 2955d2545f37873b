// An order shown in a list view, one row per position: the rows of a source (the documentation
// module's plan type order of its batch runs, the plan registry module's registry columns and plan
// types), a reorder dialog over it, and a list on a dialog of the carrying module whose rows are
// dragged to a new position.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace planregistry {

// What an order list shows and how its selected entry moves: the list's state, its rows, the
// selected position, the row texts by column, the move of the selected entry to a position (which
// becomes the selected one).
struct OrderListSource {
  ListControlDesc* desc;
  int count;
  int (*selected)();
  void (*select)(int position);
  void (*rowText)(int row, int column, char* out, int size);
  bool (*move)(int position);
};

// The reorder dialog of an order list ("TypeSortingBox" of the documentation module, the plan
// registry module's "TypeRendezesBox" and "ListaRendezesBox"): a position chosen moves the selected
// entry there at once; Cancel gives back the selected position only. 1 for OK.
INT_PTR RunOrderReorderDialog(HWND owner, HINSTANCE resources, const char* templateName, const OrderListSource& source);
// An order list on a dialog of the carrying module whose rows are dragged to a new position: set
// up at the dialog's start, filled again after a change, and the dialog's messages handed to it
// (TRUE for one it took).
void InitOrderList(HWND dialog, HINSTANCE resources, const OrderListSource& source);
void RefillOrderList();
// The hosted list's column widths set to the given ones (the system menu's default widths).
void ResetOrderListWidths(const int32_t* widths);
INT_PTR OrderListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A list view over a source, for a dialog that shows one: set up at the dialog's start, filled
// again after a change, the dialog's messages handed to it (with moveOnChoice a chosen row takes
// the selected entry at once; else rows are dragged).
struct OrderListView {
  HWND list = nullptr;
  const OrderListSource* source = nullptr;
};
void InitOrderListView(OrderListView& view, HWND dialog, HINSTANCE resources);
void FillOrderListView(OrderListView& view);
INT_PTR OrderListViewMessage(OrderListView& view, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                bool moveOnChoice);
INT_PTR CALLBACK TypeSortingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace planregistry
