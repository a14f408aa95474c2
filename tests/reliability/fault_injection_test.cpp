// Fault injection in the file layer: every write of a worst-case run, and
// the opens, truncations and closes of both documents, and every call of the
// probe for other writers and of the lock, fail in turn. Each
// failure must carry its code and message, leave exactly the whole 128-byte
// blocks written before it, leak no descriptor and no heap memory, and
// leave the process able to run again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "fault_plan.h"
#include "platform/failures.h"
#include "platform/fp_environment.h"
#include "platform/system.h"
#include "recorded_walk.h"
#include "reliability_support.h"
#include "scratch_directory.h"
#include "table_rows.h"

namespace {

using rs::faults::Call;
using rs::faults::Effect;
using reliability::ExpectedFailureForErrno;
using reliability::LiveHeapBytes;
using reliability::OpenDescriptorCount;
using testsupport::PrintTo;

// Target 0.5 with tolerance 1e-13 writes the longest document there is.
constexpr double kWorstTarget = 0.5;
constexpr double kWorstTolerance = 1e-13;
constexpr std::size_t kBlock = 128;

struct Documents {
    std::string document;
    std::string summary;
};

// Whole-file reads in one system call each: the every-write check reads the
// document after each of its ~17000 failures.
std::string ReadFast(const char* name) {
    std::string content;
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return content;
    struct stat status {};
    if (fstat(fd, &status) == 0) {
        content.resize(static_cast<std::size_t>(status.st_size));
        const ssize_t got = pread(fd, content.data(), content.size(), 0);
        content.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    }
    close(fd);
    return content;
}

Documents ReadDocuments() { return {ReadFast(rs::kDocumentName), ReadFast(rs::kSummaryName)}; }

// The first failure thrown in a process fills the unwinder's caches; that
// one-time allocation is made here, before any heap is measured.
void ThrowOneFailure() {
    rs::faults::Reset();
    rs::faults::Plan({Call::kOpen, 1, EACCES});
    try {
        rs::RunCalculation(1, 1);
    } catch (const rs::EInOutError&) {
    }
    rs::faults::Reset();
}

class FaultInjection : public ScratchDirectory {
protected:
    static void SetUpTestSuite() {
        rs::SetProgramFloatingPointEnvironment();
        rs::os::PrepareProcessForFileCalls();
        ThrowOneFailure();
    }

    void SetUp() override {
        ScratchDirectory::SetUp();
        rs::faults::Reset();
        // A clean worst-case run: the documents every fault is measured
        // against, and the write count that the faults walk through.
        rs::RunCalculation(kWorstTarget, kWorstTolerance);
        worst_ = ReadDocuments();
        worstWrites_ = rs::faults::Count(Call::kWrite);
        rs::faults::Reset();
    }

    void TearDown() override {
        rs::faults::Reset();
        ScratchDirectory::TearDown();
    }

    // Writes of the document alone: whole blocks plus the final partial one.
    long DocumentWrites() const { return static_cast<long>((worst_.document.size() + kBlock - 1) / kBlock); }

    struct RunFailure {
        int code = 0;  // 0: the run raised no input/output failure
        std::string message;
    };

    // The worst case run once, with whatever fault is planned: the failure it
    // raised. It must leave no descriptor open and no heap memory in use.
    static RunFailure RunTheWorstCaseLeavingNothingBehind() {
        RunFailure failure;
        failure.message.reserve(64);  // the copy of the message must not count as the run's
        const int descriptorsBefore = OpenDescriptorCount();
        const long long heapBefore = LiveHeapBytes();
        try {
            rs::RunCalculation(kWorstTarget, kWorstTolerance);
        } catch (const rs::EInOutError& raised) {
            failure.code = raised.ErrorCode();
            failure.message = raised.Message();
        }
        EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
        EXPECT_EQ(LiveHeapBytes(), heapBefore);
        return failure;
    }

    // Once the fault is gone, the next run writes both documents in full.
    void ExpectALaterRunToWriteTheWorstCase() const {
        rs::RunCalculation(kWorstTarget, kWorstTolerance);
        const Documents again = ReadDocuments();
        EXPECT_EQ(again.document, worst_.document);
        EXPECT_EQ(again.summary, worst_.summary);
    }

