#include "editor/PatternText.h"

#include "editor/FillIn.h"
#include "res/resource.h"

namespace tavrin {

std::shared_ptr<const Pattern> TakePattern(const std::optional<std::string>& bytes, const std::string& shown,
                                           const StringTable& strings, std::string& refusal) {
    if (!bytes) {
        refusal = FillIn(strings.String(IDS_PATTERN_NOT_IN_CODE_PAGE), {shown});
        return nullptr;
    }
    try {
        return std::make_shared<const Pattern>(*bytes);
    } catch (const Pattern::Refused& refused) {
        refusal = FillIn(strings.String(IDS_PATTERN_REFUSED), {shown, refused.what()});
        return nullptr;
    }
}

}  // namespace tavrin
