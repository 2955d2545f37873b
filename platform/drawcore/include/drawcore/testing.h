// Control calls of the headless Drawcore for the stand-in host and the tests: handing over the host
// record, the script of pointer events that drives the command chain, the answers of the host
// dialogs, and the logs and the display list to read back. None of this is part of the library
// the system calls.
#pragma once

#include "drawcore/types.h"

WIN32_BEGIN_DECLS

// The host record ApplDllVezMu (10009 bytes) whose blocks and slots Drawcore uses. Until one is
// attached Drawcore works on blocks of its own. When +275 (the pointer to the current-drawing-record
// pointer) and the settings block's group head and attribute buffers are null, Drawcore fills them.
WIN32_API void DrawcoreAttachHost(void* applDllVezMu);
// A host record for tests: 10009 bytes, "V9.11", root "C:\", language codes "Hun", blocks of its own
// with grid steps 5.0, pen colours and scale 1.0; attached before it is returned.
WIN32_API void* DrawcoreTestHostRecord(void);

// The script of pointer events. Queued events run in order when DrawcoreRunScript is called (the host
// calls it from its message loop, tests after building a command); it returns how many ran.
WIN32_API void DrawcoreQueueMove(double x, double y);
WIN32_API void DrawcoreQueueClick(double x, double y);
WIN32_API void DrawcoreQueueRightClick(void);
WIN32_API void DrawcoreQueueEscape(void);
WIN32_API void DrawcoreQueueKey(int code);
// Lines "move x y", "click x y", "right", "escape", "key n" (blank lines and "#" comments skipped);
// the number of events queued, or -(line number) of the first bad line (nothing queued then).
WIN32_API int DrawcoreQueueScript(const char* text);
WIN32_API int DrawcoreRunScript(void);
WIN32_API int DrawcorePendingEvents(void);
WIN32_API int DrawcoreIsCommandRunning(void);

// Toolbar button state.
WIN32_API int DrawcoreToolbarPressed(int commandId);
WIN32_API int DrawcoreToolbarDisabled(int commandId);
// The cursor the running point input was given last (SetPointInputCursor).
WIN32_API HCURSOR DrawcorePointInputCursor(void);

// Answers of the headless host: the attribute choosers' result, the user break that
// CheckMouseState reports, the host clipboard state, and the search and replace texts of the text
// dialogs.
WIN32_API void DrawcoreSetChooserAnswer(int answer);
// SetDrawing's answer (0 cancelled) and the sheet size an accepted dialog leaves (width 0: as it
// was); the number of SetDrawing calls, with the kind of the last one.
WIN32_API void DrawcoreSetDrawingAnswer(int answer, int sheetWidth, int sheetHeight);
WIN32_API int DrawcoreDrawingDialogs(int* lastKind);
// The layer ChooseLayer answers when accepted, and the last mode given to SetDrawingMod.
WIN32_API void DrawcoreSetChooserLayer(int layer);
WIN32_API int DrawcoreDrawingMod(void);
// The style the text chooser puts into its slot when it is accepted (null: it leaves the slot).
WIN32_API void DrawcoreSetChooserTextStyle(const struct TextStyleData* style);
// The style the line chooser puts into its slot when it is accepted (null: it leaves the slot).
WIN32_API void DrawcoreSetChooserLineStyle(const struct LineStyleData* style);
WIN32_API void DrawcoreSetUserBreak(int pending);
WIN32_API void DrawcoreSetClipboardData(int present);
WIN32_API void DrawcoreSetTextSearch(const char* find, const char* replace);
// The element the next mode 2 translation dialog reports as picked (-1: none, the default).
WIN32_API void DrawcoreSetTranslationChoice(int index);
// The bytes of a record of the translation list (mode 2 form), null when there is none: what the
// dialog's edits change.
WIN32_API unsigned char* DrawcoreTranslateRecord(int index);
// Undo buffers: with a non-zero `spoiled` CreateUndoBuffer hands out buffers whose first int32 is
// not 700 (still to be given back with ReleaseUndoBuffer); the count of buffers not given back.
WIN32_API void DrawcoreSpoilUndoBuffers(int spoiled);
WIN32_API int DrawcoreUndoBuffersHeld(void);

// Writes an SVG picture (Windows path, atomically): DC_SVG_SHEET the sheet store's records,
// DC_SVG_PASTE the paste store's, DC_SVG_DISPLAY the display list. 1 when written.
enum { DC_SVG_PASTE = 0, DC_SVG_SHEET = 1, DC_SVG_DISPLAY = 2 };
WIN32_API int DrawcoreWriteSvg(const char* windowsPath, int which);

// Replaces the symbol shape table (output_tables.h) by `count` words of `table`, the rest 0; null
// puts the built-in shapes back.
WIN32_API void DrawcoreSetSymbolShapes(const int16_t* table, int count);
// The designation as the host keeps it: its elements (kind, value) in order, its handle points,
// its reference point, and how often the designation window was redrawn.
WIN32_API int DrawcoreDesignationElement(int index, int* kind, int* value);  // 0 past the end
WIN32_API int DrawcoreDesignationPointCount(void);
WIN32_API int DrawcoreDesignationPoint(int index, double* x, double* y, int* pointIndex);  // 0 past the end
WIN32_API int DrawcoreDesignationReference(double* x, double* y, int* flag);  // 0 while none was set
WIN32_API int DrawcoreDesignationWindowRedraws(void);
// The mode the last DesignationMenu call was given (-1: none since the reset).
WIN32_API int DrawcoreDesignationMenuMode(void);

