// The CSV line builder and field readers on real files of a scratch drive: quoting, the line limit,
// the line end, short writes, and the field readers' ends, sizes and results.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <testsupport/scratch.h>
#include <windows.h>

#include "libs/csv/csv_lines.h"

namespace {

const char kPath[] = "C:\\Lines.Csv";

class CsvLinesTest : public ::testing::Test {
 protected:
  testsupport::ScratchRoot root;

  // Writes the lines (each a list of fields) and gives back the file's bytes.
  std::string Write(const std::vector<std::vector<std::string>>& lines) {
    HANDLE f = CreateFileA(kPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    csv::CsvFile out(f);
    for (const auto& fields : lines) {
      csv::ClearCsvLineBuffer(out);
      for (const std::string& field : fields) EXPECT_EQ(csv::AppendCsvField(out, field.c_str()), 0);
      EXPECT_EQ(csv::WriteCsvLine(out), 0);
    }
    CloseHandle(f);
    return root.ReadFile("Lines.Csv");
  }

  // Reads the bytes field by field until a result 1 (at most 50 fields); with `text` the first
  // field is read as the text field after a line's first field.
  std::vector<std::pair<std::string, int>> Read(const std::string& bytes, int size = 260, bool text = false) {
    root.WriteFile("Lines.Csv", bytes);
    HANDLE f = CreateFileA(kPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    csv::CsvFile in(f);
    std::vector<std::pair<std::string, int>> fields;
    std::vector<char> buffer(static_cast<size_t>(size));
    for (int i = 0; i < 50; ++i) {
      const int result = text && i == 0 ? csv::ReadCsvTextField(in, buffer.data(), size) : csv::ReadCsvField(in, buffer.data(), size);
      fields.emplace_back(std::string(buffer.data()), result);
      if (result == 1) break;
    }
    CloseHandle(f);
    return fields;
  }
};

using Fields = std::vector<std::pair<std::string, int>>;

TEST_F(CsvLinesTest, FieldsAreQuotedOnlyForASeparatorAndEveryLineEndsWithCrLf) {
  EXPECT_EQ(Write({{"a;b", "a\"b", "%i", ""}, {"12"}}), "\"a;b\";a\"b;%i;\r\n12\r\n");
}

TEST_F(CsvLinesTest, AnAppendPastTheLineLimitFailsAndLeavesTheLine) {
  csv::CsvFile out;
  csv::ClearCsvLineBuffer(out);
  const std::string almost(4092, 'x');
  ASSERT_EQ(csv::AppendCsvField(out, almost.c_str()), 0);
  ASSERT_EQ(csv::AppendCsvChar(out, 'y'), 0);  // 4093 characters: the limit
  EXPECT_EQ(csv::AppendCsvChar(out, 'z'), 1);
  EXPECT_EQ(csv::AppendCsvText(out, "z"), 1);
  EXPECT_EQ(csv::AppendCsvField(out, ""), 1);  // the separator alone would not fit
  EXPECT_EQ(out.lineLength, 4093);
  EXPECT_EQ(out.lineFields, 1);
  EXPECT_EQ(out.line[4092], 'y');
  EXPECT_EQ(out.line[4093], 0);

  // A quoted text counts its quotes; a field that fails takes its separator back.
  csv::ClearCsvLineBuffer(out);
  ASSERT_EQ(csv::AppendCsvField(out, std::string(4089, 'x').c_str()), 0);
  EXPECT_EQ(csv::AppendCsvField(out, "a;"), 1);
  EXPECT_EQ(out.lineLength, 4089);
  EXPECT_EQ(csv::AppendCsvField(out, "ab"), 0);
  EXPECT_EQ(out.lineLength, 4092);
}

TEST_F(CsvLinesTest, WritingFailsWithoutAFileAndOnAWriteThatDoesNotTakeTheLine) {
  csv::CsvFile none;
  csv::ClearCsvLineBuffer(none);
  csv::AppendCsvField(none, "a");
  EXPECT_EQ(csv::WriteCsvLine(none), 1);
  EXPECT_STREQ(none.line, "a\r\n");  // the buffer keeps the line

  root.WriteFile("Lines.Csv", "");
  HANDLE f = CreateFileA(kPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  csv::CsvFile readOnly(f);
  csv::ClearCsvLineBuffer(readOnly);
  csv::AppendCsvField(readOnly, "a");
  EXPECT_EQ(csv::WriteCsvLine(readOnly), 1);
  CloseHandle(f);
}

TEST_F(CsvLinesTest, FieldsEndAtSeparatorsAndLineEndsAndTheEndOfTheFileGivesOne) {
  struct Case {
    const char* bytes;
    Fields fields;
  };
  const Case cases[] = {
      {"x;y\r\nz\r\n", {{"x", 0}, {"y", 0}, {"z", 0}, {"", 1}}},
      {"x;y\r\nz", {{"x", 0}, {"y", 0}, {"z", 1}}},
      {"", {{"", 1}}},
      {"\"a;b\";c\r\n", {{"a;b", 0}, {"c", 0}, {"", 1}}},           // the byte after the quote is taken
      {"  \t\x01x;;y", {{"x", 0}, {"", 0}, {"y", 1}}},               // blanks and control bytes in front
      {"\xe1rv\xedz;x", {{"\xe1rv\xedz", 0}, {"x", 1}}},             // high bytes are text
      {"\"ab", {{"ab", 1}}},                                         // a quote never closed
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.bytes), c.fields) << c.bytes;
  // A NUL byte reads as the end of the file.
  EXPECT_EQ(Read(std::string("x;a\0b", 5)), (Fields{{"x", 0}, {"a", 1}}));
}

TEST_F(CsvLinesTest, ALongFieldKeepsSizeLessOneCharactersAndTheRestIsTheNextField) {
  std::string field;
  for (int i = 0; i < 300; ++i) field += static_cast<char>('a' + i % 26);
  const Fields fields = Read(field + ";end\r\n");
  ASSERT_GE(fields.size(), 2u);
  EXPECT_EQ(fields[0], (std::pair<std::string, int>(field.substr(0, 259), 0)));
  // The 260th character arrived with the buffer full and was dropped.
  EXPECT_EQ(fields[1], (std::pair<std::string, int>(field.substr(260), 0)));
  EXPECT_EQ(fields[2].first, "end");
  // The reader tells a field that did not fit from one that just filled the buffer.
  root.WriteFile("Lines.Csv", "abc;ab;");
  HANDLE f = CreateFileA(kPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  csv::CsvFile in(f);
  char small[3];
  csv::ReadCsvField(in, small, sizeof small);
  EXPECT_TRUE(in.fieldCut);
  csv::ReadCsvField(in, small, sizeof small);  // what was left of it: nothing after the "c"
  EXPECT_STREQ(small, "");
  csv::ReadCsvField(in, small, sizeof small);
  EXPECT_FALSE(in.fieldCut);
  EXPECT_STREQ(small, "ab");
  CloseHandle(f);

  // Reading a file larger than the read buffer goes on across its refills.
  EXPECT_EQ(Read(std::string(4094, ' ') + "abc;def"), (Fields{{"abc", 0}, {"def", 1}}));
}

TEST_F(CsvLinesTest, TheTextFieldEndsAtTheLineEndAndTakesQuotesAndBlanksAsQuoting) {
  struct Case {
    const char* bytes;
    Fields fields;
  };
  const Case cases[] = {
      {"\r\nrest", {{"", 0}, {"rest", 1}}},        // CR LF at once: the line is over
      {"\rab;c", {{"ab", 0}, {"c", 1}}},           // a lone CR in front is skipped
      {";x", {{"", 0}, {"x", 1}}},
      {"a\tb\r\nc", {{"ab", 0}, {"c", 1}}},        // control bytes skipped, CR LF ends it
      {"\"a;b\"\r\nc", {{"a;b", 0}, {"c", 1}}},   // the CR after the quote is taken with it
      {" a;b\"\r\n", {{"a;b", 0}, {"", 1}}},       // a blank starts a quoted field
      {"ab\"c;d\"e\r\nf", {{"abc;d", 0}, {"f", 1}}},  // a quote inside switches to the quote end
      {"ab\"c", {{"abc", 1}}},
      {"", {{"", 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.bytes, 260, true), c.fields) << c.bytes;
}

TEST_F(CsvLinesTest, ReadingWithoutAFileGivesEmptyFields) {
  csv::CsvFile none;
  char buffer[8] = "stale";
  EXPECT_EQ(csv::ReadCsvField(none, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  strcpy(buffer, "stale");
  EXPECT_EQ(csv::ReadCsvTextField(none, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(csv::ReadCsvByte(none), 0);

  // Bytes in memory read as a file of their own, ending where they end.
  const char line[] = "x;\"a;b\"rest";
  none.AttachBytes(line, 7);
  EXPECT_EQ(csv::ReadCsvField(none, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "x");
  EXPECT_EQ(csv::ReadCsvField(none, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "a;b");
}

TEST_F(CsvLinesTest, WrittenLinesReadBack) {
  Write({{"Kapocspont", "a;b", "\xe9kezet"}, {"1", ""}});
  HANDLE f = CreateFileA(kPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  csv::CsvFile in(f);
  char buffer[64];
  EXPECT_EQ(csv::ReadCsvField(in, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "Kapocspont");
  EXPECT_EQ(csv::ReadCsvField(in, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "a;b");
  EXPECT_EQ(csv::ReadCsvField(in, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "\xe9kezet");
  EXPECT_EQ(csv::ReadCsvField(in, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "1");
  CloseHandle(f);
}

}  // namespace
