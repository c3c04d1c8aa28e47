#pragma once

namespace engine {

/// The game's side of the process's life. The engine calls it on the main thread.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design resolution and the first scene; false ends the process.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    /// The player closes the window. The application ends the director, at once or when it is ready to.
    virtual void onCloseRequested() = 0;
};

}  // namespace engine