    Documents worst_;
    long worstWrites_ = 0;
};

TEST_F(FaultInjection, TheWorstCaseIsWrittenInWholeBlocksPlusOneWritePerRest) {
    EXPECT_EQ(worst_.document.size() % kBlock == 0 ? 0 : 1, 1) << "the worst case ends in a partial block";
    EXPECT_GT(DocumentWrites(), 16000);
    // The summary is one line shorter than a block: one write at its close.
    EXPECT_LT(worst_.summary.size(), kBlock);
    EXPECT_EQ(worstWrites_, DocumentWrites() + 1);
}

// ---------------------------------------------------------------------------
// Every write. The run forks at each write: the child sees that write fail
// and checks the aftermath, the parent lets the write happen and goes on.
// Children report through shared memory, so nothing in the parent's run
// allocates or opens anything on their behalf.

struct ChildReport {
    bool reported;
    bool threwInOutError;
    bool threwSomethingElse;
    int code;
    char message[64];
    long long documentSize;
    bool documentIsPrefix;
    bool summaryAsExpected;
    int descriptorsAfter;
    long long heapAfter;
    bool nextRunSucceeded;
};

struct ForkingState {
    ChildReport* reports;
    long reportCount;
    int descriptorsBefore;
    long long heapBefore;
    long stride;
    long shard;
    long shards;
    long total;
    long childrenFailedToStart;
    long childrenEndedBadly;
};

ForkingState* forking = nullptr;
// Process-local: which process this is, and the write that failed in it.
bool inChild = false;
long failingWrite = 0;

int ErrnoForWrite(long nth) {
    const auto& errnos = reliability::FileCallErrnos();
    return errnos[static_cast<std::size_t>(nth - 1) % errnos.size()];
}

// Every write is failed unless RIEMANN_FAULT_WRITE_STRIDE asks for every
// n-th one only (and the last); the test prints how many it checked.
long WriteStride() {
    const char* stride = std::getenv("RIEMANN_FAULT_WRITE_STRIDE");
    return stride != nullptr && std::atol(stride) > 1 ? std::atol(stride) : 1;
}

// RIEMANN_FAULT_WRITE_SHARD=k/n (0 <= k < n) keeps, of the writes the stride
// picks, those whose number less one leaves k when divided by n, so that n
// processes side by side fail each write once between them. Sets the whole
// (0/1) without it; false for a text of another form.
bool ReadWriteShard(long& shard, long& shards) {
    shard = 0;
    shards = 1;
    const char* text = std::getenv("RIEMANN_FAULT_WRITE_SHARD");
    if (text == nullptr) return true;
    char rest = 0;
    return std::sscanf(text, "%ld/%ld%c", &shard, &shards, &rest) == 2 && shards >= 1 && shard >= 0 && shard < shards;
}

bool Sampled(long nth, const ForkingState& state) {
    return ((nth - 1) % state.stride == 0 || nth == state.total) && (nth - 1) % state.shards == state.shard;
}

int ForkAtWrite(long nth, void* /*context*/) {
    if (inChild) return 0;  // a child's own later writes: its next run
    if (!Sampled(nth, *forking)) return 0;
    const pid_t child = fork();
    if (child < 0) {
        ++forking->childrenFailedToStart;
        return 0;
    }
    if (child == 0) {
        inChild = true;
        failingWrite = nth;
        return ErrnoForWrite(nth);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++forking->childrenEndedBadly;
    return 0;
}

// The default inputs' documents, to check a run after the failure.
Documents DefaultRunIn(const std::filesystem::path& directory) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    Documents written;
    try {
        rs::RunCalculation(1.618033989, 0.001);
        written = ReadDocuments();
    } catch (...) {
    }
    std::filesystem::current_path(previous);
    return written;
}

TEST_F(FaultInjection, EveryWriteOfTheWorstCaseFailsCleanly) {
    const long total = worstWrites_;
    // Only these are checked every time a write fails, and they allocate,
    // so they are made before the heap is measured.
    const std::filesystem::path fresh = directory_ / "next-run";
    std::filesystem::create_directory(fresh);
    const Documents defaults = DefaultRunIn(fresh);
    ASSERT_FALSE(defaults.document.empty());

    void* shared = mmap(nullptr, sizeof(ForkingState) + sizeof(ChildReport) * (total + 2), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    forking = new (shared) ForkingState{};
    forking->reports = reinterpret_cast<ChildReport*>(static_cast<char*>(shared) + sizeof(ForkingState));
    forking->reportCount = total + 2;
    forking->stride = WriteStride();
    forking->total = total;
    ASSERT_TRUE(ReadWriteShard(forking->shard, forking->shards))
        << "RIEMANN_FAULT_WRITE_SHARD is '" << std::getenv("RIEMANN_FAULT_WRITE_SHARD") << "', not k/n with 0 <= k < n";

    ErrnoForWrite(1);  // its table is made on first use: not in a child
    rs::faults::Reset();
    rs::faults::SetWriteHook(ForkAtWrite, nullptr);
    forking->descriptorsBefore = OpenDescriptorCount();
    forking->heapBefore = LiveHeapBytes();
    bool failed = false;
    try {
        rs::RunCalculation(kWorstTarget, kWorstTolerance);
    } catch (const rs::EInOutError& failure) {
        if (!inChild) throw;
        ChildReport& report = forking->reports[failingWrite];
        report.threwInOutError = true;
        report.code = failure.ErrorCode();
        std::strncpy(report.message, failure.Message().c_str(), sizeof report.message - 1);
        failed = true;
    } catch (...) {
        if (!inChild) throw;
        forking->reports[failingWrite].threwSomethingElse = true;
    }
    if (inChild) {
        ChildReport& report = forking->reports[failingWrite];
        report.heapAfter = LiveHeapBytes();
        report.descriptorsAfter = OpenDescriptorCount();
        rs::faults::Reset();
        if (failed) {
            const Documents left = ReadDocuments();
            const long k = failingWrite;
            const std::size_t kept = static_cast<std::size_t>(k - 1) * kBlock;
            if (k <= DocumentWrites()) {
                report.documentSize = static_cast<long long>(left.document.size());
                report.documentIsPrefix =
                    left.document.size() == kept && worst_.document.compare(0, kept, left.document) == 0;
                // The failed run never reached the summary: the earlier one stays.
                report.summaryAsExpected = left.summary == worst_.summary;
            } else {
                // The summary's write: the document is complete, the summary empty.
                report.documentSize = static_cast<long long>(left.document.size());
                report.documentIsPrefix = left.document == worst_.document;
                report.summaryAsExpected = left.summary.empty() && FileSize(rs::kSummaryName) == 0;
            }
            report.nextRunSucceeded = DefaultRunIn(fresh).document == defaults.document;
        }
        report.reported = true;
        _exit(0);
    }
    rs::faults::Reset();

    // The parent's own run went through every write untouched.
    const Documents written = ReadDocuments();
    EXPECT_EQ(written.document, worst_.document);
    EXPECT_EQ(written.summary, worst_.summary);
    EXPECT_EQ(forking->childrenFailedToStart, 0);
    EXPECT_EQ(forking->childrenEndedBadly, 0);

    long checked = 0;
    int reportedMismatches = 0;
    long sampled = 0;
    for (long k = 1; k <= total; ++k) {
        if (!Sampled(k, *forking)) continue;
        ++sampled;
        const ChildReport& report = forking->reports[k];
        const auto expected = ExpectedFailureForErrno(ErrnoForWrite(k));
        const std::size_t kept =
            k <= DocumentWrites() ? static_cast<std::size_t>(k - 1) * kBlock : worst_.document.size();
        const bool good = report.reported && report.threwInOutError && !report.threwSomethingElse &&
                          report.code == expected.code && expected.message == report.message &&
                          report.documentIsPrefix && report.documentSize == static_cast<long long>(kept) &&
                          report.summaryAsExpected && report.descriptorsAfter == forking->descriptorsBefore &&
                          report.heapAfter == forking->heapBefore && report.nextRunSucceeded;
        if (good) {
            ++checked;
        } else if (++reportedMismatches <= 10) {
            ADD_FAILURE() << "write " << k << " failing with errno " << ErrnoForWrite(k) << ": reported "
                          << report.reported << ", EInOutError " << report.threwInOutError << ", other failure "
                          << report.threwSomethingElse << ", code " << report.code << " (expected " << expected.code
                          << "), message '" << report.message << "' (expected '" << expected.message << "'), document "
                          << report.documentSize << " bytes (expected " << kept << ", prefix "
                          << report.documentIsPrefix << "), summary as expected " << report.summaryAsExpected
                          << ", descriptors " << report.descriptorsAfter << " (before " << forking->descriptorsBefore
                          << "), heap " << report.heapAfter << " (before " << forking->heapBefore << "), next run "
                          << report.nextRunSucceeded;
        }
    }
    EXPECT_EQ(checked, sampled);
    std::printf("write failures checked: %ld of %ld writes (every %ld. write failed once; shard %ld of %ld)\n", checked,
                total, forking->stride, forking->shard, forking->shards);
    munmap(shared, sizeof(ForkingState) + sizeof(ChildReport) * (total + 2));
    forking = nullptr;
}

// ---------------------------------------------------------------------------
// A write that gets only half its block out and then fails: the half block
// is cut off again. A write that returns 0 counts as a full disk. Both are
// done in-process, so the next run uses the same directory.

struct WriteCase {
    const char* name;
    Effect effect;
    long nth;  // 0: the document's final partial write; -1: the summary's write
    int errnoValue;
    int code;
};

class WriteFaults : public FaultInjection, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteFaults, KeepOnlyTheWholeBlocksAndLetTheNextRunSucceed) {
    const WriteCase& fault = GetParam();
    const long nth = fault.nth > 0 ? fault.nth : fault.nth == 0 ? DocumentWrites() : worstWrites_;
    rs::faults::Plan({Call::kWrite, nth, fault.errnoValue, fault.effect});
    const RunFailure failure = RunTheWorstCaseLeavingNothingBehind();
    EXPECT_EQ(failure.code, fault.code);
    rs::faults::Reset();

