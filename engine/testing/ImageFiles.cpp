/*
 * Writes small resource files byte by byte. The PNG, JPEG and plist writers each build the whole
 * content in a string and hand it to writeFile, which creates the folder, writes the bytes and
 * purges what Files has learnt.
 */
#include "testing/ImageFiles.h"

#include <cstdio>

#include "eng/Files.h"

namespace eng::testing {

bool writeFile(const std::string& path, const std::string& bytes) {
    const size_t slash = path.rfind('/');
    // A slash at index 0 means the file lies in the root, where there is no folder to create.
    if (slash != std::string::npos && slash > 0) Files::shared()->createDirectory(path.substr(0, slash));
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes the buffer, so a full disk may show up only here; success needs both
    // results.
    const bool closed = std::fclose(f) == 0;
    Files::shared()->purge();   // a resource written or rewritten after the tree was learnt
    return closed && ok;
}

namespace {
// Most significant byte first, as PNG and JPEG store numbers: 13 becomes 00 00 00 0D.
void be32(std::string& s, unsigned v) {
    s.push_back(static_cast<char>((v >> 24) & 0xFF));
    s.push_back(static_cast<char>((v >> 16) & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
    s.push_back(static_cast<char>(v & 0xFF));
}
void be16(std::string& s, unsigned v) {
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
    s.push_back(static_cast<char>(v & 0xFF));
}
}  // namespace

bool writePng(const std::string& path, int width, int height) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // Length of the IHDR data: 4 bytes of width, 4 of height and the 5 below.
    be32(s, 13);
    s += "IHDR";
    be32(s, static_cast<unsigned>(width));
    be32(s, static_cast<unsigned>(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    s += std::string("\x08\x06\x00\x00\x00", 5);   // depth 8, RGBA, no compression/filter/interlace flags
    be32(s, 0);                                     // CRC (not checked by the layer)
    return writeFile(path, s);
}

bool writeJpeg(const std::string& path, int width, int height) {
    std::string s("\xFF\xD8", 2);
    // An APP0 segment first, so the reader has to skip a segment to reach the frame header.
    s += std::string("\xFF\xE0", 2);
    // A JPEG segment length counts its own two bytes: 2 + 14 here, and 2 + 1 + 2 + 2 + 1 + 9 = 17
    // for the frame header.
    be16(s, 16);
    s += std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
    s += std::string("\xFF\xC0", 2);
    be16(s, 17);
    s.push_back(8);   // precision
    // Height comes before width, the reverse of PNG.
    be16(s, static_cast<unsigned>(height));
    be16(s, static_cast<unsigned>(width));
    s.push_back(3);
    s += std::string("\x01\x22\x00\x02\x11\x01\x03\x11\x01", 9);
    s += std::string("\xFF\xD9", 2);
    return writeFile(path, s);
}

bool writePlist(const std::string& path, double duration) {
    char num[64];
    std::snprintf(num, sizeof num, "%g", duration);
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>duration</key><real>";
    s += num;
    s += "</real></dict></plist>\n";
    return writeFile(path, s);
}

}  // namespace eng::testing
