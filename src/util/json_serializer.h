// Objects to JSON text and back, for any type with `Json toJson() const` and `static T fromJson(const Json&)`.
#pragma once

#include <ios>
#include <optional>
#include <string>

#include "platform/json.h"
#include "util/logger.h"

namespace wren::CommonUtil {

// Both log an input or output failure and give none; any other failure is the caller's.
template <class T>
std::optional<std::string> JSONSerliaze(const T& value) {
    try {
        return value.toJson().dump();
    } catch (const std::ios_base::failure& failure) {
        Logger::LogError("[JSONSerliaze] 错误：{0}, {1}", failure.what(), failure.code().message());
        return std::nullopt;
    }
}

template <class T>
std::optional<T> JSONDeSerliaze(std::string_view value) {
    try {
        return T::fromJson(Json::parse(value));
    } catch (const std::ios_base::failure& failure) {
        Logger::LogError("[StringifyHelper] 错误：{0}, {1}", failure.what(), failure.code().message());
        return std::nullopt;
    }
}

}  // namespace wren::CommonUtil
