// Certified databases: logos in list rows and buttons, the version records of plans and master
// databases with their warnings, the properties and version-history dialogs and the maker texts.
#include <standin/call_log.h>
#include <standin/display_list.h>

#include <commctrl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "qualified_fixture.h"

namespace hubrixtest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

class QualifiedIdentityTest : public QualifiedFixture {
 protected:
  // A plan store with a version record (element 14, segment 1 of level 0).
  int PlanWithVersions(const char* version, int circuit, int single, int optical) {
    const short levels[] = {32, 0};
    EXPECT_EQ(DataBaseUnitNewOpen(6, "C:\\Plan.Dat", levels), 0);
    QualifiedVersions v;
    memset(&v, 0, sizeof v);
    strcpy(v.version, version);
    v.numbers[0] = circuit, v.numbers[1] = single, v.numbers[2] = optical;
    DataBaseSegmensWrite(6, 0, 14, 1, &v, sizeof v);
    return 6;
  }
  void UseSymbols(int circuit, int single, int optical) {
    const int versions[3] = {circuit, single, optical};
    for (int k = 0; k < 3; ++k) {
      SymbolSlot(k).used = versions[k] >= 0;
      SymbolSlot(k).version = versions[k];
    }
  }
  // The blits drawn into a fresh memory bitmap by the drawing call.
  std::vector<standin::gdi::DrawOp> Blits(const std::function<void(HDC)>& draw) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateCompatibleBitmap(dc, 300, 100);
    HGDIOBJ old = SelectObject(dc, target);
    draw(dc);
    SelectObject(dc, old);
    DeleteDC(dc);
    std::vector<standin::gdi::DrawOp> out;
    for (const auto& op : standin::gdi::BitmapPainting(target).ops)
      if (op.call == standin::gdi::Call::BitBlt) out.push_back(op);
    DeleteObject(target);
    return out;
  }
};

TEST_F(QualifiedIdentityTest, LogosAreDrawnAtMost104By18) {
  struct Case {
    int width, height, drawnWidth, drawnHeight;
  };
  const Case cases[] = {{200, 40, 104, 18}, {50, 10, 50, 10}};
  int slot = 0;
  for (const Case& c : cases) {
    std::string name = "Logo" + std::to_string(slot);
    CertifiedStore s = Store(5, name);
    s.logo = BitmapFile(c.width, c.height);
    s.logoWidth = c.width, s.logoHeight = c.height;
    WriteStore(FileOf(5, name), s);
    ASSERT_GE(OpenQualifiedDataBase_Manufacturer(nullptr, 5, name.c_str(), 1), 17);
    ASSERT_NE(MakerSlot(5, slot).logo, nullptr);
    auto blits = Blits([&](HDC dc) { ManufacturerDLGListBMPDraw(dc, RECT{10, 20, 200, 40}, 2, slot); });
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].rect.left, 10);
    EXPECT_EQ(blits[0].rect.top, 18);
    EXPECT_EQ(blits[0].rect.right - blits[0].rect.left, c.drawnWidth);
    EXPECT_EQ(blits[0].rect.bottom - blits[0].rect.top, c.drawnHeight);
    ++slot;
  }
  EXPECT_FALSE(root->Exists("ZarvoWin32/Temp/ManufacturerLogo.Bmp")) << "the picture file is removed again";
}

