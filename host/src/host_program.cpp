// The host program: options, the drive root, the script file and the run.

#include "host_program.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "index_page.h"
#include "run_outputs.h"
#include "run_story.h"
#include "runner.h"
#include "script.h"
#include "standin/path_map.h"

namespace host {

namespace fs = std::filesystem;

// Begins from a fresh HostOptions, so nothing of an earlier parse survives. On false, error holds
// the reason and options may be partly filled. Options and the script path may come in any order.
// An unknown option is refused even beside --help, because the loop meets it before help is looked
// at.
bool ParseHostArguments(int argc, const char* const* argv, HostOptions& options, std::string& error) {
  options = HostOptions{};
  options.story = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--root") {
      if (i + 1 >= argc) {
        error = "--root needs a folder";
        return false;
      }
      // The index steps over the folder name, so the loop does not take it for an option or for
      // the script.
      options.root = argv[++i];
    } else if (arg == "--scratch") {
      options.scratch = true;
    } else if (arg == "--keep") {
      options.keep = true;
    } else if (arg == "--verbose") {
      options.story = false;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (!arg.empty() && arg[0] == '-') {
      // A lone "-" ends here too, since it is not taken as a script name.
      error = "unknown option " + arg;
      return false;
    } else if (options.scriptPath.empty()) {
      options.scriptPath = arg;
    } else {
      error = "only one script";
      return false;
    }
  }
  // Help and version need no script, so they leave before the checks of which options belong
  // together.
  if (options.help || options.version) return true;
  if (options.scriptPath.empty()) {
    error = "no script given";
    return false;
  }
  if (options.scratch && options.root.empty()) {
    error = "--scratch copies the tree that --root names: give --root";
    return false;
  }
  // Together with the check above, --keep is accepted only when both --scratch and --root are
  // given.
  if (options.keep && !options.scratch) {
    error = "--keep keeps the scratch copy: give --scratch";
    return false;
  }
  return true;
}

std::string HostVersion() {
#ifdef ZARVO_VERSION
  return std::string("zarvohost ") + ZARVO_VERSION + ", the stand-in host of Zarvo Strovan";
#else
  return "zarvohost, the stand-in host of Zarvo Strovan";
#endif
}

std::string HostUsage() {
  std::string usage =
      "usage: zarvohost [--scratch [--keep]] [--verbose] [--root <drive-root folder>] <script>\n"
      "       zarvohost --help | --version\n"
      "\n"
      "Starts the system in the stand-in host and plays the script: a text file of actions, one a line.\n"
      "  --root <folder>  the folder that stands for the drive C:\\ (the installation tree, build/install)\n"
      "  --scratch        runs on a fresh copy of that folder, so that the tree stays as it was; the\n"
      "                   copy is removed at the end\n"
      "  --keep           keeps the scratch copy with the run's outputs (pictures, index.html, trace)\n"
      "  --verbose        the whole trace on the terminal instead of one line per block of the script\n"
      "\n"
      "Actions (docs/SCRIPTS.md lists every command, dialog and control with an example of each):\n";
  // The action list is asked of the script module, so the help text holds no second copy of it to
  // keep in step.
  for (const std::string& line : ScriptActionWords()) usage += "  " + line + "\n";
  usage +=
      "\n"
      "Exit codes: 0 the script ran to its end; 1 a line of the script is wrong or a step failed (the\n"
      "terminal names the line and the step); 2 bad options, or the script or the drive root cannot be\n"
      "read; 3 the system could not be started.\n";
  return usage;
}

// Returns the new folder's path, or an empty string with the reason in error. The caller owns the
// folder from then on: RunHost removes it or tells the user that it stays.
std::string CopyToScratch(const std::string& tree, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(tree, ec)) {
    error = "the installation tree " + tree + " is not a folder";
    return std::string();
  }
  const char* tmp = getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp overwrites the six X in place, so after the call
  // pattern is the real folder name.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zarvohost-XXXXXX";
  if (!mkdtemp(&pattern[0])) {
    error = "cannot make a temporary folder " + pattern;
    return std::string();
  }
  // Symbolic links are copied as links and not followed, so a relative link that stays inside the
  // tree leads to the copy's own file.
  fs::copy(tree, pattern, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (ec) {
    error = "cannot copy " + tree + " to " + pattern + ": " + ec.message();
    return std::string();
  }
  return pattern;
}

