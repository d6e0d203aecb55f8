/*
 * Lets a script print which texts lie under a design point. The verb's two functions share one
 * argument reader; when the verb runs, collect() walks the running scene's tree into a list, and
 * each string found is logged on its own line.
 */
#include "host/LabelVerbs.h"

#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextAtlas.h"
#include "host/InputScript.h"

namespace tazzle {

namespace {

bool pointArgs(const std::vector<std::string>& args, float& x, float& y, std::string& error) {
    if (args.size() != 2 || !InputScript::parseFloat(args[0], x) || !InputScript::parseFloat(args[1], y)) {
        error = "expected: <x> <y> (design points)";
        return false;
    }
    return true;
}

// The strings of the shown texts under p, in draw order (children z < 0, the node, z >= 0).
void collect(eng::Node* node, eng::Vec2 p, std::vector<std::string>& out) {
    // A hidden node ends the walk here, so a visible child under it is not reported either.
    if (!node->isVisible()) return;
    const std::vector<eng::Node*> children = node->getChildren();
    // The node itself comes between its children: with children at z -1, 0 and 2 the order is the
    // child at -1, the node, then those at 0 and 2.
    for (eng::Node* c : children)
        if (c->getLocalZOrder() < 0) collect(c, p, out);
    if (auto* t = dynamic_cast<eng::ui::Text*>(node); t && t->hitTest(p)) out.push_back(t->getString());
    if (auto* a = dynamic_cast<eng::ui::TextAtlas*>(node); a && a->hitTest(p)) out.push_back(a->getString());
    for (eng::Node* c : children)
        if (c->getLocalZOrder() >= 0) collect(c, p, out);
}

}  // namespace

void registerLabelVerbs() {
    InputScript::registerVerb(
        "text",
        [](const std::vector<std::string>& args, std::string& error) {
            float x = 0, y = 0;
            if (!pointArgs(args, x, y, error)) return false;
            std::vector<std::string> found;
            // Without a running scene the list stays empty and "none" is logged; that is a result,
            // not a failure, so the verb still returns true.
            if (eng::Scene* scene = eng::Director::instance()->runningScene()) collect(scene, eng::Vec2{x, y}, found);
            const std::string at = "text at " + args[0] + " " + args[1] + ": ";
            if (found.empty()) eng::log("%snone", at.c_str());
            for (const std::string& s : found) eng::log("%s\"%s\"", at.c_str(), s.c_str());
            return true;
        },
        [](const std::vector<std::string>& args, std::string& error) {
            float x = 0, y = 0;
            return pointArgs(args, x, y, error);
        });
}

}  // namespace tazzle
