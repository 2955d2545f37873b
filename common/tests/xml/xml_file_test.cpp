// The XML reader and writer: the written form (indentation, line breaks, entities), the label
// stack and its errors, writing whole or not at all, reading tags, texts and simple records back,
// the typed attribute accessors and the error routing.
#include <fstream>
#include <sstream>
#include <string>

#include <standin/fault.h>
#include <standin/path_map.h>

#include <testsupport/module_fixture.h>

#include "common/xml/xml_file.h"

namespace {

// The xml functions work on one open file and one error window that live outside the fixture, so
// both are put back after each test. While a window is set, errors arrive as recorded
// StrovanBoxQuestion calls, and the helpers below read them from there.
class XmlFileTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Xml", nullptr);
    xml::SetXmlErrorWindow(mainWindow);
  }
  void TearDown() override {
    // A test stopped by a failed ASSERT can leave its file open. The next test's Open would then
    // be refused, since only one file can be open at a time.
    if (xml::IsXmlFileOpen()) xml::Close();
    xml::SetXmlErrorWindow(nullptr);
    ModuleFixture::TearDown();
  }

  static std::string FileText(const char* path) {
    // Binary mode keeps each \r\n as two characters, as the expected texts spell them out. A file
    // that is not there reads as an empty string.
    std::ifstream in(standin::MapPath(path), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteText(const char* path, const std::string& text) {
    std::ofstream out(standin::MapPath(path), std::ios::binary);
    out << text;
  }
  // The texts of the XML errors shown so far.
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) out.push_back(c.texts[0]);
    return out;
  }
  // Looks for the message as a part of each box text, because the full text also carries a prefix
  // and the file's path. Earlier boxes stay in the list, so a match need not come from the latest
  // call.
  bool ErrorShown(const std::string& message) {
    for (const std::string& e : Errors())
      if (e.find(message) != std::string::npos) return true;
    return false;
  }
};

TEST_F(XmlFileTest, WritesIndentedElementsWithEscapedTexts) {
  const char* path = "C:\\Xml\\Settings.xml";
  ASSERT_EQ(xml::Open(path), 0);
  ASSERT_EQ(xml::Header(), 0);
  ASSERT_EQ(xml::Comment("made by a test"), 0);
  char attributes[128] = {0};
  ASSERT_EQ(xml::AddAttrib(attributes, "Name", "a<b", sizeof attributes), 0);
  ASSERT_EQ(xml::AddAttrib(attributes, "Owner", "Bob's", sizeof attributes), 0);
  ASSERT_EQ(xml::Begin("Root", attributes), 0);
  // The arguments run style, colour, width, while the element is written with Color first: 2, 5, 3
  // gives Color 5, Style 2 and a width of 3.
  ASSERT_EQ(xml::WriteLineElement("Line", 2, 5, 3), 0);
  ASSERT_EQ(xml::WriteBrushElement("Brush", 1, 7, 12, 1), 0);
  ASSERT_EQ(xml::Begin("Text", ""), 0);
  ASSERT_EQ(xml::WriteStatment("x > 1 & y", 0), 0);
  // The second argument places the closing tag: 0 keeps it right behind the text, 1 puts it on a
  // line of its own at the element's indentation.
  ASSERT_EQ(xml::End("Text", 0), 0);
  ASSERT_EQ(xml::End("Root", 1), 0);
  ASSERT_EQ(xml::Close(), 0);
  // Elements and the comment bring their own leading line break, so the file has none at its end.
  // Each open label adds one tab. An apostrophe is written as &apos without a semicolon, a form
  // the reader also decodes.
  EXPECT_EQ(FileText(path),
            "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\" ?>"
            "\r\n<!-- made by a test -->"
            "\r\n<Root Name=\"a&lt;b\" Owner=\"Bob&aposs\">"
            "\r\n\t<Line Color=\"5\" Style=\"2\" Widht=\"3\"/>"
            "\r\n\t<Brush Color=\"7\" Style=\"1\" Type=\"12\" Pie=\"1\"/>"
            "\r\n\t<Text>x &gt; 1 &amp; y</Text>"
            "\r\n</Root>");
  EXPECT_TRUE(Errors().empty());
}

