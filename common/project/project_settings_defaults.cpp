// The defaults of the project settings record. Each step clears the byte ranges it owns and fills
// its non-zero defaults; SetProjectSettingsDefaults clears the whole record first and runs them
// in their fixed order, so that later writes win and every byte no step names is 0.
#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/project/plan_nature_record.h"
#include "common/project/project_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common {

namespace {

// The library's text slots of the shared and plan strings that the defaults use. They hold the
// built-in texts (Windows-1250, written as escapes) until the strings are fetched once; a string
// library that is not loaded leaves the built-in text.
struct DefaultTexts {
  // One flag for each group of texts, since the groups are fetched by different steps and a step
  // may run by itself. Each flag is set before its fetch, so a group is asked for once, whether or
  // not the strings were there.
  bool fetched = false;
  bool drawingFetched = false;
  bool costFetched = false;
  char noType[25] = "Nincs tipusa";                       // shared 109
  char analysisError[21] = "Elemz\xe9sHiba";              // shared 129
  char mountingError[21] = "Szerel\xe9sHiba";             // shared 130
  char deviceError[21] = "K\xe9sz\xfcl\xe9kHiba";         // shared 131
  char error[21] = "Hiba";                                // shared 132
  char drawingList[21] = "Rajzjegyzek";                   // shared 133
  char newDevice[20] = "\xdaj k\xe9sz\xfcl\xe9k!.......";                        // plan 201
  // The literal is split after \xe1 because a hex escape takes every hex digit that follows it,
  // and the "b" of the next part would be read as one.
  char newCable[17] = "\xdaj k\xe1" "bel!.......";                               // plan 202
  char existing[29] = "Megl\xe9v\xf5, v\xe1ltozatlan!.......";                   // plan 203
  char reused[34] = "Felhaszn\xe1lt, \xe1tszerelend\xf5!.......";               // plan 204
  char demolishDevice[26] = "Bontand\xf3 k\xe9sz\xfcl\xe9k!.......";             // plan 218
  char demolishCable[23] = "Bontand\xf3 k\xe1" "bel!.......";                    // plan 219
  char replaceDevice[28] = "Cser\xe9lend\xf5 k\xe9sz\xfcl\xe9k!.......";        // plan 295
  char replaceCable[25] = "Cser\xe9lend\xf5 k\xe1" "bel!.......";                // plan 294
};

DefaultTexts& Texts() {
  static DefaultTexts texts;
  return texts;
}

// Bits that can be joined in the extra argument of Style, as in kTransparent | kTurned.
enum : unsigned { kBold = 1, kItalic = 2, kTransparent = 4, kTurned = 8 };

// The memset comes first so that members not set below, and any padding, are zero as well; the
// record is stored as raw bytes, and two equal styles then have equal bytes.
TextStyleData Style(int32_t colour, int32_t position, int32_t sizeMode, double width, double height,
                    unsigned extra = 0, double direction = 0.0) {
  TextStyleData s;
  memset(&s, 0, sizeof s);
  s.TextColor = colour;
  s.TextItalic = (extra & kItalic) ? 1 : 0;
  s.TextBold = (extra & kBold) ? 1 : 0;
  s.TextPosition = position;
  s.TextMeret = sizeMode;
  s.TextAtlatszo = (extra & kTransparent) ? 1 : 0;
  s.Atfordul = (extra & kTurned) ? 1 : 0;
  s.TextWidht = width;
  s.TextHeigth = height;
  s.TextDirection = direction;
  return s;
}

// Clears the bytes first..last (file offsets, both included) of the record.
void ClearRange(ProjectSettingsRecord& r, size_t first, size_t last) {
  // Both ends count, hence the + 1: 7..12 clears 6 bytes. The numbers are offsets in the record
  // and are not tied to member names, so a change in the record's layout must be followed in every
  // call.
  memset(reinterpret_cast<uint8_t*>(&r) + first, 0, last - first + 1);
}

// The slot size is deduced from the array, so the length given to SetSlot cannot differ from the
// slot; a plain pointer does not compile here.
template <size_t N>
void CopyText(char (&slot)[N], const char* text) {
  SetSlot(slot, N, text);
}

// The default cable designation mask of a field: "ME", its three-digit number and a star, so that
// every field has its own mask.
void FieldCableMask(char (&slot)[17], int field) {
  // Field 7 gives "ME007*" and field 255 "ME255*"; the rest of the 17 bytes stays zero.
  memset(slot, 0, sizeof slot);
  snprintf(slot, sizeof slot, "ME%03i*", field);
}

}  // namespace

// A fresh object puts back the built-in texts and the three flags together, so each group is
// fetched again by the next step that needs it.
void ForgetDefaultTexts() { Texts() = DefaultTexts(); }

}  // namespace common

using common::ClearRange;
using common::CopyText;
using common::kBold;
using common::kItalic;
using common::kTransparent;
using common::kTurned;
using common::Style;

// The signs lie in three separate areas of the record. Each is cleared by itself, since the bytes
// between them belong to other steps and must survive when this step runs alone.
void SetDesignationSignDefaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  ProjectSettingsRecord& r = *p;
  ClearRange(r, 7, 12);
  r.field_sign = '=';
  r.place_sign = '+';
  r.device_sign = '-';
  r.terminal_sign = ':';
  r.separator_sign = '/';
  r.cross_reference_mode = 1;
  r.reserved_6901 = '-';
  ClearRange(r, 9318, 9342);
  r.level_suffix_switch = 1;
  r.level_separator = '.';
  r.level_first_letter = 'a';
  r.offset_line_switch = 1;
  r.offset_line_distance = 0.25;
  r.offset_line_style.LineStyle = 2;
  r.offset_line_style.LineColor = 1;
  r.sub_device_terminal_separator = '/';
  ClearRange(r, 15303, 15306);
  r.field_group_sign = '#';
  r.reserved_15306 = '$';
}

