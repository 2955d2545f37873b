// The planning-time record of a field store: its entries as list rows, the restored names of the
// shifted form, and records that end inside an entry.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "panel/planning_time.h"

namespace {

using projexa::PlaningTimeRow;
using projexa::ReadPlaningTimeRows;

// A record as a field store holds it: the tag, a pad byte, then the entries.
struct Record {
  std::vector<uint8_t> bytes;
  explicit Record(const char* tag) : bytes(7, 0) { memcpy(bytes.data(), tag, strlen(tag)); }
  Record& Name(uint8_t marker, const std::string& text, size_t width) {
    bytes.push_back(marker);
    std::string slot = text;
    slot.resize(width, '\0');
    bytes.insert(bytes.end(), slot.begin(), slot.end());
    return *this;
  }
  Record& Period(int16_t year, uint8_t month, uint8_t day, int32_t seconds) {
    bytes.push_back(252);
    uint8_t body[8];
    memcpy(body, &year, 2);
    body[2] = month;
    body[3] = day;
    memcpy(body + 4, &seconds, 4);
    bytes.insert(bytes.end(), body, body + 8);
    return *this;
  }
};

std::vector<std::string> Columns(const PlaningTimeRow& r) { return {r.columns, r.columns + 6}; }

std::string Shifted(const std::string& plain) {
  std::string out = plain;
  int k = 0;
  for (char& c : out) {
    c = static_cast<char>(static_cast<uint8_t>(c) + k - 32);
    k = k == 32 ? 0 : k + 1;
  }
  return out;
}

TEST(PlaningTime, OnePeriodIsOneRowWithoutTotal) {
  Record r("V7.00");
  r.Name(254, "Anna", 37).Name(253, "Projekt", 31).Period(2024, 3, 5, 3725);
  const std::vector<PlaningTimeRow> rows = ReadPlaningTimeRows(r.bytes.data(), r.bytes.size());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Columns(rows[0]), (std::vector<std::string>{"Anna", "Projekt", "2024.03.05.", "1h", "2'", "5''"}));
}

TEST(PlaningTime, ASecondPeriodAddsTheSeparatorAndTheTotal) {
  Record r("V7.00");
  r.Name(254, "Anna", 37).Name(253, "Projekt", 31).Period(2024, 3, 5, 3725).Name(254, "Bela", 37).Period(2024, 11, 20, 60);
  const std::vector<PlaningTimeRow> rows = ReadPlaningTimeRows(r.bytes.data(), r.bytes.size());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(Columns(rows[1]), (std::vector<std::string>{"Bela", "Projekt", "2024.11.20.", "0h", "1'", "0''"}));
  EXPECT_EQ(rows[2].columns[0], std::string(37, '_'));
  EXPECT_EQ(Columns(rows[3]),
            (std::vector<std::string>{"\xd6sszegzett tervez\xe9si id\xf5:", "", "", "1h", "3'", "5''"}));
}

TEST(PlaningTime, NamesOfTheShiftedFormAreRestored) {
  const std::string shifted = Shifted("Kov\xe1" "cs P\xe9ter, a tervez\xf5 iroda vezet\xf5je");
  char text[64] = {0};
  memcpy(text, shifted.data(), shifted.size());
  projexa::UnshiftNameText(text, sizeof text);
  EXPECT_STREQ(text, "Kov\xe1" "cs P\xe9ter, a tervez\xf5 iroda vezet\xf5je");

  Record r("V8.00");
  r.Name(254, Shifted("Anna"), 37).Name(253, Shifted("Projekt"), 31).Period(2024, 3, 5, 1);
  const std::vector<PlaningTimeRow> rows = ReadPlaningTimeRows(r.bytes.data(), r.bytes.size());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].columns[0], "Anna");
  EXPECT_EQ(rows[0].columns[1], "Projekt");
}

TEST(PlaningTime, ShiftStopsAtTheFirstZeroAndAtTheLength) {
  char text[8] = {'A', 'A', 0, 'A', 'A', 'A', 'A', 'A'};
  projexa::UnshiftNameText(text, 8);
  EXPECT_EQ(text[0], 'A' + 32);
  EXPECT_EQ(text[1], 'A' + 31);
  EXPECT_EQ(text[3], 'A');
  char two[3] = {'A', 'A', 'A'};
  projexa::UnshiftNameText(two, 2);
  EXPECT_EQ(two[2], 'A');
}

TEST(PlaningTime, ListsNothingForAnotherTagOrAShortRecord) {
  Record other("V9.99");
  other.Period(2024, 1, 1, 10);
  EXPECT_TRUE(ReadPlaningTimeRows(other.bytes.data(), other.bytes.size()).empty());
  EXPECT_TRUE(ReadPlaningTimeRows(other.bytes.data(), 3).empty());
  EXPECT_TRUE(ReadPlaningTimeRows(nullptr, 100).empty());
}

TEST(PlaningTime, AnEntryCutOffByTheRecordsEndIsNotRead) {
  Record r("V7.00");
  r.Name(254, "Anna", 37).Period(2024, 3, 5, 100).Period(2024, 3, 6, 200);
  for (size_t cut : {r.bytes.size() - 1, r.bytes.size() - 8}) {
    const std::vector<PlaningTimeRow> rows = ReadPlaningTimeRows(r.bytes.data(), cut);
    ASSERT_EQ(rows.size(), 1u) << cut;
    EXPECT_EQ(rows[0].columns[2], "2024.03.05.");
  }
  Record name("V7.00");
  name.Name(254, "Anna", 37);
  EXPECT_TRUE(ReadPlaningTimeRows(name.bytes.data(), name.bytes.size() - 1).empty());
}

}  // namespace
