// The GOST lists' heads as Windows-1251 bytes, and the designation lists shortened to their runs.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/codepage.h>

#include "gost/gost_lists.h"

namespace {

std::string JoinedHeads(const chartix::GostHeadColumn* columns, int count) {
  std::string all;
  for (int i = 0; i < count; ++i)
    for (const char* line : columns[i].lines)
      if (line) all += std::string(line) + "|";
  return all;
}

TEST(GostHeads, TheHeadsAreTheWindows1251BytesOfTheirTexts) {
  const std::string element = "Поз.|обознач.|Наименование|шт.|Примечание|";
  const std::string cable =
      "Марка|кабеля|Тип|кабеля|Откуда/куда|Кол-во и|сечение|жил|Кол-ва|заняты|х|Маркировка жилы|";
  EXPECT_EQ(JoinedHeads(chartix::kGostElementHeads, chartix::kGostElementColumns), standin::FromUtf8(element, CP_1251));
  EXPECT_EQ(JoinedHeads(chartix::kGostCableHeads, chartix::kGostCableColumns), standin::FromUtf8(cable, CP_1251));
  EXPECT_EQ(std::string(chartix::kGostElementHeads[0].lines[0]), "\xcf\xee\xe7.") << "bytes, not UTF-8";
}

// The list as the designation column writes it: "," after an entry that has one.
std::string Written(const std::vector<chartix::GostDesignation>& list) {
  std::string out;
  for (const chartix::GostDesignation& d : list) out += "[" + d.text + (d.comma ? "," : "") + "]";
  return out;
}

TEST(CompressDesignationList, RunsOfThreeOrMoreBecomeTheirFirstAndLast) {
  struct Case {
    std::vector<std::string> list;
    const char* written;
  };
  const Case cases[] = {
      {{"R1", "R2", "R3", "R5"}, "[R1...][R3,][R5]"},
      {{"R1", "R2"}, "[R1,][R2]"},
      {{"R1", "R1", "R2", "R3"}, "[R1,][R1,][R2,][R3]"},  // equal designations: unchanged
      {{"-F1", "-F2", "-F3", "-F4", "-K1", "-K2", "-K3"}, "[-F1...][-F4,][-K1...][-K3]"},
      {{"R8", "R9", "R10"}, "[R8...][R10]"},
      {{"R1", "C2", "R3"}, "[R1,][C2,][R3]"},  // another prefix between
      {{"X", "Y", "Z"}, "[X,][Y,][Z]"},        // no numbers
      {{"R01", "R02", "R03"}, "[R01...][R03]"},
      {{"R3", "R2", "R1"}, "[R3,][R2,][R1]"},  // descending numbers are no run
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(chartix::CompressDesignationList(c.list)), c.written) << c.written;
}

}  // namespace
