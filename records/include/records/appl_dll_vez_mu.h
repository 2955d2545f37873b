// ApplDllVezMu, the host's system-data record (10009 bytes). The host fills it and fixes its
// layout; the central library keeps the pointer it receives at start-up and hands it to every
// module, and every library reads it by these byte offsets. Integers are 32-bit little-endian,
// texts are NUL-terminated single-byte (Windows-1250) texts. Gaps whose use is not known here are
// reserved_NNN; where one offset has two readings the comment gives both.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "win32/base_types.h"

// Host blocks defined with the graphics stand-in.
struct DrawingSettingsBlock;
struct DrawingSizeBlock;
// The 101-byte record behind every owner-drawn menu item.
struct OwnerDrawMenuItem;

// Callback slots the host calls. Where callers differ in what they pass, the slot carries the
// widest form; a callback that needs nothing ignores its arguments.
using HostPageRedrawCallback = void (*)(HDC dc);
using HostHookCallback = void (*)();
// (command, drawing record type) -> 0 the host proceeds, 1 handled, 2 handled and chain cleared.
using HostElementCommandHook = int32_t (*)(int32_t command, int32_t record_type);
using HostPointEchoCallback = void (*)(int32_t echo_type, double x, double y, char* grid_text,
                                       char* coord_text, char* element_text);
using HostPageBarCallback = void (*)(int32_t flag);
// Fills the context menu; returns 0 (central menu filled), 1 (no module items) or 2 (items added).
using HostFloatMenuBuilder = int32_t (*)(HMENU menu);
// (event or request code, then three 32-bit words whose meaning depends on the code).
using HostElementCallback = int32_t (*)(int32_t event, intptr_t a, intptr_t b, intptr_t c);
using HostPageToolCallback = void (*)(int32_t reason, RECT* rect);
using HostDescribeMarkerCallback = void (*)(HWND list, int32_t unused, int32_t* state,
                                            int32_t* row_counter);
// (record address, or -1 for the selected elements) -> 1 when dealt with and nothing is left.
using HostDeleteMarkersCallback = int32_t (*)(int32_t record_address);

#pragma pack(push, 1)

