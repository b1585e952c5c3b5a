#pragma once
// The product's name that --version prints (editor/CommandLineAnswer.h).
#include <QString>

namespace tavrin {

// The version block's ProductName.
QString ProductName();

}  // namespace tavrin