// Replaces the special line definitions (null: the built-in ones back).
WIN32_API void DrawcoreSetSpecialLines(const struct SpecialLineDefinition* lines, int count);
// Replaces the translation settings but the switch, which the host record's block holds while a
// host is attached (null: the defaults back: translations shown, the first language, 1.5 heights).
WIN32_API void DrawcoreSetTranslationSettings(const struct TranslationSettings* settings);
// Adds a text and its two translations to the dictionary (a null text: the built-in dictionary back).
WIN32_API void DrawcoreAddTranslation(const char* text, const char* first, const char* second);

// The host's largest block for a bitmap band (bytes; 0 puts the default 1 MB back), and its
// screen-copy settings.
WIN32_API void DrawcoreSetMaximumBlockSize(int32_t bytes);
WIN32_API void DrawcoreSetBitmapCopySettings(double reductionThreshold, int32_t fullSize);
// Frees every entry of the bitmap cache, as the host does when it closes.
WIN32_API void DrawcoreFreeBitmapCache(void);
// How many records next_record has yielded since the last reset (every store, every filter).
WIN32_API int DrawcoreRecordsWalked(void);

// Back to the state of a fresh process: no host record, Drawcore's own blocks and stores empty, no
// command chain, queued event, toolbar state, message line, display list, text list or answer; the
// built-in output tables, an empty bitmap cache.
// The test kit calls it before every test (testsupport/src/fresh_process.cpp).
WIN32_API void DrawcoreTestReset(void);
// The row whose button SetLineButtonPush shows pressed in the list, -1 for none.
WIN32_API int DrawcoreLineButtonPushedRow(HWND list);

WIN32_END_DECLS

#ifdef __cplusplus
#include <string>
#include <vector>

namespace drawcore {

// One drawing operation as it reached the (headless) screen.
enum class DisplayOp { Line, FilledPolygon, Arc, FilledArc, Ellipse, FilledEllipse, Text, Symbol, Bitmap, Frame, Cross };
struct DisplayItem {
  DisplayOp op = DisplayOp::Line;
  int mode = 0;          // the draw call's mode
  int mask = 1;          // set_draw_maszk: 0 erase, 1 draw, 2 rubber / highlight
  int light = 0;         // 0 normal, 1 highlight, 2 background colours
  unsigned colour = 0;   // RGB as drawn
  int layer = 0;
  int graphicType = 0;
  int control = 0;       // the dialog control an example was painted into, else 0
  // Line, polygon: its points; arc: box corner 1, box corner 2, start, end; ellipse: centre, radii;
  // text, symbol: insertion point; bitmap: lower-left corner and (width, height); cross: its point
  // (height: the arm length).
  std::vector<DrawPoint> points;
  std::string text;      // text (in its font slot's code page), bitmap name, or what a Frame item marks ("redraw")
  double angle = 0;      // degrees
  double height = 0;     // text height, symbol size
  double width = 0;      // text: character width (0: the font's own)
  int textPosition = 0;  // text alignment 0..8
  int font = 0;          // text: the host font slot its style names (its character set decodes it)
  // The points where the view of the moment put them on its device (pixels of the drawing's window,
  // or of the control a preview was drawn into), and the drawing units per pixel of that view.
  std::vector<POINT> screen;
  double unitsPerPixel = 1.0;
};
ZARVO_EXPORT std::vector<DisplayItem> DisplayList();
ZARVO_EXPORT void ClearDisplayList();
// The full repaints so far; each one starts the display list anew (a window painted with a
// repaint shows the list from its start).
ZARVO_EXPORT int DisplayListRedraws();

struct MessageLineEntry {
  int id;
  std::string text;
};
ZARVO_EXPORT std::vector<MessageLineEntry> MessageLog();
ZARVO_EXPORT std::string CurrentMessageLine();
// Code texts reported with GumiModHiba, in order.
ZARVO_EXPORT std::vector<std::string> RubberErrors();
// What the echo slot wrote on each move (grid, coordinate and element texts joined by " | ").
ZARVO_EXPORT std::vector<std::string> EchoLog();
// Float-menu items that Drawcore added to a menu (command ids, in order).
ZARVO_EXPORT std::vector<int> FloatMenuItems(HMENU menu);
// The SVG text that DrawcoreWriteSvg writes.
ZARVO_EXPORT std::string SvgText(int which);
// What SetRegisterBaseFormat and SetBaseSymbolTableWorks set last, and every call of the latter.
struct SymbolTableWorks {
  int on = 0;
  HWND window = nullptr;
  void* host = nullptr;
};
ZARVO_EXPORT std::string RegisterBaseFormat();
ZARVO_EXPORT std::vector<SymbolTableWorks> SymbolTableWorksCalls();
// The graphic symbol table file LoadZarvoSimbolTable took last (empty while none).
ZARVO_EXPORT std::string LoadedSymbolTable();
// The walk guard's record: one line for every thread that called rewind_record, next_record or
// record_data_read while another thread held a walk (from its first walk call to the end of its
// walk or of the thread). Empty while no two walks overlapped.
ZARVO_EXPORT std::vector<std::string> WalkOverlaps();
// What the next call of the virtual keyboard types (once).
ZARVO_EXPORT void SetVirtualKeyboardText(const std::string& text);

}  // namespace drawcore
#endif
