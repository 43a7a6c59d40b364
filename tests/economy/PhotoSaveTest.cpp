#include <filesystem>

#include "engine/resources/ImageCodec.h"
#include "game/economy/PhotoFiles.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/economy/PhotoRun.h"

namespace economy_test {
namespace {

namespace fs = std::filesystem;

class PhotoSaveTest : public PhotoRun {
  protected:
    void Save() {
        c().controller.StartCoroutine(c().controller.ScreenshotEncode(), "ScreenshotEncode");
    }
};

TEST_F(PhotoSaveTest, ThePhotoIsTheScreenAboveTheMenuUnderTheNextFreeNumber) {
    StartDrawn();
    fs::create_directories(Photos());
    TempDir::Write(Photo(Photos(), 1), "an older photo");
    Save();
    Frames(1);  // drawn and captured at the end of this frame
    engine::Texture seen = c().photos.CaptureAboveMenu();
    Frames(1);  // written a frame later
    EXPECT_EQ(TempDir::Read(Photo(Photos(), 1)), "an older photo");
    auto saved = engine::DecodeImageFile(Photo(Photos(), 2));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->width, 90);
    ASSERT_EQ(saved->height, seen.height);
    EXPECT_LT(seen.height, 160);
    for (size_t i = 0; i < seen.pixels.size(); i += 4)
        for (size_t ch = 0; ch < 3; ++ch)
            ASSERT_EQ(saved->pixels[i + ch], seen.pixels[i + ch]) << "byte " << i + ch;
    const auto& call = engine.services.host->calls().back();
    EXPECT_EQ(call.method, "SaveToSD");
    EXPECT_EQ(call.args, (std::vector<std::string>{Photo(Photos(), 2), ""}));
    EXPECT_TRUE(c().photos.sacuvanaSlika);

    // The same photo again writes nothing; the next photo moves past the saved one.
    Save();
    Frames(2);
    EXPECT_FALSE(fs::exists(Photo(Photos(), 3)));
    c().photos.sacuvanaSlika = false;
    Save();
    Frames(2);
    EXPECT_TRUE(fs::exists(Photo(Photos(), 3)));
}

TEST_F(PhotoSaveTest, ALinkPlantedAtAPhotoNameIsNeverWrittenThrough) {
    StartDrawn();
    fs::create_directories(Photos());
    // One link to a file outside the folder, one to a file that does not exist yet.
    const std::string outside = data / "outside.txt";
    TempDir::Write(outside, "not a photo");
    fs::create_symlink(outside, Photo(Photos(), 1));
    fs::create_symlink(data / "made-outside.png", Photo(Photos(), 2));
    Save();
    Frames(2);
    EXPECT_EQ(TempDir::Read(outside), "not a photo");
    EXPECT_FALSE(fs::exists(data / "made-outside.png"));
    EXPECT_TRUE(engine::DecodeImageFile(Photo(Photos(), 3)));
    EXPECT_EQ(c().photos.countScreenshot, 3);

    // A link planted between choosing the number and writing the file ends the save unsaved.
    const std::string raced = Photo(Photos(), 4);
    fs::create_symlink(data / "raced.png", raced);
    EXPECT_THROW(game::WritePhoto(raced, {1, 2, 3}), std::runtime_error);
    EXPECT_FALSE(fs::exists(data / "raced.png"));
    EXPECT_TRUE(fs::is_symlink(raced));
}

}  // namespace
}  // namespace economy_test
