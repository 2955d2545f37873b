// The dBase conversion: [DbaseTxtKonvert] read, clamped and written only where it changed; the
// dialog "DbaseTextBox" on its edit copy (OK takes it, Cancel leaves the caller's changed flag);
// the choice shown; the Confix stand-in bound for a run (its default table from iconv, the
// library missing, an entry missing, the switch off) and a table converted through it.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <standin/ui_script.h>
#include <testsupport/module_fixture.h>
#include <testsupport/scratch.h>

#include "common/base/user_ini.h"
#include "libs/dbase/code_page_conversion.h"
#include "libs/dbase/dbase_table.h"

namespace dbase {
namespace {

// The tests run the settings, the dialog and the library binding against files laid out under the
// fixture's root folder. The settings live in static state that outlasts a test, so the fixture
// forgets them before and after each one. The first tests check the table file, the settings and
// the dialog; the later ones bind the library, convert single texts through it and finally write a
// whole table with its converter.
constexpr char kUserIni[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";

// The file is read in binary, so a table's bytes arrive unchanged. A file that cannot be opened
// gives an empty string.
std::string HostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class CodePageConversionTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    ForgetDbaseTxtKonvert();
  }
  void TearDown() override {
    ForgetDbaseTxtKonvert();
    ModuleFixture::TearDown();
  }
  // The built Confix (or the copy without StringEkezetKonv) and the default table laid out under
  // "ZarvoWin32\".
  void LayOutConfix(bool withConvert = true) {
    // The variant is written under the same name, Confix.dll, so that Bind loads it and fails only
    // when it asks for the second entry.
    const std::string library = withConvert
                                    ? testsupport::InstallationDir() + "/ZarvoWin32/Confix.dll"
                                    : testsupport::InstallationDir() + "/../confix_variants/ConfixWithoutConvert.dll";
    root->WriteFile("ZarvoWin32/Confix.dll", HostFile(library));
    root->WriteFile("ZarvoWin32/1250_852.klp", Table());
  }
  static std::string Table() { return HostFile(testsupport::InstallationDir() + "/ZarvoWin32/1250_852.klp"); }
  static std::string Get(const char* key) {
    char text[64] = {0};
    // The fallback "(none)" tells a key that was never written from one that holds a value.
    GetPrivateProfileStringA("DbaseTxtKonvert", key, "(none)", text, sizeof text, kUserIni);
    return text;
  }
  // The texts of the message boxes shown since the last call.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) out.push_back(e.name);
    // The events are cleared after reading, so the next call reports only newer boxes.
    standin::ui::ClearEvents();
    return out;
  }
};

TEST_F(CodePageConversionTest, TheDefaultTableMapsWindows1250ToCodePage852ByteForByte) {
  const std::string table = Table();
  // One entry for each byte value is needed, as the byte itself is the index. The size is asserted
  // because the lines below index up to 0xFF.
  ASSERT_EQ(table.size(), 256u);
  // The lower half maps to itself, so plain letters, digits and punctuation come out of the
  // conversion unchanged.
  for (int b = 0; b < 0x80; ++b) EXPECT_EQ(static_cast<uint8_t>(table[b]), b);
  EXPECT_EQ(static_cast<uint8_t>(table[0xF5]), 0x8B) << "\xF5 (o double acute)";
  EXPECT_EQ(static_cast<uint8_t>(table[0xE1]), 0xA0) << "a acute";
  EXPECT_EQ(static_cast<uint8_t>(table[0xDB]), 0xEB) << "U double acute";
  int unmapped = 0;
  for (int b = 0x80; b < 0x100; ++b) unmapped += table[b] == '?';
  EXPECT_EQ(unmapped, 29) << "the bytes without an equivalent keep the length as '?'";
}

