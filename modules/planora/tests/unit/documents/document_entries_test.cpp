// The entries of the attached documents: the file type, icons and file data of an entry, the file
// information text, sorting and moving, adding, deleting and opening documents, and what the list
// writes into the store.
#include <standin/call_log.h>

#include "documents_fixture.h"

namespace planoratest {
namespace {

using planora::Documents;
using planora::DocumentEntry;

// Calls the functions behind the document list directly, without the list dialog: a test fills
// Documents(), chooses the current row, calls one function and compares the names, the order and
// the flags. Two arrays run in step, the entries shown in the rows and the element number of each
// row's record, so whatever moves a row must move both and take currentIndex along. Answers to
// message boxes and file dialogs have to be set before the call that asks for them. The store is
// opened just for the last test, which checks the bytes written.
class DocumentEntries : public DocumentsFixture {};

TEST_F(DocumentEntries, AnEntryTakesItsTypeAndIconsFromTheFileTypeRegistry) {
  // The lengths written here are the sizes expected in the table. Gone.dsh is deliberately not
  // written.
  WriteHostFile("C:\\Projects\\Proj.All\\Doc\\Sheet.dsh", std::string(1234, 's'));
  WriteHostFile("C:\\Projects\\Proj.All\\Doc\\Memo.note", "memo");
  WriteHostFile("C:\\Projects\\Proj.All\\Doc\\Data.xyz", "data");
  WriteHostFile("C:\\Projects\\Proj.All\\Doc\\Empty.dsh", "");
  WriteHostFile("C:\\Projects\\Proj.All\\README", "readme");
  struct Case {
    const char* file;
    const char* folder;
    const char* type;
    int registered;
    int size;
    const char* icon;  // the icon file and index extracted, "" none
    bool noExist;
    const char* why;
  };
  // The type text and typeRegistered are independent: for Empty.dsh and Gone.dsh the class is
  // known, so the flag is 1, yet the text reports the missing file. An empty folder, as for
  // README, means the project folder itself.
  const Case kCases[] = {
      {"Sheet.dsh", "Doc\\", "Datasheet file", 1, 1234, "C:\\ZarvoWin32\\Icons\\sheet.ico,2", false,
       "the class's icon file and index"},
      {"Memo.note", "Doc\\", "Note", 1, 4, "C:\\Projects\\Proj.All\\Doc\\Memo.note,0", false, "\"%1\": its own icon"},
      {"Data.xyz", "Doc\\", "Nem t\xe1rs\xedtott f\xe1jl !!!...", 0, 4, "", false, "no class of the extension"},
      {"README", "", "Nem t\xe1rs\xedtott f\xe1jl !!!...", 0, 6, "", false, "a short name without a full stop"},
      {"Empty.dsh", "Doc\\", "A f\xe1jl nem tal\xe1lhat\xf3!!!...", 1, 0, "C:\\ZarvoWin32\\Icons\\sheet.ico,2", true,
       "an empty file counts as missing"},
      {"Gone.dsh", "Doc\\", "A f\xe1jl nem tal\xe1lhat\xf3!!!...", 1, 0, "C:\\ZarvoWin32\\Icons\\sheet.ico,2", true,
       "a missing file"},
  };
  for (const Case& c : kCases) {
    // Each round fills the same entry 0, so the log is cleared to leave the extractions of this
    // file alone.
    standin::ClearCallLog();
    planora::FillDocumentEntry(c.file, c.folder, 1, 0);
    const DocumentEntry& e = Documents().entries[0];
    EXPECT_STREQ(e.typeText, c.type) << c.why;
    EXPECT_EQ(e.typeRegistered, c.registered) << c.why;
    EXPECT_EQ(e.fileSize, c.size) << c.why;
    std::vector<std::string> extracted;
    // Lines that begin with "ExtractIconEx " are kept. The prefix is 14 characters long, so what
    // remains is the icon file and its index, as in "sheet.ico,2".
    for (const std::string& line : standin::CallLog())
      if (line.rfind("ExtractIconEx ", 0) == 0) extracted.push_back(line.substr(14));
    EXPECT_EQ(extracted, *c.icon ? std::vector<std::string>{c.icon} : std::vector<std::string>{}) << c.why;
    // For a missing file the class's icon is extracted all the same, but the entry shows the
    // shared noExist pair instead: index 0 is the small icon, index 1 the large one.
    if (c.noExist) {
      EXPECT_EQ(e.smallIcon, Documents().noExist[0]) << c.why;
      EXPECT_EQ(e.largeIcon, Documents().noExist[1]) << c.why;
    } else if (!*c.icon) {
      EXPECT_EQ(e.smallIcon, Documents().noIndent[0]) << c.why;
    } else {
      EXPECT_NE(e.smallIcon, Documents().noIndent[0]) << c.why;
      EXPECT_NE(e.largeIcon, nullptr) << c.why;
    }
  }
  // The comparisons in the loop would also hold between null handles, so the shared icons are
  // checked to exist.
  EXPECT_NE(Documents().noExist[0], nullptr) << "the library's icons";
  EXPECT_NE(Documents().noIndent[1], nullptr);
}

TEST_F(DocumentEntries, TheFileInformationGroupsTheSizeByThrees) {
  // The values sit at the edges of the grouping: 0 still gives a digit, 999 is the last without a
  // space and 1000 the first with one. Groups are counted from the right, so 12345 begins with a
  // group of two.
  const std::pair<long long, const char*> kGroups[] = {{0, "0"},       {999, "999"},         {1000, "1 000"},
                                                       {12345, "12 345"}, {1234567, "1 234 567"}};
  for (const auto& g : kGroups) EXPECT_EQ(planora::GroupedDigits(g.first), g.second);
  DocumentEntry e{};
  strcpy(e.fileName, "Sheet.dsh");
  strcpy(e.folder, "Doc\\");
  e.relative = 1;
  e.fileSize = 1234567;
  const std::string info = planora::DocumentFileInfo(&e);
  // rfind with position 0 tests the beginning only; the text goes on after the size.
  EXPECT_EQ(info.rfind("<L\xe9tes\xedtm\xe9ny>Doc\\Sheet.dsh  1 234 567 byte,  ", 0), 0u) << info;
  e.relative = 0;
  e.fileSize = 0;
  // An absolute folder loses the project prefix, and size 0 puts "-" where the size and the rest
  // would stand.
  EXPECT_EQ(planora::DocumentFileInfo(&e), "Doc\\Sheet.dsh  -");
  EXPECT_EQ(planora::DocumentFileInfo(nullptr), "-");
  // One byte less than the field is filled, so the zero at its end remains from the initialisation
  // and the text stays terminated.
  memset(e.folder, 'f', sizeof e.folder - 1);
  memset(e.fileName, 'n', sizeof e.fileName - 1);
  // The longest folder and file name, 255 characters each, and the three of "  -" make 513.
  EXPECT_EQ(planora::DocumentFileInfo(&e).size(), 255u + 255u + 3u) << "within the 780 characters";
}

TEST_F(DocumentEntries, SortingByPositionFollowsTheTextsAndTheDirection) {
  AddEntry(0, 1, "Alpha", planora::kAfterPlans, "a.dsh");
  AddEntry(1, 2, "Beta", planora::kOmitted, "b.dsh");
  AddEntry(2, 3, "Gamma", planora::kBeforePlans, "c.dsh");
  // Alpha is the current document, so the sort has to carry the index along with it.
  Documents().currentIndex = 0;
  // "Kimarad!...", "Tervek előtt!...", "Tervek után!..." in the order CompareTextNumeric gives.
  EXPECT_TRUE(planora::SortDocuments(32102, 32109));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Beta", "Gamma", "Alpha"}));
  // The elements move with their entries: Beta keeps element 2 while it goes from row 1 to row 0,
  // and Alpha with element 1 goes from row 0 to row 2.
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(Documents().currentIndex, 2) << "the current document follows its entry";
  EXPECT_FALSE(planora::SortDocuments(32102, 32109)) << "sorted already: the identity changes nothing";
  // 32110 reverses the direction while 32102 still chooses the position, so the same three texts
  // come out backwards.
  EXPECT_TRUE(planora::SortDocuments(32102, 32110));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "Gamma", "Beta"}));
  EXPECT_TRUE(planora::SortDocuments(32101, 32110)) << "by name, descending";
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gamma", "Beta", "Alpha"}));
}

