// The index page of a run's pictures.

#include "index_page.h"

#include <ctype.h>
#include <stdio.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace host {

namespace fs = std::filesystem;

namespace {

// Goes byte by byte, so the bytes of multi-byte UTF-8 characters pass unchanged, and an ampersand
// it writes is not escaped again. Apostrophes stay as they are, so an attribute holding the result
// must stand in double quotes.
std::string HtmlText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A relative path as a URL: every byte but the unreserved ones and the separators percent-encoded.
std::string UrlPath(const std::string& path) {
  std::string out;
  // The bytes are taken as unsigned because isalnum is undefined for negative values and %02X
  // would print a sign-extended one. A space becomes %20, and a two-byte UTF-8 letter becomes two
  // such groups.
  for (const unsigned char c : path) {
    if (isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

// Starts from the first picture's folder and cuts it down to what it shares with each further one:
// /out/a/1.svg and /out/b/2.svg give /out/index.html. It works on the path text alone, without
// asking the disk. No pictures give an empty path.
std::string IndexPagePath(const std::vector<RunPicture>& pictures) {
  if (pictures.empty()) return std::string();
  fs::path common = fs::path(pictures.front().hostPath).parent_path();
  for (const RunPicture& p : pictures) {
    const fs::path folder = fs::path(p.hostPath).parent_path();
    fs::path shared;
    // Compares whole path components, not characters, so /out/ab and /out/a share /out and not
    // /out/a.
    for (auto a = common.begin(), b = folder.begin(); a != common.end() && b != folder.end() && *a == *b; ++a, ++b)
      shared /= *a;
    common = shared;
  }
  return (common / "index.html").string();
}

std::string IndexPageHtml(const std::string& indexPath, const std::vector<RunPicture>& pictures,
                          const std::vector<std::string>& showcase) {
  const fs::path folder = fs::path(indexPath).parent_path();
  // The sections: the showcase first, then one per block in the order its first picture came.
  struct Section {
    std::string title;
    // Pointers into the caller's vector, which must not change while the page is built. They also
    // tell two entries apart by address.
    std::vector<const RunPicture*> pictures;
  };
  std::vector<Section> sections;
  const auto isShowcase = [&showcase](const RunPicture& p) {
    return std::find(showcase.begin(), showcase.end(), p.hostPath) != showcase.end();
  };
  if (!showcase.empty()) {
    Section shown{"Showcase", {}};
    // The outer loop runs over the showcase, so its order decides. A showcase path without a
    // picture adds nothing, and one named twice shows its picture once.
    for (const std::string& path : showcase)
      for (const RunPicture& p : pictures)
        if (p.hostPath == path && std::find(shown.pictures.begin(), shown.pictures.end(), &p) == shown.pictures.end())
          shown.pictures.push_back(&p);
    if (!shown.pictures.empty()) sections.push_back(shown);
  }
  // The search for a block's section starts here, so a block captioned "Showcase" gets a section
  // of its own. It is an index because push_back may invalidate iterators.
  const size_t firstBlock = sections.size();
  for (const RunPicture& p : pictures) {
    if (isShowcase(p)) continue;
    const std::string title = p.caption.empty() ? "Script line " + std::to_string(p.line) : p.caption;
    auto section = std::find_if(sections.begin() + firstBlock, sections.end(),
                                [&title](const Section& s) { return s.title == title; });
    if (section == sections.end()) {
      sections.push_back(Section{title, {}});
      // Taken anew, since push_back may have moved the sections.
      section = sections.end() - 1;
    }
    section->pictures.push_back(&p);
  }

  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>The pictures of the run</title>\n"
      "<style>\nbody { font-family: sans-serif; margin: 1em 2em; }\n"
      "nav ol { columns: 2; }\nsection { margin-bottom: 2em; }\n"
      "figure { margin: 0 0 2em 0; border-top: 1px solid #ccc; padding-top: 0.5em; }\n"
      "figcaption { margin-bottom: 0.5em; }\nfigcaption .file { color: #666; }\n"
      "img { max-width: 100%; border: 1px solid #ddd; background: white; }\n</style>\n</head>\n<body>\n"
      "<h1>The pictures of the run</h1>\n<p>" +
      std::to_string(pictures.size()) + " pictures in " + std::to_string(sections.size()) +
      " sections: the showcase first, then each block of the script in the order the run wrote them.</p>\n"
      "<nav>\n<h2>Contents</h2>\n<ol>\n";
  // The contents link to #s1, #s2 and so on. The loop below must number its section ids the same
  // way.
  for (size_t i = 0; i < sections.size(); ++i)
    html += "<li><a href=\"#s" + std::to_string(i + 1) + "\">" + HtmlText(sections[i].title) + "</a> (" +
            std::to_string(sections[i].pictures.size()) + ")</li>\n";
  html += "</ol>\n</nav>\n";
  for (size_t i = 0; i < sections.size(); ++i) {
    html += "<section id=\"s" + std::to_string(i + 1) + "\">\n<h2>" + HtmlText(sections[i].title) + "</h2>\n";
    for (const RunPicture* p : sections[i].pictures) {
      std::error_code ec;
      fs::path relative = fs::relative(p->hostPath, folder, ec);
      // When no relative path can be found, the link falls back to the picture's path as given.
      if (ec || relative.empty()) relative = p->hostPath;
      const std::string name = fs::path(p->hostPath).filename().string();
      const std::string caption = p->caption.empty() ? "Script line " + std::to_string(p->line) : p->caption;
      // The link is percent-encoded first and HTML-escaped second. generic_string gives '/'
      // between folders, which UrlPath keeps.
      html += "<figure>\n<figcaption><span class=\"caption\">" + HtmlText(caption) +
              "</span> <span class=\"file\">(" + HtmlText(name) + ", script line " + std::to_string(p->line) +
              ")</span></figcaption>\n<img src=\"" + HtmlText(UrlPath(relative.generic_string())) + "\" alt=\"" +
              HtmlText(name) + "\">\n</figure>\n";
    }
    html += "</section>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

// Writes the whole page beside its target before touching an earlier one, so a failed write leaves
// the earlier page where it was.
bool WriteIndexPage(const std::string& indexPath, const std::vector<RunPicture>& pictures,
                    const std::vector<std::string>& showcase, std::string& error) {
  const std::string html = IndexPageHtml(indexPath, pictures, showcase);
  const std::string temporary = indexPath + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << html;
    // Flushed before the test so that errors in writing buffered data show up there. The block
    // then closes the file before it is renamed.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary;
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  // The page of an earlier run on this drive root stays, beside the new one.
  if (fs::exists(indexPath, ec)) {
    const fs::path folder = fs::path(indexPath).parent_path();
    const std::string stem = fs::path(indexPath).stem().string();
    // Takes the first free number: with index-1.html present, the earlier index.html becomes
    // index-2.html.
    for (int n = 1;; ++n) {
      const fs::path kept = folder / (stem + "-" + std::to_string(n) + ".html");
      if (fs::exists(kept, ec)) continue;
      fs::rename(indexPath, kept, ec);
      if (ec) {
        error = "cannot keep the earlier " + indexPath + " as " + kept.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
      }
      break;
    }
  }
  fs::rename(temporary, indexPath, ec);
  if (ec) {
    // The message is put together before the cleanup because remove overwrites ec.
    error = "cannot rename " + temporary + " to " + indexPath + ": " + ec.message();
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace host
