// The printing of the list pages: the print selection of each list kind kept in segment 5 of its
// element (a grown "all" list selected whole, no stray bits above the page count), the dialog's
// kind rows, the print settings read from the chosen printer's own User.ini section, and the print
// run in copies: one document per copy or one for the run, a stop between copies, no printer, a
// printer document that does not start, and the page shown before the run shown again.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore/host_blocks.h>
#include <gtest/gtest.h>
#include <standin/display_list.h>
#include <standin/fault.h>
#include <standin/printers.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_source.h"
#include "common/titleblock/stamp_data.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/printer_settings.h"
#include "listora_fixture.h"
#include "printing/list_print_dialog.h"
#include "printing/list_print_run.h"
#include "printing/list_print_selection.h"
#include "records/ond.h"
#include "settings/data_lists_dialog.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace listoratest {
namespace {

using listora::ListPrintSelection;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// A record with the given count whose pages (1-based) are selected.
ListPrintSelection PrintSelectionWith(int count, std::vector<int> pages, uint8_t state) {
  // The record starts zeroed, so every bit that the page list does not name is clear before the
  // recount.
  ListPrintSelection r{};
  r.head.pageCount = count;
  // Pages count from 1 and bits from 0: page 1 is bit 0 of word 0, page 32 is bit 31 of the same
  // word, and page 33 is bit 0 of word 1. A page number of 0 must not be passed, as its shift
  // count would be negative.
  for (int p : pages) r.bits[(p - 1) / 32] |= 1u << ((p - 1) % 32);
  pageoutput::RecountPageSelection(r);
  // A state of 0 leaves what the recount worked out; any other value is stored over it, so a case
  // can fix the state the record was saved with.
  if (state) r.head.state = state;
  return r;
}

// Each case stores a record for 5 pages and reads it back for another page count. The stored state
// decides what growth does: with state 3 the new pages are taken in, so 5 of 5 becomes 7 of 7,
// while pages 1 and 3 without that state stay 2 of 7. The expected states run from 0 for no pages
// over 1 for none chosen and 2 for some to 3 for all.
TEST(ListPrintSelectionRecord, AGrownListKeepsOnlyWhatWasChosen) {
  struct Case {
    const char* what;
    ListPrintSelection stored;
    int pages;
    int selected;
    int state;
  } cases[] = {
      {"all of 5, grown to 7", PrintSelectionWith(5, {1, 2, 3, 4, 5}, 3), 7, 7, 3},
      {"some of 5, grown to 7", PrintSelectionWith(5, {1, 3}, 0), 7, 2, 2},
      {"all of 5, shrunk to 3", PrintSelectionWith(5, {1, 2, 3, 4, 5}, 3), 3, 3, 3},
      {"one of 5 left above the new count", PrintSelectionWith(5, {5}, 0), 3, 0, 1},
      {"no pages any more", PrintSelectionWith(5, {2}, 0), 0, 0, 0},
      {"a count beyond the record", PrintSelectionWith(5, {1}, 0), 5000, 1, 2},
  };
  // Reading goes into a fresh record and leaves the stored one alone. When the count shrinks to 3,
  // the bit of page 5 has to go, which leaves nothing selected and state 1. A count of 5000 is cut
  // to the record's capacity, and the one chosen page keeps its state of "some".
  for (const Case& c : cases) {
    ListPrintSelection r;
    listora::ReadListPrintSelection(&c.stored, sizeof c.stored, c.pages, r);
    EXPECT_EQ(r.head.selectedCount, c.selected) << c.what;
    EXPECT_EQ(r.head.state, c.state) << c.what;
    EXPECT_LE(r.head.pageCount, listora::kListSelectionCapacity) << c.what;
    // The loop starts at the page count because indexes are 0-based: with 3 pages the first index
    // that must be clear is 3, which is page 4. A stray bit there would turn into a chosen page as
    // soon as the list grew.
    for (int page = r.head.pageCount; page < listora::kListSelectionCapacity; ++page)
      ASSERT_FALSE(pageoutput::IsPageSelected(page, r)) << c.what << ": page index " << page;
  }
}

// Selecting all and then taking one page out must drop the "all" state, or the growth to 7 would
// select the two new pages as well. The count goes 5, 4 and stays 4 after the growth.
TEST(ListPrintSelectionRecord, AllThenOneDeselectedDoesNotSelectPagesAddedLater) {
  ListPrintSelection r = PrintSelectionWith(5, {}, 0);
  listora::SetListSelectionState(pageoutput::kSelectionAll, r);
  EXPECT_EQ(r.head.selectedCount, 5);
  // Five pages give the low five bits, 1 + 2 + 4 + 8 + 16 = 31 = 0x1F. Filling the whole word
  // would leave bits 5 to 31 set for pages that do not exist yet.
  EXPECT_EQ(r.bits[0], 0x1Fu) << "only pages 1 to 5";
  pageoutput::SetPageSelected(1, false, r);
  listora::SetListSelectionCount(r, 7);
  EXPECT_EQ(r.head.selectedCount, 4) << "pages 6 and 7 are new and not chosen";
  EXPECT_EQ(r.head.state, pageoutput::kSelectionSome);
  EXPECT_EQ(r.head.changed, 1);
}

// The stored segment is read as plain bytes, so its length and contents may be anything. With
// every byte 0xFF a 32-bit count reads as -1 and the state byte as 255; the record must still come
// out with the 12 pages asked for, a selected count from 0 to 12 and a state of at most 3.
TEST(ListPrintSelectionRecord, BytesOfAnySizeReadIntoARecord) {
  const std::string bytes(300, '\xff');
  // The lengths are picked around the stored layout: nothing, a cut inside the page count, the
  // 10-byte head without any page bits, the full 270 bytes, and 30 bytes more than the record
  // holds.
  for (size_t length : {size_t(0), size_t(3), size_t(10), size_t(270), size_t(300)}) {
    ListPrintSelection r;
    listora::ReadListPrintSelection(length ? bytes.data() : nullptr, length, 12, r);
    EXPECT_EQ(r.head.pageCount, 12) << length;
    EXPECT_GE(r.head.selectedCount, 0) << length;
    EXPECT_LE(r.head.selectedCount, 12) << length;
    EXPECT_LE(r.head.state, 3) << length;
  }
}

// Fixture for the tests that go through the module's commands, dialogs and print worker. The
// printer state, the page run and the simulated printers are shared by the whole process, so
// whatever a test changes there is put back in TearDown.
class ListPrinting : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    // The scope is written before Enter so that the module starts in scope 0 whatever an earlier
    // test chose.
    WriteScopeChoice(0);
    Enter();
    standin::gdi::ClearPrintedDocuments();
    standin::ResetPrintFaults();
  }
  void TearDown() override {
    // The device context is deleted before the state is replaced, since the assignment on the next
    // line drops the last handle to it.
    if (pageoutput::Printer().dc) DeleteDC(pageoutput::Printer().dc);
    pageoutput::Printer() = pageoutput::PrinterState();
    standin::ResetPrintFaults();
    standin::ResetPrinters();
    common::PageRun().progress = nullptr;
    common::PageRun().bar = nullptr;
    ListoraFixture::TearDown();
  }
  // The page count of a list kind in its element of the module's store.
  void SetPageCount(int kind, int16_t count) {
    // The page count is the first 16-bit value of segment 2 in element `kind` of list 1. Writing
    // it there gives a kind pages on paper without drawing them, which is enough for the dialog
    // tests; the print runs need real pages.
    int16_t counts[5] = {count, 0, 0, 0, 0};
    ASSERT_GE(DataBaseSegmensWrite(listora::Store().unit, 1, kind, 2, counts, sizeof counts), 0);
  }
  // Pages of list kind 1 made with 1001 and 1003, each with a text.
  void MakeKindOnePages(int pages) {
    // Page 1 is there from the start, so 1001 is sent from the second page on, while 1003 follows
    // the text of each page. Two pages therefore take one 1001 and two 1003.
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) {
        ASSERT_EQ(Command(1001), 0);
      }
      PutText(("list page " + std::to_string(page)).c_str(), 20, 20);
      ASSERT_EQ(Command(1003), 0);
    }
  }
  // Reads up to 270 bytes and cuts the string to the length that was read, so a caller can tell a
  // missing or short segment by its size before looking at single bytes.
  std::string Segment5(int kind) {
    std::string bytes(270, '\0');
    int length = 0;
    EXPECT_GE(DataBaseSegmensRead(listora::Store().unit, 1, kind, 5, &bytes[0], 270, &length), 0);
    bytes.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return bytes;
  }
  // The counts lie at offsets 2 and 6, which are not aligned for a 32-bit read, hence the memcpy.
  // A segment too short for the value gives 0 instead of a read past its end.
  static int32_t IntAt(const std::string& bytes, size_t at) {
    int32_t v = 0;
    if (bytes.size() >= at + 4) memcpy(&v, bytes.data() + at, 4);
    return v;
  }
  // The run as the print button starts it, its worker on this thread.
  void PrintRun(int copies, bool oneDocument) {
    // Everything the worker reads is set before it is called, the totals included, and the run
    // flag must be 1 because 0 means stop. As the worker runs on the calling thread, its results
    // can be checked as soon as this returns.
    host->drawing_settings->printCopies = copies;
    listora::State().printOption2 = oneDocument ? 1 : 0;
    listora::State().printOption = 0;
    listora::UpdateListPrintTotals();
    ond->OperationRunFlag = 1;
    listora::ListPrintWorker(nullptr);
  }
  // Counts the message boxes recorded since the events were last cleared, so a test clears them
  // just before its run.
  int Boxes() {
    int boxes = 0;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) ++boxes;
    return boxes;
  }
};

