// What the page printing stand-in records of one call of its entry.
#pragma once

#include <stdint.h>

#include <drawcore.h>

#pragma pack(push, 1)
struct PrintelCall {
  // host, ond, textStyle, drawingSize, titleBlockTexts, settings, planState, halo, kieg, leir,
  // wire, term, places, fieldTable, fieldGroups, strips, busWires, symbolGraphics,
  // fieldPageOffsets
  uint32_t pointers[19];
  int32_t textStyleMode;
  DrawingStoreDescriptor emblem;
  int32_t pageOffset;
  int32_t placeCount;
  int32_t mode;
  int32_t printOption;
  int32_t reserved;
};
#pragma pack(pop)
