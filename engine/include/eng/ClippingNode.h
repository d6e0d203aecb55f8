// A node whose children would be clipped by a stencil node. The stencil is retained, is not a
// child (not drawn, not touchable) and enters and leaves the running scene with the clipping
// node. Inversion and alpha threshold are recorded.
#pragma once
#include "eng/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    void setInverted(bool on) { m_inverted = on; }
    bool isInverted() const { return m_inverted; }
    void setAlphaThreshold(float t) { m_alphaThreshold = t; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;
    const char* drawKind() const override { return "clippingNode"; }

protected:
    ClippingNode() = default;
    ~ClippingNode() override;

private:
    Node* m_stencil = nullptr;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

}  // namespace eng
