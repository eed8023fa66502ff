#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"

namespace Tamsel::Analytics {

const char* ToString(ResourceEvent::EType type) {
    return type == ResourceEvent::EType::Addition ? "Addition" : "Substraction";
}

const char* ToString(eGainHardCoinType type) {
    switch (type) {
        case eGainHardCoinType::START:
            return "START";
        case eGainHardCoinType::IAP:
            return "IAP";
        case eGainHardCoinType::QUEST:
            return "QUEST";
        case eGainHardCoinType::SEASON_REWARD:
            return "SEASON_REWARD";
        case eGainHardCoinType::MAX_SKILL:
            return "MAX_SKILL";
    }
    return "START";
}

}  // namespace Tamsel::Analytics