// Rows of the page list count from 0, so rows 0 and 32 are pages 1 and 33. In the segment the bits
// follow a 10-byte head: page 1 is bit 0 of byte 10, and page 33 opens the second 32-bit word,
// which is byte 14.
TEST_F(ListPrinting, PagesChosenInThePageListAreStoredInTheKindsSegment) {
  SetPageCount(2, 40);
  const int b = listora::KindBlock(2);
  // Answers are queued before the command that opens the dialog. The page list opens from within
  // this dialog, so its answer is queued by a step that runs just before the click on b + 6. The
  // dialog is left with Cancel and the selection is stored all the same.
  AnswerNextDialog("ListaNyomtatSet", IDCANCEL,
                   {RunCode([&](HWND) {
                      AnswerNextDialog("LapListKijelolBox", IDOK, {PickRow(listora::kPageListControl, 0),
                                                                  PickRow(listora::kPageListControl, 32)});
                    }),
                    ClickOn(b + 6)});
  EXPECT_EQ(Command(13753), 0);
  const std::string s5 = Segment5(2);
  ASSERT_EQ(s5.size(), 270u);
  EXPECT_EQ(s5[1], 2) << "some pages";
  EXPECT_EQ(IntAt(s5, 2), 40);
  EXPECT_EQ(IntAt(s5, 6), 2);
  EXPECT_EQ(static_cast<uint8_t>(s5[10]), 0x01) << "page 1";
  EXPECT_EQ(static_cast<uint8_t>(s5[14]), 0x01) << "page 33";
  EXPECT_EQ(listora::State().printPageTotal, 40);
  EXPECT_EQ(listora::State().printSelectedTotal, 2);
  EXPECT_EQ(plan.technical_plan_number, 1) << "the module's own kind again";
}

