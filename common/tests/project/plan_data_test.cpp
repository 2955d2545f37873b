// The plan data segments of a field: mounting places with every older layout and the count limit,
// the bus-wire table and its order tables, the terminal strip list with its upgrades, and the
// device-number register.
#include <string.h>

#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/fieldfiles/cable_file.h"
#include "common/pages/page_source.h"
#include "common/project/plan_data_internal.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"

namespace {

// Fields of packed records are compared by value (+field): gtest binds its arguments by reference.

constexpr int kPlanDataFieldUnit = 1;

// Each test starts with an empty field store, a fresh plan state and field 1 current. A test
// writes raw segments through the Write helpers, calls a loader and then looks at the state behind
// common::PlanData(), at the message boxes or at the segments read back. Writing bytes at fixed
// offsets lets a test feed a layout for which no struct is declared here.
class PlanDataTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Freed before the state is replaced: the state holds the places pointer, and a fresh state
    // put over it first would lose the block of the test before.
    FreeSzerhelyRecords();
    common::PlanData() = common::PlanDataState();
    MakeProject(nullptr);  // the field store alone
    ond->project_version_code = 39;
    settings.current_field = 1;
    // The loader of the places reads plan.place_number and plan.place_panel and may write them
    // back, so a selection left by another test must not carry over.
    memset(&plan, 0, sizeof plan);
    ASSERT_EQ(OpenFieldDataFile(nullptr, 0), 0);
    // Tests of newer versions expect this flag to drop to 0, which says something only if it was 1
    // at the start.
    ASSERT_EQ(+ond->field_store_writable, 1);
  }
  void TearDown() override {
    FreeSzerhelyRecords();
    ModuleFixture::TearDown();
  }

  // A failed ASSERT in a helper returns from the helper alone; the test body goes on, so one
  // failed write can be followed by further failures in the same test.
  void Write(int element, int segment, const void* data, size_t size) {
    ASSERT_EQ(DataBaseSegmensWrite(kPlanDataFieldUnit, 0, element, segment, data, static_cast<int>(size)), 0);
  }
  void Write(int element, int segment, const std::vector<uint8_t>& bytes) {
    Write(element, segment, bytes.data(), bytes.size());
  }
  // Gives the segment cut to the length the store reports. A failed read gives an empty vector, so
  // callers check the size before they look at bytes. The buffer has to be larger than any segment
  // read through here.
  std::vector<uint8_t> Read(int element, int segment) {
    std::vector<uint8_t> bytes(20000);
    int length = 0;
    if (DataBaseSegmensRead(kPlanDataFieldUnit, 0, element, segment, bytes.data(), static_cast<int>(bytes.size()), &length) < 0)
      return {};
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  }
  // With a version the whole 10-byte header is written: the 4-byte count and a 6-byte tag, which
  // "V10.0" fills with its terminator. With null only the count is written, and that shorter
  // segment is what marks the untagged layout.
  void WriteHeader(int count, const char* version) {
    MountingPlaceHeader h;
    memset(&h, 0, sizeof h);
    h.count = count;
    if (version) strcpy(h.version, version);
    Write(2, 1, &h, version ? sizeof h : 4);
  }
  // Copies the characters without a terminator. The text ends where the zero-filled buffer goes
  // on, so a text that fills its slot runs straight into the next one, which some tests do on
  // purpose.
  static void Put(std::vector<uint8_t>& b, size_t at, const char* text) { memcpy(&b[at], text, strlen(text)); }
  // Copies the low bytes of the value, lowest first: 123 with width 2 becomes 7B 00. Offsets such
  // as 9 are not aligned, hence memcpy and no typed pointer.
  static void PutInt(std::vector<uint8_t>& b, size_t at, int32_t v, int width) { memcpy(&b[at], &v, width); }
  // Three places numbered 12, none (-1) and 3, with the list elements 40, 41 and 42.
  void StoreNumberedPlaces() {
    std::vector<uint8_t> records(3 * 4722, 0);
    // The list element is at offset 0 of a record and the place number at offset 9, so the number
    // of the second record is at 4722 + 9 = 4731.
    for (int i = 0; i < 3; ++i) PutInt(records, static_cast<size_t>(i) * 4722, 40 + i, 4);
    PutInt(records, 9, 12, 4);
    PutInt(records, 4722 + 9, -1, 4);
    PutInt(records, 2 * 4722 + 9, 3, 4);
    WriteHeader(3, "V10.0");
    Write(2, 2, records);
  }

  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    // The recorded event keeps the message text in name and the window title in caption.
    for (const standin::ui::Event& e : Boxes()) texts.push_back(e.name);
    return texts;
  }
};

// ---- Mounting places ----

