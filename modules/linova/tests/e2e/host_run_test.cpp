// The single-line module in the stand-in host with the real central library, on the facility the
// facility library makes: the user picks "single-line diagrams" (32110), the module shows the
// field's single-line pages, and its close or the circuit module's command (32106) ends it; the
// field's plan state keeps the page it showed. Without its resource library the module never
// opens.
#include <gtest/gtest.h>

#include <string.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "linova_host_fixture.h"
#include "testsupport/host_script.h"
#include "testsupport/kept_pictures.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int16_t ShortAt(const std::string& bytes, size_t at) {
  int16_t v = 0;
  if (bytes.size() >= at + 2) memcpy(&v, bytes.data() + at, 2);
  return v;
}

// The page saved, the module left and loaded again, the records of the page given listed (with a
// picture's name, the repainted page drawn into it), the module and the system closed.
std::string SavedReloadedAndListed(int page, const char* picture = nullptr) {
  std::string script = "command 1003\ncommand 31999\ncommand 32110\n"
                       "call Linova.Dll LinovaPageRecords C:\\ZarvoWin32\\Tmp\\Records.txt = " +
                       std::to_string(page) + "\n";
  if (picture) script += std::string("svg C:\\ZarvoWin32\\Tmp\\") + picture + " display\n";
  return script + "command 31999\ndialog StrovanBox answer ok\n";
}

