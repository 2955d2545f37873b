// The symbol exchange: the cells of a plain symbol given to another symbol in place (or put back
// when it does not fit), which occurrences a run over the pages takes and which it never touches,
// the run's closing texts, its questions while the pages are shown, and the command without the
// selection library.
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <standin/threads.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "../frame/frame_fixture.h"
#include "../mirror/mirror_fixture.h"
#include "common/pages/page_runs.h"
#include "devicemodify/symbol_exchange.h"
#include "elementtool/designation_menu.h"
#include "elementtool/element_kinds.h"
#include "libs/sheet/cell_bits.h"
#include "records/ond.h"
#include "cells/symbol_cell_marks.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::RunCode;

constexpr int kCoil = kCoilSymbol;        // 4 cells wide upright
constexpr int kContact = kContactSymbol;  // 2 cells wide upright

class SymbolExchangeTest : public MirrorFixture {
 protected:
  void SetUp() override {
    MirrorFixture::SetUp();
    SymbolExchange().oldSymbol = 0;
    SymbolExchange().count = 0;
    SymbolExchange().startPage = 0;
    SymbolExchange().settingRead = true;  // the tests choose the display
    hubrix_double::Reset();
  }
  void TearDown() override {
    SymbolExchange().settingRead = false;
    MirrorFixture::TearDown();
  }
  // A symbol without device placed with the rotation, its origin at the cell.
  void Place(int symbol, int column, int row, int rotation = 0) {
    LoadSymbolFrame(common::kCircuitSymbolUnit, symbol);
    MarkSymbolCells(symbol, 0, rotation, column, row, 1);
  }
  // What the origin cell holds: the symbol number (device bits), part, box flag and rotation.
  struct Origin {
    int number, part, box, rotation;
    bool origin;
  };
  Origin At(int c, int r) {
    return {CellDevice(c, r), CellPart(c, r), (LeirOf(c, r) & kLeirBox) ? 1 : 0, CellRotation(c, r),
            (HaloOf(c, r) & kHaloOrigin) != 0};
  }
  void Start(int page, int column, int row) {
    SymbolExchangeState& s = SymbolExchange();
    s.oldSymbol = kCoil;
    s.newSymbol = kContact;
    s.startPage = page;
    s.startColumn = column;
    s.startRow = row;
  }
};

TEST_F(SymbolExchangeTest, TheNewSymbolTakesTheOldOnesOriginAndRotationOrTheOldOneGoesBack) {
  Place(kContact, 20, 20, 1);
  ASSERT_EQ(At(20, 20).number, kContact);
  EXPECT_EQ(ReplaceSymbolCells(20, 20, kContact, kCoil), 1);
  const Origin o = At(20, 20);
  EXPECT_EQ(o.number, kCoil);
  EXPECT_EQ(o.rotation, 1);
  EXPECT_TRUE(o.origin);

  // Upright the coil is wider than the contact: a neighbour in the way sends the contact back.
  Place(kContact, 50, 20);
  Place(kContact, 53, 20);
  const std::vector<uint32_t> halo = planes[0], leir = planes[1];
  EXPECT_EQ(ReplaceSymbolCells(50, 20, kContact, kCoil), 0);
  EXPECT_EQ(planes[0], halo) << "the old symbol is back in its cells";
  EXPECT_EQ(planes[1], leir);
}

TEST_F(SymbolExchangeTest, ThePageScanTakesOnlyPlainOccurrencesAndSkipsTheStartCell) {
  Place(kCoil, 10, 10);                 // the start cell, exchanged already by the command
  Place(kCoil, 30, 10, 2);              // plain: exchanged
  Place(kCoil, 50, 10);                 // plain: exchanged
  MarkSymbolCell(kCoil, 1, 1, 0, 0, 0, 10, 30);  // a device's part (device 1, part 1)
  MarkSymbolCell(kCoil, 0, 1, 0, 1, 0, 30, 30);  // a box symbol
  Place(kContact, 50, 30);              // another symbol
  Start(1, 10, 10);
  ond->PageDrawingOn = 0;
  ond->OperationRunFlag = 1;
  int changed = 0;
  EXPECT_EQ(ExchangeSymbolOnPage(1, &changed), 0);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(SymbolExchange().count, 2);
  EXPECT_EQ(At(10, 10).number, kCoil) << "the start cell";
  EXPECT_EQ(At(30, 10).number, kContact);
  EXPECT_EQ(At(30, 10).rotation, 2);
  EXPECT_EQ(At(50, 10).number, kContact);
  EXPECT_EQ(At(10, 30).number, kCoil) << "a device's symbol";
  EXPECT_EQ(At(10, 30).part, 1);
  EXPECT_EQ(At(30, 30).number, kCoil) << "a box symbol";
  EXPECT_EQ(At(50, 30).number, kContact);
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty()) << "the display off asks nothing";

  // On another page the same cell is not skipped.
  Place(kCoil, 10, 40);
  Start(2, 10, 40);
  EXPECT_EQ(ExchangeSymbolOnPage(1, &changed), 0);
  EXPECT_EQ(At(10, 40).number, kContact);
}

