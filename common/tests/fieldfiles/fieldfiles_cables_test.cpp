// The cable files of a field: the table, single records with their cores, the superseded layouts
// and the rewrite, the cable ends and their target texts, and the project's default cable.
#include <string.h>

#include <string>

#include <hubrix_double.h>
#include <standin/fault.h>
#include <tabulon.h>

#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/element_records.h"
#include "common/project/place_designation.h"
#include "common/project/project_paths.h"
#include "common/report/error_report.h"
#include "fieldfiles_fixture.h"

namespace {

using commontest::At;
using commontest::Bytes;

// Size of the header and entry table at the start of a current cable file. Records follow
// directly, so it is also the file position of the first record.
constexpr int kTable = sizeof(PlaceCableTable);

class CableFileTest : public commontest::FieldFilesFixture {
 protected:
  void SetUp() override {
    FieldFilesFixture::SetUp();
    SetPlaces({1, 2, 3});
    settings.cable_type_check_state = 1;  // the default cable check is done
    ResetFieldTable();
  }
  // Path below the scratch root, in the folder of field 1. The number is the one given to
  // LoadPlaceCableTable; number 0 is the temporary file of a rewrite.
  std::string CableFile(int n) { return "Projects/Proj.All/MEZO_1/Kabelok." + std::to_string(n); }
  common::CableFileState& State() { return common::CableFile(); }
  // Refers to the table in memory, counted from 0, while messages count cables from 1. Loading
  // another file replaces what the reference shows.
  CableTableEntry& Entry(int i) { return State().table.entries[i]; }
  // Gives a cable its two ends, which makes it exist: a cable with an end of 0 is refused by
  // WriteCableRecord. Only the table in memory changes; the file follows with SavePlaceCableTable.
  void Join(int i, int start, int end) {
    Entry(i).start_place = static_cast<int16_t>(start);
    Entry(i).end_place = static_cast<int16_t>(end);
  }
};

TEST_F(CableFileTest, AMissingFileIsCreatedWithAnEmptyTable) {
  // The call that creates the file still returns -1, as nothing was there to load; the second load
  // below finds the empty table and returns 2.
  EXPECT_EQ(LoadPlaceCableTable(7), -1);
  const std::string file = root->ReadFile(CableFile(7));
  ASSERT_EQ(file.size(), static_cast<size_t>(kTable));
  EXPECT_EQ(file.substr(0, 41), std::string(common::kCableFileHeader, 41));
  EXPECT_EQ(file.find_first_not_of('\0', 41), std::string::npos) << "1023 empty entries";
  EXPECT_EQ(LoadPlaceCableTable(7), 2);

  // A file that is not a cable file reads as nothing and is never written over.
  root->WriteFile(CableFile(8), std::string(100, 'x'));
  EXPECT_EQ(LoadPlaceCableTable(8), -1);
  // Cable 0 is given valid ends, so the refusals below come from the foreign file and not from a
  // cable that does not exist.
  Join(0, 1, 1);
  EXPECT_EQ(SavePlaceCableTable(), -1);
  EXPECT_EQ(WriteCableRecord(0, 1), -1);
  EXPECT_EQ(root->ReadFile(CableFile(8)), std::string(100, 'x'));
}

TEST_F(CableFileTest, RecordsAreAppendedBehindTheTableAndReadBack) {
  LoadPlaceCableTable(1);
  Join(0, 1, 2);
  common::FillCableRecordFromDefaults();
  CableRecordBuffer& b = State().record;
  b.record.core_count = 2;
  strcpy(b.cores[1].name, "BK");
  strcpy(b.record.type_name, "NYY");
  // The second argument chooses the extent: 2 writes the record with its cores, 1 the record
  // alone. ReadCableRecord uses the same values.
  EXPECT_EQ(WriteCableRecord(0, 2), 2);
  EXPECT_EQ(Entry(0).record_offset, kTable);
  EXPECT_EQ(SavePlaceCableTable(), 2);

  // A second write of the same record goes to its place; a record without cores stays one.
  strcpy(b.record.type_name, "NYM");
  EXPECT_EQ(WriteCableRecord(0, 2), 2);
  // One record of 1003 bytes and two cores of 100. Had the second write been appended, the file
  // would be 1203 bytes longer.
  EXPECT_EQ(root->ReadFile(CableFile(1)).size(), static_cast<size_t>(kTable + 1003 + 200));
  // Wiped so that the values checked below must come from the file and not from the buffer just
  // written.
  memset(&b, 0, sizeof b);
  LoadPlaceCableTable(1);
  EXPECT_EQ(ReadCableRecord(0, 2), 2);
  EXPECT_STREQ(b.record.marker, "##V9.3$$");
  EXPECT_STREQ(b.record.core_tag, "V8.00");
  EXPECT_STREQ(b.record.type_name, "NYM");
  EXPECT_STREQ(b.cores[1].name, "BK");
  EXPECT_EQ(WasCableRecordConverted(), 0);

  // Cables that do not exist or were never written are not read.
  EXPECT_EQ(ReadCableRecord(1, 1), -1);
  // One end alone is not enough: with end place 0 the cable does not exist and its write is
  // refused.
  Join(1, 1, 0);
  EXPECT_EQ(WriteCableRecord(1, 1), -1);
  // Index 1022 is the last of the 1023 entries; it is valid but has no record yet.
  EXPECT_EQ(ReadCableRecord(1022, 1), -1);
}

// A record written back with more cores than it had would run over the record behind it: it moves
// to the end of the file instead. A record that moves while only the record itself is written
// takes its stored cores along.
TEST_F(CableFileTest, ARecordThatNoLongerFitsItsPlaceMovesWithItsCores) {
  LoadPlaceCableTable(1);
  CableRecordBuffer& b = State().record;
  Join(0, 1, 2);
  Join(1, 1, 3);
  common::FillCableRecordFromDefaults();
  b.record.core_count = 2;
  strcpy(b.cores[0].name, "A0");
  EXPECT_EQ(WriteCableRecord(0, 2), 2);
  common::FillCableRecordFromDefaults();
  b.record.core_count = 1;
  strcpy(b.cores[0].name, "B0");
  strcpy(b.record.type_name, "SECOND");
  EXPECT_EQ(WriteCableRecord(1, 2), 2);
  // Record 0 takes 1003 + 200 bytes and record 1 follows at once, so record 0 has 1203 bytes and
  // no room to grow.
  const int second = Entry(1).record_offset;

  ASSERT_EQ(ReadCableRecord(0, 2), 2);
  // Five cores need 1003 + 500 = 1503 bytes where 1203 are available, so writing in place would
  // cover the first 300 bytes of the second record.
  b.record.core_count = 5;
  strcpy(b.cores[4].name, "A4");
  EXPECT_EQ(WriteCableRecord(0, 2), 2);
  // The second record has one core and ends 1103 bytes after its start; that is the end of the
  // file and the new place of record 0.
  EXPECT_EQ(Entry(0).record_offset, second + 1003 + 100) << "moved behind the second record";
  ASSERT_EQ(ReadCableRecord(1, 2), 2);
  EXPECT_STREQ(b.record.type_name, "SECOND") << "the record behind is intact";
  EXPECT_STREQ(b.cores[0].name, "B0");
  ASSERT_EQ(ReadCableRecord(0, 2), 2);
  EXPECT_STREQ(b.cores[0].name, "A0");
  EXPECT_STREQ(b.cores[4].name, "A4");

  // The last record of the file grows in place.
  const int first = Entry(0).record_offset;
  // Record 0 is now the last in the file. Growing from 1503 to 1603 bytes runs over nothing, so
  // its position has to stay.
  b.record.core_count = 6;
  EXPECT_EQ(WriteCableRecord(0, 2), 2);
  EXPECT_EQ(Entry(0).record_offset, first);

  // A "##V9.0$$" record (cores 700 bytes on) read and written without its cores: appended in the
  // current layout, its cores with it.
  const long old = static_cast<long>(root->ReadFile(CableFile(1)).size());
  Bytes v90(700 + 200);
  // The old layout has the type name at 9, the core count at 76 and the cores from 700. The name
  // within a core lies at 32, so 700 + 100 + 32 is the name of the second core.
  v90.Text(0, "##V9.0$$").Text(9, "NYY-O").Put<uint8_t>(76, 2).Text(700 + 100 + 32, "GN");
  std::string file = root->ReadFile(CableFile(1)) + std::string(v90.data.begin(), v90.data.end());
  root->WriteFile(CableFile(1), file);
  Join(2, 2, 3);
  // The bytes were added to the file by hand, so the entry in memory has to be pointed at them; no
  // write has done it.
  Entry(2).record_offset = static_cast<int32_t>(old);
  ASSERT_EQ(ReadCableRecord(2, 1), 2);
  EXPECT_EQ(WasCableRecordConverted(), 1);
  EXPECT_EQ(WriteCableRecord(2, 1), 2);
  // The old record took 700 + 200 bytes at the end of the file, so the converted one starts 900
  // bytes further on and the old bytes stay where they were.
  EXPECT_EQ(Entry(2).record_offset, old + 900);
  ASSERT_EQ(ReadCableRecord(2, 2), 2);
  EXPECT_EQ(WasCableRecordConverted(), 0);
  EXPECT_STREQ(b.record.type_name, "NYY-O");
  // The cores were neither read nor written by the calls above, so this name shows that the move
  // fetched them from the old place.
  EXPECT_STREQ(b.cores[1].name, "GN");
}

// A file of the old layout: the old header, 510 entries, a "##V9.0$$" record with two cores.
std::string OldCableFile() {
  // 41 bytes of header, 510 entries of 25 bytes (12750), a record of 700 and two cores of 100:
  // 13691 bytes in all, with the record at 12791.
  Bytes f(41 + 12750 + 700 + 200);
  f.Text(0, common::kOldCableFileHeader);
  const int offset = 41 + 12750;
  // Entry 0: the record position in the first four bytes, the start place 1 at 4 and the end place
  // 2 at 8.
  f.Put<int32_t>(41, offset).Put<int16_t>(41 + 4, 1).Put<int16_t>(41 + 8, 2);
  f.Text(offset, "##V9.0$$").Text(offset + 9, "NYY-J").Text(offset + 22, "4x1.5");
  f.Put<uint8_t>(offset + 76, 2).Put<uint8_t>(offset + 181, 0x5a);  // first byte of the type data
  f.Put<uint8_t>(offset + 235 + 24 + 72 + 71, 0x77);                 // last byte of end point 1
  f.Text(offset + 700 + 100 + 32, "GN");                              // name of core 2
  return std::string(f.data.begin(), f.data.end());
}

TEST_F(CableFileTest, AnOldFileIsRewrittenBeforeItsFirstSave) {
  root->WriteFile(CableFile(3), OldCableFile());
  EXPECT_EQ(LoadPlaceCableTable(3), 2);
  // Loading alone does not convert the file. It only notes the old table, and the first save does
  // the rewrite.
  EXPECT_TRUE(State().oldTable);
  EXPECT_EQ(ReadCableRecord(0, 2), 2);
  EXPECT_EQ(WasCableRecordConverted(), 1);
  const CableRecordBuffer& b = State().record;
  EXPECT_STREQ(b.record.type_name, "NYY-J");
  EXPECT_STREQ(b.record.construction_name, "4x1.5");
  // The type name stood at byte 9 in the old record. The conversion moves it and must clear its
  // old place, or its letters would be read as other data.
  EXPECT_EQ(At<uint8_t>(&b.record, 9), 0) << "the old name places are cleared";
  EXPECT_EQ(b.record.type_data.groups[0][0], 0x5a);
  // An end point grew from 72 to 125 bytes. The last byte of end point 1 was at 24 + 72 + 71 = 167
  // of the block and is now at 24 + 125 + 71 = 220, so end points are moved one by one, not as a
  // block.
  EXPECT_EQ(b.record.end_points[24 + 125 + 71], 0x77);
  EXPECT_STREQ(b.cores[1].name, "GN");

  EXPECT_EQ(SavePlaceCableTable(), 2);
  EXPECT_FALSE(State().oldTable);
  const std::string file = root->ReadFile(CableFile(3));
  EXPECT_EQ(file.substr(0, 41), std::string(common::kCableFileHeader, 41));
  // The single record comes directly behind the larger table, with its two cores; none of the old
  // record's bytes are carried along.
  ASSERT_EQ(file.size(), static_cast<size_t>(kTable + 1003 + 200));
  EXPECT_EQ(file.substr(kTable, 8), "##V9.3$$");
  EXPECT_FALSE(FileExists(FieldFile("Kabelok.0")));
  // Loaded again so that the position is the one stored in the file, not the one left in memory.
  LoadPlaceCableTable(3);
  EXPECT_EQ(Entry(0).record_offset, kTable);
  EXPECT_EQ(ReadCableRecord(0, 2), 2);
  EXPECT_EQ(WasCableRecordConverted(), 0);
  EXPECT_STREQ(State().record.cores[1].name, "GN");
}

// The rewrite of an old file failed at each of its reads, writes, flushes and its rename in turn:
// the file is the old one or the rewritten one, each whole, never one that lost a cable.
TEST_F(CableFileTest, ARewriteFailedAtAnyStepLeavesTheOldOrTheNewFile) {
  const std::string old = OldCableFile();
  root->WriteFile(CableFile(3), old);
  ASSERT_EQ(LoadPlaceCableTable(3), 2);
  // The values also serve as indices into counts, so each must stay below 4.
  const standin::FileCall kCalls[] = {standin::FileCall::Read, standin::FileCall::Write, standin::FileCall::Flush,
                                      standin::FileCall::Move};
  unsigned counts[4];
  // Taken after the load, so that its file calls are not counted as part of the save.
  for (standin::FileCall call : kCalls) counts[static_cast<int>(call)] = standin::FileCallCount(call);
  // A run without a failure first: it shows that the save works and gives the bytes a complete
  // rewrite must have.
  ASSERT_EQ(SavePlaceCableTable(), 2);
  const std::string rewritten = root->ReadFile(CableFile(3));
  ASSERT_NE(rewritten, old);
  for (standin::FileCall call : kCalls) {
    const unsigned calls = standin::FileCallCount(call) - counts[static_cast<int>(call)];
    EXPECT_GE(calls, 1u) << static_cast<int>(call);
    for (unsigned n = 1; n <= calls; ++n) {
      // Each round starts from the old file and a fresh load, since the round before may have
      // replaced the file and changed the state in memory.
      root->WriteFile(CableFile(3), old);
      ASSERT_EQ(LoadPlaceCableTable(3), 2);
      standin::FailNthFileCall(call, n);
      SavePlaceCableTable();
      // 0 switches the failure off; otherwise it could strike the file reads of the checks or the
      // next load.
      standin::FailNthFileCall(call, 0);
      const std::string file = root->ReadFile(CableFile(3));
      // Both results are allowed because a step may fail before or after the file was replaced.
      // What may not occur is a mixture or a shortened file.
      EXPECT_TRUE(file == old || file == rewritten) << "call " << static_cast<int>(call) << ", failed at " << n;
      EXPECT_FALSE(FileExists(FieldFile("Kabelok.0")));
    }
  }
}

// The analysis module's rewrite: a cable whose record cannot be read keeps its entry with record
// position 0 and one message naming it, the other cables are rewritten and their optical flags
// refreshed; without those options such a file is not rewritten at all.
TEST_F(CableFileTest, TheAnalysisRewriteFreesAnUnreadableRecordAndKeepsTheOthers) {
  std::string old = OldCableFile();
  // Entry 1 joins places 2 and 3 with a record position behind the end of the file.
  const int at = 41 + 25;
  // Little-endian 0x00010000, which is 65536, far behind the 13691 bytes of the file. The length 4
  // is given because the text starts with a zero byte.
  old.replace(at, 4, std::string("\x00\x00\x01\x00", 4));
  // Only the low bytes of the 16-bit places are set; the high ones are already zero.
  old[at + 4] = 2, old[at + 8] = 3;
  root->WriteFile(CableFile(3), old);

  // With the default options, one unreadable record stops the whole rewrite, and the file keeps
  // every byte.
  ASSERT_EQ(LoadPlaceCableTable(3), 2);
  EXPECT_EQ(SavePlaceCableTable(), -1) << "the shared rewrite refuses to lose a cable";
  EXPECT_EQ(root->ReadFile(CableFile(3)), old);

  // The options lie in the shared cable file state and outlast a load, so they are set back once
  // the save is done.
  State().rewriteOptions.refreshOpticalFlags = true;
  State().rewriteOptions.unreadableRecordMessage = 2090;
  settings.run_write_report = 1;
  settings.report_new_file = 1;
  ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH, FieldFile("rewrite.txt").c_str(), "Rewrite"), 0);
  ASSERT_EQ(LoadPlaceCableTable(3), 2);
  EXPECT_EQ(SavePlaceCableTable(), 2);
  CloseErrorReport();
  State().rewriteOptions = common::CableRewriteOptions();
  const std::string report = root->ReadFile("Projects/Proj.All/MEZO_1/rewrite.txt");
  size_t count = 0;
  // Searching on from p + 1 counts all occurrences: the message must come once for the bad cable
  // and not again for the good one.
  for (size_t p = report.find(":[2090]:"); p != std::string::npos; p = report.find(":[2090]:", p + 1)) ++count;
  EXPECT_EQ(count, 1u) << report;
  // Index 1 is reported as cable 2, as messages count from 1.
  EXPECT_NE(report.find("   -2."), std::string::npos) << report;

  const std::string file = root->ReadFile(CableFile(3));
  EXPECT_EQ(file.substr(0, 41), std::string(common::kCableFileHeader, 41));
  ASSERT_EQ(LoadPlaceCableTable(3), 2);
  EXPECT_EQ(Entry(0).record_offset, kTable);
  // The old position 65536 must not survive: it could later fall inside another record once the
  // file has grown. Position 0 marks the cable as having no record, while its places are kept.
  EXPECT_EQ(Entry(1).record_offset, 0) << "no position into another cable's bytes";
  EXPECT_EQ(Entry(1).start_place, 2);
  EXPECT_EQ(ReadCableRecord(0, 2), 2);
  EXPECT_STREQ(State().record.cores[1].name, "GN");
  // Compared with the result of the shared rule instead of a fixed number, as the aim is only that
  // the rewrite worked the flags out anew.
  EXPECT_EQ(State().record.record.flags, common::OpticalFlagsFor(State().record.record, false));
  EXPECT_FALSE(FileExists(FieldFile("Kabelok.0")));
}

