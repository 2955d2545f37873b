// The system state block (881 bytes), stored raw as "System.Sta" in "ZarvoWin32\Strovan\"
// under the installation root and reached through the application record. It holds the
// folders, the current project name and the settings of the single-line label dialogs.
// Gaps whose use is not known here are reserved_NNN.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records/style_records.h"

#pragma pack(push, 1)

struct SystemStateBlock {
  // 255 = unchanged since read; any other value makes the next save write the file
  uint8_t change_marker;
  // older place of the current project name; moved to +848 at load, then sixteen dots
  char old_project_name[17];
  char centre_folder[64];
  char data_folder[64];
  char projects_folder[64];  // project files are built from it, the project name and ".All"
  char manufacturers_folder[64];
  uint8_t reserved_274[8];
  int32_t dialog_x;  // position of a single-line dialog, host-client coordinates
  int32_t dialog_y;
  uint8_t reserved_290[33];
  uint8_t archiver_choice;  // project archives: 0 ".arj", 1 ".zip", 2 ".rar"
  int32_t confirm_questions;  // non-zero = ask before acting (deletions, device write-back)
  // non-zero = show system messages instead of a beep; some callers also ask before a device
  // write-back
  int32_t system_messages;
  int32_t location_dialog_x;  // location label settings: dialog left edge, host-client coordinates
  int32_t location_dialog_y;  // dialog top edge
  int32_t location_field_names;  // field names shown
  int32_t location_all_places;  // also places not in use
  int32_t location_auto_blocks;  // automatic block count
  int16_t location_block_count;  // 1..5 when not automatic
  int32_t location_auto_widths;  // automatic widths
  double location_text_width;  // place text width (mm), at least 5
  double location_designation_width;  // place and field column width (mm), at least 5
  LineStyleData location_frame_line;  // frame line
  LineStyleData location_separator_line;  // separator line
  TextStyleData location_title_style;  // title (position forced to 4)
  TextStyleData location_in_use_style;  // places in use (position forced to 3)
  TextStyleData location_unused_style;  // places not in use (position forced to 3)
  double location_header_height;  // mm, at least 1
  double location_row_height;  // mm, at least 1
  int32_t link_list_mode;  // connection lists: 0 page list, 1 and 2 connection lists
  int32_t show_linked;  // connection lists: show-linked option
  int32_t show_field_connections;  // connection lists: also elements that lead to another field
  int32_t bus_label_dialog_x;  // bus-wire label settings: dialog left edge, host-client coordinates
  int32_t bus_label_dialog_y;  // dialog top edge
  int32_t bus_label_all_bus_wires;  // also bus wires without a text
  int32_t bus_label_auto_blocks;  // automatic block count
  int16_t bus_label_block_count;  // 1..5 when not automatic
  int32_t bus_label_auto_widths;  // automatic widths; the label dialog reads only the low int16
  double bus_label_text_width;  // text column width (mm), at least 5
  double bus_label_name_width;  // name column width (mm), at least 5
  LineStyleData bus_label_frame_line;  // frame line
  LineStyleData bus_label_separator_line;  // separator line
  TextStyleData bus_label_title_style;  // title (position forced to 4)
  TextStyleData bus_label_name_style;  // bus-wire names (position forced to 3)
  TextStyleData bus_label_text_style;  // bus-wire texts (position forced to 3)
  double bus_label_header_height;  // mm, at least 1
  double bus_label_row_height;  // mm, at least 1
  uint8_t reserved_816[32];
  char project_name[33];  // current project name; "................" (sixteen dots) = no project
};

#pragma pack(pop)

static_assert(sizeof(SystemStateBlock) == 881);
static_assert(offsetof(SystemStateBlock, change_marker) == 0);
static_assert(offsetof(SystemStateBlock, old_project_name) == 1);
static_assert(offsetof(SystemStateBlock, centre_folder) == 18);
static_assert(offsetof(SystemStateBlock, data_folder) == 82);
static_assert(offsetof(SystemStateBlock, projects_folder) == 146);
static_assert(offsetof(SystemStateBlock, manufacturers_folder) == 210);
static_assert(offsetof(SystemStateBlock, dialog_x) == 282);
static_assert(offsetof(SystemStateBlock, dialog_y) == 286);
static_assert(offsetof(SystemStateBlock, archiver_choice) == 323);
static_assert(offsetof(SystemStateBlock, confirm_questions) == 324);
static_assert(offsetof(SystemStateBlock, system_messages) == 328);
static_assert(offsetof(SystemStateBlock, location_dialog_x) == 332);
static_assert(offsetof(SystemStateBlock, location_dialog_y) == 336);
static_assert(offsetof(SystemStateBlock, location_field_names) == 340);
static_assert(offsetof(SystemStateBlock, location_all_places) == 344);
static_assert(offsetof(SystemStateBlock, location_auto_blocks) == 348);
static_assert(offsetof(SystemStateBlock, location_block_count) == 352);
static_assert(offsetof(SystemStateBlock, location_auto_widths) == 354);
static_assert(offsetof(SystemStateBlock, location_text_width) == 358);
static_assert(offsetof(SystemStateBlock, location_designation_width) == 366);
static_assert(offsetof(SystemStateBlock, location_frame_line) == 374);
static_assert(offsetof(SystemStateBlock, location_separator_line) == 386);
static_assert(offsetof(SystemStateBlock, location_title_style) == 398);
static_assert(offsetof(SystemStateBlock, location_in_use_style) == 450);
static_assert(offsetof(SystemStateBlock, location_unused_style) == 502);
static_assert(offsetof(SystemStateBlock, location_header_height) == 554);
static_assert(offsetof(SystemStateBlock, location_row_height) == 562);
static_assert(offsetof(SystemStateBlock, link_list_mode) == 570);
static_assert(offsetof(SystemStateBlock, show_linked) == 574);
static_assert(offsetof(SystemStateBlock, show_field_connections) == 578);
static_assert(offsetof(SystemStateBlock, bus_label_dialog_x) == 582);
static_assert(offsetof(SystemStateBlock, bus_label_dialog_y) == 586);
static_assert(offsetof(SystemStateBlock, bus_label_all_bus_wires) == 590);
static_assert(offsetof(SystemStateBlock, bus_label_auto_blocks) == 594);
static_assert(offsetof(SystemStateBlock, bus_label_block_count) == 598);
static_assert(offsetof(SystemStateBlock, bus_label_auto_widths) == 600);
static_assert(offsetof(SystemStateBlock, bus_label_text_width) == 604);
static_assert(offsetof(SystemStateBlock, bus_label_name_width) == 612);
static_assert(offsetof(SystemStateBlock, bus_label_frame_line) == 620);
static_assert(offsetof(SystemStateBlock, bus_label_separator_line) == 632);
static_assert(offsetof(SystemStateBlock, bus_label_title_style) == 644);
static_assert(offsetof(SystemStateBlock, bus_label_name_style) == 696);
static_assert(offsetof(SystemStateBlock, bus_label_text_style) == 748);
static_assert(offsetof(SystemStateBlock, bus_label_header_height) == 800);
static_assert(offsetof(SystemStateBlock, bus_label_row_height) == 808);
static_assert(offsetof(SystemStateBlock, project_name) == 848);
