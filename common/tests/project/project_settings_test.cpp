// The project settings record: every default byte, the GOST switch, the stored copies with their
// upgrade ladder, the refusal of versions that are not on the ladder, the range checks and the
// save that writes only a changed record.
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/project/project_paths.h"
#include "common/project/project_settings.h"

namespace {

// The defaults of the record as (offset, value) entries per area, in a compact notation:
// "int32 A = v", "int32 A-B = v each" (likewise double, int16 and byte), text A = "...", and
// style A: colour, position, size mode, width, height and the named switches.
const char* const kDefaults[] = {
    "byte 0 = 255",
    "byte 7 = '=' (field sign); byte 8 = '+' (place sign); byte 9 = '-' (device sign); byte 10 = ':' (terminal sign); byte 11 = '/'; byte 12 = 1",
    "int32 14-74 = 1 each; text 78 = T\"Hiba\"; int32 99 = 1; text 103 = T\"Szerel\xe9" "sHiba\"; int32 124 = 1; text 128 = T\"K\xe9" "sz\xfc" "l\xe9" "kHiba\"; int32 149 = 1; int32 157 = 1; byte 210 = '0'; byte 211 = 2; int32 226-250 = 1 each; int32 258 = 1; byte 266 = 2; int32 274 = 513",
    "int32 286 = 7; int32 294 = 7; double 302-310 = 3 each; int32 318 = 3; int32 322 = 1; int32 326 = 2; style 330: colour 0, bold, position 3, size mode 0, width 2.2, height 5; double 398 = 6; int32 406 = 1; int32 414 = 8; int32 422 = 1; int32 426 = 3; double 430-438 = 4 each; int32 454 = 2; int32 462 = 2; int32 466 = 5; int32 474 = 7; int32 478 = 4; style 482: colour 2, position 3, size mode 0, width 1.5, height 4; double 542 = 2.5; int32 554 = 2; int32 558 = 3; int32 566 = 5; int32 570 = 3; double 574 = -1; style 582: colour 2, position 3, size mode 0, width 1.5, height 4; style 634: colour 2, position 3, size mode 0, width 1.5, height 4; style 686: colour 5, position 3, size mode 0, width 1.5, height 4; style 738: colour 5, position 3, size mode 0, width 1.5, height 4; double 790 = 1; double 798 = 2; double 806 = 1; double 814 = -2; style 829: colour 1, position 3, size mode 0, width 1.5, height 4; style 881: colour 1, position 5, size mode 0, width 1.5, height 4; text 933 = \"???\"; double 938 = -1.5; double 946 = -2.5; double 954 = 2.5; double 962 = 1.5; double 970 = -2.5; double 978 = 2.5; int32 990-994 = 2 each; double 998 = 0.75; double 1006-1014 = 0.675 each; double 1022 = 1.245; int32 1034-1038 = 1 each; int32 1046 = 2; int32 1062 = 6; int32 1078 = 1; int32 1094 = 3; int32 1106-1114 = 1 each; int32 1122-1126 = 2 each; int32 1134 = 2; int32 1138 = 4; style 1142: colour 1, position 3, size mode 0, width 1.5, height 4; double 1194 = 0.75; double 1202 = 4; double 1210 = 0.75; int32 1222 = 7; int32 1226 = 4",
    "int32 1230 = 1; int16 1234 = 1; int32 1236 = 1; double 1240 = 60; int32 1252 = 1; int32 1256 = 3; int32 1264 = 7; int32 1268 = 1; style 1272: colour 1, position 4, size mode 1, width 1.5, height 3.5; style 1324: colour 2, position 3, size mode 1, width 1.25, height 3; double 1376 = 5; double 1384 = 4",
    "int32 1396 = 1; int32 1400 = 3; int32 1408 = 7; int32 1412 = 1; style 1416: colour 1, position 4, size mode 1, width 1.5, height 3; style 1468: colour 2, position 3, size mode 1, width 1.25, height 3; double 1520 = 5; double 1528 = 4",
    "int32 1540 = 3; int32 1544 = 6; int32 1556 = 5; int32 1564 = 1; int32 1568 = 2; int32 1576 = 7; int32 1580 = 1; int32 1588 = 2; int32 1592 = 3; int32 1600 = 5; int32 1604 = 3; style 1608: colour 0, bold, position 3, size mode 0, width 1.5, height 4; style 1660: colour 2, position 3, size mode 0, width 1.5, height 4; style 1712: colour 1, position 3, size mode 0, width 1.25, height 2.5; style 1764: colour 5, bold, position 3, size mode 0, width 1.75, height 3; style 1816: colour 1, position 3, size mode 0, width 1.5, height 4; style 1868: colour 2, position 3, size mode 0, width 1.5, height 4; style 1920: colour 0, bold, position 3, size mode 0, width 4, height 8; style 1972: colour 0, bold, position 3, size mode 0, width 1.75, height 5; style 2024: colour 7, position 3, size mode 0, width 1.75, height 3.5; style 2076: colour 7, position 3, size mode 0, width 1.25, height 3; int32 2132 = 14; int32 2140 = 5; int32 2144 = 1; double 2148-2156 = 3.5 each; int32 2168 = 15; int32 2176 = 4; int32 2180 = 1; double 2184-2192 = 3.5 each; int32 2204 = 17; int32 2212-2216 = 2 each; double 2220-2228 = 5 each; int32 2240 = 16; int32 2248-2252 = 2 each; double 2256-2264 = 5 each; int32 2276 = 18; int32 2284 = 7; int32 2288 = 4; double 2292-2300 = 5 each; int32 2312 = 20; int32 2324 = 4; double 2328-2336 = 5 each; int32 2348 = 19; int32 2356 = 2; int32 2360 = 4; double 2364-2372 = 5 each",
    "int32 2384 = 1; int32 2388 = 3; int32 2396 = 7; int32 2400 = 1; style 2404: colour 1, position 4, size mode 1, width 1.5, height 3; style 2456: colour 2, position 3, size mode 1, width 1.25, height 3; double 2508 = 5; double 2516 = 4",
    "int32 2528 = 7; int32 2532 = 1; int32 2540 = 1; int32 2544 = 2; int32 2552 = 2; int32 2556 = 4; style 2560: colour 1, position 3, size mode 0, width 1.75, height 3; style 2612: colour 2, position 3, size mode 0, width 1.75, height 3; style 2664: colour 1, position 3, size mode 0, width 1.75, height 3; style 2716: colour 0, position 3, size mode 0, width 1.75, height 3; style 2768: colour 0, position 4, size mode 0, width 1.75, height 3; style 2820: colour 7, position 3, size mode 0, width 1.25, height 3; style 2872: colour 0, bold, position 3, size mode 0, width 1.75, height 3; style 2924: colour 1, position 4, size mode 0, width 1.75, height 3; int32 2980 = 7; int32 2984 = 1; int32 2992 = 1; int32 2996 = 2; int32 3004 = 4; int32 3008 = 3; style 3012: colour 2, position 3, size mode 0, width 1.75, height 3; style 3064: colour 2, position 3, size mode 0, width 1.75, height 3; style 3116: colour 1, position 3, size mode 0, width 1.25, height 2.5; style 3168: colour 2, bold, position 4, size mode 0, width 3, height 3; style 3220: colour 1, position 3, size mode 0, width 1.75, height 3; style 3272: colour 7, position 3, size mode 0, width 1.25, height 3; style 3324: colour 1, position 4, size mode 0, width 1.25, height 3",
    "int32 3384 = 2; int32 3392 = 2; int32 3396 = 4; int32 3400 = 2; int32 3404-3408 = 1 each; int32 3412 = 3; int32 3416 = 1; style 3424: colour 1, position 4, size mode 1, transparent, width 1.75, height 4; style 3476: colour 2, position 4, size mode 1, transparent, width 1.75, height 4; int32 3536 = 1; double 3540 = 2; double 3548 = 600; int32 3556-3560 = 1 each",
    "int32 3572 = 3; int32 3580 = 2; int32 3584 = 7; style 3588: colour 1, position 3, size mode 1, width 1.5, height 3.5; style 3640: colour 2, position 3, size mode 1, width 1.25, height 3; double 3692 = -10",
    "int32 3716-3720 = 1 each; text 3724 = T\"Rajzjegyzek\"; text 3745 = T\"Rajzjegyzek\"; int32 3766 = 1; int32 3774 = 41; int32 3778 = 2; int32 3782 = 6; int32 3786 = 10; int32 3794 = 2; int32 3798 = 3; int32 3802 = 10; int32 3810-3838 = 1 each; byte 3842 = 2",
    "int32 3843-3851 = 1 each",
    "int32 3855 = 1; byte 3875 = 2",
    "text 3884 = \"1201E*\"",
    "int32 3901 = 1",
    "int32 3913 = 1; int32 3933 = 1",
    "style 3942: colour 7, position 0, size mode 1, width 1.25, height 3, direction 90; double 3994 = -2; double 4002 = 2",
    "style 4012: colour 7, position 3, size mode 0, width 1.5, height 4, direction 90; style 4068: colour 7, italic, position 3, size mode 0, width 1.5, height 4; style 4120: colour 2, position 3, size mode 0, width 1.5, height 4; style 4172: colour 2, position 3, size mode 0, width 1.5, height 4; int32 4228 = 6",
    "style 4240: colour 1, position 3, size mode 0, width 1.75, height 3",
    "int32 4296 = 1",
    "style 4316: colour 7, position 5, size mode 0, width 1.75, height 4, direction 90; int32 4368 = 1; style 4372: colour 2, position 3, size mode 0, width 1.75, height 4; style 4424: colour 2, position 3, size mode 0, width 1.2, height 3, direction 90; style 4476: colour 1, position 3, size mode 0, width 1.1, height 2.5, direction 90",
    "style 4533: colour 1, position 3, size mode 1, width 1, height 3",
    "int32 4589 = 7; int32 4593 = 1",
    "style 4597: colour 1, position 3, size mode 1, width 1.5, height 4; double 4649 = 17",
    "int32 4661 = 7; int32 4665 = 1; style 4669: colour 1, position 3, size mode 0, width 1.5, height 4; style 4721: colour 2, position 3, size mode 0, width 1.5, height 4; double 4773 = 2; double 4781 = 24; double 4789 = 32.5; double 4797 = 2.5; double 4805 = 24.5; double 4813 = 37.5; double 4821 = 2.5; double 4829 = 40; double 4837 = 60",
    "style 4845: colour 7, position 3, size mode 0, width 1.25, height 3",
    "int32 4909 = 1",
    "int32 4917 = 2; int32 4921 = 5; int32 4929 = 6; int32 4933 = 10; style 4941: colour 0, position 3, size mode 1, width 2, height 6; style 4993: colour 1, position 3, size mode 1, width 2, height 6; int32 5045 = 0x30C3; style 5049: colour 2, position 5, size mode 1, width 1.5, height 4; int32 5101 = 2; int32 5105 = 6; int32 5109 = 11; style 5117: colour 0, position 5, size mode 1, width 1.5, height 4; int32 5169 = 2; int32 5173 = 7; int32 5177 = 11; style 5185: colour 1, position 5, size mode 1, width 1.5, height 4; int32 5237 = 2; int32 5241 = 3; int32 5245 = 11; text 5253 = T\"\xda" "j k\xe9" "sz\xfc" "l\xe9" "k!.......\"; text 5284 = T\"Megl\xe9" "v\xf5" ", v\xe1" "ltozatlan!.......\"; text 5315 = T\"Felhaszn\xe1" "lt, \xe1" "tszerelend\xf5" "!.......\"; int32 5350 = 0x70C3; style 5354: colour 2, position 3, size mode 1, width 1.5, height 4; int32 5406 = 2; int32 5410 = 6; int32 5414 = 11; style 5422: colour 0, position 3, size mode 1, width 1.5, height 4; int32 5474 = 2; int32 5478 = 7; int32 5482 = 11; style 5490: colour 1, position 3, size mode 1, width 1.5, height 4; int32 5542 = 2; int32 5546 = 3; int32 5550 = 11; text 5558 = T\"\xda" "j k\xe1" "bel!.......\"; text 5589 = T\"Megl\xe9" "v\xf5" ", v\xe1" "ltozatlan!.......\"; text 5620 = T\"Felhaszn\xe1" "lt, \xe1" "tszerelend\xf5" "!.......\"",
    "int32 5655 = 1; int32 5667 = 1; int32 5679 = 7; int32 5683 = 1; int32 5691 = 3; int32 5707 = 6; byte 5719-5720 = 1 each; byte 5721 = 2; byte 5725-5726 = 1 each",
    "byte 5728 = 1; int32 5733 = 3; int32 5737 = 6; int32 5745 = 3; int32 5749 = 2; double 5753-5761 = 0.25 each; int32 5773 = 3; double 5785-5793 = 0.3 each; byte 5801 = 2; int32 5806 = 3; int32 5810 = 6; int32 5818 = 3; int32 5822 = 2; double 5826-5834 = 0.25 each; int32 5846 = 3; double 5858-5866 = 0.3 each; byte 5874 = 3; int32 5879 = 3; int32 5883 = 6; int32 5891 = 3; int32 5895 = 2; double 5899-5907 = 0.25 each; int32 5919 = 3; double 5931-5939 = 0.3 each",
    "byte 5947 = 1; int32 5948 = 2; int32 5952 = 3; byte 5964 = 1; int32 5969 = 5; byte 5981 = 1; int32 5986 = 6; byte 5998 = 1; int32 6003 = 7; int32 6023 = 2; byte 6027-6028 = 1 each; style 6029: colour 2, position 4, size mode 1, transparent, width 1.75, height 4; byte 6081-6083 = 1 each",
    "style 6086: colour 1, position 0, size mode 1, width 1.25, height 3, direction 90; double 6138 = -2.5; style 6156: colour 0, position 0, size mode 1, width 1.25, height 3, direction 90; double 6208 = -4.75",
    "int32 6226-6234 = 513 each; int32 6240 = 513",
    "int32 6244 = 1; int32 6248 = 3; int32 6252 = 2; int32 6260 = 5; int32 6264 = 2; int32 6272 = 5",
    "style 6284: colour 0, position 5, size mode 1, width 1.5, height 4; int32 6336 = 2; int32 6340 = 4; int32 6344 = 11; text 6352 = T\"Bontand\xf3" " k\xe9" "sz\xfc" "l\xe9" "k!.......\"; style 6383: colour 0, position 3, size mode 1, width 1.5, height 4; int32 6435 = 2; int32 6439 = 4; int32 6443 = 11; text 6451 = T\"Bontand\xf3" " k\xe1" "bel!.......\"; int32 6482 = 1; int32 6486 = 7",
    "int32 6490 = 1",
    "int32 6494-6498 = 1 each; style 6506: colour 0, position 4, size mode 1, transparent, turned, width 2, height 5; int32 6558 = 2; int32 6562 = 1; int32 6574 = 2; double 6578-6586 = 1.5 each; int32 6594 = 2; int32 6598 = 1; int32 6610 = 3; double 6614-6622 = 2 each",
    "int32 6630 = 961; int32 6634-6638 = 18 each",
    "byte 6901 = '-'",
    "style 8920: colour 1, position 3, size mode 0, width 1.5, height 4; double 8980 = -2.5",
    "int32 8996 = 111; int32 9000 = 2; int32 9008 = 1; int32 9016 = 3; double 9028 = 1.5; double 9036 = 3.5; int32 9060 = 4; int32 9068 = 2; int32 9080-9084 = 2 each; int32 9088 = colour RGB(128,128,0); int32 9092 = colour RGB(0,128,128); double 9096 = 2; double 9104 = 1.5; double 9112 = 20; double 9120 = 5; double 9128-9144 = 0.5 each",
    "int32 9192 = 1; int32 9250 = 1",
    "int32 9254 = 0x2000; style 9258: colour 1, position 3, size mode 1, width 1.5, height 4; double 9310 = 20",
    "byte 9318 = 1; byte 9319 = '.'; byte 9320 = 'a'; byte 9321 = 1; double 9322 = 0.25; int32 9330 = 2; int32 9334 = 1; byte 9342 = '/'",
    "style 13679: colour 2, position 5, size mode 1, width 1.5, height 4; int32 13735 = 6; text 13747 = T\"Cser\xe9" "lend\xf5" " k\xe9" "sz\xfc" "l\xe9" "k!.......\"; style 13778: colour 2, position 3, size mode 1, width 1.5, height 4; int32 13834 = 6; text 13846 = T\"Cser\xe9" "lend\xf5" " k\xe1" "bel!.......\"",
    "double 13881 = 32.5; int32 13893 = 14; int32 13901 = 1; double 13909-13917 = 3.5 each; int32 13929 = 15; int32 13937 = 2; double 13945-13953 = 3.5 each",
    "text 13994 = T\"Nincs tipusa\"; text 14019 = \"(48x?.?mm2)\"; int32 14047-14051 = -1 each",
    "int32 15075 = 1",
    "style 15079: colour 1, position 3, size mode 0, width 1.25, height 3; style 15131: colour 2, position 3, size mode 0, width 1.75, height 5",
    "style 15183: colour 1, position 3, size mode 0, width 1.25, height 3; int32 15235 = 3; int32 15239 = 35",
    "style 15243: colour 1, position 3, size mode 0, width 1.25, height 3; int32 15295 = 25; int32 15299 = 100",
    "byte 15303 = '#'; byte 15306 = '$'",
    "style 15307: colour 0, position 3, size mode 0, width 2, height 6",
    "int32 15359 = 1; double 15375 = 0.75; double 15383 = 3",
};

// Width of each text slot named above.
const std::map<int, int> kTextWidths = {{78, 21},    {103, 21},   {128, 21},   {933, 4},     {3724, 21},
                                        {3745, 21},  {3884, 17},  {5253, 31},  {5284, 31},   {5315, 31},
                                        {5558, 31},  {5589, 31},  {5620, 31},  {6352, 31},   {6451, 31},
                                        {13747, 31}, {13846, 31}, {13994, 25}, {14019, 25}};

// Offsets in the packed record are often not aligned, such as the double at 302, so the value is
// copied bytewise. The bounds check turns a mistyped offset in the table into a test failure
// instead of a write past the image.
template <class T>
void Put(std::vector<uint8_t>& image, size_t offset, T value) {
  ASSERT_LE(offset + sizeof value, image.size());
  memcpy(image.data() + offset, &value, sizeof value);
}

// The image is compared byte by byte, so near values are not enough: 2.2f widened to double is
// about 2.2000000477 and has other bytes than the double 2.2.
double Number(const std::string& text) {
  if (text == "2.2") return static_cast<double>(2.2f);  // stored from the single-precision value
  return strtod(text.c_str(), nullptr);
}

// Reads the three ways the table writes an integer: a quoted character with an optional note in
// brackets, a colour, or a plain number. Base 0 lets strtoll accept 0x30C3 as well as 7; a decimal
// number must not be written with a leading zero, as that would be read as octal.
long long Integer(const std::string& raw) {
  std::smatch m;
  // The cast keeps a character above 127 positive where char is signed.
  if (std::regex_match(raw, m, std::regex(R"('(.)'(?: \(.*\))?)"))) return static_cast<unsigned char>(m[1].str()[0]);
  // Red goes into the lowest byte: RGB(128,128,0) gives 128 + 128 * 256 = 32896.
  if (std::regex_match(raw, m, std::regex(R"(colour RGB\((\d+),(\d+),(\d+)\))")))
    return std::stoi(m[1]) | (std::stoi(m[2]) << 8) | (std::stoi(m[3]) << 16);
  return strtoll(raw.c_str(), nullptr, 0);
}

// Turns an attribute list into a style record. The record starts zeroed, so an attribute that is
// not named must be 0 in the real defaults too; "colour 2, bold" therefore also states that the
// style is not italic.
void PutStyle(std::vector<uint8_t>& image, size_t offset, const std::string& attributes) {
  TextStyleData s;
  memset(&s, 0, sizeof s);
  // The name is matched as short as possible, followed by an optional number and a comma or the
  // end. "size mode 0" gives the name "size mode" with the value "0", and a switch such as "bold"
  // gives an empty value.
  std::regex item(R"(\s*([a-z ]+?)(?: (-?[0-9.]+))?\s*(,|$))");
  for (std::sregex_iterator it(attributes.begin(), attributes.end(), item), end; it != end; ++it) {
    std::string name = (*it)[1], value = (*it)[2];
    if (name == "colour") s.TextColor = std::stoi(value);
    else if (name == "position") s.TextPosition = std::stoi(value);
    else if (name == "size mode") s.TextMeret = std::stoi(value);
    else if (name == "width") s.TextWidht = Number(value);
    else if (name == "height") s.TextHeigth = Number(value);
    else if (name == "direction") s.TextDirection = Number(value);
    else if (name == "bold") s.TextBold = 1;
    else if (name == "italic") s.TextItalic = 1;
    else if (name == "transparent") s.TextAtlatszo = 1;
    else if (name == "turned") s.Atfordul = 1;
    else ADD_FAILURE() << "style attribute " << name;
  }
  Put(image, offset, s);
}

// The record image the defaults must give, built from the table above.
std::vector<uint8_t> ExpectedDefaults() {
  // The image starts as zeros, so the table needs to list only what differs. Every byte it does
  // not mention is thereby expected to be 0, which is how the comparison covers the whole record.
  std::vector<uint8_t> image(sizeof(ProjectSettingsRecord), 0);
  // Six bytes, so the terminator is copied as well. The version is not in the table.
  memcpy(image.data() + 1, "V10.0", 6);
  // The value is matched as short as possible so that the trailing " each" falls into its own
  // group: "1 each" gives the value "1". The second offset is optional, and a single offset is
  // treated as a range of one.
  std::regex scalar(R"((int32|int16|double|byte) (\d+)(?:-(\d+))? = (.+?)( each)?)");
  // The T before a quoted text is accepted and has no effect on the expected bytes.
  std::regex text(R"(text (\d+) = T?\"(.*)\")");
  std::regex style(R"(style (\d+): (.*))");
  for (const char* row : kDefaults) {
    std::string all = row;
    size_t start = 0;
    while (start <= all.size()) {
      // Entries are split at a semicolon followed by a blank, so a text in the table must not
      // contain that pair. A comma, as in the style lists, does no harm.
      size_t end = all.find("; ", start);
      std::string entry = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // After the last entry the start is put past the end of the row, which ends the loop.
      start = end == std::string::npos ? all.size() + 1 : end + 2;
      std::smatch m;
      if (std::regex_match(entry, m, scalar)) {
        std::string kind = m[1];
        size_t first = std::stoul(m[2]), last = m[3].matched ? std::stoul(m[3]) : first;
        size_t step = kind == "int32" ? 4 : kind == "double" ? 8 : kind == "int16" ? 2 : 1;
        // The range names the offset of the first and of the last value, both included, and moves
        // by the size of the kind. "int32 14-74" writes (74 - 14) / 4 + 1 = 16 values, "double
        // 302-310" writes two.
        for (size_t o = first; o <= last; o += step) {
          if (kind == "int32") Put<int32_t>(image, o, static_cast<int32_t>(Integer(m[4])));
          else if (kind == "int16") Put<int16_t>(image, o, static_cast<int16_t>(Integer(m[4])));
          else if (kind == "double") Put<double>(image, o, Number(m[4]));
          else Put<uint8_t>(image, o, static_cast<uint8_t>(Integer(m[4])));
        }
      } else if (std::regex_match(entry, m, text)) {
        int offset = std::stoi(m[1]);
        // A text without a known slot width fails the test instead of being copied unchecked.
        EXPECT_TRUE(kTextWidths.count(offset)) << entry;
        std::string value = m[2];
        size_t width = kTextWidths.count(offset) ? static_cast<size_t>(kTextWidths.at(offset)) : value.size() + 1;
        // At most the slot width less one is copied, so the last byte of the slot keeps its zero.
        // The slot of 4 bytes at 933 takes all three question marks; a longer text would be cut.
        memcpy(image.data() + offset, value.data(), value.size() < width ? value.size() : width - 1);
      } else if (std::regex_match(entry, m, style)) {
        PutStyle(image, std::stoul(m[1]), m[2]);
      } else {
        // A row the patterns cannot read is reported, because a silently skipped entry would show
        // up only as a puzzling difference in the record.
        ADD_FAILURE() << "entry not read: " << entry;
      }
    }
  }
  // One mask of 17 bytes per field, counted from 1. Field 255 starts at 9344 + 17 * 254 = 13662
  // and ends at 13679, exactly where the next style begins. The mask buffer is zeroed, so the copy
  // also fixes the bytes after the text.
  for (int field = 1; field <= 255; ++field) {
    char mask[17] = {0};
    snprintf(mask, sizeof mask, "ME%03i*", field);
    memcpy(image.data() + 9344 + 17 * (field - 1), mask, sizeof mask);
  }
  return image;
}

// The record under test is the global settings object, which the functions fill, upgrade, load and
// save in place. Bytes and At look at it by offset, independent of the member names, and
// WriteStored puts a record on disk as a stored copy of whatever version the test gave it.
class ProjectSettingsTest : public testsupport::ModuleFixture {
 protected:
  const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(&settings); }
  // Copies the value out, as a reference to an unaligned offset in the packed record could not be
  // used directly.
  template <class T>
  T At(size_t offset) const {
    T v;
    memcpy(&v, Bytes() + offset, sizeof v);
    return v;
  }
  std::string UserCopy() { return root->Host("ZarvoWin32/UserSettings/Project.Sta"); }
  void WriteStored(const std::string& relative, const ProjectSettingsRecord& r) {
    // The length is passed along because the record is full of zero bytes, at which a string built
    // from the pointer alone would end.
    root->WriteFile(relative, std::string(reinterpret_cast<const char*>(&r), sizeof r));
  }
};

