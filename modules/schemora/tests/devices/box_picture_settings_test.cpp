// The box picture settings: the stored set read from User.ini (clamped, missing keys kept),
// written back only where it changed, and the copies to and from the working switches.
#include <string.h>

#include <memory>
#include <string>

#include <windows.h>


#include "../connect_command_fixture.h"
#include "common/base/user_ini.h"
#include "common/devices/device_checks.h"
#include "devices/box_picture_settings.h"
#include "libs/devicedialogs/device_work_state.h"
#include "common/masterdata/data_system_state.h"
#include "frame/circuit_state.h"
#include "records/project_settings_record.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Follows the box picture settings through the three places that hold them: the keys of User.ini,
// the store behind BoxPictureSettings(), and the working switches in DeviceOptions() with the name
// block of DeviceDialog(). Reading and writing connect the file with the store, while the load,
// reset and store calls connect the store with the working switches. All of this is shared state
// reached by reference, so the fixture resets the store around each test and puts the switches and
// the name block back. The project settings and the data system state are not saved here; the
// tests that change them keep and restore their own copies.
class BoxPictureSettingsTest : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    ResetBoxPictureSettings();
    savedOptions = common::DeviceOptions();
    savedBlock = DeviceDialog().nameBlock;
  }
  void TearDown() override {
    ResetBoxPictureSettings();
    common::DeviceOptions() = savedOptions;
    DeviceDialog().nameBlock = savedBlock;
    ConnectCommandFixture::TearDown();
  }
  // A failed ASSERT in this helper returns from Put only: the failure is recorded, but the calling
  // test runs on.
  static void Put(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, common::UserIniPath()));
  }
  // A missing key and an empty value both come back as "", which is how a test sees that a key was
  // not written.
  static std::string Get(const char* section, const char* key) {
    char text[64] = {};
    GetPrivateProfileStringA(section, key, "", text, sizeof text, common::UserIniPath());
    return text;
  }
  common::DeviceOptionSwitches savedOptions;
  DeviceTextBlock savedBlock{};
};

TEST_F(BoxPictureSettingsTest, ReadClampsKeepsMissingValuesAndSetsTheNameBlocks) {
  Put("BoxPictureMod", "TervjelPozition", "12");
  Put("BoxPictureMod", "TervjelMegjelKod", "1");
  Put("BoxPictureMod", "TablazatMegjelKod", "*");
  Put("BoxPictureMod", "MagyarazOutKod", "1");
  Put("BoxPictureMod", "BoxPictureMod", "1");
  Put("SymbolFunctionMod", "FunctionCorner", "1");
  Put("BoxDeviceMode", "DeviceName", "1");
  Put("BoxDeviceMode", "Direction", "1");
  // Above the range like the sign position, but with another upper limit: 30 becomes 24, where the
  // sign's 12 becomes 9.
  Put("BoxDeviceMode", "Pozition", "30");
  Put("SymbolDeviceMode", "NominalData", "1");
  ReadBoxPictureSettings();
  const BoxPictureStore& s = BoxPictureSettings();
  EXPECT_EQ(s.stored.signPosition, 9) << "12 clamped to the range";
  EXPECT_TRUE(s.stored.drawSign);
  EXPECT_FALSE(s.stored.drawPageReference) << "\"*\" keeps the start value 0";
  EXPECT_FALSE(s.stored.pointDescription[2]);
  EXPECT_TRUE(s.stored.pointDescription[3]);
  EXPECT_TRUE(s.stored.terminalTexts[2]);
  EXPECT_EQ(s.boxPictureMode, 1);
  // Compared as a whole, not as a bit test: a second flag set by the other BoxDeviceMode keys
  // would fail here.
  EXPECT_EQ(s.boxName.flags, DEVICE_TEXT_BLOCK_DRAW);
  EXPECT_FLOAT_EQ(s.boxName.angle, 90.0f);
  EXPECT_EQ(s.boxName.positionCode, 24);
  EXPECT_EQ(s.symbolName.flags, DEVICE_TEXT_BLOCK_ATTRIBUTES);
  EXPECT_FLOAT_EQ(s.symbolName.angle, 0.0f);
}

