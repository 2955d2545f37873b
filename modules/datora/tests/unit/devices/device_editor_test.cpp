// The device editor on a workspace store: the tree created through its buttons and what that
// writes (the root's list, the type list with its life flags, the new device name's labels and
// short code, the state file), the enabling rules, the label fields, the short code on OK and
// Cancel, the tree edits' refusals, the moves and the reorder dialog.
#include <gtest/gtest.h>

#include <fstream>

#include <drawcore/testing.h>
#include <standin/fault.h>

#include "common/lists/example_window.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/device_name_data.h"
#include "devices/device_editor.h"
#include "devices/device_lists.h"
#include "devices_fixture.h"
#include "shell/element_records.h"
#include "shell/module_shell.h"

namespace datoratest {
namespace {

// The name-code index of the store as the shared reader loads it.
std::vector<NameCodeEntry> LoadedNameCodes(int unit) {
  std::vector<NameCodeEntry> index;
  if (LoadNameCodeIndex(unit) >= 0) {
    const common::ElementRecordState& r = common::ElementRecords();
    index.assign(r.nameCodes, r.nameCodes + r.nameCodeCount);
  }
  FreeNameCodeIndex();
  return index;
}

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::SetCheckState;
using standin::ui::TypeText;

class DeviceEditorTest : public DevicesFixture {};

std::string ReadAllBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(DeviceEditorTest, TheTreeMadeThroughTheButtonsIsStoredInItsLists) {
  RunDevices({ClickOn(1603), ClickOn(1303), ClickOn(1623), TypeText(1628, "In"), TypeText(1629, "P\xf3lus"),
              ClickOn(1634)},
             [] {
               Name("Kapcsol\xf3k");
               Name("Megszak\xedt\xf3k");
               Name("Kismegszak\xedt\xf3");
               Name("B16");
             });
  OpenDevicesForReading();
  EXPECT_EQ(StoredName(0, 1), "AparatDataBase for Brinvexo STROVAN V9.3");
  EXPECT_EQ(StoredName(0, 2), "Kapcsol\xf3k");
  const std::string rootList = Segment(0, 1, 1);
  ASSERT_EQ(rootList.size(), 54u);
  EXPECT_EQ(rootList.substr(0, 15), std::string("NameList_V10.0\0", 15));
  EXPECT_EQ(ListOf(0, 1, 39), std::vector<std::string>{"2:Kapcsol\xf3k"});
  EXPECT_EQ(Count(0, 1), 1);
  EXPECT_EQ(StoredName(1, 1), "Megszak\xedt\xf3k");
  EXPECT_EQ(Segment(1, 1, 2), std::string("\x02\x00", 2));
  EXPECT_EQ(Segments(2, 1), 4);
  EXPECT_EQ(Segment(2, 1, 2), std::string("\x01\x00", 2));
  const std::string labels = Segment(2, 1, 3);
  ASSERT_EQ(labels.size(), 79u);
  EXPECT_EQ(labels.substr(0, 16), std::string("Attribute_V10.0\0", 16));
  EXPECT_STREQ(labels.c_str() + 16, "In");
  EXPECT_STREQ(labels.c_str() + 37, "P\xf3lus");
  EXPECT_STREQ(labels.c_str() + 58, "?");
  EXPECT_EQ(Segment(2, 1, 4), std::string("?\0\0\0", 4));
  EXPECT_EQ(Segments(3, 1), 12);
  const std::string types = Segment(2, 1, 1);
  ASSERT_EQ(types.size(), 58u) << "one 43-byte entry behind the tag";
  int32_t flags = -1;
  memcpy(&flags, types.data() + 54, 4);
  EXPECT_EQ(flags, 0);
  const std::string state = ReadAllBytes(root->Host("ZarvoWin32/Data/Keszulek.Sta"));
  ASSERT_EQ(state.size(), 222u);
  EXPECT_EQ(static_cast<uint8_t>(state[0]), 255);
  int16_t chosen[5];
  memcpy(chosen, state.data() + 1, sizeof chosen);
  EXPECT_EQ(std::vector<int>(chosen, chosen + 5), (std::vector<int>{2, 1, 1, 1, -1}));
}

TEST_F(DeviceEditorTest, AGroupWithoutNamesAndTheRulesWithoutEditPermission) {
  BuildTree({{0}, {1}});
  bool newName = false, renameName = true, deleteName = true;
  int nominalRows = -1;
  LPARAM placeholder = 0;
  RunDevices({RunCode([&](HWND d) {
    newName = Enabled(d, 1623);
    renameName = Enabled(d, 1624);
    deleteName = Enabled(d, 1626);
    HWND list = GetDlgItem(d, 1652);
    nominalRows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    placeholder = item.lParam;
  })});
  EXPECT_TRUE(newName);
  EXPECT_FALSE(renameName);
  EXPECT_FALSE(deleteName);
  EXPECT_EQ(nominalRows, 1);
  EXPECT_EQ(placeholder, 32000);

  // The second main group, the one with a device name, without edit permission.
  std::vector<int> enabled;
  std::string caption;
  RunDevices({RunCode([](HWND) { datora::Application()->edit_permission = 0; }), PickRow(1602, 1), RunCode([&](HWND d) {
                for (int id : {1603, 1604, 1605, 1606, 1303, 1304, 1306, 1613, 1623, 1624, 1626, 1627, 1634, 1220, 1819})
                  if (Enabled(d, id)) enabled.push_back(id);
                caption = Text(d, 1657);
              })});
  EXPECT_EQ(enabled, (std::vector<int>{1819})) << "1220 needs a nominal datum";
  EXPECT_EQ(caption, "B\xf5v\xedtett adatok?....");
}

TEST_F(DeviceEditorTest, LabelFieldsFollowTheirRules) {
  struct Case {
    const char* before[3];
    int field;
    const char* text;
    datora::LabelEditResult result;
    const char* after[3];
    bool question[3];
    const char* why;
  };
  const Case cases[] = {
      {{"?", "?", "?"}, 1, "P", datora::kLabelRefused, {"?", "?", "?"}, {false, true, false}, "label 2 needs label 1"},
      {{"In", "P", "?"}, 2, "X", datora::kLabelChanged, {"In", "P", "X"}, {false, false, false}, "label 3 after 1, 2"},
      {{"In", "?", "?"}, 2, "X", datora::kLabelRefused, {"In", "?", "?"}, {false, false, true}, "label 3 needs label 2"},
      {{"In", "P", "X"}, 0, "", datora::kLabelChanged, {"?", "?", "?"}, {false, true, true}, "clearing 1 clears all"},
      {{"In", "P", "X"}, 1, "?", datora::kLabelChanged, {"In", "?", "?"}, {false, false, true}, "clearing 2 clears 3"},
      {{"In", "P", "?"}, 0, "In", datora::kLabelUnchanged, {"In", "P", "?"}, {false, false, false}, "same text"},
  };
  for (const Case& c : cases) {
    char labels[3][datora::kDeviceLabelBytes] = {};
    for (int i = 0; i < 3; ++i) strcpy(labels[i], c.before[i]);
    bool question[3];
    EXPECT_EQ(datora::ApplyLabelEdit(labels, c.field, c.text, question), c.result) << c.why;
    for (int i = 0; i < 3; ++i) {
      EXPECT_STREQ(labels[i], c.after[i]) << c.why;
      EXPECT_EQ(question[i], c.question[i]) << c.why << " field " << i;
    }
  }
  // In the editor: a refused label 2 beeps and the field shows "?" again.
  BuildTree({{1}});
  std::string shown;
  RunDevices({TypeText(1629, "P"), RunCode([&](HWND d) { shown = Text(d, 1629); })});
  EXPECT_EQ(shown, "?");
  EXPECT_GE(Beeps(), 1);
}

TEST_F(DeviceEditorTest, TheShortCodeIsStoredOnOkOnly) {
  BuildTree({{1}});
  RunDevices({TypeText(1631, "KM")}, nullptr, IDCANCEL);
  OpenDevicesForReading();
  EXPECT_EQ(Segment(2, 1, 4), "") << "Cancel writes nothing";
  DataBaseUnitClose(kReadUnit);
  RunDevices({TypeText(1631, "KM")});
  OpenDevicesForReading();
  EXPECT_EQ(Segment(2, 1, 4), std::string("KM\0\0", 4));
  const std::vector<NameCodeEntry> index = LoadedNameCodes(kReadUnit);
  const int count = static_cast<int>(index.size());
  ASSERT_EQ(count, 1);
  EXPECT_EQ(index[0].element, 1);
  EXPECT_STREQ(index[0].code, "KM");
  DataBaseUnitClose(kReadUnit);
  datora::DeviceShortCodeChanged(nullptr, "");
  EXPECT_STREQ(datora::DeviceTree().shortCode, "?");
}

TEST_F(DeviceEditorTest, RenamingToItsOwnNameIsRefusedButATypeMayChangeOnlyItsFlags) {
  BuildTree({{1}});
  RunDevices({ClickOn(1634), ClickOn(1604), ClickOn(1635)}, [] {
    Name("B16");
    Name("M1");
    Name("M1", IDCANCEL);
    standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDOK, {SetCheckState(32103, BST_CHECKED)});
  });
  const std::vector<std::string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "#203 M1");
  OpenDevicesForReading();
  const std::string stamp = Segment(3, 1, 11);
  ASSERT_EQ(stamp.size(), 58u);
  int32_t flags = 0;
  memcpy(&flags, stamp.data() + 6, 4);
  EXPECT_EQ(flags, 1);
  const std::string types = Segment(2, 1, 1);
  ASSERT_EQ(types.size(), 58u);
  memcpy(&flags, types.data() + 54, 4);
  EXPECT_EQ(flags, 1) << "the type list carries the copy";
  EXPECT_EQ(datora::EditorRowColours(0, flags != 0, false).background, RGB(255, 212, 168));
}

