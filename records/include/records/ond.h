// Ond, the application record (287243 bytes). The central library owns it, zero-fills and
// builds it once during installation and hands it with the host record to every module; other
// libraries read it by these byte offsets. All its pointers point into the central library's
// static memory and never change while it runs. Gaps whose use is not known here are
// reserved_NNN; where one offset has two readings the comment gives both.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records/style_records.h"
#include "win32/base_types.h"

struct ProjectSettingsRecord;
struct PlanStateRecord;
struct SystemStateBlock;
// Records defined with the code that owns them.
struct OwnerDrawMenuItem;
struct ProjectDisplaySettings;
struct CommonTextTable;
struct OpticalNameList;
struct PlanNatureRecord;
struct PlanMarkerSet;
struct QualifiedDataBaseTable;

// Fills the context menu with the module's designation commands.
using DesignationMenuBuilder = void (*)(HMENU menu);

#pragma pack(push, 1)

struct Ond {
  char version[6];  // "V10.0"
  int32_t record_size;  // 287243
  int32_t project_version_code;  // version code of the current project's store, 39 = current
  char user_name[26];  // signed-in user, at most 25 characters
  // the password entered at sign-in, at most 10 characters; all zero when none; kept in memory only
  char password[11];
  uint8_t user_level;  // filled at sign-in (4 when no dialog is shown); not read
  // bit 0 remember the password; bits 1 and 2 belong to the master-data editing sign-in
  uint8_t user_flags;
  char boss[26];  // staff name
  char first_designer[26];  // staff name
  char controller[26];  // staff name
  char editor[26];  // staff name
  // copy of the host's installation code, at most 36 characters; its first six characters prefix
  // every system-log entry
  char installation_code[37];
  // SQLite and potential work allowed, the project store may be written (1 when the version code is
  // 39)
  int32_t project_writable;
  int32_t field_store_writable;  // the field store may be written
  int32_t edit_permission;  // editing allowed; changes together with the host's edit state
  HCURSOR cursor_delete;  // "CursorDel" (list drag)
  HCURSOR cursor_not;  // "CursorNot"
  HCURSOR cursor_sort;  // "CursorSort"
  ProjectSettingsRecord* project_settings;  // 15423 bytes
  PlanStateRecord* plan_state;  // 55 bytes
  // set once a project's settings record is loaded; the page tree clears it
  uint8_t project_settings_loaded;
  // the page tree's field-state byte: 0 = the field's plan state still has to be loaded
  uint8_t field_state;
  // registered by the running module, called with the float menu; null = none
  DesignationMenuBuilder designation_menu_builder;
  SystemStateBlock* system_state;  // 881 bytes
  uint8_t module_index;  // index of the loaded module (command id - 32100), 21 = none
  char context_texts[21][128];  // context texts, live
  char stored_context_texts[21][128];  // context texts, as stored
  TextStyleData context_text_styles[21];  // context text attributes, live
  TextStyleData stored_context_text_styles[21];  // context text attributes, as stored
  char single_line_set_text_1[128];  // single-line set text 1, live
  char single_line_set_text_0[128];  // single-line set text 0, live
  char stored_single_line_set_text_1[128];  // as stored
  char stored_single_line_set_text_0[128];  // as stored
  // 0x1 "Logical", 0x2 "Singl", 0x4 "Aparat", 0x8 "Board", 0x10 "Dispozition" (the INI keys); the
  // symbol editor reads bits 0..3 per symbol kind; the low byte holds them all
  uint32_t module_colour_bits;
  OwnerDrawMenuItem* module_menu_items[13];  // item arrays of the 13 module owner-draw menus
  HGLOBAL module_menu_memory[13];  // their memory handles
  int32_t module_menu_item_counts[13];  // their item counts
  int32_t page_title_length;  // length of the page-title text
  uint8_t reserved_8473[4];
  char page_titles[262144];  // page-title buffer: one line per page, separated by line breaks
  int32_t page_title_line_starts[512];  // start of each page's line, -1 = no line
  // the difference display (the central library's; the settings module edits it): the comparison
  // path and the two colours the drawing modules show differences in
  char difference_path[64];
  int32_t difference_colour_first;  // RGB
  int32_t difference_colour_second;  // RGB
  uint8_t reserved_272741[6072];
  char page_marks_version[6];  // "V9.10"
  int32_t page_marks[2048];  // one PageMarkerMask for each page 1..2048
  void* designation_work_block;  // the 2333-byte designation work block
  // show-pages switch of a page run (from project settings +54); the page tool and page tree code
  // also keep state from here on
  int32_t ProgressShowPages;
  int32_t progress_texts_on;  // progress-text switch of a page run (from project settings +58)
  uint8_t reserved_287023[4];
  // the workers' drawing switch, set from ProgressShowPages when the progress dialog opens
  int32_t PageDrawingOn;
  // run flag of page runs (also called OndRunFlag): 1 while the run may go on, cleared by Cancel
  int32_t OperationRunFlag;
  int32_t error_count;  // errors reported by the run's report; shared by the libraries
  int32_t plan_changed;  // set after a store write; cleared by every module start
  // the 1098-byte project display block (project store segment 6)
  ProjectDisplaySettings* project_display_settings;
  CommonTextTable* common_texts;  // the 6231-byte shared text table
  HINSTANCE hubrix_resources;  // the central library's resource library
  uint8_t reserved_287055[4];
  int32_t single_line_project_kind;  // 0 none, 1 Corvel, 2 Quarn
  char single_line_centre_folder[64];  // central folder of that kind
  OpticalNameList* optical_name_lists;  // the 21910-byte block of five optical name lists
  void* optical_state;  // the 164-byte optical state
  PlanNatureRecord* plan_nature;  // the 728-byte plan-nature state
  uint8_t page_changed_bitmap_size[24];  // BITMAP size record of the "PageChanged" bitmap
  HBITMAP page_changed_bitmap;  // the "PageChanged" bitmap
  PlanMarkerSet* plan_markers;  // the 4837-byte plan-marker set of the open plan
  QualifiedDataBaseTable* qualified_databases;  // the 93441-byte certified-database table
  int32_t* zero_word;  // points to an int32 set to 0
  uint8_t reserved_287179[64];
};