namespace {

constexpr const char* kTraceLogPath = "C:\\ZarvoWin32\\Tmp\\zarvohost-trace.log";

// A stream buffer that writes to two others: the errors go to the terminal and into the trace log.
class TeeBuffer : public std::streambuf {
 public:
  TeeBuffer(std::streambuf* first, std::streambuf* second) : first_(first), second_(second) {}

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    // Both results are taken before they are combined, so the second buffer gets the character
    // even when the first refuses it.
    const bool a = first_->sputc(static_cast<char>(c)) != traits_type::eof();
    const bool b = second_->sputc(static_cast<char>(c)) != traits_type::eof();
    return a && b ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::streamsize a = first_->sputn(s, n), b = second_->sputn(s, n);
    // The shorter count is reported: 10 characters taken by one and 6 by the other give 6, which
    // the stream sees as a short write.
    return std::min(a, b);
  }
  int sync() override { return first_->pubsync() == 0 && second_->pubsync() == 0 ? 0 : -1; }

 private:
  // Both buffers are borrowed and must outlive this one.
  std::streambuf* first_;
  std::streambuf* second_;
};

// The trace log's stream buffer: every line goes to the log, and the notes (a box that took its
// default answer, a file the system refused, threads left at the shut-down ...) go to the terminal
// too, since they tell the user of something the run did not say it would.
class TraceBuffer : public std::streambuf {
 public:
  TraceBuffer(std::streambuf* log, std::ostream& terminal) : log_(log), terminal_(terminal) {}
  // Hands on a last line that never got its newline, so the log's buffer and the terminal must
  // still exist here. In RunHost traceFile is declared before the TraceBuffer and is therefore
  // destroyed after it.
  ~TraceBuffer() override { EndLine(); }

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    // Characters are gathered because a note can be recognised only once its line is complete.
    line_ += static_cast<char>(c);
    if (c == '\n') EndLine();
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    // The cast keeps the byte 0xFF apart from the end-of-file value: as a negative char it would
    // equal eof and overflow would drop it.
    for (std::streamsize i = 0; i < n; ++i) overflow(static_cast<unsigned char>(s[i]));
    return n;
  }
  int sync() override {
    // A flush in mid-line sends the piece gathered so far to the log, and the next character
    // begins a new line_.
    EndLine();
    return log_->pubsync() == 0 ? 0 : -1;
  }

 private:
  void EndLine() {
    if (line_.empty()) return;
    log_->sputn(line_.data(), static_cast<std::streamsize>(line_.size()));
    const size_t text = line_.find_first_not_of(' ');
    // The indentation is skipped for the test and replaced by two blanks on the terminal: "
    // note: box closed" is shown as "  note: box closed". A piece without its newline goes to the
    // log alone.
    if (text != std::string::npos && line_.compare(text, 6, "note: ") == 0 && line_.back() == '\n')
      terminal_ << "  " << line_.substr(text) << std::flush;
    line_.clear();
  }

  std::streambuf* log_;
  std::ostream& terminal_;
  std::string line_;
};

// The start-up times of the run on one line: how many starts, the first (which loads everything
// from the disk) and the slowest of the others.
void SayStartupTimes(const std::vector<ScriptRunner::StartupTimes>& startups, std::ostream& out) {
  if (startups.empty()) return;
  char line[320];
  // n is where the next piece of the line is to be written.
  int n = snprintf(line, sizeof line, "start-ups: %zu; start-up to signed in: first %.1f ms", startups.size(),
                   startups.front().signedIn);
  double signedIn = 0, running = 0;
  // The first start is left out of the maximum: sign-in times of 900, 120 and 150 ms give "first
  // 900.0 ms, the others at most 150.0 ms".
  for (size_t i = 1; i < startups.size(); ++i) {
    signedIn = std::max(signedIn, startups[i].signedIn);
    running = std::max(running, startups[i].running);
  }
  if (startups.size() > 1) n += snprintf(line + n, sizeof line - n, ", the others at most %.1f ms", signedIn);
  n += snprintf(line + n, sizeof line - n, "; to running: first %.1f ms", startups.front().running);
  if (startups.size() > 1) snprintf(line + n, sizeof line - n, ", the others at most %.1f ms", running);
  out << line << std::endl;
}

}  // namespace