TEST_F(DeviceEditorTest, DeletingKeepsTheRules) {
  BuildTree({{1}, {}, {}});
  // A group that has names: 141; then the last of three main groups.
  RunDevices({ClickOn(1306), PickRow(1602, 2), ClickOn(1606)}, [] {
    standin::ui::AnswerNextBox(IDOK);
    standin::ui::AnswerNextBox(IDYES);
  });
  std::vector<std::string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].substr(0, 4), "#141");
  EXPECT_EQ(boxes[1].substr(0, 4), "#107");
  OpenDevicesForReading();
  EXPECT_EQ(ListOf(0, 1, 39), (std::vector<std::string>{"2:M1", "3:M2"}));
  EXPECT_EQ(StoredName(1, 1), "G1") << "nothing of the group was deleted";
  EXPECT_EQ(StoredName(0, 4), "<none>");
  DataBaseUnitClose(kReadUnit);
  const std::string state = ReadAllBytes(root->Host("ZarvoWin32/Data/Keszulek.Sta"));
  int16_t main = 0;
  memcpy(&main, state.data() + 1, 2);
  EXPECT_EQ(main, 3) << "the new last main group is current";
}

TEST_F(DeviceEditorTest, DeletingADeviceNameTakesItsShortCodeOutOfTheIndex) {
  BuildTree({{2}});
  OpenDevicesForWriting();
  datora::DeviceTree().unit = kDeviceUnit;
  ASSERT_GE(RecordNameShortCode(kDeviceUnit, 1, "A"), 0);
  ASSERT_GE(RecordNameShortCode(kDeviceUnit, 2, "B"), 0);
  DataBaseUnitClose(kDeviceUnit);
  RunDevices({ClickOn(1626)}, [] { standin::ui::AnswerNextBox(IDYES); });
  OpenDevicesForReading();
  EXPECT_EQ(ListOf(1, 1, 39), std::vector<std::string>{"2:N2"});
  EXPECT_EQ(StoredName(2, 1), "<none>");
  const std::vector<NameCodeEntry> index = LoadedNameCodes(kReadUnit);
  const int count = static_cast<int>(index.size());
  ASSERT_EQ(count, 1);
  EXPECT_EQ(index[0].element, 2);
}