TEST_F(ProjectSettingsTest, DefaultsFillEveryByteOfTheRecord) {
  SetProjectSettingsDefaults();
  // Built after the defaults are set but independent of them: the image comes from the table
  // alone.
  std::vector<uint8_t> expected = ExpectedDefaults();
  std::vector<std::string> differences;
  // All differences are collected before the check, so a failure tells how many bytes differ and
  // the offset of the first. One wrong byte points to a single value, a long run to a shifted
  // area.
  for (size_t i = 0; i < expected.size(); ++i)
    if (expected[i] != Bytes()[i]) differences.push_back(std::to_string(i));
  EXPECT_TRUE(differences.empty()) << differences.size() << " bytes differ, first at "
                                   << (differences.empty() ? "" : differences[0]);
  // The stored files are raw copies of the record, so a changed size would make them unreadable.
  // These direct checks also do not depend on the table reader above.
  EXPECT_EQ(sizeof settings, 15423u);
  EXPECT_EQ(Bytes()[0], 255);
  EXPECT_STREQ(reinterpret_cast<const char*>(Bytes() + 1), "V10.0");
  EXPECT_EQ(At<int32_t>(6630), 961);
  EXPECT_EQ(At<double>(1240), 60.0);
  // Without the GOST flag both values are 0; the next test sets the flag and expects them to
  // change.
  EXPECT_EQ(At<int32_t>(8988), 0);
  EXPECT_EQ(At<int32_t>(8992), 0);
}

