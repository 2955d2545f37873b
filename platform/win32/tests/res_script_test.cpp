// The resource script reader on snippets of scripts.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "standin/resources.h"
#include "testsupport/scratch.h"

namespace {

using standin::res::ParseResourceScript;
using standin::res::ResourceKey;
using standin::res::ResourceSet;

// Joins the messages one per line so that a failed expectation prints what the reader complained
// about. The result is empty when there were no errors.
std::string Errors(const ResourceSet& set) {
  std::string all;
  for (const std::string& e : set.errors) all += e + "\n";
  return all;
}

TEST(ResourceScript, StringTableEscapesDefinesAndBytesAsTheyStand) {
  const std::string script =
      "// strings of the central library\n"
      "#include \"windows.h\"\n"
      "#define IDS_BASE 120   /* the first id */\n"
      "#define IDS_NAME (IDS_BASE + 2)\n"
      "STRINGTABLE DISCARDABLE\n"
      "BEGIN\n"
      "  IDS_NAME, \"Nincs elnevezve...\"\n"
      "  133 \"Rajzjegyz\xE9k\"\n"
      "  0x1F4, \"say \"\"hi\"\"\\tnow\\nnext\"\n"
      "  IDS_BASE+1, \"back\\\\slash\"\n"
      "END\n";
  ResourceSet set = ParseResourceScript(script);
  EXPECT_TRUE(set.errors.empty()) << Errors(set);
  // The rows are looked up by id, so their order need not follow the script. The why text is
  // printed when a row fails.
  struct Case {
    UINT id;
    const char* text;
    const char* why;
  } cases[] = {
      {122, "Nincs elnevezve...", "id from a #define of an expression"},
      {133, "Rajzjegyz\xE9k", "Windows-1250 bytes kept as they are, comma optional"},
      {500, "say \"hi\"\tnow\nnext", "\"\" is a quote, \\t and \\n are tab and line feed; hex id"},
      {121, "back\\slash", "\\\\ is one backslash; name + number"},
  };
  for (const Case& c : cases) {
    // The presence check has to stop the test, since at() throws on a missing id.
    ASSERT_TRUE(set.strings.count(c.id)) << c.why;
    EXPECT_EQ(set.strings.at(c.id), c.text) << c.why;
  }
  // The exact count shows that neither the comments nor the defines left a stray entry.
  EXPECT_EQ(set.strings.size(), 4u);

  // The backslash stands before a carriage return and a line feed, and both must be swallowed for
  // ID to become 7.
  ResourceSet crlf = ParseResourceScript("#define ID \\\r\n 7\r\nSTRINGTABLE\r\nBEGIN\r\n  ID, \"seven\"\r\nEND\r\n");
  EXPECT_TRUE(crlf.errors.empty()) << Errors(crlf);
  // Indexing with [] adds an empty string when the id is missing, so a failure shows as a mismatch
  // and not as an exception.
  EXPECT_EQ(crlf.strings[7], "seven") << "Windows line ends, a continued #define";
}

TEST(ResourceScript, MenuWithPopupsSeparatorsAndOptions) {
  // Options appear in three forms here: after commas, after a space alone, and joined with a bar.
  // All are expected to end in the same flags field.
  const std::string script =
      "#define IDM_OPEN 1001\n"
      "ZarvoStrovan MENU\n"
      "BEGIN\n"
      "  POPUP \"&File\"\n"
      "  BEGIN\n"
      "    MENUITEM \"&Open\\tCtrl+O\", IDM_OPEN\n"
      "    MENUITEM SEPARATOR\n"
      "    POPUP \"Recent\", GRAYED\n"
      "    BEGIN\n"
      "      MENUITEM \"One\", 1101, CHECKED, INACTIVE\n"
      "    END\n"
      "    MENUITEM \"E&xit\", 1002 MENUBARBREAK\n"
      "  END\n"
      "  MENUITEM \"&Help\", 103, GRAYED|CHECKED\n"
      "END\n";
  ResourceSet set = ParseResourceScript(script);
  EXPECT_TRUE(set.errors.empty()) << Errors(set);
  ASSERT_TRUE(set.menus.count("ZARVOSTROVAN")) << "menus are found by their folded name";
  // The items form a tree: every popup holds its own list, so Recent's single entry is reached
  // through top[0].items[2].items[0].
  const auto& top = set.menus.at("ZARVOSTROVAN").items;
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].text, "&File");
  // The expected flags are compared whole, so a popup without options must carry MF_POPUP and
  // nothing else.
  EXPECT_EQ(top[0].flags, static_cast<UINT>(MF_POPUP));
  // The four are Open, the separator, the Recent popup and Exit; the entry inside Recent is not
  // counted at this level.
  ASSERT_EQ(top[0].items.size(), 4u);
  EXPECT_EQ(top[0].items[0].text, "&Open\tCtrl+O");
  EXPECT_EQ(top[0].items[0].id, 1001u);
  EXPECT_EQ(top[0].items[1].flags, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(top[0].items[2].flags, static_cast<UINT>(MF_POPUP | MF_GRAYED));
  // INACTIVE becomes MF_DISABLED, and the two options add up to 8 | 2 = 0xA.
  EXPECT_EQ(top[0].items[2].items[0].flags, static_cast<UINT>(MF_CHECKED | MF_DISABLED));
  EXPECT_EQ(top[0].items[3].flags, static_cast<UINT>(MF_MENUBARBREAK)) << "options may follow without a comma";
  EXPECT_EQ(top[1].flags, static_cast<UINT>(MF_GRAYED | MF_CHECKED));
}