// Renames the group element and its entry in main group 3's list.
void RenameSecondGroup(const char* name) {
  DevicesFixture::OpenDevicesForWriting();
  DataBaseNameWrite(kDeviceUnit, 1, 2, name);
  datora::DeviceNameList list = {};
  int count = 0;
  DataNameListBE_Version(kDeviceUnit, 0, sizeof list, 39, 128, &list, 3, &count, "NameList_V10.0", 15);
  strcpy(list.entries[0].name, name);
  DataNameListKI_Version(kDeviceUnit, 0, 39, &list, 3, count, "NameList_V10.0", 15);
  DataBaseUnitClose(kDeviceUnit);
}

TEST_F(DeviceEditorTest, ADeviceNameIsNotMovedIntoAFullGroup) {
  BuildTree({{1, 128}});
  RunDevices({ClickOn(1627)}, [] { standin::ui::AnswerNextDialog("AthelyezesBox", IDOK, {PickRow(1203, 1)}); });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#133 N1"});
  OpenDevicesForReading();
  EXPECT_EQ(ListOf(1, 1, 39), std::vector<std::string>{"1:N1"});
  EXPECT_EQ(ListOf(1, 2, 39).size(), 128u);
  EXPECT_EQ(Segment(2, 1, 2), std::string("\x01\x00", 2));
}