TEST_F(ProjectSettingsTest, GostStandardSwitchesTheDesignationMode) {
  // The flag must be set before the call, since the defaults are chosen from it while the record
  // is filled.
  host->system_flags |= 0x10000;
  SetProjectSettingsDefaults();
  EXPECT_EQ(At<int32_t>(8988), 0x601);
  EXPECT_EQ(At<int32_t>(8992), 1);
}

TEST_F(ProjectSettingsTest, EveryFieldHasItsOwnCableMask) {
  SetProjectSettingsDefaults();
  // The array is indexed by field number less one, and the number is padded to three digits.
  EXPECT_STREQ(settings.cable_identifiers[0], "ME001*");
  EXPECT_STREQ(settings.cable_identifiers[9], "ME010*");
  EXPECT_STREQ(settings.cable_identifiers[254], "ME255*");
  // Compares 255 * 254 / 2 = 32385 pairs. ASSERT stops at the first equal pair rather than
  // reporting thousands.
  for (int a = 0; a < 255; ++a)
    for (int b = a + 1; b < 255; ++b) ASSERT_STRNE(settings.cable_identifiers[a], settings.cable_identifiers[b]);
}

TEST_F(ProjectSettingsTest, StringLibraryTextsReplaceTheBuiltInOnes) {
  // The strings have to be in place before the defaults are set, because the texts are copied into
  // the record at that moment. Two different libraries are used, the shared one and the one of the
  // plan.
  hubrix_double::SetSharedString(132, "Error");
  hubrix_double::SetPlanString(201, "New device!");
  SetProjectSettingsDefaults();
  EXPECT_STREQ(settings.report_name, "Error");
  EXPECT_STREQ(settings.device_new_mark_text, "New device!");
  EXPECT_STREQ(settings.mounting_report_name, "Szerel\xe9sHiba") << "a missing string keeps the built-in text";
}

