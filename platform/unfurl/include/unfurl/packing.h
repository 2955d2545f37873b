// The packing of the packed bitmaps that Unfurl reads, for the packer program and the tests'
// facility builder. A packed file is "ZBM1", the size of the bitmap file as a little-endian
// uint32, then the bitmap file's bytes deflated with zlib.
#pragma once

#include <string>

#include "win32/base_types.h"

namespace unfurl {

// The largest bitmap file a packed file may hold; a packed file that claims more is refused.
constexpr unsigned kMostUnpackedBytes = 64u << 20;

// The packed form of a bitmap file's bytes ("" when it is larger than kMostUnpackedBytes).
ZARVO_EXPORT std::string Pack(const std::string& bitmapFile);
// The bitmap file's bytes of a packed file's bytes; false when they are not a whole packed file
// (signature, size, the deflated stream and its length all checked).
ZARVO_EXPORT bool Unpack(const std::string& packed, std::string* bitmapFile);
// Writes the packed form of the bitmap file's bytes to the Windows path, beside and renamed.
ZARVO_EXPORT bool WritePackedFile(const char* windowsPath, const std::string& bitmapFile);
// The same to a host path (the packer program's).
ZARVO_EXPORT bool WritePackedHostFile(const std::string& hostPath, const std::string& bitmapFile);

}  // namespace unfurl
