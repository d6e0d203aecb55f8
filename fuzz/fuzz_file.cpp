// G_File reader: the first byte of each step picks an operation, the rest of the input is the file.
#include <cstring>

#include "FuzzSupport.h"

// Splits the input into up to 31 operation bytes and a file body, stores the body and replays the
// operations on a reader of it, aborting when the overload flag is set without the read-over flag.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    size_t ops = data[0] % 32;
    // With data[0] = 33, ops is 1, so at least 2 bytes are needed; the file body may be empty.
    if (ops + 1 > size) return 0;
    const uint8_t* script = data + 1;
    fuzz::putFile(fuzz::folder() + "file.bin", data + 1 + ops, size - 1 - ops);
    Y_Arcade::G_File f(fuzz::folder() + "file.bin", Y_Arcade::G_File::FILE_OPEN_READ);
    uint8_t buf[128];
    for (size_t i = 0; i < ops; ++i) {
        uint8_t op = script[i];
        switch (op % 10) {
            case 0: f.readBool(); break;
            case 1: f.readShort(); break;
            case 2: f.readInt(); break;
            case 3: f.readFloat(); break;
            case 4: f.readDouble(); break;
            case 5: f.readString(); break;
            case 6: f.readData(buf, static_cast<int>(op % 70) - 3); break;
            case 7: f.skip(static_cast<int>(op) - 128); break;
            case 8: f.skipTo(op >= 250 ? UINT64_MAX - op : op); break;
            default: (void)f.isReadOver(); (void)f.isOverLoad(); break;
        }
        if (f.isOverLoad() && !f.isReadOver()) std::abort();
    }
    return 0;
}
