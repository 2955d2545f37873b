// The project settings record: every drawing, designation, analysis, list and report option of
// a project. One instance lives in the central library and is reached through the application
// record; every module reads and writes its fields in place. It is stored byte for byte as the
// user's "Project.Sta" and as the project's own ".Sta" file, so the offsets are file offsets and
// never move. Byte 0 is the change marker (255 = unchanged; a save is skipped while it is 255).
// Fields whose meaning is not known here carry their offset in the name (reserved_NNN); where
// their type and default are known they keep that type.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records/style_records.h"

#pragma pack(push, 1)

// The 160-byte potential-sign settings (circuit-plan drawing options) inside the record. Lengths
// are page millimetres, colours RGB values.
struct PotencialSignSettings {
  // 0x1 frame outline, 0x2 filled frame, 0x4 filled frame for marked potentials, 0x8 rounded
  // corners, 0x10 fixed frame size, 0x20 leader line, 0x40 point mark
  int32_t flags;
  TextStyleData sign_text_style;  // text style of the sign's text
  LineStyleData frame_line;       // outline of the frame
  LineStyleData leader_line;      // the line from the cell point to the frame
  LineStyleData point_mark_line;  // the stroke through the cell point
  uint32_t fill_colour;           // fill of the frame
  uint32_t marked_fill_colour;    // fill of the frame of a marked potential (state bit 8)
  double gap;                     // 0..10: cell point to frame
  double corner_radius;           // 0..5: below 0.1 square corners
  double fixed_width;             // 5..50: frame width with a fixed size
  double fixed_height;            // 1..10
  double horizontal_margin;       // 0..5: text to frame on each side
  double vertical_margin;         // -1..5: above and below the text
  double point_mark_size;         // 0..5: half length of the point mark
  uint16_t default_place_code;    // PLACE_CODE of a new sign
  uint16_t default_direction_code;  // DIRECTION_CODE of a new sign
};

// How one terminal kind is drawn, 73 bytes; the record holds three of them.
struct TerminalDrawStyle {
  uint8_t mode;  // 0 not drawn, 1 line, 2 outlined rectangle, 3 filled rectangle
  LineStyleData line_style;  // the line of mode 1
  LineStyleData outline_style;  // the rectangle outline of modes 2 and 3
  double outline_extent_above;  // mode 2: mm above the centre line, up to 2.5
  double outline_extent_below;  // mode 2: mm below the centre line, up to 2.5
  FillStyleData fill_style;  // the filled rectangle of mode 3
  double fill_extent_above;  // mode 3: mm above, up to 2.5
  double fill_extent_below;  // mode 3: mm below, up to 2.5
};

