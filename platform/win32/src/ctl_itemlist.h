// The rows of a list box or of a combo box's list: texts (or, for owner-drawn lists without
// strings, only item data), item data, selection and heights, with Windows' search rules:
// searches are case-insensitive in Windows-1250, start after a given row and wrap round.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace standin::ctl {

struct ListItem {
  std::string text;
  ULONG_PTR data = 0;
  bool selected = false;
  UINT height = 0;
};

class ItemList {
 public:
  // Compares the new item with an existing one for a sorted list without strings (the
  // owner's WM_COMPAREITEM); null for lists with strings.
  using Compare = std::function<int(const ListItem& a, int indexA, const ListItem& b, int indexB)>;

  bool hasStrings = true;
  bool sorted = false;
  std::vector<ListItem> items;

  int Count() const { return static_cast<int>(items.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  // Inserts at index (-1: the end); a sorted list that adds (add = true) finds the place itself.
  int Insert(int index, ListItem item, bool add, const Compare& compare);
  // First row after start (-1: from the top) whose text begins with text (any case), wrapping.
  int FindPrefix(int start, const std::string& text) const;
  int FindExact(int start, const std::string& text) const;
  // Lists without strings search the item data instead.
  int FindData(int start, ULONG_PTR data) const;
  // The text given to a list: a string, or the item data for lists without strings.
  ListItem FromParam(LPARAM lParam) const;
  // Copies a row's text (or its item data) into out; returns the length, LB_ERR for a bad row.
  int TextOut(int index, char* out) const;
  int TextLength(int index) const;
};

}  // namespace standin::ctl
