// Feeds arbitrary text to the resource-script loader. It either reads the script or
// throws ResourceError; anything else (a crash, another exception, a hang, a lookup of
// an id it listed that then fails) is a fault.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "qt/resources/ResourceScript.h"

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "resource script: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const tavrin::ResourceScript script = tavrin::ResourceScript::Parse(text, QStringLiteral("fuzz.rc"));
        const auto& strings = script.Strings();
        for (auto it = strings.begin(); it != strings.end(); ++it)
            Check(script.String(it.key()) == it.value(), "a listed string does not come back by its id");
    } catch (const tavrin::ResourceError& error) {
        Check(!error.Message().isEmpty(), "an error without a message");
    }
    return 0;
}
