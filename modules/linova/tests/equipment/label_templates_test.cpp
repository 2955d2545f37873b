// The label template file "EgyvonalSablon.Sta": its layout, what the reader refuses or mends, the
// template numbers a device may carry, the match the equipment dialogs show, and the writer that
// leaves the old file or the new one whole however it fails.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/fault.h>
#include <standin/ui_script.h>
#include <testsupport/kill_rounds.h>

#include "common/base/whole_file.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/equipment/equipment_commands.h"
#include "equipment/equipment_dialog_fixture.h"
#include "libs/singleline/equipment/equipment_entry.h"
#include "libs/singleline/equipment/equipment_modify.h"
#include "libs/singleline/equipment/label_templates.h"
#include "equipment/stored_devices.h"
#include "frame/page_groups.h"
#include "libs/devicedialogs/device_work_state.h"
#include "records/project_settings_record.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace linovatest {
namespace {

// Takes the path in its Windows form through CreateFileA. A file that cannot be opened and an
// empty one both come back as an empty string, so callers compare the content or the size and not
// just the absence of an error.
std::string ReadWindowsFile(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::string();
  std::string bytes;
  char chunk[4096];
  DWORD read = 0;
  while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
  CloseHandle(file);
  return bytes;
}

// A table of n templates: template i at offsets (i, -i) with text block byte 20 = i.
linova::LabelTemplateTable TableOf(int n) {
  linova::LabelTemplateTable t;
  // The whole table is zeroed, unused items included, because the tests compare tables with memcmp
  // and files byte for byte; stray stack bytes would make equal tables differ.
  memset(&t, 0, sizeof t);
  t.count = n;
  // The current template is a zero-based index, and -1 goes with an empty table. The reader leaves
  // the same pair, 0 and -1, when it refuses a file.
  t.current = n > 0 ? 0 : -1;
  for (int i = 0; i < n; ++i) {
    uint8_t block[linova::kLabelTextBlockBytes] = {0};
    // The byte is one above the index, so the three templates of TableOf(3) carry 1, 2 and 3, and
    // even template 0, whose offsets are both 0, differs from an all-zero item.
    block[20] = static_cast<uint8_t>(i + 1);
    t.items[i] = linova::MakeLabelTemplateItem(i, -i, block);
  }
  return t;
}

class LabelTemplates : public EquipmentDialogFixture {
 protected:
  void TearDown() override {
    // File faults go first, so that one still armed cannot strike a file call of the base
    // teardown.
    standin::ResetFileFaults();
    // The template state is global and would otherwise carry over: the failed-write test leaves
    // five templates in its dialog table.
    linova::LabelTemplates() = linova::LabelTemplateState();
    EquipmentDialogFixture::TearDown();
  }
  static std::string Path() { return linova::LabelTemplateFilePath(); }
  // Counts the log calls the double has recorded since its last Reset, so a test that wants the
  // refusals of a single read resets the double just before it.
  static size_t Refusals() { return hubrix_double::CallsOf("SystemLogMap").size(); }
};

TEST_F(LabelTemplates, TheFileIsTheHeadAndTheTableAndReadsBackAsWritten) {
  const linova::LabelTemplateTable three = TableOf(3);
  ASSERT_TRUE(linova::WriteLabelTemplatesTo(Path().c_str(), three));
  const std::string bytes = ReadWindowsFile(Path());
  // The size does not depend on the count: 15 bytes of head, 4 each for count and current, and
  // 2600 for the items, which is 100 for each of the 26 places, though just three are used here.
  ASSERT_EQ(bytes.size(), 2623u);
  // The length is given because the head includes its closing zero: 14 characters and the
  // terminator make 15 bytes.
  EXPECT_EQ(bytes.substr(0, 15), std::string("Brinvexo V8.23\0", 15));
  const std::string where = "\\ZarvoWin32\\UserSettings\\EgyvonalSablon.Sta";
  ASSERT_GT(Path().size(), where.size());
  EXPECT_EQ(Path().substr(Path().size() - where.size()), where);
  // Starting from an empty table proves that the three templates come from the file.
  linova::LabelTemplateTable read = TableOf(0);
  EXPECT_EQ(linova::ReadLabelTemplatesFrom(Path().c_str(), &read), 1);
  EXPECT_EQ(memcmp(&read, &three, sizeof read), 0);
  // A file that does not exist answers 0 and is no refusal, which would answer -1 and empty the
  // table.
  EXPECT_EQ(linova::ReadLabelTemplatesFrom("C:\\ZarvoWin32\\UserSettings\\None.Sta", &read), 0);
  EXPECT_EQ(memcmp(&read, &three, sizeof read), 0) << "no file leaves the table as it was";
}

// A file of another size or head is refused (logged once, no templates); a damaged count or current
// index is brought within the table.
TEST_F(LabelTemplates, TheReaderRefusesForeignFilesAndClampsADamagedTable) {
  const std::string good = linova::LabelTemplateFileBytes(TableOf(3));
  std::string wrongHead = good;
  wrongHead[0] = 'X';
  std::string bigCount = good;
  // The pair is the count and the current index, two 32-bit values stored right behind the 15-byte
  // head. That offset is not aligned for an int32_t, hence the memcpy.
  const int32_t damaged[2] = {40, 30};
  memcpy(&bigCount[15], damaged, sizeof damaged);
  std::string negative = good;
  const int32_t below[2] = {-3, 2};
  memcpy(&negative[15], below, sizeof below);
  struct Case {
    std::string bytes;
    int result, count, current;
    size_t refusals;
    const char* why;
  };
  // A count of 40 is cut to 26 and a current index of 30 to 25, the last one in the table. A count
  // of -3 becomes 0, and then the valid looking index 2 has to fall to -1 as well. Both still
  // answer 1 and log nothing, unlike the four refused files.
  const Case cases[] = {
      {good.substr(0, 2622), -1, 0, -1, 1, "one byte short"},
      {good + '\0', -1, 0, -1, 1, "one byte long"},
      {wrongHead, -1, 0, -1, 1, "another head"},
      {std::string(), -1, 0, -1, 1, "empty"},
      {bigCount, 1, 26, 25, 0, "count 40 and current 30"},
      {negative, 1, 0, -1, 0, "a negative count"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(common::WriteFileWhole(Path().c_str(), c.bytes.data(), c.bytes.size()));
    // The table starts with two templates, so the count of 0 after a refusal shows that the reader
    // emptied it.
    linova::LabelTemplateTable t = TableOf(2);
    // The reset stands between the write and the read, so the refusals counted below belong to
    // this read alone.
    hubrix_double::Reset();
    EXPECT_EQ(linova::ReadLabelTemplatesFrom(Path().c_str(), &t), c.result);
    EXPECT_EQ(t.count, c.count);
    EXPECT_EQ(t.current, c.current);
    EXPECT_EQ(Refusals(), c.refusals);
  }
}

// Templates are compared byte for byte; a device's template number names a template only within
// the count and 1..26, so that a damaged byte 277 applies nothing.
TEST_F(LabelTemplates, TemplatesMatchByteForByteAndANumberOutsideTheTableIsNone) {
  const linova::LabelTemplateTable t = TableOf(3);
  linova::LabelTemplateItem item = t.items[1];
  // The search answers a zero-based index, while the number a device carries is one higher, with 0
  // left for no template.
  EXPECT_EQ(linova::FindLabelTemplate(t, item), 1);
  item.textBlock[51] ^= 1;  // a byte the module never reads
  EXPECT_EQ(linova::FindLabelTemplate(t, item), -1);
  struct Case {
    int number;
    const linova::LabelTemplateItem* expected;
  };
  // Number n names items[n - 1]: 3 gives items[2]. Number 4 lies within 26 but above the count of
  // three, so it names nothing.
  const Case cases[] = {{0, nullptr}, {1, &t.items[0]}, {3, &t.items[2]}, {4, nullptr}, {27, nullptr}, {255, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(linova::LabelTemplateOfNumber(t, c.number), c.expected) << c.number;
  DeviceWorkRecord device;
  memset(&device, 0, sizeof device);
  device.labelTemplate = 255;
  EXPECT_FALSE(linova::ApplyDeviceLabelTemplate(t, &device));
  device.labelTemplate = 2;
  // Number 2 takes index 1, with offsets 1 and -1 and byte 20 equal to 2. The answer true reports
  // a change of the record, which is why the same call repeated below answers false.
  EXPECT_TRUE(linova::ApplyDeviceLabelTemplate(t, &device));
  EXPECT_DOUBLE_EQ(device.equipmentPlacement[3], 1);
  EXPECT_DOUBLE_EQ(device.equipmentPlacement[4], -1);
  EXPECT_EQ(device.labelTextStyle[20], 2);
  EXPECT_FALSE(linova::ApplyDeviceLabelTemplate(t, &device)) << "applied once, the record stays";
  // The letter is taken from the zero-based index, so 25 is the last that has one.
  EXPECT_EQ(linova::LabelTemplateLetter(25), 'Z');
  EXPECT_EQ(linova::LabelTemplateLetter(-1), '-');
  EXPECT_EQ(linova::LabelTemplateLetter(26), '-');
}

// The modify dialog shows the letter of the template the label matches and stores its number in
// the device record; with no match "-" and 0.
TEST_F(LabelTemplates, TheModifyDialogShowsTheMatchAndStoresItsNumber) {
  // A full table is needed to reach the letter Z.
  linova::LabelTemplateTable t = TableOf(26);
  struct Case {
    int matching;  // the template the device's label equals, -1 none
    const char* letter;
    int number;
  };
  const Case cases[] = {{25, "Z", 26}, {0, "A", 1}, {-1, "-", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    const int device = StoreSingleLineDevice(1, 1, 100, 50);
    ASSERT_GT(device, 0);
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 1, 1), 0);
    DeviceWorkRecord& w = common::CurrentDevice();
    // Offsets (7, 7) match no template, since template 7 lies at (7, -7).
    const linova::LabelTemplateItem label =
        c.matching >= 0 ? t.items[c.matching] : linova::MakeLabelTemplateItem(7, 7, nullptr);
    w.equipmentPlacement[3] = label.offsetX;
    w.equipmentPlacement[4] = label.offsetY;
    memcpy(w.labelTextStyle, label.textBlock, sizeof w.labelTextStyle);
    // A stale number that none of the cases expects, so the 26, 1 or 0 read back must have been
    // set by the dialog.
    w.labelTemplate = 9;
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), device, 1, 0, 0), 0);
    ASSERT_TRUE(linova::WriteLabelTemplatesTo(Path().c_str(), t));
    PlaceTestGroup(linova::kEquipmentGraphicType, device, 5, {100, 50});
    ASSERT_EQ(linova::IdentifySingleLineElement(100, 50), linova::kEquipmentElement);
    std::string shown;
    // The answer is queued before the dialog opens, and the letter is fetched inside it because
    // the control exists only while the dialog is up.
    standin::ui::AnswerNextDialog("EgyvonalasModositBox", IDOK, {standin::ui::RunCode([&](HWND dialog) {
                                    char text[8] = {0};
                                    GetDlgItemTextA(dialog, linova::kLabelTemplateLetterControl, text, sizeof text);
                                    shown = text;
                                  })});
    EXPECT_EQ(linova::ModifyEquipmentDialog(0), 1);
    EXPECT_EQ(shown, c.letter);
    // Read again from the store, so the check covers the stored number and not just the work
    // record.
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
    EXPECT_EQ(common::CurrentDevice().labelTemplate, c.number);
    // All rounds place their equipment at (100, 50). It is deleted until nothing is identified
    // there, or the next round could pick up this round's device.
    DrawingDataAdress(1);
    while (linova::IdentifySingleLineElement(100, 50) == linova::kEquipmentElement) DbEDelFromDraw(251);
  }
}

