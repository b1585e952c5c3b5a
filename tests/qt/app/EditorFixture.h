#pragma once
// A whole editor for a test: CRenumApp started as the program starts it, on files in a
// folder of the test's own, with settings in the test run's own folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

#include "res/resource.h"
#include "tests/qt/ModalDriver.h"
#include "qt/app/MainFrame.h"
#include "qt/app/RenumApp.h"
#include "qt/resources/ResourceScript.h"
#include "qt/view/RenumView.h"

namespace tavrin::test {

class EditorTest : public testing::Test {
protected:
    void SetUp() override { AppSettings().clear(); }
    void TearDown() override {
        ModalDriver::Instance().Clear();
        app_.reset();
    }

    static QSettings AppSettings() {
        return QSettings(AppResources().String(IDS_REGISTRY_KEY), AppResources().String(AFX_IDS_APP_TITLE));
    }

    // Starts the editor as "tavrin ARGUMENTS" would; true when its window shows.
    bool Start(const QStringList& arguments = {}) {
        app_ = std::make_unique<CRenumApp>();
        if (!app_->InitInstance(arguments)) return false;
        if (!QTest::qWaitForWindowExposed(Frame())) return false;
        QApplication::setActiveWindow(Frame());
        View()->setFocus();
        return true;
    }
    // Ends this run of the editor, as the program ends after its window closed.
    void Restart() {
        app_.reset();
        ASSERT_TRUE(Start());
    }

    CMainFrame* Frame() const { return app_->MainFrame(); }
    CRenumView* View() const { return Frame()->View(); }
    QToolBar* ToolBar() const { return Frame()->findChild<QToolBar*>(); }
    CRenumDoc& Doc() const { return app_->Document(); }

    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    QString PathIn(const QString& name) const { return dir_.filePath(name); }

    // A key pressed in the main window, where its focus is. With no window manager to
    // give the frame back its focus after a dialog, the test does that first.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        if (QApplication::activeModalWidget() == nullptr && QApplication::activeWindow() != Frame()) {
            QApplication::setActiveWindow(Frame());
            View()->setFocus();
        }
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : View();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    // Selects the lines first..last with the keyboard: Home and Space select the first
    // line (Home alone does not while it is the current line already), Down moves the
    // selection, Shift+Down extends it.
    void SelectLines(int first, int last) const {
        Key(Qt::Key_Home);
        Key(Qt::Key_Space);
        for (int i = 0; i < first; ++i) Key(Qt::Key_Down);
        for (int i = first; i < last; ++i) Key(Qt::Key_Down, Qt::ShiftModifier);
    }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        View()->EnsureRowVisible(row);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, modifiers, QPoint(10, View()->RowRect(row).center().y()));
    }
    // Selects the lines of the given indices: a click on the first, Ctrl+click on the others.
    void SelectRows(const QList<int>& rows) const {
        for (int i = 0; i < rows.size(); ++i) ClickRow(rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }

    QStringList Lines() const {
        QStringList lines;
        const CListCtrl& list = Doc().GetListCtrl();
        for (int i = 0; i < list.GetItemCount(); ++i) {
            const std::string_view text = list.GetItemText(i);
            lines << QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        }
        return lines;
    }
    QList<int> SelectedLines() const {
        QList<int> selected;
        const CListCtrl& list = Doc().GetListCtrl();
        for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED))
            selected << i;
        return selected;
    }

    // The next file dialog gets path typed into its name field, or is cancelled.
    static void ChooseFile(const QString& path) {
        WhenModal<QFileDialog>([path](QFileDialog* dialog) {
            PasteAndEnter(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), path);
        });
    }
    static void CancelFileDialog() {
        WhenModal<QFileDialog>([](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    }

    // The caption as shown: Qt's [*] is a "*" while the document is modified.
    QString ShownCaption() const {
        QString caption = Frame()->windowTitle();
        return caption.replace(QStringLiteral("[*]"), Frame()->isWindowModified() ? QStringLiteral("*") : QString());
    }

    QTemporaryDir dir_;
    std::unique_ptr<CRenumApp> app_;
};

}  // namespace tavrin::test

