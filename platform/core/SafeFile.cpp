#include "platform/core/SafeFile.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysConst.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string Reason(int Error) { return std::strerror(Error); }

// Closes the descriptor on every path out of a function.
class TFileHandle {
public:
  explicit TFileHandle(int Fd) : FFd(Fd) {}
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  ~TFileHandle() {
    if (FFd >= 0) ::close(FFd);
  }
  int Get() const { return FFd; }
  // Closes now, reporting the result: a delayed write error shows up here.
  int Close() {
    int Result = ::close(FFd);
    FFd = -1;
    return Result;
  }

private:
  int FFd;
};

// Removes the temporary file unless it was put in place.
class TTempFile {
public:
  explicit TTempFile(std::string Path) : FPath(std::move(Path)) {}
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() {
    if (!FKept) ::unlink(FPath.c_str());
  }
  const std::string& Path() const { return FPath; }
  void Keep() { FKept = true; }

private:
  std::string FPath;
  bool FKept = false;
};

// The file a save really replaces: the target of a symbolic link.
std::string Destination(const std::string& FileName) {
  struct stat Info;
  if (::lstat(FileName.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return FileName;
  char* Resolved = ::realpath(FileName.c_str(), nullptr);
  if (!Resolved) return FileName;
  std::string Result(Resolved);
  std::free(Resolved);
  return Result;
}

// A name next to Path that no other save in this or another process uses.
std::string TempName(const std::string& Path) {
  static std::atomic<unsigned> Counter{0};
  return Path + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(Counter++);
}

bool WriteAll(int Fd, std::string_view Data, int& Error) {
  while (!Data.empty()) {
    ssize_t Written = ::write(Fd, Data.data(), Data.size());
    if (Written < 0) {
      if (errno == EINTR) continue;
      Error = errno;
      return false;
    }
    Data.remove_prefix(static_cast<std::size_t>(Written));
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to report a failed save, as the data is already in place.
void SyncFolder(const std::string& Path) {
  std::size_t Slash = Path.rfind('/');
  std::string Folder = Slash == std::string::npos ? "." : Slash == 0 ? "/" : Path.substr(0, Slash);
  TFileHandle Dir(::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (Dir.Get() >= 0) ::fsync(Dir.Get());
}

[[noreturn]] void Raise(const TResString& Text, const std::string& FileName, int Error) {
  std::string Message = Format(Text.Load(), {FileName, Reason(Error)});
  if (Text.Ident == SWriteError.Ident) throw EWriteError(Message);
  throw EFCreateError(Message);
}

// A device, pipe or socket cannot be replaced by renaming (that would put a
// plain file in place of /dev/null); it takes the data as it comes.
void WriteInPlace(const std::string& Path, const std::string& FileName, std::string_view Data) {
  TFileHandle File(::open(Path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (File.Get() < 0) Raise(SFCreateError, FileName, errno);
  int Error = 0;
  if (!WriteAll(File.Get(), Data, Error)) Raise(SWriteError, FileName, Error);
  if (File.Close() != 0) Raise(SWriteError, FileName, errno);
}

bool IsSpecialFile(const std::string& Path) {
  struct stat Info;
  return ::stat(Path.c_str(), &Info) == 0 && !S_ISREG(Info.st_mode) && !S_ISDIR(Info.st_mode);
}

} // namespace

std::string ReadFileText(const std::string& FileName) {
  TFileHandle File(::open(FileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (File.Get() < 0) throw EFOpenError(Format(SFOpenError.Load(), {FileName, Reason(errno)}));
  // Read straight into the result, sized from the file's length (a byte
  // more, to see the end without growing): a long file is neither copied
  // through a buffer nor moved as the string grows. A device or pipe has
  // no length and grows the string as it comes.
  std::string Text;
  struct stat Info;
  if (::fstat(File.Get(), &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_size > 0)
    Text.resize(static_cast<std::size_t>(Info.st_size) + 1);
  std::size_t Used = 0;
  for (;;) {
    if (Used == Text.size()) Text.resize(std::max<std::size_t>(Text.size() * 2, 65536));
    const ssize_t Count = ::read(File.Get(), Text.data() + Used, Text.size() - Used);
    if (Count == 0) break;
    if (Count < 0) {
      if (errno == EINTR) continue;
      throw EFOpenError(Format(SFOpenError.Load(), {FileName, Reason(errno)}));
    }
    Used += static_cast<std::size_t>(Count);
  }
  Text.resize(Used);
  return Text;
}

void ReplaceFile(const std::string& FileName, std::string_view Data) {
  const std::string Path = Destination(FileName);
  if (IsSpecialFile(Path)) {
    WriteInPlace(Path, FileName, Data);
    return;
  }
  TTempFile Temp(TempName(Path));
  TFileHandle File(::open(Temp.Path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (File.Get() < 0) {
    Temp.Keep(); // nothing was created, so nothing to remove
    Raise(SFCreateError, FileName, errno);
  }
  struct stat Old;
  if (::stat(Path.c_str(), &Old) == 0 && S_ISREG(Old.st_mode)) ::fchmod(File.Get(), Old.st_mode & 07777);
  int Error = 0;
  if (!WriteAll(File.Get(), Data, Error)) Raise(SWriteError, FileName, Error);
  if (::fsync(File.Get()) != 0) Raise(SWriteError, FileName, errno);
  if (File.Close() != 0) Raise(SWriteError, FileName, errno);
  if (::rename(Temp.Path().c_str(), Path.c_str()) != 0) Raise(SFCreateError, FileName, errno);
  Temp.Keep();
  SyncFolder(Path);
}

} // namespace platform
