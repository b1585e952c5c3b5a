#pragma once
// The main frame: menu, accelerators, icon and title from IDR_MAINFRAME, the line view
// in its client area, the toolbar along its top, a status bar along its bottom: its
// message pane shows a command's prompt while its item is highlighted or the pointer
// rests on its button, and "ﾚﾃﾞｨ" otherwise; the pane at its right counts the selected
// lines and all lines. The View menu shows and hides the bars
// and keeps its check marks. Commands go to the view first, then to the application.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "win32/RenumView.h"
#include "win32/ToolBar.h"
#include "win32/WindowClass.h"

namespace tavrin {

// Who serves the commands the frame does not, and says whether the frame may close.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual bool OnCommand(UINT id) = 0;
    virtual bool CanClose() = 0;
    // Whether the menu offers the command now.
    virtual bool CommandEnabled(UINT id) = 0;
    // The program has come to the front again.
    virtual void OnActivated() = 0;
};

class CMainFrame {
public:
    // Shows doc's lines in its view.
    CMainFrame(CommandTarget& target, CRenumDoc& doc) : target_(target), doc_(doc), view_(doc) {}
    ~CMainFrame();
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // Creates the window with its view and bars, not shown yet; false when any part
    // of it could not be made (the window is gone again then).
    bool Create();
    HWND GetSafeHwnd() const { return window_; }
    CRenumView& View() { return view_; }
    CToolBar& ToolBar() { return toolBar_; }
    HMENU Menu() const { return GetMenu(window_); }

    // Runs the frame's accelerators on a message of the queue; true when it was one.
    bool TranslateKeys(MSG& message);

    // The caption (editor/Caption.h) of the document's title (UTF-8).
    void SetDocumentTitle(const std::string& title, bool modified);
    // The recent files (UTF-8) in the File menu, in place of its placeholder item.
    void SetRecentFiles(const std::vector<std::string>& paths);
    // The text of the status bar's message pane; the idle text.
    void SetStatus(const std::wstring& text);
    void ShowIdle();

    void OnViewToolBar();
    void OnViewStatusBar();

private:
    template <class T>
    friend LRESULT CALLBACK WindowProcOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnCreate();
    void OnCommand(UINT id);
    void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    LRESULT OnNotify(NMHDR& header);
    void OnInitMenuPopup(HMENU popup);
    void RecalcLayout();
    // Moved to a monitor of another DPI: the view, the bars and the window follow it.
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void MeasureLinesPane(UINT dpi);
    void ShowLineCounts();

    CommandTarget& target_;
    const CRenumDoc& doc_;
    HWND window_ = nullptr;
    HACCEL accelerators_ = nullptr;
    CRenumView view_;
    CToolBar toolBar_;
    HWND statusBar_ = nullptr;
    std::string linesPattern_;  // ID_INDICATOR_LINES
    int linesWidth_ = 0;        // the line count pane's, in pixels
    std::string frameTitle_;  // UTF-8
    std::wstring recentPlaceholder_;  // the File menu's text while no file is recent
    std::wstring tooltip_;            // the text a tooltip shows, kept while it shows
    bool altTookShortcut_ = false;    // the last key pressed was Alt with a shortcut key
};

}  // namespace tavrin
