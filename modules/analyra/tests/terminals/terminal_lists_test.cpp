// The terminal connection list of the step: made anew at the reset (and refused for a field
// whose list cannot be written), the one loaded strip, the kind-2 work lines of a strip, and the
// place level of the terminal wire list.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "strip_fixture.h"
#include "terminals/terminal_lists.h"
#include "host/page_host.h"
#include "run/analysis_run.h"
#include "run/analysis_steps.h"
#include "workfiles/page_work_files.h"

namespace analyratest {
namespace {

using namespace analyra;
using common::fieldfiles::kConectionUnit;
using common::fieldfiles::kConectPointUnit;

class TerminalLists : public StripFixture {
 protected:
  void SetUp() override {
    StripFixture::SetUp();
    UsePlaces();
    CreateDirectoryA("C:\\Work", nullptr);
    strcpy(host->work_folder, "C:\\Work\\");
  }
  void TearDown() override {
    PageWrittenTable().clear();
    StripFixture::TearDown();
  }
  std::string ConectionPath() { return FieldFolder(7) + "\\Conection.Inf"; }

 public:
  int SegmentLength(int element, int segment) {
    int count = 0, sizes[64] = {};
    if (DataBaseGetSegmens(kConectionUnit, 1, element, &count, sizes, 64) < 0 || count < segment) return -1;
    return sizes[segment - 1];
  }