TEST_F(SymbolExchangeTest, WhileThePagesAreShownEachOccurrenceIsAsked) {
  struct Case {
    int answer;
    int stop;
    int expected;
  } cases[] = {{IDYES, 0, kContact}, {IDNO, 0, kCoil}, {IDCANCEL, 1, kCoil}};
  for (const Case& c : cases) {
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    Place(kCoil, 30, 10);
    Start(1, 0, 0);
    ond->PageDrawingOn = 1;
    ond->OperationRunFlag = 1;
    int changed = 0;
    EXPECT_EQ(ExchangeSymbolOnPage(1, &changed), c.stop) << c.answer;
    ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u) << c.answer;
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], kExchangeOneQuestion);
    EXPECT_EQ(At(30, 10).number, c.expected) << c.answer;
    ClearSymbolCells(0, kGridRows - 1, kGridColumns - 1, 0);
  }
}

TEST_F(SymbolExchangeTest, WithoutTheSelectionLibraryTheCommandChangesNothing) {
  Place(kCoil, 10, 10);
  const std::vector<uint32_t> halo = planes[0], leir = planes[1];
  EXPECT_EQ(ExchangeSymbolAtCell(10, 10, kCoil, 1), 0);
  ASSERT_FALSE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 11);
  EXPECT_EQ(planes[0], halo);
  EXPECT_EQ(planes[1], leir);
}


std::string SymbolExchangeBuiltFile(const std::string& path) {
  std::ifstream in(testsupport::InstallationDir() + "/" + path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The picked symbol takes the place of the old one, from command 16008 and from the designation
// float menu's item for a designated plain symbol (31714, which records 16008 as its command).
TEST_F(SymbolExchangeTest, ThePickedSymbolTakesThePlaceOfTheClickedOne) {
  // The selection library lists the two symbols of the store.
  root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", SymbolExchangeBuiltFile("ZarvoWin32/Strovan/Pickora.Dll"));
  root->WriteFile("ZarvoWin32/Strovan/PickoraHunRc.dll", SymbolExchangeBuiltFile("ZarvoWin32/Strovan/PickoraHunRc.dll"));
  strcpy(system.projects_folder, "C:\\");
  strcpy(system.project_name, "Md");
  unsigned char list[2 * 38] = {0};
  for (int k = 0; k < 2; ++k) {
    const int16_t number = static_cast<int16_t>(k + 1);
    memcpy(list + 38 * k, &number, sizeof number);
    snprintf(reinterpret_cast<char*>(list + 38 * k + 2), 36, "S%i", k + 1);
  }
  const int16_t count = 2;
  DataBaseSetSegmens(common::kCircuitSymbolUnit, 0, 1, 4);
  ASSERT_GE(DataBaseJellemzoWrite(common::kCircuitSymbolUnit, 0, 1, &count, 1), 0);
  ASSERT_GE(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 0, 1, 1, list, sizeof list), 0);
  for (const bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu ? "designation menu" : "command");
    const int column = fromMenu ? 50 : 20;
    hubrix_double::Reset();
    Place(kCoil, column, 20, 1);
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {standin::ui::ClickOn(31001)});
    hubrix_double::SetResult("StrovanBoxQuestion", IDCANCEL);
    if (fromMenu) {
      host->last_command = 0;
      DesignationElemListaReset();
      DesignationElemListaAdd(kKindSymbol, PackCellPosition(column, 20), 0);
      EXPECT_EQ(RunDesignationCommand(31714, 0), 1);
      EXPECT_EQ(host->last_command, kExchangeSymbolCommand);
      DesignationElemListaReset();
    } else {
      EXPECT_EQ(ExchangeSymbolAtCell(column, 20, kCoil, 1), 1);
    }
    EXPECT_EQ(At(column, 20).number, kContact);
    EXPECT_EQ(At(column, 20).rotation, 1);
    ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], kExchangeAllQuestion);
    EXPECT_FALSE(common::PageRunBusy()) << "cancelled: no run over the pages";
  }
}