// The upgrade ladder on a record read from a file: which steps run for which stored version.
TEST_F(ProjectSettingsTest, StoredVersionsRunOnlyTheStepsAboveThem) {
  // Each case starts from current defaults and changes the tag and the fields the steps touch, so
  // a field that differs afterwards shows that its step ran. The move of the cable type name and
  // index is expected for every version below V10.0.
  struct Case {
    const char* version;
    bool v910Step;  // sets bytes 212 and 213 and copies the mask at 3884 to every field
    bool v840Step;  // copies the block at 4529 to 6646
  };
  // A step runs when the stored version lies below it. A V9.10 record gets just the last step,
  // V8.40 also the one named V9.10 here, and V7.00 both of these and the V8.40 step.
  const Case cases[] = {{"V9.10", false, false}, {"V8.40", true, false}, {"V7.00", true, true}};
  for (const Case& c : cases) {
    SetProjectSettingsDefaults();
    strcpy(settings.version, c.version);
    // Cleared first, so that a 1 found afterwards was written by the step and not left from
    // before.
    settings.reserved_212 = settings.reserved_213 = 0;
    memcpy(settings.old_cable_type_name, "NYY-J", 6);
    settings.old_cable_type_index = 12;
    strcpy(settings.current_field_cable_identifier, "77X*");
    // A marker value at the start of the source block. Together with the cleared target below it
    // tells a real copy from bytes that happened to be equal.
    settings.cable_sign_mode = 0x1234;
    memset(settings.old_text_block_17, 0, sizeof settings.old_text_block_17);
    ASSERT_EQ(UpgradeProjectSettingsRecord(), 0) << c.version;
    EXPECT_STREQ(settings.version, "V10.0");
    EXPECT_STREQ(settings.default_cable_type_name, "NYY-J") << c.version;
    EXPECT_EQ(settings.default_cable_type_index, 12);
    // The old index is cleared once it has moved to its new field, so the value is held in one
    // place.
    EXPECT_EQ(settings.old_cable_type_index, 0);
    EXPECT_EQ(settings.reserved_212 == 1, c.v910Step) << c.version;
    // Field 4 stands for all fields here: its default mask is "ME004*", so "77X*" can only come
    // from the old common mask.
    EXPECT_EQ(strcmp(settings.cable_identifiers[3], "77X*") == 0, c.v910Step) << c.version;
    int32_t copied;
    memcpy(&copied, settings.old_text_block_17, 4);
    EXPECT_EQ(copied == 0x1234, c.v840Step) << c.version;
  }
}

