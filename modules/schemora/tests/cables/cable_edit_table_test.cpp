// The cable edit table: its rows over the fields' cable files, the comparison of the working and
// the stored images, the dialog's designation and length edits with OK following the changes, the
// closing question's three answers, and the save (in place, appended, with the cores where they
// changed).
#include "cable_fixture.h"
#include "cables/cable_edit_table.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

constexpr int kCableEditTableTable = 25616;

class CableEditTableTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    // Places 1, 2 of field 1, 3 of field 3, 4 of field 5 (whose cable file is foreign).
    GivePlaces({1, 1, 3, 5});
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    StoreCable(2, 1, 2, 3, "K-3", 1, 1);
    StoreCable(0, 2, 1, 2, "K-1");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    ASSERT_EQ(LoadPlaceCableTable(3), -1);
    StoreCable(7, 3, 3, 2, "K-8");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    WriteCableFileBytes(5, foreign);
    ond->OperationRunFlag = 1;
  }
  void TearDown() override {
    FreeCableEditTable();
    CableFixture::TearDown();
  }
  CableEditEntry& Row(int i) { return EditTable().Row(i); }
  CableTableEntry StoredEntry(int n, int entry) {
    CableTableEntry e{};
    memcpy(&e, ReadCableFile(n).data() + 41 + 25 * entry, sizeof e);
    return e;
  }
  // The cable edit dialog, played with the actions; then the closing question's answer when one
  // is given.
  void EditDialog(const std::vector<ControlAction>& actions, INT_PTR button, INT_PTR question = 0) {
    standin::ui::AnswerNextDialog("KabelListaModBox", button, actions);
    if (question) standin::ui::AnswerNextDialog("QuestionForBarBox", question);
    OpenCableEditDialog();
  }
  const std::string foreign = std::string(200, 'y');
};

TEST_F(CableEditTableTest, RowsFollowTheFieldsAndTheirCablesAndLeaveForeignFilesAlone) {
  ASSERT_EQ(LoadCableEditTable(nullptr), 0);
  const CableEditTable& t = EditTable();
  ASSERT_EQ(t.count, 5);
  const struct {
    int kind, field, cable;
  } expected[] = {{2, 0, -1}, {1, 0, 0}, {1, 0, 2}, {2, 2, -1}, {1, 2, 7}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Row(i).RowKind, expected[i].kind) << i;
    EXPECT_EQ(Row(i).FieldIndex, expected[i].field) << i;
    if (expected[i].cable >= 0) { EXPECT_EQ(Row(i).CableIndex, expected[i].cable) << i; }
  }
  EXPECT_STREQ(Row(1).WorkImage.record.field_id, "K-1");
  EXPECT_EQ(Row(1).EndsSwapped, 1) << "entry 0 runs from place 2 to place 1";
  EXPECT_EQ(Row(1).StartPlace, 1);
  // The core map: the identity for the used cores, -1 elsewhere.
  EXPECT_EQ(Row(2).CoreMap[0], 0);
  EXPECT_EQ(Row(2).CoreMap[1], -1) << "an unused core";
  EXPECT_EQ(Row(2).CoreMap[2], 2);
  EXPECT_EQ(Row(2).CoreMap[3], -1);
  EXPECT_EQ(EditOptions().FilterField, 3) << "the first field with cables other than the current one";
  EXPECT_EQ(ReadCableFile(5), foreign);
  EXPECT_EQ(CompareCableEdits(nullptr), 0);
}

TEST_F(CableEditTableTest, EscapeEndsTheLoadWithTheCablesReadSoFar) {
  // Three other keys, then ESC: the polls before field 1, entry 0 and entry 1 take the others,
  // the poll before entry 2 the ESC.
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  HWND note = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 100, 10, window,
                              reinterpret_cast<HMENU>(static_cast<intptr_t>(1670)), nullptr, nullptr);
  for (int i = 0; i < 3; ++i) PostMessageA(window, WM_KEYDOWN, 'A', 0);
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_EQ(LoadCableEditTable(window), 0);
  ASSERT_EQ(EditTable().count, 2);
  EXPECT_EQ(Row(0).RowKind, kRowFieldHeader);
  EXPECT_EQ(Row(1).CableIndex, 0);
  char text[32] = {0};
  GetWindowTextA(note, text, sizeof text);
  EXPECT_STREQ(text, "---> ESC !!!");
  DestroyWindow(window);
}

