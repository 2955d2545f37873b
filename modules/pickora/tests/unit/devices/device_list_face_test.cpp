// The list face of the device type picker: one row per type of the store, the text filters and
// their keys, the choice of a row and a nominal datum, the face the type change always opens.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix_double.h>
#include <standin/display_list.h>
#include <tabulon.h>

#include "devices/device_list_rows.h"
#include "devices/device_picker_state.h"
#include "frame/shared_operations.h"
#include "device_store_fixture.h"
#include "pickora_fixture.h"
#include "list_face_helpers.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;

// Runs the picker from its entry calls with queued clicks, picks and code, and checks what it
// gives back, writes to disk and asks of its doubles. Dialog code runs while the entry call is
// still open, so results are gathered in locals by reference and compared after it returns. List
// items carry keys, not rows: a key leads to a slot and a row in pickora::Slots(), which the tests
// also read or change directly. The table entry of device kind 5 and the doubles' results steer
// the picker and have to be set before the call.
constexpr int kDevices = 5;

// Each test starts with a project whose store has TYPE-A and TYPE-B, no makers' databases offered
// and the list face remembered. TearDown empties the picker state and the slots, which live
// outside the fixture and would carry rows into the next test.
class DeviceListFaceTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    MakeProject("ProjectData for Brinvexo STROVAN V100L");
    DeviceStoreContents contents;
    contents.typeBoxes = {0, 3};
    WriteDeviceStore(12, "C:\\Projects\\Proj.All\\", contents);
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 0);
    table->kinds[kDevices].select = 1;
  }
  void TearDown() override {
    DataBaseUnitClose(12);
    pickora::ResetDevicePicker();
    pickora::ClearSlots();
    PickoraFixture::TearDown();
  }
  static void Bind() {
    if (!common::Module().resources)
      common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  }
  // ACME's database in the certified table (device kind 5, its first slot), reopened on unit 20.
  void OfferAcme() {
    strcpy(system.manufacturers_folder, "C:\\Makers\\");
    CreateDirectoryA("C:\\Makers", nullptr);
    CreateDirectoryA("C:\\Makers\\ACME", nullptr);
    DeviceStoreContents acme;
    acme.typeNames = {"ACME-1", "ACME-2"};
    WriteDeviceStore(20, "C:\\Makers\\ACME\\", acme);
    // The reopen double just answers 20 and opens nothing, so the store has to be open on that
    // unit beforehand. TearDown closes unit 12 alone; a test that calls this closes unit 20
    // itself.
    ASSERT_GE(DataBaseUnitOpen(20, "C:\\Makers\\ACME\\Keszulek.Msf", 0), 0);
    // The maker slots begin after QUALIFIED_SYMBOL_KINDS, in one block per kind from 3 on; kind 5
    // skips two blocks to reach the first slot of its own.
    QualifiedDataBaseSlot& slot = table->slots[QUALIFIED_SYMBOL_KINDS + (kDevices - 3) * QUALIFIED_MAKER_SLOTS];
    slot.used = 1;
    strcpy(slot.name, "ACME");
    hubrix_double::SetResult("GetFromModul_Manufacturer", kDevices);
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);  // makers' databases offered
    hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", 20);
  }
  // The type names of the rows shown, through their keys.
  static std::string Rows(HWND dialog) {
    HWND list = GetDlgItem(dialog, 1651);
    std::string out;
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      LVITEMA item = {};
      item.mask = LVIF_PARAM;
      item.iItem = i;
      SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
      // Skipped before decoding, since 32000 would read as slot 128, row 0.
      if (item.lParam == 32000) continue;  // the empty list's own item
      // A key holds the slot in bits 1 to 9 and the row in bits 16 to 30. 65538, for example, is
      // slot 1, row 1: 65538 >> 1 is 32769, whose low nine bits are 1, and 65538 >> 16 is 1.
      const int slot = (static_cast<int>(item.lParam) >> 1) & 511, row = (static_cast<int>(item.lParam) >> 16) & 32767;
      out += std::string(i ? "," : "") + pickora::Slots()[slot].rows[static_cast<size_t>(row)].typeName;
    }
    return out;
  }
};

