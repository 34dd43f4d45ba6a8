// The texts that belong to ids, properties and realm levels.
#pragma once

#include <string>

#include "core/records.h"

namespace wren::StringManager {

// Each gives "" for an id that has no text.
std::string GetJobString(int id);
std::string GetHeroNameString(int id);
std::string GetNationString(int id);
std::string GetNationSubString(int id);
std::string GetChallengeLevelString(int id);
std::string GetEquipQualityString(int id);
std::string GetPropertyString(int id);

// The amount as its property is measured: "+120", "+1.50%" or "-0.250秒".
std::string GetPropertyValueStr(const Property& obj);
// The realm, the stage and the floor, such as "星·金丹5层".
std::string getLevelName(int level);

}  // namespace wren::StringManager
