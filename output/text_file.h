// An output text file: created or emptied by name, written in single-byte
// characters through a 128-byte buffer, every line ending in CR LF.
//
// While the file is open, other programs may read it but not write it, as
// far as the system can enforce that (platform/system.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/arithmetic/extended.h"
#include "platform/system.h"

namespace rs {

class TextFile {
public:
    static constexpr std::size_t kBufferSize = 128;
    // The storage a short text is handed in: WriteShortText copies all of it.
    static constexpr std::size_t kShortTextRoom = 64;
    static_assert(kShortTextRoom <= kBufferSize, "what runs past a full block is moved to its start whole");

    TextFile() = default;
    // A file still open is released without writing its buffered rest.
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Creates the file, or empties an existing one, and opens it for writing.
    // Raises EInOutError and stays closed on failure, leaving an existing
    // file unchanged when it was refused because somebody else writes it.
    void CreateText(const std::string& name);
    // A string literal's length is known where it is written: no search for its end.
    template <std::size_t N>
    void WriteText(const char (&literal)[N]) {
        Append(literal, N - 1);
    }
    void WriteText(std::string_view text);
    // Writes the first `size` characters (at most kShortTextRoom) of a text
    // kept in storage of exactly kShortTextRoom characters. The storage is
    // copied whole, a fixed size that compiles to a few moves instead of a
    // call; what lies past the text is overwritten by the next piece or never
    // written. For the hundred thousand terms of a long document.
    template <std::size_t N>
    void WriteShortText(const char (&room)[N], std::size_t size) {
        static_assert(N == kShortTextRoom, "the storage must be exactly kShortTextRoom characters");
        std::memcpy(buffer_ + fill_, room, kShortTextRoom);
        fill_ += size;
        if (fill_ >= kBufferSize) WriteFullBlockKeepingTheRest();
    }
    void WriteInteger(std::int32_t value);
    void WriteNumber(Extended value, int width, int decimals);
    void EndLine() { WriteText("\r\n"); }
    // Writes the buffered rest and closes the file.
    void CloseText();

    bool IsOpen() const { return file_ != os::kNoFile; }

private:
    // Most pieces fit into the block with room to spare; only those that fill
    // it take the way through the writes.
    void Append(const char* data, std::size_t size) {
        if (fill_ + size < kBufferSize) {
            std::memcpy(buffer_ + fill_, data, size);
            fill_ += size;
        } else {
            AppendFillingBlocks(data, size);
        }
    }
    void AppendFillingBlocks(const char* data, std::size_t size);
    // Writes the full block at the buffer's start and moves what the last
    // short text put past it to the start.
    void WriteFullBlockKeepingTheRest();
    void WriteBlock(const char* data, std::size_t size);
    [[noreturn]] void FailAndRelease(int code);
    void Release();

    os::FileHandle file_ = os::kNoFile;
    std::size_t fill_ = 0;
    // Bytes of whole writes that reached the file; a block that fails half
    // written is cut back to this size.
    std::int64_t committed_ = 0;
    // The block, and room behind it for a short text copied whole while the
    // block is not yet full (fill_ stays below kBufferSize between calls).
    char buffer_[kBufferSize + kShortTextRoom];
};

}  // namespace rs