TEST_F(CodePageConversionTest, TheSettingsAreReadClampedAndWrittenWhereTheyChanged) {
  LoadDbaseTxtKonvert();
  EXPECT_EQ(DbaseConversion().KonvertIs, 1);
  EXPECT_STREQ(DbaseConversion().FileName, "1250_852.klp");
  SaveDbaseTxtKonvert();
  EXPECT_EQ(Get("KonvertIs"), "(none)") << "nothing changed: nothing written";

  WritePrivateProfileStringA("DbaseTxtKonvert", "KonvertIs", "7", kUserIni);
  WritePrivateProfileStringA("DbaseTxtKonvert", "FileName", "a_name_of_twenty_five.klp", kUserIni);
  // The state is set back to the defaults, so that the values checked next come from the file and
  // not from the load above.
  ForgetDbaseTxtKonvert();
  LoadDbaseTxtKonvert();
  EXPECT_EQ(DbaseConversion().KonvertIs, 1) << "clamped";
  // The name in the file has 25 characters; the first 20 remain and the extension is lost with the
  // rest.
  EXPECT_STREQ(DbaseConversion().FileName, "a_name_of_twenty_fiv") << "20 characters";

  DbaseConversion().KonvertIs = 0;
  SaveDbaseTxtKonvert();
  EXPECT_EQ(Get("KonvertIs"), "0");

  // An empty name in memory becomes the default before reading.
  WritePrivateProfileStringA("DbaseTxtKonvert", "FileName", nullptr, kUserIni);
  DbaseConversion().FileName[0] = 0;
  LoadDbaseTxtKonvert();
  EXPECT_STREQ(DbaseConversion().FileName, "1250_852.klp");
}

TEST_F(CodePageConversionTest, TheDialogChangesTheLiveSettingsOnlyOnOk) {
  root->WriteFile("Res/DbaseRc.dll", HostFile(testsupport::SourceDir() + "/libs/dbase/res/Dbase.rc"));
  HINSTANCE resources = LoadLibraryA("C:\\Res\\DbaseRc.dll");
  ASSERT_NE(resources, nullptr);
  // The dialog lists the files it finds in the folder, so both tables must exist before a row can
  // be picked by its text.
  root->WriteFile("ZarvoWin32/1250_852.klp", Table());
  root->WriteFile("ZarvoWin32/Own.klp", Table());
  LoadDbaseTxtKonvert();

  int changed = 0;
  // Both the table and the switch are changed before Cancel, so the checks below show that neither
  // reached the live settings.
  standin::ui::AnswerNextDialog("DbaseTextBox", IDCANCEL,
                                {standin::ui::PickRowText(393, "Own.klp"), standin::ui::SetCheckState(1425, 0)});
  EXPECT_EQ(ChooseDbaseCodePageDlg(mainWindow, resources, &changed, 0), 0);
  EXPECT_EQ(changed, 0) << "Cancel leaves the caller's flag";
  EXPECT_STREQ(DbaseConversion().FileName, "1250_852.klp");
  EXPECT_EQ(DbaseConversion().KonvertIs, 1);

  // The switch is not touched this time. It is still on, because the dialog started from a fresh
  // copy of the live settings and not from the cancelled one.
  standin::ui::AnswerNextDialog("DbaseTextBox", IDOK, {standin::ui::PickRowText(393, "Own.klp")});
  EXPECT_EQ(ChooseDbaseCodePageDlg(mainWindow, resources, &changed, 0), 1);
  EXPECT_EQ(changed, 1);
  EXPECT_STREQ(DbaseConversion().FileName, "Own.klp");

  // Switched off, the list cannot be used and the choice shows the dashes.
  standin::ui::AnswerNextDialog("DbaseTextBox", IDOK,
                                {standin::ui::SetCheckState(1425, 0), standin::ui::RunCode([](HWND d) {
                                   // This runs while the dialog is open, after the check box was
                                   // cleared, as the list's state can only be seen then.
                                   EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 393)));
                                 })});
  ChooseDbaseCodePageDlg(mainWindow, resources, &changed, 0);
  EXPECT_EQ(DbaseConversion().KonvertIs, 0);
  // The text is set by control number, so a child window with the number 1617 is made to receive
  // it.
  HWND shown = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, mainWindow, reinterpret_cast<HMENU>(1617),
                               nullptr, nullptr);
  ASSERT_NE(shown, nullptr);
  ShowDbaseCodePageChoice(mainWindow, 1617, 1515);
  char text[32] = {0};
  GetWindowTextA(shown, text, sizeof text);
  EXPECT_STREQ(text, " - - -");
  DestroyWindow(shown);
  FreeLibrary(resources);
}

