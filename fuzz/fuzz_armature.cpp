// Editor-armature descriptor reader: the input is an ".ExportJson" file, parsed, registered and
// built into every armature it names, each played and advanced through its animations.
#include "FuzzSupport.h"
#include "eng/AutoreleasePool.h"
#include "eng/Log.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/arm/DataStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<eng::arm::ArmatureData> arms;
    if (eng::arm::DataStore::parse(text, arms)) {
        fuzz::putFile(fuzz::folder() + "a.ExportJson", data, size);
        if (!eng::arm::DataStore::shared()->addFile(fuzz::folder() + "a.ExportJson")) std::abort();
        for (const auto& a : arms) {
            eng::arm::Armature* arm = eng::arm::Armature::create(a.name);
            if (!arm) continue;
            for (size_t i = 0; i < a.animations.size() && i < 8; ++i) {
                arm->animation()->playByIndex(static_cast<int>(i));
                for (int k = 0; k < 3; ++k) arm->advance(0.02f);
            }
        }
    }
    eng::arm::DataStore::shared()->clear();
    eng::AutoreleasePool::shared()->drain();
    eng::clearLog();
    return 0;
}
