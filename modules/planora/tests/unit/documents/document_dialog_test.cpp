// The dialog "CsatoltDokumentumBox" played as a person would: documents added from the file
// dialog, named, placed and deleted; what reaches the store by each way out of the dialog; the
// rows' colours; the sort dialogs.
#include <hubrix_double.h>
#include <standin/call_log.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/lists/list_editors.h"
#include "libs/planregistry/document_store.h"
#include "documents/document_dialog.h"
#include "documents_fixture.h"

namespace planoratest {
namespace {

using planora::Documents;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::SetCheckState;
using standin::ui::TypeText;

// Plays the document dialog through a queued script of clicks and typed texts, then compares three
// places: the list held in Documents(), the store read back element by element, and the store's
// file on disk. Answers for the dialog and for the file dialogs it opens must be queued before it
// runs, because the call does not return until the dialog closes. Code that needs the dialog's
// windows therefore runs inside the script. The store readers go straight to the data base, past
// the list in memory, so the unit must be open when they are called.
class DocumentDialog : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // The dialog takes its own entry block.
    Documents().entries = nullptr;
    // The size has seven digits so that the information text must group it as "1 234 567".
    // Empty.dsh has no bytes and so counts as missing, and Report.dsh gives the tests a second
    // document they can tell by its name.
    WriteHostFile("C:\\Projects\\Proj.All\\Doc\\Sheet.dsh", std::string(1234567, 's'));
    WriteHostFile("C:\\Projects\\Proj.All\\Doc\\Empty.dsh", "");
    WriteHostFile("C:\\Projects\\Proj.All\\Doc\\Report.dsh", "report");
  }
  void ChooseNext(const char* file) {
    standin::ui::AnswerNextCommonDialog(TRUE, std::string("C:\\Projects\\Proj.All\\Doc\\") + file, "GetOpenFileName");
  }
  // The dialog played with its actions, the files chosen in the file dialogs it opens, in turn.
  void Play(INT_PTR button, const std::vector<ControlAction>& actions, const std::vector<const char*>& files) {
    standin::ui::SetStrict(true);
    standin::ui::AnswerNextDialog("CsatoltDokumentumBox", button, actions);
    // Queued in the order of the clicks on 1515: the first click receives files[0], the second
    // files[1].
    for (const char* file : files) ChooseNext(file);
    // A failed ASSERT leaves this helper only; the test that called it goes on with its own
    // checks.
    ASSERT_TRUE(planora::RunDocumentListDialog(mainWindow));
    // The message is built only when the check fails, so [0] is not reached on an empty list.
    EXPECT_TRUE(standin::ui::Failures().empty()) << standin::ui::Failures()[0];
    standin::ui::SetStrict(false);
  }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
  int StoredCount() {
    // -1 is no possible count, so a read that fills nothing does not pass for an empty list.
    int16_t count = -1;
    DataBaseJellemzoRead(planora::kDocumentUnit, 0, 1, &count, 1);
    return count;
  }
  std::vector<int> StoredOrder() {
    int16_t order[planora::kMaxDocuments] = {0};
    int length = 0;
    // Level 0 holds the order list, one 16-bit element number per row. Both the capacity passed in
    // and the length returned are in bytes.
    DataBaseSegmensRead(planora::kDocumentUnit, 0, 1, 1, order, sizeof order, &length);
    // Two bytes per row: a length of 4 gives two elements, and a length of 0 an empty vector.
    return std::vector<int>(order, order + length / 2);
  }
  planora::DocumentRecord StoredRecord(int element) {
    planora::DocumentRecord record{};
    int length = 0;
    // Level 1 holds the records, addressed by element number and not by the row in the list. After
    // a reorder the row and the element differ.
    DataBaseSegmensRead(planora::kDocumentUnit, 1, element, 1, &record, sizeof record, &length);
    return record;
  }
};