    const Documents left = ReadDocuments();
    if (nth <= DocumentWrites()) {
        const std::size_t kept = static_cast<std::size_t>(nth - 1) * kBlock;
        EXPECT_EQ(left.document.size(), kept);
        EXPECT_EQ(left.document, worst_.document.substr(0, kept));
        EXPECT_EQ(left.summary, worst_.summary);
    } else {
        EXPECT_EQ(left.document, worst_.document);
        EXPECT_EQ(left.summary, "");
    }

    ExpectALaterRunToWriteTheWorstCase();
}

INSTANTIATE_TEST_SUITE_P(
    HalfWrittenAndZeroLengthWrites, WriteFaults,
    ::testing::Values(WriteCase{"HalfOfTheFirstBlock", Effect::kWriteHalfThenFail, 1, EIO, 1117},
                      WriteCase{"HalfOfTheSecondBlock", Effect::kWriteHalfThenFail, 2, ENOSPC, 112},
                      WriteCase{"HalfOfBlock8000", Effect::kWriteHalfThenFail, 8000, EFBIG, 223},
                      WriteCase{"HalfOfTheFinalPartialBlock", Effect::kWriteHalfThenFail, 0, EDQUOT, 112},
                      WriteCase{"HalfOfTheSummary", Effect::kWriteHalfThenFail, -1, EIO, 1117},
                      WriteCase{"ZeroBytesOfTheFirstBlock", Effect::kWriteReturnsZero, 1, 0, 112},
                      WriteCase{"ZeroBytesOfBlock12345", Effect::kWriteReturnsZero, 12345, 0, 112},
                      WriteCase{"ZeroBytesOfTheSummary", Effect::kWriteReturnsZero, -1, 0, 112}),
    testsupport::RowName{});

// A watcher of the walk when a write fails: it has been told exactly the
// terms whose pieces were in the document before the failing write (the one
// that the byte at the end of the failing block started), in order, and of
// the walk's end only when the failure comes after the walk.

struct WatchedWriteCase {
    const char* name;
    // 0: the document's final partial write; -1: the summary's write; -2:
    // the first block whose last byte is the last byte of a term's piece.
    long nth;
};

// The number of the first block write that the last byte of a piece fills.
long FirstBlockEndingWithAPiece(const std::vector<std::size_t>& pieceEnds) {
    for (const std::size_t end : pieceEnds)
        if (end % kBlock == 0) return static_cast<long>(end / kBlock);
    return 0;
}

class WatchedWriteFaults : public FaultInjection, public ::testing::WithParamInterface<WatchedWriteCase> {};

TEST_P(WatchedWriteFaults, TellTheWatcherOnlyTheTermsBeforeTheFailure) {
    const WatchedWriteCase& fault = GetParam();
    testsupport::RecordedWalk complete;
    rs::RunCalculation(kWorstTarget, kWorstTolerance, complete);
    const auto pieceEnds = testsupport::TermPieceEnds(worst_.document, complete.indices);
    ASSERT_TRUE(pieceEnds.has_value());

    long nth = fault.nth > 0 ? fault.nth : fault.nth == 0 ? DocumentWrites() : worstWrites_;
    if (fault.nth == -2) nth = FirstBlockEndingWithAPiece(*pieceEnds);
    ASSERT_GT(nth, 0);
    rs::faults::Reset();
    rs::faults::Plan({Call::kWrite, nth, ENOSPC});
    testsupport::RecordedWalk watched;
    EXPECT_THROW(rs::RunCalculation(kWorstTarget, kWorstTolerance, watched), rs::EInOutError);

    std::size_t seen = complete.indices.size();
    bool walkDone = true;
    if (nth < DocumentWrites()) {
        // A whole block fails when its last byte is appended: the piece that
        // holds that byte and every later one are not told.
        const std::size_t failingBlockEnd = static_cast<std::size_t>(nth) * kBlock;
        seen = 0;
        while (seen < pieceEnds->size() && (*pieceEnds)[seen] < failingBlockEnd) ++seen;
        walkDone = failingBlockEnd > pieceEnds->back();
    }
    ASSERT_EQ(watched.indices.size(), seen);
    EXPECT_TRUE(std::equal(watched.indices.begin(), watched.indices.end(), complete.indices.begin()));
    EXPECT_TRUE(std::equal(watched.sums.begin(), watched.sums.end(), complete.sums.begin()));
    EXPECT_EQ(watched.ending.has_value(), walkDone);
    if (walkDone) {
        EXPECT_EQ(watched.ending, complete.ending);
    }
}

INSTANTIATE_TEST_SUITE_P(InTheDocumentAndAfterIt, WatchedWriteFaults,
                         ::testing::Values(WatchedWriteCase{"FirstBlockInThePreamble", 1},
                                           WatchedWriteCase{"SecondBlockAmongTheFirstTerms", 2},
                                           WatchedWriteCase{"Block3", 3}, WatchedWriteCase{"Block8000", 8000},
                                           WatchedWriteCase{"BlockFilledByTheLastByteOfAPiece", -2},
                                           WatchedWriteCase{"Block16926", 16926},
                                           WatchedWriteCase{"FinalPartialBlock", 0}, WatchedWriteCase{"Summary", -1}),
                         testsupport::RowName{});

// An interrupted write is repeated: the run goes on and writes the same bytes.
TEST_F(FaultInjection, InterruptedWritesAreRepeated) {
    for (const long nth : {1L, 2L, 9999L, DocumentWrites(), worstWrites_}) {
        rs::faults::Reset();
        rs::faults::Plan({Call::kWrite, nth, EINTR});
        EXPECT_NO_THROW(rs::RunCalculation(kWorstTarget, kWorstTolerance)) << "write " << nth;
        EXPECT_EQ(rs::faults::Count(Call::kWrite), worstWrites_ + 1) << "write " << nth;
        const Documents written = ReadDocuments();
        EXPECT_EQ(written.document, worst_.document) << "write " << nth;
        EXPECT_EQ(written.summary, worst_.summary) << "write " << nth;
    }
}

// ---------------------------------------------------------------------------
// The opens, truncations and closes of both documents; the calls that probe
// an existing file for other writers, lock it and make it blocking.

enum class Left { kEarlierFile, kComplete, kEmpty };

enum class Raised {
    kTheErrnosFailure,  // the code and message of the errno
    kSharingViolation,  // somebody else writes the file: I/O error 32
    kNothing,           // a call whose failure the run goes past
};

struct CallCase {
    const char* name;
    Call call;
    long nth;  // 1: the document's call, 2: the summary's
    int errnoValue;
    Left document;
    Left summary;
    Raised raised = Raised::kTheErrnosFailure;
};

class CallFaults : public FaultInjection, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallFaults, GiveTheirCodeAndMessageAndLeaveTheFilesAsTheyWere) {
    const CallCase& fault = GetParam();
    // An earlier, different pair of files, so that "untouched" can be seen.
    WriteFile(rs::kDocumentName, "earlier document\r\n");
    WriteFile(rs::kSummaryName, "earlier summary\r\n");
    rs::faults::Plan({fault.call, fault.nth, fault.errnoValue});
    const RunFailure failure = RunTheWorstCaseLeavingNothingBehind();
    // The planned call was made, so the fault did happen.
    EXPECT_GE(rs::faults::Count(fault.call), fault.nth);
    reliability::ExpectedFailure expected{0, ""};
    if (fault.raised == Raised::kTheErrnosFailure) expected = ExpectedFailureForErrno(fault.errnoValue);
    if (fault.raised == Raised::kSharingViolation) expected = {32, "I/O error 32"};
    EXPECT_EQ(failure.code, expected.code);
    EXPECT_EQ(failure.message, expected.message);
    rs::faults::Reset();

