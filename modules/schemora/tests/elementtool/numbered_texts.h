// The texts of the element tool's rows in a test: the central library's shared texts answering
// "T<n>" and a host text table answering "H<n>", so that a row names the text it was made of.
#pragma once

#include <string>
#include <vector>

#include "common/base/module_state.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {

class NumberedTexts {
 public:
  NumberedTexts() {
    texts_.reserve(common::kHostTextCount);
    for (int i = 0; i < common::kHostTextCount; ++i) texts_.push_back("H" + std::to_string(i));
    for (const std::string& t : texts_) pointers_.push_back(t.c_str());
  }
  // The host record's text table while the test runs.
  void* HostTable() { return pointers_.data(); }
  static void SetShared(int first, int last) {
    for (int id = first; id < last; ++id) hubrix_double::SetSharedString(id, "T" + std::to_string(id));
  }

 private:
  std::vector<std::string> texts_;
  std::vector<const char*> pointers_;
};

}  // namespace schemoratest
