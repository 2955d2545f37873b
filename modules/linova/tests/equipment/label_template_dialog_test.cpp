// The label template dialog "EgyvonalStandardBox": the editing rules on the dialog copy (choose,
// append through the placeholder, insert, delete, move, the full table), and the dialog over the
// user's file: a choice without changes that writes nothing and applies the template, a saved new
// template, a row dropped outside the list that goes and one dropped on a row that moves there.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <windows.h>

#include "equipment/equipment_dialog_fixture.h"
#include <testsupport/list_row_drag.h>
#include "libs/singleline/equipment/equipment_entry.h"
#include "libs/singleline/equipment/label_template_dialog.h"
#include "libs/singleline/equipment/label_templates.h"

namespace linovatest {
namespace {

using testsupport::DragListRow;

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Template i at offsets (i, -i) with text block byte 20 = i + 1.
linova::LabelTemplateItem TemplateItem(int i) {
  uint8_t block[linova::kLabelTextBlockBytes] = {0};
  block[20] = static_cast<uint8_t>(i + 1);
  return linova::MakeLabelTemplateItem(i, -i, block);
}
linova::LabelTemplateTable TemplateTable(int n, int current) {
  linova::LabelTemplateTable t;
  memset(&t, 0, sizeof t);
  t.count = n;
  t.current = current;
  for (int i = 0; i < n; ++i) t.items[i] = TemplateItem(i);
  return t;
}
// The templates' tags (their X offsets) in table order.
std::vector<int> Order(const linova::LabelTemplateTable& t) {
  std::vector<int> order;
  for (int i = 0; i < t.count; ++i) order.push_back(static_cast<int>(t.items[i].offsetX));
  return order;
}

TEST(LabelTemplateEditing, EachEditFollowsItsRuleOnTheDialogCopy) {
  const linova::LabelTemplateItem fresh = linova::MakeLabelTemplateItem(9, 9, nullptr);
  enum Edit { kSelect, kDelete, kInsert, kMove };
  struct Case {
    int count, current, mode;
    bool freshSettings;  // the current settings are no template (else they are template 1)
    Edit edit;
    int row;
    int result;
    std::vector<int> order;
    int currentAfter;
    const char* why;
  };
  constexpr int S = linova::kTemplateSaving, C = linova::kTemplateChoosing;
  constexpr int R = linova::kTemplateEditRefused, N = linova::kTemplateEditNone, Y = linova::kTemplateEditChanged;
  const Case cases[] = {
      {3, 0, C, true, kSelect, 1, Y, {0, 1, 2}, 1, "choosing: a template row becomes current"},
      {3, 0, C, true, kSelect, 3, R, {0, 1, 2}, 0, "choosing: a row past the templates beeps"},
      {3, 1, S, false, kSelect, 2, R, {0, 1, 2}, 1, "saving settings that are a template: the selection stays there"},
      {3, 1, S, false, kSelect, 1, N, {0, 1, 2}, 1, "... on their own row nothing happens"},
      {3, -1, S, true, kSelect, 3, Y, {0, 1, 2, 9}, 3, "saving: the placeholder appends the settings"},
      {26, 0, S, true, kSelect, 26, R, {}, 0, "a full table takes no 27th template"},
      {26, 0, S, true, kInsert, 0, R, {}, 0, "nor by the Insert key"},
      {3, 2, S, false, kInsert, 0, R, {0, 1, 2}, 1, "inserting settings that are a template makes that one current"},
      {3, 1, S, true, kInsert, 0, Y, {0, 9, 1, 2}, 1, "inserted before the current row"},
      {3, -1, S, true, kInsert, 0, Y, {9, 0, 1, 2}, 0, "at the top with none current"},
      {3, 0, C, true, kInsert, 0, N, {0, 1, 2}, 0, "choosing mode has no Insert"},
      {3, 2, S, true, kDelete, 0, Y, {0, 1}, 1, "the last template deleted: the current index follows"},
      {3, 0, S, true, kDelete, 0, Y, {1, 2}, 0, "the first deleted: the others move down"},
      {3, -1, S, true, kDelete, 0, R, {0, 1, 2}, -1, "nothing current: a beep"},
      {3, 0, S, true, kMove, 2, Y, {1, 2, 0}, 2, "dragged onto the last row"},
      {3, 2, S, true, kMove, 0, Y, {2, 0, 1}, 0, "dragged onto the first row"},
      {3, 0, S, true, kMove, 40, Y, {1, 2, 0}, 2, "a row beyond the last one is the last"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    linova::LabelTemplateTable t = TemplateTable(c.count, c.current);
    const linova::LabelTemplateItem settings = c.freshSettings ? fresh : TemplateItem(1);
    int result = 0;
    switch (c.edit) {
      case kSelect: result = linova::SelectTemplateRow(&t, settings, c.mode, c.row); break;
      case kDelete: result = linova::DeleteCurrentTemplate(&t); break;
      case kInsert: result = linova::InsertCurrentSettings(&t, settings, c.mode); break;
      case kMove: result = linova::MoveCurrentTemplate(&t, c.row); break;
    }
    EXPECT_EQ(result, c.result);
    if (c.count < 26) { EXPECT_EQ(Order(t), c.order); }
    if (c.count == 26) { EXPECT_EQ(t.count, 26); }
    EXPECT_EQ(t.current, c.currentAfter);
    // A freed item is all zero, so that the table compares equal to one written anew.
    const linova::LabelTemplateItem zero{};
    for (int i = t.count; i < linova::kLabelTemplateCount; ++i)
      EXPECT_EQ(memcmp(&t.items[i], &zero, sizeof zero), 0) << "item " << i;
  }
}

class LabelTemplateDialog : public EquipmentDialogFixture {
 protected:
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    linova::LabelTemplates() = linova::LabelTemplateState();
    linova::EquipmentEntry() = linova::EquipmentEntryState();
  }
  void TearDown() override {
    linova::LabelTemplates() = linova::LabelTemplateState();
    linova::EquipmentEntry() = linova::EquipmentEntryState();
    EquipmentDialogFixture::TearDown();
  }
  static std::string Path() { return linova::LabelTemplateFilePath(); }
  static std::string FileBytes() {
    HANDLE file = CreateFileA(Path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
    CloseHandle(file);
    return bytes;
  }
  static linova::LabelTemplateTable FileTable() {
    linova::LabelTemplateTable t;
    const std::string bytes = FileBytes();
    EXPECT_TRUE(linova::ParseLabelTemplateFile(bytes.data(), bytes.size(), &t));
    return t;
  }
  static void WriteFile(const linova::LabelTemplateTable& t) {
    ASSERT_TRUE(linova::WriteLabelTemplatesTo(Path().c_str(), t));
  }
  // The current label settings of the equipment dialogs: offsets (5, 5), a plain text block.
  static void FreshSettings() {
    linova::EquipmentEntry().offsetX = 5;
    linova::EquipmentEntry().offsetY = 5;
  }
};

// OK in choosing mode with the table as read writes nothing, and the chosen template becomes the
// label settings.
TEST_F(LabelTemplateDialog, AChoiceWithoutChangesWritesNothingAndAppliesTheTemplate) {
  WriteFile(TemplateTable(3, 2));
  const std::string before = FileBytes();
  HANDLE file = CreateFileA(Path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  FILETIME written{};
  GetFileTime(file, nullptr, nullptr, &written);
  CloseHandle(file);
  FreshSettings();
  linova::LabelTemplates().lastUsed = 2;
  bool okEnabled = false;
  standin::ui::AnswerNextDialog("EgyvonalStandardBox", IDOK, {RunCode([&okEnabled](HWND dialog) {
                                  okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                                })});
  EXPECT_EQ(linova::OpenLabelTemplateDialog(nullptr, linova::kTemplateChoosing), 2);
  EXPECT_TRUE(okEnabled) << "templates exist";
  EXPECT_EQ(FileBytes(), before) << "nothing written";
  file = CreateFileA(Path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  FILETIME after{};
  GetFileTime(file, nullptr, nullptr, &after);
  CloseHandle(file);
  EXPECT_EQ(CompareFileTime(&written, &after), 0);
  EXPECT_EQ(linova::EquipmentEntry().offsetX, 2) << "template C applied";
  EXPECT_EQ(linova::EquipmentEntry().offsetY, -2);
  EXPECT_EQ(linova::EquipmentEntry().labelBlock[20], 3);
}

// Saving mode edits the dialog copy; OK writes it (2623 bytes with its head) when it differs.
TEST_F(LabelTemplateDialog, SavingEditsTheCopyAndOkWritesIt) {
  struct Case {
    std::vector<standin::ui::ControlAction> actions;
    std::vector<int> order;
    const char* why;
  };
  const Case cases[] = {
      {{PickRow(linova::kTemplateListControl, 3)}, {0, 1, 2, 5}, "the placeholder row appends the settings"},
      {{DragListRow(linova::kTemplateListControl, 0, -1)}, {1, 2}, "a row dropped outside the list is deleted"},
      {{DragListRow(linova::kTemplateListControl, 0, 2)}, {1, 2, 0}, "a row dropped on the last row moves there"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    linova::LabelTemplates() = linova::LabelTemplateState();
    WriteFile(TemplateTable(3, 0));
    FreshSettings();
    linova::LabelTemplates().lastUsed = 0;
    std::vector<standin::ui::ControlAction> actions = c.actions;
    actions.push_back(ClickOn(IDOK));
    standin::ui::AnswerNextDialog("EgyvonalStandardBox", IDCANCEL, actions);
    linova::OpenLabelTemplateDialog(nullptr, linova::kTemplateSaving);
    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), linova::kLabelTemplateFileBytes);
    EXPECT_EQ(bytes.substr(0, 15), std::string("Brinvexo V8.23\0", 15));
    // The current template takes the settings on OK: compare by tag (X offset) but the current.
    linova::LabelTemplateTable t = FileTable();
    std::vector<int> order = Order(t);
    ASSERT_EQ(order.size(), c.order.size());
    for (size_t i = 0; i < order.size(); ++i)
      if (static_cast<int>(i) != t.current) { EXPECT_EQ(order[i], c.order[i]) << "row " << i; }
    EXPECT_EQ(memcmp(&linova::LabelTemplates().working, &t, sizeof t), 0) << "the file's table is the working copy";
  }
}

// Saving settings that already are a template, with nothing else changed: no placeholder, OK stays
// disabled and Cancel writes nothing.
TEST_F(LabelTemplateDialog, SettingsThatAreATemplateGetNoPlaceholder) {
  WriteFile(TemplateTable(3, 0));
  const std::string before = FileBytes();
  linova::EquipmentEntry().offsetX = 1;
  linova::EquipmentEntry().offsetY = -1;
  linova::EquipmentEntry().labelBlock[20] = 2;
  int rows = -1;
  bool okEnabled = true;
  standin::ui::AnswerNextDialog("EgyvonalStandardBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  rows = ListView_GetItemCount(GetDlgItem(dialog, linova::kTemplateListControl));
                                  okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                                })});
  EXPECT_EQ(linova::OpenLabelTemplateDialog(nullptr, linova::kTemplateSaving), 0);
  EXPECT_EQ(rows, 3);
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace linovatest
