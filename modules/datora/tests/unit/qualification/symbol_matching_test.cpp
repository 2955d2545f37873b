// The lists loaded from the two stores and matched: frames keep a stored assignment that is still
// a candidate, take the best other one when it is not, and are revoked without candidates;
// symbols are chosen automatically only from the name or identical-drawing score on; circuit
// symbols are compared only through their frame's candidates; and saving writes only what the
// matching decided and changed.
#include <gtest/gtest.h>

#include "qualification/symbol_matching.h"
#include "qualification_fixture.h"

namespace datoratest {
namespace {

using datora::AssignAutomatic;
using datora::AssignManual;
using datora::AssignRevoked;
using datora::Qualification;

class SymbolMatchingTest : public QualificationFixture {
 public:
  // A frame of the same surface whose designation place differs: a weaker candidate.
  static SymbolFrameRecord OtherSign(SymbolFrameRecord f) {
    for (TextPlacement& p : f.deviceSign) p.x += 20;
    return f;
  }
};

TEST_F(SymbolMatchingTest, AFrameKeepsAStoredCandidateTakesTheBestOtherwiseAndIsRevokedWithoutCandidates) {
  ResetQualification(1);
  const SymbolFrameRecord frame = Frame(20, 0);
  AddFrame(kOwnUnit, 1, "F1", frame);  // stored: certified 2, a weaker candidate
  AddFrame(kOwnUnit, 2, "F2", frame);  // stored: certified 9, no frame of the certified store
  AddFrame(kOwnUnit, 3, "F3", Frame(35, 0));  // stored: certified 1, and nothing fits it
  AddFrame(kOwnUnit, 4, "F4", frame);  // nothing stored
  AddFrame(kCertifiedUnit, 1, "C1", frame);
  AddFrame(kCertifiedUnit, 2, "C2", OtherSign(frame));
  WriteLists();
  Store(2, 1, 2, AssignManual);
  Store(2, 2, 9, AssignAutomatic);
  Store(2, 3, 1, AssignAutomatic);
  datora::LoadAndMatchSymbols();
  const auto& s = Qualification().masterSymbols;
  ASSERT_EQ(s.size(), 4u);
  ASSERT_EQ(Qualification().masterFrames.size(), 4u);
  ASSERT_EQ(s[0].candidates.size(), 2u);
  EXPECT_EQ(s[0].candidates[0].number, 1) << "best first";
  EXPECT_GT(s[0].candidates[0].score, s[0].candidates[1].score);
  EXPECT_EQ(s[0].selected.number, 2) << "the stored candidate is kept although another scores higher";
  EXPECT_EQ(s[0].selected.flags, AssignManual);
  EXPECT_EQ(s[1].selected.number, 1) << "the stored frame is gone: the best other one";
  EXPECT_EQ(s[1].selected.flags, AssignAutomatic) << "not the revoked mark";
  EXPECT_EQ(s[2].selected.number, 0);
  EXPECT_EQ(s[2].selected.flags, AssignRevoked);
  EXPECT_TRUE(s[2].candidates.empty());
  EXPECT_EQ(s[3].selected.number, 1);
  EXPECT_EQ(s[3].selected.flags, AssignAutomatic);

  // Saving: the unchanged frame 1 is not written, the revoked one is stored as none.
  ASSERT_GE(DataBaseSegmensWrite(kOwnUnit, 2, 1, 4, "keep", 4), 0);  // would read as none if written
  EXPECT_TRUE(datora::SaveSymbolAssignments().empty());
  uint8_t raw[8] = {0};
  int length = 0;
  DataBaseSegmensRead(kOwnUnit, 2, 1, 4, raw, sizeof raw, &length);
  EXPECT_EQ(length, 4) << "an unchanged entry is not written";
  EXPECT_EQ(Stored(2, 2).number, 1);
  EXPECT_EQ(Stored(2, 2).flags, AssignAutomatic);
  EXPECT_EQ(Stored(2, 3).number, 0);
  EXPECT_EQ(Stored(2, 3).flags, 0);
  EXPECT_EQ(Stored(2, 4).number, 1);
}

TEST_F(SymbolMatchingTest, ASingleLineSymbolIsChosenByItsNameOrAnIdenticalDrawingOnly) {
  ResetQualification(3);
  DrawingBuilder square;
  const std::vector<uint8_t> a = square.Line({{0, 0}, {5, 0}, {5, 5}}).Image();
  const std::vector<uint8_t> b = DrawingBuilder().Line({{0, 0}, {9, 9}}).Image();
  AddSymbol(kOwnUnit, 3, 1, "Own1", 0, a);   // the second certified drawing is identical
  AddSymbol(kOwnUnit, 3, 2, "Own2", 0, DrawingBuilder().Text("Q", {0, 0}).Image());  // nothing fits
  AddSymbol(kCertifiedUnit, 3, 1, "Cert1", 0, b);
  AddSymbol(kCertifiedUnit, 3, 2, "Cert2", 0, a);
  AddSymbol(kCertifiedUnit, 3, 3, "Cert3", 0, a);
  WriteLists();
  datora::LoadAndMatchSymbols();
  const auto& s = Qualification().masterSymbols;
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(s[0].candidates.size(), 3u) << "every certified symbol is a candidate";
  EXPECT_EQ(s[0].selected.number, 2) << "of two equal best scores the earlier";
  EXPECT_EQ(s[0].selected.flags, AssignAutomatic);
  EXPECT_EQ(s[0].selected.ratio, 1.0);
  ASSERT_EQ(s[1].candidates.size(), 3u);
  EXPECT_EQ(s[1].selected.number, 0) << "candidates, but none good enough";
  EXPECT_EQ(s[1].selected.flags, 0);
}

TEST_F(SymbolMatchingTest, CircuitSymbolsAreComparedOnlyThroughTheCandidatesOfTheirOwnFrame) {
  ResetQualification(2);
  const std::vector<uint8_t> drawing = TwoLines();
  AddFrame(kOwnUnit, 3, "F3", Frame(20, 0));
  AddFrame(kOwnUnit, 4, "F4", Frame(40, 0));  // no certified frame fits it
  AddFrame(kCertifiedUnit, 3, "F3", Frame(20, 0));
  AddSymbol(kOwnUnit, 2, 1, "S1", 3, drawing);
  AddSymbol(kOwnUnit, 2, 2, "S2", 4, drawing);
  AddSymbol(kOwnUnit, 2, 3, "S3", 7, drawing);  // its frame is no frame of the store
  AddSymbol(kCertifiedUnit, 2, 5, "C5", 3, drawing);
  AddSymbol(kCertifiedUnit, 2, 6, "C6", 0, drawing);  // no frame: never a candidate
  WriteLists();
  Store(1, 2, 5, AssignAutomatic);
  datora::LoadAndMatchSymbols();
  const auto& s = Qualification().masterSymbols;
  ASSERT_EQ(s.size(), 3u);
  ASSERT_EQ(s[0].candidates.size(), 1u);
  EXPECT_EQ(s[0].candidates[0].number, 5);
  EXPECT_GE(s[0].candidates[0].score, 0x100000 | 0x20000) << "identical drawing and the frame's score";
  EXPECT_EQ(s[0].selected.number, 5);
  EXPECT_EQ(s[0].selected.flags, AssignAutomatic);
  EXPECT_TRUE(s[1].candidates.empty()) << "its frame has no candidate frame";
  EXPECT_EQ(s[1].selected.flags, AssignRevoked) << "the stored 5 is no candidate any more";
  EXPECT_EQ(s[2].frameNumber, 7);
  EXPECT_EQ(s[2].frameIndex, -1) << "not the first frame of the list";
  EXPECT_TRUE(s[2].candidates.empty());
}

TEST_F(SymbolMatchingTest, ALoadThatStoppedLeavesTheStoredRecordsOfWhatWasNeverMatched) {
  ResetQualification(3);
  AddSymbol(kOwnUnit, 3, 1, "Own1", 0, TwoLines());
  AddSymbol(kCertifiedUnit, 3, 1, "Cert1", 0, TwoLines());
  WriteLists();
  Store(1, 1, 1, AssignManual);
  // Stopped after the own list: its entries are there, the matching never ran.
  ASSERT_TRUE(datora::LoadMasterSymbols());
  ond->OperationRunFlag = 0;
  datora::RunSymbolMatching(false);
  ASSERT_EQ(Qualification().masterSymbols.size(), 1u);
  EXPECT_TRUE(datora::SaveSymbolAssignments().empty());
  EXPECT_EQ(Stored(1, 1).number, 1) << "the entry the matching never reached keeps its record";
  EXPECT_EQ(Stored(1, 1).flags, AssignManual);
}

TEST_F(SymbolMatchingTest, AFailedWriteIsNamedAndTheOtherEntriesAreStillWritten) {
  ResetQualification(3);
  AddSymbol(kOwnUnit, 3, 1, "Own1", 0, TwoLines());
  AddSymbol(kOwnUnit, 3, 2, "Own2", 0, TwoLines());
  AddSymbol(kCertifiedUnit, 3, 1, "Cert1", 0, TwoLines());
  WriteLists();
  datora::LoadAndMatchSymbols();
  auto& s = Qualification().masterSymbols;
  ASSERT_EQ(s.size(), 2u);
  s[0].number = 0;  // an element the store refuses
  const std::vector<int> failed = datora::SaveSymbolAssignments();
  EXPECT_EQ(failed, (std::vector<int>{0}));
  EXPECT_EQ(Stored(1, 2).number, 1);
  EXPECT_EQ(Stored(1, 2).flags, AssignAutomatic);
}

TEST_F(SymbolMatchingTest, TheModulesOwnSymbolListIsGivenBackAfterTheLoad) {
  ResetQualification(3);
  AddSymbol(kOwnUnit, 3, 1, "Own1", 0, TwoLines());
  WriteLists();
  ASSERT_GE(LoadSymbolList(kOwnUnit, 3), 0);
  common::MasterDataState& md = common::MasterData();
  SymbolListItem* list = md.symbolList;
  const int count = md.symbolCount;
  datora::LoadAndMatchSymbols();
  EXPECT_EQ(md.symbolList, list);
  EXPECT_EQ(md.symbolCount, count);
  EXPECT_EQ(md.symbolList[0].number, 1);
  FreeSymbolList();
}

}  // namespace
}  // namespace datoratest
