#include "console/data_file.h"

#include <algorithm>
#include <utility>

#include "console/failure.h"

namespace arcwinder {
namespace {

// An item longer than this is cut; the rest of it up to its separator is
// skipped, so a file without line ends cannot make the reader hold it whole.
constexpr size_t kLongestItem = 255;

bool IsBlank(int ch) {
  return ch == ' ' || ch == '\t';
}
bool IsLineEnd(int ch) {
  return ch == '\r' || ch == '\n';
}
// The byte tests the scans of the buffer use (lambdas, so that each scan is
// compiled with its test in line).
constexpr auto kIsQuote = [](uint8_t ch) { return ch == '"'; };
constexpr auto kEndsPlainItem = [](uint8_t ch) { return ch == ',' || IsLineEnd(ch); };
constexpr auto kIsSpace = [](uint8_t ch) { return IsBlank(ch) || IsLineEnd(ch); };
constexpr auto kIsBlank = [](uint8_t ch) { return IsBlank(ch); };

}  // namespace

DataFile::DataFile(FilePort& files, std::string name)
    : name_(std::move(name)), file_(files.open(name_)) {}

DataFile::~DataFile() = default;

void DataFile::fill() {
  buffer_.resize(kReadBytes);
  position_ = buffer_.size();  // nothing to take until the read succeeded
  buffer_.resize(file_->read(buffer_));
  position_ = 0;
  if (buffer_.empty()) end_of_file_ = true;
}

bool DataFile::refill() {
  if (position_ < buffer_.size()) return true;
  if (end_of_file_) return false;
  fill();
  return !buffer_.empty();
}

int DataFile::peek() {
  if (!refill()) return -1;
  return buffer_[position_];
}

template <typename ByteTest>
void DataFile::skipWhile(ByteTest skipped) {
  while (refill()) {
    const uint8_t* const begin = buffer_.data() + position_;
    const uint8_t* const end = buffer_.data() + buffer_.size();
    const uint8_t* const stop = std::find_if_not(begin, end, skipped);
    position_ += static_cast<size_t>(stop - begin);
    if (stop != end) return;
  }
}

template <typename ByteTest>
void DataFile::keepUntil(std::string& item, ByteTest stops) {
  while (refill()) {
    const uint8_t* const begin = buffer_.data() + position_;
    const uint8_t* const end = buffer_.data() + buffer_.size();
    const uint8_t* const stop = std::find_if(begin, end, stops);
    const size_t length = static_cast<size_t>(stop - begin);
    const size_t room = kLongestItem - std::min(kLongestItem, item.size());
    item.append(reinterpret_cast<const char*>(begin), std::min(length, room));
    position_ += length;
    if (stop != end) return;
  }
}

bool DataFile::atEnd() {
  skipWhile(kIsSpace);
  return peek() < 0;
}

std::string DataFile::readItem() {
  if (atEnd()) throw Failure(failure::kInputPastEnd);
  std::string item;
  if (peek() == '"') {
    ++position_;
    keepUntil(item, kIsQuote);
    if (peek() == '"') ++position_;
    skipWhile(kIsBlank);
  } else {
    keepUntil(item, kEndsPlainItem);
    while (!item.empty() && IsBlank(static_cast<unsigned char>(item.back()))) item.pop_back();
  }
  // The separator: a comma, or a line end (CR, LF or CR LF).
  if (peek() == ',') {
    ++position_;
  } else if (peek() == '\r') {
    ++position_;
    if (peek() == '\n') ++position_;
  } else if (peek() == '\n') {
    ++position_;
  }
  return item;
}

}  // namespace arcwinder