TEST(ResourceScript, ExtendedMenuTakesTypesStatesAndPopupIds) {
  // Braces take the place of BEGIN and END, and the separator leaves its id empty between two
  // commas, which must not shift the type into the id's place.
  ResourceSet set = ParseResourceScript(
      "7 MENUEX\n"
      "{\n"
      "  POPUP \"Edit\", 200, MFT_STRING, MFS_ENABLED\n"
      "  {\n"
      "    MENUITEM \"Copy\", 8001, MFT_STRING, MFS_GRAYED\n"
      "    MENUITEM \"\", , MFT_SEPARATOR\n"
      "    MENUITEM \"Radio\", 8002, MFT_RADIOCHECK, MFS_CHECKED\n"
      "  }\n"
      "}\n");
  EXPECT_TRUE(set.errors.empty()) << Errors(set);
  // A numeric name is stored as # and the decimal number, so it cannot be confused with a text
  // name.
  ASSERT_TRUE(set.menus.count("#7"));
  const auto& edit = set.menus.at("#7").items.at(0);
  // In MENUEX a popup can have an id of its own, here 200, before its type and state.
  EXPECT_EQ(edit.id, 200u);
  ASSERT_EQ(edit.items.size(), 3u);
  // Type and state are merged into one flags field. MFT_STRING is 0, so only the state is left for
  // this item.
  EXPECT_EQ(edit.items[0].flags, static_cast<UINT>(MFS_GRAYED));
  EXPECT_EQ(edit.items[1].flags, static_cast<UINT>(MFT_SEPARATOR));
  // The radio type 0x200 and the checked state 0x8 combine to 0x208.
  EXPECT_EQ(edit.items[2].flags, static_cast<UINT>(MFT_RADIOCHECK | MFS_CHECKED));
}

