// The place template file: what the writer leaves out and puts in, what the reader takes from a
// file written by hand, and the loads that must not duplicate or touch places.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <testsupport/scratch.h>

#include "libs/places/place_template_file.h"

namespace {

using namespace schemora;

// The code under test opens this path, while Save and Load reach the same file through the scratch
// root as "Two.Pls"; the two names must stay in step.
const char kPlaceTemplateFilePath[] = "C:\\Two.Pls";
const char kPlaceTemplateFileUnnamed[] = "Nincs elnevezve...";

// Only fields 1 and 7 have an id. The empty text for every other number lets a test check that an
// empty id in the file is not matched to such a field.
std::string FieldId(int field) {
  if (field == 1) return "ME01";
  if (field == 7) return "ME07";
  return "";
}

class PlaceTemplateFile : public ::testing::Test {
 protected:
  // 256 records are allocated at once and the same capacity is passed to the reader. Add never
  // grows the vector, so the references it returns stay valid over later calls.
  PlaceTemplateFile() : table(256) {
    project.currentField = 1;
    project.fieldId = FieldId;
    project.unnamedName = kPlaceTemplateFileUnnamed;
  }
  // The place goes to position `count` with number count + 1, so without a change by the test the
  // table order is also the place order. The designation is copied without a length check and must
  // fit its field.
  MountingPlaceRecord& Add(const char* designation, int kind, int field = 1) {
    MountingPlaceRecord& p = table[count];
    FillNewPlace(p, field, count + 1, kPlaceTemplateFileUnnamed);
    strcpy(p.designation, designation);
    p.panel_kind = static_cast<uint8_t>(kind);
    ++count;
    return p;
  }
  std::vector<int> Order() const {
    std::vector<int> order;
    for (int i = 0; i < count; ++i) order.push_back(i);
    return order;
  }
  // EXPECT_TRUE and not ASSERT_TRUE: a fatal assertion returns without a value, which a function
  // returning a string can't do.
  std::string Save() {
    const std::vector<int> order = Order();
    EXPECT_TRUE(WritePlaceTemplateFile(kPlaceTemplateFilePath, table.data(), count, order.data(), count, project));
    return root.ReadFile("Two.Pls");
  }
  // The reader gets `count` by address and adds to the places already there. A test that wants an
  // empty start must reset both the count and the table first.
  PlaceTemplateLoad Load(const std::string& text) {
    root.WriteFile("Two.Pls", text);
    return ReadPlaceTemplateFile(kPlaceTemplateFilePath, table.data(), &count, 256, project);
  }

