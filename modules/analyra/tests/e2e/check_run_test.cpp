// The check run in the stand-in host on the analysis facility: with the default selection the
// report carries its own title and names the chosen checks at its head, and two terminal strips
// that share an order number are reported, listed and given orders 1 and 2 in the field store; a
// selection with the layer check and its repair, taken from the user's saved defaults in the
// analysis settings, moves a connection name to its layer in the page's drawing, and a part turned
// on the sheet has the turn in its record.
#include <gtest/gtest.h>

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include "common/devices/device_records.h"
#include "common/fieldfiles/cable_records.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_records.h"
#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

// Runs the check in the host by script, each test in an installation of its own, and judges it by
// what it leaves on disk: the report, the field store, the cable file and a page's drawing. A
// script first makes the facility, then differences are planted, either by a call in the script or
// by editing the field store between two runs, and then the check runs on them. The helpers reach
// these files directly, so they are used after RunHostScript has returned, and those that open a
// unit close it again before the next run.
const char kCheckFieldStore[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat";
constexpr int kCheckTestUnit = 9;

// False means that the store could not be opened. A segment that holds nothing still gives true,
// with a list of zeros and the version text, six bytes with its terminating zero, which
// WriteCheckStrips can store.
bool ReadCheckStrips(TerminalStripList& strips) {
  if (DataBaseUnitOpen(kCheckTestUnit, kCheckFieldStore, 0) < 0) return false;
  memset(&strips, 0, sizeof strips);
  int length = 0;
  DataBaseSegmensRead(kCheckTestUnit, 0, 3, 2, &strips, sizeof strips, &length);
  DataBaseUnitClose(kCheckTestUnit);
  if (length <= 0) memcpy(strips.version, "V10.0", 6);  // a field without a list of its own
  return true;
}

bool WriteCheckStrips(const TerminalStripList& strips) {
  if (DataBaseUnitOpen(kCheckTestUnit, kCheckFieldStore, 1) < 0) return false;
  // Same address as in ReadCheckStrips: 0, 3, 2. The result is kept so that the unit is closed
  // after a failed write as well.
  const bool ok = DataBaseSegmensWrite(kCheckTestUnit, 0, 3, 2, &strips, sizeof strips) >= 0;
  DataBaseUnitClose(kCheckTestUnit);
  return ok;
}

// Ticks 1705 first, because 1706 and 1707 are disabled while the report is off. The text in 1707
// becomes the file name, so the report is read from Check.txt.
const char kCheckRun[] =
    "dialog ApplDialogBox check 1705 1 check 1706 1 text 1707 Check check 32120 0 click 1819 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "dialog StrovanBox answer ok\n";

TEST(AnalyraCheckRunInTheHost, TheDefaultSelectionIsNamedAndASharedStripOrderIsRepaired) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  // Makes the facility and stops there: the store has to be edited before the check, so the check
  // gets a second run with its own clock and start lines.
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityMade("SchemoraMakeAnalysisFacility")));
  TerminalStripList strips;
  ASSERT_TRUE(ReadCheckStrips(strips));
  const int first = 0, second = 1;
  // Clears the orders and then gives the first two strips the same number, 1; after the repair the
  // first still has 1 and the second has 2.
  memset(strips.order, 0, sizeof strips.order);
  strips.order[first] = 1;
  strips.order[second] = 1;
  ASSERT_TRUE(WriteCheckStrips(strips));

  ASSERT_TRUE(testsupport::RunHostScript(root, std::string("clock 2024-02-12 10:00:00\nstrict on\nstart\n") + kCheckRun));
  const std::string report = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Check.txt");
  EXPECT_NE(report.find("Ellen\xf5rz\xe9s jelent\xe9se"), std::string::npos) << report;
  // Each search starts at the previous match, so the heads must appear in this order. A miss
  // leaves the position where it was, and the heads after it are still judged.
  size_t at = 0;
  for (const char* head : {"   -K\xe9sz\xfcl\xe9kr\xe9szek elhelyez\xe9se", "   -K\xe9sz\xfcl\xe9kek a k\xe9sz\xfcl\xe9k adatb\xe1zissal",
                           "   -K\xe1""belek a k\xe1""bel adatb\xe1zissal", "   -Sorkapocsl\xe9""cek a sorkapocs adatb\xe1zissal",
                           "   -Szekr\xe9nyszimb\xf3lumok a szekr\xe9ny adatb\xe1zissal"}) {
    const size_t found = report.find(head, at);
    EXPECT_NE(found, std::string::npos) << "in the table's order: " << head;
    if (found != std::string::npos) at = found;
  }
  EXPECT_NE(report.find("A sorkapocsl\xe9""cek sorrendje nem egy\xe9rtelm\xfb."), std::string::npos) << "message 812";
  EXPECT_NE(report.find("A sorrend a jav\xedt\xe1s ut\xe1n:"), std::string::npos);
  TerminalStripList after;
  ASSERT_TRUE(ReadCheckStrips(after));
  EXPECT_EQ(after.order[first], 1);
  EXPECT_EQ(after.order[second], 2);
}

