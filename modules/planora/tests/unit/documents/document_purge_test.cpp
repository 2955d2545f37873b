// The compression of the documents store after documents were deleted: the elements no longer
// listed go, and the compact copy takes the store's place in one rename. A file call failing at
// any step of it leaves a store that opens with every listed document.
#include <standin/fault.h>

#include "documents_fixture.h"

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

}  // namespace
}  // namespace planoratest
