// A growable array of packed records in one fixed global block (ZarvoMemLock): the analysis lists
// grow past 100,000 records on the analysis worker thread, and a growth that cannot be had shows
// "Memory Allocation Error:1" and leaves the list as it was, so that nothing is written past a
// block. Records are copied bytewise (they are packed).
#pragma once

#include <stdint.h>
#include <string.h>

#include "common/base/memory_blocks.h"

namespace analyra {

template <class T>
class GrowableList {
 public:
  GrowableList() = default;
  GrowableList(const GrowableList&) = delete;
  GrowableList& operator=(const GrowableList&) = delete;
  // The block is given back by Clear; the lists are emptied at the end of every run, and a static
  // destructor would run at process exit after the memory functions' own state is gone.
  ~GrowableList() = default;

  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  T& operator[](int i) { return items_[i]; }
  const T& operator[](int i) const { return items_[i]; }
  const T* data() const { return items_; }

  // Appends a copy of the record; false (the list unchanged) when the block could not grow.
  bool Append(const T& item) {
    if (!ReserveOneMore()) return false;
    memcpy(static_cast<void*>(&items_[count_]), &item, sizeof(T));
    ++count_;
    return true;
  }
  // Room for one record more, the block doubled when it is full; false (the list unchanged) when
  // it could not grow.
  bool ReserveOneMore() { return count_ < capacity_ || Reserve(capacity_ ? capacity_ * 2 : kFirstCapacity); }
  // Room for at least n records; false (the list unchanged) when it could not be had.
  bool Reserve(int n) {
    if (n <= capacity_) return true;
    if (n > kMaxCapacity) n = kMaxCapacity;
    if (n <= capacity_) return false;
    void* block = nullptr;
    T* items = static_cast<T*>(ZarvoMemLock(&block, static_cast<DWORD>(n) * sizeof(T)));
    if (!items) {
      ZarvoMemFree(&block);
      return false;
    }
    if (count_) memcpy(static_cast<void*>(items), items_, static_cast<size_t>(count_) * sizeof(T));
    ZarvoMemFree(&block_);
    block_ = block;
    items_ = items;
    capacity_ = n;
    return true;
  }
  // n records, each a copy of fill; false (the list unchanged) when the room could not be had.
  bool Resize(int n, const T& fill) {
    if (n > capacity_ && !Reserve(n)) return false;
    for (int i = count_; i < n; ++i) memcpy(static_cast<void*>(&items_[i]), &fill, sizeof(T));
    count_ = n;
    return true;
  }
  void Swap(GrowableList& other) {
    GrowableList* a = this;
    void* block = a->block_;
    T* items = a->items_;
    const int count = a->count_, capacity = a->capacity_;
    a->block_ = other.block_, a->items_ = other.items_, a->count_ = other.count_, a->capacity_ = other.capacity_;
    other.block_ = block, other.items_ = items, other.count_ = count, other.capacity_ = capacity;
  }
  // Empties the list and gives its block back.
  void Clear() {
    ZarvoMemFree(&block_);
    items_ = nullptr;
    count_ = capacity_ = 0;
  }

 private:
  static constexpr int kFirstCapacity = 64;
  // The largest list whose block size a 32-bit size still holds.
  static constexpr int kMaxCapacity = static_cast<int>(0x7FFFFFFF / sizeof(T));

  void* block_ = nullptr;
  T* items_ = nullptr;
  int count_ = 0;
  int capacity_ = 0;
};

}  // namespace analyra
