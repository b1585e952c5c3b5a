#include "qt/resources/ScriptPreprocessor.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

namespace tavrin {

namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr int kUtf8CodePage = 65001;

// The text as UTF-8, decoded line by line (no UTF-8 sequence holds a line feed) to
// name the first line that is not valid UTF-8.
QString DecodeUtf8(const QByteArray& text, const QString& source) {
    QString decoded;
    decoded.reserve(text.size());
    int line = 1;
    for (const QByteArray& bytes : text.split('\n')) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString part = decoder(bytes);
        if (decoder.hasError()) FailAt(source, line, QStringLiteral("UTF-8 として読めない文字があります。"));
        if (line > 1) decoded += u'\n';
        decoded += part;
        ++line;
    }
    return decoded;
}

class Preprocessor {
public:
    explicit Preprocessor(SymbolTable& symbols) : symbols_(symbols) {}

    void Run(const QByteArray& text, const QString& source, int depth) {
        const QList<Token> tokens = Tokenize(DecodeUtf8(text, source), source);
        bool lineStart = true;
        for (qsizetype i = 0; i < tokens.size() - 1; ++i) {
            const Token& t = tokens[i];
            if (t.kind == Token::Kind::EndOfLine) {
                lineStart = true;
                continue;
            }
            if (lineStart && t.IsPunct(u"#")) {
                QList<Token> directive;
                while (tokens[i + 1].kind != Token::Kind::EndOfLine &&
                       tokens[i + 1].kind != Token::Kind::EndOfFile) {
                    directive.append(tokens[++i]);
                }
                directive.append(tokens[i + 1]);  // the line end, where the cursor stops
                Directive(directive, depth);
                continue;
            }
            lineStart = false;
            output_.append(t);
            // The name of a string defined gives way to the string, at the name's place.
            const auto text = t.kind == Token::Kind::Name ? textSymbols_.constFind(t.text) : textSymbols_.constEnd();
            if (text != textSymbols_.constEnd()) {
                output_.last().kind = Token::Kind::String;
                output_.last().text = *text;
            }
        }
        if (depth == 0) output_.append(tokens.last());
    }

    QList<Token> Take() { return std::move(output_); }

private:
    void Directive(const QList<Token>& tokens, int depth) {
        TokenCursor cursor(tokens, symbols_);
        const Token& name = cursor.Next();
        if (name.IsName(u"include")) {
            Include(cursor.ExpectString(), name, depth);
        } else if (name.IsName(u"define")) {
            if (cursor.Peek().kind != Token::Kind::Name) cursor.Expected(QStringLiteral("名前"));
            const QString symbol = cursor.Next().text;
            if (cursor.Peek().kind == Token::Kind::String) textSymbols_.insert(symbol, cursor.Next().text);
            else symbols_.insert(symbol, cursor.Value());
        } else if (name.IsName(u"pragma")) {
            Pragma(cursor, name);
        } else {
            TokenCursor::Fail(name, QStringLiteral("「#%1」は使えない指示です。").arg(name.text));
        }
        if (!cursor.AtEnd()) cursor.Expected(QStringLiteral("行の終わり"));
    }

    void Pragma(TokenCursor& cursor, const Token& at) {
        if (cursor.TakeName(u"once")) {
            onceOnly_.insert(at.source);
            return;
        }
        cursor.ExpectName(u"code_page");
        cursor.ExpectPunct(u"(");
        const Token& page = cursor.Peek();
        if (cursor.Value() != kUtf8CodePage) {
            TokenCursor::Fail(page, QStringLiteral("コードページは 65001 (UTF-8) だけが使えます。"));
        }
        cursor.ExpectPunct(u")");
    }

    void Include(const QString& file, const Token& at, int depth) {
        if (onceOnly_.contains(file)) return;
        if (depth + 1 > kMaxIncludeDepth) {
            TokenCursor::Fail(at, QStringLiteral("「%1」のインクルードが深すぎます。").arg(file));
        }
        QFile included(QStringLiteral(":/res/") + file);
        if (!included.open(QIODevice::ReadOnly)) {
            TokenCursor::Fail(at, QStringLiteral("インクルードするファイル「%1」がありません。").arg(file));
        }
        Run(included.readAll(), file, depth + 1);
    }

    SymbolTable& symbols_;
    QHash<QString, QString> textSymbols_;  // #define NAME "text"
    QSet<QString> onceOnly_;
    QList<Token> output_;
};

}  // namespace

QList<Token> Preprocess(const QByteArray& text, const QString& source, SymbolTable& symbols) {
    Preprocessor preprocessor(symbols);
    preprocessor.Run(text, source, 0);
    return preprocessor.Take();
}

}  // namespace tavrin
