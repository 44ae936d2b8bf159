// A screen that leaves the enlarging to the graphics card.
#include <algorithm>
#include <utility>

#include "platform/desktop/screen.h"
#include "platform/enlarger.h"

namespace platform {
namespace {

// Converts each RGB565 picture to 32-bit colour in a streaming texture and lets the renderer scale
// it to fit the window. A picture size must be set first; show() then refills the texture and goes
// on to show_again(), which can also repeat the last picture by itself. When the width does not
// divide evenly, the picture passes through a second, larger texture first, to keep its edges
// sharp.
class TextureScreen : public Screen {
public:
    explicit TextureScreen(Renderer renderer) : renderer_(std::move(renderer)) {}

    bool set_picture_size(int width, int height) override {
        width_ = width;
        height_ = height;
        // Makes enlarged_for() build a new target even if the factor stays the same, since the
        // kept one has the old picture's size.
        enlargement_ = 0;
        picture_ = make_texture(SDL_TEXTUREACCESS_STREAMING, 1);
        return picture_ != nullptr;
    }

    void show(const Surface& picture) override {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(picture_.get(), nullptr, &pixels, &pitch) != 0) return;
        for (int y = 0; y < height_; ++y) {
            u32* row = static_cast<u32*>(pixels) + y * (pitch / sizeof(u32));
            std::transform(picture.row(y), picture.row(y) + width_, row, true_colour);
        }
        SDL_UnlockTexture(picture_.get());
        show_again();
    }

    void show_again() override {
        if (!picture_) return;
        const SDL_Rect area = picture_area();
        SDL_Texture* source = enlarged_for(area);
        SDL_SetTextureScaleMode(source, area.w % width_ == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), source, nullptr, &area);
        SDL_RenderPresent(renderer_.get());
    }

private:
    using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

    Texture make_texture(SDL_TextureAccess access, int factor) const {
        return Texture(SDL_CreateTexture(renderer_.get(), TRUE_COLOUR_FORMAT, access, width_ * factor,
                                         height_ * factor));
    }

    SDL_Rect picture_area() const {
        Rect window;
        SDL_GetRendererOutputSize(renderer_.get(), &window.right, &window.bottom);
        const Rect area = fitted_area({0, 0, width_, height_}, window);
        return {area.left, area.top, area.width(), area.height()};
    }

    // The picture at its largest whole multiple within the area, so that smoothing has only the rest to do.
    SDL_Texture* enlarged_for(const SDL_Rect& area) {
        const int factor = area.w / width_;
        // A 640x480 picture in a 1920x1080 window gets an area 1440 wide: the factor is 2 with 160
        // over, so it is first doubled to 1280x960 and then smoothed to 1440x1080.
        if (factor < 2 || area.w % width_ == 0) return picture_.get();
        if (factor != enlargement_) {
            // Noted even if the texture can't be made, so a failure is not retried on every frame;
            // the picture itself is then stretched.
            enlargement_ = factor;
            enlarged_ = make_texture(SDL_TEXTUREACCESS_TARGET, factor);
        }
        if (!enlarged_ || SDL_SetRenderTarget(renderer_.get(), enlarged_.get()) != 0) return picture_.get();
        SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        return enlarged_.get();
    }

    // Declared first and so destroyed last, after the textures that belong to it.
    Renderer renderer_;
    Texture picture_, enlarged_;
    int width_ = 0, height_ = 0;
    int enlargement_ = 0;
};

}  // namespace

std::unique_ptr<Screen> make_texture_screen(Renderer renderer) {
    return std::make_unique<TextureScreen>(std::move(renderer));
}

}  // namespace platform
