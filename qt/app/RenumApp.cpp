#include "qt/app/RenumApp.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include "editor/CommandLineAnswer.h"
#include "editor/EditorCommandLine.h"
#include "editor/DocumentState.h"
#include "res/resource.h"
#include "qt/app/ArgumentBytes.h"
#include "qt/app/MainFrame.h"
#include "qt/app/RecentFileSettings.h"
#include "qt/app/NativeNames.h"
#include "qt/app/SettingsFile.h"
#include "qt/app/ToolBarSettings.h"
#include "qt/app/UserPrompts.h"
#include "qt/dialogs/AboutDlg.h"
#include "qt/resources/ResourceScript.h"
#include "qt/view/LinePrefix.h"
#include "qt/view/RenumView.h"

namespace tavrin {

CRenumApp::CRenumApp() {
    // A save past the file-size limit is to fail with EFBIG, be reported and keep the
    // file and the document, not have the signal end the editor with the changes lost.
    std::signal(SIGXFSZ, SIG_IGN);
    // The user interface is Japanese whatever the locale: Qt's own buttons, and the
    // numbers, dates and file types Qt's widgets write, too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    if (qtTranslator_.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator_);
}

CRenumApp::~CRenumApp() = default;

bool CRenumApp::InitInstance(const QStringList& arguments) {
    EditorCommandLine line;
    try {
        const ResourceScript& resources = AppResources();
        line = ParseEditorCommandLine(ArgumentBytes(arguments));
        if (line.action != EditorCommandLine::Action::Edit) {
            const std::string text = CommandLineAnswer(line, ResourceStrings());
            std::fputs(text.c_str(), line.action == EditorCommandLine::Action::Wrong ? stderr : stdout);
            return false;
        }
        QCoreApplication::setOrganizationName(resources.String(IDS_REGISTRY_KEY));
        QCoreApplication::setApplicationName(resources.String(AFX_IDS_APP_TITLE));
        mainFrame_ = std::make_unique<CMainFrame>(resources, doc_);
    } catch (const ResourceError& error) {
        // Without the resources the caption is the program file's name.
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                              QStringLiteral("メインウィンドウを作れませんでした。\n理由: %1")
                                  .arg(error.Message()));
        return false;
    }
    // Settings refused are left alone: the list lives in memory for this run.
    settings_ = std::make_unique<SettingsFile>(UserSettingsFile());
    // Read once: the recent files now, the toolbar's place once the frame shows.
    const SettingsFile::Reading settingsRead = settings_->Read();
    LoadRecentFiles(settingsRead.text, recentFiles_);
    settingsRefused_ = settingsRead.check.access != SettingsAccess::Usable;
    prompts_ = std::make_unique<UserPrompts>(mainFrame_.get());
    flow_ = std::make_unique<DocumentFlow>(doc_, recentFiles_, *prompts_);
    ConnectCommands();
    mainFrame_->SetRecentFiles(RecentFilePaths(recentFiles_));

    if (line.file.empty()) {
        flow_->OnFileNew();
    } else if (!flow_->OpenCommandLineFile(line.file)) {
        return false;
    }
    ShowDocumentState();
    mainFrame_->show();
    // The toolbar where it was left, once the frame it docks in or floats over is there.
    if (const std::optional<ToolBarPlace> place = LoadToolBarPlace(settingsRead.text))
        mainFrame_->Docking()->Restore(*place);
    connect(mainFrame_->Docking(), &ToolBarDocking::placeChanged, this, &CRenumApp::StoreToolBarPlace);
    TellOfSettings(settingsRead.check);
    return true;
}

