#pragma once
// The application: names the settings after the resources, loads Qt's Japanese
// translations, keeps a write past the file-size limit from ending the process,
// creates the document with its main frame and view, carries out the command line,
// connects every command to whoever serves it, and runs the Number dialog for Renumber.
#include <QObject>
#include <QStringList>
#include <QTranslator>

#include <memory>

#include "document/RenumDoc.h"
#include "editor/DocumentFlow.h"
#include "editor/EditCommands.h"
#include "editor/RecentFiles.h"
#include "qt/app/SettingsFile.h"
#include "qt/dialogs/GoToLineDlg.h"
#include "qt/dialogs/NumberDlg.h"
#include "qt/dialogs/SelectMatchingDlg.h"

namespace tavrin {

class CMainFrame;
class UserPrompts;

class CRenumApp : public QObject, private EditShell {
    Q_OBJECT
public:
    // Works on the QApplication that exists already.
    CRenumApp();
    ~CRenumApp() override;

    // arguments: the command line after the program's name (editor/EditorCommandLine.h). Returns
    // false when the program is to end at once: the command line was wrong or only asked
    // for the usage or version (printed), the file could not be opened (the user was
    // told) or the main window could not be built. The main window is shown only on
    // success.
    bool InitInstance(const QStringList& arguments);

    CMainFrame* MainFrame() const { return mainFrame_.get(); }
    CRenumDoc& Document() { return doc_; }

public slots:
    void OnAppAbout();

private:
    // EditShell
    std::optional<RenumberOptions> AskRenumbering() override;
    std::optional<MatchChoice> AskMatchChoice() override;
    std::optional<int> AskLineNumber(int lines) override;
    void KeepingRowsShown(const std::function<void()>& command) override;
    void ShowNearMiddle(int item) override;

    void ConnectCommands();
    // The caption, the modified mark, Undo and Redo greyed or not, and a word in the
    // status bar when old steps of the history had to go.
    void ShowDocumentState();
    void StoreRecentFiles();
    // The toolbar's place into the settings, as the user leaves it.
    void StoreToolBarPlace();
    // Where the settings file was refused: says so once (a message box for what is no
    // file, the status bar for a link not followed) and keeps the list in memory.
    void TellOfSettings(const SettingsCheck& check);

    QTranslator qtTranslator_;
    CRenumDoc doc_;
    // Kept for the program's whole run: they offer the values accepted last.
    CNumberDlg numberDialog_;
    CSelectMatchingDlg selectMatchingDialog_;
    CGoToLineDlg goToLineDialog_;
    RecentFiles recentFiles_;
    std::unique_ptr<SettingsFile> settings_;
    bool settingsRefused_ = false;  // the settings file is left alone for the rest of the run
    std::unique_ptr<CMainFrame> mainFrame_;
    std::unique_ptr<UserPrompts> prompts_;
    std::unique_ptr<DocumentFlow> flow_;
};

}  // namespace tavrin
