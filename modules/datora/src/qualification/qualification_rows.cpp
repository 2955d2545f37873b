// The window-free rules and texts of the qualification dialogs (see qualification_rows.h).
#include "qualification/qualification_rows.h"

#include <stdio.h>
#include <string.h>

#include "qualification/symbol_matching.h"

namespace datora {

namespace {

std::string Format(const char* format, int a, int b = 0) {
  char text[160];
  snprintf(text, sizeof text, format, a, b);
  return text;
}

int Percent(int count, int total) { return total > 0 ? static_cast<int>(static_cast<double>(count) / total * 100 + 0.49) : 0; }

std::string NameOf(const char (&name)[36]) { return std::string(name, strnlen(name, sizeof name)); }

const char* FrameNumberFormat(int number) { return number > 1024 ? "M:%i." : "%i."; }

}  // namespace

bool PassesFilter(const MasterSymbolEntry& e, int filter) {
  const int32_t f = e.selected.flags;
  switch (filter) {
    case 1: return IsAssigned(f);
    case 2: return e.candidates.size() > 1;
    case 3: return !IsAssigned(f);
    case 4: return (f & AssignRevoked) != 0;
    default: return true;
  }
}

std::vector<std::string> FilterTexts(const std::vector<MasterSymbolEntry>& entries) {
  const int n = static_cast<int>(entries.size());
  int assigned = 0, several = 0, none = 0, revoked = 0;
  for (const MasterSymbolEntry& e : entries) {
    const int32_t f = e.selected.flags;
    assigned += IsAssigned(f);
    several += e.candidates.size() > 1;
    none += (f & (AssignAutomatic | AssignManual | AssignRevoked)) == 0;
    revoked += (f & AssignRevoked) && !IsAssigned(f);
  }
  return {
      Format("Mind [%idb 100", n) + "%]",
      Format("Csak a 'Megfeleltetve' [%idb %i", assigned, Percent(assigned, n)) + "%]",
      Format("Csak azok, amelynek t\xf6" "bb megfeleltet\xe9se is van [%idb %i", several, Percent(several, n)) + "%]",
      Format("Csak a 'Nincs megfeleltetve' [%idb %i", none, Percent(none, n)) + "%]",
      Format("Az automatikusan visszavont megfeleltet\xe9sek [%idb %i", revoked, Percent(revoked, n)) + "%]",
  };
}

AssignButtons AssignButtonStates(const QualificationState& q, bool editPermission) {
  AssignButtons b;
  if (!editPermission) return b;
  if (q.currentRow >= 0 && static_cast<size_t>(q.currentRow) < q.masterSymbols.size()) {
    const MasterSymbolEntry& e = q.masterSymbols[static_cast<size_t>(q.currentRow)];
    b.revoke = IsAssigned(e.selected.flags);
    b.assign = !e.candidates.empty();
  }
  // A change of the flags alone (an automatic choice confirmed by hand) is a change to save too.
  for (const MasterSymbolEntry& e : q.masterSymbols)
    if (e.selected.number != e.stored.number || e.selected.flags != e.stored.flags) b.ok = true;
  return b;
}

bool RevokeEntry(MasterSymbolEntry& e) {
  if (e.selected.number < 1) return false;
  e.selected = SymbolMatch{};
  return true;
}

bool AssignEntryManually(MasterSymbolEntry& e, int position) {
  if (position < 0 || static_cast<size_t>(position) >= e.candidates.size()) return false;
  const SymbolMatch& c = e.candidates[static_cast<size_t>(position)];
  e.selected.number = c.number;
  e.selected.index = c.index;
  e.selected.score = c.score;
  e.selected.ratio = c.ratio;
  e.selected.flags = (e.selected.flags & ~(AssignAutomatic | AssignRevoked)) | AssignManual;
  return true;
}

std::string RevokedQuestion(const QualificationState& q) {
  bool frames = false, symbols = false;
  if (q.kind == kQualifyCircuitSymbols)
    for (const MasterFrameEntry& f : q.masterFrames) frames = frames || (f.selected.flags & AssignRevoked);
  for (const MasterSymbolEntry& s : q.masterSymbols) symbols = symbols || (s.selected.flags & AssignRevoked);
  if (!frames && !symbols) return std::string();
  std::string text = "Olyan '";
  if (frames || q.kind == kQualifyFrames) {
    text += "Keret";
    if (symbols && q.kind == kQualifyCircuitSymbols) text += std::string(" \xe9s '") + "Szimb\xf3l";
  } else {
    text += "Szimb\xf3l";
  }
  text += "' elemek vannak,\namelyeknek a kor\xe1" "bbi megfeleltet\xe9s felt\xe9telei m\xe1r nincsenek meg!";
  text += "\nMentse most a hib\xe1s megfeleltet\xe9sek visszavon\xe1s\xe1t! [Igen]";
  text += "\nVagy \xe1ll\xedtsa vissza a kor\xe1" "bbi megfeleltet\xe9sek felt\xe9teleit, \xe9s mentse k\xe9s\xf5" "bb! [Nem]";
  return text.substr(0, 259);
}

std::vector<std::string> ScoreReasons(int kind, int score, double ratio) {
  std::vector<std::string> lines;
  if (kind == kQualifyCircuitSymbols || kind == kQualifySingleLineSymbols) {
    if (score & kScoreSymbolNames) lines.push_back("Szimb\xf3lum neve!");
    if (score & kScoreIdenticalDrawing) {
      std::string marks;
      for (int k = 0; k < 6; ++k) marks += (score & (1 << k)) ? '-' : 'x';
      lines.push_back("Grafika azonos! '" + marks + "'");
    } else {
      lines.push_back(Format("Grafikai azonoss\xe1g: [%i", static_cast<int>(ratio * 100)) + "%]");
    }
  }
  if (kind == kQualifyFrames || kind == kQualifyCircuitSymbols) {
    const struct {
      int bit;
      const char* text;
    } kFrameReasons[] = {{0x2000, "Keret neve!"},
                         {0x10000, "Csatlakoz\xf3 pontok sorrendje!"},
                         {0x1000, "Csatlakoz\xf3 pont fel\xedrat helye!"},
                         {0x800, "Tervjel helye!"},
                         {0x400, "Referencia helye!"},
                         {0x200, "R\xe9sz elnevez\xe9s helye!"}};
    for (const auto& r : kFrameReasons)
      if (score & r.bit) lines.push_back(r.text);
  }
  return lines;
}

StateCell RowState(const MasterSymbolEntry& e, int kind, const char* automaticText) {
  StateCell cell;
  const int32_t f = e.selected.flags;
  const int count = static_cast<int>(e.candidates.size());
  if (f == 0 || f == AssignRevoked) {
    cell.icon = count > 0 ? 3 : 5;
    cell.lines.push_back(f == AssignRevoked ? "Visszavont megfeleltet\xe9s!!!" : "Nincs megfeleltetve!!!");
    if (count > 0) cell.lines.push_back(Format("Megfeleltethet\xf5: +[%i]", count));
    return cell;
  }
  if (IsAssigned(f)) cell.icon = count > 1 ? 2 : 4;
  std::string line = (f & AssignRevoked) ? "Visszavont!!! [" : "Megfeleltetve: [";
  line += (f & AssignAutomatic) ? (automaticText ? automaticText : "") : "K\xe9zi........";
  line += "]";
  if (count >= 2) line += Format(" +[%i]", count);
  cell.lines.push_back(line);
  for (const std::string& r : ScoreReasons(kind, e.selected.score, e.selected.ratio)) cell.lines.push_back(r);
  return cell;
}

StateCell CandidateState(const MasterSymbolEntry& e, const SymbolMatch& c, int kind) {
  StateCell cell;
  const bool chosen = c.number == e.selected.number;
  cell.icon = chosen ? 2 : 3;
  cell.lines.push_back(chosen ? "Megfeleltetve!!!" : "Megfeleltethet\xf5--->");
  for (const std::string& r : ScoreReasons(kind, c.score, c.ratio)) cell.lines.push_back(r);
  return cell;
}

bool CertifiedIndexValid(const QualificationState& q, int index) {
  return index >= 0 && static_cast<size_t>(index) < q.certifiedSymbols.size();
}

std::vector<std::string> CertifiedEntryLines(const QualificationState& q, int index) {
  if (!CertifiedIndexValid(q, index)) return {"Hib\xe1s megfeleltet\xe9s!!!"};
  const CertifiedSymbolEntry& t = q.certifiedSymbols[static_cast<size_t>(index)];
  std::vector<std::string> lines;
  if (q.kind != kQualifyFrames) {
    lines.push_back(NameOf(t.name));
    lines.push_back(Format("%i.", t.number));
  }
  if (q.kind != kQualifySingleLineSymbols) {
    const bool hasFrame = t.frameIndex >= 0 && static_cast<size_t>(t.frameIndex) < q.certifiedFrames.size();
    lines.push_back(hasFrame ? NameOf(q.certifiedFrames[static_cast<size_t>(t.frameIndex)].name) : "Nincs elnevezve...");
    lines.push_back(Format("%i.", t.frameNumber));
  }
  return lines;
}

std::vector<std::string> MasterEntryLines(const QualificationState& q, const MasterSymbolEntry& e, int rotation) {
  std::vector<std::string> lines;
  if (q.kind != kQualifyFrames) {
    lines.push_back(NameOf(e.name));
    lines.push_back(Format("%i.", e.number));
  }
  if (q.kind == kQualifySingleLineSymbols) return lines;
  const bool inList = e.frameIndex >= 0 && static_cast<size_t>(e.frameIndex) < q.masterFrames.size();
  const MasterFrameEntry* f = inList ? &q.masterFrames[static_cast<size_t>(e.frameIndex)] : nullptr;
  if (!f) lines.push_back("Nincs elnevezve...");
  else if (f->number != e.frameNumber) lines.push_back("Hib\xe1s hozz\xe1rendel\xe9s!!!");
  else lines.push_back(NameOf(f->name));
  lines.push_back(Format(FrameNumberFormat(e.frameNumber), e.frameNumber > 1024 ? e.frameNumber - 1024 : e.frameNumber));
  const SymbolFrameRecord& frame = f ? f->frame : q.defaultFrame;
  lines.push_back(Format("%i.", frame.connectPointCount));
  static const char* const kRotations[] = {"0", "90", "180", "270"};
  lines.push_back(rotation >= 0 && rotation < 4 ? kRotations[rotation] : "???");
  const int r = rotation >= 0 && rotation < 4 ? rotation : 0;
  lines.push_back(Format("X=%i[mm], Y=%i[mm]", static_cast<int>(frame.frame.left[r]), static_cast<int>(frame.frame.lower[r])));
  lines.push_back(Format("X=%i[mm], Y=%i[mm]", static_cast<int>(frame.frame.right[r]), static_cast<int>(frame.frame.upper[r])));
  return lines;
}

}  // namespace datora
