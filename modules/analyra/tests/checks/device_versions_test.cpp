// The device database check of the check run: the devices of the plan's designation groups against
// the project's device database and the makers' certified ones, the findings written once per
// device with its lines, the attributes repaired in the device record.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <tabulon.h>
#include "testsupport/hubrix_double/hubrix_double.h"

#include "database_check_fixture.h"
#include "checks/database_checks.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_lists.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "search/search_work.h"

namespace analyratest {
namespace {

// Unit for the maker's database, kept apart from kDeviceDataBaseUnit so that one test can hold
// both databases. TearDown closes it after each test, also where it was not opened.
constexpr int kDeviceMakerUnit = 22;

#pragma pack(push, 1)
struct DeviceTestNameItem {
  int16_t element;
  char name[37];
};
struct DeviceTestTypeItem {
  int16_t element;
  char name[37];
  int32_t flags;
};
// Packed to one-byte alignment: flags follows the text directly at offset 65 and the item takes 69
// bytes. With default alignment the compiler would move flags to offset 68 and the stored items
// would change their layout.
struct DeviceTestNominalItem {
  int16_t element;
  char text[63];
  int32_t flags;
};
#pragma pack(pop)

// The index of the first line holding the text; -1 none.
int FirstDeviceLine(const std::vector<std::string>& lines, const std::string& text) {
  // Tests compare these indexes to check the order of lines. As -1 sorts before any real index, a
  // test must also make sure that the line it expects first is there at all.
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// Works by difference: SetUp writes a database, StoreDevice files a device that agrees with it
// except for what the test edits, and Run returns the report of the check. A finding can then be
// traced to the edit alone.
class DeviceVersionsTest : public DatabaseCheckFixture {
 protected:
  void SetUp() override {
    SetUpChecks({1});
    // The device model is global state, so it is emptied here and again in TearDown; otherwise the
    // parts and points of one test's device would still stand there in the next.
    common::Devices() = common::DeviceModelState();
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(CreateMasterDataFile(analyra::kDeviceDataBaseUnit, common::MasterDataFolder(), "Keszulek", levels,
                                   common::kDeviceSignature),
              0);
    DeviceTypes(analyra::kDeviceDataBaseUnit);
    // The check starts with the database closed. A test that wants to change the database has to
    // open it first and close it again.
    CloseDataBaseUnitQuiet(analyra::kDeviceDataBaseUnit);
    // StoreDevice copies the geometry of the parts from this frame, so it must be filled before a
    // device is stored.
    common::FillDefaultSymbolFrame(&frame);
    // Set to zero so that a test can expect the exact number of steps of its own run.
    common::PageRun().counter = 0;
  }
  void TearDown() override {
    CloseDataBaseUnitQuiet(kDeviceMakerUnit);
    common::Devices() = common::DeviceModelState();
    DatabaseCheckFixture::TearDown();
  }

  // Into the open unit: device name 1 "Kontaktor" with the attributes "U", "I", "?"; its types
  // 1 "TYPE-A" (nominal data 1 "230V\t10A" listed, 2 "24V\t16A" not) and 2 "TYPE-B", each with
  // two symbol points (points "A1", "A2") and two box points ("X1" "in", "X2" "out"); TYPE-B
  // offers the choice between the two kinds of points.
  static void DeviceTypes(int unit) {
    ASSERT_TRUE(common::WriteNamedElement(unit, 2, 1, "Kontaktor", 0, 5));
    // The writer is given just the unit and the number; the texts come from this shared record. It
    // has to be cleared and filled before the call, or remains of earlier use would be written
    // too.
    AttributeTexts& a = common::ElementRecords().attributes;
    memset(&a, 0, sizeof a);
    strcpy(a.texts[0], "U");
    strcpy(a.texts[1], "I");
    strcpy(a.texts[2], "?");
    ASSERT_GE(WriteAttributeTexts(unit, 1), 0);
    // Both types get the same points. They differ in name, options and nominal list, so a device
    // moved from TYPE-A to TYPE-B still agrees with its type in parts and points.
    for (int type : {1, 2}) {
      ASSERT_TRUE(common::WriteNamedElement(unit, 3, type, type == 1 ? "TYPE-A" : "TYPE-B", 1, 12));
      DeviceConnectPointList& symbols = common::DeviceConnectPoints();
      memset(&symbols, 0, sizeof symbols);
      // Two symbols here and two box points below are the counts that StoreDevice enters as
      // symbolPartCount and terminalPointCount; change them together.
      symbols.count = 2;
      for (int i = 0; i < 2; ++i) {
        symbols.items[i].pointCount = 2;
        symbols.items[i].symbol_number = 3;
        for (int k = 0; k < 2; ++k) snprintf(symbols.items[i].points[k].name, 9, "A%i", k + 1);
      }
      ASSERT_GE(WriteDeviceSymbolConnectPoints(unit, type, 0), 0);
      BoxConnectPointList& box = common::BoxConnectPoints();
      memset(&box, 0, sizeof box);
      box.count = 2;
      strcpy(box.items[0].name, "X1");
      strcpy(box.items[0].text, "in");
      strcpy(box.items[1].name, "X2");
      strcpy(box.items[1].text, "out");
      ASSERT_GE(WriteDeviceBoxConnectPoints(unit, type, 0), 0);
    }
    // Written for type 2 alone. Type 1 gets no options here, so useMode 3 on a TYPE-A device gives
    // 823, while TYPE-B gives 822 or 820 depending on the device's useMode.
    uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {};
    options[6] = 1;
    ASSERT_GE(WriteDeviceTypeOptions(unit, 3, 2, 12, options), 0);
    ASSERT_TRUE(common::WriteNamedElement(unit, 4, 1, "230V\t10A", 1, 3));
    ASSERT_TRUE(common::WriteNamedElement(unit, 4, 2, "24V\t16A", 1, 3));
    // Nominal data 2 exist as an element but are missing from this list, which is what finding 809
    // needs. The 18 equals the 17 characters of the tag and its closing zero.
    ASSERT_TRUE(common::WriteElementList<DeviceTestNominalItem>(unit, 3, 1, {{1, "230V\t10A", 0}}, "NominalList_V10.0", 18));
    // An empty list: a device of TYPE-B can have no listed nominal data, so the cases that switch
    // to this type also set nominalReference to 0.
    ASSERT_TRUE(common::WriteElementList<DeviceTestNominalItem>(unit, 3, 2, {}, "NominalList_V10.0", 18));
  }

  // Device `device` "-K<device>" of TYPE-A with nominal data 1, its two parts (symbol 3, on page
  // 1 at columns 10 and 20 of row 5) and two points as the database and the default frame have
  // them, then changed by `edit`, stored and filed in group "K".
  void StoreDevice(int device, const std::function<void(common::DeviceModelState&)>& edit = nullptr) {
    DeviceWorkRecord& w = NewDevice(device);
    common::DeviceModelState& s = common::Devices();
    w.typeReference = 1;
    strcpy(w.typeName, "TYPE-A");
    w.nominalReference = 1;
    strcpy(w.nominalText, "230V\t10A");
    strcpy(w.attributeTexts[0], "U");
    strcpy(w.attributeTexts[1], "I");
    strcpy(w.attributeTexts[2], "?");
    w.placeNumber = 1;
    w.symbolPartCount = 2;
    w.terminalPointCount = 2;
    for (int i = 0; i < 2; ++i) {
      DevicePartRecord& p = s.parts.parts[i];
      p.symbolNumber = 3;
      p.state = 2;
      p.placeNumber = 1;
      p.pageNumber = 1;
      // Gives column 10 for the first part and 20 for the second.
      p.column = static_cast<int16_t>(10 + 10 * i);
      p.row = 5;
      p.terminalCount = frame.connectPointCount;
      // The order is left, lower, right, upper, so a test that adds 1 to rect[2] moves the right
      // edge.
      p.rect[0] = frame.frame.left[0];
      p.rect[1] = frame.frame.lower[0];
      p.rect[2] = frame.frame.right[0];
      p.rect[3] = frame.frame.upper[0];
      for (int k = 0; k < frame.connectPointCount; ++k) {
        p.terminals[k].x = frame.connectPoints[k].position[0][0];
        p.terminals[k].y = frame.connectPoints[k].position[0][1];
        snprintf(p.terminals[k].name, sizeof p.terminals[k].name, "A%i", k + 1);
      }
    }
    strcpy(s.boxes.points[0].name, "X1");
    strcpy(s.boxes.points[0].description, "in");
    strcpy(s.boxes.points[1].name, "X2");
    strcpy(s.boxes.points[1].description, "out");
    // Runs after all fields are filled and before the device is stored, so an edit names just its
    // own difference. The default null function tests false and leaves the device in agreement
    // with the database.
    if (edit) edit(s);
    StoreCurrentDevice(device);
  }
  std::vector<std::string> Run() {
    // The group index is read from the store again, because StoreDevice has filed devices since
    // the fixture was set up.
    ReadGroupIndexTable(common::Stores().fieldUnit);
    analyra::CheckPlanDevices();
    return Report();
  }
  // The longest stretch of a text's own words between its conversions (the whole of a text
  // without conversions): what each line written with it holds.
  std::string Head(int id) {
    // For "Type %3i: missing" the pieces are "Type " and ": missing", and the longer second one is
    // returned. Of two equally long pieces the earlier one wins.
    const std::string t = Text(id);
    std::string best, piece;
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i] != '%') {
        piece += t[i];
        continue;
      }
      if (piece.size() > best.size()) best = piece;
      piece.clear();
      // Jumps to the letter that ends the conversion, so widths and flags as in "%-5s" do not get
      // into a piece. If no such letter follows, the loop ends with an empty piece and the best
      // one so far is returned.
      i = t.find_first_of("ids", i + 1);
      if (i == std::string::npos) break;
    }
    return piece.size() > best.size() ? piece : best;
  }
  SymbolFrameRecord frame = {};
};

