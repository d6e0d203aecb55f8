// Image sizes from file headers. PNG: the signature 89 50 4E 47 0D 0A 1A 0A, then IHDR with the
// width as a big-endian u32 at bytes 16-19 and the height at 20-23. JPEG: FF D8, then segments
// (FF xx + big-endian length) up to the first SOF marker C0-CF other than C4, C8 and CC, whose
// height is the u16 at segment start + 5 and width at + 7. Anything else is unreadable.
#pragma once
#include <string>

namespace eng {

class ImageHeader {
public:
    // False (and w = h = 0) for a missing file or one that is neither PNG nor JPEG.
    static bool readSize(const std::string& fullPath, int& width, int& height);
};

}  // namespace eng