class LinovaInTheHost : public linova_e2e::LinovaHostRun {
 protected:
  std::string PlanState() { return ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Sta")); }
};

TEST_F(LinovaInTheHost, TheLauncherLoadsTheModuleOnTheSingleLinePages) {
  ASSERT_EQ(Run(testsupport::AfterTheDemoFacility() +
                "command 32110\n"
                "command 32110\n"
                "dialog AboutBox answer ok\n"
                "command 32121\n"
                "command 101\n"
                "command 31999\n"
                "command 32110\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u) << out.str();
  EXPECT_EQ(static_cast<uint8_t>(state[7]), 6) << "the single-line pages were the current plan";
  EXPECT_EQ(ShortAt(state, 11), 1);
  EXPECT_EQ(ShortAt(state, 21), 1) << "the single-line page remembered at the close";
}

// A connection line on page 2, the page saved; the module loaded again shows page 2 with the
// line, as its testing export lists it.
TEST_F(LinovaInTheHost, ADrawnPageIsShownAgainByTheNextLoad) {
  ASSERT_EQ(Run(testsupport::AfterTheDemoFacility() +
                "command 32110\n"
                "command 13605\n"
                "click 20 20\n"
                "click 80 20\n"
                "click 80 60\n"
                "click 80 60\n"
                "escape\n"
                "command 1003\n"
                "command 1001\n"
                "command 13605\n"
                "click 10 10\n"
                "click 60 10\n"
                "click 60 40\n"
                "click 60 40\n"
                "escape\n" +
                SavedReloadedAndListed(1, "SingleLine.svg")),
            host::kExitOk)
      << err.str() << out.str();
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u) << out.str();
  EXPECT_EQ(ShortAt(state, 21), 2) << "page 2 remembered";
  EXPECT_EQ(ShortAt(state, 11), 2) << "and shown by the second load";
  EXPECT_EQ(ReadAll(root.Host("ZarvoWin32/Tmp/Records.txt")),
            "2 0 1 10,10 60,10 60,40\n")
      << "page 2 with its line, graphic type 0 on the host's layer 1";
  // The repainted page for a developer to look at (the picture test turns it into a PNG).
  const std::string picture = ReadAll(root.Host("ZarvoWin32/Tmp/SingleLine.svg"));
  ASSERT_FALSE(picture.empty());
  testsupport::KeepPicture("SingleLine.svg", picture);
}

// A bus-wire line on page 1 of the demo facility: "PEN-SIN-001" chosen in "KorvezetekValasztBox",
// the second click snapped to the first's height; after a reload the page holds the line with
// graphic type 14001 + the bus wire's slot, and the repainted page shows its label cut to ten.
TEST_F(LinovaInTheHost, ABusWireLineKeepsItsBusWireAndShowsItsLabel) {
  ASSERT_EQ(Run(testsupport::AfterTheDemoFacility(
                    "call SchemoraFacility.Dll SchemoraMakeSingleLineBusWires = 0\n") +
                "command 32110\n"
                "dialog KorvezetekValasztBox select 1651 2 select 10034 0 answer ok\n"
                "command 13606\n"
                "click 100 100\n"
                "dialog KorvezetekValasztBox answer cancel\n"
                "click 160 103\n" +
                SavedReloadedAndListed(1, "BusWireLine.svg")),
            host::kExitOk)
      << err.str() << out.str();
  const std::string records = ReadAll(root.Host("ZarvoWin32/Tmp/Records.txt"));
  EXPECT_NE(records.find("2 14002 1 100,100 160,100\n"), std::string::npos) << records;
  const std::string picture = ReadAll(root.Host("ZarvoWin32/Tmp/BusWireLine.svg"));
  EXPECT_NE(picture.find(">PEN-SIN-00<"), std::string::npos) << "the label, ten characters";
  EXPECT_EQ(picture.find("PEN-SIN-001"), std::string::npos);
  testsupport::KeepPicture("BusWireLine.svg", picture);
}

// A field frame with its label on page 1: field 1 chosen in "MezoKijelolBox", two corners and the
// label's click, the next field choice cancelled; after a reload the page holds the closed
// rectangle and the text "=" + the field's name.
TEST_F(LinovaInTheHost, AFieldFrameAndItsLabelAreThereAfterAReload) {
  ASSERT_EQ(Run(testsupport::AfterTheDemoFacility() +
                "command 32110\n"
                "dialog MezoKijelolBox answer ok\n"
                "command 13612\n"
                "click 20 20\n"
                "click 80 50\n"
                "dialog MezoKijelolBox answer cancel\n"
                "click 30 55\n" +
                SavedReloadedAndListed(2)),
            host::kExitOk)
      << err.str() << out.str();
  const std::string records = ReadAll(root.Host("ZarvoWin32/Tmp/Records.txt"));
  EXPECT_NE(records.find("2 0 1 20,20 80,20 80,50 20,50 20,20\n5 0 1 30,55 =ME001\n"), std::string::npos) << records;
}

// A plain single-line symbol: the selection library (its double) chooses "QF" of the facility's
// "Egyvonal.Msf", a click at (100, 50) opens "SzimbolPozicioBox", 20011 turns it to 90 and OK
// places it; Cancel at the next point ends the command. 1001 makes page 2; back on page 1 the
// block move (325) takes a rectangle around the symbol and, on page 2, puts it at the same place.
// Page 2 saved and shown again by the next load holds the group of graphic type 200000.
TEST_F(LinovaInTheHost, APlacedSymbolMovedToPageTwoIsOneGroupThere) {
  root.WriteFile("ZarvoWin32/Strovan/Pickora.Dll",
                 ReadAll(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so"));
  root.WriteFile("PickoraAnswer.ini", "[SetSzimbol]\nChosen=1\nNumber=7\nName=QF\n");
  ASSERT_EQ(Run(testsupport::AfterTheDemoFacility() +
                "command 32110\n"
                "command 13014\n"
                "dialog SzimbolPozicioBox click 20011 click 1\n"
                "click 100 50\n"
                "escape\n"
                "command 1001\n"
                "command 13004\n"
                "command 325\n"
                "click 80 30\n"
                "click 120 70\n"
                "command 13005\n"
                "click 120 70\n"
                "escape\n" +
                SavedReloadedAndListed(6, "SingleLineSymbol.svg")),
            host::kExitOk)
      << err.str() << out.str();
  EXPECT_EQ(ShortAt(PlanState(), 21), 2) << "page 2 remembered";
  const std::string records = ReadAll(root.Host("ZarvoWin32/Tmp/Records.txt"));
  EXPECT_EQ(records.substr(0, records.find('\n')), "248 200000 1 100,50 angle -270 symbol 7 kind 5 QF")
      << "the head: at the point, stored angle 270 (the transform turns by its negative), symbol 7 of kind 5\n"
      << records;
  EXPECT_EQ(records.substr(records.rfind('\n', records.size() - 2) + 1), "249 200000 1\n") << records;
  const std::string answers = ReadAll(root.Host("PickoraAnswer.ini"));
  EXPECT_NE(answers.find("Loads=1"), std::string::npos) << answers;
  EXPECT_NE(answers.find("Frees=1"), std::string::npos) << "the library freed after the choice\n" << answers;
  const std::string picture = ReadAll(root.Host("ZarvoWin32/Tmp/SingleLineSymbol.svg"));
  ASSERT_FALSE(picture.empty());
  testsupport::KeepPicture("SingleLineSymbol.svg", picture);
}

TEST_F(LinovaInTheHost, TheCircuitModulesCommandClosesItAndLoadsTheCircuitModule) {
  ASSERT_EQ(Run(testsupport::SwitchToTheCircuitModule(32110)), host::kExitOk) << err.str() << out.str();
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u) << out.str();
  EXPECT_EQ(static_cast<uint8_t>(state[7]), 2) << "the circuit pages are current after the switch";
  EXPECT_EQ(ShortAt(state, 21), 1) << "the single-line page the module remembered";
}

TEST_F(LinovaInTheHost, WithoutItsResourceLibraryTheModuleNeverOpens) {
  std::remove(root.Host("ZarvoWin32/Strovan/LinovaHunRc.dll").c_str());
  ASSERT_EQ(Run("clock 2024-02-12 10:00:00\n"
                "start\n"
                "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                "stop\n"
                "start\n"
                "command 32110\n"
                "expect-box LinovaHunRc.dll\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Sta"))) << "no field was opened";
}

}  // namespace
