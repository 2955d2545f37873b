// The host's script of user actions: a text file, one action per line, run in order by the
// script runner. This header holds the parsed form; the parser knows nothing of the system, so
// a whole script is checked before anything runs.
//
// Lines: blank lines and lines whose first word starts with "#" are skipped. The texts of echo,
// expect-log, expect-box, expect-title and box run to the end of the line as written (one quoted text loses
// its quotes). Other lines are cut into words at blanks; a word in double quotes may hold blanks,
// with \" and \\ inside, and a word starting with "#" ends the line (a trailing comment). Texts
// are UTF-8 in the file; the runner hands them to the system as Windows-1250.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace host {

enum class ActionKind {
  Start,       // start             load Hubrix and run its start-up entries
  Stop,        // stop              shut the system down and unload Hubrix (a start may follow)
  Language,    // language <first> [<second>]   language codes of the host record (before start)
  Standard,    // standard GOST|*   the drawing standard in the host settings INI (while stopped)
  Command,     // command <id>      WM_COMMAND to the frame, as a menu click sends it
  // navigator 2048|2049 <text>   the navigator's designation text (to the end of the line) sent to
  // the frame as the navigator sends it: the command with the text's address in lParam, the
  // navigator window being the one the host record's command-window slot names
  Navigator,
  Box,         // box <button> [text]            answer of the next message box
  Dialog,      // dialog <template> <actions>   the next dialog of that template
  Window,      // window <template> <actions>   the same steps on an open modeless window of that template
  Menu,        // menu <id> [name]  the command chosen in the next popup menu
  Click,       // click <x> <y>     pointer events of Drawcore's command chain
  Move,        // move <x> <y>
  Right,       // right
  Escape,      // escape
  Key,         // key <code>
  Wait,        // wait <ms>         the clock moves on, due timers fire
  Clock,       // clock <yyyy-mm-dd> <hh:mm:ss>  the clock is fixed at that UTC time
  ExpectLog,   // expect-log <text>  the system log holds the text
  ExpectFile,  // expect-file <path> the file exists (Windows path)
  ExpectBox,   // expect-box <text>  a message box with that text was shown
  ExpectTitle, // expect-title <text> the host main window's title holds the text
  Svg,         // svg <path> [display] [showcase]  Drawcore's SVG of the current sheet (number: 1
               // repainted, 2 one of the run's showcase pictures, named first among its outputs)
  Echo,        // echo <text>
  Strict,      // strict on|off     unexpected boxes and dialogs stop the run
  Settle,      // settle            the message loop runs until the threads the system started have ended
  // call <library> <export> [<int> ...] [= <expected>]   an export of a library of
  // "ZarvoWin32\Strovan\" called with up to four integers (the library loaded for the call
  // when it is not loaded yet); with "=" its result must be the expected value
  Call,
  // file-dialog open|save "<file name>" [<steps>] [answer ok|cancel]   the next open or save file
  // dialog: the steps of dialog played on its template's controls, then the file name chosen with
  // OK (the default) or the dialog cancelled; file ok|cancel [<file name>] is its short form for
  // the next file dialog of either kind; chooser <name> ok|cancel ["<values>"] answers the next
  // chooser of an outside library played as a common dialog of that name (Confix's "SetFontType",
  // "SetLineColorWidht"), the values in the chooser's own form
  FileDialog,
  // editor-command <id> [<x1> <y1> <x2> <y2>]   WM_COMMAND sent to the window a module put into the
  // host record's command-window slot (+133), from the message loop that runs next (an editor
  // window's own loop); with the four numbers the host's line command draws that line, any other
  // command gets them as two points clicked into its point input
  EditorCommand,
  // editor-svg <path> [display]   Drawcore's SVG of the current sheet written from that same loop,
  // after the editor commands queued before it; "display" repaints the sheet first and writes what
  // it showed (the module's redraw included)
  EditorSvg,
  // editor-window <class> click|right <x> <y>   a left or right click at a client point of the
  // first window of that class inside the module's window (its tab strip, say); editor-window
  // <class> paint <path>   that window drawn anew and what it painted written to the file, a
  // picture for a ".svg" path, else its texts one a line (number: 0 click, 1 right, 2 paint)
  EditorWindow,
  // editor-pick <control> <row>   a row of a list or drop-down control of that window picked as
  // a person picks it (the window gets the control's notifications), from that same loop
  EditorPick,
  // printer <name> <width mm> <height mm> <dpi> [default]   a printer of the machine (added, or
  // its entry replaced; "default" makes it the default printer); printer none: a machine without
  // a printer (number: 1 default, -1 none; x, y the page, name the printer, answer the dpi)
  Printer,
  // print-svg <job> <page> <path>   a printed page of a print job (job 0: the latest) written as
  // an SVG picture of the page's pixel size (number: the job, answer: the page, text: the path)
  PrintSvg,
  // dxf-svg <dxf path> <svg path> [showcase]   a DXF file the run wrote, drawn as an SVG picture by
  // the outside DXF reader (host/src/dxf_picture.h) (name: the DXF path, text: the SVG path,
  // number: 2 one of the run's showcase pictures)
  DxfSvg,
  // The host asking the loaded module through its element callback (name: the word):
  //   rest <x> <y>              the pointer rests at the sheet point: request 11
  //   request <n> <kind> <value> any request with that kind byte and value (arguments)
  //   designate <x> <y>         a click's designation: requests 1, 2, 3 and 4 at the point
  //   designate-window <x1> <y1> <x2> <y2>   the selection window's designation: request 5
  //   float-menu <x> <y> <command>           the context menu built through the builders at the
  //                             point and the item of that command chosen (request 7)
  //   element-tool paint <path> the element tool window drawn anew and written to the file
  Element,
  // expect-print <document name> <pages>   the latest print job of that document name holds that
  // many pages (text: the name, number: the pages)
  ExpectPrint,
  // translation <find> <replace> [<element>]   text translation switched on in the host's
  // settings, and what the user does in Drawcore's next translation dialogs: every listed text
  // holding <find> gets it replaced by <replace> (case ignored), and the documentation dialog
  // reports that element of its list as picked (name: find, text: replace, number: the element,
  // -1 none)
  Translation,
  // field <n>   the project's current field made field n (1..255, 255 the facility's common
  // plans) as the page tree makes it when the user opens a page of another field: a loaded module
  // is closed and unloaded first (31999), the field becomes current, and the next module command
  // opens the module on it (number: the field)
  Field,
};

