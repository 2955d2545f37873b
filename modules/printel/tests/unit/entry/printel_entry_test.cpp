// The entry: the two records refused by version and size before anything is touched, the page
// printed as one document under the abort dialog with the main window disabled, the spooler's
// errors, the clean-up in every case, the placeholders, and the project database of the call.
#include <gtest/gtest.h>

#include <string.h>

#include <standin/fault.h>
#include <standin/printers.h>

#include "common/project/plan_data_segments.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/title_block_texts.h"
#include "entry/page_print.h"
#include "libs/pageoutput/printer_settings.h"
#include "printel_fixture.h"
#include "records/ond.h"

namespace printeltest {
namespace {

class PrintelEntryTest : public PrintelFixture {};

// Each row spoils one field of one record and leaves the other three at their accepted values,
// V9.11 with 10009 and V10.0 with 287243. The box must therefore name exactly that record and tell
// a wrong size from a wrong version.
TEST_F(PrintelEntryTest, RecordsOfAnotherVersionOrSizeAreRefusedWithNothingDone) {
  struct Case {
    const char* hostVersion;
    int hostSize;
    const char* ondVersion;
    int ondSize;
    const char* text;
  };
  const Case cases[] = {
      {"V9.11", 10008, "V10.0", 287243, "System Data long error! ('ApplDllVezMu' structura)"},
      {"V9.10", 10009, "V10.0", 287243, "System Data version error! ('ApplDllVezMu' structura)"},
      {"V9.11", 10009, "V10.1", 287243, "System Data version error! ('Ond' structura)"},
      {"V9.11", 10009, "V10.0", 287242, "System Data long error! ('Ond' structura)"},
  };
  // With code 39 a call that goes through clears 0x40000 from the flags, as the project database
  // test below shows. An unchanged flag therefore proves that a refused call returned before that
  // step.
  ond->project_version_code = 39;
  for (const Case& c : cases) {
    standin::ui::ClearEvents();
    strcpy(host->version, c.hostVersion);
    host->record_size = c.hostSize;
    strcpy(ond->version, c.ondVersion);
    ond->record_size = c.ondSize;
    host->system_flags = 0x40000;
    // Both modes have to refuse. The flags are set once per row, so the second pass also relies on
    // the first having left them alone.
    for (int mode : {1, 0}) {
      Call(mode);
      const std::vector<standin::ui::Event> boxes = Boxes();
      // This must be an ASSERT: the next lines read boxes[0], which does not exist when no box was
      // shown.
      ASSERT_EQ(boxes.size(), 1u) << c.text;
      EXPECT_EQ(boxes[0].name, c.text);
      EXPECT_EQ(boxes[0].caption, "Brinvexo STROVAN V10.0 system ERROR:");
      // The mask drops the button bits, so the check holds whatever buttons the box has.
      EXPECT_EQ(boxes[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
      EXPECT_TRUE(Documents().empty()) << "no printer touched: " << c.text;
      EXPECT_EQ(host->system_flags, 0x40000) << "no project database opened or closed: " << c.text;
      EXPECT_FALSE(root->Exists("ZarvoWin32/ZarvoWin.Dxf")) << c.text;
      // Without this the box of mode 1 would be counted again in the pass of mode 0.
      standin::ui::ClearEvents();
    }
  }
}

// A window of the test that looks at the job while its abort procedure runs between the pages:
// the abort dialog, its text and the main window's state; and presses Cancel when asked to.
struct JobView {
  // Tells a probe that never ran from one that found nothing. The default of mainEnabled is the
  // opposite of what the job should show, so a missed look cannot pass as a disabled window.
  bool seen = false;
  bool mainEnabled = true;
  std::string abortText;
  bool cancel = false;
};
// The window procedure is a free function without access to the fixture, so both sides meet in
// this one static object. SetUp resets it, otherwise a cancel request would leak into the next
// test.
JobView& View() {
  static JobView view;
  return view;
}
constexpr UINT kLook = WM_USER + 77;
// Runs inside the print call, when the job dispatches the message posted before it. The main
// window's handle travels in lp, and the dialog is taken from the shared output state. With no
// dialog open the text stays empty and no cancel is sent.
LRESULT CALLBACK ProbeProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m != kLook) return DefWindowProcA(w, m, wp, lp);
  JobView& v = View();
  v.seen = true;
  HWND main = reinterpret_cast<HWND>(lp);
  v.mainEnabled = IsWindowEnabled(main) != FALSE;
  HWND dialog = pageoutput::Output().cancelWindow;
  char text[256] = {0};
  if (dialog) GetDlgItemTextA(dialog, printel::kAbortTextItem, text, sizeof text);
  v.abortText = text;
  // SendMessageA to a window of the same thread returns after the dialog has handled the command,
  // so the cancel has taken effect by the time the abort procedure goes on.
  if (v.cancel && dialog) SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  return 0;
}

class PrintelJobTest : public PrintelFixture {
 protected:
  void SetUp() override {
    PrintelFixture::SetUp();
    View() = JobView();
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = ProbeProc;
    wc.lpszClassName = "PrintelJobProbe";
    // The result is not checked: once one test of the process has registered the class, a further
    // registration fails and CreateWindowExA uses the existing class.
    RegisterClassA(&wc);
    probe = CreateWindowExA(0, "PrintelJobProbe", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    standin::SetPrinters({{"Office Laser", 210, 297, 300, true}});
  }
  // The probe goes first, while what the base fixture set up still stands.
  void TearDown() override {
    DestroyWindow(probe);
    PrintelFixture::TearDown();
  }
  // Has to be called before Call. The message is posted, so it waits in the queue until the job
  // pumps messages; sending it would run the probe at once, before any dialog exists.
  void LookDuringTheJob() { PostMessageA(probe, kLook, 0, reinterpret_cast<LPARAM>(mainWindow)); }
  // Builds the full library name from the base name with SetSystemRcName. The tests use it to ask
  // whether the module is still loaded and to check the name shown when loading fails.
  std::string LibraryPath() const {
    char path[MAX_PATH] = {0};
    SetSystemRcName("\\ZarvoWin32\\Strovan\\LapNyomtat", path, sizeof path);
    return path;
  }
  HWND probe = nullptr;
};

TEST_F(PrintelJobTest, APagePrintsAsOneDocumentUnderTheAbortDialogAndEverythingIsGivenBack) {
  // Only this string is supplied, so the test sees both outcomes at its end: fieldWord replaced by
  // "Mezo", and none still holding its built-in text.
  hubrix_double::SetPlanString(124, "Mezo");
  LookDuringTheJob();
  Call(1);
  const std::vector<standin::gdi::PrintedDocument> docs = Documents();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].name, "Brinvexo STROVAN V10-1");
  EXPECT_EQ(docs[0].device, "Office Laser");
  EXPECT_EQ(docs[0].state, standin::gdi::PrintedDocument::Ended);
  EXPECT_EQ(docs[0].pages.size(), 1u) << "a page of null grid planes still prints its records";
  // The checks below read what the probe stored, so they mean nothing unless it ran.
  ASSERT_TRUE(View().seen) << "the abort procedure ran the thread's messages";
  EXPECT_FALSE(View().mainEnabled) << "the main window is disabled while the page prints";
  // \xe1 is one byte, the accented a of the Hungarian code page. The escape ends here because "s"
  // is not a hex digit; a letter from a to f in its place would be taken into the number.
  EXPECT_EQ(View().abortText, "A lap nyomtat\xe1sa folyik: Office Laser");
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(pageoutput::Printer().dc, nullptr);
  EXPECT_EQ(pageoutput::LoadHostPrintDialog().hDC, nullptr) << "host +197 cleared";
  EXPECT_EQ(pageoutput::Output().cancelWindow, nullptr);
  EXPECT_EQ(pageoutput::Output().PrintAbortFlag, 1);
  // GetModuleHandleA adds no reference, so null means that each load was matched by a free.
  EXPECT_EQ(GetModuleHandleA(LibraryPath().c_str()), nullptr) << "LapNyomtat freed";
  EXPECT_STREQ(printel::State().texts.fieldWord, "Mezo");
  EXPECT_STREQ(printel::State().texts.none, "Nincs...  ") << "a missing string keeps the built-in text";
}

TEST_F(PrintelJobTest, TheTitleBlockPrintsTheCallersTextsAndTheTimeOfThePrint) {
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  // The emblem's store is made current so that the records below land in it. The two former
  // settings are kept and put back in reverse order before the print.
  const int previous = DrawingDataAdress(1);
  DrawingStoreDescriptor* kept = DrawingDataAdressExt(&common::Emblem().descriptor, 1);
  grafik_layers_clear();
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextHeigth = 5;
  style.TextWidht = 3;
  const DrawPoint at = {100, 100};
  for (int slot : {common::StampFieldCode(common::kSfPrintDate), common::StampFieldCode(common::kSfPrintTime)}) {
    SetText(&style, 1, &at, "x");
    // The type ties a text record to its slot: base number plus field code. It has to be set
    // before record_write, and the print replaces the "x" by the text of that slot.
    SetWriteGrafikType(common::kTitleBlockGraphicType + slot);
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
  }
  SetWriteGrafikType(0);
  DrawingDataAdressExt(kept, 1);
  DrawingDataAdress(previous);
  // One pointer per slot, null except for the two fields under test.
  const char* texts[105] = {};
  texts[common::StampFieldCode(common::kSfPrintDate)] = "2024.02.12";
  texts[common::StampFieldCode(common::kSfPrintTime)] = "stale time";
  plan.plan_kind = 1;
  Call(1, &common::Emblem().descriptor, texts);
  // Comes after the call, which was given the descriptor of this memory.
  FreeEmblemMemory();
  const std::vector<standin::gdi::PrintedDocument> docs = Documents();
  ASSERT_EQ(docs.size(), 1u);
  ASSERT_EQ(docs[0].pages.size(), 1u);
  std::vector<std::string> printed;
  for (const standin::gdi::DrawOp& op : docs[0].pages[0].ops)
    if (!op.text.empty()) printed.push_back(op.text);
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0], "2024.02.12") << "the caller's text of the slot";
  EXPECT_NE(printed[1], "stale time") << "the time of this print, not of the caller's last title block";
  // The clock's value cannot be known here, so the test looks for the "h " that follows the hour.
  EXPECT_NE(printed[1].find("h "), std::string::npos) << printed[1];
}

