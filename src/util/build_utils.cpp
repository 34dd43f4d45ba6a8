/*
 * Compares two dotted versions by their first three parts, read as whole numbers, and logs a part
 * that is no number.
 */
#include "util/build_utils.h"

#include <array>

#include "platform/strings.h"
#include "util/logger.h"

namespace wren {

bool BuildUtils::CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion) {
    const auto sourceParts = split(sourceVersion, '.');
    const auto targetParts = split(targetVersion, '.');
    if (sourceParts.size() < 3 || targetParts.size() < 3) return false;

    std::array<int, 3> source{};
    std::array<int, 3> target{};
    for (size_t i = 0; i < 3; ++i) {
        const auto sourceNumber = parseNumber<int>(sourceParts[i]);
        const auto targetNumber = parseNumber<int>(targetParts[i]);
        if (!sourceNumber || !targetNumber) {
            Logger::LogError("parse version error. clientversion: {0} serverversion: {1}\n {2}\n{3}", sourceVersion,
                             targetVersion, "not a whole number:", sourceNumber ? targetParts[i] : sourceParts[i]);
            return false;
        }
        source[i] = *sourceNumber;
        target[i] = *targetNumber;
    }
    // Arrays compare from the first element on, so 1.10.0 is newer than 1.9.5, and equal versions
    // give false.
    return target > source;
}

}  // namespace wren
