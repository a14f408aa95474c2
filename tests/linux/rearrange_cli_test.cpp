#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "calc/between_run.h"
#include "calc/calculation_run.h"
#include "calc/pattern_run.h"
#include "process.h"
#include "scratch_directory.h"
#include "test_locales.h"

namespace {

using Outcome = testsupport::ProcessOutcome;

// Runs the front end in the current directory with the given locale.
Outcome RunFrontEnd(const std::vector<std::string>& arguments, const std::string& locale) {
    if (locale != "C") {
        const std::string problem = testsupport::TestLocaleProblem(locale);
        if (!problem.empty()) ADD_FAILURE() << problem;
    }
    return testsupport::RunProgram(REARRANGE_EXE, arguments, {.environment = {"LC_ALL=" + locale}});
}

class RearrangeFrontEnd : public ScratchDirectory {};

// The documents are those of a run of the same numbers in this process: the
// default texts under a comma locale, and the numbers after "--", which ends
// the options (a negative target needs no "--" in front either).
TEST_F(RearrangeFrontEnd, WritesTheDocumentsOfTheNumbersGiven) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        double target;
        double tolerance;
        std::size_t summarySize = 0;  // checked where not 0
    } cases[] = {
        {"DefaultTextsUnderACommaLocale", {"1,618033989", "0,001"}, 1.618033989, 0.001, 62},
        {"EndOfOptionsBeforeANegativeTarget", {"--", "-1", "0,001"}, -1, 0.001},
        {"NegativeTargetWithoutEndOfOptions", {"-1", "0,001"}, -1, 0.001},
        {"EndOfOptionsBeforeTheDefaults", {"--", "1,618033989", "0,001"}, 1.618033989, 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunFrontEnd(c.arguments, "de_DE.UTF-8");
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "");
        const std::string document = ReadFile(rs::kDocumentName);
        const std::string summary = ReadFile(rs::kSummaryName);
        std::filesystem::remove(rs::kDocumentName);
        std::filesystem::remove(rs::kSummaryName);
        rs::RunCalculation(c.target, c.tolerance);
        EXPECT_EQ(document, ReadFile(rs::kDocumentName));
        EXPECT_EQ(summary, ReadFile(rs::kSummaryName));
        if (c.summarySize != 0) {
            EXPECT_EQ(summary.size(), c.summarySize);
        }
        std::filesystem::remove(rs::kDocumentName);
        std::filesystem::remove(rs::kSummaryName);
    }
}

TEST_F(RearrangeFrontEnd, ReportsFailuresOnStandardError) {
    const struct {
        std::vector<std::string> arguments;
        const char* locale;
        int exitCode;
        const char* err;
    } cases[] = {
        {{"abc", "xyz"}, "de_DE.UTF-8", 1, "'abc' is not a valid floating point value.\n"},
        {{"1,618033989", "0,001"}, "en_US.UTF-8", 1, "'1,618033989' is not a valid floating point value.\n"},
        {{"1", "x%s%n"}, "en_US.UTF-8", 1, "'x%s%n' is not a valid floating point value.\n"},
        {{"", "1"}, "C", 1, "'' is not a valid floating point value.\n"},
        {{"1E309", "1"}, "C", 1, "Floating point overflow.\n"},
        {{"-", "1"}, "C", 1, "'-' is not a valid floating point value.\n"},
        {{"--help", "1"}, "C", 1, "'--help' is not a valid floating point value.\n"},
        {{"--version", "1"}, "C", 1, "'--version' is not a valid floating point value.\n"},
        // Only the first "--" ends the options; a second one is a number.
        {{"--", "--", "1"}, "C", 1, "'--' is not a valid floating point value.\n"},
        {{"--", "--help", "1"}, "C", 1, "'--help' is not a valid floating point value.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        const Outcome outcome = RunFrontEnd(c.arguments, c.locale);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.out, "");
        EXPECT_FALSE(std::filesystem::exists(rs::kDocumentName));
        EXPECT_FALSE(std::filesystem::exists(rs::kSummaryName));
    }
}

TEST_F(RearrangeFrontEnd, RunFailuresLeaveTheirPartialDocument) {
    const Outcome zero = RunFrontEnd({"1", "0"}, "C");
    EXPECT_EQ(zero.exitCode, 1);
    EXPECT_EQ(zero.err, "Floating point division by zero.\n");
    EXPECT_EQ(FileSize(rs::kDocumentName), 128);

    std::filesystem::remove(rs::kDocumentName);
    std::filesystem::create_directory(rs::kDocumentName);
    const Outcome denied = RunFrontEnd({"1", "0.001"}, "C");
    EXPECT_EQ(denied.exitCode, 1);
    EXPECT_EQ(denied.err, "File access denied.\n");
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REARRANGE_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define REARRANGE_TEST_ASAN 1
#endif

// A failed allocation is reported like any other failure. The program runs
// with less and less address space taken away: from the smallest limit
// under which it starts at all (below it the loader cannot map the C
// library, exit 127) upwards, the first run that ends by itself meets a
// limit too small for the run's term table (about 800 KiB, mapped at once),
// and must end with the failure's message and exit code 1, not with
// terminate and its abort.
TEST_F(RearrangeFrontEnd, ReportsAFailedAllocation) {
#ifdef REARRANGE_TEST_ASAN
    GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than any limit here leaves";
#endif
    if (testsupport::ProgramsRunUnderAnEmulator()) GTEST_SKIP() << "the emulator maps the program's address space";
    constexpr long kStepKiB = 128;  // well below the term table's size
    for (long limit = 1024; limit <= 64 * 1024; limit += kStepKiB) {
        const Outcome outcome = testsupport::RunProgram(REARRANGE_EXE, {"1", "0.001"}, {.addressSpaceLimitKiB = limit});
        if (outcome.exitCode == 127 || outcome.exitCode == -1) continue;  // not started, or ended by a signal
        SCOPED_TRACE("address space limit " + std::to_string(limit) + " KiB");
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, std::string(std::bad_alloc().what()) + ".\n");
        EXPECT_EQ(outcome.out, "");
        return;
    }
    ADD_FAILURE() << "the program ended by itself under no limit up to 64 MiB";
}

TEST_F(RearrangeFrontEnd, AnswersHelpAndVersionAndRefusesOtherCommandLines) {
    const Outcome help = RunFrontEnd({"--help"}, "C");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: rearrange [--] TARGET EPSILON\n       rearrange --help | --version\n", 0), 0u)
        << help.out;
    EXPECT_EQ(help.err, "");

    const Outcome version = RunFrontEnd({"--version"}, "C");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "rearrange " RIEMANN_VERSION "\n");
    EXPECT_EQ(version.err, "");

    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } wrong[] = {
        {"NoArguments", {}},
        {"OneNumber", {"1"}},
        {"ThreeNumbers", {"1", "2", "3"}},
        {"UnknownOption", {"-h"}},
        {"EndOfOptionsAlone", {"--"}},
        {"EndOfOptionsAndOneNumber", {"--", "1"}},
        {"EndOfOptionsAndThreeNumbers", {"--", "1", "2", "3"}},
        {"EndOfOptionsBeforeHelp", {"--", "--help"}},
        {"EndOfOptionsBeforeVersion", {"--", "--version"}},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunFrontEnd(c.arguments, "C");
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, help.out);
    }
    EXPECT_FALSE(std::filesystem::exists(rs::kDocumentName));
}

