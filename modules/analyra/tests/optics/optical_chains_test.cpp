// The linking, the end checks and the chain tracing of the optical step on lists filled by hand:
// the messages of a chain's ends, the jacks and fibres at core ends, splices on terminals, open
// core ends over page links, the trace lines with their message numbers, a stop during the
// tracing and the run without the optical name lists.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <sstream>
#include <string>
#include <vector>

#include "../connect/connect_fixture.h"
#include "../potentials/analysis_report.h"
#include "common/base/module_state.h"
#include "common/pages/page_runs.h"
#include "optics/optical_lists.h"
#include "optics/optical_step.h"
#include "records/ond.h"
#include "standin/fault.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace analyratest {
namespace {

using analyra::CountLines;
using analyra::HasLine;
using analyra::OpenTestReport;

using analyra::Optical;
using analyra::OpticalPosition;

OpticalFiberDescription OptFibre(int nature, int size, int wave) {
  OpticalFiberDescription f = {};
  f.fibre_code = nature | (size << 16);
  f.wave = wave;
  return f;
}
OpticalJackDescription OptJack(int type, int nature) {
  OpticalJackDescription j = {};
  j.jack_code = type | (nature << 16);
  return j;
}
OpticalPosition OptAt(int page, int column, int row) {
  OpticalPosition p;
  p.field = 6;
  p.page = page;
  p.column = column;
  p.row = row;
  return p;
}

class OpticalChainsTest : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    hubrix_double::SetResult("IsOpticalFiber", 1);
    hubrix_double::SetResult("IsOpticalJack", 1);
    hubrix_double::SetSharedString(120, "Hely");
    hubrix_double::SetSharedString(164, "Sorkapocs");
    ond->OperationRunFlag = 1;
    root->CopyInstallation();
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\AnalyraHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
    analyra::ClearOpticalLists();
    Optical().trace = false;
    analyra::OpticalDevice d;
    d.field = 6;
    d.number = 1;
    strcpy(d.place, "=F+P1");
    strcpy(d.name, "U1");
    Optical().devices.Append(d);
    strcpy(d.name, "U2");
    d.number = 2;
    Optical().devices.Append(d);
  }
  void TearDown() override {
    analyra::ClearOpticalLists();
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    ConnectFixture::TearDown();
  }
  int Port(int device, const char* name, OpticalPosition at, OpticalFiberDescription fibre, OpticalJackDescription jack,
           int rxTx, int side = analyra::kSideTop, int part = 1) {
    analyra::OpticalPort p;
    p.marks = side;
    p.device = device;
    p.part = part;
    strcpy(p.name, name);
    p.position = at;
    p.rxTx = static_cast<uint8_t>(rxTx);
    p.fibre = fibre;
    p.jack = jack;
    Optical().ports.Append(p);
    return Optical().ports.Count() - 1;
  }
  int Cable(bool optical, OpticalFiberDescription fibre, OpticalJackDescription start, OpticalJackDescription end) {
    analyra::OpticalCable c;
    c.currentField = 6;
    c.cableField = -1;
    c.number = Optical().cables.Count() + 1;
    snprintf(c.name, sizeof c.name, "LWL%i", c.number);
    strcpy(c.startTarget, "=F+P1");
    strcpy(c.endTarget, "=F+P2");
    c.optical = optical;
    c.fibre = fibre;
    c.jacks[1] = start;
    c.jacks[0] = end;
    Optical().cables.Append(c);
    return Optical().cables.Count() - 1;
  }
  int Core(int cable, OpticalPosition start, OpticalPosition end, bool startOpen = false, bool endOpen = false) {
    analyra::OpticalCore c;
    c.cable = cable;
    c.start = start;
    c.end = end;
    c.startOpen = startOpen;
    c.endOpen = endOpen;
    c.recorded = start;
    Optical().cores.Append(c);
    return Optical().cores.Count() - 1;
  }
  int Terminal(const char* text, std::vector<OpticalPosition> slots, OpticalJackDescription jack) {
    analyra::OpticalTerminal t;
    t.field = 6;
    t.jack = jack;
    strcpy(t.text, text);
    for (const OpticalPosition& p : slots) {
      t.slots[t.slotCount].kind = analyra::kSingleCell;
      t.slots[t.slotCount++].position = p;
    }
    Optical().terminals.Append(t);
    return Optical().terminals.Count() - 1;
  }
  // The raw report lines that hold the text, and the message code of each line's locator.
  std::vector<int> LocatorCodes(const std::string& text) {
    CloseErrorReport();
    std::istringstream in(root->ReadFile("Reports/analysis.txt"));
    std::vector<int> codes;
    std::string line;
    while (std::getline(in, line)) {
      if (line.find(text) == std::string::npos) continue;
      const size_t at = line.find(" \x10");
      int count = 0, code = 0;
      char sign = 0;
      if (at != std::string::npos && sscanf(line.c_str() + at + 2, "%i;%c;%i", &count, &sign, &code) == 3)
        codes.push_back(code);
    }
    return codes;
  }

  HINSTANCE resources = nullptr;
};

