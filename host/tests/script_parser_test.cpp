// The script parser: a table of lines it reads and lines it refuses, and the whole-script rules.

#include <gtest/gtest.h>

#include "script.h"

namespace {

using host::Action;
using host::ActionKind;
using host::DialogStep;

// One table covers the fields that the actions share: kind, number, name and text. What a kind
// keeps elsewhere (values, arguments, x and y, answer, time) is checked line by line after the
// loop.
TEST(ScriptParser, ReadsEveryActionKind) {
  struct Case {
    const char* line;
    ActionKind kind;
    // The meaning of number depends on the kind: an id, a key code, a button, a wait in
    // milliseconds or a set of flags. It stays 0 where a line has nothing to put there, so 0 alone
    // does not tell that a number was given.
    int number;
    const char* name;
    const char* text;
  };
  // Words are taken in any case, and numbers also in hex: 0x7D79 is 32121. For svg, display adds 1
  // and showcase adds 2 to number, so both give 3. For editor-window, number tells click (0),
  // right (1) and paint (2) apart. A free text loses its outer blanks unless it is quoted, while
  // inner blanks stay. A # ends the wait line as a comment, but echo keeps its # and its quotes.
  // The mouse and tool words that share ActionKind::Element are told apart by name.
  const Case kCases[] = {
      {"start", ActionKind::Start, 0, "", ""},
      {"language Eng Rus", ActionKind::Language, 0, "Eng", "Rus"},
      {"language Eng", ActionKind::Language, 0, "Eng", "Eng"},
      {"standard GOST", ActionKind::Standard, 0, "", "GOST"},
      {"standard *", ActionKind::Standard, 0, "", "*"},
      {"command 32121", ActionKind::Command, 32121, "", ""},
      {"field 255", ActionKind::Field, 255, "", ""},
      {"navigator 2049 Demo =ME001 -M1 :1", ActionKind::Navigator, 2049, "", "Demo =ME001 -M1 :1"},
      {"navigator 2048 DeviceSearch 0 12 0 3", ActionKind::Navigator, 2048, "", "DeviceSearch 0 12 0 3"},
      {"editor-command 20102", ActionKind::EditorCommand, 20102, "", ""},
      {"editor-command 360 0 0 20 -10", ActionKind::EditorCommand, 360, "", ""},
      {"editor-svg C:\\ZarvoWin32\\Tmp\\S.svg", ActionKind::EditorSvg, 0, "", "C:\\ZarvoWin32\\Tmp\\S.svg"},
      {"editor-svg C:\\Tmp\\S.svg display", ActionKind::EditorSvg, 1, "", "C:\\Tmp\\S.svg"},
      {"editor-window ZarvoPageTool click 150 8", ActionKind::EditorWindow, 0, "ZarvoPageTool", ""},
      {"editor-window ZarvoPageTool right 130 8", ActionKind::EditorWindow, 1, "ZarvoPageTool", ""},
      {"editor-window ZarvoPageTool paint C:\\Tmp\\Tabs.svg", ActionKind::EditorWindow, 2, "ZarvoPageTool",
       "C:\\Tmp\\Tabs.svg"},
      {"editor-pick 1511 2", ActionKind::EditorPick, 1511, "", ""},
      {"COMMAND 0x7D79", ActionKind::Command, 32121, "", ""},
      {"box yes", ActionKind::Box, 6, "", ""},
      {"box 7 Menti a   projektet?  ", ActionKind::Box, 7, "", "Menti a   projektet?"},
      {"box ok \"  two  blanks \"", ActionKind::Box, 1, "", "  two  blanks "},
      {"menu 31701 Float", ActionKind::Menu, 31701, "Float", ""},
      {"click 10.5 -20", ActionKind::Click, 0, "", ""},
      {"move 1e2 3", ActionKind::Move, 0, "", ""},
      {"right", ActionKind::Right, 0, "", ""},
      {"escape", ActionKind::Escape, 0, "", ""},
      {"key 13", ActionKind::Key, 13, "", ""},
      {"key escape", ActionKind::Key, 27, "", ""},
      {"rest 50 145", ActionKind::Element, 0, "rest", ""},
      {"request 10 101 0x0A14", ActionKind::Element, 0, "request", ""},
      {"designate 50.5 145", ActionKind::Element, 0, "designate", ""},
      {"designate-window 95 140 205 200", ActionKind::Element, 0, "designate-window", ""},
      {"float-menu 150 170 1101", ActionKind::Element, 0, "float-menu", ""},
      {"request 7 248 1101 1", ActionKind::Element, 0, "request", ""},
      {"double-click 100 50", ActionKind::Element, 0, "double-click", ""},
      {"double-click 100 50 Shift", ActionKind::Element, 0, "double-click", "shift"},
      {"context 100 50 14604", ActionKind::Element, 0, "context", ""},
      {"pick 100 44", ActionKind::Element, 0, "pick", ""},
      {"element-tool paint C:\\Tmp\\Tool.svg", ActionKind::Element, 0, "element-tool", "C:\\Tmp\\Tool.svg"},
      {"wait 2000   # the splash timer", ActionKind::Wait, 2000, "", ""},
      {"expect-log [0]: System start", ActionKind::ExpectLog, 0, "", "[0]: System start"},
      {"expect-file C:\\ZarvoWin32\\Strovan\\Config\\System.Map", ActionKind::ExpectFile, 0, "",
       "C:\\ZarvoWin32\\Strovan\\Config\\System.Map"},
      {"expect-box V10.1.240212", ActionKind::ExpectBox, 0, "", "V10.1.240212"},
      {"expect-title (1.) =ME001", ActionKind::ExpectTitle, 0, "", "(1.) =ME001"},
      {"svg \"C:\\ZarvoWin32\\Tmp\\sheet one.svg\"", ActionKind::Svg, 0, "", "C:\\ZarvoWin32\\Tmp\\sheet one.svg"},
      {"svg C:\\Tmp\\sheet.svg display", ActionKind::Svg, 1, "", "C:\\Tmp\\sheet.svg"},
      {"svg C:\\Tmp\\sheet.svg showcase", ActionKind::Svg, 2, "", "C:\\Tmp\\sheet.svg"},
      {"svg C:\\Tmp\\sheet.svg display showcase", ActionKind::Svg, 3, "", "C:\\Tmp\\sheet.svg"},
      {"echo Sign-in: #1 \"done\"", ActionKind::Echo, 0, "", "Sign-in: #1 \"done\""},
      {"echo", ActionKind::Echo, 0, "", ""},
      {"strict on", ActionKind::Strict, 1, "", ""},
      {"strict OFF", ActionKind::Strict, 0, "", ""},
      {"call Schemora.Dll SchemoraCellWord 4 10 0x14 = 0xFFFFFFFF", ActionKind::Call, 0, "Schemora.Dll",
       "SchemoraCellWord"},
  };
  for (const Case& c : kCases) {
    // A fresh Action for each line keeps the values of one case from passing as those of the next.
    Action a;
    std::string error;
    // A line that is refused ends the test with its message, as the fields below would say nothing
    // about it.
    ASSERT_TRUE(host::ParseLine(c.line, 7, a, error)) << c.line << ": " << error;
    EXPECT_EQ(a.kind, c.kind) << c.line;
    // The line number is the one handed in, not counted by ParseLine. ParseScript needs it to name
    // the place of an error.
    EXPECT_EQ(a.line, 7) << c.line;
    EXPECT_EQ(a.number, c.number) << c.line;
    EXPECT_EQ(a.name, c.name) << c.line;
    EXPECT_EQ(a.text, c.text) << c.line;
  }
  Action call;
  std::string callError;
  // Without an equals sign the last number is an argument like the others, so 7 is the fourth
  // argument and no result is expected.
  ASSERT_TRUE(host::ParseLine("call Schemora.Dll SchemoraSetCellWord 4 -1 0x14 7", 1, call, callError));
  // The arguments are signed and may be given in hex: -1 stays -1 and 0x14 becomes 20.
  EXPECT_EQ(call.arguments, (std::vector<long long>{4, -1, 20, 7}));
  EXPECT_FALSE(call.expectResult);
  ASSERT_TRUE(host::ParseLine("call Lib.Dll Entry = 0xFFFFFFFF", 1, call, callError));
  // The four arguments of the line before must be gone, since the same Action is used again.
  EXPECT_TRUE(call.arguments.empty());
  EXPECT_TRUE(call.expectResult);
  // The expected result is kept wider than 32 bits, so 0xFFFFFFFF stays 4294967295 and does not
  // turn into -1.
  EXPECT_EQ(call.expected, 4294967295LL);
  ASSERT_TRUE(host::ParseLine("call Analyra.Dll AnalyraPotentialRun 1 3 C:\\ZarvoWin32\\Tmp\\P.txt = 0", 1, call, callError));
  // A last argument that is not a number goes to textArgument and is left out of this list, which
  // holds the two integers only.
  EXPECT_EQ(call.arguments, (std::vector<long long>{1, 3}));
  EXPECT_TRUE(call.hasTextArgument);
  EXPECT_EQ(call.textArgument, "C:\\ZarvoWin32\\Tmp\\P.txt");
  EXPECT_TRUE(call.expectResult);
  Action a;
  std::string error;
  ASSERT_TRUE(host::ParseLine("designate-window 95 140.5 205 200", 1, a, error)) << error;
  // The numbers of the Element actions keep their order and their fractions, so they are doubles
  // even where a line gives whole numbers.
  EXPECT_EQ(a.values, (std::vector<double>{95, 140.5, 205, 200}));
  Action request;
  ASSERT_TRUE(host::ParseLine("request 7 248 1101 1", 1, request, error)) << error;
  EXPECT_EQ(request.values, (std::vector<double>{7, 248, 1101, 1})) << "the argument request 7 takes";
  Action doubleClick;
  ASSERT_TRUE(host::ParseLine("double-click 100 50.5 space", 1, doubleClick, error)) << error;
  // The optional last word is no coordinate: it goes to text, and values keeps the two numbers of
  // the point.
  EXPECT_EQ(doubleClick.values, (std::vector<double>{100, 50.5}));
  EXPECT_EQ(doubleClick.text, "space");
  ASSERT_TRUE(host::ParseLine("click 10.5 -20", 1, a, error));
  EXPECT_DOUBLE_EQ(a.x, 10.5);
  EXPECT_DOUBLE_EQ(a.y, -20);
  // A leap day is a good date here, while the table of bad lines has 30 February of the same year,
  // so the day is checked against its month and not only against 31.
  ASSERT_TRUE(host::ParseLine("clock 2024-02-29 23:59:58", 1, a, error));
  EXPECT_EQ(a.time.wYear, 2024);
  EXPECT_EQ(a.time.wMonth, 2);
  EXPECT_EQ(a.time.wDay, 29);
  EXPECT_EQ(a.time.wHour, 23);
  EXPECT_EQ(a.time.wMinute, 59);
  EXPECT_EQ(a.time.wSecond, 58);
  ASSERT_TRUE(host::ParseLine("printer \"Test PDF\" 420 297 300 default", 1, a, error)) << error;
  EXPECT_EQ(a.kind, ActionKind::Printer);
  EXPECT_EQ(a.name, "Test PDF");
  // A printer uses the fields of other actions for its own values: x and y hold the width and
  // height of the page in millimetres, answer holds the resolution in dpi, and number tells
  // whether it is the default.
  EXPECT_DOUBLE_EQ(a.x, 420);
  EXPECT_DOUBLE_EQ(a.y, 297);
  EXPECT_EQ(a.answer, 300);
  EXPECT_EQ(a.number, 1);
  ASSERT_TRUE(host::ParseLine("printer Office 210 297 600", 1, a, error)) << error;
  EXPECT_EQ(a.number, 0) << "not the default";
  ASSERT_TRUE(host::ParseLine("printer none", 1, a, error)) << error;
  // The word none is not taken as the name of a printer. Its -1 keeps it apart from a printer that
  // is not the default (0) and from the default one (1).
  EXPECT_EQ(a.number, -1);
  ASSERT_TRUE(host::ParseLine("print-svg 0 1 C:\\ZarvoWin32\\Tmp\\Page-1.svg", 1, a, error)) << error;
  EXPECT_EQ(a.kind, ActionKind::PrintSvg);
  // For print-svg number is the job and answer the page, so the showcase mark cannot be a flag in
  // number as it is for svg. It is kept as the word in name, which is empty without it.
  EXPECT_EQ(a.number, 0) << "the latest job";
  EXPECT_EQ(a.answer, 1);
  EXPECT_EQ(a.text, "C:\\ZarvoWin32\\Tmp\\Page-1.svg");
  EXPECT_TRUE(a.name.empty());
  ASSERT_TRUE(host::ParseLine("print-svg 0 2 C:\\ZarvoWin32\\Tmp\\Page-2.svg showcase", 1, a, error)) << error;
  EXPECT_EQ(a.name, "showcase") << "one of the run's showcase pictures";
  EXPECT_EQ(a.answer, 2);
  ASSERT_TRUE(host::ParseLine("dxf-svg C:\\ZarvoWin32\\Tmp\\P.Dxf C:\\ZarvoWin32\\Tmp\\P.svg showcase", 1, a, error))
      << error;
  EXPECT_EQ(a.kind, ActionKind::DxfSvg);
  // The drawing that is read goes to name and the picture that is written goes to text, so text is
  // the output path here as it is for svg.
  EXPECT_EQ(a.name, "C:\\ZarvoWin32\\Tmp\\P.Dxf");
  EXPECT_EQ(a.text, "C:\\ZarvoWin32\\Tmp\\P.svg");
  // The value is the same showcase flag as for svg, where display would add 1. This action takes
  // no display: the table of bad lines refuses it.
  EXPECT_EQ(a.number, 2) << "one of the run's showcase pictures";
}

// The action table is what the parser knows, what --help lists and what the script reference
// shows: each word is taken as its action, and each example is a line the parser reads as it.
TEST(ScriptParser, EveryActionOfTheTableIsReadAndItsExampleParses) {
  // A new action needs an example that parses on its own as one line. ParseLine does not look at
  // the order of a script, so an example may be a line that is good only after start.
  for (const host::ScriptAction& a : host::ScriptActions()) {
    host::Action action;
    std::string error;
    ASSERT_TRUE(host::ParseLine(a.example, 7, action, error)) << a.word << ": " << a.example << ": " << error;
    EXPECT_EQ(action.kind, a.kind) << a.example;
    // With position 0, rfind can match only at the very start, so 0 means that the text begins
    // with the word.
    EXPECT_EQ(std::string(a.example).rfind(a.word, 0), 0u) << a.example << " starts with its word " << a.word;
    EXPECT_EQ(std::string(a.usage).rfind(a.word, 0), 0u) << a.usage;
  }
}

// One Action is used for most of these lines in turn, so the counts also show that ParseLine
// replaces the steps of the line before and does not add to them.
TEST(ScriptParser, ReadsDialogSteps) {
  Action a;
  std::string error;
  ASSERT_TRUE(host::ParseLine(
      "dialog UserProtect text 102 \"Kiss Anna\" check 32105 1 select 2052 0 select 2053 \"Nagy P\xC3\xA9ter\" "
      "focus 103 click 32301 answer ok",
      3, a, error))
      << error;
  EXPECT_EQ(a.kind, ActionKind::Dialog);
  EXPECT_EQ(a.name, "UserProtect");
  // The answer is not a step: ok becomes button 1 in answer, which leaves six steps from text to
  // click.
  EXPECT_EQ(a.answer, 1);
  // The counts are asserted before the steps are indexed, here and below, because an index past
  // the end of the vector is undefined.
  ASSERT_EQ(a.steps.size(), 6u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::Text);
  EXPECT_EQ(a.steps[0].control, 102);
  EXPECT_EQ(a.steps[0].text, "Kiss Anna");
  EXPECT_EQ(a.steps[1].kind, DialogStep::Check);
  EXPECT_EQ(a.steps[1].value, 1);
  EXPECT_EQ(a.steps[2].kind, DialogStep::SelectIndex);
  // A bare number after select is the index of a row and goes to value. In quotes the same place
  // holds the text of a row, so a row named "2" can be picked by quoting it.
  EXPECT_EQ(a.steps[2].value, 0);
  EXPECT_EQ(a.steps[3].kind, DialogStep::SelectText) << "a quoted row is picked by its text";
  EXPECT_EQ(a.steps[3].text, "Nagy P\xC3\xA9ter");
  EXPECT_EQ(a.steps[4].kind, DialogStep::Focus);
  EXPECT_EQ(a.steps[5].kind, DialogStep::Click);
  EXPECT_EQ(a.steps[5].control, 32301);

  // Keys held around clicks: the grid's multiple choice.
  ASSERT_TRUE(host::ParseLine("dialog NewKeszulekMegadBox click 31000 hold ctrl click 31001 hold shift click 31003 release click 2102", 3, a, error))
      << error;
  // Holding and releasing are steps of their own between the four clicks, which makes seven. With
  // the six steps of the line before still there it would be thirteen.
  ASSERT_EQ(a.steps.size(), 7u);
  EXPECT_EQ(a.steps[1].kind, DialogStep::HoldCtrl);
  EXPECT_EQ(a.steps[3].kind, DialogStep::HoldShift);
  // One release comes after both holds. It names no key, so the line has no way to say which of
  // them it lets go.
  EXPECT_EQ(a.steps[5].kind, DialogStep::Release);
  EXPECT_EQ(a.steps[6].control, 2102);
  // The system's threads held at their start around a click that starts a worker.
  ASSERT_TRUE(host::ParseLine("dialog KabelekBox hold threads click 32232", 3, a, error)) << error;
  ASSERT_EQ(a.steps.size(), 2u);
  // The word after hold chooses the kind: ctrl, shift and threads give three different steps, and
  // another word such as alt is refused.
  EXPECT_EQ(a.steps[0].kind, DialogStep::HoldThreads);
  // A click waiting for the text a worker shows.
  ASSERT_TRUE(host::ParseLine("dialog Elemzes on-text 1818 \"step 9\" click 2 settle", 4, a, error)) << error;
  // The click belongs to the on-text step and is not counted by itself. The two steps are on-text
  // and settle.
  ASSERT_EQ(a.steps.size(), 2u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::OnText);
  EXPECT_EQ(a.steps[0].control, 1818);
  EXPECT_EQ(a.steps[0].text, "step 9");
  // The value holds the button to click, while control holds the id of the control whose text is
  // waited for: 1818 shows the text and 2 is clicked.
  EXPECT_EQ(a.steps[0].value, 2);

  // What the user looks at: the pointer resting on a cell, a control's text or row, a greyed button.
  ASSERT_TRUE(host::ParseLine("dialog DeviceStructureBox hover 31000 shows 31101 \"K 1:2\" greyed 1 click 2", 5, a, error))
      << error;
  ASSERT_EQ(a.steps.size(), 4u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::Hover);
  EXPECT_EQ(a.steps[0].control, 31000);
  EXPECT_EQ(a.steps[1].kind, DialogStep::Shows);
  EXPECT_EQ(a.steps[1].control, 31101);
  // Quotes keep a text with a blank together as one value. They are not part of the text that is
  // compared.
  EXPECT_EQ(a.steps[1].text, "K 1:2");
  EXPECT_EQ(a.steps[2].kind, DialogStep::Greyed);
  EXPECT_EQ(a.steps[2].control, 1);

  // A module's control call while the dialog is open, with its integers and the result expected.
  ASSERT_TRUE(host::ParseLine("dialog ApplDialogBoxLog call Docuvane.Dll DocuvanePrintPlanPage 10 1 2 = 1 "
                              "call Docuvane.Dll DocuvanePrintCurrentPage answer ok",
                              6, a, error))
      << error;
  // The numbers of the first call end at the next word that is a step, so the second call starts a
  // new step and takes none of them.
  ASSERT_EQ(a.steps.size(), 2u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::Call);
  EXPECT_EQ(a.steps[0].entry, "DocuvanePrintPlanPage");
  // The integer after the equals sign is not among the arguments. It goes to value, with
  // expectResult set: "10 1 2 = 1" gives three arguments and the result 1.
  EXPECT_EQ(a.steps[0].arguments, (std::vector<int>{10, 1, 2}));
  EXPECT_TRUE(a.steps[0].expectResult);
  EXPECT_EQ(a.steps[0].value, 1);
  EXPECT_TRUE(a.steps[1].arguments.empty());
  // A call without an equals sign must be told by this flag and not by value, since 0 can be an
  // expected result too.
  EXPECT_FALSE(a.steps[1].expectResult);

  // A file that must exist while the dialog is open (the path as written, backslashes kept).
  ASSERT_TRUE(host::ParseLine("dialog PictureJPEGBox expect-file C:\\ZarvoWin32\\Tmp\\A.Jpg answer ok", 6, a, error))
      << error;
  ASSERT_EQ(a.steps.size(), 1u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::File);
  EXPECT_EQ(a.steps[0].text, "C:\\ZarvoWin32\\Tmp\\A.Jpg");
  // The word answer after the path is read as the end of the dialog, so expect-file takes just one
  // value.
  EXPECT_EQ(a.answer, IDOK);

  // A library's export called while the dialog is open, with and without its expected result.
  ASSERT_TRUE(host::ParseLine("dialog ApplDialogBoxLog click 29006 call Docuvane.Dll DocuvanePrintCurrentPage = 1 "
                              "call Docuvane.Dll Other answer ok",
                              7, a, error))
      << error;
  ASSERT_EQ(a.steps.size(), 3u);
  EXPECT_EQ(a.steps[1].kind, DialogStep::Call);
  // In a call step text is the library and entry the export. In a call line of its own the library
  // is in name and the export in text.
  EXPECT_EQ(a.steps[1].text, "Docuvane.Dll");
  EXPECT_EQ(a.steps[1].entry, "DocuvanePrintCurrentPage");
  EXPECT_TRUE(a.steps[1].expectResult);
  EXPECT_EQ(a.steps[1].value, 1);
  EXPECT_EQ(a.steps[2].entry, "Other");
  EXPECT_FALSE(a.steps[2].expectResult);
  EXPECT_EQ(a.answer, IDOK);

  // The dialog dragged to a screen point and a list column's divider dragged.
  ASSERT_TRUE(host::ParseLine("dialog KeszulekKeresesBox place 40 -30 width 10408 2 90 click 1", 4, a, error)) << error;
  ASSERT_EQ(a.steps.size(), 3u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::Place);
  // A point takes two fields, x in value and y in extra. Both are signed, as a screen point can
  // lie left of or above the main screen's corner.
  EXPECT_EQ(a.steps[0].value, 40);
  EXPECT_EQ(a.steps[0].extra, -30);
  EXPECT_EQ(a.steps[1].kind, DialogStep::Width);
  EXPECT_EQ(a.steps[1].control, 10408);
  // For width the control is the list, value the column and extra the new width. A column below 0
  // is refused in the table of bad lines.
  EXPECT_EQ(a.steps[1].value, 2);
  EXPECT_EQ(a.steps[1].extra, 90);
  EXPECT_EQ(a.steps[2].control, 1);
  // The dialog's frame dragged to a size; a size needs two positive numbers.
  ASSERT_TRUE(host::ParseLine("dialog CableCopySetBox size 900 520 click 1", 4, a, error)) << error;
  ASSERT_EQ(a.steps.size(), 2u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::Size);
  EXPECT_EQ(a.steps[0].value, 900);
  EXPECT_EQ(a.steps[0].extra, 520);
  // The second number is missing, then one is zero, then one is no number. Only the refusal is
  // checked here, not the message.
  for (const char* bad : {"dialog CableCopySetBox size 900", "dialog CableCopySetBox size 0 520 click 1",
                          "dialog CableCopySetBox size wide 520 click 1"})
    EXPECT_FALSE(host::ParseLine(bad, 4, a, error)) << bad;

  // The mouse rests on a grid cell, then the popup it opens and a list are pictured into files.
  ASSERT_TRUE(host::ParseLine("dialog NewKeszulekMegadBox hover 31000 paint 0 \"C:\\Tmp\\Hover.txt\" paint 1663 "
                              "C:\\Tmp\\Rows.txt click 2",
                              4, a, error))
      << error;
  ASSERT_EQ(a.steps.size(), 4u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::Hover);
  EXPECT_EQ(a.steps[0].control, 31000);
  EXPECT_EQ(a.steps[1].kind, DialogStep::Paint);
  // Control 0 is a good target for paint: it stands for no control id of the dialog, unlike the
  // list 1663 in the next step.
  EXPECT_EQ(a.steps[1].control, 0);
  // A path in quotes and a path without them give the same kind of text, with the quotes taken
  // off.
  EXPECT_EQ(a.steps[1].text, "C:\\Tmp\\Hover.txt");
  EXPECT_EQ(a.steps[2].control, 1663);
  EXPECT_EQ(a.steps[2].text, "C:\\Tmp\\Rows.txt");
  EXPECT_EQ(a.steps[3].kind, DialogStep::Click);

  ASSERT_TRUE(host::ParseLine("dialog PrintDialogBox toolbar 20004 answer ok", 4, a, error)) << error;
  ASSERT_EQ(a.steps.size(), 1u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::Toolbar);
  EXPECT_EQ(a.steps[0].control, 20004);

  ASSERT_TRUE(host::ParseLine("window TreePagesBox select 8001 2 select 1651 1 click 7", 5, a, error)) << error;
  EXPECT_EQ(a.kind, ActionKind::Window);
  EXPECT_EQ(a.name, "TreePagesBox");
  // A window line takes the same steps as a dialog line. It needs at least one of them: "window X"
  // alone is refused, while a dialog line may stand without steps.
  ASSERT_EQ(a.steps.size(), 3u);
  EXPECT_EQ(a.steps[2].control, 7);
  ASSERT_TRUE(host::ParseLine("settle", 6, a, error)) << error;
  // The same word is a step inside a dialog line and an action of its own on a separate line,
  // where it takes no value.
  EXPECT_EQ(a.kind, ActionKind::Settle);

  ASSERT_TRUE(host::ParseLine("dialog AboutBox", 4, a, error));
  EXPECT_TRUE(a.steps.empty());
  // Earlier lines left IDOK in this Action, so 0 also shows that ParseLine clears the answer.
  EXPECT_EQ(a.answer, 0) << "without an answer the steps end the dialog";

  // The next open or save file dialog: its name, the file name and the steps of dialog.
  ASSERT_TRUE(host::ParseLine("file-dialog open \"Alpha 1.zip\" check 1040 1 answer ok", 7, a, error)) << error;
  EXPECT_EQ(a.kind, ActionKind::FileDialog);
  // The words open and save become the names of the Windows functions that show these dialogs, so
  // name says which of the two the line is meant for.
  EXPECT_EQ(a.name, "GetOpenFileName");
  EXPECT_EQ(a.text, "Alpha 1.zip");
  ASSERT_EQ(a.steps.size(), 1u);
  EXPECT_EQ(a.steps[0].kind, DialogStep::Check);
  EXPECT_EQ(a.answer, IDOK);
  // The Action is made new here, so the name and the answer that follow can come from this line
  // only.
  a = Action();
  ASSERT_TRUE(host::ParseLine("file-dialog SAVE x.zip answer cancel", 8, a, error)) << error;
  // The word is taken in capitals too, and a file name without blanks needs no quotes.
  EXPECT_EQ(a.name, "GetSaveFileName");
  EXPECT_EQ(a.answer, IDCANCEL);

  // The short form is the same action for a dialog of either kind (no name to match).
  a = Action();
  ASSERT_TRUE(host::ParseLine("file ok \"Motor.txt\"", 9, a, error)) << error;
  EXPECT_EQ(a.kind, ActionKind::FileDialog);
  // An empty name is how the short form says that both kinds of dialog match. Code that compares
  // names must let it pass.
  EXPECT_EQ(a.name, "");
  EXPECT_EQ(a.text, "Motor.txt");
  EXPECT_EQ(a.answer, IDOK);
  a = Action();
  ASSERT_TRUE(host::ParseLine("file CANCEL", 10, a, error)) << error;
  EXPECT_EQ(a.answer, IDCANCEL);
  // The file name may be left out with cancel, which gives an empty text and no error.
  EXPECT_TRUE(a.text.empty());
  // The cases are no answer, an unknown answer and two words after ok. A file name with a blank
  // must be quoted, or it counts as two words. All three give the usage line as their message.
  for (const char* bad : {"file", "file maybe x", "file ok a b"}) {
    a = Action();
    EXPECT_FALSE(host::ParseLine(bad, 11, a, error)) << bad;
    EXPECT_NE(error.find("file ok|cancel"), std::string::npos) << bad << ": " << error;
  }

  // An outside library's chooser: matched by its name, the values as its text.
  a = Action();
  ASSERT_TRUE(host::ParseLine("chooser SetLineColorWidht ok \"C7=255;W1=0.7\"", 12, a, error)) << error;
  EXPECT_EQ(a.kind, ActionKind::FileDialog);
  EXPECT_EQ(a.name, "SetLineColorWidht");
  // The equals sign and the semicolons have no meaning for the parser here. They stay in the text
  // as written.
  EXPECT_EQ(a.text, "C7=255;W1=0.7");
  EXPECT_EQ(a.answer, IDOK);
  a = Action();
  ASSERT_TRUE(host::ParseLine("chooser SetFontType cancel", 13, a, error)) << error;
  // With cancel a chooser needs no values. The answer itself is required: the first two bad lines
  // below stop before it.
  EXPECT_EQ(a.answer, IDCANCEL);
  for (const char* bad : {"chooser", "chooser SetFontType", "chooser SetFontType maybe", "chooser SetFontType ok a b"}) {
    a = Action();
    EXPECT_FALSE(host::ParseLine(bad, 14, a, error)) << bad;
    EXPECT_NE(error.find("chooser <name>"), std::string::npos) << bad << ": " << error;
  }
}

// ParseLine returns false for a skipped line as well as for a bad one. The empty error is the only
// difference, so a caller must look at it before it counts a line as wrong.
TEST(ScriptParser, SkipsBlankAndCommentLines) {
  // The tab with a carriage return is what an empty line of a file with Windows line ends can look
  // like, and the indented # shows that a comment need not start in the first column.
  for (const char* line : {"", "   ", "\t\r", "# a comment", "   #command 1"}) {
    Action a;
    std::string error;
    EXPECT_FALSE(host::ParseLine(line, 1, a, error)) << line;
    EXPECT_TRUE(error.empty()) << line << ": " << error;
  }
}

TEST(ScriptParser, RefusesBadLines) {
  struct Case {
    const char* line;
    // Only a part of the message is given, so its wording around that part can change without
    // touching the table.
    const char* says;
  };
  // Two sorts of message are kept apart. A wrong number of words gives the usage of the action, as
  // for "command 1 2". A word in the right place with a bad value gives the rule it breaks, as for
  // "command 65536", one above the largest 16-bit id. Several rows stand just outside a range:
  // field 0 and 256, key 0, page 0, wait -1. Others fix an order: display comes before showcase,
  // and the text argument of a call comes last, after at most three integers.
  const Case kCases[] = {
      {"frobnicate 1", "unknown action \"frobnicate\""},
      {"command", "usage: command <id>"},
      {"command 65536", "a command id is a number"},
      {"command 12x", "a command id is a number"},
      {"command 1 2", "usage: command <id>"},
      {"navigator 2050 Demo =ME001", "usage: navigator 2048|2049 <text>"},
      {"navigator 2049", "usage: navigator 2048|2049 <text>"},
      {"box", "usage: box"},
      {"box maybe", "\"maybe\" is not a button"},
      {"dialog", "usage: dialog"},
      {"dialog X text 102", "needs a control id and a value"},
      {"dialog X check 5 3", "a check state is 0, 1 or 2"},
      {"dialog X select 5 first", "select takes a row index or a quoted row text"},
      {"dialog X click", "needs a control id"},
      {"dialog X click one", "\"one\" is not a control id"},
      {"dialog X shows 31101", "needs a control id and a value"},
      {"dialog X hover", "needs a control id"},
      {"dialog X press 1", "unknown step \"press\""},
      {"dialog X hold alt click 1", "\"hold\" needs shift, ctrl or threads"},
      {"dialog X paint 1663", "needs a control id and a value"},
      {"dialog X expect-file", "\"expect-file\" needs a file path"},
      {"dialog X call Docuvane.Dll", "\"call\" needs a library and an export"},
      {"dialog X call Docuvane.Dll Export = one", "the result of \"call\" is a number"},
      {"dialog X on-text 1818 \"step 9\"", "\"on-text\" needs a control id, a text, \"click\" and a button"},
      {"dialog X on-text 1818 \"step 9\" press 2", "\"on-text\" needs a control id, a text, \"click\" and a button"},
      {"dialog X on-text one \"step 9\" click 2", "\"on-text\" takes a control id and a button id"},
      {"dialog X place 10", "\"place\" needs a screen x and y"},
      {"dialog X width 10408 2", "\"width\" needs a control id, a column and a width"},
      {"dialog X width 10408 -1 90", "\"-1\" is not a number for \"width\""},
      {"dialog X answer 1 answer 2", "only one answer"},
      {"dialog X answer", "needs a button"},
      {"window X", "usage: window <template>"},
      {"dxf-svg C:\\P.Dxf", "usage: dxf-svg <dxf path> <svg path> [showcase]"},
      {"dxf-svg C:\\P.Dxf C:\\P.svg display", "\"display\" is not in its place"},
      {"rest 50", "usage: rest <x> <y>"},
      {"request 10 101", "usage: request <n> <kind> <value>"},
      {"designate 50 far", "usage: designate <x> <y> (numbers)"},
      {"designate-window 1 2 3", "usage: designate-window"},
      {"float-menu 1 2", "usage: float-menu <x> <y> <command>"},
      {"request 7 248 1101 1 0", "usage: request <n> <kind> <value> [<argument>]"},
      {"double-click 1", "usage: double-click <x> <y> [shift|space]"},
      {"double-click 1 2 ctrl", "usage: double-click <x> <y> [shift|space]"},
      {"context 1 2", "usage: context <x> <y> <command>"},
      {"element-tool draw C:\\Tmp\\T.svg", "usage: element-tool paint <path>"},
      {"key enter", "a key code is a number"},
      {"editor-command", "usage: editor-command <id>"},
      {"editor-command 360 0 0", "usage: editor-command <id>"},
      {"editor-pick 1511", "usage: editor-pick <control> <row>"},
      {"editor-pick 1511 x", "a control id and a row are numbers"},
      {"editor-command 360 0 0 1.5 2", "a point of the line is a whole number"},
      {"editor-svg", "usage: editor-svg <path>"},
      {"editor-svg C:\\Tmp\\S.svg shown", "is not \"display\""},
      {"editor-window ZarvoPageTool", "usage: editor-window <class>"},
      {"editor-window ZarvoPageTool click 1", "usage: editor-window <class>"},
      {"editor-window ZarvoPageTool press 1 2", "usage: editor-window <class>"},
      {"editor-window ZarvoPageTool click 1 y", "two whole numbers of pixels"},
      {"file-dialog", "usage: file-dialog open|save"},
      {"file-dialog print x", "usage: file-dialog open|save"},
      {"file-dialog open x answer yes", "the answer is ok or cancel"},
      {"file-dialog open x press 1", "unknown step \"press\""},
      {"window X press 1", "unknown step \"press\""},
      {"settle 100", "usage: settle"},
      {"click 1", "usage: click <x> <y>"},
      {"click 1 y", "the point's x and y are numbers"},
      {"key 0", "a key code is a number from 1 to 255"},
      {"wait -1", "a wait is 0 to 86400000 milliseconds"},
      {"clock 2024-02-30 10:00:00", "is not a time"},
      {"clock 2024-02-12 24:00:00", "is not a time"},
      {"clock 2024-2-12 10:00:00", "is not a time"},
      {"clock 2024-02-12", "usage: clock"},
      {"expect-log", "usage: expect-log <text>"},
      {"expect-title", "usage: expect-title <text>"},
      {"expect-file", "usage: expect-file <path>"},
      {"expect-file a b", "usage: expect-file <path>"},
      {"svg \"\"", "the path is empty"},
      {"svg a.svg records", "\"records\" is not in its place"},
      {"svg a.svg display now", "\"now\" is not in its place"},
      {"svg a.svg showcase display", "\"display\" is not in its place"},
      {"svg a.svg showcase showcase", "\"showcase\" is not in its place"},
      {"svg a.svg display showcase now", "usage: svg <path> [display] [showcase]"},
      {"strict maybe", "usage: strict on|off"},
      {"language Hungarian", "a language code has 1 to 4 letters"},
      {"language ../x", "a language code has 1 to 4 letters"},
      {"standard", "usage: standard GOST|*"},
      {"standard IEC", "the standard is GOST or *"},
      {"field", "usage: field <number>"},
      {"field 0", "a field is a number from 1 to 255"},
      {"field 256", "a field is a number from 1 to 255"},
      {"start now", "usage: start"},
      {"svg \"unclosed", "no closing quote"},
      {"svg \"a\"b", "must be followed by a blank"},
      {"printer Office 210 297", "usage: printer <name>"},
      {"print-svg 0 1", "usage: print-svg <job> <page> <path>"},
      {"print-svg 0 0 a.svg", "a page 1 or more"},
      {"print-svg -1 1 a.svg", "a job is 0 (the latest) or its number"},
      {"print-svg 0 1 a.svg first", "is not in its place (print-svg <job> <page> <path> [showcase])"},
      {"printer Office 210 297 0", "its resolution (1 to 4800 dpi)"},
      {"printer Office a4 297 600", "its page in millimetres"},
      {"printer Office 210 297 600 first", "the last word of a printer is \"default\""},
      {"call Lib.Dll", "usage: call <library> <export>"},
      {"call Lib.Dll Entry 1 2 3 4 5", "at most four integers"},
      {"call Lib.Dll Entry one 2", "is its last argument"},
      {"call Lib.Dll Entry a b", "is its last argument"},
      {"call Lib.Dll Entry 1 2 3 4 a", "at most three integers"},
      {"call Lib.Dll Entry 1 =", "followed by the one expected integer"},
      {"call Lib.Dll Entry = 1 2", "followed by the one expected integer"},
  };
  for (const Case& c : kCases) {
    Action a;
    std::string error;
    // The result is checked as well as the message, since a caller would otherwise run a line that
    // also left an error.
    EXPECT_FALSE(host::ParseLine(c.line, 1, a, error)) << c.line;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " gave: " << error;
  }
}

// ParseLine sees one line at a time, so rules on the order of lines, such as what may come before
// start, can be checked only on the whole script.
TEST(ScriptParser, ChecksTheWholeScript) {
  // The box line stands before start and is accepted, so not every action has to wait for the
  // start line.
  const host::Script good = host::ParseScript(
      "\xEF\xBB\xBF# demo\nlanguage Eng Eng\nbox ok\nstart\ncommand 32121\n\nexpect-log System start\n");
  EXPECT_TRUE(good.errors.empty());
  ASSERT_EQ(good.actions.size(), 5u) << "the UTF-8 mark and the comment are skipped";
  EXPECT_EQ(good.actions[3].line, 5);

  struct Case {
    const char* script;
    const char* says;
  };
  const Case kCases[] = {
      {"command 1\nstart\n", "line 1: command comes before the start line"},
      {"start\nstart\n", "line 2: the system is started only once"},
      {"start\nlanguage Eng\n", "line 2: language codes are set before start"},
      {"start\nstandard GOST\n", "line 2: the standard is set while the system is stopped"},
      {"language Eng\ncommand 1\n", "line 1: language codes are set before start (add a start line"},
      {"start\nbogus\ncommand x\n", "line 2: unknown action"},
      {"stop\nstart\n", "line 1: stop comes after a start line"},
      {"start\nstop\ncommand 1\nstart\n", "line 3: command comes after stop: start the system again first"},
      {"start\nstop\nfield 255\nstart\n", "line 3: field comes after stop: start the system again first"},
      {"start\nstop\nlanguage Eng\nstart\n", "line 3: language codes are set before start"},
  };
  for (const Case& c : kCases) {
    const host::Script s = host::ParseScript(c.script);
    // The errors are joined into one text, so a case passes if one of them has the expected words.
    // A script may have further errors, and they are shown when the case fails.
    std::string all;
    for (const std::string& e : s.errors) all += e + "\n";
    EXPECT_NE(all.find(c.says), std::string::npos) << c.script << " gave:\n" << all;
  }
  // Parsing goes on after a bad line: "bogus" and "command x" give one error each, and the good
  // start line gives none.
  EXPECT_EQ(host::ParseScript("start\nbogus\ncommand x\n").errors.size(), 2u) << "every bad line is named";
  const host::Script twoRuns = host::ParseScript("start\ncommand 32121\nstop\nstart\ncommand 32121\n");
  EXPECT_TRUE(twoRuns.errors.empty()) << "a stop lets the system start again";
  // Start and stop are actions like the others, so two runs of one command give five: start,
  // command, stop, start, command.
  EXPECT_EQ(twoRuns.actions.size(), 5u);
}

}  // namespace
