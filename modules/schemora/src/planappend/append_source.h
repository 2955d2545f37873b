// The source of a plan append made current for a while: its facility's name (when it is another
// facility) and its field in the open project's records, and, for reading its field store, the
// store's unit in place of the open field's with the module's place, bus-wire and strip tables
// kept aside. Everything is put back when the scope ends.
#pragma once

#include <memory>

#include "common/project/plan_data_segments.h"
#include "records/system_state_block.h"

namespace schemora {

class AppendSourceNames {
 public:
  AppendSourceNames();
  ~AppendSourceNames();
  AppendSourceNames(const AppendSourceNames&) = delete;
  AppendSourceNames& operator=(const AppendSourceNames&) = delete;

 private:
  int field_ = -1;
  char name_[sizeof SystemStateBlock::project_name] = {};
  bool named_ = false;
};

// The source's field store on `unit` read through the module's own loaders: what they load into
// the module's tables is the source's until the scope ends (and is freed then).
class AppendSourceStore {
 public:
  explicit AppendSourceStore(int unit);
  ~AppendSourceStore();
  AppendSourceStore(const AppendSourceStore&) = delete;
  AppendSourceStore& operator=(const AppendSourceStore&) = delete;

 private:
  AppendSourceNames names_;
  int unit_ = 0;
  bool fieldOpen_ = false;
  std::unique_ptr<common::PlanDataState> plan_;
};

}  // namespace schemora
