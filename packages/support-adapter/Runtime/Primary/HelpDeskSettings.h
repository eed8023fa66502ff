/*
 * Describes the help desk's configuration: the enums, a name table for each, and a struct of keys
 * and options with their defaults. EnumFieldNames is overloaded on the enum type, and ToString
 * reads those tables for the text sent to the service. DescribeFields ties each member to its
 * field name. HelpDeskProvider then splits the options into an install configuration and a screen
 * configuration.
 */
#pragma once

#include "Platform/Fields/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Support {

// yes is 0 and no is 1, the reverse of a bool, so compare with the members rather than casting.
enum class HELP_DESK_SETTINGS_YES_NO { yes = 0, no = 1 };
// Sent to the service as its number, not its name: portrait goes out as 1. Renumbering a member
// therefore changes what the service receives.
enum class HELP_DESK_SETTINGS_SCREEN_ORIENTATION {
    SCREEN_ORIENTATION_UNSPECIFIED = -1,
    SCREEN_ORIENTATION_LANDSCAPE = 0,
    SCREEN_ORIENTATION_PORTRAIT = 1,
};
// Sent by name through ToString, so the spelling in the table below is what the service receives.
enum class HELP_DESK_SETTINGS_CONTACT_US_OPTIONS {
    always = 0,
    never = 1,
    after_viewing_faqs = 2,
    after_marking_answer_unhelpful = 3,
};

// The parameter's value is unused; its type picks the overload. The table is built once, on the
// first call, and returned by reference, so views of its names stay usable.
inline const Platform::Fields::EnumNames<HELP_DESK_SETTINGS_YES_NO>& EnumFieldNames(HELP_DESK_SETTINGS_YES_NO) {
    static const Platform::Fields::EnumNames<HELP_DESK_SETTINGS_YES_NO> names{{HELP_DESK_SETTINGS_YES_NO::yes, "yes"},
                                                                              {HELP_DESK_SETTINGS_YES_NO::no, "no"}};
    return names;
}
inline const Platform::Fields::EnumNames<HELP_DESK_SETTINGS_SCREEN_ORIENTATION>& EnumFieldNames(
    HELP_DESK_SETTINGS_SCREEN_ORIENTATION) {
    using O = HELP_DESK_SETTINGS_SCREEN_ORIENTATION;
    static const Platform::Fields::EnumNames<O> names{
        {O::SCREEN_ORIENTATION_UNSPECIFIED, "SCREEN_ORIENTATION_UNSPECIFIED"},
        {O::SCREEN_ORIENTATION_LANDSCAPE, "SCREEN_ORIENTATION_LANDSCAPE"},
        {O::SCREEN_ORIENTATION_PORTRAIT, "SCREEN_ORIENTATION_PORTRAIT"}};
    return names;
}
inline const Platform::Fields::EnumNames<HELP_DESK_SETTINGS_CONTACT_US_OPTIONS>& EnumFieldNames(
    HELP_DESK_SETTINGS_CONTACT_US_OPTIONS) {
    using O = HELP_DESK_SETTINGS_CONTACT_US_OPTIONS;
    static const Platform::Fields::EnumNames<O> names{
        {O::always, "always"},
        {O::never, "never"},
        {O::after_viewing_faqs, "after_viewing_faqs"},
        {O::after_marking_answer_unhelpful, "after_marking_answer_unhelpful"}};
    return names;
}

// The member's name as the service takes it ("yes", "after_viewing_faqs").
std::string_view ToString(HELP_DESK_SETTINGS_YES_NO value);
std::string_view ToString(HELP_DESK_SETTINGS_CONTACT_US_OPTIONS value);

// The help desk's settings (Data/Settings/HelpDeskSettings.json): the service's keys for this app (the
// Android app id is the one used), its install options and its screens' options.
struct HelpDeskSettings {
    using YesNo = HELP_DESK_SETTINGS_YES_NO;

    // The four identifiers have no default text, so refused settings leave them empty, while the
    // options below keep their defaults.
    std::string ApiKey;
    std::string DomainName;
    std::string AppIdAndroid;
    std::string AppIdIos;
    // From here to supportedFileFormats the values go into InstallConfig; the members after it go
    // into ScreenConfig.
    YesNo enableInAppNotification = YesNo::yes;
    YesNo enableLogging = YesNo::yes;
    HELP_DESK_SETTINGS_SCREEN_ORIENTATION screenOrientation =
        HELP_DESK_SETTINGS_SCREEN_ORIENTATION::SCREEN_ORIENTATION_PORTRAIT;
    std::vector<std::string> supportedFileFormats{"token"};
    HELP_DESK_SETTINGS_CONTACT_US_OPTIONS enableContactUs = HELP_DESK_SETTINGS_CONTACT_US_OPTIONS::after_viewing_faqs;
    YesNo gotoConversationAfterContactUs = YesNo::no;
    YesNo requireEmail = YesNo::no;
    YesNo hideNameAndEmail = YesNo::no;
    YesNo enableFullPrivacy = YesNo::no;
    YesNo showSearchOnNewConversation = YesNo::no;
    YesNo showConversationResolutionQuestion = YesNo::yes;
    YesNo enableTypingIndicator = YesNo::yes;
    YesNo showConversationInfoScreen = YesNo::yes;

    // A new option needs a member, a line here and an entry in InstallConfig or ScreenConfig
    // before its file value reaches the service.
    static void DescribeFields(Platform::Fields::Fields<HelpDeskSettings>& f) {
        using S = HelpDeskSettings;
        f("ApiKey", &S::ApiKey);
        f("DomainName", &S::DomainName);
        f("AppIdAndroid", &S::AppIdAndroid);
        f("AppIdIos", &S::AppIdIos);
        f("enableInAppNotification", &S::enableInAppNotification);
        f("enableLogging", &S::enableLogging);
        f("screenOrientation", &S::screenOrientation);
        f("supportedFileFormats", &S::supportedFileFormats);
        f("enableContactUs", &S::enableContactUs);
        f("gotoConversationAfterContactUs", &S::gotoConversationAfterContactUs);
        f("requireEmail", &S::requireEmail);
        f("hideNameAndEmail", &S::hideNameAndEmail);
        f("enableFullPrivacy", &S::enableFullPrivacy);
        f("showSearchOnNewConversation", &S::showSearchOnNewConversation);
        f("showConversationResolutionQuestion", &S::showConversationResolutionQuestion);
        f("enableTypingIndicator", &S::enableTypingIndicator);
        f("showConversationInfoScreen", &S::showConversationInfoScreen);
    }
};

} // namespace Tamsel::Support
