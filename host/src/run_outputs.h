// The outputs of a run: the documents the run wrote under the drive root, as the terminal lists
// them at the end (path under the drive root, kind, size).
//
// A file counts when the run wrote it (it is new under the drive root, or its size or time changed
// since the run began) and its kind is a document's, told by its extension: a picture, a DXF
// drawing, a dBase table, a workbook, an HTML page, a CSV file, a text list or report, a PDF, an
// archive. The stores, settings and work files that the system keeps up to date (".Sta", ".Msf",
// ".Dat", ".ini", journals, logs, the host's trace ...) are no outputs, whether or not they changed,
// nor are the recycle bin's copies of the files the system deleted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace host {

// The regular files under a folder, by their path under it ("ZarvoWin32/Tmp/a.svg"), with their
// size and last write time.
struct FileStamp {
  uintmax_t size = 0;
  std::filesystem::file_time_type time;
};
using TreeStamps = std::map<std::string, FileStamp>;
TreeStamps StampTree(const std::string& root);

// The document kind of a file by its extension ("DXF drawing" for "Plan.Dxf"), "" for a file that
// is no document (a store, a setting, a work file).
std::string OutputKind(const std::string& path);

struct RunOutput {
  std::string path;  // under the drive root, '/' between the folders
  std::string kind;
  uintmax_t size = 0;
};
// The documents under root that are new or changed against `before`, by path.
std::vector<RunOutput> RunOutputs(const std::string& root, const TreeStamps& before);

// "812 bytes", "12.4 KB", "3.1 MB".
std::string SizeText(uintmax_t bytes);

// The terminal's lines of the outputs, each document on a line of its own with its path, kind and
// size in columns; the pictures that `shownOnIndex` holds (host paths under root) are summed up on
// one line with the index page that shows them (indexPath, "" for none).
std::vector<std::string> OutputLines(const std::vector<RunOutput>& outputs, const std::string& root,
                                     const std::vector<std::string>& shownOnIndex, const std::string& indexPath);

}  // namespace host
