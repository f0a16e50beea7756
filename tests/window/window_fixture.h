#pragma once
// The window started as the platform starts it (load, then the first resize) on a scripted
// shell, driven through its real event handlers, with a folder of its own for files.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "cli/null_surface.h"
#include "cli/scripted_shell.h"
#include "figure/app.h"
#include "figure/modes.h"
#include "platform_posix/posix_file_system.h"
#include "window/main_window.h"

namespace zm::windowtest {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    StartRun(app);
    dir = std::filesystem::temp_directory_path() /
          ("zm-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  void Click(double x, double y) { Form_MouseDown(app, kButtonLeft, 0, x, y); }
  void RightClick() { Form_MouseDown(app, kButtonRight, 0, 0, 0); }
  void Key(int code) { Form_KeyDown(app, code, 0); }
  void Menu(std::string_view control) { ASSERT_TRUE(MenuClick(app, control)) << control; }

  // Free points placed with "自由な新しい点", one click each, ended with Escape.
  void PlacePoints(std::initializer_list<Vec2> points) {
    Menu("mnuPnewFreeP");
    for (const Vec2& p : points) Click(p.x, p.y);
    Key(kKeyEscape);
  }

  // Chooses the point at p for the picking under way: a click on the point on offer chooses
  // it, a click elsewhere first offers the point nearest to it.
  void Choose(Vec2 p) {
    const PointRec& offered = app.fig.Points[app.pick.PickCurrent.index];
    if (app.pick.PickCurrent.kind != kPoint || offered.x != p.x || offered.y != p.y) Click(p.x, p.y);
    Click(p.x, p.y);
  }

  // A triangle and its circumcircle: points A, B, C, circle 1, in the standard mode.
  void BuildTriangleWithCircle() {
    PlacePoints({{-4, -2}, {4, -2}, {0, 5}});
    Menu("mnuCgaisetsu");
    for (const Vec2& p : {Vec2{-4, -2}, Vec2{4, -2}, Vec2{0, 5}}) Choose(p);
  }

  std::string PathOf(const std::string& name) const { return (dir / name).string(); }

  ScriptedShell shell;
  NullSurface surface;
  PosixFileSystem files;
  App app{shell, surface, files};
  std::filesystem::path dir;
};

}  // namespace zm::windowtest