// Writes go into a copy of the file that replaces it whole: while a batch is open the file on the
// disk is the old one (a program that dies then leaves it so), a batch that goes without its commit
// or whose write failed changes nothing, and a committed one brings every write at once.
TEST_F(CableFileTest, ABatchOfWritesReachesTheFileWholeOrNotAtAll) {
  LoadPlaceCableTable(1);
  common::FillCableRecordFromDefaults();
  CableRecordBuffer& b = State().record;
  b.record.core_count = 2;
  // Three records of the same size with the known content R0 and k0. The later rounds change texts
  // only, so every write goes to the record's own place.
  for (int i = 0; i < 3; ++i) {
    Join(i, 1, 2);
    snprintf(b.record.field_id, sizeof b.record.field_id, "R0");
    strcpy(b.cores[1].name, "k0");
    ASSERT_EQ(WriteCableRecord(i, 2), 2);
  }
  ASSERT_EQ(SavePlaceCableTable(), 2);
  const std::string before = root->ReadFile(CableFile(1));
  // Results of the single writes are not looked at: in the failing round one of them goes wrong,
  // and the commit has to report it.
  const auto writeRound = [&](const char* id, const char* core) {
    for (int i = 0; i < 3; ++i) {
      snprintf(b.record.field_id, sizeof b.record.field_id, "%s", id);
      strcpy(b.cores[1].name, core);
      WriteCableRecord(i, 2);
    }
  };

  {
    common::CableFileWrites batch(1);
    ASSERT_TRUE(batch.ok());
    writeRound("R1", "k1");
    EXPECT_EQ(root->ReadFile(CableFile(1)), before) << "nothing reaches the file before the commit";
    // Reads during a batch must come from the working copy; from the file on the disk this would
    // still give k0.
    ASSERT_EQ(ReadCableRecord(2, 2), 2) << "the batch reads what it wrote";
    EXPECT_STREQ(b.cores[1].name, "k1");
  }
  EXPECT_EQ(root->ReadFile(CableFile(1)), before) << "a batch without its commit leaves the file";
  // Leaving the block without a commit also has to remove the working copy.
  EXPECT_FALSE(FileExists(FieldFile("Kabelok.1.~tmp")));

  {
    common::CableFileWrites batch(1);
    // Armed after the batch is open, so that making the copy does not use up the count.
    standin::FailNthFileCall(standin::FileCall::Write, 2);  // the second record
    writeRound("R2", "k2");
    // Switched off before the commit. The commit must refuse because of the failed write it
    // remembers, not because of a new failure.
    standin::FailNthFileCall(standin::FileCall::Write, 0);
    EXPECT_FALSE(batch.Commit());
  }
  EXPECT_EQ(root->ReadFile(CableFile(1)), before) << "the first record of a failed batch does not land alone";

  {
    common::CableFileWrites batch(1);
    writeRound("R3", "k3");
    EXPECT_TRUE(batch.Commit());
  }
  // The table is loaded again, so that the three records are read through the committed file.
  LoadPlaceCableTable(1);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(ReadCableRecord(i, 2), 2);
    EXPECT_STREQ(b.record.field_id, "R3");
    EXPECT_STREQ(b.cores[1].name, "k3");
  }
}

