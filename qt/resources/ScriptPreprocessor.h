#pragma once
// The preprocessor of a resource script: #include "file" (from the embedded ":/res/"
// folder), #define NAME value and #define NAME "text", #pragma code_page(65001) and
// #pragma once.
#include <QByteArray>
#include <QList>
#include <QString>

#include "qt/resources/ScriptLexer.h"
#include "qt/resources/TokenCursor.h"

namespace tavrin {

// The tokens of the script with its included files, directives and line ends taken
// out, ending with EndOfFile. The values of #define go into symbols, which may hold
// built-in names already. Throws ResourceError naming the file and line of a fault.
QList<Token> Preprocess(const QByteArray& text, const QString& source, SymbolTable& symbols);

}  // namespace tavrin