// The two ends of one chain of two fibre ports joined by one core, by their classes and codes.
TEST_F(OpticalChainsTest, ChainEndsAreCheckedByClassFibreAndJack) {
  struct Case {
    const char* what;
    int startClass, endClass;
    OpticalFiberDescription coreFibre;
    OpticalJackDescription endJack;
    bool opticalCable;
    std::vector<int> messages;
  };
  const OpticalFiberDescription f = OptFibre(1, 2, 3);
  const OpticalJackDescription j = OptJack(1, 1);
  const std::vector<Case> cases = {
      {"Tx to Rx", 2, 1, f, j, true, {}},
      {"both transmit", 2, 2, f, j, true, {802}},
      {"both unknown", 0, 0, f, j, true, {803}},
      {"both receive", 1, 1, f, j, true, {803}},
      {"another fibre", 2, 1, OptFibre(1, 2, 4), j, true, {801}},
      {"another jack at the far end", 2, 1, f, OptJack(2, 1), true, {800}},
      {"a cable that is not optical", 2, 1, f, j, false, {796, 796}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    analyra::ClearOpticalLists();
    analyra::OpticalDevice d;
    Optical().devices.Append(d);
    Port(0, "ATx", OptAt(1, 10, 10), f, j, c.startClass);
    Port(0, "BRx", OptAt(1, 30, 10), f, j, c.endClass);
    Core(Cable(c.opticalCable, c.coreFibre, j, c.endJack), OptAt(1, 10, 10), OptAt(1, 30, 10));
    OpenTestReport(settings);
    analyra::LinkOpticalConnections();
    const std::vector<std::string> lines = Report();
    for (int id : {796, 800, 801, 802, 803}) {
      int expected = 0;
      for (int m : c.messages) expected += m == id;
      EXPECT_EQ(Messages(lines, id), expected) << id;
    }
    EXPECT_EQ(Optical().ports[1].marks & 0xF, analyra::kPortClosing);
  }
}

TEST_F(OpticalChainsTest, JackMismatchNamesBothJackLines) {
  const OpticalFiberDescription f = OptFibre(1, 2, 3);
  Port(0, "ATx", OptAt(1, 10, 10), f, OptJack(1, 1), 2);
  Port(1, "BRx", OptAt(1, 30, 10), f, OptJack(1, 1), 1);
  Core(Cable(true, f, OptJack(3, 1), OptJack(1, 1)), OptAt(1, 10, 10), OptAt(1, 30, 10));
  analyra::LinkOpticalConnections();
  const std::vector<std::string> lines = Report();
  ASSERT_EQ(Messages(lines, 800), 1);
  EXPECT_EQ(CountLines(lines, "Csatlakoz\xf3"), 2);
  EXPECT_TRUE(HasLine(lines, "-K\xe9sz\xfcl\xe9k......: =F+P1-U1:ATx"));
  EXPECT_TRUE(HasLine(lines, "-K\xe1" "bel......"));
}

// A splice: both cores on one single-cell terminal; the chain arrives at the slot and leaves from
// it by the other core. A two-occurrence terminal leaves from its next slot.
TEST_F(OpticalChainsTest, SpliceTerminalsPassTheChainOn) {
  const OpticalFiberDescription f = OptFibre(1, 2, 3);
  const OpticalJackDescription j = OptJack(1, 1);
  const int cable = Cable(true, f, j, j);
  Port(0, "ATx", OptAt(1, 10, 10), f, j, 2);
  Port(1, "BRx", OptAt(2, 30, 10), f, j, 1);
  const int splice = Terminal("=F+P1-X1:1", {OptAt(1, 20, 10)}, j);
  const int twoCell = Terminal("=F+P1-X2:1", {OptAt(1, 40, 10), OptAt(2, 5, 5)}, j);
  Core(cable, OptAt(1, 10, 10), OptAt(1, 20, 10));
  Core(cable, OptAt(1, 20, 10), OptAt(1, 40, 10));
  Core(cable, OptAt(2, 5, 5), OptAt(2, 30, 10));
  analyra::LinkOpticalConnections();
  const std::vector<std::string> lines = Report();
  for (int id : {796, 800, 801, 802, 803}) EXPECT_EQ(Messages(lines, id), 0) << id;
  EXPECT_EQ(Optical().terminals[splice].slotMarks[0], 3);
  EXPECT_EQ(Optical().terminals[twoCell].slotMarks[0], 1);
  EXPECT_EQ(Optical().terminals[twoCell].slotMarks[1], 2);
  EXPECT_EQ(Optical().ports[1].marks & 0xF, analyra::kPortClosing);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Optical().cores[i].marks & 1, 1) << i;
}

