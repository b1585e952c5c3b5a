#include "qt/app/ProductName.h"

#include "res/resource.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

QString ProductName() { return AppResources().Version(VS_VERSION_INFO).Value(QStringLiteral("ProductName")); }

}  // namespace tavrin
