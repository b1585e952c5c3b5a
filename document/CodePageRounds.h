#pragma once
// Deciding a file's code page while its lines are read. Without a code page given, the
// lines are taken (cut where too long, numbered) as the bytes read so far suggest: as
// UTF-8 while they could be UTF-8, as 932 once they cannot. Where the file turns out
// to be 932 after lines were taken as UTF-8 in a way 932 might not take them, the
// reading was in vain and is done once more, in 932. So every line is taken in the
// code page the whole file is in, however the bytes arrive.
#include <cassert>
#include <optional>

#include "core/CodePage.h"
#include "document/LineReader.h"
#include "document/RereadableStream.h"

namespace tavrin {

// How one reading of the lines goes, as its reader tells it.
class CodePageGuess {
public:
    CodePageGuess(const LineReader& reader, RereadableStream& input, std::optional<CodePage> given)
        : reader_(reader), input_(input), given_(given), settled_(given) {}

    // The code page to take the line just read in. Each line asks three times: once
    // the code page is settled, each costs a look at one member.
    CodePage ForLine() const {
        if (settled_) return *settled_;
        return reader_.Detector().StillUtf8() ? CodePage::Utf8 : CodePage::Cp932;
    }
    // Notes that the line just read was numbered in ForLine(): taken as UTF-8 while the
    // bytes so far held more than ASCII, 932 might have numbered it otherwise.
    void NoteNumbered() {
        if (settled_) return;
        guessed_ = guessed_ || (reader_.Detector().StillUtf8() && reader_.Detector().SawMultibyte());
    }
    // Whether to read on after the line just read; false once the reading is in vain.
    // Once no further reading can be needed, the input stops keeping its bytes for one.
    bool GoOn() {
        if (settled_ || reader_.Detector().StillUtf8()) return true;
        if (Guessed()) return false;
        input_.StopKeeping();
        settled_ = CodePage::Cp932;  // no longer UTF-8, so 932 whatever follows
        return true;
    }

    struct Outcome {
        CodePage codePage;  // the one the lines were taken in
        bool again;         // the reading was in vain: read again in codePage
    };
    // After the last line, or the one after which GoOn said to stop.
    Outcome End() const {
        const CodePage codePage = reader_.DetectedCodePage();
        return {codePage, !given_ && codePage != CodePage::Utf8 && Guessed()};
    }

private:
    bool Guessed() const { return guessed_ || reader_.CutAsUtf8WhileDetecting(); }

    const LineReader& reader_;
    RereadableStream& input_;
    std::optional<CodePage> given_;
    std::optional<CodePage> settled_;  // the code page, once no further reading can be needed
    bool guessed_ = false;
};

// Reads the input in rounds: readLines(reader, guess) reads the lines of a reader over
// the input from its start (asking guess how to take each one, and stopping where it
// says), and a round in vain is followed by one in the code page the file turned out
// to be in. Returns the code page of the round that stood.
template <class ReadLines>
CodePage ReadInRounds(RereadableStream& input, std::optional<CodePage> given, ReadLines&& readLines) {
    std::optional<CodePage> codePage = given;
    for (bool first = true;; first = false) {
        if (!first) input.Rewind();
        LineReader reader(input, codePage);
        CodePageGuess guess(reader, input, codePage);
        readLines(reader, guess);
        const CodePageGuess::Outcome outcome = guess.End();
        if (!outcome.again) return outcome.codePage;
        assert(!codePage);  // a round in a code page known from the start stands
        codePage = outcome.codePage;
    }
}

}  // namespace tavrin
