// The logical clipboard: the block's layout on the clipboard and the checks of a block read from
// it, the copy that leaves the user's clipboard alone whenever it fails, and the paste that takes a
// block into the block buffers (without potential signs, framed for positioning) or hands the
// command to the host.
#include <limits.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/fault.h>
#include <standin/ui_script.h>

#include "block_fixture.h"
#include "blocks/block_data.h"
#include "blocks/block_file.h"
#include "blocks/auto_redirect.h"
#include "blocks/logical_clipboard.h"
#include "blocks/redirect_dialogs.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

// The three counts go in at offsets 0, 4 and 8 in the machine's own byte order, and the rest stays
// zero. A size below 12 leaves the counts out, so the 11-byte case is refused for its length and
// not for what it declares.
std::vector<uint8_t> Block(int32_t n, int32_t c, int32_t k, size_t size) {
  std::vector<uint8_t> b(size, 0);
  if (size >= 12) {
    memcpy(b.data(), &n, 4);
    memcpy(b.data() + 4, &c, 4);
    memcpy(b.data() + 8, &k, 4);
  }
  return b;
}

// A block is 12 bytes of header, 32 bytes for each of k layers, c graphic bytes and n bytes of the
// block file, in that order. With n 10, c 13 and k 2 that is 12 + 64 + 13 + 10 = 99 bytes, so 99
// and 106 are accepted and 98 is not. The case of three layers against a table of two is complete
// at 108 bytes and fails on the table alone.
TEST(LogicalClipboardBlock, DeclaredLengthsMustFitTheBlockAndTheLayerTable) {
  struct Case {
    int32_t n, c, k;
    size_t size;
    int maxLayers;
    int result;
  } cases[] = {
      {10, 13, 2, 12 + 64 + 13 + 10, 255, 0},      // exactly as long as declared
      {10, 13, 2, 12 + 64 + 13 + 10 + 7, 255, 0},  // a global block may be rounded up
      {10, 13, 2, 12 + 64 + 13 + 9, 255, 1},       // one byte short
      {0, 0, 0, 12, 255, 0},                       // nothing but the header
      {0, 0, 0, 11, 255, 1},                       // not even the header
      {0, 12, 0, 12 + 12, 255, 1},                 // a graphic part shorter than its prefix
      {-1, 13, 0, 100, 255, 1},
      {0, -13, 0, 100, 255, 1},
      {0, 0, -1, 100, 255, 1},
      {0, 0, 256, 12 + 256 * 32, 255, 1},  // more layers than the host's table holds
      {0, 0, 3, 12 + 96, 2, 1},
      {INT_MAX, INT_MAX, 255, 4096, 255, 1},  // lengths whose sum passes 32 bits
  };
  for (const Case& t : cases) {
    const std::vector<uint8_t> b = Block(t.n, t.c, t.k, t.size);
    schemora::LogicalClipboardParts parts;
    EXPECT_EQ(schemora::ReadLogicalClipboardBlock(b.data(), b.size(), t.maxLayers, &parts), t.result)
        << "n " << t.n << " c " << t.c << " k " << t.k << " size " << t.size;
    // The parts are pointers into the block and not copies, so the block must outlive them. In the
    // first case they stand at 12, 76 and 89. For the bare header all three equal the end of the
    // block, where there is nothing to read.
    if (t.result == 0) {
      EXPECT_EQ(parts.layers, b.data() + 12);
      EXPECT_EQ(parts.graphic, b.data() + 12 + 32 * t.k);
      EXPECT_EQ(parts.logical, b.data() + 12 + 32 * t.k + t.c);
    }
  }
}

// A graphic part of a 13-byte prefix and records of the given lengths.
std::vector<uint8_t> Graphic(std::vector<int16_t> records, size_t extra = 0) {
  std::vector<uint8_t> g(13, 0);
  for (int16_t r : records) {
    const size_t at = g.size();
    // A record starts with its own 16-bit length, which counts those two bytes as well. Lengths
    // below 2 still get two bytes here, so that the memcpy of the length stays inside the vector.
    // Graphic({20, 30}) gives 13 + 20 + 30 = 63 bytes.
    g.resize(at + (r >= 2 ? static_cast<size_t>(r) : 2), 0);
    memcpy(g.data() + at, &r, 2);
  }
  g.resize(g.size() + extra, 0);
  return g;
}