// The record reaches the store when the document is added (its file) and on OK (its name and
// place).
TEST_F(DocumentDialog, AnAddedDocumentReachesTheStoreWithItsFileNameAndPlace) {
  OpenStore();
  planora::DocumentRecord added{};
  Play(IDOK,
       {ClickOn(1515), RunCode([&](HWND dialog) {
          // Read while the dialog is still open and before anything is typed: this is what shows
          // that adding writes the record without waiting for OK.
          added = StoredRecord(1);
          char info[800] = {0};
          GetDlgItemTextA(dialog, 15006, info, sizeof info);
          // Searched for and not compared whole, because the text goes on after the size.
          EXPECT_NE(std::string(info).find("<L\xe9tes\xedtm\xe9ny>Doc\\Sheet.dsh  1 234 567 byte,  "), std::string::npos)
              << info;
        }),
        TypeText(1656, "Datasheet"), PickRow(10205, 1)},
       {"Sheet.dsh"});
  EXPECT_STREQ(added.version, "V7.10");
  EXPECT_STREQ(added.fileName, "Sheet.dsh");
  EXPECT_STREQ(added.folder, "Doc\\");
  EXPECT_EQ(added.relative, 1);
  EXPECT_EQ(added.page, 1);
  EXPECT_EQ(StoredCount(), 1);
  EXPECT_EQ(StoredOrder(), std::vector<int>{1});
  const planora::DocumentRecord r = StoredRecord(1);
  EXPECT_STREQ(r.version, "V7.10");
  EXPECT_STREQ(r.name, "Datasheet");
  // Row 1 picked in 10205 arrives in the record as kAfterPlans.
  EXPECT_EQ(r.position, planora::kAfterPlans);
  // Closed before the file is looked at, because the file's fate shows only then: it stays with a
  // document in the list and is gone with none.
  planora::CloseDocumentStore();
  EXPECT_NE(GetFileAttributesA(kStorePath), INVALID_FILE_ATTRIBUTES) << "a document remains";
}

// The name and place typed for a document are kept when the next document is added at once.
TEST_F(DocumentDialog, AddingTheNextDocumentKeepsWhatWasTypedForTheCurrentOne) {
  OpenStore();
  // The second click on 1515 follows the typing with no OK between, so the dialog has to take the
  // name and place from its controls before the new document becomes the current one.
  Play(IDOK, {ClickOn(1515), TypeText(1656, "Datasheet"), PickRow(10205, 1), ClickOn(1515)},
       {"Sheet.dsh", "Report.dsh"});
  const planora::DocumentRecord first = StoredRecord(1);
  EXPECT_STREQ(first.name, "Datasheet");
  EXPECT_EQ(first.position, planora::kAfterPlans);
  EXPECT_STREQ(first.fileName, "Sheet.dsh");
  // The second document takes element 2 although it is inserted at row 0; its record does not
  // disturb element 1.
  EXPECT_STREQ(StoredRecord(2).fileName, "Report.dsh");
}

TEST_F(DocumentDialog, DeletingTheOnlyDocumentLeavesOnlyOkAndNoStore) {
  OpenStore();
  // Each flag starts as the opposite of what is expected, so a script step that never ran fails
  // the test.
  bool cancelBefore = false, cancelAfter = true, okAfter = false;
  Play(IDOK, {ClickOn(1515), RunCode([&](HWND dialog) { cancelBefore = Enabled(dialog, IDCANCEL); }), ClickOn(12003),
              RunCode([&](HWND dialog) {
                cancelAfter = Enabled(dialog, IDCANCEL);
                okAfter = Enabled(dialog, IDOK);
              })}, {"Sheet.dsh"});
  EXPECT_TRUE(cancelBefore);
  EXPECT_FALSE(cancelAfter) << "the deletion cannot be cancelled";
  EXPECT_TRUE(okAfter) << "even with an empty list";
  planora::CloseDocumentStore();
  EXPECT_EQ(GetFileAttributesA(kStorePath), INVALID_FILE_ATTRIBUTES) << "no document: no store";
}

// Escape (and the close box) send Cancel while the Cancel button is disabled: the order list of the
// store follows the deletion all the same.
TEST_F(DocumentDialog, AfterADeletionEscapeStillWritesTheOrderList) {
  OpenStore();
  // No button is named for closing (0), since the script sends the command itself. Row 0 is picked
  // first to make it the row that 12003 deletes.
  Play(0, {ClickOn(1515), ClickOn(1515), PickRow(1651, 0), ClickOn(12003), RunCode([](HWND dialog) {
             // Sent straight to the dialog, the command arrives whether or not the button is
             // enabled, as it does for the Escape key.
             SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
           })}, {"Sheet.dsh", "Report.dsh"});
  EXPECT_EQ(StoredCount(), 1);
  const std::vector<int> order = StoredOrder();
  // Must stop the test on a wrong size, as order[0] is read next.
  ASSERT_EQ(order.size(), 1u);
  // The second document stood at the current row (0) and was deleted there: the first remains.
  EXPECT_EQ(order[0], 1) << "the remaining document";
  EXPECT_EQ(StoredRecord(1).fileName, std::string("Sheet.dsh"));
}

