#include "console/data_file.h"

#include <utility>

#include "console/failure.h"

namespace arcwinder {
namespace {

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

DataFile::DataFile(FilePort& files, std::string name)
    : name_(std::move(name)), file_(files.open(name_)) {}

DataFile::~DataFile() = default;

void DataFile::fill() {
  buffer_.resize(kBufferBytes);
  position_ = buffer_.size();  // nothing to take until the read succeeded
  buffer_.resize(file_->read(buffer_));
  position_ = 0;
  if (buffer_.empty()) end_of_file_ = true;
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
