// The working data of a project-wide device type change: the source and target type images, the
// list of the field's devices and sub-devices of the source type with their part matching, the
// settings of the change, and the request record handed to the selection library's type picker.
// Module-wide: they live from the opening of the type change dialog until its change run ends.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include <hubrix/qualified.h>

#include "common/devices/device_records.h"
#include "common/masterdata/symbol_records.h"
#include "records/type_change_request.h"

namespace schemora {

constexpr int kTypeChangeParts = DEVICE_SYMBOL_PARTS;      // 248
constexpr int kTypeChangeBoxes = DEVICE_TERMINAL_POINTS;   // 510
constexpr int kTypeChangeConnections = 16;
constexpr int kQualifiedSymbolOffset = 2048;

// The reference levels of the frame passes, in the order they are tried.
constexpr uint8_t kReferenceLevels[4] = {16, 64, 32, 128};
// Match kinds of a source part.
constexpr uint8_t kMatchBySymbol = 0, kMatchByFrame = 1, kMatchByLayout = 2;

// Entry state bits.
constexpr uint8_t kEntryChangeable = 0x01, kEntryApproximate = 0x02;
// Part states of an entry's source parts.
constexpr int16_t kPartUnused = 0, kPartOpen = 2, kPartMatched = -1;

// Outcomes of the matching.
constexpr int kOutcomeExact = 1, kOutcomeNone = 2, kOutcomeDifferences = 3;

// Run results of an entry.
constexpr int32_t kResultDone = 0, kResultDataError = 1, kResultUnmatched = 124, kResultTooMany = 290;

#pragma pack(push, 1)
struct DeviceTypeImage {
  int16_t typeNumber;     // level 3 element of the device database; 0 or less none
  int16_t nominalNumber;  // level 4 element; 0 none
  char typeName[37];
  char nominalText[63];   // the three values separated by tabs
  char nominalValues[3][21];
  char nominalNames[3][21];
  ManufacturerRef maker;  // empty name: the system device database
  int16_t symbolPartCount;   // 0..248
  int16_t boxElementCount;   // 0..510
  int16_t symbols[kTypeChangeParts];  // a qualified symbol as its number + 2048
  uint8_t alternativeOption;          // bit 0: either symbol parts or box elements
  char connectionNames[kTypeChangeParts][kTypeChangeConnections][9];
  int16_t frameNumbers[kTypeChangeParts];  // a qualified frame as its number + 2048
  SymbolFrameRecord frames[kTypeChangeParts];
};

struct TypeChangeListEntry {
  uint8_t marked;   // 1 marked for execution
  uint8_t state;    // kEntryChangeable, kEntryApproximate
  char designationCode[4];
  char designation[17];
  int16_t usedSymbolParts;  // SymbolSequence on: placed parts; off: last placed position + 1
  int16_t usedBoxElements;
  int16_t deviceNumber;
  int16_t subDevice;        // -1 the main device, else 0..47
  char subSuffix[7];
  uint8_t deviceState;      // alternative-representation state byte (sub-devices)
  int16_t place;
  int16_t panel;
  uint8_t cableFlag;
  uint8_t terminalFlag;
  uint8_t constructionState;  // 1 existing, 2 used, 3 to be dismantled, 4 to be replaced
  char description[31];
  uint8_t placedParts[kTypeChangeParts];
  uint8_t placedBoxes[kTypeChangeBoxes];
  int32_t result;
  int16_t partState[kTypeChangeParts];
  int16_t sourceSymbol[kTypeChangeParts];   // -1 where not placed
  int16_t sourceOfTarget[kTypeChangeParts]; // per target part, -1 none
  int16_t symbolOfTarget[kTypeChangeParts];
  int16_t targetOfSource[kTypeChangeParts]; // per source part, -1 none
  uint8_t matchKind[kTypeChangeParts];      // kMatchBy... or a reference level
};
#pragma pack(pop)
static_assert(offsetof(TypeChangeListEntry, usedSymbolParts) == 23 && offsetof(TypeChangeListEntry, subSuffix) == 31 &&
                  offsetof(TypeChangeListEntry, description) == 46 && offsetof(TypeChangeListEntry, placedParts) == 77 &&
                  offsetof(TypeChangeListEntry, result) == 835 && offsetof(TypeChangeListEntry, matchKind) == 3319 &&
                  sizeof(TypeChangeListEntry) == 3567,
              "type change list entry");

// Scopes of the change.
constexpr int kScopeAll = 1, kScopePlace = 2, kScopeCode = 3;

struct TypeChangeSession {
  DeviceTypeImage source;
  DeviceTypeImage target;
  std::vector<TypeChangeListEntry> list;
  bool collected = false;
  // [AllDeviceType] of User.ini.
  int symbolSequence = 1;
  int partNumber = 1;  // 0 exact counts, 1 at least as many, 2 no condition
  int scope = kScopeAll;
  int mode = 15;       // the type change mode word (Connects 1, FrameID 2, FrameSame 4, FrameReference 8)
  // The edited device, which the scopes compare with.
  int16_t editedPlace = 0;
  char editedCode[4] = {};
  // The matching's outcome and the check list's flags.
  int outcome = kOutcomeNone;
  bool structureDifference = false;
  bool someChangeable = false;
  bool approximate = false;
};
TypeChangeSession& TypeChange();
// Empties the list and forgets the images (the settings stay).
void ClearTypeChangeSession();

bool InScope(const TypeChangeSession& s, const TypeChangeListEntry& e);

// Over the marked entries in scope: the highest position + 1 of a placed symbol part and of a
// placed box element.
struct NeededCounts {
  int symbolParts = 0;
  int boxElements = 0;
};
NeededCounts NeededTypeChangeCounts(const TypeChangeSession& s);

// The used counts of every entry after SymbolSequence changed: placed ones counted (on) or the last
// placed position + 1 (off).
void RecountUsedParts(TypeChangeSession& s);

void BuildTypeChangeRequest(const TypeChangeSession& s, TypeChangeRequest* out);

// Why a matching refused the target's part counts before matching anything.
enum class CountRefusal { kNone, kSymbolParts, kBoxElements };

// The part matching of every entry against the target image (see type_change_matching.cpp); sets
// the outcome and the flags of the session. With `reporting` the structure flags are kept for the
// check list. The refusal tells which message the caller shows.
CountRefusal MatchTypeChangeEntries(TypeChangeSession& s, bool reporting);

}  // namespace schemora