// Goes area by area: clear a range, then write its non-zero values. A member that is not named
// after its clear is therefore 0 by intent, also when the step runs alone over a record in use. A
// new default must be written after the clear of the range that holds it.
void SetTervGrafDefaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  ProjectSettingsRecord& r = *p;
  ClearRange(r, 286, 1229);
  r.raster_symbol_style.symbol_number = 7;
  r.raster_symbol_style.attributes[1] = 7;
  r.raster_symbol_style.width = 3;
  r.raster_symbol_style.height = 3;
  // A brace list fills the members in the order of their declaration, so a reordered line style
  // type would silently change what these numbers mean.
  r.place_border_line_style = {3, 1, 2};
  // The cast keeps the rounding of a float: the stored double is about 2.20000005 and not 2.2.
  // Writing 2.2 would change the bytes of the default record.
  r.place_sign_text_style = Style(0, 3, 0, static_cast<double>(2.2f), 5, kBold);
  r.reserved_398 = 6;
  r.reserved_406 = 1;
  r.reserved_414 = 8;
  r.reserved_422 = 1;
  r.reserved_426 = 3;
  r.reserved_430 = 4;
  r.reserved_438 = 4;
  r.wire_line_style.LineWidht = 2;
  r.bus_wire_line_style_a.LineColor = 2;
  r.bus_wire_line_style_a.LineWidht = 5;
  r.bus_wire_line_style_b.LineColor = 7;
  r.bus_wire_line_style_b.LineWidht = 4;
  r.bus_wire_label_text_style = Style(2, 3, 0, 1.5, 4);
  r.bus_wire_label_offset_across = 2.5;
  r.own_field_cable_mark_line_style.LineColor = 2;
  r.own_field_cable_mark_line_style.LineWidht = 3;
  r.other_field_cable_mark_line_style.LineColor = 5;
  r.other_field_cable_mark_line_style.LineWidht = 3;
  r.cable_mark_leader_start = -1;
  r.own_field_cable_text_style = Style(2, 3, 0, 1.5, 4);
  r.own_field_core_text_style = Style(2, 3, 0, 1.5, 4);
  r.other_field_cable_text_style = Style(5, 3, 0, 1.5, 4);
  r.other_field_core_text_style = Style(5, 3, 0, 1.5, 4);
  r.cable_text_offset_across = 1;
  r.cable_text_offset_along = 2;
  r.core_text_offset_across = 1;
  r.core_text_offset_along = -2;
  r.terminal_number_text_style = Style(1, 3, 0, 1.5, 4);
  r.terminal_panel_text_style = Style(1, 5, 0, 1.5, 4);
  CopyText(r.default_terminal_text, "???");
  r.terminal_text_offset_1 = -1.5;
  r.terminal_side_offset_1 = -2.5;
  r.terminal_side_offset_2 = 2.5;
  r.terminal_text_offset_2 = 1.5;
  r.terminal_side_offset_3 = -2.5;
  r.terminal_side_offset_4 = 2.5;
  r.terminal_outline_line_style.LineColor = 2;
  r.terminal_outline_line_style.LineWidht = 2;
  r.connection_mark_radius = 0.75;
  r.junction_radius = 0.675;
  r.screw_radius = 0.675;
  r.second_size = 1.245;
  r.second_line_style.LineColor = 1;
  r.second_line_style.LineWidht = 1;
  r.third_fill_style.brush.BrushColor = 2;
  r.fill_style_a.brush.BrushColor = 6;
  r.junction_fill_style.brush.BrushColor = 1;
  r.screw_fill_style.brush.BrushColor = 3;
  r.jumper_line_style_first_side = {1, 1, 1};
  r.rail_line_style_first_side.LineColor = 2;
  r.rail_line_style_first_side.LineWidht = 2;
  r.arrow_line_style.LineColor = 2;
  r.arrow_line_style.LineWidht = 4;
  r.connection_text_style = Style(1, 3, 0, 1.5, 4);
  r.arrow_size_1 = 0.75;
  r.arrow_size_2 = 4;
  r.connection_text_offset = 0.75;
  r.box_frame_line_style.LineColor = 7;
  r.box_frame_line_style.LineWidht = 4;

  ClearRange(r, 3572, 3699);
  r.connection_line_style.LineWidht = 3;
  r.single_line_bus_wire_line_style.LineColor = 2;
  r.single_line_bus_wire_line_style.LineWidht = 7;
  r.free_text_style_1 = Style(1, 3, 1, 1.5, 3.5);
  r.free_text_style_2 = Style(2, 3, 1, 1.25, 3);
  r.equipment_label_offset_x = -10;

  ClearRange(r, 3901, 3904);
  r.link_wire_text_option = 1;

  ClearRange(r, 3942, 4009);
  // The 0 stands for no extra bits; it has to be given so that 90 reaches the direction argument
  // behind it.
  r.designation_text_style = Style(7, 0, 1, 1.25, 3, 0, 90);
  r.designation_offset_x = -2;
  r.designation_offset_y = 2;

  ClearRange(r, 4533, 4584);
  r.cable_sign_text_style = Style(1, 3, 1, 1, 3);

  ClearRange(r, 4845, 4896);
  r.box_point_text_style = Style(7, 3, 0, 1.25, 3);

  ClearRange(r, 6086, 6215);
  r.page_connection_name_text_style = Style(1, 0, 1, 1.25, 3, 0, 90);
  r.page_connection_name_offset_x = -2.5;
  r.field_connection_name_text_style = Style(0, 0, 1, 1.25, 3, 0, 90);
  r.field_connection_name_offset_x = -4.75;

  ClearRange(r, 6244, 6275);
  r.jumper_line_style_second_side = {1, 3, 2};
  r.rail_line_style_second_side.LineColor = 5;
  r.rail_line_style_second_side.LineWidht = 2;
  r.fill_style_c.brush.BrushColor = 5;

  ClearRange(r, 6494, 6629);
  r.field_frame_line_style.LineStyle = 1;
  r.field_frame_line_style.LineColor = 1;
  r.field_label_text_style = Style(0, 4, 1, 2, 5, kTransparent | kTurned);
  r.point_mark_settings.symbol_set = 2;
  r.point_mark_settings.symbol_number = 1;
  r.point_mark_settings.attributes[2] = 2;
  r.point_mark_settings.width = 1.5;
  r.point_mark_settings.height = 1.5;
  r.reserved_6594 = 2;
  r.reserved_6598 = 1;
  r.reserved_6610 = 3;
  r.reserved_6614 = 2;
  r.reserved_6622 = 2;

  ClearRange(r, 8920, 8987);
  r.reserved_8920 = Style(1, 3, 0, 1.5, 4);
  r.reserved_8980 = -2.5;

  ClearRange(r, 15079, 15182);
  r.terminal_description_text_style = Style(1, 3, 0, 1.25, 3);
  r.text_block_main_style = Style(2, 3, 0, 1.75, 5);

  ClearRange(r, 15359, 15390);
  r.attribute_line_kind = 1;
  r.attribute_line_width = 0.75;
  r.attribute_line_height = 3;
}