TEST_F(BoxPictureSettingsTest, WriteChangesOnlyWhatDiffers) {
  // The read comes first so that the store and its picture of the file agree; from then on only
  // the assignments below count as differences.
  ReadBoxPictureSettings();
  // Put into the file after the read, so the store knows nothing of it. A write that saved every
  // key would replace this text.
  Put("BoxPictureMod", "TablazatEgyedi", "untouched");
  BoxPictureStore& s = BoxPictureSettings();
  s.stored.signPosition = 4;
  s.boxName.angle = 90;
  // Not a right angle on purpose: the file holds only 0 or 1 for the direction, and 95 must still
  // give 1.
  s.symbolName.angle = 95;
  WriteBoxPictureSettings();
  EXPECT_EQ(Get("BoxPictureMod", "TervjelPozition"), "4");
  EXPECT_EQ(Get("BoxDeviceMode", "Direction"), "1") << "90 degrees";
  EXPECT_EQ(Get("SymbolDeviceMode", "Direction"), "1") << "90 degrees or more";
  EXPECT_EQ(Get("BoxPictureMod", "TablazatEgyedi"), "untouched") << "an unchanged key is not written";
  EXPECT_EQ(Get("BoxDeviceMode", "Pozition"), "");
  // The store still holds 4 while the file now says 7. The second write leaves the 7 only if the
  // first one made 4 the value to compare with.
  Put("BoxPictureMod", "TervjelPozition", "7");
  WriteBoxPictureSettings();
  EXPECT_EQ(Get("BoxPictureMod", "TervjelPozition"), "7") << "written once, not again";
}

TEST_F(BoxPictureSettingsTest, WorkingCopyTakesAndGivesOnlyItsOwnSwitches) {
  BoxPictureStore& s = BoxPictureSettings();
  s.stored.drawSign = true;
  s.stored.signPlaced = true;
  s.stored.signPosition = 5;
  s.stored.terminalTexts[1] = true;
  s.boxName.positionCode = 7;
  // Index 3 is set in the working switches and index 1 in the store, so the checks can tell which
  // side a value came from.
  common::DeviceOptions().terminalTexts[3] = true;
  LoadBoxPictureWorkingCopy();
  const common::DeviceOptionSwitches& w = common::DeviceOptions();
  // Bit 0 is the drawn sign, bit 1 the placed sign, and the position starts at bit 3: 1 + 2 + 40 =
  // 43.
  EXPECT_EQ(w.optionA, 1 | 2 | (5 << 3));
  EXPECT_EQ(w.optionB, 1) << "table not shown: bit 0 set";
  EXPECT_FALSE(w.terminalTexts[1]) << "the symbol switches stay";
  EXPECT_TRUE(w.terminalTexts[3]);
  EXPECT_EQ(DeviceDialog().nameBlock.positionCode, 7);

  // This load does take the terminal texts, and as a whole: index 1 arrives from the store and
  // index 3, false there, is cleared.
  LoadSymbolFunctionWorkingCopy();
  EXPECT_TRUE(common::DeviceOptions().terminalTexts[1]);
  EXPECT_FALSE(common::DeviceOptions().terminalTexts[3]);

  ResetBoxPictureWorkingCopy();
  EXPECT_EQ(common::DeviceOptions().optionA, 0);
  EXPECT_TRUE(common::DeviceOptions().terminalTexts[1]) << "the box reset leaves E";
  EXPECT_EQ(DeviceDialog().nameBlock.positionCode, 20);
  common::DeviceOptions().pointSecondText[4] = true;
  // The working switches were reset just before, so storing them also takes drawSign back to
  // false; only the switch set after the reset arrives as true.
  StoreBoxPictureWorkingCopy();
  EXPECT_TRUE(s.stored.pointSecondText[4]);
  EXPECT_FALSE(s.stored.drawSign);
  EXPECT_TRUE(s.stored.terminalTexts[1]);
}