// Works on its own copy of the bytes. Graphic({20, 40}) has 73 bytes; cut to 60 it keeps the
// prefix, the first record and 27 of the 40 bytes the second one declares.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// The result is the number of bytes to keep, or -1 for a damaged part. Records of 20 and 30 end at
// 33 and 63, so a limit of 62 falls back to 33 and a limit of 32 to the 13 bytes of the prefix. A
// record is judged when the walk reaches it, which is why the same bad second record fails under a
// limit of 63 and goes unnoticed under 33.
TEST(LogicalClipboardBlock, TheGraphicPartKeepsWholeRecordsWithinTheLimit) {
  struct Case {
    std::vector<uint8_t> graphic;
    int limit;
    int result;
  } cases[] = {
      {Graphic({20, 30}), 63, 63},       // all of it
      {Graphic({20, 30}), 62, 33},       // the second record would pass the limit
      {Graphic({20, 30}), 33, 33},
      {Graphic({20, 30}), 32, 13},       // the prefix alone
      {Graphic({20, 12}), 63, -1},       // a record shorter than a record header
      {Cut(Graphic({20, 40}), 60), 100, -1},  // a record that runs past the part
      {Graphic({20}, 1), 100, -1},       // a length cut off by the part's end
      {Graphic({20, 12}), 33, 33},       // the short record lies beyond the limit
  };
  for (const Case& t : cases)
    EXPECT_EQ(schemora::GraphicRecordsWithin(t.graphic.data(), static_cast<int>(t.graphic.size()), t.limit),
              t.result)
        << "limit " << t.limit << " size " << t.graphic.size();
  // One byte less than the prefix is damage and gives -1, not an empty part of length 0.
  const std::vector<uint8_t> prefix(12, 0);
  EXPECT_EQ(schemora::GraphicRecordsWithin(prefix.data(), 12, 100), -1);
}