TEST_F(DocumentDialog, ARowDroppedOutsideTheListIsDeleted) {
  OpenStore();
  int countAfterDrop = -1;
  bool okEnabled = false;
  Play(IDOK,
       {ClickOn(1515), ClickOn(1515), RunCode([&](HWND dialog) {
          // The drag begins on the current row, which is row 0 after two additions. The mouse
          // messages that follow go to the dialog and not to the list.
          ListControlBeginDrag(dialog, GetDlgItem(dialog, 1651));
          SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2000, 2000));
          // The point (2000, 2000) lies outside the list. SendMessage returns after the drop has
          // been handled, so the count can be read on the next line.
          SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(2000, 2000));
          countAfterDrop = Documents().count;
          okEnabled = Enabled(dialog, IDOK);
        })},
       {"Sheet.dsh", "Report.dsh"});
  EXPECT_EQ(countAfterDrop, 1);
  EXPECT_TRUE(okEnabled);
  EXPECT_EQ(StoredCount(), 1);
  EXPECT_EQ(StoredOrder(), std::vector<int>{1}) << "the dragged document (the second, at row 0) went";
}

TEST_F(DocumentDialog, LargeIconsMakeTheListAgainAndAreKeptForTheNextDialog) {
  OpenStore();
  // The two window handles show whether the list was replaced, and the row count whether the new
  // one was filled again.
  HWND before = nullptr, after = nullptr;
  int rows = -1;
  Play(IDOK,
       {ClickOn(1515), RunCode([&](HWND dialog) { before = GetDlgItem(dialog, 1651); }),
        SetCheckState(32102, BST_CHECKED), RunCode([&](HWND dialog) {
          after = GetDlgItem(dialog, 1651);
          rows = ListView_GetItemCount(after);
        })},
       {"Sheet.dsh"});
  EXPECT_NE(after, nullptr);
  EXPECT_NE(after, before) << "a new list in the old one's place";
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(Documents().largeIcons, 1);
  // Both values start at 0, so the 1 expected below is not something the test itself put in.
  int32_t stored = 0, fallback = 0;
  ReadUserIniInt("DocumentConnect", "IconSize", &stored, &fallback, 0, 1);
  EXPECT_EQ(stored, 1);
}

TEST_F(DocumentDialog, TheEmptyFileShowsAsMissingAndDoesNotOpen) {
  OpenStore();
  // Clears earlier calls, so that the messages collected below are those of this dialog.
  hubrix_double::Reset();
  Play(IDOK, {ClickOn(1515), ClickOn(1819)}, {"Empty.dsh"});
  std::vector<long long> messages;
  // Number 2 of each call is the message's id. Comparing the whole vector also fails on a second
  // message or a different one.
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) messages.push_back(c.numbers[2]);
  EXPECT_EQ(messages, std::vector<long long>{2310});
  EXPECT_EQ(CountLogged("ShellExecute"), 0);
}

TEST_F(DocumentDialog, CancelInTheSortBoxPutsTheOrderBack) {
  OpenStore();
  std::vector<int> afterSort, afterCancel;
  // Queued by hand and not through Play, because the two sort dialogs need answers of their own
  // before the run begins.
  standin::ui::AnswerNextDialog(
      "CsatoltDokumentumBox", IDOK,
      {ClickOn(1515), TypeText(1656, "B"), ClickOn(1515), TypeText(1656, "A"), RunCode([&](HWND) {
         // Despite its name, afterSort is taken before 1514 is clicked: it is the order that
         // Cancel has to give back.
         afterSort = std::vector<int>(Documents().order, Documents().order + Documents().count);
       }),
       ClickOn(1514), RunCode([&](HWND) {
         afterCancel = std::vector<int>(Documents().order, Documents().order + Documents().count);
       })});
  ChooseNext("Sheet.dsh");
  ChooseNext("Report.dsh");
  // The inner dialog is closed with OK and the outer one with Cancel, so a sort confirmed inside
  // must not outlast the outer Cancel.
  standin::ui::AnswerNextDialog("DocumentSortBox", IDCANCEL, {ClickOn(1514)});
  standin::ui::AnswerNextDialog("DocumentSortABCBox", IDOK, {SetCheckState(32101, BST_CHECKED)});
  ASSERT_TRUE(planora::RunDocumentListDialog(mainWindow));
  EXPECT_EQ(afterCancel, afterSort);
  // Two empty vectors would also be equal; the size shows that the script steps ran with both
  // documents listed.
  EXPECT_EQ(afterSort.size(), 2u);
}

