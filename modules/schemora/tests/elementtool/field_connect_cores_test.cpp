// The cores of one field connect cable read into the module's cable record: files of the three
// versions (the current one as the module writes it, the older two laid out by hand), the cable
// found by its keys, the slots filled from the core block, and files that are refused.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "../cables/cable_fixture.h"
#include "cables/cable_state.h"
#include "cables/field_connect_file.h"
#include "common/fieldfiles/cable_records.h"
#include "elementtool/field_connect_cores.h"
#include "records/ond.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "testsupport/include/testsupport/field_connect_files.h"

namespace schemoratest {
namespace {

using namespace schemora;

// The tests put a cable file under this path, ask the reader for one cable by two field keys and a
// number, and compare the work record with what the file held. A file is a 43-byte header, a
// 32-bit count, that many index records of a width fixed by the version, and then core blocks of
// 21 bytes per core, which the index records point to by file offset. A successful read replaces
// the core count and all core slots; a failed one must leave the record untouched. SetUp therefore
// fills the record with recognisable leftovers first.
const char kFieldConnectCoresFile[] = "Projects/Proj.All/MEZO_1/Kabelok.000";

// Fixture with builders for the file's parts and a copy of the record as it stood before the read.
// The builders return raw bytes, so a test can join parts that do not fit together.
class FieldConnectCoresTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ond->OperationRunFlag = 1;
    // The record as something else left it: the reader either replaces its cores or keeps it whole.
    CableRecordBuffer& cable = WorkCable();
    // Clearing comes first so that the bytes behind the short strings are known; the whole buffer
    // is later compared byte by byte.
    memset(&cable, 0, sizeof cable);
    cable.record.core_count = 7;
    strcpy(cable.record.cable_name, "before");
    for (int k = 0; k < kCableCores; ++k) snprintf(cable.cores[k].name, sizeof cable.cores[k].name, "old%i", k);
    // This copy is what Unchanged measures against. A test that goes on after a successful read
    // has to take it anew.
    before_ = cable;
  }
  void TearDown() override {
    // The writer test fills the shared cable table, which would otherwise keep its cables for the
    // next test.
    FreeFieldConnectTable();
    CableFixture::TearDown();
  }

  bool Unchanged() const { return memcmp(&WorkCable(), &before_, sizeof before_) == 0; }
  void PutFile(const std::string& bytes) { root->WriteFile(kFieldConnectCoresFile, bytes); }
  std::string FileBytes() { return root->ReadFile(kFieldConnectCoresFile); }
  static int RefusedLines() {
    int lines = 0;
    // rfind with position 0 can match only at the start, so this counts lines that begin with the
    // prefix and not those that merely contain it.
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("SystemLogMap"))
      if (!c.texts.empty() && c.texts[0].rfind("File refused: ", 0) == 0) ++lines;
    return lines;
  }

  static std::string CoresHeader(const char* text, int32_t count) {
    // Exactly the header size is copied, without a terminator, so the text must be at least that
    // long. With the 4 count bytes the index starts at offset 47.
    std::string s(text, kFieldConnectHeaderSize);
    s.append(reinterpret_cast<const char*>(&count), sizeof count);
    return s;
  }
  static std::string Core(uint8_t state, int16_t page, uint8_t column, uint8_t row, const char* name) {
    FieldConnectCore c{};
    c.Used = state;
    c.Page = page;
    c.Column = column;
    c.Row = row;
    // strncpy fills the rest of the field with zeros, and a name as long as the field is stored
    // without a terminator.
    strncpy(c.CoreName, name, sizeof c.CoreName);
    return std::string(reinterpret_cast<const char*>(&c), sizeof c);
  }
  // An index record of an older version (width 225 or 616): keys, cable number, core block
  // offset and the core count at +148.
  static std::string OlderRecord(int width, int32_t blockAt, uint8_t first, uint8_t second, int16_t number,
                                 uint8_t cores) {
    // The record starts as zeros, so only the fields set here hold anything: the block offset at
    // 0, the keys at 4 and 5, the number at 6 and the core count at 148.
    std::string r(width, '\0');
    memcpy(&r[0], &blockAt, 4);
    r[4] = static_cast<char>(first);
    r[5] = static_cast<char>(second);
    memcpy(&r[6], &number, 2);
    r[148] = static_cast<char>(cores);
    r[207] = 99;  // where the current version keeps its count: not read here
    return r;
  }
  static std::string CurrentRecord(int32_t blockAt, uint8_t first, uint8_t second, int16_t number, uint8_t cores) {
    FieldConnectRecord r{};
    r.CoreBlockOffset = blockAt;
    r.SourceField = first;
    r.CableFieldIndex = second;
    r.CableNumber = number;
    // Only the core count is set within Data. The tests reckon with 887 bytes for such a record,
    // so a single one puts its core block at 47 + 887 = 934.
    r.Data.CoreCount = cores;
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
  }

  CableRecordBuffer before_{};
};