// The clipboard, the message box log and the allocation faults outlive a single test, so they are
// put back on both sides of it as needed. Copies and pastes run against the real clipboard calls,
// with a work folder under the fixture's root that WorkFilesLeft can inspect.
class LogicalClipboard : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    schemora::ResetLogicalClipboard();
    std::filesystem::create_directories(root->Host("ZarvoWin32/Tmp"));
    // The same folder as the one created above, as the host names it. The trailing backslash
    // belongs to the value, and TearDown empties the field again.
    strcpy(host->work_folder, "C:\\ZarvoWin32\\Tmp\\");
    standin::ui::ClearEvents();
    ClearClipboard();
  }
  void TearDown() override {
    // Faults go first: a test that stopped in the middle of a fault run would otherwise make the
    // clean-up below fail on its own allocations.
    standin::ResetAllocationFaults();
    ClearClipboard();
    schemora::ResetLogicalClipboard();
    host->work_folder[0] = 0;
    BlockFixture::TearDown();
  }
  void ClearClipboard() {
    // The clipboard is opened for a window because EmptyClipboard makes that window the owner.
    // With a null window SetClipboardData would fail afterwards, so the helpers that write name
    // the window and those that only read pass nullptr.
    if (OpenClipboard(host->main_window)) {
      EmptyClipboard();
      CloseClipboard();
    }
  }
  // A text of the user's on the clipboard.
  void PutText(const char* text) {
    ASSERT_TRUE(OpenClipboard(host->main_window));
    EmptyClipboard();
    // Clipboard data must be movable global memory, and the terminator is part of it because
    // ClipboardText reads up to the zero. Once SetClipboardData succeeds the memory belongs to the
    // system, so it is not freed here.
    HGLOBAL m = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    memcpy(GlobalLock(m), text, strlen(text) + 1);
    GlobalUnlock(m);
    SetClipboardData(CF_TEXT, m);
    CloseClipboard();
  }
  // Gives an empty string both when there is no text and when the clipboard cannot be opened. The
  // text is copied before CloseClipboard, as the handle belongs to the clipboard and not to the
  // caller.
  static std::string ClipboardText() {
    std::string out;
    if (!OpenClipboard(nullptr)) return out;
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
      out = static_cast<const char*>(GlobalLock(h));
      GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
  }
  static std::vector<uint8_t> ClipboardBlock() {
    std::vector<uint8_t> out;
    // Registering a name twice gives the same format number, so this reaches the block through the
    // name alone. PutBlock must use the identical string.
    const UINT format = RegisterClipboardFormatA("Zarvo Strovan Logical V9.03");
    if (!OpenClipboard(nullptr)) return out;
    if (HANDLE h = GetClipboardData(format)) {
      const uint8_t* at = static_cast<const uint8_t*>(GlobalLock(h));
      // The size is that of the memory object and not the one the header declares, so a wrong
      // header cannot hide missing or surplus bytes from the test.
      out.assign(at, at + GlobalSize(h));
      GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
  }
  // Places the bytes unchecked, which lets a test offer a block with a false header. Emptying
  // first also removes a text left from before, so the block is all there is.
  void PutBlock(const std::vector<uint8_t>& bytes) {
    const UINT format = RegisterClipboardFormatA("Zarvo Strovan Logical V9.03");
    ASSERT_TRUE(OpenClipboard(host->main_window));
    EmptyClipboard();
    HGLOBAL m = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    memcpy(GlobalLock(m), bytes.data(), bytes.size());
    GlobalUnlock(m);
    SetClipboardData(format, m);
    CloseClipboard();
  }
  // The texts of the message boxes shown since the last ClearEvents, in the order they came. Other
  // kinds of events are passed over.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) out.push_back(e.name);
    return out;
  }
  // Clipboard.dat and Clipboard.lock may stay in the folder between commands; whatever else lies
  // there counts as a work file that was not removed.
  bool WorkFilesLeft() {
    for (const auto& e : std::filesystem::directory_iterator(root->Host("ZarvoWin32/Tmp")))
      if (e.path().filename() != "Clipboard.dat" && e.path().filename() != "Clipboard.lock") return true;
    return false;
  }
  // A block of a numbered point pair and a potential sign, marked.
  void MarkBlock() {
    // The points lie in columns 10 and 12 and the sign between them one row further, well inside
    // the area of columns 8 to 13 and rows 18 to 22. That area sets the numbers the paste tests
    // expect: last column 13 - 8 = 5 and last row 22 - 18 = 4.
    NumberedPoint(10, 20, 1, 0);
    NumberedPoint(12, 20, 1, 0);
    Kieg(11, 21) |= schemora::kKiegPotentialSign;
    // A value other than zero next to the flag, so that a paste which drops the flag but keeps the
    // value is noticed.
    Term(11, 21) = 7;
    SelectArea(8, 18, 13, 22);
    ASSERT_GT(Selection().page, 0);
  }
};

// Result 1 hands the command to the host and 0 means it was carried out. Nothing is selected here,
// so the copy must decide this before it touches the clipboard.
TEST_F(LogicalClipboard, ACopyWithoutASelectionGoesToTheHost) {
  PutText("mine");
  EXPECT_EQ(schemora::CopyLogicalBlock(), 1);
  EXPECT_EQ(ClipboardText(), "mine");
  EXPECT_EQ(schemora::HasBlockSelection(), 0);
  EXPECT_EQ(schemora::IsLogicalBlockOnClipboard(), 0);
}