TEST_F(ProjectSettingsTest, OldCommonPlansNumberBecomes255) {
  SetProjectSettingsDefaults();
  strcpy(settings.version, "V7.00");
  // The record of this age holds 128 for the common plans; the ladder has to change it to 255, or
  // the value would be taken for the ordinary field 128.
  settings.current_field = 128;
  ASSERT_EQ(UpgradeProjectSettingsRecord(), 0);
  EXPECT_EQ(settings.current_field, 255);
}

TEST_F(ProjectSettingsTest, NewerOrUnknownVersionIsNotReadAsTheOldestLayout) {
  // Two versions above the current one, a text that is no version at all, and an empty one. All
  // four give 1 and one error call, and the record is left alone so that its content is not lost.
  for (const char* version : {"V10.1", "V11.0", "X", ""}) {
    // The error calls are counted per version, so the counter starts from zero in each round.
    hubrix_double::Reset();
    SetProjectSettingsDefaults();
    strcpy(settings.version, version);
    // The first steps of the ladder would set this byte to 1; that it stays 0 shows that no step
    // ran before the refusal.
    settings.reserved_212 = 0;
    EXPECT_EQ(UpgradeProjectSettingsRecord(), 1) << version;
    EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1) << version;
    EXPECT_STREQ(settings.version, version) << "left as it was";
    EXPECT_EQ(settings.reserved_212, 0);
  }
  SetProjectSettingsDefaults();
  // V6.40 is not named on the ladder either, but it lies below it, so it is upgraded and not
  // refused.
  strcpy(settings.version, "V6.40");
  EXPECT_EQ(UpgradeProjectSettingsRecord(), 0) << "an older version runs the whole ladder";
  EXPECT_STREQ(settings.version, "V10.0");
}