// Raw text lasts until switched off or the file closed; the next file escapes again.
TEST_F(XmlFileTest, RawTextWritesMarkupAsItStandsUntilSwitchedOff) {
  const char* path = "C:\\Xml\\Page.html";
  // Round 0 writes raw and switches back before closing. Round 1 writes the same cell to the same
  // path without touching the setting and must come out escaped.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(xml::Open(path), 0);
    if (round == 0) xml::SetWriterRawText(1);
    // Begin takes the attribute text with its leading blank and escapes it itself: in round 1 the
    // apostrophe changes, while the quotes around the value stay.
    ASSERT_EQ(xml::Begin("td", " title=\"it's\""), 0);
    ASSERT_EQ(xml::WriteStatment("a<br>b & 'c'", 0), 0);
    ASSERT_EQ(xml::End("td", 0), 0);
    if (round == 0) {
      xml::SetWriterRawText(0);
      ASSERT_EQ(xml::WriteStatment("<", 0), 0);
    }
    ASSERT_EQ(xml::Close(), 0);
    EXPECT_EQ(FileText(path), round == 0 ? "\r\n<td title=\"it's\">a<br>b & 'c'</td>&lt;"
                                         : "\r\n<td title=\"it&aposs\">a&lt;br&gt;b &amp; &aposc&apos</td>")
        << round;
  }
}

TEST_F(XmlFileTest, LabelStackRefusesOverflowAndWrongClosings) {
  const char* path = "C:\\Xml\\Deep.xml";
  ASSERT_EQ(xml::Open(path), 0);
  for (int i = 0; i < 16; ++i) ASSERT_EQ(xml::Begin(("L" + std::to_string(i)).c_str(), ""), 0);
  // The refusal has to come before anything is written, or the file would hold a start tag that no
  // End could close. The search for L16 further down checks this.
  EXPECT_EQ(xml::Begin("L16", ""), 1) << "a 17th element is refused";
  EXPECT_TRUE(ErrorShown("Too Many XML Label! [Begin]"));
  // L15 is on top, so L3 may not be closed yet. The failed call must not pop the stack, and the
  // next End still finds L15.
  EXPECT_EQ(xml::End("L3", 0), 1);
  EXPECT_TRUE(ErrorShown("Closing Label Name Error! [End]"));
  EXPECT_EQ(xml::End("L15", 0), 0) << "the stack stayed as it was";
  for (int i = 14; i >= 0; --i) ASSERT_EQ(xml::End(("L" + std::to_string(i)).c_str(), 0), 0);
  EXPECT_EQ(xml::End("L0", 0), 1);
  EXPECT_TRUE(ErrorShown("There may not be this label! [End]"));
  ASSERT_EQ(xml::Close(), 0);
  std::string text = FileText(path);
  EXPECT_EQ(text.find("L16"), std::string::npos) << "nothing of the refused element was written";
  EXPECT_EQ(xml::Close(), 1);
  EXPECT_TRUE(ErrorShown("XML File Close Error! [Close]"));
  EXPECT_EQ(xml::Begin("X", ""), 1);
  EXPECT_TRUE(ErrorShown("Invalid XML File Handle! [Begin]"));
}