// Everything is selected in the first scope, the scope is changed and changed back. State 3 on
// return shows that the selection was saved on leaving, as the other scope had its own record in
// between.
TEST_F(ListPrinting, AScopeChangeKeepsEachScopesSelections) {
  SetPageCount(1, 3);
  const int b = listora::KindBlock(1);
  // The start value -1 is not a valid count or state, so a step that never ran cannot pass for a
  // result.
  int centralPages = -1, workspaceState = -1;
  AnswerNextDialog("ListaNyomtatSet", IDCANCEL,
                   {ClickOn(b + 7), standin::ui::PickRowText(listora::kScopeComboId, "Central..."),
                    RunCode([&](HWND) { centralPages = listora::SelectionOf(1)->head.pageCount; }),
                    standin::ui::PickRowText(listora::kScopeComboId, "WorkSpace..."),
                    RunCode([&](HWND) { workspaceState = listora::SelectionOf(1)->head.state; })});
  EXPECT_EQ(Command(13753), 0);
  EXPECT_EQ(centralPages, 0) << "the central scope's store has no pages";
  EXPECT_TRUE(Exists("C:\\ZarvoWin32\\Center\\List\\DataList.Dat"));
  EXPECT_EQ(workspaceState, 3) << "saved before the change and read again after it";
  EXPECT_EQ(listora::CurrentScope(), 0);
  const std::string s5 = Segment5(1);
  ASSERT_EQ(s5.size(), 270u);
  EXPECT_EQ(s5[1], 3);
}

