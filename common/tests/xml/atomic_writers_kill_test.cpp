// The writers that go through the atomic file, killed (SIGKILL) in the middle of their writes: a
// whole file written in one call and an XML file written element by element. Whenever the kill
// lands, the file is one of the versions written, whole.

#include <stdio.h>

#include <functional>
#include <string>

#include <testsupport/kill_rounds.h>
#include <testsupport/module_fixture.h>

#include "common/base/whole_file.h"
#include "common/xml/xml_file.h"

namespace {

constexpr int kKillAfter = 12;  // rounds started before the kill

// A version of the file: its round number, then bytes enough that a write takes a while.
std::string WholeVersion(int round) {
  char head[16];
  snprintf(head, sizeof head, "%08d", round);
  return std::string(head) + std::string(64 * 1024, static_cast<char>('a' + round % 26));
}

bool WriteWhole(int round) {
  const std::string bytes = WholeVersion(round);
  return common::WriteFileWhole("C:\\Data\\Whole.Sta", bytes.data(), bytes.size());
}

bool WriteXml(int round) {
  if (xml::Open("C:\\Data\\Plan.xml") != 0) return false;
  bool ok = xml::Begin("Plan", (" Round=\"" + std::to_string(round) + "\"").c_str()) == 0;
  for (int i = 0; ok && i < 400; ++i) ok = xml::WriteLineElement("Line", i, round, i % 7) == 0;
  ok = ok && xml::End("Plan", 1) == 0;
  return xml::Close() == 0 && ok;
}

// The file as a finished round of the XML writer leaves it: one start tag, 400 lines, the end tag.
bool XmlWhole(const std::string& text) {
  size_t lines = 0;
  for (size_t at = text.find("<Line "); at != std::string::npos; at = text.find("<Line ", at + 1)) ++lines;
  return text.rfind("\r\n<Plan Round=\"", 0) == 0 && lines == 400 && text.size() > 7 &&
         text.compare(text.size() - 7, 7, "</Plan>") == 0;
}

class AtomicWritersKillTest : public testsupport::ModuleFixture {
 protected:
  // Runs the writer round after round in a child, kills it after some rounds, and gives back the
  // number of rounds the child started.
  int KillWhileWriting(const std::function<bool(int)>& write) { return testsupport::KillWhileWriting(write, kKillAfter); }
};

TEST_F(AtomicWritersKillTest, AKilledWriterLeavesAWholeVersion) {
  CreateDirectoryA("C:\\Data", nullptr);
  ASSERT_TRUE(WriteWhole(0));
  ASSERT_TRUE(WriteXml(0));
  ASSERT_GE(KillWhileWriting(WriteWhole), kKillAfter);
  const std::string whole = root->ReadFile("Data/Whole.Sta");
  ASSERT_GE(whole.size(), 8u);
  EXPECT_EQ(whole, WholeVersion(std::stoi(whole.substr(0, 8))));

  ASSERT_GE(KillWhileWriting(WriteXml), kKillAfter);
  EXPECT_TRUE(XmlWhole(root->ReadFile("Data/Plan.xml"))) << root->ReadFile("Data/Plan.xml").size();
}

}  // namespace
