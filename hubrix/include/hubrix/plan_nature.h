// The plan-nature state (728 bytes): how a change project marks what is removed ("BreakDown") and
// what is built ("Construction"), and the settings of its realisation. The application record
// points to it; LoadPlanNatureState and SavePlanNatureState keep it in the user-settings XML file.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records/style_records.h"

#pragma pack(push, 1)

// A plan kind's marking (35 bytes): "Plan" with "Type" "Circiuit", "Fitting" or "Disposition".
struct PlanNaturePlanEntry {
  uint8_t set;            // "Datas" "Set", 0..1
  uint8_t mode;           // "Datas" "Mode", 0..2
  char layer_name[32];    // "Layer" "Name"
  uint8_t layer_set;      // "Layer" "Set", 0..2
};

// How one of the two kinds of change is marked (221 bytes): "Method" with "Type" "BreakDown" or
// "Construction".
struct PlanNatureMethod {
  char compare_project[33];   // "CompareProject" "Name"; the project's own file only
  uint8_t mode;               // "Datas" "Mode", 0..3
  LineStyleData line;         // "Line": style 0..255, colour 0..31, width 0..7
  FillStyleData brush;        // "Brush": style 0..3, colour 0..31, type 0..112, pie 0..1
  double wire_width;          // "Datas" "Wire", 0..10
  double element_width;       // "Datas" "Elem", 0..10
  LineStyleData cross_line;   // "CrossLine"
  double disposition_width;   // "Datas" "Dispozition", 0..10
  uint8_t rail;               // "Datas" "Rail"
  uint8_t rail_fitting;       // "Datas" "RailFitt"
  uint8_t short_cut;          // "Datas" "ShortCat"
  uint8_t short_cut_fitting;  // "Datas" "ShortCatFitt"
  uint8_t change;             // "Datas" "Change"
  double length;              // "Datas" "Long", 10..100
  uint8_t cost_code;          // "Execute" "CostCode"
  uint8_t device_table;       // "Execute" "DeviceTable"
  uint8_t dbase_list;         // "Execute" "dDBaseList"
  uint8_t context_refresh;    // "Execute" "ContextRefresh"
  uint8_t same_device;        // "Datas" "SameDevice"
  PlanNaturePlanEntry circuit;
  PlanNaturePlanEntry fitting;
  PlanNaturePlanEntry disposition;
};

// The realisation step (285 bytes): "Realization"; flags 0..1.
struct PlanRealization {
  uint8_t register_plan;    // "Plan" "Register"
  uint8_t circuit;          // "Plan" "Circiuit"
  uint8_t disposition;      // "Plan" "Disposition"
  uint8_t fitting;          // "Plan" "Fitting"
  uint8_t single_line;      // "Plan" "SingleLine"
  uint8_t technical;        // "Plan" "Technical"
  uint8_t cable_list;       // "Plan" "CableList"
  uint8_t material;         // "Plan" "Material"
  uint8_t places;           // "Plan" "Places"
  uint8_t sign_delete;      // "SignDelete" "Set"
  uint8_t sign_delete_removal;       // "BreakDown"
  uint8_t sign_delete_construction;  // "Construction"
  uint8_t sign_delete_automatic;     // "Automatic"
  uint8_t sign_delete_by_hand;       // "Hand"
  uint8_t sign_delete_mark;          // "Mark"
  uint8_t sign_delete_list;          // "List"
  uint8_t sign_delete_active;        // "Activ"
  uint8_t cost_code;          // "CostCode" "Set"
  uint8_t cost_code_device;   // "Device"
  uint8_t cost_code_cable;    // "Cable"
  uint8_t cost_code_terminal; // "Terminal"
  uint8_t cost_code_place_board;  // "PlaceBoard"
  uint8_t fixed;              // "Fixed" "Set"
  uint8_t fixed_cable;        // "Cable"
  uint8_t fixed_terminal;     // "Terminal"
  uint8_t data;               // "Data" "Set"
  uint8_t change;             // "Change" "Set"
  uint8_t change_mode;        // "Change" "Mode"
  char change_sign[4];        // "Change" "Sign"
  char change_date[16];       // "Change" "Date"
  char change_description[73];  // text of "Description" inside "Change"
  char change_boss[31];         // text of "Boss"
  char change_controller[31];   // text of "Controller"
  uint8_t delete_marks;       // "Delete" "Set"; never 1 together with "Change" "Set"
  uint8_t delete_last;        // "Delete" "Last"
  uint8_t code;               // "Code" "Set"
  char code_text[25];         // "Code" "Code"
  uint8_t nature;             // "Nature" (inside "Data") "Set"
  char nature_text[73];       // "Nature" "Nature"
};

struct PlanNatureState {
  uint8_t nature_mode;  // "Nature" "Mode", 0..3; the project's own file only
  PlanNatureMethod removal;       // "BreakDown"
  PlanNatureMethod construction;  // "Construction"
  PlanRealization realisation;
};

#pragma pack(pop)

static_assert(sizeof(PlanNaturePlanEntry) == 35, "PlanNaturePlanEntry is 35 bytes");
static_assert(sizeof(PlanNatureMethod) == 221, "PlanNatureMethod is 221 bytes");
static_assert(offsetof(PlanNatureMethod, wire_width) == 62, "method wire width");
static_assert(offsetof(PlanNatureMethod, length) == 103, "method length");
static_assert(offsetof(PlanNatureMethod, circuit) == 116, "method circuit plan");
static_assert(sizeof(PlanRealization) == 285, "PlanRealization is 285 bytes");
static_assert(offsetof(PlanRealization, change_sign) == 28, "realisation change sign");
static_assert(offsetof(PlanRealization, delete_marks) == 183, "realisation delete");
static_assert(offsetof(PlanRealization, nature_text) == 212, "realisation nature text");
static_assert(sizeof(PlanNatureState) == 728, "PlanNatureState is 728 bytes");
static_assert(offsetof(PlanNatureState, construction) == 222, "construction method");
static_assert(offsetof(PlanNatureState, realisation) == 443, "realisation");