// The logo's picture file is the loader's own: a file of the fixed old name that someone else
// put into the work folder first is neither used nor touched, two processes loading logos at once
// each get their own picture, and nothing is left behind.
TEST_F(QualifiedIdentityTest, LogoPicturesGoThroughFilesOfTheirOwn) {
  const std::vector<unsigned char> planted = BitmapFile(30, 7);
  root->WriteFile("ZarvoWin32/Temp/ManufacturerLogo.Bmp", std::string(planted.begin(), planted.end()));
  for (int k = 0; k < 2; ++k) {
    std::string name = "Own" + std::to_string(k);
    CertifiedStore s = Store(5, name);
    s.logo = BitmapFile(50 + 20 * k, 10 + k);
    s.logoWidth = 50 + 20 * k, s.logoHeight = 10 + k;
    WriteStore(FileOf(5, name), s);
  }
  auto widthOf = [](HBITMAP bitmap) {
    BITMAP b;
    memset(&b, 0, sizeof b);
    return bitmap && GetObjectA(bitmap, sizeof b, &b) ? static_cast<int>(b.bmWidth) : -1;
  };
  // One of the two databases in a second process, the other here, each opened and closed again
  // many times over, so that the loads overlap.
  fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  const int mine = child == 0 ? 1 : 0;
  const std::string name = "Own" + std::to_string(mine);
  int wrong = 0;
  for (int round = 0; round < 40; ++round) {
    if (OpenQualifiedDataBase_Manufacturer(nullptr, 5, name.c_str(), 1) < 17 ||
        widthOf(MakerSlot(5, 0).logo) != 50 + 20 * mine)
      ++wrong;
    CloseQualifiedDataBase_Manufacturer(nullptr, 5, 0);
  }
  if (child == 0) _exit(wrong == 0 ? 0 : 1);
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(wrong, 0) << "this process's logo";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process's logo";
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Temp/ManufacturerLogo.Bmp"), std::string(planted.begin(), planted.end()))
      << "someone else's file of the old name is left alone";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root->Host("ZarvoWin32/Temp"))) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1) << "no picture file is left behind";
}

TEST_F(QualifiedIdentityTest, AShortLogoLeavesTheSlotWithoutPicture) {
  CertifiedStore s = Store(6, "Short");
  s.logo = BitmapFile(20, 10);
  s.logoSizeField = static_cast<int>(s.logo.size()) + 100;
  WriteStore(FileOf(6, "Short"), s);
  ASSERT_GE(OpenQualifiedDataBase_Manufacturer(nullptr, 6, "Short", 1), 17);
  EXPECT_EQ(MakerSlot(6, 0).used, 1) << "the database is recorded all the same";
  EXPECT_EQ(MakerSlot(6, 0).logo, nullptr);
  EXPECT_EQ(Count(SystemLog(), "[S0035]"), 1);
  auto blits = Blits([&](HDC dc) { ManufacturerDLGListBMPDraw(dc, RECT{0, 5, 100, 20}, 3, 0); });
  EXPECT_TRUE(blits.empty());
}

TEST_F(QualifiedIdentityTest, PlanCheckWarnsOnceNamingEveryNewerKind) {
  struct Case {
    int recorded[3];
    int lines;
    const char* why;
  };
  const Case cases[] = {
      {{5, 0, 0}, 1, "only the circuit symbols are newer"},
      {{5, 9, 9}, 3, "all three kinds"},
      {{3, 1, 2}, 0, "nothing newer: no box"},
  };
  for (const Case& c : cases) {
    UseSymbols(3, 1, 2);
    int unit = PlanWithVersions("V10.0", c.recorded[0], c.recorded[1], c.recorded[2]);
    std::string text;
    AnswerStrovanBox(IDOK, &text);
    QualifiedVersions read;
    CheckPlanQualifiedVersions(mainWindow, 0, 1, 2, unit, &read);
    EXPECT_EQ(read.numbers[0], c.recorded[0]);
    EXPECT_EQ(Count(text, "' adatb\xe1zisnak!"), c.lines) << c.why << "\n" << text;
    EXPECT_EQ(Count(text, "Telep\xedtse a 'Min\xf5s\xedtett szimb\xf3lumok'"), c.lines ? 1 : 0) << c.why << ": one box";
    if (c.lines == 1) {
      EXPECT_NE(text.find("verzi\xf3: 3 <--> a mez\xf5 tervez\xe9sben a verzi\xf3: 5."), std::string::npos) << text;
    }
    standin::ui::ClearQueue();
    DataBaseUnitClose(unit);
    DeleteFileA("C:\\Plan.Dat");
  }
  CheckPlanQualifiedVersions(mainWindow, 0, 1, 2, 6, nullptr);  // a null buffer does nothing
}