// Has no range to clear: the style is replaced whole, and in cable_sign_mode only bit 0x2000 is
// dropped while its other bits stay, so 0x2001 becomes 0x0001.
void ResetTextStyle17Defaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  p->text_group_1_style = Style(1, 3, 1, 1.5, 4.0);
  p->text_group_1_size = 17.0;
  p->cable_sign_mode &= ~0x2000;
}

void ResetTextStyle20Defaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  p->text_group_2_style = Style(1, 3, 1, 1.5, 4.0);
  p->text_group_2_size = 20.0;
  // Bit 0x2000 is made to follow bit 0 of the same word: 0x601 becomes 0x2601, while 0x2600
  // becomes 0x600. The bit is cleared first so that an old one does not remain when bit 0 is off.
  p->mode_word &= ~0x2000;
  if (p->mode_word & 0x1) p->mode_word |= 0x2000;
  // Only this bit is switched on; the other flags of the group keep their values, so the result
  // depends on the record as it was before the call.
  p->text_group_2_flags |= 0x2000;
}

// Owns bytes 13881..13956 alone, so it can put these values back without touching the other line
// and text styles. SetLineTextStyleDefaults runs it as its last step.
void SetTableTextDefaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  ProjectSettingsRecord& r = *p;
  ClearRange(r, 13881, 13956);
  r.device_wire_distance_4 = 32.5;
  r.device_wire_symbol_1.symbol_number = 14;
  r.device_wire_symbol_1.attributes[1] = 1;
  r.device_wire_symbol_1.width = 3.5;
  r.device_wire_symbol_1.height = 3.5;
  r.device_wire_symbol_2.symbol_number = 15;
  r.device_wire_symbol_2.attributes[1] = 2;
  r.device_wire_symbol_2.width = 3.5;
  r.device_wire_symbol_2.height = 3.5;
}

void SetLineTextStyleDefaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  ProjectSettingsRecord& r = *p;
  ClearRange(r, 1540, 2379);
  r.reserved_1540 = 3;
  r.reserved_1544 = 6;
  r.mounting_line_styles[0].LineWidht = 5;
  r.mounting_line_styles[1].LineColor = 1;
  r.mounting_line_styles[1].LineWidht = 2;
  r.mounting_line_styles[2].LineColor = 7;
  r.mounting_line_styles[2].LineWidht = 1;
  r.mounting_line_styles[3].LineColor = 2;
  r.mounting_line_styles[3].LineWidht = 3;
  r.mounting_line_styles[4].LineColor = 5;
  r.mounting_line_styles[4].LineWidht = 3;
  r.mounting_text_styles[0] = Style(0, 3, 0, 1.5, 4, kBold);
  r.mounting_text_styles[1] = Style(2, 3, 0, 1.5, 4);
  r.mounting_text_styles[2] = Style(1, 3, 0, 1.25, 2.5);
  r.mounting_text_styles[3] = Style(5, 3, 0, 1.75, 3, kBold);
  r.mounting_text_styles[4] = Style(1, 3, 0, 1.5, 4);
  r.mounting_text_styles[5] = Style(2, 3, 0, 1.5, 4);
  r.mounting_text_styles[6] = Style(0, 3, 0, 4, 8, kBold);
  r.mounting_text_styles[7] = Style(0, 3, 0, 1.75, 5, kBold);
  r.mounting_text_styles[8] = Style(7, 3, 0, 1.75, 3.5);
  r.mounting_text_styles[9] = Style(7, 3, 0, 1.25, 3);
  struct SymbolDefault {
    int32_t number, attribute1, attribute2;
    double size;
  };
  // A row gives the symbol number, attributes 1 and 2, and one size for both width and height: the
  // first is symbol 14 with attributes 5 and 1, 3.5 by 3.5. The row's place is the index in
  // mounting_symbol_styles, so the order must stay.
  const SymbolDefault symbols[7] = {{14, 5, 1, 3.5}, {15, 4, 1, 3.5}, {17, 2, 2, 5}, {16, 2, 2, 5},
                                    {18, 7, 4, 5},   {20, 0, 4, 5},   {19, 2, 4, 5}};
  // Members that a row does not give, such as attributes[0], are not written and keep what they
  // held after the clear.
  for (int i = 0; i < 7; ++i) {
    SymbolStyleData& s = r.mounting_symbol_styles[i];
    s.symbol_number = symbols[i].number;
    s.attributes[1] = symbols[i].attribute1;
    s.attributes[2] = symbols[i].attribute2;
    s.width = symbols[i].size;
    s.height = symbols[i].size;
  }

  ClearRange(r, 4012, 4231);
  r.mounting_text_style_a = Style(7, 3, 0, 1.5, 4, 0, 90);
  r.mounting_text_style_b = Style(7, 3, 0, 1.5, 4, kItalic);
  r.mounting_text_style_c = Style(2, 3, 0, 1.5, 4);
  r.mounting_text_style_d = Style(2, 3, 0, 1.5, 4);
  r.mounting_fill_style.brush.BrushColor = 6;

  ClearRange(r, 4316, 4527);
  r.mounting_text_style_e = Style(7, 5, 0, 1.75, 4, 0, 90);
  r.reserved_4368 = 1;
  r.mounting_text_style_f = Style(2, 3, 0, 1.75, 4);
  r.mounting_text_style_g = Style(2, 3, 0, 1.2, 3, 0, 90);
  r.mounting_text_style_h = Style(1, 3, 0, 1.1, 2.5, 0, 90);

  ClearRange(r, 4661, 4844);
  r.mounting_extra_line_style.LineColor = 7;
  r.mounting_extra_line_style.LineWidht = 1;
  r.mounting_text_style_i = Style(1, 3, 0, 1.5, 4);
  r.mounting_text_style_j = Style(2, 3, 0, 1.5, 4);
  // Three distances for each kind of wire, rising from first to last. A fourth one for devices is
  // kept apart in device_wire_distance_4 and is filled by SetTableTextDefaults.
  const double device[3] = {2, 24, 32.5}, terminal[3] = {2.5, 24.5, 37.5}, bus[3] = {2.5, 40, 60};
  for (int i = 0; i < 3; ++i) {
    r.device_wire_distances[i] = device[i];
    r.terminal_wire_distances[i] = terminal[i];
    r.bus_wire_distances[i] = bus[i];
  }

  // The range ends directly before byte 5947, where a range of SetMiscDrawingDefaults begins; a
  // longer terminal_draw_styles array would reach into it.
  ClearRange(r, 5728, 5946);
  for (int i = 0; i < 3; ++i) {
    TerminalDrawStyle& t = r.terminal_draw_styles[i];
    // The three entries differ only in their mode, 1, 2 and 3, one more than their index.
    t.mode = static_cast<uint8_t>(i + 1);
    t.line_style.LineColor = 3;
    t.line_style.LineWidht = 6;
    t.outline_style.LineColor = 3;
    t.outline_style.LineWidht = 2;
    t.outline_extent_above = 0.25;
    t.outline_extent_below = 0.25;
    t.fill_style.brush.BrushColor = 3;
    t.fill_extent_above = 0.3;
    t.fill_extent_below = 0.3;
  }

  ClearRange(r, 15243, 15302);
  r.device_function_text_style = Style(1, 3, 0, 1.25, 3);
  r.device_function_text_flags = 25;
  r.device_function_text_width = 100;

  ClearRange(r, 15307, 15358);
  r.mounting_text_style_k = Style(0, 3, 0, 2, 6);

  // These three are functions of their own so that their groups can be reset separately. The
  // second one reads mode_word, so its result depends on what that word holds at this point.
  ResetTextStyle17Defaults();
  ResetTextStyle20Defaults();
  SetTableTextDefaults();
}

void SetCostCodeMarkDefaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  common::DefaultTexts& t = common::Texts();
  // The fetch must come before the CopyText calls below, which copy the slots into the record.
  // Later runs reuse the slots until ForgetDefaultTexts, so a text that changes in the string
  // library is not seen before that.
  if (!t.costFetched) {
    t.costFetched = true;
    PlanString(201, t.newDevice, sizeof t.newDevice);
    PlanString(202, t.newCable, sizeof t.newCable);
    PlanString(203, t.existing, sizeof t.existing);
    PlanString(204, t.reused, sizeof t.reused);
    PlanString(218, t.demolishDevice, sizeof t.demolishDevice);
    PlanString(219, t.demolishCable, sizeof t.demolishCable);
    PlanString(295, t.replaceDevice, sizeof t.replaceDevice);
    PlanString(294, t.replaceCable, sizeof t.replaceCable);
  }
  ProjectSettingsRecord& r = *p;
  ClearRange(r, 2528, 3375);
  r.device_table_grid_line_style.LineColor = 7;
  r.device_table_grid_line_style.LineWidht = 1;
  r.device_table_line_style_1.LineColor = 1;
  r.device_table_line_style_1.LineWidht = 2;
  r.device_table_line_style_2.LineColor = 2;
  r.device_table_line_style_2.LineWidht = 4;
  r.device_table_text_styles[0] = Style(1, 3, 0, 1.75, 3);
  r.device_table_text_styles[1] = Style(2, 3, 0, 1.75, 3);
  r.device_table_text_styles[2] = Style(1, 3, 0, 1.75, 3);
  r.device_table_text_styles[3] = Style(0, 3, 0, 1.75, 3);
  r.device_table_text_styles[4] = Style(0, 4, 0, 1.75, 3);
  r.device_table_text_styles[5] = Style(7, 3, 0, 1.25, 3);
  r.device_table_text_styles[6] = Style(0, 3, 0, 1.75, 3, kBold);
  r.device_table_text_styles[7] = Style(1, 4, 0, 1.75, 3);
  r.cable_table_grid_line_style.LineColor = 7;
  r.cable_table_grid_line_style.LineWidht = 1;
  r.cable_table_connected_core_line_style.LineColor = 1;
  r.cable_table_connected_core_line_style.LineWidht = 2;
  r.cable_table_free_core_line_style.LineColor = 4;
  r.cable_table_free_core_line_style.LineWidht = 3;
  r.cable_table_number_text_style = Style(2, 3, 0, 1.75, 3);
  r.cable_table_designation_text_style = Style(2, 3, 0, 1.75, 3);
  r.cable_table_place_text_style = Style(1, 3, 0, 1.25, 2.5);
  r.cable_table_core_text_style = Style(2, 4, 0, 3, 3, kBold);
  r.cable_table_type_text_style = Style(1, 3, 0, 1.75, 3);
  r.cable_table_comment_text_style = Style(7, 3, 0, 1.25, 3);
  r.cable_table_small_number_text_style = Style(1, 4, 0, 1.25, 3);

  ClearRange(r, 4240, 4291);
  r.device_table_explanation_text_style = Style(1, 3, 0, 1.75, 3);

  // The end, 5620 + 30, is byte 5650; the next range, in SetMiscDrawingDefaults, starts at 5655.
  ClearRange(r, 4917, 5620 + 30);
  r.reserved_4917 = 2;
  r.reserved_4921 = 5;
  r.reserved_4929 = 6;
  r.reserved_4933 = 10;
  r.reserved_4941 = Style(0, 3, 1, 2, 6);
  r.reserved_4993 = Style(1, 3, 1, 2, 6);
  r.device_state_mark_flags = 0x30C3;
  r.device_new_mark_text_style = Style(2, 5, 1, 1.5, 4);
  // The colour shows the state: the middle number is 6 for new, 7 for existing, 3 for reused and,
  // further down, 4 for demolished. Devices and cables use the same set, so a change belongs in
  // both.
  r.device_new_mark_fill.brush = {2, 6, 11};
  r.device_existing_mark_text_style = Style(0, 5, 1, 1.5, 4);
  r.device_existing_mark_fill.brush = {2, 7, 11};
  r.device_reused_mark_text_style = Style(1, 5, 1, 1.5, 4);
  r.device_reused_mark_fill.brush = {2, 3, 11};
  CopyText(r.device_new_mark_text, t.newDevice);
  CopyText(r.device_existing_mark_text, t.existing);
  CopyText(r.device_reused_mark_text, t.reused);
  // Differs from the device flags 0x30C3 in one bit, 0x4000.
  r.cable_state_mark_flags = 0x70C3;
  r.cable_new_mark_text_style = Style(2, 3, 1, 1.5, 4);
  r.cable_new_mark_fill.brush = {2, 6, 11};
  r.cable_existing_mark_text_style = Style(0, 3, 1, 1.5, 4);
  r.cable_existing_mark_fill.brush = {2, 7, 11};
  r.cable_reused_mark_text_style = Style(1, 3, 1, 1.5, 4);
  r.cable_reused_mark_fill.brush = {2, 3, 11};
  CopyText(r.cable_new_mark_text, t.newCable);
  // Existing and reused cables share their texts with the devices; new, demolished and replaced
  // ones have a text for each kind.
  CopyText(r.cable_existing_mark_text, t.existing);
  CopyText(r.cable_reused_mark_text, t.reused);

  ClearRange(r, 6284, 6489);
  r.device_demolish_mark_text_style = Style(0, 5, 1, 1.5, 4);
  r.device_demolish_mark_fill.brush = {2, 4, 11};
  CopyText(r.device_demolish_mark_text, t.demolishDevice);
  r.cable_demolish_mark_text_style = Style(0, 3, 1, 1.5, 4);
  r.cable_demolish_mark_fill.brush = {2, 4, 11};
  CopyText(r.cable_demolish_mark_text, t.demolishCable);
  r.terminal_numbering_options = 1;
  r.terminal_strip_analysis_options = 7;

  // The range ends at 13876, short of byte 13881 where the area of SetTableTextDefaults begins.
  // That step has already run when SetProjectDrawingDefaults comes here, so a longer range would
  // wipe its values.
  ClearRange(r, 13679, 13846 + 30);
  r.device_replace_mark_text_style = Style(2, 5, 1, 1.5, 4);
  // Only the colour is written; the marks above give three brush values. The other brush members
  // are left as the clear left them.
  r.device_replace_mark_fill.brush.BrushColor = 6;
  CopyText(r.device_replace_mark_text, t.replaceDevice);
  r.cable_replace_mark_text_style = Style(2, 3, 1, 1.5, 4);
  r.cable_replace_mark_fill.brush.BrushColor = 6;
  CopyText(r.cable_replace_mark_text, t.replaceCable);

  ClearRange(r, 15183, 15242);
  r.device_function_table_text_style = Style(1, 3, 0, 1.25, 3);
  r.device_function_table_flags = 3;
  r.device_function_table_width = 35;
}

void SetMiscDrawingDefaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  ProjectSettingsRecord& r = *p;
  // The ranges leave small gaps, for example bytes 1536..1539 before the range of
  // SetLineTextStyleDefaults. None of the steps clears them; they become 0 only through the memset
  // of SetProjectSettingsDefaults.
  ClearRange(r, 1396, 1535);
  r.reserved_1396 = 1;
  r.reserved_1400 = 3;
  r.reserved_1408 = 7;
  r.reserved_1412 = 1;
  r.reserved_1416 = Style(1, 4, 1, 1.5, 3);
  r.reserved_1468 = Style(2, 3, 1, 1.25, 3);
  r.reserved_1520 = 5;
  r.reserved_1528 = 4;

  // This block repeats the one above 988 bytes further on, value for value: 1396 becomes 2384 and
  // 1528 becomes 2516. A change to one of them should be weighed for the other.
  ClearRange(r, 2384, 2523);
  r.reserved_2384 = 1;
  r.reserved_2388 = 3;
  r.reserved_2396 = 7;
  r.reserved_2400 = 1;
  r.reserved_2404 = Style(1, 4, 1, 1.5, 3);
  r.reserved_2456 = Style(2, 3, 1, 1.25, 3);
  r.reserved_2508 = 5;
  r.reserved_2516 = 4;

  ClearRange(r, 3384, 3563);
  r.reserved_3384 = 2;
  r.reserved_3392 = 2;
  r.reserved_3396 = 4;
  r.reserved_3400 = 2;
  r.reserved_3404 = 1;
  r.reserved_3408 = 1;
  r.reserved_3412 = 3;
  r.reserved_3416 = 1;
  r.reserved_3424 = Style(1, 4, 1, 1.75, 4, kTransparent);
  r.reserved_3476 = Style(2, 4, 1, 1.75, 4, kTransparent);
  r.reserved_3536 = 1;
  r.reserved_3540 = 2;
  r.reserved_3548 = 600;
  r.reserved_3556 = 1;
  r.reserved_3560 = 1;

  ClearRange(r, 5655, 5726);
  r.reserved_5655 = 1;
  r.reserved_5667 = 1;
  r.reserved_5679 = 7;
  r.reserved_5683 = 1;
  r.reserved_5691 = 3;
  r.reserved_5707 = 6;
  r.reserved_5719 = 1;
  r.reserved_5720 = 1;
  r.reserved_5721 = 2;
  r.reserved_5725 = 1;
  r.reserved_5726 = 1;

  ClearRange(r, 5947, 6083);
  r.reserved_5947 = 1;
  r.reserved_5948 = 2;
  // From here the values 3, 5, 6 and 7 follow each other at a distance of 17 bytes: 5952, 5969,
  // 5986 and 6003.
  r.reserved_5952 = 3;
  r.reserved_5964 = 1;
  r.reserved_5969 = 5;
  r.reserved_5981 = 1;
  r.reserved_5986 = 6;
  r.reserved_5998 = 1;
  r.reserved_6003 = 7;
  r.reserved_6023 = 2;
  r.reserved_6027 = 1;
  r.reserved_6028 = 1;
  r.reserved_6029 = Style(2, 4, 1, 1.75, 4, kTransparent);
  r.reserved_6081 = 1;
  r.reserved_6082 = 1;
  r.reserved_6083 = 1;
}

// Covers one block of 160 bytes, bytes 8996..9155, so resetting it leaves the other drawing
// defaults alone. The text style is filled member by member and relies on the clear for its
// remaining members.
void SetAramTervDefaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  ProjectSettingsRecord& r = *p;
  ClearRange(r, 8996, 9155);
  PotencialSignSettings& s = r.potencial_sign_settings;
  // 111 is 0x6F: bits 0 to 3, 5 and 6 are on and bit 4 is off.
  s.flags = 111;
  s.sign_text_style.TextColor = 2;
  s.sign_text_style.TextBold = 1;
  s.sign_text_style.TextPosition = 3;
  s.sign_text_style.TextWidht = 1.5;
  s.sign_text_style.TextHeigth = 3.5;
  s.frame_line.LineWidht = 4;
  s.leader_line.LineColor = 2;
  s.point_mark_line.LineColor = 2;
  s.point_mark_line.LineWidht = 2;
  // The fills hold real colour values, with red in the lowest byte: this one is 0x008080 and the
  // next 0x808000. The text and line colours above are small colour numbers, so the two kinds
  // cannot be exchanged.
  s.fill_colour = RGB(128, 128, 0);
  s.marked_fill_colour = RGB(0, 128, 128);
  s.gap = 2;
  s.corner_radius = 1.5;
  s.fixed_width = 20;
  s.fixed_height = 5;
  s.horizontal_margin = 0.5;
  s.vertical_margin = 0.5;
  s.point_mark_size = 0.5;
}