TEST_F(DocumentDialog, RowColoursFollowTheStateAndTheFile) {
  planora::DocumentEntry e{};
  e.fileSize = 10;
  e.typeRegistered = 1;
  e.relative = 1;
  struct Case {
    int size, registered, relative, position;
    bool selected, focused, placeholder;
    COLORREF text, background;
    const char* why;
  };
  // Asked of the system, because the window colour depends on the user's settings.
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  // Text and background are decided separately. For the selected row with size 0 the background is
  // the selection's RGB(0, 0, 127), but the text is red and not the white of a selected row: the
  // missing file goes before the selection.
  const Case kCases[] = {
      {10, 1, 1, 0, false, false, false, RGB(0, 0, 0), window, "a plain row"},
      {10, 1, 1, 0, true, false, false, RGB(255, 255, 255), RGB(0, 0, 127), "selected"},
      {10, 1, 1, 0, false, true, false, RGB(0, 0, 0), RGB(127, 127, 127), "focused"},
      {0, 1, 1, 0, true, false, false, RGB(255, 0, 0), RGB(0, 0, 127), "a missing file is red, selected too"},
      {10, 0, 1, 0, false, false, false, RGB(96, 96, 96), window, "an unregistered type is grey"},
      {10, 1, 0, 0, false, false, false, RGB(128, 88, 88), window, "an absolute folder"},
      {10, 1, 1, 2, false, false, false, RGB(255, 130, 130), window, "omitted"},
  };
  for (const Case& c : kCases) {
    e.fileSize = c.size;
    e.typeRegistered = c.registered;
    e.relative = static_cast<int16_t>(c.relative);
    e.position = static_cast<int16_t>(c.position);
    const planora::DocumentRowColours colours = planora::DocumentRowColoursOf(&e, c.selected, c.focused, c.placeholder);
    EXPECT_EQ(colours.text, c.text) << c.why;
    EXPECT_EQ(colours.background, c.background) << c.why;
  }
  // The placeholder row has no entry behind it, so the function must accept a null entry here.
  const planora::DocumentRowColours placeholder = planora::DocumentRowColoursOf(nullptr, false, false, true);
  EXPECT_EQ(placeholder.text, RGB(255, 0, 0));
  EXPECT_EQ(placeholder.background, RGB(192, 192, 192));
}

// What the dialog wrote is what the registry engine's reader lists, after the dialog has closed.
TEST_F(DocumentDialog, TheRegistryReadsBackWhatTheDialogWrote) {
  OpenStore();
  Play(IDOK, {ClickOn(1515), TypeText(1656, "Datasheet"), PickRow(10205, 1)}, {"Sheet.dsh"});
  planora::CloseDocumentStore();
  // With the unit closed and the flag at 0, the reader starts without the dialog's open store.
  Documents().storeOpen = 0;
  const std::vector<planregistry::DocumentListEntry> read = planregistry::ReadAttachedDocuments();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_STREQ(read[0].name, "Datasheet");
  EXPECT_STREQ(read[0].fileName, "Sheet.dsh");
  EXPECT_EQ(read[0].position, planora::kAfterPlans);
  // The stored folder is just "Doc\", marked relative; the project folder is put in front of it
  // again to give the full path.
  EXPECT_EQ(planregistry::AttachedDocumentPath(read[0]), "C:\\Projects\\Proj.All\\Doc\\Sheet.dsh");
}