TEST_F(QualifiedIdentityTest, VersionRecordsRiseOnlyForSelectedKindsAndKeepNewerRecords) {
  UseSymbols(7, 4, -1);
  int unit = PlanWithVersions("V10.0", 5, 6, 0);
  QualifiedVersions v;
  ASSERT_EQ(LoadPlanQualifiedVersions(unit, &v), 0);
  int writes = tabulon::testing::CountCalls("DataBaseSegmensWrite");
  SavePlanQualifiedVersions(-1, -1, -1, unit, v);
  SaveQualifiedDataVersions(-1, -1, -1, unit, &v);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), writes) << "no kind selected: nothing written";
  SavePlanQualifiedVersions(0, 1, 2, unit, v);
  ASSERT_EQ(LoadPlanQualifiedVersions(unit, &v), 0);
  EXPECT_EQ(v.numbers[0], 7) << "raised to the version in use";
  EXPECT_EQ(v.numbers[1], 6) << "a lower version in use never lowers the record";

  // A record of another version is not ours to read or to overwrite.
  QualifiedVersions newer;
  memset(&newer, 0, sizeof newer);
  strcpy(newer.version, "V10.1");
  newer.numbers[0] = 99;
  DataBaseSegmensWrite(unit, 0, 14, 1, &newer, sizeof newer);
  standin::ui::AnswerNextDialog("StrovanBox", IDOK);
  EXPECT_NE(LoadPlanQualifiedVersions(unit, &v), 0);
  EXPECT_EQ(v.numbers[0], 0) << "reads as zero";
  EXPECT_LT(WritePlanQualifiedVersions(unit, v), 0);
  QualifiedVersions kept;
  int length = 0;
  DataBaseSegmensRead(unit, 0, 14, 1, &kept, sizeof kept, &length);
  EXPECT_EQ(kept.numbers[0], 99) << "the newer record stays as it was";
  DataBaseUnitClose(unit);

  // A master database keeps its record in element 1, segment 12; a missing one reads as zero.
  const short levels[] = {16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(7, "C:\\Master.Msf", levels), 0);
  EXPECT_NE(LoadQualifiedDataVersions(7, &v), 0);
  memset(&v, 0, sizeof v);
  SaveQualifiedDataVersions(0, -1, -1, 7, &v);
  ASSERT_EQ(LoadQualifiedDataVersions(7, &v), 0);
  EXPECT_EQ(v.numbers[0], 7);
  EXPECT_STREQ(v.version, "V10.0");
  EXPECT_EQ(LoadQualifiedDataVersions(7, nullptr), 0);
  DataBaseUnitClose(7);
}

