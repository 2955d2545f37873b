// The caller's page data made the state of the carried builds: the module framework's records,
// the title block's store and text table, the field's tables, the grid planes and the placeholders.
#pragma once

#include <stdint.h>

#include <drawcore.h>

#include "common/fieldfiles/page_printing.h"

namespace printel {

// The words of the entry after the two records, in their order.
struct EntryWords {
  int32_t textStyleMode;
  DrawingSizeBlock* textStyle;
  DrawingSizeBlock* drawingSize;
  DrawingStoreDescriptor emblem;
  const void* titleBlockTexts;
  ProjectSettingsRecord* settings;
  PlanStateRecord* planState;
  void *halo, *kieg, *leir, *wire, *term;
  MountingPlaceRecord* places;
  ProjectFieldTable* fieldTable;
  const void* fieldGroups;
  TerminalStripList* strips;
  BusWireTable* busWires;
  void* symbolGraphics;
  int32_t pageOffset;
  int32_t placeCount;
  const int16_t* fieldPageOffsets;
  int32_t mode;
  int32_t printOption;
};

// Stores the words (the 68-byte descriptor whole, the two tables copied) and hands them to the
// carried builds.
void StorePageData(const EntryWords& words);
// The three placeholder texts from their strings.
void InstallPlaceholderTexts();

}  // namespace printel
