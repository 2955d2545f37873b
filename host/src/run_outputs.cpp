/*
 * Finds what a run left under the drive root by comparing two snapshots of the tree, then words it
 * as lines of text. The earlier snapshot must come from StampTree on the same root. RunOutputs
 * takes the later one itself and keeps the files of a known kind that are new or changed.
 * OutputLines aligns them in columns and folds the pictures shown on the index page into one line.
 * Paths are matched as text relative to the root with '/' between folders.
 */
#include "run_outputs.h"

#include <stdio.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Also the mark by which OutputLines knows the pictures it may fold together, so SVG files must
// keep this kind.
constexpr const char* kPicture = "picture";
// In lower case because it is compared with a lowered path, and with its last '/' so that only
// what lies inside the folder matches.
constexpr const char* kRecycleBin = "zarvowin32/recyclebin/";

// The columns a text takes on the terminal: its UTF-8 characters.
size_t Columns(const std::string& text) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so an accented letter of
  // two bytes counts as one.
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// A path under root, '/' between its folders ("" when it is not under root).
std::string Under(const std::string& path, const std::string& root) {
  std::error_code ec;
  fs::path base = fs::absolute(root, ec).lexically_normal();
  // A root with a trailing slash ends in an empty component, which is dropped here.
  if (!base.has_filename()) base = base.parent_path();
  const fs::path relative = fs::absolute(path, ec).lexically_normal().lexically_relative(base);
  const std::string text = relative.generic_string();
  return text.empty() || text.rfind("..", 0) == 0 ? std::string() : text;
}

}  // namespace

// Links every regular file's relative path to its size and time. Errors do not throw: an error in
// the walk ends it with what was gathered so far, so a root that cannot be opened gives an empty
// map.
TreeStamps StampTree(const std::string& root) {
  TreeStamps stamps;
  std::error_code ec;
  const fs::path base(root);
  for (fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError)) continue;
    FileStamp stamp;
    stamp.size = it->file_size(fileError);
    stamp.time = it->last_write_time(fileError);
    if (fileError) continue;
    stamps[it->path().lexically_relative(base).generic_string()] = stamp;
  }
  return stamps;
}

// Judges by the extension alone, in any case: "Plan.DXF" is a DXF drawing. An empty result means
// the file is not reported.
std::string OutputKind(const std::string& path) {
  // The documents the system writes for its users. Everything else under the drive root is the
  // system's own: stores (.Sta, .Msf, .Dat, .Grf, .Lbk ...), settings (.ini, .xml), journals,
  // logs, the recycle bin's copies.
  static const std::map<std::string, std::string> kKinds = {
      {".svg", kPicture},          {".jpg", "JPEG picture"},   {".jpeg", "JPEG picture"},
      {".bmp", "bitmap picture"},  {".dxf", "DXF drawing"},    {".dbf", "dBase table"},
      {".xls", "workbook"},        {".html", "HTML page"},     {".htm", "HTML page"},
      {".csv", "CSV"},             {".txt", "text list"},      {".pdf", "PDF"},
      {".zpk", "archive"},
  };
  const auto kind = kKinds.find(Lower(fs::path(path).extension().string()));
  return kind == kKinds.end() ? std::string() : kind->second;
}

std::vector<RunOutput> RunOutputs(const std::string& root, const TreeStamps& before) {
  std::vector<RunOutput> outputs;
  for (const auto& [path, stamp] : StampTree(root)) {
    const std::string kind = OutputKind(path);
    // The recycle bin holds the system's copies of the files it deleted, whatever their kind.
    if (kind.empty() || Lower(path).rfind(kRecycleBin, 0) == 0) continue;
    const auto old = before.find(path);
    // A file rewritten at the same size still counts through its new time. Files the run deleted
    // do not appear, as only the later snapshot is walked.
    if (old != before.end() && old->second.size == stamp.size && old->second.time == stamp.time) continue;
    outputs.push_back({path, kind, stamp.size});
  }
  return outputs;
}

// Steps by 1024 with one decimal: 1023 gives "1023 bytes" and 1536 gives "1.5 KB".
std::string SizeText(uintmax_t bytes) {
  char text[32];
  if (bytes < 1024)
    snprintf(text, sizeof text, "%ju bytes", bytes);
  else if (bytes < 1024 * 1024)
    snprintf(text, sizeof text, "%.1f KB", static_cast<double>(bytes) / 1024);
  else
    snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024 * 1024));
  return text;
}

std::vector<std::string> OutputLines(const std::vector<RunOutput>& outputs, const std::string& root,
                                     const std::vector<std::string>& shownOnIndex, const std::string& indexPath) {
  // Brought to the same relative form as RunOutput's path, or the lookup below would not match. A
  // picture outside the root turns into an empty text.
  std::set<std::string> onIndex;
  for (const std::string& p : shownOnIndex)
    onIndex.insert(Under(p, root));
  std::vector<const RunOutput*> listed;
  size_t pictures = 0, pathWidth = 0, kindWidth = 0;
  uintmax_t pictureBytes = 0;
  for (const RunOutput& o : outputs) {
    if (o.kind == kPicture && onIndex.count(o.path)) {
      ++pictures;
      pictureBytes += o.size;
      continue;
    }
    listed.push_back(&o);
    // The widths come from the listed rows only, and from all of them, so the unsigned
    // subtractions below cannot go under zero.
    pathWidth = std::max(pathWidth, Columns(o.path));
    kindWidth = std::max(kindWidth, o.kind.size());
  }
  std::vector<std::string> lines;
  if (outputs.empty()) {
    lines.push_back("outputs of the run: none");
    return lines;
  }
  lines.push_back("outputs of the run (" + std::to_string(outputs.size()) + " files under the drive root):");
  for (const RunOutput* o : listed) {
    std::string line = "  " + o->path;
    // Pads by columns rather than bytes to keep names with accented letters aligned. With a widest
    // path of 12, one of 9 gets 12 - 9 + 2 = 5 spaces.
    line.append(pathWidth - Columns(o->path) + 2, ' ');
    line += o->kind;
    line.append(kindWidth - o->kind.size() + 2, ' ');
    lines.push_back(line + SizeText(o->size));
  }
  if (pictures) {
    std::string line = "  " + std::to_string(pictures) + (pictures == 1 ? " picture" : " pictures") + " (SVG, " +
                       SizeText(pictureBytes) + ")";
    if (!indexPath.empty())
      line += ", shown on the index page " + Under(indexPath, root);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace host
