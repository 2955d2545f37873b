#include "common/base/atomic_file.h"

#include <utility>

namespace common {

AtomicFile::AtomicFile(std::string target, std::string temporary)
    : target_(std::move(target)), temporary_(temporary.empty() ? target_ + ".~tmp" : std::move(temporary)) {}

AtomicFile::~AtomicFile() {
  if (!done_) Discard();
}

void AtomicFile::CloseFile() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  file_ = INVALID_HANDLE_VALUE;
}

bool AtomicFile::Create() {
  CloseFile();
  failed_ = false;
  done_ = false;
  if (target_.empty()) return false;
  file_ = CreateFileA(temporary_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  return file_ != INVALID_HANDLE_VALUE;
}

bool AtomicFile::Write(const void* data, size_t size) {
  if (file_ == INVALID_HANDLE_VALUE || failed_ || (!data && size)) {
    failed_ = true;
    return false;
  }
  DWORD written = 0;
  if (size && (!WriteFile(file_, data, static_cast<DWORD>(size), &written, nullptr) || written != size))
    failed_ = true;
  return !failed_;
}

bool AtomicFile::Commit() {
  if (done_ || failed_ || target_.empty()) {
    Discard();
    return false;
  }
  // A temporary filled through its own calls is opened here for its flush.
  if (file_ == INVALID_HANDLE_VALUE)
    file_ = CreateFileA(temporary_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool ok = file_ != INVALID_HANDLE_VALUE && FlushFileBuffers(file_);
  CloseFile();
  ok = ok && MoveFileExA(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) {
    Discard();
    return false;
  }
  done_ = true;
  return true;
}

void AtomicFile::Discard() {
  CloseFile();
  DeleteFileA(temporary_.c_str());
  done_ = true;
}

}  // namespace common