// A new equipment's device carries the number of the template its label matches, 0 once the
// label differs from every template.
TEST_F(LabelTemplates, TheEntryStoresTheTemplateTheLabelMatches) {
  ProjectSettingsRecord* settings = common::Module().settings;
  ASSERT_NE(settings, nullptr);
  linova::LabelTemplateTable t = TableOf(3);
  uint8_t block[linova::kLabelTextBlockBytes];
  memcpy(block, &settings->free_text_style_1, sizeof block);
  // Template B is built from the project's own label offsets and text style, so an entry confirmed
  // without edits matches it as number 2.
  t.items[1] = linova::MakeLabelTemplateItem(settings->equipment_label_offset_x, settings->equipment_label_offset_y, block);
  ASSERT_TRUE(linova::WriteLabelTemplatesTo(Path().c_str(), t));
  struct Case {
    std::vector<standin::ui::ControlAction> actions;
    int number;
    const char* why;
  };
  const Case cases[] = {{{}, 2, "the project's label is template B"},
                        {{standin::ui::TypeText(12041, "14.5")}, 0, "a label of its own"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ResetEquipmentState();
    snprintf(schemora::DeviceDialog().entry.lastCode, sizeof schemora::DeviceDialog().entry.lastCode, "Q");
    standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDOK, c.actions);
    // The number also shifts the position, to x = 180 for 2 and x = 100 for 0, which keeps the two
    // equipments apart.
    ASSERT_EQ(linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 100 + 40 * c.number, 50), 0);
    const int device = schemora::DeviceDialog().device;
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
    EXPECT_EQ(common::CurrentDevice().labelTemplate, c.number);
  }
}

