// Runs random sequences of Move up, Move down, Delete and Renumber over random lines,
// selections and code pages, and checks the line list after each command against a
// plain model that follows the commands' loops literally, on a vector:
//   - texts and whole state words equal the model's, in the same order;
//   - no line is longer than kMaxLineBytes, and a renumbered line is cut only on a
//     character boundary;
//   - the modified result is true exactly when lines were exchanged, removed or numbered;
//   - the observer was told of every changed row and of the last row scrolled to;
//   - the commands, run through an undo history, are undone one by one back to the
//     lines as they were before each, and redone to the lines as they were after it:
//     texts, selection and focus (the other state bits are changed here between
//     commands, by no step of the history, as the program never changes them).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/CodePage.h"
#include "core/EditCommands.h"
#include "core/EditHistory.h"
#include "core/ListCtrl.h"
#include "tests/fuzz/ByteSource.h"

namespace {

using namespace tavrin;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "edit commands: %s\n", what);
    std::abort();
}

struct Line {
    std::string text;
    std::uint32_t state;
    bool operator==(const Line&) const = default;
};

bool Selected(const Line& line) { return (line.state & LVIS_SELECTED) != 0; }

struct Model {
    std::vector<Line> lines;
    int scrolledTo = -1;
    bool modified = false;

    int Count() const { return static_cast<int>(lines.size()); }
    // The searches of the line list, as plain loops.
    int NextSelectedBelow(int start) const {
        for (int i = start + 1; i < Count(); ++i)
            if (Selected(lines[i])) return i;
        return -1;
    }
    int NextSelectedAbove(int start) const {
        for (int i = std::min(start, Count()) - 1; i >= 0; --i)
            if (Selected(lines[i])) return i;
        return -1;
    }
    void Exchange(int i, int j) {
        std::swap(lines[i], lines[j]);
        scrolledTo = j;
        modified = true;
    }

    void MoveUp() {
        for (int i = NextSelectedBelow(0); i > 0; i = NextSelectedBelow(i)) Exchange(i, i - 1);
    }
    void MoveDown() {
        for (int i = NextSelectedAbove(Count() - 1); i >= 0; i = NextSelectedAbove(i)) Exchange(i, i + 1);
    }
    void Delete() {
        for (int i = NextSelectedBelow(-1); i >= 0; i = NextSelectedBelow(i - 1)) {
            lines.erase(lines.begin() + i);
            modified = true;
        }
    }
    void Renumber(CodePage cp, const RenumberOptions& options) {
        std::uint32_t counter = options.start;
        for (int i = NextSelectedBelow(-1); i >= 0; i = NextSelectedBelow(i)) {
            scrolledTo = i;
            std::string& text = lines[i].text;
            std::size_t runStart = std::string::npos, runEnd = 0;
            for (std::size_t pos = 0; pos < text.size(); pos = CharNext(cp, text, pos)) {
                if (!IsDigit(text[pos])) continue;
                if (runStart == std::string::npos || runEnd != pos) runStart = pos;
                runEnd = pos + 1;
            }
            if (runStart == std::string::npos) continue;
            const int value = static_cast<int>(counter);
            const int width = options.keepWidth ? static_cast<int>(runEnd - runStart) : 0;
            std::string number(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%0*d", width, value)), '\0');
            std::snprintf(number.data(), number.size() + 1, "%0*d", width, value);
            std::string rebuilt = text.substr(0, runStart) + number + text.substr(runEnd);
            // The longest start of the rebuilt line that fits and ends on a character.
            std::size_t cut = 0;
            while (cut < rebuilt.size()) {
                const std::size_t next = CharNext(cp, rebuilt, cut);
                if (next > kMaxLineBytes) break;
                cut = next;
            }
            rebuilt.resize(cut);
            text = rebuilt;
            counter += options.step;
            modified = true;
        }
    }
};

struct Recorder : ListObserver {
    std::vector<ListChange> changes;
    void OnListChanged(const ListChange& change) override { changes.push_back(change); }
};

std::vector<Line> LinesOf(const CListCtrl& list) {
    std::vector<Line> lines;
    for (int i = 0; i < list.GetItemCount(); ++i)
        lines.push_back({std::string(list.GetItemText(i)), list.GetItemState(i, LVIS_ALL)});
    return lines;
}

// Every row that differs between before and after lies in a reported range, unless a
// structural change asked for the whole list to be read again.
void CheckTold(const std::vector<Line>& before, const std::vector<Line>& after,
               const std::vector<ListChange>& changes, int scrolledTo) {
    bool structure = false;
    int lastScroll = -1;
    for (const ListChange& change : changes) {
        structure = structure || change.structure;
        if (change.ensureVisible >= 0) lastScroll = change.ensureVisible;
    }
    Check(lastScroll == scrolledTo, "the observer was not told the last row scrolled to");
    if (structure) return;
    Check(before.size() == after.size(), "rows came or went without a structural change");
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before[i] == after[i]) continue;
        bool covered = false;
        for (const ListChange& change : changes)
            covered = covered || (change.firstChanged <= static_cast<int>(i) && static_cast<int>(i) <= change.lastChanged);
        Check(covered, "a changed row was not reported");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteSource in(data, size);
    const CodePage cp = in.Take<std::uint8_t>() & 1 ? CodePage::Utf8 : CodePage::Cp932;

