/*
 * Tests loading and saving of a string list against real files, in a temporary folder that each
 * test gets for itself and that is removed afterwards. A test puts raw bytes on disk, runs
 * LoadFromFile or SaveToFile, and compares the resulting list or file byte for byte. The saving
 * tests check above all what remains after a failure: the old content stays, and no extra entry
 * appears in the folder. Pipes, links, folder permissions and a process limit are set up with
 * POSIX calls.
 */
#include "platform/core/StringList.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class StringsFile : public ::testing::Test {
protected:
  void SetUp() override {
    std::string Pattern = (fs::temp_directory_path() / "zelmar-strings-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the writable buffer, and Dir can
    // be taken from Pattern only after the call.
    ASSERT_NE(nullptr, ::mkdtemp(Pattern.data()));
    Dir = Pattern;
  }
  void TearDown() override {
    std::error_code Ignored;
    // A test may have removed write permission from the folder, and remove_all could then not
    // delete its entries. Errors go into Ignored, so cleaning up never throws.
    fs::permissions(Dir, fs::perms::owner_all, fs::perm_options::add, Ignored);
    fs::remove_all(Dir, Ignored);
  }
  static std::string ReadBytes(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
  }
  static void WriteBytes(const fs::path& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
  }
  // Only the named files: no temporary file may be left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> Names;
    for (const auto& E : fs::directory_iterator(Dir)) Names.push_back(E.path().filename().string());
    // A directory iterator gives no particular order; sorting lets the callers compare with a
    // fixed list.
    std::sort(Names.begin(), Names.end());
    return Names;
  }
  fs::path Dir;
};

TEST_F(StringsFile, SaveAndLoadRoundTrip) {
  TStringList L;
  L.SetText("first\n\nthird line\xC3\xA9\n");
  const std::string Path = (Dir / "list.txt").string();
  L.SaveToFile(Path);
  EXPECT_EQ("first\n\nthird line\xC3\xA9\n", ReadBytes(Path));
  TStringList Back;
  // A line present before the load shows that loading replaces the content: with an append, Equals
  // would see one line too many.
  Back.Add("replaced");
  Back.LoadFromFile(Path);
  EXPECT_TRUE(Back.Equals(&L));
  EXPECT_EQ((std::vector<std::string>{"list.txt"}), Entries());
}

TEST_F(StringsFile, LoadReadsEveryLineBreak) {
  // CR LF counts as one break, a lone CR or LF as one each, which gives four lines. Text() ends
  // the last line with a break even though the file does not.
  WriteBytes(Dir / "crlf.txt", "a\r\nb\rc\nd");
  TStringList L;
  L.LoadFromFile((Dir / "crlf.txt").string());
  EXPECT_EQ("a\nb\nc\nd\n", L.Text());
}

// The file is read into a buffer sized from its length; a pipe has none
// and the buffer grows as the bytes come. Both longer than one read, with
// a NUL byte and a break at the end of the first 64 KB.
TEST_F(StringsFile, LoadReadsALongFileAndAPipeWhole) {
  std::string Bytes;
  for (int I = 0; Bytes.size() < 300000; ++I) Bytes += "line " + std::to_string(I) + (I % 3 ? "\n" : "\r\n");
  // Index 65535 is the last byte of the first 65536, so whatever follows this CR arrives in the
  // next block. Overwriting keeps the length, and Expected is built from the same bytes in one
  // piece.
  Bytes[65535] = '\r';
  Bytes[1000] = '\0';
  TStringList Expected;
  Expected.SetText(Bytes);
  WriteBytes(Dir / "long.txt", Bytes);
  TStringList FromFile;
  FromFile.LoadFromFile((Dir / "long.txt").string());
  EXPECT_TRUE(FromFile.Equals(&Expected));
  EXPECT_EQ(FromFile.Strings(0), "line 0");

  const std::string Fifo = (Dir / "pipe").string();
  ASSERT_EQ(0, ::mkfifo(Fifo.c_str(), 0600));
  // Opening a pipe blocks until its other end is opened too, so the writer needs a thread of its
  // own. It uses Fifo and Bytes by reference and is joined before they go away.
  std::thread Writer([&] { WriteBytes(Fifo, Bytes); });
  TStringList FromPipe;
  FromPipe.LoadFromFile(Fifo);
  Writer.join();
  EXPECT_TRUE(FromPipe.Equals(&Expected));
  EXPECT_EQ(FromPipe.Count(), Expected.Count());
}

TEST_F(StringsFile, LoadFailuresNameTheFileAndKeepTheList) {
  TStringList L;
  L.Add("kept");
  const std::string Missing = (Dir / "missing.txt").string();
  try {
    L.LoadFromFile(Missing);
    ADD_FAILURE() << "missing file loaded";
  } catch (const EFOpenError& E) {
    EXPECT_EQ("Cannot open file \"" + Missing + "\". No such file or directory", E.Message());
  }
  // A folder opens but cannot be read.
  EXPECT_THROW(L.LoadFromFile(Dir.string()), EFOpenError);
  EXPECT_EQ("kept\n", L.Text());
}