TEST_F(DeviceEditorTest, AGroupMovesUnderAnotherMainGroupUnlessItHoldsItsExactName) {
  BuildTree({{1}, {1}});
  RenameSecondGroup("G1");
  RunDevices({ClickOn(1613)}, [] { standin::ui::AnswerNextDialog("AthelyezesBox", IDOK, {PickRow(1203, 1)}); });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#816 G1"});
  OpenDevicesForReading();
  EXPECT_EQ(ListOf(0, 2, 39), std::vector<std::string>{"1:G1"});
  DataBaseUnitClose(kReadUnit);

  RenameSecondGroup("g1");
  RunDevices({ClickOn(1613)}, [] { standin::ui::AnswerNextDialog("AthelyezesBox", IDOK, {PickRow(1203, 1)}); });
  OpenDevicesForReading();
  EXPECT_EQ(ListOf(0, 3, 39), (std::vector<std::string>{"2:g1", "1:G1"})) << "last in its new main group";
  EXPECT_EQ(ListOf(0, 2, 39), std::vector<std::string>{});
  EXPECT_EQ(Segment(1, 1, 2), std::string("\x03\x00", 2));
  EXPECT_EQ(ListOf(1, 1, 39), std::vector<std::string>{"1:N1"}) << "its names came along";
}