// One step inside a dialog; the runner turns it into the UI script's ControlAction.
struct DialogStep {
  // Place: "place <x> <y>", the dialog dragged to that screen point; Size: "size <width>
  // <height>", the dialog's frame dragged to that size (its corner kept); Width: "width <control>
  // <column> <pixels>", a list view column's divider dragged to that width. Hover: "hover
  // <control>", the mouse rests on the control's middle for a second (the dialog gets its
  // WM_SETCURSOR and the control its mouse move, and the dialog's hover timers run). Shows: "shows
  // <control> <text>", the control's text, or one of its rows (a list box, combo box or list view,
  // any column), holds the text; Greyed: "greyed <control>", the control is disabled; a control
  // that does not show what is expected is recorded as unexpected. Paint: "paint <control>
  // <path>", the texts the control paints when it is drawn anew written to a file (Windows path),
  // one a line; control 0 for the popups the dialog owns. File: "expect-file <path>", the file
  // (Windows path) exists while the dialog is open; a missing one is recorded as unexpected.
  // Call: "call <library> <export> [<integer> ...] [= <result>]", an export of a library of the
  // system called with up to three integer arguments while the dialog is open (a module's control
  // call, as the top-level "call"); another result than the one expected is recorded as unexpected.
  // Toolbar: "toolbar <command>", the button of that command on a toolbar inside the dialog
  // clicked; a missing or disabled one is recorded as unexpected. OnText: "on-text <control> <text>
  // click <button>", the button clicked at the moment the control is given a text holding the
  // text (the dialog's worker waits meanwhile), once; value is the button.
  enum Kind {
    Text, Check, SelectIndex, SelectText, Click, Focus, Settle, HoldShift, HoldCtrl, HoldThreads, Release, Place, Width,
    Size, Hover, Shows, Greyed, Paint, File, Call, Toolbar, OnText
  };
  Kind kind = Click;
  int control = 0;
  int value = 0;      // check state, row index, the place's x, the column
  int extra = 0;      // the place's y, the column's width
  std::string text;   // typed text, row text, the paint's file, the expected file, the call's library
  std::string entry;  // the call's export
  std::vector<int> arguments;  // the call's integer arguments
  bool expectResult = false;  // the call's result is checked against value
};

// Action::number of "element-tool button <row>".
constexpr int kElementToolButton = 1;

struct Action {
  int line = 0;
  ActionKind kind = ActionKind::Echo;
  int number = 0;            // command id, box button, menu id, key code, milliseconds, strict 0/1
  double x = 0, y = 0;       // click, move
  std::string name;          // dialog template, menu name, first language code
  std::string text;          // box fragment, path, echo and expected texts, second language code
  SYSTEMTIME time{};         // clock
  std::vector<DialogStep> steps;  // dialog, window
  int answer = 0;            // dialog, window: the button pressed after the steps (0: the steps end it)
  std::vector<long long> arguments;  // call: the integers, in order
  std::vector<double> values;        // the element requests: their numbers, in order
  std::string textArgument;          // call: a last argument that is a text (a path), passed after the integers
  bool hasTextArgument = false;
  bool expectResult = false;         // call: "=" was given
  long long expected = 0;            // call: the expected result
};

// Parses one line. Returns true with the action when the line holds one, false for a blank or
// comment line (error empty) or for a bad line (error says what is wrong, without the line
// number).
bool ParseLine(const std::string& line, int lineNumber, Action& out, std::string& error);

struct Script {
  std::vector<Action> actions;
  // One entry per bad line: "line N: what is wrong".
  std::vector<std::string> errors;
};
Script ParseScript(const std::string& text);

// True for the actions that drive the running system (commands and pointer events).
bool NeedsRunningSystem(ActionKind kind);
// The word of an action kind, as the script writes it.
const char* ActionWord(ActionKind kind);

// One action a script line can start with (the word, the form of the line, what it does).
struct ScriptAction {
  const char* word;
  ActionKind kind;
  const char* usage;
  const char* what;
  const char* example;  // a line of a script that uses it
};
const std::vector<ScriptAction>& ScriptActions();
// The actions one a line, form and meaning, as --help lists them.
std::vector<std::string> ScriptActionWords();

}  // namespace host
