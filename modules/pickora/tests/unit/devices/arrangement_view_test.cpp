// The arrangement view: where the picture of a code comes from and what the box says of it, the
// controls of the nominal datum, and the host's drawing state given back.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix_double.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "devices/arrangement_view.h"
#include "device_store_fixture.h"
#include "pickora_fixture.h"
#include "records/appl_dll_vez_mu.h"

namespace pickoratest {
namespace {

using standin::ui::RunCode;

class ArrangementViewTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    CreateDirectoryA("C:\\Store", nullptr);
    WriteDeviceStore(12, "C:\\Store\\");
    ASSERT_GE(DataBaseUnitOpen(12, "C:\\Store\\Keszulek.Msf", 0), 0);
    // The local arrangement store beside it: symbol 2048 "PLATE".
    const short levels[] = {1, 2048, 0};
    ASSERT_GE(CreateMasterDataFile(6, "C:\\Store\\", "Elrendez", levels, pickora::kArrangementSignature), 0);
    ASSERT_GE(DataBaseSetSegmens(6, 1, 2048, 3), 0);
    ASSERT_GE(DataBaseNameWrite(6, 1, 2048, "PLATE"), 0);
    DataBaseUnitClose(6);
  }
  void TearDown() override {
    DataBaseUnitClose(12);
    PickoraFixture::TearDown();
  }
  pickora::ArrangementChoice Choice(int nominal) {
    pickora::ArrangementChoice c;
    c.type = 2;
    c.nominal = nominal;
    c.typeName = "TYPE-B";
    c.headers[0] = "U";
    c.headers[1] = "?I";
    c.headers[2] = "";
    c.values[0] = "230V";
    c.folder = "C:\\Store\\";
    return c;
  }
};

std::string ArrangementViewText(HWND d, int id) {
  char text[200] = {0};
  GetDlgItemTextA(d, id, text, sizeof text);
  return text;
}

TEST_F(ArrangementViewTest, TheCodeSaysWhereThePictureComesFrom) {
  struct Case { int16_t code; bool typeNameOn; const char* source; const char* why; };
  const Case cases[] = {
      {5000, true, "Az elrendez\xe9si k\xe9p a k\xe9sz\xfcl\xe9k t\xedpushoz szerkesztett k\xe9p", "the type's own picture"},
      {10000, false, "Az elrendez\xe9si k\xe9p a n\xe9vleges adathoz szerkesztett k\xe9p", "the nominal datum's own"},
      {7048, false, "N\xe9vleges adathoz rendelt szimb\xf3lum: PLATE [2048]", "the last nominal symbol"},
      {2048, false, "T\xedpushoz rendelt elrendez\xe9si szimb\xf3lum: PLATE [2048]", "a type's symbol"},
      {7049, false, "Nincs elrendez\xe9si k\xe9p megadva!", "beyond the nominal symbols"},
      {-1, false, "Nincs elrendez\xe9si k\xe9p megadva!", "no reference"},
  };
  for (const Case& c : cases) {
    bool typeNameOn = !c.typeNameOn;
    std::string source, title;
    standin::ui::AnswerNextDialog("ElrendezesWiewBox", IDOK, {RunCode([&](HWND d) {
                                    typeNameOn = IsWindowEnabled(GetDlgItem(d, 32210)) != 0;
                                    source = ArrangementViewText(d, 1668);
                                    char t[200] = {0};
                                    GetWindowTextA(d, t, sizeof t);
                                    title = t;
                                  })});
    pickora::ShowArrangementView(mainWindow, c.code, "-K1", true, Choice(1));
    EXPECT_EQ(typeNameOn, c.typeNameOn) << c.why;
    EXPECT_EQ(source, c.source) << c.why;
    EXPECT_NE(title.find(" TYPE-B"), std::string::npos) << c.why;
  }
  EXPECT_FALSE(UnitOpen(6)) << "the local arrangement store is closed again";
}