// The core names of cable entry 0 of a cable file's bytes.
std::vector<std::string> CheckCableCores(const std::string& file) {
  std::vector<std::string> out;
  if (file.size() < sizeof(PlaceCableTable)) return out;
  PlaceCableTable table;
  memcpy(&table, file.data(), sizeof table);
  const size_t at = static_cast<size_t>(table.entries[0].record_offset);
  // An offset of 0 or less, or one that leaves no room for the fixed part of the record, gives an
  // empty list, which then fails the comparison in the test.
  if (table.entries[0].record_offset <= 0 || at + sizeof(CableRecord) > file.size()) return out;
  CableRecordBuffer buffer;
  memset(&buffer, 0, sizeof buffer);
  // The file may end before the full buffer does; the bytes that are missing stay zero from the
  // memset and read as empty names.
  memcpy(&buffer, file.data() + at, std::min(sizeof buffer, file.size() - at));
  for (int k = 0; k < buffer.record.core_count && k < kCableCores; ++k)
    out.emplace_back(buffer.cores[k].name, strnlen(buffer.cores[k].name, sizeof buffer.cores[k].name));
  return out;
}

TEST(AnalyraCheckRunInTheHost, RenamedTypesAnOlderMakerDatabaseAndRenamedCableCoresAreFound) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  // SchemoraMakeCheckDatabases is called after the facility's lines and before the check is
  // started, so the check meets databases that differ from what the field recorded.
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityRunStart("SchemoraMakeAnalysisFacility") +
                                                   "call SchemoraFacility.Dll SchemoraMakeCheckDatabases = 0\n" + kCheckRun));
  const std::string report = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Check.txt");
  EXPECT_NE(report.find("Ellen\xf5rz\xe9s jelent\xe9se"), std::string::npos) << report;
  EXPECT_NE(report.find("   -K\xe9sz\xfcl\xe9kek a k\xe9sz\xfcl\xe9k adatb\xe1zissal"), std::string::npos) << "the head";
  // The device: 654 with its lines, then 656 with the database's name.
  const size_t device = report.find("A k\xe9sz\xfcl\xe9k adatai elt\xe9rnek az adatb\xe1zisbeliekt\xf5l:");
  // A result of npos must stop the test here, because the finds below start from this position to
  // tie each line to its own message.
  ASSERT_NE(device, std::string::npos) << report;
  const size_t renamed = report.find("A k\xe9sz\xfcl\xe9k t\xedpus\xe1nak neve elt\xe9r az adatb\xe1zisbelit\xf5l!", device);
  EXPECT_NE(report.find("-K20", device), std::string::npos);
  ASSERT_NE(renamed, std::string::npos) << report;
  EXPECT_NE(report.find(": TYPE-A2", renamed), std::string::npos);
  // The maker's device database is at version 1, the device was entered from its version 3.
  const size_t older = report.find("A gy\xe1rt\xf3i adatb\xe1zis r\xe9gebbi, mint az elem megad\xe1sakor!");
  ASSERT_NE(older, std::string::npos) << report;
  EXPECT_NE(report.find("Adatb\xe1zis: [WAGO]", older), std::string::npos);
  EXPECT_NE(report.find("-K21", older), std::string::npos);
  EXPECT_NE(report.find("   -K\xe9sz\xfcl\xe9k megad\xe1skori verzi\xf3: 3 <---> K\xe9sz\xfcl\xe9k adatb\xe1zis verzi\xf3= 1", older),
            std::string::npos);
  // The cable: 683 with its lines, 774 and one line per core.
  const size_t cable = report.find("A k\xe1""bel adatai elt\xe9rnek az adatb\xe1zisbeliekt\xf5l:");
  ASSERT_NE(cable, std::string::npos) << report;
  EXPECT_NE(report.find("A k\xe1""bel ereinek neve elt\xe9r az adatb\xe1zisbeliekt\xf5l!", cable), std::string::npos);
  for (const char* core : {"'BK' -> 'L1'", "'BN' -> 'L2'", "'GY' -> 'L3'"})
    EXPECT_NE(report.find(core, cable), std::string::npos) << core;
  // The report shows old and new names; the cable file has to hold the new ones, which shows that
  // the names were stored and not just reported.
  EXPECT_EQ(CheckCableCores(root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1")),
            (std::vector<std::string>{"L1", "L2", "L3"}));
}


