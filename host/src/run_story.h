// The story of a run on the terminal: the script's trace goes to a log file, and the terminal
// gets one line per block of the script, with what the block's echo lines say came of it.
//
// A block starts at a comment line "# ---- <caption> ----" and runs to the next such line; a
// line "# ---- End of <...> ----" ends the block without starting one. Actions outside every
// block have no line of their own: their echo texts are printed as they come.
//
// The story also knows which SVG pictures each action writes (svg, editor-svg, the paint of an
// editor window or a dialog control to a ".svg" path), so that the index page can show each with
// the caption of the block that drew it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "script.h"

namespace host {

struct ScriptBlock {
  std::string caption;  // UTF-8, as the marker line writes it
  int firstLine = 0;    // the marker line
  int lastLine = 0;     // the last line that belongs to the block
};

// The blocks of a script's text, in order.
std::vector<ScriptBlock> ScriptBlocks(const std::string& text);

// The Windows paths of the SVG pictures an action writes, as the script writes them (UTF-8).
std::vector<std::string> SvgPathsOf(const Action& action);

// A picture the run wrote, with the caption of the block whose action wrote it (empty outside
// every block).
struct RunPicture {
  std::string hostPath;
  std::string caption;
  int line = 0;
};

class RunStory {
 public:
  // Without a terminal the story only keeps the pictures (the trace is on the terminal then).
  RunStory(const std::string& scriptText, std::ostream* terminal);

  // Before each action is played.
  void OnAction(const Action& action);
  // At the end of the run: the last block's line, or the line of the block that failed with the
  // failure ("line N: what failed"; the line of the last action played when it names none).
  void Finish(bool failed, const std::string& failure = std::string());

  // The pictures the played actions named that exist now, in the order they were written.
  std::vector<RunPicture> Pictures() const;
  int BlockCount() const { return static_cast<int>(blocks_.size()); }

 private:
  int BlockOf(int line) const;  // index into blocks_, -1 outside every block
  void EndBlock(bool failed, const std::string& failure = std::string());

  std::ostream* terminal_;
  std::vector<ScriptBlock> blocks_;
  int current_ = -1;  // the block whose actions are playing
  int lastLine_ = 0;  // the line of the action playing last
  std::vector<std::string> said_;  // the current block's echo texts
  std::vector<RunPicture> named_;
};

}  // namespace host
