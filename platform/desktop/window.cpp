// The game's one full-screen window and its events, through SDL.
#include "platform/window.h"

#include <csignal>
#include <string>

#include "platform/desktop/cd_stream.h"
#include "platform/desktop/mixer_output.h"
#include "platform/desktop/screen.h"
#include "platform/desktop/screen_saver.h"
#include "platform/desktop/window_manager.h"

namespace platform {
namespace {

// A signal does not always end the wait, and CD music needs feeding meanwhile.
constexpr int LONGEST_WAIT_MS = 250;

Owned<SDL_Window, SDL_DestroyWindow> window;
std::unique_ptr<Screen> screen;
volatile std::sig_atomic_t hung_up = 0;

void note_hang_up(int) { hung_up = 1; }

// The terminal that started the game has closed, or the session ends: a close like any other, which saves.
// A game started to outlive its terminal keeps the signal ignored.
void close_on_hang_up() {
    struct sigaction action = {};
    if (sigaction(SIGHUP, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = note_hang_up;
    action.sa_flags = SA_RESTART;  // so that no read or write of the game's is cut short by it
    sigaction(SIGHUP, &action, nullptr);
}

void set_icon(Bytes icon) {
    constexpr int PITCH = ICON_SIZE * 4;
    if (icon.size() != PITCH * ICON_SIZE) return;
    const Owned<SDL_Surface, SDL_FreeSurface> image(
        SDL_CreateRGBSurfaceWithFormat(0, ICON_SIZE, ICON_SIZE, 32, SDL_PIXELFORMAT_RGBA32));
    if (!image) return;
    SDL_memcpy(image->pixels, icon.data(), icon.size());
    SDL_SetWindowIcon(window.get(), image.get());
}

// The game pauses without the focus, and the desktop's screen saver may then blank the screen.
std::optional<Event> translate(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        allow_screen_saver(window.get(), false);
        return Event::FOCUS_GAINED;
    }
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        allow_screen_saver(window.get(), true);
        return Event::FOCUS_LOST;
    }
    // A paused game presents nothing by itself.
    if (event.event == SDL_WINDOWEVENT_EXPOSED && screen) screen->show_again();
    return std::nullopt;
}

// Not every desktop has a window manager to see to this.
bool is_alt_f4(const SDL_Keysym& key) { return key.scancode == SDL_SCANCODE_F4 && (key.mod & KMOD_ALT) != 0; }

std::optional<Event> translate(const SDL_Event& event) {
    // SDL turns SIGINT and SIGTERM into SDL_QUIT too, and SIGHUP is made a close below.
    if (event.type == SDL_QUIT) return Event::CLOSE;
    if (event.type == SDL_KEYDOWN && is_alt_f4(event.key.keysym)) return Event::CLOSE;
    if (event.type == SDL_WINDOWEVENT) return translate(event.window);
    return std::nullopt;
}

}  // namespace

bool open_window(std::string_view title, Bytes icon) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayBounds(0, &desktop) != 0) return false;
    // SDL would wait a tenth of a second for a window manager to answer, even where there is none.
    const u32 style = has_window_manager() ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_BORDERLESS;
    window.reset(SDL_CreateWindow(std::string(title).c_str(), desktop.x, desktop.y, desktop.w, desktop.h,
                                  style | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return false;
    set_icon(icon);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StopTextInput();  // or an input method would take the keys for typing
    close_on_hang_up();
    return true;
}

void close_window() {
    release_screen();
    window.reset();
    SDL_Quit();
}

std::optional<Event> next_event() {
    if (hung_up) {
        hung_up = 0;
        return Event::CLOSE;
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const std::optional<Event> translated = translate(event)) return translated;
    }
    keep_sound_playing();
    return feed_cd_stream();
}

void wait_for_event() { SDL_WaitEventTimeout(nullptr, LONGEST_WAIT_MS); }

bool acquire_screen() {
    if (!screen) screen = open_screen(window.get());
    return screen != nullptr;
}

void release_screen() { screen.reset(); }
bool offers_mode(DisplayMode) { return true; }

std::optional<PixelFormat> set_display_mode(DisplayMode mode) {
    if (!screen->set_picture_size(mode.width, mode.height)) return std::nullopt;
    return PixelFormat::RGB565;
}

void present(const Surface& picture) { screen->show(picture); }

}  // namespace platform