TEST_F(CableEditTableTest, TheComparisonFindsWhatChangedAndCountsCables) {
  ASSERT_EQ(LoadCableEditTable(nullptr), 0);
  CableRecord& r = Row(2).WorkImage.record;
  double length = 12.5;
  memcpy(&r.length, &length, sizeof length);
  EXPECT_EQ(CompareCableEdits(nullptr), 1);
  EXPECT_EQ(Row(2).ModFlags, 1u << 9);
  EXPECT_EQ(EditTable().counters[9], 1);
  EXPECT_EQ(EditTable().counters[1], 3) << "cables compared";
  // A construction name and a core count both go to counter 7, once for the cable.
  r.construction_name[0] = 'X';
  r.core_count = 2;
  Row(4).WorkImage.record.cable_name[0] = 'N';
  CompareCableEdits(nullptr);
  EXPECT_EQ(Row(2).ModFlags, (1u << 9) | (1u << 5) | (1u << 6));
  EXPECT_EQ(EditTable().counters[7], 1);
  EXPECT_EQ(Row(4).ModFlags, 1u << 7);
  EXPECT_EQ(EditTable().counters[11], 1);
  // Optical data are compared only for optical cables.
  Row(4).WorkImage.record.type_data.groups[0][0] = 7;
  CompareCableEdits(nullptr);
  EXPECT_EQ(Row(4).ModFlags, 1u << 7);
  Row(4).WorkImage.record.flags = 1;
  CompareCableEdits(nullptr);
  EXPECT_EQ(Row(4).ModFlags, (1u << 7) | (1u << 12) | (1u << 13));
}

TEST_F(CableEditTableTest, TheDialogsEditsAndOkFollowTheChanges) {
  bool okAfterBack = true, okAfterLength = false, open = false;
  auto ok = [](HWND d) { return IsWindowEnabled(GetDlgItem(d, IDOK)) != 0; };
  const std::string before = ReadCableFile(1);
  EditDialog({PickRow(1828, 1), TypeText(1805, "W-002"), TypeText(1805, "K-1"),
              RunCode([&](HWND d) { okAfterBack = ok(d); }), TypeText(1833, "120"),
              RunCode([&](HWND d) { okAfterLength = ok(d); }), ClickOn(IDOK),
              RunCode([&](HWND d) { open = IsWindowVisible(d) != 0; })},
             IDCANCEL, 7);
  EXPECT_FALSE(okAfterBack) << "a designation changed and back is no change";
  EXPECT_TRUE(okAfterLength);
  EXPECT_TRUE(open) << "answer 7 goes back to the dialog";
  EXPECT_EQ(ReadCableFile(1), before) << "Cancel writes nothing";

  EditDialog({PickRow(1828, 1), TypeText(1805, "W-002"), ClickOn(IDOK)}, 0, 2);
  EXPECT_EQ(ReadCableFile(1), before) << "answer 2 discards";
}

TEST_F(CableEditTableTest, AnsweredOneTheChangedCableIsRewrittenInPlace) {
  const std::string before = ReadCableFile(1);
  const CableTableEntry entry = StoredEntry(1, 0);
  EditDialog({PickRow(1828, 1), TypeText(1805, "W-002")}, IDOK, 1);
  const std::string after = ReadCableFile(1);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(StoredEntry(1, 0).record_offset, entry.record_offset);
  EXPECT_STREQ(after.data() + entry.record_offset + 131, "W-002");
  EXPECT_EQ(after.substr(0, entry.record_offset), before.substr(0, entry.record_offset)) << "the table unchanged";
  EXPECT_EQ(after.substr(entry.record_offset + 1003), before.substr(entry.record_offset + 1003))
      << "the record alone";
}

TEST_F(CableEditTableTest, ConvertedRecordsAreAppendedAndANewTypeWritesItsCoreNames) {
  // Cable 8 of field 3 as a record of the older layout.
  std::string file3 = ReadCableFile(3);
  const CableTableEntry old = StoredEntry(3, 7);
  memcpy(&file3[old.record_offset], "##V9.0$$", 8);
  WriteCableFileBytes(3, file3);
  ASSERT_EQ(LoadCableEditTable(nullptr), 0);
  ASSERT_EQ(Row(4).WasConverted, 1);
  snprintf(Row(4).WorkImage.record.field_id, 17, "K-8B");
  // Cable 3 of field 1 gets a new type of as many cores, with its own core names.
  CableRecordBuffer& w = Row(2).WorkImage;
  snprintf(w.record.type_name, sizeof w.record.type_name, "NEWTYPE");
  for (int k = 0; k < 3; ++k) snprintf(w.cores[k].name, 16, "T%i", k + 1);
  const std::string file1 = ReadCableFile(1);
  ASSERT_EQ(CompareCableEdits(nullptr), 1);
  SaveEditedCables(nullptr);

  const CableTableEntry moved = StoredEntry(3, 7);
  EXPECT_EQ(moved.record_offset, static_cast<int32_t>(file3.size())) << "appended, the table saved";
  const std::string after3 = ReadCableFile(3);
  EXPECT_EQ(after3.size(), file3.size() + 1003 + 2 * 100);
  EXPECT_STREQ(after3.data() + moved.record_offset + 131, "K-8B");
  EXPECT_EQ(after3.substr(moved.record_offset, 9), std::string("##V9.3$$\0", 9));

  const std::string after1 = ReadCableFile(1);
  EXPECT_EQ(after1.size(), file1.size()) << "in place";
  const int32_t at = StoredEntry(1, 2).record_offset;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(std::string(after1.data() + at + 1003 + 100 * k + 32), "T" + std::to_string(k + 1));
  EXPECT_EQ(ReadCableFile(5), foreign);
}

}  // namespace
}  // namespace schemoratest
