// The HTML form of the function list: a Windows-1250 page through the XML writer with its head
// (title, content type, style classes), five comments, the optional headline and project data
// blocks, per field its header and its device and terminal tables (summed per place with rowspans,
// or flat), and the footer with the list date and the company sign. The markup is the writer's
// own; every text from the project, the settings or the company sign is escaped. Written beside
// the target and put in place by Finish, or by FinishStopped without footer and end tags.
#pragma once

#include <stdint.h>

#include <string>

#include "common/project/project_records.h"
#include "common/xml/html_document.h"
#include "functionlist/function_list_lines.h"
#include "functionlist/function_list_settings.h"

namespace docuvane {

constexpr char kFunctionListHtmlTitle[] = "Brinvexo STROVAN 'Functions list'";

struct FunctionListHtmlOptions {
  ProjectHeaderRecord project{};
  std::string projectName;
  std::string userName;
  std::string listTime;    // date and time with seconds
  std::string madeOnDate;  // the footer's date
  std::string company, town, street;
  // Plan texts 27, 88, 216, 240..245 and 246, where the plan text library has them.
  std::string madeOnLabel = "K\xe9sz\xfclt:.................";
  std::string facilityLabel = "L\xe9tes\xedtm\xe9ny:";
  std::string projectLabel = "Munkasz\xe1m:";
  std::string detailLabels[6] = {"Megrendel\xf5:", "C\xedm:", "Tervez\xf5:", "Kivitelez\xf5:", "\xdczemeltet\xf5:",
                                 "Megjegyz\xe9s:"};
  std::string listTimeLabel = "Lista ideje:";
};

// W: the larger of the shown device and terminal column widths' sums, at least 600.
int ComputeListHtmlWidth(const FunctionListSettings& s);
// "#rrggbb" of a colour held as red | green << 8 | blue << 16.
std::string HtmlColorText(uint32_t colour);

class FunctionListHtml : public xml::HtmlDocument {
 public:
  FunctionListHtml(std::string path, const FunctionListSettings& settings, FunctionListHtmlOptions options);
  FunctionListHtml(const FunctionListHtml&) = delete;
  FunctionListHtml& operator=(const FunctionListHtml&) = delete;
  // Opens the file and writes the page's beginning; false when it could not.
  bool Create();
  // The field's header and tables (nothing for a field without lines); false when a write failed.
  bool Field(const FunctionListField& field);
  // The footer and end tags, then the file put in place.
  bool Finish();

 private:
  void Cell(const char* align, int width, int rowspan, int colspan, uint32_t colour, bool bold, int size,
            const std::string& text);
  void DataCell(int width, int rowspan, bool bold, const std::string& text, const char* align = "left");
  void BeginListTable(uint32_t colour);
  void EndListTable();
  void FixedTable();
  void Spacer();
  void Comment(const std::string& text);
  void HeadLine();
  void ProjectData();
  void DetailFrame(const std::vector<std::pair<std::string, std::string>>& rows);
  void ColumnHeader(const char* title, bool devices);
  void SummedSection(const FunctionListField& field, bool devices);
  void FlatSection(const FunctionListField& field, bool devices);
  void PointCells(const FunctionListLine& line, bool devices);
  std::string ProjectNameLine() const;
  const ListColumn& Device(int i) const { return settings_.html.devices[i]; }
  const ListColumn& Terminal(int i) const { return settings_.html.terminals[i]; }

  std::string path_;
  const FunctionListSettings& settings_;
  FunctionListHtmlOptions options_;
  int width_ = 600;
  bool font_ = true;
};

}  // namespace docuvane
