// The nominal-data picker: nothing opened for a type below 1 or a folder too long, the caller's
// buffers written only on OK, the values of the headers in use, a maker's database left alone.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <hubrix_double.h>
#include <tabulon.h>

#include "device_store_fixture.h"
#include "pickora_fixture.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

using standin::ui::PickRow;

// Calls the nominal-data picker with a scripted dialog and compares the caller's buffers before
// and after. Store writes a local store into a folder, and Pick binds the resources and passes the
// fixture's own buffers to the export. These start with marker values, so ExpectUntouched can tell
// that a refused or cancelled call wrote nothing. Maker tests steer the database double to a unit
// number of their choice.
constexpr char kNominalDataPickerFolder[] = "C:\\Store\\";

// Holds the output buffers as members, so each test starts with fresh markers: GoogleTest builds a
// new fixture object for every test.
class NominalDataPickerTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    CreateDirectoryA("C:\\Store", nullptr);
  }
  // Sets the second and third value headers; the first keeps its default. A "?" or an empty header
  // counts as not in use.
  void Store(const char* folder, const char* h2, const char* h3) {
    DeviceStoreContents contents;
    contents.headers[1] = h2;
    contents.headers[2] = h3;
    WriteDeviceStore(12, folder, contents);
  }
  static void Bind() {
    if (!common::Module().resources)
      common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  }
  // Tells whether a unit is open by trying to read from it. Errors are silenced around the read,
  // as a closed unit is an expected answer here.
  static bool Open(int unit) {
    int16_t count = 0;
    DataBaseSetErrorMapping([](int, const char*) {});
    const bool open = DataBaseJellemzoRead(unit, 0, 1, &count, 1) >= 0;
    DataBaseSetErrorMapping(nullptr);
    return open;
  }
  int32_t nominal = 7;
  char v[3][21] = {"a", "b", "c"};
  char text[63] = "t";
  int Pick(const char* folder, const char* maker, int type) {
    Bind();
    return KeszulekAdatKivalaszt(mainWindow, folder, maker, type, &nominal, v[0], v[1], v[2], text);
  }
  void ExpectUntouched(const char* why) {
    EXPECT_EQ(nominal, 7) << why;
    EXPECT_STREQ(v[0], "a") << why;
    EXPECT_STREQ(v[2], "c") << why;
    EXPECT_STREQ(text, "t") << why;
  }
};

// The entry's text shows both columns in either case, but the separate value buffers follow the
// headers: with one header in use, v[1] gets the absent text although the entry holds 16A.
TEST_F(NominalDataPickerTest, OkGivesTheEntryItsTextAndTheValuesOfTheHeadersInUse) {
  struct Case { const char* folder; const char* h2; const char* h3; const char* value2; const char* why; };
  const Case cases[] = {
      {kNominalDataPickerFolder, "I", "?", "16A", "two headers: the second value"},
      {"C:\\", "?", "", "Nincs...  ", "one header: values 2 and 3 are absent"},
  };
  for (const Case& c : cases) {
    Store(c.folder, c.h2, c.h3);
    standin::ui::AnswerNextDialog("KeszulekAdatBox", IDOK, {PickRow(1656, 1)});
    // The first case leaves 2 here, which would let the second pass without a write.
    nominal = 7;
    ASSERT_EQ(Pick(c.folder, "", 2), 1) << c.why;
    EXPECT_EQ(nominal, 2) << c.why;
    EXPECT_STREQ(text, "24V\t16A") << c.why;
    EXPECT_STREQ(v[0], "24V") << c.why;
    EXPECT_STREQ(v[1], c.value2) << c.why;
    EXPECT_STREQ(v[2], "Nincs...  ") << c.why;
    EXPECT_FALSE(Open(12)) << "the local store is closed again";
  }
}

