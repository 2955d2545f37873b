/*
 * Row storage behind list controls: it places new rows, searches them and hands their contents
 * back to the caller. Insert and the searches depend on hasStrings, which decides whether a row is
 * known by its text or by its item data. The Find methods share one wrapping scan, and failure is
 * reported as -1 throughout.
 */
#include "ctl_itemlist.h"

#include <cstring>

#include "ctl_internal.h"

namespace standin::ctl {

int ItemList::Insert(int index, ListItem item, bool add, const Compare& compare) {
  int n = Count();
  if (add && sorted) {
    // After the last row that does not sort after the new one, so equal texts keep their order.
    int at = n;
    // A list without strings and without a compare function gets 0 for each row, so the new row
    // goes last.
    for (int i = 0; i < n; ++i) {
      int c = hasStrings ? CollateCompare(items[i].text, item.text) : (compare ? compare(items[i], i, item, -1) : 0);
      if (c > 0) {
        at = i;
        break;
      }
    }
    index = at;
  } else if (index < 0 || index > n) {
    // A negative index appends, but one past the end is refused: with 3 rows, -1 gives 3 and 4
    // gives -1.
    if (index > n) return -1;
    index = n;
  }
  items.insert(items.begin() + index, std::move(item));
  return index;
}

namespace {
template <class Match>
int Search(int count, int start, Match match) {
  if (count == 0) return -1;
  // The start row is tried last: with 4 rows and start 2 the order is 3, 0, 1, 2.
  int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int k = 0; k < count; ++k) {
    int i = (first + k) % count;
    if (match(i)) return i;
  }
  return -1;
}
}  // namespace

int ItemList::FindPrefix(int start, const std::string& text) const {
  return Search(Count(), start, [&](int i) { return StartsWithNoCase(items[i].text, text); });
}

int ItemList::FindExact(int start, const std::string& text) const {
  return Search(Count(), start, [&](int i) { return EqualsNoCase(items[i].text, text); });
}

int ItemList::FindData(int start, ULONG_PTR data) const {
  return Search(Count(), start, [&](int i) { return items[i].data == data; });
}

ListItem ItemList::FromParam(LPARAM lParam) const {
  ListItem item;
  // A null pointer becomes an empty text, because std::string must not be built from null.
  if (hasStrings) item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
  else item.data = static_cast<ULONG_PTR>(lParam);
  return item;
}

// With a null out only the length is returned. The length leaves out the closing zero, so the
// buffer needs one byte more.
int ItemList::TextOut(int index, char* out) const {
  if (!Valid(index)) return -1;
  if (!hasStrings) {
    if (out) memcpy(out, &items[index].data, sizeof(ULONG_PTR));
    return static_cast<int>(sizeof(ULONG_PTR));
  }
  const std::string& t = items[index].text;
  if (out) {
    memcpy(out, t.data(), t.size());
    out[t.size()] = 0;
  }
  return static_cast<int>(t.size());
}

int ItemList::TextLength(int index) const {
  if (!Valid(index)) return -1;
  return hasStrings ? static_cast<int>(items[index].text.size()) : static_cast<int>(sizeof(ULONG_PTR));
}

}  // namespace standin::ctl
