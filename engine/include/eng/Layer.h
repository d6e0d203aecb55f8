// A full-screen layer: size = the design size, anchor (0.5, 0.5), ignoreAnchorForPosition on.
// Keyboard: a running layer with setKeyboardEnabled(true) receives keys through onKeyPressed and
// onKeyReleased (the input dispatcher finds such layers by walking the running tree). The touch
// hooks run only through a touch listener bound to them.
#pragma once
#include "eng/Event.h"
#include "eng/Node.h"
#include "eng/Touch.h"

namespace eng {

class Layer : public Node {
public:
    ENG_CREATE(Layer)
    bool init() override;
    const char* drawKind() const override { return "layer"; }

    void setKeyboardEnabled(bool enabled) { m_keyboard = enabled; }
    bool isKeyboardEnabled() const { return m_keyboard; }
    virtual void onKeyPressed(KeyCode code, Event* event) {}
    virtual void onKeyReleased(KeyCode code, Event* event) {}

    virtual bool onTouchBegan(Touch* touch, Event* event) { return true; }
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) {}

protected:
    Layer() { markLayerNode(); }

private:
    bool m_keyboard = false;
};

}  // namespace eng
