#include "cli/CommandLine.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "cli/Decimal.h"
#include "cli/UsageError.h"
#include "document/FileError.h"

namespace tavrin::cli {

namespace {

constexpr std::uint64_t kMaxUint32 = std::numeric_limits<std::uint32_t>::max();

std::uint32_t Number32(const std::string& option, const std::string& value, std::uint64_t min) {
    const std::optional<std::uint64_t> number = ParseDecimal(value, kMaxUint32);
    if (!number || *number < min)
        throw UsageError("bad number " + QuoteName(value) + " in --" + option + " (expected " + std::to_string(min) +
                         " to 4294967295)");
    return static_cast<std::uint32_t>(*number);
}

std::optional<CodePage> CodePageOption(const std::string& value) {
    if (value == "auto") return std::nullopt;
    if (const std::optional<CodePage> cp = ParseCodePage(value)) return cp;
    throw UsageError("bad code page " + QuoteName(value) + " in --codepage (expected auto, 932 or 65001)");
}

std::shared_ptr<Pattern> MatchPattern(const std::string& value) {
    try {
        return std::make_shared<Pattern>(value);
    } catch (const Pattern::Refused& refused) {
        throw UsageError("bad regular expression " + QuoteName(value) + " in --match: " + refused.what());
    }
}

class Parser {
public:
    CommandLine Parse(const std::vector<std::string>& arguments) {
        bool optionsEnded = false;
        for (const std::string& argument : arguments) {
            if (!optionsEnded && argument == "--") {
                optionsEnded = true;  // what follows is FILE, whatever it starts with
            } else if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
                File(argument);
            } else if (!Option(argument)) {
                return line_;
            }
        }
        if (!haveFile_) throw UsageError("no FILE given (try --help)");
        if (line_.inPlace && line_.file == "-") throw UsageError("--in-place needs a FILE, not standard input");
        if (line_.inPlace && haveOutput_) throw UsageError("--in-place and --output exclude each other");
        return line_;
    }

private:
    void File(const std::string& argument) {
        if (haveFile_) throw UsageError("more than one FILE: " + QuoteName(line_.file) + " and " + QuoteName(argument));
        line_.file = argument;
        haveFile_ = true;
    }

    // False when the request is --help or --version, which end the parsing.
    bool Option(const std::string& argument) {
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const bool hasValue = equals != std::string::npos;
        const std::string value = hasValue ? argument.substr(equals + 1) : std::string();
        const auto needsValue = [&](const char* form) {
            if (!hasValue) throw UsageError("option " + name + " needs a value: " + form);
        };
        const auto takesNone = [&] {
            if (hasValue) throw UsageError("option " + name + " takes no value");
        };

        if (name == "--select") {
            needsValue("--select=LINES");
            line_.commands.push_back({Command::Select, ParseLineRanges(value), nullptr, {}});
        } else if (name == "--match") {
            needsValue("--match=REGEX");
            line_.commands.push_back({Command::Match, {}, MatchPattern(value), {}});
        } else if (name == "--renumber") {
            needsValue("--renumber=START");
            RenumberOptions options = numbering_;
            options.start = Number32("renumber", value, 0);
            line_.commands.push_back({Command::Renumber, {}, nullptr, options});
        } else if (name == "--step") {
            needsValue("--step=N");
            numbering_.step = Number32("step", value, 1);
        } else if (name == "--keep-width") {
            takesNone();
            numbering_.keepWidth = true;
        } else if (name == "--up" || name == "--down" || name == "--delete") {
            takesNone();
            const Command::Kind kind = name == "--up" ? Command::MoveUp
                                       : name == "--down" ? Command::MoveDown
                                                          : Command::Delete;
            line_.commands.push_back({kind, {}, nullptr, {}});
        } else if (name == "--output") {
            needsValue("--output=FILE");
            if (value.empty()) throw UsageError("option --output needs a FILE name");
            line_.output = value;
            haveOutput_ = true;
        } else if (name == "--in-place") {
            takesNone();
            line_.inPlace = true;
        } else if (name == "--codepage") {
            needsValue("--codepage=CP");
            line_.codePage = CodePageOption(value);
        } else if (name == "--help" || name == "--version") {
            takesNone();
            line_.request = name == "--help" ? CommandLine::Help : CommandLine::Version;
            return false;
        } else {
            throw UsageError("unknown option " + QuoteName(argument) + " (try --help)");
        }
        return true;
    }

    CommandLine line_;
    RenumberOptions numbering_;
    bool haveFile_ = false;
    bool haveOutput_ = false;
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) { return Parser().Parse(arguments); }

const char* const kHelpText =
    "Usage: tavrin-cli [OPTION]... FILE        (FILE \"-\" reads standard input)\n"
    "Options are carried out from left to right, on the line list read from FILE:\n"
    "  --select=LINES     select these lines, 1-based: comma-separated N, N-M, N- (to the end), -M (from the first), or \"all\";\n"
    "                     replaces the selection. Before any --select or --match every line is selected.\n"
    "  --match=REGEX      select the lines that match the POSIX extended regular expression REGEX (on the bytes); replaces the selection\n"
    "  --renumber=START   renumber the selected lines from START (decimal, 0 to 4294967295), as the editor does\n"
    "  --step=N           from here on, the counter of --renumber grows by N (1 to 4294967295, wrapping) instead of 1\n"
    "  --keep-width       from here on, a new number is zero-padded to the width of the digit run it replaces (as printf's %0*d)\n"
    "  --up, --down, --delete\n"
    "                     move the selected lines up or down one place, or delete them, as the editor does\n"
    "  --output=FILE      write the result to FILE (\"-\": standard output, the default); a regular file is replaced safely,\n"
    "                     an existing non-regular file (a pipe, /dev/stdout) is written straight into\n"
    "  --in-place         write the result back to FILE, replaced safely\n"
    "  --codepage=CP      auto (the default: TAVRIN_CODEPAGE if set, else detected), 932 or 65001\n"
    "  --help, --version\n"
    "A \"--\" ends the options: what follows it is FILE, even where it begins with \"-\".\n"
    "Every line is written followed by CR LF. Exit status: 0 success, 1 a file could not be read\n"
    "or written, 2 a usage error; on any error nothing is written.\n";

}  // namespace tavrin::cli