TEST_F(PlanDataTest, OlderPlaceLayoutsAreConverted) {
  // One row gives the offsets of a stored layout. In the tagged rows the arrays adjoin: for V9.00
  // the panels end at 64 + 62 * 17 = 1118, the signs at 1118 + 62 * 17 = 2172 and the 2-byte types
  // at 2172 + 62 * 2 = 2296. The untagged row differs: its spacing has (272 - 56) / 9 = 24 slots,
  // while 15 rails are expected to be taken over.
  struct Layout {
    const char* tag;  // null: the untagged layout with its 4-byte header
    size_t size;
    int designationChars, nameAt, rails, panelAt, panelSlot, signsAt, signSlot, typesAt, typeWidth, keptAt;
  };
  const Layout layouts[] = {
      {"V9.00", 2362, 16, 31, 62, 64, 17, 1118, 17, 2172, 2, 2296},
      {"V8.41", 1210, 16, 31, 30, 64, 17, 574, 17, 1084, 2, 1144},
      {"V8.40", 722, 8, 23, 30, 56, 9, 326, 9, 596, 2, 656},
      {"V8.00", 722, 8, 23, 30, 56, 9, 326, 9, 596, 2, 656},
      {nullptr, 584, 8, 23, 15, 56, 9, 272, 9, 488, 4, -1},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.tag ? l.tag : "untagged");
    std::vector<uint8_t> records;
    for (int r = 0; r < 3; ++r) {
      // Whatever is not set below stays zero, which also ends each text.
      std::vector<uint8_t> b(l.size, 0);
      PutInt(b, 0, 7 + r, 4);
      b[4] = 3;
      PutInt(b, 9, r + 1, 4);
      b[13] = 0;  // no panel kind: the designation is kept all the same
      // The designation fills every character it may have. With 16 characters it covers bytes 14
      // to 29, and byte 30 stays zero as its terminator before the name at 31.
      Put(b, 14, std::string(static_cast<size_t>(l.designationChars), 'D').c_str());
      Put(b, static_cast<size_t>(l.nameAt), "Place");
      // The last rail of each array is filled, not the first, because a wrong slot width or rail
      // count in the conversion shows up most clearly there.
      Put(b, static_cast<size_t>(l.panelAt + (l.rails - 1) * l.panelSlot), "P-last");
      Put(b, static_cast<size_t>(l.signsAt + (l.rails - 1) * l.signSlot), "S-last");
      // A 4-byte type is given high bits as well, so that the conversion has to narrow it: 0x70000
      // + 123 must arrive as 123.
      PutInt(b, static_cast<size_t>(l.typesAt), l.typeWidth == 4 ? 0x70000 + 123 : 123, l.typeWidth);
      // keptAt is -1 for the layout without this byte, and the converted record must then hold 0.
      if (l.keptAt >= 0) b[static_cast<size_t>(l.keptAt)] = 0x5A;
      records.insert(records.end(), b.begin(), b.end());
    }
    WriteHeader(3, l.tag);
    Write(2, 2, records);

    ASSERT_EQ(LoadSzerhelyRecords(), 2);
    const common::PlanDataState& s = common::PlanData();
    ASSERT_EQ(s.placeCount, 3);
    // All three records are checked, since a conversion that steps by the wrong record size can
    // still get the first one right.
    for (int r = 0; r < 3; ++r) {
      const MountingPlaceRecord& p = s.places[r];
      EXPECT_EQ(+p.list_element, 7 + r);
      EXPECT_EQ(+p.place_number, r + 1);
      EXPECT_EQ(p.field_number, 3);
      EXPECT_EQ(std::string(p.designation), std::string(static_cast<size_t>(l.designationChars), 'D'));
      EXPECT_STREQ(p.name, "Place");
      EXPECT_EQ(p.strip_number_offsets[0], 123) << "low 16 bits of an int32 type";
      EXPECT_STREQ(p.panel_names[l.rails - 1], "P-last");
      EXPECT_STREQ(p.rail_signs[l.rails - 1], "S-last");
      EXPECT_EQ(p.kept_2296, l.keptAt >= 0 ? 0x5A : 0);
      // Index l.rails is the first rail the old layout lacks. For V8.41 that is index 30, whose
      // default sign counts from 1 and so reads "X31". V9.00 already has 62 rails and skips this.
      if (l.rails < kMountingPlaceRails) {
        EXPECT_STREQ(p.rail_signs[l.rails], (std::string("X") + std::to_string(l.rails + 1)).c_str())
            << "rails the layout lacks get the default sign";
        EXPECT_EQ(p.strip_number_offsets[l.rails], 0);
      }
      if (l.rails < kMountingPlaceRails) {
        // Panel names count in letters like spreadsheet columns: panel 62 is 2 * 26 + 10, so B
        // followed by the tenth letter, J.
        EXPECT_STREQ(p.panel_names[61], "./BJ");
      }
    }
  }
}

TEST_F(PlanDataTest, TheNineZeroLayoutCarriesItsLastBlock) {
  std::vector<uint8_t> b(2362, 0);
  PutInt(b, 9, 1, 4);
  // The bytes run from 1 to 64 over offsets 2298 to 2361, the end of the 2362-byte record. As each
  // value differs, a block copied with a shift would be noticed at its first or last byte.
  for (int i = 0; i < 64; ++i) b[static_cast<size_t>(2298 + i)] = static_cast<uint8_t>(i + 1);
  WriteHeader(1, "V9.00");
  Write(2, 2, b);
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  const MountingPlaceRecord& p = common::PlanData().places[0];
  EXPECT_EQ(p.carried_v900[0], 1);
  EXPECT_EQ(p.carried_v900[63], 64);
  // The current layout has a field of its own here, which must start at 0 and not pick up bytes of
  // the old block.
  EXPECT_EQ(+p.protection_class, 0);
}

TEST_F(PlanDataTest, AnUnknownHeaderGivesMessage520) {
  hubrix_double::SetSharedString(520, "Unknown place layout");
  WriteHeader(2, "V7.77");
  // The records are filled with ones, so they would give places if the loader went on after the
  // unknown tag. Instead it returns -1, leaves no places and shows exactly one box.
  Write(2, 2, std::vector<uint8_t>(2 * 4722, 1));
  EXPECT_EQ(LoadSzerhelyRecords(), -1);
  EXPECT_EQ(common::PlanData().placeCount, 0);
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, "Unknown place layout");
  EXPECT_EQ(boxes[0].caption, "Brinvexo STROVAN system ERROR!");
  EXPECT_TRUE(boxes[0].flags & MB_ICONSTOP);
}

