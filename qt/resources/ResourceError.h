#pragma once
// The one error of the resource loader: a script that cannot be read, or an id that
// the resources do not hold. The message names the script, and the line where it has one.
#include <QString>

#include <stdexcept>

namespace tavrin {

class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& Message() const { return message_; }

private:
    QString message_;
};

}  // namespace tavrin