TEST_F(ProjectSettingsTest, DamagedLateStylesAreRepaired) {
  SetProjectSettingsDefaults();
  ProjectSettingsRecord defaults = settings;
  // The version is already current here, so no step of the ladder applies. The repair of the late
  // fields has to run for such a record as well.
  settings.device_function_text_style.TextHeigth = 0.2;
  settings.device_function_text_flags = 0;
  // A comparison with NaN is false, so a check written as "below the minimum or above the maximum"
  // would let it pass.
  settings.attribute_line_width = NAN;
  settings.text_block_main_style.TextWidht = 0;
  ASSERT_EQ(UpgradeProjectSettingsRecord(), 0);
  EXPECT_EQ(settings.device_function_text_style.TextHeigth, 3.0);
  EXPECT_EQ(settings.device_function_text_flags, 25);
  EXPECT_EQ(settings.attribute_line_width, 0.75);
  EXPECT_EQ(settings.text_block_main_style.TextWidht, 1.75);
  // Repair works style by style: a sound style next to the damaged ones keeps all of its 52 bytes.
  EXPECT_EQ(memcmp(&settings.terminal_description_text_style, &defaults.terminal_description_text_style, 52), 0);
}

TEST_F(ProjectSettingsTest, RangeChecksResetTheirBlocks) {
  SetProjectSettingsDefaults();
  ProjectSettingsRecord defaults = settings;
  // A width of 4.9 is refused and goes back to its default of 20.
  settings.potencial_sign_settings.fixed_width = 4.9;
  // Values that belong to the GOST mode, while the flag for it is not set in this test; they must
  // fall back to the defaults without GOST.
  settings.mode_word = 0x601;
  settings.gost_mode = 1;
  ValidateProjectScaleSettings();
  EXPECT_EQ(settings.potencial_sign_settings.fixed_width, 20.0);
  EXPECT_EQ(settings.mode_word, 0);
  EXPECT_EQ(settings.gost_mode, 0);

  // 0 and 37 are the first values outside the range 1 to 36 on either side. Starting from the
  // saved defaults each time keeps one round from affecting the next.
  for (int32_t number : {0, 37}) {
    settings = defaults;
    settings.device_wire_symbol_1.symbol_number = number;
    // A distance of 1.0 is valid by itself, as the last part of the test shows. It returns to 32.5
    // only because the bad symbol number resets the whole block.
    settings.device_wire_distance_4 = 1.0;
    ValidateProjectTableSettings();
    EXPECT_EQ(settings.device_wire_symbol_1.symbol_number, 14) << number;
    EXPECT_EQ(settings.device_wire_distance_4, 32.5) << "the whole block is reset";
  }
  settings = defaults;
  // The upper end of the range: nothing is reset, so the changed distance survives.
  settings.device_wire_symbol_1.symbol_number = 36;
  settings.device_wire_distance_4 = 1.0;
  ValidateProjectTableSettings();
  EXPECT_EQ(settings.device_wire_distance_4, 1.0) << "36 is in range";
}