TEST_F(PlanDataTest, TheCountIsLimitedBeforeAnythingIsRead) {
  struct Case {
    int storedCount;
    int storedRecords;  // records the segment really holds
    int result, count;
    bool message134;
  };
  // A count of 128 gives -1 and message 134, yet the first 127 places stay loaded. With 1000 in
  // the header and 130 records stored, the 127 records read are 599694 bytes and fit the segment.
  // A segment shorter than its count is handled differently: the result is 2, no message appears
  // and no places are left.
  const Case cases[] = {
      {127, 127, 2, 127, false},
      {128, 128, -1, 127, true},
      {1000, 130, -1, 127, true},  // never more than 127 read, whatever the header says
      {5, 4, 2, 0, false},         // a short segment leaves no places
  };
  hubrix_double::SetSharedString(134, "Too many places");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedCount);
    // Boxes are counted per case, so those of the case before are dropped first.
    standin::ui::ClearEvents();
    std::vector<uint8_t> records(static_cast<size_t>(c.storedRecords) * 4722, 0);
    // Record i gets number i + 1, so the last place loaded must carry a number equal to the count.
    for (int i = 0; i < c.storedRecords; ++i) PutInt(records, static_cast<size_t>(i) * 4722 + 9, i + 1, 4);
    WriteHeader(c.storedCount, "V10.0");
    Write(2, 2, records);
    EXPECT_EQ(LoadSzerhelyRecords(), c.result);
    const common::PlanDataState& s = common::PlanData();
    EXPECT_EQ(s.placeCount, c.count);
    // The block keeps room for at least four records beyond the loaded ones, also when the count
    // was cut to the limit.
    EXPECT_LE(s.placeCount + 4, s.placeRoom);
    if (c.count) {
      EXPECT_EQ(+s.places[c.count - 1].place_number, c.count);
    }
    std::vector<std::string> texts = BoxTexts();
    EXPECT_EQ(texts.size(), c.message134 ? 1u : 0u);
    if (c.message134 && !texts.empty()) {
      EXPECT_EQ(texts[0], "Too many places");
    }
  }
}

TEST_F(PlanDataTest, PlacesOfANewerProgramMakeTheFieldStoreReadOnly) {
  // V9.01 is below V10.0 but above the last V9 layout known, V9.00, and is refused like the
  // versions above V10.0. An unknown tag below the known ones, such as V7.77, takes the other path
  // with message 520.
  for (const char* version : {"V9.01", "V10.1", "V11.0"}) {
    SCOPED_TRACE(version);
    hubrix_double::Reset();
    standin::ui::ClearEvents();
    // The round before left the field store read-only, so each round closes and reopens it and
    // starts from a writable store.
    DataBaseUnitClose(kPlanDataFieldUnit);
    ASSERT_EQ(OpenFieldDataFile(nullptr, 0), 0);
    WriteHeader(1, version);
    Write(2, 2, std::vector<uint8_t>(4722, 0));
    EXPECT_EQ(LoadSzerhelyRecords(), -1);
    EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
    EXPECT_EQ(+ond->field_store_writable, 0);
    EXPECT_EQ(+host->plan_writable, 0);
    EXPECT_EQ(common::PlanData().placeCount, 0);
    EXPECT_TRUE(Boxes().empty()) << "no message 520 besides";
    EXPECT_LT(SaveSzerhelyRecords(0), 0) << "the newer places are never overwritten";
    // The header still carries the newer tag, so neither the load nor the refused save has
    // upgraded it.
    std::vector<uint8_t> header = Read(2, 1);
    ASSERT_EQ(header.size(), 10u);
    EXPECT_STREQ(reinterpret_cast<const char*>(&header[4]), version);
  }
}

TEST_F(PlanDataTest, AnEmptyFieldOffersATemplatePlace) {
  settings.current_field = 1;
  common::SetDefaultPlaceName("Unnamed place");
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  const common::PlanDataState& s = common::PlanData();
  EXPECT_EQ(s.placeCount, 0);
  // The template sits in the first slot although placeCount is 0. Code that walks the places by
  // count does not see it; code that wants defaults for a new place reads it directly.
  const MountingPlaceRecord& t = s.places[0];
  EXPECT_STREQ(t.designation, "?????");
  EXPECT_STREQ(t.name, "Unnamed place");
  // The rail number is padded to two characters, hence the blank in "X 1" but none in "X62".
  EXPECT_STREQ(t.rail_signs[0], "X 1");
  EXPECT_STREQ(t.rail_signs[61], "X62");
  EXPECT_STREQ(t.panel_names[0], "./A");
  // Index 26 is panel 27, the first after Z, so the letters start again as AA; index 52 is panel
  // 53 and starts the B series.
  EXPECT_STREQ(t.panel_names[26], "./AA");
  EXPECT_STREQ(t.panel_names[52], "./BA");
  EXPECT_EQ(t.field_number, 1);
}

TEST_F(PlanDataTest, TheCurrentPlaceComesFromThePlanState) {
  std::vector<uint8_t> records(3 * 4722, 0);
  PutInt(records, 0 * 4722 + 9, 0, 4);  // not in use
  PutInt(records, 1 * 4722 + 9, 5, 4);
  PutInt(records, 2 * 4722 + 9, 6, 4);
  records[2 * 4722 + 13] = 4;  // small-panelled
  WriteHeader(3, "V10.0");
  Write(2, 2, records);

  // plan.place_number selects a position counted from 1, not the number stored in the record: 3
  // picks the third record, whose own number is 6.
  plan.place_number = 3;
  plan.place_panel = 0;
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  EXPECT_EQ(common::PlanData().currentPlacePosition, 3);
  EXPECT_EQ(plan.place_panel, 1) << "a panelled place gets the panel flag";
  EXPECT_EQ(common::PlanData().panelMode, 1);

  // Position 9 does not exist. The first record has number 0 and is passed over, so position 2 is
  // taken and written back to the plan. That place has no panel kind, so the panel mode falls back
  // to 0.
  plan.place_number = 9;  // outside the places: the first place in use
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  EXPECT_EQ(common::PlanData().currentPlacePosition, 2);
  EXPECT_EQ(+plan.place_number, 2);
  EXPECT_EQ(common::PlanData().panelMode, 0);
}