// Rows count from 0 and the outputs from 1, so row 1 of the type list and of the nominal list both
// come back as 2. The position file gets the same type number when the choice is confirmed with
// OK.
TEST_F(DeviceListFaceTest, ARowAndANominalDatumChosenAreTheOutputsAndThePosition) {
  standin::ui::AnswerNextDialog("ListasKeszulekSelectBox", IDOK, {PickRow(1651, 1), PickRow(1652, 1)});
  int32_t type = -1, nominal = -1;
  Bind();
  ASSERT_EQ(SetKeszulekTipus(mainWindow, "K", -1, &type, &nominal, nullptr, 0x22, nullptr), 1);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(nominal, 2);
  const std::string state = root->ReadFile("Projects/Proj.All/Keszulek.Sta");
  ASSERT_EQ(state.size(), 222u);
  int16_t stored = 0;
  // The type number is an int16 at offset 7, an odd place, so it is copied out rather than read
  // through a cast pointer.
  memcpy(&stored, state.data() + 7, 2);
  EXPECT_EQ(stored, 2);
  int16_t ignored = 0;
  EXPECT_GE(DataBaseJellemzoRead(12, 0, 1, &ignored, 1), 0) << "the chosen store is unit 12";
  EXPECT_EQ(table->kinds[kDevices].select, 1) << "the face is remembered";
}

TEST_F(DeviceListFaceTest, TheTypeFilterKeepsItsTextAndIsWrittenBackWhenChanged) {
  std::string before, filtered, after;
  // The double answers 1 for whatever text it gets, so even the TYPE-A row drops out; the check on
  // its recorded calls shows which text was looked for.
  hubrix_double::SetResult("IsTextInText", 1);  // the text is in no row
  standin::ui::AnswerNextDialog("ListasKeszulekSelectBox", IDOK,
                                {standin::ui::RunCode([&](HWND d) { before = Rows(d); }), ClickOn(32116),
                                 standin::ui::TypeText(32124, "TYPE-A"),
                                 standin::ui::RunCode([&](HWND d) { filtered = Rows(d); }), ClickOn(32116),
                                 standin::ui::RunCode([&](HWND d) { after = Rows(d); }), PickRow(1651, 0)});
  int32_t type = -1;
  Bind();
  ASSERT_EQ(SetKeszulekTipus(mainWindow, nullptr, -1, &type, nullptr, nullptr, 0x22, nullptr), 1);
  EXPECT_EQ(before, "TYPE-A,TYPE-B");
  EXPECT_EQ(filtered, "") << "the filter takes out the rows without the text";
  EXPECT_EQ(after, "TYPE-A,TYPE-B") << "switched off: every row again";
  EXPECT_EQ(type, 1);
  bool asked = false;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("IsTextInText"))
    if (c.texts[1] == "TYPE-A") {
      asked = true;
      EXPECT_EQ(c.numbers[0], 0) << "ABCabc 0: case ignored";
    }
  EXPECT_TRUE(asked);
  bool typeWritten = false;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SaveQualifiedDataBaseState_Property"))
    if (c.texts.size() >= 2 && c.texts[0] == "Type") typeWritten = c.texts.back() == "TYPE-A" || typeWritten;
  EXPECT_TRUE(typeWritten) << "the changed text is written back";
}

