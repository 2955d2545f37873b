// The setting of the selection editors' tests: the documentation fixture's facility with field 1
// ("AE.01": 1, 3, 2 and 1 pages of kinds 1..4, one single-line page, two technical plans of which
// the first has two pages), field 2 ("AE.02": one circuit page) and field 3 ("AE.03": no pages),
// entered through the module's main dialog.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <tabulon.h>

#include "common/project/project_records.h"
#include "docuvane_fixture.h"
#include "libs/pageoutput/page_selection.h"
#include "libs/pageselection/field_dialogs.h"
#include "libs/pageselection/page_selections.h"
#include "libs/plannumbering/plan_numbering.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace docuvanetest {

constexpr char kField1Selection[] = "C:\\Projects\\Doc.All\\MEZO_1\\Selected.Inf";
constexpr char kField2Selection[] = "C:\\Projects\\Doc.All\\MEZO_2\\Selected.Inf";

// The message goes straight to the dialog procedure and has been handled when this returns. It
// reaches the handler even when the control is disabled, so a test can try a refused command; IsOn
// tells the control's state.
inline void PressOn(HWND dialog, int control) { SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(control), 0); }
// A control the dialog doesn't have reads as off too, as IsWindowEnabled gives FALSE for a null
// window.
inline bool IsOn(HWND dialog, int control) { return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE; }

class FieldsFixture : public DocuvaneFixture {
 protected:
  void SetUp() override {
    DocuvaneFixture::SetUp();
    MakeFacility();
    AddField(1, "AE.01", {1, 3, 2, 1, 0}, 1, true);
    AddField(2, "AE.02", {0, 1, 0, 0, 0}, 0, false);
    AddField(3, "AE.03", {0, 0, 0, 0, 0}, 0, false);
    // The selections and the numbering state are reached through global accessors and outlive a
    // test, so both are reset here and again in TearDown.
    pageselection::Selections() = pageselection::PageSelections();
    ResetNumbering();
  }
  void TearDown() override {
    ResetNumbering();
    pageselection::Selections() = pageselection::PageSelections();
    DocuvaneFixture::TearDown();
  }
  static void ResetNumbering() {
    plannumbering::NumberingState& n = plannumbering::Numbering();
    n.live = n.edit = n.stored = plannumbering::DefaultPlanNumberingSettings();
    n.loaded = false;
    n.RegistryStop = 0;
    n.RegistryWorkerBusy = 0;
    n.ListProgressWindow = nullptr;
  }

