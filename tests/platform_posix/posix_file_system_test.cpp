/*
 * Exercises PosixFileSystem's ReplaceWhole and ReadWhole on real files in a fresh temporary folder
 * for each test. Replacing goes through symbolic links to their targets, writes hard-linked files
 * in place, copes with a name of the full length, and gives new files mode 0644 under umask 022.
 * FaultyFileSystem makes the in-place write fail, to show the named file still ends up complete.
 * Several tests list the folder's entries afterwards, so a temporary file left behind would fail
 * them.
 */
#include "platform_posix/posix_file_system.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform_posix/faulty_file_system.h"
#include "text/file_test_support.h"

namespace zm {
namespace {

namespace fs = std::filesystem;
using testing_files::ReadBytes;
using testing_files::TempDir;
using testing_files::WriteBytes;

// Each test gets its own TempDir and a PosixFileSystem with no fault injected.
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
  // A dangling link is replaced by creating its target, new.txt, beside it.
  fs::create_symlink("new.txt", dir.File("dangling.txt"));
  struct Case {
    const char* link;
    const char* target;
  } cases[] = {{"link.txt", "real.txt"}, {"sub/chain.txt", "real.txt"}, {"dangling.txt", "new.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // The bytes written are the link's own path, so each target's contents show which replace
    // reached it.
    ASSERT_EQ(files.ReplaceWhole(dir.File(c.link), c.link), ReplaceResult::kDone);
    // The link must still be a link: replacing the link's own path would turn it into a regular
    // file.
    EXPECT_TRUE(fs::is_symlink(dir.File(c.link)));
    EXPECT_EQ(ReadBytes(dir.File(c.target)), c.link);
  }
  // Only new.txt is added: no temporary file is left and no link was replaced.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"dangling.txt", "link.txt", "new.txt",
                                                     "real.txt", "sub"}));
}

// A hard-linked file is written in place: both names see the new bytes, shorter or longer than
// the old ones. When that write fails the named file still gets them, as any file does.
TEST_F(PosixFileSystemTest, AHardLinkedTargetKeepsItsLinks) {
  struct Case {
    const char* name;
    testing_files::Fault fault;
    std::string bytes;
    const char* other;  // what the other name then holds
  } cases[] = {{"shorter", testing_files::Fault::kNone, "new", "new"},
               {"longer", testing_files::Fault::kNone, std::string(100000, 'n'), nullptr},
               {"write in place fails", testing_files::Fault::kOverwriteFails, "new", "old contents"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir.File("figure.txt"), "old contents");
    // Each round makes the pair afresh, so figure.txt and other.txt start as two names of one file
    // with link count 2.
    fs::create_hard_link(dir.File("figure.txt"), dir.File("other.txt"));
    testing_files::FaultyFileSystem faulty(c.fault);
    // Even when the in-place write fails, ReplaceWhole reports kDone, because the named file is
    // then replaced whole.
    ASSERT_EQ(faulty.ReplaceWhole(dir.File("figure.txt"), c.bytes), ReplaceResult::kDone);
    EXPECT_EQ(ReadBytes(dir.File("figure.txt")), c.bytes);
    // A null other means the other name holds the same bytes as figure.txt; 100000 bytes shows the
    // in-place write also grows the file.
    EXPECT_EQ(ReadBytes(dir.File("other.txt")), c.other ? std::string(c.other) : c.bytes);
    // Count 2 means the write stayed in place; 1 means figure.txt became a new file, leaving
    // other.txt alone with the old bytes.
    EXPECT_EQ(fs::hard_link_count(dir.File("other.txt")), c.fault == testing_files::Fault::kNone ? 2u : 1u);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"figure.txt", "other.txt"})) << "no temporary file left";
    fs::remove(dir.File("figure.txt"));
    fs::remove(dir.File("other.txt"));
  }
}

// The temporary file has to fit the folder's name limit even when the target's name already uses
// all of it.
TEST_F(PosixFileSystemTest, ReplacesAFileWhoseNameIsAsLongAsTheFolderAllows) {
  const std::string name = std::string(251, 'a') + ".txt";  // 255 bytes
  ASSERT_EQ(files.ReplaceWhole(dir.File(name), "bytes"), ReplaceResult::kDone);
  EXPECT_EQ(ReadBytes(dir.File(name)), "bytes");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{name});
}

TEST_F(PosixFileSystemTest, GivesANewFileTheUsualPermissions) {
  // The umask is process-wide, so it is set to 022 only around the replace and restored at once;
  // 0644 is what 0666 gives under that mask.
  const mode_t mask = ::umask(022);
  const std::string path = dir.File("new.txt");
  ASSERT_EQ(files.ReplaceWhole(path, "bytes"), ReplaceResult::kDone);
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // 07777 keeps the permission and special bits and drops the file type.
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(PosixFileSystemTest, ReadsARegularFileWhole) {
  const std::string path = dir.File("figure.txt");
  WriteBytes(path, "1\r\n2\r\n");
  // The buffer starts non-empty to show that ReadWhole replaces its contents rather than appending
  // to them.
  std::string bytes = "stale";
  EXPECT_EQ(files.ReadWhole(path, bytes), ReadBytesResult::kDone);
  // CR LF pairs come back unchanged: the bytes are read with no line-ending translation.
  EXPECT_EQ(bytes, "1\r\n2\r\n");
  // A path under a folder that does not exist counts as missing, and the buffer is emptied rather
  // than left stale.
  EXPECT_EQ(files.ReadWhole(dir.File("absent/figure.txt"), bytes), ReadBytesResult::kMissing);
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace zm