TEST_F(ArrangementViewTest, TheNominalDatumsControlsFollowTheHeadersInUse) {
  struct Case { int nominal; int16_t code; bool shown[3]; bool enabled; bool nominalButton; const char* why; };
  const Case cases[] = {
      {1, 10000, {true, false, false}, true, true, "only the first header is in use"},
      {1, 5000, {true, false, false}, false, true, "a type's code: shown, not enabled"},
      {-1, 10000, {false, false, false}, false, false, "no nominal datum: hidden, its data button off"},
  };
  for (const Case& c : cases) {
    bool shown[3] = {}, enabled = false, button = false;
    standin::ui::AnswerNextDialog("ElrendezesWiewBox", IDCANCEL, {RunCode([&](HWND d) {
                                    for (int i = 0; i < 3; ++i) shown[i] = IsWindowVisible(GetDlgItem(d, 32412 + i)) != 0;
                                    enabled = IsWindowEnabled(GetDlgItem(d, 32412)) != 0;
                                    button = IsWindowEnabled(GetDlgItem(d, 32109)) != 0;
                                  })});
    pickora::ShowArrangementView(mainWindow, c.code, "-K1", true, Choice(c.nominal));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown[i], c.shown[i]) << c.why << " value " << i + 1;
    EXPECT_EQ(enabled, c.enabled) << c.why;
    EXPECT_EQ(button, c.nominalButton) << c.why;
  }
}

TEST_F(ArrangementViewTest, TheHostsViewComesBackAndAStoreThatDoesNotOpenShowsNoBox) {
  host->drawing_settings->viewWindowMin = {1, 2};
  host->drawing_settings->viewWindowMax = {30, 40};
  host->drawing_size->drawingScale = 0.5;
  double during = 0;
  DrawPoint windowDuring = {};
  standin::ui::AnswerNextDialog("ElrendezesWiewBox", IDOK, {RunCode([&](HWND) {
                                  during = host->drawing_size->drawingScale;
                                  windowDuring = host->drawing_settings->viewWindowMin;
                                })});
  pickora::ShowArrangementView(mainWindow, 7049, "-K1", true, Choice(1));
  EXPECT_EQ(during, 0.1);
  EXPECT_EQ(windowDuring.x, -2.5) << "an empty record: the -2.5 .. 2.5 frame";
  EXPECT_EQ(host->drawing_size->drawingScale, 0.5);
  EXPECT_EQ(host->drawing_settings->viewWindowMin.x, 1);
  EXPECT_EQ(host->drawing_settings->viewWindowMax.y, 40);
  EXPECT_EQ(host->page_redraw_callback, nullptr);

  standin::ui::ClearEvents();
  pickora::ArrangementChoice elsewhere = Choice(1);
  elsewhere.folder = "C:\\Nowhere\\";
  DataBaseSetErrorMapping([](int, const char*) {});
  pickora::ShowArrangementView(mainWindow, 2048, "-K1", true, elsewhere);
  DataBaseSetErrorMapping(nullptr);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "ElrendezesWiewBox");
  EXPECT_EQ(host->drawing_size->drawingScale, 0.5) << "given back on that path too";
}

// 32109 opens the nominal data view of the picker's type: its nominal data as rows (the current one
// selected), the values under the headers in use, and the picture each would show.
TEST_F(ArrangementViewTest, TheNominalDataButtonListsTheTypesNominalData) {
  datora::NominalEntry nominals[2] = {};
  nominals[0].element = 1;
  strcpy(nominals[0].text, "230V\t10A");
  nominals[1].element = 4;
  strcpy(nominals[1].text, "400V\t16A");
  pickora::ArrangementChoice choice = Choice(4);
  choice.nominals = nominals;
  choice.nominalCount = 2;
  int rows = -1, selected = -1;
  std::string titles[2], firstValue, secondColumn, picture;
  standin::ui::AnswerNextDialog("ElrendezesWiewBox", IDOK, {RunCode([&](HWND d) {
    standin::ui::AnswerNextDialog("NominalDataWiewBox", IDOK, {RunCode([&](HWND view) {
      HWND list = GetDlgItem(view, 1651);
      rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
      selected = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
      for (int c = 0; c < 2; ++c) {
        char text[64] = {0};
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = sizeof text;
        SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        titles[c] = text;
      }
      auto cell = [list](int row, int column) {
        char text[160] = {0};
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return std::string(text);
      };
      firstValue = cell(1, 0);
      secondColumn = cell(1, 1);
      picture = cell(1, 3);
    })});
    SendMessageA(d, WM_COMMAND, 32109, 0);
  })});
  pickora::ShowArrangementView(mainWindow, 10000, "-K1", true, choice);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(selected, 1) << "the picker's nominal datum";
  EXPECT_EQ(titles[0], "U");
  EXPECT_EQ(titles[1], "-") << "a header not in use";
  EXPECT_EQ(firstValue, "400V");
  EXPECT_EQ(secondColumn, "") << "nothing under a header not in use";
  EXPECT_FALSE(picture.empty());
}

}  // namespace
}  // namespace pickoratest