TEST_F(FieldConnectCoresTest, OlderVersionsFindTheCableAtItsSecondRecordWithTheCountAtOffset148) {
  struct Version {
    const char* header;
    int width;
  } versions[] = {{kFieldConnectHeaderV840, kFieldConnectRecordV840}, {kFieldConnectHeaderV900, kFieldConnectRecordV900}};
  for (const Version& v : versions) {
    SCOPED_TRACE(v.width);
    // With two records of 225 bytes the blocks start at 47 + 450 = 497 and 518; with 616 bytes
    // they start at 1279 and 1300. The second lies 21 bytes on because the first cable has one
    // core.
    const int32_t firstBlock = 47 + 2 * v.width;
    const int32_t secondBlock = firstBlock + 21;
    // The first record has the same cable number under other keys; the second is the one asked for.
    PutFile(CoresHeader(v.header, 2) + OlderRecord(v.width, firstBlock, 4, 2, 9, 1) +
            OlderRecord(v.width, secondBlock, 4, 1, 9, 2) + Core(1, 5, 1, 1, "wrong") + Core(1, 3, 12, 40, "A1") +
            Core(0, 7, 13, 41, "A2"));
    // Matching on the number alone would stop at the first record and deliver the core named
    // "wrong".
    ASSERT_EQ(ReadFieldConnectCableCores(4, 1, 9), 1);
    const CableRecordBuffer& cable = WorkCable();
    EXPECT_EQ(cable.record.core_count, 2);
    EXPECT_STREQ(cable.record.cable_name, "before") << "only the cores change";
    EXPECT_STREQ(cable.cores[0].name, "A1");
    EXPECT_EQ(cable.cores[0].mark_page, 3);
    EXPECT_EQ(cable.cores[0].mark_column, 12);
    EXPECT_EQ(cable.cores[0].mark_row, 40);
    EXPECT_EQ(cable.cores[0].placed, 1);
    EXPECT_STREQ(cable.cores[1].name, "A2");
    // The slot's used value is 2 for a core with a page, whatever the stored state is; that state
    // goes to placed, here 0.
    EXPECT_EQ(cable.cores[1].used, 2);
    EXPECT_EQ(cable.cores[1].mark_page, 7);
    EXPECT_EQ(cable.cores[1].placed, 0) << "the state byte as stored";
    EXPECT_STREQ(cable.cores[2].name, "") << "the slots past the count are cleared";
  }
}

TEST_F(FieldConnectCoresTest, TheWritersFileGivesPlacedCoresTheirCellAndAnUnplacedCoreOnlyItsName) {
  // The arguments are source field 3, cable field 2, cable 17 and core 1, then page 4, column 10
  // and row 20. Core 2 is never registered and so has no page.
  RegisterFieldConnectCore(3, 2, 17, 1, 4, 10, 20);
  RegisterFieldConnectCore(3, 2, 17, 3, 6, 79, 49);
  RegisterFieldConnectCore(1, 1, 17, 1, 8, 1, 1);  // the same number in another field
  // The table counts from zero, so field 3, cable field 2 and cable 17 are found at 2, 1 and 16.
  FieldConnectCable& c = FieldConnectTableState().sourceFields[2]->cableFields[1]->cables[16];
  c.CableData.CoreCount = 3;
  const char* names[] = {"bk", "bn", "gy"};
  for (int k = 0; k < 3; ++k) {
    strcpy(c.Cores[k].CoreName, names[k]);
    // Core 2 is marked as used as well, though it has no page. The reader has to go by the page
    // and not by this byte.
    c.Cores[k].Used = 1;
  }
  SaveFieldConnectCables(nullptr);
  // The field keys are one less than the registered numbers, but the cable number stays 17.
  ASSERT_EQ(ReadFieldConnectCableCores(2, 1, 17), 1) << "keys are the stored field indexes";
  const CableRecordBuffer& cable = WorkCable();
  EXPECT_EQ(cable.record.core_count, 3);
  for (int k = 0; k < 3; ++k) EXPECT_STREQ(cable.cores[k].name, names[k]) << k;
  EXPECT_EQ(cable.cores[0].used, 2);
  EXPECT_EQ(cable.cores[0].mark_page, 4);
  EXPECT_EQ(cable.cores[0].mark_column, 10);
  EXPECT_EQ(cable.cores[0].mark_row, 20);
  EXPECT_EQ(cable.cores[0].placed, 1);
  // The expected slot is all zeros except for the name, so the comparison also proves that nothing
  // of the old slot and nothing of the stored state comes through.
  CableCoreRecord named{};
  strcpy(named.name, "bn");
  EXPECT_EQ(memcmp(&cable.cores[1], &named, sizeof named), 0) << "page 0: the name alone";
  EXPECT_EQ(cable.cores[2].used, 2);
  EXPECT_EQ(cable.cores[2].mark_page, 6);
  EXPECT_EQ(cable.cores[2].mark_column, 79);
  EXPECT_EQ(cable.cores[2].mark_row, 49);
  EXPECT_EQ(RefusedLines(), 0);
}