TEST_F(ProjectSettingsTest, MissingUserCopyIsCreatedFromTheDefaults) {
  MakeProject(nullptr, 0);
  // Without a project name there is no project copy to read, which leaves the user copy alone to
  // be looked for.
  system.project_name[0] = 0;
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  EXPECT_EQ(LoadProjectSettingsRecord(), 0);
  ASSERT_TRUE(root->Exists("ZarvoWin32/UserSettings/Project.Sta"));
  // The file is the whole record, starting with the change marker, which is 255 in the defaults.
  // The result is 0 because no project copy was loaded, not because the load failed.
  std::string stored = root->ReadFile("ZarvoWin32/UserSettings/Project.Sta");
  ASSERT_EQ(stored.size(), sizeof settings);
  EXPECT_EQ(static_cast<uint8_t>(stored[0]), 255);
  EXPECT_EQ(settings.current_field, 0);
  EXPECT_EQ(hubrix_double::CountOf("SystemLogMap"), 0);
}

// An installation without the user settings folder: the folder is made and the copy written into
// it; where even that cannot be done (no installation folder at all) the failure is logged.
TEST_F(ProjectSettingsTest, AMissingUserSettingsFolderIsCreatedOrTheFailureLogged) {
  MakeProject(nullptr, 0);
  system.project_name[0] = 0;
  // The load succeeds with 0 even though nothing could be written: the defaults are in memory, and
  // the failed write is reported through the log alone.
  EXPECT_EQ(LoadProjectSettingsRecord(), 0);
  EXPECT_FALSE(root->Exists("ZarvoWin32/UserSettings/Project.Sta")) << "no installation folder";
  ASSERT_EQ(hubrix_double::CountOf("SystemLogMap"), 1);
  EXPECT_EQ(hubrix_double::CallsOf("SystemLogMap")[0].texts[1], "C:\\ZarvoWin32\\UserSettings\\Project.Sta");

  // Just the installation folder is made here; the folder below it is left for the load to create.
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  EXPECT_EQ(LoadProjectSettingsRecord(), 0);
  EXPECT_TRUE(root->Exists("ZarvoWin32/UserSettings/Project.Sta"));
  // The count is not reset between the two loads, so still 1 means that the second one logged
  // nothing.
  EXPECT_EQ(hubrix_double::CountOf("SystemLogMap"), 1);
}

TEST_F(ProjectSettingsTest, ProjectCopyIsReadAndUpgradedOverTheUserCopy) {
  MakeProject(nullptr, 0);
  // Set so that the load finds a project that may be written, as the later save tests also need
  // it.
  ond->project_writable = 1;
  SetProjectSettingsDefaults();
  ProjectSettingsRecord stored = settings;
  // The cable type name goes into the old field, so finding it in the new one proves that the
  // project copy went through the upgrade after it was read.
  strcpy(stored.version, "V9.10");
  stored.check_mask = 5;
  memcpy(stored.old_cable_type_name, "NYM", 4);
  WriteStored("Projects/Proj.All/Proj.Sta", stored);
  // The stored values also sit in memory at this point. Clearing them makes sure that what is
  // checked below came from a file.
  memset(&settings, 0, sizeof settings);
  EXPECT_EQ(LoadProjectSettingsRecord(), 1);
  EXPECT_STREQ(settings.version, "V10.0");
  EXPECT_EQ(settings.check_mask, 5);
  EXPECT_STREQ(settings.default_cable_type_name, "NYM");
  // The load puts the current field to 1, and the change marker reads 255 again, as in fresh
  // defaults, in spite of the upgrade.
  EXPECT_EQ(settings.current_field, 1);
  EXPECT_EQ(settings.change_marker, 255);
  EXPECT_EQ(ond->project_settings_loaded, 1);
  // The loaded flag makes a second call return at once with 0. To read the file again, the flag
  // has to be cleared first.
  EXPECT_EQ(LoadProjectSettingsRecord(), 0) << "loaded once";
}

