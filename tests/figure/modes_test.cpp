/*
 * Checks the mode stack and the status it drives, through a scripted shell. Covered are the
 * start-up caption, panels and menu checks, push and pop, and a full stack refusing pushes. Also
 * covered are SendView reflecting the settings and file name, the mode names, and the file-name
 * split.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/null_surface.h"
#include "cli/scripted_shell.h"
#include "figure/modes.h"
#include "platform_posix/posix_file_system.h"
#include "figure/version.h"
#include "window/end_of_event.h"
#include "window/main_window.h"

namespace zm {
namespace {

class ModesTest : public ::testing::Test {
 protected:
  // As at start-up: entry 0 is 2 and 2 is pushed.
  void SetUp() override { StartRun(app); }
  ScriptedShell shell;
  NullSurface surface;
  PosixFileSystem files;
  App app{shell, surface, files};
};

TEST_F(ModesTest, StartUpStateShowsTheStandardModeAndSurvivesPoppingEverything) {
  EXPECT_EQ(shell.Caption(), "[untitled] Zomeda / Win " + std::string(kProgramVersion));
  EXPECT_EQ(shell.Panel(1), "標準");
  EXPECT_EQ(shell.Panel(2), "untitled");
  EXPECT_EQ(shell.Panel(3), "×軌");
  EXPECT_TRUE(shell.Checked("mnuLocusOff"));
  EXPECT_FALSE(shell.Checked("mnuLocusOn"));
  EXPECT_TRUE(shell.Checked("mnuOchrDisp"));
  EXPECT_FALSE(shell.Checked("mnuOAxis"));

  // The bottom entry is never popped: ModeTop stays at 0, the mode stays standard, and nothing is
  // logged.
  PopMode(app);
  EXPECT_EQ(app.ModeTop, 0);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  PopMode(app);
  EXPECT_EQ(app.ModeTop, 0);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_TRUE(shell.Log().empty());
}

TEST_F(ModesTest, PushAndPopShowTheModeBelow) {
  PushMode(app, kModeConstruct);
  PushMode(app, kModeSelectConstruct);
  EXPECT_EQ(PanelText(app, 1), "選択(作図中)");
  PushMode(app, -1);
  EXPECT_EQ(PanelText(app, 1), "作図構成");
  PopMode(app);
  EXPECT_EQ(PanelText(app, 1), "標準");
  EXPECT_EQ(app.ModeStack[2], 0);
}

TEST_F(ModesTest, AFullStackRefusesThePushWithABeepAndAMessage) {
  for (int i = 0; i < 200; ++i) PushMode(app, kModeDeform);
  EXPECT_EQ(app.ModeTop, kModeStackEntries - 1);
  // Two entries are in use after start-up, so kModeStackEntries - 2 pushes succeed and every other
  // push is refused.
  const std::size_t refused = 200u - (kModeStackEntries - 2);
  ASSERT_EQ(shell.Log().size(), 2 * refused) << "each refused push beeps and tells why";
  EXPECT_EQ(shell.Log()[0], "beep");
  EXPECT_EQ(shell.Log()[1].rfind("message: ", 0), 0u);
}

TEST_F(ModesTest, StatusFollowsTheSettingsAndTheFileName) {
  app.LocusSW = kTrue;
  app.NotChrDisp = kTrue;
  app.AxisSW = kTrue;
  // Only the part after the last backslash reaches the caption and panel 2.
  app.CurrentFile = "C:\\data\\fig1.txt";
  SendView(app);
  EXPECT_EQ(shell.Caption(), "[fig1.txt] Zomeda / Win " + std::string(kProgramVersion));
  EXPECT_EQ(shell.Panel(2), "fig1.txt");
  EXPECT_EQ(shell.Panel(3), "軌");
  EXPECT_TRUE(shell.Checked("mnuLocusOn"));
  EXPECT_FALSE(shell.Checked("mnuLocusOff"));
  EXPECT_FALSE(shell.Checked("mnuOchrDisp"));
  EXPECT_TRUE(shell.Checked("mnuOAxis"));
}

TEST(ModeName, UnnamedModesBeep) {
  ScriptedShell shell;
  EXPECT_EQ(ModeName(shell, 28), "点の追加");
  EXPECT_EQ(ModeName(shell, 16), "計算中");
  EXPECT_TRUE(shell.Log().empty());
  // Modes 0, 29 and -3 have no name; each returns underscores and logs one beep.
  for (std::int16_t m : {0, 29, -3}) EXPECT_EQ(ModeName(shell, m), "________");
  EXPECT_EQ(shell.Log().size(), 3u);
}

TEST(FileNamePart, SplitsAtTheLastColonOrBackslash) {
  struct Case {
    const char* path;
    const char* name;
  } cases[] = {{"C:\\data\\fig1.txt", "fig1.txt"},
               {"untitled", "untitled"},
               {"A:fig.txt", "fig.txt"},
               {"dir\\", ""},
               {"/home/user/図形.txt", "図形.txt"}};
  // '/' splits the path just as ':' and '\\' do, and a trailing separator leaves an empty name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileNamePart(c.path), c.name);
  }
}

}  // namespace
}  // namespace zm
