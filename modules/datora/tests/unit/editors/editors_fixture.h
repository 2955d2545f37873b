// The setting of the editors' tests: the module entered (its resource library with the editors'
// dialogs), the workspace as the scope with edit permission, and a material store in the data
// folder made with the module's own creation; helpers that build groups, sub-groups and
// materials with the record database's calls and read the store back.
#pragma once

#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <standin/call_log.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "datora_fixture.h"
#include "editors/editor_pattern.h"
#include "editors/material_editor.h"
#include "libs/datascope/data_scope.h"
#include "records/ond.h"
#include "shell/master_stores.h"

namespace datoratest {

constexpr char kDataFolder[] = "C:\\ZarvoWin32\\Data\\";
constexpr char kMaterialStore[] = "C:\\ZarvoWin32\\Data\\Anyagok.Msf";
constexpr int kMaterialUnit = 10;
constexpr int kReadUnit = 30;

class EditorsFixture : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    EnterInTheWorkspace();
    datora::MaterialEditor() = datora::MaterialEditorState();
    common::MasterData().currentKind = 9;
    const short levels[] = {1, 64, 2048, 8192, 0};
    MakeDataFolderStore(kMaterialUnit, "Anyagok", levels, common::kMaterialSignature);
  }
  void TearDown() override {
    CloseUnits({kReadUnit, kMaterialUnit});
    DatoraFixture::TearDown();
  }

  // The editor opened as button 1109 opens it: the store of the workspace, the actions played in
  // "EgyebAnyagBox" and the button pressed.
  // The steps of the boxes and dialogs it opens are queued by `then`, after its own.
  void RunEditor(const std::vector<standin::ui::ControlAction>& actions, const std::function<void()>& then = nullptr,
                 INT_PTR button = IDOK) {
    standin::ui::AnswerNextDialog("EgyebAnyagBox", button, actions);
    if (then) then();
    ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 9), 1);
  }
  static void Name(const std::string& name, INT_PTR button = IDOK) {
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", button, {standin::ui::TypeText(20108, name)});
  }

  // The store open for writing on the module's unit, as the editor has it.
  static void OpenForWriting() { ASSERT_GE(DataBaseUnitOpen(kMaterialUnit, kMaterialStore, 1), 0); }
  static void CloseStore() { DataBaseUnitClose(kMaterialUnit); }
  // Group g, its sub-group s and n materials "M1".."Mn" (elements from first), with their lists.
  static void Build(int materials, int first = 1, const char* subGroupName = "S") {
    OpenForWriting();
    datora::MaterialList list = {};
    list.items[0].element = 1;
    strcpy(list.items[0].name, "G");
    ASSERT_GE(DataBaseNameWrite(kMaterialUnit, 1, 1, "G"), 0);
    ASSERT_GE(DataNameListKI_Version(kMaterialUnit, 0, sizeof(datora::MaterialListItem), &list, 1, 1,
                                     datora::kMaterialListTag, 15), 0);
    memset(&list, 0, sizeof list);
    list.items[0].element = 1;
    strcpy(list.items[0].name, subGroupName);
    ASSERT_GE(DataBaseNameWrite(kMaterialUnit, 2, 1, subGroupName), 0);
    ASSERT_GE(DataBaseSetSegmens(kMaterialUnit, 2, 1, 2), 0);
    const int16_t group = 1;
    ASSERT_GE(DataBaseSegmensWrite(kMaterialUnit, 2, 1, 2, &group, 2), 0);
    ASSERT_GE(DataNameListKI_Version(kMaterialUnit, 1, sizeof(datora::MaterialListItem), &list, 1, 1,
                                     datora::kMaterialListTag, 15), 0);
    memset(&list, 0, sizeof list);
    for (int i = 0; i < materials; ++i) {
      const int element = first + i;
      char name[16];
      snprintf(name, sizeof name, "M%i", i + 1);
      list.items[i].element = static_cast<int16_t>(element);
      strcpy(list.items[i].name, name);
      ASSERT_GE(DataBaseNameWrite(kMaterialUnit, 3, element, name), 0);
      ASSERT_GE(DataBaseSetSegmens(kMaterialUnit, 3, element, 3), 0);
      const int16_t subGroup = 1;
      ASSERT_GE(DataBaseSegmensWrite(kMaterialUnit, 3, element, 2, &subGroup, 2), 0);
    }
    ASSERT_GE(DataNameListKI_Version(kMaterialUnit, 2, sizeof(datora::MaterialListItem), &list, 1, materials,
                                     datora::kMaterialListTag, 15), 0);
    CloseStore();
  }

  static void OpenForReading() { ASSERT_GE(DataBaseUnitOpen(kReadUnit, kMaterialStore, 0), 0); }
  static std::string Segment(int level, int element, int segment, int unit = kReadUnit) {
    std::vector<char> buffer(8192);
    int length = 0;
    if (DataBaseSegmensRead(unit, level, element, segment, buffer.data(), static_cast<int>(buffer.size()), &length) < 0)
      return std::string();
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
  static int Segments(int level, int element, int unit = kReadUnit) {
    int count = -1;
    DataBaseGetSegmens(unit, level, element, &count, nullptr, 0);
    return count;
  }
  static int Count(int level, int element, int unit = kReadUnit) {
    int16_t words[1] = {-1};
    DataBaseJellemzoRead(unit, level, element, words, 1);
    return words[0];
  }
  static bool Exists(int level, int element, int unit = kReadUnit) {
    char name[64];
    return DataBaseNameRead(unit, level, element, name, sizeof name) >= 0;
  }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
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

}  // namespace datoratest