// The run over the pages of the frame's facility, with the two symbols' frames in its symbol store.
class SymbolExchangeRun : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    standin::ui::SetDialogIdleLimit(30000);
    DataBaseUnitClose(common::kCircuitSymbolUnit);
    CreateDirectoryA("C:\\Md", nullptr);
    const short levels[] = {256, 2048, 255, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\Md\\Radadevo.Msf", levels), 0);
    StoreFrame(kCoil, 10);
    StoreFrame(kContact, 5);
    SymbolExchange().settingRead = true;
    SymbolExchange().count = 0;
    hubrix_double::Reset();
  }
  void TearDown() override {
    SymbolExchange().settingRead = false;
    standin::ui::SetDialogIdleLimit(3000);
    DataBaseUnitClose(common::kCircuitSymbolUnit);
    FrameFixture::TearDown();
  }
  // A frame 2 x halfWidth wide and 10 high upright (turned: the other way round).
  void StoreFrame(int symbol, float halfWidth) {
    SymbolFrameRecord f;
    memset(&f, 0, sizeof f);
    for (int v = 0; v < 4; ++v) {
      const bool turned = v % 2 == 1;
      f.frame.left[v] = turned ? -5 : -halfWidth;
      f.frame.right[v] = turned ? 5 : halfWidth;
      f.frame.lower[v] = turned ? -halfWidth : -5;
      f.frame.upper[v] = turned ? halfWidth : 5;
    }
    ASSERT_EQ(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 2, symbol, 1, &f, sizeof f), 0);
    const int16_t number = static_cast<int16_t>(symbol);
    DataBaseJellemzoWrite(common::kCircuitSymbolUnit, 1, symbol, &number, 1);
  }
  void Place(int symbol, int column, int row, int rotation = 0) {
    LoadSymbolFrame(common::kCircuitSymbolUnit, symbol);
    MarkSymbolCells(symbol, 0, rotation, column, row, 1);
  }
  static int SymbolAt(int c, int r) { return (HaloOf(c, r) & kHaloOrigin) ? CellDevice(c, r) : -1; }
  void Start(int page, int column, int row) {
    SymbolExchangeState& s = SymbolExchange();
    s.oldSymbol = kCoil;
    s.newSymbol = kContact;
    s.startPage = page;
    s.startColumn = column;
    s.startRow = row;
  }
  // Runs the exchange over all pages through the progress dialog; the closing text it showed.
  std::string Run(int showPages) {
    SymbolExchange().grafika = showPages;
    std::string closing;
    // The worker waits until the box has had its turn: a run with nothing to exchange could
    // otherwise end the box before the script reads it.
    standin::ThreadStartHold hold;
    standin::ui::AnswerNextDialog("TukorGeneralasBox", 0, {RunCode([&](HWND d) {
                                    hold.Release();
                                    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                                    while (common::PageRunBusy() && std::chrono::steady_clock::now() < until) {
                                      MSG m;
                                      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
                                      std::this_thread::yield();
                                    }
                                    char text[160] = "";
                                    GetDlgItemTextA(d, common::kProgressMessageItem, text, sizeof text);
                                    closing = text;
                                  })});
    StartExchangeOnAllPages();
    return closing;
  }
};

TEST_F(SymbolExchangeRun, TheRunExchangesEveryPageAndEndsWithTheCount) {
  Place(kContact, 10, 10);  // page 1: the start cell, exchanged already
  host->logical_page_state = 2;
  ASSERT_EQ(SaveCurrentPlanPage(1), 1);
  GoToNewPlanPage();
  Place(kCoil, 10, 10);
  Place(kCoil, 40, 20, 3);
  host->logical_page_state = 2;
  ASSERT_EQ(SaveCurrentPlanPage(2), 1);
  LoadPlanPage(1);
  Start(1, 10, 10);
  EXPECT_EQ(Run(0), "Kicser\xe9lt szimb\xf3lumok: 2.");
  EXPECT_EQ(common::CurrentPlanPage(), 1);
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
  LoadPlanPage(2);
  EXPECT_EQ(SymbolAt(10, 10), kContact) << "the same cell on another page";
  EXPECT_EQ(SymbolAt(40, 20), kContact);
  EXPECT_EQ(CellRotation(40, 20), 3);
}

TEST_F(SymbolExchangeRun, ARunWhoseOnlyOccurrenceIsTheStartCellSaysSo) {
  Place(kCoil, 10, 10);
  Start(1, 10, 10);
  EXPECT_EQ(Run(0), "Nem volt t\xf6" "bb cser\xe9lend\xf5 szimb\xf3lum.");
  EXPECT_EQ(SymbolAt(10, 10), kCoil);
}

}  // namespace
}  // namespace schemoratest
