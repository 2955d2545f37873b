// The device list readers: list files of the current and the 6.00 layout (terminal entries with
// their converted maker, the 512-record cut, counts of 0 or less), the refused signature, and the
// materials list store with its upgrade, on a read-only field store too.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/fault.h>
#include <tabulon.h>
#include <terminal_makers.h>

#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "lists/device_list.h"
#include "projexa_fixture.h"

namespace projexatest {
namespace {

// Builds device list files in memory, writes them to a scratch data folder and checks what the
// loader makes of them; a second fixture does the same for the materials store of an open
// facility. A list is a 175-byte header, with the signature at its start and the count at byte 43,
// followed by zeroed records that the callback may fill. The claimed count and the number of
// records are separate arguments, so they can disagree. The loaded list, the data folder and the
// store's unit are shared state outside the fixtures, which is why the folder and the unit are
// reset after a test.
std::string ListFile(const char* signature, int32_t count, size_t recordSize, int records,
                     const std::function<void(int, uint8_t*)>& fill = nullptr) {
  std::string bytes(175, '\0');
  memcpy(&bytes[0], signature, strlen(signature) + 1);
  memcpy(&bytes[43], &count, 4);
  for (int i = 0; i < records; ++i) {
    std::string r(recordSize, '\0');
    if (fill) fill(i, reinterpret_cast<uint8_t*>(&r[0]));
    bytes += r;
  }
  return bytes;
}

class DeviceListTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    CreateDirectoryA("C:\\Lists", nullptr);
    common::SetDataFolder("C:\\Lists\\");
  }
  void TearDown() override {
    common::SetDataFolder("ZarvoWin32\\Data\\");
    ProjexaFixture::TearDown();
  }
  void Write(const std::string& bytes, const char* file = "C:\\Lists\\Devices.Kes") {
    HANDLE f = CreateFileA(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
  }
  const projexa::DeviceList& List() { return projexa::DeviceLists(); }
};

TEST_F(DeviceListTest, TheCurrentLayoutReadsItsRecordsAndACountOfZeroOrLessIsEmpty) {
  Write(ListFile(projexa::kDeviceListSignature, 2, 176, 2, [](int i, uint8_t* r) { r[174] = static_cast<uint8_t>(7 + i); }));
  EXPECT_EQ(projexa::LoadDeviceListFile("Devices.Kes", ".Kes"), 1);
  EXPECT_EQ(List().header.count, 2);
  EXPECT_EQ(List().records[1].second_number, 8);
  for (int32_t count : {0, -1, INT32_MIN}) {
    SCOPED_TRACE(count);
    // Three records follow the header, yet a count of 0 or less must win over what the file holds.
    Write(ListFile(projexa::kDeviceListSignature, count, 176, 3));
    EXPECT_EQ(projexa::LoadDeviceListFile("Devices", ".Kes"), 1);
    EXPECT_EQ(List().header.count, 0);
  }
  EXPECT_EQ(projexa::LoadDeviceListFile("Missing", ".Kes"), 0);
  Write(ListFile("Something else", 1, 176, 1));
  EXPECT_EQ(projexa::LoadDeviceListFile("Devices", ".Kes"), 0);
  // One box for two failed loads: the missing file stays silent and the refused signature asks
  // with 702.
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 702);
}

TEST_F(DeviceListTest, AnOldListIsCutTo512AndItsTerminalsGetTheirMaker) {
  Write(ListFile(projexa::kOldDeviceListSignature, 600, 103, 600, [](int i, uint8_t* r) {
    // Byte 101 holds a single byte, so record 300 carries 300 & 0xff, which is 44. It lies below
    // the cut at 512 and must survive the conversion.
    r[101] = static_cast<uint8_t>(i & 0xff);
    memcpy(r + 2, "Motorok", 7);
    memcpy(r + 19, "Type", 4);
    memcpy(r + 40, "Forty", 5);
  }));
  EXPECT_EQ(projexa::LoadDeviceListFile("Devices", ".Kes"), 1);
  EXPECT_EQ(List().header.count, 512);
  EXPECT_STREQ(List().header.signature, projexa::kDeviceListSignature);
  EXPECT_EQ(List().records[300].second_number, 300 & 0xff);
  EXPECT_STREQ(List().records[0].text_89, "Forty");

  hubrix_double::SetConvertedTerminalMaker("Weidmuller");
  Write(ListFile(projexa::kOldDeviceListSignature, 2, 103, 2, [](int i, uint8_t* r) {
    memcpy(r + 2, ":Sorkapocs..", 12);
    // The maker is supplied by the double, not by the file. With the first maker the
    // five-character article is filled up with four zeros, 12345 to 123450000, while the
    // ten-character one stays as it is.
    memcpy(r + 53, i == 0 ? "12345" : "1234567890", i == 0 ? 5 : 10);
  }));
  EXPECT_EQ(projexa::LoadDeviceListFile("Devices", ".Kes"), 1);
  ASSERT_EQ(List().header.count, 2);
  EXPECT_STREQ(List().records[0].maker, "Weidmuller");
  EXPECT_STREQ(List().records[0].article, "123450000");
  EXPECT_STREQ(List().records[1].article, "1234567890");
  hubrix_double::SetConvertedTerminalMaker("WAGO");
  // The file is not rewritten: the same bytes under another maker keep 12345 as it is, so the
  // zeros depend on the maker.
  EXPECT_EQ(projexa::LoadDeviceListFile("Devices", ".Kes"), 1);
  EXPECT_STREQ(List().records[0].article, "12345");
}