namespace {

// Byte-offset writers for the plan-nature state, whose fields are known by offset only.
template <class T>
void Put(uint8_t* block, size_t offset, T value) {
  // Copied bytewise because many offsets, such as 39 and 63, are not aligned for their type. The
  // callers name T, since it decides how many bytes are written: a bare 1 would be an int and take
  // four bytes instead of two.
  memcpy(block + offset, &value, sizeof value);
}

}  // namespace

// Zeroes the whole record, the flags inside it included, so ResetPlanNatureFlags has to run after
// it and not before.
void ResetPlanNatureState(PlanNatureRecord* state) {
  if (!state) return;
  uint8_t* b = reinterpret_cast<uint8_t*>(state);
  memset(b, 0, sizeof *state);
  // One byte more than the 32 that are copied later. The zero fill matters, because the copies
  // take all 32 bytes whatever the length of the text, and without a host the text is simply
  // empty.
  char hostText[33] = {0};
  const ApplDllVezMu* host = common::Module().host;
  if (host) LoadStringA(host->resource_instance, 75, hostText, 32 + 1);
  char shared[33] = {0};
  VrSysString(1614, shared, 32 + 1);
  // The two halves hold the same kinds of values for the two plan-nature kinds.
  const size_t halves[2] = {0, 221};
  const int32_t firsts[2][5] = {{18, 5, 2, 16, 11}, {24, 5, 2, 24, 11}};
  const int32_t seconds[2] = {18, 24};
  for (int h = 0; h < 2; ++h) {
    size_t o = halves[h];
    for (int i = 0; i < 5; ++i) Put<int32_t>(b, o + 39 + 4 * i, firsts[h][i]);
    Put<double>(b, o + 63, 2.5);
    Put<double>(b, o + 71, 2.5);
    Put<int32_t>(b, o + 83, seconds[h]);
    Put<int32_t>(b, o + 87, 5);
    for (int i = 0; i < 4; ++i) b[o + 99 + i] = 1;
    Put<double>(b, o + 104, 30.0);
    // Stored low byte first, 256 leaves byte o + 114 at 0 and sets byte o + 115 to 1.
    Put<int16_t>(b, o + 114, 256);
    b[o + 116] = 1;
    // The text takes bytes o + 119 to o + 150. Byte o + 151 is not written and stays 0 from the
    // memset, which closes a text of full length.
    memcpy(b + o + 119, hostText, 32);
    memcpy(b + o + 154, shared, 32);
    b[o + 152] = 1;
  }
  // From here on the halves are written one by one, because they are not alike: offset 117 is set
  // in both (338 is 221 + 117), but 187 only in the first. The text at offset 189 goes into both,
  // at 189 and 410.
  Put<int16_t>(b, 117, 1);
  b[338] = 1;
  b[187] = 1;
  memcpy(b + 189, hostText, 32);
  memcpy(b + 410, hostText, 32);
}

// The block must have at least 285 bytes, as that many are cleared whatever the caller passes.
void ResetPlanNatureFlags(uint8_t* flags) {
  if (!flags) return;
  memset(flags, 0, 285);
  // These are the positions of the flags that are on, not values; every other flag is off.
  const int ones[] = {1, 2, 3, 9, 10, 11, 12, 13, 17, 18, 19, 20, 22, 23, 24, 25, 26, 184};
  for (int i : ones) flags[i] = 1;
}

// Runs the five drawing steps and then fills the contents, registry, marker and search areas
// itself. Its effect goes beyond the settings record: the plan nature record of the Ond is reset
// too, when there is one.
void SetProjectDrawingDefaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  common::DefaultTexts& t = common::Texts();
  if (!t.drawingFetched) {
    t.drawingFetched = true;
    VrSysString(133, t.drawingList, sizeof t.drawingList);
  }
  SetTervGrafDefaults();
  SetLineTextStyleDefaults();
  SetCostCodeMarkDefaults();
  SetMiscDrawingDefaults();
  SetAramTervDefaults();
  Ond* ond = common::Module().ond;
  if (ond && ond->plan_nature) {
    ResetPlanNatureState(ond->plan_nature);
    // The flags are reached through the record that the call before has just zeroed, so these two
    // calls cannot change places.
    ResetPlanNatureFlags(ond->plan_nature->flags);
  }

  ProjectSettingsRecord& r = *p;
  ClearRange(r, 1230, 1391);
  r.contents_auto_columns = 1;
  r.contents_fixed_columns = 1;
  r.contents_measured_title_width = 1;
  r.contents_title_width = 60;
  r.contents_frame_line_style.LineColor = 1;
  r.contents_frame_line_style.LineWidht = 3;
  r.contents_page_line_style.LineColor = 7;
  r.contents_page_line_style.LineWidht = 1;
  r.contents_heading_text_style = Style(1, 4, 1, 1.5, 3.5);
  r.contents_page_text_style = Style(2, 3, 1, 1.25, 3);
  r.contents_heading_row_height = 5;
  r.contents_row_height = 4;

  ClearRange(r, 3716, 3842);
  r.registry_output_kind = 1;
  r.reserved_3720 = 1;
  CopyText(r.registry_file_name, t.drawingList);
  CopyText(r.registry_second_name, t.drawingList);
  r.registry_file_in_field_folder = 1;
  r.registry_lines_per_page = 41;
  r.marker_fill_style_a.brush = {2, 6, 10};
  r.marker_fill_style_b.brush = {2, 3, 10};
  r.search_bus_wires = 1;
  r.search_mounting_places = 1;
  r.search_terminals = 1;
  r.link_dash_option = 1;
  r.link_designation_option = 1;
  r.reserved_3830 = 1;
  r.reserved_3834 = 1;
  r.reserved_3838 = 1;
  r.reserved_3842 = 2;

  ClearRange(r, 3855, 3875);
  r.registry_form_feed = 1;
  r.registry_field_group_choice = 2;

  ClearRange(r, 9192, 9253);
  r.reserved_9192 = 1;
  r.full_run_optical = 1;

  r.full_run_glands = 1;

  // The GOST standard of the host switches the designation mode on.
  const ApplDllVezMu* host = common::Module().host;
  // Without a host the standard counts as off, and both members below get 0.
  bool gost = host && (host->system_flags & 0x10000);
  // 0x601 is bits 0, 9 and 10. The word is assigned whole and replaces what
  // ResetTextStyle20Defaults made of it earlier in this run, so this line has to stay behind the
  // steps.
  r.mode_word = gost ? 0x601 : 0;
  r.gost_mode = gost ? 1 : 0;
  // Follows link_designation_option, which was set to 1 above, so the result here is 1. Byte 6490
  // lies just behind the range 6284..6489 of SetCostCodeMarkDefaults and is not cleared there.
  r.reserved_6490 = r.link_designation_option != 0 ? 1 : 0;
}

