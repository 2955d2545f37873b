// The text list of the project lists (see project_list_text.h).
#include "lists/project_list_text.h"

#include <stdio.h>

#include <vector>

namespace docuvane {

// Builds the text list line by line and hands each line to a callback. ListLine lays out the
// columns, and TextListWriter chooses them from the settings and runs the passes: the head, the
// field list, the places, then the lists of unused and unlisted fields. The place pass also marks
// the fields that places name, and the last lists depend on those marks. Stores are open only
// during the first two walks; the closing lists work from the fields read at the start.
std::string PlanChangeText(const ListPlanInfo& plan) {
  if (plan.latest < 0 || plan.latest > 32) return "  -   ";
  if (plan.latest == 0) return "  -   " + plan.date;
  char letters[8];
  // Padding or cutting to four characters keeps the date in one column: letters "B" give " /B   "
  // and then the date, six characters in front of it just as with "  -   ".
  snprintf(letters, sizeof letters, "%-4.4s", plan.letters.c_str());
  return std::string(" /") + letters + plan.changeDate;
}

// With blanks, "5." in width 4 followed by "X" in width 18 gives "5.  X", and the next column
// starts at 22. A text longer than its width is not cut; the next one follows it without a gap.
void ListLine::Column(int width, const std::string& text) {
  if (tabs_) {
    if (!text_.empty()) text_ += '\t';
    text_ += text;
  } else if (!text.empty()) {
    if (text_.size() < position_) text_.append(position_ - text_.size(), ' ');
    text_ += text;
  }
  // The position advances for an empty text too, so later columns keep their place. Width 0 suits
  // a last column.
  position_ += static_cast<size_t>(width > 0 ? width : 0);
  if (text_.size() > limit_) text_.resize(limit_);
}

namespace {

// The column widths of field and place lines ("Space" 0).
constexpr int kNumberWidth = 4, kNameWidth = 18, kTextWidth = 38, kStateWidth = 17, kDesignerWidth = 32,
              kCableWidth = 7, kPlanWidth = 21;
constexpr int kHeadLabelWidth = 22;

// Keeps references to the settings, source, texts and callbacks, so these must outlive it. Meant
// for one Run: the marks in used_ are not reset.
class TextListWriter {
 public:
  TextListWriter(const ProjectListSettings& s, int mountingColumn, ProjectListSource& source,
                 const ProjectListTexts& texts, const std::function<bool()>& stopped,
                 const std::function<void(const std::string&)>& line)
      : s_(s), mountingColumn_(mountingColumn), source_(source), texts_(texts), stopped_(stopped), out_(line) {}

  bool Run();

 private:
  bool Stopped() const { return stopped_ && stopped_(); }
  void Empty() { out_(std::string()); }
  // With HeadLine off the blank line in front goes as well as the title.
  void Title(const std::string& title) {
    if (!s_.HeadLine) return;
    Empty();
    out_(title.size() > kHeadLineLimit ? title.substr(0, kHeadLineLimit) : title);
  }
  void Head();
  // The line of a field; plan: its logical plans (null: no plan column text).
  void FieldLine(const ListField& f, const ListPlanInfo* plan);
  void PlaceLine(const ListPlace& p);
  const ListField& FieldOf(int number);

