// The setting of the registry engine's tests on a field: project "Proj" under "C:\Projects\" with
// field 1 current, its store current (version code 39) and the run flag set.
#pragma once

#include <testsupport/dialog_module_fixture.h>

#include "records/ond.h"
#include "records/project_settings_record.h"

namespace planregistry {

class RegistryFieldFixture : public testsupport::DialogModuleFixture {
 protected:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    MakeProject(nullptr, 1);
    settings.current_field = 1;
    ond->project_version_code = 39;
    ond->OperationRunFlag = 1;
  }
};

}  // namespace planregistry
