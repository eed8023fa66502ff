#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tamsel {

// Turns a result code back into its row name, for analytics.
class ErrorCodesInverse {
public:
    // Every row's code to its name, except NotImplemented (-1) and ProxyError (7); filled on first use.
    static const std::map<int, std::string>& codeToString();

    // The row name of the code, or defaultString when the map does not hold it.
    static std::string GetStringFromCode(int code, std::string_view defaultString);
};

} // namespace tamsel