TEST_F(PlanDataTest, SavedPlacesAreTheCurrentLayoutAndLoadAgain) {
  std::vector<uint8_t> old(722, 0);
  PutInt(old, 9, 4, 4);
  Put(old, 14, "=A1");
  WriteHeader(1, "V8.40");
  Write(2, 2, old);
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  // Cleared so that the 1 found below can come only from the save.
  ond->plan_changed = 0;
  EXPECT_GE(SaveSzerhelyRecords(2), 0);
  EXPECT_EQ(common::PlanData().places, nullptr) << "mode 2 frees the block";
  EXPECT_EQ(+ond->plan_changed, 1);
  std::vector<uint8_t> header = Read(2, 1);
  ASSERT_EQ(header.size(), 10u);
  EXPECT_STREQ(reinterpret_cast<const char*>(&header[4]), "V10.0");
  // One 722-byte record went in and one 4722-byte record comes out: the save writes the converted
  // form held in memory, not the bytes it was loaded from.
  EXPECT_EQ(Read(2, 2).size(), 4722u);
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  EXPECT_STREQ(common::PlanData().places[0].designation, "=A1");
  // With the block freed, a save has nothing to write. It must fail and leave the stored record
  // alone instead of replacing it with an empty segment.
  FreeSzerhelyRecords();
  EXPECT_LT(SaveSzerhelyRecords(0), 0) << "without a loaded block nothing is written";
  EXPECT_EQ(Read(2, 2).size(), 4722u);
}

// A panel still named by its placeholder gets its default letters, and the places are saved;
// every other case leaves the name and the store alone.
TEST_F(PlanDataTest, APlaceholderPanelGetsItsDefaultName) {
  struct Case {
    int kind, panel;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {3, 2, "./B", "B"},     {3, 27, "./AA", "AA"}, {5, 62, "./BJ", "BJ"},  // the placeholder renamed
      {3, 2, "Main", "Main"},                                                // a given name stays
      {0, 2, "./B", "./B"},                                                  // no panel place
      {3, 0, "./B", "./B"},   {3, 63, "./B", "./B"},                         // outside the panels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " panel " + std::to_string(c.panel) + " kind " + std::to_string(c.kind));
    std::vector<uint8_t> records(4722, 0);
    PutInt(records, 9, 4, 4);
    records[13] = static_cast<uint8_t>(c.kind);
    // Panels 0 and 63 have no slot of their own. Their text goes into slot 2, where it must still
    // be found unchanged after the call.
    const int slot = c.panel >= 1 && c.panel <= 62 ? c.panel : 2;
    // Panel names are 17 bytes each from offset 64, so panel 27 is at 64 + 26 * 17 = 506.
    Put(records, 64 + (slot - 1) * 17, c.before);
    WriteHeader(1, "V10.0");
    Write(2, 2, records);
    ASSERT_EQ(LoadSzerhelyRecords(), 2);
    MountingPlaceRecord* place = common::PlaceAt(1);
    ASSERT_NE(place, nullptr);
    // The expected result follows from the texts: a case whose name changes must return true, one
    // whose name stays must return false.
    const bool named = strcmp(c.before, c.after) != 0;
    EXPECT_EQ(common::SetDefaultPanelName(place, c.panel), named);
    EXPECT_STREQ(place->panel_names[slot - 1], c.after);
    const std::vector<uint8_t> stored = Read(2, 2);
    ASSERT_GE(stored.size(), 4722u);
    EXPECT_STREQ(reinterpret_cast<const char*>(&stored[64 + (slot - 1) * 17]), c.after) << "saved only when named";
  }
  EXPECT_FALSE(common::SetDefaultPanelName(nullptr, 2));
  FreeSzerhelyRecords();
  common::PlanData() = common::PlanDataState();
  // A record outside the loaded block, with a panel kind and a placeholder that would qualify. The
  // call must still refuse it, as there are no places it could save.
  MountingPlaceRecord alone{};
  alone.panel_kind = 3;
  strcpy(alone.panel_names[1], "./B");
  EXPECT_FALSE(common::SetDefaultPanelName(&alone, 2)) << "without places nothing is named";
  EXPECT_STREQ(alone.panel_names[1], "./B");
}

TEST_F(PlanDataTest, ThePlaceIndexMapsPlaceNumbers) {
  StoreNumberedPlaces();
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  // Set before the index is built, because the build also works out the position of the current
  // place: number 3 is in the third record, so 3.
  common::PlanData().currentPlaceNumber = 3;
  BuildSzerhelyIndex();
  const common::PlanDataState& s = common::PlanData();
  EXPECT_EQ(s.placeIndex[12], 1);
  EXPECT_EQ(s.placeIndex[3], 3);
  // Numbers that no place carries hold -1, and the place numbered -1 gets no entry and is not
  // counted, which leaves two numbered places out of three.
  EXPECT_EQ(s.placeIndex[1], -1);
  EXPECT_EQ(s.numberedPlaces, 2);
  EXPECT_EQ(s.currentPlaceIndexPosition, 3);
}