    const auto expect = [](Left left, const std::string& earlier, const std::string& complete) {
        switch (left) {
            case Left::kEarlierFile: return earlier;
            case Left::kComplete: return complete;
            case Left::kEmpty: return std::string();
        }
        return std::string("?");
    };
    const Documents left = ReadDocuments();
    EXPECT_EQ(left.document, expect(fault.document, "earlier document\r\n", worst_.document));
    EXPECT_EQ(left.summary, expect(fault.summary, "earlier summary\r\n", worst_.summary));

    ExpectALaterRunToWriteTheWorstCase();
}

INSTANTIATE_TEST_SUITE_P(
    OpenTruncateClose, CallFaults,
    ::testing::Values(
        CallCase{"DocumentOpenAccessDenied", Call::kOpen, 1, EACCES, Left::kEarlierFile, Left::kEarlierFile},
        CallCase{"DocumentOpenReadOnlyFileSystem", Call::kOpen, 1, EROFS, Left::kEarlierFile, Left::kEarlierFile},
        CallCase{"DocumentOpenNoDirectory", Call::kOpen, 1, ENOENT, Left::kEarlierFile, Left::kEarlierFile},
        CallCase{"DocumentOpenTooManyFiles", Call::kOpen, 1, EMFILE, Left::kEarlierFile, Left::kEarlierFile},
        CallCase{"DocumentOpenSystemFileTableFull", Call::kOpen, 1, ENFILE, Left::kEarlierFile, Left::kEarlierFile},
        CallCase{"DocumentOpenNameTooLong", Call::kOpen, 1, ENAMETOOLONG, Left::kEarlierFile, Left::kEarlierFile},
        CallCase{"DocumentOpenBusyText", Call::kOpen, 1, ETXTBSY, Left::kEarlierFile, Left::kEarlierFile},
        CallCase{"SummaryOpenAccessDenied", Call::kOpen, 2, EACCES, Left::kComplete, Left::kEarlierFile},
        CallCase{"SummaryOpenDiskFull", Call::kOpen, 2, ENOSPC, Left::kComplete, Left::kEarlierFile},
        CallCase{"DocumentTruncateIoError", Call::kTruncate, 1, EIO, Left::kEarlierFile, Left::kEarlierFile},
        CallCase{"DocumentTruncateNotPermitted", Call::kTruncate, 1, EPERM, Left::kEarlierFile, Left::kEarlierFile},
        CallCase{"SummaryTruncateIoError", Call::kTruncate, 2, EIO, Left::kComplete, Left::kEarlierFile},
        CallCase{"SummaryTruncateInvalid", Call::kTruncate, 2, EINVAL, Left::kComplete, Left::kEarlierFile},
        CallCase{"DocumentCloseIoError", Call::kClose, 1, EIO, Left::kComplete, Left::kEarlierFile},
        CallCase{"DocumentCloseDiskFull", Call::kClose, 1, ENOSPC, Left::kComplete, Left::kEarlierFile},
        CallCase{"DocumentCloseInterrupted", Call::kClose, 1, EINTR, Left::kComplete, Left::kEarlierFile},
        CallCase{"SummaryCloseIoError", Call::kClose, 2, EIO, Left::kComplete, Left::kComplete},
        CallCase{"SummaryCloseQuotaExceeded", Call::kClose, 2, EDQUOT, Left::kComplete, Left::kComplete}),
    testsupport::RowName{});