TEST_F(DeviceVersionsTest, ADeviceAsTheDatabaseHasItGivesNoLine) {
  // The baseline for the other tests: were the unedited device to give a finding, their counts of
  // one would no longer speak for their edits.
  StoreDevice(1);
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(ond->error_count, 0);
  EXPECT_EQ(CountLines(lines, ":[ 654]:"), 0);
  EXPECT_EQ(common::PageRun().counter, 1) << "one step for the one group";
}

TEST_F(DeviceVersionsTest, EachDifferenceGivesItsFindingOnceWithTheDeviceLines) {
  using Edit = std::function<void(common::DeviceModelState&)>;
  struct Case {
    const char* why;
    Edit edit;
    // Number of the finding's text. Its head must stand in exactly one line, so the edit of a case
    // may not cause the same finding twice.
    int finding;            // the text expected once (a format: its head)
    const char* extra;      // a further line expected, or null
  };
  const Case kCases[] = {
      {"the type is gone", [](common::DeviceModelState& s) { s.work.typeReference = 9; }, 655, " [    9.]"},
      {"the nominal data are gone", [](common::DeviceModelState& s) { s.work.nominalReference = 7; }, 657, " [    7.]"},
      {"the nominal data were renamed",
       [](common::DeviceModelState& s) { strcpy(s.work.nominalText, "230V\t12A"); }, 658, "-> "},
      {"nominal data the type does not list",
       [](common::DeviceModelState& s) {
         // Reference and text change together. Nominal data 2 exist under exactly this text, so
         // neither 657 nor 658 applies and what remains is that TYPE-A does not list them.
         s.work.nominalReference = 2;
         strcpy(s.work.nominalText, "24V\t16A");
       },
       809, ":TYPE-A"},
      {"a part more than the type has", [](common::DeviceModelState& s) { s.work.symbolPartCount = 3; }, 659, nullptr},
      {"a point less than the type has", [](common::DeviceModelState& s) { s.work.terminalPointCount = 1; }, 660,
       nullptr},
      {"a terminal point renamed", [](common::DeviceModelState& s) { strcpy(s.boxes.points[1].name, "X9"); }, 663,
       "'X9' (out) <-> 'X2' (out)"},
      {"a terminal point described otherwise",
       [](common::DeviceModelState& s) { strcpy(s.boxes.points[0].description, "IN"); }, 664, nullptr},
      {"a part's point renamed", [](common::DeviceModelState& s) { strcpy(s.parts.parts[1].terminals[0].name, "B1"); },
       668, "'B1' <-> 'A1'"},
      {"a part's frame moved", [](common::DeviceModelState& s) { s.parts.parts[0].rect[2] += 1; }, 666, ") -> ("},
      {"a part's point moved", [](common::DeviceModelState& s) { s.parts.parts[0].terminals[1].x += 0.5f; }, 667, ") -> ("},
      {"a part with a point less than its frame",
       [](common::DeviceModelState& s) { s.parts.parts[0].terminalCount = 1; }, 665, nullptr},
      {"one kind of points where the type offers no choice", [](common::DeviceModelState& s) { s.work.useMode = 3; },
       823, nullptr},
      {"a type with the choice and a device that made none",
       [](common::DeviceModelState& s) {
         // The name has to follow the reference: type 2 recorded as "TYPE-A" would count as
         // renamed and bring finding 656 instead.
         s.work.typeReference = 2;
         strcpy(s.work.typeName, "TYPE-B");
         s.work.nominalReference = 0;
       },
       822, nullptr},
      {"a type with the choice and a device of neither kind",
       [](common::DeviceModelState& s) {
         s.work.typeReference = 2;
         strcpy(s.work.typeName, "TYPE-B");
         s.work.nominalReference = 0;
         // The single difference from the case before, which leaves useMode as NewDevice set it
         // and expects 822.
         s.work.useMode = 1;
       },
       820, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    // SetUp runs once for the whole table, and each case stores device 1 again and expects counts
    // of exactly one, so every case needs a fresh start.
    Restart();
    StoreDevice(1, c.edit);
    const std::vector<std::string> lines = Run();
    EXPECT_EQ(ond->error_count, 1) << "message 654 once";
    EXPECT_EQ(CountLines(lines, ":[ 654]:"), 1);
    EXPECT_EQ(CountLines(lines, Head(c.finding)), 1) << c.finding;
    EXPECT_EQ(CountLines(lines, "-K1"), 1) << "the device line";
    EXPECT_EQ(CountLines(lines, "Adatb\xe1zis: [<L\xe9tes\xedtm\xe9ny>]"), 1);
    if (c.extra) {
      EXPECT_EQ(CountLines(lines, c.extra), 1) << c.extra;
    }
    // The literal is split after \xed because a hex escape takes in all hex digits that follow,
    // and the "c" of the next syllable is one.
    const int position = CountLines(lines, "   -Poz\xed" "ci\xf3: ");
    // The findings 665 to 668 concern a single part and need its place on the page: 665 expects
    // one position line, 660 or 809 none.
    EXPECT_EQ(position, c.finding >= 665 && c.finding <= 668 ? 1 : 0) << "the position line of a part finding";
  }
}

TEST_F(DeviceVersionsTest, ARenamedTypeGivesTheNewNameAndLeavesTheNominalDataUncompared) {
  StoreDevice(1, [](common::DeviceModelState& s) {
    strcpy(s.work.typeName, "TYPE-OLD");
    // Differs from the database's "230V\t10A" and would give 658 by itself. That 658 is absent
    // below shows that a renamed type ends the comparison before the nominal data.
    strcpy(s.work.nominalText, "400V");
  });
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(ond->error_count, 1);
  const int header = FirstDeviceLine(lines, ":[ 654]:");
  const int finding = FirstDeviceLine(lines, Text(656));
  // Checked first, since a header that was not found would be -1 and any finding would then come
  // after it.
  ASSERT_GE(header, 0);
  EXPECT_GT(finding, header) << "the device lines first";
  EXPECT_EQ(CountLines(lines, Text(656) + "-> " + analyra::SearchCentralText(163, "T\xedpus") + ": TYPE-A"), 1);
  EXPECT_EQ(CountLines(lines, ": TYPE-OLD"), 1) << "the device line names the recorded type";
  EXPECT_EQ(CountLines(lines, Text(658)), 0);
}

TEST_F(DeviceVersionsTest, AttributesThatDifferOnlyInCaseAreReportedAndTakenFromTheDatabase) {
  StoreDevice(1, [](common::DeviceModelState& s) {
    strcpy(s.work.attributeTexts[0], "u");
    strcpy(s.work.attributeTexts[1], "i");
    // The first two attributes differ from the database by case alone, this one by the character
    // itself; all three are expected to be reported and replaced.
    strcpy(s.work.attributeTexts[2], "Q");
  });
  // The expected record starts from what the store returns, not from what the test filled in, so
  // that the memcmp at the end covers all fields as they were really stored.
  ASSERT_GE(ReadDeviceWorkRecord(common::Stores().fieldUnit, 1, 1, 1), 0);
  // A copy, not a reference: the later read fills the current device anew.
  DeviceWorkRecord expected = common::CurrentDevice();
  strcpy(expected.attributeTexts[0], "U");
  strcpy(expected.attributeTexts[1], "I");
  // Clears the whole field before the new text, because memcmp also compares the bytes after the
  // closing zero.
  memset(expected.attributeTexts[2], 0, 21);
  strcpy(expected.attributeTexts[2], "?");
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(ond->error_count, 0) << "a repair line, no message";
  EXPECT_EQ(CountLines(lines, "Jellemz\xf5 1: u  <-> U:"), 1);
  EXPECT_EQ(CountLines(lines, "Jellemz\xf5 2: i  <-> I:"), 1);
  EXPECT_EQ(CountLines(lines, "Jellemz\xf5 3: Q  <-> ?:"), 1);
  // Read back from the store, so the test proves that the repair was written and not just made in
  // memory.
  ASSERT_GE(ReadDeviceWorkRecord(common::Stores().fieldUnit, 1, 1, 1), 0);
  EXPECT_EQ(memcmp(&common::CurrentDevice(), &expected, sizeof expected), 0) << "only the attributes changed";
}

TEST_F(DeviceVersionsTest, TwoFaultyPartsGetThePositionLineOnceBeforeTheFirstFinding) {
  StoreDevice(1, [](common::DeviceModelState& s) {
    // Both parts get the same fault. Two findings 665 but a single position line show that the
    // line is not repeated for the second part.
    s.parts.parts[0].terminalCount = 1;
    s.parts.parts[1].terminalCount = 1;
  });
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(CountLines(lines, "   -Poz\xed" "ci\xf3: "), 1);
  const int position = FirstDeviceLine(lines, "   -Poz\xed" "ci\xf3: ");
  const int finding = FirstDeviceLine(lines, Head(665));
  EXPECT_EQ(CountLines(lines, Head(665)), 2);
  EXPECT_LT(position, finding);
  // Together with the check above this fixes the order: device line, position line, findings.
  EXPECT_GT(position, FirstDeviceLine(lines, "-K1"));
}

TEST_F(DeviceVersionsTest, AnUntypedDeviceHasOnlyItsPartsCompared) {
  StoreDevice(1, [](common::DeviceModelState& s) {
    // Without a type there are no point names to compare with. The moved frame is still reported
    // as 666, since frames are compared with the symbol, while the renamed point gives no 668.
    s.work.typeReference = -1;
    s.parts.parts[1].rect[0] -= 2;
    strcpy(s.parts.parts[1].terminals[0].name, "B1");
  });
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(CountLines(lines, Head(666)), 1);
  EXPECT_EQ(CountLines(lines, Head(668)), 0) << "without names";
}

TEST_F(DeviceVersionsTest, AMakersDatabaseThatWillNotOpenSkipsTheDeviceButNotItsSubDevices) {
  StoreDevice(1, [](common::DeviceModelState& s) {
    DeviceWorkRecord& w = s.work;
    strcpy(w.typeSource, "Gyarto");
    strcpy(w.typeName, "GONE");  // not compared: its database is away
    w.subFirstPart = 2;
    w.subFirstPoint = 2;
    // Type 2 is TYPE-B in the project's database, so the recorded "TYPE-OLD" gives the sub-device
    // a finding even though the maker's database does not open.
    w.subTypeReferences[0] = 2;
    strcpy(w.subTypeNames[0], "TYPE-OLD");
    strcpy(w.subPrefixes[0], "S");
  });
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 0);
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(CountLines(lines, ":[ 562]:"), 1);
  EXPECT_EQ(CountLines(lines, "Adatb\xe1zis: [Gyarto]"), 1);
  EXPECT_EQ(CountLines(lines, ": GONE"), 1) << "the device's lines after 562";
  // The count of one proves two things: the sub-device was compared, and the device's own "GONE"
  // was not, as that would have added a second line.
  EXPECT_EQ(CountLines(lines, Text(656) + "-> "), 1) << "the sub-device's renamed type";
  EXPECT_EQ(CountLines(lines, "-K1/S*"), 1) << "the sub-device's line";
  EXPECT_LT(FirstDeviceLine(lines, ":[ 562]:"), FirstDeviceLine(lines, ":[ 654]:"));
}