// A run by pattern writes the documents of the same run in this process,
// under any locale: the pattern is digits and a colon.
TEST_F(RearrangeFrontEnd, WritesTheDocumentsOfThePatternGiven) {
    for (const char* locale : {"C", "de_DE.UTF-8", "ps_AF.UTF-8"}) {
        SCOPED_TRACE(locale);
        const Outcome outcome = RunFrontEnd({"--pattern", "3:7"}, locale);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "");
        const std::string document = ReadFile(rs::kDocumentName);
        const std::string summary = ReadFile(rs::kSummaryName);
        std::filesystem::remove(rs::kDocumentName);
        std::filesystem::remove(rs::kSummaryName);
        rs::RunPattern({3, 7});
        EXPECT_EQ(document, ReadFile(rs::kDocumentName));
        EXPECT_EQ(summary, ReadFile(rs::kSummaryName));
        std::filesystem::remove(rs::kDocumentName);
        std::filesystem::remove(rs::kSummaryName);
    }
}

// A text that is not a pattern is a wrong command line: it is named, the
// usage follows, the exit code is 2, and no file is touched (an earlier
// summary stays as it was).
TEST_F(RearrangeFrontEnd, RefusesTextsThatAreNotAPattern) {
    const std::string usage = RunFrontEnd({"--help"}, "C").out;
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"ZeroPositive", "0:1"}, {"ZeroNegative", "1:0"},  {"PastTheLongest", "1001:1"},  {"NoNegative", "2:"},
        {"NoPositive", ":1"},    {"Letters", "a:b"},       {"Fraction", "1.5:2"},         {"ThreeParts", "2:1:1"},
        {"Empty", ""},           {"CommaForColon", "2,1"}, {"FormatDirectives", "%s:%n"},
    };
    WriteFile(rs::kSummaryName, "earlier summary");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunFrontEnd({"--pattern", c.text}, "de_DE.UTF-8");
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err,
                  std::string("'") + c.text + "' is not a pattern P:Q of whole numbers from 1 to 1000.\n" + usage);
        EXPECT_FALSE(std::filesystem::exists(rs::kDocumentName));
        EXPECT_EQ(ReadFile(rs::kSummaryName), "earlier summary");
    }
}

