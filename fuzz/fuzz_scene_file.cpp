// Scene file reader: the input is a ".csb" file, loaded as a node tree and as a timeline; a loaded
// timeline is played on its tree for a few frames' worth of steps.
#include "FuzzSupport.h"
#include "eng/AutoreleasePool.h"
#include "eng/Log.h"
#include "eng/Node.h"
#include "eng/SceneFile.h"
#include "eng/Timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::putFile(fuzz::folder() + "scene.csb", data, size);
    eng::Node* root = eng::SceneFile::loadNode("scene.csb");
    eng::Timeline* timeline = eng::SceneFile::loadTimeline("scene.csb");
    if (root && timeline) {
        root->retain();
        timeline->retain();
        timeline->startWithTarget(root);
        timeline->playRange(0, 1 << 20, true);
        for (int i = 0; i < 4; ++i) timeline->step(0.02f);
        timeline->release();
        root->release();
    }
    eng::AutoreleasePool::shared()->drain();
    eng::clearLog();
    return 0;
}