// Three ways to end without a choice: type 0 and an overlong folder are refused before a dialog
// opens, and Cancel closes one that did.
TEST_F(NominalDataPickerTest, NoChoiceLeavesTheCallersBuffersAndOpensNothingWithoutAType) {
  Store(kNominalDataPickerFolder, "I", "?");
  EXPECT_EQ(Pick(kNominalDataPickerFolder, "", 0), 0);
  ExpectUntouched("type 0");
  EXPECT_TRUE(standin::ui::Events().empty()) << "no dialog for type 0";
  // A folder cut to fit could name a different directory, so the call is expected to return 0
  // instead.
  const std::string longFolder(256, 'F');
  EXPECT_EQ(Pick(longFolder.c_str(), "", 2), 0);
  ExpectUntouched("a folder of 256 characters is not cut");

  // Starts true, so the check below fails if the script never ran.
  bool okEnabled = true;
  standin::ui::AnswerNextDialog("KeszulekAdatBox", IDCANCEL, {standin::ui::RunCode([&](HWND d) {
                                  okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK));
                                })});
  EXPECT_EQ(Pick(kNominalDataPickerFolder, "", 1), 0);
  EXPECT_FALSE(okEnabled) << "TYPE-A has no nominal data";
  ExpectUntouched("Cancel");
}

TEST_F(NominalDataPickerTest, AMakersDatabaseIsUsedWithoutTheLocalStore) {
  // Unit 5 lies outside the range of maker units, so the picker must treat the answer as a failure
  // to open.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 5);
  EXPECT_EQ(Pick(kNominalDataPickerFolder, "ACME", 2), 0) << "a unit outside 17..127 is no database";
  // An ASSERT, since the next line reads the first call.
  ASSERT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Manufacturer").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Manufacturer")[0].texts[0], "ACME");
  // A failed maker's database must not fall back to the local one, whose type 2 is another device.
  EXPECT_FALSE(Open(12)) << "the local store is not opened";
  ExpectUntouched("no database");
}

// The tooltip is set in all three cases, so it is no sign of a maker. The logo needs a slot inside
// the table, while the properties need only a maker.
TEST_F(NominalDataPickerTest, AMakersBoxShowsItsLogoAndPropertiesAndALocalOneNeither) {
  struct Case { const char* maker; int slot; int logos; size_t properties; const char* why; };
  const Case cases[] = {{"ACME", 3, 1, 1, "a maker's database: its logo and properties"},
                        {"ACME", 48, 0, 1, "a slot beyond the table: no logo"},
                        {"", -1, 0, 0, "the local store: neither"}};
  CreateDirectoryA("C:\\Makers", nullptr);
  WriteDeviceStore(20, "C:\\Makers\\", DeviceStoreContents());
  Store(kNominalDataPickerFolder, "I", "?");
  for (const Case& c : cases) {
    // Clears the recorded calls, so each count below belongs to one case.
    hubrix_double::Reset();
    // Opened in every pass, because the unit is closed again after each pick.
    ASSERT_GE(DataBaseUnitOpen(20, "C:\\Makers\\Keszulek.Msf", 0), 0);
    hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 20);
    hubrix_double::SetResult("GetQualifiedDataBase_Manufacturer_ListaNumber", c.slot);
    size_t tips = 0;
    standin::ui::AnswerNextDialog("KeszulekAdatBox", IDCANCEL, {standin::ui::RunCode([&](HWND d) {
                                    for (const auto& call : hubrix_double::CallsOf("SetToolTipWindow"))
                                      tips += call.numbers[2] == 4103 && call.numbers[3] == 1673;
                                    // Paints at once while the dialog exists; otherwise it could
                                    // close before its logo button was ever drawn.
                                    RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                  }),
                                                             standin::ui::ClickOn(4103)});
    Pick(kNominalDataPickerFolder, c.maker, 2);
    DataBaseUnitClose(20);
    EXPECT_EQ(tips, 1u) << c.why << ": the property button's tooltip";
    const auto logos = hubrix_double::CallsOf("ManufacturerLogoBMPDrawInButton");
    // Painting may happen more than once, so only its presence is tested. The property call
    // follows a single click and is counted exactly.
    EXPECT_EQ(!logos.empty(), c.logos != 0) << c.why << ": the logo button painted";
    for (const auto& logo : logos) EXPECT_EQ(logo.numbers[2], c.slot) << c.why;
    const auto properties = hubrix_double::CallsOf("GetQualifiedDataBase_Property");
    EXPECT_EQ(properties.size(), c.properties) << c.why;
    if (!properties.empty()) { EXPECT_EQ(properties[0].texts[0], "ACME") << c.why; }
  }
}

}  // namespace
}  // namespace pickoratest
