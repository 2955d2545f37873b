// The master-database module in the stand-in host with the real central library: command 32117
// loads "Datora.Dll", its main dialog opens with the scope list, the user opens the materials of
// the workspace (the missing store is created after the question, the material editor closes at
// once), runs the outside
// symbol-graphics editor (the Symvane stand-in, which ends at once), chooses the
// qualified/manufacturer scope and, on the owner installation, creates the cable database of the
// maker "ACME" through the identity dialog, and closes; the module writes "Tabulon.Sta", and the next run's
// dialog starts in that scope: its optical-data button, enabled only there, takes the click (a
// click on a disabled button fails the strict run), and the cable button opens the new database
// without a message.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <drawcore/testing.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "host_program.h"
#include "runner.h"
#include "testsupport/host_script.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A script's opening on the workspace: the clock, strict mode, and the device editor opened on the
// workspace's store (created after the message that there is none).
const char kWorkspaceDeviceEditor[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "dialog ApplDialogBox select 1111 \"WorkSpace...\" click 1106 answer ok\n"
    "dialog StrovanBox answer ok\n";
// The device editor's buttons that make a group, a sub-group and a kind with the labels "In" and
// "Pólus", and the names the three are given.
const char kDeviceTree[] = "click 1603 click 1303 click 1623 text 1628 \"In\" text 1629 \"P\xc3\xb3lus\" ";
const char kDeviceTreeNames[] =
    "dialog SetSzimbolNameBox text 20108 \"Kapcsol\xc3\xb3k\" answer ok\n"
    "dialog SetSzimbolNameBox text 20108 \"Megszak\xc3\xadt\xc3\xb3k\" answer ok\n"
    "dialog SetSzimbolNameBox text 20108 \"Kismegszak\xc3\xadt\xc3\xb3\" answer ok\n";
// A run that makes that tree and its type "B16" on the workspace: the editor's further clicks
// (after 1634, the new type) and their dialogs up to that of the type's name.
std::string DeviceTreeWithB16(const char* clicks) {
  return std::string(kWorkspaceDeviceEditor) + "dialog KeszulekBox " + kDeviceTree + "click 1634 " + clicks +
         "answer ok\n" + kDeviceTreeNames + "dialog SetSzimbolNameBox text 20108 \"B16\" answer ok\n";
}
// The host stopped and started again, and the device editor opened on the same store.
const char kDeviceEditorAgain[] = "stop\nstart\ndialog ApplDialogBox click 1106 answer ok\n";

TEST(DatoraInTheHost, TheScopeChosenInTheMainDialogSurvivesToTheNextRun) {
  const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
  for (const char* file : {"Hubrix.Dll", "Datora.Dll"})
    if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  root.CopyInstallation();
  std::filesystem::create_directories(root.Host("ZarvoWin32/Data"));
  std::filesystem::create_directories(root.Host("ZarvoWin32/Manufacturers"));
  // The host stand-in's installation code begins "ZRV911": this installation is the owner.
  root.WriteFile("ZarvoWin32/Zarvo.ini",
                 "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n[Qualified]\nOwnerCode=ZRV911\n");
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "dialog ApplDialogBox click 1109 click 31102 select 1111 \"Qualified/Manufacturer...\" click 1107 "
                 "answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog EgyebAnyagBox answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog QualifiedDataBaseSetBox text 1617 \"AC-ME\" click 1 text 1617 ACME answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "command 32117\n"
                 "expect-file C:\\ZarvoWin32\\Strovan\\Tabulon.Sta\n"
                 "expect-file C:\\ZarvoWin32\\Data\\Anyagok.Msf\n"
                 "expect-file C:\\ZarvoWin32\\Manufacturers\\ACME-Kabelek.Msf\n"
                 "expect-box 'AC-ME'\n"
                 "stop\n"
                 "start\n"
                 // The maker's database made in the first run is found and opened for its editor.
                 "dialog ApplDialogBox click 2101 click 1107 answer ok\n"
                 // No qualified optical database yet: the opening says so and the owner installation is
                 // offered a new one, refused here.
                 "dialog StrovanBox answer ok\n"
                 "dialog StrovanBox answer no\n"
                 // The cable editor needs the optical name lists: their opening says again that the
                 // database is missing, and the editor does not open (strict: no "KabelekBox").
                 "dialog StrovanBox answer ok\n"
                 "command 32117\n"
                 "stop\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));
  // The maker's cable database was the open scope's store.
  const std::string state = ReadAll(root.Host("ZarvoWin32/Strovan/Tabulon.Sta"));
  ASSERT_EQ(state.size(), 14u);
  EXPECT_EQ(static_cast<unsigned char>(state[0]), 255);
  EXPECT_EQ(state[1], 3);

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Anyagok.Msf", 0), 0);
  char name[65] = {0};
  DataBaseNameRead(30, 0, 1, name, 64);
  std::vector<int> capacities;
  for (int level = 0; level < 4; ++level) {
    int capacity = 0;
    GetHiearcElems(30, level, &capacity);
    capacities.push_back(capacity);
  }
  DataBaseUnitClose(30);
  EXPECT_STREQ(name, "MaterialDataBase for Brinvexo STROVAN V9.3");
  EXPECT_EQ(capacities, (std::vector<int>{1, 64, 2048, 8192}));

  // The new manufacturer database: its 15 header segments, the identity record and the owner code
  // as the central library reads them back.
  ASSERT_GE(DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Manufacturers\\ACME-Kabelek.Msf", 0), 0);
  int segments = 0;
  DataBaseGetSegmens(31, 0, 1, &segments, nullptr, 0);
  EXPECT_EQ(segments, 15);
  memset(name, 0, sizeof name);
  DataBaseNameRead(31, 0, 1, name, 64);
  EXPECT_STREQ(name, "KabelDataBase for Brinvexo STROVAN V9.3");
  std::vector<char> identity(2000);
  int length = 0;
  DataBaseSegmensRead(31, 0, 1, 8, identity.data(), static_cast<int>(identity.size()), &length);
  EXPECT_EQ(length, 1161);
  EXPECT_STREQ(identity.data(), "V10.0");
  EXPECT_STREQ(identity.data() + 286, "HU-0000");
  EXPECT_STREQ(identity.data() + 306, "<City>");
  DataBaseSegmensRead(31, 0, 1, 7, identity.data(), static_cast<int>(identity.size()), &length);
  EXPECT_EQ(length, 7);
  void* hubrix = dlopen((strovan + "Hubrix.Dll").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(hubrix, nullptr) << dlerror();
  auto load = reinterpret_cast<int (*)(HWND, int, char*, QualifiedDataSheet*)>(
      dlsym(hubrix, "LoadQualifiedDataBase_ManufacturerData"));
  ASSERT_NE(load, nullptr);
  char owner[8] = {0};
  QualifiedDataSheet sheet;
  EXPECT_EQ(load(nullptr, 31, owner, &sheet), 0);
  EXPECT_STREQ(owner, "ZRV911");
  EXPECT_STREQ(sheet.name, "ACME");
  EXPECT_STREQ(sheet.second_text, "<Company>");
  dlclose(hubrix);
  DataBaseUnitClose(31);
}

// The deliverable a run in the host needs that is not built, or null.
const char* MissingDeliverable() {
  const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
  for (const char* file : {"Hubrix.Dll", "Datora.Dll"})
    if (!Exists(strovan + file)) return file;
  return nullptr;
}

// A segment of an element of an open unit, empty when it cannot be read.
std::string StoredSegment(int unit, int level, int element, int number) {
  std::vector<char> buffer(70000);
  int length = 0;
  if (DataBaseSegmensRead(unit, level, element, number, buffer.data(), static_cast<int>(buffer.size()), &length) < 0)
    return std::string();
  return std::string(buffer.data(), static_cast<size_t>(length));
}

// The installation with an empty workspace data folder and a signed-in user without password.
void PrepareWorkspaceRun(testsupport::ScratchRoot& root) {
  testsupport::PrepareHostInstallation(root);
  std::filesystem::create_directories(root.Host("ZarvoWin32/Data"));
}

// The material editor in the host: a group, sub-group and material made in a new workspace store,
// the article code typed over the generated one, the property of kind 3 chosen, the store's data
// shown and compressed; the next run reads them back as the module wrote them.
TEST(DatoraInTheHost, TheMaterialEditorKeepsWhatWasTyped) {
  if (const char* missing = MissingDeliverable()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspaceRun(root);
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 // The facility with the certified optical database, which the property dialog needs.
                 "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                 "dialog ApplDialogBox select 1111 \"WorkSpace...\" click 1109 answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog EgyebAnyagBox click 1303 click 1309 click 1315 text 1221 \"1234-567\" click 1616 click 1237 "
                 "answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 \"K\xc3\xa1\x62\x65lsaruk\" answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 \"Cs\xc5\x91k\xc3\xa1\x62\x65lsaru\" answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 \"KS 10\" answer ok\n"
                 "dialog ProperiesSetBox check 32104 1 text 32211 \"10\" text 32213 \"12\" text 32212 \"14\" "
                 "text 32214 \"20\" focus 32101 answer ok\n"
                 "dialog SzimbolDataBox click 1 answer 2\n"
                 "command 32117\n"
                 "stop\n"
                 "start\n"
                 "dialog ApplDialogBox click 1109 answer ok\n"
                 "dialog EgyebAnyagBox answer ok\n"
                 "command 32117\n"
                 // The shut-down asks whether to keep the facility's open project: yes.
                 "dialog StrovanBox answer ok\n"
                 "stop\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Data/Anyagok.Tmp"))) << "the compression left no copy";
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Data/Anyagok.Old")));

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Anyagok.Msf", 0), 0);
  const auto segment = [](int level, int element, int number) { return StoredSegment(30, level, element, number); };
  char name[64] = {0};
  DataBaseNameRead(30, 1, 1, name, sizeof name);
  EXPECT_STREQ(name, "K\xe1""belsaruk");
  DataBaseNameRead(30, 3, 1, name, sizeof name);
  EXPECT_STREQ(name, "KS 10");
  const std::string code = segment(3, 1, 1);
  EXPECT_EQ(code.size(), 15u);
  EXPECT_STREQ(code.c_str(), "1234-567");
  const std::string cost = segment(3, 1, 3);
  ASSERT_EQ(cost.size(), 2116u);
  EXPECT_STREQ(cost.c_str() + 15, "Cs\xf5k\xe1""belsaru\r\n   KS 10");
  const std::string property = segment(3, 1, 4);
  ASSERT_EQ(property.size(), 270u);
  int32_t kind = 0;
  double diameters[4] = {0};
  memcpy(&kind, property.data() + 6, 4);
  memcpy(diameters, property.data() + 14, sizeof diameters);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(diameters[2], 14.0);
  long lost = -1, size = 0;
  DataBaseGetLostSpace(30, &lost, &size);
  DataBaseUnitClose(30);
  EXPECT_EQ(static_cast<unsigned>(ReadAll(root.Host("ZarvoWin32/Data/Anyagok.Sta")).size()), 130u);
}

// The device editor in the host: command 32117 loads the module, 1106 opens the workspace's
// device store (created after message 202), the tree "Kapcsolók" / "Megszakítók" /
// "Kismegszakító" with its labels "In" and "Pólus" and the type "B16" is made through the editor's
// buttons; the second run shows the same selection and adds the extended attribute "Gyártó" (the
// host runs in IEC mode: "IEC_BovitettJellemzoBox"). The store and the state file are read back
// as the module wrote them.
TEST(DatoraInTheHost, TheDeviceEditorBuildsItsTreeAndKeepsItsSelection) {
  if (const char* missing = MissingDeliverable()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspaceRun(root);
  root.WriteFile("test.script",
                 DeviceTreeWithB16("") +
                 "command 32117\n"
                 "expect-file C:\\ZarvoWin32\\Data\\Keszulek.Sta\n" + kDeviceEditorAgain +
                 "dialog KeszulekBox click 1819 answer ok\n"
                 "dialog IEC_BovitettJellemzoBox text 1614 \"Gy\xc3\xa1rt\xc3\xb3\" answer ok\n"
                 "command 32117\n"
                 "stop\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Keszulek.Msf", 0), 0);
  const auto segment = [](int level, int element, int number) { return StoredSegment(30, level, element, number); };
  auto name = [](int level, int element) {
    char text[64] = {0};
    DataBaseNameRead(30, level, element, text, sizeof text);
    return std::string(text);
  };
  auto segments = [](int level, int element) {
    int count = -1;
    DataBaseGetSegmens(30, level, element, &count, nullptr, 0);
    return count;
  };
  EXPECT_EQ(name(0, 2), "Kapcsol\xf3k");
  EXPECT_EQ(segment(0, 1, 1).size(), 54u);
  EXPECT_EQ(name(1, 1), "Megszak\xedt\xf3k");
  EXPECT_EQ(segment(1, 1, 2), std::string("\x02\x00", 2));
  EXPECT_EQ(name(2, 1), "Kismegszak\xedt\xf3");
  EXPECT_EQ(segment(2, 1, 2), std::string("\x01\x00", 2));
  const std::string labels = segment(2, 1, 3);
  ASSERT_EQ(labels.size(), 79u);
  EXPECT_STREQ(labels.c_str() + 16, "In");
  EXPECT_STREQ(labels.c_str() + 37, "P\xf3lus");
  EXPECT_STREQ(labels.c_str() + 58, "?");
  EXPECT_EQ(segment(2, 1, 4), std::string("?\0\0\0", 4));
  EXPECT_EQ(segment(2, 1, 5), "<Attributs><Attrib0>Gy\xe1rt\xf3</Attrib0></Attributs>");
  EXPECT_EQ(name(3, 1), "B16");
  EXPECT_EQ(segments(3, 1), 12);
  DataBaseUnitClose(30);
  const std::string state = ReadAll(root.Host("ZarvoWin32/Data/Keszulek.Sta"));
  ASSERT_EQ(state.size(), 222u);
  EXPECT_EQ(static_cast<uint8_t>(state[0]), 255);
  int16_t chosen[5];
  memcpy(chosen, state.data() + 1, sizeof chosen);
  EXPECT_EQ(std::vector<int>(chosen, chosen + 5), (std::vector<int>{2, 1, 1, 1, -1}));
}

// The type "B16" of the run above gets the nominal datum "16A" / "1P" (1657), its cost price
// "12,5" (1220), the life flag 4 (1658) and the check run (1231, "ThreadBox" closing by itself).
// The datum, its cost record, stamp and code and the type's nominal list are read back.
TEST(DatoraInTheHost, TheDeviceEditorEntersANominalDatumWithItsCostAndChecksTheStore) {
  if (const char* missing = MissingDeliverable()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspaceRun(root);
  root.WriteFile("test.script",
                 DeviceTreeWithB16("") + "command 32117\n" + kDeviceEditorAgain +
                 "dialog KeszulekBox click 1657 click 1220 click 1658 click 1231 answer ok\n"
                 "dialog SetAdat2Box text 1665 \"16A\" text 1666 \"1P\" answer ok\n"
                 "dialog KoltsegMegadasBox text 1221 \"12,5\" answer ok\n"
                 "dialog SetAdat2BoxLife check 32101 1 answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog ThreadBox\n"
                 "command 32117\n"
                 "stop\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Keszulek.Msf", 0), 0);
  const auto segment = [](int level, int element, int number) { return StoredSegment(30, level, element, number); };
  char name[64] = {0};
  DataBaseNameRead(30, 4, 1, name, sizeof name);
  EXPECT_STREQ(name, "16A\t1P");
  EXPECT_EQ(segment(4, 1, 2), std::string("\x01\x00", 2));
  EXPECT_STREQ(segment(4, 1, 1).c_str(), "X-D-00001");
  const std::string cost = segment(4, 1, 3);
  ASSERT_EQ(cost.size(), 2116u);
  EXPECT_STREQ(cost.c_str(), "CostData_V10.0");
  double price = 0;
  memcpy(&price, cost.data() + 771, sizeof price);
  EXPECT_EQ(price, 12.5);
  EXPECT_EQ(static_cast<uint8_t>(cost[831]), 1) << "the internal price source";
  EXPECT_STREQ(cost.c_str() + 15, "Kismegszak\xedt\xf3:B16\r\n      In   =16A\r\n      P\xf3lus=1P");
  const std::string stamp = segment(4, 1, 9);
  ASSERT_EQ(stamp.size(), 58u);
  int32_t flags = 0;
  memcpy(&flags, stamp.data() + 6, sizeof flags);
  EXPECT_EQ(flags, 4);
  EXPECT_EQ(segment(3, 1, 1).size(), 87u);
  char signature[64] = {0};
  DataBaseNameRead(30, 0, 1, signature, sizeof signature);
  EXPECT_STREQ(signature, "AparatDataBase for Brinvexo STROVAN V9.3") << "the store's signature stamped";
  DataBaseUnitClose(30);
}

// The box terminal points of "B16": 1663 adds "X1" ("Betáp") and "X2" ("Kimenet") through 1515 and
// "DobozFelepitNevBox", 32110 stores them as the template "Box.Csv" of the library folder, OK saves
// them; 1639 copies the type as "B20" with its nominal datum. The template's bytes and the store
// are read back.
TEST(DatoraInTheHost, TheBoxPointsAreStoredAsATemplateAndTheTypeIsCopied) {
  if (const char* missing = MissingDeliverable()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspaceRun(root);
  root.WriteFile("test.script",
                 DeviceTreeWithB16("click 1657 click 1663 click 1639 ") +
                 "dialog SetAdat2Box text 1665 \"16A\" text 1666 \"1P\" answer ok\n"
                 "dialog DobozFelepitBox click 1515 click 1515 click 32110 answer ok\n"
                 "dialog DobozFelepitNevBox text 32000 \"X1\" text 32001 \"Bet\xc3\xa1p\" answer ok\n"
                 "dialog DobozFelepitNevBox text 32000 \"X2\" text 32001 \"Kimenet\" answer ok\n"
                 "file-dialog save \"Box.Csv\" answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 \"B20\" answer ok\n"
                 "command 32117\n"
                 "expect-file C:\\ZarvoWin32\\Template\\DeviceConnects\\Box.Csv\n"
                 "stop\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));

  EXPECT_EQ(ReadAll(root.Host("ZarvoWin32/Template/DeviceConnects/Box.Csv")),
            "Kapocspont;Magyar\xe1zat\r\nX1;Bet\xe1p\r\nX2;Kimenet\r\n");
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Keszulek.Msf", 0), 0);
  const auto segment = [](int level, int element, int number) { return StoredSegment(30, level, element, number); };
  char name[64] = {0};
  DataBaseNameRead(30, 3, 2, name, sizeof name);
  EXPECT_STREQ(name, "B20");
  const std::string box = segment(3, 1, 3);
  EXPECT_EQ(box.size(), 254u);
  EXPECT_EQ(segment(3, 2, 3), box);
  // The copy's one nominal datum is element 2, with the code of its own number.
  const std::string list = segment(3, 2, 1);
  ASSERT_EQ(list.size(), 87u);
  EXPECT_EQ(list.substr(18, 2), std::string("\x02\x00", 2));
  DataBaseNameRead(30, 4, 2, name, sizeof name);
  EXPECT_STREQ(name, "16A\t1P");
  EXPECT_STREQ(segment(4, 2, 1).c_str(), "X-D-00002");
  DataBaseUnitClose(30);
}


// A device type of the central store taken over into the workspace (1640): the first run makes
// "B25" with its nominal datum and two box points in the central store; in the second the
// selection library's double answers that type of the central store, and the workspace's device
// name gets it on the same element with the datum (its code generated anew for its element) and
// the box points.
TEST(DatoraInTheHost, ATypeOfTheCentralStoreIsTakenOverWithItsDataAndBoxPoints) {
  if (const char* missing = MissingDeliverable()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspaceRun(root);
  std::filesystem::create_directories(root.Host("ZarvoWin32/Central"));
  const std::string tree = kDeviceTree;
  const std::string names = kDeviceTreeNames;
  // The selection library's double in the installation, answering type 1 of the central store;
  // the first run does not load it.
  const std::string strovan = root.Host("ZarvoWin32/Strovan/");
  for (const auto& entry : std::filesystem::directory_iterator(strovan))
    if (entry.path().filename().string().rfind("Pickora.", 0) == 0) std::filesystem::remove(entry.path());
  root.WriteFile("ZarvoWin32/Strovan/Pickora.Dll", ReadAll(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so"));
  root.WriteFile("PickoraAnswer.ini", "[KeszulekTipusKiv]\nChosen=1\nElement=1\nSource=2\n");
  // Two runs of the host in one script: the central store made, then the take-over.
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\nstrict on\nstart\n"
                 "dialog ApplDialogBox select 1111 \"Central...\" click 1106 answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog KeszulekBox " + tree + "click 1634 click 1657 click 1663 answer ok\n" + names +
                 "dialog SetSzimbolNameBox text 20108 \"B25\" answer ok\n"
                 "dialog SetAdat2Box text 1665 \"16A\" text 1666 \"1P\" answer ok\n"
                 "dialog DobozFelepitBox click 1515 click 1515 answer ok\n"
                 "dialog DobozFelepitNevBox text 32000 \"X1\" text 32001 \"Bet\xc3\xa1p\" answer ok\n"
                 "dialog DobozFelepitNevBox text 32000 \"X2\" text 32001 \"Kimenet\" answer ok\n"
                 "command 32117\nstop\nstart\n"
                 "dialog ApplDialogBox select 1111 \"WorkSpace...\" click 1106 answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog KeszulekBox " + tree + "click 1640 answer ok\n" + names +
                 "command 32117\nstop\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Keszulek.Msf", 0), 0);
  const auto segment = [](int level, int element, int number) { return StoredSegment(30, level, element, number); };
  char name[64] = {0};
  DataBaseNameRead(30, 3, 1, name, sizeof name);
  EXPECT_STREQ(name, "B25") << "on the source's element";
  const std::string box = segment(3, 1, 3);
  ASSERT_EQ(box.size(), 254u) << "two box points";
  EXPECT_STREQ(box.c_str() + 8, "X1");
  EXPECT_STREQ(box.c_str() + 8 + 123, "X2");
  const std::string list = segment(3, 1, 1);
  ASSERT_EQ(list.size(), 87u) << "one nominal datum";
  int16_t datum = 0;
  memcpy(&datum, list.data() + 18, sizeof datum);
  DataBaseNameRead(30, 4, datum, name, sizeof name);
  EXPECT_STREQ(name, "16A\t1P");
  char code[16];
  snprintf(code, sizeof code, "X-D-%05i", datum);
  EXPECT_STREQ(segment(4, datum, 1).c_str(), code);
  DataBaseUnitClose(30);
}

}  // namespace