constexpr Left kEarlier = Left::kEarlierFile;
constexpr Left kComplete = Left::kComplete;
constexpr Left kEmpty = Left::kEmpty;
constexpr Raised kErrnos = Raised::kTheErrnosFailure;
constexpr Raised kSharing = Raised::kSharingViolation;
constexpr Raised kNothing = Raised::kNothing;

// Both documents exist when these run, so each is probed, locked and made
// blocking. A probe that cannot be made finds no other writer; a file system
// without open-file-description locks is written without one.
INSTANTIATE_TEST_SUITE_P(
    ProbeLockAndBlocking, CallFaults,
    ::testing::Values(
        CallCase{"DocumentStatDenied", Call::kStat, 1, EACCES, kComplete, kComplete, kNothing},
        CallCase{"SummaryStatIoError", Call::kStat, 2, EIO, kComplete, kComplete, kNothing},
        CallCase{"DocumentProbeOpenHeldByAWriteLease", Call::kProbeOpen, 1, EWOULDBLOCK, kEarlier, kEarlier, kSharing},
        CallCase{"SummaryProbeOpenHeldByAWriteLease", Call::kProbeOpen, 2, EWOULDBLOCK, kComplete, kEarlier, kSharing},
        CallCase{"DocumentProbeOpenDenied", Call::kProbeOpen, 1, EACCES, kComplete, kComplete, kNothing},
        CallCase{"SummaryProbeOpenTooManyFiles", Call::kProbeOpen, 2, EMFILE, kComplete, kComplete, kNothing},
        CallCase{"DocumentLeaseRefusedForAWriter", Call::kTakeLease, 1, EAGAIN, kEarlier, kEarlier, kSharing},
        CallCase{"SummaryLeaseRefusedForAWriter", Call::kTakeLease, 2, EAGAIN, kComplete, kEarlier, kSharing},
        CallCase{"DocumentLeaseNotTheOwner", Call::kTakeLease, 1, EACCES, kComplete, kComplete, kNothing},
        CallCase{"SummaryLeaseUnsupported", Call::kTakeLease, 2, EINVAL, kComplete, kComplete, kNothing},
        CallCase{"DocumentLeaseGiveBackFails", Call::kGiveBackLease, 1, EBADF, kComplete, kComplete, kNothing},
        CallCase{"SummaryLeaseGiveBackFails", Call::kGiveBackLease, 2, EIO, kComplete, kComplete, kNothing},
        CallCase{"DocumentProbeCloseIoError", Call::kProbeClose, 1, EIO, kComplete, kComplete, kNothing},
        CallCase{"SummaryProbeCloseInterrupted", Call::kProbeClose, 2, EINTR, kComplete, kComplete, kNothing},
        CallCase{"DocumentFstatIoError", Call::kFstat, 1, EIO, kEarlier, kEarlier, kErrnos},
        CallCase{"SummaryFstatOutOfMemory", Call::kFstat, 2, ENOMEM, kComplete, kEarlier, kErrnos},
        CallCase{"DocumentLockHeldByAnotherInstance", Call::kLock, 1, EAGAIN, kEarlier, kEarlier, kSharing},
        CallCase{"DocumentLockDeniedByAnotherInstance", Call::kLock, 1, EACCES, kEarlier, kEarlier, kSharing},
        CallCase{"SummaryLockHeldByAnotherInstance", Call::kLock, 2, EAGAIN, kComplete, kEarlier, kSharing},
        CallCase{"DocumentLockUnsupported", Call::kLock, 1, EINVAL, kComplete, kComplete, kNothing},
        CallCase{"SummaryLockTableFull", Call::kLock, 2, ENOLCK, kComplete, kComplete, kNothing},
        CallCase{"DocumentGetFlagsBadDescriptor", Call::kGetFlags, 1, EBADF, kEmpty, kEarlier, kErrnos},
        CallCase{"SummaryGetFlagsBadDescriptor", Call::kGetFlags, 2, EBADF, kComplete, kEmpty, kErrnos},
        CallCase{"DocumentSetFlagsInvalid", Call::kSetFlags, 1, EINVAL, kEmpty, kEarlier, kErrnos},
        CallCase{"SummarySetFlagsIoError", Call::kSetFlags, 2, EIO, kComplete, kEmpty, kErrnos}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