TEST_F(DocumentEntries, MovingTheCurrentDocumentShiftsTheRowsBetween) {
  AddEntry(0, 1, "A", 0, "a.dsh");
  AddEntry(1, 2, "B", 0, "b.dsh");
  AddEntry(2, 3, "C", 0, "c.dsh");
  Documents().currentIndex = 2;
  // C leaves row 2 for row 0, and A and B each move down by one.
  EXPECT_TRUE(planora::MoveDocumentOrderEntry(0));
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2}));
  // currentIndex is not set again: the first move left it on C at row 0, so this call takes C back
  // to row 2 and restores the order.
  EXPECT_TRUE(planora::MoveDocumentOrderEntry(2));
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(planora::MoveDocumentOrderEntry(2)) << "the same row";
  // With three documents the last row is 2, so 3 is refused and nothing moves.
  EXPECT_FALSE(planora::MoveDocumentOrderEntry(3)) << "beyond the last document";
}

TEST_F(DocumentEntries, AFileInsideTheProjectFolderIsStoredRelative) {
  WriteHostFile("C:\\Projects\\Proj.All\\Doc\\Sheet.dsh", "data");
  WriteHostFile("C:\\ZarvoWin32\\Tmp\\Outside.dsh", "data");
  // The path is answered in another case than the project folder's, so a comparison by exact
  // letters would take the file for one outside.
  standin::ui::AnswerNextCommonDialog(TRUE, "C:\\PROJECTS\\proj.all\\Doc\\Sheet.dsh", "GetOpenFileName");
  // The list is empty and the placeholder is its one row, so the new document goes to the end and
  // takes element 1.
  ASSERT_TRUE(planora::AddDocument(mainWindow, planora::kPlaceholderItem));
  EXPECT_STREQ(Documents().record.folder, "Doc\\") << "compared without regard to case";
  EXPECT_EQ(Documents().record.relative, 1);
  EXPECT_EQ(Documents().record.page, 1);
  EXPECT_EQ(Order(), (std::vector<int>{1}));
  EXPECT_EQ(Documents().entries[0].fileSize, 4);
  // A file inside the project folder raises no question.
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);

  // Outside the project folder: message 2312; OK keeps the path absolute, Cancel adds nothing.
  for (int answer : {1, 2}) {
    // Cleared in each round, so that exactly one question is counted for each answer.
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", answer);
    standin::ui::AnswerNextCommonDialog(TRUE, "C:\\ZarvoWin32\\Tmp\\Outside.dsh", "GetOpenFileName");
    // Answer 1 is OK and 2 is Cancel. The result tells the caller whether a document was added.
    EXPECT_EQ(planora::AddDocument(mainWindow, planora::kPlaceholderItem), answer == 1) << answer;
    ASSERT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1);
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 2312);
  }
  // The two rounds added one document between them, the one answered with OK.
  EXPECT_EQ(Order(), (std::vector<int>{1, 2}));
  // The folder is kept whole, drive and closing backslash included, because nothing will be put in
  // front of it.
  EXPECT_STREQ(Documents().entries[1].folder, "C:\\ZarvoWin32\\Tmp\\");
  EXPECT_EQ(Documents().entries[1].relative, 0);
}

