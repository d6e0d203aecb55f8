/*
 * Creates armature and particle nodes from files or names, and makes fresh copies of existing
 * ones. Failure is reported as null, and for armatures also by the name of what was not found.
 */
#include "ui/SceneMedia.h"

#include "eng/Files.h"
#include "eng/Particles.h"
#include "eng/arm/Armature.h"
#include "eng/arm/DataStore.h"

namespace eng::ui {

Node* SceneMedia::armature(const std::string& file, const std::string& name, bool play, const std::string& playName,
                           int playIndex, int loop, std::string& missing) {
    if (!file.empty()) {
        // The file is added before the armature is created, since creation goes by name alone.
        const std::string path = Files::shared()->fullPath(file);
        if (path.empty() || !arm::DataStore::shared()->addFile(path)) {
            missing = file;
            return nullptr;
        }
    }
    arm::Armature* a = name.empty() ? nullptr : arm::Armature::create(name);
    if (!a) {
        missing = name.empty() ? file : name;
        return nullptr;
    }
    if (play && a->animation()) {
        // A name takes precedence over the index, which is used only when the name is empty.
        if (!playName.empty())
            a->animation()->play(playName, -1, loop);
        else
            a->animation()->playByIndex(playIndex, -1, loop);
    }
    return a;
}

Node* SceneMedia::particles(const std::string& file, bool hasDuration, float duration, int positionType,
                            bool autoRemove) {
    Particles* p = nullptr;
    // A file wins over an inline duration. With neither, no node is made.
    if (!file.empty())
        p = Particles::create(file);
    else if (hasDuration)
        p = Particles::createWithDuration(duration);
    if (!p) return nullptr;
    p->setPositionType(static_cast<Particles::PositionType>(positionType));
    p->setAutoRemoveWhenDone(autoRemove);
    return p;
}

Node* SceneMedia::copyOf(Node* source) {
    // Only the name is carried over, so the copy does not take up the animation the source is
    // playing.
    if (auto* a = dynamic_cast<arm::Armature*>(source)) return arm::Armature::create(a->armatureName());
    if (auto* p = dynamic_cast<Particles*>(source)) {
        Particles* copy = p->file().empty() ? Particles::createWithDuration(p->getDuration()) : Particles::create(p->file());
        if (!copy) return nullptr;
        // Set again even for a copy made from a file, because the source's duration may have been
        // changed since it was loaded.
        copy->setDuration(p->getDuration());
        copy->setPositionType(p->getPositionType());
        copy->setAutoRemoveWhenDone(p->isAutoRemoveWhenDone());
        return copy;
    }
    return nullptr;
}

}  // namespace eng::ui