TEST_F(PrintelJobTest, CancelInTheAbortDialogStopsTheJobWithoutAMessage) {
  // Set after SetUp has reset the view. The probe then presses Cancel during the job, and the
  // document must end as Aborted, not Ended.
  View().cancel = true;
  LookDuringTheJob();
  Call(1);
  const std::vector<standin::gdi::PrintedDocument> docs = Documents();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].state, standin::gdi::PrintedDocument::Aborted);
  EXPECT_TRUE(Boxes().empty()) << "the application's own abort shows nothing";
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
}

TEST_F(PrintelJobTest, SpoolerFailuresShowTheirTextsAndARefusedStartShowsMessage9) {
  struct Case {
    standin::PrintCall call;
    int code;
    const char* text;  // null: no message
  };
  // The box text is a fixed prefix plus the error text, whose blanks at both ends account for the
  // space after the colon and the one at the end. SP_APPABORT has no text and so shows no box.
  const Case cases[] = {
      {standin::PrintCall::EndPage, SP_ERROR, "Nyomtat\xe1si hiba: GENERAL ERROR "},
      {standin::PrintCall::EndPage, SP_APPABORT, nullptr},
      {standin::PrintCall::EndPage, SP_USERABORT, "Nyomtat\xe1si hiba: USER ABORT "},
      {standin::PrintCall::EndPage, SP_OUTOFDISK, "Nyomtat\xe1si hiba: OUT OF DISK "},
      {standin::PrintCall::EndPage, SP_OUTOFMEMORY, "Nyomtat\xe1si hiba: OUT OF MEMORY "},
      {standin::PrintCall::StartDoc, SP_ERROR, "A nyomtat\xe1s nem indul!"},
  };
  for (const Case& c : cases) {
    // Boxes and documents are counted per row, so both lists must start empty.
    standin::ui::ClearEvents();
    standin::gdi::ClearPrintedDocuments();
    standin::FailPrintJob(c.call, 1, c.code);
    Call(1);
    const std::vector<standin::ui::Event> boxes = Boxes();
    if (!c.text) {
      EXPECT_TRUE(boxes.empty()) << c.code;
    } else {
      ASSERT_EQ(boxes.size(), 1u) << c.text;
      EXPECT_EQ(boxes[0].name, c.text);
      EXPECT_EQ(boxes[0].caption, "Brinvexo V10.1");
    }
    if (c.call == standin::PrintCall::StartDoc) {
      EXPECT_TRUE(Documents().empty()) << "the job is not started";
    }
    EXPECT_TRUE(IsWindowEnabled(mainWindow)) << c.code;
    EXPECT_EQ(pageoutput::Printer().dc, nullptr) << c.code;
    EXPECT_EQ(GetModuleHandleA(LibraryPath().c_str()), nullptr) << c.code;
  }
}

