// The attached documents store as the registry reads it: a missing store, a foreign signature, a
// store that exists but cannot be opened (left as it is), records of another version, the count
// against the elements held, and the files inside the project folder.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <hubrix_double.h>
#include <tabulon.h>

#include "common/titleblock/stamp_data.h"
#include "libs/planregistry/document_store.h"
#include "registry_field_fixture.h"

namespace planregistry {
namespace {

// Stores are built record by record, closed, and then read back through the registry's own
// functions, and a case is judged by the entries returned, the bytes left on disk and the box and
// log calls that hubrix_double recorded. The writing helper and the code under test share the unit
// number kDocumentUnit, so one side has to close it before the other opens it. Loading the list
// also moves the plan stamp location to the first listed document, which is why several cases look
// at that location as well as at the list.
constexpr char kStore[] = "C:\\Projects\\Proj.All\\MEZO_1\\Document.Dat";

// Stores are written here with plain Tabulon calls, so a case can hold counts, order lists and
// versions that contradict one another.
class DocumentStoreTest : public RegistryFieldFixture {
 protected:
  void SetUp() override {
    RegistryFieldFixture::SetUp();
  }
  // A store in the plan registry module's layout, left closed.
  struct Document {
    // The element number at level 1 under which the record and its stamp are stored. The order
    // list refers to this number, not to the place in the vector.
    int element;
    const char* group;
    int position;
    int pages;
    const char* file;
    const char* folder = "Doc\\";
    // With 1 the folder is taken below the project folder, so "Doc\\" and "Sheet.doc" give
    // C:\Projects\Proj.All\Doc\Sheet.doc; with 0 the folder is already a full path.
    int relative = 1;
    const char* version = "V7.10";
    const char* stampName = "D 1";
  };
  // A negative count stands for the length of the order list, and an empty order for the
  // documents' elements in the order given. Any other count is stored as it is, even when it
  // disagrees with the list. A failed ASSERT leaves this helper but not the test that called it.
  void WriteStore(const std::vector<Document>& documents, int count = -1,
                  const char* signature = kDocumentStoreSignature, std::vector<int16_t> order = {}) {
    // A case may write several stores in a row; without the old file, no element of an earlier
    // store can turn up in the next.
    DeleteFileA(kStore);
    // Level 0 has a single element, the header with signature, count and order list; level 1 has
    // room for kMaxDocuments documents.
    const short levels[] = {1, kMaxDocuments, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kDocumentUnit, kStore, levels), 0);
    DataBaseNameWrite(kDocumentUnit, 0, 1, signature);
    if (order.empty())
      for (const Document& d : documents) order.push_back(static_cast<int16_t>(d.element));
    const int16_t n = static_cast<int16_t>(count < 0 ? static_cast<int>(order.size()) : count);
    DataBaseJellemzoWrite(kDocumentUnit, 0, 1, &n, 1);
    DataBaseSegmensWrite(kDocumentUnit, 0, 1, 1, order.data(), static_cast<int>(order.size() * sizeof order[0]));
    for (const Document& d : documents) {
      DocumentRecord r;
      // The record starts as the module's own new record, so the fields not set below hold what a
      // fresh document would have.
      MakeNewDocumentRecord(r);
      memcpy(r.version, d.version, strlen(d.version) + 1);
      strcpy(r.fileName, d.file);
      strcpy(r.folder, d.folder);
      strcpy(r.name, d.group);
      r.position = static_cast<int16_t>(d.position);
      r.page = static_cast<int16_t>(d.pages);
      r.relative = static_cast<int16_t>(d.relative);
      DataBaseSegmensWrite(kDocumentUnit, 1, d.element, 1, &r, sizeof r);
      PlanStampData stamp;
      memset(&stamp, 0, sizeof stamp);
      memcpy(stamp.version, "V8.10", 6);
      stamp.record_size = sizeof stamp;
      strcpy(stamp.drawing_number, d.stampName);
      strcpy(stamp.plan_name, "Attached");
      // The stamp goes into segment 2 of the same element, beside the record in segment 1. Its
      // drawing number and plan name come back as stamp1 and stamp4 of the listed entry.
      DataBaseSegmensWrite(kDocumentUnit, 1, d.element, 2, &stamp, sizeof stamp);
    }
    ASSERT_EQ(DataBaseUnitClose(kDocumentUnit), 0);
  }
  // The whole file as a string, for comparing before and after. A file that cannot be opened gives
  // "<missing>", which keeps it apart from an empty one.
  static std::string Bytes(const char* hostPath) {
    HANDLE f = CreateFileA(hostPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return "<missing>";
    std::string out;
    char block[4096];
    DWORD got = 0;
    while (ReadFile(f, block, sizeof block, &got, nullptr) && got > 0) out.append(block, got);
    CloseHandle(f);
    return out;
  }
  static bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
  // The message numbers of the boxes shown so far, in call order, taken from the third numeric
  // argument of the recorded calls.
  static std::vector<long long> Messages() {
    std::vector<long long> ids;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(c.numbers[2]);
    return ids;
  }
};

TEST_F(DocumentStoreTest, AFieldWithoutAStoreListsNothingAndCreatesNoFile) {
  EXPECT_TRUE(ReadAttachedDocuments().empty());
  EXPECT_FALSE(Exists(kStore));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(hubrix_double::CountOf("SystemLogMap"), 0) << "a missing store is no fault";
  // Only the plan registry module's own opening creates it, signed.
  bool writable = false;
  ASSERT_EQ(OpenDocumentStore(kCreateMissingStore, &writable), 0);
  EXPECT_TRUE(writable);
  char name[64] = {0};
  // The signature is the name of the header element and is read through the unit that
  // OpenDocumentStore left open, so this has to come before the close.
  DataBaseNameRead(kDocumentUnit, 0, 1, name, sizeof name);
  EXPECT_STREQ(name, kDocumentStoreSignature);
  CloseDocumentStoreUnit();
}

TEST_F(DocumentStoreTest, TheDocumentsComeInListOrderWithTheirGroupsPagesAndStampNames) {
  // Elements are written as 3, 1, 2 but listed as 3, 2, 1, so neither the order of writing nor the
  // element numbers can pass for the list order.
  WriteStore({{3, "A", 0, 2, "Sheet.doc"}, {1, "B", 1, 1, "Manual.pdf", "C:\\Docs\\", 0}, {2, "A", 0, 4, "Plan.doc"}},
             -1, kDocumentStoreSignature, {3, 2, 1});
  // Reading the documents points the stamp location into the store, so the place it had before is
  // kept for the comparison at the end.
  const common::StampLocation before = common::PlanStampLocation();
  const std::vector<DocumentListEntry> e = ReadAttachedDocuments();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].element, 3);
  EXPECT_STREQ(e[0].name, "A");
  EXPECT_EQ(e[0].page, 2);
  EXPECT_EQ(e[1].element, 2);
  EXPECT_EQ(e[1].page, 4);
  EXPECT_STREQ(e[2].name, "B");
  EXPECT_EQ(e[2].position, kAfterPlans);
  EXPECT_STREQ(e[0].names.stamp1, "D 1");
  EXPECT_STREQ(e[0].names.stamp4, "Attached");
  EXPECT_EQ(AttachedDocumentPath(e[0]), "C:\\Projects\\Proj.All\\Doc\\Sheet.doc");
  EXPECT_EQ(AttachedDocumentPath(e[2]), "C:\\Docs\\Manual.pdf");
  EXPECT_EQ(AttachedDocumentProjectFiles(),
            (std::vector<std::string>{"C:\\Projects\\Proj.All\\Doc\\Sheet.doc", "C:\\Projects\\Proj.All\\Doc\\Plan.doc"}))
      << "a full path is not the project's";
  const common::StampLocation after = common::PlanStampLocation();
  EXPECT_EQ(after.unit, before.unit) << "the page source is put back";
  EXPECT_EQ(after.element, before.element);
  EXPECT_EQ(after.segment, before.segment);
  // A second close answers "not open", which proves that ReadAttachedDocuments had already closed
  // the unit itself.
  EXPECT_EQ(DataBaseUnitClose(kDocumentUnit), -TABULON_ERROR_NOT_OPEN) << "the store is closed after the run";
}

