// A maker's word on a terminal choice from its catalogue: whether the maker no longer recommends
// the chosen terminal type, code, accessory type or accessory code, and the maker's box that says
// so ("TerminalRecomendedCheckBox" with the recommended replacement types, else
// "TerminalOutModedCheckBox").
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

namespace pickora {

// Why a choice is questioned; kNoNotice when it is not.
enum NotRecommendedKind {
  kNoNotice = -1,
  kOutdatedType = 0,           // a terminal type without replacement
  kTypeWithReplacement = 1,    // a terminal type with recommended replacements
  kOutdatedCode = 2,
  kOutdatedAccessoryType = 3,
  kOutdatedAccessoryCode = 4,
};

constexpr int kReplacementEntries = 5;
constexpr int kReplacementsAt = 135;  // in the 316-byte type record: five entries of 29 bytes

#pragma pack(push, 1)
struct ReplacementEntry {  // 29 bytes
  int32_t element;         // 0 or less: not used
  char name[25];
};
#pragma pack(pop)
static_assert(sizeof(ReplacementEntry) == 29, "replacement entry");

// The replacement entry i (0..4) of a type record.
ReplacementEntry ReplacementOf(const uint8_t* typeRecord, int i);

// The records of a choice as the catalogue holds them; null for what the choice has not.
struct RecommendFacts {
  int makerPosition = -1;     // of the store's maker name, -1 for none
  int catalogueFormat = 0;    // the store's maker count (its catalogue format), 0 for none
  bool accessories = false;   // chosen on the accessory page
  const uint8_t* typeRecord = nullptr;           // 316 bytes
  const uint8_t* codeData = nullptr;             // 427 bytes
  const uint8_t* accessoryTypeRecord = nullptr;  // 183 bytes
  const uint8_t* accessoryData = nullptr;        // 415 bytes
};
// The kind of the maker's notice on a choice; none outside a maker's catalogue (maker position
// below 1 or above the catalogue format).
int NotRecommendedKindOf(const RecommendFacts& facts);

// The maker's name as the notices show it: the display name of a known maker (by position 0..7),
// else the store's maker name.
std::string MakerDisplayName(int makerPosition, const char* makerName);
// The box's texts: its title after the template's, its message (32102) and its advice (32103;
// empty: the template's own).
std::string NotRecommendedTitle(const char* templateTitle, const std::string& maker);
std::string NotRecommendedMessage(int kind, const std::string& maker, const char* typeName, const char* codeName);
std::string NotRecommendedAdvice(int kind);

// What the box answers.
enum NotRecommendedAnswer { kNoticeCancel = 0, kNoticeOk = 1, kNoticeKeep = 2 };
// The box of the kind over the owner; for kind 1 the replacement list of the type record, whose
// chosen entry is put in *replacement. The store on the unit gives the replacements' records.
int ShowNotRecommended(HWND owner, int kind, const std::string& maker, const char* typeName, const char* codeName,
                       const uint8_t* typeRecord, int unit, int* replacement);

}  // namespace pickora