TEST_F(DocumentEntries, ANewDocumentTakesTheSmallestFreeElementAndStandsAtTheCurrentRow) {
  WriteHostFile("C:\\Projects\\Proj.All\\Doc\\New.dsh", "new");
  AddEntry(0, 1, "A", 0, "a.dsh");
  // Elements 1 and 3 are taken, which leaves 2 as the smallest free one; counting on from the
  // highest would give 4.
  AddEntry(1, 3, "B", 0, "b.dsh");
  Documents().currentIndex = 1;
  standin::ui::AnswerNextCommonDialog(TRUE, "C:\\Projects\\Proj.All\\Doc\\New.dsh", "GetOpenFileName");
  ASSERT_TRUE(planora::AddDocument(mainWindow, 0));
  // The new document takes row 1 with element 2 and B moves down to row 2 with its element 3. That
  // the list reads 1, 2, 3 is the gap being filled, not a renumbering.
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Documents().currentIndex, 1);
  EXPECT_STREQ(Documents().entries[1].fileName, "New.dsh");
  EXPECT_STREQ(Documents().entries[1].stamp1, "?") << "the empty title block's texts";
  // Both flags must be raised: the list has a new document, and its order differs from the stored
  // one.
  EXPECT_TRUE(Documents().added && Documents().orderChanged);
  // A full list beeps.
  for (int i = 0; i < planora::kMaxDocuments; ++i) Documents().order[i] = static_cast<int16_t>(i + 1);
  Documents().count = planora::kMaxDocuments;
  standin::ClearCallLog();
  // No file is queued for this call: a full list must be refused before the file dialog is opened.
  EXPECT_FALSE(planora::AddDocument(mainWindow, 0));
  EXPECT_EQ(CountLogged("MessageBeep"), 1);
}

