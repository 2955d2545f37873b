// The headers check every field offset and record size at compile time. These cases check what
// those asserts do not: that the fixed texts the system writes fit their slots with their
// terminating zero, and that the tables read as "entry n at base + width x n" land on the
// offsets their readers compute.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

// A row pairs the size of a record's character field with the longest or only text listed for it.
// The size comes from sizeof on the member itself, an unevaluated operand, so no record has to be
// built.
struct TextCase {
  // The whole array in bytes, the place for the terminating zero included.
  size_t capacity;
  // Has to end in a zero, since its length is taken with strlen.
  const char* text;
  // Printed when the check fails. The failure message otherwise shows two bare numbers, so this
  // text is what tells which row is wrong.
  const char* why;
};

// Guards against shortening a field until a text no longer ends inside it. The offset asserts
// alone would not notice, because they can be adjusted together with the field.
TEST(Records, FixedTextsFitTheirSlots) {
  // For an array of equal slots one element stands for the whole table: "ME255*" is checked
  // against slot 0 although it belongs to field 255, whose three-digit number gives the longest
  // mask of this form. A further fixed text written into a record needs its own row here.
  const TextCase cases[] = {
      {sizeof(ApplDllVezMu::version), "V9.11", "host record version"},
      {sizeof(Ond::version), "V10.0", "application record version, record size right behind it"},
      {sizeof(Ond::page_marks_version), "V9.10", "page-marks table tag"},
      {sizeof(ProjectSettingsRecord::version), "V10.0", "project settings version"},
      {sizeof(PlanStateRecord::version), "V7.00", "plan state version"},
      {sizeof(SystemStateBlock::project_name), "................", "no current project"},
      {sizeof(SystemStateBlock::old_project_name), "................", "older name slot"},
      {sizeof(ProjectSettingsRecord::current_field_cable_identifier), "1201E*",
       "default cable designation mask"},
      {sizeof(ProjectSettingsRecord::cable_identifiers[0]), "ME255*", "mask of field 255"},
      {sizeof(ProjectSettingsRecord::default_cable_construction_name), "(48x?.?mm2)",
       "cross-section mask default"},
      {sizeof(ProjectSettingsRecord::default_cable_text), "???", "cable without number"},
      {sizeof(ProjectSettingsRecord::default_core_text), "??", "core without number"},
      {sizeof(ProjectSettingsRecord::default_terminal_text), "???", "terminal without number"},
      {sizeof(ApplDllVezMu::page_text), "SZIMBOL", "symbol editor tag"},
  };
  // Strictly greater, so that one byte stays free for the zero: sixteen dots pass in
  // old_project_name because 17 > 16, while a 16-byte slot would fail. EXPECT_GT does not stop the
  // test, so one run reports all the slots that are too small.
  for (const TextCase& c : cases) EXPECT_GT(c.capacity, strlen(c.text)) << c.why;
}

// Sets the offset the compiler gives a member against the number its readers work out. Both are
// size_t, so the comparison does not mix signed and unsigned values.
struct OffsetCase {
  size_t actual;
  // Written out as literal arithmetic rather than derived from the record's types; otherwise a
  // changed layout would move both sides together and the row would still pass.
  size_t expected;
  const char* why;
};