// The dialog needs the stamp name of each kind, which means reading stamps other than the one in
// use. Afterwards the stamp in memory must again be that of kind 1, or a later save could write
// another kind's name.
TEST_F(ListPrinting, TheStampNamesOfTheKindsLeaveTheOwnKindsStampInPlace) {
  SetPageCount(1, 2);
  SetPageCount(2, 2);
  // Kind 1 comes last so that the page source and the stamp in memory belong to the module's own
  // kind when the dialog opens.
  for (int kind : {2, 1}) {
    common::SetPageSource(listora::ListPageSource(kind), 0);
    LoadPlanStampData();
    strcpy(common::PlanStamp().plan_name, kind == 1 ? "Keret lista" : "Szimbolum lista");
    ASSERT_EQ(SavePlanStampData(), 1);
  }
  std::string shown1, shown2;
  AnswerNextDialog("ListaNyomtatSet", IDCANCEL, {RunCode([&](HWND d) {
                     char text[80];
                     GetDlgItemTextA(d, listora::KindBlock(1), text, sizeof text);
                     shown1 = text;
                     GetDlgItemTextA(d, listora::KindBlock(2), text, sizeof text);
                     shown2 = text;
                   })});
  EXPECT_EQ(Command(13753), 0);
  EXPECT_EQ(shown1, "Keret lista");
  EXPECT_EQ(shown2, "Szimbolum lista");
  EXPECT_STREQ(common::PlanStamp().plan_name, "Keret lista") << "the stamp of the module's own kind, not the last one read";
  EXPECT_EQ(plan.technical_plan_number, 1);
}

TEST_F(ListPrinting, AKindWithoutPagesShowsADashAndItsButtonsAreOff) {
  SetPageCount(1, 3);
  std::string name1, name3;
  // Each flag starts at the opposite of what is expected, so the checks fail if the dialog step
  // does not run.
  bool stampOn = true, allOn = true, noneOn = true, listOn = true, kindOneAll = false;
  const int b3 = listora::KindBlock(3);
  AnswerNextDialog("ListaNyomtatSet", IDCANCEL, {RunCode([&](HWND d) {
                     char text[80];
                     GetDlgItemTextA(d, listora::KindBlock(1), text, sizeof text);
                     name1 = text;
                     GetDlgItemTextA(d, b3, text, sizeof text);
                     name3 = text;
                     stampOn = IsWindowEnabled(GetDlgItem(d, b3 + 1)) != 0;
                     noneOn = IsWindowEnabled(GetDlgItem(d, b3 + 5)) != 0;
                     listOn = IsWindowEnabled(GetDlgItem(d, b3 + 6)) != 0;
                     allOn = IsWindowEnabled(GetDlgItem(d, b3 + 7)) != 0;
                     kindOneAll = IsWindowEnabled(GetDlgItem(d, listora::KindBlock(1) + 7)) != 0;
                   })});
  EXPECT_EQ(Command(13753), 0);
  EXPECT_EQ(name3, "-");
  EXPECT_NE(name1, "-");
  EXPECT_FALSE(stampOn || noneOn || listOn || allOn);
  EXPECT_TRUE(kindOneAll);
  EXPECT_EQ(listora::SelectionOf(3)->head.state, 0) << "its image is cell 0";
}