struct ApplDllVezMu {
  int32_t record_size;  // must be 10009
  // "V9.11", compared as a whole zero-terminated text; the width runs to the next field
  char version[17];
  HWND main_window;  // host main window: owner of messages and dialogs, target of posted commands
  // host resource instance (host message texts, bitmaps, the element tool template)
  HINSTANCE resource_instance;
  // the procedure the host calls with the messages of its main window; a module puts its own here
  // while it is hooked
  WNDPROC window_proc_slot;
  int32_t module_close_request;  // set to 1 when the module closes
  int32_t hook_count;  // 0 = no module procedure in the slot; 1 while hooked
  // 1 while the start-up dialog is shown (set by the central library)
  int32_t startup_dialog_shown;
  // 1 once the unhook has put the saved procedure back; cleared when a module is unloaded
  int32_t procedure_restored;
  uint8_t reserved_49[8];
  int32_t module_command_id;  // command id of the loaded module (32100 + module index), -1 = none
  uint8_t reserved_61[4];
  // a host flag word: cleared while the symbol editor sets up, set to 1 when it frees its drawing
  // buffers
  int32_t reserved_65;
  // copy of the window rectangle; the symbol editor clips the cursor to it and copies it back to
  // +85
  RECT window_rect_copy;
  RECT window_rect;  // window rectangle of the drawing window
  RECT view_rect_copy;  // copy of the view rectangle, copied back to +117
  // host view (drawing area) rectangle: left, top, right, bottom; also the four view parameters
  // copied into the drawing-settings block
  RECT view_rect;
  // points to the handle of the window that receives the page-tree and navigator commands (8802,
  // 8803, 2049); the editors put their drawing window there
  HWND* command_window;
  DrawingSettingsBlock* drawing_settings;  // the host's 12256-byte drawing-settings block
  DrawingSizeBlock* drawing_size;  // the host's 15488-byte drawing-size block
  void* reserved_145;  // points to a 9-byte host block that the symbol editor saves and restores
  uint8_t reserved_149[32];
  // the host's print dialog record, a PRINTDLGA (66 bytes: its size, owner window, device-mode
  // and device-names blocks, device context, flags ...), shared by every module; read and written
  // by copying it out and back, since the record is packed
  uint8_t print_dialog[66];
  uint8_t reserved_247[24];
  // points to the int32 copied into the designation work block at the start of work
  int32_t* designation_start_value;
  // points to the pointer to the current drawing record, whose byte 8 is its changed flag
  void** current_drawing_record;
  uint8_t reserved_279[16];
  // a flag of the host's drawing records read by the layer check; its meaning is the host's
  int32_t record_flag;
  uint8_t reserved_299[20];
  HDC drawing_dc;  // device context the host draws into
  uint8_t reserved_323[6020];
  // called after the host redrew the page (module overlays, emblem reference marks)
  HostPageRedrawCallback page_redraw_callback;
  // page redraw hook; the grid, single-line and print preview code put their drawing here
  HostPageRedrawCallback redraw_hook;
  HostHookCallback rubber_redraw_callback;  // redraws a rubber band or preview while points exist
  // point-input callback; the frame editor puts its frame drawing here
  HostHookCallback point_input_callback;
  // echo of the point input: called with each cursor point of a running command (the graphics
  // library's own choice of place: no module reads these two by offset)
  HostPointEchoCallback point_echo_callback;
  HostHookCallback point_repoint_callback;  // called when a command chain ends, to re-point
  // called by the host when it closes the running module; an editor window that runs a message
  // loop of its own clears it while it lives, so that no module close runs under that loop
  HostHookCallback module_close_callback;
  uint8_t reserved_6371[4];
  // element command hook; also called the record-delete callback
  HostElementCommandHook element_command_hook;
  uint8_t reserved_6379[8];
  int32_t cursor_rect_value;  // value handed to SetCursorRect
  uint8_t reserved_6391[44];
  char language_code[5];  // first language code ("Hun", "Eng", "Rus" ...)
  char second_code_field[5];  // a non-empty value clears bit 0 of +9146 at the start of work
  char second_language_code[17];  // second language code; also the suffix of the resource libraries
  // installation root folder, ending with a path separator; the width runs to the next field
  char install_root[520];
  // status text of the current plan and page; the symbol editor writes its tag "SZIMBOL" here
  char page_text[260];
  uint8_t reserved_7242[1072];
  char work_folder[260];  // folder for temporary files, ending with a backslash
  int32_t record_accepted;  // set to 1 once the central library accepted the record
  int32_t last_command;  // last command id of the running module; 105 = module start
  // full path of the host's settings INI; the width runs to the next field
  char settings_ini_path[280];
  int32_t mouse_skip;  // mouse-skip value
  int32_t fill_switch;  // fill drawing switch
  // finish-confirm flag of interactive commands; the print preview reads it as the host's
  // alternative mouse mode
  int32_t input_mode_flag;
  int32_t drawing_state_word;  // bits 1, 3 and 4 are cleared while paste and block previews redraw
  HFONT menu_font;  // measures owner-drawn menu texts; also the tooltip font
  uint8_t reserved_8882[4];
  // 0x1, 0x2, 0x8 set at start; 0x4 page tool shown; 0x10 page-by-page run; 0x20 single-line
  // module; 0x80/0x100/0x200 display settings; 0x400 IEC 61850; 0x2000 title frozen; 0x10000 GOST;
  // 0x40000 SQLite in use; 0x80000, 0x100000 foreign first/second language
  int32_t system_flags;
  // display and status flags: 0x2 set at start, 0x4 owner-drawn menus, 0x100 module released, 0x200
  // list double click, 0x800 uniform drawing colour
  int32_t host_flags;
  int32_t status_word;  // bit value 2 set before a command handler runs
  // context-menu and command-state bits of the running command (0x80 command running, 0x100 page
  // operations prohibited ...)
  int32_t menu_state_bits;
  HostPageBarCallback page_bar_callback;  // enables or greys the page buttons
  int32_t running_command_id;  // id of the running interactive command
  uint8_t reserved_8910[8];
  int32_t menu_bitmap_width;  // default menu bitmap width (low bytes)
  int32_t menu_bitmap_height;  // default menu bitmap height (low bytes)
  uint8_t reserved_8926[12];
  OwnerDrawMenuItem* owner_draw_items;  // host-level owner-draw item array
  HGLOBAL owner_draw_items_memory;  // its memory handle
  int32_t owner_draw_item_count;  // its count
  HostFloatMenuBuilder float_menu_builder;  // builds the context menu while no command runs
  // builds the context menu while an interactive command runs
  HostFloatMenuBuilder float_menu_builder_running;
  // module query, request and element event callback (double click, element commands, attributes,
  // tips)
  HostElementCallback element_callback;
  // creates (1), places (2), redraws (3) the page tab strip and closes its tooltip (4)
  HostPageToolCallback page_tool_callback;
  // -1 = no logical page or no unsaved change, 2 = logical page changed; also read as the drawing
  // mask
  int32_t logical_page_state;
  uint8_t reserved_8970[4];
  COLORREF highlight_colour;  // highlight colour
  uint8_t reserved_8978[148];
  // edit state: 1 while the current plan's store may be written (also the master-data edit flag and
  // the main-graphics value); 0 greys the page commands
  int32_t plan_writable;
  int32_t tooltip_delay;  // milliseconds
  COLORREF list_background_colour;  // list background colour
  HWND element_tool_window;  // element tool window while it exists
  // element tool kind and mode word; 3 = empty the designation when the tool closes
  int32_t element_tool_kind;
  // 0x10000 difference and mark display, 0x80 page loaded for a difference check, bit 0 help
  // variant, 0x20 and 0x40 context menu
  int32_t page_state_flags;
  // host display settings (byte 208: bit 0 line drawing, bit 1 fill drawing)
  void* display_settings;
  uint8_t reserved_9154[392];
  // points to the host's copy of the project display and translation settings (552 bytes, too long
  // to lie inside this record at +9546); its first int32 is non-zero while text translation is on
  void* display_translation_settings;
  uint8_t reserved_9550[4];
  int32_t font_entries[64];  // the host's 64 font entries
  void* text_table;  // host text block ("host text N")
  uint8_t reserved_9814[8];
  void* page_drawing_descriptor;  // the host's 60-byte drawing descriptor of the page
  uint8_t reserved_9826[4];
  // stamp-area (page frame) block: int32 at +6 (bit 0 = stamp area set), reals at +10, +18, +26,
  // +34
  void* stamp_area_block;
  uint8_t reserved_9834[58];
  char installation_code[37];  // installation code, at most 36 characters
  // describes a plan-marker record in the host's element list
  HostDescribeMarkerCallback describe_marker_callback;
  HostDeleteMarkersCallback delete_markers_callback;  // deletes plan-marker records for the host
  int32_t width_correction;  // host size correction subtracted from a window width
  int32_t height_correction;  // host size correction subtracted from a window height
  uint8_t reserved_9945[64];
};

