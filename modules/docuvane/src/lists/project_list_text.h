// The text list of the project lists: the facility head, the field list, the field-to-place list
// and the three lists of fields without places or without a listing. The same lines go to the
// preview and to the ".Txt" file.
#pragma once

#include <functional>
#include <string>

#include "lists/project_list_model.h"
#include "lists/project_list_settings.h"

namespace docuvane {

// A line built column by column: each column that is on has a width, and its position is the sum
// of the widths before it. With TABs, a TAB goes in front of every column once the line holds text
// (an empty column too); without, a non-empty column is padded with blanks to its position. The line
// is cut at the limit.
class ListLine {
 public:
  ListLine(bool tabs, size_t limit) : tabs_(tabs), limit_(limit) {}
  void Column(int width, const std::string& text);
  const std::string& text() const { return text_; }

 private:
  bool tabs_;
  size_t limit_;
  size_t position_ = 0;
  std::string text_;
};

constexpr size_t kListLineLimit = 259;
constexpr size_t kHeadLineLimit = 255;

// Builds the text list; every line goes to `line` (without line ends). `stopped` is asked between
// fields. False when it stopped.
bool BuildProjectTextList(const ProjectListSettings& settings, int mountingColumn, ProjectListSource& source,
                          const ProjectListTexts& texts, const std::function<bool()>& stopped,
                          const std::function<void(const std::string&)>& line);

}  // namespace docuvane