TEST_F(DeviceVersionsTest, AnOlderMakersDatabaseIsReportedWithBothVersionsAndStillCompared) {
  const short levels[] = {129, 512, 2048, 8192, 16000, 0};
  ASSERT_GE(CreateMasterDataFile(kDeviceMakerUnit, common::MasterDataFolder(), "Gyarto", levels, common::kDeviceSignature), 0);
  DeviceTypes(kDeviceMakerUnit);
  // Renames type 1 in the maker's database alone. The project's database still calls it TYPE-A, so
  // a finding with TYPE-M can come from nowhere but the maker's.
  ASSERT_TRUE(common::WriteNamedElement(kDeviceMakerUnit, 3, 1, "TYPE-M", 1, 12));
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", kDeviceMakerUnit);
  hubrix_double::SetResult("GetQualifiedDataBase_Manufacturer_ListaNumber", 2);
  // The device records version 5. A database of version 4 is older and brings the version line and
  // message 563; version 6 brings neither.
  for (int inDataBase : {4, 6}) {
    SCOPED_TRACE(inDataBase);
    Restart();
    hubrix_double::SetResult("GetOpenedQualifiedDataBase_Manufacturer", inDataBase);
    StoreDevice(1, [](common::DeviceModelState& s) {
      ManufacturerRef maker = {};
      strcpy(maker.name, "Gyarto");
      maker.version = 5;
      // The whole structure is copied over the field, as the source carries the version number
      // along with the name; a string copy would stop at the end of the name.
      memcpy(s.work.typeSource, &maker, sizeof maker);
    });
    const std::vector<std::string> lines = Run();
    char line[120];
    snprintf(line, sizeof line, "   -K\xe9sz\xfcl\xe9k megad\xe1skori verzi\xf3: 5 <---> K\xe9sz\xfcl\xe9k adatb\xe1zis verzi\xf3= %i",
             inDataBase);
    EXPECT_EQ(CountLines(lines, line), inDataBase < 5 ? 1 : 0);
    EXPECT_EQ(CountLines(lines, ":[ 563]:"), inDataBase < 5 ? 1 : 0);
    EXPECT_EQ(CountLines(lines, Text(656) + "-> " + analyra::SearchCentralText(163, "T\xedpus") + ": TYPE-M"), 1)
        << "compared with the maker's database";
  }
}

