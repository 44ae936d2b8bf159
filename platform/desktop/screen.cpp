// Puts pictures in a window: at 4:3 between black bars, and sharp at any size.
#include "platform/desktop/screen.h"

#include <algorithm>

namespace platform {
namespace {

// The windows' own format. Were the picture left at 16 bits, SDL would scale it by its slowest path.
constexpr u32 TEXTURE_FORMAT = SDL_PIXELFORMAT_RGB888;

u32 widened(u32 pixel) {
    const u32 red = pixel >> 11, green = pixel >> 5 & 0x3F, blue = pixel & 0x1F;
    return (red << 3 | red >> 2) << 16 | (green << 2 | green >> 4) << 8 | (blue << 3 | blue >> 2);
}

}  // namespace

Screen::Screen(SDL_Window* window) : renderer_(SDL_CreateRenderer(window, -1, 0)) {}

bool Screen::set_picture_size(int width, int height) {
    width_ = width;
    height_ = height;
    enlargement_ = 0;
    picture_.reset(
        SDL_CreateTexture(renderer_.get(), TEXTURE_FORMAT, SDL_TEXTUREACCESS_STREAMING, width, height));
    return picture_ != nullptr;
}

void Screen::show(const Surface& picture) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture_.get(), nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < height_; ++y) {
        u32* row = static_cast<u32*>(pixels) + y * (pitch / sizeof(u32));
        std::transform(picture.row(y), picture.row(y) + width_, row, widened);
    }
    SDL_UnlockTexture(picture_.get());
    show_again();
}

void Screen::show_again() {
    if (!picture_) return;
    const SDL_Rect area = picture_area();
    SDL_Texture* source = enlarged_for(area);
    SDL_SetTextureScaleMode(source, area.w % width_ == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), source, nullptr, &area);
    SDL_RenderPresent(renderer_.get());
}

SDL_Rect Screen::picture_area() const {
    int window_width = 0, window_height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &window_width, &window_height);
    const int width = std::min(window_width, window_height * width_ / height_);
    const int height = std::min(window_height, window_width * height_ / width_);
    return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

// The picture at its largest whole multiple within the area, so that smoothing has only the rest to do.
SDL_Texture* Screen::enlarged_for(const SDL_Rect& area) {
    const int factor = area.w / width_;
    if (factor < 2 || area.w % width_ == 0) return picture_.get();
    if (factor != enlargement_) {
        enlargement_ = factor;
        enlarged_.reset(SDL_CreateTexture(renderer_.get(), TEXTURE_FORMAT, SDL_TEXTUREACCESS_TARGET,
                                          width_ * factor, height_ * factor));
    }
    if (!enlarged_ || SDL_SetRenderTarget(renderer_.get(), enlarged_.get()) != 0) return picture_.get();
    SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return enlarged_.get();
}

}  // namespace platform