// The index holds 1-based positions: every reader of a place number finds the place of that
// number, not the record after it (places numbered 12, none and 3, in that order).
TEST_F(PlanDataTest, EveryReaderOfAPlaceNumberFindsThatPlace) {
  StoreNumberedPlaces();
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  BuildSzerhelyIndex();
  // The list elements start at 40, so 0 can stand for "nothing found" in all three lookups. The
  // numbers 0 and 256 lie just outside 1 to 255 and must not index past the table.
  struct Case { int number; int element; const char* why; };
  const Case kCases[] = {
      {12, 40, "the first record"},
      {3, 42, "the last record (read 0-based it was past the end)"},
      {1, 0, "a number no place carries"},
      {0, 0, "below the numbers"},
      {256, 0, "above the numbers"},
  };
  for (const Case& c : kCases) {
    const MountingPlaceRecord* record = common::PlaceOfNumber(c.number);
    EXPECT_EQ(record ? record->list_element : 0, c.element) << c.why;
    EXPECT_EQ(SetPageListKind10(c.number), c.element) << "the page list of kind 10: " << c.why;
    EXPECT_EQ(SetPageListKind8(c.number), c.element) << "the page list of kind 8: " << c.why;
  }
}

TEST_F(PlanDataTest, APlaceCarriesCablesWhenItsFieldFileHoldsOne) {
  // Cable files of fields 5 (no cable written) and 6 (one written cable).
  for (int n : {5, 6}) {
    LoadPlaceCableTable(n);  // a missing file is created with an empty table
    // A table entry with a record offset other than 0 counts as a written cable. Only the table of
    // field 6 gets one; that of field 5 stays empty.
    if (n == 6) common::CableFile().table.entries[7].record_offset = 25616;
    ASSERT_EQ(SavePlaceCableTable(), 2);
  }
  std::vector<uint8_t> records(4 * 4722, 0);
  // Positions 1 and 2 share field 3, while positions 3 and 4 have the fields 5 and 6 whose cable
  // files were made above.
  const int fields[] = {3, 3, 5, 6};
  for (int i = 0; i < 4; ++i) {
    PutInt(records, static_cast<size_t>(i) * 4722 + 9, i + 1, 4);
    records[static_cast<size_t>(i) * 4722 + 4] = static_cast<uint8_t>(fields[i]);
  }
  WriteHeader(4, "V10.0");
  Write(2, 2, records);
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  EXPECT_EQ(CheckSzerhelyCodeAndCables(1), 0) << "another place in use has field 3";
  EXPECT_EQ(CheckSzerhelyCodeAndCables(3), 0) << "no cable written";
  EXPECT_EQ(CheckSzerhelyCodeAndCables(4), 1);
  EXPECT_EQ(CheckSzerhelyCodeAndCables(9), 0) << "no such position";
  // With place number 0 the second place is no longer in use, so position 1 passes the
  // shared-field check and the answer now depends on the cable file of field 3. That file does not
  // exist, and the question must not create it, although loading a cable table does.
  common::PlanData().places[1].place_number = 0;  // field 3 now has one place in use
  EXPECT_EQ(CheckSzerhelyCodeAndCables(1), 0) << "its field has no cable file";
  EXPECT_FALSE(root->Exists("Projects/Proj.All/MEZO_1/Kabelok.3")) << "and none is created";
}

// ---- Bus-wire table ----

TEST_F(PlanDataTest, TheOldestBusWireTableKeepsDefaultsPast128) {
  // This layout has no version tag. It holds 128 order bytes, then 128 names of 11 bytes, and the
  // descriptions start at 128 + 128 * 11 = 1536.
  std::vector<uint8_t> old(5760, 0);
  old[0] = 2;
  Put(old, 128, "SIN-A");
  Put(old, 128 + 127 * 11, "LAST");
  Put(old, 1536, "Main busbar");
  Write(3, 1, old);
  EXPECT_EQ(LoadBusWireTable(), 0);
  const BusWireTable& t = common::PlanData().busWires;
  EXPECT_STREQ(t.version, "V10.0");
  EXPECT_EQ(t.wire_order[0], 2);
  EXPECT_STREQ(t.wire_names[0], "SIN-A");
  EXPECT_STREQ(t.wire_names[127], "LAST");
  EXPECT_STREQ(t.wire_descriptions[0], "Main busbar");
  // Default names count from 1, so index 128, the first wire the old table lacks, reads -129.
  EXPECT_STREQ(t.wire_names[128], "? -129.");
  EXPECT_STREQ(t.wire_names[254], "? -255.");
  EXPECT_EQ(t.wire_group[0], 0);
}

TEST_F(PlanDataTest, BusWireTableVersions) {
  BusWireTable stored;
  memset(&stored, 0, sizeof stored);
  strcpy(stored.version, "V8.00");
  strcpy(stored.wire_names[3], "W4");
  stored.wire_group[3] = 2;
  Write(3, 1, &stored, sizeof stored);
  EXPECT_EQ(LoadBusWireTable(), 0);
  EXPECT_STREQ(common::PlanData().busWires.version, "V10.0") << "V8.00 has the current layout";
  EXPECT_STREQ(common::PlanData().busWires.wire_names[3], "W4");
  EXPECT_EQ(common::PlanData().busWires.wire_group[3], 2);

  // The store still holds a table under the same segment, now with a newer tag. The load fails,
  // replaces the names of the load before with defaults, so "W4" is gone, and makes the field
  // store read-only.
  strcpy(stored.version, "V11.0");
  Write(3, 1, &stored, sizeof stored);
  EXPECT_LT(LoadBusWireTable(), 0) << "a table of a newer program is not read as the oldest layout";
  EXPECT_STREQ(common::PlanData().busWires.wire_names[3], "? -4.");
  EXPECT_EQ(+ond->field_store_writable, 0);
}

