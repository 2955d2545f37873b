// The store data dialog opened from the material editor, the kind titles, and the compression of
// a master store: the compact copy in place of the store with every element kept, and the old
// store in place and open when the rename or the reopen fails.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <standin/fault.h>

#include "common/project/store_compression.h"
#include "shell/store_data.h"
#include "editors_fixture.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

// Opens the store data dialog with button 1237 of the material editor, and also calls
// MainDataBaseCompress directly on the material unit. The compression tests thin out a store with
// HalfDeleted, note its Snapshot and its Lost figure, compress, and compare both again. File
// faults and the replaceable reopen in common::CompressReopen outlive a test, so TearDown puts
// both back before the next one.
class StoreDataTest : public EditorsFixture {
 public:
  void TearDown() override {
    common::CompressReopen() = DataBaseUnitOpen;
    standin::ResetFileFaults();
    EditorsFixture::TearDown();
  }
  // Name and segments of every material element of the open unit.
  static std::map<int, std::string> Snapshot(int unit) {
    std::map<int, std::string> out;
    for (int element = 1; element <= 200; ++element) {
      char name[64] = {0};
      // A deleted or never written element gives a negative result and gets no entry, so the size
      // of the map is the number of live materials.
      if (DataBaseNameRead(unit, 3, element, name, sizeof name) < 0) continue;
      std::string all = name;
      const int segments = Segments(3, element, unit);
      for (int s = 1; s <= segments; ++s) all += "|" + Segment(3, element, s, unit);
      out[element] = all;
    }
    return out;
  }
  // 200 materials, every second one deleted again: the store has lost space.
  static void HalfDeleted() {
    OpenForWriting();
    for (int element = 1; element <= 200; ++element) {
      char name[16];
      snprintf(name, sizeof name, "M%i", element);
      ASSERT_GE(DataBaseNameWrite(kMaterialUnit, 3, element, name), 0);
      // The fill letter follows the element number (1 gives 'b', 26 gives 'a'), so cost records
      // swapped between neighbouring elements would show in the snapshot.
      ASSERT_GE(DataBaseSegmensWrite(kMaterialUnit, 3, element, 3, std::string(2116, static_cast<char>('a' + element % 26)).data(), 2116), 0);
    }
    DataBaseUnitCloseOpen(kMaterialUnit);
    // The even numbers go and 1, 3 to 199 stay: the 100 elements that the compression test counts.
    for (int element = 2; element <= 200; element += 2) ASSERT_GE(DataBaseDeleteElem(kMaterialUnit, 3, element), 0);
    DataBaseUnitCloseOpen(kMaterialUnit);
  }
  static long Lost(int unit) {
    // The -1 stays if the query does not fill it in, so a failed query cannot pass for a store
    // with no lost space.
    long lost = -1, size = 0;
    DataBaseGetLostSpace(unit, &lost, &size);
    return lost;
  }
  static bool TmpLeft() { return std::ifstream("C:\\ZarvoWin32\\Data\\Anyagok.Tmp").good(); }
};

TEST_F(StoreDataTest, AStoreWithoutLostSpaceShowsNoneAndItsTitle) {
  std::string lost, share, title, path;
  bool compress = false;
  RunEditor({ClickOn(1237)}, [&] {
    standin::ui::AnswerNextDialog("SzimbolDataBox", 2, {RunCode([&](HWND d) {
                                    // The fields are copied while the dialog is up, because its
                                    // controls cannot be read once it has closed.
                                    lost = Text(d, 20202);
                                    share = Text(d, 20203);
                                    title = Text(d, 20207);
                                    path = Text(d, 20208);
                                    compress = Enabled(d, 1);
                                  })});
  });
  EXPECT_EQ(lost, "         0. (byte)");
  EXPECT_EQ(share, "0.00 (%)");
  // The literal is split after \xe9 because the following b would otherwise be read as another hex
  // digit of the escape.
  EXPECT_EQ(title, "Egy\xe9""b anyagok");
  EXPECT_EQ(path, kMaterialStore);
  EXPECT_TRUE(compress);
  EXPECT_EQ(hubrix_double::CountOf("DateString"), 3);
  EXPECT_EQ(hubrix_double::CallsOf("DateString")[0].numbers[0], 17);
}

TEST_F(StoreDataTest, WithoutEditPermissionTheDataAreShownButNotCompressed) {
  HostIni("DataHandle", "Work", "0");
  ReadDataHandleSettings();
  ShowScopeEditPermission(nullptr);
  std::string size;
  // Starts as true, so the check below fails if the dialog never came up to clear it.
  bool compress = true;
  RunEditor({ClickOn(1237)}, [&] {
    standin::ui::AnswerNextDialog("SzimbolDataBox", 2, {RunCode([&](HWND d) {
                                    size = Text(d, 20201);
                                    compress = Enabled(d, 1);
                                  })});
  });
  EXPECT_FALSE(compress);
  EXPECT_NE(size.find(". (byte)"), std::string::npos);
}