TEST_F(DocumentStoreTest, AForeignSignatureShowsMessage93AndTheNextRunChecksAgain) {
  // The document and its list are sound here; the signature alone makes the result empty.
  WriteStore({{1, "A", 0, 1, "Sheet.doc"}}, -1, "Document data for Brinvexo STROVAN V7.1");
  EXPECT_TRUE(ReadAttachedDocuments().empty());
  EXPECT_EQ(Messages(), std::vector<long long>{kForeignDocumentStoreMessage});
  // rfind with start position 0 can match at the very beginning only, so this checks that the
  // message text starts with the project's name.
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].texts[0].rfind("Proj - :", 0), 0u);
  EXPECT_TRUE(ReadAttachedDocuments().empty());
  EXPECT_EQ(Messages().size(), 2u) << "the store is opened and checked anew";
}

TEST_F(DocumentStoreTest, AStoreThatCannotBeOpenedIsLeftAsItIsAndListsNothing) {
  CreateDirectoryA("C:\\Projects\\Proj.All\\MEZO_1", nullptr);
  HANDLE f = CreateFileA(kStore, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  const std::string damaged(3000, '\x5a');
  DWORD written = 0;
  WriteFile(f, damaged.data(), static_cast<DWORD>(damaged.size()), &written, nullptr);
  CloseHandle(f);
  // The creating mode matters most here: it may make a store where there is no file, but must not
  // replace a file it fails to open.
  for (int mode : {kOnlyExistingStore, kCreateMissingStore}) {
    EXPECT_EQ(OpenDocumentStore(mode, nullptr), 1) << mode;
    EXPECT_EQ(Bytes(kStore), damaged) << "mode " << mode << ": the documents are not wiped";
  }
  EXPECT_TRUE(ReadAttachedDocuments().empty());
  const std::vector<hubrix_double::Call> log = hubrix_double::CallsOf("SystemLogMap");
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log[0].texts[0].find("File refused: C:\\Projects\\Proj.All\\MEZO_1\\Document.Dat (Tabulon result -"),
            std::string::npos)
      << log[0].texts[0];
  EXPECT_TRUE(Messages().empty());
}

