// DragonBones descriptor readers: the input is read both as a "_ske.json" skeleton (parsed,
// loaded and built into the display of its first armature) and as a "_tex.json" atlas.
#include "FuzzSupport.h"
#include "eng/AutoreleasePool.h"
#include "eng/Log.h"
#include "eng/db/Display.h"
#include "eng/db/Factory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::db::Factory* factory = eng::db::Factory::shared();
    fuzz::putFile(fuzz::folder() + "f_ske.json", data, size);
    fuzz::putFile(fuzz::folder() + "f_tex.json", data, size);
    eng::db::SkeletonData sk;
    const bool parsed = eng::db::Factory::parseSkeleton(text, sk);
    if (factory->loadSkeleton("f_ske.json", "fuzz") != parsed) std::abort();
    if (parsed && !sk.armatures.empty()) {
        if (eng::db::Display* d = factory->buildDisplay(sk.armatures[0].name, "fuzz"))
            for (int k = 0; k < 3; ++k) d->advance(0.02f);
    }
    factory->loadAtlas("f_tex.json");
    factory->clear();
    eng::AutoreleasePool::shared()->drain();
    eng::clearLog();
    return 0;
}
