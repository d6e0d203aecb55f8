// Small lookups the plant screens share: a child found by tag as a given kind (null when the
// parent is null, the tag is missing or the kind differs), a number written into a label, and the
// battle bars' entry (placed off screen, sliding in after a second).
#pragma once
#include "eng/Delay.h"
#include "eng/MoveTo.h"
#include "eng/Node.h"
#include "eng/Sequence.h"
#include "framework/G_Tools.h"

struct PlantNodes {
    template <class T>
    static T* child(eng::Node* parent, int tag) {
        return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
    }
    template <class Label>
    static void setNumber(Label* label, int value) {
        if (label) label->setString(Y_Arcade::G_Tools::makeStr("%d", value));
    }
    static void slideIn(eng::Node* n, eng::Vec2 from, eng::Vec2 to) {
        if (!n) return;
        n->setPosition(from);
        n->runAction(eng::Sequence::create({eng::Delay::create(1), eng::MoveTo::create(0.2, to)}));
    }
};