// A passive part: the chain enters a port without fibre and leaves by the part's port on the
// opposite side.
TEST_F(OpticalChainsTest, PassivePortsLeadToTheirOppositePartner) {
  const OpticalFiberDescription f = OptFibre(1, 2, 3);
  const OpticalFiberDescription none = {};
  const OpticalJackDescription j = OptJack(1, 1);
  const int cable = Cable(true, f, j, j);
  Port(0, "ATx", OptAt(1, 10, 10), f, j, 2);
  const int top = Port(1, "1", OptAt(1, 20, 10), none, j, 0, analyra::kSideTop);
  Port(1, "3", OptAt(1, 21, 14), none, j, 0, analyra::kSideBottom);
  const int bottom = Port(1, "2", OptAt(1, 20, 14), none, j, 0, analyra::kSideBottom);
  const int end = Port(0, "BRx", OptAt(1, 30, 20), f, j, 1);
  Core(cable, OptAt(1, 10, 10), OptAt(1, 20, 10));
  Core(cable, OptAt(1, 20, 14), OptAt(1, 30, 20));
  analyra::LinkOpticalConnections();
  Report();
  EXPECT_EQ(Optical().ports[top].marks & 0xF, analyra::kPortPassed);
  EXPECT_EQ(Optical().ports[bottom].marks & 0xF, analyra::kPortPartner);
  EXPECT_EQ(Optical().ports[2].marks & 0xF, 0);
  EXPECT_EQ(Optical().ports[end].marks & 0xF, analyra::kPortClosing);
}

// An open core end takes the first free link with its point; a link serves one end only.
TEST_F(OpticalChainsTest, OpenEndsTakeTheFirstFreeLink) {
  const OpticalFiberDescription f = OptFibre(1, 2, 3);
  const OpticalJackDescription j = OptJack(1, 1);
  const int cable = Cable(true, f, j, j);
  analyra::OpticalLink l;
  l.start = OptAt(2, 1, 10);
  l.end = OptAt(2, 9, 10);
  Optical().links.Append(l);
  l.start = OptAt(2, 1, 10);
  l.end = OptAt(2, 9, 20);
  Optical().links.Append(l);
  const int first = Core(cable, OptAt(1, 5, 5), OptAt(2, 1, 10), false, true);
  const int second = Core(cable, OptAt(1, 6, 5), OptAt(2, 1, 10), false, true);
  const int third = Core(cable, OptAt(1, 7, 5), OptAt(2, 1, 10), false, true);
  // The far end of a link leads back to its start.
  const int back = Core(cable, OptAt(2, 9, 10), OptAt(1, 8, 5), true, false);
  analyra::FollowOpenCoreEnds();
  EXPECT_EQ(Optical().cores[first].end, OptAt(2, 9, 10));
  EXPECT_EQ(Optical().cores[second].end, OptAt(2, 9, 20));
  EXPECT_EQ(Optical().cores[third].end, OptAt(2, 1, 10));
  EXPECT_EQ(Optical().cores[third].endOpen, 1);
  EXPECT_EQ(Optical().cores[back].start, OptAt(2, 9, 10));
  EXPECT_EQ(Optical().cores[back].startOpen, 1);
  EXPECT_EQ(Optical().cores[first].endOpen, 0);
}

TEST_F(OpticalChainsTest, TraceLinesAreNumberedFrom16000) {
  const OpticalFiberDescription f = OptFibre(1, 2, 3);
  const OpticalJackDescription j = OptJack(1, 1);
  Port(0, "ATx", OptAt(1, 10, 10), f, j, 2);
  Port(1, "BRx", OptAt(1, 30, 10), f, j, 1);
  Core(Cable(true, f, j, j), OptAt(1, 10, 10), OptAt(1, 30, 10));
  Optical().trace = true;
  analyra::LinkOpticalConnections();
  const std::vector<std::string> lines = Report();
  std::vector<std::string> chain;
  bool in = false;
  for (const std::string& l : lines) {
    if (l.find("--------------------->") != std::string::npos) in = true;
    if (in) chain.push_back(l.substr(l.find_first_not_of(' ') == std::string::npos ? 0 : 15));
    if (in && l.empty()) break;
  }
  ASSERT_GE(chain.size(), 12u);
  EXPECT_EQ(chain[0], "--------------------->");
  EXPECT_EQ(chain[1], "-K\xe9sz\xfcl\xe9k......: =F+P1-U1:ATx");
  EXPECT_EQ(chain[2], "   -Sz\xe1l:, [\xb5m], [nm]");
  EXPECT_EQ(chain[3], "   -Csatlakoz\xf3:,");
  EXPECT_EQ(chain[5].rfind("-K\xe1" "bel......: [=", 0), 0u) << chain[5];
  EXPECT_NE(chain[5].find("LWL1, \xc9r.......: 1"), std::string::npos) << chain[5];
  EXPECT_EQ(chain[6], "   -Honnan.....: =F+P1");
  EXPECT_EQ(chain[7], "   -Hov\xe1......:   =F+P2");
  EXPECT_EQ(chain[10], "-K\xe9sz\xfcl\xe9k......: =F+P1-U2:BRx");
  EXPECT_EQ(chain[chain.size() - 2], "<---------------------");
  EXPECT_EQ(chain.back(), "");
  EXPECT_EQ(LocatorCodes("-K\xe9sz\xfcl\xe9k......"), (std::vector<int>{16000, 16002}));
  EXPECT_EQ(LocatorCodes("-K\xe1" "bel......"), (std::vector<int>{16001}));
}

