/*
 * Keeps the current application object and turns the host's reports into game callbacks, dropping
 * repeated ones.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
Application* g_application = nullptr;
}

ContextAttributes Application::attributes_;

Application::Application() { g_application = this; }

Application::~Application() {
    // A newer application may have taken the slot, and it must stay registered.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

bool Application::launch() {
    if (launched_) return launchResult_;
    // Set before the callbacks, so a nested launch returns false instead of starting again.
    launched_ = true;
    initContextAttributes();
    launchResult_ = applicationDidFinishLaunching();
    return launchResult_;
}

void Application::enterBackground() {
    if (background_) return;
    background_ = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!background_) return;
    background_ = false;
    applicationWillEnterForeground();
}

}  // namespace engine