#pragma pack(pop)

static_assert(sizeof(Ond) == 287243);
static_assert(offsetof(Ond, version) == 0);
static_assert(offsetof(Ond, record_size) == 6);
static_assert(offsetof(Ond, project_version_code) == 10);
static_assert(offsetof(Ond, user_name) == 14);
static_assert(offsetof(Ond, password) == 40);
static_assert(offsetof(Ond, user_level) == 51);
static_assert(offsetof(Ond, user_flags) == 52);
static_assert(offsetof(Ond, boss) == 53);
static_assert(offsetof(Ond, first_designer) == 79);
static_assert(offsetof(Ond, controller) == 105);
static_assert(offsetof(Ond, editor) == 131);
static_assert(offsetof(Ond, installation_code) == 157);
static_assert(offsetof(Ond, project_writable) == 194);
static_assert(offsetof(Ond, field_store_writable) == 198);
static_assert(offsetof(Ond, edit_permission) == 202);
static_assert(offsetof(Ond, cursor_delete) == 206);
static_assert(offsetof(Ond, cursor_not) == 210);
static_assert(offsetof(Ond, cursor_sort) == 214);
static_assert(offsetof(Ond, project_settings) == 218);
static_assert(offsetof(Ond, plan_state) == 222);
static_assert(offsetof(Ond, project_settings_loaded) == 226);
static_assert(offsetof(Ond, field_state) == 227);
static_assert(offsetof(Ond, designation_menu_builder) == 228);
static_assert(offsetof(Ond, system_state) == 232);
static_assert(offsetof(Ond, module_index) == 236);
static_assert(offsetof(Ond, context_texts) == 237);
static_assert(offsetof(Ond, stored_context_texts) == 2925);
static_assert(offsetof(Ond, context_text_styles) == 5613);
static_assert(offsetof(Ond, stored_context_text_styles) == 6705);
static_assert(offsetof(Ond, single_line_set_text_1) == 7797);
static_assert(offsetof(Ond, single_line_set_text_0) == 7925);
static_assert(offsetof(Ond, stored_single_line_set_text_1) == 8053);
static_assert(offsetof(Ond, stored_single_line_set_text_0) == 8181);
static_assert(offsetof(Ond, module_colour_bits) == 8309);
static_assert(offsetof(Ond, module_menu_items) == 8313);
static_assert(offsetof(Ond, module_menu_memory) == 8365);
static_assert(offsetof(Ond, module_menu_item_counts) == 8417);
static_assert(offsetof(Ond, page_title_length) == 8469);
static_assert(offsetof(Ond, page_titles) == 8477);
static_assert(offsetof(Ond, page_title_line_starts) == 270621);
static_assert(offsetof(Ond, difference_path) == 272669);
static_assert(offsetof(Ond, difference_colour_first) == 272733);
static_assert(offsetof(Ond, difference_colour_second) == 272737);
static_assert(offsetof(Ond, page_marks_version) == 278813);
static_assert(offsetof(Ond, page_marks) == 278819);
static_assert(offsetof(Ond, designation_work_block) == 287011);
static_assert(offsetof(Ond, ProgressShowPages) == 287015);
static_assert(offsetof(Ond, progress_texts_on) == 287019);
static_assert(offsetof(Ond, PageDrawingOn) == 287027);
static_assert(offsetof(Ond, OperationRunFlag) == 287031);
static_assert(offsetof(Ond, error_count) == 287035);
static_assert(offsetof(Ond, plan_changed) == 287039);
static_assert(offsetof(Ond, project_display_settings) == 287043);
static_assert(offsetof(Ond, common_texts) == 287047);
static_assert(offsetof(Ond, hubrix_resources) == 287051);
static_assert(offsetof(Ond, single_line_project_kind) == 287059);
static_assert(offsetof(Ond, single_line_centre_folder) == 287063);
static_assert(offsetof(Ond, optical_name_lists) == 287127);
static_assert(offsetof(Ond, optical_state) == 287131);
static_assert(offsetof(Ond, plan_nature) == 287135);
static_assert(offsetof(Ond, page_changed_bitmap_size) == 287139);
static_assert(offsetof(Ond, page_changed_bitmap) == 287163);
static_assert(offsetof(Ond, plan_markers) == 287167);
static_assert(offsetof(Ond, qualified_databases) == 287171);
static_assert(offsetof(Ond, zero_word) == 287175);
