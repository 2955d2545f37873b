// The field list (2026): the new-field dialog with the free fields, a registered field given its
// store (2030, also in the main dialog), a store that is there but does not open, the deletes, and
// field 1 current with its store after the dialog.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/project/project_store.h"
#include "facility/fields.h"
#include "facility/open_facility.h"
#include "newfacility/new_facility_fixture.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Drives the field list dialog with scripted clicks and then reads the project store back byte by
// byte. A test registers its fields on unit 9 before the module starts, queues the answers for the
// dialogs, and lets command 21001 run them. The checks come after the dialogs have closed, when
// the stores can be opened on unit 9 again. Unit 9 is shared by the helpers here, so each one
// closes it before it returns.
const char kFieldListStore[] = "C:\\Projects\\Abc.All\\Abc.Let";

// Starts with the facility "Abc" as the current project. Register must run before Enter, so that
// the module finds the fields already there when it opens the facility.
class FieldListTest : public NewFacilityFixture {
 protected:
  void SetUp() override {
    NewFacilityFixture::SetUp();
    MakeFacility("Abc", "Abc", kCurrentSignature);
    strcpy(system.project_name, "Abc");
  }

  // The register of "Abc" with these fields; a field of state 2 gets its folder and store.
  void Register(const std::vector<RegisteredField>& fields) {
    ASSERT_GE(DataBaseUnitOpen(9, kFieldListStore, 1), 0);
    WriteRegister(9, fields);
    for (const RegisteredField& f : fields) {
      FieldHeaderRecord h;
      // Zeroing the whole record first makes the bytes behind the short texts known, since all of
      // the record is written to the store.
      memset(&h, 0, sizeof h);
      // Six bytes, so that the terminating zero goes with the five characters.
      memcpy(h.version, "V7.00", 6);
      h.state = static_cast<uint8_t>(f.state);
      strcpy(h.id, f.id);
      strcpy(h.name, f.name);
      // The element number in level 2 is the field number, and segment 1 of its five holds the
      // header.
      DataBaseSetSegmens(9, 2, f.field, 5);
      DataBaseSegmensWrite(9, 2, f.field, 1, &h, sizeof h);
    }
    DataBaseUnitClose(9);
    for (const RegisteredField& f : fields) {
      // Field 1 is left out because MakeFacility has already made its store; a field of state 1 is
      // registered but gets no folder.
      if (f.state != 2 || f.field == 1) continue;
      char folder[64];
      snprintf(folder, sizeof folder, "C:\\Projects\\Abc.All\\MEZO_%i", f.field);
      CreateDirectoryA(folder, nullptr);
      const short levels[] = {16, 255, 256, 4090, 513, 0};
      ASSERT_EQ(DataBaseUnitNewOpen(9, (std::string(folder) + "\\Mezo.Dat").c_str(), levels), 0);
      DataBaseNameWrite(9, 0, 1, kFieldSignature);
      FieldHeaderRecord h;
      memset(&h, 0, sizeof h);
      memcpy(h.version, "V7.00", 6);
      h.state = 2;
      strcpy(h.id, f.id);
      strcpy(h.name, f.name);
      DataBaseSegmensWrite(9, 0, 1, 1, &h, sizeof h);
      DataBaseUnitClose(9);
    }
  }

  // The main dialog's field list with these actions, then OK in both.
  void RunFieldList(const std::vector<standin::ui::ControlAction>& actions, const std::function<void()>& later = {}) {
    // Both answers are queued before the command, because Command(21001) returns only after the
    // dialogs are done. The click on 2026 in the main dialog brings up the field list.
    standin::ui::AnswerNextDialog("ApplDialogBox", IDOK, {ClickOn(2026)});
    standin::ui::AnswerNextDialog("TarsMezoDialogBox", IDOK, actions);
    // Queues answers for dialogs that open from inside the field list; it too has to run before
    // the command.
    if (later) later();
    Command(21001);
  }

  // Returns exactly the bytes the store reports for one segment. The buffer is larger than the
  // records read here, and length starts at 0, so a read that reports nothing gives an empty
  // string and the size checks fail.
  static std::string Segment(const std::string& path, int level, int element, int segment) {
    EXPECT_GE(DataBaseUnitOpen(9, path.c_str(), 0), 0) << path;
    std::string bytes(40000, '\0');
    int length = 0;
    DataBaseSegmensRead(9, level, element, segment, bytes.data(), static_cast<int>(bytes.size()), &length);
    DataBaseUnitClose(9);
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  }
  static int Segments(const std::string& path, int level, int element) {
    EXPECT_GE(DataBaseUnitOpen(9, path.c_str(), 0), 0) << path;
    int count = 0;
    // Asks for the count alone, with no buffer for the segments' details.
    DataBaseGetSegmens(9, level, element, &count, nullptr, 0);
    DataBaseUnitClose(9);
    return count;
  }
  static bool ElementExists(int level, int element) {
    EXPECT_GE(DataBaseUnitOpen(9, kFieldListStore, 0), 0);
    const bool there = DataBaseCheck(9, level, element) == 0;
    DataBaseUnitClose(9);
    return there;
  }
  static int Beeps() {
    int n = 0;
    // rfind with position 0 looks only at the start of the entry, so it counts entries that begin
    // with the name.
    for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
    return n;
  }
  // Cuts a text out of a fixed-width slot at its first zero byte. A slot with no zero byte comes
  // back at its full width, as find then gives npos.
  static std::string Slot(const std::string& bytes, size_t at, size_t size) {
    const std::string s = bytes.substr(at, size);
    return s.substr(0, s.find('\0'));
  }
};

