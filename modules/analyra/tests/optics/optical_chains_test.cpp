// The linking, the end checks and the chain tracing of the optical step on lists filled by hand:
// the messages of a chain's ends, the jacks and fibres at core ends, splices on terminals, open
// core ends over page links, the trace lines with their message numbers, a stop during the
// tracing and the run without the optical name lists.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <sstream>
#include <string>
#include <utility>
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

// The step's weight: 5 at its begin, 5 per page, 2 + 3 + 5 for the linking (nothing past 795) and 5
// at its end.
TEST_F(OpticalChainsTest, TheProgressAdvancesByTheStepsWeight) {
  common::PageRunState& run = common::PageRun();
  const int start = run.counter;
  struct Step {
    const char* what;
    void (*call)();
    int steps;
  };
  const Step steps[] = {
      {"begin", [] { analyra::BeginOpticalAnalysis(); }, 5},
      {"page 1", [] { analyra::AnalyzeOpticalPage(1); }, 5},
      {"page 2", [] { analyra::AnalyzeOpticalPage(2); }, 5},
      {"linking", [] { analyra::LinkOpticalConnections(); }, 10},
      {"end", [] { analyra::EndOpticalAnalysis(); }, 5},
      {"linking without the optical lists",
       [] {
         hubrix_double::SetResult("LoadOpticalDataBase", 0);
         analyra::LinkOpticalConnections();
       },
       0},
  };
  for (const Step& step : steps) {
    const int before = run.counter;
    step.call();
    EXPECT_EQ(run.counter - before, step.steps) << step.what;
  }
  run.counter = start;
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

// The literal scans of the lists, in place of the position indexes: every element at the position,
// in list order.
// Links and cores: the elements with one of their two ends at the position.
template <class List>
const std::vector<int>* LiteralEndsAt(const List& list, const OpticalPosition& p, std::vector<int>* found) {
  found->clear();
  for (int i = 0; i < list.Count(); ++i)
    if (list[i].start == p || list[i].end == p) found->push_back(i);
  return found->empty() ? nullptr : found;
}
const std::vector<int>* LiteralLinksAt(const OpticalPosition& p) {
  static std::vector<int> found;
  return LiteralEndsAt(Optical().links, p, &found);
}
const std::vector<int>* LiteralCoresAt(const OpticalPosition& p) {
  static std::vector<int> found;
  return LiteralEndsAt(Optical().cores, p, &found);
}
const std::vector<int>* LiteralPortsAt(const OpticalPosition& p) {
  static std::vector<int> found;
  found.clear();
  for (int i = 0; i < Optical().ports.Count(); ++i)
    if (Optical().ports[i].position == p) found.push_back(i);
  return found.empty() ? nullptr : &found;
}
const std::vector<std::pair<int, int>>* LiteralSlotsAt(const OpticalPosition& p) {
  static std::vector<std::pair<int, int>> found;
  found.clear();
  for (int t = 0; t < Optical().terminals.Count(); ++t)
    for (int k = 0; k < Optical().terminals[t].slotCount; ++k)
      if (Optical().terminals[t].slots[k].position == p) found.emplace_back(t, k);
  return found.empty() ? nullptr : &found;
}

// The lists of a generated field of `pages` pages as the page pass leaves them. Each page holds
// chains of every kind the tracing knows, most of them sharing points with others so that the
// order in which elements at a point are found decides the report: a splice terminal whose two
// cores meet a third core at the same point, a passive part, a terminal of two occurrences, a core
// leaving the page over a page connection with a second open core end competing for the same link,
// and by page a fault: another fibre (801), another jack at a far end (800), both ends transmitting
// (802), no class (803) or a cable that is not optical (796).
class OpticalGeneratedField : public OpticalChainsTest {
 protected:
  void Generate(int pages) {
    analyra::ClearOpticalLists();
    Optical().trace = true;
    const OpticalFiberDescription f = OptFibre(1, 2, 3);
    const OpticalJackDescription j = OptJack(1, 1);
    const OpticalFiberDescription none = {};
    analyra::OpticalDevice d;
    d.field = 6;
    strcpy(d.place, "=F+P1");
    strcpy(d.name, "U1");
    Optical().devices.Append(d);
    const int good = Cable(true, f, j, j);
    const int otherFibre = Cable(true, OptFibre(1, 2, 4), j, j);
    const int otherJack = Cable(true, f, j, OptJack(2, 1));
    const int plain = Cable(false, none, j, j);
    for (int page = 1; page <= pages; ++page) {
      const int fault = page % 6;
      const int next = page % pages + 1;
      // Row 5: Tx - core - splice terminal - core - Rx, and a core from the splice point to a point
      // of nothing listed before the one to Rx: the chain from Tx takes it and ends, the chain from
      // Rx finds the splice's slot taken.
      Port(0, "ATx", OptAt(page, 5, 5), f, j, 2);
      Port(0, "ARx", OptAt(page, 40, 5), f, j, 1);
      Terminal("=F+P1-X1:1", {OptAt(page, 20, 5)}, j);
      Core(fault == 1 ? otherFibre : good, OptAt(page, 5, 5), OptAt(page, 20, 5));
      Core(good, OptAt(page, 20, 5), OptAt(page, 30, 6));
      Core(fault == 2 ? otherJack : good, OptAt(page, 20, 5), OptAt(page, 40, 5));
      // Row 10: Tx - core - passive part (top to bottom) - core - Rx.
      Port(0, "BTx", OptAt(page, 5, 10), f, j, fault == 4 ? 0 : 2);
      Port(0, "1", OptAt(page, 20, 10), none, j, 0, analyra::kSideTop, 2);
      Port(0, "2", OptAt(page, 20, 14), none, j, 0, analyra::kSideBottom, 2);
      Port(0, "BRx", OptAt(page, 40, 10), f, j, fault == 4 ? 0 : 1);
      Core(good, OptAt(page, 5, 10), OptAt(page, 20, 10));
      Core(fault == 5 ? plain : good, OptAt(page, 40, 10), OptAt(page, 20, 14));
      // Row 20: Tx - core - terminal of two occurrences - core - Rx.
      Port(0, "CTx", OptAt(page, 5, 20), f, j, 2);
      Port(0, "CRx", OptAt(page, 40, 20), f, j, fault == 3 ? 2 : 1);
      Terminal("=F+P1-X1:2", {OptAt(page, 20, 20), OptAt(page, 25, 22)}, j);
      Core(good, OptAt(page, 5, 20), OptAt(page, 20, 20));
      Core(good, OptAt(page, 25, 22), OptAt(page, 40, 20));
      // Row 30: Tx - core out through the page connection at (70, 30) to the Rx of the next page;
      // a second core ends open at the same connection and finds its link taken.
      Port(0, "DTx", OptAt(page, 5, 30), f, j, 2);
      Port(0, "DRx", OptAt(page, 40, 30), f, j, 1);
      Core(good, OptAt(page, 5, 30), OptAt(next, 70, 30), false, true);
      Core(good, OptAt(page, 6, 31), OptAt(next, 70, 30), false, true);
      analyra::OpticalLink l;
      l.start = OptAt(page, 70, 30);
      l.end = OptAt(page, 40, 30);
      Optical().links.Append(l);
    }
  }
  // The report from the linking's title to the summary, with the locators.
  std::vector<std::string> LinkedReport() {
    analyra::LinkOpticalConnections();
    CloseErrorReport();
    std::istringstream in(root->ReadFile("Reports/analysis.txt"));
    std::vector<std::string> lines;
    bool in_ = false;
    for (std::string line; std::getline(in, line);) {
      if (line.find("-------------- ") == 0) break;
      if (line.find("Optikai kapcsolatok") != std::string::npos) in_ = true;
      if (in_) lines.push_back(line);
    }
    OpenTestReport(settings);
    return lines;
  }
  // Every element's marks and every core's two end points after the run.
  static std::vector<int> Marks() {
    std::vector<int> marks;
    const auto& o = Optical();
    for (int i = 0; i < o.ports.Count(); ++i) marks.push_back(o.ports[i].marks);
    for (int i = 0; i < o.links.Count(); ++i) marks.push_back(o.links[i].marks);
    for (int i = 0; i < o.cores.Count(); ++i) {
      const analyra::OpticalCore& c = o.cores[i];
      marks.insert(marks.end(), {c.marks, c.startOpen, c.endOpen, c.start.page, c.start.column, c.end.page, c.end.column});
    }
    for (int t = 0; t < o.terminals.Count(); ++t)
      marks.insert(marks.end(), o.terminals[t].slotMarks, o.terminals[t].slotMarks + 4);
    return marks;
  }
  void TearDown() override {
    analyra::OpticalLookupsInPlaceOfIndexes() = analyra::OpticalLookups();
    OpticalChainsTest::TearDown();
  }
};

// The indexes answer every "first free element at a point" as the literal scans of the lists do:
// the same report, line for line with the message numbers, and the same marks.
TEST_F(OpticalGeneratedField, IndexesFindWhatTheLiteralScansFind) {
  Generate(64);
  const std::vector<std::string> indexed = LinkedReport();
  const std::vector<int> indexedMarks = Marks();
  Generate(64);
  analyra::OpticalLookupsInPlaceOfIndexes() = {LiteralLinksAt, LiteralCoresAt, LiteralPortsAt, LiteralSlotsAt};
  const std::vector<std::string> literal = LinkedReport();
  ASSERT_EQ(indexed.size(), literal.size());
  for (size_t i = 0; i < indexed.size(); ++i) ASSERT_EQ(indexed[i], literal[i]) << "line " << i;
  EXPECT_EQ(indexedMarks, Marks());
  // The field holds what it is made for: every kind of message, chains closed and one open end
  // per page left without a link.
  for (int id : {796, 800, 801, 802, 803}) EXPECT_GT(Messages(literal, id), 0) << id;
  int open = 0;
  for (int i = 0; i < Optical().cores.Count(); ++i) open += Optical().cores[i].endOpen;
  EXPECT_EQ(open, 64);
  EXPECT_GT(indexed.size(), 64u * 40u);
}

}  // namespace
}  // namespace analyratest