  // A planned field with its store: the page counts of kinds 1..4 and of kind 6, and with
  // technical two plans, the first with two pages.
  static void AddField(int field, const char* id, std::vector<int16_t> counts, int16_t singleLine, bool technical) {
    const std::string all = "C:\\Projects\\Doc.All";
    // A failed ASSERT leaves only AddField; SetUp goes on with the next field.
    ASSERT_GE(DataBaseUnitOpen(9, (all + "\\Doc.Let").c_str(), 1), 0);
    FieldHeaderRecord f;
    memset(&f, 0, sizeof f);
    memcpy(f.version, "V7.00", 6);
    f.state = 2;
    strcpy(f.id, id);
    snprintf(f.name, sizeof f.name, "Field %s", id);
    DataBaseSetSegmens(9, 2, field, 5);
    DataBaseSegmensWrite(9, 2, field, 1, &f, sizeof f);
    // The descriptions of all fields share one record, so it is read, changed at index field - 1
    // and written back. Writing a fresh record for field 2 would wipe what field 1 had put there.
    ProjectFieldDescriptions d;
    int length = 0;
    memset(&d, 0, sizeof d);
    DataBaseSegmensRead(9, 1, 1, 4, &d, sizeof d, &length);
    d.field_state[field - 1] = 2;
    snprintf(d.descriptions[field - 1], sizeof d.descriptions[0], "Description %s", id);
    DataBaseSegmensWrite(9, 1, 1, 4, &d, sizeof d);
    DataBaseUnitClose(9);
    char folder[MAX_PATH];
    // The number is padded to two characters with an underscore: field 1 gives "MEZO_1", as in
    // kField1Selection, and field 12 would give "MEZO12".
    snprintf(folder, sizeof folder, "%s\\MEZO%s", all.c_str(), field < 10 ? ("_" + std::to_string(field)).c_str() : std::to_string(field).c_str());
    CreateDirectoryA(folder, nullptr);
    const std::string store = std::string(folder) + "\\Mezo.Dat";
    DeleteFileA(store.c_str());
    // Without a leftover selection file the field starts with nothing stored.
    DeleteFileA((std::string(folder) + "\\Selected.Inf").c_str());
    const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, store.c_str(), fieldLevels), 0);
    DataBaseNameWrite(9, 0, 1, kFieldSignature);
    // The same header as in Doc.Let, so the facility and the field's own store agree on id and
    // state.
    DataBaseSegmensWrite(9, 0, 1, 1, &f, sizeof f);
    // Ten bytes are five int16_t, so counts must hold at least five entries; a shorter list would
    // be read past its end.
    ASSERT_EQ(DataBaseSegmensWrite(9, 0, 5, 2, counts.data(), 10), 0);
    const int16_t single[5] = {singleLine, 0, 0, 0, 0};
    ASSERT_EQ(DataBaseSegmensWrite(9, 0, 6, 2, single, sizeof single), 0);
    DataBaseUnitClose(9);
    const std::string plans = std::string(folder) + "\\Muszaki.Dat";
    // Deleted before the early return, so that a field without technical plans has no plan file
    // left from an earlier call.
    DeleteFileA(plans.c_str());
    if (!technical) return;
    const short planLevels[] = {1, 256, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, plans.c_str(), planLevels), 0);
    DataBaseNameWrite(9, 0, 1, "PlanDataBase for Brinvexo STROVAN V8.4");
    // The count, the list of plan numbers and the level 1 elements belong together: two plans,
    // numbered 1 and 2, each with its own page counts below.
    const int16_t count = 2;
    DataBaseJellemzoWrite(9, 0, 1, &count, 1);
    const int16_t list[2] = {1, 2};
    DataBaseSegmensWrite(9, 0, 1, 1, list, sizeof list);
    const int16_t planPages[5] = {2, 0, 0, 0, 0};
    DataBaseSegmensWrite(9, 1, 1, 2, planPages, sizeof planPages);
    const int16_t none[5] = {0, 0, 0, 0, 0};
    DataBaseSegmensWrite(9, 1, 2, 2, none, sizeof none);
    DataBaseUnitClose(9);
  }

  // Plan markers on pages of field 1's circuit plan (kind 2): page n's marker mask at [n - 1].
  static void MarkCircuitPages(const std::vector<int32_t>& masks) {
    // Six bytes of version text with its null, then 2048 masks of four bytes: page 3 lies at 6 + 2
    // * 4 = 14. Pages without a given mask stay 0, and masks past 2048 are dropped.
    std::vector<char> block(6 + 2048 * 4, 0);
    memcpy(block.data(), "V9.10", 6);
    for (size_t i = 0; i < masks.size() && i < 2048; ++i) memcpy(&block[6 + i * 4], &masks[i], 4);
    ASSERT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Doc.All\\MEZO_1\\Mezo.Dat", 1), 0);
    DataBaseSetSegmens(9, 0, 5, 14);
    ASSERT_EQ(DataBaseSegmensWrite(9, 0, 5, 14, block.data(), static_cast<int>(block.size())), 0);
    DataBaseUnitClose(9);
  }

  // Opens the main dialog with the scope and plays the actions in it.
  void RunWithScope(int scope, const std::vector<standin::ui::ControlAction>& actions) {
    // The scope button is pressed before the test's own actions; scope 1 presses 23002.
    std::vector<standin::ui::ControlAction> all = {
        standin::ui::RunCode([scope](HWND dialog) { PressOn(dialog, 23001 + scope); })};
    all.insert(all.end(), actions.begin(), actions.end());
    RunMainDialog(all);
  }

  // One stored record of a selection file: level 0 element 1 segment n, or another place.
  static std::string StoredSegment(const char* file, int level, int element, int segment) {
    // A file that doesn't open gives the text "no file", a failed read an empty string. The buffer
    // takes at most 128 bytes.
    std::string bytes(128, '\0');
    if (DataBaseUnitOpen(9, file, 0) < 0) return "no file";
    int length = 0;
    if (DataBaseSegmensRead(9, level, element, segment, &bytes[0], static_cast<int>(bytes.size()), &length) < 0)
      length = 0;
    DataBaseUnitClose(9);
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  }
  static pageoutput::PageSelectionRecord StoredRecord(const char* file, int level, int element, int segment) {
    pageoutput::PageSelectionRecord r;
    memset(&r, 0, sizeof r);
    const std::string bytes = StoredSegment(file, level, element, segment);
    // Any other length leaves the record all zero, so a missing file looks like a stored record of
    // zeros; use Exists or StoredSegment to tell them apart.
    if (bytes.size() == sizeof r) memcpy(&r, bytes.data(), sizeof r);
    return r;
  }
  static bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
  static int Beeps() {
    int n = 0;
    // Matches entries that begin with the name, whatever the beep's type. The count covers the
    // whole log, so compare it before and after a step.
    for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
    return n;
  }
  // For comparing whole records; padding counts too, so clear a record with memset before filling
  // it, as StoredRecord does.
  static std::string Bytes(const pageoutput::PageSelectionRecord& r) {
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
  }
};

}  // namespace docuvanetest
