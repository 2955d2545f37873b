// The cable editor's tests' setting: a workspace cable store made by the module, the editor run
// as button 1107 opens it with the actions played in "KabelekBox", and the readers of what it
// wrote.
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include <standin/call_log.h>
#include <tabulon.h>

#include "cables/cable_editor.h"
#include "cables/core_colours.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "shell/master_stores.h"

namespace datoratest {
namespace cabletest {

using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Gives each test an empty cable store and a fresh editor state, lets it play clicks in the
// editor, and reads the result back from the store itself. Dialog answers are queued first,
// because the editor runs inside RunEditor and takes them as its dialogs open. Reading goes
// through unit 30, apart from the editor's unit: OpenForReading comes before Segment or
// StoredRecord, and CloseReading before the editor runs again.
constexpr char kCableDataFolder[] = "C:\\ZarvoWin32\\Data\\";
constexpr char kCableStore[] = "C:\\ZarvoWin32\\Data\\Kabelek.Msf";
constexpr int kCableUnit = 8;
constexpr int kCableReadUnit = 30;

class CableEditorTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    EnterInTheWorkspace();
    datora::CableEditor() = datora::CableEditorState();
    datora::CoreColours() = datora::CoreColourState();
    common::MasterData().currentKind = 7;
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    const short levels[] = {1, 128, 8192, 0};
    // The helper closes the unit once the store is made, so a test that works on unit 8 directly
    // has to open it first.
    MakeDataFolderStore(kCableUnit, "Kabelek", levels, common::kCableSignature);
  }
  void TearDown() override {
    CloseUnits({kCableReadUnit, kCableUnit, 10});
    DatoraFixture::TearDown();
  }

  // The editor as button 1107 opens it, the actions played in "KabelekBox"; `then` queues the
  // boxes and dialogs its actions open.
  void RunEditor(const std::vector<standin::ui::ControlAction>& actions, const std::function<void()>& then = nullptr) {
    standin::ui::AnswerNextDialog("KabelekBox", IDOK, actions);
    if (then) then();
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
  }
  static void Name(const std::string& name) {
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {TypeText(20108, name)});
  }
  // Type "T" with the constructions named, as the editor makes them.
  void BuildType(const std::vector<std::string>& constructions) {
    std::vector<standin::ui::ControlAction> actions = {ClickOn(1211)};
    // The clicks must match the queued names in number: two constructions give 1211, 1215, 1215
    // and the names "T", first, second in that order.
    for (size_t i = 0; i < constructions.size(); ++i) actions.push_back(ClickOn(1215));
    RunEditor(actions, [&] {
      Name("T");
      for (const std::string& c : constructions) Name(c);
    });
  }
  static void OpenForReading() { ASSERT_GE(DataBaseUnitOpen(kCableReadUnit, kCableStore, 0), 0); }
  static void CloseReading() { DataBaseUnitClose(kCableReadUnit); }
  static std::string Segment(int level, int element, int segment) {
    std::vector<char> buffer(8192);
    int length = 0;
    // A failed read gives an empty string, the same as a segment of length zero.
    if (DataBaseSegmensRead(kCableReadUnit, level, element, segment, buffer.data(), static_cast<int>(buffer.size()),
                            &length) < 0)
      return std::string();
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
  static CableTypeRecord StoredRecord(int construction) {
    CableTypeRecord record;
    memset(&record, 0, sizeof record);
    const std::string stored = Segment(2, construction, 1);
    // The copy stops at the shorter of the two lengths, so a short or unreadable segment leaves
    // the remaining fields zero.
    memcpy(&record, stored.data(), std::min(stored.size(), sizeof record));
    return record;
  }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    // A call whose third number is 12 and whose first text is "abc" becomes "#12 abc".
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      texts.push_back("#" + std::to_string(c.numbers[2]) + " " + (c.texts.empty() ? "" : c.texts[0]));
    return texts;
  }
  static std::string Text(HWND dialog, int control) {
    char text[256] = {0};
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
  }
};

}  // namespace cabletest
}  // namespace datoratest
