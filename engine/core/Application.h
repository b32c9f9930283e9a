#pragma once
// The game's application object. The host creates one, calls `launch` once, and reports
// going to the background and back.
namespace engine {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    static Application* getInstance();

    virtual void initContextAttributes() {}
    // Returns false when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Called by the host. `launch` runs the game's launch callback only the first time.
    bool launch();
    void enterBackground();
    void enterForeground();
    bool isLaunched() const { return launched_; }
    bool isInBackground() const { return background_; }

    static void setContextAttributes(const ContextAttributes& a) { attributes_ = a; }
    static const ContextAttributes& getContextAttributes() { return attributes_; }

private:
    bool launched_ = false;
    bool launchResult_ = false;
    bool background_ = false;
    static ContextAttributes attributes_;
};

}  // namespace engine