struct ProjectSettingsRecord {
  // 255 = unchanged since it was read or written; any other value (1 is used) = changed, to be
  // written
  uint8_t change_marker;
  char version[6];  // "V10.0"
  char field_sign;  // prefix of a field id, default "="
  char place_sign;  // prefix of a mounting-place designation, default "+"
  // prefix of a device designation (also read as the terminal-strip text prefix), default "-"
  char device_sign;
  char terminal_sign;  // prefix of a terminal, default ":"
  char separator_sign;  // terminal number, rail and panel text separator, default "/"
  // bit 0 mode 1 (five-column zones), bit 1 mode 2 (ten-column zones); "-" is read as 1
  uint8_t cross_reference_mode;
  // 1..254 a field, 255 the project's common plans (older records used 128); the chart and
  // single-line modules read 0 as the common plans and 255 as no field
  uint8_t current_field;
  int32_t full_run_cables;  // analysis step 1 (cables) belongs to a full run
  // analysis step 2 (page and field connections) belongs to a full run
  int32_t full_run_connections;
  int32_t full_run_bus_wire_references;  // analysis step 3 belongs to a full run
  int32_t full_run_mounting_places;  // analysis step 5 belongs to a full run
  int32_t full_run_bus_wires;  // analysis step 6 belongs to a full run
  int32_t full_run_junction_points;  // analysis step 7 belongs to a full run
  int32_t full_run_terminal_strips;  // analysis step 8 belongs to a full run
  int32_t full_run_device_references;  // analysis step 9 belongs to a full run
  int32_t full_run_cable_references;  // analysis step 10 belongs to a full run
  int32_t full_run_devices_per_place;  // analysis step 12 belongs to a full run
  int32_t run_show_pages;  // page runs draw each page on the screen (progress switch 1810)
  // page runs show their progress texts (switch 1811); also read as a page-tool word and a
  // text-search option
  int32_t run_show_progress_texts;
  // echo reported errors (or the run notice) on the host message line; also a text-search option
  int32_t run_message_line_echo;
  int32_t run_write_report;  // write a run report at all
  int32_t run_hide_dialog;  // hide the calling dialog while a run goes on
  // start a new report file each run, else append; also the switch of the report name behind it
  int32_t report_new_file;
  char report_name[21];  // report name, at most 20 characters (default shared string 132)
  int32_t mounting_report_switch;  // switch of the report name behind it
  char mounting_report_name[21];  // report name (default shared string 130)
  // switch of the report name behind it; the chart dialog reads it as "hide the dialog while the
  // progress dialog is open"
  int32_t device_report_switch;
  // report name (default shared string 131); the chart module's report name
  char device_report_name[21];
  int32_t task_fix_terminals;  // set the fixed bit of every numbered terminal
  int32_t task_release_terminals;  // clear the fixed bit of every connection-point cell
  int32_t task_fix_cable_data;  // bits 1, 2, 4: fix cable number, core number, sequence number
  int32_t task_release_cable_data;  // bits 1, 2, 4 as above, cleared
  int32_t task_delete_free_terminal_numbers;  // delete the position numbers of free terminals
  // delete the cable data of marks whose cable number is not fixed
  int32_t task_delete_free_cable_data;
  // layout before "V10.0": default cable type index (moved to +14047 by the upgrade)
  int32_t old_cable_type_index;
  char old_cable_type_name[13];  // layout before "V10.0": default cable type name (moved to +13994)
  int32_t old_cable_construction_index;  // layout before "V10.0" (moved to +14051)
  char old_cable_construction_name[16];  // layout before "V10.0" (moved to +14019)
  uint8_t cable_core_count;  // core count of the chosen default cable type
  uint8_t cable_current_core;  // current core number, 0 .. core count - 1
  uint8_t reserved_212;  // 0/1 flag of the mounting drawing settings (check box 32118)
  uint8_t reserved_213;  // 0/1 flag of the mounting drawing settings (check box 32119)
  uint8_t reserved_214[7];
  // 0 strip beginning, 1..1022 a terminal number, 9999 strip end; some readers take only its low
  // int16
  int32_t default_terminal_position;
  uint8_t default_terminal_strip;  // strip index 0..61 (shown as 1..62)
  int32_t reserved_226;  // default 1
  int32_t reserved_230;  // default 1
  int32_t reserved_234;  // default 1
  int32_t reserved_238;  // default 1
  int32_t reserved_242;  // default 1
  int32_t chart_build_device_tables;  // the full chart run builds the device tables
  int32_t chart_build_cable_tables;  // the full chart run builds the cable tables
  int32_t UseCostDataDescription;  // describe a type by its cost-data description
  int32_t ShowPointDescriptions;  // terminal point descriptions under the terminal names
  int32_t NumberTypesByCatalogue;  // number the types of a place in catalogue order
  // cable-sign merge level 0..4 of connection kind 2; also the maximum connections of a terminal of
  // drawing type 2
  uint8_t merge_level_kind2;
  uint8_t merge_level_kind4;  // the same for connection kind 4
  uint8_t merge_level_kind3;  // the same for connection kind 3
  uint8_t merge_level_kind5;  // the same for connection kind 5
  // default terminal kinds (type + 1, 0 none) of the place command, ordinary wire ends, bus-wire
  // ends and cable ends; records before "V10.0" kept per-field switches here
  uint8_t terminal_slot_kind[4];
  int32_t place_terminal_options;  // terminal option word of the place-command slot
  uint8_t terminal_slot_strip[4];  // strip index (strip sign) of the four default terminal slots
  SymbolStyleData raster_symbol_style;  // raster symbol style
  LineStyleData place_border_line_style;  // mounting-place area outline
  TextStyleData place_sign_text_style;  // text style of the place sign
  double place_sign_offset_x;  // mm, from the place
  double place_sign_offset_y;  // mm
  double reserved_398;  // default 6
  int32_t reserved_406;  // default 1
  uint8_t reserved_410[4];
  int32_t reserved_414;  // default 8
  uint8_t reserved_418[4];
  int32_t reserved_422;  // default 1
  int32_t reserved_426;  // default 3
  double reserved_430;  // default 4
  double reserved_438;  // default 4
  LineStyleData wire_line_style;  // the plan's wire line
  // default bus-wire line while the host drawing-size flag is set
  LineStyleData bus_wire_line_style_a;
  LineStyleData bus_wire_line_style_b;  // default bus-wire line otherwise
  TextStyleData bus_wire_label_text_style;  // bus-wire name labels
  double bus_wire_label_offset_along;  // label offset along the run (mm)
  double bus_wire_label_offset_across;  // label offset across the run (mm)
  LineStyleData own_field_cable_mark_line_style;  // cable marks of the current field
  LineStyleData other_field_cable_mark_line_style;  // cable marks of other fields
  double cable_mark_leader_start;  // leader base of a cable mark
  TextStyleData own_field_cable_text_style;  // cable text of marks of the current field
  TextStyleData own_field_core_text_style;  // core text of marks of the current field
  TextStyleData other_field_cable_text_style;  // cable text of marks of other fields
  TextStyleData other_field_core_text_style;  // core text of marks of other fields
  double cable_text_offset_across;  // cable text offset from the mark, across the wire
  double cable_text_offset_along;  // the same along the wire
  double core_text_offset_across;  // core text offset from the mark, across the wire
  double core_text_offset_along;  // the same along the wire
  char default_cable_text[4];  // text of a cable without number, default "???"
  char default_core_text[3];  // text of a core without number, default "??"
  TextStyleData terminal_number_text_style;  // terminal numbers (its turn-over byte lies at +854)
  TextStyleData terminal_panel_text_style;  // terminal panel texts (turn-over byte at +906)
  char default_terminal_text[4];  // text of a terminal without number, default "???"
  uint8_t terminal_side_rule;  // side rule
  double terminal_text_offset_1;  // terminal text offset (mm)
  double terminal_side_offset_1;  // panel and number side offsets
  double terminal_side_offset_2;  // mm
  double terminal_text_offset_2;  // second terminal text offset (mm)
  double terminal_side_offset_3;  // mm
  double terminal_side_offset_4;  // mm
  LineStyleData terminal_outline_line_style;  // outline of terminals and connection marks
  // terminal circle radius (mm); also the marker size, the wire end distance and the step of line
  // walks
  double connection_mark_radius;
  double junction_radius;  // also the gap at a junction point
  double screw_radius;  // also the gap at a screw connection point
  double second_size;  // fourth plan-graphics dimension
  LineStyleData second_line_style;  // second terminal line
  FillStyleData third_fill_style;  // third connection fill
  FillStyleData fill_style_a;  // first connection fill
  FillStyleData junction_fill_style;  // fill of junction points
  FillStyleData screw_fill_style;  // fill of screw connection points
  LineStyleData jumper_line_style_first_side;  // default jumper line, first side
  LineStyleData rail_line_style_first_side;  // default rail line, first side
  LineStyleData arrow_line_style;  // connection arrows
  TextStyleData connection_text_style;  // written connection texts and the default text attributes
  double arrow_size_1;  // arrow size (mm)
  double arrow_size_2;  // second arrow size (mm)
  double connection_text_offset;  // distance of connection texts (mm)
  LineStyleData box_frame_line_style;  // outline of device boxes
  int32_t contents_auto_columns;  // contents table: column count automatic (1) or fixed (0)
  int16_t contents_fixed_columns;  // fixed column count 1..5
  // title column width measured from the texts (1) or fixed (0)
  int32_t contents_measured_title_width;
  double contents_title_width;  // fixed title column width 5..210 (drawing units)
  LineStyleData contents_frame_line_style;  // frame and column lines
  LineStyleData contents_page_line_style;  // lines between pages and beside the page column
  TextStyleData contents_heading_text_style;  // contents heading
  TextStyleData contents_page_text_style;  // page numbers and titles
  double contents_heading_row_height;  // 1..20
  double contents_row_height;  // 1..20
  uint8_t reserved_1392[4];
  int32_t reserved_1396;  // default 1
  int32_t reserved_1400;  // default 3
  uint8_t reserved_1404[4];
  int32_t reserved_1408;  // default 7
  int32_t reserved_1412;  // default 1
  TextStyleData reserved_1416;  // default colour 1, position 4
  TextStyleData reserved_1468;  // default colour 2, position 3
  double reserved_1520;  // default 5
  double reserved_1528;  // default 4
  uint8_t reserved_1536[4];
  int32_t reserved_1540;  // default 3
  int32_t reserved_1544;  // default 6
  // mounting drawing line styles (buttons 1001, 1002, 1041, 1027, 1028); the second draws the
  // reference lines
  LineStyleData mounting_line_styles[5];
  // mounting drawing text styles (buttons 1004, 1005, 1006, 1023, 1042, 1043, 1021, 1011, 1012,
  // 1013)
  TextStyleData mounting_text_styles[10];
  // mounting drawing symbol styles (buttons 1045, 1044, 1030, 1029, 1031, 1032, 1033)
  SymbolStyleData mounting_symbol_styles[7];
  uint8_t reserved_2380[4];
  int32_t reserved_2384;  // default 1
  int32_t reserved_2388;  // default 3
  uint8_t reserved_2392[4];
  int32_t reserved_2396;  // default 7
  int32_t reserved_2400;  // default 1
  TextStyleData reserved_2404;  // default colour 1, position 4
  TextStyleData reserved_2456;  // default colour 2, position 3
  double reserved_2508;  // default 5
  double reserved_2516;  // default 4
  LineStyleData device_table_grid_line_style;  // device table grid lines
  // short line pictures of the four right-hand columns, first style
  LineStyleData device_table_line_style_1;
  LineStyleData device_table_line_style_2;  // the same, second style
  // device table texts (buttons 2002, 2005, 2006, 2004, 2003, 2008, 2007, 2011): the fourth draws
  // the device designations, the eighth the small numbers above and below the line pictures
  TextStyleData device_table_text_styles[8];
  LineStyleData cable_table_grid_line_style;  // cable table grid lines
  LineStyleData cable_table_connected_core_line_style;  // lines of connected cores
  LineStyleData cable_table_free_core_line_style;  // lines of free cores
  TextStyleData cable_table_number_text_style;  // cable numbers
  TextStyleData cable_table_designation_text_style;  // cable designations
  TextStyleData cable_table_place_text_style;  // start and end places
  TextStyleData cable_table_core_text_style;  // letters and core numbers
  TextStyleData cable_table_type_text_style;  // cable type and construction names
  TextStyleData cable_table_comment_text_style;  // comments
  TextStyleData cable_table_small_number_text_style;  // small numbers beside the core lines
  uint8_t reserved_3376[8];
  int32_t reserved_3384;  // default 2
  uint8_t reserved_3388[4];
  int32_t reserved_3392;  // default 2
  int32_t reserved_3396;  // default 4
  int32_t reserved_3400;  // default 2
  int32_t reserved_3404;  // default 1
  int32_t reserved_3408;  // default 1
  int32_t reserved_3412;  // default 3
  int32_t reserved_3416;  // default 1
  uint8_t reserved_3420[4];
  TextStyleData reserved_3424;  // default colour 1, transparent
  TextStyleData reserved_3476;  // default colour 2, transparent
  uint8_t reserved_3528[8];
  int32_t reserved_3536;  // default 1
  double reserved_3540;  // default 2
  double reserved_3548;  // default 600
  int32_t reserved_3556;  // default 1
  int32_t reserved_3560;  // default 1
  LineStyleData connection_line_style;  // single-line connection lines
  LineStyleData single_line_bus_wire_line_style;  // single-line bus-wire lines
  TextStyleData free_text_style_1;  // first free-text kind; also the default equipment label text
  TextStyleData free_text_style_2;  // second free-text kind
  double equipment_label_offset_x;  // last used label offset (mm)
  double equipment_label_offset_y;  // mm
  int32_t registry_field_scope;  // plan registry: which fields it covers
  int32_t registry_new_page_per_field;  // plan registry: a new page for each field
  int32_t registry_output_kind;  // plan registry: output kind
  int32_t reserved_3720;  // default 1
  char registry_file_name[21];  // drawing-list name (default shared string 133)
  char registry_second_name[21];  // second drawing-list name (default shared string 133)
  int32_t registry_file_in_field_folder;  // plan registry: write its file into the field folder
  int32_t DocumentPageScope;  // 0 the current page, 1 the current field, 2 all fields
  int32_t registry_lines_per_page;  // plan registry lines per page
  // hit marks and sample fill A; some readers call these 16 bytes the marker line attributes
  FillStyleData marker_fill_style_a;
  FillStyleData marker_fill_style_b;  // further elements of a hit, sample fill B
  int32_t search_bus_wires;  // search option 0/1
  int32_t search_mounting_places;  // search option 0/1
  int32_t search_terminals;  // search option 0/1
  int32_t link_dash_option;  // connection lists: dash option
  int32_t link_designation_option;  // connection lists: designation option
  int32_t reserved_3830;  // default 1
  int32_t reserved_3834;  // default 1; cleared for the time of an analysis run
  int32_t reserved_3838;  // default 1; cleared for the time of an analysis run
  uint8_t reserved_3842;  // default 2
  int32_t terminal_analysis_switch_1;  // terminal numbering switch
  // terminal optimisation switch; read as "report bus-wire conflicts along links"
  int32_t terminal_analysis_switch_2;
  // terminal optimisation switch; read as "carry bus wires along links"
  int32_t terminal_analysis_switch_3;
  int32_t registry_form_feed;  // plan registry: form feed
  uint8_t reserved_3859[16];
  uint8_t registry_field_group_choice;  // plan registry: field group choice
  uint8_t reserved_3876[8];
  // cable identifier (designation mask) of the current field, default "1201E*"
  char current_field_cable_identifier[17];
  // connection lists: wire text option (only with the designation option)
  int32_t link_wire_text_option;
  int32_t ListUnplacedDevices;  // chart tables: also list devices none of whose parts is placed
  int32_t ShowManufacturerLine;  // chart tables: show the manufacturer line of the cost data
  int32_t ListSubDevices;  // chart tables: list the sub-devices; master switch of the next three
  int32_t SubDeviceCostDataDescription;  // sub-device lines show the cost-data description
  int32_t SubDeviceManufacturerLine;  // sub-device lines add the manufacturer line
  int32_t SubDeviceSeparators;  // rules and separators before sub-device lines
  // drawing (reference) mode 0..3; at most 1 while cross-reference mode 2 is chosen
  int32_t cross_reference_format;
  int32_t full_run_screw_points;  // analysis step 4 belongs to a full run
  uint8_t reserved_3937[1];
  int32_t device_state_marking;  // construction-state marking of the device tables
  // default text attributes of terminal and connection designations
  TextStyleData designation_text_style;
  double designation_offset_x;  // mm
  double designation_offset_y;  // mm
  uint8_t designation_layer;  // layer of designation texts
  uint8_t reserved_4011[1];
  TextStyleData mounting_text_style_a;  // button 1024
  int32_t ListAllPlacesInDeviceTables;  // chart tables: also list places not in use
  TextStyleData mounting_text_style_b;  // button 1022
  TextStyleData mounting_text_style_c;  // button 1025
  TextStyleData mounting_text_style_d;  // button 1026
  FillStyleData mounting_fill_style;  // button 1034
  TextStyleData device_table_explanation_text_style;  // explanation texts of the device tables
  int32_t draw_page_references;  // non-zero draws page references
  int32_t contents_all;  // contents selection: cover, circuit and summary pages of kinds 3 and 4
  int32_t contents_cover_pages;  // plan kind 1
  int32_t contents_circuit_pages;  // plan kind 2
  int32_t contents_kind3_pages;  // contents selection: plan kind 3
  int32_t contents_kind4_pages;  // contents selection: plan kind 4
  TextStyleData mounting_text_style_e;  // button 1014
  int32_t reserved_4368;  // default 1
  TextStyleData mounting_text_style_f;  // mounting drawing text style
  TextStyleData mounting_text_style_g;  // mounting drawing text style
  TextStyleData mounting_text_style_h;  // mounting drawing text style
  // 2 enables the module menu items; takes the current field's kind byte
  uint8_t module_menu_state;
  int32_t cable_sign_mode;  // cable-sign (mark) option word; bit 0x2000 = text group 1 on
  TextStyleData cable_sign_text_style;  // also the text style of the cable type texts
  LineStyleData cable_sign_line_style;  // line of the cable sign (tick line)
  TextStyleData text_group_1_style;  // text group 1
  double text_group_1_size;  // mm, 5..100
  LineStyleData mounting_extra_line_style;  // button 32101
  TextStyleData mounting_text_style_i;  // button 32102
  TextStyleData mounting_text_style_j;  // button 32103
  double device_wire_distances[3];  // device-wire label distances (mm)
  double terminal_wire_distances[3];  // terminal-wire label distances (mm)
  double bus_wire_distances[3];  // bus-wire label distances (mm)
  TextStyleData box_point_text_style;  // box point descriptions
  uint8_t reserved_4897[12];
  int32_t reserved_4909;  // default 1
  uint8_t reserved_4913[4];
  int32_t reserved_4917;  // default 2
  int32_t reserved_4921;  // default 5
  uint8_t reserved_4925[4];
  int32_t reserved_4929;  // default 6
  int32_t reserved_4933;  // default 10
  uint8_t reserved_4937[4];
  TextStyleData reserved_4941;  // default colour 0, position 3
  TextStyleData reserved_4993;  // default colour 1, position 3
  int32_t device_state_mark_flags;  // device construction-state mark flags
  TextStyleData device_new_mark_text_style;  // construction-state marks of devices: new
  FillStyleData device_new_mark_fill;  // fill of the mark
  TextStyleData device_existing_mark_text_style;  // existing, unchanged
  FillStyleData device_existing_mark_fill;  // fill of the mark
  TextStyleData device_reused_mark_text_style;  // reused, to be remounted
  FillStyleData device_reused_mark_fill;  // fill of the mark
  char device_new_mark_text[31];  // at most 30 characters
  char device_existing_mark_text[31];  // at most 30 characters
  char device_reused_mark_text[31];  // at most 30 characters
  int32_t cable_state_marking;  // construction-state marking of the cable tables
  int32_t cable_state_mark_flags;  // cable construction-state mark flags
  TextStyleData cable_new_mark_text_style;  // construction-state marks of cables: new
  FillStyleData cable_new_mark_fill;  // fill of the mark
  TextStyleData cable_existing_mark_text_style;  // existing, unchanged
  FillStyleData cable_existing_mark_fill;  // fill of the mark
  TextStyleData cable_reused_mark_text_style;  // reused
  FillStyleData cable_reused_mark_fill;  // fill of the mark
  char cable_new_mark_text[31];  // at most 30 characters
  char cable_existing_mark_text[31];  // at most 30 characters
  char cable_reused_mark_text[31];  // at most 30 characters
  uint8_t reserved_5651[4];
  int32_t reserved_5655;  // default 1
  uint8_t reserved_5659[8];
  int32_t reserved_5667;  // default 1
  uint8_t reserved_5671[8];
  int32_t reserved_5679;  // default 7
  int32_t reserved_5683;  // default 1
  uint8_t reserved_5687[4];
  int32_t reserved_5691;  // default 3
  uint8_t reserved_5695[12];
  int32_t reserved_5707;  // default 6
  uint8_t reserved_5711[8];
  uint8_t reserved_5719;  // default 1
  uint8_t reserved_5720;  // default 1
  uint8_t reserved_5721;  // default 2
  uint8_t reserved_5722[3];
  uint8_t reserved_5725;  // default 1
  uint8_t reserved_5726;  // default 1
  uint8_t reserved_5727[1];
  TerminalDrawStyle terminal_draw_styles[3];  // three terminal drawing styles
  uint8_t reserved_5947;  // default 1
  int32_t reserved_5948;  // default 2
  int32_t reserved_5952;  // default 3
  uint8_t reserved_5956[8];
  uint8_t reserved_5964;  // default 1
  uint8_t reserved_5965[4];
  int32_t reserved_5969;  // default 5
  uint8_t reserved_5973[8];
  uint8_t reserved_5981;  // default 1
  uint8_t reserved_5982[4];
  int32_t reserved_5986;  // default 6
  uint8_t reserved_5990[8];
  uint8_t reserved_5998;  // default 1
  uint8_t reserved_5999[4];
  int32_t reserved_6003;  // default 7
  uint8_t reserved_6007[16];
  int32_t reserved_6023;  // default 2
  uint8_t reserved_6027;  // default 1
  uint8_t reserved_6028;  // default 1
  TextStyleData reserved_6029;  // default colour 2, transparent
  uint8_t reserved_6081;  // default 1
  uint8_t reserved_6082;  // default 1
  uint8_t reserved_6083;  // default 1
  uint8_t reserved_6084[2];
  TextStyleData page_connection_name_text_style;  // names of page connections
  double page_connection_name_offset_x;  // mm
  double page_connection_name_offset_y;  // mm
  int16_t page_connection_name_layer;  // low byte used
  TextStyleData field_connection_name_text_style;  // names of field connections
  double field_connection_name_offset_x;  // mm
  double field_connection_name_offset_y;  // mm
  int16_t field_connection_name_layer;  // low byte used
  int32_t wire_end_terminal_options;  // terminal option word of the ordinary wire-end slot
  int32_t bus_wire_end_terminal_options;  // terminal option word of the bus-wire-end slot
  int32_t fourth_slot_terminal_options;  // terminal option word of the fourth slot
  // kind last chosen in "SorkapocsValasztBox": 1 junction point, 2 screw connection point, n + 3
  // terminal of strip-list entry n
  int8_t strip_choice_kind;
  uint8_t strip_choice_strip;  // its strip number
  int32_t strip_choice_options;  // its terminal option word
  LineStyleData jumper_line_style_second_side;  // jumper line, second side
  LineStyleData rail_line_style_second_side;  // rail line, second side
  FillStyleData fill_style_c;  // third fill of the plan graphics
  // construction-state marks of devices: to be demolished
  TextStyleData device_demolish_mark_text_style;
  FillStyleData device_demolish_mark_fill;  // fill of the mark
  char device_demolish_mark_text[31];  // at most 30 characters
  // construction-state marks of cables: to be demolished
  TextStyleData cable_demolish_mark_text_style;
  FillStyleData cable_demolish_mark_fill;  // fill of the mark
  char cable_demolish_mark_text[31];  // at most 30 characters
  // bit 0 label numbering, bit 1 also fixed terminals and unique label check
  int32_t terminal_numbering_options;
  // bit 0 bus-wire text check, bit 1 strict target-text comparison
  int32_t terminal_strip_analysis_options;
  int32_t reserved_6490;  // 1 when +3826 is non-zero
  LineStyleData field_frame_line_style;  // single-line field frames
  TextStyleData field_label_text_style;  // single-line field labels
  // 36-byte point-mark settings; their defaults follow this layout
  SymbolStyleData point_mark_settings;
  int32_t reserved_6594;  // default 2
  int32_t reserved_6598;  // default 1
  uint8_t reserved_6602[8];
  int32_t reserved_6610;  // default 3
  double reserved_6614;  // default 2
  double reserved_6622;  // default 2
  int32_t check_mask;  // analysis check selection
  int32_t repair_layer_1;  // layer that repair bit 0x1000000 moves records to
  int32_t repair_layer_2;  // layer that repair bit 0x2000000 moves records to
  uint8_t reserved_6642[4];
  uint8_t old_text_block_17[128];  // copy of the "17" text block of records before "V8.40"
  uint8_t reserved_6774[127];
  char reserved_6901;  // default "-"
  uint8_t full_run_cable_signs;  // analysis step 11 belongs to a full run
  // bit 0 set when a type was chosen or the check started; cleared after every load
  uint8_t cable_type_check_state;
  char cable_core_names[126][16];  // core names of the chosen default cable type
  TextStyleData reserved_8920;  // default colour 1, position 3
  uint8_t reserved_8972[8];
  double reserved_8980;  // default -2.5
  // bit 0, 1 potentials in SQLite, 0x200 potential mode, 0x2000 text group 2 on; 0x601 under GOST
  int32_t mode_word;
  int32_t gost_mode;  // 1 under the GOST standard, else 0
  PotencialSignSettings potencial_sign_settings;  // circuit-plan drawing options
  uint8_t registry_field_selection[32];  // bit n = field n + 1
  uint8_t reserved_9188[4];
  int32_t reserved_9192;  // default 1
  // optical data of the chosen cable type, as the picker returns it
  uint8_t cable_optical_data[54];
  int32_t full_run_optical;  // analysis step 13 (optical connections) belongs to a full run
  int32_t text_group_2_flags;  // bit 0x2000
  TextStyleData text_group_2_style;  // text group 2
  double text_group_2_size;  // mm, 5..100
  uint8_t level_suffix_switch;  // 0/1
  char level_separator;  // first suffix sign, default "."
  char level_first_letter;  // second suffix sign, default "a"
  uint8_t offset_line_switch;  // 0/1
  double offset_line_distance;  // 0..1
  LineStyleData offset_line_style;  // line of the offset line
  char sub_device_terminal_separator;  // default "/"
  uint8_t registry_flags;  // bit 0 selected pages only
  char cable_identifiers[255][17];  // cable identifier of field n at [n - 1]
  // construction-state marks of devices: to be replaced
  TextStyleData device_replace_mark_text_style;
  FillStyleData device_replace_mark_fill;  // fill of the mark
  char device_replace_mark_text[31];  // at most 30 characters
  // construction-state marks of cables: to be replaced
  TextStyleData cable_replace_mark_text_style;
  FillStyleData cable_replace_mark_fill;  // fill of the mark
  char cable_replace_mark_text[31];  // at most 30 characters
  int32_t device_wire_symbol_switch;  // 0/1
  // device-wire distance 4 (mm); also the first value of the table text settings
  double device_wire_distance_4;
  // symbol 1 of the device wires; also the first font block of the table text settings
  SymbolStyleData device_wire_symbol_1;
  SymbolStyleData device_wire_symbol_2;  // symbol 2; also the second font block
  char default_cable_maker_name[24];  // maker reference of the default cable type
  char default_cable_maker_version[9];  // version of the maker database when the type was chosen
  char default_cable_type_name[25];  // default shared string 109
  char default_cable_construction_name[25];  // 16 bytes in the older reading (cross-section mask)
  uint8_t reserved_14044[3];
  int32_t default_cable_type_index;  // 0 or below = none
  int32_t default_cable_construction_index;  // 0 or below = none
  // per-field default terminal kinds of the four slots; field f at [slot][f - 1]
  uint8_t per_field_slot_kind[4][255];
  int32_t full_run_glands;  // analysis step 22 belongs to a full run
  TextStyleData terminal_description_text_style;  // terminal description texts
  TextStyleData text_block_main_style;  // main line of the device text block
  TextStyleData device_function_table_text_style;  // device function table texts
  int32_t device_function_table_flags;  // bit 0 table on, bit 1 fixed width, bit 2 break long texts
  int32_t device_function_table_width;  // mm, 20..80
  TextStyleData device_function_text_style;  // device-function texts
  // bit 0 on, bit 1 placement B, bit 3 placement C, bit 4 alignment B
  int32_t device_function_text_flags;
  int32_t device_function_text_width;  // mm, 20..125
  char field_group_sign;  // default "#"
  int16_t selected_field_group;  // 0 all, 1..64 a group, 65 fields without a group
  char reserved_15306;  // default "$"
  TextStyleData mounting_text_style_k;  // button 32124
  int32_t attribute_line_kind;  // attribute-line style kind
  int32_t attribute_line_values[3];  // three further values of the attribute-line style
  double attribute_line_width;  // stands at the width place of a text style
  double attribute_line_height;  // attribute text height
  uint8_t reserved_15391[32];
};