// Goes through the list, the new-field dialog and button 2030 in one run, then checks the table,
// the header, the descriptions and the new store. All four must agree on field 2.
TEST_F(FieldListTest, ANewFieldFromTheFreeFieldsIsRegisteredAndGetsItsStore) {
  Register({{1, 2, "ME001", "Main field"}, {3, 1, "ME003", "Panel C"}});
  Enter();
  std::vector<std::string> lines;
  std::string current;
  // The first click opens the new-field dialog, which runs to its end before the next action.
  // Control 2021 therefore already shows the field that was just added.
  RunFieldList({ClickOn(2026), RunCode([&](HWND dialog) { current = Item(dialog, 2021); }),
                TypeText(2022, "Panel B"), ClickOn(2030)},
               [&] {
                 standin::ui::AnswerNextDialog(
                     "UjMezoDialogBox", IDOK,
                     {RunCode([&](HWND dialog) {
                        const int count = static_cast<int>(SendDlgItemMessageA(dialog, 2025, LB_GETCOUNT, 0, 0));
                        for (int i = 0; i < count; ++i) {
                          char text[128] = {0};
                          SendDlgItemMessageA(dialog, 2025, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
                          lines.push_back(text);
                        }
                      }),
                      PickRow(2025, 0)});
               });
  // The free fields 2, 4 .. 254: never the registered ones, never the common plans.
  ASSERT_EQ(lines.size(), 252u);
  EXPECT_EQ(lines.front(), " 2.\tME002\tNincs elnevezve.....");
  EXPECT_EQ(lines[1].substr(0, 3), " 4.");
  EXPECT_EQ(lines.back().substr(0, 4), "254.");
  EXPECT_EQ(current, "2.");

  const std::string table = Segment(kFieldListStore, 1, 1, 3);
  ASSERT_EQ(table.size(), 12337u);
  // The ids start at byte 6, 17 bytes each, so field 2's slot is at 6 + 17 = 23.
  EXPECT_EQ(Slot(table, 6 + 17, 17), "ME002");
  int32_t number = 0;
  // The numbers follow the 255 ids: 6 + 255 * 17 = 4341 is field 1's, and 4 bytes further is field
  // 2's at 4345.
  memcpy(&number, table.data() + 4345, 4);
  EXPECT_EQ(number, 1);
  const std::string header = Segment(kFieldListStore, 2, 2, 1);
  ASSERT_EQ(header.size(), 454u);
  EXPECT_EQ(Slot(header, 0, 6), "V7.00");
  EXPECT_EQ(Segments(kFieldListStore, 2, 2), 5);
  // 2030 made field 2's store like field 1's and kept the id and the name the user gave it.
  const std::string fieldStore = "C:\\Projects\\Abc.All\\MEZO_2\\Mezo.Dat";
  EXPECT_EQ(Segments(fieldStore, 0, 5), 10);
  const std::string stored = Segment(fieldStore, 0, 1, 1);
  ASSERT_EQ(stored.size(), 454u);
  // In a field header the state is byte 6, the id starts at 7 and the name at 24, which is 7 + 17.
  EXPECT_EQ(stored[6], 2);
  EXPECT_EQ(Slot(stored, 7, 17), "ME002");
  EXPECT_EQ(Slot(stored, 24, 37), "Panel B");
  EXPECT_EQ(header[6], 2);
  EXPECT_EQ(Slot(header, 24, 37), "Panel B");
  const std::string descriptions = Segment(kFieldListStore, 1, 1, 4);
  // The states start at byte 6, one per field, so field 2 is at 7. The names follow the 255 states
  // at 261, and 224 + 37 * 2 = 298 is the second one.
  EXPECT_EQ(descriptions[7], 2);
  EXPECT_EQ(Slot(descriptions, 224 + 37 * 2, 37), "Panel B");
  // After the dialog field 1 is current again, with its store.
  EXPECT_EQ(settings.current_field, 1);
}

// The id "XY3" does not follow the pattern of the other ids, so finding it in the new store shows
// that the registered id was carried over.
TEST_F(FieldListTest, TheMainDialogsButtonGivesTheCurrentFieldItsStore) {
  Register({{1, 2, "ME001", "Main field"}, {3, 1, "XY3", "Panel C"}});
  Enter();
  bool fieldOpen = false;
  standin::ui::AnswerNextDialog("ApplDialogBox", IDOK,
                                {RunCode([](HWND dialog) {
                                   // Makes field 3 current by hand: the old field is closed first,
                                   // then the number is set, and the header is read for that
                                   // number before the panel shows it.
                                   projexa::CloseCurrentField(dialog, 1);
                                   projexa::SetCurrentField(3);
                                   ReadCurrentFieldHeader(common::Stores().projectUnit);
                                   projexa::ShowFieldPanel(dialog, 1, 1);
                                 }),
                                 ClickOn(2030), RunCode([&](HWND) { fieldOpen = projexa::State().facility.fieldOpen; })});
  Command(21001);
  EXPECT_TRUE(fieldOpen) << "the new store is the open field's";
  const std::string stored = Segment("C:\\Projects\\Abc.All\\MEZO_3\\Mezo.Dat", 0, 1, 1);
  ASSERT_EQ(stored.size(), 454u);
  EXPECT_EQ(stored[6], 2);
  EXPECT_EQ(Slot(stored, 7, 17), "XY3");
  EXPECT_EQ(Slot(stored, 24, 37), "Panel C");
  // Byte 6 + 2 is field 3's state, which has gone from 1 to 2.
  EXPECT_EQ(Segment(kFieldListStore, 1, 1, 4)[8], 2);
}

// Puts a plain text file where field 3's store would be. Button 2030 has to leave its bytes alone,
// show message 82 and keep the field at state 1.
TEST_F(FieldListTest, AStoreThatIsThereButDoesNotOpenIsNeverReplaced) {
  Register({{1, 2, "ME001", "Main field"}, {3, 1, "ME003", "Panel C"}});
  CreateDirectoryA("C:\\Projects\\Abc.All\\MEZO_3", nullptr);
  const std::string damaged = "C:\\Projects\\Abc.All\\MEZO_3\\Mezo.Dat";
  WriteBytes(damaged, "not a record store");
  Enter();
  // Rows count from 0, so row 2 is field 3.
  RunFieldList({RunCode([](HWND dialog) { projexa::SelectFieldListRow(dialog, 2); }), ClickOn(2030)});
  EXPECT_EQ(ReadBytes(damaged), "not a record store");
  std::vector<int> shown = Messages();
  EXPECT_NE(std::find(shown.begin(), shown.end(), 82), shown.end());
  EXPECT_EQ(Segment(kFieldListStore, 1, 1, 4)[8], 1) << "still registered without a store";
}

// Covers both refusals and both ways the selection moves after a delete, to the next field or,
// with none after it, to the one before.
TEST_F(FieldListTest, DeletesKeepFieldOneAndFieldsWithAStore) {
  Register({{1, 2, "ME001", "Main field"}, {3, 1, "ME003", "C"}, {4, 2, "ME004", "D"}, {6, 1, "ME006", "F"}});
  Enter();
  std::vector<int> currents;
  int beeps = 0;
  auto record = [&](HWND) { currents.push_back(projexa::CurrentField()); };
  RunFieldList({
      RunCode([&](HWND dialog) {
        // Cleared here so that only the beeps of the next two steps are counted.
        standin::ClearCallLog();
        SendMessageA(dialog, WM_COMMAND, projexa::kDeleteField, 0);  // field 1: a beep
        projexa::SelectFieldListRow(dialog, 255);                    // no field row: a beep
        beeps = Beeps();
        projexa::SelectFieldListRow(dialog, 2);
      }),
      ClickOn(2031), RunCode(record),  // field 3 deleted: field 4 next
      RunCode([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, projexa::kDeleteField, 0); }),
      RunCode(record),  // field 4 has its store: message 85, it stays
      RunCode([](HWND dialog) { projexa::SelectFieldListRow(dialog, 5); }), ClickOn(2031),
      RunCode(record),  // field 6 deleted: none after it, field 4 before it
  });
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(currents, (std::vector<int>{4, 4, 4}));
  // The whole list is compared, so the deletes of fields 3 and 6 must have shown no message of
  // their own.
  EXPECT_EQ(Messages(), std::vector<int>{85});
  const std::string descriptions = Segment(kFieldListStore, 1, 1, 4);
  // A field's state is at byte 5 + field: 6, 8, 9 and 11 are fields 1, 3, 4 and 6.
  EXPECT_EQ(descriptions[6], 2);
  EXPECT_EQ(descriptions[8], 0);
  EXPECT_EQ(descriptions[9], 2);
  EXPECT_EQ(descriptions[11], 0);
  EXPECT_FALSE(ElementExists(2, 3));
  EXPECT_FALSE(ElementExists(2, 6));
  EXPECT_TRUE(ElementExists(2, 4));
  // The list ended on field 4, yet closing it makes field 1 current again.
  EXPECT_EQ(settings.current_field, 1);
}

}  // namespace
}  // namespace projexatest