TEST_F(DeviceEditorTest, TheReorderDialogMovesTheCurrentEntryAndCancelRereads) {
  BuildTree({{0}, {0}, {0}});
  // The last main group current, moved to the first place, Cancel.
  RunDevices({PickRow(1602, 2), ClickOn(1605)},
             [] { standin::ui::AnswerNextDialog("KabelRendezBox", IDCANCEL, {PickRow(1203, 0)}); });
  OpenDevicesForReading();
  EXPECT_EQ(ListOf(0, 1, 39), (std::vector<std::string>{"2:M1", "3:M2", "4:M3"}));
  DataBaseUnitClose(kReadUnit);
  RunDevices({ClickOn(1605)}, [] { standin::ui::AnswerNextDialog("KabelRendezBox", IDOK, {PickRow(1203, 0)}); });
  OpenDevicesForReading();
  EXPECT_EQ(ListOf(0, 1, 39), (std::vector<std::string>{"4:M3", "2:M1", "3:M2"}));
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

TEST_F(DeviceEditorTest, ARefusedWorkBlockKeepsTheEditorClosed) {
  EXPECT_EQ(std::vector<int>(datora::kDeviceEditorBlockBytes, datora::kDeviceEditorBlockBytes + 8),
            (std::vector<int>{5046, 5046, 5046, 5562, 8919, 86510, 62861, 631414}));
  OpenDevicesForWriting();
  common::MasterData().currentUnit = kDeviceUnit;
  // The eight blocks, then the symbol drawing store: each refused in turn.
  for (unsigned n = 1; n <= 9; ++n) {
    standin::FailNthAllocation(n);
    EXPECT_EQ(datora::OpenDeviceEditor(mainWindow), 0) << "allocation " << n;
    standin::FailNthAllocation(0);
  }
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "KeszulekBox");
  CloseStore();
  DataBaseUnitClose(kDeviceUnit);
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

TEST_F(DeviceEditorTest, ANameWithoutLabelsShowsOneNominalColumnOfPlaceholders) {
  BuildTree({{1}});
  OpenDevicesForWriting();
  datora::DeviceTypeList types = {};
  types.entries[0].element = 1;
  strcpy(types.entries[0].name, "B16");
  ASSERT_GE(DataBaseNameWrite(kDeviceUnit, 3, 1, "B16"), 0);
  ASSERT_GE(DataNameListKI_Version(kDeviceUnit, 2, 43, &types, 1, 1, "TypeList_V10.0", 15), 0);
  datora::NominalList nominals = {};
  nominals.entries[0].element = 1;
  strcpy(nominals.entries[0].text, "16A");
  ASSERT_GE(DataBaseNameWrite(kDeviceUnit, 4, 1, "16A"), 0);
  ASSERT_GE(DataNameListKI_Version(kDeviceUnit, 3, 69, &nominals, 1, 1, "NominalList_V10.0", 18), 0);
  DataBaseUnitClose(kDeviceUnit);
  std::vector<std::string> titles;
  std::string cell, value1, value2;
  RunDevices({RunCode([&](HWND d) {
    HWND list = GetDlgItem(d, 1652);
    for (int column = 0; column < 3; ++column) {
      char text[32] = {0};
      LVCOLUMNA info = {};
      info.mask = LVCF_TEXT;
      info.pszText = text;
      info.cchTextMax = sizeof text;
      SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
      titles.push_back(text);
    }
    cell = datora::NominalCellText(0, 0) + "|" + datora::NominalCellText(0, 1);
    value1 = Text(d, 1653);
  }),
              TypeText(1628, "In"), RunCode([&](HWND d) {
                value2 = Text(d, 1653) + "|" + datora::NominalColumnTitle(0) + "|" + datora::NominalCellText(0, 0);
              })},
             nullptr, IDCANCEL);
  EXPECT_EQ(titles, (std::vector<std::string>{"-", "-", "-"}));
  EXPECT_EQ(cell, "Nincs...  |");
  EXPECT_EQ(value1, "Nincs...  ");
  EXPECT_EQ(value2, "16A|In|16A") << "a defined label shows the value";
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

TEST_F(DeviceEditorTest, TheArticleCodeControlsSayNothingAndTheAboutBoxShowsTheVersion) {
  BuildTree({{1}});
  std::string line;
  RunDevices({ClickOn(1634), ClickOn(1314), RunCode([&](HWND d) {
                SetDlgItemTextA(d, 1221, "M-12");  // the field's change notification
                line = drawcore::CurrentMessageLine();
              }),
              ClickOn(21006)},
             [] { Name("B16"); });
  EXPECT_EQ(line.find("not built yet"), std::string::npos) << line;
  const std::vector<hubrix_double::Call> about = hubrix_double::CallsOf("BoxAbout");
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].texts.back(), datora::kModuleVersion);
}