TEST_F(PlanDataTest, AMissingBusWireTableGivesDefaults) {
  EXPECT_LT(LoadBusWireTable(), 0);
  EXPECT_STREQ(common::PlanData().busWires.wire_names[0], "? -1.");
  // The defaults left by the failed load are a complete table, which can be saved at full size.
  EXPECT_GE(SaveBusWireTable(), 0);
  EXPECT_EQ(Read(3, 1).size(), sizeof(BusWireTable));
}

TEST_F(PlanDataTest, WireOrdersWithoutGroupsAreRenumbered) {
  LoadBusWireTable();
  BusWireTable& t = common::PlanData().busWires;
  // The orders 3, 3, 9 and 1 belong to wires 0, 1, 5 and 7. Wire 7 comes first, wire 1 holds order
  // 3 and becomes second, wire 5 closes the gap as third, and wire 0, which lost its order, goes
  // to the end as 4.
  t.wire_order[0] = 3;
  t.wire_order[1] = 3;  // claims the same order: the later keeps it
  t.wire_order[5] = 9;  // a gap before it
  t.wire_order[7] = 1;
  EXPECT_EQ(BuildBusWireOrderTables(), 4);
  const common::PlanDataState& s = common::PlanData();
  EXPECT_TRUE(s.tableRenumbered);
  EXPECT_EQ(s.wireIndex[1], 7);
  EXPECT_EQ(s.wireIndex[2], 1);
  EXPECT_EQ(s.wireIndex[3], 5);
  EXPECT_EQ(s.wireIndex[4], 0);
  // The new numbers are written back to the table too, not just to the index, so the consistency
  // check finds nothing afterwards.
  EXPECT_EQ(t.wire_order[0], 4);
  EXPECT_EQ(t.wire_order[5], 3);
  EXPECT_EQ(IsBusWireOrderInconsistent(), 0);
}

TEST_F(PlanDataTest, WireOrdersFollowTheGroupsAndTheScope) {
  LoadBusWireTable();
  BusWireTable& t = common::PlanData().busWires;
  // wire_group counts groups from 1 with 0 for ungrouped, while group_order is indexed from 0, so
  // group 5 has its order at index 4.
  t.group_order[4] = 1;  // group 5 first
  t.group_order[1] = 2;  // group 2 second
  t.wire_group[10] = 2, t.wire_order[10] = 1;
  t.wire_group[11] = 5, t.wire_order[11] = 2;
  t.wire_group[12] = 5, t.wire_order[12] = 1;
  t.wire_group[13] = 0, t.wire_order[13] = 1;  // ungrouped
  struct Case {
    int scope;
    std::vector<int> wires;
  };
  // Scope 0 lists the groups in their order and the ungrouped wires last: 12 and 11 of group 5, 10
  // of group 2, then 13. A group number limits the list to that group, and 33 stands for the
  // ungrouped wires. The index itself starts at 1.
  const Case cases[] = {{0, {12, 11, 10, 13}}, {5, {12, 11}}, {2, {10}}, {33, {13}}};
  for (const Case& c : cases) {
    common::PlanData().groupScope = c.scope;
    ASSERT_EQ(BuildBusWireOrderTables(), static_cast<int>(c.wires.size())) << "scope " << c.scope;
    for (size_t i = 0; i < c.wires.size(); ++i) EXPECT_EQ(common::PlanData().wireIndex[i + 1], c.wires[i]);
  }
  EXPECT_EQ(common::PlanData().orderedGroups, 2);
  EXPECT_EQ(IsBusWireOrderInconsistent(), 0);
  // The last case left the scope at 33, yet a clash inside group 5 is still reported: the check
  // covers more than the wires in scope.
  t.wire_order[11] = 1;  // two wires of group 5 with order 1
  EXPECT_EQ(IsBusWireOrderInconsistent(), 1);
  t.wire_order[11] = 3;  // a gap within group 5
  EXPECT_EQ(IsBusWireOrderInconsistent(), 1);
}

// ---- Terminal strip list ----

TEST_F(PlanDataTest, AMissingStripListGivesDefaults) {
  hubrix_double::SetSharedString(174, "Normal");
  EXPECT_LT(LoadTerminalStripList(), 0);
  const common::PlanDataState& s = common::PlanData();
  EXPECT_STREQ(s.strips.version, "V10.0");
  // The first five entries are ordered 1 to 5, the others have order 0, and entries without a type
  // hold -1.
  EXPECT_EQ(s.strips.order[0], 1);
  EXPECT_EQ(s.strips.order[4], 5);
  EXPECT_EQ(s.strips.order[5], 0);
  EXPECT_EQ(s.strips.function[4], 6);
  EXPECT_EQ(+s.strips.type_numbers[29], -1);
  EXPECT_STREQ(s.functionNames[0], "Normal");
  LoadTerminalStripList();
  // Two loads, five calls: one for each function name, all made by the first load.
  EXPECT_EQ(hubrix_double::CountOf("VrSysString"), 5) << "the function names are loaded once";
}