TEST(ResourceScript, DialogExWithEveryControlStatementAndItsDefaultStyle) {
  // No header is included, so names such as IDOK, IDC_STATIC and the style names must be known to
  // the reader itself. The owner-drawn button breaks its style expression after a bar, which has
  // to continue on the next line.
  const std::string script =
      "#define IDC_TEXT 1656\n"
      "StrovanBox DIALOGEX 10, 20, 200, 120\n"
      "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
      "EXSTYLE WS_EX_TOOLWINDOW\n"
      "CAPTION \"K\xE9rd\xE9s\"\n"
      "MENU ModulMenu\n"
      "CLASS \"StrovanClass\"\n"
      "FONT 8, \"MS Sans Serif\", 400, 0, 238\n"
      "BEGIN\n"
      "  CONTROL \"List\", 100, \"SysListView32\", LVS_REPORT | WS_BORDER, 1, 2, 3, 4, WS_EX_CLIENTEDGE\n"
      "  LTEXT \"left\", IDC_TEXT, 5, 6, 7, 8\n"
      "  RTEXT \"right\", 102, 5, 6, 7, 8, SS_NOTIFY\n"
      "  CTEXT \"centre\", 103, 5, 6, 7, 8, NOT WS_GROUP\n"
      "  PUSHBUTTON \"Cancel\", IDCANCEL, 5, 6, 7, 8\n"
      "  DEFPUSHBUTTON \"OK\", IDOK, 5, 6, 7, 8\n"
      "  CHECKBOX \"check\", 104, 5, 6, 7, 8\n"
      "  AUTOCHECKBOX \"auto check\", 32101, 5, 6, 7, 8\n"
      "  RADIOBUTTON \"radio\", 105, 5, 6, 7, 8\n"
      "  AUTORADIOBUTTON \"auto radio\", 106, 5, 6, 7, 8, WS_GROUP\n"
      "  EDITTEXT 2032, 5, 6, 7, 8, ES_AUTOHSCROLL\n"
      "  COMBOBOX 107, 5, 6, 7, 80, CBS_DROPDOWNLIST | WS_VSCROLL\n"
      "  LISTBOX 108, 5, 6, 7, 8\n"
      "  GROUPBOX \"group\", IDC_STATIC, 5, 6, 7, 8\n"
      "  ICON \"IconQuest\", 109, 5, 6\n"
      "  SCROLLBAR 110, 5, 6, 7, 8, SBS_VERT\n"
      "  CONTROL \"\", 111, BUTTON, BS_OWNERDRAW |\n"
      "          WS_TABSTOP, 5, 6, 7, 8\n"
      "  COMBOBOX 112, 5, 6, 7, 80, CBS_DROPDOWN\n"
      "  EDITTEXT 113, 5, 6, 7, 8, WS_DISABLED\n"
      "END\n";
  ResourceSet set = ParseResourceScript(script);
  EXPECT_TRUE(set.errors.empty()) << Errors(set);
  ASSERT_TRUE(set.dialogs.count("STROVANBOX"));
  const auto& d = set.dialogs.at("STROVANBOX");
  EXPECT_EQ(d.name, "StrovanBox");
  // The first and last of the four header numbers are checked, which is enough to notice values
  // taken in the wrong order.
  EXPECT_EQ(d.x, 10);
  EXPECT_EQ(d.cy, 120);
  // The styles are compared whole; DS_SETFONT is not in the STYLE statement, so it can come only
  // from FONT.
  EXPECT_EQ(d.style, static_cast<DWORD>(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT))
      << "FONT adds DS_SETFONT";
  EXPECT_EQ(d.exStyle, static_cast<DWORD>(WS_EX_TOOLWINDOW));
  EXPECT_EQ(d.caption, "K\xE9rd\xE9s");
  EXPECT_EQ(d.menu, "ModulMenu");
  EXPECT_EQ(d.className, "StrovanClass");
  EXPECT_EQ(d.fontSize, 8);
  EXPECT_EQ(d.fontName, "MS Sans Serif");

  // Both bits are expected on every control, including those made with CONTROL, though the script
  // never names them.
  const DWORD child = WS_CHILD | WS_VISIBLE;
  // A row gives the full style expected: the statement's default joined with the script's own
  // bits. NOT takes a bit away, so the CTEXT row lacks the WS_GROUP that LTEXT and RTEXT have.
  // GROUPBOX has the id -1, the value of IDC_STATIC, and ICON keeps its image name as its text.
  struct Case {
    const char* cls;
    int id;
    const char* text;
    DWORD style;
  } cases[] = {
      {"SysListView32", 100, "List", child | LVS_REPORT | WS_BORDER},
      {"STATIC", 1656, "left", child | SS_LEFT | WS_GROUP},
      {"STATIC", 102, "right", child | SS_RIGHT | WS_GROUP | SS_NOTIFY},
      {"STATIC", 103, "centre", child | SS_CENTER},
      {"BUTTON", IDCANCEL, "Cancel", child | BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDOK, "OK", child | BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", 104, "check", child | BS_CHECKBOX | WS_TABSTOP},
      {"BUTTON", 32101, "auto check", child | BS_AUTOCHECKBOX | WS_TABSTOP},
      {"BUTTON", 105, "radio", child | BS_RADIOBUTTON | WS_TABSTOP},
      {"BUTTON", 106, "auto radio", child | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP},
      {"EDIT", 2032, "", child | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
      {"COMBOBOX", 107, "", child | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
      {"LISTBOX", 108, "", child | LBS_NOTIFY | WS_BORDER},
      {"BUTTON", -1, "group", child | BS_GROUPBOX},
      {"STATIC", 109, "IconQuest", child | SS_ICON},
      {"SCROLLBAR", 110, "", child | SBS_VERT},
      {"BUTTON", 111, "", child | BS_OWNERDRAW | WS_TABSTOP},
      {"COMBOBOX", 112, "", child | CBS_DROPDOWN | WS_TABSTOP},  // its kind replaces the default
      {"EDIT", 113, "", child | ES_LEFT | WS_BORDER | WS_TABSTOP | WS_DISABLED},
  };
  // The count must match before the loop, because the loop indexes cases by the item number.
  ASSERT_EQ(d.items.size(), sizeof cases / sizeof cases[0]);
  for (size_t i = 0; i < d.items.size(); ++i) {
    const auto& item = d.items[i];
    // The rows follow the script's order, so the comparison also checks that the controls keep it.
    const Case& c = cases[i];
    EXPECT_EQ(item.className, c.cls) << "control " << i;
    EXPECT_EQ(item.id, c.id) << "control " << i;
    EXPECT_EQ(item.text, c.text) << "control " << i;
    EXPECT_EQ(item.style, c.style) << "control " << i << " (" << c.text << ")";
  }
  EXPECT_EQ(d.items[0].exStyle, static_cast<DWORD>(WS_EX_CLIENTEDGE));
  // The first and last of the numbers 1, 2, 3, 4 show that the style before them and the extended
  // style after them were not taken for coordinates.
  EXPECT_EQ(d.items[0].x, 1);
  EXPECT_EQ(d.items[0].cy, 4);
}

TEST(ResourceScript, DialogWithoutStyleTakesTheDefaultPopupStyle) {
  // There is neither STYLE nor FONT, so the expected style has no DS_SETFONT, and the empty body
  // must still give a dialog.
  ResourceSet set = ParseResourceScript("100 DIALOG 0, 0, 50, 40\nCAPTION \"x\"\nBEGIN\nEND\n");
  ASSERT_TRUE(set.dialogs.count("#100"));
  // A dialog with a numeric name has no spelling of its own to keep, so its name is the same as
  // its key.
  EXPECT_EQ(set.dialogs.at("#100").name, "#100");
  EXPECT_EQ(set.dialogs.at("#100").style, static_cast<DWORD>(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION));
}

TEST(ResourceScript, BadLinesAreReportedWithTheirLineAndTheRestIsRead) {
  // The numbers at the right are the script lines the reader must report, counted from 1. Good
  // statements follow the bad ones, so the test also shows where reading resumes.
  const std::string script =
      "STRINGTABLE\n"                                    // 1
      "BEGIN\n"                                          // 2
      "  1, \"one\"\n"                                   // 3
      "  2, three\n"                                     // 4: no string
      "  3, \"three\"\n"                                 // 5
      "END\n"                                            // 6
      "Box DIALOGEX 0, 0, 10\n"                          // 7: header short of the height
      "BEGIN\n"                                          // 8
      "  LTEXT \"lost\", 1, 1, 1, 1, 1\n"                // 9
      "END\n"                                            // 10
      "Good DIALOGEX 0, 0, 10, 10\n"                     // 11
      "BEGIN\n"                                          // 12
      "  SLIDER \"x\", 5, 1, 1, 1, 1\n"                  // 13: no such statement
      "  PUSHBUTTON \"OK\", UNDEFINED_ID, 1, 1, 1, 1\n"  // 14: unknown name
      "  PUSHBUTTON \"Cancel\", 2, 1, 1, 1, 1\n"         // 15
      "END\n"                                            // 16
      "Odd SOUNDTRACK \"x.mid\"\n"                       // 17: unknown type
      "Bar BITMAP 16, 16\n";                             // 18
  ResourceSet set = ParseResourceScript(script);
  // Ids 1 and 3 remain; only the entry without a quoted string is dropped.
  EXPECT_EQ(set.strings.size(), 2u);
  EXPECT_EQ(set.strings.at(3), "three");
  EXPECT_FALSE(set.dialogs.count("BOX")) << "a dialog with a broken header is left out";
  ASSERT_TRUE(set.dialogs.count("GOOD"));
  // The unknown statement and the undefined name each cost one control, not the dialog around
  // them.
  ASSERT_EQ(set.dialogs.at("GOOD").items.size(), 1u);
  EXPECT_EQ(set.dialogs.at("GOOD").items[0].text, "Cancel");
  // Image keys begin with a letter for the kind, B for a bitmap, followed by the folded name: B
  // and BAR give BBAR. A bitmap and an icon of one name therefore have different keys.
  EXPECT_TRUE(set.images.count("BBAR"));
  std::string errors = Errors(set);
  // The colon belongs to the search text, so that a number cannot match the start of a longer one.
  for (const char* line : {"line 4:", "line 7:", "line 13:", "line 14:", "line 17:"})
    EXPECT_NE(errors.find(line), std::string::npos) << line << " in:\n" << errors;
  // Exactly five means that no bad line caused a second report further on.
  EXPECT_EQ(set.errors.size(), 5u) << errors;
}

TEST(ResourceScript, DialogUnitsAndFontSizesBeyondACompiledTemplatesFieldsAreRefused) {
  // The fields are signed 16-bit numbers, from -32768 to 32767. The script has values on both
  // limits and values just past or far past them, such as -32769 and 40000.
  const std::string script =
      "Huge DIALOGEX 0, 0, 2147483647, 2147483647\n"       // 1: size beyond 16 bits
      "BEGIN\n"                                           // 2
      "END\n"                                             // 3
      "Far DIALOG -32769, 0, 10, 10\n"                     // 4: position beyond 16 bits
      "BEGIN\n"                                           // 5
      "END\n"                                             // 6
      "Edge DIALOGEX -32768, 0, 32767, 32767\n"            // 7: the field's limits
      "FONT 2147483647, \"MS Sans Serif\"\n"               // 8: point size beyond 16 bits
      "BEGIN\n"                                           // 9
      "  PUSHBUTTON \"Wide\", 1, 0, 0, 0x7FFFFFFF, 14\n"   // 10
      "  CONTROL \"\", 2, \"Static\", 0, 0, 0, 10, 40000\n"  // 11
      "  LTEXT \"Kept\", 3, 0, 0, 32767, -32768\n"         // 12
      "END\n";                                            // 13
  ResourceSet set = ParseResourceScript(script);
  // An oversized number in the header loses the whole dialog, whereas one in a control, checked
  // further down, loses just that control.
  EXPECT_FALSE(set.dialogs.count("HUGE"));
  EXPECT_FALSE(set.dialogs.count("FAR"));
  ASSERT_TRUE(set.dialogs.count("EDGE"));
  const standin::res::DialogTemplate& edge = set.dialogs.at("EDGE");
  // Both limits are valid, so a check that refused the end values themselves would fail here.
  EXPECT_EQ(edge.x, -32768);
  EXPECT_EQ(edge.cx, 32767);
  EXPECT_EQ(edge.fontSize, 8) << "the refused FONT statement leaves the default";
  // Wide has 0x7FFFFFFF as its width and the Static control 40000 as its height, so both are
  // refused. Kept uses 32767 and -32768 and stays.
  ASSERT_EQ(edge.items.size(), 1u);
  EXPECT_EQ(edge.items[0].text, "Kept");
  std::string errors = Errors(set);
  for (const char* line : {"line 1:", "line 4:", "line 8:", "line 10:", "line 11:"})
    EXPECT_NE(errors.find(line), std::string::npos) << line << " in:\n" << errors;
  // Five reports for five refused statements; the valid Edge header and the Kept control add none.
  EXPECT_EQ(set.errors.size(), 5u) << errors;
}

// A minus before a value whose top bit is set ("- WS_POPUP", "-2147483648") wraps in 32 bits, as
// a compiled template's fields do; no overflow, no error.
TEST(ResourceScript, NegatedValuesWrapInThirtyTwoBits) {
  // The negated values are placed in the id and style fields because those take all 32 bits,
  // unlike the coordinates.
  const std::string script =
      "Neg DIALOGEX 0, 0, 20, 20\n"
      "BEGIN\n"
      "  LTEXT \"popup\", - WS_POPUP, 0, 0, 10, 10\n"
      "  LTEXT \"lowest\", -2147483648, 0, 0, 10, 10\n"
      "  LTEXT \"twice\", -(-7), 0, 0, 10, 10\n"
      "  CONTROL \"\", 4, \"Static\", - WS_POPUP | SS_RIGHT, 0, 0, 10, 10\n"
      "END\n";
  ResourceSet set = ParseResourceScript(script);
  EXPECT_TRUE(set.errors.empty()) << Errors(set);
  ASSERT_TRUE(set.dialogs.count("NEG"));
  const auto& items = set.dialogs.at("NEG").items;
  ASSERT_EQ(items.size(), 4u);
  // The id is a signed int, so it is compared as a DWORD. Negating 0x80000000 gives 2^32 -
  // 0x80000000, which is 0x80000000 again.
  EXPECT_EQ(static_cast<DWORD>(items[0].id), 0x80000000u);
  EXPECT_EQ(static_cast<DWORD>(items[1].id), 0x80000000u);
  EXPECT_EQ(items[2].id, 7);
  // The mask hides the bits that each control gets by default. The minus applies to WS_POPUP
  // before the bar joins SS_RIGHT, so both bits must be set.
  EXPECT_EQ(items[3].style & (WS_POPUP | SS_RIGHT), static_cast<DWORD>(WS_POPUP | SS_RIGHT));
}

TEST(ResourceScript, ImagesBySizeByFileAndWithTheirFileMissing) {
  testsupport::ScratchRoot root;
  // A bitmap file's header gives its size: 40 x 24 pixels.
  std::string bmp(54, '\0');
  // The 54 bytes are a 14-byte file header and a 40-byte info header without pixels. Width and
  // height are little-endian 32-bit values at offsets 18 and 22, so one byte each is enough for 40
  // and 24.
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[18] = 40;
  bmp[22] = 24;
  root.WriteFile("ZarvoWin32/Strovan/res/TervLap.bmp", bmp);
  // Four backslashes in the C++ text are two in the script and one in the file name. The name's
  // letter case differs from that of the file written above.
  const std::string script =
      "TervLap BITMAP \"res\\\\TERVLAP.BMP\"\n"
      "Check BITMAP 13, 11\n"
      "IconStop ICON \"missing.ico\"\n"
      "CursorDel CURSOR DISCARDABLE \"missing.cur\"\n";
  // The same script in a folder without the file first: its files are looked up in each folder.
  const ResourceSet elsewhere = ParseResourceScript(script, root.Host("ZarvoWin32"));
  // Without the file the bitmap is still listed, with an empty path and a width of 16, so a
  // missing image does not remove the resource.
  EXPECT_TRUE(elsewhere.images.at("BTERVLAP").file.empty());
  EXPECT_EQ(elsewhere.images.at("BTERVLAP").width, 16);
  ResourceSet set = ParseResourceScript(script, root.Host("ZarvoWin32/Strovan"));
  // Two of the named files are missing here too, and that must not count as a script error.
  EXPECT_TRUE(set.errors.empty()) << Errors(set);
  const auto& lap = set.images.at("BTERVLAP");
  EXPECT_EQ(lap.width, 40);
  EXPECT_EQ(lap.height, 24);
  EXPECT_FALSE(lap.file.empty()) << "found in any letter case";
  // The size written in the script is used directly, as no file is named.
  EXPECT_EQ(set.images.at("BCHECK").width, 13);
  EXPECT_EQ(set.images.at("BCHECK").height, 11);
  EXPECT_EQ(set.images.at("IICONSTOP").width, 32) << "icons without a file have the system icon size";
  EXPECT_TRUE(set.images.at("IICONSTOP").file.empty());
  // The word DISCARDABLE before the file name is skipped, and C at the front of the key marks a
  // cursor.
  EXPECT_EQ(set.images.at("CCURSORDEL").kind, standin::res::ImageResource::Cursor);
  // The changed file has the same length as before, so its length alone cannot reveal the change.
  bmp[18] = 48;
  root.WriteFile("ZarvoWin32/Strovan/res/TervLap.bmp", bmp);
  EXPECT_EQ(ParseResourceScript(script, root.Host("ZarvoWin32/Strovan")).images.at("BTERVLAP").width, 48)
      << "a file changed since is read again";
}

TEST(ResourceScript, AcceleratorsFromCharactersControlCharactersAndVirtualKeys) {
  // A quoted entry without VIRTKEY is a character, and with VIRTKEY the same form is a key code.
  // The options may follow in any number.
  ResourceSet set = ParseResourceScript(
      "Szimbol ACCELERATORS\n"
      "BEGIN\n"
      "  \"^C\", 8001\n"
      "  \"a\", 8002\n"
      "  VK_F1, 103, VIRTKEY\n"
      "  \"N\", 1001, VIRTKEY, CONTROL, SHIFT\n"
      "  VK_DELETE, 1101, VIRTKEY, ALT, NOINVERT\n"
      "END\n");
  EXPECT_TRUE(set.errors.empty()) << Errors(set);
  const auto& table = set.accelerators.at("SZIMBOL");
  ASSERT_EQ(table.size(), 5u);
  // The caret form is the letter's code less 0x40: 'C' is 0x43, which leaves 3.
  EXPECT_EQ(table[0].key, 3u) << "^C is the control character";
  EXPECT_EQ(table[0].flags, 0);
  // A plain character keeps its case, so this entry is 97 and not 65.
  EXPECT_EQ(table[1].key, static_cast<UINT>('a'));
  EXPECT_EQ(table[2].key, static_cast<UINT>(VK_F1));
  EXPECT_EQ(table[2].flags, FVIRTKEY);
  EXPECT_EQ(table[3].key, static_cast<UINT>('N'));
  // The flags add up to 1 | 8 | 4 = 13, and the next row's to 1 | 0x10 | 2 = 0x13.
  EXPECT_EQ(table[3].flags, FVIRTKEY | FCONTROL | FSHIFT);
  EXPECT_EQ(table[4].flags, FVIRTKEY | FALT | FNOINVERT);
}

TEST(ResourceScript, ResourceKeysFoldCaseAndReadNumbers) {
  // A key made from MAKEINTRESOURCE has no text behind it, as the number sits in the pointer value
  // itself and must not be read as a string.
  EXPECT_EQ(ResourceKey(MAKEINTRESOURCE(123)), "#123");
  EXPECT_EQ(ResourceKey("#123"), "#123") << "a \"#123\" name is the number";
  // Leading zeros are dropped, so both spellings find the same resource.
  EXPECT_EQ(ResourceKey("#0123"), "#123");
  EXPECT_EQ(ResourceKey("StrovanBox"), ResourceKey("STROVANbox"));
  // The small and capital letters here are 0xE1 and 0xC1, and 0xED and 0xCD. Folding just a to z
  // would leave them different.
  EXPECT_EQ(ResourceKey("\xE1rv\xEDz"), ResourceKey("\xC1RV\xCDZ")) << "accented Windows-1250 letters fold too";
  // Digits followed by a letter are not a number, so the key must not be cut down to the leading
  // digits.
  EXPECT_NE(ResourceKey("#12a"), "#12");
}

TEST(ResourceScript, BuiltInStyleNamesHaveTheHeadersValues) {
  // Read through a script, every name must give what the headers define.
  struct Case {
    const char* name;
    // Values with the top bit set are cast to long to fit the table, and both sides are compared
    // as DWORD so that the width of long does not matter.
    long value;
  } cases[] = {
      {"WS_OVERLAPPEDWINDOW", static_cast<long>(WS_OVERLAPPEDWINDOW)},
      {"WS_POPUPWINDOW", static_cast<long>(WS_POPUPWINDOW)},
      {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE},
      {"DS_MODALFRAME", DS_MODALFRAME},
      {"DS_CENTER", DS_CENTER},
      {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
      {"BS_OWNERDRAW", BS_OWNERDRAW},
      {"ES_READONLY", ES_READONLY},
      {"SS_CENTERIMAGE", SS_CENTERIMAGE},
      {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
      {"LBS_STANDARD", static_cast<long>(LBS_STANDARD)},
      {"LVS_REPORT", LVS_REPORT},
      {"LVS_SHOWSELALWAYS", LVS_SHOWSELALWAYS},
      {"TBS_AUTOTICKS", TBS_AUTOTICKS},
      {"TVS_HASBUTTONS", TVS_HASBUTTONS},
      {"MFS_GRAYED", MFS_GRAYED},
      {"VK_F12", VK_F12},
  };
  for (const Case& c : cases) {
    // The STYLE statement serves as a probe for any name, even a menu state or a key code, since
    // it takes a plain number. With no CAPTION or FONT to add bits, the dialog's style is the
    // name's value. It also follows the header on the same line, so statements need no line break
    // between them.
    ResourceSet set = ParseResourceScript(std::string("STRINGTABLE BEGIN 1, \"x\" END\nX DIALOG 0,0,1,1 STYLE ") +
                                          c.name + "\nBEGIN\nEND\n");
    ASSERT_TRUE(set.dialogs.count("X")) << c.name << Errors(set);
    EXPECT_EQ(set.dialogs.at("X").style, static_cast<DWORD>(c.value)) << c.name;
  }
}

}  // namespace
