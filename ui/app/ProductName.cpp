#include "ui/app/ProductName.h"

#include "res/resource.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {

QString ProductName() { return AppResources().Version(VS_VERSION_INFO).Value(QStringLiteral("ProductName")); }

}  // namespace tavrin
