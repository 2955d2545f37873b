/*
 * Keeps the whole list in bytes_ until PageDone gets the page number given to Reset; the && chain
 * in Write reaches Commit only after creating and writing have both succeeded.
 */
#include "lists/flat_list_writer.h"

#include "common/base/atomic_file.h"
#include "common/fieldfiles/list_unit_support.h"

namespace analyra {

void FlatListWriter::Reset(const char* header, size_t headerBytes, int pageCount) {
  bytes_.assign(header, headerBytes);
  lastPage_ = pageCount;
  if (pageCount < 1) Write();
}

void FlatListWriter::PageDone(int page) {
  if (page == lastPage_) Write();
}

bool FlatListWriter::Write() const {
  common::AtomicFile file(common::fieldfiles::FieldListPath(base_, ".Inf"));
  return file.Create() && file.Write(bytes_.data(), bytes_.size()) && file.Commit();
}

}  // namespace analyra