// A store of another program is not opened: message 93, no dialog, the file as it was.
TEST_F(DocumentDialog, AForeignStoreOpensNoDialog) {
  const short levels[] = {1, 128, 0};
  // The data base itself creates the file, so it is a real unit; the name written next marks it as
  // another program's.
  ASSERT_EQ(DataBaseUnitNewOpen(planora::kDocumentUnit, kStorePath, levels), 0);
  DataBaseNameWrite(planora::kDocumentUnit, 0, 1, "Document data for another program");
  DataBaseUnitClose(planora::kDocumentUnit);
  standin::ui::SetStrict(true);
  // The command is called, and not the dialog directly, because opening and checking the store
  // belongs to the command.
  planora::SetDocumentListCommand(mainWindow);
  // No answer was queued and strict mode is on, so a dialog opened here would be listed as a
  // failure.
  EXPECT_TRUE(standin::ui::Failures().empty()) << "no dialog was asked for";
  standin::ui::SetStrict(false);
  int shown = 0;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) shown += c.numbers[2] == 93;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Documents().storeOpen, 0);
}

// A damaged store is read up to its first bad entry and left as it is while the user changes
// nothing: the list shows the documents before the bad entry, and neither OK nor Cancel writes the
// list back or removes the file, even where nothing could be listed.
TEST_F(DocumentDialog, ADamagedListIsShownUpToItsBadEntryAndTheStoreLeftAsItIs) {
  struct Case {
    std::vector<int16_t> order;
    INT_PTR button;
    size_t shown;
    const char* why;
  };
  // The reading stops at the bad entry and does not skip it: in {1, 200, 2} the 1 is listed, 200
  // ends the list and the good 2 behind it is not shown. In {0, 1} the first entry is already bad,
  // so nothing is shown.
  const Case kCases[] = {
      {{1, 200, 2}, IDOK, 1, "an element above 128, OK"},
      {{0, 1}, IDCANCEL, 0, "element 0 first, Cancel"},
      {{0, 1}, IDOK, 0, "element 0 first, OK"},
  };
  for (const Case& c : kCases) {
    DeleteFileA(kStorePath);
    OpenStore();
    planora::DocumentRecord record;
    planora::EmptyDocumentRecord(record);
    strcpy(record.fileName, "Sheet.dsh");
    strcpy(record.folder, "Doc\\");
    record.relative = 1;
    // Elements 1 and 2 both get a good record, so the order list is the one thing damaged.
    for (int element : {1, 2}) DataBaseSegmensWrite(planora::kDocumentUnit, 1, element, 1, &record, sizeof record);
    const int16_t count = static_cast<int16_t>(c.order.size());
    DataBaseJellemzoWrite(planora::kDocumentUnit, 0, 1, &count, 1);
    // The length is in bytes: three entries make 6.
    DataBaseSegmensWrite(planora::kDocumentUnit, 0, 1, 1, c.order.data(), static_cast<int>(c.order.size() * 2));
    DataBaseUnitClose(planora::kDocumentUnit);
    // Unit closed and flag cleared, so that the command opens the file anew and reads the damaged
    // list.
    Documents().storeOpen = 0;
    hubrix_double::Reset();
    // 99 matches none of the expected counts, so a dialog that never opened is noticed.
    size_t shown = 99;
    standin::ui::AnswerNextDialog("CsatoltDokumentumBox", c.button,
                                  {RunCode([&shown](HWND) { shown = static_cast<size_t>(Documents().count); })});
    planora::SetDocumentListCommand(mainWindow);
    EXPECT_EQ(shown, c.shown) << c.why;
    // Each damaged reading is logged once, whichever button closes the dialog.
    EXPECT_EQ(hubrix_double::CountOf("SystemLogMap"), 1) << c.why;
    // This matters most where nothing was listed: an undamaged store with an empty list loses its
    // file on closing.
    ASSERT_NE(GetFileAttributesA(kStorePath), INVALID_FILE_ATTRIBUTES) << c.why;
    ASSERT_EQ(DataBaseUnitOpen(planora::kDocumentUnit, kStorePath, 0), 0) << c.why;
    EXPECT_EQ(StoredCount(), count) << c.why;
    std::vector<int> stored(c.order.begin(), c.order.end());
    // The whole list is compared, the bad entry and those behind it included.
    EXPECT_EQ(StoredOrder(), stored) << c.why;
    // Closed again so that the next round can delete the file and make a new one.
    DataBaseUnitClose(planora::kDocumentUnit);
  }
}

}  // namespace
}  // namespace planoratest