TEST_F(DeviceListFaceTest, TheTypeChangeOpensTheListFaceWithItsFilterAndKeepsTheCallersFace) {
  table->kinds[kDevices].select = 0;
  pickora::DeviceTypeChangeFilter filter = {};
  filter.comparison = 0;  // no symbol points, box points 0: only types without symbol points pass
  std::string rows;
  standin::ui::AnswerNextDialog("ListasKeszulekSelectBox", IDCANCEL,
                                {ClickOn(1680), standin::ui::RunCode([&](HWND d) { rows = Rows(d); })});
  int32_t type = -1;
  Bind();
  TypeChangeRequest request;
  // The request carries the filter as plain bytes; the copy reads sizeof request bytes out of the
  // filter, so the filter must be at least that large.
  memcpy(&request, &filter, sizeof request);
  EXPECT_EQ(SetDeviceType(mainWindow, 0x22, nullptr, &type, nullptr, request), 0);
  EXPECT_EQ(rows, "") << "both types have symbol points";
  EXPECT_EQ(table->kinds[kDevices].select, 0) << "the caller's face is kept";
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("LoadQualifiedDataBaseState_Property_State"))
    EXPECT_NE(c.texts[0], "SymbolFilter") << "the type change reads no symbol filter key";
}

// Calls the row builder without a dialog. Elements 1 to 3 of a row are the levels from the group
// down, and -1 marks a level the row does not reach.
TEST_F(DeviceListFaceTest, AGroupWithoutDeviceNamesGivesARowThatEndsAtTheGroup) {
  DataBaseUnitClose(12);
  ASSERT_GE(OpenMasterDataFile(12, "C:\\Projects\\Proj.All\\", 6, "Keszulek", "AparatDataBase for Brinvexo STROVAN V9.3", 1), 0);
  datora::DeviceNameEntry groups[3] = {};
  groups[0].element = 1;
  strcpy(groups[0].name, "Kontaktorok");
  groups[1].element = 2;
  strcpy(groups[1].name, "Üres");
  // 15 bytes are left free ahead of the entries, the same 15 that the list call gets as its last
  // argument; the two have to agree.
  std::vector<char> buffer(15 + sizeof groups, 0);
  memcpy(buffer.data() + 15, groups, sizeof groups);
  ASSERT_GE(DataNameListKI_Version(12, 0, sizeof(datora::DeviceNameEntry), buffer.data(), 2, 2, "NameList_V10.0", 15), 0);
  pickora::ResetDevicePicker();
  std::vector<std::vector<char>> lists = {std::vector<char>(5046), std::vector<char>(5046), std::vector<char>(5046),
                                          std::vector<char>(5562)};
  // Has to be set before a build, which otherwise gives up as the second call below does.
  ond->OperationRunFlag = 1;
  ASSERT_TRUE(pickora::BuildScopeDeviceRows(12, 0, 0, {lists[0].data(), lists[1].data(), lists[2].data(), lists[3].data()}));
  // A reference into the slot, not a copy, so its checks stand before the second build on the same
  // slot.
  const std::vector<pickora::DeviceListRow>& rows = pickora::Slots()[0].rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].elements[1], 2);
  EXPECT_EQ(rows[2].elements[2], -1);
  EXPECT_EQ(rows[2].elements[3], -1);
  EXPECT_STREQ(rows[2].groupName, "Üres");
  ond->OperationRunFlag = 0;
  EXPECT_FALSE(pickora::BuildScopeDeviceRows(12, 0, 0, {lists[0].data(), lists[1].data(), lists[2].data(), lists[3].data()}))
      << "a cleared list-building flag stops the walk";
  EXPECT_FALSE(pickora::Slots()[0].loaded);
}