// The label text styles: reading puts a nominal-data style too small to read (below 0.5 wide or
// high) to its default and marks the plan settings changed, a readable one stays; the reset puts
// the table's, the device name's and the nominal data's styles to their defaults.
TEST_F(BoxPictureSettingsTest, TheLabelStylesGoToTheirDefaults) {
  ProjectSettingsRecord* settings = common::Module().settings;
  ASSERT_NE(settings, nullptr);
  auto kept = std::make_unique<ProjectSettingsRecord>(*settings);
  const DataSystemStateRecord keptState = common::DataSystemState();
  // One dimension below 0.5 is enough for the reset, and the limit itself is still readable: 0.5 x
  // 0.5 stays.
  struct Case {
    double width, height;
    bool reset;
  } cases[] = {{1.0, 2.0, false}, {0.25, 2.0, true}, {1.0, 0.4, true}, {0.5, 0.5, false}};
  for (const Case& c : cases) {
    // Kind 5 and value 1 differ from the defaults 1 and 0, so a reset shows in these fields as
    // well as in the size.
    settings->attribute_line_kind = 5;
    settings->attribute_line_values[0] = 1;
    settings->attribute_line_width = c.width;
    settings->attribute_line_height = c.height;
    // Neither 0 nor 1, so an untouched marker can be told from one that the read has set.
    settings->change_marker = 255;
    ReadBoxPictureSettings();
    EXPECT_EQ(settings->attribute_line_kind, c.reset ? 1 : 5) << c.width << " x " << c.height;
    EXPECT_EQ(settings->attribute_line_values[0], c.reset ? 0 : 1);
    EXPECT_DOUBLE_EQ(settings->attribute_line_width, c.reset ? 0.75 : c.width);
    EXPECT_DOUBLE_EQ(settings->attribute_line_height, c.reset ? 3.0 : c.height);
    EXPECT_EQ(settings->change_marker, c.reset ? 1 : 255);
  }

  // Each field set here differs from both defaults checked below, so a field the reset skips
  // cannot pass by chance.
  TextStyleData odd{};
  odd.TextColor = 7, odd.TextItalic = 1, odd.TextPosition = 8, odd.TextWidht = 9, odd.TextHeigth = 9, odd.TextDirection = 90;
  settings->text_block_main_style = odd;
  common::DataSystemState().pageReferenceStyle = odd;
  common::DataSystemState().unchanged = 255;
  // A readable width, which reading would keep: the explicit reset goes to 0.75 whatever the size
  // was.
  settings->attribute_line_width = 2;
  ResetSymbolFunctionWorkingCopy();
  const TextStyleData& table = common::DataSystemState().pageReferenceStyle;
  const TextStyleData& name = settings->text_block_main_style;
  EXPECT_EQ(table.TextColor, 1);
  EXPECT_EQ(table.TextPosition, 3);
  EXPECT_DOUBLE_EQ(table.TextWidht, 1.25);
  EXPECT_DOUBLE_EQ(table.TextHeigth, 3.0);
  EXPECT_EQ(table.TextItalic, 0);
  EXPECT_DOUBLE_EQ(table.TextDirection, 0);
  EXPECT_EQ(name.TextColor, 2);
  EXPECT_EQ(name.TextPosition, 3);
  EXPECT_DOUBLE_EQ(name.TextWidht, 1.75);
  EXPECT_DOUBLE_EQ(name.TextHeigth, 5.0);
  EXPECT_EQ(name.TextItalic, 0);
  EXPECT_DOUBLE_EQ(settings->attribute_line_width, 0.75);
  // This flag runs opposite to change_marker: a change sets it to 0, where change_marker goes to
  // 1.
  EXPECT_EQ(common::DataSystemState().unchanged, 0) << "the state is marked changed";

  *settings = *kept;
  common::DataSystemState() = keptState;
}