TEST_F(LogicalClipboard, ACopyPutsTheLayersTheDrawingAndTheBlockFileOnTheClipboard) {
  MarkBlock();
  SheetLine(800000, 10, 20, 12, 20);
  // Selected again so that the selection is made with the new line already on the sheet; without a
  // drawing the graphic part could be the bare prefix.
  SelectArea(8, 18, 13, 22);
  EXPECT_EQ(schemora::HasBlockSelection(), 1);
  EXPECT_EQ(schemora::CopyLogicalBlock(), 0);
  EXPECT_EQ(schemora::IsLogicalBlockOnClipboard(), 1);
  EXPECT_FALSE(schemora::Blocks().blockPlanes.present()) << "a copy leaves no block in memory";
  EXPECT_FALSE(WorkFilesLeft());

  // The vector has to stay alive to the end of the test, because the parts read from it point into
  // its bytes.
  const std::vector<uint8_t> b = ClipboardBlock();
  schemora::LogicalClipboardParts parts;
  ASSERT_EQ(schemora::ReadLogicalClipboardBlock(b.data(), b.size(), 255, &parts), 0);
  EXPECT_EQ(b.size(), schemora::LogicalClipboardBlockSize(parts.layerCount, parts.graphicLength, parts.logicalLength));
  // c is the store's used length and its prefix: whole records up to its end.
  ASSERT_GT(parts.graphicLength, 13);
  // With the limit set to the whole length, a cut record would give -1 and a stray tail a smaller
  // number. Getting the length itself back shows that the last record ends exactly at the end of
  // the part.
  EXPECT_EQ(schemora::GraphicRecordsWithin(parts.graphic, parts.graphicLength, parts.graphicLength),
            parts.graphicLength);
  ASSERT_GT(parts.logicalLength, 30);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(parts.logical)), schemora::kBlockHeaderV900);
}

TEST_F(LogicalClipboard, AFailedCopyLeavesTheUsersClipboardAsItWas) {
  MarkBlock();
  // Every allocation of the copy failed in turn: each copy either puts the block on the clipboard
  // or fails with the user's text still there, and the clipboard block's own allocation is one.
  bool sawClipboardMemory = false;
  // The loop normally leaves through the break once n exceeds the number of allocations a copy
  // makes; 400 is a bound against running on for ever.
  for (unsigned n = 1; n < 400; ++n) {
    // Put back in each pass, since a copy that succeeded has replaced it. This comes before the
    // fault is armed, so the helper's own allocation cannot be the one that fails.
    PutText("mine");
    standin::ui::ClearEvents();
    standin::ResetAllocationFaults();
    standin::FailNthAllocation(n);
    const int result = schemora::CopyLogicalBlock();
    // Read before the reset below. If the count stayed under n, the fault was never reached and
    // this was an undisturbed copy.
    const bool failedOne = standin::AllocationCount() >= n;
    standin::ResetAllocationFaults();
    if (result == 0) {
      EXPECT_EQ(schemora::IsLogicalBlockOnClipboard(), 1) << n;
      // A copy may also succeed although an allocation failed, if it can do without that memory.
      // Such a pass proves nothing about the end of the run, so the loop goes on.
      if (!failedOne) break;  // the copy made fewer allocations than n: all were tried
      continue;
    }
    EXPECT_EQ(ClipboardText(), "mine") << "allocation " << n;
    EXPECT_EQ(schemora::IsLogicalBlockOnClipboard(), 0) << n;
    for (const std::string& box : Boxes())
      if (box == "Logical Clipboard: Memory allocation ERROR! [004]") sawClipboardMemory = true;
  }
  // Shows that the run reached the allocation of the clipboard block itself, the one closest to
  // the moment the user's text is replaced.
  EXPECT_TRUE(sawClipboardMemory);
  EXPECT_FALSE(WorkFilesLeft());
  EXPECT_FALSE(schemora::Blocks().blockPlanes.present());
}

