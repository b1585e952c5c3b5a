#include "qt/resources/ResourceImages.h"

namespace tavrin {

namespace {

struct NamedKey {
    int virtualKey;
    Qt::Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},    {0x0D, Qt::Key_Return},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},  {0x2D, Qt::Key_Insert},
    {0x2E, Qt::Key_Delete},
};

// The Qt key of a virtual-key code; Qt::Key_unknown for one without a name here.
Qt::Key QtKey(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
        return Qt::Key(virtualKey);  // Qt's codes of letters and digits are their ASCII codes
    }
    if (virtualKey >= 0x70 && virtualKey <= 0x7B) return Qt::Key(Qt::Key_F1 + (virtualKey - 0x70));
    for (const NamedKey& named : kNamedKeys) {
        if (named.virtualKey == virtualKey) return named.key;
    }
    return Qt::Key_unknown;
}

}  // namespace

QKeySequence ToKeySequence(const Accelerator& entry) {
    const Qt::Key key = QtKey(entry.key);
    if (!(entry.flags & FVIRTKEY) || key == Qt::Key_unknown) {
        throw ResourceError(QStringLiteral("アクセラレータのキー 0x%1 は使えません。").arg(entry.key, 2, 16, QLatin1Char('0')));
    }
    Qt::KeyboardModifiers modifiers;
    if (entry.flags & FCONTROL) modifiers |= Qt::ControlModifier;
    if (entry.flags & FALT) modifiers |= Qt::AltModifier;
    if (entry.flags & FSHIFT) modifiers |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

}  // namespace tavrin