TEST_F(PrintelJobTest, WithoutTheResourceLibraryOrAPrinterNoJobStarts) {
  // The file is first written and then removed, so that nothing is left to load under this name.
  root->WriteFile("ZarvoWin32/Strovan/LapNyomtatHunRc.dll", "");
  std::remove(root->Host("ZarvoWin32/Strovan/LapNyomtatHunRc.dll").c_str());
  Call(1);
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, LibraryPath());
  EXPECT_EQ(boxes[0].caption, "LoadLibrary ERROR");
  EXPECT_TRUE(Documents().empty());

  // With the library back in place, the missing printer is the one remaining reason for the second
  // call to fail.
  root->WriteFile("ZarvoWin32/Strovan/LapNyomtatHunRc.dll", InstalledFile("LapNyomtatHunRc.dll"));
  standin::ui::ClearEvents();
  standin::SetPrinters({});
  Call(1);
  boxes = Boxes();
  EXPECT_EQ(boxes.size(), 1u) << "Drawcore's message 8";
  EXPECT_TRUE(Documents().empty());
  EXPECT_EQ(GetModuleHandleA(LibraryPath().c_str()), nullptr);
}

TEST_F(PrintelJobTest, AnAbortDialogThatCannotBeMadeStartsNoJob) {
  // This library loads but holds a string table and no dialog, so creating the abort dialog is the
  // step that fails.
  root->WriteFile("ZarvoWin32/Strovan/LapNyomtatHunRc.dll", "STRINGTABLE\nBEGIN\n  3003, \"Printing \"\nEND\n");
  Call(1);
  const std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, "Nyomtat\xe1si hiba:PrintAbortProc") << "message 45";
  EXPECT_TRUE(Documents().empty());
  EXPECT_EQ(pageoutput::Printer().dc, nullptr) << "the clean-up ran";
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
}

