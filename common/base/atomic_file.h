// Writing a file whole or not at all. The bytes go to a temporary file beside the target; Commit
// flushes it to the disk, closes it and renames it over the target with write-through. A failure
// at any step, or a crash, leaves the old file or the new one, never a part: until the rename the
// target is untouched, and the rename replaces it in one step. An AtomicFile that was not
// committed removes its temporary when it goes. Paths are Windows paths.
//
//   common::AtomicFile file(path);
//   if (!file.Create() || !file.Write(data, size) || !file.Commit()) return false;  // old file kept
#pragma once

#include <stddef.h>

#include <string>

#include <windows.h>

namespace common {

class AtomicFile {
 public:
  // The temporary is the target's path + ".~tmp", or the one named (for a writer that fills it
  // through its own file calls, as the cable file's rewrite does).
  explicit AtomicFile(std::string target, std::string temporary = std::string());
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary (replacing one left behind) and keeps it open; false when it cannot.
  bool Create();
  // Appends the bytes to the open temporary; false when not all of them were written, and the
  // file can then not be committed.
  bool Write(const void* data, size_t size);
  // Flushes the temporary (opening it for that when it was filled through its own calls), closes
  // it and renames it over the target with write-through. True when the new file is in place;
  // false leaves the target as it was and the temporary removed.
  bool Commit();
  // Closes and removes the temporary; the target stays as it was.
  void Discard();

  HANDLE handle() const { return file_; }
  const std::string& temporary() const { return temporary_; }

 private:
  void CloseFile();

  std::string target_;
  std::string temporary_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  bool failed_ = false;
  bool done_ = false;
};

}  // namespace common
