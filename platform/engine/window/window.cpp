/*
 * Connects an SDL window to the director: it feeds input in, advances time and draws. The
 * constructor leaves either a window or a reason in fault_. After that, run repeats one cycle:
 * handle the waiting events, tick the director, match text input to the focus, draw if the picture
 * changed, and sleep until the next frame is due. While the director is not animating, the loop
 * blocks on events instead. The event handlers and followFocus share composing_, which keeps keys
 * meant for the input method away from the game.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/scene/director.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

// After a long stall the game goes on from where it was rather than jumping ahead.
constexpr float kLongestFrame = 0.5f;

std::optional<Key> editingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// Takes ownership of a string that SDL allocated and frees it once it is copied; null becomes an
// empty string.
std::string takeSdlText(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

void setIcon(SDL_Window* window, const std::string& asset) {
    const ImagePtr icon = Image::decode(readAsset(asset));
    if (!icon) return;
    // The surface borrows the image's pixels, four bytes each, so the icon must outlive it. SDL
    // copies the surface for the window, which is why it can be freed right after.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(icon->pixels()), icon->width(), icon->height(),
                                           32, icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(const Options& options) {
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // SDL then leaves SIGINT and SIGTERM alone instead of turning them into quit events. This
        // and the other hints come before SDL_InitSubSystem, which reads the driver's name.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL falls back to a driver that shows nothing, and Wayland's library complains aloud
        // when it is tried in vain.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Compositions too long for the fixed buffer of SDL_TEXTEDITING then arrive whole as
    // SDL_TEXTEDITING_EXT, whose text handle has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fault_ = std::string("there is no display to open a window on: ") + SDL_GetError();
        return;
    }

    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_DisplayMode mode{0, static_cast<int>(options.size.width), static_cast<int>(options.size.height), 0,
                         nullptr};
    // Fullscreen takes the desktop's own size; if that cannot be read, the size from the options
    // stays.
    if (options.fullscreen) SDL_GetDesktopDisplayMode(0, &mode);
    const auto create = [&](Uint32 more) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.w,
                                mode.h, flags | more);
    };
    // Asking for OpenGL at once spares the renderer from replacing the window with one that has it.
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    if (!window) window = create(0);
    if (!window) {
        fault_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    window_.reset(window, SDL_DestroyWindow);
    SDL_SetWindowMinimumSize(window, 320, 180);
    if (!options.icon.empty()) setIcon(window, options.icon);
    // SDL may switch text input on by itself when video starts. From here on followFocus decides,
    // by whether a field has the focus.
    SDL_StopTextInput();
}

Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

Renderer& Window::renderer() {
    // Made late: the design resolution is known only after launch.
    if (!renderer_) renderer_.emplace(window_.get(), visibleSize());
    return *renderer_;
}

void Window::run(Application& application) {
    using Clock = std::chrono::steady_clock;
    if (!renderer().works()) {
        fault_ = std::string("cannot draw into the window: ") + SDL_GetError();
        return;
    }

    auto lastFrame = Clock::now(), nextFrame = lastFrame;
    while (!director().hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, application);
        // Stopped, as in the background, it would wait for another event first.
        if (director().hasEnded()) break;
        if (!director().isAnimating()) {
            // Given null, SDL leaves the event in the queue, and the next pass polls it. Both
            // clocks restart afterwards, so the time spent waiting does not count as a frame.
            SDL_WaitEvent(nullptr);
            lastFrame = nextFrame = Clock::now();
            continue;
        }

        const auto now = Clock::now();
        director().tick(std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(),
                                 kLongestFrame));
        followFocus();
        drawFrame();

        nextFrame += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<float>(director().frameInterval()));
        // After a late frame the schedule restarts from now, so missed frames are not made up in a
        // burst. At 60 frames a second, a frame that took 40 ms was due to end at about 17 ms; the
        // next one starts at once and is timed from there.
        nextFrame = std::max(nextFrame, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

bool Window::drawFrame() {
    director().draw(next_, renderer().pixelScale());
    // The exchange comes first so that the flag is cleared on every call. After the swap, shown_
    // holds what is on screen, for the next comparison.
    if (!std::exchange(mustRedraw_, false) && next_ == shown_) return false;
    std::swap(shown_, next_);
    renderer().draw(shown_);
    renderer().present();
    return true;
}

Image Window::screenshot() {
    // Uses next_ and does not present, so shown_ still describes the window and drawFrame's
    // comparison stays right.
    director().draw(next_, renderer().pixelScale());
    renderer().draw(next_);
    return renderer().readPixels();
}

void Window::handle(const SDL_Event& event, Application& application) {
    InputRouter& input = director().input();
    // The renderer has already turned mouse positions into design points, from the top.
    const auto pointAt = [this](int x, int y) { return pointer_ = {x, visibleSize().height - y}; };

    switch (event.type) {
        case SDL_QUIT: application.onCloseRequested(); break;
        case SDL_MOUSEMOTION: input.touchMove(pointAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchDown(pointAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchUp(pointAt(event.button.x, event.button.y));
            break;
        // Wheel events are placed at the last mouse position seen. Scrolling up and scrolling left
        // both come out positive, so one number serves lists of either direction.
        case SDL_MOUSEWHEEL: input.wheel(pointer_, event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event); break;
        case SDL_TEXTINPUT:
            composing_ = false;
            input.text(event.text.text);
            break;
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT: {
            const std::string text =
                event.type == SDL_TEXTEDITING ? event.edit.text : takeSdlText(event.editExt.text);
            composing_ = !text.empty();
            input.composition(text);
            break;
        }
        case SDL_WINDOWEVENT: {
            // The window's contents may be lost or resized, so the next frame is drawn even if the
            // scene is the same.
            mustRedraw_ = true;
            const bool minimised = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
            // The director's state stands for being in the background. Repeated window events
            // cause no repeated calls as long as the application stops and resumes the director in
            // these two callbacks.
            if (minimised && director().isAnimating()) application.onBackground();
            if (!minimised && !director().isAnimating()) application.onForeground();
            break;
        }
        default: break;
    }
    // At once, so that keys typed right after a click are not lost.
    if (event.type == SDL_MOUSEBUTTONUP) followFocus();
}

// Back is sent when the key is released, and only if its last event was a press outside a
// composition. A press during one stores false, so its release does nothing. Other keys act on the
// press, repeats included, and are dropped while composing.
void Window::handleKey(const SDL_Event& event) {
    InputRouter& input = director().input();
    const SDL_Keysym& key = event.key.keysym;
    const bool pressed = event.type == SDL_KEYDOWN;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        // An Esc that went to the input method is not the back key when it comes up.
        if (std::exchange(escapeIsBack_, pressed && !composing_) && !pressed) input.key(Key::Back);
    } else if (pressed && !composing_) {
        if (isPaste(key)) input.text(takeSdlText(SDL_GetClipboardText()));
        if (const auto editing = editingKey(key.sym)) input.key(*editing);
    }
}

void Window::followFocus() {
    TextInput* focus = director().input().focus();
    if (!focus) {
        // A field that loses the focus may never get the empty composition that ends one, and a
        // flag left set would block the keys.
        composing_ = false;
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    const Rect box = focus->inputNode().screenBounds();
    // Window y runs downwards, so going from the top left to the bottom right gives a positive
    // width and height. The input method places its candidate list by this rectangle.
    const Vec2 from = renderer().toWindow(box.at(Anchor::TopLeft)),
               to = renderer().toWindow(box.at(Anchor::BottomRight));
    const SDL_Rect rect{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
                        static_cast<int>(to.y - from.y)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

}  // namespace engine
