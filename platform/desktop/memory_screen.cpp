// A screen that enlarges the picture straight into the window's own pixels.
#include <optional>

#include "platform/desktop/screen.h"
#include "platform/enlarger.h"

namespace platform {
namespace {

class MemoryScreen : public Screen {
public:
    explicit MemoryScreen(SDL_Window* window) : window_(window) {}

    bool set_picture_size(int, int) override {
        enlarger_.reset();
        return true;
    }

    void show(const Surface& picture) override {
        SDL_Surface* memory = SDL_GetWindowSurface(window_);
        if (!memory) return;
        const Rect bounds = {0, 0, memory->w, memory->h};
        if (!enlarger_ || bounds != bounds_ || memory->pixels != pixels_) {
            bounds_ = bounds;
            pixels_ = static_cast<u32*>(memory->pixels);
            enlarger_.emplace(picture.bounds(), fitted_area(picture.bounds(), bounds));
            SDL_FillRect(memory, nullptr, 0);  // the bars
        }
        enlarger_->draw(picture, pixels_, memory->pitch / sizeof(u32));
        show_again();
    }

    void show_again() override { SDL_UpdateWindowSurface(window_); }

private:
    SDL_Window* window_;
    // SDL replaces the window's memory when its size changes.
    Rect bounds_;
    u32* pixels_ = nullptr;
    std::optional<Enlarger> enlarger_;
};

}  // namespace

std::unique_ptr<Screen> make_memory_screen(SDL_Window* window) {
    return std::make_unique<MemoryScreen>(window);
}

}  // namespace platform
