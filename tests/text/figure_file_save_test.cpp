/*
 * Tests saving through FigureFile in mode 'W'. The new text goes to a temporary file beside the
 * target, which is then renamed over it. Each test checks the returned status, the beep and
 * message logged by ScriptedShell, the target's bytes, and the folder's entries, so that no
 * temporary file is left behind. FaultyFileSystem injects a full disk, a refused folder, or a
 * failing or refused rename. KilledBeforeRename stops a save before its rename. The folder's
 * permissions are changed only around single calls and restored straight after.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "cli/scripted_shell.h"
#include "platform_posix/faulty_file_system.h"
#include "platform_posix/posix_file_system.h"
#include "text/figure_file.h"
#include "text/file_test_support.h"

namespace zm {
namespace {

using testing_files::Fault;
using testing_files::FaultyFileSystem;
using testing_files::KilledBeforeRename;
using testing_files::ReadBytes;
using testing_files::TempDir;
using testing_files::WriteBytes;

// The target's content before a save. After any failed save, the file must still read exactly
// this.
constexpr const char* kPrevious = "the previous file\r\n";
constexpr const char* kSaveFailed = "message: 作図データの保存に失敗しました。";
constexpr const char* kReadOnlyMessage =
    "message: 上書しようとしたファイルは読み取り専用なので,上書できません。"
    "ファイル名を変えて,保存し直してください。";

class FigureFileSaveTest : public ::testing::Test {
 protected:
  // One point makes the saved figure non-empty. Its first line is still the step count, 0.
  void SetUp() override {
    NewFigure(fig, kStandardCapacity);
    fig.ObjCount[kPoint] = 1;
  }

  TempDir dir;
  Figure fig;
  ScriptedShell shell;
  PosixFileSystem files;
};

// Mode 0640 must survive the replacement, and the only entry left is the target itself.
TEST_F(FigureFileSaveTest, ReplacesAFileAndKeepsItsPermissions) {
  const std::string path = dir.File("kept.txt");
  WriteBytes(path, kPrevious);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(FigureFile(fig, shell, files, path, 'W'), FileStatus::kDone);
  EXPECT_TRUE(shell.Log().empty());
  EXPECT_EQ(ReadBytes(path).substr(0, 3), "0\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"kept.txt"});
}

// A read-only target gives kReadOnly, not kWriteFailed, and its bytes stay as they were.
TEST_F(FigureFileSaveTest, LeavesAReadOnlyFileAsItWasAndSaysSo) {
  const std::string path = dir.File("readonly.txt");
  WriteBytes(path, kPrevious);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(FigureFile(fig, shell, files, path, 'W'), FileStatus::kReadOnly);
  EXPECT_EQ(shell.Log(), (std::vector<std::string>{"beep", kReadOnlyMessage}));
  EXPECT_EQ(ReadBytes(path), kPrevious);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"readonly.txt"});
}

// Whether the folder takes a new file although it has no write permission: the superuser's
// does, so a test run as root injects the refusal instead.
bool WritableDespitePermissions(const std::string& folder) {
  // The probe is created with O_EXCL and removed again at once. Success means permissions do not
  // stop this process, as for the superuser.
  const std::string probe = folder + "/probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// When chmod 0555 does keep files out, the first case relies on the real permission with no
// injected fault; otherwise it injects kFolderRefused into a writable folder.
TEST_F(FigureFileSaveTest, AFailedSaveLeavesThePreviousFileAndNoTemporaryFileAndSaysWhy) {
  const std::string path = dir.File("figure.txt");
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
  const Fault unwritableFolder =
      WritableDespitePermissions(dir.Path()) ? Fault::kFolderRefused : Fault::kNone;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
  struct Case {
    const char* what;
    Fault fault;
    const char* reason;
  } cases[] = {
      {"folder without write permission", unwritableFolder, "保存先のフォルダに書き込めません。"},
      {"full disk", Fault::kDiskFull, "ディスクの空き容量が足りません。"},
      {"failing rename", Fault::kRenameFails, "ファイルを書き込めません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, kPrevious);
    // Only the case that relies on real permissions locks the folder.
    const mode_t folderMode = c.fault == Fault::kNone ? 0555 : 0755;
    ASSERT_EQ(::chmod(dir.Path().c_str(), folderMode), 0);
    shell.ClearLog();
    FaultyFileSystem faulty(c.fault);
    EXPECT_EQ(FigureFile(fig, shell, faulty, path, 'W'), FileStatus::kWriteFailed);
    // The folder is unlocked right after the call, before any check can end the test, so later
    // cases and the folder's removal can still write.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    EXPECT_EQ(shell.Log(), (std::vector<std::string>{"beep", kSaveFailed + std::string(c.reason)}));
    EXPECT_EQ(ReadBytes(path), kPrevious);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"figure.txt"});
  }
}

// Each target that is not a plain file fails with its own reason. The folder stays empty, the FIFO
// stays a FIFO, and no temporary file appears.
TEST_F(FigureFileSaveTest, ATargetThatIsNoFileIsLeftAsItWasAndSaysWhy) {
  std::filesystem::create_directory(dir.File("folder"));
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string path;
    const char* reason;
  } cases[] = {
      {"missing folder", dir.File("absent/figure.txt"), "保存先のフォルダがありません。"},
      {"a folder of that name", dir.File("folder"), "保存先と同じ名前のフォルダがあります。"},
      {"a name ending in a separator", dir.File("folder/"), "保存先にファイル名がありません。"},
      {"a FIFO", dir.File("fifo"), "保存先は通常のファイルではありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shell.ClearLog();
    EXPECT_EQ(FigureFile(fig, shell, files, c.path, 'W'), FileStatus::kWriteFailed);
    EXPECT_EQ(shell.Log(), (std::vector<std::string>{"beep", kSaveFailed + std::string(c.reason)}));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"fifo", "folder"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("fifo")));
  }
}

// A refused rename is reported with the same status and message as a read-only file.
TEST_F(FigureFileSaveTest, AFileThatRefusesToBeReplacedIsToldAsReadOnly) {
  // An immutable file: the folder takes the new file, the rename over the target is refused.
  const std::string path = dir.File("immutable.txt");
  WriteBytes(path, kPrevious);
  FaultyFileSystem faulty(Fault::kRenameRefused);
  EXPECT_EQ(FigureFile(fig, shell, faulty, path, 'W'), FileStatus::kReadOnly);
  EXPECT_EQ(shell.Log(), (std::vector<std::string>{"beep", kReadOnlyMessage}));
  EXPECT_EQ(ReadBytes(path), kPrevious);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"immutable.txt"});
}

// The killed save leaves exactly one extra entry, its temporary file. The next save keeps it
// because it is still young. Once it is backdated two minutes, a save removes it.
TEST_F(FigureFileSaveTest, AKillBeforeTheRenameLeavesThePreviousFileAndALaterSaveClearsUp) {
  const std::string path = dir.File("figure.txt");
  WriteBytes(path, kPrevious);
  ASSERT_TRUE(KilledBeforeRename([&](FileSystem& faulty) { FigureFile(fig, shell, faulty, path, 'W'); }));
  EXPECT_EQ(ReadBytes(path), kPrevious);
  std::vector<std::string> entries = dir.Entries();
  std::erase(entries, "figure.txt");
  ASSERT_EQ(entries.size(), 1u) << "the temporary file of the killed save";
  const std::string stale = dir.File(entries[0]);

  // A temporary file as young as this might still be about to be locked by its writer.
  ASSERT_EQ(FigureFile(fig, shell, files, path, 'W'), FileStatus::kDone);
  EXPECT_TRUE(std::filesystem::exists(stale));
  std::filesystem::last_write_time(
      stale, std::filesystem::last_write_time(stale) - std::chrono::minutes(2));
  ASSERT_EQ(FigureFile(fig, shell, files, path, 'W'), FileStatus::kDone);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"figure.txt"});
  EXPECT_EQ(ReadBytes(path).substr(0, 3), "0\r\n");
}

// Step 1 (ND2P) makes number 1 from points 1 and 2. Its name is written as AB, built from the
// points' default names, with an empty formula after the @.
TEST_F(FigureFileSaveTest, RebuildsTheLabelsBeforeWriting) {
  fig.ObjCount = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  fig.StepCount = 1;
  fig.StepCode[1].Assign("ND2P");
  fig.StepIn[1][1] = {kPoint, 1};
  fig.StepIn[1][2] = {kPoint, 2};
  fig.StepOut[1][1] = {kNumber, 1};
  const std::string path = dir.File("labels.txt");
  ASSERT_EQ(FigureFile(fig, shell, files, path, 'W'), FileStatus::kDone);
  EXPECT_NE(ReadBytes(path).find("\r\n0,0,\"AB@\"\r\n"), std::string::npos);
}

// An unknown mode returns kRefused without a beep, a message or any file.
TEST_F(FigureFileSaveTest, AnUnknownModeDoesNothing) {
  const std::string path = dir.File("untouched.txt");
  EXPECT_EQ(FigureFile(fig, shell, files, path, 'X'), FileStatus::kRefused);
  EXPECT_TRUE(shell.Log().empty());
  EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
}  // namespace zm
