// The twin gift popups (sun and coin): a dark veil, the gift's panel popping in, an ad button that
// grants the gift's amount for a rewarded ad, and a close button. The close listener runs once,
// after a grant or on close, just before the popup removes itself; never after a failed ad.
// While an ad request is outstanding the buttons do nothing, and the popup is held until the
// answer has been handled, so an answer never lands on a freed popup; an answer that finds the
// popup already closed grants nothing.
#pragma once
#include <functional>
#include <string>

#include "plant/base/LayerBase.h"

namespace eng {
class Ref;
}

class GiftLayer : public LayerBase {
public:
    bool init() override;
    void initData() override { m_closeListener = nullptr; }
    void initView() override;

    void setCloseListener(std::function<void()> listener) { m_closeListener = std::move(listener); }
    void clickEvent(eng::Ref* sender);
    // The "ad" one-shot's work: 1 grants and closes, 0 shows the ad-failed tip.
    void onAdAnswer(int result);

    eng::Node* getPanel() const { return m_panel; }
    virtual int getAmount() const = 0;

protected:
    GiftLayer() = default;
    ~GiftLayer() override;

    virtual std::string sceneFile() const = 0;
    virtual void grant() = 0;
    virtual void fillPanel() {}
    void close();
    void grantAndClose();

    std::function<void()> m_closeListener;
    eng::Node* m_panel = nullptr;
};
