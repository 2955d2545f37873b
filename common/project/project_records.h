// The records of a project store (the ".Let" unit of a project's ".All" folder) that every module
// reads: level 1, element 1 holds the project header (segment 1), the field table (3), the field
// descriptions (4), the page number offsets (5) and the display settings (6); level 2 holds one
// field header per field (element = field number, segment 1). The project manager creates and
// edits them; this layer reads and writes them whole.
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)

// Segment 1, 436 bytes, "V7.00".
struct ProjectHeaderRecord {
  char version[6];
  char name[37];          // facility name, default "Nincs elnevezve..."
  char second_name[37];   // default "Nincs elnevezve..."
  uint8_t reserved_80[4];
  char text_84[42];       // the owner (the facility's designer), 31 bytes used
  char text_126[31];      // controller
  char text_157[31];      // lead designer
  char text_188[31];      // editor
  char text_219[31];      // department head
  char text_250[31];      // 250..343: the four texts that follow the staff in a title block
  char text_281[31];
  char text_312[31];
  char text_343[31];
  uint8_t reserved_374[62];
};

// The state and group word of one field in the field table.
struct FieldTableEntry {
  uint16_t low;   // cleared by the reset and by the "V8.40" conversion
  int16_t group;  // field group 1..64, 0 or less: none
};

// Segment 3, 12337 bytes, "V10.0".
struct ProjectFieldTable {
  char version[6];
  // id of field n at [n - 1] ("ME" and the three-digit number); [254] is the common plans, "ME000"
  char field_ids[255][17];
  int32_t field_numbers[255];  // one int32 per field, default 1
  uint8_t reserved_5361[510];
  FieldTableEntry entries[255];
  int32_t group_count;  // 0 or less: the project has no field groups
  // group g: int16 order number (0 or less: slot not in use), sign (17 bytes), name (64 bytes)
  uint8_t groups[64][83];
  int16_t group_current_fields[64];  // per group: the remembered current field (index + 1)
  int16_t ungrouped_current_field;   // the same for the fields without a group
};

// Segment 4, 27036 bytes.
struct ProjectFieldDescriptions {
  char version[6];
  uint8_t field_state[255];  // field n at [n - 1]: 0 none, 1 displayed, 2 planned (the field exists)
  char names[255][37];
  char descriptions[255][37];
  char texts[255][31];
};

// Segment 5: the first page number of each field, field n at [n - 1].
struct FieldPageNumberOffsets {
  int16_t first_page[255];
};

// The part of the display settings that the host keeps a copy of (552 bytes).
struct HostDisplayBlock {
  int32_t translation_on;  // non-zero while text translation is on
  char dictionary[20];     // the translation dictionary, empty for none
  char fonts[8][42];       // face name and code byte of each font slot
  int32_t colours[32];     // pen colours (RGB)
  double line_widths[8];   // millimetres by width number
};

// Segment 6, 1098 bytes, "V8.40"; held in memory through the application record.
struct ProjectDisplaySettings {
  char version[6];
  int32_t use_fonts;        // host system flag 0x80
  int32_t use_colours;      // host system flag 0x100
  int32_t use_line_widths;  // host system flag 0x200
  // What the drawing editors take into their sheets (each part where its switch is set).
  char fonts[8][42];        // 18: face name and code byte of each font slot
  int32_t colours[32];      // 354: pen colours (RGB)
  double line_widths[8];    // 482: millimetres by width number
  HostDisplayBlock host;
};

// Level 2, element = field number (128 for the common plans in stores older than code 19),
// segment 1, 454 bytes, "V7.00".
struct FieldHeaderRecord {
  char version[6];
  uint8_t state;     // 2 = the field exists
  char id[17];       // "ME" and the three-digit number, "ME000" for the common plans
  char name[37];
  char second_name[37];
  uint8_t reserved_98[356];
};

#pragma pack(pop)

static_assert(sizeof(ProjectHeaderRecord) == 436);
static_assert(offsetof(ProjectHeaderRecord, name) == 6);
static_assert(offsetof(ProjectHeaderRecord, second_name) == 43);
static_assert(offsetof(ProjectHeaderRecord, text_84) == 84);
static_assert(offsetof(ProjectHeaderRecord, text_126) == 126);
static_assert(offsetof(ProjectHeaderRecord, text_281) == 281);
static_assert(offsetof(ProjectHeaderRecord, text_312) == 312 && offsetof(ProjectHeaderRecord, text_343) == 343);
static_assert(sizeof(ProjectFieldTable) == 12337);
static_assert(offsetof(ProjectFieldTable, field_ids) + 254 * 17 == 4324);
static_assert(offsetof(ProjectFieldTable, field_numbers) == 4341);
static_assert(offsetof(ProjectFieldTable, entries) == 5871);
static_assert(offsetof(ProjectFieldTable, group_count) == 6891);
static_assert(offsetof(ProjectFieldTable, groups) == 6895);
static_assert(offsetof(ProjectFieldTable, group_current_fields) == 12207);
static_assert(offsetof(ProjectFieldTable, ungrouped_current_field) == 12335);
static_assert(sizeof(ProjectFieldDescriptions) == 27036);
static_assert(offsetof(ProjectFieldDescriptions, field_state) == 6);
static_assert(offsetof(ProjectFieldDescriptions, names) == 261);
static_assert(offsetof(ProjectFieldDescriptions, descriptions) == 9696);
static_assert(offsetof(ProjectFieldDescriptions, texts) == 19131);
static_assert(sizeof(FieldPageNumberOffsets) == 510);
static_assert(sizeof(HostDisplayBlock) == 552);
static_assert(sizeof(ProjectDisplaySettings) == 1098);
static_assert(offsetof(ProjectDisplaySettings, use_fonts) == 6);
static_assert(offsetof(ProjectDisplaySettings, use_colours) == 10);
static_assert(offsetof(ProjectDisplaySettings, use_line_widths) == 14);
static_assert(offsetof(ProjectDisplaySettings, fonts) == 18 && offsetof(ProjectDisplaySettings, colours) == 354 &&
              offsetof(ProjectDisplaySettings, line_widths) == 482 && offsetof(ProjectDisplaySettings, host) == 546);
static_assert(offsetof(ProjectDisplaySettings, host) == 546);
static_assert(sizeof(FieldHeaderRecord) == 454);
static_assert(offsetof(FieldHeaderRecord, state) == 6);
static_assert(offsetof(FieldHeaderRecord, id) == 7);
static_assert(offsetof(FieldHeaderRecord, name) == 24);
static_assert(offsetof(FieldHeaderRecord, second_name) == 61);
