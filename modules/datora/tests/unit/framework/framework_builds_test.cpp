// The module's builds of framework services: the link cache emptied, the edited symbol's frame
// kept while grid cells are drawn, the symbol number beside the grid's name line in the
// selection dialog, and an arrangement symbol's drawing loaded from the editor's store.
#include <gtest/gtest.h>

#include <string.h>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/picture_grid.h"
#include "datora_fixture.h"
#include "framework/framework_builds.h"
#include "shell/element_records.h"

namespace datoratest {
namespace {

// Exercises services that work on state shared across calls: the link cache, the frame work
// record, the grid's entries and the current unit. The tests put modes and pointers into
// FrameworkBuilds, so it is set to a fresh state both before and after each one. The link cache is
// emptied by the tests that use it, and a grid has to be set up with InitSymbolGrid before a cell
// is drawn or hovered.
class FrameworkBuildsTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    datora::FrameworkBuilds() = datora::FrameworkBuildState();
  }
  void TearDown() override {
    datora::FrameworkBuilds() = datora::FrameworkBuildState();
    DatoraFixture::TearDown();
  }
};

TEST_F(FrameworkBuildsTest, LinksAreLookedUpOnceUntilTheCacheIsCleared) {
  const short levels[] = {2, 16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(4, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", levels), 0);
  ClearQualifiedSymbolLinkCache();
  for (int symbol : {3, 5}) ASSERT_GE(DataBaseNameWrite(4, 1, symbol, "Symbol"), 0);
  ASSERT_EQ(WriteSymbolValuePair(4, 1, 3, 2048 + 17, 0), 0);
  EXPECT_EQ(LookupQualifiedSymbolLink(4, 1, 3), 17) << "numbers above 2048 count from 2048";
  // The store is changed behind the cache, so a look-up that read the store again would give 18
  // here.
  ASSERT_EQ(WriteSymbolValuePair(4, 1, 3, 2048 + 18, 0), 0);
  EXPECT_EQ(LookupQualifiedSymbolLink(4, 1, 3), 17) << "kept from the first look-up";
  // Entries count from 0, so symbol 3 of level 1 is at index 2. The entry holds 17, with the 2048
  // already taken off.
  const datora::QualifiedSymbolLink& entry = datora::QualifiedSymbolLinkCache()[2];
  EXPECT_EQ(entry.linked, 17);
  EXPECT_EQ(entry.lookedUp, 1);
  EXPECT_EQ(LookupQualifiedSymbolLink(4, 1, 5), 0) << "a symbol without a link";
  ClearQualifiedSymbolLinkCache();
  EXPECT_EQ(LookupQualifiedSymbolLink(4, 1, 3), 18) << "looked up afresh";
  DataBaseUnitClose(4);
}

TEST_F(FrameworkBuildsTest, ClearingTheLinkCacheZeroesAllOfIt) {
  datora::QualifiedSymbolLink* cache = datora::QualifiedSymbolLinkCache();
  // Filled with a non-zero byte first, so that any part the clearing leaves out is counted below.
  memset(cache, 0x5a, sizeof(datora::QualifiedSymbolLink) * datora::kLinkCacheEntries);
  ClearQualifiedSymbolLinkCache();
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(cache);
  int nonZero = 0;
  // The size in bytes is spelt out here, so it has to be changed together with the entry's layout
  // or kLinkCacheEntries.
  for (int i = 0; i < 14336; ++i) nonZero += bytes[i] != 0;
  EXPECT_EQ(nonZero, 0);
}

// The load callback receives only a number, so the record it is to overwrite reaches it through
// this pointer. While it is null the callback does nothing.
SymbolFrameRecord* g_loaded = nullptr;
// A cell's symbol is loaded as the selection dialog loads it: through the frame work record.
void LoadThroughFrame(int) {
  if (g_loaded) memset(g_loaded, 0x33, sizeof *g_loaded);
}
void DrawNothing(HDC, const RECT*, int) {}

TEST_F(FrameworkBuildsTest, DrawingTheGridKeepsTheFrameOfTheEditedCircuitSymbol) {
  static const SymbolGridEntry entries[] = {{5, "Relay"}, {6, "Lamp"}};
  SymbolFrameRecord& edited = common::FrameWorkRecord();
  g_loaded = &edited;
  HDC dc = GetDC(mainWindow);
  const RECT rect = {0, 0, 110, 100};
  struct Case {
    int kind;
    bool kept;
  };
  // For kinds 2 and 1 the frame has to be as it was after the drawing; for kind 3 the bytes
  // written by the load callback stay.
  for (const Case c : {Case{2, true}, Case{1, true}, Case{3, false}}) {
    // Each byte gets its own index modulo 256, so a frame restored only in part or at a shifted
    // offset differs from the copy.
    for (size_t i = 0; i < sizeof edited; ++i) reinterpret_cast<unsigned char*>(&edited)[i] = static_cast<unsigned char>(i);
    SymbolFrameRecord before = edited;
    datora::FrameworkBuilds().editorKind = c.kind;
    // The edited frame is the very record that loading a cell's symbol overwrites, which is why
    // drawing the grid would destroy it.
    datora::FrameworkBuilds().editorFrame = &edited;
    InitSymbolGrid(nullptr, entries, 2, 5, c.kind, LoadThroughFrame, DrawNothing);
    DrawSymbolGridCell(nullptr, 0, dc, &rect);
    EXPECT_EQ(memcmp(&edited, &before, sizeof edited) == 0, c.kept) << "kind " << c.kind;
  }
  ReleaseDC(mainWindow, dc);
  g_loaded = nullptr;
}

TEST_F(FrameworkBuildsTest, TheSelectionDialogShowsTheNumberOfTheSymbolUnderTheCursor) {
  // Two cells share number 12, so moving to another cell can be told apart from moving to another
  // symbol.
  static const SymbolGridEntry entries[] = {{12, "Relay"}, {12, "Relay again"}, {14, "Lamp"}};
  HWND dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
  // 31101 is the name line and 32106 the field for the symbol number.
  for (int id : {31101, 32106})
    CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 80, 12, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                    nullptr, nullptr);
  auto text = [&](int id) {
    char buffer[40] = {0};
    GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
    return std::string(buffer);
  };
  struct Case {
    int modeFlags;
    bool numbers;
  };
  for (const Case c : {Case{8, true}, Case{2, true}, Case{1, false}}) {
    SetDlgItemTextA(dialog, 32106, "untouched");
    datora::FrameworkBuilds().selectionDialog = 1;
    datora::FrameworkBuilds().selectionModeFlags = c.modeFlags;
    InitSymbolGrid(nullptr, entries, 3, 12, 2, nullptr, nullptr);
    // Cell windows are numbered from 31000 in the order of the entries: 31000 is the first Relay
    // and 31002 is Lamp.
    ShowSymbolGridHoverName(31000, dialog);
    EXPECT_EQ(text(31101), "Relay");
    EXPECT_EQ(text(32106), c.numbers ? "[12]" : "untouched") << c.modeFlags;
    // A planted text shows whether the line is written again. The next cell is named "Relay again"
    // but has number 12 too, so the comparison goes by number and not by cell.
    SetDlgItemTextA(dialog, 31101, "kept");
    ShowSymbolGridHoverName(31001, dialog);
    EXPECT_EQ(text(31101), "kept") << "the same symbol: the name line is not rewritten";
    // Leaving the grid empties the name line and, where numbers are shown, puts a dash in the
    // number field.
    ShowSymbolGridHoverName(1, dialog);  // a window outside the grid
    EXPECT_EQ(text(31101), "");
    EXPECT_EQ(text(32106), c.numbers ? "-" : "untouched") << c.modeFlags;
  }
  datora::FrameworkBuilds().selectionDialog = 0;
  SetDlgItemTextA(dialog, 32106, "untouched");
  ShowSymbolGridHoverName(31002, dialog);
  EXPECT_EQ(text(31101), "Lamp");
  EXPECT_EQ(text(32106), "untouched") << "outside the selection dialog";
  DestroyWindow(dialog);
}

TEST_F(FrameworkBuildsTest, AnArrangementSymbolsDrawingComesFromItsFirstSegment) {
  const short levels[] = {1, 16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(6, "C:\\ZarvoWin32\\Data\\Elrendez.Msf", levels), 0);
  ASSERT_GE(DataBaseSetSegmens(6, 1, 3, 2), 0);
  const std::string drawing(300, 'd');
  ASSERT_GE(DataBaseSegmensWrite(6, 1, 3, 1, drawing.data(), static_cast<int>(drawing.size())), 0);
  // The load takes no unit argument; it reads from the unit set here.
  common::MasterData().currentUnit = 6;
  // The call is given no buffer size, so the caller must provide enough room. The 'x' filling
  // shows where the writing stopped: byte 300 is the first after the drawing.
  std::vector<char> buffer(128000, 'x');
  LoadArrangementSymbolDrawing(3, buffer.data());
  EXPECT_EQ(std::string(buffer.data(), 300), drawing);
  EXPECT_EQ(buffer[300], 'x');
  std::vector<char> untouched(128000, 'x');
  LoadArrangementSymbolDrawing(0, untouched.data());
  EXPECT_EQ(untouched[0], 'x') << "no symbol: no drawing read";
  DataBaseUnitClose(6);
}

}  // namespace
}  // namespace datoratest