TEST_F(FieldConnectCoresTest, ACableWithoutCoresIsFoundAndLeavesNoCores) {
  PutFile(CoresHeader(kFieldConnectHeader, 1) + CurrentRecord(0, 0, 0, 5, 0));
  ASSERT_EQ(ReadFieldConnectCableCores(0, 0, 5), 1);
  // The count was 7 and the slots were named before the read. A found cable without cores must
  // still wipe them, and so differs from a cable that was not found.
  EXPECT_EQ(WorkCable().record.core_count, 0);
  const CableCoreRecord none[kCableCores] = {};
  EXPECT_EQ(memcmp(WorkCable().cores, none, sizeof none), 0);
}

TEST_F(FieldConnectCoresTest, FilesThatDoNotHoldTheCableLeaveTheRecordAsItWas) {
  // The one index record ends at 934, where the core block begins, so a well-formed file of this
  // kind is 934 + 21 = 955 bytes long.
  const int32_t at = 47 + 887;
  const std::string core = Core(1, 3, 1, 1, "x");
  struct Case {
    const char* what;
    std::string file;
    int refused;
  } cases[] = {
      {"a newer version", CoresHeader("Brinvexo_STROVAN Field Connect Cables:V10.1", 1) + CurrentRecord(at, 0, 0, 5, 1) + core, 0},
      {"a short header", std::string(kFieldConnectHeader, 20), 0},
      {"no count", std::string(kFieldConnectHeader, kFieldConnectHeaderSize) + "\1", 0},
      {"an empty index", CoresHeader(kFieldConnectHeader, 0) + CurrentRecord(at, 0, 0, 5, 1) + core, 0},
      {"a negative count", CoresHeader(kFieldConnectHeader, -1) + CurrentRecord(at, 0, 0, 5, 1) + core, 0},
      {"another cable", CoresHeader(kFieldConnectHeader, 1) + CurrentRecord(at, 0, 0, 6, 1) + core, 0},
      {"a short core block", CoresHeader(kFieldConnectHeader, 1) + CurrentRecord(at, 0, 0, 5, 2) + core, 0},
      {"a core block past the end", CoresHeader(kFieldConnectHeader, 1) + CurrentRecord(1 << 30, 0, 0, 5, 1) + core, 0},
      {"a negative core block offset", CoresHeader(kFieldConnectHeader, 1) + CurrentRecord(-21, 0, 0, 5, 1) + core, 0},
      // Counts the file cannot hold: refused before anything is sized from them.
      {"an index count past the file", CoresHeader(kFieldConnectHeader, 2) + CurrentRecord(at, 0, 0, 5, 1) + core, 1},
      {"an index count that wraps", CoresHeader(kFieldConnectHeader, 0x7fffffff) + CurrentRecord(at, 0, 0, 5, 1) + core, 1},
      {"more cores than a record holds",
       CoresHeader(kFieldConnectHeader, 1) + CurrentRecord(at, 0, 0, 5, 200) + std::string(200 * 21, 'c'), 1},
  };
  // The return value is 0 throughout, and the log tells the cases apart. An index count of 2 would
  // need 47 + 1774 = 1821 bytes and is logged as refused, whereas a block that is merely too short
  // gives no line. The 200 cores are all present in the file, 4200 bytes, so it is the limit of
  // the record that rejects them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorded log lines are dropped here, so the number compared below belongs to this case
    // alone.
    hubrix_double::Reset();
    PutFile(c.file);
    EXPECT_EQ(ReadFieldConnectCableCores(0, 0, 5), 0);
    EXPECT_TRUE(Unchanged());
    EXPECT_EQ(RefusedLines(), c.refused);
  }
  // The file of the last case is still there and has to go before the missing file can be tried.
  remove(root->Host(kFieldConnectCoresFile).c_str());
  EXPECT_EQ(ReadFieldConnectCableCores(0, 0, 5), 0) << "no file";
  EXPECT_TRUE(Unchanged());
}