// The records of a page's drawing as "<kind> <layer> <graphic type>", read from its file.
std::vector<std::string> CheckPageRecords(int page) {
  std::vector<std::string> out;
  char name[32];
  snprintf(name, sizeof name, "Aram_%i.Grf", page);
  DrawingDataAdress(1);
  if (LoadStrovanTervlap(0, common::kPlanPageSignature, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\", name, nullptr, 0, 0) != 1)
    return out;
  rewind_record();
  // The layer and the type belong to the record that next_record has just reached, so they are
  // read before the next call; kind 0 ends the walk.
  for (int kind = next_record(DC_WALK_ALL, 1); kind != 0; kind = next_record(DC_WALK_ALL, 1))
    out.push_back(std::to_string(kind) + " " + std::to_string(get_record_layer()) + " " + std::to_string(GetGrafikType()));
  grafik_layers_clear();
  return out;
}

// The recorded rotation of a device's first part in the field store; -1 when it cannot be read.
int CheckFirstPartRotation(int device) {
  if (DataBaseUnitOpen(kCheckTestUnit, kCheckFieldStore, 0) < 0) return -1;
  std::vector<char> table(sizeof(DevicePartTable), 0);
  int length = 0;
  DataBaseSegmensRead(kCheckTestUnit, 3, device, 2, table.data(), static_cast<int>(table.size()), &length);
  DataBaseUnitClose(kCheckTestUnit);
  // The stored table may be shorter than DevicePartTable, so the length must reach at least to the
  // end of the first part; otherwise the zeros of the buffer would pass for a rotation of 0.
  if (length < static_cast<int>(offsetof(DevicePartTable, parts) + sizeof(DevicePartRecord))) return -1;
  DevicePartRecord part;
  memcpy(&part, table.data() + offsetof(DevicePartTable, parts), sizeof part);
  return part.rotation;
}

TEST(AnalyraCheckRunInTheHost, TheLayerRepairMovesAConnectionNameAndATurnedPartTakesItsCellsTurn) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  // 1823 is clicked before 1819, so that the selection taken in SetElemzesBox is in force when the
  // check starts.
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityRunStart("SchemoraMakeAnalysisFacility") +
                                                   "call SchemoraFacility.Dll SchemoraMakeCheckPage = 0\n"
                                                   "dialog ApplDialogBox click 1823 check 1705 1 check 1706 1 check 32120 0 "
                                                   "text 1707 CheckLayers click 1819 answer ok\n"
                                                   "dialog SetElemzesBox click 1122 click 1\n"
                                                   "dialog Elemzes settle click 2\n"
                                                   "command 32103\n"
                                                   "dialog StrovanBox answer ok\n"));
  // Kind 5, layer 12, graphic type 20004. Comparing the whole list also shows that no copy stayed
  // behind on layer 5, from which the text was moved.
  EXPECT_EQ(CheckPageRecords(4), (std::vector<std::string>{"5 12 20004"})) << "the text on layer 12, the only record";
  EXPECT_EQ(CheckFirstPartRotation(30), 1) << "the quarter turn of its cells";

  const std::string report = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/CheckLayers.txt");
  EXPECT_NE(report.find("   -Grafikus t\xedpusukhoz nem ill\xf5 r\xe9tegen \xe1ll\xf3 rajzelemek"), std::string::npos)
      << "the layer check named at the head" << report;
  const size_t turned = report.find("-K30 /(1) ---> Forgat\xe1s \xe9rt\xe9k jav\xedt\xe1sa!");
  EXPECT_NE(turned, std::string::npos) << report;
  const size_t found = report.find(":[ 766]:");
  ASSERT_NE(found, std::string::npos) << report;
  const size_t moved = report.find(" --- Jav\xedtva.", found);
  ASSERT_NE(moved, std::string::npos) << "the move's line after the description";
  // Keeps just the text between message 766 and the line that reports the move, so the lines
  // looked for must belong to this element. The layer given there is 5, the one before the move.
  const std::string description = report.substr(found, moved - found);
  for (const char* line : {"-R\xe9teg: '' (5.)", "Sz\xf6veg: X4", "-Poz\xed" "ci\xf3 X: 150.00 [mm]", "-Poz\xed" "ci\xf3 Y: 120.00 [mm]",
                           "-Karaktermagass\xe1g: 3.50"})
    EXPECT_NE(description.find(line), std::string::npos) << line << "\n" << description;
}

}  // namespace