  testsupport::ScratchRoot root;
  PlaceTemplateProject project;
  std::vector<MountingPlaceRecord> table;
  int count = 0;
};

const std::string kHead = std::string("[HeadLine]\r\nPlaceHead=") + kPlaceTemplateSignature + "\r\n";

TEST_F(PlaceTemplateFile, WritesOnlyWhatDiffersFromANewPlaceInPlaceOrder) {
  Add("A1", 2);
  MountingPlaceRecord& b = Add("B2", 0, 7);
  b.planned_flag = 0;
  strcpy(b.name, "Szekreny");
  // An emptied sign differs from the default one, so it must be written; "#" stands for the empty
  // text. Index 2 is key 3, hence --Sign3=#.
  strcpy(b.rail_signs[2], "");
  // The record holds an offset from 1, the file the first number itself: 99 at index 4 becomes
  // --First5=100.
  b.strip_number_offsets[4] = 99;
  strcpy(b.rail_descriptions[0], "Vezerles");
  Add("", 0);  // no designation: left out, and no gap in the numbering
  Add("C3", 4);
  // C3 is at table position 3, as the place without designation takes position 2, yet its section
  // is [Place2].
  strcpy(table[3].panel_names[1], "");
  const std::string text = Save();

  // rfind from position 0 can match only at the start, so the header must open the file.
  EXPECT_EQ(text.rfind(kHead, 0), 0u);
  // The lines are matched as one run: a -Name or field line between -Place and -Plan would break
  // it, so an unnamed place of the current field must write neither.
  const size_t p0 = text.find("[Place0]\r\n-ID=-1\r\n-Place=A1\r\n-Plan=Y\r\n-Panel=Y\r\n");
  const size_t p1 = text.find("[Place1]\r\n-ID=-1\r\n-Place=B2\r\n-Name=Szekreny\r\n-FieldNumber=7\r\n-FieldName=ME07\r\n");
  const size_t p2 = text.find("[Place2]\r\n-ID=-1\r\n-Place=C3\r\n");
  ASSERT_NE(p0, std::string::npos) << text;
  ASSERT_NE(p1, std::string::npos) << text;
  ASSERT_NE(p2, std::string::npos) << text;
  EXPECT_LT(p0, p1);
  EXPECT_LT(p1, p2);
  EXPECT_EQ(text.find("[Place3]"), std::string::npos);
  // Each section is cut out, so that a key found or missing is judged for its own place alone.
  const std::string a = text.substr(p0, p1 - p0), bSection = text.substr(p1, p2 - p1), c = text.substr(p2);
  // Placeholder names, default signs, first number 1 and empty functions are not written.
  EXPECT_EQ(a.find("--"), std::string::npos) << a;
  EXPECT_EQ(bSection.find("-Plan"), std::string::npos);
  EXPECT_NE(bSection.find("--Sign3=#\r\n"), std::string::npos) << bSection;
  EXPECT_NE(bSection.find("--First5=100\r\n"), std::string::npos);
  EXPECT_NE(bSection.find("--Block1=Vezerles\r\n"), std::string::npos);
  EXPECT_EQ(bSection.find("--Panel"), std::string::npos) << "a place without panels writes no panel names";
  // The letter case carries the kind: kind 2 is written as Y, kind 4 as y.
  EXPECT_NE(c.find("-Panel=y\r\n"), std::string::npos);
  EXPECT_NE(c.find("--Panel2=#\r\n"), std::string::npos) << c;
}

TEST_F(PlaceTemplateFile, ASavedTableLoadsIntoAnEmptyOneAndASecondLoadOnlyRenames) {
  Add("A1", 2);
  MountingPlaceRecord& b = Add("B2", 0, 7);
  strcpy(b.name, "Szekreny");
  // Set on a place without panels, so it must be lost on the way through the file.
  strcpy(b.panel_names[0], "Elso");
  b.strip_number_offsets[61] = 8975;
  strcpy(b.rail_descriptions[61], "Tap");
  const std::string text = Save();
  count = 0;
  table.assign(256, MountingPlaceRecord{});

  PlaceTemplateLoad load = Load(text);
  EXPECT_EQ(load.result, PlaceTemplateRead::Read);
  EXPECT_EQ(load.added, 2);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(table[0].designation, "A1");
  EXPECT_EQ(table[0].panel_kind, 3) << "a new paneled place until the dialog's OK";
  EXPECT_EQ(table[0].place_number, 1);
  EXPECT_EQ(table[0].list_element, -1);
  EXPECT_STREQ(table[0].name, kPlaceTemplateFileUnnamed);
  // The placeholder letters run on past Z: index 25 would be Z, index 26 is AA.
  EXPECT_STREQ(table[0].panel_names[26], "./AA");
  EXPECT_STREQ(table[0].rail_signs[61], "X62");
  EXPECT_EQ(table[1].field_number, 7);
  EXPECT_EQ(table[1].panel_kind, 1);
  EXPECT_EQ(table[1].place_number, 2);
  EXPECT_STREQ(table[1].name, "Szekreny");
  EXPECT_STREQ(table[1].panel_names[0], "./A") << "panel names of a place without panels are not written";
  EXPECT_EQ(table[1].strip_number_offsets[61], 8975);
  EXPECT_STREQ(table[1].rail_descriptions[61], "Tap");

  // The second load finds both places by designation. Both count as renamed, also A1, whose
  // section has no -Name line.
  strcpy(table[1].name, "Old");
  load = Load(text);
  EXPECT_EQ(load.added, 0);
  EXPECT_EQ(load.renamed, 2);
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(table[1].name, "Szekreny");
}

TEST_F(PlaceTemplateFile, ReadsHandWrittenValuesByTheirRules) {
  Add("OLD", 0);
  table[0].place_number = 0;  // a free record: the first place takes it
  const PlaceTemplateLoad load = Load(kHead +
      "[Place0]\r\n-Place=P1\r\n-Panel=Y\r\n-IP=IP69K\r\n--Panel3=#\r\n--Panel4=Kis\r\n--Sign1=#\r\n"
      "--First1=8977\r\n--First2=2\r\n--First3=1\r\n--First4=abc\r\n--Block1=#\r\n--Block2=\r\n"
      "-FieldNumber=1\r\n-FieldName=NOWHERE\r\n"
      "[Place1]\r\n-Place=P2\r\n-IP=IPX4W\r\n-FieldNumber=9\r\n-FieldName=ME07\r\n-Plan=y\r\n"
      "[Place2]\r\n-Place=P3\r\n-FieldNumber=9\r\n-FieldName=\r\n"
      "[Place4]\r\n-Place=NEVER\r\n");
  EXPECT_EQ(load.added, 3);
  ASSERT_EQ(count, 3) << "the first record numbered 0 is reused, and a gap ends the import";
  EXPECT_EQ(table[2].field_number, 9) << "an empty field id matches no field without an id";
  const MountingPlaceRecord& p = table[0];
  EXPECT_STREQ(p.designation, "P1");
  EXPECT_EQ(p.place_number, 1);
  EXPECT_EQ(p.field_number, 1) << "field 1 and an unknown id: the current field";
  EXPECT_EQ(p.planned_flag, 0);
  // Each digit is stored plus 1, the first in the low byte and the second in the next: 6 gives 7,
  // 9 gives 10. The closing letter goes to the top byte.
  const uint32_t ip = static_cast<uint32_t>(p.protection_class);
  EXPECT_EQ(ip, 7u | 10u << 8 | uint32_t('K') << 24);
  EXPECT_STREQ(p.panel_names[2], "");
  EXPECT_STREQ(p.panel_names[3], "Kis");
  EXPECT_STREQ(p.panel_names[4], "./E") << "a missing key keeps the placeholder";
  EXPECT_STREQ(p.rail_signs[0], "");
  EXPECT_EQ(p.strip_number_offsets[0], 0) << "8977 is past what the dialog stores";
  // The file's first number less 1 is stored: 2 gives 1 and 1 gives 0. The text "abc" also ends as
  // 0.
  EXPECT_EQ(p.strip_number_offsets[1], 1);
  EXPECT_EQ(p.strip_number_offsets[2], 0);
  EXPECT_EQ(p.strip_number_offsets[3], 0);
  EXPECT_STREQ(p.rail_descriptions[0], "");
  const MountingPlaceRecord& q = table[1];
  EXPECT_EQ(q.field_number, 7) << "the field id wins over the number";
  EXPECT_EQ(q.place_number, 2);
  EXPECT_EQ(q.planned_flag, 0) << "only a first 'Y' plans the place";
  EXPECT_EQ(static_cast<uint32_t>(q.protection_class), 0u | 5u << 8 | uint32_t('W') << 24);
  EXPECT_EQ(q.panel_kind, 1);
}

TEST_F(PlaceTemplateFile, IpTexts) {
  // A digit is stored plus 1 so that 0 is left for X: IP20BH has 1 in its second byte, IPX4W has 0
  // in its first. A text that doesn't start with IP gives 0 as a whole.
  const struct {
    const char* text;
    uint32_t code;
  } cases[] = {
      {"IP54", 6 | 5 << 8},
      {"IP69K", 7 | 10 << 8 | uint32_t('K') << 24},
      {"IPX4W", 5 << 8 | uint32_t('W') << 24},
      {"IP20BH", 3 | 1 << 8 | uint32_t('B') << 16 | uint32_t('H') << 24},
      {"IP99", 7 | 10 << 8},  // clamped to 6 and 9
      {"IPXX", 0},
      {"XP54", 0},
      {"IP", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(static_cast<uint32_t>(ParsePlaceIpText(c.text)), c.code) << c.text;
}

TEST_F(PlaceTemplateFile, RefusedFilesAndEmptyImportsChangeNothing) {
  Add("A1", 0);
  // The copy covers all 256 records, not just the one in use, so a write past `count` shows too.
  const std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(table.data()),
                                    reinterpret_cast<uint8_t*>(table.data() + 256));
  auto unchanged = [&] {
    return count == 1 && memcmp(before.data(), table.data(), before.size()) == 0;
  };
  EXPECT_EQ(ReadPlaceTemplateFile("C:\\Missing.Pls", table.data(), &count, 256, project).result,
            PlaceTemplateRead::NotOpened);
  EXPECT_TRUE(unchanged());
  EXPECT_EQ(Load("[HeadLine]\r\nPlaceHead=Another Stamp\r\n[Place0]\r\n-Place=B\r\n").result,
            PlaceTemplateRead::ForeignHeader);
  EXPECT_TRUE(unchanged());
  const PlaceTemplateLoad load = Load(kHead + "[Place1]\r\n-Place=B\r\n");
  EXPECT_EQ(load.result, PlaceTemplateRead::Read);
  EXPECT_EQ(load.added, 0);
  EXPECT_TRUE(unchanged()) << "a file whose first section is missing imports nothing";
}

TEST_F(PlaceTemplateFile, AFullTableSkipsNewPlacesButStillRenames) {
  // 127 places count as full although the reader is told of 256 records: the limit is the reader's
  // own.
  for (int i = 0; i < 127; ++i) Add(("P" + std::to_string(i)).c_str(), 0);
  // The refused [Place0] must not end the import, or P5 in the next section would keep its old
  // name.
  const PlaceTemplateLoad load = Load(kHead + "[Place0]\r\n-Place=NEW\r\n[Place1]\r\n-Place=P5\r\n-Name=Uj\r\n"
                                              "[Place2]\r\n-Place=NEW2\r\n");
  EXPECT_TRUE(load.tableFull);
  EXPECT_EQ(load.added, 0);
  EXPECT_EQ(load.renamed, 1);
  EXPECT_EQ(count, 127);
  EXPECT_STREQ(table[5].name, "Uj");
}

}  // namespace