#pragma pack(pop)

static_assert(sizeof(ApplDllVezMu) == 10009);
static_assert(offsetof(ApplDllVezMu, record_size) == 0);
static_assert(offsetof(ApplDllVezMu, version) == 4);
static_assert(offsetof(ApplDllVezMu, main_window) == 21);
static_assert(offsetof(ApplDllVezMu, resource_instance) == 25);
static_assert(offsetof(ApplDllVezMu, window_proc_slot) == 29);
static_assert(offsetof(ApplDllVezMu, module_close_request) == 33);
static_assert(offsetof(ApplDllVezMu, hook_count) == 37);
static_assert(offsetof(ApplDllVezMu, startup_dialog_shown) == 41);
static_assert(offsetof(ApplDllVezMu, procedure_restored) == 45);
static_assert(offsetof(ApplDllVezMu, module_command_id) == 57);
static_assert(offsetof(ApplDllVezMu, reserved_65) == 65);
static_assert(offsetof(ApplDllVezMu, window_rect_copy) == 69);
static_assert(offsetof(ApplDllVezMu, window_rect) == 85);
static_assert(offsetof(ApplDllVezMu, view_rect_copy) == 101);
static_assert(offsetof(ApplDllVezMu, view_rect) == 117);
static_assert(offsetof(ApplDllVezMu, command_window) == 133);
static_assert(offsetof(ApplDllVezMu, drawing_settings) == 137);
static_assert(offsetof(ApplDllVezMu, drawing_size) == 141);
static_assert(offsetof(ApplDllVezMu, reserved_145) == 145);
static_assert(offsetof(ApplDllVezMu, print_dialog) == 181);
static_assert(offsetof(ApplDllVezMu, designation_start_value) == 271);
static_assert(offsetof(ApplDllVezMu, current_drawing_record) == 275);
static_assert(offsetof(ApplDllVezMu, record_flag) == 295);
static_assert(offsetof(ApplDllVezMu, drawing_dc) == 319);
static_assert(offsetof(ApplDllVezMu, page_redraw_callback) == 6343);
static_assert(offsetof(ApplDllVezMu, redraw_hook) == 6347);
static_assert(offsetof(ApplDllVezMu, rubber_redraw_callback) == 6351);
static_assert(offsetof(ApplDllVezMu, point_input_callback) == 6355);
static_assert(offsetof(ApplDllVezMu, point_echo_callback) == 6359);
static_assert(offsetof(ApplDllVezMu, point_repoint_callback) == 6363);
static_assert(offsetof(ApplDllVezMu, module_close_callback) == 6367);
static_assert(offsetof(ApplDllVezMu, element_command_hook) == 6375);
static_assert(offsetof(ApplDllVezMu, cursor_rect_value) == 6387);
static_assert(offsetof(ApplDllVezMu, language_code) == 6435);
static_assert(offsetof(ApplDllVezMu, second_code_field) == 6440);
static_assert(offsetof(ApplDllVezMu, second_language_code) == 6445);
static_assert(offsetof(ApplDllVezMu, install_root) == 6462);
static_assert(offsetof(ApplDllVezMu, page_text) == 6982);
static_assert(offsetof(ApplDllVezMu, work_folder) == 8314);
static_assert(offsetof(ApplDllVezMu, record_accepted) == 8574);
static_assert(offsetof(ApplDllVezMu, last_command) == 8578);
static_assert(offsetof(ApplDllVezMu, settings_ini_path) == 8582);
static_assert(offsetof(ApplDllVezMu, mouse_skip) == 8862);
static_assert(offsetof(ApplDllVezMu, fill_switch) == 8866);
static_assert(offsetof(ApplDllVezMu, input_mode_flag) == 8870);
static_assert(offsetof(ApplDllVezMu, drawing_state_word) == 8874);
static_assert(offsetof(ApplDllVezMu, menu_font) == 8878);
static_assert(offsetof(ApplDllVezMu, system_flags) == 8886);
static_assert(offsetof(ApplDllVezMu, host_flags) == 8890);
static_assert(offsetof(ApplDllVezMu, status_word) == 8894);
static_assert(offsetof(ApplDllVezMu, menu_state_bits) == 8898);
static_assert(offsetof(ApplDllVezMu, page_bar_callback) == 8902);
static_assert(offsetof(ApplDllVezMu, running_command_id) == 8906);
static_assert(offsetof(ApplDllVezMu, menu_bitmap_width) == 8918);
static_assert(offsetof(ApplDllVezMu, menu_bitmap_height) == 8922);
static_assert(offsetof(ApplDllVezMu, owner_draw_items) == 8938);
static_assert(offsetof(ApplDllVezMu, owner_draw_items_memory) == 8942);
static_assert(offsetof(ApplDllVezMu, owner_draw_item_count) == 8946);
static_assert(offsetof(ApplDllVezMu, float_menu_builder) == 8950);
static_assert(offsetof(ApplDllVezMu, float_menu_builder_running) == 8954);
static_assert(offsetof(ApplDllVezMu, element_callback) == 8958);
static_assert(offsetof(ApplDllVezMu, page_tool_callback) == 8962);
static_assert(offsetof(ApplDllVezMu, logical_page_state) == 8966);
static_assert(offsetof(ApplDllVezMu, highlight_colour) == 8974);
static_assert(offsetof(ApplDllVezMu, plan_writable) == 9126);
static_assert(offsetof(ApplDllVezMu, tooltip_delay) == 9130);
static_assert(offsetof(ApplDllVezMu, list_background_colour) == 9134);
static_assert(offsetof(ApplDllVezMu, element_tool_window) == 9138);
static_assert(offsetof(ApplDllVezMu, element_tool_kind) == 9142);
static_assert(offsetof(ApplDllVezMu, page_state_flags) == 9146);
static_assert(offsetof(ApplDllVezMu, display_settings) == 9150);
static_assert(offsetof(ApplDllVezMu, display_translation_settings) == 9546);
static_assert(offsetof(ApplDllVezMu, font_entries) == 9554);
static_assert(offsetof(ApplDllVezMu, text_table) == 9810);
static_assert(offsetof(ApplDllVezMu, page_drawing_descriptor) == 9822);
static_assert(offsetof(ApplDllVezMu, stamp_area_block) == 9830);
static_assert(offsetof(ApplDllVezMu, installation_code) == 9892);
static_assert(offsetof(ApplDllVezMu, describe_marker_callback) == 9929);
static_assert(offsetof(ApplDllVezMu, delete_markers_callback) == 9933);
static_assert(offsetof(ApplDllVezMu, width_correction) == 9937);
static_assert(offsetof(ApplDllVezMu, height_correction) == 9941);
