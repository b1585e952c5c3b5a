#include "qt/resources/TokenCursor.h"

namespace tavrin {

const Token& TokenCursor::Next() {
    const Token& t = tokens_[pos_];
    if (!AtEnd()) ++pos_;
    return t;
}

bool TokenCursor::TakePunct(QStringView p) {
    if (!Peek().IsPunct(p)) return false;
    Next();
    return true;
}

bool TokenCursor::TakeName(QStringView name) {
    if (!Peek().IsName(name)) return false;
    Next();
    return true;
}

void TokenCursor::ExpectPunct(QStringView p) {
    if (!TakePunct(p)) Expected(QStringLiteral("「%1」").arg(p));
}

void TokenCursor::ExpectName(QStringView name) {
    if (!TakeName(name)) Expected(QStringLiteral("「%1」").arg(name));
}

void TokenCursor::ExpectBegin() {
    if (!TakeBegin()) Expected(QStringLiteral("「BEGIN」"));
}

QString TokenCursor::ExpectString() {
    if (Peek().kind != Token::Kind::String) Expected(QStringLiteral("文字列"));
    return Next().text;
}

qint64 TokenCursor::Value() {
    qint64 value = Term();
    for (;;) {
        if (TakePunct(u"|")) value |= Term();
        else if (TakePunct(u"+")) value += Term();
        else return value;
    }
}

StyleBits TokenCursor::Style() {
    StyleBits bits;
    do {
        if (TakeName(u"NOT")) bits.cleared |= quint32(Term());
        else bits.set |= quint32(Term());
    } while (TakePunct(u"|"));
    return bits;
}

qint64 TokenCursor::Term() {
    const Token& t = Peek();
    if (t.kind == Token::Kind::Number) return Next().number;
    if (t.IsPunct(u"-") || t.IsPunct(u"(")) {
        // Nesting is bounded so that no script can exhaust the stack.
        if (nesting_ >= kMaxNesting) Fail(t, QStringLiteral("式の入れ子が深すぎます。"));
        ++nesting_;
        qint64 value = 0;
        if (TakePunct(u"-")) {
            value = -Term();
        } else {
            Next();
            value = Value();
            ExpectPunct(u")");
        }
        --nesting_;
        return value;
    }
    if (t.kind == Token::Kind::Name) {
        const auto found = symbols_.constFind(t.text);
        if (found == symbols_.constEnd()) Fail(t, QStringLiteral("「%1」は定義されていない名前です。").arg(t.text));
        Next();
        return *found;
    }
    Expected(QStringLiteral("数値または名前"));
}

void TokenCursor::Expected(const QString& what) const {
    Fail(Peek(), QStringLiteral("%1が必要な所に%2があります。").arg(what, Peek().Describe()));
}

void TokenCursor::Fail(const Token& at, const QString& message) {
    FailAt(at.source, at.line, message);
}

}  // namespace tavrin
