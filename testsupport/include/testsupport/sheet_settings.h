// What the sheet drawers read of the project, for the tests and the fuzz targets that draw a circuit
// sheet: the drawing settings given distinct values, and a plan's mounting places.
#pragma once

#include <string.h>

#include <vector>

#include "common/project/plan_data_segments.h"
#include "records/project_settings_record.h"

namespace testsupport {

// The radii, the arrow sizes, the text offset, the cross references on, the designation signs
// (= + - :) and the default terminal, cable and core texts.
inline void GiveSheetDrawingSettings(ProjectSettingsRecord& settings) {
  settings.connection_mark_radius = 1.5;
  settings.junction_radius = 0.8;
  settings.screw_radius = 1.0;
  settings.second_size = 2.0;
  settings.connection_text_offset = 2.0;
  settings.arrow_size_1 = 1.0;
  settings.arrow_size_2 = 2.0;
  settings.cross_reference_mode = 1;
  settings.terminal_sign = ':';
  settings.device_sign = '-';
  settings.place_sign = '+';
  settings.field_sign = '=';
  memcpy(settings.default_terminal_text, "???", 4);
  memcpy(settings.default_cable_text, "???", 4);
  memcpy(settings.default_core_text, "??", 3);
}

// The plan's mounting places from block: count places, place n belonging to field n + 10 (the
// block holds one record more, as the plan's place list ends).
inline void GivePlaces(std::vector<MountingPlaceRecord>& block, int count) {
  block.assign(static_cast<size_t>(count + 1), MountingPlaceRecord{});
  for (int i = 0; i < count; ++i) {
    block[static_cast<size_t>(i)].place_number = i + 1;
    block[static_cast<size_t>(i)].field_number = static_cast<uint8_t>(i + 11);
  }
  common::PlanDataState& s = common::PlanData();
  s.places = block.data();
  s.placeCount = count;
}

}  // namespace testsupport
