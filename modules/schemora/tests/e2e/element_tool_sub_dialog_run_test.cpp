// The element tool's terminal-connection sub-dialog in the stand-in host: on a facility whose field
// holds three terminals of strip 1 of mounting place 1 with the connection lists the terminal strip
// analysis leaves, the pointer resting on the first terminal opens the element tool; a click on
// the button of its connection-list row opens "AttributsTerminal" with the strip's terminals. The
// second terminal chosen and located frames its connection on its page, and the sub-dialog gives
// back its blocks and both list units; closed by Escape it does the same, and its column widths
// are kept in "UserList.ini". The symbol-parts sub-dialog of a placed device paints its rows by
// their states.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

// The terminal page shown, the element tool open over terminal 1 at cell (10, 9).
const std::string kTerminalToolRun = std::string(kTerminalStripsRun) +
    "rest 50 200\n"
    "call Schemora.Dll SchemoraElementToolOpen = 1\n"
    "call Schemora.Dll SchemoraCountHighlightMarkers 5 = 0\n";
// The row of the attribute list that lists the terminal's connections.
const char kConnectionRow[] = "17";

class ElementToolSubDialogInTheHost : public HostRun {};

TEST_F(ElementToolSubDialogInTheHost, AChosenTerminalIsLocatedOnItsPageAndTheViewGivesEverythingBack) {
  const int result = Run(kTerminalToolRun +
      "dialog ElemToolDlg paint 14001 C:\\ZarvoWin32\\Tmp\\TerminalSubDialog.svg select 14001 1 click 1\n"
      "element-tool button " + kConnectionRow + "\n"
      "call Schemora.Dll SchemoraCurrentPage = 1\n"
      "call Schemora.Dll SchemoraCountHighlightMarkers 5 = 1\n"
      "call Schemora.Dll SchemoraTerminalViewHeld = 0\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/TerminalSubDialog.svg"));
  const std::vector<std::string> texts = SvgTexts(svg);
  EXPECT_GE(Count(texts, "1"), 1u) << "the first terminal's number";
  EXPECT_GE(Count(texts, "3"), 1u) << "the third terminal's number";
}

TEST_F(ElementToolSubDialogInTheHost, EscapeClosesTheViewAndItsWidthsAreKept) {
  const int result = Run(kTerminalToolRun +
      "element-tool button " + kConnectionRow + "\n"
      "call Schemora.Dll SchemoraTerminalViewHeld = 1\n"
      "window ElemToolDlg width 14001 0 90\n"
      "key escape\n"
      "call Schemora.Dll SchemoraTerminalViewHeld = 0\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/UserList.ini"));
  const size_t section = ini.find("[AttributsTerminal]");
  ASSERT_NE(section, std::string::npos) << ini;
  EXPECT_EQ(ini.find("Button0=90", section), ini.find("Button0=", section)) << ini;
}

// The device M1 placed with its first part (the coil) on the new device page: the element tool over
// it, the button of its symbol-parts row opens the parts' sub-dialog, painted: the current part's
// row selected with its preview on the light background, the part not placed on white with the
// grey preview and its red "not placed" value.
TEST_F(ElementToolSubDialogInTheHost, TheSymbolPartRowsArePaintedByTheirStates) {
  const int result = Run(
      FacilityRun({"SchemoraMakeNewDevicePage", "SchemoraMakeCableSearchFields"}) + std::string(kPlaceM1PartOne) +
      "rest 100 125\n"
      "dialog ElemToolDlg paint 14001 C:\\ZarvoWin32\\Tmp\\SymbolParts.svg\n"
      "element-tool button 13\n"
      "key escape\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/SymbolParts.svg"));
  struct Case {
    const char* rect;
    const char* why;
  } const cases[] = {
      {"x=\"0\" y=\"20\" width=\"502\" height=\"114\" fill=\"#00007f\"", "the selected row"},
      {"x=\"192\" y=\"20\" width=\"130\" height=\"114\" fill=\"#ffffd8\"", "its preview cell"},
      {"x=\"0\" y=\"134\" width=\"502\" height=\"114\" fill=\"#ffffff\"", "the part not placed"},
      {"x=\"192\" y=\"134\" width=\"130\" height=\"114\" fill=\"#d8d8d8\"", "its preview cell"},
  };
  for (const Case& c : cases) EXPECT_NE(svg.find(c.rect), std::string::npos) << c.why << "\n" << svg;
  EXPECT_NE(svg.find("fill=\"#ff0000\">Nincs</text>"), std::string::npos) << "not placed, in red";
}

}  // namespace