TEST_F(LogicalClipboard, APastedBlockComesWithoutPotentialSignsAndIsPositioned) {
  MarkBlock();
  ASSERT_EQ(schemora::CopyLogicalBlock(), 0);
  // Argument 0 pastes without the settings box and runs as command 8003; argument 1 opens the box
  // first and runs as 8004.
  EXPECT_EQ(schemora::PasteLogicalBlock(0), 0);
  const schemora::BlockState& b = schemora::Blocks();
  EXPECT_EQ(b.contentState, 1024);
  EXPECT_EQ(b.mode, schemora::kBlockInsert);
  EXPECT_EQ(b.runningCommand, 8003);
  EXPECT_EQ(b.lastColumn, 5);
  EXPECT_EQ(b.lastRow, 4);
  ASSERT_TRUE(b.blockPlanes.present());
  bool numbered = false;
  for (int i = 0; i < kGridColumns * kGridRows; ++i) {
    // Both halves of the potential sign must be gone from the whole grid: the flag in plane 3 and
    // the value in plane 4.
    EXPECT_EQ(b.blockPlanes.plane[3][i] & schemora::kKiegPotentialSign, 0u) << i;
    EXPECT_EQ(b.blockPlanes.plane[4][i], 0u) << i;
    numbered |= (b.blockPlanes.plane[0][i] & (1u << 16)) != 0;
  }
  EXPECT_TRUE(numbered) << "the connection points came with the block";
  // Four doubles starting 63 bytes into the block header. A cell measures 5, so last column 5
  // gives 25 and last row 4 gives 5 * (49 - 4) = 225, while the top row 49 stands at 245.
  const double* frame = reinterpret_cast<const double*>(host->drawing_settings->blockHeader + 63);
  EXPECT_EQ(frame[0], 0);
  EXPECT_EQ(frame[1], 5.0 * (49 - 4));
  EXPECT_EQ(frame[2], 25.0);
  EXPECT_EQ(frame[3], 245.0);
  EXPECT_FALSE(WorkFilesLeft());
}

// With last column and last row both 0 the frame would have no width and no height. It is widened
// by one cell instead: 0 becomes 5 to the right, and 245 becomes 240 downwards.
TEST_F(LogicalClipboard, AOneCellBlockIsFramedAtTheTopRow) {
  NumberedPoint(10, 20, 0, 0);
  SelectArea(10, 20, 10, 20);
  ASSERT_GT(Selection().page, 0);
  ASSERT_EQ(schemora::CopyLogicalBlock(), 0);
  ASSERT_EQ(schemora::PasteLogicalBlock(0), 0);
  const double* frame = reinterpret_cast<const double*>(host->drawing_settings->blockHeader + 63);
  EXPECT_EQ(frame[1], 245.0);
  EXPECT_EQ(frame[2], 5.0);
  EXPECT_EQ(frame[3], 240.0);
}

TEST_F(LogicalClipboard, APasteGoesToTheHostWithoutASoundLogicalBlock) {
  // No block at all.
  PutText("mine");
  EXPECT_EQ(schemora::PasteLogicalBlock(0), 1);
  // Lengths the block does not hold: nothing taken, nothing left in memory.
  MarkBlock();
  ASSERT_EQ(schemora::CopyLogicalBlock(), 0);
  std::vector<uint8_t> b = ClipboardBlock();
  int32_t n;
  memcpy(&n, b.data(), 4);
  // The first number is the length of the block file, the last part of the block. Raised by 64 it
  // promises bytes the block does not hold, while the layers and the drawing before it are still
  // right.
  n += 64;
  memcpy(b.data(), &n, 4);
  PutBlock(b);
  int32_t* count = nullptr;
  // Gives access to the count of the host's layer table. It is zeroed before the paste, so an
  // entry taken over before the lengths were checked would show.
  BlokkRetegTabla(&count);
  *count = 0;
  EXPECT_EQ(schemora::PasteLogicalBlock(0), 1);
  EXPECT_EQ(*count, 0) << "no layer entry taken";
  EXPECT_FALSE(schemora::Blocks().blockPlanes.present());
  EXPECT_EQ(schemora::Blocks().contentState, 0);
  EXPECT_FALSE(WorkFilesLeft());
}

// The insert settings box of a paste with settings (8004).
class BlockPasteBox : public LogicalClipboard {
 protected:
  void SetUp() override {
    LogicalClipboard::SetUp();
    // Drops the recorded calls and prepared answers of the test before, so Questions starts empty
    // and a No set there does not carry over.
    hubrix_double::Reset();
  }
  // Expected texts come from the same resources the box uses, so the tests compare string numbers
  // and not wording.
  std::string Resource(int id) {
    char text[256] = "";
    LoadStringA(resources, static_cast<UINT>(id), text, sizeof text);
    return text;
  }
  // Works while the box exists, so the tests call it from a RunCode step and keep the text for
  // later.
  static std::string ItemText(HWND box, int id) {
    char text[256] = "";
    GetDlgItemTextA(box, id, text, sizeof text);
    return text;
  }
  // The third number of a recorded question is the number of its text, which tells one question
  // from another.
  static std::vector<int> Questions() {
    std::vector<int> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(static_cast<int>(c.numbers[2]));
    return out;
  }
};