// Records and lists as stores hold them: the cases that read as empty or are dropped.
TEST_F(DocumentStoreTest, OtherVersionsReadEmptyAndTheCountBoundsTheList) {
  // The count 2 ends the list after elements 1 and 2, so 5 and the unusable numbers 0, 300 and -4
  // behind it are not reached. Element 1 is listed although its record, being V7.00, reads as
  // empty.
  WriteStore({{1, "A", 0, 3, "Old.doc", "Doc\\", 1, "V7.00"}, {2, "B", 1, 2, "New.doc"}, {5, "C", 0, 1, "X.doc"}}, 2,
             kDocumentStoreSignature, {1, 2, 5, 0, 300, -4});
  ASSERT_EQ(OpenDocumentStore(kOnlyExistingStore, nullptr), 0);
  int16_t order[kMaxDocuments];
  EXPECT_EQ(LoadDocumentList(order), 2) << "the count, not the elements held";
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[2], 0);
  EXPECT_EQ(common::PlanStampLocation().element, 1);
  DocumentRecord r;
  ReadDocumentRecord(1, r);
  // The empty record carries the current version, not the V7.00 that was stored, so the version
  // alone does not tell that a record was dropped.
  EXPECT_STREQ(r.version, "V7.10");
  EXPECT_EQ(r.page, 0) << "another version is an empty record";
  EXPECT_EQ(r.name[0], 0);
  EXPECT_EQ(r.fileName[0], 0);
  // 0 and 129 lie outside the elements 1 to 128; 7 is a possible element that was never written.
  for (int element : {0, 129, 7}) {
    ReadDocumentRecord(element, r);
    EXPECT_EQ(r.page, 0) << element;
  }
  ReadDocumentRecord(2, r);
  EXPECT_STREQ(r.fileName, "New.doc");
  EXPECT_EQ(r.page, 2);
  CloseDocumentStoreUnit();

  // Count 0 lists nothing although elements exist.
  WriteStore({{1, "A", 0, 1, "A.doc"}}, 0);
  EXPECT_TRUE(ReadAttachedDocuments().empty());
}