  const ProjectListSettings& s_;
  int mountingColumn_;
  ProjectListSource& source_;
  const ProjectListTexts& texts_;
  const std::function<bool()>& stopped_;
  const std::function<void(const std::string&)>& out_;
  std::vector<ListField> fields_;  // 1..255 at [n]
  // Set by the place pass at the number of each place's owner, read by the closing lists.
  bool used_[256] = {false};
};

const ListField& TextListWriter::FieldOf(int number) { return fields_[number >= 1 && number <= 255 ? number : 1]; }

void TextListWriter::Head() {
  const ListFacility f = source_.Facility();
  auto line = [this](const std::vector<std::pair<int, std::string>>& columns) {
    ListLine l(s_.Space != 0, kHeadLineLimit);
    for (const auto& c : columns) l.Column(c.first, c.second);
    out_(l.text());
  };
  if (s_.ProjetIndent) line({{kHeadLabelWidth, texts_.facilityLabel}, {0, f.projectName}});
  if (s_.ProjetName) {
    // The single blanks matter with TABs: they make the line non-empty, so the name lands behind
    // two TABs. Without TABs it starts at 4 + 18 = 22, under the project name.
    line({{4, " "}, {kHeadLabelWidth - 4, " "}, {0, f.name1}});
    line({{4, " "}, {kHeadLabelWidth - 4, " "}, {0, f.name2}});
  }
  if (s_.ProjetDesigner) line({{kHeadLabelWidth, texts_.designerLabel}, {0, f.designer}});
}

void TextListWriter::FieldLine(const ListField& f, const ListPlanInfo* plan) {
  const bool planned = f.state == 2;
  const bool common = f.number == kCommonPlansField;
  ListLine l(s_.Space != 0, kListLineLimit);
  if (s_.FieldNumber) l.Column(kNumberWidth, common ? "-" : std::to_string(f.number) + ".");
  l.Column(kNameWidth, f.signName);
  if (s_.FieldName_1) l.Column(kTextWidth, f.name1);
  if (s_.FieldName_2) l.Column(kTextWidth, f.name2);
  if (s_.FieldState) l.Column(kStateWidth, texts_.fieldKinds[f.state <= 2 ? f.state : 0]);
  // An empty text still reserves the width, so the columns behind it line up with those of planned
  // fields.
  if (s_.FieldDesigner) l.Column(kDesignerWidth, planned ? f.designer : std::string());
  if (s_.FieldKabel) {
    char cable[16];
    snprintf(cable, sizeof cable, "[%4i]", static_cast<int>(f.cableStart));
    l.Column(kCableWidth, common ? " " : cable);
  }
  // The blank stands in when there is no plan to show, as in the closing lists, which pass null.
  if (s_.FieldLogPlan && planned) l.Column(kPlanWidth, common || !plan ? " " : PlanChangeText(*plan));
  if (s_.FieldEmblema && planned && f.emblemField > 0) {
    char emblem[96];
    snprintf(emblem, sizeof emblem, texts_.emblemFormat.c_str(), static_cast<int>(f.emblemField));
    l.Column(0, emblem);
  }
  out_(l.text());
}

void TextListWriter::PlaceLine(const ListPlace& p) {
  ListLine l(s_.Space != 0, kListLineLimit);
  l.Column(kNumberWidth, " ");
  if (s_.PlaceField) {
    const ListField& owner = FieldOf(p.owner);
    // The mark shows that the place names a field of state 0, one the field list does not have.
    l.Column(kNameWidth, owner.signName + (owner.state == 0 ? "-!!!" : ""));
  }
  l.Column(kTextWidth, p.signDesignation);
  if (s_.PlaceName) l.Column(kTextWidth, p.name);
  if (s_.PlaceState) l.Column(kStateWidth, p.planned ? texts_.placePlanned : texts_.placeDisplayed);
  if (s_.PlacePanel) {
    const char* panel = " ";
    if (p.panelKind == 2 || p.panelKind == 3) panel = texts_.panel.c_str();
    else if (p.panelKind == 4 || p.panelKind == 5) panel = texts_.smallPanel.c_str();
    l.Column(kDesignerWidth, panel);
  }
  // With all columns on, a field line reaches its plan column at 4 + 18 + 38 + 38 + 17 + 32 + 7 =
  // 154. A place line has no cable column, so it needs the 7 from the spacer to get there.
  const bool planColumn = s_.PlaceElrePlan || mountingColumn_;
  // The spacer keeps the plan columns under the field lines' plan column.
  if (p.planned && planColumn && s_.PlacePanel && s_.PlaceState && s_.FieldKabel) l.Column(kCableWidth, " ");
  if (p.planned && s_.PlaceElrePlan)
    l.Column(kPlanWidth, p.arrangement.hasPages ? PlanChangeText(p.arrangement) : std::string(" "));
  if (p.planned && mountingColumn_) l.Column(0, p.mounting.hasPages ? PlanChangeText(p.mounting) : std::string(" "));
  out_(l.text());
}

bool TextListWriter::Run() {
  fields_.assign(256, ListField());
  for (int n = 1; n <= 255; ++n) fields_[n] = source_.Field(n);
  Head();
  source_.BeginWalk();
  std::vector<int> order{kCommonPlansField};
  for (int n = 1; n < kCommonPlansField; ++n) order.push_back(n);

  if (s_.FieldList && !Stopped()) {
    Title(texts_.fieldListTitle);
    Empty();
    for (int n : order) {
      if (Stopped()) break;
      const ListField& f = fields_[n];
      if (f.state == 0) continue;
      // Displayed fields are listed only on request, but field 255 is listed whenever its state is
      // not 0.
      if (f.state == 1 && !s_.FieldWiewd && n != kCommonPlansField) continue;
      if (f.state != 2) {
        FieldLine(f, nullptr);
        continue;
      }
      if (!source_.OpenField(n)) continue;
      const ListPlanInfo plan = source_.LogicalPlans();
      FieldLine(f, &plan);
      source_.CloseField();
    }
  }

  // No blank line after this title, since each field below starts with one. The walk runs even
  // with PlaceList off, because the closing lists need used_.
  if (s_.PlaceList) Title(texts_.placeListTitle);
  for (int n : order) {
    if (Stopped()) break;
    const ListField& f = fields_[n];
    if (f.state != 2 || !source_.OpenField(n)) continue;
    if (s_.PlaceList) {
      const ListPlanInfo plan = source_.LogicalPlans();
      Empty();
      FieldLine(f, &plan);
    }
    for (const ListPlace& p : source_.Places()) {
      if (s_.PlaceList) PlaceLine(p);
      // The same fallback to field 1 as in FieldOf, so the mark falls on the field that PlaceLine
      // shows as owner.
      used_[p.owner >= 1 && p.owner <= 255 ? p.owner : 1] = true;
    }
    source_.CloseField();
  }
  source_.EndWalk();
  // After a stop used_ may be incomplete, and fields would be listed as unused wrongly.
  if (Stopped()) return false;

  // The fields the places do not name, and those they name that the field list has not.
  struct Section {
    int32_t on;
    const std::string& title;
    uint8_t state;
    bool used;
  };
  // A field is listed when both its state and its mark match. If a place names field 7 and field 7
  // has state 0, it appears in the third list.
  const Section sections[] = {{s_.NoUsedFieldList, texts_.unusedPlannedTitle, 2, false},
                              {s_.NoUsedFieldNoList, texts_.unusedDisplayedTitle, 1, false},
                              {s_.UsedNosetFieldList, texts_.usedUnlistedTitle, 0, true}};
  for (const Section& section : sections) {
    if (!section.on) continue;
    Title(section.title);
    Empty();
    // Nothing is opened here, so the lines carry no plan text.
    for (int n : order)
      if (fields_[n].state == section.state && used_[n] == section.used) FieldLine(fields_[n], nullptr);
  }
  return true;
}

}  // namespace

bool BuildProjectTextList(const ProjectListSettings& settings, int mountingColumn, ProjectListSource& source,
                          const ProjectListTexts& texts, const std::function<bool()>& stopped,
                          const std::function<void(const std::string&)>& line) {
  TextListWriter writer(settings, mountingColumn, source, texts, stopped, line);
  return writer.Run();
}

}  // namespace docuvane
