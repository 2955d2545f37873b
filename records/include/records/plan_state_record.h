// The plan state record (55 bytes): the plan position of the current field, stored byte for
// byte as "Mezo" + ".Sta" in the field folder and reached through the application record.
// Byte 0 is the change marker (255 = unchanged; a save is skipped while it is 255).
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)

struct PlanStateRecord {
  uint8_t change_marker;  // 255 = unchanged; set to 1 when the plan position changes
  char version[6];  // "V7.00"
  uint8_t plan_kind;  // current plan kind 1..20, 255 = none; selects the page file prefix
  int16_t place_number;  // current mounting place (1-based) of plan kinds 8 and 10
  // current panel (strip) of the place; cleared when a place or technical plan is chosen
  uint8_t place_panel;
  int16_t current_page;  // current page, 1..512
  int16_t page_of_kind_1;  // remembered page of plan kind 1 (cover pages)
  int16_t page_of_kind_2;  // circuit diagrams (the remembered page of the field)
  int16_t page_of_kind_8;  // pages of a mounting place
  int16_t page_of_kind_10;  // pages of a mounting place
  int16_t page_of_kind_6;  // single-line diagrams
  int16_t page_of_kind_3;  // device tables
  int16_t page_of_kind_4;  // cable tables
  uint8_t chart_kind;  // chart table kind: 3 device tables, 4 cable tables
  // current technical plan (plan kinds 12 and 14); the list pages keep their list kind here
  int16_t technical_plan_number;
  int16_t page_of_kind_12;  // technical plans
  int16_t page_of_kind_16;  // plan registry
  int16_t page_of_kind_18;  // remembered page of that plan kind
  int16_t page_of_kind_20;  // remembered page of that plan kind
  uint8_t reserved_38[17];
};

#pragma pack(pop)

static_assert(sizeof(PlanStateRecord) == 55);
static_assert(offsetof(PlanStateRecord, change_marker) == 0);
static_assert(offsetof(PlanStateRecord, version) == 1);
static_assert(offsetof(PlanStateRecord, plan_kind) == 7);
static_assert(offsetof(PlanStateRecord, place_number) == 8);
static_assert(offsetof(PlanStateRecord, place_panel) == 10);
static_assert(offsetof(PlanStateRecord, current_page) == 11);
static_assert(offsetof(PlanStateRecord, page_of_kind_1) == 13);
static_assert(offsetof(PlanStateRecord, page_of_kind_2) == 15);
static_assert(offsetof(PlanStateRecord, page_of_kind_8) == 17);
static_assert(offsetof(PlanStateRecord, page_of_kind_10) == 19);
static_assert(offsetof(PlanStateRecord, page_of_kind_6) == 21);
static_assert(offsetof(PlanStateRecord, page_of_kind_3) == 23);
static_assert(offsetof(PlanStateRecord, page_of_kind_4) == 25);
static_assert(offsetof(PlanStateRecord, chart_kind) == 27);
static_assert(offsetof(PlanStateRecord, technical_plan_number) == 28);
static_assert(offsetof(PlanStateRecord, page_of_kind_12) == 30);
static_assert(offsetof(PlanStateRecord, page_of_kind_16) == 32);
static_assert(offsetof(PlanStateRecord, page_of_kind_18) == 34);
static_assert(offsetof(PlanStateRecord, page_of_kind_20) == 36);