TEST_F(CableFileTest, UnmarkedRecordsKeepTheirFieldIdAndNothingOfTheirCores) {
  Bytes f(kTable + 1003);
  f.Text(0, common::kCableFileHeader);
  f.Put<int32_t>(41, kTable).Put<int16_t>(41 + 4, 1).Put<int16_t>(41 + 8, 1);
  // No "##V" marker: the record begins directly with its field id, and byte 76 says it has one
  // core.
  f.Text(kTable, "1201E5").Put<uint8_t>(kTable + 76, 1);
  // An unmarked record ends at byte 195 and its cores follow. Reading the 1003 bytes of a current
  // record therefore takes in core bytes, and the 0xcc filler would show up in any field that
  // wrongly kept them.
  f.Fill(kTable + 195, 1003 - 195, 0xcc);  // the cores behind the record
  root->WriteFile(CableFile(2), std::string(f.data.begin(), f.data.end()));
  LoadPlaceCableTable(2);
  ASSERT_EQ(ReadCableRecord(0, 2), 2);
  const CableRecordBuffer& b = State().record;
  EXPECT_STREQ(b.record.field_id, "1201E5");
  EXPECT_EQ(b.record.manufacturer.name[0], 0) << "the core bytes read with the record do not become its data";
  EXPECT_EQ(b.record.value_784, 0);
  // The filler belongs here: the core is taken from byte 195 on, directly behind the short record.
  EXPECT_EQ(b.cores[0].used, 0xcc);
}

