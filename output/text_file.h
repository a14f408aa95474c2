// An output text file: created or emptied by name, written in single-byte
// characters through a 128-byte buffer, every line ending in CR LF.
//
// Each write hands the system one 128-byte block, in the order the bytes
// were produced. While full blocks are held (HoldFullBlocks), up to a page
// of them waits in the room and is then written block by block, one write
// after the other: the system's write path then runs for a page at a time
// instead of once between every few pieces of text, which measured a few
// per cent faster over a long document. The blocks and their order are the
// same either way.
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
    // How many full blocks wait in the room while they are held: a page.
    static constexpr std::size_t kHeldBlocks = 32;
    // The storage a short text is handed in: WriteShortText copies all of it.
    static constexpr std::size_t kShortTextRoom = 64;
    static_assert(kShortTextRoom <= kBufferSize, "what runs past the full blocks is moved to the start whole");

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
        if (fill_ >= writeAt_) WriteFullBlocksKeepingTheRest();
    }
    void WriteInteger(std::int32_t value);
    void WriteNumber(Extended value, int width, int decimals);
    void EndLine() { WriteText("\r\n"); }
    // From now on full blocks are held back until kHeldBlocks of them have
    // filled, then written one by one. Only for a stretch of writing that
    // can fail by nothing but its own writes: a release while blocks are
    // held (an exception) loses them with the buffered rest.
    void HoldFullBlocks() { writeAt_ = kHeldBlocks * kBufferSize; }
    // Writes the full blocks held, one write each, and from now on writes
    // every block as soon as it fills.
    void WriteHeldBlocks();
    // Writes the buffered rest and closes the file.
    void CloseText();

    bool IsOpen() const { return file_ != os::kNoFile; }

private:
    // Most pieces fit into the block with room to spare; only those that fill
    // it take the way through the writes.
    void Append(const char* data, std::size_t size) {
        if (fill_ + size < writeAt_) {
            std::memcpy(buffer_ + fill_, data, size);
            fill_ += size;
        } else {
            AppendFillingBlocks(data, size);
        }
    }
    void AppendFillingBlocks(const char* data, std::size_t size);
    // Writes the full blocks at the buffer's start and moves what the last
    // short text put past them to the start.
    void WriteFullBlocksKeepingTheRest();
    // Writes the first `size` bytes of the buffer, whole blocks, one write each.
    void WriteBlocks(std::size_t size);
    void WriteBlock(const char* data, std::size_t size);
    [[noreturn]] void FailAndRelease(int code);
    void Release();

    os::FileHandle file_ = os::kNoFile;
    std::size_t fill_ = 0;
    // The fill at which the full blocks are written: one block, or the
    // kHeldBlocks of them while they are held. fill_ stays below it between calls.
    std::size_t writeAt_ = kBufferSize;
    // Bytes of whole writes that reached the file; a block that fails half
    // written is cut back to this size.
    std::int64_t committed_ = 0;
    // The blocks, and room behind them for a short text copied whole while
    // they are not yet full.
    char buffer_[kHeldBlocks * kBufferSize + kShortTextRoom];
};

}  // namespace rs
