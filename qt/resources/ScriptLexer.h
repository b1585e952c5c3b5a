#pragma once
// Splits the text of a resource script into tokens: names, numbers, strings (escapes
// decoded), punctuation, and the ends of lines that the preprocessor needs.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace tavrin {

struct Token {
    enum class Kind { Name, Number, String, Punct, EndOfLine, EndOfFile };

    Kind kind = Kind::EndOfFile;
    QString text;        // a name, a punctuation character, or the decoded string
    qint64 number = 0;   // for Kind::Number
    QString source;      // file the token comes from, for messages
    int line = 0;

    bool Is(Kind k, QStringView t) const { return kind == k && text == t; }
    bool IsName(QStringView t) const { return Is(Kind::Name, t); }
    bool IsPunct(QStringView t) const { return Is(Kind::Punct, t); }
    // How the token reads in a message.
    QString Describe() const;
};

// The tokens of text, ending with one EndOfFile token. Throws ResourceError on a
// character no token starts with, a string left open, or an unknown escape.
QList<Token> Tokenize(const QString& text, const QString& source);

// Throws ResourceError for a fault at this line of source: "source(line): message".
[[noreturn]] void FailAt(const QString& source, int line, const QString& message);

}  // namespace tavrin
