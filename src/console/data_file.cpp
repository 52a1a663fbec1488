#include "console/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/failure.h"

namespace arcwinder {
namespace {

constexpr int kOutOfMemory = 7;
constexpr int kBadFileName = 64;
constexpr int kPathNotFound = 76;

// The device error code of a read that the disk itself refused ("Read fault").
constexpr int kReadFault = 11;

// An item longer than this is cut; the rest of it up to its separator is
// skipped, so a file without line ends cannot make the reader hold it whole.
constexpr size_t kLongestItem = 255;
constexpr size_t kBufferBytes = 4096;

bool IsBlank(int ch) {
  return ch == ' ' || ch == '\t';
}
bool IsLineEnd(int ch) {
  return ch == '\r' || ch == '\n';
}

}  // namespace

// How the operating system's reasons map onto the program's error numbers.
// The names are always plain file names of the current directory, so the
// reasons that can occur are few:
//   ENOENT (no such file)                       53 "File not found"
//   EACCES, EPERM, EROFS (not allowed to read)  70 "Permission denied"
//   EISDIR (a folder where a file is expected)  75 "Path/File access error"
//   ENOTDIR (a path step is not a folder)       76 "Path not found"
//   EMFILE, ENFILE (no file slot left)          67 "To many files"
//   EIO (the disk failed)                       57 "Device I/O error"
//   ENAMETOOLONG                                64 "Bad file name"
//   ENOMEM                                       7 "Out of memory"
// Any other reason is 75 "Path/File access error": the file is there but
// cannot be used.
int OpenFailureNumber(int os_error) {
  switch (os_error) {
    case ENOENT:
      return failure::kFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return failure::kPermissionDenied;
    case EISDIR:
      return failure::kPathFileAccess;
    case ENOTDIR:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return failure::kTooManyFiles;
    case EIO:
      return failure::kDeviceIoError;
    case ENAMETOOLONG:
      return kBadFileName;
    case ENOMEM:
      return kOutOfMemory;
    default:
      return failure::kPathFileAccess;
  }
}

// Reading an open file can fail because it is a folder (EISDIR, 75), for lack
// of memory (ENOMEM, 7) or because the device failed (57, the default).
int ReadFailureNumber(int os_error) {
  switch (os_error) {
    case EISDIR:
      return failure::kPathFileAccess;
    case ENOMEM:
      return kOutOfMemory;
    default:
      return failure::kDeviceIoError;
  }
}

DataFile::DataFile(std::string name) : name_(std::move(name)) {
  // Opened without waiting, so that a named pipe standing in for a data file
  // cannot hold the program up; only plain files are the program's files
  // (opening a folder for reading succeeds on this system, too).
  descriptor_ = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor_ < 0) throw Failure(OpenFailureNumber(errno));
  struct stat status {};
  int reason = 0;
  if (::fstat(descriptor_, &status) != 0) {
    reason = errno;
  } else if (S_ISDIR(status.st_mode)) {
    reason = EISDIR;
  } else if (!S_ISREG(status.st_mode)) {
    reason = EINVAL;  // a pipe or device: there but not usable as a file
  } else if (::fcntl(descriptor_, F_SETFL, O_RDONLY) != 0) {
    reason = errno;
  }
  if (reason != 0) {
    ::close(descriptor_);
    descriptor_ = -1;
    throw Failure(OpenFailureNumber(reason));
  }
}

DataFile::~DataFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void DataFile::fill() {
  buffer_.resize(kBufferBytes);
  position_ = 0;
  for (;;) {
    const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
    if (got > 0) {
      buffer_.resize(static_cast<size_t>(got));
      return;
    }
    if (got == 0) {
      buffer_.clear();
      end_of_file_ = true;
      return;
    }
    if (errno == EINTR) continue;
    const int reason = errno;
    buffer_.clear();
    // A device-level read failure names the device concerned: here the file.
    if (reason == EIO) throw Failure(failure::kDeviceIoError, kReadFault, name_);
    throw Failure(ReadFailureNumber(reason));
  }
}

int DataFile::peek() {
  if (position_ >= buffer_.size()) {
    if (end_of_file_) return -1;
    fill();
    if (buffer_.empty()) return -1;
  }
  return static_cast<unsigned char>(buffer_[position_]);
}

int DataFile::take() {
  const int ch = peek();
  if (ch >= 0) ++position_;
  return ch;
}

bool DataFile::atEnd() {
  while (IsBlank(peek()) || IsLineEnd(peek())) take();
  return peek() < 0;
}

std::string DataFile::readItem() {
  if (atEnd()) throw Failure(failure::kInputPastEnd);
  std::string item;
  const auto keep = [&item](int ch) {
    if (item.size() < kLongestItem) item += static_cast<char>(ch);
  };
  if (peek() == '"') {
    take();
    for (int ch = take(); ch >= 0 && ch != '"'; ch = take()) keep(ch);
    while (IsBlank(peek())) take();
  } else {
    while (peek() >= 0 && peek() != ',' && !IsLineEnd(peek())) keep(take());
    while (!item.empty() && IsBlank(static_cast<unsigned char>(item.back()))) item.pop_back();
  }
  // The separator: a comma, or a line end (CR, LF or CR LF).
  if (peek() == ',') {
    take();
  } else if (peek() == '\r') {
    take();
    if (peek() == '\n') take();
  } else if (peek() == '\n') {
    take();
  }
  return item;
}

}  // namespace arcwinder