// A write that fails at any file call keeps the old file whole and says so on the message line.
TEST_F(LabelTemplates, AFailedWriteKeepsTheOldFileAndSaysSo) {
  ASSERT_TRUE(linova::WriteLabelTemplatesTo(Path().c_str(), TableOf(3)));
  const std::string old = ReadWindowsFile(Path());
  for (standin::FileCall call : {standin::FileCall::Write, standin::FileCall::Flush, standin::FileCall::Move}) {
    linova::LabelTemplates().dialog = TableOf(5);
    standin::ResetFileFaults();
    // A run without faults counts how often the write makes this kind of call, so the loop below
    // can fail each of them in turn. This writer answers 0 for success and 1 for failure, the
    // reverse of WriteLabelTemplatesTo.
    ASSERT_EQ(linova::WriteLabelTemplates(), 0);
    const unsigned calls = standin::FileCallCount(call);
    ASSERT_GT(calls, 0u);
    for (unsigned n = 1; n <= calls; ++n) {
      SCOPED_TRACE(n);
      // The old file is put back before the fault is armed, and the reset after it restarts the
      // count, so n refers to calls of the write under test.
      ASSERT_TRUE(linova::WriteLabelTemplatesTo(Path().c_str(), TableOf(3)));
      standin::ResetFileFaults();
      standin::FailNthFileCall(call, n);
      const size_t before = drawcore::MessageLog().size();
      EXPECT_EQ(linova::WriteLabelTemplates(), 1);
      standin::ResetFileFaults();
      EXPECT_EQ(ReadWindowsFile(Path()), old);
      const std::vector<drawcore::MessageLineEntry> lines = drawcore::MessageLog();
      ASSERT_EQ(lines.size(), before + 1);
      EXPECT_EQ(lines.back().id, 25);
    }
  }
}

TEST_F(LabelTemplates, AWriterKilledWhileItWritesLeavesTheOldFileOrTheNewOne) {
  // Both files have the same size, so a mixture of them would show only in the content comparison,
  // not in the length.
  const std::string small = linova::LabelTemplateFileBytes(TableOf(1));
  const std::string full = linova::LabelTemplateFileBytes(TableOf(26));
  ASSERT_TRUE(linova::WriteLabelTemplatesTo(Path().c_str(), TableOf(1)));
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    // Odd values of r write 26 templates and even ones a single template, so successive writes
    // differ. The last argument grows from 0 to 600 microseconds over the four rounds to vary the
    // moment of the kill.
    const int done = testsupport::KillWhileWriting(
        [](int r) { return linova::WriteLabelTemplatesTo(linova::LabelTemplateFilePath().c_str(), TableOf(r % 2 ? 26 : 1)); },
        2, static_cast<useconds_t>(200 * round));
    ASSERT_GE(done, 1);
    const std::string now = ReadWindowsFile(Path());
    EXPECT_TRUE(now == small || now == full) << "a file of " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace linovatest
