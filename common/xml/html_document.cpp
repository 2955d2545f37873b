// The raw-text HTML page on the XML writer (see html_document.h).
#include "common/xml/html_document.h"

#include "common/base/module_state.h"
#include "common/xml/xml_file.h"
#include "records/ond.h"

namespace xml {

// Drives one page through the XML writer with two flags: open_ marks a page in progress, failed_ a
// write that went wrong. The write wrappers pass their results to Check, which latches the first
// failure until CloseDocument discards the page.
std::string HtmlAttribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

HtmlDocument::~HtmlDocument() {
  if (open_) Discard();
}

bool HtmlDocument::OpenDocument(const std::string& path) {
  open_ = false;
  failed_ = false;
  Check(Open(path.c_str()));
  if (failed_) return false;
  open_ = true;
  // Closing a file ends this mode, so it is set anew for each page.
  SetWriterRawText(1);
  return true;
}

bool HtmlDocument::CloseDocument() {
  if (!open_) return false;
  // Cleared before either ending, so the destructor does not discard a second time.
  open_ = false;
  if (failed_) {
    Discard();
    return false;
  }
  Check(Close());
  return !failed_;
}

bool HtmlDocument::FinishStopped() { return CloseDocument(); }

void HtmlDocument::Check(int result) {
  if (failed_ || result == 0) return;
  failed_ = true;
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
}

void HtmlDocument::Begin(const char* name, const std::string& attributes) {
  if (!failed_) Check(xml::Begin(name, attributes.c_str()));
}

void HtmlDocument::End(const char* name) {
  if (!failed_) Check(xml::End(name, 1));
}

void HtmlDocument::Markup(const std::string& text, bool newLine) {
  if (!failed_) Check(WriteStatment(text.c_str(), newLine ? 1 : 0));
}

}  // namespace xml