TEST_F(CableFileTest, ARecordOfANewerProgramIsNotTouched) {
  Bytes f(kTable + 1003);
  f.Text(0, common::kCableFileHeader).Put<int32_t>(41, kTable).Put<int16_t>(45, 1).Put<int16_t>(49, 1);
  // Higher than the "##V9.3$$" this code writes, so the layout is unknown and the record must not
  // be interpreted.
  f.Text(kTable, "##V9.5$$");
  root->WriteFile(CableFile(4), std::string(f.data.begin(), f.data.end()));
  LoadPlaceCableTable(4);
  EXPECT_EQ(ReadCableRecord(0, 1), -1);
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  // The read takes away the write permission for the field store, so a later save cannot cut the
  // newer data down to the known layout.
  EXPECT_EQ(ond->field_store_writable, 0);
  const std::string before = root->ReadFile(CableFile(4));
  EXPECT_EQ(WriteCableRecord(0, 1), -1);
  EXPECT_EQ(SavePlaceCableTable(), -1);
  EXPECT_EQ(root->ReadFile(CableFile(4)), before) << "the newer program's file stays as it is";
}

TEST_F(CableFileTest, FileErrorsGoToTheReportOrToBoxesUntilOneIsCancelled) {
  // The table is whole, but only 500 of the record's 1003 bytes are there, which gives the "[1003
  // - 500]" in the messages.
  Bytes f(kTable + 500);  // a record cut short
  f.Text(0, common::kCableFileHeader).Put<int32_t>(41, kTable).Put<int16_t>(45, 1).Put<int16_t>(49, 1);
  // The second entry, 25 bytes further on, points at the same short record, so there are two
  // cables to fail one after the other.
  f.Put<int32_t>(41 + 25, kTable).Put<int16_t>(45 + 25, 1).Put<int16_t>(49 + 25, 1);
  f.Text(kTable, "##V9.3$$");
  root->WriteFile(CableFile(5), std::string(f.data.begin(), f.data.end()));
  hubrix_double::SetSharedString(305, "Read error");
  LoadPlaceCableTable(5);
  // Cancelling the first box silences the following ones, yet the second read still returns -1.
  standin::ui::AnswerNextBox(IDCANCEL);
  EXPECT_EQ(ReadCableRecord(0, 1), -1);
  EXPECT_EQ(ReadCableRecord(1, 1), -1);
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u) << "no box after a cancelled one";
  EXPECT_EQ(boxes[0].caption, "[4003]: Read error");
  EXPECT_NE(boxes[0].name.find("(5.) =ME005, K"), std::string::npos) << boxes[0].name;
  EXPECT_NE(boxes[0].name.find(" 1. [1003 - 500]"), std::string::npos) << boxes[0].name;

  settings.run_write_report = 1;
  settings.report_new_file = 1;
  ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH, FieldFile("cables.txt").c_str(), "Cables"), 0);
  // With a report open the error is written there, even though boxes were cancelled before; this
  // time it names cable 2.
  EXPECT_EQ(ReadCableRecord(1, 1), -1);
  CloseErrorReport();
  const std::string report = root->ReadFile("Projects/Proj.All/MEZO_1/cables.txt");
  EXPECT_NE(report.find("[4000]"), std::string::npos);
  EXPECT_NE(report.find("[4003]: Read error"), std::string::npos);
  EXPECT_NE(report.find(" 2. [1003 - 500]"), std::string::npos);
}

