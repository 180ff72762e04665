#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "WebViewFixture.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using testing::WebViewFixture;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
const Rgb kGame{255, 0, 0};  // what the window draws
const Rgb kPage{0, 255, 0};  // the test page's background

struct PlacementFixture : WebViewFixture {
    testing::TempFolder folder;

    // A screenshot of the window with whatever is embedded in it, read back at `x`, `y`.
    Rgb ShotAt(int x, int y) {
        std::string path = folder.path() + "/shot.png";
        std::string error = CaptureWindowWithChildren(window, path);
        EXPECT_EQ(error, "");
        SDL_Surface* shot = IMG_Load(path.c_str());
        if (!shot) return {-1, -1, -1};
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
        auto* p = static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch + 3 * x;
        Rgb colour{p[0], p[1], p[2]};
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(shot);
        return colour;
    }
    // The page paints a little after it finishes loading.
    bool ShowsAt(int x, int y, Rgb colour) {
        return PumpUntil([&] { return ShotAt(x, y) == colour; }, 15);
    }
};

TEST_F(PlacementFixture, ThePageCoversItsRectangleAndFollowsIt) {
    view->SetRect({40, 30, 200, 150});
    view->Show();
    LoadAndWait("/page");
    EXPECT_TRUE(ShowsAt(140, 105, kPage));
    EXPECT_TRUE(ShowsAt(10, 10, kGame));
    EXPECT_TRUE(ShowsAt(260, 105, kGame));

    // The window grew; the screen puts the page in its new place.
    SDL_SetWindowSize(window, 800, 600);
    view->SetRect({500, 400, 250, 150});
    EXPECT_TRUE(ShowsAt(700, 540, kPage));
    EXPECT_TRUE(ShowsAt(140, 105, kGame));

    view->Hide(0);
    EXPECT_TRUE(ShowsAt(700, 540, kGame));
    view->Show();
    EXPECT_TRUE(ShowsAt(700, 540, kPage));
}

TEST_F(PlacementFixture, WithoutAParentThePageHasAWindowOfItsOwn) {
    factory = std::make_unique<HelperWebViewFactory>(HelperWebViewFactory::BuiltHelper(), 0);
    std::string error;
    view = factory->Create(error);
    ASSERT_TRUE(view) << error;
    view->SetRect({0, 0, 320, 240});
    view->Show();
    EXPECT_EQ(LoadAndWait("/page"), server.Url("/page"));
}

}  // namespace
}  // namespace holdout