TEST_F(CodePageConversionTest, ARunConvertsThroughConfixOrGoesOnUnconverted) {
  struct Case {
    int layout;  // 0 none, 1 Confix, 2 Confix without StringEkezetKonv
    int switchOn;
    bool dbase;
    bool converts;
    const char* message;  // the one box shown, or null
  };
  const Case kCases[] = {
      {1, 1, true, true, nullptr},
      {1, 0, true, false, nullptr},
      {1, 1, false, false, nullptr},
      {0, 1, true, false, "Confix.dll"},
      {2, 1, true, false, "StringEkezetKonv"},
  };
  for (const Case& c : kCases) {
    // The library of the case before is removed, so that layout 0 really finds none.
    DeleteFileA("C:\\ZarvoWin32\\Confix.dll");
    if (c.layout) LayOutConfix(c.layout == 1);
    DbaseConversion().KonvertIs = c.switchOn;
    standin::ui::ClearEvents();
    ConfixBinding binding;
    EXPECT_EQ(binding.Bind(c.dbase), c.converts) << c.layout << c.switchOn;
    // The boxes are collected right after Bind, so they belong to this case alone.
    const std::vector<std::string> boxes = Boxes();
    if (c.message) {
      // The count is asserted, not just expected, because the next line reads the first element.
      ASSERT_EQ(boxes.size(), 1u) << c.message;
      EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
    } else {
      EXPECT_TRUE(boxes.empty()) << boxes[0];
    }
    if (!c.converts) {
      EXPECT_EQ(binding.converter(), nullptr);
      continue;
    }
    // Bytes F5 and E1 become 8B and A0 and the plain characters stay, so the text keeps its length
    // of 11.
    char text[128] = "\xF5rz\xE1s AE.01";
    binding.converter()(text);
    EXPECT_STREQ(text, "\x8Brz\xA0s AE.01");
    binding.Release();
  }
}

TEST_F(CodePageConversionTest, ConfixTakesOnlyAPlainTableNameOfItsFolder) {
  LayOutConfix();
  CreateDirectoryA("C:\\Other", nullptr);
  // This is a complete table outside the library's folder, so a text left unconverted shows that
  // its path was refused, not that its content was bad.
  root->WriteFile("Other/1250_852.klp", Table());
  // With 255 bytes the table is one short of the 256 it needs.
  root->WriteFile("ZarvoWin32/Short.klp", Table().substr(0, 255));
  for (const char* name : {"..\\Other\\1250_852.klp", "C:\\Other\\1250_852.klp", "Short.klp", "Missing.klp", ""}) {
    strcpy(DbaseConversion().FileName, name);
    ConfixBinding binding;
    // Bind succeeds for each of these names: its result tells that the library and its entries
    // were found, not that a table was loaded.
    ASSERT_TRUE(binding.Bind(true)) << name;
    char text[128] = "\xF5";
    binding.converter()(text);
    EXPECT_STREQ(text, "\xF5") << name << ": no table, no conversion";
  }
}

TEST_F(CodePageConversionTest, AConvertedTableHoldsCodePage852Bytes) {
  LayOutConfix();
  // The binding is declared before the table and so destroyed after it, which keeps the converter
  // valid as long as the table may call it.
  ConfixBinding binding;
  ASSERT_TRUE(binding.Bind(true));
  TableWriter table("C:\\ZarvoWin32\\T.Dbf", {{"SORSZAM", 6}, {"MEZO", 17}}, binding.converter());
  ASSERT_TRUE(table.Create());
  table.BeginRecord();
  // The number field gets a byte that the table would change, so a conversion applied to it by
  // mistake would show.
  table.SetPlain(0, "\xF5");
  table.SetText(1, "\xF5\xE1");
  ASSERT_TRUE(table.WriteRecord());
  // The substring starts behind the deletion flag: six bytes of SORSZAM, F5 and five blanks, then
  // the first two bytes of MEZO, 8B A0.
  EXPECT_EQ(table.record().substr(1, 8), "\xF5     \x8B\xA0") << "SORSZAM as written, the text converted";
  ASSERT_TRUE(table.Finish());
}

}  // namespace
}  // namespace dbase
