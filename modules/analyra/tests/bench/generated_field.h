// The setting of the benchmarks over generated fields: the fixture's sheet (and what else its
// base brings), the run flag on, field 1 current, the generated bus wires named; closed again with
// the run's lists and the drawing store emptied.
#pragma once

#include <string.h>

#include <drawcore.h>
#include <testsupport/analysis_generator.h>

#include "common/project/plan_data_segments.h"
#include "potentials/potential_lists.h"
#include "records/ond.h"

namespace analyratest {

template <typename Base>
class GeneratedField : public Base {
 public:
  void TestBody() override {}
  void Open() {
    this->SetUp();
    this->ond->OperationRunFlag = 1;
    this->settings.current_field = 1;
    this->settings.connection_mark_radius = 1.0;
    testsupport::NameGeneratedBusWires(&common::PlanData().busWires);
  }
  void Close() {
    analyra::ClearListsAtRunEnd();
    DrawingDataAdress(1);
    grafik_layers_clear();
    memset(&common::PlanData().busWires, 0, sizeof common::PlanData().busWires);
    this->TearDown();
  }
  PlanStateRecord& Plan() { return this->plan; }
};

}  // namespace analyratest