TEST_F(XmlFileTest, AFileIsReplacedOnlyByACompleteRun) {
  const char* path = "C:\\Xml\\Kept.xml";
  WriteText(path, "<Old/>");
  ASSERT_EQ(xml::Open(path), 0);
  // The refused Open must leave the running one alone: the Begin that follows still writes to
  // Kept.xml.
  EXPECT_EQ(xml::Open("C:\\Xml\\Other.xml"), 1) << "one file at a time";
  ASSERT_EQ(xml::Begin("New", ""), 0);
  EXPECT_EQ(FileText(path), "<Old/>") << "the old file stays until the run is closed";
  ASSERT_EQ(xml::End("New", 0), 0);
  ASSERT_EQ(xml::Close(), 0);
  EXPECT_EQ(FileText(path), "\r\n<New></New>");
  EXPECT_EQ(GetFileAttributesA("C:\\Xml\\Kept.xml.~tmp"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(xml::Open("C:\\NoSuchFolder\\A.xml"), 1);
  EXPECT_TRUE(ErrorShown("XML File Open Error! [Open]"));
}

// Every write of a run, its flush and its rename failed in turn: the old file stays whole.
TEST_F(XmlFileTest, ARunFailedAtAnyStepLeavesTheOldFile) {
  const char* path = "C:\\Xml\\Kept.xml";
  auto run = [&] {
    bool ok = xml::Open(path) == 0;
    ok = ok && xml::Header() == 0 && xml::Begin("Plan", " Name=\"A\"") == 0;
    ok = ok && xml::WriteLineElement("Line", 1, 2, 3) == 0 && xml::End("Plan", 1) == 0;
    // Close stands to the left of && so that it runs even when ok is already false. The other way
    // round, a failed run would stay open and the next Open would be refused.
    if (xml::IsXmlFileOpen()) ok = xml::Close() == 0 && ok;
    return ok;
  };
  WriteText(path, "<Old/>");
  // Counting the writes of a good run gives the number of places where a write can fail. The
  // difference leaves out writes made before it.
  const unsigned before = standin::FileCallCount(standin::FileCall::Write);
  ASSERT_TRUE(run());
  const std::string written = FileText(path);
  const unsigned writes = standin::FileCallCount(standin::FileCall::Write) - before;
  ASSERT_GE(writes, 3u);
  struct Step { standin::FileCall call; unsigned n; };
  std::vector<Step> steps = {{standin::FileCall::Flush, 1}, {standin::FileCall::Move, 1}};
  for (unsigned n = 1; n <= writes; ++n) steps.push_back({standin::FileCall::Write, n});
  for (const Step& step : steps) {
    WriteText(path, "<Old/>");
    standin::FailNthFileCall(step.call, step.n);
    EXPECT_FALSE(run()) << static_cast<int>(step.call) << " " << step.n;
    standin::FailNthFileCall(step.call, 0);
    EXPECT_EQ(FileText(path), "<Old/>") << static_cast<int>(step.call) << " " << step.n;
    EXPECT_EQ(GetFileAttributesA("C:\\Xml\\Kept.xml.~tmp"), INVALID_FILE_ATTRIBUTES);
  }
  // A good run after all the failures must give the same bytes, so nothing of a failed run may
  // linger. A label left on the stack, for instance, would change the indentation.
  EXPECT_TRUE(run());
  EXPECT_EQ(FileText(path), written);
}

TEST_F(XmlFileTest, ReaderPullsTagsTextsAndEntitiesBack) {
  const char* path = "C:\\Xml\\Read.xml";
  // The head and the comment have to be passed over before Root is found, and the > inside the
  // comment must not end it early.
  WriteText(path,
            "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\" ?>\r\n"
            "<!-- a comment with > inside -->\r\n"
            "<Root Name=\"a&lt;b\" Owner=\"Bob&aposs\" Path=\"x/y\">\r\n"
            "\t<Empty Color=\"3\"/>\r\n"
            "\t<Text>first\r\n\tsecond &amp; third</Text>\r\n"
            "</Root>");
  int writeFlag = 0;
  ASSERT_EQ(xml::OpenRead(path, &writeFlag), 0);
  char name[32], attributes[128], text[64];
  int end = -1;
  ASSERT_EQ(xml::ReadXmlElement(name, &end, sizeof name, attributes, sizeof attributes), 0);
  EXPECT_STREQ(name, "Root");
  EXPECT_EQ(end, 0);
  EXPECT_STREQ(attributes, "Name=\"a<b\" Owner=\"Bob's\" Path=\"x/y\"") << "a slash inside quotes stays";
  ASSERT_EQ(xml::ReadXmlElement(name, &end, sizeof name, attributes, sizeof attributes), 0);
  EXPECT_STREQ(name, "Empty");
  EXPECT_EQ(end, 1) << "an empty element";
  ASSERT_EQ(xml::ReadXmlElement(name, &end, sizeof name, attributes, sizeof attributes), 0);
  EXPECT_STREQ(name, "Text");
  int present = 0;
  // Reading stops at the next <, so the closing tag is still there for ReadXmlTagName.
  ASSERT_EQ(xml::ReadXmlText(text, &present, sizeof text), 0);
  EXPECT_EQ(present, 1);
  EXPECT_STREQ(text, "firstsecond & third") << "line breaks and tabs are dropped";
  int closing = 0;
  ASSERT_EQ(xml::ReadXmlTagName(text, &closing, sizeof text), 0);
  EXPECT_STREQ(text, "Text");
  EXPECT_EQ(closing, 1);
  ASSERT_EQ(xml::ReadXmlElement(name, &end, sizeof name, attributes, sizeof attributes), 0);
  EXPECT_STREQ(name, "Root");
  // The flag is 1 both for an empty element and for a closing tag, so a caller has to tell them
  // apart by the elements it has open.
  EXPECT_EQ(end, 1) << "a closing tag";
  // Running out of tags is a plain return of 1 without a message. The error count at the end
  // relies on this, as it allows only the RewindFile error.
  EXPECT_EQ(xml::ReadXmlTagName(text, &closing, sizeof text), 1) << "end of the file";
  ASSERT_EQ(xml::RewindFile(), 0);
  EXPECT_EQ(xml::GetTagName("Root"), 0);
  ASSERT_EQ(xml::Close(), 0);
  EXPECT_EQ(xml::RewindFile(), 1);
  EXPECT_TRUE(Errors().size() == 1 && ErrorShown("[RewindFile]"));
}

TEST_F(XmlFileTest, LongTagsAndTextsAreCutToTheCallersBuffers) {
  const char* path = "C:\\Xml\\Long.xml";
  WriteText(path, "<" + std::string(300, 'n') + " A=\"" + std::string(2000, 'v') + "\">" + std::string(3000, 't') + "<");
  int writeFlag = 0;
  ASSERT_EQ(xml::OpenRead(path, &writeFlag), 0);
  char name[8], attributes[16], text[10];
  int end = 0, present = 0;
  xml::ReadXmlElement(name, &end, sizeof name, attributes, sizeof attributes);
  EXPECT_EQ(std::string(name), "nnnnnnn");
  EXPECT_EQ(strlen(attributes), 15u);
  // The text starts with t, so the rest of the cut name and attributes was read past and not left
  // in the file.
  xml::ReadXmlText(text, &present, sizeof text);
  EXPECT_EQ(std::string(text), "ttttttttt");
  EXPECT_TRUE(ErrorShown("[GetAttributumChars]"));
}

TEST_F(XmlFileTest, GetTagReadsSimpleRecords) {
  const char* path = "C:\\Xml\\Record.xml";
  WriteText(path,
            "<Person><Name>Anna</Name><City>Pécs</City></Person>"
            "<Person><Name>Bo</Name></Wrong>"
            "<Person><Name>Cut");
  int writeFlag = 0;
  ASSERT_EQ(xml::OpenRead(path, &writeFlag), 0);
  xml::XmlTagValues tag;
  memset(&tag, 0, sizeof tag);
  strcpy(tag.name, "Person");
  strcpy(tag.children[0], "Name");
  strcpy(tag.children[1], "City");
  // A size counts the terminator: 3 leaves room for two characters, "An" of "Anna".
  tag.sizes[0] = 3;
  tag.sizes[1] = 256;
  EXPECT_EQ(xml::GetTag(&tag), 0);
  EXPECT_STREQ(tag.values[0], "An") << "cut to its size - 1";
  EXPECT_STREQ(tag.values[1], "Pécs");
  // A return of 1 does not mean that the values are empty: "Bo" was read before the wrong closing
  // tag turned up.
  EXPECT_EQ(xml::GetTag(&tag), 1) << "another element's closing tag";
  EXPECT_STREQ(tag.values[0], "Bo");
  EXPECT_STREQ(tag.values[1], "") << "cleared before the read";
  EXPECT_EQ(xml::GetTag(&tag), 1) << "the end of the file";
}

TEST_F(XmlFileTest, TypedAttributesTakeDefaultsAndRanges) {
  const char* a = "TextColor=\"9\" Color=\"4\" Big=\"400\" Neg=\"-7\" Real=\"2.5\" Bad=\"nan\" Name=\"Pump 1\"";
  int32_t i = 0;
  EXPECT_EQ(xml::GetXmlIntAttribute(a, "Color", &i, 1, 0, 31), 1);
  EXPECT_EQ(i, 4) << "a whole name only, never the tail of a longer one";
  EXPECT_EQ(xml::GetXmlIntAttribute(a, "Big", &i, 1, 0, 255), 1);
  EXPECT_EQ(i, 255);
  EXPECT_EQ(xml::GetXmlIntAttribute(a, "Missing", &i, 17, 0, 31), 0);
  EXPECT_EQ(i, 17);
  int8_t b = 0;
  EXPECT_EQ(xml::GetXmlByteAttribute(a, "Neg", &b, 0, -5, 5), 1);
  EXPECT_EQ(b, -5);
  // The limit has to be applied before the value is narrowed: 400 cut down to eight bits would be
  // -112.
  EXPECT_EQ(xml::GetXmlByteAttribute(a, "Big", &b, 0, -128, 127), 1);
  EXPECT_EQ(b, 127);
  double d = 0;
  EXPECT_EQ(xml::GetXmlDoubleAttribute(a, "Real", &d, 1.0, 0.0, 10.0), 1);
  EXPECT_DOUBLE_EQ(d, 2.5);
  // A NaN is neither below the minimum nor above the maximum, so a range check alone would let it
  // through. The return of 1 says only that the attribute is there.
  EXPECT_EQ(xml::GetXmlDoubleAttribute(a, "Bad", &d, 1.5, 0.0, 10.0), 1);
  EXPECT_DOUBLE_EQ(d, 1.5) << "a value that is no number keeps the default";
  char s[5];
  EXPECT_EQ(xml::GetXmlStringAttribute(a, "Name", s, sizeof s, "none"), 1);
  EXPECT_STREQ(s, "Pump");
  EXPECT_EQ(xml::GetXmlStringAttribute(a, "Nope", s, sizeof s, "none"), 0);
  EXPECT_STREQ(s, "none");
}

TEST_F(XmlFileTest, AttributeNamesMatchWholeAtTheStartOrAfterABlank) {
  // A name counts at the start, behind a blank and behind a tab. In the last case Color occurs
  // only as the tail of longer names, so the call returns 0 and stores the default 1.
  struct Case {
    const char* attributes;
    int found;
    int value;
  } cases[] = {
      {" TextColor=\"3\" Color=\"5\"", 1, 5},
      {"Color=\"6\" TextColor=\"3\"", 1, 6},
      {"TextColor=\"3\"\tColor=\"7\"", 1, 7},
      {"TextColor=\"3\" LineColor=\"2\"", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    int8_t b = 0;
    EXPECT_EQ(xml::GetXmlByteAttribute(c.attributes, "Color", &b, 1, 0, 31), c.found);
    EXPECT_EQ(b, c.value);
  }
}

TEST_F(XmlFileTest, AttributeGroupsFillTheStyleRecords) {
  TextStyleData text;
  memset(&text, 0, sizeof text);
  text.TextColor = 3;
  text.TextHeigth = 2.5;
  text.TextBold = 1;
  text.TextDirection = 45;
  text.translation_flag = 9;
  // Missing attributes fall into two groups: colour and height keep what the record held, while
  // bold, direction and translation_flag are reset. Numbers that are present are held to their
  // range, 12 to 9 and 500 to 100.
  xml::GetXmlTextAttributes("Position=\"12\" Italic=\"On\" Underline=\"Off\" ucFontType=\"4\" Widht=\"500\"", &text);
  EXPECT_EQ(text.TextColor, 3) << "kept from the record";
  EXPECT_EQ(text.TextPosition, 9);
  EXPECT_EQ(text.TextItalic, 1);
  EXPECT_EQ(text.TextBold, 0) << "Off unless written On";
  EXPECT_EQ(text.font_number, 4);
  EXPECT_EQ(text.translation_flag, 0);
  EXPECT_DOUBLE_EQ(text.TextWidht, 100.0);
  EXPECT_DOUBLE_EQ(text.TextHeigth, 2.5);
  EXPECT_DOUBLE_EQ(text.TextDirection, 0.0) << "Direction defaults to 0";

  // The first member is the style and the second the colour, so the style without an attribute
  // stays 1 while colour 40 is held to 31.
  BrushStyleData brush = {1, 2, 3};
  int32_t pie = 0;
  xml::GetXmlBrushAttributes("Color=\"40\" Type=\"100\" Pie=\"1\"", &brush, &pie);
  EXPECT_EQ(brush.BrushColor, 31);
  EXPECT_EQ(brush.BrushStyle, 1);
  EXPECT_EQ(brush.BrushType, 100);
  EXPECT_EQ(pie, 1);
  LineStyleData line = {1, 2, 3};
  xml::GetXmlLineAttributes("Widht=\"9\" Style=\"200\"", &line);
  EXPECT_EQ(line.LineWidht, 7);
  EXPECT_EQ(line.LineStyle, 200);
  EXPECT_EQ(line.LineColor, 2);
}

TEST_F(XmlFileTest, OpenReadWithTheWriteFlag) {
  const char* fresh = "C:\\Xml\\Fresh.xml";
  // The flag works in both directions: 1 asks for writing, and OpenRead sets it to 0 when the file
  // can only be read.
  int writeFlag = 1;
  ASSERT_EQ(xml::OpenRead(fresh, &writeFlag), 0) << "a missing file is made for writing";
  EXPECT_EQ(xml::OpenRead(fresh, &writeFlag), 1) << "one file at a time";
  EXPECT_TRUE(ErrorShown("[OpenRead]"));
  ASSERT_EQ(xml::BeginEmpty("Defaults", ""), 0);
  ASSERT_EQ(xml::Close(), 0);
  EXPECT_EQ(FileText(fresh), "\r\n<Defaults/>");
  EXPECT_EQ(xml::XmlFileExists(fresh), 1);
  EXPECT_EQ(xml::XmlFileExists("C:\\Xml\\None.xml"), 0);

  SetFileAttributesA(fresh, FILE_ATTRIBUTE_READONLY);
  writeFlag = 1;
  ASSERT_EQ(xml::OpenRead(fresh, &writeFlag), 0);
  EXPECT_EQ(writeFlag, 0) << "a read-only file is read only";
  EXPECT_EQ(xml::GetTagName("Defaults"), 0);
  ASSERT_EQ(xml::Close(), 0);
  SetFileAttributesA(fresh, FILE_ATTRIBUTE_NORMAL);

  writeFlag = 0;
  EXPECT_EQ(xml::OpenRead("C:\\Xml\\None.xml", &writeFlag), 1);
}

TEST_F(XmlFileTest, ErrorsGoToTheWindowOrTheReport) {
  xml::Open("C:\\Xml\\E.xml");
  // No label is open, so this fails, and the message names End because HTMLClose goes through the
  // same check.
  xml::HTMLClose("Nothing");
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].texts[0], "--- XML error: File=C:\\Xml\\E.xml :There may not be this label! [End]");
  EXPECT_EQ(boxes[0].numbers[2], 0) << "no message id";
  EXPECT_EQ(boxes[0].numbers[3], 16) << "stop icon";
  xml::SetXmlErrorWindow(nullptr);
  ond->error_count = 0;
  xml::HTMLClose("Nothing");
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1) << "without a window no box is shown";
  EXPECT_EQ(ond->error_count, 1) << "the error counts in the report";
  // A library without a report of its own drops it: it counts in no other library's report.
  xml::DropXmlErrorsWithoutWindow(true);
  xml::HTMLClose("Nothing");
  // The setting lives outside the fixture and would otherwise carry over into later tests.
  xml::DropXmlErrorsWithoutWindow(false);
  EXPECT_EQ(ond->error_count, 1);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1);
}

