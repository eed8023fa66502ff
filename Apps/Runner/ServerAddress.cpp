/*
 * Checks a server address in steps and gives it back with a closing slash. The first failed check
 * fills error and returns nullopt: scheme, forbidden bytes, user name, port, then empty host. The
 * checks after the scheme rely on hostStart, which the scheme sets.
 */
#include "Apps/Runner/ServerAddress.h"

#include <cctype>

namespace Brovan::App {

std::optional<std::string> NormalizeServerAddress(const std::string& text, std::string& error) {
    std::size_t hostStart = 0;
    if (text.starts_with("http://")) {
        hostStart = 7;
    } else if (text.starts_with("https://")) {
        hostStart = 8;
    } else {
        error = "the server address must start with http:// or https://";
        return std::nullopt;
    }
    for (const unsigned char c : text) {
        if (c <= ' ' || c >= 0x7f || c == '?' || c == '#' || c == '\\') {
            error = "the server address holds a space, a control character, a query or a fragment";
            return std::nullopt;
        }
    }
    std::size_t hostEnd = text.find('/', hostStart);
    if (hostEnd == std::string::npos) hostEnd = text.size();
    std::string host = text.substr(hostStart, hostEnd - hostStart);
    // Comes before the port is split off: in user:pw@host the last ':' would otherwise make
    // "pw@host" a bad port.
    if (host.find('@') != std::string::npos) {
        error = "the server address must not carry a user name or password";
        return std::nullopt;
    }
    // A port follows the last ':' outside a bracketed IPv6 address.
    const std::size_t bracket = host.rfind(']');
    // In [::1]:9000 the bracket is at 4 and the colon at 5, so 9000 is the port. In a bare [::1]
    // the last colon, at 2, lies before the bracket, and nothing is cut.
    const std::size_t colon = host.rfind(':');
    if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
        const std::string port = host.substr(colon + 1);
        host.resize(colon);
        bool digits = !port.empty() && port.size() <= 5;
        for (const char c : port) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        // The order guards std::stoi, which throws on empty or non-numeric text; five digits at
        // most keep the value within int.
        if (!digits || std::stoi(port) < 1 || std::stoi(port) > 65535) {
            error = "the server address has a bad port: " + port;
            return std::nullopt;
        }
    }
    if (host.empty() || host == "[]") {
        error = "the server address has no host";
        return std::nullopt;
    }
    std::string address = text;
    if (!address.ends_with('/')) address += '/';
    return address;
}

} // namespace Brovan::App