// Protects code that addresses a table by base and width instead of by member name. When a row
// fails, either the record has shifted or its readers' formula has to change with it.
TEST(Records, IndexedTablesLandOnTheOffsetsTheirReadersCompute) {
  // The base may lie one entry before the table so that a number counted from 1 needs no
  // subtraction: identifier 1 is at 9327 + 17 = 9344 and identifier 255 at 9327 + 4335 = 13662.
  // Checking the last entry as well as the first matters, because the first proves only the base,
  // while a wrong entry width shows up at the far end.
  const OffsetCase cases[] = {
      // Project settings: per-field tables are indexed by field number - 1.
      {offsetof(ProjectSettingsRecord, cable_identifiers[0]), 9327 + 17 * 1,
       "cable identifier of field n at 9327 + 17 n"},
      {offsetof(ProjectSettingsRecord, cable_identifiers[254]), 9327 + 17 * 255, "field 255"},
      {offsetof(ProjectSettingsRecord, per_field_slot_kind[0][0]), 14054 + 1,
       "slot kinds of field f at 14054 + f"},
      {offsetof(ProjectSettingsRecord, per_field_slot_kind[1][0]), 14309 + 1, "second slot table"},
      {offsetof(ProjectSettingsRecord, per_field_slot_kind[2][0]), 14564 + 1, "third slot table"},
      {offsetof(ProjectSettingsRecord, per_field_slot_kind[3][254]), 14819 + 255,
       "last byte of the fourth table"},
      {offsetof(ProjectSettingsRecord, cable_core_names[125]), 6904 + 16 * 125, "core name 126"},
      // Project settings: style slots that readers name by their own offset.
      {offsetof(ProjectSettingsRecord, mounting_line_styles[1]), 1560, "reference line style"},
      {offsetof(ProjectSettingsRecord, mounting_text_styles[9]), 2076, "last mounting text"},
      {offsetof(ProjectSettingsRecord, mounting_symbol_styles[6]), 2344, "last mounting symbol"},
      {offsetof(ProjectSettingsRecord, device_table_text_styles[3]), 2716, "device designations"},
      {offsetof(ProjectSettingsRecord, device_table_text_styles[7]), 2924, "small numbers"},
      {offsetof(ProjectSettingsRecord, terminal_draw_styles[1]), 5801, "second terminal style"},
      {offsetof(ProjectSettingsRecord, terminal_draw_styles[2]), 5874, "third terminal style"},
      {offsetof(ProjectSettingsRecord, potencial_sign_settings.frame_line), 9052, "first line"},
      {offsetof(ProjectSettingsRecord, potencial_sign_settings.point_mark_line), 9076, "third line"},
      {offsetof(ProjectSettingsRecord, potencial_sign_settings.fixed_width), 9112, "checked 5..50"},
      {offsetof(ProjectSettingsRecord, place_sign_text_style.TextHeigth), 366, "sign height"},
      {offsetof(ProjectSettingsRecord, terminal_number_text_style.Atfordul), 854, "turn-over byte"},
      {offsetof(ProjectSettingsRecord, terminal_panel_text_style.Atfordul), 906, "turn-over byte"},
      {offsetof(ProjectSettingsRecord, box_point_text_style.TextHeigth), 4881, "point height"},
      {offsetof(ProjectSettingsRecord, terminal_description_text_style.TextHeigth), 15115,
       "description height"},
      {offsetof(ProjectSettingsRecord, text_block_main_style.TextHeigth), 15167, "main height"},
      {offsetof(ProjectSettingsRecord, device_function_table_text_style.TextHeigth), 15219,
       "checked by the late-style repair"},
      // Application record: the tables end where the next field starts.
      {offsetof(Ond, context_texts[20]), 237 + 128 * 20, "last live context text"},
      {offsetof(Ond, stored_context_text_styles[20]), 6705 + 52 * 20, "last stored style"},
      {offsetof(Ond, module_menu_item_counts[12]), 8417 + 4 * 12, "count of menu 12"},
      {offsetof(Ond, page_title_line_starts[511]), 270621 + 4 * 511, "line start of page 512"},
      {offsetof(Ond, page_marks[2047]), 278819 + 4 * 2047, "marks of page 2048"},
      // Host record: the view rectangle read as four int32 values.
      {offsetof(ApplDllVezMu, view_rect.left), 117, "view left"},
      {offsetof(ApplDllVezMu, view_rect.top), 121, "view top"},
      {offsetof(ApplDllVezMu, view_rect.right), 125, "view right"},
      {offsetof(ApplDllVezMu, view_rect.bottom), 129, "view bottom"},
      // System state block: the label dialogs' styles.
      {offsetof(SystemStateBlock, location_frame_line.LineWidht), 382, "first group width"},
      {offsetof(SystemStateBlock, bus_label_separator_line.LineColor), 636, "second group"},
  };
  for (const OffsetCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.why;
}

}  // namespace
