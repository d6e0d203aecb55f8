// Small lookups the plant screens share: a child found by tag as a given kind (null when the
// parent is null, the tag is missing or the kind differs), and a number written into a label.
#pragma once
#include "eng/Node.h"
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
};
