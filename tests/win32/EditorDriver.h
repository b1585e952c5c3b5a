#pragma once
// A whole Windows editor in the caller's own process, for the tests and the benchmark:
// CRenumApp started as the program starts it, driven by commands, keys and clicks sent
// to its windows, with modal dialogs answered from a timer while they run.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win32/RenumApp.h"

namespace tavrin::testing {

class EditorDriver {
public:
    ~EditorDriver() { Stop(); }

    // Starts the editor as "tavrin ARGUMENTS" would; true when its window shows.
    bool Start(const std::vector<std::wstring>& arguments = {});
    // Ends this run of the editor, as the program ends after its window closed.
    void Stop();

    CRenumApp& App() { return *app_; }
    CMainFrame& Frame() { return *app_->MainFrame(); }
    CRenumView& View() { return Frame().View(); }
    CListCtrl& List() { return app_->Document().GetListCtrl(); }

    // Handles what is waiting in the queue.
    void Pump();
    // A command as the menu sends it.
    void Command(UINT id);
    // A key pressed in the view, with Ctrl and Shift as given, through the frame's
    // accelerators as the message loop takes it.
    void Key(UINT key, bool ctrl = false, bool shift = false);
    // A click with the left button on row of the view.
    void Click(int row, bool ctrl = false, bool shift = false);

    // The next modal dialog or message box of this thread, once it shows, is given to
    // answer, which must end it.
    void WhenModal(std::function<void(HWND)> answer);
    // Whether the last WhenModal was answered.
    bool Answered() const;
    // The next message box, once it shows, is answered with button (IDYES, IDNO, IDOK),
    // its text noted in text.
    void AnswerBox(int button, std::wstring& text);
    // The editor comes to the front again, as after the user worked in another program.
    void ComeBack();

    // The lines of the list, as bytes.
    std::vector<std::string> Lines();
    // The indices of the selected lines.
    std::vector<int> Selected();
    std::wstring Caption();
    // The frame's toolbar (docked) and status bar, as the system finds its children.
    HWND ToolBarWindow();
    HWND StatusBarWindow();
    // The text of the status bar's message pane (0) or line count pane (1).
    std::wstring StatusText(int pane = 0);

protected:
    std::unique_ptr<CRenumApp> app_;
};

// The text of a window (a dialog's control, a menu's item is no window).
std::wstring WindowText(HWND window);
// The Unicode text of a static text or message box: the longest static control's text.
std::wstring MessageOf(HWND dialog);

}  // namespace tavrin::testing
