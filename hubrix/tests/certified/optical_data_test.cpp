// Optical data: the name lists of the certified optical database, code texts and tests, the last
// choices of "Optical.ini", the list views of the choices and the optical record of a cable.
#include <commctrl.h>

#include <tabulon_testing.h>

#include "common/lists/list_control.h"
#include "qualified_fixture.h"

namespace hubrixtest {
namespace {

class OpticalDataTest : public QualifiedFixture {
 protected:
  static std::string ListBytes(const char* tag, std::vector<std::pair<int, const char*>> entries, int count = -1) {
    OpticalNameList list;
    memset(&list, 0, sizeof list);
    strcpy(list.tag, tag);
    list.count = count >= 0 ? count : static_cast<int>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      list.entries[i].number = entries[i].first;
      strcpy(list.entries[i].name, entries[i].second);
    }
    // Only the entries used are stored, as the editor stores them.
    return std::string(reinterpret_cast<const char*>(&list), 30 + entries.size() * sizeof(OpticalNameEntry));
  }
  void WriteOpticalDataBase() {
    CertifiedStore s = Store(2, "Zarvo-Standard");
    std::string file = FileOf(2, "Zarvo-Standard");
    WriteStore(file, s);
    ASSERT_EQ(DataBaseUnitOpen(5, file.c_str(), 1), 0);
    const std::string lists[5] = {
        ListBytes("Optical-Nature-V9.00", {{1, "Single mode"}, {2, "Multi mode"}}),
        ListBytes("Optical-Size-V9.00", {{2, "9/125"}, {5, "50/125"}}, 40),  // a count beyond the entries
        ListBytes("Optical-Wave-V9.00", {{3, "1310 nm"}}),
        ListBytes("Optical-Jack-Type-V9.00", {{1, "LC"}}),
        ListBytes("Optical-Jack-Old-V8.00", {{1, "Duplex"}}),  // another tag: not taken
    };
    for (int i = 0; i < 5; ++i)
      DataBaseSegmensWrite(5, 0, 2, i + 1, lists[i].data(), static_cast<int>(lists[i].size()));
    DataBaseUnitClose(5);
  }
  const OpticalNameList& List(int i) { return ond().optical_name_lists[i]; }
  OpticalState& State() { return *static_cast<OpticalState*>(ond().optical_state); }
};

TEST_F(OpticalDataTest, ListsLoadOnceFromTheCertifiedOpticalDataBase) {
  EXPECT_EQ(LoadOpticalDataBase(nullptr), 0) << "no optical database";
  WriteOpticalDataBase();
  ASSERT_EQ(LoadOpticalDataBase(nullptr), 1);
  EXPECT_EQ(List(0).count, 2);
  EXPECT_STREQ(List(0).entries[1].name, "Multi mode");
  EXPECT_EQ(List(1).count, 2) << "the count is limited to the entries stored";
  EXPECT_EQ(List(4).count, 0) << "a list with another tag stays empty";
  EXPECT_EQ(State().choices[4].list_loaded, 0);
  EXPECT_EQ(SymbolSlot(2).unit, 0) << "the database is closed again";
  int opens = tabulon::testing::CountCalls("DataBaseUnitOpen");
  EXPECT_EQ(LoadOpticalDataBase(nullptr), 1);
  EXPECT_GT(tabulon::testing::CountCalls("DataBaseUnitOpen"), opens) << "reloaded while a list is missing";

  OpticalFiberDescription fibre;
  memset(&fibre, 0, sizeof fibre);
  char nature[32], size[32], wave[32];
  struct Case {
    int natureNumber, sizeNumber, waveNumber, result;
    const char *nature, *size, *wave;
  };
  const Case cases[] = {
      {2, 5, 3, 1, "Multi mode", "50/125", "1310 nm"},
      {1, 7, 3, 1, "Single mode", "?", "1310 nm"},
      {1, 0, 3, 0, "-", "-", "-"},
  };
  for (const Case& c : cases) {
    fibre.fibre_code = c.natureNumber | (c.sizeNumber << 16);
    fibre.wave = c.waveNumber;
    EXPECT_EQ(GetOpticalFiberText(fibre, nature, sizeof nature, size, sizeof size, wave, sizeof wave), c.result);
    EXPECT_STREQ(nature, c.nature);
    EXPECT_STREQ(size, c.size);
    EXPECT_STREQ(wave, c.wave);
  }
  OpticalJackDescription jack;
  memset(&jack, 0, sizeof jack);
  jack.jack_code = 1 | (1 << 16);
  char type[4], jackNature[32];
  EXPECT_EQ(GetOpticalJackTypeText(jack, type, sizeof type, jackNature, sizeof jackNature), 1);
  EXPECT_STREQ(type, "LC");
  EXPECT_STREQ(jackNature, "?") << "its list was not taken";
}

TEST_F(OpticalDataTest, CodeTests) {
  struct Case {
    int code, wave, fibre, cable;
  };
  const Case cases[] = {
      {1 | (2 << 16), 3, 1, 1},
      {1 | (2 << 16), 65, 1, 0},  // a wavelength beyond the list is no cable's
      {65 | (2 << 16), 3, 1, 0},
      {1, 3, 0, 0},
      {1 | (2 << 16), 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsOpticalFiber(c.code, c.wave), c.fibre) << c.code << " " << c.wave;
    EXPECT_EQ(IsThisCableOptical(c.code, c.wave), c.cable) << c.code << " " << c.wave;
  }
  EXPECT_EQ(IsOpticalJack(3 | (4 << 16)), 1);
  EXPECT_EQ(IsOpticalJack(3), 0);
}

TEST_F(OpticalDataTest, LastChoicesAreLimitedAndWrittenWhenChanged) {
  const char* ini = "C:\\ZarvoWin32\\Central\\Optical.ini";
  fs::create_directories(root->Host("ZarvoWin32/Central"));
  WritePrivateProfileStringA("Optical", "Nature", "80", ini);
  WritePrivateProfileStringA("Optical", "Size", "-4", ini);
  WritePrivateProfileStringA("Optical", "Wave", "*", ini);
  ReadOpticalLastElems();
  EXPECT_EQ(State().choices[0].current, 64);
  EXPECT_EQ(State().choices[1].current, 0);
  EXPECT_EQ(State().choices[2].current, 1) << "\"*\" keeps the first value";
  EXPECT_STREQ(State().choices[3].key, "Jack-Type");
  EXPECT_EQ(SetNewOptical_Wave(nullptr, 7), 7);
  SaveOpticalLastElems();
  char value[16];
  GetPrivateProfileStringA("Optical", "Wave", "", value, sizeof value, ini);
  EXPECT_STREQ(value, "7");
  GetPrivateProfileStringA("Optical", "Nature", "", value, sizeof value, ini);
  EXPECT_STREQ(value, "80") << "an unchanged choice is not written";
  GetPrivateProfileStringA("Optical", "Jack-Nature", "<none>", value, sizeof value, ini);
  EXPECT_STREQ(value, "<none>");
}

TEST_F(OpticalDataTest, ListViewShowsTheEntriesWithTheSelectedOne) {
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 300, 200, mainWindow,
                              reinterpret_cast<HMENU>(1001), nullptr, nullptr);
  LVCOLUMNA column;
  memset(&column, 0, sizeof column);
  column.mask = LVCF_WIDTH;
  column.cx = 100;
  ListView_InsertColumn(list, 0, &column);
  ListView_InsertColumn(list, 1, &column);
  ListControlDesc desc;
  memset(&desc, 0, sizeof desc);
  desc.column_count = 2;
  desc.control_id = 1001;
  OpticalNameList names;
  memset(&names, 0, sizeof names);
  names.count = 3;
  const char* texts[3] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    names.entries[i].number = 10 + i;
    strcpy(names.entries[i].name, texts[i]);
  }
  ListDrawSetItemsOptical(list, &desc, nullptr, names, 12, "nm");
  ASSERT_EQ(ListView_GetItemCount(list), 3);
  EXPECT_EQ(desc.current_item, 2);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 2);
  char text[32];
  ListView_GetItemText(list, 1, 0, text, sizeof text);
  EXPECT_STREQ(text, "B");
  ListView_GetItemText(list, 0, 1, text, sizeof text);
  EXPECT_STREQ(text, "nm");
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_PARAM;
  item.iItem = 0;
  ListView_GetItem(list, &item);
  EXPECT_EQ(item.lParam, 10);
  ListDrawSetItemsOptical(list, &desc, nullptr, names, 99, "");
  EXPECT_EQ(desc.current_item, 0) << "no entry has the number: the first";
  DestroyWindow(list);
}

TEST_F(OpticalDataTest, CableRecordGetsItsSecondSegment) {
  const short levels[] = {16, 64, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(8, "C:\\Kabel.Msf", levels), 0);
  DataBaseSetSegmens(8, 1, 5, 1);
  CableOpticalData data;
  for (int i = 0; i < 54; ++i) data.bytes[i] = static_cast<uint8_t>(i + 1);
  EXPECT_EQ(SaveCableOpticalData(8, 5, data), 1);
  int count = 0;
  DataBaseGetSegmens(8, 1, 5, &count, nullptr, 0);
  EXPECT_EQ(count, 2);
  CableOpticalData back;
  EXPECT_EQ(LoadCableOpticalData(8, 5, &back), 1);
  EXPECT_EQ(memcmp(&back, &data, sizeof data), 0);
  EXPECT_EQ(SaveCableOpticalData(8, 6, data), 0) << "a cable element that is not there";
  EXPECT_EQ(SaveCableOpticalData(8, 0, data), 0);
  tabulon::testing::FailWrite(8, 1);
  EXPECT_EQ(SaveCableOpticalData(8, 5, data), 0) << "a failed write is not reported as written";
  DataBaseUnitClose(8);
}

}  // namespace
}  // namespace hubrixtest
