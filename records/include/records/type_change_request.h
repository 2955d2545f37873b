// The record a type change hands to the selection library's device type picker, by value: what the
// devices being changed need of a new type's structure (1254 bytes).
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)
struct TypeChangeRequest {
  int32_t symbolSequence;       // 0 every part keeps its position
  int16_t partNumber;           // 0 equal counts, 1 at least as many, 2 no condition
  int16_t sourceSymbolParts;
  int16_t sourceBoxElements;
  int16_t symbolPartsNeeded;
  int16_t boxElementsNeeded;
  int16_t sourceSymbols[248];   // only the first sourceSymbolParts filled
  uint8_t reserved_510[496];    // zeros
  uint8_t partUsed[248];        // 1 where a device being changed has that part placed
};
#pragma pack(pop)
static_assert(sizeof(TypeChangeRequest) == 1254, "type change request");
static_assert(offsetof(TypeChangeRequest, partNumber) == 4 && offsetof(TypeChangeRequest, sourceSymbolParts) == 6 &&
                  offsetof(TypeChangeRequest, sourceBoxElements) == 8 && offsetof(TypeChangeRequest, symbolPartsNeeded) == 10 &&
                  offsetof(TypeChangeRequest, boxElementsNeeded) == 12 && offsetof(TypeChangeRequest, sourceSymbols) == 14 &&
                  offsetof(TypeChangeRequest, reserved_510) == 510 && offsetof(TypeChangeRequest, partUsed) == 1006,
              "type change request fields");
