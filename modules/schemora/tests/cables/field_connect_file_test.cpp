// The field connect cables file of field 1: its table, the writer's layout, the reading back of
// what was written and of the two older versions, and files whose counts cannot be trusted.
#include <string.h>

#include "cable_fixture.h"
#include "cables/field_connect_file.h"
#include "records/ond.h"

namespace schemoratest {
namespace {

using namespace schemora;

// This path is relative to the test root. The tests put and read the file here directly, while the
// tested code finds it by itself, so the two have to agree.
const char kRelative[] = "Projects/Proj.All/MEZO_1/Kabelok.000";

// Registered cables go into the table, saving writes the table to the file, and loading fills a
// separate list. The tests compare these three, or put a handmade file in place and look only at
// the list.
class FieldConnectFileTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    // An ESC during writing turns this flag to 0, so it is set again before each test.
    ond->OperationRunFlag = 1;
    FieldConnectFieldFilter() = 0;
  }
  void TearDown() override {
    // The table and the list are shared state that outlives a test; left filled, they would add
    // cables to the next one.
    FreeFieldConnectTable();
    FreeFieldConnectList();
    CableFixture::TearDown();
  }

  // A registered cable with its data: cores named "s.n.k", a designation of its own.
  FieldConnectCable& Cable(int source, int cableField, int number, int cores) {
    // Registering comes first because it creates the levels that the next line follows through
    // pointers. The arguments are one-based and the arrays zero-based, hence the - 1 at each
    // level.
    EXPECT_EQ(RegisterFieldConnectCore(source, cableField, number, 1, 3, 10, 20), 0);
    FieldConnectCable& c = FieldConnectTableState().sourceFields[source - 1]->cableFields[cableField - 1]->cables[number - 1];
    c.CableData.CoreCount = static_cast<uint8_t>(cores);
    snprintf(c.CableData.Designation, 17, "W%i-%i", source, number);
    snprintf(c.CableData.StartEnd.Place, 17, "P%i", source);
    for (int k = 0; k < cores; ++k) snprintf(c.Cores[k].CoreName, 16, "%i.%i.%i", source, number, k + 1);
    return c;
  }

  std::string FileBytes() { return root->ReadFile(kRelative); }
  void PutFile(const std::string& bytes) { root->WriteFile(kRelative, bytes); }

  // The header is 43 characters without a terminator, followed by a 4-byte count, 47 bytes in all.
  // The text must have at least 43 characters, since exactly that many are read from it.
  static std::string Header(const char* text, int32_t count) {
    std::string s(text, 43);
    s.append(reinterpret_cast<const char*>(&count), 4);
    return s;
  }
  static std::string Record(const FieldConnectRecord& r) {
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
  }
};

TEST_F(FieldConnectFileTest, AnEmptyFileLoadsAnEmptyList) {
  PutFile(Header(kFieldConnectHeader, 0));
  EXPECT_EQ(LoadFieldConnectCables(nullptr), 0);
  EXPECT_EQ(FieldConnectListState().count, 0);
}

TEST_F(FieldConnectFileTest, AMissingFileAsksWhetherToBuildItAndLeavesTheListEmpty) {
  // A missing file still returns 0; only the message tells it from an empty one.
  EXPECT_EQ(LoadFieldConnectCables(nullptr), 0);
  EXPECT_EQ(Messages(), std::vector<int>{22526});
  EXPECT_EQ(FieldConnectListState().count, 0);
}

