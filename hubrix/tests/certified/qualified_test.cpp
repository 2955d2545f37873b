// Certified databases: the kind state of "Qualified.Ini", detection, opening with the identity
// checks, reopening with owner rights, closing, selection, the shut-down writing of the state, and
// the symbol-number units.
#include "qualified_fixture.h"

namespace hubrixtest {
namespace {

class QualifiedTest : public QualifiedFixture {};

TEST_F(QualifiedTest, KindStateReadsDefaultsAndLimitsItsNumbers) {
  struct Case {
    const char* liftType;
    const char* liftData;
    int type, data;
    const char* why;
  };
  const Case cases[] = {
      {nullptr, nullptr, -1, -1, "missing keys are unset"},
      {"9", "48", 4, 47, "values above their ranges are limited"},
      {"2", "99", 2, 47, "LiftData 99 is the last slot"},
      {"-3", "-1", -1, -1, "negative values are unset"},
      {"-", "-", -1, -1, "a dash is unset"},
  };
  int kind = 3;
  for (const Case& c : cases) {
    const char* section = kind == 3 ? "Dispozition" : kind == 4 ? "Cabinet" : kind == 5 ? "Device" : kind == 6 ? "Cable" : "Terminal";
    if (c.liftType) IniValue(section, "LiftType", c.liftType);
    if (c.liftData) IniValue(section, "LiftData", c.liftData);
    ASSERT_EQ(GetQualifiedDataBaseStateType_Manufacturer(nullptr, kind), 1);
    const QualifiedKindState& k = Table().kinds[kind];
    EXPECT_EQ(k.lift_type, c.type) << c.why;
    EXPECT_EQ(k.lift_data, c.data) << c.why;
    if (!c.liftType) {
      EXPECT_EQ(k.qualified, 1) << "certified use is on by default";
      EXPECT_EQ(k.select + k.select_from_all + k.alphabetic + k.life_way, 0) << "the flags are off by default";
      EXPECT_EQ(k.name[0], 0);
    }
    ++kind;
  }
  EXPECT_EQ(GetQualifiedDataBaseStateType_Manufacturer(nullptr, 9), 0);
  IniValue("Logical", "LiftType", "3");
  ASSERT_EQ(GetQualifiedDataBaseStateType_Symbol(nullptr, 0), 1);
  EXPECT_EQ(Table().kinds[0].lift_type, 3);
  EXPECT_EQ(Table().kinds[0].lift_data, -1);
}

TEST_F(QualifiedTest, PropertiesReadDefaultsAndWriteOnlyChanges) {
  int value = 0, remembered = 7;
  LoadQualifiedDataBaseState_Property_Int(nullptr, 5, "Width", &value, &remembered, 0, 100);
  EXPECT_EQ(value, 7) << "missing: the remembered value";
  IniValue("Device", "Width", "250");
  LoadQualifiedDataBaseState_Property_Int(nullptr, 5, "Width", &value, &remembered, 0, 100);
  EXPECT_EQ(value, 100);
  EXPECT_EQ(remembered, 100);
  IniValue("Device", "Width", "*");
  remembered = 3;
  LoadQualifiedDataBaseState_Property_Int(nullptr, 5, "Width", &value, &remembered, 0, 100);
  EXPECT_EQ(value, 3) << "\"*\" keeps the remembered value";

  int stored = 4;
  SaveQualifiedDataBaseState_Property_Int(nullptr, 5, "Other", &stored, 4);
  EXPECT_EQ(IniText("Device", "Other"), "<missing>") << "an unchanged value is not written";
  SaveQualifiedDataBaseState_Property_Int(nullptr, 5, "Other", &stored, 9);
  EXPECT_EQ(IniText("Device", "Other"), "9");
  double d = 0;
  SaveQualifiedDataBaseState_Property_Double(nullptr, 5, "Scale", &d, 1.25);
  EXPECT_EQ(IniText("Device", "Scale"), "1.250");
  int flag = 0;
  SaveQualifiedDataBaseState_Property_State(nullptr, 5, "On", &flag, 1);
  EXPECT_EQ(LoadQualifiedDataBaseState_Property_State(nullptr, 5, "On"), 1);
  char text[16] = "old";
  SaveQualifiedDataBaseState_Property(nullptr, 5, "Text", text, "new", sizeof text);
  char back[16] = {0};
  LoadQualifiedDataBaseState_Property(nullptr, 5, "Text", "x", back, sizeof back);
  EXPECT_STREQ(back, "new");
}

TEST_F(QualifiedTest, DetectionTakesMakerNamesInListingOrder) {
  WriteMaker(5, "Bolt");
  WriteMaker(5, "Acme");
  root->WriteFile("ZarvoWin32/Manufacturers/-Keszulek.Msf", "x");
  root->WriteFile("ZarvoWin32/Manufacturers/Acme-Extra-Keszulek.Msf", "x");
  ASSERT_EQ(DetectionQualifiedDataBaseType_Manufacturer(nullptr, 5), 1);
  EXPECT_STREQ(MakerSlot(5, 0).name, "Acme");
  EXPECT_STREQ(MakerSlot(5, 1).name, "Bolt");
  EXPECT_EQ(MakerSlot(5, 2).used, 0) << "a name starting with '-' and a foreign ending are skipped";
  EXPECT_EQ(MakerSlot(5, 0).version, 2);
  EXPECT_STREQ(MakerSlot(5, 0).text_b, "First text");
  EXPECT_STREQ(MakerSlot(5, 0).text_a, "Second text");
  EXPECT_STREQ(MakerSlot(5, 0).owner_code, "MKR001");
  EXPECT_EQ(DetectionQualifiedDataBaseType_Manufacturer(nullptr, 2), 0);
}

TEST_F(QualifiedTest, OpeningAnOpenDatabaseGivesItsUnitAgain) {
  WriteMaker(6, "Acme");
  int unit = OpenQualifiedDataBase_Manufacturer(nullptr, 6, "Acme", 1);
  ASSERT_GE(unit, 17);
  int opens = tabulon::testing::CountCalls("DataBaseUnitOpen");
  EXPECT_EQ(OpenQualifiedDataBase_Manufacturer(nullptr, 6, "Acme", 1), unit);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitOpen"), opens) << "no second open";

  CloseQualifiedDataBase_Manufacturer(nullptr, 6, 0);
  EXPECT_EQ(MakerSlot(6, 0).unit, 0);
  EXPECT_EQ(MakerSlot(6, 0).used, 1) << "a closed database stays recorded";
  int again = OpenQualifiedDataBase_Manufacturer(nullptr, 6, "Acme", 1);
  EXPECT_GE(again, 17);
  EXPECT_EQ(MakerSlot(6, 0).unit, again) << "reopened in its slot";
  EXPECT_EQ(GetOpenedQualifiedDataBase_Manufacturer(nullptr, 6, "Acme"), 2);
  EXPECT_EQ(GetQualifiedDataBase_Manufacturer_ListaNumber(nullptr, 6, "Acme"), 0);
  EXPECT_EQ(GetQualifiedDataBase_Manufacturer_ListaNumber(nullptr, 6, "Nobody"), -1);
}

TEST_F(QualifiedTest, IdentityFailuresKeepTheUnitButRecordNothing) {
  struct Case {
    void (*spoil)(CertifiedStore&);
    const char* code;
    const char* why;
  };
  const Case cases[] = {
      {[](CertifiedStore& s) { s.signature = "Something else"; }, "[S0027]", "another signature"},
      {[](CertifiedStore& s) { s.segments = 12; }, "[S0028]", "fewer than 15 segments"},
      {[](CertifiedStore& s) { s.marker = false; }, "[S0030]", "another certification marker"},
      {[](CertifiedStore& s) { s.sheetVersion = "V9.90"; }, "[S0031]", "another data sheet version"},
      {[](CertifiedStore& s) { s.sheetName = "Other"; }, "[S0032]", "the data sheet names another maker"},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string name = "Maker" + std::to_string(n++);
    CertifiedStore s = Store(5, name);
    c.spoil(s);
    WriteStore(FileOf(5, name), s);
    int unit = OpenQualifiedDataBase_Manufacturer(nullptr, 5, name.c_str(), 1);
    EXPECT_GE(unit, 17) << c.why << ": the caller still gets the unit";
    EXPECT_EQ(GetQualifiedDataBase_Manufacturer_ListaNumber(nullptr, 5, name.c_str()), -1) << c.why;
    EXPECT_EQ(Count(SystemLog(), c.code), 1) << c.why;
    // A second try checks again and does not keep a second unit of the same file open.
    int second = OpenQualifiedDataBase_Manufacturer(nullptr, 5, name.c_str(), 0);
    EXPECT_EQ(second, unit) << c.why << ": the previous unit was closed and its number taken again";
  }
  EXPECT_EQ(OpenQualifiedDataBase_Manufacturer(nullptr, 5, "Missing", 1), -1);
  EXPECT_EQ(Count(SystemLog(), "[S0026]"), 1);
  EXPECT_EQ(OpenQualifiedDataBase_Manufacturer(nullptr, 5, "..\\Strovan\\x", 1), -1) << "no path as a maker name";
  EXPECT_EQ(OpenQualifiedDataBase_Manufacturer(nullptr, 2, "Acme", 1), -1) << "not a maker kind";
}

TEST_F(QualifiedTest, TheFortyNinthMakerFindsNoSlot) {
  for (int s = 0; s < 48; ++s) {
    MakerSlot(8, s).used = 1;
    snprintf(MakerSlot(8, s).name, 24, "M%02i", s);
  }
  WriteMaker(8, "Late");
  EXPECT_EQ(OpenQualifiedDataBase_Manufacturer(nullptr, 8, "Late", 1), -1);
}

TEST_F(QualifiedTest, ReopeningForWritingNeedsOwnerRights) {
  WriteMaker(5, "Acme");  // owner code "MKR001"
  CertifiedStore own = Store(5, "Ours");
  own.owner = "ZRV001";  // the installation's code starts so
  WriteStore(FileOf(5, "Ours"), own);
  ASSERT_GE(OpenQualifiedDataBase_Manufacturer(nullptr, 5, "Acme", 1), 17);
  ASSERT_GE(OpenQualifiedDataBase_Manufacturer(nullptr, 5, "Ours", 1), 17);
  EXPECT_EQ(MakerSlot(5, 0).owner_rights, 0);
  EXPECT_EQ(MakerSlot(5, 1).owner_rights, 1);

  int write = 1;
  int unit = ReOpenQualifiedDataBase_Manufacturer(nullptr, 5, 0, &write);
  EXPECT_EQ(unit, MakerSlot(5, 0).unit);
  EXPECT_EQ(write, 0) << "no owner rights: read-only";
  EXPECT_EQ(IsDataBaseWrite(unit), 0);

  write = 1;
  unit = ReOpenQualifiedDataBase_Manufacturer(nullptr, 5, 1, &write);
  EXPECT_EQ(write, 1);
  EXPECT_EQ(MakerSlot(5, 1).write_open, 1);
  EXPECT_NE(IsDataBaseWrite(unit), 0);
  EXPECT_EQ(ReOpenQualifiedDataBase_Manufacturer(nullptr, 5, 1, &write), unit) << "already open for writing";

  EXPECT_EQ(ReOpenQualifiedDataBase_Manufacturer(nullptr, 5, 7, &write), 1) << "an empty slot";
  EXPECT_EQ(Count(SystemLog(), "[S0040]"), 1);
  EXPECT_EQ(ReOpenQualifiedDataBase_Manufacturer(nullptr, 5, 48, &write), -1);

  // The maker's own owner code gives rights on every database; it is a setting of the host INI.
  HostIni("Qualified", "OwnerCode", "ZRV001");
  WriteMaker(5, "Third");
  ASSERT_GE(OpenQualifiedDataBase_Manufacturer(nullptr, 5, "Third", 1), 17);
  EXPECT_EQ(MakerSlot(5, 2).owner_rights, 1);

  CloseAllQualifiedDataBase(nullptr);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(MakerSlot(5, s).unit, 0);
}

TEST_F(QualifiedTest, SelectionFallsBackToTheFirstRecordedMaker) {
  WriteMaker(7, "Acme");
  WriteMaker(7, "Bolt");
  IniValue("Terminal", "Name", "Gone");
  int unit = 0, write = 0;
  char name[24] = {0};
  ASSERT_EQ(SetQualifiedDataBaseType_Manufacturer(nullptr, 7, &unit, name, sizeof name, &write), 2);
  EXPECT_STREQ(name, "Acme") << "a remembered maker that is gone is forgotten";
  EXPECT_STREQ(Table().kinds[7].name, "Acme");
  EXPECT_EQ(unit, MakerSlot(7, 0).unit);

  Table().kinds[7].name[0] = 0;
  strcpy(Table().kinds[7].name, "Bolt");
  ASSERT_EQ(SetQualifiedDataBaseType_Manufacturer(nullptr, 7, &unit, name, sizeof name, &write), 2);
  EXPECT_STREQ(name, "Bolt");
  EXPECT_EQ(Table().kinds[7].selected, 1);

  ManufacturerRef maker;
  EXPECT_EQ(GetSelectedQualifiedDataBase_ManufacturerUnit(nullptr, 7, &maker), unit);
  EXPECT_STREQ(maker.name, "Bolt");
  EXPECT_EQ(GetSelectedQualifiedDataBase_ManufacturerData(nullptr, 7, &maker), 1);
  EXPECT_EQ(maker.version, 2);

  Table().kinds[7].qualified = 0;
  EXPECT_EQ(GetSelectedQualifiedDataBase_ManufacturerUnit(nullptr, 7, &maker), 12);
  EXPECT_EQ(maker.name[0], 0) << "certified use off: an empty reference";
  EXPECT_EQ(GetSelectedQualifiedDataBase_ManufacturerData(nullptr, 7, &maker), 1);
  EXPECT_EQ(GetSelectedQualifiedDataBase_ManufacturerUnit(nullptr, 2, &maker), -1);
  EXPECT_EQ(Count(SystemLog(), "[S0049]"), 1);
  EXPECT_EQ(SetQualifiedDataBaseType_Manufacturer(nullptr, 4, &unit, name, sizeof name, &write), 0) << "nothing there";
}

TEST_F(QualifiedTest, ShutDownWritesTheChangedChoices) {
  CertifiedStore acme = Store(5, "Acme");
  acme.logo = BitmapFile(50, 10);
  acme.logoWidth = 50;
  acme.logoHeight = 10;
  WriteStore(FileOf(5, "Acme"), acme);
  IniValue("Device", "LifeWay", "-");
  int unit = 0, write = 0;
  char name[24];
  ASSERT_EQ(SetQualifiedDataBaseType_Manufacturer(nullptr, 5, &unit, name, sizeof name, &write), 2);
  Table().kinds[5].life_way = 1;
  Table().kinds[5].lift_type = 2;
  ASSERT_EQ(GetQualifiedDataBaseStateType_Manufacturer(nullptr, 6), 1);  // read, nothing selected
  ASSERT_NE(MakerSlot(5, 0).logo, nullptr);
  SubSystemClose();
  EXPECT_EQ(IniText("Device", "Name"), "Acme");
  EXPECT_EQ(IniText("Device", "LifeWay"), "+");
  EXPECT_EQ(IniText("Device", "LiftType"), "2");
  EXPECT_EQ(IniText("Device", "Qualified"), "<missing>") << "unchanged from its default";
  EXPECT_EQ(IniText("Device", "ABCabc"), "<missing>");
  EXPECT_EQ(IniText("Cable", "Qualified"), "-") << "a kind without a selected database is switched off";
  EXPECT_EQ(IniText("Material", "Qualified"), "<missing>") << "a kind never read is not written";
  EXPECT_EQ(MakerSlot(5, 0).logo, nullptr) << "the logos are dropped";
}

TEST_F(QualifiedTest, SymbolDatabaseOpensOnceAndGivesSymbolUnits) {
  CertifiedStore s = Store(0, "Zarvo-Standard");
  s.versionCount = 4;
  WriteStore(FileOf(0, "Zarvo-Standard"), s);
  EXPECT_EQ(UnitNumber_From_SymbolNumber(3, 2049, 0), -1) << "not open yet: no unit (never the project's 0), logged";
  EXPECT_EQ(Count(SystemLog(), "[S0057]"), 1);
  int unit = OpenQualifiedDataBase_Symbol(nullptr, 0);
  ASSERT_GE(unit, 17);
  EXPECT_EQ(SymbolSlot(0).version, 4);
  EXPECT_EQ(OpenQualifiedDataBase_Symbol(nullptr, 0), unit);
  EXPECT_EQ(UnitNumber_From_SymbolNumber(3, 2048, 0), 3);
  EXPECT_EQ(UnitNumber_From_SymbolNumber(3, 2049, 0), unit);

  std::string text;
  AnswerStrovanBox(IDOK, &text);
  EXPECT_EQ(OpenQualifiedDataBase_Symbol(mainWindow, 1), -1);
  EXPECT_NE(text.find("Egyvonal"), std::string::npos) << text;

  CertifiedStore wrong = Store(2, "Other-Set");
  WriteStore(FileOf(2, "Zarvo-Standard"), wrong);
  int before = tabulon::testing::CountCalls("DataBaseUnitClose");
  EXPECT_EQ(OpenQualifiedDataBase_Symbol(nullptr, 2), -1);
  EXPECT_EQ(Count(SystemLog(), "[S0018]"), 1);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitClose"), before + 1) << "a refused symbol database is closed";
  EXPECT_EQ(SymbolSlot(2).used, 0);
}

TEST_F(QualifiedTest, ModuleKindsMapToCertifiedKinds) {
  const int pairs[][2] = {{3, 1}, {12, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 0}, {0, 0}};
  for (const auto& p : pairs) EXPECT_EQ(GetFromModul_Manufacturer(p[0]), p[1]) << p[0];
  char name[MAX_PATH];
  EXPECT_EQ(SetQualifiedDataBase_Name(nullptr, 7, "WAGO", name, sizeof name), 1);
  EXPECT_STREQ(name, "C:\\ZarvoWin32\\Manufacturers\\WAGO-Sorkapoc.Msf");
  EXPECT_EQ(SetQualifiedDataBase_Name(nullptr, 9, "WAGO", name, sizeof name), 0);
  EXPECT_EQ(UnitNumber_From_ManufacturerName(nullptr, "", 4, 5), 4);
}

}  // namespace
}  // namespace hubrixtest
