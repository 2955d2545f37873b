// The XML reader of the settings and template files: the input is opened for reading and walked
// as the readers of those files walk it: element by element with the typed attribute accessors
// on each element's attributes, the text between elements, and simple records through GetTag;
// then the tag names alone.
#include <string.h>

#include <string>

#include "common/xml/xml_file.h"
#include "fuzz_support.h"

namespace {

// A file holds at most one tag per input byte; the bound only guards against a reader that stops
// advancing.
constexpr size_t kStepLimit = 1 << 16;

void UseAttributes(const char* attributes) {
  int32_t number = 0;
  int8_t byte = 0;
  double real = 0;
  char text[64];
  xml::GetXmlIntAttribute(attributes, "Color", &number, 1, 0, 31);
  xml::GetXmlByteAttribute(attributes, "On", &byte, 0, 0, 1);
  xml::GetXmlDoubleAttribute(attributes, "Heigth", &real, 2.5, 0.01, 100);
  xml::GetXmlStringAttribute(attributes, "Name", text, sizeof text, "none");
  BrushStyleData brush{};
  int32_t pie = 0;
  xml::GetXmlBrushAttributes(attributes, &brush, &pie);
  LineStyleData line{};
  xml::GetXmlLineAttributes(attributes, &line);
  TextStyleData style{};
  xml::GetXmlTextAttributes(attributes, &style);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile("ZarvoWin32/UserSettings/Fuzz.xml", data, size)) return 0;
  const char* path = "C:\\ZarvoWin32\\UserSettings\\Fuzz.xml";
  int write = 0;
  if (xml::OpenRead(path, &write) != 0) return 0;
  char name[64], attributes[1024], text[1024];
  for (size_t n = 0; n < kStepLimit; ++n) {
    int end = 0, present = 0;
    if (xml::ReadXmlElement(name, &end, sizeof name, attributes, sizeof attributes) != 0) break;
    UseAttributes(attributes);
    xml::ReadXmlText(text, &present, sizeof text);
  }
  xml::RewindFile();
  xml::GetTagName("Settings");
  for (size_t n = 0; n < kStepLimit; ++n) {
    xml::XmlTagValues tag{};
    strcpy(tag.name, "Entry");
    strcpy(tag.children[0], "Name");
    strcpy(tag.children[1], "Value");
    tag.sizes[0] = 256;
    tag.sizes[1] = 16;
    if (xml::GetTag(&tag) != 0) break;
  }
  xml::RewindFile();
  for (size_t n = 0; n < kStepLimit; ++n) {
    int closing = 0;
    if (xml::ReadXmlTagName(text, &closing, sizeof text) != 0) break;
  }
  xml::Close();
  return 0;
}

// Files as the writer makes them: the declaration and a comment, nested elements with escaped
// attribute texts, style elements, text content and simple records.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/UserSettings");
  const char* path = "C:\\ZarvoWin32\\UserSettings\\Seed.xml";
  char attributes[1024];
  xml::Open(path);
  xml::Header();
  xml::Comment("Zarvo Strovan settings");
  xml::AddAttrib(attributes, "", "", sizeof attributes);
  xml::AddAttrib(attributes, "Name", "Motor <3> & 'pump'", sizeof attributes);
  xml::AddAttrib(attributes, "Heigth", "3.5", sizeof attributes);
  xml::Begin("Settings", attributes);
  xml::WriteLineElement("Line", 1, 7, 2);
  xml::WriteBrushElement("Brush", 1, 4, 12, 0);
  xml::AddAttrib(attributes, "", "", sizeof attributes);
  xml::AddAttrib(attributes, "Color", "2", sizeof attributes);
  xml::AddAttrib(attributes, "Italic", "On", sizeof attributes);
  xml::AddAttrib(attributes, "Direction", "-90", sizeof attributes);
  xml::BeginEmpty("Text", attributes);
  for (const char* value : {"K1", "\xe9kezetes"}) {
    xml::Begin("Entry", "");
    xml::Begin("Name", "");
    xml::WriteStatment(value, 0);
    xml::End("Name", 0);
    xml::Begin("Value", "");
    xml::WriteStatment("42", 0);
    xml::End("Value", 0);
    xml::End("Entry", 1);
  }
  xml::End("Settings", 1);
  xml::Close();
  seeds.push_back({"settings.xml", fuzz::ReadFile("ZarvoWin32/UserSettings/Seed.xml")});
}
