// The manufacturer sections' tests: a list run going on with unpaged terminal lists, the list
// subfolder there, the sections' collections empty before and after, and a column of a written
// line read back.
#pragma once

#include <string>

#include "listora_fixture.h"
#include "makers/terminal_details.h"
#include "records/ond.h"
#include "store/list_state.h"

namespace listoratest {

class MakerSectionFixture : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    listora::ResetListState();
    listora::State().terminalLines = 256;
    CreateDirectoryA("C:\\ZarvoWin32\\Data\\List", nullptr);
    ond->OperationRunFlag = 1;
    listora::ClearAccessoryCatalogue();
    listora::TerminalDetails() = listora::TerminalDetailInput();
  }
  void TearDown() override {
    listora::ClearAccessoryCatalogue();
    ListoraFixture::TearDown();
  }
  // The text of a line's column, its trailing blanks dropped.
  static std::string Column(const std::string& line, size_t at, size_t width) {
    if (line.size() <= at) return "";
    std::string s = line.substr(at, width);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
};

}  // namespace listoratest
