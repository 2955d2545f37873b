// The collection of the field connect cores: field 1 (current) and field 2 with page connection
// files, a connection of field 1 into field 2 and its partner there in the ways a partner can
// answer.
#include <string.h>

#include "cable_fixture.h"
#include "cables/cable_search_lists.h"
#include "cables/field_connect_file.h"
#include "cables/field_connect_rebuild.h"
#include "pageconnect/page_connect_file.h"
#include "records/ond.h"

namespace schemoratest {
namespace {

using namespace schemora;

// The first three numbers are the connection's own page, column and row, the last four the field
// and the cell it points at; a target field of 0 points nowhere.
PageConnectRecord Connection(int page, int column, int row, int targetField, int targetPage, int targetColumn,
                             int targetRow) {
  return pageconnect::MakePageConnectRecord(page, column, row, targetField, targetPage, targetColumn, targetRow);
}
// A kind 1 connection carrying core `core` of cable `cable` of cable field `cableField`.
PageConnectRecord WithCore(PageConnectRecord r, int cableField, int cable, int core) {
  // The record came by value, so the caller's copy keeps its kind.
  r.kind = 1;
  uint8_t* b = reinterpret_cast<uint8_t*>(&r);
  const int16_t number = static_cast<int16_t>(cable), field = static_cast<int16_t>(cableField);
  // The numbers go in by byte offset: the cable number as 16 bits at 18, its cable field as 16
  // bits at 20 and the core as one byte at 107. The memcpy avoids any demand on alignment.
  memcpy(b + 18, &number, 2);
  memcpy(b + 20, &field, 2);
  b[107] = static_cast<uint8_t>(core);
  return r;
}

class FieldConnectRebuildTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    // The array counts from 0, so index 1 is field 2. With the value 2 its connections are
    // followed; a later test sets 1 and the same connection is passed over.
    common::Stores().descriptions.field_state[1] = 2;
    CreateDirectoryA(FieldFolder(2).c_str(), nullptr);
  }
  void TearDown() override {
    // The table is global state, so it is emptied before the base fixture goes down and the next
    // test starts with none.
    FreeFieldConnectTable();
    CableFixture::TearDown();
  }
  // Writes a whole page connection file: the header with its last byte set to zero, then the
  // records as they lie in memory. An empty list gives a file of the header alone. The folder name
  // with the underscore fits fields 1 to 9.
  void PutFile(int field, const std::vector<PageConnectRecord>& records) {
    std::string bytes(kPageConnectHeader, kPageConnectHeaderBytes - 1);
    bytes.push_back('\0');
    for (const PageConnectRecord& r : records) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    root->WriteFile("Projects/Proj.All/MEZO_" + std::to_string(field) + "/PageWire.Inf", bytes);
  }
  // All three numbers count from 1 and the arrays from 0: Registered(2, 2, 4) reads
  // sourceFields[1], cableFields[1], cables[3]. A missing block on the way, or a cable not marked
  // as registered, gives null. The pointer leads into the table and is dead after
  // FreeFieldConnectTable.
  const FieldConnectCable* Registered(int source, int cableField, int cable) {
    FieldConnectFieldBlock* f = FieldConnectTableState().sourceFields[source - 1];
    FieldConnectCableBlock* c = f ? f->cableFields[cableField - 1] : nullptr;
    return c && c->registered[cable - 1] ? &c->cables[cable - 1] : nullptr;
  }
};

