#include "qt/resources/ScriptLexer.h"

#include "qt/resources/ResourceError.h"

namespace tavrin {

namespace {

bool IsNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

class Lexer {
public:
    Lexer(const QString& text, const QString& source) : text_(text), source_(source) {}

    QList<Token> Run() {
        QList<Token> tokens;
        for (;;) {
            SkipBlanksAndComments();
            if (AtEnd()) break;
            tokens.append(Next());
        }
        tokens.append(Make(Token::Kind::EndOfFile, QString()));
        return tokens;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    QChar At(qsizetype offset = 0) const {
        return pos_ + offset < text_.size() ? text_[pos_ + offset] : QChar();
    }

    Token Make(Token::Kind kind, const QString& text) const {
        Token t;
        t.kind = kind;
        t.text = text;
        t.source = source_;
        t.line = line_;
        return t;
    }

    [[noreturn]] void Fail(const QString& what) const {
        FailAt(source_, line_, what);
    }

    void SkipBlanksAndComments() {
        while (!AtEnd()) {
            const QChar c = At();
            if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\f' || c == u'\v' || c == QChar(0xFEFF)) {
                ++pos_;
            } else if (c == u'/' && At(1) == u'/') {
                while (!AtEnd() && At() != u'\n') ++pos_;
            } else if (c == u'/' && At(1) == u'*') {
                const int startLine = line_;
                pos_ += 2;
                while (!AtEnd() && !(At() == u'*' && At(1) == u'/')) {
                    if (At() == u'\n') ++line_;
                    ++pos_;
                }
                if (AtEnd()) {
                    line_ = startLine;
                    Fail(QStringLiteral("コメント「/*」が閉じられていません。"));
                }
                pos_ += 2;
            } else {
                return;
            }
        }
    }

    Token Next() {
        const QChar c = At();
        if (c == u'\n') {
            Token t = Make(Token::Kind::EndOfLine, QString());
            ++pos_;
            ++line_;
            return t;
        }
        if (c == u'"') return String();
        if (c.isDigit()) return Number();
        if (IsNameStart(c)) {
            const qsizetype start = pos_;
            while (!AtEnd() && IsNamePart(At())) ++pos_;
            return Make(Token::Kind::Name, text_.mid(start, pos_ - start));
        }
        if (QStringView(u",|(){}-+#").contains(c)) {
            ++pos_;
            return Make(Token::Kind::Punct, QString(c));
        }
        Fail(QStringLiteral("「%1」はここに書けない文字です。").arg(c));
    }

    Token Number() {
        const qsizetype start = pos_;
        while (!AtEnd() && IsNamePart(At())) ++pos_;
        const QString digits = text_.mid(start, pos_ - start);
        bool ok = false;
        const qint64 value = digits.startsWith(u"0x", Qt::CaseInsensitive)
                                 ? digits.mid(2).toLongLong(&ok, 16)
                                 : digits.toLongLong(&ok, 10);
        if (!ok || value > 0xFFFFFFFFLL) Fail(QStringLiteral("「%1」は数値として読めません。").arg(digits));
        Token t = Make(Token::Kind::Number, digits);
        t.number = value;
        return t;
    }

    // "..." with \t, \n, \\ and "" (one quote) decoded.
    Token String() {
        Token t = Make(Token::Kind::String, QString());
        ++pos_;
        for (;;) {
            if (AtEnd() || At() == u'\n') Fail(QStringLiteral("文字列が閉じられていません。"));
            const QChar c = At();
            if (c == u'"') {
                if (At(1) != u'"') break;
                t.text += u'"';
                pos_ += 2;
            } else if (c == u'\\') {
                const QChar e = At(1);
                if (e == u't') t.text += u'\t';
                else if (e == u'n') t.text += u'\n';
                else if (e == u'\\') t.text += u'\\';
                else Fail(QStringLiteral("文字列の中の「\\%1」は使えないエスケープです。").arg(e));
                pos_ += 2;
            } else {
                t.text += c;
                ++pos_;
            }
        }
        ++pos_;
        return t;
    }

    const QString& text_;
    const QString& source_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

}  // namespace

QString Token::Describe() const {
    switch (kind) {
    case Kind::String: return QStringLiteral("文字列 \"%1\"").arg(text);
    case Kind::EndOfLine: return QStringLiteral("行の終わり");
    case Kind::EndOfFile: return QStringLiteral("ファイルの終わり");
    default: return QStringLiteral("「%1」").arg(text);
    }
}

void FailAt(const QString& source, int line, const QString& message) {
    throw ResourceError(QStringLiteral("%1(%2): %3").arg(source).arg(line).arg(message));
}

QList<Token> Tokenize(const QString& text, const QString& source) {
    return Lexer(text, source).Run();
}

}  // namespace tavrin
