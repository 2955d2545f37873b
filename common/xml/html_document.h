// A page written through the XML writer in its raw-text mode: the page's own markup goes out as it
// is, every outside text escaped by the caller. The first write that fails ends the module's run
// (its operation flag cleared) and every later write is skipped; a page that failed is discarded at
// its end instead of closed, so no half page takes the target's name. The registry's and the
// function list's HTML pages are made on it.
#pragma once

#include <string>

namespace xml {

// ` name="value"`, the value as given (escaped by the caller where it is outside text).
std::string HtmlAttribute(const char* name, const std::string& value);

class HtmlDocument {
 public:
  HtmlDocument() = default;
  HtmlDocument(const HtmlDocument&) = delete;
  HtmlDocument& operator=(const HtmlDocument&) = delete;
  // A page never finished is not put in place.
  ~HtmlDocument();
  bool failed() const { return failed_; }
  // The end of a stopped run: the page as far as it came (no footer, no end tags), or discarded
  // when a write failed. False when no page was open or it failed.
  bool FinishStopped();

 protected:
  // Opens the page with the writer in raw-text mode. False when the open failed.
  bool OpenDocument(const std::string& path);
  // Ends the page: closed, or discarded when a write failed. True when it was written whole.
  bool CloseDocument();
  bool IsOpen() const { return open_; }
  void Check(int result);
  void Begin(const char* name, const std::string& attributes);
  void End(const char* name);
  // The page's own markup, on a line of its own unless `newLine` is false.
  void Markup(const std::string& text, bool newLine = true);

 private:
  bool open_ = false;
  bool failed_ = false;
};

}  // namespace xml