TEST_F(StoreDataTest, KindTitlesInTheManufacturerScopeNameTheMaker) {
  datora::StoreDataContext store;
  store.kind = 5;
  store.qualifiedScope = true;
  store.makerName = "ACME";
  EXPECT_EQ(datora::StoreKindTitle(store), "'Gy\xe1rt\xf3i' - ACME - Szekr\xe9ny szimb\xf3lumok");
  store.kind = 12;
  // rfind from position 0 can match only at the start, so this fixes the prefix and leaves the
  // rest of the title open. With the same scope and maker, kind 12 gets another first word than
  // kind 5.
  EXPECT_EQ(datora::StoreKindTitle(store).rfind("'Min\xf5s\xedtett' - ACME - ", 0), 0u);
  store.kind = 11;
  EXPECT_EQ(datora::StoreKindTitle(store), "") << "a kind without a title";
}

TEST_F(StoreDataTest, CompressionKeepsEveryElementAndGivesTheSpaceBack) {
  HalfDeleted();
  const std::map<int, std::string> before = Snapshot(kMaterialUnit);
  // Together with the next check this makes sure that there is something to keep and something to
  // give back; an empty store would pass the comparisons below.
  ASSERT_EQ(before.size(), 100u);
  ASSERT_GT(Lost(kMaterialUnit), 0);
  EXPECT_EQ(MainDataBaseCompress(nullptr, 9, kMaterialUnit, kDataFolder, "Anyagok", 20209), 1);
  EXPECT_FALSE(TmpLeft());
  EXPECT_FALSE(std::ifstream("C:\\ZarvoWin32\\Data\\Anyagok.Old").good());
  EXPECT_TRUE(IsDataBaseWrite(kMaterialUnit));
  EXPECT_EQ(Lost(kMaterialUnit), 0);
  EXPECT_EQ(Snapshot(kMaterialUnit), before);
  char signature[64] = {0};
  DataBaseNameRead(kMaterialUnit, 0, 1, signature, sizeof signature);
  EXPECT_STREQ(signature, common::kMaterialSignature);
}

TEST_F(StoreDataTest, AFailedRenameOrReopenLeavesTheOldStoreInPlaceAndOpen) {
  struct Case {
    bool failRename;
    const char* why;
  };
  for (const Case& c : {Case{true, "rename"}, Case{false, "reopen"}}) {
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(kMaterialUnit);
    // Each case gets a newly created store, so the reopen case does not depend on what the rename
    // case left behind.
    std::remove(root->Host("ZarvoWin32/Data/Anyagok.Msf").c_str());
    const short levels[] = {1, 64, 2048, 8192, 0};
    ASSERT_GE(CreateMasterDataFile(kMaterialUnit, kDataFolder, "Anyagok", levels, common::kMaterialSignature), 0);
    // Closed again because HalfDeleted opens the unit itself.
    DataBaseUnitClose(kMaterialUnit);
    HalfDeleted();
    const std::map<int, std::string> before = Snapshot(kMaterialUnit);
    const long lost = Lost(kMaterialUnit);
    // One fault per case: the first move call fails, or the reopen reports an I/O error whatever
    // it is given. The replacement fails on every call, so the unit found open below cannot have
    // been opened through it.
    if (c.failRename)
      standin::FailNthFileCall(standin::FileCall::Move, 1);
    else
      common::CompressReopen() = [](int, const char*, int) { return -TABULON_ERROR_IO; };
    EXPECT_EQ(MainDataBaseCompress(nullptr, 9, kMaterialUnit, kDataFolder, "Anyagok", 20209), 0) << c.why;
    standin::ResetFileFaults();
    common::CompressReopen() = DataBaseUnitOpen;
    EXPECT_TRUE(IsDataBaseWrite(kMaterialUnit)) << c.why;
    // The lost space tells the old store from a compact copy, where it would be 0. The snapshot
    // alone cannot, since compression keeps every element.
    EXPECT_EQ(Lost(kMaterialUnit), lost) << c.why << ": the old store";
    EXPECT_EQ(Snapshot(kMaterialUnit), before) << c.why;
    EXPECT_FALSE(TmpLeft()) << c.why;
  }
}

TEST_F(StoreDataTest, TheDialogsCompressButtonCompressesTheOpenStore) {
  Build(3);
  std::string lostAfter;
  // Button 1318 deletes the first material once the box is answered with yes, which leaves lost
  // space for the dialog that 1237 opens.
  RunEditor({ClickOn(1318), ClickOn(1237)}, [&] {
    standin::ui::AnswerNextBox(IDYES);
    // The field is read after button 1 in the same dialog, so the figure has to be refreshed while
    // the dialog stays open.
    standin::ui::AnswerNextDialog("SzimbolDataBox", 2,
                                  {ClickOn(1), RunCode([&](HWND d) { lostAfter = Text(d, 20202); })});
  });
  EXPECT_EQ(lostAfter, "         0. (byte)");
  OpenForReading();
  EXPECT_FALSE(Exists(3, 1)) << "the deleted material";
  EXPECT_TRUE(Exists(3, 2));
}

}  // namespace
}  // namespace datoratest
