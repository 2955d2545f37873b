// Five grid planes of a run's own (a walk over the pages of a field outside the module's sheet,
// such as a conversion or a usage count): while the object lives the page store loads into them;
// the planes the library pointed at before are put back when it ends.
#pragma once

#include <stdint.h>

#include <vector>

#include "libs/sheet/logical_page.h"

namespace sheet {

class RunPlanes {
 public:
  RunPlanes() : kept_(Planes()) {
    for (std::vector<uint32_t>& p : planes_) p.assign(kGridCells, 0);
    LogicalGridPlanes& loader = Planes();
    loader.halo = planes_[0].data();
    loader.leir = planes_[1].data();
    loader.wire = planes_[2].data();
    loader.kieg = planes_[3].data();
    loader.term = planes_[4].data();
  }
  ~RunPlanes() { Planes() = kept_; }
  RunPlanes(const RunPlanes&) = delete;
  RunPlanes& operator=(const RunPlanes&) = delete;

 private:
  LogicalGridPlanes kept_;
  std::vector<uint32_t> planes_[5];
};

}  // namespace sheet
