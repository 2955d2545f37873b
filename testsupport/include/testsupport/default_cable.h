// A project's default cable type taken from a maker's cable database, as the cable type choice
// leaves it in the project settings: family 4 "NYY", type 6 "4x2.5" of the maker "Maker", its
// check against the cable database not run yet.
#pragma once

#include <string.h>

#include <gtest/gtest.h>

#include "records/project_settings_record.h"

namespace testsupport {

inline void ChooseMakersDefaultCable(ProjectSettingsRecord& s) {
  s.cable_type_check_state = 0;
  s.default_cable_type_index = 4;
  s.default_cable_construction_index = 6;
  strcpy(s.default_cable_type_name, "NYY");
  strcpy(s.default_cable_construction_name, "4x2.5");
  strcpy(s.default_cable_maker_name, "Maker");
}

// The settings still name that default cable type (after a check that could not open the maker's
// database).
inline void ExpectMakersDefaultCableKept(const ProjectSettingsRecord& s) {
  EXPECT_EQ(s.default_cable_type_index, 4);
  EXPECT_EQ(s.default_cable_construction_index, 6);
  EXPECT_STREQ(s.default_cable_type_name, "NYY");
  EXPECT_STREQ(s.default_cable_construction_name, "4x2.5");
  EXPECT_STREQ(s.default_cable_maker_name, "Maker");
}

}  // namespace testsupport
