#pragma once
// The Select matching lines dialog (IDD_SELECT_MATCHING): asks for a pattern and
// whether the lines it matches replace the selection or join it. The object outlives
// its windows: each DoModal offers the pattern and the choice accepted last.
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "editor/EditCommands.h"

class QWidget;

namespace tavrin {

class TemplateDialog;

class CSelectMatchingDlg {
public:
    // The pattern's text as bytes of the document's code page; nothing where a
    // character has none there.
    using Encoder = std::function<std::optional<std::string>(const QString& text)>;

    explicit CSelectMatchingDlg(QWidget* parent = nullptr);

    // IDOK when the user gave a pattern the engine took (now Choice()), IDCANCEL
    // otherwise; -1 when the dialog could not be built.
    int DoModal(const Encoder& encode);

    const MatchChoice& Choice() const { return choice_; }

private:
    // The fields as choice_; false (with a message, the dialog left open and the
    // choice unchanged) where the engine cannot take the pattern.
    bool SaveChoice(TemplateDialog& dialog, const Encoder& encode);

    QWidget* parent_;
    QString text_;  // the pattern accepted last, as typed
    MatchChoice choice_;
};

}  // namespace tavrin