// A stop during the tracing: the remaining start ports are marked and logged, no chain followed.
TEST_F(OpticalChainsTest, StopMarksAndLogsTheRemainingStarts) {
  const OpticalFiberDescription f = OptFibre(1, 2, 3);
  const OpticalJackDescription j = OptJack(1, 1);
  Port(0, "ATx", OptAt(1, 10, 10), f, j, 2);
  Port(0, "BTx", OptAt(1, 11, 10), f, j, 2);
  Port(1, "CRx", OptAt(1, 30, 10), f, j, 1);
  Core(Cable(true, f, j, j), OptAt(1, 10, 10), OptAt(1, 30, 10));
  Optical().trace = true;
  analyra::IndexOpticalElements();
  ond->OperationRunFlag = 0;
  analyra::TraceOpticalChains();
  ond->OperationRunFlag = 1;
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(CountLines(lines, "--------------------->"), 3);
  EXPECT_EQ(CountLines(lines, "<---------------------"), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Optical().ports[i].marks & 1, 1);
  EXPECT_EQ(Optical().cores[0].marks, 0);
}

TEST_F(OpticalChainsTest, WithoutTheOpticalListsNothingIsLinked) {
  hubrix_double::SetResult("LoadOpticalDataBase", 0);
  const OpticalFiberDescription f = OptFibre(1, 2, 3);
  const OpticalJackDescription j = OptJack(1, 1);
  Port(0, "ATx", OptAt(1, 10, 10), f, j, 2);
  Port(1, "BTx", OptAt(1, 30, 10), f, j, 2);
  Core(Cable(true, f, j, j), OptAt(1, 10, 10), OptAt(1, 30, 10));
  analyra::LinkOpticalConnections();
  EXPECT_EQ(Optical().ports[0].marks & 1, 0);
  analyra::EndOpticalAnalysis();
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(Messages(lines, 795), 1);
  EXPECT_EQ(Messages(lines, 802), 0);
  EXPECT_EQ(Optical().ports.Count() + Optical().cores.Count() + Optical().cables.Count(), 0);
}

// A list that cannot grow ends the run: nothing is written past its block, the linking is skipped
// and the lists are emptied at the end.
TEST_F(OpticalChainsTest, AFailedGrowthEndsTheRun) {
  const OpticalFiberDescription f = OptFibre(1, 2, 3);
  const OpticalJackDescription j = OptJack(1, 1);
  Port(0, "ATx", OptAt(1, 10, 10), f, j, 2);
  Port(1, "BTx", OptAt(1, 30, 10), f, j, 2);
  const int cable = Cable(true, f, j, j);
  analyra::OpticalCore c;
  c.cable = cable;
  c.start = OptAt(1, 10, 10);
  c.end = OptAt(1, 30, 10);
  ASSERT_TRUE(analyra::AppendOptical(Optical().cores, c));
  int appended = 1;
  standin::ResetAllocationFaults();
  standin::FailNthAllocation(1);
  while (appended < 200 && analyra::AppendOptical(Optical().cores, c)) ++appended;
  standin::ResetAllocationFaults();
  EXPECT_TRUE(Optical().failed);
  EXPECT_EQ(appended, 64);
  EXPECT_EQ(Optical().cores.Count(), 64);
  EXPECT_FALSE(analyra::AppendOptical(Optical().cores, c));
  analyra::LinkOpticalConnections();
  EXPECT_EQ(Optical().ports[0].marks & 1, 0);
  analyra::EndOpticalAnalysis();
  EXPECT_FALSE(Optical().failed);
  EXPECT_EQ(Optical().cores.Count(), 0);
  EXPECT_EQ(Messages(Report(), 802), 0);
}

}  // namespace
}  // namespace analyratest
