// The accessory position of a catalogue and its lists (see accessory_lists.h).
#include "libs/masterdialogs/accessory_lists.h"

#include <string.h>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "libs/masterdialogs/material_records.h"

namespace datora {

namespace {

// The count comes from the database library and later bounds loops over fixed arrays, so a
// negative one becomes 0 and one above the capacity becomes the capacity.
int Clamp(int count, int largest) { return count < 0 ? 0 : count > largest ? largest : count; }

// Gives a row, not an element: with elements 4, 7, 9 a preset of 7 gives row 1, a preset of 5
// falls back to row 0, and an empty list gives -1. A preset below 1 never matches, so zeroed items
// cannot be taken for it.
int KeepOrFirst(const TerminalListItem* items, int count, int preset) {
  for (int row = 0; row < count; ++row)
    if (preset >= 1 && items[row].element == preset) return row;
  return count > 0 ? 0 : -1;
}

}  // namespace

// Without an item the element becomes -1, which the loaders' tests for at least 1 treat as no
// choice. Levels other than 1 and 2 are handled as the article level.
void SetAccessoryListCurrent(AccessoryLists& lists, int level, const TerminalListItem* item) {
  TerminalSelection& s = lists.position;
  int16_t* element = level == 1 ? &s.name : level == 2 ? &s.type : &s.code;
  char* text = level == 1 ? s.nameText : level == 2 ? s.typeText : s.codeText;
  *element = static_cast<int16_t>(item ? item->element : -1);
  common::CopyFieldText(text, kTerminalNameSize, item ? item->name : level == 3 ? kNoTerminalCodeText : kUnnamedText,
                        kTerminalNameSize - 1);
}

void ResetAccessoryLists(AccessoryLists& lists) {
  lists = AccessoryLists();
  lists.position.changed = 255;
  SetAccessoryListCurrent(lists, 1, nullptr);
  SetAccessoryListCurrent(lists, 2, nullptr);
  SetAccessoryListCurrent(lists, 3, nullptr);
}

void LoadAccessoryTypeLists(AccessoryLists& lists, int unit, int presetType, int presetArticle) {
  // Cleared before the read, so a failed query leaves no rows of the previous group behind.
  memset(&lists.types, 0, sizeof lists.types);
  lists.typeCount = 0;
  int count = 0;
  if (lists.position.name >= 1 &&
      DataNameListBE(unit, 1, sizeof lists.types, sizeof(TerminalListItem), kTerminalItems, &lists.types,
                     lists.position.name, &count) >= 0)
    lists.typeCount = Clamp(count, kTerminalItems);
  const int row = KeepOrFirst(lists.types.items, lists.typeCount, presetType);
  SetAccessoryListCurrent(lists, 2, row >= 0 ? &lists.types.items[row] : nullptr);
  memset(&lists.articles, 0, sizeof lists.articles);
  lists.articleCount = 0;
  count = 0;
  // Uses the type set just above, so the articles follow the type really chosen and not the
  // preset. With no type the query is skipped and the level goes to none.
  if (lists.position.type >= 1 &&
      DataNameListBE_Version(unit, 2, sizeof lists.articles, sizeof(TerminalListItem), kTerminalCodes, &lists.articles,
                             lists.position.type, &count, kTerminalCodeTag, sizeof kTerminalCodeTag) >= 0)
    lists.articleCount = Clamp(count, kTerminalCodes);
  const int article = KeepOrFirst(lists.articles.items, lists.articleCount, presetArticle);
  SetAccessoryListCurrent(lists, 3, article >= 0 ? &lists.articles.items[article] : nullptr);
}

void LoadAccessoryLists(AccessoryLists& lists, int unit, int name, int type, int article) {
  ResetAccessoryLists(lists);
  // Tested after the reset, so an invalid unit still clears what an earlier catalogue left.
  if (unit < 1) return;
  int count = 0;
  if (DataNameListBE(unit, 0, sizeof lists.names, sizeof(TerminalListItem), kTerminalItems, &lists.names, 2, &count) >= 0)
    lists.nameCount = Clamp(count, kTerminalItems);
  const int row = KeepOrFirst(lists.names.items, lists.nameCount, name);
  SetAccessoryListCurrent(lists, 1, row >= 0 ? &lists.names.items[row] : nullptr);
  // Has to follow the choice of the group, because the types are read for lists.position.name.
  LoadAccessoryTypeLists(lists, unit, type, article);
}

}  // namespace datora