// The printer's name is the section name, with backslashes and spaces kept as they are. Values out
// of range are corrected on reading: 0 copies become 1 and a rate of 500 becomes 100, while 4
// copies and 0.002 are taken unchanged.
TEST_F(ListPrinting, TheSettingsComeFromThePrintersOwnSection) {
  const char* ini = "C:\\ZarvoWin32\\UserSettings\\User.ini";
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  WritePrivateProfileStringA("Office Laser", "PrintCopyNumber", "0", ini);
  WritePrivateProfileStringA("Office Laser", "PaperRate.X", "500", ini);
  WritePrivateProfileStringA("\\\\Server\\Plan Printer 2", "PrintCopyNumber", "4", ini);
  WritePrivateProfileStringA("\\\\Server\\Plan Printer 2", "PaperRate.X", "0.002", ini);
  struct Case {
    const char* printer;
    int copies;
    double rateX;
  } cases[] = {{"Office Laser", 1, 100}, {"\\\\Server\\Plan Printer 2", 4, 0.002}};
  for (const Case& c : cases) {
    standin::SetPrinters({{c.printer, 210, 297, 600, true}});
    PRINTDLGA record = pageoutput::LoadHostPrintDialog();
    // The print record is emptied of its device handles in each round; otherwise the second round
    // could still name the first round's printer.
    record.hDevMode = nullptr;
    record.hDevNames = nullptr;
    pageoutput::StoreHostPrintDialog(record);
    int copies = 0;
    double rate = 0;
    // The values are picked up while the dialog is open, so they show what was loaded for the
    // printer, not what closing the dialog leaves behind.
    AnswerNextDialog("PrintDialogBox", IDCANCEL, {RunCode([&](HWND) {
                       copies = host->drawing_settings->printCopies;
                       rate = host->drawing_settings->paperRateX;
                     })});
    listora::ShowListPrintSettings(mainWindow);
    EXPECT_EQ(copies, c.copies) << c.printer;
    EXPECT_DOUBLE_EQ(rate, c.rateX) << c.printer;
    EXPECT_STREQ(pageoutput::Printer().name, c.printer);
  }
}

// The copies are made page by page: documents 0 to 2 are page 1 and 3 to 5 are page 2, each with
// one sheet and the page number in its name. With one document for the run the same 2 x 3 sheets
// go into a single document whose name carries no page.
TEST_F(ListPrinting, ThreeCopiesOfTwoPagesAreSixDocumentsOrOneOfSixPages) {
  MakeKindOnePages(2);
  ASSERT_EQ(Command(13005), 0);  // back on page 1 of the three, as the user left it
  listora::LoadListPrintSelections();
  listora::SetListSelectionState(pageoutput::kSelectionAll, *listora::SelectionOf(1));
  // The page shown is moved to 2 so that the check after the run has a known page to find again.
  plan.current_page = 2;
  PrintRun(3, false);
  std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 6u);
  const std::string name = docs[0].name;
  EXPECT_EQ(name.rfind("Brinvexo STROVAN V10-1: ", 0), 0u) << name;
  EXPECT_NE(name.find(" :     1-"), std::string::npos) << name;
  EXPECT_NE(docs[3].name.find(" :     2-"), std::string::npos) << docs[3].name;
  for (const standin::gdi::PrintedDocument& d : docs) {
    EXPECT_EQ(d.state, standin::gdi::PrintedDocument::Ended) << d.name;
    EXPECT_EQ(d.pages.size(), 1u) << d.name;
  }
  // Pages are counted here, not sheets: two pages in three copies count as 2.
  EXPECT_EQ(listora::ListPrintRun().printed.load(), 2);
  EXPECT_EQ(plan.current_page, 2) << "the page shown before";
  EXPECT_EQ(plan.technical_plan_number, 1);
  EXPECT_FALSE(common::PageRunBusy());

  standin::gdi::ClearPrintedDocuments();
  PrintRun(3, true);
  docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].name, "Brinvexo STROVAN V10-1");
  EXPECT_EQ(docs[0].pages.size(), 6u);
  EXPECT_EQ(docs[0].state, standin::gdi::PrintedDocument::Ended);
  EXPECT_EQ(listora::ListPrintRun().documentsEnded, 1);
}