TEST_F(FieldConnectCoresTest, TheBuildersFilesOfEachVersionGiveEveryCableItsCores) {
  const std::vector<testsupport::FieldConnectCableSpec> cables = testsupport::FieldConnectSampleCables();
  for (testsupport::FieldConnectVersion version :
       {testsupport::FieldConnectVersion::V840, testsupport::FieldConnectVersion::V900, testsupport::FieldConnectVersion::V1000}) {
    SCOPED_TRACE(static_cast<int>(version));
    PutFile(testsupport::FieldConnectCablesFile(version, cables));
    // Cables are read one after another into the same record, so cores left from a longer cable
    // would show in the slot behind the last one.
    for (const testsupport::FieldConnectCableSpec& c : cables) {
      SCOPED_TRACE(testing::Message() << int(c.sourceField) << "/" << int(c.cableField) << " cable " << c.cableNumber);
      ASSERT_EQ(ReadFieldConnectCableCores(c.sourceField, c.cableField, c.cableNumber), 1);
      const CableRecordBuffer& cable = WorkCable();
      ASSERT_EQ(cable.record.core_count, c.cores.size());
      for (size_t k = 0; k < c.cores.size(); ++k) {
        const testsupport::FieldConnectCoreSpec& want = c.cores[k];
        const CableCoreRecord& slot = cable.cores[k];
        EXPECT_EQ(slot.name, want.name) << k;
        // A core without a page has both used and placed at 0, even if its specification says it
        // is used.
        EXPECT_EQ(slot.used, want.page > 0 ? 2 : 0) << k;
        EXPECT_EQ(slot.mark_page, want.page) << k;
        EXPECT_EQ(slot.mark_column, want.column) << k;
        EXPECT_EQ(slot.mark_row, want.row) << k;
        EXPECT_EQ(slot.placed, want.page > 0 ? want.used : 0) << k;
      }
      // This looks one slot past the last core, so each sample cable must have fewer cores than
      // the record has slots.
      EXPECT_STREQ(cable.cores[c.cores.size()].name, "");
    }
    // Keys and number must all match.
    before_ = WorkCable();
    // The record now holds the last sample cable, which is why the copy was renewed just before;
    // these two misses must leave that cable in place.
    EXPECT_EQ(ReadFieldConnectCableCores(1, 0, 5), 0);
    EXPECT_EQ(ReadFieldConnectCableCores(0, 1, 4), 0);
    EXPECT_TRUE(Unchanged());
  }
  EXPECT_EQ(RefusedLines(), 0);
}

TEST_F(FieldConnectCoresTest, ACableOfAllItsSlotsIsRead) {
  std::string cores;
  // Slot k gets the name and page k + 1, so a read that is off by one slot is noticed at the end
  // of the record.
  for (int k = 0; k < kCableCores; ++k) cores += Core(1, static_cast<int16_t>(k + 1), 0, 0, std::to_string(k + 1).c_str());
  PutFile(CoresHeader(kFieldConnectHeader, 1) + CurrentRecord(47 + 887, 0, 0, 5, kCableCores) + cores);
  // A count equal to the number of slots is still accepted: 126 cores take 2646 bytes and fill the
  // record to its last slot, index 125.
  ASSERT_EQ(ReadFieldConnectCableCores(0, 0, 5), 1);
  EXPECT_EQ(WorkCable().record.core_count, kCableCores);
  EXPECT_STREQ(WorkCable().cores[kCableCores - 1].name, "126");
  EXPECT_EQ(WorkCable().cores[kCableCores - 1].mark_page, 126);
}

}  // namespace
}  // namespace schemoratest
