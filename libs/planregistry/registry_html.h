// The HTML form of the plan registry: the head and header block, the registry rows that the layout
// pass hands on (volume, field and section headings, the column header, the data rows) and the
// footer, written through the XML writer, whole or not at all (beside the target, renamed by
// Finish). The markup is the writer's own; every text taken from the project, the settings or the
// company sign is escaped (& < > ") before it is written.
#pragma once

#include <functional>
#include <string>

#include "common/project/project_records.h"
#include "common/xml/html_document.h"
#include "registry_entries.h"
#include "plans_lists_settings.h"
#include "registry_layout.h"

namespace planregistry {

constexpr char kHtmlRegistryTitle[] = "Brinvexo STROVAN 'Plan Registry list'";
constexpr char kHtmlRegistryMetaContent[] = "Brinvexo STROVAN V9.02";
constexpr char kHtmlRegistryProduct[] = "Brinvexo STROVAN V10.1";

// What the head and the footer show, and the texts of a field.
struct RegistryHtmlOptions {
  ProjectHeaderRecord project{};
  std::string projectName;
  std::string userName;
  std::string listTime;    // the run's list time, local
  std::string madeOnDate;  // today's date for the footer
  std::string company, town, street;
  // Plan texts 88, 216, 240..245 and 246.
  std::string facilityLabel = "L\xE9tes\xEDtm\xE9ny:";
  std::string projectLabel = "Munkasz\xE1m:";
  std::string detailLabels[6] = {"Megrendel\xF5", "C\xEDm", "Tervez\xF5", "Kivitelez\xF5", "\xDCzemeltet\xF5",
                                 "Megjegyz\xE9s"};
  std::string listTimeLabel = "Lista ideje:";
  std::string madeOnLabel = "K\xE9sz\xFClt:.................";
  std::string pagesWord = "lap..";
  // The field row's text (sign, name and descriptions) and a field's designation.
  std::function<std::string(int field)> fieldHeading;
  std::function<std::string(int field)> fieldDesignation;
  char fieldSign = '=';
  char placeSign = '+';
  // The link table under the footer: a mail link, a name with two lines, a web link (all empty by
  // default). A target that is not a "mailto:", "http://" or "https://" address is left out, and
  // a link without a target is its text alone.
  struct Links {
    std::string mailTarget, mailText;
    std::string name, line1, line2;
    std::string webTarget, webText;
  } links;
};

// The link target as written: the target when it is a mail or web address, else empty.
std::string RegistryLinkTarget(const std::string& target);

// W: the sum of the shown columns' ColumnSize x 4 (each truncated), at least 500.
int ComputeRegistryTableWidth(const PlansListsSettings& settings);
// The text of one cell (column 0..14) of the entry, a single blank when it shows nothing.
std::string MakeRegistryCellText(const PlansListsSettings& settings, const RegistryEntry& entry, int column,
                                 const RegistryHtmlOptions& options);
// The text escaped for HTML text and attribute values.
std::string HtmlEscaped(const std::string& text);

class RegistryHtmlFile : public RegistryRowSink, public xml::HtmlDocument {
 public:
  RegistryHtmlFile(std::string path, RegistryHtmlOptions options);
  // Opens the file and writes the head and header block; false when a write failed.
  bool Create();
  void VolumeTitleRow(int code, const char* title) override;
  void FieldRow(int field) override;
  void SectionHeaderRow(const char* text, int marker) override;
  void EntryRow(int index, const RegistryEntry& entry, int runningPage) override;
  // The footer and the end tags, then the file put in place; false when something failed.
  bool Finish();

 private:
  void FontCell(const std::string& cell, const std::string& escapedText);
  void Bar();
  void DoubleBar();
  void HeadingRow(const std::string& text, int mode);
  void ColumnHeaderRow();
  void Text(const std::string& escapedText);
  void WideTable();
  void LinkCell(const std::string& cell, const std::string& target, const std::string& text);
  std::string path_;
  RegistryHtmlOptions options_;
  int width_ = 500;
  bool toggle_ = false;
  bool headerPending_ = true;
  bool volumeBar_ = true;
};

}  // namespace planregistry