TEST_F(FieldConnectFileTest, TheWriterLaysOutRecordsAndCoreBlocksAndTheFileReadsBackAsTheWalkLists) {
  // The three cables cover a gap in the source fields, a cable without cores and 1022, the highest
  // number accepted. Together they have 3 + 0 + 2 = 5 cores.
  Cable(2, 1, 5, 3);
  Cable(2, 4, 1, 0);
  Cable(7, 1, 1022, 2);
  SaveFieldConnectCables(nullptr);
  const std::string bytes = FileBytes();
  // The size is asserted before the copies below, which would otherwise read past the end of a
  // short file.
  ASSERT_GE(bytes.size(), 47u + 3 * 887u + 5 * 21u);
  EXPECT_EQ(bytes.substr(0, 43), std::string(kFieldConnectHeader));
  int32_t count = 0;
  memcpy(&count, bytes.data() + 43, 4);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(bytes.size(), 47u + 3 * 887u + 5 * 21u);
  // Core blocks follow the records without gaps, in record order: the first at 47 + 3 * 887 =
  // 2708, the second at 2708 + 63 = 2771. The cable without cores takes no room, so the third
  // block starts at 2771 as well.
  size_t block = 47 + 3 * 887;
  for (int n = 0; n < 3; ++n) {
    FieldConnectRecord r;
    memcpy(&r, bytes.data() + 47 + n * 887, sizeof r);
    EXPECT_EQ(r.CoreBlockOffset, static_cast<int32_t>(block)) << n;
    if (r.Data.CoreCount) {
      FieldConnectCore first;
      memcpy(&first, bytes.data() + r.CoreBlockOffset, sizeof first);
      // The source field is stored zero-based but the cable number as it is, so only the field
      // gets + 1 to match the core's name.
      EXPECT_EQ(std::string(first.CoreName), std::to_string(r.SourceField + 1) + "." + std::to_string(r.CableNumber) + ".1");
    }
    block += r.Data.CoreCount * 21u;
  }

  int first = 0;
  // The walk counts list entries, not cables: three cables plus one heading for each of the two
  // source fields.
  ASSERT_EQ(WalkFieldConnectTable(nullptr, 0, nullptr), 5);
  WalkFieldConnectTable(nullptr, 1, &first);
  EXPECT_EQ(first, 2);
  // This has to be a copy, because the list is freed next and then filled again from the file.
  const std::vector<FieldConnectCable> walked = FieldConnectListState().entries;
  FreeFieldConnectList();
  ASSERT_EQ(LoadFieldConnectCables(nullptr), 0);
  const FieldConnectList& read = FieldConnectListState();
  ASSERT_EQ(read.count, 5);
  // Kind 2 is the heading of a source field and kind 1 a cable: field 2 with two cables, then
  // field 7 with one.
  const uint8_t kinds[] = {2, 1, 1, 2, 1};
  for (int i = 0; i < 5; ++i) {
    const FieldConnectCable& a = walked[i];
    const FieldConnectCable& b = read.entries[i];
    EXPECT_EQ(b.Kind, kinds[i]) << i;
    EXPECT_EQ(a.Kind, b.Kind) << i;
    EXPECT_EQ(a.SourceField, b.SourceField) << i;
    EXPECT_EQ(a.CableFieldIndex, b.CableFieldIndex) << i;
    EXPECT_EQ(a.CableNumber, b.CableNumber) << i;
    if (a.Kind != 1) continue;
    EXPECT_EQ(memcmp(&a.CableData, &b.CableData, sizeof a.CableData), 0) << i;
    // The whole array is compared, so the slots past the cable's core count have to match as well.
    EXPECT_EQ(memcmp(a.Cores, b.Cores, sizeof a.Cores), 0) << i;
    EXPECT_EQ(b.StartPlaceNo, -1) << "no place of the plan is named P" << i;
  }
}

