#pragma once
// Reading a list of tokens in order, with the expressions of a resource script:
// numbers and names joined by | and +, parentheses, unary minus, and in style lists
// NOT, which takes bits away from a control's default style.
#include <QList>
#include <QMap>
#include <QString>

#include "qt/resources/ScriptLexer.h"

namespace tavrin {

using SymbolTable = QMap<QString, qint64>;

// The bits a style expression adds and the ones it takes away (NOT).
struct StyleBits {
    quint32 set = 0;
    quint32 cleared = 0;

    quint32 Over(quint32 defaults) const { return (defaults | set) & ~cleared; }
};

class TokenCursor {
public:
    // tokens must end with an EndOfLine or EndOfFile token, where the cursor stops.
    TokenCursor(const QList<Token>& tokens, const SymbolTable& symbols)
        : tokens_(tokens), symbols_(symbols) {}

    const Token& Peek() const { return tokens_[pos_]; }
    const Token& Next();
    bool AtEnd() const {
        return Peek().kind == Token::Kind::EndOfFile || Peek().kind == Token::Kind::EndOfLine;
    }

    // Takes the next token if it is this punctuation character or name.
    bool TakePunct(QStringView p);
    bool TakeName(QStringView name);
    // BEGIN or {, END or }.
    bool TakeBegin() { return TakeName(u"BEGIN") || TakePunct(u"{"); }
    bool TakeEnd() { return TakeName(u"END") || TakePunct(u"}"); }

    void ExpectPunct(QStringView p);
    void ExpectName(QStringView name);
    void ExpectBegin();
    QString ExpectString();

    qint64 Value();
    StyleBits Style();

    // Throws ResourceError at the next token: "<what> is needed here, not <token>".
    [[noreturn]] void Expected(const QString& what) const;
    // Throws ResourceError at the given token with this message.
    [[noreturn]] static void Fail(const Token& at, const QString& message);

private:
    qint64 Term();

    static constexpr int kMaxNesting = 64;

    const QList<Token>& tokens_;
    const SymbolTable& symbols_;
    qsizetype pos_ = 0;
    int nesting_ = 0;
};

}  // namespace tavrin
