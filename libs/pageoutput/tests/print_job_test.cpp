// The print job's start and end on the printer, the document name, the PDF printers, a document
// that cannot start, and the abort procedure.
#include <gtest/gtest.h>

#include <string.h>

#include <standin/display_list.h>
#include <standin/printers.h>
#include <testsupport/module_fixture.h>

#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/printer_settings.h"

namespace {

TEST(PrintJobRules, PdfPrintersAndDocumentNames) {
  struct Case { const char* name; bool pdf; };
  // The text may stand anywhere in the name. "PDF", "pdf" and "Pdf" match but "PdF" does not, so
  // the comparison is not a fully case-blind one.
  const Case kCases[] = {{"My PDF Writer", true}, {"cutepdf", true}, {"Pdf24", true},
                         {"PdF", false},          {"Office", false}, {"", false}};
  for (const Case& c : kCases) EXPECT_EQ(pageoutput::IsPdfPrinter(c.name), c.pdf) << c.name;
  // A writable array, because the name is edited in place: each dot becomes a hyphen, the final
  // one included, and the length stays the same.
  char title[] = "Plan 1.2.";
  pageoutput::MakeDocumentName(title);
  EXPECT_STREQ(title, "Plan 1-2-");
}

class PrintJobTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The printer and output states are shared between tests. Starting fillsFirst at 0 makes the 1
    // expected later a result of StartPrintDocument.
    pageoutput::Printer() = pageoutput::PrinterState();
    pageoutput::Output().fillsFirst = 0;
    pageoutput::Output().cancelWindow = nullptr;
  }
  void TearDown() override {
    // The context has to be deleted before the state is overwritten, or its handle would be lost.
    // A test that never called Use has none to delete.
    if (pageoutput::Printer().dc) DeleteDC(pageoutput::Printer().dc);
    pageoutput::Printer() = pageoutput::PrinterState();
    ModuleFixture::TearDown();
  }
  // StartPrintDocument takes no printer argument, so the context and the name are placed in the
  // shared state, where both must belong to the same printer.
  void Use(const char* printer) {
    pageoutput::Printer().dc = CreateDCA("winspool", printer, nullptr, nullptr);
    strcpy(pageoutput::Printer().name, printer);
  }
};

TEST_F(PrintJobTest, ADocumentIsNamedAfterItsTitleAndEnded) {
  Use("My PDF Writer");
  char title[] = "Plan 1.2";
  // A flag left over from an earlier aborted job, which the start has to clear.
  pageoutput::Output().PrintAbortFlag = 1;
  ASSERT_EQ(pageoutput::StartPrintDocument(mainWindow, title), 1);
  EXPECT_EQ(pageoutput::Output().PrintAbortFlag, 0) << "every document starts unaborted";
  EXPECT_EQ(pageoutput::Output().fillsFirst, 1);
  // The document reaches the state Ended only through this call, so the list of documents is
  // fetched after it.
  pageoutput::EndPrintDocument();
  const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].name, "Plan 1-2");
  EXPECT_EQ(docs[0].state, standin::gdi::PrintedDocument::Ended);
}

TEST_F(PrintJobTest, ADocumentThatCannotStartShowsMessage9) {
  // No text is passed for the %s, so the box shows the message with the mark replaced by nothing.
  hubrix_double::SetSharedString(9, "A nyomtat\xe1s nem indul!%s");
  char title[] = "Plan";
  // Use was not called, so Printer().dc is null. The failed start returns 0 and also leaves the
  // abort flag at 1.
  ASSERT_EQ(pageoutput::StartPrintDocument(mainWindow, title), 0) << "no printer context";
  EXPECT_EQ(pageoutput::Output().PrintAbortFlag, 1);
  const std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, "A nyomtat\xe1s nem indul!");
  EXPECT_EQ(boxes[0].caption, "Brinvexo V10.1");
}

TEST_F(PrintJobTest, TheAbortProcedureStopsOnceTheFlagIsSet) {
  // Both conditions are needed for a stop: with the flag set but no cancel window the answer is
  // still TRUE. Returning FALSE is what tells GDI to cancel the job.
  pageoutput::Output().PrintAbortFlag = 1;
  EXPECT_TRUE(pageoutput::PrintAbortProc(nullptr, 0)) << "without a cancel window the job goes on";
  pageoutput::Output().cancelWindow = mainWindow;
  EXPECT_FALSE(pageoutput::PrintAbortProc(nullptr, 0));
  pageoutput::Output().PrintAbortFlag = 0;
  EXPECT_TRUE(pageoutput::PrintAbortProc(nullptr, 0));
}

}  // namespace