TEST_F(FieldConnectFileTest, AnOutOfRangePositionIsRefusedWhileTheCableIsStillRegistered) {
  struct Case {
    // The accepted ranges end at core 126, page 512, column 79 and row 49, and pages start at 1.
    // The last case takes all four upper limits at once and passes.
    int core, page, column, row, result;
  } cases[] = {{127, 3, 1, 1, 1}, {1, 0, 1, 1, 1}, {1, 513, 1, 1, 1}, {1, 3, 80, 1, 1},
               {1, 3, 81, 1, 1},  {1, 3, 1, 50, 1}, {126, 512, 79, 49, 0}};
  // Each case gets a cable number of its own, so the walk can show that a refused position still
  // leaves a cable behind.
  int number = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(RegisterFieldConnectCore(3, 2, number, c.core, c.page, c.column, c.row), c.result)
        << c.core << " " << c.page << " " << c.column << " " << c.row;
    const FieldConnectCable& cable = FieldConnectTableState().sourceFields[2]->cableFields[1]->cables[number - 1];
    // Core 127 has no slot, so the last one is looked at instead, to see that nothing was written
    // there.
    const int core = c.core <= 126 ? c.core : 126;
    EXPECT_EQ(cable.Cores[core - 1].Page, c.result ? 0 : c.page);
    ++number;
  }
  // With -1 the walk leaves out the headings: seven cables here, but eight entries once the file
  // is loaded.
  EXPECT_EQ(WalkFieldConnectTable(nullptr, -1, nullptr), 7) << "every cable registered";
  // A cable number or source field out of range gives the same result 1 but registers nothing, so
  // the count stays at 7.
  EXPECT_EQ(RegisterFieldConnectCore(3, 2, 1023, 1, 3, 1, 1), 1);
  EXPECT_EQ(RegisterFieldConnectCore(0, 2, 1, 1, 3, 1, 1), 1);
  EXPECT_EQ(WalkFieldConnectTable(nullptr, -1, nullptr), 7);
  SaveFieldConnectCables(nullptr);
  ASSERT_EQ(LoadFieldConnectCables(nullptr), 0);
  EXPECT_EQ(FieldConnectListState().count, 8);
}