// The label preview of a box 30 wide and 20 high at (50, 180): the designation and the table
// sample at their coded places.
TEST_F(BoxPictureSettingsTest, TheLabelPreviewPlacesTheDesignationAndTheTableSample) {
  DataSystemStateRecord& d = common::DataSystemState();
  // A copy, while d is a reference to the shared state; assigning it back at the end undoes all
  // the edits below.
  const DataSystemStateRecord savedState = d;
  ProjectSettingsRecord* settings = Settings();
  ASSERT_NE(settings, nullptr);
  const int32_t savedReferences = settings->draw_page_references;
  d.deviceSignStyle.TextHeigth = 3;   // t = 1.5
  d.pageReferenceStyle.TextHeigth = 2;
  d.pageReferenceStyle.TextDirection = 0;
  d.pageReferenceStyle.TextPosition = 3;
  d.pageReferenceOffsetX = 2;
  d.pageReferenceOffsetY = -1;
  snprintf(d.pageReferencePrefix, sizeof d.pageReferencePrefix, "/");
  snprintf(d.pageReferenceSuffix, sizeof d.pageReferenceSuffix, ".");
  struct Case { int a, b; std::vector<std::vector<double>> labels; const char* why; };  // x, y, angle, justification
  // Bits of both option bytes, with the position code from bit 3 up. A label stands half its text
  // height off the edge across the text and 0.5 along it: position 2 is the corner (80, 180), so
  // horizontal text goes to (79.5, 181.5) and vertical text to (78.5, 180.5). The table beside the
  // box starts from the middle of the right side, (80, 190), and its offsets 2 and -1 give (82,
  // 189).
  const int individual = 2, vertical = 4;
  const Case kCases[] = {
      {1, 1, {{65, 190, 0, 4}}, "designation at the centre, no table (byte B bit 0)"},
      {1 | individual | (2 << 3), 1, {{79.5, 181.5, 0, 5}}, "horizontal position 2"},
      {1 | individual | vertical | (2 << 3), 1, {{78.5, 180.5, 90, 3}}, "vertical position 2"},
      {1 | individual | vertical | (6 << 3), 1, {{51.5, 199.5, 90, 5}}, "vertical position 6"},
      {1 | individual | (9 << 3), 1, {{50, 180, 0, 4}}, "position 9: the corner"},
      {0, 0, {{82, 189, 0, 3}}, "the table beside the box with its offsets"},
      {0, individual | (7 << 3), {{65, 199, 0, 4}}, "the table at position 7"},
  };
  // Needed for the last two cases, which expect the table.
  settings->draw_page_references = 1;
  for (const Case& c : kCases) {
    std::vector<std::vector<double>> got;
    for (const BoxLabelPreviewText& l : BoxLabelPreviewTexts(50, 180, 80, 200, c.a, c.b))
      got.push_back({l.x, l.y, l.angle, static_cast<double>(l.justification)});
    // The whole list is compared, so an extra label fails as well as a misplaced one. The exact
    // comparison works because the expected numbers are whole or halves.
    EXPECT_EQ(got, c.labels) << c.why;
  }
  const std::vector<BoxLabelPreviewText> table = BoxLabelPreviewTexts(50, 180, 80, 200, 0, 0);
  // Stops here on an empty list, before table[0] is read.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].text, "/24.");
  settings->draw_page_references = 0;
  EXPECT_TRUE(BoxLabelPreviewTexts(50, 180, 80, 200, 0, 0).empty()) << "tables off: no table whatever byte B says";
  settings->draw_page_references = savedReferences;
  d = savedState;
}

}  // namespace
}  // namespace schemoratest