// Sends WM_DRAWITEM by hand with four items and reads the recorded painting back, so each state is
// met on its own.
TEST_F(DeviceListFaceTest, EachRowIsDrawnByItsStateAndAKeyWithoutARowSaysSo) {
  struct Drawn { COLORREF back; COLORREF text; std::string first; };
  std::vector<Drawn> drawn;
  standin::ui::AnswerNextDialog(
      "ListasKeszulekSelectBox", IDCANCEL,
      {standin::ui::RunCode([&](HWND d) {
        // Set in the slot after the fill, because drawing looks the row up by its key and sees the
        // change.
        pickora::Slots()[0].rows[1].lifeFlags = 1;  // TYPE-B outdated
        HWND list = GetDlgItem(d, 1651);
        struct Item { LPARAM key; UINT state; };
        const Item items[] = {{pickora::EncodeListItemKey(0, 0), ODS_SELECTED}, {pickora::EncodeListItemKey(0, 1), 0},
                              {pickora::EncodeListItemKey(0, 0), 0}, {pickora::EncodeListItemKey(0, 99), 0}};
        for (size_t i = 0; i < sizeof items / sizeof items[0]; ++i) {
          standin::gdi::ClearPaintings();
          HDC dc = GetDC(list);
          DRAWITEMSTRUCT item = {};
          item.CtlType = ODT_LISTVIEW;
          item.CtlID = 1651;
          // The fourth item repeats itemID 0 with a key that has no row; that it is drawn as an
          // error shows that the key decides, not the position.
          item.itemID = static_cast<UINT>(i < 3 ? i % 2 : 0);
          item.itemState = items[i].state;
          item.hwndItem = list;
          item.hDC = dc;
          item.rcItem = {0, 0, 600, 13};
          item.itemData = static_cast<ULONG_PTR>(items[i].key);
          SendMessageA(d, WM_DRAWITEM, 1651, reinterpret_cast<LPARAM>(&item));
          ReleaseDC(list, dc);  // the painting is the list's once its DC is given back
          Drawn out = {0, 0, ""};
          for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(list).ops) {
            // The first fill is the background. 0 serves as not yet found, which works because no
            // expected background is black.
            if (op.call == standin::gdi::Call::FillRect && !out.back) out.back = op.brush.color;
            if (op.call == standin::gdi::Call::DrawText && out.first.empty()) {
              out.first = op.text;
              out.text = op.textColor;
            }
          }
          drawn.push_back(out);
        }
      })});
  Bind();
  SetKeszulekTipus(mainWindow, nullptr, -1, nullptr, nullptr, nullptr, 0x22, nullptr);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].back, RGB(0, 0, 128)) << "chosen: blue";
  EXPECT_EQ(drawn[0].text, RGB(255, 255, 255));
  EXPECT_EQ(drawn[1].back, RGB(255, 204, 153)) << "an outdated type: light orange";
  EXPECT_EQ(drawn[2].back, GetSysColor(COLOR_WINDOW)) << "a plain row";
  EXPECT_EQ(drawn[2].first, "<L\xe9tes\xedtm\xe9ny>") << "column 0: the database's label";
  EXPECT_EQ(drawn[3].back, RGB(192, 192, 192)) << "a key without a row";
  EXPECT_EQ(drawn[3].text, RGB(255, 0, 0));
  EXPECT_EQ(drawn[3].first, "Hib\xe1s adat!");
}

// Picks a project row and then ACME's second row in one dialog, pressing the database properties
// button 4103 after each. The last choice decides the outputs, the manufacturer record and which
// position file is written.
TEST_F(DeviceListFaceTest, AllDatabasesListTheMakersRowsUnderTheirNameAndAMakersRowChosenKeepsItsPosition) {
  OfferAcme();
  table->kinds[kDevices].select_from_all = 1;
  std::string rows, labels;
  standin::ui::AnswerNextDialog("ListasKeszulekSelectBox", IDOK,
                                {standin::ui::RunCode([&](HWND d) {
                                   rows = Rows(d);
                                   for (int s = 0; s < pickora::kDeviceScopeSlots; ++s)
                                     if (!pickora::Slots()[s].rows.empty()) labels += std::string(labels.empty() ? "" : ",") + pickora::Slots()[s].label;
                                 }),
                                 PickRow(1651, 0), ClickOn(4103), PickRow(1651, 3), ClickOn(4103)});
  int32_t type = -1;
  uint8_t record[34] = {0};
  Bind();
  const int picked = SetKeszulekTipus(mainWindow, nullptr, -1, &type, nullptr, record, 0x22, nullptr);
  ASSERT_EQ(picked, 1);
  EXPECT_EQ(rows, "TYPE-A,TYPE-B,ACME-1,ACME-2") << "the project's rows, then the maker's";
  EXPECT_EQ(labels, "<L\xe9tes\xedtm\xe9ny>,ACME") << "a maker's slot is labelled with its database's name";
  // Row 3 of the whole list is type 2 of its own database: the number counts within ACME's store.
  EXPECT_EQ(type, 2) << "ACME-2";
  const std::vector<hubrix_double::Call> properties = hubrix_double::CallsOf("GetQualifiedDataBase_Property");
  ASSERT_EQ(properties.size(), 1u) << "a project row has no maker's properties";
  EXPECT_EQ(properties[0].texts[0], "ACME");
  EXPECT_STREQ(reinterpret_cast<const char*>(record + 1), "ACME") << "the type came from ACME's database";
  const std::string state = root->ReadFile("Makers/ACME-Keszulek.Sta");
  ASSERT_EQ(state.size(), 222u) << "the maker's position file";
  int16_t stored = 0;
  memcpy(&stored, state.data() + 7, 2);
  EXPECT_EQ(stored, 2);
  EXPECT_FALSE(root->Exists("Projects/Proj.All/Keszulek.Sta")) << "the project's position is not the one chosen";
  DataBaseUnitClose(20);
}