TEST_F(BlockPasteBox, OkPlacesTheBlockAndCancelLeavesNothing) {
  MarkBlock();
  ASSERT_EQ(schemora::CopyLogicalBlock(), 0);
  std::string status;
  // The answer is queued before the paste because the paste does not return until the box is
  // closed. The steps run first, then the box is left with the given button.
  standin::ui::AnswerNextDialog("BlokkSetPasteBox", IDCANCEL,
                                {standin::ui::RunCode([&](HWND box) { status = ItemText(box, 10502); })});
  // Cancel gives 0 as well: the command was handled, and the host must not paste on its own. The
  // clipboard keeps the block, so the second paste below needs no new copy.
  EXPECT_EQ(schemora::PasteLogicalBlock(1), 0);
  EXPECT_EQ(status, Resource(21110)) << "a block without symbols";
  EXPECT_FALSE(schemora::Blocks().blockPlanes.present());
  EXPECT_FALSE(WorkFilesLeft());

  standin::ui::AnswerNextDialog("BlokkSetPasteBox", IDOK);
  EXPECT_EQ(schemora::PasteLogicalBlock(1), 0);
  EXPECT_TRUE(Questions().empty()) << "OK without a symbol asks nothing";
  EXPECT_EQ(schemora::Blocks().runningCommand, 8004);
  EXPECT_EQ(schemora::Blocks().contentState, 1024);
  EXPECT_TRUE(schemora::Blocks().blockPlanes.present()) << "the block waits to be positioned";
  EXPECT_FALSE(WorkFilesLeft());
}

TEST_F(BlockPasteBox, AnOwnSymbolWithoutAFullFitNeedsAYesToClose) {
  MarkBlock();
  ASSERT_EQ(schemora::CopyLogicalBlock(), 0);
  bool stillOpen = false;
  std::string status;
  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  standin::ui::AnswerNextDialog(
      "BlokkSetPasteBox", IDCANCEL,
      {standin::ui::RunCode([&](HWND box) {
         // The copied block has no symbols, so the test puts one into the block data while the box
         // is open. Entry 4 is used and not the first, so a search that stops after one entry
         // would miss it. The draw message then makes the box work out its status again.
         ASSERT_EQ(schemora::AllocateBlockDataRecords(), 0);
         schemora::BlockData().symbols->used = 1;
         schemora::BlockData().symbols->entries[4].inUse = 1;
         SendMessageA(box, WM_DRAWITEM, 10501, 0);
         status = ItemText(box, 10502);
       }),
       standin::ui::ClickOn(IDOK), standin::ui::RunCode([&](HWND box) { stillOpen = IsWindow(box) != 0; })});
  EXPECT_EQ(schemora::PasteLogicalBlock(1), 0);
  EXPECT_EQ(status, Resource(21111));
  EXPECT_EQ(Questions(), std::vector<int>{21112});
  EXPECT_TRUE(stillOpen) << "No keeps the box open";
  EXPECT_FALSE(schemora::Blocks().blockPlanes.present());
}