// The script is read and parsed before the drive root is touched, so a script with a wrong line
// costs no scratch copy. After that the order is fixed: set the root, map the log's path, stamp
// the tree, run, close the log, then report what was written.
int RunHost(const HostOptions& options, std::ostream& out, std::ostream& err) {
  const auto begun = std::chrono::steady_clock::now();
  std::error_code fileError;
  // On Linux a folder can be opened as a file stream and fails only when read, so it is caught
  // first and gets its own message.
  if (fs::is_directory(options.scriptPath, fileError)) {
    err << "error: the script " << options.scriptPath << " is a folder, not a file" << std::endl;
    return kExitUsage;
  }
  std::ifstream in(options.scriptPath, std::ios::binary);
  std::ostringstream text;
  // Inserting a stream buffer that yields no characters sets the fail bit of text, so an empty
  // file also enters this branch and is told from a real failure by its size.
  if (!in || !(text << in.rdbuf()) || in.bad()) {
    // An empty file reads nothing and is an empty script; anything else that fails is unreadable.
    if (!in.is_open() || in.bad() || !fs::is_regular_file(options.scriptPath, fileError) ||
        fs::file_size(options.scriptPath, fileError) != 0) {
      err << "error: cannot read the script " << options.scriptPath << std::endl;
      return kExitUsage;
    }
  }
  const Script script = ParseScript(text.str());
  if (!script.errors.empty()) {
    // Nothing runs: the lines are named where the user looks, on the terminal.
    for (const std::string& e : script.errors) out << "error: " << e << std::endl;
    out << "the script was not run: " << script.errors.size() << (script.errors.size() == 1 ? " line" : " lines")
        << " of " << options.scriptPath << " cannot be read" << std::endl;
    return kExitScriptFailed;
  }

  std::string root = options.root, scratchCopy;
  if (!root.empty()) {
    std::error_code ec;
    root = fs::absolute(root, ec).lexically_normal().string();
    // Normalising keeps a trailing slash: "/srv/x/../inst/" becomes "/srv/inst/" and then
    // "/srv/inst". The size check leaves "/" itself whole.
    if (!root.empty() && root.size() > 1 && root.back() == '/') root.pop_back();
    if (!fs::is_directory(root, ec)) {
      err << "error: the drive root " << options.root << " is not a folder" << std::endl;
      return kExitUsage;
    }
    if (options.scratch) {
      std::string error;
      const std::string copy = CopyToScratch(root, error);
      if (copy.empty()) {
        err << "error: " << error << std::endl;
        return kExitUsage;
      }
      if (options.keep) out << "scratch copy of " << root << ": " << copy << std::endl;
      scratchCopy = copy;
      // From here on the run sees only the copy as its drive; the user's tree was just the source.
      root = copy;
    }
    ZarvoSetDriveRoot(root.c_str());
  }

  // The trace goes to its log unless it is asked for on the terminal (or the log cannot be made).
  std::ofstream traceFile;
  // Mapped only after the drive root is set, since the log belongs on this run's drive.
  const std::string tracePath = standin::MapPath(kTraceLogPath);
  if (options.story) {
    std::error_code ec;
    fs::create_directories(fs::path(tracePath).parent_path(), ec);
    traceFile.open(tracePath, std::ios::binary | std::ios::trunc);
    if (traceFile)
      out << "trace of the script: " << tracePath << " (--verbose prints it here instead)" << std::endl;
    else
      err << "note: the trace log " << tracePath << " cannot be written: the trace follows here" << std::endl;
  }
  // Decided by the open log and not by options.story, so a log that cannot be made turns the run
  // into a verbose one.
  const bool story = traceFile.is_open();
  // Built in a verbose run too, but then the runner is given out and err directly and nothing is
  // written through these streams.
  TraceBuffer traceLines(traceFile.rdbuf(), out);
  std::ostream trace(&traceLines);
  TeeBuffer errors(err.rdbuf(), traceFile.rdbuf());
  std::ostream traceErrors(&errors);

  // What the drive root holds before the run: a document the run wrote is new or changed after it.
  const std::string driveRoot = ZarvoGetDriveRoot();
  // Must be taken before the runner starts: RunOutputs compares the tree with these stamps at the
  // end.
  const TreeStamps before = StampTree(driveRoot);
  RunStory runStory(text.str(), story ? &out : nullptr);
  int code;
  std::vector<std::string> showcase;
  {
    // The runner lives in a block of its own, so whatever it writes while being destroyed still
    // finds the log open. Its showcase is copied out before that.
    ScriptRunner runner(story ? trace : out, story ? traceErrors : err);
    runner.SetActionObserver([&runStory](const Action& a) { runStory.OnAction(a); });
    code = runner.Run(script);
    runStory.Finish(code != kExitOk, runner.FirstFailure());
    if (story) SayStartupTimes(runner.Startups(), out);
    showcase = runner.Showcase();
  }
  // Flushing moves an unfinished line out of the TraceBuffer into the file, so it has to come
  // before the close.
  trace.flush();
  traceFile.close();

  char took[64];
  // Counted from the entry to RunHost, so reading the script and copying the tree are included.
  snprintf(took, sizeof took, "%.1f s",
           std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
  out << "run: " << took << " (real time)" << std::endl;
  if (!scratchCopy.empty() && !options.keep && code == kExitOk) {
    // A scratch run that was not asked to keep its copy leaves nothing behind; a failed one keeps
    // it, so that its trace and what it wrote can be read.
    std::error_code ec;
    fs::remove_all(scratchCopy, ec);
    if (ec)
      err << "note: the scratch copy " << scratchCopy << " cannot be removed: " << ec.message() << std::endl;
    else
      out << "the scratch copy with the run's outputs is removed (--keep keeps it)" << std::endl;
    out << "exit code " << code << std::endl;
    // Leaves before the lists below, since the pictures and outputs they would name went with the
    // copy.
    return code;
  }
  if (!scratchCopy.empty() && !options.keep) out << "the scratch copy is kept, since the run failed" << std::endl;
  out << "drive root (C:\\): " << ZarvoGetDriveRoot() << std::endl;
  const std::vector<RunPicture> pictures = runStory.Pictures();
  // The showcase first: the pictures the script marked as what its run is there to show.
  if (!showcase.empty()) {
    out << "showcase:";
    for (size_t i = 0; i < showcase.size(); ++i) out << (i ? ", " : " ") << showcase[i];
    out << std::endl;
  }
  std::string index;
  std::vector<std::string> shownOnIndex;
  if (!pictures.empty()) {
    index = IndexPagePath(pictures);
    std::string error;
    if (WriteIndexPage(index, pictures, showcase, error)) {
      for (const RunPicture& p : pictures) shownOnIndex.push_back(p.hostPath);
      out << "pictures: " << pictures.size() << " SVG files, each under its block's caption in " << index
          << std::endl;
    } else {
      // With index and shownOnIndex both empty, the output lines below are not told of a page that
      // was not written.
      index.clear();
      err << "error: the index page of the pictures: " << error << std::endl;
      // A missing index page fails a run that was good until now, but the code of a run that had
      // already failed stands.
      if (code == kExitOk) code = kExitScriptFailed;
    }
  }
  for (const std::string& line : OutputLines(RunOutputs(driveRoot, before), driveRoot, shownOnIndex, index))
    out << line << std::endl;
  if (story) out << "trace: " << tracePath << std::endl;
  out << "exit code " << code << std::endl;
  return code;
}

}  // namespace host
