// The lines of the function list and the model one field hands to the writers: per mounting place
// its described devices and terminal strips, each with its lines (card, connection point,
// description). A device line comes from a connection point of a placed symbol part or from a box
// terminal point whose description is not empty; a strip line from a connection entry of a used
// terminal whose text is not empty.
#pragma once

#include <string>
#include <vector>

#include "common/devices/device_records.h"
#include "common/fieldfiles/list_file_records.h"

struct ProjectSettingsRecord;

namespace docuvane {

struct FunctionListLine {
  std::string card;   // the sub-device prefix (device lines only)
  std::string point;  // the connection point, at most 9 characters
  std::string description;
};

// One described device or strip: its designation (device sign and name) and its lines.
struct FunctionListGroup {
  std::string designation;
  std::vector<FunctionListLine> lines;
};

struct FunctionListPlace {
  std::string place;      // field id + place sign + designation (no field sign)
  std::string name;
  std::vector<FunctionListGroup> devices;
  std::vector<FunctionListGroup> strips;
  size_t DeviceLines() const;
  size_t StripLines() const;
};

struct FunctionListField {
  int number = 0;
  std::string fieldSign;  // the project's field sign, in front of the place in HTML cells
  std::string heading;    // field sign + id + "  -  :" + name [+ ", " + description]
  std::vector<FunctionListPlace> places;
};

// The signs of the project that the names are made with.
struct FunctionListSigns {
  char terminal = ':';   // used only when above " " and below code 128
  bool suffixes = false; // the project's connection-suffix switch
  char separator = 0;    // appended before the suffix when above 0
  char base = 'a';       // the suffix of entry e is base + e, when above 0
};
FunctionListSigns SignsOf(const ProjectSettingsRecord* settings);

// The name of entry e of terminal i of a strip whose numbering starts at `start`: the terminal
// sign, the number start + i + 1 (or the entry's own name for a named terminal), then the suffix;
// at most size - 1 characters.
std::string ComposeStripTerminalName(const TerminalConnectRecord& terminal, int i, int e, int start,
                                     const FunctionListSigns& signs, int size = 10);

// The lines of the loaded strip (count terminals), in terminal and entry order.
std::vector<FunctionListLine> StripDescriptionLines(const TerminalConnectRecord* terminals, int count, int start,
                                                    const FunctionListSigns& signs);

// The lines of the module's current device (work record, part and box tables): the described
// connection points of the placed symbol parts, then the described box terminal points.
std::vector<FunctionListLine> CurrentDeviceDescriptionLines(const FunctionListSigns& signs);

// A stored text of at most n bytes (not necessarily terminated).
std::string ListStoredText(const char* text, size_t n);

}  // namespace docuvane