void CRenumApp::ConnectCommands() {
    CMainFrame* frame = mainFrame_.get();
    DocumentFlow* flow = flow_.get();
    const auto serve = [frame](int id, auto* receiver, auto slot) {
        if (QAction* action = frame->Command(id)) QObject::connect(action, &QAction::triggered, receiver, slot);
    };
    // Then the caption shows whether the command changed the document.
    for (int id : {ID_EDIT_MOVEUP, ID_EDIT_MOVEDOWN, ID_EDIT_DELETELINES, ID_EDIT_RENUMBER, ID_EDIT_SELECT_MATCHING,
                   ID_EDIT_GOTO_LINE, ID_EDIT_UNDO, ID_EDIT_REDO}) {
        serve(id, this, [this, id] {
            RunEditCommand(static_cast<unsigned>(id), doc_, *this);
            ShowDocumentState();
        });
    }
    serve(ID_FILE_OPEN, this, [flow] { flow->OnFileOpen(); });
    serve(ID_FILE_SAVE, this, [flow] { flow->OnFileSave(); });
    serve(ID_FILE_SAVE_AS, this, [flow] { flow->OnFileSaveAs(); });
    serve(ID_APP_EXIT, frame, [frame] { frame->close(); });
    serve(ID_APP_ABOUT, this, [this] { OnAppAbout(); });
    connect(frame, &CMainFrame::recentFileChosen, this, [flow](int index) { flow->OnOpenRecentFile(index); });
    connect(frame, &CMainFrame::activated, this, [flow] { flow->OnActivated(); });
    frame->SetCloseGuard([flow] { return flow->SaveModified(); });
    flow->onDocumentChanged = [this] { ShowDocumentState(); };
    flow->onRecentFilesChanged = [this] { StoreRecentFiles(); };
}

std::optional<RenumberOptions> CRenumApp::AskRenumbering() {
    if (numberDialog_.DoModal() != IDOK) return std::nullopt;
    return numberDialog_.Options();
}

std::optional<MatchChoice> CRenumApp::AskMatchChoice() {
    const CodePage cp = doc_.GetCodePage();
    if (selectMatchingDialog_.DoModal([cp](const QString& text) { return EncodeText(text, cp); }) != IDOK)
        return std::nullopt;
    return selectMatchingDialog_.Choice();
}

std::optional<int> CRenumApp::AskLineNumber(int lines) {
    if (goToLineDialog_.DoModal(lines) != IDOK) return std::nullopt;
    return goToLineDialog_.Line();
}

void CRenumApp::KeepingRowsShown(const std::function<void()>& command) {
    mainFrame_->View()->KeepingRowsShown(command);
}

void CRenumApp::ShowNearMiddle(int item) { mainFrame_->View()->ShowNearMiddle(item); }

void CRenumApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

void CRenumApp::ShowDocumentState() {
    const DocumentState state =
        TakeDocumentState(flow_->Title(), doc_.IsModified(), doc_.History(), ResourceStrings());
    mainFrame_->SetDocumentTitle(ShownName(state.title), state.modified);
    if (QAction* undo = mainFrame_->Command(ID_EDIT_UNDO)) undo->setEnabled(state.canUndo);
    if (QAction* redo = mainFrame_->Command(ID_EDIT_REDO)) redo->setEnabled(state.canRedo);
    if (!state.note.empty()) mainFrame_->StatusBar()->showMessage(QString::fromStdString(state.note));
}

void CRenumApp::StoreToolBarPlace() {
    if (!settingsRefused_) TellOfSettings(SaveToolBarPlace(*settings_, mainFrame_->Docking()->Place()));
}

void CRenumApp::StoreRecentFiles() {
    mainFrame_->SetRecentFiles(RecentFilePaths(recentFiles_));
    // Checked again on writing: what stands at the settings' path may have changed since.
    if (!settingsRefused_) TellOfSettings(SaveRecentFiles(*settings_, recentFiles_));
}

void CRenumApp::TellOfSettings(const SettingsCheck& check) {
    if (check.access == SettingsAccess::Usable) return;
    settingsRefused_ = true;
    const QString where = ShownName(check.where);
    if (check.access == SettingsAccess::NotAFile) {
        // Once the window is there, so that the message stands over it.
        QTimer::singleShot(0, this, [this, where] {
            prompts_->ShowNotice(AppResources().String(IDS_SETTINGS_NOT_A_FILE).arg(where).toStdString());
        });
        return;
    }
    const unsigned id =
        check.access == SettingsAccess::OthersLink ? IDS_SETTINGS_OTHERS_LINK : IDS_SETTINGS_LEADS_TO_OTHERS;
    mainFrame_->StatusBar()->showMessage(AppResources().String(id).arg(where));
}

}  // namespace tavrin