TEST_F(QualifiedIdentityTest, VersionHistoryListsEveryVersionUpToTheElements) {
  CertifiedStore s = Store(5, "Acme");
  s.versionCount = 3;
  for (int i = 0; i < 3; ++i) {
    QualifiedVersionEntry e;
    memset(&e, 0, sizeof e);
    snprintf(e.date, sizeof e.date, "2023.0%i.01.", i + 1);
    snprintf(e.context, sizeof e.context, "Context %i", i);
    snprintf(e.service, sizeof e.service, "Service %i", i);
    s.history.push_back(e);
  }
  WriteStore(FileOf(5, "Acme"), s);
  ManufacturerRef maker;
  memset(&maker, 0, sizeof maker);
  strcpy(maker.name, "Acme");
  maker.version = 5;

  std::string shownVersion, shownContext, count, name;
  std::vector<std::string> rows, contexts;
  int selected = -1;
  COLORREF colours[6] = {};
  standin::ui::AnswerNextDialog(
      "QualifiedDataBaseBoxProperty", IDOK,
      {RunCode([&](HWND d) {
         char b[256];
         GetDlgItemTextA(d, 32121, b, sizeof b), shownVersion = b;
         GetDlgItemTextA(d, 32123, b, sizeof b), shownContext = b;
         GetDlgItemTextA(d, 32112, b, sizeof b), count = b;
         GetDlgItemTextA(d, 1617, b, sizeof b), name = b;
       }),
       ClickOn(32114)});
  standin::ui::AnswerNextDialog("QualifiedDataBaseVersionsBox", IDOK, {RunCode([&](HWND d) {
                                  HWND list = GetDlgItem(d, 1001);
                                  for (int i = 0; i < ListView_GetItemCount(list); ++i) {
                                    char b[260] = {0};
                                    ListView_GetItemText(list, i, 0, b, sizeof b);
                                    rows.push_back(b);
                                    ListView_GetItemText(list, i, 2, b, sizeof b);
                                    contexts.push_back(b);
                                    // Each row drawn as the list would draw it.
                                    HDC dc = CreateCompatibleDC(nullptr);
                                    HBITMAP bitmap = CreateCompatibleBitmap(dc, 600, 20);
                                    HGDIOBJ old = SelectObject(dc, bitmap);
                                    DRAWITEMSTRUCT item;
                                    memset(&item, 0, sizeof item);
                                    item.CtlType = ODT_LISTVIEW;
                                    item.CtlID = 1001;
                                    item.itemID = static_cast<UINT>(i);
                                    item.hwndItem = list;
                                    item.hDC = dc;
                                    item.rcItem = RECT{0, 0, 600, 16};
                                    SendMessageA(d, WM_DRAWITEM, 1001, reinterpret_cast<LPARAM>(&item));
                                    SelectObject(dc, old);
                                    DeleteDC(dc);
                                    for (const auto& op : standin::gdi::BitmapPainting(bitmap).ops)
                                      if (standin::gdi::CallName(op.call) == std::string("DrawText")) colours[i] = op.textColor;
                                    DeleteObject(bitmap);
                                  }
                                  selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
                                })});
  GetQualifiedDataBase_Property(mainWindow, maker, 5, 1001);
  EXPECT_EQ(name, "Acme");
  EXPECT_EQ(count, "V-0003");
  EXPECT_EQ(shownVersion, "V-0005 - !!!");
  EXPECT_NE(shownContext.find("\xfajabb, mint az adatb\xe1zis\xe9"), std::string::npos) << shownContext;
  ASSERT_EQ(rows.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)], "V-000" + std::to_string(i));
  EXPECT_EQ(contexts[1], "Context 1");
  EXPECT_EQ(contexts[3], "Current") << "the version count's row shows the data sheet";
  EXPECT_NE(contexts[4].find("nincs az adatb\xe1zisban"), std::string::npos);
  EXPECT_EQ(selected, 5) << "the element's version is the selected row";
  EXPECT_EQ(colours[4], RGB(255, 0, 0));
  EXPECT_EQ(colours[5], RGB(255, 0, 0));
  EXPECT_NE(colours[3], RGB(255, 0, 0));
  EXPECT_EQ(DialogsNamed("QualifiedDataBaseVersionsBox"), 1);
}

TEST_F(QualifiedIdentityTest, PropertiesOfAnOlderElementShowItsHistoryContext) {
  CertifiedStore s = Store(6, "Acme");
  s.versionCount = 2;
  QualifiedVersionEntry e;
  memset(&e, 0, sizeof e);
  strcpy(e.context, "First release");
  s.history = {e, e};
  WriteStore(FileOf(6, "Acme"), s);
  ManufacturerRef maker;
  memset(&maker, 0, sizeof maker);
  strcpy(maker.name, "Acme");
  maker.version = 0;
  std::string context;
  standin::ui::AnswerNextDialog("QualifiedDataBaseBoxProperty", IDCANCEL, {RunCode([&](HWND d) {
                                  char b[256];
                                  GetDlgItemTextA(d, 32123, b, sizeof b);
                                  context = b;
                                }),
                                                                           ClickOn(2082)});
  GetQualifiedDataBase_Property(mainWindow, maker, 6, 1001);
  EXPECT_EQ(context, "First release");
  EXPECT_EQ(CallsStartingWith("HtmlHelp").size(), 1u);
  EXPECT_NE(CallsStartingWith("HtmlHelp")[0].find("147"), std::string::npos);

  maker.version = -1;
  standin::ui::AnswerNextDialog("QualifiedDataBoxProperty", IDOK);
  GetQualifiedDataBase_Property(mainWindow, maker, 6, 1001);
  EXPECT_EQ(DialogsNamed("QualifiedDataBoxProperty"), 1) << "an element without a version";
  memset(maker.name, 0, sizeof maker.name);
  GetQualifiedDataBase_Property(mainWindow, maker, 6, 1001);
  EXPECT_EQ(DialogsNamed("QualifiedDataBaseBoxProperty") + DialogsNamed("QualifiedDataBoxProperty"), 2)
      << "an empty maker shows nothing";
}