// Entry 0 of the combo is all databases, 1 the project's and 2 ACME's. The steps visit 2, 1 and 0
// after the opening, and the row text is noted at each stop.
TEST_F(DeviceListFaceTest, TheScopeComboShowsOneDatabaseOrAll) {
  OfferAcme();
  table->kinds[kDevices].select_from_all = 1;
  std::vector<std::string> shown;
  auto rows = [&](HWND d) { shown.push_back(Rows(d)); };
  standin::ui::AnswerNextDialog("ListasKeszulekSelectBox", IDCANCEL,
                                {standin::ui::RunCode(rows), PickRow(1111, 2), standin::ui::RunCode(rows), PickRow(1111, 1),
                                 standin::ui::RunCode(rows), PickRow(1111, 0), standin::ui::RunCode(rows)});
  Bind();
  SetKeszulekTipus(mainWindow, nullptr, -1, nullptr, nullptr, nullptr, 0x22, nullptr);
  EXPECT_EQ(shown, (std::vector<std::string>{"TYPE-A,TYPE-B,ACME-1,ACME-2", "ACME-1,ACME-2", "TYPE-A,TYPE-B",
                                             "TYPE-A,TYPE-B,ACME-1,ACME-2"}))
      << "all, ACME's, the project's, all again: each database read once";
  // The opening with all databases and the pick of entry 2 reopen ACME's store; going back to
  // entry 0 reuses the rows already read.
  EXPECT_EQ(hubrix_double::CallsOf("ReOpenQualifiedDataBase_Manufacturer").size(), 2u)
      << "once for the rows, once when its entry is chosen";
  DataBaseUnitClose(20);
}

TEST_F(DeviceListFaceTest, AMakersDatabaseThatDoesNotReopenLeavesItsSlotEmpty) {
  OfferAcme();
  DataBaseUnitClose(20);
  // 12 is also the project's own unit, so a picker that took it for ACME's would list TYPE-A and
  // TYPE-B twice.
  hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", 12);  // below 17: no database
  table->kinds[kDevices].select_from_all = 1;
  std::string rows;
  standin::ui::AnswerNextDialog("ListasKeszulekSelectBox", IDCANCEL,
                                {standin::ui::RunCode([&](HWND d) { rows = Rows(d); })});
  Bind();
  SetKeszulekTipus(mainWindow, nullptr, -1, nullptr, nullptr, nullptr, 0x22, nullptr);
  EXPECT_EQ(rows, "TYPE-A,TYPE-B");
}