TEST_F(CableFileTest, CableEndsArePutInPlaceOrder) {
  SetPlaces({1, 2, 3, 4, 5});
  // The array counts from 0 and places from 1. The order is decided by place_number and not by the
  // index: place 5 has 9, place 2 has 3.
  places[4].place_number = 9;  // place 5
  places[1].place_number = 3;  // place 2
  struct Case {
    int start, startPos, end, endPos;
    int result;
    int outStart, outStartPos, outEnd, outEndPos;
    const char* why;
  };
  // In the first row 5/1 and 2/2 change sides because 9 comes after 3, and each position moves
  // with its place: 2/2 and 5/1, result 1. In the third row place 8 is above the five places, so
  // it becomes place 1 and loses its position 4.
  const Case kCases[] = {
      {5, 1, 2, 2, 1, 2, 2, 5, 1, "order 9 after order 3: swapped"},
      {2, 1, 5, 2, 0, 2, 1, 5, 2, "already in order"},
      {8, 4, 1, 0, 0, 1, 0, 1, 0, "a place above the count becomes place 1, position 0"},
      {0, -3, 1, 1, 0, 1, 0, 1, 1, "places at least 1, positions at least 0"},
  };
  for (const Case& c : kCases) {
    int s = c.start, sp = c.startPos, e = c.end, ep = c.endPos;
    // Index -1 uses the values passed in; an index from 0 on takes the ends from that table entry
    // instead.
    EXPECT_EQ(GetCableEndPlaces(-1, &s, &sp, &e, &ep), c.result) << c.why;
    EXPECT_EQ(std::vector<int>({s, sp, e, ep}), std::vector<int>({c.outStart, c.outStartPos, c.outEnd, c.outEndPos}))
        << c.why;
  }
  Join(3, 5, 2);
  Entry(3).start_position = 6;
  int s = 0, sp = 0, e = 0, ep = 0;
  // The entry holds 5/6 as its start and 2/0 as its end. The zeros passed in are replaced and the
  // ends come back swapped.
  EXPECT_EQ(GetCableEndPlaces(3, &s, &sp, &e, &ep), 1);
  EXPECT_EQ(std::vector<int>({s, sp, e, ep}), std::vector<int>({2, 0, 5, 6}));
}

TEST_F(CableFileTest, CommonTargetsAndTheTextsOfTheCableEnds) {
  settings.field_sign = '=';
  settings.device_sign = '-';
  places[1].field_number = 4;  // place 2 lies in field 4
  CableRecordBuffer& b = State().record;
  memset(&b, 0, sizeof b);
  b.record.core_count = 3;
  b.record.start_common = 1;
  const char* texts[] = {"X1", "X2", "X9"};
  for (int i = 0; i < 3; ++i) {
    b.cores[i].used = 1;
    // Cores 0 and 1 carry the mark of a common target, core 2 does not. Its text "X9" must
    // therefore play no part in the result.
    b.cores[i].start_mark = static_cast<int16_t>(i < 2 ? -3 : 0);
    b.cores[i].start_target_number = static_cast<int16_t>(10 + i);
    strcpy(b.cores[i].start_target, texts[i]);
  }
  // Cleared to show that collecting a target marks the record as changed.
  State().changed = false;
  CollectCableStartTarget();
  // The two marked cores say "X1" and "X2". The first one's text and number become the common
  // target, and state 2 records that the others differ.
  EXPECT_EQ(b.record.start_state, 2) << "two cores with differing texts";
  EXPECT_STREQ(b.record.start_target, "X1");
  EXPECT_EQ(b.record.start_target_number, 10);
  EXPECT_TRUE(State().changed);
  CollectCableEndTarget();
  EXPECT_EQ(b.record.end_state, 0) << "the end has no common target";

  char text[128];
  EXPECT_EQ(BuildCableStartTargetText(&b.record, 1, 1, 1, 0, 0, text), 2);
  // The place, the common target and "(?!)" as the sign for differing texts.
  EXPECT_STREQ(text, "+P1-X1-(?!)");
  EXPECT_EQ(BuildCableStartTargetText(&b.record, 0, 1, 2, 0, 0, text), 2);
  EXPECT_STREQ(text, "=ME004-X1-(?!)") << "another field: its sign and id first";
  // With field -1 no field is compared, so place 2 gets its plain designation although it lies in
  // field 4.
  EXPECT_EQ(BuildCableStartTargetText(&b.record, 1, -1, 2, 0, 0, text), 2);
  EXPECT_STREQ(text, "+P2-X1-(?!)");
  EXPECT_EQ(BuildCableEndTargetText(&b.record, 1, 1, 1, 0, 0, text), 1);
  EXPECT_STREQ(text, "+P1") << "no common end target: the designation";
  EXPECT_EQ(BuildCableEndTargetText(&b.record, 1, 1, 1, 0, 1, text), 2) << "the other side's switch";
  // Without a common target and without a text the result drops to 0, and the text ends in "(?)!"
  // instead.
  b.record.start_state = 0;
  b.record.start_target[0] = 0;
  EXPECT_EQ(BuildCableStartTargetText(&b.record, 1, 1, 1, 0, 0, text), 0);
  EXPECT_STREQ(text, "+P1-(?)!");
}