TEST_F(PlanDataTest, OlderStripListsAreConvertedAndTheirMakersDerived) {
  // V9.00 has 30 entries: the names end at 66 + 30 * 21 = 696 and the part codes at 696 + 30 * 11
  // = 1026. V8.40 fills 16 entries but spaces its arrays as if there were 30. The untagged layout
  // is packed for 16, with 32 + 16 * 21 = 368.
  struct Layout {
    const char* tag;
    size_t size;
    int entries, ordersAt, namesAt, partAt, makersAt, typesAt, stylesAt;
  };
  const Layout layouts[] = {
      {"V9.00", 4176, 30, 6, 66, 696, 1026, 1146, 1266},
      {"V8.40", 3426, 16, 6, 66, 696, 1026, 1146, 1266},
      {nullptr, 1824, 16, 0, 32, 368, 544, 608, 672},
  };
  hubrix_double::SetResult("GetTerminalManufacturerFrom_V910", 1);
  // The converted list is written back only while editing is allowed, and the end of each round
  // reads that saved copy.
  host->plan_writable = 1;
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.tag ? l.tag : "untagged");
    hubrix_double::Reset();
    // Set again after the reset, so that the catalogue double has its answer in every round.
    hubrix_double::SetResult("GetTerminalManufacturerFrom_V910", 1);
    std::vector<uint8_t> b(l.size, 0);
    if (l.tag) Put(b, 0, l.tag);
    const int last = l.entries - 1;
    b[static_cast<size_t>(l.ordersAt + last)] = 7;
    Put(b, static_cast<size_t>(l.namesAt + last * 21), "X9");
    // A part code that fills its 11-byte slot, followed by the next entry's code.
    Put(b, static_cast<size_t>(l.partAt), "ABCDEFGHIJK");
    Put(b, static_cast<size_t>(l.partAt + 11), "NEXT");
    // Only the last entry has both numbers. Entry 0 gets -1 below and the entries between hold 0,
    // and neither may lead to a catalogue call.
    PutInt(b, static_cast<size_t>(l.makersAt + last * 4), 12, 4);
    PutInt(b, static_cast<size_t>(l.typesAt + last * 4), 34, 4);
    PutInt(b, static_cast<size_t>(l.makersAt), -1, 4);
    b[static_cast<size_t>(l.stylesAt)] = 0x42;
    Write(3, 2, b);

    EXPECT_EQ(LoadTerminalStripList(), 0);
    const TerminalStripList& t = common::PlanData().strips;
    EXPECT_EQ(t.order[last], 7);
    EXPECT_STREQ(t.names[last], "X9");
    EXPECT_EQ(strncmp(t.part_codes[0], "ABCDEFGHIJ", 10), 0);
    // The full slot has no terminator, so a plain string copy would run on into "NEXT".
    EXPECT_EQ(strstr(t.part_codes[0], "NEXT"), nullptr) << "a part code never reads into the next slot";
    EXPECT_EQ(+t.type_numbers[last], 12);
    EXPECT_EQ(+t.part_numbers[last], 34);
    EXPECT_EQ(t.first_styles[0].bytes[0], 0x42);
    if (l.entries < kTerminalStrips) {
      EXPECT_EQ(+t.type_numbers[l.entries], -1) << "entries past the layout: defaults";
    }
    // The catalogue is asked for the one entry with a maker and a type; its answer is a change,
    // saved at once.
    std::vector<hubrix_double::Call> calls = hubrix_double::CallsOf("GetTerminalManufacturerFrom_V910");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].numbers, (std::vector<long long>{12, 34, 1}));
    std::vector<uint8_t> saved = Read(3, 2);
    ASSERT_EQ(saved.size(), sizeof(TerminalStripList));
    EXPECT_STREQ(reinterpret_cast<const char*>(saved.data()), "V10.0");
  }
}

TEST_F(PlanDataTest, ShortPartCodesOfOneMakerGetFourDigits) {
  struct Case {
    const char* maker;
    const char* code;
    const char* expected;
  };
  const Case cases[] = {
      {"Weidmuller", "ABC", "ABC0000"},
      {"Weidmuller", "123456789", "1234567890000"},
      {"Weidmuller", "1234567890", "1234567890"},  // ten characters keep their length
      {"Weidmuller", "12345678901234", "12345678901234"},
      {"Phoenix", "ABC", "ABC"},
  };
  for (const Case& c : cases) {
    // The digits are appended in place, so the buffer must have room for them: a nine-character
    // code needs 9 + 4 + 1 = 14 bytes.
    char code[21] = {0};
    strcpy(code, c.code);
    common::plan_data::ExtendMakerPartCode(c.maker, code);
    EXPECT_STREQ(code, c.expected) << c.maker << " " << c.code;
  }
}

TEST_F(PlanDataTest, AnUpgradedListIsSavedOnlyWhileEditingIsAllowed) {
  // V9.10 has the size and field positions of the current list, so the struct can be laid over the
  // bytes. It still counts as an upgrade, with a catalogue call for entry 2.
  std::vector<uint8_t> b(5466, 0);
  Put(b, 0, "V9.10");
  TerminalStripList* t = reinterpret_cast<TerminalStripList*>(b.data());
  int32_t one = 1;
  memcpy(&t->type_numbers[2], &one, 4);
  memcpy(&t->part_numbers[2], &one, 4);
  Write(3, 2, b);
  hubrix_double::SetResult("GetTerminalManufacturerFrom_V910", 1);
  host->plan_writable = 0;
  EXPECT_EQ(LoadTerminalStripList(), 0);
  EXPECT_STREQ(common::PlanData().strips.version, "V10.0");
  EXPECT_STREQ(reinterpret_cast<const char*>(Read(3, 2).data()), "V9.10") << "not saved without editing";
  EXPECT_EQ(hubrix_double::CountOf("GetTerminalManufacturerFrom_V910"), 1);
}

