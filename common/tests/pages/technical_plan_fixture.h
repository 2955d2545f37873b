// The setting of the technical plan store's tests: a project store of the current signature with
// field 1 current, the store's state reset and its unit set; every store closed afterwards.
#pragma once

#include <string>

#include <tabulon.h>

#include <testsupport/module_fixture.h>

#include "common/pages/technical_plan_store.h"
#include "common/project/project_store.h"

namespace commontest {

class TechnicalPlanFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    MakeProject("ProjectData for Brinvexo STROVAN V100L");
    settings.current_field = 1;
    ond->project_version_code = 39;
    common::TechnicalPlans() = common::TechnicalPlanState();
    common::SetTechnicalPlanUnit(common::kTechnicalPlanUnit);
  }
  void TearDown() override {
    DataBaseUnitClose(common::kTechnicalPlanUnit);
    if (common::Stores().projectOpen) DataBaseUnitClose(common::kProjectStoreUnit);
    ModuleFixture::TearDown();
  }
  // The store's file in field 1's folder ("Muszaki.Dat", or with the extension given).
  std::string StorePath(const char* extension = ".Dat") { return FieldFolder(1) + "\\Muszaki" + extension; }
  // The signature of the store open on the technical plan unit.
  std::string Signature() {
    char name[65] = {0};
    DataBaseNameRead(common::kTechnicalPlanUnit, 0, 1, name, 64);
    return name;
  }
};

}  // namespace commontest