TEST_F(CableFileTest, PlaceAndPanelDesignations) {
  // A panel name starting with "./" brings its own separator: the dot is dropped and "P1/B"
  // results. "S3" has none and gets one put in front.
  strcpy(places[0].panel_names[1], "./B");
  strcpy(places[0].panel_names[2], "S3");
  places[0].panel_names[3][0] = 0;
  struct Case {
    int prefix, place, panel;
    const char* text;
  };
  // A panel without a name is called by the letter of its number, so panel 4 is D. Panel 0 adds
  // nothing, place 0 gives an empty text and a place above the count gives question marks.
  const Case kCases[] = {
      {1, 1, 0, "+P1"}, {0, 1, 2, "P1/B"}, {0, 1, 3, "P1/S3"}, {0, 1, 4, "P1/D"}, {1, 9, 1, "????"}, {1, 0, 1, ""},
  };
  for (const Case& c : kCases) {
    // Filled beforehand, so that a call that leaves the buffer alone fails, also where an empty
    // text is expected.
    char text[64] = "junk";
    MakePlacePanelName(c.prefix, c.place, c.panel, text);
    EXPECT_STREQ(text, c.text) << c.place << "/" << c.panel;
  }
  settings.separator_sign = ':';
  char text[64];
  MakePlacePanelName(0, 1, 3, text);
  EXPECT_STREQ(text, "P1:S3");
}

TEST_F(CableFileTest, OpticalFlagsFollowTheTypeAndTheEnds) {
  struct Case {
    bool optical;
    int cores;
    int start, end;
    uint8_t before;
    int index;
    int flag;
    uint8_t after;
    const char* why;
  };
  // Bit 0 stands for an optical cable and is set in every row that passes the first three
  // conditions. Row four: 0x08 with two cores in one place gets bits 0 and 1 and keeps bit 3, so
  // 0x0b. With one core bit 3 goes, so 0x03.
  const Case kCases[] = {
      {false, 2, 1, 1, 0x0f, 0, 1, 0x00, "not optical: cleared"},
      {true, 2, 1, 1, 0x0f, -1, 1, 0x00, "no cable index: cleared"},
      {true, 2, 1, 1, 0x0f, 0, 0, 0x00, "without the flag: cleared"},
      {true, 2, 1, 1, 0x08, 0, 1, 0x0b, "two cores in one place"},
      {true, 1, 1, 1, 0x08, 0, 1, 0x03, "one core in one place: bit 3 cleared"},
      {true, 1, 1, 2, 0x0a, 0, 1, 0x03, "one core, two places, bit 1 set: bit 3 cleared"},
      {true, 2, 1, 2, 0x0e, 0, 1, 0x0f, "two cores, two places, bit 1 set: kept"},
      {true, 3, 1, 1, 0x0e, 0, 1, 0x01, "three cores: bits 1 to 3 cleared"},
  };
  for (const Case& c : kCases) {
    hubrix_double::SetResult("IsThisCableOptical", c.optical ? 1 : 0);
    // The places come from the table entry, the core count and the old flags from the record
    // buffer, so both are set for each row.
    Join(0, c.start, c.end);
    State().record.record.core_count = static_cast<uint8_t>(c.cores);
    State().record.record.flags = c.before;
    UpdateCableOpticalFlags(c.index, c.flag);
    EXPECT_EQ(State().record.record.flags, c.after) << c.why;
  }
}

TEST_F(CableFileTest, ANewRecordIsFilledFromTheDefaultCable) {
  settings.cable_core_count = 3;
  settings.cable_current_core = 1;
  settings.default_cable_type_index = 4;
  settings.default_cable_construction_index = 6;
  strcpy(settings.default_cable_type_name, "NYY");
  strcpy(settings.default_cable_maker_name, "Maker");
  strcpy(settings.cable_core_names[2], "GNYE");
  // Identifiers are held per field, counted from 0: file 2 uses index 1, file 1 index 0.
  strcpy(settings.cable_identifiers[1], "1202E*");
  strcpy(settings.cable_identifiers[0], "1201E1");
  settings.cable_optical_data[0] = 1;
  hubrix_double::SetResult("IsThisCableOptical", 1);
  LoadPlaceCableTable(2);
  common::FillCableRecordFromDefaults();
  const CableRecordBuffer& b = State().record;
  EXPECT_EQ(b.record.core_count, 3);
  EXPECT_EQ(b.record.core_setting, 1);
  EXPECT_EQ(b.record.type_index, 4);
  EXPECT_EQ(b.record.construction_index, 6);
  EXPECT_STREQ(b.record.type_name, "NYY");
  EXPECT_STREQ(b.record.manufacturer.name, "Maker");
  EXPECT_STREQ(b.record.field_id, "1202E*") << "the id of the file's field";
  // A '*' at the end of the id is taken over as the mark; the id "1201E1" below leaves a blank.
  EXPECT_EQ(b.record.mark, '*');
  EXPECT_STREQ(b.cores[2].name, "GNYE");
  EXPECT_EQ(b.record.type_data.groups[0][0], 1);
  // Bit 0, because the double calls the cable optical; the defaults go through the same flag rule
  // as an existing record.
  EXPECT_EQ(b.record.flags & 1, 1);

  // File number 0 is the temporary file, which has no field of its own.
  State().current = 0;
  common::FillCableRecordFromDefaults();
  EXPECT_STREQ(b.record.field_id, "1201E1") << "the temporary file: the current field's id";
  EXPECT_EQ(b.record.mark, ' ');
}