#pragma pack(pop)

static_assert(sizeof(PotencialSignSettings) == 160);
static_assert(offsetof(PotencialSignSettings, flags) == 0);
static_assert(offsetof(PotencialSignSettings, sign_text_style) == 4);
static_assert(offsetof(PotencialSignSettings, frame_line) == 56);
static_assert(offsetof(PotencialSignSettings, leader_line) == 68);
static_assert(offsetof(PotencialSignSettings, point_mark_line) == 80);
static_assert(offsetof(PotencialSignSettings, fill_colour) == 92);
static_assert(offsetof(PotencialSignSettings, marked_fill_colour) == 96);
static_assert(offsetof(PotencialSignSettings, gap) == 100);
static_assert(offsetof(PotencialSignSettings, corner_radius) == 108);
static_assert(offsetof(PotencialSignSettings, fixed_width) == 116);
static_assert(offsetof(PotencialSignSettings, fixed_height) == 124);
static_assert(offsetof(PotencialSignSettings, horizontal_margin) == 132);
static_assert(offsetof(PotencialSignSettings, vertical_margin) == 140);
static_assert(offsetof(PotencialSignSettings, point_mark_size) == 148);
static_assert(offsetof(PotencialSignSettings, default_place_code) == 156);
static_assert(offsetof(PotencialSignSettings, default_direction_code) == 158);

