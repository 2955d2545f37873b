// The sub-dialogs' list descriptors (see sub_dialog_descriptors.h).
#include "elementtool/sub_dialog_descriptors.h"

#include <stdint.h>

#include "common/lists/field_groups.h"

namespace schemora {

namespace {

struct SubDialogListDefaults {
  const char* section;
  int columns;
  int firstTitle;
  int controlId;
  bool hostTitles;
  int alignments[kListMaxColumns];
  int32_t widths[kListMaxColumns];
};

// Alignments: 0 left, 1 centred.
const SubDialogListDefaults kSubDialogListDefaults[] = {
    {"AttributsToolsT", 2, 14001, 14001, true, {0, 0}, {80, 174}},
    {"GeometriaToolsT", 2, 14021, 14011, true, {0, 0}, {94, 160}},
    {"AttributsToolsTerm", 3, 22661, 14001, false, {0, 0, 0}, {43, 46, 42}},
    {"AttributsToolsDoboz", 15, 14051, 14001, false, {0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
     {40, 150, 180, 40, 40, 50, 50, 82, 82, 32, 82, 32, 42, 82, 80}},
    {"AttributsToolsSzimb", 13, 14071, 14001, false, {0}, {32, 80, 80, 130, 180, 82, 82, 32, 82, 32, 42, 82, 80}},
    {"AttributsToolsEr", 5, 14041, 14001, false, {0, 0, 1, 1, 1}, {20, 48, 40, 50, 50}},
    {"AttributsToolsErC", 6, 14091, 14001, false, {0, 0, 1, 1, 1, 0}, {20, 100, 48, 40, 50, 50}},
    {"AttributsTerminal", 9, 20421, 14001, false, {0}, {82, 90, 12, 154, 100, 70, 54, 86, 90}},
    {"PotencialS2", 5, 1115, 14001, false, {0}, {70, 70, 70, 70, 86}},
};
static_assert(sizeof kSubDialogListDefaults / sizeof kSubDialogListDefaults[0] ==
              static_cast<size_t>(SubDialogList::kCount));

ListControlDesc SubDialogDescriptorFrom(const SubDialogListDefaults& d) {
  ListControlDesc desc = common::fieldgroups::MakeFieldListDescriptor(d.section, d.columns, d.firstTitle, d.controlId,
                                                                     d.widths);
  for (int i = 0; i < kListMaxColumns; ++i) desc.alignments[i] = d.alignments[i];
  return desc;
}

struct SubDialogDescriptorTable {
  ListControlDesc lists[static_cast<int>(SubDialogList::kCount)];
  SubDialogDescriptorTable() { Reset(); }
  void Reset() {
    for (int i = 0; i < static_cast<int>(SubDialogList::kCount); ++i)
      lists[i] = SubDialogDescriptorFrom(kSubDialogListDefaults[i]);
  }
};

SubDialogDescriptorTable& SubDialogDescriptors() {
  static SubDialogDescriptorTable table;
  return table;
}

int SubDialogListIndex(SubDialogList which) {
  const int i = static_cast<int>(which);
  return i >= 0 && i < static_cast<int>(SubDialogList::kCount) ? i : 0;
}

}  // namespace

ListControlDesc& SubDialogDescriptor(SubDialogList which) {
  return SubDialogDescriptors().lists[SubDialogListIndex(which)];
}

bool SubDialogTitlesFromHost(SubDialogList which) { return kSubDialogListDefaults[SubDialogListIndex(which)].hostTitles; }

void ResetSubDialogDescriptors() { SubDialogDescriptors().Reset(); }

}  // namespace schemora