TEST_F(QualifiedIdentityTest, MakerTextsAndLogoButtons) {
  struct Case {
    const char* name;
    int number, size;
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"Acme", 0, 32, " ---", "no maker chosen"},
      {"Acme", -1, 32, " ---", "no maker chosen"},
      {"", 2, 32, "<L\xe9tes\xedtm\xe9ny>", "a chosen maker without a name: the facility's database"},
      {"Acme", 1, 32, "Acme", "the maker's name"},
      {"Acme", 1, 3, "Ac", "cut to the buffer"},
  };
  ManufacturerRef maker;
  char text[32];
  for (const Case& c : cases) {
    memset(&maker, 0, sizeof maker);
    strcpy(maker.name, c.name);
    GetManufacturerNameText(maker, c.number, text, c.size);
    EXPECT_STREQ(text, c.text) << c.why;
  }
  memset(&maker, 0, sizeof maker);
  GetManufacturerNameText(maker, text, sizeof text);
  EXPECT_STREQ(text, "<L\xe9tes\xedtm\xe9ny>") << "the module framework's form stands for a chosen maker";
  strcpy(maker.name, "Acme");

  WriteMaker(5, "Acme");
  EXPECT_EQ(DrawManufacturerLogoButton(mainWindow, 1, maker, 5, 0), 0) << "no maker chosen";
  EXPECT_EQ(DrawManufacturerLogoButton(mainWindow, 1, maker, 2, 1), 0) << "not a maker kind";
  EXPECT_EQ(DrawManufacturerLogoButton(mainWindow, 1, maker, 5, 1), 1);
  EXPECT_EQ(MakerSlot(5, 0).used, 1) << "the maker's database was opened to find its logo";
}

TEST_F(QualifiedIdentityTest, IdentityCheckGivesTheUnscrambledIdentityOrReportsWhatDiffers) {
  struct Case {
    void (*spoil)(CertifiedStore&);
    int result;
    const char* code;
    const char* why;
  };
  const Case cases[] = {
      {[](CertifiedStore&) {}, 0, nullptr, "a valid identity"},
      {[](CertifiedStore& s) { s.marker = false; }, 1, "[S0044]", "another certification marker"},
      {[](CertifiedStore& s) { s.sheetVersion = "V9.90"; }, 1, "[S0045]", "a data sheet of another version"},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string name = "Id" + std::to_string(n++);
    CertifiedStore s = Store(5, name);
    c.spoil(s);
    WriteStore(FileOf(5, name), s);
    ASSERT_EQ(DataBaseUnitOpen(30, FileOf(5, name).c_str(), 0), 0);
    char owner[7];
    QualifiedDataSheet sheet;
    std::string text;
    if (c.code) AnswerStrovanBox(IDOK, &text);
    EXPECT_EQ(LoadQualifiedDataBase_ManufacturerData(c.code ? mainWindow : nullptr, 30, owner, &sheet), c.result)
        << c.why;
    if (c.code) {
      EXPECT_EQ(Count(SystemLog(), c.code), 1) << c.why;
      EXPECT_NE(text.find("Az adatb\xe1zisban\n"), std::string::npos) << c.why << ": " << text;
    } else {
      EXPECT_STREQ(owner, "MKR001");
      EXPECT_STREQ(sheet.name, name.c_str());
      EXPECT_STREQ(sheet.first_text, "First text");
      EXPECT_EQ(sheet.version_count, 2);
    }
    standin::ui::ClearQueue();
    DataBaseUnitClose(30);
  }
}