// A damaged order list is read up to its first bad entry and the store named once in the system
// log; a list read whole is no fault.
TEST_F(DocumentStoreTest, ADamagedListIsTakenUpToItsFirstBadEntryAndReportedOnce) {
  struct Case {
    int count;
    std::vector<int16_t> stored;
    std::vector<int16_t> listed;
    const char* why;
  };
  std::vector<int16_t> many;
  // A full list of 1 to 128, though records exist for 1 to 3 only: LoadDocumentList checks the
  // numbers, not whether a document stands behind them.
  for (int i = 1; i <= kMaxDocuments; ++i) many.push_back(static_cast<int16_t>(i));
  const Case kCases[] = {
      {3, {2, 1, 3}, {2, 1, 3}, "a whole list"},
      {4, {2, 0, 3, 1}, {2}, "element 0"},
      {3, {2, 129, 1}, {2}, "an element above 128"},
      {3, {2, -4, 1}, {2}, "a negative element"},
      {3, {2, 1, 2}, {2, 1}, "an element listed twice"},
      {4, {2, 1}, {2, 1}, "fewer numbers than counted"},
      {-1, {2, 1}, {}, "a negative count"},
      {500, many, many, "a count above 128"},
  };
  for (const Case& c : kCases) {
    WriteStore({{1, "A", 0, 1, "A.doc"}, {2, "B", 0, 1, "B.doc"}, {3, "C", 0, 1, "C.doc"}}, c.count,
               kDocumentStoreSignature, c.stored);
    if (c.count < 0) {
      // The store's writer takes a negative count for the list's length: the count written over.
      ASSERT_EQ(DataBaseUnitOpen(kDocumentUnit, kStore, 1), 0);
      const int16_t count = static_cast<int16_t>(c.count);
      DataBaseJellemzoWrite(kDocumentUnit, 0, 1, &count, 1);
      DataBaseUnitClose(kDocumentUnit);
    }
    // Calls recorded while the store was being written are dropped, so the log below holds those
    // of the open and the load.
    hubrix_double::Reset();
    ASSERT_EQ(OpenDocumentStore(kOnlyExistingStore, nullptr), 0) << c.why;
    int16_t order[kMaxDocuments];
    bool damaged = false;
    const int n = LoadDocumentList(order, &damaged);
    EXPECT_EQ(std::vector<int16_t>(order, order + n), c.listed) << c.why;
    EXPECT_EQ(std::count(order + n, order + kMaxDocuments, 0), kMaxDocuments - n) << "the rest of the list is free";
    // The list is whole when nothing was dropped and the count agrees. With count 500 and 128
    // numbers all are listed, yet 500 is not 128, so it still counts as damaged; {2, 1, 2} loses
    // its last number and fails the first condition.
    const bool whole = c.listed.size() == c.stored.size() && c.count == static_cast<int>(c.stored.size());
    EXPECT_EQ(damaged, !whole) << c.why;
    const std::vector<hubrix_double::Call> log = hubrix_double::CallsOf("SystemLogMap");
    ASSERT_EQ(log.size(), whole ? 0u : 1u) << c.why;
    if (!whole) { EXPECT_NE(log[0].texts[0].find("File refused: C:\\Projects\\Proj.All\\MEZO_1\\Document.Dat (a damaged document list)"),
                          std::string::npos) << log[0].texts[0]; }
    // An empty list puts the stamp location on element 1; otherwise it is the first number listed,
    // 2 in these rows.
    EXPECT_EQ(common::PlanStampLocation().element, c.listed.empty() ? 1 : c.listed[0]) << c.why;
    CloseDocumentStoreUnit();
  }
}

}  // namespace
}  // namespace planregistry