TEST_F(DocumentEntries, DeletingAsksUnlessTheTitleBlockIsEmptyOrThePageNone) {
  struct Case {
    const char* stamp;
    int page;
    int answer;
    bool asked;
    bool deleted;
    const char* why;
  };
  // The question comes only when stamp1 is not "?" and the page is not 0. Answer 6 is Yes and 7 is
  // No; the 0 in the other rows is never used, as nothing is asked there.
  const Case kCases[] = {
      {"E 101", 1, 7, true, false, "a title block of its own: No keeps it"},
      {"E 101", 1, 6, true, true, "Yes deletes it"},
      {"?", 1, 0, false, true, "the empty title block"},
      {"E 101", 0, 0, false, true, "no page"},
  };
  for (const Case& c : kCases) {
    // A round may have deleted row 1, so both entries are made again for each case.
    Documents().count = 0;
    AddEntry(0, 1, "A", 0, "a.dsh");
    AddEntry(1, 2, "B", 0, "b.dsh");
    strcpy(Documents().entries[1].stamp1, c.stamp);
    Documents().entries[1].page = static_cast<int16_t>(c.page);
    Documents().currentIndex = 1;
    // Lowered so that the 1 checked below comes from this deletion and not from the round before.
    Documents().deleted = 0;
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    EXPECT_EQ(planora::DeleteCurrentDocument(mainWindow), c.deleted) << c.why;
    EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), c.asked ? 1 : 0) << c.why;
    const std::vector<int> expected = c.deleted ? std::vector<int>{1} : std::vector<int>{1, 2};
    EXPECT_EQ(Order(), expected) << c.why;
    if (c.deleted) {
      // Row 1 of two is deleted, so one row is left and index 1 would point past it; it becomes 0.
      EXPECT_EQ(Documents().currentIndex, 0) << c.why << ": past the end moves up";
      // Looked at directly, since the slot now lies beyond the count: element 2 must not linger
      // there.
      EXPECT_EQ(Documents().order[1], 0) << c.why << ": the freed slot";
      EXPECT_EQ(Documents().deleted, 1) << c.why;
    }
  }
}

TEST_F(DocumentEntries, OpeningAskForProgramsAndRefusesEmptyFiles) {
  // strcmp gives 0 for Empty.dsh alone, so that file gets no bytes and the others one.
  for (const char* file : {"Sheet.dsh", "Empty.dsh", "Tool.exe", "Run.JS"})
    WriteHostFile(std::string("C:\\Projects\\Proj.All\\Doc\\") + file, strcmp(file, "Empty.dsh") ? "x" : "");
  struct Case {
    const char* file;
    int answer;
    int message;  // the question or message shown, 0 none
    bool opened;
    const char* why;
  };
  // Run.JS has a capital extension to show that programs and scripts are recognised without regard
  // to case. An empty file is refused with a message, whereas a program is asked about and opens
  // on Yes.
  const Case kCases[] = {
      {"Sheet.dsh", 0, 0, true, "a document opens at once"},
      {"Empty.dsh", 0, 2310, false, "an empty file cannot be opened"},
      {"Tool.exe", 7, 2314, false, "a program: No keeps it closed"},
      {"Run.JS", 6, 2314, true, "a script: Yes opens it"},
  };
  for (const Case& c : kCases) {
    Documents().count = 0;
    AddEntry(0, 1, "A", 0, c.file);
    Documents().currentIndex = 0;
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    standin::ClearCallLog();
    planora::OpenDocumentFile(mainWindow);
    // Collected in the order shown, so a message too many fails the comparison as well as a wrong
    // one.
    const std::vector<long long> asked = [] {
      std::vector<long long> ids;
      for (const hubrix_double::Call& call : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(call.numbers[2]);
      return ids;
    }();
    EXPECT_EQ(asked, c.message ? std::vector<long long>{c.message} : std::vector<long long>{}) << c.why;
    if (c.message) {
      // Stops the test before texts[0] is read from a call without texts.
      ASSERT_FALSE(hubrix_double::CallsOf("StrovanBoxQuestion")[0].texts.empty());
      EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].texts[0],
                std::string("C:\\Projects\\Proj.All\\Doc\\") + c.file)
          << c.why << ": the full path";
    }
    EXPECT_EQ(CountLogged("ShellExecute"), c.opened ? 1 : 0) << c.why;
  }
}