TEST_F(DeviceEditorTest, OutsideTheProjectTheHostsDisplaySettingsAreClearedWhileTheEditorRuns) {
  BuildTree({{1}});
  host->system_flags |= 0x80 | 0x100 | 0x200;
  int32_t flagsInside = -1;
  RunDevices({RunCode([&](HWND) { flagsInside = host->system_flags; })});
  EXPECT_EQ(flagsInside & (0x80 | 0x100 | 0x200), 0) << "the project's fonts, colours and widths are not used";
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

TEST_F(DeviceEditorTest, TheButtonsGetTheirTooltipsAndTheQualificationTipHasItsOwnText) {
  BuildTree({{1}});
  RunDevices({});
  std::vector<std::pair<int, int>> tips;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow"))
    tips.emplace_back(static_cast<int>(c.numbers[2]), static_cast<int>(c.numbers[3]));
  const std::vector<std::pair<int, int>> expected = {{32201, 15002}, {32301, 15001}, {32202, 15002}, {32302, 15001},
                                                     {32203, 15002}, {32303, 15001}, {3205, 3205}};
  EXPECT_EQ(tips, expected) << "outside a certified scope 3205 is shown with its tip";
  // The tip's text is one of the module's own, not the store message that 322 already holds.
  char text[200] = {0};
  ASSERT_GT(LoadStringA(datora::Resources(), 3205, text, sizeof text), 0);
  char other[200] = {0};
  LoadStringA(datora::Resources(), 322, other, sizeof other);
  EXPECT_STRNE(text, other);
  EXPECT_EQ(hubrix_double::CallsOf("DestroyToolTipWindow").size(), 1u) << "the tips end with the dialog";
}

TEST_F(DeviceEditorTest, ThePreviewIsSwitchedOffWhileAnotherWindowOfTheEditorIsOpen) {
  const char* const windows[] = {
      "SetSzimbolNameBox",    // 1623: a new device name
      "SetSzimbolNameBox",    // 1604: the main group renamed
      "BovitettJellemzoBox",  // 1819: the device name's attributes
  };
  BuildTree({{1}});
  auto enabled = [] {
    HWND preview = common::example::BoxExample().window;
    return preview ? (IsWindowEnabled(preview) ? 1 : 0) : -1;
  };
  std::vector<int> before, inside;
  std::vector<standin::ui::ControlAction> steps;
  for (int button : {1623, 1604, 1819}) {
    steps.push_back(RunCode([&](HWND) { before.push_back(enabled()); }));
    steps.push_back(ClickOn(button));
  }
  steps.push_back(RunCode([&](HWND) { before.push_back(enabled()); }));
  RunDevices(steps, [&] {
    for (const char* window : windows)
      standin::ui::AnswerNextDialog(window, IDCANCEL, {RunCode([&](HWND) { inside.push_back(enabled()); })});
  });
  EXPECT_EQ(before, (std::vector<int>{1, 1, 1, 1})) << "on again after each window";
  EXPECT_EQ(inside, (std::vector<int>{0, 0, 0})) << "off while each was open";
}

TEST_F(DeviceEditorTest, TheMouseMovingOverTheDialogTakesTheFocusFromThePreview) {
  BuildTree({{1}});
  bool previewHadIt = false, dialogHasIt = false;
  RunDevices({RunCode([&](HWND d) {
    HWND preview = common::example::BoxExample().window;
    ASSERT_NE(preview, nullptr);
    SetFocus(preview);
    previewHadIt = GetFocus() == preview;
    SendMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // The dialog takes it (and gives it to its own control as dialogs do).
    HWND focus = GetFocus();
    dialogHasIt = focus != preview && (focus == d || IsChild(d, focus));
  })});
  EXPECT_TRUE(previewHadIt);
  EXPECT_TRUE(dialogHasIt);
}

TEST_F(DeviceEditorTest, TheTerminalStripSwitchStoresThePropertyAndPreparesThePreviewAgain) {
  BuildTree({{1}});
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 40);
  std::string line;
  int property = -1, opensWithout = -1;
  // The switch on a type without circuit symbols opens no symbol store; off again on one with a
  // symbol, it opens the stores the symbol comes from.
  RunDevices({ClickOn(1634), ClickOn(1108), RunCode([&](HWND d) {
                line = drawcore::CurrentMessageLine();
                property = IsDlgButtonChecked(d, 1108) == BST_CHECKED ? 1 : 0;
                opensWithout = hubrix_double::CountOf("OpenQualifiedDataBase_Symbol");
                DeviceConnectPointList& list = common::DeviceConnectPoints();
                memset(&list, 0, sizeof list);
                list.items[0].symbol_number = 1;
                list.count = 1;
                ASSERT_GE(WriteDeviceSymbolConnectPoints(kDeviceUnit, 1, 0), 0);
              }),
              ClickOn(1108), ClickOn(1108)},
             [] { Name("B16"); });
  EXPECT_EQ(line.find("not built yet"), std::string::npos) << line;
  EXPECT_EQ(opensWithout, 0);
  EXPECT_GE(hubrix_double::CountOf("OpenQualifiedDataBase_Symbol"), 4) << "the certified stores, at each switch";
  EXPECT_EQ(property, 1);
  OpenDevicesForReading();
  EXPECT_EQ(GetDeviceTerminalProperty(kReadUnit, 1), 1);
  DataBaseUnitClose(kReadUnit);
}

}  // namespace
}  // namespace datoratest
