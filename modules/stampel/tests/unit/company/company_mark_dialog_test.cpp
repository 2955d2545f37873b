// The company-mark dialog: a missing "Cegjel.dat" made when it opens, OK without a change writing
// nothing, a 20-character line keeping its field's last byte zero, the lines and OK disabled on a
// read-only page, and a write that fails reported with the path while the old file stays.
#include <string.h>

#include <string>
#include <vector>

#include <standin/fault.h>
#include <standin/ui_script.h>

#include "base/stampel_module.h"
#include "common/titleblock/company_sign.h"
#include "company/company_mark_dialog.h"
#include "stampel_fixture.h"

namespace stampeltest {
namespace {

using standin::ui::RunCode;
using standin::ui::TypeText;

// Runs the modal company-mark dialog with scripted answers and checks its return value and the
// bytes of "Cegjel.dat". Ready comes first in each test: it loads the editor, drops the held texts
// and sets whether the page may be edited. An answer is queued before ShowCompanyMarkDialog,
// because that call returns only once the dialog has closed. The file is three fields of 21 bytes
// with no separators, which Field cuts apart.
class CompanyMarkDialog : public StampelFixture {
 protected:
  static constexpr const char* kMark = "C:\\ZarvoWin32\\Data\\Cegjel.dat";
  void Ready(bool editable) {
    WriteScopeChoice(0, 1);
    Enter();
    ASSERT_TRUE(Loaded());
    common::ResetCompanySign();
    // Set after Enter, because entering the module can set this flag itself.
    host->plan_writable = editable ? 1 : 0;
    // Drops the calls recorded during the entry, so that a test counts only its own message boxes;
    // the host record is handed over again afterwards.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
  }
  // Field 1 is bytes 21 to 41 and field 2 is bytes 42 to 62. A file shorter than the start offset
  // makes substr throw, so the size is asserted before the fields are cut.
  static std::string Field(const std::string& file, int f) { return file.substr(static_cast<size_t>(f) * 21, 21); }
};

TEST_F(CompanyMarkDialog, AMissingFileIsMadeAndOkWithoutAChangeLeavesIt) {
  Ready(true);
  DeleteFileA(kMark);
  standin::ui::AnswerNextDialog("CegjelDialogBox", IDOK);
  EXPECT_EQ(ShowCompanyMarkDialog(mainWindow), 1);
  ASSERT_EQ(FileBytes(kMark), std::string(63, '\0')) << "made with the held (empty) texts";
  // Compared as a difference, not with zero, since making the missing file has already written
  // once.
  const unsigned writes = standin::FileCallCount(standin::FileCall::Write);
  standin::ui::AnswerNextDialog("CegjelDialogBox", IDOK);
  EXPECT_EQ(ShowCompanyMarkDialog(mainWindow), 1);
  EXPECT_EQ(standin::FileCallCount(standin::FileCall::Write), writes) << "nothing changed, nothing written";
}

TEST_F(CompanyMarkDialog, TheThreeLinesAreWrittenOnceInTheirFields) {
  Ready(true);
  standin::ui::AnswerNextDialog("CegjelDialogBox", IDOK,
                                {TypeText(19501, "Brinvexo Tervezo Kft"), TypeText(19502, "1111 Budapest"),
                                 TypeText(19503, "Fo utca 1.")});
  EXPECT_EQ(ShowCompanyMarkDialog(mainWindow), 1);
  const std::string file = FileBytes(kMark);
  ASSERT_EQ(file.size(), 63u);
  EXPECT_EQ(Field(file, 0), std::string("Brinvexo Tervezo Kft") + '\0') << "20 characters, the 21st byte zero";
  // 13 characters and 8 zeros fill the 21 bytes; in the next field it is 10 and 11.
  EXPECT_EQ(Field(file, 1), std::string("1111 Budapest") + std::string(8, '\0'));
  EXPECT_EQ(Field(file, 2), std::string("Fo utca 1.") + std::string(11, '\0'));
}

TEST_F(CompanyMarkDialog, OnAReadOnlyPageOnlyCancelCloses) {
  Ready(false);
  // Both start as true, so the test also fails if the scripted step never runs.
  bool linesEnabled = true, okEnabled = true;
  standin::ui::AnswerNextDialog("CegjelDialogBox", IDCANCEL, {RunCode([&](HWND d) {
                                  linesEnabled = IsWindowEnabled(GetDlgItem(d, 19501)) ||
                                                 IsWindowEnabled(GetDlgItem(d, 19502)) ||
                                                 IsWindowEnabled(GetDlgItem(d, 19503));
                                  okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK));
                                })});
  EXPECT_EQ(ShowCompanyMarkDialog(mainWindow), 0);
  EXPECT_FALSE(linesEnabled);
  EXPECT_FALSE(okEnabled);
}

TEST_F(CompanyMarkDialog, AFailedWriteIsReportedWithThePathAndTheOldFileStays) {
  Ready(true);
  standin::ui::AnswerNextDialog("CegjelDialogBox", IDOK, {TypeText(19501, "Old")});
  ASSERT_EQ(ShowCompanyMarkDialog(mainWindow), 1);
  const std::string older = FileBytes(kMark);
  standin::ResetFileFaults();
  // The fault is armed as the last step inside the open dialog, so the first write it counts is
  // the one OK causes.
  standin::ui::AnswerNextDialog("CegjelDialogBox", IDOK,
                                {TypeText(19501, "New"), RunCode([](HWND) { standin::FailNthFileCall(standin::FileCall::Write, 1); })});
  EXPECT_EQ(ShowCompanyMarkDialog(mainWindow), 0);
  standin::ResetFileFaults();
  EXPECT_EQ(FileBytes(kMark), older);
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 406);
  EXPECT_EQ(boxes[0].texts[0], kMark);
}

}  // namespace
}  // namespace stampeltest
