// Wire template files: the exported layout, the import that replaces types of the same name and
// adds the others into free slots, the refusals (missing file, foreign header) and the full table,
// the file dialog with the remembered name and folder, the overwrite question, and a killed export
// that leaves the old file or the new one whole.
#include <unistd.h>

#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <standin/ui_script.h>
#include <testsupport/kill_rounds.h>

#include "common/base/user_ini.h"
#include "wire_types_fixture.h"
#include "wires/wire_templates.h"

namespace schemoratest {
namespace {

using schemora::WireTypeRecord;
using schemora::WireTypes;

const char kWireTemplatesPath[] = "C:\\Tpl\\Wires.Wls";

class WireTemplates : public WireTypesFixture {
 protected:
  void SetUp() override {
    WireTypesFixture::SetUp();
    CreateDirectoryA("C:\\Tpl", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    strcpy(host->install_root, "C:\\");
  }
  static std::string Read(const char* path) {
    std::string out;
    HANDLE f = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return out;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(f, chunk, sizeof chunk, &got, nullptr) && got) out.append(chunk, got);
    CloseHandle(f);
    return out;
  }
  static void Write(const char* path, const std::string& bytes) {
    HANDLE f = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
  }
  // A template of records with the names, short name "s" + name, mark kind 2 and line style 40 + k.
  static std::string Template(const std::vector<std::string>& names) {
    std::string bytes(schemora::kWireTemplateHeader, schemora::kWireTemplateHeaderBytes);
    for (size_t k = 0; k < names.size(); ++k) {
      WireTypeRecord r;
      memset(&r, 0, sizeof r);
      r.number = 99;
      r.base_flag = 1;
      strncpy(r.name, names[k].c_str(), 32);
      strncpy(r.short_name, ("s" + names[k]).substr(0, 8).c_str(), 8);
      r.mark_kind = 2;
      const LineStyleData line{static_cast<int32_t>(40 + k), 3, 1};
      memcpy(&r.line_style, &line, sizeof line);
      bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
  }
  int Import(const std::string& bytes) {
    Write(kWireTemplatesPath, bytes);
    return schemora::ImportWireTemplateFile(mainWindow, kWireTemplatesPath);
  }
};

TEST_F(WireTemplates, AnExportIsTheHeaderAndTheRecordsInNumberOrder) {
  Types({"Base", "Second", "Third"});
  At(1).number = 3;  // position 1 is the third type, position 2 the second
  At(2).number = 2;
  ASSERT_TRUE(schemora::ExportWireTemplateFile(kWireTemplatesPath));
  const std::string file = Read(kWireTemplatesPath);
  ASSERT_EQ(file.size(), 53u + 3 * 177u);
  EXPECT_EQ(strlen(schemora::kWireTemplateHeader), 52u);
  EXPECT_EQ(file.substr(0, 52), schemora::kWireTemplateHeader);
  EXPECT_EQ(file[52], '\0');
  EXPECT_STREQ(file.c_str() + 53 + 2, "Base");
  EXPECT_STREQ(file.c_str() + 53 + 177 + 2, "Third");
  EXPECT_STREQ(file.c_str() + 53 + 2 * 177 + 2, "Second");
  EXPECT_EQ(memcmp(file.data() + 53 + 177, &At(2), 177), 0) << "all 177 bytes as in memory";
}

TEST_F(WireTemplates, ATypeOfTheSameNameTakesTheTemplatesStylesAndKeepsItsNumber) {
  Types({"Base", "Cu 2.5mm2", "Other"});
  ASSERT_EQ(Import(Template({"Cu 2.5mm2"}) + std::string(100, 'x')), 0) << "a short last piece is ignored";
  EXPECT_EQ(Names(), (std::vector<std::string>{"Base", "Cu 2.5mm2", "Other"}));
  EXPECT_EQ(At(1).number, 2);
  EXPECT_EQ(At(1).base_flag, 0);
  EXPECT_STREQ(At(1).short_name, "sCu 2.5m");
  EXPECT_EQ(At(1).mark_kind, 2);
  EXPECT_EQ(LineStyleOf(1), 40);
  EXPECT_EQ(WireTypes().changed, 1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(WireTemplates, NewNamesAreAddedOnceWithTheNextNumbers) {
  Types({"Base", "Old"});
  ASSERT_EQ(Import(Template({"New A", "Old", "New B", "New A"})), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Base", "Old", "New A", "New B"}));
  EXPECT_EQ(At(2).base_flag, 0);
  EXPECT_EQ(At(2).number, 3);
  // The same template again adds nothing.
  WireTypes().changed = 0;
  ASSERT_EQ(Import(Template({"New A", "Old", "New B"})), 0);
  EXPECT_EQ(schemora::WireTableCount(), 4);
  EXPECT_EQ(Names().size(), 4u);
}

TEST_F(WireTemplates, AForeignOrMissingFileIsRefusedAndChangesNothing) {
  Types({"Base"});
  const std::vector<uint8_t> before = buffer;
  std::string bytes = Template({"New"});
  bytes[17] = 'X';
  EXPECT_EQ(Import(bytes), 1);
  EXPECT_EQ(Import(bytes.substr(0, 40)), 1) << "shorter than the header";
  EXPECT_EQ(schemora::ImportWireTemplateFile(mainWindow, "C:\\Tpl\\None.Wls"), 1);
  EXPECT_EQ(Messages(), (std::vector<int>{22117, 22117, 22116}));
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].texts[0], kWireTemplatesPath);
  EXPECT_EQ(buffer, before);
  EXPECT_EQ(WireTypes().changed, 0);
}

TEST_F(WireTemplates, ATemplateOfMoreTypesThanFitFillsTheTableAndSaysSo) {
  Types({"Base"});
  std::vector<std::string> names;
  for (int i = 0; i < 130; ++i) names.push_back("T" + std::to_string(i));
  EXPECT_EQ(Import(Template(names)), 0) << "a file cut short by a full table still counts as read";
  EXPECT_EQ(schemora::WireTableCount(), 128);
  EXPECT_STREQ(At(127).name, "T126");
  EXPECT_EQ(At(127).number, 128);
  EXPECT_EQ(Messages(), std::vector<int>{22118});
  EXPECT_EQ(WireTypes().count, 128);
}

TEST_F(WireTemplates, TheFileDialogStartsAtTheRememberedFileAndTheChoiceIsStored) {
  Types({"Base", "Two"});
  // The first time: "WireList.Wls" in the installation's template folder.
  standin::ui::AnswerNextCommonDialog(TRUE, kWireTemplatesPath);
  schemora::SaveWireTemplate(mainWindow);
  EXPECT_EQ(Read(kWireTemplatesPath).size(), 53u + 2 * 177u);
  char stored[260] = "";
  GetPrivateProfileStringA("WireUserList", "WireName", "", stored, sizeof stored, common::UserIniPath());
  EXPECT_STREQ(stored, "Wires.Wls");
  GetPrivateProfileStringA("WireUserList", "WirePath", "", stored, sizeof stored, common::UserIniPath());
  EXPECT_STREQ(stored, "C:\\Tpl\\");
  // Over an existing file only after Yes.
  Types({"Base"});
  standin::ui::AnswerNextCommonDialog(TRUE, kWireTemplatesPath);
  standin::ui::AnswerNextBox(IDNO);
  schemora::SaveWireTemplate(mainWindow);
  EXPECT_EQ(Read(kWireTemplatesPath).size(), 53u + 2 * 177u);
  EXPECT_EQ(Messages().back(), 22115);
  // The import through the dialog; a cancelled dialog reads nothing.
  standin::ui::AnswerNextCommonDialog(TRUE, kWireTemplatesPath);
  EXPECT_EQ(schemora::LoadWireTemplate(mainWindow), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Base", "Two"}));
  standin::ui::AnswerNextCommonDialog(FALSE);
  EXPECT_EQ(schemora::LoadWireTemplate(mainWindow), 1);
}

// The export killed (SIGKILL) in the middle of its writes: the file is the template of a finished
// round, never a part of one.
TEST_F(WireTemplates, AKilledExportLeavesAWholeFile) {
  std::vector<std::string> names;
  for (int i = 0; i < 120; ++i) names.push_back("Type " + std::to_string(i));
  Types(names);
  auto round = [this](int r) {
    snprintf(At(0).name, sizeof At(0).name, "Round %i", r);
    return schemora::ExportWireTemplateFile(kWireTemplatesPath);
  };
  ASSERT_TRUE(round(0));
  constexpr int kKillAfter = 5;
  const int finished = testsupport::KillWhileWriting(round, kKillAfter, 1500, 1, testsupport::RoundReport::Finished);
  ASSERT_GE(finished, kKillAfter) << "the writer stopped on its own";
  const std::string file = Read(kWireTemplatesPath);
  ASSERT_EQ(file.size(), 53u + 120 * 177u);
  EXPECT_EQ(file.substr(0, 52), schemora::kWireTemplateHeader);
  const int written = atoi(file.c_str() + 53 + 2 + 6);
  EXPECT_GE(written, finished);
  EXPECT_LE(written, finished + 2);
}

}  // namespace
}  // namespace schemoratest