TEST_F(XmlFileTest, EntityAndNameHelpers) {
  char out[32];
  EXPECT_EQ(xml::SetAttributumChars("<'&>", out, sizeof out), 0);
  EXPECT_STREQ(out, "&lt;&apos&amp;&gt;");
  // Decoded piece by piece: &lt; gives <, &apos gives ' and leaves the semicolon behind it, &amp;
  // gives an & that is not combined with the following apos, and &gt; gives >.
  EXPECT_EQ(xml::GetAttributumChars("&lt;&apos;&amp;apos&gt;", out, sizeof out), 0);
  EXPECT_STREQ(out, "<';&apos>") << "an entity is decoded once, by its full text";
  char small[5];
  // "a&lt;" has five characters and would need a sixth byte for the terminator, so only the "a"
  // stays.
  EXPECT_EQ(xml::SetAttributumChars("a<b", small, sizeof small), 1);
  EXPECT_STREQ(small, "a") << "an entity that does not fit is dropped whole";
  EXPECT_TRUE(ErrorShown("Too long attributum! [SetAttributumChars]"));
  char name[] = "a<b>c:d\"e/f\\g|h?i*j#k";
  xml::MakeValidFileName(name);
  EXPECT_STREQ(name, "a_b_c_d_e_f_g_h_i_j_k");
  char attributes[12] = {0};
  EXPECT_EQ(xml::AddAttrib(attributes, "A", "1", sizeof attributes), 0);
  // The buffer already holds six characters and the new attribute needs 13. With the terminator
  // that makes 20 bytes against the 12 there are.
  EXPECT_EQ(xml::AddAttrib(attributes, "Long", "value", sizeof attributes), 1);
  EXPECT_STREQ(attributes, " A=\"1\"") << "nothing appended when it does not fit";
  // An empty name with an empty value clears the buffer, so it can take the attributes of another
  // element.
  EXPECT_EQ(xml::AddAttrib(attributes, "", "", sizeof attributes), 0);
  EXPECT_STREQ(attributes, "");
}

}  // namespace
