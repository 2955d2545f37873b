// The samples of the construction-state mark dialogs as they are painted: every row with its
// explanation text, the device rows with their designations, line pictures and number pairs, the
// cable rows with their number, designation, places, letter, type, construction, core lines and
// small numbers; a cable row hidden while the dialog is open is gone from the next paint.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/records.h>
#include <standin/ui_script.h>
#include <testsupport/module_fixture.h>

#include "common/base/module_state.h"
#include "libs/chartsettings/state_mark_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace chartsettings {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

constexpr char kExplanation[] = "Minta magyar\xe1zat";

struct SampleRecord {
  int type = 0;
  std::string text;
  DrawPoint first = {0, 0}, last = {0, 0};
};

class StateMarkSample : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    root->CopyInstallation();  // the chart module's resource library takes the dialogs in
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\ChartixHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::ModuleState& m = common::Module();
    kept = m;
    m.host = host;
    m.ond = ond;
    m.settings = &settings;
    m.planState = &plan;
    m.resources = resources;
    settings.device_state_mark_flags = (1 << 0) | (1 << 1);
    // Every cable sample row shown, the row 0 text on.
    settings.cable_state_mark_flags = (1 << 0) | (1 << 9) | (1 << 10) | (1 << 11) | (1 << 14);
  }
  void TearDown() override {
    common::Module() = kept;
    if (resources) FreeLibrary(resources);
    ModuleFixture::TearDown();
  }
  // The sample painted as the dialog's owner-drawn control asks for it, and the example store's
  // records read back.
  std::vector<SampleRecord> Paint(HWND dialog) {
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_STATIC;
    item.CtlID = 32101;
    item.hwndItem = GetDlgItem(dialog, 32101);
    SendMessageA(dialog, WM_DRAWITEM, 32101, reinterpret_cast<LPARAM>(&item));
    std::vector<SampleRecord> out;
    const int store = DrawingDataAdress(0);
    const DrawingSettingsBlock& s = *host->drawing_settings;
    rewind_record();
    while (int type = next_record(DC_WALK_ALL, 1)) {
      if (type == DC_REC_LAYER_ORDER) continue;
      record_data_read(type);
      SampleRecord r;
      r.type = type;
      if (type == DC_REC_TEXT) {
        r.text = s.elementText;
        r.first = s.elementTextPoint;
      } else if (s.elementPointCount > 0) {
        r.first = s.elementPoints[0];
        r.last = s.elementPoints[s.elementPointCount - 1];
      }
      out.push_back(r);
    }
    DrawingDataAdress(store);
    return out;
  }
  static int Texts(const std::vector<SampleRecord>& records, const std::string& text) {
    int n = 0;
    for (const SampleRecord& r : records) n += r.type == DC_REC_TEXT && r.text == text;
    return n;
  }
  static const SampleRecord* TextAt(const std::vector<SampleRecord>& records, const std::string& text) {
    for (const SampleRecord& r : records)
      if (r.type == DC_REC_TEXT && r.text == text) return &r;
    return nullptr;
  }
  HINSTANCE resources = nullptr;
  common::ModuleState kept;
};

TEST_F(StateMarkSample, TheDeviceSampleShowsEveryRowsTableContents) {
  std::vector<SampleRecord> records;
  standin::ui::AnswerNextDialog("SetNewAparatMod", IDCANCEL, {RunCode([&](HWND d) { records = Paint(d); })});
  EXPECT_EQ(OpenDeviceMarkSettings(mainWindow), 0);
  EXPECT_EQ(Texts(records, kExplanation), 5) << "the explanation of every row";
  const SampleRecord* explanation = TextAt(records, kExplanation);
  ASSERT_NE(explanation, nullptr);
  EXPECT_DOUBLE_EQ(explanation->first.x, 2);
  EXPECT_DOUBLE_EQ(explanation->first.y, 25 + 2.5);
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(Texts(records, "-KS " + std::to_string(row)), 1) << row;
  // The 6 mm line pictures on each row's centre line.
  int pictures = 0;
  for (const SampleRecord& r : records)
    if (r.type == DC_REC_LINE && r.last.x - r.first.x == 6 && r.first.y == r.last.y) ++pictures;
  EXPECT_EQ(pictures, 4 * 5);
  // A number pair above and below the centre line of row 0 at x = 85.
  const SampleRecord* upper = TextAt(records, "11");
  const SampleRecord* lower = TextAt(records, "12");
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  EXPECT_DOUBLE_EQ(upper->first.x, 85);
  EXPECT_DOUBLE_EQ(upper->first.y, 25 + 2.5);
  EXPECT_DOUBLE_EQ(lower->first.y, 25 - 2.5);
}

TEST_F(StateMarkSample, TheCableSampleShowsItsFieldsAndAHiddenRowGoesAtTheNextPaint) {
  std::vector<SampleRecord> before, after;
  standin::ui::AnswerNextDialog("SetNewKabelMod", IDCANCEL,
                                {RunCode([&](HWND d) { before = Paint(d); }), ClickOn(32212),
                                 RunCode([&](HWND d) { after = Paint(d); })});
  EXPECT_EQ(OpenCableMarkSettings(mainWindow), 0);
  struct Field { const char* text; double x, y; };
  const Field fields[] = {
      {"101", 1, 25},      {"-W1", 8, 25},          {"+A1", 30, 25 + 2.33},  {"+B1", 30, 25 - 2.33},
      {"L", 49, 25},       {kExplanation, 77, 25 + 3.33}, {"NYY-J", 77, 25 - 3.33}, {"3x2.5", 104, 25 - 3.33},
      {"1", 62.75, 25},    {"3", 72.75, 25},
  };
  for (const Field& f : fields) {
    const SampleRecord* r = TextAt(before, f.text);
    ASSERT_NE(r, nullptr) << f.text;
    EXPECT_DOUBLE_EQ(r->first.x, f.x) << f.text;
    EXPECT_DOUBLE_EQ(r->first.y, f.y) << f.text;
  }
  EXPECT_EQ(Texts(before, kExplanation), 5);
  int cores = 0;
  for (const SampleRecord& r : before)
    if (r.type == DC_REC_LINE && r.first.x == r.last.x && r.last.y - r.first.y == 4) ++cores;
  EXPECT_EQ(cores, 3 * 5) << "three core lines a row";

  // Row 2 hidden: its contents are gone, the others stay, nothing is drawn twice.
  EXPECT_EQ(Texts(before, "103"), 1);
  EXPECT_EQ(Texts(after, "103"), 0);
  EXPECT_EQ(Texts(after, "-W3"), 0);
  EXPECT_EQ(Texts(after, "101"), 1);
  EXPECT_EQ(Texts(after, kExplanation), 4);
  EXPECT_LT(after.size(), before.size());
}

}  // namespace
}  // namespace chartsettings
