// The accessory position of a maker's terminal catalogue and the lists under it: the accessory
// groups (level 1 under level 0 element 2), the types of the position's group and the articles of
// its type. The master-database module's catalogue and the selection library's both keep one.
#pragma once

#include "libs/masterdialogs/terminal_records.h"

namespace datora {

struct AccessoryLists {
  TerminalSelection position = {};
  TerminalNameList names = {};
  TerminalNameList types = {};
  TerminalCodeList articles = {};
  int nameCount = 0, typeCount = 0, articleCount = 0;
};

// The position cleared to no group, type or article (the unnamed and none texts) and the lists
// emptied.
void ResetAccessoryLists(AccessoryLists& lists);
// The level's element of the position (1 group, 2 type, 3 article) taken from the item, or none.
void SetAccessoryListCurrent(AccessoryLists& lists, int level, const TerminalListItem* item);
// The three lists read from the unit, the preset elements kept where the lists hold them, else the
// first; a unit below 1 leaves them empty.
void LoadAccessoryLists(AccessoryLists& lists, int unit, int name, int type, int article);
// The types of the position's group and the articles of the chosen type, as above.
void LoadAccessoryTypeLists(AccessoryLists& lists, int unit, int presetType, int presetArticle);

}  // namespace datora
