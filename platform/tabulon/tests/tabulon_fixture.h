// A fresh drive root with a "C:\Data" folder for each test, Tabulon back to its start state,
// and the message boxes it showed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "standin/ui_script.h"
#include "tabulon.h"
#include "tabulon_testing.h"
#include "testsupport/scratch.h"

class TabulonTest : public ::testing::Test {
 public:
  // "C:\Data\<name>".
  static std::string Path(const std::string& name) { return "C:\\Data\\" + name; }

 protected:
  void SetUp() override {
    tabulon::testing::Reset();
    std::filesystem::create_directories(root_.Host("Data"));
    standin::ui::ClearEvents();
  }
  void TearDown() override { tabulon::testing::Reset(); }

  // Creates "C:\Data\<name>" as the unit with the given level capacities (ended by 0).
  int Create(int unit, const std::string& name, std::vector<short> levels = {256, 255, 255, 0}) {
    return DataBaseUnitNewOpen(unit, Path(name).c_str(), levels.data());
  }
  std::string Host(const std::string& name) const { return root_.Host("Data/" + name); }

  // The texts of Tabulon's message boxes shown since the test began.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box && e.caption == "Tabulon") texts.push_back(e.name);
    return texts;
  }

  // A segment's bytes as read back (empty when the read fails).
  static std::string ReadSegment(int unit, int level, int element, int segment, int size = 200000) {
    std::string buffer(size_t(size), '\0');
    int length = -1;
    if (DataBaseSegmensRead(unit, level, element, segment, buffer.data(), size, &length) < 0) return "";
    buffer.resize(size_t(length));
    return buffer;
  }
  static int WriteSegment(int unit, int level, int element, int segment, const std::string& bytes) {
    return DataBaseSegmensWrite(unit, level, element, segment, bytes.data(), int(bytes.size()));
  }

  testsupport::ScratchRoot root_;
};