static_assert(sizeof(TerminalDrawStyle) == 73);
static_assert(offsetof(TerminalDrawStyle, mode) == 0);
static_assert(offsetof(TerminalDrawStyle, line_style) == 1);
static_assert(offsetof(TerminalDrawStyle, outline_style) == 13);
static_assert(offsetof(TerminalDrawStyle, outline_extent_above) == 25);
static_assert(offsetof(TerminalDrawStyle, outline_extent_below) == 33);
static_assert(offsetof(TerminalDrawStyle, fill_style) == 41);
static_assert(offsetof(TerminalDrawStyle, fill_extent_above) == 57);
static_assert(offsetof(TerminalDrawStyle, fill_extent_below) == 65);

static_assert(sizeof(ProjectSettingsRecord) == 15423);
static_assert(offsetof(ProjectSettingsRecord, change_marker) == 0);
static_assert(offsetof(ProjectSettingsRecord, version) == 1);
static_assert(offsetof(ProjectSettingsRecord, field_sign) == 7);
static_assert(offsetof(ProjectSettingsRecord, place_sign) == 8);
static_assert(offsetof(ProjectSettingsRecord, device_sign) == 9);
static_assert(offsetof(ProjectSettingsRecord, terminal_sign) == 10);
static_assert(offsetof(ProjectSettingsRecord, separator_sign) == 11);
static_assert(offsetof(ProjectSettingsRecord, cross_reference_mode) == 12);
static_assert(offsetof(ProjectSettingsRecord, current_field) == 13);
static_assert(offsetof(ProjectSettingsRecord, full_run_cables) == 14);
static_assert(offsetof(ProjectSettingsRecord, full_run_connections) == 18);
static_assert(offsetof(ProjectSettingsRecord, full_run_bus_wire_references) == 22);
static_assert(offsetof(ProjectSettingsRecord, full_run_mounting_places) == 26);
static_assert(offsetof(ProjectSettingsRecord, full_run_bus_wires) == 30);
static_assert(offsetof(ProjectSettingsRecord, full_run_junction_points) == 34);
static_assert(offsetof(ProjectSettingsRecord, full_run_terminal_strips) == 38);
static_assert(offsetof(ProjectSettingsRecord, full_run_device_references) == 42);
static_assert(offsetof(ProjectSettingsRecord, full_run_cable_references) == 46);
static_assert(offsetof(ProjectSettingsRecord, full_run_devices_per_place) == 50);
static_assert(offsetof(ProjectSettingsRecord, run_show_pages) == 54);
static_assert(offsetof(ProjectSettingsRecord, run_show_progress_texts) == 58);
static_assert(offsetof(ProjectSettingsRecord, run_message_line_echo) == 62);
static_assert(offsetof(ProjectSettingsRecord, run_write_report) == 66);
static_assert(offsetof(ProjectSettingsRecord, run_hide_dialog) == 70);
static_assert(offsetof(ProjectSettingsRecord, report_new_file) == 74);
static_assert(offsetof(ProjectSettingsRecord, report_name) == 78);
static_assert(offsetof(ProjectSettingsRecord, mounting_report_switch) == 99);
static_assert(offsetof(ProjectSettingsRecord, mounting_report_name) == 103);
static_assert(offsetof(ProjectSettingsRecord, device_report_switch) == 124);
static_assert(offsetof(ProjectSettingsRecord, device_report_name) == 128);
static_assert(offsetof(ProjectSettingsRecord, task_fix_terminals) == 149);
static_assert(offsetof(ProjectSettingsRecord, task_release_terminals) == 153);
static_assert(offsetof(ProjectSettingsRecord, task_fix_cable_data) == 157);
static_assert(offsetof(ProjectSettingsRecord, task_release_cable_data) == 161);
static_assert(offsetof(ProjectSettingsRecord, task_delete_free_terminal_numbers) == 165);
static_assert(offsetof(ProjectSettingsRecord, task_delete_free_cable_data) == 169);
static_assert(offsetof(ProjectSettingsRecord, old_cable_type_index) == 173);
static_assert(offsetof(ProjectSettingsRecord, old_cable_type_name) == 177);
static_assert(offsetof(ProjectSettingsRecord, old_cable_construction_index) == 190);
static_assert(offsetof(ProjectSettingsRecord, old_cable_construction_name) == 194);
static_assert(offsetof(ProjectSettingsRecord, cable_core_count) == 210);
static_assert(offsetof(ProjectSettingsRecord, cable_current_core) == 211);
static_assert(offsetof(ProjectSettingsRecord, reserved_212) == 212);
static_assert(offsetof(ProjectSettingsRecord, reserved_213) == 213);
static_assert(offsetof(ProjectSettingsRecord, default_terminal_position) == 221);
static_assert(offsetof(ProjectSettingsRecord, default_terminal_strip) == 225);
static_assert(offsetof(ProjectSettingsRecord, reserved_226) == 226);
static_assert(offsetof(ProjectSettingsRecord, reserved_230) == 230);
static_assert(offsetof(ProjectSettingsRecord, reserved_234) == 234);
static_assert(offsetof(ProjectSettingsRecord, reserved_238) == 238);
static_assert(offsetof(ProjectSettingsRecord, reserved_242) == 242);
static_assert(offsetof(ProjectSettingsRecord, chart_build_device_tables) == 246);
static_assert(offsetof(ProjectSettingsRecord, chart_build_cable_tables) == 250);
static_assert(offsetof(ProjectSettingsRecord, UseCostDataDescription) == 254);
static_assert(offsetof(ProjectSettingsRecord, ShowPointDescriptions) == 258);
static_assert(offsetof(ProjectSettingsRecord, NumberTypesByCatalogue) == 262);
static_assert(offsetof(ProjectSettingsRecord, merge_level_kind2) == 266);
static_assert(offsetof(ProjectSettingsRecord, merge_level_kind4) == 267);
static_assert(offsetof(ProjectSettingsRecord, merge_level_kind3) == 268);
static_assert(offsetof(ProjectSettingsRecord, merge_level_kind5) == 269);
static_assert(offsetof(ProjectSettingsRecord, terminal_slot_kind) == 270);
static_assert(offsetof(ProjectSettingsRecord, place_terminal_options) == 274);
static_assert(offsetof(ProjectSettingsRecord, terminal_slot_strip) == 278);
static_assert(offsetof(ProjectSettingsRecord, raster_symbol_style) == 282);
static_assert(offsetof(ProjectSettingsRecord, place_border_line_style) == 318);
static_assert(offsetof(ProjectSettingsRecord, place_sign_text_style) == 330);
static_assert(offsetof(ProjectSettingsRecord, place_sign_offset_x) == 382);
static_assert(offsetof(ProjectSettingsRecord, place_sign_offset_y) == 390);
static_assert(offsetof(ProjectSettingsRecord, reserved_398) == 398);
static_assert(offsetof(ProjectSettingsRecord, reserved_406) == 406);
static_assert(offsetof(ProjectSettingsRecord, reserved_414) == 414);
static_assert(offsetof(ProjectSettingsRecord, reserved_422) == 422);
static_assert(offsetof(ProjectSettingsRecord, reserved_426) == 426);
static_assert(offsetof(ProjectSettingsRecord, reserved_430) == 430);
static_assert(offsetof(ProjectSettingsRecord, reserved_438) == 438);
static_assert(offsetof(ProjectSettingsRecord, wire_line_style) == 446);
static_assert(offsetof(ProjectSettingsRecord, bus_wire_line_style_a) == 458);
static_assert(offsetof(ProjectSettingsRecord, bus_wire_line_style_b) == 470);
static_assert(offsetof(ProjectSettingsRecord, bus_wire_label_text_style) == 482);
static_assert(offsetof(ProjectSettingsRecord, bus_wire_label_offset_along) == 534);
static_assert(offsetof(ProjectSettingsRecord, bus_wire_label_offset_across) == 542);
static_assert(offsetof(ProjectSettingsRecord, own_field_cable_mark_line_style) == 550);
static_assert(offsetof(ProjectSettingsRecord, other_field_cable_mark_line_style) == 562);
static_assert(offsetof(ProjectSettingsRecord, cable_mark_leader_start) == 574);
static_assert(offsetof(ProjectSettingsRecord, own_field_cable_text_style) == 582);
static_assert(offsetof(ProjectSettingsRecord, own_field_core_text_style) == 634);
static_assert(offsetof(ProjectSettingsRecord, other_field_cable_text_style) == 686);
static_assert(offsetof(ProjectSettingsRecord, other_field_core_text_style) == 738);
static_assert(offsetof(ProjectSettingsRecord, cable_text_offset_across) == 790);
static_assert(offsetof(ProjectSettingsRecord, cable_text_offset_along) == 798);
static_assert(offsetof(ProjectSettingsRecord, core_text_offset_across) == 806);
static_assert(offsetof(ProjectSettingsRecord, core_text_offset_along) == 814);
static_assert(offsetof(ProjectSettingsRecord, default_cable_text) == 822);
static_assert(offsetof(ProjectSettingsRecord, default_core_text) == 826);
static_assert(offsetof(ProjectSettingsRecord, terminal_number_text_style) == 829);
static_assert(offsetof(ProjectSettingsRecord, terminal_panel_text_style) == 881);
static_assert(offsetof(ProjectSettingsRecord, default_terminal_text) == 933);
static_assert(offsetof(ProjectSettingsRecord, terminal_side_rule) == 937);
static_assert(offsetof(ProjectSettingsRecord, terminal_text_offset_1) == 938);
static_assert(offsetof(ProjectSettingsRecord, terminal_side_offset_1) == 946);
static_assert(offsetof(ProjectSettingsRecord, terminal_side_offset_2) == 954);
static_assert(offsetof(ProjectSettingsRecord, terminal_text_offset_2) == 962);
static_assert(offsetof(ProjectSettingsRecord, terminal_side_offset_3) == 970);
static_assert(offsetof(ProjectSettingsRecord, terminal_side_offset_4) == 978);
static_assert(offsetof(ProjectSettingsRecord, terminal_outline_line_style) == 986);
static_assert(offsetof(ProjectSettingsRecord, connection_mark_radius) == 998);
static_assert(offsetof(ProjectSettingsRecord, junction_radius) == 1006);
static_assert(offsetof(ProjectSettingsRecord, screw_radius) == 1014);
static_assert(offsetof(ProjectSettingsRecord, second_size) == 1022);
static_assert(offsetof(ProjectSettingsRecord, second_line_style) == 1030);
static_assert(offsetof(ProjectSettingsRecord, third_fill_style) == 1042);
static_assert(offsetof(ProjectSettingsRecord, fill_style_a) == 1058);
static_assert(offsetof(ProjectSettingsRecord, junction_fill_style) == 1074);
static_assert(offsetof(ProjectSettingsRecord, screw_fill_style) == 1090);
static_assert(offsetof(ProjectSettingsRecord, jumper_line_style_first_side) == 1106);
static_assert(offsetof(ProjectSettingsRecord, rail_line_style_first_side) == 1118);
static_assert(offsetof(ProjectSettingsRecord, arrow_line_style) == 1130);
static_assert(offsetof(ProjectSettingsRecord, connection_text_style) == 1142);
static_assert(offsetof(ProjectSettingsRecord, arrow_size_1) == 1194);
static_assert(offsetof(ProjectSettingsRecord, arrow_size_2) == 1202);
static_assert(offsetof(ProjectSettingsRecord, connection_text_offset) == 1210);
static_assert(offsetof(ProjectSettingsRecord, box_frame_line_style) == 1218);
static_assert(offsetof(ProjectSettingsRecord, contents_auto_columns) == 1230);
static_assert(offsetof(ProjectSettingsRecord, contents_fixed_columns) == 1234);
static_assert(offsetof(ProjectSettingsRecord, contents_measured_title_width) == 1236);
static_assert(offsetof(ProjectSettingsRecord, contents_title_width) == 1240);
static_assert(offsetof(ProjectSettingsRecord, contents_frame_line_style) == 1248);
static_assert(offsetof(ProjectSettingsRecord, contents_page_line_style) == 1260);
static_assert(offsetof(ProjectSettingsRecord, contents_heading_text_style) == 1272);
static_assert(offsetof(ProjectSettingsRecord, contents_page_text_style) == 1324);
static_assert(offsetof(ProjectSettingsRecord, contents_heading_row_height) == 1376);
static_assert(offsetof(ProjectSettingsRecord, contents_row_height) == 1384);
static_assert(offsetof(ProjectSettingsRecord, reserved_1396) == 1396);
static_assert(offsetof(ProjectSettingsRecord, reserved_1400) == 1400);
static_assert(offsetof(ProjectSettingsRecord, reserved_1408) == 1408);
static_assert(offsetof(ProjectSettingsRecord, reserved_1412) == 1412);
static_assert(offsetof(ProjectSettingsRecord, reserved_1416) == 1416);
static_assert(offsetof(ProjectSettingsRecord, reserved_1468) == 1468);
static_assert(offsetof(ProjectSettingsRecord, reserved_1520) == 1520);
static_assert(offsetof(ProjectSettingsRecord, reserved_1528) == 1528);
static_assert(offsetof(ProjectSettingsRecord, reserved_1540) == 1540);
static_assert(offsetof(ProjectSettingsRecord, reserved_1544) == 1544);
static_assert(offsetof(ProjectSettingsRecord, mounting_line_styles) == 1548);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_styles) == 1608);
static_assert(offsetof(ProjectSettingsRecord, mounting_symbol_styles) == 2128);
static_assert(offsetof(ProjectSettingsRecord, reserved_2384) == 2384);
static_assert(offsetof(ProjectSettingsRecord, reserved_2388) == 2388);
static_assert(offsetof(ProjectSettingsRecord, reserved_2396) == 2396);
static_assert(offsetof(ProjectSettingsRecord, reserved_2400) == 2400);
static_assert(offsetof(ProjectSettingsRecord, reserved_2404) == 2404);
static_assert(offsetof(ProjectSettingsRecord, reserved_2456) == 2456);
static_assert(offsetof(ProjectSettingsRecord, reserved_2508) == 2508);
static_assert(offsetof(ProjectSettingsRecord, reserved_2516) == 2516);
static_assert(offsetof(ProjectSettingsRecord, device_table_grid_line_style) == 2524);
static_assert(offsetof(ProjectSettingsRecord, device_table_line_style_1) == 2536);
static_assert(offsetof(ProjectSettingsRecord, device_table_line_style_2) == 2548);
static_assert(offsetof(ProjectSettingsRecord, device_table_text_styles) == 2560);
static_assert(offsetof(ProjectSettingsRecord, cable_table_grid_line_style) == 2976);
static_assert(offsetof(ProjectSettingsRecord, cable_table_connected_core_line_style) == 2988);
static_assert(offsetof(ProjectSettingsRecord, cable_table_free_core_line_style) == 3000);
static_assert(offsetof(ProjectSettingsRecord, cable_table_number_text_style) == 3012);
static_assert(offsetof(ProjectSettingsRecord, cable_table_designation_text_style) == 3064);
static_assert(offsetof(ProjectSettingsRecord, cable_table_place_text_style) == 3116);
static_assert(offsetof(ProjectSettingsRecord, cable_table_core_text_style) == 3168);
static_assert(offsetof(ProjectSettingsRecord, cable_table_type_text_style) == 3220);
static_assert(offsetof(ProjectSettingsRecord, cable_table_comment_text_style) == 3272);
static_assert(offsetof(ProjectSettingsRecord, cable_table_small_number_text_style) == 3324);
static_assert(offsetof(ProjectSettingsRecord, reserved_3384) == 3384);
static_assert(offsetof(ProjectSettingsRecord, reserved_3392) == 3392);
static_assert(offsetof(ProjectSettingsRecord, reserved_3396) == 3396);
static_assert(offsetof(ProjectSettingsRecord, reserved_3400) == 3400);
static_assert(offsetof(ProjectSettingsRecord, reserved_3404) == 3404);
static_assert(offsetof(ProjectSettingsRecord, reserved_3408) == 3408);
static_assert(offsetof(ProjectSettingsRecord, reserved_3412) == 3412);
static_assert(offsetof(ProjectSettingsRecord, reserved_3416) == 3416);
static_assert(offsetof(ProjectSettingsRecord, reserved_3424) == 3424);
static_assert(offsetof(ProjectSettingsRecord, reserved_3476) == 3476);
static_assert(offsetof(ProjectSettingsRecord, reserved_3536) == 3536);
static_assert(offsetof(ProjectSettingsRecord, reserved_3540) == 3540);
static_assert(offsetof(ProjectSettingsRecord, reserved_3548) == 3548);
static_assert(offsetof(ProjectSettingsRecord, reserved_3556) == 3556);
static_assert(offsetof(ProjectSettingsRecord, reserved_3560) == 3560);
static_assert(offsetof(ProjectSettingsRecord, connection_line_style) == 3564);
static_assert(offsetof(ProjectSettingsRecord, single_line_bus_wire_line_style) == 3576);
static_assert(offsetof(ProjectSettingsRecord, free_text_style_1) == 3588);
static_assert(offsetof(ProjectSettingsRecord, free_text_style_2) == 3640);
static_assert(offsetof(ProjectSettingsRecord, equipment_label_offset_x) == 3692);
static_assert(offsetof(ProjectSettingsRecord, equipment_label_offset_y) == 3700);
static_assert(offsetof(ProjectSettingsRecord, registry_field_scope) == 3708);
static_assert(offsetof(ProjectSettingsRecord, registry_new_page_per_field) == 3712);
static_assert(offsetof(ProjectSettingsRecord, registry_output_kind) == 3716);
static_assert(offsetof(ProjectSettingsRecord, reserved_3720) == 3720);
static_assert(offsetof(ProjectSettingsRecord, registry_file_name) == 3724);
static_assert(offsetof(ProjectSettingsRecord, registry_second_name) == 3745);
static_assert(offsetof(ProjectSettingsRecord, registry_file_in_field_folder) == 3766);
static_assert(offsetof(ProjectSettingsRecord, DocumentPageScope) == 3770);
static_assert(offsetof(ProjectSettingsRecord, registry_lines_per_page) == 3774);
static_assert(offsetof(ProjectSettingsRecord, marker_fill_style_a) == 3778);
static_assert(offsetof(ProjectSettingsRecord, marker_fill_style_b) == 3794);
static_assert(offsetof(ProjectSettingsRecord, search_bus_wires) == 3810);
static_assert(offsetof(ProjectSettingsRecord, search_mounting_places) == 3814);
static_assert(offsetof(ProjectSettingsRecord, search_terminals) == 3818);
static_assert(offsetof(ProjectSettingsRecord, link_dash_option) == 3822);
static_assert(offsetof(ProjectSettingsRecord, link_designation_option) == 3826);
static_assert(offsetof(ProjectSettingsRecord, reserved_3830) == 3830);
static_assert(offsetof(ProjectSettingsRecord, reserved_3834) == 3834);
static_assert(offsetof(ProjectSettingsRecord, reserved_3838) == 3838);
static_assert(offsetof(ProjectSettingsRecord, reserved_3842) == 3842);
static_assert(offsetof(ProjectSettingsRecord, terminal_analysis_switch_1) == 3843);
static_assert(offsetof(ProjectSettingsRecord, terminal_analysis_switch_2) == 3847);
static_assert(offsetof(ProjectSettingsRecord, terminal_analysis_switch_3) == 3851);
static_assert(offsetof(ProjectSettingsRecord, registry_form_feed) == 3855);
static_assert(offsetof(ProjectSettingsRecord, registry_field_group_choice) == 3875);
static_assert(offsetof(ProjectSettingsRecord, current_field_cable_identifier) == 3884);
static_assert(offsetof(ProjectSettingsRecord, link_wire_text_option) == 3901);
static_assert(offsetof(ProjectSettingsRecord, ListUnplacedDevices) == 3905);
static_assert(offsetof(ProjectSettingsRecord, ShowManufacturerLine) == 3909);
static_assert(offsetof(ProjectSettingsRecord, ListSubDevices) == 3913);
static_assert(offsetof(ProjectSettingsRecord, SubDeviceCostDataDescription) == 3917);
static_assert(offsetof(ProjectSettingsRecord, SubDeviceManufacturerLine) == 3921);
static_assert(offsetof(ProjectSettingsRecord, SubDeviceSeparators) == 3925);
static_assert(offsetof(ProjectSettingsRecord, cross_reference_format) == 3929);
static_assert(offsetof(ProjectSettingsRecord, full_run_screw_points) == 3933);
static_assert(offsetof(ProjectSettingsRecord, device_state_marking) == 3938);
static_assert(offsetof(ProjectSettingsRecord, designation_text_style) == 3942);
static_assert(offsetof(ProjectSettingsRecord, designation_offset_x) == 3994);
static_assert(offsetof(ProjectSettingsRecord, designation_offset_y) == 4002);
static_assert(offsetof(ProjectSettingsRecord, designation_layer) == 4010);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_a) == 4012);
static_assert(offsetof(ProjectSettingsRecord, ListAllPlacesInDeviceTables) == 4064);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_b) == 4068);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_c) == 4120);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_d) == 4172);
static_assert(offsetof(ProjectSettingsRecord, mounting_fill_style) == 4224);
static_assert(offsetof(ProjectSettingsRecord, device_table_explanation_text_style) == 4240);
static_assert(offsetof(ProjectSettingsRecord, draw_page_references) == 4292);
static_assert(offsetof(ProjectSettingsRecord, contents_all) == 4296);
static_assert(offsetof(ProjectSettingsRecord, contents_cover_pages) == 4300);
static_assert(offsetof(ProjectSettingsRecord, contents_circuit_pages) == 4304);
static_assert(offsetof(ProjectSettingsRecord, contents_kind3_pages) == 4308);
static_assert(offsetof(ProjectSettingsRecord, contents_kind4_pages) == 4312);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_e) == 4316);
static_assert(offsetof(ProjectSettingsRecord, reserved_4368) == 4368);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_f) == 4372);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_g) == 4424);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_h) == 4476);
static_assert(offsetof(ProjectSettingsRecord, module_menu_state) == 4528);
static_assert(offsetof(ProjectSettingsRecord, cable_sign_mode) == 4529);
static_assert(offsetof(ProjectSettingsRecord, cable_sign_text_style) == 4533);
static_assert(offsetof(ProjectSettingsRecord, cable_sign_line_style) == 4585);
static_assert(offsetof(ProjectSettingsRecord, text_group_1_style) == 4597);
static_assert(offsetof(ProjectSettingsRecord, text_group_1_size) == 4649);
static_assert(offsetof(ProjectSettingsRecord, mounting_extra_line_style) == 4657);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_i) == 4669);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_j) == 4721);
static_assert(offsetof(ProjectSettingsRecord, device_wire_distances) == 4773);
static_assert(offsetof(ProjectSettingsRecord, terminal_wire_distances) == 4797);
static_assert(offsetof(ProjectSettingsRecord, bus_wire_distances) == 4821);
static_assert(offsetof(ProjectSettingsRecord, box_point_text_style) == 4845);
static_assert(offsetof(ProjectSettingsRecord, reserved_4909) == 4909);
static_assert(offsetof(ProjectSettingsRecord, reserved_4917) == 4917);
static_assert(offsetof(ProjectSettingsRecord, reserved_4921) == 4921);
static_assert(offsetof(ProjectSettingsRecord, reserved_4929) == 4929);
static_assert(offsetof(ProjectSettingsRecord, reserved_4933) == 4933);
static_assert(offsetof(ProjectSettingsRecord, reserved_4941) == 4941);
static_assert(offsetof(ProjectSettingsRecord, reserved_4993) == 4993);
static_assert(offsetof(ProjectSettingsRecord, device_state_mark_flags) == 5045);
static_assert(offsetof(ProjectSettingsRecord, device_new_mark_text_style) == 5049);
static_assert(offsetof(ProjectSettingsRecord, device_new_mark_fill) == 5101);
static_assert(offsetof(ProjectSettingsRecord, device_existing_mark_text_style) == 5117);
static_assert(offsetof(ProjectSettingsRecord, device_existing_mark_fill) == 5169);
static_assert(offsetof(ProjectSettingsRecord, device_reused_mark_text_style) == 5185);
static_assert(offsetof(ProjectSettingsRecord, device_reused_mark_fill) == 5237);
static_assert(offsetof(ProjectSettingsRecord, device_new_mark_text) == 5253);
static_assert(offsetof(ProjectSettingsRecord, device_existing_mark_text) == 5284);
static_assert(offsetof(ProjectSettingsRecord, device_reused_mark_text) == 5315);
static_assert(offsetof(ProjectSettingsRecord, cable_state_marking) == 5346);
static_assert(offsetof(ProjectSettingsRecord, cable_state_mark_flags) == 5350);
static_assert(offsetof(ProjectSettingsRecord, cable_new_mark_text_style) == 5354);
static_assert(offsetof(ProjectSettingsRecord, cable_new_mark_fill) == 5406);
static_assert(offsetof(ProjectSettingsRecord, cable_existing_mark_text_style) == 5422);
static_assert(offsetof(ProjectSettingsRecord, cable_existing_mark_fill) == 5474);
static_assert(offsetof(ProjectSettingsRecord, cable_reused_mark_text_style) == 5490);
static_assert(offsetof(ProjectSettingsRecord, cable_reused_mark_fill) == 5542);
static_assert(offsetof(ProjectSettingsRecord, cable_new_mark_text) == 5558);
static_assert(offsetof(ProjectSettingsRecord, cable_existing_mark_text) == 5589);
static_assert(offsetof(ProjectSettingsRecord, cable_reused_mark_text) == 5620);
static_assert(offsetof(ProjectSettingsRecord, reserved_5655) == 5655);
static_assert(offsetof(ProjectSettingsRecord, reserved_5667) == 5667);
static_assert(offsetof(ProjectSettingsRecord, reserved_5679) == 5679);
static_assert(offsetof(ProjectSettingsRecord, reserved_5683) == 5683);
static_assert(offsetof(ProjectSettingsRecord, reserved_5691) == 5691);
static_assert(offsetof(ProjectSettingsRecord, reserved_5707) == 5707);
static_assert(offsetof(ProjectSettingsRecord, reserved_5719) == 5719);
static_assert(offsetof(ProjectSettingsRecord, reserved_5720) == 5720);
static_assert(offsetof(ProjectSettingsRecord, reserved_5721) == 5721);
static_assert(offsetof(ProjectSettingsRecord, reserved_5725) == 5725);
static_assert(offsetof(ProjectSettingsRecord, reserved_5726) == 5726);
static_assert(offsetof(ProjectSettingsRecord, terminal_draw_styles) == 5728);
static_assert(offsetof(ProjectSettingsRecord, reserved_5947) == 5947);
static_assert(offsetof(ProjectSettingsRecord, reserved_5948) == 5948);
static_assert(offsetof(ProjectSettingsRecord, reserved_5952) == 5952);
static_assert(offsetof(ProjectSettingsRecord, reserved_5964) == 5964);
static_assert(offsetof(ProjectSettingsRecord, reserved_5969) == 5969);
static_assert(offsetof(ProjectSettingsRecord, reserved_5981) == 5981);
static_assert(offsetof(ProjectSettingsRecord, reserved_5986) == 5986);
static_assert(offsetof(ProjectSettingsRecord, reserved_5998) == 5998);
static_assert(offsetof(ProjectSettingsRecord, reserved_6003) == 6003);
static_assert(offsetof(ProjectSettingsRecord, reserved_6023) == 6023);
static_assert(offsetof(ProjectSettingsRecord, reserved_6027) == 6027);
static_assert(offsetof(ProjectSettingsRecord, reserved_6028) == 6028);
static_assert(offsetof(ProjectSettingsRecord, reserved_6029) == 6029);
static_assert(offsetof(ProjectSettingsRecord, reserved_6081) == 6081);
static_assert(offsetof(ProjectSettingsRecord, reserved_6082) == 6082);
static_assert(offsetof(ProjectSettingsRecord, reserved_6083) == 6083);
static_assert(offsetof(ProjectSettingsRecord, page_connection_name_text_style) == 6086);
static_assert(offsetof(ProjectSettingsRecord, page_connection_name_offset_x) == 6138);
static_assert(offsetof(ProjectSettingsRecord, page_connection_name_offset_y) == 6146);
static_assert(offsetof(ProjectSettingsRecord, page_connection_name_layer) == 6154);
static_assert(offsetof(ProjectSettingsRecord, field_connection_name_text_style) == 6156);
static_assert(offsetof(ProjectSettingsRecord, field_connection_name_offset_x) == 6208);
static_assert(offsetof(ProjectSettingsRecord, field_connection_name_offset_y) == 6216);
static_assert(offsetof(ProjectSettingsRecord, field_connection_name_layer) == 6224);
static_assert(offsetof(ProjectSettingsRecord, wire_end_terminal_options) == 6226);
static_assert(offsetof(ProjectSettingsRecord, bus_wire_end_terminal_options) == 6230);
static_assert(offsetof(ProjectSettingsRecord, fourth_slot_terminal_options) == 6234);
static_assert(offsetof(ProjectSettingsRecord, strip_choice_kind) == 6238);
static_assert(offsetof(ProjectSettingsRecord, strip_choice_strip) == 6239);
static_assert(offsetof(ProjectSettingsRecord, strip_choice_options) == 6240);
static_assert(offsetof(ProjectSettingsRecord, jumper_line_style_second_side) == 6244);
static_assert(offsetof(ProjectSettingsRecord, rail_line_style_second_side) == 6256);
static_assert(offsetof(ProjectSettingsRecord, fill_style_c) == 6268);
static_assert(offsetof(ProjectSettingsRecord, device_demolish_mark_text_style) == 6284);
static_assert(offsetof(ProjectSettingsRecord, device_demolish_mark_fill) == 6336);
static_assert(offsetof(ProjectSettingsRecord, device_demolish_mark_text) == 6352);
static_assert(offsetof(ProjectSettingsRecord, cable_demolish_mark_text_style) == 6383);
static_assert(offsetof(ProjectSettingsRecord, cable_demolish_mark_fill) == 6435);
static_assert(offsetof(ProjectSettingsRecord, cable_demolish_mark_text) == 6451);
static_assert(offsetof(ProjectSettingsRecord, terminal_numbering_options) == 6482);
static_assert(offsetof(ProjectSettingsRecord, terminal_strip_analysis_options) == 6486);
static_assert(offsetof(ProjectSettingsRecord, reserved_6490) == 6490);
static_assert(offsetof(ProjectSettingsRecord, field_frame_line_style) == 6494);
static_assert(offsetof(ProjectSettingsRecord, field_label_text_style) == 6506);
static_assert(offsetof(ProjectSettingsRecord, point_mark_settings) == 6558);
static_assert(offsetof(ProjectSettingsRecord, reserved_6594) == 6594);
static_assert(offsetof(ProjectSettingsRecord, reserved_6598) == 6598);
static_assert(offsetof(ProjectSettingsRecord, reserved_6610) == 6610);
static_assert(offsetof(ProjectSettingsRecord, reserved_6614) == 6614);
static_assert(offsetof(ProjectSettingsRecord, reserved_6622) == 6622);
static_assert(offsetof(ProjectSettingsRecord, check_mask) == 6630);
static_assert(offsetof(ProjectSettingsRecord, repair_layer_1) == 6634);
static_assert(offsetof(ProjectSettingsRecord, repair_layer_2) == 6638);
static_assert(offsetof(ProjectSettingsRecord, old_text_block_17) == 6646);
static_assert(offsetof(ProjectSettingsRecord, reserved_6901) == 6901);
static_assert(offsetof(ProjectSettingsRecord, full_run_cable_signs) == 6902);
static_assert(offsetof(ProjectSettingsRecord, cable_type_check_state) == 6903);
static_assert(offsetof(ProjectSettingsRecord, cable_core_names) == 6904);
static_assert(offsetof(ProjectSettingsRecord, reserved_8920) == 8920);
static_assert(offsetof(ProjectSettingsRecord, reserved_8980) == 8980);
static_assert(offsetof(ProjectSettingsRecord, mode_word) == 8988);
static_assert(offsetof(ProjectSettingsRecord, gost_mode) == 8992);
static_assert(offsetof(ProjectSettingsRecord, potencial_sign_settings) == 8996);
static_assert(offsetof(ProjectSettingsRecord, registry_field_selection) == 9156);
static_assert(offsetof(ProjectSettingsRecord, reserved_9192) == 9192);
static_assert(offsetof(ProjectSettingsRecord, cable_optical_data) == 9196);
static_assert(offsetof(ProjectSettingsRecord, full_run_optical) == 9250);
static_assert(offsetof(ProjectSettingsRecord, text_group_2_flags) == 9254);
static_assert(offsetof(ProjectSettingsRecord, text_group_2_style) == 9258);
static_assert(offsetof(ProjectSettingsRecord, text_group_2_size) == 9310);
static_assert(offsetof(ProjectSettingsRecord, level_suffix_switch) == 9318);
static_assert(offsetof(ProjectSettingsRecord, level_separator) == 9319);
static_assert(offsetof(ProjectSettingsRecord, level_first_letter) == 9320);
static_assert(offsetof(ProjectSettingsRecord, offset_line_switch) == 9321);
static_assert(offsetof(ProjectSettingsRecord, offset_line_distance) == 9322);
static_assert(offsetof(ProjectSettingsRecord, offset_line_style) == 9330);
static_assert(offsetof(ProjectSettingsRecord, sub_device_terminal_separator) == 9342);
static_assert(offsetof(ProjectSettingsRecord, registry_flags) == 9343);
static_assert(offsetof(ProjectSettingsRecord, cable_identifiers) == 9344);
static_assert(offsetof(ProjectSettingsRecord, device_replace_mark_text_style) == 13679);
static_assert(offsetof(ProjectSettingsRecord, device_replace_mark_fill) == 13731);
static_assert(offsetof(ProjectSettingsRecord, device_replace_mark_text) == 13747);
static_assert(offsetof(ProjectSettingsRecord, cable_replace_mark_text_style) == 13778);
static_assert(offsetof(ProjectSettingsRecord, cable_replace_mark_fill) == 13830);
static_assert(offsetof(ProjectSettingsRecord, cable_replace_mark_text) == 13846);
static_assert(offsetof(ProjectSettingsRecord, device_wire_symbol_switch) == 13877);
static_assert(offsetof(ProjectSettingsRecord, device_wire_distance_4) == 13881);
static_assert(offsetof(ProjectSettingsRecord, device_wire_symbol_1) == 13889);
static_assert(offsetof(ProjectSettingsRecord, device_wire_symbol_2) == 13925);
static_assert(offsetof(ProjectSettingsRecord, default_cable_maker_name) == 13961);
static_assert(offsetof(ProjectSettingsRecord, default_cable_maker_version) == 13985);
static_assert(offsetof(ProjectSettingsRecord, default_cable_type_name) == 13994);
static_assert(offsetof(ProjectSettingsRecord, default_cable_construction_name) == 14019);
static_assert(offsetof(ProjectSettingsRecord, default_cable_type_index) == 14047);
static_assert(offsetof(ProjectSettingsRecord, default_cable_construction_index) == 14051);
static_assert(offsetof(ProjectSettingsRecord, per_field_slot_kind) == 14055);
static_assert(offsetof(ProjectSettingsRecord, full_run_glands) == 15075);
static_assert(offsetof(ProjectSettingsRecord, terminal_description_text_style) == 15079);
static_assert(offsetof(ProjectSettingsRecord, text_block_main_style) == 15131);
static_assert(offsetof(ProjectSettingsRecord, device_function_table_text_style) == 15183);
static_assert(offsetof(ProjectSettingsRecord, device_function_table_flags) == 15235);
static_assert(offsetof(ProjectSettingsRecord, device_function_table_width) == 15239);
static_assert(offsetof(ProjectSettingsRecord, device_function_text_style) == 15243);
static_assert(offsetof(ProjectSettingsRecord, device_function_text_flags) == 15295);
static_assert(offsetof(ProjectSettingsRecord, device_function_text_width) == 15299);
static_assert(offsetof(ProjectSettingsRecord, field_group_sign) == 15303);
static_assert(offsetof(ProjectSettingsRecord, selected_field_group) == 15304);
static_assert(offsetof(ProjectSettingsRecord, reserved_15306) == 15306);
static_assert(offsetof(ProjectSettingsRecord, mounting_text_style_k) == 15307);
static_assert(offsetof(ProjectSettingsRecord, attribute_line_kind) == 15359);
static_assert(offsetof(ProjectSettingsRecord, attribute_line_values) == 15363);
static_assert(offsetof(ProjectSettingsRecord, attribute_line_width) == 15375);
static_assert(offsetof(ProjectSettingsRecord, attribute_line_height) == 15383);
