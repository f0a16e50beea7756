// The name a picture is saved under is decided by the core, so the window and the scripted
// shell save the same file for the same answer of the dialog.

#include <gtest/gtest.h>

#include <filesystem>

#include "window/picture_commands.h"
#include "window/window_fixture.h"

namespace zm::windowtest {
namespace {

using PictureNameTest = WindowFixture;

TEST_F(PictureNameTest, TheExtensionChoosesTheFormatInAnyCaseAndNoneMeansPng) {
  struct Case {
    const char* answer;
    const char* written;  // nothing written when empty
    PictureFormat format;
  };
  const Case cases[] = {
      {"figure", "figure.png", PictureFormat::kPng},
      {"figure.PNG", "figure.PNG", PictureFormat::kPng},
      {"figure.Svg", "figure.Svg", PictureFormat::kSvg},
      {"v1.2/figure", "v1.2/figure.png", PictureFormat::kPng},  // a dot in a folder is no extension
      {"figure.jpg", "", PictureFormat::kPng},
  };
  std::filesystem::create_directories(dir / "v1.2");
  std::vector<PictureFormat> encoded;
  shell.SetPictureEncoder([&](PictureFormat format, PixelSize, const Shell::DrawPicture&) {
    encoded.push_back(format);
    return std::string("picture");
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    encoded.clear();
    shell.ClearLog();
    shell.QueueFile(PathOf(c.answer));
    Menu("mnuSavePicture");
    if (*c.written == '\0') {
      EXPECT_TRUE(encoded.empty());
      EXPECT_EQ(shell.Log(), (std::vector<std::string>{
                                 "message: 画像は .png か .svg で終わる名前で保存してください。"}));
      continue;
    }
    EXPECT_EQ(encoded, (std::vector<PictureFormat>{c.format}));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / c.written));
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "figure.jpg"));
  EXPECT_FALSE(std::filesystem::exists(dir / "figure.jpg.png"));
}

}  // namespace
}  // namespace zm::windowtest