TEST_F(PlanDataTest, ACurrentStripListIsNotRefreshed) {
  std::vector<uint8_t> b(5466, 0);
  Put(b, 0, "V10.0");
  TerminalStripList* t = reinterpret_cast<TerminalStripList*>(b.data());
  // The entry has a maker and a part number and would be looked up in an older list; the current
  // tag alone prevents the call.
  int32_t one = 1;
  memcpy(&t->type_numbers[0], &one, 4);
  memcpy(&t->part_numbers[0], &one, 4);
  Write(3, 2, b);
  hubrix_double::SetResult("GetTerminalManufacturerFrom_V910", 1);
  EXPECT_EQ(LoadTerminalStripList(), 0);
  EXPECT_EQ(hubrix_double::CountOf("GetTerminalManufacturerFrom_V910"), 0);
}

TEST_F(PlanDataTest, StripOrderChecks) {
  struct Case {
    std::vector<int> orders;
    int ordered, inconsistent;
  };
  // Order 0 or below means not ordered. In 2, 1, 0, 3 the entries 0, 1 and 3 are ordered and the
  // highest order is 3, so the list is consistent.
  const Case cases[] = {
      {{1, 2, 3}, 3, 0},
      {{2, 1, 0, 3}, 3, 0},
      {{1, 1, 2}, 2, 1},  // two entries share an order: one slot of the index
      {{1, 3}, 2, 1},     // the highest order exceeds the ordered entries
      {{1, 40}, 1, 1},    // an order beyond the 30 slots is not in the index
      {{-1, 0, 1}, 1, 0},
  };
  LoadTerminalStripList();
  for (const Case& c : cases) {
    TerminalStripList& t = common::PlanData().strips;
    memset(t.order, 0, sizeof t.order);
    for (size_t i = 0; i < c.orders.size(); ++i) t.order[i] = static_cast<int8_t>(c.orders[i]);
    EXPECT_EQ(IsTerminalStripOrderInconsistent(), c.inconsistent);
    EXPECT_EQ(common::PlanData().orderedStrips, c.ordered);
  }
  // The list of the last case, -1, 0, 1, is still loaded: its one ordered entry is index 2, so
  // slot 1 holds 2 and slot 2 is empty.
  EXPECT_EQ(IndexTerminalStripOrder(), 1);
  EXPECT_EQ(common::PlanData().stripIndex[1], 2);
  EXPECT_EQ(common::PlanData().stripIndex[2], -1);
}

// ---- Device-number register ----

TEST_F(PlanDataTest, TheLowestFreeNumberIsTaken) {
  DeviceNumberRegister r;
  memset(&r, 0, sizeof r);
  strcpy(r.version, "V8.00");
  // Each number has one bit, number 1 being the lowest bit of the first byte. With 0x07 the bits
  // of 1 to 3 are set, so 4 is taken and the byte becomes 0x0F.
  r.taken[0] = 0x07;  // 1, 2 and 3
  Write(11, 1, &r, sizeof r);
  EXPECT_EQ(LoadDeviceNumberRegister(), 0);
  EXPECT_FALSE(common::PlanData().numbersDirty);
  EXPECT_EQ(TakeFreeDeviceNumber(), 4);
  EXPECT_TRUE(common::PlanData().numbersDirty);
  EXPECT_EQ(common::PlanData().numbers.taken[0], 0x0F);
  EXPECT_GE(SaveDeviceNumberRegister(), 0);
  EXPECT_FALSE(common::PlanData().numbersDirty);
  std::vector<uint8_t> saved = Read(11, 1);
  // The version takes 6 bytes and the bits 512, so the first byte of the bits is at offset 6 of
  // the segment.
  ASSERT_EQ(saved.size(), 518u);
  EXPECT_EQ(saved[6], 0x0F);
}

TEST_F(PlanDataTest, AFullRegisterGivesZeroAndChangesNothing) {
  LoadDeviceNumberRegister();
  memset(common::PlanData().numbers.taken, 0xFF, sizeof common::PlanData().numbers.taken);
  EXPECT_EQ(TakeFreeDeviceNumber(), 0);
  EXPECT_FALSE(common::PlanData().numbersDirty);
  // 0x7F frees the top bit of the last byte, which is number 511 * 8 + 7 + 1 = 4096, the highest
  // the register can give.
  common::PlanData().numbers.taken[511] = 0x7F;
  EXPECT_EQ(TakeFreeDeviceNumber(), 4096);
}

TEST_F(PlanDataTest, TheRegisterIsSavedOnlyWhenChanged) {
  LoadDeviceNumberRegister();
  tabulon::testing::SetCallLogging(true);
  // Loading a missing register does not mark it as changed, so the save reports success without a
  // write and the element stays absent. Taking a number marks it, and the next save creates it.
  EXPECT_EQ(SaveDeviceNumberRegister(), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 0);
  // A field store that never had a register gets one.
  EXPECT_EQ(DataBaseCheck(kPlanDataFieldUnit, 0, 11), -TABULON_ERROR_NO_ELEMENT);
  EXPECT_EQ(TakeFreeDeviceNumber(), 1);
  EXPECT_GE(SaveDeviceNumberRegister(), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 1);
  EXPECT_EQ(Read(11, 1).size(), 518u);
}

TEST_F(PlanDataTest, ARegisterOfAnotherVersionStartsEmpty) {
  DeviceNumberRegister r;
  // All bits are set, as in a full register. Getting number 1 below proves that the bits of the
  // other version were dropped and not taken over.
  memset(&r, 0xFF, sizeof r);
  memcpy(r.version, "V7.00", 6);
  Write(11, 1, &r, sizeof r);
  EXPECT_LT(LoadDeviceNumberRegister(), 0);
  EXPECT_EQ(TakeFreeDeviceNumber(), 1);
}

}  // namespace
