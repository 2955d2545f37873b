// The cleanup's rules that need no window: the number format, the kind of a file name, which files
// a cleanup deletes or "mark all" marks, and the readers of the material list and list state files.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cleanup/project_files.h"
#include "cleanup/project_inventory.h"

namespace {

using namespace docuvane;

// Below a thousand million the leading group is padded to three places, so 1000 gives two blanks
// and then "1 000", while 999999 fills its group and gets none. In the largest case the leading 1
// stands without padding.
TEST(CleanupNumbers, GroupsOfThreeWithBlanks) {
  struct Case {
    long long value;
    const char* text;
  };
  const Case kCases[] = {
      {5, "  5"},           {0, "  0"},
      {1000, "  1 000"},    {1234567, "  1 234 567"},
      {1000005, "  1 000 005"}, {999999, "999 999"},
      {1234567890, "1 234 567 890"},
  };
  for (const Case& c : kCases) {
    char text[48];
    FormatGroupedNumber(text, c.value, sizeof text);
    EXPECT_STREQ(text, c.text) << c.value;
  }
  // Five bytes hold four characters and the NUL, so "  1 234 567" is cut after the blank that
  // follows the 1.
  char small[5];
  FormatGroupedNumber(small, 1234567, sizeof small);
  EXPECT_STREQ(small, "  1 ") << "cut to the buffer";
}

// The last dot decides, so "archive.TXT.bak" has no kind. A name that is nothing but an extension
// counts, while one without a dot, with two letters or with one wrong character does not.
TEST(CleanupKinds, TheThreeLettersAfterTheLastDotInEitherCase) {
  struct Case {
    const char* name;
    uint16_t kind;
  };
  const Case kCases[] = {
      {"notes.txt", kFileKindTxt},   {"LIST.KAB", kFileKindKab}, {"Anyag.Lis", kFileKindLis},
      {"x.mIs", kFileKindMis},       {"dev.kes", kFileKindKes},  {"table.DBF", kFileKindDbf},
      {"archive.TXT.bak", 0},        {".txt", kFileKindTxt},     {"txt", 0},      {"notes.tx", 0},
      {"notes.t~t", 0},              {"Mezo.Dat", 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(ProjectFileKindOf(c.name), c.kind) << c.name;
}

TEST(CleanupRule, WhatARunDeletesAndWhatMarkAllMarks) {
  struct Case {
    uint16_t flags;
    int32_t settings;
    bool deleted;
    bool markable;
    const char* why;
  };
  // Names the recycle bin and no deletion at all, so in these rows just a mark can cause one.
  const int32_t none = kToRecycle;
  // The needed flag beats both mark and kind. The settings for the kinds fill the bits from 0x008
  // to 0x100: 0x0F8 covers the first five, and 0x100 is the sixth, for .Dbf.
  const Case kCases[] = {
      {kFileNeeded | kFileMarkedForDelete, kDefaultClearSettings, false, false, "a needed file is never deleted"},
      {kFileNeeded | kFileKindTxt, kDefaultClearSettings, false, false, "nor by its kind"},
      {kFileNotNeeded, none, false, true, "a plain not-needed file waits for its mark"},
      {kFileNotNeeded | kFileMarkedForDelete, none, true, true, "and goes when marked"},
      {kFileNotNeeded | kFilePlanKindNotInUse, none, false, false, "plan parts follow their setting"},
      {kFileNotNeeded | kFilePlanKindNotInUse, kDeleteNoPlan, true, false, "plan parts with the setting"},
      {kFileNotNeeded | kFileRemakeable, kDeleteRemade, true, false, "results with the setting"},
      {kFileNotNeeded | kFileRemakeable, kDeleteNoPlan, false, false, "results not with the plan setting"},
      {kFileKindTxt, kDeleteTxt, true, false, "an unclassified text file by its kind"},
      {kFileKindDbf, 0x100, true, false, "the sixth kind lines up with its setting"},
      {kFileKindDbf, 0x0F8, false, false, "the other kinds' settings do not take it"},
      {0, kDefaultClearSettings, false, true, "an unclassified file without a kind waits for its mark"},
  };
  for (const Case& c : kCases) {
    ProjectFileRecord r;
    // Flags is the one field set here, as the rule is meant to rest on it. Whether a file may be
    // marked does not depend on the settings, which IsFreelyMarkable is not given.
    r.Flags = c.flags;
    EXPECT_EQ(WillDeleteProjectFile(r, c.settings), c.deleted) << c.why;
    EXPECT_EQ(IsFreelyMarkable(r), c.markable) << c.why;
  }
}

TEST(CleanupRule, TheCountAnswersAndAStoreThatMayNotBeWritten) {
  std::vector<ProjectFileRecord> files(4);
  files[0].Flags = kFileNeeded;
  files[0].Size = 1000;
  files[1].Flags = kFileKindTxt;
  files[1].Size = 10;
  files[2].Flags = kFileNotNeeded;
  files[2].Size = 20;
  files[3].Flags = kFileNotNeeded | kFileMarkedForDelete;
  files[3].Size = 40;
  // The needed 1000 bytes are left out everywhere. The other three files make 10 + 20 + 40 = 70
  // bytes; of these, the text file goes by its kind and the last one by its mark, 10 + 40 = 50.
  CleanupCount c = CountCleanup(files, kDefaultClearSettings, true, nullptr);
  EXPECT_TRUE(c.willDelete);
  EXPECT_TRUE(c.canMark) << "file 2 can still be marked";
  EXPECT_TRUE(c.anyMarked);
  EXPECT_EQ(c.notNeededCount, 3);
  EXPECT_EQ(c.notNeededBytes, 70);
  EXPECT_EQ(c.deleteCount, 2);
  EXPECT_EQ(c.deleteBytes, 50);
  c = CountCleanup(files, kDefaultClearSettings, false, nullptr);
  EXPECT_FALSE(c.willDelete) << "nothing is deleted while the project store may not be written";
  EXPECT_EQ(c.deleteCount, 2) << "the totals still show what a run would delete";
}

// Builds a file of zeros with the header at its start and three names in fields of 22 bytes from
// the given offset. The size must reach past the last name, as nothing is checked here.
std::vector<unsigned char> MaterialList(const char* header, size_t size, size_t names) {
  std::vector<unsigned char> data(size, 0);
  memcpy(data.data(), header, strlen(header) + 1);
  const char* texts[3] = {"Cables7", "Devices7", "Others7"};
  for (int i = 0; i < 3; ++i) memcpy(&data[names + 22 * i], texts[i], strlen(texts[i]) + 1);
  return data;
}

TEST(MaterialListFile, TheNamesOfEveryVersionAndAnUnknownHeader) {
  struct Case {
    const char* header;
    size_t size, names;
  };
  const Case kCases[] = {{"Brinvexo STROVAN V9.10 Anyaglista file!", 2302, 1574},
                         {"Brinvexo STROVAN V7.00 Anyaglista file!", 1048, 812},
                         {"Brinvexo STROVAN V6.00 Anyaglista file!", 858, 638}};
  for (const Case& c : kCases) {
    const std::vector<unsigned char> data = MaterialList(c.header, c.size, c.names);
    MaterialListNames names;
    ASSERT_EQ(ParseMaterialListNames(data.data(), data.size(), &names), 1) << c.header;
    EXPECT_STREQ(names.cables, "Cables7") << c.header;
    EXPECT_STREQ(names.devices, "Devices7") << c.header;
    EXPECT_STREQ(names.others, "Others7") << c.header;
  }
  // Size and name offset are those of the V9.10 file, so the header text is the sole reason for
  // the refusal.
  std::vector<unsigned char> unknown = MaterialList("Brinvexo STROVAN V8.00 Anyaglista file!", 2302, 1574);
  MaterialListNames names;
  EXPECT_EQ(ParseMaterialListNames(unknown.data(), unknown.size(), &names), 0);
  EXPECT_STREQ(names.cables, "") << "an unknown header clears the names";
  std::vector<unsigned char> cut = MaterialList("Brinvexo STROVAN V9.10 Anyaglista file!", 2302, 1574);
  // The first name takes bytes 1574 to 1595 and still fits into 1600. The second would run from
  // 1596 to 1617, past the end, so its default is used.
  cut.resize(1600);
  EXPECT_EQ(ParseMaterialListNames(cut.data(), cut.size(), &names), 1);
  EXPECT_STREQ(names.cables, "Cables7");
  EXPECT_STREQ(names.devices, "Keszulekek") << "a name the short file does not hold keeps its default";
  EXPECT_EQ(ParseMaterialListNames(cut.data(), 10, &names), 0) << "shorter than its header";
}

TEST(ListStateFile, TheNameFromTheSecondByteBoundedByTheRecord) {
  unsigned char data[80];
  memset(data, 'A', sizeof data);
  // The first byte is not part of the name, and its value 255 must not be taken for a length
  // either.
  data[0] = 255;
  memcpy(data + 1, "Anyag", 6);
  char name[64] = {0};
  ParseListStateName(data, sizeof data, name, sizeof name);
  EXPECT_STREQ(name, "Anyag");
  // Without a NUL anywhere, the bound has to come from the record: 59 bytes less the first leave
  // 58, although both the data and the name buffer are larger.
  memset(data, 'B', sizeof data);
  ParseListStateName(data, sizeof data, name, sizeof name);
  EXPECT_EQ(strlen(name), 58u) << "no NUL: the name ends with the 59-byte record";
  // Here the buffer is the tighter bound: seven characters and the NUL.
  ParseListStateName(data, sizeof data, name, 8);
  EXPECT_STREQ(name, "BBBBBBB");
  // One byte of data leaves nothing for a name. The result must be empty and not the text left by
  // the call before.
  ParseListStateName(data, 1, name, sizeof name);
  EXPECT_STREQ(name, "");
}

}  // namespace
