// Sign records of a run laid straight into PotentialSignList, and the setting of the numbering
// and naming tests: the project database of the potential fixture with a numbering set, the
// module's texts, the report open.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <testsupport/potential_fixture.h>

#include "analysis_report.h"
#include "common/project/project_store.h"
#include "potentials/potential_lists.h"
#include "records/ond.h"

namespace analyra {

struct SignSpec {
  int mainGroup;
  int subGroup;
  int series;
  int net;  // the 1-based net number
  int number = 0;
  int prefixCode = 0;
  int prefixField = 0;
  const char* name = "";
  int positionField = 1;
};

inline potentials::PotencialSignRecord SignRecord(const SignSpec& s) {
  potentials::PotencialSignRecord r;
  memset(&r, 0, sizeof r);
  strncpy(r.name, s.name, sizeof r.name - 1);
  r.mainGroup = s.mainGroup;
  r.subGroup = s.subGroup;
  r.series = s.series;
  r.equalId = s.net;
  r.number = static_cast<int16_t>(s.number);
  r.prefixCode = static_cast<int16_t>(s.prefixCode);
  r.prefixField = static_cast<int16_t>(s.prefixField);
  r.positionField = s.positionField;
  r.positionPage = 2;
  r.positionX = 50.0;
  r.positionY = 200.0;
  r.id = 1;
  return r;
}

inline void LaySigns(const std::vector<SignSpec>& signs) {
  for (const SignSpec& s : signs) RunLists().signs.Append(SignRecord(s));
}

inline std::vector<std::string> SignNames() {
  std::vector<std::string> out;
  for (int i = 0; i < RunLists().signs.Count(); ++i) out.push_back(RunLists().signs[i].name);
  return out;
}
inline std::vector<int> SignFlags() {
  std::vector<int> out;
  for (int i = 0; i < RunLists().signs.Count(); ++i) out.push_back(RunLists().signs[i].state);
  return out;
}

// Group 500 "Control" (main group 2) with sub-group 510 (IFIRST 100, IDELTA 2) and series 520
// "K" (main group 1), sub-group 511 of main group 2 with IFIRST 7 and IDELTA 0.
class SignRunTest : public testsupport::PotentialFixture {
 public:
  void SetUp() override {
    testsupport::PotentialFixture::SetUp();
    ClearListsAtRunEnd();
    ond->OperationRunFlag = 1;
    Exec("INSERT INTO POT_GROUPS (ID, NAME, DESCRIPTION, MAIN_GROUP_ID) VALUES (500, 'CTL', 'Control', 2)");
    Exec("INSERT INTO POT_SUB_GROUP (ID, NAME, GROUPS_ID, IFIRST, IDELTA) VALUES (510, 'K', 500, 100, 2),"
         " (511, 'Seven', 500, 7, 0)");
    Exec("INSERT INTO POT_ALPHABETIC (ID, NAME, GROUPS_ID) VALUES (520, 'K', 500)");
    for (int f = 0; f < 5; ++f) snprintf(common::Stores().fieldTable.field_ids[f], 17, "ME00%i", f + 1);
    for (int f = 0; f < 5; ++f) common::Stores().pageOffsets.first_page[f] = 1;
    LoadModuleResources("AnalyraHunRc.dll");
    OpenTestReport(settings);
  }
  void TearDown() override {
    CloseErrorReport();
    ClearListsAtRunEnd();
    for (int f = 0; f < 5; ++f) memset(common::Stores().fieldTable.field_ids[f], 0, 17);
    testsupport::PotentialFixture::TearDown();
  }
  std::vector<std::string> Lines() { return CloseTestReport(*root); }
};

}  // namespace analyra
