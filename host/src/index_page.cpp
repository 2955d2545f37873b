// The index page of a run's pictures.

#include "index_page.h"

#include <ctype.h>
#include <stdio.h>

#include <filesystem>
#include <fstream>

namespace host {

namespace fs = std::filesystem;

namespace {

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

std::string IndexPagePath(const std::vector<RunPicture>& pictures) {
  if (pictures.empty()) return std::string();
  fs::path common = fs::path(pictures.front().hostPath).parent_path();
  for (const RunPicture& p : pictures) {
    const fs::path folder = fs::path(p.hostPath).parent_path();
    fs::path shared;
    for (auto a = common.begin(), b = folder.begin(); a != common.end() && b != folder.end() && *a == *b; ++a, ++b)
      shared /= *a;
    common = shared;
  }
  return (common / "index.html").string();
}

std::vector<RunPicture> ShowcaseFirst(const std::vector<RunPicture>& pictures, const std::vector<std::string>& showcase,
                                      size_t* showcaseCount) {
  std::vector<RunPicture> ordered;
  std::vector<bool> taken(pictures.size(), false);
  for (const std::string& path : showcase)
    for (size_t i = 0; i < pictures.size(); ++i)
      if (!taken[i] && pictures[i].hostPath == path) {
        ordered.push_back(pictures[i]);
        taken[i] = true;
        break;
      }
  if (showcaseCount) *showcaseCount = ordered.size();
  for (size_t i = 0; i < pictures.size(); ++i)
    if (!taken[i]) ordered.push_back(pictures[i]);
  return ordered;
}

std::string IndexPageHtml(const std::string& indexPath, const std::vector<RunPicture>& pictures, size_t showcaseCount) {
  const fs::path folder = fs::path(indexPath).parent_path();
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>The pictures of the run</title>\n"
      "<style>\nbody { font-family: sans-serif; margin: 1em 2em; }\n"
      "figure { margin: 0 0 2em 0; border-top: 1px solid #ccc; padding-top: 0.5em; }\n"
      "figcaption { margin-bottom: 0.5em; }\nfigcaption .file { color: #666; }\n"
      "img { max-width: 100%; border: 1px solid #ddd; background: white; }\n</style>\n</head>\n<body>\n"
      "<h1>The pictures of the run</h1>\n<p>" +
      std::to_string(pictures.size()) + " pictures" +
      (showcaseCount ? ": first the run's showcase (" + std::to_string(showcaseCount) + "), then the others" : "") +
      ", in the order the run wrote them.</p>\n";
  for (const RunPicture& p : pictures) {
    std::error_code ec;
    fs::path relative = fs::relative(p.hostPath, folder, ec);
    if (ec || relative.empty()) relative = p.hostPath;
    const std::string name = fs::path(p.hostPath).filename().string();
    const std::string caption = p.caption.empty() ? "Script line " + std::to_string(p.line) : p.caption;
    html += "<figure>\n<figcaption><span class=\"caption\">" + HtmlText(caption) + "</span> <span class=\"file\">(" +
            HtmlText(name) + ", script line " + std::to_string(p.line) + ")</span></figcaption>\n<img src=\"" +
            HtmlText(UrlPath(relative.generic_string())) + "\" alt=\"" + HtmlText(name) + "\">\n</figure>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

bool WriteIndexPage(const std::string& indexPath, const std::vector<RunPicture>& pictures, std::string& error,
                    size_t showcaseCount) {
  const std::string html = IndexPageHtml(indexPath, pictures, showcaseCount);
  const std::string temporary = indexPath + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << html;
    out.flush();
    if (!out) {
      error = "cannot write " + temporary;
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, indexPath, ec);
  if (ec) {
    error = "cannot rename " + temporary + " to " + indexPath + ": " + ec.message();
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace host
