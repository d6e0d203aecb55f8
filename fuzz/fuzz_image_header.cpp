// Image header reader: the input is an image file (PNG or JPEG header), read for its size.
#include "FuzzSupport.h"
#include "eng/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::folder() + "image.bin";
    fuzz::putFile(path, data, size);
    int w = -1, h = -1;
    if (eng::ImageHeader::readSize(path, w, h) && (w < 0 || h < 0)) std::abort();
    return 0;
}