class MaterialsStoreTest : public DeviceListTest {
 protected:
  void SetUp() override {
    DeviceListTest::SetUp();
    MakeFacility("Abc", "Abc", kCurrentSignature);
    strcpy(system.project_name, "Abc");
    ASSERT_EQ(projexa::OpenCurrentProject(nullptr, 1), 0);
  }
  void TearDown() override {
    // A test leaves the store open on its fixed unit, so it is closed before the facility and the
    // base fixture go.
    DataBaseUnitClose(projexa::kMaterialsListUnit);
    projexa::CloseCurrentProject(nullptr, 0);
    DeviceListTest::TearDown();
  }
  std::string Path(const char* extension) {
    char path[MAX_PATH];
    MakeFieldFilePath("Materials", extension, path);
    return path;
  }
  void OldStore() {
    // Level 1 has 128 elements here against 255 after the upgrade, and the last 0 ends the list.
    // Element 3 gets five bytes, terminator included, to show that contents survive. Unit 9 is
    // closed at the end so that the store can be opened on its own unit.
    const short levels[] = {1, 128, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, Path(".Lis").c_str(), levels), 0);
    DataBaseNameWrite(9, 0, 1, projexa::kOldMaterialsListSignature);
    DataBaseSegmensWrite(9, 1, 3, 1, "kept", 5);
    DataBaseUnitClose(9);
  }
  std::string Signature() {
    char name[64] = {0};
    // Reading at most 63 of the 64 zeroed bytes keeps a terminator behind a name of full length.
    DataBaseNameRead(projexa::kMaterialsListUnit, 0, 1, name, 63);
    return name;
  }
};

TEST_F(MaterialsStoreTest, AnOldStoreIsUpgradedInPlaceOrStaysAsItIsOnAReadOnlyField) {
  EXPECT_EQ(projexa::OpenMaterialsListStore(0), 1) << "no store and no create flag";
  OldStore();
  ond->field_store_writable = 0;
  EXPECT_EQ(projexa::OpenMaterialsListStore(0), 0);
  EXPECT_EQ(Signature(), projexa::kOldMaterialsListSignature);
  DataBaseUnitClose(projexa::kMaterialsListUnit);
  ond->field_store_writable = 1;
  EXPECT_EQ(projexa::OpenMaterialsListStore(0), 0);
  EXPECT_EQ(Signature(), projexa::kMaterialsListSignature);
  int capacity = 0;
  GetHiearcElems(projexa::kMaterialsListUnit, 1, &capacity);
  EXPECT_EQ(capacity, 255);
  char kept[8] = {0};
  DataBaseSegmensRead(projexa::kMaterialsListUnit, 1, 3, 1, kept, sizeof kept, nullptr);
  EXPECT_STREQ(kept, "kept");
  EXPECT_EQ(GetFileAttributesA(Path(".Tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(MaterialsStoreTest, AFailedRenameKeepsTheOldStoreOpen) {
  OldStore();
  // Armed after the old store is made, so that the upgrade's rename is the move that fails. The
  // open must still return 0, with the old signature and with the unit writable.
  standin::FailNthFileCall(standin::FileCall::Move, 1);
  EXPECT_EQ(projexa::OpenMaterialsListStore(0), 0);
  standin::ResetFileFaults();
  EXPECT_EQ(Signature(), projexa::kOldMaterialsListSignature);
  EXPECT_TRUE(IsDataBaseWrite(projexa::kMaterialsListUnit));
}

}  // namespace
}  // namespace projexatest