TEST_F(QualifiedIdentityTest, SymbolPropertiesAndTheMakersVersionCheckOnOpening) {
  CertifiedStore symbols = Store(0, "Zarvo-Standard");
  symbols.versionCount = 3;
  WriteStore(FileOf(0, "Zarvo-Standard"), symbols);
  std::string version, file;
  standin::ui::AnswerNextDialog("QualifiedSymbolsBox", IDOK, {RunCode([&](HWND d) {
                                  char b[256];
                                  GetDlgItemTextA(d, 32112, b, sizeof b), version = b;
                                  GetDlgItemTextA(d, 1846, b, sizeof b), file = b;
                                }),
                                                               ClickOn(2082)});
  GetQualifiedSymbols_Property(mainWindow, 0, 1001);
  EXPECT_EQ(DialogsNamed("QualifiedSymbolsBox"), 1);
  EXPECT_EQ(version, "V-0003");
  EXPECT_EQ(file, FileOf(0, "Zarvo-Standard"));
  ASSERT_EQ(CallsStartingWith("HtmlHelp").size(), 1u);
  EXPECT_NE(CallsStartingWith("HtmlHelp")[0].find("148"), std::string::npos) << "the symbol databases' topic";

  // A device database made with version 5 of the circuit symbols, while version 3 is in use: once
  // its logo is painted, the dialog checks the database's own version record and warns.
  CertifiedStore acme = Store(5, "Acme");
  WriteStore(FileOf(5, "Acme"), acme);
  ASSERT_EQ(DataBaseUnitOpen(30, FileOf(5, "Acme").c_str(), 1), 0);
  QualifiedVersions made;
  memset(&made, 0, sizeof made);
  strcpy(made.version, "V10.0");
  made.numbers[0] = 5;
  DataBaseSegmensWrite(30, 0, 1, 12, &made, sizeof made);
  DataBaseUnitClose(30);
  ManufacturerRef maker;
  memset(&maker, 0, sizeof maker);
  strcpy(maker.name, "Acme");
  maker.version = 2;
  bool waitHidden = false;
  std::string warning;
  standin::ui::AnswerNextDialog("QualifiedDataBaseBoxProperty", IDOK, {RunCode([&](HWND d) {
                                  AnswerStrovanBox(IDOK, &warning);
                                  DRAWITEMSTRUCT item;
                                  memset(&item, 0, sizeof item);
                                  item.CtlType = ODT_BUTTON;
                                  item.CtlID = 4104;
                                  item.hwndItem = GetDlgItem(d, 4104);
                                  item.hDC = GetDC(item.hwndItem);
                                  SendMessageA(d, WM_DRAWITEM, 4104, reinterpret_cast<LPARAM>(&item));
                                  ReleaseDC(item.hwndItem, item.hDC);
                                  SendMessageA(d, WM_TIMER, 4002, 0);
                                  waitHidden = !IsWindowVisible(GetDlgItem(d, 4001));
                                })});
  GetQualifiedDataBase_Property(mainWindow, maker, 5, 1001);
  EXPECT_TRUE(waitHidden) << "the wait text goes";
  EXPECT_NE(warning.find("Az adatb\xe1zis k\xe9sz\xedt\xe9se sor\xe1n"), std::string::npos) << warning;
  EXPECT_NE(warning.find("verzi\xf3: 3 <--> a 'Gy\xe1rt\xf3i' adatb\xe1zis k\xe9sz\xedt\xe9skor a verzi\xf3: 5."),
            std::string::npos)
      << warning;
}

}  // namespace
}  // namespace hubrixtest