TEST_F(BlockPasteBox, ConfirmingFullFitSymbolTargetsTurnsTheStatusAtOnce) {
  MarkBlock();
  ASSERT_EQ(schemora::CopyLogicalBlock(), 0);
  std::string before, after;
  standin::ui::AnswerNextDialog(
      "BlokkSetPasteBox", IDCANCEL, {standin::ui::RunCode([&](HWND box) {
        ASSERT_EQ(schemora::AllocateBlockDataRecords(), 0);
        schemora::BlockData().symbols->used = 1;
        schemora::BlockData().symbols->entries[4].inUse = 1;
        SendMessageA(box, WM_DRAWITEM, 10501, 0);
        before = ItemText(box, 10502);
        // Queued before the command below, since SendMessage returns only after the inner dialog
        // has closed. The test enters target and fit by hand and refreshes the OK button, so that
        // the click that follows finds it in the right state.
        standin::ui::AnswerNextDialog("SymbolBlockControlBox", IDOK, {standin::ui::RunCode([](HWND dialog) {
                                        schemora::BlockSymbolEntry& e = schemora::BlockData().symbols->entries[4];
                                        e.manualTarget = 7;
                                        e.manualFlags = schemora::kFitFull;
                                        schemora::UpdateSymbolDialogOkButton(dialog);
                                      }),
                                      standin::ui::ClickOn(IDOK)});
        SendMessageA(box, WM_COMMAND, 10323, 0);
        // Read without another draw message, so the new status must come from closing the inner
        // dialog.
        after = ItemText(box, 10502);
      })});
  EXPECT_EQ(schemora::PasteLogicalBlock(1), 0);
  EXPECT_EQ(before, Resource(21111));
  EXPECT_EQ(after, Resource(21109));
}

TEST_F(BlockPasteBox, ARotationThatDoesNotFitBeepsAndKeepsTheOneBefore) {
  // A block wider than the sheet is high cannot be turned by a quarter.
  NumberedPoint(10, 20, 0, 0);
  // Columns 5 to 70 and rows 20 to 22 make a block of 66 by 3. A quarter turn would need 66 rows;
  // a half turn keeps 66 by 3 and fits.
  SelectArea(5, 20, 70, 22);
  ASSERT_GT(Selection().page, 0);
  ASSERT_EQ(schemora::CopyLogicalBlock(), 0);
  int rotationAfterQuarter = -1, rotationAfterHalf = -1;
  standin::ui::AnswerNextDialog("BlokkSetPasteBox", IDCANCEL,
                                {standin::ui::RunCode([&](HWND box) {
                                   // Starts the count of beeps from zero. It must be 1 after the
                                   // refused quarter turn and still 1 after the half turn.
                                   standin::ClearCallLog();
                                   SendMessageA(box, WM_COMMAND, 20011, 0);
                                   rotationAfterQuarter = schemora::Blocks().settings.rotate;
                                   EXPECT_EQ(Beeps(), 1);
                                   SendMessageA(box, WM_COMMAND, 20012, 0);
                                   rotationAfterHalf = schemora::Blocks().settings.rotate;
                                   EXPECT_EQ(Beeps(), 1);
                                 })});
  // The settings live in the shared block state and outlast a paste, so the rotation is set before
  // the box opens and put back at the end.
  schemora::Blocks().settings.rotate = 0;
  EXPECT_EQ(schemora::PasteLogicalBlock(1), 0);
  EXPECT_EQ(rotationAfterQuarter, 0);
  EXPECT_EQ(rotationAfterHalf, 2);
  schemora::Blocks().settings.rotate = 0;
}

TEST_F(BlockPasteBox, ASwitchReadsThePastedBlockAgain) {
  MarkBlock();
  ASSERT_EQ(schemora::CopyLogicalBlock(), 0);
  // Starts from 1 so that the click on 32101, which sets 0, is a real change and makes the box
  // read the block again. The value 1 is put back at the end for the tests that follow.
  schemora::Blocks().settings.function = 1;
  int lastColumn = -1;
  bool planes = false;
  standin::ui::AnswerNextDialog("BlokkSetPasteBox", IDOK,
                                {standin::ui::ClickOn(32101), standin::ui::RunCode([&](HWND) {
                                   // Taken after the click and before the box closes. Last column
                                   // 5 is the width of the marked block, so the second reading
                                   // came from the clipboard data.
                                   lastColumn = schemora::Blocks().lastColumn;
                                   planes = schemora::Blocks().blockPlanes.present();
                                 })});
  EXPECT_EQ(schemora::PasteLogicalBlock(1), 0);
  EXPECT_EQ(schemora::Blocks().settings.function, 0);
  EXPECT_EQ(lastColumn, 5) << "the block is still the pasted one";
  EXPECT_TRUE(planes);
  schemora::Blocks().settings.function = 1;
}

}  // namespace
}  // namespace schemoratest