// Builds a small cable store with one type and one construction, and defaults that name them, for
// the check to compare.
class DefaultCableTest : public CableFileTest {
 protected:
  void SetUp() override {
    CableFileTest::SetUp();
    common::SetDataFolder("C:\\Projects\\Proj.All\\");
    const short levels[] = {256, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(30, "C:\\Projects\\Proj.All\\Kabelek.Msf", levels), 0);
    DataBaseNameWrite(30, 0, 1, "KabelDataBase for Brinvexo STROVAN V9.3");
    // Type 4 lies on level 1 and construction 6 on level 2. The defaults refer to them by these
    // numbers and by name, and both have to agree.
    DataBaseNameWrite(30, 1, 4, "NYY");
    DataBaseSetSegmens(30, 1, 4, 1);
    DataBaseNameWrite(30, 2, 6, "4x2.5");
    CableTypeRecord type;
    memset(&type, 0, sizeof type);
    memcpy(type.tag, "V10.0", 6);
    int16_t cores = 4;
    type.coreCount = cores;
    // Only the first and the fourth core get a name, enough to see that the whole list is taken
    // over.
    strcpy(type.cores[0][0], "BK");
    strcpy(type.cores[3][0], "GNYE");
    DataBaseSegmensWrite(30, 2, 6, 1, &type, sizeof type);
    // Closed here, as the check opens the store itself.
    DataBaseUnitClose(30);
    ChooseDefault();
  }
  // The default cable: type 4 "NYY", construction 6 "4x2.5", as the store holds them.
  void ChooseDefault() {
    settings.cable_type_check_state = 0;
    settings.default_cable_type_index = 4;
    settings.default_cable_construction_index = 6;
    strcpy(settings.default_cable_type_name, "NYY");
    strcpy(settings.default_cable_construction_name, "4x2.5");
    // Count 48 and core 10 do not fit the stored construction of four cores, so a check that works
    // has to change both.
    settings.cable_core_count = 48;
    settings.cable_current_core = 10;
    // 255 stands for an unchanged record here; a change by the check shows as 1.
    settings.change_marker = 255;
  }
};

TEST_F(DefaultCableTest, TheDefaultFollowsItsConstructionOnce) {
  CheckDefaultCableType(0);
  EXPECT_EQ(settings.cable_core_count, 4);
  // Core 10 does not exist in a cable of four, so the current core falls back to 2.
  EXPECT_EQ(settings.cable_current_core, 2) << "not below the count: 2";
  EXPECT_STREQ(settings.cable_core_names[0], "BK");
  EXPECT_STREQ(settings.cable_core_names[3], "GNYE");
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_EQ(settings.cable_type_check_state, 1) << "done, not to be repeated";
  EXPECT_EQ(IsDataBaseWrite(8), 0) << "the cable store is closed again";

  // A value the store does not hold: a repeated check would turn it back into 4.
  settings.cable_core_count = 9;
  CheckDefaultCableType(0);
  EXPECT_EQ(settings.cable_core_count, 9) << "a completed check is not repeated";
}

TEST_F(DefaultCableTest, ADefaultThatNoLongerExistsIsReset) {
  struct Case {
    const char* typeName;
    int construction;
    const char* why;
  };
  // The first row finds type 4 under another name. The second has the right type, but nothing was
  // ever stored for construction 7.
  const Case kCases[] = {{"NYM", 6, "another type name"}, {"NYY", 7, "a construction without segments"}};
  hubrix_double::SetSharedString(109, "No type");
  for (const Case& c : kCases) {
    // The case before has reset the defaults, so they are chosen again and the check state goes
    // back to 0.
    ChooseDefault();
    strcpy(settings.default_cable_type_name, c.typeName);
    settings.default_cable_construction_index = c.construction;
    CheckDefaultCableType(0);
    EXPECT_EQ(settings.default_cable_type_index, -1) << c.why;
    EXPECT_EQ(settings.default_cable_construction_index, -1) << c.why;
    EXPECT_STREQ(settings.default_cable_type_name, "No type") << c.why;
    EXPECT_STREQ(settings.default_cable_construction_name, "(48x?.?mm2)") << c.why;
    EXPECT_EQ(settings.cable_core_count, 48) << c.why;
    EXPECT_EQ(settings.cable_type_check_state, 3) << "bit 1 stays: the check runs again" << c.why;
  }
  ResetDefaultCableType(-2);
  EXPECT_EQ(settings.default_cable_type_index, -1) << "reason -2 changes nothing";
}

TEST_F(DefaultCableTest, ACertifiedDatabaseThatCannotBeOpenedIsReported) {
  settings.run_write_report = 1;
  settings.report_new_file = 1;
  strcpy(settings.default_cable_maker_name, "Maker");
  // The check takes this 5 as a failed opening; the later test returns 40, the number of a unit
  // that is really open.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 5);
  ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH, FieldFile("check.txt").c_str(), "Check"), 0);
  CheckDefaultCableType(0);
  CloseErrorReport();
  EXPECT_NE(root->ReadFile("Projects/Proj.All/MEZO_1/check.txt").find("[ 562]"), std::string::npos);
  EXPECT_EQ(settings.default_cable_type_index, -1);

  // Forced: a started check is not repeated.
  settings.default_cable_type_index = 4;
  CheckDefaultCableType(1);
  EXPECT_EQ(settings.default_cable_type_index, 4);
}