TEST_F(PrintelJobTest, TheProjectDatabaseIsClosedAfterTheCallOfACurrentProjectOnly) {
  struct Case {
    int versionCode;
    int32_t flagsAfter;
  };
  // Bit 0x40000 goes for codes 39 and 25 and stays for 20, while bit 0x1 must survive in each row:
  // 0x40001 becomes 0x1 for code 39 and remains 0x40001 for code 20. The page prints in all three.
  const Case cases[] = {{39, 0x1}, {25, 0x1}, {20, 0x40000 | 0x1}};
  for (const Case& c : cases) {
    standin::gdi::ClearPrintedDocuments();
    ond->project_version_code = c.versionCode;
    // Set again for each row, because the call before may have cleared the bit.
    host->system_flags = 0x40000 | 0x1;
    Call(1);
    EXPECT_EQ(host->system_flags, c.flagsAfter) << c.versionCode;
    EXPECT_EQ(Documents().size(), 1u) << c.versionCode;
  }
}

TEST(PrintErrorTexts, EachSpoolerCodeHasItsTextAndTheOthersNone) {
  struct Case { int code; const char* text; };
  // The literal numbers are the spooler's SP_ codes from SP_ERROR, -1, to SP_OUTOFMEMORY, -5. The
  // values 0 and -6 lie just outside both ends, and -2 is the application's own abort.
  const Case cases[] = {{-1, " GENERAL ERROR "}, {-2, nullptr}, {-3, " USER ABORT "}, {-4, " OUT OF DISK "},
                        {-5, " OUT OF MEMORY "}, {0, nullptr}, {1, nullptr}, {-6, nullptr}};
  for (const Case& c : cases) {
    const char* text = printel::PrintErrorText(c.code);
    if (c.text) {
      EXPECT_STREQ(text, c.text) << c.code;
    } else {
      EXPECT_EQ(text, nullptr) << c.code;
    }
  }
}

}  // namespace
}  // namespace printeltest