// The progress bar of the run: the user stops it once the bar has taken `stopAt` steps.
int g_printBarSteps = 0;
int g_printStopAt = 0;
Ond* g_printOnd = nullptr;
// A window procedure cannot capture a test's variables, so the step count, the stop step and the
// block holding the run flag are globals. The count grows with PBM_SETPOS alone, and the equality
// test clears the flag at one step.
LRESULT CALLBACK ListPrintStoppingBarProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == PBM_SETPOS && ++g_printBarSteps == g_printStopAt && g_printOnd) g_printOnd->OperationRunFlag = 0;
  return DefWindowProcA(w, m, wp, lp);
}

// Steps 1 to 3 are the copies of page 1 and step 4 is the first copy of page 2. The flag drops
// there, so the run ends before the fifth sheet: four documents are out, but page 2 lacks copies
// and is not counted as printed.
TEST_F(ListPrinting, AStopDuringTheSecondCopyOfPageTwoCountsOnlyPageOne) {
  MakeKindOnePages(2);
  listora::LoadListPrintSelections();
  listora::SetListSelectionState(pageoutput::kSelectionAll, *listora::SelectionOf(1));
  WNDCLASSA wc{};
  wc.lpfnWndProc = ListPrintStoppingBarProc;
  wc.lpszClassName = "ListPrintStoppingBar";
  RegisterClassA(&wc);
  HWND bar = CreateWindowA("ListPrintStoppingBar", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  common::PageRun().bar = bar;
  g_printBarSteps = 0;
  g_printStopAt = 4;  // after copy 1 of page 2
  g_printOnd = ond;
  PrintRun(3, false);
  // The run's bar pointer is cleared before the window is destroyed, so nothing can send a step to
  // a dead handle.
  common::PageRun().bar = nullptr;
  DestroyWindow(bar);
  g_printOnd = nullptr;
  EXPECT_EQ(listora::ListPrintRun().printed.load(), 1);
  EXPECT_EQ(standin::gdi::PrintedDocuments().size(), 4u) << "the copies printed before the stop stay";
  EXPECT_FALSE(common::PageRunBusy());
}

TEST_F(ListPrinting, WithoutAPrinterNothingIsPrintedAndThePageIsShownAgain) {
  MakeKindOnePages(2);
  listora::LoadListPrintSelections();
  listora::SetListSelectionState(pageoutput::kSelectionAll, *listora::SelectionOf(1));
  // With an empty printer list the run has no device to print on. It must say so once, leave no
  // document behind and still go through the step that shows the page again.
  standin::SetPrinters({});
  plan.current_page = 1;
  standin::ui::ClearEvents();
  PrintRun(1, false);
  EXPECT_TRUE(standin::gdi::PrintedDocuments().empty());
  EXPECT_EQ(Boxes(), 1) << "message 8";
  EXPECT_EQ(plan.current_page, 1);
  EXPECT_EQ(plan.plan_kind, listora::kListPlanKind);
}

TEST_F(ListPrinting, ARefusedDocumentIsNotEnded) {
  MakeKindOnePages(1);
  listora::LoadListPrintSelections();
  listora::SetListSelectionState(pageoutput::kSelectionAll, *listora::SelectionOf(1));
  // The first StartDoc call fails. Because the run uses one document for both copies, there is one
  // failure and one box, and neither an ended document nor a printed page may be counted.
  standin::FailPrintJob(standin::PrintCall::StartDoc, 1, -1);
  standin::ui::ClearEvents();
  PrintRun(2, true);
  EXPECT_TRUE(standin::gdi::PrintedDocuments().empty());
  EXPECT_EQ(Boxes(), 1) << "message 9";
  EXPECT_EQ(listora::ListPrintRun().documentsEnded, 0) << "a document that did not start is not ended";
  EXPECT_EQ(listora::ListPrintRun().printed.load(), 0);
  EXPECT_EQ(plan.current_page, 1);
}

}  // namespace
}  // namespace listoratest