TEST_F(DocumentEntries, ARecordsTextsWithoutTheirTerminatorAreCutAtTheirFields) {
  planora::DocumentRecord r;
  // Every byte becomes 'x', so no text has its terminator and strlen would run on past its field
  // without the cut.
  memset(&r, 'x', sizeof r);
  planora::CutDocumentRecordTexts(r);
  // The last byte of each field is given up for the terminator, so a field of 6 bytes keeps 5
  // characters and one of 256 keeps 255.
  EXPECT_EQ(strlen(r.version), 5u);
  EXPECT_EQ(strlen(r.fileName), 255u);
  EXPECT_EQ(strlen(r.folder), 255u);
  EXPECT_EQ(strlen(r.name), 30u);
  // 'x' is 0x78, and two of them make the 16-bit 0x7878.
  EXPECT_EQ(r.position, static_cast<int16_t>(0x7878)) << "the numbers are left as they are";
}

TEST_F(DocumentEntries, TheRecordAndTheOrderReachTheStore) {
  OpenStore();
  planora::DocumentList& d = Documents();
  strcpy(d.record.fileName, "Sheet.dsh");
  strcpy(d.record.folder, "Doc\\");
  strcpy(d.record.name, "Datasheet");
  d.record.relative = 1;
  // The flag marks a record waiting to be written; the write lowers it and raises registryChanged.
  d.recordChanged = 1;
  planora::WriteDocumentRecord(1);
  EXPECT_EQ(d.recordChanged, 0);
  EXPECT_EQ(planora::State().registryChanged, 1);
  // The buffer is larger than the record, so a record that had grown would show in the length and
  // not be cut to fit.
  char record[900] = {0};
  int length = 0;
  ASSERT_EQ(DataBaseSegmensRead(planora::kDocumentUnit, 1, 1, 1, record, sizeof record, &length), 0);
  ASSERT_EQ(length, 834);
  EXPECT_STREQ(record, "V7.10");
  // The offsets fix the stored layout, so a changed field size fails here: 6 bytes of version and
  // 256 of file name put the folder at 262, and its 256 bytes put the name at 518.
  EXPECT_STREQ(record + 262, "Doc\\");
  EXPECT_STREQ(record + 518, "Datasheet");
  EXPECT_EQ(record[553], 1);

  AddEntry(0, 1, "Datasheet", 1, "Sheet.dsh");
  d.orderChanged = 1;
  planora::WriteDocumentOrder();
  int16_t count = 0;
  ASSERT_EQ(DataBaseJellemzoRead(planora::kDocumentUnit, 0, 1, &count, 1), 0);
  EXPECT_EQ(count, 1);
  int16_t order[4] = {0};
  ASSERT_EQ(DataBaseSegmensRead(planora::kDocumentUnit, 0, 1, 1, order, sizeof order, &length), 0);
  // One document makes a list of one 16-bit number, so the length is 2 bytes, not the 8 of the
  // buffer.
  EXPECT_EQ(length, 2);
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(d.orderWritten, 1);

  // Not editable: nothing is written.
  d.editable[1] = 0;
  // Raised again so that the record does wait to be written, and the lowered editable flag is what
  // stops it.
  d.recordChanged = 1;
  strcpy(d.record.name, "Other");
  planora::WriteDocumentRecord(1);
  ASSERT_EQ(DataBaseSegmensRead(planora::kDocumentUnit, 1, 1, 1, record, sizeof record, &length), 0);
  // Read anew from the store: the old name still stands there although the record in memory says
  // "Other".
  EXPECT_STREQ(record + 518, "Datasheet");
}

}  // namespace
}  // namespace planoratest
