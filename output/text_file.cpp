#include "output/text_file.h"

#include <cstring>

#include "output/integer_text.h"
#include "output/number_field.h"
#include "platform/failures.h"
#include "platform/system.h"

namespace rs {

TextFile::~TextFile() { Release(); }

void TextFile::Release() {
    if (file_ == os::kNoFile) return;
    os::CloseFile(file_);
    file_ = os::kNoFile;
    fill_ = 0;
    writeAt_ = kBufferSize;
}

void TextFile::FailAndRelease(int code) {
    Release();
    throw EInOutError(code);
}

void TextFile::CreateText(const std::string& name) {
    Release();
    const os::FileHandle file = os::CreateOrEmptyFile(name.c_str());
    if (file == os::kNoFile) throw EInOutError(os::LastErrorCode());
    file_ = file;
    fill_ = 0;
    writeAt_ = kBufferSize;
    committed_ = 0;
}

void TextFile::WriteBlock(const char* data, std::size_t size) {
    if (!os::WriteBlock(file_, data, size)) {
        const int code = os::LastErrorCode();
        // Part of the block may have reached the file: only whole blocks stay.
        os::CutBackTo(file_, committed_);
        FailAndRelease(code);
    }
    committed_ += static_cast<std::int64_t>(size);
}

void TextFile::WriteBlocks(std::size_t size) {
    fill_ = 0;  // the blocks are gone whether or not their writes succeed
    for (std::size_t at = 0; at < size; at += kBufferSize) WriteBlock(buffer_ + at, kBufferSize);
}

void TextFile::AppendFillingBlocks(const char* data, std::size_t size) {
    while (size > 0) {
        const std::size_t room = writeAt_ - fill_;
        const std::size_t part = size < room ? size : room;
        std::memcpy(buffer_ + fill_, data, part);
        fill_ += part;
        data += part;
        size -= part;
        if (fill_ == writeAt_) WriteBlocks(writeAt_);
    }
}

void TextFile::WriteFullBlocksKeepingTheRest() {
    const std::size_t full = writeAt_;
    const std::size_t rest = fill_ - full;
    WriteBlocks(full);
    // The whole room is moved, a fixed size that compiles to a few moves
    // instead of a call; only its first `rest` bytes count (fill_ says so).
    // kShortTextRoom <= kBufferSize <= full: the two parts do not overlap.
    std::memcpy(buffer_, buffer_ + full, kShortTextRoom);
    fill_ = rest;
}

void TextFile::WriteHeldBlocks() {
    writeAt_ = kBufferSize;
    const std::size_t rest = fill_ % kBufferSize;
    const std::size_t full = fill_ - rest;
    if (full == 0) return;
    WriteBlocks(full);
    std::memcpy(buffer_, buffer_ + full, rest);  // rest < kBufferSize <= full: no overlap
    fill_ = rest;
}

void TextFile::WriteText(std::string_view text) { Append(text.data(), text.size()); }

void TextFile::WriteInteger(std::int32_t value) {
    if (writeAt_ - fill_ > kLongestInteger) {
        fill_ += FormatInteger(value, buffer_ + fill_);  // in place: the blocks do not fill
    } else {
        char text[kLongestInteger];
        Append(text, FormatInteger(value, text));
    }
}

void TextFile::WriteNumber(Extended value, int width, int decimals) {
    const std::string field = FormatNumberField(value, width, decimals);
    Append(field.data(), field.size());
}

void TextFile::CloseText() {
    if (file_ == os::kNoFile) return;
    WriteHeldBlocks();
    if (fill_ > 0) {
        const std::size_t rest = fill_;
        fill_ = 0;
        WriteBlock(buffer_, rest);
    }
    const os::FileHandle file = file_;
    file_ = os::kNoFile;
    if (!os::CloseFile(file)) throw EInOutError(os::LastErrorCode());
}

}  // namespace rs