// The check of the single-line, documentation and chart modules only follows a found construction.
class FollowOnlyCableTest : public DefaultCableTest {
 protected:
  void SetUp() override {
    DefaultCableTest::SetUp();
    // The switch lies in the shared cable file state, so TearDown has to restore it or later tests
    // would run the wrong kind of check.
    common::CableFile().defaultCheck.followOnly = true;
    ASSERT_EQ(DataBaseUnitOpen(30, "C:\\Projects\\Proj.All\\Kabelek.Msf", 1), 0);
    for (int element : {8, 9}) {
      DataBaseNameWrite(30, 2, element, element == 8 ? "2x1.5" : "5x10");
      CableTypeRecord type;
      memset(&type, 0, sizeof type);
      memcpy(type.tag, "V10.0", 6);
      type.coreCount = static_cast<int16_t>(element == 8 ? 2 : 5);
      // 19 letters, longer than a core name may be in the settings, to show that it is cut.
      strcpy(type.cores[0][0], "ABCDEFGHIJKLMNOPQRS");
      DataBaseSegmensWrite(30, 2, element, 1, &type, sizeof type);
    }
    DataBaseUnitClose(30);
  }
  void TearDown() override {
    common::CableFile().defaultCheck = common::DefaultCableCheckHooks();
    DefaultCableTest::TearDown();
  }
  // Runs the check with a report open and returns the report's text. It is closed before reading
  // so that its text is in the file.
  std::string Checked(int forced) {
    settings.run_write_report = 1;
    settings.report_new_file = 1;
    EXPECT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH, FieldFile("check.txt").c_str(), "Check"), 0);
    CheckDefaultCableType(forced);
    CloseErrorReport();
    return root->ReadFile("Projects/Proj.All/MEZO_1/check.txt");
  }
};

TEST_F(FollowOnlyCableTest, TheCoresFollowTheConstructionAndNothingElseChanges) {
  // In the second row the count falls from 4 to 2: current core 3 no longer exists, the fallback 2
  // does not either, so it becomes 0. In the third row count and core already fit, and the marker
  // changes because of the names alone.
  struct Case {
    int typeIndex, construction;
    const char* constructionName;
    int coreCount, currentCore;
    int wantCount, wantCurrent, wantState, wantMarker;
  } cases[] = {
      {0, 0, "", 4, 3, 4, 3, 3, 255},        // no cable type: marked, nothing else
      {4, 8, "2x1.5", 4, 3, 2, 0, 1, 1},     // 2 is not below 2 either: core 0
      {4, 9, "5x10", 5, 1, 5, 1, 1, 1},      // the core name changes only
      {4, 8, "3x1.5", 4, 3, 4, 3, 3, 255},   // named otherwise in the store: kept, open
      {4, 7, "4x2.5", 4, 3, 4, 3, 3, 255},   // a construction without segments: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.constructionName) + " " + std::to_string(c.construction));
    ChooseDefault();
    // Emptied so that taking over the stored names is a change in every row that finds its
    // construction.
    memset(settings.cable_core_names, 0, sizeof settings.cable_core_names);
    settings.default_cable_type_index = c.typeIndex;
    settings.default_cable_construction_index = c.construction;
    strcpy(settings.default_cable_construction_name, c.constructionName);
    settings.cable_core_count = static_cast<uint8_t>(c.coreCount);
    settings.cable_current_core = static_cast<uint8_t>(c.currentCore);
    CheckDefaultCableType(0);
    EXPECT_EQ(settings.cable_core_count, c.wantCount);
    EXPECT_EQ(settings.cable_current_core, c.wantCurrent);
    EXPECT_EQ(settings.cable_type_check_state, c.wantState);
    EXPECT_EQ(settings.change_marker, c.wantMarker);
    EXPECT_EQ(settings.default_cable_type_index, c.typeIndex) << "never reset";
    EXPECT_EQ(settings.default_cable_construction_index, c.construction);
    // Comparing 16 bytes covers the 15 letters kept and the terminating zero.
    if (c.wantMarker == 1) {
      EXPECT_EQ(std::string(settings.cable_core_names[0], 16), std::string("ABCDEFGHIJKLMNO\0", 16))
          << "at most 15 characters";
    }
  }
  // A second call after a good check does nothing; forced, neither.
  settings.cable_core_count = 9;
  CheckDefaultCableType(0);
  CheckDefaultCableType(1);
  EXPECT_EQ(settings.cable_core_count, 9);
}

TEST_F(FollowOnlyCableTest, AMakersDatabaseIsReportedWhenMissingOrOlder) {
  strcpy(settings.default_cable_maker_name, "Maker");
  int32_t entered = 5;
  // The settings hold the version as plain bytes, hence the copy instead of an assignment.
  memcpy(settings.default_cable_maker_version, &entered, sizeof entered);
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 5);
  std::string report = Checked(0);
  EXPECT_NE(report.find("[ 562]"), std::string::npos) << report;
  // Here the default is kept and the check left open; the full check of DefaultCableTest resets
  // the type in the same situation.
  EXPECT_EQ(settings.default_cable_type_index, 4) << "nothing reset";
  EXPECT_EQ(settings.cable_type_check_state, 3) << "the check stays open";
  EXPECT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Manufacturer").at(0).numbers.at(2), 1)
      << "the opening reports its failure";

  // Older than at the entry: reported, and the construction is still followed.
  ASSERT_EQ(DataBaseUnitOpen(40, "C:\\Projects\\Proj.All\\Kabelek.Msf", 0), 0);
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 40);
  // The database reports version 3, older than the 5 noted with the default cable, which leads to
  // message 562's neighbour 563 and not to a stop.
  hubrix_double::SetResult("GetOpenedQualifiedDataBase_Manufacturer", 3);
  report = Checked(0);
  DataBaseUnitClose(40);
  EXPECT_NE(report.find("[ 563]"), std::string::npos) << report;
  // The literal is split after "\xe1" because a hex escape takes in all hex digits that follow,
  // and the b and e of "bel" would become part of it.
  EXPECT_NE(report.find("   -K\xe1" "bel megad\xe1skori verzi\xf3: 5 <---> K\xe1" "bel adatb\xe1zis verzi\xf3= 3"),
            std::string::npos)
      << report;
  // The count went from 48 to the 4 cores of construction 6, so the version message did not keep
  // the cores from being followed.
  EXPECT_EQ(settings.cable_core_count, 4);
  EXPECT_EQ(settings.cable_type_check_state, 1);
}

}  // namespace