TEST_F(FieldConnectFileTest, CountsAndCoreBlocksTheFileCannotHoldEndTheReading) {
  FieldConnectRecord r{};
  r.SourceField = 1;
  r.CableNumber = 1;
  r.Data.CoreCount = 1;
  // The first block lies right behind the two records, at 47 + 2 * 887 = 1821, and the second
  // record's block 21 bytes later, at 1842.
  r.CoreBlockOffset = 47 + 2 * 887;
  // Despite its name this record is valid as it stands and is used so in the last case; the copies
  // below each spoil one field.
  FieldConnectRecord bad = r;
  bad.CableNumber = 2;
  bad.CoreBlockOffset = r.CoreBlockOffset + 21;
  const std::string cores(21, 'c');
  struct Case {
    const char* what;
    std::string file;
    int entries;
  };
  FieldConnectRecord many = bad;
  many.Data.CoreCount = 200;
  FieldConnectRecord past = bad;
  past.CoreBlockOffset = 1 << 30;
  FieldConnectRecord negative = bad;
  negative.CoreBlockOffset = -5;
  // A wrong header or count gives no entries at all. A wrong second record ends the reading after
  // the first, leaving the heading and one cable, which makes 2. The case with 200 cores has all
  // their bytes in the file, so only the limit on cores can stop it.
  const Case cases[] = {
      {"a count far past the file", Header(kFieldConnectHeader, 0x7fffffff) + Record(r) + Record(r) + cores, 0},
      {"a count one past the records", Header(kFieldConnectHeader, 3) + Record(r) + Record(r) + cores, 0},
      {"a foreign header", Header("Brinvexo_STROVAN Field Connect Cables:V11.0", 2) + Record(r) + Record(r) + cores, 0},
      {"more cores than an entry holds", Header(kFieldConnectHeader, 2) + Record(r) + Record(many) + cores + std::string(200 * 21, 'c'), 2},
      {"a core block past the end", Header(kFieldConnectHeader, 2) + Record(r) + Record(past) + cores, 2},
      {"a core block before the file", Header(kFieldConnectHeader, 2) + Record(r) + Record(negative) + cores, 2},
      {"a short core block", Header(kFieldConnectHeader, 2) + Record(r) + Record(bad) + cores + cores.substr(0, 20), 2},
      {"whole", Header(kFieldConnectHeader, 2) + Record(r) + Record(bad) + cores + cores, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutFile(c.file);
    // The load returns 0 for the damaged files too, so the number of entries is what tells the
    // cases apart.
    ASSERT_EQ(LoadFieldConnectCables(nullptr), 0);
    ASSERT_EQ(FieldConnectListState().count, c.entries);
    for (const FieldConnectCable& e : FieldConnectListState().entries)
      if (e.Kind == 1) { EXPECT_EQ(e.StartPlaceNo, -1); }
  }
}

TEST_F(FieldConnectFileTest, OlderVersionsListTheirCablesWithoutTypeOrMaker) {
  for (int size : {225, 616}) {
    SCOPED_TRACE(size);
    // The record is filled with zeros, which also end the strings copied in below without their
    // terminators.
    std::string record(size, '\0');
    // With a single record its core block starts right behind it, at 272 or 663.
    const int32_t offset = 47 + size;
    memcpy(&record[0], &offset, 4);
    record[4] = 4;                       // source field 5
    record[5] = 1;                       // cable field 2
    record[6] = 9;                       // cable 9
    memcpy(&record[8], "PLACE", 5);      // end A's place
    memcpy(&record[119], "NYY-J", 5);    // type name
    memcpy(&record[132], "3x1.5", 5);    // construction
    record[148] = 2;                     // cores
    memcpy(&record[191], "-W17", 4);     // designation
    // Byte 225 is the first one past the shorter record, so the flags exist only in the longer
    // one.
    if (size == 616) record[225] = 1;    // optical flags
    const char* header = size == 225 ? "Brinvexo_STROVAN Field Connect Cables:V8.40"
                                     : "Brinvexo_STROVAN Field Connect Cables:V9.00";
    // Two cores of 21 bytes each; the name starts at byte 5 of a core, so the second is at 26.
    std::string cores(42, '\0');
    memcpy(&cores[5], "A1", 2);
    memcpy(&cores[21 + 5], "A2", 2);
    PutFile(Header(header, 1) + record + cores);
    ASSERT_EQ(LoadFieldConnectCables(nullptr), 0);
    ASSERT_EQ(FieldConnectListState().count, 2);
    // Entry 0 is the heading of the source field, so the cable is entry 1.
    const FieldConnectCable& e = FieldConnectListState().entries[1];
    EXPECT_EQ(e.SourceField, 4);
    EXPECT_EQ(e.CableFieldIndex, 1);
    EXPECT_EQ(e.CableNumber, 9);
    EXPECT_STREQ(e.CableData.StartEnd.Place, "PLACE");
    EXPECT_STREQ(e.CableData.TypeName, "NYY-J");
    EXPECT_STREQ(e.CableData.ConstructionName, "3x1.5");
    EXPECT_STREQ(e.CableData.Designation, "-W17");
    EXPECT_EQ(e.CableData.CableType, 0);
    EXPECT_STREQ(e.CableData.TypeManufacturer, "");
    EXPECT_EQ(e.CableData.Optical[0], size == 616 ? 1 : 0);
    EXPECT_STREQ(e.Cores[1].CoreName, "A2");
  }
}

TEST_F(FieldConnectFileTest, EscapeWhileWritingLeavesTheOldFileAsItWas) {
  // The extra bytes behind an empty header would not survive a rewrite, so the comparison below
  // notices one.
  const std::string old = Header(kFieldConnectHeader, 0) + "old";
  PutFile(old);
  Cable(2, 1, 5, 3);
  Cable(3, 1, 5, 3);
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // The counting walk and the record walk poll twice each; the core pass takes the ESC.
  for (int i = 0; i < 4; ++i) PostMessageA(window, WM_KEYDOWN, 'A', 0);
  // Posted messages come out in the order they went in, so the four plain keys use up the first
  // polls and ESC reaches the fifth. If the number of polls changes, the number of plain keys has
  // to change with it.
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  SaveFieldConnectCables(window);
  EXPECT_EQ(ond->OperationRunFlag, 0);
  // By then the record pass has already run, so the old file must stay untouched until the writing
  // is complete.
  EXPECT_EQ(FileBytes(), old);
  DestroyWindow(window);
}

}  // namespace
}  // namespace schemoratest