 protected:
  // The fixture's strip copied into the module's strip buffer.
  void IntoStripBuffer() { memcpy(&common::StripBuffer(), strip.get(), sizeof(TerminalStripBuffer)); }
};

TEST_F(TerminalLists, TheResetMakesTheListAnewSignedWithItsPlaceLevel) {
  ResetTerminalConnectionList(2);
  EXPECT_EQ(ond->OperationRunFlag, 1);
  EXPECT_EQ(common::fieldfiles::ReadUnitSignature(kConectionUnit, common::fieldfiles::kSignatureRoom),
            kConectionSignature);
  int capacity = 0;
  ASSERT_GE(GetHiearcElems(kConectionUnit, 1, &capacity), 0);
  EXPECT_EQ(capacity, 255);
  DataBaseUnitClose(kConectionUnit);
  EXPECT_EQ(GetFileAttributesA(ConectionPath().c_str()), INVALID_FILE_ATTRIBUTES)
      << "the field's list is made in its work file, not in place";
  ASSERT_TRUE(MoveFileA(TerminalListWorkPath("Conection").c_str(), ConectionPath().c_str()));
  EXPECT_EQ(OpenConectionFile(0, 0), -1) << "the circuit module's opener takes it";
  EXPECT_EQ(Messages(Report(), kMessageTerminalListNotWritten), 0);
}

TEST_F(TerminalLists, AWriteProtectedListGives621AndStopsTheRun) {
  ResetTerminalConnectionList(2);
  DataBaseUnitClose(kConectionUnit);
  ASSERT_TRUE(MoveFileA(TerminalListWorkPath("Conection").c_str(), ConectionPath().c_str()));
  ASSERT_TRUE(SetFileAttributesA(ConectionPath().c_str(), FILE_ATTRIBUTE_READONLY));
  ResetTerminalConnectionList(2);
  EXPECT_EQ(ond->OperationRunFlag, 0);
  EXPECT_EQ(Messages(Report(), kMessageTerminalListNotWritten), 1);
  SetFileAttributesA(ConectionPath().c_str(), FILE_ATTRIBUTE_NORMAL);
}

int& PagesLoaded() {
  static int loaded = 0;
  return loaded;
}
int CountLoad(int) { return ++PagesLoaded(), 1; }

TEST_F(TerminalLists, AStepEightRunOnAWriteProtectedListStopsBeforeItLoadsAPage) {
  ResetTerminalConnectionList(2);
  DataBaseUnitClose(kConectionUnit);
  ASSERT_TRUE(MoveFileA(TerminalListWorkPath("Conection").c_str(), ConectionPath().c_str()));
  ASSERT_TRUE(SetFileAttributesA(ConectionPath().c_str(), FILE_ATTRIBUTE_READONLY));
  PagesLoaded() = 0;
  Pages() = {CountLoad, CountLoad, CountLoad, CountLoad};
  AnalysisSteps() = BuiltAnalysisSteps();
  AnalysisRun().stepCode = 8;
  AnalysisRun().pageCount = 3;
  EXPECT_EQ(RunAnalysisSteps(1), 1) << "the run stopped";
  EXPECT_EQ(PagesLoaded(), 0) << "no page loaded by the collection pass";
  Pages() = HostPages();
  AnalysisRun() = AnalysisRunState();
  EXPECT_EQ(Messages(Report(), kMessageTerminalListNotWritten), 1);
  SetFileAttributesA(ConectionPath().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(TerminalLists, TheLoadedStripIsWrittenBackOnlyWhenAnotherIsLoaded) {
  TerminalStripsKept() = false;  // the one-strip cache
  ResetTerminalConnectionList(2);
  TerminalStripsKept() = true;
  SwitchLoadedTerminalStrip(1, 2);
  EXPECT_EQ(common::StripBuffer().header.count, 0) << "a missing segment loads as an empty strip";
  Add("1");
  Add("2");
  IntoStripBuffer();
  SwitchLoadedTerminalStrip(1, 2);
  EXPECT_EQ(common::StripBuffer().header.count, 2) << "the loaded pair is not read again";
  EXPECT_EQ(SegmentLength(4, 2), -1) << "nor written";
  SwitchLoadedTerminalStrip(2, 1);
  EXPECT_EQ(SegmentLength(4, 2), 64 * 1162 + 12) << "written back with room rounded up";
  EXPECT_EQ(common::StripBuffer().header.count, 0);
  SwitchLoadedTerminalStrip(1, 2);
  EXPECT_EQ(common::StripBuffer().header.count, 2);
  EXPECT_STREQ(TerminalSlot(common::StripBuffer().terminals[1]).Label(0), "2");
  SwitchLoadedTerminalStrip(-1, -1);
  EXPECT_EQ(LoadedTerminalStrip().place, -1);
}

TEST_F(TerminalLists, TheCollectionKeepsItsStripsAndWritesThemBackAsTheOneStripCacheWould) {
  ResetTerminalConnectionList(2);
  for (int round = 0; round < 20; ++round) {
    for (int k = 1; k <= 18; ++k) {  // more strips than are kept
      SwitchLoadedTerminalStrip(1, k);
      TerminalStripBuffer& s = common::StripBuffer();
      ASSERT_EQ(s.header.count, round) << k;
      TerminalSlot slot(s.terminals[s.header.count++]);
      memset(slot.Bytes(), 0, sizeof(TerminalConnectRecord));
      slot.SetState(kSlotPresent);
      slot.SetLabel(0, std::to_string(k).c_str());
    }
  }
  int16_t stored = 0;
  int length = 0;
  DataBaseSegmensRead(kConectionUnit, 1, 4, 18, &stored, 2, &length);
  EXPECT_LT(stored, 20) << "the loaded strip is not written yet";
  SwitchLoadedTerminalStrip(-1, -1);
  for (int k = 1; k <= 18; ++k) {
    EXPECT_EQ(SegmentLength(4, k), 64 * 1162 + 12) << k;
    SwitchLoadedTerminalStrip(1, k);
    EXPECT_EQ(common::StripBuffer().header.count, 20);
    EXPECT_EQ(TerminalSlot(common::StripBuffer().terminals[19]).LabelText(0), std::to_string(k));
  }
}

// The buffer after every change of strip (its used slots and whether anything lies after them)
// and every stored segment at the end, for the kept strips or the one-strip cache.
struct StripTrace {
  std::vector<std::string> loads;
  std::vector<std::string> segments;
};
void TraceBuffer(StripTrace& trace) {
  static const std::vector<uint8_t> zeros(sizeof(TerminalStripBuffer));
  const TerminalStripBuffer& s = common::StripBuffer();
  const size_t used = sizeof(TerminalStripHeader) + sizeof(TerminalConnectRecord) * static_cast<size_t>(s.header.count);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&s);
  const bool clearAfter = memcmp(bytes + used, zeros.data(), sizeof s - used) == 0;
  trace.loads.push_back(std::string(reinterpret_cast<const char*>(bytes), used) + (clearAfter ? "" : "stale"));
}
void AddSlots(int n, int label) {
  TerminalStripBuffer& s = common::StripBuffer();
  for (; n > 0; --n) {
    TerminalSlot slot(s.terminals[s.header.count++]);
    memset(slot.Bytes(), 0, sizeof(TerminalConnectRecord));
    slot.SetState(kSlotPresent);
    slot.SetLabel(0, std::to_string(label).c_str());
  }
}
// 24 strips of each place in turn, more than the collection keeps in buffers: strip 1 grows long
// at once and the others a slot a turn, so that the buffers the others come back in held longer
// strips. Each turn leaves a byte after the slots, which the write-back stores with the room and a
// load clears.
void CollectInTurns(int places, StripTrace& trace) {
  for (int round = 0; round < 4; ++round) {
    for (int k = 1; k <= 24; ++k) {  // the last of both places end in the kept buffers
      for (int p = 1; p <= places; ++p) {
        SwitchLoadedTerminalStrip(p, k);
        TraceBuffer(trace);
        AddSlots(k == 1 && round == 0 ? 40 : 1, k * 100 + round);
        TerminalStripBuffer& s = common::StripBuffer();
        s.terminals[s.header.count].kind = 1;
      }
    }
  }
}
void TraceSegments(TerminalLists& test, StripTrace& trace) {
  for (int k = 1; k <= 24; ++k) {
    const int length = test.SegmentLength(4, k);
    std::string segment(static_cast<size_t>(std::max(length, 0)), '\0');
    int read = 0;
    DataBaseSegmensRead(kConectionUnit, 1, 4, k, segment.data(), length, &read);
    trace.segments.push_back(segment);
  }
}
// A new list and its places' strips collected, with the kept strips or the one-strip cache.
StripTrace CollectAfterReset(int places, bool kept) {
  TerminalStripsKept() = kept;
  ResetTerminalConnectionList(2);
  TerminalStripsKept() = true;
  StripTrace trace;
  CollectInTurns(places, trace);
  return trace;
}
StripTrace TraceStripTurns(TerminalLists& test, bool kept) {
  StripTrace trace = CollectAfterReset(1, kept);
  SwitchLoadedTerminalStrip(-1, -1);
  TraceSegments(test, trace);
  return trace;
}
void ExpectSameTraces(const StripTrace& kept, const StripTrace& cache) {
  ASSERT_EQ(kept.loads.size(), cache.loads.size());
  for (size_t i = 0; i < cache.loads.size(); ++i) {
    EXPECT_EQ(cache.loads[i].find("stale"), std::string::npos) << i;
    EXPECT_TRUE(kept.loads[i] == cache.loads[i]) << "turn " << i;
  }
  for (size_t k = 0; k < cache.segments.size(); ++k) EXPECT_TRUE(kept.segments[k] == cache.segments[k]) << "strip " << k + 1;
}

TEST_F(TerminalLists, StripsPushedOutOfTheKeptBuffersComeBackAndAreStoredAsByTheOneStripCache) {
  const StripTrace cache = TraceStripTurns(*this, false);
  const StripTrace kept = TraceStripTurns(*this, true);
  for (size_t k = 0; k < cache.segments.size(); ++k) EXPECT_EQ(cache.segments[k].size(), 64 * 1162 + 12u) << k + 1;
  ExpectSameTraces(kept, cache);
}

// The collected strips as the arrangement gets them, each taken from the held ones or loaded (the
// one-strip cache: all written back first), then given a slot more and saved exactly; place 2 has no
// list element, so the unit stores none of its strips.
StripTrace TraceArrangedStrips(TerminalLists& test, bool kept) {
  StripTrace trace = CollectAfterReset(2, kept);
  HoldCollectedTerminalStrips();
  for (int p = 1; p <= 2; ++p) {
    for (int k = 1; k <= 24; ++k) {
      if (k % 5 == 0) continue;  // rails the arrangement leaves, written back after it
      if (!TakeHeldTerminalStrip(p, k)) LoadTerminalStrip(kConectionUnit, p, k);
      TraceBuffer(trace);
      AddSlots(1, 9000 + k);
      SaveTerminalStrip(p, k, 1);
    }
  }
  WriteBackHeldTerminalStrips();
  TraceSegments(test, trace);
  return trace;
}

TEST_F(TerminalLists, TheArrangementGetsTheHeldStripsAsTheirWriteBackAndALoadWouldGiveThem) {
  places[1].list_element = 0;
  const StripTrace cache = TraceArrangedStrips(*this, false);
  const StripTrace kept = TraceArrangedStrips(*this, true);
  const size_t placeTwo = 4 * 2 * 24 + 20;  // the collection's turns, then place 1's strips
  for (size_t i = placeTwo; i < cache.loads.size(); ++i)
    EXPECT_EQ(cache.loads[i].size(), sizeof(TerminalStripHeader)) << "place 2's strips read as empty";
  EXPECT_EQ(cache.segments[0].size(), 44 * 1162 + 12u) << "an arranged strip: exactly its slots";
  EXPECT_EQ(cache.segments[4].size(), 64 * 1162 + 12u) << "one left by the arrangement, with its room";
  ExpectSameTraces(kept, cache);
}

TEST_F(TerminalLists, ASlotOnFourPagesGivesOneLineInEachPagesWorkFileWithTheSameSor) {
  ASSERT_EQ(ResetPageWorkFiles(5), -1);
  Add("");
  TerminalSlot slot = Add("", 1, 10, 5);
  for (int s = 1; s < 4; ++s) Appear(slot, 0, s, s + 1, 10 + s, 5 + s);
  slot.SetLabelMode(kLabelNumber);
  slot.SetShownNumber(10000);
  strip->terminals[0].kind = static_cast<int8_t>(kSlotEmpty);  // an empty slot without bus wire
  IntoStripBuffer();
  WriteTerminalWorkLines();
  for (int page = 1; page <= 4; ++page) {
    const std::string file = root->ReadFile("Work/Lap" + std::to_string(page) + ".Tmp");
    size_t lines = 0;
    for (size_t at = file.find("Kod=  2"); at != std::string::npos; at = file.find("Kod=  2", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << page;
    EXPECT_NE(file.find("Sor=   2 "), std::string::npos) << page;
    EXPECT_NE(file.find("Shifft=10000 "), std::string::npos) << page;
  }
  EXPECT_EQ(root->ReadFile("Work/Lap5.Tmp").find("Kod=  2"), std::string::npos);
}

TEST_F(TerminalLists, SlotsOnPagesInTurnGiveEachPagesWorkFileItsLinesInTheStripsOrder) {
  ASSERT_EQ(ResetPageWorkFiles(3), -1);
  // Three slots each first on page 2 and then on page 1, the third on page 3 too.
  for (int k = 0; k < 3; ++k) Appear(Add("", 2, 10 + k, 5), 0, 1, 1, 20 + k, 6);
  Appear(TerminalSlot(strip->terminals[2]), 0, 2, 3, 30, 7);
  IntoStripBuffer();
  WriteTerminalWorkLines();
  struct Expected {
    int page;
    std::vector<std::string> sors;
  };
  for (const Expected& e : {Expected{1, {"Sor=   1 ", "Sor=   2 ", "Sor=   3 "}},
                            Expected{2, {"Sor=   1 ", "Sor=   2 ", "Sor=   3 "}}, Expected{3, {"Sor=   3 "}}}) {
    const std::string file = root->ReadFile("Work/Lap" + std::to_string(e.page) + ".Tmp");
    size_t at = 0, lines = 0;
    for (size_t line = file.find("Kod=  2"); line != std::string::npos; line = file.find("Kod=  2", line + 1)) ++lines;
    EXPECT_EQ(lines, e.sors.size()) << e.page;
    for (const std::string& sor : e.sors) {
      at = file.find(sor, at);
      ASSERT_NE(at, std::string::npos) << "page " << e.page << ": " << sor << " in its turn";
    }
  }
}

TEST_F(TerminalLists, ThePlaceLevelOfTheWireListIsAddedOnceAndItsElementsRemoved) {
  ASSERT_EQ(OpenConectPointFile(), -1);
  ASSERT_GE(SetDataNewHiearc(kConectPointUnit, 3, 10), 0);  // a list of the older level layout
  EXPECT_EQ(EnsureConectPointPlaceLevel(kConectPointUnit), -1);
  int capacity = 0;
  ASSERT_GE(GetHiearcElems(kConectPointUnit, 3, &capacity), 0);
  EXPECT_EQ(capacity, 255);
  const char state[4] = {1, 2, 3, 4};
  ASSERT_GE(DataBaseSegmensWrite(kConectPointUnit, 3, 5, 1, state, 4), 0);
  DeleteConectPointPlaceState(kConectPointUnit, 2);
  int count = 0;
  EXPECT_LT(DataBaseGetSegmens(kConectPointUnit, 3, 5, &count, nullptr, 0), 0) << "place 2's element gone";
  EXPECT_EQ(EnsureConectPointPlaceLevel(kConectPointUnit), -1) << "there already";
}

TEST_F(TerminalLists, APlaceLevelThatCannotBeWrittenGives305) {
  ASSERT_EQ(OpenConectPointFile(), -1);
  ASSERT_GE(SetDataNewHiearc(kConectPointUnit, 3, 10), 0);
  ond->field_store_writable = 0;
  EXPECT_EQ(EnsureConectPointPlaceLevel(kConectPointUnit), kConectPointLevelRefused);
}

}  // namespace
}  // namespace analyratest