    CListCtrl list;
    Model model;
    const unsigned lineCount = in.TakeBelow(48);
    for (unsigned k = 0; k < lineCount; ++k) {
        std::string text = in.TakeString(kMaxLineBytes + 8);
        text = text.substr(0, text.find('\0'));  // lines hold no NUL
        list.InsertItem(list.GetItemCount(), text);
        text.resize(std::min(text.size(), kMaxLineBytes));
        model.lines.push_back({text, 0});
    }
    Check(LinesOf(list) == model.lines, "inserted lines differ from their texts");

    Recorder recorder;
    list.SetObserver(&recorder);
    EditHistory history;
    std::vector<std::vector<Line>> befores, afters;  // around each command that changed the lines
    while (!in.Empty()) {
        const unsigned command = in.TakeBelow(5);
        if (command == 0) {  // a new selection: whole state words, other bits included
            for (int i = 0; i < list.GetItemCount(); ++i) {
                const auto state = in.Take<std::uint32_t>();
                list.SetItemState(i, state, LVIS_ALL);
                model.lines[i].state = state;
            }
            continue;
        }
        const std::vector<Line> before = LinesOf(list);
        recorder.changes.clear();
        model.scrolledTo = -1;
        model.modified = false;
        bool modified = false;
        switch (command) {
            case 1:
                modified = history.MoveUp(list);
                model.MoveUp();
                break;
            case 2:
                modified = history.MoveDown(list);
                model.MoveDown();
                break;
            case 3:
                modified = history.DeleteLines(list);
                model.Delete();
                break;
            default: {
                RenumberOptions options;
                options.start = in.Take<std::uint32_t>();
                options.step = in.Take<std::uint32_t>();
                options.keepWidth = in.Take<std::uint8_t>() & 1;
                modified = history.Renumber(list, cp, options);
                model.Renumber(cp, options);
            }
        }
        const std::vector<Line> after = LinesOf(list);
        Check(after == model.lines, "lines or state words differ from the model");
        Check(modified == model.modified, "wrong modified result");
        for (const Line& line : after) {
            Check(line.text.size() <= kMaxLineBytes, "a line is longer than the limit");
            Check(line.text.find('\0') == std::string::npos, "a line holds a NUL");
        }
        CheckTold(before, after, recorder.changes, model.scrolledTo);
        if (modified) {
            befores.push_back(before);
            afters.push_back(after);
        }
    }
    const auto selectionOnly = [](std::vector<Line> lines) {
        for (Line& line : lines) line.state &= LVIS_SELECTED | LVIS_FOCUSED;
        return lines;
    };
    for (std::size_t k = befores.size(); k-- > 0;) {
        Check(history.CanUndo(), "a step cannot be undone");
        history.Undo(list);
        Check(selectionOnly(LinesOf(list)) == selectionOnly(befores[k]), "undo differs from before the command");
    }
    Check(!history.CanUndo() && history.AtSavedState(), "undoing every step does not reach the start");
    for (std::size_t k = 0; k < afters.size(); ++k) {
        Check(history.CanRedo(), "a step cannot be redone");
        history.Redo(list);
        Check(selectionOnly(LinesOf(list)) == selectionOnly(afters[k]), "redo differs from after the command");
    }
    return 0;
}