// The connection sits at page 3, column 10, row 20 of field 1 and points at 5, 7, 8 of field 2. A
// partner counts when it sits at that target or when it points back; if only one of the two holds,
// it is still registered but adds one error. Cores 0 and 127 lie outside 1 to 126, so the cable is
// registered with no core placed.
TEST_F(FieldConnectRebuildTest, APartnerIsRegisteredAtTheConnectionAndCountedWhenItAnswersOnlyOneWay) {
  const PageConnectRecord r = Connection(3, 10, 20, 2, 5, 7, 8);
  struct Case {
    const char* what;
    PageConnectRecord partner;
    int errors;
    int core;  // the core given a position, 0 none
  } cases[] = {
      {"both ways", WithCore(Connection(5, 7, 8, 1, 3, 10, 20), 2, 4, 3), 0, 3},
      {"only where it points", WithCore(Connection(5, 7, 8, 1, 9, 10, 20), 2, 4, 3), 1, 3},
      {"only pointing back", WithCore(Connection(6, 7, 8, 1, 3, 10, 20), 2, 4, 5), 1, 5},
      {"core 0", WithCore(Connection(5, 7, 8, 1, 3, 10, 20), 2, 4, 0), 0, 0},
      {"core 127", WithCore(Connection(5, 7, 8, 1, 3, 10, 20), 2, 4, 127), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first record has target field 0 and must not disturb the lookup of the second.
    PutFile(1, {Connection(3, 11, 20, 0, 0, 0, 0), r});
    // Another connection of field 2 first, which matches nothing.
    PutFile(2, {WithCore(Connection(1, 1, 1, 1, 2, 2, 2), 2, 9, 1), c.partner});
    CollectFieldConnectCores(nullptr);
    EXPECT_EQ(ond->OperationRunFlag, 1);
    // Two cases in a row expect exactly 1, so the count must start afresh for each collection
    // rather than add up.
    EXPECT_EQ(ond->error_count, c.errors);
    EXPECT_EQ(Registered(2, 2, 9), nullptr);
    const FieldConnectCable* cable = Registered(2, 2, 4);
    // The loop below reads through this pointer, so a missing cable has to end the test here.
    ASSERT_NE(cable, nullptr);
    for (int k = 1; k <= 126; ++k) {
      const FieldConnectCore& core = cable->Cores[k - 1];
      if (k == c.core) {
        // The position stored is that of field 1's connection (3, 10, 20), not the partner's own
        // cell (5, 7, 8).
        EXPECT_EQ(core.Page, 3);
        EXPECT_EQ(core.Column, 10);
        EXPECT_EQ(core.Row, 20);
      } else {
        // Page 0 marks a core without a position, so this also catches a core written to the wrong
        // index.
        EXPECT_EQ(core.Page, 0) << k;
      }
    }
    // Empties the table, so that cable 4 of the next case can only come from its own collection.
    FreeFieldConnectTable();
  }
}

TEST_F(FieldConnectRebuildTest, ConnectionsOffTheGridOrIntoFieldsNotPlannedAreNotLookedAt) {
  const PageConnectRecord partner = WithCore(Connection(5, 7, 8, 1, 3, 10, 20), 2, 4, 3);
  // Both partners would match, so a cable that is not registered can only mean that field 1's
  // connection was passed over.
  PutFile(2, {partner, WithCore(Connection(5, 80, 8, 1, 3, 80, 20), 2, 5, 1)});
  PutFile(1, {Connection(0, 10, 20, 2, 5, 7, 8), Connection(3, 80, 20, 2, 5, 80, 8)});
  CollectFieldConnectCores(nullptr);
  EXPECT_EQ(Registered(2, 2, 4), nullptr) << "page 0";
  EXPECT_EQ(Registered(2, 2, 5), nullptr) << "column 80 is off the grid";
  // From here the connection is a valid one that the first test registers; the state of field 2 is
  // the only thing that keeps it out.
  common::Stores().descriptions.field_state[1] = 1;
  PutFile(1, {Connection(3, 10, 20, 2, 5, 7, 8)});
  CollectFieldConnectCores(nullptr);
  EXPECT_EQ(Registered(2, 2, 4), nullptr) << "field 2 is not planned";
}

TEST_F(FieldConnectRebuildTest, ACurrentFieldWithoutItsFileSaysSoAndRegistersNothing) {
  DeleteFileA((FieldFolder(1) + "\\PageWire.Inf").c_str());
  // Forgets the calls recorded so far, so that message 131 below can only come from the
  // collection; the host record is set again after it.
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  CollectFieldConnectCores(nullptr);
  EXPECT_EQ(Messages(), std::vector<int>{131});
  EXPECT_EQ(WalkFieldConnectTable(nullptr, -1, nullptr), 0);
}

TEST_F(FieldConnectRebuildTest, ARegisteredCableTakesItsEndsDataAndCoreNamesFromItsCableFile) {
  GivePlaces({1, 1, 2});
  ASSERT_EQ(LoadPlaceCableTable(1), -1);
  // The cable index counts from 0, so index 6 is the cable registered below as number 7. It is
  // stored from place 3 to place 1, against the place order, with four cores.
  StoreCable(6, 3, 1, 4, "-W7", 1, 1);  // core 2 unused
  ASSERT_EQ(ReadCableRecord(6, 2), 2);
  // The flags are set on the cable in memory after it was read, and the copy takes them from
  // there: cores 1 and 3 give the pattern 1, 0, 1, 0 checked below.
  WorkCable().cores[0].placed = 1;
  WorkCable().cores[2].placed = 1;
  EXPECT_EQ(CopyCableToFieldConnect(2, 1, 6), 1) << "not registered";
  // Source field 2, cable field 1, cable 7, core 3, then page 4, column 5 and row 6. The copy
  // before this line failed because it fills only a cable that is already registered.
  ASSERT_EQ(RegisterFieldConnectCore(2, 1, 7, 3, 4, 5, 6), 0);
  ASSERT_EQ(CopyCableToFieldConnect(2, 1, 6), 0);
  const FieldConnectCable& c = *Registered(2, 1, 7);
  EXPECT_STREQ(c.CableData.Designation, "-W7");
  EXPECT_EQ(c.CableData.CoreCount, 4);
  EXPECT_EQ(memcmp(c.CableData.CableName, WorkCable().record.cable_name, 31), 0);
  EXPECT_STREQ(c.CableData.StartEnd.Place, "P1") << "the ends in place order";
  EXPECT_EQ(c.CableData.StartEnd.PlaceField, 1);
  EXPECT_STREQ(c.CableData.EndEnd.Place, "P3");
  EXPECT_EQ(c.CableData.EndEnd.PlaceField, 2);
  const uint8_t used[] = {1, 0, 1, 0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(std::string(c.Cores[k].CoreName), "N" + std::to_string(k + 1));
    EXPECT_EQ(c.Cores[k].Used, used[k]) << k;
  }
  EXPECT_EQ(c.Cores[2].Page, 4) << "the registered position stays";
}


// The whole rebuild: field 1 (the user's) with a connection into field 2, whose partner carries
// core 3 of cable 4 of field 2's cable file 2.
class FieldConnectRebuildRunTest : public FieldConnectRebuildTest {
 protected:
  void SetUp() override {
    FieldConnectRebuildTest::SetUp();
    MakeFieldStore(2, "FieldData for Brinvexo STROVAN V100L");
    // Cable file 2 made in field 1's folder, then moved to field 2's.
    ASSERT_EQ(LoadPlaceCableTable(2), -1);
    // Index 3 is cable 4, the number that the partner records carry.
    StoreCable(3, 1, 2, 5, "-W4");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    root->WriteFile("Projects/Proj.All/MEZO_2/Kabelok.2", ReadCableFile(2));
    DeleteFileA(CableFilePath(2).c_str());
    // Drops the cable table and the search state held in memory, so that the rebuild has to read
    // field 2's file from disk.
    common::CableFile() = common::CableFileState();
    CableSearch() = CableSearchState();
    // The rebuild runs on tab 1; on tab 0 it only beeps.
    CableSearch().ActiveCableTab = 1;
    // Starts at 0 so that the choice of field 2 by the rebuild can be seen.
    FieldConnectFieldFilter() = 0;
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
  }
  void TearDown() override {
    FreeFieldConnectList();
    CableSearch() = CableSearchState();
    FieldConnectFieldFilter() = 0;
    FieldConnectRebuildTest::TearDown();
  }
  std::string File() { return root->ReadFile("Projects/Proj.All/MEZO_1/Kabelok.000"); }
  bool FileExists() { return GetFileAttributesA((FieldFolder(1) + "\\Kabelok.000").c_str()) != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(FieldConnectRebuildRunTest, TheCableOfTheOtherFieldIsListedAndStoredAndTheUsersFieldIsCurrentAgain) {
  PutFile(1, {Connection(3, 10, 20, 2, 5, 7, 8)});
  PutFile(2, {WithCore(Connection(5, 7, 8, 1, 3, 10, 20), 2, 4, 3)});
  RebuildFieldConnectCables(nullptr);
  EXPECT_EQ(settings.current_field, 1);
  EXPECT_TRUE(common::Stores().fieldOpen) << "the user's field store is open again";
  EXPECT_EQ(Messages(), std::vector<int>{}) << "a consistent pair is not reported";
  const FieldConnectList& list = FieldConnectListState();
  // One header entry for the source field and one cable. The header is not stored, so the count in
  // the file is 1.
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.entries[0].Kind, kFieldConnectFieldHeader);
  // SourceField and CableFieldIndex count from 0, so 1 means field 2 in both; CableNumber counts
  // from 1.
  EXPECT_EQ(list.entries[0].SourceField, 1);
  const FieldConnectCable& c = list.entries[1];
  EXPECT_EQ(c.CableNumber, 4);
  EXPECT_EQ(c.CableFieldIndex, 1);
  EXPECT_STREQ(c.CableData.Designation, "-W4") << "read from field 2's cable file";
  EXPECT_EQ(c.CableData.CoreCount, 5);
  EXPECT_EQ(c.Cores[2].Page, 3);
  EXPECT_EQ(c.Cores[2].Column, 10);
  EXPECT_EQ(FieldConnectFieldFilter(), 2) << "the first source field is chosen";
  const std::string file = File();
  // 43 bytes of header text and a 4-byte count make 47; the cable takes 887 bytes and each of its
  // five cores 21, 1039 in all.
  ASSERT_EQ(file.size(), 47u + 887u + 5u * 21u);
  EXPECT_EQ(file.substr(0, 43), kFieldConnectHeader);
  EXPECT_EQ(file[43], 1);
  // The designation lies 250 bytes into the cable's record, which begins right after the count at
  // 47.
  EXPECT_EQ(file.substr(47 + 250, 3), "-W4");
}

TEST_F(FieldConnectRebuildRunTest, APartnerFoundOneWayIsStoredAndReportedWithTheCount) {
  PutFile(1, {Connection(3, 10, 20, 2, 5, 7, 8)});
  // The partner sits at the target but points back to page 9 instead of 3, which makes one error.
  PutFile(2, {WithCore(Connection(5, 7, 8, 1, 9, 10, 20), 2, 4, 3)});
  RebuildFieldConnectCables(nullptr);
  EXPECT_EQ(Messages(), std::vector<int>{22527});
  const auto calls = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_FALSE(calls[0].texts.empty());
  // The number of errors is handed to the message as text.
  EXPECT_EQ(calls[0].texts[0], "1");
  EXPECT_EQ(FieldConnectListState().count, 2);
  EXPECT_EQ(File()[43], 1);
}

TEST_F(FieldConnectRebuildRunTest, EscapeDuringTheCollectionBuildsNoListAndWritesNoFile) {
  PutFile(1, {Connection(3, 10, 20, 2, 5, 7, 8)});
  PutFile(2, {WithCore(Connection(5, 7, 8, 1, 3, 10, 20), 2, 4, 3)});
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // The key is posted before the rebuild starts and waits in this thread's queue, where the
  // collection finds it through the window it is given.
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  RebuildFieldConnectCables(window);
  EXPECT_EQ(FieldConnectListState().count, 0);
  EXPECT_FALSE(FileExists());
  EXPECT_EQ(settings.current_field, 1);
  DestroyWindow(window);
}

TEST_F(FieldConnectRebuildRunTest, AFieldWithoutPageConnectionsSaysSoAndStoresAnEmptyList) {
  DeleteFileA((FieldFolder(1) + "\\PageWire.Inf").c_str());
  RebuildFieldConnectCables(nullptr);
  // A missing file does not stop the rebuild as Escape does: after the message the file is still
  // written, as the header and a count of zero.
  EXPECT_EQ(Messages(), std::vector<int>{131});
  const std::string file = File();
  ASSERT_EQ(file.size(), 47u);
  EXPECT_EQ(file.substr(0, 43), kFieldConnectHeader);
  EXPECT_EQ(file.substr(43), std::string(4, '\0'));
  EXPECT_EQ(FieldConnectListState().count, 0);
}

TEST_F(FieldConnectRebuildRunTest, OnThePlaceCablesTabTheRebuildOnlyBeeps) {
  CableSearch().ActiveCableTab = 0;
  // Clears the log so that only a beep of the rebuild itself is counted.
  standin::ClearCallLog();
  RebuildFieldConnectCables(nullptr);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_FALSE(FileExists());
}

TEST_F(FieldConnectRebuildRunTest, SwitchingToAFieldWithoutAStoreFailsAndTheTableFillStops) {
  EXPECT_EQ(SwitchCurrentField(nullptr, 7), 1);
  // After the failed switch to field 7 the way back to field 1 must still work.
  EXPECT_EQ(SwitchCurrentField(nullptr, 1), 0);
  EXPECT_EQ(settings.current_field, 1);
}

}  // namespace
}  // namespace schemoratest