TEST_F(DeviceVersionsTest, ADamagedNominalListReadsAsOneWithoutTheDevicesNominalData) {
  ASSERT_GE(OpenMasterDataFile(analyra::kDeviceDataBaseUnit, common::MasterDataFolder(), MASTERDATA_DEVICES, "Keszulek",
                               common::kDeviceSignature, 1),
            0);
  // With its closing zero 15 bytes long, shorter than the tag itself, so no item can follow. It
  // replaces the list of type 1, the type of the stored device.
  const char damaged[] = "NominalList_V1";  // cut inside its tag
  ASSERT_GE(DataBaseSegmensWrite(analyra::kDeviceDataBaseUnit, 3, 1, 1, damaged, sizeof damaged), 0);
  CloseDataBaseUnitQuiet(analyra::kDeviceDataBaseUnit);
  StoreDevice(1);
  const std::vector<std::string> lines = Run();
  // The same finding as for nominal data the type does not list: an unreadable list counts as one
  // without entries.
  EXPECT_EQ(CountLines(lines, Text(809)), 1);
  EXPECT_EQ(CountLines(lines, ":[ 654]:"), 1);
}

TEST_F(DeviceVersionsTest, AStopEndsTheCheckBeforeTheNextDevice) {
  // The device has a fault on purpose. With a device in agreement, the missing message 654 would
  // not show that the stop had any effect.
  StoreDevice(1, [](common::DeviceModelState& s) { strcpy(s.work.typeName, "TYPE-OLD"); });
  ond->OperationRunFlag = 0;
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(CountLines(lines, ":[ 654]:"), 0);
}

}  // namespace
}  // namespace analyratest