// No position file has been written for this project, so the remembered start has no row to choose
// and the field shows its placeholder text. The caller's device comes in through the same
// variables that take the outputs.
TEST_F(DeviceListFaceTest, TheStartRadiosShowTheRememberedPositionOrTheCallersDevice) {
  std::vector<std::string> chosen;
  auto shown = [&](HWND d) {
    char text[64] = {0};
    GetDlgItemTextA(d, 32124, text, sizeof text);  // the chosen row's type while its filter is off
    chosen.push_back(text);
  };
  standin::ui::AnswerNextDialog("ListasKeszulekSelectBox", IDCANCEL,
                                {standin::ui::RunCode(shown), ClickOn(32331), standin::ui::RunCode(shown), ClickOn(32332),
                                 standin::ui::RunCode(shown)});
  int32_t type = 2, nominal = 2;
  Bind();
  EXPECT_EQ(SetKeszulekTipus(mainWindow, nullptr, -1, &type, &nominal, nullptr, 0x22, ""), 0);
  EXPECT_EQ(chosen, (std::vector<std::string>{"TYPE-B", "Nincs elnevezve...", "TYPE-B"}))
      << "the caller's TYPE-B, no remembered position, TYPE-B again";
}

// The case without names has to run first, because the names written for the second case stay in
// the store.
TEST_F(DeviceListFaceTest, TheAttributeButtonIsOnlyForADeviceNameWithAttributeNames) {
  struct Case { const char* names; bool enabled; const char* why; };
  const Case cases[] = {{nullptr, false, "no attribute names"},
                        {"<Attributs><Attrib3>Sz\xedn</Attrib3></Attributs>", true, "one name in slot 4"}};
  for (const Case& c : cases) {
    if (c.names) {
      ASSERT_GE(DataBaseUnitOpen(12, "C:\\Projects\\Proj.All\\Keszulek.Msf", 1), 0);
      ASSERT_GE(DataBaseSegmensWrite(12, 2, 1, 5, c.names, static_cast<int>(strlen(c.names))), 0);
      DataBaseUnitClose(12);
    }
    bool enabled = !c.enabled;
    standin::ui::AnswerNextDialog("ListasKeszulekSelectBox", IDCANCEL,
                                  {PickRow(1651, 0), standin::ui::RunCode([&](HWND d) { enabled = IsWindowEnabled(GetDlgItem(d, 1819)) != 0; })});
    Bind();
    SetKeszulekTipus(mainWindow, nullptr, -1, nullptr, nullptr, nullptr, 0x22, nullptr);
    EXPECT_EQ(enabled, c.enabled) << c.why;
  }
}

int ShownRows(HWND dialog) { return static_cast<int>(ShownListRows(dialog).size()); }

// Looks for the fill command 1024 without taking it out of the queue, so the loop that dispatches
// messages later still finds it. It sees the first waiting WM_COMMAND alone; m is read just when
// one was found.
bool FillPosted(HWND dialog) {
  MSG m;
  return PeekMessageA(&m, dialog, WM_COMMAND, WM_COMMAND, PM_NOREMOVE) && LOWORD(m.wParam) == 1024;
}