// --pattern takes exactly one text; after "--" it is a number like any other.
TEST_F(RearrangeFrontEnd, TakesThePatternOptionWithExactlyOneText) {
    const std::string usage = RunFrontEnd({"--help"}, "C").out;
    EXPECT_NE(usage.find("\n       rearrange --pattern P:Q\n"), std::string::npos) << usage;
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } wrong[] = {
        {"PatternAlone", {"--pattern"}},
        {"TwoPatterns", {"--pattern", "2:1", "1:2"}},
        {"PatternAndNumbers", {"--pattern", "2:1", "1", "0.001"}},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunFrontEnd(c.arguments, "C");
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err, usage);
    }
    const Outcome afterEnd = RunFrontEnd({"--", "--pattern", "2:1"}, "C");
    EXPECT_EQ(afterEnd.exitCode, 1);
    EXPECT_EQ(afterEnd.err, "'--pattern' is not a valid floating point value.\n");
    EXPECT_FALSE(std::filesystem::exists(rs::kDocumentName));
}

// A run between two values writes the documents of the same run in this
// process; both texts are read with the locale's separator.
TEST_F(RearrangeFrontEnd, WritesTheDocumentsOfTheLevelsGiven) {
    const struct {
        const char* name;
        const char* locale;
        std::vector<std::string> arguments;
        double alpha;
        double beta;
    } cases[] = {
        {"ZeroAndOne", "C", {"--between", "0", "1"}, 0, 1},
        {"ZeroAndOneAndAHalfWithAComma", "de_DE.UTF-8", {"--between", "0", "1,5"}, 0, 1.5},
        {"MinusOneAndOne", "C", {"--between", "-1", "1"}, -1, 1},
        {"EqualLevels", "pl_PL.UTF-8", {"--between", "0,25", "0,25"}, 0.25, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunFrontEnd(c.arguments, c.locale);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "");
        const std::string document = ReadFile(rs::kDocumentName);
        const std::string summary = ReadFile(rs::kSummaryName);
        std::filesystem::remove(rs::kDocumentName);
        std::filesystem::remove(rs::kSummaryName);
        rs::RunBetween(c.alpha, c.beta);
        EXPECT_EQ(document, ReadFile(rs::kDocumentName));
        EXPECT_EQ(summary, ReadFile(rs::kSummaryName));
        std::filesystem::remove(rs::kDocumentName);
        std::filesystem::remove(rs::kSummaryName);
    }
}

// Bad texts after --between: each gives its message and exit code and
// touches no file (an earlier summary stays as it was). The texts are read
// as the target is, alpha first: a text that is not a number or lies beyond
// the range fails with exit code 1; alpha above beta, a missing text or one
// too many is a wrong command line (exit code 2, the usage follows).
TEST_F(RearrangeFrontEnd, RefusesBadLevelsAndTouchesNoFile) {
    const std::string usage = RunFrontEnd({"--help"}, "C").out;
    EXPECT_NE(usage.find("\n       rearrange --between ALPHA BETA\n"), std::string::npos) << usage;
    const std::string outOfOrder = ": ALPHA must not be above BETA.\n" + usage;
    const struct {
        const char* name;
        const char* locale;
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    } cases[] = {
        // clang-format off
        {"AlphaAboveBeta", "C", {"--between", "2", "1"}, 2, "'2' is above '1'" + outOfOrder},
        {"AlphaAboveBetaWithCommas", "de_DE.UTF-8", {"--between", " 1,5", "-1,5 "}, 2,
         "' 1,5' is above '-1,5 '" + outOfOrder},
        {"AlphaJustAboveBeta", "C", {"--between", "0.30000000000000002", "0.3"}, 2,
         "'0.30000000000000002' is above '0.3'" + outOfOrder},
        {"AlphaNotANumber", "C", {"--between", "abc", "1"}, 1, "'abc' is not a valid floating point value.\n"},
        {"BetaWithTheWrongSeparator", "de_DE.UTF-8", {"--between", "0", "1.5"}, 1,
         "'1.5' is not a valid floating point value.\n"},
        {"BothUnreadableAlphaNamed", "C", {"--between", "x", "y"}, 1, "'x' is not a valid floating point value.\n"},
        {"EmptyAlpha", "C", {"--between", "", "1"}, 1, "'' is not a valid floating point value.\n"},
        {"AlphaOverflows", "C", {"--between", "-1E309", "1"}, 1, "Floating point overflow.\n"},
        {"BetaOverflows", "C", {"--between", "0", "1E400"}, 1, "Floating point overflow.\n"},
        {"BetaPastTheExtendedRange", "C", {"--between", "0", "1E5000"}, 1,
         "'1E5000' is not a valid floating point value.\n"},
        {"NoTexts", "C", {"--between"}, 2, usage},
        {"BetaMissing", "C", {"--between", "0"}, 2, usage},
        {"OneTextTooMany", "C", {"--between", "0", "1", "2"}, 2, usage},
        {"AfterEndOfOptions", "C", {"--", "--between", "0", "1"}, 2, usage},
        // clang-format on
    };
    WriteFile(rs::kSummaryName, "earlier summary");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunFrontEnd(c.arguments, c.locale);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_FALSE(std::filesystem::exists(rs::kDocumentName));
        EXPECT_EQ(ReadFile(rs::kSummaryName), "earlier summary");
    }
}

}  // namespace
