// Particle descriptor reader: the input is a ".plist" file, read for its duration and made into a
// particle node.
#include "FuzzSupport.h"
#include "eng/AutoreleasePool.h"
#include "eng/Log.h"
#include "eng/Particles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double duration = 0;
    const bool parsed = eng::Particles::parseDuration(text, duration);
    fuzz::putFile(fuzz::folder() + "p.plist", data, size);
    eng::Particles* p = eng::Particles::create("p.plist");
    if ((p != nullptr) != parsed) std::abort();
    eng::AutoreleasePool::shared()->drain();
    eng::clearLog();
    return 0;
}
