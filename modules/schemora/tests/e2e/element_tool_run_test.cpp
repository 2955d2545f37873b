// The element tool and the float menu in the stand-in host: on the element tool page (a junction
// at cell (10, 20) with a wire to the right, a cable mark at (20, 20), the mark of place 1 at
// (40, 10)) the pointer resting on the junction opens the tool, whose widths the user changes
// before Escape closes it; a selection window designates the two marks and the float menu's delete
// takes both after one question; the saved page, read again, holds neither.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

// The facility with the element tool page, the module loaded on it.
const char kElementToolPageRun[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeElementToolFacility = 0\n"
    "stop\n"
    "start\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n";

class ElementToolInTheHost : public HostRun {};

TEST_F(ElementToolInTheHost, TheToolOpensAndClosesAndTheDeleteTakesBothMarks) {
  const int result = Run(std::string(kElementToolPageRun) +
      "call Schemora.Dll SchemoraElementToolOpen = 0\n"
      "rest 50 145\n"
      "call Schemora.Dll SchemoraElementToolOpen = 1\n"
      "window ElemToolDlg width 14001 0 90 width 14011 1 110\n"
      "element-tool paint C:\\ZarvoWin32\\Tmp\\ElementTool.svg\n"
      "key escape\n"
      "call Schemora.Dll SchemoraElementToolOpen = 0\n"
      // The confirmations on, so that the delete asks.
      "dialog SetAramTervBox click 1513 click 1\n"
      "command 10122\n"
      "designate-window 95 140 205 200\n"
      "dialog StrovanBox answer ok\n"
      "float-menu 150 170 1101\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "call Schemora.Dll SchemoraCellWord 1 20 20 = 0\n"
      "call Schemora.Dll SchemoraCellWord 1 40 10 = 0\n"
      "call Schemora.Dll SchemoraCellWord 0 10 20 = 0x10000\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/UserList.ini"));
  EXPECT_NE(ini.find("[AttributsTools]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("[LogGeometriaTools]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Button0=90"), std::string::npos) << ini;
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/ElementTool.svg"));
  const std::vector<std::string> texts = SvgTexts(svg);
  bool x = false;
  for (const std::string& t : texts) x = x || t.find("50.00") != std::string::npos;
  EXPECT_TRUE(x) << "the junction's X in the geometry list";
}

// A page connection element at cell (50, 30) (the point (250, 95)) whose target is cell (40, 40)
// of page 1 of field 1: designated by a click, its float menu offers the jump (31704), which goes
// there and records 16007 as the last command.
TEST_F(ElementToolInTheHost, TheJumpOfTheFloatMenuGoesToTheTargetAndIsRecorded) {
  const int result = Run(std::string(kElementToolPageRun) +
      "call Schemora.Dll SchemoraSetCellWord 0 50 30 0x20001 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 1 50 30 506 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 2 50 30 0x28280081 = 1\n"
      "designate 250 95\n"
      "float-menu 250 95 31704\n"
      "call Schemora.Dll SchemoraLastCommand = 16007\n"
      "call Schemora.Dll SchemoraCurrentPage = 1\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