// The rows are filled in three stages: the dialog opens empty, the first paint of control 1025
// hides it and posts command 1024, and handling that command inserts the rows. The picker's own
// dialog is past all three when the code runs, so a second copy is driven step by step.
TEST_F(DeviceListFaceTest, TheFirstFillWaitsForTheFirstPaintOfItsTriggerWhichHidesIt) {
  // Each default differs from the expected value, so a step that was not reached fails its check.
  struct Seen {
    bool hiddenInPicker = false;
    int rowsInPicker = 0;
    int rowsAtOpening = -1;
    bool postedAtOpening = true;
    bool visibleBeforePaint = false;
    bool hiddenByPaint = false;
    bool postedByPaint = false;
    int rowsBeforeThePost = -1;
    int rowsAfterThePost = -1;
    bool postedByASecondPaint = true;
  } seen;
  standin::ui::AnswerNextDialog(
      "ListasKeszulekSelectBox", IDCANCEL,
      {standin::ui::RunCode([&](HWND d) {
        seen.hiddenInPicker = !IsWindowVisible(GetDlgItem(d, 1025));
        seen.rowsInPicker = ShownRows(d);
        // The same face opened once more and driven by hand: nothing is filled before its trigger
        // is painted, and the paint only posts the fill.
        DLGPROC proc = reinterpret_cast<DLGPROC>(GetWindowLongA(d, DWL_DLGPROC));
        // A modeless dialog returns at once with its messages still waiting, which lets the test
        // stand between the stages.
        HWND again = CreateDialogParamA(common::Module().resources, "ListasKeszulekSelectBox", d, proc, 0);
        ASSERT_NE(again, nullptr);
        HWND trigger = GetDlgItem(again, 1025);
        seen.rowsAtOpening = ShownRows(again);
        seen.postedAtOpening = FillPosted(again);
        // A window that is not shown gets no WM_PAINT, and the trigger counts as visible only with
        // its parent visible.
        ShowWindow(again, SW_SHOW);
        seen.visibleBeforePaint = IsWindowVisible(trigger) != 0;
        InvalidateRect(trigger, nullptr, TRUE);
        // Sends WM_PAINT straight away instead of through the queue, so the peek that follows
        // finds just what the paint posted.
        UpdateWindow(trigger);
        seen.hiddenByPaint = !IsWindowVisible(trigger);
        seen.postedByPaint = FillPosted(again);
        seen.rowsBeforeThePost = ShownRows(again);
        // Runs the messages of this dialog and its children until none is left, the posted 1024
        // among them.
        MSG m;
        while (PeekMessageA(&m, again, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
        seen.rowsAfterThePost = ShownRows(again);
        // The first paint hid the trigger, so it has to be shown again before it can be painted a
        // second time.
        ShowWindow(trigger, SW_SHOW);
        InvalidateRect(trigger, nullptr, TRUE);
        UpdateWindow(trigger);
        seen.postedByASecondPaint = FillPosted(again);
        DestroyWindow(again);
      })});
  Bind();
  SetKeszulekTipus(mainWindow, nullptr, -1, nullptr, nullptr, nullptr, 0x22, nullptr);
  EXPECT_TRUE(seen.hiddenInPicker);
  EXPECT_EQ(seen.rowsInPicker, 2) << "the picker's face is filled before the user acts";
  EXPECT_EQ(seen.rowsAtOpening, 0) << "the opening fills nothing";
  EXPECT_FALSE(seen.postedAtOpening) << "nor posts the fill";
  EXPECT_TRUE(seen.visibleBeforePaint);
  EXPECT_TRUE(seen.hiddenByPaint) << "the first paint hides the trigger";
  EXPECT_TRUE(seen.postedByPaint) << "and posts 1024";
  EXPECT_EQ(seen.rowsBeforeThePost, 0) << "the fill waits for the posted command";
  EXPECT_EQ(seen.rowsAfterThePost, 2);
  EXPECT_FALSE(seen.postedByASecondPaint) << "only the first paint starts a fill";
}

// What the controls were while the rows were being inserted, caught in the row list itself.
struct DuringFill {
  WNDPROC old = nullptr;
  HWND dialog = nullptr;
  int inserts = 0;
  std::vector<int> ids;
  std::vector<bool> enabled;  // at the first insert, per id
  bool pictureShown = true;
  std::string chosenText, valueText, deviceText;
};
// A window procedure gets no context of its own, so the record is reached through this pointer. It
// has to be set for as long as the list uses WatchInserts.
DuringFill* g_during = nullptr;

// Stands in front of the row list's procedure. The states are noted at the first insert, before
// the list has the row, so they show the dialog in the middle of a fill; later inserts are just
// counted. Each message goes on to the old procedure, as the list would not work otherwise.
LRESULT CALLBACK WatchInserts(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  DuringFill& w = *g_during;
  if (message == LVM_INSERTITEMA && w.inserts++ == 0) {
    for (int id : w.ids) w.enabled.push_back(IsWindowEnabled(GetDlgItem(w.dialog, id)) != 0);
    w.pictureShown = IsWindowVisible(GetDlgItem(w.dialog, 1670)) != 0;
    char text[64] = {0};
    GetDlgItemTextA(w.dialog, 32120, text, sizeof text);
    w.chosenText = text;
    GetDlgItemTextA(w.dialog, 1653, text, sizeof text);
    w.valueText = text;
    GetDlgItemTextA(w.dialog, 32123, text, sizeof text);
    w.deviceText = text;
  }
  return CallWindowProcA(w.old, list, message, wParam, lParam);
}

TEST_F(DeviceListFaceTest, TheControlsAreOffWhileTheRowsAreBuiltAndOnAfter) {
  // A refill with the type filter switched on, so that its text field comes back on and the
  // device name's stays off; a row with a type chosen before, so that its buttons were on and
  // the refill chooses it again.
  struct Control { int id; bool after; const char* what; };
  const Control controls[] = {{32115, true, "device filter switch"}, {32116, true, "type filter switch"},
                              {32123, false, "device filter text while its filter is off"},
                              {32124, true, "type filter text while its filter is on"},
                              {1111, true, "scope combo"}, {4004, true, "scope title"}, {32135, true, "search options"},
                              {32231, true, "tree face"}, {32232, true, "list face"}, {32330, true, "start group"},
                              {32331, true, "remembered start"}, {32332, false, "the caller's device, without one"},
                              {1220, true, "cost"}, {1237, true, "extended data"}, {1221, true, "article code"},
                              {IDOK, true, "OK for the typed row chosen again"},
                              {1104, true, "arrangement for the typed row"}, {1663, true, "box points for the typed row"},
                              {1819, false, "attributes of a device name without attribute names"},
                              {4103, false, "database properties of a project row"}};
  DuringFill during;
  for (const Control& c : controls) during.ids.push_back(c.id);
  g_during = &during;
  std::vector<bool> after;
  bool pictureAfter = false;
  standin::ui::AnswerNextDialog(
      "ListasKeszulekSelectBox", IDCANCEL,
      {PickRow(1651, 0), standin::ui::RunCode([&](HWND d) {
         during.dialog = d;
         HWND list = GetDlgItem(d, 1651);
         // Put in after the first fill and the pick, so the count of 2 comes from the refill that
         // the click on 32116 starts.
         during.old = reinterpret_cast<WNDPROC>(SetWindowLongA(list, GWL_WNDPROC, reinterpret_cast<LONG>(WatchInserts)));
       }),
       ClickOn(32116), standin::ui::RunCode([&](HWND d) {
         // Taken off while the dialog still exists, so no message reaches WatchInserts after
         // g_during is cleared.
         SetWindowLongA(GetDlgItem(d, 1651), GWL_WNDPROC, reinterpret_cast<LONG>(during.old));
         for (const Control& c : controls) after.push_back(IsWindowEnabled(GetDlgItem(d, c.id)) != 0);
         pictureAfter = IsWindowVisible(GetDlgItem(d, 1670)) != 0;
       })});
  Bind();
  SetKeszulekTipus(mainWindow, nullptr, -1, nullptr, nullptr, nullptr, 0x22, nullptr);
  g_during = nullptr;
  ASSERT_EQ(during.inserts, 2) << "the refill inserted both rows";
  ASSERT_EQ(during.enabled.size(), sizeof controls / sizeof controls[0]);
  ASSERT_EQ(after.size(), during.enabled.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_FALSE(during.enabled[i]) << controls[i].what << " during the fill";
    EXPECT_EQ(after[i], controls[i].after) << controls[i].what << " after the fill";
  }
  EXPECT_FALSE(during.pictureShown) << "the picture place is hidden during the fill";
  EXPECT_TRUE(pictureAfter);
  EXPECT_EQ(during.chosenText, "-") << "the chosen row's texts are blanked";
  EXPECT_EQ(during.valueText, "-");
  EXPECT_EQ(during.deviceText, "Nincs...  ") << "the device name field while its filter is off";
}

}  // namespace
}  // namespace pickoratest
