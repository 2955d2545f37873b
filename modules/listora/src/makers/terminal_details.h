// The first two manufacturer sections of the terminal list of a terminal maker's database: the
// terminal data (group, type and terminal lines with the type's clamping, floors, functions and
// wire sizes) and the accessory catalogue (groups, types and articles with their codes), written as
// text lines or as the cost list's items.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace listora {

constexpr int kMakerGroupRecordBytes = 183;
constexpr int kMakerTypeRecordBytes = 316;
constexpr int kMakerTerminalRecordBytes = 427;
constexpr int kAccessoryRecordBytes = 415;
constexpr int kArticleCodeBytes = 22;   // 20 text bytes and a 16-bit value
constexpr int kArticleCodeLimit = 512;  // (16332 - 5064) / 22: the room of an article entry

// The section titles, each followed by the maker's name.
constexpr char kTerminalDataTitle[] = "Gy\xe1rt\xf3: ";
constexpr char kAccessoryTitle[] = "Gy\xe1rt\xf3 tartoz\xe9kok: ";
constexpr char kFunctionTitle[] = "Gy\xe1rt\xf3 funkci\xf3k: ";

// The creation and change times of an element: "(%s)" of each, the change "         -" when it is
// the creation to the minute, "?" twice when they cannot be read.
void FormatElementTimes(int unit, int level, int element, std::string* created, std::string* changed);

// The clamping pattern of a layout byte and the function pattern of the function bits.
std::string ClampingPattern(int layout);
std::string FunctionPattern(int bits);

// What the terminal walker hands over for the terminal data section.
struct TerminalDetailInput {
  int unit = -1;
  char groupName[21] = {0};
  int groupNumber = 0;
  uint8_t groupRecord[kMakerGroupRecordBytes] = {0};
  char typeName[21] = {0};
  int typeNumber = 0;
  uint8_t typeRecord[kMakerTypeRecordBytes] = {0};
  char terminalName[21] = {0};
  int terminalNumber = 0;
  char articleCode[16] = {0};
  uint8_t terminalRecord[kMakerTerminalRecordBytes] = {0};
  bool due[3] = {false, false, false};  // group, type and terminal line due
};
TerminalDetailInput& TerminalDetails();
// The due lines written, the flags cleared, one progress step.
void WriteTerminalDetailLines(int index);

// The accessory catalogue of a maker's database, built in the counting pass.
struct AccessoryArticle {
  int number = 0;
  char name[21] = {0};
  uint8_t data[kAccessoryRecordBytes] = {0};
  std::vector<std::string> codes;  // the code texts (20 bytes each at most)
};
struct AccessoryType {
  int number = 0;
  char name[21] = {0};
  uint8_t record[kMakerGroupRecordBytes] = {0};
  std::vector<AccessoryArticle> articles;
};
struct AccessoryGroup {
  int number = 0;
  char name[21] = {0};
  uint8_t record[kMakerGroupRecordBytes] = {0};
  std::vector<AccessoryType> types;
};
std::vector<AccessoryGroup>& AccessoryCatalogue();

// The catalogue of the level-0 element: its groups (level 1), their types (level 2) and each
// type's code list of articles (level 3) with their data and codes. An article whose code count
// goes beyond the 512 codes an entry holds, or beyond what its code segment holds, keeps the codes
// it has room for and is named in the run's error report. Every entry adds one step to the
// progress total; a cleared continue flag stops at once and drops the catalogue.
void LoadAccessoryCatalogue(int unit, int element);
// Mode 1 the text lines, 2 the cost items of the articles, 3 the progress only.
void WriteAccessoryCatalogue(int mode, int unit);
// The catalogue and the ten function lists emptied.
void ClearAccessoryCatalogue();

}  // namespace listora
