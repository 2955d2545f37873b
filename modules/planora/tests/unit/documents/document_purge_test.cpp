// The compression of the documents store after documents were deleted: the elements no longer
// listed go, and the compact copy takes the store's place in one rename. A file call failing at
// any step of it, or the program killed at any moment of it, leaves a store that opens with every
// listed document.
#include <unistd.h>

#include <standin/fault.h>

#include <string>
#include <vector>

#include "documents_fixture.h"
#include "testsupport/kill_rounds.h"

namespace planoratest {
namespace {

using planora::Documents;

class DocumentPurge : public DocumentsFixture {
 protected:
  // A store of three documents (elements 1 to 3), the second deleted in the list and the order
  // list written as every way out of the dialog writes it after a deletion.
  void StoreWithADeletion() {
    if (Documents().storeOpen) DataBaseUnitClose(planora::kDocumentUnit);
    DeleteFileA(kStorePath);
    Documents() = planora::DocumentList();
    Documents().entries = entries.data();
    OpenStore();
    for (int element = 1; element <= 3; ++element) {
      planora::DocumentRecord record{};
      memcpy(record.version, "V7.10", 6);
      snprintf(record.name, sizeof record.name, "Document %i", element);
      ASSERT_EQ(DataBaseSegmensWrite(planora::kDocumentUnit, 1, element, 1, &record, sizeof record), 0);
      AddEntry(element - 1, element, record.name, 0, "a.dsh");
    }
    Documents().currentIndex = 1;
    ASSERT_TRUE(planora::DeleteCurrentDocument(mainWindow));
    planora::WriteDocumentOrder();
  }
  // The store opened afresh: the names of its level-1 elements 1 to 3 ("" for none).
  std::vector<std::string> StoredNames() {
    if (Documents().storeOpen) DataBaseUnitClose(planora::kDocumentUnit);
    Documents().storeOpen = 0;
    std::vector<std::string> names;
    if (DataBaseUnitOpen(planora::kDocumentUnit, kStorePath, 1) < 0) return names;
    for (int element = 1; element <= 3; ++element) {
      planora::DocumentRecord record{};
      int length = 0;
      DataBaseSegmensRead(planora::kDocumentUnit, 1, element, 1, &record, sizeof record, &length);
      names.push_back(length == sizeof record ? record.name : "");
    }
    DataBaseUnitClose(planora::kDocumentUnit);
    return names;
  }
};

TEST_F(DocumentPurge, TheDeletedElementIsGoneAndTheStoreStaysOpen) {
  StoreWithADeletion();
  planora::PurgeDocumentStore(nullptr, false);
  EXPECT_EQ(DataBaseCheck(planora::kDocumentUnit, 0, 1), 0) << "open again for writing";
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Document 1", "", "Document 3"}));
  EXPECT_EQ(GetFileAttributesA("C:\\Projects\\Proj.All\\MEZO_1\\Document.Tmp"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DocumentPurge, AFailingFileCallAtAnyStepKeepsEveryListedDocument) {
  // The file calls of one clean compression, counted per kind.
  StoreWithADeletion();
  standin::ResetFileFaults();
  planora::PurgeDocumentStore(nullptr, false);
  const standin::FileCall kCalls[] = {standin::FileCall::Read, standin::FileCall::Write, standin::FileCall::Flush,
                                      standin::FileCall::Move};
  unsigned counts[4];
  for (int k = 0; k < 4; ++k) counts[k] = standin::FileCallCount(kCalls[k]);
  ASSERT_GT(counts[3], 0u) << "the copy takes the store's place by a rename";
  for (int k = 0; k < 4; ++k) {
    for (unsigned n = 1; n <= counts[k]; ++n) {
      StoreWithADeletion();
      standin::ResetFileFaults();
      standin::FailNthFileCall(kCalls[k], n);
      planora::PurgeDocumentStore(nullptr, false);
      standin::ResetFileFaults();
      const std::vector<std::string> names = StoredNames();
      ASSERT_EQ(names.size(), 3u) << "call kind " << k << ", call " << n << ": the store opens";
      EXPECT_EQ(names[0], "Document 1") << k << " " << n;
      EXPECT_EQ(names[2], "Document 3") << k << " " << n;
    }
  }
}

// A child adds a document to the store of documents 1 and 3 round after round, deletes it again
// and compresses the store, and is killed (SIGKILL) at moments spread over a round. Whenever the
// kill lands, the store opens with documents 1 and 3 whole and every listed element held.
TEST_F(DocumentPurge, AKilledCompressionLeavesTheStoreOpeningWithEveryListedDocument) {
  StoreWithADeletion();
  planora::PurgeDocumentStore(nullptr, false);
  DataBaseUnitClose(planora::kDocumentUnit);
  const auto round = [this](int n) {
    Documents() = planora::DocumentList();
    Documents().entries = entries.data();
    if (DataBaseUnitOpen(planora::kDocumentUnit, kStorePath, 1) != 0) return false;
    Documents().storeOpen = 1;
    Documents().editable[0] = Documents().editable[1] = 1;
    planora::DocumentRecord record{};
    memcpy(record.version, "V7.10", 6);
    snprintf(record.name, sizeof record.name, "Round %i", n);
    if (DataBaseSegmensWrite(planora::kDocumentUnit, 1, 2, 1, &record, sizeof record) != 0) return false;
    AddEntry(0, 1, "Document 1", 0, "a.dsh");
    AddEntry(1, 2, record.name, 0, "a.dsh");
    AddEntry(2, 3, "Document 3", 0, "a.dsh");
    Documents().orderChanged = 1;
    planora::WriteDocumentOrder();
    Documents().currentIndex = 1;
    if (!planora::DeleteCurrentDocument(mainWindow)) return false;
    planora::WriteDocumentOrder();
    planora::PurgeDocumentStore(nullptr, false);
    const bool open = DataBaseCheck(planora::kDocumentUnit, 0, 1) == 0;
    DataBaseUnitClose(planora::kDocumentUnit);
    Documents().storeOpen = 0;
    return open;
  };
  // Every element of the stored order list has its record, and documents 1 and 3 are whole.
  const auto check = [this](const std::string& trace) {
    const std::vector<std::string> names = StoredNames();
    ASSERT_EQ(names.size(), 3u) << trace << ": the store opens";
    EXPECT_EQ(names[0], "Document 1") << trace;
    EXPECT_EQ(names[2], "Document 3") << trace;
    ASSERT_EQ(DataBaseUnitOpen(planora::kDocumentUnit, kStorePath, 0), 0) << trace;
    int16_t count = 0;
    DataBaseJellemzoRead(planora::kDocumentUnit, 0, 1, &count, 1);
    int16_t order[planora::kMaxDocuments] = {0};
    int length = 0;
    DataBaseSegmensRead(planora::kDocumentUnit, 0, 1, 1, order, sizeof order, &length);
    EXPECT_GE(count, 2) << trace;
    EXPECT_LE(count, length / 2) << trace;
    for (int i = 0; i < count && i < length / 2; ++i) {
      planora::DocumentRecord record{};
      int got = 0;
      DataBaseSegmensRead(planora::kDocumentUnit, 1, order[i], 1, &record, sizeof record, &got);
      EXPECT_EQ(got, static_cast<int>(sizeof record)) << trace << ": listed element " << order[i];
    }
    DataBaseUnitClose(planora::kDocumentUnit);
  };
  const DWORD start = GetTickCount();
  ASSERT_TRUE(round(0));
  const DWORD roundMs = GetTickCount() - start + 1;
  constexpr int kKills = 16;
  for (int i = 0; i < kKills; ++i) {
    const useconds_t pause = static_cast<useconds_t>(i * roundMs * 1000 / kKills);
    const std::string trace = "killed " + std::to_string(pause) + " us into round 1";
    ASSERT_GE(testsupport::KillWhileWriting(round, 1, pause), 1) << trace << ": the child ended before the kill";
    check(trace);
    ASSERT_TRUE(round(100 + i)) << trace << ": the store left by the kill does not take a round";
    check(trace + ", then a whole round");
  }
}

}  // namespace
}  // namespace planoratest