// Does nothing without a record. Otherwise everything the record held is lost, the current field
// and the project's own cable masks included, so a stored copy has to be loaded after this call
// and not before it.
void SetProjectSettingsDefaults(void) {
  ProjectSettingsRecord* p = common::Settings();
  if (!p) return;
  common::DefaultTexts& t = common::Texts();
  if (!t.fetched) {
    t.fetched = true;
    VrSysString(109, t.noType, sizeof t.noType);
    VrSysString(129, t.analysisError, sizeof t.analysisError);
    VrSysString(130, t.mountingError, sizeof t.mountingError);
    VrSysString(131, t.deviceError, sizeof t.deviceError);
    VrSysString(132, t.error, sizeof t.error);
  }
  ProjectSettingsRecord& r = *p;
  memset(&r, 0, sizeof r);
  r.change_marker = 255;
  // The version that UpgradeProjectSettingsRecord brings older records to, so a record fresh from
  // here counts as current. The two have to move together.
  CopyText(r.version, "V10.0");
  r.current_field = 0;

  SetDesignationSignDefaults();

  // Every analysis step belongs to a full run, and page runs show and report by default.
  r.full_run_cables = r.full_run_connections = r.full_run_bus_wire_references = 1;
  r.full_run_mounting_places = r.full_run_bus_wires = r.full_run_junction_points = 1;
  r.full_run_terminal_strips = r.full_run_device_references = r.full_run_cable_references = 1;
  r.full_run_devices_per_place = 1;
  r.run_show_pages = r.run_show_progress_texts = r.run_message_line_echo = 1;
  r.run_write_report = r.run_hide_dialog = r.report_new_file = 1;
  CopyText(r.report_name, t.error);
  r.mounting_report_switch = 1;
  CopyText(r.mounting_report_name, t.mountingError);
  r.device_report_switch = 1;
  CopyText(r.device_report_name, t.deviceError);
  r.task_fix_terminals = 1;
  r.task_fix_cable_data = 1;
  // The character '0' with the code 48, not the number zero that the memset left.
  r.cable_core_count = '0';
  r.cable_current_core = 2;
  r.reserved_226 = 1;
  r.reserved_230 = 1;
  r.reserved_234 = 1;
  r.reserved_238 = 1;
  r.reserved_242 = 1;
  r.chart_build_device_tables = 1;
  r.chart_build_cable_tables = 1;
  r.ShowPointDescriptions = 1;
  r.merge_level_kind2 = 2;
  // 513 is 0x201, bits 0 and 9. The same value goes into the wire end, bus wire end, fourth slot
  // and strip choice options below.
  r.place_terminal_options = 513;
  r.terminal_analysis_switch_1 = 1;
  r.terminal_analysis_switch_2 = 1;
  r.terminal_analysis_switch_3 = 1;
  CopyText(r.current_field_cable_identifier, "1201E*");
  r.ListSubDevices = 1;
  r.full_run_screw_points = 1;
  r.contents_all = 1;
  r.cable_sign_line_style.LineColor = 7;
  r.cable_sign_line_style.LineWidht = 1;
  r.reserved_4909 = 1;
  r.wire_end_terminal_options = 513;
  r.bus_wire_end_terminal_options = 513;
  r.fourth_slot_terminal_options = 513;
  r.strip_choice_options = 513;
  // 961 is 0x3C1: bit 0 and bits 6 to 9.
  r.check_mask = 961;
  r.repair_layer_1 = 18;
  r.repair_layer_2 = 18;
  CopyText(r.default_cable_type_name, t.noType);
  CopyText(r.default_cable_construction_name, "(48x?.?mm2)");
  // Both indexes have to be written, because the memset left them at 0 and the default is -1.
  r.default_cable_type_index = -1;
  r.default_cable_construction_index = -1;
  // Fields count from 1 and the array from 0, so field 7 is entry 6 with "ME007*" and field 255 is
  // the last entry used, 254.
  for (int field = 1; field <= 255; ++field) common::FieldCableMask(r.cable_identifiers[field - 1], field);

  // Comes last and clears its ranges again, so a default set above survives only if it lies
  // outside all of them. reserved_4909 does, between the ranges that end at 4896 and begin at
  // 4917. A value inside a range belongs in the step that owns it.
  SetProjectDrawingDefaults();
}
