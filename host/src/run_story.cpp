// The story of a run on the terminal, and the pictures of its blocks.

#include "run_story.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>

#include "standin/codepage.h"
#include "standin/path_map.h"

namespace host {

namespace {

// Turns a script's text into line ranges and follows the played actions through them. The
// constructor cuts the text into blocks once; OnAction then maps an action's line to a block and,
// when that differs from the current one, has EndBlock print the line of the block just left. Echo
// texts and picture paths pile up in between. Finish flushes the last block, so it must come after
// the last OnAction, and Pictures filters the collected paths by what is on disk when it is
// called.
constexpr const char* kEndPrefix = "End of ";

// The caption of a marker line "# ---- <caption> ----", or false for any other line.
bool MarkerCaption(const std::string& line, std::string& caption) {
  // Needs four or more dashes on both sides, set off by white space; the closing \s* also takes
  // the carriage return that getline leaves on CRLF text.
  static const std::regex marker(R"(^\s*#\s*-{4,}\s+(.*\S)\s+-{4,}\s*$)");
  std::smatch m;
  if (!std::regex_match(line, m, marker)) return false;
  caption = m[1].str();
  return true;
}

bool IsSvgPath(const std::string& path) {
  return path.size() > 4 && strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

}  // namespace

std::vector<ScriptBlock> ScriptBlocks(const std::string& text) {
  std::vector<ScriptBlock> blocks;
  bool open = false;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::string caption;
    if (!MarkerCaption(line, caption)) continue;
    if (open) blocks.back().lastLine = number - 1;
    open = caption.compare(0, strlen(kEndPrefix), kEndPrefix) != 0;
    if (open) blocks.push_back(ScriptBlock{caption, number, number});
  }
  // A block without an end marker runs to the last line of the text.
  if (open) blocks.back().lastLine = number;
  return blocks;
}

std::vector<std::string> SvgPathsOf(const Action& action) {
  std::vector<std::string> paths;
  switch (action.kind) {
    case ActionKind::Svg:
    case ActionKind::EditorSvg:
    case ActionKind::PrintSvg:
    case ActionKind::DxfSvg: paths.push_back(action.text); break;
    case ActionKind::EditorWindow:
      if (action.number == 2) paths.push_back(action.text);  // paint
      break;
    case ActionKind::Element:
      if (action.name == "element-tool") paths.push_back(action.text);  // element-tool paint
      break;
    case ActionKind::Dialog:
    case ActionKind::Window:
    case ActionKind::FileDialog:
      for (const DialogStep& step : action.steps)
        if (step.kind == DialogStep::Paint) paths.push_back(step.text);
      break;
    default: break;
  }
  // Paint steps may also name text files, which are dropped here.
  paths.erase(std::remove_if(paths.begin(), paths.end(), [](const std::string& p) { return !IsSvgPath(p); }),
              paths.end());
  return paths;
}

RunStory::RunStory(const std::string& scriptText, std::ostream* terminal)
    : terminal_(terminal), blocks_(ScriptBlocks(scriptText)) {}

int RunStory::BlockOf(int line) const {
  const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), line,
                                      [](int l, const ScriptBlock& b) { return l < b.firstLine; });
  if (after == blocks_.begin()) return -1;
  const ScriptBlock& b = *(after - 1);
  return line <= b.lastLine ? static_cast<int>(after - 1 - blocks_.begin()) : -1;
}

void RunStory::EndBlock(bool failed, const std::string& what) {
  // "line N: text" names its own line; without one the failure is the last action's.
  std::string at = "line " + std::to_string(lastLine_), detail;
  if (what.compare(0, 5, "line ") == 0 && what.find(": ") != std::string::npos) {
    at = what.substr(0, what.find(": "));
    detail = what.substr(what.find(": "));
  } else if (!what.empty()) {
    detail = ": " + what;
  }
  const std::string failure = " FAILED at " + at + detail + " (the trace log holds the run up to there)";
  if (terminal_ && current_ >= 0) {
    std::string line = "  " + blocks_[current_].caption + ":";
    for (const std::string& text : said_) line += " " + text;
    line += failed ? failure : said_.empty() ? std::string(" done") : std::string();
    *terminal_ << line << std::endl;
  } else if (terminal_ && failed) {
    *terminal_ << " " << failure << std::endl;
  }
  // Cleared even without a terminal, or the texts would pass to the next block.
  said_.clear();
}

void RunStory::OnAction(const Action& action) {
  const int block = BlockOf(action.line);
  if (block != current_) {
    // Must run before current_ and lastLine_ change, as EndBlock reads both.
    EndBlock(false);
    current_ = block;
  }
  lastLine_ = action.line;
  if (action.kind == ActionKind::Echo) {
    if (current_ >= 0)
      said_.push_back(action.text);
    else if (terminal_)
      *terminal_ << "  " << action.text << std::endl;
  }
  const std::string caption = current_ >= 0 ? blocks_[current_].caption : std::string();
  for (const std::string& path : SvgPathsOf(action)) {
    const std::string hostPath = standin::MapPath(standin::FromUtf8(path, CP_1250).c_str());
    // A picture written again shows what its last writer drew.
    named_.erase(std::remove_if(named_.begin(), named_.end(),
                                [&hostPath](const RunPicture& p) { return p.hostPath == hostPath; }),
                 named_.end());
    named_.push_back(RunPicture{hostPath, caption, action.line});
  }
}

void RunStory::Finish(bool failed, const std::string& failure) {
  // A failure outside every block is still reported.
  if (failed || current_ >= 0) EndBlock(failed, failure);
  current_ = -1;
}

std::vector<RunPicture> RunStory::Pictures() const {
  std::vector<RunPicture> pictures;
  std::error_code ec;
  // With the error code, a path that cannot be examined is left out instead of throwing.
  for (const RunPicture& p : named_)
    if (std::filesystem::is_regular_file(p.hostPath, ec)) pictures.push_back(p);
  return pictures;
}

}  // namespace host
