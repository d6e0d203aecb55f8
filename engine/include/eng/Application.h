// The application delegate's base. The library's native entry creates one subclass instance; its
// constructor registers it as Application::instance() (the destructor unregisters it). The host
// calls initContextAttrs() and didFinishLaunching() at boot, and the background and foreground
// hooks when the app leaves and comes back.
#pragma once

namespace eng {

class Application {
public:
    static Application* instance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual void initContextAttrs() {}
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

}  // namespace eng
