#include "platform_posix/posix_file_system.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "text/file_test_support.h"

namespace zm {
namespace {

namespace fs = std::filesystem;
using testing_files::ReadBytes;
using testing_files::TempDir;
using testing_files::WriteBytes;

class PosixFileSystemTest : public ::testing::Test {
 protected:
  TempDir dir;
  PosixFileSystem files;
};

TEST_F(PosixFileSystemTest, ReplacesThroughSymbolicLinksAndKeepsThem) {
  fs::create_directory(dir.File("sub"));
  WriteBytes(dir.File("real.txt"), "old");
  fs::create_symlink("real.txt", dir.File("link.txt"));
  fs::create_symlink("../link.txt", dir.File("sub/chain.txt"));  // relative to the link's folder
  fs::create_symlink("new.txt", dir.File("dangling.txt"));
  struct Case {
    const char* link;
    const char* target;
  } cases[] = {{"link.txt", "real.txt"}, {"sub/chain.txt", "real.txt"}, {"dangling.txt", "new.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    ASSERT_EQ(files.ReplaceWhole(dir.File(c.link), c.link), ReplaceResult::kDone);
    EXPECT_TRUE(fs::is_symlink(dir.File(c.link)));
    EXPECT_EQ(ReadBytes(dir.File(c.target)), c.link);
  }
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"dangling.txt", "link.txt", "new.txt",
                                                     "real.txt", "sub"}));
}

TEST_F(PosixFileSystemTest, AHardLinkedTargetGetsAFileOfItsOwnAndTheOtherNameKeepsTheOldBytes) {
  WriteBytes(dir.File("figure.txt"), "old");
  fs::create_hard_link(dir.File("figure.txt"), dir.File("other.txt"));
  ASSERT_EQ(files.ReplaceWhole(dir.File("figure.txt"), "new"), ReplaceResult::kDone);
  EXPECT_EQ(ReadBytes(dir.File("figure.txt")), "new");
  EXPECT_EQ(ReadBytes(dir.File("other.txt")), "old");
  EXPECT_EQ(fs::hard_link_count(dir.File("other.txt")), 1u);
}

TEST_F(PosixFileSystemTest, ReplacesAFileWhoseNameIsAsLongAsTheFolderAllows) {
  const std::string name = std::string(251, 'a') + ".txt";  // 255 bytes
  ASSERT_EQ(files.ReplaceWhole(dir.File(name), "bytes"), ReplaceResult::kDone);
  EXPECT_EQ(ReadBytes(dir.File(name)), "bytes");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{name});
}

TEST_F(PosixFileSystemTest, GivesANewFileTheUsualPermissions) {
  const mode_t mask = ::umask(022);
  const std::string path = dir.File("new.txt");
  ASSERT_EQ(files.ReplaceWhole(path, "bytes"), ReplaceResult::kDone);
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(PosixFileSystemTest, ReadsARegularFileWhole) {
  const std::string path = dir.File("figure.txt");
  WriteBytes(path, "1\r\n2\r\n");
  std::string bytes = "stale";
  EXPECT_EQ(files.ReadWhole(path, bytes), ReadBytesResult::kDone);
  EXPECT_EQ(bytes, "1\r\n2\r\n");
  EXPECT_EQ(files.ReadWhole(dir.File("absent/figure.txt"), bytes), ReadBytesResult::kMissing);
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace zm