TEST_F(ProjectSettingsTest, NewerProjectCopyIsNeitherUsedNorOverwritten) {
  MakeProject(nullptr, 0);
  ond->project_writable = 1;
  SetProjectSettingsDefaults();
  ProjectSettingsRecord stored = settings;
  strcpy(stored.version, "V11.0");
  stored.check_mask = 5;
  WriteStored("Projects/Proj.All/Proj.Sta", stored);
  // The bytes as written are kept, since the point is that no later save may alter them.
  std::string before = root->ReadFile("Projects/Proj.All/Proj.Sta");
  LoadProjectSettingsRecord();
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  // 961 is the default mask; the 5 of the refused copy must not reach the record, not even in
  // part.
  EXPECT_EQ(settings.check_mask, 961) << "the user defaults stay";
  // Marks the record as changed, so that an unprotected save would have something to write and the
  // unchanged file means something.
  settings.change_marker = 1;
  SaveProjectSettingsRecord();
  EXPECT_EQ(root->ReadFile("Projects/Proj.All/Proj.Sta"), before);

  // The protection is that copy's: a facility made afterwards, before any other load, gets its own.
  CreateDirectoryA("C:\\Projects\\Next.All", nullptr);
  // Switching the name changes the file a save goes to. The protection must follow the refused
  // file and not the session: the new project gets its full record, and after switching back the
  // old file is still left alone.
  strcpy(system.project_name, "Next");
  SaveProjectSettingsRecord();
  EXPECT_EQ(root->ReadFile("Projects/Next.All/Next.Sta").size(), sizeof settings);
  strcpy(system.project_name, "Proj");
  SaveProjectSettingsRecord();
  EXPECT_EQ(root->ReadFile("Projects/Proj.All/Proj.Sta"), before) << "still protected";

  // A later start that finds a copy of this program's version may write it again.
  strcpy(stored.version, "V10.0");
  WriteStored("Projects/Proj.All/Proj.Sta", stored);
  // Clears the loaded flag so that the file is really read again. It now has the current version,
  // so its values are taken over and the protection ends with this load.
  ond->project_settings_loaded = 0;
  LoadProjectSettingsRecord();
  EXPECT_EQ(settings.check_mask, 5);
  settings.change_marker = 1;
  SaveProjectSettingsRecord();
  ASSERT_FALSE(hubrix_double::CallsOf("SaveDataState").empty());
  // The wrote flag of the last recorded call tells a real write from a save that found nothing to
  // do; checking for a call alone would not.
  EXPECT_TRUE(hubrix_double::CallsOf("SaveDataState").back().wrote);
}

TEST_F(ProjectSettingsTest, TwoSavesWithoutAChangeWriteTheFileOnce) {
  MakeProject(nullptr, 0);
  ond->project_writable = 1;
  SetProjectSettingsDefaults();
  // A field other than 1, to show that the save sets the field back before the record goes to
  // disk.
  settings.current_field = 3;
  SaveProjectSettingsRecord();
  SaveProjectSettingsRecord();
  std::vector<hubrix_double::Call> saves = hubrix_double::CallsOf("SaveDataState");
  // Both saves reach SaveDataState. The second finds the record equal to what was stored and does
  // not write.
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_TRUE(saves[0].wrote);
  EXPECT_FALSE(saves[1].wrote);
  EXPECT_EQ(settings.current_field, 1);
  std::string stored = root->ReadFile("Projects/Proj.All/Proj.Sta");
  ASSERT_EQ(stored.size(), sizeof settings);
  // The current field is byte 13 of the record, right after the signs and the byte at 12.
  EXPECT_EQ(static_cast<uint8_t>(stored[13]), 1) << "stored with field 1";
  // The write goes through a temporary file beside the target, which must not be left behind.
  EXPECT_FALSE(root->Exists("Projects/Proj.All/Proj.Sta.~tmp"));
}

TEST_F(ProjectSettingsTest, ReadOnlyProjectIsNotSaved) {
  MakeProject(nullptr, 0);
  ond->project_writable = 0;
  SetProjectSettingsDefaults();
  // The record is marked as changed, so the missing call comes from the read-only project and not
  // from there being nothing to save.
  settings.change_marker = 1;
  SaveProjectSettingsRecord();
  EXPECT_EQ(hubrix_double::CountOf("SaveDataState"), 0);
}

TEST_F(ProjectSettingsTest, PlanNatureStateIsReset) {
  // Setting the defaults also resets a second global, nature, which is not part of the settings
  // record. Code that calls it for the settings alone changes this state too.
  SetProjectSettingsDefaults();
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&nature);
  int32_t v;
  // The offsets are fixed positions in a packed object; 39 and 325 are not aligned, so the values
  // are copied out before the comparison.
  memcpy(&v, b + 39, 4);
  EXPECT_EQ(v, 18);
  memcpy(&v, b + 272, 4);
  EXPECT_EQ(v, 24);
  double d;
  memcpy(&d, b + 325, 8);
  EXPECT_EQ(d, 30.0);
  // A run of byte switches starts at 443. One that must be off is checked between two that must be
  // on, so filling the whole run with a single value would fail.
  EXPECT_EQ(b[443 + 184], 1);
  EXPECT_EQ(b[443 + 4], 0);
  EXPECT_EQ(b[443 + 22], 1);
}

}  // namespace