TEST_F(StringsFile, SaveIntoAMissingFolderRaises) {
  TStringList L;
  L.Add("x");
  const std::string Path = (Dir / "no" / "such.txt").string();
  try {
    L.SaveToFile(Path);
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const EFCreateError& E) {
    EXPECT_EQ("Cannot create file \"" + Path + "\". No such file or directory", E.Message());
  }
  // Here the parent exists but is a plain file, so the system gives another reason than for a
  // missing folder; the exception class must be the same.
  WriteBytes(Dir / "plain", "");
  EXPECT_THROW(L.SaveToFile((Dir / "plain" / "x.txt").string()), EFCreateError);
}

TEST_F(StringsFile, SaveOverAFolderKeepsItAndLeavesNoTemporary) {
  fs::create_directory(Dir / "taken");
  WriteBytes(Dir / "taken" / "inside", "1");
  TStringList L;
  L.Add("x");
  EXPECT_THROW(L.SaveToFile((Dir / "taken").string()), EFCreateError);
  EXPECT_EQ("1", ReadBytes(Dir / "taken" / "inside"));
  EXPECT_EQ((std::vector<std::string>{"taken"}), Entries());
}

TEST_F(StringsFile, SaveIntoAReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
  const fs::path Path = Dir / "old.txt";
  WriteBytes(Path, "old\n");
  // Without write permission on the folder no entry can be created or replaced in it, while
  // old.txt itself stays writable. The expected exception therefore also rules out a silent
  // fallback to writing in place.
  fs::permissions(Dir, fs::perms::owner_read | fs::perms::owner_exec);
  TStringList L;
  L.Add("new");
  EXPECT_THROW(L.SaveToFile(Path.string()), EFCreateError);
  EXPECT_EQ("old\n", ReadBytes(Path));
}

// A write that fails half-way (here: the file-size limit) must leave the
// old file as it was and no temporary file behind.
TEST_F(StringsFile, FailedWriteKeepsTheOldFile) {
  const fs::path Path = Dir / "old.txt";
  WriteBytes(Path, "old\n");
  TStringList L;
  L.BeginUpdate();
  // Each line is 44 characters and a break, so 1000 lines make 45000 bytes, far beyond the 4096
  // allowed below.
  for (int I = 0; I < 1000; ++I) L.Add("a line long enough to pass the limit quickly");
  L.EndUpdate();

  rlimit Saved;
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &Saved));
  // Passing the limit raises SIGXFSZ, which ends the process by default. When it is ignored, the
  // write returns an error instead, which the save can report.
  auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit Small = Saved;
  // Only the soft limit is lowered; with the hard limit untouched, an unprivileged process may
  // raise it again.
  Small.rlim_cur = 4096;
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &Small));
  // The outcome is kept in locals and checked after the limit is restored, because the limit holds
  // for the whole process, the test's own output files included.
  bool Raised = false;
  std::string Message;
  try {
    L.SaveToFile(Path.string());
  } catch (const EWriteError& E) {
    Raised = true;
    Message = E.Message();
  }
  ::setrlimit(RLIMIT_FSIZE, &Saved);
  std::signal(SIGXFSZ, OldHandler);

  EXPECT_TRUE(Raised);
  EXPECT_EQ(0u, Message.find("Cannot write file \"" + Path.string() + "\". ")) << Message;
  EXPECT_EQ("old\n", ReadBytes(Path));
  EXPECT_EQ((std::vector<std::string>{"old.txt"}), Entries());
}

TEST_F(StringsFile, SaveKeepsPermissionsAndSymbolicLinks) {
  const fs::path Target = Dir / "target.txt";
  WriteBytes(Target, "old\n");
  fs::permissions(Target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(Target, Dir / "link.txt");
  TStringList L;
  L.Add("new");
  L.SaveToFile((Dir / "link.txt").string());
  EXPECT_TRUE(fs::is_symlink(Dir / "link.txt"));
  EXPECT_EQ("new\n", ReadBytes(Target));
  // The mode 0640 was set by hand on the old file, so a replacement that kept its own creation
  // mode would differ here.
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
            fs::status(Target).permissions() & fs::perms::all);
  EXPECT_EQ((std::vector<std::string>{"link.txt", "target.txt"}), Entries());
}

// Renaming over a pipe or device would put a plain file in its place (as
// root, even over /dev/null), so these take the text in place.
TEST_F(StringsFile, SaveToAPipeWritesIntoIt) {
  const fs::path Fifo = Dir / "pipe";
  ASSERT_EQ(0, ::mkfifo(Fifo.c_str(), 0600));
  // The reader is open first, so the save's open does not wait.
  int Reader = ::open(Fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Reader, 0);
  TStringList L;
  L.SetText("through\nthe pipe\n");
  // The 17 bytes fit into the pipe's buffer, so the save returns before anything is read and one
  // thread can do both.
  L.SaveToFile(Fifo.string());
  char Buffer[64] = {};
  ssize_t Count = ::read(Reader, Buffer, sizeof(Buffer) - 1);
  ::close(Reader);
  // A failed read returns -1, which must not reach the string constructor as a length.
  EXPECT_EQ("through\nthe pipe\n", std::string(Buffer, Count > 0 ? Count : 0));
  EXPECT_TRUE(fs::is_fifo(Fifo));
  EXPECT_EQ((std::vector<std::string>{"pipe"}), Entries());
}

} // namespace
