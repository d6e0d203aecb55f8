/*
 * Tracks the most recently constructed Application; destroying an older one leaves that pointer
 * alone.
 */
#include "eng/Application.h"

namespace eng {
namespace {
Application* g_instance = nullptr;
}

Application* Application::instance() { return g_instance; }

Application::Application() { g_instance = this; }

Application::~Application() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace eng
