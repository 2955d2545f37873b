// A flat list file of the field ("BusWire.Inf", "FitConnect.Inf", "Place.Inf") as a step makes
// it: its header and the records of the pages so far in memory, written beside the old file and
// renamed over it after the run's last page. A step stopped on the way leaves the old file whole.
#pragma once

#include <stddef.h>

#include <string>

namespace analyra {

class FlatListWriter {
 public:
  // The field folder's "<base>.Inf".
  explicit FlatListWriter(const char* base) : base_(base) {}

  // A new list of the header's bytes for a run of pageCount pages (written at once for none).
  void Reset(const char* header, size_t headerBytes, int pageCount);
  void Append(const void* data, size_t size) { bytes_.append(static_cast<const char*>(data), size); }
  // After a page: the list is written when it was the last.
  void PageDone(int page);
  // Writes the list as it stands; false when the file could not be replaced.
  bool Write() const;
  const std::string& Bytes() const { return bytes_; }

 private:
  const char* base_;
  std::string bytes_;
  int lastPage_ = 0;
};

}  // namespace analyra
